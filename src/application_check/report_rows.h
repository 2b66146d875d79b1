#pragma once

#include <QString>

#include <array>
#include <optional>

// The rows of the application report: on the left what the driven machine needs
// (block I), on the right what the chosen unit delivers (block F), seven rows each,
// shown top to bottom in the order 4, 0, 1, 2, 3, 5, 6. Each kind of machine has its
// filler; the fillers of travel drives, conveyors and the positioner also store the
// load the unit can carry (CaricoTrasportabile, CaricoTrasportabile2).
//
// A row is three labels: caption, unit and value. A filler may write a label, show
// it, hide it, or leave it as it is; a hidden label keeps its old text.

enum class Visibilita { Invariata, Mostra, Nascondi };

struct EtichettaReport {
    std::optional<QString> testo;   // written when set
    Visibilita visibilita = Visibilita::Invariata;
};

struct RigaReport {
    QString chiave;                 // message key of the caption ("" for a fixed text or none)
    EtichettaReport didascalia;
    EtichettaReport unita;
    EtichettaReport valore;
};

// The order in which the rows stand from the top.
inline constexpr std::array<int, 7> OrdineRigheReport{4, 0, 1, 2, 3, 5, 6};

struct RigheReport {
    std::array<RigaReport, 7> iniziali;   // block I
    std::array<RigaReport, 7> finali;     // block F
};

// The rows for the current application (VisualizzaDatiApplicazione without the
// dynamics panel): the filler of the first type code that CodiceApplicazione holds.
// Captions are read from the message table in the current language. A value the data
// cannot give (a zero roller or wheel diameter) is shown as "-" and the load it would
// have stored is 0.
RigheReport RigheReportApplicazione();

// The fillers, for tests.
RigheReport VisualizzaApplicazioneSA();
RigheReport VisualizzaApplicazioneSV();
RigheReport VisualizzaApplicazioneSR();
RigheReport VisualizzaApplicazioneST();
RigheReport VisualizzaApplicazioneTR_N();
RigheReport VisualizzaApplicazioneTR_C();
RigheReport VisualizzaApplicazioneRULLI();
RigheReport VisualizzaApplicazionePosizionatore_Circolare();

// Units of the report.
QString UnitaGiriReport();          // "[min" U+00A8 U+00B9 "]"
QString UnitaGiriTavolaReport();    // "[min " U+00A8 U+00B9 "]"
