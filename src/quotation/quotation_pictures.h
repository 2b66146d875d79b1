#pragma once

#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "document_pages/page.h"

class QPainter;
class QRectF;

// A picture a quotation sheet places: a metafile drawing, a bitmap or a quotation
// page, read once and painted as often as the outputs need (preview, printer, PDF,
// bitmap). Copies share what was read.
class ImmagineOfferta {
public:
    ImmagineOfferta() = default;

    // A metafile or a bitmap file; none when the file cannot be read as either.
    static std::optional<ImmagineOfferta> DaFile(const QString& percorso, QString* errore = nullptr);
    static ImmagineOfferta DaPagina(const PaginaDocumento& pagina);

    bool Vuota() const { return !pittore_; }
    // The picture's own size in twips (a metafile's declared size, a page's frame, a
    // bitmap at 15 twips a pixel).
    QSizeF NaturaleTwips() const { return naturale_; }
    // Height divided by width; 1 for a picture without width.
    double Rapporto() const;
    // The height of the smallest font a metafile prints a number in (of its smallest
    // font when it prints none) at the picture's own size (twips); 0 for
    // a picture without texts or not a metafile.
    double TestoMinimoTwips() const { return testoMinimo_; }
    // Twips a millimetre of what a metafile drawing shows, at the picture's own size,
    // by its dimensions' values; 0 when that is not known.
    double MillimetroTwips() const { return millimetro_; }
    // Paints the picture stretched into `rettangolo` (the painter's coordinates).
    void Dipingi(QPainter& painter, const QRectF& rettangolo) const;

    // The page, when the picture is one (nullptr otherwise).
    const PaginaDocumento* Pagina() const { return pagina_.get(); }

private:
    using Pittore = std::function<void(QPainter&, const QRectF&)>;
    ImmagineOfferta(QSizeF naturale, double rapporto, Pittore pittore);

    QSizeF naturale_;
    double rapporto_ = 1;
    double testoMinimo_ = 0;
    double millimetro_ = 0;
    Pittore pittore_;
    std::shared_ptr<const PaginaDocumento> pagina_;
};
