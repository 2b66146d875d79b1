/*
 * Turns file names into paths that can be opened, matching each path part whatever its case. A
 * look-up strips the name to its last part, tries its places in order through PrimoTrovato and
 * CercaFileInCartella, and falls back on Estrai, which unpacks the file from its archive into the
 * temporary folder. Two pieces of state are shared by the whole process: the installed reader of
 * the current series and the outermost live CartelleTenute, whose kept listings ElenchiTenuti
 * consults. The reader has to be installed before the look-ups without a series can reach the WMF
 * and DXF archives.
 */
#include "foundation/file_store.h"

#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/ui_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

#include <algorithm>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Built at its first use, so it can be set at any moment of start-up; an empty function means that
// no reader is installed.
std::function<QString()>& LettoreSerieCorrente()
{
    static std::function<QString()> lettore;
    return lettore;
}

QString SerieCorrente()
{
    // Calling an empty std::function throws, so a missing reader yields "", which SerieValida
    // refuses.
    const auto& lettore = LettoreSerieCorrente();
    return lettore ? lettore() : QString();
}

// The code becomes part of an archive's name, so only these exact spellings pass: "KZ" does, "kz"
// does not.
bool SerieValida(const QString& serie)
{
    static const QStringList serie_ = {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("F"),
                                       QStringLiteral("S"), QStringLiteral("KZ")};
    return serie_.contains(serie);
}

// An unset folder stays "": with a slash added it would become the root of the file system.
QString ConBarra(const QString& cartella)
{
    return cartella.isEmpty() || cartella.endsWith(u'/') ? cartella : cartella + u'/';
}

// The name without any folder part, whichever separator the caller used.
QString NomeNudo(const QString& nome)
{
    // A separator that is missing gives -1, so a bare name comes back whole from mid(0), and
    // "a\b/c.wmf" gives "c.wmf". A name ending in a separator gives "", which the look-ups reject.
    const qsizetype barra = std::max(nome.lastIndexOf(u'\\'), nome.lastIndexOf(u'/'));
    return nome.mid(barra + 1);
}

// The object is not owned here: CartelleTenute sets the pointer when it is built and clears it
// when it ends.
CartelleTenute*& CartelleAttuali()
{
    static CartelleTenute* attuali = nullptr;
    return attuali;
}

} // namespace

// One kept listing with the state its folder had when it was listed. A new entry has no names,
// which makes Voce fill it.
struct CartelleTenute::Elenco {
    struct statx stato {};
    QStringList voci;
};

// The entry of a folder whose name matches `nome` in another case, found through the
// listing a CartelleTenute keeps: a name found once is taken again while that entry is
// still there and still `presa`; a folder is listed again only once it has changed.
struct ElenchiTenuti {
    // Gives "" when no entry matches. The state of the folder is read before its names: a change
    // in between leaves an old state beside new names, so the next call sees a difference and
    // lists again.
    static QString Voce(const QString& cartella, const QString& nome, QDir::Filters filtri,
                        const std::function<bool(const QFileInfo&)>& presa)
    {
        CartelleTenute* tenute = CartelleAttuali();
        if (!tenute)
            return Cerca(QDir(cartella).entryList(filtri, QDir::Name), nome);
        // The filter is part of the key because files and subfolders of one folder are separate
        // listings.
        const QString chiave = QString::number(static_cast<int>(filtri)) + u':' + cartella;
        const QString chiaveNome = chiave + u'/' + nome.toCaseFolded();
        // A remembered name is checked on disk before it is used; if it has gone it is forgotten
        // and the search goes on below.
        if (const auto t = tenute->trovate_.find(chiaveNome); t != tenute->trovate_.end()) {
            if (presa(QFileInfo(cartella + t->second)))
                return t->second;
            tenute->trovate_.erase(t);
        }
        // A folder changed within the file system's clock tick of now could change again
        // under the same times: its listing is not kept (nor taken).
        timespec ora {};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &ora);
        struct statx stato {};
        if (::statx(AT_FDCWD, QFile::encodeName(cartella).constData(), 0, STATX_BASIC_STATS, &stato) != 0
            || !Quieta(stato, ora))
            return Cerca(QDir(cartella).entryList(filtri, QDir::Name), nome);
        // The change time is compared besides the modification time because a program can set the
        // latter back, but not the former.
        const auto uguale = [&stato](const struct statx& s) {
            return s.stx_ino == stato.stx_ino && s.stx_dev_major == stato.stx_dev_major && s.stx_dev_minor == stato.stx_dev_minor
                && s.stx_mtime.tv_sec == stato.stx_mtime.tv_sec && s.stx_mtime.tv_nsec == stato.stx_mtime.tv_nsec
                && s.stx_ctime.tv_sec == stato.stx_ctime.tv_sec && s.stx_ctime.tv_nsec == stato.stx_ctime.tv_nsec
                && s.stx_nlink == stato.stx_nlink && s.stx_size == stato.stx_size;
        };
        CartelleTenute::Elenco& e = tenute->elenchi_[chiave];
        // An empty listing is read again each time, since it looks the same as one never filled.
        if (!uguale(e.stato) || e.voci.isEmpty()) {
            e.voci = QDir(cartella).entryList(filtri, QDir::Name);
            e.stato = stato;
        }
        const QString voce = Cerca(e.voci, nome);
        // Only names that were found are remembered; a miss is searched again in the kept listing.
        if (!voce.isEmpty())
            tenute->trovate_[chiaveNome] = voce;
        return voce;
    }

private:
    // True when both times are more than 50 ms before `ora`. With now at 10.000 s the limit is
    // 9.950 s: a folder changed at 9.960 s is not quiet yet, and neither is one dated in the
    // future.
    static bool Quieta(const struct statx& s, const timespec& ora)
    {
        constexpr qint64 kMargineNs = 50'000'000;
        const qint64 limite = static_cast<qint64>(ora.tv_sec) * 1'000'000'000 + ora.tv_nsec - kMargineNs;
        const auto ns = [](const statx_timestamp& t) { return static_cast<qint64>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
        return ns(s.stx_mtime) < limite && ns(s.stx_ctime) < limite;
    }

    // The first match in list order wins; the listings are sorted by name, so the choice does not
    // vary between runs.
    static QString Cerca(const QStringList& voci, const QString& nome)
    {
        for (const QString& voce : voci) {
            if (voce.compare(nome, Qt::CaseInsensitive) == 0)
                return voce;
        }
        return {};
    }
};

// Only an object built while no other is registered takes the role; a nested one leaves the
// pointer alone.
CartelleTenute::CartelleTenute() : esterno_(CartelleAttuali() == nullptr)
{
    if (esterno_)
        CartelleAttuali() = this;
}

CartelleTenute::~CartelleTenute()
{
    // A nested object must not clear the pointer, or the outer one would stop keeping listings
    // halfway.
    if (esterno_)
        CartelleAttuali() = nullptr;
}

namespace {

// Hidden files are refused because QDir::Files leaves them out of a listing too: both ways of
// finding a file then agree.
bool FileVisibile(const QFileInfo& info)
{
    return info.isFile() && !info.isHidden();
}

// One entry of a folder whose name matches case-insensitively: the exact spelling
// first, else the first by name.
QString VoceInCartella(const QString& cartella, const QString& nome, bool file)
{
    // The exact spelling costs one check of the entry and spares listing the folder.
    const QFileInfo esatto(cartella + nome);
    if (file ? FileVisibile(esatto) : esatto.isDir())
        return nome;
    const QDir::Filters filtri = file ? QDir::Files : (QDir::Dirs | QDir::NoDotAndDotDot);
    return ElenchiTenuti::Voce(cartella, nome, filtri, [file](const QFileInfo& info) {
        return file ? FileVisibile(info) : info.isDir();
    });
}

// Without the archive or a temporary folder the result is empty and has no cause. A member that is
// too large is told here in a message box, while a failed write is only described in `causa`, for
// the caller to tell.
FileCercato Estrai(const QString& archivioRelativo, const QString& nome)
{
    const QString archivio = CercaFileInCartella(PathDati, archivioRelativo);
    const QString cartella = CartellaTemporanea();
    if (archivio.isEmpty() || cartella.isEmpty())
        return {};
    FileCercato f;
    QString perche;
    const short esito = EstraiFileArchivio(archivio, cartella, nome, f.percorso, &perche);
    if (esito == EsitoEstrazione::MembroTroppoGrande) {
        MsgBox(LeggiMessaggio(QStringLiteral("ARCHIVIO MES TROPPO GRANDE"), false) + QStringLiteral("\n") + nome
                   + QStringLiteral(" (") + QDir::toNativeSeparators(archivio) + QLatin1Char(')'),
               Pulsanti::Ok, {}, IconaMessaggio::Avviso);
    }
    // The catalogue has the file: what keeps it from the user is the folder (a full
    // disk, or a folder that cannot be made: one cause for every file).
    if (esito == EsitoEstrazione::ScritturaFallita)
        f.causa = QFileInfo(cartella).isDir()
                      ? LeggiMessaggio(QStringLiteral("ARCHIVIO MES NON ESTRATTO"), false)
                            .arg(nome, QDir::toNativeSeparators(cartella), perche)
                      : LeggiMessaggio(QStringLiteral("ARCHIVIO MES CARTELLA"), false)
                            .arg(QDir::toNativeSeparators(cartella), perche);
    return f;
}

// Tries each (folder, relative path) in order.
QString PrimoTrovato(std::initializer_list<std::pair<QString, QString>> posti)
{
    // The order of the list is the priority. A place whose folder is unset gives "" and is passed
    // over.
    for (const auto& [cartella, relativo] : posti) {
        QString trovato = CercaFileInCartella(cartella, relativo);
        if (!trovato.isEmpty())
            return trovato;
    }
    return {};
}

void Avvisa(const QString& testo)
{
    MsgBox(testo, Pulsanti::Ok, {}, IconaMessaggio::Avviso);
}

} // namespace

QString CartellaTemporanea()
{
    return PathProgramma.isEmpty() ? QString() : ConBarra(PathProgramma) + QStringLiteral("Disegni/TMP/");
}

// Walks down one part at a time: for "Disegni/WMF/x.wmf" the first two parts must be folders and
// the last a file. The spelling found on disk is what goes into the path. There is no way back: of
// two folders differing only in case, just the one chosen is searched.
QString CercaFileInCartella(const QString& cartella, const QString& relativo)
{
    if (cartella.isEmpty())
        return {};
    const QStringList parti = relativo.split(u'/', Qt::SkipEmptyParts);
    if (parti.isEmpty())
        return {};
    QString percorso = ConBarra(cartella);
    for (qsizetype i = 0; i < parti.size(); ++i) {
        const bool ultima = i == parti.size() - 1;
        const QString voce = VoceInCartella(percorso, parti[i], ultima);
        if (voce.isEmpty())
            return {};
        percorso += ultima ? voce : voce + u'/';
    }
    return percorso;
}

void ImpostaLettoreSerie(std::function<QString()> lettore)
{
    // Replaces the earlier reader; an empty function brings back the state without one.
    LettoreSerieCorrente() = std::move(lettore);
}

QString CercaFileWmf(const QString& nome)
{
    return CercaFileWmf(nome, SerieCorrente());
}

QString CercaFileWmf(const QString& nome, const QString& serie)
{
    return TrovaFileWmf(nome, serie).percorso;
}

FileCercato TrovaFileWmf(const QString& nome)
{
    return TrovaFileWmf(nome, SerieCorrente());
}

FileCercato TrovaFileWmf(const QString& nome, const QString& serie)
{
    const QString n = NomeNudo(nome);
    if (n.isEmpty())
        return {};
    const QString trovato = PrimoTrovato({{PathDati, QStringLiteral("Disegni/WMF/") + n},
                                          {PathProgramma, n},
                                          {CartellaTemporanea(), n}});
    // A drawing already extracted is found in the temporary folder and returned here, so the
    // archive is read only when all three places lack it.
    if (!trovato.isEmpty() || !SerieValida(serie))
        return {trovato, {}};
    // Series "KZ" reads Disegni/WMF/WKZ.DAT.
    return Estrai(QStringLiteral("Disegni/WMF/W") + serie + QStringLiteral(".DAT"), n);
}

QString CercaFileDxf(const QString& nome)
{
    return CercaFileDxf(nome, SerieCorrente());
}

QString CercaFileDxf(const QString& nome, const QString& serie)
{
    return TrovaFileDxf(nome, serie).percorso;
}

FileCercato TrovaFileDxf(const QString& nome)
{
    return TrovaFileDxf(nome, SerieCorrente());
}

FileCercato TrovaFileDxf(const QString& nome, const QString& serie)
{
    const QString n = NomeNudo(nome);
    if (n.isEmpty())
        return {};
    const QString trovato = PrimoTrovato({{PathDati, QStringLiteral("Disegni/DXF/") + n}, {PathProgramma, n}});
    if (!trovato.isEmpty() || !SerieValida(serie))
        return {trovato, {}};
    return Estrai(QStringLiteral("Disegni/DXF/D") + serie + QStringLiteral(".DAT"), n);
}

QString CercaFileBmpGif(const QString& nome)
{
    return TrovaFileBmpGif(nome).percorso;
}

// Pictures share one archive, so no series is needed. The program folder comes first: a loose
// picture there wins over one of the same name in the data folder.
FileCercato TrovaFileBmpGif(const QString& nome)
{
    const QString n = NomeNudo(nome);
    if (n.isEmpty())
        return {};
    const QString trovato = PrimoTrovato({{PathProgramma, n},
                                          {PathDati, QStringLiteral("Disegni/BMP_GIF/") + n},
                                          {CartellaTemporanea(), n}});
    if (!trovato.isEmpty())
        return {trovato, {}};
    return Estrai(QStringLiteral("Disegni/BMP_GIF/BMP_GIF.DAT"), n);
}

QString CercaFileHelp(const QString& nome)
{
    const QString n = NomeNudo(nome);
    if (n.isEmpty())
        return {};
    const QString trovato = PrimoTrovato({{PathDati, n}, {PathProgramma, n}, {CartellaTemporanea(), n}});
    if (!trovato.isEmpty())
        return trovato;
    // Only the path is kept: the caller learns that the document cannot be had, not why.
    return Estrai(QStringLiteral("HELP.DAT"), n).percorso;
}

QString SostituisciTesto(QString& testo, const QString& cerca, const QString& sostituto)
{
    // QString::replace with an empty search text would insert the replacement between all the
    // characters.
    if (!cerca.isEmpty())
        testo.replace(cerca, sostituto, Qt::CaseSensitive);
    return testo;
}

void ApriHelp()
{
    const QString nome = LinguaEffettiva(LinguaCorrente) == LinguaItaliano ? QStringLiteral("Hlpindex2.pdf")
                                                                            : QStringLiteral("Hlpindex3.pdf");
    const QString percorso = CercaFileHelp(nome);
    if (percorso.isEmpty()) {
        Avvisa(MessaggioProgramma("APERTURA MES AIUTO").arg(nome));
        return;
    }
    // A relative path would give a relative URL, which the desktop could not resolve.
    const QString assoluto = QFileInfo(percorso).absoluteFilePath();
    if (!Servizi().ApriUrl(QUrl::fromLocalFile(assoluto))) {
        Avvisa(MessaggioProgramma("APERTURA MES DOCUMENTO").arg(assoluto));
    }
}

void ApriEmail(const QString& indirizzo)
{
    if (!Servizi().ApriUrl(QUrl(QStringLiteral("mailto:") + indirizzo))) {
        Avvisa(MessaggioProgramma("APERTURA MES POSTA").arg(indirizzo));
    }
}
