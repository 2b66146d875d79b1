// libFuzzer target over the extraction of a catalogue archive member: the input is
// the archive; every member it names is extracted, and a name it does not hold.
// A member is either extracted whole, within its bound, or nothing at all is left in
// the folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <cstdint>
#include <cstdlib>

#include "foundation/archive.h"
#include "fuzz_input.h"

namespace {

QStringList Membri(const QString& archivio)
{
    QStringList nomi = {QStringLiteral("manca.dxf")};
    int errore = 0;
    zip_t* zip = zip_open(QFile::encodeName(archivio).constData(), ZIP_RDONLY, &errore);
    if (!zip)
        return nomi;
    const zip_int64_t n = std::min<zip_int64_t>(zip_get_num_entries(zip, 0), 8);
    for (zip_int64_t i = 0; i < n; ++i)
        if (const char* nome = zip_get_name(zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS))
            nomi << QString::fromUtf8(nome);
    zip_discard(zip);
    return nomi;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione)
{
    const QString archivio = ScriviIngresso(QStringLiteral("archivio.DAT"), dati, dimensione);
    const QString uscita = CartellaFuzz().filePath(QStringLiteral("uscita"));
    for (const QString& membro : Membri(archivio)) {
        QString estratto;
        const short esito = EstraiFileArchivio(archivio, uscita, membro, estratto);
        const QStringList scritti = QDir(uscita).entryList(QDir::Files | QDir::Hidden | QDir::System);
        if (esito == EsitoEstrazione::Riuscita) {
            const QFileInfo info(estratto);
            if (!info.isFile() || info.size() > kMembroMassimo || scritti.size() != 1)
                std::abort();
        } else if (!estratto.isEmpty() || !scritti.isEmpty()) {
            std::abort();
        }
        for (const QString& s : scritti)
            QFile::remove(uscita + u'/' + s);
    }
    return 0;
}
