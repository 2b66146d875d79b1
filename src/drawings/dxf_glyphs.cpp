#include "drawings/dxf_glyphs.h"

#include <QCoreApplication>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QThread>
#include <QTransform>

#include "foundation/test_hooks.h"

namespace {

// The size the outlines are made at, unhinted, so that they scale to any height.
constexpr double kPixelRiferimento = 256;

// One font, so one outline per glyph: a few hundred, whatever the drawings.
class Glifi {
public:
    Glifi()
    {
        QFont font(QStringLiteral("Sans Serif"));
        font.setPixelSize(static_cast<int>(kPixelRiferimento));
        font.setHintingPreference(QFont::PreferNoHinting);
        font_ = QRawFont::fromFont(font);
    }
    const QRawFont& Font() const { return font_; }
    const QPainterPath& Contorno(quint32 glifo)
    {
        auto it = contorni_.find(glifo);
        const bool fatto = it == contorni_.end();
        if (fatto)
            it = contorni_.insert(glifo, font_.pathForGlyph(glifo));
        Agganci().GlifoContornato(fatto);
        return *it;
    }
    // The font at a whole pixel size below the outlines' (each made once).
    const QRawFont& FontA(int pixel)
    {
        auto it = perPixel_.find(pixel);
        if (it == perPixel_.end()) {
            QRawFont f = font_;
            f.setPixelSize(pixel);
            it = perPixel_.insert(pixel, f);
        }
        return *it;
    }

private:
    QRawFont font_;
    QHash<quint32, QPainterPath> contorni_;
    QHash<int, QRawFont> perPixel_;
};

// The application's, kept while it runs; the font's glyphs belong to its thread.
Glifi* tenuti = nullptr;

void Libera()
{
    delete tenuti;
    tenuti = nullptr;
}

Glifi* GlifiDellApplicazione()
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return nullptr;
    if (!tenuti) {
        tenuti = new Glifi;
        qAddPostRoutine(Libera);
    }
    return tenuti;
}

// Characters the font sets one glyph each, left to right, with no shaping.
bool SenzaComposizione(const QString& testo)
{
    for (const QChar c : testo) {
        if (c.isSurrogate() || c.isMark())
            return false;
        switch (c.script()) {
        case QChar::Script_Common:
        case QChar::Script_Latin:
        case QChar::Script_Greek:
        case QChar::Script_Cyrillic:
            break;
        default:
            return false;
        }
    }
    return true;
}

// The glyphs of `testo` in `font` and where each stands; false for a text the font
// cannot set alone.
bool Glifo(const QRawFont& font, const QString& testo, QList<quint32>& indici, QList<QPointF>& avanzamenti)
{
    if (!font.isValid() || !SenzaComposizione(testo))
        return false;
    indici = font.glyphIndexesForString(testo);
    if (indici.size() != testo.size() || indici.contains(0u))
        return false;
    avanzamenti = font.advancesForGlyphIndexes(indici, QRawFont::KernedAdvances);
    return avanzamenti.size() == indici.size();
}

} // namespace

bool DipingiTestoGlifi(QPainter& painter, const QTransform& posto, const QString& testo, int pixel, const QColor& colore)
{
    Glifi* glifi = GlifiDellApplicazione();
    if (!glifi || pixel < 1 || pixel >= kAltezzaContornoDxf)
        return false;
    const QRawFont& font = glifi->FontA(pixel);
    QList<quint32> indici;
    QList<QPointF> avanzamenti;
    if (!Glifo(font, testo, indici, avanzamenti))
        return false;
    QList<QPointF> posizioni;
    posizioni.reserve(avanzamenti.size());
    double x = 0;
    for (const QPointF& a : avanzamenti) {
        posizioni.append(QPointF(x, 0));
        x += a.x();
    }
    QGlyphRun riga;
    riga.setRawFont(font);
    riga.setGlyphIndexes(indici);
    riga.setPositions(posizioni);
    painter.setTransform(posto);
    painter.setPen(colore);
    painter.drawGlyphRun(QPointF(0, 0), riga);
    return true;
}

bool DipingiTestoContornato(QPainter& painter, const QTransform& posto, const QString& testo, double pixel,
                            const QColor& colore, const QRectF& schermo)
{
    Glifi* glifi = GlifiDellApplicazione();
    QList<quint32> indici;
    QList<QPointF> avanzamenti;
    if (!glifi || !Glifo(glifi->Font(), testo, indici, avanzamenti))
        return false;
    bool invertibile = false;
    const QRectF vista = posto.inverted(&invertibile).mapRect(schermo);
    const bool tutti = !invertibile || schermo.isEmpty();
    const double scala = pixel / kPixelRiferimento;
    double x = 0;
    for (qsizetype i = 0; i < indici.size(); ++i) {
        const double avanti = avanzamenti[i].x() * scala;
        // The glyph's room: its advance, from the ascent to the descent (accents and
        // italics may pass it a little; a margin of the height covers them).
        const QRectF posizione(x - pixel, -2 * pixel, avanti + 2 * pixel, 3 * pixel);
        if (tutti || posizione.intersects(vista)) {
            const QPainterPath& contorno = glifi->Contorno(indici[i]);
            if (!contorno.isEmpty()) {
                painter.setTransform(QTransform(scala, 0, 0, scala, x, 0) * posto);
                painter.fillPath(contorno, colore);
            }
        }
        x += avanti;
    }
    painter.setTransform(posto);
    return true;
}
