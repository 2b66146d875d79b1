#pragma once

#include <QString>
#include <QStringList>

#include "document_pages/page_inputs.h"
#include "startup/startup_fixture.h"

#include <ostream>

// A started program in a sandbox (settings, working files and a copy of the sample
// catalogue's databases, address book, notes, drawing templates and pictures in a
// temporary folder), Italian texts and "." as the decimal mark;
// the composer's state empty, message boxes recorded and answered No.
class AmbienteOfferta : public AmbienteAvvio {
protected:
    void SetUp() override;
    void TearDown() override;
    bool ConImmagini() const override { return true; }
    // The drawing templates and logos.
    bool ConDisegni() const override { return true; }

    // Loads a list file of the sample catalogue ("Liste/Lista offerta.mdb"), copied
    // into the sandbox, as the working list, and shows it in the summary's list.
    void CaricaLista(const QString& relativo);

    // The text of a PDF file as pdftotext reads it ("" when it cannot).
    static QString TestoPdf(const QString& pdf);
    // Its number of pages (0 when it cannot be read).
    static int PaginePdf(const QString& pdf);
    static bool StrumentiPdf();

    // The composer's data of a sample quotation: sender and addressee from the address
    // book, subject, date, the note "Condizioni standard" (the notes folder made ready)
    // and the free texts of the drawing and data pages.
    static DatiPagineOfferta DatiEsempio();
};

// Texts in failure messages.
void PrintTo(const QString& testo, std::ostream* os);
