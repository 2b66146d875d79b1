#pragma once

#include <QtGlobal>

// The life of the DC brake of the motor chosen in application mode, and the starts per
// hour the motor may make under the application's load (CalcolaDurataFreno): the
// energy one stop puts into the brake, the brake's life in hours at the starts per hour
// of the service-factor dialog, and the permissible starts per hour of the nearest Kd
// column. Results: DurataFreno, AvviamentiOraAmmessi, PercentualeFattoreKd.

enum class EsitoDurataFreno {
    Calcolata,       // the three results written
    NonRichiesta,    // not from an application, no DC brake, no braking torque or no
                     // starts per hour: the three results are 0
    DatiNonValidi,   // the data give a zero divisor or an empty Kd table: the three results are 0
};

// For selection row 1 or 2 (the motor tab passes 1).
EsitoDurataFreno CalcolaDurataFreno(qint16 riga);

// The Kd column walk on one row of FattoreKd (values of the columns after Potenza):
// from the first column on, while the permissible starts per hour come closer to the
// wanted ones; the column before the first that does not. `zp(kd)` gives the
// permissible starts for a Kd factor. The result: index k (1 = first Kd column) and Zp.
struct ColonnaKd {
    int k = 1;
    double zp = 0;
};
template <class FunzioneZp>
ColonnaKd CercaColonnaKd(const double* kd, int colonne, double avviamenti, FunzioneZp zp)
{
    ColonnaKd esito;
    double migliore = 1e8;
    int k = 1;
    while (true) {
        if (k > colonne) {
            // Past the last column: the last one holds.
            k = colonne;
            esito.zp = zp(kd[k - 1]);
            break;
        }
        esito.zp = zp(kd[k - 1]);
        const auto distanza = static_cast<float>(esito.zp > avviamenti ? esito.zp - avviamenti : avviamenti - esito.zp);
        if (distanza < migliore) {
            migliore = distanza;
            ++k;
            continue;
        }
        k = k > 1 ? k - 1 : 1;
        esito.zp = zp(kd[k - 1]);
        break;
    }
    esito.k = k;
    return esito;
}
