/*
 * Builds the application window and leads the user from group to type to sub-type, then on to the
 * selection. A click on a group shows its type panel; a click on a type reads its sub-type table,
 * shows its input frame and asks sessione to recompute, and the resulting figures appear in Frame2
 * together with the forward button. The chosen type is held both in TipoSelezionato and in the red
 * colour of its label, which is read back when a panel is shown. Widgets are created once by the
 * constructor and reached later through arrays or object names, so names and numbering must stay
 * in step.
 */
#include "application_sizing/ui/application_window.h"

#include "application_sizing/handover.h"
#include "application_sizing/subtypes.h"
#include "application_sizing/ui/frame_builder.h"
#include "foundation/system_font.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "foundation/list_changes.h"
#include "foundation/navigation.h"
#include "startup/startup.h"
#include "foundation/ui/clickable_label.h"
#include "foundation/ui/leave_check.h"
#include "startup/ui/main_frame.h"
#include "foundation/ui/translate.h"
#include "foundation/ui/window_pictures.h"
#include "selection_state/records.h"
#include "selection_state/saved_list.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

const QColor Bianco(0xFF, 0xFF, 0xFF);
const QColor RossoScuro(0xC0, 0x00, 0x00);   // the chosen type
const QColor TestoBottone(0x00, 0x00, 0x00);

// Only the WindowText entry changes. Rosso reads that same entry back, so a type label's colour
// doubles as the mark of the choice; a colour given through a style sheet would not be seen there.
void Colora(QWidget* w, const QColor& colore)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colore);
    w->setPalette(p);
}

bool Rosso(const QWidget* w)
{
    return w->palette().color(QPalette::WindowText) == RossoScuro;
}

// When the catalogue has no such picture, a button picture of the same size and state takes its
// place, so callers set the result without testing it.
QPixmap Immagine(const char* file, QSize dimensione, bool acceso)
{
    const QPixmap p = ImmaginiFinestre::DaCatalogo(QString::fromLatin1(file));
    return p.isNull() ? ImmaginiFinestre::Bottone(dimensione, acceso) : p;
}

// Type panels: their place in Frame9 and the application numbers of their labels.
struct PannelloTipi {
    const char* nome;
    int x, y, larghezza, altezza;
    int primo, ultimo;
};
// The index is the group number less one, and primo to ultimo run from 1 to 14 without a gap.
// Label creation, panel visibility and the search for the red label rely on both.
constexpr PannelloTipi Pannelli[4] = {
    {"SSPanel1", 2475, 360, 3030, 915, 1, 4},
    {"SSPanel2", 2475, 990, 3075, 510, 5, 6},     // room for its second row
    {"Frame14", 2475, 1530, 3090, 1725, 7, 13},   // "À BANDE SUR ROULEAUX, COMBINÉ"
    {"Frame24", 2400, 2280, 3105, 945, 14, 14},
};
constexpr int AltoGruppi[4] = {405, 990, 1575, 2160};
// Place 0 is empty so that the application number itself is the index.
const char* const NomiTipi[NumeroApplicazioni + 1] = {
    "", "Label4", "Label5", "Label6", "Label7", "Label8(0)", "Label8(1)", "Label99(0)", "Label99(1)",
    "Label99(2)", "Label132(0)", "Label132(1)", "Label132(2)", "Label114(0)", "Label14"};

// Types 5 to 9 and 13 take the "r" picture, 10, 11, 12 and 14 the "s" one. The tens of
// LinguaCorrente choose the suffix: with 20, l is 1 and type 11 gives tabellacsUK.gif. Types below
// 5 and languages outside the four give an empty name, which the caller takes as no picture to
// load.
QString NomeTabellaImmagine(int numero)
{
    if (numero < 5)
        return {};
    const bool scorrimento = numero >= 10 && numero != 13;
    const char* const lingue[4] = {"1", "UK", "F", "D"};
    const int l = LinguaCorrente / 10 - 1;
    if (l < 0 || l > 3)
        return {};
    return QStringLiteral("tabellac") + QLatin1Char(scorrimento ? 's' : 'r') + QString::fromLatin1(lingue[l])
        + QStringLiteral(".gif");
}

} // namespace

Form2::Form2(QWidget* genitore) : QWidget(genitore)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("10 LUNARDESTRO GROUP"));
    setFixedSize(Px(11985), Px(9030));
    setStyleSheet(QStringLiteral("QGroupBox { font: bold 12pt \"Arial\"; color: #0000ff; }"
                                 "QGroupBox#Frame2 { background: white; }"
                                 "QFrame#SSPanel1, QFrame#SSPanel2, QFrame#Frame14, QFrame#Frame24 "
                                 "{ background: #5b7ea6; }"));
    gruppoSpento_ = Immagine("GruppoSpento.bmp", {Px(2310), Px(405)}, false);
    gruppoAcceso_ = Immagine("GruppoAcceso.bmp", {Px(2310), Px(405)}, true);
    sottotipoSpento_ = Immagine("SottotipoSpento.bmp", {Px(720), Px(405)}, false);
    sottotipoAcceso_ = Immagine("SottotipoAcceso.bmp", {Px(720), Px(405)}, true);
    bottoneSpento_ = Immagine("BottoneSpento.bmp", {Px(825), Px(420)}, false);
    bottoneAcceso_ = Immagine("BottoneAcceso.bmp", {Px(825), Px(420)}, true);
    avantiSpento_ = Immagine("AvantiSpento.bmp", {Px(795), Px(420)}, false);
    avantiAcceso_ = Immagine("AvantiAcceso.bmp", {Px(795), Px(420)}, true);

    // All widgets must exist before the starting state is set further down: ColoraTipi,
    // AccendiGruppo, SpegniBottoni and NascondiDatiCalcolati use their pointers without a null
    // test.
    CreaNavigazione();
    CreaFrameInput();
    CreaPannelloDati();
    CreaComandi();
    PreparaEvidenziazione();

    // The load: picture folder, records, colours, panels, boxes, buttons, captions.
    PathApplicazioni = LeggiPathApplicazioni();
    ColoraTipi(0);
    GruppoSelezionato = 0;
    for (const PannelloTipi& p : Pannelli)
        Controllo(QString::fromLatin1(p.nome))->hide();
    PulisciCaselleTesto();
    AccendiGruppo(-1);
    SpegniBottoni();
    // Polarita belongs to the shared StatoSelezione, so building this window also resets it for
    // whatever else reads it.
    StatoSelezione.Polarita = PolaritaSingola();
    TraduciForm(this);
    RipristinoPannelli = false;
}

void Form2::showEvent(QShowEvent* evento)
{
    // Translation is repeated at each show because the window can be hidden and shown again
    // without passing through the constructor.
    TraduciForm(this);
    RinnovaDidascalie(this);
    QWidget::showEvent(evento);
}

QLineEdit* Form2::Casella(const QString& nome) const
{
    return findChild<QLineEdit*>(nome);
}

QString Form2::Testo(const QString& casella) const
{
    // A box name that does not exist reads as empty text, the same as an empty box.
    const QLineEdit* c = Casella(casella);
    return c ? c->text() : QString();
}

QGroupBox* Form2::FrameDi(int numero) const
{
    // Types may share a frame: 5 and 6 use Frame12, 7, 8, 10 and 11 use Frame15, 9 and 12 use
    // Frame18. Type 4 has none here, so callers must expect nullptr.
    static const char* const frame[NumeroApplicazioni + 1] = {
        "", "Frame1", "Frame_Cremagliera", "Frame_Vite", "", "Frame12", "Frame12", "Frame15", "Frame15",
        "Frame18", "Frame15", "Frame15", "Frame18", "Frame21", "Frame25"};
    if (numero < 1 || numero > NumeroApplicazioni || !*frame[numero])
        return nullptr;
    return findChild<QGroupBox*>(QString::fromLatin1(frame[numero]));
}

void Form2::CreaNavigazione()
{
    QGroupBox* f9 = CreaFrame(this, "Frame9", "APPLICAZIONE F9", "Seleziona il tipo di applicazione", 0, 450, 5595, 8565);
    const char* gruppi[4] = {"SOLLEVAMENTO", "TRASLAZIONE", "TRASPORTATORE", "POSIZIONATORE"};
    QFont grassetto(CarattereSistema());
    grassetto.setPointSizeF(9);
    grassetto.setBold(true);
    for (int i = 0; i < 4; ++i) {
        const QByteArray immagine = QStringLiteral("Image2(%1)").arg(i).toLatin1();
        const QByteArray didascalia = QStringLiteral("Label35(%1)").arg(i).toLatin1();
        EtichettaCliccabile* img = nullptr;
        EtichettaCliccabile* l = CreaBottone(f9, immagine.constData(), didascalia.constData(),
                                             QString::fromLatin1(gruppi[i]), 90, AltoGruppi[i], 2310, 405, &img);
        ImpostaTag(l, QStringLiteral("APPLICAZIONE L35 ") + QString::number(i));
        l->setFont(grassetto);
        l->clic = [this, i] { Label35_Click(i); };
        // Picture and caption are two widgets of one button, so both get the same handler and a
        // click on either counts.
        img->clic = l->clic;
        Image2[static_cast<size_t>(i)] = img;
        Label35[static_cast<size_t>(i)] = l;
    }
    QFont tipi(CarattereSistema());
    tipi.setPointSizeF(8.25);
    tipi.setBold(true);
    for (const PannelloTipi& p : Pannelli) {
        auto* pannello = new QFrame(f9);
        pannello->setObjectName(QString::fromLatin1(p.nome));
        pannello->setGeometry(Px(p.x), Px(p.y), Px(p.larghezza), Px(p.altezza));
        for (int n = p.primo; n <= p.ultimo; ++n) {
            const VoceApplicazione& voce = VoceCatalogo(n);
            auto* l = new EtichettaCliccabile(QString::fromLatin1(voce.Didascalia), pannello);
            l->setObjectName(QString::fromLatin1(NomiTipi[n]));
            ImpostaTag(l, QString::fromLatin1(voce.Chiave));
            l->setFont(tipi);
            // Rows are counted from the panel's first type: type 9 in Frame14 is the third, at 30
            // + 225 x 2 = 480.
            l->setGeometry(Px(60), Px(30 + 225 * (n - p.primo)), Px(p.larghezza - 90), Px(225));
            l->setCursor(Qt::PointingHandCursor);
            l->clic = [this, n] { Tipo_Click(n); };
            LabelTipo[static_cast<size_t>(n)] = l;
        }
    }
    // The gate type exists but nothing shows it.
    LabelTipo[4]->hide();

    auto* schema = new QLabel(QStringLiteral("Schema applicazione"), f9);
    schema->setObjectName(QStringLiteral("Label46"));
    ImpostaTag(schema, QStringLiteral("APPLICAZIONE L46"));
    QFont titolo(QStringLiteral("Arial"));
    titolo.setPointSize(12);
    titolo.setBold(true);
    schema->setFont(titolo);
    schema->setStyleSheet(QStringLiteral("color: #0000ff;"));
    schema->setGeometry(Px(135), Px(3825), Px(4000), Px(300));

    QFont piccolo(CarattereSistema());
    piccolo.setPointSizeF(8.25);
    piccolo.setBold(true);
    // Ten places just fill the frame: the last starts at 4140 + 445 x 9 = 8145 and ends at 8550,
    // within the height of 8565. They stay hidden until CreaPanelloImmagini fills them.
    for (int k = 0; k < 10; ++k) {
        const QByteArray immagine = QStringLiteral("Image3(%1)").arg(k).toLatin1();
        const QByteArray didascalia = QStringLiteral("LABEL_APP(%1)").arg(k).toLatin1();
        EtichettaCliccabile* img = nullptr;
        EtichettaCliccabile* l = CreaBottone(f9, immagine.constData(), didascalia.constData(), QString(), 90,
                                             4140 + 445 * k, 720, 405, &img);
        l->setFont(piccolo);
        l->clic = [this, k] { LABEL_APP_Click(k); };
        img->clic = l->clic;
        img->hide();
        l->hide();
        Image3[static_cast<size_t>(k)] = img;
        LABEL_APP[static_cast<size_t>(k)] = l;
    }
    Image1 = new QLabel(f9);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(Px(855), Px(4140), Px(4455), Px(4290));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image16 = new QLabel(f9);
    Image16->setObjectName(QStringLiteral("Image16"));
    Image16->setGeometry(Px(855), Px(4140), Px(1500), Px(1365));
    Image16->setScaledContents(true);
    Image16->hide();
}

void Form2::CreaPannelloDati()
{
    Frame2 = CreaFrame(this, "Frame2", nullptr, "Dati calcolati", 5625, 7695, 5340, 1350);
    QFont righe(CarattereSistema());
    righe.setPointSizeF(8.25);
    righe.setBold(true);
    for (int k = 0; k < 4; ++k) {
        const int y = 315 + 225 * k;
        // The three columns sit side by side without overlapping: they end at 3545, 4320 and 5325
        // in a frame 5340 wide. The fourth row ends at 315 + 225 x 4 = 1215, within the height of
        // 1350.
        auto crea = [&](const QString& nome, int x, int larghezza, Qt::Alignment allineamento) {
            auto* l = new QLabel(Frame2);
            l->setObjectName(nome.arg(k));
            l->setFont(righe);
            l->setStyleSheet(QStringLiteral("color: black;"));
            l->setGeometry(Px(x), Px(y), Px(larghezza), Px(225));
            l->setAlignment(allineamento | Qt::AlignVCenter);
            return l;
        };
        Output[static_cast<size_t>(k)] = crea(QStringLiteral("Output(%1)"), 45, 3500, Qt::AlignLeft);
        // A caption longer in some language ("Geforderte Abtriebsdrehzahlen (max / min)")
        // takes a smaller size rather than being cut.
        ImpostaRiduciAlTesto(Output[static_cast<size_t>(k)], 6);
        Label60[static_cast<size_t>(k)] = crea(QStringLiteral("Label60(%1)"), 3560, 760, Qt::AlignRight);
        Label67[static_cast<size_t>(k)] = crea(QStringLiteral("Label67(%1)"), 4365, 960, Qt::AlignLeft);
        // Values and units must fit the narrow last column.
        QFont valori = righe;
        valori.setBold(false);
        valori.setPointSizeF(7.5);
        Label60[static_cast<size_t>(k)]->setFont(valori);
        Label67[static_cast<size_t>(k)]->setFont(valori);
    }
    Frame2->hide();
}

void Form2::CreaComandi()
{
    QFont font(CarattereSistema());
    font.setPointSize(10);
    font.setBold(true);
    EtichettaCliccabile* reset = CreaBottone(this, "Image8", "Label68", QStringLiteral("RESET"), 4770, 0, 825, 420, &Image8);
    reset->setFont(font);
    reset->clic = [this] { Label68_Click(); };
    Image5 = CreaBottone(this, "Image5", nullptr, {}, 11520, 0, 390, 405);
    Image5->setPixmap(ImmaginiFinestre::Aiuto(QSize(Px(390), Px(405))));
    Image5->clic = [this] { Image5_Click(); };

    auto* f11 = new QFrame(this);
    f11->setObjectName(QStringLiteral("Frame11"));
    f11->setGeometry(Px(10980), Px(7875), Px(1005), Px(1140));
    Image6 = CreaBottone(f11, "Image6", nullptr, {}, 90, 135, 795, 420);
    Image6->setCursor(Qt::ArrowCursor);
    Image6->clic = [this] { Image6_Click(); };
    Image6->hide();
    EtichettaCliccabile* esci = CreaBottone(f11, "Image7", "Label70", QStringLiteral("EXIT"), 90, 630, 795, 420, &Image7);
    esci->setFont(font);
    esci->clic = [this] { Label70_Click(); };
    Image7->clic = esci->clic;
    // RESET and EXIT take the focus from a box as they are pressed, as ways out: a value
    // the box refuses is not told then, and the first click acts (RESET empties the box,
    // EXIT leaves the window).
    for (QWidget* via : {static_cast<QWidget*>(reset), static_cast<QWidget*>(Image8), static_cast<QWidget*>(esci),
                         static_cast<QWidget*>(Image7)}) {
        via->setFocusPolicy(Qt::ClickFocus);
        SegnaViaDUscita(via);
    }
}

// --- groups, types and sub-types ---

void Form2::ColoraTipi(int scelto)
{
    // With a type given, only the labels of its own group turn white before it turns red; 0
    // whitens all groups and leaves nothing chosen.
    for (int n = 1; n <= NumeroApplicazioni; ++n)
        if (scelto == 0 || VoceCatalogo(n).Gruppo == VoceCatalogo(scelto).Gruppo)
            Colora(LabelTipo[static_cast<size_t>(n)], Bianco);
    if (scelto)
        Colora(LabelTipo[static_cast<size_t>(scelto)], RossoScuro);
}

void Form2::AccendiGruppo(int indice)
{
    // An index that matches no button, such as -1, switches all of them off.
    for (int i = 0; i < 4; ++i)
        Image2[static_cast<size_t>(i)]->setPixmap(i == indice ? gruppoAcceso_ : gruppoSpento_);
}

void Form2::AccendiSottotipo(int indice)
{
    for (int k = 0; k < 10; ++k)
        Image3[static_cast<size_t>(k)]->setPixmap(k == indice ? sottotipoAcceso_ : sottotipoSpento_);
}

void Form2::SpegniBottoni()
{
    Image6->setPixmap(avantiSpento_);
    // Looked up by object name, and a name without a widget is skipped, so the list may name
    // buttons that are not there.
    for (const char* nome : {"Image4", "Image7", "Image8", "Image11", "Image12", "Image13", "Image14", "Image15",
                             "Image17", "Image18"})
        if (auto* img = Controllo<QLabel>(QString::fromLatin1(nome)))
            img->setPixmap(bottoneSpento_);
}

// Choosing a group clears the red mark from all types, so a type must be chosen again; the
// positioner's only type is chosen at once.
void Form2::Label35_Click(int indice)
{
    for (int i = 0; i < 4; ++i)
        Colora(Label35[static_cast<size_t>(i)], i == indice ? Bianco : TestoBottone);
    ColoraTipi(0);
    // Must be set before Tipo_Click below, which ignores a type whose group is not the selected
    // one.
    GruppoSelezionato = static_cast<qint16>(indice + 1);
    if (indice == 3) {
        // The positioner group has one type: choosing the group chooses it.
        AnteprimaTipo(14);
        Tipo_Click(14);
    }
    GruppoApplicazione = Label35[static_cast<size_t>(indice)]->text();
    // This also hides the frame that Tipo_Click(14) has just shown; VisualizzaPanelloTesti brings
    // it back for group 4. For groups 2 and 3 no frame returns until a type is clicked.
    for (int n = 1; n <= NumeroApplicazioni; ++n)
        if (QGroupBox* f = FrameDi(n))
            f->hide();
    VisualizzaPanelloTesti(GruppoSelezionato);
}

void Form2::Tipo_Click(int numero)
{
    if (GruppoSelezionato != VoceCatalogo(numero).Gruppo)
        return;
    // Set before CreaPanelloImmagini, which does nothing while TipoSelezionato is 0.
    TipoSelezionato = static_cast<qint16>(numero);
    ColoraTipi(numero);
    CreaPanelloImmagini(numero);
    VisualizzaPanelloImmagini(numero);
    TipoApplicazione = LabelTipo[static_cast<size_t>(numero)]->text();
    // Both travel types keep their sub-type in the first one's record.
    const RecApplicazione& rec = sessione.Record(numero == 6 ? 5 : numero);
    // A record that already has a picture only gets its sub-type lit and its picture shown. One
    // without a picture has the sub-type with its code chosen as if clicked, which loads it.
    ImmagineSchemaCorrente = rec.FileSchema;
    if (ImmagineSchemaCorrente.isEmpty())
        EvidenziaSottotipo(rec, false, true);
    else
        EvidenziaSottotipo(rec, true, false);
    sessione.ScegliTipo(numero);
}

void Form2::VisualizzaPanelloTesti(int gruppo, bool anteprima)
{
    if (gruppo == 0) {
        for (const PannelloTipi& p : Pannelli)
            Controllo(QString::fromLatin1(p.nome))->hide();
        AccendiGruppo(-1);
        SpegniBottoni();
        return;
    }
    for (int g = 1; g <= 4; ++g)
        Controllo(QString::fromLatin1(Pannelli[g - 1].nome))->setVisible(g == gruppo);
    AccendiGruppo(gruppo - 1);
    const PannelloTipi& p = Pannelli[gruppo - 1];
    // The red label is the panel's stored choice. When no label is red, TipoSelezionato keeps its
    // value.
    for (int n = p.primo; n <= p.ultimo; ++n) {
        if (Rosso(LabelTipo[static_cast<size_t>(n)])) {
            TipoSelezionato = static_cast<qint16>(n);
            break;
        }
    }
    // Groups 1 and 4 go straight on to the input frame; in groups 2 and 3 that step is left to a
    // click on a type.
    if (gruppo == 1 || gruppo == 4)
        VisualizzaPanelloImmagini(TipoSelezionato, anteprima);
}

void Form2::VisualizzaPanelloImmagini(int numero, bool anteprima)
{
    if (numero < 0 || numero > NumeroApplicazioni)
        return;
    QGroupBox* frame = FrameDi(numero);
    // Frames are compared by pointer, not by type number, so passing from type 5 to 6 leaves their
    // common Frame12 on screen. Type 0 has no frame, so all are hidden and the function ends
    // there.
    for (int n = 1; n <= NumeroApplicazioni; ++n)
        if (QGroupBox* f = FrameDi(n); f && f != frame)
            f->hide();
    if (numero == 0)
        return;
    const QString tabella = NomeTabellaImmagine(numero);
    if (!tabella.isEmpty())
        Image16->setPixmap(QPixmap(CercaFileBmpGif(PathApplicazioni + tabella)));
    if (frame)
        frame->show();
    PreparaFrame(numero, anteprima);
    // A computed type shows its figures again, computed from what its OK stored; a
    // preview only shows them.
    const auto calcolo = sessione.Ricalcola(numero);
    // Without a stored computation the figures of the type shown before must go, and with them the
    // forward button.
    if (!calcolo) {
        NascondiDatiCalcolati();
        return;
    }
    if (!anteprima)
        PubblicaRisultati(calcolo->Risultati);
    MostraDatiCalcolati(::CreaDatiCalcolati(calcolo->Record, calcolo->Risultati));
}

void Form2::PulisciCaselleTesto()
{
    // A frame shared by several types is cleared once for each of them, which changes nothing
    // after the first time.
    for (int n = 1; n <= NumeroApplicazioni; ++n)
        if (QGroupBox* f = FrameDi(n))
            for (QLineEdit* casella : f->findChildren<QLineEdit*>())
                casella->clear();
    // Places of Label24 may be null, hence the test.
    for (size_t k = 0; k <= 5; ++k)
        if (Label24[k])
            Label24[k]->clear();
    NascondiDatiCalcolati();
    sessione.AzzeraCalcolate();
}

void Form2::CreaPanelloImmagini(int numero)
{
    if (TipoSelezionato == 0)
        return;
    const QString tabella = TabellaSottotipi(numero);
    // Types with the same table keep the buttons already there. isVisible() is false while the
    // window itself is not on screen, so in that case the table is read again.
    if (ultimaTabella_ == tabella && Image3[0]->isVisible())
        return;
    ultimaTabella_ = tabella;
    const std::vector<Sottotipo> elenco = LeggiSottotipi(tabella, PathApplicazioni);
    for (int k = 0; k < 10; ++k) {
        Image3[static_cast<size_t>(k)]->hide();
        LABEL_APP[static_cast<size_t>(k)]->hide();
    }
    // LeggiSottotipi returns at most MassimoSottotipi entries, which equals the ten buttons, so p
    // stays within the arrays. Raising that limit means enlarging them as well.
    for (size_t p = 0; p < elenco.size(); ++p) {
        if (!elenco[p].Elencato)
            continue;
        LABEL_APP[p]->setText(elenco[p].Tipo);
        FileImmagineSottotipo[p] = elenco[p].File;
        Image3[p]->setPixmap(sottotipoSpento_);
        Image3[p]->show();
        LABEL_APP[p]->show();
        // The caption lies over the button's picture and must be on top to be read.
        LABEL_APP[p]->raise();
    }
}

// Finds the button whose caption equals the record's code and marks it; the others get the plain
// text colour. `seleziona` lets it choose the sub-type, `carica` lets it show the stored picture.
void Form2::EvidenziaSottotipo(const RecApplicazione& rec, bool carica, bool seleziona)
{
    for (int k = 0; k < 10; ++k) {
        EtichettaCliccabile* l = LABEL_APP[static_cast<size_t>(k)];
        // Hidden places may still hold a caption from an earlier table, so visibility counts too.
        // isVisibleTo(this) ignores whether the window itself is shown, so the match also works
        // before the first show.
        if (l->text() != rec.Codice || !l->isVisibleTo(this)) {
            Colora(l, TestoBottone);
            continue;
        }
        Colora(l, Bianco);
        AccendiSottotipo(k);
        if (seleziona && rec.FileSchema.isEmpty()) {
            // The click handler takes over from here, and the loop ends because the sub-type has
            // been dealt with.
            LABEL_APP_Click(k);
            return;
        }
        // A picture equal to the last one shown is not loaded again.
        if (carica && !rec.FileSchema.isEmpty() && rec.FileSchema != UltimaImmagineSottotipo) {
            UltimaImmagineSottotipo = rec.FileSchema;
            MostraSchema(rec.FileSchema);
        }
    }
}

void Form2::MostraSchema(const QString& file)
{
    const QPixmap immagine(CercaFileBmpGif(file));
    // A picture that cannot be had leaves the place empty rather than showing another sub-type.
    if (immagine.isNull())
        Image1->clear();
    else
        Image1->setPixmap(immagine.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Image1->show();
}

void Form2::LABEL_APP_Click(int indice)
{
    // The figures on screen belong to the previous sub-type, so they go first, even when no type
    // is selected and nothing is loaded.
    NascondiDatiCalcolati();
    if (TipoSelezionato == 0)
        return;
    CaricaSottotipo(TipoSelezionato, indice);
    // Types 7, 8, 10 and 11 share Frame15, but only 8 and 11 use Frame16 inside it. For the other
    // types its visibility is left alone.
    if (QWidget* pendenza = Controllo(QStringLiteral("Frame16")))
        if (TipoSelezionato == 7 || TipoSelezionato == 8 || TipoSelezionato == 10 || TipoSelezionato == 11)
            pendenza->setVisible(TipoSelezionato == 8 || TipoSelezionato == 11);
}

// --- calculated data ---

void Form2::MostraDatiCalcolati(const DatiCalcolati& dati)
{
    // Fills the four rows and then shows the frame and the forward button together. A row marked
    // not visible is hidden in all three columns but keeps its place, so the rows below do not
    // move up.
    Frame2->setTitle(dati.Titolo);
    for (size_t k = 0; k < 4; ++k) {
        const RigaDatiCalcolati& r = dati.Righe[k];
        MostraRidotto(Output[k], r.Descrizione);
        Label60[k]->setText(r.Simbolo);
        Label67[k]->setText(r.Valore);
        for (QLabel* l : {Output[k], Label60[k], Label67[k]})
            l->setVisible(r.Visibile);
    }
    Frame2->show();
    Image6->show();
}

void Form2::NascondiDatiCalcolati()
{
    // Frame and forward button are hidden as a pair, because Image6_Click takes the button's state
    // as the sign that a result is on screen.
    Frame2->hide();
    Image6->hide();
}

// --- commands ---

void Form2::Label68_Click()
{
    PulisciCaselleTesto();
}

void Form2::Label70_Click()
{
    // Both questions come before anything is undone: a refusal at either one leaves the window
    // open. Only then does the program go back to the start and this window get unloaded, unlike
    // the forward button, which merely hides it.
    if (!UscitaConfermata())
        return;
    if (!SvuotaLista(QStringLiteral("NomeLista")))
        return;
    TornaInizio();
    ScaricaSchermata(this);
}

void Form2::Image5_Click()
{
    ApriHelp();
}

void Form2::Image6_Click()
{
    // Only a result on screen goes forward: a refused OK has taken it away.
    if (Image6->isHidden())
        return;
    // The data are handed over before the next window is opened, so that it finds them when it
    // appears.
    ConsegnaApplicazione();
    // If the command does not run, this window stays on screen and the user is not left without
    // one.
    if (EseguiComando(Comandi::MostraSelezioneApplicazioni()))
        NascondiSchermata(this);
}
