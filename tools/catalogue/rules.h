#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct CatalogoMotori;
struct DatiVelocita;
struct Motore;
struct Riduttore;

// The rules every row of the catalogue keeps, checked on the rows as the generator makes
// them: a row that breaks one stops the generator, naming the row, as a ratio it cannot
// print does. The catalogue's own test reads the same rules off the written files.

// The efficiency a unit's tables print for input speed kGiriIngresso[giri]: outside
// series KZ one column (RD) for all four speeds, the 1400 min-1 one.
double RendimentoStampato(const Riduttore& u, size_t giri, bool unaColonna);

// Each rating speed's input power is its torque at the efficiency printed for that speed,
// within the rounding of the printed torque and power.
void ControllaRendimentoStampato(const Riduttore& u, bool unaColonna);

// A gearmotor's speed (a two-speed motor's second too) is worked out with the efficiency
// its unit prints for the rating speed of its poles: M2 = 9550 P eta / n2.
void ControllaVelocitaMotoriduttore(const Riduttore& u, const DatiVelocita& d, double kw, int poli, bool unaColonna);

// At one input speed a larger ratio of a type takes no more input power than the ratio
// below it.
void ControllaPotenzaColRapporto(const Riduttore& prima, const Riduttore& dopo);

// At one ratio a faster input takes no more output torque than a slower one: M2 does not
// rise with the input speed.
void ControllaCoppiaColGiri(const Riduttore& u);

// The bolt holes of an output flange of outer diameter p are those of the IEC 60072-1 FF
// flange of that diameter (of the nearest, where none has it).
void ControllaForiFlangia(double p, double foro, const QString& dove);

// A solid output shaft of diameter d and shaft end ld [mm] is an ISO 775 shaft end that
// carries each unit of its size at the rated torque with the rated radial load at half
// its shaft end within fisica::kTensioneAlberoUscita, at every rating speed.
void ControllaAlberoUscita(double d, double ld, const QList<Riduttore>& unita, int grandezza, const QString& dove);

// A solid input shaft of diameter d and length l [mm] is an ISO 775 shaft end, of the
// standard's long or short series, that carries each of its units' input torque at every
// rating speed within fisica::kTorsioneAmmessa.
void ControllaAlberoIngresso(double d, double l, const QList<const Riduttore*>& unita, const QString& dove);

// A sheet of a part the unit carries describes the part its DXF drawings draw on it:
// each of its texts is, within 1 mm, one of the measures of that part (`disegnate`).
void ControllaSchedaParte(const QList<double>& testi, const QList<double>& disegnate, const QString& dove);

// What one row of the quick selection offers: its type ("C412_", "KZR 185_"), the ratios
// its ratio list reads (TabellaHs, else in series KZ RapportiEstra) and its inputs
// ("P+MOT. IEC", "P", "HS" ...).
struct OffertaVeloce {
    QString tipo;
    QList<double> rapporti;
    QStringList ingressi;
};
// Each ratio it offers, with each input, has the rating row the program reads for it:
// TabellaPam for an adapter or motor outside series KZ and for KZR's gearmotor (input
// "P+MOT. IEC"), TabellaHs otherwise (series KZ reads its plain variant there). A row that
// offers no ratio offers nothing it can rate.
void ControllaOffertaVeloce(const OffertaVeloce& o, bool kz, const QList<Riduttore>& unita, const QString& dove);

// The torque a motor's brake is set to: of the torques its brake model offers, the one
// nearest the frame's usual setting `solita` that holds the motor from 1.0 to 3.5 times
// its rated torque (a two-speed motor's larger one, which the brake is sized for).
double CoppiaFrenoMotore(const CatalogoMotori& c, const QString& modello, double solita, const Motore& m);
