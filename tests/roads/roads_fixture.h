#pragma once

#include "common/window_input.h"
#include "common/program_fixture.h"

#include "startup/ui/main_frame.h"
#include "startup/ui/series_choice.h"
#include "selection_wizard/ui/wizard_window.h"

#include <QComboBox>

#include <memory>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// Picks the entry with this text, as the user does.
void Voce(QComboBox* lista, const char* testo);
// Picks the first entry beginning with the text.
void VoceCheInizia(QComboBox* lista, const char* inizio);

// The whole program on a copy of the sample catalogue with its pictures and drawings:
// every window registered as the program's start registers them, the main frame
// loaded and the start screen shown.
class StradeProgramma : public ProgrammaAvviato {
protected:
    // The drawing archives, for the mounting-position drawings of the options tab.
    bool ConDisegni() const override { return true; }
    void AzzeraStato() override;
    void Registra() override;
    void TearDown() override;

    // The series choice from the start screen, in guided or quick mode.
    Selezione* SceltaSerie(Selezione::Bottone modo);
    // A gearmotor with IEC motor (or, `tipo` 1, compact motor), 1.1 kW, fs 1.2, n2 30 in
    // a series (picture index: 0 KZ, 1 C, 2 S, 3 A, 4 F), its first row committed;
    // nullptr when the list was not reached.
    Form1* Motoriduttore(int serie, int tipo = 2);
    // A quick selection in series C: gearmotor C 412 UP 19.8 with IEC motor HT71B 4-pole
    // at 50 Hz, mounting B3, without brake; the window, or nullptr.
    class Selezione_Veloce* VeloceC412();
    // A copy of a sample list file loaded from the series choice window ("Archivio"):
    // the summary window on its list page, or nullptr.
    class Form_Riassunto* CaricaListaCampione(const QString& nome);
    // A list file loaded as above: the summary window on its list page, or nullptr.
    class Form_Riassunto* CaricaLista(const QString& file);
    // Row `riga` of a sample list looked at again on the summary page: loaded as above,
    // its box ticked, "Stampa selezione", the composer left by its back arrow and the
    // list page by its own. The summary window on its summary page, or nullptr.
    class Form_Riassunto* RigaStampataAlRiassunto(const QString& nome, int riga);
    // The same for row `riga` of the list the summary window `r` holds (nullptr: none).
    class Form_Riassunto* StampataAlRiassunto(class Form_Riassunto* r, int riga);
};
