/*
 * Checks the list prices of a selection row: gear unit, motor, options of both, and the total.
 * Prepara fills the row and the option globals from a case, CalcolaPrezziRiga(1) looks the prices
 * up in two small databases, and the tests read the results from the row, its PrezziMancanti flags
 * and the collected messages. In the table of cases a part without a price sets its own flag
 * together with the total's, and the total is then 0. The loops reuse one database and the same
 * globals, so Prepara must run again before a new case is priced.
 */
#include "fixture.h"

#include "common/selection_row.h"
#include "common/test_support.h"
#include "foundation/connections.h"
#include "selection_state/prices.h"
#include "selection_state/records.h"

namespace {

// Several types exist for one rule: C413 has NULL and C414 has 0 as compact price, C415 and C416
// have adapter prices ending in .5, and C417 has no row in Maggiorazioni_Forme. ColonnePrezziPam
// and ColonnePrezziOpzioni hold column names, so size 71 leads to Pam71 and the key AL/VV to
// PrezzoALVV. The first table's name needs quotes because of its slashes.
QStringList TabelleSerie()
{
    return {
        QStringLiteral("CREATE TABLE \"PrezziHS/PAM/Com\" (Tipo TEXT COLLATE NOCASE, Forma TEXT COLLATE NOCASE, "
                       "HS REAL, Pam REAL, Compatto REAL, Com_M1 REAL, Com_M2 REAL, Com_M3 REAL, Com_M4 REAL, "
                       "Pam63 REAL, Pam71 REAL)"),
        QStringLiteral("INSERT INTO \"PrezziHS/PAM/Com\" VALUES "
                       "('C412', NULL, 900, NULL, 1100, NULL, NULL, NULL, NULL, 950, 1000), "
                       "('C417', NULL, 880, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
                       "('C413', NULL, NULL, NULL, NULL, 1150, 1200, NULL, NULL, NULL, NULL), "
                       "('C414', NULL, NULL, NULL, 0, NULL, 1250, NULL, NULL, NULL, NULL), "
                       "('C415', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1000.5, NULL), "
                       "('C416', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1001.5, NULL), "
                       "('A402', NULL, 700, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 800), "
                       "('KZ 44', '/FA/FR/', 600, 650, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"),
        QStringLiteral("CREATE TABLE ColonnePrezziPam (Grandezza TEXT COLLATE NOCASE, Pam TEXT)"),
        QStringLiteral("INSERT INTO ColonnePrezziPam VALUES ('63', 'Pam63'), ('71', 'Pam71')"),
        QStringLiteral("CREATE TABLE Maggiorazioni_Forme (Tipo TEXT COLLATE NOCASE, UH REAL, UHA REAL, UP REAL, "
                       "NH REAL, NHA REAL, NHB REAL, FA REAL)"),
        QStringLiteral("INSERT INTO Maggiorazioni_Forme VALUES ('C412', 0, 30, 0, NULL, NULL, NULL, NULL), "
                       "('C413', 0, 0, 0, NULL, NULL, NULL, NULL), ('C414', 0, 0, 0, NULL, NULL, NULL, NULL), "
                       "('C415', 0, 0, 0, NULL, NULL, NULL, NULL), ('C416', 0, 0, 0, NULL, NULL, NULL, NULL), "
                       "('A402', NULL, NULL, NULL, 10, 25, 35, NULL), ('KZ 44', NULL, NULL, NULL, NULL, NULL, NULL, 40)"),
        QStringLiteral("CREATE TABLE ColonnePrezziOpzioni (Chiave TEXT COLLATE NOCASE, Colonna TEXT)"),
        QStringLiteral("INSERT INTO ColonnePrezziOpzioni VALUES ('VV', 'PrezzoVV'), ('AL', 'PrezzoAL'), "
                       "('AL/VV', 'PrezzoALVV')"),
        QStringLiteral("CREATE TABLE PrezzoOpzioni (Tipo TEXT COLLATE NOCASE, PrezzoVV REAL, PrezzoAL REAL, "
                       "PrezzoALVV REAL)"),
        QStringLiteral("INSERT INTO PrezzoOpzioni VALUES ('C412UH', 100, 60, 140), ('C412UF', 100, 60, 140), "
                       "('A402H', 80, 50, 120)"),
        QStringLiteral("CREATE TABLE PrezziOpzione_LO (Tipo TEXT COLLATE NOCASE, B3 REAL, V6 REAL)"),
        QStringLiteral("INSERT INTO PrezziOpzione_LO VALUES ('C412UH', 35, 45)"),
        QStringLiteral("CREATE TABLE PrezziLimitatoreRilevatore (Tipo INTEGER, Limitatore REAL)"),
        QStringLiteral("INSERT INTO PrezziLimitatoreRilevatore VALUES (44, 120)"),
    };
}

// The four single-speed tables have KW beside the motor, the two ending in _DP have the motor
// alone. The same motor costs 500 in the normal IEC table and 650 in the brake one, so a price
// also tells which table was read.
QStringList TabelleMotori()
{
    QStringList t;
    for (const char* nome : {"Prezzi_IEC_Normali", "Prezzi_IEC_Autof", "Prezzi_Comp_Normali", "Prezzi_Comp_autof"})
        t << QStringLiteral("CREATE TABLE %1 (MOTORE TEXT COLLATE NOCASE, KW REAL, LISTINO REAL)").arg(QLatin1String(nome));
    for (const char* nome : {"Prezzi_IEC_Normali_DP", "Prezzi_IEC_Autof_DP"})
        t << QStringLiteral("CREATE TABLE %1 (MOTORE TEXT COLLATE NOCASE, LISTINO REAL)").arg(QLatin1String(nome));
    t << QStringLiteral("INSERT INTO Prezzi_IEC_Normali VALUES ('HT71B4', 0.37, 500), ('HT90S4', 1.1, 700)")
      << QStringLiteral("INSERT INTO Prezzi_IEC_Autof VALUES ('HT71B4', 0.37, 650)")
      << QStringLiteral("INSERT INTO Prezzi_IEC_Autof_DP VALUES ('HT71B2/4', 820)")
      << QStringLiteral("INSERT INTO Prezzi_Comp_Normali VALUES ('M1A4', 0.37, 300), ('M2B4', 0.37, 320)")
      << QStringLiteral("CREATE TABLE PrezziOpzioni (Codice TEXT COLLATE NOCASE, Prezzo REAL)")
      << QStringLiteral("INSERT INTO PrezziOpzioni VALUES ('CF', 50), ('PS', 70), ('PN', 15)");
    return t;
}

class PrezziListino : public StatoPulito {
protected:
    void SetUp() override
    {
        // The reset must come before the values below. They stand for a single-speed motor in
        // normal execution, which a test overrides when it needs the brake or two-speed tables.
        StatoPulito::SetUp();
        StatoSelezione.Polarita = QStringLiteral("2/4/6");
        StatoSelezione.Potenza = QStringLiteral("0.37");
        ConfigMotore.Esecuzione = QStringLiteral("Normale");
    }
    ServiziRegistrati servizi_;
    DatabaseProva serie_{DBSerie, QStringLiteral("LunardestroC.mdb"), TabelleSerie()};
    DatabaseProva motori_{DBMotori, QStringLiteral("Motori.mdb"), TabelleMotori()};
};

// Cases name the members, and the names must follow this order. The four expected prices have no
// default, so cases state them even where a test does not compare them. In the main table mancanti
// must match exactly, and a null messaggio means that no message is looked for.
struct Caso {
    const char* nome;
    const char* serie;
    const char* ingresso;
    const char* tipo;
    const char* forma;
    const char* motore = "";
    const char* flangia = "";
    const char* secondaForma = "N";
    const char* limitatore = "";
    const char* opzioneRiduttore = "";
    const char* opzioneMotore = "";
    // expected
    qint32 riduttore;
    qint32 prezzoMotore;
    qint32 opzioni;
    qint32 totale;
    qint16 mancanti = 0;
    const char* messaggio = nullptr;
};

// Empties the options and puts at most one of each kind in slot 0, so a test that needs other
// slots must fill them after this call. Caso has no field for FlangiaIec either; tests that want a
// size set it afterwards.
void Prepara(const Caso& c)
{
    RecSelezione& r = PosaRigaProva(QString::fromLatin1(c.serie), QString::fromLatin1(c.ingresso),
                                    QString::fromLatin1(c.tipo), QString::fromLatin1(c.forma));
    r.Motore = QString::fromLatin1(c.motore);
    r.Uscita.Flangia = QString::fromLatin1(c.flangia);
    r.SecondaForma = QString::fromLatin1(c.secondaForma);
    r.Limitatore = QString::fromLatin1(c.limitatore);
    OpzioniRiduttore = {};
    OpzioniRiduttore[0] = QString::fromLatin1(c.opzioneRiduttore);
    ConfigMotore.Opzioni = {};
    ConfigMotore.Opzioni[0] = QString::fromLatin1(c.opzioneMotore);
    ConfigMotore.PrezzoOpzioni = 999; // what an earlier selection left
}

// Short names for the tables below. The values are flags joined with |, so a case can list several
// missing prices.
constexpr qint16 Rid = PrezzoMancanteRiduttore;
constexpr qint16 Mot = PrezzoMancanteMotore;
constexpr qint16 Opz = PrezzoMancanteOpzioniRiduttore;
constexpr qint16 Tot = PrezzoMancanteTotale;

// With input "P" the motor gives the size: HT71B4 reads Pam71, 1000. A C unit with "PAM" and no
// size reads Pam63. M2B4 reads Com_M2 when the compact price is NULL or 0. For C412UH flange A
// adds 30. A402 starts at 700 and adds 25 + 25 for AA, 25 + 35 for AB. KZ 44 adds 40 for form FA:
// 650 + 40 = 690 with adapter, 600 + 40 + 120 = 760 with solid shaft and limiter.
const Caso Casi[] = {
    // gear unit 1000 + motor 500 + options 100 + motor options 50
    {.nome = "IEC gearmotor", .serie = "C", .ingresso = "P", .tipo = "C412_", .forma = "UH", .motore = "HT71B4",
     .opzioneRiduttore = "VV", .opzioneMotore = "CF", .riduttore = 1000, .prezzoMotore = 500, .opzioni = 100,
     .totale = 1650},
    {.nome = "mounting-form surcharge", .serie = "C", .ingresso = "P", .tipo = "C412_", .forma = "UH",
     .motore = "HT71B4", .flangia = "A", .riduttore = 1030, .prezzoMotore = 500, .opzioni = 0, .totale = 1530},
    {.nome = "compact gearmotor without price row", .serie = "C", .ingresso = "S", .tipo = "C202_", .forma = "UP",
     .motore = "M1A4", .riduttore = 0, .prezzoMotore = 300, .opzioni = 0, .totale = 0, .mancanti = Rid | Tot},
    {.nome = "compact price Null: size column", .serie = "C", .ingresso = "S", .tipo = "C413_", .forma = "UP",
     .motore = "M2B4", .riduttore = 1200, .prezzoMotore = 320, .opzioni = 0, .totale = 1520},
    {.nome = "compact price 0: size column", .serie = "C", .ingresso = "S", .tipo = "C414_", .forma = "UP",
     .motore = "M2B4", .riduttore = 1250, .prezzoMotore = 320, .opzioni = 0, .totale = 1570},
    {.nome = "half rounds to even (down)", .serie = "C", .ingresso = "PAM", .tipo = "C415_", .forma = "UP",
     .riduttore = 1000, .prezzoMotore = 0, .opzioni = 0, .totale = 1000},
    {.nome = "half rounds to even (up)", .serie = "C", .ingresso = "PAM", .tipo = "C416_", .forma = "UP",
     .riduttore = 1002, .prezzoMotore = 0, .opzioni = 0, .totale = 1002},
    // a gear unit pays no motor option
    {.nome = "solid input shaft", .serie = "C", .ingresso = "HS", .tipo = "C412_", .forma = "UH",
     .opzioneRiduttore = "VV", .opzioneMotore = "CF", .riduttore = 900, .prezzoMotore = 0, .opzioni = 100,
     .totale = 1000},
    {.nome = "A, the same flange letter on both sides", .serie = "A", .ingresso = "HS", .tipo = "A402_",
     .forma = "H", .flangia = "AA", .riduttore = 750, .prezzoMotore = 0, .opzioni = 0, .totale = 750},
    {.nome = "A, two flange letters", .serie = "A", .ingresso = "HS", .tipo = "A402_", .forma = "H",
     .flangia = "AB", .riduttore = 760, .prezzoMotore = 0, .opzioni = 0, .totale = 760},
    {.nome = "KZ gear unit with adapter", .serie = "KZ", .ingresso = "PAM", .tipo = "KZ 44_", .forma = "FA",
     .riduttore = 690, .prezzoMotore = 0, .opzioni = 0, .totale = 690},
    {.nome = "KZ with torque limiter", .serie = "KZ", .ingresso = "HS", .tipo = "KZ 44_", .forma = "FA",
     .limitatore = "L1", .riduttore = 760, .prezzoMotore = 0, .opzioni = 0, .totale = 760},
    {.nome = "KZ form without price row", .serie = "KZ", .ingresso = "PAM", .tipo = "KZ 44_", .forma = "P",
     .riduttore = 0, .prezzoMotore = 0, .opzioni = 0, .totale = 0, .mancanti = Rid | Tot},
    // no surcharge column for the form: no surcharge, and options and motor options are priced
    {.nome = "form without surcharge column", .serie = "C", .ingresso = "P", .tipo = "C412_", .forma = "UF",
     .motore = "HT71B4", .opzioneRiduttore = "VV", .opzioneMotore = "CF", .riduttore = 1000, .prezzoMotore = 500,
     .opzioni = 100, .totale = 1650},
    {.nome = "type without surcharge row", .serie = "C", .ingresso = "HS", .tipo = "C417_", .forma = "UH",
     .riduttore = 880, .prezzoMotore = 0, .opzioni = 0, .totale = 880},
    {.nome = "motor without price row", .serie = "C", .ingresso = "P", .tipo = "C412_", .forma = "UH",
     .motore = "HT80B4", .riduttore = 0, .prezzoMotore = 0, .opzioni = 0, .totale = 0,
     .mancanti = Rid | Mot | Tot, .messaggio = "ATTENZIONE!!! Record prezzi riduttore Pam (1) non trovato"},
    {.nome = "unknown motor option", .serie = "C", .ingresso = "P", .tipo = "C412_", .forma = "UH",
     .motore = "HT71B4", .opzioneMotore = "ZZ", .riduttore = 1000, .prezzoMotore = 500, .opzioni = 0, .totale = 0,
     .mancanti = PrezzoMancanteOpzioniMotore | Tot},
    {.nome = "option without price key", .serie = "C", .ingresso = "P", .tipo = "C412_", .forma = "UH",
     .motore = "HT71B4", .opzioneRiduttore = "PV", .riduttore = 1000, .prezzoMotore = 500, .opzioni = 0,
     .totale = 0, .mancanti = Opz | Tot},
};

// One fixture serves the whole table, so a case must not lean on the one before: the messages are
// cleared and Prepara rewrites the row fields and options it covers.
TEST_F(PrezziListino, QuattroPassiPerTipoDiSelezione)
{
    for (const Caso& c : Casi) {
        SCOPED_TRACE(c.nome);
        servizi_.messaggi.clear();
        Prepara(c);
        CalcolaPrezziRiga(1);
        const RecSelezione& r = RigheSelezione[1];
        EXPECT_EQ(r.PrezzoRiduttore, c.riduttore);
        EXPECT_EQ(r.PrezzoMotore, c.prezzoMotore);
        EXPECT_EQ(r.PrezzoOpzioniRiduttore, c.opzioni);
        EXPECT_EQ(r.PrezzoTotale, c.totale);
        EXPECT_EQ(r.PrezziMancanti, c.mancanti);
        // A total of 0 does not by itself say that a price is missing; the flag does, and the
        // function must agree with it.
        EXPECT_EQ(PrezzoTotaleDisponibile(r), (c.mancanti & Tot) == 0);
        // Prepara left 999 here, so a 0 shows that the field was rewritten although no option was
        // priced. For the solid input shaft the 50 is still expected here, yet stays out of the
        // total: 900 + 100 = 1000.
        EXPECT_EQ(ConfigMotore.PrezzoOpzioni, QString::fromLatin1(c.opzioneMotore) == QLatin1String("CF") ? 50 : 0);
        if (c.messaggio) {
            // The list is searched because other messages may stand beside this one, but the text
            // itself must match in full.
            EXPECT_TRUE(servizi_.messaggi.contains(QString::fromLatin1(c.messaggio))) << servizi_.messaggi.join(u'|').toStdString();
        }
    }
}

// With no size chosen C412 costs 950, from Pam63, and FlangiaIec must stay empty, so that pricing
// does not turn into choosing an adapter. After 71 is set, a second calculation on the same row
// replaces the price with 1000, from Pam71.
TEST_F(PrezziListino, UnRiduttoreSenzaAdattatoreSceltoHaIlPrezzoDel63SenzaSceglierlo)
{
    Prepara({.nome = "", .serie = "C", .ingresso = "PAM", .tipo = "C412_", .forma = "UH", .riduttore = 0,
             .prezzoMotore = 0, .opzioni = 0, .totale = 0});
    CalcolaPrezziRiga(1);
    EXPECT_EQ(RigheSelezione[1].PrezzoRiduttore, 950);
    EXPECT_TRUE(RigheSelezione[1].FlangiaIec.isEmpty());
    RigheSelezione[1].FlangiaIec = QStringLiteral("71");
    CalcolaPrezziRiga(1);
    EXPECT_EQ(RigheSelezione[1].PrezzoRiduttore, 1000);
}

TEST_F(PrezziListino, MessaggiDeiPrezziMancanti)
{
    // The cases fail at different lookups: HT71B2 and M3A4 have no motor price, C999 has no
    // gear-unit row, KZ 49 has no limiter row, and "X" is no known input kind. The zero prices are
    // there because Caso asks for them; this test does not compare them. The solid-shaft text ends
    // in a space that counts.
    const std::pair<Caso, const char*> casi[] = {
        {{.nome = "IEC motor", .serie = "C", .ingresso = "P", .tipo = "C412_", .forma = "UH", .motore = "HT71B2",
          .riduttore = 0, .prezzoMotore = 0, .opzioni = 0, .totale = 0},
         "ATTENZIONE!!! Record prezzi motore IEC non trovato"},
        {{.nome = "compact motor", .serie = "C", .ingresso = "S", .tipo = "C413_", .forma = "UP", .motore = "M3A4",
          .riduttore = 0, .prezzoMotore = 0, .opzioni = 0, .totale = 0},
         "ATTENZIONE!!! Record prezzi motore compatto non trovato"},
        {{.nome = "adapter price row", .serie = "C", .ingresso = "PAM", .tipo = "C999_", .forma = "UP",
          .riduttore = 0, .prezzoMotore = 0, .opzioni = 0, .totale = 0},
         "ATTENZIONE!!! Record prezzi riduttore Pam (2) non trovato"},
        {{.nome = "solid shaft", .serie = "C", .ingresso = "HS", .tipo = "C999_", .forma = "UP", .riduttore = 0,
          .prezzoMotore = 0, .opzioni = 0, .totale = 0},
         "ATTENZIONE!!! Record prezzi riduttore compatto non trovato "},
        {{.nome = "limiter", .serie = "KZ", .ingresso = "HS", .tipo = "KZ 49_", .forma = "FA", .limitatore = "L2",
          .riduttore = 0, .prezzoMotore = 0, .opzioni = 0, .totale = 0},
         "Prezzo limitatore di coppia non trovato"},
        {{.nome = "input kind", .serie = "C", .ingresso = "X", .tipo = "C412_", .forma = "UH", .riduttore = 0,
          .prezzoMotore = 0, .opzioni = 0, .totale = 0},
         "Non abilitato con questa entrata"},
    };
    for (const auto& [c, messaggio] : casi) {
        SCOPED_TRACE(c.nome);
        servizi_.messaggi.clear();
        Prepara(c);
        // Size 63 has an entry in ColonnePrezziPam, so the adapter case gets as far as the missing
        // C999 row and its message says (2). The (1) text in Casi goes with an HT80 motor, whose
        // size has no entry there.
        RigheSelezione[1].FlangiaIec = QStringLiteral("63");
        CalcolaPrezziRiga(1);
        EXPECT_TRUE(servizi_.messaggi.contains(QString::fromLatin1(messaggio))) << servizi_.messaggi.join(u'|').toStdString();
        EXPECT_FALSE(PrezzoTotaleDisponibile(RigheSelezione[1]));
    }
}

// The filled slots are joined in slot order with a slash, and the longest tail of that list with a
// price of its own is used. Options in front of it stay unpriced and set the flag, while the
// tail's price is kept in the row.
TEST_F(PrezziListino, OpzioniDalPrezzoDellaCodaPiuLunga)
{
    struct CasoOpzioni {
        // Slots beyond those a case lists are null pointers, which fromLatin1 turns into null
        // strings, so they count as empty.
        std::array<const char*, 10> slot;
        qint32 prezzo;
        bool disponibile;
    };
    // AL with VV costs 140, not 60 + 100 = 160. VV with LO gives 35, not 135, because the tail LO
    // is priced and VV in front of it is not.
    const CasoOpzioni casi[] = {
        {{"", "", "AL", "", "", "VV"}, 140, true},  // the pair has its own key
        {{"", "", "PV", "", "", "VV"}, 100, false}, // PV in front of the priced tail has no price
        {{"", "", "", "LO"}, 35, true},              // "LO" by the mounting position
        {{"VV", "", "", "LO"}, 35, false},          // no key for "VV/LO": VV unpriced
    };
    for (const CasoOpzioni& c : casi) {
        Prepara({.nome = "", .serie = "C", .ingresso = "HS", .tipo = "C412_", .forma = "UH", .riduttore = 0,
                 .prezzoMotore = 0, .opzioni = 0, .totale = 0});
        // Writes all ten slots, so no option of the case before remains.
        for (int i = 0; i < 10; ++i)
            OpzioniRiduttore[i] = QString::fromLatin1(c.slot[i]);
        // PrezziOpzione_LO has a column for this position: B3 gives the 35 expected above, where
        // V6 would give 45.
        PosizioneMontaggio = QStringLiteral("B3");
        CalcolaPrezziRiga(1);
        EXPECT_EQ(RigheSelezione[1].PrezzoOpzioniRiduttore, c.prezzo);
        EXPECT_EQ((RigheSelezione[1].PrezziMancanti & Opz) == 0, c.disponibile);
        EXPECT_EQ(PrezzoTotaleDisponibile(RigheSelezione[1]), c.disponibile);
    }
}

TEST_F(PrezziListino, MotoreAutofrenanteADoppiaPolarita)
{
    Prepara({.nome = "", .serie = "C", .ingresso = "P", .tipo = "C412_", .forma = "UH", .motore = "HT71B2/4",
             .riduttore = 0, .prezzoMotore = 0, .opzioni = 0, .totale = 0});
    // Two speeds and the brake execution set below lead to Prezzi_IEC_Autof_DP, where HT71B2/4
    // costs 820.
    StatoSelezione.Polarita = QStringLiteral("2/4");
    StatoSelezione.Potenza = QStringLiteral("0.55 / 0.37");
    ConfigMotore.Esecuzione = QStringLiteral("Autofrenante");
    // Set after Prepara, which empties the slots. Options beyond slot 0 must be summed too: PS 70
    // + PN 15 = 85.
    ConfigMotore.Opzioni[8] = QStringLiteral("PS");
    ConfigMotore.Opzioni[OpzionePN] = QStringLiteral("PN");
    CalcolaPrezziRiga(1);
    EXPECT_EQ(RigheSelezione[1].PrezzoMotore, 820);
    EXPECT_EQ(ConfigMotore.PrezzoOpzioni, 85);
    EXPECT_EQ(RigheSelezione[1].PrezzoTotale, 1000 + 820 + 85);
    EXPECT_TRUE(servizi_.messaggi.isEmpty());
}

TEST_F(PrezziListino, EsecuzioneSconosciutaPrendeIlMotoreNormale)
{
    // Relies on the first case being the IEC gearmotor with HT71B4; another case put in front of
    // it would change the expected price.
    Prepara(Casi[0]);
    // With no execution given, the motor is still priced from the normal table, 500, and exactly
    // one message reports the choice.
    ConfigMotore.Esecuzione.clear();
    CalcolaPrezziRiga(1);
    EXPECT_EQ(RigheSelezione[1].PrezzoMotore, 500);
    EXPECT_EQ(servizi_.messaggi,
              QStringList{QStringLiteral("ATTENZIONE!!! Tipo motore non specificato preno quello normale")});
}

} // namespace
