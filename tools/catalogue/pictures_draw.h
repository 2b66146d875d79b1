#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "pictures.h"

// The drawing kit shared by the picture painters: colours of the catalogue's
// pictures and the parts a drive is drawn from. Everything is drawn in pixels of
// the picture, antialiased.
namespace Kit {

inline const QColor Carcassa{46, 94, 140};     // gear-unit and motor paint
inline const QColor CarcassaChiara{92, 139, 184};
inline const QColor Acciaio{184, 190, 198};    // shafts, flanges machined faces
inline const QColor Contorno{22, 36, 52};
inline const QColor Fondo{244, 247, 250};
inline const QColor FondoScuro{214, 224, 235};
inline const QColor Testo{27, 42, 56};
inline const QColor Evidenza{242, 160, 29};    // highlights, lit buttons
inline const QColor Rosso{200, 38, 38};

QFont Carattere(double pixel, bool grassetto = false);

// A light background with a soft vertical gradient and a thin frame.
void Sfondo(QPainter& p, const QRectF& r, bool premuto = false);
// Text centred in a box, shrunk until it fits.
void Didascalia(QPainter& p, const QRectF& r, const QString& testo, double pixel, bool grassetto = false,
                const QColor& colore = Testo, int allineamento = Qt::AlignCenter);

// Parts, side views unless said otherwise. Orientation: the drive's axis runs
// along x; `versoDestra` puts the open end to the right.
void Carcassa2(QPainter& p, const QRectF& r, bool nervature = true);
void MotoreIec(QPainter& p, const QRectF& r, bool versoDestra);       // finned body, fan cowl, terminal box
void MotoreCompatto(QPainter& p, const QRectF& r, bool versoDestra);  // short smooth body
void Campana(QPainter& p, const QRectF& r, bool versoDestra);         // IEC adapter bell with its flange
void AlberoPieno(QPainter& p, const QRectF& r);                       // shaft with a key along its length
void AlberoCavoFronte(QPainter& p, const QPointF& centro, double raggio); // hollow shaft seen end on
void FlangiaLato(QPainter& p, const QRectF& r);                       // flange seen edge on
void FlangiaFronte(QPainter& p, const QPointF& centro, double raggio); // flange seen face on, with holes
void Piedi(QPainter& p, const QRectF& r);                             // mounting feet under a body
void Ruota(QPainter& p, const QPointF& centro, double raggio, int denti); // gear wheel, face on
void Freccia(QPainter& p, const QPointF& da, const QPointF& a, const QColor& colore, double spessore = 2);

// A whole drive of a series seen from the side: housing, output shaft, input.
// kind "S", "P", "PAM", "HS"; the series gives the housing's shape.
void Azionamento(QPainter& p, const QRectF& r, const QString& serie, const QString& ingresso);

} // namespace Kit

// Painters by subject (pictures_units.cpp, pictures_machines.cpp, pictures_windows.cpp).
void DisegnaUnita(QPainter& p, const RichiestaImmagine& r);      // Avvio, Ingresso, Uscita, Aggiunta, Antiretro, Leva, Serie, ChiaveDxf
void DisegnaMacchina(QPainter& p, const RichiestaImmagine& r);   // Schema, TabellaAttrito
void DisegnaFinestra(QPainter& p, const RichiestaImmagine& r);   // Intestazione, Sfondo, Bandiera, Bottone, Barra, Lampada, NonDisponibile

// The width in pixels of a grid heading: the sum of the grid's column widths.
int LarghezzaIntestazione(const RichiestaImmagine& r);
