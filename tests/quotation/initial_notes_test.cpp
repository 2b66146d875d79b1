// The initial notes on a copy of the sample catalogue's address book: the notes
// folder beside it with the sample notes, notes stored with their text in one step,
// names that a file name cannot hold, and nothing of a note lost when a store is
// refused.
#include "common/quotation_fixture.h"

#include "common/full_disk.h"
#include "foundation/system_error.h"

#include "drawings/cp1252.h"
#include "foundation/connections.h"
#include "foundation/tolerances.h"
#include "quotation/initial_notes.h"

#include <cerrno>

namespace {

class Note : public AmbienteOfferta {
protected:
    void SetUp() override
    {
        AmbienteOfferta::SetUp();
        cartella = PreparaCartellaNote();
    }

    static QString Testo(const QString& nomeFile)
    {
        QString testo, errore;
        EXPECT_TRUE(LeggiTestoNota(nomeFile, testo, errore)) << errore.toStdString();
        return testo;
    }

    QString cartella;
};

TEST_F(Note, CartellaAccantoAllaRubricaConLeNoteDelCatalogo)
{
    EXPECT_EQ(QDir(cartella), QFileInfo(DBClienti.DataBaseName()).dir());
    EXPECT_EQ(CartellaNote, cartella);
    const QStringList nomi = NomiNote();
    ASSERT_TRUE(nomi.contains(QStringLiteral("Condizioni standard")));
    const std::optional<RecNotaIniziale> nota = LeggiNota(QStringLiteral("condizioni STANDARD"));
    ASSERT_TRUE(nota);
    EXPECT_TRUE(QFileInfo::exists(cartella + nota->NomeFile));
    EXPECT_FALSE(Testo(nota->NomeFile).isEmpty());
    // a row whose file a catalogue lacks (taken out of this copy) stays without one
    const std::optional<RecNotaIniziale> archiviata = LeggiNota(QStringLiteral("Nota archiviata"));
    ASSERT_TRUE(archiviata);
    EXPECT_FALSE(Testo(archiviata->NomeFile).isEmpty());
    ASSERT_TRUE(QFile::remove(catalogo + archiviata->NomeFile) && QFile::remove(cartella + archiviata->NomeFile));
    CartellaNote.clear();
    EXPECT_EQ(PreparaCartellaNote(), cartella);
    QString testo, errore;
    EXPECT_FALSE(LeggiTestoNota(archiviata->NomeFile, testo, errore));
    EXPECT_FALSE(errore.isEmpty());
}

TEST_F(Note, NuovaModificataRinominataEliminata)
{
    const QString nome = QStringLiteral("Consegna 3/4 d'Agosto: \"urgente\"");
    const QString testo = QStringLiteral("Prima riga àèì °\nSeconda riga");
    const RisultatoNota nuova = SalvaNota(nome, testo, true);
    ASSERT_TRUE(nuova.Riuscito()) << nuova.descrizione.toStdString();
    EXPECT_EQ(nuova.nota.NomeFile, QStringLiteral("Consegna 3_4 d'Agosto_ _urgente_.txt"));
    EXPECT_EQ(QFileInfo(cartella + nuova.nota.NomeFile).dir(), QDir(cartella));
    EXPECT_EQ(Testo(nuova.nota.NomeFile), testo);
    EXPECT_EQ(LeggiNota(nome)->NomeFile, nuova.nota.NomeFile);

    // a new note under an existing name: refused before anything is written
    EXPECT_EQ(SalvaNota(nome.toLower(), QStringLiteral("altro"), true).esito, EsitoNota::NomeEsistente);
    EXPECT_EQ(Testo(nuova.nota.NomeFile), testo);
    // the note changed under its name: one row, the new text
    ASSERT_TRUE(SalvaNota(nome, QStringLiteral("Nuovo testo"), false, nome).Riuscito());
    EXPECT_EQ(Testo(nuova.nota.NomeFile), QStringLiteral("Nuovo testo"));
    EXPECT_EQ(NomiNote().count(nome), 1);
    // renamed onto another note: refused, that note untouched
    const QString standard = Testo(LeggiNota(QStringLiteral("Condizioni standard"))->NomeFile);
    EXPECT_EQ(SalvaNota(QStringLiteral("Condizioni standard"), QStringLiteral("x"), false, nome).esito,
              EsitoNota::NomeEsistente);
    EXPECT_EQ(Testo(LeggiNota(QStringLiteral("Condizioni standard"))->NomeFile), standard);
    // renamed to a free name: a new note beside the old one
    ASSERT_TRUE(SalvaNota(QStringLiteral("Copia"), QStringLiteral("c"), false, nome).Riuscito());
    EXPECT_TRUE(LeggiNota(nome));
    EXPECT_TRUE(LeggiNota(QStringLiteral("Copia")));

    // deleting removes the row, the text stays on disk
    ASSERT_TRUE(EliminaNota(nome).Riuscito());
    EXPECT_FALSE(LeggiNota(nome));
    EXPECT_TRUE(QFileInfo::exists(cartella + nuova.nota.NomeFile));
    EXPECT_EQ(EliminaNota(nome).esito, EsitoNota::NonTrovato);
    EXPECT_EQ(SalvaNota(QStringLiteral(" "), QStringLiteral("t"), true).esito, EsitoNota::NomeVuoto);
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
}

TEST_F(Note, NomiDiFileSicuriEUnici)
{
    EXPECT_EQ(NomeFileNuovaNota(QStringLiteral("../../etc/passwd")), QStringLiteral("_._.._etc_passwd.txt"));
    EXPECT_EQ(NomeFileNuovaNota(QStringLiteral("a\\b:c*d?e<f>g|h")), QStringLiteral("a_b_c_d_e_f_g_h.txt"));
    EXPECT_EQ(PercorsoNota(QStringLiteral("../fuori.txt")), CartellaNote + QStringLiteral("fuori.txt"));
    // two names that give one file name keep two files
    ASSERT_TRUE(SalvaNota(QStringLiteral("a/b"), QStringLiteral("1"), true).Riuscito());
    const RisultatoNota seconda = SalvaNota(QStringLiteral("a:b"), QStringLiteral("2"), true);
    ASSERT_TRUE(seconda.Riuscito());
    EXPECT_EQ(seconda.nota.NomeFile, QStringLiteral("a_b (2).txt"));
    EXPECT_EQ(Testo(LeggiNota(QStringLiteral("a/b"))->NomeFile), QStringLiteral("1"));
    EXPECT_EQ(Testo(seconda.nota.NomeFile), QStringLiteral("2"));
}

TEST_F(Note, TestoDiFileVecchiNellaCodificaOccidentale)
{
    QFile f(cartella + QStringLiteral("vecchia.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ACp1252(QStringLiteral("Qualità € 10")));
    f.close();
    EXPECT_EQ(Testo(QStringLiteral("vecchia.txt")), QStringLiteral("Qualità € 10"));
}

TEST_F(Note, TestoNonScrittoNienteMemorizzato)
{
    const QStringList prima = NomiNote();
    // a notes "folder" that is a file takes no note (whoever runs the test): the row is
    // not stored either
    const QString file = dir.filePath(QStringLiteral("non_una_cartella"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    CartellaNote = file + QLatin1Char('/');
    const RisultatoNota r = SalvaNota(QStringLiteral("Non scritta"), QStringLiteral("t"), true);
    EXPECT_EQ(r.esito, EsitoNota::ErroreFile);
    EXPECT_FALSE(r.descrizione.isEmpty());
    EXPECT_EQ(NomiNote(), prima);
}

// A full disk under the notes folder: a changed text keeps the old one whole, a new
// note is not stored, each told by the cause (a short text sits in the writer's buffer
// until its last flush, the only write that meets the full disk).
TEST_F(Note, SuUnDiscoPienoIlTestoDiPrimaRestaEIlPercheSiDice)
{
    DiscoPieno disco;
    RICHIEDI_DISCO_PIENO(disco);
    CartellaNote = disco.File(QStringLiteral("note/"));
    PreparaCartellaNote();
    ASSERT_TRUE(SalvaNota(QStringLiteral("Consegna"), QStringLiteral("testo di prima"), true).Riuscito());
    const QStringList prima = NomiNote();
    const QStringList file = QDir(CartellaNote).entryList(QDir::Files);
    disco.Riempi();
    const RisultatoNota cambiata =
        SalvaNota(QStringLiteral("Consegna"), QStringLiteral("testo nuovo"), false, QStringLiteral("Consegna"));
    EXPECT_EQ(cambiata.esito, EsitoNota::ErroreFile);
    EXPECT_EQ(cambiata.descrizione, TestoErroreSistema(ENOSPC));
    EXPECT_EQ(Testo(QStringLiteral("Consegna.txt")), QStringLiteral("testo di prima"));
    const RisultatoNota nuova = SalvaNota(QStringLiteral("Altra"), QStringLiteral("x"), true);
    EXPECT_EQ(nuova.esito, EsitoNota::ErroreFile);
    EXPECT_EQ(nuova.descrizione, TestoErroreSistema(ENOSPC));
    EXPECT_EQ(NomiNote(), prima);
    EXPECT_EQ(QDir(CartellaNote).entryList(QDir::Files), file);
    CartellaNote = cartella;
}

} // namespace
