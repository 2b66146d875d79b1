#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The search of an equivalent unit in the other gear-unit series, and what a series
// reached for the first time takes over from the reference selection (the motor
// power and the correlated output form).
//
// A series is tried on its own connection DBSerie2, opened and closed around its
// questions. A series whose catalogue cannot be opened or answered is not found:
// it is never listed as holding a unit it could not be asked about.

// The other series in the order the search tries them from `serie` on the gearmotor
// list (C: F, A, S, KZ ...) or on the gear-unit list (C: F, A, KZ, S ...); empty for
// a code that is not a series.
QStringList OrdineSerieConfronto(const QString& serie, bool riduttori);
// -1 when the availability flag of the series (SerieAbilitataX) allows it.
bool SerieAbilitata(const QString& serie);

// EsiteConfronto: -1 when series X has a gearmotor table for the power and pole set
// of StatoSelezione with a row whose n2 lies within StatoSelezione.PercSerieCompatibili
// per cent of the primary's n2 (any row when the band is ""), 0 otherwise.
qint16 EsiteConfronto(const QString& serie);
// EsiteConfrontoPAM_HS: -1 when the gear-unit table `tabellaGriglia` of series X has a
// row within 30 per cent of the primary's M2 (search by torque) or n2 at the input
// speed of StatoSelezione, 0 otherwise.
qint16 EsiteConfrontoPAM_HS(const QString& serie, const QString& tabellaGriglia);

// CalcolaNewKW: the motor power of a series reached for the first time, from the
// reference selection (row RiferimentoConfronto.IndiceRiga of RigheConfronto and
// element RiferimentoConfronto.IndiceStato of StatiSerie): its power times its
// efficiency over the new series' efficiency (0.95, or for series KZ that of the
// nearest ratio in table Rendimenti of DBSerie), raised to the standard power of the
// pole set; "" when no standard power reaches 0.9 times it. Without an efficiency in
// Rendimenti the reference power is carried over, and the user is told.
QString CalcolaNewKW(bool serieKZ);

// The input speed of the efficiency column for series KZ: StatoSelezione.GiriIngresso,
// or, when that is 0, the speed of the reference motor's poles (2 poles 2800, 4 1400,
// 6 900, 8 500; a two-speed motor by its first pole count); 0 when neither tells.
qint32 GiriRendimento(const QString& motoreRiferimento);

// RestituisciFormaCorrelata: the output form of series `nuova` that table Forme of
// DBRelazioniForme relates to form `forma` of series `vecchia` ("F" put in front when
// the reference selection has an output flange); "" when there is none. A related
// form "form-OPT1/OPT2" gives the form and stores its option codes from entry 0 of
// OpzioniRiduttore (as many as it has entries).
QString RestituisciFormaCorrelata(const QString& vecchia, const QString& forma, const QString& nuova);
