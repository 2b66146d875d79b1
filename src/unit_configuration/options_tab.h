#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The gear-unit options tab: what the catalogue of the connected series (DBSerie)
// offers the committed unit (mounting positions with their drawings, terminal box,
// backstops and options, accessories) and what each choice stores in the choice
// globals of the selection (PosizioneMontaggio, PosizioneMorsettiera,
// OpzioniRiduttore, DescrizioniAccessori, CodiciAccessori).

// The drawings the tab builds and shows, made by the drawings subsystem. Unset entries
// build nothing (a drawing never built is then reported missing where it is shown).
struct ServiziDisegniOpzioni {
    // The four terminal-box variants of a mounting-position template: (template, stem).
    std::function<bool(const QString&, const QString&)> CreaVariantiPosMon;
    // The plug drawing of a mounting position: (template, position).
    std::function<bool(const QString&, const QString&)> CreaDisegnoTappiLubrificazione;
    // The shown mounting-position variant, for the documents (bare file name).
    std::function<void(const QString&)> ImpostaFileDisegnoPosizione;
    // The plug drawing of a position (path), its legend (one line a plug) and the oil
    // quantity text of the chosen position.
    std::function<QString(const QString&)> FileTappi;
    std::function<QStringList(const QString&)> LegendaTappi;
    std::function<QString()> QuantitaLubrificante;
};
ServiziDisegniOpzioni& DisegniOpzioni();

// The drawing stem of the unit's mounting positions (File of Posizioni_Montaggio, with
// "XX" where the position goes), and the stem of the position chosen last (empty until
// the first choice since start-up).
extern QString FilePosizioniMontaggio;
extern QString NomeDisegnoPosizione;

// What the tab offers the unit committed in selection row 1.
struct ContenutoSchedaRiduttore {
    QString fileTappi;                   // plug template L ("" none)
    bool tappiVisibili = true;           // Check3 shown
    bool posizioniTrovate = false;       // Frame9 and Frame10 shown (else Frame9, Image2, Frame10 and Check3 hidden)
    QStringList posizioni;               // mounting positions, at most six
    QStringList opzioni;                 // option labels in order: backstops, then the size's options
    int antiretro = 0;                   // how many of them are backstops (their enabled state is kept)
    bool morsettieraVisibile = false;    // Frame10 and Frame2: gearmotors only
    QStringList morsettiere;             // the terminal-box positions offered (Label39 enabled)
    QStringList accessori;               // accessory captions in the current language
    QStringList nomiAccessori;           // their Italian names, which a selection keeps them by
    QStringList avvisi;                  // messages for the user ("File ... assente", more than the tab shows)
    // Why the session folder could take none of the drawings (a full disk, a folder that
    // cannot be made), told once among `avvisi`; "" when they could be had.
    QString causaDisegni;
};
// Reads the tab's content; builds the terminal-box variants and the plug drawings of
// every position unless `stampaInCorso` (-1). Sets FilePosizioniMontaggio, and
// OpzioniRiduttore(10) "FL" where the series-F rule asks.
ContenutoSchedaRiduttore CaricaContenutoSchedaRiduttore(qint16 stampaInCorso);

// Whether the unit committed in selection row 1 is offered the accessory of Italian name
// `italiano`: series A none with an output flange; series KZ's output shafts neither with
// a torque limiter nor on size 27; an accessory the catalogue's table Accessori_Uscite
// names, only on the output forms (FormaUscita) with the flanges (Uscita.Flangia, "" none)
// of its rows, on the size a row names (Grandezza, "" every size) (the torque arm: round a hollow shaft, never a solid one, which turns
// inside it). A catalogue without that table offers series KZ's arm on form "P" alone.
bool AccessorioOfferto(const QString& italiano);
// Series F's option FL ordered: among the options the designation shows (slots 0 to 9;
// the "FL" slot 10 holds for the size is no flange the user ordered).
bool FlangiaLungaOrdinata();
// Why choosing the option `opzione` or the accessory of Italian name `italiano` is
// refused: the torque arm and series F's ordered FL, whose long spigot stands on the
// output face where the arm's hub goes, never together ("" when the choice stands; a
// saved selection being replayed keeps both, RipresaInCorso).
QString RifiutoBraccioConFL(const QString& opzione, const QString& italiano);

// The terminal-box positions ("W", "N", "E", "S", in this order) offered to the committed
// gearmotor: those the catalogue does not exclude for its type (TipoRiduttore) on its
// output (Uscita) with its motor (family and frame number, "HT180", "M2") in its table
// Morsettiere_Escluse, because on feet the box would stand below the foot plate there.
// All four where the catalogue has no such table or row, and for a unit without motor.
QStringList MorsettiereOfferte();

// The plug template of the unit (LubrificanteNomeFile: by type, series KZ by size and
// output code, "KZR" units their own); nullopt when the catalogue lists no plugs for it.
std::optional<QString> ModelloTappiUnita();

// Options held before the tab was filled (a restored selection, or the options an
// application allows for its output form) moved into the slots of the labels that
// carry them. An option without a label keeps its own slot, or when a moved option
// took it the first free slot past the labels. Slot 10 holding "FL" stays.
void SpostaOpzioniTenute(const QStringList& etichette);

// The mounting positions of the standard choice: the first label showing "B5", "B3"
// or "H1"; -1 when none does.
int PosizioneStandard(const QStringList& posizioni);

// The stem of a mounting position's drawings: `file` up to its first "." with its
// first "XX" replaced by the position.
QString StemDisegnoPosizione(const QString& file, const QString& posizione);
// The variant of the terminal box (0 "W", 1 "N", 2 "E", 3 "S"); an empty terminal box
// shows the last, 3; -1 for any other text.
int VarianteScelta(const QString& posizioneMorsettiera);
// The variant drawing in the temporary drawing folder.
QString PercorsoVariantePosizione(const QString& stem, int variante);

// Toggles option k (caption `didascalia`); true when it is now chosen. A choice
// RifiutoBraccioConFL refuses stays unchosen, its reason in `rifiuto`.
bool CommutaOpzione(int k, const QString& didascalia, QString* rifiuto = nullptr);
// The gear-unit options that exclude each other, in pairs: of each pair only one can
// be chosen.
const std::array<std::pair<QString, QString>, 2>& OpzioniRiduttoreEsclusive();
// The exclusive pairs ("AR", "AL") then ("VV", "PV") over the option labels: choosing
// one member drops the other (slot emptied, label disabled); both enabled otherwise.
// Returns each label's enabled state for the labels of the pairs (others untouched: nullopt).
std::vector<std::optional<bool>> AggiornaOpzioniRiduttore(const QStringList& etichette);

// Accessories: the Italian name of the accessory the current language shows as `didascalia`.
QString NomeItalianoAccessorio(const QString& didascalia);
// Toggles accessory k; true when it is now chosen. A choice RifiutoBraccioConFL refuses
// stays unchosen, its reason in `rifiuto`.
bool CommutaAccessorio(int k, const QString& didascalia, QString* rifiuto = nullptr);
// The chosen accessory's Italian name for a caption ("" when the caption is not chosen).
QString NomeAccessorioScelto(const QString& didascalia);
// Series KZ: after accessory k was chosen, the labels an exclusive accessory (reaction
// arm, single or double output shaft) leaves enabled; after an un-choice all of them.
// nullopt when the enabled states do not change.
std::optional<std::vector<bool>> AbilitazioniAccessori(const QString& serie, const QStringList& etichette, int k,
                                                       bool scelto);

// Helps in the current language ("" where the catalogue has no text; nullopt when it has no row).
std::optional<QString> AiutoOpzioneRiduttore(const QString& codice, const QString& precedente);
std::optional<QString> AiutoAccessorio(const QString& didascalia, const QString& precedente);
// The backstop picture of the unit type and input kind ("" when none).
QString RestituisciNomeFileOpzione();

// Empties every choice of the tab (the series switch).
void AzzeraAccessoriRiduttore();
