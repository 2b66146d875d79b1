// One sheet of each kind of the sample list's quotation, in Italian and German,
// painted at a fixed low resolution and compared with the reference images kept in
// tests/quotation/reference/: a change of layout shows as a failing image, with the
// sheet as painted now and an image of the differing pixels written under the
// build folder (reference_diffs/ beside the test program).
//
// To renew the references on purpose (and say why in the commit message), run the
// test with LUNAR_RINNOVA_RIFERIMENTI=1: it writes the sheets as they paint now.
#include "common/quotation_fixture.h"

#include <QDir>
#include <QImage>

#include <map>

#include "quotation/quotation_items.h"
#include "quotation/quotation_output.h"
#include "summary/summary_state.h"

namespace {

constexpr double kPuntiPerPollice = 40;
// A pixel differs when its grey moves by more than this; a sheet fails when more than
// kPixelDiversiAmmessi of its pixels differ (text edges that antialiasing may shift).
constexpr int kTolleranzaGrigio = 48;
constexpr double kPixelDiversiAmmessi = 0.001;

QString NomeTipo(const DocumentoOfferta& doc, const FoglioOfferta& f)
{
    if (f.lista)
        return QStringLiteral("lista");
    switch (doc.pagine[static_cast<size_t>(f.indice)].tipo) {
    case TipoPaginaOfferta::Copertina: return QStringLiteral("copertina");
    case TipoPaginaOfferta::Disegni: return QStringLiteral("disegni");
    case TipoPaginaOfferta::Accessori: return QStringLiteral("accessori");
    case TipoPaginaOfferta::Calettatore: return QStringLiteral("calettatore");
    case TipoPaginaOfferta::SchedaDati: return QStringLiteral("scheda");
    case TipoPaginaOfferta::Applicazione: return QStringLiteral("applicazione");
    }
    return {};
}

// The number of pixels that differ, and an image of them (red on the faded sheet).
int Confronta(const QImage& atteso, const QImage& ora, QImage& differenze)
{
    differenze = ora.convertToFormat(QImage::Format_RGB32);
    int diversi = 0;
    for (int y = 0; y < ora.height(); ++y)
        for (int x = 0; x < ora.width(); ++x) {
            const int a = qGray(atteso.pixel(x, y));
            const int b = qGray(ora.pixel(x, y));
            if (std::abs(a - b) > kTolleranzaGrigio) {
                ++diversi;
                differenze.setPixel(x, y, qRgb(255, 0, 0));
            } else {
                const int chiaro = 192 + b / 4;
                differenze.setPixel(x, y, qRgb(chiaro, chiaro, chiaro));
            }
        }
    return diversi;
}

class ImmaginiDiRiferimento : public AmbienteOfferta {
protected:
    void TearDown() override
    {
        LinguaCorrente = LinguaItaliano;
        AmbienteOfferta::TearDown();
    }
};

TEST_F(ImmaginiDiRiferimento, OneSheetOfEachKindPaintsAsItsReference)
{
    const QDir riferimenti(QStringLiteral(LUNAR_RIFERIMENTI_OFFERTA));
    // Under the build folder, wherever the test is started from.
    const QDir diff(QStringLiteral(LUNAR_DIFFERENZE_OFFERTA));
    const bool rinnova = qEnvironmentVariableIntValue("LUNAR_RINNOVA_RIFERIMENTI") == 1;
    CaricaLista(QStringLiteral("Liste/Esempio lista.mdb"));
    ModoStampaLista = -1;
    const DatiPagineOfferta dati = DatiEsempio();
    SezioniOfferta s;
    s.copertina = s.disegni = s.datiTecnici = s.listaProdotti = true;
    OpzioniPreparazione opzioni;
    opzioni.problema = [](const QString&) { return SceltaProblema::Salta; };

    int confrontati = 0;
    for (const auto& [lingua, sigla] : {std::pair{LinguaItaliano, "it"}, std::pair{LinguaTedesco, "de"}}) {
        LinguaCorrente = lingua;
        const DocumentoOfferta doc = PreparaOfferta(s, dati, dati.Data, ElementiOfferta(), ProdottiOfferta(), opzioni);
        std::map<QString, FoglioOfferta> primi;
        for (const FoglioOfferta& f : FogliOfferta(doc, 11906))
            primi.emplace(NomeTipo(doc, f), f);
        EXPECT_GE(primi.size(), 6u);
        for (const auto& [tipo, foglio] : primi) {
            const QString nome = tipo + QLatin1Char('_') + QLatin1String(sigla) + QStringLiteral(".png");
            const QImage ora = ImmagineFoglioOfferta(doc, foglio, kPuntiPerPollice).convertToFormat(QImage::Format_Grayscale8);
            if (rinnova) {
                QDir().mkpath(riferimenti.path());
                ASSERT_TRUE(ora.save(riferimenti.filePath(nome)));
                continue;
            }
            const QImage atteso(riferimenti.filePath(nome));
            ASSERT_FALSE(atteso.isNull()) << "no reference " << riferimenti.filePath(nome).toStdString();
            ++confrontati;
            QImage differenze;
            const int diversi = atteso.size() == ora.size() ? Confronta(atteso, ora, differenze) : ora.width() * ora.height();
            if (diversi > kPixelDiversiAmmessi * ora.width() * ora.height()) {
                QDir().mkpath(diff.path());
                ora.save(diff.filePath(tipo + QLatin1Char('_') + QLatin1String(sigla) + QStringLiteral("-now.png")));
                if (!differenze.isNull())
                    differenze.save(diff.filePath(tipo + QLatin1Char('_') + QLatin1String(sigla) + QStringLiteral("-diff.png")));
                ADD_FAILURE() << nome.toStdString() << ": " << diversi << " pixels differ from the reference; see "
                              << diff.path().toStdString();
            }
        }
    }
    if (!rinnova) {
        EXPECT_GE(confrontati, 12);
    }
}

} // namespace
