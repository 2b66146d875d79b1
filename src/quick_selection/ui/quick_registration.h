#pragma once

#include <QString>

class Selezione_Veloce;

// Registers the commands of the quick selection window at program start: the series
// choice's quick mode (Comandi::ApriSelezioneVeloce: a fresh window at 0,0) and the
// summary's back button (ComandoMostraSelezioneVeloce: the same window with its choices).
void RegistraSelezioneVeloce();

// The summary's back button in quick mode: shows the window as it was left.
inline QString ComandoMostraSelezioneVeloce() { return QStringLiteral("Selezione_Veloce.Mostra"); }
// The DXF viewer of the current selection, shown modally: the drawings' command
// (Comandi::ApriViewDXF of drawings/ui, named here so that this window does not link
// the drawings). Without it the DXF button says the function is not available.
inline QString ComandoViewDxf() { return QStringLiteral("ViewDXF.Apri"); }

// The window while it is loaded, else nullptr.
Selezione_Veloce* FormSelezioneVeloce();
// Unloads the window (back and exit buttons, and a new quick-mode series choice).
void ScaricaSelezioneVeloce();
