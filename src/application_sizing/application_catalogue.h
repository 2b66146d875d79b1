#pragma once

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

#include <array>

#include "selection_state/application_record.h"

// The fourteen driven machines of the application window, by application number
// (the index of the window's records and of NumeroApplicazione), with their group,
// the language key and design caption of their label, their sub-type table and the
// code of the sub-type a first choice of the type selects.
struct VoceApplicazione {
    qint16 Numero;
    qint16 Gruppo;                  // 1 hoisting, 2 travel, 3 conveyors, 4 positioner
    const char* Chiave;
    const char* Didascalia;
    const char* TabellaSottotipi;
    const char* CodiceIniziale;
};

inline constexpr int NumeroApplicazioni = 14;

// The entry of an application number 1..14.
const VoceApplicazione& VoceCatalogo(int numero);
QString TabellaSottotipi(int numero);

// The window's records, 1..14 (slot 0 unused).
using RecordApplicazioni = std::array<RecApplicazione, NumeroApplicazioni + 1>;
// Records of a freshly loaded window: the initial code and the single-speed pole set.
RecordApplicazioni InizializzaApplicazioni();

inline QString PolaritaSingola()
{
    return QStringLiteral("2/4/6");
}
// The provisional pole set of "Doppia" before a pair is chosen.
inline QString PolaritaDaScegliere()
{
    return QStringLiteral("2");
}

// The tests on an application code: each asks whether a text occurs anywhere in it.
bool CodiceContiene(const QString& codice, QLatin1String testo);
// "5" or "6": an external transmission sits between gear unit and machine.
bool CodiceConTrasmissione(const QString& codice);
// "2" or "3" without a transmission: the load hangs on the output shaft.
bool CodiceConSbalzo(const QString& codice);
// "3" as well: the shaft has an outer support at the distance L.
bool CodiceConVincolo(const QString& codice);
// "SR" and "B": a bevel stage between gear unit and gate screw.
bool CodiceConConica(const QString& codice);
