#pragma once

#include <QStringList>

class QWidget;

// The inputs (lists, boxes, buttons) below `radice` that show no tool tip, by object
// name; the inner parts of a list or a box are not counted.
QStringList IngressiSenzaSuggerimento(QWidget* radice);
