/*
 * Chooses the grid row that best fits a required speed and a second quantity, in one pass over the
 * rows in grid order. CercaRigaMotoriduttore hands the motors of a row within tolerance to
 * Esamina, which keeps the best so far in StatoRicercaMotoriduttore; the gear-unit searches keep
 * theirs in local variables. CercaRigaSalvata looks for a stored row instead, by type and
 * near-equal numbers. No state is kept here between calls.
 */
#include "selection_wizard/row_search.h"

#include "foundation/numbers.h"

#include <algorithm>
#include <cmath>

namespace {

bool Dentro(float valore, float percentuale, float riferimento)
{
    return !FuoriTolleranza(valore, percentuale, riferimento);
}

// A number at four decimal places, fixed point, as the distances are taken.
qint64 QuattroDecimali(float valore)
{
    // Distances are compared as integers, so float noise below the fourth decimal does not rank
    // rows: 1.4 against 1.25 is 14000 - 12500 = 1500.
    return static_cast<qint64>(std::nearbyint(static_cast<double>(valore) * 10000.0));
}

bool Presente(const std::optional<QString>& motore)
{
    return motore && !motore->isEmpty();
}

struct StatoRicercaMotoriduttore {
    int rigaMigliore = 0;
    bool visto4Poli = false;
    // The start values are in ten-thousandths, like the distances, and far above ordinary ones, so
    // the first row examined is taken.
    qint64 migliorFs = 999999LL * 10000;
    qint64 migliorN2 = 99999LL * 10000;
};

// A row normally has to hold up on both distances to replace the best one. With 0.2 in fs and 5 in
// n2 held, a row at 0.1 and 6 is passed over.
void Esamina(StatoRicercaMotoriduttore& s, int riga, const RigaRicercaMotoriduttore& r, const QString& motore,
             bool compatto, float n2, float fs)
{
    const qint64 dFs = std::llabs(QuattroDecimali(fs) - QuattroDecimali(r.fs));
    const qint64 dN2 = std::llabs(QuattroDecimali(n2) - QuattroDecimali(r.n2));
    bool prendi;
    if (motore.endsWith(u'4')) {
        // The first motor ending in 4 drops the fs distance held from other motors, while the n2
        // distance stays and still has to be met. From here on visto4Poli shuts out motors with
        // another ending, even when this one is not taken.
        if (!s.visto4Poli) {
            s.migliorFs = 9999999LL * 10000;
            s.visto4Poli = true;
        }
        prendi = (dFs <= s.migliorFs && dN2 <= s.migliorN2) || s.rigaMigliore == 0;
    } else if (compatto) {
        // A tie goes to the later row here; the strict comparison of the other branch keeps the
        // earlier one.
        prendi = dFs <= s.migliorFs && dN2 <= s.migliorN2 && !s.visto4Poli;
    } else {
        prendi = dFs < s.migliorFs && dN2 < s.migliorN2 && !s.visto4Poli;
    }
    if (prendi) {
        s.rigaMigliore = riga;
        s.migliorFs = dFs;
        s.migliorN2 = dN2;
    }
}

} // namespace

int CercaRigaMotoriduttore(const std::vector<RigaRicercaMotoriduttore>& righe, float n2, float fs,
                           const ParametriRicercaMotoriduttore& parametri)
{
    const bool kz = parametri.serie == QLatin1String("KZ");
    const bool compatto = kz || parametri.tipoIngresso == QLatin1String("S");
    const bool iec = kz || parametri.tipoIngresso == QLatin1String("P");
    StatoRicercaMotoriduttore s;
    bool trovato = false;
    int rigaN2 = 0;
    for (size_t k = 0; k < righe.size(); ++k) {
        const RigaRicercaMotoriduttore& r = righe[k];
        const int riga = static_cast<int>(k) + 1;
        if (Dentro(r.n2, parametri.percN2, n2) && Dentro(r.fs, parametri.percFs, fs)) {
            trovato = true;
            if (compatto && Presente(r.motcom))
                Esamina(s, riga, r, *r.motcom, true, n2, fs);
            if (iec && Presente(r.motpam))
                Esamina(s, riga, r, *r.motpam, false, n2, fs);
        }
        // Looks at rows outside the tolerances too and keeps the first faster one in grid order,
        // not the nearest: speeds 50, 70, 140, 130 against 100 give row 3.
        if (r.n2 > n2 && rigaN2 == 0) {
            rigaN2 = riga;
            trovato = true;
        }
    }
    // The last row, which comes out as 0 for an empty grid.
    if (!trovato)
        return static_cast<int>(righe.size());
    // A row can be within tolerance yet have no motor of the wanted kind; the faster row then
    // stands in, or 0 when there is none.
    return s.rigaMigliore != 0 ? s.rigaMigliore : rigaN2;
}

int CercaRigaRiduttore(const std::vector<RigaRicercaRiduttore>& righe, float n2, float riferimento, float percN2)
{
    bool trovato = false;
    int scelta = 0;
    float migliorN2 = 999999;
    float migliorM2 = 9999999;
    for (size_t k = 0; k < righe.size(); ++k) {
        const RigaRicercaRiduttore& r = righe[k];
        if (!r.n2)
            continue;
        const int riga = static_cast<int>(k) + 1;
        if (Dentro(*r.n2, percN2, n2)) {
            const float dN2 = std::fabs(n2 - *r.n2);
            const float dM2 = std::fabs(riferimento - r.valore);
            // With a reference, valore ranks first and n2 breaks ties: against 200, rows at 190
            // and 210 are both 10 away, so the second wins only if its speed is strictly closer.
            const bool prendi = scelta == 0 || (riferimento == 0 && dN2 < migliorN2)
                                || (riferimento != 0 && dM2 <= migliorM2 && dN2 < migliorN2)
                                || (riferimento != 0 && dM2 < migliorM2);
            if (prendi) {
                scelta = riga;
                migliorN2 = dN2;
                migliorM2 = dM2;
                trovato = true;
            }
        }
        // The best distances are left at their start values, so a later row inside the band still
        // replaces this one. For 100 within 20 %, a first row at 130 is held until a second at 110
        // takes over.
        if (*r.n2 >= n2 && scelta == 0) {
            scelta = riga;
            trovato = true;
        }
    }
    return trovato ? scelta : static_cast<int>(righe.size());
}

int CercaRigaRiduttoreTaglia(const std::vector<RigaRicercaRiduttore>& righe, const QString& size, float n2,
                             float riferimento, float percN2)
{
    int scelta = 0;
    float migliorN2 = 999999;
    float migliorM2 = 9999999;
    for (size_t k = 0; k < righe.size(); ++k) {
        const RigaRicercaRiduttore& r = righe[k];
        if (!r.n2 || r.size.compare(size, Qt::CaseInsensitive) != 0 || !Dentro(*r.n2, percN2, n2))
            continue;
        const float dN2 = std::fabs(n2 - *r.n2);
        const float dM2 = std::fabs(riferimento - r.valore);
        if (scelta == 0 || (dM2 <= migliorM2 && dN2 < migliorN2) || dM2 < migliorM2) {
            scelta = static_cast<int>(k) + 1;
            migliorN2 = dN2;
            migliorM2 = dM2;
        }
    }
    return scelta;
}

bool StessoNumeroSalvato(float a, float b)
{
    // The margin is absolute up to 1 and relative above it: 0.00001 for 0.5, but 0.014 for 1400.
    const float scala = std::max({1.0f, std::fabs(a), std::fabs(b)});
    return std::fabs(a - b) <= scala * 1e-5f;
}

int CercaRigaSalvata(const std::vector<RigaRicercaSalvata>& righe, const RiferimentoSalvato& riferimento)
{
    for (size_t k = 0; k < righe.size(); ++k) {
        const RigaRicercaSalvata& r = righe[k];
        if (!r.tipo)
            continue;
        const QString tipo = r.tipo->trimmed();
        bool stessoTipo = true;
        // Without its last character "C412x" equals a saved "C412", whatever the letter case; the
        // fallback on tipoContenuto is case-sensitive. With both names empty, n2 and M2 alone
        // decide.
        if (!riferimento.tipo.isEmpty())
            stessoTipo = tipo.left(tipo.size() - 1).compare(riferimento.tipo.trimmed(), Qt::CaseInsensitive) == 0;
        else if (!riferimento.tipoContenuto.isEmpty())
            stessoTipo = tipo.contains(riferimento.tipoContenuto);
        if (stessoTipo && StessoNumeroSalvato(r.n2, riferimento.n2) && StessoNumeroSalvato(r.m2, riferimento.m2))
            return static_cast<int>(k) + 1;
    }
    return 0;
}
