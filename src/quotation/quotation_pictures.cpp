#include "quotation/quotation_pictures.h"
#include "foundation/system_error.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cmath>

#include "document_pages/page_painter.h"
#include "drawings/wmf_file.h"
#include "drawings/wmf_painter.h"

namespace {

constexpr double TwipPerMillimetro = 1440.0 / 25.4;

// The smallest font height a metafile creates, in its logical units; 0 when none.
double FontMinimo(const FileWmf& file)
{
    double minimo = 0;
    for (const RecordWmf& r : file.record)
        if (r.funzione == wmf::CreateFontIndirect && r.parametri.size() >= 2)
            if (const double h = std::abs(ParametroI16(r.parametri, 0)); h > 0 && (minimo == 0 || h < minimo))
                minimo = h;
    return minimo;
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
            immagine.testoMinimo_ = FontMinimo(*file) * naturale.width() / cornice.width();
            return immagine;
        }
    }
    QImageReader lettore(percorso);
    lettore.setDecideFormatFromContent(true);
    const QImage letta = lettore.read();
    if (letta.isNull()) {
        if (errore)
            *errore = percorso + QStringLiteral(": ") + (erroreWmf.isEmpty() ? TestoSistemaInLingua(lettore.errorString()) : erroreWmf);
        return std::nullopt;
    }
    auto bitmap = std::make_shared<const QImage>(letta);
    const QSizeF pixel(bitmap->size());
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
    if (pittore_ && !rettangolo.isEmpty())
        pittore_(painter, rettangolo);
}
