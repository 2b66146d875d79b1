#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

struct FileWmf;

// The only way into the metafile library: open a metafile, make an editable copy of
// it that is written when its handle closes, hide, show again or recolour what is
// drawn in one colour, turn it black and white, walk and replace its texts.
//
// The class keeps nothing; the library (our own, metafile_class.cpp) holds the open
// metafiles by handle. Colours are 0x00BBGGRR. Results: 0 success, 1 failure (for
// the walk's read, 1 also means "no further text"); a handle that is not open gives 1.
//
// Texts replaced through a handle of MTFOpen reach the file when the handle closes
// only if the file lies in the temporary drawing folder; anywhere else (a catalogue
// template) the replacements stay in memory and the file is never written.
class ClasseWMF {
public:
    // Text walk operations.
    static constexpr qint16 TestoSuccessivo = 1;
    static constexpr qint16 TestoSostituisci = 2;
    static constexpr qint16 TestoRicomincia = 3;
    static constexpr qint16 TestoIgnora = 4;

    qint16 WMFConvertiBN(qint32 handle);
    qint16 WMFEliminaColore(qint32 colore, qint32 handle);
    qint16 WMFaccendiColore(qint32 colore, qint32 handle);
    qint16 WMFModificaColore(qint32 vecchio, qint32 nuovo, qint32 handle);
    // The walk over the texts the drawing shows, in file order:
    //   3  back before the first text: 0;
    //   1  the next text into `testo`: as many characters as the buffer holds less one,
    //      then a zero character, then what the buffer held after them (so a buffer of
    //      ten blanks takes up to nine characters); 0 read, 1 no further text;
    //   2  the current text becomes `testo` up to its first zero character: 0 done,
    //      1 failure (no current text, or a text over 1024 characters). Writing back what
    //      was read, blanks trimmed or not, keeps the element as it was, also when it was
    //      longer than the buffer could show;
    //   4  nothing: 0.
    qint16 IN_OUT_Testi(qint32 handle, QString& testo, const qint16& operazione);
    // 0: the handle is released; an edit copy is written then (1 when it cannot be).
    qint16 MTFClose(qint32 handle);
    // 0: `file` is started as a copy of the open source; every later change goes to it;
    // the file is written whole when the edit handle closes. Any file already at that
    // path is removed at once, so a failed chain never leaves an older drawing behind.
    // 1: the source is not open, or the file cannot be made there.
    qint16 MTFNew(const QString& file, qint32& handleModifica, qint32 handleSorgente);
    // 0: the existing metafile is open; 1: it is missing or is no readable metafile.
    qint16 MTFOpen(const QString& file, qint32& handle);
};

// The one instance, used by every drawing.
extern ClasseWMF GestoreWmf;

// The temporary drawing folder: PathProgramma + "Disegni/TMP/" ("" while
// PathProgramma is not set).
QString CartellaDisegniTemporanei();
// A metafile already in memory, opened as MTFOpen opens a file (its texts walked and
// replaced alike) but tied to no file: closing it writes nothing. RilasciaWmf frees
// the handle and gives the metafile back (nothing for a handle that is not open).
qint16 ApriWmfInMemoria(FileWmf file, qint32& handle);
std::optional<FileWmf> RilasciaWmf(qint32 handle);
// How many metafiles are open (tests and diagnostics).
int MetafileAperti();
