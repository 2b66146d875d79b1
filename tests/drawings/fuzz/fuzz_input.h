#pragma once

// The input of a fuzz target as a file, for the readers that take a file name: in a
// folder of the run's own, removed when it ends.
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

inline QTemporaryDir& CartellaFuzz()
{
    static QTemporaryDir cartella;
    return cartella;
}

inline QString ScriviIngresso(const QString& nome, const uint8_t* dati, size_t dimensione)
{
    const QString percorso = CartellaFuzz().filePath(nome);
    QFile f(percorso);
    const auto n = static_cast<qint64>(dimensione);
    if (!f.open(QIODevice::WriteOnly) || f.write(reinterpret_cast<const char*>(dati), n) != n)
        std::abort();
    return percorso;
}
