#pragma once

#include <QImage>
#include <QString>

#include <optional>

#include "drawings/wmf_file.h"
#include "drawings/wmf_records.h"

// Small drawings made with our own writer, each pinning what a test looks at.

inline constexpr quint32 kRosso = ColoreRgb(255, 0, 0);
inline constexpr quint32 kGrigioChiaro = ColoreRgb(210, 210, 210);
inline constexpr quint32 kBluScuro = ColoreRgb(0, 0, 128);

// A 1000 x 600 drawing: a light grey housing outlined in black, a dark blue shaft,
// a red line, the release-lever parts in the two marker colours (a cyan line chain
// and its "<" mark in cyan, a blue polygon), and the placeholder texts
// "A", "B", " C ", "$", "<", "?", "XYZ", "ABCDEFGHIJKL" (black).
FileWmf DisegnoCampione();
// A drawing without any text, with the lever parts.
FileWmf DisegnoSenzaTesti();

class CostruttoreWmf;
// A horizontal dimension from x1 to x2 at y, its value centred 12 over it, the arrows
// as the templates draw them (a triangle whose first point is the line's end).
void QuotaOrizzontale(CostruttoreWmf& c, int x1, int x2, int y, const QString& valore);

// The text record of `file` that prints `testo`, read; nothing when none does.
std::optional<TestoWmf> TestoDi(const FileWmf& file, const QString& testo);

// Writes the file into `cartella` under `nome`; returns the path.
QString Salva(const FileWmf& file, const QString& cartella, const QString& nome);
// The file painted on a white image.
QImage Dipingi(const FileWmf& file, int larghezza = 500, int altezza = 300);
// Pixels of an image with exactly this colour.
int ContaPixel(const QImage& immagine, quint32 colore);

// The raw records of a file's bytes (function, parameters), for looking at what
// other metafile players see; a damaged file gives what precedes the damage.
struct RecordGrezzo {
    quint16 funzione;
    QByteArray parametri;
};
std::vector<RecordGrezzo> RecordGrezzi(const QByteArray& file);
