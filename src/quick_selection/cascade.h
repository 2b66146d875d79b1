#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <vector>

// The quick selection without its window: a selection composed field by field
// through a cascade of dependent lists, on the chosen series (DBSerie) and the motor
// database (DBMotori), into the shared selection state that the wizard fills too.
//
// The object holds the state of every control of the window (entries, choice,
// colour, enabled, shown) and runs the controls' handlers; the window only shows that
// state and hands the user's actions to the operations below. A choice made by a
// handler runs the chosen control's own handler at once, nested, as a user's choice
// does; choosing what is already chosen runs nothing.
//
// Levels of the cascade (ResettaSelezione): 1 size, 2 version, 3 output flange and
// torque limiter, 4 ratio, 5 input kind, 6 IEC adapter, 7 mounting position,
// 8 accessory, 9 input speed, 11 pole set, 12 mains frequency, 13 the row's input
// kind, 14 motor, 15 motor kind, 16-22 the motor details, 23 the forward button.
// A choice at level L empties every level from L + 1.

// Background of a list or option group: the only progress indication of the window.
enum class Sfondo {
    Bianco,    // chosen or emptied
    Attesa,    // waits for the next choice (pale cyan)
    Pulsante,  // emptied option group (button face)
};

// Colour of an option code.
enum class ColoreCodice {
    RossoScuro, // not chosen
    Blu,        // chosen
    Giallo,     // under the pointer, or just unchosen
};

// A drop-down list.
struct ListaVeloce {
    QStringList voci;
    int indice = -1;
    bool abilitata = true;
    bool visibile = true;
    Sfondo sfondo = Sfondo::Bianco;

    QString Testo() const { return indice >= 0 && indice < voci.size() ? voci[indice] : QString(); }
};

// A group of option buttons; at most one is on (-1: none).
struct GruppoOpzioni {
    QStringList didascalie;
    std::vector<bool> abilitato;
    std::vector<bool> visibile;
    int scelta = -1;
    Sfondo sfondo = Sfondo::Pulsante;
    bool cornice = true;   // the frame around the group is shown

    explicit GruppoOpzioni(QStringList testi = {});
};

// An option code label.
struct CodiceOpzione {
    QString didascalia;
    bool visibile = false;
    bool abilitato = true;
    ColoreCodice colore = ColoreCodice::RossoScuro;
};

// A help text shown beside the option codes.
struct AiutoCodici {
    QString testo = QStringLiteral("informazioni");
    bool visibile = false;
};

// The fixed motor option codes and their slots in ConfigMotore.Opzioni.
inline constexpr int NumeroCodiciMotore = 17;
inline constexpr int MassimoCodiciRiduttore = 11;
const std::array<const char*, NumeroCodiciMotore>& CodiciMotoreFissi();

class CascataVeloce {
public:
    // The groups of option buttons of the window.
    enum Gruppo {
        Varianti,       // Option4: "KZ", "KZR" (worm series)
        FlangiaSiNo,    // Option3: "si", "no"
        Giri,           // Option_Giri: 2800, 1400, 900, 500
        TipoMotore,     // Option2: without brake, AC brake, DC brake
        FormaFlangia,   // Option5: "B5", "B14"
        Alimentazione,  // Option1: separate supply AC, DC
        NumeroGruppi
    };

    CascataVeloce();

    // The window's load: sizes of the series listed and waiting, everything else empty.
    // A fresh quick selection: the selection records start empty.
    void Carica();

    // --- the user's actions (and the handlers' choices from code) ---
    // Chooses entry `indice` of list ComboN (1..20) and runs its handler when the
    // choice changed. An index outside the list is ignored.
    void Scegli(int combo, int indice);
    // Chooses an entry by its text (first match); false when the list has none.
    bool ScegliTesto(int combo, const QString& testo);
    // Turns option button `indice` of a group on and runs its handler, unless it is on.
    void ScegliOpzione(Gruppo gruppo, int indice);
    // Ticks or unticks the separate brake supply and runs its handler when it changes.
    void SpuntaAlimentazioneSeparata(bool spuntata);
    // Writes a brake-supply voltage box (0 AC, 1 DC) and runs its rule when it changes.
    void ScriviTensioneFreno(int indice, const QString& testo);
    // The user types into a voltage box: a voltage goes on into the supply, digits on
    // their way to one wait, anything else is refused (told, the box back to the
    // voltage kept). Leaving the box refuses digits that are no voltage yet.
    void DigitaTensioneFreno(int indice, const QString& testo);
    void LasciaTensioneFreno(int indice);
    // Option codes: a click, the pointer over a code, the pointer back on the window.
    void CliccaCodiceRiduttore(int indice);
    void SorvolaCodiceRiduttore(int indice);
    void AggirnaForm();
    void CliccaCodiceMotore(int indice);
    void SorvolaCodiceMotore(int indice);
    void AggiornaOpzioniMotore();

    // The forward button's work: the motor data of the final choices, the row's input
    // kind, the current selection, the output data of a gearmotor, the weight and the
    // list prices. Row 1 of RigheSelezione is then the quick selection as the summary
    // reads it. False (nothing changed) while the forward button is hidden.
    bool PreparaConsegna();

    // --- the window's state ---
    std::array<ListaVeloce, 21> combo;            // Combo1 .. Combo20 (9 unused)
    std::array<GruppoOpzioni, NumeroGruppi> opzioni;
    std::array<bool, 22> didascaliaAbilitata{};   // Label1(i)
    std::array<bool, 22> didascaliaVisibile{};
    QString chiaveDidascaliaFlangia = QStringLiteral("VELOCE L1 2"); // Label1(2)
    bool separataSpuntata = false;                // Check1
    bool separataAbilitata = false;
    std::array<QString, 2> tensioneFreno;         // Text1(0), Text1(1)
    std::array<bool, 2> tensioneFrenoAbilitata{};
    std::array<bool, 2> unitaTensioneAbilitata{}; // Label3(0), Label3(1)
    bool cornicePamHs = false;                    // Frame_PAM_HS
    bool corniceMotore = false;                   // Frame3
    bool avantiVisibile = false;                  // Image6(0)
    bool dxfVisibile = false;                     // Image1 with Label2
    QString designazioneRiduttore;                // Label14
    QString designazioneMotore;                   // Label15
    std::vector<CodiceOpzione> codiciRiduttore;   // Label40(i), created on demand
    std::array<CodiceOpzione, NumeroCodiciMotore> codiciMotore; // Label57(i)
    AiutoCodici aiutoRiduttore;                   // Label41
    AiutoCodici aiutoMotore;                      // Label54

    // The pole entry chosen (PoliScelti) and the markers of the IEC adapter entries.
    const QString& PoliScelti() const { return poliScelti_; }
    const std::vector<QChar>& MarcaturePam() const { return marcaturePam_; }
    bool VarianteKZ() const { return opzioni[Varianti].scelta != 1; }

    // --- the window's procedures (public as the window's methods were) ---
    void ResettaSelezione(int livello);
    void ResettaDatiMotore();
    void ResettaDatiRiduttore();
    // Picks entry 0 of every enabled motor-detail list in turn; false (after "Dati non
    // disponibili") when a list had nothing to pick.
    bool SettaDefaultCombo();
    void VisualizzaDesignazioneRiduttore();
    void VisualizzaDesignazioneMotore();
    void CaricaOpzioniRiduttore();
    void SettaOpzioniMotore();

private:
    void Click(int combo);
    void OpzioneClick(Gruppo gruppo, int indice);

    // size, version, output side, ratio (the gear unit's first levels)
    void CaricaDati_ComboGrandezza();
    void CaricaDati_ComboFormaCostruttiva();
    void CaricaDati_ComboFlangiaEventuale();
    void LimitaFlangie_Limitatore();
    void CaricaDati_ComboRapportoRiduzione();
    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Combo20_Click();
    void Combo4_Click();
    void Option4_Click();
    void Option3_Click();
    void FinaleSenzaFlangia(bool vite);
    // input kind, adapter, mounting position, accessory, input speed
    void CaricaDati_ComboIngresso();
    void CaricaDati_ComboPamDisponibili();
    void CaricaCombo_PosizioniMontaggio();
    void CaricaDari_ComboAccessori();
    void MostraAccessori();
    void Combo5_Click();
    void Combo6_Click();
    void Combo7_Click();
    void Combo8_Click();
    void Option_Giri_Click(int indice);
    void Option5_Click();
    // motor side
    void CaricaDati_ComboPoli();
    void CaricaDati_ComboMotori();
    void CaricaDati_TipoMotoreGenerale();
    void CaricaDati_TipoMotoreDettagliato();
    void LeggiDatiTecMotore();
    void Combo10_Click();
    void Combo11_Click();
    void Combo12_Click();
    void Option2_Click(int indice);
    void Combo13_Click();
    void Combo14_Click();
    void Combo15_Click();
    void Combo16_Click();
    void Combo17_Click();
    void Combo18_Click();
    void Combo19_Click();
    void CaricaDati_ComboTensioni();
    void CaricaDati_ComboCoppiaFrenante();
    void CaricaDati_ComboTipoAlimentazione();
    QString ChiaveTagliaMotore() const;
    // brake supply
    void Check1_Click();
    void Option1_Click(int indice);
    void Text1_Change(int indice);
    void RifiutaTensioneFreno(int indice);
    QString PrimaTensioneMotore() const;
    void RiduciAlimentazioneANumero();
    // option codes
    void MostraCodiceRiduttore(const QString& codice, int& k);
    void AggiornaOpzioniRiduttore();
    void CoppiaOpzioniRiduttore(const QString& codice1, const QString& codice2);
    void ColoriCodiciMotore();
    void AzzeraCodiciMotore();
    void AbilitaAntiretroMotore();
    int IndiceCodiceMotore(const char* codice) const;

    void Riempi(int combo, const QStringList& voci);
    void Svuota(int combo);
    // Row 1 made the current selection. Until an input kind is chosen the row has no
    // motor, and the selection state takes it for a gear unit, clearing the motor
    // record; the brake kind picked on the motor side is kept all the same, as only
    // the kind buttons change it.
    void CaricaRiga();
    bool Riduttore() const;   // input kind "PAM" or "HS"

    QString poliScelti_;
    std::vector<QChar> marcaturePam_;
    bool opzioniRiduttoreDaRidisegnare_ = false;
    bool opzioniMotoreDaRidisegnare_ = false;
};
