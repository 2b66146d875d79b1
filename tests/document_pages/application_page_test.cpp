/*
 * Checks the application blocks of a data page: header line, input rows with their values, and
 * results. The tests put their inputs into global selection state, through Applicazione and direct
 * assignments, then draw with Blocchi (the last test draws the whole page) and look for texts at
 * expected points. The drawing call receives only the canvas and a start y, so the state must be
 * complete before it runs, and a later change shows only on a newly drawn page. Expected heights
 * mix page units with row units, 100 row units being 48 page units.
 */
#include <QStringList>

#include <string>
#include <utility>
#include <vector>

#include "fixture.h"

#include "selection_state/application_record.h"
#include "document_pages/application_blocks.h"
#include "document_pages/pages.h"
#include "selection_state/records.h"

namespace {

// The helpers are static and work on globals, so two calls within one test build on each other
// instead of starting afresh.
class PaginaApplicazione : public PagineCatalogo {
protected:
    // Overwrites only the fields named here; speeds, masses and lengths stay as an earlier call or
    // assignment left them. Tests that need a clean record call ResetStatoGlobaleSelezione first,
    // and a different load type has to be assigned after this call, because it puts TipoCarico
    // back to "2".
    static void Applicazione(int numero, const char* codice, const char* polarita = "2/4/6")
    {
        NumeroApplicazione = static_cast<qint16>(numero);
        CodiceApplicazione = QString::fromLatin1(codice);
        ApplicazioneCorrente.Codice = CodiceApplicazione;
        ApplicazioneCorrente.Polarita = QString::fromLatin1(polarita);
        // The polarity lives in two globals, and both get the same text so that the case is
        // consistent whichever one is read. In these tests "2/4/6" gives one speed, while "2/4",
        // "2/6" and "2/8" stand for two.
        StatoSelezione.Polarita = ApplicazioneCorrente.Polarita;
        ApplicazioneCorrente.TipoCarico = QStringLiteral("2");
        // Application 4 has no phrase of its own in the expected header, which is built from these
        // two texts instead, so they must be filled before drawing.
        GruppoApplicazione = QStringLiteral("SOLLEVAMENTO");
        TipoApplicazione = QStringLiteral("PARATOIA");
    }

    // The blocks alone on a page, from the page y -960.
    static PaginaDocumento Blocchi(int* risultato = nullptr)
    {
        TelaPagina tela(QStringLiteral("Prova"), CorniceFoglio);
        // The start is given in page units with y growing negative downwards, but the returned end
        // is a positive count of row units from the top of the page.
        const int r = ScriviDatiApplicazione(tela, -960);
        if (risultato)
            *risultato = r;
        return tela.Chiudi();
    }

    // The captions of the inputs, top to bottom: at x 100 between the header line and
    // the results title.
    static QStringList Didascalie(const PaginaDocumento& p)
    {
        // The results title is the lower limit of the input rows. If it is not on the page the
        // pointer is null and the list stays empty.
        const ElementoPagina* risultati = p.Testo(Msg("RIASS E MORE MES 68"));
        QStringList d;
        for (const ElementoPagina* e : p.Testi())
            if (e->punto.x() == 100 && e->punto.y() < -960 && risultati && e->punto.y() > risultati->punto.y())
                d << e->testo;
        return d;
    }

    // Turns caption numbers into catalogue texts in the given order, so that comparing with
    // Didascalie checks the presence, the order and the absence of extra rows at once.
    static QStringList Chiavi(std::initializer_list<int> numeri)
    {
        QStringList d;
        for (int n : numeri)
            d << Msg(("RIASS E MORE MES " + std::to_string(n)).c_str());
        return d;
    }
};

TEST_F(PaginaApplicazione, IntestazioneTitoliEPrimaRiga)
{
    Applicazione(1, "SA 1");
    int fine = 0;
    const PaginaDocumento p = Blocchi(&fine);
    EXPECT_TRUE(TestoIn(p, Frase("APP HEADER") + Frase("APP SOL ARG") + QStringLiteral(" - SA 1"), {100, -960},
                        {QStringLiteral("Arial"), 40, 700}));
    EXPECT_TRUE(TestoIn(p, Msg("RIASS E MORE MES 67"), {350, -1056}, {QStringLiteral("Arial"), 40, 700}));
    EXPECT_TRUE(TestoIn(p, Msg("RIASS E MORE MES 10"), {100, -1128}, {QStringLiteral("Arial"), 35, 400}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("= 0 mm"), {660, -1128}));
    // Six rows, 50 more, the results title; the results 150 below it; 230 rows of results.
    EXPECT_TRUE(TestoIn(p, Msg("RIASS E MORE MES 68"), {350, YRiga(350 + 600 + 50, 960)}));
    EXPECT_TRUE(TestoIn(p, Msg("RIASS E MORE MES 1"), {100, YRiga(1150, 960)}));
    // The start of -960 is 960 / 0.48 = 2000 row units; the results begin 1150 below it and take
    // 230, which gives 3380.
    EXPECT_EQ(fine, 2000 + 1150 + 230);
}

TEST_F(PaginaApplicazione, RigheDiOgniApplicazione)
{
    struct Caso {
        int numero;
        const char* codice;
        const char* polarita;
        std::initializer_list<int> righe;
    };
    // The application number picks the basic rows, and the code adds more: SA 3 gains 36 and 39,
    // SA 25 gains 35, 43 and 44. The polarity swaps the speed caption, 49 for 48, 51 for 50 or 53
    // for 52. Row 31 is missing here because the reset leaves no pulleys.
    const Caso casi[] = {
        {1, "SA 1", "2/4/6", {10, 46, 20, 49, 26, 27}},
        {1, "SA 3", "2/4", {10, 46, 20, 48, 26, 27, 36, 39}},
        {1, "SA 25", "2/4/6", {10, 46, 20, 49, 26, 27, 35, 43, 44}},
        {2, "SP 6", "2/4", {12, 46, 22, 48, 42, 43, 44}},
        {3, "SV 1", "2/4/6", {11, 24, 46, 21, 49}},
        {4, "SR 1", "2/4/6", {}},
        {5, "TR 1", "2/4/6", {13, 23, 51, 32, 37, 40}},
        {6, "TR 5", "2/6", {13, 23, 50, 32, 37, 40, 42, 43, 44}},
        {7, "TN 1", "2/4/6", {14, 47, 80, 51, 29, 33, 38, 41}},
        {8, "TN 1", "2/4/6", {14, 47, 80, 51, 29, 33, 38, 41, 45}},
        {9, "TN 1", "2/4/6", {15, 18, 47, 80, 51, 29, 33, 38, 41, 45}},
        {10, "TC 1", "2/4/6", {16, 47, 25, 53, 30, 34}},
        {11, "TC 1", "2/4", {16, 47, 25, 52, 30, 34, 45}},
        {12, "TC 5", "2/4/6", {17, 19, 47, 25, 53, 30, 34, 42, 43, 44, 45}},
        {13, "RU 1", "2/4/6", {47, 80, 53, 30, 38, 41}},
        {14, "TG 1", "2/4/6", {81, 89, 90, 85, 84, 83}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.numero) + " " + c.codice + " " + c.polarita);
        // Applicazione does not clear the record, so without this reset a value from the previous
        // case could bring in extra rows.
        ResetStatoGlobaleSelezione();
        Applicazione(c.numero, c.codice, c.polarita);
        ApplicazioneCorrente.LunghezzaOrizzontale = 10;
        ApplicazioneCorrente.LunghezzaInclinata = 5;
        EXPECT_EQ(Didascalie(Blocchi()), Chiavi(c.righe));
    }
    // A travel drive of an overhead crane adds the trolley.
    ResetStatoGlobaleSelezione();
    Applicazione(5, "TR 1");
    // With the crane flag at -1, caption 28 for the trolley takes the second place, ahead of the
    // load in row 23.
    ApplicazioneCorrente.Carroponte = -1;
    ApplicazioneCorrente.MassaCarrello = 250;
    const PaginaDocumento p = Blocchi();
    EXPECT_EQ(Didascalie(p).mid(0, 2), Chiavi({13, 28}));
    EXPECT_NE(p.Testo(QStringLiteral("= 250 kg")), nullptr);
    // A winch with one movable pulley.
    ResetStatoGlobaleSelezione();
    Applicazione(1, "SA 1");
    ApplicazioneCorrente.NumeroPulegge = 1;
    // The pulley row comes after the six basic rows of SA 1, hence index 6.
    EXPECT_EQ(Didascalie(Blocchi()).mid(6, 1), Chiavi({31}));
    EXPECT_NE(Blocchi().Testo(QStringLiteral("= 1")), nullptr);
}

// Every input row shows its own field: each field of the record holds a value no
// other field holds, and every row's value is read beside its caption.
TEST_F(PaginaApplicazione, ValoreDiOgniRigaDiIngresso)
{
    struct Caso {
        int numero;
        const char* codice;
        const char* polarita;
        const char* tipoCarico;
        std::vector<std::pair<int, const char*>> righe;   // caption key, value
    };
    // Some values are derived. The weight per metre spreads 400 kg over both strands: 400 / (2 x
    // 20) = 10 kg/m for 7, 9, 10 and 12, and 400 / (2 x 8) = 25 kg/m for the inclined 8 and 11.
    // The combined 9 and 12 show the load as 800 + 200 = 1000 kg and take the inclined friction,
    // 0.04.
    const Caso casi[] = {
        {1, "SA 25", "2/4", "2",
         {{10, "= 250 mm"}, {46, "= 1200 kg"}, {20, "= 0.9"}, {48, "= 0.5 m/s"}, {26, "= 35 kg"},
          {27, "= 8 mm"}, {31, "= 2"}, {35, "= 120 mm"}, {43, "= 150 mm"}, {44, "= 0.95"}}},
        {2, "SP 3", "2/4", "2",
         {{12, "= 250 mm"}, {46, "= 1200 kg"}, {22, "= 0.9"}, {48, "= 0.5 / 0.25 m/s"}, {36, "= 120 mm"},
          {39, "= 600 mm"}}},
        {3, "SV 6", "2/4/6", "2",
         {{11, "= 250 mm"}, {24, "= 31 mm"}, {46, "= 1200 kg"}, {21, "= 0.9"}, {49, "= 0.5 mm/s"},
          {42, "= 300 mm"}, {43, "= 150 mm"}, {44, "= 0.95"}}},
        {6, "TR 1", "2/8", "2",
         {{13, "= 400 kg"}, {28, "= 150 kg"}, {23, "= 800 kg"}, {50, "= 0.5 / 0.25 m/s"}, {32, "= 0.6 mm"},
          {37, "= 250 mm"}, {40, "= 20 mm"}}},
        {7, "TN 1", "2/4/6", "2",
         {{14, "= 20 m"}, {47, "= 800 kg"}, {80, "= 0.03 mm"}, {51, "= 0.5 m/s"}, {29, "= 250 mm"},
          {33, "= 10 kg/m"}, {38, "= 89 mm"}, {41, "= 20 mm"}}},
        {8, "TN 1", "2/4/6", "2",
         {{14, "= 8 m"}, {47, "= 800 kg"}, {80, "= 0.04 mm"}, {51, "= 0.5 m/s"}, {29, "= 250 mm"},
          {33, "= 25 kg/m"}, {38, "= 89 mm"}, {41, "= 20 mm"}, {45, "= 12 °"}}},
        {9, "TN 5", "2/4/6", "2",
         {{15, "= 20 m"}, {18, "= 8 m"}, {47, "= 1000 kg"}, {80, "= 0.04 mm"}, {51, "= 0.5 m/s"},
          {29, "= 250 mm"}, {33, "= 10 kg/m"}, {38, "= 89 mm"}, {41, "= 20 mm"}, {42, "= 300 mm"},
          {43, "= 150 mm"}, {44, "= 0.95"}, {45, "= 12 °"}}},
        {10, "TC 1", "2/4", "2",
         {{16, "= 20 m"}, {47, "= 800 kg"}, {25, "= 0.03"}, {52, "= 0.5 / 0.25 m/s"}, {30, "= 250 mm"},
          {34, "= 10 kg/m"}}},
        // 800 kg at 0.5 m/s over 28 m: 51.43 t/h.
        {11, "TC 1", "2/4/6", "1",
         {{16, "= 8 m"}, {47, "= 51.4 t/h"}, {25, "= 0.04"}, {53, "= 0.5 m/s"}, {30, "= 250 mm"},
          {34, "= 25 kg/m"}, {45, "= 12 °"}}},
        {12, "TC 1", "2/4/6", "2",
         {{17, "= 20 m"}, {19, "= 8 m"}, {47, "= 1000 kg"}, {25, "= 0.04"}, {53, "= 0.5 m/s"},
          {30, "= 250 mm"}, {34, "= 10 kg/m"}, {45, "= 12 °"}}},
        {13, "RU 1", "2/4/6", "2",
         {{47, "= 800 kg"}, {80, "= 0.03"}, {53, "= 0.5 m/s"}, {30, "= 250 mm"}, {38, "= 89 mm"},
          {41, "= 20 mm"}}},
        {14, "TG 1", "2/4/6", "2",
         {{81, "= 250 mm"}, {89, "= 800 kg"}, {90, "= 400 kg"}, {85, "= 0.5 min"}, {84, "= 12 s"},
          {83, "= 350 mm"}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.numero) + " " + c.codice + " " + c.polarita);
        ResetStatoGlobaleSelezione();
        Applicazione(c.numero, c.codice, c.polarita);
        RecApplicazione& a = ApplicazioneCorrente;
        // Replaces the "2" just set by Applicazione. With "1" the load row of a conveyor is a
        // capacity in t/h, with "2" a mass in kg.
        a.TipoCarico = QString::fromLatin1(c.tipoCarico);
        a.Diametro = 250;
        a.DiametroEsternoVite = 31;
        a.Massa = 1200;
        a.Carroponte = -1;
        a.MassaCarico = 800;
        a.MassaStruttura = 400;
        a.MassaCarrello = 150;
        a.MassaCaricoInclinato = 200;
        a.Velocita = 0.5f;
        // The second speed shows only for a two-speed polarity, as in "= 0.5 / 0.25 m/s".
        // Application 1 prints the main speed alone even with "2/4".
        a.VelocitaMinima = 0.25f;
        a.Rendimento = 0.9f;
        a.RendimentoTrasmissione = 0.95f;
        a.MassaTamburo = 35;
        a.DiametroFune = 8;
        a.DiametroRuotaCondotta = 300;
        a.DiametroRuotaMotrice = 150;
        a.DiametroRotolamento = 89;
        a.DiametroAsse = 20;
        a.Sbalzo = 120;
        a.DistanzaVincolo = 600;
        a.NumeroPulegge = 2;
        a.QuotaCarico = 350;
        a.Attrito = 0.03f;
        a.AttritoInclinato = 0.04f;
        a.RaggioAttrito = 0.6f;
        // One field serves two rows: caption 45 prints it as an angle, 12 °, on the inclined
        // conveyors, and caption 84 as a time, 12 s, on application 14.
        a.InclinazioneTempo = 12;
        a.LunghezzaOrizzontale = 20;
        a.LunghezzaInclinata = 8;

        const PaginaDocumento p = Blocchi();
        QStringList chiavi;
        // The value is looked for at x 660 on the height of its own caption, so a value printed on
        // a neighbouring row fails. The texts are read as UTF-8 because of the degree sign.
        for (const auto& [chiave, valore] : c.righe) {
            chiavi << Msg(("RIASS E MORE MES " + std::to_string(chiave)).c_str());
            EXPECT_TRUE(TestoIn(p, QString::fromUtf8(valore), {660, YDi(p, chiavi.back())})) << chiave;
        }
        // The loop above would miss an additional or misplaced row; comparing the full caption
        // list catches both.
        EXPECT_EQ(Didascalie(p), chiavi);
    }
}

TEST_F(PaginaApplicazione, IntestazioneDiRiservaENessunaRiga)
{
    Applicazione(4, "SR 1");
    const PaginaDocumento p = Blocchi();
    EXPECT_TRUE(TestoIn(p, Frase("APP HEADER") + QStringLiteral("SOLLEVAMENTO  PARATOIA - SR 1"), {100, -960}));
    // With no input rows the title moves up to 350 + 0 + 50 = 400 row units, which is 192 page
    // units below the header, and the results follow 150 lower, at 550.
    EXPECT_TRUE(TestoIn(p, Msg("RIASS E MORE MES 68"), {350, -(960 + 192)}));
    EXPECT_TRUE(TestoIn(p, Msg("RIASS E MORE MES 1"), {100, YRiga(550, 960)}));
    // An application number outside the list: no rows at all, results only 30 rows.
    Applicazione(15, "XX");
    int fine = 0;
    const PaginaDocumento q = Blocchi(&fine);
    EXPECT_EQ(Didascalie(q), QStringList());
    EXPECT_EQ(fine, 2000 + 550 + 30);
}

TEST_F(PaginaApplicazione, PortataEPesoAlMetroDeiTrasportatori)
{
    Applicazione(7, "TN 1");
    // This is a reference to the global record, so it stays valid across the later Applicazione
    // calls, and the values assigned through it carry over.
    RecApplicazione& a = ApplicazioneCorrente;
    a.TipoCarico = QStringLiteral("1");
    a.MassaCarico = 1000;
    a.Velocita = 1;
    a.LunghezzaOrizzontale = 10;
    a.MassaStruttura = 40;
    // Capacity is load per metre times speed times 3.6: 1000 / 10 x 1 x 3.6 = 360 t/h. This row
    // keeps one forced decimal.
    EXPECT_NE(Blocchi().Testo(QStringLiteral("= 360.0 t/h")), nullptr);
    EXPECT_NE(Blocchi().Testo(QStringLiteral("= 2 kg/m")), nullptr);   // 40 kg on both strands of 10 m
    // Chosen to give 1.3889 / 10 x 3.6 = 0.5 t/h, which prints without a zero before the point.
    a.MassaCarico = 1.3889f;
    EXPECT_NE(Blocchi().Testo(QStringLiteral("= .5 t/h")), nullptr) << Elenco(Blocchi());
    a.TipoCarico = QStringLiteral("2");
    a.MassaCarico = 1000;
    EXPECT_NE(Blocchi().Testo(QStringLiteral("= 1000 kg")), nullptr);

    // The combined chain conveyor: capacity of the horizontal section alone, general form.
    Applicazione(12, "TC 1");
    a.TipoCarico = QStringLiteral("1");
    a.MassaCarico = 1000;
    a.MassaCaricoInclinato = 500;
    a.Velocita = 1;
    a.LunghezzaOrizzontale = 10;
    a.LunghezzaInclinata = 5;
    // The 500 kg on the incline is left out, so 1000 / 10 x 3.6 gives 360, printed without a
    // decimal. In kg the same record shows the sum of both sections, 1500.
    EXPECT_NE(Blocchi().Testo(QStringLiteral("= 360 t/h")), nullptr);
    a.TipoCarico = QStringLiteral("2");
    EXPECT_NE(Blocchi().Testo(QStringLiteral("= 1500 kg")), nullptr);

    // A length of 0 leaves the derived values blank; the rows keep their places.
    Applicazione(10, "TC 1");
    a.TipoCarico = QStringLiteral("1");
    a.LunghezzaOrizzontale = 0;
    a.LunghezzaInclinata = 0;
    const PaginaDocumento p = Blocchi();
    EXPECT_EQ(Didascalie(p).mid(0, 6), Chiavi({16, 47, 25, 53, 30, 34}));
    // Dividing by the zero length would give infinity or not-a-number, and neither may reach the
    // page as text.
    for (const ElementoPagina* e : p.Testi())
        EXPECT_FALSE(e->testo.contains(QLatin1String("inf")) || e->testo.contains(QLatin1String("nan"))) << e->testo.toStdString();
    EXPECT_EQ(servizi_.messaggi, QStringList());
}

TEST_F(PaginaApplicazione, EsponenteDellaTavolaRotante)
{
    Applicazione(14, "TG 1");
    ApplicazioneCorrente.Velocita = 15;
    VelocitaSviluppata = 12.5f;
    PaginaDocumento p = Blocchi();
    const int yVelocita = YDi(p, QStringLiteral("= 15 min"));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("= 15 min"), {660, yVelocita}));
    // The exponent is a separate text in a smaller font, raised by 5. Its x follows the width of
    // the value before it: 804 after "= 15 min", 825 after "= 12.5 min".
    EXPECT_TRUE(TestoIn(p, QStringLiteral("-1"), {804, yVelocita + 5}, {QStringLiteral("Arial"), 20, 400}));
    const int yRisultato = YDi(p, QStringLiteral("= 12.5 min"));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("-1"), {825, yRisultato + 5}));
    ApplicazioneCorrente.Velocita = 2.5f;
    EXPECT_NE(Blocchi().Testo(QStringLiteral("= 2.5 min")), nullptr);
    EXPECT_TRUE(TestoIn(Blocchi(), QStringLiteral("-1"), {807, YDi(Blocchi(), QStringLiteral("= 2.5 min")) + 5}));

    // The first developed speed is still 12.5 from above, so only the second one has to be set for
    // the pair.
    Applicazione(14, "TG 1", "2/8");
    VelocitaSviluppata2 = 6.25f;
    p = Blocchi();
    EXPECT_TRUE(TestoIn(p, QStringLiteral("-1"), {900, YDi(p, QStringLiteral("= 12.5 / 6.25 min")) + 5}));
}

TEST_F(PaginaApplicazione, RisultatiSecondoApplicazioneEPolarita)
{
    Applicazione(1, "SA 1", "2/4");
    VelocitaSviluppata = 0.25f;
    // An exact half at the second decimal: 0.125 must print as 0.13, so this rounding goes up and
    // not to the even digit.
    VelocitaSviluppata2 = 0.125f;
    PaginaDocumento p = Blocchi();
    EXPECT_TRUE(TestoIn(p, Msg("RIASS E MORE MES 5") + QStringLiteral(" Vs"), {100, YDi(p, QStringLiteral("= 0.25 / 0.13 m/s"))}));
    Applicazione(2, "SP 1", "2/4");
    p = Blocchi();
    EXPECT_NE(p.Testo(Msg("RIASS E MORE MES 5")), nullptr);
    // Six start and stop rows with the load only, 100 apart.
    const int y = YDi(p, Msg("RIASS E MORE MES 54") + QStringLiteral(" ta"));
    // The sixth row lies five steps below the first, and a step of 100 row units is 48 page units.
    EXPECT_TRUE(TestoIn(p, Msg("RIASS E MORE MES 64"), {100, y - 5 * 48}));
    EXPECT_EQ(p.Testo(Msg("RIASS E MORE MES 55")), nullptr);

    // The gate hoist: a mass that rounds to 0 shows nothing with one speed, 0 with two.
    Applicazione(4, "SR 1");
    MassaSollevabile = 0.3f;
    // The number comes out as an empty text, so the blanks around it meet and leave two spaces
    // before the unit.
    EXPECT_NE(Blocchi().Testo(QStringLiteral("=  kg")), nullptr);
    Applicazione(4, "SR 1", "2/4");
    EXPECT_NE(Blocchi().Testo(QStringLiteral("= 0 kg")), nullptr);

    // A travel drive: twelve rows in pairs, 100 within a pair and 130 between pairs.
    Applicazione(5, "TR 1");
    TempoAvviamentoCarico = 1.25f;
    SpazioFrenataVuoto = 41;
    int fine = 0;
    p = Blocchi(&fine);
    const int y54 = YDi(p, Msg("RIASS E MORE MES 54") + QStringLiteral(" ta"));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("= 1.25 s"), {660, y54}));
    EXPECT_EQ(YDi(p, Msg("RIASS E MORE MES 55")), y54 - 48);
    EXPECT_EQ(YDi(p, Msg("RIASS E MORE MES 56")), YRiga(1150 + 230 + 230, 960));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("= 41 mm"), {660, YRiga(1150 + 230 + 5 * 230 + 100, 960)}));
    // The last row stands at 1150 + 230 + 5 x 230 + 100 = 2630, and the end is 100 below it, at
    // 2730; the wider gap of 130 is not added after the final pair.
    EXPECT_EQ(fine, 2000 + 1150 + 1580);
    // Conveyors load in kg or t/h.
    Applicazione(9, "TN 1");
    CaricoTrasportabile = 0.5f;
    ApplicazioneCorrente.TipoCarico = QStringLiteral("1");
    EXPECT_NE(Blocchi().Testo(QStringLiteral("= .5 t/h")), nullptr);
}

TEST_F(PaginaApplicazione, PaginaDellArganoDellaLista)
{
    RipristinaRiga(QStringLiteral("Liste/Esempio lista.mdb"), 5);
    // The expectations below belong to application 1 restored from this list row, so the test
    // stops here if the row brings back something else.
    ASSERT_EQ(SelezioneDaApplicazione, -1);
    ASSERT_EQ(NumeroApplicazione, 1);
    PaginaDocumento p = CreaPaginaApplicazione(QStringLiteral("4/9"), QStringLiteral("01/02/2024"), {});
    EXPECT_TRUE(p.errore.isEmpty());
    EXPECT_TRUE(TestoIn(p, QStringLiteral("4/9"), {50, -120}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("01/02/2024"), {50, -2735}));
    EXPECT_TRUE(TestoIn(p, SelezioneCorrente.DesignazioneRiduttore, {100, -330}));
    EXPECT_TRUE(TestoIn(p, Frase("APP HEADER") + Frase("APP SOL ARG") + QStringLiteral(" - SA 1"), {100, -516}));
    EXPECT_NE(p.Testo(QStringLiteral("= 250 mm")), nullptr) << Elenco(p);
    EXPECT_NE(p.Testo(QStringLiteral("= 300 kg")), nullptr);
    EXPECT_NE(p.Testo(QStringLiteral("= 348 kg")), nullptr);   // 347.9 as a whole number
    EXPECT_NE(p.Testo(QStringLiteral("= 0.27 m/s")), nullptr);

    // The composer's texts push the blocks down.
    DatiPagineOfferta dati;
    dati.AccessoriDati = QStringLiteral("Braccio di reazione");
    dati.TestoDati = QStringLiteral("Consegna in 4 settimane");
    p = CreaPaginaApplicazione(QStringLiteral(" "), QString(), dati);
    EXPECT_TRUE(TestoIn(p, Breve("FORM1 STAB F6"), {100, -516}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("Braccio di reazione"), {100, -552}));
    EXPECT_TRUE(TestoIn(p, Breve("OFFERTA FR2 L17"), {100, -636}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("Consegna in 4 settimane"), {100, -672}));
    // A heading with one line of text takes 120 page units, 36 of them from heading to text. Two
    // such blocks move the header from -516 to -756.
    EXPECT_EQ(YDi(p, Frase("APP HEADER") + Frase("APP SOL ARG") + QStringLiteral(" - SA 1")), -756);
    dati.AccessoriDati.clear();
    p = CreaPaginaApplicazione(QStringLiteral(" "), QString(), dati);
    // An empty text drops its heading too, and the next block moves up into the first place.
    EXPECT_TRUE(TestoIn(p, Breve("OFFERTA FR2 L17"), {100, -516}));
}

} // namespace
