// The controls of the quick selection window, at their places in twips.
#include "quick_selection/ui/quick_window.h"

#include "foundation/ui/clickable_label.h"
#include "foundation/ui/translate.h"
#include "foundation/ui/window_kit.h"
#include "foundation/ui/window_pictures.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace kit;

namespace {

// Takes fractional sizes, since the callers ask for 7.5 and 9.75 points as well as 12.
QFont Grassetto(double punti)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(punti);
    f.setBold(true);
    return f;
}

// An element of the caption array Label1.
QLabel* Didascalia(QWidget* genitore, int indice, QRect posto, const QString& testo)
{
    // The index goes into the object name and is also the position at which the callers keep the
    // caption in Label1.
    QLabel* l = Etichetta(genitore, Nome("Label1", indice), posto, testo);
    // The captions end at their lists: a long one takes a smaller size.
    ImpostaRiduciAlTesto(l, 7);
    return l;
}

// An empty list that takes no typed text, so a choice is one of its entries. Aggiorna fills it
// from the logic; up to 20 entries show before it scrolls.
QComboBox* Lista(QWidget* genitore, int indice, QRect posto)
{
    auto* c = Crea<QComboBox>(genitore, Nome("Combo", indice), posto);
    c->setEditable(false);
    c->setMaxVisibleItems(20);
    return c;
}

// A help box that starts hidden; its first text is replaced by MostraAiuto when the logic has help
// to show.
QLabel* Aiuto(QWidget* genitore, const char* nome, QRect posto)
{
    auto* l = Crea<QLabel>(genitore, Nome(nome), posto);
    l->setText(QStringLiteral("informazioni"));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(9.75);
    l->setFont(f);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("background-color: #ffffe1; border: 1px solid #808080;"));
    // Without tracking, moves arrive only while a button is held, and the event filter could not
    // take the help away when the pointer passes over it.
    l->setMouseTracking(true);
    l->hide();
    return l;
}

} // namespace

// Builds the window from the outside in: first the two designation frames, then the gear unit
// column, its input frame, the motor side and the buttons. The logic is not needed yet; the
// constructor loads it afterwards and Aggiorna then fills the controls.
void Selezione_Veloce::CreaControlli()
{
    setWindowTitle(QStringLiteral("09 LUNARDESTRO GROUP"));
    setFixedSize(Px(11895), Px(7905));
    // The event filter needs moves without a pressed button to notice that the pointer has left an
    // option code.
    setMouseTracking(true);
    // The layout's captions are in the catalogue's small system font.
    QFont carattere(QStringLiteral("MS Sans Serif"));
    carattere.setPointSizeF(8.25);
    // Child controls without a font of their own inherit this one.
    setFont(carattere);

    Frame1 = Cornice(this, "Frame1", R(120, 60, 5655, 705), QStringLiteral("Designazione Riduttore"));
    ImpostaTag(Frame1, QStringLiteral("VELOCE F1"));
    Label14 = Designazione(Frame1, "Label14", R(120, 270, 5415, 360));
    Frame2 = Cornice(this, "Frame2", R(5895, 60, 5880, 705), QStringLiteral("Designazione Motore"));
    ImpostaTag(Frame2, QStringLiteral("VELOCE F2"));
    Label15 = Designazione(Frame2, "Label15", R(120, 270, 5640, 360));
    // A long designation is shown whole, in a smaller size, as the summary shows it.
    ImpostaRiduciAlTesto(Label14, 7);
    ImpostaRiduciAlTesto(Label15, 7);

    CreaColonnaRiduttore();
    CreaIngressoRiduttore();
    CreaLatoMotore();
    CreaBottoni();
    // Must come last: it uses Check1, Text1, Label57 and the picture buttons without a null check,
    // so all of them have to exist by now.
    CollegaControlli();
}

// Each row pairs a caption of Label1 with a list of Combo, and the two numbers differ: caption 0
// goes with list 1, caption 9 with list 20. The logic uses the same numbers, so a row can be moved
// on the window but not renumbered here alone.
void Selezione_Veloce::CreaColonnaRiduttore()
{
    // The caption sits 30 twips below the top of its list: a row at 900 has its list at 900 and
    // its caption at 930.
    const auto riga = [&](int indice, int y, const QString& testo, const QString& chiave, int combo) {
        Label1[static_cast<size_t>(indice)] = Didascalia(this, indice, R(120, y + 30, 2175, 255), testo);
        // The key is empty for caption 2, whose text Aggiorna sets on each refresh.
        ImpostaTag(Label1[static_cast<size_t>(indice)], chiave);
        Combo[static_cast<size_t>(combo)] = Lista(this, combo, R(2325, y, 1335, 315));
        // The list shows its caption's tool tip (a list has no caption of its own to translate).
        ImpostaTag(Combo[static_cast<size_t>(combo)], chiave.isEmpty() ? QStringLiteral("VELOCE L1 2") : chiave);
    };
    riga(0, 900, QStringLiteral("Grandezza"), QStringLiteral("VELOCE L1 0"), 1);
    riga(1, 1305, QStringLiteral("Forma costruttiva"), QStringLiteral("VELOCE L1 1"), 2);
    riga(9, 1710, QStringLiteral("Limitatore di coppia"), QStringLiteral("VELOCE L1 9"), 20);
    // Its caption follows the series ("VELOCE L1 2" or, worm series, "VELOCE L1 2b").
    riga(2, 2115, QStringLiteral("Flangia uscita"), QString(), 3);
    riga(3, 2520, QStringLiteral("Rapporto di riduzione i"), QStringLiteral("VELOCE L1 3"), 4);
    riga(4, 2925, QStringLiteral("Designazione ingresso"), QStringLiteral("VELOCE L1 4"), 5);
    // Wider than the other lists of the column, 1650 twips instead of 1335; the height stays as it
    // was built.
    Combo[5]->resize(Px(1650), Combo[5]->height());

    const QFont grassetto = Grassetto(9.75);
    Frame7 = Cornice(this, "Frame7", R(3720, 780, 1290, 720));
    // The yes / no pair takes the room up to the motor frame: "nein" and "non" need it.
    Frame6 = Cornice(this, "Frame6", R(3720, 2010, 1350, 480));
    // Fills one option group in the order of the texts. The position in that order becomes the
    // button's id in CollegaControlli and is compared with the logic's chosen index in Aggiorna,
    // so reordering the texts would change the meaning of a choice.
    const auto coppia = [&](QGroupBox* cornice, CascataVeloce::Gruppo g, const char* nome,
                            std::initializer_list<const char*> testi, std::initializer_list<const char*> chiavi) {
        int i = 0;
        auto chiave = chiavi.begin();
        for (const char* testo : testi) {
            // The worm variants one above the other, the yes / no pair side by side.
            const QRect posto = cornice == Frame7 ? R(90, 120 + i * 270, 1140, 270) : R(30 + i * 645, 150, 645, 270);
            auto* o = Crea<QRadioButton>(cornice, Nome(nome, i), posto);
            o->setText(QString::fromLatin1(testo));
            o->setFont(cornice == Frame7 ? grassetto : Grassetto(7.5));
            // The keys advance together with the texts; a key list that is shorter leaves the
            // remaining buttons without a tag.
            if (chiave != chiavi.end())
                ImpostaTag(o, QString::fromLatin1(*chiave++));
            Opzioni[g].push_back(o);
            ++i;
        }
    };
    coppia(Frame7, CascataVeloce::Varianti, "Option4", {"KZ", "KZR"}, {"VELOCE OP4 0", "VELOCE OP4 1"});
    coppia(Frame6, CascataVeloce::FlangiaSiNo, "Option3", {"si", "no"}, {"VELOCE OP3 0", "VELOCE OP3 1"});
}

// The places here are relative to Frame_PAM_HS, and Aggiorna shows or hides the whole block
// through that one frame. Frame11 lies inside it and so goes with it.
void Selezione_Veloce::CreaIngressoRiduttore()
{
    Frame_PAM_HS = Cornice(this, "Frame_PAM_HS", R(60, 3360, 4935, 3780));
    Frame_PAM_HS->setMouseTracking(true);
    // Like the rows of the gear unit column, but with a width for each list, as the accessories
    // need 2580 twips.
    const auto riga = [&](int indice, int y, const QString& testo, const QString& chiave, int combo, int larghezza) {
        Label1[static_cast<size_t>(indice)] = Didascalia(Frame_PAM_HS, indice, R(60, y + 30, 2175, 255), testo);
        ImpostaTag(Label1[static_cast<size_t>(indice)], chiave);
        Combo[static_cast<size_t>(combo)] = Lista(Frame_PAM_HS, combo, R(2265, y, larghezza, 315));
        ImpostaTag(Combo[static_cast<size_t>(combo)], chiave);
    };
    riga(8, 180, QStringLiteral("Grandezza motore IEC"), QStringLiteral("VELOCE L1 8"), 6, 1335);
    riga(5, 585, QStringLiteral("Posizione di montaggio"), QStringLiteral("VELOCE L1 5"), 7, 1335);
    riga(7, 990, QStringLiteral("Accessori"), QStringLiteral("VELOCE L1 7"), 8, 2580);
    // This caption has no list of its own; it heads the row of speed buttons below it.
    Label1[6] = Didascalia(Frame_PAM_HS, 6, R(60, 1425, 4500, 255), QStringLiteral("Velocità in ingresso n1"));
    ImpostaTag(Label1[6], QStringLiteral("VELOCE L1 6"));
    const QFont grassetto = Grassetto(9.75);
    int i = 0;
    for (const char* giri : {"2800", "1400", "900", "500"}) {
        // The buttons stand 1125 twips apart: the fourth starts at 60 + 3 x 1125 = 3435 and ends
        // at 4485, inside the frame's 4935.
        auto* o = Crea<QRadioButton>(Frame_PAM_HS, Nome("Option_Giri", i), R(60 + i * 1125, 1710, 1050, 300));
        o->setText(QString::fromLatin1(giri));
        o->setFont(grassetto);
        ImpostaTag(o, QStringLiteral("VELOCE OPGIRI ") + QString::number(i));
        // The index, not the number in the text, is what reaches the logic: 0 is 2800 and 3 is
        // 500.
        Opzioni[CascataVeloce::Giri].push_back(o);
        ++i;
    }

    Frame11 = Cornice(Frame_PAM_HS, "Frame11", R(60, 2130, 4800, 1560), QStringLiteral("Opzioni riduttore"));
    ImpostaTag(Frame11, QStringLiteral("VELOCE F11"));
    Frame11->setMouseTracking(true);
    // Makes the first code label, which needs Frame11 as its parent. The label is shown on
    // creation, so it is hidden again until AggiornaCodici has a code for it.
    CodiceRiduttore(0)->hide();
    Label41 = Aiuto(Frame11, "Label41", R(150, 780, 4215, 690));
}

// Builds all motor controls inside Frame3, so that Aggiorna can hide the motor side in one step.
// Their places count from the corner of that frame.
void Selezione_Veloce::CreaLatoMotore()
{
    Frame3 = Cornice(this, "Frame3", R(5070, 840, 6705, 5715));
    Frame3->setMouseTracking(true);
    // The list starts 30 twips after its caption ends: with x = 120 and a caption width of 1650 it
    // stands at 1800.
    const auto riga = [&](int indice, int x, int y, int larghezzaDidascalia, const QString& testo,
                          const QString& chiave, int combo, int larghezza) {
        Label1[static_cast<size_t>(indice)] =
            Didascalia(Frame3, indice, R(x, y + 30, larghezzaDidascalia, 255), testo);
        ImpostaTag(Label1[static_cast<size_t>(indice)], chiave);
        Combo[static_cast<size_t>(combo)] = Lista(Frame3, combo, R(x + larghezzaDidascalia + 30, y, larghezza, 315));
        ImpostaTag(Combo[static_cast<size_t>(combo)], chiave);
    };
    riga(10, 120, 240, 1650, QStringLiteral("N° Poli"), QStringLiteral("VELOCE L1 10"), 10, 1005);
    riga(11, 120, 645, 1650, QStringLiteral("Frequenza di rete Hz"), QStringLiteral("VELOCE L1 11"), 11, 1005);
    riga(13, 120, 1050, 1650, QStringLiteral("Motore"), QStringLiteral("VELOCE L1 13"), 12, 1890);
    static const char* const dettagli[] = {"Tensione nominale [v]", "Grado di protezione", "Classe di isolamento",
                                           "Posizione Morsettiera", "Coppia frenante [Nm]", "Leva di sblocco freno",
                                           "Tipo di alimentatore"};
    // The captions 14 to 20 go with the lists 13 to 19, one row every 405 twips. The last one (k =
    // 6) is caption 20 with list 19 at y = 240 + 2430 = 2670. List 20 is the torque limiter of the
    // gear unit column.
    for (int k = 0; k < 7; ++k)
        riga(14 + k, 3750, 240 + k * 405, 1830, QString::fromUtf8(dettagli[k]),
             QStringLiteral("VELOCE L1 ") + QString::number(14 + k), 13 + k, 1080);

    const QFont grassetto = Grassetto(9.75);
    Frame4_0 = Cornice(Frame3, "Frame4_0", R(120, 1470, 3510, 1215));
    int i = 0;
    for (const char* tipo : {"Normale", "Autofrenante FA", "Autofrenante FD"}) {
        auto* o = Crea<QRadioButton>(Frame4_0, Nome("Option2", i), R(120, 180 + i * 330, 3000, 300));
        // Only a starting text: Aggiorna replaces it with the caption the logic holds for this
        // motor type.
        o->setText(QString::fromLatin1(tipo));
        o->setFont(grassetto);
        ImpostaTag(o, QStringLiteral("VELOCE OP2 ") + QString::number(i));
        // The index tells the logic the motor type: 0 normal, 1 FA, 2 FD.
        Opzioni[CascataVeloce::TipoMotore].push_back(o);
        ++i;
    }
    // A frame of its own, so that the flange shape can be hidden while the other motor controls
    // stay.
    Frame8 = Cornice(Frame3, "Frame8", R(120, 2730, 3510, 480));
    i = 0;
    for (const char* forma : {"B5", "B14"}) {
        auto* o = Crea<QRadioButton>(Frame8, Nome("Option5", i), R(120 + i * 1200, 150, 1100, 270));
        o->setText(QString::fromLatin1(forma));
        o->setFont(grassetto);
        ImpostaTag(o, QStringLiteral("VELOCE OP5 ") + QString::number(i));
        Opzioni[CascataVeloce::FormaFlangia].push_back(o);
        ++i;
    }

    Label1[21] = Didascalia(Frame3, 21, R(3750, 3115, 1215, 255), QStringLiteral("Alim. freno"));
    ImpostaTag(Label1[21], QStringLiteral("VELOCE L1 21"));
    Check1 = Crea<QCheckBox>(Frame3, Nome("Check1"), R(4995, 3075, 1650, 300));
    Check1->setText(QStringLiteral("Separata"));
    Check1->setFont(grassetto);
    ImpostaTag(Check1, QStringLiteral("VELOCE CK1"));
    // Two sets of button, voltage box and unit, 1470 twips apart. For k = 1 the button is at 5220,
    // the box at 5520 and the unit at 6270. The buttons carry no text; the constructor gives them
    // the tool tip of their box.
    for (int k = 0; k < 2; ++k) {
        const int x = 3750 + k * 1470;
        auto* o = Crea<QRadioButton>(Frame3, Nome("Option1", k), R(x, 3480, 270, 300));
        Opzioni[CascataVeloce::Alimentazione].push_back(o);
        Text1[static_cast<size_t>(k)] = Crea<QLineEdit>(Frame3, Nome("Text1", k), R(x + 300, 3450, 720, 330));
        ImpostaTag(Text1[static_cast<size_t>(k)], QStringLiteral("VELOCE TX1 ") + QString::number(k));
        Label3[static_cast<size_t>(k)] =
            Crea<QLabel>(Frame3, Nome("Label3", k), R(x + 1050, 3480, 420, 255));
        Label3[static_cast<size_t>(k)]->setText(k == 0 ? QStringLiteral("Vac") : QStringLiteral("Vdc"));
    }

    Frame17 = Cornice(Frame3, "Frame17", R(120, 3945, 6465, 1650), QStringLiteral("Opzioni motore"));
    ImpostaTag(Frame17, QStringLiteral("VELOCE F17"));
    Frame17->setMouseTracking(true);
    // Rows of the motor codes, left to right: AL AR CF D3 E3 E6 F1 H1 / IF PS RC RV TP U1 EI01 / PT M3.
    static const int righe[3][8] = {{15, 16, 0, 1, 2, 3, 4, 5}, {7, 8, 10, 11, 12, 13, 14, -1},
                                    {9, 6, -1, -1, -1, -1, -1, -1}};
    const QFont codice = Grassetto(12);
    for (int r = 0; r < 3; ++r) {
        int x = 150;
        for (const int indice : righe[r]) {
            if (indice < 0)
                break;
            // The width of 600 is provisional; adjustSize below fits the label to its code, which
            // must have its font and text by then.
            auto* l = Crea<EtichettaCliccabile>(Frame17, Nome("Label57", indice), R(x, 300 + r * 420, 600, 330));
            l->setFont(codice);
            l->setCursor(Qt::PointingHandCursor);
            l->setText(QString::fromLatin1(CodiciMotoreFissi()[static_cast<size_t>(indice)]));
            l->adjustSize();
            // The label's width is in pixels while x counts twips, 15 to the pixel. A label 40
            // pixels wide moves the next one by 40 x 15 + 150 = 750 twips.
            x += l->width() * 15 + 150;
            Label57[static_cast<size_t>(indice)] = l;
        }
    }
    Label54 = Aiuto(Frame17, "Label54", R(4320, 240, 2040, 1320));
}

// Places the help, DXF and navigation buttons. Their pictures come later from
// CaricaDisegniBottoni, and their actions are set in CollegaControlli or, for the DXF button, in
// the event filter.
void Selezione_Veloce::CreaBottoni()
{
    Image2 = Bottone(this, "Image2", R(120, 7380, 390, 405));
    Image1 = Crea<QLabel>(this, Nome("Image1"), R(5190, 6810, 825, 420));
    Image1->setScaledContents(true);
    Image1->setCursor(Qt::PointingHandCursor);
    // Image1 is a plain label without a click callback: the filter turns its press and release
    // into Image1_MouseDown and Image1_MouseUp.
    Image1->installEventFilter(this);
    // The caption lies over the picture; the picture takes its presses.
    Label2 = Crea<QLabel>(Image1, Nome("Label2"), QRect(QPoint(0, 0), Image1->size()));
    Label2->setText(QStringLiteral("DXF"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(Grassetto(9.75));
    Label2->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The frame needs no member, because its parent window owns it and nothing changes it later.
    auto* frame = Cornice(this, "Frame4_3", R(8640, 6630, 3135, 705));
    Image7 = Bottone(frame, "Image7", R(120, 180, 825, 420));
    Image6 = Bottone(frame, "Image6", R(1155, 180, 825, 420));
    Image8 = Bottone(frame, "Image8", R(2190, 180, 825, 420));
}

// Returns the label of gear unit code k, first making all labels up to it. With one label present
// and k = 3, the labels 1, 2 and 3 are added. Frame11 must exist and k must not be negative.
// Labels are not removed again: a unit with fewer codes has the surplus hidden by AggiornaCodici.
EtichettaCliccabile* Selezione_Veloce::CodiceRiduttore(int k)
{
    while (static_cast<int>(Label40.size()) <= k) {
        const int i = static_cast<int>(Label40.size());
        auto* l = Crea<EtichettaCliccabile>(Frame11, Nome("Label40", i), R(150, 360, 600, 330));
        l->setFont(Grassetto(12));
        l->setCursor(Qt::PointingHandCursor);
        // The index is captured by value and stays right, since labels are only added at the end.
        l->clic = [this, i] {
            logica_.CliccaCodiceRiduttore(i);
            Aggiorna();
        };
        l->ImpostaMovimento([this, i] {
            // Moves keep coming while the pointer stays on the label; only the first one does any
            // work. The event filter sets the index back to -1 when the pointer leaves for the
            // window or a frame.
            if (sorvolatoRiduttore_ == i)
                return;
            sorvolatoRiduttore_ = i;
            logica_.SorvolaCodiceRiduttore(i);
            // Refreshes the codes and their help alone, leaving the lists and options as they are.
            AggiornaCodici();
        });
        // A child added after its parent was shown stays hidden until it is shown explicitly, and
        // later codes are made at that time.
        l->show();
        Label40.push_back(l);
    }
    return Label40[static_cast<size_t>(k)];
}
