/*
 * Builds the application page from top to bottom: title and footer, designations, up to two
 * optional text blocks, then the application data. The running row `r` carries the position, each
 * block leaving it where the next part can begin.
 */
#include "document_pages/pages.h"

#include "document_pages/application_blocks.h"
#include "document_pages/canvas.h"
#include "foundation/language.h"

namespace {

// A caption and the lines of its text, each line a line's height below the one before.
void ScriviBlocco(TelaPagina& tela, int& r, const QString& chiave, const QString& testo)
{
    const QString arial = QStringLiteral("Arial");
    r += 100;
    tela.Font(arial, 35, 700);
    tela.Scrivi(100, YRiga(r), LeggiTestoBreve(chiave, false));
    r += 75;
    tela.Font(arial, 35, 400);
    for (const QString& riga : RigheTesto(testo)) {
        tela.Scrivi(100, YRiga(r), riga);
        // An empty line draws nothing but still takes its 75 rows. Two lines from row 975 put the
        // caption at 1075, the text at 1150 and 1225, and leave r at 1300.
        r += PassoRigheBlocco;
    }
}

} // namespace

PaginaDocumento CreaPaginaApplicazione(const QString& titolo, const QString& piePagina,
                                       const DatiPagineOfferta& dati)
{
    TelaPagina tela = ApriPagina(QStringLiteral("Applicazione"), CorniceFoglio, 1540, 0);
    ScriviTitoloPagina(tela, 50, -80, titolo, 50, -2735, piePagina);
    ScriviDesignazioni(tela, 100, YRiga(375));

    int r = 975;
    if (!dati.AccessoriDati.isEmpty())
        ScriviBlocco(tela, r, QStringLiteral("FORM1 STAB F6"), dati.AccessoriDati);
    if (!dati.TestoDati.isEmpty())
        ScriviBlocco(tela, r, QStringLiteral("OFFERTA FR2 L17"), dati.TestoDati);
    r += 100;
    ScriviDatiApplicazione(tela, YRiga(r));
    return tela.Chiudi();
}
