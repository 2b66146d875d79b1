/*
 * Turns the dialog's choices into a factor looked up in the catalogue. The typed starts pass
 * through AvviamentiDigitati, whose -1 marks a refusal both for ProblemaAvviamenti, which words
 * it, and for CalcolaFattoreApplicazione, which stops before any query. The duty in ConfigMotore
 * is shared state, written through one helper, and only after a query has been made or on cancel.
 */
#include "application_check/service_factor.h"

#include "application_check/check_common.h"
#include "foundation/connections.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/typed_number.h"
#include "selection_state/catalogue_query.h"
#include "selection_state/records.h"

#include <cmath>
#include <limits>

namespace {

constexpr double FattoreGravoso = 1.2;

void ScriviDovere(const QString& classe, const QString& avviamenti, const QString& ore)
{
    ConfigMotore.ClasseCarico = classe;
    ConfigMotore.AvviamentiOra = avviamenti;
    ConfigMotore.OreGiorno = ore;
}

} // namespace

int AvviamentiDigitati(const QString& testo)
{
    // Tested before the number is read, so a blank box counts as 0 and not as a refusal.
    if (testo.trimmed().isEmpty())
        return 0;
    const std::optional<double> letto = LeggiNumeroScritto(testo);
    if (!letto || *letto < 0)
        return -1;
    const double valore = *letto;
    // 2.5 differs from its floor 2 and is refused; 32767 passes and 32768 does not. The range test
    // must precede the cast, because converting a double that does not fit an int is undefined.
    if (valore != std::floor(valore) || valore > std::numeric_limits<qint16>::max())
        return -1;
    return static_cast<int>(valore);
}

QString ProblemaAvviamenti(const QString& testo)
{
    if (AvviamentiDigitati(testo) >= 0)
        return {};
    QString messaggio = MessaggioProgramma("VERIFICA AVV AVVIAMENTI");
    if (MigliaiaAmbigue(testo))
        messaggio += QLatin1Char('\n') + MessaggioMigliaia(testo);
    return messaggio;
}

FattoreApplicazioneDerivato CalcolaFattoreApplicazione(const SceltaFattoreApplicazione& scelta)
{
    FattoreApplicazioneDerivato d;
    const int avviamenti = AvviamentiDigitati(scelta.avviamenti);
    if (avviamenti < 0) {
        d.stato = FattoreApplicazioneDerivato::AvviamentiNonValidi;
        return d;
    }
    // A class outside 0 to 2 becomes empty text, so it is handled with the other missing choices
    // and never reaches the query's filter.
    const QString classe = scelta.classe >= 0 && scelta.classe <= 2 ? QString::number(scelta.classe) : QString();
    if (classe.isEmpty() || scelta.ore.isEmpty() || avviamenti == 0)
        return d;

    // The loop below relies on this column order (Value(0) is Avv_ore, Value(1) is F_A) and on the
    // ascending sort.
    const RecordsetPtr rs = Interroga(
        DBGenerale, CLasseDataBase::CreaSQLWhereOrder(QStringLiteral("Fatt_App"), QStringLiteral("Avv_ore,F_A"),
                                                      QStringLiteral("K = ") + classe + QStringLiteral(" AND Ore = ")
                                                          + NormalizzaNumero(scelta.ore),
                                                      QStringLiteral("Avv_ore")));
    if (!rs) {
        ChiudiInterrogazione(DBGenerale);
        d.stato = FattoreApplicazioneDerivato::NessunaRiga;
        d.fattore = QStringLiteral("0");
        ScriviDovere({}, QStringLiteral("0"), {});
        return d;
    }
    double fattore = 0;
    // The factor is taken before the test, so the last row read wins. With rows for 10, 20 and 40
    // starts, 15 stops at the row for 20, while 50 runs off the end and keeps the factor of 40.
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        fattore = NumeroCatalogo(rs->Value(1));
        if (NumeroCatalogo(rs->Value(0)) >= avviamenti)
            break;
    }
    ChiudiInterrogazione(DBGenerale);

    const float valore = ArrotondaSingola(fattore);
    d.stato = FattoreApplicazioneDerivato::Trovato;
    // The raise works on the factor already rounded to single precision and is rounded again: 1.25
    // becomes 1.5.
    d.fattore = TestoNumero(scelta.gravoso ? ArrotondaSingola(valore * FattoreGravoso) : valore);
    ScriviDovere(classe, QString::number(avviamenti), scelta.ore);
    return d;
}

void AnnullaFattoreApplicazione()
{
    ScriviDovere({}, QStringLiteral("0"), {});
}
