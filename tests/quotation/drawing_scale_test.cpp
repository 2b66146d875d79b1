// The dimension drawings of both sample lists as the quotation prints them: each part
// at one scale, motor and gear unit alike, every number as long on the drawing as it
// says, within 5 % (or the one logical unit a drawing in whole units rounds to).
#include "fixture.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

#include "drawings/dimension_drawings.h"
#include "drawings/drawing_scale.h"
#include "drawings/wmf_file.h"
#include "quotation/quotation_document.h"
#include "quotation/quotation_items.h"
#include "selection_state/records.h"
#include "summary/summary_state.h"

namespace {

class ScalaDisegni : public AmbienteOfferta {};


// Every number of one part drawn longer or shorter than it says by more than `quota`.
QStringList Fuori(const FileWmf& f, double quota)
{
    QStringList fuori;
    const std::vector<QuotaNumerica> quote = QuoteNumeriche(f);
    const std::optional<double> k = ScalaQuote(quote);
    if (!k)
        return fuori;
    for (const QuotaNumerica& q : quote) {
        const double atteso = *k * q.valore, disegnato = q.linea.length();
        if (std::abs(disegnato - atteso) > std::max(quota * atteso, 1.5))
            fuori << QStringLiteral("%1 drawn %2 mm").arg(q.valore).arg(disegnato / *k, 0, 'f', 1);
    }
    return fuori;
}

} // namespace

TEST_F(ScalaDisegni, EveryDrawnSizeOfTheSampleListsIsWithinFivePerCentOfItsValue)
{
    QStringList problemi;
    int parti = 0, quote = 0;
    for (const char* lista : {"Liste/Esempio lista.mdb", "Liste/Lista offerta.mdb"}) {
        const QString nome = QFileInfo(QString::fromLatin1(lista)).completeBaseName();
        CaricaLista(QString::fromLatin1(lista));
        ModoStampaLista = -1;
        for (const qint32 numero : ElementiOfferta()) {
            ASSERT_TRUE(RipristinaSelezioneCaricata(numero));
            const qint16 n = CreaDisegniQuotati(ConfigMotore.Esecuzione, ConfigMotore.Freno);
            for (int parte = 1; parte <= n; ++parte) {
                const std::optional<FileWmf> f = LeggiFileWmf(FileParteDisegno(parte, true));
                ASSERT_TRUE(f);
                ++parti;
                quote += static_cast<int>(QuoteNumeriche(*f).size());
                const QString chiave = QStringLiteral("%1 %2 part %3").arg(nome).arg(numero).arg(parte);
                const QStringList fuori = Fuori(*f, 0.05);
                if (!fuori.isEmpty())
                    problemi << chiave + QLatin1Char(' ') + SelezioneCorrente.DesignazioneRiduttore + QStringLiteral(": ")
                                    + fuori.join(QStringLiteral(", "));
            }
        }
    }
    EXPECT_GT(parti, 100);
    EXPECT_GT(quote, 1000);
    EXPECT_TRUE(problemi.isEmpty()) << problemi.size() << " parts:\n" << problemi.join(u'\n').toStdString();
}

namespace {

// The smallest font of a drawing part and its frame's width, in its own units.
struct CaratteriParte {
    double minimo = 0;
    double larghezza = 0;
};

CaratteriParte Caratteri(const FileWmf& f)
{
    CaratteriParte c;
    if (f.aldus)
        c.larghezza = f.aldus->destra - f.aldus->sinistra;
    for (const RecordWmf& r : f.record)
        if (r.funzione == wmf::CreateFontIndirect && r.parametri.size() >= 2) {
            const auto h = static_cast<qint16>(static_cast<quint8>(r.parametri.at(0)) | (static_cast<quint8>(r.parametri.at(1)) << 8));
            if (h != 0 && (c.minimo == 0 || std::abs(h) < c.minimo))
                c.minimo = std::abs(h);
        }
    return c;
}

} // namespace

// Printed on A4, each drawing page of the sample list: its values at 5 pt at least,
// and its parts across at least 80 % of the printable width (10 mm each side) or of
// the height under the heading.
TEST_F(ScalaDisegni, EveryDrawingPageOfTheSampleListPrintsItsValuesReadably)
{
    const QSizeF a4(11906, 16838);
    const double larghezzaUtile = a4.width() - 2 * 567;
    CaricaLista(QStringLiteral("Liste/Lista offerta.mdb"));
    ModoStampaLista = -1;
    const DatiPagineOfferta dati = DatiEsempio();
    SezioniOfferta sezioni;
    sezioni.disegni = true;
    QStringList problemi;
    int pagine = 0;
    for (const qint32 numero : ElementiOfferta()) {
        DocumentoOfferta doc = PreparaOfferta(sezioni, dati, dati.Data, {numero}, {});
        ASSERT_FALSE(doc.interrotta);
        for (const PaginaOfferta& p : doc.pagine) {
            if (p.tipo != TipoPaginaOfferta::Disegni)
                continue;
            ++pagine;
            QRectF parti;
            double minimo = 1e9, alto = 1e9;
            for (const Collocazione& c : CollocazioniPagina(p, doc.logo, a4.width())) {
                if (!c.nome.startsWith(QLatin1String("disegno ")))
                    continue;
                const int k = c.nome.mid(8).toInt();
                const std::optional<FileWmf> f = LeggiFileWmf(FileParteDisegno(k, true));
                ASSERT_TRUE(f);
                const CaratteriParte car = Caratteri(*f);
                ASSERT_GT(car.larghezza, 0);
                minimo = std::min(minimo, car.minimo * c.rettangolo.width() / car.larghezza / 20);
                parti |= c.rettangolo;
                alto = std::min(alto, c.rettangolo.top());
            }
            const QString pagina = QStringLiteral("item %1 %2").arg(numero).arg(SelezioneCorrente.DesignazioneRiduttore);
            if (parti.isEmpty()) {
                problemi << pagina + QStringLiteral(": no drawing");
                continue;
            }
            if (minimo < 5)
                problemi << pagina + QStringLiteral(": values at %1 pt").arg(minimo, 0, 'f', 1);
            if (parti.width() < 0.8 * larghezzaUtile && parti.height() < 0.8 * (a4.height() - 2 * 567 - alto))
                problemi << pagina + QStringLiteral(": parts %1 x %2 twips").arg(parti.width()).arg(parti.height());
        }
    }
    EXPECT_EQ(pagine, 45);
    EXPECT_TRUE(problemi.isEmpty()) << problemi.size() << " pages:\n" << problemi.join(u'\n').toStdString();
}
