#pragma once

#include "startup/startup_fixture.h"

#include "foundation/navigation.h"
#include "selection_state/records.h"
#include "startup/ui/main_frame.h"

#include <QCoreApplication>
#include <QSize>

#include <memory>

// Lets the windows unloaded with deleteLater go.
inline void Scarichi()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The program started in the sandbox as far as its windows, with the catalogue's
// pictures: the selection as at a fresh start (an earlier test of the same program
// leaves its own behind), the main frame loaded and the start screen shown.
class FrameCaricato : public AmbienteAvvio {
protected:
    bool ConImmagini() const override { return true; }

    void SetUp() override
    {
        AmbienteAvvio::SetUp();
        AzzeraStato();
        ASSERT_TRUE(Main());
        frame = std::make_unique<MDIForm1>();
        if (dimensioniFrame.isValid())
            frame->resize(dimensioniFrame);
        frame->show();
        ASSERT_TRUE(frame->MDIForm_Load());
        Registra();
    }

    void TearDown() override
    {
        // The screens the test's subsystems registered; the frame takes its own away.
        for (const QString& c : {Comandi::ApriSelezioneGuidata(), Comandi::ApriSelezioneVeloce(),
                                 Comandi::MostraApplicazioni(), Comandi::ScaricaRiassunto(), Comandi::MostraRiassunto(),
                                 Comandi::ApriListaRiassunto(), Comandi::SalvaListaDiLavoro()})
            RegistraComando(c, {});
        frame.reset();
        Scarichi();
        AmbienteAvvio::TearDown();
    }

    // What the program keeps between selections, cleared before it starts.
    virtual void AzzeraStato()
    {
        ResetStatoGlobaleSelezione();
        RiferimentoConfronto = {};
    }
    // The windows of the subsystems under test, registered as the program's start does.
    virtual void Registra() {}

    // The frame's size before it shows (its own when not set).
    QSize dimensioniFrame;
    std::unique_ptr<MDIForm1> frame;
};
