/*
 * Routes message boxes, link opening and program end to whichever services are installed, with a
 * console version as fallback. MsgBox fills in the title, asks Servizi for the current object and
 * counts itself as open for the duration of the call. The installed pointer is not owned: the
 * installer must keep the object alive until it is replaced.
 */
#include "foundation/ui_services.h"

#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {

// Without windows: print the message and take the answer that changes nothing.
class ServiziConsole final : public ServiziInterfaccia {
public:
    Risposta MostraMessaggio(const QString& testo, Pulsanti pulsanti, const QString& titolo,
                             IconaMessaggio) override
    {
        QTextStream(stderr) << titolo << ": " << testo << Qt::endl;
        switch (pulsanti) {
        case Pulsanti::Ok:
            return Risposta::Ok;
        case Pulsanti::OkAnnulla:
        case Pulsanti::SiNoAnnulla:
            return Risposta::Annulla;
        case Pulsanti::SiNo:
            return Risposta::No;
        }
        return Risposta::Ok;
    }
    bool ApriUrl(const QUrl&) override { return false; }
    void TerminaProgramma(int codice) override { std::exit(codice); }
};

ServiziConsole console;
ServiziInterfaccia* attuali = nullptr;
// A counter rather than a flag, because a message box may open another: closing the inner one must
// leave the outer still counted.
int messaggiAperti = 0;

} // namespace

ServiziInterfaccia& Servizi()
{
    return attuali ? *attuali : console;
}

ServiziInterfaccia* ImpostaServizi(ServiziInterfaccia* servizi)
{
    ServiziInterfaccia* prima = attuali;
    attuali = servizi;
    return prima;
}

Risposta MsgBox(const QString& testo, Pulsanti pulsanti, const QString& titolo, IconaMessaggio icona)
{
    ++messaggiAperti;
    const Risposta r = Servizi().MostraMessaggio(testo, pulsanti, titolo.isEmpty() ? TitoloApplicazione() : titolo, icona);
    --messaggiAperti;
    return r;
}

bool MessaggioInCorso()
{
    return messaggiAperti > 0;
}
