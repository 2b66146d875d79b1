#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// A member of a zip archive of the catalogue (".DAT"): its stored name, bytes and date.
struct MembroLetto {
    QString nome;
    QByteArray dati;
    qint64 data = 0; // time_t of the stored date, read back in local time
};

// Every member of an archive in stored order; empty when the archive cannot be read.
std::vector<MembroLetto> LeggiArchivio(const QString& file);
