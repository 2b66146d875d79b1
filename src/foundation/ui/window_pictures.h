#pragma once

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QString>

// The pictures of the foundation's windows. Backgrounds come from the catalogue's
// picture store when it holds them (CercaFileBmpGif); every picture has a drawn
// stand-in, so a catalogue without window pictures still gives usable screens.
namespace ImmaginiFinestre {

// A picture of the catalogue by file name; a null pixmap when there is none.
QPixmap DaCatalogo(const QString& file);

QPixmap SfondoFrame(QSize dimensione);   // "SfondoPrincipale.bmp"
QPixmap SfondoInizio();                  // "SfondoInizio.bmp", 800 x 600
QPixmap SfondoSelezione();               // "SfondoSelezione.bmp", 800 x 600, five framed series
QPixmap Barra(bool grande);              // entry bar of the start screen
QPixmap Bandiera(int indice);            // 0 Italian, 1 English, 2 German, 3 French
QPixmap Bottone(QSize dimensione, bool premuto);
QPixmap Lampada(bool accesa);
// The mark over a series that cannot be chosen: the catalogue's mask and colour
// pictures, or a drawn one.
struct MarchioNonDisponibile {
    QPixmap maschera;
    QPixmap colore;
    QPixmap disegnato;
};
MarchioNonDisponibile CaricaNonDisponibile();
void DisegnaNonDisponibile(QPainter& p, QPoint punto, const MarchioNonDisponibile& marchio);
QPixmap NonDisponibileDisegnato();
QPixmap Aiuto(QSize dimensione);
QPixmap Indietro(QSize dimensione);
// The program's own icon, drawn as the desktop entry's (every window's title bar).
QIcon IconaProgramma();

} // namespace ImmaginiFinestre

// Twips of the catalogue's window layouts to pixels (15 twips a pixel).
constexpr int Px(int twips) { return twips / 15; }
