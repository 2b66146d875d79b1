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
// The quick selection composes a gearmotor from its size's pole entries (`poles`): every
// pole count or pair the size's gearmotor tables sell is one of them, else the product
// lists sell a gearmotor the quick selection cannot make. Each size line that lacks one,
// with what it lacks; the generator stops on any.
QStringList PoliNonOfferti(const DatiSerie& s, const QList<TabellaMotoriduttori>& tabelle);
void ControllaPoliVeloci(const DatiSerie& s, const QList<TabellaMotoriduttori>& tabelle);
void ScriviUscita(ScrittoreDb& db, const DatiSerie& s);
void ScriviOpzioni(ScrittoreDb& db, const DatiSerie& s, const CatalogoMotori& motori);
void ScriviPrezzi(ScrittoreDb& db, const DatiSerie& s);
void ScriviPesiQuote(ScrittoreDb& db, const DatiSerie& s, const CatalogoMotori& m);

// The mass of a type in one output form [kg] as the weight tables hold it, "extra" kg
// added (kMassaAlberoVeloce: the solid input shaft of TabHs, the gear unit alone).
inline constexpr double kMassaAlberoVeloce = 0.3;
double MassaForma(const DatiSerie& s, const TipoSerie& t, const FormaUscita& f, double extra);
// The oil a type holds in a mounting position [l], as table Olio holds it.
double OlioPosizione(const TipoSerie& t, const QString& posizione);
// Every type's housing holds what the tables say it holds: the mass of the gear unit
// alone between kDensitaMinima and kDensitaMassima kg per dm3 of its envelope (the
// height, length and width of its size's dimension row) and the oil of every mounting
// position within kOlioMassimo of it. The generator stops on a type that breaks either,
// naming its size line, so that the housing model or the value is mended.
inline constexpr double kDensitaMinima = 1.0, kDensitaMassima = 5.0, kOlioMassimo = 0.5;
void ControllaInvolucri(const DatiSerie& s);
// The torque a type carries per kg of its mass: the highest rated torque of its rows at
// any input speed over its mass in the weight tables' first form (TabHs). Every series
// keeps kCoppiaPerMassaMinima to kCoppiaPerMassaMassima Nm per kg (data/series/README.md):
// a type outside is a housing too heavy or too light for its torque. Series C and F fall
// below only on a size marked face-offset, whose motor offset what stands on the input face
// holds, not its train (InterasseDallaFaccia). The generator stops on a type outside, and on
// a size so marked whose trains hold the offset or whose types all keep the band, naming
// its size line.
inline constexpr double kCoppiaPerMassaMinima = 12.0, kCoppiaPerMassaMassima = 30.0;
double CoppiaPerMassa(const DatiSerie& s, const TipoSerie& t);
QStringList TipiFuoriBanda(const DatiSerie& s);
void ControllaCoppiaPerMassa(const DatiSerie& s);

// Picture file names, one rule for every table that names them.
QString ImmagineForma(const DatiSerie& s, const QString& forma);   // "C_UP.bmp"

// Text of the mounting-form variants (KZ: type keys with and without the blank).
QStringList ChiaviTipoForma(const QString& chiave, const QString& forma);
