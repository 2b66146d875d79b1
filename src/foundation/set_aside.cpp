#include "foundation/set_aside.h"
#include "foundation/test_hooks.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The `n`th name beside `file` saying why it was set aside, with the date and time
// `quando`: "<name>-<why>-<date>-<time>", then "-2", "-3"... before the extension.
QString NomeDatato(const QString& file, PercheDaParte perche, const QString& quando, int n)
{
    static const char* const parole[] = {"danneggiata", "diversa", "troppe-righe", "sola-lettura", "non-file",
                                         "collegamento-interrotto", "aperta"};
    const QFileInfo info(file);
    QString nome = info.absolutePath() + u'/' + info.completeBaseName() + u'-'
        + QLatin1String(parole[static_cast<int>(perche)]) + u'-' + quando;
    if (n > 1)
        nome += u'-' + QString::number(n);
    return info.suffix().isEmpty() ? nome : nome + u'.' + info.suffix();
}

} // namespace

void SincronizzaCartella(const QString& file)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool SpostaSenzaSostituire(const QByteArray& da, const QByteArray& a)
{
    return SpostaSenzaSostituire(AT_FDCWD, da, AT_FDCWD, a);
}

// Where the file system has no exclusive rename, a file (or a link itself) gets its
// second name made exclusively and loses the first; a folder takes the place of an
// empty folder made for it, which only an empty folder allows.
bool SpostaSenzaSostituire(int daCartella, const QByteArray& da, int aCartella, const QByteArray& a)
{
    if (::renameat2(daCartella, da.constData(), aCartella, a.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    struct stat info {};
    if (::fstatat(daCartella, da.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    const bool cartella = S_ISDIR(info.st_mode);
    if (cartella ? ::mkdirat(aCartella, a.constData(), 0700) != 0
                 : ::linkat(daCartella, da.constData(), aCartella, a.constData(), 0) != 0)
        return false;
    // What was made for the move: the empty folder, or the file's second name.
    struct stat fatta = info;
    if (cartella && ::fstatat(aCartella, a.constData(), &fatta, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    if (cartella ? ::renameat(daCartella, da.constData(), aCartella, a.constData()) == 0
                 : ::unlinkat(daCartella, da.constData(), 0) == 0)
        return true;
    const int errore = errno;
    // Taken back only while the name is still what was made (never another's entry put there).
    struct stat ora {};
    if (::fstatat(aCartella, a.constData(), &ora, AT_SYMLINK_NOFOLLOW) == 0 && ora.st_dev == fatta.st_dev
        && ora.st_ino == fatta.st_ino)
        ::unlinkat(aCartella, a.constData(), cartella ? AT_REMOVEDIR : 0);
    errno = errore;
    return false;
}

QString MettiDaParte(const QString& file, PercheDaParte perche)
{
    const QByteArray da = QFile::encodeName(file);
    const QString quando = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // Each name is taken only while it is free: another start setting a file aside in
    // the same second never has its copy replaced, it gets the next name.
    for (int n = 1; n <= 1000; ++n) {
        const QString copia = NomeDatato(file, perche, quando, n);
        Agganci().NomeMessoDaParte(copia);
        // The entry itself moves: a link, even one that leads nowhere, is not followed.
        if (SpostaSenzaSostituire(da, QFile::encodeName(copia))) {
            SincronizzaCartella(copia);
            return copia;
        }
        if (errno != EEXIST && errno != ENOTEMPTY)
            return {};
    }
    return {};
}
