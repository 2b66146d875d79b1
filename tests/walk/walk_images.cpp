/*
 * Paints the sheets of a quotation into white A4 images at 150 dpi and saves them as numbered
 * PNGs. With LUNAR_GIRO_IMMAGINI unset or empty it returns before the sheets are laid out.
 */
#include "walk_images.h"

#include <QDir>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QRegularExpression>

#include "quotation/quotation_output.h"

void SalvaImmaginiFogli(const DocumentoOfferta& doc, const QString& designazione)
{
    const QString cartella = qEnvironmentVariable("LUNAR_GIRO_IMMAGINI");
    if (cartella.isEmpty())
        return;
    QDir().mkpath(cartella);
    constexpr double kDpi = 150.0;
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Inch) * kDpi;
    QString nome = designazione.simplified();
    nome.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.]+")), QStringLiteral("_"));
    int n = 0;
    for (const FoglioOfferta& f : FogliOfferta(doc, a4.width() * 1440.0 / kDpi)) {
        const QSizeF carta = f.lista ? a4.transposed() : a4;
        QImage immagine(carta.toSize(), QImage::Format_RGB32);
        immagine.fill(Qt::white);
        {
            QPainter painter(&immagine);
            painter.setRenderHint(QPainter::Antialiasing);
            const QSizeF twips = carta * (1440.0 / kDpi);
            // The sheet is painted in twips and the window maps them onto the image: 1440 twips
            // fall on 150 dots, A4 being about 1240 dots or 11909 twips wide.
            painter.setWindow(0, 0, int(twips.width()), int(twips.height()));
            DipingiFoglioOfferta(painter, doc, f, twips);
        }
        immagine.save(QStringLiteral("%1/%2_%3.png").arg(cartella, nome).arg(++n));
    }
}
