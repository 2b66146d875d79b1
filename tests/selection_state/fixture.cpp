/*
 * Puts the global selection records into a known state and builds throwaway databases for the
 * selection-state tests. Both the test setup and the sample selection reset the globals first and
 * then write values straight into them, where the tested code reads them. A database is a file in
 * a temporary folder, filled from statements, opened on the caller's connection and closed again
 * before the folder goes. Records and connections are shared by the whole process, so tests using
 * them cannot run side by side in it.
 */
#include "fixture.h"

#include "foundation/environment.h"
#include "selection_state/application_record.h"
#include "selection_state/records.h"

void StatoPulito::SetUp()
{
    // The separator is written after the reset, so it holds whatever the reset leaves there;
    // expected texts such as "2.5" rely on the point.
    ResetStatoGlobaleSelezione();
    SeparatoreDecimale = QStringLiteral(".");
}

DatabaseProva::DatabaseProva(CLasseDataBase& db, const QString& nomeFile, const QStringList& istruzioni)
    : db_(db), percorso_(cartella_.filePath(nomeFile))
{
    // The statements run before the connection is opened, so tables and rows are in the file by
    // then. The path can be built from cartella_ because the folder is declared before percorso_
    // in the class.
    EseguiSql(percorso_, istruzioni);
    db_.SetDataBaseName(percorso_);
    // gtest's ASSERT macros return from the function and cannot be used in a constructor, so a
    // failed connection is recorded as a test failure and execution goes on. Success is -1.
    EXPECT_EQ(db_.Collega(), -1) << percorso_.toStdString();
}

DatabaseProva::~DatabaseProva()
{
    // The destructor body runs before the members are destroyed, so the database is disconnected
    // before the temporary folder removes its files. The connection is held by reference and must
    // outlive this object.
    db_.Scollega();
}

void PreparaSelezione(const QString& tipo)
{
    ResetStatoGlobaleSelezione();
    // A text other than these two, "Normale" among them, gives the normal gearmotor: both flags
    // are false.
    const bool veloce = tipo == QLatin1String("Veloce");
    const bool applicazione = tipo == QLatin1String("Applicazione");
    RecStatoSelezione& st = StatoSelezione;
    RecSelezione& r = RigheSelezione[1];
    RecConfigMotore& m = ConfigMotore;

    st.SelezioneGuidata = veloce ? 0 : -1;
    SelezioneDaApplicazione = applicazione ? -1 : 0;
    st.Serie = veloce ? QStringLiteral("KZ") : QStringLiteral("C");
    st.TipoIngresso = veloce ? QStringLiteral("PAM") : QStringLiteral("P");
    st.FrequenzaRete = applicazione ? 60 : 50;
    st.Polarita = applicazione ? QStringLiteral("2/4") : QStringLiteral("2/4/6");
    st.GiriIngresso = veloce ? 1400 : 0;
    st.ValoreCoppiaPotenza = veloce ? QStringLiteral("250") : QString();
    st.Potenza = applicazione ? QStringLiteral("1.1 / 0.75") : veloce ? QStringLiteral("0.9") : QStringLiteral("1.1");
    st.ValoreRiservato = QStringLiteral("0");
    st.FattoreServizio = 1.4f;
    st.GiriUscita = veloce ? 0 : 23.5f;
    st.FormaUscita = veloce ? QStringLiteral("FA") : QStringLiteral("UH");

    r.TipoForma = veloce ? QStringLiteral("KZR44FA") : QStringLiteral("C633UH");
    r.AdattatoreIngresso = veloce ? QString() : QStringLiteral("P90");
    r.Fs = 1.3f;
    // Second-speed figures are filled for the application kind, whose motor is 2/4 pole; N2Bis is
    // 11.75, half of 23.5. The other two kinds keep them at 0.
    r.FsBis = applicazione ? 2.1f : 0;
    r.Rn2 = 5000;
    r.N2 = 23.5f;
    r.N2Bis = applicazione ? 11.75f : 0;
    r.M2 = 410;
    r.M2Bis = applicazione ? 612.5f : 0;
    r.Rapporto = veloce ? 37.5f : 59.6f;
    r.SecondaForma = QStringLiteral("N");
    r.Albero = veloce ? QString() : QStringLiteral("40");
    r.Uscita.Flangia = QStringLiteral("B");
    r.Uscita.LatiFlangia = QStringLiteral("1");
    r.Uscita.QuotaFlangia1 = 250;
    r.Limitatore = veloce ? QStringLiteral("L1") : QString();
    r.FlangiaIec = veloce ? QStringLiteral("71 ") : QString();
    r.Peso = QStringLiteral("27.5");
    r.Motore = veloce ? QString() : applicazione ? QStringLiteral("HT90S2/4") : QStringLiteral("HT90S4");
    r.TipoIngresso = st.TipoIngresso;

    PosizioneMontaggio = QStringLiteral("B3");
    PosizioneMorsettiera = QStringLiteral("N");
    OpzioniRiduttore[1] = QStringLiteral("VV");
    OpzioniRiduttore[3] = QStringLiteral("LO");
    DescrizioniAccessori[0] = QStringLiteral("Braccio di reazione 50% / 100 mm");
    CodiciAccessori[0] = QStringLiteral("BR/50");
    DescrizioniAccessori[1] = QStringLiteral("Albero lento semplice");
    CodiciAccessori[1] = QStringLiteral("ALS");
    NotaAdattatore = veloce ? QStringLiteral("Adattatore IEC 71 B5") : QString();

    if (!veloce) {
        m.Esecuzione = QStringLiteral("Autofrenante");
        m.Freno = QStringLiteral("FD");
        // Needs the frequency set above: 60 for the application kind gives "230/400-60", 50 for
        // the normal one "230/400-50".
        m.Tensione = QStringLiteral("230/400-") + QString::number(st.FrequenzaRete);
        m.Protezione = QStringLiteral("IP55");
        m.Isolamento = QStringLiteral("CLF");
        m.FormaFlangia = QStringLiteral("B5");
        m.CoppiaFreno = QStringLiteral("16");
        m.Raddrizzatore = QStringLiteral("NB");
        m.Alimentazione = QStringLiteral("230 SA");
        m.Leva = QStringLiteral("AA");
        m.Opzioni[0] = QStringLiteral("CF");
        m.Opzioni[1] = QStringLiteral("PS");
        // 60 Hz marks the motor PN, as the input tab does.
        if (st.FrequenzaRete == 60)
            m.Opzioni[OpzionePN] = QStringLiteral("PN");
    } else {
        m.Tensione = QStringLiteral("-50");
    }
    m.ClasseCarico = QStringLiteral("1");
    m.OreGiorno = QStringLiteral("16");
    m.AvviamentiOra = QStringLiteral("30");

    // For the other two kinds the application globals stay as the reset left them.
    if (!applicazione)
        return;
    RecApplicazione& a = ApplicazioneCorrente;
    a.Diametro = 400;
    a.Massa = 2500;
    a.Carroponte = -1;
    a.MassaCarico = 2000;
    a.TipoCarico = QStringLiteral("2");
    a.Velocita = 0.5f;
    a.VelocitaMinima = 0.125f;
    a.Rendimento = 0.95f;
    a.RendimentoTrasmissione = 1;
    a.DiametroFune = 12;
    a.DiametroRuotaCondotta = 2000;
    a.DiametroRuotaMotrice = 2000;
    a.Sbalzo = 150;
    a.NumeroPulegge = 1;
    a.TabellaSottotipo = QStringLiteral("Sollevamento_Argano");
    a.Codice = QStringLiteral("SA 2");
    a.TabellaApplicazione = QStringLiteral("Sollevamento_Argano");
    a.FileSchema = QStringLiteral("SA2.gif");
    a.CoefficienteCuscinetti = 0.003f;
    a.Polarita = QStringLiteral("2/4");
    a.PotenzePolarita[1] = QStringLiteral("1.1");
    a.PotenzePolarita[2] = QStringLiteral("2.2");
    a.NumeroMotorizzazioni = 1;
    a.InclinazioneTempo = 12.5f;
    PotenzaRichiesta = QStringLiteral("0.987");
    GiriRichiesti = QStringLiteral("23.87");
    CoppiaRichiesta = 395.25f;
    CoppiaRichiestaVuoto = 40;
    RaggioApplicazione = 0.2f;
    CaricoRadialeApplicazione = 26487.5f;
    DiametroMinimoTamburo = 300;
    // Position 0 is left empty and the powers start at index 1, as with PotenzePolarita above.
    PotenzaSerieApplicazione = {QString(), QStringLiteral("1.1"), QStringLiteral("0"), QStringLiteral("1.1"),
                                QStringLiteral("1.5"), QStringLiteral("0.75")};
    GruppoApplicazione = QStringLiteral("Sollevamento");
    TipoApplicazione = QStringLiteral("Argano");
    NumeroApplicazione = 1;
    CodiceApplicazione = QStringLiteral("SA 2");
    FileSchemaApplicazione = QStringLiteral("SA2.gif");
    GiriInizialiApplicazione = 23.5f;
    CaricoRadialeAmmesso = 5000;
    CoppiaRiduttoreScelto = 410;
    GiriRiduttoreScelto = 23.5f;
    MassaSollevabile = 2600.5f;
    PotenzaSviluppata = 1.045f;
    VelocitaSviluppata = 0.49f;
    AccelerazioneCarico = 0.35f;
    TempoAvviamentoCarico = 1.42f;
    SpazioFrenataVuoto = 12.5f;
    DurataFreno = 12000;
    PercentualeFattoreKd = 60;
}
