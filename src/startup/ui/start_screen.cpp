/*
 * Shows the program's start screen and its information box. A click on any part of a menu entry
 * leads to Image1_Click, which opens another screen or a companion program, while moves over the
 * entries and the bare window keep one entry enlarged at most. A flag click sets LinguaCorrente,
 * translates the captions and places them again; the constructor ends with the same path for the
 * stored language, so the labels must exist by then. Screens are shown and hidden through the main
 * frame, and web pages and programs are opened through Servizi().ApriUrl, with a message when that
 * fails.
 */
#include "startup/ui/start_screen.h"

#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "foundation/language.h"
#include "foundation/navigation.h"
#include "foundation/runtime_error.h"
#include "startup/startup.h"
#include "foundation/ui/clickable_label.h"
#include "startup/ui/main_frame.h"
#include "startup/ui/series_choice.h"
#include "foundation/ui/translate.h"
#include "foundation/ui/window_pictures.h"
#include "foundation/ui_services.h"
#include "selection_state/records.h"
#include "selection_state/series_availability.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStorageInfo>
#include <QUrl>

QString IndirizzoSitoWeb()
{
    // Keep the scheme in front and no slash at the end: the link's text is made by cutting the
    // scheme off, and the update page by adding a path that starts with a slash.
    return QStringLiteral("http://www.lunardestro.it");
}

QString IndirizzoEmail()
{
    // Plain address without a scheme, since it is both shown as the link's text and handed to
    // ApriEmail.
    return QStringLiteral("info@lunardestro.it");
}

namespace {

// Places of the layout, in twips.
constexpr int AltoVoce[4] = {2250, 3750, 5250, 6750};
// Entries are 1500 twips apart, so 270 are left free between them: the first ends at 2250 + 1230 =
// 3480 and the second starts at 3750.
constexpr int AltezzaVoce = 1230;
constexpr int SinistraDidascalia = 375;
// Lies beyond the 4215 twips covered by the entry's hot area, so the enlarged caption is not under
// it.
constexpr int SinistraDidascaliaGrande = 4500;
constexpr int SinistraBandiere = 10950;
constexpr int AltoBandiera[4] = {2250, 2850, 3450, 4050};

const QColor BluVoci(0, 0, 255);

// Files and pages that exist in two languages are chosen with this: whatever LinguaEffettiva does
// not resolve to Italian takes the English one.
bool Italiano()
{
    return LinguaEffettiva(LinguaCorrente) == LinguaItaliano;
}

// A companion program of the catalogue (a Windows program on the catalogue's
// medium): the file in the data folder, or for the presentation also on a mounted
// medium (where the drive roots were); opened through the desktop.
QString CercaProgrammaCompagno(const QString& relativo, bool ancheSuiSupporti)
{
    const QString inDati = CercaFileInCartella(PathDati, relativo);
    // The data folder wins over a medium, and mounted volumes are looked at just for callers that
    // ask for it.
    if (!inDati.isEmpty() || !ancheSuiSupporti)
        return inDati;
    QStringList radici;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString radice = volume.rootPath();
        if (volume.isValid() && volume.isReady() &&
            (radice.startsWith(QLatin1String("/media/")) || radice.startsWith(QLatin1String("/mnt"))))
            radici << NormalizzaCartella(radice);
    }
    // Sorted so that, with the program on two media, the choice does not depend on the order in
    // which the system lists them.
    radici.sort();
    for (const QString& radice : radici) {
        const QString trovato = CercaFileInCartella(radice, relativo);
        if (!trovato.isEmpty())
            return trovato;
    }
    return {};
}

// Looks for the program in the language in use and opens it through the desktop. Not found and
// found but not opened are told apart by two messages, the first of which is left out for the
// presentation.
void AvviaProgrammaCompagno(const QString& italiano, const QString& inglese, bool presentazione)
{
    const QString relativo = Italiano() ? italiano : inglese;
    const QString programma = CercaProgrammaCompagno(relativo, presentazione);
    if (programma.isEmpty()) {
        // A missing presentation is passed over in silence; the handbook says so,
        // naming the file looked for.
        if (!presentazione)
            MsgBox(MessaggioProgramma("INIZIO MES 1", "File not found: ") + QDir::toNativeSeparators(PathDati + relativo));
        return;
    }
    // The path is made absolute because a file URL built from a relative one would not name a
    // definite file.
    if (!Servizi().ApriUrl(QUrl::fromLocalFile(QFileInfo(programma).absoluteFilePath()))) {
        MsgBox(MessaggioProgramma("INIZIO MES 2", "Il programma non può essere avviato su questo sistema: ") + programma);
    }
}

void ApriCollegamento(const QString& indirizzo)
{
    if (!Servizi().ApriUrl(QUrl(indirizzo)))
        MsgBox(MessaggioProgramma("INIZIO MES 3", "Nessun programma di questo sistema può aprire l'indirizzo: ",
                                  "No program on this system can open the address: ")
               + indirizzo);
}

QFont FontVoce(qreal punti)
{
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPointSizeF(punti);
    return f;
}

} // namespace

Inizio::Inizio(QWidget* genitore)
    : QWidget(genitore),
      sfondo_(ImmaginiFinestre::SfondoInizio()),
      barraPiccola_(ImmaginiFinestre::Barra(false)),
      barraGrande_(ImmaginiFinestre::Barra(true))
{
    setObjectName(QStringLiteral("Inizio"));
    setWindowTitle(QStringLiteral("00 LUNARDESTRO GROUP"));
    setFixedSize(Px(12000), Px(9000));
    // Without tracking, Qt sends moves just while a button is held, and an enlarged entry would
    // stay so after the pointer left it.
    setMouseTracking(true);

    static const char* const didascalie[4] = {"PRESENTAZIONE", "APPLICAZIONI", "SELEZIONE", "FORMULARIO"};
    for (int i = 0; i < 4; ++i) {
        Image2[i] = new EtichettaCliccabile(this);
        Image2[i]->setPixmap(barraPiccola_);
        // The bar is centred in the entry's height. Its label has the width of the large bar from
        // the start, so Evidenzia can swap pictures without resizing it.
        Image2[i]->setGeometry(0, Px(AltoVoce[i]) + (Px(AltezzaVoce) - barraPiccola_.height()) / 2,
                               barraGrande_.width(), barraPiccola_.height());
        Label1[i] = new EtichettaCliccabile(QString::fromLatin1(didascalie[i]), this);
        ImpostaTag(Label1[i], QStringLiteral("INIZIO L1 ") + QString::number(i));
        Image1[i] = new EtichettaCliccabile(this);
        Image1[i]->setGeometry(0, Px(AltoVoce[i]), Px(4215), Px(AltezzaVoce));
        // Caption, bar and hot area overlap, so all three take the click and it works wherever the
        // entry is hit.
        for (EtichettaCliccabile* controllo : {Label1[i], Image2[i], Image1[i]})
            controllo->clic = [this, i] { Image1_Click(i); };
        Image1[i]->ImpostaMovimento([this, i] { Image1_MouseMove(i); });
        // The enlarged caption stands outside the hot area, so it reports moves itself and the
        // entry stays enlarged while the pointer is on it.
        Label1[i]->ImpostaMovimento([this, i] { Image1_MouseMove(i); });
        Image3[i] = new EtichettaCliccabile(this);
        Image3[i]->setPixmap(ImmaginiFinestre::Bandiera(i));
        Image3[i]->adjustSize();
        Image3[i]->move(Px(SinistraBandiere), Px(AltoBandiera[i]));
        Image3[i]->setCursor(Qt::PointingHandCursor);
        Image3[i]->clic = [this, i] { Image3_Click(i); };
    }
    // Gives the captions their first font, colour and place, which the loop above leaves unset.
    for (int i = 0; i < 4; ++i)
        Evidenzia(i, false);

    Label5 = new QLabel(this);
    QFont marchio(QStringLiteral("Arial Black"));
    marchio.setPointSize(18);
    Label5->setFont(marchio);
    Label5->setStyleSheet(QStringLiteral("color: rgb(20, 50, 120);"));
    // Stays hidden until Image3_Click has a language letter to put beside a flag.
    Label5->hide();

    // The maker's line under its name on the picture.
    auto* motto = new QLabel(QStringLiteral("Riduttori - Motoriduttori - Motori elettrici"), this);
    motto->setObjectName(QStringLiteral("Motto"));
    QFont lettereMotto(QStringLiteral("DejaVu Sans"));
    lettereMotto.setPixelSize(20);
    motto->setFont(lettereMotto);
    motto->setStyleSheet(QStringLiteral("color: rgb(27, 42, 56); background: transparent;"));
    motto->setAlignment(Qt::AlignCenter);
    // In pixels, unlike the places around it, which are twips passed through Px.
    motto->setGeometry(30, 84, 740, 28);
    ImpostaTag(motto, QStringLiteral("INIZIO MOTTO"));

    QFont piccolo(QStringLiteral("Arial"));
    piccolo.setPointSize(10);
    Label4[0] = new QLabel(QStringLiteral("Rel."), this);
    // Stands until LeggiRelease finds a release to show.
    Label4[1] = new QLabel(QStringLiteral("?"), this);
    Label4[0]->setFont(piccolo);
    Label4[1]->setFont(piccolo);
    Label4[1]->setStyleSheet(QStringLiteral("color: red;"));
    Label4[0]->move(Px(375), Px(8250));
    Label4[1]->move(Px(900), Px(8250));

    const QString testiLink[3] = {IndirizzoSitoWeb().mid(QStringLiteral("http://").size()), IndirizzoEmail(),
                                  QStringLiteral("Update")};
    const int sinistraLink[3] = {2400, 5400, 8400};
    for (int i = 0; i < 3; ++i) {
        Label6[i] = new EtichettaCliccabile(testiLink[i], this);
        QFont f = piccolo;
        f.setUnderline(true);
        Label6[i]->setFont(f);
        Label6[i]->setStyleSheet(QStringLiteral("color: blue;"));
        Label6[i]->setCursor(Qt::PointingHandCursor);
        Label6[i]->adjustSize();
        Label6[i]->move(Px(sinistraLink[i]), Px(8250));
        Label6[i]->clic = [this, i] { Label6_Click(i); };
    }
    // Of the three links this one alone has a tag, because the other two show addresses, which are
    // the same in every language.
    ImpostaTag(Label6[2], QStringLiteral("INIZIO L6 2"));
    ImpostaAdattaAlTesto(Label6[2]);

    Label2 = new EtichettaCliccabile(this);
    // Has neither text nor picture: an unmarked spot in the corner that opens the information box.
    Label2->setGeometry(Px(11475), Px(8430), Px(450), Px(450));
    Label2->setCursor(Qt::PointingHandCursor);
    Label2->clic = [this] { Label2_Click(); };

    Label3 = new EtichettaCliccabile(QStringLiteral("EXIT"), this);
    Label3->setFont(FontVoce(11));
    Label3->setStyleSheet(QStringLiteral("color: rgb(20, 50, 120);"));
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->adjustSize();
    Label3->move(Px(10350), Px(8220));
    Label3->clic = [this] { Label3_Click(); };

    for (EtichettaCliccabile* area : Image1)
        area->raise();

    // Load: the flag of the stored language, the captions in it, the release.
    switch (LinguaCorrente) {
    case LinguaItaliano: Image3_Click(0); break;
    case LinguaInglese: Image3_Click(1); break;
    // The numbers are flag places, not language codes: German is the third flag and French the
    // fourth, as in the table of Image3_Click.
    case LinguaFrancese: Image3_Click(3); break;
    case LinguaTedesco: Image3_Click(2); break;
    // A language without a flag is kept as it is, and no letter is shown.
    default: break;
    }
    // Image3_Click has already translated the captions for the four languages above; this covers
    // the default case.
    TraduciForm(this);
    LeggiRelease();
}

void Inizio::LeggiRelease()
{
    // A release database that did not open was reported at start-up; the label keeps "?".
    if (!DBUpgrade.Collegato())
        return;
    const short esito = DBUpgrade.CollegaTabella(QStringLiteral("Versione"));
    ControllaEsitoDB(esito);
    // Nothing was connected, so there is no table to release.
    if (esito != -1)
        return;
    try {
        const RecordsetPtr rs = DBUpgrade.TabellaResult();
        rs->MoveFirst();
        if (!rs->Eof())
            Label4[1]->setText(rs->Text(u"Release"));
    } catch (const ErroreRuntime&) {
    }
    Label4[1]->adjustSize();
    ControllaEsitoDB(DBUpgrade.ScollegaTabella());
}

// Sets one entry to its large or small look: font, caption place and bar. It can be repeated at
// will, which Image3_Click relies on after a translation.
void Inizio::Evidenzia(int indice, bool grande)
{
    EtichettaCliccabile* didascalia = Label1[indice];
    didascalia->setFont(FontVoce(grande ? 14 : 10));
    QPalette colori = didascalia->palette();
    colori.setColor(QPalette::WindowText, BluVoci);
    didascalia->setPalette(colori);
    // Must come after the font and before the move, which centres by the new height.
    didascalia->adjustSize();
    // For entry 0 this is about twip 2250 + 615 = 2865, the middle of its band.
    const int centro = Px(AltoVoce[indice]) + Px(AltezzaVoce) / 2;
    didascalia->move(Px(grande ? SinistraDidascaliaGrande : SinistraDidascalia), centro - didascalia->height() / 2);
    Image2[indice]->setPixmap(grande ? barraGrande_ : barraPiccola_);
}

void Inizio::Image1_MouseMove(int indice)
{
    // Moves come in streams, so the entry already enlarged is left alone. The flag is tested too
    // because Form_MouseMove keeps the last index: coming back to the same entry must enlarge it
    // again.
    if (evidenziata_ && indice == ultimaEvidenziata_)
        return;
    ultimaEvidenziata_ = static_cast<qint16>(indice);
    for (int i = 0; i < 4; ++i)
        Evidenzia(i, i == indice);
    evidenziata_ = true;
}

void Inizio::Form_MouseMove()
{
    // Spares four rebuilt captions on each move over the bare window when nothing is enlarged.
    if (!evidenziata_)
        return;
    for (int i = 0; i < 4; ++i)
        Evidenzia(i, false);
    evidenziata_ = false;
}

void Inizio::mouseMoveEvent(QMouseEvent* evento)
{
    // Only the window's own surface: captions, flags and links have their own.
    if (!childAt(evento->position().toPoint()))
        Form_MouseMove();
    QWidget::mouseMoveEvent(evento);
}

void Inizio::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, sfondo_);
}

void Inizio::Image1_Click(int indice)
{
    MDIForm1* frame = FramePrincipale();
    switch (indice) {
    case 1:
        // This screen is hidden when the other one was really shown, so a refused command leaves
        // the user where they were.
        if (EseguiComando(Comandi::MostraApplicazioni()) && frame)
            frame->NascondiFiglia(this);
        break;
    case 2: {
        if (!frame)
            return;
        // Tells the back button of the series window to return here and not to the applications.
        SelezioneDaApplicazione = 0;
        // Enables all the series again before the window is shown, since its paintEvent reads
        // these flags.
        ImpostaSerieAbilitate(-1);
        Selezione* selezione = frame->FormSelezione();
        // While a new selection is under way the archive button is left out.
        if (NuovaSelezioneInCorso)
            selezione->AbilitaXNuovaSelezione();
        else
            selezione->AbilitaXSelezione();
        frame->MostraFiglia(selezione, 0, 0);
        frame->NascondiFiglia(this);
        break;
    }
    case 0:
        AvviaProgrammaCompagno(QStringLiteral("Presentazione/Presentazione.exe"),
                               QStringLiteral("Presentazione/Presentation.exe"), true);
        break;
    case 3:
        AvviaProgrammaCompagno(QStringLiteral("Formulario/Formulario.exe"), QStringLiteral("Formulario/Formulary.exe"),
                               false);
        break;
    default:
        break;
    }
}

// Makes a flag's language the current one and redraws what depends on it. Also called by the
// constructor, so it may use just what is built before the load step. The index must be 0 to 3,
// the order shared by both tables and the flag pictures.
void Inizio::Image3_Click(int indice)
{
    static const qint32 lingue[4] = {LinguaItaliano, LinguaInglese, LinguaTedesco, LinguaFrancese};
    static const char* const sigle[4] = {"I", "UK", "D", "F"};
    LinguaCorrente = lingue[indice];
    // Comes after LinguaCorrente is set and before the captions are translated.
    ImpostaTraduzioniQt();
    Label5->setText(QString::fromLatin1(sigle[indice]));
    Label5->adjustSize();
    // The letter ends 8 pixels left of the flag, so its width must be current: a flag at x 730 and
    // a letter 30 wide give 692.
    Label5->move(Image3[indice]->x() - Label5->width() - 8, Image3[indice]->y() + Px(250));
    Label5->show();
    TraduciForm(this);
    for (int i = 0; i < 4; ++i)
        Evidenzia(i, evidenziata_ && i == ultimaEvidenziata_);
}

void Inizio::Label6_Click(int indice)
{
    switch (indice) {
    case 0:
        ApriCollegamento(IndirizzoSitoWeb());
        break;
    case 1:
        ApriEmail(IndirizzoEmail());
        break;
    case 2:
        ApriCollegamento(IndirizzoSitoWeb() +
                         (Italiano() ? QStringLiteral("/aggiornamento") : QStringLiteral("/update")));
        break;
    default:
        break;
    }
}

void Inizio::Label2_Click()
{
    MDIForm1* frame = FramePrincipale();
    if (!frame)
        return;
    // Keeps the box to one at a time. Closing deletes the sub-window, which empties this pointer,
    // and the next click builds a new box; while it is open a click just brings it forward.
    static QPointer<QMdiSubWindow> informazioni;
    if (!informazioni) {
        auto* about = new Form_about;
        informazioni = frame->Area()->addSubWindow(
            // The styles draw a sub-window's close button only with the system-menu hint.
            about, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
        informazioni->setAttribute(Qt::WA_DeleteOnClose);
        // Removes the menu that comes with the hint above, while the hint itself stays for the
        // close button.
        informazioni->setSystemMenu(nullptr);
        // Fixed before the move, because the centring uses the final width and height.
        informazioni->setFixedSize(informazioni->sizeHint());
        informazioni->move((frame->Area()->width() - informazioni->width()) / 2,
                           (frame->Area()->height() - informazioni->height()) / 2);
    }
    informazioni->show();
    informazioni->raise();
    frame->Area()->setActiveSubWindow(informazioni);
    // Gives the keys to the content, whose keyPressEvent closes the box on Escape.
    informazioni->widget()->setFocus();
}

void Inizio::Label3_Click()
{
    if (MDIForm1* frame = FramePrincipale())
        frame->close();
}

Form_about::Form_about(QWidget* genitore) : QWidget(genitore)
{
    setObjectName(QStringLiteral("Form_about"));
    setWindowTitle(QStringLiteral("Info"));
    setWindowIcon(ImmaginiFinestre::IconaProgramma());
    setFixedSize(Px(6000), Px(3600));
    const QPixmap figura = ImmaginiFinestre::DaCatalogo(QStringLiteral("InfoLunardestro.bmp"));
    if (!figura.isNull()) {
        auto* immagine = new QLabel(this);
        immagine->setPixmap(figura);
        immagine->setGeometry(Px(300), Px(1500), figura.width(), figura.height());
        // Grows the box around the picture: 300 twips on each side, 1500 above it for the text and
        // 300 below, hence 600 and 1800.
        setFixedSize(Px(600) + figura.width(), Px(1800) + figura.height());
    }
    Label1 = new EtichettaCliccabile(this);
    Label1->setText(QStringLiteral("<b>LUNARDESTRO GROUP</b><br>Catalogo elettronico / Electronic catalogue<br>"
                                   "<u>Help</u>"));
    Label1->setGeometry(Px(300), Px(150), Px(5400), Px(1200));
    Label1->setCursor(Qt::PointingHandCursor);
    // The whole label opens the help, not just the underlined word.
    Label1->clic = [] { ApriHelp(); };
    // Without the catalogue's picture, the site and mail addresses fill its place.
    if (figura.isNull()) {
        auto* testo = new QLabel(this);
        testo->setText(IndirizzoSitoWeb().mid(QStringLiteral("http://").size()) + QStringLiteral("<br>") +
                       IndirizzoEmail());
        testo->setGeometry(Px(300), Px(1500), Px(5400), Px(1200));
    }
    // A plain widget takes no focus by click or Tab; with this the box can get the keys back after
    // losing them.
    setFocusPolicy(Qt::StrongFocus);
}

void Form_about::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(evento);
        return;
    }
    // Inside the frame the box is the content of a sub-window: that is what closes.
    QWidget* finestra = parentWidget() && !isWindow() ? parentWidget() : this;
    // Inside the frame this also destroys the box, through the sub-window's delete-on-close. Qt
    // puts that deletion off, so this object still exists when the handler returns.
    finestra->close();
}
