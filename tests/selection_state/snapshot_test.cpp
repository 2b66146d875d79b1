/*
 * Checks the passage between the working selection, kept in global records, and
 * IstantaneaSelezione, its form as texts. CreaIstantaneaSelezione() packs the globals into the
 * snapshot and RipristinaIstantaneaSelezione() puts them back; many tests clear or change the
 * globals between the two, so that a value restored can be told from one left over. The passage is
 * not always literal: some values are filled in, some lists close their gaps, and the 60 Hz mark
 * is worked out anew from the frequency. No list file takes part.
 */
#include "fixture.h"

#include "selection_state/application_record.h"
#include "foundation/environment.h"
#include "selection_state/records.h"
#include "selection_state/snapshot.h"

#include <utility>

namespace {

using Istantanea = StatoPulito;

TEST_F(Istantanea, FrequenzaZeroDiventa50)
{
    PreparaSelezione(QStringLiteral("Normale"));
    // A frequency of 0 counts as not given and is written as 50, so the restore puts back 50
    // rather than 0.
    StatoSelezione.FrequenzaRete = 0;
    ConfigMotore.Tensione.clear();
    CreaIstantaneaSelezione();
    EXPECT_EQ(IstantaneaSelezione.FrequenzaRete, QStringLiteral("50"));
    RipristinaIstantaneaSelezione();
    EXPECT_EQ(StatoSelezione.FrequenzaRete, 50);
    // The frequency is appended even to an empty voltage, which leaves the suffix alone.
    EXPECT_EQ(ConfigMotore.Tensione, QStringLiteral("-50"));
}

TEST_F(Istantanea, UnRiduttoreSalvaLaPotenzaDellaRiga)
{
    PreparaSelezione(QStringLiteral("Veloce"));
    // With no power in the state, the snapshot takes the one of the selected row, Kw1. It is
    // cleared again before the restore, so the text at the end can only come from the snapshot.
    StatoSelezione.Potenza.clear();
    RigheSelezione[1].Kw1 = 0.92f;
    CreaIstantaneaSelezione();
    EXPECT_EQ(IstantaneaSelezione.Potenza, QStringLiteral("0.92"));
    StatoSelezione.Potenza.clear();
    RipristinaIstantaneaSelezione();
    EXPECT_EQ(StatoSelezione.Potenza, QStringLiteral("0.92"));
}

TEST_F(Istantanea, OpzioniRiduttoreTengonoIlLoroPosto)
{
    OpzioniRiduttore[1] = QStringLiteral("VV");
    CreaIstantaneaSelezione();
    // Eleven places joined by ten bars, empty ones included, so the option comes back at index 1
    // and not at the front.
    EXPECT_EQ(IstantaneaSelezione.OpzioniRiduttore, QStringLiteral("/VV/////////"));
    OpzioniRiduttore = {};
    // Left over on purpose: the restore must empty the places the snapshot has empty.
    OpzioniRiduttore[4] = QStringLiteral("PV");
    RipristinaIstantaneaSelezione();
    std::array<QString, 11> attese;
    attese[1] = QStringLiteral("VV");
    EXPECT_EQ(OpzioniRiduttore, attese);
}

TEST_F(Istantanea, AccessoriRestanoInCoppiaAncheConUnaBarraNelTesto)
{
    // A bar separates the accessories, so one inside a text is written %2F, and the percent sign
    // itself %25: "50%/100%" becomes "50%25%2F100%25". Unescaped, the first description would
    // split in two and each later one would be paired with the wrong code.
    DescrizioniAccessori[1] = QStringLiteral("Kit 50%/100% antivibrante");
    CodiciAccessori[1] = QStringLiteral("KA");
    DescrizioniAccessori[5] = QStringLiteral("Albero lento doppio");
    CodiciAccessori[5] = QStringLiteral("ALD/2");
    CreaIstantaneaSelezione();
    EXPECT_EQ(IstantaneaSelezione.DescrizioniAccessori,
              QStringLiteral("Kit 50%25%2F100%25 antivibrante/Albero lento doppio"));
    EXPECT_EQ(IstantaneaSelezione.CodiciAccessori, QStringLiteral("KA/ALD%2F2"));
    DescrizioniAccessori = {};
    CodiciAccessori = {};
    // Must be gone after the restore, which fills the places from 0 and empties the rest. Unlike
    // the gearbox options, accessories do not keep their place: those set at 1 and 5 come back at
    // 0 and 1.
    DescrizioniAccessori[3] = QStringLiteral("stale");
    RipristinaIstantaneaSelezione();
    std::array<QString, 6> descrizioni;
    std::array<QString, 6> codici;
    descrizioni[0] = QStringLiteral("Kit 50%/100% antivibrante");
    codici[0] = QStringLiteral("KA");
    descrizioni[1] = QStringLiteral("Albero lento doppio");
    codici[1] = QStringLiteral("ALD/2");
    EXPECT_EQ(DescrizioniAccessori, descrizioni);
    EXPECT_EQ(CodiciAccessori, codici);
}

TEST_F(Istantanea, AccessoriDiUnaListaPrecedenteSiLeggonoAncora)
{
    // Texts with no escapes in them split at the plain bar and read as they are.
    IstantaneaSelezione.DescrizioniAccessori = QStringLiteral("Braccio di reazione/Albero lento semplice");
    IstantaneaSelezione.CodiciAccessori = QStringLiteral("BR/ALS");
    RipristinaIstantaneaSelezione();
    EXPECT_EQ(DescrizioniAccessori[1], QStringLiteral("Albero lento semplice"));
    EXPECT_EQ(CodiciAccessori[1], QStringLiteral("ALS"));
    EXPECT_TRUE(CodiciAccessori[2].isEmpty());
}

TEST_F(Istantanea, TensioneSenzaSuffissoDiFrequenza)
{
    // Only a frequency at the very end is cut off: "230-50/400" has it in the middle and stays
    // whole. The restore appends the saved frequency, here 60, so "230/400-50" comes back as
    // "230/400-60".
    const std::pair<const char*, const char*> casi[] = {
        {"230/400-50", "230/400"}, {"400-60", "400"}, {"400", "400"}, {"230-50/400", "230-50/400"}, {"", ""},
    };
    StatoSelezione.FrequenzaRete = 60;
    for (const auto& [tensione, salvata] : casi) {
        ConfigMotore.Tensione = QString::fromLatin1(tensione);
        CreaIstantaneaSelezione();
        EXPECT_EQ(IstantaneaSelezione.Tensione, QString::fromLatin1(salvata)) << tensione;
        RipristinaIstantaneaSelezione();
        EXPECT_EQ(ConfigMotore.Tensione, QString::fromLatin1(salvata) + QStringLiteral("-60")) << tensione;
    }
}

TEST_F(Istantanea, OpzioniMotoreCompatteTranneIlSessantaHertz)
{
    // Options saved from places 0, 3 and 7 come back at 0, 1 and 2. The PN mark has a fixed place
    // of its own and is left out of the text, since the restore sets or clears it by the
    // frequency.
    ConfigMotore.Opzioni[0] = QStringLiteral("CF");
    ConfigMotore.Opzioni[3] = QStringLiteral("E6");
    ConfigMotore.Opzioni[7] = QStringLiteral("IF");
    ConfigMotore.Opzioni[OpzionePN] = QStringLiteral("PN");
    CreaIstantaneaSelezione();
    EXPECT_EQ(IstantaneaSelezione.OpzioniMotore, QStringLiteral("CF/E6/IF"));
    ConfigMotore.Opzioni[OpzionePN].clear();
    RipristinaIstantaneaSelezione();
    std::array<QString, 21> attese;
    attese[0] = QStringLiteral("CF");
    attese[1] = QStringLiteral("E6");
    attese[2] = QStringLiteral("IF");
    EXPECT_EQ(ConfigMotore.Opzioni, attese);

    // The 60 Hz mark follows the frequency the row was saved at, whatever the state before.
    StatoSelezione.FrequenzaRete = 60;
    CreaIstantaneaSelezione();
    // Changed after the snapshot, so the mark can only follow the 60 stored in it, not the current
    // state.
    StatoSelezione.FrequenzaRete = 50;
    RipristinaIstantaneaSelezione();
    attese[OpzionePN] = QStringLiteral("PN");
    EXPECT_EQ(ConfigMotore.Opzioni, attese);
    // PN is still set from the step before, so this turn shows that restoring a 50 Hz row takes it
    // away.
    StatoSelezione.FrequenzaRete = 50;
    CreaIstantaneaSelezione();
    RipristinaIstantaneaSelezione();
    attese[OpzionePN].clear();
    EXPECT_EQ(ConfigMotore.Opzioni, attese);
}

TEST_F(Istantanea, TipoDiSelezioneEApplicazione)
{
    struct Caso {
        qint16 guidata;
        qint16 daApplicazione;
        const char* tipo;
    };
    // An unguided selection is "Veloce" whatever the second flag says; a guided one is
    // "Applicazione" or "Normale" depending on it.
    for (const Caso& c : {Caso{-1, 0, "Normale"}, Caso{-1, -1, "Applicazione"}, Caso{0, -1, "Veloce"},
                          Caso{0, 0, "Veloce"}}) {
        PreparaSelezione(QStringLiteral("Applicazione"));
        // Emptied in each turn, so that no element of the turn before can pass for one written
        // now.
        IstantaneaSelezione = {};
        StatoSelezione.SelezioneGuidata = c.guidata;
        SelezioneDaApplicazione = c.daApplicazione;
        CreaIstantaneaSelezione();
        const RecIstantaneaSelezione& s = IstantaneaSelezione;
        EXPECT_EQ(s.TipoSelezione, QString::fromLatin1(c.tipo));
        // The application data follow SelezioneDaApplicazione and not the kind, so the quick
        // selection with that flag carries them too. The mark comes right after the last element,
        // at 49 after 48 data; with no application it stands at element 1, which makes the list
        // empty.
        if (c.daApplicazione == -1) {
            EXPECT_EQ(s.CodiceApplicazione, QStringLiteral("SA 2"));
            EXPECT_EQ(s.DatiApplicazione[49], QStringLiteral("#TAPPO#"));
            EXPECT_EQ(s.RisultatiApplicazione[16], QStringLiteral("#TAPPO#"));
            EXPECT_EQ(s.RisultatiVerifica[13], QStringLiteral("#TAPPO#"));
            EXPECT_EQ(s.RisultatiDinamica[17], QStringLiteral("#TAPPO#"));
        } else {
            EXPECT_TRUE(s.CodiceApplicazione.isEmpty());
            EXPECT_EQ(s.DatiApplicazione[1], QStringLiteral("#TAPPO#"));
            EXPECT_EQ(s.RisultatiApplicazione[1], QStringLiteral("#TAPPO#"));
            EXPECT_EQ(s.RisultatiVerifica[1], QStringLiteral("#TAPPO#"));
            EXPECT_EQ(s.RisultatiDinamica[1], QStringLiteral("#TAPPO#"));
        }
    }

    // A quick selection started from an application comes back without touching the application.
    PreparaSelezione(QStringLiteral("Applicazione"));
    StatoSelezione.SelezioneGuidata = 0;
    CreaIstantaneaSelezione();
    // The application prepared is SA 2; a different code put here would be overwritten if the
    // restore brought the application back.
    ApplicazioneCorrente.Codice = QStringLiteral("TG 6");
    RipristinaIstantaneaSelezione();
    EXPECT_EQ(StatoSelezione.SelezioneGuidata, 0);
    EXPECT_EQ(SelezioneDaApplicazione, 0);
    EXPECT_EQ(ApplicazioneCorrente.Codice, QStringLiteral("TG 6"));
}

TEST_F(Istantanea, DatiDellApplicazioneNelleLoroPosizioni)
{
    PreparaSelezione(QStringLiteral("Applicazione"));
    CreaIstantaneaSelezione();
    // A reference, so after the second snapshot below the same name shows the new texts.
    const RecIstantaneaSelezione& s = IstantaneaSelezione;
    EXPECT_EQ(s.DatiApplicazione[3], QStringLiteral("True"));
    EXPECT_EQ(s.DatiApplicazione[5], QStringLiteral("0.003"));
    EXPECT_EQ(s.DatiApplicazione[11], QStringLiteral("12"));
    EXPECT_EQ(s.DatiApplicazione[15], QStringLiteral("400"));
    EXPECT_EQ(s.DatiApplicazione[40], QStringLiteral("1.1"));
    EXPECT_EQ(s.DatiApplicazione[41], QStringLiteral("2.2"));
    EXPECT_EQ(s.DatiApplicazione[45], QStringLiteral("SA 2"));
    EXPECT_EQ(s.DatiApplicazione[48], QStringLiteral("0.5"));
    EXPECT_EQ(s.RisultatiApplicazione[5], QStringLiteral("0"));
    EXPECT_EQ(s.RisultatiApplicazione[6], QStringLiteral("23.87"));
    EXPECT_EQ(s.RisultatiApplicazione[8], QStringLiteral("0.987"));
    EXPECT_EQ(s.RisultatiApplicazione[9], QString());
    EXPECT_EQ(s.RisultatiApplicazione[14], QStringLiteral("0.75"));
    EXPECT_EQ(s.RisultatiVerifica[1], QStringLiteral("5000"));
    EXPECT_EQ(s.RisultatiDinamica[15], QStringLiteral("12000"));

    // The texts of the results and of the row use the decimal separator in force when the snapshot
    // is made: 0.987 is written 0,987.
    SeparatoreDecimale = QStringLiteral(",");
    CreaIstantaneaSelezione();
    EXPECT_EQ(s.RisultatiApplicazione[8], QStringLiteral("0,987"));
    EXPECT_EQ(s.N2, QStringLiteral("23,5"));
}

// Every number of the application record in its own element of the packed list, both
// ways: a field packed into its neighbour's element would still read back whole.
TEST_F(Istantanea, OgniNumeroDellApplicazioneNelSuoElemento)
{
    using A = RecApplicazione;
    const std::pair<int, float A::*> elementi[] = {
        {1, &A::QuotaCarico},           {2, &A::InclinazioneTempo},      {4, &A::RaggioAttrito},
        {5, &A::CoefficienteCuscinetti}, {6, &A::AttritoGuide},          {7, &A::AttritoParatoia},
        {8, &A::AttritoInclinato},      {9, &A::Attrito},                {10, &A::DiametroAsse},
        {12, &A::DiametroRuotaCondotta}, {13, &A::DiametroRuotaMotrice}, {14, &A::DiametroRotolamento},
        {16, &A::DiametroEsternoVite},  {17, &A::DistanzaVincolo},       {18, &A::Sbalzo},
        {21, &A::LarghezzaParatoia},    {22, &A::LunghezzaOrizzontale},  {23, &A::LunghezzaInclinata},
        {24, &A::Massa},                {25, &A::MassaVuoto},            {26, &A::MassaTamburo},
        {31, &A::MassaCarico},          {32, &A::MassaCaricoInclinato},  {33, &A::MassaCarrello},
        {34, &A::MassaStruttura},       {35, &A::MassaNastroInclinato},  {36, &A::RapportoConica},
        {37, &A::RendimentoConica},     {38, &A::Rendimento},            {39, &A::RendimentoTrasmissione},
        {47, &A::VelocitaMinima},       {48, &A::Velocita},
    };
    PreparaSelezione(QStringLiteral("Applicazione"));
    // Each field gets its element number plus a quarter, so QuotaCarico is 1.25 and Velocita
    // 48.25. The values all differ, which exposes a swap, and a quarter is exact in a float, which
    // allows comparing without a tolerance.
    for (const auto& [elemento, campo] : elementi)
        ApplicazioneCorrente.*campo = static_cast<float>(elemento) + 0.25f;
    CreaIstantaneaSelezione();
    ApplicazioneCorrente = {};
    RipristinaIstantaneaSelezione();
    for (const auto& [elemento, campo] : elementi) {
        const float atteso = static_cast<float>(elemento) + 0.25f;
        // The element is checked as well as the field, because two fields swapped in both the
        // packing and the unpacking would come back right.
        EXPECT_EQ(IstantaneaSelezione.DatiApplicazione[elemento], QString::number(atteso)) << elemento;
        EXPECT_EQ(ApplicazioneCorrente.*campo, atteso) << elemento;
    }
}

TEST_F(Istantanea, FlagDellaGruInOgniLingua)
{
    PreparaSelezione(QStringLiteral("Applicazione"));
    CreaIstantaneaSelezione();
    // The flag is stored as a word that may come from a program run in another language, or as a
    // number; each form must give 0 or -1.
    const std::pair<const char*, qint16> parole[] = {
        {"False", 0}, {"Falso", 0}, {"Falsch", 0}, {"Faux", 0}, {"0", 0},
        {"True", -1}, {"Vero", -1}, {"Wahr", -1}, {"Vrai", -1}, {"-1", -1},
    };
    for (const auto& [parola, flag] : parole) {
        IstantaneaSelezione.DatiApplicazione[3] = QString::fromLatin1(parola);
        RipristinaIstantaneaSelezione();
        EXPECT_EQ(ApplicazioneCorrente.Carroponte, flag) << parola;
    }
}

TEST_F(Istantanea, ValoreRiservatoTornaZero)
{
    CreaIstantaneaSelezione();
    // This value is not carried over: the snapshot holds an empty text, and the restore turns it
    // into "0".
    EXPECT_EQ(IstantaneaSelezione.ValoreRiservato, QString());
    RipristinaIstantaneaSelezione();
    EXPECT_EQ(StatoSelezione.ValoreRiservato, QStringLiteral("0"));
}

TEST_F(Istantanea, NumeriCheRichiedonoPiuCifreTornanoUguali)
{
    // Six digits would not do for these numbers: 1/3 would come back from 0.333333 as another
    // float, and 16777216 would be written 1.67772e+07, which is 16777200.
    RigheSelezione[1].N2 = 23.5f * 1.15f; // a 60 Hz speed, not a seven-digit decimal
    RigheSelezione[1].Rapporto = 1.0f / 3.0f;
    StatoSelezione.FattoreServizio = 16777216.0f;
    CreaIstantaneaSelezione();
    // Copied before the restore, which overwrites the row; the comparisons below are exact.
    RecSelezione prima = RigheSelezione[1];
    const float fs = StatoSelezione.FattoreServizio;
    RipristinaIstantaneaSelezione();
    EXPECT_EQ(RigheSelezione[1].N2, prima.N2);
    EXPECT_EQ(RigheSelezione[1].Rapporto, prima.Rapporto);
    EXPECT_EQ(StatoSelezione.FattoreServizio, fs);
}

} // namespace
