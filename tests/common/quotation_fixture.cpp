/*
 * Brings a started program to the state quotation tests need and reads back the PDF files they
 * make. Set-up calls the base class first, then clears the selection, application and quotation
 * globals, and starts the program last, so it starts on empty data. Tear-down clears the same
 * globals before the base class finishes, so that one test's list and notes do not reach the next.
 * The PDF readers run pdftotext and pdfinfo as separate processes and turn a failure into an empty
 * text or a zero.
 */
#include "common/quotation_fixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "selection_state/application_record.h"
#include "foundation/tolerances.h"
#include "startup/working_list.h"
#include "quotation/address_book.h"
#include "quotation/initial_notes.h"
#include "quotation/quotation_state.h"
#include "selection_state/records.h"
#include "summary/saved_list_page.h"
#include "summary/summary_state.h"

void AmbienteOfferta::SetUp()
{
    AmbienteAvvio::SetUp();
    ResetStatoGlobaleSelezione();
    ResetStatoApplicazione();
    AzzeraStatoOfferta();
    ModoStampaLista = 0;
    RigheDaStampare.clear();
    CartellaNote.clear();
    ListaSalvata() = ListaRiassunto();
    // Must stay last: the program starts on the globals as they are now. A fatal failure here
    // keeps gtest from running the test body.
    ASSERT_TRUE(Avvia());
}

void AmbienteOfferta::TearDown()
{
    ListaSalvata() = ListaRiassunto();
    ModoStampaLista = 0;
    RigheDaStampare.clear();
    CartellaNote.clear();
    AzzeraStatoOfferta();
    ResetStatoGlobaleSelezione();
    ResetStatoApplicazione();
    AmbienteAvvio::TearDown();
}

void AmbienteOfferta::CaricaLista(const QString& relativo)
{
    const QString copia = dir.filePath(QFileInfo(relativo).fileName());
    // QFile::copy refuses to overwrite, so a copy left by an earlier call would make the next line
    // fail.
    QFile::remove(copia);
    ASSERT_TRUE(QFile::copy(QDir(CartellaCatalogo()).filePath(relativo), copia));
    // The copy inherits the source's permissions, which may be read-only.
    QFile(copia).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(CaricaFileLista(copia));
    ASSERT_TRUE(ListaSalvata().CaricaListaSalvataGrid());
}

DatiPagineOfferta AmbienteOfferta::DatiEsempio()
{
    PreparaCartellaNote();
    DatiPagineOfferta dati;
    dati.Mittente = LeggiCliente(QStringLiteral("Lunardestro Group S.p.A.")).value_or(RecCliente{});
    dati.Destinatario = LeggiCliente(QStringLiteral("L'Officina Meccanica")).value_or(RecCliente{});
    dati.Oggetto = QStringLiteral("Offerta riduttori n. 12/2024");
    dati.Data = QStringLiteral("05/06/2024");
    dati.FileNota = PercorsoNota(LeggiNota(QStringLiteral("Condizioni standard")).value_or(RecNotaIniziale{}).NomeFile);
    dati.TestoDisegni = QStringLiteral("Verniciatura RAL 5010");
    dati.TestoDati = QStringLiteral("Consegna in 4 settimane");
    return dati;
}

bool AmbienteOfferta::StrumentiPdf()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

QString AmbienteOfferta::TestoPdf(const QString& pdf)
{
    QProcess proc;
    proc.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!proc.waitForFinished(60000) || proc.exitCode() != 0)
        return {};
    return QString::fromUtf8(proc.readAllStandardOutput());
}

int AmbienteOfferta::PaginePdf(const QString& pdf)
{
    QProcess proc;
    proc.start(QStringLiteral("pdfinfo"), {pdf});
    if (!proc.waitForFinished(30000) || proc.exitCode() != 0)
        return 0;
    const QRegularExpression pagine(QStringLiteral("Pages:\\s+(\\d+)"));
    // "Pages:   3" gives 3; without a match captured(1) is empty and toInt gives 0.
    return pagine.match(QString::fromUtf8(proc.readAllStandardOutput())).captured(1).toInt();
}

void PrintTo(const QString& testo, std::ostream* os)
{
    *os << '"' << testo.toStdString() << '"';
}
