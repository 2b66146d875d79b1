/*
 * These tests check how a series' pictures are loaded from its database into the global picture
 * lists. Each one writes a small database of picture tables, opens it as DBSerie, sets the series
 * code and runs the loader, then reads the lists, the counts and the recorded messages. Further
 * tests refine the output pictures for one selected unit and read the forms by size. Because the
 * lists are globals that outlive a test, the fixture resets the paths and the selection records
 * first, and DBSerie must be closed before another file is opened or the same one rewritten.
 */
#include <gtest/gtest.h>

#include "common/test_support.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "startup/series_pictures.h"
#include "selection_state/records.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>


namespace {

// A series database holding only the picture tables, written with the rows given.
class SeriePrototipo {
public:
    explicit SeriePrototipo(const QString& file) : file_(file)
    {
        // The rows are inserted without column names, so the order of the columns here is the
        // order of the values in each INSERT below.
        Esegui("CREATE TABLE BMPIniziale (File TEXT, Chiave TEXT);"
               "CREATE TABLE BMP_IN (FileDueStadi TEXT, FileTreStadi TEXT, Ingresso TEXT, Tipo TEXT);"
               "CREATE TABLE BMP_OUT (File TEXT, Uscita TEXT, Grandezze TEXT, Sostituta TEXT, FileAdd TEXT);"
               "CREATE TABLE Bmp_KZ (File TEXT, Uscita TEXT, FileAdd1 TEXT, FileAdd2 TEXT, FileAdd12 TEXT,"
               " FileAdd1Lim1 TEXT, FileAdd2Lim1 TEXT, FileAdd12Lim1 TEXT, FileAdd1Lim2 TEXT, FileAdd2Lim2 TEXT,"
               " FileAdd12Lim2 TEXT, Grandezze TEXT, Entrata TEXT, SottoTipo TEXT, Ordine INTEGER);");
    }
    void Esegui(const char* sql) { EseguiSql(file_, {QString::fromUtf8(sql)}); }
    // Writes the rows 1 to quante, putting the row number at each %1 of valori: "'O%1.bmp','O%1'"
    // becomes 'O3.bmp','O3' for the third row. The numbering starts again at 1 with each call.
    void Righe(const QString& tabella, int quante, const QString& valori)
    {
        QString sql;
        for (int i = 1; i <= quante; ++i)
            sql += QStringLiteral("INSERT INTO %1 VALUES (%2);").arg(tabella, valori.arg(i));
        // The statements go in one string. The temporary byte array lives until the end of this
        // expression, so the pointer stays valid through the call.
        Esegui(sql.toUtf8().constData());
    }
    const QString& File() const { return file_; }

private:
    QString file_;
};

class ImmaginiSerie : public ::testing::Test {
protected:
    // The globals are shared by all tests of the process, so each test starts from empty records.
    // The folder ends with "/" because file names are appended to it directly.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        PathDataBase = dir.path() + QStringLiteral("/");
        PathDati = PathDataBase;
        ImpostazionePathData = PathDataBase;
        StatoSelezione = {};
        SelezioneCorrente = {};
        RigheSelezione = {};
    }
    // Runs before the members are destroyed, so the connection is closed by the time the temporary
    // folder is removed.
    void TearDown() override { DBSerie.Scollega(); }

    SeriePrototipo Nuova(const QString& nome) { return SeriePrototipo(dir.filePath(nome)); }

    // Opens the database as the series' one and runs the loader. The code must be set before the
    // load, since the same file gives different lists for different series. A connection that
    // fails leaves only this method, not the test that called it.
    void Carica(const QString& serie, const SeriePrototipo& db)
    {
        DBSerie.Scollega();
        DBSerie.SetDataBaseName(db.File());
        // Collega answers -1 when the connection is open.
        ASSERT_EQ(DBSerie.Collega(), -1);
        StatoSelezione.Serie = serie;
        CaricaImmaginiSerie();
    }

    QTemporaryDir dir;
    ServiziRegistrati servizi;
};

} // namespace

TEST_F(ImmaginiSerie, ASeriesLoadsItsStartInputAndOutputPictures)
{
    SeriePrototipo c = Nuova(QStringLiteral("c.mdb"));
    // Of the three start rows, PATH gives a folder and not a picture, so two pictures are counted.
    // Of the five input rows, two are MOTORE, PAM and HS go to records of their own, and ALTRO
    // adds nothing to the count.
    c.Esegui("INSERT INTO BMPIniziale VALUES ('StartS.bmp','S'),('Cartella/','PATH'),('StartP.bmp','P');"
             "INSERT INTO BMP_IN VALUES ('S2.bmp','S3.bmp','S','MOTORE'),('P2.bmp','P3.bmp','P','MOTORE'),"
             " ('Pam2.bmp','Pam3.bmp','PAM','PAM'),('Hs2.bmp','Hs3.bmp','HS','HS'),('X','X','X','ALTRO');"
             "INSERT INTO BMP_OUT VALUES ('UH.bmp','UH','41-81','UB','add.bmp'),"
             " ('FA.bmp','FA','41-81','FB','add2.bmp');");
    Carica(QStringLiteral("C"), c);
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
    EXPECT_EQ(NumImmaginiIniziali, 2);
    // The lists count from 1. The PATH row takes no place, so the third row of the table is
    // picture 2.
    EXPECT_EQ(ImmaginiIniziali[2].File, QStringLiteral("StartP.bmp"));
    EXPECT_EQ(ImmaginiIniziali[2].Nome, QStringLiteral("P"));
    EXPECT_EQ(PathDati, QStringLiteral("Cartella/"));
    EXPECT_EQ(NumImmaginiMotore, 2);
    EXPECT_EQ(ImmaginiIngressoMotore[2].FileTreStadi, QStringLiteral("P3.bmp"));
    EXPECT_EQ(ImmagineIngressoPamPresente, 1);
    EXPECT_EQ(ImmagineIngressoHs.Ingresso, QStringLiteral("HS"));
    ASSERT_EQ(NumBmpUscita, 2);
    EXPECT_EQ(TabellaBmpUscita[2].File, QStringLiteral("FA.bmp"));
    EXPECT_TRUE(TabellaBmpUscita[2].FileAdd.isEmpty());   // only series A reads column 4

    // With index 0 the picture is looked up by its output code; with another index the code is not
    // needed and the position decides. Position 3 is past the two loaded pictures and gives an
    // empty string.
    EXPECT_EQ(FileBmpUscita(0, QStringLiteral("FA")), QStringLiteral("FA.bmp"));
    EXPECT_EQ(FileBmpUscita(0, QStringLiteral("fa")), QString());   // codes are exact
    EXPECT_EQ(FileBmpUscita(1, QString()), QStringLiteral("UH.bmp"));
    EXPECT_EQ(FileBmpUscita(3, QString()), QString());
    // The index is also a result: it comes back as the position found, or as one past the count (2
    // + 1 = 3) when no row has the code.
    qint16 indice = 0;
    EXPECT_EQ(FileBmpAggiuntivo(indice, QStringLiteral("XX")), QString());
    EXPECT_EQ(indice, 3);

    // Series A reads the additional pictures of column 4.
    Carica(QStringLiteral("A"), c);
    // The file is the same as for series C; only the code has changed, and the fifth column is now
    // kept.
    EXPECT_EQ(TabellaBmpUscita[1].FileAdd, QStringLiteral("add.bmp"));
    indice = 0;
    EXPECT_EQ(FileBmpAggiuntivo(indice, QStringLiteral("FA")), QStringLiteral("add2.bmp"));
    EXPECT_EQ(indice, 2);
}

TEST_F(ImmaginiSerie, AUnitsOutputTableRefinesThePicturesByFlangeSides)
{
    SeriePrototipo a = Nuova(QStringLiteral("a.mdb"));
    // FLANGE_A lists FA before UH, the reverse of BMP_OUT, so the right result needs rows matched
    // by output code and not by position. 'NULL' in quotes is a word stored as text, while the
    // bare NULL is an empty cell.
    a.Esegui("INSERT INTO BMPIniziale VALUES ('StartS.bmp','S');"
             "INSERT INTO BMP_IN VALUES ('S2.bmp','S3.bmp','S','MOTORE');"
             "INSERT INTO BMP_OUT VALUES ('UH.bmp','UH','41-81','UB','add.bmp'),"
             " ('FA.bmp','FA','41-81','FB','add2.bmp');"
             "CREATE TABLE FLANGE_A (File TEXT, Uscita TEXT, Lato1 TEXT, Lato2 TEXT, Lati12 TEXT);"
             "INSERT INTO FLANGE_A VALUES ('NULL','FA','f1','f2','f12'), ('UHx.bmp','UH',NULL,'u2',NULL);");
    QDir().mkpath(PathDati + QStringLiteral("Disegni/BMP_GIF"));
    QFile disegno(PathDati + QStringLiteral("Disegni/BMP_GIF/FA.bmp"));
    ASSERT_TRUE(disegno.open(QIODevice::WriteOnly));
    disegno.close();
    StatoSelezione.FormaUscita = QStringLiteral("FA");

    struct Caso {
        const char* lati;
        const char* aggiuntaFA;
        const char* aggiuntaUH;
    };
    // The flange sides choose the column: "1" reads Lato1, "2" Lato2, "1/2" Lati12, and no side
    // reads none. An empty cell keeps the picture of BMP_OUT: UH has only Lato2, so it changes to
    // u2 for "2" and stays add.bmp for the rest.
    const Caso casi[] = {
        {"1", "f1", "add.bmp"}, {"2", "f2", "u2"}, {"1/2", "f12", "add.bmp"}, {"", "add2.bmp", "add.bmp"}};
    for (const Caso& c : casi) {
        // The refinement changes the list in place, so each case starts from a fresh load. Without
        // it UH would still hold u2 from the second case when the third is checked.
        Carica(QStringLiteral("A"), a);
        // The second argument of CaricaBmpUscita is the selection row whose flange sides are read,
        // here row 2.
        RigheSelezione[2].Uscita.LatiFlangia = QString::fromLatin1(c.lati);
        CaricaBmpUscita(QStringLiteral("FLANGE_A"), 2);
        EXPECT_EQ(TabellaBmpUscita[2].FileAdd, QString::fromLatin1(c.aggiuntaFA)) << c.lati;
        EXPECT_EQ(TabellaBmpUscita[1].FileAdd, QString::fromLatin1(c.aggiuntaUH)) << c.lati;
        EXPECT_EQ(TabellaBmpUscita[2].File, QStringLiteral("FA.bmp"));   // "NULL" keeps the picture
        EXPECT_EQ(TabellaBmpUscita[1].File, QStringLiteral("UHx.bmp"));
        EXPECT_TRUE(StatoSelezione.DisegnoUscita.endsWith(QStringLiteral("FA.bmp"))) << c.lati;
    }

    // A table that does not open changes neither the list nor the output picture, silently.
    StatoSelezione.DisegnoUscita = QStringLiteral("prima.bmp");
    // A value is set beforehand so that the check below can tell a column that was cleared from
    // one that was empty already.
    SelezioneCorrente.ColonnaBmpAggiuntiva = QStringLiteral("FileAdd1");
    CaricaBmpUscita(QStringLiteral("MANCANTE"), 1);
    EXPECT_EQ(StatoSelezione.DisegnoUscita, QStringLiteral("prima.bmp"));
    EXPECT_TRUE(SelezioneCorrente.ColonnaBmpAggiuntiva.isEmpty());
    EXPECT_EQ(TabellaBmpUscita[1].File, QStringLiteral("UHx.bmp"));
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
}

TEST_F(ImmaginiSerie, NothingOfOneSeriesSurvivesIntoTheNext)
{
    // The first series has a folder row and a PAM picture and the second has neither, so whatever
    // is left over from the first would show in the checks.
    SeriePrototipo c = Nuova(QStringLiteral("c.mdb"));
    c.Esegui("INSERT INTO BMPIniziale VALUES ('StartS.bmp','S'),('/altrove/','PATH');"
             "INSERT INTO BMP_IN VALUES ('Pam2.bmp','Pam3.bmp','PAM','PAM'),('S2.bmp','S3.bmp','S','MOTORE');"
             "INSERT INTO BMP_OUT VALUES ('UH.bmp','UH','41-81','UB',NULL);");
    SeriePrototipo f = Nuova(QStringLiteral("f.mdb"));
    f.Esegui("INSERT INTO BMPIniziale VALUES ('F.bmp','S');"
             "INSERT INTO BMP_IN VALUES ('P2.bmp','P3.bmp','P','MOTORE');"
             "INSERT INTO BMP_OUT VALUES ('FF.bmp','FF','41-81','UB',NULL);");
    Carica(QStringLiteral("C"), c);
    EXPECT_EQ(PathDati, QStringLiteral("/altrove/"));
    Carica(QStringLiteral("F"), f);
    // With no PATH row the folder goes back to the data folder instead of keeping the one of
    // series C.
    EXPECT_EQ(PathDati, PathDataBase);
    EXPECT_EQ(ImmagineIngressoPamPresente, 0);
    EXPECT_EQ(NumImmaginiMotore, 1);
    EXPECT_EQ(ImmaginiIngressoMotore[1].Ingresso, QStringLiteral("P"));
    EXPECT_EQ(NumBmpUscita, 1);
    EXPECT_EQ(FileBmpUscita(0, QStringLiteral("UH")), QString());
}

TEST_F(ImmaginiSerie, AReloadOfTheSameSeriesOverwritesOnlyWhatItReads)
{
    SeriePrototipo c = Nuova(QStringLiteral("c.mdb"));
    c.Esegui("INSERT INTO BMPIniziale VALUES ('StartS.bmp','S'),('StartP.bmp','P');");
    Carica(QStringLiteral("C"), c);
    ASSERT_EQ(NumImmaginiIniziali, 2);
    // The connection is closed before the file is changed through another one.
    DBSerie.Scollega();
    // The table now has a row but no picture: the count and the pictures of the first load stay,
    // and only the folder is read again.
    c.Esegui("DELETE FROM BMPIniziale; INSERT INTO BMPIniziale VALUES ('','PATH');");
    Carica(QStringLiteral("C"), c);
    EXPECT_EQ(NumImmaginiIniziali, 2);
    EXPECT_EQ(ImmaginiIniziali[1].File, QStringLiteral("StartS.bmp"));
    EXPECT_EQ(PathDati, PathDataBase);   // an empty folder cell: the data folder
    DBSerie.Scollega();
    // A table with no rows at all sets the count to 0, unlike the one above whose single row was
    // no picture.
    c.Esegui("DELETE FROM BMPIniziale;");
    Carica(QStringLiteral("C"), c);
    EXPECT_EQ(NumImmaginiIniziali, 0);
    EXPECT_TRUE(servizi.messaggi.isEmpty());
}

TEST_F(ImmaginiSerie, TooManyRowsStopTheLoadWithItsMessage)
{
    SeriePrototipo c = Nuova(QStringLiteral("c.mdb"));
    // Five start pictures fit. The sixth stops the load with the message, and the five already
    // read stay counted.
    c.Righe(QStringLiteral("BMPIniziale"), 6, QStringLiteral("'Start%1.bmp','S'"));
    Carica(QStringLiteral("C"), c);
    EXPECT_EQ(servizi.messaggi, QStringList{QStringLiteral("Errore!!! Durante la lettura delle BitMap 9")});
    EXPECT_EQ(NumImmaginiIniziali, 5);

    SeriePrototipo s = Nuova(QStringLiteral("s.mdb"));
    // One start row and one input row let the load reach the output pictures, where 15 fit and the
    // sixteenth stops it.
    s.Righe(QStringLiteral("BMPIniziale"), 1, QStringLiteral("'Start%1.bmp','S'"));
    s.Righe(QStringLiteral("BMP_IN"), 1, QStringLiteral("'M%1.bmp','M.bmp','S','MOTORE'"));
    s.Righe(QStringLiteral("BMP_OUT"), 16, QStringLiteral("'O%1.bmp','O%1','41-81','UB',NULL"));
    servizi.messaggi.clear();
    Carica(QStringLiteral("S"), s);
    EXPECT_EQ(servizi.messaggi.size(), 1);
    EXPECT_EQ(NumBmpUscita, 15);
}

TEST_F(ImmaginiSerie, FormsBySizeEndWithTheMarkAndStopAtTen)
{
    SeriePrototipo c = Nuova(QStringLiteral("c.mdb"));
    // Both %1 take the row number, so row 9 is form F9 with the range 41-89.
    c.Righe(QStringLiteral("BMP_OUT"), 9, QStringLiteral("'O.bmp','F%1','41-8%1','UB',NULL"));
    DBSerie.SetDataBaseName(c.File());
    ASSERT_EQ(DBSerie.Collega(), -1);
    CaricaFormePerGrandezza();
    EXPECT_TRUE(servizi.messaggi.isEmpty());
    // A reference, so the checks after each later load read the current contents.
    const auto& forme = StatoSelezione.FormePerGrandezza;
    EXPECT_EQ(forme[9].Forma, QStringLiteral("F9"));
    EXPECT_EQ(forme[9].GrandezzaMin, 41);
    EXPECT_EQ(forme[9].GrandezzaMax, 89);
    EXPECT_EQ(forme[9].FormaSostitutiva, QStringLiteral("UB"));
    // The mark stands right after the last form: nine forms put it at 10, the last place.
    EXPECT_EQ(forme[10].Forma, QStringLiteral("#TAPPO#"));

    DBSerie.Scollega();
    // The numbering starts again, so the tenth form is G1. It takes the place of the mark, and
    // with no room left for the mark the error is told.
    c.Righe(QStringLiteral("BMP_OUT"), 1, QStringLiteral("'O.bmp','G%1','41-81','UB',NULL"));
    ASSERT_EQ(DBSerie.Collega(), -1);
    CaricaFormePerGrandezza();
    EXPECT_EQ(servizi.messaggi,
              QStringList{QStringLiteral("ATTENZIONE!!! Errore durante la lettura delle forme per grandezze")});
    EXPECT_EQ(forme[10].Forma, QStringLiteral("G1"));

    DBSerie.Scollega();
    c.Esegui("DELETE FROM BMP_OUT; INSERT INTO BMP_OUT VALUES ('O.bmp','UH','4181','UB',NULL);");
    ASSERT_EQ(DBSerie.Collega(), -1);
    servizi.messaggi.clear();
    CaricaFormePerGrandezza();
    EXPECT_EQ(servizi.messaggi.size(), 1);   // a range without "-"
}

TEST_F(ImmaginiSerie, KZPicturesFollowSizeInputVariantAndLimiter)
{
    SeriePrototipo kz = Nuova(QStringLiteral("kz.mdb"));
    // Grandezze lists sizes between slashes, Entrata is compared with the input type and Ordine
    // sorts the result. XX has the right size but input S, so it is left out when the input is P.
    kz.Esegui("INSERT INTO BMPIniziale VALUES ('StartP.bmp','P');"
              "INSERT INTO BMP_IN VALUES ('P2.bmp','P3.bmp','P','MOTORE');"
              "INSERT INTO Bmp_KZ VALUES ('FA.bmp','FA','a1','a2','a12','l1','l21','l121','m1','m2','m12',"
              " '/44/49/','P','KR',2),"
              " ('FR.bmp','FR','b1','b2','b12','k1','k21','k121','n1','n2','n12','/44/','P','KR',1),"
              " ('XX.bmp','XX','c1','c2','c12','j1','j2','j12','o1','o2','o12','/44/','S','KZ',1);");
    StatoSelezione.TipoIngresso = QStringLiteral("P");
    // No unit size yet: the list stays as it was.
    NumBmpUscita = 0;
    Carica(QStringLiteral("KZ"), kz);
    EXPECT_EQ(NumBmpUscita, 0);

    SelezioneCorrente.Grandezza = 44;
    // Limiter L1 with no column chosen reads FileAdd1Lim1, which is k1 in the row of FR.
    SelezioneCorrente.Limitatore = QStringLiteral("L1");   // and no column chosen yet
    CaricaImmaginiSerie();
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
    ASSERT_EQ(NumBmpUscita, 2);
    EXPECT_EQ(TabellaBmpUscita[1].Uscita, QStringLiteral("FR"));   // by Ordine
    EXPECT_EQ(TabellaBmpUscita[1].FileAdd, QStringLiteral("k1"));

    // Size 63 is in none of the size lists, so the list is emptied, whereas a size of 0 left it
    // alone.
    SelezioneCorrente.Grandezza = 63;
    CaricaImmaginiSerie();
    EXPECT_EQ(NumBmpUscita, 0);

    // One unit: the column by limiter and flange sides, into the row and the current selection.
    SelezioneCorrente.Grandezza = 44;
    SelezioneCorrente.Limitatore = QString();
    RigheSelezione[1].Uscita.LatiFlangia = QStringLiteral("1/2");
    StatoSelezione.FormaUscita = QStringLiteral("FA");
    // With no limiter and both sides the column is FileAdd12. FA has Ordine 2, so it is second in
    // the list and its additional picture is a12.
    CaricaBmpUscita(QStringLiteral("Bmp_KZ"), 1);
    EXPECT_EQ(RigheSelezione[1].Uscita.ColonnaBmpAggiuntiva, QStringLiteral("FileAdd12"));
    EXPECT_EQ(SelezioneCorrente.ColonnaBmpAggiuntiva, QStringLiteral("FileAdd12"));
    ASSERT_EQ(NumBmpUscita, 2);
    EXPECT_EQ(TabellaBmpUscita[2].FileAdd, QStringLiteral("a12"));
}

TEST(ColonnaAggiuntivaKZ, ByLimiterAndFlangeSides)
{
    struct Caso {
        const char* limitatore;
        const char* lati;
        const char* colonna;
    };
    // With no limiter and no side there is no column. With limiter L1 or L2 and no side, the
    // column of side 1 is taken. L3 is not a known limiter and gives no column even with a side.
    const Caso casi[] = {
        {"", "1/2", "FileAdd12"},      {"", "1", "FileAdd1"},         {"", "2", "FileAdd2"},
        {"", "", ""},                  {"L1", "1/2", "FileAdd12Lim1"}, {"L1", "", "FileAdd1Lim1"},
        {"L2", "2", "FileAdd2Lim2"},   {"L2", "", "FileAdd1Lim2"},    {"L3", "1", ""},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(ColonnaAggiuntivaKZ(QString::fromLatin1(c.limitatore), QString::fromLatin1(c.lati)),
                  QString::fromLatin1(c.colonna))
            << c.limitatore << " " << c.lati;
    }
}
