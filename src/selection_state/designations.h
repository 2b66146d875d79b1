#pragma once

#include <QString>
#include <QtGlobal>

// The current selection and its designations. CaricaRigaSelezione decomposes row
// 1 or 2 of RigheSelezione into SelezioneCorrente; the two builders then compose the
// gear-unit and motor designations from SelezioneCorrente, ConfigMotore and the
// choice globals. Call CaricaRigaSelezione after every change of the row or its
// configuration, then the builders.

// Decomposes RigheSelezione[riga] (1 or 2) into SelezioneCorrente; a gear-unit row
// without a motor also clears the motor data (AzzeraDatiMotore).
void CaricaRigaSelezione(qint16 riga);
// The gear-unit designation, stored in SelezioneCorrente.DesignazioneRiduttore;
// "" (nothing stored) while row 1 is not valid.
QString CreaDesignazioneRiduttore();
// The motor designation, stored in SelezioneCorrente.DesignazioneMotore; "" for
// gear units, and "" (nothing stored) while row 1 is not valid.
QString CreaDesignazioneMotore();

// The stages of a catalogue type: the digit before its "_" ("A703_" 3, "C414_" 4);
// series KZ's types carry none and have two, as has a type without a digit there.
qint16 StadiRiga(const QString& tipoCatalogo);
