// The check of the printed quotation finds the faults a reader sees on paper: a text
// put where another stands, a note that runs over the footer and to the paper's
// edge, a name written whole past the edge. Each planted on a clean cover.
#include "fixture.h"

#include "document_pages/canvas.h"
#include "document_pages/pages.h"
#include "printed_sheets.h"
#include "quotation/quotation_document.h"
#include "quotation/quotation_sheet.h"

namespace {

class ControlloStampato : public AmbienteOfferta {};

TEST_F(ControlloStampato, FindsAMisplacedTextAnOverlongNoteAndAnOverlongName)
{
    const DatiPagineOfferta dati = DatiEsempio();
    PaginaOfferta copertina;
    copertina.tipo = TipoPaginaOfferta::Copertina;
    copertina.etichetta = QStringLiteral("1/1");
    const PaginaDocumento pulita = CreaPaginaPresentazione(copertina.etichetta, dati.Data, dati);
    ASSERT_TRUE(pulita.errore.isEmpty()) << pulita.errore.toStdString();

    auto controlla = [&](const PaginaDocumento& pagina) {
        DocumentoOfferta doc;
        doc.totale = 1;
        copertina.pagina = ImmagineOfferta::DaPagina(pagina);
        doc.pagine = {copertina};
        QStringList trovati;
        for (const FoglioStampato& f : RegistraStampa(doc))
            trovati << ControllaStampato(f, {});
        return trovati;
    };
    ASSERT_EQ(controlla(pulita), QStringList());

    struct Caso {
        const char* cosa;
        std::function<void(TelaPagina&)> pianta;
        const char* atteso;
    };
    const Caso casi[] = {
        {"a text on the sender's name",
         [](TelaPagina& t) { t.Scrivi(180, -250, QStringLiteral("Fuori posto")); },
         R"(overlaps "Fuori")"},
        {"a note run on past its frame, over the footer to the paper's edge",
         [](TelaPagina& t) {
             t.Font(QStringLiteral("Arial"), 40, 400);
             for (int y = -2700; y >= -2900; y -= 50)
                 t.Scrivi(100, y, QStringLiteral("Consegna franco destino, salvo diversi accordi"));
         },
         "lies nearer than 4 mm to the paper's edge"},
        {"a long addressee written whole",
         [](TelaPagina& t) {
             t.Font(QStringLiteral("Arial"), 35, 700);
             t.Scrivi(980, -500, QStringLiteral("Consorzio Cooperativo Costruzioni Meccaniche e Impianti di Sollevamento dell'Emilia"));
         },
         R"("dell'Emilia")"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        TelaPagina tela(pulita.Nome(), pulita.Cornice());
        for (const ElementoPagina& e : pulita.Elementi())
            tela.Pagina().Aggiungi(e);
        c.pianta(tela);
        const QStringList trovati = controlla(tela.Chiudi());
        ASSERT_FALSE(trovati.isEmpty());
        EXPECT_TRUE(trovati.join(u'\n').contains(QString::fromUtf8(c.atteso))) << trovati.join(u'\n').toStdString();
    }
}

} // namespace
