// What the input frames read and show: the texts an OK reads, the preparation of a
// frame for its type and sub-type, the OK itself, the check boxes and options of the
// frames, and the single or two-speed motor choice.
#include "application_sizing/ui/application_window.h"
#include "application_sizing/ui/frame_builder.h"

#include "application_sizing/subtypes.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "foundation/jet_functions.h"
#include "foundation/ui/clickable_label.h"
#include "foundation/ui/window_kit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using kit::Nome;

namespace {

// The optional groups of each type's frame that a sub-type shows or hides.
struct GruppiFrame {
    // Object names, not widgets; null means the type has no such group to switch.
    const char* sbalzo;         // overhang group
    const char* trasmissione;   // transmission group
};

// Types that share a frame share a line here, such as 5 and 6 on Frame13. Types 4 and 14 fall to
// the default, so CaricaSottotipo switches no group for them.
GruppiFrame GruppiDi(int numero)
{
    switch (numero) {
    case 1: return {"Frame3", "SSPanel3"};
    case 2: return {"Frame4", "Frame5"};
    case 3: return {nullptr, "Frame8"};
    case 5: case 6: return {nullptr, "Frame13"};
    case 7: case 8: case 10: case 11: return {nullptr, "Frame17"};
    case 9: case 12: return {nullptr, "Frame19"};
    case 13: return {nullptr, "Frame23"};
    default: return {nullptr, nullptr};
    }
}

} // namespace

// Gathers the texts as typed, with no conversion or range check; that is left to the session. Each
// structure is filled by position, so the order of the calls is what ties a box to its field:
// exchanging two texts still compiles but feeds the wrong value into the calculation. Ok_Click,
// ProblemaAllUscita and RiempiCoppie all read through here, which keeps their view of a frame the
// same.
InputApplicazione Form2::LeggiFrame(int numero) const
{
    auto t = [this](const char* nome) { return Testo(Nome(nome)); };
    auto spuntata = [this](const char* nome) {
        // QAbstractButton covers both check boxes and radio buttons; a name that is not found
        // counts as not ticked.
        const auto* c = Controllo<QAbstractButton>(Nome(nome));
        return c && c->isChecked();
    };
    switch (numero) {
    case 1:
        return InputArgano{t("Text1"), t("Text2"), t("Text4"), t("Text3"), spuntata("Check4"), t("Text6"),
                           t("Text12"), t("Text13"), spuntata("Check1"), t("Text11"), t("Text10"), t("Text14"),
                           {t("Text7"), t("Text8"), t("Text9")}};
    case 2:
        return InputCremagliera{t("Cremagl1"), t("Cremagl2"), t("Cremagl4"), t("Cremagl3"), t("Cremagl10"),
                                t("Cremagl11"), {t("Cremagl7"), t("Cremagl8"), t("Cremagl9")}};
    case 3:
        return InputVite{t("Text_Vite1(0)"), t("Text_Vite1(1)"), t("Text_Vite2"), t("Text_Vite4"), t("Text_Vite3"),
                         {t("Text_Vite7"), t("Text_Vite8"), t("Text_Vite9")}};
    case 5:
    case 6: {
        // Gives 0 or 1 for the chosen option and -1 while neither is chosen, so that "no choice"
        // stays distinct from the first option.
        const int cuscinetti = spuntata("Option3(0)") ? 0 : spuntata("Option3(1)") ? 1 : -1;
        return InputTraslazione{spuntata("Check3"), t("Text15"), t("Text21(0)"), t("Text21(1)"), t("Text22"),
                                t("Text23"), t("Text24"), t("Text17"), cuscinetti, false, {},
                                {t("Text18"), t("Text19"), t("Text20")}};
    }
    case 7: case 8: case 10: case 11:
        return InputTrasportatore{t("Text16(0)"), spuntata("Option_Portata2(0)"), t("Text25"), t("Text27"),
                                  t("Text32(0)"), t("Text32(1)"), t("Text31(1)"), t("Text33"), t("Text16(1)"),
                                  t("Text26"), {t("Text28"), t("Text29"), t("Text30")}};
    case 9: case 12:
        return InputTrasportatoreCombinato{t("Text34(0)"), t("Text34(1)"), t("Text34(7)"), spuntata("Option_Portata(0)"),
                                           t("Text34(2)"), t("Text34(4)"), t("Text34(5)"), t("Text34(10)"),
                                           t("Text34(12)"), t("Text16(2)"), t("Text34(3)"),
                                           {t("Text34(8)"), t("Text34(9)"), t("Text34(11)")}};
    case 13:
        return InputRulliera{t("Text_RULLI(0)"), t("Text_RULLI(1)"), t("Text_RULLI(2)"), t("Text_RULLI(3)"),
                             t("Text_RULLI(5)"), t("Text_RULLI(6)"),
                             {t("Text_RULLI(7)"), t("Text_RULLI(8)"), t("Text_RULLI(9)")}};
    case 14:
        // The indices are out of sequence on purpose of the field order: Text_pos(5) comes before
        // Text_pos(4).
        return InputPosizionatore{t("Text_pos(0)"), t("Text_pos(1)"), t("Text_pos(2)"), t("Text_pos(3)"),
                                  t("Text_pos(5)"), t("Text_pos(4)"), {t("Text_pos(6)"), t("Text_pos(7)"), t("Text_pos(8)")}};
    default:
        return InputParatoia{};
    }
}

// Adapts a frame shared by several types to the one given. Whatever one type changes, its partner
// must set back, since the controls keep their state between visits. With `anteprima` set the
// typed data must survive, because the user may only be passing over the type.
void Form2::PreparaFrame(int numero, bool anteprima)
{
    auto mostra = [this](std::initializer_list<const char*> nomi, bool visibile) {
        // Names that are not found are skipped, so one list can be applied without checking each
        // control first.
        for (const char* nome : nomi)
            if (QWidget* w = Controllo(Nome(nome)))
                w->setVisible(visibile);
    };
    auto didascalie = [this](std::initializer_list<std::pair<const char*, const char*>> coppie) {
        for (const auto& [controllo, chiave] : coppie)
            DidascaliaDaChiave(Controllo(Nome(controllo)), Nome(chiave));
    };
    switch (numero) {
    case 5:
    case 6: {
        // The overhead crane belongs to the two-drive travel only. Unticking it clears
        // the trolley mass, so a mere preview of the one-drive travel leaves it alone:
        // the two-drive travel would come back without its crane.
        auto* crane = Controllo<QCheckBox>(QStringLiteral("Check3"));
        if (numero == 5 && !anteprima)
            crane->setChecked(false);
        // Applied in a preview as well: it changes only whether the box can be used, not its tick,
        // and preparing type 6 enables it again.
        crane->setEnabled(numero == 6);
        break;
    }
    case 7: case 8: case 10: case 11: {
        const bool nastro = numero == 7 || numero == 8;
        // Frame16 does not follow the belt choice: it appears for belt type 8 and for non-belt
        // type 11, and is hidden for 7 and 10.
        mostra({"Frame16"}, numero == 8 || numero == 11);
        mostra({"Label133(0)", "Label133(1)", "Text32(0)", "Text32(1)", "Label134(0)", "Label134(1)", "Label134(3)"},
               nastro);
        if (nastro)
            didascalie({{"Label121", "APPLICAZIONE L121"}, {"Label115(1)", "APPLICAZIONE L115 1"},
                        {"Label129(1)", "APPLICAZIONE L129 1"}, {"Option_Portata2(1)", "APPLICAZIONE OPP2 1"},
                        {"Label115(0)", "APPLICAZIONE L15 0"}});
        else
            didascalie({{"Label121", "APPLICAZIONE L121C"}, {"Label115(1)", "APPLICAZIONE L115 1C"},
                        {"Label129(1)", "APPLICAZIONE L129 1C"}, {"Option_Portata2(1)", "APPLICAZIONE OPP2 1C"},
                        {"Label115(0)", "APPLICAZIONE L15 0C"}});
        break;
    }
    // Types 9 and 12 share Frame19 and must list the same controls and captions: 9 shows the six
    // and takes the plain keys, 12 hides them and takes the keys ending in C. A control named in
    // one case only would keep the other type's state.
    case 9:
        mostra({"Label136(5)", "Label136(2)", "Text34(5)", "Text34(10)", "Label137(5)", "Label137(10)"}, true);
        didascalie({{"Label136(4)", "APPLICAZIONE L136 4"}, {"Label115(2)", "APPLICAZIONE L115 1"},
                    {"Label136(10)", "APPLICAZIONE L136 10"}, {"Option_Portata(1)", "APPLICAZIONE OPPOR 1"},
                    {"Label136(0)", "APPLICAZIONE L136 0"}, {"Label136(1)", "APPLICAZIONE L136 1"}});
        break;
    case 12:
        mostra({"Label136(5)", "Label136(2)", "Text34(5)", "Text34(10)", "Label137(5)", "Label137(10)"}, false);
        didascalie({{"Label136(4)", "APPLICAZIONE L136 4C"}, {"Label115(2)", "APPLICAZIONE L115 1C"},
                    {"Label136(10)", "APPLICAZIONE L136 10C"}, {"Option_Portata(1)", "APPLICAZIONE OPPOR 1C"},
                    {"Label136(0)", "APPLICAZIONE L136 0C"}, {"Label136(1)", "APPLICAZIONE L136 1C"}});
        break;
    default:
        break;
    }
}

// Makes the sub-type at a panel position the current one. It sets the frame's optional groups,
// records the choice in the session, then shows the picture and highlights the sub-type from the
// session's record.
void Form2::CaricaSottotipo(int numero, int posizione)
{
    // LABEL_APP and FileImmagineSottotipo both have ten entries, so valid positions are 0 to 9;
    // anything else leaves the window untouched.
    if (posizione < 0 || posizione >= 10)
        return;
    EtichettaCliccabile* didascalia = LABEL_APP[static_cast<size_t>(posizione)];
    // Drops the colouring from every caption, so that a former choice does not stay marked beside
    // the new one.
    for (EtichettaCliccabile* l : LABEL_APP)
        l->setPalette(QPalette());
    // The caption's text serves as the sub-type's code, both for the group lookup and for the
    // session, so the panel must be filled before this is called.
    const QString codice = didascalia->text();
    // Without an entry for this sub-type the groups keep the visibility they had.
    if (const auto gruppi = GruppiDelSottotipo(numero, posizione, codice)) {
        const GruppiFrame nomi = GruppiDi(numero);
        if (nomi.sbalzo) {
            const bool uno = numero == 1;
            // Only types 1 and 2 name an overhang group. The lookups here are used without a null
            // test, so each name in these tables must match an existing control.
            Controllo(Nome(nomi.sbalzo))->setVisible(gruppi->Sbalzo);
            if (gruppi->Sbalzo) {
                // The same label serves both cases: with Vincolo set it takes the key ending in B,
                // otherwise the plain one.
                DidascaliaDaChiave(Controllo(Nome(uno ? "Label10(9)" : "Label20")),
                                   gruppi->Vincolo ? Nome(uno ? "APPLICAZIONE L10 9B" : "APPLICAZIONE L20B")
                                                   : Nome(uno ? "APPLICAZIONE L10 9" : "APPLICAZIONE L20"));
                // Row 0 belongs to type 2 and row 1 to type 1, matching the index `uno ? 1 : 0`
                // below. Each row is a caption, its box and its unit or companion label, shown or
                // hidden together.
                static const char* const vincoli[2][3] = {{"Label25", "Cremagl11", "Label76"},
                                                          {"Label10(10)", "Text14", "Label10(22)"}};
                for (const char* nome : vincoli[uno ? 1 : 0])
                    Controllo(Nome(nome))->setVisible(gruppi->Vincolo);
            }
        }
        if (nomi.trasmissione)
            Controllo(Nome(nomi.trasmissione))->setVisible(gruppi->Trasmissione);
        // Rollers and table name their wheels as the combined conveyors do.
        if (gruppi->Trasmissione && (numero == 13 || numero == 14)) {
            const bool rulli = numero == 13;
            DidascaliaDaChiave(Controllo(Nome(rulli ? "Label11(7)" : "Label15(6)")), QStringLiteral("APPLICAZIONE L136 8"));
            DidascaliaDaChiave(Controllo(Nome(rulli ? "Label11(8)" : "Label15(7)")), QStringLiteral("APPLICAZIONE L136 9"));
        }
    }
    // Screws store where the picture was found; the others the catalogue's folder.
    const QString file = FileImmagineSottotipo[static_cast<size_t>(posizione)];
    ImmagineSchemaCorrente = numero == 3 || numero == 4 ? CercaFileBmpGif(file) : file;
    // Must come before the highlight below, which reads the session's record.
    sessione.ScegliSottotipo(numero, codice, ImmagineSchemaCorrente);
    if (numero == 2)
        for (const char* nome : {"Image11", "Label88"})
            Controllo(Nome(nome))->show();
    MostraSchema(ImmagineSchemaCorrente);
    UltimaImmagineSottotipo = ImmagineSchemaCorrente;
    // Type 6 has no record of its own here: it uses that of type 5, as RiempiCoppie also does.
    EvidenziaSottotipo(sessione.Record(numero == 6 ? 5 : numero), true, false);
}

// Reads the whole frame, not just the box being left, and lets the session pick out the field by
// its key. With no frame on screen the answer is nullopt, and ControllaAllUscita then falls back
// on its general check.
std::optional<QString> Form2::ProblemaAllUscita(const QByteArray& chiave) const
{
    const int numero = TipoSelezionato;
    if (!FrameDi(numero))
        return std::nullopt;
    return sessione.ProblemaCasella(numero, LeggiFrame(numero), chiave);
}

// Runs one calculation: completes the frame, passes its texts to the session, writes back a rope
// diameter if one was worked out, and then either shows the results or removes the old ones and
// explains why.
void Form2::Ok_Click()
{
    const int numero = TipoSelezionato;
    // TipoSelezionato may be 0 or a type without a frame; there is then nothing to read.
    if (!FrameDi(numero))
        return;
    // An empty belt weight of the combined belt conveyor stands for no belt weight.
    if (numero == 9 && Testo(QStringLiteral("Text34(4)")).trimmed().isEmpty())
        Casella(QStringLiteral("Text34(4)"))->setText(QStringLiteral("0"));
    const EsitoOk esito = sessione.Ok(numero, LeggiFrame(numero));
    // A negative diameter means none was calculated. The write-back precedes the success test, so
    // the diameter is shown even when a later step of the OK fails. Ticking Check4 makes the next
    // reading pass the box as a known diameter.
    if (esito.DiametroFuneCalcolato >= 0) {
        Casella(QStringLiteral("Text6"))->setText(QString::number(esito.DiametroFuneCalcolato));
        Controllo<QCheckBox>(QStringLiteral("Check4"))->setChecked(true);
    }
    if (!esito.Riuscito) {
        // The result on screen was for other data: it goes, and its forward button with it.
        NascondiDatiCalcolati();
        MostraEsito(esito);
        return;
    }
    // The data come from the shared current application and published results, not from `esito`,
    // so this may run only after a successful OK.
    MostraDatiCalcolati(::CreaDatiCalcolati(ApplicazioneCorrente, RisultatiPubblicati()));
}

void Form2::MostraEsito(const EsitoOk& esito)
{
    // An outcome without a message is passed over silently, even when it is a failure.
    if (!esito.Messaggio.isEmpty())
        MsgBox(esito.Messaggio, Pulsanti::Ok, {}, esito.Icona);
}

// --- check boxes and options of the frames ---

void Form2::Check1_Click()
{
    // Disabling keeps the number in Text11; LeggiFrame still reads it, together with the tick that
    // says whether it applies.
    const bool pulegge = Controllo<QCheckBox>(QStringLiteral("Check1"))->isChecked();
    for (const char* nome : {"Text11", "Label10(8)"})
        Controllo(Nome(nome))->setEnabled(pulegge);
}

void Form2::Check3_Click()
{
    const bool carroponte = Controllo<QCheckBox>(QStringLiteral("Check3"))->isChecked();
    for (const char* nome : {"Label108(1)", "Text21(1)", "Label109(1)"})
        Controllo(Nome(nome))->setVisible(carroponte);
    // The hidden box is still read by LeggiFrame, so its old mass would otherwise remain in the
    // data. Ticking again brings the box back with 0, not with the former number.
    if (!carroponte)
        Casella(QStringLiteral("Text21(1)"))->setText(QStringLiteral("0"));
}

// The diameter row and Frame6 are alternatives: exactly one of them is set visible, depending on
// the tick.
void Form2::Check4_Click()
{
    const bool nota = Controllo<QCheckBox>(QStringLiteral("Check4"))->isChecked();
    for (const char* nome : {"Label10(5)", "Text6", "Label10(19)"})
        Controllo(Nome(nome))->setVisible(nota);
    Controllo(QStringLiteral("Frame6"))->setVisible(!nota);
}

// Only the unit label changes, between t/h and kg. A number already typed is not converted, so 50
// stays 50 under either unit.
void Form2::OpzionePortata(bool combinato)
{
    const bool portata =
        Controllo<QRadioButton>(combinato ? QStringLiteral("Option_Portata(0)") : QStringLiteral("Option_Portata2(0)"))
            ->isChecked();
    Controllo<QLabel>(combinato ? QStringLiteral("Label137(2)") : QStringLiteral("Label118"))
        ->setText(portata ? QStringLiteral("t/h") : QStringLiteral("kg"));
}

// --- single or two-speed motor ---

namespace {

// The speed row's caption and the unit label of the low speed, per two-speed group.
struct DidascaliaGruppo {
    // Null names mark a group without a speed caption or unit label; users of the table must test
    // them before a lookup.
    const char* etichetta;
    const char* chiaveSingola;
    const char* chiaveDoppia;
    const char* unita;
};
// Indexed by two-speed group, so the rows must stay in group order. Group 2 has no controls to
// name and holds its place with nulls; without that row, group 3 would take the captions of group
// 4. Groups 6 and 8 use the same keys on different labels.
constexpr DidascaliaGruppo Didascalie[SessioneApplicazioni::GruppiVelocita] = {
    {"Label10(4)", "APPLICAZIONE L10 4", "APPLICAZIONE L10 4b", "Label10(18)"},
    {"Label27", "APPLICAZIONE L27", "APPLICAZIONE L27b", "Label74"},
    {nullptr, nullptr, nullptr, nullptr},
    {"Label37", "APPLICAZIONE L37", "APPLICAZIONE L37b", "Label92"},
    {"Label100", "APPLICAZIONE L100", "APPLICAZIONE L100b", "Label10(25)"},
    {"Label119", "APPLICAZIONE L119", "APPLICAZIONE L119b", "Label10(26)"},
    {"Label136(3)", "APPLICAZIONE L136 3", "APPLICAZIONE L136 3b", "Label10(27)"},
    {"Label15(4)", "APPLICAZIONE L15 4", "APPLICAZIONE L15 4b", "Label18(0)"},
    {"Label11(6)", "APPLICAZIONE L136 3", "APPLICAZIONE L136 3b", "Label18(1)"},
};

} // namespace

void Form2::DidascaliaVelocita(int gruppo, bool doppia)
{
    const DidascaliaGruppo& d = Didascalie[gruppo];
    if (d.etichetta)
        DidascaliaDaChiave(Controllo(Nome(d.etichetta)), Nome(doppia ? d.chiaveDoppia : d.chiaveSingola));
}

// Switches a group between one speed and two: caption, labels and pair list follow `doppia`, then
// the session is told. For two speeds the list is filled from what the frame holds at that moment.
void Form2::Option1_Click(int gruppo, bool doppia)
{
    // Results on screen were worked out for the former motor choice, so they go first.
    NascondiDatiCalcolati();
    const DidascaliaGruppo& d = Didascalie[gruppo];
    const auto k = static_cast<size_t>(gruppo);
    DidascaliaVelocita(gruppo, doppia);
    // Controls the group lacks come out null, such as the unit label of group 2, and are skipped.
    for (QWidget* w : {Controllo(QStringLiteral("Label30(%1)").arg(gruppo)), Controllo(QStringLiteral("Label34(%1)").arg(gruppo)),
                       static_cast<QWidget*>(Combo_Polarita[k]), static_cast<QWidget*>(Label24[k]),
                       d.unita ? Controllo(Nome(d.unita)) : nullptr})
        if (w)
            w->setVisible(doppia);
    if (!doppia) {
        sessione.ScegliVelocitaSingola(gruppo);
        return;
    }
    sessione.ScegliVelocitaDoppia(gruppo);
    // RiempiCoppie can return before touching the list, so it is emptied here first; otherwise
    // pairs listed for earlier data would still be on offer.
    Combo_Polarita[k]->clear();
    RiempiCoppie(gruppo, TipoSelezionato);
}

void Form2::RiempiCoppie(int gruppo, int numero)
{
    // Fills the list only when the group belongs to the given type. The option of another type's
    // group would otherwise get pairs computed from the wrong frame.
    if (SessioneApplicazioni::GruppoDiApplicazione(numero) != gruppo)
        return;
    const auto elenco = sessione.ElencaCoppie(numero, LeggiFrame(numero));
    // The pairs depend on the typed data; if these are refused the user sees why and the list
    // stays as it was.
    if (!elenco.Esito.Riuscito) {
        MostraEsito(elenco.Esito);
        return;
    }
    QComboBox* lista = Combo_Polarita[static_cast<size_t>(gruppo)];
    // Clearing and filling a combo box move its current index, since Qt selects the first item
    // added to an empty one. With signals blocked, this is not taken for a choice by the user.
    const QSignalBlocker blocco(lista);
    lista->clear();
    lista->addItems(elenco.Coppie);
    // A pair chosen before stays chosen when it is still offered.
    const QString scelta = sessione.Record(numero == 6 ? 5 : numero).Polarita;
    // findText gives -1 when the pair is no longer offered, which leaves the list with nothing
    // selected instead of the first pair.
    lista->setCurrentIndex(lista->findText(scelta));
    lista->show();
}

void Form2::Combo_Polarita_Click(int gruppo)
{
    QComboBox* lista = Combo_Polarita[static_cast<size_t>(gruppo)];
    // An emptied or unselected list has no current text, and must not reach the session as a
    // choice.
    if (lista->currentText().isEmpty())
        return;
    const float minima = sessione.ScegliCoppia(gruppo, lista->currentIndex(), lista->currentText());
    QLabel* testo = Label24[static_cast<size_t>(gruppo)];
    // The format keeps one decimal at least and two at most: 7 becomes 7.0 and 12.25 stays 12.25.
    // The point is then replaced by the separator in use, so a comma setting shows 7,0.
    testo->setText(FormatJet(static_cast<double>(minima), QStringLiteral("###0.0#")).toString().replace(
        QLatin1Char('.'), SeparatoreDecimale));
    testo->show();
}
