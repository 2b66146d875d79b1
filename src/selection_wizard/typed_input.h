#pragma once

#include <QString>

#include <optional>

// Numbers the user types into the wizard's boxes. The shared converter reads
// anything ("12-3" as 123, "1 000" as 1); a requirement typed wrongly must not turn
// silently into another one, so the wizard accepts only blanks around digits with at
// most one decimal mark, "," or ".". No sign, no exponent.
std::optional<float> LeggiNumeroDigitato(const QString& testo);

// A warning written by its Italian and English texts: the language database's text
// of the message with that Italian text in the user's language; without one, Italian
// for language 10 and English otherwise. New warnings take a key (MessaggioProgramma).
QString TestoAvviso(const char* italiano, const char* inglese);
