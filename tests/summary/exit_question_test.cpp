// Every way out of the program asks before rows of the working list not saved to a
// list file are lost: the start screen's EXIT, the main frame's close, the window
// manager's close and the desktop's close request at logout.
#include "common/program_fixture.h"
#include "sample_list.h"

#include "foundation/language.h"
#include "foundation/list_changes.h"
#include "selection_wizard/ui/wizard_registration.h"
#include "startup/ui/main_frame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWindow>

namespace {

enum class Via { Esci, ChiudiFrame, GestoreFinestre, FineSessione };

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

} // namespace
