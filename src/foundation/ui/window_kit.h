#pragma once

#include "foundation/ui/window_pictures.h"

#include <QAnyStringView>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

class EtichettaCliccabile;
class QGroupBox;
class QLabel;

// What every window's build file makes its controls with. The catalogue's layouts give
// each control a name (an element of a control array has its index after it) and a
// place in twips; these turn them into widgets, so a build file names only its own
// controls. Names, titles and texts may be given as QString or as UTF-8 literals.
namespace kit {

// A rectangle of a layout in twips, as pixels.
constexpr QRect R(int x, int y, int larghezza, int altezza)
{
    return {Px(x), Px(y), Px(larghezza), Px(altezza)};
}

// A control's name: "Label1", or "Label1_3" for the element 3 of the array Label1.
QString Nome(const char* nome, int indice = -1);
// The element of a control array named as the layout writes it: "Label1(3)".
QString NomeElemento(const char* nome, int indice);

// A control of type T in `genitore`, with its name and its place.
template <class T>
T* Crea(QWidget* genitore, QAnyStringView nome, QRect posto)
{
    auto* w = new T(genitore);
    w->setObjectName(nome);
    w->setGeometry(posto);
    return w;
}

// A font of a layout by family ("MS Sans Serif" stands for the installed font nearest
// to it: foundation/system_font.h).
QFont Carattere(const char* famiglia, double punti, bool grassetto = false);
// The application's font at a size.
QFont Carattere(double punti, bool grassetto = false);

QLabel* Etichetta(QWidget* genitore, QAnyStringView nome, QRect posto, QAnyStringView testo = {});
QLabel* Etichetta(QWidget* genitore, QAnyStringView nome, QRect posto, QAnyStringView testo, const QFont& f);
// A label at a place (twips) as wide as its text, in every language.
QLabel* EtichettaAdattata(QWidget* genitore, QAnyStringView nome, QPoint posto, QAnyStringView testo, const QFont& f);
// A picture that works as a button.
EtichettaCliccabile* Bottone(QWidget* genitore, QAnyStringView nome, QRect posto);
// A group box with its title and, when given, its language key.
QGroupBox* Cornice(QWidget* genitore, QAnyStringView nome, QRect posto, QAnyStringView titolo = {},
                   QAnyStringView chiave = {});
// The designation of a gear unit or a motor: yellow on red, large.
QLabel* Designazione(QWidget* genitore, QAnyStringView nome, QRect posto);

} // namespace kit
