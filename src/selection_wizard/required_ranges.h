#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

#include "foundation/typed_number.h"

// What the input tab turns the user's requirement into, from the catalogue of the
// connected series (DBSerie): the power list of a pole set, the standard power for a
// computed one, the torque or power range of the gear units, the service-factor and
// output-speed ranges, the base condition of the filtered gear-unit grid, and the
// warnings of a committed row. Numbers typed by the user come in already read; numbers
// written into a statement pass through NormalizzaNumero.

// --- power list and standard power ---

struct ListaPotenze {
    QString sql;
    QStringList voci;   // single-speed "0.37"; two-speed "KwMax / KwMin", higher first
};
// The power list of the index table `tabella` for the pole set, restricted to the
// powers offered for the input kind when one is chosen (Motore LIKE '*S*').
ListaPotenze CaricaPotenzeCombo(const QString& tabella, const QString& polarita, const QString& tipoIngresso);
// The first catalogue power, in IndiceKw order, not below 0.9 times `potenza`; ""
// when there is none. Two-speed pole sets answer "KwMax / KwMin".
QString TrovaPotenzaUnificata(const QString& potenza, const QString& polarita);
// The same for the pole set of StatoSelezione.
QString TrovaPotenzaUnificata(const QString& potenza);
// Series KZ in application mode: the suggested power times 0.95 / 0.75, raised to
// the standard power (of the pole set of StatoSelezione when none is given).
QString CalcolaKW_Applicazioni_KZ(const QString& potenza, const QString& polarita);
QString CalcolaKW_Applicazioni_KZ(const QString& potenza);

// --- gear-unit inputs (PAM, HS) ---

// The catalogue range of torque or power of the gear units of an input kind at an
// input speed (table RangeM2Pw): the bounds as read (RangeMinimo, RangeMassimo) and
// as shown and accepted (minimo = lower / 3, massimo = upper / 0.9).
struct RangeCoppiaPotenza {
    bool trovato = false;
    QString minimo;
    QString massimo;
    float RangeMinimo = 0;
    float RangeMassimo = 0;
};
RangeCoppiaPotenza TrovaRangeM2_PW(bool perCoppia, qint32 giriIngresso, const QString& tipoIngresso);
// minimo & " < M2 < " & massimo, or " < Pn < " when selecting by power.
QString TestoRangeCoppiaPotenza(const RangeCoppiaPotenza& range, bool perCoppia);

// The typed torque or power against the accepted range. A value that is no number,
// empty, 0, outside the range or a thousand written with the language's thousands
// separator (MigliaiaAmbigue) is refused: it is never stored nor divided by.
enum class EsitoValore { Valido, Vuoto, NonNumerico, Zero, FuoriRange, Ambiguo };
struct ValoreRichiesto {
    EsitoValore esito = EsitoValore::Vuoto;
    float valore = 0;
};
ValoreRichiesto VerificaValoreCoppiaPotenza(const QString& testo, const RangeCoppiaPotenza& range);
// The message of a refused value, naming the box ("M2" or "P1") and, outside the
// range, the range it shows; an ambiguous `testo` is told how to write it.
QString MessaggioValoreCoppiaPotenza(EsitoValore esito, bool perCoppia, const RangeCoppiaPotenza& range,
                                     const QString& testo = {});

// The service-factor range that a torque or power v allows:
// Format(max(RangeMinimo / v, 0.9), "#0.0") & " < S < " & Format(min(RangeMassimo / v, 20), "##0.0");
// "" (label hidden) for v not above 0.
QString CalcolaRangeFsPAM_HS(float valore, const RangeCoppiaPotenza& range);
// The same range as the box takes it: its ends as shown (one decimal); none for v not
// above 0.
std::optional<IntervalloDigitato> IntervalloFsPAM_HS(float valore, const RangeCoppiaPotenza& range);

// The requirement of a gear-unit grid: what StatoSelezione holds once the input tab
// is complete. `valore` is the validated torque or power, above 0.
struct RichiestaRiduttore {
    QString tipoIngresso;
    qint32 giriIngresso = 0;
    bool perCoppia = true;
    float valore = 0;
    float fattoreServizio = 0;
};
RichiestaRiduttore RichiestaDaStato();

// The gear-unit output speeds that fit the requirement: torque (or power) column of
// the input speed within value x fs +- PercRangeN2PamHs % and above 0.8 x value.
struct RangeN2Riduttori {
    QString sql;
    QString minimo = QStringLiteral("0");
    QString massimo = QStringLiteral("0");
    QStringList giri;   // every fitting n2, ascending; empty when none fits
};
RangeN2Riduttori CalcolaRangeN2ByM2_PW(const RichiestaRiduttore& richiesta);
// Base condition of the filtered gear-unit grid, after `condizione` when not empty:
// " ( M2_1400 BETWEEN lo AND hi ) " & " AND " & "([M2_1400] / v) > 0.8".
// "" when the value is not above 0 (no statement divides by it).
QString ImpostaCondizioneSchermata1PAM_HS(const QString& condizione, const RichiestaRiduttore& richiesta);
// Base condition of the gear-unit grid of a series: the requirement's band while the
// grid is filtered, and in series KZ the rows that grid never lists. A unit outside
// it is one the wizard cannot offer for that requirement.
QString CondizioneGrigliaRiduttori(bool filtrata, const RichiestaRiduttore& richiesta, const QString& serie);

// --- gearmotor inputs (S, P) ---

// Base condition of the gearmotor grid: every caller passes "" without the n2 band,
// and the grid has no base condition of its own.
QString ImpostaCondizioneSchermata1(const QString& condizione, bool limita);
// True when the grid table of the chosen power has rows; otherwise shows
// "ATTENZIONE!!! Errore Tabella".
bool CalcoloRange_N2(const QString& tabellaGriglia);
// The output-speed range for a typed service factor: lowest n2 among the rows whose
// Fs lies within fs +- 70 %, highest n2 of the table. Writes GiriUscitaMinimi and
// GiriUscitaMassimi; both 0 when no row is in the band (false: the factor is too high
// or too low for the table, which the service-factor box tells) or the query failed
// (told as such). Nothing for fs 0.
bool CalcoloRangeN2_Finale(const QString& tabellaGriglia, float fattoreServizio);
// GiriUscitaMinimi & " < n2 < " & GiriUscitaMassimi while a service factor with a
// range is typed, else "".
QString TestoRangeN2();

// --- warnings of a committed row ---

// Output speed `giri` of the committed row outside the required (application) or
// reference (comparison) speed +- range %: the warning; true only for the application one.
bool LanciaMesaggio(float giri, qint16 range);
// Service factor of the committed gearmotor row outside the required one +-
// PercPosizionamentoFs %: true; the warning is shown only while avvisoFsAttivo is -1,
// which it then clears.
bool LanciaMesaggioFS(float fs, qint16& avvisoFsAttivo);
