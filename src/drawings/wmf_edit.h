#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

#include "drawings/wmf_file.h"

// Edits of a metafile by colour and by text, as the drawings compose their copies.
//
// An element (a drawing record) is "drawn in" a colour when its visible pen, its
// visible fill (solid or hatched brush) or, for a text, the text colour is that
// colour, compared on red, green and blue exactly. Without a pen or brush of its own
// an element uses the defaults of every metafile player: black pen, white brush,
// black text.

// Hides every visible element drawn in `colore`; the hidden records stay in the file
// (wmf_file.h) tagged with that colour. Returns how many were hidden.
int NascondiColore(FileWmf& file, quint32 colore);
// Shows again the elements hidden for `colore`. Returns how many.
int MostraColore(FileWmf& file, quint32 colore);
// Every pen, brush, text, background and pixel colour `vecchio` becomes `nuovo`, in
// hidden elements too (whose tag follows, so they can be shown by the new colour).
// The players' default black pen and text are not records and do not change.
int CambiaColore(FileWmf& file, quint32 vecchio, quint32 nuovo);
// Black and white for printing: pens, texts and pixels that are not white become
// black; fills and backgrounds become white when light and black when dark.
int ConvertiBiancoNero(FileWmf& file);

// The text elements (TextOut, ExtTextOut) that the drawing shows, by record index in
// file order. Hidden texts are not among them.
std::vector<size_t> ElementiTesto(const FileWmf& file);
// The text of a text record (code page 1252), or nothing for another record.
std::optional<QString> TestoElemento(const RecordWmf& record);
// Replaces the text of a text record; its position, alignment and rectangle stay.
// False for another record or a text longer than kTestoMassimoWmf.
bool ImpostaTestoElemento(RecordWmf& record, const QString& testo);
// Moves a text record's anchor to `ancora`, and an ExtTextOut's opaque or clipping
// rectangle with it, so that the text is not cut by its own box. False, the record
// unchanged, for another record or a place outside the file's 16-bit coordinates.
bool SpostaTestoElemento(RecordWmf& record, const QPointF& ancora);

// Grows the drawing's frame (the placeable header's, and a window of the same place
// mapped one to one) to hold `ingombro`, in logical units: a player clips the drawing
// at its frame, so what stands past it would print cut. False, nothing changed, when
// the frame would pass the file's 16-bit coordinates.
bool AllargaCornice(FileWmf& file, const QRectF& ingombro);
inline constexpr qsizetype kTestoMassimoWmf = 1024;
