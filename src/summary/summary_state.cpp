/*
 * Defines the shared list values, which start with no row current or ticked, and looks up the
 * support address.
 */
#include "summary/summary_state.h"

#include "startup/startup.h"

qint16 RigaListaCorrente = 0;
qint16 ModoStampaLista = 0;
qint16 ModoStampaPrecedente = 0;
QString RigheDaStampare;

QString IndirizzoEmailAssistenza()
{
    return LeggiImpostazione(QStringLiteral("EmailAssistenza"), QStringLiteral("assistenza@lunardestro.example"));
}
