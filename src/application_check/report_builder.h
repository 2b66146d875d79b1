#pragma once

#include "application_check/report_rows.h"

#include <cmath>

// How every filler writes its rows (for the fillers only).
class CompositoreReport {
public:
    enum Blocco { I, F };

    // Writes caption (by message key), unit and value of row k; visibility as given.
    void Scrivi(Blocco b, int k, const char* chiave, const QString& unita, const QString& valore,
                Visibilita visibilita = Visibilita::Invariata);
    // The same with a caption that is no key (the gate's fixed texts, an empty row).
    void ScriviFisso(Blocco b, int k, const QString& didascalia, const QString& unita, const QString& valore,
                     Visibilita visibilita = Visibilita::Invariata);
    // Hides caption, unit and value of row k (their texts stay).
    void Nascondi(Blocco b, int k);
    void NascondiUnita(Blocco b, int k);

    RigaReport& Riga(Blocco b, int k);
    RigheReport righe;
};

inline QString UnitaKgReport()
{
    return QStringLiteral("[kg]");
}
inline QString UnitaPortataReport()
{
    return QStringLiteral("[t/h]");
}

// A computed load as the report stores it: 0 when the data could not give it.
inline float Memorizzabile(double valore)
{
    return std::isfinite(valore) ? static_cast<float>(valore) : 0.0f;
}

// A factor the fillers divide by: NaN (shown as "-") when it is 0 or not finite, so a
// zero wheel or roller diameter can never pass as a figure.
inline double Divisore(double valore)
{
    return std::isfinite(valore) && valore != 0 ? valore : std::nan("");
}

// Rows 5 and 6 of the travel, conveyor and positioner fillers: no row 5, and the
// radial loads in row 6 when the code has an overhung load or a transmission.
void RigheCaricoRadiale(CompositoreReport& c, const char* chiaveIniziale, const char* chiaveFinale,
                        const QString& unitaIniziale);
// The code has an overhung load or an external transmission ("2", "3", "5" or "6").
bool CodiceConCaricoRadiale();
