// Where the pictures of each kind of quotation page go on a printed page, with
// pictures of known proportions standing in for the drawings.
#include <gtest/gtest.h>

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
