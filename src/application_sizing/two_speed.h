#pragma once

#include <QString>
#include <QStringList>

#include "selection_state/application_record.h"

// The two-speed motors an application may use: the pole pairs of table
// Poli_KW_2polarita (Applicazioni.mdb) whose first power suits the machine.

inline constexpr int MassimoCoppiePoli = 10;

struct CoppiePoli {
    QStringList Coppie;    // the pole pairs in list order ("2/4", "2/8" ...), at most ten
    QStringList Potenze;   // the first power of each, as the table writes it
};

// The pairs whose first power lies from 0.7 to 2 times the required power (bounds
// included), in the table's order, skipping rows without powers and a pair equal to
// the one listed just before it.
CoppiePoli CaricaComboPolarita(float potenza);
// The second power of a pair whose first power begins with `potenza`; 0, after the
// message "ATTENZIONE!!! Errore Database Applicazioni", when the table has no such row.
float LeggiPotenzaCoppiaPoli(const QString& coppia, const QString& potenza);
// True when some pair's first power lies within 30 % below and 10 % above the power.
bool EsisteDoppiaPolarita(float potenza);
// The machine's low speed with a pole pair: 2 x speed / the low-speed poles
// (the pair's characters from the third on), in the speed's own unit.
float VelocitaMinimaCoppia(float velocita, const QString& coppia);
// True for a chosen pole pair ("2/4" ... "2/12"), false for "2/4/6" and for "2".
bool PolaritaDoppia(const QString& polarita);
// The gate's power for the two-speed choice, from its own formula (screw torque on the
// lead, speed from the lead, and a 0.9 margin).
float PotenzaParatoiaDoppiaPolarita(const RecApplicazione& rec);
