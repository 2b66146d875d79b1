#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

class QFile;

// Names in folders that other local users can write: the catalogue's shared support
// folder, a folder the user picks for a list, a PDF or a drawing. Another user may
// have put there a link to one of the user's own files, or a named pipe that never
// answers. As the system does in sticky folders such as /tmp, a link there is
// followed only when it is the user's (or root's), and what is no ordinary file is
// never opened: the name is refused, and the message names it and its owner.

// The login name of a user, for messages ("uid 1234" when the system knows none).
QString NomeUtente(uid_t uid);

// A name refused, in words of the user's language naming it and its owner: a link
// that is not followed, what is no ordinary file, an ordinary file this user may
// neither read nor write.
QString RifiutoCollegamento(const QString& percorso, uid_t proprietario);
QString RifiutoNonFile(const QString& percorso, uid_t proprietario);
QString RifiutoAccesso(const QString& percorso, uid_t proprietario);
// An ordinary file with more than one name, in a folder open to others: where the
// system does not stop it, another user may have given a file of the user's a second
// name there, which nothing tells from the file itself.
QString RifiutoNomiMultipli(const QString& percorso, uid_t proprietario);
// True for an ordinary file with more than one name where that could turn the program
// against its user: in a folder others can change (open on `cartella`), another user's
// file, or one the database engine writes into beside a database (`compagno`: its
// journal, log or shared memory). The user's own file with a name elsewhere (a
// colleague's link to it, a backup's) is the user's to read and replace anyway.
bool NomeInPiuPericoloso(const struct stat& info, int cartella, bool compagno);

// True when a user other than this one and root can add, rename or remove entries of
// the folder open on the descriptor `cartella`: its group or others may write it, or it
// is another user's.
bool CartellaApertaAdAltri(int cartella);

// A name resolved as the program may follow it: every folder on the way reached
// without following a link that another user put in a folder open to others.
class VoceRisolta {
public:
    VoceRisolta() = default;
    ~VoceRisolta();
    VoceRisolta(VoceRisolta&& altra) noexcept;
    VoceRisolta& operator=(VoceRisolta&& altra) noexcept;
    VoceRisolta(const VoceRisolta&) = delete;
    VoceRisolta& operator=(const VoceRisolta&) = delete;

    int cartella = -1;   // the folder holding the entry (a descriptor of this object's)
    QByteArray nome;     // the entry's name in it
    QString percorso;    // the entry's path, for messages
    bool esiste = false; // something has the name
    struct stat info {}; // what has it, not followed
    QString rifiuto;     // why it may not be used, in the user's language ("" when it may)
    int errore = 0;      // the system's error number when the way could not be walked

    // Usable: an ordinary file, or nothing yet, and no refusal or error.
    bool Buona() const { return rifiuto.isEmpty() && errore == 0 && (!esiste || S_ISREG(info.st_mode)); }
    // Why it is not usable, naming the file, in the user's language ("" when it is).
    QString Motivo() const;
};
VoceRisolta RisolviVoce(const QString& percorso);

// Opens the ordinary file `percorso` for reading into `file`, without following a link
// another user put in a folder open to others, without waiting on a pipe and without
// reading a file that has more than one name in such a folder. False with `errore`
// (naming the file) otherwise; `assente` is set when nothing has the name.
bool ApriInLettura(const QString& percorso, QFile& file, QString& errore, bool* assente = nullptr);

// Why a name may not be handed to code that follows links and opens whatever it finds
// (a database engine, the desktop): "" when it may, else the refusal naming the file.
// Nothing there yet is fine.
QString RifiutoVoce(const QString& percorso);

// Why the database engine may not use the database `database` or the files it keeps
// beside it (beside the file a link of the user's leads to): its rollback journal,
// write-ahead log and shared memory ("-journal", "-wal", "-shm"). The engine would
// write its journal into whatever file has the name: each is refused, as the
// database's own name is, when it is another user's link in a folder open to others,
// no ordinary file, a second name NomeInPiuPericoloso refuses, or one this user cannot
// read (nor write, with `scrittura`). "" when none is in the way; missing ones are
// fine. The engine's own opens refuse the same (sqlite_open.h): this names the cause
// before a statement runs.
QString RifiutoCompagni(const QString& database, bool scrittura);

// Gives the file open on `file`, just made in the folder open on `cartella`, the
// folder's group access when the folder's group may write it: the folder's group, and
// the group's reading and writing as the folder grants them, so that the other users
// of a shared folder can use what one of them put there; nothing for others where the
// folder does not let them in.
void DaiAccessoDelGruppo(int file, int cartella);
