// The check of the printed quotation finds the faults a reader sees on paper: a text
// put where another stands, a note that runs over the footer and to the paper's
// edge, a name written whole past the edge. Each planted on a clean cover. And a value
// at the end of its leader, past the frame of its drawing, which prints cut.
#include "common/quotation_fixture.h"

#include <QTemporaryDir>

#include "drawings/label_layout.h"
#include "drawings/wmf_builder.h"
#include "drawings/wmf_file.h"

#include "document_pages/canvas.h"
#include "document_pages/pages.h"
#include "common/printed_sheets.h"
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

// A hole's callout: a leader from the part to the drawing's right side, its value
// written on from the leader's end. The text is whole, so no check of text boxes sees
// it; on paper the drawing's frame cuts "12" to "1". Laid out, the frame holds it.
TEST_F(ControlloStampato, FindsAValueCutByTheFrameOfItsDrawing)
{
    CostruttoreWmf c(QRect(0, 0, 1000, 600));
    c.Seleziona(c.Carattere(-60));
    c.AllineamentoTesto(allineamento::Sinistra | allineamento::Basso);
    c.Seleziona(c.Penna(0, 2));
    c.Rettangolo(QRect(100, 300, 400, 250));
    c.Linea(450, 350, 900, 150);
    c.Linea(900, 150, 985, 150);
    c.Testo(975, 145, QStringLiteral("12"));
    FileWmf disegno = c.File();
    const QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());

    const auto controlla = [&](const FileWmf& f) {
        const QString percorso = cartella.filePath(QStringLiteral("callout.wmf"));
        EXPECT_TRUE(ScriviFileWmf(f, percorso));
        PaginaOfferta pagina;
        pagina.tipo = TipoPaginaOfferta::Disegni;
        pagina.etichetta = QStringLiteral("1/1");
        pagina.disegni = {ImmagineOfferta::DaFile(percorso).value()};
        DocumentoOfferta doc;
        doc.totale = 1;
        doc.pagine = {pagina};
        QStringList tagliate;
        for (const FoglioStampato& foglio : RegistraStampa(doc))
            for (const QString& p : ControllaStampato(foglio, {}))
                if (p.contains(QLatin1String("is cut by the clip")))
                    tagliate << p;
        return tagliate;
    };
    const QStringList prima = controlla(disegno);
    ASSERT_EQ(prima.size(), 1) << prima.join(u'\n').toStdString();
    EXPECT_TRUE(prima[0].contains(QLatin1String(R"("12")"))) << prima[0].toStdString();

    DisponiEtichette(disegno);
    EXPECT_EQ(controlla(disegno), QStringList());
}

} // namespace
