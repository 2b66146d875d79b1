#pragma once

#include <QString>
#include <QtGlobal>

// Which series the user may choose, and which catalogue table lists the
// gearmotors of a motor power.

// Writes `valore` (-1 or 0) into the five SerieAbilitataX flags.
void ImpostaSerieAbilitate(qint16 valore);
// Narrows the flags to the series that can serve the application `codice` of the
// sub-type table `tabella` (DBApplicazioni), and records each series' allowed
// output forms in SerieAbilitate. No row, or no code or table to look for one:
// "nessuna serie abilitata".
void LeggiSerieAbilitate(const QString& codice, const QString& tabella);
// The power index table of a pole set ("2/4/6" -> "Potenze", "2/4" -> "Potenze2_4" ...); "" for any other.
QString TabellaPotenzePoli(const QString& polarita);
// The gearmotor table of a power in the index table of DBSerie; "" when none.
// Two-speed powers are "KwMax / KwMin". `guasto`, when given, tells whether the
// catalogue could not be read (the failure went to ControllaEsitoDB).
QString NomeTabellaPotenze(const QString& tabella, const QString& potenza, const QString& polarita,
                           bool* guasto = nullptr);
