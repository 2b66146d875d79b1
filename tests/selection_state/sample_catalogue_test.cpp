/*
 * Checks designations, motor data, prices and weights against a sample catalogue, reading the
 * expected numbers with plain SQLite statements instead of the program's own lookups. The first
 * test walks a table of units: for each it resets the global state, fills selection row 1,
 * connects the series and motor databases, loads the row, and then compares the results. The
 * second removes entries from a copy of the catalogue and checks what is reported as missing and
 * what falls back to zero. Both work on temporary copies, and both expect the lookups to raise no
 * messages.
 */
#include "fixture.h"

#include "common/test_support.h"
#include "foundation/connections.h"
#include "foundation/numbers.h"
#include "selection_state/designations.h"
#include "selection_state/motor_data.h"
#include "selection_state/prices.h"
#include "selection_state/records.h"
#include "selection_state/weight.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <vector>

namespace {

// A unit of the sample catalogue as a grid commit leaves it in row 1, what its
// designation must read, and where its list price, weight and motor data stand in
// the catalogue (statements on the series database, or on the motor database when
// they begin with "M:"), under the keys the rules derive.
struct Caso {
    const char* nome;
    const char* serie;
    const char* file;
    const char* ingresso;
    const char* tipo;
    const char* forma;
    const char* secondaForma;
    float rapporto;
    // Gearmotors fill adattatore and motore; units with an IEC adapter fill flangiaIec instead,
    // and units with a solid input shaft leave all three empty.
    const char* adattatore;
    const char* motore;
    const char* flangiaIec;
    const char* limitatore;
    const char* designazione;
    std::vector<const char*> prezzi; // summed
    const char* peso;
    // Null for a unit without motor, which skips the motor data check.
    const char* datiMotore;          // Pn, n, Mn, Kg as the motor data must read
};

// The designation joins the row's fields: "A803_", second form "N", form "H" and ratio 200 read "A
// 80 3 NH 200.0 P90 B3". Series KZ writes a whole ratio without decimals (15, where F gives 8.0).
// The price statements give the unit's base price, the surcharge for its form and, where present,
// the motor or the torque limiter.
const Caso Casi[] = {
    {"C gearmotor (worked row)", "C", "LunardestroC.mdb", "P", "C633_", "UH", "", 59.6f, "P90", "HT90S4", "", "",
     "C 63 3 UH 59.6 P90 B3",
     {"SELECT Pam90 FROM \"PrezziHS/PAM/Com\" WHERE Tipo = 'C633'",
      "SELECT UH FROM Maggiorazioni_Forme WHERE Tipo = 'C633'",
      "M:SELECT LISTINO FROM Prezzi_IEC_Normali WHERE MOTORE = 'HT90S4' AND KW = 1.1"},
     "SELECT KGUH FROM TabPam WHERE Tipo = 'C633' AND Flangia = 90",
     "M:SELECT Pn, n, Mn, \"Kg SF\" FROM Motori_Singoli WHERE Tipo = 'HT90S' AND Poli = '4'"},
    {"C gear unit, solid input shaft", "C", "LunardestroC.mdb", "HS", "C412_", "UP", "", 19.8f, "", "", "", "",
     "C 41 2 UP 19.8 HS B3",
     {"SELECT HS FROM \"PrezziHS/PAM/Com\" WHERE Tipo = 'C412'",
      "SELECT UP FROM Maggiorazioni_Forme WHERE Tipo = 'C412'"},
     "SELECT KGUP FROM TabHs WHERE Tipo = 'C412'", nullptr},
    {"A gearmotor", "A", "LunardestroA.mdb", "P", "A803_", "H", "N", 200, "P90", "HT90S4", "", "",
     "A 80 3 NH 200.0 P90 B3",
     {"SELECT Pam90 FROM \"PrezziHS/PAM/Com\" WHERE Tipo = 'A803'",
      "SELECT NH FROM Maggiorazioni_Forme WHERE Tipo = 'A803'",
      "M:SELECT LISTINO FROM Prezzi_IEC_Normali WHERE MOTORE = 'HT90S4' AND KW = 1.1"},
     "SELECT KGH FROM TabPam WHERE Tipo = 'A803' AND Flangia = 90",
     "M:SELECT Pn, n, Mn, \"Kg SF\" FROM Motori_Singoli WHERE Tipo = 'HT90S' AND Poli = '4'"},
    {"A gear unit with IEC adapter", "A", "LunardestroA.mdb", "PAM", "A402_", "S", "U", 5.6f, "", "", "71", "",
     "A 40 2 US 5.6 P71 B3",
     {"SELECT Pam71 FROM \"PrezziHS/PAM/Com\" WHERE Tipo = 'A402'",
      "SELECT US FROM Maggiorazioni_Forme WHERE Tipo = 'A402'"},
     "SELECT KGS FROM TabPam WHERE Tipo = 'A402' AND Flangia = 71", nullptr},
    {"F gearmotor", "F", "LunardestroF.mdb", "P", "F703_", "UH", "", 200, "P90", "HT90S4", "", "",
     "F 70 3 UH 200.0 P90 B3",
     {"SELECT Pam90 FROM \"PrezziHS/PAM/Com\" WHERE Tipo = 'F703'",
      "SELECT UH FROM Maggiorazioni_Forme WHERE Tipo = 'F703'",
      "M:SELECT LISTINO FROM Prezzi_IEC_Normali WHERE MOTORE = 'HT90S4' AND KW = 1.1"},
     "SELECT KGUH FROM TabPam WHERE Tipo = 'F703' AND Flangia = 90",
     "M:SELECT Pn, n, Mn, \"Kg SF\" FROM Motori_Singoli WHERE Tipo = 'HT90S' AND Poli = '4'"},
    {"F gear unit, solid input shaft", "F", "LunardestroF.mdb", "HS", "F302_", "UP", "", 8, "", "", "", "",
     "F 30 2 UP 8.0 HS B3",
     {"SELECT HS FROM \"PrezziHS/PAM/Com\" WHERE Tipo = 'F302'",
      "SELECT UP FROM Maggiorazioni_Forme WHERE Tipo = 'F302'"},
     "SELECT KGUP FROM TabHs WHERE Tipo = 'F302'", nullptr},
    // a compact motor carries no weight of its own outside series KZ
    {"S compact gearmotor", "S", "LunardestroS.mdb", "S", "S503_", "P", "", 63, "S4", "M4A4", "", "",
     "S 50 3 P 63.0 S4 B3",
     {"SELECT Compatto FROM \"PrezziHS/PAM/Com\" WHERE Tipo = 'S503'",
      "SELECT P FROM Maggiorazioni_Forme WHERE Tipo = 'S503'",
      "M:SELECT LISTINO FROM Prezzi_Comp_Normali WHERE MOTORE = 'M4A4' AND KW = 1.1"},
     "SELECT KGP FROM TabCompatti_HT WHERE Tipo = 'S503' AND Entrata = 'S4' AND Motore = 'M4A'",
     "M:SELECT Pn, n, Mn, '' FROM Motori_Singoli WHERE Tipo = 'M4A' AND Poli = '4'"},
    {"S gear unit with IEC adapter", "S", "LunardestroS.mdb", "PAM", "S102_", "P", "", 5, "", "", "63", "",
     "S 10 2 P 5.0 P63 B3",
     {"SELECT Pam63 FROM \"PrezziHS/PAM/Com\" WHERE Tipo = 'S102'",
      "SELECT P FROM Maggiorazioni_Forme WHERE Tipo = 'S102'"},
     "SELECT KGP FROM TabPam WHERE Tipo = 'S102' AND Flangia = 63", nullptr},
    {"KZ gearmotor with pre-stage", "KZ", "Lunardestrokz.mdb", "P", "KZR 150_", "FA", "", 37.5f, "P90", "HT90S4",
     "", "", "KZR 150   FA 37.5 P90 B5 B3",
     {"SELECT Pam FROM \"PrezziHS/PAM/Com\" WHERE Tipo = 'KZR 150' AND Forma LIKE '%/FA/%'",
      "SELECT FA FROM Maggiorazioni_Forme WHERE Tipo = 'KZR 150'",
      "M:SELECT LISTINO FROM Prezzi_IEC_Normali WHERE MOTORE = 'HT90S4' AND KW = 1.1"},
     "SELECT KGFA FROM TabPam WHERE Tipo = 'KZR150' AND Flangia = 90",
     "M:SELECT Pn, n, Mn, \"Kg SF\" FROM Motori_Singoli WHERE Tipo = 'HT90S' AND Poli = '4'"},
    {"KZ gear unit with torque limiter", "KZ", "Lunardestrokz.mdb", "HS", "KZ 44_", "FA", "", 15, "", "", "", "L1",
     "KZ 44 L1  FA 15 HS B3",
     {"SELECT HS FROM \"PrezziHS/PAM/Com\" WHERE Tipo = 'KZ 44' AND Forma LIKE '%/FA/%'",
      "SELECT FA FROM Maggiorazioni_Forme WHERE Tipo = 'KZ 44'",
      "SELECT Limitatore FROM PrezziLimitatoreRilevatore WHERE Tipo = 44"},
     "SELECT KGFA FROM TabHs WHERE Tipo = 'KZ44'", nullptr},
};

// The first row of a statement on a database file, as texts ("" for Null).
QStringList Leggi(const QString& file, const QString& sql)
{
    // Stays empty when the statement cannot be prepared or finds no row. A Null column still adds
    // an empty text, so callers can tell a missing row from a Null value by the size.
    QStringList valori;
    sqlite3* db = nullptr;
    // Read-only, so looking up an expected value can neither change the copy nor create a file.
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            // SQLite returns a null pointer for a Null column, and its text lives only until the
            // statement moves on or is finalized, so it is copied into a QString at once.
            const auto* testo = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            valori << (testo ? QString::fromUtf8(testo) : QString());
        }
    // The statement goes first: sqlite3_close refuses to close a connection that still has one
    // open. Finalizing a null statement does nothing.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return valori;
}

// A catalogue number as the program writes it.
QString Numero(const QString& testo)
{
    return testo.isEmpty() ? testo : TestoNumero(testo.toDouble());
}

// Adds to the clean global state a temporary folder for catalogue copies and the registered
// services, whose messages the tests inspect. GoogleTest builds a new fixture for each test, so
// neither carries over from one test to the next.
class CatalogoDiProva : public StatoPulito {
protected:
    QString Copia(const char* file)
    {
        // Works on a copy, so a test may alter tables without touching the sample catalogue.
        const QString origine = QDir(CartellaCatalogo()).filePath(QString::fromLatin1(file));
        EXPECT_TRUE(QFile::exists(origine)) << origine.toStdString();
        return CopiaInTemporanea(cartella_, origine);
    }
    QTemporaryDir cartella_;
    ServiziRegistrati servizi_;
};

TEST_F(CatalogoDiProva, DesignazioneDatiPrezzoEPesoDiOgniSerie)
{
    const QString motori = Copia("Motori.mdb");
    for (const Caso& c : Casi) {
        SCOPED_TRACE(c.nome);
        const QString serie = Copia(c.file);
        // The "M:" prefix picks the motor database here and is cut off by testo below, so
        // "M:SELECT LISTINO ..." runs as "SELECT LISTINO ..." on Motori.mdb.
        const auto file = [&](const char* sql) { return *sql == 'M' && sql[1] == ':' ? motori : serie; };
        const auto testo = [](const char* sql) {
            return QString::fromUtf8(*sql == 'M' && sql[1] == ':' ? sql + 2 : sql);
        };
        qint64 prezzo = 0;
        for (const char* sql : c.prezzi) {
            const QStringList v = Leggi(file(sql), testo(sql));
            // Exactly one value is required, so a wrong key stops the test instead of adding
            // nothing to the expected total.
            ASSERT_EQ(v.size(), 1) << sql;
            // Each part is rounded to a whole number before it is added: 10.4 and 10.4 give 20,
            // whereas rounding their sum would give 21.
            prezzo += std::llround(v[0].toDouble());
        }
        const QStringList peso = Leggi(serie, QString::fromUtf8(c.peso));
        ASSERT_EQ(peso.size(), 1) << c.peso;
        const QStringList datiMotore = c.datiMotore ? Leggi(motori, testo(c.datiMotore)) : QStringList();

        // Clears what the previous unit left in the globals before row 1 is filled again.
        ResetStatoGlobaleSelezione();
        RecStatoSelezione& st = StatoSelezione;
        st.SelezioneGuidata = -1;
        st.Serie = QString::fromLatin1(c.serie);
        st.TipoIngresso = QString::fromLatin1(c.ingresso);
        st.FormaUscita = QString::fromLatin1(c.forma);
        st.FrequenzaRete = 50;
        st.Polarita = QStringLiteral("2/4/6");
        // The power matches the KW = 1.1 of the motor price statements; without a motor it stays
        // empty.
        st.Potenza = c.motore[0] ? QStringLiteral("1.1") : QString();
        RecSelezione& r = RigheSelezione[1];
        r.Valida = -1;
        r.TipoIngresso = st.TipoIngresso;
        r.Tipo = QString::fromLatin1(c.tipo);
        r.FormaUscita = st.FormaUscita;
        // Drops the trailing underscore before adding the form: "C633_" and "UH" give "C633UH".
        r.TipoForma = r.Tipo.chopped(1) + st.FormaUscita;
        r.SecondaForma = QString::fromLatin1(c.secondaForma);
        r.Rapporto = c.rapporto;
        r.AdattatoreIngresso = QString::fromLatin1(c.adattatore);
        r.Motore = QString::fromLatin1(c.motore);
        r.FlangiaIec = QString::fromLatin1(c.flangiaIec);
        r.Limitatore = QString::fromLatin1(c.limitatore);
        PosizioneMontaggio = QStringLiteral("B3");
        ConfigMotore.Esecuzione = QStringLiteral("Normale");
        // KZ units get a motor flange form; it shows as "B5" in the designation of the KZ
        // gearmotor but not in that of the unit with a solid input shaft.
        ConfigMotore.FormaFlangia = st.Serie == QLatin1String("KZ") ? QStringLiteral("B5") : QString();

        DBSerie.SetDataBaseName(serie);
        // Collega reports success as -1. The file name has to be set before connecting.
        ASSERT_EQ(DBSerie.Collega(), -1);
        DBMotori.SetDataBaseName(motori);
        ASSERT_EQ(DBMotori.Collega(), -1);

        // Comes before the checks because CreaDesignazioneRiduttore takes no row and works from
        // global state.
        CaricaRigaSelezione(1);
        EXPECT_EQ(CreaDesignazioneRiduttore(), QString::fromUtf8(c.designazione));
        if (c.datiMotore) {
            ASSERT_EQ(CaricaDatiTecMotore(ConfigMotore), -1);
            // The expected texts pass through Numero so both sides are written alike. For the
            // compact motor the fourth column is '', so Kg must be empty.
            EXPECT_EQ((QStringList{ConfigMotore.Pn, ConfigMotore.N, ConfigMotore.Mn, ConfigMotore.Kg}),
                      (QStringList{Numero(datiMotore[0]), Numero(datiMotore[1]), Numero(datiMotore[2]),
                                   Numero(datiMotore[3])}));
        }
        CalcolaPrezziRiga(1);
        // Checked apart from the amount, because a total with a part missing is still a number. r
        // refers to the global row, so it shows what CalcolaPrezziRiga wrote there.
        EXPECT_TRUE(PrezzoTotaleDisponibile(r));
        EXPECT_EQ(r.PrezzoTotale, prezzo);

        const RecSelezioneCorrente& sc = SelezioneCorrente;
        const bool riduttore = st.TipoIngresso == QLatin1String("PAM") || st.TipoIngresso == QLatin1String("HS");
        // The size handed to the weight lookup depends on the input: the IEC flange for units
        // without motor, the number taken from the motor size for KZ gearmotors, the motor type
        // for the others.
        const QString taglia = riduttore                          ? sc.FlangiaPam
                               : st.Serie == QLatin1String("KZ") ? TestoNumero(ConvertiNumero(sc.TagliaMotore))
                                                                  : sc.TipoMotore;
        EXPECT_EQ(LeggiPesoRiduttore(sc.TipoRiduttore, sc.CodiceIngresso, taglia, r.FormaUscita), Numero(peso[0]));
        // Disconnected so that the next unit can point both connections at its own files.
        DBSerie.Scollega();
        DBMotori.Scollega();
        EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(u'|').toStdString();
    }
}

// Gaps of a catalogue, made on a copy of the sample (which has none): a price the
// catalogue cannot give is shown as missing, never as a smaller total.
TEST_F(CatalogoDiProva, LacuneDelListino)
{
    const QString serie = Copia("LunardestroC.mdb");
    // Made before connecting, so the program meets the gaps from the start. Each of the five edits
    // serves one check below; the check on the Null compact price needs none.
    EseguiSql(serie, {QStringLiteral("DELETE FROM \"PrezziHS/PAM/Com\" WHERE Tipo = 'C202'"),
                      QStringLiteral("ALTER TABLE Maggiorazioni_Forme DROP COLUMN FCC"),
                      QStringLiteral("DELETE FROM ColonnePrezziOpzioni WHERE Chiave = 'AR/PV'"),
                      QStringLiteral("ALTER TABLE TabHs DROP COLUMN KGUT"),
                      QStringLiteral("UPDATE TabPam SET KGUF = NULL WHERE Tipo = 'C412'")});
    DBSerie.SetDataBaseName(serie);
    ASSERT_EQ(DBSerie.Collega(), -1);
    DBMotori.SetDataBaseName(Copia("Motori.mdb"));
    ASSERT_EQ(DBMotori.Collega(), -1);
    // Starts a scenario from a full reset and returns the global row 1. Options and flange must be
    // set after this call, or the reset would come after them. The databases stay connected from
    // one scenario to the next.
    const auto prepara = [](const char* ingresso, const char* tipo, const char* forma, const char* motore,
                            const char* potenza) {
        ResetStatoGlobaleSelezione();
        StatoSelezione.Serie = QStringLiteral("C");
        StatoSelezione.TipoIngresso = QString::fromLatin1(ingresso);
        StatoSelezione.Polarita = QStringLiteral("2/4/6");
        StatoSelezione.Potenza = QString::fromLatin1(potenza);
        RecSelezione& r = RigheSelezione[1];
        r.TipoIngresso = StatoSelezione.TipoIngresso;
        r.Tipo = QString::fromLatin1(tipo);
        r.FormaUscita = QString::fromLatin1(forma);
        r.TipoForma = r.Tipo.chopped(1) + r.FormaUscita;
        r.Motore = QString::fromLatin1(motore);
        ConfigMotore.Esecuzione = QStringLiteral("Normale");
        return &r;
    };

    // No price row for the compact unit: the unit is unpriced, silently; the motor is priced.
    RecSelezione* r = prepara("S", "C202_", "UP", "M2B4", "0.37");
    CalcolaPrezziRiga(1);
    // The mask looks at the unit and motor flags alone: the first must be set and the second
    // clear, whatever other flags are present.
    EXPECT_EQ(r->PrezziMancanti & (PrezzoMancanteRiduttore | PrezzoMancanteMotore), PrezzoMancanteRiduttore);
    EXPECT_EQ(r->PrezzoMotore, 167);
    // One missing part is enough to make the total unavailable, even though the motor has its
    // price.
    EXPECT_FALSE(PrezzoTotaleDisponibile(*r));
    EXPECT_TRUE(servizi_.messaggi.isEmpty());

    // A Null compact price is read from the column of the motor's size.
    r = prepara("S", "C413_", "UP", "M3B2", "1.1");
    CalcolaPrezziRiga(1);
    EXPECT_EQ(r->PrezzoRiduttore, 407);
    // The total is the unit's 407 plus 270 for the motor, 677 in all.
    EXPECT_EQ(r->PrezzoTotale, 407 + 270);

    // No surcharge column "FCC": no surcharge, the options are priced.
    r = prepara("HS", "C302_", "FC", "", "");
    // Form "FC" with flange "C" leads to the surcharge column "FCC", dropped above. Unlike a
    // missing price row, a missing column sets no flag.
    r->Uscita.Flangia = QStringLiteral("C");
    OpzioniRiduttore[0] = QStringLiteral("VV");
    CalcolaPrezziRiga(1);
    EXPECT_EQ(r->PrezzoOpzioniRiduttore, 10);
    EXPECT_EQ(r->PrezziMancanti, 0);

    // No key for "AR/PV": PV is priced alone and AR stays unpriced.
    r = prepara("HS", "C412_", "UP", "", "");
    // The two options sit in separate slots but would be priced together under the joined key
    // "AR/PV".
    OpzioniRiduttore[2] = QStringLiteral("AR");
    OpzioniRiduttore[4] = QStringLiteral("PV");
    CalcolaPrezziRiga(1);
    // The 11 is for PV alone; AR adds nothing to it and sets the flags checked next.
    EXPECT_EQ(r->PrezzoOpzioniRiduttore, 11);
    // Compared whole, so the unit's own price must have been found: just the options and the total
    // are marked as missing.
    EXPECT_EQ(r->PrezziMancanti, PrezzoMancanteOpzioniRiduttore | PrezzoMancanteTotale);
    EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(u'|').toStdString();

    // Weights: no column for the form, and a Null weight, both read "0".
    StatoSelezione.TipoIngresso = QStringLiteral("HS");
    // The weight column is "KG" plus the form, so "UT" looks for the dropped KGUT. The size is
    // left empty, as weights for the solid input shaft are keyed by type alone.
    EXPECT_EQ(LeggiPesoRiduttore(QStringLiteral("C412"), QStringLiteral("HS"), {}, QStringLiteral("UT")),
              QStringLiteral("0"));
    StatoSelezione.TipoIngresso = QStringLiteral("PAM");
    // Here the column KGUF exists but holds Null for C412, and the result must be the text "0",
    // not an empty one.
    EXPECT_EQ(LeggiPesoRiduttore(QStringLiteral("C412"), QStringLiteral("PAM"), QStringLiteral("71"),
                                 QStringLiteral("UF")),
              QStringLiteral("0"));
    DBSerie.Scollega();
    DBMotori.Scollega();
}

} // namespace
