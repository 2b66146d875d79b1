#pragma once

#include <QFile>
#include <QString>

#include "foundation/passing_record.h"

// A working file written whole under a passing name ("<name>.lunardestro-XXXXXX", as a
// save's, saved_file.h, and recorded as one), then renamed over its own name in
// one step: a reader never sees half of it, and a write cut short leaves the old file.
// Unlike QSaveFile it does not wait for the disk to confirm: the files it writes
// (temporary drawings, members taken out of the archives) are made again from the
// catalogue whenever they are lost, and a quotation writes hundreds of them.
class FileDiLavoro {
public:
    explicit FileDiLavoro(const QString& percorso);
    ~FileDiLavoro();
    FileDiLavoro(const FileDiLavoro&) = delete;
    FileDiLavoro& operator=(const FileDiLavoro&) = delete;

    bool Apri();
    bool Scrivi(const char* dati, qint64 n);
    bool Scrivi(const QByteArray& dati) { return Scrivi(dati.constData(), dati.size()); }
    // Puts the file under its name; until then (and when this fails) the passing file
    // goes with the object.
    bool Conferma();
    QString Errore() const { return errore_; }

private:
    void Rimuovi();
    void Fallito(const QString& errore);

    QString percorso_;
    QFile passaggio_;
    int cartella_ = -1;
    int descrittore_ = -1;
    QByteArray nome_;
    SegnoPassaggio segno_ = 0;
    QString errore_;
};

// How many working files a full disk (no room, or the user's quota spent) has refused
// since the program started: a task that left drawings out compares the count before
// and after, so that its message names that cause once instead of a file for each.
quint64 FileDiLavoroSenzaSpazio();

// Makes the folder `cartella` of working files with every folder missing on its way.
// False when it cannot be had (an entry that is no folder at one of its names, a
// read-only or full disk); `errore`, when given, then says why in the user's language.
// A full disk is counted as FileDiLavoro counts it.
bool CreaCartellaDiLavoro(const QString& cartella, QString* errore = nullptr);

// Copies the file `sorgente` whole as the working file `destinazione`, replacing any
// file of that name, the way FileDiLavoro writes it: QFile::copy would force it to the
// disk. False when the source cannot be read or the copy written (`errore`, when given,
// says why in the user's language); the old `destinazione` is then as it was.
bool CopiaFileDiLavoro(const QString& sorgente, const QString& destinazione, QString* errore = nullptr);
