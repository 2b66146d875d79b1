/*
 * Takes one member out of a zip archive through libzip and writes it to a folder.
 * EstraiFileArchivio gets the archive from the live ArchiviAperti or opens it for this call, finds
 * the member, and works out how far it may expand. It then runs Scorri twice, first to check the
 * data and then to write it through a FileDiLavoro. The target path is given to the caller only
 * after the file is confirmed.
 */
#include "foundation/archive.h"

#include "foundation/working_file.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <zip.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace {

// zip_discard closes without writing anything back, which suits archives opened read-only.
struct ChiudiArchivio {
    void operator()(zip_t* archivio) const { zip_discard(archivio); }
};
struct ChiudiMembro {
    void operator()(zip_file_t* membro) const { zip_fclose(membro); }
};

// Codes outside these three, such as a failed consistency check, count as a damaged archive.
short EsitoApertura(int errore)
{
    switch (errore) {
    case ZIP_ER_NOENT:
    case ZIP_ER_OPEN:
    case ZIP_ER_NOZIP:
        return EsitoEstrazione::ArchivioNonTrovato;
    default:
        return EsitoEstrazione::ArchivioDanneggiato;
    }
}

short EsitoLettura(zip_error_t* errore)
{
    switch (zip_error_code_zip(errore)) {
    case ZIP_ER_COMPNOTSUPP:
        return EsitoEstrazione::CompressioneNonSupportata;
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
        return EsitoEstrazione::MembroCifrato;
    default:
        return EsitoEstrazione::ArchivioDanneggiato;
    }
}

QString ConBarre(QString nome)
{
    return nome.replace(u'\\', u'/');
}

// Reads the member through, handing each block to `blocco`; stops with
// MembroTroppoGrande as soon as it passes `ammessa` bytes.
short Scorri(zip_t* zip, zip_uint64_t indice, qint64 ammessa, const std::function<bool(const char*, qint64)>& blocco)
{
    std::unique_ptr<zip_file_t, ChiudiMembro> dati(zip_fopen_index(zip, indice, 0));
    if (!dati)
        return EsitoLettura(zip_get_error(zip));
    std::array<char, 64 * 1024> buffer{};
    qint64 totale = 0;
    for (;;) {
        const zip_int64_t letti = zip_fread(dati.get(), buffer.data(), buffer.size());
        if (letti < 0)
            return EsitoLettura(zip_file_get_error(dati.get()));
        // libzip compares the checksum when it reaches the member's end and reports a mismatch as
        // a read error, so a zero here means the whole member was read and matched.
        if (letti == 0)
            return EsitoEstrazione::Riuscita;
        totale += letti;
        // The bound is tested before the block is handed on, so `blocco` never receives more than
        // `ammessa` bytes in all.
        if (totale > ammessa)
            return EsitoEstrazione::MembroTroppoGrande;
        if (!blocco(buffer.data(), letti))
            return EsitoEstrazione::ScritturaFallita;
    }
}

// The outermost live ArchiviAperti, or null outside one. It is not owned: the constructor sets it
// and the same object's destructor clears it.
ArchiviAperti* attuali = nullptr;

// A member's name as it is looked up: "\" read as "/", letter case folded.
QString ChiaveMembro(const QString& nome)
{
    return ConBarre(nome).toCaseFolded();
}

} // namespace

struct ArchiviAperti::Archivio {
    std::unique_ptr<zip_t, ChiudiArchivio> zip;
    int erroreApertura = 0;
    // By ChiaveMembro, the first member of each name, for an archive kept open: made once,
    // it saves a pass over its members for each taken out.
    QHash<QString, zip_uint64_t> membri;
    // Tells an archive whose index is empty from one opened without an index, which Trova must
    // scan.
    bool indicizzato = false;

    Archivio(const QString& percorso, bool indice)
    {
        // On failure `zip` stays null and erroreApertura holds libzip's reason, which the caller
        // turns into a result with EsitoApertura.
        zip.reset(zip_open(QFile::encodeName(percorso).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &erroreApertura));
        if (!zip || !indice)
            return;
        indicizzato = true;
        const zip_int64_t n = zip_get_num_entries(zip.get(), 0);
        membri.reserve(static_cast<qsizetype>(std::max<zip_int64_t>(n, 0)));
        for (zip_int64_t i = 0; i < n; ++i)
            if (const char* nome = zip_get_name(zip.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS)) {
                const QString chiave = ChiaveMembro(QString::fromUtf8(nome));
                // The first of several equal names wins, as in the scan that Trova makes without
                // an index.
                if (!membri.contains(chiave))
                    membri.insert(chiave, static_cast<zip_uint64_t>(i));
            }
    }

    // The first member whose name, "\" read as "/", equals `nome` ignoring case; -1 for none.
    zip_int64_t Trova(const QString& nome) const
    {
        if (indicizzato) {
            const auto it = membri.constFind(ChiaveMembro(nome));
            return it == membri.cend() ? -1 : static_cast<zip_int64_t>(*it);
        }
        const zip_int64_t n = zip_get_num_entries(zip.get(), 0);
        for (zip_int64_t i = 0; i < n; ++i) {
            const char* memorizzato = zip_get_name(zip.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
            // Only the stored name has its bars converted here, so `nome` must already use "/".
            if (memorizzato && ConBarre(QString::fromUtf8(memorizzato)).compare(nome, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }
};

ArchiviAperti::ArchiviAperti()
    : esterno_(attuali == nullptr)
{
    // A nested object finds `attuali` taken, leaves it alone, and so must not clear it when
    // destroyed.
    if (esterno_)
        attuali = this;
}

ArchiviAperti::~ArchiviAperti()
{
    if (esterno_)
        attuali = nullptr;
}

qint64 DimensioneAmmessa(qint64 compresso)
{
    if (compresso < 0)
        return kMembroLibero;
    // Comparing with the quotient avoids an overflowing product. 1000 bytes give 200000, raised to
    // the free 4 MiB; 100000 give 20000000; from 335545 upwards the limit is 64 MiB.
    const qint64 perRapporto = compresso > kMembroMassimo / kRapportoMassimo ? kMembroMassimo : compresso * kRapportoMassimo;
    return std::min(kMembroMassimo, std::max(kMembroLibero, perRapporto));
}

short EstraiFileArchivio(const QString& archivio, const QString& cartella, const QString& membro,
                         QString& percorsoEstratto, QString* causa)
{
    percorsoEstratto.clear();
    const QString nomeMembro = ConBarre(membro);
    const QString base = nomeMembro.mid(nomeMembro.lastIndexOf(u'/') + 1);
    // A name ending in a bar has no base name, and "." or ".." would name a folder rather than a
    // file.
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
        return EsitoEstrazione::MembroNonTrovato;

    // The archive as a quotation keeps it open, or opened for this member alone.
    std::shared_ptr<const ArchiviAperti::Archivio> aperto;
    if (attuali) {
        // Only an archive that opened is kept: one missing or unreadable now (a drive
        // still mounting, a copy under way) is tried again at its next member.
        std::shared_ptr<const ArchiviAperti::Archivio>& tenuto = attuali->aperti_[archivio];
        // The map lookup has just made an empty entry for a new path: below, it either receives
        // the archive or is erased. `aperto` holds its own share, so the archive lasts until this
        // call ends.
        aperto = tenuto ? tenuto : std::make_shared<const ArchiviAperti::Archivio>(archivio, true);
        if (aperto->zip)
            tenuto = aperto;
        else
            attuali->aperti_.erase(archivio);
    } else {
        aperto = std::make_shared<const ArchiviAperti::Archivio>(archivio, false);
    }
    zip_t* const zip = aperto->zip.get();
    if (!zip)
        return EsitoApertura(aperto->erroreApertura);
    const zip_int64_t trovato = aperto->Trova(nomeMembro);
    if (trovato < 0)
        return EsitoEstrazione::MembroNonTrovato;
    const auto indice = static_cast<zip_uint64_t>(trovato);

    // The sizes the archive states first, then the bytes themselves: a member that
    // expands past its bound is refused before anything is written.
    zip_stat_t stato;
    zip_stat_init(&stato);
    if (zip_stat_index(zip, indice, 0, &stato) != 0)
        return EsitoLettura(zip_get_error(zip));
    // An unknown or huge compressed size is taken as the maximum, which makes the bound 64 MiB.
    const qint64 compresso = (stato.valid & ZIP_STAT_COMP_SIZE) && stato.comp_size <= static_cast<zip_uint64_t>(kMembroMassimo)
                                 ? static_cast<qint64>(stato.comp_size)
                                 : kMembroMassimo;
    const qint64 ammessa = DimensioneAmmessa(compresso);
    if ((stato.valid & ZIP_STAT_SIZE) && stato.size > static_cast<zip_uint64_t>(ammessa))
        return EsitoEstrazione::MembroTroppoGrande;
    // The stated size may be missing or wrong, so the member is first expanded with its blocks
    // thrown away. Damage, a cipher or excess size is thus found before the folder is made.
    const short prova = Scorri(zip, indice, ammessa, [](const char*, qint64) { return true; });
    if (prova != EsitoEstrazione::Riuscita)
        return prova;

    const QString cartellaFinale = cartella.isEmpty() || cartella.endsWith(u'/') ? cartella : cartella + u'/';
    if (!CreaCartellaDiLavoro(cartellaFinale, causa))
        return EsitoEstrazione::ScritturaFallita;
    const QString destinazione = cartellaFinale + base;
    FileDiLavoro file(destinazione);
    // Reads the error from `file`, so it must be called while `file` still exists.
    const auto nonScritto = [&file, causa] {
        if (causa)
            *causa = file.Errore();
        return EsitoEstrazione::ScritturaFallita;
    };
    if (!file.Apri())
        return nonScritto();
    const short esito = Scorri(zip, indice, ammessa,
                               [&file](const char* dati, qint64 n) { return file.Scrivi(dati, n); });
    if (esito == EsitoEstrazione::ScritturaFallita)
        return nonScritto();
    // A read failure in the second pass leaves without Conferma and without setting `causa`, which
    // only speaks of the folder.
    if (esito != EsitoEstrazione::Riuscita)
        return esito;
    if (!file.Conferma())
        return nonScritto();
    percorsoEstratto = destinazione;
    return EsitoEstrazione::Riuscita;
}
