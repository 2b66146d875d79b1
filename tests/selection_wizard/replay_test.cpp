/*
 * Round-trip tests for restoring a saved selection. The fixture tests drive the wizard through its
 * own input steps, pick a grid row, store it as a snapshot, then clear the global state, build a
 * replay plan from the snapshot and run it on a new procedure object. The unit read from the row
 * reached must match the one saved, or the replay must report that it is missing. The grid helpers
 * take the input kind, series and frequency from the global StatoSelezione, so a row has to be
 * read while the state that filled its grid is still in place. The last test needs no grid: it
 * turns a plan into text lines and checks single steps.
 */
#include "fixture.h"

#include "foundation/numbers.h"
#include "selection_state/records.h"
#include "selection_state/snapshot.h"
#include "selection_wizard/replay_plan.h"
#include "selection_wizard/wizard_globals.h"
#include "selection_wizard/wizard_logic.h"

#include <algorithm>

namespace {

// The three values that identify a unit here. They are kept as text, with both numbers in one
// normal spelling, so plain string equality decides whether two units match.
struct Unita {
    QString tipo;
    QString n2;
    QString m2;
};

class Ripristino : public ProvaProcedura {
protected:
    // The unit of a grid row as the commit stores it: the type, n2 and M2 by column name.
    static Unita LeggiUnita(ProceduraSelezione& p, int riga)
    {
        // Grid kind and frequency come from the current state, not from the arguments, so call
        // this before the globals are reset or changed.
        const bool riduttori = p.GrigliaRiduttoriCorrente();
        const ModelloGriglia& g = p.GrigliaCorrente();
        const bool hz60 = StatoSelezione.FrequenzaRete == 60;
        Unita u;
        if (riduttori) {
            u.tipo = g.Testo(riga, g.PosizionaColonna(QStringLiteral("size")));
            u.n2 = g.Testo(riga, g.PosizionaColonnaPAM_HS(QStringLiteral("n2")));
            const int m2 = g.PosizionaColonnaPAM_HS(QStringLiteral("M2"));
            // A position below 1 means the grid has no M2 column to read. The torque or power
            // typed by the user then stands in for it.
            u.m2 = m2 < 1 ? StatoSelezione.ValoreCoppiaPotenza : g.Testo(riga, m2);
        } else {
            const QString serie = StatoSelezione.Serie;
            // The type column is named after the series: for series C, kind S reads column "C" and
            // the other motor kinds read "C1".
            u.tipo = g.Testo(riga, g.PosizionaColonna(StatoSelezione.TipoIngresso == QLatin1String("S") ? serie
                                                                                                      : serie + u'1'));
            u.n2 = g.Testo(riga, g.PosizionaColonna(hz60 ? QStringLiteral("n260") : QStringLiteral("n2")));
            u.m2 = g.Testo(riga, g.PosizionaColonna(hz60 ? QStringLiteral("M260") : QStringLiteral("M2")));
        }
        // Converting to a number and back removes spelling differences, so a cell and a replayed
        // value compare equal as strings.
        u.n2 = TestoNumero(ConvertiNumero(u.n2));
        u.m2 = TestoNumero(ConvertiNumero(u.m2));
        return u;
    }

    // A saved selection of the unit in grid row `riga`, as the snapshot keeps it.
    static RecIstantaneaSelezione Salva(ProceduraSelezione& p, int riga, const QString& giriRichiesti)
    {
        const Unita u = LeggiUnita(p, riga);
        RecIstantaneaSelezione s;
        s.TipoSelezione = QStringLiteral("Normale");
        s.Serie = StatoSelezione.Serie;
        s.TipoIngresso = StatoSelezione.TipoIngresso;
        s.FrequenzaRete = QString::number(StatoSelezione.FrequenzaRete);
        s.Polarita = StatoSelezione.Polarita;
        s.Potenza = StatoSelezione.Potenza;
        s.GiriIngresso = QString::number(StatoSelezione.GiriIngresso);
        s.SelezionePerCoppia = StatoSelezione.SelezionePerCoppia;
        s.ValoreCoppiaPotenza = StatoSelezione.ValoreCoppiaPotenza;
        s.FattoreServizio = TestoNumero(StatoSelezione.FattoreServizio);
        // This is the speed the user asked for, while N2 below is the speed of the chosen row. The
        // two can differ, and the first may be empty.
        s.GiriUscita = giriRichiesti;
        s.N2 = u.n2;
        s.M2 = u.m2;
        s.FormaUscita = QStringLiteral("UH");
        // The last character of the grid type is replaced by the output form, so "ABCD" would
        // become "ABCUH". The size on the next line is derived from this result, so the order
        // matters.
        s.TipoForma = u.tipo.chopped(1) + s.FormaUscita;
        s.Grandezza = GrandezzaRiduttore(s.TipoForma);
        return s;
    }

    // Replays `s` on a fresh program and returns the unit the grid lands on.
    std::optional<Unita> Riproduci(const RecIstantaneaSelezione& s)
    {
        // Both resets come first so that nothing left by the selecting run can make the replay
        // succeed. Only the series is set by hand, before loading; the other inputs have to arrive
        // through the plan.
        ResetStatoGlobaleSelezione();
        AzzeraStatoProcedura();
        StatoSelezione.Serie = s.Serie;
        ProceduraSelezione p;
        p.CaricaProcedura();
        const PianoRipristino piano = CreaPianoRipristino(s);
        const int riga = EseguiPianoLogico(p, piano, s);
        // Rows count from 1, so 0 means the replay found no unit.
        if (riga == 0)
            return std::nullopt;
        return LeggiUnita(p, riga);
    }

    // A row of the grid away from where the search lands, holding a motor of the kind.
    static int Bersaglio(ProceduraSelezione& p, int atterraggio)
    {
        const ModelloGriglia& g = p.GrigliaCorrente();
        const int motore = g.PosizionaColonna(StatoSelezione.TipoIngresso == QLatin1String("S")
                                                  ? QStringLiteral("Motcom") : QStringLiteral("Motpam"));
        // Starts two thirds of the way down and walks up: with 30 rows it tries 20, 19 and so on.
        // Skipping the landing row keeps a replay that merely repeats the default search from
        // passing. Motor grids also skip rows with an empty motor column. A one-row grid starts at
        // 0 and yields 0, which the callers assert against.
        for (int r = g.Righe() * 2 / 3; r >= 1; --r)
            if (r != atterraggio && (p.GrigliaRiduttoriCorrente() || !g.Testo(r, motore).isEmpty()))
                return r;
        return 0;
    }
};

// A saved selection of every input kind, at 50 and 60 Hz, single- and two-speed,
// replays to the very unit it was saved with.
TEST_F(Ripristino, EverySavedKindReplaysToTheSameUnit)
{
    struct Caso {
        const char* nome;
        const char* serie;
        const char* tipo;
        qint16 hz;
        const char* polarita;
        const char* potenza;
    };
    // In the two-speed cases both the polarity and the power are pairs, with the power written
    // exactly as the wizard expects it, spaces included.
    const Caso motoriduttori[] = {
        {"C P 50 Hz", "C", "P", 50, "2/4/6", "1.5"},     {"C S 60 Hz", "C", "S", 60, "2/4/6", "0.37"},
        {"C P two-speed", "C", "P", 50, "2/4", "1.1 / 0.75"}, {"A S two-speed", "A", "S", 50, "2/8", "0.55 / 0.12"},
        {"KZ S", "KZ", "S", 50, "2/4/6", "1.1"},          {"KZ P", "KZ", "P", 50, "2/4/6", "1.1"},
    };
    for (const Caso& c : motoriduttori) {
        // A failed ASSERT leaves the whole test, not just this round, so the trace is what tells
        // which case stopped it.
        SCOPED_TRACE(c.nome);
        CollegaSerie(QLatin1String(c.serie));
        ProceduraSelezione p;
        p.CaricaProcedura();
        p.ScegliTipoIngresso(QLatin1String(c.tipo));
        p.ScegliFrequenza(c.hz);
        p.ScegliPolarita(QLatin1String(c.polarita));
        ASSERT_TRUE(p.ScegliPotenza(QLatin1String(c.potenza)));
        ASSERT_TRUE(p.ConfermaIngressiMotoriduttore(QStringLiteral("1.2"), QStringLiteral("30")));
        const int atterraggio = p.EntraSchedaMotoriduttori();
        const int riga = Bersaglio(p, atterraggio);
        ASSERT_GT(riga, 0);
        const Unita attesa = LeggiUnita(p, riga);
        // Salva is evaluated as an argument, before Riproduci clears the globals it reads. After
        // this call the state belongs to the replay, so p's grid must not be read again.
        const std::optional<Unita> trovata = Riproduci(Salva(p, riga, QStringLiteral("30")));
        ASSERT_TRUE(trovata.has_value());
        EXPECT_EQ(trovata->tipo, attesa.tipo);
        EXPECT_EQ(trovata->n2, attesa.n2);
        EXPECT_EQ(trovata->m2, attesa.m2);
        // The globals were reset in between, so these values show what the replay restored rather
        // than what was selected above.
        EXPECT_EQ(StatoSelezione.TipoIngresso, QLatin1String(c.tipo));
        EXPECT_EQ(StatoSelezione.FrequenzaRete, c.hz);
        EXPECT_TRUE(ErroriDatabase().isEmpty());
    }

    struct CasoRiduttore {
        const char* nome;
        const char* serie;
        const char* tipo;
        bool filtra;
        bool perCoppia;
        // Torque or power as typed, depending on perCoppia; it is used only when filtra is set.
        const char* valore;
    };
    const CasoRiduttore riduttori[] = {
        {"C PAM filtered by torque", "C", "PAM", true, true, "400"},
        {"C HS filtered by power", "C", "HS", true, false, "2.2"},
        {"C HS whole list", "C", "HS", false, true, ""},
        {"KZ PAM whole list", "KZ", "PAM", false, true, ""},
    };
    for (const CasoRiduttore& c : riduttori) {
        SCOPED_TRACE(c.nome);
        CollegaSerie(QLatin1String(c.serie));
        ProceduraSelezione p;
        p.CaricaProcedura();
        p.ScegliTipoIngresso(QLatin1String(c.tipo));
        p.ScegliGiriIngresso(1400, c.perCoppia);
        p.ScegliModoGriglia(c.filtra);
        // Stays empty for the whole-list cases, and is then saved as an empty required speed.
        QString n2;
        if (c.filtra) {
            ASSERT_FALSE(p.ImpostaValoreCoppiaPotenza(QLatin1String(c.valore)).isEmpty());
            const RangeN2Riduttori giri = p.ImpostaFattoreServizioRiduttore(QStringLiteral("1.5"));
            ASSERT_FALSE(giri.giri.isEmpty());
            // Takes a speed from the offered list, so the confirmation below gets one that suits
            // the torque or power and the service factor.
            n2 = giri.giri.first();
        }
        ASSERT_TRUE(p.ConfermaIngressiRiduttore(QStringLiteral("1.5"), n2));
        const int atterraggio = p.EntraSchedaRiduttori();
        const int riga = Bersaglio(p, atterraggio);
        ASSERT_GT(riga, 0);
        const Unita attesa = LeggiUnita(p, riga);
        const std::optional<Unita> trovata = Riproduci(Salva(p, riga, n2));
        ASSERT_TRUE(trovata.has_value());
        EXPECT_EQ(trovata->tipo, attesa.tipo);
        EXPECT_EQ(trovata->n2, attesa.n2);
        EXPECT_EQ(trovata->m2, attesa.m2);
        // The replay must also bring back the list mode: -1 when the grid was filtered, 0 for the
        // whole list.
        EXPECT_EQ(FiltroGriglia, c.filtra ? -1 : 0);
        EXPECT_TRUE(ErroriDatabase().isEmpty());
    }
}

// A saved unit the catalogue no longer holds is reported, and no other unit is restored.
TEST_F(Ripristino, AMissingUnitIsReportedNotReplaced)
{
    CollegaSerie(QStringLiteral("C"));
    ProceduraSelezione p;
    p.CaricaProcedura();
    p.ScegliTipoIngresso(QStringLiteral("P"));
    ASSERT_TRUE(p.ScegliPotenza(QStringLiteral("1.5")));
    ASSERT_TRUE(p.ConfermaIngressiMotoriduttore(QStringLiteral("1.2"), QStringLiteral("30")));
    const int riga = p.EntraSchedaMotoriduttori();
    RecIstantaneaSelezione s = Salva(p, riga, QStringLiteral("30"));
    // Shifts only the torque, for example 100 to 107, and leaves type and speed valid. A replay
    // that ignored M2 would land on the old row and fail the test.
    s.M2 = TestoNumero(ConvertiNumero(s.M2) + 7);
    // Drops messages from the selecting run, so the last one can only come from the replay.
    servizi_.messaggi.clear();
    EXPECT_FALSE(Riproduci(s).has_value());
    ASSERT_FALSE(servizi_.messaggi.isEmpty());
    EXPECT_TRUE(servizi_.messaggi.last().startsWith(
        QString::fromUtf8("ATTENZIONE!!! L'unità della selezione salvata non si trova nel catalogo: C")));
}

// Writes each step as action number, control, index and optional value, for example
// "4:Command8(2)". Tick steps always end in =on or =off, so an untick is visible too.
QStringList Passi(const PianoRipristino& p)
{
    QStringList l;
    for (const PassoRipristino& s : p.passi) {
        QString t = QString::number(static_cast<int>(s.azione)) + u':' + s.controllo + u'(' + QString::number(s.indice)
                    + u')';
        if (!s.testo.isEmpty())
            t += u'=' + s.testo;
        if (s.azione == AzioneRipristino::Spunta)
            t += s.valore ? QLatin1String("=on") : QLatin1String("=off");
        l << t;
    }
    return l;
}

bool Contiene(const QStringList& passi, const QString& passo)
{
    // Matching the end lets callers omit the action number. The leading colon in their text pins
    // the start of the control name, and a text without a value matches only a step that has none.
    return std::any_of(passi.begin(), passi.end(), [&](const QString& p) { return p.endsWith(passo); });
}

TEST(PianoRipristino, StepsOfTheReplay)
{
    RecIstantaneaSelezione s;
    s.TipoSelezione = QStringLiteral("Normale");
    s.Serie = QStringLiteral("KZ");
    s.TipoIngresso = QStringLiteral("S");
    s.Polarita = QStringLiteral("2/4/6");
    s.Potenza = QStringLiteral("1.1");
    // A zero service factor still gives a step, with the text 0, while the zero speed below falls
    // back to N2.
    s.FattoreServizio = QStringLiteral("0");
    s.GiriUscita = QStringLiteral("0");
    s.N2 = QStringLiteral("28");
    s.FormaUscita = QStringLiteral("FA");
    // Slots are separated by slashes and keep their position: AL is the first and VV the fifth,
    // with three empty ones between.
    s.OpzioniRiduttore = QStringLiteral("AL////VV//////");
    // The slash separates descriptions, so one inside a description is stored as %2F and must be
    // decoded only after splitting.
    s.DescrizioniAccessori = QStringLiteral("Braccio di reazione/Albero lento%2Fdoppio");
    s.Esecuzione = QStringLiteral("Autofrenante");
    s.Freno = QStringLiteral("FD");
    s.Isolamento = QStringLiteral("FCL");
    s.Alimentazione = QStringLiteral("230 SD");
    s.Leva = QStringLiteral("AC");
    s.QuotaFlangia1 = QStringLiteral("120.5");
    s.Flangia = QStringLiteral("A");
    s.Limitatore = QStringLiteral("L2");
    const QStringList p = Passi(CreaPianoRipristino(s));
    // KZ compact gearmotor: the IEC button, then the kind back to "S" (twice: after Next too).
    const int premi = static_cast<int>(p.indexOf(QStringLiteral("4:Command8(2)")));
    // indexOf gives -1 when the step is absent, and the next line would then check the first step
    // instead.
    ASSERT_GE(premi, 0);
    EXPECT_TRUE(p[premi + 1].endsWith(QLatin1String(":(0)=S")));
    EXPECT_EQ(p.filter(QStringLiteral(":(0)=S")).size(), 2);
    EXPECT_TRUE(Contiene(p, QStringLiteral(":Option50(0)")));          // empty frequency: 50 Hz
    EXPECT_TRUE(Contiene(p, QStringLiteral(":Text_FA(0)=0")));
    EXPECT_TRUE(Contiene(p, QStringLiteral(":Text_n2(0)=28")));        // no required speed: the row's
    EXPECT_TRUE(Contiene(p, QStringLiteral(":Label40(0)=AL")));
    EXPECT_TRUE(Contiene(p, QStringLiteral(":Label40(0)=VV")));        // after empty slots
    EXPECT_TRUE(Contiene(p, QStringLiteral(":Label83(0)=Albero lento/doppio")));
    EXPECT_TRUE(Contiene(p, QStringLiteral(":Option2(1)")));
    EXPECT_TRUE(Contiene(p, QStringLiteral(":Combo4(0)=F")));
    // Only the part of "230 SD" before the space reaches the text box.
    EXPECT_TRUE(Contiene(p, QStringLiteral(":Text13(1)=230")));
    EXPECT_TRUE(Contiene(p, QStringLiteral(":Label56(0)=AC")));
    EXPECT_TRUE(Contiene(p, QStringLiteral(":Option5(1)")));
    EXPECT_TRUE(Contiene(p, QStringLiteral(":Check5(0)=on")));
    EXPECT_TRUE(Contiene(p, QStringLiteral(":Image6(2)")));

    // A gear unit without a typed requirement: 50 Hz for an empty frequency, the whole list.
    s.TipoIngresso = QStringLiteral("HS");
    // The record is reused, so series, N2, options and the other fields not changed here carry
    // over into the second plan.
    s.GiriIngresso = QStringLiteral("500");
    s.Alimentazione = QStringLiteral("230");
    s.Limitatore.clear();
    const PianoRipristino r = CreaPianoRipristino(s);
    const QStringList q = Passi(r);
    EXPECT_FALSE(r.motoriduttore);
    EXPECT_TRUE(Contiene(q, QStringLiteral(":Command8(4)")));
    EXPECT_TRUE(Contiene(q, QStringLiteral(":Option50(0)")));
    EXPECT_TRUE(Contiene(q, QStringLiteral(":Option3(3)")));
    EXPECT_TRUE(Contiene(q, QStringLiteral(":Option4(1)")));
    // Clearing a box is a step of its own, so the test looks for =off rather than for a missing
    // tick.
    EXPECT_TRUE(Contiene(q, QStringLiteral(":Check5(1)=off")));
    EXPECT_TRUE(Contiene(q, QStringLiteral(":Image6(4)")));
    EXPECT_FALSE(Contiene(q, QStringLiteral(":Image6(2)")));
    // Only a step that ticks the box would fail this; an =off step would pass.
    EXPECT_FALSE(Contiene(q, QStringLiteral(":Check2(0)=on")));
}

} // namespace
