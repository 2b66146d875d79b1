// What a quotation asks of the disk: the files it makes as it goes (drawings filled
// from their templates, pictures and members taken out of the archives) are working
// files, made again whenever they are missing, and none is forced to the disk (on a
// disk that honours each flush they would cost seconds a quotation); each drawing
// archive is opened once, however many members are taken out of it. The PDF the user
// keeps is still forced to the disk before it takes its name.
#include "common/quotation_fixture.h"

#include "common/disk_calls.h"
#include "common/test_support.h"
#include "quotation/quotation_document.h"
#include "quotation/quotation_items.h"
#include "quotation/quotation_output.h"
#include "summary/saved_list_page.h"
#include "summary/summary_state.h"

#include <QDir>
#include <QFileInfo>

namespace {

class FileDiLavoroOfferta : public AmbienteOfferta {};

TEST_F(FileDiLavoroOfferta, NessunoForzatoSulDiscoEOgniArchivioApertoUnaVolta)
{
    CaricaLista(QStringLiteral("Liste/Lista offerta.mdb"));
    ModoStampaLista = -1;
    // Every third row: units of every series, several of each from one archive.
    std::vector<qint32> elementi;
    for (const qint32 riga : ElementiOfferta())
        if (riga % 3 == 1)
            elementi.push_back(riga);
    ASSERT_GE(elementi.size(), 10u);
    SezioniOfferta sezioni;
    sezioni.copertina = sezioni.disegni = sezioni.datiTecnici = sezioni.listaProdotti = true;
    const DatiPagineOfferta dati = DatiEsempio();
    QStringList problemi;
    OpzioniPreparazione opzioni;
    opzioni.problema = [&problemi](const QString& p) {
        problemi << p;
        return SceltaProblema::Salta;
    };

    DocumentoOfferta doc;
    {
        const ChiamateDisco disco;
        doc = PreparaOfferta(sezioni, dati, dati.Data, elementi, ProdottiOfferta(), opzioni);
        EXPECT_EQ(disco.Forzati(), QStringList());
        const std::map<QString, int> archivi = disco.Archivi();
        // The drawing templates' archives and the pictures' at least.
        EXPECT_GE(archivi.size(), 3u);
        for (const auto& [archivio, volte] : archivi)
            EXPECT_EQ(volte, 1) << archivio.toStdString();
    }
    ASSERT_TRUE(problemi.isEmpty()) << problemi.join(u'\n').toStdString();
    int disegni = 0;
    for (const PaginaOfferta& p : doc.pagine)
        disegni += p.tipo == TipoPaginaOfferta::Disegni && !p.disegni.empty();
    EXPECT_EQ(disegni, static_cast<int>(elementi.size()));

    const ChiamateDisco disco;
    const QString pdf = dir.filePath(QStringLiteral("offerta.pdf"));
    const EsitoUscita esito = SalvaOffertaPdf(doc, pdf);
    ASSERT_TRUE(esito.riuscito) << esito.errore.toStdString();
    // The PDF's passing copy, beside it (it may have no name of its own until the commit),
    // and the folder whose entry the rename replaced.
    const QStringList forzati = disco.Forzati();
    ASSERT_FALSE(forzati.isEmpty());
    const QString cartella = QDir(dir.path()).canonicalPath();
    for (const QString& f : forzati)
        EXPECT_TRUE(f == cartella || QFileInfo(f).absolutePath() == cartella) << f.toStdString();
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
}

} // namespace
