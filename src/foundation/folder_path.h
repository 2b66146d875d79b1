#pragma once

#include <QString>

// A folder text as the program keeps it: "/" separators, ending with "/" ("" stays "").
QString NormalizzaCartella(const QString& cartella);
