// The walk's check for values printed into one another, on sheets made by hand.
#include <gtest/gtest.h>

#include "walk_rows.h"

namespace {

constexpr double kMm = kPuntiStampa / 25.4;

// A word whose ink box is `larga` x `alta` (device dots) from `angolo`, running along
// `asse` (a unit vector; its height runs a quarter turn clockwise from it).
ParolaStampata Parola(const QString& testo, QPointF angolo, double larga, double alta, QPointF asse = {1, 0})
{
    const QPointF su(-asse.y(), asse.x());
    ParolaStampata p;
    p.testo = testo;
    p.asse = asse;
    p.contorno = QPolygonF({angolo, angolo + asse * larga, angolo + asse * larga + su * alta, angolo + su * alta});
    p.centro = angolo + asse * (larga / 2) + su * (alta / 2);
    p.lunghezza = larga;
    p.altezza = alta;
    p.punti = 6;
    return p;
}

TEST(ControlliGiro, AValueWhoseInkOverlapsOrTouchesAnotherValueFails)
{
    const std::vector<std::pair<QString, QRectF>> disegni = {{QStringLiteral("disegno 1"), QRectF(0, 0, 2000, 2000)}};
    const ParolaStampata v158 = Parola(QStringLiteral("158"), QPointF(500, 500), 80, 35);
    const QPointF su(0, -1);   // a value turned a quarter, running upwards
    struct Caso {
        const char* nome;
        ParolaStampata altra;
        bool guasto;
    };
    const Caso casi[] = {
        {"overlapping ink", Parola(QStringLiteral("25"), QPointF(560, 510), 50, 35), true},
        {"0.05 mm apart reads as one", Parola(QStringLiteral("25"), QPointF(580 + 0.05 * kMm, 500), 50, 35), true},
        {"0.3 mm apart", Parola(QStringLiteral("25"), QPointF(580 + 0.3 * kMm, 500), 50, 35), false},
        {"a turned value into it", Parola(QStringLiteral("25"), QPointF(520, 560), 50, 35, su), true},
        {"a turned value beside it", Parola(QStringLiteral("25"), QPointF(520, 560 + 0.5 * kMm + 50), 50, 35, su), false},
        {"a word without a digit", Parola(QStringLiteral("B"), QPointF(560, 510), 50, 35), false},
        {"a value outside the drawings", Parola(QStringLiteral("25"), QPointF(2560, 510), 50, 35), false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        FoglioStampato f;
        f.parole = {v158, c.altra};
        if (c.nome == std::string("a value outside the drawings"))
            f.parole.push_back(Parola(QStringLiteral("7"), QPointF(2570, 515), 30, 35));
        const QString esito = ValoriSovrapposti(f, disegni);
        EXPECT_EQ(!esito.isEmpty(), c.guasto) << esito.toStdString();
    }
}

} // namespace
