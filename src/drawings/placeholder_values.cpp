#include "drawings/placeholder_values.h"

#include <optional>

#include "drawings/drawing_variables.h"
#include "drawings/metafile_class.h"
#include "drawings/template_fill.h"
#include "foundation/environment.h"
#include "foundation/jet_functions.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/runtime_error.h"
#include "foundation/ui_services.h"
#include "selection_state/records.h"
#include "selection_state/text_forms.h"

namespace {

const QString kCalcolata = QStringLiteral("**");

[[noreturn]] void FuoriIntervallo()
{
    throw ErroreRuntime(9, QStringLiteral("Indice non compreso nell'intervallo"));
}

// The first variable with this placeholder; a formula that needs a variable the
// table lacks cannot be computed.
RecVariabileWmf& Variabile(const QString& segnaposto)
{
    const int i = IndiceVariabileWmf(segnaposto);
    if (i < 0)
        FuoriIntervallo();
    return TabellaVariabiliWmf[static_cast<size_t>(i)];
}

// V(p): a value not yet read ("?") counts as 0.
double V(const char* segnaposto)
{
    return ConvertiNumero(Variabile(QString::fromLatin1(segnaposto)).Valore);
}

// A column of the motor row; a Null reads as 0, a missing column is an error.
double M(const Recordset& motore, const char* colonna)
{
    const QVariant v = motore.Value(QString::fromLatin1(colonna));
    return v.isNull() ? 0.0 : ConvertiNumero(v);
}

// A value taken as a number as it stands: no Null, nothing that is no number.
double NumeroDiretto(const QVariant& valore)
{
    if (valore.isNull())
        throw ErroreRuntime(94, QStringLiteral("Utilizzo non valido di Null"));
    bool ok = false;
    const double d = valore.toDouble(&ok);
    if (!ok)
        throw ErroreRuntime(13, QStringLiteral("Tipo non corrispondente"));
    return d;
}

// A text read as a number the way the system reads one: its own decimal mark, and
// nothing else but the number.
double NumeroTesto(const QString& testo)
{
    QString t = testo.trimmed();
    if (SeparatoreDecimale != QLatin1String("."))
        t.replace(SeparatoreDecimale, QStringLiteral("."));
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok)
        throw ErroreRuntime(13, QStringLiteral("Tipo non corrispondente"));
    return d;
}

QString Singolo(double valore)
{
    return TestoNumero(static_cast<float>(valore));
}

// The overall dimension of a "**" variable, or nothing where the series has no
// formula for the placeholder.
std::optional<QString> Calcola(const QString& p, const Recordset& motore)
{
    const QString& serie = StatoSelezione.Serie;
    const bool c = serie == QLatin1String("C"), a = serie == QLatin1String("A"), f = serie == QLatin1String("F"),
               s = serie == QLatin1String("S"), kz = serie == QLatin1String("KZ");
    const auto motoreAsse = [&] { return M(motore, "VV") + M(motore, "LL") / 2; };

    if (p == QLatin1String("#"))
        return Singolo(V("7") + M(motore, "LB"));
    if (p == QLatin1String("7") && f)
        return Singolo(V("7") + M(motore, "LB"));
    if (p == QLatin1String("3")) {
        if (c && SelezioneCorrente.Grandezza >= 70)
            return Singolo(V("7") - V("G") - V("H") - V("I") + motoreAsse());
        if (c)
            return Singolo(V("7") - V("G") - V("H") - V("I") - V("L") + motoreAsse());
        if (a)
            return Singolo(V("7") - V("T") + motoreAsse());
        if (s)
            return Singolo(V("7") - V("G") - V("H") - V("I") + motoreAsse());
        if (kz)
            return Singolo(V("7") + motoreAsse());
        return std::nullopt;
    }
    if (p == QLatin1String("4")) {
        // Below size 70 series C's chain starts at the housing's output face, the shaft's
        // L before it, as in "3": "4" ends on the same foot hole as G.
        if (c && SelezioneCorrente.Grandezza < 70)
            return Singolo(V("7") - V("G") - V("L") + motoreAsse());
        if (c || s)
            return Singolo(V("7") - V("G") + motoreAsse());
        if (a)
            return Singolo(V("7") - V("T") + motoreAsse());
        if (f)
            return Singolo(V("7") + motoreAsse());
        return std::nullopt;
    }
    if (p == QLatin1String("5"))
        return Singolo(V("7") - V("G") - V("H") - V("M") + motoreAsse());
    if (p == QLatin1String("2")) {
        if (c)
            return Singolo(V("R") + M(motore, "AC") / 2);
        if (s)
            return TestoNumero(CostanteGrandezzaS(SelezioneCorrente.Grandezza)
                               + NumeroDiretto(motore.Value(u"AC")) / 2);
        return std::nullopt;
    }
    if (p == QLatin1String("1")) {
        if (c)
            return Singolo(V("R") + M(motore, "AC") / 2);
        if (a)
            return Singolo(V("H") + V("0") / 2);
        if (f) {
            // Variable "0" comes from this motor row whatever its row tag.
            RecVariabileWmf& zero = Variabile(QStringLiteral("0"));
            const QVariant valore = motore.Value(zero.NomeCampo);
            if (valore.isNull())
                throw ErroreRuntime(94, QStringLiteral("Utilizzo non valido di Null"));
            zero.Valore = TestoValore(valore);
            return Singolo(V("I") + V("R") + V("0") / 2);
        }
        if (s) {
            const double l = NumeroTesto(Variabile(QStringLiteral("L")).Valore);
            const double somma = l + NumeroDiretto(motore.Value(u"AC")) / 2;
            return FormatJet(somma, QStringLiteral("##0.0")).toString().replace(QLatin1Char('.'), SeparatoreDecimale);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// One text of the template: the value it shows, if this row gives one.
void ScriviTesto(const QString& testo, const Recordset& riga, const RecordsetPtr& rigaPtr, bool passoMotore,
                 const QString& tagRiga)
{
    if (testo == QLatin1String("<") && ConfigMotore.Leva.isEmpty())
        return;   // no release lever: the mark is no placeholder
    const int i = IndiceVariabileWmf(testo);
    if (i < 0)
        return;
    RecVariabileWmf& v = TabellaVariabiliWmf[static_cast<size_t>(i)];
    if (!EsisteCampo(rigaPtr, v.NomeCampo))
        return;
    if (v.NomeCampo == kCalcolata) {
        if (passoMotore)
            if (const std::optional<QString> valore = Calcola(v.Segnaposto, riga))
                v.Valore = *valore;
        return;
    }
    const QVariant valore = riga.Value(v.NomeCampo);
    if (!valore.isNull() && v.Riga == tagRiga)
        v.Valore = TestoValore(valore);
}

} // namespace

double CostanteGrandezzaS(qint16 grandezza)
{
    switch (grandezza) {
    case 10: return 82.5;
    case 20: return 92.5;
    case 30: return 108.5;
    case 40: return 128.5;
    case 50: return 152;
    default: FuoriIntervallo();
    }
}

void ScriviQuoteWmf(const RecordsetPtr& riga, qint32 modello, bool passoMotore, const QString& tagRiga)
{
    if (!riga)
        return;
    QString buffer;
    if (GestoreWmf.IN_OUT_Testi(modello, buffer, ClasseWMF::TestoRicomincia) != 0)
        return;
    for (;;) {
        buffer = QString(10, QLatin1Char(' '));
        if (GestoreWmf.IN_OUT_Testi(modello, buffer, ClasseWMF::TestoSuccessivo) != 0)
            return;
        try {
            ScriviTesto(PulisciTestoWmf(buffer), *riga, riga, passoMotore, tagRiga);
        } catch (const ErroreRuntime& e) {
            MsgBox(MessaggioProgramma("DISEGNI MES LETTURA QUOTE") + e.Descrizione(), Pulsanti::Ok);
        }
    }
}
