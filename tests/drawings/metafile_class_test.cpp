// The metafile class: handles, edit copies, the text walk.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "drawings/metafile_class.h"
#include "drawings/wmf_edit.h"
#include "fixtures.h"
#include "foundation/environment.h"

namespace {

// Points PathProgramma at a folder of its own for each test and checks that the test closes as
// many metafile handles as it opens. altrove_ lies outside that folder and holds the files that
// must not count as temporary drawings.
class ClasseWmfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        precedente_ = PathProgramma;
        PathProgramma = programma_.path() + QLatin1Char('/');
        QDir().mkpath(CartellaDisegniTemporanei());
        // The count before the test is the baseline, so handles already open by then do not fail
        // it.
        aperti_ = MetafileAperti();
    }
    void TearDown() override
    {
        EXPECT_EQ(MetafileAperti(), aperti_) << "a handle was left open";
        PathProgramma = precedente_;
    }
    QString Campione(const QString& cartella) { return Salva(DisegnoCampione(), cartella, QStringLiteral("campione.wmf")); }

    // Every text of the walk as read into ten blanks.
    QStringList Leggi(qint32 h)
    {
        QStringList letti;
        QString buffer;
        // Mode 3 puts the walk back before the first text, so the list is complete wherever the
        // handle stood. Mode 1 then steps to the next text and answers something other than 0 past
        // the last one.
        EXPECT_EQ(GestoreWmf.IN_OUT_Testi(h, buffer, 3), 0);
        for (;;) {
            // A read overwrites the buffer, and the buffer's length is the room it has, so each
            // text needs ten fresh blanks; leftovers of the text before would spoil the
            // comparison.
            buffer = QString(10, QLatin1Char(' '));
            if (GestoreWmf.IN_OUT_Testi(h, buffer, 1) != 0)
                break;
            letti << buffer;
        }
        return letti;
    }

    QTemporaryDir programma_, altrove_;
    QString precedente_;
    int aperti_ = 0;
};

// The buffer a read should leave: the text, a zero, then the untouched blanks. "A" gives A, the
// zero and eight blanks. As many characters are replaced as are put in, so the length stays ten
// for a text of up to nine.
QString Buffer(const QString& testo)
{
    QString b(10, QLatin1Char(' '));
    b.replace(0, testo.size() + 1, testo + QChar(u'\0'));
    return b;
}

} // namespace

TEST_F(ClasseWmfTest, OpeningFailsForAMissingFileOrOneThatIsNoMetafile)
{
    qint32 h = 0;
    EXPECT_EQ(GestoreWmf.MTFOpen(altrove_.filePath(QStringLiteral("manca.wmf")), h), 1);
    QFile f(altrove_.filePath(QStringLiteral("testo.wmf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("just text");
    f.close();
    EXPECT_EQ(GestoreWmf.MTFOpen(f.fileName(), h), 1);
    // No handle of this number was opened here, and both calls must answer 1.
    EXPECT_EQ(GestoreWmf.MTFClose(12345678), 1);
    EXPECT_EQ(GestoreWmf.WMFConvertiBN(12345678), 1);
}

TEST_F(ClasseWmfTest, TheWalkReadsEveryTextIntoTheBufferWithItsZeroAndTheRestOfTheBlanks)
{
    qint32 h = 0;
    ASSERT_EQ(GestoreWmf.MTFOpen(Campione(altrove_.path()), h), 0);
    const QStringList letti = Leggi(h);
    ASSERT_EQ(letti.size(), 8);
    EXPECT_EQ(letti[0], Buffer(QStringLiteral("A")));
    EXPECT_EQ(letti[2], Buffer(QStringLiteral(" C ")));
    // Nine characters and the zero fill the buffer; the rest of the text stays unread.
    EXPECT_EQ(letti[7], QStringLiteral("ABCDEFGHI") + QChar(u'\0'));
    QString buffer(10, QLatin1Char(' '));
    EXPECT_EQ(GestoreWmf.IN_OUT_Testi(h, buffer, 1), 1);   // still at the end
    // Mode 4 is accepted even with the walk at its end, while mode 9 is answered with 1.
    EXPECT_EQ(GestoreWmf.IN_OUT_Testi(h, buffer, 4), 0);
    EXPECT_EQ(GestoreWmf.IN_OUT_Testi(h, buffer, 9), 1);
    EXPECT_EQ(GestoreWmf.MTFClose(h), 0);
}

TEST_F(ClasseWmfTest, ReplacingNeedsACurrentTextAndWritingBackWhatWasReadChangesNothing)
{
    const QString percorso = Campione(altrove_.path());
    qint32 h = 0, copia = 0;
    ASSERT_EQ(GestoreWmf.MTFOpen(percorso, h), 0);
    const QString destinazione = altrove_.filePath(QStringLiteral("copia.wmf"));
    ASSERT_EQ(GestoreWmf.MTFNew(destinazione, copia, h), 0);
    QString testo = QStringLiteral("X");
    EXPECT_EQ(GestoreWmf.IN_OUT_Testi(copia, testo, 3), 0);
    // After the rewind no text is current, so there is nothing to replace until a read has stepped
    // onto one.
    EXPECT_EQ(GestoreWmf.IN_OUT_Testi(copia, testo, 2), 1);
    // Walk: each text written back as read, cleaned, untouched; the third replaced.
    for (int k = 0; k < 8; ++k) {
        QString buffer(10, QLatin1Char(' '));
        ASSERT_EQ(GestoreWmf.IN_OUT_Testi(copia, buffer, 1), 0);
        // Cut at the zero and trimmed, " C " comes back as "C" and the last text as its first nine
        // characters. Neither equals the full text in the file, yet writing it back must not
        // shorten the original.
        QString scritto = buffer.left(buffer.indexOf(QChar(u'\0'))).trimmed();
        if (k == 2)
            scritto = QStringLiteral("178,5");
        EXPECT_EQ(GestoreWmf.IN_OUT_Testi(copia, scritto, 2), 0);
    }
    EXPECT_EQ(GestoreWmf.MTFClose(copia), 0);
    EXPECT_EQ(GestoreWmf.MTFClose(h), 0);

    const FileWmf scritto = LeggiFileWmf(destinazione).value();
    // The expected file is the sample with only its third text changed. Comparing whole files also
    // catches a change to a record that holds no text.
    FileWmf atteso = DisegnoCampione();
    ImpostaTestoElemento(atteso.record[ElementiTesto(atteso)[2]], QStringLiteral("178,5"));
    EXPECT_EQ(scritto, atteso);   // " C " and the long text kept whole where not replaced
    EXPECT_EQ(LeggiFileWmf(percorso).value(), DisegnoCampione());   // the source untouched
}

TEST_F(ClasseWmfTest, AnEditCopyIsWrittenOnlyWhenItsHandleCloses)
{
    const QString percorso = Campione(altrove_.path());
    const QString destinazione = altrove_.filePath(QStringLiteral("copia.wmf"));
    // The destination starts with bytes that are no metafile. It must parse after the close, so
    // none of them may remain.
    QFile vecchio(destinazione);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("an earlier drawing");
    vecchio.close();
    qint32 h = 0, copia = 0;
    ASSERT_EQ(GestoreWmf.MTFOpen(percorso, h), 0);
    ASSERT_EQ(GestoreWmf.MTFNew(destinazione, copia, h), 0);
    EXPECT_FALSE(QFile::exists(destinazione));   // the earlier file goes at once
    EXPECT_EQ(GestoreWmf.WMFEliminaColore(static_cast<qint32>(kRosso), copia), 0);
    EXPECT_EQ(GestoreWmf.MTFClose(copia), 0);
    EXPECT_TRUE(QFile::exists(destinazione));
    EXPECT_EQ(GestoreWmf.MTFClose(h), 0);
    const FileWmf copiato = LeggiFileWmf(destinazione).value();
    EXPECT_NE(copiato, DisegnoCampione());
    EXPECT_EQ(LeggiFileWmf(percorso).value(), DisegnoCampione());
}

TEST_F(ClasseWmfTest, ACopyThatCannotBeMadeFails)
{
    qint32 h = 0, copia = 0;
    ASSERT_EQ(GestoreWmf.MTFOpen(Campione(altrove_.path()), h), 0);
    EXPECT_EQ(GestoreWmf.MTFNew(altrove_.filePath(QStringLiteral("no/such/folder/x.wmf")), copia, h), 1);
    EXPECT_EQ(GestoreWmf.MTFNew(altrove_.path(), copia, h), 1);           // a folder
    EXPECT_EQ(GestoreWmf.MTFNew(altrove_.filePath(QStringLiteral("x.wmf")), copia, 0), 1);   // no source
    // The failed copies leave the source handle open, and it still has to be closed or TearDown
    // reports it.
    EXPECT_EQ(GestoreWmf.MTFClose(h), 0);
}

TEST_F(ClasseWmfTest, TextsReplacedThroughAnOpenedFileReachItOnlyInTheTemporaryFolder)
{
    const QString catalogo = Campione(altrove_.path());
    const QString lavoro = Campione(CartellaDisegniTemporanei());
    // Both files get the same steps and differ only in their folder, so the folder alone explains
    // the different outcome.
    for (const QString& percorso : {catalogo, lavoro}) {
        qint32 h = 0;
        ASSERT_EQ(GestoreWmf.MTFOpen(percorso, h), 0);
        QString buffer(10, QLatin1Char(' '));
        // Rewinding and reading once makes the first text current, which the replacement below
        // needs.
        GestoreWmf.IN_OUT_Testi(h, buffer, 3);
        GestoreWmf.IN_OUT_Testi(h, buffer, 1);
        QString nuovo = QStringLiteral(" ");
        // The answer is 0 for both files, so the result does not tell a caller whether the change
        // will reach the disk.
        EXPECT_EQ(GestoreWmf.IN_OUT_Testi(h, nuovo, 2), 0);
        EXPECT_EQ(GestoreWmf.MTFClose(h), 0);
    }
    EXPECT_EQ(LeggiFileWmf(catalogo).value(), DisegnoCampione());
    const FileWmf cambiato = LeggiFileWmf(lavoro).value();
    EXPECT_EQ(TestoElemento(cambiato.record[ElementiTesto(cambiato)[0]]), QStringLiteral(" "));
}
