// Where the values of a filled drawing stand: each text's box as the player draws it
// (font height, Arial metrics, alignment, turn), against the other texts and against
// every line drawn. A value may touch only its own dimension line, the line under its
// foot.
#include "drawing_overlaps.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QRectF>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "drawings/wmf_edit.h"
#include "drawings/wmf_file.h"
#include "drawings/wmf_records.h"

namespace {

qint16 I16(const QByteArray& p, qsizetype i)
{
    return static_cast<qint16>(static_cast<quint8>(p.at(i)) | (static_cast<quint8>(p.at(i + 1)) << 8));
}

struct Scritta {
    QString testo;
    QRectF box;
    bool verticale = false;
};

struct Contenuto {
    std::vector<Scritta> scritte;
    std::vector<QLineF> linee;
};

bool CreaOggetto(quint16 f)
{
    return f == wmf::CreatePenIndirect || f == wmf::CreateBrushIndirect || f == wmf::CreateFontIndirect ||
           f == wmf::CreatePalette || f == wmf::CreatePatternBrush || f == wmf::DibCreatePatternBrush || f == wmf::CreateRegion;
}

QString Descrivi(const QRectF& r)
{
    return QStringLiteral("[%1,%2 %3x%4]").arg(r.x(), 0, 'f', 0).arg(r.y(), 0, 'f', 0).arg(r.width(), 0, 'f', 0).arg(r.height(), 0, 'f', 0);
}

// Replays the object table (the lowest free slot takes each new object) to know each
// text's font, and the alignment; collects the segments of lines and polylines.
Contenuto Leggi(const FileWmf& f)
{
    Contenuto c;
    std::map<int, std::optional<CarattereWmf>> oggetti;
    std::optional<CarattereWmf> carattere;
    quint16 allineamento = 0;
    QPointF posizione;
    for (const RecordWmf& r : f.record) {
        const QByteArray& p = r.parametri;
        if (CreaOggetto(r.funzione)) {
            int slot = 0;
            while (oggetti.contains(slot))
                ++slot;
            oggetti[slot] = r.funzione == wmf::CreateFontIndirect ? LeggiCarattere(r) : std::nullopt;
            continue;
        }
        if (r.funzione == wmf::DeleteObject && p.size() >= 2) {
            oggetti.erase(I16(p, 0));
            continue;
        }
        if (r.funzione == wmf::SelectObject && p.size() >= 2) {
            const auto o = oggetti.find(I16(p, 0));
            if (o != oggetti.end() && o->second)
                carattere = o->second;
            continue;
        }
        if (r.funzione == wmf::SetTextAlign && p.size() >= 2) {
            allineamento = static_cast<quint16>(I16(p, 0));
            continue;
        }
        if (r.nascosto)
            continue;
        if ((r.funzione == wmf::MoveTo || r.funzione == wmf::LineTo) && p.size() >= 4) {
            const QPointF q(I16(p, 2), I16(p, 0));
            if (r.funzione == wmf::LineTo)
                c.linee.emplace_back(posizione, q);
            posizione = q;
        } else if (r.funzione == wmf::Polyline && p.size() >= 2) {
            const int n = I16(p, 0);
            for (int k = 1; k < n && 2 + 4 * k + 3 < p.size(); ++k)
                c.linee.emplace_back(QPointF(I16(p, 2 + 4 * (k - 1)), I16(p, 4 + 4 * (k - 1))), QPointF(I16(p, 2 + 4 * k), I16(p, 4 + 4 * k)));
        }
        const std::optional<TestoWmf> t = LeggiTesto(r);
        if (!t || !carattere || carattere->altezza == 0)
            continue;
        QFont font(carattere->nome.isEmpty() ? QStringLiteral("Arial") : carattere->nome);
        font.setPixelSize(std::abs(carattere->altezza));
        if (carattere->peso > 0)
            font.setWeight(static_cast<QFont::Weight>(std::clamp<int>(carattere->peso, 1, 1000)));
        const QFontMetricsF m(font);
        const QString testo = TestoElemento(r).value_or(QString());
        // Blanks paint nothing (a value the unit leaves out, kept in its place): no line
        // can cross them, nor can they cover another text.
        if (TestoElemento(r) && testo.trimmed().isEmpty())
            continue;
        const double w = m.horizontalAdvance(testo), a = m.ascent(), d = m.descent();
        // The box along the text's own run, the anchor at the origin.
        double x0 = 0;
        if ((allineamento & 6) == 6)
            x0 = -w / 2;
        else if (allineamento & 2)
            x0 = -w;
        double top = 0;   // top alignment: the box hangs under the anchor
        if ((allineamento & 24) == 24)
            top = -a;
        else if (allineamento & 8)
            top = -(a + d);
        const QRectF locale(x0, top, w, a + d);
        const bool verticale = carattere->inclinazione == 900;
        // Turned a quarter anticlockwise on the page: along the run is up.
        const QRectF box = verticale ? QRectF(top, -x0 - w, a + d, w) : locale;
        c.scritte.push_back({testo.trimmed(), box.translated(t->x, t->y), verticale});
    }
    return c;
}

// The dimension line a text labels: running the way the text runs, just under its
// box's foot (right of a turned text), overlapping it along its run.
bool Propria(const Scritta& s, const QLineF& l)
{
    const QRectF b = s.box;
    if (s.verticale) {
        if (l.x1() != l.x2())
            return false;
        const double x = l.x1();
        return x >= b.right() - 2 && x <= b.right() + 20 && std::max(l.y1(), l.y2()) > b.top() &&
               std::min(l.y1(), l.y2()) < b.bottom();
    }
    if (l.y1() != l.y2())
        return false;
    const double y = l.y1();
    return y >= b.bottom() - 2 && y <= b.bottom() + 20 && std::max(l.x1(), l.x2()) > b.left() &&
           std::min(l.x1(), l.x2()) < b.right();
}

bool Attraversa(const QLineF& l, const QRectF& r)
{
    if (r.contains(l.p1()) || r.contains(l.p2()))
        return true;
    const QLineF lati[] = {{r.topLeft(), r.topRight()}, {r.topRight(), r.bottomRight()},
                           {r.bottomRight(), r.bottomLeft()}, {r.bottomLeft(), r.topLeft()}};
    for (const QLineF& lato : lati)
        if (l.intersects(lato, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

} // namespace

void ControllaSovrapposizioni(const FileWmf& disegno, const std::string& nome)
{
    const Contenuto c = Leggi(disegno);
    // A pixel's rounding is no overlap: boxes shrink by one unit each side.
    const auto stretto = [](const QRectF& r) { return r.adjusted(1, 1, -1, -1); };
    for (size_t i = 0; i < c.scritte.size(); ++i) {
        const Scritta& a = c.scritte[i];
        for (size_t j = i + 1; j < c.scritte.size(); ++j) {
            const Scritta& b = c.scritte[j];
            EXPECT_FALSE(stretto(a.box).intersects(stretto(b.box)))
                << nome << ": \"" << a.testo.toStdString() << "\" " << Descrivi(a.box).toStdString() << " overlaps \""
                << b.testo.toStdString() << "\" " << Descrivi(b.box).toStdString();
        }
        for (const QLineF& l : c.linee) {
            if (Propria(a, l) || !Attraversa(l, stretto(a.box)))
                continue;
            ADD_FAILURE() << nome << ": \"" << a.testo.toStdString() << "\" " << Descrivi(a.box).toStdString()
                          << " is crossed by the line (" << l.x1() << "," << l.y1() << ")-(" << l.x2() << "," << l.y2() << ")";
        }
    }
}
