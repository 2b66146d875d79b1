/*
 * Takes the running program through its windows as a user would, calling click handlers and
 * filling in the widgets. A test opens the wizard for a series, enters the gearmotor's data on its
 * input page and then goes on page by page. State that outlives a window is reset around each
 * test.
 */
#include "common/program_fixture.h"

#include "common/window_input.h"

#include "foundation/ui/clickable_label.h"
#include "selection_wizard/ui/wizard_extensions.h"
#include "selection_wizard/ui/wizard_flags.h"
#include "selection_wizard/ui/wizard_registration.h"
#include "selection_wizard/ui/wizard_window.h"
#include "selection_wizard/wizard_globals.h"
#include "startup/ui/series_choice.h"
#include "startup/ui/start_screen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

void ProgrammaAvviato::AzzeraStato()
{
    FrameCaricato::AzzeraStato();
    AzzeraStatoProcedura();
    CaricamentoInCorso = 0;
    SelezioneAvviata = 0;
    // Cleared here and again in TearDown, so extensions set by one test do not reach the next.
    Estensioni() = {};
}

void ProgrammaAvviato::TearDown()
{
    FrameCaricato::TearDown();
    Estensioni() = {};
}

Form1* ProgrammaAvviato::Apri(int serie)
{
    frame->FormInizio()->Image1_Click(2);
    frame->FormSelezione()->Image1_MouseDown(serie);
    return FormSelezioneGuidata();
}

void ProgrammaAvviato::Motoriduttore(Form1* f, int tipo, int polarita, const QString& potenza, const QString& fs,
                                     const QString& n2)
{
    // A failed ASSERT leaves only this method; the calling test goes on.
    ASSERT_NE(f, nullptr);
    Clic(f->Command8[tipo]);
    if (polarita != 0)
        f->Option1[polarita]->click();
    // An empty power keeps entry 0, the first of the list. Otherwise "1.1" is looked for as
    // written, then as "1,1".
    int voce = 0;
    if (!potenza.isEmpty()) {
        voce = f->ComboPotenze->findText(potenza);
        if (voce < 0)
            voce = f->ComboPotenze->findText(QString(potenza).replace(QLatin1Char('.'), QLatin1Char(',')));
    }
    ASSERT_GE(voce, 0) << "no power " << potenza.toStdString();
    Scegli(f->ComboPotenze, voce);
    Digita(f->Text_FA, fs);
    Digita(f->Text_n2, n2);
    Clic(f->Image6[0]);
}

Form1* ProgrammaAvviato::MotoriduttoreIec(int serie, const QString& n2)
{
    Form1* f = Apri(serie);
    // EXPECT, since ASSERT can only be used where nothing is returned; the null is passed on to
    // the caller.
    EXPECT_NE(f, nullptr);
    if (f)
        Motoriduttore(f, 2, 0, QStringLiteral("1.1"), QStringLiteral("1.2"), n2);
    return f;
}

void ProgrammaAvviato::AvantiFinoAllaFine(Form1* f)
{
    // The open window is compared before `f` is used, as a click may have replaced it. The loop
    // also stops when a click leaves the page unchanged, or it would run for ever.
    while (FormSelezioneGuidata() == f && f->Scheda() != Form1::SchedaIngresso) {
        const int prima = f->Scheda();
        Clic(f->Image6[static_cast<size_t>(prima)]);
        Scarichi();
        if (FormSelezioneGuidata() == f && f->Scheda() == prima)
            break;
    }
}
