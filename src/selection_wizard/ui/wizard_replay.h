#pragma once

#include "selection_state/snapshot.h"
#include "selection_wizard/replay_plan.h"

#include <vector>

class Form1;

// The replay of a saved selection onto a freshly loaded wizard (RipristinaDatiForm):
// the steps of its replay plan (selection_wizard/replay_plan.h) done on the window's
// controls, through the same handlers a user's clicks, picks and typing run, so that
// every handler recomputes its part. Controls are found by their names ("Command8_2",
// "Label38_3"), those of the configuration tabs included; a step whose control,
// caption or list entry does not exist is skipped, as the catalogue's replay skips it.
//
// Stops when the product list does not hold the saved unit (the user was told) and
// returns false; true when the replay went through.
bool RipristinaDatiForm(Form1& finestra, const RecIstantaneaSelezione& salvata);

// Steps of a replay plan done on the window's controls as above (the grid step finds
// the unit of `salvata`); false when that step found no such unit.
bool EseguiPassiRipristino(Form1& finestra, const std::vector<PassoRipristino>& passi,
                           const RecIstantaneaSelezione& salvata);
