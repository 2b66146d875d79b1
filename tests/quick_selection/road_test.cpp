// The main road of the quick selection on every series of the sample catalogue: a
// unit composed through the cascade is handed over with the designation, weight and
// list price that the selection state computes for the same unit made in the wizard.
#include "fixture.h"

#include "foundation/connections.h"
#include "foundation/numbers.h"
#include "selection_state/designations.h"
#include "selection_state/prices.h"
#include "selection_state/records.h"
#include "selection_state/weight.h"

#include <vector>

namespace {

// One step of a road: a list entry (list 1..20; list 12 by the start of the entry) or
// an option button of a group (dove = 100 + group, voce = the button's index).
struct Passo {
    int dove;
    const char* voce;
};
// Lifts a group above the list numbers 1 to 20, so that one integer tells both kinds of step
// apart; Percorri takes the 100 off again.
constexpr int Opzione(CascataVeloce::Gruppo g)
{
    return 100 + static_cast<int>(g);
}

struct Strada {
    const char* nome;
    // The series to open; KZR units also open "KZ" and pick their variant as the first step.
    const char* serie;
    std::vector<Passo> passi;
    const char* riduttore;   // gear-unit designation handed over
    // Compared exactly, so the trailing blanks of a designation without brake count. An empty text
    // skips this comparison, also on two of the gearmotor roads.
    const char* motore;      // motor designation ("" for gear units)
};

const std::vector<Strada>& Strade()
{
    using G = CascataVeloce;
    // Steps stand in the order the cascade opens its lists: the variant before the size, the
    // flange "yes" (button 0) before list 3, and the motor before its kind. A step placed too
    // early finds an empty list or a disabled button and fails the test.
    static const std::vector<Strada> s = {
        {"C gearmotor, IEC motor", "C",
         {{1, "412"}, {2, "UP"}, {4, "19.8"}, {5, "P+MOT. IEC"}, {7, "B3"}, {10, "4"}, {11, "50"}, {12, "HT71B"},
          {Opzione(G::TipoMotore), "0"}},
         "C 41 2 UP 19.8 P71 B3", "HT 71B 4 230/400-50 IP55 CLF B5 W    "},
        {"C compact gearmotor with AC brake", "C",
         {{1, "412"}, {2, "UH"}, {4, "19.8"}, {5, "S+MOT. COMP"}, {7, "H1"}, {10, "4"}, {11, "50"}, {12, "M2A"},
          {Opzione(G::TipoMotore), "1"}},
         "C 41 2 UH 19.8 S2 H1", "M 2A 4 230/400-50 IP54 CLF W FA 4  230"},
        {"C gear unit with output flange and IEC adapter", "C",
         {{1, "412"}, {2, "UH"}, {Opzione(G::FlangiaSiNo), "0"}, {3, "FB"}, {4, "9.2"}, {5, "P"}, {6, "71"},
          {7, "H1"}, {Opzione(G::Giri), "1"}},
         "C 41 2 UHFB 9.2 P71 H1", ""},
        {"A gear unit, solid input shaft, flange B", "A",
         {{1, "402"}, {2, "UH"}, {Opzione(G::FlangiaSiNo), "0"}, {3, "FB"}, {4, "5.6"}, {5, "HS"}, {7, "H1"},
          {Opzione(G::Giri), "0"}},
         "A 40 2 UH F1B 5.6 HS H1", ""},
        {"F gear unit, solid input shaft at 500 min-1", "F",
         {{1, "302"}, {2, "UP"}, {4, "8"}, {5, "HS"}, {7, "B3"}, {Opzione(G::Giri), "3"}},
         "F 30 2 UP 8.0 HS B3", ""},
        {"S two-speed gearmotor with DC brake", "S",
         {{1, "302"}, {2, "P"}, {4, "20"}, {5, "P+MOT. IEC"}, {7, "B3"}, {10, "2/8"}, {11, "50"}, {12, "HT80B"},
          {Opzione(G::TipoMotore), "2"}},
         "S 30 2 P 20.0 P80 B3", ""},
        {"KZ worm gearmotor, flange on side 1", "KZ",
         {{1, "44"}, {2, "FA"}, {3, "1"}, {4, "20"}, {5, "P+MOT. IEC"}, {7, "B3"}, {10, "4"}, {11, "50"},
          {12, "HT63A"}, {Opzione(G::TipoMotore), "0"}},
         "KZ 44   FA1 20 P63 B5 B3", "HT 63A 4 230/400-50 IP55 CLF B5 W    "},
        {"KZR worm gearmotor with pre-stage", "KZ",
         {{Opzione(G::Varianti), "1"}, {1, "63"}, {2, "P"}, {4, "37.5"}, {5, "P+MOT. IEC"}, {7, "B3"}, {10, "4"},
          {11, "50"}, {12, "HT71A"}, {Opzione(G::TipoMotore), "1"}},
         "KZR 63   P 37.5 P71 B5 B3", ""},
        {"KZ worm gear unit with torque limiter", "KZ",
         {{1, "44"}, {2, "FA"}, {20, "1"}, {3, "2"}, {4, "15"}, {5, "HS"}, {7, "B3"}, {Opzione(G::Giri), "1"}},
         "KZ 44 L1  FA2 15 HS B3", ""},
        {"KZ worm gear unit with IEC adapter B14", "KZ",
         {{1, "44"}, {2, "P"}, {4, "20"}, {5, "P"}, {6, "63 B14"}, {7, "B3"}, {Opzione(G::Giri), "1"}},
         "KZ 44   P 20 P63 B14 B3", ""},
    };
    return s;
}

// Holds copies of the results, because the globals they come from are reset before the second
// reading.
struct Consegnato {
    QString riduttore;
    QString motore;
    QString peso;
    qint32 prezzo = 0;
    qint16 mancanti = 0;

    // Compares all the fields, so one added later joins the comparison by itself.
    bool operator==(const Consegnato&) const = default;
};

// Lets a failed comparison print both units in readable form.
std::ostream& operator<<(std::ostream& os, const Consegnato& c)
{
    return os << "{" << c.riduttore.toStdString() << " | " << c.motore.toStdString() << " | kg " << c.peso.toStdString()
              << " | " << c.prezzo << " missing " << c.mancanti << "}";
}

// Reads the globals as they stand, so it is called only after the hand-over or after the
// recalculation has filled them.
Consegnato LeggiConsegnato()
{
    return {SelezioneCorrente.DesignazioneRiduttore, SelezioneCorrente.DesignazioneMotore, RigheSelezione[1].Peso,
            RigheSelezione[1].PrezzoTotale, RigheSelezione[1].PrezziMancanti};
}

// The same unit as the wizard's commit leaves it (guided mode, the worm series' type
// with its blank), priced and weighed by the selection state.
Consegnato ComeNellaProcedura()
{
    // Copied by value before the reset below, which would otherwise wipe the choices that are to
    // be replayed. Weight, prices and designations are not carried over from `q`; they are worked
    // out anew, which is what gives the final comparison its meaning.
    const RecSelezione q = RigheSelezione[1];
    const RecStatoSelezione qs = StatoSelezione;
    const RecConfigMotore qm = ConfigMotore;
    const QString posizione = PosizioneMontaggio;
    const QString morsettiera = PosizioneMorsettiera;
    const auto opzioni = OpzioniRiduttore;
    ResetStatoGlobaleSelezione();

    RecStatoSelezione& st = StatoSelezione;
    // Guided mode is -1, where Apri sets 0 for the quick selection.
    st.SelezioneGuidata = -1;
    // A braced list of member pointers needs one common type, so members of another type are
    // copied on lines of their own.
    for (auto campo : {&RecStatoSelezione::Serie, &RecStatoSelezione::TipoIngresso, &RecStatoSelezione::FormaUscita,
                       &RecStatoSelezione::Polarita, &RecStatoSelezione::Potenza})
        st.*campo = qs.*campo;
    st.FrequenzaRete = qs.FrequenzaRete;
    RecSelezione& r = RigheSelezione[1];
    r.Valida = -1;
    r.Tipo = q.Tipo;
    // Replaces the last character of the type with the output form. The type must not be empty, as
    // chopped(1) needs at least one character.
    r.TipoForma = q.Tipo.chopped(1) + q.FormaUscita;
    for (auto campo : {&RecSelezione::FormaUscita, &RecSelezione::SecondaForma, &RecSelezione::AdattatoreIngresso,
                       &RecSelezione::Motore, &RecSelezione::FlangiaIec, &RecSelezione::Limitatore,
                       &RecSelezione::Albero, &RecSelezione::TipoIngresso})
        r.*campo = q.*campo;
    r.Rapporto = q.Rapporto;
    r.SceltaUscita = q.SceltaUscita;
    r.Uscita = q.Uscita;
    ConfigMotore = qm;
    PosizioneMontaggio = posizione;
    PosizioneMorsettiera = morsettiera;
    OpzioniRiduttore = opzioni;

    // Row 1 is loaded first, then the designations and prices are made from the restored choices.
    // The weight comes last because its lookup takes the type, input code and size from the
    // current selection.
    CaricaRigaSelezione(1);
    CreaDesignazioneRiduttore();
    CreaDesignazioneMotore();
    CalcolaPrezziRiga(1);
    const RecSelezioneCorrente& c = SelezioneCorrente;
    const bool riduttore = st.TipoIngresso == QLatin1String("PAM") || st.TipoIngresso == QLatin1String("HS");
    // The size that goes into the weight lookup depends on the unit: the adapter flange for gear
    // units without motor (input "PAM" or "HS"), the motor size for KZ gearmotors, passed through
    // a number and back to text, and the motor type for the other series.
    const QString taglia = riduttore ? c.FlangiaPam
                           : st.Serie == QLatin1String("KZ") ? TestoNumero(ConvertiNumero(c.TagliaMotore))
                                                              : c.TipoMotore;
    r.Peso = LeggiPesoRiduttore(c.TipoRiduttore, c.CodiceIngresso, taglia, r.FormaUscita);
    return LeggiConsegnato();
}

class StradaVeloce : public ProvaVeloce {
protected:
    // Opens the series and replays the steps. A failed ASSERT here leaves only this method, so the
    // calling test goes on to its own check of the forward button.
    void Percorri(const Strada& s)
    {
        Apri(QString::fromLatin1(s.serie));
        for (const Passo& p : s.passi) {
            if (p.dove >= 100) {
                // For the step {Opzione(G::TipoMotore), "2"}, taking 100 off gives back the group
                // TipoMotore, and the text "2" becomes index 2, its third button.
                const auto g = static_cast<CascataVeloce::Gruppo>(p.dove - 100);
                const int i = QString::fromLatin1(p.voce).toInt();
                // Checked before the click, so that a road cannot pass through a button the user
                // could not press.
                ASSERT_TRUE(c_.opzioni[g].abilitato[static_cast<size_t>(i)])
                    << "group " << g << " button " << i << " is disabled";
                c_.ScegliOpzione(g, i);
            } else if (p.dove == 12) {
                // Motor entries are matched by their beginning, so "HT71B" is enough and the table
                // need not repeat the whole entry.
                ScegliInizio(12, p.voce);
            } else {
                Scegli(p.dove, p.voce);
            }
        }
    }
};

TEST_F(StradaVeloce, OgniSerieConsegnaLoStessoRiduttoreDellaProcedura)
{
    for (const Strada& s : Strade()) {
        // Names the road in each failure message, since all of them run in one test.
        SCOPED_TRACE(s.nome);
        Percorri(s);
        ASSERT_TRUE(c_.avantiVisibile);
        ASSERT_TRUE(c_.PreparaConsegna());
        // Must be read before ComeNellaProcedura is called, which overwrites the same globals.
        const Consegnato veloce = LeggiConsegnato();
        EXPECT_EQ(veloce.riduttore, QString::fromUtf8(s.riduttore));
        if (*s.motore) {
            EXPECT_EQ(veloce.motore, QString::fromUtf8(s.motore));
        }
        // Weight and price are checked on their own as well, because two results that were both
        // empty or zero would still compare equal below.
        EXPECT_FALSE(veloce.peso.isEmpty());
        EXPECT_NE(veloce.peso, QStringLiteral("0"));
        EXPECT_EQ(veloce.mancanti, 0);
        EXPECT_GT(veloce.prezzo, 0);
        EXPECT_EQ(veloce, ComeNellaProcedura());
        // Comes after the recalculation, so a message raised by either way of making the unit
        // fails the road.
        EXPECT_EQ(servizi_.messaggi, QStringList()) << servizi_.messaggi.join(QLatin1Char('\n')).toStdString();
        // The recorder lives for the whole test, so it is emptied to keep one road's messages from
        // being counted against the next.
        servizi_.messaggi.clear();
        // Frees the series database for the next Apri, which gives it another file. If an ASSERT
        // ends the test earlier, TearDown disconnects it.
        DBSerie.Scollega();
    }
}

} // namespace
