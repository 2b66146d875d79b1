// Where the pictures of each kind of quotation page go on a printed page, with
// pictures of known proportions standing in for the drawings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QTemporaryDir>

#include "drawings/wmf_builder.h"
#include "quotation/drawing_rows.h"
#include "quotation/quotation_document.h"
#include "quotation/quotation_sheet.h"

namespace {

// A picture `larghezza` x `altezza` (its own size in twips is proportional).
ImmagineOfferta Quadro(int larghezza, int altezza)
{
    return ImmagineOfferta::DaPagina(PaginaDocumento(QStringLiteral("Quadro"), QSize(larghezza, altezza)));
}

std::vector<QRectF> Rettangoli(const PaginaOfferta& p, const ImmagineOfferta& logo, double larghezza)
{
    std::vector<QRectF> r;
    for (const Collocazione& c : CollocazioniPagina(p, logo, larghezza))
        r.push_back(c.rettangolo);
    return r;
}

constexpr double Pw = 11000;   // page width in twips
// Where a drawing at the left stands: 5 mm off the paper's edge, for the values of its
// outer dimensions.
constexpr double Sinistra = 284;

TEST(Collocazioni, PaginaDisegniPartiImpilateEMargine)
{
    const ImmagineOfferta logo = Quadro(1000, 250);
    PaginaOfferta p;
    p.tipo = TipoPaginaOfferta::Disegni;
    p.pagina = Quadro(2000, 2900);
    p.disegni = {Quadro(2970, 2100), Quadro(1000, 500), Quadro(1000, 500), Quadro(1000, 500), Quadro(1000, 500)};
    p.margine = 1100;
    p.parte3Destra = false;
    p.parte4Destra = true;
    const std::vector<QRectF> r = Rettangoli(p, logo, Pw);
    ASSERT_EQ(r.size(), 6u);   // logo, heading, four parts (a fifth is never printed)
    EXPECT_EQ(r[0], QRectF(QPointF(250, 300), logo.NaturaleTwips()));
    EXPECT_EQ(r[1], QRectF(0, 0, Pw, Pw * 1.45));
    const double w = Pw - 1100;
    const double y1 = 3575;   // 11000 x 0.325
    EXPECT_EQ(r[2], QRectF(Sinistra, y1, w, w * 2100 / 2970));
    const double y2 = std::nearbyint(y1 + w * 2100 / 2970);
    EXPECT_EQ(r[3], QRectF(Sinistra, y2, w, w / 2));
    EXPECT_EQ(r[4].x(), Sinistra);
    EXPECT_EQ(r[5].x(), Pw - 4500);
    EXPECT_EQ(r[5].y(), std::nearbyint(r[4].bottom()));
}

// A drawing of a tall side view and two end views: one under the other they would be
// made so small to fit the page that their values could not be read; the end views
// share a row instead, and every part prints at least as large as its own size.
TEST(Collocazioni, PartiCheImpilateSarebberoIlleggibiliDividonoUnaFila)
{
    // Texts 240 twips high at the parts' own size, to print at 100 at least.
    const AreaDisegni area{11906, 600, 284, 3870, 15800, 100};
    const std::vector<ParteDisegno> parti = {{QSizeF(14740, 9070), 0, 240}, {QSizeF(7000, 5600), 0, 240}, {QSizeF(7000, 5600), 0, 240}};
    const std::vector<QRectF> r = DisponiParti(parti, area);
    ASSERT_EQ(r.size(), 3u);
    const double w = 11906 - 600;
    EXPECT_EQ(r[0], QRectF(284, 3870, w, w * 9070 / 14740));
    EXPECT_EQ(r[1].top(), std::nearbyint(r[0].bottom()));
    EXPECT_EQ(r[2].top(), r[1].top());
    EXPECT_EQ(r[1], QRectF(284, r[1].top(), w / 2, w / 2 * 0.8));
    EXPECT_EQ(r[2].left(), r[1].right());
    EXPECT_LE(r[2].bottom(), area.fine);
    for (size_t k = 0; k < r.size(); ++k)
        EXPECT_GE(240 * r[k].width() / parti[k].naturale.width(), 100) << k;

    // A part left out takes no room; with room enough the parts stay one under the other.
    const std::vector<QRectF> due = DisponiParti({{QSizeF(14740, 9070), 0, 240}, {}, {QSizeF(7000, 2000), 0, 240}}, area);
    EXPECT_TRUE(due[1].isEmpty());
    EXPECT_EQ(due[2], QRectF(284, std::nearbyint(due[0].bottom()), w, w * 2000 / 7000));
}

// The parts of one page print at one scale: a millimetre of the unit as long on paper
// in each (a side view of 700 x 300 mm and an end view of 300 x 300 mm, drawn at their
// own sizes at scales 2:1 apart). A part whose texts would print too small at that
// scale is made larger, at most 2.5 times; further only when nothing else lets them
// print readably. The page is filled: a row as wide as the page, or the parts as tall as
// the room.
TEST(Collocazioni, LePartiDiUnaPaginaStampanoAUnaScala)
{
    const AreaDisegni area{11906, 600, 284, 3870, 15800, 100};
    const double w = 11906 - 600, alto = 15800 - 3870;
    struct Caso {
        const char* nome;
        double testoFianco, testoTesta;   // smallest text of each part at its own size (twips)
        double rapporto;                   // the end view's scale against the side view's
        bool leggibili;                    // every text prints readably
    };
    const Caso casi[] = {
        {"texts readable at one scale", 240, 120, 1.0, true},
        {"the end view's texts need it larger", 240, 40, 25 / (4430.0 / 300), true},
        {"no more than 2.5 times when that leaves them unreadable either way", 400, 20, 2.5, false},
        {"further when only that lets every text print readably", 400, 30, (100.0 / 3) / (1930.0 / 300), true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::vector<ParteDisegno> parti = {{QSizeF(14000, 6000), 0, c.testoFianco, 20},
                                                 {QSizeF(3000, 3000), 0, c.testoTesta, 10}};
        const std::vector<QRectF> r = DisponiParti(parti, area);
        ASSERT_EQ(r.size(), 2u);
        const double fianco = r[0].width() / 14000 * 20, testa = r[1].width() / 3000 * 10;   // twips a mm
        EXPECT_NEAR(testa / fianco, c.rapporto, 0.01);
        for (size_t k = 0; k < r.size() && c.leggibili; ++k)
            EXPECT_GE(parti[k].testo * r[k].width() / parti[k].naturale.width(), area.testoMinimo * 0.999) << k;
        const bool pieno = std::abs(std::max(r[0].right(), r[1].right()) - area.bordo - w) < 1
                           || std::abs(std::max(r[0].bottom(), r[1].bottom()) - area.inizio - alto) < 2;
        EXPECT_TRUE(pieno) << r[0].right() << " " << r[1].bottom();
        EXPECT_TRUE(r[0].bottom() <= r[1].top() + 1 || r[0].right() <= r[1].left() + 1) << "parts overlap";
    }
    // The end view alone on the last row is not drawn as wide as the page: at 3:1, as
    // the rows made it before, its values would print at three times the others' size.
    const std::vector<QRectF> r = DisponiParti({{QSizeF(14000, 6000), 0, 240, 20}, {QSizeF(3000, 3000), 0, 120, 10}}, area);
    EXPECT_EQ(r[0].left(), area.bordo);
    EXPECT_EQ(r[0].width(), w);
    EXPECT_EQ(r[1].top(), std::nearbyint(r[0].bottom()));
    EXPECT_NEAR(r[1].width(), w / 700 * 300, 1);
}

// A drawing's scale on the page comes from its dimensions: 500 logical units that say
// 250 (mm) in a 1000-unit frame 100 mm wide at its own size. Its readable size is its
// numbers' smallest font, not a smaller label's.
TEST(Collocazioni, UnDisegnoDaLaSuaScalaDalleQuoteEIlTestoMinimoDaiNumeri)
{
    CostruttoreWmf c(QRect(0, 0, 1000, 500));   // 254 units an inch: 100 x 50 mm
    c.AllineamentoTesto(6 | 8);
    c.Seleziona(c.Penna(0, 2));
    c.Seleziona(c.Carattere(-10));
    c.Testo(100, 100, QStringLiteral("B"));
    c.Seleziona(c.Carattere(-30));
    c.Linea(200, 300, 700, 300);
    c.Poligono({{200, 300}, {232, 291}, {232, 309}});
    c.Poligono({{700, 300}, {668, 291}, {668, 309}});
    c.Testo(450, 288, QStringLiteral("250"));
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("quota.wmf"));
    ASSERT_TRUE(ScriviFileWmf(c.File(), percorso));
    const std::optional<ImmagineOfferta> d = ImmagineOfferta::DaFile(percorso);
    ASSERT_TRUE(d);
    const double twipsUnita = d->NaturaleTwips().width() / 1000;
    EXPECT_NEAR(d->NaturaleTwips().width(), 100 * 1440 / 25.4, 1);
    EXPECT_NEAR(d->MillimetroTwips(), 2 * twipsUnita, 0.01);
    EXPECT_NEAR(d->TestoMinimoTwips(), 30 * twipsUnita, 0.01);
}

TEST(Collocazioni, SchedaDatiDisegniADestraConAltezzaLimitata)
{
    const ImmagineOfferta logo = Quadro(1000, 250);
    PaginaOfferta p;
    p.tipo = TipoPaginaOfferta::SchedaDati;
    p.pagina = Quadro(2000, 2900);
    p.posizione = Quadro(1000, 2000);        // 3800 wide would be 7600 high: capped at 5000
    p.lubrificazione = Quadro(1000, 500);    // 3800 x 1900
    p.leva = Quadro(100, 100);
    const std::vector<QRectF> r = Rettangoli(p, logo, Pw);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[1], QRectF(QPointF(0, 0), p.pagina.NaturaleTwips()));
    EXPECT_EQ(r[2], QRectF(std::nearbyint(Pw - (2500 + 1500)), 3000, 2500, 5000));
    EXPECT_EQ(r[3], QRectF(std::nearbyint(Pw - (3800 + 700)), 8500, 3800, 1900));
    // the lever stands 1000 to the right of the last drawing's left edge
    EXPECT_EQ(r[4], QRectF(1000 + r[3].x(), 13300, Pw - 10200, Pw - 10200));

    // without drawings the lever stands at 1000
    p.posizione = {};
    p.lubrificazione = {};
    const std::vector<QRectF> s = Rettangoli(p, logo, Pw);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[2].x(), 1000);
}

TEST(Collocazioni, AccessoriCalettatoreApplicazione)
{
    const ImmagineOfferta logo;   // a missing logo is left out
    PaginaOfferta a;
    a.tipo = TipoPaginaOfferta::Accessori;
    a.pagina = Quadro(2000, 2900);
    a.disegni = {Quadro(1000, 500), Quadro(1000, 250)};
    a.aggiuntiva = Quadro(10, 10);
    std::vector<QRectF> r = Rettangoli(a, logo, Pw);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1], QRectF(2000, 3575, Pw - 4000, (Pw - 4000) / 2));
    EXPECT_EQ(r[2], QRectF(600, 4000, 1500, 1500));
    EXPECT_EQ(r[3], QRectF(2000, 3575 + 3500, Pw - 4000, (Pw - 4000) / 4));

    PaginaOfferta c;
    c.tipo = TipoPaginaOfferta::Calettatore;
    c.pagina = Quadro(2000, 2900);
    c.calettatore = Quadro(1000, 500);
    r = Rettangoli(c, logo, Pw);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1], QRectF(400, 1250, Pw * 0.9, Pw * 0.45));

    PaginaOfferta e;
    e.tipo = TipoPaginaOfferta::Applicazione;
    e.pagina = Quadro(2000, 2900);
    e.schema = Quadro(1000, 1000);
    e.grafico = Quadro(1100, 650);
    r = Rettangoli(e, logo, Pw);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1], QRectF(std::nearbyint(Pw - (3200 + 1700)), 3250, 3200, 3200));
    EXPECT_EQ(r[2], QRectF(Pw - 6700, 7000, 6000, 6000.0 * 650 / 1100));
}

// Each accessory drawing stands under its own caption, in the room left over it, and
// the sheet reads clean; the shrink disc under its own too.
TEST(Collocazioni, EachAccessoryDrawingUnderItsOwnCaption)
{
    DocumentoOfferta doc;
    PaginaOfferta a;
    a.tipo = TipoPaginaOfferta::Accessori;
    a.pagina = Quadro(2000, 2900);
    a.disegni = {Quadro(1600, 500), Quadro(1600, 500), Quadro(1600, 500)};
    a.didascalie = {QStringLiteral("Albero lento doppio"), QStringLiteral("Viti di fissaggio"),
                    QStringLiteral("Limitatore di coppia L1")};
    PaginaOfferta c;
    c.tipo = TipoPaginaOfferta::Calettatore;
    c.pagina = Quadro(2000, 2900);
    c.calettatore = Quadro(1000, 1000);
    c.didascalie = {QStringLiteral("Calettatore")};
    doc.pagine = {a, c};
    for (int indice : {0, 1}) {
        const FoglioComposto foglio = ComponiFoglio(doc, FoglioOfferta{false, indice, 0, 0}, QSizeF(Pw, Pw * 1.45));
        const PaginaOfferta& p = doc.pagine[static_cast<size_t>(indice)];
        std::vector<const VoceFoglio*> disegni, didascalie;
        for (const VoceFoglio& v : foglio.voci)
            (v.tipo == VoceFoglio::Tipo::Testo ? didascalie : disegni).push_back(&v);
        disegni.erase(disegni.begin(), disegni.begin() + 1);   // the heading page
        ASSERT_EQ(didascalie.size(), p.didascalie.size());
        ASSERT_EQ(disegni.size(), p.didascalie.size());
        for (size_t k = 0; k < didascalie.size(); ++k) {
            SCOPED_TRACE(p.didascalie[k].toStdString());
            EXPECT_EQ(didascalie[k]->testo, p.didascalie[k]);
            const QRectF& testo = didascalie[k]->rettangolo;
            const QRectF& disegno = disegni[k]->rettangolo;
            EXPECT_LE(testo.bottom(), disegno.top());
            EXPECT_GT(testo.top(), disegno.top() - kAltezzaDidascalia);
            EXPECT_NEAR(testo.center().x(), disegno.center().x(), 1);
        }
        EXPECT_TRUE(ControllaFoglio(foglio).isEmpty()) << ControllaFoglio(foglio).join(u'\n').toStdString();
    }
}

// The product list's accessory lines stand under the designation of their unit, a
// line apart, each clear of the next.
TEST(Collocazioni, ListAccessoriesStandUnderTheirDesignation)
{
    DocumentoOfferta doc;
    doc.prodotti = {{QStringLiteral("L0001"), QStringLiteral("C 20 2 UH25FA"), QStringLiteral("2"),
                     {QStringLiteral("Albero lento doppio"), QStringLiteral("Braccio di reazione"), QStringLiteral("Kit antivibrante")}}};
    const FoglioComposto foglio = ComponiFoglio(doc, FoglioOfferta{true, 0, 0, 1}, QSizeF(Pw * 1.45, Pw));
    // Where a text's character `k` begins on the sheet.
    const auto colonna = [](const VoceFoglio& v, int k) { return v.base.x() + QFontMetricsF(v.font).horizontalAdvance(v.testo.left(k)); };
    const VoceFoglio* prodotto = nullptr;
    std::vector<const VoceFoglio*> accessori;
    for (const VoceFoglio& v : foglio.voci) {
        if (v.testo.contains(QLatin1String("C 20 2 UH25FA")))
            prodotto = &v;
        else if (std::any_of(doc.prodotti[0].accessori.begin(), doc.prodotti[0].accessori.end(),
                             [&](const QString& a) { return v.testo.trimmed() == a; }))
            accessori.push_back(&v);
    }
    ASSERT_TRUE(prodotto);
    ASSERT_EQ(accessori.size(), 3u);
    const double designazione = colonna(*prodotto, static_cast<int>(prodotto->testo.indexOf(QLatin1String("C 20"))));
    double sopra = prodotto->rettangolo.bottom();
    for (const VoceFoglio* a : accessori) {
        SCOPED_TRACE(a->testo.toStdString());
        EXPECT_NEAR(colonna(*a, static_cast<int>(a->testo.size() - a->testo.trimmed().size())), designazione, 1);
        EXPECT_GT(a->rettangolo.top(), sopra);
        sopra = a->rettangolo.bottom();
    }
    EXPECT_TRUE(ControllaFoglio(foglio).isEmpty()) << ControllaFoglio(foglio).join(u'\n').toStdString();
}

// A drawing the user chose to go on without (an empty picture) takes no room: the
// next one stands where it would have stood.
TEST(Collocazioni, DisegnoSaltatoNonLasciaSpazio)
{
    const ImmagineOfferta logo;
    const double y1 = 3575;   // 11000 x 0.325
    const struct {
        TipoPaginaOfferta tipo;
        double x, larghezza;
    } casi[] = {
        {TipoPaginaOfferta::Disegni, Sinistra, Pw - 600},
        {TipoPaginaOfferta::Accessori, 2000, Pw - 4000},
    };
    for (const auto& c : casi) {
        PaginaOfferta p;
        p.tipo = c.tipo;
        p.pagina = Quadro(2000, 2900);
        p.disegni = {ImmagineOfferta(), Quadro(1000, 500)};
        const std::vector<QRectF> r = Rettangoli(p, logo, Pw);
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[1], QRectF(c.x, y1, c.larghezza, c.larghezza / 2));
    }
}

TEST(Collocazioni, ArrotondamentoAlPari)
{
    EXPECT_EQ(Vicino(2.5), 2);
    EXPECT_EQ(Vicino(3.5), 4);
    EXPECT_EQ(Vicino(-2.5), -2);
}

} // namespace
