#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

// Reading the numbers typed into the boxes of the application window. A box is read
// strictly: blanks around, an optional sign, digits with at most one "," or "." as
// the decimal mark; anything else (letters, two marks, a thousand written with the
// language's thousands separator, an empty box where a value is needed) is refused
// with a message that names the box, so that no computation runs on a value the user
// did not mean.

// What a value must satisfy.
enum class Vincolo {
    NonNegativo,   // 0 or more
    Positivo,      // more than 0 (a divisor, a speed, a diameter)
    Frazione,      // more than 0 and at most 1 (an efficiency)
};

// A box as messages name it: the language key of its label (nullptr for labels
// without one) and the label's design caption; and the largest value the machine's
// quantity can sensibly take (0: none beyond what the field holds), so that no
// result runs past its field.
struct Campo {
    const char* chiave;
    const char* didascalia;
    double massimo = 0;
};

// The caption of a box's label in the current language, without the trailing colon
// or blanks; the design caption when the language has none.
QString DescrizioneCampo(Campo campo);

// The one range of a box: the range its label shows ("Raggio del circolo d'attrito
// (0.3 - 0.8)"), read from its caption in the current language; 0 to 90 for an
// inclination in degrees and more than 0 up to 10 mm for the belts' rolling-friction
// lever, whatever their captions show; none when the label shows no range. Leaving
// the box and OK judge by it alone and name it alike.
struct IntervalloCasella {
    double minimo = 0;
    double massimo = 0;
    bool minimoEscluso = false;   // the lowest value itself is refused
};
std::optional<IntervalloCasella> IntervalloMostrato(Campo campo);

// What is wrong with a box's text as the user leaves the box, "<box>: <problem>";
// "" for an empty box (OK asks for it) or a value the box takes.
QString ProblemaDigitato(const QString& testo, Campo campo, Vincolo vincolo);

// While one lives, the readers judge one box alone, the one whose label has the
// language key `chiave`, by its own bounds: every other box reads as 0 without a word,
// and conditions between boxes wait for OK. Leaving a box runs OK's own reading so,
// and the box is judged by what OK would say of it, the same bounds named alike.
class GiudizioCasella {
public:
    explicit GiudizioCasella(QByteArray chiave);
    ~GiudizioCasella();
    GiudizioCasella(const GiudizioCasella&) = delete;
    GiudizioCasella& operator=(const GiudizioCasella&) = delete;

    // The reading read the box (some data do not use it).
    bool Letta() const { return letta_; }
    // What is wrong with it, "<box>: <problem>"; "" when it is taken.
    const QString& Problema() const { return problema_; }

private:
    friend class LettoreCaselle;
    bool Riguarda(Campo campo) const;

    QByteArray chiave_;
    bool letta_ = false;
    QString problema_;
    GiudizioCasella* precedente_;
};

// Strict reading of a typed number; false for anything that is not one.
bool LeggiNumeroDigitato(const QString& testo, double& valore);

// Reads the boxes of one OK. The first failure is kept and every later read returns
// 0, so a caller reads all its boxes and then asks Ok().
class LettoreCaselle {
public:
    // A number stored as the catalogue's single precision.
    float Numero(const QString& testo, Campo campo, Vincolo vincolo);
    // A whole number (diameters, screw lead, pulley count, bevel ratio): rounded half
    // to even and kept within 16 bits.
    qint16 Intero(const QString& testo, Campo campo, Vincolo vincolo);
    // A condition between boxes; false records `problema` (a text of ProblemaCampo)
    // against the box. Left to OK while a GiudizioCasella judges one box.
    void Verifica(bool condizione, Campo campo, const QString& problema);

    bool Ok() const { return errore_.isEmpty(); }
    // "<box>: <problem>", in the current language.
    const QString& Errore() const { return errore_; }

private:
    bool Legge(const QString& testo, Campo campo, double& valore);
    // The box's own bounds, judged on leaving too.
    void Tieni(bool condizione, Campo campo, const QString& problema);
    void Fallisci(Campo campo, const QString& problema);

    QString errore_;
};

// The problems a box can have, as message texts of the current language.
namespace ProblemaCampo {
QString Vuoto();          // nothing typed
QString NonNumero();      // not a number
QString NonPositivo();    // must be more than 0
QString Negativo();       // must not be below 0
QString NonFrazione();    // must lie above 0 and up to 1
QString TroppoGrande();   // beyond what the field can hold
QString FuoriIntervallo(double minimo, double massimo);   // outside the range, which it names
QString OltreIntervalloAperto(double minimo, double massimo);   // not above minimo or past massimo
QString RisultatoOltre(double massimo);  // the data give a result past its field's largest value
QString OltreVincolo();   // an overhang beyond the outer support
} // namespace ProblemaCampo

// Messages of a whole OK that no single box explains.
QString MessaggioNessunaPotenza();     // the data give no power to transmit
QString MessaggioScegliPolarita();     // "Doppia" chosen but no pole pair
