// The full quotation of the sample's 45-row list, as the print command makes it:
// cover, drawings, data sheets and product list prepared from the working list,
// then written to a PDF file. Prepared and written once per iteration; the counters
// say how many files a preparation forced to the disk (its working files need not be)
// and how many times the first opened an archive.
// Then the composer on an address book of 5,000 entries: opened, its address step
// reloaded, one entry added through the book's editor.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

#include <sqlite3.h>

#include "common/disk_calls.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/system_font.h"
#include "foundation/test_hooks.h"
#include "startup/startup.h"
#include "foundation/ui_services.h"
#include "startup/working_list.h"
#include "quotation/quotation_document.h"
#include "quotation/quotation_items.h"
#include "quotation/quotation_output.h"
#include "quotation/address_book.h"
#include "quotation/ui/composer_registration.h"
#include "quotation/ui/composer_window.h"
#include "summary/saved_list_page.h"
#include "summary/summary_state.h"

namespace {

// Messages are counted, never shown: a benchmark has nobody to answer them.
class ServiziMuti final : public ServiziInterfaccia {
public:
    Risposta MostraMessaggio(const QString& testo, Pulsanti, const QString&, IconaMessaggio) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(testo));
        return Risposta::No;
    }
    bool ApriUrl(const QUrl&) override { return false; }
    void TerminaProgramma(int) override {}
};

// The copy of the sample catalogue stands in for the installed one.
class AgganciBench final : public AgganciProva {
public:
    QString catalogo;
    QString CatalogoInstallato() const override { return catalogo; }
};

// A started program on a copy of the sample catalogue in a temporary folder, the
// 45-row list loaded as the working list.
class Programma {
public:
    Programma()
    {
        ImpostaServizi(&servizi_);
        qputenv("XDG_DATA_HOME", dir_.filePath(QStringLiteral("xdg")).toUtf8());
        qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("settings")).toUtf8());
        const QString origine = QStringLiteral(LUNAR_SAMPLE_DATA) + QLatin1Char('/');
        const QString catalogo = dir_.filePath(QStringLiteral("catalogue")) + QLatin1Char('/');
        QDirIterator it(origine, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString copia = catalogo + QDir(origine).relativeFilePath(file);
            QDir().mkpath(QFileInfo(copia).path());
            QFile::copy(file, copia);
            QFile(copia).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        agganci_.catalogo = catalogo;
        LinguaCorrente = LinguaItaliano;
        SeparatoreDecimale = QStringLiteral(".");
        pronto_ = Main();
        if (!pronto_)
            return;
        CaricaFramePrincipale();
        pronto_ = CaricaFileLista(catalogo + QStringLiteral("Liste/Lista offerta.mdb")) &&
                  ListaSalvata().CaricaListaSalvataGrid();
        ModoStampaLista = -1;
        dati_.Oggetto = QStringLiteral("Offerta riduttori n. 12/2024");
        dati_.Data = QStringLiteral("05/06/2024");
        dati_.TestoDisegni = QStringLiteral("Verniciatura RAL 5010");
        dati_.TestoDati = QStringLiteral("Consegna in 4 settimane");
    }

    bool Pronto() const { return pronto_; }
    const DatiPagineOfferta& Dati() const { return dati_; }
    QString Pdf() const { return dir_.filePath(QStringLiteral("offerta.pdf")); }

private:
    ServiziMuti servizi_;
    AgganciBench agganci_;
    AgganciInUso agganciInUso_{agganci_};
    QTemporaryDir dir_;
    DatiPagineOfferta dati_;
    bool pronto_ = false;
};

// One program for every benchmark: the process starts it once.
Programma& Avviato()
{
    static Programma programma;
    return programma;
}

void OffertaCompleta(benchmark::State& stato)
{
    Programma& programma = Avviato();
    if (!programma.Pronto()) {
        stato.SkipWithError("the sample catalogue did not start");
        return;
    }
    SezioniOfferta sezioni;
    sezioni.copertina = sezioni.disegni = sezioni.datiTecnici = sezioni.listaProdotti = true;
    OpzioniPreparazione opzioni;
    opzioni.problema = [](const QString&) { return SceltaProblema::Salta; };
    int pagine = 0;
    int forzati = 0;
    int aperture = 0;
    for (auto _ : stato) {
        const ChiamateDisco disco;
        const DocumentoOfferta doc = PreparaOfferta(sezioni, programma.Dati(), programma.Dati().Data, ElementiOfferta(),
                                                    ProdottiOfferta(), opzioni);
        // The first quotation takes the members out of the archives; later ones find
        // them in the temporary folder: the most of any is the first's.
        forzati = std::max(forzati, static_cast<int>(disco.Forzati().size()));
        aperture = std::max(aperture, disco.Aperture());
        const EsitoUscita esito = SalvaOffertaPdf(doc, programma.Pdf());
        if (!esito.riuscito) {
            stato.SkipWithError(qPrintable(esito.errore));
            return;
        }
        pagine = esito.fogli;
    }
    stato.counters["sheets"] = pagine;
    stato.counters["flushes"] = forzati;
    stato.counters["archive_opens"] = aperture;
}
BENCHMARK(OffertaCompleta)->Unit(benchmark::kMillisecond)->Iterations(3);

// The program's address book grown to 5,000 entries (once), the composer opened on it.
AutocomposizioneOfferta* ComposerSuRubricaGrande(benchmark::State& stato)
{
    const Programma& programma = Avviato();
    static const bool piena = [] {
        sqlite3* s = nullptr;
        const bool aperta = sqlite3_open(QFile::encodeName(DBClienti.DataBaseName()).constData(), &s) == SQLITE_OK;
        const bool scritta = aperta && sqlite3_exec(s,
                                                    "WITH RECURSIVE c(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM c"
                                                    " WHERE k < 5000) INSERT INTO Informazioni SELECT"
                                                    " 'Cliente ' || k, 'Cliente ' || k, 'Via Roma ' || k, 'BO',"
                                                    " '40100', 'Bologna', 'Italia', '051 ' || k, '', '', ''"
                                                    " FROM c;",
                                                    nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(s);
        return scritta && NomiRubrica().size() >= 5000;
    }();
    if (!programma.Pronto() || !piena) {
        stato.SkipWithError("the sample catalogue did not start, or the book could not be filled");
        return nullptr;
    }
    // On the list's first row, as the print command leaves the composer.
    if (!FormOfferta() && RipristinaSelezioneCaricata(1))
        ApriOfferta();
    return FormOfferta();
}

void ComposerAperto(benchmark::State& stato)
{
    if (!ComposerSuRubricaGrande(stato))
        return;
    for (auto _ : stato) {
        ApriOfferta();
        stato.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        stato.ResumeTiming();
    }
    stato.counters["entries"] = FormOfferta()->Combo2[0]->count();
}
BENCHMARK(ComposerAperto)->Unit(benchmark::kMillisecond);

// The book's editor cancelled: the address step's three lists read again.
void PassoIndirizziRicaricato(benchmark::State& stato)
{
    AutocomposizioneOfferta* w = ComposerSuRubricaGrande(stato);
    if (!w)
        return;
    for (auto _ : stato)
        w->Command1_Click(3);
}
BENCHMARK(PassoIndirizziRicaricato)->Unit(benchmark::kMillisecond);

// "New", a name typed, "Save"; the entry is deleted again outside the time.
void VoceAggiunta(benchmark::State& stato)
{
    AutocomposizioneOfferta* w = ComposerSuRubricaGrande(stato);
    if (!w)
        return;
    const QString nome = QStringLiteral("Officina Nuova");
    for (auto _ : stato) {
        stato.PauseTiming();
        w->Command1_Click(0);
        w->CampoCliente[1]->setText(nome);
        stato.ResumeTiming();
        w->Command1_Click(2);
        stato.PauseTiming();
        if (!EliminaCliente(nome).Riuscito())
            stato.SkipWithError("the entry was not added");
        stato.ResumeTiming();
    }
}
BENCHMARK(VoceAggiunta)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ImpostaCarattereSistema();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
