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

TEST(ListaProdotti, RigaStampataCampiFissi)
{
    const QString lunga = QStringLiteral("X").repeated(130);
    const struct {
        RigaProdotto prodotto;
        QString codice, designazione, quantita, accessori;
    } casi[] = {
        // designation, line feed, carriage return, accessory text
        {{QStringLiteral("L0001"), QStringLiteral("C 20 2 UP  M 1B 4\n\rBraccio di reazione"), QStringLiteral("2")},
         QStringLiteral("L0001"), QStringLiteral("C 20 2 UP  M 1B 4"), QStringLiteral("2"), QStringLiteral("Braccio di reazione")},
        // no accessory: the trailing line feed and carriage return go, blanks inside stay
        {{QString(), QStringLiteral("  C 90 3 UH W    \n\r"), QStringLiteral("120000")},
         QString(), QStringLiteral("C 90 3 UH W    \n\r").chopped(2), QStringLiteral("12000"), QString()},
        // only blanks; a code longer than 21, a code with a line feed
        {{QStringLiteral("IMPIANTO-NORD-LINEA-A-01"), QStringLiteral("    "), QStringLiteral("1")},
         QStringLiteral("IMPIANTO-NORD-LINEA-A"), QString(), QStringLiteral("1"), QString()},
        {{QStringLiteral("AB\nCD"), lunga, QStringLiteral("12345")},
         QStringLiteral("AB"), lunga.left(100), QStringLiteral("12345"), QString()},
    };
    for (const auto& c : casi) {
        const RigaStampaProdotto r = RigaStampaListaProdotti(c.prodotto);
        ASSERT_EQ(r.riga.size(), 126) << r.riga.toStdString();
        EXPECT_EQ(r.riga.left(21), c.codice.leftJustified(21)) << r.riga.toStdString();
        EXPECT_EQ(r.riga.mid(21, 100), c.designazione.leftJustified(100)) << r.riga.toStdString();
        EXPECT_EQ(r.riga.right(5), c.quantita.rightJustified(5)) << r.riga.toStdString();
        EXPECT_EQ(r.accessori, c.accessori);
    }
    EXPECT_EQ(RigaAccessoriListaProdotti(QStringLiteral("Kit")), Spazi(21) + QStringLiteral("Kit"));
}

TEST(ListaProdotti, TitoloEIntestazionePerLingua)
{
    EXPECT_EQ(TitoloListaProdotti(LinguaItaliano), QStringLiteral("Lista  selezioni"));
    EXPECT_EQ(TitoloListaProdotti(LinguaInglese), QStringLiteral("List of selections"));
    EXPECT_TRUE(TitoloListaProdotti(LinguaFrancese).isEmpty());
    EXPECT_TRUE(TitoloListaProdotti(LinguaTedesco).isEmpty());
    EXPECT_EQ(IntestazioneListaProdotti(LinguaItaliano).size(), 158);
    EXPECT_EQ(IntestazioneListaProdotti(LinguaInglese).size(), 170);
    EXPECT_EQ(IntestazioneListaProdotti(LinguaFrancese), IntestazioneListaProdotti(LinguaInglese));
    EXPECT_EQ(IntestazioneListaProdotti(LinguaTedesco).size(), 146);
    EXPECT_TRUE(IntestazioneListaProdotti(LinguaTedesco).startsWith(QStringLiteral("Code") + Spazi(22) +
                                                                     QStringLiteral("Bezeichnung")));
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
    EXPECT_DOUBLE_EQ(InizioRigheListaProdotti(LinguaFrancese, altezze), 1200 + 2 * 200 + 250);
    // A page where 8 rows fit before the limit: the ninth row crosses it and closes the sheet.
    const double altezza = inizio + 8.5 * 250 + 1500;
    std::vector<RigaProdotto> prodotti(20, {QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("1")});
    EXPECT_EQ(ImpaginaListaProdotti(prodotti, LinguaItaliano, altezza, altezze), (std::vector<int>{0, 9, 18}));
    // An accessory line counts with its row, and the row is never split from it.
    prodotti[0].designazione = QStringLiteral("D\n\rKit");
    EXPECT_EQ(ImpaginaListaProdotti(prodotti, LinguaItaliano, altezza, altezze), (std::vector<int>{0, 8, 17}));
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
