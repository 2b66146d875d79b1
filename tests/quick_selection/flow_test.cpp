// The frame of the cascade (what a choice empties, what waits next, when the forward
// button shows), the default picks of the motor details, the brake supply and input
// the window cannot use.
#include "fixture.h"

#include "foundation/connections.h"
#include "selection_state/motor_data.h"
#include "selection_state/records.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

bool Vuote(const CascataVeloce& c, std::initializer_list<int> liste)
{
    for (int n : liste)
        if (!c.combo[static_cast<size_t>(n)].voci.isEmpty())
            return false;
    return true;
}

} // namespace

class CascataProva : public ProvaVeloce {
protected:
    // Series C, 412 UP 19.8, the input, B3, the poles, 50 Hz and the motor.
    void FinoAlMotore(const char* ingresso, const char* poli, const char* motore)
    {
        FinoAllaPosizione(ingresso);
        Scegli(10, poli);
        Scegli(11, "50");
        ScegliInizio(12, motore);
    }
};

TEST_F(CascataProva, AllAperturaSoloLeGrandezzeAspettano)
{
    Apri(QStringLiteral("C"));
    EXPECT_FALSE(c_.combo[1].voci.isEmpty());
    EXPECT_EQ(c_.combo[1].sfondo, Sfondo::Attesa);
    for (int n = 2; n <= 20; ++n)
        EXPECT_TRUE(c_.combo[static_cast<size_t>(n)].voci.isEmpty()) << n;
    EXPECT_FALSE(c_.cornicePamHs || c_.corniceMotore || c_.avantiVisibile || c_.dxfVisibile);
    EXPECT_FALSE(c_.opzioni[CascataVeloce::Varianti].cornice);
    EXPECT_EQ(StatoSelezione.TipoIngresso, QStringLiteral("S"));
    EXPECT_EQ(StatoSelezione.Polarita, QStringLiteral("2/4/6"));
}

TEST_F(CascataProva, UnaSceltaSvuotaITuttiILivelliSuccessivi)
{
    FinoAlMotore("P+MOT. IEC", "4", "HT71B");
    c_.ScegliOpzione(CascataVeloce::TipoMotore, 2);
    ASSERT_TRUE(c_.avantiVisibile);
    ASSERT_FALSE(c_.combo[16].voci.isEmpty());

    const CascataVeloce prima = c_;
    c_.ResettaSelezione(24);
    EXPECT_EQ(c_.combo[16].voci, prima.combo[16].voci);
    EXPECT_TRUE(c_.avantiVisibile);

    // A new version: everything after it empties, both sides hide, forward goes.
    Scegli(2, "UH");
    EXPECT_TRUE(Vuote(c_, {5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_FALSE(c_.combo[3].abilitata);        // its flanges wait behind "no"
    EXPECT_FALSE(c_.combo[4].voci.isEmpty());   // the ratios of the new version wait
    EXPECT_EQ(c_.combo[4].sfondo, Sfondo::Attesa);
    EXPECT_FALSE(c_.cornicePamHs || c_.corniceMotore || c_.avantiVisibile);
    EXPECT_EQ(RigheSelezione[1].Motore, QString());
    EXPECT_EQ(PosizioneMontaggio, QString());
    EXPECT_EQ(c_.opzioni[CascataVeloce::TipoMotore].scelta, -1);
    // ... but the brake kind stays until a kind button is clicked again.
    EXPECT_EQ(ConfigMotore.Esecuzione, QStringLiteral("Autofrenante"));
    EXPECT_EQ(ConfigMotore.Freno, QStringLiteral("FD"));
    EXPECT_EQ(ConfigMotore.CoppiaFreno, QString());
    c_.Scegli(4, 0);
    EXPECT_EQ(ConfigMotore.Freno, QStringLiteral("FD"));

    c_.ResettaSelezione(1);
    EXPECT_TRUE(Vuote(c_, {1, 2, 4}));
}

// A choice taken back takes its part of the designation with it: after another size,
// neither the version, the ratio nor the input kind chosen for the old size stays in
// it (no unit is named before a ratio), and the next ratio names the new size with
// only what is chosen again. The same after another version or ratio.
TEST_F(CascataProva, TheDesignationHoldsOnlyWhatIsStillChosen)
{
    Apri(QStringLiteral("F"));
    const auto finoAllaPosizione = [this] {
        Scegli(2, "UH");
        Scegli(4, "12.5");
        Scegli(5, "HS");
        Scegli(7, "H1");
    };
    Scegli(1, "502");
    finoAllaPosizione();
    ASSERT_TRUE(c_.designazioneRiduttore.startsWith(QStringLiteral("F 50 2 UH 12.5 HS H1")))
        << c_.designazioneRiduttore.toStdString();

    Scegli(1, "602");
    EXPECT_EQ(c_.designazioneRiduttore, QString());
    EXPECT_EQ(StatoSelezione.FormaUscita, QString());
    EXPECT_EQ(StatoSelezione.TipoIngresso, QStringLiteral("S"));
    EXPECT_FLOAT_EQ(RigheSelezione[1].Rapporto, 0);
    Scegli(2, "UH");
    EXPECT_EQ(c_.designazioneRiduttore, QString());
    Scegli(4, "12.5");
    EXPECT_EQ(c_.designazioneRiduttore.simplified(), QStringLiteral("F 60 2 UH 12.5"));

    // Another version, another ratio: the same.
    finoAllaPosizione();
    Scegli(2, "US");
    EXPECT_EQ(c_.designazioneRiduttore, QString());
    Scegli(4, "12.5");
    EXPECT_EQ(c_.designazioneRiduttore.simplified(), QStringLiteral("F 60 2 US 12.5"));
    Scegli(5, "HS");
    Scegli(4, "14");
    EXPECT_EQ(c_.designazioneRiduttore.simplified(), QStringLiteral("F 60 2 US 14.0"));
    // An output flange chosen, then none: each fills the ratio list afresh, no ratio chosen.
    c_.ScegliOpzione(CascataVeloce::FlangiaSiNo, 0);
    ASSERT_FALSE(c_.combo[3].voci.isEmpty());
    c_.Scegli(3, 0);
    EXPECT_EQ(c_.designazioneRiduttore, QString());
    Scegli(4, "14");
    ASSERT_FALSE(c_.designazioneRiduttore.isEmpty());
    c_.ScegliOpzione(CascataVeloce::FlangiaSiNo, 1);
    EXPECT_EQ(c_.combo[4].indice, -1);
    EXPECT_EQ(c_.designazioneRiduttore, QString());
}

TEST_F(CascataProva, IlTipoDiMotoreRiempieIDettagliConLePrimeVoci)
{
    FinoAlMotore("P+MOT. IEC", "4", "HT71B");
    const GruppoOpzioni& tipo = c_.opzioni[CascataVeloce::TipoMotore];
    EXPECT_EQ(tipo.didascalie, Testi({"HT71B", "HT71B- FA", "HT71B- FD"}));
    EXPECT_EQ(tipo.sfondo, Sfondo::Attesa);
    EXPECT_EQ(RigheSelezione[1].Motore, QStringLiteral("HT71B4"));
    EXPECT_EQ(RigheSelezione[1].AdattatoreIngresso, QStringLiteral("P71"));
    EXPECT_FALSE(c_.avantiVisibile);

    c_.ScegliOpzione(CascataVeloce::TipoMotore, 2);
    EXPECT_EQ((QStringList{ConfigMotore.Tensione, ConfigMotore.Protezione, ConfigMotore.Isolamento,
                           PosizioneMorsettiera, ConfigMotore.CoppiaFreno, ConfigMotore.Leva,
                           ConfigMotore.Raddrizzatore, ConfigMotore.Alimentazione}),
              Testi({"230/400-50", "IP54", "CLF", "W", "5", "", "NB", "230"}));
    EXPECT_TRUE(c_.avantiVisibile);
    // Without a brake the brake lists stay closed and the chain ends at the terminal box.
    c_.ScegliOpzione(CascataVeloce::TipoMotore, 0);
    EXPECT_FALSE(c_.combo[17].abilitata);
    EXPECT_TRUE(Vuote(c_, {17, 18, 19}));
    EXPECT_EQ(ConfigMotore.Alimentazione, QString());
    EXPECT_EQ(c_.designazioneMotore, QStringLiteral("HT 71B 4 230/400-50 IP55 CLF B5 W    "));
    // A brake torque chosen hides the forward button until the lever, with an AC brake.
    c_.ScegliOpzione(CascataVeloce::TipoMotore, 1);
    Scegli(17, "4");
    EXPECT_FALSE(c_.avantiVisibile);
    EXPECT_FALSE(c_.combo[19].abilitata);
    Scegli(18, "AB");
    EXPECT_TRUE(c_.avantiVisibile);
    EXPECT_EQ(ConfigMotore.Leva, QStringLiteral("AB"));
}

TEST_F(CascataProva, DefaultInterrottiDaUnaListaVuotaLascianoIlMotoreIncompleto)
{
    // HT63 with DC brake in a catalogue (this copy) whose brake row lists no torque.
    DBMotori.Scollega();
    const LacunaTemporanea senzaCoppie(CopiaCatalogo(QStringLiteral("Motori.mdb")), QStringLiteral("Coppia Frenante"),
                                       QStringLiteral("Freno = 'FD02'"),
                                       QStringLiteral("UPDATE \"Coppia Frenante\" SET Mb1 = 0, Mb2 = 0, Mb3 = 0 WHERE Freno = 'FD02'"));
    ASSERT_EQ(DBMotori.Collega(), -1);
    FinoAlMotore("P+MOT. IEC", "4", "HT63A");
    c_.ScegliOpzione(CascataVeloce::TipoMotore, 2);
    EXPECT_EQ(servizi_.messaggi, Testi({"Dati non disponibili"}));
    EXPECT_TRUE(c_.combo[17].voci.isEmpty());
    EXPECT_FALSE(c_.avantiVisibile);
    EXPECT_FALSE(c_.PreparaConsegna());
    DBMotori.Scollega();
}

TEST_F(CascataProva, AlimentazioneSeparataDelFreno)
{
    FinoAlMotore("P+MOT. IEC", "4", "HT71B");
    c_.ScegliOpzione(CascataVeloce::TipoMotore, 2);   // DC brake, 230/400 V
    QString& alimentazione = ConfigMotore.Alimentazione;
    EXPECT_EQ(alimentazione, QStringLiteral("230"));
    EXPECT_TRUE(c_.separataAbilitata);
    c_.SpuntaAlimentazioneSeparata(true);
    EXPECT_EQ(alimentazione, QStringLiteral("230 SA"));
    EXPECT_TRUE(c_.opzioni[CascataVeloce::Alimentazione].abilitato[1]);
    c_.ScriviTensioneFreno(0, QStringLiteral("110"));
    EXPECT_EQ(alimentazione, QStringLiteral("110 SA"));
    c_.ScegliOpzione(CascataVeloce::Alimentazione, 1);
    c_.ScriviTensioneFreno(1, QStringLiteral("24"));
    EXPECT_EQ(alimentazione, QStringLiteral("24 SD"));
    EXPECT_TRUE(c_.designazioneMotore.endsWith(QStringLiteral("NB 24 SD")));
    c_.ScegliOpzione(CascataVeloce::Alimentazione, 0);   // back to AC: the DC box empties
    EXPECT_EQ(c_.tensioneFreno[1], QString());
    EXPECT_EQ(alimentazione, QString());
    c_.ScriviTensioneFreno(0, QString());
    EXPECT_EQ(alimentazione, QString());
    // Text that is no voltage gives no supply.
    c_.ScriviTensioneFreno(0, QStringLiteral("24V'"));
    EXPECT_EQ(alimentazione, QString());
    c_.SpuntaAlimentazioneSeparata(false);
    EXPECT_EQ(alimentazione, QStringLiteral("230"));
    EXPECT_FALSE(c_.tensioneFrenoAbilitata[0] || c_.tensioneFrenoAbilitata[1]);
}

// Typed key by key into the AC box: letters, signs and numbers past the range are told
// at once and the box goes back to the voltage kept; digits that are not yet a voltage
// wait, and are told when the box is left. Nothing refused reaches the designation.
TEST_F(CascataProva, TheBrakeVoltageTypedIsHeldToItsRange)
{
    FinoAlMotore("P+MOT. IEC", "4", "HT71B");
    c_.ScegliOpzione(CascataVeloce::TipoMotore, 2);
    c_.SpuntaAlimentazioneSeparata(true);
    const QString avviso = MessaggioTensioneFreno();
    struct Caso {
        const char* tasti;      // the box's text after each key
        bool lascia;            // the box is left afterwards
        const char* box;        // what the box holds then
        const char* alimentazione;
        int messaggi;
    };
    const Caso casi[] = {
        {"1|11|110", false, "110", "110 SA", 0},
        {"a", false, "110", "110 SA", 1},
        {"110a", false, "110", "110 SA", 1},
        {"-", false, "110", "110 SA", 1},
        {"2|2,", false, "110", "110 SA", 1},
        {"5", true, "110", "110 SA", 1},
        {"9|99|999|9999", false, "999", "999 SA", 1},
        {"", false, "", "", 0},
        {"2|24", true, "24", "24 SA", 0},
    };
    for (const Caso& c : casi) {
        servizi_.messaggi.clear();
        const QStringList tasti = QString::fromLatin1(c.tasti).split(u'|');
        for (const QString& testo : tasti)
            c_.DigitaTensioneFreno(0, testo);
        if (c.lascia)
            c_.LasciaTensioneFreno(0);
        EXPECT_EQ(c_.tensioneFreno[0], QLatin1String(c.box)) << c.tasti;
        EXPECT_EQ(ConfigMotore.Alimentazione, QLatin1String(c.alimentazione)) << c.tasti;
        EXPECT_EQ(servizi_.messaggi.size(), c.messaggi) << c.tasti;
        for (const QString& m : std::as_const(servizi_.messaggi))
            EXPECT_EQ(m, avviso);
        if (*c.alimentazione) {
            EXPECT_TRUE(c_.designazioneMotore.endsWith(QLatin1String(c.alimentazione)))
                << c_.designazioneMotore.toStdString();
        }
    }
}

TEST_F(CascataProva, FrenoConMotoreADueVelocitaHaSempreAlimentazioneSeparata)
{
    FinoAlMotore("P+MOT. IEC", "2/4", "HT71B");
    c_.ScegliOpzione(CascataVeloce::TipoMotore, 1);
    EXPECT_TRUE(c_.separataSpuntata);
    EXPECT_FALSE(c_.separataAbilitata);
    EXPECT_FALSE(c_.opzioni[CascataVeloce::Alimentazione].abilitato[1]);   // AC brake: no DC supply
    // Two-speed motors are wound for 400 V alone: the brake's separate supply too.
    EXPECT_EQ(ConfigMotore.Alimentazione, QStringLiteral("400 SA"));
    EXPECT_EQ(StatoSelezione.Polarita, QStringLiteral("2/4"));
    EXPECT_EQ(RigheSelezione[1].Motore, QStringLiteral("HT71B2/4"));
}

TEST_F(CascataProva, SceltePerTestoOIndiceCheNonEsistonoNonCambianoNulla)
{
    Apri(QStringLiteral("C"));
    EXPECT_FALSE(c_.ScegliTesto(1, QStringLiteral("999")));
    c_.Scegli(1, 500);
    c_.Scegli(21, 0);
    c_.Scegli(2, 0);
    c_.ScegliOpzione(CascataVeloce::Giri, 7);
    c_.CliccaCodiceRiduttore(3);
    c_.CliccaCodiceMotore(40);
    EXPECT_EQ(c_.combo[1].indice, -1);
    EXPECT_TRUE(c_.combo[2].voci.isEmpty());
    EXPECT_FALSE(c_.PreparaConsegna());
    EXPECT_EQ(RigheSelezione[1].Valida, 0);
    EXPECT_EQ(servizi_.messaggi, Testi({}));
}

TEST_F(CascataProva, RiduttoreSenzaMotoreVaAvantiDopoLaVelocita)
{
    Apri(QStringLiteral("C"));
    Scegli(1, "412");
    Scegli(2, "UP");
    Scegli(4, "19.8");
    Scegli(5, "HS");
    EXPECT_TRUE(c_.dxfVisibile);
    EXPECT_TRUE(c_.opzioni[CascataVeloce::Giri].visibile[3]);
    for (bool abilitato : c_.opzioni[CascataVeloce::Giri].abilitato)
        EXPECT_FALSE(abilitato);
    Scegli(7, "B3");
    EXPECT_EQ(c_.opzioni[CascataVeloce::Giri].sfondo, Sfondo::Attesa);
    Scegli(8, "Kit antivibrante");
    EXPECT_EQ(CodiciAccessori[0], QStringLiteral("Kit antivibrante"));
    EXPECT_EQ(DescrizioniAccessori[0], QStringLiteral("Kit antivibrante"));
    c_.ScegliOpzione(CascataVeloce::Giri, 1);
    EXPECT_TRUE(c_.avantiVisibile);
    Scegli(8, " ");   // the blank accessory takes the accessory back and keeps the speed
    EXPECT_EQ(CodiciAccessori[0], QString());
    EXPECT_EQ(c_.opzioni[CascataVeloce::Giri].scelta, 1);
    EXPECT_TRUE(c_.avantiVisibile);
    ASSERT_TRUE(c_.PreparaConsegna());
    EXPECT_EQ(SelezioneCorrente.DesignazioneMotore, QString());
    EXPECT_EQ(StatoSelezione.GiriIngresso, 1400);
}

TEST_F(CascataProva, LatoUscitaPerSerie)
{
    // Series, size, version; the output flanges offered behind "no" (none: the ratios
    // come at once, the yes/no pair stays off); a flange and what it writes.
    struct Caso {
        const char* serie;
        const char* grandezza;
        const char* versione;
        std::initializer_list<const char*> flange;
        const char* flangia;
        const char* tipo;
        const char* lato;
    };
    const Caso casi[] = {
        {"A", "502", "UH", {"F1A", "F2A", "F1C", "F2C"}, "F2C", "C", "2"},
        {"A", "502", "NH", {}, nullptr, nullptr, nullptr},   // only a "U" version has flanges
        {"C", "202", "UF", {"FA"}, "FA", "A", "1"},          // the key with "F" appended
        {"C", "202", "UP", {}, nullptr, nullptr, nullptr},
        {"F", "302", "UH", {"FA", "FB"}, "FB", "B", "1"},
        {"S", "202", "H", {}, nullptr, nullptr, nullptr},     // series S never, though Flangie has S202H
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::string(caso.serie) + caso.grandezza + caso.versione);
        Apri(QString::fromLatin1(caso.serie));
        Scegli(1, caso.grandezza);
        Scegli(2, caso.versione);
        const GruppoOpzioni& siNo = c_.opzioni[CascataVeloce::FlangiaSiNo];
        const bool offerta = caso.flange.size() > 0;
        EXPECT_EQ(c_.combo[3].voci, Testi(caso.flange));
        EXPECT_FALSE(c_.combo[3].abilitata);
        EXPECT_EQ(siNo.scelta, 1);
        EXPECT_EQ(siNo.abilitato, std::vector<bool>(2, offerta));
        EXPECT_FALSE(c_.combo[4].voci.isEmpty());
        EXPECT_EQ(c_.combo[4].sfondo, Sfondo::Attesa);
        if (!offerta)
            continue;
        c_.ScegliOpzione(CascataVeloce::FlangiaSiNo, 0);
        EXPECT_TRUE(c_.combo[3].abilitata);
        EXPECT_TRUE(c_.combo[4].voci.isEmpty());
        Scegli(3, caso.flangia);
        EXPECT_EQ(RigheSelezione[1].Uscita.Flangia, QString::fromLatin1(caso.tipo));
        EXPECT_EQ(RigheSelezione[1].Uscita.LatiFlangia, QString::fromLatin1(caso.lato));
        EXPECT_FALSE(c_.combo[4].voci.isEmpty());
    }
}

TEST_F(CascataProva, SerieAConFlangiaSenzaAccessori)
{
    // Series A lists its accessories only while no output flange is chosen (A 502 UH
    // stands on no feet, so the anti-vibration kit is not among them).
    for (const bool flangia : {false, true}) {
        SCOPED_TRACE(flangia);
        Apri(QStringLiteral("A"));
        Scegli(1, "502");
        Scegli(2, "UH");
        if (flangia) {
            c_.ScegliOpzione(CascataVeloce::FlangiaSiNo, 0);
            Scegli(3, "F1A");
        }
        c_.Scegli(4, 0);
        Scegli(5, "HS");
        c_.Scegli(7, 0);
        EXPECT_EQ(c_.combo[8].voci.size(), flangia ? 1 : 4);
        EXPECT_EQ(c_.combo[8].visibile, !flangia);
        EXPECT_EQ(c_.didascaliaVisibile[7], !flangia);
    }
}

TEST_F(CascataProva, SenzaTelaiLaListaMotoriVuotaAspettaAncora)
{
    // A unit whose frame column is empty: "not available", and the motor list stays
    // empty and waiting for the user to go back, as for any other empty motor list.
    QTemporaryDir dir;
    const QFileInfo copia(CopiaInTemporanea(dir, FileSerie(QStringLiteral("C"))));
    CollegaProva(DBSerie, copia.path(), copia.fileName(),
                 {QStringLiteral("UPDATE TabellaPam SET PAM = NULL, COMP = '' WHERE size = 'C412_'")});
    for (const char* ingresso : {"P+MOT. IEC", "S+MOT. COMP"}) {
        SCOPED_TRACE(ingresso);
        servizi_.messaggi.clear();
        StatoSelezione.Serie = QStringLiteral("C");
        c_ = CascataVeloce();
        c_.Carica();
        Scegli(1, "412");
        Scegli(2, "UP");
        Scegli(4, "19.8");
        Scegli(5, ingresso);
        Scegli(7, "B3");
        Scegli(10, "4");
        Scegli(11, "50");
        EXPECT_TRUE(c_.combo[12].voci.isEmpty());
        EXPECT_EQ(c_.combo[12].sfondo, Sfondo::Attesa);
        EXPECT_EQ(servizi_.messaggi, Testi({"Motore non disponibile"}));
    }
}

// The accessory list offers the torque arm round a hollow shaft (C 41 UH, US) alone:
// not round the solid shaft of UP, which would turn inside its hub; the anti-vibration
// kit's mounts go under feet, so only UP, which stands on them, lists the kit.
TEST_F(CascataProva, TheTorqueArmIsListedOnlyRoundAHollowShaft)
{
    for (const auto& [forma, braccio] : {std::pair{"UP", false}, std::pair{"UH", true}, std::pair{"US", true}}) {
        SCOPED_TRACE(forma);
        Apri(QStringLiteral("C"));
        Scegli(1, "412");
        Scegli(2, forma);
        c_.Scegli(4, 0);
        Scegli(5, "HS");
        c_.Scegli(7, 0);
        EXPECT_EQ(c_.combo[8].voci.contains(QStringLiteral("Braccio di reazione")), braccio) << c_.combo[8].voci.join(u'/').toStdString();
        EXPECT_EQ(c_.combo[8].voci.contains(QStringLiteral("Kit antivibrante")), !braccio);
    }
}

// The terminal-box list holds the positions the catalogue offers the unit with its
// motor: series S 10 on its feet (P) with a frame 63 not "S", whose box would stand below
// the foot plate; with its flange (F) all four.
TEST_F(CascataProva, TheTerminalBoxListOffersNoPositionBelowTheFeet)
{
    for (const char* forma : {"P", "F"}) {
        Apri(QStringLiteral("S"));
        Scegli(1, "102");
        Scegli(2, forma);
        c_.Scegli(4, 0);
        Scegli(5, "P+MOT. IEC");
        c_.Scegli(7, 0);
        Scegli(10, "4");
        Scegli(11, "50");
        ScegliInizio(12, "HT63");
        c_.ScegliOpzione(CascataVeloce::TipoMotore, 0);
        EXPECT_EQ(c_.combo[16].voci, QString::fromLatin1(forma == std::string("P") ? "W/N/E" : "W/N/E/S").split(u'/')) << forma;
        EXPECT_EQ(PosizioneMorsettiera, QStringLiteral("W")) << forma;
    }
}
