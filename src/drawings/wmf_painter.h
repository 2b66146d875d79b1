#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include "drawings/wmf_file.h"

class QPainter;

// Plays a metafile onto any paint device (a widget, an image, a printer, a PDF) with
// QPainter: pens, brushes, fonts, text alignment and the window and viewport mapping
// as a metafile player honours them; hidden elements are not drawn.

struct MisuraWmf {
    QRectF cornice;      // the picture's frame in the file's own units, as fitted to a target
    QSizeF millimetri;   // natural size
    QTransform mappa;    // from the file's logical units (where it draws) to the frame's
    double Aspetto() const { return cornice.height() > 0 ? cornice.width() / cornice.height() : 1.0; }
};

// The frame and the natural size of a metafile. The frame is the placeable header's
// rectangle, else the window the file sets before drawing, else what it draws.
// The natural size counts the header's units per inch, else 1440 units per inch
// (96 for a file drawn in device units).
MisuraWmf MisuraDisegnoWmf(const FileWmf& file);

// Where the picture goes inside `rettangolo`: as large as fits with its aspect kept,
// centred.
QRectF RettangoloAdattato(const MisuraWmf& misura, const QRectF& rettangolo);

// Draws the metafile into `rettangolo` (device coordinates of the painter), with its
// aspect kept and centred; nothing falls outside the fitted rectangle. The painter's
// state is restored afterwards.
void DisegnaWmf(QPainter& painter, const FileWmf& file, const QRectF& rettangolo);
// The same from a file; false (nothing drawn) when it cannot be read as a metafile.
bool DisegnaFileWmf(QPainter& painter, const QString& percorso, const QRectF& rettangolo);
