#pragma once

#include <QLatin1String>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include "selection_state/records.h"

// Small pieces shared by the check of a chosen unit, its dynamics, the brake life and
// the report: the application code tests, the pole set, the number masks of the
// report, the check's own warnings and the reading of catalogue numbers.

// True when the code holds the text anywhere (every test on an application code is one).
bool CodiceHa(const QString& codice, const char* testo);
// True when CodiceApplicazione holds the text.
bool ApplicazioneHa(const char* testo);

// The selection's pole set is a two-speed one (anything but "2/4/6").
bool SelezioneDuePolarita();
// The application's own pole set is a two-speed one.
bool ApplicazioneDuePolarita();

// A number through one of the report's masks ("####0.0#", "####.0", "####"): "#" an
// optional digit, "0" a mandatory one, the system's decimal separator, no thousands
// separator; 0 under a mask of "#" alone is "". A value that is not a finite number
// is shown as "-", never as a figure.
QString FormatoReport(double valore, const char* maschera);
// Two values of a two-speed motor, first speed first, joined by "/".
QString FormatoReport(double primo, double secondo, const char* maschera);
// What the report shows for a value that cannot be worked out from the data.
QString ValoreNonCalcolabile();

// A catalogue value as a number: Null and "" are 0, numbers are taken as they are,
// texts are read whatever their decimal mark.
double NumeroCatalogo(const QVariant& valore);

// The selection row 1 or 2; nullptr for any other number.
RecSelezione* RigaSelezione(qint16 riga);

// Rounds to single precision, as every stored result is.
inline float ArrotondaSingola(double valore)
{
    return static_cast<float>(valore);
}
