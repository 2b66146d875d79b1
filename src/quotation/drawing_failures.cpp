/*
 * Keeps informing messages from the user while drawings are made, and words the failures for the
 * page and for the closing message. MessaggiTrattenuti installs itself as the program's interface
 * services and passes on what needs the user by putting the previous services back for the length
 * of that call. The free functions build the texts and place them on a page.
 */
#include "quotation/drawing_failures.h"

#include "document_pages/page.h"
#include "document_pages/page_painter.h"
#include "foundation/language.h"

#include <QRectF>

#include <algorithm>
#include <cstdio>

MessaggiTrattenuti::MessaggiTrattenuti() : precedenti_(ImpostaServizi(this)) {}

MessaggiTrattenuti::~MessaggiTrattenuti()
{
    // Puts back what the constructor found, so nested objects must end in the reverse order of
    // their creation.
    ImpostaServizi(precedenti_);
}

Risposta MessaggiTrattenuti::MostraMessaggio(const QString& testo, Pulsanti pulsanti, const QString& titolo,
                                             IconaMessaggio icona)
{
    // Answered with Ok at once, so the code that raised the message goes on without waiting.
    if (pulsanti == Pulsanti::Ok) {
        std::fprintf(stderr, "%s\n", qPrintable(testo));
        testi_ << testo;
        return Risposta::Ok;
    }
    // With the previous services in place, a message raised while the question is open also
    // reaches the user instead of being held back.
    ImpostaServizi(precedenti_);
    const Risposta r = Servizi().MostraMessaggio(testo, pulsanti, titolo, icona);
    ImpostaServizi(this);
    return r;
}

bool MessaggiTrattenuti::ApriUrl(const QUrl& url)
{
    ImpostaServizi(precedenti_);
    const bool aperto = Servizi().ApriUrl(url);
    ImpostaServizi(this);
    return aperto;
}

void MessaggiTrattenuti::TerminaProgramma(int codice)
{
    ImpostaServizi(precedenti_);
    Servizi().TerminaProgramma(codice);
    ImpostaServizi(this);
}

QString DisegnoNonCreato(const char* chiave)
{
    return MessaggioProgramma("OFFERTA MES DISEGNO") + DidascaliaProgramma(chiave);
}

QString DisegnoQuotatoNonCreato()
{
    return DisegnoNonCreato("OFFERTA DISEGNO QUOTATO");
}

void ScriviDisegniNonCreati(PaginaDocumento& pagina, const QStringList& disegni)
{
    // Under the lowest text of the page's upper half (its blocks), a line apart.
    double fine = 0;
    // A text counts when its top lies in the upper half, even if it reaches below the middle.
    for (const ElementoPagina* e : pagina.Testi()) {
        const QRectF r = RettangoloTestoPagina(*e);
        if (!r.isEmpty() && r.top() < pagina.Cornice().height() / 2.0)
            fine = std::max(fine, r.bottom());
    }
    constexpr int kAltezza = 35;
    // With the lowest text ending at 412.6 the first line stands at 442 and the next at 487, 45
    // further down; with no text the first is at 30. The point takes y negated, while the bottoms
    // measured above grow downwards.
    int y = static_cast<int>(fine) + 30;
    for (const QString& d : disegni) {
        ElementoPagina e;
        e.tipo = ElementoPagina::Tipo::Testo;
        e.punto = QPoint(100, -y);
        e.testo = d;
        e.font = FontPagina{QStringLiteral("Arial"), kAltezza, 700};
        pagina.Aggiungi(std::move(e));
        y += kAltezza + 10;
    }
}

QString DisegnoFuoriScala(const QString& modello)
{
    return MessaggioProgramma("OFFERTA MES DISEGNO FUORI SCALA") + modello;
}

QString MessaggioDisegniNonCreati(const QStringList& righe, const QStringList& fuoriScala, const QStringList& immagini,
                                  const QString& discoPieno)
{
    QStringList parti;
    // A full disc explains missing drawings and pictures, not wrong scales, so it is left out when
    // only fuoriScala has entries.
    if (!discoPieno.isEmpty() && !(righe.isEmpty() && immagini.isEmpty()))
        parti << MessaggioProgramma("OFFERTA MES DISCO PIENO").arg(discoPieno);
    if (!righe.isEmpty())
        parti << MessaggioProgramma("OFFERTA MES DISEGNI NON CREATI")
                     + QStringLiteral("\n\n") + righe.join(QLatin1Char('\n'));
    if (!fuoriScala.isEmpty())
        parti << MessaggioProgramma("OFFERTA MES DISEGNI FUORI SCALA")
                     + QStringLiteral("\n\n") + fuoriScala.join(QLatin1Char('\n'));
    if (!immagini.isEmpty())
        parti << MessaggioProgramma("OFFERTA MES IMMAGINI NON STAMPATE")
                     + QStringLiteral("\n\n") + immagini.join(QLatin1Char('\n'));
    return parti.join(QStringLiteral("\n\n"));
}
