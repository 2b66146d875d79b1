#pragma once

#include <QString>

#include "startup/session_folder.h"

// The user's settings (startup.h: LeggiImpostazione, ScriviImpostazione) as start-up
// finds them, before any of them is read.

// The settings file: "Lunardestro/Lunardestro.conf" in the user's configuration folder.
QString FileImpostazioni();

// The settings' folder passes the check of the user's own folders (PrendiCartellaPropria)
// and the settings file is an ordinary file (a link of the user's to one included): a
// file that would stop the start (a named pipe) or the user's folder that another user
// could have written into is set aside; a folder the settings cannot be kept in (another
// user's, a link, on a path others can change) leaves this run with the settings'
// defaults, storing nothing. Called once, first thing at start.
struct EsameImpostazioni {
    QString cartella;     // the settings' folder
    QString messa;        // where the folder, or the file, was set aside ("" when nothing was)
    bool nonUsate = false; // the settings are neither read nor stored in this run
    CartellaSessione::Ostacolo ostacolo = CartellaSessione::Ostacolo::Nessuno;
};
EsameImpostazioni ControllaCartellaImpostazioni();
// False when the start found the settings where they cannot be kept (told then).
bool ImpostazioniInUso();
