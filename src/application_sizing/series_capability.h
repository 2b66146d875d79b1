#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// Which gear-unit series can drive a sized machine: a series can when its catalogue
// offers, for the application's pole set, a standard motor power reaching the
// required power (less the catalogue's margin) and gearmotors of that power whose
// output speeds lie on both sides of the required one.

// The five flags in the order the callers store them: C, S, F, KZ, A (-1 / 0).
using FlagSerie = std::array<qint16, 5>;

// Tests the series C, F, A, KZ and S in this order against the required power (kW)
// and output speed (min^-1), for the pole set of ApplicazioneCorrente; writes each
// series' proposed power into PotenzaSerieApplicazione (1 A, 2 S, 3 C, 4 F, 5 KZ).
// Series S is tested but never offered to an application. DBSerie is left on the
// series of StatoSelezione when one was chosen, else on series S.
FlagSerie CalcolaSerieAbilitate(float potenza, float giri);
// Stores the flags into SerieAbilitataC, SerieAbilitataS, SerieAbilitataF,
// SerieAbilitataKZ, SerieAbilitataA.
void ImpostaFlagSerie(const FlagSerie& flag);

// One series: connects DBSerie to it, proposes the first standard power of at least
// potenza / 0.95 x 0.9 (two-speed: "KwMax / KwMin"), and is true when that power's
// gearmotors reach below and above `giri` (both strictly).
bool VerificaSerieDisponibile(const QString& serie, int indice, float potenza, float giri);
// The highest and the lowest output speed among the gearmotors of a proposed power
// of the current series (texts as the catalogue holds them); both "" when the power
// has no gearmotor table, or the table has no rows.
void Calcolo_RangeN2(const QString& potenza, QString& massimo, QString& minimo);
