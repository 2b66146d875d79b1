// The desktop's opener asked to open a document: its own answer decides, not only
// that it could be started.
#include "foundation/ui/qt_services.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

TEST(Apertura, TheOpenersAnswerTellsWhetherTheDocumentOpened)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* nome;
        const char* script;   // "" for a program that is not there
        bool aperto;
    } casi[] = {
        {"no program for the document", "exit 3", false},
        {"opened and returned", "exit 0", true},
        {"the viewer stays open", "sleep 2; exit 0", true},
        {"no opener at all", "", false},
    };
    int n = 0;
    for (const auto& c : casi) {
        const QString programma = dir.filePath(QStringLiteral("opener%1").arg(++n));
        if (*c.script) {
            QFile f(programma);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("#!/bin/sh\n") + c.script + "\n");
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        EXPECT_EQ(ApriConProgramma(programma, QUrl::fromLocalFile(dir.filePath(QStringLiteral("Hlpindex2.pdf"))), 1000),
                  c.aperto)
            << c.nome;
    }
}
