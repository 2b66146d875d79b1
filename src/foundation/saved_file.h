#pragma once

#include <QByteArray>
#include <QFile>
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

// The file the user keeps, written under a passing name in the folder of the file it
// replaces and renamed over that file's entry by ConfermaFileSalvato. Unlike QSaveFile
// it never writes through a link that another user put in a folder open to others
// (shared_entries.h: the name is refused at open, and said why); a link of the user's
// own leads to the file replaced. The new file keeps the old one's permissions, and
// gets the folder's group access in a folder its group shares.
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
    int cartella_ = -1;
    QByteArray nome_;
    QByteArray passaggio_;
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
