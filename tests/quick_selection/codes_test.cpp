// The option codes of the quick selection: which gear-unit codes a unit offers, the
// pairs that exclude each other, the motor codes' enabling rules, and the help texts.
#include "fixture.h"

#include "foundation/connections.h"
#include "foundation/environment.h"
#include "quick_selection/quick_queries.h"
#include "selection_state/designations.h"
#include "selection_state/records.h"

#include <QTemporaryDir>

namespace {

// Collects the captions of the visible codes in the order the cascade holds them, so a comparison
// with its result checks the order as well as which codes are offered.
QStringList Didascalie(const CascataVeloce& c)
{
    QStringList d;
    for (const CodiceOpzione& codice : c.codiciRiduttore)
        if (codice.visibile)
            d << codice.didascalia;
    return d;
}

// The index counts hidden codes too, so it addresses both codiciRiduttore and OpzioniRiduttore,
// which the tests read at the same position. A code that is absent or hidden gives -1; callers
// index with the result directly, so the code must be on show when this is called.
int Indice(const CascataVeloce& c, const char* codice)
{
    for (size_t i = 0; i < c.codiciRiduttore.size(); ++i)
        if (c.codiciRiduttore[i].visibile && c.codiciRiduttore[i].didascalia == QLatin1String(codice))
            return static_cast<int>(i);
    return -1;
}

// Looks in the fixed list of motor codes, not in the cascade's state, so the index is the same in
// every test. It addresses codiciMotore and ConfigMotore.Opzioni alike.
int Motore(const char* codice)
{
    for (int i = 0; i < NumeroCodiciMotore; ++i)
        if (qstrcmp(CodiciMotoreFissi()[static_cast<size_t>(i)], codice) == 0)
            return i;
    return -1;
}

} // namespace

class CodiciVeloci : public ProvaVeloce {
protected:
    // Returns a reference, not a copy: a test can keep it across clicks and read the state of the
    // moment. The code must be in the fixed list, since the -1 of Motore is not checked here.
    const CodiceOpzione& CodiceMotore(const char* codice) const
    {
        return c_.codiciMotore[static_cast<size_t>(Motore(codice))];
    }
};

TEST_F(CodiciVeloci, AntiretroPrimaPoiICodiciDellaGrandezza)
{
    FinoAllaPosizione("S+MOT. COMP");
    EXPECT_EQ(Didascalie(c_), Testi({"AL", "AR", "VV", "PV", "DV", "LO"}));
    // "DV" goes with the compact motor only.
    Scegli(5, "HS");
    Scegli(7, "B3");
    EXPECT_EQ(Didascalie(c_), Testi({"AL", "AR", "VV", "PV", "LO"}));
    // Nothing has been clicked yet, so every code has the colour of rest, hidden ones included.
    for (const CodiceOpzione& codice : c_.codiciRiduttore)
        EXPECT_EQ(codice.colore, ColoreCodice::RossoScuro);
}

TEST_F(CodiciVeloci, UnCodiceDellaCoppiaEscludeLAltro)
{
    FinoAllaPosizione("HS");
    // The four indices are taken once and used throughout; clicks change a code's state and
    // colour, not its place.
    const int ar = Indice(c_, "AR"), al = Indice(c_, "AL"), vv = Indice(c_, "VV"), pv = Indice(c_, "PV");
    c_.CliccaCodiceRiduttore(ar);
    // A chosen code is stored as its own text in the slot of its index; an empty slot means not
    // chosen.
    EXPECT_EQ(OpzioniRiduttore[static_cast<size_t>(ar)], QStringLiteral("AR"));
    EXPECT_EQ(c_.codiciRiduttore[static_cast<size_t>(ar)].colore, ColoreCodice::Blu);
    EXPECT_FALSE(c_.codiciRiduttore[static_cast<size_t>(al)].abilitato);
    c_.CliccaCodiceRiduttore(al);   // disabled: nothing happens
    EXPECT_EQ(OpzioniRiduttore[static_cast<size_t>(al)], QString());
    c_.CliccaCodiceRiduttore(vv);
    // VV has just been chosen and shuts out PV, so this click must leave PV's slot empty.
    c_.CliccaCodiceRiduttore(pv);
    EXPECT_EQ(OpzioniRiduttore[static_cast<size_t>(pv)], QString());
    // Each chosen code is appended to the designation after two spaces.
    EXPECT_TRUE(c_.designazioneRiduttore.endsWith(QStringLiteral("  AR  VV"))) << c_.designazioneRiduttore.toStdString();

    // Unchosen, a code stays yellow until the pointer is back on the window; the pair opens again.
    c_.CliccaCodiceRiduttore(ar);
    EXPECT_EQ(c_.codiciRiduttore[static_cast<size_t>(ar)].colore, ColoreCodice::Giallo);
    EXPECT_TRUE(c_.codiciRiduttore[static_cast<size_t>(al)].abilitato);
    // Hovering and then refreshing the form stands for the pointer leaving the code. AR, no longer
    // chosen, falls back to dark red, while VV keeps the blue of a chosen code.
    c_.SorvolaCodiceRiduttore(ar);
    c_.AggirnaForm();
    EXPECT_EQ(c_.codiciRiduttore[static_cast<size_t>(ar)].colore, ColoreCodice::RossoScuro);
    EXPECT_EQ(c_.codiciRiduttore[static_cast<size_t>(vv)].colore, ColoreCodice::Blu);
}

TEST_F(CodiciVeloci, AiutoNellaLinguaCorrente)
{
    FinoAllaPosizione("HS");
    LinguaCorrente = LinguaInglese;
    c_.SorvolaCodiceRiduttore(Indice(c_, "VV"));
    EXPECT_TRUE(c_.aiutoRiduttore.visibile);
    EXPECT_EQ(c_.aiutoRiduttore.testo, QStringLiteral("Viton oil seals"));
    EXPECT_EQ(c_.codiciRiduttore[static_cast<size_t>(Indice(c_, "VV"))].colore, ColoreCodice::Giallo);
    c_.AggirnaForm();
    EXPECT_FALSE(c_.aiutoRiduttore.visibile);

    // The language is changed with the cascade already built: the help text is picked at the
    // moment of hovering. The motor codes have a help of their own, hidden by
    // AggiornaOpzioniMotore.
    LinguaCorrente = LinguaTedesco;
    c_.SorvolaCodiceMotore(Motore("CF"));
    EXPECT_TRUE(c_.aiutoMotore.visibile);
    EXPECT_EQ(c_.aiutoMotore.testo, QStringLiteral("Schnell ansprechende Bremse"));
    c_.AggiornaOpzioniMotore();
    EXPECT_FALSE(c_.aiutoMotore.visibile);
}

TEST_F(CodiciVeloci, AntiretroDelMotoreSoloSeIlRiduttoreNonLoHa)
{
    FinoAllaPosizione("S+MOT. COMP");
    Scegli(10, "4");
    Scegli(11, "50");
    ScegliInizio(12, "M2A");
    // Kept by reference, so the checks on al further down see the effect of each later click.
    const CodiceOpzione& al = CodiceMotore("AL");
    // No kind button clicked yet: the kind kept is the "Normale" of the size pick.
    EXPECT_EQ(ConfigMotore.Esecuzione, QStringLiteral("Normale"));
    EXPECT_TRUE(al.abilitato);
    // Choice 1 of the motor kind is the brake motor, choice 0 the normal one.
    c_.ScegliOpzione(CascataVeloce::TipoMotore, 1);
    EXPECT_FALSE(CodiceMotore("AL").abilitato);   // a brake motor
    c_.ScegliOpzione(CascataVeloce::TipoMotore, 0);
    EXPECT_TRUE(al.abilitato);
    c_.CliccaCodiceMotore(Motore("AL"));
    EXPECT_EQ(ConfigMotore.Opzioni[static_cast<size_t>(Motore("AL"))], QStringLiteral("AL"));
    EXPECT_FALSE(CodiceMotore("AR").abilitato);

    const int ar = Indice(c_, "AR");
    // A backstop on the gear unit disables both motor backstops and also clears the motor's AL
    // chosen just before.
    c_.CliccaCodiceRiduttore(ar);
    EXPECT_FALSE(al.abilitato);
    EXPECT_FALSE(CodiceMotore("AR").abilitato);
    EXPECT_EQ(ConfigMotore.Opzioni[static_cast<size_t>(Motore("AL"))], QString());
    c_.CliccaCodiceRiduttore(ar);
    EXPECT_TRUE(al.abilitato);

    // A brake motor takes no backstop of its own, whatever the gear unit's codes do.
    c_.ScegliOpzione(CascataVeloce::TipoMotore, 1);
    EXPECT_FALSE(al.abilitato);
    // Choosing and releasing AR repeats the step that enabled AL above; with a brake motor the
    // release must not enable it.
    c_.CliccaCodiceRiduttore(ar);
    c_.CliccaCodiceRiduttore(ar);
    EXPECT_FALSE(al.abilitato);
}

TEST_F(CodiciVeloci, RegoleDeiCodiciMotore)
{
    Apri(QStringLiteral("C"));
    const struct {
        const char* motore;      // row 1's motor
        const char* famiglia;
        const char* taglia;
        const char* freno;
        bool cf, f1, u1, rc, iF;
    } casi[] = {
        {"HT63A4", "HT", "63A", "", false, true, false, true, false},
        {"HT56B4", "HT", "56B", "FD", true, true, false, false, true},
        {"HT160M4", "HT", "160M", "FA", false, false, true, true, false},
        {"M1A4", "M", "1A", "", false, true, true, true, false},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.motore);
        // The state is written directly instead of through the cascade's picks, so the fields
        // describing one motor must be set together before SettaOpzioniMotore works out the rules.
        RigheSelezione[1].Motore = QString::fromLatin1(caso.motore);
        SelezioneCorrente.FamigliaMotore = QString::fromLatin1(caso.famiglia);
        SelezioneCorrente.TagliaMotore = QString::fromLatin1(caso.taglia);
        SelezioneCorrente.TipoMotore = SelezioneCorrente.FamigliaMotore + SelezioneCorrente.TagliaMotore;
        ConfigMotore.Freno = QString::fromLatin1(caso.freno);
        c_.SettaOpzioniMotore();
        EXPECT_EQ(CodiceMotore("CF").abilitato, caso.cf);
        EXPECT_EQ(CodiceMotore("F1").abilitato, caso.f1);
        EXPECT_EQ(CodiceMotore("U1").abilitato, caso.u1);
        EXPECT_EQ(CodiceMotore("RC").abilitato, caso.rc);
        EXPECT_EQ(CodiceMotore("IF").abilitato, caso.iF);
        EXPECT_FALSE(CodiceMotore("M3").abilitato);
    }
    // "PS" and "RC"/"U1" exclude each other.
    c_.CliccaCodiceMotore(Motore("PS"));
    // The clicks act on the loop's last case, M1A4, where RC and U1 were both enabled, so it is PS
    // that disables them.
    EXPECT_FALSE(CodiceMotore("RC").abilitato);
    EXPECT_FALSE(CodiceMotore("U1").abilitato);
    c_.CliccaCodiceMotore(Motore("PS"));
    c_.CliccaCodiceMotore(Motore("RC"));
    EXPECT_FALSE(CodiceMotore("PS").abilitato);
    EXPECT_EQ(CodiceMotore("RC").colore, ColoreCodice::Blu);
    // PS is disabled but keeps the colour of rest: colour tells chosen from unchosen, not enabled
    // from disabled.
    EXPECT_EQ(CodiceMotore("PS").colore, ColoreCodice::RossoScuro);
}

TEST_F(CodiciVeloci, SerieFMarcaFLDopoLeGrandezze60_70_90)
{
    for (const char* grandezza : {"902", "302"}) {
        SCOPED_TRACE(grandezza);
        Apri(QStringLiteral("F"));
        Scegli(1, grandezza);
        Scegli(2, "UP");
        ScegliInizio(4, "");
        Scegli(5, "HS");
        Scegli(7, "B3");
        EXPECT_EQ(OpzioniRiduttore[10], QLatin1String(grandezza) == QLatin1String("902") ? QStringLiteral("FL")
                                                                                          : QString());
        // The mark is stored in its slot without any click and is not offered among the visible
        // codes, not even for 902.
        EXPECT_FALSE(Didascalie(c_).contains(QStringLiteral("FL")));
        DBSerie.Scollega();
    }
}

// The catalogue rows that give codes: the backstop column by input kind, rows without
// a position, and a size row without codes passed over for a later one.
TEST_F(ProvaVeloce, RigheDelCatalogoCheDannoICodici)
{
    // The directory is deleted when this object goes out of scope, so it must outlive the reads
    // below.
    QTemporaryDir dir;
    CollegaProva(DBSerie, dir.path(), QStringLiteral("Serie.mdb"),
                 {QStringLiteral("CREATE TABLE Antiretro (S TEXT, P TEXT, HS TEXT, Codici TEXT, Posizione TEXT)"),
                  QStringLiteral("INSERT INTO Antiretro VALUES ('F60', 'X', 'Y', 'AR/AL', 'B3'), "
                                 "('X', 'F60', 'Z', 'AP', 'B3'), ('Z', 'Z', 'F60', 'AH', NULL), "
                                 "('Z', 'Z', 'F60', 'AK', 'B6')"),
                  QStringLiteral("CREATE TABLE Opzioni_riduttore (Grandezza TEXT, Codici TEXT)"),
                  QStringLiteral("INSERT INTO Opzioni_riduttore VALUES ('70', 'XX'), ('60', NULL), "
                                 "('60', 'VV/DV/PV'), ('90', 'YY')")});
    // With HS, F60 matches the last two rows: AH has no position and is passed over, leaving AK. P
    // and PAM share column P, and X has no column, hence no backstop. For size 60 the row with
    // NULL codes is skipped in favour of 'VV/DV/PV', from which DV drops out for P, PAM and HS.
    const struct {
        const char* ingresso;
        QStringList antiretro, grandezza;
    } casi[] = {
        {"S", Testi({"AR", "AL"}), Testi({"VV", "DV", "PV"})},
        {"P", Testi({"AP"}), Testi({"VV", "PV"})},
        {"PAM", Testi({"AP"}), Testi({"VV", "PV"})},
        {"HS", Testi({"AK"}), Testi({"VV", "PV"})},
        {"X", {}, Testi({"VV", "DV", "PV"})},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.ingresso);
        const QString ingresso = QString::fromLatin1(caso.ingresso);
        EXPECT_EQ(CodiciAntiretro(ingresso, QStringLiteral("F60")), caso.antiretro);
        const CodiciGrandezza g = CodiciOpzioniGrandezza(60, QStringLiteral("F"), ingresso);
        EXPECT_EQ(g.codici, caso.grandezza);
        EXPECT_TRUE(g.marcaFL);   // the row of size 70 came first
    }
    // Same table and size, but series C: the FL mark belongs to series F here.
    EXPECT_FALSE(CodiciOpzioniGrandezza(60, QStringLiteral("C"), QStringLiteral("S")).marcaFL);
}
