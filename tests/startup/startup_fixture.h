#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/test_support.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/test_hooks.h"
#include "startup/startup.h"
#include "startup/working_list.h"

#include <functional>

// What a start-up test puts in the program's way (foundation/test_hooks.h): the
// installed catalogue, the temporary folder after TMPDIR, a step of a list load or of a
// save or of an entry made whole, or a name a file is set aside under.
class AgganciAvvio : public AgganciProva {
public:
    QString catalogo;
    QString riserva;
    std::function<void(PassoCaricaLista)> passo;
    std::function<void(const QString&)> messoDaParte;
    std::function<void(PassoSalvataggio, const QString&)> salvataggio;
    std::function<void(PassoIntero, const QString&)> intero;

    QString TemporaneaDiRiserva() const override { return riserva; }
    QString CatalogoInstallato() const override { return catalogo; }
    void PassoLista(PassoCaricaLista p) override
    {
        if (passo)
            passo(p);
    }
    void NomeMessoDaParte(const QString& nome) override
    {
        if (messoDaParte)
            messoDaParte(nome);
    }
    void PassoFileSalvato(PassoSalvataggio p, const QString& file) override
    {
        if (salvataggio)
            salvataggio(p, file);
    }
    void PassoVoceIntera(PassoIntero p, const QString& voce) override
    {
        if (intero)
            intero(p, voce);
    }
};

// TMPDIR set to a folder of the test's for the life of the object.
class TemporaneaProvvisoria {
public:
    explicit TemporaneaProvvisoria(const QString& cartella) : prima_(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(cartella));
    }
    ~TemporaneaProvvisoria()
    {
        if (prima_.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", prima_);
    }
    TemporaneaProvvisoria(const TemporaneaProvvisoria&) = delete;
    TemporaneaProvvisoria& operator=(const TemporaneaProvvisoria&) = delete;

private:
    QByteArray prima_;
};

// A start-up in a sandbox: settings, the program's writable folder (XDG) and a copy
// of the sample catalogue all live in one temporary folder.
class AmbienteAvvio : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("xdg")).toUtf8());
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("settings")).toUtf8());
        // Where Qt looks by default too, for anything that asks it.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
        QDir().mkpath(dir.filePath(QStringLiteral("installato")));
        catalogo = CopiaCatalogo(QStringLiteral("installato/catalogue"), ConImmagini(), ConDisegni());
        agganci.catalogo = catalogo;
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
        agganci = AgganciAvvio();
    }

    // A copy of the sample catalogue's databases (and, when asked, its pictures and its
    // drawing archives) at a path inside the sandbox; returns it with "/".
    QString CopiaCatalogo(const QString& relativo, bool conImmagini = false, bool conDisegni = false)
    {
        const QString destinazione = dir.filePath(relativo) + QLatin1Char('/');
        const QString origine = CartellaCatalogo() + QLatin1Char('/');
        QStringList file = QDir(origine).entryList(QDir::Files);
        QStringList cartelle;
        if (conImmagini)
            cartelle << QStringLiteral("Disegni/BMP_GIF/");
        if (conDisegni)
            cartelle << QStringLiteral("Disegni/WMF/");
        for (const QString& cartella : cartelle)
            for (const QString& nome : QDir(origine + cartella).entryList(QDir::Files))
                file << cartella + nome;
        for (const QString& nome : file) {
            QDir().mkpath(QFileInfo(destinazione + nome).path());
            EXPECT_TRUE(QFile::copy(origine + nome, destinazione + nome)) << qPrintable(nome);
            QFile(destinazione + nome).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        return destinazione;
    }

    // Windows tests show the catalogue's pictures.
    virtual bool ConImmagini() const { return false; }
    // The option drawings, dimension drawings and quotation templates read the drawing
    // archives and templates (Disegni/WMF).
    virtual bool ConDisegni() const { return false; }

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
    AgganciAvvio agganci;
    AgganciInUso agganciInUso{agganci};
    QString catalogo;
};
