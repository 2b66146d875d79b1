#pragma once

#include <QStringList>

// The working selection field by field, one "Record.Field=value" line each: selection
// row 1, the selection inputs, the current selection with its designations, the motor
// configuration and the choices around them. Two selections are the same when their
// lines are.
QStringList StatoSelezioneInRighe();
