// The motor side of the quick selection: pole set, mains frequency, motor, motor kind
// and details, and the brake supply.
#include "quick_selection/cascade.h"

#include "foundation/database.h"
#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/ui_services.h"
#include "quick_selection/quick_queries.h"
#include "quick_selection/technical_data.h"
#include "selection_state/designations.h"
#include "selection_state/motor_data.h"
#include "selection_state/records.h"
#include "unit_configuration/options_tab.h"

namespace {

bool SerieKZ()
{
    return StatoSelezione.Serie == QLatin1String("KZ");
}

// Combo10_Click stores "2/4/6" for a choice with a single pole number and the chosen text itself
// when it holds a slash. Picking "4" therefore gives false here, while a text such as "4/6" gives
// true. An empty Polarita would also count as two speeds.
bool DueVelocita()
{
    return StatoSelezione.Polarita != QLatin1String("2/4/6");
}

void MotoreNonDisponibile(IconaMessaggio icona)
{
    MsgBox(MessaggioProgramma("VELOCE MES MOTORE"), Pulsanti::Ok, {}, icona);
}

} // namespace

// --- pole set, frequency, motor list ---

void CascataVeloce::CaricaDati_ComboPoli()
{
    // Row 1 holds the unit being built; Tipo was written there by Combo1_Click in the form "KZR
    // 185_", so the keys below must keep the blank and the closing underscore.
    const RecSelezione& r = RigheSelezione[1];
    bool soloQuattro = false;
    if (SerieKZ()) {
        if (!VarianteKZ() && SelezioneCorrente.Grandezza == 44)
            soloQuattro = true;
        // Two KZR sizes lose the pole choice at these five ratios. With "KZR 185_" and ratio 37.5
        // the list holds just "4"; with ratio 30 it comes from PoliVeloci. The five values are
        // exact in binary, so the equality test finds them.
        if (r.Tipo == QLatin1String("KZR 185_") || r.Tipo == QLatin1String("KZR 150_"))
            for (const float i : {25.0f, 37.5f, 50.0f, 75.0f, 100.0f})
                soloQuattro = soloQuattro || r.Rapporto == i;
    }
    Riempi(10, soloQuattro ? QStringList{QStringLiteral("4")} : PoliVeloci(combo[1].Testo()));
}

// Keeps the choice in two forms. poliScelti_ is the text as picked, later joined to the motor name
// and passed to the gear-unit data lookup; Polarita is the reduced form that DueVelocita tests.
// Both must be set before the frequency handler runs, since that one loads the motors from them.
void CascataVeloce::Combo10_Click()
{
    const QString poli = combo[10].Testo();
    if (poli.isEmpty())
        return;
    ResettaSelezione(12);
    poliScelti_ = poli;
    Riempi(11, {QStringLiteral("50")});
    combo[10].sfondo = Sfondo::Bianco;
    combo[11].sfondo = Sfondo::Attesa;
    StatoSelezione.Polarita = poli.contains(u'/') ? poli : QStringLiteral("2/4/6");
}

void CascataVeloce::Combo11_Click()
{
    const QString frequenza = combo[11].Testo();
    if (frequenza.isEmpty())
        return;
    ResettaSelezione(13);
    combo[12].sfondo = Sfondo::Attesa;
    combo[11].sfondo = Sfondo::Bianco;
    StatoSelezione.FrequenzaRete = static_cast<qint16>(std::nearbyint(ConvertiNumero(frequenza)));
    ConfigMotore.Opzioni[OpzionePN].clear();
    // From here on the input kind is either "P" or "S", which the motor query, the captions and
    // ChiaveTagliaMotore rely on. Whatever is not "P", "PAM" and "HS" included, becomes "S".
    if (StatoSelezione.TipoIngresso != QLatin1String("P"))
        StatoSelezione.TipoIngresso = QStringLiteral("S");
    CaricaDati_ComboMotori();
    // The result is not looked at here. Combo12_Click reads the data again once a motor is chosen
    // and shows the message if that fails.
    LeggiDatiTecRiduttore(poliScelti_, VarianteKZ());
}

// Describes to MotoriDisponibili which table, frame column and condition give the motors for the
// chosen unit and ratio. Outside the KZ series the type key must match exactly and input "S" takes
// the compact column. In the KZ series the input kind picks both the table and the name prefix.
void CascataVeloce::CaricaDati_ComboMotori()
{
    const RecSelezione& r = RigheSelezione[1];
    const QString& ingresso = StatoSelezione.TipoIngresso;
    RigaRiduttoreMotori riga;
    riga.compatti = ingresso == QLatin1String("S") && !SerieKZ();
    const QString rapporto = NumeroSql(r.Rapporto);
    const QString n = NormalizzaNumero(GrandezzaRiduttore(r.Tipo));
    if (!SerieKZ()) {
        riga.tabella = QStringLiteral("TabellaPam");
        riga.colonnaTelai = riga.compatti ? QStringLiteral("COMP") : QStringLiteral("PAM");
        riga.condizione = QStringLiteral("i = ") + rapporto + QStringLiteral(" AND size = ") + SqlTesto(r.Tipo);
    } else {
        const bool kzr = ingresso == QLatin1String("P");
        riga.tabella = kzr ? QStringLiteral("TabellaPam") : QStringLiteral("TabellaHs");
        riga.colonnaTelai = QStringLiteral("[PAM B5]");
        riga.prefissoChiave = kzr ? QStringLiteral("KZR ") : QStringLiteral("KZ ");
        riga.grandezza = n;
        // For size 44 the pattern is *KZR 44* with input "P" and *KZ 44* otherwise. The blank
        // inside the prefix keeps the two variants apart, because "KZR 44" does not contain "KZ
        // 44".
        riga.condizione = QStringLiteral("i = ") + rapporto + QStringLiteral(" AND size LIKE ")
            + SqlTesto(QLatin1Char('*') + riga.prefissoChiave + n + QLatin1Char('*'));
    }
    const IconaMessaggio icona = riga.compatti ? IconaMessaggio::Critico : IconaMessaggio::Nessuna;
    // Without a ratio, or without a size in the KZ series, the condition text built above would be
    // incomplete, so it is dropped before the query.
    if (rapporto.isEmpty() || (SerieKZ() && n.isEmpty())) {
        MotoreNonDisponibile(icona);
        return;
    }
    const ElencoMotori elenco = MotoriDisponibili(riga, poliScelti_, StatoSelezione.Polarita);
    switch (elenco.esito) {
    case ElencoMotori::Esito::Elenco:
        Riempi(12, elenco.voci);
        break;
    case ElencoMotori::Esito::SenzaTelai:
        // Emptied but still waiting: the user goes back to another choice.
        Riempi(12, {});
        MotoreNonDisponibile(icona);
        break;
    // Other outcomes leave list 12 as it stands; just the message is shown.
    default:
        MotoreNonDisponibile(icona);
        break;
    }
}

// --- motor ---

void CascataVeloce::Combo12_Click()
{
    const QString voce = combo[12].Testo();
    if (voce.isEmpty())
        return;
    ResettaSelezione(15);
    combo[12].sfondo = Sfondo::Bianco;
    opzioni[TipoMotore].sfondo = Sfondo::Attesa;
    RecSelezione& r = RigheSelezione[1];
    const qsizetype blank = voce.indexOf(u' ');
    // The name is the entry up to its first blank, or the whole entry if there is none, followed
    // by the poles. An entry "M3 x" with poles "4" becomes "M34", and the adapter below becomes
    // "S3".
    r.Motore = (blank < 0 ? voce : voce.left(blank + 1)).trimmed() + poliScelti_;
    // Stays empty for a name starting with M, which later keeps the B14 choice closed.
    QString telaio;
    if (r.Motore.startsWith(u'M')) {
        r.AdattatoreIngresso = QStringLiteral("S") + r.Motore.mid(1, 1);
    } else {
        telaio = TestoNumero(ConvertiNumero(r.Motore.mid(2)));
        r.AdattatoreIngresso = QStringLiteral("P") + telaio;
    }
    GruppoOpzioni& forma = opzioni[FormaFlangia];
    forma.cornice = false;
    // Input "S" outside the KZ series has no flange form. The others start from B5, and
    // Option5_Click changes it if the user picks B14.
    ConfigMotore.FormaFlangia =
        StatoSelezione.TipoIngresso == QLatin1String("S") && !SerieKZ() ? QString() : QStringLiteral("B5");
    if (SerieKZ()) {
        const std::optional<QString> b14 = AdattatoriB14(TestoNumero(r.Rapporto), r.Tipo);
        if (b14) {
            // B5 is open whenever the lookup gives a result. B14 opens if the frame number occurs
            // in the returned text, which is a substring test, not a comparison of list entries.
            forma.abilitato = {true, !telaio.isEmpty() && b14->contains(telaio)};
            ScegliOpzione(FormaFlangia, 0);
            forma.cornice = true;
            forma.visibile = {true, true};
        }
    }
    r.TipoIngresso = StatoSelezione.TipoIngresso;
    CaricaRiga();
    LeggiDatiTecMotore();
    if (!LeggiDatiTecRiduttore(poliScelti_, VarianteKZ()))
        MsgBox(MessaggioProgramma("VELOCE MES DATI TECNICI"));
    CalcolaPrestazioniMotoriduttore();
    // Replaces the general captions set by CaricaDati_TipoMotoreGenerale with those of the motor
    // just chosen.
    CaricaDati_TipoMotoreDettagliato();
    CaricaRiga();
    VisualizzaDesignazioneRiduttore();
    VisualizzaDesignazioneMotore();
}

void CascataVeloce::CaricaDati_TipoMotoreGenerale()
{
    QStringList& d = opzioni[TipoMotore].didascalie;
    if (StatoSelezione.TipoIngresso == QLatin1String("P"))
        d = {QStringLiteral("HT"), QStringLiteral("HT-FA"), QStringLiteral("HT-FD")};
    else if (StatoSelezione.TipoIngresso == QLatin1String("S"))
        d = {QStringLiteral("M"), QStringLiteral("M-FA"), QStringLiteral("M-FD")};
}

// The order of the captions is the index that Option2_Click receives: 0 without brake, 1 for FA, 2
// for FD. Changing it here means changing it there and in LeggiDatiTecMotore.
void CascataVeloce::CaricaDati_TipoMotoreDettagliato()
{
    const QString& t = SelezioneCorrente.TipoMotore;
    opzioni[TipoMotore].didascalie = {t, t + QStringLiteral("- FA"), t + QStringLiteral("- FD")};
}

void CascataVeloce::LeggiDatiTecMotore()
{
    // The leading :: calls the free function of the same name; without it the name would find this
    // member, which returns nothing.
    const EsitoDatiMotore esito = ::LeggiDatiTecMotore();
    opzioni[TipoMotore].abilitato = {esito.senzaFreno, esito.frenoCA, esito.frenoCC};
}

// --- motor kind and details ---

void CascataVeloce::Option2_Click(int indice)
{
    ResettaSelezione(16);
    opzioni[TipoMotore].sfondo = Sfondo::Pulsante;
    combo[13].sfondo = Sfondo::Attesa;
    RecConfigMotore& m = ConfigMotore;
    const bool freno = indice != 0;
    m.Esecuzione = freno ? QStringLiteral("Autofrenante") : QStringLiteral("Normale");
    m.Freno = indice == 1 ? QStringLiteral("FA") : indice == 2 ? QStringLiteral("FD") : QString();
    for (int c = 17; c <= 19; ++c)
        combo[static_cast<size_t>(c)].abilitata = freno;
    for (int l = 18; l <= 21; ++l)
        didascaliaAbilitata[static_cast<size_t>(l)] = freno;
    separataAbilitata = freno;

    // The separate supply starts off, its controls closed and empty.
    SpuntaAlimentazioneSeparata(false);
    // SpuntaAlimentazioneSeparata does nothing if the check was already off, so the closed state
    // is written out here as well.
    opzioni[Alimentazione].abilitato.assign(2, false);
    unitaTensioneAbilitata = {false, false};
    tensioneFrenoAbilitata = {false, false};
    ScriviTensioneFreno(0, QString());
    ScriviTensioneFreno(1, QString());
    // Must follow the two box writes: emptying a filled box runs Text1_Change, which writes the
    // supply again.
    if (!freno)
        m.Alimentazione.clear();

    SettaOpzioniMotore();
    LeggiDatiTecMotore();
    CaricaDati_ComboTensioni();
    dxfVisibile = true;
    LeggiDatiTecMotore();
    const bool completa = SettaDefaultCombo();
    // A two-speed brake motor must have the separate supply, so the check is set and then locked
    // against the user.
    if (freno && DueVelocita()) {
        SpuntaAlimentazioneSeparata(true);
        separataAbilitata = false;
    }
    // A chain of default picks that stopped at an empty list leaves the motor
    // incomplete: the forward button stays hidden until the user completes it.
    avantiVisibile = completa;
    VisualizzaDesignazioneMotore();
}

// Gives the size key for the voltage and brake torque lookups. With input "S" outside the KZ
// series it is the first two characters, so "M34" gives "M3"; otherwise it is the number read
// after the two leading characters.
QString CascataVeloce::ChiaveTagliaMotore() const
{
    const QString& motore = RigheSelezione[1].Motore;
    if (StatoSelezione.TipoIngresso == QLatin1String("S") && !SerieKZ())
        return motore.left(2);
    return TestoNumero(ConvertiNumero(motore.mid(2)));
}

void CascataVeloce::CaricaDati_ComboTensioni()
{
    Riempi(13, TensioniMotore(StatoSelezione.FrequenzaRete, DueVelocita(), ChiaveTagliaMotore(),
                              RigheSelezione[1].Motore));
}

void CascataVeloce::CaricaDati_ComboCoppiaFrenante()
{
    QString chiave = ChiaveTagliaMotore();
    // Size 90 alone is split by length for the torque lookup: a name containing "90L" uses that
    // key, any other 90 uses "90S".
    if (chiave == QLatin1String("90"))
        chiave = RigheSelezione[1].Motore.contains(QLatin1String("90L")) ? QStringLiteral("90L") : QStringLiteral("90S");
    const std::optional<QStringList> coppie = CoppieFrenanti(chiave, ConfigMotore.TipoFreno);
    // No result leaves list 17 and its enabled state unchanged.
    if (coppie) {
        Riempi(17, *coppie);
        combo[17].abilitata = true;
    }
}

// Empties the rectifier list first, so a change of brake leaves no old entry. FA has no rectifier
// and closes the list; FD fills it. Combo18_Click reads the enabled state straight after this call
// to decide whether the cascade ends.
void CascataVeloce::CaricaDati_ComboTipoAlimentazione()
{
    Riempi(19, {});
    RecConfigMotore& m = ConfigMotore;
    if (m.Freno == QLatin1String("FA")) {
        combo[19].abilitata = false;
        m.Raddrizzatore.clear();
    } else if (m.Freno == QLatin1String("FD")) {
        Riempi(19, Raddrizzatori(DueVelocita(), SelezioneCorrente.TipoMotore, SelezioneCorrente.PoliMotore));
    }
}

void CascataVeloce::Combo13_Click()
{
    const QString tensione = combo[13].Testo();
    if (tensione.isEmpty())
        return;
    ResettaSelezione(17);
    Riempi(14, GradiProtezione(ConfigMotore.Esecuzione));
    combo[13].sfondo = Sfondo::Bianco;
    combo[14].sfondo = Sfondo::Attesa;
    // Voltage and frequency are joined by a hyphen: "230/400" at 50 gives "230/400-50".
    ConfigMotore.Tensione = tensione + QLatin1Char('-') + QString::number(StatoSelezione.FrequenzaRete);
    if (!ConfigMotore.Freno.isEmpty()) {
        // Until a separate supply is asked for, the brake takes the first motor voltage. The
        // reduction to a plain number must come after the write, because Text1_Change rebuilds the
        // supply text.
        ScriviTensioneFreno(0, PrimaTensioneMotore());
        RiduciAlimentazioneANumero();
    }
    VisualizzaDesignazioneMotore();
}

void CascataVeloce::Combo14_Click()
{
    const QString protezione = combo[14].Testo();
    if (protezione.isEmpty())
        return;
    ResettaSelezione(18);
    Riempi(15, ClassiIsolamento());
    combo[14].sfondo = Sfondo::Bianco;
    combo[15].sfondo = Sfondo::Attesa;
    ConfigMotore.Protezione = protezione;
    VisualizzaDesignazioneMotore();
}

void CascataVeloce::Combo15_Click()
{
    const QString classe = combo[15].Testo();
    if (classe.isEmpty())
        return;
    ResettaSelezione(19);
    // Only the terminal-box positions the catalogue offers the unit with its motor.
    Riempi(16, MorsettiereOfferte());
    combo[15].sfondo = Sfondo::Bianco;
    combo[16].sfondo = Sfondo::Attesa;
    ConfigMotore.Isolamento = QStringLiteral("CL") + classe;
    VisualizzaDesignazioneMotore();
}

void CascataVeloce::Combo16_Click()
{
    const QString morsettiera = combo[16].Testo();
    if (morsettiera.isEmpty())
        return;
    ResettaSelezione(20);
    if (!ConfigMotore.Freno.isEmpty()) {
        CaricaDati_ComboCoppiaFrenante();
        combo[17].sfondo = Sfondo::Attesa;
    }
    combo[16].sfondo = Sfondo::Bianco;
    PosizioneMorsettiera = morsettiera;
    avantiVisibile = true;
    VisualizzaDesignazioneMotore();
}

void CascataVeloce::Combo17_Click()
{
    const QString coppia = combo[17].Testo();
    if (coppia.isEmpty())
        return;
    ResettaSelezione(21);
    // The first entry is a blank, not an empty text, because Combo18_Click ignores an empty one.
    // Picking the blank is thus a real answer and stores an empty Leva.
    Riempi(18, {QStringLiteral(" "), QStringLiteral("AB"), QStringLiteral("AC"), QStringLiteral("AD"),
                QStringLiteral("AA")});
    combo[17].sfondo = Sfondo::Bianco;
    combo[18].sfondo = Sfondo::Attesa;
    ConfigMotore.CoppiaFreno = coppia;
    ConfigMotore.Mb = coppia;
    VisualizzaDesignazioneMotore();
}

void CascataVeloce::Combo18_Click()
{
    const QString leva = combo[18].Testo();
    if (leva.isEmpty())
        return;
    ResettaSelezione(22);
    CaricaDati_ComboTipoAlimentazione();
    combo[18].sfondo = Sfondo::Bianco;
    if (combo[19].abilitata)
        combo[19].sfondo = Sfondo::Attesa;
    ConfigMotore.Leva = leva == QLatin1String(" ") ? QString() : leva;
    // With FA the list was closed a few steps above and the selection ends here. With FD the
    // forward button waits for Combo19_Click.
    if (!combo[19].abilitata)
        avantiVisibile = true;
    VisualizzaDesignazioneMotore();
}

void CascataVeloce::Combo19_Click()
{
    const QString raddrizzatore = combo[19].Testo();
    if (raddrizzatore.isEmpty())
        return;
    ResettaSelezione(23);
    combo[19].sfondo = Sfondo::Bianco;
    ConfigMotore.Raddrizzatore = raddrizzatore;
    avantiVisibile = true;
    VisualizzaDesignazioneMotore();
}

// --- brake supply ---

QString CascataVeloce::PrimaTensioneMotore() const
{
    const QString tensione = combo[13].Testo();
    const qsizetype barra = tensione.indexOf(u'/');
    return barra < 0 ? tensione : tensione.left(barra);
}

void CascataVeloce::RiduciAlimentazioneANumero()
{
    QString& alimentazione = ConfigMotore.Alimentazione;
    if (!alimentazione.isEmpty())
        alimentazione = TestoNumero(ConvertiNumero(alimentazione));
}

// Behaves like a check box set from code: the handler runs on a change and not when the value is
// already there.
void CascataVeloce::SpuntaAlimentazioneSeparata(bool spuntata)
{
    if (separataSpuntata == spuntata)
        return;
    separataSpuntata = spuntata;
    Check1_Click();
}

void CascataVeloce::ScriviTensioneFreno(int indice, const QString& testo)
{
    if (indice < 0 || indice > 1 || tensioneFreno[static_cast<size_t>(indice)] == testo)
        return;
    // Stored before the handler runs, since Text1_Change reads the text back from the box.
    tensioneFreno[static_cast<size_t>(indice)] = testo;
    Text1_Change(indice);
}

// Takes what the user types. A valid voltage passes through to the supply, an unfinished one stays
// in the box alone, and a refused one is replaced by the last voltage in the supply.
void CascataVeloce::DigitaTensioneFreno(int indice, const QString& testo)
{
    if (indice < 0 || indice > 1)
        return;
    switch (VerificaTensioneFreno(testo)) {
    case TensioneScritta::Valida:
        ScriviTensioneFreno(indice, testo);
        break;
    case TensioneScritta::Incompleta:
        tensioneFreno[static_cast<size_t>(indice)] = testo;   // the supply keeps the last voltage
        break;
    case TensioneScritta::Rifiutata:
        RifiutaTensioneFreno(indice);
        break;
    }
}

// When the user leaves the box an unfinished voltage no longer passes. The old value can still be
// restored, because typing it left Alimentazione untouched.
void CascataVeloce::LasciaTensioneFreno(int indice)
{
    if (indice >= 0 && indice <= 1 &&
        VerificaTensioneFreno(tensioneFreno[static_cast<size_t>(indice)]) != TensioneScritta::Valida)
        RifiutaTensioneFreno(indice);
}

void CascataVeloce::RifiutaTensioneFreno(int indice)
{
    // Written directly and not through ScriviTensioneFreno, so that Text1_Change does not rewrite
    // the supply from which the text was just taken.
    tensioneFreno[static_cast<size_t>(indice)] = TensioneDiAlimentazione(ConfigMotore.Alimentazione, indice);
    MsgBox(MessaggioTensioneFreno(), Pulsanti::Ok, {}, IconaMessaggio::Avviso);
}

void CascataVeloce::Text1_Change(int indice)
{
    ConfigMotore.Alimentazione = AlimentazioneSeparata(tensioneFreno[static_cast<size_t>(indice)], indice);
    VisualizzaDesignazioneMotore();
}

void CascataVeloce::Check1_Click()
{
    GruppoOpzioni& ac = opzioni[Alimentazione];
    if (separataSpuntata) {
        // FA can be fed with AC alone; FD opens the DC choice too.
        const bool continua = ConfigMotore.Freno == QLatin1String("FD");
        ac.abilitato = {true, continua};
        tensioneFrenoAbilitata[0] = true;
        // AC first, as if chosen again: the DC box empties.
        ac.scelta = 0;
        Option1_Click(0);
        // Option1_Click has just closed the DC controls, so they are opened again for FD after it,
        // not before.
        tensioneFrenoAbilitata[0] = true;
        tensioneFrenoAbilitata[1] = continua;
        unitaTensioneAbilitata[1] = continua;
        unitaTensioneAbilitata[0] = true;
        const int box = ac.scelta == 0 ? 0 : 1;
        // Emptying the DC box may have rebuilt the supply from that empty text, so it is computed
        // again from the box in use.
        ConfigMotore.Alimentazione = AlimentazioneSeparata(tensioneFreno[static_cast<size_t>(box)], box);
    } else {
        ac.abilitato = {false, false};
        ScegliOpzione(Alimentazione, 0);
        tensioneFrenoAbilitata[0] = false;
        // With the check off, the brake returns to the first motor voltage as a plain number, the
        // same state Combo13_Click sets.
        ScriviTensioneFreno(0, PrimaTensioneMotore());
        RiduciAlimentazioneANumero();
        tensioneFrenoAbilitata[1] = false;
        unitaTensioneAbilitata = {false, false};
    }
    VisualizzaDesignazioneMotore();
}

void CascataVeloce::Option1_Click(int indice)
{
    // Index 0 gives 1 and 1 gives 0. One box is in use at a time, so the other is emptied and
    // closed. indice must be 0 or 1, as it is used unchecked.
    const int altro = 1 - indice;
    ScriviTensioneFreno(altro, QString());
    unitaTensioneAbilitata[static_cast<size_t>(indice)] = true;
    tensioneFrenoAbilitata[static_cast<size_t>(indice)] = true;
    unitaTensioneAbilitata[static_cast<size_t>(altro)] = false;
    tensioneFrenoAbilitata[static_cast<size_t>(altro)] = false;
    CaricaRiga();
    VisualizzaDesignazioneRiduttore();
    VisualizzaDesignazioneMotore();
}
