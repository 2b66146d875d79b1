#pragma once

#include <QString>
#include <QStringList>

#include <span>

// The windows were drawn for the Windows system font "MS Sans Serif" 8, which Linux does
// not have. Measured against its metrics (13 px lines, an average letter near 5.5 px at
// 8.25 points), the nearest installed font is DejaVu Sans Condensed: 13 px lines and
// 6.1 px letters, where Liberation Sans has 6.4 px and DejaVu Sans 6.8 px. The name
// "MS Sans Serif" is made to stand for it, and it is every control's default font.
inline QString CarattereSistema() { return QStringLiteral("MS Sans Serif"); }
inline QString CarattereSostituto() { return QStringLiteral("DejaVu Sans Condensed"); }
inline constexpr double PuntiSistema = 8.25;

// A family that the windows, the pages, the metafiles or the DXF drawings name, and the
// face that stands for it. The faces come from fonts-dejavu-core, fonts-dejavu-extra and
// fonts-liberation2 (tools/debian-packages), so every machine shows the same letters
// whatever else it has installed: left to fontconfig, "Courier" is "Nimbus Mono PS" on
// one machine and "Liberation Mono" on the next.
struct FacciaFissa {
    const char* nome;
    const char* faccia;
};
std::span<const FacciaFissa> FacceFisse();

// The font files of those packages, by path.
QStringList FileCaratteri();

// The Debian package that holds a font file of FileCaratteri ("" for another file),
// and the packages of several files, each named once, in the order of the files.
QString PacchettoCarattere(const QString& file);
QStringList PacchettiCaratteri(const QStringList& file);

// Loads the font files by path (they need not be visible to fontconfig), makes every
// named family stand for its face and sets the application's default font; call once
// the application object exists, before any window is made. Returns the files that
// could not be loaded (also reported on standard error, with their packages; the
// start-up tells the user in a window once the language is known).
QStringList ImpostaCarattereSistema();
