#pragma once

#include <QString>

#include <optional>
#include <vector>

// The searches for the grid row that best matches the required data, as pure rules
// over the grid's own rows in the grid's order: element k of a vector is grid row
// k + 1, and every result is a grid row (1-based), 0 when none is chosen. Numbers are
// the catalogue's 50 Hz values.

// A gearmotor grid row as the search reads it (Null motors are empty optionals).
struct RigaRicercaMotoriduttore {
    float n2 = 0;
    float fs = 0;
    std::optional<QString> motcom;
    std::optional<QString> motpam;
};
struct ParametriRicercaMotoriduttore {
    QString tipoIngresso;       // "S" examines the compact motor, "P" the IEC one
    QString serie;              // "KZ" examines both, the compact first
    float percN2 = 20;          // PercPosizionamentoN2
    float percFs = 100;         // PercPosizionamentoFs
};
// Among the rows whose n2 and Fs lie within the tolerances, the one closest in fs and
// n2, preferring 4-pole motors; else the first row faster than required; else the last.
int CercaRigaMotoriduttore(const std::vector<RigaRicercaMotoriduttore>& righe, float n2, float fs,
                           const ParametriRicercaMotoriduttore& parametri);

// A gear-unit grid row: n2 of the input speed (Null skips the row), and the second
// quantity of the search (M2 of the input speed, or the computed Fs).
struct RigaRicercaRiduttore {
    std::optional<float> n2;
    float valore = 0;
    QString size;
};
// Within the n2 band the row closest in the second quantity, then in n2 (with a
// reference of 0, closest in n2); else the first row at least as fast as required;
// else the last row.
int CercaRigaRiduttore(const std::vector<RigaRicercaRiduttore>& righe, float n2, float riferimento,
                       float percN2);
// Only the rows of one size, within PercFiltroN2PamHs on n2; no fallback.
int CercaRigaRiduttoreTaglia(const std::vector<RigaRicercaRiduttore>& righe, const QString& size, float n2,
                             float riferimento, float percN2);

// The row of a saved selection: its catalogue type and the output speed and torque
// stored with it. The type matches a row whose type, less its placeholder character,
// equals the saved one (or, for an old row without it, contains the series and size);
// n2 and M2 must be the stored ones. The first such row, 0 when none: the caller
// tells the user, it never restores another unit.
struct RigaRicercaSalvata {
    std::optional<QString> tipo;
    float n2 = 0;
    float m2 = 0;
};
struct RiferimentoSalvato {
    QString tipo;               // catalogue type less its last character ("C412", "KZ 44")
    QString tipoContenuto;      // fallback: series and size ("C41", "KZR 44")
    float n2 = 0;
    float m2 = 0;
};
int CercaRigaSalvata(const std::vector<RigaRicercaSalvata>& righe, const RiferimentoSalvato& riferimento);
// Stored numbers go through the general number format and back: equal within that.
bool StessoNumeroSalvato(float a, float b);
