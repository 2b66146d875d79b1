#pragma once

#include <QString>
#include <QUrl>

// The few things that code without windows needs of the user interface: a message
// box, opening a document or link through the desktop, and ending the program.
// The program installs the Qt implementation at start-up; tests install their own
// to answer and record. Without one, messages go to standard error and get the
// default answer.

enum class Pulsanti { Ok, OkAnnulla, SiNo, SiNoAnnulla };
enum class Risposta { Ok, Annulla, Si, No };
enum class IconaMessaggio { Nessuna, Informazione, Avviso, Domanda, Critico };

class ServiziInterfaccia {
public:
    virtual ~ServiziInterfaccia() = default;
    virtual Risposta MostraMessaggio(const QString& testo, Pulsanti pulsanti, const QString& titolo,
                                     IconaMessaggio icona) = 0;
    // Opens a document, a web page or a "mailto:" link; false when nothing could open it.
    virtual bool ApriUrl(const QUrl& url) = 0;
    // Ends the program (the "Yes, stop" of a failed database call) through its normal
    // exit; it returns to the caller, which winds down on its own.
    virtual void TerminaProgramma(int codice) = 0;
};

// The services in use (never null).
ServiziInterfaccia& Servizi();
// Installs the services; nullptr goes back to the console fallback. Returns the previous one.
ServiziInterfaccia* ImpostaServizi(ServiziInterfaccia* servizi);

// The message box of the system: the title defaults to the application's.
Risposta MsgBox(const QString& testo, Pulsanti pulsanti = Pulsanti::Ok, const QString& titolo = {},
                IconaMessaggio icona = IconaMessaggio::Nessuna);

// True while a message box of MsgBox is open: what the user does in it belongs to
// the action that showed it.
bool MessaggioInCorso();

// The application title that message boxes carry when they give none of their own.
inline QString TitoloApplicazione() { return QStringLiteral("Lunardestro"); }
