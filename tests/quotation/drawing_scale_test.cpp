// The dimension drawings of both sample lists as the quotation prints them: each part
// at one scale, motor and gear unit alike, every number as long on the drawing as it
// says, within 5 % (or the one logical unit a drawing in whole units rounds to).
#include "fixture.h"
#include "drawings/drawn_values.h"

#include <QFileInfo>

#include <cmath>

#include "drawings/dimension_drawings.h"
#include "drawings/drawing_scale.h"
#include "drawings/wmf_file.h"
#include "quotation/quotation_items.h"
#include "selection_state/records.h"
#include "summary/summary_state.h"

namespace {

class ScalaDisegni : public AmbienteOfferta {};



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
                const QStringList fuori = FuoriScala(*f, 0.05);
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
