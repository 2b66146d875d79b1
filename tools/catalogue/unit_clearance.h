#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

struct CorpoRiduttore;
struct DatiSerie;
struct FormaUscita;
struct ModelloDxf;
struct TagliaRiduttore;

// The parts of a unit that stand on the housing's input face: on the motor axis the
// adapter (bell and flange), the motor with its terminal box, the compact motor, the
// solid input shaft; round the output axis, where it comes out of that face (series C
// and F), the hollow bore's mouth, its shrink disc and a second shaft end. No part of one
// side may pass through a part of the other.

// A part as the box it fills [mm]: x along the motor axis from the output reference,
// y across from the unit's middle plane, z up from the foot base. Seen from the side
// it is x and z, from above x and y.
struct Ingombro {
    QString nome;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0, z0 = 0, z1 = 0;
};

// A round part along the motor axis, from x0 to x1, its axis at height z, radius r.
Ingombro IngombroTondo(const QString& nome, double x0, double x1, double z, double r);

// Two parts meet where their outlines overlap seen from the side and seen from above:
// along the axis their ends may touch (a bore whose mouth a bell closes is closed),
// across and in height they must overlap. Each meeting, worded with the part names and
// the size of the overlap from the side.
QStringList Scontri(const QList<Ingombro>& motore, const QList<Ingombro>& uscita);

// What comes out of the input face round the output axis of a series C or F size, on the
// housing `c` (its output axis height, input face, shaft): a second shaft end (a double
// shaft form), the mouth of each hollow bore (a hollow form), each bore's shrink disc (a
// form for a shrink disc). In series A, S and KZ, whose output runs across the motor
// axis, what stands round it on the housing's sides: the output flanges the size takes
// and series A's shrink disc.
QList<Ingombro> IngombriUscita(const DatiSerie& s, const TagliaRiduttore& t, const CorpoRiduttore& c);
// Series C and F: those of one form `f` of the size.
QList<Ingombro> IngombriFormaUscita(const TagliaRiduttore& t, const CorpoRiduttore& c, const FormaUscita& f);
// Series C and F: whether a motor's terminal box turned under it (position S, towards the
// output axis), from x0 to x1 along the motor axis and reaching `sotto` below it, comes
// within kAriaScatola of what the form `f` brings out of the input face (a hollow form's
// slow shaft too). The catalogue
// then does not offer that position on the form with that motor (Morsettiere_Escluse).
inline constexpr double kAriaScatola = 5;
bool ScatolaSottoControUscita(const TagliaRiduttore& t, const CorpoRiduttore& c, const FormaUscita& f, double x0, double x1, double sotto);
// The largest radius of those parts round the output axis, 0 without any.
double RaggioLatoUscita(const DatiSerie& s, const TagliaRiduttore& t, const CorpoRiduttore& c);

// What stands on the motor axis of a size as its dimension tables give it, on the
// housing `c`: each adapter (TabPam) up to its flange face as wide as the flange; on it
// each IEC motor of its frame (the motor tables) as wide as its body, with a terminal
// box on top or beside it (under it the rule above holds); each compact motor
// (TabCompatti) with its box, alike; the solid input shaft (TabHs).
QList<Ingombro> IngombriIngresso(const DatiSerie& s, const TagliaRiduttore& t, const CorpoRiduttore& c);

// The meetings of a size's parts on the housing `c`, each named with the size.
QStringList ScontriTaglia(const DatiSerie& s, const TagliaRiduttore& t, const CorpoRiduttore& c);
// Every size of the series on its own housing: the generator stops on a meeting,
// naming it, so that the housing model or the size line is mended.
void ControllaIngombri(const DatiSerie& s);

// The same of a DXF drawing of series `serie` as built (every layer of its size at once):
// the parts of the motor and adapter layers against those of the second shaft end, the
// hollow bores and the shrink disc (series C and F), or of every output layer but the
// feet (A, S, KZ), each solid as the box it fills.
// `nome` names the drawing.
QStringList ScontriDxf(const ModelloDxf& m, const QString& nome, const QString& serie, const QSet<QString>& assenti = {});
// The output layers of a series C or F drawing of size `grandezza` that draw what no form of
// the size has (a shrink disc, a second shaft end): a drawing holds the layers of every
// form of its series, and the program offers the size's substitute in place of the others.
QSet<QString> LayerFormeAssenti(const DatiSerie& s, int grandezza);
