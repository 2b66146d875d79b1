/*
 * Checks which parts of the global selection state survive a reset and which return to their
 * defaults. A reset test fills the globals, calls one reset function and compares whole records
 * with an expected one, built from defaults plus the fields to keep, so a field wrongly kept or
 * wrongly cleared shows up. Shorter tests cover restoring a stored series state and telling a
 * missing price from a real one.
 */
#include "fixture.h"

#include "selection_state/application_record.h"
#include "selection_state/records.h"

namespace {

using Azzeramenti = StatoPulito;

// Returned by value, so a test can assign one copy to the globals and take a second as reference
// after the reset.
RecStatoSelezione StatoCompleto()
{
    RecStatoSelezione s;
    s.SelezioneGuidata = -1;
    s.Serie = QStringLiteral("C");
    s.TipoIngresso = QStringLiteral("P");
    s.FormaUscita = QStringLiteral("UH");
    s.FattoreServizio = 1.4f;
    s.Potenza = QStringLiteral("0.37");
    s.FrequenzaRete = 60;
    s.Polarita = QStringLiteral("2/4/6");
    s.GiriIngresso = 1400;
    s.PoliAttivi = {QString(), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6")};
    s.GiriUscita = 23.5f;
    s.SQLFiltriSemplici[3] = QStringLiteral("SELECT DISTINCT i FROM C_037;");
    s.ValoriFiltriPercentualePAM_HS[4] = QStringLiteral("12");
    s.SQLGriglia = QStringLiteral("SELECT * FROM C_037;");
    s.WhereGriglia = QStringLiteral("n2 > 10");
    s.PercRangeN2 = QStringLiteral("50");
    s.PercSerieCompatibili = QStringLiteral("10");
    s.FormePerGrandezza[1] = {QStringLiteral("UH"), 30, 160, QStringLiteral("UP")};
    s.FormePerGrandezza[2].Forma = QStringLiteral("#TAPPO#");
    return s;
}

TEST_F(Azzeramenti, NuovaSelezioneTieneSoloLeScelteDellaSerie)
{
    StatoSelezione = StatoCompleto();
    RigheSelezione[1].Valida = -1;
    RigheSelezione[1].PrezzoTotale = 1650;
    RigheSelezione[2].Uscita.Flangia = QStringLiteral("A");
    RigheConfronto[3].Tipo = QStringLiteral("F602_");
    SelezioneCorrente.DesignazioneRiduttore = QStringLiteral("C 41 2 UH 19.8 P71 B3");
    NotaAdattatore = QStringLiteral("nota");
    PosizioneMontaggio = QStringLiteral("B3");
    ConfigMotore.Tensione = QStringLiteral("230/400-50");
    // Copied before the reset, because the comparison rows must come through it unchanged.
    const auto confronto = RigheConfronto;

    AzzeraSelezione();

    // Starts from defaults and takes over just the kept fields, so TipoIngresso, Potenza, the
    // filters and the grid statement must have been cleared.
    RecStatoSelezione atteso;
    const RecStatoSelezione prima = StatoCompleto();
    atteso.SelezioneGuidata = prima.SelezioneGuidata;
    atteso.Serie = prima.Serie;
    atteso.PoliAttivi = prima.PoliAttivi;
    atteso.Polarita = prima.Polarita;
    atteso.FrequenzaRete = prima.FrequenzaRete;
    atteso.PercRangeN2 = prima.PercRangeN2;
    atteso.PercSerieCompatibili = prima.PercSerieCompatibili;
    atteso.FormePerGrandezza = prima.FormePerGrandezza;
    EXPECT_EQ(StatoSelezione, atteso);
    // A cleared row must read "N" in SecondaForma, set here on top of the defaults.
    RecSelezione vuota;
    vuota.SecondaForma = QStringLiteral("N");
    EXPECT_EQ(RigheSelezione[1], vuota);
    EXPECT_EQ(RigheSelezione[2], vuota);
    EXPECT_EQ(SelezioneCorrente, RecSelezioneCorrente{});
    EXPECT_TRUE(NotaAdattatore.isEmpty());
    EXPECT_EQ(RigheConfronto, confronto);
    EXPECT_EQ(PosizioneMontaggio, QStringLiteral("B3"));
    EXPECT_EQ(ConfigMotore.Tensione, QStringLiteral("230/400-50"));
}

TEST_F(Azzeramenti, NuovaConfigurazioneMotoreTieneFrequenzaDutyEMorsettiera)
{
    // Option "F1" must leave InerziaVolanoScelta at 1, an empty option at 0. The pass with "F1"
    // runs first, so the second also proves that the earlier 1 is overwritten.
    for (const bool volano : {true, false}) {
        ConfigMotore = {};
        ConfigMotore.Opzioni[OpzioneVolano] = volano ? QStringLiteral("F1") : QString();
        ConfigMotore.Opzioni[0] = QStringLiteral("CF");
        ConfigMotore.Opzioni[OpzionePN] = QStringLiteral("PN");
        ConfigMotore.AvviamentiOra = QStringLiteral("30");
        ConfigMotore.ClasseCarico = QStringLiteral("1");
        ConfigMotore.OreGiorno = QStringLiteral("16");
        ConfigMotore.Esecuzione = QStringLiteral("Autofrenante");
        ConfigMotore.Freno = QStringLiteral("FD");
        ConfigMotore.Mb = QStringLiteral("10");
        ConfigMotore.PrezzoOpzioni = 50;
        OpzioniRiduttore[10] = QStringLiteral("FL");
        OpzioniRiduttore[2] = QStringLiteral("VV");
        DescrizioniAccessori[1] = QStringLiteral("Braccio di reazione");
        CodiciAccessori[1] = QStringLiteral("BR");
        PosizioneMontaggio = QStringLiteral("B3");
        PosizioneMorsettiera = QStringLiteral("W");
        NotaAdattatore = QStringLiteral("nota");

        AzzeraConfigurazioneMotore();

        EXPECT_EQ(InerziaVolanoScelta, volano ? 1.0f : 0.0f);
        // Esecuzione goes from "Autofrenante" to "Normale", not to empty. PN and the three duty
        // fields stay, while the brake data, the option price and the other options, "F1"
        // included, are dropped.
        RecConfigMotore atteso;
        atteso.Esecuzione = QStringLiteral("Normale");
        atteso.Opzioni[OpzionePN] = QStringLiteral("PN");
        atteso.AvviamentiOra = QStringLiteral("30");
        atteso.ClasseCarico = QStringLiteral("1");
        atteso.OreGiorno = QStringLiteral("16");
        EXPECT_EQ(ConfigMotore, atteso);
        EXPECT_EQ(OpzioniRiduttore, decltype(OpzioniRiduttore){});
        EXPECT_EQ(DescrizioniAccessori, decltype(DescrizioniAccessori){});
        EXPECT_EQ(CodiciAccessori, decltype(CodiciAccessori){});
        // Unlike AzzeraSelezione, which leaves the mounting position alone, this reset empties it.
        EXPECT_TRUE(PosizioneMontaggio.isEmpty());
        EXPECT_TRUE(NotaAdattatore.isEmpty());
        EXPECT_EQ(PosizioneMorsettiera, QStringLiteral("W"));
    }
}

TEST_F(Azzeramenti, StatoDellaSerieTornaIntatto)
{
    StatoSelezione = StatoCompleto();
    // The slot must hold its own value, since StatoSelezione is overwritten before being restored
    // from it.
    StatiSerie[3] = StatoSelezione;
    StatoSelezione = {};
    StatoSelezione.Serie = QStringLiteral("F");
    StatoSelezione = StatiSerie[3];
    EXPECT_EQ(StatoSelezione, StatoCompleto());
}

TEST(TestoPrezzi, UnPrezzoMancanteSiVedeComeTale)
{
    EXPECT_EQ(TestoPrezzo(1650, true), QStringLiteral("1650"));
    EXPECT_EQ(TestoPrezzo(0, false), QStringLiteral("n.d."));
    RecSelezione riga;
    // A new row has no missing-price flag, so its total counts as available before anything has
    // been priced.
    EXPECT_TRUE(PrezzoTotaleDisponibile(riga));
    riga.PrezziMancanti = PrezzoMancanteTotale;
    EXPECT_FALSE(PrezzoTotaleDisponibile(riga));
}

} // namespace
