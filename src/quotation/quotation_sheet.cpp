/*
 * Lays out a quotation sheet as a list of text and picture items in twips, then paints or checks
 * that list. ComponiFoglio fills it either line by line for the product list or from the places
 * computed for a portrait page. DipingiFoglioComposto walks the items in order, so a later item
 * covers an earlier one. ControllaFoglio works on the rectangles from TestiFoglio, which adds the
 * texts inside placed pages to the sheet's own. The items hold plain pointers to pictures, so the
 * document must outlive the composed sheet.
 */
#include "quotation/quotation_sheet.h"

#include <QFontMetricsF>
#include <QPainter>

#include "document_pages/page_painter.h"
#include "quotation/product_list.h"

namespace {

// Overlaps and excesses below this many twips (a fiftieth of a millimetre) are the
// rounding of places, not something a reader sees.
constexpr double kTolleranza = 1.0;

// A point is 20 twips, so 12 points become a pixel size of 240. This gives the right size only on
// a painter whose unit is one twip; in return the metrics do not depend on the device's
// resolution.
QFont FontTwips(const QString& faccia, int punti, bool grassetto)
{
    QFont font(faccia);
    font.setStyleHint(faccia.startsWith(QLatin1String("Courier")) ? QFont::TypeWriter : QFont::SansSerif);
    font.setPixelSize(punti * 20);
    font.setBold(grassetto);
    return font;
}

// The list's sheets are written line by line, as a printer writes texts: each text
// with the top of its line at the current y, the next one a line lower.
class RigheFoglio {
public:
    explicit RigheFoglio(FoglioComposto& foglio) : foglio_(foglio) {}

    void Font(const QFont& font) { font_ = font; }
    // Writes a text with the top of its line at y and returns the y of the next line.
    double Scrivi(double x, double y, const QString& testo)
    {
        const QFontMetricsF m(font_);
        // A blank text makes no item but still moves y down, which is how the callers leave an
        // empty line.
        if (!testo.trimmed().isEmpty()) {
            VoceFoglio v;
            v.tipo = VoceFoglio::Tipo::Testo;
            v.testo = testo;
            v.font = font_;
            // drawText places a text by its baseline, so the ascent is added to the top of the
            // line; the ink box is measured from the baseline origin and moved along with it.
            v.base = QPointF(x, y + m.ascent());
            v.rettangolo = m.tightBoundingRect(testo).translated(v.base);
            foglio_.voci.push_back(std::move(v));
        }
        return y + m.lineSpacing();
    }
    void Immagine(const ImmagineOfferta& immagine, const QRectF& r, const QString& nome)
    {
        if (immagine.Vuota())
            return;
        VoceFoglio v;
        v.tipo = VoceFoglio::Tipo::Immagine;
        // The item borrows the picture: the caller must pass one that lives as long as the sheet,
        // not a temporary.
        v.immagine = &immagine;
        v.rettangolo = r;
        v.nome = nome;
        foglio_.voci.push_back(std::move(v));
    }

private:
    FoglioComposto& foglio_;
    QFont font_;
};

// Expects foglio.nome to be set already, since it is printed as the sheet's number. Heading,
// number, footer and logo have fixed places; from y 1200 on, each line starts where Scrivi says
// the previous one ended.
void ComponiFoglioLista(FoglioComposto& foglio, const DocumentoOfferta& doc, const FoglioOfferta& f)
{
    RigheFoglio r(foglio);
    r.Font(FontTwips(QStringLiteral("Arial"), 12, true));
    r.Scrivi(200, 400, foglio.nome);
    r.Font(FontTwips(QStringLiteral("Arial"), 7, true));
    r.Scrivi(300, kPiedeListaTwips, doc.piePagina);
    const ImmagineOfferta& logo = doc.logoLista;
    // On every sheet where the first one has it: 300 twips lower, as continuation
    // sheets once had it, the logo would lie under the sheet's number at y 400.
    r.Immagine(logo, QRectF(QPointF(250, 0), logo.NaturaleTwips()), QStringLiteral("logo"));

    r.Font(FontTwips(QStringLiteral("Courier"), 8, true));
    double y = 1200;
    const QString titolo = TitoloListaProdotti(doc.lingua);
    if (!titolo.isEmpty())
        y = r.Scrivi(300, y, titolo);
    y = r.Scrivi(0, y, {});
    // Measured over all the products, not just this sheet's rows, so that the columns stand at the
    // same place on every sheet of the list.
    const int quantita = LarghezzaQuantitaLista(doc.prodotti);
    y = r.Scrivi(300, y, IntestazioneListaProdotti(doc.lingua, quantita));
    r.Font(FontTwips(QStringLiteral("Courier"), 10, true));
    // The font is changed before this empty line, so the gap has the height of a 10 point line.
    y = r.Scrivi(0, y, {});
    // fineRighe is one past the last row; equal bounds give a sheet with headings and no products.
    for (int i = f.primaRiga; i < f.fineRighe; ++i) {
        const RigaStampaProdotto riga = RigaStampaListaProdotti(doc.prodotti[static_cast<size_t>(i)], quantita);
        y = r.Scrivi(300, y, riga.riga);
        for (const QString& pezzo : riga.seguitoCodice)
            y = r.Scrivi(300, y, pezzo);
        // From the product line's start, so that the accessories stand under the
        // designation column they belong to.
        for (const QString& accessorio : riga.accessori)
            y = r.Scrivi(300, y, RigaAccessoriListaProdotti(accessorio));
    }
}

// A picture's caption, centred over it in the room its place left there.
VoceFoglio Didascalia(const QString& testo, const QRectF& immagine)
{
    VoceFoglio v;
    v.tipo = VoceFoglio::Tipo::Testo;
    v.testo = testo;
    v.font = FontTwips(QStringLiteral("Arial"), 10, true);
    const QFontMetricsF m(v.font);
    const QRectF inchiostro = m.tightBoundingRect(testo);
    // Centres the ink, not the advance width: with the picture's centre at x 5000 and ink from 10
    // to 1010, the baseline starts at 5000 - 510 = 4490. Vertically the descent and 40 twips more
    // are kept free above the picture's top edge.
    v.base = QPointF(immagine.center().x() - inchiostro.center().x(), immagine.top() - m.descent() - 40);
    v.rettangolo = inchiostro.translated(v.base);
    return v;
}

QString DescriviTesto(const FoglioComposto& foglio, const TestoFoglio& t)
{
    QString d = QLatin1Char('"') + t.testo.trimmed() + QLatin1Char('"');
    // origine is an index into foglio.voci, so the text must come from TestiFoglio on this same
    // sheet, with its items unchanged since.
    if (t.origine >= 0)
        d += QStringLiteral(" (") + foglio.voci[static_cast<size_t>(t.origine)].nome + QLatin1Char(')');
    return d;
}

bool Sovrapposti(const QRectF& a, const QRectF& b)
{
    // The common area must exceed the tolerance both ways: boxes that share an edge, or a strip 1
    // twip high and 500 wide, do not count as overlapping.
    const QRectF i = a.intersected(b);
    return i.width() > kTolleranza && i.height() > kTolleranza;
}

bool Fuori(const QRectF& r, const QSizeF& pagina)
{
    // On a page 11000 twips wide a right edge at 11001 still passes, one at 11001.5 does not.
    return r.left() < -kTolleranza || r.top() < -kTolleranza || r.right() > pagina.width() + kTolleranza ||
           r.bottom() > pagina.height() + kTolleranza;
}

QString Misura(const QRectF& r)
{
    return QStringLiteral("[%1,%2 %3x%4 twips]")
        .arg(qRound(r.x())).arg(qRound(r.y())).arg(qRound(r.width())).arg(qRound(r.height()));
}

} // namespace

FoglioComposto ComponiFoglio(const DocumentoOfferta& doc, const FoglioOfferta& foglio, const QSizeF& paginaTwips)
{
    FoglioComposto c;
    c.pagina = paginaTwips;
    if (foglio.lista) {
        // Named before the composition, which writes this label on the sheet.
        c.nome = EtichettaFoglioLista(doc.numeroLista, foglio.indice, doc.Totale());
        ComponiFoglioLista(c, doc, foglio);
        return c;
    }
    const PaginaOfferta& pagina = doc.pagine[static_cast<size_t>(foglio.indice)];
    c.nome = pagina.etichetta;
    if (const PaginaDocumento* p = pagina.pagina.Pagina())
        c.nome += QLatin1Char(' ') + p->Nome();
    for (const Collocazione& k : CollocazioniPagina(pagina, doc.logo, paginaTwips.width())) {
        VoceFoglio v;
        v.tipo = VoceFoglio::Tipo::Immagine;
        v.immagine = k.immagine;
        v.rettangolo = k.rettangolo;
        v.nome = k.nome;
        // The background is recognised by address: another picture with the same content would not
        // be taken for it.
        v.sottofondo = k.immagine == &pagina.pagina;
        if (const PaginaDocumento* p = k.immagine->Pagina(); p && !v.sottofondo)
            v.nome += QLatin1Char(' ') + p->Nome();
        c.voci.push_back(std::move(v));
        // The caption is a text item of its own, following its picture, so ControllaFoglio checks
        // it against the other texts and all pictures but the background.
        if (!k.didascalia.isEmpty())
            c.voci.push_back(Didascalia(k.didascalia, k.rettangolo));
    }
    return c;
}

void DipingiFoglioComposto(QPainter& painter, const FoglioComposto& foglio)
{
    // Pen and font are changed below; the caller gets its painter back as it was.
    painter.save();
    painter.setPen(Qt::black);
    for (const VoceFoglio& v : foglio.voci) {
        if (v.tipo == VoceFoglio::Tipo::Immagine) {
            v.immagine->Dipingi(painter, v.rettangolo);
            continue;
        }
        painter.setFont(v.font);
        painter.drawText(v.base, v.testo);
    }
    painter.restore();
}

std::vector<TestoFoglio> TestiFoglio(const FoglioComposto& foglio)
{
    std::vector<TestoFoglio> testi;
    for (size_t i = 0; i < foglio.voci.size(); ++i) {
        const VoceFoglio& v = foglio.voci[i];
        if (v.tipo == VoceFoglio::Tipo::Testo) {
            testi.push_back({v.testo, v.rettangolo, -1});
            continue;
        }
        const PaginaDocumento* p = v.immagine->Pagina();
        // Metafiles and bitmaps offer no texts here, and a page with an empty frame would lead to
        // a division by zero below.
        if (!p || p->Cornice().isEmpty())
            continue;
        // As DipingiPagina stretches the page's frame onto the picture's box.
        const double sx = v.rettangolo.width() / p->Cornice().width();
        const double sy = v.rettangolo.height() / p->Cornice().height();
        for (const ElementoPagina* e : p->Testi()) {
            const QRectF r = RettangoloTestoPagina(*e);
            if (r.isEmpty())
                continue;
            // With a frame 10000 wide in a box 5000 wide at left 1000, sx is 0.5: a text at 2000,
            // 600 wide, lands at 1000 + 1000 = 2000 and is 300 wide. The item's index goes along,
            // so that the text is not reported as lying on its own picture.
            testi.push_back({e->testo,
                             QRectF(v.rettangolo.left() + r.left() * sx, v.rettangolo.top() + r.top() * sy,
                                    r.width() * sx, r.height() * sy),
                             static_cast<int>(i)});
        }
    }
    return testi;
}

QStringList ControllaFoglio(const FoglioComposto& foglio)
{
    QStringList problemi;
    const QString sul = foglio.nome + QStringLiteral(": ");
    const std::vector<TestoFoglio> testi = TestiFoglio(foglio);
    for (size_t i = 0; i < testi.size(); ++i) {
        const TestoFoglio& a = testi[i];
        if (Fuori(a.rettangolo, foglio.pagina))
            problemi << sul + DescriviTesto(foglio, a) + QStringLiteral(" leaves the printable area ") +
                            Misura(a.rettangolo);
        // Starting after i reports a pair once and never compares a text with itself.
        for (size_t j = i + 1; j < testi.size(); ++j)
            if (Sovrapposti(a.rettangolo, testi[j].rettangolo))
                problemi << sul + DescriviTesto(foglio, a) + QStringLiteral(" overlaps ") +
                                DescriviTesto(foglio, testi[j]);
        for (size_t k = 0; k < foglio.voci.size(); ++k) {
            const VoceFoglio& v = foglio.voci[k];
            // origine is -1 for the sheet's own texts and matches no index, so they are checked
            // against every picture that is not the background.
            if (v.tipo == VoceFoglio::Tipo::Immagine && !v.sottofondo && static_cast<int>(k) != a.origine &&
                Sovrapposti(a.rettangolo, v.rettangolo))
                problemi << sul + DescriviTesto(foglio, a) + QStringLiteral(" lies on the picture ") + v.nome +
                                QLatin1Char(' ') + Misura(v.rettangolo);
        }
    }
    // The page under the pictures is as large as the sheet's frame, blank where it
    // holds nothing: its texts were checked one by one above.
    for (const VoceFoglio& v : foglio.voci)
        if (v.tipo == VoceFoglio::Tipo::Immagine && !v.sottofondo && Fuori(v.rettangolo, foglio.pagina))
            problemi << sul + QStringLiteral("the picture ") + v.nome + QStringLiteral(" leaves the printable area ") +
                            Misura(v.rettangolo);
    return problemi;
}
