#pragma once

#include <QString>

#include <functional>
#include <map>

#include "foundation/archive.h"

// Drawings, pictures and help documents of the catalogue: found loose in the data
// folder, or else extracted from their zip archive (".DAT") into the temporary
// drawing folder PathProgramma + "Disegni/TMP/".
//
// The look-ups take a file name (any folder part, "\" or "/", is dropped) and return
// the path under which the file can be opened, or "" when it cannot be had (no such
// file, no archive, a damaged archive, no series). A member that the archive would
// expand past its bound is not extracted, and the user is told which member of
// which archive. Places are tried in this order,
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

// The session's folder of working drawings, PathProgramma + "Disegni/TMP/" ("" while
// PathProgramma is unset).
QString CartellaTemporanea();
QString CercaFileWmf(const QString& nome);
QString CercaFileWmf(const QString& nome, const QString& serie);
// The same, telling why a file its archive holds could not be had: the temporary
// folder could not take it (its disk full, say), in the user's words naming the file
// and the folder; "" for a file found, or for one that is nowhere.
struct FileCercato {
    QString percorso;
    QString causa;
};
FileCercato TrovaFileWmf(const QString& nome);
FileCercato TrovaFileWmf(const QString& nome, const QString& serie);
FileCercato TrovaFileDxf(const QString& nome);
FileCercato TrovaFileDxf(const QString& nome, const QString& serie);
FileCercato TrovaFileBmpGif(const QString& nome);
QString CercaFileDxf(const QString& nome);
QString CercaFileDxf(const QString& nome, const QString& serie);
QString CercaFileBmpGif(const QString& nome);
QString CercaFileHelp(const QString& nome);

// The series ("A", "C", "F", "S", "KZ") whose archives the one-argument WMF and DXF
// look-ups read. The selection state installs its reader of the current series;
// until then (or with any other code) those look-ups find only loose files.
void ImpostaLettoreSerie(std::function<QString()> lettore);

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

// While one lives (a quotation being prepared), a folder listed to match a name in
// another case is listed once and its names kept as long as the folder stays as it
// was listed (its inode, size, links and change times, none within a clock tick of
// the listing), and a name found is taken again while that entry is still there: a
// quotation looks up each drawing in folders that lack it, listing them hundreds of
// times. Nested, the outermost keeps.
class CartelleTenute {
public:
    CartelleTenute();
    ~CartelleTenute();
    CartelleTenute(const CartelleTenute&) = delete;
    CartelleTenute& operator=(const CartelleTenute&) = delete;

    struct Elenco;

private:
    friend struct ElenchiTenuti;
    std::map<QString, Elenco> elenchi_;
    std::map<QString, QString> trovate_;
    bool esterno_;
};
