#include "foundation/connections.h"

#include "foundation/failure_report.h"
#include "foundation/ui_services.h"

CLasseDataBase DBSerie;
CLasseDataBase DBSerie2;
CLasseDataBase DBMotori;
CLasseDataBase DBApplicazioni;
CLasseDataBase DBRelazioniForme;
CLasseDataBase DBGenerale;
CLasseDataBase DBLingue;
CLasseDataBase DBUpgrade;
CLasseDataBase DBSaveSelezioni;
CLasseDataBase DBClienti;

void ControllaEsitoDB(short esito)
{
    if (esito == -1)
        return;
    const GuastoDatabase guasto = GuastoPerEsito(esito);
    if (!DaSegnalare(guasto))
        return;
    const QString testo = DescriviGuasto(guasto) + QStringLiteral("\n\n") + DomandaInterruzione();
    if (MsgBox(testo, Pulsanti::SiNo, {}, IconaMessaggio::Critico) == Risposta::Si) {
        RichiediChiusura();
        Servizi().TerminaProgramma(1);
    }
}
