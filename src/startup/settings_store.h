#pragma once

#include <QString>

#include "startup/session_folder.h"

// The user's settings: an INI file of group "Settings", read with QSettings, stored
// whole through the program's own writer; and how start-up finds them, before any of
// them is read.

// Keys of group "Settings".
inline QString ChiavePathData() { return QStringLiteral("PathData"); }
inline QString ChiaveLingua() { return QStringLiteral("Lingua"); }
inline QString ChiaveTipoInstallazione() { return QStringLiteral("TipoInstallazione"); }
// The stored text of a key, or `predefinito` when it is not stored.
QString LeggiImpostazione(const QString& chiave, const QString& predefinito = {});
bool ImpostazionePresente(const QString& chiave);
// Stores a key; true once the settings file on the disk holds it. Otherwise the file is
// as it was and `errore` (when given) says so in the user's language.
bool ScriviImpostazione(const QString& chiave, const QString& valore, QString* errore = nullptr);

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
