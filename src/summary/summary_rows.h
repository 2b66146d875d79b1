#pragma once

#include <QString>

#include <vector>

#include "summary/summary_page.h"

// The row texts of the summary page, before they are placed (summary_page.cpp places
// them). Shared by the three blocks' builders.

// Where the tool tip of a row's caption comes from.
enum class AiutoRiga {
    DallaChiave,      // the help text of the caption's key
    Nessuno,
    DaAltraChiave,    // the help text of another key
    UgualeDidascalia, // the caption text itself
};

// A row whose caption and tool tip come from table Messaggi.
RigaRiassunto RigaMessaggio(int slot, const QString& chiave, const QString& valore, const QString& unita,
                            AiutoRiga aiuto = AiutoRiga::DallaChiave, const QString& chiaveAiuto = {});

// "a / b", the form of a value at the two speeds of a two-speed motor.
QString Coppia(const QString& prima, const QString& seconda);

// The application block: its header (slot 15) and the rows of slots 16 to 30 that the
// application type, the pole set and the application code call for, before the hide
// rule (rows whose value is "" or "0" are dropped by the caller).
std::vector<RigaRiassunto> RigheApplicazione();
