/*
 * Compares the cost of the wizard's steps with the cost of the SQL beneath them. A setup function
 * brings a fresh procedure object to the gearmotor or the gear-unit grid, which leaves the
 * statements in the procedure and in the global selection state. One benchmark of a pair then
 * repeats the wizard's own call, while its twin, named with Nudo, collects the statement texts and
 * runs them on a second connection to the same file. The selection state is global, so each setup
 * resets it before making its choices.
 */
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/jet_sql.h"
#include "foundation/tolerances.h"
#include "selection_state/records.h"
#include "selection_wizard/wizard_globals.h"
#include "selection_wizard/wizard_logic.h"

// The selection wizard on the largest tables of the sample catalogue: the gearmotor
// table of series C at 1.5 kW and TabellaPam of series C. Each step is measured along
// the program's path (wizard logic and database class) and, for the very statements
// that path runs, on the bare SQLite C API (statements as translated, the engine's
// functions registered), every value read from every row.
namespace {

// Owns a private copy of the sample database and opens it twice: through the global DBSerie, which
// the wizard logic queries, and through a read-only handle for the bare statements. It also sets
// the global language, decimal separator and percentages, so it must exist before a procedure is
// prepared.
class Catalogo {
public:
    Catalogo()
    {
        const QString origine = QDir(QStringLiteral(LUNAR_SAMPLE_DATA)).filePath(QStringLiteral("LunardestroC.mdb"));
        file_ = dir_.filePath(QStringLiteral("LunardestroC.mdb"));
        QFile::copy(origine, file_);
        // QFile::copy carries the source's permissions over, so a read-only sample would give a
        // read-only copy; owner read and write are set explicitly.
        QFile(file_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        SeparatoreDecimale = QStringLiteral(".");
        LinguaCorrente = LinguaItaliano;
        PercPosizionamentoN2 = 20;
        PercPosizionamentoFs = 100;
        PercRangeN2PamHs = 80;
        PercFiltroM2PamHs = PercFiltroIPamHs = PercFiltroN2PamHs = PercFiltroKWPamHs = 30;
        // Positions count from 0, so the two values of 10 stand at 1 and 2, the same indices at
        // which the percentuale lists are read further down.
        PercentualiFiltro = {QString(), QStringLiteral("10"), QStringLiteral("10"), QString(), QString()};
        DBSerie.SetDataBaseName(file_);
        DBSerie.Collega();
        sqlite3_open_v2(QFile::encodeName(file_).constData(), &nudo_, SQLITE_OPEN_READONLY, nullptr);
        // SQLite keeps added functions per connection, so this handle needs its own registration
        // whatever DBSerie has.
        RegistraFunzioniJet(nudo_);
    }
    // Closes only the bare handle; DBSerie is a global that this class configures but does not
    // own.
    ~Catalogo() { sqlite3_close(nudo_); }
    sqlite3* Nudo() const { return nudo_; }

private:
    QTemporaryDir dir_;
    QString file_;
    sqlite3* nudo_ = nullptr;
};

// The catalogue is built on the first call. The setup functions call this for that effect alone
// and ignore the result, which keeps the copying and opening out of the timed loops.
Catalogo& Dati()
{
    static Catalogo c;
    return c;
}

// The statement run on bare SQLite, as the database class translates it, with every
// column of every row read.
std::int64_t EseguiNudo(const QString& jet)
{
    const IstruzioneTradotta t = TraduciJet(jet, true);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(Dati().Nudo(), t.testo.constData(), static_cast<int>(t.testo.size()), &st, nullptr);
    // The sum has no meaning of its own: it makes every value count towards a result, so that no
    // column read can be dropped. An integer 1400 adds 1400, a double 1.9 adds 1, a null adds
    // nothing.
    std::int64_t somma = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const int n = sqlite3_column_count(st);
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER: somma += sqlite3_column_int64(st, c); break;
            case SQLITE_FLOAT: somma += static_cast<std::int64_t>(sqlite3_column_double(st, c)); break;
            // The text is fetched as well as measured: a six-character ASCII value such as HT71B4
            // adds 6 for its bytes and 1 for the pointer, 7 in all.
            case SQLITE_TEXT: somma += sqlite3_column_bytes(st, c) + (sqlite3_column_text(st, c) ? 1 : 0); break;
            default: break;
            }
        }
    }
    sqlite3_finalize(st);
    return somma;
}

// One iteration runs the whole list, so the reported time is the sum over its statements and
// compares with one wizard step that issues them all.
void Nudo(benchmark::State& stato, const QStringList& istruzioni)
{
    for (auto _ : stato)
        for (const QString& s : istruzioni)
            benchmark::DoNotOptimize(EseguiNudo(s));
}

// The wizard on the gearmotor grid of C 1.5 kW, IEC motors, landed near 40 min^-1.
void PreparaMotoriduttori(ProceduraSelezione& p, qint16 hz)
{
    Dati();
    // The library may call a benchmark function several times in one process while it settles the
    // iteration count, and this state outlives the procedure object. Without the resets a run
    // would start from the choices of the one before.
    ResetStatoGlobaleSelezione();
    AzzeraStatoProcedura();
    StatoSelezione.Serie = QStringLiteral("C");
    p.CaricaProcedura();
    p.ScegliTipoIngresso(QStringLiteral("P"));
    p.ScegliFrequenza(hz);
    p.ScegliPotenza(QStringLiteral("1.5"));
    p.ConfermaIngressiMotoriduttore(QStringLiteral("1"), QStringLiteral("40"));
    p.EntraSchedaMotoriduttori();
    RigheSelezione[1].N2 = 40;
}

// The wizard on TabellaPam of C at 1400 min^-1, whole list or filtered by 400 Nm x 1.5.
void PreparaRiduttori(ProceduraSelezione& p, bool filtra)
{
    Dati();
    ResetStatoGlobaleSelezione();
    AzzeraStatoProcedura();
    StatoSelezione.Serie = QStringLiteral("C");
    p.CaricaProcedura();
    p.ScegliTipoIngresso(QStringLiteral("PAM"));
    p.ScegliGiriIngresso(1400, true);
    p.ScegliModoGriglia(filtra);
    if (filtra) {
        p.ImpostaValoreCoppiaPotenza(QStringLiteral("400"));
        p.ImpostaFattoreServizioRiduttore(QStringLiteral("1.5"));
    }
    p.ConfermaIngressiRiduttore(QStringLiteral("1.5"), QStringLiteral("50"));
    p.EntraSchedaRiduttori();
    // The same targets, 50 and 300, are passed to the row search in RicercaRiduttori.
    RigheSelezione[1].N2 = 50;
    RigheSelezione[1].M2 = 300;
}

// ------------------------------------------------------------------ the grid query

void LetturaGriglia(benchmark::State& stato, const QString& sql)
{
    // One model serves all iterations, so each pass replaces the record set of the one before;
    // attaching it is timed together with the query.
    ModelloGriglia modello;
    for (auto _ : stato) {
        DBSerie.SetSQL(sql);
        DBSerie.SQLEsegui();
        modello.ImpostaRecordset(DBSerie.SQLResult());
        benchmark::DoNotOptimize(modello.Righe());
    }
    stato.counters["righe"] = modello.Righe();
}

// The argument is the mains frequency, 50 or 60, which the setup passes to the wizard; the grid
// statement it leaves in StatoSelezione is the one timed here and in the bare twin.
void GrigliaMotoriduttori(benchmark::State& stato)
{
    ProceduraSelezione p;
    PreparaMotoriduttori(p, static_cast<qint16>(stato.range(0)));
    LetturaGriglia(stato, StatoSelezione.SQLGriglia);
}

void GrigliaMotoriduttoriNudo(benchmark::State& stato)
{
    ProceduraSelezione p;
    PreparaMotoriduttori(p, static_cast<qint16>(stato.range(0)));
    Nudo(stato, {StatoSelezione.SQLGriglia});
}

// The argument chooses the list: 0 for the whole table, 1 for the one filtered by torque and
// service factor.
void GrigliaRiduttori(benchmark::State& stato)
{
    ProceduraSelezione p;
    PreparaRiduttori(p, stato.range(0) != 0);
    LetturaGriglia(stato, StatoSelezione.SQLGriglia);
}

void GrigliaRiduttoriNudo(benchmark::State& stato)
{
    ProceduraSelezione p;
    PreparaRiduttori(p, stato.range(0) != 0);
    Nudo(stato, {StatoSelezione.SQLGriglia});
}

// The whole first entry of the grid tab: grid, filter lists and the row search.
void IngressoSchedaMotoriduttori(benchmark::State& stato)
{
    ProceduraSelezione p;
    PreparaMotoriduttori(p, static_cast<qint16>(stato.range(0)));
    // The setup has already entered the tab once, outside the timing; each iteration enters it
    // again on the same procedure object.
    for (auto _ : stato)
        benchmark::DoNotOptimize(p.EntraSchedaMotoriduttori());
}

// The statements of that entry: the power's table, the grid, its lists and, at 60 Hz,
// the search's own statement.
void IngressoSchedaMotoriduttoriNudo(benchmark::State& stato)
{
    ProceduraSelezione p;
    PreparaMotoriduttori(p, static_cast<qint16>(stato.range(0)));
    QStringList s = {CLasseDataBase::CreaSQLWhere(QStringLiteral("Potenze"), QStringLiteral("[NomeTabella]"),
                                                  QStringLiteral("Kw = 1.5")),
                     StatoSelezione.SQLGriglia};
    // The simple lists are numbered from 1 to 5; one with an empty statement has no query to run
    // and is left out.
    for (int i = 1; i <= 5; ++i)
        if (!p.Liste().semplici[static_cast<size_t>(i)].sql.isEmpty())
            s << p.Liste().semplici[static_cast<size_t>(i)].sql;
    s << p.Liste().posiziona.sql << p.Liste().percentuale[1].sql << p.Liste().percentuale[2].sql;
    // At 50 Hz the program runs no separate statement for the search, so adding one would charge
    // the bare side for work the wizard does not do.
    if (stato.range(0) == 60)
        s << CLasseDataBase::CreaSQLWhereOrderNODISTINCT(p.NomeTabellaGriglia, QStringLiteral("n2,Motpam,Motcom,Fs,M2"),
                                                         p.WhereGriglia, QStringLiteral("n2 ASC"));
    Nudo(stato, s);
}

// ------------------------------------------------------------------ a filter applied

// A 10 % band on the torque: the grid queried again, its lists rebuilt and the row found.
void FiltroMotoriduttori(benchmark::State& stato)
{
    ProceduraSelezione p;
    PreparaMotoriduttori(p, static_cast<qint16>(stato.range(0)));
    // Takes the middle entry as a typical torque: with 7 entries index 3, with 2 entries index 1.
    // On an empty list value() gives an empty string instead of reading out of range.
    const QString coppia = p.Liste().percentuale[1].voci.value(p.Liste().percentuale[1].voci.size() / 2);
    for (auto _ : stato) {
        // Both are emptied so that each iteration applies the band from the same starting point,
        // not on top of what the last click left.
        p.WhereFiltriPercentuale.clear();
        p.UltimoValoreFilp[1].clear();
        benchmark::DoNotOptimize(p.ComboFilp_Click(1, 2, coppia));
    }
    stato.counters["righe"] = p.GrigliaMotoriduttori().Righe();
}

// The statements that filter ran: the grid and every list built after it.
QStringList IstruzioniFiltroMotoriduttori(ProceduraSelezione& p)
{
    const QString coppia = p.Liste().percentuale[1].voci.value(p.Liste().percentuale[1].voci.size() / 2);
    // The filter is really applied here, once, because the statement texts collected below are
    // those the procedure holds after the click.
    p.ComboFilp_Click(1, 2, coppia);
    QStringList s = {StatoSelezione.SQLGriglia};
    for (int i = 1; i <= 5; ++i)
        if (!p.Liste().semplici[static_cast<size_t>(i)].sql.isEmpty())
            s << p.Liste().semplici[static_cast<size_t>(i)].sql;
    s << p.Liste().posiziona.sql << p.Liste().percentuale[1].sql << p.Liste().percentuale[2].sql;
    return s;
}

void FiltroMotoriduttoriNudo(benchmark::State& stato)
{
    ProceduraSelezione p;
    PreparaMotoriduttori(p, static_cast<qint16>(stato.range(0)));
    // The argument is evaluated before Nudo starts its loop, so applying the filter is not timed;
    // only the collected statements are.
    Nudo(stato, IstruzioniFiltroMotoriduttori(p));
}

// A 30 % band on M2_1400 of the whole gear-unit list (the lists offered after a reset).
void FiltroRiduttori(benchmark::State& stato)
{
    ProceduraSelezione p;
    PreparaRiduttori(p, false);
    p.AzzeraFiltriPAM_HS();
    const QStringList& voci = p.Liste().percentualePAM_HS[2].voci;
    // A copy, taken before the loop: voci refers to the procedure's live list, which the clicks
    // may rebuild, while the chosen torque has to stay the same for every iteration.
    const QString coppia = voci.value(voci.size() / 2);
    for (auto _ : stato) {
        p.WhereFiltriPercentuale.clear();
        p.UltimoValoreFilPerc[2].clear();
        benchmark::DoNotOptimize(p.DBCombo_FilPerc_Click(2, 2, coppia));
    }
    stato.counters["righe"] = p.GrigliaRiduttori().Righe();
}

void FiltroRiduttoriNudo(benchmark::State& stato)
{
    ProceduraSelezione p;
    PreparaRiduttori(p, false);
    p.AzzeraFiltriPAM_HS();
    const QStringList& voci = p.Liste().percentualePAM_HS[2].voci;
    p.DBCombo_FilPerc_Click(2, 2, voci.value(voci.size() / 2));
    QStringList s = {StatoSelezione.SQLGriglia};
    // The gear-unit grid has its percentage lists at 1 to 4; those with no statement are skipped,
    // as for the gearmotors.
    for (int i = 1; i <= 4; ++i)
        if (!p.Liste().percentualePAM_HS[static_cast<size_t>(i)].sql.isEmpty())
            s << p.Liste().percentualePAM_HS[static_cast<size_t>(i)].sql;
    Nudo(stato, s);
}

// ------------------------------------------------------------------ the row search

void RicercaMotoriduttori(benchmark::State& stato)
{
    // Searches with the 40 and 1 that the setup also gave as the wizard's inputs, under the
    // condition that built the grid.
    ProceduraSelezione p;
    PreparaMotoriduttori(p, static_cast<qint16>(stato.range(0)));
    for (auto _ : stato)
        benchmark::DoNotOptimize(p.PoszionaFiltroRiga(p.WhereGriglia, 40, 1));
}

// The search's own statement, which the program runs only where the grid lacks the
// 50 Hz columns.
void RicercaMotoriduttoriNudo(benchmark::State& stato)
{
    ProceduraSelezione p;
    PreparaMotoriduttori(p, static_cast<qint16>(stato.range(0)));
    Nudo(stato, {CLasseDataBase::CreaSQLWhereOrderNODISTINCT(p.NomeTabellaGriglia, QStringLiteral("n2,Motpam,Motcom,Fs,M2"),
                                                             p.WhereGriglia, QStringLiteral("n2 ASC"))});
}

void RicercaRiduttori(benchmark::State& stato)
{
    ProceduraSelezione p;
    PreparaRiduttori(p, stato.range(0) != 0);
    for (auto _ : stato)
        benchmark::DoNotOptimize(p.PoszionaFiltroRigaPAM_HS(p.WhereGriglia, 50, 300));
}

void RicercaRiduttoriNudo(benchmark::State& stato)
{
    ProceduraSelezione p;
    const bool filtra = stato.range(0) != 0;
    PreparaRiduttori(p, filtra);
    const QString campi = QStringLiteral("n2_1400,M2_1400");
    // The filtered list needs the grid's condition and its order by i; the whole list is read with
    // neither, as the plain two-column statement.
    Nudo(stato, {filtra ? CLasseDataBase::CreaSQLWhereOrderNODISTINCT(QStringLiteral("TabellaPam"), campi, p.WhereGriglia,
                                                                      QStringLiteral("i ASC"))
                        : CLasseDataBase::CreaSQLNODISTICT(QStringLiteral("TabellaPam"), campi)});
}

} // namespace

// The arguments must suit each function: 50 or 60 is a frequency for the gearmotor benchmarks, 0
// or 1 the whole or filtered list for the gear units. The two gear-unit filter benchmarks take
// none, since they work on the whole list.
BENCHMARK(GrigliaMotoriduttori)->Arg(50)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(GrigliaMotoriduttoriNudo)->Arg(50)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(GrigliaRiduttori)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(GrigliaRiduttoriNudo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(IngressoSchedaMotoriduttori)->Arg(50)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(IngressoSchedaMotoriduttoriNudo)->Arg(50)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(FiltroMotoriduttori)->Arg(50)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(FiltroMotoriduttoriNudo)->Arg(50)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(FiltroRiduttori)->Unit(benchmark::kMillisecond);
BENCHMARK(FiltroRiduttoriNudo)->Unit(benchmark::kMillisecond);
BENCHMARK(RicercaMotoriduttori)->Arg(50)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(RicercaMotoriduttoriNudo)->Arg(50)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(RicercaRiduttori)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RicercaRiduttoriNudo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
