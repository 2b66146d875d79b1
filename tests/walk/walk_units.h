#pragma once

#include <QDir>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

// Every unit a user can order, read from a series catalogue as the wizard offers it:
// each size, each output form of the size, each input kind with no brake and with
// each brake, every other motor and adapter the size offers, each hollow bore, each
// output flange and flange side, each accessory, each option with a drawing, the
// torque limiter in both positions, the brake release levers and the two-speed motors. A unit is the list-source row of the
// generator's list format (data/lists/README.md), which the program's own selection
// code makes into the working selection.

struct UnitaGiro {
    QString classe;                  // "C UH P freno FA": series, form, input, what varies
    QString serie;
    int grandezza = 0;               // the size, as the designation writes it
    QString tipo;                    // the catalogue type ("C633_", "KZR 72_")
    // Rows of the list format for this unit, one per candidate ratio and motor, in the
    // order they are tried: the first one the catalogue lets a user order is the unit.
    QList<QMap<QString, QString>> candidati;
    // What the unit's pages must show, from the row that ordered it.
    QString albero;                  // hollow bore
    QStringList alberi;              // every bore the unit's size and form offer
    QString flangia;                 // flange letters (series A, C, F, S) or side (KZ)
    QString accessorio;              // Italian name of the accessory ordered
    QString opzione;                 // gear-unit or motor option with a drawing
    QString limitatore;              // L1, L2
    // Why the catalogue itself leaves the unit out, read from its tables: the gear-unit
    // grid of its input never lists the type (for any requirement), or no motor of its
    // candidates is made with the ordered brake.
    bool fuoriGriglia = false;
    bool senzaFreno = false;
};

// The units of one series ("A", "C", "F", "S", "KZ") of the catalogue in `catalogo`.
// DBSerie is connected on the series' file here; DBMotori must be connected.
std::vector<UnitaGiro> UnitaSerie(const QDir& catalogo, const QString& serie);

// Of each class, the units of its smallest and of its largest size.
std::vector<UnitaGiro> EstremiClassi(const std::vector<UnitaGiro>& unita);
