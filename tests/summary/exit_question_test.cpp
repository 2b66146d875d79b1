// Every way out of the program asks before rows of the working list not saved to a
// list file are lost: the start screen's EXIT, the main frame's close, the window
// manager's close and the desktop's close request at logout; with the composer open,
// before what was typed there is lost, in the same one question; and a cell of the
// list being typed is taken first.
#include "common/program_fixture.h"
#include "sample_list.h"

#include "foundation/connections.h"
#include "foundation/language.h"
#include "foundation/list_changes.h"
#include "quotation/ui/composer_registration.h"
#include "quotation/ui/composer_window.h"
#include "selection_wizard/ui/wizard_registration.h"
#include "startup/ui/main_frame.h"
#include "startup/working_list.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QWindow>

namespace {

enum class Via { Esci, ChiudiFrame, GestoreFinestre, FineSessione, ListaX, FineApplicazione };

struct Caso {
    const char* nome;
    Via via;
    bool modifica;      // a row deleted after the list file was loaded
    Risposta risposta;  // to the question
    bool esce;
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.nome;
}

class UscitaDalProgramma : public ProgrammaAvviato {
protected:
    void AzzeraStato() override
    {
        ProgrammaAvviato::AzzeraStato();
        ListaSalvata() = ListaRiassunto();
    }
    void Registra() override
    {
        RegistraSelezioneGuidata();
        RegistraRiassunto();
    }
    void TearDown() override
    {
        ProgrammaAvviato::TearDown();
        ListaSalvata() = ListaRiassunto();
        SegnaListaDiLavoroSalvata();
    }

    // The way out as the user or the desktop takes it; true when the program goes.
    bool Esci(Via via)
    {
        switch (via) {
        case Via::Esci:
            frame->FormInizio()->Label3_Click();
            break;
        case Via::ChiudiFrame:
            frame->close();
            break;
        case Via::GestoreFinestre: {
            // What the window manager's close button delivers to the frame's window.
            QCloseEvent chiusura;
            QCoreApplication::sendEvent(frame->windowHandle(), &chiusura);
            break;
        }
        case Via::FineSessione:
            // The desktop lets the program ask, then closes what did not cancel.
            if (!frame->ChiusuraSessione([] { return true; }))
                return false;
            frame->close();
            break;
        case Via::ListaX:
            // The list page's exit: back to the start screen, the summary unloaded.
            FormRiassunto()->Image8_Click(0);
            return FormRiassunto() == nullptr;
        case Via::FineApplicazione:
            // The application's last moment without the frame's close (aboutToQuit after
            // a logout that let the program not ask): nothing is asked, the frame stays.
            frame->AllaFineDellApplicazione();
            break;
        }
        return !frame->isVisible();
    }
};

class DomandaAllUscita : public UscitaDalProgramma, public testing::WithParamInterface<Caso> {};

TEST_P(DomandaAllUscita, RowsNotSavedAreAskedAboutOnEveryWayOut)
{
    const Caso& c = GetParam();
    const QString lista = dir.filePath(QStringLiteral("lista.mdb"));
    Form_Riassunto* r = CaricaListaDiEsempio(*frame, lista, c.modifica);
    ASSERT_NE(r, nullptr);
    // "Nuova selezione": back on the start screen with the list kept.
    r->Comando_Click(NuovaSelezione);
    ASSERT_TRUE(frame->FigliaVisibile(frame->FormInizio()));
    servizi.messaggi.clear();
    servizi.risposta = c.risposta;
    const QString domanda = LeggiMessaggio(QStringLiteral("USCITA MES 1"), false);   // read while the texts are open

    EXPECT_EQ(Esci(c.via), c.esce);
    if (c.modifica)
        EXPECT_EQ(servizi.messaggi, QStringList{domanda});
    else
        EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
    // Stayed: the rows are still there, the connections open.
    EXPECT_EQ(DBSaveSelezioni.Collegato(), !c.esce);
    // Saved means in the list file: the loaded one, which then holds the 8 rows.
    const auto salvate = LeggiSqlite(lista, QStringLiteral("SELECT COUNT(*) FROM SaveSelezioni"));
    ASSERT_EQ(salvate.size(), 1u);
    EXPECT_EQ(salvate[0][0], c.risposta == Risposta::Si && c.modifica ? QStringLiteral("8") : QStringLiteral("9"));
}

const Caso casi[] = {
    {"ExitUnchangedNoQuestion", Via::Esci, false, Risposta::Annulla, true},
    {"ExitStay", Via::Esci, true, Risposta::Annulla, false},
    {"ExitDiscard", Via::Esci, true, Risposta::No, true},
    {"ExitSave", Via::Esci, true, Risposta::Si, true},
    {"FrameCloseStay", Via::ChiudiFrame, true, Risposta::Annulla, false},
    {"FrameCloseDiscard", Via::ChiudiFrame, true, Risposta::No, true},
    {"WindowManagerStay", Via::GestoreFinestre, true, Risposta::Annulla, false},
    {"WindowManagerSave", Via::GestoreFinestre, true, Risposta::Si, true},
    {"LogoutUnchangedNoQuestion", Via::FineSessione, false, Risposta::Annulla, true},
    {"LogoutStay", Via::FineSessione, true, Risposta::Annulla, false},
    {"LogoutDiscard", Via::FineSessione, true, Risposta::No, true},
};

INSTANTIATE_TEST_SUITE_P(Uscite, DomandaAllUscita, testing::ValuesIn(casi),
                         [](const testing::TestParamInfo<Caso>& caso) { return std::string(caso.param.nome); });

// An answer at logout holds for that logout only: when the desktop cancels it, the
// program goes on, and rows changed afterwards are asked about on the way out.
TEST_F(UscitaDalProgramma, AnAnswerAtLogoutDoesNotOutliveTheLogout)
{
    const QString domanda = LeggiMessaggio(QStringLiteral("USCITA MES 1"), false);
    Form_Riassunto* r = CaricaListaDiEsempio(*frame, dir.filePath(QStringLiteral("lista.mdb")), true);
    ASSERT_NE(r, nullptr);
    // The logout: the user lets the rows go, then the desktop cancels it.
    servizi.risposta = Risposta::No;
    ASSERT_TRUE(frame->ChiusuraSessione([] { return true; }));
    ASSERT_TRUE(frame->isVisible());
    // Another row goes; then the user leaves.
    r->MSFlexGrid1->selectRow(0);
    r->Comando_Click(Elimina);
    ASSERT_EQ(ListaSalvata().NumeroRighe(), 7);
    r->Comando_Click(NuovaSelezione);
    servizi.messaggi.clear();
    servizi.risposta = Risposta::Annulla;
    EXPECT_FALSE(Esci(Via::ChiudiFrame));
    EXPECT_EQ(servizi.messaggi, QStringList{domanda});
    EXPECT_TRUE(DBSaveSelezioni.Collegato());
}

// The composer open over the list, an address typed in its book and not saved: the
// frame's close, the window manager's and a logout ask one question, about the address
// and, where the list has rows not saved, about them too. Cancel stays with the address
// as typed and the rows; Yes saves the address into the book and the rows into the
// list file; No lets both go.
struct CasoOfferta {
    const char* nome;
    Via via;
    bool modifica;      // the list holds a row not saved too
    Risposta risposta;  // to both questions
    bool esce;
    bool salvata;       // the address is in the book after
};

void PrintTo(const CasoOfferta& c, std::ostream* os)
{
    *os << c.nome;
}

class UscitaConOfferta : public UscitaDalProgramma, public testing::WithParamInterface<CasoOfferta> {
protected:
    bool ConDisegni() const override { return true; }
    void Registra() override
    {
        UscitaDalProgramma::Registra();
        RegistraOfferta();
    }
    void TearDown() override
    {
        delete FormOfferta();
        UscitaDalProgramma::TearDown();
    }
};

TEST_P(UscitaConOfferta, AnAddressTypedInTheComposerIsAskedAboutOnEveryWayOut)
{
    const CasoOfferta& c = GetParam();
    Form_Riassunto* r = CaricaListaDiEsempio(*frame, dir.filePath(QStringLiteral("lista.mdb")), c.modifica);
    ASSERT_NE(r, nullptr);
    r->Comando_Click(StampaTutto);
    AutocomposizioneOfferta* w = FormOfferta();
    ASSERT_NE(w, nullptr);
    const QString nome = QStringLiteral("Trafileria Borsani");
    w->Label1_Click();
    w->Command2_Click();
    w->Command1_Click(0);   // Nuovo
    w->CampoCliente[1]->setText(nome);
    w->CampoCliente[2]->setText(QStringLiteral("Via dei Mille 12"));
    // Read while the texts are open.
    const QString offerta = LeggiMessaggio(QStringLiteral("OFFERTA MES USCITA PERDITA"), false);
    const QString voce = LeggiMessaggio(QStringLiteral("OFFERTA MES PERSO RUBRICA"), false);
    const QString domandaLista = LeggiMessaggio(QStringLiteral("USCITA MES 1"), false);
    ASSERT_FALSE(offerta.isEmpty());
    const QString rubrica = DBClienti.DataBaseName();
    servizi.messaggi.clear();
    servizi.risposta = c.risposta;

    const QString righe = MessaggioProgramma("USCITA MES PERSO LISTA");
    const QString lista = dir.filePath(QStringLiteral("lista.mdb"));

    EXPECT_EQ(Esci(c.via), c.esce);
    // One question for all the close drops: the composer's entries, and the list's rows
    // where it has rows not saved.
    ASSERT_EQ(servizi.messaggi.size(), 1) << servizi.messaggi.join(u'|').toStdString();
    EXPECT_TRUE(servizi.messaggi[0].startsWith(offerta + u'\n' + voce)) << servizi.messaggi[0].toStdString();
    EXPECT_EQ(servizi.messaggi[0].contains(righe), c.modifica) << servizi.messaggi[0].toStdString();
    EXPECT_FALSE(servizi.messaggi[0].contains(domandaLista));
    // The rows saved means in the list file loaded, which then holds 8 rows; Cancel
    // stays with them not saved.
    const auto salvate = LeggiSqlite(lista, QStringLiteral("SELECT COUNT(*) FROM SaveSelezioni"));
    ASSERT_EQ(salvate.size(), 1u);
    EXPECT_EQ(salvate[0][0], c.modifica && c.risposta == Risposta::Si ? QStringLiteral("8") : QStringLiteral("9"));
    if (!c.esce) {
        EXPECT_EQ(ListaDiLavoroNonSalvata(), c.modifica);
    }
    // In the book's file, which the program's end closed.
    const auto voci = LeggiSqlite(rubrica, QStringLiteral("SELECT COUNT(*) FROM Informazioni WHERE Identificativo = '%1'").arg(nome));
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(voci[0][0], c.salvata ? QStringLiteral("1") : QStringLiteral("0"));
    if (!c.esce) {
        ASSERT_EQ(FormOfferta(), w);
        EXPECT_EQ(w->CampoCliente[1]->text(), nome);   // nothing typed is lost
        EXPECT_FALSE(w->Frame5->isHidden());
    }
}

const CasoOfferta casiOfferta[] = {
    {"FrameCloseStay", Via::ChiudiFrame, false, Risposta::Annulla, false, false},
    {"FrameCloseDiscard", Via::ChiudiFrame, false, Risposta::No, true, false},
    {"WindowManagerStay", Via::GestoreFinestre, false, Risposta::Annulla, false, false},
    {"WindowManagerSave", Via::GestoreFinestre, false, Risposta::Si, true, true},
    {"LogoutStay", Via::FineSessione, false, Risposta::Annulla, false, false},
    {"LogoutDiscardBoth", Via::FineSessione, true, Risposta::No, true, false},
    {"FrameCloseStayWithBoth", Via::ChiudiFrame, true, Risposta::Annulla, false, false},
    {"WindowManagerSaveBoth", Via::GestoreFinestre, true, Risposta::Si, true, true},
};

INSTANTIATE_TEST_SUITE_P(Uscite, UscitaConOfferta, testing::ValuesIn(casiOfferta),
                         [](const testing::TestParamInfo<CasoOfferta>& caso) { return std::string(caso.param.nome); });

// A code or quantity typed in the list page's grid and not yet left: every way out takes
// it into the working list first, as leaving the cell would, then asks the list's
// question (its rows now differ from the list file). A value the list refuses is told,
// and the user stays with the cell open on the text typed; where nobody can be asked
// (the end after a logout that let the program not ask) it is dropped without a word.
struct CasoCella {
    const char* nome;
    Via via;
    int colonna;        // 2 code, 3 quantity
    const char* testo;
    Risposta risposta;  // to the list's question
    bool esce;
    bool presa;         // the working list holds the text after
};

void PrintTo(const CasoCella& c, std::ostream* os)
{
    *os << c.nome;
}

class CellaInScrittura : public UscitaDalProgramma, public testing::WithParamInterface<CasoCella> {};

TEST_P(CellaInScrittura, ACellBeingTypedIsTakenBeforeTheListsQuestion)
{
    const CasoCella& c = GetParam();
    const QString lista = dir.filePath(QStringLiteral("lista.mdb"));
    Form_Riassunto* r = CaricaListaDiEsempio(*frame, lista, false);
    ASSERT_NE(r, nullptr);
    const QModelIndex cella = r->MSFlexGrid1->model()->index(0, c.colonna);
    r->MSFlexGrid1->setCurrentIndex(cella);   // opens the cell's editor
    auto* editor = r->MSFlexGrid1->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    const QString testo = QString::fromUtf8(c.testo);
    editor->setText(testo);
    const QString domanda = LeggiMessaggio(QStringLiteral("USCITA MES 1"), false);
    const QString lavoro = FileListaDiLavoro();
    servizi.messaggi.clear();
    servizi.risposta = c.risposta;

    EXPECT_EQ(Esci(c.via), c.esce);
    const QString colonna = c.colonna == 2 ? QStringLiteral("Estra2") : QStringLiteral("Quantita");
    const auto cellaIn = [&](const QString& file) {
        const auto righe = LeggiSqlite(file, QStringLiteral("SELECT %1 FROM SaveSelezioni WHERE NumSelezione = 1").arg(colonna));
        return righe.empty() ? QString() : righe[0][0];
    };
    EXPECT_EQ(cellaIn(lavoro) == testo, c.presa);
    EXPECT_EQ(cellaIn(lista) == testo, c.presa && c.risposta == Risposta::Si);
    if (c.via == Via::FineApplicazione) {
        // Nobody can be asked: no window, a refused value dropped with its cell closed.
        EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
        EXPECT_FALSE(r->CellaInScrittura());
    } else if (c.presa) {
        EXPECT_EQ(servizi.messaggi, QStringList{domanda});
    } else {
        // The refusal told, no question; the cell open again on the text typed.
        ASSERT_EQ(servizi.messaggi.size(), 1);
        EXPECT_TRUE(servizi.messaggi[0].contains(testo)) << servizi.messaggi[0].toStdString();
        auto* ancora = r->MSFlexGrid1->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(ancora, nullptr);
        EXPECT_EQ(ancora->text(), testo);
    }
}

const CasoCella casiCella[] = {
    {"FrameCloseStay", Via::ChiudiFrame, 2, "RIC-4711", Risposta::Annulla, false, true},
    {"WindowManagerSave", Via::GestoreFinestre, 3, "12", Risposta::Si, true, true},
    {"LogoutDiscard", Via::FineSessione, 2, "RIC-4711", Risposta::No, true, true},
    {"ListExitStay", Via::ListaX, 3, "12", Risposta::Annulla, false, true},
    {"QuitWithoutAsking", Via::FineApplicazione, 2, "RIC-4711", Risposta::Annulla, false, true},
    {"QuitWithoutAskingDropsARefusedQuantity", Via::FineApplicazione, 3, "dodici", Risposta::Annulla, false, false},
    {"RefusedQuantityStays", Via::ChiudiFrame, 3, "dodici", Risposta::No, false, false},
};

INSTANTIATE_TEST_SUITE_P(Uscite, CellaInScrittura, testing::ValuesIn(casiCella),
                         [](const testing::TestParamInfo<CasoCella>& caso) { return std::string(caso.param.nome); });

} // namespace
