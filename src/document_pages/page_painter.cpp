#include "document_pages/page_painter.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QTransform>

#include <cmath>

#include "foundation/saved_file.h"

namespace {

// A face as it prints: the cell height and ascent per em, and the stretch that gives
// a face other than Arial (or its metric twins) Arial's widths, so that texts laid out
// for Arial keep their places.
struct MisureFaccia {
    double cellaPerEm = 1;
    double ascesaPerEm = 0.8;
    double stiramento = 1;   // horizontal scale of the texts
};

constexpr double kPixelRiferimento = 1000;
// Arial's ten digits measure 5.56 em and its cell 1.1172 em (the same for bold).
constexpr double kCifreArialPerCella = 5.56 / 1.1172;

QFont FontBase(const FontPagina& f)
{
    QFont font(f.faccia.isEmpty() ? QStringLiteral("Arial") : f.faccia);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(f.peso, 1, 1000)));
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

const MisureFaccia& Misure(const FontPagina& f)
{
    static QHash<QString, MisureFaccia> cache;
    const QString chiave = f.faccia + QLatin1Char('/') + QString::number(f.peso);
    const auto it = cache.constFind(chiave);
    if (it != cache.constEnd())
        return *it;

    QFont font = FontBase(f);
    font.setPixelSize(int(kPixelRiferimento));
    const QFontMetricsF m(font);
    MisureFaccia misure;
    const double cella = m.ascent() + m.descent();
    if (cella > 0) {
        misure.cellaPerEm = cella / kPixelRiferimento;
        misure.ascesaPerEm = m.ascent() / kPixelRiferimento;
    }
    const QString famiglia = QFontInfo(font).family();
    const bool metricaArial = famiglia.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
                              famiglia.compare(QLatin1String("Liberation Sans"), Qt::CaseInsensitive) == 0 ||
                              famiglia.compare(QLatin1String("Arimo"), Qt::CaseInsensitive) == 0;
    if (!metricaArial && cella > 0) {
        const double cifre = m.horizontalAdvance(QStringLiteral("0123456789")) / cella;
        if (cifre > 0)
            misure.stiramento = std::clamp(kCifreArialPerCella / cifre, 0.5, 2.0);
    }
    return *cache.insert(chiave, misure);
}

// The ink of a text at the reference size, from the start of its baseline. A
// quotation's sheets measure the same captions once an item, each a shaping of the
// text: the boxes are kept (a bounded number, as the faces' measures are).
QRectF InchiostroRiferimento(const FontPagina& f, const QString& testo)
{
    static QHash<QString, QRectF> tenuti;
    const QString chiave = f.faccia + QLatin1Char('/') + QString::number(f.peso) + QLatin1Char('/') + testo;
    if (const auto it = tenuti.constFind(chiave); it != tenuti.constEnd())
        return *it;
    QFont font = FontBase(f);
    font.setPixelSize(int(kPixelRiferimento));
    const QRectF inchiostro = QFontMetricsF(font).tightBoundingRect(testo);
    if (tenuti.size() >= 4096)
        tenuti.clear();
    tenuti.insert(chiave, inchiostro);
    return inchiostro;
}

QPen Penna(const PennaPagina& p)
{
    QPen pen(Qt::black, p.larghezza, p.stile == StilePenna::Punteggiata ? Qt::DotLine : Qt::SolidLine,
             Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

void DisegnaTesto(QPainter& painter, const ElementoPagina& e, const QTransform& totale)
{
    const MisureFaccia& misure = Misure(e.font);
    // The cell height on the device, measured along the page's vertical.
    const QLineF cella = totale.map(QLineF(QPointF(0, 0), QPointF(0, e.font.altezza)));
    const double em = cella.length() / misure.cellaPerEm;
    if (!(em >= 0.5))
        return;
    const int dpi = painter.device() ? std::max(painter.device()->logicalDpiY(), 1) : 96;
    QFont font = FontBase(e.font);
    font.setPointSizeF(std::min(em, 5000.0) * 72.0 / dpi);
    const QPointF angolo = totale.map(QPointF(e.punto));
    painter.setFont(font);
    const QPointF base(angolo.x(), angolo.y() + em * misure.ascesaPerEm);
    if (misure.stiramento == 1) {
        painter.drawText(base, e.testo);
        return;
    }
    painter.save();
    painter.translate(base);
    painter.scale(misure.stiramento, 1);
    painter.drawText(QPointF(0, 0), e.testo);
    painter.restore();
}

} // namespace

QRectF RettangoloTestoPagina(const ElementoPagina& e)
{
    if (e.tipo != ElementoPagina::Tipo::Testo || e.testo.trimmed().isEmpty() || e.font.altezza <= 0)
        return {};
    const MisureFaccia& misure = Misure(e.font);
    // The ink of the text at the reference size, from the start of its baseline.
    const QRectF inchiostro = InchiostroRiferimento(e.font, e.testo);
    // Page units per pixel of the reference size: the cell is `altezza` units high.
    const double scalaY = e.font.altezza / misure.cellaPerEm / kPixelRiferimento;
    const double scalaX = scalaY * misure.stiramento;
    const double base = misure.ascesaPerEm * kPixelRiferimento;
    return QRectF(e.punto.x() + inchiostro.left() * scalaX, -e.punto.y() + (base + inchiostro.top()) * scalaY,
                  inchiostro.width() * scalaX, inchiostro.height() * scalaY);
}

void DipingiPagina(QPainter& painter, const PaginaDocumento& pagina, const QRectF& rettangolo)
{
    const QSize cornice = pagina.Cornice();
    if (cornice.isEmpty() || rettangolo.isEmpty())
        return;
    painter.save();
    painter.setClipRect(rettangolo, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setBrush(Qt::NoBrush);

    // Page units, y upwards from the frame's top edge, onto the rectangle and on to the
    // device through whatever window, viewport and world mapping the caller set up.
    const double sx = rettangolo.width() / cornice.width();
    const double sy = rettangolo.height() / cornice.height();
    const QTransform pagina2painter(sx, 0, 0, -sy, rettangolo.left(), rettangolo.top());
    const QTransform totale = pagina2painter * painter.combinedTransform();
    painter.setViewTransformEnabled(false);

    for (const ElementoPagina& e : pagina.Elementi()) {
        switch (e.tipo) {
        case ElementoPagina::Tipo::Testo:
            painter.setWorldTransform(QTransform());
            painter.setPen(Qt::black);
            DisegnaTesto(painter, e, totale);
            break;
        case ElementoPagina::Tipo::Linea:
            painter.setWorldTransform(totale);
            painter.setPen(Penna(e.penna));
            painter.drawLine(e.punto, e.fine);
            break;
        case ElementoPagina::Tipo::Rettangolo:
            painter.setWorldTransform(totale);
            painter.setPen(Penna(e.penna));
            painter.drawRect(QRectF(QPointF(e.punto), QPointF(e.fine)).normalized());
            break;
        }
    }
    painter.restore();
}

QImage ImmaginePagina(const PaginaDocumento& pagina, double puntiPerPollice)
{
    const QSizeF mm = pagina.Millimetri();
    const QSize pixel(std::max(1, int(std::lround(mm.width() / 25.4 * puntiPerPollice))),
                      std::max(1, int(std::lround(mm.height() / 25.4 * puntiPerPollice))));
    QImage immagine(pixel, QImage::Format_RGB32);
    const int puntiPerMetro = int(std::lround(puntiPerPollice / 0.0254));
    immagine.setDotsPerMeterX(puntiPerMetro);
    immagine.setDotsPerMeterY(puntiPerMetro);
    immagine.fill(Qt::white);
    QPainter painter(&immagine);
    DipingiPagina(painter, pagina, QRectF(QPointF(0, 0), QSizeF(pixel)));
    painter.end();
    return immagine;
}

bool SalvaPaginaPdf(const PaginaDocumento& pagina, const QString& percorso)
{
    // Written whole beside the old file, which it replaces only once it is on the disk
    // (never through a link another user put in its place).
    FileSalvato file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter pdf(&file);
        pdf.setCreator(QStringLiteral("Lunardestro Catalogo"));
        pdf.setTitle(pagina.Nome());
        pdf.setResolution(1200);
        const QSizeF mm = pagina.Millimetri();
        // A custom size keeps its width and height as given in its own orientation.
        pdf.setPageLayout(QPageLayout(QPageSize(mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&pdf))
            return false;
        DipingiPagina(painter, pagina, QRectF(0, 0, pdf.width(), pdf.height()));
        if (!painter.end())
            return false;
    }
    QString motivo;
    return ConfermaFileSalvato(file, motivo);
}

bool SalvaPaginaImmagine(const PaginaDocumento& pagina, const QString& percorso, double puntiPerPollice)
{
    return ImmaginePagina(pagina, puntiPerPollice).save(percorso);
}
