/*
 * Keeps two tables for the whole program, both keyed by window address: work not yet saved and
 * cell values still being typed. A window fills them with callbacks, and nothing is stored about
 * the work itself, so each query calls back into the windows for their present state. On the way
 * out the typed values are taken first, since taking one can create unsaved work; then either a
 * joint question or the separate ones decide. An entry stays until its window registers again
 * without functions.
 */
#include "foundation/unsaved_work.h"

#include "foundation/language.h"
#include "foundation/list_changes.h"
#include "foundation/navigation.h"
#include "foundation/ui_services.h"

#include <QStringList>

#include <map>
#include <vector>

namespace {

std::map<const void*, LavoroNonSalvato>& Registrati()
{
    // Built at the first call, so a registration made early in the program's start still finds the
    // table ready.
    static std::map<const void*, LavoroNonSalvato> lavori;
    return lavori;
}

std::map<const void*, ValoreInScrittura>& InScrittura()
{
    static std::map<const void*, ValoreInScrittura> valori;
    return valori;
}

} // namespace

void RegistraLavoroNonSalvato(const void* finestra, LavoroNonSalvato lavoro)
{
    // Both functions are called later without a test, so an entry lacking either is never stored.
    if (lavoro.impronta && lavoro.domanda)
        Registrati()[finestra] = std::move(lavoro);
    else
        Registrati().erase(finestra);
}

QString ImprontaLavoroNonSalvato()
{
    QString impronta;
    // The map is ordered by address, so the same windows always join in the same order and the
    // text changes only with their work.
    for (const auto& [finestra, lavoro] : Registrati())
        impronta += lavoro.impronta();
    return impronta;
}

bool LavoroNonSalvatoLasciato()
{
    // A copy: a window may go away while its question is open.
    const std::map<const void*, LavoroNonSalvato> lavori = Registrati();
    // A refusal stops the round, but answers already given stand: work saved or discarded by
    // earlier windows is not brought back.
    for (const auto& [finestra, lavoro] : lavori)
        if (!lavoro.impronta().isEmpty() && !lavoro.domanda())
            return false;
    return true;
}

void RegistraValoreInScrittura(const void* finestra, ValoreInScrittura valore)
{
    if (valore.inCorso && valore.prendi)
        InScrittura()[finestra] = std::move(valore);
    else
        InScrittura().erase(finestra);
}

bool ValoreInScritturaPresente()
{
    for (const auto& [finestra, valore] : InScrittura())
        if (valore.inCorso())
            return true;
    return false;
}

bool ValoriInScritturaPresi()
{
    // Walks a copy because prendi runs the window's own code, which may register or remove entries
    // and would upset a loop over the table itself.
    const std::map<const void*, ValoreInScrittura> valori = InScrittura();
    for (const auto& [finestra, valore] : valori)
        if (valore.inCorso() && !valore.prendi())
            return false;
    return true;
}

void ValoriInScritturaPresiSenzaChiedere()
{
    const std::map<const void*, ValoreInScrittura> valori = InScrittura();
    for (const auto& [finestra, valore] : valori) {
        if (!valore.inCorso())
            continue;
        // The result of prendi is ignored here: a refusal cannot hold the user back.
        if (valore.prendiSenzaChiedere)
            valore.prendiSenzaChiedere();
        else
            valore.prendi();
    }
}

bool UscitaDalProgrammaConfermata()
{
    if (!ValoriInScritturaPresi())
        return false;
    std::vector<LavoroNonSalvato> tenuti;
    // Read only after the typed values were taken, so that work they produced is counted.
    for (const auto& [finestra, lavoro] : Registrati())
        if (!lavoro.impronta().isEmpty())
            tenuti.push_back(lavoro);
    // The joint question needs both sides: with only a window's work or only list rows at stake,
    // the separate questions follow. One window without voci, salvabile or salva also sends all of
    // them there.
    bool perTutti = ListaDiLavoroNonSalvata() && !tenuti.empty();
    for (const LavoroNonSalvato& lavoro : tenuti)
        perTutti = perTutti && lavoro.voci && lavoro.salvabile && lavoro.salva;
    // The list's question comes only if every window let its work go.
    if (!perTutti)
        return LavoroNonSalvatoLasciato() && UscitaConfermata();

    // One question: what each window would drop, then the list's rows; the list can
    // always be kept in a list file.
    QStringList parti;
    for (const LavoroNonSalvato& lavoro : tenuti)
        parti << lavoro.voci();
    parti << MessaggioProgramma("USCITA MES PERSO LISTA") << MessaggioProgramma("USCITA MES SALVA TUTTO");
    switch (MsgBox(parti.join(u'\n'), Pulsanti::SiNoAnnulla, LeggiMessaggio(QStringLiteral("USCITA MES 2"), false),
                   IconaMessaggio::Domanda)) {
    case Risposta::Si:
        // Each part kept in turn; one refused or cancelled keeps the user with the rest.
        for (const LavoroNonSalvato& lavoro : tenuti)
            if (lavoro.salvabile() && !lavoro.salva())
                return false;
        EseguiComando(Comandi::SalvaListaDiLavoro());
        // The command gives no result here, so the list itself is asked: still unsaved means that
        // the user stays.
        return !ListaDiLavoroNonSalvata();
    case Risposta::No:
        return true;
    default:
        return false;
    }
}
