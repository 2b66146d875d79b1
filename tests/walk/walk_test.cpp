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

#include <algorithm>
#include <iostream>
#include <map>
#include <set>

#include "common/quotation_fixture.h"
#include "foundation/environment.h"
#include "walk_pages.h"
#include "walk_run.h"
#include "walk_together.h"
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
    const QStringList guasti = esito.Verdetto();
    EXPECT_TRUE(guasti.isEmpty()) << guasti.size() << " classes fail:\n" << guasti.join(u'\n').toStdString();
}

TEST_P(GiroCatalogo, DISABLED_WholeCatalogue)
{
    const EsitoGiro esito = Percorri(true);
    const QString r = QStringLiteral("series %1: ").arg(QString::fromLatin1(GetParam())) + esito.Riepilogo();
    std::cout << r.toStdString();
    Scrivi(r, true);
    const QStringList guasti = esito.Verdetto();
    EXPECT_TRUE(guasti.isEmpty()) << guasti.size() << " classes fail:\n" << guasti.join(u'\n').toStdString();
}

// Every class of every series is walked: the walk's classes counted against those the
// series' sources offer (data/series/<series>.txt, counted by hand), so that a class the
// walk stops listing (a table it no longer reads, a form it no longer offers) fails
// here, not only a class it lists and cannot make (Verdetto).
TEST_P(GiroCatalogo, EveryClassOfTheSeriesIsExpected)
{
    // Each output form on the four input kinds, each brake (FA, FD) and a two-speed motor
    // on the two with a motor (compact S, IEC P), the other motors and adapters (S, P, PAM).
    constexpr size_t kPerForma = 4 + 2 * 2 + 2 + 3;
    // On a type's first input kind (IEC, else compact): the four accessories, the motor
    // options with a drawing (PS, RC, U1) and the release lever. The torque arm goes only
    // round a hollow shaft clear of the flange the unit carries, the anti-vibration kit
    // only under feet.
    constexpr size_t kAggiunte = 4 + 3 + 1;
    static const std::map<std::string, size_t> attese = {
        // Forms H and D at flange positions N and U, S at U alone; the bores of H (S takes
        // its size's first), the flanges at U (H, S); no torque arm on D, the kit on D alone.
        {"A", 5 * (kPerForma + kAggiunte) + 2 + 2 - 2 - 3},
        // Nine forms; the bores of UH, US and UT, the flanges of UF, UH, FA and FC; the
        // torque arm on UH alone, by the input face clear of its flange (every form
        // carries one); the kit on UP, UD and UR.
        {"C", 9 * (kPerForma + kAggiunte) + 3 + 4 - 8 - 6},
        // UH, US, UP, UD and UF; the bores of UH and US, the flanges of UH, US and UF;
        // the torque arm on UH and US alone, the kit on UP and UD.
        {"F", 5 * (kPerForma + kAggiunte) + 2 + 3 - 3 - 3},
        // P, F, FA, H and HF; the bores of H and HF, the flange of H; the torque arm on H
        // alone, the kit on P alone.
        {"S", 5 * (kPerForma + kAggiunte) + 2 + 1 - 4 - 4},
        // Seven forms. The plain types come first on S, the KZR types on P, and on each:
        // the accessories but the torque arm (form FH alone), option RB (sizes 44, 49, 63),
        // the motor options and the lever, the torque limiter (L1, L2) on every form but
        // FR; the bores of FH and the flange sides of FA, FCR and FH on both; the kit on
        // P and V alone.
        {"KZ", 7 * kPerForma + 2 * (7 * (3 + 1 + 3 + 1) + 1 + 6 * 2) + 2 + 2 * 3 - 2 * 5},
    };
    std::set<QString> classi;
    for (const UnitaGiro& u : UnitaSerie(QDir(PathDati), QString::fromLatin1(GetParam())))
        classi.insert(u.classe);
    EXPECT_EQ(classi.size(), attese.at(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Serie, GiroCatalogo, ::testing::Values("A", "C", "F", "S", "KZ"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// The motor drawn on its own axis: in every series, the gearmotors of each size with the
// smallest and the largest motor its tables offer (IEC motors, and compact ones where the
// size has them), on one output form, quoted and checked as the walk checks them; the
// flange and body of each drawn with their centres on the motor's axis line.
class MotoriSulLoroAsse : public AmbienteOfferta, public ::testing::WithParamInterface<const char*> {};

TEST_P(MotoriSulLoroAsse, SmallestAndLargestMotorOfEverySizeOnItsAxis)
{
    const QString serie = QString::fromLatin1(GetParam());
    static const QRegularExpression classe(QStringLiteral(R"(^\S+ (\S+) ([PS])( motore)?$)"));
    static const QRegularExpression telaio(QStringLiteral(R"(^[A-Z]+(\d+))"));
    // Per size and input kind: the units of each motor, on the first form met.
    std::map<std::pair<int, QString>, std::vector<UnitaGiro>> perTaglia;
    std::map<QString, QString> forma;   // input kind -> the form taken
    for (const UnitaGiro& u : UnitaSerie(QDir(PathDati), serie)) {
        const QRegularExpressionMatch m = classe.match(u.classe);
        if (!m.hasMatch() || u.candidati.isEmpty())
            continue;
        const QString& f = forma.try_emplace(m.captured(2), m.captured(1)).first->second;
        if (f == m.captured(1))
            perTaglia[{u.grandezza, m.captured(2)}].push_back(u);
    }
    std::vector<UnitaGiro> scelte;
    for (auto& [chiave, unita] : perTaglia) {
        const auto numero = [](const UnitaGiro& u) {
            const QString motore = u.candidati.front().value(QStringLiteral("motore"));
            return std::pair(telaio.match(motore).captured(1).toInt(), motore);
        };
        const auto [piccolo, grande] = std::minmax_element(unita.begin(), unita.end(),
                                                           [&](const UnitaGiro& a, const UnitaGiro& b) { return numero(a) < numero(b); });
        scelte.push_back(*piccolo);
        if (grande != piccolo)
            scelte.push_back(*grande);
    }
    EsitoGiro esito;
    Gira(scelte, servizi, esito);
    const int provati = esito.perControllo[controllo::AsseMotore];
    int fuori = 0;
    QStringList guasti;
    for (const GuastoGiro& g : esito.guasti)
        if (g.controllo == controllo::AsseMotore) {
            ++fuori;
            guasti << g.unita + QStringLiteral(": ") + g.dettaglio;
        }
    std::cout << serie.toStdString() << ": " << scelte.size() << " units, motor parts measured " << provati << ", off their axis " << fuori
              << ", the farthest " << esito.fuoriAsseMassimo << " mm (" << esito.doveFuoriAsse.toStdString() << ")\n";
    EXPECT_GE(provati, static_cast<int>(scelte.size()));
    EXPECT_EQ(fuori, 0) << guasti.join(u'\n').toStdString();
    const QStringList verdetto = esito.Verdetto();
    EXPECT_TRUE(verdetto.isEmpty()) << verdetto.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Serie, MotoriSulLoroAsse, ::testing::Values("A", "C", "F", "S", "KZ"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// The mixed list quoted together, in list order and in reverse: each unit's sheets read
// as when it is quoted alone. One test a language, so CTest runs them side by side.
class ListaMistaGiro : public AmbienteOfferta, public ::testing::WithParamInterface<const char*> {};

TEST_P(ListaMistaGiro, EachUnitsSheetsReadAsWhenQuotedAlone)
{
    LinguaCorrente = GetParam() == std::string("de") ? LinguaTedesco : LinguaItaliano;
    const std::vector<UnitaGiro> unita = ListaMista(QDir(PathDati));
    EsitoInsieme esito;
    QuotaInsieme(unita, servizi, esito);
    std::cout << "units " << esito.unita << " of " << unita.size() << " (refused on purpose " << esito.nonOfferte
              << "), sheets compared between orders " << esito.fogli
              << ", differences " << esito.differenze.size() << std::endl;
    EXPECT_GE(esito.unita, 25);
    EXPECT_GT(esito.fogli, 2 * esito.unita);
    EXPECT_TRUE(esito.differenze.isEmpty()) << esito.differenze.size() << " differences:\n"
                                            << esito.differenze.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Lingua, ListaMistaGiro, ::testing::Values("it", "de"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

} // namespace
