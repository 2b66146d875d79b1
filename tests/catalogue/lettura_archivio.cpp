/*
 * Copies a whole zip archive into memory through libzip: each entry is described first, by index,
 * and then read into a buffer of the size so found.
 */
#include "lettura_archivio.h"

#include <QFile>

#include <zip.h>

std::vector<MembroLetto> LeggiArchivio(const QString& file)
{
    std::vector<MembroLetto> membri;
    int errore = 0;
    zip_t* za = zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY, &errore);
    if (!za)
        return membri;
    const zip_int64_t n = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // An entry that cannot be described is left out, so the list may be shorter than n.
        if (zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st) != 0)
            continue;
        MembroLetto m;
        m.nome = QString::fromUtf8(st.name);
        m.data = static_cast<qint64>(st.mtime);
        m.dati.resize(static_cast<qsizetype>(st.size));
        zip_file_t* f = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
        if (f) {
            zip_fread(f, m.dati.data(), st.size);
            zip_fclose(f);
        }
        membri.push_back(m);
    }
    zip_close(za);
    return membri;
}
