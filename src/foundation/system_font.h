#pragma once

#include <QString>

// The windows were drawn for the Windows system font "MS Sans Serif" 8, which Linux does
// not have. Measured against its metrics (13 px lines, an average letter near 5.5 px at
// 8.25 points), the nearest installed font is DejaVu Sans Condensed: 13 px lines and
// 6.1 px letters, where Liberation Sans has 6.4 px and DejaVu Sans 6.8 px. The name
// "MS Sans Serif" is made to stand for it, and it is every control's default font.
inline QString CarattereSistema() { return QStringLiteral("MS Sans Serif"); }
inline QString CarattereSostituto() { return QStringLiteral("DejaVu Sans Condensed"); }
inline constexpr double PuntiSistema = 8.25;

// Installs the substitution and the application's default font; call once the
// application object exists, before any window is made.
void ImpostaCarattereSistema();
