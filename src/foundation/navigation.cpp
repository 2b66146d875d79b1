/*
 * Holds the state the screens share and a table from command names to actions, which EseguiComando
 * looks up and runs before it returns.
 */
#include "foundation/navigation.h"

#include <QHash>

qint16 NuovaSelezioneInCorso = 0;
qint16 StampaInCorso = 0;
qint16 RiassuntoAperto = 0;
QString FileListaCorrente;
RecRiferimentoConfronto RiferimentoConfronto;

namespace {

QHash<QString, AzioneNavigazione>& Registro()
{
    // Built at the first call, so a registration made while other globals are still being
    // initialised finds the table ready.
    static QHash<QString, AzioneNavigazione> registro;
    return registro;
}

} // namespace

void RegistraComando(const QString& comando, AzioneNavigazione azione)
{
    if (azione)
        Registro().insert(comando, std::move(azione));
    else
        Registro().remove(comando);
}

bool ComandoDisponibile(const QString& comando)
{
    return Registro().contains(comando);
}

bool EseguiComando(const QString& comando, const QString& argomento)
{
    const auto trovato = Registro().constFind(comando);
    if (trovato == Registro().constEnd())
        return false;
    // A copy: the action may register or remove commands while it runs.
    const AzioneNavigazione azione = trovato.value();
    azione(argomento);
    return true;
}
