// A quotation printed in another language than the one its units were chosen in: every
// accessory, option, limiter and adapter-note text on its sheets is the catalogue's
// text of that language, none is left in Italian; the product list names each
// accessory on a line of its own; the stored rows keep their names as they were.
#include "common/quotation_fixture.h"

#include <QRegularExpression>

#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/language.h"
#include "quotation/product_list.h"
#include "quotation/quotation_document.h"
#include "quotation/quotation_items.h"
#include "quotation/quotation_output.h"
#include "selection_state/catalogue_query.h"
#include "selection_state/saved_list.h"
#include "startup/startup.h"
#include "summary/saved_list_page.h"
#include "summary/summary_state.h"

namespace {

// A text of the catalogue in Italian and in the language quoted.
struct Voce {
    QString italiano;
    QString tradotto;
};

// Row `chiave` of a table read by position: cells `italiano` and `tradotto`.
Voce VoceTabella(CLasseDataBase& db, const QString& tabella, const QString& chiave, int italiano, int tradotto)
{
    return {CellaPerChiave(db, tabella, chiave, italiano), CellaPerChiave(db, tabella, chiave, tradotto)};
}

// A text of the language tables in Italian and in `lingua`.
Voce VoceLingue(QString (*leggi)(const QString&, bool), const QString& chiave, qint32 lingua)
{
    Voce v;
    LinguaCorrente = LinguaItaliano;
    v.italiano = leggi(chiave, false);
    LinguaCorrente = lingua;
    v.tradotto = leggi(chiave, false);
    return v;
}

struct Lingua {
    qint32 codice;
    int accessorio;   // name column of Accessori_riduttore
    int opzione;      // column of the option help tables
};

class OffertaInLingua : public AmbienteOfferta {
protected:
    void TearDown() override
    {
        LinguaCorrente = LinguaItaliano;
        AmbienteOfferta::TearDown();
    }

    // The texts the list "Lista lingue" orders, as the catalogue holds them.
    static std::vector<Voce> VociOrdinate(const Lingua& l)
    {
        std::vector<Voce> voci;
        EXPECT_EQ(CollegaDBSerie(QStringLiteral("C")), -1);
        for (const char* a : {"Braccio di reazione", "Albero lento semplice", "Albero lento doppio", "Kit antivibrante"})
            voci.push_back(VoceTabella(DBSerie, QStringLiteral("Accessori_riduttore"), QString::fromUtf8(a), 0, l.accessorio));
        for (const char* o : {"FL", "RB"})
            voci.push_back(VoceTabella(DBSerie, QStringLiteral("Help_Opzioni_riduttore"), QString::fromLatin1(o), 1, l.opzione));
        for (const char* o : {"PS", "RC", "U1"})
            voci.push_back(VoceTabella(DBMotori, QStringLiteral("Help Motori"), QString::fromLatin1(o), 1, l.opzione));
        voci.push_back(VoceLingue(LeggiTestoBreve, QStringLiteral("VELOCE L1 9"), l.codice));
        voci.push_back(VoceLingue(LeggiTestoBreve, QStringLiteral("OFFERTA VITI FISSAGGIO"), l.codice));
        voci.push_back(VoceLingue(LeggiMessaggio, QStringLiteral("RIASS E MORE MES 88"), l.codice));
        return voci;
    }

    // The whole quotation of the working list in language `lingua`, as its PDF reads,
    // blanks and line ends made single blanks.
    QString TestoOfferta(qint32 lingua)
    {
        LinguaCorrente = lingua;
        SezioniOfferta s;
        s.copertina = s.disegni = s.datiTecnici = s.listaProdotti = true;
        QStringList problemi;
        OpzioniPreparazione opzioni;
        opzioni.problema = [&problemi](const QString& p) {
            problemi << p;
            return SceltaProblema::Salta;
        };
        const DatiPagineOfferta dati = DatiEsempio();
        const DocumentoOfferta doc = PreparaOfferta(s, dati, dati.Data, ElementiOfferta(), ProdottiOfferta(), opzioni);
        EXPECT_TRUE(problemi.isEmpty()) << problemi.join(u'\n').toStdString();
        EXPECT_TRUE(doc.disegniNonCreati.isEmpty()) << doc.disegniNonCreati.join(u'\n').toStdString();
        const QString pdf = dir.filePath(QStringLiteral("lingua.pdf"));
        EXPECT_TRUE(SalvaOffertaPdf(doc, pdf).riuscito);
        // With LUNAR_OFFERTA_CARTELLA set, the quotation is also left there to be looked at.
        if (const QString cartella = qEnvironmentVariable("LUNAR_OFFERTA_CARTELLA"); !cartella.isEmpty()) {
            const QString copia = QDir(cartella).filePath(QStringLiteral("Lista_lingue_%1.pdf").arg(lingua));
            QFile::remove(copia);
            QFile::copy(pdf, copia);
        }
        return TestoPdf(pdf).simplified();
    }
};

// Whole words: "Accessori" is no word of "Accessories".
bool ContieneParole(const QString& testo, const QString& parole)
{
    return testo.contains(QRegularExpression(QStringLiteral("(^|\\W)") + QRegularExpression::escape(parole.simplified()) +
                                             QStringLiteral("($|\\W)")));
}

TEST_F(OffertaInLingua, OgniTestoDelCatalogoNellaLinguaDellOfferta)
{
    ASSERT_TRUE(StrumentiPdf()) << "pdftotext and pdfinfo are not installed (tools/setup-debian)";
    CaricaLista(QStringLiteral("Liste/Lista lingue.mdb"));
    ModoStampaLista = -1;
    // Italian too: its texts come from the same tables.
    const Lingua lingue[] = {{LinguaTedesco, 4, 3}, {LinguaInglese, 2, 2}, {LinguaFrancese, 6, 4}, {LinguaItaliano, 0, 1}};
    for (const Lingua& l : lingue) {
        SCOPED_TRACE(l.codice);
        const std::vector<Voce> voci = VociOrdinate(l);
        const QString testo = TestoOfferta(l.codice);
        ASSERT_FALSE(testo.isEmpty());
        for (const Voce& v : voci) {
            ASSERT_FALSE(v.italiano.isEmpty());
            ASSERT_FALSE(v.tradotto.isEmpty()) << v.italiano.toStdString();
            EXPECT_TRUE(ContieneParole(testo, v.tradotto)) << v.tradotto.toStdString();
            if (l.codice != LinguaItaliano) {
                ASSERT_NE(v.italiano, v.tradotto);
                EXPECT_FALSE(ContieneParole(testo, v.italiano)) << v.italiano.toStdString();
            }
        }
    }
    // The stored rows keep the names they were chosen by.
    const std::optional<RecIstantaneaSelezione> riga = RigaListaMemorizzata(NomeListaLavoro(), 1);
    ASSERT_TRUE(riga);
    EXPECT_EQ(riga->DescrizioniAccessori, QStringLiteral("Braccio di reazione/Albero lento doppio"));
    EXPECT_EQ(riga->CodiciAccessori, riga->DescrizioniAccessori);
    EXPECT_TRUE(ListaSalvata().Riga(1).designazione.endsWith(QLatin1String("Braccio di reazioneAlbero lento doppio")));
}

// Each accessory on a line of its own, in the quotation's language, as the drawing
// pages list them; a row without accessories has no accessory line.
TEST_F(OffertaInLingua, ListaProdottiUnAccessorioPerRiga)
{
    CaricaLista(QStringLiteral("Liste/Lista lingue.mdb"));
    ModoStampaLista = -1;
    const struct {
        qint32 lingua;
        QStringList primo;
    } casi[] = {
        {LinguaItaliano, {QStringLiteral("Braccio di reazione"), QStringLiteral("Albero lento doppio")}},
        {LinguaTedesco, {QStringLiteral("Drehmomentstütze"), QStringLiteral("Beidseitige Abtriebswelle")}},
    };
    for (const auto& c : casi) {
        LinguaCorrente = c.lingua;
        const std::vector<RigaProdotto> prodotti = ProdottiOfferta();
        ASSERT_EQ(prodotti.size(), 8u);
        const RigaStampaProdotto primo = RigaStampaListaProdotti(prodotti[0]);
        EXPECT_EQ(primo.accessori, c.primo);
        EXPECT_EQ(RigheStampaProdotto(primo), 3);
        EXPECT_EQ(RigaStampaListaProdotti(prodotti[1]).accessori, QStringList());
        EXPECT_EQ(RigaStampaListaProdotti(prodotti[2]).accessori.size(), 2);
    }
}

} // namespace
