/*
 * Runs the window in which one of five series is picked, with four command buttons around the
 * pictures. Mouse events on the series areas and the buttons arrive in eventFilter: a press on an
 * area goes straight to Image1_MouseDown, while a button acts on release, through Premi, Rilascia
 * and Azione. The mode lives in StatoSelezione.SelezioneGuidata, -1 for guided and 0 for quick,
 * and is read when a series is pressed. Screens that open the window use the AbilitaX methods to
 * set which buttons show. Ways out ask for the next screen first and then hide or unload this one.
 */
#include "startup/ui/series_choice.h"

#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/failure_report.h"
#include "foundation/file_store.h"
#include "foundation/navigation.h"
#include "startup/series_pictures.h"
#include "startup/startup.h"
#include "startup/working_list.h"
#include "foundation/ui/file_dialogs.h"
#include "foundation/ui/clickable_label.h"
#include "startup/ui/main_frame.h"
#include "foundation/ui/translate.h"
#include "foundation/ui/window_pictures.h"
#include "selection_state/records.h"
#include "selection_state/series_availability.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

struct AreaSerie {
    int sinistra, alto, larghezza, altezza;   // twips
    // Where paintEvent puts the mark of a series that cannot be chosen, given apart from the click
    // area's rectangle.
    int marchioX, marchioY;                   // twips
    const char* serie;
};

// Index 0 KZ, 1 C, 2 S, 3 A, 4 F, over the framed squares of the background.
constexpr AreaSerie Aree[5] = {
    {4320, 765, 3135, 3135, 5000, 1500, "KZ"}, {8415, 765, 3135, 3180, 9000, 1500, "C"},
    {315, 4545, 3135, 3135, 1000, 5000, "S"},  {4365, 4545, 3135, 3135, 5000, 5000, "A"},
    {8415, 4545, 3135, 3135, 9000, 5000, "F"},
};

struct PostoComando {
    int sinistra, alto;                  // image, twips
    // A zero lampadaSinistra makes the constructor skip the lamp label, so Comando::lampada stays
    // null for that button.
    int lampadaSinistra, lampadaAlto;    // 0 when the button has no lamp
    const char* didascalia;
    // Tag given to the caption label, next to the Italian text it starts with.
    const char* chiave;
    qreal punti;
};

// The order must follow the enum Bottone, since the same number indexes this table and comandi:
// Guidata 0, Rapida 1, Archivio 2, Setup 3.
constexpr PostoComando Posti[4] = {
    {135, 2250, 3465, 2340, "Selezione", "SELEZIONE L1", 12},
    {150, 2925, 3450, 3000, "Selezione rapida", "SELEZIONE L2", 12},
    {300, 8325, 0, 0, "Archivio selezioni", "SELEZIONE L3", 12},
    {4425, 8325, 0, 0, "Setup", "SELEZIONE L4", 14.25},
};

// One size serves the four buttons: the two pictures are made at it and the labels take it, so
// swapping pictures on a press moves nothing.
constexpr int LarghezzaBottone = 3105;
constexpr int AltezzaBottone = 495;
constexpr int Spostamento = 50;   // twips the caption moves while a button is down

// Reads the availability flag on each call, so a change shows at the next paint. The cases must
// keep the index order of Aree; index 4 falls to the default.
qint16 FlagSerie(int indice)
{
    switch (indice) {
    case 0: return SerieAbilitataKZ;
    case 1: return SerieAbilitataC;
    case 2: return SerieAbilitataS;
    case 3: return SerieAbilitataA;
    default: return SerieAbilitataF;
    }
}

} // namespace

// An index outside 0 to 4 gives a null string instead of reading past the table.
QString Selezione::SerieDi(int indice)
{
    return indice >= 0 && indice < 5 ? QString::fromLatin1(Aree[indice].serie) : QString();
}

Selezione::Selezione(QWidget* genitore)
    : QWidget(genitore),
      sfondo_(ImmaginiFinestre::SfondoSelezione()),
      rilasciato_(ImmaginiFinestre::Bottone(QSize(Px(LarghezzaBottone), Px(AltezzaBottone)), false)),
      premuto_(ImmaginiFinestre::Bottone(QSize(Px(LarghezzaBottone), Px(AltezzaBottone)), true)),
      lampadaSpenta_(ImmaginiFinestre::Lampada(false)),
      lampadaAccesa_(ImmaginiFinestre::Lampada(true)),
      nonDisponibile_(ImmaginiFinestre::CaricaNonDisponibile())
{
    setObjectName(QStringLiteral("Selezione"));
    setWindowTitle(QStringLiteral("01 LUNARDESTRO GROUP"));
    setFixedSize(Px(12000), Px(9000));

    for (int i = 0; i < 5; ++i) {
        // The area draws nothing of its own: the picture belongs to the background, and this
        // widget just catches presses and shows the hand cursor.
        auto* area = new QWidget(this);
        area->setGeometry(Px(Aree[i].sinistra), Px(Aree[i].alto), Px(Aree[i].larghezza), Px(Aree[i].altezza));
        area->setCursor(Qt::PointingHandCursor);
        area->setObjectName(QStringLiteral("Image1_") + QString::number(i));
        area->installEventFilter(this);
        Image1[i] = area;
    }

    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    for (int b = 0; b < 4; ++b) {
        Comando& c = comandi[b];
        c.immagine = new QLabel(this);
        c.immagine->setPixmap(rilasciato_);
        c.immagine->setGeometry(Px(Posti[b].sinistra), Px(Posti[b].alto), Px(LarghezzaBottone), Px(AltezzaBottone));
        // Picture and caption are both filtered because the caption lies over the picture and
        // would otherwise swallow the presses in the middle of the button.
        c.immagine->installEventFilter(this);
        c.didascalia = new QLabel(QString::fromLatin1(Posti[b].didascalia), this);
        ImpostaTag(c.didascalia, QString::fromLatin1(Posti[b].chiave));
        font.setPointSizeF(Posti[b].punti);
        c.didascalia->setFont(font);
        c.didascalia->setStyleSheet(QStringLiteral("color: white;"));
        c.didascalia->setAlignment(Qt::AlignCenter);
        c.didascalia->installEventFilter(this);
        if (Posti[b].lampadaSinistra) {
            c.lampada = new QLabel(this);
            c.lampada->setGeometry(Px(Posti[b].lampadaSinistra), Px(Posti[b].lampadaAlto), Px(360), Px(360));
        }
    }

    Image6 = new EtichettaCliccabile(this);
    Image6->setPixmap(ImmaginiFinestre::Aiuto(QSize(Px(390), Px(405))));
    Image6->setGeometry(Px(11160), Px(8415), Px(390), Px(405));
    Image6->setCursor(Qt::PointingHandCursor);
    Image6->clic = [this] { Image6_Click(); };
    ImageNext = new EtichettaCliccabile(this);
    ImageNext->setPixmap(ImmaginiFinestre::Indietro(QSize(Px(825), Px(420))));
    ImageNext->setGeometry(Px(10215), Px(8400), Px(825), Px(420));
    ImageNext->setCursor(Qt::PointingHandCursor);
    ImageNext->clic = [this] { ImageNext_Click(); };

    // Load.
    CaricaDisegniBottoni();
    // Must agree with the lamps that CaricaDisegniBottoni has just set, guided lit and quick dark;
    // that method leaves the mode itself alone.
    StatoSelezione.SelezioneGuidata = -1;
    TraduciForm(this);
}

void Selezione::showEvent(QShowEvent* evento)
{
    // A language chosen on the start screen shows at the next visit.
    TraduciForm(this);
    for (Comando& c : comandi) {
        // Translation can change the text's length, so the caption is resized before it is centred
        // on its picture. A caption of 100 by 20 pixels has its own centre at (49, 9), and its
        // corner goes that far left of and above the picture's centre.
        c.didascalia->adjustSize();
        const QRect immagine = c.immagine->geometry();
        c.didascalia->move(immagine.center() - c.didascalia->rect().center());
    }
    QWidget::showEvent(evento);
}

// Puts the buttons back to released pictures and the guided lamp lit. It does not change the mode,
// so a caller must see that SelezioneGuidata is -1 as well.
void Selezione::CaricaDisegniBottoni()
{
    for (Comando& c : comandi)
        c.immagine->setPixmap(rilasciato_);
    comandi[Guidata].lampada->setPixmap(lampadaAccesa_);
    comandi[Rapida].lampada->setPixmap(lampadaSpenta_);
}

void Selezione::MostraComando(int bottone, bool visibile)
{
    Comando& c = comandi[bottone];
    c.immagine->setVisible(visibile);
    c.didascalia->setVisible(visibile);
    // Archivio and Setup have no lamp.
    if (c.lampada)
        c.lampada->setVisible(visibile);
}

void Selezione::AbilitaXSelezione()
{
    for (int b = 0; b < 4; ++b)
        MostraComando(b, true);
}

void Selezione::AbilitaXNuovaSelezione()
{
    // Showing all four first makes the result independent of what an earlier opening had hidden.
    AbilitaXSelezione();
    MostraComando(Archivio, false);
}

void Selezione::AbilitaXApplicazioni()
{
    MostraComando(Guidata, false);
    MostraComando(Rapida, false);
    MostraComando(Archivio, false);
    MostraComando(Setup, true);
    // With both mode buttons hidden the user cannot pick a mode, so a series press from here takes
    // the guided path.
    StatoSelezione.SelezioneGuidata = -1;
    comandi[Guidata].lampada->setPixmap(lampadaAccesa_);
}

void Selezione::VietaSerieNonIdonee()
{
    // Enough to apply new flags: the repaint reads them again and shows or hides the click areas.
    // The repaint comes later, from the event loop, not before this returns.
    update();
}

void Selezione::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, sfondo_);
    // A, S, F, C, KZ: a series that cannot be chosen gets the mark and takes no presses.
    for (int indice : {3, 2, 4, 1, 0}) {
        const bool abilitata = FlagSerie(indice) != 0;
        if (!abilitata)
            ImmaginiFinestre::DisegnaNonDisponibile(p, QPoint(Px(Aree[indice].marchioX), Px(Aree[indice].marchioY)),
                                                    nonDisponibile_);
        // Hiding the area is what blocks the choice, since the filter gets no press from a hidden
        // widget. Setting a visibility the area already has does nothing, so this does not cause
        // endless repaints.
        Image1[indice]->setVisible(abilitata);
    }
}

bool Selezione::eventFilter(QObject* oggetto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonRelease && tipo != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(oggetto, evento);
    for (int i = 0; i < 5; ++i) {
        if (oggetto == Image1[i]) {
            if (tipo == QEvent::MouseButtonPress)
                Image1_MouseDown(i);
            // Releases and double clicks on an area are swallowed too, so a double click picks the
            // series once.
            return true;
        }
    }
    for (int b = 0; b < 4; ++b) {
        const Comando& c = comandi[b];
        if (oggetto != c.immagine && oggetto != c.didascalia)
            continue;
        // A double click's second press is not a press: its release only restores the picture.
        if (tipo == QEvent::MouseButtonPress) {
            Premi(b);
        } else if (tipo == QEvent::MouseButtonRelease) {
            const QPoint punto = static_cast<QMouseEvent*>(evento)->position().toPoint();
            // The event's point is relative to the widget that got it. On the caption it is
            // shifted to the picture's coordinates: caption at (110, 50), picture at (100, 40),
            // point (5, 5) gives (15, 15).
            Rilascia(b, oggetto == c.immagine ? punto : c.didascalia->pos() + punto - c.immagine->pos());
        }
        return true;
    }
    return QWidget::eventFilter(oggetto, evento);
}

void Selezione::Premi(int bottone)
{
    Comando& c = comandi[bottone];
    c.immagine->setPixmap(premuto_);
    c.didascalia->move(c.didascalia->pos() + QPoint(Px(Spostamento), Px(Spostamento)));
    // -1 marks a press waiting for its release; Rilascia does nothing but restore the picture
    // without it.
    BottonePremuto = -1;
}

void Selezione::Rilascia(int bottone, QPoint puntoImmagine)
{
    Comando& c = comandi[bottone];
    c.immagine->setPixmap(rilasciato_);
    // Without a matching press the caption was not moved, and moving it back would make it drift
    // up and left at each such release.
    if (BottonePremuto != -1)
        return;
    // The caption goes back before the action: the action may unload this window.
    c.didascalia->move(c.didascalia->pos() - QPoint(Px(Spostamento), Px(Spostamento)));
    BottonePremuto = 0;
    const QSize dimensione = c.immagine->size();
    // The action runs when the release falls inside the picture, x from 1 to width - 1 and y
    // likewise. Dragging off the button before letting go cancels it.
    if (puntoImmagine.x() > 0 && puntoImmagine.x() < dimensione.width() && puntoImmagine.y() > 0 &&
        puntoImmagine.y() < dimensione.height())
        Azione(bottone);
}

void Selezione::Azione(int bottone)
{
    switch (bottone) {
    case Guidata:
        comandi[Guidata].lampada->setPixmap(lampadaAccesa_);
        comandi[Rapida].lampada->setPixmap(lampadaSpenta_);
        // Choosing a mode opens nothing: the value waits for the next series press.
        StatoSelezione.SelezioneGuidata = -1;
        break;
    case Rapida:
        comandi[Rapida].lampada->setPixmap(lampadaAccesa_);
        comandi[Guidata].lampada->setPixmap(lampadaSpenta_);
        StatoSelezione.SelezioneGuidata = 0;
        break;
    case Archivio:
        // This may unload the window, so no member is used after the call, here or in Rilascia.
        CaricaSelezione();
        break;
    case Setup:
        EseguiComando(Comandi::MostraSetup());
        break;
    default:
        break;
    }
}

void Selezione::Image1_MouseDown(int indice)
{
    const QString serie = SerieDi(indice);
    // Kept so that a failed connection can put the former series back.
    const QString primaSerie = StatoSelezione.Serie;
    StatoSelezione.Serie = serie;
    const short esito = CollegaDBSerie(serie);
    // The user asked for this file now: its failure is told even if told before.
    DimenticaGuastiFile(DBSerie.DataBaseName());
    ControllaEsitoDB(esito);
    // -1 means the catalogue opened; any other result ends here, before the comparison series or
    // the duty conditions are touched.
    if (esito != -1) {
        // Without its catalogue the series has nothing to select: the user stays here
        // and can choose another, instead of meeting the same failure at every step.
        StatoSelezione.Serie = primaSerie;
        return;
    }
    RiferimentoConfronto.Serie = serie;
    // A series picked here starts a new selection: the duty answered for the one left
    // before is not this one's.
    AzzeraCondizioniServizio();
    CaricaImmaginiSerie();
    bool aperta = false;
    // Nonzero is guided, which loads the shapes by size before its window opens; quick goes
    // straight to its own window.
    if (StatoSelezione.SelezioneGuidata) {
        CaricaFormePerGrandezza();
        aperta = EseguiComando(Comandi::ApriSelezioneGuidata());
    } else {
        aperta = EseguiComando(Comandi::ApriSelezioneVeloce());
    }
    // If the command did not open its window this one stays, or the user would be left with no
    // screen.
    if (aperta)
        NascondiSchermata(this);
}

void Selezione::ImageNext_Click()
{
    // Goes back to where the user came from: -1 means the applications screen, while the start
    // screen sets 0 before it opens this window.
    const bool mostrata = SelezioneDaApplicazione == -1 ? EseguiComando(Comandi::MostraApplicazioni())
                                                        : EseguiComando(Comandi::MostraInizio());
    if (mostrata)
        NascondiSchermata(this);
}

void Selezione::Image6_Click()
{
    ApriHelp();
}

void Selezione::CaricaSelezione()
{
    // The list is shown by the summary window: without it there is nowhere to load to.
    if (!ComandoDisponibile(Comandi::ApriListaRiassunto()))
        return;
    const QString file = sceltaFile ? sceltaFile()
                                    : ScegliFileDaAprire(this, QString(),
                                                         PathProgramma + QStringLiteral("SaveSelezioni/"),
                                                         QStringLiteral("(SAVE) (*.mdb)"));
    // A cancelled dialog gives an empty name, and the test stops there without trying to load. A
    // file that fails to load leaves FileListaCorrente as it was.
    if (file.isEmpty() || !CaricaFileLista(file))
        return;
    FileListaCorrente = file;
    EseguiComando(Comandi::ApriListaRiassunto(), file);
    if (MDIForm1* frame = FramePrincipale())
        frame->ScaricaSelezione();
}
