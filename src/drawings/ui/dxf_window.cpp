/*
 * Builds the modal window that shows one view of the selected DXF drawing at a time and passes
 * buttons and mouse to the drawing control. Choosing a view writes the working drawing, has the
 * control read it back, fits it and reports what could not be drawn. The mouse takes a round trip:
 * the control raises its events to the window, which looks at the current mouse mode and calls the
 * matching action on the same control. The tool buttons do little more than change that mode.
 * Button faces come from a numbered picture list, filled on demand and kept for the window's life.
 */
#include "drawings/ui/dxf_window.h"

#include "drawings/dxf_drawing.h"
#include "drawings/ui/drawing_picture.h"
#include "drawings/ui/dxf_view.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "foundation/language.h"
#include "foundation/ui/file_dialogs.h"
#include "foundation/ui/window_kit.h"
#include "startup/ui/main_frame.h"
#include "startup/ui/start_screen.h"
#include "foundation/ui/window_pictures.h"
#include "foundation/ui_services.h"
#include "selection_state/records.h"

#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QTimer>

using kit::Carattere;
using kit::R;

namespace {

// Turns a pair of twips into a pixel point. It serves for window positions and also for offsets
// inside a button.
QPoint P(int x, int y)
{
    return {TwipInPixel(x), TwipInPixel(y)};
}

// Places of the layout, in twips.
constexpr int AltiViste[6] = {4365, 4890, 5415, 5940, 6465, 6990};
// Caption places are given in window coordinates like the buttons themselves, so the constructor
// subtracts the button's corner. For "R" that is 300 - 75 = 225 across and 4440 - 4365 = 75 down,
// in twips.
constexpr int DidascalieViste[6][2] = {{300, 4440}, {330, 4935}, {330, 5490}, {330, 5985}, {330, 6540}, {330, 7035}};
constexpr const char* LettereViste[6] = {"R", "L", "F", "B", "U", "D"};
constexpr int AltiStrumenti[3] = {4380, 5130, 5760};
constexpr int DidascalieStrumenti[3][2] = {{2595, 4455}, {2835, 5175}, {2595, 5805}};
// Four captions, but the place tables above hold three rows: the fourth tool is placed by hand in
// the constructor and must not index them.
constexpr const char* ChiaviStrumenti[4] = {"VIEWDXF STRUMENTO 0", "VIEWDXF STRUMENTO 1", "VIEWDXF STRUMENTO 2",
                                            "VIEWDXF STRUMENTO 3"};
// Twips the caption moves right and down while its button is held.
constexpr int SpostamentoPremuto = 50;

// Button pictures of the window's picture list.
enum Immagine {
    // These numbers index the file table in ImageList1, so both must keep the same order. The two
    // indicators come first because ImageList1 tells them from button faces with a single
    // comparison.
    IndicatoreSpento = 1,
    IndicatoreAcceso = 2,
    VistaRilasciata = 3,
    VistaPremuta = 4,
    StrumentoRilasciato = 5,
    StrumentoPremuto = 6,
    StrumentoAttivo = 7
};

// The help shown over the drawing while the pointer rests on "Move" or "Zoom +/ -":
// the catalogue's picture, or a card that says the same.
ImmagineDisegno AiutoDisegnato(int strumento)
{
    // Only 1 selects the help for moving; any other number gets the zoom text.
    const QString testo =
        strumento == 1
            ? DidascaliaProgramma(ChiaviStrumenti[1]).toUpper() + QStringLiteral("\n\n")
                  + MessaggioProgramma("VIEWDXF AIUTO SPOSTA")
            : DidascaliaProgramma(ChiaviStrumenti[2]).toUpper() + QStringLiteral("\n\n")
                  + MessaggioProgramma("VIEWDXF AIUTO ZOOM");
    // The text is captured by value because the painter function can outlive this call.
    return ImmagineDisegno(QSizeF(4335, 3930), [testo](QPainter& p, const QRectF& r) {
        p.save();
        p.fillRect(r, QColor(255, 255, 225));
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.drawRect(r.adjusted(0.5, 0.5, -1, -1));
        QFont f = p.font();
        // The letters follow the card's height, with a floor of 8 pixels: a card 262 pixels high
        // gives 16, one 100 high would give 6 and so gets 8.
        f.setPixelSize(std::max(8, static_cast<int>(r.height() / 16)));
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(r.adjusted(12, 12, -12, -12), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, testo);
        p.restore();
    });
}

} // namespace

// ------------------------------------------------------------------ buttons

BottoneDxf::BottoneDxf(QWidget* genitore, const QString& didascalia, int facciaPremuta, int facciaRilasciata,
                       std::function<QPixmap(int)> immagini)
    : QWidget(genitore),
      didascalia_(new QLabel(didascalia, this)),
      facciaPremuta_(facciaPremuta),
      facciaRilasciata_(facciaRilasciata),
      faccia_(facciaRilasciata),
      immagini_(std::move(immagini))
{
    // The caption lies over the picture, so without this a press on the words would go to the
    // label and not to the button.
    didascalia_->setAttribute(Qt::WA_TransparentForMouseEvents);
    didascalia_->setAttribute(Qt::WA_TranslucentBackground);
    // Moves must arrive with no mouse button held, otherwise `movimento` could not serve as a
    // hover signal.
    setMouseTracking(true);
}

// Stores the picture number only; the pixmap itself is asked for at the next paint. The face stays
// until another call, a press or a release changes it.
void BottoneDxf::ImpostaFaccia(int indice)
{
    faccia_ = indice;
    update();
}

// Also records the resting place in `posto_`, which press and release use to shift the caption and
// bring it back, so a caption moved by other means would jump at the next click.
void BottoneDxf::PosizionaDidascalia(QPoint punto)
{
    posto_ = punto;
    didascalia_->adjustSize();
    didascalia_->move(posto_);
}

// Needs the font and an earlier PosizionaDidascalia, since it keeps the height from `posto_` and
// changes only the horizontal place.
void BottoneDxf::CentraDidascalia()
{
    constexpr int Margine = 3;
    constexpr qreal PuntiMinimi = 6;
    QFont f = didascalia_->font();
    // Shrinks by a quarter point until the text fits with 3 pixels free on each side, and stops at
    // 6 points even if it is still too wide. From 9.75 the sizes tried are 9.5, 9.25 and so on
    // down to 6.
    while (QFontMetrics(f).horizontalAdvance(didascalia_->text()) > width() - 2 * Margine
           && f.pointSizeF() - 0.25 >= PuntiMinimi)
        f.setPointSizeF(f.pointSizeF() - 0.25);
    didascalia_->setFont(f);
    didascalia_->adjustSize();
    // Goes through PosizionaDidascalia so that the centred place becomes the resting place too.
    PosizionaDidascalia(QPoint((width() - didascalia_->width()) / 2, posto_.y()));
}

void BottoneDxf::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Without a picture source, or with a null picture, nothing is painted and the caption stands
    // alone.
    const QPixmap faccia = immagini_ ? immagini_(faccia_) : QPixmap();
    if (!faccia.isNull())
        p.drawPixmap(rect(), faccia);
}

void BottoneDxf::mousePressEvent(QMouseEvent* evento)
{
    ImpostaFaccia(facciaPremuta_);
    // Offset from the resting place, not from the current one, so repeated presses do not add up.
    didascalia_->move(posto_ + P(SpostamentoPremuto, SpostamentoPremuto));
    pulsantePremuto_ = true;
    evento->accept();
}

void BottoneDxf::mouseReleaseEvent(QMouseEvent* evento)
{
    // The released face is set before the action runs. A tool's action may then light its own
    // button, and that highlight would be lost if this came after it.
    ImpostaFaccia(facciaRilasciata_);
    const bool eraPremuto = pulsantePremuto_;
    pulsantePremuto_ = false;
    evento->accept();
    // A release with no press recorded on this button must not start the action.
    if (!eraPremuto)
        return;
    didascalia_->move(posto_);
    const QPointF q = evento->position();
    // Strictly inside the button's picture.
    if (q.x() > 0 && q.y() > 0 && q.x() < width() && q.y() < height() && azione)
        azione();
}

void BottoneDxf::mouseMoveEvent(QMouseEvent* evento)
{
    // Runs on each move over the button, so the handler has to be cheap when called repeatedly.
    if (movimento)
        movimento();
    evento->accept();
}

// ------------------------------------------------------------------ window

namespace {

QString CaptionChiudi()
{
    return DidascaliaProgramma("VIEWDXF CHIUDI");
}

} // namespace

// Builds the child widgets first and only then asks whether a drawing is available, so the public
// pointers are valid even when the window is not going to open.
ViewDXF::ViewDXF(QWidget* genitore)
    : QDialog(genitore, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("ViewDXF"));
    setWindowTitle(QStringLiteral("LUNARDESTRO GROUP"));
    setModal(true);
    setMouseTracking(true);
    setGeometry(QRect(P(45, 390), R(0, 0, 12135, 7980).size()));
    // Fixes the size just computed from twips; the children are placed at absolute positions and
    // no layout would rearrange them.
    setFixedSize(size());

    const auto immagini = [this](int i) { return ImageList1(i); };

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(R(0, 0, 3960, 3960));
    Image1->setScaledContents(true);
    // Mouse events the label does not handle stop here instead of going on to the dialog.
    Image1->setAttribute(Qt::WA_NoMousePropagation);

    for (int i = 0; i < 6; ++i) {
        auto* b = new BottoneDxf(this, QString::fromLatin1(LettereViste[i]), VistaPremuta, VistaRilasciata, immagini);
        b->setObjectName(QStringLiteral("Image2_") + QString::number(i));
        b->setGeometry(R(75, AltiViste[i], 720, 405));
        b->Didascalia()->setFont(Carattere(12, true));
        b->PosizionaDidascalia(P(DidascalieViste[i][0] - 75, DidascalieViste[i][1] - AltiViste[i]));
        b->setCursor(Qt::PointingHandCursor);
        // The index is captured by value, so each button keeps its own view number after the loop
        // ends.
        b->azione = [this, i] { MostraVista(i); };
        Vista[static_cast<size_t>(i)] = b;

        auto* indicatore = new QLabel(this);
        indicatore->setObjectName(QStringLiteral("Image4_") + QString::number(i));
        indicatore->setGeometry(R(900, AltiViste[i], 360, 360));
        indicatore->setScaledContents(true);
        indicatore->setAttribute(Qt::WA_NoMousePropagation);
        indicatore->setPixmap(ImageList1(IndicatoreSpento));
        Image4[static_cast<size_t>(i)] = indicatore;
    }

    for (int i = 0; i < 4; ++i) {
        auto* b = new BottoneDxf(this, DidascaliaProgramma(ChiaviStrumenti[i]), StrumentoPremuto,
                                 StrumentoRilasciato, immagini);
        b->setObjectName(QStringLiteral("Image3_") + QString::number(i));
        b->Didascalia()->setFont(Carattere(9.75, true));
        if (i < 3) {
            b->setGeometry(R(2295, AltiStrumenti[i], 1740, 390));
            b->PosizionaDidascalia(P(DidascalieStrumenti[i][0] - 2295, DidascalieStrumenti[i][1] - AltiStrumenti[i]));
        } else {
            // The redline tool: nothing else reaches the control's redline mode.
            b->setGeometry(R(1320, 5760, 915, 390));
            b->PosizionaDidascalia(P(0, 45));
        }
        // Must follow PosizionaDidascalia above, which supplies the caption's height. "Zoom ALL"
        // keeps its place from the table.
        if (i != 0)
            b->CentraDidascalia();   // "Move", "Zoom +/ -" (and "Redline") centred on their faces
        if (i == 0)
            b->setCursor(Qt::PointingHandCursor);
        b->azione = [this, i] { ImpostaModalitaVista(i); };
        // Only moving and zooming have a help picture; the other two tools leave `movimento` empty
        // and the button skips it.
        if (i == 1 || i == 2)
            b->movimento = [this, i] { AiutoStrumento(i); };
        Strumento[static_cast<size_t>(i)] = b;
    }

    SalvaCome = new BottoneDxf(this, DidascaliaProgramma("VIEWDXF SALVA"), StrumentoPremuto,
                               StrumentoRilasciato, immagini);
    SalvaCome->setObjectName(QStringLiteral("Image5"));
    SalvaCome->setGeometry(R(2295, 6510, 1740, 390));
    SalvaCome->Didascalia()->setFont(Carattere(9.75, true));
    SalvaCome->PosizionaDidascalia(P(2595 - 2295, 6585 - 6510));
    // A longer caption than "SAVE AS..." ("ENREGISTRER...") is centred, smaller where it must.
    if (SalvaCome->Didascalia()->geometry().right() > SalvaCome->width() - 3)
        SalvaCome->CentraDidascalia();
    SalvaCome->azione = [this] { EsportaFile(); };
    // Disabled until MostraVista has built a drawing, since before that there is no file of this
    // window's to copy.
    SalvaCome->setEnabled(false);

    Posta = new BottoneDxf(this, QStringLiteral("@"), StrumentoPremuto, StrumentoRilasciato, immagini);
    Posta->setObjectName(QStringLiteral("Image6"));
    Posta->setGeometry(R(2295, 7155, 1740, 390));
    Posta->Didascalia()->setFont(Carattere(12, true));
    Posta->PosizionaDidascalia(P(3015 - 2295, 7200 - 7155));
    Posta->azione = [this] { ApriPosta(); };

    // Its own way out, for window systems that give a fixed dialog no close button.
    Chiudi = new BottoneDxf(this, CaptionChiudi(), StrumentoPremuto, StrumentoRilasciato, immagini);
    Chiudi->setObjectName(QStringLiteral("Chiudi"));
    Chiudi->setGeometry(R(1320, 7155, 915, 390));
    Chiudi->Didascalia()->setFont(Carattere(9.75, true));
    Chiudi->PosizionaDidascalia(P(0, 45));
    Chiudi->CentraDidascalia();
    Chiudi->azione = [this] { close(); };

    DXF1 = new VistaDxf(this);
    DXF1->setObjectName(QStringLiteral("DXF1"));
    DXF1->setGeometry(PostoDisegno());
    // The control raises raw events and the window answers by calling the control back, so the
    // choice of action by mouse mode stays in DXF1_MouseDown.
    DXF1->MouseDown = [this](Qt::MouseButton b, QPointF q) { DXF1_MouseDown(b, q); };
    DXF1->MouseMove = [this](QPointF q) { DXF1_MouseMove(q); };
    DXF1->MouseUp = [this](QPointF) { DXF1_MouseUp(); };
    DXF1->hide();

    // The status line lies over the foot of the drawing and lets the mouse through.
    StatoDisegno = new QLabel(this);
    StatoDisegno->setObjectName(QStringLiteral("StatoDisegno"));
    PosizionaStato();
    StatoDisegno->setStyleSheet(QStringLiteral("background: rgba(40, 40, 40, 210); color: white; padding-left: 6px;"));
    StatoDisegno->setAttribute(Qt::WA_TransparentForMouseEvents);
    StatoDisegno->setTextFormat(Qt::PlainText);   // entity names come from the file
    StatoDisegno->hide();

    Picture1 = new QuadroImmagine(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(R(4185, 2520, 4335, 3930));
    // A move over the help itself reaches the window, which hides it.
    Picture1->setMouseTracking(true);
    Picture1->hide();

    // Loading: nothing more when the configuration has no DXF drawing.
    disponibile_ = RestrizioneDXF();
    if (!disponibile_)
        return;
    // The series' view key; series S falls back on series C's when it has none.
    static const char* const chiavi[][2] = {
        {"A", "Adxf.gif"}, {"C", "Cdxf.gif"}, {"F", "Fdxf.gif"}, {"KZ", "KZdxf.gif"}, {"S", "Sdxf.gif"}};
    // Stays empty for a series not in the table, and the view key is then left without a picture.
    QString chiave;
    for (const auto& c : chiavi)
        if (StatoSelezione.Serie == QLatin1String(c[0]))
            chiave = QLatin1String(c[1]);
    if (chiave == QLatin1String("Sdxf.gif") && CercaFileBmpGif(PathDati + QStringLiteral("Disegni/BMP_GIF/") + chiave).isEmpty())
        chiave = QStringLiteral("Cdxf.gif");
    if (!chiave.isEmpty()) {
        const QString file = CercaFileBmpGif(PathDati + QStringLiteral("Disegni/BMP_GIF/") + chiave);
        if (!file.isEmpty())
            Image1->setPixmap(QPixmap(file));
    }
}

// Returns a face from the cache, else from the catalogue, else draws it. Numbers outside 1 to 7
// give a null pixmap, which the button's paint accepts.
QPixmap ViewDXF::ImageList1(int indice) const
{
    static const char* const file[8] = {"",
                                        "VistaNonScelta.bmp",
                                        "VistaScelta.bmp",
                                        "VistaDxf.bmp",
                                        "VistaDxfb.bmp",
                                        "StrumentoDxf.bmp",
                                        "StrumentoDxfb.bmp",
                                        "StrumentoDxfAttivo.bmp"};
    if (indice < 1 || indice > 7)
        return {};
    // A reference into the cache: the first access creates a null entry, and assigning to `p`
    // fills it for later calls. The cache is mutable because this method is const.
    QPixmap& p = immagini_[indice];
    if (!p.isNull())
        return p;
    p = ImmaginiFinestre::DaCatalogo(QString::fromLatin1(file[indice]));
    if (!p.isNull())
        return p;
    // Drawn faces when the catalogue has none.
    if (indice <= IndicatoreAcceso) {
        p = QPixmap(24, 24);
        p.fill(Qt::transparent);
        QPainter q(&p);
        q.setRenderHint(QPainter::Antialiasing);
        q.setPen(QPen(Qt::darkGray, 1));
        q.setBrush(indice == IndicatoreAcceso ? QColor(255, 140, 0) : Qt::white);
        q.drawEllipse(QRectF(4, 4, 16, 16));
        return p;
    }
    // Faces 4 and 6 are drawn pressed, 3, 5 and 7 released. The active one, 7, then gets a
    // translucent orange wash to stand apart from 5.
    p = ImmaginiFinestre::Bottone(QSize(116, 26), indice == VistaPremuta || indice == StrumentoPremuto);
    if (indice == StrumentoAttivo) {
        QPainter q(&p);
        q.fillRect(p.rect(), QColor(255, 140, 0, 110));
    }
    return p;
}

// The design square ends exactly at the window's right edge, 4080 + 8055 = 12135 twips, but is 75
// twips taller than the 7980 of the window. The intersection trims that, and more on a smaller
// window.
QRect ViewDXF::PostoDisegno() const
{
    return R(4080, 0, 8055, 8055).intersected(rect());
}

// Measured from the window's foot and the drawing's width, so it has to run again after each
// change of the drawing's place.
void ViewDXF::PosizionaStato()
{
    StatoDisegno->setGeometry(DXF1->x(), height() - 22, DXF1->width(), 22);
}

// Does nothing before the drawing control exists or while its place is unchanged. A hidden drawing
// is only moved, as MostraVista fits it before showing it.
void ViewDXF::resizeEvent(QResizeEvent* evento)
{
    QDialog::resizeEvent(evento);
    // On a screen narrower than the window the drawing takes what is left of it and
    // fits itself again: none of it is out of reach.
    if (!DXF1 || DXF1->geometry() == PostoDisegno())
        return;
    DXF1->setGeometry(PostoDisegno());
    PosizionaStato();
    if (DXF1->isVisible())
        DXF1->AdattaTutto();
}

// Shows the first view once only; a later show of the same window keeps the view the user had.
void ViewDXF::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (!primaAttivazione_)
        return;
    primaAttivazione_ = false;
    // The window paints first; then the view "R" as a completed press of its button.
    QTimer::singleShot(0, this, [this] {
        Vista[0]->ImpostaFaccia(VistaRilasciata);
        MostraVista(0);
    });
}

// Switches to view `i`, from 0 to 5; other numbers are ignored. The indicator and `vistaScelta_`
// change before the drawing is built, so they name the requested view even when building or
// reading fails.
void ViewDXF::MostraVista(int i)
{
    if (i < 0 || i >= 6)
        return;
    // All indicators are cleared rather than just the previous one, so there is no need to know
    // which was lit.
    for (QLabel* indicatore : Image4)
        indicatore->setPixmap(ImageList1(IndicatoreSpento));
    Image4[static_cast<size_t>(i)]->setPixmap(ImageList1(IndicatoreAcceso));
    vistaScelta_ = i;
    // The old drawing and its status go first: on either early return below, nothing of the
    // previous view may remain beside the new indicator.
    DXF1->hide();
    StatoDisegno->hide();
    QString disegno;
    const bool fatta = CreaFileDXF(QString::fromLatin1(LettereViste[i]), &disegno);
    // A view that could not be built leaves nothing to save.
    SalvaCome->setEnabled(fatta);
    if (!fatta)
        return;
    if (!DXF1->ImpostaFile(FileDxfLavoro())) {
        // Written but not to be shown: the user is told which drawing; it can still be saved.
        AvvisaLetturaDxf(DXF1->EsitoLettura(), disegno);
        return;
    }
    // Reset and fit come before the control is shown, so it first appears already fitted.
    DXF1->ReimpostaVista(0);
    DXF1->AdattaTutto();
    DXF1->show();
    // Never silent about what the drawing holds and the view leaves out.
    QStringList stato;
    if (const QString nonDisegnati = DXF1->NonDisegnati(); !nonDisegnati.isEmpty())
        stato << LeggiMessaggio(QStringLiteral("DXF MES NON DISEGNATI"), false) + QLatin1Char(' ') + nonDisegnati;
    if (const int annidati = DXF1->TroppoAnnidati(); annidati > 0)
        stato << LeggiMessaggio(QStringLiteral("DXF MES ANNIDATI"), false).arg(annidati).arg(kAnnidamentoMassimoDxf);
    // Both notices can apply together and are joined with a semicolon; with neither, the line is
    // hidden.
    StatoDisegno->setText(stato.join(QStringLiteral("; ")));
    StatoDisegno->setVisible(!stato.isEmpty());
    StatoDisegno->raise();
}

// Tool 0 acts once and leaves mouse mode and highlight as they were. The others set a lasting mode
// and light their own button.
void ViewDXF::ImpostaModalitaVista(int strumento)
{
    // Starts at 1 because "Zoom ALL" has no mode to show. Lighting one tool releases the other
    // two.
    const auto evidenzia = [this](int attivo) {
        for (int k = 1; k < 4; ++k)
            Strumento[static_cast<size_t>(k)]->ImpostaFaccia(k == attivo ? StrumentoAttivo : StrumentoRilasciato);
    };
    switch (strumento) {
    case 0:
        DXF1->AdattaTutto();
        break;
    case 1:
        DXF1->ImpostaModalitaMouse(VistaDxf::ModalitaSposta);
        evidenzia(1);
        break;
    case 2:
        DXF1->ImpostaModalitaMouse(VistaDxf::ModalitaZoom);
        evidenzia(2);
        break;
    case 3:
        DXF1->ImpostaModalitaMouse(VistaDxf::ModalitaRedline);
        evidenzia(3);
        break;
    default:
        break;
    }
}

void ViewDXF::EsportaFile()
{
    // The dialog takes its title from the button's caption, so both follow the program's language.
    // An empty name means there is nothing to save.
    QString nome = ScegliFileDaSalvare(this, SalvaCome->Didascalia()->text(), QString(),
                                       QStringLiteral("DXF (*.dxf)"));
    if (nome.isEmpty())
        return;
    // Only a name with no suffix gets one: "plan" becomes "plan.dxf", while "plan.txt" stays as
    // typed.
    if (QFileInfo(nome).suffix().isEmpty())
        nome += QStringLiteral(".dxf");
    SalvaFile(nome);
}

// The result tells the caller whether the copy was made; the error text has already been shown by
// then.
bool ViewDXF::SalvaFile(const QString& destinazione)
{
    QString errore;
    if (EsportaFileDxf(destinazione, &errore))
        return true;
    MsgBox(errore, Pulsanti::Ok, {}, IconaMessaggio::Avviso);
    return false;
}

void ViewDXF::ApriPosta()
{
    ApriEmail(IndirizzoEmail());
}

void ViewDXF::DXF1_MouseDown(Qt::MouseButton pulsante, QPointF punto)
{
    switch (DXF1->ModalitaMouse()) {
    case VistaDxf::ModalitaZoom:
        DXF1->PremiZoom(punto, pulsante);
        break;
    case VistaDxf::ModalitaRedline: {
        // A function set in `ChiediTestoRedline` takes the place of the input box. Cancelling the
        // box gives an empty string, and an empty text writes nothing on the drawing.
        const QString testo = ChiediTestoRedline
                                  ? ChiediTestoRedline()
                                  : QInputDialog::getText(this, TitoloApplicazione(),
                                                          MessaggioProgramma("VIEWDXF MES NOTA"));
        if (!testo.isEmpty())
            DXF1->TestoRedline(punto, testo, VistaDxf::LayerRedline, 0);
        break;
    }
    case VistaDxf::ModalitaNessuna:
    case VistaDxf::ModalitaSposta:
    case VistaDxf::ModalitaAltra:
        DXF1->PremiSposta(punto);
        break;
    default:
        break;
    }
}

// The pointer being over the drawing also means it has left the tool buttons, so the hover help
// goes.
void ViewDXF::DXF1_MouseMove(QPointF punto)
{
    DXF1->MuoviPuntatore(punto);
    AiutoStrumento(-1);
}

void ViewDXF::DXF1_MouseUp()
{
    DXF1->Rilascia();
}

// Called on each mouse move, with a tool number from the buttons and -1 from the drawing or the
// window.
void ViewDXF::AiutoStrumento(int strumento)
{
    if (strumento < 0) {
        Picture1->hide();
        return;
    }
    // While a help is up it is neither reloaded nor replaced, which spares a file search at each
    // move. Another tool's help needs the first one hidden.
    if (Picture1->isVisible())
        return;
    const QString file = CercaFileBmpGif(PathDati + QStringLiteral("Disegni/BMP_GIF/")
                                         + (strumento == 1 ? QStringLiteral("move.wmf") : QStringLiteral("mouseon.wmf")));
    // When the file yields no picture, the drawn card takes its place.
    const std::optional<ImmagineDisegno> catalogo = ImmagineDisegno::DaFile(file);
    Picture1->ImpostaImmagine(catalogo ? *catalogo : AiutoDisegnato(strumento));
    Picture1->show();
    // The drawing and the status line share this area, and MostraVista raises the latter, so the
    // help has to be brought to the front each time.
    Picture1->raise();
}

// Reached by moves over the window's bare surface and over the help itself, as between two
// buttons.
void ViewDXF::mouseMoveEvent(QMouseEvent* evento)
{
    AiutoStrumento(-1);
    QDialog::mouseMoveEvent(evento);
}

// The dialog lives on the stack: exec blocks until it is closed, and its widgets and cached
// pictures go with it on return. With no owner given, the main frame is the parent.
void ApriViewDXF(QWidget* proprietario)
{
    ViewDXF finestra(proprietario ? proprietario : FramePrincipale());
    if (!finestra.Disponibile())
        return;
    finestra.exec();
}
