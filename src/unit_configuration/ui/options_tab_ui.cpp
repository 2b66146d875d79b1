// The gear-unit options tab: mounting position and its drawing, terminal box, oil
// plugs, backstops and options, accessories.
#include "unit_configuration/ui/unit_controls.h"

#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "foundation/navigation.h"
#include "foundation/ui/clickable_label.h"
#include "foundation/ui/translate.h"
#include "foundation/ui/window_kit.h"
#include "foundation/ui/window_pictures.h"
#include "foundation/ui_services.h"
#include "foundation/language.h"
#include "selection_state/records.h"
#include "selection_wizard/typed_input.h"
#include "selection_wizard/ui/wizard_extensions.h"
#include "selection_wizard/ui/wizard_window.h"
#include "unit_configuration/ui/ui_common.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>

using configurazione_ui::Colore;
using configurazione_ui::ColoreDi;
using configurazione_ui::ImpostaColore;
using kit::Cornice;
using kit::R;

namespace {

// Builds one clickable caption: bold at the given size, hand cursor, unchosen colour. The text and
// both mouse handlers are left to the caller. The parent widget owns the label, so nothing here
// deletes it.
EtichettaCliccabile* Scelta(QWidget* genitore, const QString& nome, QRect posto, int punti)
{
    auto* l = new EtichettaCliccabile(genitore);
    l->setObjectName(nome);
    l->setGeometry(posto);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(punti);
    l->setFont(f);
    l->setCursor(Qt::PointingHandCursor);
    ImpostaColore(l, Colore::NonScelto);
    return l;
}

// Builds a wrapped, top-aligned help text that starts hidden. The explicit hide() matters: Qt
// would otherwise show the child together with its parent, before there is any text in it.
QLabel* Aiuto(QWidget* genitore, const char* nome, QRect posto)
{
    auto* l = new QLabel(genitore);
    l->setObjectName(QLatin1String(nome));
    l->setGeometry(posto);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setStyleSheet(QStringLiteral("color: #000080;"));
    l->hide();
    return l;
}

} // namespace

// Creates the tab's widgets and wires their handlers. It has to run before LoadTab3 and the label
// factories, which use Frame9, Label40[0], Label83[0] and the rest without a null test.
void ConfigurazioneUnita::CreaSchedaOpzioni()
{
    QWidget* pagina = f_.Pagina[Form1::SchedaOpzioni];
    Frame9 = Cornice(pagina, "Frame9", R(150, 60, 5550, 780), "Posizione di montaggio", "FORM1 STAB F9");
    // Six slots, 880 apart and 820 wide: the last starts at 150 + 5 * 880 = 4550 and ends at 5370,
    // inside the 5550 of the frame.
    for (int i = 0; i < 6; ++i) {
        Label38[static_cast<size_t>(i)] =
            Scelta(Frame9, QStringLiteral("Label38_") + QString::number(i), R(150 + i * 880, 300, 820, 390), 12);
        // The index is captured by value, so each label still reports its own number after the
        // loop has ended.
        Label38[static_cast<size_t>(i)]->clic = [this, i] { Label38_Click(i); };
        Label38[static_cast<size_t>(i)]->ImpostaMovimento([this, i] { Label38_MouseMove(i); });
        Label38[static_cast<size_t>(i)]->hide();
    }
    Frame10 = Cornice(pagina, "Frame10", R(5850, 60, 2700, 780), "Posizione morsettiera", "FORM1 STAB F10");
    // The order is part of the drawing names: Label39_Click uses the index as the variant number,
    // and ImpostaOpzioniRidStandard clicks index 0 to mean W. Reordering the letters would pair
    // positions with the wrong drawings.
    static const char* const posti[4] = {"W", "N", "E", "S"};
    for (int d = 0; d < 4; ++d) {
        Label39[static_cast<size_t>(d)] =
            Scelta(Frame10, QStringLiteral("Label39_") + QString::number(d), R(250 + d * 600, 300, 500, 390), 12);
        Label39[static_cast<size_t>(d)]->setText(QLatin1String(posti[d]));
        Label39[static_cast<size_t>(d)]->clic = [this, d] { Label39_Click(d); };
        Label39[static_cast<size_t>(d)]->ImpostaMovimento([this, d] { Label39_MouseMove(d); });
    }
    Check3 = new QCheckBox(pagina);
    Check3->setObjectName(QStringLiteral("Check3"));
    Check3->setGeometry(R(5850, 5960, 5000, 300));
    Check3->setText(QStringLiteral("Posizione tappi olio e lubrificazione"));
    Check3->setStyleSheet(QStringLiteral("QCheckBox { font-size: 8pt; }"));
    ImpostaTag(Check3, QStringLiteral("FORM1 STAB CK3"));
    connect(Check3, &QCheckBox::clicked, this, [this] { Check3_Click(); });

    Frame11 = Cornice(pagina, "Frame11", R(150, 900, 5550, 1350), "Opzioni riduttore", "FORM1 STAB F11");
    // The first option label is also the model for the later ones: NuovaEtichettaOpzione copies
    // its geometry and LoadTab3 takes the line's height on the page from it, so the vector must
    // never be empty.
    Label40.push_back(Scelta(Frame11, QStringLiteral("Label40_0"), R(150, 330, 600, 330), 10));
    Label40[0]->hide();
    Label40[0]->clic = [this] { Label40_Click(0); };
    Label40[0]->ImpostaMovimento([this] { Label40_MouseMove(0); });
    Label41 = Aiuto(Frame11, "Label41", R(150, 720, 5250, 570));

    Frame6 = Cornice(pagina, "Frame6", R(150, 2340, 5550, 1800), "Accessori", "FORM1 STAB F6");
    // Same role as Label40[0], for the accessories: NuovaEtichettaAccessorio copies its geometry,
    // and its top and height place the two lines in LoadTab3.
    Label83.push_back(Scelta(Frame6, QStringLiteral("Label83_0"), R(150, 330, 1500, 330), 9));
    Label83[0]->hide();
    Label83[0]->clic = [this] { Label83_Click(0); };
    Label83[0]->ImpostaMovimento([this] { Label83_MouseMove(0); });
    Label84 = Aiuto(Frame6, "Label84", R(150, 1170, 5250, 570));

    // Hidden until the mouse passes over an AR or AL option; Label40_MouseMove loads its picture.
    Image25 = new QLabel(pagina);
    Image25->setObjectName(QStringLiteral("Image25"));
    Image25->setGeometry(R(150, 4250, 1800, 1800));
    Image25->setScaledContents(true);
    Image25->hide();
    Image2 = new QLabel(pagina);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(R(5850, 900, 5000, 5000));
    Image2->setFrameShape(QFrame::Box);
    Image5 = new QLabel(pagina);
    Image5->setObjectName(QStringLiteral("Image5"));
    Image5->setGeometry(R(2100, 4250, 3600, 3600));
    Image5->setFrameShape(QFrame::Box);
    Image5->hide();
    Leggenda = Aiuto(pagina, "Leggenda", R(150, 4250, 1900, 2900));
    for (int i = 0; i < 2; ++i) {
        Label_olio[static_cast<size_t>(i)] = Aiuto(pagina, "Label_olio", R(150, 7200 + i * 300, 1900, 570));
        // Aiuto gave both labels the same object name; the index makes the names distinct.
        Label_olio[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Label_olio_") + QString::number(i));
    }
}

// Collects the captions of the labels in use. isHidden() is asked rather than isVisible(), which
// would also be false while the page or window is not on screen. LoadTab3 shows the labels from
// index 0 without gaps, so entry k of the result belongs to Label40[k]; the enabling code relies
// on that.
QStringList ConfigurazioneUnita::CaptionOpzioni() const
{
    QStringList l;
    for (EtichettaCliccabile* e : Label40)
        if (!e->isHidden())
            l << e->text();
    return l;
}

// Works like CaptionOpzioni: hidden labels are skipped, and because the shown ones start at index
// 0 without gaps, entry k belongs to Label83[k].
QStringList ConfigurazioneUnita::CaptionAccessori() const
{
    QStringList l;
    for (EtichettaCliccabile* e : Label83)
        if (!e->isHidden())
            l << e->text();
    return l;
}

// Returns option label k, creating those still lacking up to it: with one label present and k = 3,
// it makes 1, 2 and 3. Labels are kept and reused at later loads, so their handlers are wired
// once.
EtichettaCliccabile* ConfigurazioneUnita::NuovaEtichettaOpzione(int k)
{
    while (static_cast<int>(Label40.size()) <= k) {
        // The size before push_back is the new label's index. The handlers need this fixed copy,
        // since the size goes on growing.
        const int i = static_cast<int>(Label40.size());
        auto* l = Scelta(Frame11, QStringLiteral("Label40_") + QString::number(i), Label40[0]->geometry(), 10);
        l->hide();
        l->clic = [this, i] { Label40_Click(i); };
        l->ImpostaMovimento([this, i] { Label40_MouseMove(i); });
        Label40.push_back(l);
    }
    return Label40[static_cast<size_t>(k)];
}

// The accessory counterpart of NuovaEtichettaOpzione: it grows Label83 up to k, wires each new
// label once and reuses the old ones.
EtichettaCliccabile* ConfigurazioneUnita::NuovaEtichettaAccessorio(int k)
{
    while (static_cast<int>(Label83.size()) <= k) {
        const int i = static_cast<int>(Label83.size());
        auto* l = Scelta(Frame6, QStringLiteral("Label83_") + QString::number(i), Label83[0]->geometry(), 9);
        l->hide();
        l->clic = [this, i] { Label83_Click(i); };
        l->ImpostaMovimento([this, i] { Label83_MouseMove(i); });
        Label83.push_back(l);
    }
    return Label83[static_cast<size_t>(k)];
}

// Clears the choices' look before a load. Mounting positions and options are hidden because their
// number depends on the unit; the four terminal box letters are fixed and only lose their colour.
// The accessories are not touched here: LoadTab3 hides them itself.
void ConfigurazioneUnita::ResettaLabel3()
{
    for (EtichettaCliccabile* l : Label38) {
        l->hide();
        ImpostaColore(l, Colore::NonScelto);
    }
    for (EtichettaCliccabile* l : Label39) {
        l->show();
        ImpostaColore(l, Colore::NonScelto);
    }
    for (EtichettaCliccabile* l : Label40) {
        l->hide();
        ImpostaColore(l, Colore::NonScelto);
    }
}

// Fills the tab for the current unit. The captions come first, then what can be chosen among them,
// and the standard choices last, because those are made through the click handlers, which read the
// captions and frames set up here.
void ConfigurazioneUnita::LoadTab3()
{
    ResettaLabel3();
    Check3->show();
    const ContenutoSchedaRiduttore c = CaricaContenutoSchedaRiduttore(StampaInCorso);
    // Kept before ImpostaOpzioniRidStandard runs at the end: the clicks made there consult it to
    // decide whether a missing drawing still has to be reported.
    causaDisegni_ = c.causaDisegni;
    Check3->setVisible(c.tappiVisibili);
    // A tick left on a hidden box would make Label38_Click take the branch that shows the plug
    // drawing. setChecked() does not emit clicked, so Check3_Click does not run here.
    if (!c.tappiVisibili)
        Check3->setChecked(false);
    if (c.posizioniTrovate) {
        Frame9->show();
        Frame10->show();
        Image2->show();
        // The list may hold at most as many positions as there are labels, six; the index is not
        // checked. Labels past its end stay hidden from ResettaLabel3.
        for (int i = 0; i < static_cast<int>(c.posizioni.size()); ++i) {
            Label38[static_cast<size_t>(i)]->setText(c.posizioni.at(i));
            Label38[static_cast<size_t>(i)]->show();
        }
    } else {
        Frame9->hide();
        Image2->hide();
        Frame10->hide();
        Check3->hide();
    }

    // Options on one line, 200 twips apart; backstops first.
    int x = Px(150);
    for (int k = 0; k < static_cast<int>(c.opzioni.size()); ++k) {
        EtichettaCliccabile* l = NuovaEtichettaOpzione(k);
        l->setText(c.opzioni.at(k));
        // The size must follow the new text before the width is used for the next label: with a
        // width of 40 pixels, the next one starts at Px(150) + 40 + Px(200).
        l->adjustSize();
        l->move(x, Label40[0]->y());
        x += l->width() + Px(200);
        // The labels before c.antiretro are not enabled here. With antiretro 2 and five options,
        // labels 2, 3 and 4 are enabled, while 0 and 1 keep their state unless the rule below
        // gives them one.
        if (k >= c.antiretro)
            l->setEnabled(true);
        l->show();
    }
    // The exclusive pairs decide which options can be chosen with those held.
    const std::vector<std::optional<bool>> abilitate = AggiornaOpzioniRiduttore(CaptionOpzioni());
    // An entry without a value leaves its label as it is. This has to come after the loop that
    // shows the labels, because CaptionOpzioni passes over hidden ones.
    for (size_t k = 0; k < abilitate.size(); ++k)
        if (abilitate[k])
            Label40[k]->setEnabled(*abilitate[k]);

    // Accessories: two on the first line, the rest on the second.
    for (EtichettaCliccabile* l : Label83)
        l->hide();
    // Read once before the labels move. Label83[0] is itself placed at this height, so the value
    // holds from one load to the next.
    const int alto = Label83[0]->y();
    x = Px(150);
    int y = alto;
    for (int k = 0; k < static_cast<int>(c.accessori.size()); ++k) {
        EtichettaCliccabile* l = NuovaEtichettaAccessorio(k);
        l->setText(c.accessori.at(k));
        // The two lists run in parallel: entry k of nomiAccessori must belong to entry k of
        // accessori.
        l->codice = c.nomiAccessori.at(k);
        l->adjustSize();
        // Only the third accessory starts a new line; the following ones keep this y and go on to
        // the right. The drop is the first label's height after adjustSize, plus a gap.
        if (k == 2) {
            x = Px(150);
            y = alto + Label83[0]->height() + Px(150);
        }
        l->move(x, y);
        x += l->width() + Px(200);
        l->setEnabled(true);
        l->show();
    }
    // This overrides the show or hide done with the mounting positions above, and
    // ImpostaOpzioniRidStandard then reads the result to decide whether to choose a terminal box
    // position.
    Frame10->setVisible(c.morsettieraVisibile);
    // A position whose box would stand below the feet cannot be chosen; a saved selection
    // replayed with it keeps it, as its list stored it.
    for (EtichettaCliccabile* l : Label39)
        l->setEnabled(c.morsettiere.contains(l->text()));
    f_.Frame2->setVisible(c.morsettieraVisibile);
    f_.Image13->hide();
    for (const QString& avviso : c.avvisi)
        MsgBox(avviso, Pulsanti::Ok, {}, IconaMessaggio::Avviso);
    ImpostaOpzioniRidStandard();
}

// Makes the tab's initial choices. The terminal box comes first because Label38_Click picks the
// drawing variant from PosizioneMorsettiera. An empty position is just set to W, and the colours
// and drawing follow from the mounting position's click; one already held is replaced with W
// through Label39_Click, provided a drawing name is known.
void ConfigurazioneUnita::ImpostaOpzioniRidStandard()
{
    if (!Frame10->isHidden()) {
        if (PosizioneMorsettiera.isEmpty())
            PosizioneMorsettiera = QStringLiteral("W");
        else
            Label39_Click(0);
    }
    if (!Frame9->isHidden()) {
        // Hidden labels go in as empty strings instead of being skipped, so that the index found
        // by PosizioneStandard is also the index of the label to click.
        QStringList posizioni;
        for (EtichettaCliccabile* l : Label38)
            posizioni << (l->isHidden() ? QString() : l->text());
        // A negative result means no standard among these positions; then nothing is clicked and
        // PosizioneMontaggio stays as it was.
        const int k = PosizioneStandard(posizioni);
        if (k >= 0)
            Label38_Click(k);
    }
    f_.RidisegnaSchedaRiduttore = -1;
    AggiornaDisegno(2);
}

// Shows the drawing at `percorso` and passes its bare name `file` to the documents. If it cannot
// be shown, the user is told, except when a cause is already on record and the file does not
// exist. A file that exists but will not load is reported even then.
void ConfigurazioneUnita::MostraVariantePosizione(const QString& percorso, const QString& file)
{
    // The documents take the drawing of the position chosen, even one that cannot be
    // shown here: never the drawing of the position chosen before.
    if (DisegniOpzioni().ImpostaFileDisegnoPosizione)
        DisegniOpzioni().ImpostaFileDisegnoPosizione(file);
    if (configurazione_ui::MostraDisegnoWmf(Image2, percorso))
        return;
    // Without this the drawing of the former position would stay on screen beside the new choice.
    Image2->clear();
    // A variant never made because the session folder took no drawing: its cause was told.
    if (!causaDisegni_.isEmpty() && !QFileInfo::exists(percorso))
        return;
    // The two-argument arg() fills both places in one pass, so a percent sign followed by a digit
    // in the path is not taken for a place marker.
    MsgBox(MessaggioProgramma("FORM1 AVV DISEGNO")
               .arg(MessaggioProgramma("FORM1 AVV 18"), percorso),
           Pulsanti::Ok, {}, IconaMessaggio::Avviso);
}

// Chooses a mounting position. PosizioneMontaggio must be stored first: the colours compare
// captions with it, and the drawing name is derived from it. That name in turn lets Label39_Click
// accept a terminal box position.
void ConfigurazioneUnita::Label38_Click(int indice)
{
    EtichettaCliccabile* l = Label38[static_cast<size_t>(indice)];
    PosizioneMontaggio = l->text();
    // Only the position chosen shows as chosen: the standard one chosen at the tab's
    // load goes back to unchosen when a saved selection's own is clicked after it.
    ColoraSchedaRiduttore(0, -1);
    f_.VisualizzaDesignazioneRiduttore();
    NomeDisegnoPosizione = StemDisegnoPosizione(FilePosizioniMontaggio, PosizioneMontaggio);
    // The variant number comes from the terminal box position and ends the file name: variant 2
    // gives the stem followed by 2.WMF. A negative number means no variant, and the drawing shown
    // is left alone.
    const int d = VarianteScelta(PosizioneMorsettiera);
    if (d >= 0)
        MostraVariantePosizione(PercorsoVariantePosizione(NomeDisegnoPosizione, d),
                                NomeDisegnoPosizione + QString::number(d) + QStringLiteral(".WMF"));
    if (Check3->isChecked()) {
        CreazioneLubrificante();
    } else {
        // With the box hidden the user has no way to ask for the oil data, so it is worked out
        // anyway for the quantity line, and the plug drawing is hidden again just below. With the
        // box shown but unticked, nothing is worked out.
        if (Check3->isHidden())
            CreazioneLubrificante();
        Image5->hide();
    }
}

// Chooses a terminal box position. Until a mounting position has supplied a drawing name, the
// click stores nothing, but the motor designation is refreshed in both cases. The index is the
// variant number: E is index 2 and takes the drawing ending in 2.WMF.
void ConfigurazioneUnita::Label39_Click(int indice)
{
    if (!NomeDisegnoPosizione.isEmpty()) {
        EtichettaCliccabile* l = Label39[static_cast<size_t>(indice)];
        PosizioneMorsettiera = l->text();
        ColoraSchedaRiduttore(0, -1);
        const QString percorso = PercorsoVariantePosizione(NomeDisegnoPosizione, indice);
        // The position remains chosen even when its drawing does not exist. The user is warned
        // only if no cause for lacking drawings was recorded at load.
        if (QFileInfo::exists(percorso))
            MostraVariantePosizione(percorso, NomeDisegnoPosizione + QString::number(indice) + QStringLiteral(".WMF"));
        else if (causaDisegni_.isEmpty())
            MsgBox(MessaggioProgramma("FORM1 AVV WMF"), Pulsanti::Ok);
    }
    f_.VisualizzaDesignazioneMotore();
}

// Switches an option on or off, then applies the exclusions that follow from it. The new state
// must be stored by CommutaOpzione before AggiornaOpzioniRiduttore is asked.
void ConfigurazioneUnita::Label40_Click(int indice)
{
    EtichettaCliccabile* l = Label40[static_cast<size_t>(indice)];
    QString rifiuto;
    // An option switched off gets the hover colour, not the unchosen one, because the mouse is
    // still over it. A refusal comes back as text; an empty text means there is nothing to tell.
    ImpostaColore(l, CommutaOpzione(indice, l->text(), &rifiuto) ? Colore::Scelto : Colore::Sotto);
    if (!rifiuto.isEmpty())
        MsgBox(rifiuto, Pulsanti::Ok, {}, IconaMessaggio::Avviso);
    const QStringList etichette = CaptionOpzioni();
    const std::vector<std::optional<bool>> abilitate = AggiornaOpzioniRiduttore(etichette);
    // For a result of none, false, true: label 0 is left alone, label 1 is disabled and loses its
    // chosen colour, and label 2 is enabled.
    for (size_t k = 0; k < abilitate.size(); ++k) {
        if (!abilitate[k])
            continue;
        Label40[k]->setEnabled(*abilitate[k]);
        if (!*abilitate[k])
            ImpostaColore(Label40[k], Colore::NonScelto);
    }
    f_.VisualizzaDesignazioneRiduttore();
}

// Switches an accessory on or off. AbilitazioniAccessori is given the state after the switch, so
// it must follow CommutaAccessorio; when it returns no value, the labels keep their enabled state.
void ConfigurazioneUnita::Label83_Click(int indice)
{
    EtichettaCliccabile* l = Label83[static_cast<size_t>(indice)];
    QString rifiuto;
    const bool scelto = CommutaAccessorio(indice, l->text(), &rifiuto);
    ImpostaColore(l, scelto ? Colore::Scelto : Colore::Sotto);
    if (!rifiuto.isEmpty())
        MsgBox(rifiuto, Pulsanti::Ok, {}, IconaMessaggio::Avviso);
    const std::optional<std::vector<bool>> abilitati =
        AbilitazioniAccessori(StatoSelezione.Serie, CaptionAccessori(), indice, scelto);
    if (abilitati)
        for (size_t k = 0; k < abilitati->size(); ++k)
            Label83[k]->setEnabled((*abilitati)[k]);
    f_.VisualizzaDesignazioneRiduttore();
}

// Every label coloured by the stored choices; the hovered one yellow unless chosen.
void ConfigurazioneUnita::ColoraSchedaRiduttore(int sotto, int indice)
{
    // Chosen wins over hovered. `sotto` names the label group by its number, 38, 39, 40 or 83, and
    // `indice` the label in it; callers pass 0 and -1 to colour with nothing hovered.
    const auto colora = [](QWidget* l, bool scelto, bool evidenziato) {
        ImpostaColore(l, scelto ? Colore::Scelto : evidenziato ? Colore::Sotto : Colore::NonScelto);
    };
    // Unused labels have an empty caption, which would equal an empty PosizioneMontaggio and
    // colour them as chosen; hence the second test.
    for (int i = 0; i < static_cast<int>(Label38.size()); ++i)
        colora(Label38[static_cast<size_t>(i)], Label38[static_cast<size_t>(i)]->text() == PosizioneMontaggio
                                                     && !PosizioneMontaggio.isEmpty(),
               sotto == 38 && i == indice);
    for (int i = 0; i < static_cast<int>(Label39.size()); ++i)
        colora(Label39[static_cast<size_t>(i)], Label39[static_cast<size_t>(i)]->text() == PosizioneMorsettiera,
               sotto == 39 && i == indice);
    // Choices are matched by place as well as by text: option i is chosen only when slot i of
    // OpzioniRiduttore holds its caption. That list can be shorter than the labels, so its size is
    // tested before it is indexed.
    for (int i = 0; i < static_cast<int>(Label40.size()); ++i)
        colora(Label40[static_cast<size_t>(i)],
               i < static_cast<int>(OpzioniRiduttore.size())
                   && OpzioniRiduttore[static_cast<size_t>(i)] == Label40[static_cast<size_t>(i)]->text()
                   && !Label40[static_cast<size_t>(i)]->text().isEmpty(),
               sotto == 40 && i == indice);
    // Same matching by place as for the options. CodiciAccessori is compared with the caption, not
    // with the label's `codice`.
    for (int i = 0; i < static_cast<int>(Label83.size()); ++i)
        colora(Label83[static_cast<size_t>(i)],
               i < static_cast<int>(CodiciAccessori.size())
                   && CodiciAccessori[static_cast<size_t>(i)] == Label83[static_cast<size_t>(i)]->text()
                   && !Label83[static_cast<size_t>(i)]->text().isEmpty(),
               sotto == 83 && i == indice);
    f_.RidisegnaSchedaRiduttore = -1;
}

void ConfigurazioneUnita::Label38_MouseMove(int indice)
{
    ColoraSchedaRiduttore(38, indice);
}

void ConfigurazioneUnita::Label39_MouseMove(int indice)
{
    ColoraSchedaRiduttore(39, indice);
}

// Colours the hovered option and updates its help. AiutoOpzioneRiduttore also receives the text
// now on show; when it returns no value, that text stays. The picture is changed only by AR and
// AL, so passing over another option leaves it as it was.
void ConfigurazioneUnita::Label40_MouseMove(int indice)
{
    ColoraSchedaRiduttore(40, indice);
    const QString codice = Label40[static_cast<size_t>(indice)]->text();
    if (const std::optional<QString> aiuto = AiutoOpzioneRiduttore(codice, Label41->text())) {
        Label41->setText(*aiuto);
        Label41->show();
    }
    if (codice == QLatin1String("AR") || codice == QLatin1String("AL")) {
        const QString file = RestituisciNomeFileOpzione();
        // The empty name is tested first, so no attempt is made to load the bare folder path. A
        // picture that fails to load is hidden as well.
        if (file.isEmpty()
            || !configurazione_ui::CaricaImmagine(Image25, PathDati + QStringLiteral("Disegni/BMP_GIF/") + file))
            Image25->hide();
        else
            Image25->show();
    }
}

// Colours the hovered accessory and updates its help text, which stays as it is when
// AiutoAccessorio returns no value.
void ConfigurazioneUnita::Label83_MouseMove(int indice)
{
    ColoraSchedaRiduttore(83, indice);
    if (const std::optional<QString> aiuto =
            AiutoAccessorio(Label83[static_cast<size_t>(indice)]->text(), Label84->text())) {
        Label84->setText(*aiuto);
        Label84->show();
    }
}

// Ticking shows the oil data for the mounting position now chosen; unticking hides the drawing,
// the legend and both oil texts without forgetting any choice.
void ConfigurazioneUnita::Check3_Click()
{
    if (Check3->isChecked()) {
        CreazioneLubrificante();
        return;
    }
    for (QLabel* l : Label_olio)
        l->hide();
    Leggenda->hide();
    Image5->hide();
}

// The oil-plug drawing of the chosen mounting position, its legend and the oil quantity.
void ConfigurazioneUnita::CreazioneLubrificante()
{
    // Each service used here may be unset, so each is tested before the call and has a fallback: a
    // path under PathProgramma, or an empty text.
    const ServiziDisegniOpzioni& d = DisegniOpzioni();
    // A unit the catalogue lists no plugs for has no drawing to show, and nothing is missing.
    if (!ModelloTappiUnita()) {
        // Only the drawing and legend are dropped; the quantity at the end is still worked out.
        Image5->hide();
        Leggenda->hide();
    } else {
        // In the fallback the position is part of the file name: a position B3 gives TappiB3.wmf.
        const QString percorso = d.FileTappi ? d.FileTappi(PosizioneMontaggio)
                                             : PathProgramma + QStringLiteral("Disegni/TMP/Tappi") + PosizioneMontaggio
                                                   + QStringLiteral(".wmf");
        // No position counts as no drawing, and nothing is loaded for it. The general message is
        // used when no cause is recorded or when the file exists but cannot be shown; otherwise
        // the recorded cause is told.
        if (PosizioneMontaggio.isEmpty() || !configurazione_ui::MostraDisegnoWmf(Image5, percorso)) {
            // Not made for want of a folder to take it: its cause, not "missing".
            MsgBox(causaDisegni_.isEmpty() || QFileInfo::exists(percorso) ? MessaggioProgramma("FORM1 AVV WMF") : causaDisegni_,
                   Pulsanti::Ok);
            return;
        }
        Image5->show();
        Leggenda->setText(d.LegendaTappi ? d.LegendaTappi(PosizioneMontaggio).join(u'\n') : QString());
        Leggenda->setVisible(!Leggenda->text().isEmpty());
    }
    // An empty quantity hides the line instead of leaving a blank one.
    Label_olio[0]->setText(d.QuantitaLubrificante ? d.QuantitaLubrificante() : QString());
    Label_olio[0]->setVisible(!Label_olio[0]->text().isEmpty());
}
