#pragma once

#include <QString>
#include <QStringList>

#include "drawings/dxf_model.h"

// The DXF drawing of the current selection: whether one can be offered at all, and
// the catalogue drawing of one view reduced to the layers of the configuration,
// written to the working file. They read the selection as it stands (StatoSelezione,
// SelezioneCorrente, row 1 of RigheSelezione, ConfigMotore, PosizioneMorsettiera,
// OpzioniRiduttore, DescrizioniAccessori) and the series catalogue on DBSerie; the
// DXF viewer and the quick selection's DXF button call them.
//
// Views are the letters "R", "L", "F", "B", "U", "D".

// True when a DXF drawing can be offered for the configured unit; otherwise one
// message for every reason (KZ flange version, KZ torque limiter, motor options PS,
// RC, U1, AO), all of them shown, and false.
bool RestrizioneDXF();

// What one view of the selection is made of, as the catalogue gives it.
struct ComposizioneDxf {
    bool righeFile = false;   // DXF_File has rows for the type, the family and the view
    QString file;             // the drawing's file name; "" when no row matches the output variant
    QStringList layer;        // the layers of the configuration, in the order they were added
};
ComposizioneDxf ComponiDisegnoDxf(const QString& vista);

// Writes the drawing of the view to FileDxfLavoro(). True when the file now holds
// it; false after a message ("DXF file not found", "Drawing not available", or the
// reader's refusal, AvvisaLetturaDxf, when the filter stopped at its bounds). The
// working file is removed first, so after a failure there is none, and a copy
// unpacked from the series archive is removed after use. `disegno`, when given,
// receives the catalogue drawing's file name (so a message about the drawing can
// name the file the user knows).
bool CreaFileDXF(const QString& vista, QString* disegno = nullptr);

// Tells the user, in their language, why a drawing read as `esito` is not shown: more
// than the viewer admits, or a file the reader cannot read (damaged, not a drawing),
// naming the catalogue's drawing `disegno`. Nothing for a drawing read.
void AvvisaLetturaDxf(EsitoLetturaDxf esito, const QString& disegno);

// The working DXF file: "MYDXF.DXF" in the temporary drawing folder (the user's
// writable place for drawings); the viewer shows it and "SAVE AS..." copies it.
QString FileDxfLavoro();

// "SAVE AS...": copies the working file to `destinazione`, replacing a file of that
// name. False, with the reason in `errore`, when there is no drawing to save (the
// last view failed) or the copy cannot be written; a partial copy is never left.
bool EsportaFileDxf(const QString& destinazione, QString* errore = nullptr);
