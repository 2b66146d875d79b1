// The controls of the summary window, at their places in twips.
#include "summary/ui/summary_window.h"

#include "foundation/ui/clickable_label.h"
#include "foundation/ui/translate.h"
#include "foundation/ui/window_kit.h"
#include "foundation/ui/window_pictures.h"
#include "summary/saved_list_page.h"
#include "summary/ui/list_grid.h"
#include "summary/ui/picture_button.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

using namespace kit;

namespace {

// The border is tied to the object name because a plain QFrame rule would also reach the labels
// inside, QLabel being a QFrame. It shows only if the frame's object name is the same as `nome`.
QFrame* Riquadro(QWidget* genitore, const QString& nome, QRect posto)
{
    auto* r = Crea<QFrame>(genitore, nome, posto);
    r->setFrameShape(QFrame::Box);
    r->setStyleSheet(QStringLiteral("QFrame#%1 { border: 2px solid #000040; }").arg(nome));
    return r;
}

// A small ball of a colour (the current-row markers and their legend).
QPixmap Pallino(const QColor& colore)
{
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter pittore(&p);
    pittore.setRenderHint(QPainter::Antialiasing);
    // The light spot is centred at (5, 5) while the circle is centred at (7, 7), which makes the
    // ball look lit from the upper left.
    QRadialGradient g(QPointF(5, 5), 8);
    g.setColorAt(0, colore.lighter(170));
    g.setColorAt(1, colore);
    pittore.setPen(QPen(colore.darker(160), 1));
    pittore.setBrush(g);
    // One pixel is left free on every side so that the outline is not cut off by the edge of the
    // 14 pixel picture.
    pittore.drawEllipse(QRectF(1, 1, 12, 12));
    return p;
}

// Draws a small printer from three rectangles. The order matters: the grey body covers the foot of
// the upper sheet, and the lower sheet is then painted over the body.
QPixmap Stampante()
{
    QPixmap p(18, 16);
    p.fill(Qt::transparent);
    QPainter pittore(&p);
    pittore.setPen(QColor(40, 40, 40));
    pittore.setBrush(Qt::white);
    pittore.drawRect(4, 0, 9, 6);
    pittore.setBrush(QColor(150, 150, 160));
    pittore.drawRect(1, 5, 15, 7);
    pittore.setBrush(Qt::white);
    pittore.drawRect(4, 10, 9, 5);
    return p;
}

// The unit of the motor inertia, kg m² x 10^-4, in black on light grey.
QPixmap UnitaInerzia()
{
    QPixmap p(54, 16);
    p.fill(QColor(224, 224, 224));
    QPainter pittore(&p);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(10);
    pittore.setFont(f);
    pittore.setPen(Qt::black);
    // The exponent is made of the superscript minus and the superscript four, given by code point,
    // so the text needs no raised font.
    pittore.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("kgm²×10") + QChar(0x207B) + QChar(0x2074));
    return p;
}

// Shared by the row markers and the legend, so that a change of shade here reaches both.
const QColor Verde(0, 170, 0);
const QColor Giallo(240, 210, 0);
const QColor Rosso(210, 0, 0);

} // namespace

// Builds the window from the outside in. The two page frames must exist before the functions that
// fill them, and the navigation buttons before the last line, which hides one of them.
void Form_Riassunto::CreaControlli()
{
    setObjectName(QStringLiteral("Form_Riassunto"));
    setWindowTitle(QStringLiteral("06 LUNARDESTRO GROUP"));
    setFixedSize(Px(11895), Px(8670));
    setMouseTracking(true);
    // The window filters its own events too, so one eventFilter sees mouse movement over the
    // window, the pages and the navigation frames alike.
    installEventFilter(this);

    Frame1 = Crea<QGroupBox>(this, Nome("Frame1"), R(0, 0, 5895, 615));
    Frame1->setTitle(QStringLiteral("Designazione Riduttore"));
    Frame1->setFont(Carattere("MS Sans Serif", 8.25, true));
    ImpostaTag(Frame1, QStringLiteral("RIASS F1"));
    Label14 = Designazione(Frame1, Nome("Label14"), R(75, 225, 5745, 315));
    Frame2 = Crea<QGroupBox>(this, Nome("Frame2"), R(5985, 0, 5910, 615));
    Frame2->setTitle(QStringLiteral("Designazione Motore"));
    Frame2->setFont(Frame1->font());
    Frame2->setCursor(Qt::CrossCursor);
    ImpostaTag(Frame2, QStringLiteral("RIASS F2"));
    Label15 = Crea<EtichettaCliccabile>(Frame2, Nome("Label15"), R(90, 225, 5730, 315));
    Label15->setFont(Carattere("Arial Black", 12));
    Label15->setAutoFillBackground(true);
    // Copied from Label14 so that both designations look the same; Label14 therefore has to be
    // made first.
    Label15->setStyleSheet(Label14->styleSheet());
    Label15->setCursor(Qt::CrossCursor);
    Label15->clic = [this] { Label15_Click(); };
    // A long designation is shown whole, in a smaller size.
    ImpostaRiduciAlTesto(Label14, 7);
    ImpostaRiduciAlTesto(Label15, 7);
    // Keeps the laid-out left edge in pixels, read back from the frame after it has been placed.
    frame2Sinistra_ = Frame2->x();

    // Both pages cover the same rectangle, so only one may be shown at a time. They start hidden,
    // and SchermataLista, for one, hides Frame3 before it shows Frame5.
    Frame3 = Crea<QFrame>(this, Nome("Frame3"), R(0, 675, 11865, 7965));
    Frame5 = Crea<QFrame>(this, Nome("Frame5"), R(0, 675, 11865, 7965));
    for (QFrame* pagina : {Frame3, Frame5}) {
        pagina->setMouseTracking(true);
        pagina->installEventFilter(this);
        pagina->hide();
    }
    CreaPaginaRiassunto();
    CreaPaginaLista();
    CreaNavigazione(Frame3, 4, 1, 6225);
    CreaNavigazione(Frame5, 0, 0, 6300);
    // The list page's middle button starts hidden; AbilitaFunzioniAppropiate later shows or hides
    // it from the state of the list.
    Image7[0]->hide();
}

// Makes the same group of three buttons, and a help button, for either page. `indiceFrame` is the
// slot in Frame4 and `indice` the slot in the Image arrays: the summary page uses 4 and 1, the
// list page 0 and 0. `alto` is the top of the group in twips.
void Form_Riassunto::CreaNavigazione(QFrame* pagina, int indiceFrame, int indice, int alto)
{
    QFrame* gruppo = Crea<QFrame>(pagina, Nome("Frame4", indiceFrame), R(10950, alto, 925, 1590));
    gruppo->setFrameShape(QFrame::Box);
    gruppo->setMouseTracking(true);
    gruppo->installEventFilter(this);
    Frame4[static_cast<size_t>(indiceFrame)] = gruppo;
    const auto i = static_cast<size_t>(indice);
    Image6[i] = Bottone(gruppo, Nome("Image6", indice), R(45, 150, 825, 420));
    Image7[i] = Bottone(gruppo, Nome("Image7", indice), R(45, 630, 825, 420));
    Image8[i] = Bottone(gruppo, Nome("Image8", indice), R(45, 1125, 825, 420));
    // `indice` is captured by value because the handlers run long after this call has returned. It
    // tells the shared click methods which page was used.
    Image6[i]->clic = [this, indice] { Image6_Click(indice); };
    Image7[i]->clic = [this, indice] { Image7_Click(indice); };
    Image8[i]->clic = [this, indice] { Image8_Click(indice); };
    // The first argument names the button row by its array number and the second the page, so
    // Illumina can find the one button under the pointer.
    Image6[i]->ImpostaMovimento([this, indice] { Illumina(6, indice); });
    Image7[i]->ImpostaMovimento([this, indice] { Illumina(7, indice); });
    Image8[i]->ImpostaMovimento([this, indice] { Illumina(8, indice); });

    // The help button has the same size on both pages and only its place differs: at the right on
    // the summary page, below the grid on the list page.
    const QRect aiuto = indice == 1 ? R(11205, 5040, 390, 405) : R(4095, 6570, 390, 405);
    Image1[i] = Bottone(pagina, Nome("Image1", indice), aiuto);
    Image1[i]->setPixmap(ImmaginiFinestre::Aiuto(aiuto.size()));
    Image1[i]->clic = [this, indice] { Image1_Click(indice); };
}

// Lays out the titles, the three boxes and the first label of every data column. Those labels are
// made hidden, so the page shows no values until they are filled in elsewhere.
void Form_Riassunto::CreaPaginaRiassunto()
{
    const QFont titolo = Carattere("MS Sans Serif", 12, true);
    Label10[0] = EtichettaAdattata(Frame3, Nome("Label10", 0), {45, 0}, QStringLiteral("Dati motoriduttore"), titolo);
    Label10[1] = EtichettaAdattata(Frame3, Nome("Label10", 1), {6030, 0}, QStringLiteral("Dati motore"), titolo);
    ImpostaTag(Label10[1], QStringLiteral("RIASS FRAME L10 1"));
    Label10[2] = EtichettaAdattata(Frame3, Nome("Label10", 2), {45, 4635}, QStringLiteral("Dati applicazione"), titolo);
    ImpostaTag(Label10[2], QStringLiteral("RIASS FRAME L10 2"));
    Shape[1] = Riquadro(Frame3, Nome("Shape1"), R(45, 315, 5820, 4245));
    Shape[2] = Riquadro(Frame3, Nome("Shape2"), R(6030, 315, 5820, 4245));
    Shape[3] = Riquadro(Frame3, Nome("Shape3"), R(45, 4995, 10815, 2805));
    // The boxes only draw borders. Lowered, they do not cover the labels inside them, and letting
    // the mouse through keeps movement reaching the page and its event filter. The count starts at
    // 1 because the boxes made here are Shape[1] to Shape[3].
    for (int k = 1; k <= 3; ++k) {
        Shape[static_cast<size_t>(k)]->setAttribute(Qt::WA_TransparentForMouseEvents);
        Shape[static_cast<size_t>(k)]->lower();
    }

    const QFont normale = Carattere("MS Sans Serif", 9.75);
    const QFont grassetto = Carattere("MS Sans Serif", 9.75, true);
    // Adds one hidden label to a column's vector, placed on the first row. Only `tipo` 1, the
    // value column, looks different: bold, right-aligned and on white. Types 0, 2 and 3 get the
    // normal font and are otherwise treated alike.
    const auto colonna = [&](std::vector<QLabel*>& insieme, const char* nome, QRect posto, int tipo) {
        QLabel* l = Etichetta(Frame3, Nome(nome, 0), posto);
        l->setFont(tipo == 1 ? grassetto : normale);
        if (tipo == 1) {
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setAutoFillBackground(true);
            l->setStyleSheet(QStringLiteral("background-color: #ffffff;"));
        }
        l->hide();
        insieme.push_back(l);
    };
    namespace P = PostiRiassunto;
    colonna(Label_Riduttore, "Label_Riduttore", R(P::SinistraDidascalia, 405, P::LarghezzaDidascalia, 270), 0);
    colonna(Label_Dati_R, "Label_Dati_R", R(P::SinistraValore, 405, 1365, 240), 1);
    colonna(Label_Unita_R, "Label_Unita_R", R(P::SinistraUnita, 405, 705, 240), 2);
    colonna(Label_Estra_R, "Label_Estra_R", R(P::SinistraUnita + 705, 405, 885, 240), 3);
    colonna(Label_Motore, "Label_Motore", R(P::SinistraMotore, 405, P::LarghezzaDidascalia, 270), 0);
    colonna(Label_Dati_M, "Label_Dati_M", R(P::SinistraValoreMotore, 405, 1365, 240), 1);
    colonna(Label_Unita_M, "Label_Unita_M", R(P::SinistraUnitaMotore, 405, 705, 240), 2);
    // The motor's extra column starts 855 twips after the unit column, against 705 on the reducer
    // side. The difference makes room for Image9, which is 810 wide and would otherwise run under
    // the extra text.
    colonna(Label_Estra_M, "Label_Estra_M", R(P::SinistraUnitaMotore + 855, 405, 885, 240), 3);
    // Shown at the place of the inertia row's unit.
    Image9 = Etichetta(Frame3, Nome("Image9"), R(P::SinistraUnitaMotore, 405, 810, 240));
    Image9->setPixmap(UnitaInerzia());
    Image9->hide();
}

void Form_Riassunto::CreaPaginaLista()
{
    MSFlexGrid1 = Crea<QTableView>(Frame5, Nome("MSFlexGrid1"), R(225, 75, 11235, 5700));
    // The model works on the same list that the page's commands change, so after a change it only
    // has to be reloaded, which AggiornaGriglia does.
    modello_ = new ModelloListaRiassunto(ListaSalvata(), this);
    MSFlexGrid1->setModel(modello_);
    // The view does not own its delegate. ChiudiCella and CellaPresa get it back through
    // itemDelegate() and a cast to this type, so another delegate class here would make them find
    // no open editor.
    MSFlexGrid1->setItemDelegate(new EditorCellaLista(MSFlexGrid1));
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Deleting works on a range from the first to the last selected row. If rows 2 and 5 could be
    // picked alone, rows 3 and 4 would go with them.
    MSFlexGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Moving to a cell is enough to open its editor. The double click is left out because it makes
    // the row current instead.
    MSFlexGrid1->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked
                                 | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    MSFlexGrid1->verticalHeader()->hide();
    // The minimum keeps resizeRowsToContents from making a row of short text lower than 400 twips.
    MSFlexGrid1->verticalHeader()->setMinimumSectionSize(Px(400));
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(Px(400));
    MSFlexGrid1->setWordWrap(true);
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexGrid1->horizontalHeader()->setHighlightSections(false);
    // Mouse events over the cells go to the viewport, not to the table itself, so both the
    // tracking and the filter have to be set there.
    MSFlexGrid1->viewport()->setMouseTracking(true);
    MSFlexGrid1->viewport()->installEventFilter(this);
    // Qt counts rows from 0 and the list from 1, hence the added one.
    connect(MSFlexGrid1, &QTableView::doubleClicked, this,
            [this](const QModelIndex& indice) { MSFlexGrid1_DblClick(indice.row() + 1); });
    // The print boxes and markers are children of the page, not of the grid, and do not scroll
    // with it. They are placed again at each scroll step.
    connect(MSFlexGrid1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { ResizeCheck(); });

    // 225 + 11235 is the grid's right edge, 11460, and the boxes stand 100 twips beyond it, at
    // 11560. ResizeCheck uses the same 100 when it moves them.
    const int colonnaCaselle = 225 + 11235 + 100;
    Image11 = Etichetta(Frame5, Nome("Image11"), R(225 + 11235 + 50, 75, 270, 240));
    Image11->setPixmap(Stampante());
    // Slot 0 stays null so that box k belongs to row k. Box 1 is made here and also gives its size
    // to the boxes added later.
    Check_stampa.resize(2, nullptr);
    Check_stampa[1] = Crea<QCheckBox>(Frame5, Nome("Check_stampa", 1), R(colonnaCaselle, 360, 240, 195));
    connect(Check_stampa[1], &QCheckBox::clicked, this, [this] { Check_stampa_Click(1); });
    // The order is the index ResizeCheck uses: 2, green, for a normal selection, 1, yellow, for an
    // application one and 0, red, for the others.
    const std::array<QColor, 3> colori = {Rosso, Giallo, Verde};
    for (int k = 0; k < 3; ++k) {
        Image5[static_cast<size_t>(k)] = Etichetta(Frame5, Nome("Image5", k), R(0, 75, 210, 210));
        Image5[static_cast<size_t>(k)]->setPixmap(Pallino(colori[static_cast<size_t>(k)]));
        Image5[static_cast<size_t>(k)]->hide();
    }

    // Legend under the grid.
    const QFont legenda = Carattere("MS Sans Serif", 9.75);
    // The three balls stand side by side before one caption, since each of them marks the current
    // row and only its kind differs.
    Etichetta(Frame5, Nome("Image10", 3), R(2520, 5880, 210, 210))->setPixmap(Pallino(Verde));
    Etichetta(Frame5, Nome("Image10", 2), R(2835, 5880, 210, 210))->setPixmap(Pallino(Giallo));
    Etichetta(Frame5, Nome("Image10", 0), R(3150, 5895, 210, 210))->setPixmap(Pallino(Rosso));
    QLabel* corrente = EtichettaAdattata(Frame5, Nome("Label8", 0), {3450, 5880}, QStringLiteral("Selezione corrente"), legenda);
    ImpostaTag(corrente, QStringLiteral("RIASS FRAME L8 0"));
    Etichetta(Frame5, Nome("Image10", 1), R(5250, 5880, 270, 240))->setPixmap(Stampante());
    QLabel* stampa = EtichettaAdattata(Frame5, Nome("Label8", 1), {5625, 5880}, QStringLiteral("Selezione per stampa"), legenda);
    ImpostaTag(stampa, QStringLiteral("RIASS FRAME L8 1"));

    // The seven commands.
    struct Posto {
        // `x` and `y` place the plate, `xd` and `yd` the caption, all in twips of the page. The
        // first caption, at 7050, 6450, thus starts 150 to the right of its plate's corner and 75
        // below it.
        int x, y, xd, yd;
        const char* testo;
    };
    // The position in this table is the number passed to Comando_Click, so the order must agree
    // with ComandoLista. Tags and tool tips are numbered by it too.
    static constexpr Posto posti[7] = {
        {6900, 6375, 7050, 6450, "Nuova selezione"}, {8775, 6600, 9300, 6675, "Aggiungi"},
        {6900, 6900, 7425, 6975, "Modifica"},        {8775, 7125, 9375, 7200, "Elimina"},
        {6900, 7425, 7350, 7500, "Sostituisci"},     {5025, 6600, 5325, 6675, "Stampa Tutto"},
        {5025, 7125, 5175, 7200, "Stampa selezione"},
    };
    const QFont comando = Carattere("MS Sans Serif", 8.25, true);
    for (int i = 0; i < 7; ++i) {
        const Posto& p = posti[i];
        QLabel* immagine = Etichetta(Frame5, Nome("Image3", i), R(p.x, p.y, 1740, 390));
        // Made after the plate, so it lies above it.
        QLabel* didascalia = EtichettaAdattata(Frame5, Nome("Label5", i), {p.xd, p.yd}, QString::fromUtf8(p.testo), comando);
        ImpostaTag(didascalia, QStringLiteral("RIASS FRAME L5 ") + QString::number(i));
        for (QLabel* l : {immagine, didascalia})
            l->setCursor(Qt::PointingHandCursor);
        auto* b = new PulsanteImmagine(immagine, didascalia, ImageList1(9), ImageList1(10), bottonePremuto_, this);
        b->azione = [this, i](bool) { Comando_Click(i); };
        // A command can change which other commands make sense, so they are worked out again after
        // the release.
        b->dopoRilascio = [this] { AbilitaFunzioniAppropiate(); };
        // Every slot must be filled before AbilitaFunzioniAppropiate runs, because it uses all of
        // them without a null check.
        Comandi[static_cast<size_t>(i)] = b;
    }

    // SAVE, SAVE AS and the selection archive, with the certification panel under them.
    Frame7 = Crea<QFrame>(Frame5, Nome("Frame7"), R(75, 6120, 3495, 1665));
    Frame7->setFrameShape(QFrame::Box);
    QLabel* archivio = Etichetta(Frame7, Nome("Image12"), R(75, 150, 3345, 390));
    // Up to the plate's right edge; "Gespeicherte Auswahlen" takes a smaller size there.
    QLabel* testoArchivio = Etichetta(Frame7, Nome("Label9"), R(720, 150, 2700, 390), QStringLiteral("Archivio selezioni"));
    testoArchivio->setFont(Carattere("MS Sans Serif", 12, true));
    ImpostaRiduciAlTesto(testoArchivio, 9);
    ImpostaTag(testoArchivio, QStringLiteral("RIASS FRAME L9"));
    Archivio = new PulsanteImmagine(archivio, testoArchivio, ImageList1(15), ImageList1(16), bottonePremuto_, this);
    Archivio->unaPressione = false;
    // The only button here that passes on where the release fell: Archivio_Click ignores the
    // caption unless the language is one of four.
    Archivio->azione = [this](bool suDidascalia) { Archivio_Click(suDidascalia); };
    const QFont salva = Carattere("MS Sans Serif", 12, true);
    for (int i = 0; i < 2; ++i) {
        QLabel* immagine = Etichetta(Frame7, Nome("Image2", i), i == 0 ? R(75, 675, 1620, 450) : R(1800, 675, 1620, 450));
        // The caption follows the user's language across the plate, in a smaller size
        // where a language's words are longer.
        QLabel* didascalia = Etichetta(Frame7, Nome("Label3", i), i == 0 ? R(120, 720, 1530, 360) : R(1845, 705, 1530, 360),
                                       i == 0 ? QStringLiteral("SAVE") : QStringLiteral("SAVE AS..."), salva);
        didascalia->setAlignment(Qt::AlignCenter);
        didascalia->setStyleSheet(QStringLiteral("color: #ffffff;"));
        ImpostaRiduciAlTesto(didascalia, 7);
        ImpostaTag(didascalia, QStringLiteral("RIASS FRAME SAVE ") + QString::number(i));
        for (QLabel* l : {immagine, didascalia})
            l->setCursor(Qt::PointingHandCursor);
        auto* b = new PulsanteImmagine(immagine, didascalia, ImageList1(7), ImageList1(8), bottonePremuto_, this);
        b->unaPressione = false;
        // Button 0 saves to the current file, asking for a name only if there is none; button 1
        // asks each time.
        b->azione = [this, i](bool) { Image2_Click(i); };
        Salva[static_cast<size_t>(i)] = b;
    }
    Frame6 = Crea<QFrame>(Frame7, Nome("Frame6"), R(75, 1200, 3350, 390));
    Frame6->setAutoFillBackground(true);
    // Limited to this frame by name, so that Label4 does not take the background as its own.
    Frame6->setStyleSheet(QStringLiteral("QFrame#Frame6 { background-color: #ffc080; }"));
    Frame6->setCursor(Qt::PointingHandCursor);
    Label4 = EtichettaAdattata(Frame6, Nome("Label4"), {450, 75}, QStringLiteral("Richiesta certificazione"),
                               Carattere("Arial", 11.25, true));
    Label4->setStyleSheet(QStringLiteral("color: #0000ff;"));
    ImpostaTag(Label4, QStringLiteral("RIASS FRAME L4"));

    // The e-mail button.
    QLabel* email = Etichetta(Frame5, Nome("Image4"), R(4095, 7125, 705, 390));
    QLabel* chiocciola = EtichettaAdattata(Frame5, Nome("Label1"), {4320, 7155}, QStringLiteral("@"),
                                           Carattere("Arial", 12, true));
    for (QLabel* l : {email, chiocciola})
        l->setCursor(Qt::PointingHandCursor);
    // Shares bottonePremuto_ with the other plates of the page, so a press held on one of them
    // counts here as well.
    Email = new PulsanteImmagine(email, chiocciola, ImageList1(17), ImageList1(18), bottonePremuto_, this);
    Email->azione = [this](bool) { Email_Click(); };
}
