// The application window's work without its window: OKs that publish the sizing and
// the series flags, OKs that fail and change nothing, the two travel records, the
// two-speed choice, the hand-over, the sub-type tables and the calculated data.
#include "fixture.h"

#include "application_sizing/application_catalogue.h"
#include "application_sizing/application_session.h"
#include "application_sizing/calculated_data.h"
#include "application_sizing/handover.h"
#include "application_sizing/subtypes.h"
#include "foundation/environment.h"
#include "foundation/numbers.h"
#include "selection_state/records.h"
#include "selection_state/series_availability.h"

using SessioneTest = CatalogoApplicazioni;

namespace {

// Drives SessioneApplicazioni as the window would: choose a type and sub-type, perhaps a two-speed
// pair, then call Ok with the typed boxes. A successful Ok stores the type's record and publishes
// record, results and series flags in globals, which ConsegnaApplicazione later turns into the
// data handed to the selection. The tests therefore compare three places: the returned outcome,
// the session's records and the globals. Because the globals outlive a call, tests take copies
// before an Ok that must fail. The last tests cover the sub-type tables, the optional input groups
// and the texts of the calculated data. The mass is a parameter here so that one argument can
// spoil the winch or change its power.
InputArgano Argano(const char* massa = "2000")
{
    InputArgano in;
    in.Diametro = QStringLiteral("300");
    in.Massa = QString::fromLatin1(massa);
    in.Rendimento = QStringLiteral("0.9");
    in.Velocita = QStringLiteral("0.5");
    in.DiametroFune = QStringLiteral("10");
    return in;
}

// Filled by position, so the order must follow the fields of InputTraslazione. The empty text is
// the trolley mass, which is not read while no crane is chosen.
InputTraslazione Traslazione()
{
    return {false, QStringLiteral("5000"), QStringLiteral("2000"), QString(), QStringLiteral("0.5"),
            QStringLiteral("250"), QStringLiteral("60"), QStringLiteral("1"), 1, false, {}, {}};
}

} // namespace

TEST_F(SessioneTest, OkPubblicaRisultatiESerie)
{
    SessioneApplicazioni s;
    s.ScegliTipo(1);
    s.ScegliSottotipo(1, QStringLiteral("SA 1"), QStringLiteral("pics/SA1.gif"));
    const EsitoOk esito = s.Ok(1, Argano());
    ASSERT_TRUE(esito.Riuscito) << esito.Messaggio.toStdString();
    EXPECT_TRUE(s.Calcolata(1));
    // 2000 x 9.81 x 0.5 / 0.9 gives 10900 W. A rope speed of 0.5 m/s on a 0.3 m drum is 30 / (0.3
    // x pi) = 31.83 turns a minute, and the torque is 2000 x 9.81 x 0.15 / 0.9 = 3270 Nm.
    EXPECT_NEAR(ConvertiNumero(PotenzaRichiesta), 10.9, 1e-5);
    EXPECT_NEAR(ConvertiNumero(GiriRichiesti), 31.8317, 1e-3);
    EXPECT_FLOAT_EQ(CoppiaRichiesta, 3270);
    // 25 times the 10 mm rope; the 300 mm drum is above it.
    EXPECT_FLOAT_EQ(DiametroMinimoTamburo, 250);
    EXPECT_EQ(ApplicazioneCorrente.Codice, QStringLiteral("SA 1"));
    EXPECT_EQ(ApplicazioneCorrente.TabellaApplicazione, QStringLiteral("Sollevamento_Argano"));
    EXPECT_EQ(ApplicazioneCorrente.TabellaSottotipo, QStringLiteral("Sollevamento_Argano"));
    EXPECT_EQ(ApplicazioneCorrente.FileSchema, QStringLiteral("pics/SA1.gif"));
    // The published record must equal the session's own, since the checks above look at the
    // published one alone.
    EXPECT_EQ(ApplicazioneCorrente, s.Record(1));
    // -1 marks a series that can serve the machine and 0 one that cannot. The zeros belong to
    // series A and S, for the reasons given in ArganoDelCatalogo in series_test.cpp.
    EXPECT_EQ(FlagCorrenti(), (std::array<qint16, 5>{-1, 0, -1, -1, 0}));
    EXPECT_EQ(NumeroApplicazione, 1);
}

TEST_F(SessioneTest, OkFallitoNonCambiaNulla)
{
    SessioneApplicazioni s;
    s.ScegliTipo(1);
    ASSERT_TRUE(s.Ok(1, Argano()).Riuscito);
    // Copies taken after a good OK: without that first success the comparisons below would only
    // show that empty data stayed empty.
    const RisultatiApplicazione prima = RisultatiPubblicati();
    const RecApplicazione corrente = ApplicazioneCorrente;
    const auto flag = FlagCorrenti();
    const RecApplicazione record = s.Record(1);

    for (const char* massa : {"", "abc", "0", "-5"}) {
        const EsitoOk esito = s.Ok(1, Argano(massa));
        EXPECT_FALSE(esito.Riuscito) << massa;
        EXPECT_FALSE(esito.Messaggio.isEmpty()) << massa;
        EXPECT_EQ(RisultatiPubblicati(), prima) << massa;
        EXPECT_EQ(ApplicazioneCorrente, corrente) << massa;
        EXPECT_EQ(FlagCorrenti(), flag) << massa;
        EXPECT_EQ(s.Record(1), record) << massa;
    }
    // The language gives the box its caption in the message.
    EXPECT_TRUE(s.Ok(1, Argano("x")).Messaggio.contains(QStringLiteral("Massa da sollevare")));
    EXPECT_TRUE(servizi.messaggi.isEmpty());   // the session shows nothing itself
}

// A value no drive of the catalogue is sized for is refused with the range of its box,
// and data whose results would run past their fields are refused as such: nothing is
// published, so the series are not barred by a result nobody can read.
TEST_F(SessioneTest, ValoriOltreIlSensatoSonoRifiutatiConIlLoroIntervallo)
{
    SessioneApplicazioni s;
    s.ScegliTipo(1);
    ASSERT_TRUE(s.Ok(1, Argano()).Riuscito);
    const RisultatiApplicazione prima = RisultatiPubblicati();
    const auto flag = FlagCorrenti();
    struct Caso {
        const char* massa;
        const char* velocita;
        const char* messaggio;   // nullptr: accepted
    };
    // The fourth case keeps each box within its limit, yet the torque comes to 1000000 x 9.81 x
    // 0.15 / 0.9 = 1635000, past 999999, so it is refused on the result. The accepted case must
    // stay last: its OK publishes new results, and any refusal after it would be compared with
    // figures that are no longer current.
    const Caso casi[] = {
        {"2000", "999999999", "Velocità sollevamento: il valore deve essere compreso tra 0 e 10"},
        {"2000", "10.5", "Velocità sollevamento: il valore deve essere compreso tra 0 e 10"},
        {"1000001", "0.5", "Massa da sollevare: il valore deve essere compreso tra 0 e 1000000"},
        {"1000000", "10", "Mr2= i dati inseriti danno un valore oltre 999999"},
        {"2000", "-1", "Velocità sollevamento: il valore deve essere maggiore di zero"},
        {"2000", "10", nullptr},
    };
    for (const Caso& c : casi) {
        InputArgano in = Argano(c.massa);
        in.Velocita = QString::fromLatin1(c.velocita);
        const EsitoOk esito = s.Ok(1, in);
        EXPECT_EQ(esito.Riuscito, c.messaggio == nullptr) << c.massa << " " << c.velocita;
        // An accepted case has no message to look for, and its results rightly differ from the
        // copy.
        if (!c.messaggio)
            continue;
        EXPECT_TRUE(esito.Messaggio.contains(QString::fromUtf8(c.messaggio)))
            << c.massa << " " << c.velocita << ": " << esito.Messaggio.toStdString();
        EXPECT_EQ(RisultatiPubblicati(), prima) << c.massa << " " << c.velocita;
        EXPECT_EQ(FlagCorrenti(), flag) << c.massa << " " << c.velocita;
    }
    // In the user's language.
    LinguaCorrente = LinguaTedesco;
    InputArgano in = Argano();
    in.Velocita = QStringLiteral("999999999");
    EXPECT_TRUE(s.Ok(1, in).Messaggio.contains(QStringLiteral("der Wert muss zwischen 0 und 10 liegen")));
    LinguaCorrente = LinguaItaliano;
}

TEST_F(SessioneTest, DueMotorizzazioniCondividonoIlRecord)
{
    SessioneApplicazioni s;
    s.ScegliTipo(6);
    ASSERT_TRUE(s.Ok(6, Traslazione()).Riuscito);
    EXPECT_TRUE(s.Calcolata(6));
    // Types 5 and 6 share the record but not the calculated mark: the OK was given for 6, so 5
    // must not pass for computed.
    EXPECT_FALSE(s.Calcolata(5));
    EXPECT_EQ(s.Record(5), s.Record(6));
    EXPECT_EQ(s.Record(6).NumeroMotorizzazioni, 2);
    // The moved 7000 kg count as 50.4 kg of resistance, halved between two drives to 25.2. At 1
    // m/s each drive needs 25.2 x 9.81 = 247.212 W. The empty torque leaves out the 2000 kg of
    // load: 18 kg x 9.81 x 0.125 m of wheel radius = 22.0725 Nm.
    EXPECT_FLOAT_EQ(s.Record(6).Massa, 25.2F);
    EXPECT_EQ(s.Record(6).TabellaApplicazione, QStringLiteral("Traslazione1"));
    EXPECT_NEAR(ConvertiNumero(PotenzaRichiesta), 0.247212, 1e-5);
    EXPECT_NEAR(CoppiaRichiestaVuoto, 22.0725, 1e-3);

    // Shown again, the type gives the figures of its OK (the halving applies once).
    const auto ancora = s.Ricalcola(6);
    // Stops the test if nothing came back, because the next line dereferences the optional.
    // Halving the stored 25.2 again would give 12.6 and different results.
    ASSERT_TRUE(ancora);
    EXPECT_EQ(ancora->Risultati, RisultatiPubblicati());
    EXPECT_FALSE(s.Ricalcola(5));
    // After this even the type that had a good OK has nothing to show again until it is computed
    // anew.
    s.AzzeraCalcolate();
    EXPECT_FALSE(s.Ricalcola(6));
}

TEST_F(SessioneTest, DueVelocita)
{
    SessioneApplicazioni s;
    s.ScegliTipo(1);
    // A winch of 1.09 kW: the pairs whose first power lies from 0.763 to 2.18 kW, a
    // pair repeated right after itself listed once.
    s.ScegliVelocitaDoppia(0);
    // Choosing two speeds replaces the polarity with the "to be chosen" marker, and Ok refuses the
    // record while the marker is there, even though the boxes are valid.
    EXPECT_EQ(s.Record(1).Polarita, PolaritaDaScegliere());
    const EsitoOk senzaCoppia = s.Ok(1, Argano("200"));
    EXPECT_FALSE(senzaCoppia.Riuscito);
    EXPECT_TRUE(senzaCoppia.Messaggio.contains(QStringLiteral("polarità"))) << senzaCoppia.Messaggio.toStdString();

    // The list depends on the power, so the boxes are read here too, and a refusal comes back in
    // Esito just as it does from Ok.
    const auto elenco = s.ElencaCoppie(1, Argano("200"));
    ASSERT_TRUE(elenco.Esito.Riuscito) << elenco.Esito.Messaggio.toStdString();
    EXPECT_EQ(elenco.Coppie, (QStringList{QStringLiteral("2/4"), QStringLiteral("2/8"), QStringLiteral("2/12")}));
    EXPECT_EQ(s.Record(1).PotenzePolarita[2], QStringLiteral("1.1"));
    // The return value is the low speed: 0.5 m/s times 2/8, the ratio of the poles, is 0.125. Ok
    // then publishes it as VelocitaMinima.
    EXPECT_FLOAT_EQ(s.ScegliCoppia(0, 1, QStringLiteral("2/8")), 0.125F);
    EXPECT_EQ(s.Record(1).Polarita, QStringLiteral("2/8"));

    ASSERT_TRUE(s.Ok(1, Argano("200")).Riuscito);
    EXPECT_EQ(ApplicazioneCorrente.Polarita, QStringLiteral("2/8"));
    EXPECT_FLOAT_EQ(ApplicazioneCorrente.VelocitaMinima, 0.125F);
    // Index 3 is series C; with a pair chosen the proposal holds both powers, high speed first.
    EXPECT_EQ(PotenzaSerieApplicazione[3], QStringLiteral("1.1 / 0.37"));
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();

    // Bad boxes leave the list alone and say why.
    const auto cattivo = s.ElencaCoppie(1, Argano("?"));
    EXPECT_FALSE(cattivo.Esito.Riuscito);
    EXPECT_TRUE(cattivo.Esito.Messaggio.contains(QStringLiteral("Massa da sollevare")));

    // Asking for two speeds again: the computed figures wait for a pair.
    EXPECT_TRUE(s.Ricalcola(1));
    s.ScegliVelocitaDoppia(0);
    EXPECT_FALSE(s.Ricalcola(1));
    s.ScegliVelocitaSingola(0);
    EXPECT_EQ(s.Record(1).Polarita, PolaritaSingola());
}

TEST_F(SessioneTest, TrasportatoriFratelliTengonoIlLoroCodice)
{
    SessioneApplicazioni s;
    InputTrasportatore in;
    in.Lunghezza = QStringLiteral("10");
    // Read as a flow: 4900 t/h is 1361 kg/s, which at 0.5 m/s over 10 m puts about 27200 kg on the
    // belt.
    in.Carico = QStringLiteral("4900");
    in.PesoNastro = QStringLiteral("5");
    in.DiametroRulli = QStringLiteral("100");
    in.DiametroAsse = QStringLiteral("20");
    in.DiametroTamburo = QStringLiteral("200");
    in.Attrito = QStringLiteral("0.5");   // within the range its label shows
    in.Velocita = QStringLiteral("0.5");
    // Set before the pair is chosen, so that the copying of the polarity gets a chance to
    // overwrite it.
    s.ScegliSottotipo(10, QStringLiteral("TC 4"), QStringLiteral("TC4.gif"));
    s.ScegliVelocitaDoppia(5);
    const auto elenco = s.ElencaCoppie(7, in);
    ASSERT_TRUE(elenco.Esito.Riuscito) << elenco.Esito.Messaggio.toStdString();
    s.ScegliCoppia(5, 0, elenco.Coppie.value(0));
    // The pair was listed through type 7 and chosen for group 5, yet all four types must show it.
    // Their code and picture stay separate: 10 keeps TC 4 and 8 keeps its TN 1A.
    for (const int n : {7, 8, 10, 11})
        EXPECT_EQ(s.Record(n).Polarita, elenco.Coppie.value(0)) << n;
    EXPECT_EQ(s.Record(10).Codice, QStringLiteral("TC 4"));
    EXPECT_EQ(s.Record(10).FileSchema, QStringLiteral("TC4.gif"));
    EXPECT_EQ(s.Record(8).Codice, QStringLiteral("TN 1A"));
}

TEST_F(SessioneTest, Consegna)
{
    SessioneApplicazioni s;
    s.ScegliTipo(3);
    s.ScegliSottotipo(3, QStringLiteral("SV 2"), QStringLiteral("SV2.gif"));
    InputVite vite{QStringLiteral("5"), QStringLiteral("30"), QStringLiteral("1000"), QStringLiteral("0.1"),
                   QStringLiteral("20"), {}};
    ASSERT_TRUE(s.Ok(3, vite).Riuscito);
    // Switches all series on after the OK has published its own flags, so a 0 found below can come
    // only from the hand-over.
    ImpostaSerieAbilitate(-1);
    ConsegnaApplicazione();
    // SV 2 has no forms in series A: its flag goes, whatever the test gave.
    EXPECT_EQ(SerieAbilitataA, 0);
    EXPECT_EQ(SerieAbilitataS, 0);
    EXPECT_EQ(CodiceApplicazione, QStringLiteral("SV 2"));
    EXPECT_EQ(FileSchemaApplicazione, QStringLiteral("SV2.gif"));
    EXPECT_EQ(SelezioneDaApplicazione, -1);
    // The whole 1000 kg as a force, 1000 x 9.81; for SV 2 the calculated data label this load
    // Ra2=.
    EXPECT_FLOAT_EQ(CaricoRadialeApplicazione, 9810);

    // A code the table does not list keeps the tested flags.
    ApplicazioneCorrente.Codice = QStringLiteral("SV 9");
    ConsegnaApplicazione();
    // The complete list is compared, so this also shows that the OK and the first hand-over gave
    // no message.
    EXPECT_EQ(servizi.messaggi, QStringList{QStringLiteral("nessuna serie abilitata")});
}

TEST_F(SessioneTest, SottotipiDelCatalogo)
{
    EXPECT_EQ(LeggiPathApplicazioni(), Cartella() + QStringLiteral("Disegni/BMP_GIF/"));
    const auto argano = LeggiSottotipi(QStringLiteral("Sollevamento_Argano"), QStringLiteral("p/"));
    // An ASSERT, because the rows below are reached by index and a shorter list would be read past
    // its end.
    ASSERT_EQ(argano.size(), 7U);
    EXPECT_EQ(argano[5].Tipo, QStringLiteral("SA 6B"));
    EXPECT_EQ(argano[5].File, QStringLiteral("p/SA6B.gif"));
    EXPECT_EQ(argano[6].Tipo, QStringLiteral("SA 7"));
    for (int n = 1; n <= NumeroApplicazioni; ++n) {
        const auto elenco = LeggiSottotipi(TabellaSottotipi(n), QString());
        EXPECT_TRUE(std::all_of(elenco.begin(), elenco.end(), [](const Sottotipo& st) { return st.Elencato; })) << n;
        // The code a type starts with must be found in its own table, or the window would open on
        // a sub-type that is not there.
        EXPECT_TRUE(std::any_of(elenco.begin(), elenco.end(), [n](const Sottotipo& st) {
            return st.Tipo == QString::fromLatin1(VoceCatalogo(n).CodiceIniziale);
        })) << n;
    }

    // A row without picture uses up its place, a row without code leaves it empty: the
    // later sub-types keep their row positions. Made on a table of the test's own.
    const QString file = Cartella() + QStringLiteral("Applicazioni.mdb");
    // The changes are made on a copy, so Sollevamento_Argano itself stays whole for other readers
    // of the catalogue.
    EseguiSql(file, {QStringLiteral("CREATE TABLE Lacune AS SELECT * FROM Sollevamento_Argano"),
                     QStringLiteral("UPDATE Lacune SET NomeFile = NULL WHERE Tipo = 'SA 2'"),
                     QStringLiteral("UPDATE Lacune SET Tipo = NULL WHERE Tipo = 'SA 5'")});
    const auto lacune = LeggiSottotipi(QStringLiteral("Lacune"), QStringLiteral("p/"));
    // Dropped before the first check on the rows: a failing ASSERT leaves the test at once and the
    // table would remain in the file.
    EseguiSql(file, {QStringLiteral("DROP TABLE Lacune")});
    ASSERT_EQ(lacune.size(), 7U);
    std::vector<bool> elencati;
    for (const Sottotipo& st : lacune)
        elencati.push_back(st.Elencato);
    // The second row lost its picture and the fifth its code. Both are unlisted but still counted,
    // so SA 6B stays at index 5; closing the gaps would shift every later sub-type.
    EXPECT_EQ(elencati, (std::vector<bool>{true, false, true, true, false, true, true}));
    EXPECT_EQ(lacune[2].Tipo, QStringLiteral("SA 3"));
    EXPECT_EQ(lacune[5].Tipo, QStringLiteral("SA 6B"));
    EXPECT_EQ(lacune[5].File, QStringLiteral("p/SA6B.gif"));
}

// The window shows a sub-type's optional inputs by its place in the panel, the sizing
// reads them by the digits of its code: every sub-type of the catalogue stands where the
// inputs its code asks for are shown (a place the rule does not name shows nothing new).
TEST_F(SessioneTest, OgniSottotipoTrovaICampiCheIlSuoCodiceChiede)
{
    for (int n = 1; n <= NumeroApplicazioni; ++n) {
        const auto elenco = LeggiSottotipi(TabellaSottotipi(n), QString());
        for (size_t p = 0; p < elenco.size(); ++p) {
            const QString& codice = elenco[p].Tipo;
            SCOPED_TRACE(codice.toStdString() + " at " + std::to_string(p));
            const GruppiSottotipo mostrati = GruppiDelSottotipo(n, static_cast<int>(p), codice).value_or(GruppiSottotipo{});
            // One direction only: a group the code needs must be shown, but a group shown without
            // need is accepted. For types 1 and 2 the overhang and support below must match
            // exactly.
            EXPECT_TRUE(mostrati.Trasmissione || !CodiceConTrasmissione(codice));
            EXPECT_TRUE(mostrati.Conica || !CodiceConConica(codice));
            if (n <= 2) {   // the hoists with an overhang group
                EXPECT_EQ(mostrati.Sbalzo, CodiceConSbalzo(codice));
                EXPECT_EQ(mostrati.Vincolo, CodiceConVincolo(codice));
            }
        }
    }
}

// An empty G and nullopt differ: the first is a rule that shows no group, the second means that no
// rule fits. Type 4 is tried at position 0 throughout, with the code alone changing the answer,
// while position 7 of type 1 has no rule although its code looks valid.
TEST(GruppiSottotipo, PerPosizioneOCodice)
{
    using G = GruppiSottotipo;
    struct Caso {
        int numero, posizione;
        const char* codice;
        std::optional<G> gruppi;
    };
    const Caso casi[] = {
        {1, 0, "SA 1", G{}}, {1, 1, "SA 2", G{true, false, false, false}}, {1, 2, "SA 3", G{true, true, false, false}},
        {1, 3, "SA 4", G{}}, {1, 5, "SA 6B", G{false, false, true, false}}, {1, 7, "SA 6", std::nullopt},
        {3, 2, "SV 3", G{}}, {3, 3, "SV 5", G{false, false, true, false}}, {3, 5, "", std::nullopt},
        {4, 0, "SR 5B", G{false, false, true, true}}, {4, 0, "SR 1B", G{false, false, false, true}},
        {4, 0, "SR 9", std::nullopt}, {7, 1, "TN 4", G{}}, {13, 3, "RU 6", G{false, false, true, false}},
        {13, 4, "", std::nullopt}, {14, 9, "TG 1", G{false, false, true, false}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(GruppiDelSottotipo(c.numero, c.posizione, QString::fromLatin1(c.codice)), c.gruppi)
            << c.numero << " " << c.posizione;
}

TEST_F(SessioneTest, DatiCalcolati)
{
    RecApplicazione rec;
    rec.Polarita = PolaritaSingola();
    RisultatiApplicazione ris{QStringLiteral("10.9"), QStringLiteral("31.83172"), 1234.5678F, 0, 0.15F, 2500, 0};
    struct Caso {
        const char* codice;
        const char* simbolo;   // "" for a hidden row
    };
    const Caso casi[] = {{"SA 1", ""}, {"SA 6B", "Rc2="}, {"SP 2", "Rc2="}, {"SV 2", "Ra2="}, {"SV 5", "Rn2="},
                         {"SV 1", ""}, {"TN 1A", ""}, {"TG 6", "Rc2="}};
    for (const Caso& c : casi) {
        rec.Codice = QString::fromLatin1(c.codice);
        const DatiCalcolati d = CreaDatiCalcolati(rec, ris);
        // The first character of an empty text is the terminator 0, so "" stands for a hidden row.
        // The same results are used for every code, which shows that the code decides both
        // visibility and symbol.
        EXPECT_EQ(d.Righe[3].Visibile, *c.simbolo != 0) << c.codice;
        if (d.Righe[3].Visibile) {
            EXPECT_EQ(d.Righe[3].Simbolo, QString::fromLatin1(c.simbolo)) << c.codice;
        }
    }
    rec.Codice = QStringLiteral("SA 6B");
    DatiCalcolati d = CreaDatiCalcolati(rec, ris);
    // Rows run torque, power, speed, load. Torque and speed are cut to two decimals and the load
    // to one, while the power keeps the text it was stored with.
    EXPECT_EQ(d.Righe[0].Valore, QStringLiteral("1234.57  Nm"));
    EXPECT_EQ(d.Righe[1].Valore, QStringLiteral("10.9  kW"));
    EXPECT_EQ(d.Righe[2].Valore, QStringLiteral("31.83  min⁻¹"));
    EXPECT_EQ(d.Righe[3].Valore, QStringLiteral("2500.0  N"));
    EXPECT_EQ(d.Righe[0].Descrizione, QStringLiteral("Coppia richiesta"));
    EXPECT_EQ(d.Titolo, QStringLiteral("Dati calcolati"));

    SeparatoreDecimale = QStringLiteral(",");
    // The power arrives as text with a point, so the separator must be replaced inside it, not
    // just applied when a number is formatted.
    EXPECT_EQ(CreaDatiCalcolati(rec, ris).Righe[1].Valore, QStringLiteral("10,9  kW"));
    rec.Polarita = QStringLiteral("2/8");
    rec.Codice = QStringLiteral("TR 1");
    rec.NumeroMotorizzazioni = 2;
    d = CreaDatiCalcolati(rec, ris);
    // The pair of poles changes the caption of the power row, and the two drives change the title,
    // so each is checked on its own line.
    EXPECT_EQ(d.Righe[1].Descrizione, QStringLiteral("Potenze richieste (max / min)"));
    EXPECT_EQ(d.Titolo, QStringLiteral("Dati calcolati per ciascuna motorizzazione"));
}
