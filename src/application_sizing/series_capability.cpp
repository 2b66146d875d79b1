/*
 * Decides which series can drive the sized machine by querying each series' catalogue through the
 * shared DBSerie connection. CalcolaSerieAbilitate runs VerificaSerieDisponibile once per series;
 * that picks a standard power and asks Calcolo_RangeN2 for the speeds its gearmotors cover. The
 * pole set comes from ApplicazioneCorrente, so the record must be filled in first. Calcolo_RangeN2
 * queries whichever series DBSerie is on, so the connection has to come before it.
 */
#include "application_sizing/series_capability.h"

#include "application_sizing/application_catalogue.h"
#include "selection_state/application_record.h"
#include "foundation/connections.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "startup/startup.h"
#include "foundation/ui_services.h"
#include "selection_state/catalogue_query.h"
#include "selection_state/records.h"
#include "selection_state/series_availability.h"

FlagSerie CalcolaSerieAbilitate(float potenza, float giri)
{
    const bool c = VerificaSerieDisponibile(QStringLiteral("C"), 3, potenza, giri);
    const bool f = VerificaSerieDisponibile(QStringLiteral("F"), 4, potenza, giri);
    const bool a = VerificaSerieDisponibile(QStringLiteral("A"), 1, potenza, giri);
    const bool kz = VerificaSerieDisponibile(QStringLiteral("KZ"), 5, potenza, giri);
    // The result is dropped on purpose, but the call still stores the proposed power of S and
    // moves DBSerie to that series.
    VerificaSerieDisponibile(QStringLiteral("S"), 2, potenza, giri);
    if (!StatoSelezione.Serie.isEmpty())
        ControllaEsitoDB(CollegaDBSerie(StatoSelezione.Serie));
    const auto flag = [](bool b) { return static_cast<qint16>(b ? -1 : 0); };
    // The flags go out in the order ImpostaFlagSerie reads them by position, not in the order of
    // the tests; the fixed 0 is the place of S.
    return {flag(c), 0, flag(f), flag(kz), flag(a)};
}

void ImpostaFlagSerie(const FlagSerie& flag)
{
    SerieAbilitataC = flag[0];
    SerieAbilitataS = flag[1];
    SerieAbilitataF = flag[2];
    SerieAbilitataKZ = flag[3];
    SerieAbilitataA = flag[4];
}

bool VerificaSerieDisponibile(const QString& serie, int indice, float potenza, float giri)
{
    const short collegata = CollegaDBSerie(serie);
    ControllaEsitoDB(collegata);
    // -1 is the success value of CollegaDBSerie; with anything else there is no catalogue to
    // query.
    if (collegata != -1)
        return false;
    const QString polarita = ApplicazioneCorrente.Polarita;
    const QString tabella = TabellaPotenzePoli(polarita);
    if (tabella.isEmpty()) {
        MsgBox(MessaggioProgramma("APPLICAZIONE ERR RIDUTTORI").arg(serie));
        return false;
    }
    const bool singola = polarita == PolaritaSingola();
    const RecordsetPtr rs = Interroga(DBSerie, CLasseDataBase::CreaSQLOrderNODISTINCT(
        singola ? QStringLiteral("Potenze") : tabella,
        singola ? QStringLiteral("Kw") : QStringLiteral("KwMax,KwMin"), QStringLiteral("IndiceKw ASC")));
    if (!rs) {
        ChiudiInterrogazione(DBSerie);
        return false;
    }
    // About 0.947 of the required power: the catalogue's own margin.
    const auto soglia = static_cast<float>(static_cast<double>(potenza) / 0.95 * 0.9);
    QString proposta;
    // Rows come in ascending IndiceKw, and the first one reaching the threshold wins. For
    // two-speed sets only the first column, KwMax, is compared; KwMin just completes the proposed
    // text.
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        const float kw = ConvertiNumero(rs->Text(0));
        if (kw >= soglia) {
            proposta = singola ? TestoNumero(kw)
                               : TestoNumero(kw) + QStringLiteral(" / ") + TestoNumero(ConvertiNumero(rs->Text(1)));
            break;
        }
    }
    ChiudiInterrogazione(DBSerie);
    // Stored before the speed test, so a series refused for its speed still leaves its proposal
    // here; when no row reaches the threshold the stored text is empty.
    PotenzaSerieApplicazione[static_cast<size_t>(indice)] = proposta;

    QString massimo;
    QString minimo;
    Calcolo_RangeN2(proposta, massimo, minimo);
    if (massimo.isEmpty() || minimo.isEmpty())
        return false;
    // Both comparisons are strict: with gearmotors from 20 to 100 min⁻¹, 50 is accepted while
    // exactly 20 or 100 is refused.
    return ConvertiNumero(minimo) < giri && ConvertiNumero(massimo) > giri;
}

void Calcolo_RangeN2(const QString& potenza, QString& massimo, QString& minimo)
{
    // Cleared first, so that each early return leaves both texts empty, which the caller takes as
    // "no range".
    massimo.clear();
    minimo.clear();
    const QString polarita = ApplicazioneCorrente.Polarita;
    const QString tabella = TabellaPotenzePoli(polarita);
    if (tabella.isEmpty())
        return;
    const QString motoriduttori = NomeTabellaPotenze(tabella, potenza, polarita);
    if (motoriduttori.isEmpty())
        return;
    const RecordsetPtr rs =
        Interroga(DBSerie, CLasseDataBase::CreaSQL(motoriduttori, QStringLiteral("MAX(n2),MIN(n2)")));
    if (rs) {
        rs->MoveFirst();
        massimo = rs->Text(0);
        minimo = rs->Text(1);
    }
    ChiudiInterrogazione(DBSerie);
}
