#include "common/test_support.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

ServiziRegistrati::ServiziRegistrati(Risposta r) : risposta(r), precedenti_(ImpostaServizi(this)) {}

ServiziRegistrati::~ServiziRegistrati()
{
    ImpostaServizi(precedenti_);
}

Risposta ServiziRegistrati::MostraMessaggio(const QString& testo, Pulsanti, const QString&, IconaMessaggio)
{
    messaggi << testo;
    return risposta;
}

bool ServiziRegistrati::ApriUrl(const QUrl& url)
{
    urlAperti << url.toString();
    return true;
}

void ServiziRegistrati::TerminaProgramma(int)
{
    ++terminazioni;
}

QString CartellaCatalogo()
{
    return QStringLiteral(LUNAR_SAMPLE_DATA);
}

QString CopiaInTemporanea(const QTemporaryDir& dir, const QString& origine)
{
    const QFileInfo info(origine);
    const QString destinazione = dir.filePath(info.fileName());
    if (info.isFile()) {
        QFile::copy(origine, destinazione);
        QFile(destinazione).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return destinazione;
    }
    QDirIterator it(origine, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString copia = destinazione + QLatin1Char('/') + QDir(origine).relativeFilePath(file);
        QDir().mkpath(QFileInfo(copia).absolutePath());
        QFile::copy(file, copia);
        QFile(copia).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    return destinazione;
}
