#pragma once

#include "common/program_fixture.h"
#include "common/window_input.h"
#include "foundation/environment.h"
#include "foundation/ui/clickable_label.h"
#include "registration.h"
#include "startup/ui/main_frame.h"
#include "startup/ui/start_screen.h"

#include <gtest/gtest.h>

#include <ostream>

// The four languages the fit tests walk, as the start screen's flags choose them.
struct Lingua {
    qint32 codice;
    int bandiera;   // flag of the start screen
    const char* sigla;
};

inline void PrintTo(const Lingua& l, std::ostream* os)
{
    *os << l.sigla;
}

inline const Lingua Lingue[] = {
    {LinguaItaliano, 0, "it"}, {LinguaInglese, 1, "en"}, {LinguaFrancese, 3, "fr"}, {LinguaTedesco, 2, "de"}};

// The program started on a 1280 x 1024 frame, its language chosen by the start
// screen's flag as a user chooses it.
class ProgrammaInLingua : public ProgrammaAvviato, public ::testing::WithParamInterface<Lingua> {
protected:
    ProgrammaInLingua() { dimensioniFrame = QSize(1280, 1024); }

    void SetUp() override
    {
        ProgrammaAvviato::SetUp();
        if (HasFatalFailure())
            return;
        Clic(frame->FormInizio()->Image3[GetParam().bandiera]);
        ASSERT_EQ(LinguaCorrente, GetParam().codice);
    }
    void Registra() override { RegistraSottosistemi(); }
};
