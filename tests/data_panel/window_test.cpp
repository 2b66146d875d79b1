// The data panel in the gear selection window, driven as a user would on the sample
// catalogue: the panel rows, the second selection and the swap, the search of the
// other series and the switch there and back.
#include "common/window_input.h"
#include "common/program_fixture.h"

#include "selection_state/application_record.h"
#include "data_panel/comparison_store.h"
#include "data_panel/ui/data_panel_window.h"
#include "drawings/ui/composed_viewer.h"
#include "foundation/environment.h"
#include "foundation/navigation.h"
#include "foundation/numbers.h"
#include "selection_state/designations.h"
#include "foundation/ui/clickable_label.h"
#include "startup/ui/main_frame.h"
#include "startup/ui/series_choice.h"
#include "startup/ui/start_screen.h"
#include "selection_state/records.h"
#include "selection_wizard/catalogue_sql.h"
#include "selection_wizard/ui/wizard_registration.h"
#include "selection_wizard/ui/wizard_window.h"
#include "unit_configuration/ui/unit_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTableView>


namespace {

// Rows are counted from 1 here, as in RigaGriglia, and from 0 in the model. Setting the current
// index does not emit clicked, so the signal is sent by hand, after the index, for handlers that
// read the current row.
void ClicRiga(QTableView* griglia, int riga)
{
    const QModelIndex i = griglia->model()->index(riga - 1, 1);
    griglia->setCurrentIndex(i);
    Q_EMIT griglia->clicked(i);
}

// Finds the column by its name, so the tests do not depend on the order of the grid's columns.
QString Cella(const ModelloGriglia& g, int riga, const char* colonna)
{
    return g.Testo(riga, g.PosizionaColonna(QString::fromLatin1(colonna)));
}

} // namespace

// Fills in the two hooks of the started-program fixture: the state to be reset and the windows to
// be registered.
class FinestraPannello : public ProgrammaAvviato {
protected:
    void AzzeraStato() override
    {
        ProgrammaAvviato::AzzeraStato();
        // The series store is a global, and a series left in it by one test would appear as
        // already visited in the next.
        SerieConfrontate = {};
    }
    void Registra() override
    {
        RegistraSelezioneGuidata();
        RegistraConfigurazioneUnita();
        RegistraPannelloDati();
    }
};

TEST_F(FinestraPannello, ThePanelShowsThePrimaryWithItsPriceAndTheSearchData)
{
    Form1* f = MotoriduttoreIec();
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori) << servizi.messaggi.join(u'\n').toStdString();
    PannelloDati& p = PannelloDati::Di(*f);
    EXPECT_TRUE(p.Frame21->isVisibleTo(f));
    const RecSelezione& r = RigheSelezione[1];
    ASSERT_EQ(r.Valida, -1);
    const QString primaria = p.RigheMotoriduttori[2]->text();
    EXPECT_TRUE(primaria.contains(r.TipoForma)) << primaria.toStdString();
    EXPECT_TRUE(primaria.contains(r.Motore));
    EXPECT_TRUE(p.RigheMotoriduttori[1]->text().endsWith(QStringLiteral("Prezzo %")));
    // The 100 checked next depends on this: a primary without a total would end in "n.d." instead.
    ASSERT_TRUE(PrezzoTotaleDisponibile(r));
    EXPECT_TRUE(primaria.endsWith(QStringLiteral(" 100")));
    EXPECT_EQ(RiferimentoConfronto.Prezzo, r.PrezzoTotale);
    EXPECT_EQ(p.RigheMotoriduttori[3]->text().trimmed(), QString());
    // The second line is not empty but made of blanks, exactly as wide as the primary's.
    EXPECT_EQ(p.RigheMotoriduttori[3]->text().size(), primaria.size());
    EXPECT_EQ(p.Label13->text(), QStringLiteral("P1 = 1.1 kW    fs = 1.2    n2 = 30 min\u207b\u00b9"));
    // Before a search no comparison label answers.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(p.LabelConfronto[static_cast<size_t>(i)]->isEnabled()) << i;
    // The swap button is shown only while two selections are being compared.
    EXPECT_FALSE(p.Image10->isVisibleTo(f));
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
}

TEST_F(FinestraPannello, TheSecondSelectionAndTheSwapKeepEachSelectionsFiltersAndRow)
{
    Form1* f = MotoriduttoreIec();
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori);
    PannelloDati& p = PannelloDati::Di(*f);
    ProceduraSelezione& proc = f->Procedura();
    // A live view of the grid: its row count changes with the filters and the swap below, so
    // counts needed later are saved as numbers.
    const ModelloGriglia& g = proc.GrigliaMotoriduttori();
    const int tutte = g.Righe();
    // Taken as a copy, because the swap overwrites RigheSelezione[1] and the old primary is still
    // needed for comparison.
    const RecSelezione primaria = RigheSelezione[1];

    // Compare: the second selection starts on the primary's unit.
    Clic(p.Image9);
    ASSERT_TRUE(f->CONFRONTA->isChecked());
    EXPECT_TRUE(proc.Confronta);
    EXPECT_TRUE(p.Image10->isVisibleTo(f));
    EXPECT_EQ(RigheSelezione[2].Valida, -1);
    EXPECT_EQ(RigheSelezione[2].RigaGriglia, primaria.RigaGriglia);
    EXPECT_EQ(RigheSelezione[2].Tipo, primaria.Tipo);
    EXPECT_EQ(StatoSelezione.FiltriCreatiSelezione2, -1);

    // Selection 2 narrows the list by ratio and takes another unit.
    int slot = 0;
    for (int i = 1; i <= 5 && slot == 0; ++i)
        if (proc.Colonne.ColonneFiltriSemplici[static_cast<size_t>(i)] == QLatin1String("i"))
            slot = i;
    ASSERT_GT(slot, 0);
    QComboBox* lista = f->ComboFiltro[slot];
    // The text is read before the choice, so that the later checks on the cell and on the stored
    // filter value do not depend on what the list holds by then.
    const QString rapporto = lista->itemText(lista->count() / 2);
    Scegli(lista, lista->count() / 2);
    const int filtrate = g.Righe();
    // The list must really have become shorter; otherwise its return to full length after the swap
    // would prove nothing.
    ASSERT_LT(filtrate, tutte);
    // With rows counted from 1, the number of filtered rows is also the number of the last one.
    ClicRiga(f->MSFlexGrid1, filtrate);
    const RecSelezione seconda = RigheSelezione[2];
    EXPECT_EQ(seconda.RigaGriglia, filtrate);
    EXPECT_EQ(Cella(g, filtrate, "i"), rapporto);
    // Choosing for selection 2 must leave the primary's unit and grid row untouched.
    EXPECT_EQ(RigheSelezione[1].Tipo, primaria.Tipo);
    EXPECT_EQ(RigheSelezione[1].RigaGriglia, primaria.RigaGriglia);
    ASSERT_TRUE(PrezzoTotaleDisponibile(seconda));
    // Worked out here from the two totals, apart from the panel's own calculation: 3000 against
    // 2000, for example, would be 150.
    const qint32 percento = static_cast<qint32>(std::lround(seconda.PrezzoTotale * 100.0 / primaria.PrezzoTotale));
    // The blank in front matters: without it an expected 50 would also match a line ending in 150.
    EXPECT_TRUE(p.RigheMotoriduttori[3]->text().endsWith(u' ' + QString::number(percento)))
        << p.RigheMotoriduttori[3]->text().toStdString();
    EXPECT_TRUE(p.RigheMotoriduttori[3]->text().contains(seconda.TipoForma));

    // Swap: the second unit becomes the primary (priced against itself), the grid
    // shows the former primary's list and row, now selection 2.
    Clic(p.Image10);
    EXPECT_EQ(RigheSelezione[1].Tipo, seconda.Tipo);
    EXPECT_EQ(RigheSelezione[1].N2, seconda.N2);
    EXPECT_EQ(RigheSelezione[1].RigaGriglia, seconda.RigaGriglia);
    EXPECT_EQ(RigheSelezione[1].PrezzoPercentuale, 100);
    // The reference price follows the new primary, which is why its percentage is 100 again after
    // the swap.
    EXPECT_EQ(RiferimentoConfronto.Prezzo, seconda.PrezzoTotale);
    EXPECT_EQ(RigheSelezione[2].Tipo, primaria.Tipo);
    EXPECT_EQ(RigheSelezione[2].N2, primaria.N2);
    EXPECT_EQ(RigheSelezione[2].RigaGriglia, primaria.RigaGriglia);
    EXPECT_EQ(g.Righe(), tutte);
    // After the swap the grid belongs to selection 2, so it is the former primary's row that is
    // highlighted.
    EXPECT_EQ(f->RigaCorrente(*f->MSFlexGrid1), primaria.RigaGriglia);
    // The filter values travel with the selection's record: the ratio chosen as selection 2 is now
    // stored with selection 1.
    EXPECT_EQ(RigheSelezione[1].ValoriFiltriSemplici[static_cast<size_t>(slot)], rapporto);
    EXPECT_TRUE(f->CONFRONTA->isChecked());
    EXPECT_TRUE(p.RigheMotoriduttori[2]->text().contains(seconda.TipoForma));
    EXPECT_TRUE(p.RigheMotoriduttori[2]->text().endsWith(QStringLiteral(" 100")));
    EXPECT_TRUE(p.RigheMotoriduttori[3]->text().contains(primaria.TipoForma));

    // Leaving the compare state: selection 1 (the former second) with its filtered
    // list and row comes back; the second line is gone.
    Clic(p.Image9);
    EXPECT_FALSE(f->CONFRONTA->isChecked());
    EXPECT_FALSE(p.Image10->isVisibleTo(f));
    EXPECT_EQ(g.Righe(), filtrate);
    EXPECT_EQ(f->RigaCorrente(*f->MSFlexGrid1), seconda.RigaGriglia);
    EXPECT_EQ(RigheSelezione[1].Tipo, seconda.Tipo);
    EXPECT_EQ(RigheSelezione[2].Valida, 0);
    // The line is now truly empty, unlike the line of blanks shown before the first comparison.
    EXPECT_EQ(p.RigheMotoriduttori[3]->text(), QString());
    // (The unit chosen by ratio may warn of its service factor once it is the primary.)
    for (const QString& m : servizi.messaggi)
        EXPECT_FALSE(m.startsWith(QStringLiteral("Errore"))) << m.toStdString();
}

TEST_F(FinestraPannello, SearchSwitchToAnotherSeriesAndBack)
{
    Form1* f = MotoriduttoreIec();
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori);
    PannelloDati& p = PannelloDati::Di(*f);
    ProceduraSelezione& proc = f->Procedura();
    // Starts the search of the other series, which fills the comparison labels with captions of
    // the form "SERIE x" and fixes C as the reference series.
    Clic(p.Image11);
    EXPECT_EQ(RiferimentoConfronto.Serie, QStringLiteral("C"));
    const QString prima = p.LabelConfronto[0]->text();
    ASSERT_TRUE(prima.startsWith(QStringLiteral("SERIE "))) << prima.toStdString();
    ASSERT_TRUE(p.LabelConfronto[0]->isEnabled());
    const QString serie = SerieDidascalia(prima);
    // Copies of C's unit, state and row count, taken before the switch replaces the globals; the
    // return to C is checked against them.
    const RecSelezione c1 = RigheSelezione[1];
    const RecStatoSelezione statoC = StatoSelezione;
    const int righeC = proc.GrigliaMotoriduttori().Righe();
    // From here on a failed check prints just the messages the switch itself has raised.
    servizi.messaggi.clear();

    // To the series of label 0, reached for the first time.
    Clic(p.LabelConfronto[0]);
    ASSERT_EQ(StatoSelezione.Serie, serie) << servizi.messaggi.join(u'\n').toStdString();
    // The comparison is case-sensitive, and the KZ file has its letters in lower case, so it
    // cannot be built from the series name like the others.
    EXPECT_TRUE(DBSerie.DataBaseName().endsWith(serie == QLatin1String("KZ") ? QStringLiteral("Lunardestrokz.mdb")
                                                                            : QLatin1String("Lunardestro") + serie
                                                                                  + QLatin1String(".mdb")));
    EXPECT_EQ(proc.SerieCambiataDaConfronto, -1);
    // A reference, so it goes on showing whatever primary is current; x1 further down is the copy
    // that outlives the return to C.
    const RecSelezione& nuova = RigheSelezione[1];
    EXPECT_EQ(nuova.Valida, -1);
    EXPECT_TRUE(nuova.Tipo.startsWith(serie)) << nuova.Tipo.toStdString();
    EXPECT_GT(proc.GrigliaMotoriduttori().Righe(), 0);
    EXPECT_EQ(f->RigaCorrente(*f->MSFlexGrid1), nuova.RigaGriglia);
    // The reference is the selection left in C.
    EXPECT_EQ(RiferimentoConfronto.IndiceRiga, 1);
    // 3 is C's index in StatiSerie and SerieConfrontate, while its unit is kept in row 1 of
    // RigheConfronto, as checked below.
    EXPECT_EQ(RiferimentoConfronto.IndiceStato, 3);
    // 30 and 1.2 are the figures of the search, the ones the panel's caption shows. 1.2 has no
    // exact binary form, hence the tolerant comparison in the next line.
    EXPECT_EQ(RiferimentoConfronto.n2, 30);
    EXPECT_FLOAT_EQ(RiferimentoConfronto.Fs, 1.2F);
    EXPECT_EQ(StatiSerie[3].Serie, QStringLiteral("C"));
    EXPECT_EQ(RigheConfronto[1].Tipo, c1.Tipo);
    EXPECT_EQ(SerieConfrontate[3].Serie, QStringLiteral("C"));
    // The series that was left takes over the label of the one that was entered, so the two change
    // places on label 0.
    EXPECT_EQ(SerieConfrontate[3].Etichetta, (EtichettaConfronto{false, 0}));
    // The label that was clicked now lists C with the columns of its primary.
    const QString etichettaC = p.LabelConfronto[0]->text();
    EXPECT_TRUE(etichettaC.startsWith(QStringLiteral("SERIE C   "))) << etichettaC.toStdString();
    // The longer caption marks the series as stored, so a click on it now restores C instead of
    // starting a new selection.
    EXPECT_TRUE(DidascaliaSerieMemorizzata(etichettaC));
    EXPECT_TRUE(etichettaC.contains(c1.TipoForma));
    EXPECT_TRUE(p.Label13->text().startsWith(QStringLiteral("P1 = ") + StatoSelezione.Potenza + QStringLiteral(" kW")));
    const RecSelezione x1 = RigheSelezione[1];

    // Back to C: its state, its unit and its grid row as they were.
    Clic(p.LabelConfronto[0]);
    ASSERT_EQ(StatoSelezione.Serie, QStringLiteral("C"));
    EXPECT_EQ(StatoSelezione.Potenza, statoC.Potenza);
    EXPECT_EQ(StatoSelezione.FormaUscita, statoC.FormaUscita);
    EXPECT_EQ(RigheSelezione[1].Tipo, c1.Tipo);
    EXPECT_EQ(RigheSelezione[1].N2, c1.N2);
    EXPECT_EQ(RigheSelezione[1].RigaGriglia, c1.RigaGriglia);
    EXPECT_EQ(f->RigaCorrente(*f->MSFlexGrid1), c1.RigaGriglia);
    EXPECT_EQ(proc.GrigliaMotoriduttori().Righe(), righeC);
    // The places are exchanged once more: label 0 lists the other series again, this time with the
    // unit that was selected there.
    const QString etichettaX = p.LabelConfronto[0]->text();
    EXPECT_TRUE(etichettaX.startsWith(QStringLiteral("SERIE ") + serie)) << etichettaX.toStdString();
    EXPECT_TRUE(etichettaX.contains(x1.TipoForma)) << etichettaX.toStdString();
    EXPECT_TRUE(p.RigheMotoriduttori[2]->text().endsWith(QStringLiteral(" 100")));
    EXPECT_TRUE(DBSerie.DataBaseName().endsWith(QStringLiteral("LunardestroC.mdb")));
    // After the return the second series connection must be closed, with C's catalogue back on
    // DBSerie.
    EXPECT_FALSE(DBSerie2.Collegato());
}

TEST_F(FinestraPannello, AnEmptyLabelDoesNothingAndKZStartsFromTheConvertedPower)
{
    Form1* f = MotoriduttoreIec();
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori);
    PannelloDati& p = PannelloDati::Di(*f);
    Clic(p.Image11);
    int kz = -1;
    int vuota = -1;
    for (int i = 0; i < 4; ++i) {
        // Exact equality works because a series not yet visited has the bare caption; a stored one
        // would have its columns behind it. For the empty label the first match is kept.
        if (p.LabelConfronto[static_cast<size_t>(i)]->text() == QLatin1String("SERIE KZ"))
            kz = i;
        if (p.LabelConfronto[static_cast<size_t>(i)]->text().isEmpty() && vuota < 0)
            vuota = i;
    }
    ASSERT_GE(kz, 0);
    servizi.messaggi.clear();
    // Whether a label stays empty depends on how many series the search finds, so this part runs
    // only if there is one.
    if (vuota >= 0) {
        const RecSelezione prima = RigheSelezione[1];
        // The handler is called directly instead of clicking, so it must turn the empty label down
        // itself, whether or not the label is enabled.
        p.LabelConfronto_Click(vuota);
        EXPECT_EQ(StatoSelezione.Serie, QStringLiteral("C"));
        EXPECT_TRUE(DBSerie.Collegato());
        // The whole record is compared, so that no field of C's primary may have changed.
        EXPECT_EQ(RigheSelezione[1], prima);
    }
    // A leftover input drawing from C; the empty value checked after the switch shows that it is
    // not carried into KZ.
    StatoSelezione.DisegnoIngresso = QStringLiteral("qualcosa.bmp");
    Clic(p.LabelConfronto[static_cast<size_t>(kz)]);
    ASSERT_EQ(StatoSelezione.Serie, QStringLiteral("KZ")) << servizi.messaggi.join(u'\n').toStdString();
    // The reference keeps the input type of the selection that was left.
    EXPECT_EQ(RiferimentoConfronto.TipoIngresso, QStringLiteral("P"));
    EXPECT_EQ(StatoSelezione.DisegnoIngresso, QString());
    EXPECT_FALSE(StatoSelezione.Potenza.isEmpty());
    EXPECT_EQ(RigheSelezione[1].Valida, -1);
    EXPECT_TRUE(RigheSelezione[1].Tipo.startsWith(QStringLiteral("KZ")));
    EXPECT_TRUE(p.LabelConfronto[static_cast<size_t>(kz)]->text().startsWith(QStringLiteral("SERIE C   ")));
}

TEST_F(FinestraPannello, GearUnitsSearchAndSwitchThroughTheirOwnLabels)
{
    frame->FormInizio()->Image1_Click(2);
    frame->FormSelezione()->Image1_MouseDown(1);
    Form1* f = FormSelezioneGuidata();
    Clic(f->Command8[3]);
    f->Option3[1]->click();
    f->Option4[0]->click();
    f->Option_Selezione[0]->click();
    // The torque and the service factor typed here come back in the caption checked below, "M2 =
    // 3500 Nm fs = 1".
    Digita(f->Text1, QStringLiteral("3500"));
    Digita(f->Text2, QStringLiteral("1"));
    Scegli(f->Combo1, 0);
    Clic(f->Image6[0]);
    ASSERT_EQ(f->Scheda(), Form1::SchedaRiduttori) << servizi.messaggi.join(u'\n').toStdString();
    PannelloDati& p = PannelloDati::Di(*f);
    EXPECT_TRUE(p.Frame29->isVisibleTo(f));
    EXPECT_TRUE(p.RigheRiduttori[2]->text().contains(RigheSelezione[1].TipoForma));
    EXPECT_TRUE(p.Label75->isVisibleTo(f));
    EXPECT_EQ(p.Label75->text(), QStringLiteral("M2 = 3500 Nm fs = 1"));

    Clic(p.Image23);
    const QString serie = SerieDidascalia(p.LabelPam_Confronto[0]->text());
    ASSERT_FALSE(serie.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
    // Gear unit captions are made without the trailing blank, hence the true.
    EXPECT_EQ(p.LabelPam_Confronto[0]->text(), DidascaliaSerie(serie, true));
    const RecSelezione c1 = RigheSelezione[1];
    Clic(p.LabelPam_Confronto[0]);
    ASSERT_EQ(StatoSelezione.Serie, serie) << servizi.messaggi.join(u'\n').toStdString();
    EXPECT_EQ(RigheSelezione[1].Valida, -1);
    EXPECT_TRUE(RigheSelezione[1].Tipo.startsWith(serie));
    // The input type has to survive the change of series; the gear unit list and labels depend on
    // it.
    EXPECT_EQ(StatoSelezione.TipoIngresso, QStringLiteral("PAM"));
    // Twelve characters: the ten of the stored caption and the two blanks that open the first
    // column.
    EXPECT_TRUE(p.LabelPam_Confronto[0]->text().startsWith(QStringLiteral("SERIE C     ")))
        << p.LabelPam_Confronto[0]->text().toStdString();
    Clic(p.LabelPam_Confronto[0]);
    ASSERT_EQ(StatoSelezione.Serie, QStringLiteral("C"));
    EXPECT_EQ(RigheSelezione[1].Tipo, c1.Tipo);
    EXPECT_EQ(RigheSelezione[1].RigaGriglia, c1.RigaGriglia);
    // Gear units have a grid of their own, MSFlexGrid2, and its highlighted row must come back
    // along with the unit.
    EXPECT_EQ(f->RigaCorrente(*f->MSFlexGrid2), c1.RigaGriglia);
}

TEST_F(FinestraPannello, TheDrawingButtonShowsTheSecondSelectionWhileComparing)
{
    Form1* f = MotoriduttoreIec();
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori);
    PannelloDati& p = PannelloDati::Di(*f);
    // Without the drawings' viewer the user is told it is not there.
    Clic(p.Image12);
    // With no viewer command registered, the click must raise exactly one message and do nothing
    // else the user could miss.
    ASSERT_EQ(servizi.messaggi.size(), 1);
    EXPECT_TRUE(servizi.messaggi[0].contains(QStringLiteral("non è disponibile")));

    QStringList didascalie;
    QStringList tipi;
    // Stands in for the viewer and notes, at the moment of the call, the caption it receives and
    // the unit then held in SelezioneCorrente.
    RegistraComando(QStringLiteral("FormViewsWMF.Mostra"), [&](const QString& d) {
        didascalie << d;
        tipi << SelezioneCorrente.TipoRiduttore + u'|' + SelezioneCorrente.Rapporto + u'|' + SelezioneCorrente.TipoMotore;
    });
    const auto corrente = [] {
        return SelezioneCorrente.TipoRiduttore + u'|' + SelezioneCorrente.Rapporto + u'|' + SelezioneCorrente.TipoMotore;
    };
    // The first drawing is asked for outside the compare state, so its caption is empty.
    Clic(p.Image12);
    Clic(p.Image9);
    ClicRiga(f->MSFlexGrid1, f->Procedura().GrigliaMotoriduttori().Righe());
    // A reference to the slot, not to a unit: after the swap below it reads the former primary,
    // which is then selection 2 and the one to be drawn.
    const RecSelezione& seconda = RigheSelezione[2];
    // After a swap the current selection is the primary: the drawing is still the
    // second selection's, as its caption says.
    Clic(p.Image10);
    // Taken after the swap and before the drawing, to show that SelezioneCorrente is put back once
    // the second selection has been drawn.
    const QString primaria = corrente();
    Clic(p.Image12);
    // The recorder refers to local lists of this test, so it has to be taken out before they go
    // out of scope; an empty command does that.
    RegistraComando(QStringLiteral("FormViewsWMF.Mostra"), {});
    ASSERT_EQ(didascalie.size(), 2);
    EXPECT_EQ(didascalie[0], QString());
    EXPECT_EQ(didascalie[1], seconda.TipoForma + u' ' + TestoNumero(seconda.Rapporto) + u' ' + seconda.AdattatoreIngresso
                                 + u' ' + seconda.Motore);
    EXPECT_EQ(corrente(), primaria);
    // Loads selection 2 as the current one, so that corrente() gives the text the viewer must have
    // seen.
    CaricaRigaSelezione(2);
    EXPECT_EQ(tipi[1], corrente());
    // Guards the check above: if both selections were the same unit, a drawing of the wrong one
    // would pass unnoticed.
    EXPECT_NE(tipi[1], primaria);
}

TEST_F(FinestraPannello, TheDrawingButtonsStayLitWhileTheViewerIsLoaded)
{
    Form1* f = MotoriduttoreIec();
    PannelloDati& p = PannelloDati::Di(*f);
    // The buttons' state can be read only from their pictures, so the images themselves are
    // compared.
    const auto faccia = [](QLabel* l) { return l->pixmap().toImage(); };
    const QImage spento = faccia(p.Image12);
    // Without a viewer the button goes back off at once.
    Clic(p.Image12);
    EXPECT_EQ(faccia(p.Image12), spento);

    // Plays a viewer that opens and stays open by setting the flag the panel looks at. The flag
    // outlives the removal of the command below.
    RegistraComando(QStringLiteral("FormViewsWMF.Mostra"), [](const QString&) { FormViewsWMFAperta = -1; });
    Clic(p.Image12);
    RegistraComando(QStringLiteral("FormViewsWMF.Mostra"), {});
    const QImage acceso = faccia(p.Image12);
    EXPECT_NE(acceso, spento);
    // The refresh that runs on every mouse move over the panel keeps both lit.
    p.AggiornaDisegno(Form1::SchedaMotoriduttori);
    EXPECT_EQ(faccia(p.Image12), acceso);
    // Image22 was not clicked; it lights up because the refresh sets both buttons from the same
    // flag.
    EXPECT_EQ(faccia(p.Image22), acceso);
    // Closing the viewer changes just the flag; the pictures follow at the next refresh. It also
    // leaves the global at 0 for the tests that come after.
    FormViewsWMFAperta = 0;
    p.AggiornaDisegno(Form1::SchedaMotoriduttori);
    EXPECT_EQ(faccia(p.Image12), spento);
    EXPECT_EQ(faccia(p.Image22), spento);
}

TEST_F(FinestraPannello, ASeriesWhoseCatalogueIsGoneIsNotEnteredAndNothingIsLost)
{
    Form1* f = MotoriduttoreIec();
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori);
    PannelloDati& p = PannelloDati::Di(*f);
    Clic(p.Image11);
    const QString didascalia = p.LabelConfronto[0]->text();
    const QString serie = SerieDidascalia(didascalia);
    ASSERT_FALSE(serie.isEmpty());
    // Full copies of the unit and of the state, so that a switch broken off halfway would show in
    // whichever field it had already changed.
    const RecSelezione primaria = RigheSelezione[1];
    const RecStatoSelezione stato = StatoSelezione;
    // Removed after the search, so the label still offers the series and the failure arises at the
    // click.
    ASSERT_TRUE(QFile::remove(PathDataBase + (serie == QLatin1String("KZ") ? QStringLiteral("Lunardestrokz.mdb")
                                                                          : QLatin1String("Lunardestro") + serie
                                                                                + QLatin1String(".mdb"))));
    servizi.messaggi.clear();
    Clic(p.LabelConfronto[0]);
    ASSERT_EQ(servizi.messaggi.size(), 1) << servizi.messaggi.join(u'\n').toStdString();
    EXPECT_TRUE(servizi.messaggi[0].contains(QStringLiteral("Impossibile aprire il catalogo")));
    EXPECT_EQ(StatoSelezione, stato);
    EXPECT_EQ(RigheSelezione[1], primaria);
    // The caption stays as it was, so the label still names the series that could not be opened.
    EXPECT_EQ(p.LabelConfronto[0]->text(), didascalia);
    EXPECT_TRUE(DBSerie.Collegato());
    EXPECT_TRUE(DBSerie.DataBaseName().endsWith(QStringLiteral("LunardestroC.mdb")));
    EXPECT_EQ(f->Procedura().SerieCambiataDaConfronto, 0);
    // The list still works on C's connection.
    ClicRiga(f->MSFlexGrid1, 2);
    EXPECT_EQ(RigheSelezione[1].RigaGriglia, 2);
}

TEST_F(FinestraPannello, InApplicationModeTheReferenceIsTheDrivenMachinesRequirement)
{
    Form1* f = MotoriduttoreIec();
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori);
    PannelloDati& p = PannelloDati::Di(*f);
    Clic(p.Image11);
    ASSERT_FALSE(SerieDidascalia(p.LabelConfronto[0]->text()).isEmpty());
    // Set after the search and before the click, so it is the switch that has to take the new
    // figures into the reference.
    SelezioneDaApplicazione = -1;
    // The required speed is text and is read with the decimal point; without this mode the
    // reference would hold the search's 30, as in the switch test.
    GiriRichiesti = QStringLiteral("27.5");
    CoppiaRichiesta = 300;
    Clic(p.LabelConfronto[0]);
    EXPECT_FLOAT_EQ(RiferimentoConfronto.n2, 27.5F);
    EXPECT_FLOAT_EQ(RiferimentoConfronto.M2, 300);
    // The service factor does not come from the application's data: it is still the 1.2 of the
    // search.
    EXPECT_FLOAT_EQ(RiferimentoConfronto.Fs, 1.2F);
}

TEST_F(FinestraPannello, GearUnitsCompareAndSwapOnTheirOwnList)
{
    // A catalogue that prices no C202.
    EseguiSql(catalogo + QStringLiteral("LunardestroC.mdb"), {QStringLiteral("DELETE FROM \"PrezziHS/PAM/Com\" WHERE Tipo = 'C202'")});
    // The prices were deleted before the wizard is opened, so its units are priced from the
    // reduced table.
    frame->FormInizio()->Image1_Click(2);
    frame->FormSelezione()->Image1_MouseDown(1);
    Form1* f = FormSelezioneGuidata();
    Clic(f->Command8[4]);
    f->Option3[1]->click();
    f->Option4[1]->click();
    Clic(f->Image6[0]);
    ASSERT_EQ(f->Scheda(), Form1::SchedaRiduttori) << servizi.messaggi.join(u'\n').toStdString();
    PannelloDati& p = PannelloDati::Di(*f);
    ProceduraSelezione& proc = f->Procedura();
    EXPECT_FALSE(p.Label75->isVisibleTo(f));   // the whole list: no search data
    const RecSelezione primaria = RigheSelezione[1];
    Clic(p.Image21);
    // Gear units have a compare flag of their own, separate from the Confronta flag of the
    // gearmotor list.
    ASSERT_EQ(proc.ConfrontoPamHs, -1);
    EXPECT_TRUE(p.Image24->isVisibleTo(f));
    // As with gearmotors, the second selection begins as the primary's unit until another row is
    // clicked.
    EXPECT_EQ(RigheSelezione[2].Tipo, primaria.Tipo);
    ClicRiga(f->MSFlexGrid2, 5);
    const RecSelezione seconda = RigheSelezione[2];
    EXPECT_EQ(seconda.RigaGriglia, 5);
    EXPECT_EQ(RigheSelezione[1].RigaGriglia, primaria.RigaGriglia);
    EXPECT_TRUE(p.RigheRiduttori[3]->text().contains(seconda.TipoForma));

    Clic(p.Image24);
    EXPECT_EQ(RigheSelezione[1].Tipo, seconda.Tipo);
    EXPECT_EQ(RigheSelezione[1].Rapporto, seconda.Rapporto);
    EXPECT_EQ(RigheSelezione[1].RigaGriglia, 5);
    EXPECT_EQ(RigheSelezione[2].RigaGriglia, primaria.RigaGriglia);
    // The grid now shows selection 2, so the highlighted row is the former primary's and no longer
    // 5.
    EXPECT_EQ(f->RigaCorrente(*f->MSFlexGrid2), primaria.RigaGriglia);
    // No C202 with solid input shaft has a price: both are not available,
    // and there is no reference to make a percentage of.
    EXPECT_FALSE(PrezzoTotaleDisponibile(RigheSelezione[1]));
    EXPECT_FALSE(PrezzoTotaleDisponibile(RigheSelezione[2]));
    EXPECT_TRUE(p.RigheRiduttori[2]->text().endsWith(QStringLiteral(" n.d."))) << p.RigheRiduttori[2]->text().toStdString();
    EXPECT_TRUE(p.RigheRiduttori[3]->text().endsWith(QStringLiteral(" n.d."))) << p.RigheRiduttori[3]->text().toStdString();
    EXPECT_EQ(RiferimentoConfronto.Prezzo, 0);

    Clic(p.Image21);
    EXPECT_EQ(proc.ConfrontoPamHs, 0);
    EXPECT_FALSE(p.Image24->isVisibleTo(f));
    EXPECT_EQ(RigheSelezione[2].Valida, 0);
    // Back to a single selection, the grid returns to the new primary, which was chosen on row 5
    // before the swap.
    EXPECT_EQ(f->RigaCorrente(*f->MSFlexGrid2), 5);
    EXPECT_EQ(RigheSelezione[1].Tipo, seconda.Tipo);
    EXPECT_EQ(p.RigheRiduttori[3]->text(), QString());
}
