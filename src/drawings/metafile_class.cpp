// The metafile library behind ClasseWMF: open metafiles held by handle.
#include "drawings/metafile_class.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <map>

#include "drawings/wmf_edit.h"
#include "drawings/wmf_file.h"
#include "foundation/environment.h"

// Keeps metafiles in memory in one table keyed by handle, and every operation looks its entry up
// there first. Opening, copying or handing over a metafile adds an entry; closing or releasing one
// removes it. Edits change only the entry's own data and flag it as modified, and disk output
// waits until closing, where the flags and the path decide whether anything is written. The text
// walk keeps its position in the entry too, so a replacement acts on the text last read through
// the same handle.
ClasseWMF GestoreWmf;

namespace {

struct Aperto {
    FileWmf file;
    QString percorso;
    bool copia = false;         // an edit copy of MTFNew: written on closing
    bool modificato = false;
    std::vector<size_t> testi;  // the walk: text records and the current one
    // -1 stands before the first text and testi.size() past the last; only an index between them
    // names a current text.
    qsizetype corrente = -1;
    QString letto;              // what the last read put into the buffer
};

constexpr qsizetype kApertiMassimi = 4096;   // a caller that never closes must not exhaust memory

std::map<qint32, Aperto>& Aperti()
{
    static std::map<qint32, Aperto> aperti;
    return aperti;
}

// Handles count up from 1, wrap from 0x7FFFFFFF back to 1 and skip those still open, so 0 is never
// given out. The cap on open metafiles guarantees that the search finds a free number.
qint32 NuovoHandle()
{
    static qint32 prossimo = 0;
    do {
        prossimo = prossimo == 0x7FFFFFFF ? 1 : prossimo + 1;
    } while (Aperti().count(prossimo));
    return prossimo;
}

Aperto* Trova(qint32 handle)
{
    const auto i = Aperti().find(handle);
    return i == Aperti().end() ? nullptr : &i->second;
}

bool NellaCartellaTemporanea(const QString& percorso)
{
    const QString cartella = CartellaDisegniTemporanei();
    if (cartella.isEmpty())
        return false;
    // Canonical paths make links and ".." compare equal, but are empty for a folder that does not
    // exist, hence the test below. Only files directly in the folder match, not those in its
    // subfolders.
    const QString tmp = QFileInfo(cartella).canonicalFilePath();
    const QString dir = QFileInfo(QFileInfo(percorso).absolutePath()).canonicalFilePath();
    return !tmp.isEmpty() && dir == tmp;
}

// Fails only for an unknown handle. An edit that reports no change still gives 0 but leaves
// modificato alone, so it causes no write on closing.
qint16 Modifica(qint32 handle, const std::function<int(FileWmf&)>& modifica)
{
    Aperto* a = Trova(handle);
    if (!a)
        return 1;
    if (modifica(a->file) > 0)
        a->modificato = true;
    return 0;
}

} // namespace

QString CartellaDisegniTemporanei()
{
    if (PathProgramma.isEmpty())
        return {};
    QString cartella = PathProgramma;
    if (!cartella.endsWith(QLatin1Char('/')))
        cartella += QLatin1Char('/');
    return cartella + QStringLiteral("Disegni/TMP/");
}

int MetafileAperti()
{
    return static_cast<int>(Aperti().size());
}

qint16 ClasseWMF::WMFConvertiBN(qint32 handle)
{
    return Modifica(handle, [](FileWmf& f) { return ConvertiBiancoNero(f); });
}

qint16 ClasseWMF::WMFEliminaColore(qint32 colore, qint32 handle)
{
    return Modifica(handle, [colore](FileWmf& f) { return NascondiColore(f, static_cast<quint32>(colore)); });
}

qint16 ClasseWMF::WMFaccendiColore(qint32 colore, qint32 handle)
{
    return Modifica(handle, [colore](FileWmf& f) { return MostraColore(f, static_cast<quint32>(colore)); });
}

qint16 ClasseWMF::WMFModificaColore(qint32 vecchio, qint32 nuovo, qint32 handle)
{
    return Modifica(handle, [vecchio, nuovo](FileWmf& f) {
        return CambiaColore(f, static_cast<quint32>(vecchio), static_cast<quint32>(nuovo));
    });
}

qint16 ClasseWMF::IN_OUT_Testi(qint32 handle, QString& testo, const qint16& operazione)
{
    Aperto* a = Trova(handle);
    if (!a)
        return 1;
    switch (operazione) {
    case TestoRicomincia:
        a->testi = ElementiTesto(a->file);
        a->corrente = -1;
        return 0;
    case TestoSuccessivo: {
        if (a->corrente < 0 && a->testi.empty())
            a->testi = ElementiTesto(a->file);   // a read without a restart starts at the first text
        // The index stops at testi.size(), so further reads keep giving 1 and a replacement after
        // the end finds no current text.
        if (a->corrente < static_cast<qsizetype>(a->testi.size()))
            ++a->corrente;
        if (a->corrente >= static_cast<qsizetype>(a->testi.size()))
            return 1;
        const QString intero = TestoElemento(a->file.record[a->testi[static_cast<size_t>(a->corrente)]]).value_or(QString());
        if (testo.size() < 2)
            testo = QString(10, QLatin1Char(' '));   // a buffer with no room is taken as the usual one
        // With ten blanks, "120" becomes "120", a zero and the six remaining blanks; a
        // twelve-character text is cut to nine plus the zero. The buffer keeps its length either
        // way.
        a->letto = intero.left(testo.size() - 1);
        testo.replace(0, a->letto.size() + 1, a->letto + QChar(u'\0'));
        return 0;
    }
    case TestoSostituisci: {
        if (a->corrente < 0 || a->corrente >= static_cast<qsizetype>(a->testi.size()))
            return 1;
        const qsizetype fine = testo.indexOf(QChar(u'\0'));
        const QString nuovo = fine < 0 ? testo : testo.left(fine);
        // The comparison is with the shortened text the caller saw, not the whole element;
        // otherwise writing back a cut text would lose its tail.
        if (nuovo == a->letto || nuovo == a->letto.trimmed())
            return 0;   // written back as read: the element stays exactly as it is
        RecordWmf& r = a->file.record[a->testi[static_cast<size_t>(a->corrente)]];
        if (!ImpostaTestoElemento(r, nuovo))
            return 1;
        a->letto = nuovo;
        a->modificato = true;
        return 0;
    }
    case TestoIgnora:
        return 0;
    default:
        return 1;
    }
}

qint16 ClasseWMF::MTFClose(qint32 handle)
{
    const auto i = Aperti().find(handle);
    if (i == Aperti().end())
        return 1;
    // The entry leaves the table before the write, so the handle is gone even when writing fails
    // and closing cannot be retried.
    const Aperto a = std::move(i->second);
    Aperti().erase(i);
    if (a.copia || (a.modificato && NellaCartellaTemporanea(a.percorso)))
        return ScriviFileWmf(a.file, a.percorso) ? 0 : 1;
    return 0;
}

qint16 ClasseWMF::MTFNew(const QString& file, qint32& handleModifica, qint32 handleSorgente)
{
    const Aperto* sorgente = Trova(handleSorgente);
    if (!sorgente || Aperti().size() >= kApertiMassimi || file.isEmpty())
        return 1;
    const QFileInfo info(file);
    const QFileInfo cartella(info.absolutePath());
    if (!cartella.isDir() || !cartella.isWritable() || info.isDir())
        return 1;
    if (info.exists() && !QFile::remove(file))
        return 1;
    Aperto copia;
    // The copy takes the source as it stands in memory, unsaved edits included, but not its walk,
    // which starts afresh.
    copia.file = sorgente->file;
    copia.percorso = file;
    copia.copia = true;
    handleModifica = NuovoHandle();
    Aperti().emplace(handleModifica, std::move(copia));
    return 0;
}

qint16 ApriWmfInMemoria(FileWmf file, qint32& handle)
{
    if (Aperti().size() >= kApertiMassimi)
        return 1;
    Aperto a;
    a.file = std::move(file);
    handle = NuovoHandle();
    Aperti().emplace(handle, std::move(a));
    return 0;
}

std::optional<FileWmf> RilasciaWmf(qint32 handle)
{
    const auto i = Aperti().find(handle);
    if (i == Aperti().end())
        return std::nullopt;
    // The metafile must be moved out before the erase destroys its entry. Pending changes travel
    // with it and nothing is written, even for an edit copy.
    FileWmf file = std::move(i->second.file);
    Aperti().erase(i);
    return file;
}

qint16 ClasseWMF::MTFOpen(const QString& file, qint32& handle)
{
    if (Aperti().size() >= kApertiMassimi)
        return 1;
    std::optional<FileWmf> letto = LeggiFileWmf(file);
    if (!letto)
        return 1;
    Aperto a;
    a.file = std::move(*letto);
    a.percorso = file;
    handle = NuovoHandle();
    Aperti().emplace(handle, std::move(a));
    return 0;
}
