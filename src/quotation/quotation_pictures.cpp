/*
 * Turns a file or a document page into a picture with a size in twips, a height-to-width ratio and
 * a function that paints it into a box. DaFile tries the path as a metafile first and, when that
 * fails or yields an empty frame, as a bitmap; from a metafile's records it also derives the
 * smallest font and the scale of the drawing. The paint function captures a shared pointer to what
 * was read, so Dipingi still has its data after the factory has returned.
 */
#include "quotation/quotation_pictures.h"
#include "foundation/system_error.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>

#include "document_pages/page_painter.h"
#include "drawings/drawing_scale.h"
#include "drawings/wmf_edit.h"
#include "drawings/wmf_file.h"
#include "drawings/wmf_records.h"
#include "drawings/wmf_painter.h"

namespace {

// An inch is 1440 twips and 25.4 millimetres, so a millimetre is about 56.69 twips.
constexpr double TwipPerMillimetro = 1440.0 / 25.4;

// The smallest font height a metafile prints a number in, in its logical units (its
// smallest font at all when it prints none); 0 when it has no font.
double FontMinimo(const FileWmf& file)
{
    static const QRegularExpression cifra(QStringLiteral("\\d"));
    TabellaOggetti oggetti;   // a font's height, 0 for other objects
    int scelto = 0, numeri = 0, tutti = 0;
    const auto minore = [](int& m, int h) {
        if (h > 0 && (m == 0 || h < m))
            m = h;
    };
    // Follows creations, selections and deletions in record order, since a text record does not
    // say which font it uses: that is the one selected last.
    for (const RecordWmf& r : file.record) {
        const QByteArray& p = r.parametri;
        if (wmf::CreaOggetto(r.funzione)) {
            // A negative height in a font record means character height instead of cell height, so
            // the magnitude is what counts.
            const int h = r.funzione == wmf::CreateFontIndirect && p.size() >= 2 ? std::abs(ParametroI16(p, 0)) : 0;
            // Pens, brushes and other objects take a slot too, with height 0; without them later
            // slot numbers would lead to the wrong object.
            oggetti.Crea(h);
            minore(tutti, h);
        } else if (r.funzione == wmf::DeleteObject && p.size() >= 2) {
            oggetti.Elimina(ParametroI16(p, 0));
        } else if (r.funzione == wmf::SelectObject && p.size() >= 2) {
            // Selecting an object that is not a font yields 0 and must leave the current font as
            // it is.
            if (const int h = oggetti.Valore(ParametroI16(p, 0)); h > 0)
                scelto = h;
        } else if (const std::optional<QString> t = TestoElemento(r); t && !r.nascosto && t->contains(cifra)) {
            minore(numeri, scelto);
        }
    }
    return numeri > 0 ? numeri : tutti;
}

} // namespace

ImmagineOfferta::ImmagineOfferta(QSizeF naturale, double rapporto, Pittore pittore)
    : naturale_(naturale), rapporto_(rapporto), pittore_(std::move(pittore))
{
}

std::optional<ImmagineOfferta> ImmagineOfferta::DaFile(const QString& percorso, QString* errore)
{
    if (percorso.isEmpty()) {
        if (errore)
            *errore = QStringLiteral("file \"\"");
        return std::nullopt;
    }
    QString erroreWmf;
    if (std::optional<FileWmf> letto = LeggiFileWmf(percorso, &erroreWmf)) {
        auto file = std::make_shared<const FileWmf>(std::move(*letto));
        const MisuraWmf misura = MisuraDisegnoWmf(*file);
        const QRectF cornice = misura.cornice;
        if (cornice.width() > 0 && cornice.height() > 0) {
            const QSizeF naturale = misura.millimetri * TwipPerMillimetro;
            ImmagineOfferta immagine(naturale, cornice.height() / cornice.width(), [file](QPainter& p, const QRectF& r) {
                p.save();
                p.setRenderHint(QPainter::Antialiasing);
                p.setRenderHint(QPainter::TextAntialiasing);
                DisegnaWmf(p, *file, r);
                p.restore();
            });
            // Logical units become twips by the ratio of the widths: a height of 20 in a frame
            // 1000 wide, shown 5000 twips wide, gives 100.
            immagine.testoMinimo_ = FontMinimo(*file) * naturale.width() / cornice.width();
            if (const std::optional<double> scala = ScalaQuote(QuoteNumeriche(*file)); scala && *scala > 0)
                immagine.millimetro_ = *scala * naturale.width() / cornice.width();
            return immagine;
        }
    }
    QImageReader lettore(percorso);
    lettore.setDecideFormatFromContent(true);
    const QImage letta = lettore.read();
    if (letta.isNull()) {
        // The metafile reader's reason is preferred; the bitmap reader's is used when the first
        // left none.
        if (errore)
            *errore = percorso + QStringLiteral(": ") + (erroreWmf.isEmpty() ? TestoSistemaInLingua(lettore.errorString()) : erroreWmf);
        return std::nullopt;
    }
    auto bitmap = std::make_shared<const QImage>(letta);
    const QSizeF pixel(bitmap->size());
    // 200 by 100 pixels give 3000 by 1500 twips and a ratio of 0.5.
    return ImmagineOfferta(pixel * 15.0, pixel.width() > 0 ? pixel.height() / pixel.width() : 1.0,
                           [bitmap](QPainter& p, const QRectF& r) {
                               p.save();
                               p.setRenderHint(QPainter::SmoothPixmapTransform);
                               p.drawImage(r, *bitmap);
                               p.restore();
                           });
}

ImmagineOfferta ImmagineOfferta::DaPagina(const PaginaDocumento& pagina)
{
    auto copia = std::make_shared<const PaginaDocumento>(pagina);
    ImmagineOfferta immagine(copia->Twips(), copia->Rapporto(),
                             [copia](QPainter& p, const QRectF& r) { DipingiPagina(p, *copia, r); });
    immagine.pagina_ = copia;
    return immagine;
}

double ImmagineOfferta::Rapporto() const
{
    return rapporto_ > 0 ? rapporto_ : 1.0;
}

void ImmagineOfferta::Dipingi(QPainter& painter, const QRectF& rettangolo) const
{
    // A default-constructed picture has no paint function, and calling an empty std::function
    // throws.
    if (pittore_ && !rettangolo.isEmpty())
        pittore_(painter, rettangolo);
}
