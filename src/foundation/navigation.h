#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// How the screens open one another without including one another.
//
// A window library registers, at program start, the commands that open or show its
// windows; any other window runs them by name. A command nobody registered yet (its
// subsystem is not built into this program) does nothing, and the caller learns it
// from the result, so that a button leading there can stay where it is and do
// nothing. The commands take at most one text argument.

using AzioneNavigazione = std::function<void(const QString& argomento)>;

// Registers (or replaces) the action of a command; an empty action removes it.
void RegistraComando(const QString& comando, AzioneNavigazione azione);
bool ComandoDisponibile(const QString& comando);
// Runs a command; false when nothing is registered under that name.
bool EseguiComando(const QString& comando, const QString& argomento = {});

// The commands of the screens. Each comment says what the registered action must do.
namespace Comandi {
// Start screen: make it the visible screen at (0, 0) (loading it on first use).
inline QString MostraInizio() { return QStringLiteral("Inizio.Mostra"); }
// Series choice window: show it at (0, 0) as it was left (the back buttons).
inline QString MostraSelezione() { return QStringLiteral("Selezione.Mostra"); }
// Series choice window for application mode: AbilitaXApplicazioni, then show at (0, 0).
inline QString MostraSelezioneApplicazioni() { return QStringLiteral("Selezione.MostraApplicazioni"); }
// Search-tolerance window, not modal.
inline QString MostraSetup() { return QStringLiteral("Setup_Percentuali.Mostra"); }
// Selection wizard: load it (once), LoadTab1, place at (0, 0), tab 0, show.
inline QString ApriSelezioneGuidata() { return QStringLiteral("Form1.Apri"); }
// Quick selection: unload it, load it afresh, place at (0, 0), show.
inline QString ApriSelezioneVeloce() { return QStringLiteral("Selezione_Veloce.Apri"); }
// Application window: load it if needed, place at (0, 0), show.
inline QString MostraApplicazioni() { return QStringLiteral("Form2.Mostra"); }
// Summary window: unload it (only run while RiassuntoAperto is set).
inline QString ScaricaRiassunto() { return QStringLiteral("Form_Riassunto.Scarica"); }
// Summary window after the wizard's last tab: load it, place at (0, 0), show (not modal).
inline QString MostraRiassunto() { return QStringLiteral("Form_Riassunto.Mostra"); }
// Summary window on its list page for the list file in the argument, loaded afresh:
// caption "LUNARDESTRO GROUP (" & file & ")", (0, 0), ResettaLista, SchermataLista,
// CaricaListaSalvataGrid, show.
inline QString ApriListaRiassunto() { return QStringLiteral("Form_Riassunto.ApriLista"); }
// Saves the working list as a list file (the current one, or one the user names);
// on success the list counts as saved (SegnaListaDiLavoroSalvata).
inline QString SalvaListaDiLavoro() { return QStringLiteral("Form_Riassunto.SalvaLista"); }
} // namespace Comandi

// Flags of the road between the screens (booleans as -1 / 0); the selection's own
// flags (SelezioneDaApplicazione, ModificaSelezione) are in selection_state/records.h.
// -1 after the summary window's "Nuova selezione"; read by the start screen.
extern qint16 NuovaSelezioneInCorso;
// -1 while the summary window replays saved rows for printing.
extern qint16 StampaInCorso;
// -1 while the summary window is loaded.
extern qint16 RiassuntoAperto;
// Full path of the list file last loaded or saved ("" for none).
extern QString FileListaCorrente;

// The reference of the series comparison: the series, output speed, torque and
// service factor of the selection current when the user switched series. The series
// choice window sets the series at every pick.
struct RecRiferimentoConfronto {
    QString Serie;
    float n2 = 0;
    float M2 = 0;
    float Fs = 0;
    // The rest of the reference, kept by the series comparison of the data panel.
    qint32 Prezzo = 0;          // total price that stands for 100 per cent; 0 = none yet
    QString FormaUscita;        // output form of the primary when the search ran
    QString FlangiaIEC;         // IEC adapter of the primary (gear-unit list)
    QString TipoIngresso;       // input kind a series reached for the first time starts with
    qint16 IndiceStato = 0;     // StatiSerie element of the series the reference was taken in
    qint16 IndiceRiga = 0;      // its first row of RigheConfronto
};
extern RecRiferimentoConfronto RiferimentoConfronto;
