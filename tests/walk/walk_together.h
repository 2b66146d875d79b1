#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

#include <vector>

#include "walk_units.h"

class ServiziRegistrati;

// The walk's units quoted together: rows of many series, brakes of different torques,
// two-speed motors, accessories and adapters in one working list, quoted in list order
// and in reverse. Each unit's sheets must read as when that unit is quoted alone: no
// value left over from the unit printed before it.

// A sheet as a reader reads it: its kind and its words in print order, the page's
// number left out.
struct FoglioLetto {
    QString tipo;
    QStringList parole;
};

// How one unit's sheets quoted in company (`insieme`) differ from those quoted alone:
// "data sheet 3: prints 15 in place of 20", one line a sheet; none when they read alike.
QStringList ConfrontaFogli(const std::vector<FoglioLetto>& solo, const std::vector<FoglioLetto>& insieme);

struct EsitoInsieme {
    int unita = 0;          // units in the list
    int nonOfferte = 0;     // units the catalogue refuses on purpose (RifiutoVoluto), left out
    int fogli = 0;          // sheets compared with the unit's quoted alone, both orders
    QStringList differenze; // "<order>: <designation>: <difference>"
};

// The mixed list: of each series, brake motors of both kinds at the smallest and the
// largest size, a two-speed motor alone and with a brake, an adapter, an accessory and a
// lever, the series taken in turn. DBMotori must be connected; DBSerie is connected on
// each series' file here.
std::vector<UnitaGiro> ListaMista(const QDir& catalogo);

// Stores `unita` as one working list and compares each unit's sheets, quoted in list
// order and in reverse, with its sheets quoted alone. A unit that cannot be made or
// printed is a difference too.
void QuotaInsieme(const std::vector<UnitaGiro>& unita, ServiziRegistrati& servizi, EsitoInsieme& esito);
