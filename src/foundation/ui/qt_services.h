#pragma once

#include "foundation/ui_services.h"

// The services of the program with windows: QMessageBox, QDesktopServices, and the
// exit through the main frame's unload.
class ServiziQt final : public ServiziInterfaccia {
public:
    Risposta MostraMessaggio(const QString& testo, Pulsanti pulsanti, const QString& titolo,
                             IconaMessaggio icona) override;
    bool ApriUrl(const QUrl& url) override;
    void TerminaProgramma(int codice) override;
};
