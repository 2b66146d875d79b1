#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include "foundation/passing_record.h"

#include <dirent.h>

class QSaveFile;

// A file the user keeps (a list file, a drawing saved as, a note, a PDF) is put under
// its name only once every byte of it is known to be on the disk.
//
// QSaveFile alone does not promise that: it holds small writes in a buffer and its
// commit flushes that buffer without looking at the result, so on a full disk the last
// block's "no space" is lost and an empty or cut file replaces the old one; and a write
// that failed earlier is refused at the commit without its words. Every writer of such
// a file confirms it here instead of calling commit().

// The file the user keeps, written under a passing name in the folder of the file it
// replaces ("<name>.lunardestro-<6 letters or digits>", locked while it is written) and
// renamed over that file's entry by ConfermaFileSalvato, which then checks that the
// entry is the file written (another user may rename something over it meanwhile in a
// folder open to others: the save is then told as failed, naming that user). Unlike QSaveFile
// it never writes through a link that another user put in a folder open to others
// (shared_entries.h: the name is refused at open, and said why); a link of the user's
// own leads to the file replaced. A file replaced keeps its mode and its group (where
// the user belongs to it); a file made new gets the folder's group access in a folder
// its group shares. The passing file is recorded (passing_record.h) before it is
// written: what a killed run's record names in the folder is removed at the next save
// there, and nothing else of a passing name.
class FileSalvato : public QFile {
public:
    explicit FileSalvato(const QString& percorso);
    ~FileSalvato() override;
    FileSalvato(const FileSalvato&) = delete;
    FileSalvato& operator=(const FileSalvato&) = delete;

    using QFile::open;
    bool open(OpenMode modo) override;
    QString fileName() const override { return percorso_; }
    // Nothing written reaches the name: the confirmation is refused.
    void cancelWriting() { annullato_ = true; }
    // Why the open failed, in the user's language (the file named), and the system's
    // error number (0 for a name refused).
    QString Motivo() const { return motivo_; }
    int Errno() const { return errno_; }

private:
    friend bool ConfermaFileSalvato(FileSalvato& file, QString& errore);
    bool Rinomina(QString& errore);
    void Rimuovi();

    QString percorso_;
    QString voce_;         // the entry replaced, as resolved, for messages
    int cartella_ = -1;
    int descrittore_ = -1; // the passing file, locked until it is renamed or removed
    QByteArray nome_;
    QByteArray passaggio_;
    SegnoPassaggio segno_ = 0;
    bool annullato_ = false;
    QString motivo_;
    int errno_ = 0;
};

// Every byte written to the open `file` is on the disk: the buffer flushed, no write
// failed, the data forced. False, with `errore` in the user's language, otherwise.
bool ScrittoSulDisco(QFileDevice& file, QString& errore);

// Flushes the open `file`, checks that no write failed, forces the data to the disk and
// only then commits. On any failure the old file (if any) is as it was, the passing
// copy is removed and `errore` says why in the user's language.
bool ConfermaFileSalvato(FileSalvato& file, QString& errore);
bool ConfermaFileSalvato(QSaveFile& file, QString& errore);

// Writes `dati` whole as the file `percorso` (replaced only once the new one is on the
// disk). False, with `errore` in the user's language, on any failure.
bool SalvaFileIntero(const QString& percorso, const QByteArray& dati, QString& errore);

// The entries of the folder open on `cartella` (an O_PATH descriptor too), to be read with
// readdir and closed with closedir; nullptr when it cannot be read.
DIR* ApriVoci(int cartella);

// A folder of drafts made beside `percorso` under a passing name, private to the user,
// recorded and locked while it lives; removed with the files in it when it ends. A draft written there
// is on the same disk as the file it is for.
class CartellaDiPassaggio {
public:
    explicit CartellaDiPassaggio(const QString& percorso);
    ~CartellaDiPassaggio();
    CartellaDiPassaggio(const CartellaDiPassaggio&) = delete;
    CartellaDiPassaggio& operator=(const CartellaDiPassaggio&) = delete;

    bool Valida() const { return descrittore_ >= 0; }
    // The system's error number when it could not be made.
    int Errno() const { return errno_; }
    QString Percorso(const QString& nome) const { return percorso_ + u'/' + nome; }

private:
    QString percorso_;
    int cartella_ = -1;
    int descrittore_ = -1;
    QByteArray nome_;
    SegnoPassaggio segno_ = 0;
    int errno_ = 0;
};
