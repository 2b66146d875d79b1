// Every row of the sample lists reopened from the list page gives back what was saved:
// the designation (gear unit, motor, accessories) and, where the row keeps one, the
// list price. Rows made in the wizard are replayed onto the wizard; quick-selection
// rows, which the wizard refuses, are rebuilt as printing rebuilds them.
#include "roads_fixture.h"

#include "foundation/ui/clickable_label.h"
#include "selection_state/prices.h"
#include "selection_state/records.h"
#include "selection_state/snapshot.h"
#include "selection_wizard/ui/wizard_registration.h"
#include "summary/saved_list_page.h"
#include "summary/selection_rebuild.h"
#include "summary/summary_state.h"
#include "summary/ui/summary_registration.h"
#include "summary/ui/summary_window.h"

// One instance per sample list, so that CTest can run the lists side by side.
class RipresaListe : public StradeProgramma, public ::testing::WithParamInterface<const char*> {};

TEST_P(RipresaListe, EveryRowReplaysAsSaved)
{
    const char* nome = GetParam();
    SCOPED_TRACE(nome);
    Form_Riassunto* r = CaricaListaCampione(QString::fromUtf8(nome));
    ASSERT_NE(r, nullptr);
    const int n = ListaSalvata().NumeroRighe();
    // The 60 Hz list holds two rows, the others many.
    ASSERT_GE(n, QString::fromUtf8(nome).contains(QLatin1String("60 Hz")) ? 2 : 6);
    for (int i = 1; i <= n; ++i) {
        const RigaLista salvata = ListaSalvata().Riga(i);
        SCOPED_TRACE(salvata.numero.toStdString() + " " + salvata.designazione.toStdString());
        r = FormRiassunto();
        ASSERT_NE(r, nullptr);
        r->MSFlexGrid1_DblClick(i);
        if (salvata.tipo == QLatin1String("Veloce")) {
            RicostruisciSelezioneStampa();
            CalcolaPrezziRiga(1);
        } else {
            // Replayed onto the wizard, then forward from its last tab to the summary,
            // which is what "Sostituisci" would store again.
            r->Comando_Click(ComandoLista::Modifica);
            Form1* f = FormSelezioneGuidata();
            ASSERT_NE(f, nullptr);
            AvantiFinoAllaFine(f);
            ASSERT_EQ(FormSelezioneGuidata(), nullptr);
            r = FormRiassunto();
            ASSERT_NE(r, nullptr);
        }
        // Rows written without their accessory line compare on the designation alone.
        const QString rifatta = ListaRiassunto::DesignazioneSelezioneCorrente();
        if (salvata.designazione.contains(u'\n'))
            EXPECT_EQ(rifatta, salvata.designazione);
        else
            EXPECT_EQ(rifatta.section(u'\n', 0, 0), salvata.designazione);
        if (!salvata.prezzo.isEmpty()) {
            EXPECT_EQ(TestoPrezzo(RigheSelezione[1].PrezzoTotale, PrezzoTotaleDisponibile(RigheSelezione[1])),
                      salvata.prezzo);
        }
        if (salvata.tipo != QLatin1String("Veloce"))
            Clic(r->Image6[1]);
    }
}

INSTANTIATE_TEST_SUITE_P(ListeCampione, RipresaListe,
                         ::testing::Values("Esempio lista.mdb", "Lista offerta.mdb", "Lista 60 Hz.mdb"));
