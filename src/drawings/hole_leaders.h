#pragma once

#include <QLineF>
#include <QPointF>

#include <optional>
#include <vector>

#include "drawings/label_layout.h"
#include "drawings/wmf_file.h"

// A hole that no dimension line measures: a bolt hole named by its diameter on a
// leader. The stretch sizes such a hole by that value, as it sizes what a dimension
// line measures by its line; left to its neighbourhood, a flange's bolt holes came out
// up to twice their size.
struct ForoRichiamato {
    double valore = 0;   // the diameter on the leader [mm]
    QPointF inizio;      // where the leader starts, on or in the hole
    // Seen end on: the hole's circle (first) and those of its like on the same pitch
    // circle (Ellipse records), and the circle they are placed on or in, if any: their
    // places follow it, so that they stay on it however the drawing stretches.
    std::vector<size_t> cerchi;
    std::optional<size_t> intorno;
    // Seen edge on: the bore's two edges (their y, or x when they run up and down) and
    // its axis between them if drawn, for the hole and for each one like it beside.
    struct Bordi {
        double da = 0, a = 0;
        std::optional<double> asse;
    };
    std::vector<Bordi> bordi;
    bool bordiOrizzontali = true;
};

// The holes the drawing names on leaders: a plain number standing over a shelf, not on
// a dimension line, whose leader starts on a circle or on a bore seen edge on (two
// parallel edges as long). `valori` and `tratti`: the drawing's values on their lines
// and its straight lines, as ValoriSuQuota and TrattiDisegno read them.
std::vector<ForoRichiamato> ForiRichiamati(const FileWmf& file, const std::vector<ValoreSuQuota>& valori,
                                           const std::vector<QLineF>& tratti);
