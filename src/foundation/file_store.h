#pragma once

#include <QString>

#include <functional>

// Drawings, pictures and help documents of the catalogue: found loose in the data
// folder, or else extracted from their zip archive (".DAT") into the temporary
// drawing folder PathProgramma + "Disegni/TMP/".
//
// The look-ups take a file name (any folder part, "\" or "/", is dropped) and return
// the path under which the file can be opened, or "" when it cannot be had (no such
// file, no archive, a damaged archive, no series). Places are tried in this order,
// file and folder names matched case-insensitively (the catalogue's names are):
//
//   CercaFileWmf:    PathDati/Disegni/WMF/, program folder, Disegni/TMP/, archive
//                    PathDati/Disegni/WMF/W<series>.DAT
//   CercaFileDxf:    PathDati/Disegni/DXF/, program folder, archive
//                    PathDati/Disegni/DXF/D<series>.DAT (extracted again at every miss)
//   CercaFileBmpGif: program folder, PathDati/Disegni/BMP_GIF/, Disegni/TMP/, archive
//                    PathDati/Disegni/BMP_GIF/BMP_GIF.DAT
//   CercaFileHelp:   PathDati, program folder, Disegni/TMP/, archive PathDati/HELP.DAT
//
// "Program folder" is PathProgramma: the folder the catalogue program always ran
// from. The process's working folder is never searched, and a place whose folder is
// not set ("") is skipped.

QString CercaFileWmf(const QString& nome);
QString CercaFileWmf(const QString& nome, const QString& serie);
QString CercaFileDxf(const QString& nome);
QString CercaFileDxf(const QString& nome, const QString& serie);
QString CercaFileBmpGif(const QString& nome);
QString CercaFileHelp(const QString& nome);

// The series ("A", "C", "F", "S", "KZ") whose archives the one-argument WMF and DXF
// look-ups read. The selection state installs its reader of the current series;
// until then (or with any other code) those look-ups find only loose files.
void ImpostaLettoreSerie(std::function<QString()> lettore);

// Results of EstraiFileArchivio: 0 for success, otherwise the unzip library's code.
namespace EsitoEstrazione {
inline constexpr short Riuscita = 0;
inline constexpr short ArchivioDanneggiato = 2;      // a damaged member or directory
inline constexpr short ArchivioNonTrovato = 9;       // no such file, or not a zip archive
inline constexpr short MembroNonTrovato = 11;
inline constexpr short ScritturaFallita = 50;        // the target folder cannot take the file
inline constexpr short CompressioneNonSupportata = 81;
inline constexpr short MembroCifrato = 82;
} // namespace EsitoEstrazione

// Extracts one member of a zip archive into a folder (made if missing), overwriting
// a file of the same name. The member is matched case-insensitively on its whole
// name ("\" read as "/"), and written under its base name only, with the caller's
// spelling: a member name such as "../x" or "/x" lands as "x" inside the folder.
// The file appears whole or not at all. On success `percorsoEstratto` is the
// extracted file's path; on failure it is "".
short EstraiFileArchivio(const QString& archivio, const QString& cartella, const QString& membro,
                         QString& percorsoEstratto);

// Replaces every occurrence of `cerca` in `testo` (which holds the result too) and
// returns the result. The replacement is never searched again.
QString SostituisciTesto(QString& testo, const QString& cerca, const QString& sostituto);

// Opens the help document of LinguaCorrente ("Hlpindex2.pdf" Italian, "Hlpindex3.pdf"
// the others) through the desktop; tells the user when it cannot be found or opened.
void ApriHelp();
// Opens the mail client on "mailto:" + address; tells the user when nothing opens it.
void ApriEmail(const QString& indirizzo);

// The file at `cartella` + `relativo` ("/" between folders), each part matched
// case-insensitively; "" when there is none or `cartella` is "".
QString CercaFileInCartella(const QString& cartella, const QString& relativo);
