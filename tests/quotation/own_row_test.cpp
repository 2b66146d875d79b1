// A quotation of many units: each unit's sheets are made from its own row alone, so
// they read the same whatever was quoted before them, and each prints its own brake
// torque with the decimal mark of the rest of the page.
#include "common/quotation_fixture.h"

#include "catalogue/lists.h"
#include "common/test_support.h"
#include "foundation/environment.h"
#include "foundation/language.h"
#include "quotation/quotation_document.h"
#include "quotation/quotation_output.h"
#include "selection_state/records.h"
#include "selection_state/saved_list.h"
#include "summary/saved_list_page.h"
#include "summary/summary_state.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>

namespace {

// The rows in the lists' source format; the brake torques are 10 (a two-speed motor with
// an AC brake), 250, 3.5 and 20 Nm, none of them after a motor of the same torque in
// either order, with a gear unit and a winch sized in the application window (16 Nm and
// its brake life, which no other row has) between them.
const char* const kRighe = R"(lista "Liste/Righe proprie.mdb"
riga Normale serie=S ingresso=P poli=2/4 potenza="1.1 / 0.75" unita=S503_ i=71 motore=HT80B2/4 forma=P freno=FA coppiafreno=10
riga Normale serie=C ingresso=P potenza=15 unita=C1603_ i=43.4 motore=HT180L6 forma=UH albero=110 freno=FD coppiafreno=250
riga Normale serie=C ingresso=PAM unita=C412_ i=5 forma=UF adattatore=80
riga Normale serie=KZ ingresso=P potenza=0.37 unita="KZR 72_" i=37.5 motore=HT71A2 forma=FCR lati=2 freno=FD coppiafreno=3.5
riga Applicazione serie=C ingresso=P potenza=1.1 unita=C713_ i=68.9 motore=HT90S4 forma=UH albero=55 fs=1.9 n2=19.1
  applicazione=argano carico=2 ore=8 avviamenti=60
riga Normale serie=C ingresso=S potenza=2.2 unita=C502_ i=3.5 motore=M4C4 forma=UH albero=40 flangia=B freno=FD coppiafreno=20
)";

class RigheProprie : public AmbienteOfferta {
protected:
    void SetUp() override
    {
        AmbienteOfferta::SetUp();
        ASSERT_TRUE(sorgente.isValid());
        QFile f(sorgente.filePath(QStringLiteral("righe.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        f.write(kRighe);
        f.close();
        ASSERT_TRUE(QFile::copy(QStringLiteral(LUNAR_DATA_DIR "/lists/applicazioni.txt"),
                                sorgente.filePath(QStringLiteral("applicazioni.txt"))));
        sorgenti = LeggiSorgentiListe(QDir(sorgente.path()));
        ASSERT_EQ(sorgenti.liste.size(), 1);
        righe = sorgenti.liste.front().righe;
        ASSERT_EQ(righe.size(), 6);
    }

    void TearDown() override
    {
        SeparatoreDecimale = QStringLiteral(".");
        LinguaCorrente = LinguaItaliano;
        AmbienteOfferta::TearDown();
    }

    // Every row stored in the working list, 1 to 6, made as the user makes it.
    void FaiRighe()
    {
        SvuotaLista(NomeListaLavoro());
        for (qsizetype k = 0; k < righe.size(); ++k) {
            ResetStatoGlobaleSelezione();
            const TestiRigaLista t = PreparaRigaLista(righe[k], sorgenti, QDir(PathDati));
            ASSERT_TRUE(SalvaRigaLista(NomeListaLavoro(), static_cast<qint32>(k + 1), t.designazione, t.quantita, t.prezzo,
                                       t.sconto, t.codice));
        }
        ResetStatoGlobaleSelezione();
        ASSERT_TRUE(ListaSalvata().CaricaListaSalvataGrid());
    }

    // The texts of each row's sheets, by row, with the page numbers left out.
    std::map<qint32, QStringList> Fogli(const std::vector<qint32>& ordine, const QString& nome)
    {
        SezioniOfferta sezioni;
        sezioni.disegni = sezioni.datiTecnici = true;
        OpzioniPreparazione opzioni;
        opzioni.problema = [this](const QString& p) {
            problemi << p;
            return SceltaProblema::Salta;
        };
        const DocumentoOfferta doc = PreparaOfferta(sezioni, DatiEsempio(), QStringLiteral("05/06/2024"), ordine, {}, opzioni);
        // With LUNAR_OFFERTA_CARTELLA set, the quotation is also left there as a PDF.
        if (const QString cartella = qEnvironmentVariable("LUNAR_OFFERTA_CARTELLA"); !cartella.isEmpty()) {
            EXPECT_TRUE(SalvaOffertaPdf(doc, QDir(cartella).filePath(nome + QStringLiteral(".pdf"))).riuscito);
        }
        static const QRegularExpression numeroPagina(QStringLiteral(R"(^\d+/\d+$)"));
        std::map<qint32, QStringList> fogli;
        for (const PaginaOfferta& p : doc.pagine) {
            const PaginaDocumento* pagina = p.pagina.Pagina();
            if (!pagina)
                continue;
            QStringList& testi = fogli[p.rigaLista];
            testi << QStringLiteral("[%1]").arg(static_cast<int>(p.tipo));
            for (const ElementoPagina& e : pagina->Elementi())
                if (e.tipo == ElementoPagina::Tipo::Testo && !numeroPagina.match(e.testo).hasMatch())
                    testi << e.testo;
        }
        return fogli;
    }

    // What the data sheet prints after the brake-torque caption ("" when it prints none).
    static QString CoppiaStampata(const QStringList& testi)
    {
        const QString didascalia = LeggiMessaggio(QStringLiteral("RIASS FR1 LMOT 7"), false);
        const qsizetype k = testi.indexOf(didascalia);
        return k < 0 || k + 1 >= testi.size() ? QString() : testi.at(k + 1);
    }

    QTemporaryDir sorgente;
    SorgentiListe sorgenti;
    QList<VoceLista> righe;
    QStringList problemi;
};

TEST_F(RigheProprie, EachSheetPrintsItsOwnRowWhateverWasQuotedBefore)
{
    struct Caso {
        qint32 lingua;
        const char* segno;
        // Row -> the brake-torque value and a text the motor designation holds.
        std::map<qint32, std::pair<const char*, const char*>> attesi;
    };
    const Caso casi[] = {
        {LinguaItaliano, ",", {{1, {"= 10 Nm", " FA 10 "}}, {2, {"= 250 Nm", " FD 250 "}}, {4, {"= 3,5 Nm", " FD 3,5 "}}, {5, {"= 16 Nm", " FD 16 "}}, {6, {"= 20 Nm", " FD 20 "}}}},
        {LinguaTedesco, ",", {{1, {"= 10 Nm", " FA 10 "}}, {2, {"= 250 Nm", " FD 250 "}}, {4, {"= 3,5 Nm", " FD 3,5 "}}, {5, {"= 16 Nm", " FD 16 "}}, {6, {"= 20 Nm", " FD 20 "}}}},
        {LinguaInglese, ".", {{1, {"= 10 Nm", " FA 10 "}}, {2, {"= 250 Nm", " FD 250 "}}, {4, {"= 3.5 Nm", " FD 3.5 "}}, {5, {"= 16 Nm", " FD 16 "}}, {6, {"= 20 Nm", " FD 20 "}}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.lingua);
        // The rows stored where "." is the mark, printed where the language's is.
        SeparatoreDecimale = QStringLiteral(".");
        FaiRighe();
        if (HasFatalFailure())
            return;
        LinguaCorrente = c.lingua;
        SeparatoreDecimale = QString::fromLatin1(c.segno);
        const QString nome = QStringLiteral("righe_proprie_%1_").arg(c.lingua);
        const std::map<qint32, QStringList> avanti = Fogli({1, 2, 3, 4, 5, 6}, nome + QStringLiteral("avanti"));
        const std::map<qint32, QStringList> indietro = Fogli({6, 5, 4, 3, 2, 1}, nome + QStringLiteral("indietro"));
        EXPECT_TRUE(problemi.isEmpty()) << problemi.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(avanti.size(), 6u);
        for (const auto& [riga, testi] : avanti) {
            SCOPED_TRACE(riga);
            ASSERT_TRUE(indietro.count(riga));
            EXPECT_EQ(testi.join(QLatin1Char('|')).toStdString(), indietro.at(riga).join(QLatin1Char('|')).toStdString());
            const auto atteso = c.attesi.find(riga);
            if (atteso == c.attesi.end()) {
                EXPECT_EQ(CoppiaStampata(testi).toStdString(), "");
                continue;
            }
            EXPECT_EQ(CoppiaStampata(testi).toStdString(), atteso->second.first);
            EXPECT_TRUE(testi.filter(QString::fromLatin1(atteso->second.second)).size() > 0)
                << testi.join(QLatin1Char('|')).toStdString();
        }
    }
}

} // namespace
