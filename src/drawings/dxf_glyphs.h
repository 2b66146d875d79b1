#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;
class QTransform;

// Texts of the DXF view set from glyph outlines made once and kept. Qt's painter
// outlines a glyph anew, from the font file, at every paint where it stands taller than
// its glyph cache takes (kAltezzaContornoDxf device pixels): a drawing of tall texts
// would spend most of each paint of the view there, at every pan and zoom.

// The height, in device pixels, from which the painter outlines every glyph.
inline constexpr double kAltezzaContornoDxf = 64;

// Paints `testo` in `colore` from the kept outlines of the view's font ("Sans Serif"),
// `pixel` units of `posto` tall (the font's pixel size), with its baseline's left end at
// the origin of `posto`, which maps the text's units to the painter's untransformed
// coordinates; a glyph wholly outside `schermo` (in those coordinates) is passed over
// (none when `schermo` is empty).
// False, painting nothing, for a text the outlines cannot set alone (a character the
// font lacks, a script that needs shaping): the caller then draws it as text.
bool DipingiTestoContornato(QPainter& painter, const QTransform& posto, const QString& testo, double pixel,
                            const QColor& colore, const QRectF& schermo);

// The same for a text shorter than kAltezzaContornoDxf device pixels (`pixel` whole),
// set from the font's glyphs at that size through the painter's glyph cache, unhinted,
// with no layout of the text: for texts enlarged to the screen after, where a paint
// sets thousands.
bool DipingiTestoGlifi(QPainter& painter, const QTransform& posto, const QString& testo, int pixel, const QColor& colore);
