#pragma once

#include <QString>
#include <QtGlobal>

#include <map>
#include <memory>

// One member of a catalogue archive (".DAT", a zip archive) extracted into a folder.

// Results of EstraiFileArchivio: 0 for success, otherwise the unzip library's code.
namespace EsitoEstrazione {
inline constexpr short Riuscita = 0;
inline constexpr short ArchivioDanneggiato = 2;      // a damaged member or directory
inline constexpr short ArchivioNonTrovato = 9;       // no such file, or not a zip archive
inline constexpr short MembroNonTrovato = 11;
inline constexpr short MembroTroppoGrande = 12;      // past the size bound or the compression ratio
inline constexpr short ScritturaFallita = 50;        // the target folder cannot take the file
inline constexpr short CompressioneNonSupportata = 81;
inline constexpr short MembroCifrato = 82;
} // namespace EsitoEstrazione

// What one member may expand to. The catalogue's largest member is a picture of
// 1.4 MB, its drawings below 100 kB; these bounds leave wide room. A member larger
// than the free size must also keep to the ratio against its compressed size (the
// catalogue's highest is 47 : 1), so a few kilobytes cannot claim to hold megabytes.
inline constexpr qint64 kMembroMassimo = 64LL * 1024 * 1024;
inline constexpr qint64 kMembroLibero = 4LL * 1024 * 1024;
inline constexpr qint64 kRapportoMassimo = 200;

// The most a member of `compresso` bytes may expand to.
qint64 DimensioneAmmessa(qint64 compresso);

// Extracts one member of a zip archive into a folder (made if missing), overwriting
// a file of the same name. The member is matched case-insensitively on its whole
// name, "\" and "/" alike on both sides (archives made on Windows may store either),
// and written under its base name only, with the caller's spelling: a member name
// such as "../x" or "/x" lands as "x" inside the folder. A member past
// DimensioneAmmessa is refused before a byte is written (MembroTroppoGrande); the
// file appears whole or not at all. On success `percorsoEstratto` is the extracted
// file's path; on failure it is "". After ScritturaFallita, `causa` (when given) says
// in the user's words why the folder could not take the file (its disk is full...).
short EstraiFileArchivio(const QString& archivio, const QString& cartella, const QString& membro,
                         QString& percorsoEstratto, QString* causa = nullptr);

// While one lives (a quotation being prepared), each archive is opened once and its
// members' index kept: every member taken from it after the first comes from the
// archive already open. Opening an archive reads its whole directory (a catalogue
// archive holds thousands of members), which a quotation would otherwise do for every
// drawing, picture and help file. Outside one, each extraction opens its archive, so
// that an archive replaced meanwhile is read afresh. Nested, the outermost one keeps
// the archives. Only the archives that opened are kept: one that did not (missing,
// unreadable, damaged) is tried again at the next member asked of it.
class ArchiviAperti {
public:
    ArchiviAperti();
    ~ArchiviAperti();
    ArchiviAperti(const ArchiviAperti&) = delete;
    ArchiviAperti& operator=(const ArchiviAperti&) = delete;

    struct Archivio;

private:
    friend short EstraiFileArchivio(const QString&, const QString&, const QString&, QString&, QString*);
    std::map<QString, std::shared_ptr<const Archivio>> aperti_;
    bool esterno_;
};
