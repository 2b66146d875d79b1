#pragma once

#include <QString>
#include <QtGlobal>

// The shared values of the summary window and its saved list: which list row is
// current and which rows go to printing. The quotation composer reads the last two
// (with the list itself, saved_list_page.h) when it prints, previews or exports.

// Position of the current list row (1 = first), 0 for none.
extern qint16 RigaListaCorrente;
// -1 while every row of the list is to be printed ("Stampa Tutto"); otherwise the
// position of the print box ticked last (0: none).
extern qint16 ModoStampaLista;
// While ModoStampaLista is -1: the print box ticked last, put aside by "Stampa Tutto"
// and kept up to date with the ticks, so that "Stampa selezione" can bring it back.
extern qint16 ModoStampaPrecedente;
// Positions of the ticked print boxes, ascending, joined by "/" ("1/3/4"); "" for none.
extern QString RigheDaStampare;

// The only list name the program writes.
inline QString NomeListaLavoro() { return QStringLiteral("NomeLista"); }

// Commands the summary window runs on windows of other subsystems (registered by them;
// an unregistered command leaves the button without effect, and the user is told).
namespace ComandiRiassunto {
// Quick selection window: show it again at (0, 0) exactly as it was left (the summary
// page's back button after a quick selection).
inline QString MostraSelezioneVeloce() { return QStringLiteral("Selezione_Veloce.Mostra"); }
// Quotation composer: load it, place it at (0, 0) and show it on the working selection.
inline QString ApriOfferta() { return QStringLiteral("AutocomposizioneOfferta.Apri"); }
} // namespace ComandiRiassunto

// The maker's support address that the e-mail button opens (setting "EmailAssistenza").
QString IndirizzoEmailAssistenza();
