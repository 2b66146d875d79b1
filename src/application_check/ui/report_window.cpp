/*
 * Shows the application report: two columns of seven rows, a panel of dynamics values and the
 * controls that change them. The brake torque, flywheel and reaction time live in the shared
 * ControlliReport(), not in the widgets: a click passes the choice to the calculation, and
 * VisualizzaDatiEstra then copies the shared state back to the controls and redraws the panel. A
 * single window exists at a time, made and found through FinestraReport. When it is destroyed, the
 * shared controls are reset.
 */
#include "application_check/ui/report_window.h"

#include "application_check/dynamics.h"
#include "selection_state/application_record.h"
#include "foundation/file_store.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/system_font.h"
#include "startup/ui/main_frame.h"
#include "foundation/ui/translate.h"
#include "foundation/ui/window_kit.h"
#include "foundation/ui/window_pictures.h"
#include "foundation/ui_services.h"
#include "selection_state/records.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <exception>

using namespace kit;

namespace {

// The window deletes itself on close, which sets this pointer to null; the next
// FinestraReport(true) then creates another.
QPointer<ViewApplicazione> finestra_;

// The window's system font (foundation/system_font.h).
QFont CarattereFinestra()
{
    QFont f(CarattereSistema());
    f.setPointSizeF(PuntiSistema);
    return f;
}

// Top of row k (twips): the rows stand in the order 4, 0, 1, 2, 3, 5, 6.
int AltoRiga(int k)
{
    static constexpr std::array<int, 7> alto{1275, 1575, 1875, 2175, 975, 2475, 2790};
    return alto[static_cast<size_t>(k)];
}

// A value: right-aligned on white.
QLabel* Valore(QWidget* genitore, const QString& nome, QRect r)
{
    QLabel* l = Etichetta(genitore, nome, r);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    l->setPalette(p);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// An entry without text keeps the label's present text, and a visibility other than Mostra or
// Nascondi leaves it shown or hidden as it was.
void Applica(QLabel* l, const EtichettaReport& e)
{
    if (e.testo)
        l->setText(*e.testo);
    if (e.visibilita == Visibilita::Mostra)
        l->show();
    else if (e.visibilita == Visibilita::Nascondi)
        l->hide();
}

// An auto-sized caption that ends before the next column: in a smaller size where it
// must, down to a readable floor; only past that elided, the whole text in its tool tip.
void Didascalia(QLabel* l, const EtichettaReport& e, int larghezzaMassima)
{
    Applica(l, e);
    // Without a new text, the font, width and tool tip fitted to the previous caption still hold.
    if (!e.testo)
        return;
    const QString testo = *e.testo;
    // The designed size is stored on the first call, because the font is shrunk below. Each call
    // starts again from it, so a short caption after a long one returns to full size.
    if (!l->property("puntiDisegno").isValid())
        l->setProperty("puntiDisegno", l->font().pointSizeF());
    QFont f = l->font();
    f.setPointSizeF(l->property("puntiDisegno").toDouble());
    constexpr double PuntiMinimi = 6;
    // Steps down a quarter point at a time: 6.25 may still go to 6, but 6 stays, as 5.75 would
    // pass the floor.
    while (QFontMetrics(f).horizontalAdvance(testo) > larghezzaMassima && f.pointSizeF() - 0.25 >= PuntiMinimi)
        f.setPointSizeF(f.pointSizeF() - 0.25);
    l->setFont(f);
    l->adjustSize();
    const QFontMetrics m(f);
    if (m.horizontalAdvance(testo) > larghezzaMassima) {
        l->setText(m.elidedText(testo, Qt::ElideRight, larghezzaMassima));
        l->setToolTip(testo);
    } else {
        l->setToolTip({});
    }
    // adjustSize measured the whole text, before any eliding, so the width is capped here to keep
    // the label off the next column.
    l->resize(std::min(l->width(), larghezzaMassima), l->height());
}

} // namespace

ViewApplicazione::ViewApplicazione(QWidget* genitore) : QWidget(genitore)
{
    setObjectName(QStringLiteral("ViewApplicazione"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Closing destroys the window rather than hiding it, so the destructor runs and the next
    // opening starts from new widgets.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("LUNARDESTRO GROUP"));
    setFixedSize(Px(11400), Px(3030));
    move(Px(3495), Px(450));
    setFont(CarattereFinestra());
    CreaControlli();

    // Load: the scheme picture, the dynamics when the brake controls are fresh, the captions.
    Ridimensiona(Image1, FileSchemaApplicazione, 2500, 2500);
    // isHidden looks at the frame's own state; isVisible would be false here, since the window is
    // not shown yet. The row callback is assigned only after construction, so Riga() falls back to
    // row 1 in this calculation.
    if (!Frame2->isHidden() && ControlliReport().comeProgettati && SelezioneDaApplicazione == -1) {
        Protetto([this] {
            CalcoloCarelloTempi_Accelerazioni(Riga(), ControlliReport());
            VisualizzaDatiEstra();
        });
    }
    // Comes after CreaControlli, so the controls and their tags are in place when the form is
    // translated.
    TraduciForm(this);
}

ViewApplicazione::~ViewApplicazione()
{
    // Runs however the window goes away, by its close button, by ScaricaFinestraReport or with the
    // main frame, so no brake choice carries over to the next report.
    RipristinaControlliReport();
}

void ViewApplicazione::CreaControlli()
{
    Command1 = new QPushButton(QStringLiteral("Ripristina selezione iniziale"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(R(630, 0, 3990, 285));
    ImpostaTag(Command1, QStringLiteral("VIEWAPP CO1"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    QFont grassetto = CarattereFinestra();
    grassetto.setBold(true);
    grassetto.setPointSizeF(9.75);
    Label2 = Etichetta(this, QStringLiteral("Label2"), R(0, 375, 3200, 255));
    Label2->setText(QStringLiteral("Dati applicazione"));
    Label2->setFont(grassetto);
    ImpostaTag(Label2, QStringLiteral("VIEWAPP L2"));
    Label3 = Etichetta(this, QStringLiteral("Label3"), R(3525, 375, 3200, 255));
    Label3->setText(QStringLiteral("Dati motorizzazione"));
    Label3->setFont(grassetto);
    ImpostaTag(Label3, QStringLiteral("VIEWAPP L3"));

    // A sunken divider: a grey line and a white one beside it.
    for (const auto& [x, colore] : {std::pair{3300, Qt::gray}, std::pair{3315, Qt::white}}) {
        auto* linea = new QWidget(this);
        linea->setGeometry(Px(x), Px(630), 1, Px(3030 - 630));
        linea->setAutoFillBackground(true);
        QPalette p = linea->palette();
        p.setColor(QPalette::Window, colore);
        linea->setPalette(p);
    }

    for (int k = 0; k < 7; ++k) {
        const int y = AltoRiga(k);
        // The units of row 6 stand 15 twips above its values, at 2775 against 2790.
        const int yUnita = k == 6 ? 2775 : y;
        L_App_inizio[k] = Etichetta(this, NomeElemento("L_App_inizio", k), R(75, y, 1700, 240));
        // The unit columns reach their value columns: "[min⁻¹]" needs the room.
        Label_um_I[k] = Etichetta(this, NomeElemento("Label_um_I", k), R(1800, yUnita, 525, 240));
        L_App_inizioDato[k] = Valore(this, NomeElemento("L_App_inizioDato", k), R(2325, y, 855, 240));
        L_App_finali[k] = Etichetta(this, NomeElemento("L_App_finali", k), R(3390, y, 1830, 240));
        Label_um_F[k] = Etichetta(this, NomeElemento("Label_um_F", k), R(5250, yUnita, 525, 240));
        L_App_finaliDato[k] = Valore(this, NomeElemento("L_App_finaliDato", k), R(5775, y, 855, 240));
    }
    // Row 6 starts hidden and appears only when a report entry for it carries Visibilita::Mostra.
    for (QLabel* l : {L_App_inizio[6], L_App_inizioDato[6], L_App_finali[6], L_App_finaliDato[6]})
        l->hide();
    QPalette grigio = L_App_finaliDato[6]->palette();
    grigio.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
    L_App_finaliDato[6]->setPalette(grigio);

    Image1 = Etichetta(this, QStringLiteral("Image1"), R(8925, 375, 1650, 1500));
    Image1->setScaledContents(true);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(R(6750, 300, 2115, 2490));
    Label4 = Etichetta(Frame1, QStringLiteral("Label4"), R(675, 225, 700, 240));
    Label4->setText(QStringLiteral("A carico"));
    ImpostaTag(Label4, QStringLiteral("VIEWAPP L4"));
    Label5 = Etichetta(Frame1, QStringLiteral("Label5"), R(1440, 225, 650, 240));
    Label5->setText(QStringLiteral("A vuoto"));
    ImpostaTag(Label5, QStringLiteral("VIEWAPP L5"));
    for (int k = 0; k < 6; ++k) {
        // Rows are 300 twips apart: row 0 at 675, row 5 at 2175.
        const int y = 675 + 300 * k;
        Label8[k] = Etichetta(Frame1, NomeElemento("Label8", k), R(75, y, 615, 240));
        Label6[k] = Valore(Frame1, NomeElemento("Label6", k), R(750, y, 540, 240));
        Label7[k] = Valore(Frame1, NomeElemento("Label7", k), R(1500, y, 540, 240));
    }

    Frame2 = new QGroupBox(QStringLiteral("Coppia frenante"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(R(9000, 1950, 1590, 615));
    ImpostaTag(Frame2, QStringLiteral("VIEWAPP F2"));
    Combo1 = new QComboBox(Frame2);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(Px(75), Px(225), Px(1440), Px(330));
    // activated is sent for the user's picks only, not for setCurrentIndex, so refreshing the box
    // from the shared state does not start a calculation.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });

    const char* tempi[2] = {"t2", "t2c"};
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(QString::fromLatin1(tempi[i]), this);
        Option1[i]->setObjectName(NomeElemento("Option1", i));
        Option1[i]->setGeometry(R(10710, i == 0 ? 2070 : 2385, 690, 285));
        ImpostaTag(Option1[i], QStringLiteral("VIEW APP OP1 ") + QString::number(i));
        // clicked, unlike toggled, is not sent by setChecked, so MostraControlliFreno can set the
        // buttons without coming back here.
        connect(Option1[i], &QRadioButton::clicked, this, [this] { Option1_Click(); });
    }
    Option1[1]->setChecked(true);

    Check1 = new QCheckBox(QStringLiteral("Volano"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(R(9075, 2700, 2250, 285));
    ImpostaTag(Check1, QStringLiteral("VIEWAPP CK1"));
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });

    // The picture grows over its designed box: the controls stay above it.
    Image1->lower();
}

qint16 ViewApplicazione::Riga() const
{
    return rigaCorrente ? rigaCorrente() : 1;
}

// Handlers run their work through here because an exception must not escape from a slot into Qt's
// event loop. The steps of azione after the throw are skipped, so the panel is not redrawn after a
// failed calculation.
void ViewApplicazione::Protetto(const std::function<void()>& azione)
{
    try {
        azione();
    } catch (const std::exception& e) {
        MsgBox(MessaggioProgramma("VERIFICA AVV ACCELERAZIONE") + QString::fromUtf8(e.what()), Pulsanti::Ok);
    }
}

// Exceptions are not caught here, unlike in the click handlers: the caller has to handle them.
void ViewApplicazione::VisualizzaDatiApplicazione()
{
    ScriviRighe(RigheReportApplicazione());
    VisualizzaDatiEstra();
}

void ViewApplicazione::ScriviRighe(const RigheReport& righe)
{
    for (int k = 0; k < 7; ++k) {
        const RigaReport& i = righe.iniziali[static_cast<size_t>(k)];
        // The room runs from the caption's left edge at 75 to the unit column at 1800, less 2
        // pixels of gap. The final column does the same from 3390 to 5250.
        Didascalia(L_App_inizio[k], i.didascalia, Px(1800 - 75) - 2);
        Applica(Label_um_I[k], i.unita);
        Applica(L_App_inizioDato[k], i.valore);
        const RigaReport& f = righe.finali[static_cast<size_t>(k)];
        Didascalia(L_App_finali[k], f.didascalia, Px(5250 - 3390) - 2);
        Applica(Label_um_F[k], f.unita);
        Applica(L_App_finaliDato[k], f.valore);
    }
}

// Copies the shared brake state into the widgets. The state is the master: whatever the widgets
// held before is overwritten.
void ViewApplicazione::MostraControlliFreno()
{
    const ControlliDinamica& c = ControlliReport();
    const QSignalBlocker bloccoCombo(Combo1);
    // The list is rebuilt only when its length or one of its texts differs; otherwise the items
    // stay and only the index is set.
    if (Combo1->count() != c.coppie.size() || [&] {
            for (int i = 0; i < Combo1->count(); ++i)
                if (Combo1->itemText(i) != c.coppie[i])
                    return true;
            return false;
        }()) {
        Combo1->clear();
        Combo1->addItems(c.coppie);
    }
    Combo1->setCurrentIndex(c.coppiaScelta);
    const QSignalBlocker bloccoVolano(Check1);
    Check1->setChecked(c.volanoSpuntato);
    const QSignalBlocker bloccoOpzione(Option1[1]);
    // Only the wanted button is checked: the two are auto-exclusive siblings, so Qt unchecks the
    // other.
    Option1[c.t2c ? 1 : 0]->setChecked(true);
}

void ViewApplicazione::VisualizzaDatiEstra()
{
    MostraControlliFreno();
    // The leading :: is needed: inside the class the plain name finds this method, which takes no
    // argument, and hides the free function.
    const PannelloDinamica p = ::VisualizzaDatiEstra(ControlliReport());
    for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Frame2, Check1, Option1[0], Option1[1]})
        w->setVisible(p.visibile);
    // The labels keep their old texts while the panel is hidden; they are rewritten the next time
    // it is visible.
    if (!p.visibile)
        return;
    // Must follow the loop above, which shows Check1 along with the rest of the panel: the
    // flywheel box has a condition of its own.
    Check1->setVisible(p.volanoVisibile);
    for (size_t k = 0; k < 6; ++k) {
        const int i = static_cast<int>(k);
        // The panel's captions have little room: what does not fit is in the tool tip.
        const QFontMetrics m(Label8[i]->font());
        // Elided from the full caption each time, not from the label's text, so repeated refreshes
        // do not shorten it further.
        Label8[i]->setText(m.elidedText(p.didascalie[k], Qt::ElideRight, Label8[i]->width()));
        // A help text takes precedence; without one the tip holds the full caption, which may be
        // cut in the label.
        Label8[i]->setToolTip(p.aiuti[k].isEmpty() ? p.didascalie[k] : p.aiuti[k]);
        Label6[i]->setText(p.carico[k]);
        Label7[i]->setText(p.vuoto[k]);
        Label7[i]->setVisible(p.vuotoVisibile);
    }
}

void ViewApplicazione::Combo1_Click()
{
    Protetto([this] {
        // The panel is redrawn only when the choice is reported as taken.
        if (ScegliCoppiaFrenante(Combo1->currentText(), Riga(), ControlliReport()))
            VisualizzaDatiEstra();
    });
}

void ViewApplicazione::Check1_Click()
{
    Protetto([this] {
        ScegliVolano(Check1->isChecked(), Riga(), ControlliReport());
        VisualizzaDatiEstra();
    });
}

void ViewApplicazione::Option1_Click()
{
    Protetto([this] {
        // Both buttons share this handler, so the state of the t2c button is passed rather than
        // which one was clicked: true for t2c, false for t2.
        ScegliTempoReazione(Option1[1]->isChecked(), Riga(), ControlliReport());
        VisualizzaDatiEstra();
    });
}

void ViewApplicazione::Command1_Click()
{
    // Calling an empty std::function would throw, so the button does nothing until a wizard has
    // set the callback.
    if (ripristinaSelezione)
        ripristinaSelezione();
}

// Hides the label first, so a missing or unreadable file leaves no old picture behind. An empty
// name is no error and returns true; false comes only after the message has been shown.
bool ViewApplicazione::Ridimensiona(QLabel* immagine, const QString& file, float larghezza, float altezza)
{
    immagine->hide();
    if (file.isEmpty())
        return true;   // no picture to show
    const QString percorso = CercaFileBmpGif(file);
    const QPixmap figura(percorso);
    if (percorso.isEmpty() || figura.isNull()) {
        MsgBox(MessaggioProgramma("VERIFICA AVV IMMAGINE") + file, Pulsanti::Ok, {}, IconaMessaggio::Critico);
        return false;
    }
    AdattaImmagine(QSizeF(figura.size()), larghezza, altezza, 1);
    immagine->setPixmap(figura);
    // The size is in twips until Px converts it here. Image1 scales its contents, so the pixmap is
    // drawn at the label's size, whatever its own.
    immagine->resize(Px(static_cast<int>(larghezza)), Px(static_cast<int>(altezza)));
    immagine->show();
    return true;
}

// With crea false this only looks the window up and may return null. A new window is returned
// hidden; showing it is left to the caller.
ViewApplicazione* FinestraReport(bool crea)
{
    if (!finestra_ && crea)
        finestra_ = new ViewApplicazione(FramePrincipale());
    return finestra_;
}

void ScaricaFinestraReport()
{
    delete finestra_.data();
    // With a window open the destructor has already reset the controls; this call covers the case
    // where there was none, and deleting null does nothing.
    RipristinaControlliReport();
}
