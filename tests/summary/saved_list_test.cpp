// The list page's rows and operations against the stored rows of the working list.
#include "fixture.h"

#include "common/full_disk.h"
#include "common/test_support.h"
#include "foundation/connections.h"
#include "foundation/list_changes.h"
#include "foundation/numbers.h"
#include "selection_state/records.h"
#include "selection_state/saved_list.h"
#include "selection_state/snapshot.h"
#include "startup/working_list.h"
#include "summary/saved_list_page.h"
#include "summary/summary_state.h"

#include <QFile>

#include <functional>

namespace {

constexpr int ColonnaM2 = 28;

class ListaProva : public AmbienteRiassunto {
protected:
    // The selection each stored row was made from (its M2 less 100), in number order,
    // after checking the numbers run 1 to n and the grid shows the same rows.
    std::vector<int> Selezioni()
    {
        std::vector<int> s;
        const std::vector<QStringList> righe = RigheMemorizzate();
        EXPECT_EQ(static_cast<int>(righe.size()), lista.NumeroRighe());
        for (size_t i = 0; i < righe.size(); ++i) {
            EXPECT_EQ(righe[i][1].toInt(), static_cast<int>(i + 1));
            EXPECT_EQ(righe[i][0], QStringLiteral("NomeLista"));
            EXPECT_EQ(lista.TextMatrix(static_cast<int>(i + 1), 0), QString::number(i + 1));
            EXPECT_EQ(lista.TextMatrix(static_cast<int>(i + 1), 1), righe[i][2]);
            s.push_back(qRound(righe[i][ColonnaM2].toDouble()) - 100);
        }
        return s;
    }
};

} // namespace

TEST_F(ListaProva, AddingFillsThePlaceholderThenAppends)
{
    EXPECT_EQ(lista.Rows(), 2);
    EXPECT_TRUE(lista.TextMatrix(1, 0).isEmpty());
    EXPECT_EQ(lista.TextMatrix(0, 0), QStringLiteral("#"));
    EXPECT_EQ(lista.TextMatrix(0, 1), QStringLiteral("Designazione"));

    SelezioneDiProva(1);
    CodiciAccessori[0] = QStringLiteral("BR");
    ASSERT_TRUE(lista.AggiungiSelezioneCorrenteLista());
    EXPECT_EQ(lista.Rows(), 2);
    EXPECT_EQ(lista.TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(lista.TextMatrix(1, 1), QStringLiteral("C41 1  HT71B4 1\n\rBR"));
    EXPECT_EQ(lista.TextMatrix(1, 2), QString());
    EXPECT_EQ(lista.TextMatrix(1, 3), QStringLiteral("1"));
    Riempi(1);
    EXPECT_EQ(lista.Rows(), 3);
    EXPECT_EQ(Selezioni(), (std::vector<int>{1, 1}));

    // A gear unit: the designation runs straight from the two blanks to the line end.
    SelezioneCorrente.DesignazioneMotore.clear();
    CodiciAccessori = {};
    EXPECT_EQ(ListaRiassunto::DesignazioneSelezioneCorrente(), QStringLiteral("C41 1  \n\r"));
}

TEST_F(ListaProva, DeletingRenumbersTheRowsAfterAndKeepsTicksAndCurrentRowWithTheirRows)
{
    Riempi(5);
    lista.Spunta(3, true);
    lista.Spunta(5, true);
    ASSERT_TRUE(lista.RendiCorrente(4));
    EXPECT_EQ(ModoStampaLista, 5);

    ASSERT_TRUE(lista.EliminaSelezioneNum(2));
    EXPECT_EQ(Selezioni(), (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(lista.RigheSpuntate(), QStringLiteral("2/4"));
    EXPECT_EQ(ModoStampaLista, 4);
    EXPECT_EQ(RigaListaCorrente, 3);   // still the row double-clicked
    EXPECT_EQ(lista.Riga(1).spuntata, false);

    // The current row itself.
    ASSERT_TRUE(lista.EliminaSelezioneNum(3));
    EXPECT_EQ(RigaListaCorrente, 0);
    EXPECT_EQ(Selezioni(), (std::vector<int>{1, 3, 5}));

    // The last row: the placeholder stays.
    ASSERT_TRUE(lista.EliminaRighe(1, 3));
    EXPECT_EQ(lista.Rows(), 2);
    EXPECT_TRUE(lista.TextMatrix(1, 0).isEmpty());
    EXPECT_TRUE(RigheMemorizzate().empty());
    EXPECT_FALSE(lista.RigheSpuntatePerStampa);
    EXPECT_EQ(ModoStampaLista, 0);
    EXPECT_FALSE(lista.EliminaSelezioneNum(1));   // nothing to delete
}

TEST_F(ListaProva, ABlockIsDeletedTheSameWhicheverWayItWasSelected)
{
    Riempi(6);
    ASSERT_TRUE(lista.EliminaRighe(5, 3));
    EXPECT_EQ(Selezioni(), (std::vector<int>{1, 2, 6}));
    ASSERT_TRUE(lista.EliminaRighe(1, 2));
    EXPECT_EQ(Selezioni(), (std::vector<int>{6}));
}

TEST_F(ListaProva, ReplacingStoresTheNewRowLastAndRemovesTheCurrentOne)
{
    Riempi(5);
    ASSERT_TRUE(lista.RendiCorrente(2));
    lista.SelezioneCorrentePresente = true;
    SelezioneDiProva(9);
    ASSERT_TRUE(lista.SostituisciRigaCorrente());
    EXPECT_EQ(Selezioni(), (std::vector<int>{1, 3, 4, 5, 9}));
    EXPECT_EQ(RigaListaCorrente, 0);
    EXPECT_FALSE(lista.SostituisciRigaCorrente());   // no current row
}

TEST_F(ListaProva, EditingACellChangesOnlyThatCellOfItsStoredRow)
{
    Riempi(4);
    SelezioneDiProva(7);   // another working selection: it must not reach the row
    const std::vector<QStringList> prima = RigheMemorizzate();
    ASSERT_TRUE(lista.ModificaCella(3, 3, QStringLiteral("12")));
    ASSERT_TRUE(lista.ModificaCella(2, 2, QStringLiteral("PLANT-LINE-A-0001-EX")));   // 20 characters, the most
    EXPECT_EQ(lista.TextMatrix(3, 3), QStringLiteral("12"));
    EXPECT_EQ(lista.TextMatrix(2, 2), QStringLiteral("PLANT-LINE-A-0001-EX"));
    const std::vector<QStringList> dopo = RigheMemorizzate();
    ASSERT_EQ(dopo.size(), prima.size());
    for (size_t r = 0; r < dopo.size(); ++r) {
        for (int c = 0; c < dopo[r].size(); ++c) {
            if (r == 2 && c == 3)
                EXPECT_EQ(dopo[r][c], QStringLiteral("12"));
            else if (r == 1 && c == 7)
                EXPECT_EQ(dopo[r][c], QStringLiteral("PLANT-LINE-A-0001-EX"));
            else
                EXPECT_EQ(dopo[r][c], prima[r][c]) << "row " << r + 1 << " column " << c;
        }
    }
    // Only code and quantity are typed; the placeholder has no stored row.
    EXPECT_FALSE(lista.ModificaCella(1, 5, QStringLiteral("10")));
    EXPECT_FALSE(lista.ModificaCella(1, 1, QStringLiteral("x")));
    EXPECT_FALSE(lista.ModificaCella(5, 3, QStringLiteral("1")));
    // A code past 20 characters is refused whole, and told: never cut.
    servizi.messaggi.clear();
    EXPECT_FALSE(lista.ModificaCella(2, 2, QStringLiteral("PLANT-LINE-A-0001-EXT")));
    EXPECT_EQ(lista.TextMatrix(2, 2), QStringLiteral("PLANT-LINE-A-0001-EX"));
    ASSERT_EQ(servizi.messaggi.size(), 1);
    EXPECT_TRUE(servizi.messaggi[0].startsWith(QStringLiteral("Codice troppo lungo: \"PLANT-LINE-A-0001-EXT\" ha 21")))
        << servizi.messaggi[0].toStdString();
    EXPECT_EQ(RigheMemorizzate(), dopo);
}

TEST_F(ListaProva, AQuantityIsAWholeNumberOfPiecesAnythingElseIsRefusedAndTheValueKept)
{
    Riempi(1);
    const struct {
        const char* digitato;
        const char* memorizzato;   // nullptr: refused, the cell keeps "4"
    } casi[] = {
        {"12", "12"}, {" 7 ", "7"}, {"007", "7"}, {"99999", "99999"}, {"abc", nullptr}, {"", nullptr},
        {"0", nullptr}, {"-1", nullptr}, {"+3", "3"}, {"1.5", nullptr}, {"1,5", nullptr},
        {"100000", nullptr}, {"2 pezzi", nullptr}, {"'; DROP TABLE SaveSelezioni; --", nullptr},
    };
    for (const auto& c : casi) {
        ASSERT_TRUE(lista.ModificaCella(1, 3, QStringLiteral("4")));
        servizi.messaggi.clear();
        const bool accettata = c.memorizzato != nullptr;
        EXPECT_EQ(lista.ModificaCella(1, 3, QString::fromLatin1(c.digitato)), accettata) << c.digitato;
        const QString atteso = QString::fromLatin1(accettata ? c.memorizzato : "4");
        EXPECT_EQ(lista.TextMatrix(1, 3), atteso) << c.digitato;
        EXPECT_EQ(RigheMemorizzate().at(0).at(3), atteso) << c.digitato;
        if (accettata) {
            EXPECT_TRUE(servizi.messaggi.isEmpty()) << c.digitato;
        } else {
            ASSERT_EQ(servizi.messaggi.size(), 1) << c.digitato;
            EXPECT_TRUE(servizi.messaggi[0].startsWith(QStringLiteral("Quantità non valida: \"")
                                                       + QString::fromLatin1(c.digitato)))
                << servizi.messaggi[0].toStdString();
        }
    }
    // A page pasted by mistake is quoted by its beginning only.
    servizi.messaggi.clear();
    EXPECT_FALSE(lista.ModificaCella(1, 3, QString(10064, u'9')));
    ASSERT_EQ(servizi.messaggi.size(), 1);
    EXPECT_LT(servizi.messaggi[0].size(), 200);
}

TEST_F(ListaProva, TicksNameTheRowsToPrintAndTheRowPrintedLast)
{
    Riempi(5);
    lista.Spunta(2, true);
    lista.Spunta(5, true);
    EXPECT_EQ(ModoStampaLista, 5);
    EXPECT_EQ(lista.RigheSpuntate(), QStringLiteral("2/5"));
    lista.Spunta(4, true);
    lista.Spunta(4, false);
    // The row printed is one still ticked: the one ticked last before it.
    EXPECT_EQ(ModoStampaLista, 5);
    lista.Spunta(5, false);
    EXPECT_EQ(ModoStampaLista, 2);
    EXPECT_TRUE(lista.RigheSpuntatePerStampa);
    lista.Spunta(2, false);
    EXPECT_EQ(ModoStampaLista, 0);
    EXPECT_FALSE(lista.RigheSpuntatePerStampa);
    EXPECT_TRUE(lista.RigheSpuntate().isEmpty());
    // After "Stampa Tutto" only a new tick names a row again.
    ModoStampaLista = -1;
    lista.Spunta(3, true);
    lista.Spunta(3, false);
    EXPECT_EQ(ModoStampaLista, 0);
    ModoStampaLista = -1;
    lista.Spunta(1, false);
    EXPECT_EQ(ModoStampaLista, -1);
    // Meanwhile the row put aside for "Stampa selezione" follows the ticks.
    ModoStampaLista = 0;
    lista.Spunta(1, true);
    lista.Spunta(4, true);
    ModoStampaLista = -1;
    ModoStampaPrecedente = 4;
    lista.Spunta(4, false);
    EXPECT_EQ(ModoStampaPrecedente, 1);
    EXPECT_EQ(ModoStampaLista, -1);
    lista.Spunta(1, false);
    EXPECT_EQ(ModoStampaPrecedente, 0);
}

TEST_F(ListaProva, TheCommandsShownFollowTheState)
{
    const auto comandi = [this] {
        const ComandiVisibili v = lista.AbilitaFunzioniAppropiate();
        QString s;
        for (bool c : v.comandi)
            s += c ? u'1' : u'0';
        return s + (v.indietro ? QStringLiteral(" back") : QString());
    };
    //                       0123456 : new, add, edit, delete, replace, print all, print ticked
    EXPECT_EQ(comandi(), QStringLiteral("1001000"));   // empty list: nothing to print
    lista.SelezioneCorrentePresente = true;
    Riempi(2);
    EXPECT_EQ(comandi(), QStringLiteral("1101010 back"));
    ASSERT_TRUE(lista.RendiCorrente(2));
    EXPECT_EQ(comandi(), QStringLiteral("1111110 back"));
    lista.Spunta(1, true);
    EXPECT_EQ(comandi(), QStringLiteral("1111111 back"));
    // A reset forgets the ticks for the commands (a list just loaded has none).
    lista.ResettaLista();
    EXPECT_EQ(comandi(), QStringLiteral("1001010"));

    // A quick selection cannot be edited in the wizard.
    SelezioneDiProva(3, true);
    ASSERT_TRUE(lista.AggiungiSelezioneCorrenteLista());
    ASSERT_TRUE(lista.RendiCorrente(3));
    EXPECT_EQ(lista.Riga(3).tipo, QStringLiteral("Veloce"));
    EXPECT_EQ(comandi().mid(2, 1), QStringLiteral("0"));
    ASSERT_TRUE(lista.RendiCorrente(1));
    EXPECT_EQ(lista.Riga(1).tipo, QStringLiteral("Normale"));
    EXPECT_EQ(comandi().mid(2, 1), QStringLiteral("1"));
    EXPECT_FALSE(lista.RendiCorrente(4));   // the placeholder or beyond
}

TEST_F(ListaProva, AFailedStoreChangesNeitherTheGridNorTheStoredRows)
{
    Riempi(2);
    ASSERT_EQ(DBSaveSelezioni.Scollega(), -1);
    SelezioneDiProva(3);
    servizi.messaggi.clear();
    EXPECT_FALSE(lista.AggiungiSelezioneCorrenteLista());
    EXPECT_FALSE(lista.EliminaSelezioneNum(1));
    EXPECT_FALSE(lista.ModificaCella(1, 3, QStringLiteral("5")));
    EXPECT_EQ(servizi.messaggi.size(), 3);
    EXPECT_EQ(lista.NumeroRighe(), 2);
    EXPECT_EQ(lista.TextMatrix(1, 3), QStringLiteral("1"));
    ApriDBSaveSelezioni();
    EXPECT_EQ(Selezioni(), (std::vector<int>{1, 2}));
}

// A change the list refuses after its steps were done (another program added a row
// meanwhile: the stored rows are no longer those the grid shows) is rolled back
// whole, and the list is as saved as it was: leaving asks nothing.
TEST_F(ListaProva, AChangeRolledBackLeavesTheListAsSaved)
{
    Riempi(3);
    SelezioneDiProva(4);
    struct Caso {
        const char* azione;
        std::function<bool()> esegui;
    };
    const Caso casi[] = {
        {"add", [this] { return lista.AggiungiSelezioneCorrenteLista(); }},
        {"delete", [this] { return lista.EliminaSelezioneNum(2); }},
        {"replace", [this] { return lista.RendiCorrente(2) && lista.SostituisciRigaCorrente(); }},
        {"cell", [this] { return lista.ModificaCella(2, 3, QStringLiteral("5")); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.azione);
        ASSERT_TRUE(lista.CaricaListaSalvataGrid());
        SegnaListaDiLavoroSalvata();
        const std::vector<QStringList> prima = RigheMemorizzate();
        for (const char* sql : {"INSERT INTO SaveSelezioni SELECT * FROM SaveSelezioni WHERE NumSelezione = 1",
                                "UPDATE SaveSelezioni SET NomeLista = 'Altra', NumSelezione = 99 "
                                "WHERE rowid = (SELECT max(rowid) FROM SaveSelezioni)"})
            ASSERT_EQ(DBSaveSelezioni.TabellaASQL(QString::fromLatin1(sql)), -1);
        EXPECT_FALSE(c.esegui());
        ASSERT_EQ(DBSaveSelezioni.TabellaASQL(QStringLiteral("DELETE FROM SaveSelezioni WHERE NomeLista = 'Altra'")), -1);
        EXPECT_EQ(RigheMemorizzate(), prima);
        EXPECT_FALSE(ListaDiLavoroNonSalvata());
        servizi.messaggi.clear();
        EXPECT_TRUE(UscitaConfermata());
        EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
    }
}

TEST_F(ListaProva, LoadingNumbersTheStoredRowsOneToNInTheirOrder)
{
    Riempi(3);
    // As a list file from elsewhere may hold them: gaps, another list name.
    ASSERT_EQ(DBSaveSelezioni.TabellaASQL(QStringLiteral("UPDATE SaveSelezioni SET NumSelezione = NumSelezione * 4")), -1);
    ASSERT_EQ(DBSaveSelezioni.TabellaASQL(
                  QStringLiteral("UPDATE SaveSelezioni SET NomeLista = 'Altra', NumSelezione = 6 WHERE NumSelezione = 12")),
              -1);
    lista.CreaNuovaLista();
    ASSERT_TRUE(lista.CaricaListaSalvataGrid());
    EXPECT_EQ(Selezioni(), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(lista.TextMatrix(2, 3), QStringLiteral("1"));
    EXPECT_EQ(lista.Riga(1).tipo, QStringLiteral("Normale"));
    // Every row is found by its position now.
    ASSERT_TRUE(LeggiRigaLista(NomeListaLavoro(), 2));
    EXPECT_EQ(ConvertiNumero(IstantaneaSelezione.M2), 103.0f);

    // An empty list leaves an empty grid.
    SvuotaLista(NomeListaLavoro());
    ASSERT_TRUE(lista.CaricaListaSalvataGrid());
    EXPECT_EQ(lista.Rows(), 2);
    EXPECT_TRUE(lista.TextMatrix(1, 1).isEmpty());
}

namespace {

// A working list of 45 rows on a small file system of its own, as the user's list
// sits on a disk that fills up: the grid read from it, connected on DBSaveSelezioni.
class ListaSuDiscoPieno : public ListaProva {
protected:
    static constexpr int Righe = 45;

    // The list's rows on the small disk, their numbers multiplied by `passo` (2: a list
    // file with gaps, as another program may write it).
    void Prepara(int passo = 1)
    {
        if (modello_.isEmpty()) {
            Riempi(Righe);
            ChiudiDataBase();
            modello_ = dir.filePath(QStringLiteral("modello.mdb"));
            ASSERT_TRUE(QFile::copy(FileListaDiLavoro(), modello_));
        }
        DBSaveSelezioni.Scollega();
        disco_.Libera();
        file_ = disco_.File(QStringLiteral("Lista.mdb"));
        QFile::remove(file_);
        ASSERT_TRUE(QFile::copy(modello_, file_));
        if (passo != 1)
            EseguiSql(file_, {QStringLiteral("UPDATE SaveSelezioni SET NumSelezione = NumSelezione * %1").arg(passo)});
        DBSaveSelezioni.SetDataBaseName(file_);
        ASSERT_EQ(DBSaveSelezioni.Collega(), -1);
        lista.CreaNuovaLista();
    }
    // The unit each stored row was made from (its M2 less 100), in number order, and
    // whether every designation still belongs to its row's unit.
    static std::vector<int> Unita(bool* coerenti = nullptr)
    {
        std::vector<int> unita;
        bool tutte = true;
        for (const QStringList& r : RigheMemorizzate()) {
            const int n = qRound(r[ColonnaM2].toDouble()) - 100;
            unita.push_back(n);
            tutte = tutte && r[2].startsWith(QStringLiteral("C41 %1  ").arg(n));
        }
        if (coerenti)
            *coerenti = tutte;
        return unita;
    }
    static std::vector<int> DaUnoA(int n, int salta = 0)
    {
        std::vector<int> v;
        for (int i = 1; i <= n; ++i)
            if (i != salta)
                v.push_back(i);
        return v;
    }

    DiscoPieno disco_;
    QString modello_, file_;
};

} // namespace

// A delete on a disk that fills up midway (the database then undoes the whole change
// and would run the steps after it one by one): the list stays as it was, on the file
// and in the grid, and the user reads one message in words; once there is room again,
// a cell edit and a delete reach the rows the grid shows.
TEST_F(ListaSuDiscoPieno, UnaModificaCheNonTrovaPostoLasciaLaListaComEra)
{
    RICHIEDI_DISCO_PIENO(disco_);
    for (const qint64 libero : {0, 4 * 1024, 16 * 1024}) {
        SCOPED_TRACE(libero);
        Prepara();
        ASSERT_TRUE(lista.CaricaListaSalvataGrid());
        const std::vector<QStringList> prima = RigheMemorizzate();
        disco_.Riempi(libero);
        servizi.messaggi.clear();
        EXPECT_FALSE(lista.EliminaSelezioneNum(10));
        EXPECT_EQ(servizi.messaggi, QStringList{QStringLiteral("ATTENZIONE!!! La lista non è stata modificata: il disco è pieno.")});
        EXPECT_EQ(RigheMemorizzate(), prima);
        EXPECT_EQ(Selezioni(), DaUnoA(Righe));

        disco_.Libera();
        ASSERT_TRUE(lista.ModificaCella(40, 2, QStringLiteral("NASTRO-40")));
        bool coerenti = false;
        EXPECT_EQ(Unita(&coerenti), DaUnoA(Righe));
        EXPECT_TRUE(coerenti);
        EXPECT_EQ(RigheMemorizzate().at(39).at(7), QStringLiteral("NASTRO-40"));
        ASSERT_TRUE(lista.EliminaSelezioneNum(10));
        EXPECT_EQ(Selezioni(), DaUnoA(Righe, 10));
        EXPECT_EQ(servizi.messaggi.size(), 1);
    }
}

// Emptying the list (every window's Exit) on a full disk: the user reads why, in the
// list's words, with no offer to end the program; the rows stay, and so does their
// unsaved mark, so the window stays with them. Once there is room the list empties.
TEST_F(ListaSuDiscoPieno, UnaListaCheNonSiSvuotaRestaDaSalvareESenzaDomanda)
{
    RICHIEDI_DISCO_PIENO(disco_);
    Prepara();
    ASSERT_TRUE(lista.CaricaListaSalvataGrid());
    SegnaListaDiLavoroModificata();
    const std::vector<QStringList> prima = RigheMemorizzate();
    disco_.Riempi();
    servizi.messaggi.clear();
    servizi.risposta = Risposta::Si;
    EXPECT_FALSE(SvuotaLista(NomeListaLavoro()));
    EXPECT_EQ(servizi.messaggi, QStringList{QStringLiteral("ATTENZIONE!!! La lista non è stata modificata: il disco è pieno.")});
    EXPECT_EQ(servizi.terminazioni, 0);
    EXPECT_TRUE(ListaDiLavoroNonSalvata());
    EXPECT_EQ(RigheMemorizzate(), prima);

    disco_.Libera();
    EXPECT_TRUE(SvuotaLista(NomeListaLavoro()));
    EXPECT_TRUE(RigheMemorizzate().empty());
    EXPECT_FALSE(ListaDiLavoroNonSalvata());
}

// A list whose numbers have gaps, read on a full disk (its numbers cannot be written
// as positions): every row is shown and read as it is stored, a new row is refused
// without touching any, and once there is room the next add comes after all of them.
TEST_F(ListaSuDiscoPieno, UnaListaConBuchiSiLeggeInteraEUnaRigaNuovaNonNeCopreAltre)
{
    RICHIEDI_DISCO_PIENO(disco_);
    for (const qint64 libero : {0, 4 * 1024, 16 * 1024}) {
        SCOPED_TRACE(libero);
        Prepara(2);
        disco_.Riempi(libero);
        servizi.messaggi.clear();
        ASSERT_TRUE(lista.CaricaListaSalvataGrid());
        ASSERT_EQ(lista.NumeroRighe(), Righe);
        for (int riga : {1, 12, Righe}) {
            EXPECT_EQ(lista.TextMatrix(riga, 1), RigheMemorizzate().at(static_cast<size_t>(riga - 1)).at(2));
            ASSERT_TRUE(lista.RendiCorrente(riga));
            EXPECT_EQ(ConvertiNumero(IstantaneaSelezione.M2), static_cast<float>(100 + riga));
        }
        SelezioneDiProva(99);
        if (!lista.AggiungiSelezioneCorrenteLista()) {
            EXPECT_EQ(servizi.messaggi.size(), 1);
            EXPECT_TRUE(servizi.messaggi.value(0).endsWith(QStringLiteral(": il disco è pieno.")))
                << servizi.messaggi.value(0).toStdString();
            EXPECT_EQ(Unita(), DaUnoA(Righe));
            disco_.Libera();
            ASSERT_TRUE(lista.AggiungiSelezioneCorrenteLista());
        }
        std::vector<int> attese = DaUnoA(Righe);
        attese.push_back(99);
        EXPECT_EQ(Selezioni(), attese);
    }
}
