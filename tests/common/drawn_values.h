#pragma once

#include <QString>
#include <QStringList>

#include <map>

#include "drawings/wmf_file.h"

// What a filled drawing says, read back as a reader checks it.

// Every number of the drawing drawn longer or shorter than it says by more than the
// fraction `quota` (or the 1.5 logical units a drawing in whole units rounds to), at
// the scale most of its numbers agree on: "160 drawn 150.2 mm".
QStringList FuoriScala(const FileWmf& file, double quota);

// The texts of a template and of its filled drawing, placeholder by placeholder.
std::map<QString, QString> ValoriSegnaposto(const QString& modello, const QString& disegno);

// The values the template puts on a dimension line of their own that the filled
// drawing does not keep by one (label_layout.h): "36 (text 5)".
QStringList ValoriFuoriQuota(const QString& modello, const FileWmf& disegno);
