#include <QFile>
#include <QTemporaryDir>

#include "fixture.h"

#include "document_pages/page_painter.h"
#include "document_pages/pages.h"
#include "selection_state/records.h"

namespace {

class Copertina : public PagineCatalogo {
protected:
    static DatiPagineOfferta Offerta()
    {
        DatiPagineOfferta d;
        d.Mittente = {QStringLiteral("Lunardestro Group S.p.A."), QStringLiteral("Lunardestro Group S.p.A."),
                      QStringLiteral("Via dell'Industria 12"), QStringLiteral("BO"), QStringLiteral("40012"),
                      QStringLiteral("Calderara di Reno"), QStringLiteral("Italia"), QStringLiteral("+39 051 646 1100"),
                      QStringLiteral("+39 051 646 1199"), QStringLiteral("vendite@lunardestro.example"),
                      QStringLiteral("Ufficio commerciale")};
        d.Destinatario = {QStringLiteral("Müller"), QStringLiteral("Müller Fördertechnik GmbH"),
                          QStringLiteral("Großmarktstraße 7"), QStringLiteral("BY"), QStringLiteral("81371"),
                          QStringLiteral("München"), QStringLiteral("Deutschland"), QStringLiteral("+49 89 7654 321"),
                          QStringLiteral("+49 89 7654 322"), QStringLiteral("einkauf@mueller.example"),
                          QStringLiteral("Herr Jürgen Weiß")};
        d.Oggetto = QStringLiteral("Offerta motoriduttori linea 2");
        d.Data = QStringLiteral("01/02/2024");
        return d;
    }

    QString NotaDiProva(const QByteArray& contenuto)
    {
        const QString percorso = dir_.filePath(QStringLiteral("nota.txt"));
        QFile f(percorso);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenuto);
        return percorso;
    }

    QTemporaryDir dir_;
};

const ElementoPagina* Cornice(const PaginaDocumento& p)
{
    for (const ElementoPagina& e : p.Elementi())
        if (e.tipo == ElementoPagina::Tipo::Rettangolo)
            return &e;
    return nullptr;
}

TEST_F(Copertina, MittenteDestinatarioOggettoEData)
{
    const DatiPagineOfferta d = Offerta();
    const PaginaDocumento p = CreaPaginaPresentazione(QStringLiteral("1/9"), QStringLiteral("01/02/2024"), d);
    EXPECT_TRUE(p.errore.isEmpty());
    EXPECT_EQ(p.Nome(), QStringLiteral("Presentazione"));
    EXPECT_TRUE(TestoIn(p, QStringLiteral(" "), {1540, -100}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("1/9"), {50, -120}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("01/02/2024"), {50, -2725}));
    const FontPagina etichetta{QStringLiteral("Arial"), 40, 700};
    const FontPagina riga{QStringLiteral("Arial"), 35, 700};
    // The block captions in the page's language.
    EXPECT_EQ(Breve("OFFERTA FR1 L30"), QStringLiteral("DA:"));
    EXPECT_TRUE(TestoIn(p, Breve("OFFERTA FR1 L30"), {100, -200}, etichetta));
    EXPECT_TRUE(TestoIn(p, Breve("OFFERTA FR1 L31"), {900, -200}, etichetta));
    const QString tel = Msg("OFFERTA MES N 2") + QLatin1Char(' ');
    const QString fax = Msg("OFFERTA MES N 0") + QLatin1Char(' ');
    for (const auto& [c, dx] : {std::pair{d.Mittente, 0}, std::pair{d.Destinatario, 800}}) {
        EXPECT_TRUE(TestoIn(p, c.Signor, {260 + dx, -200}, riga));
        EXPECT_TRUE(TestoIn(p, c.Nome, {180 + dx, -250}, riga));
        EXPECT_TRUE(TestoIn(p, c.Via, {180 + dx, -300}, riga));
        EXPECT_TRUE(TestoIn(p, c.CAP, {180 + dx, -350}, riga));
        EXPECT_TRUE(TestoIn(p, c.Localita + QStringLiteral("   ") + c.Prov, {300 + dx, -350}, riga));
        EXPECT_TRUE(TestoIn(p, tel + c.Tel, {180 + dx, -400}, riga));
        EXPECT_TRUE(TestoIn(p, fax + c.Fax, {580 + dx, -400}, riga));
        EXPECT_TRUE(TestoIn(p, QStringLiteral("E-mail ") + c.EMail, {180 + dx, -450}, riga));
    }
    EXPECT_TRUE(TestoIn(p, Breve("OFFERTA FR1 L2") + QStringLiteral(" Offerta motoriduttori linea 2"), {180, -550}, etichetta));
    EXPECT_TRUE(TestoIn(p, Breve("OFFERTA FR1 L3") + QStringLiteral(" 01/02/2024"), {180, -600}, etichetta));
    // No note chosen: no frame, nothing below the date.
    EXPECT_EQ(Cornice(p), nullptr);
    for (const ElementoPagina* e : p.Testi())
        EXPECT_TRUE(e->punto.y() >= -600 || e->punto.y() == -2725) << e->testo.toStdString();

    // A sender never chosen leaves only the labels of its block.
    DatiPagineOfferta senza = d;
    senza.Mittente = {};
    const PaginaDocumento q = CreaPaginaPresentazione(QStringLiteral(" "), QString(), senza);
    EXPECT_TRUE(TestoIn(q, QStringLiteral("E-mail "), {180, -450}));
    EXPECT_TRUE(TestoIn(q, tel, {180, -400}));
    EXPECT_EQ(q.Testo(QStringLiteral("   ")), q.Testo(QStringLiteral("   ")));
}

TEST_F(Copertina, NotaIniziale)
{
    DatiPagineOfferta d = Offerta();
    const FontPagina nota{QStringLiteral("Arial"), 40, 400};
    // The sample note: its CR LF lines one under the other, framed.
    d.FileNota = Cartella() + QStringLiteral("Condizioni standard.txt");
    PaginaDocumento p = CreaPaginaPresentazione(QStringLiteral(" "), QString(), d);
    ASSERT_TRUE(p.errore.isEmpty()) << p.errore.toStdString();
    EXPECT_TRUE(TestoIn(p, QStringLiteral("Prezzi: netti, franco nostro stabilimento, imballo escluso."), {100, -700}, nota));
    // Five lines, each within one piece (the cut of longer lines is below).
    int righe = 0;
    for (const ElementoPagina* e : p.Testi()) {
        if (e->font == nota) {
            EXPECT_EQ(e->punto.y(), -700 - 50 * righe++);
        }
    }
    EXPECT_EQ(righe, 5);
    ASSERT_NE(Cornice(p), nullptr);
    EXPECT_EQ(Cornice(p)->punto, QPoint(84, -675));
    EXPECT_EQ(Cornice(p)->fine, QPoint(1940, -700 - 50 * righe));

    // Lines of 200 and of exactly 90 characters, an empty line, a last line without a line end.
    const QByteArray lunga(200, 'x');
    d.FileNota = NotaDiProva(lunga + "\r\n" + QByteArray(90, 'y') + "\r\n\r\nfine");
    p = CreaPaginaPresentazione(QStringLiteral(" "), QString(), d);
    EXPECT_TRUE(TestoIn(p, QString(90, u'x'), {100, -700}));
    EXPECT_TRUE(TestoIn(p, QString(90, u'x'), {100, -750}));
    EXPECT_TRUE(TestoIn(p, QString(20, u'x'), {100, -800}));
    EXPECT_TRUE(TestoIn(p, QString(90, u'y'), {100, -850}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("fine"), {100, -950}));
    EXPECT_EQ(Cornice(p)->fine, QPoint(1940, -1000));

    // A note saved in the Windows code page still reads right.
    d.FileNota = NotaDiProva("Qualit\xe0 garantita\r\n");
    p = CreaPaginaPresentazione(QStringLiteral(" "), QString(), d);
    EXPECT_TRUE(TestoIn(p, QStringLiteral("Qualità garantita"), {100, -700}));
    EXPECT_EQ(Cornice(p)->fine, QPoint(1940, -750));

    // An empty note: a flat frame and no text.
    d.FileNota = Cartella() + QStringLiteral("Nota vuota.txt");
    p = CreaPaginaPresentazione(QStringLiteral(" "), QString(), d);
    ASSERT_NE(Cornice(p), nullptr);
    EXPECT_EQ(Cornice(p)->fine, QPoint(1940, -700));
    for (const ElementoPagina* e : p.Testi())
        EXPECT_NE(e->font, nota);

}

// A note longer than the room above the footer goes on on the next sheet, under the
// same heading, in a frame of its own; every piece is written once, in order.
TEST_F(Copertina, UnaNotaLungaProsegueSulFoglioDopo)
{
    DatiPagineOfferta d = Offerta();
    const FontPagina nota{QStringLiteral("Arial"), 40, 400};
    d.FileNota = Cartella() + QStringLiteral("Offerta dettagliata.txt");
    const std::vector<PaginaDocumento> pagine = CreaPaginePresentazione(QStringLiteral("1/9"), QStringLiteral("01/02/2024"), d);
    ASSERT_EQ(pagine.size(), 2u);
    QStringList pezzi;
    for (const PaginaDocumento& p : pagine) {
        SCOPED_TRACE(Elenco(p));
        ASSERT_NE(Cornice(p), nullptr);
        EXPECT_GE(Cornice(p)->fine.y(), -2690);   // clear of the footer at -2725
        EXPECT_TRUE(TestoIn(p, QStringLiteral("01/02/2024"), {50, -2725}));
        EXPECT_TRUE(TestoIn(p, Breve("OFFERTA FR1 L2") + QStringLiteral(" Offerta motoriduttori linea 2"), {180, -550}));
        // Pieces 50 units apart from y -700 (an empty line writes nothing), the frame
        // 50 units below the last.
        int y = -650;
        for (const ElementoPagina* e : p.Testi())
            if (e->font == nota) {
                EXPECT_LT(e->punto.y(), y);
                EXPECT_EQ((e->punto.y() + 700) % 50, 0);
                y = e->punto.y();
                pezzi << e->testo;
            }
        EXPECT_LE(Cornice(p)->fine.y(), y - 50);
    }
    EXPECT_EQ(pagine[1].Testo(Breve("OFFERTA FR1 L30")), nullptr);   // the address blocks only on the cover
    QFile file(d.FileNota);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(pezzi.join(QString()), QString::fromUtf8(file.readAll()).remove(u'\r').remove(u'\n'));
}

// An addressee's row longer than its room is written smaller, then broken into lines
// with the rows below moved down; nothing passes the frame's right edge (x 1940).
TEST_F(Copertina, UnNomeLungoStaNelSuoSpazio)
{
    const QString lunghissimo = QStringLiteral("Consorzio Cooperativo Costruzioni Meccaniche e Impianti di Sollevamento dell'Emilia");
    const struct {
        QString nome;
        int righe;        // lines of the name
        bool ridotto;     // in a smaller size
    } casi[] = {
        {QStringLiteral("Müller Fördertechnik GmbH"), 1, false},
        {lunghissimo, 1, true},
        {lunghissimo + QStringLiteral(" - Stabilimento di Formigine, Sassuolo e Fiorano Modenese"), 2, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome.toStdString());
        DatiPagineOfferta d = Offerta();
        d.Destinatario.Nome = c.nome;
        d.Mittente.Nome = c.nome;
        const PaginaDocumento p = CreaPaginaPresentazione(QStringLiteral(" "), QString(), d);
        QStringList parti;
        for (const ElementoPagina* e : p.Testi()) {
            const double destra = RettangoloTestoPagina(*e).right();
            EXPECT_LE(destra, e->punto.x() < 900 ? 960 : 1940) << e->testo.toStdString();
            EXPECT_GE(e->font.altezza * 5, 35 * 3) << e->testo.toStdString();
            if (e->punto.x() == 980 && e->punto.y() <= -250 && e->punto.y() > -300 - 30 * (c.righe - 1)) {
                parti << e->testo;
                EXPECT_EQ(e->font.altezza < 35, c.ridotto);
            }
        }
        EXPECT_EQ(parti.join(u' '), c.nome) << Elenco(p);
        EXPECT_EQ(parti.size(), c.righe) << Elenco(p);
        EXPECT_EQ(YDi(p, d.Destinatario.Via), -300 - 30 * (c.righe - 1));
    }
}

TEST_F(Copertina, UnaNotaIlleggibileLoDice)
{
    DatiPagineOfferta d = Offerta();
    d.FileNota = Cartella() + QStringLiteral("Nota archiviata.txt");   // a note the suite's copy leaves out
    const PaginaDocumento p = CreaPaginaPresentazione(QStringLiteral(" "), QString(), d);
    EXPECT_TRUE(p.errore.contains(QLatin1String("Nota archiviata.txt"))) << p.errore.toStdString();
    EXPECT_EQ(Cornice(p), nullptr);
    EXPECT_NE(p.Testo(Breve("OFFERTA FR1 L30")), nullptr);   // what comes before the note stands
}

class Intestazione : public PagineCatalogo {
protected:
    void SetUp() override
    {
        PagineCatalogo::SetUp();
        SelezioneCorrente.CodiceIngresso = QStringLiteral("S1");
        SelezioneCorrente.DesignazioneRiduttore = QStringLiteral("C632UP 33.8");
        SelezioneCorrente.DesignazioneMotore = QStringLiteral("M4A4");
    }
};

TEST_F(Intestazione, BlocchiUnoSottoLAltro)
{
    NotaAdattatore = QStringLiteral("Adattatore con nota");
    DatiPagineOfferta d;
    d.AccessoriDisegni = QStringLiteral("Braccio di reazione\r\nKit antivibrante");
    d.TestoDisegni = QStringLiteral("Verniciatura RAL 5010");
    const PaginaDocumento p = CreaPaginaIntestazione(QStringLiteral("5/9"), QStringLiteral("01/02/2024"), d, true, true);
    EXPECT_EQ(p.Nome(), QStringLiteral("Intestazione"));
    EXPECT_TRUE(TestoIn(p, QStringLiteral(" "), {1540, 0}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("5/9"), {50, -120}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("01/02/2024"), {50, -2605}));
    // The gearmotor's five-row designation block from y -175.
    EXPECT_TRUE(TestoIn(p, Msg("RIASS E MORE MES 74"), {100, -175}, {QStringLiteral("Arial"), 35, 700}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("C632UP 33.8"), {100, -325}, {QStringLiteral("Arial"), 45, 700}));
    EXPECT_TRUE(TestoIn(p, Msg("RIASS E MORE MES 76"), {100, -375}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("M4A4"), {100, -425}));
    const FontPagina didascalia{QStringLiteral("Arial"), 35, 700};
    const FontPagina riga{QStringLiteral("Arial"), 35, 400};
    EXPECT_TRUE(TestoIn(p, Breve("FORM1 STAB F6"), {100, -475}, didascalia));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("Braccio di reazione"), {100, -512}, riga));
    // The accessories one line's height apart.
    EXPECT_TRUE(TestoIn(p, QStringLiteral("Kit antivibrante"), {100, -550}, riga));
    EXPECT_TRUE(TestoIn(p, Breve("OFFERTA NOTE"), {100, -600}, didascalia));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("Adattatore con nota"), {100, -638}, riga));
    EXPECT_TRUE(TestoIn(p, Breve("OFFERTA FR2 L17"), {100, -688}, didascalia));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("Verniciatura RAL 5010"), {100, -725}, riga));
}

TEST_F(Intestazione, BloccoNotaSenzaNotaEPaginaVuota)
{
    DatiPagineOfferta d;
    d.TestoDisegni = QStringLiteral("X");
    // Without the designation block the lines start at p 350; the note flag without a
    // note moves the free text 25 units down.
    PaginaDocumento p = CreaPaginaIntestazione(QStringLiteral(" "), QString(), d, false, false);
    EXPECT_TRUE(TestoIn(p, Breve("OFFERTA FR2 L17"), {100, -175}));
    EXPECT_EQ(p.Testo(Msg("RIASS E MORE MES 74")), nullptr);
    p = CreaPaginaIntestazione(QStringLiteral(" "), QString(), d, true, false);
    EXPECT_TRUE(TestoIn(p, Breve("OFFERTA FR2 L17"), {100, -200}));
    EXPECT_EQ(p.Testo(Breve("OFFERTA NOTE")), nullptr);

    // A text ending with a line break ends with an empty line that takes its place.
    d.AccessoriDisegni = QStringLiteral("A\r\n");
    p = CreaPaginaIntestazione(QStringLiteral(" "), QString(), d, false, false);
    EXPECT_TRUE(TestoIn(p, QStringLiteral("A"), {100, -212}));
    EXPECT_TRUE(TestoIn(p, Breve("OFFERTA FR2 L17"), {100, -300}));

    // Nothing chosen: the blank, the title and the footer.
    p = CreaPaginaIntestazione(QStringLiteral("2/9"), QStringLiteral("01/02/2024"), {}, false, false);
    EXPECT_EQ(p.Testi().size(), 3u) << Elenco(p);

    // A gear unit without motor: the two-row block.
    SelezioneCorrente.CodiceIngresso = QStringLiteral("PAM");
    p = CreaPaginaIntestazione(QStringLiteral(" "), QString(), {}, false, true);
    EXPECT_TRUE(TestoIn(p, Msg("RIASS E MORE MES 73"), {100, -225}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("C632UP 33.8"), {100, -275}));
    EXPECT_EQ(p.Testo(QStringLiteral("M4A4")), nullptr);
}

} // namespace
