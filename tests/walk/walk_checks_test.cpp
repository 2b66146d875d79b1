// The walk's verdicts on cases made by hand: what excuses a unit, what fails the walk,
// a caption over its own drawing, a comparison that cannot be made, and one unit's
// sheets quoted in company against the same quoted alone.
#include <gtest/gtest.h>

#include "walk_run.h"
#include "walk_together.h"

namespace {

// Dots to a millimetre on the printed sheet, an inch being 25.4 mm, so that gaps on the paper can
// be written in millimetres.
constexpr double kMm = kPuntiStampa / 25.4;

// A unit with one candidate row. Its class is built from the series and the input alone, such as
// "KZ FA PAM"; a brake in the row does not enter it, and the flags for what the catalogue leaves
// out are set later by `esclusa`.
UnitaGiro Unita(const char* serie, const char* tipo, int grandezza, const QMap<QString, QString>& riga)
{
    UnitaGiro u;
    u.serie = QString::fromLatin1(serie);
    u.classe = u.serie + QStringLiteral(" FA ") + riga.value(QStringLiteral("ingresso"));
    u.tipo = QString::fromLatin1(tipo);
    u.grandezza = grandezza;
    u.candidati = {riga};
    return u;
}

// A refusal is excused only when the flag and the reason agree, so the cases change one of them at
// a time: the flag without its reason, the reason without its flag, and the brake's flag with no
// brake or another brake ordered.
TEST(ControlliGiro, OnlyWhatTheCataloguesTablesLeaveOutExcusesARefusedUnit)
{
    // What the catalogue leaves out is read from its grid and motor tables (UnitaSerie),
    // whatever the series, size or type: a refusal is excused only by its own reason.
    const auto riga = [](const char* ingresso, const char* freno = nullptr) {
        QMap<QString, QString> r{{QStringLiteral("ingresso"), QString::fromLatin1(ingresso)}};
        // Without a brake the key is absent from the row, not present with an empty value.
        if (freno)
            r[QStringLiteral("freno")] = QString::fromLatin1(freno);
        return r;
    };
    // The unit is taken by value, so the flags are set on a copy.
    const auto esclusa = [](UnitaGiro u, bool fuoriGriglia, bool senzaFreno) {
        u.fuoriGriglia = fuoriGriglia;
        u.senzaFreno = senzaFreno;
        return u;
    };
    // This text names a KZ type, yet it is also expected to excuse the C unit whose flag is set:
    // the verdict must not depend on the type named in the text.
    const QString griglia = QStringLiteral("KZ FA PAM: KZR 44_ i=10 is not in the wizard's grid for these inputs");
    // Here the value named does matter: the text refuses FD, so a unit ordered with FA is not
    // excused by it.
    const QString freno = QStringLiteral("KZ FA S freno FD: freno=FD is not offered ()");
    struct Caso {
        const char* nome;
        UnitaGiro unita;
        QString perche;
        bool voluto;
    } casi[] = {
        {"a type the grid never lists", esclusa(Unita("KZ", "KZR 44_", 44, riga("PAM")), true, false), griglia, true},
        {"a type the grid lists, refused for these inputs", esclusa(Unita("KZ", "KZR 44_", 44, riga("HS")), false, false), griglia, false},
        {"a type the grid never lists, refused otherwise", esclusa(Unita("KZ", "KZR 44_", 44, riga("PAM")), true, false),
         QStringLiteral("KZ FA PAM: adattatore=80 is not offered (63 71)"), false},
        {"another series' type the grid never lists", esclusa(Unita("C", "C502_", 50, riga("PAM")), true, false), griglia, true},
        {"no motor made with the brake", esclusa(Unita("KZ", "KZ 27_", 27, riga("S", "FD")), false, true), freno, true},
        {"no motor made with the brake, refused otherwise", esclusa(Unita("KZ", "KZ 27_", 27, riga("S", "FD")), false, true),
         QStringLiteral("KZ FA S freno FD: albero=20 is not offered (25)"), false},
        {"a motor made with the brake", esclusa(Unita("KZ", "KZ 27_", 27, riga("S", "FD")), false, false), freno, false},
        {"no brake ordered", esclusa(Unita("KZ", "KZ 27_", 27, riga("S")), false, true), freno, false},
        {"another brake refused", esclusa(Unita("C", "C502_", 50, riga("S", "FA")), false, true), freno, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(RifiutoVoluto(c.unita, c.perche), c.voluto);
    }
}

// Each result is a copy of a passing one with a single thing spoilt, so the one line expected
// shows that nothing else is reported beside it.
TEST(ControlliGiro, TheWalkFailsOnAnyFailureOnAClassWithNoUnitAndOnNoUnit)
{
    EsitoGiro buono;
    buono.unita = 2;
    buono.perClasse = {{QStringLiteral("C UH S"), 2}};
    EXPECT_TRUE(buono.Verdetto().isEmpty()) << buono.Verdetto().join(u'\n').toStdString();

    EsitoGiro guasto = buono;
    guasto.guasti.push_back({QStringLiteral("C UH S"), controllo::Scala, QStringLiteral("C 50 2 UH40"), QStringLiteral("part 1: 40 drawn 50")});
    EXPECT_EQ(guasto.Verdetto(), QStringList{QStringLiteral("[d scale] C UH S: C 50 2 UH40: part 1: 40 drawn 50")});

    EsitoGiro senzaClasse = buono;
    // The total still says 2 units, so a class left at zero has to fail by itself and not through
    // the total.
    senzaClasse.perClasse[QStringLiteral("KZ FA S freno FD")] = 0;
    EXPECT_EQ(senzaClasse.Verdetto(), QStringList{QStringLiteral("[made] KZ FA S freno FD: no unit of the class walked")});

    EsitoGiro vuoto;
    // A result with no classes either gives just this one line.
    EXPECT_EQ(vuoto.Verdetto(), QStringList{QStringLiteral("no unit walked")});
}

// A word of `testo` with its ink box `larga` x 35 dots at `angolo`.
ParolaStampata Parola(const QString& testo, QPointF angolo, double larga)
{
    ParolaStampata p;
    p.testo = testo;
    p.asse = {1, 0};
    p.contorno = QPolygonF(QRectF(angolo, QSizeF(larga, 35)));
    // `angolo` is the top left corner: a word at (900, 300) and 200 dots wide has its centre at
    // (1000, 317.5).
    p.centro = p.contorno.boundingRect().center();
    p.lunghezza = larga;
    p.altezza = 35;
    return p;
}

// First the caption is read off a sheet by position, then printed drawings are checked against the
// ordered parts. A drawing is recognised by its contents, never by its caption, which is why a
// swapped caption can be told from a missing part.
TEST(ControlliGiro, EachDrawingIsCheckedUnderItsOwnCaptionAndEachOrderedPartIsDrawnOnce)
{
    // The caption is the line printed in the room over the drawing; the heading's
    // accessory block higher up names the parts too but is no caption.
    const QRectF riquadro(800, 1000, 3000, 1500);
    FoglioStampato foglio;
    // The caption's words are listed backwards, so they must be put in order by where they stand:
    // x 1950, 2200, 2300. Their boxes end half a millimetre above the frame's top at 1000. The
    // heading's words end at 335, far above it, and "40" stands inside the frame.
    foglio.parole = {Parola(QStringLiteral("Braccio"), {900, 300}, 200), Parola(QStringLiteral("reazione"), {1150, 300}, 250),
                     Parola(QStringLiteral("reazione"), {2300, 1000 - 0.5 * kMm - 35}, 250),
                     Parola(QStringLiteral("di"), {2200, 1000 - 0.5 * kMm - 35}, 60),
                     Parola(QStringLiteral("Braccio"), {1950, 1000 - 0.5 * kMm - 35}, 200), Parola(QStringLiteral("40"), {1500, 1500}, 60)};
    EXPECT_EQ(DidascaliaSopra(foglio, riquadro), QStringLiteral("Braccio di reazione"));
    // Removes the three caption words, at places 2 to 4. The heading's words and the value inside
    // the frame remain, and neither may be taken for a caption.
    foglio.parole.erase(foglio.parole.begin() + 2, foglio.parole.begin() + 5);
    EXPECT_EQ(DidascaliaSopra(foglio, riquadro), QString());

    // Short bytes stand for the contents of a drawing; all that matters is that the two differ.
    const QByteArray braccio("arm"), kit("kit");
    const std::vector<ParteOrdinata> ordinate = {{QStringLiteral("torque arm"), QStringLiteral("Braccio di reazione"), braccio},
                                                 {QStringLiteral("anti-vibration kit"), QStringLiteral("Kit antivibrante"), kit}};
    const auto stampato = [](const char* didascalia, const QByteArray& contenuto) {
        return DisegnoStampato{QStringLiteral("accessory sheet"), QString::fromLatin1(didascalia), contenuto};
    };
    struct Caso {
        const char* nome;
        std::vector<DisegnoStampato> stampati;
        QStringList guasti;
    } casi[] = {
        {"each under its caption", {stampato("Braccio di reazione", braccio), stampato("Kit antivibrante", kit)}, {}},
        {"captions swapped",
         {stampato("Kit antivibrante", braccio), stampato("Braccio di reazione", kit)},
         {QStringLiteral("accessory sheet: \"Kit antivibrante\" over the torque arm, whose caption is \"Braccio di reazione\""),
          QStringLiteral("accessory sheet: \"Braccio di reazione\" over the anti-vibration kit, whose caption is \"Kit antivibrante\"")}},
        {"a drawing without caption",
         {stampato("", braccio), stampato("Kit antivibrante", kit)},
         {QStringLiteral("accessory sheet: \"\" over the torque arm, whose caption is \"Braccio di reazione\"")}},
        {"a part drawn twice, another on no sheet",
         {stampato("Braccio di reazione", braccio), stampato("Braccio di reazione", braccio)},
         {QStringLiteral("torque arm drawn 2 times"), QStringLiteral("anti-vibration kit ordered, drawn on no sheet")}},
        {"a drawing of no ordered part",
         {stampato("Braccio di reazione", braccio), stampato("Kit antivibrante", kit), stampato("Viti di fissaggio", "screws")},
         {QStringLiteral("accessory sheet: a drawing of no ordered part, under \"Viti di fissaggio\"")}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QStringList guasti;
        size_t controlli = 0;
        // Passed checks are returned too, with an empty text, so failures are gathered apart from
        // the count.
        for (const auto& [controllo, guasto] : ControllaDidascalie(c.stampati, ordinate)) {
            ++controlli;
            if (!guasto.isEmpty())
                guasti << guasto;
        }
        // One check for each printed drawing and one for each ordered part: three drawings against
        // two parts give five. A check silently skipped would show here even where no failure is
        // expected.
        EXPECT_EQ(controlli, c.stampati.size() + ordinate.size());
        EXPECT_EQ(guasti, c.guasti);
    }
    // In a German quotation the Italian caption is a wrong one, and named as the Italian.
    const std::vector<ParteOrdinata> tedesca = {{QStringLiteral("torque arm"), QStringLiteral("Drehmomentstütze"), braccio,
                                                 {{QStringLiteral("it"), QStringLiteral("Braccio di reazione")}, {QStringLiteral("en"), QStringLiteral("Torque arm")}}}};
    const auto inTedesco = ControllaDidascalie({stampato("Braccio di reazione", braccio)}, tedesca);
    // Stops the test here if the count is wrong, since the lines below index both results.
    ASSERT_EQ(inTedesco.size(), 2u);
    // The last "it" is the language code given with the part's other captions, not a pronoun.
    EXPECT_EQ(inTedesco[0].second, QStringLiteral("accessory sheet: \"Braccio di reazione\" over the torque arm, whose caption is "
                                                  "\"Drehmomentstütze\" (its caption in it)"));
    // The arm was drawn once, so its own check passes although the caption over it is wrong.
    EXPECT_EQ(inTedesco[1].second, QString());
    // A part its maker could not make is drawn on no sheet, whatever is printed.
    const std::vector<ParteOrdinata> nonFatta = {{QStringLiteral("torque arm"), QStringLiteral("Braccio di reazione"), {}}};
    // Drawing and part both come without contents, and that must not count as a match: the drawing
    // fails, and the part is still reported as not drawn.
    const auto esiti = ControllaDidascalie({stampato("Braccio di reazione", {})}, nonFatta);
    ASSERT_EQ(esiti.size(), 2u);
    EXPECT_FALSE(esiti[0].second.isEmpty());
    EXPECT_EQ(esiti[1].second, QStringLiteral("torque arm ordered, drawn on no sheet"));
}

TEST(ControlliGiro, AHollowUnitWhosePartsPrintNoneOfItsBoresFails)
{
    using Valori = std::map<QString, QString>;
    const auto v = [](const char* nome, const char* valore) { return Valori{{QString::fromLatin1(nome), QString::fromLatin1(valore)}}; };
    // A printed D is compared only if it is one of these bores: 40 is, so it contradicts the
    // designation's 35, while 160 is passed over.
    const QList<float> alberi = {30, 35, 40};
    struct Caso {
        const char* nome;
        std::vector<Valori> parti;
        // One empty text means a comparison was made and agreed. The part printing only H adds no
        // entry, so the first case expects a single result for its two parts.
        QStringList esiti;
    } casi[] = {
        {"the bore printed", {v("D", "35"), v("H", "120")}, {QString()}},
        {"another bore printed", {v("D", "40")}, {QStringLiteral("part 1: bore D 40, designation 35")}},
        // A D that is none of the bores names another size: no comparison by it.
        {"only another size's D", {v("D", "160")}, {QStringLiteral("bore 35 printed on no part")}},
        {"no D at all", {v("H", "120")}, {QStringLiteral("bore 35 printed on no part")}},
        {"no part", {}, {QStringLiteral("bore 35 printed on no part")}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(ConfrontaAlbero(QStringLiteral("35"), alberi, c.parti), c.esiti);
    }
}

// The sheets quoted alone are the reference, and each case alters one thing in the company's. Lost
// "20" is the delicate one: the same word also ends that sheet, so merely finding it there would
// not show that the torque had changed.
TEST(ControlliGiro, AUnitsSheetsQuotedInCompanyReadAsQuotedAlone)
{
    // Splitting at spaces gives the words their numbers, counted from 1 in the messages: in "C 50
    // 2 UH40 120 40" the fifth is "120".
    const auto foglio = [](const char* tipo, const char* parole) {
        return FoglioLetto{QString::fromLatin1(tipo), QString::fromLatin1(parole).split(u' ')};
    };
    const std::vector<FoglioLetto> solo = {foglio("drawing sheet", "C 50 2 UH40 120 40"),
                                           foglio("data sheet", "Coppia frenante = 20 Nm FD 20")};
    struct Caso {
        const char* nome;
        std::vector<FoglioLetto> insieme;
        QStringList differenze;
    } casi[] = {
        {"alike", solo, {}},
        {"the torque of the unit before",
         {solo[0], foglio("data sheet", "Coppia frenante = 15 Nm FD 20")},
         {QStringLiteral("data sheet 2: prints \"15\" in place of \"20\"")}},
        {"a sheet left out", {solo[0]}, {QStringLiteral("1 sheets, alone 2")}},
        {"another kind of sheet", {solo[0], foglio("accessory sheet", "Coppia frenante = 20 Nm FD 20")},
         {QStringLiteral("accessory sheet 2: alone a data sheet")}},
        {"values in another order",
         {foglio("drawing sheet", "C 50 2 UH40 40 120"), solo[1]},
         {QStringLiteral("drawing sheet 1: the same words in another order from word 5 (\"120\")")}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The order of the arguments matters: the words named as replaced or moved, and the count
        // after "alone", come from the first.
        EXPECT_EQ(ConfrontaFogli(solo, c.insieme), c.differenze);
    }
}

} // namespace
