#pragma once

#include <QPoint>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>

#include "common/test_support.h"
#include "document_pages/page.h"

// The pages on the sample catalogue: its language, motor and series databases and its
// list files, copied once into a temporary folder; every test starts from a fresh
// selection state, Italian texts and "." as the decimal separator.
class PagineCatalogo : public ::testing::Test {
public:
    // The folder of the copied catalogue (ends with "/").
    static QString Cartella();

protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Makes row `n` of a list file ("Liste/Esempio lista.mdb") the current selection,
    // as the composer restores a listed selection before drawing its pages.
    static void RipristinaRiga(const QString& lista, int n);

    ServiziRegistrati servizi_;
};

// Texts in failure messages.
void PrintTo(const QString& testo, std::ostream* os);

// Language texts as the pages read them.
QString Msg(const char* chiave);
QString Breve(const char* chiave);
QString Frase(const char* chiave);

// A text of the page equal to `testo` standing at `punto` (and in `font` when its face
// is given).
::testing::AssertionResult TestoIn(const PaginaDocumento& pagina, const QString& testo, QPoint punto,
                                   const FontPagina& font = {});
// The y of the first text of the page equal to `testo`; a failure and 1 when none.
int YDi(const PaginaDocumento& pagina, const QString& testo);
// The texts of the page in drawing order, one a line (for failure messages).
std::string Elenco(const PaginaDocumento& pagina);
