#include <QStringList>

#include "fixture.h"

#include "selection_state/application_record.h"
#include "document_pages/canvas.h"
#include "document_pages/page_painter.h"
#include "document_pages/pages.h"
#include "drawings/position_drawings.h"
#include "foundation/environment.h"
#include "foundation/numbers.h"
#include "selection_state/records.h"

namespace {

const QString Lista = QStringLiteral("Liste/Esempio lista.mdb");
const FontPagina Riga35{QStringLiteral("Arial"), 35, 400};
const FontPagina Titolo40{QStringLiteral("Arial"), 40, 700};

QString N(float v)
{
    return TestoNumero(v);
}

class SchedaSelezione : public PagineCatalogo {
protected:
    // A gearmotor of one speed with every row of its blocks: a state made by hand,
    // so each value is known.
    static void Motoriduttore()
    {
        StatoSelezione.TipoIngresso = QStringLiteral("P");
        StatoSelezione.Polarita = QStringLiteral("2/4/6");
        StatoSelezione.Potenza = QStringLiteral("1.1");
        SelezioneCorrente.CodiceIngresso = QStringLiteral("P90");
        SelezioneCorrente.DesignazioneRiduttore = QStringLiteral("C633UH 59.6");
        SelezioneCorrente.DesignazioneMotore = QStringLiteral("HT90S4");
        SelezioneCorrente.TipoMotore = QStringLiteral("HT90S");
        SelezioneCorrente.PoliMotore = QStringLiteral("4");
        PosizioneMontaggio = QStringLiteral("B3");
        RecSelezione& r = RigheSelezione[1];
        r.M2 = 410;
        r.N2 = 28.4f;
        r.Fs = 1.5f;
        r.Rn2 = 5000;
        r.Peso = QStringLiteral("8");
        RecConfigMotore& m = ConfigMotore;
        m.Esecuzione = QStringLiteral("Normale");
        m.Tensione = QStringLiteral("230/400-50");
        m.N = QStringLiteral("1400");
        m.Cosphi = QStringLiteral("0.78");
        m.In = QStringLiteral("2.6");
        m.IsIn = QStringLiteral("4.5");
        m.MsMn = QStringLiteral("2.2");
        m.Jm = QStringLiteral("21");
        m.Kg = QStringLiteral("14.5");
    }
};

// The left column closes up under the composer's texts, whatever they hold.
TEST_F(SchedaSelezione, LaColonnaSinistraSegueITestiDelCompositore)
{
    Motoriduttore();
    const QString titolo = Msg("RIASS E MORE MES 69");
    struct Caso {
        const char* accessori;
        const char* testo;
        std::vector<std::pair<QString, int>> attesi;
    };
    const QString acc = Breve("FORM1 STAB F6");
    const QString txt = Breve("OFFERTA FR2 L17");
    const Caso casi[] = {
        {"", "", {{titolo, -540}}},
        // One line's height (36 units) from one line to the next.
        {"A\r\nB", "", {{acc, -492}, {QStringLiteral("A"), -528}, {QStringLiteral("B"), -564}, {titolo, -672}}},
        {"", "X", {{txt, -516}, {QStringLiteral("X"), -552}, {titolo, -660}}},
        // A text that ends with a line break ends with an empty line that takes its room.
        {"", "X\n", {{txt, -516}, {QStringLiteral("X"), -552}, {titolo, -696}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.accessori) + "|" + c.testo);
        DatiPagineOfferta dati;
        dati.AccessoriDati = QString::fromLatin1(c.accessori);
        dati.TestoDati = QString::fromLatin1(c.testo);
        const PaginaDocumento p = CreaPaginaSelezione(QStringLiteral(" "), QStringLiteral("01/02/2024"), dati);
        for (const auto& [testo, y] : c.attesi)
            EXPECT_EQ(YDi(p, testo), y) << testo.toStdString();
        EXPECT_EQ(YDi(p, Msg("RIASS FR1 LRID 0")), YDi(p, titolo) - 72);
    }
}

// The accessories' heading stands below the ink of the motor designation over it in
// every language (the German "Zubehör" rises higher than "Accessori").
TEST_F(SchedaSelezione, AccessoriesHeadingClearsTheMotorDesignation)
{
    Motoriduttore();
    SelezioneCorrente.DesignazioneMotore = QStringLiteral("HT 90S 4 230/400-50 IP55 FCL B5 (g) W");
    DatiPagineOfferta dati;
    dati.AccessoriDati = QStringLiteral("Kit antivibrante");
    const qint32 lingua = LinguaCorrente;
    for (const qint32 l : {LinguaItaliano, LinguaInglese, LinguaFrancese, LinguaTedesco}) {
        SCOPED_TRACE(l);
        LinguaCorrente = l;
        const PaginaDocumento p = CreaPaginaSelezione(QStringLiteral(" "), QStringLiteral("01/02/2024"), dati);
        const ElementoPagina* designazione = p.Testo(SelezioneCorrente.DesignazioneMotore);
        const ElementoPagina* accessori = p.Testo(Breve("FORM1 STAB F6"));
        ASSERT_TRUE(designazione && accessori);
        EXPECT_GT(RettangoloTestoPagina(*accessori).top(), RettangoloTestoPagina(*designazione).bottom());
    }
    LinguaCorrente = lingua;
}

TEST_F(SchedaSelezione, RigheDelMotoriduttoreConGliEsponenti)
{
    Motoriduttore();
    const PaginaDocumento p = CreaPaginaSelezione(QStringLiteral("3/12"), QStringLiteral("01/02/2024"), {});
    EXPECT_TRUE(TestoIn(p, QStringLiteral("3/12"), {50, -120}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("01/02/2024"), {50, -2735}));
    EXPECT_TRUE(TestoIn(p, Msg("RIASS E MORE MES 69"), {350, -540}, Titolo40));

    // Gear-unit block from r 1275, motor block after a gap of 50 and its title's 150.
    const std::vector<std::pair<QString, QString>> righe = {
        {Msg("RIASS FR1 LRID 0"), QStringLiteral("= 410 Nm")},
        {Msg("RIASS FR1 LRID 1"), QStringLiteral("= 28.4 min")},
        {Msg("RIASS FR1 LRID 2"), QStringLiteral("= 1.5")},
        {Msg("RIASS FR1 LRID 3"), QStringLiteral("= 5000 N")},
        {Msg("RIASS FR1 LRID 5"), QStringLiteral("= 21 kg m² *10")},
        // 14.5 + 8 = 22.5 goes to the even 22.
        {Msg("RIASS E MORE MES 78"), QStringLiteral("= 22 kg")},
    };
    int r = 1275;
    for (const auto& [didascalia, valore] : righe) {
        // A caption keeps its place; one longer than its room to the value is written
        // in a smaller size of the row font, just small enough to end before it.
        const ElementoPagina* d = p.Testo(didascalia);
        ASSERT_NE(d, nullptr) << didascalia.toStdString();
        EXPECT_EQ(d->punto, QPoint(100, YRiga(r)));
        EXPECT_EQ(d->font.peso, 400);
        EXPECT_GE(d->font.altezza, 21);
        EXPECT_TRUE(d->font.altezza == 35 || RettangoloTestoPagina(*d).right() <= 490) << didascalia.toStdString();
        EXPECT_TRUE(d->font.altezza == 35 || RettangoloTestoPagina(*d).right() > 470) << didascalia.toStdString();
        EXPECT_TRUE(TestoIn(p, valore, {500, YRiga(r)}, Riga35));
        r += 100;
    }
    // "= 28.4 min": 10 characters and a mark, so "-1" at 500 + 170 - 15, 4.8 units up.
    EXPECT_TRUE(TestoIn(p, QStringLiteral("-1"), {655, YRiga(1375 - 10)}, {QStringLiteral("Arial"), 20, 400}));
    // The inertia counts 16 a character: "= 21 kg m² *10" has 14.
    EXPECT_TRUE(TestoIn(p, QStringLiteral("-4"), {500 + 16 * 14, YRiga(1675 - 10)}));

    r += 50;
    EXPECT_TRUE(TestoIn(p, Msg("RIASS E MORE MES 71"), {350, YRiga(r)}, Titolo40));
    r += 150;
    const std::vector<std::pair<QString, QString>> motore = {
        {Msg("RIASS FR1 LMOT 0"), QStringLiteral("= 1.1 kW")},
        {Msg("RIASS FR1 LMOT 1"), QStringLiteral("= 1400 min")},
        {Msg("RIASS E MORE MES 77"), QStringLiteral("= 230/400 V  50 Hz ± 10 %")},
        {Msg("RIASS FR1 LMOT 2"), QStringLiteral("= 0.78")},
        {Msg("RIASS FR1 LMOT 3"), QStringLiteral("= 2.6 A")},
        {Msg("RIASS FR1 LMOT 4"), QStringLiteral("= 4.5")},
        {Msg("RIASS FR1 LMOT 5"), QStringLiteral("= 2.2")},
    };
    for (const auto& [didascalia, valore] : motore) {
        EXPECT_TRUE(TestoIn(p, didascalia, {100, YRiga(r)}));
        EXPECT_TRUE(TestoIn(p, valore, {500, YRiga(r)}));
        r += 100;
    }
    EXPECT_TRUE(TestoIn(p, QString(QChar(0x03C6)), {161, YRiga(r - 400)}));
    // No brake on a motor whose execution is "Normale"; the mounting position stays right.
    EXPECT_EQ(p.Testo(Msg("RIASS E MORE MES 72")), nullptr);
    EXPECT_TRUE(TestoIn(p, Breve("FORM1 STAB F9") + QStringLiteral(" B3"), {1220, -494}, Titolo40));
    EXPECT_EQ(p.Testo(Breve("FORM1 STAB CK3")), nullptr);
    EXPECT_EQ(p.Testo(Msg("FORM1 LEVA SBL")), nullptr);
}

TEST_F(SchedaSelezione, DueVelocitaAlimentazioneEDati)
{
    Motoriduttore();
    StatoSelezione.Polarita = QStringLiteral("2/4");
    StatoSelezione.Potenza = QStringLiteral("1.1 / 0.75");
    RecSelezione& r = RigheSelezione[1];
    r.M2Bis = 205;
    r.N2 = 28.4f;
    r.N2Bis = 14.2f;
    ConfigMotore.N1 = QStringLiteral("700");
    ConfigMotore.Cosphi1 = QStringLiteral("0.6");
    SelezioneCorrente.TipoMotore = QStringLiteral("T7GD");
    const PaginaDocumento p = CreaPaginaSelezione(QStringLiteral(" "), QString(), {});
    EXPECT_NE(p.Testo(QStringLiteral("= 410 / 205 Nm")), nullptr);
    EXPECT_NE(p.Testo(QStringLiteral("= 1.5")), nullptr);   // the service factor keeps one value
    EXPECT_NE(p.Testo(QStringLiteral("= 1400 / 700 min")), nullptr);
    EXPECT_NE(p.Testo(QStringLiteral("= 0.78 / 0.6")), nullptr);
    EXPECT_NE(p.Testo(QStringLiteral("= 230/400 V  50 Hz ± 5 %")), nullptr);
    // "= 28.4 / 14.2 min": 17 characters with a mark, at 15 a character.
    EXPECT_TRUE(TestoIn(p, QStringLiteral("-1"), {740, YRiga(1375 - 10)}));

    // A supply without its frequency is written whole.
    ConfigMotore.Tensione = QStringLiteral("400");
    EXPECT_NE(CreaPaginaSelezione(QStringLiteral(" "), QString(), {}).Testo(QStringLiteral("= 400 V")), nullptr);
}

TEST_F(SchedaSelezione, FrenoDurataERigheDiServizio)
{
    Motoriduttore();
    RecConfigMotore& m = ConfigMotore;
    m.Esecuzione = QStringLiteral("Autofrenante");
    PaginaDocumento p = CreaPaginaSelezione(QStringLiteral(" "), QString(), {});
    // A brake motor without brake data: the title alone.
    const ElementoPagina* titolo = p.Testo(Msg("RIASS E MORE MES 72"));
    ASSERT_NE(titolo, nullptr);
    EXPECT_EQ(p.Testi().back()->punto.y(), -494);   // nothing after it but the right column

    m.Freno = QStringLiteral("FD");
    m.Mb = QStringLiteral("10");
    m.Z0 = QStringLiteral("3500");
    m.AvviamentiOra = QStringLiteral("0");
    m.OreGiorno = QString();
    m.ClasseCarico = QString();
    DurataFreno = 3000;
    PercentualeFattoreKd = 0;
    AvviamentiOraAmmessi = 240;
    p = CreaPaginaSelezione(QStringLiteral(" "), QString(), {});
    const int y = YDi(p, Msg("RIASS E MORE MES 72"));
    // A Kd percentage the mask leaves empty is left out with its row, not printed "=  %";
    // the letters come with what they stand for.
    const std::vector<QString> valori = {QStringLiteral("= FD"), QStringLiteral("= 10 Nm"), QStringLiteral("= 3500 1/h"),
                                         QStringLiteral("= 3000 h"), QStringLiteral("= 240 1/h")};
    for (int i = 0; i < int(valori.size()); ++i)
        EXPECT_TRUE(TestoIn(p, valori[i], {500, y - 72 - 48 * i}));
    EXPECT_EQ(p.Testo(QStringLiteral("=  %")), nullptr);
    EXPECT_TRUE(Msg("SCHEDA FRENO Z").startsWith(QLatin1String("Z: "))) << Msg("SCHEDA FRENO Z").toStdString();
    EXPECT_TRUE(TestoIn(p, Msg("SCHEDA FRENO Z"), {100, y - 72 - 48 * 4}));

    // Restored from a list, which keeps no permitted starts: "Z = 1/h" is never printed.
    PercentualeFattoreKd = 40;
    AvviamentiOraAmmessi = 0;
    p = CreaPaginaSelezione(QStringLiteral(" "), QString(), {});
    EXPECT_TRUE(TestoIn(p, QStringLiteral("= 40 %"), {500, y - 72 - 48 * 4}));
    EXPECT_TRUE(Msg("SCHEDA FRENO I").startsWith(QLatin1String("I: ")));
    EXPECT_NE(p.Testo(Msg("SCHEDA FRENO I")), nullptr);
    EXPECT_EQ(p.Testo(Msg("SCHEDA FRENO Z")), nullptr);
    EXPECT_EQ(p.Testo(QStringLiteral("=  1/h")), nullptr);
    EXPECT_EQ(p.Testo(Msg("RIASS FR1 LRID 11")), nullptr);
    EXPECT_EQ(p.Testo(Msg("RIASS FR1 LRID 12")), nullptr);
    EXPECT_EQ(p.Testo(Msg("RIASS FR1 LRID 13")), nullptr);

    m.AvviamentiOra = QStringLiteral("60");
    m.OreGiorno = QStringLiteral("16");
    m.ClasseCarico = QStringLiteral("1");
    DurataFreno = 0;
    p = CreaPaginaSelezione(QStringLiteral(" "), QString(), {});
    EXPECT_NE(p.Testo(QStringLiteral("= 60")), nullptr);
    EXPECT_NE(p.Testo(QStringLiteral("= 16")), nullptr);
    EXPECT_NE(p.Testo(QStringLiteral("= ") + Msg("RIASS FR1 LRID 13B")), nullptr);
    EXPECT_EQ(p.Testo(QStringLiteral("= 3000 h")), nullptr);
    EXPECT_EQ(p.Testo(Msg("SCHEDA FRENO I")), nullptr);
}

// Every number of the sheet in the user's decimal mark, the catalogue's number texts
// too, and none with a fraction of zeros.
TEST_F(SchedaSelezione, NumeriNelSegnoDecimaleDellUtente)
{
    Motoriduttore();
    const QString segno = SeparatoreDecimale;
    SeparatoreDecimale = QStringLiteral(",");
    StatoSelezione.Potenza = QStringLiteral("1.5");
    RigheSelezione[1].Fs = 1.5f;
    ConfigMotore.Cosphi = QStringLiteral("0,79");
    ConfigMotore.In = QStringLiteral("2.60");
    ConfigMotore.Jm = QStringLiteral("132,0");
    ConfigMotore.MsMn = QStringLiteral("10.05");
    FileDisegnoLubrificante = QStringLiteral("TappiB3.wmf");
    QuantitaLubrificante = QStringLiteral("Quantità olio =  1.0 [l]");
    LegendaTappi = QStringLiteral("S");
    LivelliTappi = QStringLiteral("3/8");
    const PaginaDocumento p = CreaPaginaSelezione(QStringLiteral(" "), QString(), {});
    SeparatoreDecimale = segno;
    for (const char* atteso : {"= 1,5 kW", "= 28,4 min", "= 1,5", "= 0,79", "= 2,6 A", "= 132 kg m² *10", "= 10,05",
                               "= 230/400 V  50 Hz ± 10 %", "  1 [l]", "3/8 \""}) {
        EXPECT_NE(p.Testo(QString::fromUtf8(atteso)), nullptr) << atteso << "\n" << Elenco(p);
    }
}

TEST_F(SchedaSelezione, ColonnaDestraTappiELeva)
{
    Motoriduttore();
    ConfigMotore.Leva = QStringLiteral("AB");
    // The plug drawing's lists: the letters in the legend, the sizes in the levels.
    FileDisegnoLubrificante = QStringLiteral("TappiB3.wmf");
    QuantitaLubrificante = QStringLiteral("Quantità olio =  1.2 [l]");
    LegendaTappi = QStringLiteral("S\\T\\L\\C\\S\\T");
    LivelliTappi = QStringLiteral("3/8\\3/8\\1/4\\1/2\\3/8\\3/8");
    const PaginaDocumento p = CreaPaginaSelezione(QStringLiteral(" "), QString(), {});
    EXPECT_TRUE(TestoIn(p, Breve("FORM1 STAB CK3"), {1220, -1454}, Titolo40));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("Quantità olio ="), {1220, -1982}, Riga35));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("  1.2 [l]"), {1620, -1982}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("S = ") + Msg("FORM1 MES OL 2"), {1220, YRiga(4230)}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("3/8 \""), {1620, YRiga(4230)}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("T = ") + Msg("FORM1 MES OL 3"), {1220, YRiga(4330)}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("L = ") + Msg("FORM1 MES OL 5"), {1220, YRiga(4430)}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("C = ") + Msg("FORM1 MES OL 4"), {1220, YRiga(4530)}));
    // The sixth plug line passes the lever's text; neither moves.
    EXPECT_TRUE(TestoIn(p, QStringLiteral("T = ") + Msg("FORM1 MES OL 3"), {1220, -2270}));
    EXPECT_TRUE(TestoIn(p, Msg("FORM1 LEVA SBL"), {1220, -2256}, Titolo40));

    // A lubricant line without "=" stands whole in the second part; no letters, no plug lines.
    QuantitaLubrificante = QStringLiteral("1.2 [l]");
    LegendaTappi.clear();
    ConfigMotore.Leva.clear();
    const PaginaDocumento q = CreaPaginaSelezione(QStringLiteral(" "), QString(), {});
    EXPECT_TRUE(TestoIn(q, QStringLiteral("1.2 [l]"), {1620, -1982}));
    for (const ElementoPagina* e : q.Testi())
        EXPECT_FALSE(e->punto.x() == 1220 && e->punto.y() < -1982) << e->testo.toStdString();
}

TEST_F(SchedaSelezione, RiduttoreSenzaMotore)
{
    StatoSelezione.TipoIngresso = QStringLiteral("HS");
    StatoSelezione.Polarita = QStringLiteral("2/4");
    StatoSelezione.GiriIngresso = 1400;
    SelezioneCorrente.CodiceIngresso = QStringLiteral("HS");
    SelezioneCorrente.DesignazioneRiduttore = QStringLiteral("F302UP 8");
    RecSelezione& r = RigheSelezione[1];
    r.M2 = 120;
    r.M2Bis = 60;
    r.N2 = 175;
    r.Rapporto = 8;
    r.Peso = QStringLiteral("8,4");
    PaginaDocumento p = CreaPaginaSelezione(QStringLiteral(" "), QString(), {});
    EXPECT_TRUE(TestoIn(p, Msg("RIASS E MORE MES 73"), {100, -230}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("F302UP 8"), {100, -280}, {QStringLiteral("Arial"), 45, 700}));
    EXPECT_TRUE(TestoIn(p, Msg("RIASS E MORE MES 70"), {350, -540}));
    EXPECT_TRUE(TestoIn(p, Msg("RIASS FR1 LRID 0B"), {100, YRiga(1275)}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("= 120 Nm"), {500, YRiga(1275)}));   // one torque for a gear unit
    // Chosen by torque, the unit has no input power: its row is left out, not "= 0 kW".
    EXPECT_EQ(p.Testo(Msg("RIASS FR1 LRID 1B")), nullptr);
    EXPECT_TRUE(TestoIn(p, QStringLiteral("= 8"), {500, YRiga(1375)}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("= 1400 min"), {500, YRiga(1475)}));
    // 15 units a character would put "-1" at 650, over the end of the value's "n": it
    // follows the value's last character instead.
    const ElementoPagina* valore = p.Testo(QStringLiteral("= 1400 min"));
    const ElementoPagina* esponente = p.Testo(QStringLiteral("-1"));
    ASSERT_NE(valore, nullptr);
    ASSERT_NE(esponente, nullptr);
    EXPECT_EQ(esponente->punto.y(), YRiga(1465));
    EXPECT_GT(esponente->punto.x(), 500 + 15 * 10);
    EXPECT_GE(esponente->punto.x(), RettangoloTestoPagina(*valore).right());
    EXPECT_LE(esponente->punto.x(), RettangoloTestoPagina(*valore).right() + 5);
    EXPECT_TRUE(TestoIn(p, QStringLiteral("= 8 kg"), {500, YRiga(1575)}));
    EXPECT_EQ(p.Testo(Msg("RIASS E MORE MES 71")), nullptr);
    EXPECT_EQ(p.Testo(Msg("RIASS E MORE MES 72")), nullptr);

    r.Kw1 = 1.1f;
    r.N1 = 2800;
    p = CreaPaginaSelezione(QStringLiteral(" "), QString(), {});
    EXPECT_TRUE(TestoIn(p, QStringLiteral("= 1.1 kW"), {500, YRiga(1375)}));
    EXPECT_NE(p.Testo(QStringLiteral("= 2800 min")), nullptr);
    // No output speed: neither speed nor power.
    r.N2 = 0;
    p = CreaPaginaSelezione(QStringLiteral(" "), QString(), {});
    EXPECT_EQ(p.Testo(QStringLiteral("= 1.1 kW")), nullptr);
}

// The gear unit's and the motor's weights summed in double precision and rounded as the
// sheet rounds, halves to the even kilogram: C 160 4 UH with an HT 112C 4 and its DC
// brake weighs 310,8 + 44,7 = 355,5 kg (TabPam's KGUH at adapter 112, Motori's Kg CFD).
TEST_F(SchedaSelezione, IlPesoSiSommaInDoppiaPrecisione)
{
    Motoriduttore();
    for (const char* segno : {".", ","}) {
        SCOPED_TRACE(segno);
        SeparatoreDecimale = QLatin1String(segno);
        RigheSelezione[1].Peso = QStringLiteral("310") + QLatin1String(segno) + QStringLiteral("8");
        ConfigMotore.Kg = QStringLiteral("44") + QLatin1String(segno) + QStringLiteral("7");
        const PaginaDocumento p = CreaPaginaSelezione(QStringLiteral(" "), QString(), {});
        EXPECT_NE(p.Testo(QStringLiteral("= 356 kg")), nullptr) << Elenco(p);
    }
}

// Real selections of the sample list, restored as the composer restores them.
TEST_F(SchedaSelezione, SelezioniDellaListaDiEsempio)
{
    RipristinaRiga(Lista, 1);   // compact gearmotor, series C
    PaginaDocumento p = CreaPaginaSelezione(QStringLiteral("2/9"), QStringLiteral("01/02/2024"), {});
    ASSERT_TRUE(p.errore.isEmpty());
    EXPECT_TRUE(TestoIn(p, Msg("RIASS E MORE MES 74"), {100, -180}));
    EXPECT_TRUE(TestoIn(p, SelezioneCorrente.DesignazioneRiduttore, {100, -330}));
    EXPECT_TRUE(TestoIn(p, SelezioneCorrente.DesignazioneMotore, {100, -430}));
    EXPECT_FALSE(SelezioneCorrente.DesignazioneMotore.isEmpty());
    EXPECT_NE(p.Testo(QStringLiteral("= ") + N(RigheSelezione[1].M2) + QStringLiteral(" Nm")), nullptr) << Elenco(p);
    EXPECT_NE(p.Testo(Msg("RIASS E MORE MES 71")), nullptr);
    EXPECT_NE(p.Testo(QStringLiteral("= ") + StatoSelezione.Potenza + QStringLiteral(" kW")), nullptr);

    RipristinaRiga(Lista, 8);   // brake motor with release lever, series F
    DatiPagineOfferta dati;
    dati.AccessoriDati = QStringLiteral("Kit antivibrante");
    p = CreaPaginaSelezione(QStringLiteral("3/9"), QStringLiteral("01/02/2024"), dati);
    EXPECT_NE(p.Testo(Msg("RIASS E MORE MES 72")), nullptr);
    EXPECT_NE(p.Testo(QStringLiteral("= FD")), nullptr) << Elenco(p);
    EXPECT_TRUE(TestoIn(p, Msg("FORM1 LEVA SBL"), {1220, -2256}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("Kit antivibrante"), {100, -528}));

    RipristinaRiga(Lista, 9);   // two-speed compact gearmotor
    p = CreaPaginaSelezione(QStringLiteral(" "), QString(), {});
    EXPECT_NE(p.Testo(QStringLiteral("= ") + N(RigheSelezione[1].M2) + QStringLiteral(" / ") + N(RigheSelezione[1].M2Bis) +
                      QStringLiteral(" Nm")),
              nullptr)
        << Elenco(p);

    RipristinaRiga(Lista, 4);   // gear unit with solid input shaft, series F
    p = CreaPaginaSelezione(QStringLiteral(" "), QString(), {});
    EXPECT_TRUE(TestoIn(p, Msg("RIASS E MORE MES 70"), {350, -540}));
    EXPECT_EQ(p.Testo(Msg("RIASS E MORE MES 71")), nullptr);
}

} // namespace
