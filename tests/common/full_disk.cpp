/*
 * Mounts a 1 MB tmpfs over a temporary folder and uses it up on demand: its bytes, its entries or
 * its write permission. The constructor records either the mount or the reason it failed, and the
 * destructor unmounts. The bytes are taken by one hidden file, so deleting it gives them back.
 */
#include "common/full_disk.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

const QString Riempimento = QStringLiteral(".riempimento");

} // namespace

DiscoPieno::DiscoPieno()
{
    const QByteArray punto = QFile::encodeName(cartella_.path());
    // 1 MB: room for the files a test puts there before it fills the rest.
    if (::mount("tmpfs", punto.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0755") == 0)
        montato_ = true;
    else
        motivo_ = QStringLiteral("no small file system can be mounted here (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
}

DiscoPieno::~DiscoPieno()
{
    // The unmount must come before the folder is removed, and it does: members are destroyed after
    // this body. Detaching works even while files are open.
    if (montato_)
        ::umount2(QFile::encodeName(cartella_.path()).constData(), MNT_DETACH);
}

QString DiscoPieno::File(const QString& nome) const
{
    return cartella_.filePath(nome);
}

void DiscoPieno::Riempi(qint64 lascia)
{
    // Appending lets a second call continue after the earlier filling instead of writing over it.
    const int fd = ::open(QFile::encodeName(File(Riempimento)).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC,
                          0600);
    if (fd < 0)
        return;
    // Large blocks first, then ever smaller ones, down to the last byte.
    static const char zeri[65536] = {};
    for (std::size_t blocco = sizeof zeri; blocco > 0; blocco /= 2)
        while (::write(fd, zeri, blocco) == static_cast<ssize_t>(blocco)) {
        }
    // The room to leave is given back from the end of the filling.
    if (lascia > 0) {
        // A filling of 1000000 bytes with `lascia` 8192 is cut to 991808; a larger `lascia` than
        // the filling empties the file.
        struct stat info {};
        if (::fstat(fd, &info) == 0)
            (void)::ftruncate(fd, std::max<off_t>(0, info.st_size - static_cast<off_t>(lascia)));
    }
    ::close(fd);
}

void DiscoPieno::Libera()
{
    QFile::remove(File(Riempimento));
}

void DiscoPieno::RiempiVoci()
{
    const QByteArray punto = QFile::encodeName(cartella_.path());
    struct statvfs info {};
    if (::statvfs(punto.constData(), &info) != 0)
        return;
    // The new limit is the number of entries in use: 256 in total with 250 free gives nr_inodes=6.
    const QByteArray opzioni = "nr_inodes=" + QByteArray::number(static_cast<qulonglong>(info.f_files - info.f_ffree));
    ::mount("tmpfs", punto.constData(), "tmpfs", MS_REMOUNT | MS_NOSUID | MS_NODEV, opzioni.constData());
}

void DiscoPieno::SoloLettura()
{
    ::mount("tmpfs", QFile::encodeName(cartella_.path()).constData(), "tmpfs",
            MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr);
}
