/*
 * Gives the check, dynamics, brake life and report code one shared way to test application codes,
 * recognise two-speed pole sets, format figures and read catalogue values. Apart from handing out
 * a modifiable selection row, the functions only read shared state.
 */
#include "application_check/check_common.h"

#include "application_sizing/application_catalogue.h"
#include "foundation/environment.h"
#include "foundation/jet_functions.h"
#include "foundation/numbers.h"

#include <cmath>

bool CodiceHa(const QString& codice, const char* testo)
{
    return CodiceContiene(codice, QLatin1String(testo));
}

bool ApplicazioneHa(const char* testo)
{
    return CodiceHa(CodiceApplicazione, testo);
}

bool SelezioneDuePolarita()
{
    return StatoSelezione.Polarita != PolaritaSingola();
}

bool ApplicazioneDuePolarita()
{
    return ApplicazioneCorrente.Polarita != PolaritaSingola();
}

QString ValoreNonCalcolabile()
{
    return QStringLiteral("-");
}

QString FormatoReport(double valore, const char* maschera)
{
    if (!std::isfinite(valore))
        return ValoreNonCalcolabile();
    // The mask yields a point, swapped afterwards for the system's separator, so 12.5 can appear
    // as 12,5.
    return FormatJet(QVariant(valore), QString::fromLatin1(maschera)).toString().replace(u'.', SeparatoreDecimale);
}

QString FormatoReport(double primo, double secondo, const char* maschera)
{
    // Each half is tested separately, so one may be "-" beside a valid figure.
    return FormatoReport(primo, maschera) + QLatin1Char('/') + FormatoReport(secondo, maschera);
}

double NumeroCatalogo(const QVariant& valore)
{
    if (!valore.isValid() || valore.isNull())
        return 0;
    // Numeric types skip the text conversion; everything else is read through its text.
    switch (valore.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return valore.toDouble();
    default:
        return ConvertiNumero(valore.toString());
    }
}

RecSelezione* RigaSelezione(qint16 riga)
{
    if (riga != 1 && riga != 2)
        return nullptr;
    // Row numbers index the array directly, without a shift, and writes through the pointer change
    // the shared row.
    return &RigheSelezione[static_cast<size_t>(riga)];
}
