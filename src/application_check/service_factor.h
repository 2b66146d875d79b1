#pragma once

#include <QString>

// The service factor derived from the way the machine is used (the service-factor
// dialog): table Fatt_App of the general database (DBGenerale) by load class, daily
// hours and starts per hour, raised by 20 % for heavy duty.

struct SceltaFattoreApplicazione {
    int classe = 0;          // load class 0, 1, 2; -1 none chosen
    QString ore = QStringLiteral("8");   // "8", "16", "24"; "" none chosen
    QString avviamenti;      // starts per hour as typed
    bool gravoso = false;    // heavy duty: combustion engine, reversing, instantaneous overloads
};

struct FattoreApplicazioneDerivato {
    enum Stato {
        NessunDato,          // a choice missing, or no starts per hour: nothing to derive
        AvviamentiNonValidi, // the starts per hour are not a whole number from 0 to 32767 (ProblemaAvviamenti says why)
        NessunaRiga,         // the table has no row for the class and hours
        Trovato,
    };
    Stato stato = NessunDato;
    QString fattore;         // the factor as text ("" when none); "0" with NessunaRiga
    bool okAbilitato() const { return stato == Trovato; }
};

// Starts per hour from the typed text, read as every box is (LeggiNumeroScritto);
// empty text is 0. -1 for a text that is no such number, for a fraction (starts are
// counted whole: "2,5" is refused, never cut to 2), for a thousand written with the
// language's thousands separator (MigliaiaAmbigue), and for a number below 0 or past
// 32767.
int AvviamentiDigitati(const QString& testo);

// Why the typed starts per hour are refused, in the user's language; "" when they
// are taken. The dialog tells it when the box is left, never at a keystroke.
QString ProblemaAvviamenti(const QString& testo);

// One derivation (Calcola_E_View_Fa), silent: the factor of the first row whose Avv_ore is at
// least the starts per hour (the last row past the table), raised by 1.2 for heavy
// duty. Every derivation starts from the table, so the raise is applied once, and a
// choice that derives nothing leaves no factor. A found row, or a missing one, writes
// the duty of ConfigMotore (ClasseCarico, AvviamentiOra, OreGiorno); nothing to derive
// leaves it as it was.
FattoreApplicazioneDerivato CalcolaFattoreApplicazione(const SceltaFattoreApplicazione& scelta);

// Cancel: the duty of ConfigMotore cleared (no starts per hour: "0").
void AnnullaFattoreApplicazione();
