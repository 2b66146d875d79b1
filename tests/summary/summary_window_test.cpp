// The summary window driven as a user would, on the sample catalogue: a selection made
// in the wizard reaches the summary, goes into the list, the list goes to a file and
// comes back, and saved rows of every kind reopen in the wizard on the same unit.
#include "common/window_input.h"
#include "common/program_fixture.h"
#include "sample_list.h"

#include "selection_state/application_record.h"
#include "foundation/language.h"
#include "foundation/navigation.h"
#include "foundation/numbers.h"
#include "foundation/ui/clickable_label.h"
#include "foundation/ui/window_pictures.h"
#include "startup/ui/main_frame.h"
#include "startup/ui/series_choice.h"
#include "startup/working_list.h"
#include "startup/ui/start_screen.h"
#include "selection_state/records.h"
#include "selection_state/saved_list.h"
#include "selection_state/snapshot.h"
#include "selection_wizard/ui/wizard_flags.h"
#include "selection_wizard/ui/wizard_registration.h"
#include "selection_wizard/ui/wizard_window.h"
#include "summary/saved_list_page.h"
#include "summary/summary_state.h"
#include "summary/ui/picture_button.h"
#include "summary/ui/summary_registration.h"
#include "summary/ui/summary_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>

#include <memory>


namespace {

// A press and a release on a control; `fuori` releases the button away from it.
void Premi(QWidget* w, bool fuori = false)
{
    const QPointF p(3, 3);
    QMouseEvent giu(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &giu);
    const QPointF q = fuori ? QPointF(-40, -40) : p;
    QMouseEvent alza(QEvent::MouseButtonRelease, q, w->mapToGlobal(q), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &alza);
}

QString Numero(const QString& testo)
{
    return TestoNumero(ConvertiNumero(testo));
}

} // namespace

class FinestraRiassunto : public ProgrammaAvviato {
protected:
    void AzzeraStato() override
    {
        ProgrammaAvviato::AzzeraStato();
        RigaListaCorrente = 0;
        ModoStampaLista = 0;
        ListaSalvata() = ListaRiassunto();
    }
    void Registra() override
    {
        RegistraSelezioneGuidata();
        RegistraRiassunto();
    }
    void TearDown() override
    {
        RegistraComando(ComandiRiassunto::ApriOfferta(), {});
        ProgrammaAvviato::TearDown();
        ListaSalvata() = ListaRiassunto();
    }

    // Forward through the wizard's last tabs to the summary.
    Form_Riassunto* AlRiassunto(Form1* f)
    {
        AvantiFinoAllaFine(f);
        return FormRiassunto();
    }
    std::vector<QStringList> Memorizzate()
    {
        std::vector<QStringList> righe;
        DBSaveSelezioni.SetSQL(QStringLiteral("SELECT NumSelezione, Designazione, Quantita, Estra2 FROM SaveSelezioni ORDER BY NumSelezione;"));
        if (DBSaveSelezioni.SQLEsegui() != -1 || DBSaveSelezioni.SQLRows() == 0)
            return righe;
        const RecordsetPtr rs = DBSaveSelezioni.SQLResult();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            righe.push_back({rs->Text(0), rs->Text(1), rs->Text(2), rs->Text(3)});
        DBSaveSelezioni.SQLClose();
        return righe;
    }
};

TEST_F(FinestraRiassunto, AWizardSelectionReachesTheSummaryAndGoesIntoTheList)
{
    Form1* wizard = MotoriduttoreIec();
    ASSERT_NE(wizard, nullptr);
    ASSERT_EQ(wizard->Scheda(), Form1::SchedaMotoriduttori) << servizi.messaggi.join(u'\n').toStdString();
    const RecSelezione scelta = RigheSelezione[1];
    Form_Riassunto* r = AlRiassunto(wizard);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(FormSelezioneGuidata(), nullptr);   // the wizard unloads itself
    EXPECT_EQ(RiassuntoAperto, -1);
    EXPECT_TRUE(frame->FigliaVisibile(r));
    EXPECT_EQ(r->windowTitle(), QStringLiteral("06 LUNARDESTRO GROUP"));
    EXPECT_EQ(r->size(), QSize(793, 578));
    EXPECT_TRUE(r->Frame3->isVisibleTo(r));
    EXPECT_FALSE(r->Frame5->isVisibleTo(r));
    EXPECT_EQ(r->Label14->text(), SelezioneCorrente.DesignazioneRiduttore);
    EXPECT_FALSE(r->Label14->text().isEmpty());
    EXPECT_TRUE(r->Frame2->isVisibleTo(r));
    EXPECT_EQ(r->Label15->text(), SelezioneCorrente.DesignazioneMotore);
    EXPECT_EQ(r->Frame1->title(), QStringLiteral("Designazione Riduttore"));

    // The summary page: gear-unit rows with their places, the motor block, no application.
    ASSERT_GE(r->Pagina().riduttore.righe.size(), 4u);
    EXPECT_TRUE(r->Label_Riduttore[0]->isVisibleTo(r));
    EXPECT_EQ(r->Label_Riduttore[0]->text(), QStringLiteral("Coppia in uscita M2 [Nm]"));
    EXPECT_EQ(r->Label_Dati_R[0]->text(), TestoNumero(scelta.M2));
    EXPECT_EQ(r->Label_Riduttore[1]->geometry().top(), Px(745));
    EXPECT_EQ(r->Label10[0]->text(), QStringLiteral("Dati motoriduttore"));
    EXPECT_TRUE(r->Shape[2]->isVisibleTo(r));
    EXPECT_TRUE(r->Label_Motore[0]->isVisibleTo(r));
    EXPECT_FALSE(r->Shape[3]->isVisibleTo(r));

    // Hover: the picture under the pointer turns red until the pointer crosses the page.
    r->Image8[1]->movimento();
    EXPECT_EQ(r->Image8[1]->pixmap().cacheKey(), r->ImageList1(6).cacheKey());
    QMouseEvent muovi(QEvent::MouseMove, QPointF(5, 5), r->Frame3->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(r->Frame3, &muovi);
    EXPECT_EQ(r->Image8[1]->pixmap().cacheKey(), r->ImageList1(5).cacheKey());

    // Forward: the list page, empty, with the commands of a selection at hand.
    r->Image6[1]->clic();
    EXPECT_EQ(r->windowTitle(), QStringLiteral("07 LUNARDESTRO GROUP"));
    EXPECT_TRUE(r->Frame5->isVisibleTo(r));
    EXPECT_FALSE(r->Image6[0]->isVisibleTo(r));
    EXPECT_TRUE(r->Image7[0]->isVisibleTo(r));
    EXPECT_TRUE(r->Comandi[Aggiungi]->isVisible());
    EXPECT_FALSE(r->Comandi[Modifica]->isVisible());
    EXPECT_FALSE(r->Comandi[StampaTutto]->isVisible());
    EXPECT_EQ(r->MSFlexGrid1->model()->rowCount(), 1);

    // "Aggiungi" on its caption: the row is stored and shown; a release off the plate does nothing.
    Premi(r->Comandi[Aggiungi]->Didascalia(), true);
    EXPECT_EQ(ListaSalvata().NumeroRighe(), 0);
    Premi(r->Comandi[Aggiungi]->Didascalia());
    ASSERT_EQ(ListaSalvata().NumeroRighe(), 1);
    const std::vector<QStringList> righe = Memorizzate();
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0][0], QStringLiteral("1"));
    EXPECT_TRUE(righe[0][1].startsWith(SelezioneCorrente.DesignazioneRiduttore + QStringLiteral("  ")));
    EXPECT_EQ(r->MSFlexGrid1->model()->index(0, 3).data().toString(), QStringLiteral("1"));
    EXPECT_TRUE(r->Check_stampa[1]->isVisibleTo(r));
    EXPECT_TRUE(r->Comandi[StampaTutto]->isVisible());

    // A code typed into its cell is stored with the row.
    ASSERT_TRUE(r->MSFlexGrid1->model()->setData(r->MSFlexGrid1->model()->index(0, 2), QStringLiteral("NASTRO-01")));
    EXPECT_EQ(Memorizzate()[0][3], QStringLiteral("NASTRO-01"));
    EXPECT_FALSE(r->MSFlexGrid1->model()->flags(r->MSFlexGrid1->model()->index(0, 1)) & Qt::ItemIsEditable);
    // One pasted longer than the cell holds reaches the list whole through the cell's
    // editor, and is refused and told; the cell keeps its code.
    {
        const QModelIndex cella = r->MSFlexGrid1->model()->index(0, 2);
        QAbstractItemDelegate* delegato = r->MSFlexGrid1->itemDelegate();
        std::unique_ptr<QWidget> editor(delegato->createEditor(r->MSFlexGrid1->viewport(), {}, cella));
        auto* casella = qobject_cast<QLineEdit*>(editor.get());
        ASSERT_NE(casella, nullptr);
        const QString incollato = QStringLiteral("NASTRO-TRASPORTO-021");
        casella->setText(incollato + QLatin1Char('X'));
        servizi.messaggi.clear();
        delegato->setModelData(casella, r->MSFlexGrid1->model(), cella);
        EXPECT_EQ(Memorizzate()[0][3], QStringLiteral("NASTRO-01"));
        EXPECT_EQ(cella.data().toString(), QStringLiteral("NASTRO-01"));
        ASSERT_EQ(servizi.messaggi.size(), 1);
        EXPECT_TRUE(servizi.messaggi[0].contains(incollato + QLatin1Char('X'))) << servizi.messaggi[0].toStdString();
        EXPECT_TRUE(servizi.messaggi[0].contains(QStringLiteral(" 20 "))) << servizi.messaggi[0].toStdString();
        casella->setText(incollato);
        delegato->setModelData(casella, r->MSFlexGrid1->model(), cella);
        EXPECT_EQ(Memorizzate()[0][3], incollato);
    }

    // A tick shows "Stampa selezione"; the double click makes the row current (green marker).
    r->Check_stampa[1]->click();
    EXPECT_TRUE(r->Comandi[StampaSelezione]->isVisible());
    EXPECT_EQ(ModoStampaLista, 1);
    r->MSFlexGrid1_DblClick(1);
    EXPECT_EQ(RigaListaCorrente, 1);
    EXPECT_TRUE(r->Image5[2]->isVisibleTo(r));
    EXPECT_FALSE(r->Image5[0]->isVisibleTo(r));
    EXPECT_TRUE(r->Comandi[Modifica]->isVisible());
    EXPECT_TRUE(r->Comandi[Sostituisci]->isVisible());

    // Printing is not part of this program yet: the user is told, nothing else happens.
    servizi.messaggi.clear();
    Premi(r->Comandi[StampaTutto]->Immagine());
    ASSERT_EQ(servizi.messaggi.size(), 1);
    EXPECT_TRUE(servizi.messaggi[0].contains(QStringLiteral("non è disponibile")));
    EXPECT_EQ(ModoStampaLista, 1);
    EXPECT_TRUE(frame->FigliaVisibile(r));

    // Back on the list page: the summary page as it was, caption 06.
    r->Image7[0]->clic();
    EXPECT_EQ(r->windowTitle(), QStringLiteral("06 LUNARDESTRO GROUP"));
    EXPECT_TRUE(r->Frame3->isVisibleTo(r));

    // Exit: the list emptied, the window unloaded, the start screen shown.
    r->Image8[1]->clic();
    Scarichi();
    EXPECT_EQ(FormRiassunto(), nullptr);
    EXPECT_EQ(RiassuntoAperto, 0);
    EXPECT_TRUE(Memorizzate().empty());
    EXPECT_TRUE(frame->FigliaVisibile(frame->FormInizio()));
}

TEST_F(FinestraRiassunto, TheListGoesToAFileAndComesBack)
{
    Form_Riassunto* r = AlRiassunto(MotoriduttoreIec());
    ASSERT_NE(r, nullptr);
    r->Image6[1]->clic();
    r->Comando_Click(Aggiungi);
    r->Comando_Click(Aggiungi);
    ASSERT_EQ(ListaSalvata().NumeroRighe(), 2);

    int richieste = 0;
    QString scelto = dir.filePath(QStringLiteral("offerta"));
    r->sceltaFile = [&](bool) {
        ++richieste;
        return scelto;
    };
    // SAVE asks the first time, then writes to the same file; the caption names it.
    Premi(r->Salva[0]->Immagine());
    const QString file = scelto + QStringLiteral(".mdb");
    EXPECT_EQ(FileListaCorrente, file);
    EXPECT_EQ(r->windowTitle(), QStringLiteral("LUNARDESTRO GROUP (") + file + u')');
    EXPECT_TRUE(QFileInfo::exists(file));
    r->SaveDatabaseSelezioni(0);
    EXPECT_EQ(richieste, 1);
    // SAVE AS always asks; the program's own databases are refused and change nothing.
    scelto = dir.filePath(QStringLiteral("Motori.mdb"));
    servizi.messaggi.clear();
    EXPECT_FALSE(r->SaveDatabaseSelezioni(-1));
    EXPECT_EQ(richieste, 2);
    EXPECT_EQ(servizi.messaggi, QStringList{QStringLiteral("File di sistema, non salvare!")});
    EXPECT_EQ(FileListaCorrente, file);

    // The archive: "save first?" Yes with a save that does not happen loads nothing.
    r->Comando_Click(Elimina);   // no row chosen in the grid: nothing deleted
    ASSERT_EQ(ListaSalvata().NumeroRighe(), 2);
    r->MSFlexGrid1->selectRow(1);
    r->Comando_Click(Elimina);
    ASSERT_EQ(ListaSalvata().NumeroRighe(), 1);
    FileListaCorrente.clear();
    scelto.clear();
    servizi.risposta = Risposta::Si;
    r->Archivio_Click(false);
    EXPECT_EQ(ListaSalvata().NumeroRighe(), 1);
    // No: the chosen list replaces the working list.
    servizi.risposta = Risposta::No;
    scelto = file;
    r->Archivio_Click(true);
    EXPECT_EQ(ListaSalvata().NumeroRighe(), 2);
    EXPECT_EQ(Memorizzate().size(), 2u);
    EXPECT_EQ(FileListaCorrente, file);
    EXPECT_TRUE(r->Frame5->isVisibleTo(r));
    EXPECT_FALSE(r->Image7[0]->isVisibleTo(r));   // no current selection after a load
    EXPECT_FALSE(r->Comandi[Aggiungi]->isVisible());

    // The series choice window opens a list while the summary is loaded: a new window
    // takes the list, and the grid follows the list's changes.
    EseguiComando(Comandi::ApriListaRiassunto(), file);
    Scarichi();
    Form_Riassunto* nuova = FormRiassunto();
    ASSERT_NE(nuova, nullptr);
    EXPECT_EQ(nuova->MSFlexGrid1->model()->rowCount(), 2);
    nuova->Comando_Click(Aggiungi);
    EXPECT_EQ(nuova->MSFlexGrid1->model()->rowCount(), 3);
    EXPECT_EQ(RiassuntoAperto, -1);

    // The archive asks in the user's language, from its plate and from its caption alike,
    // and from its caption not at all for a language it does not know. Cancel loads nothing.
    const QString it = QStringLiteral("Salvare la lista prima di caricarne una nuova?");
    const QString en = QStringLiteral("Save the list before loading a new one?");
    const QString fr = QStringLiteral("Enregistrer la liste avant d'en charger une nouvelle ?");
    const QString de = QStringLiteral("Liste speichern, bevor eine neue geladen wird?");
    const struct {
        qint32 lingua;
        bool suDidascalia;
        QString domanda;
    } casi[] = {{LinguaInglese, false, en}, {LinguaItaliano, true, it}, {LinguaInglese, true, en},
                {LinguaFrancese, true, fr}, {LinguaTedesco, false, de}, {0, true, {}}};
    servizi.risposta = Risposta::Annulla;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.lingua);
        LinguaCorrente = c.lingua;
        servizi.messaggi.clear();
        nuova->Archivio_Click(c.suDidascalia);
        EXPECT_EQ(servizi.messaggi, c.domanda.isEmpty() ? QStringList() : QStringList{c.domanda});
        EXPECT_EQ(nuova->MSFlexGrid1->model()->rowCount(), 3);
    }
    LinguaCorrente = LinguaItaliano;
}

// An empty list has nothing to save: the archive goes straight to the choice of the
// list to load, with no question.
TEST_F(FinestraRiassunto, AnEmptyListLoadsAnotherWithoutAskingToSave)
{
    Form_Riassunto* r = AlRiassunto(MotoriduttoreIec());
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(ListaSalvata().Vuota());
    int richieste = 0;
    r->sceltaFile = [&richieste](bool salva) {
        EXPECT_FALSE(salva);
        ++richieste;
        return QString();
    };
    servizi.messaggi.clear();
    servizi.risposta = Risposta::Annulla;
    r->Archivio_Click(false);
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
    EXPECT_EQ(richieste, 1);
}

TEST_F(FinestraRiassunto, ANewSelectionJoinsTheSameList)
{
    Form_Riassunto* r = AlRiassunto(MotoriduttoreIec());
    ASSERT_NE(r, nullptr);
    r->Image6[1]->clic();
    r->Comando_Click(Aggiungi);
    r->Comando_Click(NuovaSelezione);
    EXPECT_EQ(NuovaSelezioneInCorso, -1);
    EXPECT_FALSE(frame->FigliaVisibile(r));
    EXPECT_TRUE(frame->FigliaVisibile(frame->FormInizio()));
    ASSERT_EQ(FormRiassunto(), r);   // hidden, with its list
    // The language changes on the start screen meanwhile: the list page follows it.
    LinguaCorrente = LinguaInglese;
    // Another selection: it comes to the summary page of the same window and joins the list.
    ASSERT_EQ(AlRiassunto(MotoriduttoreIec()), r);
    const QAbstractItemModel* griglia = r->MSFlexGrid1->model();
    EXPECT_EQ(griglia->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Designation"));
    EXPECT_EQ(griglia->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Qty"));
    EXPECT_EQ(r->Salva[1]->Didascalia()->text(), QStringLiteral("SAVE AS..."));
    LinguaCorrente = LinguaItaliano;
    r->Form_Activate();
    EXPECT_EQ(griglia->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Designazione"));
    EXPECT_EQ(r->Salva[0]->Didascalia()->text(), QStringLiteral("SALVA"));
    EXPECT_EQ(r->Salva[1]->Didascalia()->text(), QStringLiteral("SALVA CON NOME..."));
    EXPECT_TRUE(r->Frame3->isVisibleTo(r));
    r->Image6[1]->clic();
    EXPECT_TRUE(r->Comandi[Aggiungi]->isVisible());
    r->Comando_Click(Aggiungi);
    EXPECT_EQ(ListaSalvata().NumeroRighe(), 2);
    EXPECT_EQ(Memorizzate().size(), 2u);
}

// Every saved row of the sample list that was made in the wizard reopens there on the
// very unit it was saved with; the quick selection is refused without touching anything.
TEST_F(FinestraRiassunto, SavedRowsReopenInTheWizardOnTheirUnit)
{
    const QString lista = dir.filePath(QStringLiteral("Esempio lista.mdb"));
    ASSERT_TRUE(QFile::copy(CartellaCatalogo() + QStringLiteral("/Liste/Esempio lista.mdb"), lista));
    QFile(lista).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    frame->FormInizio()->Image1_Click(2);
    frame->FormSelezione()->sceltaFile = [&] { return lista; };
    frame->FormSelezione()->CaricaSelezione();
    Scarichi();
    Form_Riassunto* r = FormRiassunto();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->windowTitle(), QStringLiteral("LUNARDESTRO GROUP (") + lista + u')');
    ASSERT_EQ(ListaSalvata().NumeroRighe(), 9);
    EXPECT_TRUE(r->Frame5->isVisibleTo(r));

    for (int riga = 1; riga <= 9; ++riga) {
        SCOPED_TRACE(riga);
        r = FormRiassunto();
        ASSERT_NE(r, nullptr);
        r->MSFlexGrid1_DblClick(riga);
        const RecIstantaneaSelezione salvata = IstantaneaSelezione;
        servizi.messaggi.clear();
        if (salvata.TipoSelezione == QLatin1String("Veloce")) {
            EXPECT_FALSE(r->Comandi[Modifica]->isVisible());
            EXPECT_TRUE(r->Image5[0]->isVisibleTo(r));
            const RecStatoSelezione stato = StatoSelezione;
            const QString serie = DBSerie.DataBaseName();
            EXPECT_FALSE(r->RiprisitnaSelezione());
            EXPECT_EQ(servizi.messaggi, QStringList{QStringLiteral("Selezione veloce. Non modificabile")});
            EXPECT_EQ(StatoSelezione, stato);
            EXPECT_EQ(DBSerie.DataBaseName(), serie);
            continue;
        }
        EXPECT_TRUE(r->Comandi[Modifica]->isVisible());
        r->Comando_Click(Modifica);
        Form1* f = FormSelezioneGuidata();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(frame->FigliaVisibile(f));
        EXPECT_FALSE(frame->FigliaVisibile(r));
        EXPECT_EQ(ModificaSelezione, -1);
        EXPECT_EQ(SelezioneAvviata, -1);
        const RecSelezione& u = RigheSelezione[1];
        EXPECT_EQ(StatoSelezione.Serie, salvata.Serie);
        EXPECT_EQ(StatoSelezione.TipoIngresso, salvata.TipoIngresso);
        EXPECT_EQ(u.Valida, -1);
        EXPECT_EQ(u.TipoForma, salvata.TipoForma);
        EXPECT_EQ(TestoNumero(u.N2), Numero(salvata.N2));
        EXPECT_EQ(TestoNumero(u.M2), Numero(salvata.M2));
        EXPECT_EQ(TestoNumero(u.Rapporto), Numero(salvata.Rapporto));
        EXPECT_EQ(u.Motore, salvata.Motore);
        EXPECT_EQ(StatoSelezione.FormaUscita, salvata.FormaUscita);
        // The duty of the service-factor dialog comes back too.
        EXPECT_EQ(ConfigMotore.AvviamentiOra, salvata.AvviamentiOra);
        EXPECT_EQ(ConfigMotore.OreGiorno, salvata.OreGiorno);
        EXPECT_EQ(ConfigMotore.ClasseCarico, salvata.ClasseCarico);
        const bool motoriduttore = salvata.TipoIngresso == QLatin1String("S") || salvata.TipoIngresso == QLatin1String("P");
        EXPECT_EQ(f->Scheda(), motoriduttore ? Form1::SchedaMotore : Form1::SchedaOpzioni);
        EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
        // Forward from the wizard's last tab: back on the summary, with the list kept.
        ASSERT_EQ(AlRiassunto(f), r);
        EXPECT_TRUE(frame->FigliaVisibile(r));
        EXPECT_EQ(ListaSalvata().NumeroRighe(), 9);
        r->Image6[1]->clic();
    }
}

TEST_F(FinestraRiassunto, BackAfterAQuickSelectionShowsItsWindowWhenThereIsOne)
{
    Form_Riassunto* r = AlRiassunto(MotoriduttoreIec());
    ASSERT_NE(r, nullptr);
    StatoSelezione.SelezioneGuidata = 0;
    // No quick selection window loaded: the summary stays.
    r->Image7_Click(1);
    EXPECT_TRUE(frame->FigliaVisibile(r));
    auto* veloce = new QWidget;
    veloce->setFixedSize(100, 100);
    RegistraComando(ComandiRiassunto::MostraSelezioneVeloce(), [veloce](const QString&) { MostraSchermata(veloce, 0, 0); });
    r->Image7_Click(1);
    EXPECT_FALSE(frame->FigliaVisibile(r));
    EXPECT_TRUE(frame->FigliaVisibile(veloce));
    EXPECT_EQ(FormRiassunto(), r);
    RegistraComando(ComandiRiassunto::MostraSelezioneVeloce(), {});
}

// With a quotation composer in the program, the print commands rebuild the row to print
// as the working selection and leave the rows to print where the composer reads them.
TEST_F(FinestraRiassunto, PrintCommandsHandTheRowsToTheComposer)
{
    const QString lista = dir.filePath(QStringLiteral("Esempio lista.mdb"));
    ASSERT_TRUE(QFile::copy(CartellaCatalogo() + QStringLiteral("/Liste/Esempio lista.mdb"), lista));
    QFile(lista).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(CaricaFileLista(lista));
    EseguiComando(Comandi::ApriListaRiassunto(), lista);
    Form_Riassunto* r = FormRiassunto();
    ASSERT_NE(r, nullptr);
    int aperture = 0;
    RegistraComando(ComandiRiassunto::ApriOfferta(), [&](const QString&) { ++aperture; });

    r->Check_stampa[2]->click();
    r->Check_stampa[5]->click();
    ASSERT_TRUE(r->Comandi[StampaSelezione]->isVisible());
    Premi(r->Comandi[StampaSelezione]->Immagine());
    EXPECT_EQ(aperture, 1);
    EXPECT_EQ(ModoStampaLista, 5);
    EXPECT_EQ(RigheDaStampare, QStringLiteral("2/5"));
    EXPECT_EQ(StampaInCorso, -1);
    // Row 5, the winch, is the working selection, with its designations and motor data.
    EXPECT_EQ(IstantaneaSelezione.TipoSelezione, QStringLiteral("Applicazione"));
    EXPECT_EQ(SelezioneDaApplicazione, -1);
    EXPECT_EQ(RigheSelezione[1].Valida, -1);
    EXPECT_FALSE(SelezioneCorrente.DesignazioneMotore.isEmpty());
    EXPECT_FALSE(ConfigMotore.In.isEmpty());
    EXPECT_EQ(RiferimentoConfronto.Serie, QStringLiteral("C"));
    EXPECT_FALSE(frame->FigliaVisibile(r));
    // What the composer reads of the list.
    const ListaRiassunto& l = ListaSalvata();
    EXPECT_EQ(l.Rows(), 10);
    EXPECT_EQ(l.TextMatrix(5, 2), QStringLiteral("ARGANO"));
    EXPECT_EQ(l.TextMatrix(3, 5), QStringLiteral("5"));

    // "Stampa Tutto": row 1 to the composer, every row to print; the window stays.
    MostraSchermata(r, 0, 0);
    Premi(r->Comandi[StampaTutto]->Immagine());
    EXPECT_EQ(aperture, 2);
    EXPECT_EQ(ModoStampaLista, -1);
    EXPECT_EQ(StatoSelezione.Serie, QStringLiteral("C"));
    EXPECT_EQ(StatoSelezione.TipoIngresso, QStringLiteral("S"));
    EXPECT_TRUE(frame->FigliaVisibile(r));
    // Back from the composer, "Stampa selezione" prints the ticked rows again, with
    // the box ticked last before "Stampa Tutto" as the working selection.
    Premi(r->Comandi[StampaSelezione]->Immagine());
    EXPECT_EQ(aperture, 3);
    EXPECT_EQ(ModoStampaLista, 5);
    EXPECT_EQ(RigheDaStampare, QStringLiteral("2/5"));
    EXPECT_EQ(IstantaneaSelezione.TipoSelezione, QStringLiteral("Applicazione"));
    // Unticked meanwhile, the row put aside gives way to the box still ticked.
    MostraSchermata(r, 0, 0);
    Premi(r->Comandi[StampaTutto]->Immagine());
    r->Check_stampa[5]->click();
    EXPECT_EQ(ModoStampaLista, -1);
    Premi(r->Comandi[StampaSelezione]->Immagine());
    EXPECT_EQ(aperture, 5);
    EXPECT_EQ(ModoStampaLista, 2);
    EXPECT_EQ(RigheDaStampare, QStringLiteral("2"));
    MostraSchermata(r, 0, 0);
    r->Check_stampa[3]->click();
    EXPECT_EQ(ModoStampaLista, 3);
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
}

// Exit empties the working list; when the list holds rows changed since it was loaded
// or saved it first asks, in the user's language: save to a list file, discard, or stay.
TEST_F(FinestraRiassunto, ExitAsksBeforeDroppingRowsNotSavedToAListFile)
{
    struct Caso {
        const char* nome;
        bool modifica;       // a row deleted after the load
        Risposta risposta;
        qint32 lingua;
        bool esce;
    };
    const Caso casi[] = {
        {"just loaded: no question", false, Risposta::Annulla, LinguaItaliano, true},
        {"changed, stay", true, Risposta::Annulla, LinguaItaliano, false},
        {"changed, discard", true, Risposta::No, LinguaInglese, true},
        {"changed, save to the list file", true, Risposta::Si, LinguaTedesco, true},
    };
    int n = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const QString lista = dir.filePath(QStringLiteral("lista%1.mdb").arg(++n));
        LinguaCorrente = c.lingua;
        Form_Riassunto* r = CaricaListaDiEsempio(*frame, lista, c.modifica);
        ASSERT_NE(r, nullptr);
        servizi.messaggi.clear();
        servizi.risposta = c.risposta;
        r->Image8_Click(0);
        Scarichi();
        EXPECT_EQ(FormRiassunto() == nullptr, c.esce);
        if (c.modifica)
            EXPECT_EQ(servizi.messaggi, QStringList{LeggiMessaggio(QStringLiteral("USCITA MES 1"), false)});
        else
            EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
        // Saved means in the list file: the loaded one, which now holds the 8 rows.
        const auto salvate = LeggiSqlite(lista, QStringLiteral("SELECT COUNT(*) FROM SaveSelezioni"));
        ASSERT_EQ(salvate.size(), 1u);
        EXPECT_EQ(salvate[0][0], c.risposta == Risposta::Si ? QStringLiteral("8") : QStringLiteral("9"));
        EXPECT_EQ(Memorizzate().size(), c.esce ? 0u : 8u);
        if (!c.esce) {
            servizi.risposta = Risposta::No;
            r->Image8_Click(0);
            Scarichi();
            ASSERT_EQ(FormRiassunto(), nullptr);
        }
    }
    LinguaCorrente = LinguaItaliano;
}

// A long motor designation is shown whole, in a smaller size, never cut at the box.
TEST_F(FinestraRiassunto, ALongDesignationIsShownWhole)
{
    Form_Riassunto* r = AlRiassunto(MotoriduttoreIec());
    ASSERT_NE(r, nullptr);
    const QString lunga = QStringLiteral("HT 90S 4 230/400-50 IP54 FCL B5 W FD 16 NB 230 R AA CF");
    SelezioneCorrente.DesignazioneMotore = lunga;
    r->Form_Activate();
    EXPECT_EQ(r->Label15->text(), lunga);
    EXPECT_LE(QFontMetrics(r->Label15->font()).horizontalAdvance(lunga), r->Label15->contentsRect().width());
}

// A selection left by the wizard's exit, then a list file opened: the header over the
// list page names no unit until a row is made current, and then that row's.
// A row's caption ends well before its value in every language: the German
// "Radialkraft am Abtrieb Rn2 [N]", as wide as its place, does not run up against the
// value's box, and no caption is cut.
TEST_F(FinestraRiassunto, EveryCaptionEndsClearOfItsValue)
{
    const qint32 lingua = LinguaCorrente;
    Form1* wizard = MotoriduttoreIec();
    ASSERT_NE(wizard, nullptr);
    Form_Riassunto* r = AlRiassunto(wizard);
    ASSERT_NE(r, nullptr);
    for (const qint32 l : {LinguaItaliano, LinguaInglese, LinguaFrancese, LinguaTedesco}) {
        SCOPED_TRACE(l);
        LinguaCorrente = l;
        r->Crea_Riassunto();
        int righe = 0;
        for (const auto& [didascalie, valori] : {std::pair{&r->Label_Riduttore, &r->Label_Dati_R},
                                                 std::pair{&r->Label_Motore, &r->Label_Dati_M}})
            for (size_t k = 0; k < didascalie->size() && k < valori->size(); ++k) {
                const QLabel* d = (*didascalie)[k];
                const QLabel* v = (*valori)[k];
                if (!d->isVisibleTo(r) || !v->isVisibleTo(r) || v->text().isEmpty())
                    continue;
                ++righe;
                const int fine = d->x() + d->contentsRect().left() + QFontMetrics(d->font()).horizontalAdvance(d->text());
                EXPECT_LE(QFontMetrics(d->font()).horizontalAdvance(d->text()), d->contentsRect().width())
                    << d->text().toStdString();
                EXPECT_GE(v->x() - fine, Px(150)) << d->text().toStdString() << " ends at " << fine
                                                  << ", its value begins at " << v->x();
            }
        EXPECT_GE(righe, 6);
    }
    LinguaCorrente = lingua;
    r->Crea_Riassunto();
}

TEST_F(FinestraRiassunto, TheListsHeaderNamesAUnitOnlyWhenARowIsCurrent)
{
    Form1* f = MotoriduttoreIec();
    ASSERT_NE(f, nullptr);
    ASSERT_FALSE(SelezioneCorrente.DesignazioneRiduttore.isEmpty());
    f->Image8_Click(1);
    Scarichi();
    ASSERT_EQ(FormSelezioneGuidata(), nullptr);
    Form_Riassunto* r = CaricaListaDiEsempio(*frame, dir.filePath(QStringLiteral("lista.mdb")), false);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->Frame5->isVisibleTo(r));
    EXPECT_EQ(r->Label14->text(), QString());
    EXPECT_FALSE(r->Frame2->isVisibleTo(r));

    // Row 2 a gearmotor, row 3 a gear unit: each names its own unit.
    for (const int riga : {2, 3}) {
        SCOPED_TRACE(riga);
        r->MSFlexGrid1_DblClick(riga);
        const QString designazione = ListaSalvata().Riga(riga).designazione.section(u'\n', 0, 0);
        const QString motore = designazione.section(QStringLiteral("  "), 1).trimmed();
        EXPECT_EQ(r->Label14->text(), designazione.section(QStringLiteral("  "), 0, 0));
        EXPECT_EQ(r->Label15->text(), motore);
        EXPECT_EQ(r->Frame2->isVisibleTo(r), !motore.isEmpty());
    }
}
