#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <vector>

#include "motors_data.h"
#include "series_data.h"
#include "writer.h"

// The parts of a series database; each writes its own tables (series*.cpp).

inline Colonna ColonnaTesto(const QString& n) { return {n, Colonna::Testo}; }
inline Colonna ColonnaNumero(const QString& n) { return {n, Colonna::Numero}; }
inline Colonna ColonnaIntero(const QString& n) { return {n, Colonna::Intero}; }

// What a gearmotor delivers at one motor speed.
struct DatiVelocita {
    double n1 = 0, n2 = 0, m2 = 0, fs = 0, rendimento = 0;
};

// One row of a gearmotor table: a gear unit with a compact motor (Motcom), an IEC
// motor (Motpam) or both, at the motor's speed (two-speed motors: both speeds).
struct RigaMotoriduttore {
    const Riduttore* riduttore = nullptr;
    const Motore* compatto = nullptr;   // Motcom; in series KZ the IEC motor of kind "S"
    const Motore* iec = nullptr;        // Motpam
    DatiVelocita prima, seconda;

    const Motore& UnMotore() const { return iec ? *iec : *compatto; }
};

// One gearmotor table of a power index: its name, power(s) and rows by ascending n2.
struct TabellaMotoriduttori {
    QString nome;
    QString polarita;       // "2/4/6" or a two-speed pair "2/8"
    double kw = 0, kwMin = 0;
    QList<RigaMotoriduttore> righe;

    QString Motore() const;      // input-kind letters offered: "S/P", "P", "S" or ""
};

// Every gearmotor table of a series, single-speed first, then the pole pairs.
QList<TabellaMotoriduttori> Motoriduttori(const DatiSerie& s, const CatalogoMotori& m);

// The IEC motor of a gear unit's adapter list that a motor text names: frame number.
int NumeroTelaio(const Motore& m);

void ScriviImmagini(ScrittoreDb& db, const DatiSerie& s);
void ScriviGriglie(ScrittoreDb& db, const DatiSerie& s, const QList<TabellaMotoriduttori>& tabelle,
                   const CatalogoMotori& m);
void ScriviSelezioneVeloce(ScrittoreDb& db, const DatiSerie& s);
void ScriviUscita(ScrittoreDb& db, const DatiSerie& s);
void ScriviOpzioni(ScrittoreDb& db, const DatiSerie& s);
void ScriviPrezzi(ScrittoreDb& db, const DatiSerie& s);
void ScriviPesiQuote(ScrittoreDb& db, const DatiSerie& s, const CatalogoMotori& m);

// Picture file names, one rule for every table that names them.
QString ImmagineForma(const DatiSerie& s, const QString& forma);   // "C_UP.bmp"

// Text of the mounting-form variants (KZ: type keys with and without the blank).
QStringList ChiaviTipoForma(const QString& chiave, const QString& forma);
