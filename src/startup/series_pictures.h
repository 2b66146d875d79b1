#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// Which pictures the windows show for the series connected on DBSerie: the start
// pictures of the wizard's input tab, the input-side pictures, the output-side
// pictures and the output forms by unit size, read from the series' tables
// BMPIniziale, BMP_IN, BMP_OUT (BMP_Out_Bis for series A, Bmp_KZ for series KZ).
//
// The tables keep the catalogue's fixed sizes and 1-based slots (element 0 unused).
// A load for another series than the one loaded last starts from empty state, so
// nothing of a series survives into the next; reloads of the same series overwrite
// only what they read, as the windows expect.

struct RecImmagineIniziale {
    QString File;   // picture of an input-kind button
    QString Nome;   // input kind the button selects
};

struct RecImmagineIngresso {
    QString FileDueStadi;
    QString FileTreStadi;
    QString Ingresso;   // "S", "P", "PAM", "HS"
    QString Tipo;       // row kind "MOTORE", "PAM", "HS"
};

struct RecBmpUscita {
    QString File;     // picture file
    QString Uscita;   // output code (form)
    QString FileAdd;  // additional picture; "" or "NULL" for none
};

inline constexpr int MaxImmaginiIniziali = 5;
inline constexpr int MaxImmaginiMotore = 2;
inline constexpr int MaxBmpUscita = 15;

extern qint16 NumImmaginiIniziali;
extern std::array<RecImmagineIniziale, MaxImmaginiIniziali + 1> ImmaginiIniziali;
extern qint16 NumImmaginiMotore;
extern std::array<RecImmagineIngresso, MaxImmaginiMotore + 1> ImmaginiIngressoMotore;
extern qint16 ImmagineIngressoPamPresente;   // 1 when the series has a "PAM" row
extern RecImmagineIngresso ImmagineIngressoPam;
extern qint16 ImmagineIngressoHsPresente;    // 1 when the series has an "HS" row
extern RecImmagineIngresso ImmagineIngressoHs;
extern qint16 NumBmpUscita;
extern std::array<RecBmpUscita, MaxBmpUscita + 1> TabellaBmpUscita;

// Start, input and output pictures of the series (a "PATH" row of BMPIniziale may
// set PathDati). Failures show "Errore!!! Durante la lettura delle BitMap n".
void CaricaImmaginiSerie();
// Every row of BMP_OUT into the output-picture list (file and code).
void CaricaTutteBmpUscita();
// StatoSelezione.FormePerGrandezza from BMP_OUT, ended by "#TAPPO#".
void CaricaFormePerGrandezza();
// The output-picture list of the unit in selection row `riga` (1 or 2), from the
// given table (ignored for series KZ), its output picture and additional column.
void CaricaBmpUscita(const QString& tabella, qint16 riga);

// File of the output code (exact, case-sensitive), or of slot `indice` when the code
// is empty; "" when there is none.
QString FileBmpUscita(qint16 indice, const QString& uscita);
// The same for the additional picture; a search by code leaves in `indice` the slot
// where it stopped (the found slot, or NumBmpUscita + 1).
QString FileBmpAggiuntivo(qint16& indice, const QString& uscita);

// The additional-picture column of Bmp_KZ for a torque limiter ("", "L1", "L2") and
// the flange sides ("1", "2", "1/2", ""); "" when the combination has none.
QString ColonnaAggiuntivaKZ(const QString& limitatore, const QString& latiFlangia);
