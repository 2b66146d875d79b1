#pragma once

#include "selection_state/application_record.h"
#include "selection_state/records.h"
#include "selection_state/snapshot.h"

// A saved selection (IstantaneaSelezione) made the working selection again: for
// editing it in the wizard, or for printing it.

// Only selections made in the wizard ("Normale", "Applicazione") can be edited there.
bool ModificabileNellaSelezioneGuidata(const RecIstantaneaSelezione& salvata);

// Unpacks IstantaneaSelezione into the working selection and connects its series
// (series database, comparison reference, pictures and forms by size), ready for the
// wizard's replay. The caller has checked the kind first.
void PreparaRipristino();

// The working selection rebuilt from IstantaneaSelezione for printing: unpacked, the
// series connected, the two powers split, the input power set (0 for a two-speed
// pair), row 1 decomposed, the motor data read for gearmotors ("Dati motore non
// trovati" when missing; the rebuild goes on) and both designations built.
void RicostruisciSelezioneStampa();

// The working selection whole (records, choices, motor, application, snapshot), put
// aside while printing makes the list's rows the working selection one after another,
// and put back (its series connected again) when the summary comes back: the unit the
// summary names is the one its back arrow and Add act on.
class SelezioneDiLavoro {
public:
    static SelezioneDiLavoro Prendi();
    void Rimetti() const;

private:
    RecStatoSelezione stato_;
    Array1<RecSelezione, 2> righe_;
    RecSelezioneCorrente corrente_;
    RecConfigMotore motore_;
    QString posizioneMontaggio_, posizioneMorsettiera_, notaAdattatore_;
    std::array<QString, 11> opzioni_;
    std::array<QString, 6> descrizioniAccessori_, codiciAccessori_;
    qint16 daApplicazione_ = 0;
    StatoApplicazione applicazione_;
    RecIstantaneaSelezione istantanea_;
};
