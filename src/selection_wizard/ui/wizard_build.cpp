// The controls of the gear selection window, at their places in twips.
#include "selection_wizard/ui/wizard_window.h"

#include "foundation/language.h"
#include "foundation/ui/leave_check.h"
#include "foundation/ui/clickable_label.h"
#include "foundation/ui/translate.h"
#include "foundation/ui/window_kit.h"
#include "foundation/ui/window_pictures.h"
#include "selection_wizard/ui/wizard_extensions.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>

using namespace kit;

namespace {

// A text that works as a link ("aiuto", "Annulla filtri").
EtichettaCliccabile* Collegamento(QWidget* genitore, const QString& nome, QRect posto, const QString& testo)
{
    // Bottone gives the label its clic hook, which callers fill in. The scaling that suits the
    // picture buttons is turned off, since a link shows text only.
    auto* l = Bottone(genitore, nome, posto);
    l->setScaledContents(false);
    l->setText(testo);
    l->setStyleSheet(QStringLiteral("color: #0000c0; text-decoration: underline;"));
    return l;
}

// The parent decides which options exclude each other: Qt lets one radio button per parent be
// checked, so a set of options needs a frame of its own. Two sets put straight into one panel
// would clear each other's choice.
QRadioButton* Opzione(QWidget* genitore, const QString& nome, QRect posto, const QString& testo)
{
    auto* o = Crea<QRadioButton>(genitore, nome, posto);
    o->setText(testo);
    return o;
}

// Makes a read-only list in which a click takes a whole row. No model is attached here; the caller
// sets one right after, and until then the view has no selection model to connect to.
QTableView* Griglia(QWidget* genitore, const QString& nome, QRect posto)
{
    auto* g = Crea<QTableView>(genitore, nome, posto);
    g->horizontalHeader()->hide();   // the heading picture above the grid names the columns
    g->verticalHeader()->hide();
    // A fixed row height of a sixth of an inch (240 of 1440 twips, 16 pixels at 96 dpi). Rows do
    // not grow with their text, which is why wrapping is turned off below and the font is set
    // small.
    g->verticalHeader()->setDefaultSectionSize(Px(240));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setWordWrap(false);
    // Narrow columns (the two-speed lists) show their figures cut, never replaced by "...".
    g->setTextElideMode(Qt::ElideNone);
    QFont f = g->font();
    f.setPointSize(8);
    g->setFont(f);
    // With the vertical bar always present, the width left for the columns is the same for a short
    // and a long list, so they stay in line with the heading picture. There is no horizontal bar:
    // column widths have to fit the grid.
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return g;
}

// These combos start empty, hidden and all at x = 0 of their strip, so they lie on top of each
// other until they are given a place. A click on the flag that belongs to a combo opens it through
// MostraComboFiltro.
QComboBox* ComboFiltroVuoto(QWidget* genitore, const QString& nome)
{
    auto* c = Crea<QComboBox>(genitore, nome, R(0, 75, 980, 315));
    c->hide();
    return c;
}

} // namespace

// Builds from the outside in: the two designation plates, the five pages with their tool bars,
// then what each page holds. The pages must exist before the CreaScheda calls, which use them as
// parents, and CollegaBandiere comes last, when the filter flags and their combos have been made.
void Form1::CreaControlli()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("02 LUNARDESTRO GROUP"));
    // No layout manager is used: each control has an absolute place, so a window of another size
    // would leave gaps or cut controls off.
    setFixedSize(Px(11895), Px(8670));

    Frame1 = Cornice(this, Nome("Frame1"), R(0, 0, 5895, 630), QStringLiteral("Designazione Riduttore"),
                     QStringLiteral("FORM1 F1"));
    Label14 = Designazione(Frame1, Nome("Label14"), R(75, 225, 5745, 360));
    Frame2 = Cornice(this, Nome("Frame2"), R(5985, 0, 5895, 630), QStringLiteral("Designazione Motore"),
                     QStringLiteral("FORM1 F2"));
    auto* l15 = Bottone(Frame2, Nome("Label15"), R(75, 225, 5730, 360));
    l15->setScaledContents(false);
    Label15 = l15;
    Label15->clic = [this] { Label15_Click(); };
    {
        QFont f(QStringLiteral("Arial Black"));
        f.setPointSize(12);
        Label15->setFont(f);
        Label15->setStyleSheet(QStringLiteral("background-color: #ff0000; color: #ffff00;"));
        // The plate answers clicks, but the pointer over it stays the plain arrow.
        Label15->setCursor(Qt::ArrowCursor);
    }

    // The pages take what the designation plates leave: they start at 630 and are 8040 high, which
    // ends at 8670, the height of the window.
    SSTab1 = Crea<QStackedWidget>(this, Nome("SSTab1"), R(0, 630, 11895, 8040));
    // The pages go into an empty stack in order, so page k has index k both in Pagina and in
    // SSTab1. The tool buttons rely on the same number, since their handlers receive k.
    for (int k = 0; k < 5; ++k) {
        // Made without a parent because addWidget below hands the page to the stack, which then
        // owns and deletes it.
        Pagina[k] = new QWidget;
        Pagina[k]->setObjectName(Nome("Scheda", k));
        // Without tracking, Qt reports pointer moves only while a mouse button is held. With it,
        // the form's event filter also sees the pointer crossing the empty parts of a page, where
        // no button's own movement handler runs.
        Pagina[k]->setMouseTracking(true);
        Pagina[k]->installEventFilter(this);
        SSTab1->addWidget(Pagina[k]);
        CreaBarraStrumenti(k);
    }
    CreaSchedaIngresso(Pagina[SchedaIngresso]);
    CreaSchedaMotoriduttori(Pagina[SchedaMotoriduttori]);
    CreaSchedaRiduttori(Pagina[SchedaRiduttori]);
    CreaSchedeConfigurazione();
    CollegaBandiere();
}

// Each page has its own copy of the tool buttons and of the help picture, told apart by k. The
// handlers capture k by value because they run long after this method has returned.
void Form1::CreaBarraStrumenti(int k)
{
    QWidget* pagina = Pagina[k];
    Frame4[k] = Crea<QWidget>(pagina, Nome("Frame4", k), R(10890, 6345, 925, 1590));
    Frame4[k]->setMouseTracking(true);
    Frame4[k]->installEventFilter(this);
    Image6[k] = Bottone(Frame4[k], Nome("Image6", k), R(50, 60, 825, 420));
    Image7[k] = Bottone(Frame4[k], Nome("Image7", k), R(50, 570, 825, 420));
    Image8[k] = Bottone(Frame4[k], Nome("Image8", k), R(50, 1080, 825, 420));
    Image6[k]->clic = [this, k] { Image6_Click(k); };
    Image7[k]->clic = [this, k] { Image7_Click(k); };
    Image8[k]->clic = [this, k] { Image8_Click(k); };
    // Pointer over a tool button: that button lit, the others and the DXF pictures plain.
    auto luce = [this](int su, int k2) {
        // su is the number of the button under the pointer, 6, 7 or 8, and k2 its page. Each
        // button has a plain and a lit picture: with su = 7, Image7 gets picture 2 (lit), while
        // Image6 gets 3 and Image8 gets 5 (plain).
        Image6[k2]->setPixmap(ImageList1(su == 6 ? 4 : 3));
        Image7[k2]->setPixmap(ImageList1(su == 7 ? 2 : 1));
        Image8[k2]->setPixmap(ImageList1(su == 8 ? 6 : 5));
        // Image31 is filled by CreaSchedeConfigurazione, after these handlers are set, so an entry
        // is tested before use. The DXF pictures are reset on both of their pages, whichever page
        // the pointer is on.
        for (EtichettaCliccabile* dxf : Image31)
            if (dxf)
                dxf->setPixmap(ImageList1(25));
    };
    // Each handler keeps its own copy of luce, since the local one is gone by the time the pointer
    // moves.
    Image6[k]->ImpostaMovimento([luce, k] { luce(6, k); });
    Image7[k]->ImpostaMovimento([luce, k] { luce(7, k); });
    Image8[k]->ImpostaMovimento([luce, k] { luce(8, k); });
    Image35[k] = Bottone(pagina, Nome("Image35", k), R(11430, 45, 390, 405));
    Image35[k]->setPixmap(ImmaginiFinestre::Aiuto(QSize(Px(390), Px(405))));
    Image35[k]->clic = [this, k] { Image35_Click(k); };
}

// Lays out the choices that come before the product lists: the input kind on top, the frequency,
// then one panel of data for gearmotors and one for gear units. The two panels overlap, so they
// are usable one at a time; neither is hidden here.
void Form1::CreaSchedaIngresso(QWidget* pagina)
{
    for (int i = 1; i <= 4; ++i) {
        // The four buttons start at 300, 3000, 5700 and 8400. A caption begins 150 to the left of
        // its button and is 300 wider (2550 against 2250), so its centred text falls under the
        // middle of the picture.
        const int x = 300 + (i - 1) * 2700;
        Command8[i] = Bottone(pagina, Nome("Command8", i), R(x, 300, 2250, 2205));
        Command8[i]->setFrameShape(QFrame::Panel);
        Command8[i]->setFrameShadow(QFrame::Raised);
        Command8[i]->clic = [this, i] { Command8_Click(i); };
        DidascaliaCommand8[i] = Etichetta(pagina, Nome("Label", 16 + i), R(x - 150, 2550, 2550, 450));
        DidascaliaCommand8[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        DidascaliaCommand8[i]->setWordWrap(true);
    }
    // Captions under the input-kind buttons (Label17 .. Label20).
    DidascaliaCommand8[1]->setText(QStringLiteral("Motoriduttore con motore compatto"));
    // The captions' tags are read back at the end of this block and given to the pictures as well,
    // so they have to be set before that loop runs.
    ImpostaTag(DidascaliaCommand8[1], QStringLiteral("FORM1 STAB L17"));
    DidascaliaCommand8[2]->setText(QStringLiteral("Motoriduttore con motore IEC"));
    ImpostaTag(DidascaliaCommand8[2], QStringLiteral("FORM1 STAB L18"));
    DidascaliaCommand8[3]->setText(QStringLiteral("Riduttore con attacco motore IEC"));
    ImpostaTag(DidascaliaCommand8[3], QStringLiteral("FORM1 STAB L19"));
    DidascaliaCommand8[4]->setText(QStringLiteral("Riduttore con albero veloce"));
    ImpostaTag(DidascaliaCommand8[4], QStringLiteral("FORM1 STAB L20"));
    // The input-kind pictures show their caption's tool tip.
    for (int i = 1; i <= 4; ++i)
        ImpostaTag(Command8[i], Tag(DidascaliaCommand8[i]));

    Framedef[1] = Cornice(pagina, Nome("Framedef", 1), R(300, 3150, 1800, 1200), QStringLiteral("Hz"),
                          QStringLiteral("FORM1 STAB Fdef 1"));
    Option50[0] = Opzione(Framedef[1], Nome("Option50", 0), R(150, 330, 1500, 285), QStringLiteral("50"));
    Option50[1] = Opzione(Framedef[1], Nome("Option50", 1), R(150, 690, 1500, 285), QStringLiteral("60 PN"));
    // A third option that stays out of sight: it is hidden, has no text, and the loop below
    // connects a click for the first two only.
    Option50[2] = Opzione(Framedef[1], Nome("Option50", 2), R(150, 1050, 1500, 285), QString());
    Option50[2]->hide();
    // 60 Hz is offered only to a saved selection put back on the window.
    Option50[1]->setEnabled(false);
    // setChecked does not emit clicked, so setting the default, here or later from code, does not
    // run Option50_Click. Code that changes the frequency this way has to do itself whatever the
    // handler would have done.
    Option50[0]->setChecked(true);
    for (int j = 0; j < 2; ++j)
        connect(Option50[j], &QRadioButton::clicked, this, [this, j] { Option50_Click(j); });

    Frame_motoriduttori = Crea<QWidget>(pagina, Nome("Frame_motoriduttori"), R(2250, 3000, 8400, 3300));
    Framedef[2] = Cornice(Frame_motoriduttori, Nome("Framedef", 2), R(0, 150, 3300, 2700), QString(),
                          QStringLiteral("FORM1 STAB Fdef 2"));
    gruppoOption1_ = new QButtonGroup(this);
    const char* const poli[5] = {"", "2/4", "2/6", "2/8", "2/12"};
    const char* const giri[5] = {"2, 4, 6 Poli", "2800 / 1400", "2800 / 900", "2800 / 700", "2800 / 500"};
    // Row 0 has no pole pair, so its button is only 300 wide and its label starts close by, at
    // 480. Rows 1 to 4 show the pair on the button and the speeds at 1100: for j = 1, "2/4" beside
    // "2800 / 1400", at height 360 + 450 = 810.
    for (int j = 0; j < 5; ++j) {
        const int y = 360 + j * 450;
        Option1[j] = Opzione(Framedef[2], Nome("Option1", j), R(150, y, j == 0 ? 300 : 900, 285),
                             QString::fromLatin1(poli[j]));
        LabelPoli[j] = Etichetta(Framedef[2], Nome("LabelPoli", j), R(j == 0 ? 480 : 1100, y, 2700, 285),
                                 QString::fromLatin1(giri[j]));
        if (j == 0)
            ImpostaTag(LabelPoli[j], QStringLiteral("FORM1 STAB LPOLI 0"));
        // The id given to the group is the index j, so checkedId() returns the row of the chosen
        // poles directly.
        gruppoOption1_->addButton(Option1[j], j);
        connect(Option1[j], &QRadioButton::clicked, this, [this, j] { Option1_Click(j); });
    }
    Option1[0]->setChecked(true);

    FramePW = Cornice(Frame_motoriduttori, Nome("FramePW"), R(3450, 150, 2100, 750), QStringLiteral("Pn1 [kW]"),
                      QStringLiteral("FORM1 STAB FPW"));
    ComboPotenze = Crea<QComboBox>(FramePW, Nome("ComboPotenze"), R(150, 330, 1800, 315));
    // activated is emitted when the user picks an entry, not when code fills the list or sets the
    // current index. The combo can therefore be refilled without starting a new calculation; the
    // filter combos on the list pages depend on this too.
    connect(ComboPotenze, &QComboBox::activated, this, [this](int) { ComboPotenze_Click(); });

    Frame22 = Cornice(Frame_motoriduttori, Nome("Frame22"), R(3450, 1050, 2100, 750), QStringLiteral("fs"),
                      QStringLiteral("FORM1 STAB F22"));
    Text_FA = Crea<QLineEdit>(Frame22, Nome("Text_FA"), R(150, 330, 1000, 315));
    // The two steps run in this order on each edit, with the new text already in the field.
    // textEdited is not emitted by setText, so a handler may rewrite the field without calling
    // itself again.
    connect(Text_FA, &QLineEdit::textEdited, this, [this] {
        Text_FA_KeyPress();
        Text_FA_Change();
    });
    QuandoLasciata(Text_FA, [this] { Text_FA_LostFocus(); });
    Label61 = Collegamento(Frame22, Nome("Label61"), R(1300, 345, 650, 285), QStringLiteral("aiuto"));
    ImpostaTag(Label61, QStringLiteral("FORM1 STAB L61"));
    Label61->clic = [this] { Label61_Click(); };

    Frame7 = Cornice(Frame_motoriduttori, Nome("Frame7"), R(3450, 1950, 2100, 1050), QStringLiteral("n2 [min⁻¹]"),
                     QStringLiteral("FORM1 STAB F7"));
    Text_n2 = Crea<QLineEdit>(Frame7, Nome("Text_n2"), R(150, 330, 1000, 315));
    connect(Text_n2, &QLineEdit::textEdited, this, [this] { Text_n2_Change(); });
    QuandoLasciata(Text_n2, [this] { Text_n2_LostFocus(); });
    Range_n2 = Etichetta(Frame7, Nome("Range_n2"), R(150, 690, 1850, 285));

    Label30 = Etichetta(Frame_motoriduttori, Nome("Label30"), R(5700, 300, 2600, 285), QStringLiteral("Potenza suggerita"));
    ImpostaTag(Label30, QStringLiteral("FORM1 STAB L30"));
    // These labels stand in pairs, the second 300 under the first: 300/600, 1050/1350 and
    // 1800/2100. Only Label30 is given a text here; the others start empty.
    Label58 = Etichetta(Frame_motoriduttori, Nome("Label58"), R(5700, 600, 2600, 285));
    Label24 = Etichetta(Frame_motoriduttori, Nome("Label24"), R(5700, 1050, 2600, 285));
    Label25 = Etichetta(Frame_motoriduttori, Nome("Label25"), R(5700, 1350, 2600, 285));
    Label59 = Etichetta(Frame_motoriduttori, Nome("Label59"), R(5700, 1800, 2600, 285));
    // "Berechnete Leistungen (max / min)", "Berechnete Drehzahlen (max / min)" whole.
    ImpostaRiduciAlTesto(Label24, 6);
    ImpostaRiduciAlTesto(Label59, 6);
    Label60 = Etichetta(Frame_motoriduttori, Nome("Label60"), R(5700, 2100, 2600, 285));

    // Takes the same height as Frame_motoriduttori and, starting at x = 300, covers the Hz frame
    // as well. Being created later, it lies above both whenever it is visible.
    Frame_PAM_HS = Crea<QWidget>(pagina, Nome("Frame_PAM_HS"), R(300, 3000, 10400, 3300));
    Frame23 = Cornice(Frame_PAM_HS, Nome("Frame23"), R(0, 150, 2100, 2100), QStringLiteral("n1 [min⁻¹]"),
                      QStringLiteral("FORM1 STAB F23"));
    gruppoOption3_ = new QButtonGroup(this);
    // The leading blanks pad each figure to six characters, so that 900 lines up under 1400. Code
    // that reads the speed back from the button's text has to allow for them.
    const char* const ingresso[4] = {"  2800", "  1400", "   900", "   500"};
    for (int j = 0; j < 4; ++j) {
        Option3[j] = Opzione(Frame23, Nome("Option3", j), R(300, 360 + j * 420, 1500, 285),
                             QString::fromLatin1(ingresso[j]));
        // Neither this group nor the one of Option4 gets a checked button here, so checkedId()
        // returns -1 until a choice is made by the user or from code.
        gruppoOption3_->addButton(Option3[j], j);
        connect(Option3[j], &QRadioButton::clicked, this, [this, j] { Option3_Click(j); });
    }
    Frame24 = Cornice(Frame_PAM_HS, Nome("Frame24"), R(2250, 150, 2400, 1050), QString(),
                      QStringLiteral("FORM1 STAB F24"));
    gruppoOption4_ = new QButtonGroup(this);
    Option4[0] = Opzione(Frame24, Nome("Option4", 0), R(150, 330, 2100, 285), QStringLiteral("Filtra"));
    ImpostaTag(Option4[0], QStringLiteral("FORM1 STAB OP4 0"));
    Option4[1] = Opzione(Frame24, Nome("Option4", 1), R(150, 660, 2100, 285), QStringLiteral("Visualizza tutto"));
    ImpostaTag(Option4[1], QStringLiteral("FORM1 STAB OP4 1"));
    for (int j = 0; j < 2; ++j) {
        gruppoOption4_->addButton(Option4[j], j);
        connect(Option4[j], &QRadioButton::clicked, this, [this, j] { Option4_Click(j); });
    }
    Frame14 = Cornice(Frame_PAM_HS, Nome("Frame14"), R(4800, 150, 2700, 1650), QStringLiteral("Seleziona per:"),
                      QStringLiteral("FORM1 STAB F14"));
    Option_Selezione[0] = Opzione(Frame14, Nome("Option_Selezione", 0), R(150, 330, 1200, 285), QStringLiteral("M2  [Nm]"));
    Option_Selezione[1] = Opzione(Frame14, Nome("Option_Selezione", 1), R(1350, 330, 1200, 285), QStringLiteral("P1  [kW]"));
    // P1 is the quantity chosen at the start. These two options have no button group and exclude
    // each other only because both are children of Frame14.
    Option_Selezione[1]->setChecked(true);
    for (int j = 0; j < 2; ++j)
        connect(Option_Selezione[j], &QRadioButton::clicked, this, [this, j] { Option_Selezione_Click(j); });
    Text1 = Crea<QLineEdit>(Frame14, Nome("Text1"), R(150, 720, 1200, 315));
    connect(Text1, &QLineEdit::textEdited, this, [this] {
        Text1_KeyPress();
        Text1_Change();
    });
    QuandoLasciata(Text1, [this] { Text1_LostFocus(); });
    Label62 = Etichetta(Frame14, Nome("Label62"), R(150, 1140, 2450, 285));
    Frame15 = Cornice(Frame_PAM_HS, Nome("Frame15"), R(4800, 1950, 2700, 1200), QStringLiteral("fs"),
                      QStringLiteral("FORM1 STAB F15"));
    Text2 = Crea<QLineEdit>(Frame15, Nome("Text2"), R(150, 330, 1000, 315));
    connect(Text2, &QLineEdit::textEdited, this, [this] { Text2_Change(); });
    QuandoLasciata(Text2, [this] { Text2_LostFocus(); });
    Label64 = Collegamento(Frame15, Nome("Label64"), R(1300, 345, 700, 285), QStringLiteral("aiuto"));
    ImpostaTag(Label64, QStringLiteral("FORM1 STAB L61"));   // the same link as the gearmotors' "aiuto"
    Label64->clic = [this] { Label64_Click(); };
    Range_fs = Etichetta(Frame15, Nome("Range_fs"), R(150, 780, 2450, 285));
    Frame18 = Cornice(Frame_PAM_HS, Nome("Frame18"), R(7650, 150, 2100, 900), QStringLiteral("n2 [min⁻¹]"),
                      QStringLiteral("FORM1 STAB F18"));
    Combo1 = Crea<QComboBox>(Frame18, Nome("Combo1"), R(150, 360, 1800, 315));
    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
}

// Builds the gearmotor list page. A flag opens its combo, and the entry picked there goes to the
// filter's click method. A click on a grid row goes to MSFlexGrid1_Click and from there to Commit,
// which then sets the state of several controls made here, such as Label9, Mostran2 and CONFRONTA.
void Form1::CreaSchedaMotoriduttori(QWidget* pagina)
{
    Frame20 = Crea<QWidget>(pagina, Nome("Frame20"), R(150, 60, 11100, 480));
    for (int i = 1; i <= 5; ++i) {
        // Flag and combo share the index i: Image14[i] opens ComboFiltro[i]. Both start hidden,
        // and the flag is at x = 0 like the combo, so it needs a place of its own before it is
        // shown.
        ComboFiltro[i] = ComboFiltroVuoto(Frame20, Nome("ComboFiltro", i));
        connect(ComboFiltro[i], &QComboBox::activated, this, [this, i](int) { ComboFiltro_Click(i); });
        Image14[i] = Bottone(Frame20, Nome("Image14", i), R(0, 90, 300, 300));
        Image14[i]->hide();
        Image14[i]->clic = [this, i] { MostraComboFiltro(ComboFiltro[i]); };
    }
    for (int i = 1; i <= 2; ++i) {
        ComboFilp[i] = ComboFiltroVuoto(Frame20, Nome("ComboFilp", i));
        connect(ComboFilp[i], &QComboBox::activated, this, [this, i](int) { ComboFilp_Click(i); });
        Image16[i] = Bottone(Frame20, Nome("Image16", i), R(0, 90, 300, 300));
        Image16[i]->hide();
        Image16[i]->clic = [this, i] { MostraComboFiltro(ComboFilp[i]); };
    }
    ComboPos[1] = ComboFiltroVuoto(Frame20, Nome("ComboPos", 1));
    connect(ComboPos[1], &QComboBox::activated, this, [this](int) { ComboPos_Click(1); });
    Image15[1] = Bottone(Frame20, Nome("Image15", 1), R(0, 90, 300, 300));
    Image15[1]->hide();
    Image15[1]->clic = [this] { MostraComboFiltro(ComboPos[1]); };

    Picture3 = Etichetta(pagina, Nome("Picture3"), R(150, 540, 11025, 510));
    MSFlexGrid1 = Griglia(pagina, Nome("MSFlexGrid1"), R(150, 1050, 11280, 3000));
    // The model belongs to procedura_ and the view does not take it over, so it has to outlive the
    // view. Commit reads the row from this same model, so what is read is what the grid shows.
    MSFlexGrid1->setModel(&procedura_.GrigliaMotoriduttori());
    // The index is not used: the handler asks the grid for its current row, which Qt has already
    // moved to on the mouse press. Moving through the rows with the arrow keys does not emit
    // clicked and so commits nothing.
    connect(MSFlexGrid1, &QTableView::clicked, this, [this](const QModelIndex&) { MSFlexGrid1_Click(); });

    // Made before Label29 at the very same place: Qt puts later children above earlier ones, so in
    // the other order the plate would cover the link and take its clicks.
    Image17 = Etichetta(pagina, Nome("Image17"), R(9450, 4140, 1800, 360));   // the plate under Label29
    Image17->setScaledContents(true);
    // Wider to the left than drawn, for "Réinitialiser les filtres".
    Label29 = Collegamento(pagina, Nome("Label29"), R(9450, 4140, 1800, 360), QStringLiteral("Annulla filtri"));
    Label29->setAlignment(Qt::AlignCenter);
    ImpostaTag(Label29, QStringLiteral("FORM1 STAB L29"));
    Label29->clic = [this] { Label29_Click(); };
    Label29->ImpostaMovimento([this] { Image17->setPixmap(ImageList1(20)); });

    for (int i = 1; i <= 2; ++i) {
        // Index 1 is the compact motor "S" and index 2 the IEC motor "P", the same order in which
        // ColoraMotori enables and colours them. They stand at 150 and 570, clear of Mostran2,
        // which begins at 1050.
        Label9[i] = Bottone(pagina, Nome("Label9", i), R(150 + (i - 1) * 420, 4170, 360, 300));
        Label9[i]->setScaledContents(false);
        Label9[i]->setAlignment(Qt::AlignCenter);
        Label9[i]->setFrameShape(QFrame::Box);
        Label9[i]->setText(i == 1 ? QStringLiteral("S") : QStringLiteral("P"));
        // The extension is looked up when the label is clicked, not when it is built, so it may be
        // installed after the window has been made.
        Label9[i]->clic = [this, i] { Esegui(Estensioni().Label9_Click, *this, i); };
    }
    ImpostaTag(Label9[1], QStringLiteral("FORM1 STAB L9 1"));
    ImpostaTag(Label9[2], QStringLiteral("FORM1 STAB L9 2"));
    Mostran2 = Etichetta(pagina, Nome("Mostran2"), R(1050, 4170, 2100, 300));

    Frame3[0] = Crea<QWidget>(pagina, Nome("Frame3", 0), R(150, 4560, 900, 1950));
    Frame3[1] = Crea<QWidget>(pagina, Nome("Frame3", 1), R(1125, 4560, 900, 1950));
    for (int i = 1; i <= 12; ++i) {
        QWidget* colonna = Frame3[i <= 6 ? 0 : 1];
        // Two columns of six: i = 7 gives row 0 of the second column, and i = 12 gives row 5, from
        // 1605 to 1905 inside a frame of 1950. The text of Label7[1] has a further use:
        // CommitMotoriduttore takes it as the output form when none has been chosen yet.
        Label7[i] = Bottone(colonna, Nome("Label7", i), R(60, 30 + ((i - 1) % 6) * 315, 780, 300));
        Label7[i]->setScaledContents(false);
        Label7[i]->hide();
        Label7[i]->clic = [this, i] { Label7_Click(i); };
    }
    // Hidden as a whole, besides its labels: showing one of Label7[7] to Label7[12] has no visible
    // effect until this column is shown too.
    Frame3[1]->hide();
    Picture2 = Etichetta(pagina, Nome("Picture2"), R(3465, 4560, 2100, 1800));
    Picture1 = Etichetta(pagina, Nome("Picture1"), R(5700, 4560, 2100, 1800));
    Image4 = Etichetta(pagina, Nome("Image4"), R(9225, 4560, 1500, 1800));
    for (QLabel* l : {Picture2, Picture1, Image4})
        l->setScaledContents(true);

    // The data panel's place; the data panel fills and shows it.
    FrameDati = Cornice(pagina, Nome("FrameDati"), R(150, 6450, 10650, 1500), QString());
    FrameDati->hide();
    // Comparing needs a first element, so the box starts disabled, and a commit outside compare
    // mode enables it. It is also hidden inside a hidden frame, so both have to be shown before
    // the user can see it.
    CONFRONTA = Crea<QCheckBox>(FrameDati, Nome("CONFRONTA"), R(150, 150, 1500, 285));
    CONFRONTA->setEnabled(false);
    CONFRONTA->hide();
    // Ends at 6270, just above the tool bar frame that starts at 6345. Its click runs the same
    // extension with which a commit ends when the selection comes from the application data.
    Image13 = Bottone(pagina, Nome("Image13"), R(10890, 5850, 825, 420));
    Image13->hide();
    Image13->clic = [this] { Esegui(Estensioni().VisualizzaDatiApplicazione, *this); };
    Image13->ImpostaMovimento([this] { Image13->setPixmap(ImageList1(14)); });
}

// The gear-unit counterpart of the gearmotor page, for the kinds "PAM" and "HS", with the same
// path from filter to grid to Commit. It differs in its four filters, in the reset link that
// starts hidden and in the B5/B14 frame for the IEC adapter.
void Form1::CreaSchedaRiduttori(QWidget* pagina)
{
    Frame28 = Crea<QWidget>(pagina, Nome("Frame28"), R(150, 60, 11100, 480));
    for (int i = 0; i <= 4; ++i) {
        ImagePAM_HS_flag[i] = Bottone(Frame28, Nome("ImagePAM_HS_flag", i), R(0, 90, 300, 300));
        ImagePAM_HS_flag[i]->hide();
        // Flag 0 gets neither a combo nor a click, so DBCombo_FilPerc[0] is not set here: loops
        // over the combos have to start from 1.
        if (i == 0)
            continue;
        DBCombo_FilPerc[i] = ComboFiltroVuoto(Frame28, Nome("DBCombo_FilPerc", i));
        connect(DBCombo_FilPerc[i], &QComboBox::activated, this, [this, i](int) { DBCombo_FilPerc_Click(i); });
        ImagePAM_HS_flag[i]->clic = [this, i] { MostraComboFiltro(DBCombo_FilPerc[i]); };
    }
    // The template flag keeps the filter's tip until a hover writes the percentage after it.
    ImagePAM_HS_flag[0]->setToolTip(LeggiMessaggio(QStringLiteral("FORM1 MESFil1"), false));
    // CommitRiduttore puts this combo back to no choice at the end of a successful commit, so an
    // entry picked here does not outlast the next row click.
    DBCombo_posiziona_PAM = ComboFiltroVuoto(Frame28, Nome("DBCombo_posiziona_PAM"));
    connect(DBCombo_posiziona_PAM, &QComboBox::activated, this, [this](int) { DBCombo_posiziona_PAM_Click(); });
    Image30 = Bottone(Frame28, Nome("Image30"), R(0, 90, 300, 300));
    Image30->hide();
    Image30->clic = [this] { MostraComboFiltro(DBCombo_posiziona_PAM); };

    Picture4 = Etichetta(pagina, Nome("Picture4"), R(150, 540, 11300, 510));
    MSFlexGrid2 = Griglia(pagina, Nome("MSFlexGrid2"), R(150, 1050, 11300, 3000));
    MSFlexGrid2->setModel(&procedura_.GrigliaRiduttori());
    connect(MSFlexGrid2, &QTableView::clicked, this, [this](const QModelIndex&) { MSFlexGrid2_Click(); });

    Image20 = Etichetta(pagina, Nome("Image20"), R(9750, 4140, 1500, 360));
    Image20->setScaledContents(true);
    Label66 = Collegamento(pagina, Nome("Label66"), R(9750, 4140, 1500, 360), QStringLiteral("Annulla filtri"));
    Label66->setAlignment(Qt::AlignCenter);
    ImpostaTag(Label66, QStringLiteral("FORM1 STAB L66"));
    Label66->clic = [this] { Label66_Click(); };
    Label66->ImpostaMovimento([this] { Image20->setPixmap(ImageList1(20)); });
    // Plate and link are separate controls at one place and have to be shown and hidden together.
    // On the gearmotor page the same pair starts visible.
    Image20->hide();
    Label66->hide();

    Frame25 = Crea<QWidget>(pagina, Nome("Frame25"), R(150, 4560, 900, 1950));
    // Frame3 runs across two pages: entries 0 and 1 are the columns of the gearmotor page, while
    // entry 2 is the second column here, the first being Frame25. Its parent is therefore this
    // page, not the other.
    Frame3[2] = Crea<QWidget>(pagina, Nome("Frame3", 2), R(1125, 4560, 900, 1950));
    for (int i = 1; i <= 12; ++i) {
        QWidget* colonna = i <= 6 ? Frame25 : Frame3[2];
        Label70[i] = Bottone(colonna, Nome("Label70", i), R(60, 30 + ((i - 1) % 6) * 315, 780, 300));
        Label70[i]->setScaledContents(false);
        Label70[i]->hide();
        Label70[i]->clic = [this, i] { Label70_Click(i); };
    }
    Frame3[2]->hide();
    Image29 = Etichetta(pagina, Nome("Image29"), R(4545, 4560, 2100, 1800));
    Image28 = Etichetta(pagina, Nome("Image28"), R(6795, 4560, 2100, 1800));
    Image27 = Etichetta(pagina, Nome("Image27"), R(9180, 4560, 1500, 1800));
    for (QLabel* l : {Image29, Image28, Image27})
        l->setScaledContents(true);
    // The warning text and its picture form one line: Image32 ends at 1725 + 360 = 2085 and the
    // text begins at 2100. Both start hidden and belong together.
    Label69 = Etichetta(pagina, Nome("Label69"), R(2100, 4200, 1500, 285), QStringLiteral("ATTENZIONE"));
    ImpostaTag(Label69, QStringLiteral("FORM1 STAB L69"));
    Label69->hide();
    Image32 = Etichetta(pagina, Nome("Image32"), R(1725, 4200, 360, 360));
    Image32->hide();
    // Hidden until FlangiaAdattatore finds the catalogue row of the adapter. That method also
    // decides whether B14 can be chosen and which of the two buttons is checked.
    Frame33 = Cornice(pagina, Nome("Frame33"), R(2100, 4560, 1200, 1050), QString());
    Option7[0] = Opzione(Frame33, Nome("Option7", 0), R(150, 240, 900, 285), QStringLiteral("B5"));
    Option7[1] = Opzione(Frame33, Nome("Option7", 1), R(150, 600, 900, 285), QStringLiteral("B14"));
    Frame33->hide();
    FrameDatiPAM_HS = Cornice(pagina, Nome("FrameDatiPAM_HS"), R(150, 6450, 10650, 1500), QString());
    FrameDatiPAM_HS->hide();
}

// Adds to the motor and options pages what they have beyond the tool bar made by
// CreaBarraStrumenti. Those bars must already be there, because the movement handlers set here
// also change the pictures of their buttons.
void Form1::CreaSchedeConfigurazione()
{
    // DXF buttons: index 1 on the options tab, 0 on the motor tab.
    const int scheda[2] = {SchedaMotore, SchedaOpzioni};
    for (int k = 0; k < 2; ++k) {
        QWidget* pagina = Pagina[scheda[k]];
        Image31[k] = Bottone(pagina, Nome("Image31", k), R(10890, 5850, 825, 420));
        Image31[k]->clic = [this] { Esegui(Estensioni().ViewDXF, *this); };
        Image31[k]->ImpostaMovimento([this, k] { Image31[k]->setPixmap(ImageList1(26)); });
        // The caption ends at 5835, right above the picture at 5850, and a click on either starts
        // the same DXF view.
        Label37[k] = Collegamento(pagina, Nome("Label37", k), R(10890, 5550, 825, 285), QStringLiteral("DXF"));
        Label37[k]->setAlignment(Qt::AlignCenter);
        Label37[k]->clic = [this] { Esegui(Estensioni().ViewDXF, *this); };
        Label37[k]->ImpostaMovimento([this] {
            Image31[0]->setPixmap(ImageList1(26));
            Image6[SchedaMotore]->setPixmap(ImageList1(3));
            Image7[SchedaMotore]->setPixmap(ImageList1(1));
            Image8[SchedaMotore]->setPixmap(ImageList1(5));
        });
    }
    // Shows the motor designation again with the tag of Frame2, so both titles follow the same
    // translated text. The label is higher than the one at the top of the window, 570 against 360,
    // which leaves room for the wrapping set below.
    Frame12 = Cornice(Pagina[SchedaMotore], Nome("Frame12"), R(150, 60, 11190, 900),
                      QStringLiteral("Designazione Motore"), QStringLiteral("FORM1 F2"));
    Label42 = Designazione(Frame12, Nome("Label42"), R(75, 270, 11040, 570));
    Label42->setWordWrap(true);
}
