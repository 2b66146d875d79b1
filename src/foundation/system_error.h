#pragma once

#include <QString>

class QFileDevice;

// The system's words for a failed file operation, in the user's language: the
// system writes them in its own locale (often English), which would put a foreign
// sentence inside an Italian message. Every message that quotes the system goes
// through here.

// The text of an error number (errno) in the current language.
QString TestoErroreSistema(int codice);
// A text the system gave (QFile::errorString, strerror, SQLite's words for a file)
// with the system's words of a known error put in the current language; anything
// else is left as it stands.
QString TestoSistemaInLingua(const QString& testo);
// Why a write of the open `file` (a copy its writer then drops) failed, in the current
// language: the system's reason also where Qt gives none (a write cut short by a full
// disk, told as an unknown error).
QString CausaScritturaMancata(QFileDevice& file);
