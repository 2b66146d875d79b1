/*
 * Converts flags, numbers and list entries between their in-memory values and the texts that saved
 * selections hold. Numbers are written with the system's decimal separator; reading goes through
 * the lenient number readers and then through Limitato, which rounds and clamps every whole-number
 * result. The functions keep no state of their own, and ProteggiBarre and RipristinaBarre are
 * inverses used around joining and splitting "/"-lists.
 */
#include "selection_state/text_forms.h"

#include "foundation/environment.h"
#include "foundation/jet_sql.h"
#include "foundation/numbers.h"

#include <cmath>
#include <limits>

namespace {

// A number through a display mask, with the system's decimal separator.
QString Formato(double valore, const QString& maschera)
{
    return FormatJet(valore, maschera).toString().replace(QLatin1Char('.'), SeparatoreDecimale);
}

template <class T>
T Limitato(double valore)
{
    // NaN and infinity become 0, since they have no integer counterpart.
    if (!std::isfinite(valore))
        return 0;
    const double arrotondato = std::nearbyint(valore); // the default mode rounds halves to even
    // The range is checked before the cast because converting an out-of-range double to an integer
    // is undefined. For qint16, 40000 gives 32767.
    if (arrotondato > static_cast<double>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    if (arrotondato < static_cast<double>(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    return static_cast<T>(arrotondato);
}

bool Numerico(const QVariant& valore)
{
    switch (valore.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

} // namespace

QString TestoBooleano(qint16 flag)
{
    return flag != 0 ? QStringLiteral("True") : QStringLiteral("False");
}

// True is -1, the value that the selection flags are compared with. An empty text also reads as
// true.
qint16 LeggiBooleano(const QString& testo)
{
    const QString t = testo.trimmed();
    if (t.contains(QLatin1String("Fal")) || t.compare(QLatin1String("Faux"), Qt::CaseInsensitive) == 0
        || t == QLatin1String("0"))
        return 0;
    return -1;
}

QString FormatoPotenza(float valore)
{
    return Formato(static_cast<double>(valore), QStringLiteral("##0.0##"));
}

QString FormatoUnDecimale(float valore)
{
    return Formato(static_cast<double>(valore), QStringLiteral("###.0"));
}

QString FormatoIntero(double valore)
{
    // A value below one half still shows its "0": an empty cell would read as missing data.
    const QString t = Formato(valore, QStringLiteral("####"));
    return t.isEmpty() ? QStringLiteral("0") : t;
}

QString TestoNumeroSalvato(float valore)
{
    // Tries seven digits, then eight, and keeps the first text that reads back equal; nine always
    // suffice for a float. 16777216 fails with seven digits (1.677722E+07) and passes with eight.
    // The comparison comes before the separator is replaced, because toFloat expects a point.
    for (int cifre = 7; cifre < 9; ++cifre) {
        QString t = QString::number(static_cast<double>(valore), 'G', cifre);
        if (t.toFloat() == valore)
            return t.replace(QLatin1Char('.'), SeparatoreDecimale);
    }
    return QString::number(static_cast<double>(valore), 'G', 9).replace(QLatin1Char('.'), SeparatoreDecimale);
}

QString TestoRisultato(float valore)
{
    return TestoNumeroSalvato(valore);
}

QString TestoRisultato(const QString& valore)
{
    return valore;
}

qint16 Intero(const QString& testo)
{
    return Limitato<qint16>(static_cast<double>(ConvertiNumero(testo)));
}

qint32 InteroLungo(const QString& testo)
{
    // Whole-number texts are read exactly; anything else goes through the lenient reader.
    bool ok = false;
    const qlonglong v = testo.trimmed().toLongLong(&ok);
    // Still clamped: "3000000000" parses exactly and gives 2147483647.
    if (ok)
        return Limitato<qint32>(static_cast<double>(v));
    return Limitato<qint32>(static_cast<double>(ConvertiNumero(testo)));
}

qint32 ArrotondaLong(double valore)
{
    return Limitato<qint32>(valore);
}

QString TestoValore(const QVariant& valore)
{
    if (!valore.isValid() || valore.isNull())
        return {};
    switch (valore.typeId()) {
    case QMetaType::Double:
        return TestoNumero(valore.toDouble());
    case QMetaType::Float:
        return TestoNumero(valore.toFloat());
    default:
        return valore.toString();
    }
}

// On false, prezzo is left untouched, so the caller must test the result before using it.
bool LeggiPrezzo(const QVariant& valore, qint32& prezzo)
{
    if (!valore.isValid() || valore.isNull())
        return false;
    if (Numerico(valore)) {
        prezzo = ArrotondaLong(valore.toDouble());
        return true;
    }
    // An empty result from NormalizzaNumero is taken as "not a number".
    const QString normale = NormalizzaNumero(valore.toString().trimmed());
    if (normale.isEmpty())
        return false;
    prezzo = ArrotondaLong(normale.toDouble());
    return true;
}

QString ProteggiBarre(const QString& testo)
{
    QString t = testo;
    // "%" has to go first; the other way round, the "%" of a fresh "%2F" would be escaped again.
    // "a/b%" becomes "a%2Fb%25".
    t.replace(QLatin1Char('%'), QLatin1String("%25"));
    t.replace(QLatin1Char('/'), QLatin1String("%2F"));
    return t;
}

QString RipristinaBarre(const QString& testo)
{
    QString t;
    t.reserve(testo.size());
    // One pass from left to right, so decoded characters are not decoded twice: "%252F" gives
    // "%2F", not "/". A "%" that starts neither code is copied unchanged.
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QStringView resto = QStringView(testo).mid(i, 3);
        if (resto.compare(QLatin1String("%2F"), Qt::CaseInsensitive) == 0) {
            t += QLatin1Char('/');
            i += 2;
        } else if (resto == QLatin1String("%25")) {
            t += QLatin1Char('%');
            i += 2;
        } else {
            t += testo[i];
        }
    }
    return t;
}

bool AdattatoreInElenco(const QString& elenco, const QString& adattatore)
{
    const QString cercato = adattatore.trimmed();
    // An empty adapter would otherwise match an empty entry of the list.
    if (cercato.isEmpty())
        return false;
    for (QString voce : elenco.split(u'/')) {
        if (voce.endsWith(u'*') || voce.endsWith(u'#'))
            voce.chop(1);
        if (voce.trimmed() == cercato)
            return true;
    }
    return false;
}
