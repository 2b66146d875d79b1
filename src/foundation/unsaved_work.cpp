#include "foundation/unsaved_work.h"

#include <map>

namespace {

std::map<const void*, LavoroNonSalvato>& Registrati()
{
    static std::map<const void*, LavoroNonSalvato> lavori;
    return lavori;
}

} // namespace

void RegistraLavoroNonSalvato(const void* finestra, LavoroNonSalvato lavoro)
{
    if (lavoro.impronta && lavoro.domanda)
        Registrati()[finestra] = std::move(lavoro);
    else
        Registrati().erase(finestra);
}

QString ImprontaLavoroNonSalvato()
{
    QString impronta;
    for (const auto& [finestra, lavoro] : Registrati())
        impronta += lavoro.impronta();
    return impronta;
}

bool LavoroNonSalvatoLasciato()
{
    // A copy: a window may go away while its question is open.
    const std::map<const void*, LavoroNonSalvato> lavori = Registrati();
    for (const auto& [finestra, lavoro] : lavori)
        if (!lavoro.impronta().isEmpty() && !lavoro.domanda())
            return false;
    return true;
}
