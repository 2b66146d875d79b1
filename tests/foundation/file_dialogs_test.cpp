// The program's file dialogs choose icons and kinds by name alone: one that read a file
// to choose them would hang on a file that never ends (/proc/kmsg, as root).
#include <gtest/gtest.h>

#include "foundation/ui/file_dialogs.h"

#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// A file whose contents say PDF while its name says nothing: its kind must come from
// the name, or the provider read it.
TEST(DialoghiFile, KindsComeFromTheNameNeverFromTheContents)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    struct Caso {
        const char* nome;
        const char* contenuto;   // nullptr: a folder
        const char* tipo;
    };
    const Caso casi[] = {
        {"kmsg", "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n", "File"},
        {"Offerta.pdf", "not a PDF at all", "pdf File"},
        {"lista.mdb", "SQLite format 3", "mdb File"},
        {"SaveSelezioni", nullptr, "Folder"},
    };
    const IconeFileSemplici icone;
    for (const Caso& c : casi) {
        const QString percorso = cartella.filePath(QLatin1String(c.nome));
        if (c.contenuto) {
            QFile f(percorso);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.contenuto);
        } else {
            ASSERT_TRUE(QDir(cartella.path()).mkdir(QLatin1String(c.nome)));
        }
        EXPECT_EQ(icone.type(QFileInfo(percorso)), QLatin1String(c.tipo)) << c.nome;
    }
    EXPECT_EQ(icone.type(QFileInfo(QStringLiteral("/"))), QStringLiteral("Drive"));
}

TEST(DialoghiFile, EveryDialogIsQtsOwnWithPlainIcons)
{
    QFileDialog dialogo;
    PreparaDialogoFile(dialogo);
    EXPECT_NE(dynamic_cast<const IconeFileSemplici*>(dialogo.iconProvider()), nullptr);
    EXPECT_TRUE(dialogo.testOption(QFileDialog::DontUseNativeDialog));
}

// No window opens a file dialog of its own: each goes through the ones above.
TEST(DialoghiFile, NoWindowOpensQtsDialogDirectly)
{
    const QRegularExpression diretto(QStringLiteral("QFileDialog::get|new QFileDialog|QFileDialog [a-z]"));
    QStringList trovati;
    QDirIterator it(QStringLiteral(LUNAR_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (file.contains(QLatin1String("foundation/ui/file_dialogs.")))
            continue;
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        if (diretto.match(QString::fromUtf8(f.readAll())).hasMatch())
            trovati << file;
    }
    EXPECT_TRUE(trovati.isEmpty()) << trovati.join(u'\n').toStdString();
}

} // namespace
