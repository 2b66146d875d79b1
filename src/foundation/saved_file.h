#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

// A file the user keeps (a list file, a drawing saved as, a note, a PDF) is put under
// its name only once every byte of it is known to be on the disk.
//
// QSaveFile alone does not promise that: it holds small writes in a buffer and its
// commit flushes that buffer without looking at the result, so on a full disk the last
// block's "no space" is lost and an empty or cut file replaces the old one; and a write
// that failed earlier is refused at the commit without its words. Every writer of such
// a file confirms it here instead of calling commit().

// Flushes the open `file`, checks that no write failed, forces the data to the disk and
// only then commits. On any failure the old file (if any) is as it was, the passing
// copy is removed and `errore` says why in the user's language.
bool ConfermaFileSalvato(QSaveFile& file, QString& errore);

// Writes `dati` whole as the file `percorso` (replaced only once the new one is on the
// disk). False, with `errore` in the user's language, on any failure.
bool SalvaFileIntero(const QString& percorso, const QByteArray& dati, QString& errore);
