#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Every window and dialog of the program keeps to the part of the screen it may use
// (QScreen::availableGeometry of the screen it opens on): a window larger than that
// is made smaller, one that stands out is moved in. Windows whose content can scale
// (the drawing viewers) ask first how much room they have and scale to it.
namespace kit {

// The available area of the screen the window is on, or opens on: its owner's when
// it is not shown yet.
QRect AreaDisponibile(const QWidget* finestra);
// The largest client size the window can have there, its frame left out.
QSize SpazioCliente(const QWidget* finestra);
// Puts a top-level window inside its available area, smaller where it must be: its
// least size (and a size its form fixes) is lowered to the area, for that screen only,
// so that on a larger screen the window can grow again. A maximised, full-screen or
// minimised window is the window system's.
void AdattaAlloSchermo(QWidget* finestra);
// From now on every top-level window of the application is fitted whenever it is
// shown, changes size or moves to another screen (message boxes, file dialogs and
// input boxes included).
// Calling it again changes nothing.
void AdattaOgniFinestra();

} // namespace kit
