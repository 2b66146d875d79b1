#pragma once

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/test_support.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/startup.h"

// A start-up in a sandbox: settings, the program's writable folder (XDG) and a copy
// of the sample catalogue all live in one temporary folder.
class AmbienteAvvio : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("xdg")).toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
        QDir().mkpath(dir.filePath(QStringLiteral("installato")));
        catalogo = CopiaCatalogo(QStringLiteral("installato/catalogue"));
        ImpostaCatalogoInstallato(catalogo);
        ChiudiDataBase();
        PathDataBase.clear();
        PathProgramma.clear();
        PathDati.clear();
        ImpostazionePathData.clear();
        LinguaCorrente = LinguaItaliano;
        SeparatoreDecimale = QStringLiteral(".");
    }

    void TearDown() override
    {
        ChiudiDataBase();
        ImpostaCatalogoInstallato({});
    }

    // A copy of the sample catalogue at a path inside the sandbox; returns it with "/".
    QString CopiaCatalogo(const QString& relativo)
    {
        const QString destinazione = dir.filePath(relativo);
        QDir().mkpath(destinazione);
        for (const QString& nome : QDir(CartellaCatalogo()).entryList(QDir::Files)) {
            QFile::copy(CartellaCatalogo() + QLatin1Char('/') + nome, destinazione + QLatin1Char('/') + nome);
            QFile(destinazione + QLatin1Char('/') + nome).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        return destinazione + QLatin1Char('/');
    }

    // Start-up as the program runs it, up to the windows.
    bool Avvia()
    {
        if (!Main())
            return false;
        CaricaFramePrincipale();
        return true;
    }

    QTemporaryDir dir;
    ServiziRegistrati servizi{Risposta::No};
    QString catalogo;
};
