/*
 * Looks up the weight of a gearbox in the catalogue and adds the motor's weight to it.
 * LeggiPesoRiduttore picks table and row condition from the input type, series and brake in the
 * working records, and takes the column from the output form. PesoUnita turns the result into a
 * whole-number text, with an empty text meaning an unknown weight throughout.
 */
#include "selection_state/weight.h"

#include "foundation/connections.h"
#include "foundation/numbers.h"
#include "selection_state/catalogue_query.h"
#include "selection_state/records.h"
#include "selection_state/text_forms.h"

#include <QStringList>

#include <cmath>

namespace {

// The value enters the SQL as it stands, so callers must pass a text quoted by SqlTesto or a
// normalised number.
QString Uguale(const char* colonna, const QString& valore)
{
    return QString::fromLatin1(colonna) + QStringLiteral(" = ") + valore;
}

} // namespace

QString LeggiPesoRiduttore(const QString& tipo, const QString& codiceIngresso, const QString& valoreTaglia,
                           const QString& formaUscita)
{
    const QString& tipoIngresso = StatoSelezione.TipoIngresso;
    const bool serieKZ = StatoSelezione.Serie == QLatin1String("KZ");
    QString tabella;
    QStringList condizione;
    QStringList chiavi = {tipo};
    // Series KZ with input "S" does not use the compact tables and falls to TabPam in the next
    // branch.
    if (tipoIngresso == QLatin1String("S") && !serieKZ) {
        const QString& freno = ConfigMotore.Freno;
        tabella = freno == QLatin1String("FD")   ? QStringLiteral("TabCompatti_HT_FD")
                  : freno == QLatin1String("FA") ? QStringLiteral("TabCompatti_HT_FA")
                                                 : QStringLiteral("TabCompatti_HT");
        condizione << Uguale("Tipo", SqlTesto(tipo)) << Uguale("Entrata", SqlTesto(codiceIngresso))
                   << Uguale("Motore", SqlTesto(valoreTaglia));
        chiavi << codiceIngresso << valoreTaglia;
    } else if (tipoIngresso == QLatin1String("S") || tipoIngresso == QLatin1String("P")
               || tipoIngresso == QLatin1String("PAM")) {
        tabella = QStringLiteral("TabPam");
        // The frame is compared as a number: only a number may stand there.
        const QString flangia = NormalizzaNumero(tipoIngresso == QLatin1String("P")
                                                     ? TestoNumero(ConvertiNumero(valoreTaglia))
                                                     : valoreTaglia.trimmed());
        condizione << Uguale("Tipo", SqlTesto(tipo)) << Uguale("Flangia", flangia);
        // The normalised frame is checked too, because an empty one would leave the condition
        // without a right-hand side.
        chiavi << valoreTaglia.trimmed() << flangia;
    } else if (tipoIngresso == QLatin1String("HS")) {
        tabella = QStringLiteral("TabHs");
        condizione << Uguale("Tipo", SqlTesto(tipo));
    } else {
        return {};
    }
    // Leaves before the query is opened, so there is nothing to close on this path.
    for (const QString& chiave : chiavi)
        if (chiave.isEmpty())
            return {};

    const RecordsetPtr rs = Interroga(DBSerie, CLasseDataBase::CreaSQLWhere(
        tabella, QStringLiteral("*"), condizione.join(QStringLiteral(" AND "))));
    QString peso;
    if (rs) {
        rs->MoveFirst();
        const QString colonna = QStringLiteral("KG") + formaUscita;
        const QVariant valore = EsisteCampo(rs, colonna) ? rs->Value(colonna) : QVariant();
        // A row without this column or with Null in it gives "0", whereas no recordset gives an
        // empty text.
        peso = valore.isValid() && !valore.isNull() ? TestoValore(valore) : QStringLiteral("0");
    }
    ChiudiInterrogazione(DBSerie);
    return peso;
}

QString PesoUnita(const QString& pesoRiduttore, const QString& pesoMotore, bool motoriduttore)
{
    if (pesoRiduttore.isEmpty())
        return {};
    double peso = ConvertiNumeroDoppio(pesoRiduttore);
    if (motoriduttore)
        peso += ConvertiNumeroDoppio(pesoMotore);
    // Rounding happens once, after the sum, with halves going to even: 10 plus 2.5 gives "12".
    return QString::number(static_cast<qint64>(std::nearbyint(peso)));
}
