// The quick selection window as a whole: its load, the logic's state shown in the
// controls, and the picture buttons.
#include "quick_selection/ui/quick_window.h"

#include "foundation/file_store.h"
#include "foundation/language.h"
#include "foundation/list_changes.h"
#include "foundation/navigation.h"
#include "startup/startup.h"
#include "foundation/ui/clickable_label.h"
#include "startup/ui/main_frame.h"
#include "foundation/ui/translate.h"
#include "foundation/ui/window_pictures.h"
#include "quick_selection/ui/quick_registration.h"
#include "selection_state/records.h"
#include "selection_state/saved_list.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

namespace {

// Any value other than blue and yellow gives dark red.
QColor Colore(ColoreCodice c)
{
    switch (c) {
    case ColoreCodice::Blu: return QColor(0, 0, 255);
    case ColoreCodice::Giallo: return QColor(255, 255, 0);
    default: return QColor(192, 0, 0);
    }
}

// Applies the logic's colour, enabling and visibility to one code, for the gear unit and the motor
// alike.
void ColoraCodice(QLabel* etichetta, const CodiceOpzione& codice)
{
    // A disabled code keeps the greyed look of the disabled group.
    QPalette p = etichetta->palette();
    // The colour goes into the active and inactive groups, so that it stays the same when the
    // window loses the focus. The disabled group is left alone.
    p.setColor(QPalette::Active, QPalette::WindowText, Colore(codice.colore));
    p.setColor(QPalette::Inactive, QPalette::WindowText, Colore(codice.colore));
    etichetta->setPalette(p);
    etichetta->setEnabled(codice.abilitato);
    etichetta->setVisible(codice.visibile);
}

// Shows or hides a help box with the logic's text, setting the text only when it has changed.
void MostraAiuto(QLabel* etichetta, const AiutoCodici& aiuto)
{
    if (etichetta->text() != aiuto.testo)
        etichetta->setText(aiuto.testo);
    etichetta->setVisible(aiuto.visibile);
    // Siblings made later lie on top, and CodiceRiduttore can add labels after the help box was
    // made; raising it keeps the codes from covering the help.
    if (aiuto.visibile)
        etichetta->raise();
}

// What the user is told when the next window of the road is not part of this program.
void NonDisponibile()
{
    MsgBox(LeggiMessaggio(QStringLiteral("VELOCE MES 1"), false), Pulsanti::Ok, {}, IconaMessaggio::Informazione);
}

} // namespace

// Sets the background of a list or option button and remembers it in a property, so that the many
// calls from Aggiorna do not set an unchanged style sheet again, which makes Qt restyle the
// control.
void ImpostaSfondo(QWidget* controllo, Sfondo sfondo)
{
    const int valore = static_cast<int>(sfondo);
    // A property that was never set reads as 0. Storing the value plus one keeps it apart from the
    // enumerator with value 0, which is stored as 1.
    if (controllo->property("sfondo").toInt() == valore + 1)
        return;
    controllo->setProperty("sfondo", valore + 1);
    // The class name as selector limits the colour to controls of this class, so that child
    // widgets of other classes do not take it over.
    const QString classe = QString::fromLatin1(controllo->metaObject()->className());
    switch (sfondo) {
    case Sfondo::Attesa:
        controllo->setStyleSheet(classe + QStringLiteral(" { background-color: #c0ffff; }"));
        break;
    case Sfondo::Bianco:
        controllo->setStyleSheet(classe + QStringLiteral(" { background-color: #ffffff; }"));
        break;
    case Sfondo::Pulsante:
        // An empty style sheet gives the control its normal look back.
        controllo->setStyleSheet({});
        break;
    }
}

// The order matters. The controls must exist before they get pictures, translation and state, and
// the tool tips can be copied only after TraduciForm. Aggiorna comes last, so that the captions
// that depend on the choices replace the general ones.
Selezione_Veloce::Selezione_Veloce(QWidget* genitore) : QWidget(genitore)
{
    CreaControlli();
    CaricaDisegniBottoni();
    logica_.Carica();
    TraduciForm(this);
    // The voltage choices have no caption of their own: they show their box's tool tip.
    for (size_t k = 0; k < Text1.size(); ++k)
        if (Text1[k] && k < Opzioni[CascataVeloce::Alimentazione].size())
            Opzioni[CascataVeloce::Alimentazione][k]->setToolTip(Text1[k]->toolTip());
    Aggiorna();
}

Selezione_Veloce::~Selezione_Veloce() = default;

// Ties each control to the logic in the same way: the handler passes the user's action to logica_,
// then Aggiorna shows the result. The signals for lists, options and typing are those that only
// user actions send. Signals that also follow changes made by the program would call the logic
// again from inside Aggiorna.
void Selezione_Veloce::CollegaControlli()
{
    for (int n = 1; n <= 20; ++n) {
        QComboBox* c = Combo[static_cast<size_t>(n)];
        // Not every number from 1 to 20 has a list; number 9, for one, is not built.
        if (!c)
            continue;
        connect(c, &QComboBox::activated, this, [this, n](int indice) {
            logica_.Scegli(n, indice);
            Aggiorna();
        });
    }
    for (int g = 0; g < CascataVeloce::NumeroGruppi; ++g) {
        // The group makes its buttons exclusive even where they share a parent with other
        // controls, as the two brake supply buttons do in Frame3.
        auto* gruppo = new QButtonGroup(this);
        Gruppi[static_cast<size_t>(g)] = gruppo;
        const auto& pulsanti = Opzioni[static_cast<size_t>(g)];
        for (int i = 0; i < static_cast<int>(pulsanti.size()); ++i) {
            // The id equals the position in Opzioni, the same index that the logic receives and
            // that Aggiorna compares.
            gruppo->addButton(pulsanti[static_cast<size_t>(i)], i);
            connect(pulsanti[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, g, i] {
                logica_.ScegliOpzione(static_cast<CascataVeloce::Gruppo>(g), i);
                Aggiorna();
            });
        }
    }
    connect(Check1, &QCheckBox::clicked, this, [this](bool spuntata) {
        logica_.SpuntaAlimentazioneSeparata(spuntata);
        Aggiorna();
    });
    for (int k = 0; k < 2; ++k)
        connect(Text1[static_cast<size_t>(k)], &QLineEdit::textEdited, this, [this, k](const QString& testo) {
            // Runs at each keystroke, while LasciaTensioneFreno below runs when the entry ends, by
            // the Enter key or by leaving the box.
            logica_.DigitaTensioneFreno(k, testo);
            Aggiorna();
        });
    for (int k = 0; k < 2; ++k)
        connect(Text1[static_cast<size_t>(k)], &QLineEdit::editingFinished, this, [this, k] {
            logica_.LasciaTensioneFreno(k);
            Aggiorna();
        });
    for (int i = 0; i < NumeroCodiciMotore; ++i) {
        EtichettaCliccabile* l = Label57[static_cast<size_t>(i)];
        l->clic = [this, i] {
            logica_.CliccaCodiceMotore(i);
            Aggiorna();
        };
        l->ImpostaMovimento([this, i] {
            // As with the gear unit codes, repeated moves over the same label are ignored until
            // the event filter resets the index.
            if (sorvolatoMotore_ == i)
                return;
            sorvolatoMotore_ = i;
            logica_.SorvolaCodiceMotore(i);
            AggiornaCodici();
        });
    }
    // These are the places where the pointer lands after leaving a code. Image1 is not among them,
    // as it got the filter when it was built.
    for (QWidget* w : std::initializer_list<QWidget*>{this, Frame_PAM_HS, Frame11, Label41, Frame3, Frame17, Label54})
        w->installEventFilter(this);

    Image6->clic = [this] { Image6_Click(); };
    Image7->clic = [this] { Image7_Click(); };
    Image8->clic = [this] { Image8_Click(); };
    Image2->clic = [this] { Image2_Click(); };
    // Over one navigation picture: its lit picture, the other two back to normal.
    Image6->ImpostaMovimento([this] {
        Image6->setPixmap(ImageList1(4));
        Image7->setPixmap(ImageList1(5));
        Image8->setPixmap(ImageList1(7));
    });
    Image7->ImpostaMovimento([this] {
        Image6->setPixmap(ImageList1(3));
        Image7->setPixmap(ImageList1(6));
        Image8->setPixmap(ImageList1(7));
    });
    Image8->ImpostaMovimento([this] {
        Image6->setPixmap(ImageList1(3));
        Image7->setPixmap(ImageList1(5));
        Image8->setPixmap(ImageList1(8));
    });
}

// Gives a button picture by number and keeps it, so that the catalogue is asked once per number.
// The pairs are normal and highlighted: 3 and 4 forward, 5 and 6 back, 7 and 8 exit; 9 and 10 are
// the DXF button released and pressed. Any other number gives an empty picture, which is kept too.
QPixmap Selezione_Veloce::ImageList1(int indice)
{
    const auto trovata = immagini_.constFind(indice);
    if (trovata != immagini_.constEnd())
        return *trovata;
    struct Voce {
        int indice;
        const char* file;
    };
    static constexpr Voce voci[] = {
        {3, "Avanti.bmp"}, {4, "AvantiEvidenziato.bmp"}, {5, "Indietro.bmp"}, {6, "IndietroEvidenziato.bmp"},
        {7, "Esci.bmp"},   {8, "EsciEvidenziato.bmp"},   {9, "BottoneDxfVeloce.bmp"}, {10, "BottoneDxfVeloceb.bmp"},
    };
    QPixmap p;
    for (const Voce& v : voci) {
        if (v.indice != indice)
            continue;
        p = ImmaginiFinestre::DaCatalogo(QString::fromLatin1(v.file));
        // A catalogue without the picture still gives a button.
        if (p.isNull())
            p = indice == 5 || indice == 6 ? ImmaginiFinestre::Indietro(QSize(55, 28))
                                           : ImmaginiFinestre::Bottone(QSize(55, 28), indice % 2 == 0);
    }
    immagini_.insert(indice, p);
    return p;
}

// Sets the resting pictures. The help picture does not come from the catalogue but is made at the
// size of its button.
void Selezione_Veloce::CaricaDisegniBottoni()
{
    Image1->setPixmap(ImageList1(9));
    Image6->setPixmap(ImageList1(3));
    Image7->setPixmap(ImageList1(5));
    Image8->setPixmap(ImageList1(7));
    Image2->setPixmap(ImmaginiFinestre::Aiuto(Image2->size()));
}

// Copies the whole state of logica_ into the controls and reads nothing back as a choice. Every
// handler that may change the state ends here, so one choice can refill, disable or hide controls
// anywhere in the window.
void Selezione_Veloce::Aggiorna()
{
    const CascataVeloce& l = logica_;
    for (int n = 1; n <= 20; ++n) {
        QComboBox* c = Combo[static_cast<size_t>(n)];
        if (!c)
            continue;
        const ListaVeloce& lista = l.combo[static_cast<size_t>(n)];
        QStringList presenti;
        for (int i = 0; i < c->count(); ++i)
            presenti << c->itemText(i);
        // The list is refilled only when its entries differ, which spares rebuilding up to 20
        // lists at each choice.
        if (presenti != lista.voci) {
            c->clear();
            c->addItems(lista.voci);
        }
        // Must follow the refill, because an empty list selects its first entry when entries are
        // added. An index of -1 shows the list without a choice.
        c->setCurrentIndex(lista.indice);
        c->setEnabled(lista.abilitata);
        c->setVisible(lista.visibile);
        ImpostaSfondo(c, lista.sfondo);
    }
    for (size_t i = 0; i < Label1.size(); ++i) {
        if (!Label1[i])
            continue;
        Label1[i]->setEnabled(l.didascaliaAbilitata[i]);
        Label1[i]->setVisible(l.didascaliaVisibile[i]);
    }
    // The flange caption of the worm series has a text of its own when the language
    // database gives one; otherwise the usual caption.
    QString flangia;
    if (l.chiaveDidascaliaFlangia == QLatin1String("VELOCE L1 2b"))
        flangia = LeggiTestoBreve(QStringLiteral("VELOCE L1 2b"), false);
    if (flangia.isEmpty())
        flangia = LeggiTestoBreve(QStringLiteral("VELOCE L1 2"), false);
    // The built-in caption serves when the language database gives neither text.
    Label1[2]->setText(flangia.isEmpty() ? QStringLiteral("Flangia uscita") : flangia);

    for (int g = 0; g < CascataVeloce::NumeroGruppi; ++g) {
        const GruppoOpzioni& gruppo = l.opzioni[static_cast<size_t>(g)];
        QButtonGroup* bottoni = Gruppi[static_cast<size_t>(g)];
        // An exclusive group does not let its checked button be unchecked, so a state without a
        // choice could not be shown. With exclusivity off each button is set on its own: for
        // choice 1 of three, button 1 is checked and 0 and 2 are cleared.
        bottoni->setExclusive(false);
        const auto& pulsanti = Opzioni[static_cast<size_t>(g)];
        for (size_t i = 0; i < pulsanti.size(); ++i) {
            QRadioButton* o = pulsanti[i];
            o->setChecked(static_cast<int>(i) == gruppo.scelta);
            o->setEnabled(gruppo.abilitato[i]);
            o->setVisible(gruppo.visibile[i]);
            // Motor type captions come from the logic; the other groups keep the text they were
            // built or translated with.
            if (g == CascataVeloce::TipoMotore)
                o->setText(gruppo.didascalie[static_cast<qsizetype>(i)]);
            if (g == CascataVeloce::Giri || g == CascataVeloce::TipoMotore)
                ImpostaSfondo(o, gruppo.sfondo);
        }
        // From here on a click clears the other buttons of the group again.
        bottoni->setExclusive(true);
    }
    // Hiding a frame hides what is in it, whatever the visibility set on the single buttons above.
    Frame7->setVisible(l.opzioni[CascataVeloce::Varianti].cornice);
    Frame6->setVisible(l.opzioni[CascataVeloce::FlangiaSiNo].cornice);
    Frame8->setVisible(l.opzioni[CascataVeloce::FormaFlangia].cornice);
    Frame_PAM_HS->setVisible(l.cornicePamHs);
    Frame3->setVisible(l.corniceMotore);
    Check1->setChecked(l.separataSpuntata);
    Check1->setEnabled(l.separataAbilitata);
    for (size_t k = 0; k < 2; ++k) {
        // Setting the text moves the cursor to the end. Since this runs at each keystroke, an
        // unchanged text is left alone so that typing in the middle of a value goes on
        // undisturbed.
        if (Text1[k]->text() != l.tensioneFreno[k])
            Text1[k]->setText(l.tensioneFreno[k]);
        Text1[k]->setEnabled(l.tensioneFrenoAbilitata[k]);
        Label3[k]->setEnabled(l.unitaTensioneAbilitata[k]);
    }
    Image6->setVisible(l.avantiVisibile);
    Image1->setVisible(l.dxfVisibile);
    MostraRidotto(Label14, l.designazioneRiduttore);
    MostraRidotto(Label15, l.designazioneMotore);
    AggiornaCodici();
}

// Shows the option codes of both sides and their help. Aggiorna ends with it, and the hover
// handlers call it alone because they have no need to refresh the lists and options.
void Selezione_Veloce::AggiornaCodici()
{
    const CascataVeloce& l = logica_;
    int x = Px(150);
    for (size_t k = 0; k < l.codiciRiduttore.size(); ++k) {
        const CodiceOpzione& codice = l.codiciRiduttore[k];
        // Makes the label when this unit has more codes than were needed so far.
        EtichettaCliccabile* etichetta = CodiceRiduttore(static_cast<int>(k));
        // The label is fitted to a new text before it is placed, since its width decides where the
        // next one starts.
        if (etichetta->text() != codice.didascalia) {
            etichetta->setText(codice.didascalia);
            etichetta->adjustSize();
        }
        // Each label right of the one before it, 200 twips apart, in one row.
        etichetta->move(x, Px(360));
        // The position advances for hidden codes as well, so the others do not shift when one
        // disappears.
        x += etichetta->width() + Px(200);
        ColoraCodice(etichetta, codice);
    }
    // Labels left from a unit with more codes are hidden and kept for reuse: with five labels and
    // three codes, labels 3 and 4 go.
    for (size_t k = l.codiciRiduttore.size(); k < Label40.size(); ++k)
        Label40[k]->hide();
    MostraAiuto(Label41, l.aiutoRiduttore);
    // The motor codes have fixed texts and places, so only colour, enabling and visibility change.
    for (size_t i = 0; i < Label57.size(); ++i)
        ColoraCodice(Label57[i], l.codiciMotore[i]);
    MostraAiuto(Label54, l.aiutoMotore);
}

// Handles two things: the press and release of the DXF picture, and moves over the window, the
// frames and the help boxes, which end a hover.
bool Selezione_Veloce::eventFilter(QObject* oggetto, QEvent* evento)
{
    const bool pressione = evento->type() == QEvent::MouseButtonPress;
    if (oggetto == Image1 && (pressione || evento->type() == QEvent::MouseButtonRelease)) {
        auto* mouse = static_cast<QMouseEvent*>(evento);
        // Other buttons on the picture are swallowed without effect, so a right click neither
        // changes the picture nor opens the viewer.
        if (mouse->button() != Qt::LeftButton)
            return true;
        if (pressione)
            Image1_MouseDown();
        else
            Image1_MouseUp(mouse->position().toPoint());
        return true;
    }
    if (evento->type() == QEvent::MouseMove) {
        // Back on the window or a frame: the codes' colours come back and the help goes.
        if (oggetto == Frame3 || oggetto == Frame17 || oggetto == Label54) {
            // With the index at -1, going back to the same code counts as a new hover and brings
            // its help again.
            sorvolatoMotore_ = -1;
            logica_.AggiornaOpzioniMotore();
        } else {
            sorvolatoRiduttore_ = -1;
            logica_.AggirnaForm();
        }
        AggiornaCodici();
    }
    // A move is passed on after the reset, so the control still receives it.
    return QWidget::eventFilter(oggetto, evento);
}

// Hands the selection to the summary and hides this window.
void Selezione_Veloce::Image6_Click()
{
    if (!logica_.avantiVisibile)
        return;
    // Checked before anything is handed over, so that the selection stays as it is when the
    // summary cannot be opened.
    if (!ComandoDisponibile(Comandi::MostraRiassunto())) {
        NonDisponibile();
        return;
    }
    logica_.PreparaConsegna();
    // Taken after PreparaConsegna, so that both texts match the selection as it is handed over.
    // TieneSelezioneCorrente compares them later.
    consegnataRiduttore_ = SelezioneCorrente.DesignazioneRiduttore;
    consegnataMotore_ = SelezioneCorrente.DesignazioneMotore;
    Aggiorna();
    // The window stays loaded with its choices for the summary's back button.
    EseguiComando(Comandi::MostraRiassunto());
    NascondiSchermata(this);
}

// Tells whether the current selection is still the one this window handed on; the summary's back
// command shows the window only then. Before the first handover the stored gear unit text is empty
// and the answer is false. A change in either designation also gives false.
bool Selezione_Veloce::TieneSelezioneCorrente() const
{
    return !consegnataRiduttore_.isEmpty() && consegnataRiduttore_ == SelezioneCorrente.DesignazioneRiduttore
           && consegnataMotore_ == SelezioneCorrente.DesignazioneMotore;
}

// Goes back to the selection and gives up the choices made here. The other window is shown first;
// no member is used after the unloading, as this object is then on its way out.
void Selezione_Veloce::Image7_Click()
{
    EseguiComando(Comandi::MostraSelezione());
    ScaricaSelezioneVeloce();
}

// Leaves for the start in a fixed order: confirmation, emptying the list, unloading, start. A
// refusal at either of the first two steps ends it with the window still open.
void Selezione_Veloce::Image8_Click()
{
    if (!UscitaConfermata())
        return;
    // A list that could not be emptied keeps its rows and this window.
    if (!SvuotaLista(QStringLiteral("NomeLista")))
        return;
    ScaricaSelezioneVeloce();
    TornaInizio();
}

void Selezione_Veloce::Image2_Click()
{
    ApriHelp();
}

// Only shows the pressed picture and notes the press; the viewer opens on release.
void Selezione_Veloce::Image1_MouseDown()
{
    Image1->setPixmap(ImageList1(10));
    pulsanteDxfPremuto_ = true;
}

// Qt sends the release to the label that took the press, even when the pointer has moved off it.
// The picture therefore always goes back, but the viewer opens only for a release inside, which
// lets the user cancel by dragging away.
void Selezione_Veloce::Image1_MouseUp(QPoint punto)
{
    Image1->setPixmap(ImageList1(9));
    // The point is relative to Image1 and the edge at 0 does not count: a picture 55 pixels wide
    // accepts x from 1 to 54.
    const bool dentro = punto.x() > 0 && punto.x() < Image1->width() && punto.y() > 0 && punto.y() < Image1->height();
    const bool premuto = pulsanteDxfPremuto_;
    // Cleared before the command runs, because the viewer is modal and the flag would otherwise
    // stay set while it is open.
    pulsanteDxfPremuto_ = false;
    // The command is tried only after a full click; when it reports false, the user is told that
    // the function is not available.
    if (premuto && dentro && !EseguiComando(ComandoViewDxf()))
        NonDisponibile();
}
