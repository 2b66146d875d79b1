// The walk over the catalogue: every class of unit a user can order (series, form,
// input kind, brake, bore, flange, accessory, option, limiter, lever, two-speed motor)
// at its smallest and its largest size, made by the program's own selection code and
// printed as the quotation prints it, each sheet checked (walk_run.h). One test a
// series, so CTest runs them side by side.
//
// The whole walk, every size of every class, is the disabled test WholeCatalogue:
//   test_walk --gtest_also_run_disabled_tests --gtest_filter='*WholeCatalogue*'
// (LUNAR_GIRO_RAPPORTO=<file> writes its counts and failures there too, and as it
// goes to <file>.<series>; LUNAR_GIRO_FILTRO=<pattern> walks the classes and types
// it finds in "<class> <type>" only).
#include <QFile>
#include <QRegularExpression>

#include <iostream>

#include "quotation/fixture.h"
#include "walk_pages.h"
#include "walk_run.h"
#include "walk_units.h"

namespace {

class GiroCatalogo : public AmbienteOfferta, public ::testing::WithParamInterface<const char*> {
protected:
    EsitoGiro Percorri(bool tutto)
    {
        const QString serie = QString::fromLatin1(GetParam());
        std::vector<UnitaGiro> unita = UnitaSerie(QDir(PathDati), serie);
        EXPECT_FALSE(unita.empty()) << "no units of series " << GetParam();
        if (!tutto)
            unita = EstremiClassi(unita);
        // The whole walk of some classes only: a pattern on "<class> <type>".
        const QString filtro = qEnvironmentVariable("LUNAR_GIRO_FILTRO");
        if (tutto && !filtro.isEmpty()) {
            const QRegularExpression scelte(filtro);
            std::erase_if(unita, [&](const UnitaGiro& u) { return !scelte.match(u.classe + u' ' + u.tipo).hasMatch(); });
        }
        CandidatiScelti(unita);
        EsitoGiro esito;
        Gira(unita, servizi, esito, [&](int fatte, int totale) {
            if (tutto && fatte % 100 == 0) {
                std::cerr << GetParam() << ": " << fatte << " / " << totale << std::endl;
                Scrivi(QStringLiteral("series %1, %2 of %3 units walked: ").arg(serie).arg(fatte).arg(totale) + esito.Riepilogo(),
                       false);
            }
        });
        return esito;
    }

    // The whole walk's counts, to LUNAR_GIRO_RAPPORTO.<series> (`finale`: appended to
    // LUNAR_GIRO_RAPPORTO too); a long walk writes them as it goes.
    void Scrivi(const QString& testo, bool finale) const
    {
        const QString file = qEnvironmentVariable("LUNAR_GIRO_RAPPORTO");
        if (file.isEmpty())
            return;
        QFile parziale(file + u'.' + QString::fromLatin1(GetParam()));
        if (parziale.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            parziale.write(testo.toUtf8());
        QFile tutto(file);
        if (finale && tutto.open(QIODevice::Append | QIODevice::Text))
            tutto.write(testo.toUtf8());
    }
};

TEST_P(GiroCatalogo, EveryClassAtItsSmallestAndLargestSizePrintsTrue)
{
    const EsitoGiro esito = Percorri(false);
    std::cout << esito.Riepilogo().toStdString();
    EXPECT_GT(esito.unita, 10);
    QStringList guasti;
    for (const auto& [chiave, gruppo] : esito.PerClasse())
        guasti << QStringLiteral("[%1] %2: %3").arg(chiave.second, chiave.first, gruppo.esempi.join(QStringLiteral(" || ")));
    EXPECT_TRUE(guasti.isEmpty()) << guasti.size() << " classes fail:\n" << guasti.join(u'\n').toStdString();
}

TEST_P(GiroCatalogo, DISABLED_WholeCatalogue)
{
    const EsitoGiro esito = Percorri(true);
    const QString r = QStringLiteral("series %1: ").arg(QString::fromLatin1(GetParam())) + esito.Riepilogo();
    std::cout << r.toStdString();
    Scrivi(r, true);
    EXPECT_GT(esito.unita, 0);
}

INSTANTIATE_TEST_SUITE_P(Serie, GiroCatalogo, ::testing::Values("A", "C", "F", "S", "KZ"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

} // namespace
