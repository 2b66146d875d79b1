#pragma once

#include <QString>
#include <QtGlobal>

// Folders, language and decimal mark of the running program: one instance each,
// set during start-up and read everywhere.
//
// Folder texts end with "/" (or are empty). File names are joined to them without
// a separator, as the catalogue's code does.

// Prefix put before every database file name ("" until the data folder is known).
extern QString PathDataBase;
// The program's own folder: working files, "Disegni/TMP/", "SaveSelezioni/".
extern QString PathProgramma;
// The data folder as stored in the setting "PathData".
extern QString ImpostazionePathData;
// The data folder in use: drawings, pictures, archives.
extern QString PathDati;
// Current language: 10 Italian, 20 English, 30 French, 40 German.
extern qint32 LinguaCorrente;
// The system's decimal mark, one character (see LeggiSeparatoreDecimale).
extern QString SeparatoreDecimale;

// Language codes.
inline constexpr qint32 LinguaItaliano = 10;
inline constexpr qint32 LinguaInglese = 20;
inline constexpr qint32 LinguaFrancese = 30;
inline constexpr qint32 LinguaTedesco = 40;

// The language whose texts are used for a code: the code itself when it is one of
// the four, Italian otherwise (a stray stored setting must not leave every caption
// without a language).
qint32 LinguaEffettiva(qint32 lingua);

// Reads the decimal mark of the user's locale into SeparatoreDecimale ("." when the
// locale gives none).
void LeggiSeparatoreDecimale();
