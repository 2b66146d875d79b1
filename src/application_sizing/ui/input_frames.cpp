// The input frames of the application window, at the places and with the captions
// of the catalogue's layout. The gate's frame is not built: its type is never shown.
#include "application_sizing/ui/application_window.h"
#include "application_sizing/ui/frame_builder.h"

#include "foundation/ui/leave_check.h"

#include "foundation/system_font.h"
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
#include <QRegularExpressionValidator>

using kit::NomeElemento;

namespace {

// One row of an input frame, filled by position: {270, "Label10(0)", "APPLICAZIONE L10 0",
// "Diametro del tamburo", "Text1", "Label10(14)", "mm"} puts the drum diameter at height 270 with
// box Text1 and its unit in Label10(14). Swapping two strings still compiles, so check the order
// when adding rows.
struct Riga {
    int y;
    const char* etichetta;
    // Key handed over with the Italian caption. Keys are not unique to a row: "APPLICAZIONE L11 7"
    // serves the driven wheel of both the roller conveyor and the rotary table.
    const char* chiave;
    const char* testo;
    const char* casella;
    // Null together with unita when the row has no unit, as for efficiencies and the number of
    // motorised rollers.
    const char* nomeUnita;
    const char* unita;
};

// Heights count from the top of whatever container the builder was made for, so the same 0, 360,
// 720 rows fit any sub-frame. Code that looks a row's widgets up by name must come after this
// call.
void Righe(CostruttoreFrame& c, std::initializer_list<Riga> righe)
{
    for (const Riga& r : righe)
        c.Riga(r.y, r.etichetta, r.chiave, r.testo, r.casella, r.nomeUnita, r.unita);
}

// The two-speed group of a frame: the option pair on the speed row, and below it the
// low speed, the pole-pair list and their captions (hidden until "Doppia").
struct Velocita {
    // Index into Combo_Polarita and Label24 and the number in the names of Label30 and Label34.
    // The frames use 0, 1 and 3 to 8, so both arrays need at least nine entries, and two frames
    // must not share a number or the later one overwrites the pointers of the first.
    int gruppo;
    int yOpzioni, yMinima;
    // The lower index is not always "Singola": the winch has 0 and 1, but the rack has 3 and 2,
    // the screw 7 and 6, the travel drive 9 and 8. Code reading Option1 must not infer the meaning
    // from odd or even.
    int singola, doppia;              // indexes of Option1
    const char* chiaveSingola;
    const char* chiaveDoppia;
    const char* chiaveMinima;         // caption of Label30
    const char* testoMinima;
    // The pole-pair list is tagged with this key too.
    const char* chiavePolarita;       // caption of Label34
    const char* nomeUnita;
    const char* unita;
};

} // namespace

namespace {

// Builds the single/double speed choice and the low-speed row in their starting state, "Singola"
// chosen and the row hidden. From then on two signals drive it: the option pair calls
// Option1_Click and a choice in the list calls Combo_Polarita_Click, both with the group number,
// so that one handler serves all frames.
void GruppoVelocita(Form2& f, CostruttoreFrame& c, const Velocita& v)
{
    const QByteArray singola = NomeElemento("Option1", v.singola).toLatin1();
    const QByteArray doppia = NomeElemento("Option1", v.doppia).toLatin1();
    auto* s = c.Opzione(singola.constData(), v.chiaveSingola, "Singola", 2700, v.yOpzioni, 1000);
    auto* d = c.Opzione(doppia.constData(), v.chiaveDoppia, "Doppia", 3700, v.yOpzioni, 1000);
    s->setChecked(true);
    // Radio buttons with the same parent exclude each other unless they are grouped. The group
    // keeps this pair apart from others in the frame: without it, choosing "Cuscinetti a
    // strisciamento" in the travel frame could switch off "Doppia".
    auto* coppia = new QButtonGroup(c.Contenitore());
    coppia->addButton(s);
    coppia->addButton(d);
    // Watching "Doppia" alone is enough: picking "Singola" switches it off, so each change arrives
    // once, as true or false. The lambda copies v because the caller's Velocita is a temporary
    // that is gone when this function returns; the pointers inside it stay valid, being string
    // literals. Connecting after the initial setChecked keeps the handler from running during
    // construction.
    QObject::connect(d, &QRadioButton::toggled, &f, [&f, v](bool scelta) { f.Option1_Click(v.gruppo, scelta); });

    const QByteArray l30 = NomeElemento("Label30", v.gruppo).toLatin1();
    const QByteArray l34 = NomeElemento("Label34", v.gruppo).toLatin1();
    c.Etichetta(l30.constData(), v.chiaveMinima, v.testoMinima, 120, v.yMinima, 2550)->hide();
    c.Etichetta(l34.constData(), v.chiavePolarita, "Polarità:", 2700, v.yMinima, 750)->hide();
    // The low-speed row is packed from left to right: caption 120 to 2670, "Polarità:" 2700 to
    // 3450, list 3450 to 4590, value 4725 to 5505. Widening one part makes it run into the next.
    auto* lista = new QComboBox(c.Contenitore());
    lista->setObjectName(NomeElemento("Combo_Polarita", v.gruppo));
    // The list is 30 units taller than the 285 of the value beside it, so it starts 15 higher to
    // stay centred on the row.
    lista->setGeometry(Px(3450), Px(v.yMinima - 15), Px(1140), Px(315));
    lista->hide();
    // The form's eventFilter refills the lists of groups 0, 1 and 3 when they gain the focus. It
    // recognises them by comparing pointers with Combo_Polarita, so the assignment below is needed
    // as much as the filter.
    lista->installEventFilter(&f);
    ImpostaTag(lista, QString::fromLatin1(v.chiavePolarita));
    // activated is sent for a choice made by the user, even of the entry already shown, and not
    // when code fills the list or sets its index. Refilling the list therefore does not count as
    // choosing a pole pair.
    QObject::connect(lista, &QComboBox::activated, &f, [&f, v](int) { f.Combo_Polarita_Click(v.gruppo); });
    f.Combo_Polarita[static_cast<size_t>(v.gruppo)] = lista;
    auto* minima = new QLabel(c.Contenitore());
    minima->setObjectName(NomeElemento("Label24", v.gruppo));
    minima->setFrameShape(QFrame::Box);
    minima->setGeometry(Px(4725), Px(v.yMinima), Px(780), Px(285));
    minima->hide();
    // The low speed is shown in a framed label, not an edit box: the user picks a pole pair and
    // cannot type the speed.
    f.Label24[static_cast<size_t>(v.gruppo)] = minima;
    c.Unita(v.nomeUnita, v.unita, v.yMinima)->hide();
}

// The OK label over its button picture, near the frame's bottom.
void BottoneOk(Form2& f, QWidget* frame, const char* immagine, const char* etichetta)
{
    // Receives the picture lying under the "OK" label. Both widgets go through the loop below,
    // because a press may land on the text or on the picture around it.
    EtichettaCliccabile* sotto = nullptr;
    auto* ok = CreaBottone(frame, immagine, etichetta, QStringLiteral("OK"), 2745, 6435, 825, 420, &sotto);
    QFont font(CarattereSistema());
    font.setPointSize(12);
    font.setBold(true);
    ok->setFont(font);
    // The same handler serves the OK of every frame and gets no argument, so it has to learn from
    // the form's state which type is being computed.
    ok->clic = [&f] { f.Ok_Click(); };
    // OK reads every box itself and names the one it refuses. It takes the focus from a
    // box as it is pressed, as a way out, so that a value the box refuses does not stop
    // the click with the box's own message (the press would then end in that message,
    // and the result of the earlier data would stay shown).
    for (QWidget* via : {static_cast<QWidget*>(ok), static_cast<QWidget*>(sotto)}) {
        // A label takes no focus by default, so a press would leave it in the edit box. ClickFocus
        // lets the press take it while the Tab key still passes over the button.
        via->setFocusPolicy(Qt::ClickFocus);
        SegnaViaDUscita(via);
    }
}

// Adds the external transmission as a sub-frame, so that its rows are shown or hidden in one step.
// It is returned because the starting state differs: winch, rack, screw and roller conveyor hide
// it at once, while the travel drive and the belt and chain conveyors leave it visible. The height
// of 1100 leaves room for three rows, the last at 720.
QWidget* Trasmissione(CostruttoreFrame& c, const char* nome, int y, std::initializer_list<Riga> righe)
{
    QWidget* gruppo = c.SottoFrame(nome, y, 1100);
    CostruttoreFrame s(gruppo, 4635);
    Righe(s, righe);
    return gruppo;
}

} // namespace

// Must run before PreparaEvidenziazione, which finds frames, labels and OK buttons by the names
// given here and uses the results without a null check. Renaming a widget here means changing the
// name lists there as well.
void Form2::CreaFrameInput()
{
    // The eight frames share this rectangle and lie on top of one another, so one at a time should
    // be visible. The OK button, from 6435 to 6855, just fits in the height of 6945, which limits
    // how far rows may extend.
    const int x = 5625, y = 450, w = 6300, h = 6945;
    const char* titolo = "Inserisci i dati dell'applicazione";

    // Winch.
    QGroupBox* f1 = CreaFrame(this, "Frame1", "APPLICAZIONE F1", titolo, x, y, w, h);
    CostruttoreFrame c1(f1);
    Righe(c1, {{270, "Label10(0)", "APPLICAZIONE L10 0", "Diametro del tamburo", "Text1", "Label10(14)", "mm"},
               {630, "Label10(1)", "APPLICAZIONE L10 1", "Massa da sollevare", "Text2", "Label10(15)", "kg"},
               {990, "Label10(2)", "APPLICAZIONE L10 2", "Rendimento complessivo dell'argano [0.8 - 0.95]", "Text4",
                nullptr, nullptr},
               {1350, "Label10(3)", "APPLICAZIONE L10 3", "Massa del tamburo", "Text5", "Label10(16)", "kg"},
               {1710, "Label10(4)", "APPLICAZIONE L10 4", "Velocità sollevamento", "Text3", "Label10(17)", "m/s"}});
    // The drum mass starts visible but greyed out. A row has no container of its own, so its
    // caption, box and unit are disabled one by one.
    for (const char* nome : {"Label10(3)", "Text5", "Label10(16)"})
        Controllo(QString::fromLatin1(nome))->setEnabled(false);
    // The options stand on the speed row at 1710, between its caption and its box, and the low
    // speed follows at 2070, one 360 step below.
    GruppoVelocita(*this, c1, {0, 1710, 2070, 0, 1, "APPLICAZIONE OP1 0", "APPLICAZIONE OP1 1", "APPLICAZIONE L30 0",
                               "Velocità min sollevamento", "APPLICAZIONE L34 0", "Label10(18)", "m/s"});
    auto* check4 = c1.Spunta("Check4", "APPLICAZIONE CK4", "Diametro fune noto:", 120, 2430, 2300);
    // Ticked before the signal is connected: Check4_Click must not run yet, as Text6 and Frame6 do
    // not exist at this point. The ticked state matches the start, with the diameter box shown and
    // Frame6 hidden.
    check4->setChecked(true);
    // "Seildurchmesser bekannt:" ends at the row beside it: a smaller size of its font.
    QFont ridotto = check4->font();
    ridotto.setPointSizeF(8.25);
    check4->setFont(ridotto);
    connect(check4, &QCheckBox::toggled, this, [this] { Check4_Click(); });
    c1.Etichetta("Label10(5)", "APPLICAZIONE L10 5", "Diametro fune", 2520, 2475, 2100);
    ImpostaTag(c1.Casella("Text6", 4725, 2475), QStringLiteral("APPLICAZIONE L10 5"));
    c1.Unita("Label10(19)", "mm", 2475);
    c1.Etichetta("Label19", "APPLICAZIONE L19", "N.B. Il diametro della fune non è (sarà) soggetto a verifica", 120,
                 2880, 5500, 480)->setWordWrap(true);
    QWidget* f6 = c1.SottoFrame("Frame6", 2790, 720);
    // Frame6 covers 2790 to 3510 and so lies over the note Label19, which starts at 2880. Child
    // widgets are transparent by default; without its own background the note would show through
    // between the rows.
    f6->setAutoFillBackground(true);
    CostruttoreFrame c6(f6, 4635);
    Righe(c6, {{0, "Label10(6)", "APPLICAZIONE L10 6", "Carico di rottura", "Text12", "Label10(20)", "MPa  kg/mm²"},
               {360, "Label10(7)", "APPLICAZIONE L10 7", "Coeff. di sicurezza [6 - 10]", "Text13", nullptr, nullptr}});
    f6->hide();
    auto* check1 = c1.Spunta("Check1", "APPLICAZIONE CK 1", "Riduzione tiro tramite pulegge:", 120, 3570, 3200);
    connect(check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    // The pulley count starts disabled, in step with Check1, which starts unticked and so sends no
    // signal to set this up.
    c1.Etichetta("Label10(8)", "APPLICAZIONE L10 8", "Numero pulegge mobili", 1875, 3870, 2700)->setEnabled(false);
    QLineEdit* pulegge = c1.Casella("Text11", 4725, 3870);
    pulegge->setEnabled(false);
    ImpostaTag(pulegge, QStringLiteral("APPLICAZIONE L10 8"));
    // Fits exactly between its neighbours: 4275 plus 700 ends at 4975, and the transmission panel
    // begins at 4980.
    QWidget* f3 = c1.SottoFrame("Frame3", 4275, 700);
    CostruttoreFrame c3(f3, 4635);
    Righe(c3, {{0, "Label10(9)", "APPLICAZIONE L10 9", "Max/Min sbalzo del carico", "Text10", "Label10(21)", "mm"},
               {360, "Label10(10)", "APPLICAZIONE L10 10", "Distanza L vincolo", "Text14", "Label10(22)", "mm"}});
    f3->hide();
    Trasmissione(c1, "SSPanel3", 4980,
                 {{0, "Label10(11)", "APPLICAZIONE L10 11", "Diametro ruota condotta", "Text7", "Label10(23)", "mm"},
                  {360, "Label10(12)", "APPLICAZIONE L10 12", "Diametro ruota motrice", "Text8", "Label10(24)", "mm"},
                  {720, "Label10(13)", "APPLICAZIONE L10 13", "Rendimento trasmissione esterna [0.9 - 0.98]", "Text9",
                   nullptr, nullptr}})
        ->hide();
    BottoneOk(*this, f1, "Image4", "Label9");

    // Rack and pinion.
    QGroupBox* fc = CreaFrame(this, "Frame_Cremagliera", "APPLICAZIONE Fcrem", titolo, x, y, w, h);
    CostruttoreFrame cc(fc);
    Righe(cc, {{360, "Label29", "APPLICAZIONE L29", "Diametro primitivo pignone", "Cremagl1", "Label71", "mm"},
               {720, "Label28", "APPLICAZIONE L28", "Massa da sollevare", "Cremagl2", "Label72", "kg"},
               {1090, "Label26", "APPLICAZIONE L26", "Rendimento cremagliera-pignone [0.9 - 0.98]", "Cremagl4", nullptr,
                nullptr},
               {1440, "Label27", "APPLICAZIONE L27", "Velocità sollevamento", "Cremagl3", "Label73", "m/s"}});
    GruppoVelocita(*this, cc, {1, 1485, 1800, 3, 2, "APPLICAZIONE OP1 3", "APPLICAZIONE OP1 2", "APPLICAZIONE L30 1",
                               "Velocità min sollevamento", "APPLICAZIONE L34 1", "Label74", "m/s"});
    QWidget* f4 = cc.SottoFrame("Frame4", 2115, 700);
    CostruttoreFrame c4(f4, 4635);
    Righe(c4, {{0, "Label20", "APPLICAZIONE L20", "Distanza MAX/min dal riduttore", "Cremagl10", "Label75", "mm"},
               {360, "Label25", "APPLICAZIONE L25", "Distanza vincolo L", "Cremagl11", "Label76", "mm"}});
    f4->hide();
    Trasmissione(cc, "Frame5", 2880,
                 {{0, "Label21", "APPLICAZIONE L21", "Diametro ruota condotta", "Cremagl7", "Label77", "mm"},
                  {360, "Label22", "APPLICAZIONE L22", "Diametro ruota motrice", "Cremagl8", "Label78", "mm"},
                  {720, "Label23", "APPLICAZIONE L23", "Rendimento trasmissione [0.9 - 0.98]", "Cremagl9", nullptr,
                   nullptr}})
        ->hide();
    BottoneOk(*this, fc, "Image11", "Label88");
    // These two are hidden on their own, unlike the OK of the other frames. Showing
    // Frame_Cremagliera does not bring them back; they need their own show().
    for (const char* nome : {"Image11", "Label88"})
        Controllo(QString::fromLatin1(nome))->hide();
    // The efficiency boxes of winch and rack take digits and marks only.
    for (const char* nome : {"Text4", "Cremagl4"})
        Casella(QString::fromLatin1(nome))->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), this));

    // Screw.
    QGroupBox* fv = CreaFrame(this, "Frame_Vite", "APPLICAZIONE FRVITE", titolo, x, y, w, h);
    CostruttoreFrame cv(fv);
    // The screw's speeds are in mm/s, while winch and rack take m/s: 50 here is the same speed as
    // 0.05 there.
    Righe(cv, {{315, "Label39(0)", "APPLICAZIONE L39 0", "Passo vite", "Text_Vite1(0)", "Label89(0)", "mm"},
               {675, "Label39(1)", "APPLICAZIONE L39 1", "Diametro esterno vite", "Text_Vite1(1)", "Label89(1)", "mm"},
               {1035, "Label38", "APPLICAZIONE L38", "Massa da sollevare", "Text_Vite2", "Label90", "kg"},
               {1935, "Label37", "APPLICAZIONE L37", "Velocità sollevamento", "Text_Vite3", "Label91", "mm/s"}});
    QLabel* trapezoidale =
        cv.Etichetta("Label36(0)", "APPLICAZIONE L36 0", "Coefficiente vite trapezoidale [0.1 - 0.2]", 120, 1290, 4530);
    cv.Etichetta("Label36(1)", "APPLICAZIONE L36 1", "Coefficiente vite a ricircolo di sfere [0.02 - 0.05]", 120, 1545,
                 4530);
    // One box serves both captions, at 1290 and 1545, and stands between them. It therefore has a
    // key of its own instead of borrowing one caption's, as Text6 does.
    QLineEdit* coefficiente = cv.Casella("Text_Vite4", 4725, 1395);
    ImpostaTag(coefficiente, QStringLiteral("APPLICAZIONE TX VITE"));
    // Casella is not told of any caption, so the check on leaving the box is connected here, with
    // the first of the two captions. The lambda copies the pointers because it runs long after
    // this function has returned.
    QuandoLasciata(coefficiente, [coefficiente, trapezoidale] { ControllaAllUscita(coefficiente, trapezoidale); });
    GruppoVelocita(*this, cv, {3, 1980, 2325, 7, 6, "APPLICAZIONE OP1 7", "APPLICAZIONE OP1 6", "APPLICAZIONE L30 3",
                               "Velocità min sollevamento", "APPLICAZIONE L34 3", "Label92", "mm/s"});
    Trasmissione(cv, "Frame8", 2655,
                 {{0, "Label31", "APPLICAZIONE L31", "Diametro ruota condotta", "Text_Vite7", "Label93", "mm"},
                  {360, "Label32", "APPLICAZIONE L32", "Diametro ruota motrice", "Text_Vite8", "Label94", "mm"},
                  {720, "Label33", "APPLICAZIONE L33", "Rendimento trasmissione esterna (0.9 - 0.95)", "Text_Vite9",
                   nullptr, nullptr}})
        ->hide();
    BottoneOk(*this, fv, "Image12", "Label95");

    // Travel.
    QGroupBox* ft = CreaFrame(this, "Frame12", "APPLICAZIONE FR15", titolo, x, y, w, h);
    CostruttoreFrame ct(ft);
    auto* check3 = ct.Spunta("Check3", "APPLICAZIONE CK3", "Carriponte", 120, 300, 1800);
    connect(check3, &QCheckBox::toggled, this, [this] { Check3_Click(); });
    Righe(ct, {{645, "Label96", "APPLICAZIONE L96", "Massa struttura portante", "Text15", "Label97", "kg"},
               {975, "Label108(0)", "APPLICAZIONE L108 0", "Massa carico", "Text21(0)", "Label109(0)", "kg"},
               {1350, "Label108(1)", "APPLICAZIONE L108 1", "Massa carrello", "Text21(1)", "Label109(1)", "kg"},
               {1725, "Label110", "APPLICAZIONE L110", "Raggio del circolo d'attrito (0.3 - 0.8)", "Text22", nullptr,
                nullptr},
               {2070, "Label112", "APPLICAZIONE L112", "Diametro ruota ", "Text23", "Label113", "mm"},
               {2430, "Label98", "APPLICAZIONE L98", "Diametro asse ruota", "Text24", "Label111", "mm"},
               {2790, "Label100", "APPLICAZIONE L100", "Velocità di traslazione", "Text17", "Label101", "m/s"}});
    // The trolley mass starts hidden while "Carriponte" is unticked. Its gap at 1350 stays empty,
    // since the rows below have fixed heights.
    for (const char* nome : {"Label108(1)", "Text21(1)", "Label109(1)"})
        Controllo(QString::fromLatin1(nome))->hide();
    GruppoVelocita(*this, ct, {4, 2790, 3165, 9, 8, "APPLICAZIONE OP1 9", "APPLICAZIONE OP1 8", "APPLICAZIONE L30 4",
                               "Velocità min di traslazione ", "APPLICAZIONE L34 4", "Label10(25)", "m/s"});
    Trasmissione(ct, "Frame13", 3510,
                 {{0, "Label102", "APPLICAZIONE L102", "Diametro ruota condotta", "Text18", "Label103", "mm"},
                  {360, "Label104", "APPLICAZIONE L104", "Diametro ruota motrice", "Text19", "Label105", "mm"},
                  {720, "Label106", "APPLICAZIONE L106", "Rendimento trasmissione", "Text20", nullptr, nullptr}});
    auto* strisciamento = ct.Opzione("Option3(0)", "APPLICAZIONE OP3 0", "Cuscinetti a strisciamento", 120, 5640,
                                     3000, true);
    auto* volventi = ct.Opzione("Option3(1)", "APPLICAZIONE OP3 1", "Cuscinetti volventi", 120, 5940, 3000, true);
    volventi->setChecked(true);
    // No signal is connected to the bearing pair here, so switching it starts nothing by itself;
    // its state has to be read when the figures are computed.
    auto* cuscinetti = new QButtonGroup(ft);
    cuscinetti->addButton(strisciamento);
    cuscinetti->addButton(volventi);
    BottoneOk(*this, ft, "Image13", "Label107");

    // Belt and chain conveyors of one section.
    QGroupBox* fn = CreaFrame(this, "Frame15", "APPLICAZIONE FR15", titolo, x, y, w, h);
    CostruttoreFrame cn(fn);
    // The heights leave two gaps on purpose: one around 675 for the load box with its two options,
    // and one at 2520 for Frame16, which ends at 2820, before the friction row at 2880.
    Righe(cn, {{315, "Label115(0)", "APPLICAZIONE L15 0", "Lunghezza nastro", "Text16(0)", "Label116", "m"},
               {1050, "Label121", "APPLICAZIONE L121", "Peso del nastro", "Text27", "Label122", "kg/m"},
               {1410, "Label133(0)", "APPLICAZIONE L33 0", "Diametro esterno rulli", "Text32(0)", "Label134(0)", "mm"},
               {1755, "Label133(1)", "APPLICAZIONE L33 1", "Diametro dell'asse dei rulli", "Text32(1)", "Label134(1)",
                "mm"},
               {2130, "Label129(1)", "APPLICAZIONE L129 1", "Diametro tamburo", "Text31(1)", "Label134(2)", "mm"},
               {2880, "Label115(1)", "APPLICAZIONE L15 1", "Coefficiente di attrito (0.2 - 0.6)", "Text16(1)",
                "Label134(3)", "mm"},
               {3225, "Label119", "APPLICAZIONE L119", "Velocità di trasporto", "Text26", "Label120", "m/s"}});
    // Text25 holds either a throughput or a weight, depending on this pair. The throughput is
    // ticked first, which agrees with the unit "t/h" set below.
    auto* portata2 = cn.Opzione("Option_Portata2(0)", "APPLICAZIONE OPP2 0", "Portata", 120, 585, 2000, true);
    auto* peso2 = cn.Opzione("Option_Portata2(1)", "APPLICAZIONE OPP2 1", "Peso su nastro", 120, 795, 2000, true);
    portata2->setChecked(true);
    auto* carico2 = new QButtonGroup(fn);
    carico2->addButton(portata2);
    carico2->addButton(peso2);
    // One button is enough, as it changes whichever of the two is picked. The argument tells the
    // frames apart: false for one section, true for two. The new state is not passed on, so the
    // handler has to read the buttons.
    connect(portata2, &QRadioButton::toggled, this, [this] { OpzionePortata(false); });
    ImpostaTag(cn.Casella("Text25", 4725, 675), QStringLiteral("APPLICAZIONE TX PORTATA"));
    cn.Unita("Label118", "t/h", 675);
    // The angle has its own sub-frame, so that caption, box and unit can be shown or hidden
    // together.
    QWidget* f16 = cn.SottoFrame("Frame16", 2520, 300);
    CostruttoreFrame c16(f16, 4635);
    c16.Riga(0, "Label130", "APPLICAZIONE L130", "Angolo di inclinazione  α", "Text33", "Label135", "gradi");
    // Riga takes a single key, the caption's. "gradi" is a word, unlike "mm" or "kg", so its label
    // gets its own key, after the row has created it.
    ImpostaTag(Controllo(QStringLiteral("Label135")), QStringLiteral("APPLICAZIONE GRADI"));
    GruppoVelocita(*this, cn, {5, 3225, 3585, 10, 11, "APPLICAZIONE OP1 10", "APPLICAZIONE OP1 11",
                               "APPLICAZIONE L30 5", "Velocità min di trasporto", "APPLICAZIONE L34 5", "Label10(26)",
                               "m/s"});
    Trasmissione(cn, "Frame17", 3945,
                 {{0, "Label123", "APPLICAZIONE L123", "Diametro ruota condotta", "Text28", "Label124", "mm"},
                  {360, "Label125", "APPLICAZIONE L123B", "Diametro ruota motrice", "Text29", "Label126", "mm"},
                  {720, "Label127", "APPLICAZIONE L127", "Rendimento trasmissione", "Text30", nullptr, nullptr}});
    BottoneOk(*this, fn, "Image14", "Label131");

    // Belt and chain conveyors with a horizontal and an inclined section.
    QGroupBox* fb = CreaFrame(this, "Frame18", "APPLICAZIONE FR18", titolo, x, y, w, h);
    CostruttoreFrame cb(fb);
    // The numbers of caption, box and unit do not always agree: Label136(2) belongs to Text34(10)
    // and Label137(10), and Label136(10) to Text34(12) and Label137(11). Go by this table, not by
    // an index worked out from another name.
    Righe(cb, {{315, "Label136(0)", "APPLICAZIONE L136 0", "Lunghezza nastro orrizontale", "Text34(0)", "Label137(0)",
                "m"},
               {675, "Label136(1)", "APPLICAZIONE L136 1", "Lunghezza nastro inclinato", "Text34(1)", "Label137(1)",
                "m"},
               {1035, "Label136(7)", "APPLICAZIONE L136 7", "Angolo di inclinazione  α", "Text34(7)", "Label137(7)",
                "gradi"},
               {1755, "Label136(4)", "APPLICAZIONE L136 4", "Peso del nastro", "Text34(4)", "Label137(4)", "kg/m"},
               {2115, "Label136(5)", "APPLICAZIONE L136 5", "Diametro esterno rulli", "Text34(5)", "Label137(5)", "mm"},
               {2475, "Label136(2)", "APPLICAZIONE L136 2", "Diametro dell'asse dei rulli", "Text34(10)",
                "Label137(10)", "mm"},
               {3195, "Label136(10)", "APPLICAZIONE L136 10", "Diametro tamburo", "Text34(12)", "Label137(11)", "mm"},
               {3585, "Label115(2)", "APPLICAZIONE L115 1", "Coefficiente di attrito (0.2 - 0.6)", "Text16(2)",
                nullptr, nullptr},
               {3960, "Label136(3)", "APPLICAZIONE L136 3", "Velocità di trasporto", "Text34(3)", "Label137(3)",
                "m/s"}});
    ImpostaTag(Controllo(QStringLiteral("Label137(7)")), QStringLiteral("APPLICAZIONE GRADI"));
    auto* portata = cb.Opzione("Option_Portata(0)", "APPLICAZIONE OPPOR 0", "Portata", 120, 1305, 2000, true);
    auto* peso = cb.Opzione("Option_Portata(1)", "APPLICAZIONE OPPOR 1", "Peso su nastro", 120, 1515, 2000, true);
    portata->setChecked(true);
    auto* carico = new QButtonGroup(fb);
    carico->addButton(portata);
    carico->addButton(peso);
    connect(portata, &QRadioButton::toggled, this, [this] { OpzionePortata(true); });
    ImpostaTag(cb.Casella("Text34(2)", 4725, 1395), QStringLiteral("APPLICAZIONE TX PORTATA"));
    cb.Unita("Label137(2)", "t/h", 1395);
    GruppoVelocita(*this, cb, {6, 3960, 4320, 12, 13, "APPLICAZIONE OP1 12", "APPLICAZIONE OP1 13",
                               "APPLICAZIONE L30 6", "Velocità min di trasporto", "APPLICAZIONE L34 6", "Label10(27)",
                               "m/s"});
    Trasmissione(cb, "Frame19", 4680,
                 {{0, "Label136(8)", "APPLICAZIONE L136 8", "Diametro ruota condotta", "Text34(8)", "Label137(8)", "mm"},
                  {360, "Label136(9)", "APPLICAZIONE L136 9", "Diametro ruota motrice", "Text34(9)", "Label137(9)",
                   "mm"},
                  {720, "Label136(11)", "APPLICAZIONE L136 11", "Rendimento trasmissione", "Text34(11)", nullptr,
                   nullptr}});
    BottoneOk(*this, fb, "Image15", "Label138");

    // Roller conveyor.
    QGroupBox* fr = CreaFrame(this, "Frame21", "APPLICAZIONE FR15", titolo, x, y, w, h);
    CostruttoreFrame cr(fr);
    // Index 4 is skipped in both Label11 and Text_RULLI, and the row at 2025 is left empty, so a
    // loop over these names must leave it out. From there on the units lag by one: box 5 goes with
    // Label12(4).
    Righe(cr, {{585, "Label11(0)", "APPLICAZIONE L11 0", "Peso su trasportatore", "Text_RULLI(0)", "Label12(0)", "kg"},
               {945, "Label11(1)", "APPLICAZIONE L11 1", "Numero rulli motorizzati", "Text_RULLI(1)", nullptr, nullptr},
               {1305, "Label11(2)", "APPLICAZIONE L11 2", "Diametro esterno rulli", "Text_RULLI(2)", "Label12(1)", "mm"},
               {1665, "Label11(3)", "APPLICAZIONE L11 3", "Diametro dell'asse dei rulli", "Text_RULLI(3)", "Label12(2)",
                "mm"},
               {2385, "Label11(5)", "APPLICAZIONE L11 5", "Raggio del circolo di attrito (0.5 - 1.5)", "Text_RULLI(5)",
                "Label12(4)", "mm"},
               {2745, "Label11(6)", "APPLICAZIONE L11 6", "Velocità di trasporto", "Text_RULLI(6)", "Label12(5)",
                "m/s"}});
    // The option and pole-pair keys are those of the screw, and the rotary table uses them too.
    // Changing a text under one of them changes it in three frames.
    GruppoVelocita(*this, cr, {8, 2745, 3105, 17, 16, "APPLICAZIONE OP1 7", "APPLICAZIONE OP1 6", "APPLICAZIONE L30 7",
                               "Velocità min angolare", "APPLICAZIONE L34 3", "Label18(1)", "m/s"});
    Trasmissione(cr, "Frame23", 3465,
                 {{0, "Label11(7)", "APPLICAZIONE L11 7", "Diametro ruota condotta", "Text_RULLI(7)", "Label12(6)", "mm"},
                  {360, "Label11(8)", "APPLICAZIONE L11 8", "Diametro ruota motrice", "Text_RULLI(8)", "Label12(7)",
                   "mm"},
                  {720, "Label11(9)", "APPLICAZIONE L11 9", "Rendimento trasmisiione", "Text_RULLI(9)", nullptr,
                   nullptr}})
        ->hide();
    BottoneOk(*this, fr, "Image17", "Label13");

    // Rotary-table positioner: boxes 825 wide, the transmission rows always shown.
    QGroupBox* fp = CreaFrame(this, "Frame25", "APPLICAZIONE FR15", titolo, x, y, w, h);
    CostruttoreFrame cp(fp);
    // The start time, box 5, stands above the speed, box 4, so that the speed comes right before
    // its low-speed row at 2565. The next row waits until 2925 to leave that place free.
    Righe(cp, {{405, "Label15(0)", "APPLICAZIONE L15 0b", "Diametro tavola rotante", "Text_pos(0)", "Label16(0)", "mm"},
               {765, "Label15(1)", "APPLICAZIONE L15 1b", "Massa tavola", "Text_pos(1)", "Label16(1)", "kg"},
               {1125, "Label15(2)", "APPLICAZIONE L15 2", "Massa carico", "Text_pos(2)", "Label16(2)", "kg"},
               {1485, "Label15(3)", "APPLICAZIONE L15 3", "Distanza baricentro carico dal centro tavola", "Text_pos(3)",
                "Label16(3)", "mm"},
               {1845, "Label15(5)", "APPLICAZIONE L15 5", "Tempo di avviamento", "Text_pos(5)", "Label16(5)", "s"},
               {2205, "Label15(4)", "APPLICAZIONE L15 4", "Velocità angolare", "Text_pos(4)", "Label16(4)", "min⁻¹"},
               {2925, "Label15(6)", "APPLICAZIONE L11 7", "Diametro ruota condotta", "Text_pos(6)", "Label16(6)", "mm"},
               {3285, "Label15(7)", "APPLICAZIONE L11 8", "Diametro ruota motrice", "Text_pos(7)", "Label16(7)", "mm"},
               {3645, "Label15(8)", "APPLICAZIONE L11 9", "Rendimento trasmissione", "Text_pos(8)", nullptr, nullptr}});
    // Runs after Righe, since it reaches just the boxes that already exist; a box added further
    // down would keep the default width.
    for (QLineEdit* casella : fp->findChildren<QLineEdit*>())
        casella->resize(Px(825), casella->height());
    GruppoVelocita(*this, cp, {7, 2205, 2565, 14, 15, "APPLICAZIONE OP1 7", "APPLICAZIONE OP1 6", "APPLICAZIONE L30 7",
                               "Velocità min angolare", "APPLICAZIONE L34 3", "Label18(0)", "min⁻¹"});
    BottoneOk(*this, fp, "Image18", "Label17");

    // Child widgets would otherwise appear together with the window, all in the same place.
    // Sub-frames keep their own state: showing Frame12 also reveals Frame13, while Frame8 stays
    // hidden inside Frame_Vite until it is shown itself. A new frame must be added to this list.
    for (QGroupBox* frame : {f1, fc, fv, ft, fn, fb, fr, fp})
        frame->hide();
}
