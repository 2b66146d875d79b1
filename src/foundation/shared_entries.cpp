#include "foundation/shared_entries.h"

#include "foundation/language.h"
#include "foundation/system_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <utility>
#include <vector>

namespace {

// As many links as the system itself follows in one path.
constexpr int SaltiMassimi = 40;

// A link is the user's own to follow when the user made it, or root (who can reach
// every file anyway).
bool DiFiducia(uid_t proprietario)
{
    return proprietario == ::getuid() || proprietario == 0;
}

// A refusal's words, naming the entry and its owner.
QString ConVoce(const QString& testo, const QString& percorso, uid_t proprietario)
{
    return testo.arg(QDir::toNativeSeparators(percorso), NomeUtente(proprietario));
}

QString ConErrore(const QString& percorso, int errore)
{
    return QStringLiteral("\"%1\": %2").arg(QDir::toNativeSeparators(percorso), TestoErroreSistema(errore));
}

QString Unisci(const QString& cartella, const QString& nome)
{
    return cartella.endsWith(u'/') ? cartella + nome : cartella + u'/' + nome;
}

// The parts of a path, the last first, so that a link's own parts can be put in
// front of the rest.
void Impila(std::vector<QString>& resto, const QString& percorso)
{
    const QStringList parti = percorso.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = parti.size(); i-- > 0;)
        resto.push_back(parti[i]);
}

} // namespace

QString NomeUtente(uid_t uid)
{
    struct passwd voce {};
    struct passwd* trovata = nullptr;
    char spazio[4096];
    if (::getpwuid_r(uid, &voce, spazio, sizeof spazio, &trovata) == 0 && trovata && trovata->pw_name)
        return QString::fromLocal8Bit(trovata->pw_name);
    return QStringLiteral("uid %1").arg(uid);
}

QString RifiutoCollegamento(const QString& percorso, uid_t proprietario)
{
    return ConVoce(MessaggioProgramma("VOCE MES COLLEGAMENTO"), percorso, proprietario);
}

QString RifiutoNonFile(const QString& percorso, uid_t proprietario)
{
    return ConVoce(MessaggioProgramma("VOCE MES SPECIALE"), percorso, proprietario);
}

QString RifiutoAccesso(const QString& percorso, uid_t proprietario)
{
    return ConVoce(MessaggioProgramma("VOCE MES ACCESSO"), percorso, proprietario);
}

QString RifiutoNomiMultipli(const QString& percorso, uid_t proprietario)
{
    return ConVoce(MessaggioProgramma("VOCE MES NOMI"), percorso, proprietario);
}

bool CartellaApertaAdAltri(int cartella)
{
    struct stat info {};
    if (::fstat(cartella, &info) != 0)
        return true;
    return !DiFiducia(info.st_uid) || (info.st_mode & (S_IWGRP | S_IWOTH));
}

VoceRisolta::~VoceRisolta()
{
    if (cartella >= 0)
        ::close(cartella);
}

VoceRisolta::VoceRisolta(VoceRisolta&& altra) noexcept
{
    *this = std::move(altra);
}

VoceRisolta& VoceRisolta::operator=(VoceRisolta&& altra) noexcept
{
    if (this != &altra) {
        if (cartella >= 0)
            ::close(cartella);
        cartella = std::exchange(altra.cartella, -1);
        nome = std::move(altra.nome);
        percorso = std::move(altra.percorso);
        esiste = altra.esiste;
        info = altra.info;
        rifiuto = std::move(altra.rifiuto);
        errore = altra.errore;
    }
    return *this;
}

QString VoceRisolta::Motivo() const
{
    if (!rifiuto.isEmpty())
        return rifiuto;
    if (errore != 0)
        return ConErrore(percorso, errore);
    if (esiste && !S_ISREG(info.st_mode))
        return RifiutoNonFile(percorso, info.st_uid);
    return {};
}

// Walked part by part from the root (or the current folder) through descriptors, as
// the system resolves a path, except that a link is looked at before it is followed.
VoceRisolta RisolviVoce(const QString& percorso)
{
    VoceRisolta v;
    const QString assoluto = QDir::isAbsolutePath(percorso) ? percorso : QDir::current().absoluteFilePath(percorso);
    std::vector<QString> resto;
    Impila(resto, assoluto);
    v.cartella = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    QString fatto = QStringLiteral("/");
    int salti = 0;
    while (v.cartella >= 0 && !resto.empty()) {
        const QString parte = resto.back();
        resto.pop_back();
        if (parte == QLatin1String("."))
            continue;
        const QByteArray nome = QFile::encodeName(parte);
        const bool ultima = resto.empty();
        const QString qui =
            parte == QLatin1String("..") ? QFileInfo(QDir::cleanPath(fatto)).path() : Unisci(fatto, parte);
        if (parte != QLatin1String("..")) {
            if (::fstatat(v.cartella, nome.constData(), &v.info, AT_SYMLINK_NOFOLLOW) != 0) {
                v.errore = errno;
                v.percorso = qui;
                if (ultima && v.errore == ENOENT) {
                    v.errore = 0;
                    v.nome = nome;
                }
                return v;
            }
            if (S_ISLNK(v.info.st_mode)) {
                v.percorso = qui;
                v.esiste = true;
                // The link read is the link looked at, even if the name changes meanwhile.
                const int link = ::openat(v.cartella, nome.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
                char destinazione[4096];
                ssize_t n = -1;
                if (link >= 0) {
                    if (::fstat(link, &v.info) == 0 && S_ISLNK(v.info.st_mode))
                        n = ::readlinkat(link, "", destinazione, sizeof destinazione);
                    else
                        errno = EAGAIN;
                    const int perche = errno;
                    ::close(link);
                    errno = perche;
                }
                if (n < 0 || n == static_cast<ssize_t>(sizeof destinazione)) {
                    v.errore = n < 0 ? errno : ENAMETOOLONG;
                    return v;
                }
                if (CartellaApertaAdAltri(v.cartella) && !DiFiducia(v.info.st_uid)) {
                    v.rifiuto = RifiutoCollegamento(v.percorso, v.info.st_uid);
                    return v;
                }
                if (++salti > SaltiMassimi) {
                    v.errore = ELOOP;
                    return v;
                }
                v.esiste = false;
                const QString dove = QFile::decodeName(QByteArray(destinazione, static_cast<int>(n)));
                Impila(resto, dove);
                if (dove.startsWith(u'/')) {
                    ::close(v.cartella);
                    v.cartella = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
                    fatto = QStringLiteral("/");
                }
                continue;
            }
            if (ultima) {
                v.esiste = true;
                v.nome = nome;
                v.percorso = qui;
                return v;
            }
        }
        const int sotto = ::openat(v.cartella, nome.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int perche = errno;
        ::close(v.cartella);
        v.cartella = sotto;
        errno = perche;
        fatto = qui;
    }
    // The path ends on a folder, or a folder on the way could not be opened.
    v.errore = v.cartella < 0 ? errno : EISDIR;
    v.percorso = fatto;
    return v;
}

namespace {

} // namespace

bool NomeInPiuPericoloso(const struct stat& info, int cartella, bool compagno)
{
    return S_ISREG(info.st_mode) && info.st_nlink > 1 && (compagno || !DiFiducia(info.st_uid))
        && CartellaApertaAdAltri(cartella);
}

bool ApriInLettura(const QString& percorso, QFile& file, QString& errore, bool* assente)
{
    if (assente)
        *assente = false;
    const VoceRisolta v = RisolviVoce(percorso);
    if (!v.Buona() || !v.esiste) {
        if (assente)
            *assente = v.Buona() || v.errore == ENOENT;
        errore = v.Buona() ? ConErrore(v.percorso, ENOENT) : v.Motivo();
        return false;
    }
    // Not followed and not waited on: what has the name now must still be an ordinary file.
    const int d = ::openat(v.cartella, v.nome.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (d < 0) {
        const int perche = errno;
        // Replaced by a link since it was looked at: said as that link is.
        errore = perche == ELOOP ? RisolviVoce(percorso).Motivo() : QString();
        if (errore.isEmpty())
            errore = ConErrore(v.percorso, perche);
        return false;
    }
    struct stat info {};
    if (::fstat(d, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(d);
        errore = RifiutoNonFile(v.percorso, info.st_uid);
        return false;
    }
    if (NomeInPiuPericoloso(info, v.cartella, false)) {
        ::close(d);
        errore = RifiutoNomiMultipli(v.percorso, info.st_uid);
        return false;
    }
    ::fcntl(d, F_SETFL, ::fcntl(d, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(d, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(d);
        errore = ConErrore(v.percorso, EIO);
        return false;
    }
    return true;
}

QString RifiutoVoce(const QString& percorso)
{
    const VoceRisolta v = RisolviVoce(percorso);
    if (v.Buona() && v.esiste && NomeInPiuPericoloso(v.info, v.cartella, false))
        return RifiutoNomiMultipli(v.percorso, v.info.st_uid);
    return v.Buona() || (v.errore == ENOENT && v.rifiuto.isEmpty()) ? QString() : v.Motivo();
}

QString RifiutoCompagni(const QString& database, bool scrittura)
{
    const VoceRisolta voce = RisolviVoce(database);
    if (!voce.rifiuto.isEmpty())
        return voce.rifiuto;
    if (voce.esiste && NomeInPiuPericoloso(voce.info, voce.cartella, false))
        return RifiutoNomiMultipli(voce.percorso, voce.info.st_uid);
    // The engine keeps these beside the file a link leads to.
    const QString base = voce.esiste ? voce.percorso : database;
    for (const char* coda : {"-journal", "-wal", "-shm"}) {
        const VoceRisolta compagno = RisolviVoce(base + QLatin1String(coda));
        if (!compagno.esiste && compagno.rifiuto.isEmpty())
            continue;
        if (!compagno.Buona())
            return compagno.Motivo();
        if (NomeInPiuPericoloso(compagno.info, compagno.cartella, true))
            return RifiutoNomiMultipli(compagno.percorso, compagno.info.st_uid);
        if (::faccessat(compagno.cartella, compagno.nome.constData(), scrittura ? R_OK | W_OK : R_OK, AT_EACCESS)
            != 0)
            return RifiutoAccesso(compagno.percorso, compagno.info.st_uid);
    }
    return {};
}

void DaiAccessoDelGruppo(int file, int cartella)
{
    struct stat dove {};
    struct stat cosa {};
    if (::fstat(cartella, &dove) != 0 || !(dove.st_mode & S_IWGRP) || ::fstat(file, &cosa) != 0)
        return;
    // Only the folder's group is given access: the user's own group may hold others.
    if (cosa.st_gid != dove.st_gid && (::fchown(file, static_cast<uid_t>(-1), dove.st_gid) != 0))
        return;
    const mode_t gruppo = (dove.st_mode & S_IRGRP) | (dove.st_mode & S_IWGRP);
    // Others keep no access the folder does not let them reach: a group's folder closed to
    // them holds the group's files alone, whatever the user's mask.
    const mode_t altri = (dove.st_mode & S_IXOTH) ? 0 : S_IRWXO;
    ::fchmod(file, ((cosa.st_mode & 07777) | gruppo) & ~altri);
}
