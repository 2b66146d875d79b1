#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

#include "drawings/wmf_file.h"
#include "unit_dimensions.h"

struct CatalogoMotori;
struct DatiSerie;
class ScrittoreDb;

// The WMF side of the catalogue's drawings: the tables that name the templates and
// their placeholders (written into the series databases), and the templates
// themselves, drawn with the program's own metafile writer.

// One drawing variable of a part: the dimension column, the placeholder text the
// template shows, the row tag of series C, A and F ("FULL", "F1", "F2").
struct VariabileDisegno {
    QString colonna;
    QString segnaposto;
    QString riga;
};

// How a series is built, which decides the outline of its dimension drawings.
enum class Disposizione {
    Coassiale,   // C: in line, the output shaft out of the far face, its axis below the motor's
    Parallelo,   // F: output hollow shaft beside the motor axis
    Angolare,    // A: bevel, output shaft across the motor axis
    Vite,        // S: worm, round wheel housing
    ViteKZ,      // KZ: worm, the output across the worm housing, out of its sides
};

// One dimension-drawing template, drawn for one unit: every dimension line as long as
// the value its placeholder takes for that unit (scaled to the template's frame).
struct ModelloQuote {
    enum Vista {
        Laterale,     // part 1: the unit and its input (motor, adapter, shaft) from the side, and from above
        Uscita,       // the output side seen end on: shaft, flange
        Pianta,       // series F, last part: the unit from above
        IngressoKZ,   // series KZ, part 2: the input flange or shaft end on
    } vista = Laterale;
    Disposizione disposizione = Disposizione::Coassiale;
    QString ingresso;          // "S", "P", "PAM", "HS"
    bool cava = false;         // hollow output shaft
    bool doppio = false;       // solid output shaft out of both sides of the housing
    bool flangiaP = false;     // end view: P is an output flange's diameter (else the housing width)
    double flangiaUscita = 0;  // side view: the output flange's diameter, 0 without one
    bool piedi = true;         // stands on feet (else on the housing's base face)
    QStringList segnaposti;    // the texts it shows, every one a placeholder
    // The values the placeholders take for the unit drawn [mm], and besides them the
    // motor's columns (LB, AC, VV, LL, AD) the outline needs.
    QMap<QString, double> misure;
    CorpoRiduttore corpo;      // housing, feet and shafts of the size
    PreStadio preStadio;       // KZR: the helical pre-stage the input stands on (all zero without)
    // The input flanges the template serves (adapters or motor frames, B5 and B14; for a
    // compact motor's, the compact motors): with one only, nothing on the input side
    // varies from the drawn unit.
    int flangeServite = 0;
    // Series KZ's input end view: the housing (and KZR's pre-stage) drawn behind the
    // input. The view measures none of it, so it is stretched with the input's ends.
    bool cassaDietro = true;
    // Series A's side view: AD measured from above, across the terminal box turned to
    // either side, where turned under the motor it would not fit (see ScatoleOltreIFori).
    bool adDallAlto = false;
    // The values the other adapters or motors the template serves give its placeholders
    // (the side view's rule on lengths reads how far each moves its ends); none known,
    // the input's lengths are taken to grow alike.
    std::vector<QMap<QString, double>> altreMisure;

    bool operator==(const ModelloQuote&) const = default;
};

// The templates of one series' dimension drawings, with what each holds.
struct ModelloNominato {
    QString nome;
    ModelloQuote modello;
};

FileWmf DisegnaModelloQuote(const ModelloQuote& m);
// What a side-view template would tie that the units it serves vary apart (an end of
// the housing's on an end of the input's, a height's middle on a centre line), each
// worded; empty when it ties nothing. DisegnaModelloQuote refuses such a template.
QStringList LineeConfuse(const ModelloQuote& m);
// The dimensions of series A's chain along the feet (G, M) of a side-view template whose line
// is shorter than the value it prints, each worded; DisegnaModelloQuote refuses such a
// template.
QStringList QuoteCorte(const ModelloQuote& m);
// The placeholders a side view of the arrangement `d` measures on the feet (the plate's
// thickness, its holes, its ends: HP, N, Q, M, "5", and series A's G and I, the others'
// T across the plate, series C's chain G, H, I to the feet's holes and the overall
// lengths "3" and "4" the program works out from it, the worm series' chain G, H, I
// to the input-side hole and on, and series S's "3" and "4" worked out from it): a view
// without feet prints none of them, and DisegnaModelloQuote refuses one that does.
QStringList QuoteSuiPiedi(Disposizione d);
// Series A's side view that prints AD serves motor frames whose terminal box, turned to
// either side, ends on one side of the feet's holes (N apart) alone: the program's
// stretch across the view from above carries no end past another. The ADs on either
// side, worded, or ""; DisegnaModelloQuote refuses a template that prints AD otherwise.
QString ScatoleOltreIFori(const ModelloQuote& m);
// Whether a motor's terminal box (AD across) counts as ending within the feet's holes
// (`fori` apart): within them, or so little beyond that the stretch took the box's end
// for the hole's (A 50's frame 63, AD 209 against 206, had its AD drawn 6.8 units long).
bool ScatolaDentroIFori(double ad, double fori);
// Accessory and motor-option drawings: a simple part with one dimension per text. The
// parts the unit's model gives (torque arm, anti-vibration kit, fixing screws, torque
// limiter) are drawn in the proportions of `misure`, one row's values in the order of
// the texts; the others in the template's own.
enum class TipoAccessorio { Braccio, Albero, AlberoDoppio, Kit, Flangia, Viti, Limitatore, Rb, Tettuccio,
                            DoppiaEstremita, Servoventilazione };
FileWmf DisegnaAccessorio(TipoAccessorio tipo, const QStringList& segnaposti, const QList<double>& misure = {});
// Each text's dimension line on that drawing over the first text's (0 for a leader):
// a row whose values keep these proportions prints at one scale.
QList<double> ProporzioniAccessorio(TipoAccessorio tipo, int testi);
// A mounting-position drawing: the unit in that position and the four terminal-box
// places in their marker colours.
FileWmf DisegnaPosizione(const QString& posizione);
// A lubrication drawing: the fourteen plugs in their colours, each labelled.
FileWmf DisegnaTappi(bool preStadio);
// The maker's logos and the shrink disc, loose in Disegni/WMF.
FileWmf DisegnaLogo(bool orizzontale);
FileWmf DisegnaCalettatore();

// An accessory or motor-option template and its texts (the columns of its table).
struct ModelloAccessorio {
    QString nome;
    TipoAccessorio tipo;
    QStringList segnaposti;
    QList<double> misure;   // the row it is drawn for, where its part has the unit's measures
};

// Writes the drawing tables of a series into its database (TabellaWmf, the variable
// tables, the accessory tables) and returns the templates they name.
struct ModelliSerie {
    std::vector<ModelloNominato> quote;
    std::vector<ModelloAccessorio> accessori;
};
ModelliSerie ScriviTabelleDisegni(ScrittoreDb& db, const DatiSerie& s, const CatalogoMotori& motori);
