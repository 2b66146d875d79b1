// The product list of a quotation as text: the printed line and its accessory line,
// the preview line, the headers by language, where its sheets break and how they
// are labelled, and which rows a print mode takes.
#include <gtest/gtest.h>

#include "foundation/environment.h"
#include "quotation/product_list.h"
#include "quotation/quotation_items.h"

namespace {

QString Spazi(int n)
{
    return QString(n, QLatin1Char(' '));
}

// Code, designation and quantity in their columns: a quantity is never cut (the
// column takes the widest of the list), a code longer than its field goes on below
// in its own column and never runs into the designation.
TEST(ListaProdotti, RigaStampataACampi)
{
    const QString lunga = QStringLiteral("X").repeated(130);
    const struct {
        RigaProdotto prodotto;
        int quantita;   // the list's quantity column
        QString codice, designazione, qta;
        QStringList accessori;
        QStringList seguito;
    } casi[] = {
        // designation, line feed, carriage return, accessory text
        {{QStringLiteral("L0001"), QStringLiteral("C 20 2 UP  M 1B 4\n\rBraccio di reazione"), QStringLiteral("2")}, 5,
         QStringLiteral("L0001"), QStringLiteral("C 20 2 UP  M 1B 4"), QStringLiteral("2"), {QStringLiteral("Braccio di reazione")}, {}},
        // no accessory: the trailing line feed and carriage return go, blanks inside stay;
        // a quantity of 6 digits in a list whose widest is 6
        {{QString(), QStringLiteral("  C 90 3 UH W    \n\r"), QStringLiteral("120000")}, 6,
         QString(), QStringLiteral("C 90 3 UH W    \n\r").chopped(2), QStringLiteral("120000"), {}, {}},
        // only blanks; a code longer than its field, broken after a hyphen
        {{QStringLiteral("IMPIANTO-NORD-LINEA-A-01"), QStringLiteral("    "), QStringLiteral("1")}, 6,
         QStringLiteral("IMPIANTO-NORD-LINEA-"), QString(), QStringLiteral("1"), {}, {QStringLiteral("A-01")}},
        // a code with nowhere to break, 21 characters: a blank still parts it from the designation
        {{QStringLiteral("ABCDEFGHIJKLMNOPQRSTU"), QStringLiteral("C 20"), QStringLiteral("1")}, 5,
         QStringLiteral("ABCDEFGHIJKLMNOPQRST"), QStringLiteral("C 20"), QStringLiteral("1"), {}, {QStringLiteral("U")}},
        {{QStringLiteral("AB\nCD"), lunga, QStringLiteral("12345")}, 5,
         QStringLiteral("AB"), lunga.left(100), QStringLiteral("12345"), {}, {}},
    };
    for (const auto& c : casi) {
        const RigaStampaProdotto r = RigaStampaListaProdotti(c.prodotto, c.quantita);
        ASSERT_EQ(r.riga.size(), 121 + c.quantita) << r.riga.toStdString();
        EXPECT_EQ(r.riga.left(21), c.codice.leftJustified(21)) << r.riga.toStdString();
        EXPECT_EQ(r.riga.mid(21, 100), c.designazione.leftJustified(100)) << r.riga.toStdString();
        EXPECT_EQ(r.riga.right(c.quantita), c.qta.rightJustified(c.quantita)) << r.riga.toStdString();
        EXPECT_EQ(r.seguitoCodice, c.seguito);
        EXPECT_EQ(r.accessori, c.accessori);
        EXPECT_EQ(RigheStampaProdotto(r), 1 + c.seguito.size() + c.accessori.size());
    }
    // The pages' decimal mark, whatever mark the row was stored with; a voltage stays.
    const QString marca = SeparatoreDecimale;
    for (const char* segno : {",", "."}) {
        SeparatoreDecimale = QLatin1String(segno);
        const RigaProdotto p{{}, QStringLiteral("C 63 2 UH45FB 3.5  HT 71B 4 230/400-50 FA 1,5\n\rKit"), QStringLiteral("1")};
        const QString atteso = QStringLiteral("C 63 2 UH45FB 3#5  HT 71B 4 230/400-50 FA 1#5").replace(u'#', QLatin1String(segno));
        EXPECT_EQ(RigaStampaListaProdotti(p).riga.mid(21, 100).trimmed(), atteso);
        EXPECT_EQ(RigaAnteprimaLista(p, 60).mid(11, 60).trimmed(), atteso);
    }
    SeparatoreDecimale = marca;
    EXPECT_EQ(LarghezzaQuantitaLista({}), 5);
    EXPECT_EQ(LarghezzaQuantitaLista({casi[0].prodotto, casi[1].prodotto}), 6);
    EXPECT_EQ(RigaAccessoriListaProdotti(QStringLiteral("Kit")), Spazi(21) + QStringLiteral("Kit"));
}

// Every language has its title and captions; each caption stands over its column
// (header in 8 points, products in 10: 5 header characters to 4).
TEST(ListaProdotti, TitoloEIntestazionePerLingua)
{
    const struct {
        qint32 lingua;
        const char* titolo;
        QStringList didascalie;
    } casi[] = {
        {LinguaItaliano, "Lista  selezioni", {QStringLiteral("Codice"), QStringLiteral("Designazione"), QStringLiteral("Q.tà")}},
        {LinguaInglese, "List of selections", {QStringLiteral("Code"), QStringLiteral("Product designation"), QStringLiteral("Q.ty")}},
        {LinguaFrancese, "Liste des sélections", {QStringLiteral("Code"), QStringLiteral("Désignation"), QStringLiteral("Qté")}},
        {LinguaTedesco, "Auswahlliste", {QStringLiteral("Code"), QStringLiteral("Bezeichnung"), QStringLiteral("Menge")}},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(TitoloListaProdotti(c.lingua), QString::fromUtf8(c.titolo));
        for (int quantita : {5, 8}) {
            const QString h = IntestazioneListaProdotti(c.lingua, quantita);
            EXPECT_TRUE(h.startsWith(c.didascalie[0])) << h.toStdString();
            EXPECT_EQ(h.indexOf(c.didascalie[1]), 26) << h.toStdString();
            EXPECT_TRUE(h.endsWith(c.didascalie[2])) << h.toStdString();
            EXPECT_EQ(h.size(), qRound((121 + quantita) * 1.25)) << h.toStdString();
        }
    }
}

TEST(ListaProdotti, AnteprimaAColonneFisse)
{
    const QString it = IntestazioneAnteprimaLista(LinguaItaliano);
    EXPECT_EQ(it.indexOf(QLatin1String("Designazione")), 11);
    EXPECT_EQ(it.indexOf(QLatin1String("Q.ta")), 65);
    EXPECT_EQ(IntestazioneAnteprimaLista(LinguaFrancese), IntestazioneAnteprimaLista(LinguaInglese));
    EXPECT_EQ(IntestazioneAnteprimaLista(LinguaTedesco).indexOf(QLatin1String("Q.ty")), 63);
    EXPECT_TRUE(IntestazioneAnteprimaLista(50).isEmpty());

    const QString primaRiga = QStringLiteral("D").repeated(60);
    const QString riga = RigaAnteprimaLista({QStringLiteral("L0005"), primaRiga + QStringLiteral("\n\rKit"), QStringLiteral("2")});
    EXPECT_EQ(riga, QStringLiteral("L0005") + Spazi(6) + primaRiga.left(48) + Spazi(6) + QStringLiteral("2") + Spazi(2));
    // no code: the designation stands in the same column
    const QString senzaCodice = RigaAnteprimaLista({QString(), QStringLiteral("C 20\n\rKit"), QStringLiteral("1")});
    EXPECT_EQ(senzaCodice, Spazi(11) + QStringLiteral("C 20").leftJustified(48) + Spazi(6) + QStringLiteral("1") + Spazi(2));
    EXPECT_EQ(senzaCodice.size(), 68);

    const QString tutta = AnteprimaListaProdotti({{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("1")}}, LinguaInglese);
    EXPECT_EQ(tutta.split(QLatin1Char('\n')).size(), 4);   // header, empty line, the row, the end

    // A designation longer than the column widens it for the whole preview, header
    // included: the preview shows it whole, as the printed list does.
    for (qint32 lingua : {LinguaItaliano, LinguaTedesco}) {
        const QStringList righe = AnteprimaListaProdotti({{QStringLiteral("L0005"), primaRiga + QStringLiteral("\n\rKit"), QStringLiteral("2")},
                                                          {QString(), QStringLiteral("C 20"), QStringLiteral("13")}},
                                                         lingua)
                                      .split(QLatin1Char('\n'));
        ASSERT_EQ(righe.size(), 5);
        EXPECT_TRUE(righe[2].contains(primaRiga + Spazi(6) + QStringLiteral("2")));
        const qsizetype colonna = righe[0].indexOf(QLatin1String("Q.t"));
        // the quantity ends under the header's "Q" (two further in German, as at 48)
        EXPECT_EQ(righe[2].lastIndexOf(QLatin1Char('2')), colonna + (lingua == LinguaTedesco ? 2 : 0))
            << righe[0].toStdString();
        EXPECT_EQ(righe[2].size(), righe[3].size());
    }
}

TEST(ListaProdotti, FogliSpezzatiDopoUnaRigaEEtichettati)
{
    const AltezzeRigheLista altezze{200, 250};
    const double inizio = InizioRigheListaProdotti(LinguaItaliano, altezze);
    EXPECT_DOUBLE_EQ(inizio, 1200 + 3 * 200 + 250);
    EXPECT_DOUBLE_EQ(InizioRigheListaProdotti(50, altezze), 1200 + 2 * 200 + 250);   // a language without title
    // A page where 8 rows fit before the limit: the ninth row crosses it and closes the sheet.
    const double altezza = inizio + 8.5 * 250 + 1500;
    std::vector<RigaProdotto> prodotti(20, {QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("1")});
    EXPECT_EQ(ImpaginaListaProdotti(prodotti, LinguaItaliano, altezza, altezze), (std::vector<int>{0, 9, 18}));
    // An accessory line counts with its row, and the row is never split from it.
    prodotti[0].designazione = QStringLiteral("D\n\rKit");
    EXPECT_EQ(ImpaginaListaProdotti(prodotti, LinguaItaliano, altezza, altezze), (std::vector<int>{0, 8, 17}));
    // So does the line a long code goes on in.
    prodotti[0].codice = QStringLiteral("IMPIANTO-NORD-LINEA-A-01");
    EXPECT_EQ(ImpaginaListaProdotti(prodotti, LinguaItaliano, altezza, altezze), (std::vector<int>{0, 7, 16}));
    prodotti[0].codice = QStringLiteral("C");
    // On a sheet as high as a landscape A4, a row of three lines that would reach the
    // footer goes to the next sheet, though the last line may pass the limit.
    std::vector<RigaProdotto> lunghi(40, prodotti[1]);
    lunghi[32] = {QStringLiteral("IMPIANTO-NORD-LINEA-A-01"), QStringLiteral("D\n\rKit"), QStringLiteral("1")};
    const double a4 = 11906;
    ASSERT_LT(inizio + 32 * 250, kPiedeListaTwips);
    ASSERT_GT(inizio + 35 * 250, kPiedeListaTwips);
    EXPECT_EQ(ImpaginaListaProdotti(lunghi, LinguaItaliano, a4, altezze)[1], 32);
    // The last row never opens an empty sheet; no row still gives one sheet.
    EXPECT_EQ(ImpaginaListaProdotti(std::vector<RigaProdotto>(9, prodotti[1]), LinguaItaliano, altezza, altezze),
              (std::vector<int>{0}));
    EXPECT_EQ(ImpaginaListaProdotti({}, LinguaItaliano, altezza, altezze), (std::vector<int>{0}));

    EXPECT_EQ(EtichettaFoglioLista(1, 0, QStringLiteral("7")), QStringLiteral("1/7"));
    EXPECT_EQ(EtichettaFoglioLista(1, 1, QStringLiteral("7")), QStringLiteral("1a/7"));
    EXPECT_EQ(EtichettaFoglioLista(1, 2, QStringLiteral("7")), QStringLiteral("1b/7"));
}

TEST(ElementiOfferta, RigheDellaModalitaDiStampa)
{
    EXPECT_EQ(RigheGrigliaOfferta(-1, QStringLiteral("3/1"), 4), (std::vector<int>{1, 2, 3, 4}));
    // ticked rows in the order of their fields, up to the first empty field
    EXPECT_EQ(RigheGrigliaOfferta(3, QStringLiteral("3/1"), 4), (std::vector<int>{3, 1}));
    EXPECT_EQ(RigheGrigliaOfferta(3, QStringLiteral("1//3"), 4), (std::vector<int>{1}));
    EXPECT_EQ(RigheGrigliaOfferta(0, QString(), 4), (std::vector<int>{}));
    // the product list takes the rows in grid order, whatever the order of the fields
    EXPECT_TRUE(RigaInListaProdotti(1, 3, QStringLiteral("3/1")));
    EXPECT_TRUE(RigaInListaProdotti(3, 3, QStringLiteral("3/12")));
    EXPECT_FALSE(RigaInListaProdotti(1, 3, QStringLiteral("3/12")));
    EXPECT_FALSE(RigaInListaProdotti(3, 3, QStringLiteral("1//3")));
    EXPECT_TRUE(RigaInListaProdotti(7, -1, QString()));
}

} // namespace
