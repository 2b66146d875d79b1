/*
 * Fits windows, scaled content and message texts into limited room by plain arithmetic on the
 * values passed in. The functions don't call one another and keep no state, so they can be called
 * in any order. Sizes are cut down first and positions or line breaks settled afterwards, on the
 * reduced result.
 */
#include "foundation/screen_area.h"

#include <QStringList>

#include <algorithm>
#include <utility>

QRect DentroArea(const QRect& cliente, const QMargins& cornice, const QRect& area)
{
    const int larghezzaMassima = std::max(1, area.width() - cornice.left() - cornice.right());
    const int altezzaMassima = std::max(1, area.height() - cornice.top() - cornice.bottom());
    QRect r(cliente.topLeft(), QSize(std::min(cliente.width(), larghezzaMassima),
                                     std::min(cliente.height(), altezzaMassima)));
    const QRect telaio = r.marginsAdded(cornice);
    int dx = 0;
    int dy = 0;
    // With an area of x 0 to 99 and side frames of 5, a client at x 50 and 95 wide is cut to 90;
    // its frame ends at 144, so dx is -45 and the client lands at x 5.
    if (telaio.right() > area.right())
        dx = area.right() - telaio.right();
    // Tested after the right edge so that the left one wins when the frame is still wider than the
    // area.
    if (telaio.left() + dx < area.left())
        dx = area.left() - telaio.left();
    if (telaio.bottom() > area.bottom())
        dy = area.bottom() - telaio.bottom();
    if (telaio.top() + dy < area.top())
        dy = area.top() - telaio.top();
    return r.translated(dx, dy);
}

LimitiFinestra LimitiNelloSpazio(const LimitiFinestra& propri, const QSize& spazio)
{
    const auto lato = [](int minimo, int massimo, int stanza) {
        const int nuovoMinimo = std::min(minimo, std::max(0, stanza));
        // In a room of 600, limits 800/800 become 600/600, while 400/1200 stay as they are.
        return std::pair{nuovoMinimo, minimo == massimo ? nuovoMinimo : massimo};
    };
    const auto [minimoL, massimoL] = lato(propri.minimo.width(), propri.massimo.width(), spazio.width());
    const auto [minimoA, massimoA] = lato(propri.minimo.height(), propri.massimo.height(), spazio.height());
    return {{minimoL, minimoA}, {massimoL, massimoA}};
}

double FattoreRiduzione(const QSizeF& contenuto, const QSizeF& spazio)
{
    double f = 1.0;
    if (contenuto.width() > 0 && spazio.width() < contenuto.width())
        f = std::min(f, std::max(0.0, spazio.width()) / contenuto.width());
    // The smaller ratio wins: 200x100 into 100x80 gives 0.5, not 0.8. Negative room counts as 0.
    if (contenuto.height() > 0 && spazio.height() < contenuto.height())
        f = std::min(f, std::max(0.0, spazio.height()) / contenuto.height());
    return f;
}

QString TestoMessaggioLimitato(const QString& testo, int caratteri, int righe, int parola, QString* intero)
{
    QString breve = testo;
    bool tagliato = false;
    // Only whole lines, up to the limit of lines.
    const QStringList linee = breve.split(QLatin1Char('\n'));
    if (linee.size() > righe) {
        breve = linee.mid(0, righe).join(QLatin1Char('\n'));
        tagliato = true;
    }
    if (breve.size() > caratteri) {
        breve.truncate(caratteri);
        // Never half a surrogate pair.
        if (!breve.isEmpty() && breve.back().isHighSurrogate())
            breve.chop(1);
        tagliato = true;
    }
    if (tagliato)
        breve += QChar(0x2026);
    // A word as long as a line of the box (a path, a typed text without blanks) could
    // not wrap: it is broken where a line ends.
    QString spezzato;
    spezzato.reserve(breve.size() + breve.size() / std::max(1, parola));
    int lunghezzaParola = 0;
    for (const QChar c : breve) {
        if (c.isSpace()) {
            lunghezzaParola = 0;
        } else if (lunghezzaParola >= parola && !c.isLowSurrogate()) {
            // With `parola` 3, "abcdefg" becomes "abc", "def", "g"; a low surrogate never starts a
            // line, so pairs stay whole.
            spezzato += QLatin1Char('\n');
            lunghezzaParola = 0;
        }
        spezzato += c;
        if (!c.isSpace())
            ++lunghezzaParola;
    }
    // Breaking long words alone doesn't count as a cut.
    if (intero)
        *intero = tagliato ? testo : QString();
    return spezzato;
}
