#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "common/skipped_tests.h"

// A full disk for a test: a small file system of its own (tmpfs, mounted for the life
// of the object on a fresh temporary folder) that the test fills to the last byte, so
// that every write into it fails with "no space" exactly as on a full disk, through the
// same calls the program makes. Mounting needs root (the tests run as root); elsewhere
// Disponibile() is false and the test skips, saying why.
class DiscoPieno {
public:
    DiscoPieno();
    ~DiscoPieno();
    DiscoPieno(const DiscoPieno&) = delete;
    DiscoPieno& operator=(const DiscoPieno&) = delete;

    bool Disponibile() const { return montato_; }
    QString Motivo() const { return motivo_; }
    // A path on the small file system.
    QString File(const QString& nome) const;
    // Takes every free byte but `lascia` (rounded down to whole pages of the file
    // system): from now on no write finds more room than that.
    void Riempi(qint64 lascia = 0);
    // Gives the room back.
    void Libera();
    // Takes every free entry: a folder or file made from now on finds no room, as on a
    // full disk, whatever bytes are left.
    void RiempiVoci();
    // The file system read-only from now on.
    void SoloLettura();

private:
    QTemporaryDir cartella_;
    bool montato_ = false;
    QString motivo_;
};

// Skips the test where no small file system can be mounted, and counts it as not
// run for its condition (SaltatoPerCondizione): the test program then ends as skipped.
#define RICHIEDI_DISCO_PIENO(disco)                                                                                    \
    if (!(disco).Disponibile() && (SaltatoPerCondizione((disco).Motivo()), true))                                      \
    GTEST_SKIP() << (disco).Motivo().toStdString()
