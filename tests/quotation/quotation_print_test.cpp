// Whole quotations of the sample list file: prepared from the working list (every
// row, or the ticked ones), printed into a PDF whose pages and texts are read back,
// exported as bitmaps, and refused or cut short as the user decides.
#include "common/quotation_fixture.h"

#include "common/full_disk.h"
#include "common/test_support.h"
#include "foundation/failure_report.h"
#include "foundation/language.h"
#include "foundation/system_error.h"
#include "foundation/connections.h"

#include <QDir>
#include <QImageReader>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>

#include <cerrno>

#include "foundation/file_store.h"
#include "foundation/tolerances.h"
#include "quotation/address_book.h"
#include "quotation/drawing_failures.h"
#include "quotation/initial_notes.h"
#include "quotation/quotation_document.h"
#include "quotation/quotation_items.h"
#include "quotation/quotation_output.h"
#include "selection_state/records.h"
#include "summary/saved_list_page.h"
#include "summary/summary_state.h"

namespace {

class OffertaDellaLista : public AmbienteOfferta {
protected:
    void SetUp() override
    {
        AmbienteOfferta::SetUp();
        CaricaLista(QStringLiteral("Liste/Lista offerta.mdb"));
        dati = DatiEsempio();
    }

    DocumentoOfferta Prepara(const SezioniOfferta& sezioni)
    {
        OpzioniPreparazione opzioni;
        opzioni.problema = [this](const QString& p) {
            problemi << p;
            return SceltaProblema::Salta;
        };
        return PreparaOfferta(sezioni, dati, dati.Data, ElementiOfferta(), ProdottiOfferta(), opzioni);
    }

    static SezioniOfferta Tutte()
    {
        SezioniOfferta s;
        s.copertina = s.disegni = s.datiTecnici = s.listaProdotti = true;
        return s;
    }

    // Every page numbered once, in order, against the total.
    static void VerificaNumerazione(const DocumentoOfferta& doc)
    {
        int atteso = doc.lista ? 2 : 1;
        for (const PaginaOfferta& p : doc.pagine) {
            EXPECT_EQ(p.numero, atteso);
            EXPECT_EQ(p.etichetta, QString::number(atteso) + QLatin1Char('/') + doc.Totale());
            ++atteso;
        }
        EXPECT_EQ(doc.totale, atteso - 1);
    }

    DatiPagineOfferta dati;
    QStringList problemi;
};

TEST_F(OffertaDellaLista, TuttaLaListaInUnPdf)
{
    // poppler-utils is in the package list: without its tools the page text cannot be checked.
    ASSERT_TRUE(StrumentiPdf()) << "pdftotext and pdfinfo are not installed (tools/setup-debian)";
    ModoStampaLista = -1;
    const std::vector<qint32> elementi = ElementiOfferta();
    ASSERT_EQ(elementi.size(), 45u);
    EXPECT_EQ(elementi.front(), 1);
    EXPECT_EQ(elementi.back(), 45);

    const DocumentoOfferta doc = Prepara(Tutte());
    ASSERT_FALSE(doc.interrotta);
    EXPECT_TRUE(problemi.isEmpty()) << problemi.join(u'\n').toStdString();
    VerificaNumerazione(doc);
    EXPECT_EQ(doc.prodotti.size(), 45u);
    EXPECT_EQ(doc.pagine.front().tipo, TipoPaginaOfferta::Copertina);
    // every item has its drawing page and its data sheet; the series A items with a
    // shrink disc ("US", "NS") their shrink-disc page
    int disegni = 0, schede = 0, calettatori = 0;
    for (const PaginaOfferta& p : doc.pagine) {
        disegni += p.tipo == TipoPaginaOfferta::Disegni;
        schede += p.tipo == TipoPaginaOfferta::SchedaDati;
        calettatori += p.tipo == TipoPaginaOfferta::Calettatore;
        if (p.tipo == TipoPaginaOfferta::Disegni) {
            EXPECT_FALSE(p.disegni.empty()) << p.designazione.toStdString();
        }
        // every page names its unit, the shrink-disc page too
        if (p.tipo == TipoPaginaOfferta::Calettatore) {
            const PaginaDocumento* pagina = p.pagina.Pagina();
            ASSERT_TRUE(pagina);
            bool designata = false;
            for (const ElementoPagina* e : pagina->Testi())
                designata = designata || e->testo.simplified().contains(p.designazione.simplified());
            EXPECT_TRUE(designata) << p.etichetta.toStdString() << " " << p.designazione.toStdString();
        }
    }
    EXPECT_EQ(disegni, 45);
    EXPECT_EQ(schede, 45);
    EXPECT_GT(calettatori, 0);
    // the last item is the current selection
    EXPECT_TRUE(SelezioneCorrente.DesignazioneRiduttore.startsWith(QLatin1String("KZR 86")));

    const QString pdf = dir.filePath(QStringLiteral("offerta.pdf"));
    const EsitoUscita esito = SalvaOffertaPdf(doc, pdf);
    ASSERT_TRUE(esito.riuscito) << esito.errore.toStdString();
    // With LUNAR_OFFERTA_PDF set, the quotation is also left there to be looked at.
    if (const QString copia = qEnvironmentVariable("LUNAR_OFFERTA_PDF"); !copia.isEmpty()) {
        QFile::remove(copia);
        QFile::copy(pdf, copia);
    }
    EXPECT_EQ(PaginePdf(pdf), esito.fogli);
    EXPECT_GE(esito.fogli, doc.totale);
    const QString testo = TestoPdf(pdf);
    const QString n = doc.Totale();
    for (const QString& atteso : {QStringLiteral("1/") + n, QStringLiteral("2/") + n, n + QLatin1Char('/') + n,
                                  QStringLiteral("Lista"), QStringLiteral("L0001"),
                                  QStringLiteral("IMPIANTO-NORD-LINEA-"), QStringLiteral("A-01"),
                                  dati.Oggetto, QStringLiteral("L'Officina Meccanica"),
                                  QStringLiteral("Lunardestro Group S.p.A."), dati.TestoDisegni, dati.TestoDati,
                                  QStringLiteral("KZR 86")})
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString();
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
}

TEST_F(OffertaDellaLista, RigheSpuntateListaEDatiTecnici)
{
    ASSERT_TRUE(StrumentiPdf()) << "pdftotext and pdfinfo are not installed (tools/setup-debian)";
    // rows 3, 12 and 40 ticked, 40 ticked last
    ListaRiassunto& lista = ListaSalvata();
    for (int r : {3, 12, 40})
        lista.Spunta(r, true);
    RigheDaStampare = lista.RigheSpuntate();
    ASSERT_EQ(RigheDaStampare, QStringLiteral("3/12/40"));
    ASSERT_EQ(ModoStampaLista, 40);
    EXPECT_EQ(ElementiOfferta(), (std::vector<qint32>{3, 12, 40}));

    SezioniOfferta sezioni;
    sezioni.datiTecnici = sezioni.listaProdotti = true;
    const DocumentoOfferta doc = Prepara(sezioni);
    EXPECT_TRUE(problemi.isEmpty()) << problemi.join(u'\n').toStdString();
    ASSERT_EQ(doc.pagine.size(), 3u);
    EXPECT_EQ(doc.totale, 4);
    ASSERT_EQ(doc.prodotti.size(), 3u);
    EXPECT_EQ(doc.prodotti[0].codice, QStringLiteral("L0003"));
    EXPECT_EQ(doc.pagine[2].rigaLista, 40);
    EXPECT_TRUE(SelezioneCorrente.DesignazioneRiduttore.startsWith(QLatin1String("KZ 50")));

    const QString pdf = dir.filePath(QStringLiteral("spuntate.pdf"));
    ASSERT_TRUE(SalvaOffertaPdf(doc, pdf).riuscito);
    EXPECT_EQ(PaginePdf(pdf), 4);
    const QString testo = TestoPdf(pdf);
    for (const char* atteso : {"1/4", "2/4", "3/4", "4/4", "L0003", "C 71 2 UP", "A 50 3 US", "KZ 50 L1"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso;
    EXPECT_FALSE(testo.contains(QLatin1String("L0001")));

    // As the print preview shows it: every page portrait, the list's sheet turned on it.
    const QString verticale = dir.filePath(QStringLiteral("anteprima.pdf"));
    {
        QPdfWriter writer(verticale);
        writer.setPageSize(QPageSize(QPageSize::A4));
        ASSERT_TRUE(StampaOfferta(writer, doc, FogliLista::RuotatiInVerticale).riuscito);
    }
    EXPECT_EQ(PaginePdf(verticale), 4);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("4"), verticale});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(info.readAllStandardOutput()).count(QStringLiteral("595 x 842 pts")), 4);
}

TEST_F(OffertaDellaLista, RigaIlleggibileSaltataEDetta)
{
    ListaRiassunto& lista = ListaSalvata();
    lista.Spunta(2, true);
    RigheDaStampare = QStringLiteral("2/99");
    SezioniOfferta sezioni;
    sezioni.datiTecnici = true;
    const DocumentoOfferta doc = Prepara(sezioni);
    ASSERT_EQ(problemi.size(), 1);
    EXPECT_TRUE(problemi[0].endsWith(QLatin1String(" 99"))) << problemi[0].toStdString();
    EXPECT_EQ(servizi.messaggi.join(u'|').toStdString(), "Errore Record Lista dati salvati");
    servizi.messaggi.clear();
    ASSERT_EQ(doc.pagine.size(), 1u);
    EXPECT_EQ(doc.pagine[0].rigaLista, 2);
    EXPECT_EQ(doc.totale, 1);
    EXPECT_EQ(doc.mancanze.size(), 1);
}

TEST_F(OffertaDellaLista, InterrottaNonStampaNulla)
{
    ModoStampaLista = -1;
    OpzioniPreparazione opzioni;
    opzioni.avanzamento = [](int fatti, int) { return fatti < 2; };
    const DocumentoOfferta doc = PreparaOfferta(Tutte(), dati, dati.Data, ElementiOfferta(), ProdottiOfferta(), opzioni);
    EXPECT_TRUE(doc.interrotta);
    const QString pdf = dir.filePath(QStringLiteral("interrotta.pdf"));
    const EsitoUscita esito = SalvaOffertaPdf(doc, pdf);
    EXPECT_FALSE(esito.riuscito);
    EXPECT_FALSE(esito.errore.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pdf));
    const QString cartella = dir.filePath(QStringLiteral("bitmap_interrotte"));
    EXPECT_FALSE(EsportaBitmapOfferta(doc, cartella).riuscito);
    EXPECT_TRUE(QDir(cartella).entryList(QDir::Files).isEmpty());
}

TEST_F(OffertaDellaLista, BitmapDiOgniPaginaSostituisconoLeVecchie)
{
    ListaRiassunto& lista = ListaSalvata();
    for (int r : {1, 11})
        lista.Spunta(r, true);
    RigheDaStampare = lista.RigheSpuntate();
    SezioniOfferta sezioni;
    sezioni.copertina = sezioni.disegni = sezioni.listaProdotti = true;
    const DocumentoOfferta doc = Prepara(sezioni);
    EXPECT_TRUE(problemi.isEmpty()) << problemi.join(u'\n').toStdString();
    VerificaNumerazione(doc);

    const QString cartella = dir.filePath(QStringLiteral("bitmap")) + QLatin1Char('/');
    QDir().mkpath(cartella);
    for (const char* vecchio : {"FOTO99.BMP", "foto3a.bmp", "FOTO_note.txt"}) {
        QFile f(cartella + QLatin1String(vecchio));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const EsitoUscita esito = EsportaBitmapOfferta(doc, cartella, 100);
    ASSERT_TRUE(esito.riuscito) << esito.errore.toStdString();
    EXPECT_EQ(esito.fogli, doc.totale);   // the list fits one sheet
    QStringList attesi;
    for (int n = 1; n <= doc.totale; ++n)
        attesi << QStringLiteral("FOTO%1.BMP").arg(n);
    attesi << QStringLiteral("FOTO_note.txt");
    QStringList trovati = QDir(cartella).entryList(QDir::Files);
    attesi.sort();
    trovati.sort();
    EXPECT_EQ(trovati, attesi);
    // the list's sheet lies in landscape, the others in portrait, A4 at 100 dpi
    EXPECT_EQ(QImageReader(cartella + QStringLiteral("FOTO1.BMP")).size(), QSize(1169, 827));
    EXPECT_EQ(QImageReader(cartella + QStringLiteral("FOTO2.BMP")).size(), QSize(827, 1169));
}

// A full disk: the PDF and the bitmaps are refused with the cause the disk gave, and
// the files of an earlier output stay whole: a one-sheet PDF or one of several pages
// (its writer meets the full disk at a new page, which it tells as a device that takes
// no more), on a disk with no room or with some room, less than a file (a write cut
// short, which comes back without its cause).
TEST_F(OffertaDellaLista, UnDiscoPienoLasciaInteriIFileDiPrimaEDiceIlPerche)
{
    DiscoPieno disco;
    RICHIEDI_DISCO_PIENO(disco);
    ListaRiassunto& lista = ListaSalvata();
    for (int riga = 1; riga <= 6; ++riga)
        lista.Spunta(riga, true);
    RigheDaStampare = lista.RigheSpuntate();
    SezioniOfferta soloLista;
    soloLista.listaProdotti = true;
    const DocumentoOfferta documenti[] = {Prepara(soloLista), Prepara(Tutte())};
    ASSERT_GT(documenti[1].totale, 10);
    for (const DocumentoOfferta& doc : documenti) {
        for (const qint64 libero : {0, 8 * 1024}) {
            SCOPED_TRACE(QStringLiteral("%1 sheets, %2 bytes free").arg(doc.totale).arg(libero).toStdString());
            disco.Libera();
            const QString cartella = disco.File(QStringLiteral("uscita"));
            ASSERT_TRUE(QDir(cartella).removeRecursively() && QDir().mkpath(cartella));
            const QString pdf = cartella + QStringLiteral("/offerta.pdf");
            const QString bmp = cartella + u'/' + NomeFileBitmap(doc, FogliOfferta(doc, 1e6).front());
            for (const QString& f : {pdf, bmp}) {
                QFile vecchio(f);
                ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
                vecchio.write("versione di prima");
            }
            disco.Riempi(libero);
            const EsitoUscita esito = SalvaOffertaPdf(doc, pdf);
            EXPECT_FALSE(esito.riuscito);
            EXPECT_EQ(esito.errore, LeggiMessaggio(QStringLiteral("OFFERTA MES PDF NON SCRITTO"), false) + u' ' + pdf
                                        + u'\n' + TestoErroreSistema(ENOSPC));
            const EsitoUscita bitmap = EsportaBitmapOfferta(doc, cartella, 100);
            EXPECT_FALSE(bitmap.riuscito);
            EXPECT_EQ(bitmap.errore, bmp + QStringLiteral(": ") + TestoErroreSistema(ENOSPC));
            for (const QString& f : {pdf, bmp})
                EXPECT_EQ(ContenutoFile(f), QByteArray("versione di prima")) << f.toStdString();
            EXPECT_EQ(QDir(cartella).entryList(QDir::Files).size(), 2);
        }
    }
}

} // namespace

// A drawing the quotation cannot make is told once, in the user's language, naming the
// item and the drawing: on the item's drawing page and in the quotation's list of them,
// never in a message box of its maker while the quotation is prepared.
TEST_F(OffertaDellaLista, DisegnoNonCreatoDettoSullaPaginaENellaLingua)
{
    // The first item's dimension drawing has no template (it is a series C unit).
    DBSerie.Scollega();
    EseguiSql(PathDati + QStringLiteral("LunardestroC.mdb"), {QStringLiteral("DELETE FROM TabellaWmf")});
    ListaSalvata().Spunta(1, true);
    RigheDaStampare = QStringLiteral("1");
    LinguaCorrente = LinguaTedesco;
    SezioniOfferta sezioni;
    sezioni.disegni = true;
    const DocumentoOfferta doc = Prepara(sezioni);
    LinguaCorrente = LinguaItaliano;
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
    const QString atteso = QStringLiteral("Die Zeichnung konnte nicht erstellt werden: Maßzeichnung");
    ASSERT_FALSE(doc.pagine.empty());
    const PaginaOfferta& pagina = doc.pagine.front();
    ASSERT_EQ(pagina.tipo, TipoPaginaOfferta::Disegni);
    ASSERT_NE(pagina.pagina.Pagina(), nullptr);
    EXPECT_NE(pagina.pagina.Pagina()->Testo(atteso), nullptr);
    ASSERT_FALSE(doc.disegniNonCreati.isEmpty());
    EXPECT_EQ(doc.disegniNonCreati.front(),
              QString::number(pagina.rigaLista) + QStringLiteral(" - ") + pagina.designazione + QStringLiteral(": ") + atteso);
    const QString messaggio = MessaggioDisegniNonCreati(doc.disegniNonCreati);
    EXPECT_TRUE(messaggio.contains(doc.disegniNonCreati.front()));
    EXPECT_TRUE(MessaggioDisegniNonCreati({}).isEmpty());
}

// A dimension drawing the catalogue keeps from being made says why with it, in the
// user's language: its table of templates missing, a template missing or damaged.
TEST_F(OffertaDellaLista, DisegnoNonCreatoDiceLaCausaDelCatalogo)
{
    const QString serie = PathDati + QStringLiteral("LunardestroC.mdb");
    const QString guasto = PathDati + QStringLiteral("Disegni/WMF/GUASTO.WMF");
    QFile f(guasto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("not a metafile at all").repeated(10));
    f.close();
    const struct {
        const char* sql;
        const char* causa;
    } casi[] = {
        {"DROP TABLE TabellaWmf", "die Tabelle „TabellaWmf“ fehlt"},
        {"UPDATE TabellaWmf SET Nomefile = 'MANCA.WMF'", "die Vorlage „MANCA.WMF“ fehlt"},
        {"UPDATE TabellaWmf SET Nomefile = 'GUASTO.WMF'", "die Vorlage „GUASTO.WMF“ ist beschädigt und kann nicht gelesen werden"},
    };
    ListaSalvata().Spunta(1, true);
    RigheDaStampare = QStringLiteral("1");
    SezioniOfferta sezioni;
    sezioni.disegni = true;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.sql);
        const QString copia = serie + QStringLiteral(".intera");
        DBSerie.Scollega();
        QFile::remove(copia);
        ASSERT_TRUE(QFile::copy(serie, copia));
        EseguiSql(serie, {QString::fromUtf8(c.sql)});
        LinguaCorrente = LinguaTedesco;
        AzzeraSegnalazioni();
        const DocumentoOfferta doc = Prepara(sezioni);
        LinguaCorrente = LinguaItaliano;
        ASSERT_FALSE(doc.disegniNonCreati.isEmpty());
        EXPECT_TRUE(doc.disegniNonCreati.front().endsWith(QStringLiteral(": Die Zeichnung konnte nicht erstellt werden: "
                                                                         "Maßzeichnung (%1)")
                                                              .arg(QString::fromUtf8(c.causa))))
            << doc.disegniNonCreati.front().toStdString();
        DBSerie.Scollega();
        ASSERT_TRUE(QFile::remove(serie) && QFile::rename(copia, serie));
    }
}

// A drawing the stretch refuses (a length past the file's 16-bit places) still prints,
// at its template's proportions: the log says so once, however often it is made, and
// each quotation names the item and the template, on the item's drawing page and in
// the message at the end, as it does a drawing not made.
TEST_F(OffertaDellaLista, DisegnoNonPortatoInScalaDettoNelRegistroENellOfferta)
{
    DBSerie.Scollega();
    EseguiSql(PathDati + QStringLiteral("LunardestroC.mdb"), {QStringLiteral("UPDATE TabComune SET L = 30000")});
    ListaSalvata().Spunta(1, true);
    RigheDaStampare = QStringLiteral("1");
    static QStringList registro;
    registro.clear();
    const QtMessageHandler prima = qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& testo) {
        if (tipo == QtWarningMsg && testo.contains(QLatin1String("scala")))
            registro << testo;
    });
    SezioniOfferta sezioni;
    sezioni.disegni = true;
    const DocumentoOfferta doc = Prepara(sezioni);
    const DocumentoOfferta ancora = Prepara(sezioni);
    qInstallMessageHandler(prima);
    // With LUNAR_OFFERTA_CARTELLA set, the quotation is also left there to be looked at.
    if (const QString cartella = qEnvironmentVariable("LUNAR_OFFERTA_CARTELLA"); !cartella.isEmpty())
        SalvaOffertaPdf(doc, QDir(cartella).filePath(QStringLiteral("Fuori_scala.pdf")));
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
    EXPECT_TRUE(doc.disegniNonCreati.isEmpty()) << doc.disegniNonCreati.join(u'|').toStdString();
    ASSERT_FALSE(doc.pagine.empty());
    const PaginaOfferta& pagina = doc.pagine.front();
    ASSERT_EQ(pagina.tipo, TipoPaginaOfferta::Disegni);
    EXPECT_FALSE(pagina.disegni.empty());
    // Part 1 reads the size's row; the end view does not.
    ASSERT_EQ(doc.disegniFuoriScala.size(), 1);
    const QString elemento = QString::number(pagina.rigaLista) + QStringLiteral(" - ") + pagina.designazione + QStringLiteral(": ");
    EXPECT_TRUE(doc.disegniFuoriScala.front().startsWith(elemento)) << doc.disegniFuoriScala.front().toStdString();
    // The catalogue's template, not the work copy the drawing was made from.
    EXPECT_FALSE(CercaFileWmf(PathDati + QStringLiteral("Disegni/WMF/") + doc.disegniFuoriScala.front().mid(elemento.size())).isEmpty())
        << doc.disegniFuoriScala.front().toStdString();
    EXPECT_EQ(ancora.disegniFuoriScala, doc.disegniFuoriScala);
    ASSERT_EQ(registro.size(), 1) << registro.join(u'|').toStdString();
    EXPECT_TRUE(registro.front().contains(doc.disegniFuoriScala.front().mid(elemento.size()))) << registro.front().toStdString();

    const QString modello = doc.disegniFuoriScala.front().mid(elemento.size());
    ASSERT_NE(pagina.pagina.Pagina(), nullptr);
    EXPECT_NE(pagina.pagina.Pagina()->Testo(QStringLiteral("Disegno fuori scala (quote esatte): ") + modello), nullptr);
    const QString messaggio = MessaggioDisegniNonCreati({}, doc.disegniFuoriScala);
    EXPECT_TRUE(messaggio.startsWith(QStringLiteral("Alcuni disegni sono stampati fuori scala"))) << messaggio.toStdString();
    EXPECT_TRUE(messaggio.contains(doc.disegniFuoriScala.front()));
    // Refusals go to the quotation being made, not to one made after it.
    SezioniOfferta soloDati;
    soloDati.datiTecnici = true;
    EXPECT_TRUE(Prepara(soloDati).disegniFuoriScala.isEmpty());
}

// A mounting-position or plug template that does not read: that drawing alone is left
// out of the data sheet, and it is listed with the drawings not made, naming the
// template, as a damaged dimension template is; no message asks to close the program.
TEST_F(OffertaDellaLista, ModelloDiPosizioneOTappiGuastoSoloLaSuaImmagineMancaEDetta)
{
    const QString serie = PathDati + QStringLiteral("LunardestroC.mdb");
    for (const char* nome : {"GUASTO_PM.WMF", "GUASTO_TAPPI.WMF"}) {
        QFile f(PathDati + QStringLiteral("Disegni/WMF/") + QLatin1String(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("not a metafile at all").repeated(10));
    }
    const struct {
        const char* sql;      // nullptr: the catalogue as it is
        const char* nonCreato;
        bool posizione, tappi;   // the pictures the data sheet keeps
    } casi[] = {
        {nullptr, nullptr, true, true},
        {"UPDATE Posizioni_Montaggio SET File = 'GUASTO_PM.WMF'",
         "Errore durante la creazione del disegno Posizione di montaggio (il modello \"GUASTO_PM.WMF\" è danneggiato e "
         "non si può leggere)",
         false, true},
        {"UPDATE LubrificanteNomeFile SET Nomefile = 'GUASTO_TAPPI.WMF', Nomefile2 = 'GUASTO_TAPPI.WMF'",
         "Errore durante la creazione del disegno Posizione tappi olio e lubrificazione (il modello \"GUASTO_TAPPI.WMF\" "
         "è danneggiato e non si può leggere)",
         true, false},
    };
    ListaSalvata().Spunta(1, true);
    RigheDaStampare = QStringLiteral("1");
    SezioniOfferta sezioni;
    sezioni.disegni = sezioni.datiTecnici = true;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.sql ? c.sql : "intact");
        const QString copia = serie + QStringLiteral(".intera");
        DBSerie.Scollega();
        QFile::remove(copia);
        ASSERT_TRUE(QFile::copy(serie, copia));
        if (c.sql)
            EseguiSql(serie, {QString::fromUtf8(c.sql)});
        servizi.messaggi.clear();
        const DocumentoOfferta doc = Prepara(sezioni);
        const auto scheda = std::find_if(doc.pagine.begin(), doc.pagine.end(),
                                         [](const PaginaOfferta& p) { return p.tipo == TipoPaginaOfferta::SchedaDati; });
        ASSERT_NE(scheda, doc.pagine.end());
        EXPECT_EQ(!scheda->posizione.Vuota(), c.posizione);
        EXPECT_EQ(!scheda->lubrificazione.Vuota(), c.tappi);
        QStringList attesi;
        if (c.nonCreato)
            attesi << QString::number(scheda->rigaLista) + QStringLiteral(" - ") + scheda->designazione
                          + QStringLiteral(": ") + QString::fromUtf8(c.nonCreato);
        EXPECT_EQ(doc.disegniNonCreati, attesi);
        for (const QString& m : servizi.messaggi)
            EXPECT_FALSE(m.contains(QStringLiteral("chiudere il programma"))) << m.toStdString();
        EXPECT_EQ(servizi.terminazioni, 0);
        DBSerie.Scollega();
        ASSERT_TRUE(QFile::remove(serie) && QFile::rename(copia, serie));
    }
}

// The temporary folder on a full disk: the drawings and pictures the quotation takes
// out of the catalogue's archives are not made, and each says so by that cause, the
// disk's, naming the file; none is told as a template or picture that is missing or
// cannot be read. Nothing is asked nor shown while the quotation is prepared: the
// templates and pictures left out (the mounting position's and the brake lever's of a
// brake motor among them) come in the one message at its end.
TEST_F(OffertaDellaLista, UnDiscoPienoNellaCartellaDiLavoroSiDiceComeTale)
{
    DiscoPieno disco;
    RICHIEDI_DISCO_PIENO(disco);
    const QString programma = PathProgramma;
    PathProgramma = disco.File(QStringLiteral("sessione/"));
    ASSERT_TRUE(QDir().mkpath(PathProgramma + QStringLiteral("Disegni/TMP")));
    disco.Riempi();
    ListaSalvata().Spunta(1, true);
    ListaSalvata().Spunta(6, true);
    RigheDaStampare = QStringLiteral("1/6");
    SezioniOfferta sezioni;
    sezioni.disegni = sezioni.datiTecnici = true;
    const DocumentoOfferta doc = Prepara(sezioni);
    PathProgramma = programma;
    const QString pieno = TestoErroreSistema(ENOSPC);
    // The dimension drawing first, by the disk's cause.
    ASSERT_FALSE(doc.disegniNonCreati.isEmpty());
    EXPECT_TRUE(doc.disegniNonCreati.front().contains(pieno)) << doc.disegniNonCreati.front().toStdString();
    for (const QString& detto : servizi.messaggi + problemi + doc.disegniNonCreati) {
        EXPECT_FALSE(detto.contains(QStringLiteral("manca il modello"))) << detto.toStdString();
        EXPECT_FALSE(detto.contains(QStringLiteral("assente"))) << detto.toStdString();
        EXPECT_FALSE(detto.contains(QStringLiteral("Immagine non leggibile"))) << detto.toStdString();
    }
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
    EXPECT_TRUE(problemi.isEmpty()) << problemi.join(u'\n').toStdString();
    const QString fine = MessaggioDisegniNonCreati(doc.disegniNonCreati, doc.disegniFuoriScala, doc.immaginiNonEstratte);
    for (const char* lasciato : {"1 - ", "6 - ", "\"PM_C_", "\"TAPPI_C", "\"C_IN_", "\"FrenoAC.BMP\""})
        EXPECT_TRUE(fine.contains(QLatin1String(lasciato))) << lasciato << "\n" << fine.toStdString();
}

