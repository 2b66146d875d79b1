#include "fixture.h"

#include "foundation/environment.h"
#include "foundation/tolerances.h"
#include "selection_state/records.h"
#include "selection_wizard/grid_columns.h"
#include "selection_wizard/wizard_globals.h"
#include "selection_wizard/wizard_logic.h"

namespace {

class DueSelezioni : public ProvaProcedura {
protected:
    void SetUp() override
    {
        ProvaProcedura::SetUp();
        CollegaSerie(QStringLiteral("C"));
        p_.CaricaProcedura();
        p_.ScegliTipoIngresso(QStringLiteral("P"));
        ASSERT_TRUE(p_.ScegliPotenza(QStringLiteral("1.5")));
        ASSERT_TRUE(p_.ConfermaIngressiMotoriduttore(QStringLiteral("1"), QStringLiteral("40")));
        ASSERT_GT(p_.EntraSchedaMotoriduttori(), 0);
        RigheSelezione[1].N2 = 40;
        RigheSelezione[1].Valida = -1;
    }
    std::vector<qint64> Righe() const
    {
        std::vector<qint64> r;
        const ModelloGriglia& g = const_cast<ProceduraSelezione&>(p_).GrigliaMotoriduttori();
        for (int k = 1; k <= g.Righe(); ++k)
            r.push_back(g.Rowid(k));
        return r;
    }
    QString ValoreLista(int indice) const { return p_.Liste().semplici[static_cast<size_t>(indice)].voci[1]; }

    ProceduraSelezione p_;
};

// The primary selection filtered by ratio, the second by a torque band: switching the
// grid between them gives each its own rows, conditions and lists back.
TEST_F(DueSelezioni, SwitchingRestoresEachSelectionsFiltersAndRows)
{
    const QString rapporto = ValoreLista(2);
    p_.ComboFiltro_Click(2, rapporto);
    const std::vector<qint64> righe1 = Righe();
    const QString where1 = p_.WhereFiltriSemplici;

    // Comparing starts: both records get the live state, record 2 a copy of record 1.
    p_.ImpostaFiltroInizializza(1, 2);
    StatoSelezione.FiltriCreatiSelezione1 = StatoSelezione.FiltriCreatiSelezione2 = -1;
    EXPECT_EQ(RigheSelezione[2], RigheSelezione[1]);
    EXPECT_EQ(RigheSelezione[1].WhereFiltriSemplici, where1);
    p_.Confronta = true;
    p_.Label29_Click();
    const QString coppia = p_.Liste().percentuale[1].voci.first();
    p_.ComboFilp_Click(1, 2, coppia);
    const std::vector<qint64> righe2 = Righe();
    const QString band2 = p_.WhereFiltriPercentuale;
    ASSERT_NE(righe2, righe1);
    EXPECT_TRUE(p_.WhereFiltriSemplici.isEmpty());

    // Comparing ends: the grid goes back to selection 1.
    p_.Confronta = false;
    p_.ImpostaFiltro(2, 1);
    EXPECT_EQ(Righe(), righe1);
    EXPECT_EQ(p_.WhereFiltriSemplici, where1);
    EXPECT_TRUE(p_.WhereFiltriPercentuale.isEmpty());
    EXPECT_EQ(p_.Liste().semplici[2].testo, rapporto);
    EXPECT_EQ(p_.Liste().semplici[2].voci, QStringList{rapporto});
    EXPECT_EQ(StatoSelezione.ValoriFiltriSemplici[2], rapporto);
    EXPECT_EQ(RigheSelezione[2].WhereFiltriPercentuale, band2);
    // The row search of the restored grid answers rows of that grid.
    const int riga = p_.PoszionaFiltroRiga(CombinaCondizioni({p_.WhereGriglia, p_.WhereFiltriSemplici}), 40, 1);
    ASSERT_GT(riga, 0);

    // And back to selection 2.
    p_.Confronta = true;
    p_.ImpostaFiltro(1, 2);
    EXPECT_EQ(Righe(), righe2);
    EXPECT_EQ(p_.WhereFiltriPercentuale, band2);
    EXPECT_TRUE(p_.WhereFiltriSemplici.isEmpty());
    EXPECT_TRUE(p_.Liste().percentuale[1].testo.isEmpty());   // the band list shows no text after a switch
    EXPECT_EQ(StatoSelezione.ValoriFiltriPercentuale[1], coppia);
    EXPECT_TRUE(ErroriDatabase().isEmpty());
}

// The swap buttons: the exchange is a true exchange (the band condition and values
// travel too), twice gives everything back, and the lists follow the entered state.
TEST_F(DueSelezioni, ExchangeIsATrueExchange)
{
    p_.ComboFiltro_Click(2, ValoreLista(2));
    p_.ImpostaFiltroInizializza(1, 2);
    p_.Confronta = true;
    p_.Label29_Click();
    p_.ComboFilp_Click(1, 2, p_.Liste().percentuale[1].voci.first());
    RigheSelezione[1].Albero = QStringLiteral("30");
    RigheSelezione[2].Albero = QStringLiteral("35");
    const std::vector<qint64> righe2 = Righe();

    p_.LeggiFiltri(2);
    const auto prima1 = RigheSelezione[1];
    const auto prima2 = RigheSelezione[2];
    p_.ScambiaFiltri(2, 1);
    p_.RefeshFiltri(1, 2);
    // The window now shows what was selection 1: its base, value and band conditions.
    EXPECT_EQ(p_.WhereFiltriSemplici, prima1.WhereFiltriSemplici);
    EXPECT_EQ(p_.WhereFiltriPercentuale, prima1.WhereFiltriPercentuale);
    EXPECT_EQ(RigheSelezione[1].WhereFiltriPercentuale, prima2.WhereFiltriPercentuale);
    EXPECT_EQ(RigheSelezione[2].Albero, QStringLiteral("30"));
    EXPECT_EQ(p_.Liste().semplici[2].testo, prima1.ValoriFiltriSemplici[2]);
    EXPECT_EQ(RecordsetSelezione[1]->RecordCount(), static_cast<int>(righe2.size()));

    p_.ScambiaFiltri(2, 1);
    EXPECT_EQ(RigheSelezione[1], prima1);
    EXPECT_EQ(RigheSelezione[2], prima2);
}

// A refill for a list that had a value in the selection left while the entered one
// has no statement for it leaves the list empty, never filled by another statement.
TEST_F(DueSelezioni, RefillWithoutSavedStatementEmptiesTheList)
{
    p_.ComboFiltro_Click(2, ValoreLista(2));
    p_.LeggiFiltri(1);
    RigheSelezione[2] = {};
    p_.RefeshFiltri(1, 2);
    EXPECT_TRUE(p_.Liste().semplici[2].voci.isEmpty());
    EXPECT_TRUE(ErroriDatabase().isEmpty());
}

// After a series switch the lists and grids come back from the saved statements;
// slots never built run nothing (no "Errore" prompts).
TEST_F(DueSelezioni, RebuildAfterASeriesSwitch)
{
    const QString rapporto = ValoreLista(2);
    p_.ComboFiltro_Click(2, rapporto);
    const std::vector<qint64> righe1 = Righe();
    p_.LeggiFiltri(1);
    RigheSelezione[1].SQLFiltroPosiziona[1].clear();
    RigheSelezione[1].SQLFiltriPercentuale[2].clear();
    RigheSelezione[2] = {};
    // The series is connected again: the old rows are gone.
    CollegaSerie(QStringLiteral("C"));
    EXPECT_EQ(p_.GrigliaMotoriduttori().Righe(), 0);
    p_.RigeneraFiltri(1);
    EXPECT_EQ(Righe(), righe1);
    EXPECT_EQ(p_.Liste().semplici[2].voci, QStringList{rapporto});
    EXPECT_EQ(p_.Liste().semplici[2].testo, rapporto);
    EXPECT_FALSE(p_.Liste().semplici[1].voci.isEmpty());
    EXPECT_TRUE(p_.Liste().percentuale[2].voci.isEmpty());
    EXPECT_TRUE(ErroriDatabase().isEmpty());

    // A saved grid statement that fails leaves that selection without rows.
    RigheSelezione[2].SQLGriglia = QStringLiteral("SELECT * FROM Manca ORDER BY n2 ASC;");
    p_.RigeneraTabelle();
    EXPECT_EQ(RecordsetSelezione[2], nullptr);
    EXPECT_EQ(ErroriDatabase().size(), 1);
    EXPECT_EQ(RecordsetSelezione[1]->RecordCount(), static_cast<int>(righe1.size()));
}

TEST_F(DueSelezioni, ResetKeepsThePositioningValue)
{
    StatoSelezione.ValoreFiltroPosiziona[1] = QStringLiteral("12");
    RigheSelezione[1].ValoreFiltroPosiziona[1] = QStringLiteral("12");
    RigheSelezione[1].Uscita.Flangia = QStringLiteral("A");
    p_.AzzeraFiltro(1);
    EXPECT_EQ(StatoSelezione.ValoreFiltroPosiziona[1], QStringLiteral("12"));
    EXPECT_EQ(RigheSelezione[1].ValoreFiltroPosiziona[1], QStringLiteral("12"));
    EXPECT_TRUE(RigheSelezione[1].Uscita.Flangia.isEmpty());
    EXPECT_EQ(RigheSelezione[1].Valida, 0);
    // The band percentages go into both records as texts.
    PercentualiFiltro[1] = QStringLiteral("15");
    p_.ImpostaPercentualeFiltri();
    EXPECT_EQ(RigheSelezione[1].PercFiltriPercentuale[1], QStringLiteral("15"));
    EXPECT_EQ(RigheSelezione[2].PercFiltriPercentuale[1], QStringLiteral("15"));
}

} // namespace

namespace {

// The gear-unit grid keeps four band lists and its own percentages: they travel with
// each selection, the percentages as number texts in the decimal mark of the system;
// in the filtered mode only the rows and the grid statement are saved.
TEST_F(ProvaProcedura, GearUnitSelectionsKeepTheirFourBandsAndPercentages)
{
    ProceduraSelezione p;
    ASSERT_NO_FATAL_FAILURE(ListaRiduttoriHS(p));
    ASSERT_EQ(FiltroGriglia, 0);
    p.Label66_Click();
    const ListeFiltri& l = p.Liste();
    ASSERT_FALSE(l.percentualePAM_HS[2].voci.isEmpty());
    const QString coppia = l.percentualePAM_HS[2].voci.first();
    p.DBCombo_FilPerc_Click(2, 2, coppia);
    const QString banda1 = p.WhereFiltriPercentuale;
    ASSERT_FALSE(banda1.isEmpty());
    const int righe1 = p.GrigliaRiduttori().Righe();

    SeparatoreDecimale = QStringLiteral(",");
    PercFiltroN2PamHs = 12.5f;
    PercFiltroKWPamHs = 7;
    p.ImpostaFiltroInizializza(1, 2);
    for (const int n : {1, 2}) {
        const RecSelezione& r = RigheSelezione[static_cast<size_t>(n)];
        SCOPED_TRACE(n);
        EXPECT_EQ(r.ValoriFiltriPercentuale[2], coppia);
        EXPECT_EQ(r.SQLFiltriPercentuale[2], StatoSelezione.SQLFiltriPercentualePAM_HS[2]);
        EXPECT_EQ(r.WhereFiltriPercentuale, banda1);
        EXPECT_EQ(r.PercFiltriPercentuale[1], QStringLiteral("12,5"));
        EXPECT_EQ(r.PercFiltriPercentuale[2], QStringLiteral("30"));
        EXPECT_EQ(r.PercFiltriPercentuale[4], QStringLiteral("7"));
    }

    // Selection 2 without the band; leaving it for 1 gives 1's band, value and rows back.
    p.ConfrontoPamHs = -1;
    p.Label66_Click();
    ASSERT_GT(p.GrigliaRiduttori().Righe(), righe1);
    p.ConfrontoPamHs = 0;
    p.ImpostaFiltro(2, 1);
    EXPECT_EQ(p.WhereFiltriPercentuale, banda1);
    EXPECT_EQ(StatoSelezione.ValoriFiltriPercentualePAM_HS[2], coppia);
    EXPECT_EQ(p.GrigliaRiduttori().Righe(), righe1);
    EXPECT_TRUE(l.percentualePAM_HS[2].testo.isEmpty());
    EXPECT_TRUE(RigheSelezione[2].WhereFiltriPercentuale.isEmpty());
    EXPECT_TRUE(RigheSelezione[2].ValoriFiltriPercentuale[2].isEmpty());
    EXPECT_EQ(RigheSelezione[2].PercFiltriPercentuale[1], QStringLiteral("12,5"));

    // Filtered by the input data: the filter fields of the record keep what they held.
    FiltroGriglia = -1;
    StatoSelezione.SQLGriglia = QStringLiteral("SELECT 1;");
    StatoSelezione.ValoriFiltriPercentualePAM_HS[2].clear();
    p.WhereFiltriPercentuale.clear();
    p.LeggiFiltriPAM_HS(1);
    EXPECT_EQ(RigheSelezione[1].SQLGriglia, QStringLiteral("SELECT 1;"));
    EXPECT_EQ(RigheSelezione[1].ValoriFiltriPercentuale[2], coppia);
    EXPECT_EQ(RigheSelezione[1].WhereFiltriPercentuale, banda1);
    EXPECT_TRUE(ErroriDatabase().isEmpty());
}

} // namespace
