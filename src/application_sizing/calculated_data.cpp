/*
 * Builds the texts of the calculated-data panel and checks that the results fit its fields.
 * CreaDatiCalcolati chooses message keys and symbols from the record and passes each value through
 * Riga, which looks up the description and appends the unit. RisultatoOltreIlCampo is a separate
 * check on the same results and reports through ProblemaCampo. Nothing here changes the record or
 * the results.
 */
#include "application_sizing/calculated_data.h"

#include "application_sizing/application_catalogue.h"
#include "application_sizing/box_reader.h"
#include "foundation/environment.h"
#include "foundation/jet_functions.h"
#include "foundation/language.h"
#include "foundation/numbers.h"

#include <cmath>

namespace {

QString Messaggio(const char* chiave)
{
    return LeggiMessaggio(QString::fromLatin1(chiave), false);
}

RigaDatiCalcolati Riga(const char* chiave, const char* simbolo, double valore, const char* unita)
{
    return {true, Messaggio(chiave), QString::fromLatin1(simbolo),
            FormatoDatiCalcolati(valore) + QString::fromUtf8(unita)};
}

} // namespace

QString FormatoDatiCalcolati(double valore)
{
    // Any "." in the formatted text becomes SeparatoreDecimale, so 12.5 shows as 12,5 where the
    // mark is a comma.
    return FormatJet(valore, QStringLiteral("####0.0#")).toString().replace(QLatin1Char('.'), SeparatoreDecimale);
}

DatiCalcolati CreaDatiCalcolati(const RecApplicazione& rec, const RisultatiApplicazione& ris)
{
    // Two-speed records take the odd message keys 1, 3 and 5 in the first three rows, single-speed
    // ones the even keys 0, 2 and 4.
    const bool doppia = rec.Polarita != PolaritaSingola();
    DatiCalcolati d;
    d.Righe[0] = Riga(doppia ? "APPLICAZIONE MS 1" : "APPLICAZIONE MS 0", "Mr2=", ris.CoppiaRichiesta, "  Nm");
    d.Righe[1] = Riga(doppia ? "APPLICAZIONE MS 3" : "APPLICAZIONE MS 2", "Pr2=",
                      static_cast<double>(ConvertiNumero(ris.PotenzaRichiesta)), "  kW");
    d.Righe[2] = Riga(doppia ? "APPLICAZIONE MS 5" : "APPLICAZIONE MS 4", "nr2=",
                      static_cast<double>(ConvertiNumero(ris.GiriRichiesti)), "  min⁻¹");

    const QString& c = rec.Codice;
    const auto ha = [&c](const char* t) { return CodiceContiene(c, QLatin1String(t)); };
    const double carico = ris.CaricoRadialeApplicazione;
    // For SV codes "2" is tested before "6" and "5", so a code holding both shows the axial load.
    // When no test matches, the fourth row keeps Visibile false and stays hidden.
    if (ha("SV")) {
        if (ha("2"))
            d.Righe[3] = Riga("APPLICAZIONE MS 6", "Ra2=", carico, "  N");
        else if (ha("6") || ha("5"))
            d.Righe[3] = Riga("APPLICAZIONE MS 7", "Rn2=", carico, "  N");
    } else if (ha("3") || ha("2") || ha("5") || ha("6")) {
        d.Righe[3] = Riga("APPLICAZIONE MS 8", "Rc2=", carico, "  N");
    }
    const bool dueMotori = ha("TR") && rec.NumeroMotorizzazioni == 2;
    d.Titolo = Messaggio(dueMotori ? "APPLICAZIONE MS 9" : "APPLICAZIONE MS 10");
    return d;
}

QString RisultatoOltreIlCampo(const RisultatiApplicazione& ris)
{
    const struct {
        const char* simbolo;
        double valore;
        double massimo;
    } campi[] = {
        {"Mr2=", static_cast<double>(ris.CoppiaRichiesta), 999999},
        {"Pr2=", static_cast<double>(ConvertiNumero(ris.PotenzaRichiesta)), 99999},
        {"nr2=", static_cast<double>(ConvertiNumero(ris.GiriRichiesti)), 9999},
        {"Ra2=", static_cast<double>(ris.CaricoRadialeApplicazione), 999999},
    };
    for (const auto& c : campi)
        if (!(std::fabs(c.valore) <= c.massimo))
            return QString::fromLatin1(c.simbolo) + QLatin1Char(' ') + ProblemaCampo::RisultatoOltre(c.massimo);
    return {};
}
