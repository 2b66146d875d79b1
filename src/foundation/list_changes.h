#pragma once

// Whether the working list holds rows the user would lose: rows added, replaced,
// edited, renumbered or deleted since the list was last loaded from a list file,
// saved to one or emptied.
bool ListaDiLavoroNonSalvata();
void SegnaListaDiLavoroModificata();
void SegnaListaDiLavoroSalvata();
// Changes with every change of the working list: an answer about its rows holds only
// while the mark it was given at is still the same.
unsigned long SegnoListaDiLavoro();

// Asked before an Exit empties the working list. With unsaved rows the user chooses,
// in the current language: save the list as a list file (through the command
// Comandi::SalvaListaDiLavoro; exits only when the list was saved), discard the rows
// (exits), or stay (does not exit). Without unsaved rows it exits at once.
bool UscitaConfermata();
