#pragma once

#include <QString>

class QComboBox;

// Select the first entry of a drop-down list that matches (see IndiceComboTesto and
// IndiceComboValore in foundation/numbers.h); with no match the selection stays.
// The list is made visible afterwards, as callers expect, when it sits in a window.
// Changing the selection emits the combo box's own signals.
void PosizionaComboTesto(const QString& testo, QComboBox& combo);
void PosizionaComboValore(float valore, QComboBox& combo);
