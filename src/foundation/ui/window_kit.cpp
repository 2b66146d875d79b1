/*
 * Builds the names, fonts and ready-made controls that windows are put together from. The control
 * makers go through Crea, which sets parent, object name and geometry, and then add text, font or
 * look; the parent owns the result. Rectangles arrive already in pixels, while EtichettaAdattata
 * takes its point in twips and converts it itself.
 */
#include "foundation/ui/window_kit.h"

#include "foundation/ui/clickable_label.h"
#include "foundation/ui/translate.h"

#include <QGroupBox>
#include <QLabel>

namespace kit {

QString Nome(const char* nome, int indice)
{
    const QString n = QString::fromLatin1(nome);
    // Any negative index means "no array", so element 0 still gets its suffix: "Label1_0".
    return indice < 0 ? n : n + u'_' + QString::number(indice);
}

QString NomeElemento(const char* nome, int indice)
{
    return QString::fromLatin1(nome) + u'(' + QString::number(indice) + u')';
}

QFont Carattere(const char* famiglia, double punti, bool grassetto)
{
    QFont f(QString::fromLatin1(famiglia));
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    return f;
}

QFont Carattere(double punti, bool grassetto)
{
    QFont f;
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    return f;
}

QLabel* Etichetta(QWidget* genitore, QAnyStringView nome, QRect posto, QAnyStringView testo)
{
    auto* l = Crea<QLabel>(genitore, nome, posto);
    l->setText(testo.toString());
    return l;
}

QLabel* Etichetta(QWidget* genitore, QAnyStringView nome, QRect posto, QAnyStringView testo, const QFont& f)
{
    QLabel* l = Etichetta(genitore, nome, posto, testo);
    l->setFont(f);
    return l;
}

QLabel* EtichettaAdattata(QWidget* genitore, QAnyStringView nome, QPoint posto, QAnyStringView testo, const QFont& f)
{
    // The 1 x 1 size is only a start, replaced when the label is sized to its text. That step must
    // follow the font, which it measures with. A place of (1500, 300) twips becomes (100, 20)
    // pixels.
    QLabel* l = Etichetta(genitore, nome, QRect(QPoint(Px(posto.x()), Px(posto.y())), QSize(1, 1)), testo, f);
    ImpostaAdattaAlTesto(l);
    return l;
}

EtichettaCliccabile* Bottone(QWidget* genitore, QAnyStringView nome, QRect posto)
{
    auto* b = Crea<EtichettaCliccabile>(genitore, nome, posto);
    b->setCursor(Qt::PointingHandCursor);
    // Stretches the picture to the label's place, whatever its own size.
    b->setScaledContents(true);
    return b;
}

QGroupBox* Cornice(QWidget* genitore, QAnyStringView nome, QRect posto, QAnyStringView titolo, QAnyStringView chiave)
{
    auto* g = Crea<QGroupBox>(genitore, nome, posto);
    g->setTitle(titolo.toString());
    if (!chiave.isEmpty())
        ImpostaTag(g, chiave.toString());
    return g;
}

QLabel* Designazione(QWidget* genitore, QAnyStringView nome, QRect posto)
{
    QLabel* l = Etichetta(genitore, nome, posto, {}, Carattere("Arial Black", 12));
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("background-color: #ff0000; color: #ffff00;"));
    return l;
}

} // namespace kit
