/*
 * Runs the composer window from its creation and first show to its unloading, and answers its
 * ticks, buttons and keys. One table ties each section to its badges and lines: Check1_Click uses
 * it to show the badges, and paintEvent to draw the lines. The large panels replace one another,
 * so opening one first hides the rest. Setup runs at the first show only, and leaving asks for
 * confirmation before anything is unloaded.
 */
#include "quotation/ui/composer_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

#include "document_pages/page_inputs.h"
#include "foundation/file_store.h"
#include "foundation/list_changes.h"
#include "foundation/navigation.h"
#include "foundation/unsaved_work.h"
#include "startup/startup.h"
#include "foundation/ui/clickable_label.h"
#include "startup/ui/main_frame.h"
#include "foundation/ui/translate.h"
#include "foundation/ui/window_pictures.h"
#include "quotation/initial_notes.h"
#include "quotation/quotation_state.h"
#include "quotation/ui/composer_pictures.h"
#include "quotation/ui/composer_registration.h"
#include "selection_state/saved_list.h"
#include "summary/summary_state.h"

#ifdef LUNAR_VISORI_DISEGNI
#include "drawings/ui/composed_viewer.h"
#endif

namespace {

// The badges, digits and lines each section shows while it is ticked.
struct PassiSezione {
    int primo;       // first badge (0-based)
    int quanti;
    int primaLinea;
    int linee;
};
constexpr PassiSezione Passi[4] = {{0, 2, 0, 2}, {2, 2, 2, 2}, {4, 3, 4, 3}, {7, 1, 7, 1}};

// Line1(0) .. Line1(7): from (2610, y1) to (x2, y2), in twips.
constexpr int Linee[8][3] = {{1305, 2115, 1305}, {1980, 2115, 1980}, {2880, 2115, 2745}, {3555, 1980, 3330},
                             {4275, 2115, 4410}, {4815, 2115, 4815}, {5400, 2070, 5265}, {6480, 2115, 6480}};

} // namespace

AutocomposizioneOfferta::AutocomposizioneOfferta(QWidget* genitore) : QWidget(genitore)
{
    setObjectName(QStringLiteral("AutocomposizioneOfferta"));
    CreaControlli();
    // Form_Load
    AzzeraStatoOfferta();
    // Read after the controls exist and after the state has been reset, so the reset cannot wipe
    // it.
    DataOfferta = Text15->text();
    OggettoOfferta.clear();
    RegistraDaPerdere(true);
}

AutocomposizioneOfferta::~AutocomposizioneOfferta()
{
    // Repeats two steps of Scarica for a window that is deleted without it, for example by its
    // parent.
    RegistraDaPerdere(false);
    ScollegaOfferta(this);
}

void AutocomposizioneOfferta::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
#ifdef LUNAR_VISORI_DISEGNI
    // The composed-drawings viewer belongs to the configuring; the composer makes its
    // own drawings.
    if (FormViewsWMFAperta == -1)
        ScaricaFormViewsWMF();
#endif
    // Set up once: later activations (back from a dialog, a viewer or another program)
    // keep what the user typed, picked and ticked.
    if (!avviata_) {
        // Set before the setup runs, so another show event during the setup cannot start it again.
        avviata_ = true;
        Form_Activate();
    }
}

void AutocomposizioneOfferta::Form_Activate()
{
    PreparaCartellaNote();
    LoadDatiTec(QStringLiteral(" "), DataOdierna());
    LoadDati();
    LoadDisegni();
    CaricaDisegniBottoni();
    InizializzaDisegniOfferta();
    TraduciForm(this);
}

void AutocomposizioneOfferta::Scarica()
{
    // A second call does nothing, so the window is not removed twice.
    if (scaricata_)
        return;
    scaricata_ = true;
    RegistraDaPerdere(false);
    // Done before the removal, so FormOfferta() stops returning this window at once, even if it is
    // destroyed later.
    ScollegaOfferta(this);
    hide();
    // Without a main frame the deletion is deferred, because this can run inside one of the
    // window's own click handlers.
    if (FramePrincipale())
        ScaricaSchermata(this);
    else
        deleteLater();
}

QPixmap AutocomposizioneOfferta::Figura(int indice) const
{
    return FiguraOfferta(indice);
}

// ------------------------------------------------------------------ sections and steps

void AutocomposizioneOfferta::CaricaDisegniBottoni()
{
    Image_Exit->setPixmap(Figura(9));
    Image_Stampa->setPixmap(Figura(13));
    Image_Back->setPixmap(Figura(11));
    Image_email->setPixmap(Figura(13));
}

void AutocomposizioneOfferta::InizializzaDisegniOfferta()
{
    // The unlit pictures have the odd indexes: 1, 3, 5 and 7.
    for (int k = 0; k < 4; ++k)
        ImmagineSezione[static_cast<size_t>(k)]->setPixmap(Figura(2 * k + 1));
    for (int k = 0; k < 4; ++k) {
        if (Check1[static_cast<size_t>(k)]->isChecked()) {
            // The tick must go first, because Check1_Click reads the box to decide what to show or
            // hide.
            Check1[static_cast<size_t>(k)]->setChecked(false);
            Check1_Click(k);
        }
    }
}

void AutocomposizioneOfferta::NascondiTuttiFrame()
{
    for (QFrame* f : {Frame1, Frame2, Frame3, Frame4, Frame9})
        f->hide();
}

void AutocomposizioneOfferta::Check1_Click(int indice)
{
    const size_t k = static_cast<size_t>(indice);
    const bool spuntata = Check1[k]->isChecked();
    QLabel* immagine = ImmagineSezione[k];
    // For the last section, index 3, this gives picture 7 when unticked and 8 when ticked.
    immagine->setPixmap(Figura(2 * indice + (spuntata ? 2 : 1)));
    // Ticked, the picture stands out 100 twips left and 50 up; its designer place otherwise.
    immagine->move(spuntata ? postoSezione_[k] - QPoint(Px(100), Px(50)) : postoSezione_[k]);
    const PassiSezione& p = Passi[k];
    for (int i = p.primo; i < p.primo + p.quanti; ++i) {
        Distintivo[static_cast<size_t>(i)]->setVisible(spuntata);
        Cifra[static_cast<size_t>(i)]->setVisible(spuntata);
        // The digit must lie above its badge, which would otherwise cover it.
        Cifra[static_cast<size_t>(i)]->raise();
    }
    // The section's lines are painted, not controls, so they appear or vanish only with a repaint.
    update();
    // Ticking the drawings or the technical data fills their accessory box afresh, replacing what
    // was there; unticking leaves the text alone.
    if (spuntata && indice == 1)
        Text2->setPlainText(TestoAccessoriSelezione());
    if (spuntata && indice == 2)
        Text17->setPlainText(TestoAccessoriSelezione());
}

void AutocomposizioneOfferta::MostraFrame(QFrame* frame, int sinistra)
{
    NascondiTuttiFrame();
    frame->move(Px(sinistra), 0);
    frame->show();
    frame->raise();
}

void AutocomposizioneOfferta::Label1_Click()
{
    MostraFrame(Frame1, 3375);
    // Must follow MostraFrame, which hides Frame3 along with the other panels.
    Frame3->show();
}

void AutocomposizioneOfferta::Label7_Click()
{
    MostraFrame(Frame2, 3375);
}

void AutocomposizioneOfferta::Label9_Click()
{
    MostraFrame(Frame4, 3375);
}

void AutocomposizioneOfferta::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(Qt::black, 2));
    for (int k = 0; k < 4; ++k) {
        if (!Check1[static_cast<size_t>(k)]->isChecked())
            continue;
        const PassiSezione& passo = Passi[k];
        for (int l = passo.primaLinea; l < passo.primaLinea + passo.linee; ++l)
            p.drawLine(QPoint(Px(2610), Px(Linee[l][0])), QPoint(Px(Linee[l][1]), Px(Linee[l][2])));
    }
}

// ------------------------------------------------------------------ buttons

void AutocomposizioneOfferta::Evidenzia(int bottone)
{
    // At most one button is lit: 0 exit, 1 back, 2 print, 3 export. With -1 none matches and all
    // four return to normal.
    Image_Exit->setPixmap(Figura(bottone == 0 ? 10 : 9));
    Image_Back->setPixmap(Figura(bottone == 1 ? 12 : 11));
    Image_Stampa->setPixmap(Figura(bottone == 2 ? 14 : 13));
    Image_email->setPixmap(Figura(bottone == 3 ? 14 : 13));
    // Lets mouseMoveEvent skip resetting the pictures on every move when nothing is lit.
    BottoniEvidenziati = bottone >= 0;
}

void AutocomposizioneOfferta::mouseMoveEvent(QMouseEvent* evento)
{
    // The window's own background: the buttons go back to their normal pictures.
    if (BottoniEvidenziati)
        Evidenzia(-1);
    QWidget::mouseMoveEvent(evento);
}

void AutocomposizioneOfferta::keyPressEvent(QKeyEvent* evento)
{
    // Escape closes the address book as its own close does.
    if (evento->key() == Qt::Key_Escape && !Frame5->isHidden()) {
        // Goes through the same handler as the address book's button, so both ways of closing do
        // the same work.
        Command1_Click(6);
        evento->accept();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void AutocomposizioneOfferta::Image_Back_Click()
{
    // If the user chooses to stay, nothing has changed yet.
    if (!OffertaLasciata())
        return;
    EseguiComando(Comandi::MostraRiassunto());
    Scarica();
}

void AutocomposizioneOfferta::Image_Exit_Click()
{
    // The composer's work and the list's rows both go: one question for both.
    if (!UscitaDalProgrammaConfermata())
        return;
    // If the list is not emptied the exit stops here and the composer stays open.
    if (!SvuotaLista(NomeListaLavoro()))
        return;
    TornaInizio();
    Scarica();
}

void AutocomposizioneOfferta::Image10_Click()
{
    ApriHelp();
}

void AutocomposizioneOfferta::Text13_Change()
{
    OggettoOfferta = Text13->text();
}

void AutocomposizioneOfferta::Text15_Change()
{
    // One typed date serves both the page footer and the quotation, and is stored as text without
    // being checked.
    DataPiePagina = Text15->text();
    DataOfferta = Text15->text();
}
