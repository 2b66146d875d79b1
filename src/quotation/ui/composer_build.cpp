// The controls of the quotation composer, at their places in twips.
#include "quotation/ui/composer_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>

#include "foundation/ui/clickable_label.h"
#include "foundation/ui/leave_check.h"
#include "foundation/ui/translate.h"
#include "foundation/ui/window_kit.h"
#include "foundation/ui/window_pictures.h"
#include "quotation/ui/composer_pictures.h"

using namespace kit;

namespace {

// A frame with no border that holds a part of the window.
QFrame* Pannello(QWidget* genitore, const QString& nome, QRect posto)
{
    // The widget is given its parent here, so Qt deletes it with that parent and callers need not
    // keep the pointer for that.
    auto* f = Crea<QFrame>(genitore, nome, posto);
    f->setFrameShape(QFrame::NoFrame);
    return f;
}

// A one-pixel line of a colour.
void Riga(QWidget* genitore, QRect posto, const QColor& colore)
{
    auto* l = new QFrame(genitore);
    l->setGeometry(posto);
    // A plain child widget paints no background of its own. Without this flag the Window colour
    // set below would not be drawn and the line would be invisible.
    l->setAutoFillBackground(true);
    // The palette is copied, changed in one role and put back, so the line's other colours stay as
    // inherited.
    QPalette p = l->palette();
    p.setColor(QPalette::Window, colore);
    l->setPalette(p);
}

// Makes a plain text box that handles long lines in one of two ways. With true they run on past
// the edge and a horizontal bar is permanently shown; with false they wrap and the vertical bar is
// permanently shown.
QPlainTextEdit* Testo(QWidget* genitore, const QString& nome, QRect posto, bool scorrimentoOrizzontale)
{
    auto* t = Crea<QPlainTextEdit>(genitore, nome, posto);
    t->setFont(Carattere("MS Sans Serif", 8.25));
    if (scorrimentoOrizzontale) {
        // Wrapping is the default of QPlainTextEdit, and wrapped text would leave the horizontal
        // bar nothing to scroll.
        t->setLineWrapMode(QPlainTextEdit::NoWrap);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    } else {
        // A bar that came and went with the text would change the width left for it and wrap the
        // lines anew while the user types.
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    return t;
}

// A frame's own step badge: a marker only.
void DistintivoFrame(QWidget* genitore, int x, int y, const QString& cifra)
{
    auto* immagine = Crea<QLabel>(genitore, QStringLiteral("Passo") + cifra, R(x, y, 480, 480));
    immagine->setPixmap(FiguraOfferta(15));
    immagine->setScaledContents(true);
    // The digit is a child of the picture and as large as it, so it is placed from 0,0 and moves,
    // shows and hides with the badge.
    auto* numero = Etichetta(immagine, QStringLiteral("Cifra") + cifra, QRect(0, 0, Px(480), Px(480)), cifra,
                             Carattere("MS Sans Serif", 13.5, true));
    numero->setAlignment(Qt::AlignCenter);
    // The transparent background lets the badge picture show behind the white digit.
    numero->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
}

} // namespace

// Builds the column of sections and the step diagram on the left, then the four step frames and
// what fills them, then the buttons. A frame must exist before the function that uses it as a
// parent. A second call would build a second set of widgets and leave the members pointing at the
// new one.
void AutocomposizioneOfferta::CreaControlli()
{
    setWindowTitle(QStringLiteral("08 LUNARDESTRO GROUP"));
    // The controls are placed by fixed coordinates with no layout to move them, so the window must
    // not be resized.
    setFixedSize(Px(12090), Px(8925));
    setFont(Carattere("MS Sans Serif", 9.75));
    // Without tracking, Qt reports mouse moves over the window's own surface only while a button
    // is held down.
    setMouseTracking(true);

    Label_intestazione = Etichetta(this, QStringLiteral("Label_intestazione"), R(0, 45, 3180, 795),
                                   QStringLiteral("Autocomposizione offerta"), Carattere("Arial", 12, true));
    Label_intestazione->setWordWrap(true);
    Label_intestazione->setStyleSheet(QStringLiteral("color: #0000ff; background: transparent;"));
    ImpostaTag(Label_intestazione, QStringLiteral("OFFERTA Lint "));

    // These arrays run in parallel: entry k describes section k, the same index that Check1_Click
    // receives. A section added or moved has to change in all of them.
    const int altoCheck[4] = {1350, 2880, 4455, 6075};
    const int altezzaCheck[4] = {690, 825, 735, 780};
    const int altoImmagine[4] = {990, 2565, 4185, 5850};
    const char* didascalie[4] = {"Cover page", "Disegni dimensionali", "Dati tecnici", "Lista prodotti selezionati"};
    for (int k = 0; k < 4; ++k) {
        // The box's caption wraps inside its place, as the catalogue's check boxes did:
        // the indicator and a word-wrapped caption that ticks it too.
        // Up to the section pictures (drawn 1275 wide): the room a long caption needs.
        // Ticked, the picture stands out 100 twips left: the caption ends before it, and
        // the box stands nearer the edge to leave the caption its room.
        const QRect posto = R(30, altoCheck[k], 1305, altezzaCheck[k]);
        // The box takes the first 240 twips of the place and the caption the other 1065, from 270
        // to 1335. A ticked picture moves from 1440 to 1340, so the caption still ends 5 twips
        // before it.
        QCheckBox* c = Crea<QCheckBox>(this, Nome("Check1", k), QRect(posto.topLeft(), QSize(Px(240), posto.height())));
        // QCheckBox::clicked comes from the user's click and not from setChecked, so code that
        // changes the tick must call Check1_Click itself, as the caption does below.
        connect(c, &QCheckBox::clicked, this, [this, k] { Check1_Click(k); });
        Check1[static_cast<size_t>(k)] = c;
        auto* didascalia = Crea<EtichettaCliccabile>(this, Nome("Check1_didascalia", k),
                                                     posto.adjusted(Px(240), 0, 0, 0));
        didascalia->setText(QString::fromLatin1(didascalie[k]));
        didascalia->setFont(Carattere("MS Sans Serif", 8.25));
        didascalia->setWordWrap(true);
        ImpostaRiduciAlTesto(didascalia, 6.75);   // "Maßzeichnungen" is one word
        // Does by hand what a click on the box does: it turns the tick first and then calls
        // Check1_Click, so the handler finds the new state already in the box.
        didascalia->clic = [this, c, k] {
            c->setChecked(!c->isChecked());
            Check1_Click(k);
        };
        DidascaliaCheck1[static_cast<size_t>(k)] = didascalia;
        // The object name counts from 1 while the index counts from 0, so section 0 gets the
        // picture numbered 1.
        QLabel* immagine = Crea<QLabel>(this, Nome("Image", k + 1), R(1440, altoImmagine[k], 1050, 1335));
        immagine->setScaledContents(true);
        ImmagineSezione[static_cast<size_t>(k)] = immagine;
        // The resting place is recorded before a tick can shift the picture. It has to be taken
        // after the picture has its geometry.
        postoSezione_[static_cast<size_t>(k)] = immagine->pos();
    }
    ImpostaTag(DidascaliaCheck1[0], QStringLiteral("OFFERTA CK1 0"));
    ImpostaTag(DidascaliaCheck1[1], QStringLiteral("OFFERTA CK1 1"));
    ImpostaTag(DidascaliaCheck1[2], QStringLiteral("OFFERTA CK1 2"));
    ImpostaTag(DidascaliaCheck1[3], QStringLiteral("OFFERTA CK1 3"));

    // The step diagram: badge pictures, then the digits over them.
    const int altoDistintivo[8] = {1080, 1755, 2655, 3330, 4005, 4590, 5175, 6255};
    // A digit stands 45 twips below the top of its badge, except the fourth, which stands 90
    // below: 3330 for the badge and 3420 for the digit.
    const int altoCifra[8] = {1125, 1800, 2700, 3420, 4050, 4635, 5220, 6300};
    const char* nomiDistintivi[8] = {"Image5_1", "Image5_2", "Image6_0", "Image6_1", "Image7_0", "Image7_1", "Image7_2", "Image8_1"};
    const char* nomiCifre[8] = {"Label1", "Label4", "Label7", "Label8", "Label9_0", "Label9_1", "Label9_2", "Label10"};
    for (int i = 0; i < 8; ++i) {
        auto* d = Crea<EtichettaCliccabile>(this, QString::fromLatin1(nomiDistintivi[i]), R(2655, altoDistintivo[i], 480, 480));
        d->setPixmap(FiguraOfferta(15));
        d->setScaledContents(true);
        d->setCursor(Qt::PointingHandCursor);
        // Badges and digits start hidden as pairs. They are separate siblings, so hiding a badge
        // does not hide its digit, unlike the badges inside the frames.
        d->hide();
        Distintivo[static_cast<size_t>(i)] = d;
    }
    // Qt stacks later siblings above earlier ones, so digits made after the badges lie over them.
    // A digit also takes the clicks that fall on it, which is why it gets a handler of its own
    // further down.
    for (int i = 0; i < 8; ++i) {
        auto* c = Crea<EtichettaCliccabile>(this, QString::fromLatin1(nomiCifre[i]), R(i == 4 ? 2775 : 2790, altoCifra[i], 180, 360));
        c->setText(QString::number(i + 1));
        c->setFont(Carattere("MS Sans Serif", 13.5, true));
        c->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        c->setCursor(Qt::PointingHandCursor);
        c->hide();
        Cifra[static_cast<size_t>(i)] = c;
    }
    // Eight digits share four handlers, one for each group of steps: indices 0 and 1, then 2 and
    // 3, then 4 to 6, then 7. Index 5, shown as digit 6, fails the first two tests and passes i <
    // 7, so it goes to Label9_Click.
    for (int i = 0; i < 8; ++i) {
        const auto passo = i < 2 ? &AutocomposizioneOfferta::Label1_Click
                           : i < 4 ? &AutocomposizioneOfferta::Label7_Click
                           : i < 7 ? &AutocomposizioneOfferta::Label9_Click
                                   : &AutocomposizioneOfferta::Label10_Click;
        // The handler is captured by value because passo ends with this turn of the loop, while
        // the click comes much later.
        Cifra[static_cast<size_t>(i)]->clic = [this, passo] { (this->*passo)(); };
        // The last badge picture has no click of its own: step 8 opens from its digit.
        if (i < 7)
            Distintivo[static_cast<size_t>(i)]->clic = [this, passo] { (this->*passo)(); };
        else
            Distintivo[static_cast<size_t>(i)]->setCursor(Qt::ArrowCursor);
    }

    // The four frames lie over the same part of the window, so two of them shown together would
    // cover one another. They end at 11115 twips at most, short of the button frame, which begins
    // at 11160.
    Frame1 = Pannello(this, QStringLiteral("Frame1"), R(3375, 0, 7740, 8925));
    Frame2 = Pannello(this, QStringLiteral("Frame2"), R(3375, 0, 7710, 8790));
    Frame4 = Pannello(this, QStringLiteral("Frame4"), R(3375, 0, 7710, 8835));
    Frame9 = Pannello(this, QStringLiteral("Frame9"), R(3225, 0, 7740, 8790));
    // The order of the next two calls matters. The address book editor covers controls made by
    // CreaPassoIndirizzi, and it lies above them because it is created after them in the same
    // frame.
    CreaPassoIndirizzi();
    CreaEditorRubrica();
    CreaPassoNote();
    CreaPassiDisegniEDati();
    CreaBottoni();
    // Hiding comes last and touches the frames alone. A child not hidden by itself appears as soon
    // as its frame is shown, so the children need no handling here.
    for (QFrame* f : {Frame1, Frame2, Frame4, Frame9})
        f->hide();
}

// Fills the first step: the sender and addressee lists, the button for the address book, and below
// them Frame8 with both addresses, the subject and the date. Index 0 is the sender and index 1 the
// addressee throughout.
void AutocomposizioneOfferta::CreaPassoIndirizzi()
{
    QWidget* f = Frame1;
    // DaPerdere looks up this label and Label35 by object name, to name the sender and the
    // addressee in its warning. Renaming either one would leave that warning without the caption.
    QLabel* da = EtichettaAdattata(f, QStringLiteral("Label34"), {225, 315}, QStringLiteral("FROM:"), Carattere("MS Sans Serif", 12, true));
    ImpostaTag(da, QStringLiteral("OFFERTA FR1 L34"));
    QLabel* verso = EtichettaAdattata(f, QStringLiteral("Label35"), {3600, 360}, QStringLiteral("TO:"), Carattere("MS Sans Serif", 12, true));
    ImpostaTag(verso, QStringLiteral("OFFERTA FR1 L35"));
    for (int i = 0; i < 2; ++i) {
        QComboBox* c = Crea<QComboBox>(f, Nome("Combo2", i), R(i == 0 ? 1215 : 4230, 270, 2175, 360));
        // The model is a child of its own list, so it is deleted with it, and the two lists can be
        // filled apart from each other.
        c->setModel(new QStringListModel(c));   // filled from the book's names (RiempiListaRubrica)
        // QComboBox::activated comes when the user picks an entry, even the one already chosen,
        // and not when code sets the index. A choice made by code has to call Combo2_Click itself
        // if it wants the same effect.
        connect(c, &QComboBox::activated, this, [this, i] { Combo2_Click(i); });
        // Unlike activated, this signal also follows changes made by code, so the tool tip stays
        // equal to the text shown.
        connect(c, &QComboBox::currentTextChanged, c, [c](const QString& nome) { c->setToolTip(nome); });
        Combo2[static_cast<size_t>(i)] = c;
    }
    Command2 = Crea<QPushButton>(f, QStringLiteral("Command2"), R(6480, 270, 1185, 375));
    Command2->setText(QStringLiteral("Anagrafico"));
    ImpostaTag(Command2, QStringLiteral("OFFERTA FR1 C2"));
    ImpostaRiduciAlTesto(Command2, 6.5);   // "Carnet d'adresses"
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    Frame8 = Pannello(f, QStringLiteral("Frame8"), R(270, 1035, 7305, 3120));
    const int alto[4] = {495, 900, 1350, 1665};
    const int altezza[4] = {375, 375, 285, 285};
    const QFont blocco = Carattere("MS Sans Serif", 8.25);
    // Side 0 fills Label36 from x 45 and side 1 fills Label37 from x 3465, leaving room between
    // them for the dividing line at 3360.
    for (int lato = 0; lato < 2; ++lato) {
        auto& etichette = lato == 0 ? Label36 : Label37;
        const int x = lato == 0 ? 45 : 3465;
        for (int r = 0; r < 5; ++r) {
            // Rows 0 to 3 are the lines of the address, one below the other. Row 4 is a separate
            // label at the top right of its side: for side 1 it gets x 5265, y 0, and ends at 465,
            // before row 0 begins at 495.
            const QRect posto = r < 4 ? R(x, alto[r], 3240, altezza[r]) : R(lato == 0 ? 1890 : 5265, 0, 1395, 465);
            QLabel* l = Etichetta(Frame8, Nome(lato == 0 ? "Label36" : "Label37", r), posto, {}, blocco);
            l->setStyleSheet(r < 4 ? QStringLiteral("color: #0000ff; background: transparent;") : QStringLiteral("color: #0000ff;"));
            l->setAutoFillBackground(r == 4);
            etichette[static_cast<size_t>(r)] = l;
        }
    }
    // A grey line and a white one side by side, 15 twips each, look like a groove cut in the
    // surface.
    Riga(Frame8, R(3360, 180, 15, 1755), QColor(0x80, 0x80, 0x80));
    Riga(Frame8, R(3375, 180, 15, 1755), Qt::white);
    QLabel* l2 = Etichetta(Frame8, QStringLiteral("Label2"), R(90, 2115, 1260, 285), QStringLiteral("Oggetto:"),
                           Carattere("MS Sans Serif", 9.75, true));
    ImpostaTag(l2, QStringLiteral("OFFERTA FR1 L2"));
    QLabel* l3 = Etichetta(Frame8, QStringLiteral("Label3"), R(90, 2700, 1260, 285), QStringLiteral("Data:"),
                           Carattere("MS Sans Serif", 9.75, true));
    ImpostaTag(l3, QStringLiteral("OFFERTA FR1 L3"));
    Text13 = Crea<QLineEdit>(Frame8, QStringLiteral("Text13"), R(1395, 2115, 5190, 285));
    Text15 = Crea<QLineEdit>(Frame8, QStringLiteral("Text15"), R(1395, 2700, 5190, 285));
    // textChanged is sent for typing and for setText alike, so these two handlers also run when
    // code fills or clears the fields.
    connect(Text13, &QLineEdit::textChanged, this, [this] { Text13_Change(); });
    connect(Text15, &QLineEdit::textChanged, this, [this] { Text15_Change(); });
    DistintivoFrame(Frame8, 6705, 2115, QStringLiteral("1"));
}

// Builds the address book editor as a group box over the upper part of Frame1. It starts hidden,
// and its fields and buttons report to their handlers by number.
void AutocomposizioneOfferta::CreaEditorRubrica()
{
    // As tall in every mode: it stays over the subject and date under it.
    Frame5 = Crea<QGroupBox>(Frame1, QStringLiteral("Frame5"), R(225, 270, 7230, 3765));
    Frame5->setTitle(QStringLiteral("FROM / TO"));
    ImpostaTag(Frame5, QStringLiteral("OFFERTA FR1 F5"));
    Frame5->setFont(Carattere("MS Sans Serif", 9.75, true));
    // The box lies over the lists and the addresses of the step, and without a filled background
    // they would show through it.
    Frame5->setAutoFillBackground(true);
    // Children inherit the bold font of the group box, so the list, the fields and the buttons are
    // given this one explicitly.
    const QFont normale = Carattere("MS Sans Serif", 8.25);
    // Up to the list beside it: a longer caption ("Sélectionner le nom à rechercher") is
    // shown smaller, never under the list.
    QLabel* l19 = Etichetta(Frame5, QStringLiteral("Label19"), R(180, 315, 2700, 315), QStringLiteral("Seleziona il nome da cercare"),
                            Carattere("MS Sans Serif", 8.25, true));
    l19->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ImpostaRiduciAlTesto(l19, 6);
    ImpostaTag(l19, QStringLiteral("OFFERTA FR1 L19"));
    Combo1 = Crea<QComboBox>(Frame5, QStringLiteral("Combo1"), R(2925, 315, 2175, 315));
    Combo1->setModel(new QStringListModel(Combo1));
    Combo1->setFont(normale);
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    // A long name is read whole as the list's tool tip.
    connect(Combo1, &QComboBox::currentTextChanged, Combo1, [this](const QString& nome) { Combo1->setToolTip(nome); });

    // One row of the form. The member campo is the index in CampoCliente and the number passed to
    // the handlers, so it must be unique and must not follow the row's position in the table.
    struct Campo {
        int campo;
        const char* nome;
        QRect posto;
        const char* didascalia;
        const char* chiave;
        bool aSinistra;   // "Prov:" and "Fax:" stand before their boxes in mid-row
    };
    // The rows stand in screen order, and Qt's default Tab order follows creation, so Tab moves
    // down the form even though the numbers run 1, 2, 5, 4, 3. Reordering the rows changes the Tab
    // order but not the meaning of a number.
    const Campo campi[] = {
        {1, "Text3", R(1170, 765, 3930, 315), "Nome:", "OFFERTA FR1 L20", false},
        {2, "Text4", R(1170, 1125, 3930, 315), "Via:", "OFFERTA FR1 L21", false},
        {5, "Text7", R(1170, 1500, 3930, 330), "Località:", "OFFERTA FR1 L41", false},
        {4, "Text6", R(1170, 1860, 1560, 315), "CAP:", "OFFERTA FR1 L23", false},
        {3, "Text5", R(3570, 1860, 1530, 315), "Prov:", "OFFERTA FR1 L22", true},
        {6, "Text18", R(1170, 2250, 3930, 315), "Nazione:", "OFFERTA FR1 L24", false},
        {7, "Text8", R(1170, 2580, 1530, 315), "Tel:", "OFFERTA FR1 L25", false},
        {8, "Text9", R(3540, 2580, 1560, 315), "Fax:", "OFFERTA FR1 L26", true},
        {9, "Text10", R(1170, 2940, 3930, 315), "E-Mail:", "OFFERTA FR1 L27", false},
        {10, "Text11", R(1170, 3300, 3930, 315), "Signor:", "OFFERTA FR1 L28", false},
    };
    const QFont didascalia = Carattere("Arial", 11.25, true);
    for (const Campo& c : campi) {
        QLineEdit* t = Crea<QLineEdit>(Frame5, QString::fromLatin1(c.nome), c.posto);
        t->setFont(normale);
        CampoCliente[static_cast<size_t>(c.campo)] = t;
        // The number is copied because c refers to a local table that is gone when the handlers
        // run.
        const int k = c.campo;
        // textEdited is sent for the user's typing and not for setText, so loading an entry into
        // the fields does not count as a change to it.
        connect(t, &QLineEdit::textEdited, this, [this, k] { CampoCliente_Change(k); });
        QuandoLasciata(t, [this, k] { CampoCliente_LostFocus(k); });
        // A caption in mid-row starts 840 twips before its box and ends 30 before it. For Prov:
        // that is 3570 - 840 = 2730, exactly where the CAP box ends (1170 + 1560). The other
        // captions fill the space from the left edge to 45 twips before the box.
        const QRect posto = c.aSinistra ? QRect(c.posto.left() - Px(840), c.posto.top(), Px(810), c.posto.height())
                                        : QRect(0, c.posto.top(), c.posto.left() - Px(45), c.posto.height());
        // The caption is read as UTF-8 because "Località:" is not plain ASCII; the names and keys
        // are, so Latin-1 is enough for them.
        QLabel* l = Etichetta(Frame5, QString::fromLatin1(c.nome) + QStringLiteral("_didascalia"), posto,
                              QString::fromUtf8(c.didascalia), didascalia);
        l->setAlignment((c.aSinistra ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        ImpostaTag(l, QString::fromLatin1(c.chiave));
        ImpostaRiduciAlTesto(l, 7);   // "Code postal :"
    }
    // Slot 0 is not in the table above, yet it must hold a field: ImprontaDaPerdere goes through
    // the whole of CampoCliente and reads the text of each entry. It stays hidden under the same
    // place as Combo1.
    CampoCliente[0] = Crea<QLineEdit>(Frame5, QStringLiteral("Text12"), R(2925, 315, 2145, 315));
    CampoCliente[0]->hide();

    // The index is the command number given to Command1_Click. SalvaDaPerdere passes 2 to save, so
    // the order here cannot change alone.
    const char* comandi[7] = {"Nuovo", "Modifica", "Salva", "Annulla", "Elimina", "Apri", "Chiudi"};
    // The last two heights are not in index order: Chiudi (6) stands at 2565, directly below
    // Elimina, and Apri (5) at 2925. With Apri hidden the column shows no gap.
    const int alto[7] = {765, 1125, 1485, 1845, 2205, 2925, 2565};
    for (int i = 0; i < 7; ++i) {
        QPushButton* b = Crea<QPushButton>(Frame5, Nome("Command1", i), R(5355, alto[i], 1365, 285));
        b->setText(QString::fromLatin1(comandi[i]));
        b->setFont(normale);
        ImpostaRiduciAlTesto(b, 6);
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[static_cast<size_t>(i)] = b;
    }
    ImpostaTag(Command1[0], QStringLiteral("OFFERTA FR1 C1 0"));
    ImpostaTag(Command1[1], QStringLiteral("OFFERTA FR1 C1 1"));
    ImpostaTag(Command1[2], QStringLiteral("OFFERTA FR1 C1 2"));
    ImpostaTag(Command1[3], QStringLiteral("OFFERTA FR1 C1 3"));
    ImpostaTag(Command1[4], QStringLiteral("OFFERTA FR1 C1 4"));
    // The keys of the last two buttons follow their order on screen and not their index, so button
    // 6 takes key 5 and button 5 takes key 6.
    ImpostaTag(Command1[6], QStringLiteral("OFFERTA FR1 C1 5"));
    ImpostaTag(Command1[5], QStringLiteral("OFFERTA FR1 C1 6"));
    Command1[5]->hide();
    // Cancel and close leave a field whatever it holds (they drop it, or ask).
    SegnaViaDUscita(Command1[3]);
    SegnaViaDUscita(Command1[6]);
    Frame5->hide();
}

// Fills the lower part of Frame1 with the initial note. Its commands exist twice, as buttons and
// as a context menu, and both end in Command3_Click.
void AutocomposizioneOfferta::CreaPassoNote()
{
    Frame3 = Pannello(Frame1, QStringLiteral("Frame3"), R(180, 4185, 7395, 4695));
    // Qt sends customContextMenuRequested only under this policy; without it the menu connected at
    // the end of this method would never open.
    Frame3->setContextMenuPolicy(Qt::CustomContextMenu);
    Riga(Frame3, R(0, 0, 7095, 15), QColor(0x80, 0x80, 0x80));
    Riga(Frame3, R(0, 15, 7095, 15), Qt::white);
    QLabel* l29 = EtichettaAdattata(Frame3, QStringLiteral("Label29"), {180, 135}, QStringLiteral("Seleziona la parola da cercare"),
                                    Carattere("MS Sans Serif", 8.25, true));
    ImpostaTag(l29, QStringLiteral("OFFERTA FR1 L29"));
    const QFont normale = Carattere("MS Sans Serif", 8.25);
    Text14 = Crea<QLineEdit>(Frame3, QStringLiteral("Text14"), R(2925, 90, 1905, 315));
    Text14->setFont(normale);
    // The list has the same place as Text14 and, being created later, covers it. Hiding the list
    // uncovers the name box, and that hidden state is what NotaNonSalvata and Command3_Click read
    // as a note being written.
    Combo10 = Crea<QComboBox>(Frame3, QStringLiteral("Combo10"), R(2925, 90, 1905, 315));
    Combo10->setFont(normale);
    connect(Combo10, &QComboBox::activated, this, [this] { Combo10_Click(); });
    QLabel* l16 = EtichettaAdattata(Frame3, QStringLiteral("Label16"), {225, 495}, QStringLiteral("Testo:"),
                                    Carattere("Arial", 11.25, true));
    ImpostaTag(l16, QStringLiteral("OFFERTA FR1 L16"));
    RichTextBox1 = Crea<QPlainTextEdit>(Frame3, QStringLiteral("RichTextBox1"), R(180, 810, 5880, 3825));
    // Button i, menu entry i and the case in Command3_Click share one number, so the order must
    // agree with the enum VoceNota in composer_notes.cpp.
    const char* comandi[6] = {"Nuovo", "Modifica", "Salva", "Annulla", "Elimina", "Notepad"};
    MenuNote = new QMenu(this);
    MenuNote->setObjectName(QStringLiteral("m_MenusceltaRapidaNOTEINIZIALI"));
    for (int i = 0; i < 6; ++i) {
        QPushButton* b = Crea<QPushButton>(Frame3, Nome("Command3", i), R(6255, 810 + 360 * i, 1095, 285));
        b->setText(QString::fromLatin1(comandi[i]));
        b->setFont(normale);
        ImpostaRiduciAlTesto(b, 6);   // "Éditeur de texte"
        connect(b, &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
        Command3[static_cast<size_t>(i)] = b;
        // The separator goes in just before the sixth entry, setting Notepad apart from the
        // commands that edit the note.
        if (i == 5)
            MenuNote->addSeparator();
        QAction* voce = MenuNote->addAction(QString::fromLatin1(comandi[i]));
        // The second argument tells the handler that the command came from the menu. Nuovo then
        // starts with an empty name, not with the proposed one.
        connect(voce, &QAction::triggered, this, [this, i] { Command3_Click(i, true); });
        VoceNote[static_cast<size_t>(i)] = voce;
    }
    ImpostaTag(Command3[0], QStringLiteral("OFFERTA FR1 C3 0"));
    ImpostaTag(Command3[1], QStringLiteral("OFFERTA FR1 C3 1"));
    ImpostaTag(Command3[2], QStringLiteral("OFFERTA FR1 C3 2"));
    ImpostaTag(Command3[3], QStringLiteral("OFFERTA FR1 C3 3"));
    ImpostaTag(Command3[4], QStringLiteral("OFFERTA FR1 C3 4"));
    ImpostaTag(Command3[5], QStringLiteral("OFFERTA FR1 C3 5"));
    // The point arrives in Frame3's own coordinates while popup expects screen coordinates, so
    // without the mapping the menu would open in the wrong place.
    connect(Frame3, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& punto) { MenuNote->popup(Frame3->mapToGlobal(punto)); });
    DistintivoFrame(Frame3, 6555, 3375, QStringLiteral("2"));
}

// Fills the frames of the later steps: Frame2 holds badges 3 and 4, Frame4 holds 5 to 7 and Frame9
// holds 8.
void AutocomposizioneOfferta::CreaPassiDisegniEDati()
{
    // Lays out the same pair of designation boxes on either frame. The members are taken by
    // reference to a pointer, so the call itself sets them; they have no value from here before
    // it.
    const auto designazioni = [this](QWidget* frame, const char* riduttore, const char* motore, QGroupBox*& fRid,
                                     QGroupBox*& fMot, QLabel*& lRid, QLabel*& lMot, const char* nomeLRid, const char* nomeLMot) {
        fRid = Crea<QGroupBox>(frame, QString::fromLatin1(riduttore), R(90, 45, 7050, 720));
        fRid->setTitle(QStringLiteral("Designazione Riduttore"));
        ImpostaTag(fRid, QStringLiteral("OFFERTA FR2 F7"));
        lRid = Designazione(fRid, QString::fromLatin1(nomeLRid), R(60, 285, 6900, 330));
        fMot = Crea<QGroupBox>(frame, QString::fromLatin1(motore), R(90, 795, 7050, 720));
        fMot->setTitle(QStringLiteral("Designazione motore"));
        ImpostaTag(fMot, QStringLiteral("OFFERTA FR2 F6"));
        lMot = Designazione(fMot, QString::fromLatin1(nomeLMot), R(60, 285, 6900, 330));
    };
    const QFont grassetto = Carattere("MS Sans Serif", 9.75, true);

    designazioni(Frame2, "Frame7", "Frame6", Frame7, Frame6, Label5, Label6, "Label5", "Label6");
    QLabel* l18 = EtichettaAdattata(Frame2, QStringLiteral("Label18"), {45, 1560}, QStringLiteral("Accessori:"), grassetto);
    ImpostaTag(l18, QStringLiteral("OFFERTA FR2 L18"));
    Text2 = Testo(Frame2, QStringLiteral("Text2"), R(45, 1800, 7050, 780), true);
    // Disabling stops the user from typing here, while code can still set the text.
    Text2->setEnabled(false);
    QLabel* l17 = EtichettaAdattata(Frame2, QStringLiteral("Label17"), {120, 2820}, QStringLiteral("Testo:"), grassetto);
    ImpostaTag(l17, QStringLiteral("OFFERTA FR2 L17"));
    // What is typed here or in Text16 belongs to the quotation alone: DaPerdere lists it as lost
    // on leaving, under one entry for both boxes.
    Text1 = Testo(Frame2, QStringLiteral("Text1"), R(120, 3060, 7050, 1185), true);
    Image9 = Crea<AnteprimaOfferta>(Frame2, QStringLiteral("Image9"), R(90, 4320, 7035, 4380));
    Image9->clic = [this] { Image9_Click(); };
    Image9->hide();
    DistintivoFrame(Frame2, 7170, 450, QStringLiteral("3"));
    DistintivoFrame(Frame2, 7170, 4320, QStringLiteral("4"));

    // The numbering runs the other way from Frame2: here the lower number, Frame10, is the gearbox
    // and Frame11 the motor. The argument order, not the number, decides which is which.
    designazioni(Frame4, "Frame10", "Frame11", Frame10, Frame11, Label13, Label14, "Label13", "Label14");
    QLabel* l30 = EtichettaAdattata(Frame4, QStringLiteral("Label30"), {75, 1500}, QStringLiteral("Accessori:"), grassetto);
    ImpostaTag(l30, QStringLiteral("OFFERTA FR2 L18"));
    Text17 = Testo(Frame4, QStringLiteral("Text17"), R(75, 1725, 7050, 780), false);
    Text17->setEnabled(false);
    QLabel* l15 = EtichettaAdattata(Frame4, QStringLiteral("Label15"), {75, 2760}, QStringLiteral("Testo:"), grassetto);
    ImpostaTag(l15, QStringLiteral("OFFERTA FR2 L17"));
    Text16 = Testo(Frame4, QStringLiteral("Text16"), R(75, 3000, 7050, 1035), false);
    // Each preview beside its badge, never under it: the page fills the whole control.
    for (int i = 0; i < 2; ++i) {
        // The places interlock across the row: badge 6 ends at 525 and the first preview runs from
        // 555 to 3555, badge 7 from 3615 to 4095, and the second preview starts at 4125.
        auto* a = Crea<AnteprimaOfferta>(Frame4, Nome("Image12", i), R(i == 0 ? 555 : 4125, 4095, 3000, 4350));
        a->clic = [this, i] { Image12_Click(i); };
        Image12[static_cast<size_t>(i)] = a;
    }
    DistintivoFrame(Frame4, 7170, 450, QStringLiteral("5"));
    DistintivoFrame(Frame4, 45, 4095, QStringLiteral("6"));
    DistintivoFrame(Frame4, 3615, 4095, QStringLiteral("7"));

    // A text box and not a label, so that a long list can be scrolled and its text selected. Read
    // only keeps it from being edited.
    Label40 = Crea<QPlainTextEdit>(Frame9, QStringLiteral("Label40"), R(150, 600, 7440, 8115));
    Label40->setReadOnly(true);
    Label40->setLineWrapMode(QPlainTextEdit::NoWrap);
    Label40->setStyleSheet(QStringLiteral("background: white;"));
    DistintivoFrame(Frame9, 150, 45, QStringLiteral("8"));
}

// Builds the column of picture buttons and the help picture above it. Where a caption lies on a
// picture, both carry the same handlers, because the caption takes the mouse over its own area.
void AutocomposizioneOfferta::CreaBottoni()
{
    Frame_bottoni = Pannello(this, QStringLiteral("Frame_bottoni"), R(11160, 7335, 925, 1545));
    const auto bottone = [this](const char* nome, int alto) {
        auto* b = Crea<EtichettaCliccabile>(Frame_bottoni, QString::fromLatin1(nome), R(45, alto, 825, 420));
        b->setScaledContents(true);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    Image_Stampa = bottone("Image_Stampa", 180);
    Image_Back = bottone("Image_Back", 630);
    Image_Exit = bottone("Image_Exit", 1080);
    // At 2025 this lies below the frame's own height of 1545, so it would be cut off even when
    // shown. The three above end at 1500 and fit.
    Image_email = bottone("Image_email", 2025);
    const QFont didascalia = Carattere("MS Sans Serif", 8.25, true);
    // On its button's face: a longer caption ("IMPRIMER") in a smaller size.
    Label39 = Crea<EtichettaCliccabile>(Frame_bottoni, QStringLiteral("Label39"), R(75, 255, 765, 270));
    Label39->setText(QStringLiteral("STAMPA"));
    Label39->setFont(didascalia);
    Label39->setAlignment(Qt::AlignCenter);
    Label39->setStyleSheet(QStringLiteral("background: transparent;"));
    Label39->setCursor(Qt::PointingHandCursor);
    ImpostaTag(Label39, QStringLiteral("OFFERTA L39"));
    ImpostaRiduciAlTesto(Label39, 6);
    Label42 = Crea<EtichettaCliccabile>(Frame_bottoni, QStringLiteral("Label42"), R(135, 2115, 645, 270));
    Label42->setText(QStringLiteral("Email"));
    Label42->setFont(didascalia);
    Label42->setStyleSheet(QStringLiteral("background: transparent;"));
    // The export's command, as the catalogue has always kept it: present but never shown.
    Image_email->hide();
    Label42->hide();

    Image_Stampa->clic = [this] { Label39_Click(); };
    Label39->clic = [this] { Label39_Click(); };
    Image_email->clic = [this] { Label42_Click(); };
    Label42->clic = [this] { Label42_Click(); };
    Image_Back->clic = [this] { Image_Back_Click(); };
    Image_Exit->clic = [this] { Image_Exit_Click(); };
    // The number names the button to highlight: 0 exit, 1 back, 2 print, 3 email. A picture and
    // its caption pass the same one, so moving from one to the other keeps the same button.
    Image_Exit->ImpostaMovimento([this] { Evidenzia(0); });
    Image_Back->ImpostaMovimento([this] { Evidenzia(1); });
    Image_Stampa->ImpostaMovimento([this] { Evidenzia(2); });
    Label39->ImpostaMovimento([this] { Evidenzia(2); });
    Image_email->ImpostaMovimento([this] { Evidenzia(3); });
    Label42->ImpostaMovimento([this] { Evidenzia(3); });

    // This is a child of the window and not of Frame_bottoni, so hiding that frame leaves it in
    // view. Its picture is requested at the size of the control and needs no scaling.
    Image10 = Crea<EtichettaCliccabile>(this, QStringLiteral("Image10"), R(11475, 6390, 390, 405));
    Image10->setPixmap(ImmaginiFinestre::Aiuto(QSize(Px(390), Px(405))));
    Image10->setCursor(Qt::PointingHandCursor);
    Image10->clic = [this] { Image10_Click(); };
}
