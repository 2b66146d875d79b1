// The data panels' controls, at their places under the product lists, their
// pictures, and the plugging of the panel into the gear selection window.
#include "data_panel/ui/data_panel_window.h"

#include "data_panel/ui/wait_notice.h"
#include "drawings/ui/composed_viewer.h"
#include "foundation/ui/clickable_label.h"
#include "foundation/ui/translate.h"
#include "foundation/ui/window_kit.h"
#include "foundation/ui/window_pictures.h"
#include "selection_wizard/ui/wizard_extensions.h"
#include "selection_wizard/ui/wizard_window.h"
#include "unit_configuration/ui/unit_controls.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPainter>

#include <algorithm>

using namespace kit;

namespace {

// Places of the panel: the window's design leaves the strip under the output side
// for it, so the frame and the four comparison lines share that strip.
constexpr int AltoCornice = 6375;
constexpr int AltezzaCornice = 795;
constexpr int LarghezzaCornice = 10770;
constexpr int SinistraRighe = 1125;
// With the left edge at 1125 the rows end at 8625, 30 before the percentage caption placed in
// CreaPannello; widening them moves that caption towards the buttons that start at 9660.
constexpr int LarghezzaRighe = 7500;
constexpr int AltezzaRiga = 225;
// Equal to the frame's top plus its height, 6375 + 795, so the comparison lines begin where the
// frame ends; a change to either must be carried over here.
constexpr int AltoConfronti = 7170;
constexpr int PassoConfronti = 210;
constexpr int LarghezzaConfronti = 8850;

// The fixed-pitch font of the tabular rows.
QFont Courier()
{
    QFont f(QStringLiteral("Courier"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    // Courier may be missing and replaced by a proportional font, in which space-padded columns no
    // longer line up; the system's fixed font then takes over.
    if (!QFontInfo(f).fixedPitch())
        f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Set last, because the fallback replaces the whole font object.
    f.setPixelSize(12);
    return f;
}

// The three rows of a panel in one size of the fixed-pitch font, so that their columns
// stay aligned, small enough for the widest row to stay within the rows' width: a long
// designation does not run under the comparison caption beside them.
template <class Righe>
void AdattaRighe(const Righe& righe)
{
    constexpr int PixelMinimi = 8;
    // Starts again from 12 pixels at each call, so the rows grow back once their texts are short
    // enough.
    QFont f = Courier();
    // Captures the font by reference and so measures with the size the loop has reached. Rows are
    // numbered from 1; element 0 is not used.
    const auto larghezza = [&f, &righe] {
        int massima = 0;
        for (size_t i = 1; i <= 3; ++i)
            massima = std::max(massima, QFontMetrics(f).horizontalAdvance(righe[i]->text()));
        return massima;
    };
    // Steps from 12 down to 8 at most: a row still too wide at 8 stays at 8, which also ends the
    // loop.
    while (larghezza() > righe[1]->contentsRect().width() && f.pixelSize() > PixelMinimi)
        f.setPixelSize(f.pixelSize() - 1);
    for (size_t i = 1; i <= 3; ++i)
        righe[i]->setFont(f);
}

// The face of a panel button: the catalogue's picture, or a drawn one.
QPixmap Faccia(const char* file, const char* segno, bool acceso)
{
    // The sign and the lit flag count only for the drawn face; a catalogue picture is used as it
    // is, stretched to the square button.
    const QSize dimensione(Px(510), Px(510));
    QPixmap p = ImmaginiFinestre::DaCatalogo(QString::fromLatin1(file));
    if (!p.isNull())
        return p.scaled(dimensione, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p = QPixmap(dimensione);
    p.fill(Qt::transparent);
    QPainter pittore(&p);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(QColor(20, 50, 120));
    pittore.setBrush(acceso ? QColor(255, 230, 120) : QColor(215, 225, 240));
    // The half-pixel inset puts the one-pixel outline on pixel centres, so with antialiasing it
    // stays sharp and inside the picture.
    pittore.drawRoundedRect(QRectF(0.5, 0.5, dimensione.width() - 1.0, dimensione.height() - 1.0), 4, 4);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(dimensione.height() / 3);
    pittore.setFont(f);
    pittore.drawText(QRect(QPoint(0, 0), dimensione), Qt::AlignCenter, QString::fromLatin1(segno));
    return p;
}

struct Facce {
    QPixmap normale;
    QPixmap acceso;
};

const Facce& FacciaConfronta()
{
    // Built at the first call and then kept: pixmaps need the running application, so these cannot
    // be globals made before it, and each picture is asked for only once.
    static const Facce f{Faccia("Confronta.bmp", "1|2", false), Faccia("ConfrontaEvidenziato.bmp", "1|2", true)};
    return f;
}
const Facce& FacciaScambia()
{
    static const Facce f{Faccia("Scambia.bmp", "<>", false), Faccia("ScambiaEvidenziato.bmp", "<>", true)};
    return f;
}
const Facce& FacciaDisegno()
{
    static const Facce f{Faccia("DisegnoDimensioni.bmp", "[ ]", false),
                         Faccia("DisegnoDimensioniEvidenziato.bmp", "[ ]", true)};
    return f;
}
const Facce& FacciaSerie()
{
    static const Facce f{Faccia("ConfrontoSerie.bmp", "A..KZ", false),
                         Faccia("ConfrontoSerieEvidenziato.bmp", "A..KZ", true)};
    return f;
}

// A button of the panel's row, with its tool tip.
EtichettaCliccabile* BottonePannello(QWidget* genitore, const QString& nome, int x, const QString& chiave,
                                     const char* suggerimento)
{
    EtichettaCliccabile* b = Bottone(genitore, nome, R(x, 150, 510, 510));
    b->setToolTip(QString::fromUtf8(suggerimento));
    ImpostaTag(b, chiave);
    return b;
}

const char* const SuggerimentoDisegno =
    "Attiva la visualizzazione del disegno dimensionale relativo alla selezione corrente";
const char* const SuggerimentoSerie = "Attiva la comparazione con altre serie di riduttori utilizzando come "
                                      "riferimento i dati della selezione primaria";

} // namespace

// The window is the QObject parent and so owns and deletes the panel. Both panels must exist
// before the pictures and texts are set, since those methods use the controls of either tab
// without checking them.
PannelloDati::PannelloDati(Form1& finestra) : QObject(&finestra), f_(finestra)
{
    setObjectName(QStringLiteral("PannelloDati"));
    CreaPannello(false);
    CreaPannello(true);
    attesa_ = new FinestraAttesa(&f_);
    QObject::connect(f_.CONFRONTA, &QCheckBox::clicked, this, [this] { CONFRONTA_Click(); });
    CaricaDisegniBottoni();
    MostraEtichette();
}

PannelloDati::~PannelloDati() = default;

// One panel for each window: it is looked up by type among the direct children and made on the
// first request, which is the only time the window is translated from here.
PannelloDati& PannelloDati::Di(Form1& finestra)
{
    auto* p = finestra.findChild<PannelloDati*>(QString(), Qt::FindDirectChildrenOnly);
    if (!p) {
        p = new PannelloDati(finestra);
        TraduciForm(&finestra);
    }
    return *p;
}

// Makes the controls of one tab, called once for gearmotors and once for gear units, and keeps
// pointers to them in the members that the rest of the class uses.
void PannelloDati::CreaPannello(bool riduttori)
{
    QWidget* pagina = f_.Pagina[riduttori ? Form1::SchedaRiduttori : Form1::SchedaMotoriduttori];
    QGroupBox* cornice = riduttori ? f_.FrameDatiPAM_HS : f_.FrameDati;
    cornice->setGeometry(R(75, AltoCornice, LarghezzaCornice, AltezzaCornice));
    // Without tracking, Qt reports moves only while a button is held, and eventFilter would miss
    // the plain hover that turns the lit buttons off.
    cornice->setMouseTracking(true);
    cornice->installEventFilter(this);
    cornice->show();
    (riduttori ? Frame29 : Frame21) = cornice;

    const QFont courier = Courier();
    auto& righe = riduttori ? RigheRiduttori : RigheMotoriduttori;
    // Index 0 is a filler, so that the row number is the index. Row 2, the primary selection, is
    // red and row 3, the second one, is blue.
    const char* const nomi[2][4] = {{"", "Label10", "Label11", "Label12"}, {"", "LabelPAM1", "LabelPAM2", "LabelPAM3"}};
    const char* const colori[4] = {"", "", "color: #ff0000;", "color: #0000ff;"};
    for (int i = 1; i <= 3; ++i) {
        auto* l = new EtichettaCliccabile(cornice);
        l->setObjectName(QString::fromLatin1(nomi[riduttori][i]));
        l->setGeometry(R(SinistraRighe, 30 + (i - 1) * 210, LarghezzaRighe, AltezzaRiga));
        l->setFont(courier);
        l->setStyleSheet(QString::fromLatin1(colori[i]));
        // Left to guess, a QLabel may take a text for rich text and collapse the runs of spaces
        // that form the columns.
        l->setTextFormat(Qt::PlainText);
        if (!riduttori)
            l->ImpostaMovimento([this] {
                // The flag, -1 while a refresh runs, stops a move that arrives during it from
                // starting another. The refresh goes through the AggiornaDisegno hook, so it
                // reaches the handler chained there as well as this panel.
                if (f_.AggiornamentoDisegnoInCorso != 0)
                    return;
                f_.AggiornamentoDisegnoInCorso = -1;
                Esegui(Estensioni().AggiornaDisegno, f_, f_.Scheda());
                f_.AggiornamentoDisegnoInCorso = 0;
            });
        righe[static_cast<size_t>(i)] = l;
    }

    auto* l85 = new QLabel(cornice);
    l85->setObjectName(QStringLiteral("Label85_") + QString::number(riduttori ? 1 : 0));
    l85->setGeometry(R(SinistraRighe + LarghezzaRighe + 30, 60, 930, 660));
    l85->setWordWrap(true);
    l85->setAlignment(Qt::AlignCenter);
    QFont piccolo = l85->font();
    piccolo.setPixelSize(10);
    l85->setFont(piccolo);
    l85->setText(QStringLiteral("Confronto in %"));
    ImpostaTag(l85, QStringLiteral("FORM1 STAB L85"));
    (riduttori ? Label85_1 : Label85_0) = l85;

    // Gives 10200: a button 510 wide ends 60 short of the frame's edge, and the one at 9660 leaves
    // a gap of 30 before it.
    const int destra = LarghezzaCornice - 570;
    if (!riduttori) {
        Image11 = BottonePannello(cornice, QStringLiteral("Image11"), 75, QStringLiteral("FORM1 STAB IM11"),
                                  SuggerimentoSerie);
        Image12 = BottonePannello(cornice, QStringLiteral("Image12"), 600, QStringLiteral("FORM1 STAB IM12"),
                                  SuggerimentoDisegno);
        Image10 = BottonePannello(cornice, QStringLiteral("Image10"), destra - 540, QStringLiteral("FORM1 STAB IM10"),
                                  "Scambia le due selezioni");
        Image9 = BottonePannello(cornice, QStringLiteral("Image9"), destra, QStringLiteral("FORM1 STAB IM9"),
                                 "Attiva/Disattiva il confronto della selezione primaria con una successiva");
        Image9->clic = [this] { Image9_Click(); };
        Image10->clic = [this] { Image10_Click(); };
        Image11->clic = [this] { Image11_Click(); };
        Image12->clic = [this] { Image12_Click(); };
        // Hovering only lights a button; it goes back to the normal face through
        // AggiornaDisegnoTab, when the mouse moves over the frame around it.
        Image9->ImpostaMovimento([this] { Image9->setPixmap(FacciaConfronta().acceso); });
        Image10->ImpostaMovimento([this] { Image10->setPixmap(FacciaScambia().acceso); });
        Image11->ImpostaMovimento([this] { Image11->setPixmap(FacciaSerie().acceso); });
        Image12->ImpostaMovimento([this] { Image12->setPixmap(FacciaDisegno().acceso); });
    } else {
        Image23 = BottonePannello(cornice, QStringLiteral("Image23"), 75, QStringLiteral("FORM1 STAB IM23"),
                                  SuggerimentoSerie);
        Image22 = BottonePannello(cornice, QStringLiteral("Image22"), 600, QStringLiteral("FORM1 STAB IM22"),
                                  SuggerimentoDisegno);
        Image24 = BottonePannello(cornice, QStringLiteral("Image24"), destra - 540, QStringLiteral("FORM1 STAB IM24"),
                                  "Scambia le due selezioni");
        Image21 = BottonePannello(cornice, QStringLiteral("Image21"), destra, QStringLiteral("FORM1 STAB IM21"),
                                  "Confronta la selezione primaria con una successiva");
        Image21->clic = [this] { Image21_Click(); };
        Image22->clic = [this] { Image22_Click(); };
        Image23->clic = [this] { Image23_Click(); };
        Image24->clic = [this] { Image24_Click(); };
        Image21->ImpostaMovimento([this] { Image21->setPixmap(FacciaConfronta().acceso); });
        Image22->ImpostaMovimento([this] { Image22->setPixmap(FacciaDisegno().acceso); });
        Image24->ImpostaMovimento([this] { Image24->setPixmap(FacciaScambia().acceso); });
        Image24->hide();
    }

    auto& confronto = riduttori ? LabelPam_Confronto : LabelConfronto;
    for (int i = 0; i <= 4; ++i) {
        auto* l = new EtichettaCliccabile(pagina);
        l->setObjectName((riduttori ? QStringLiteral("LabelPam_Confronto_") : QStringLiteral("LabelConfronto_"))
                         + QString::number(i));
        l->setGeometry(R(90, AltoConfronti + i * PassoConfronti, LarghezzaConfronti, PassoConfronti));
        l->setFont(courier);
        l->setTextFormat(Qt::PlainText);
        l->setCursor(Qt::PointingHandCursor);
        // The fifth label stays hidden and gets no click or hover handler, matching the 0 to 3
        // range that CambiaSerie accepts.
        if (i == 4) {
            l->hide();
        } else {
            l->clic = [this, riduttori, i] {
                if (riduttori)
                    LabelPam_Confronto_Click(i);
                else
                    LabelConfronto_Click(i);
            };
            l->ImpostaMovimento([this, riduttori, i] {
                if (riduttori)
                    LabelPam_Confronto_MouseMove(i);
                else
                    LabelConfronto_MouseMove(i);
            });
        }
        confronto[static_cast<size_t>(i)] = l;
    }
    // The flag is set in the caption store and not on the widget, because MostraEtichette copies
    // it to the labels and would undo a change made there.
    for (int i = 2; i <= 3 && !riduttori; ++i)
        Confronto.Etichette.confronto[static_cast<size_t>(i)].abilitata = false;

    auto* serie = new QLabel(pagina);
    serie->setObjectName(riduttori ? QStringLiteral("Image26") : QStringLiteral("Image3"));
    // A square beside the comparison lines: 840 is the height of four lines of 210, and the left
    // edge falls at 9000, 60 past their end.
    serie->setGeometry(R(90 + LarghezzaConfronti + 60, AltoConfronti, 840, 840));
    serie->setScaledContents(true);
    serie->hide();
    (riduttori ? Image26 : Image3) = serie;

    auto* dati = new QLabel(pagina);
    dati->setObjectName(riduttori ? QStringLiteral("Label75") : QStringLiteral("Label13"));
    if (riduttori) {
        dati->setGeometry(R(90, 45, 4215, 195));
        dati->hide();
        Label75 = dati;
    } else {
        // No designed caption: the tab writes the search data at its first entry, and a
        // message shown before that must not reveal a placeholder under the grid.
        dati->setGeometry(R(3300, 4170, 4215, 240));
        Label13 = dati;
    }
}

void PannelloDati::CaricaDisegniBottoni()
{
    // Both tabs are reset together, whichever is showing, so a button left lit on the other one is
    // also put back.
    Image9->setPixmap(FacciaConfronta().normale);
    Image21->setPixmap(FacciaConfronta().normale);
    Image10->setPixmap(FacciaScambia().normale);
    Image24->setPixmap(FacciaScambia().normale);
    Image11->setPixmap(FacciaSerie().normale);
    Image23->setPixmap(FacciaSerie().normale);
    // Lit while the drawings' viewer is loaded, so the hover refresh does not turn them off.
    const QPixmap& disegno = FormViewsWMFAperta == -1 ? FacciaDisegno().acceso : FacciaDisegno().normale;
    Image12->setPixmap(disegno);
    Image22->setPixmap(disegno);
}

// The button stays lit until the next CaricaDisegniBottoni, which keeps it so only while
// FormViewsWMFAperta is -1.
void PannelloDati::AccendiBottoneDisegno(bool riduttori)
{
    (riduttori ? Image22 : Image12)->setPixmap(FacciaDisegno().acceso);
}

bool PannelloDati::eventFilter(QObject* oggetto, QEvent* evento)
{
    // The move is only observed: the base class result is returned, so the frame still receives
    // the event.
    if (evento->type() == QEvent::MouseMove && (oggetto == Frame21 || oggetto == Frame29))
        AggiornaDisegnoTab(oggetto == Frame29 ? Form1::SchedaRiduttori : Form1::SchedaMotoriduttori);
    return QObject::eventFilter(oggetto, evento);
}

void PannelloDati::AggiornaDisegno(int scheda)
{
    AggiornaDisegnoTab(scheda);
}

void PannelloDati::AggiornaDisegnoTab(int scheda)
{
    // A tab without a data panel is ignored.
    if (scheda != Form1::SchedaMotoriduttori && scheda != Form1::SchedaRiduttori)
        return;
    CaricaDisegniBottoni();
    Image3->hide();
    Image26->hide();
    // -1 lies outside the label indexes, so no comparison line counts as highlighted.
    SerieEvidenziata = -1;
}

void PannelloDati::ImpostaFlangiaAlbero(bool riduttori, qint16 n)
{
    ConfigurazioneUnita& c = Configurazione(f_);
    if (riduttori)
        c.ImpostaFlangiaAlberoPAM_HS(n);
    else
        c.ImpostaFlangiaAlbero(n);
}

void PannelloDati::MostraEtichette()
{
    // The captions in Confronto are the source and the widgets a copy, so a change there shows
    // only after this call. Panel rows are numbered from 1, comparison labels from 0.
    for (size_t i = 1; i <= 3; ++i) {
        RigheMotoriduttori[i]->setText(Confronto.Etichette.motoriduttori[i]);
        RigheRiduttori[i]->setText(Confronto.Etichette.riduttori[i]);
    }
    // Done after the texts, because the fitting measures what the labels now hold.
    AdattaRighe(RigheMotoriduttori);
    AdattaRighe(RigheRiduttori);
    for (size_t i = 0; i <= 4; ++i) {
        const DidascaliaConfronto& a = Confronto.Etichette.confronto[i];
        LabelConfronto[i]->setText(a.testo);
        LabelConfronto[i]->setEnabled(a.abilitata);
        const DidascaliaConfronto& b = Confronto.Etichette.confrontoPam[i];
        LabelPam_Confronto[i]->setText(b.testo);
        LabelPam_Confronto[i]->setEnabled(b.abilitata);
    }
}

void RegistraPannelloDati()
{
    // Each hook asks Di for the panel, so whichever runs first creates it.
    EstensioniForm1& e = Estensioni();
    // The initialiser copies the hook set before, which then runs ahead of the panel's creation.
    // Registering twice would therefore chain the panel's own handler a second time.
    e.CaricaFinestra = [precedente = e.CaricaFinestra](Form1& f) {
        if (precedente)
            precedente(f);
        PannelloDati::Di(f);
    };
    // This hook and the ones down to Image21_Click replace whatever was set, without calling it.
    e.AggiornaPrezzoMotoriduttore = [](Form1& f, qint16 n) { PannelloDati::Di(f).AggiornaPrezzoMotoriduttore(n); };
    e.AzzeraDatiValidi = [](Form1& f) { PannelloDati::Di(f).PrimoIngressoLista(); };
    e.ReimpostaConfronti = [](Form1& f) { PannelloDati::Di(f).ReimpostaConfronti(); };
    e.DatiPrecedenteSelezione = [](Form1& f) { PannelloDati::Di(f).DatiPrecedenteSelezione(); };
    e.DatiPrecedenteSelezionePAM_HS = [](Form1& f) { PannelloDati::Di(f).DatiPrecedenteSelezionePAM_HS(); };
    e.Image9_Click = [](Form1& f) { PannelloDati::Di(f).Image9_Click(); };
    e.Image21_Click = [](Form1& f) { PannelloDati::Di(f).Image21_Click(); };
    // The tab refresh of the other parts stays with whoever set it before.
    e.AggiornaDisegno = [precedente = e.AggiornaDisegno](Form1& f, int n) {
        // Here the panel goes first and the earlier handler second, the reverse of CaricaFinestra.
        PannelloDati::Di(f).AggiornaDisegno(n);
        if (precedente)
            precedente(f, n);
    };
}
