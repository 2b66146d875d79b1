#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <utility>
#include <vector>

#include "selection_state/records.h"

// The output side of a committed unit beside the two product lists: the output forms
// the application allows, the hollow-shaft diameters, and the worm-series rules of the
// torque limiter and the flange side. Catalogue reads go to DBSerie (DBApplicazioni for
// the application's tables); values are quoted, never pasted, into the statements.

// Application mode: the gear-unit options that table `tabella` of the applications
// database allows with output form `forma` of the series whose column is `colonna`
// ("SERIE" & series): its column `colonna` & "_Opz", "/"-joined, goes into
// OpzioniRiduttore from slot 0 on and empties the slots after it; a Null empties them
// all; no row leaves them as they were. Of two codes that exclude each other (the pairs
// of the options tab) only the first is taken, as the options tab would keep only one:
// returns each code left out with the code that excludes it.
std::vector<std::pair<QString, QString>> ImpostaFormeOpzioni(const QString& tabella, const QString& colonna,
                                                             const QString& forma);

// --- hollow shafts (table AlberiCavo) -------------------------------------------------------

// The key of the gearmotor list: the current unit type and output code.
QString ChiaveAlberiMotoriduttori(const RecSelezioneCorrente& corrente);
// The key of the gear-unit list: the catalogue type less its last character (series KZ
// without its first blank), then the output form; series A puts the flange position
// before the form.
QString ChiaveAlberiRiduttori(const RecSelezione& riga, const QString& serie);

// The diameters a type offers, the standard one first: two or three. An empty list
// when the type has no row (no hollow shaft). Diameters left empty in the row are not offered.
QStringList LeggiAlberiCavi(const QString& chiave);
// The diameter the row keeps: the index of `albero` among the diameters, else 0 (the
// standard one). -1 for an empty list.
int AlberoDaScegliere(const QStringList& diametri, const QString& albero);
// Stores the diameter chosen on a list: Albero, and on the gearmotor list SceltaUscita
// (-1 for the standard diameter, 0 for the others).
void ScegliAlbero(RecSelezione& riga, const QString& diametro, int indice, bool listaMotoriduttori);
// Type size of a diameter caption: 8 points up to two characters, 7 beyond.
int PuntiDidascaliaAlbero(const QString& didascalia);

// --- series KZ: torque limiter and flange side ---------------------------------------------

// The limiter is offered for sizes 44 to 86 and every output but "FR".
bool LimitatoreOfferto(const QString& uscita, qint16 grandezza);
// A row whose limiter position follows its flange side: type holding "49" or "44", form
// "FA", a limiter and a flange.
bool LimitatoreLegatoAlLato(const RecSelezione& riga);
// "L1" or "L2" for limiter position 1 or 2.
QString CodiceLimitatore(int posizione);
// Stores flange side 1 or 2 of a worm unit (Flangia and LatiFlangia hold the side).
void ImpostaLatoFlangiaKZ(RecSelezione& riga, int lato);
// The side a worm unit's flange goes to when its positions are `posizione` ("1", "2",
// "1/2"): the row's side when the unit offers it, else the first side offered; 0 when
// it offers none.
int LatoFlangiaKZ(const QString& posizione, const RecSelezione& riga);
