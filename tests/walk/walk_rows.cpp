/*
 * Judges two things on a printed page: whether values touch in their ink, and whether drawing
 * parts print at scales too far apart. Both answers are texts for a person, empty when the page
 * passes. ValoriSovrapposti takes the recorded words and asks Toccano about each pair;
 * ScaleDellaPagina works from the page's layout alone.
 */
#include "walk_rows.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

#include "quotation/quotation_document.h"

namespace {

constexpr double kMm = kPuntiStampa / 25.4;
constexpr double kAccosto = 0.1 * kMm;   // nearer than this, two values read as one

double Proietta(const QPointF& p, const QPointF& asse)
{
    return p.x() * asse.x() + p.y() * asse.y();
}

// The two ink boxes are nearer than `aria` along every axis of theirs (separating axes).
bool Toccano(const ParolaStampata& a, const ParolaStampata& b, double aria)
{
    // A contour of fewer than four points is no box and touches nothing.
    if (a.contorno.size() < 4 || b.contorno.size() < 4)
        return false;
    // The upright bounding boxes rule out distant pairs before the costlier projections.
    const QRectF ra = a.contorno.boundingRect().adjusted(-aria, -aria, aria, aria);
    if (!ra.intersects(b.contorno.boundingRect()))
        return false;
    for (const QPointF& asse : {a.asse, QPointF(-a.asse.y(), a.asse.x()), b.asse, QPointF(-b.asse.y(), b.asse.x())}) {
        double minA = 1e300, maxA = -1e300, minB = 1e300, maxB = -1e300;
        for (const QPointF& q : a.contorno) {
            minA = std::min(minA, Proietta(q, asse));
            maxA = std::max(maxA, Proietta(q, asse));
        }
        for (const QPointF& q : b.contorno) {
            minB = std::min(minB, Proietta(q, asse));
            maxB = std::max(maxB, Proietta(q, asse));
        }
        // A gap of at least `aria` along one axis separates the two; turned boxes can pass the
        // test above and still part here.
        if (maxA + aria <= minB || maxB + aria <= minA)
            return false;
    }
    return true;
}

} // namespace

QString ValoriSovrapposti(const FoglioStampato& foglio, const std::vector<std::pair<QString, QRectF>>& disegni)
{
    static const QRegularExpression cifra(QStringLiteral("\\d"));
    std::vector<const ParolaStampata*> valori;
    for (const ParolaStampata& w : foglio.parole)
        if (w.testo.contains(cifra) && std::any_of(disegni.begin(), disegni.end(), [&](const auto& d) { return d.second.contains(w.centro); }))
            valori.push_back(&w);
    QStringList coppie;
    int tutte = 0;
    // Each pair is looked at once. Four are described and the rest counted: six pairs give four
    // texts and "6 pairs in all".
    for (size_t i = 0; i < valori.size(); ++i)
        for (size_t j = i + 1; j < valori.size(); ++j)
            if (Toccano(*valori[i], *valori[j], kAccosto) && ++tutte <= 4)
                coppie << QStringLiteral("\"%1\" touches \"%2\" (%3, %4 mm)")
                              .arg(valori[i]->testo, valori[j]->testo)
                              .arg(valori[i]->centro.x() / kMm, 0, 'f', 0)
                              .arg(valori[i]->centro.y() / kMm, 0, 'f', 0);
    if (tutte > 4)
        coppie << QStringLiteral("%1 pairs in all").arg(tutte);
    return coppie.join(QStringLiteral(", "));
}

QString ScaleDellaPagina(const PaginaOfferta& pagina, double larghezza)
{
    if (pagina.tipo != TipoPaginaOfferta::Disegni)
        return {};
    QStringList scale;
    double minima = 1e300, massima = 0;
    for (const Collocazione& c : CollocazioniPagina(pagina, ImmagineOfferta(), larghezza)) {
        const ImmagineOfferta& d = *c.immagine;
        if (!c.nome.startsWith(QLatin1String("disegno")) || d.MillimetroTwips() <= 0 || d.NaturaleTwips().width() <= 0)
            continue;
        // The enlargement times the part's own twips a millimetre: 3000 twips printed 6000 wide,
        // at 1.2 a millimetre, give 2.4.
        const double scala = c.rettangolo.width() / d.NaturaleTwips().width() * d.MillimetroTwips();
        minima = std::min(minima, scala);
        massima = std::max(massima, scala);
        scale << QString::number(scala, 'f', 1);
    }
    // The 1 % is slack: 1.2 and 3.0 pass, as the limit is 3.03, while 1.2 and 3.5 do not. One part
    // or none reports nothing.
    if (massima <= minima * 2.5 * 1.01)
        return {};
    return QStringLiteral("parts at %1 twips a mm").arg(scale.join(QStringLiteral(" / ")));
}
