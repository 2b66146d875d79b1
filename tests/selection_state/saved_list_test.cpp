/*
 * Saves working selections as numbered rows of a SQLite list, loads them back and compares the
 * two, always on a temporary copy of the sample file or on a list built from it. A save packs the
 * global state into IstantaneaSelezione and writes that as a row; a load fills IstantaneaSelezione
 * from the row, and only RipristinaIstantaneaSelezione() then changes the globals. The tests wipe
 * the globals between the two, since a load that did nothing would otherwise compare equal. To
 * look at or alter the file directly they first close the program's connection. The last two tests
 * check which CREATE TABLE texts are accepted.
 */
#include "fixture.h"

#include "selection_state/application_record.h"
#include "common/full_disk.h"
#include "common/test_support.h"
#include "foundation/connections.h"
#include "selection_state/records.h"
#include "selection_state/list_definition.h"
#include "selection_state/saved_list.h"
#include "selection_state/snapshot.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <sqlite3.h>

namespace {

const QString Lista = QStringLiteral("NomeLista");

// Everything a restored selection puts back, to compare a selection with itself.
struct Lavoro {
    RecStatoSelezione stato;
    RecSelezione riga;
    RecConfigMotore motore;
    QString montaggio, morsettiera, nota;
    std::array<QString, 11> opzioni;
    std::array<QString, 6> descrizioni, codici;
    qint16 daApplicazione;
    RecApplicazione applicazione;
    // Single globals flattened to texts, so that one comparison of lists covers them all.
    QStringList risultati;

    // Returns copies, so a later reset or restore of the globals leaves a value taken earlier as
    // it was. Only row 1 of RigheSelezione is taken.
    static Lavoro Attuale()
    {
        QStringList risultati = {PotenzaRichiesta, GiriRichiesti};
        for (const QString& p : PotenzaSerieApplicazione)
            risultati << p;
        // Nine significant digits tell any two different finite floats apart, so equal texts mean
        // equal values. With six, 1234.25 and 1234.251 would both read 1234.25 and a lossy save
        // would pass.
        for (const float v : {CoppiaRichiesta, CoppiaRichiestaVuoto, RaggioApplicazione, CaricoRadialeApplicazione,
                              DiametroMinimoTamburo, GiriInizialiApplicazione, CaricoRadialeAmmesso,
                              CoppiaRiduttoreScelto, GiriRiduttoreScelto, MassaSollevabile, PotenzaSviluppata,
                              VelocitaSviluppata, AccelerazioneCarico, TempoAvviamentoCarico, SpazioFrenataVuoto,
                              DurataFreno, PercentualeFattoreKd})
            risultati << QString::number(static_cast<double>(v), 'g', 9);
        risultati << GruppoApplicazione << TipoApplicazione << QString::number(NumeroApplicazione)
                  << CodiceApplicazione << FileSchemaApplicazione;
        // Filled by position, so the order must follow the declaration of the members. Montaggio,
        // morsettiera and nota share one type, as do descrizioni and codici: swapped, they would
        // still compile.
        return {StatoSelezione,  RigheSelezione[1], ConfigMotore,         PosizioneMontaggio,
                PosizioneMorsettiera, NotaAdattatore, OpzioniRiduttore, DescrizioniAccessori,
                CodiciAccessori, SelezioneDaApplicazione, ApplicazioneCorrente, risultati};
    }
    // Compares member by member. A member added to the struct must also be filled in Attuale(), or
    // it stays at its default on both sides and compares equal whatever the restore does.
    bool operator==(const Lavoro&) const = default;
};

// The working list of the sample catalogue, on a copy, connected on DBSaveSelezioni.
class ListaSalvata : public StatoPulito {
protected:
    // Copies the sample before connecting, so the rows a test writes, and the triggers or damage
    // it adds, are gone with the temporary directory and the next test starts from the same list.
    void SetUp() override
    {
        StatoPulito::SetUp();
        const QString origine = QDir(CartellaCatalogo()).filePath(QStringLiteral("SaveSelezioni.mdb"));
        ASSERT_TRUE(QFile::exists(origine)) << origine.toStdString();
        file_ = CopiaInTemporanea(cartella_, origine);
        Collega();
    }
    // Runs before the members are destroyed: cartella_ deletes its directory in its destructor,
    // and some systems refuse to delete a file that is still open.
    void TearDown() override { DBSaveSelezioni.Scollega(); }

    void Collega()
    {
        DBSaveSelezioni.SetDataBaseName(file_);
        // Success is -1, not 0 or 1. The path comes from file_ at each call, so a test can move
        // the list elsewhere by changing file_ and connecting again.
        ASSERT_EQ(DBSaveSelezioni.Collega(), -1);
    }

    // Every row of the list, each as its column texts ("NULL" for a Null), read
    // straight from the file in the order of the numbers.
    std::vector<QStringList> Righe()
    {
        // The program's connection is closed for the time of the reading and opened again before
        // returning, so the two connections do not meet on the file and the caller can go on
        // saving.
        DBSaveSelezioni.Scollega();
        std::vector<QStringList> righe;
        sqlite3* db = nullptr;
        sqlite3_open(file_.toUtf8().constData(), &db);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM SaveSelezioni ORDER BY NumSelezione", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList riga;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                // A null pointer stands for a SQL NULL, while an empty text gives a valid pointer,
                // so the two stay distinct in the result. The bytes last only until the next step,
                // hence the copy into a QString here.
                const auto* testo = sqlite3_column_text(st, c);
                riga << (testo ? QString::fromUtf8(reinterpret_cast<const char*>(testo)) : QStringLiteral("NULL"));
            }
            righe.push_back(riga);
        }
        // The statement goes first: sqlite3_close() refuses to close a connection that still has
        // one.
        sqlite3_finalize(st);
        sqlite3_close(db);
        Collega();
        return righe;
    }
    // One column of every row, as "number:text".
    QStringList Colonna(int posizione)
    {
        // Column 1 of the row is its number, and positions count from 0 in table order. The prefix
        // makes a missing, extra or renumbered row show in the comparison: two rows give "1:prima"
        // and "2:seconda".
        QStringList valori;
        for (const QStringList& riga : Righe())
            valori << riga[1] + QLatin1Char(':') + riga[posizione];
        return valori;
    }

    QTemporaryDir cartella_;
    QString file_;
    // Collects in messaggi what the code under test tells the user, so a test can demand an exact
    // message or silence.
    ServiziRegistrati servizi_;
};

// Takes each kind through save, wipe, load and restore. All three use number 1, so the second and
// third save also replace the row of the kind before.
TEST_F(ListaSalvata, OgniTipoDiSelezioneTornaUguale)
{
    for (const char* tipo : {"Normale", "Applicazione", "Veloce"}) {
        SCOPED_TRACE(tipo);
        PreparaSelezione(QString::fromLatin1(tipo));
        const Lavoro prima = Lavoro::Attuale();
        ASSERT_TRUE(SalvaRigaLista(Lista, 1, QStringLiteral("C 63 3 UHFB 59.6 P90 B3\n\rBR"), QStringLiteral("1"),
                                   QString(), QString(), QString()));
        // The save leaves in IstantaneaSelezione the snapshot it wrote; it is copied here because
        // the load further down overwrites it.
        const RecIstantaneaSelezione salvata = IstantaneaSelezione;

        ResetStatoGlobaleSelezione();
        ASSERT_TRUE(LeggiRigaLista(Lista, 1));
        EXPECT_EQ(IstantaneaSelezione.TipoSelezione, QString::fromLatin1(tipo));
        if (QLatin1String(tipo) == QLatin1String("Applicazione")) {
            EXPECT_EQ(IstantaneaSelezione, salvata);
        }
        RipristinaIstantaneaSelezione();

        // The expected state is the one before the save, but for one field that a restore leaves
        // at 0.
        Lavoro atteso = prima;
        atteso.stato.SelezionePerCoppia = 0; // kept in the snapshot, not put back
        EXPECT_EQ(Lavoro::Attuale(), atteso);
        EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(u'|').toStdString();
    }
    // A list of one element also proves that three saves under number 1 left a single row. Columns
    // 9 and 8 hold fixed texts, the version and Estra3.
    EXPECT_EQ(Colonna(9), QStringList{QStringLiteral("1:V2.0")});
    EXPECT_EQ(Colonna(8), QStringList{QStringLiteral("1:Estra3")});
}

// Saving under a number already in use must replace that row, neither adding a second one nor
// touching row 2. The apostrophe in the new text would end an SQL string early if it were pasted
// in unescaped.
TEST_F(ListaSalvata, SalvareUnNumeroEsistenteLoSostituisce)
{
    // Row 1 starts as an application selection and is later overwritten by a normal one, so the
    // NULLs expected at the end also show that nothing of the old row's application columns is
    // left behind.
    PreparaSelezione(QStringLiteral("Applicazione"));
    ASSERT_TRUE(SalvaRigaLista(Lista, 1, QStringLiteral("prima"), QStringLiteral("1"), {}, {}, {}));
    PreparaSelezione(QStringLiteral("Normale"));
    ASSERT_TRUE(SalvaRigaLista(Lista, 2, QStringLiteral("seconda"), QStringLiteral("1"), {}, {}, {}));
    ASSERT_TRUE(SalvaRigaLista(Lista, 1, QStringLiteral("L'unità nuova"), QStringLiteral("3"), {}, {}, {}));
    EXPECT_EQ(Colonna(2), (QStringList{QStringLiteral("1:L'unità nuova"), QStringLiteral("2:seconda")}));
    // A selection not made from an application leaves the application columns empty.
    EXPECT_EQ(Colonna(66), (QStringList{QStringLiteral("1:NULL"), QStringLiteral("2:NULL")}));
    EXPECT_EQ(Colonna(69), (QStringList{QStringLiteral("1:NULL"), QStringLiteral("2:NULL")}));
}

TEST_F(ListaSalvata, ListeDellApplicazioneInColonneDaSessantaCaratteri)
{
    // Elements 1-17 of two characters ("True" the third) and element 18 of seven make
    // the first column exactly 60 characters long; elements 19 and 20 are empty texts,
    // so the second column starts with an empty element and holds another one.
    PreparaSelezione(QStringLiteral("Applicazione"));
    // The length adds up as follows: sixteen elements of two characters make 32, "True" makes 36,
    // "1234.25" makes 43, and the 17 bars between the 18 elements bring it to 60. Changing any of
    // these values moves the column break and the expectations below with it.
    RecApplicazione& a = ApplicazioneCorrente;
    for (float* v : {&a.QuotaCarico, &a.InclinazioneTempo, &a.RaggioAttrito, &a.CoefficienteCuscinetti,
                     &a.AttritoGuide, &a.AttritoParatoia, &a.AttritoInclinato, &a.Attrito, &a.DiametroAsse,
                     &a.DiametroRuotaCondotta, &a.DiametroRuotaMotrice, &a.DiametroRotolamento,
                     &a.DiametroEsternoVite, &a.DistanzaVincolo})
        *v = 10;
    // These two fill the elements the loop leaves out, 11 and 15; element 3 is the "True".
    a.DiametroFune = 10;
    a.Diametro = 10;
    // A quarter is exact in binary, so the number prints as its seven characters and compares
    // equal after the load.
    a.Sbalzo = 1234.25f;
    // FileSchema is element 19 and TipoCarico element 20, the first two of the second column.
    a.FileSchema.clear();
    a.TipoCarico.clear();
    ASSERT_TRUE(SalvaRigaLista(Lista, 1, {}, QStringLiteral("1"), {}, {}, {}));
    const RecIstantaneaSelezione scritta = IstantaneaSelezione;

    // mid(2) drops the "1:" that Colonna() puts in front; this holds for numbers of one digit.
    const QString prima = Colonna(69).value(0).mid(2);
    EXPECT_EQ(prima.size(), 60);
    EXPECT_TRUE(prima.startsWith(QStringLiteral("10|10|True|10|")));
    EXPECT_TRUE(prima.endsWith(QStringLiteral("|1234.25")));
    // The empty element that opens the column is stored as one blank; then come a bar, the empty
    // element 20, a bar and element 21 as 0. After the load both must be empty texts again,
    // without the blank, as checked at the end.
    EXPECT_TRUE(Colonna(70).value(0).mid(2).startsWith(QStringLiteral(" ||0|")));
    // Four lists, each ended by its mark, in consecutive columns; nothing after them.
    const QStringList riga = Righe().at(0);
    // On a QStringList this search wants the pattern to match the whole text, hence the leading
    // ".*": the mark usually shares its column with elements before it. The filter below matches
    // anywhere in the text and needs the "$" instead.
    const qsizetype ultima = riga.lastIndexOf(QRegularExpression(QStringLiteral(".*#TAPPO#")));
    // The lists start at column 69, so ultima - 68 is the count of columns from there to the last
    // mark, both included: with ultima at 80, columns 69 to 80 are 12. Each list closes its column
    // with its mark, so four columns must end in one.
    EXPECT_EQ(riga.mid(69, ultima - 68).filter(QRegularExpression(QStringLiteral("#TAPPO#$"))).size(), 4);
    EXPECT_FALSE(riga.mid(69, ultima - 68).contains(QStringLiteral("NULL")));
    // Counts the NULLs after the last mark and wants as many as there are columns left, so a stray
    // text anywhere behind the lists fails.
    EXPECT_EQ(riga.mid(ultima + 1).count(QStringLiteral("NULL")), riga.size() - ultima - 1);

    ResetStatoGlobaleSelezione();
    ASSERT_TRUE(LeggiRigaLista(Lista, 1));
    // Compares the whole snapshot, so the unpacking must undo the packing for all four lists and
    // the other fields too.
    EXPECT_EQ(IstantaneaSelezione, scritta);
    EXPECT_TRUE(IstantaneaSelezione.DatiApplicazione[19].isEmpty());
    EXPECT_TRUE(IstantaneaSelezione.DatiApplicazione[20].isEmpty());
}

// An element that brings its column past 60 characters closes it there, however long
// the column then is; an element of 60 or more starting a column stands alone in it.
TEST_F(ListaSalvata, ElementiLunghiChiudonoLaColonnaDopoDiLoro)
{
    PreparaSelezione(QStringLiteral("Applicazione"));
    // The two long texts are neighbours, elements 19 and 20. The first joins a column already
    // begun and carries it past the limit; the second, at 65 characters, fills the next column by
    // itself.
    ApplicazioneCorrente.FileSchema = QString(70, u'x');
    ApplicazioneCorrente.TipoCarico = QString(65, u'y');
    ASSERT_TRUE(SalvaRigaLista(Lista, 1, {}, QStringLiteral("1"), {}, {}, {}));
    const RecIstantaneaSelezione scritta = IstantaneaSelezione;

    const QStringList riga = Righe().at(0);
    const QStringList liste = riga.mid(69);
    // The pattern must match the whole column, so it is found only if the 70 letters end it, with
    // no bar or further element after them.
    const qsizetype lunga = liste.indexOf(QRegularExpression(QStringLiteral(".*x{70}")));
    // Stops the test if the column is not found, since -1 would be used as an index below.
    ASSERT_GE(lunga, 0);
    EXPECT_GT(liste[lunga].size(), 60);
    // value() gives an empty text past the end of the list, so a missing column fails the
    // comparison instead of ending the run.
    EXPECT_EQ(liste.value(lunga + 1), QString(65, u'y'));

    ResetStatoGlobaleSelezione();
    ASSERT_TRUE(LeggiRigaLista(Lista, 1));
    EXPECT_EQ(IstantaneaSelezione, scritta);
}

TEST_F(ListaSalvata, LetturaDiUnaRigaCheNonCeFallisce)
{
    PreparaSelezione(QStringLiteral("Normale"));
    ASSERT_TRUE(SalvaRigaLista(Lista, 1, {}, QStringLiteral("1"), {}, {}, {}));
    const RecIstantaneaSelezione prima = IstantaneaSelezione;
    // One number below the first row and one past the last. The third call names a list that would
    // make the condition true for row 1 if its quotes reached the SQL as such; taken as plain
    // text, it matches no list.
    EXPECT_FALSE(LeggiRigaLista(Lista, 0));
    EXPECT_FALSE(LeggiRigaLista(Lista, 2));
    EXPECT_FALSE(LeggiRigaLista(QStringLiteral("x' OR 'a' = 'a"), 1));
    EXPECT_EQ(IstantaneaSelezione, prima);

    // A damaged row (a Null where a selection text must be) fails and changes nothing.
    DBSaveSelezioni.Scollega();
    EseguiSql(file_, {QStringLiteral("UPDATE SaveSelezioni SET Rapporto = NULL")});
    Collega();
    // Emptied before the reading, so the comparison below would show even a few fields filled in
    // before the NULL was met.
    IstantaneaSelezione = {};
    EXPECT_FALSE(LeggiRigaLista(Lista, 1));
    EXPECT_EQ(IstantaneaSelezione, RecIstantaneaSelezione{});
}

// A replacement that fails halfway must not cost the user the old row: the new one is refused, the
// message is told once and the row saved before is still there whole.
TEST_F(ListaSalvata, UnaScritturaFallitaLasciaLaRigaDiPrima)
{
    PreparaSelezione(QStringLiteral("Normale"));
    ASSERT_TRUE(SalvaRigaLista(Lista, 1, QStringLiteral("originale"), QStringLiteral("1"), {}, {}, {}));
    DBSaveSelezioni.Scollega();
    // The trigger stops the insertion but not a deletion, so a save that removes the old row first
    // gets that far and must then undo it. RAISE(ABORT) reports a constraint error whatever its
    // text says, so the message expected below is that of a refused row, although the trigger's
    // text speaks of a full disk.
    EseguiSql(file_, {QStringLiteral("CREATE TRIGGER rifiuta BEFORE INSERT ON SaveSelezioni "
                                        "BEGIN SELECT RAISE(ABORT, 'disco pieno'); END")});
    Collega();

    PreparaSelezione(QStringLiteral("Veloce"));
    EXPECT_FALSE(SalvaRigaLista(Lista, 1, QStringLiteral("nuova"), QStringLiteral("2"), {}, {}, {}));
    ASSERT_EQ(servizi_.messaggi.size(), 1);
    EXPECT_EQ(servizi_.messaggi[0],
              QStringLiteral("Impossibile salvare la riga 1 nella lista \"%1\": la lista non accetta la riga.").arg(file_));
    EXPECT_EQ(Colonna(2), QStringList{QStringLiteral("1:originale")});
    EXPECT_EQ(Colonna(10), QStringList{QStringLiteral("1:C")});
}

// A full disk fails every row after it the same way: told once, by its cause and the
// list's file (not once a row, nor as the list refusing the row); once a row saves
// again, the next failure is told anew. Every failed row leaves the list as it was.
TEST_F(ListaSalvata, UnDiscoPienoSiDiceUnaVoltaPerLaSuaCausa)
{
    DiscoPieno disco;
    RICHIEDI_DISCO_PIENO(disco);
    DBSaveSelezioni.Scollega();
    // Moves the list to a disk the test can fill. Changing file_ itself keeps Collega(), Colonna()
    // and the expected messages on the same path; origine only keeps the old one for the copy.
    const QString origine = file_;
    file_ = disco.File(QStringLiteral("SaveSelezioni.mdb"));
    ASSERT_TRUE(QFile::copy(origine, file_));
    Collega();
    PreparaSelezione(QStringLiteral("Normale"));
    ASSERT_TRUE(SalvaRigaLista(Lista, 1, QStringLiteral("prima"), QStringLiteral("1"), {}, {}, {}));

    disco.Riempi();
    // Five failed saves and the failed change of texts make six failures with the same cause. One
    // message is expected, and it names row 2, the first that failed.
    for (int n = 2; n <= 6; ++n)
        EXPECT_FALSE(SalvaRigaLista(Lista, n, QStringLiteral("persa"), QStringLiteral("1"), {}, {}, {}));
    EXPECT_FALSE(SalvaTestiRigaLista(Lista, 1, QStringLiteral("cambiata"), QStringLiteral("2"), {}, {}, {}));
    const QString pieno = QStringLiteral("Impossibile salvare la riga 2 nella lista \"%1\": il disco è pieno.").arg(file_);
    EXPECT_EQ(servizi_.messaggi, QStringList{pieno});

    disco.Libera();
    // This save does two things: it shows the list still works once there is room, and it ends the
    // run of failures, so the failure of row 3 is told as a second message.
    ASSERT_TRUE(SalvaRigaLista(Lista, 2, QStringLiteral("seconda"), QStringLiteral("1"), {}, {}, {}));
    disco.Riempi();
    EXPECT_FALSE(SalvaRigaLista(Lista, 3, QStringLiteral("persa"), QStringLiteral("1"), {}, {}, {}));
    EXPECT_EQ(servizi_.messaggi.size(), 2);
    disco.Libera();
    EXPECT_EQ(Colonna(2), (QStringList{QStringLiteral("1:prima"), QStringLiteral("2:seconda")}));
    // disco is destroyed when this body ends, before TearDown() runs, so the file on it has to be
    // closed here.
    DBSaveSelezioni.Scollega();
}

// A list takes as many rows as a load takes back: a new row past them is refused and
// told (a longer list would be set aside at the next start); a row that replaces
// another still saves.
TEST_F(ListaSalvata, UnaListaPienaRifiutaUnaRigaNuovaEDiceIlPerche)
{
    PreparaSelezione(QStringLiteral("Normale"));
    ASSERT_TRUE(SalvaRigaLista(Lista, 1, QStringLiteral("prima"), QStringLiteral("1"), {}, {}, {}));
    DBSaveSelezioni.Scollega();
    // Adds rows 2 to RigheListaMassime - 1 in one statement: with a limit of 32767 that is 32765
    // rows, 32766 with row 1, leaving room for exactly one more. The rows need only be counted, so
    // their other columns stay NULL.
    EseguiSql(file_, {QStringLiteral("INSERT INTO SaveSelezioni(NomeLista, NumSelezione, Versione) WITH RECURSIVE "
                                     "n(x) AS (SELECT 2 UNION ALL SELECT x + 1 FROM n WHERE x < %1) SELECT 'NomeLista', "
                                     "x, 'V2.0' FROM n")
                          .arg(RigheListaMassime - 1)});
    Collega();
    // The last free place is still accepted, without a message; the next number is the first
    // refused.
    EXPECT_TRUE(SalvaRigaLista(Lista, RigheListaMassime, QStringLiteral("ultima"), QStringLiteral("1"), {}, {}, {}));
    EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(u'|').toStdString();
    EXPECT_FALSE(SalvaRigaLista(Lista, RigheListaMassime + 1, QStringLiteral("in più"), QStringLiteral("1"), {}, {}, {}));
    EXPECT_EQ(servizi_.messaggi, QStringList{QStringLiteral("La lista ha già 32767 righe, il massimo che il programma "
                                                            "può caricare: la selezione non è stata aggiunta.")});
    // The list is full, yet this number exists and the count does not grow, so the save goes
    // through and adds no message to the one already told.
    EXPECT_TRUE(SalvaRigaLista(Lista, 1, QStringLiteral("sostituita"), QStringLiteral("1"), {}, {}, {}));
    EXPECT_EQ(servizi_.messaggi.size(), 1);
    DBSaveSelezioni.Scollega();
    // Asks SQL for the count and the highest number rather than using Righe(), which would build
    // texts for each column of all 32767 rows. Both being 32767 shows that the refused row was not
    // written and no other was lost.
    EXPECT_EQ(LeggiSqlite(file_, QStringLiteral("SELECT count(*), max(NumSelezione) FROM SaveSelezioni")),
              (std::vector<QStringList>{{QStringLiteral("32767"), QStringLiteral("32767")}}));
    EXPECT_EQ(LeggiSqlite(file_, QStringLiteral("SELECT Designazione FROM SaveSelezioni WHERE NumSelezione = 1")),
              std::vector<QStringList>{{QStringLiteral("sostituita")}});
    Collega();
}

// Changing the texts of a row must leave its selection alone. The working selection is switched to
// another kind first: if the change wrote a fresh snapshot along with the texts, columns 10 and 48
// would no longer hold the values of the selection saved.
TEST_F(ListaSalvata, ModificaDiUnaCellaCambiaSoloLaCella)
{
    PreparaSelezione(QStringLiteral("Normale"));
    ASSERT_TRUE(SalvaRigaLista(Lista, 1, QStringLiteral("C 63"), QStringLiteral("1"), {}, {}, {}));
    PreparaSelezione(QStringLiteral("Veloce")); // another selection is now the working one
    ASSERT_TRUE(SalvaTestiRigaLista(Lista, 1, QStringLiteral("C 63"), QStringLiteral("4"), QStringLiteral("1200"),
                                    QStringLiteral("10"), QStringLiteral("codice 'A'")));
    EXPECT_EQ(Colonna(3), QStringList{QStringLiteral("1:4")});
    EXPECT_EQ(Colonna(5), QStringList{QStringLiteral("1:10")});
    EXPECT_EQ(Colonna(7), QStringList{QStringLiteral("1:codice 'A'")});
    EXPECT_EQ(Colonna(10), QStringList{QStringLiteral("1:C")});
    EXPECT_EQ(Colonna(48), QStringList{QStringLiteral("1:HT90S4")});
    // Changing texts needs a row that exists: number 7 is not in the list, so the call fails.
    EXPECT_FALSE(SalvaTestiRigaLista(Lista, 7, {}, {}, {}, {}, {}));
}

TEST_F(ListaSalvata, EliminaERinumera)
{
    PreparaSelezione(QStringLiteral("Normale"));
    for (int n = 1; n <= 4; ++n)
        ASSERT_TRUE(SalvaRigaLista(Lista, n, QStringLiteral("riga %1").arg(n), QStringLiteral("1"), {}, {}, {}));
    // Deleting leaves a gap at 2, and the renumbering closes it from the bottom up: 3 moves to the
    // free 2, then 4 to the 3 just freed. In the other order two rows would carry number 3 for a
    // while.
    EliminaRigaLista(Lista, 2);
    RinumeraRigaLista(Lista, 3, 2);
    RinumeraRigaLista(Lista, 4, 3);
    EXPECT_EQ(Colonna(2), (QStringList{QStringLiteral("1:riga 1"), QStringLiteral("2:riga 3"),
                                       QStringLiteral("3:riga 4")}));
    SvuotaLista(Lista);
    EXPECT_TRUE(Colonna(2).isEmpty());
    // Emptying an empty list, and deleting or renumbering a row that is not there, count as
    // nothing to do and tell no message.
    SvuotaLista(Lista);
    EliminaRigaLista(Lista, 9);
    RinumeraRigaLista(Lista, 9, 1);
    EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(u'|').toStdString();
}

} // namespace

// The list table is taken only as the program defines it: a definition that reads
// well but refuses, changes or cannot hold the rows the program writes is told, with
// the column or clause; quotes, letter case, comments and types that store the rows
// alike are not differences.
TEST(DefinizioneLista, OnlyADefinitionThatTakesTheProgramsRowsPasses)
{
    // Takes the definition from the sample file, as SQLite keeps it in sqlite_master, so that each
    // case below is one small edit of the real table.
    const auto creazione = LeggiSqlite(CartellaCatalogo() + QStringLiteral("/SaveSelezioni.mdb"),
                                       QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'SaveSelezioni'"));
    ASSERT_EQ(creazione.size(), 1u);
    const QString propria = creazione[0][0];
    // Returns an edited copy. The check that the old text occurs matters: a replacement that finds
    // nothing would hand back the unchanged definition, and the case would test something else
    // than its name says.
    const auto Cambia = [&propria](const char* da, const char* a) {
        QString s = propria;
        const QString prima = QString::fromUtf8(da);
        EXPECT_TRUE(s.contains(prima)) << da;
        return s.replace(prima, QString::fromUtf8(a));
    };
    // The cases that cut the text rely on this ending: chopped(1) takes off the closing
    // parenthesis to append a clause, chopped(ultima.size()) the whole last column with it.
    const QString ultima = QStringLiteral(", \"ListeApplicazione95\" TEXT COLLATE NOCASE)");
    ASSERT_TRUE(propria.endsWith(ultima));
    using Tipo = DifettoLista::Tipo;
    // The second case puts a comma and a parenthesis inside an SQL comment, so a reader that
    // splits columns at commas without skipping comments would find one too many.
    const struct {
        const char* nome;
        QString sql;
        Tipo tipo;
        const char* dettaglio; // the column, or the clause of the table
    } casi[] = {
        {"the program's own", propria, Tipo::Nessuno, ""},
        {"written otherwise", Cambia("\"Prezzo\" TEXT COLLATE NOCASE", "[Prezzo] varchar(20) /* , ( */ collate binary"),
         Tipo::Nessuno, ""},
        {"another type", Cambia("\"Quantita\" TEXT COLLATE NOCASE", "\"Quantita\" INTEGER"), Tipo::TipoColonna,
         "Quantita"},
        {"no type", Cambia("\"NumSelezione\" INTEGER", "\"NumSelezione\""), Tipo::TipoColonna, "NumSelezione"},
        {"a key", Cambia("\"NumSelezione\" INTEGER", "\"NumSelezione\" INTEGER PRIMARY KEY"), Tipo::VincoloColonna,
         "NumSelezione"},
        {"not null", propria.chopped(1) + QStringLiteral(" NOT NULL)"), Tipo::VincoloColonna, "ListeApplicazione95"},
        {"a default", Cambia("\"Sconto\" TEXT COLLATE NOCASE", "\"Sconto\" TEXT DEFAULT '0'"), Tipo::VincoloColonna,
         "Sconto"},
        {"computed", Cambia("\"Estra3\" TEXT COLLATE NOCASE", "\"Estra3\" TEXT AS ('Estra3')"), Tipo::VincoloColonna,
         "Estra3"},
        {"a check", propria.chopped(1) + QStringLiteral(", CHECK (0))"), Tipo::Struttura, "CHECK (0)"},
        {"a table key", propria.chopped(1) + QStringLiteral(", UNIQUE (NumSelezione))"), Tipo::Struttura,
         "UNIQUE (NumSelezione)"},
        {"without rowid", propria + QStringLiteral(" WITHOUT ROWID"), Tipo::Struttura, "WITHOUT ROWID"},
        {"strict", propria + QStringLiteral(" STRICT"), Tipo::Struttura, "STRICT"},
        {"a column short", propria.chopped(ultima.size()) + u')', Tipo::Colonne, ""},
        {"a column more", propria.chopped(1) + QStringLiteral(", \"Altro\")"), Tipo::ColonnaInPiu, "Altro"},
    };
    for (const auto& c : casi) {
        const DifettoLista d = DifettoDefinizioneLista(c.sql);
        EXPECT_EQ(d.tipo, c.tipo) << c.nome;
        // A fault of the table as a whole is told by its clause, any other by the name of the
        // column.
        const QString dettaglio = c.tipo == Tipo::Struttura ? d.dettaglio : d.nome;
        EXPECT_EQ(dettaglio, QString::fromUtf8(c.dettaglio)) << c.nome;
    }
    // With the last column cut off, the number told is that of the columns found, one less than
    // the table needs.
    EXPECT_EQ(DifettoDefinizioneLista(propria.chopped(ultima.size()) + u')').numero, ColonneTabellaLista - 1);
}

// A table written by position (the address book's) may have further columns of its
// users: kept when every row the program writes, naming only its own columns, goes
// in as it is (a default, NULL, NOT NULL with a default); refused when such a row
// would be refused or changed.
TEST(DefinizioneLista, FurtherColumnsOfATextTablePassWhenTheyLeaveTheRowsAsWritten)
{
    using Tipo = DifettoLista::Tipo;
    // Two columns of the program's own and an open list; each case adds one column and the closing
    // parenthesis. The 2 passed below says how many columns are the program's.
    const QString propria = QStringLiteral("CREATE TABLE T (\"A\" TEXT COLLATE NOCASE, \"B\" TEXT, ");
    // A written row does not name column C, so C takes its default. NOT NULL without a usable
    // default refuses the row; UNIQUE refuses the second row with the same default; CHECK (C > '')
    // refuses the default itself. The abs() case computes -9223372036854775808, whose absolute
    // value does not fit in 64 bits, so SQLite raises an error at each insertion, while the
    // constant (2.5) passes.
    const struct {
        const char* colonna;
        Tipo tipo;
        const char* dettaglio; // the constraint told
    } casi[] = {
        {"C", Tipo::Nessuno, ""},
        {"C TEXT DEFAULT ''", Tipo::Nessuno, ""},
        {"C TEXT NOT NULL DEFAULT ''", Tipo::Nessuno, ""},
        {"C TEXT DEFAULT 'x' NOT NULL", Tipo::Nessuno, ""},
        {"C TEXT NULL", Tipo::Nessuno, ""},
        {"C INTEGER CONSTRAINT d DEFAULT -1 NOT NULL", Tipo::Nessuno, ""},
        {"C REAL DEFAULT (2.5) COLLATE NOCASE", Tipo::Nessuno, ""},
        {"C DEFAULT CURRENT_TIMESTAMP", Tipo::Nessuno, ""},
        {"C BLOB DEFAULT X'00'", Tipo::Nessuno, ""},
        {"C TEXT NOT NULL", Tipo::VincoloColonna, "NOT NULL"},
        {"C TEXT NOT NULL DEFAULT NULL", Tipo::VincoloColonna, "NOT NULL DEFAULT NULL"},
        {"C TEXT DEFAULT (abs(-9223372036854775807 - 1))", Tipo::VincoloColonna,
         "DEFAULT (abs (- 9223372036854775807 - 1))"},
        {"C TEXT UNIQUE DEFAULT ''", Tipo::VincoloColonna, "UNIQUE DEFAULT ''"},
        {"C TEXT CHECK (C > '') DEFAULT ''", Tipo::VincoloColonna, "CHECK (C > '') DEFAULT ''"},
        {"C TEXT DEFAULT '' REFERENCES U(x)", Tipo::VincoloColonna, "DEFAULT '' REFERENCES U (x)"},
        {"C TEXT AS ('x')", Tipo::VincoloColonna, "AS ('x')"},
        {"C TEXT PRIMARY KEY", Tipo::VincoloColonna, "PRIMARY KEY"},
    };
    for (const auto& c : casi) {
        const DifettoLista d = DifettoDefinizioneTesti(propria + QLatin1String(c.colonna) + u')', 2);
        EXPECT_EQ(d.tipo, c.tipo) << c.colonna;
        // The constraints come back with their own spacing, so U(x) in the definition is expected
        // as U (x).
        EXPECT_EQ(d.dettaglio.toStdString(), c.dettaglio) << c.colonna;
    }
}
