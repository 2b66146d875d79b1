#pragma once

#include <QMargins>
#include <QRect>
#include <QSizeF>
#include <QString>

// How a window keeps to the part of the screen it may use (the screen less the task
// bar and panels), apart from any widget: the window kit applies it.

// The client rectangle of a window whose frame adds `cornice` around it, put inside
// `area`: no larger than the area leaves (less its frame), and moved by the least
// that brings the whole frame inside. A window already inside keeps its place.
QRect DentroArea(const QRect& cliente, const QMargins& cornice, const QRect& area);

// The size limits of a window: the least and the most size of its client.
struct LimitiFinestra {
    QSize minimo;
    QSize massimo;
    bool operator==(const LimitiFinestra&) const = default;
};
// The limits a window has on a screen that leaves its client `spazio`: its own
// (`propri`, as its form set them) lowered to the room where they do not fit. A side
// the form fixes (least and most the same) stays fixed, at the lowered size; the most
// of any other side is the form's, so that on a larger screen the window grows again.
LimitiFinestra LimitiNelloSpazio(const LimitiFinestra& propri, const QSize& spazio);

// The factor, at most 1, that shrinks a content of size `contenuto` into `spazio`
// with its proportions kept; 1 for a content of no size.
double FattoreRiduzione(const QSizeF& contenuto, const QSizeF& spazio);

// The text a message box shows: at most `righe` lines of at most `caratteri`
// characters in all; a word longer than `parola` is broken so that it wraps. A text
// cut short ends with an ellipsis. `intero` receives the whole text when it was cut
// (the box offers it in a scrolling part), else "".
QString TestoMessaggioLimitato(const QString& testo, int caratteri, int righe, int parola, QString* intero = nullptr);
