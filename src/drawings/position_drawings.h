#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The two drawings that depend on how a unit is mounted, built in the temporary
// drawing folder from the series' templates: the mounting-position drawing with the
// motor terminal box in its chosen place (four variants, one per place), and the
// lubrication drawing with the oil plugs the catalogue lists for the unit and the
// position, each labelled with its legend letter; and the oil quantity text.
//
// They read the current selection (StatoSelezione, SelezioneCorrente, row 1 of
// RigheSelezione, PosizioneMontaggio, PosizioneMorsettiera) and the series catalogue
// on DBSerie.

// The drawing names and texts of the current selection, which the selection data
// sheet and the quotation print (bare names in the temporary drawing folder; ""
// when the selection has no such drawing).
extern QString FileDisegnoPosizione;
extern QString FileDisegnoLubrificante;
extern QString QuantitaLubrificante;
// The legend letters and levels of the last plug drawing, each "\"-joined, field k
// of both belonging to the same plug.
extern QString LegendaTappi;
extern QString LivelliTappi;

// The variant of a mounting-position template that keeps the terminal box at
// `posizioneMorsettiera` ("W" 0, "N" 1, "E" 2, "S" 3; any other place 0).
int VarianteMorsettiera(const QString& posizioneMorsettiera);
// Bare names of the files the procedures below write.
QString NomeVariantePosMon(const QString& base, int variante);
QString NomeDisegnoTappi(const QString& posizione);

// Writes the four terminal-box variants of a mounting-position template (`base`
// followed by 0..3 and ".wmf"). A variant already made is kept as it is, so each is
// built once per run. True when all four exist afterwards; false (writing nothing)
// when the template does not exist.
bool CreaVariantiPosMon(const QString& sorgente, const QString& base);

// Writes the plug drawing of mounting position `posizione` for the current unit
// (NomeDisegnoTappi): every plug hidden, then the listed plugs shown in black and
// labelled with their legend letters, every other text blanked; sets LegendaTappi and
// LivelliTappi. True when the drawing was written. The drawing of an earlier unit in
// the same position is removed first and the lists emptied, so without template or
// rows there is no drawing and no legend.
bool CreaDisegnoTappiLubrificazione(const QString& sorgente, const QString& posizione);

// Why a drawing of CreaDisegniMontaggioTappi was not made, where its template is the
// cause (missing, damaged, or held in its archive but not taken out into the temporary
// folder, say for a full disk), in the user's words naming the template; "" for a
// drawing made, or one the selection has none of.
struct CauseDisegniMontaggio {
    QString posizione;
    QString tappi;
};

// For the documents: finds both templates of the current selection, builds both
// drawings and hands back their bare names ("" for a drawing not built in this call);
// refreshes QuantitaLubrificante. The callers pass FileDisegnoPosizione and
// FileDisegnoLubrificante. A drawing that fails leaves the other as it is made.
void CreaDisegniMontaggioTappi(QString& filePosizione, QString& fileTappi, CauseDisegniMontaggio* cause = nullptr);

// The oil quantity text of the current selection: the caption of message
// "FORM1 MES OL 1", two blanks, the litres of the mounting position and " [l]"; ""
// when the catalogue has no row (or no column for the position).
QString LeggiQuantitaLubrificante();
// The litres alone, for a panel that shows caption and value apart: "" for a Null
// quantity, nothing when the catalogue has no row or no column for the position.
std::optional<QString> LitriLubrificante();

// The plug template of the current selection (the file name the catalogue gives,
// for a KZ unit with pre-stage its second template); "" when it has none.
QString ModelloTappiSelezione();

// One plug of a legend: its letter, the explanation of the letter in the current
// language ("" for a letter without one) and its level.
struct VoceLegendaTappi {
    QString lettera;
    QString spiegazione;
    QString livello;
};
// The explanation of a legend letter ("S", "T", "C", "L") in the current language;
// "" for any other letter.
QString SpiegazioneLettera(const QString& lettera);
// The legend of the lists as LegendaTappi and LivelliTappi hold them.
std::vector<VoceLegendaTappi> VociLegendaTappi(const QString& legenda, const QString& livelli);
// The legend of a mounting position of the current unit, straight from the
// catalogue, in the order of its plugs (empty when it lists none).
std::vector<VoceLegendaTappi> LegendaTappiPosizione(const QString& posizione);
