#pragma once

#include <QString>

#include <optional>

// Numbers the user types into the wizard's boxes. The shared converter reads
// anything ("12-3" as 123, "1 000" as 1); a requirement typed wrongly must not turn
// silently into another one, so the wizard accepts only blanks around digits with at
// most one decimal mark, "," or ".". No sign, no exponent.
std::optional<float> LeggiNumeroDigitato(const QString& testo);

// Warnings of the wizard that have no key in the language database: Italian for
// language 10, English otherwise, as the system's fixed warnings are.
QString TestoAvviso(const char* italiano, const char* inglese);
