// The list page: the grid of saved selections with its print boxes and current-row
// marker, the seven list commands, reopening a row in the wizard and handing rows on
// to printing.
#include "summary/ui/summary_window.h"

#include "foundation/file_store.h"
#include "foundation/language.h"
#include "foundation/navigation.h"
#include "startup/startup.h"
#include "foundation/ui/clickable_label.h"
#include "startup/ui/main_frame.h"
#include "foundation/ui/window_pictures.h"
#include "foundation/ui_services.h"
#include "selection_state/records.h"
#include "selection_state/saved_list.h"
#include "selection_state/snapshot.h"
#include "selection_state/text_forms.h"
#include "selection_wizard/ui/wizard_flags.h"
#include "selection_wizard/ui/wizard_registration.h"
#include "selection_wizard/ui/wizard_window.h"
#include "summary/saved_list_page.h"
#include "summary/selection_rebuild.h"
#include "summary/summary_state.h"
#include "summary/ui/list_grid.h"
#include "summary/ui/picture_button.h"
#include "selection_wizard/ui/wizard_replay.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableView>

namespace {

// Shows the wait cursor for as long as the object lives, and takes it away on every way out of the
// scope. Qt keeps override cursors on a stack, so a copy would restore once too often; copying is
// therefore forbidden.
class Clessidra {
public:
    Clessidra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Clessidra() { QApplication::restoreOverrideCursor(); }
    Clessidra(const Clessidra&) = delete;
    Clessidra& operator=(const Clessidra&) = delete;
};

ListaRiassunto& Lista()
{
    return ListaSalvata();
}

} // namespace

// ------------------------------------------------------------------ the grid

void Form_Riassunto::CreaNuovaLista()
{
    Lista().CreaNuovaLista();
    for (int c = 0; c < ListaRiassunto::Colonne; ++c) {
        const int larghezza = ListaRiassunto::LarghezzaColonna(c);
        // A width of 0 marks a column that the list uses but the user does not see. It is hidden
        // and gets no width.
        MSFlexGrid1->setColumnHidden(c, larghezza == 0);
        if (larghezza > 0)
            MSFlexGrid1->setColumnWidth(c, Px(larghezza));
    }
    MSFlexGrid1->horizontalHeader()->setStretchLastSection(false);
    // QRect::right() is the last pixel inside, so 1 is added to reach the true edge: a grid at x
    // 15 and 700 wide has right() 714 and ends at 715.
    Image11->move(MSFlexGrid1->geometry().right() + 1 + Px(50), MSFlexGrid1->y());
}

// Brings the whole grid into line with the list. The model is reloaded first because the row
// heights come from its text, and the boxes are placed only after the heights are known and their
// number is right.
void Form_Riassunto::AggiornaGriglia()
{
    modello_->Ricarica();
    MSFlexGrid1->resizeRowsToContents();
    // One print box for every row, box 1 always there.
    const int righe = Lista().NumeroRighe();
    // The vector holds one unused slot in front, so the number of boxes is its size less one. With
    // 3 rows and a size of 6, boxes 5 and 4 are deleted and a size of 4 remains.
    const int caselle = std::max(righe, 1);
    while (static_cast<int>(Check_stampa.size()) - 1 > caselle) {
        delete Check_stampa.back();
        Check_stampa.pop_back();
    }
    while (static_cast<int>(Check_stampa.size()) - 1 < caselle) {
        const int k = static_cast<int>(Check_stampa.size());
        auto* casella = new QCheckBox(Frame5);
        casella->setObjectName(QStringLiteral("Check_stampa_") + QString::number(k));
        casella->resize(Check_stampa[1]->size());
        // The captured number stays right for the life of the box, since boxes are added and
        // removed only at the end.
        connect(casella, &QCheckBox::clicked, this, [this, k] { Check_stampa_Click(k); });
        Check_stampa.push_back(casella);
    }
    for (int k = 1; k <= caselle; ++k) {
        // The ticks are copied from the list here, so no signal may report them back as a change.
        // Box 1 is unticked when the list has no rows.
        const QSignalBlocker blocco(Check_stampa[static_cast<size_t>(k)]);
        Check_stampa[static_cast<size_t>(k)]->setChecked(k <= righe && Lista().Riga(k).spuntata);
    }
    ResizeCheck();
    // A row deleted may have been the current one.
    if (Frame5->isVisibleTo(this))
        MostraTestata();
    // Which commands make sense depends on the rows.
    AbilitaFunzioniAppropiate();
}

void Form_Riassunto::ResizeCheck()
{
    // Boxes and the marker stand beside the rows in view; the others are hidden.
    const int righe = Lista().NumeroRighe();
    const int sinistra = MSFlexGrid1->geometry().right() + 1 + Px(100);
    // Row positions are relative to the viewport while the boxes are children of the page. This is
    // the distance between the two: the grid's top, its frame and the column header.
    const int altoDati = MSFlexGrid1->y() + MSFlexGrid1->frameWidth() + MSFlexGrid1->horizontalHeader()->height();
    const int altezzaVista = MSFlexGrid1->viewport()->height();
    for (QLabel* m : Image5)
        m->hide();
    for (int k = 1; k < static_cast<int>(Check_stampa.size()); ++k) {
        QCheckBox* casella = Check_stampa[static_cast<size_t>(k)];
        const int y = MSFlexGrid1->rowViewportPosition(k - 1);
        const int h = MSFlexGrid1->rowHeight(k - 1);
        // A row counts as in view if its top is not scrolled away and at least its upper half
        // fits. In a viewport 100 high, a row 40 high is in view at y 60 and 80 but not at 81 or
        // -1.
        const bool inVista = k <= righe && y >= 0 && y + h / 2 <= altezzaVista;
        casella->setVisible(inVista);
        if (!inVista)
            continue;
        const int alto = altoDati + y + (h - casella->height()) / 2;
        casella->move(sinistra, alto);
        casella->raise();
        // All three markers were hidden above, so at most one shows, and none when the current row
        // is scrolled out of view.
        if (k == RigaListaCorrente) {
            const QString& tipo = Lista().Riga(k).tipo;
            const size_t indice = tipo == TipoSelezioneNormale ? 2 : tipo == TipoSelezioneApplicazione ? 1 : 0;
            QLabel* marcatore = Image5[indice];
            marcatore->move(0, altoDati + y + (h - marcatore->height()) / 2);
            marcatore->show();
            marcatore->raise();
        }
    }
}

void Form_Riassunto::CaricaListaSalvataGrid()
{
    if (!Lista().CaricaListaSalvataGrid())
        MsgBox(MessaggioProgramma("LISTA MES ILLEGGIBILE"));
}

void Form_Riassunto::AggiungiSelezioneCorrenteLista()
{
    Lista().AggiungiSelezioneCorrenteLista();
}

void Form_Riassunto::EliminaSelezioneNum(int riga)
{
    Lista().EliminaSelezioneNum(riga);
}

// Returns the first chosen row, counted from 1, and puts the last in `ultima`; both are 0 when
// nothing is chosen. The current cell starts the range and the selected rows widen it: with the
// current cell in row 4 and rows 2 to 4 selected, the result is 2 and 4.
int Form_Riassunto::RigaGrigliaSelezionata(int& ultima) const
{
    const QModelIndex corrente = MSFlexGrid1->currentIndex();
    int prima = corrente.isValid() ? corrente.row() + 1 : 0;
    ultima = prima;
    const QModelIndexList righe = MSFlexGrid1->selectionModel()->selectedRows();
    for (const QModelIndex& i : righe) {
        if (prima == 0)
            prima = ultima = i.row() + 1;
        prima = std::min(prima, i.row() + 1);
        ultima = std::max(ultima, i.row() + 1);
    }
    return prima;
}

void Form_Riassunto::EliminaSelezioneCorrenteLista()
{
    int ultima = 0;
    const int prima = RigaGrigliaSelezionata(ultima);
    // With no row chosen `prima` is 0 and nothing is deleted.
    if (prima >= 1 && prima <= Lista().NumeroRighe())
        Lista().EliminaRighe(prima, ultima);
}

void Form_Riassunto::MSFlexGrid1_DblClick(int riga)
{
    // Must come first: the header, the marker and the commands are all refreshed from the current
    // row.
    Lista().RendiCorrente(riga);
    MostraTestata();
    ResizeCheck();
    AbilitaFunzioniAppropiate();
}

bool Form_Riassunto::CellaInScrittura() const
{
    const auto* editore = dynamic_cast<const EditorCellaLista*>(MSFlexGrid1->itemDelegate());
    return editore && editore->EditorAperto();
}

// Closes the open cell editor and hands back its cell and text without storing them; the callers
// decide how to store. Gives nothing if no editor is open.
std::optional<std::pair<QModelIndex, QString>> Form_Riassunto::ChiudiCella()
{
    auto* editore = dynamic_cast<EditorCellaLista*>(MSFlexGrid1->itemDelegate());
    QLineEdit* editor = editore ? editore->EditorAperto() : nullptr;
    if (!editor)
        return std::nullopt;
    // Taken before the closing, after which the editor can no longer be relied on for its text.
    std::pair<QModelIndex, QString> cella{editore->CellaAperta(), editor->text()};
    // Closed before it is stored: the message of a refusal takes the focus, and a focus
    // leaving an open editor would store it once more.
    Q_EMIT editore->closeEditor(editor, QAbstractItemDelegate::NoHint);
    return cella;
}

void Form_Riassunto::CellaPresaSenzaChiedere()
{
    const std::optional<std::pair<QModelIndex, QString>> chiusa = ChiudiCella();
    if (!chiusa || !chiusa->first.isValid())
        return;
    // The refusal or a failed write goes to the console, never into a window.
    ServiziInterfaccia* servizi = ImpostaServizi(nullptr);
    // The result is not looked at: a refused text is dropped and the cell is not opened again.
    modello_->setData(chiusa->first, chiusa->second, Qt::EditRole);
    // The services in use before are put back, so that later messages reach the user again.
    ImpostaServizi(servizi);
}

// Stores the text of an open cell and tells whether the caller may go on. True also when no editor
// was open or the cell is gone; false means the text was refused and the user is back in the cell.
bool Form_Riassunto::CellaPresa()
{
    const std::optional<std::pair<QModelIndex, QString>> chiusa = ChiudiCella();
    if (!chiusa)
        return true;
    const auto& [cella, testo] = *chiusa;
    if (!cella.isValid() || modello_->setData(cella, testo, Qt::EditRole))
        return true;
    // Needs no null check, as ChiudiCella returns a cell only when this same cast succeeded.
    auto* editore = dynamic_cast<EditorCellaLista*>(MSFlexGrid1->itemDelegate());
    MSFlexGrid1->setCurrentIndex(cella);
    MSFlexGrid1->edit(cella);
    if (QLineEdit* ancora = editore->EditorAperto()) {
        // The new editor starts from the stored value, so the refused text is put back for the
        // user to correct.
        ancora->setText(testo);
        ancora->selectAll();
    }
    return false;
}

void Form_Riassunto::Check_stampa_Click(int riga)
{
    if (riga < static_cast<int>(Check_stampa.size()))
        Lista().Spunta(riga, Check_stampa[static_cast<size_t>(riga)]->isChecked());
    AbilitaFunzioniAppropiate();
}

// ------------------------------------------------------------------ commands

void Form_Riassunto::AbilitaFunzioniAppropiate()
{
    // The list decides which commands make sense; this method only shows or hides the buttons, in
    // the same order.
    const ComandiVisibili v = Lista().AbilitaFunzioniAppropiate();
    for (size_t i = 0; i < Comandi.size(); ++i)
        Comandi[i]->setVisible(v.comandi.at(i));
    Image7[0]->setVisible(v.indietro);
}

void Form_Riassunto::ResettaLista()
{
    Lista().ResettaLista();
}

void Form_Riassunto::SchermataLista()
{
    // Hidden before the other page is shown, since both fill the same area.
    Frame3->hide();
    Frame5->setGeometry(0, Px(675), Px(11865), Px(7965));
    Frame5->show();
    Image6[0]->hide();
    MostraTestata();
    AbilitaFunzioniAppropiate();
    // Comes last because it reads the grid's geometry, which is settled only once the page is
    // sized and shown.
    ResizeCheck();
}

void Form_Riassunto::InizializzaHelpBottoni()
{
    // Messages 0 to 6 follow the order of the commands, and 7 belongs to the certification panel.
    // That one is set on both frame and label, so that it appears wherever the pointer rests.
    for (int i = 0; i < 7; ++i)
        Comandi[static_cast<size_t>(i)]->setToolTip(LeggiMessaggio(QStringLiteral("RIASS FR1 MES ") + QString::number(i), false));
    const QString certificazione = LeggiMessaggio(QStringLiteral("RIASS FR1 MES 7"), false);
    Frame6->setToolTip(certificazione);
    Label4->setToolTip(certificazione);
}

void Form_Riassunto::AggiungiNuovaSelezione()
{
    // Both flags are set before the command runs, so that whatever it opens already finds a new
    // selection under way and not a change to an existing one.
    NuovaSelezioneInCorso = -1;
    ModificaSelezione = 0;
    EseguiComando(Comandi::MostraInizio());
    NascondiPerNuovaVisita();
}

// Checks that the quotation can be opened and tells the user if not. The print commands ask this
// first, before they change any state.
bool Form_Riassunto::OffertaDisponibile() const
{
    if (ComandoDisponibile(ComandiRiassunto::ApriOfferta()))
        return true;
    MsgBox(MessaggioProgramma("OFFERTA MES NON DISPONIBILE"),
           Pulsanti::Ok, {}, IconaMessaggio::Informazione);
    return false;
}

void Form_Riassunto::Comando_Click(int indice)
{
    ListaRiassunto& lista = Lista();
    switch (indice) {
    case ComandoLista::NuovaSelezione:
        StampaInCorso = 0;
        lista.SelezioneCorrentePresente = true;
        AggiungiNuovaSelezione();
        return;
    case ComandoLista::Aggiungi:
        AggiungiSelezioneCorrenteLista();
        return;
    case ComandoLista::Modifica: {
        const int riga = RigaListaCorrente;
        if (riga < 1 || riga > lista.NumeroRighe())
            return;
        // Rows are read from the file by the number in column 0, not by their place in the grid.
        if (!LeggiRigaLista(NomeListaLavoro(), lista.TextMatrix(riga, 0).toInt())) {
            MsgBox(MessaggioProgramma("LISTA MES SELEZIONE ILLEGGIBILE").arg(riga));
            return;
        }
        // Tested here as well as in RiprisitnaSelezione, so that the flags below change only for a
        // row the wizard can reopen.
        if (!ModificabileNellaSelezioneGuidata(IstantaneaSelezione)) {
            RiprisitnaSelezione();   // tells the user why
            return;
        }
        lista.SelezioneCorrentePresente = true;
        ModificaSelezione = -1;
        StampaInCorso = 0;
        RiprisitnaSelezione();
        return;
    }
    case ComandoLista::Elimina:
        EliminaSelezioneCorrenteLista();
        return;
    case ComandoLista::Sostituisci:
        lista.SostituisciRigaCorrente();
        return;
    case ComandoLista::StampaTutto:
        // The quotation is checked first, so its message appears even when the list is empty.
        if (!OffertaDisponibile() || lista.Vuota())
            return;
        StampaInCorso = -1;
        this->StampaTutto();
        return;
    case ComandoLista::StampaSelezione: {
        if (!OffertaDisponibile())
            return;
        // After "Stampa Tutto" the box ticked last was put aside: it names the row again.
        if (ModoStampaLista == -1)
            ModoStampaLista = ModoStampaPrecedente;
        // If "Stampa Tutto" came after a tick on row 3, the mode is back to 3 by now and passes in
        // a list of three rows or more. A mode of 0 names no row and ends the command.
        if (ModoStampaLista < 1 || ModoStampaLista > lista.NumeroRighe())
            return;
        const QString numero = lista.TextMatrix(ModoStampaLista, 0);
        if (numero.isEmpty())
            return;
        if (!LeggiRigaLista(NomeListaLavoro(), numero.toInt())) {
            MsgBox(MessaggioProgramma("LISTA MES SELEZIONE ILLEGGIBILE")
                       .arg(numero));
            return;
        }
        lista.SelezioneCorrentePresente = true;
        StampaInCorso = -1;
        StampaSelezioni();
        return;
    }
    default:
        return;
    }
}

void Form_Riassunto::Email_Click()
{
    ApriEmail(IndirizzoEmailAssistenza());
}

// ------------------------------------------------------------------ reopening and printing

bool Form_Riassunto::RiprisitnaSelezione()
{
    // A quick selection cannot be replayed in the wizard: refused before anything of
    // the working selection or the series connection changes.
    if (!ModificabileNellaSelezioneGuidata(IstantaneaSelezione)) {
        MsgBox(MessaggioProgramma("RIASS MES VELOCE"), Pulsanti::Ok, {}, IconaMessaggio::Avviso);
        return false;
    }
    {
        const Clessidra clessidra;
        // A copy, so that the replay does not depend on what the preparation does to the shared
        // snapshot.
        const RecIstantaneaSelezione salvata = IstantaneaSelezione;
        PreparaRipristino();
        SelezioneAvviata = -1;
        Form1* wizard = CaricaSelezioneGuidata();
        // The data is put into the wizard before it is shown. The block then ends and the normal
        // cursor returns before this window is hidden.
        RipristinaDatiForm(*wizard, salvata);
        MostraSchermata(wizard, 0, 0);
    }
    NascondiPerNuovaVisita();
    return true;
}

void Form_Riassunto::StampaTutto()
{
    // The unit at hand (one not yet added, perhaps) comes back when printing is left.
    selezioneMessaDaParte_ = SelezioneDiLavoro::Prendi();
    // Reading a row replaces the working selection, which is why the copy was taken above. If the
    // read fails, printing does not start and the copy is dropped.
    if (!LeggiRigaLista(NomeListaLavoro(), 1)) {
        selezioneMessaDaParte_.reset();
        return;
    }
    RicostruisciSelezioneStampa();
    EseguiComando(ComandiRiassunto::ApriOfferta());
    // Remembers the ticked row only when the mode is not already -1. From mode 3 the first run
    // stores 3; a second run leaves that 3 alone instead of storing -1.
    if (ModoStampaLista != -1)
        ModoStampaPrecedente = ModoStampaLista;
    ModoStampaLista = -1;
}

void Form_Riassunto::StampaSelezioni()
{
    if (Lista().SelezioneCorrentePresente)
        RicostruisciSelezioneStampa();
    // The row made the working selection here is the one named when printing is left,
    // whichever row the quotation printed last.
    selezioneMessaDaParte_ = SelezioneDiLavoro::Prendi();
    // Filled before the quotation opens, so that the ticked rows are ready for it.
    RigheDaStampare = Lista().RigheSpuntate();
    EseguiComando(ComandiRiassunto::ApriOfferta());
    NascondiSchermata(this);
}

void Form_Riassunto::RimettiSelezioneMessaDaParte()
{
    // Does nothing if no selection was put aside. The copy is cleared after use, so a second call
    // cannot bring back an old selection.
    if (!selezioneMessaDaParte_)
        return;
    selezioneMessaDaParte_->Rimetti();
    selezioneMessaDaParte_.reset();
}
