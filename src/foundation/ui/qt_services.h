#pragma once

#include "foundation/ui_services.h"

class QUrl;
class QWidget;

// The most a message box shows of its text; the rest is in its details.
inline constexpr int CaratteriMessaggio = 1000;
inline constexpr int RigheMessaggio = 25;
inline constexpr int ParolaMessaggio = 80;

// The services of the program with windows: QMessageBox, the desktop's opener, and the
// exit through the main frame's unload.
class ServiziQt final : public ServiziInterfaccia {
public:
    Risposta MostraMessaggio(const QString& testo, Pulsanti pulsanti, const QString& titolo,
                             IconaMessaggio icona) override;
    bool ApriUrl(const QUrl& url) override;
    void TerminaProgramma(int codice) override;
};

// Opens a document or link with the desktop's opener program (xdg-open), which returns
// at once when it fails but may stay as long as the viewer it started. Waits up to
// `attesaMs` for its answer: false when it ended in failure (no program for the
// document) or could not be started; a failure after that wait is told to the user.
bool ApriConProgramma(const QString& programma, const QUrl& url, int attesaMs);

// The window a message box belongs to: the active one, else the frontmost visible
// window of the program; nullptr when none is shown.
QWidget* FinestraDeiMessaggi();
