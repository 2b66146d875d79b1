#pragma once

#include <QString>
#include <QStringList>

#include "foundation/ui_services.h"

class PaginaDocumento;

// Drawings of an item that the quotation could not make. The makers tell each failure
// in a message of their own, some in the catalogue's words only; while a quotation is
// prepared those messages are held back (and written to standard error), and the user
// is told once, in their language, which item and which drawing, both on that item's
// drawing page and in one message at the end.

// Holds back, for its life, every message that only informs (an OK button alone);
// questions still reach the user.
class MessaggiTrattenuti final : public ServiziInterfaccia {
public:
    MessaggiTrattenuti();
    ~MessaggiTrattenuti() override;
    MessaggiTrattenuti(const MessaggiTrattenuti&) = delete;
    MessaggiTrattenuti& operator=(const MessaggiTrattenuti&) = delete;

    Risposta MostraMessaggio(const QString& testo, Pulsanti pulsanti, const QString& titolo,
                             IconaMessaggio icona) override;
    bool ApriUrl(const QUrl& url) override;
    void TerminaProgramma(int codice) override;

    const QStringList& Testi() const { return testi_; }

private:
    ServiziInterfaccia* precedenti_;
    QStringList testi_;
};

// "Errore durante la creazione del disegno " and what the drawing shows (`chiave`
// of Testi_Brevi), in the user's language.
QString DisegnoNonCreato(const char* chiave);
// The same for the dimension drawing.
QString DisegnoQuotatoNonCreato();
// A drawing printed at its template's proportions, as its dimensions could not be
// drawn to one scale (template_fill.h): "Disegno fuori scala (quote esatte): " and the
// template's file name, in the user's language.
QString DisegnoFuoriScala(const QString& modello);

// Writes the drawings that were not made on an item's heading page, in red under its
// blocks, one line each: the drawings placed on the page come under them.
void ScriviDisegniNonCreati(PaginaDocumento& pagina, const QStringList& disegni);

// The message at the end of a quotation: each line "item: drawing", the drawings not
// made, then those printed out of scale, then the pictures left out (each "item:
// why"); "" for none. Where the session folder `discoPieno` had no room, the message
// says so first, once: that is why the drawings and pictures below are missing.
QString MessaggioDisegniNonCreati(const QStringList& righe, const QStringList& fuoriScala = {},
                                  const QStringList& immagini = {}, const QString& discoPieno = {});
