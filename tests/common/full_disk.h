#pragma once

#include <QString>
#include <QTemporaryDir>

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
    // Takes every free byte: from now on no write finds room.
    void Riempi();
    // Gives the room back.
    void Libera();

private:
    QTemporaryDir cartella_;
    bool montato_ = false;
    QString motivo_;
};

// Skips the test where no small file system can be mounted.
#define RICHIEDI_DISCO_PIENO(disco)                                                                                    \
    if (!(disco).Disponibile())                                                                                        \
    GTEST_SKIP() << (disco).Motivo().toStdString()
