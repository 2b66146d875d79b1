#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "common/test_support.h"
#include "startup/startup.h"
#include "foundation/environment.h"
#include "selection_state/records.h"

// The sample catalogue's databases copied once for the test program (the copy is
// slow under the sanitizers; the tests that change it undo their change), and every
// test starting on it as a fresh program does: no connection open, the selection and
// the application empty, the data and program folders on the copy, Italian texts and
// "." as the decimal mark. Each fixture opens the connections its subsystem uses.
class CatalogoCondiviso : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Copia() = std::make_unique<QTemporaryDir>();
        const QDir origine(CartellaCatalogo());
        for (const QString& file : origine.entryList({QStringLiteral("*.mdb")}, QDir::Files)) {
            const QString copia = Copia()->filePath(file);
            ASSERT_TRUE(QFile::copy(origine.filePath(file), copia)) << file.toStdString();
            QFile(copia).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    static void TearDownTestSuite() { Copia().reset(); }

    void SetUp() override
    {
        ChiudiDataBase();
        ResetStatoGlobaleSelezione();
        PathDataBase = PathDati = ImpostazionePathData = Cartella();
        PathProgramma = Cartella();
        SeparatoreDecimale = QStringLiteral(".");
        LinguaCorrente = LinguaItaliano;
    }
    void TearDown() override { ChiudiDataBase(); }

    // The copy's folder, with "/".
    static QString Cartella() { return Copia()->path() + QLatin1Char('/'); }

    ServiziRegistrati servizi{Risposta::No};

private:
    static std::unique_ptr<QTemporaryDir>& Copia()
    {
        static std::unique_ptr<QTemporaryDir> dir;
        return dir;
    }
};
