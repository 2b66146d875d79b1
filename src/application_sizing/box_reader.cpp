/*
 * Turns the text typed in a box into a number, or into a message that names the box and its
 * problem. LettoreCaselle keeps the first failure, after which its further readings give 0, so a
 * caller can read a whole frame and check once at the end. While a GiudizioCasella is alive the
 * same readings serve to judge a single box: failures elsewhere are dropped and reading goes on.
 * Limits come from the range printed in a box's label where there is one, otherwise from the
 * Vincolo passed in.
 */
#include "application_sizing/box_reader.h"

#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/typed_number.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// The belts' friction box holds the rolling-friction lever of the carrying rollers, in
// mm (1 mm for steel rollers), whatever its caption shows: a catalogue may caption it
// with the chains' coefficient and its range, "(0.2 - 0.6)". Ten times a steel
// roller's is the most it takes.
constexpr double LevaRotolamentoMassima = 10;

// A message of the language database, or the Italian text when the key has none.
QString Testo(const char* chiave)
{
    return MessaggioProgramma(chiave);
}

// Null during an ordinary OK. It is one plain pointer for all readers, so judges and readings
// belong on the same thread.
GiudizioCasella* giudizioAttivo = nullptr;

} // namespace

// Registers itself and remembers the judge it displaces, so judges can be nested. They must end in
// reverse order of creation, which local variables do by themselves.
GiudizioCasella::GiudizioCasella(QByteArray chiave)
    : chiave_(std::move(chiave)), precedente_(std::exchange(giudizioAttivo, this))
{
}

GiudizioCasella::~GiudizioCasella()
{
    giudizioAttivo = precedente_;
}

bool GiudizioCasella::Riguarda(Campo campo) const
{
    // Compares the characters of the key, not the pointers. A box without a key concerns no judge.
    return campo.chiave && chiave_ == campo.chiave;
}

QString DescrizioneCampo(Campo campo)
{
    QString testo = campo.chiave ? LeggiTestoBreve(QString::fromLatin1(campo.chiave), false) : QString();
    if (testo.trimmed().isEmpty())
        testo = QString::fromUtf8(campo.didascalia);
    testo = testo.simplified();
    // Callers append ": " themselves, so the label's own colons go first: "Peso : :" becomes "Peso
    // :" and then "Peso".
    while (testo.endsWith(u':'))
        testo = testo.chopped(1).trimmed();
    return IntervalliConSeparatore(testo);
}

std::optional<IntervalloCasella> IntervalloMostrato(Campo campo)
{
    // Without a range the caller falls back on its Vincolo. The fixed ranges below are tested
    // before the label is read, so they win over whatever it shows.
    if (!campo.chiave)
        return std::nullopt;
    // An inclination is an angle from the level to the upright, whatever its label says.
    if (qstrcmp(campo.chiave, "APPLICAZIONE L130") == 0 || qstrcmp(campo.chiave, "APPLICAZIONE L136 7") == 0)
        return IntervalloCasella{0.0, 90.0};
    // A lever of 0 would leave the rollers without friction.
    if (qstrcmp(campo.chiave, "APPLICAZIONE L115 1") == 0)
        return IntervalloCasella{0.0, LevaRotolamentoMassima, true};
    // Finds the first pair such as "(0.2 - 0.6)" or "[10-20]", with point or comma decimals. Signs
    // are not accepted, so a label with a negative limit shows no range.
    static const QRegularExpression intervallo(
        QStringLiteral(R"([\(\[]\s*(\d+(?:[.,]\d+)?)\s*-\s*(\d+(?:[.,]\d+)?)\s*[\)\]])"));
    const auto leggi = [](const char* chiave) -> std::optional<IntervalloCasella> {
        QString testo = LeggiTestoBreve(QString::fromLatin1(chiave), false);
        if (testo.trimmed().isEmpty())
            testo = LeggiTestoBreve(QString::fromLatin1(chiave), true);
        const QRegularExpressionMatch m = intervallo.match(testo);
        if (!m.hasMatch())
            return std::nullopt;
        const double minimo = LeggiNumeroMostrato(m.captured(1)).value_or(0);
        const double massimo = LeggiNumeroMostrato(m.captured(2)).value_or(0);
        // Equal or reversed limits, such as "(6 - 2)", count as no range; otherwise no value could
        // ever satisfy them.
        if (!(minimo < massimo))
            return std::nullopt;
        return IntervalloCasella{minimo, massimo};
    };
    // For the screw the two ranges are joined: 0.1 to 0.2 and 0.02 to 0.05 would give 0.02 to 0.2.
    // If the second label shows none, the first stands alone.
    std::optional<IntervalloCasella> r = leggi(campo.chiave);
    // The screw's one box takes either kind's coefficient, each under its own label.
    if (r && qstrcmp(campo.chiave, "APPLICAZIONE L36 0") == 0)
        if (const auto sfere = leggi("APPLICAZIONE L36 1"))
            r = IntervalloCasella{std::min(r->minimo, sfere->minimo), std::max(r->massimo, sfere->massimo)};
    return r;
}

QString ProblemaDigitato(const QString& testo, Campo campo, Vincolo vincolo)
{
    // An empty box is no problem here, while the reader itself would refuse it.
    if (testo.trimmed().isEmpty())
        return {};
    LettoreCaselle l;
    l.Numero(testo, campo, vincolo);
    return l.Errore();
}

bool LeggiNumeroDigitato(const QString& testo, double& valore)
{
    // A failure also leaves 0 in the value, so only the return tells it from a typed 0.
    const std::optional<double> v = LeggiNumeroScritto(testo);
    valore = v.value_or(0);
    return v.has_value();
}

bool LettoreCaselle::Legge(const QString& testo, Campo campo, double& valore)
{
    valore = 0;
    // Marked before any early return, so the box counts as read even when its text is refused.
    if (giudizioAttivo && giudizioAttivo->Riguarda(campo))
        giudizioAttivo->letta_ = true;
    if (!Ok())
        return false;
    if (testo.trimmed().isEmpty()) {
        Fallisci(campo, ProblemaCampo::Vuoto());
        return false;
    }
    if (MigliaiaAmbigue(testo)) {
        Fallisci(campo, MessaggioMigliaia(testo));
        return false;
    }
    if (!LeggiNumeroDigitato(testo, valore)) {
        Fallisci(campo, ProblemaCampo::NonNumero());
        return false;
    }
    // Numero converts to float next, and converting a value beyond that type's range is undefined;
    // 1e39 stops here.
    if (std::fabs(valore) > static_cast<double>(std::numeric_limits<float>::max())) {
        Fallisci(campo, ProblemaCampo::TroppoGrande());
        return false;
    }
    return true;
}

float LettoreCaselle::Numero(const QString& testo, Campo campo, Vincolo vincolo)
{
    double valore = 0;
    if (!Legge(testo, campo, valore))
        return 0;
    const float v = static_cast<float>(valore);
    // The range is tested on the double, not the float: 0.6 as a float is about 0.60000002 and
    // would fail a limit of 0.6. A lower limit of 0 is itself accepted only under NonNegativo,
    // while a limit of 0.2 is accepted under each constraint.
    if (const auto r = IntervalloMostrato(campo)) {
        // The range the box shows is its one range: what the value must satisfy
        // besides (more than 0, at most 1) narrows it, and the message names it whole.
        const bool escluso = r->minimoEscluso || (r->minimo <= 0 && vincolo != Vincolo::NonNegativo);
        // A label showing 0.2 to 1.5 on a fraction is narrowed to 0.2 to 1.
        const double massimo = vincolo == Vincolo::Frazione ? std::min(r->massimo, 1.0) : r->massimo;
        const bool dentro = (escluso ? valore > r->minimo : valore >= r->minimo) && valore <= massimo;
        Tieni(dentro, campo,
              escluso ? ProblemaCampo::OltreIntervalloAperto(r->minimo, massimo)
                      : ProblemaCampo::FuoriIntervallo(r->minimo, massimo));
    } else {
        // These tests use the float that is returned, so 1e-60, which rounds to 0, is refused as
        // not positive.
        switch (vincolo) {
        case Vincolo::NonNegativo:
            Tieni(v >= 0, campo, ProblemaCampo::Negativo());
            break;
        case Vincolo::Positivo:
            Tieni(v > 0, campo, ProblemaCampo::NonPositivo());
            break;
        case Vincolo::Frazione:
            Tieni(v > 0 && v <= 1, campo, ProblemaCampo::NonFrazione());
            break;
        }
    }
    // A maximum of 0 or less means no extra limit. It applies on top of the checks above, and
    // Tieni keeps the earlier message if both fail.
    if (campo.massimo > 0)
        Tieni(valore <= campo.massimo, campo, ProblemaCampo::FuoriIntervallo(0, campo.massimo));
    // Under a judge the error stays empty, so a value refused by these checks is still returned
    // and the reading continues with it.
    return Ok() ? v : 0;
}

qint16 LettoreCaselle::Intero(const QString& testo, Campo campo, Vincolo vincolo)
{
    double valore = 0;
    if (!Legge(testo, campo, valore))
        return 0;
    // 2.5 gives 2 and 3.5 gives 4; 0.5 gives 0, which is then refused unless zero is allowed.
    const double intero = std::nearbyint(valore);   // halves to even
    // Tested before the cast, which could not hold more: 32767.4 passes as 32767, 32767.5 rounds
    // to 32768 and is refused. The test is symmetric, so -32768 is refused too.
    if (std::fabs(intero) > std::numeric_limits<qint16>::max()) {
        Fallisci(campo, ProblemaCampo::TroppoGrande());
        return 0;
    }
    const auto v = static_cast<qint16>(intero);
    if (vincolo == Vincolo::NonNegativo)
        Tieni(v >= 0, campo, ProblemaCampo::Negativo());
    else
        Tieni(v > 0, campo, ProblemaCampo::NonPositivo());
    return Ok() ? v : 0;
}

void LettoreCaselle::Verifica(bool condizione, Campo campo, const QString& problema)
{
    // A condition between boxes waits for OK: on leaving one box the others may not
    // be typed yet.
    if (!giudizioAttivo)
        Tieni(condizione, campo, problema);
}

void LettoreCaselle::Tieni(bool condizione, Campo campo, const QString& problema)
{
    if (!condizione && Ok())
        Fallisci(campo, problema);
}

void LettoreCaselle::Fallisci(Campo campo, const QString& problema)
{
    // Returning before errore_ is set keeps Ok() true, which lets the reader reach the judged box
    // after other boxes fail. Of that box's problems the first is kept.
    if (GiudizioCasella* g = giudizioAttivo) {
        if (g->Riguarda(campo) && g->problema_.isEmpty())
            g->problema_ = DescrizioneCampo(campo) + QStringLiteral(": ") + problema;
        return;
    }
    // Callers come here only while no error is held, so this never replaces an earlier message.
    errore_ = DescrizioneCampo(campo) + QStringLiteral(": ") + problema;
}

namespace ProblemaCampo {
QString Vuoto() { return Testo("APPLICAZIONE ERR 1"); }
QString NonNumero() { return Testo("APPLICAZIONE ERR 2"); }
QString NonPositivo() { return Testo("APPLICAZIONE ERR 3"); }
QString Negativo() { return Testo("APPLICAZIONE ERR 4"); }
QString NonFrazione() { return Testo("APPLICAZIONE ERR 5"); }
QString TroppoGrande() { return Testo("APPLICAZIONE ERR 6"); }
QString FuoriIntervallo(double minimo, double massimo)
{
    // The message needs two place markers, the lower-numbered one for the minimum.
    return Testo("APPLICAZIONE ERR 10")
        .arg(TestoNumero(minimo), TestoNumero(massimo));
}
QString OltreIntervalloAperto(double minimo, double massimo)
{
    // An open range from 0 to 1 is just what the fraction message describes, so a label of 0 to 5
    // narrowed by Frazione ends up here.
    if (minimo == 0 && massimo == 1)
        return NonFrazione();
    return Testo("APPLICAZIONE ERR 12").arg(TestoNumero(minimo), TestoNumero(massimo));
}
QString RisultatoOltre(double massimo)
{
    return Testo("APPLICAZIONE ERR 11").arg(TestoNumero(massimo));
}
QString OltreVincolo() { return Testo("APPLICAZIONE ERR 7"); }
} // namespace ProblemaCampo

QString MessaggioNessunaPotenza()
{
    // Serves both Ok and ElencaCoppie, each of which wraps it in its own message form.
    return Testo("APPLICAZIONE ERR 8");
}

QString MessaggioScegliPolarita()
{
    return Testo("APPLICAZIONE ERR 9");
}
