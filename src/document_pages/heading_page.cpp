/*
 * Lays out a quotation's heading page from top to bottom: title and footer, then designations,
 * accessories, adapter note and free text, where asked for or filled in. The blocks below the
 * designations share one running position p, which each moves down for the next, so their order in
 * the code is their order on paper. The drawn page is returned as data.
 */
#include "document_pages/pages.h"

#include "document_pages/canvas.h"
#include "document_pages/page_inputs.h"
#include "foundation/language.h"
#include "selection_state/records.h"

namespace {

// The heading page counts its lines in half units: a line at p stands at y = -p / 2.
int YMezzi(int p)
{
    return Arrotonda(-0.5 * p);
}

// A caption and the lines of its text; p ends 100 below the last line.
void ScriviBlocco(TelaPagina& tela, int& p, const QString& chiave, const QString& testo)
{
    const QString arial = QStringLiteral("Arial");
    tela.Font(arial, 35, 700);
    tela.Scrivi(100, YMezzi(p), LeggiTestoBreve(chiave, false));
    p += 75;
    tela.Font(arial, 35, 400);
    const QStringList righe = RigheTesto(testo);
    for (int i = 0; i < righe.size(); ++i) {
        tela.Scrivi(100, YMezzi(p), righe[i]);
        // The last line adds 100 instead of the line step, to part this block from the next.
        p += i + 1 < righe.size() ? PassoRigheBlocco : 100;
    }
}

} // namespace

PaginaDocumento CreaPaginaIntestazione(const QString& titolo, const QString& piePagina,
                                       const DatiPagineOfferta& dati, bool bloccoNota,
                                       bool bloccoDesignazione)
{
    TelaPagina tela = ApriPagina(QStringLiteral("Intestazione"), CorniceFoglio, 1540, 0);
    ScriviTitoloPagina(tela, 50, -80, titolo, 50, -2605, piePagina);

    int p = 350;
    if (bloccoDesignazione) {
        ScriviDesignazioni(tela, 100, -175);
        // The next block starts at y = -475, 30 mm below the top of the designations, however much
        // room those take.
        p = 950;
    }
    if (!dati.AccessoriDisegni.isEmpty())
        ScriviBlocco(tela, p, QStringLiteral("FORM1 STAB F6"), dati.AccessoriDisegni);
    if (bloccoNota) {
        if (const QString nota = NotaAdattatoreStampata(); !nota.isEmpty()) {
            const QString arial = QStringLiteral("Arial");
            tela.Font(arial, 35, 700);
            tela.Scrivi(100, YMezzi(p), LeggiTestoBreve(QStringLiteral("OFFERTA NOTE"), false));
            p += 75;
            tela.Font(arial, 35, 400);
            tela.Scrivi(100, YMezzi(p), nota);
            p += 100;
        } else {
            // A requested but empty note still moves the free text down, by 50 half units or 2.5
            // mm.
            p += 50;
        }
    }
    if (!dati.TestoDisegni.isEmpty())
        ScriviBlocco(tela, p, QStringLiteral("OFFERTA FR2 L17"), dati.TestoDisegni);
    return tela.Chiudi();
}
