// The motor tab of real gearmotors: variants, lists, brake torques, rectifiers, the
// rules between options, the choices as the designation writes them, and the data panel.
#include "fixture.h"

#include "foundation/environment.h"
#include "selection_state/designations.h"
#include "selection_state/records.h"
#include "unit_configuration/motor_tab.h"

using SchedaMotore = CatalogoUnita;

namespace {

// Works on the unit placed by the last Unita() call, so the tests make that call first. It changes
// only the execution and the brake in the shared ConfigMotore; the other choices stay in place,
// and the tests look at them afterwards because a load may rewrite them.
ContenutoSchedaMotore Carica(const QString& esecuzione, const QString& freno)
{
    ConfigMotore.Esecuzione = esecuzione;
    ConfigMotore.Freno = freno;
    ContenutoSchedaMotore c = LeggiVariantiMotore();
    LeggiListeMotore(c);
    return c;
}

} // namespace

// The voltage key is coarser than the brake key: HT90L4 and HT90S2/4 share the voltages of "90"
// but take their brakes under "90L" and "90S". HT90C4 drops its letter for both, and so does
// HT100LA4.
TEST(ChiaviMotore, VoltageAndBrakeKeysOfTheCommittedMotor)
{
    const struct {
        const char* serie;
        const char* ingresso;
        const char* motore;
        const char* tensioni;
        const char* freni;
    } casi[] = {
        {"C", "P", "HT71B4", "71", "71"},
        {"C", "P", "HT90L4", "90", "90L"},
        {"C", "P", "HT90S2/4", "90", "90S"},
        {"C", "P", "HT90C4", "90", "90"},
        {"C", "S", "M1A4", "M1", "M1"},
        {"C", "S", "T7GD4", "T7", "T7"},
        {"KZ", "S", "HT71B4", "71", "71"},   // series KZ: IEC motors on the compact kind
        {"C", "P", "HT100LA4", "100", "100"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(ChiaveTensioniMotore(QLatin1String(c.serie), QLatin1String(c.ingresso), QLatin1String(c.motore)),
                  QLatin1String(c.tensioni)) << c.motore;
        EXPECT_EQ(ChiaveFreniMotore(QLatin1String(c.serie), QLatin1String(c.ingresso), QLatin1String(c.motore)),
                  QLatin1String(c.freni)) << c.motore;
    }
}

TEST_F(SchedaMotore, VariantsAndListsOfRealMotors)
{
    Unita(QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("C412_"), QStringLiteral("UH"), QStringLiteral("HT71B4"));
    ContenutoSchedaMotore c = Carica(QStringLiteral("Normale"), {});
    // Position 0 is the standard motor, 1 the FD brake and 2 the FA brake, with the pole digit cut
    // off: "HT71B4" becomes "HT71B". variantiOfferte uses the same positions.
    EXPECT_EQ(c.varianti, (std::array<QString, 3>{QStringLiteral("HT71B"), QStringLiteral("HT71B-FD"),
                                                  QStringLiteral("HT71B-FA")}));
    EXPECT_EQ(c.variantiOfferte, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(c.frequenza, QStringLiteral("50"));
    EXPECT_EQ(c.tensioni, (QStringList{QStringLiteral("230/400"), QStringLiteral("255/440"), QStringLiteral("290/500")}));
    EXPECT_EQ(c.protezioni, (QStringList{QStringLiteral("IP55"), QStringLiteral("IP56"), QStringLiteral("IP65")}));
    EXPECT_EQ(c.isolamenti, (QStringList{QStringLiteral("F"), QStringLiteral("H")}));   // the table's last row
    EXPECT_EQ(c.formeCostruttive, (QStringList{QStringLiteral("B5"), QStringLiteral("B14")}));
    EXPECT_TRUE(c.formeAbilitate);
    EXPECT_FALSE(c.autofrenante);
    EXPECT_TRUE(c.coppieFreno.isEmpty());
    EXPECT_FALSE(c.alArConsentiti);   // IEC motor
    EXPECT_FALSE(c.cfConsentita);

    // A brake motor: the protections of its execution, the rated torque first, the
    // others without its duplicate; both rectifiers.
    c = Carica(QStringLiteral("Autofrenante"), QStringLiteral("FD"));
    EXPECT_EQ(c.protezioni, (QStringList{QStringLiteral("IP54"), QStringLiteral("IP55")}));
    EXPECT_EQ(c.tipoFreno, QStringLiteral("FD03"));
    // The comparison depends on order: the rated 3.5 stands before 5 and 2.5, so sorting the list
    // by value would break it.
    EXPECT_EQ(c.coppieFreno, (QStringList{QStringLiteral("3.5"), QStringLiteral("5"), QStringLiteral("2.5")}));
    EXPECT_EQ(c.raddrizzatori, (QStringList{QStringLiteral("NB"), QStringLiteral("SB")}));
    EXPECT_TRUE(c.cfConsentita);
    c = Carica(QStringLiteral("Autofrenante"), QStringLiteral("FA"));
    EXPECT_EQ(c.coppieFreno, (QStringList{QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("3")}));
    // The FA brake has no rectifier to choose, so nothing of the NB and SB read for FD just before
    // may remain.
    EXPECT_TRUE(c.raddrizzatori.isEmpty());

    // 60 Hz reads the other voltage table.
    StatoSelezione.FrequenzaRete = 60;
    // The frequency is taken from StatoSelezione at each load, so changing it there is enough and
    // the unit need not be placed again.
    c = Carica(QStringLiteral("Normale"), {});
    EXPECT_EQ(c.frequenza, QStringLiteral("60"));
    EXPECT_FALSE(c.tensioni.isEmpty());
}

TEST_F(SchedaMotore, SpecialMotorsOfTheCatalogue)
{
    // HT90C looks its brake torques up under "90".
    Unita(QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("C633_"), QStringLiteral("UH"), QStringLiteral("HT90C4"));
    ContenutoSchedaMotore c = Carica(QStringLiteral("Autofrenante"), QStringLiteral("FD"));
    EXPECT_EQ(c.coppieFreno, (QStringList{QStringLiteral("16"), QStringLiteral("20"), QStringLiteral("12")}));
    // The rated torque first, then the others; one that repeats it is left out. The NB
    // rectifier alone.
    Unita(QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("C412_"), QStringLiteral("UH"), QStringLiteral("HT63A4"));
    c = Carica(QStringLiteral("Autofrenante"), QStringLiteral("FD"));
    EXPECT_EQ(c.coppieFreno, (QStringList{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("2")}));
    EXPECT_EQ(c.raddrizzatori, QStringList{QStringLiteral("NB")});
    // A catalogue whose brake row lists no further torque (in this copy): the rated one alone.
    EseguiSql(catalogo + QStringLiteral("Motori.mdb"),
              {QStringLiteral("UPDATE \"Coppia Frenante\" SET Mb1 = 0, Mb2 = 0, Mb3 = 0 WHERE Freno = 'FD02'")});
    // No new Unita() call is needed: row 1 still holds HT63A4, and the load goes back to the
    // changed table. Torques of 0 count as absent, which shrinks 3, 4, 2 to the rated 3. The
    // update has to follow the check of the full list, since it removes the values that check
    // expects.
    c = Carica(QStringLiteral("Autofrenante"), QStringLiteral("FD"));
    EXPECT_EQ(c.coppieFreno, QStringList{QStringLiteral("3")});
    // No brake at all: only the standard motor.
    Unita(QStringLiteral("KZ"), QStringLiteral("S"), QStringLiteral("KZ 27_"), QStringLiteral("P"), QStringLiteral("HT27A4"));
    c = Carica(QStringLiteral("Normale"), {});
    EXPECT_EQ(c.variantiOfferte, (std::array<bool, 3>{true, false, false}));
    EXPECT_FALSE(c.formeAbilitate);   // KZ size 27: B5 fixed
    // The load leaves B5 in the shared configuration although this test never sets a form, so a
    // disabled choice still has its value.
    EXPECT_EQ(ConfigMotore.FormaFlangia, QStringLiteral("B5"));
    // The compact motor without a standard execution.
    Unita(QStringLiteral("C"), QStringLiteral("S"), QStringLiteral("C632_"), QStringLiteral("UP"), QStringLiteral("M4C4"));
    c = Carica(QStringLiteral("Normale"), {});
    // The reverse of the case before: position 0 is off and both brakes are on, even though the
    // execution asked for is the standard one. What is offered depends on the motor, not on the
    // execution currently set.
    EXPECT_EQ(c.variantiOfferte, (std::array<bool, 3>{false, true, true}));
    EXPECT_EQ(c.formeCostruttive, (QStringList{QStringLiteral("B5"), QStringLiteral("B14")}));   // compact column of C
    // HT160 takes no flywheel.
    Unita(QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("C1002_"), QStringLiteral("UP"), QStringLiteral("HT160M4"));
    EXPECT_FALSE(Carica(QStringLiteral("Normale"), {}).f1Consentita);
}

TEST_F(SchedaMotore, BackstopMotorOptionsOnlyOnACompactStandardMotorWithoutAGearUnitBackstop)
{
    Unita(QStringLiteral("C"), QStringLiteral("S"), QStringLiteral("C412_"), QStringLiteral("UP"), QStringLiteral("M2A4"));
    // Slot 15 holds AL and slot 16 holds AR. Each is filled before a load to show that a forbidden
    // load empties it, while an allowed one leaves it alone.
    ConfigMotore.Opzioni[15] = QStringLiteral("AL");
    EXPECT_TRUE(Carica(QStringLiteral("Normale"), {}).alArConsentiti);
    EXPECT_EQ(ConfigMotore.Opzioni[15], QStringLiteral("AL"));
    OpzioniRiduttore[3] = QStringLiteral("AR");
    EXPECT_FALSE(Carica(QStringLiteral("Normale"), {}).alArConsentiti);
    EXPECT_TRUE(ConfigMotore.Opzioni[15].isEmpty());
    // The gear unit's backstop is removed again so that the next refusal can come only from the
    // brake execution. Left in place, it would hide a missing check on the execution.
    OpzioniRiduttore[3].clear();
    ConfigMotore.Opzioni[16] = QStringLiteral("AR");
    EXPECT_FALSE(Carica(QStringLiteral("Autofrenante"), QStringLiteral("FA")).alArConsentiti);
    EXPECT_TRUE(ConfigMotore.Opzioni[16].isEmpty());
}

TEST_F(SchedaMotore, KZMountingFormsFromTheAdapterTable)
{
    // KZR 44 at i = 25 with HT63: [PAM B14] lists 63.
    Unita(QStringLiteral("KZ"), QStringLiteral("P"), QStringLiteral("KZR 44_"), QStringLiteral("FA"),
          QStringLiteral("HT63A4"), 25);
    ContenutoSchedaMotore c = Carica(QStringLiteral("Normale"), {});
    // The flag and the list are separate results: B14 is still listed for the motor while the flag
    // is set. In the two cases below B14 is missing from the list, and for ratio 26 the flag is
    // off too.
    EXPECT_TRUE(c.disabilitaB14Adattatore);
    EXPECT_EQ(c.formeCostruttive, (QStringList{QStringLiteral("B5"), QStringLiteral("B14")}));
    Unita(QStringLiteral("KZ"), QStringLiteral("P"), QStringLiteral("KZR 44_"), QStringLiteral("FA"),
          QStringLiteral("HT71B4"), 25);
    // Size and ratio are unchanged and only the motor grows from 63 to 71, so the motor's frame
    // alone takes B14 out of the list.
    EXPECT_EQ(Carica(QStringLiteral("Normale"), {}).formeCostruttive, QStringList{QStringLiteral("B5")});
    Unita(QStringLiteral("KZ"), QStringLiteral("P"), QStringLiteral("KZR 44_"), QStringLiteral("FA"),
          QStringLiteral("HT63A4"), 26);   // no adapter row: B5 alone
    c = Carica(QStringLiteral("Normale"), {});
    EXPECT_EQ(c.formeCostruttive, QStringList{QStringLiteral("B5")});
    EXPECT_FALSE(c.disabilitaB14Adattatore);
}

// The separate supply's voltage as the user types it, key by key: only a whole voltage
// of a brake coil's range reaches the supply; digits on their way wait; anything else
// is refused at once, and what is refused never enters the designation.
TEST(SceltaMotore, TheBrakeVoltageTakesWholeVoltsOfItsRangeOnly)
{
    using T = TensioneScritta;
    struct Caso {
        const char* testo;
        T esito;
        const char* ac;   // the supply of box 0
        const char* dc;   // the supply of box 1
    };
    // A number that is too small may still grow into the range, so it waits: "11" can become
    // "110", and "0" can become "012", which is read as 12. A number past 1000 cannot be mended by
    // more digits, so "1001" is refused. Empty text is valid and means no supply. Signs,
    // separators, exponents and letters are refused even where a number could be read out of them,
    // as in "2e2".
    const Caso casi[] = {
        {"24", T::Valida, "24 SA", "24 SD"},     {"230", T::Valida, "230 SA", "230 SD"},
        {" 110 ", T::Valida, "110 SA", "110 SD"}, {"012", T::Valida, "12 SA", "12 SD"},
        {"1000", T::Valida, "1000 SA", "1000 SD"}, {"", T::Valida, "", ""},
        {"2", T::Incompleta, "", ""},            {"11", T::Incompleta, "", ""},
        {"0", T::Incompleta, "", ""},            {"abc", T::Rifiutata, "", ""},
        {"24V", T::Rifiutata, "", ""},           {"-24", T::Rifiutata, "", ""},
        {"-", T::Rifiutata, "", ""},             {"2,", T::Rifiutata, "", ""},
        {"230.5", T::Rifiutata, "", ""},         {"1001", T::Rifiutata, "", ""},
        {"999999999", T::Rifiutata, "", ""},     {"2e2", T::Rifiutata, "", ""},
    };
    for (const Caso& c : casi) {
        const QString testo = QString::fromLatin1(c.testo);
        // The supply is checked next to the verdict because it must be empty for both unfinished
        // and refused text, whichever box is asked. A caller that skips the verdict therefore
        // still gets no half-typed voltage such as "11 SA".
        EXPECT_EQ(VerificaTensioneFreno(testo), c.esito) << c.testo;
        EXPECT_EQ(AlimentazioneSeparata(testo, 0), QLatin1String(c.ac)) << c.testo;
        EXPECT_EQ(AlimentazioneSeparata(testo, 1), QLatin1String(c.dc)) << c.testo;
    }
    // The box shows again the voltage of its own kind only.
    EXPECT_EQ(TensioneDiAlimentazione(QStringLiteral("110 SA"), 0), QStringLiteral("110"));
    // The suffix decides which box owns the voltage: SA belongs to box 0 and SD to box 1. The
    // other box gets an empty text, and so does box 0 for a bare "230" without a suffix.
    EXPECT_EQ(TensioneDiAlimentazione(QStringLiteral("110 SA"), 1), QString());
    EXPECT_EQ(TensioneDiAlimentazione(QStringLiteral("24 SD"), 1), QStringLiteral("24"));
    EXPECT_EQ(TensioneDiAlimentazione(QStringLiteral("230"), 0), QString());
    // The language is global, so it is saved here and put back after the check. EXPECT_EQ lets the
    // test run on after a mismatch, so the restoring line is still reached; ASSERT_EQ would return
    // before it.
    const qint32 lingua = LinguaCorrente;
    LinguaCorrente = LinguaItaliano;
    EXPECT_EQ(MessaggioTensioneFreno(),
              QStringLiteral("ATTENZIONE!!! La tensione del freno si scrive in cifre: un numero intero da 12 a 1000 V"));
    LinguaCorrente = lingua;
}

TEST(SceltaMotore, ChoicesAsTheDesignationWritesThem)
{
    EXPECT_EQ(TensioneConFrequenza(QStringLiteral("230/400"), 60), QStringLiteral("230/400-60"));
    // A frequency of 0, meaning none set, is written as 50.
    EXPECT_EQ(TensioneConFrequenza(QStringLiteral("230/400"), 0), QStringLiteral("230/400-50"));
    // The brake takes the part before the slash, 230 of "230/400"; a single voltage is taken
    // whole.
    EXPECT_EQ(TensioneFreno(QStringLiteral("230/400")), QStringLiteral("230"));
    EXPECT_EQ(TensioneFreno(QStringLiteral("400")), QStringLiteral("400"));
    EXPECT_EQ(AlimentazioneDaTensione(QStringLiteral("230/400")), QStringLiteral("230"));
    EXPECT_EQ(AlimentazioneDaTensione(QString()), QString());
    EXPECT_EQ(AlimentazioneSeparata(QStringLiteral("24"), 1), QStringLiteral("24 SD"));
    EXPECT_EQ(AlimentazioneSeparata(QStringLiteral("110"), 0), QStringLiteral("110 SA"));
    EXPECT_EQ(AlimentazioneSeparata(QString(), 0), QString());

    // A change of variant empties every choice but the 60 Hz mark.
    ConfigMotore = {};
    // A plain TEST has no SetUp() to clear the shared ConfigMotore, which is why it is emptied
    // just before these values are set.
    ConfigMotore.Opzioni[OpzionePN] = QStringLiteral("PN");
    ConfigMotore.Leva = QStringLiteral("AB");
    ConfigMotore.Mb = QStringLiteral("5");
    EXPECT_TRUE(CommutaOpzioneMotore(SlotOpzioneMotore(QStringLiteral("PS"))));
    EXPECT_EQ(ConfigMotore.Opzioni[8], QStringLiteral("PS"));
    AzzeraSelezioneMotore();
    EXPECT_TRUE(ConfigMotore.Opzioni[8].isEmpty());
    EXPECT_TRUE(ConfigMotore.Leva.isEmpty());
    EXPECT_EQ(ConfigMotore.Opzioni[OpzionePN], QStringLiteral("PN"));
    // The brake torque survives the reset as well, unlike the lever and the PS option.
    EXPECT_EQ(ConfigMotore.Mb, QStringLiteral("5"));
    // Codes and slots must agree in both directions. Other tests here use bare slot numbers, 15
    // and 16 for the backstops, so renumbering the options means changing those too.
    EXPECT_EQ(CodiceOpzioneMotore(14), QStringLiteral("EI01"));
    EXPECT_EQ(SlotOpzioneMotore(QStringLiteral("AR")), 16);
}

TEST(SceltaMotore, RulesBetweenTheMotorOptions)
{
    RecSelezioneCorrente hT71;
    hT71.TipoMotore = QStringLiteral("HT71B");
    hT71.FamigliaMotore = QStringLiteral("HT");
    hT71.TagliaMotore = QStringLiteral("71B");
    // Puts each chosen code in its own slot of a fresh configuration and applies the rules to
    // `prima`. That array is passed by value, so `tutte` stays all true and every case starts from
    // the same flags.
    const auto stato = [&](std::initializer_list<const char*> scelte, const RecSelezioneCorrente& c,
                           std::array<bool, NumeroOpzioniMotore> prima) {
        RecConfigMotore m;
        for (const char* s : scelte)
            m.Opzioni[static_cast<size_t>(SlotOpzioneMotore(QLatin1String(s)))] = QLatin1String(s);
        EsclusioniOpzioniMotore(prima, m, c);
        return prima;
    };
    std::array<bool, NumeroOpzioniMotore> tutte;
    tutte.fill(true);
    const auto abil = [](const std::array<bool, NumeroOpzioniMotore>& a, const char* c) {
        return a[static_cast<size_t>(SlotOpzioneMotore(QLatin1String(c)))];
    };
    // A choice shuts out its rivals but never itself: AL disables AR and stays enabled, PS
    // disables RC and stays enabled. IF is off for another reason, the frame 71.
    auto a = stato({"AL", "PS", "E3"}, hT71, tutte);
    EXPECT_FALSE(abil(a, "AR"));
    EXPECT_TRUE(abil(a, "AL"));
    EXPECT_FALSE(abil(a, "RC"));
    EXPECT_FALSE(abil(a, "U1"));
    EXPECT_TRUE(abil(a, "PS"));
    EXPECT_FALSE(abil(a, "D3"));
    EXPECT_TRUE(abil(a, "E3"));
    EXPECT_FALSE(abil(a, "E6"));
    EXPECT_FALSE(abil(a, "IF"));
    a = stato({"RC"}, hT71, tutte);
    EXPECT_FALSE(abil(a, "PS"));
    // U1 is enabled here on the same frame 71, so its refusal in the case above came from the
    // choices made there, not from the motor.
    EXPECT_TRUE(abil(a, "U1"));
    // Both backstops disabled by the load stay so: neither can enable the other.
    std::array<bool, NumeroOpzioniMotore> senzaAntiretro = tutte;
    senzaAntiretro[15] = senzaAntiretro[16] = false;
    // No option is chosen here, so a rule that simply enabled AR whenever AL is absent would turn
    // both back on. The rules have to start from the flags they are given.
    a = stato({}, hT71, senzaAntiretro);
    EXPECT_FALSE(abil(a, "AL"));
    EXPECT_FALSE(abil(a, "AR"));
    // Small frames: no U1 below 71, no RC below 63; IF only on HT 27, 44, 56.
    RecSelezioneCorrente hT63 = hT71;
    // Type and size change together while the family stays HT from the copy. Frame 63 lies between
    // the two limits: below 71, so U1 goes, but not below 63, so RC remains.
    hT63.TipoMotore = QStringLiteral("HT63A");
    hT63.TagliaMotore = QStringLiteral("63A");
    a = stato({}, hT63, tutte);
    EXPECT_FALSE(abil(a, "U1"));
    EXPECT_TRUE(abil(a, "RC"));
    RecSelezioneCorrente hT56 = hT71;
    hT56.TipoMotore = QStringLiteral("HT56A");
    hT56.TagliaMotore = QStringLiteral("56A");
    a = stato({}, hT56, tutte);
    EXPECT_FALSE(abil(a, "RC"));
    EXPECT_TRUE(abil(a, "IF"));
    // Read as a frame, the 1 of "1A" would fall below 71 and lose U1; the family M keeps the motor
    // out of that comparison.
    RecSelezioneCorrente m1;
    m1.TipoMotore = QStringLiteral("M1A");
    m1.FamigliaMotore = QStringLiteral("M");
    m1.TagliaMotore = QStringLiteral("1A");
    a = stato({}, m1, tutte);
    EXPECT_TRUE(abil(a, "U1"));   // compact motors: no frame rule
}

TEST(DatiTecnici, LinesOfTheMotorPanel)
{
    RecConfigMotore m;
    m.Pn = QStringLiteral("1.1");
    m.Pn1 = QStringLiteral("0.75");
    m.N = QStringLiteral("1400");
    m.N1 = QStringLiteral("700");
    m.Cosphi = QStringLiteral("0.8");
    m.Cosphi1 = QStringLiteral("0.7");
    m.Mb = QStringLiteral("10");
    m.Jm = QStringLiteral("19");
    // The three zeros stand for values that are not known and give no line. With "2/4/6" only the
    // first of each pair is shown, so the 0.75 in Pn1 does not appear.
    std::vector<RigaDatiTecnici> r = RigheDatiTecnici(m, QStringLiteral("2/4/6"), 0, 0, 0);
    // ASSERT_EQ stops the test here if lines are missing; with EXPECT_EQ the indexes below could
    // run past the end of the vector.
    ASSERT_EQ(r.size(), 5u);   // no brake model, no Zo: the lines close up
    EXPECT_EQ(r[0].valore, QStringLiteral("1.1"));
    EXPECT_EQ(r[0].unita, QStringLiteral("kW"));
    EXPECT_EQ(r[2].nome, QStringLiteral("cos"));
    EXPECT_EQ(r[2].segno, QStringLiteral("\u03C6 ="));
    EXPECT_EQ(r[3].nome, QStringLiteral("Mb"));
    EXPECT_EQ(r[4].nome, QStringLiteral("Jm"));
    // With "2/4" both speeds share a line, as in "1.1 / 0.75". The three values, no longer zero,
    // add three lines after Jm, 5 + 3 = 8, and 99.6 is rounded to 100.
    r = RigheDatiTecnici(m, QStringLiteral("2/4"), 120.5F, 40, 99.6F);
    EXPECT_EQ(r[0].valore, QStringLiteral("1.1 / 0.75"));
    EXPECT_EQ(r[1].valore, QStringLiteral("1400 / 700"));
    EXPECT_EQ(r[3].valore, QStringLiteral("10"));   // Mb alone on two speeds
    ASSERT_EQ(r.size(), 8u);
    EXPECT_EQ(r[5].nome, QStringLiteral("I. R. T."));
    EXPECT_EQ(r[5].unita, QStringLiteral(" h"));
    EXPECT_EQ(r[7].valore, QStringLiteral("100"));
}

TEST_F(SchedaMotore, HelpsAndBackstopPicture)
{
    Unita(QStringLiteral("C"), QStringLiteral("S"), QStringLiteral("C412_"), QStringLiteral("UP"), QStringLiteral("M2A4"));
    EXPECT_TRUE(AiutoVarianteMotore(1, {}).startsWith(QStringLiteral("Motore autofrenante con freno a corrente continua")));
    LinguaCorrente = LinguaTedesco;
    EXPECT_TRUE(AiutoVarianteMotore(2, {}).startsWith(QStringLiteral("Bremsmotor mit Wechselstrombremse")));
    // A missing help text becomes an empty string here and fails as an ordinary mismatch. For an
    // unknown code such as "ZZ" the result holds no value at all.
    EXPECT_EQ(AiutoOpzioneMotore(QStringLiteral("CF"), {}).value_or(QString()), QStringLiteral("Schnell ansprechende Bremse"));
    EXPECT_FALSE(AiutoOpzioneMotore(QStringLiteral("ZZ"), {}));
    // The picture is found from the shared selection, so this check must come before the series is
    // overwritten and the stages are cleared. With KZ and no stages there is no picture name.
    EXPECT_EQ(RestituisciNomeFileOpzioneMotore(), QStringLiteral("AntiretroC2.bmp"));
    StatoSelezione.Serie = QStringLiteral("KZ");
    SelezioneCorrente.Stadi.clear();
    EXPECT_EQ(RestituisciNomeFileOpzioneMotore(), QString());
}
