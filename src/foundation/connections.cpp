#include "foundation/connections.h"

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
    const QString testo = QStringLiteral("Errore ") + QString::number(esito) + QStringLiteral(" Interrompere il programma ?");
    if (MsgBox(testo, Pulsanti::SiNo) == Risposta::Si)
        Servizi().TerminaProgramma(1);
}
