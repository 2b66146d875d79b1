// The motor tab: variant, voltage, protection, insulation, mounting form, brake torque
// and supply, release lever, motor options and the technical data panel; and the two
// input-kind labels beside the gearmotor list.
#include "unit_configuration/ui/unit_controls.h"

#include "selection_state/application_record.h"
#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "startup/series_pictures.h"
#include "foundation/ui/clickable_label.h"
#include "foundation/ui/translate.h"
#include "foundation/ui/window_kit.h"
#include "foundation/ui/window_pictures.h"
#include "foundation/ui_services.h"
#include "selection_state/designations.h"
#include "selection_state/motor_data.h"
#include "selection_state/records.h"
#include "selection_state/snapshot.h"
#include "selection_wizard/ui/row_commit.h"
#include "selection_wizard/replay_plan.h"
#include "selection_wizard/ui/wizard_extensions.h"
#include "selection_wizard/ui/wizard_replay.h"
#include "selection_wizard/ui/wizard_window.h"
#include "unit_configuration/motor_tab.h"
#include "unit_configuration/ui/ui_common.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>

#include <array>
#include <iterator>
#include <optional>
#include <utility>

using configurazione_ui::Colore;
using configurazione_ui::ColoreDi;
using configurazione_ui::ImpostaColore;
using kit::Crea;
using kit::Etichetta;
using kit::Nome;
using kit::R;

namespace {

void Riempi(QComboBox* lista, const QStringList& voci)
{
    const QSignalBlocker blocco(lista);
    lista->clear();
    lista->addItems(voci);
    // Adding entries to an empty QComboBox selects the first one, so the index goes back to -1 and
    // the list shows no choice until one is really made.
    lista->setCurrentIndex(-1);
}

// What the motor tab's lists and choices hang on: the series, the input kind, the pole
// set, the mains frequency, the application and the committed unit with its motor.
QString UnitaSchedaMotore()
{
    const RecStatoSelezione& st = StatoSelezione;
    const RecSelezione& r = RigheSelezione[1];
    // The separator keeps neighbouring fields from running together, as "1" and "23" would with
    // "12" and "3". The result is only compared for equality in EntraSchedaMotore. Brake, supply,
    // lever and options are left out, so changing them does not make it another unit.
    return QStringList{st.Serie, st.TipoIngresso, st.Polarita, QString::number(st.FrequenzaRete), r.TipoForma,
                       r.Motore, QString::number(SelezioneDaApplicazione), CodiceApplicazione}
        .join(u'|');
}

QString FileLeva(const QString& codice)
{
    // Code "AB" gives the file FrenoAB.bmp.
    return PathDati + QStringLiteral("Disegni/BMP_GIF/Freno") + codice + QStringLiteral(".bmp");
}

} // namespace

void ConfigurazioneUnita::CreaSchedaMotore()
{
    QWidget* pagina = f_.Pagina[Form1::SchedaMotore];
    // Each group of option buttons excludes only its own members.
    auto* gruppoVarianti = new QButtonGroup(this);
    // Without separate groups Qt would treat radio buttons on one parent as a single exclusive
    // set, and choosing a lever would undo the brake variant.
    auto* gruppoAlimentazione = new QButtonGroup(this);
    auto* gruppoLeva = new QButtonGroup(this);
    // Provisional captions, replaced by LoadTab4 at each load. The order is the one Option2_Click
    // relies on: no brake, FD, FA.
    static const char* const varianti[3] = {"", "-FD", "-FA"};
    for (int i = 0; i < 3; ++i) {
        Option2[static_cast<size_t>(i)] = Crea<QRadioButton>(pagina, Nome("Option2", i), R(150, 1050 + i * 330, 3300, 300));
        Option2[static_cast<size_t>(i)]->setText(QLatin1String(varianti[i]));
        // Without tracking Qt sends move events only while a mouse button is held, and eventFilter
        // could not show the help on mere passing.
        Option2[static_cast<size_t>(i)]->setMouseTracking(true);
        Option2[static_cast<size_t>(i)]->installEventFilter(this);
        gruppoVarianti->addButton(Option2[static_cast<size_t>(i)]);
        // clicked is not emitted by setChecked, so code that checks a button itself must also call
        // the handler when it wants its effects.
        connect(Option2[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { Option2_Click(i); });
    }
    Label44 = Crea<QLabel>(pagina, QStringLiteral("Label44"), R(3600, 1050, 4050, 960));
    Label44->setWordWrap(true);
    Label44->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label44->setStyleSheet(QStringLiteral("color: #000080;"));
    Label44->hide();

    // One line of the tab: its caption and the member that receives its list. A null list marks
    // the mains frequency, which is shown in Label63 and cannot be chosen.
    struct Riga {
        const char* didascalia;
        QComboBox** lista;
        const char* nome;
    };
    const Riga righe[] = {{"Tensione nominale [V]", &Combo2, "Combo2"},
                          {"Frequenza di rete [Hz]", nullptr, ""},
                          {"Grado di protezione", &Combo3, "Combo3"},
                          {"Classe di isolamento", &Combo4, "Combo4"},
                          {"Forma costruttiva", &Combo5, "Combo5"},
                          {"Coppia frenante", &Combo6, "Combo6"},
                          {"Tipo di alimentatore", &Combo9, "Combo9"}};
    std::array<QLabel*, std::size(righe)> didascalie{};
    // Lines are 390 apart, so the seventh starts at 2100 + 6 * 390 = 4440 and its list ends at
    // 4755, above the brake supply at 4860.
    int y = 2100;
    for (size_t k = 0; k < std::size(righe); ++k) {
        const Riga& r = righe[k];
        didascalie[k] = Etichetta(pagina, QString(), R(150, y + 30, 2200, 285), r.didascalia);
        ImpostaRiduciAlTesto(didascalie[k], 6.5);
        if (r.lista) {
            *r.lista = Crea<QComboBox>(pagina, QLatin1String(r.nome), R(2400, y, 1700, 315));
        } else {
            Label63 = Crea<QLabel>(pagina, QStringLiteral("Label63"), R(2400, y + 30, 1700, 285));
            Label63->setFrameShape(QFrame::Panel);
            Label63->setFrameShadow(QFrame::Sunken);
        }
        y += 390;
    }
    // A caption the quick selection shows in the same words shares its key.
    ImpostaTag(didascalie[0], QStringLiteral("FORM1 STAB L Combo2"));
    // The indexes follow the order of righe; a line added or moved there shifts the captions these
    // keys belong to.
    ImpostaTag(didascalie[1], QStringLiteral("FORM1 STAB L63"));
    ImpostaTag(didascalie[2], QStringLiteral("VELOCE L1 15"));
    ImpostaTag(didascalie[3], QStringLiteral("VELOCE L1 16"));
    ImpostaTag(didascalie[4], QStringLiteral("VELOCE L1 1"));
    ImpostaTag(didascalie[5], QStringLiteral("FORM1 STAB L Combo6"));
    ImpostaTag(didascalie[6], QStringLiteral("VELOCE L1 20"));
    // The lists' own tool tips (the frequency's is its caption's).
    ImpostaTag(Combo2, QStringLiteral("FORM1 STAB CB2"));
    ImpostaTag(Combo6, QStringLiteral("FORM1 STAB CB6"));
    // activated comes only from the user's choice, even when the same entry is picked again. An
    // entry set by code does not reach these handlers.
    connect(Combo2, &QComboBox::activated, this, [this](int) { Combo2_Click(); });
    connect(Combo3, &QComboBox::activated, this, [this](int) { Combo3_Click(); });
    connect(Combo4, &QComboBox::activated, this, [this](int) { Combo4_Click(); });
    connect(Combo5, &QComboBox::activated, this, [this](int) { Combo5_Click(); });
    connect(Combo6, &QComboBox::activated, this, [this](int) { Combo6_Click(); });
    connect(Combo9, &QComboBox::activated, this, [this](int) { Combo9_Click(); });

    y = 4860;
    Label53[0] = Etichetta(pagina, Nome("Label53", 0), R(150, y, 2200, 285), "Alimentazione freno");
    Check2 = Crea<QCheckBox>(pagina, QStringLiteral("Check2"), R(2400, y, 1700, 285));
    Check2->setText(QStringLiteral("Separata"));
    ImpostaRiduciAlTesto(Label53[0], 6.5);
    ImpostaTag(Label53[0], QStringLiteral("FORM1 STAB L53 0"));
    ImpostaTag(Check2, QStringLiteral("VELOCE CK1"));
    connect(Check2, &QCheckBox::clicked, this, [this] { Check2_Click(); });
    // Index 0 is alternating current and 1 direct current for the button and its box. Label53 runs
    // one ahead, because its element 0 is the caption of the whole group.
    for (int i = 0; i < 2; ++i) {
        const int riga = y + 330 + i * 360;
        Option6[static_cast<size_t>(i)] = Crea<QRadioButton>(pagina, Nome("Option6", i), R(450, riga, 450, 300));
        Text13[static_cast<size_t>(i)] = Crea<QLineEdit>(pagina, Nome("Text13", i), R(900, riga, 1100, 300));
        ImpostaTag(Text13[static_cast<size_t>(i)], QStringLiteral("FORM1 STAB TX13"));
        Label53[static_cast<size_t>(i + 1)] =
            Etichetta(pagina, Nome("Label53", i + 1), R(2100, riga, 600, 300), i == 0 ? "Vac" : "Vdc");
        gruppoAlimentazione->addButton(Option6[static_cast<size_t>(i)]);
        connect(Option6[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { Option6_Click(i); });
        connect(Text13[static_cast<size_t>(i)], &QLineEdit::textEdited, this, [this, i] {
            // textEdited comes only from typing, not from setText. The supply is kept at the first
            // keystroke alone: for "230" it is the one from before the "2", and RifiutaTensione
            // goes back to it.
            auto& prima = alimentazionePrimaDiScrivere_[static_cast<size_t>(i)];
            if (!prima)
                prima = ConfigMotore.Alimentazione;
            Text13_Change(i);
        });
        // Qt emits this when Return is pressed as well as when the box loses the focus, so the
        // final check runs in both cases.
        connect(Text13[static_cast<size_t>(i)], &QLineEdit::editingFinished, this, [this, i] { Text13_LostFocus(i); });
    }
    y = 6000;
    LabelLeva = Etichetta(pagina, QStringLiteral("LabelLeva"), R(150, y, 2220, 285), "Leva di sblocco freno");
    for (int i = 0; i < 2; ++i) {
        Option_leva[static_cast<size_t>(i)] =
            Crea<QRadioButton>(pagina, Nome("Option_leva", i), R(2400 + i * 800, y, 750, 285));
        Option_leva[static_cast<size_t>(i)]->setText(i == 0 ? QStringLiteral("Si") : QStringLiteral("No"));
        ImpostaTag(Option_leva[static_cast<size_t>(i)], i == 0 ? QStringLiteral("FORM1 STAB OPLEVA 0") : QStringLiteral("FORM1 STAB OPLEVA 1"));
        gruppoLeva->addButton(Option_leva[static_cast<size_t>(i)]);
        connect(Option_leva[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { Option_leva_Click(i); });
    }
    Label51 = Etichetta(pagina, QStringLiteral("Label51"), R(150, y + 360, 2400, 285), "Posizione angolare leva");
    ImpostaRiduciAlTesto(Label51, 6.5);
    ImpostaTag(Label51, QStringLiteral("FORM1 STAB L51"));
    // Only the first lever label is made here. LoadTab4 places the other three from its geometry
    // when a brake motor is first loaded, and reads Label56[0] for their parent.
    auto* leva = Crea<EtichettaCliccabile>(pagina, Nome("Label56", 0), R(150, y + 720, 450, 330));
    Label56.push_back(leva);
    Image19 = Crea<QLabel>(pagina, QStringLiteral("Image19"), R(2700, 6400, 1500, 1500));
    Image19->setScaledContents(true);
    Image19->hide();

    // Motor options: four columns, the label index is the option's slot.
    for (int k = 0; k < NumeroOpzioniMotore; ++k) {
        auto* l = Crea<EtichettaCliccabile>(pagina, Nome("Label57", k),
                                            R(4350 + (k % 4) * 820, 2100 + (k / 4) * 330, 780, 300));
        l->setText(CodiceOpzioneMotore(k));
        QFont carattere = l->font();
        carattere.setBold(true);
        l->setFont(carattere);
        l->setCursor(Qt::PointingHandCursor);
        ImpostaColore(l, Colore::NonScelto);
        l->clic = [this, k] { Label57_Click(k); };
        l->ImpostaMovimento([this, k] { Label57_MouseMove(k); });
        Label57[static_cast<size_t>(k)] = l;
    }
    Label57[6]->setEnabled(false);   // M3
    Label57[7]->setEnabled(false);   // IF
    Label57[9]->hide();              // PT
    Label54 = Crea<QLabel>(pagina, QStringLiteral("Label54"), R(4350, 3850, 3300, 900));
    Label54->setWordWrap(true);
    Label54->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label54->setStyleSheet(QStringLiteral("color: #000080;"));
    Label54->hide();
    image34 = Crea<QLabel>(pagina, QStringLiteral("image34"), R(4350, 4800, 1800, 1800));
    image34->setScaledContents(true);
    image34->hide();

    // The frame starts empty and hidden; VisualizzaDatiTecMotore makes its lines and shows it once
    // there are data.
    Frame13 = Crea<QGroupBox>(pagina, QStringLiteral("Frame13"), R(7800, 1050, 3150, 4400));
    Frame13->setFlat(true);
    Frame13->hide();
}

// ------------------------------------------------------------------ loading

void ConfigurazioneUnita::ScegliIndice(QComboBox* lista, int indice)
{
    // The choice is made silently. Callers run the list's handler themselves, so that its effects
    // happen once and in the order they need.
    const QSignalBlocker blocco(lista);
    lista->setCurrentIndex(indice);
}

void ConfigurazioneUnita::ScegliOpzione(QRadioButton* opzione)
{
    const QSignalBlocker blocco(opzione);
    opzione->setChecked(true);
}

void ConfigurazioneUnita::LoadTab4()
{
    // A call that comes while a load is running is dropped. The flag therefore has to be lowered
    // on every way out, and also before Option2_Click below, whose own LoadTab4 would otherwise
    // load nothing.
    if (caricamentoMotoreInCorso_)
        return;
    caricamentoMotoreInCorso_ = true;
    if (const QString leva = LeggiMessaggio(QStringLiteral("FORM1 LEVA SBL"), false); !leva.isEmpty())
        LabelLeva->setText(leva);
    ContenutoSchedaMotore c = LeggiVariantiMotore();
    for (size_t i = 0; i < 3; ++i) {
        Option2[i]->setText(c.varianti[i]);
        Option2[i]->setEnabled(c.variantiOfferte[i]);
    }
    // Such an application leaves only the FD variant open when the series offers it. If FD is
    // already checked, the load simply goes on below.
    if (ApplicazioneConFreno(SelezioneDaApplicazione, CodiceApplicazione)) {
        if (Option2[1]->isEnabled()) {
            Option2[0]->setEnabled(false);
            Option2[2]->setEnabled(false);
            if (!Option2[1]->isChecked()) {
                // The brake variant is loaded in full by its own handler.
                ScegliOpzione(Option2[1]);
                caricamentoMotoreInCorso_ = false;
                Option2_Click(1);
                Option2[0]->setEnabled(false);
                Option2[2]->setEnabled(false);
                return;
            }
        } else {
            // Without an FD variant the configuration falls back to the motor without brake before
            // the user is told. The flag is lowered around Image7_Click and the message, so that a
            // load asked for meanwhile is carried out, and raised again for the rest of this one.
            ConfigMotore.Esecuzione = QStringLiteral("Normale");
            ConfigMotore.Freno.clear();
            caricamentoMotoreInCorso_ = false;
            f_.Image7_Click(Form1::SchedaMotore);
            MsgBox(MessaggioFrenoNonDisponibile(), Pulsanti::Ok);
            caricamentoMotoreInCorso_ = true;
        }
    }
    // Read only after the brake check, which may just have changed the variant in ConfigMotore.
    LeggiListeMotore(c);
    Label63->setText(c.frequenza);
    Riempi(Combo2, c.tensioni);
    Riempi(Combo3, c.protezioni);
    Riempi(Combo4, c.isolamenti);
    Riempi(Combo5, c.formeCostruttive);
    // A list the catalogue has nothing for can be chosen from no more than it shows.
    Combo2->setEnabled(!c.tensioni.isEmpty());
    Combo3->setEnabled(!c.protezioni.isEmpty());
    Combo4->setEnabled(!c.isolamenti.isEmpty());
    Combo5->setEnabled(c.formeAbilitate && !c.formeCostruttive.isEmpty());
    // The pairs hold addresses, so clear() empties the field of ConfigMotore itself. With no list
    // to choose from, a value from an earlier motor would otherwise stay in the configuration.
    for (auto [lista, campo] : {std::pair{&c.tensioni, &ConfigMotore.Tensione},
                                std::pair{&c.protezioni, &ConfigMotore.Protezione},
                                std::pair{&c.isolamenti, &ConfigMotore.Isolamento}})
        if (lista->isEmpty())
            campo->clear();
    // The mounting form has its own test, because a form imposed by the catalogue must survive an
    // empty list.
    if (c.formeCostruttive.isEmpty() && c.formaFlangiaImposta.isEmpty())
        ConfigMotore.FormaFlangia.clear();
    if (c.disabilitaB14Adattatore)
        f_.Option7[1]->setEnabled(false);

    Image19->hide();
    // A motor without brake has its brake lists emptied and its brake controls disabled, so
    // nothing from an earlier brake motor can still be chosen.
    if (!c.autofrenante) {
        Riempi(Combo6, {});
        Combo6->setEnabled(false);
        for (QRadioButton* o : Option_leva)
            o->setEnabled(false);
        for (EtichettaCliccabile* l : Label56)
            l->setEnabled(false);
        Riempi(Combo9, {});
        Combo9->setEnabled(false);
        // Unchecked before the boxes are emptied: with the check still on, Text13_Change would
        // return at once on an empty text.
        ImpostaSpunta(Check2, false);
        Check2->setEnabled(false);
        for (size_t i = 0; i < 2; ++i) {
            Option6[i]->setEnabled(false);
            Text13[i]->setEnabled(false);
            if (!Text13[i]->text().isEmpty()) {
                // clear() does not emit textEdited, so the change is passed on by hand in the next
                // step.
                Text13[i]->clear();
                Text13_Change(static_cast<int>(i));
            }
        }
        Label53[0]->setEnabled(false);
        Label53[1]->setEnabled(false);
    } else {
        Riempi(Combo6, c.coppieFreno);
        Combo6->setEnabled(!c.coppieFreno.isEmpty());
        if (c.coppieFreno.isEmpty())
            ConfigMotore.CoppiaFreno.clear();
        Option_leva[1]->setEnabled(true);
        Option_leva[0]->setEnabled(true);
        static const char* const leve[4] = {"AA", "AB", "AC", "AD"};
        for (int i = 0; i < 4; ++i) {
            // The first brake load makes the three missing labels, each to the right of the one
            // before by its width plus a gap of Px(100). Later loads find all four and only set
            // them up again.
            if (i >= static_cast<int>(Label56.size())) {
                const QRect prima = Label56.back()->geometry();
                auto* l = Crea<EtichettaCliccabile>(Label56[0]->parentWidget(), Nome("Label56", i),
                                                    QRect(prima.x() + prima.width() + Px(100), prima.y(), prima.width(),
                                                          prima.height()));
                Label56.push_back(l);
            }
            EtichettaCliccabile* l = Label56[static_cast<size_t>(i)];
            l->setText(QLatin1String(leve[i]));
            QFont carattere = l->font();
            carattere.setBold(true);
            l->setFont(carattere);
            l->setCursor(Qt::PointingHandCursor);
            l->clic = [this, i] { Label56_Click(i); };
            l->ImpostaMovimento([this, i] { Label56_MouseMove(i); });
            // The lever labels stay disabled until "Si" is chosen, when Option_leva_Click enables
            // them.
            l->setEnabled(false);
            l->show();
            ImpostaColore(l, i == 1 ? Colore::Scelto : Colore::NonScelto);
        }
        // Must agree with the label coloured as chosen in the loop: index 1 is "AB", the lever
        // that "Si" gives when no other has been clicked.
        levaScelta_ = 1;
        Riempi(Combo9, c.raddrizzatori);
        // Rectifiers concern the FD brake alone; with FA the list stays disabled even if it has
        // entries.
        Combo9->setEnabled(ConfigMotore.Freno == QLatin1String("FD") && !c.raddrizzatori.isEmpty());
        Check2->setEnabled(true);
        ImpostaSpunta(Check2, false);
        for (size_t i = 0; i < 2; ++i) {
            Option6[i]->setEnabled(false);
            Text13[i]->setEnabled(false);
        }
        Label53[0]->setEnabled(true);
        Label53[1]->setEnabled(false);
        Label53[2]->setEnabled(false);
    }
    // The indexes are option slots, the same ones CodiceOpzioneMotore used for the captions. Slots
    // 15 and 16 hang on one flag, and slot 6 stays disabled at every load.
    Label57[15]->setEnabled(c.alArConsentiti);
    Label57[16]->setEnabled(c.alArConsentiti);
    Label57[0]->setEnabled(c.cfConsentita);
    Label57[4]->setEnabled(c.f1Consentita);
    Label57[6]->setEnabled(false);
    f_.RidisegnaSchedaMotore = -1;
    AggiornaDisegno(3);
    // The defaults come after the lists and enabled states, since they take first entries and test
    // isEnabled to decide which handlers to run.
    SettaDefaultSelezioniMotore();
    // With FD and at least one rectifier, the default choice has already filled the panel through
    // Combo9_Click. Other motors have it filled here.
    if (ConfigMotore.Freno != QLatin1String("FD") || Combo9->count() == 0)
        VisualizzaDatiTecMotore();
    caricamentoMotoreInCorso_ = false;
}

void ConfigurazioneUnita::EntraSchedaMotore()
{
    // Back on the options tab and forward again, the unit unchanged: the motor comes
    // back as it was configured (its brake, supply, lever and options), each choice the
    // tab still offers; another unit starts from the tab's defaults.
    const QString unita = UnitaSchedaMotore();
    // Holds a value only when the unit is unchanged. The copy has to be taken before the load
    // below, which resets the configuration and writes the defaults over it.
    std::optional<RecIstantaneaSelezione> tenuto;
    if (unita == unitaSchedaMotore_) {
        tenuto.emplace();
        PackMotore(*tenuto, ConfigMotore);
    }
    // Entering the tab chooses the motor without brake, which loads the tab.
    if (!Option2[0]->isChecked()) {
        // Option2_Click clears the configuration before it loads, while the other branch loads
        // without clearing. For an application that needs a brake, LoadTab4 moves on from here to
        // FD by itself.
        Option2[0]->setChecked(true);
        Option2_Click(0);
    } else {
        LoadTab4();
    }
    unitaSchedaMotore_ = unita;
    if (!tenuto)
        return;
    // Filtered after the load, because only then do the labels tell what the tab offers. With
    // "F1/AL" kept and the F1 label now disabled, "AL" alone is left. Options without a valid slot
    // are dropped too.
    QStringList offerte;
    for (const QString& o : tenuto->OpzioniMotore.split(u'/', Qt::SkipEmptyParts)) {
        const int k = SlotOpzioneMotore(o);
        if (k >= 0 && k < NumeroOpzioniMotore && Label57[static_cast<size_t>(k)]->isEnabled())
            offerte << o;
    }
    tenuto->OpzioniMotore = offerte.join(u'/');
    // The kept choices are replayed as steps on the window, on top of the defaults just loaded.
    EseguiPassiRipristino(f_, PassiSchedaMotore(*tenuto), *tenuto);
}

void ConfigurazioneUnita::SettaDefaultSelezioniMotore()
{
    // Takes a list's first entry and runs its handler, as if the user had picked it. An empty list
    // is left alone and its handler does not run.
    const auto primo = [this](QComboBox* lista, void (ConfigurazioneUnita::*clic)()) {
        if (lista->count() == 0)
            return;
        ScegliIndice(lista, 0);
        (this->*clic)();
    };
    primo(Combo2, &ConfigurazioneUnita::Combo2_Click);
    primo(Combo3, &ConfigurazioneUnita::Combo3_Click);
    primo(Combo4, &ConfigurazioneUnita::Combo4_Click);
    // This list can be filled and still disabled, when the form is not open to choice; then no
    // default is written over it.
    if (Combo5->isEnabled())
        primo(Combo5, &ConfigurazioneUnita::Combo5_Click);
    if (Combo6->isEnabled()) {
        // Three cases for the brake torque. A selection from an application takes the first entry
        // and leaves the list open, a torque already set is looked up and locked, and otherwise
        // the first entry is taken.
        if (SelezioneDaApplicazione != -1) {
            primo(Combo6, &ConfigurazioneUnita::Combo6_Click);
            Combo6->setEnabled(true);
        } else if (CoppiaFrenanteScelta != 0) {
            QStringList voci;
            for (int i = 0; i < Combo6->count(); ++i)
                voci << Combo6->itemText(i);
            // The set torque is divided by 0.8 before the lookup: 40 looks for 50. If no entry
            // answers, the list stays without a choice, and it is disabled either way.
            const int i = IndiceComboValore(voci, CoppiaFrenanteScelta / 0.8F);
            if (i >= 0) {
                ScegliIndice(Combo6, i);
                Combo6_Click();
            }
            Combo6->setEnabled(false);
            if (InerziaVolanoScelta != 0) {
                const int volano = SlotOpzioneMotore(QStringLiteral("F1"));
                // The click runs only while the slot is empty, for its effects on the panel and
                // the drawing. The assignment after it then fixes the slot at F1 whatever the
                // click left there, and the label is locked.
                if (ConfigMotore.Opzioni[static_cast<size_t>(volano)].isEmpty())
                    Label57_Click(volano);
                ConfigMotore.Opzioni[static_cast<size_t>(volano)] = QStringLiteral("F1");
                Label57[static_cast<size_t>(volano)]->setEnabled(false);
            }
        } else if (Combo6->count() > 0) {
            primo(Combo6, &ConfigurazioneUnita::Combo6_Click);
            Combo6->setEnabled(true);
        }
    }
    if (Check2->isChecked()) {
        ImpostaSpunta(Check2, false);
        Check2_Click();
    }
    // "No" is the default. Its handler clears the lever, hides its picture and disables the lever
    // labels, and it runs for motors without brake as well.
    ScegliOpzione(Option_leva[1]);
    Option_leva_Click(1);
    if (Combo9->isEnabled())
        primo(Combo9, &ConfigurazioneUnita::Combo9_Click);
    // A brake motor starts with separate supply, except with the poles "2/4/6". By then
    // Combo2_Click has put the motor's voltage in the first box, so Check2_Click has a voltage to
    // start from.
    const bool separata = ConfigMotore.Esecuzione == QLatin1String("Autofrenante")
                          && StatoSelezione.Polarita != QLatin1String("2/4/6");
    if (Check2->isChecked() != separata) {
        ImpostaSpunta(Check2, separata);
        Check2_Click();
    }
    // Where separate supply is the default it is also locked; with "2/4/6" the user can still
    // switch it on or off.
    if (separata)
        Check2->setEnabled(false);
}

// ------------------------------------------------------------------ choices

void ConfigurazioneUnita::Option2_Click(int indice)
{
    // The reset comes before the variant is written, so that LoadTab4 finds the new brake and not
    // a cleared one.
    AzzeraSelezioneMotore();
    ConfigMotore.Esecuzione = indice == 0 ? QStringLiteral("Normale") : QStringLiteral("Autofrenante");
    ConfigMotore.Freno = indice == 1 ? QStringLiteral("FD") : indice == 2 ? QStringLiteral("FA") : QString();
    LoadTab4();
}

void ConfigurazioneUnita::Combo2_Click()
{
    ConfigMotore.Tensione = TensioneConFrequenza(Combo2->currentText(), StatoSelezione.FrequenzaRete);
    // Skipped for a motor without brake, where the check is disabled, and for separate supply,
    // whose voltage must not follow the motor's.
    if (Check2->isEnabled() && !Check2->isChecked())
        AlimentazioneDaVoce();
    f_.VisualizzaDesignazioneMotore();
}

// A brake without separate supply is fed at the motor's first voltage, as a bare number.
void ConfigurazioneUnita::AlimentazioneDaVoce()
{
    // setText does not emit textEdited, so Text13_Change is not run and the supply has to be
    // written directly as well.
    Text13[0]->setText(TensioneFreno(Combo2->currentText()));
    ConfigMotore.Alimentazione = AlimentazioneDaTensione(Combo2->currentText());
}

void ConfigurazioneUnita::Combo3_Click()
{
    ConfigMotore.Protezione = Combo3->currentText();
    f_.VisualizzaDesignazioneMotore();
}

void ConfigurazioneUnita::Combo4_Click()
{
    // The entry "F" is kept as "FCL"; the list itself shows the bare class.
    ConfigMotore.Isolamento = Combo4->currentText() + QStringLiteral("CL");
    f_.VisualizzaDesignazioneMotore();
}

void ConfigurazioneUnita::Combo5_Click()
{
    // The mounting form touches both designations, so the gear unit's is redrawn along with the
    // motor's.
    ConfigMotore.FormaFlangia = Combo5->currentText();
    f_.VisualizzaDesignazioneMotore();
    f_.VisualizzaDesignazioneRiduttore();
}

void ConfigurazioneUnita::Combo6_Click()
{
    // Both fields take the same text and have to be set together, before the panel is filled again
    // from ConfigMotore.
    ConfigMotore.CoppiaFreno = Combo6->currentText();
    ConfigMotore.Mb = Combo6->currentText();
    VisualizzaDatiTecMotore();
    f_.VisualizzaDesignazioneMotore();
}

void ConfigurazioneUnita::Combo9_Click()
{
    ConfigMotore.Raddrizzatore = Combo9->currentText();
    VisualizzaDatiTecMotore();
    f_.VisualizzaDesignazioneMotore();
}

void ConfigurazioneUnita::Check2_Click()
{
    // Direct current is open to the FD brake alone; with FA its button, box and unit stay
    // disabled.
    const bool cc = ConfigMotore.Freno == QLatin1String("FD");
    if (Check2->isChecked()) {
        Option6[0]->setEnabled(true);
        Option6[1]->setEnabled(cc);
        Text13[0]->setEnabled(true);
        ScegliOpzione(Option6[0]);
        Option6_Click(0);
        // Has to follow Option6_Click(0), which disables the direct current box and its unit; done
        // earlier, this would be undone.
        Text13[1]->setEnabled(cc);
        Label53[2]->setEnabled(cc);
        Label53[1]->setEnabled(true);
        ConfigMotore.Alimentazione = Option6[0]->isChecked() ? AlimentazioneSeparata(Text13[0]->text(), 0)
                                                             : AlimentazioneSeparata(Text13[1]->text(), 1);
    } else {
        Option6[0]->setEnabled(false);
        Option6[1]->setEnabled(false);
        // The handler is left out on purpose here, because Option6_Click would enable the voltage
        // box again. The supply goes back to the motor's voltage through AlimentazioneDaVoce.
        ScegliOpzione(Option6[0]);
        Text13[0]->setEnabled(false);
        AlimentazioneDaVoce();
        Text13[1]->setEnabled(false);
        Label53[1]->setEnabled(false);
        Label53[2]->setEnabled(false);
    }
    f_.VisualizzaDesignazioneMotore();
}

void ConfigurazioneUnita::Option6_Click(int indice)
{
    // Turns 0 into 1 and 1 into 0, so each kind of current finds the other's box; the unit labels
    // are one index further on.
    const int altro = 1 - indice;
    Text13[static_cast<size_t>(indice)]->setEnabled(true);
    Label53[static_cast<size_t>(indice + 1)]->setEnabled(true);
    Text13[static_cast<size_t>(altro)]->setEnabled(false);
    // Only one box may hold a voltage. With "Separata" checked, Text13_Change returns on the
    // emptied box, so clearing it does not overwrite the supply.
    if (!Text13[static_cast<size_t>(altro)]->text().isEmpty()) {
        Text13[static_cast<size_t>(altro)]->clear();
        Text13_Change(altro);
    }
    Label53[static_cast<size_t>(altro + 1)]->setEnabled(false);
    f_.VisualizzaDesignazioneMotore();
}

void ConfigurazioneUnita::Text13_Change(int indice)
{
    const QString testo = Text13[static_cast<size_t>(indice)]->text();
    // A box emptied while "Separata" holds: the designation keeps its voltage until
    // another is typed, or the box is left (told there).
    if (testo.trimmed().isEmpty() && Check2->isChecked())
        return;
    switch (VerificaTensioneFreno(testo)) {
    case TensioneScritta::Valida:
        // The index travels with the text, since the supply has to record which kind of current
        // the voltage belongs to.
        ConfigMotore.Alimentazione = AlimentazioneSeparata(testo, indice);
        f_.VisualizzaDesignazioneMotore();
        break;
    case TensioneScritta::Incompleta:
        break;   // the designation keeps the last voltage until this one is whole
    case TensioneScritta::Rifiutata:
        RifiutaTensione(indice);
        break;
    }
}

void ConfigurazioneUnita::Text13_LostFocus(int indice)
{
    QLineEdit* casella = Text13[static_cast<size_t>(indice)];
    // A text still incomplete is put up with while typing but refused here. An empty box counts as
    // valid and is looked at further only if it is the one in use under "Separata".
    if (VerificaTensioneFreno(casella->text()) != TensioneScritta::Valida)
        RifiutaTensione(indice);
    else if (casella->text().trimmed().isEmpty() && Check2->isChecked() && casella->isEnabled()
             && Option6[static_cast<size_t>(indice)]->isChecked()) {
        // "Separata" needs its voltage: the one kept comes back, or the user is told.
        if (!TensioneDiAlimentazione(ConfigMotore.Alimentazione, indice).isEmpty())
            RifiutaTensione(indice);
        else
            AlimentazioneCompleta();
    }
    // Left with a voltage taken: it is the one kept from here on.
    alimentazionePrimaDiScrivere_[static_cast<size_t>(indice)].reset();
}

bool ConfigurazioneUnita::AlimentazioneCompleta()
{
    // True means the supply lacks nothing. False comes only after the user has been told and the
    // focus set on the box to fill, so a caller can stop there.
    if (!Check2->isChecked())
        return true;
    const int indice = Option6[1]->isChecked() ? 1 : 0;
    // The voltage in the configuration decides, not the text in the box: a box just emptied still
    // passes while its last voltage is kept.
    if (!TensioneDiAlimentazione(ConfigMotore.Alimentazione, indice).isEmpty())
        return true;
    MsgBox(DidascaliaProgramma("FORM1 STAB L53 0") + QStringLiteral(" - ")
               + DidascaliaProgramma("VELOCE CK1") + QLatin1Char('\n') + MessaggioTensioneFreno(),
           Pulsanti::Ok, {}, IconaMessaggio::Avviso);
    Text13[static_cast<size_t>(indice)]->setFocus();
    return false;
}

void ConfigurazioneUnita::RifiutaTensione(int indice)
{
    // The supply goes back to the one before the typing began, and the box shows its
    // voltage before the message takes the focus, so that leaving the box does not
    // tell it twice.
    if (const std::optional<QString> prima =
            std::exchange(alimentazionePrimaDiScrivere_[static_cast<size_t>(indice)], std::nullopt);
        prima && *prima != ConfigMotore.Alimentazione) {
        // The kept supply is taken out and used once. A second refusal with no typing in between
        // finds none and leaves the supply as it is, and the next keystroke keeps a new one.
        ConfigMotore.Alimentazione = *prima;
        f_.VisualizzaDesignazioneMotore();
    }
    // Written with setText, which does not emit textEdited, so putting the voltage back does not
    // start another check.
    Text13[static_cast<size_t>(indice)]->setText(TensioneDiAlimentazione(ConfigMotore.Alimentazione, indice));
    MsgBox(MessaggioTensioneFreno(), Pulsanti::Ok, {}, IconaMessaggio::Avviso);
}

void ConfigurazioneUnita::MostraLeva(const QString& codice)
{
    // If the picture cannot be loaded, Image19 is neither shown nor hidden by this call.
    if (configurazione_ui::CaricaImmagine(Image19, FileLeva(codice)))
        Image19->show();
}

void ConfigurazioneUnita::Option_leva_Click(int indice)
{
    const bool si = indice == 0;
    Label51->setEnabled(si);
    for (EtichettaCliccabile* l : Label56)
        l->setEnabled(si);
    // The last lever clicked is remembered in levaScelta_ even while "No" holds. With "AC" chosen,
    // going to "No" and back to "Si" gives index 2 and "AC" again. The range is tested because the
    // labels are not all made before the first brake load.
    if (si && levaScelta_ >= 0 && levaScelta_ < static_cast<int>(Label56.size())) {
        ConfigMotore.Leva = Label56[static_cast<size_t>(levaScelta_)]->text();
        Image19->show();
        MostraLeva(ConfigMotore.Leva);
    } else {
        Image19->hide();
        ConfigMotore.Leva.clear();
    }
    f_.VisualizzaDesignazioneMotore();
}

void ConfigurazioneUnita::Label56_Click(int indice)
{
    levaScelta_ = indice;
    ConfigMotore.Leva = Label56[static_cast<size_t>(indice)]->text();
    // Only the clicked label is coloured here; the one chosen before is recoloured by ColoraLeve
    // at the next mouse move over a lever.
    ImpostaColore(Label56[static_cast<size_t>(indice)], Colore::Scelto);
    MostraLeva(ConfigMotore.Leva);
    f_.VisualizzaDesignazioneMotore();
    f_.RidisegnaSchedaMotore = -1;
    f_.AggiornamentoDisegnoInCorso = 0;
}

void ConfigurazioneUnita::ColoraLeve(int sotto)
{
    for (int i = 0; i < static_cast<int>(Label56.size()); ++i) {
        EtichettaCliccabile* l = Label56[static_cast<size_t>(i)];
        // The choice is read from the configuration, not from levaScelta_, so no lever looks
        // chosen while "No" holds. The test for empty keeps a label without text from matching a
        // cleared lever.
        const bool scelta = !ConfigMotore.Leva.isEmpty() && l->text() == ConfigMotore.Leva;
        ImpostaColore(l, scelta ? Colore::Scelto : i == sotto ? Colore::Sotto : Colore::NonScelto);
    }
}

void ConfigurazioneUnita::Label56_MouseMove(int indice)
{
    // The colour has to be read before ColoraLeve changes it. A label is plain only when the mouse
    // first comes over it, so further moves on it do not load the picture file again.
    const Colore prima = configurazione_ui::ColoreDi(Label56[static_cast<size_t>(indice)]);
    if (prima == Colore::NonScelto)
        MostraLeva(Label56[static_cast<size_t>(indice)]->text());
    ColoraLeve(indice);
    f_.RidisegnaSchedaMotore = -1;
    f_.AggiornamentoDisegnoInCorso = 0;
}

void ConfigurazioneUnita::Label57_Click(int indice)
{
    CommutaOpzioneMotore(indice);
    // The technical data are filled again only for F1, after the option has been switched, so that
    // they are read from the new state.
    if (indice == SlotOpzioneMotore(QStringLiteral("F1")))
        VisualizzaDatiTecMotore();
    ImpostaColore(Label57[static_cast<size_t>(indice)], Colore::Scelto);
    f_.RidisegnaSchedaMotore = -1;
    f_.AggiornamentoDisegnoInCorso = 0;
    AggiornaDisegno(3);
    f_.VisualizzaDesignazioneMotore();
}

void ConfigurazioneUnita::Label57_MouseMove(int indice)
{
    for (int k = 0; k < NumeroOpzioniMotore; ++k) {
        // A chosen slot holds its own code, so the comparison tells whether the option is on. All
        // labels are recoloured at each move, which also removes the passing colour from the label
        // just left.
        const bool scelta = ConfigMotore.Opzioni[static_cast<size_t>(k)] == CodiceOpzioneMotore(k);
        ImpostaColore(Label57[static_cast<size_t>(k)],
                      scelta ? Colore::Scelto : k == indice ? Colore::Sotto : Colore::NonScelto);
    }
    const QString codice = CodiceOpzioneMotore(indice);
    // No value means there is no help for this option, and the text is hidden so that the previous
    // option's help does not stay.
    if (const std::optional<QString> aiuto = AiutoOpzioneMotore(codice, Label54->text())) {
        Label54->setText(*aiuto);
        Label54->show();
    } else {
        Label54->hide();
    }
    // Only these two options have a picture, and it is shown only when a file name is given and
    // the file loads.
    if (codice == QLatin1String("AL") || codice == QLatin1String("AR")) {
        const QString file = RestituisciNomeFileOpzioneMotore();
        if (!file.isEmpty()
            && configurazione_ui::CaricaImmagine(image34, PathDati + QStringLiteral("Disegni/BMP_GIF/") + file))
            image34->show();
        else
            image34->hide();
    }
    f_.RidisegnaSchedaMotore = -1;
}

void ConfigurazioneUnita::Option2_MouseMove(int indice)
{
    if (indice == 0) {
        Label44->hide();
    } else {
        // The help is built with the text now shown handed in; the motor without brake has none.
        Label44->setText(AiutoVarianteMotore(indice, Label44->text()));
        Label44->show();
    }
    f_.RidisegnaSchedaMotore = -1;
}

bool ConfigurazioneUnita::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseMove)
        for (int i = 0; i < 3; ++i)
            if (oggetto == Option2[static_cast<size_t>(i)])
                Option2_MouseMove(i);
    // The event is only observed: the base filter lets it through, so the buttons keep their
    // normal behaviour.
    return QObject::eventFilter(oggetto, evento);
}

void ConfigurazioneUnita::ApplicaEsclusioniMotore()
{
    // The exclusions work on a plain copy of the enabled states, one for each slot, and the result
    // is written back to the labels. They start from what is enabled now, so LoadTab4 must already
    // have set the catalogue's limits.
    std::array<bool, NumeroOpzioniMotore> abilitate{};
    for (int k = 0; k < NumeroOpzioniMotore; ++k)
        abilitate[static_cast<size_t>(k)] = Label57[static_cast<size_t>(k)]->isEnabled();
    EsclusioniOpzioniMotore(abilitate, ConfigMotore, SelezioneCorrente);
    for (int k = 0; k < NumeroOpzioniMotore; ++k)
        Label57[static_cast<size_t>(k)]->setEnabled(abilitate[static_cast<size_t>(k)]);
}
