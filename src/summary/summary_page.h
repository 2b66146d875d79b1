#pragma once

#include <QRect>
#include <QString>
#include <QtGlobal>

#include <vector>

// The summary page of the current selection as data: three boxed blocks (gear unit
// or gearmotor, motor, application), each a list of rows of four texts (caption,
// value, unit, extra) with the places where the window puts their labels. The window
// only creates and places labels; everything it shows is worked out here from the
// shared selection state, so that the page can be checked without a window.
//
// Places and sizes are in twips inside the summary page (15 twips = 1 pixel).

struct RigaRiassunto {
    int slot = 0;                // the builder's row slot (gear unit 0-14, application 15-30, motor 0-15)
    QString chiave;              // language key of the caption ("" for a fixed caption)
    QString didascalia;
    QString aiuto;               // tool tip of the caption
    QString valore;              // " " shows the caption alone (application header)
    QString unita;
    QString extra;               // a symbol after the caption (the motor's phi)
    bool immagineInerzia = false; // the unit is the inertia picture, placed at `unitaPosto`
    bool adattaDidascalia = false; // the caption label sizes itself to its text (header)
    QRect didascaliaPosto;
    QRect valorePosto;
    QPoint unitaPosto;           // the unit label sizes itself to its text
    QPoint extraPosto;

    bool MostraValore() const { return valore != QLatin1String(" "); }
};

struct BloccoRiassunto {
    bool visibile = false;
    QString titolo;              // the block title's caption ("" keeps the translated one)
    std::vector<RigaRiassunto> righe;
};

struct PaginaRiassunto {
    BloccoRiassunto riduttore;    // Label10(0), Shape1
    BloccoRiassunto motore;       // Label10(1), Shape2
    BloccoRiassunto applicazione; // Label10(2), Shape3; its first row is the header
};

// Design places of the page.
namespace PostiRiassunto {
inline constexpr int AltoPrimaRiga = 405;
inline constexpr int AltezzaRiga = 270;          // caption labels
inline constexpr int AltezzaIntestazione = 240;  // the application header, sized to its text
inline constexpr int Interlinea = 70;
inline constexpr int SinistraDidascalia = 135;
// The caption column is as wide as the longest caption of the four languages needs
// ("Charge radiale en sortie Rn2 [N]"); the value and unit columns follow it at their
// designed distances, inside the same box.
inline constexpr int LarghezzaDidascalia = 2880;
inline constexpr int SinistraValore = SinistraDidascalia + LarghezzaDidascalia + 75;
inline constexpr int LarghezzaValore = 1365;
inline constexpr int AltezzaValore = 240;
inline constexpr int SinistraUnita = SinistraValore + 1425;
inline constexpr int SinistraMotore = 6120;
inline constexpr int SinistraValoreMotore = SinistraMotore + LarghezzaDidascalia + 75;
inline constexpr int SinistraUnitaMotore = SinistraValoreMotore + 1440;
inline constexpr int LarghezzaDidascaliaApplicazione = 3000;
inline constexpr int SpazioColonne = 50;
inline constexpr int ScostamentoSecondaColonna = 5500;
inline constexpr int FondoApplicazione = 4995 + 2805;   // bottom edge of the application box
inline constexpr int TwipsPerCarattere = 110;         // the motor's extra symbol after its caption
} // namespace PostiRiassunto

// Builds the page from StatoSelezione, row 1 of RigheSelezione, ConfigMotore, the
// application record and its check results, reading captions from the language
// database. Rows whose value is empty (and, in the gear-unit and application blocks,
// exactly "0") are left out; the others follow each other 70 twips apart.
PaginaRiassunto CreaRiassunto();

// A number under a format mask of the catalogue ("####0.0#"), with the system's
// decimal mark: "#" an optional digit, "0" a required one (0 under "####" is "").
QString FormatoMaschera(double valore, const QString& maschera);

// The weight of the selected unit as the summary shows it, by the one rule of every
// page (PesoUnita): gear unit and motor added for gearmotors, the gear unit alone
// otherwise, in whole kilograms.
QString PesoRiassunto();

// True for every pole set but the single-speed one ("2/4/6").
bool PoliDueVelocita(const QString& polarita);
