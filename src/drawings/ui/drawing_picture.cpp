/*
 * Turns a metafile or bitmap file into a picture that can be painted at whatever size is asked,
 * and shows it in a clickable widget. DaFile wraps the loaded data in a painting function, Dipingi
 * runs that function, and QuadroImmagine calls it from paintEvent with its whole area. An empty
 * painting function is what marks a picture as empty.
 */
#include "drawings/ui/drawing_picture.h"

#include "drawings/wmf_file.h"
#include "drawings/wmf_painter.h"

#include <QImage>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

ImmagineDisegno::ImmagineDisegno(const QSizeF& naturale, Pittore pittore)
    : naturale_(naturale), pittore_(std::move(pittore))
{
}

std::optional<ImmagineDisegno> ImmagineDisegno::DaFile(const QString& percorso)
{
    if (percorso.isEmpty())
        return std::nullopt;
    if (std::optional<FileWmf> wmf = LeggiFileWmf(percorso)) {
        // The closure holds the file through a shared pointer, so copying the picture copies a
        // reference and the data lives as long as the last copy.
        auto file = std::make_shared<const FileWmf>(std::move(*wmf));
        const MisuraWmf misura = MisuraDisegnoWmf(*file);
        // A frame without width or height has no proportions to lay out, so the file is refused
        // here, without trying it as a bitmap.
        if (misura.cornice.width() <= 0 || misura.cornice.height() <= 0)
            return std::nullopt;
        return ImmagineDisegno(misura.cornice.size(), [file](QPainter& p, const QRectF& r) {
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            DisegnaWmf(p, *file, r);
            p.restore();
        });
    }
    QImageReader lettore(percorso);
    // The format is recognised from the file's bytes, so a wrong extension does not stop the
    // reading.
    lettore.setDecideFormatFromContent(true);
    const QImage letta = lettore.read();
    if (letta.isNull())
        return std::nullopt;
    auto bitmap = std::make_shared<const QImage>(letta);
    return ImmagineDisegno(QSizeF(bitmap->size()), [bitmap](QPainter& p, const QRectF& r) {
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(r, *bitmap);
        p.restore();
    });
}

void ImmagineDisegno::Dipingi(QPainter& painter, const QRectF& rettangolo) const
{
    if (pittore_ && !rettangolo.isEmpty())
        pittore_(painter, rettangolo);
}

QuadroImmagine::QuadroImmagine(QWidget* genitore) : QWidget(genitore)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void QuadroImmagine::ImpostaImmagine(const ImmagineDisegno& immagine)
{
    immagine_ = immagine;
    update();
}

void QuadroImmagine::Cancella()
{
    immagine_ = {};
    update();
}

void QuadroImmagine::paintEvent(QPaintEvent*)
{
    if (immagine_.Vuota())
        return;
    QPainter p(this);
    immagine_.Dipingi(p, QRectF(rect()));
}

void QuadroImmagine::mousePressEvent(QMouseEvent* evento)
{
    premuto_ = evento->button() == Qt::LeftButton;
    QWidget::mousePressEvent(evento);
}

void QuadroImmagine::mouseReleaseEvent(QMouseEvent* evento)
{
    // Qt sends the release to the widget that took the press, even when the pointer has left it,
    // so the position must be checked.
    const bool dentro = rect().contains(evento->position().toPoint());
    const bool era = premuto_;
    premuto_ = false;
    if (era && dentro && evento->button() == Qt::LeftButton && clic) {
        clic();   // may open a modal window or close this one: nothing of this object after it
        return;
    }
    QWidget::mouseReleaseEvent(evento);
}
