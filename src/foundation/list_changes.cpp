/*
 * Keeps an unsaved flag and a change counter for the working list; both marking functions move the
 * counter, and UscitaConfermata uses the flag to decide whether the user is asked.
 */
#include "foundation/list_changes.h"

#include "foundation/language.h"
#include "foundation/navigation.h"
#include "foundation/ui_services.h"

namespace {

bool nonSalvata = false;
unsigned long segno = 0;

} // namespace

bool ListaDiLavoroNonSalvata()
{
    return nonSalvata;
}

void SegnaListaDiLavoroModificata()
{
    nonSalvata = true;
    ++segno;
}

void SegnaListaDiLavoroSalvata()
{
    nonSalvata = false;
    ++segno;
}

unsigned long SegnoListaDiLavoro()
{
    return segno;
}

bool UscitaConfermata()
{
    if (!nonSalvata)
        return true;
    switch (MsgBox(LeggiMessaggio(QStringLiteral("USCITA MES 1"), false), Pulsanti::SiNoAnnulla,
                   LeggiMessaggio(QStringLiteral("USCITA MES 2"), false), IconaMessaggio::Domanda)) {
    case Risposta::Si:
        // A cancelled or failed save leaves the rows unsaved: the user stays with them.
        EseguiComando(Comandi::SalvaListaDiLavoro());
        // The flag is tested, not EseguiComando's result, which tells only whether a command was
        // registered.
        return !nonSalvata;
    case Risposta::No:
        return true;
    default:
        return false;
    }
}
