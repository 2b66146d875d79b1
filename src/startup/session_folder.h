#pragma once

#include <QString>
#include <QStringList>

// The folder of a session's working files when the user's own data folder cannot be
// written, and the emptying of the temporary drawings' folder. Both work on names
// every local user knows, so nothing there is ever followed through a link.

// "$TMPDIR/Lunardestro-<uid>" as start-up finds it. It is taken only when no one else
// could have written into it: the user's own real folder, not open to the group or
// to others, holding only the user's folders and ordinary files (what the program
// makes), on a path no other user can change. The user's folder that fails this (it
// is or was open: a mode changed since is unknowable) is set aside unopened and made
// afresh. When the name cannot be had (another user's, a link, a temporary folder
// others could change), a private folder of a name no one can guess is made
// (mkdtemp) under a safe temporary folder: TMPDIR, else "/tmp".
struct CartellaSessione {
    // Why the known name was not taken.
    enum class Ostacolo {
        Nessuno,
        TemporaneaInsicura, // others may rename or replace entries of the temporary folder
        Collegamento,       // a link has the name
        Altrui,             // another user's entry has the name
        Errore,             // the system refused (`errore`)
    };
    QString cartella;      // the folder taken, ending with "/"; "" when none could be had
    QString fissa;         // the known name
    QString temporanea;    // the temporary folder it is in
    Ostacolo ostacolo = Ostacolo::Nessuno;
    int errore = 0;
    QString messaDaParte;  // where an earlier folder of the user's, unsafe, was set aside
};
CartellaSessione PreparaCartellaSessione();

// A folder of the user's own for the program (its data, its settings) as start-up takes
// it: the check of the session folder's known name, on the user's path. Made when
// missing; taken when it is the user's real folder holding only the user's files (what
// its group or others could write is closed first: the user's mask may have left the
// program's folders open to the group); the user's folder holding what another user
// could have put there, or a folder open to others, is set aside unopened
// (`messaDaParte`) and made afresh. Otherwise Ostacolo says why it cannot be had:
// TemporaneaInsicura for a path others could change, a link, another user's, or the
// system's refusal (`errore`).
CartellaSessione::Ostacolo PrendiCartellaPropria(const QString& cartella, QString& messaDaParte, int& errore);

// True when no other user can rename or replace any folder on the way to `cartella`
// (a canonical path): each is root's or the user's, and one that its group or others
// may write keeps their entries apart (sticky, as /tmp is).
// With `gruppoPrivato` (a path in the user's home) a folder of the user's that only the
// user's private group may write counts as the user's alone: Debian gives each user a
// group of their own and a mask that lets it write.
bool PercorsoDiFiducia(const QString& cartella, bool gruppoPrivato = false);

// Empties `programma` + "Disegni/TMP/" of the files extracted there (hidden files and
// folders stay), making the folders when missing. A link in place of either folder
// is not followed: nothing is removed through it.
void SvuotaDisegniTemporanei(const QString& programma);
// Removes the files `nomi` of `programma` + "Disegni/TMP/" (letter case as given), the
// folders reached in the same way; nothing when `programma` is "".
void RimuoviDaDisegniTemporanei(const QString& programma, const QStringList& nomi);

// What killed runs left, removed at the start once the user's lock is held: the passing
// files and folders their records name (foundation/passing_record.h), wherever they
// are, still as the run made them. Nothing is removed for its name alone: the settings'
// draft folders that earlier versions left in the temporary folder stay.
void RimuoviRimastiDiSessione();
