// The gear-unit levels of the quick selection: size and worm variant, version,
// output flange and torque limiter, ratio, input kind and IEC adapter, mounting
// position, accessory and input speed.
#include "quick_selection/cascade.h"

#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/ui_services.h"
#include "quick_selection/quick_queries.h"
#include "quick_selection/technical_data.h"
#include "selection_state/designations.h"
#include "selection_state/records.h"
#include "selection_state/weight.h"
#include "unit_configuration/options_tab.h"

namespace {

bool SerieKZ()
{
    return StatoSelezione.Serie == QLatin1String("KZ");
}

// Worm-series type keys whose ratios 25 to 100 come with an IEC motor of 4 poles only.
bool RapportoSpecialeKZR()
{
    const RecSelezione& r = RigheSelezione[1];
    if (r.Tipo != QLatin1String("KZR 185_") && r.Tipo != QLatin1String("KZR 150_"))
        return false;
    // These values have an exact binary form, so comparing with == finds a ratio converted from
    // the list text. A ratio of 37.5 matches; 30 does not.
    for (const float i : {25.0f, 37.5f, 50.0f, 75.0f, 100.0f})
        if (r.Rapporto == i)
            return true;
    return false;
}

} // namespace

// --- size and variant ---

void CascataVeloce::CaricaDati_ComboGrandezza()
{
    const bool kz = SerieKZ();
    opzioni[Varianti].cornice = kz;
    Riempi(1, GrandezzeVeloci(kz ? (VarianteKZ() ? QStringLiteral("S") : QStringLiteral("P")) : QString()));
}

// A change of variant starts the cascade again from the size. The input kind follows the variant
// here and is set again the same way when the input list is loaded.
void CascataVeloce::Option4_Click()
{
    ResettaSelezione(1);
    StatoSelezione.TipoIngresso = VarianteKZ() ? QStringLiteral("S") : QStringLiteral("P");
    CaricaDati_ComboGrandezza();
    combo[1].sfondo = Sfondo::Attesa;
}

// Drops the data of the previous motor, loads the versions and builds the two names the later
// levels work with. Tipo is the lookup key and ends in an underscore; TipoForma is the start to
// which Combo2_Click adds the output form.
void CascataVeloce::Combo1_Click()
{
    const QString n = combo[1].Testo();
    if (n.isEmpty())
        return;
    ResettaDatiMotore();
    ResettaSelezione(2);
    AzzeraConfigurazioneMotore();
    CaricaDati_ComboFormaCostruttiva();
    combo[1].sfondo = Sfondo::Bianco;
    combo[2].sfondo = Sfondo::Attesa;
    RecSelezione& r = RigheSelezione[1];
    const QString& serie = StatoSelezione.Serie;
    if (SerieKZ()) {
        const QString variante = VarianteKZ() ? QStringLiteral("KZ") : QStringLiteral("KZR");
        // KZR with size 44 gives the key "KZR 44_" and the name "KZR44". Series C with size 32
        // gives "C32_" and "C32". The blank occurs in the KZ series alone.
        r.Tipo = variante + QLatin1Char(' ') + n + QLatin1Char('_');
        r.TipoForma = variante + n;
    } else {
        r.Tipo = serie + n + QLatin1Char('_');
        r.TipoForma = serie + n;
    }
    r.Valida = -1;
    CaricaRiga();
    VisualizzaDesignazioneRiduttore();
    // The note belongs to an adapter picked in Combo6_Click, which no longer applies to a new
    // size.
    NotaAdattatore.clear();
}

// --- version ---

void CascataVeloce::CaricaDati_ComboFormaCostruttiva()
{
    const QString tipo = SerieKZ() ? (VarianteKZ() ? QStringLiteral("S") : QStringLiteral("P")) : QString();
    Riempi(2, VersioniVeloci(combo[1].Testo(), tipo));
}

// Splits the chosen version into second form, output form and shaft, rebuilds the unit name from
// them and then opens the torque limiter and flange levels. The flange fields and the shaft are
// emptied first, so nothing of an earlier version stays in the row.
void CascataVeloce::Combo2_Click()
{
    const ListaVeloce& lista = combo[2];
    const QString versione = lista.Testo();
    if (versione.isEmpty())
        return;
    ResettaSelezione(3);
    combo[2].sfondo = Sfondo::Bianco;
    RecSelezione& r = RigheSelezione[1];
    RecStatoSelezione& st = StatoSelezione;
    r.Uscita.Flangia.clear();
    r.Uscita.LatiFlangia.clear();
    r.Albero.clear();
    if (st.Serie == QLatin1String("A")) {
        // In series A the first character is the second form and the rest is the output form:
        // "UH30" gives "U" and "H30". The shaft number is then taken off the second part.
        r.SecondaForma = versione.left(1);
        st.FormaUscita = versione.mid(1);
    } else {
        st.FormaUscita = versione;
        r.FormaUscita = versione;
    }
    // A version ending in a number names the output shaft; the next entry with the
    // same beginning is the same form with the other shaft.
    const float albero = ConvertiNumero(st.FormaUscita);
    if (albero != 0) {
        r.Albero = TestoNumero(albero);
        const int prossima = lista.indice + 1;
        // With "FA25" chosen and "FA28" next in the list the result is -1; with "FA28" chosen as
        // the last entry it is 0. The test looks one entry ahead, so it depends on versions of one
        // form standing next to each other.
        r.SceltaUscita = prossima < lista.voci.size() && lista.voci[prossima].left(2) == versione.left(2) ? -1 : 0;
        // Removes as many characters as the shaft text has, so "FA25" becomes "FA". The minimum
        // keeps the count within the length of the form.
        st.FormaUscita.chop(std::min(r.Albero.size(), st.FormaUscita.size()));
    }
    r.FormaUscita = st.FormaUscita;
    const QString n = combo[1].Testo();
    if (SerieKZ())
        r.TipoForma = (VarianteKZ() ? QStringLiteral("KZ") : QStringLiteral("KZR")) + n + r.FormaUscita;
    else
        r.TipoForma = st.Serie + n + r.FormaUscita;

    if (!SerieKZ()) {
        CaricaDati_ComboFlangiaEventuale();
        combo[20].abilitata = false;
        didascaliaAbilitata[9] = false;
    } else {
        didascaliaAbilitata[9] = true;
        combo[20].abilitata = false;
        Svuota(20);
        const int grandezza = static_cast<int>(ConvertiNumero(n));
        // The limiter is offered for sizes 44 to 86, but for 72 just with shaft 28. Size 63 has
        // it, 72 with shaft 25 does not, and 30 is outside the range.
        if (grandezza >= 44 && grandezza <= 86 && !(grandezza == 72 && r.Albero != QLatin1String("28"))) {
            combo[20].abilitata = true;
            // The first entry is a blank and stands for no limiter; Combo20_Click turns it into an
            // empty text.
            Riempi(20, {QStringLiteral(" "), QStringLiteral("1"), QStringLiteral("2")});
            Scegli(20, 0);
        } else {
            // A limiter chosen for an earlier version must not stay in the row when the new one
            // does not offer it.
            r.Limitatore.clear();
            didascaliaAbilitata[9] = false;
        }
        CaricaDati_ComboFlangiaEventuale();
    }
    CaricaRiga();
    VisualizzaDesignazioneRiduttore();
}

// --- output flange and torque limiter ---

void CascataVeloce::CaricaDati_ComboFlangiaEventuale()
{
    chiaveDidascaliaFlangia = QStringLiteral("VELOCE L1 2");
    opzioni[FlangiaSiNo].cornice = true;
    const QString& serie = StatoSelezione.Serie;
    QString chiave = RigheSelezione[1].TipoForma;

    if (serie == QLatin1String("KZ")) {
        if (chiave.contains(u'H'))
            chiave.chop(2);
        // The lookup key has a blank that TipoForma lacks: "KZ44FA" becomes "KZ 44FA" and
        // "KZR44FA" becomes "KZR 44FA".
        chiave = VarianteKZ() ? QStringLiteral("KZ ") + chiave.mid(2) : QStringLiteral("KZR ") + chiave.mid(3);
        const std::optional<QStringList> posizioni = PosizioniFlangiaKZ(chiave);
        if (!posizioni) {
            FinaleSenzaFlangia(true);
            return;
        }
        Riempi(3, *posizioni);
        combo[3].abilitata = true;
        didascaliaAbilitata[2] = true;
        opzioni[FlangiaSiNo].cornice = false;
        opzioni[FlangiaSiNo].abilitato.assign(2, false);
        // The flange position is offered, and the ratio list is open too: every version
        // choice runs the "no" answer, so the position stays optional each time.
        opzioni[FlangiaSiNo].scelta = 1;
        Option3_Click();
        combo[4].sfondo = Sfondo::Bianco;
        // The "no" branch of Option3_Click has just closed the flange list and its caption, so
        // both must be opened again after it.
        combo[3].abilitata = true;
        didascaliaAbilitata[2] = true;
        chiaveDidascaliaFlangia = QStringLiteral("VELOCE L1 2b");
        combo[3].sfondo = Sfondo::Attesa;
        return;
    }

    std::optional<QStringList> flange;
    if (serie == QLatin1String("C"))
        flange = FlangeVeloci(serie, chiave + QLatin1Char('F'));
    else if (serie == QLatin1String("F") || (serie == QLatin1String("A") && RigheSelezione[1].SecondaForma == QLatin1String("U")))
        flange = FlangeVeloci(serie, chiave);
    if (!flange) {
        FinaleSenzaFlangia(false);
        return;
    }
    Riempi(3, *flange);
    combo[3].abilitata = true;
    didascaliaAbilitata[2] = true;
    opzioni[FlangiaSiNo].abilitato.assign(2, true);
    ScegliOpzione(FlangiaSiNo, 1);
    // The list is already filled but stays closed while the answer is "no"; Option3_Click opens it
    // on "yes".
    combo[3].abilitata = false;
    didascaliaAbilitata[2] = false;
    CaricaDati_ComboRapportoRiduzione();
    combo[4].sfondo = Sfondo::Attesa;
}

// Ends the flange level with the answer fixed to "no" and passes on to the ratio. The flag is true
// for the KZ series, where the frame of the question is hidden and the caption changed.
void CascataVeloce::FinaleSenzaFlangia(bool vite)
{
    combo[3].abilitata = false;
    opzioni[FlangiaSiNo].abilitato.assign(2, false);
    ScegliOpzione(FlangiaSiNo, 1);
    didascaliaAbilitata[2] = false;
    CaricaDati_ComboRapportoRiduzione();
    combo[4].sfondo = Sfondo::Attesa;
    combo[3].abilitata = false;
    if (vite) {
        opzioni[FlangiaSiNo].cornice = false;
        chiaveDidascaliaFlangia = QStringLiteral("VELOCE L1 2b");
    }
}

// Stores the limiter and loads the flanges again, since for two sizes it restricts the flange
// side. The row and the designation are refreshed even when the text is empty.
void CascataVeloce::Combo20_Click()
{
    const QString testo = combo[20].Testo();
    RecSelezione& r = RigheSelezione[1];
    if (!testo.isEmpty()) {
        ResettaSelezione(4);
        r.Limitatore = testo == QLatin1String("1")   ? QStringLiteral("L1")
                       : testo == QLatin1String("2") ? QStringLiteral("L2")
                                                     : QString();
        const QString n = combo[1].Testo();
        // Sizes 44 and 49 with form "FA" are the ones where a limiter takes away one flange side;
        // elsewhere the full list is loaded.
        if ((n == QLatin1String("44") || n == QLatin1String("49")) && r.FormaUscita == QLatin1String("FA"))
            LimitaFlangie_Limitatore();
        else
            CaricaDati_ComboFlangiaEventuale();
    }
    CaricaRiga();
    VisualizzaDesignazioneRiduttore();
}

void CascataVeloce::LimitaFlangie_Limitatore()
{
    // The list must be filled again first. An earlier limiter may have removed one side, and
    // changing from L1 to L2 needs that side back before the other goes.
    CaricaDati_ComboFlangiaEventuale();
    ListaVeloce& l = combo[3];
    const QString& limitatore = RigheSelezione[1].Limitatore;
    // The entry is removed by its position, which has a meaning when both sides are listed.
    // Without a limiter both stay.
    if (l.voci.size() != 2 || limitatore.isEmpty())
        return;
    // With limiter L1 the flange goes on side 2, with L2 on side 1.
    l.voci.removeAt(limitatore == QLatin1String("L1") ? 0 : 1);
    // The old index could now point at the other side or past the end, so nothing stays chosen.
    l.indice = -1;
}

// Splits the chosen entry into flange and side and moves on to the ratio. In the KZ series the
// entry is the side itself, stored in both fields. Elsewhere "B 2" gives flange "B" and side "2",
// and an entry without a digit gets side "1".
void CascataVeloce::Combo3_Click()
{
    const QString testo = combo[3].Testo();
    if (testo.isEmpty())
        return;
    combo[3].sfondo = Sfondo::Bianco;
    RecUscitaSelezione& u = RigheSelezione[1].Uscita;
    u.Flangia.clear();
    u.LatiFlangia.clear();
    if (SerieKZ()) {
        if (testo == QLatin1String("1") || testo == QLatin1String("2"))
            u.Flangia = u.LatiFlangia = testo;
    } else {
        // There is no break, so if a text held more than one of these letters the last in the
        // order A, B, C would stay.
        for (const char* tipo : {"A", "B", "C"})
            if (testo.contains(QLatin1String(tipo)))
                u.Flangia = QLatin1String(tipo);
        u.LatiFlangia = testo.contains(u'1')   ? QStringLiteral("1")
                        : testo.contains(u'2') ? QStringLiteral("2")
                                               : QStringLiteral("1");
    }
    CaricaDati_ComboRapportoRiduzione();
    combo[4].sfondo = Sfondo::Attesa;
    ResettaSelezione(5);
    CaricaRiga();
    VisualizzaDesignazioneRiduttore();
}

void CascataVeloce::Option3_Click()
{
    RecUscitaSelezione& u = RigheSelezione[1].Uscita;
    // Index 0 is "yes": the flange list opens and waits for a pick. The other answer clears the
    // flange from list and row and opens the ratio at once.
    if (opzioni[FlangiaSiNo].scelta == 0) {
        combo[3].abilitata = true;
        didascaliaAbilitata[2] = true;
        combo[3].sfondo = Sfondo::Attesa;
        ResettaSelezione(4);
    } else {
        combo[3].indice = -1;
        combo[3].sfondo = Sfondo::Bianco;
        u.Flangia.clear();
        u.LatiFlangia.clear();
        combo[3].abilitata = false;
        didascaliaAbilitata[2] = false;
        CaricaDati_ComboRapportoRiduzione();
        combo[4].sfondo = Sfondo::Attesa;
        ResettaSelezione(5);
    }
    CaricaRiga();
    VisualizzaDesignazioneRiduttore();
}

// --- ratio ---

void CascataVeloce::CaricaDati_ComboRapportoRiduzione()
{
    // The list filled afresh has no ratio chosen: none names the unit any more.
    RigheSelezione[1].Rapporto = 0;
    const bool kz = SerieKZ();
    Riempi(4, RapportiVeloci(combo[1].Testo(), kz ? PrefissoVarianteKZ(VarianteKZ()) : QString(), kz));
}

void CascataVeloce::Combo4_Click()
{
    const QString testo = combo[4].Testo();
    if (testo.isEmpty())
        return;
    ResettaSelezione(5);
    combo[4].sfondo = Sfondo::Bianco;
    combo[5].sfondo = Sfondo::Attesa;
    // Must be set before the input list is loaded, because RapportoSpecialeKZR reads the ratio
    // from the row.
    RigheSelezione[1].Rapporto = ConvertiNumero(testo);
    CaricaDati_ComboIngresso();
    CaricaRiga();
    VisualizzaDesignazioneRiduttore();
}

// --- input kind and IEC adapter ---

void CascataVeloce::CaricaDati_ComboIngresso()
{
    QString tipo;
    if (SerieKZ()) {
        StatoSelezione.TipoIngresso = VarianteKZ() ? QStringLiteral("S") : QStringLiteral("P");
        tipo = StatoSelezione.TipoIngresso;
    }
    QStringList voci = IngressiVeloci(combo[1].Testo(), tipo);
    // The special ratios replace whatever the query gave. "KZR 185_" at ratio 50 offers the single
    // entry with IEC motor, in line with the 4 poles that CaricaDati_ComboPoli offers later.
    if (SerieKZ() && RapportoSpecialeKZR())
        voci = QStringList{QStringLiteral("P+MOT. IEC")};
    Riempi(5, voci);
}

// Translates the chosen text into the input kind and arranges the controls for one of three ways
// on: adapter without motor, solid input shaft, or motor. The first goes to the adapter list and
// the other two to the mounting position.
void CascataVeloce::Combo5_Click()
{
    const QString voce = combo[5].Testo();
    if (voce.isEmpty())
        return;
    ResettaSelezione(6);
    // A reference to the shared state, so the assignments below are already visible when
    // CaricaCombo_PosizioniMontaggio reads the input kind.
    QString& ingresso = StatoSelezione.TipoIngresso;
    if (voce == QLatin1String("P+MOT. IEC"))
        ingresso = SerieKZ() && VarianteKZ() ? QStringLiteral("S") : QStringLiteral("P");
    else if (voce == QLatin1String("P"))
        ingresso = QStringLiteral("PAM");
    else if ((voce == QLatin1String("S+MOT. COMP") || voce == QLatin1String("S+MOT.")) && !SerieKZ())
        ingresso = QStringLiteral("S");
    else if (voce == QLatin1String("HS"))
        ingresso = QStringLiteral("HS");
    ResettaDatiMotore();
    ResettaDatiRiduttore();

    GruppoOpzioni& giri = opzioni[Giri];
    const bool pam = ingresso == QLatin1String("PAM");
    const bool hs = ingresso == QLatin1String("HS");
    const bool motore = ingresso == QLatin1String("S") || ingresso == QLatin1String("P");
    if (!pam && !hs && !motore)
        return;
    if (motore)
        SettaOpzioniMotore();
    combo[8].visibile = false;
    didascaliaVisibile[7] = false;
    // The speeds stay closed until a mounting position is chosen or found unnecessary. They are
    // shown for units without motor, the fourth for "HS" alone.
    giri.abilitato.assign(4, false);
    for (int i = 0; i < 3; ++i)
        giri.visibile[static_cast<size_t>(i)] = !motore;
    giri.visibile[3] = hs;
    didascaliaVisibile[6] = !motore;
    combo[6].visibile = pam;
    didascaliaVisibile[8] = pam;
    cornicePamHs = true;
    corniceMotore = motore;
    dxfVisibile = hs;
    combo[5].sfondo = Sfondo::Bianco;
    combo[pam ? 6 : 7].sfondo = Sfondo::Attesa;
    // For "PAM" the mounting positions are loaded later, by Combo6_Click.
    if (pam)
        CaricaDati_ComboPamDisponibili();
    else
        CaricaCombo_PosizioniMontaggio();
    if (motore)
        CaricaDati_TipoMotoreGenerale();
    CaricaRiga();
    VisualizzaDesignazioneRiduttore();
    VisualizzaDesignazioneMotore();
}

// Fills list 6 and, alongside it, marcaturePam_, where the mark of an entry has the same index as
// its text. The two must be rebuilt together, as Combo6_Click finds the mark by the chosen index.
void CascataVeloce::CaricaDati_ComboPamDisponibili()
{
    const RecSelezione& r = RigheSelezione[1];
    const QString rapporto = TestoNumero(r.Rapporto);
    const QString chiave = SerieKZ() ? PrefissoVarianteKZ(VarianteKZ()) + QString::number(SelezioneCorrente.Grandezza)
                                           + QLatin1Char('_')
                                     : r.Tipo;
    const std::vector<VoceAdattatore> voci = AdattatoriVeloci(SerieKZ(), rapporto, chiave);
    QStringList testi;
    marcaturePam_.clear();
    for (const VoceAdattatore& v : voci) {
        testi << v.voce;
        marcaturePam_.push_back(v.marcatura);
    }
    Riempi(6, testi);
}

void CascataVeloce::Combo6_Click()
{
    const ListaVeloce& lista = combo[6];
    const QString voce = lista.Testo();
    if (voce.isEmpty())
        return;
    // Copied before the reset, because lista refers to the live list and the index is needed
    // further down to find the mark.
    const int indice = lista.indice;
    ResettaSelezione(7);
    combo[6].sfondo = Sfondo::Bianco;
    combo[7].sfondo = Sfondo::Attesa;
    cornicePamHs = true;
    CaricaCombo_PosizioniMontaggio();
    RecSelezione& r = RigheSelezione[1];
    if (!SerieKZ()) {
        r.FlangiaIec = voce;
    } else {
        const qsizetype blank = voce.indexOf(u' ');
        // The frame is the entry up to and including the first blank: "90 B5" gives "90 " with the
        // blank kept. The flange form comes from the same text and is B14 if B5 does not occur in
        // it.
        r.FlangiaIec = blank < 0 ? voce : voce.left(blank + 1);
        ConfigMotore.FormaFlangia = voce.contains(QLatin1String("B5")) ? QStringLiteral("B5") : QStringLiteral("B14");
    }
    // An index beyond the marks gives a null character, which counts as no mark.
    const QChar marcatura = indice < static_cast<int>(marcaturePam_.size()) ? marcaturePam_[static_cast<size_t>(indice)]
                                                                             : QChar();
    // An adapter marked with # shows a warning and leaves a note for the unit; another adapter
    // removes the note of an earlier pick.
    if (marcatura == u'#') {
        MsgBox(LeggiMessaggio(QStringLiteral("FORM1 MES PAM 2"), false), Pulsanti::Ok, {}, IconaMessaggio::Avviso);
        NotaAdattatore = LeggiMessaggio(QStringLiteral("RIASS E MORE MES 88"), false);
    } else {
        NotaAdattatore.clear();
    }
    dxfVisibile = true;
    CaricaRiga();
    VisualizzaDesignazioneRiduttore();
}

void CascataVeloce::Option5_Click()
{
    ConfigMotore.FormaFlangia = opzioni[FormaFlangia].scelta == 0 ? QStringLiteral("B5") : QStringLiteral("B14");
    VisualizzaDesignazioneMotore();
    VisualizzaDesignazioneRiduttore();
}

// --- mounting position, accessory, input speed ---

void CascataVeloce::CaricaCombo_PosizioniMontaggio()
{
    const RecStatoSelezione& st = StatoSelezione;
    std::optional<QStringList> posizioni;
    if (!SerieKZ()) {
        // Any output form containing H is looked up as plain "H".
        const QString uscita = st.FormaUscita.contains(u'H') ? QStringLiteral("H") : st.FormaUscita;
        posizioni = PosizioniMontaggioVeloci(st.TipoIngresso, uscita);
    } else {
        const int variante = opzioni[Varianti].scelta;
        // Button 1 means KZR, asked for as "KR", and button 0 means KZ. With neither chosen, the
        // variant is read from the name of the current unit.
        const QString sottoTipo = variante == 1 ? QStringLiteral("KR")
                                  : variante == 0 ? QStringLiteral("KZ")
                                  : SelezioneCorrente.TipoRiduttore.contains(QLatin1String("KZR")) ? QStringLiteral("KR")
                                                                                                    : QStringLiteral("KZ");
        // With a motor and a current input "P" the query uses "P"; otherwise it uses the kind in
        // the selection state.
        const QString ingresso = !Riduttore() && SelezioneCorrente.TipoIngresso == QLatin1String("P")
                                     ? QStringLiteral("P")
                                     : st.TipoIngresso;
        posizioni = PosizioniMontaggioKZ(SelezioneCorrente.Grandezza, ingresso, sottoTipo);
    }
    // Tests whether there was a result, not whether it has entries: an empty list still enables
    // list 7 and waits there.
    if (posizioni) {
        combo[7].abilitata = true;
        Riempi(7, *posizioni);
        return;
    }
    // No position to choose: the cascade moves on by itself.
    combo[7].abilitata = false;
    ResettaSelezione(8);
    opzioni[Giri].abilitato.assign(4, true);
    combo[7].sfondo = Sfondo::Bianco;
    CaricaDari_ComboAccessori();
    MostraAccessori();
    combo[10].sfondo = Sfondo::Attesa;
    CaricaDati_ComboPoli();
    if (Riduttore())
        opzioni[Giri].sfondo = Sfondo::Attesa;
    PosizioneMontaggio.clear();
    CaricaRiga();
    CaricaOpzioniRiduttore();
    CaricaRiga();
    VisualizzaDesignazioneRiduttore();
}

// Stores the position and opens what follows: accessories, poles and speeds. The accessories must
// be loaded before MostraAccessori, which counts the entries of the list.
void CascataVeloce::Combo7_Click()
{
    const QString posizione = combo[7].Testo();
    if (posizione.isEmpty())
        return;
    ResettaSelezione(8);
    combo[7].sfondo = Sfondo::Bianco;
    CaricaDari_ComboAccessori();
    MostraAccessori();
    combo[10].sfondo = Sfondo::Attesa;
    CaricaDati_ComboPoli();
    PosizioneMontaggio = posizione;
    opzioni[Giri].abilitato.assign(4, true);
    // A gear unit without motor goes on with its input speed.
    if (Riduttore())
        opzioni[Giri].sfondo = Sfondo::Attesa;
    CaricaRiga();
    CaricaOpzioniRiduttore();
    CaricaRiga();
    VisualizzaDesignazioneRiduttore();
}

void CascataVeloce::MostraAccessori()
{
    // The first entry is the blank for no accessory, so more than one entry means there is
    // something to choose.
    const bool mostra = combo[8].voci.size() > 1;
    combo[8].visibile = mostra;
    didascaliaVisibile[7] = mostra;
}

void CascataVeloce::CaricaDari_ComboAccessori()
{
    // Without a result list 8 keeps its earlier entries.
    const std::optional<std::vector<Accessorio>> righe = AccessoriRiduttore(LinguaCorrente);
    if (!righe)
        return;
    QStringList voci = {QStringLiteral(" ")};
    for (const Accessorio& a : *righe)
        if (AccessorioOfferto(a.italiano))
            voci << a.testo;
    Riempi(8, voci);
}

void CascataVeloce::Combo8_Click()
{
    const QString voce = combo[8].Testo();
    if (voce.isEmpty())
        return;
    // The blank removes the accessory and returns at once, so the later levels are not reset.
    if (voce == QLatin1String(" ")) {
        DescrizioniAccessori[0].clear();
        CodiciAccessori[0].clear();
        return;
    }
    ResettaSelezione(9);
    combo[8].sfondo = Sfondo::Bianco;
    if (Riduttore()) {
        opzioni[Giri].sfondo = Sfondo::Attesa;
    } else {
        combo[10].sfondo = Sfondo::Attesa;
        CaricaDati_ComboPoli();
    }
    // The shown text is turned back into the Italian name, so the description does not depend on
    // the language, while CodiciAccessori keeps the text as shown.
    DescrizioniAccessori[0] = ItalianoAccessorio(voce, LinguaCorrente);
    CodiciAccessori[0] = voce;
    CaricaRiga();
    CaricaRiga();
    VisualizzaDesignazioneRiduttore();
}

// Last step for a unit without motor. The speed is written to the row and the state before the
// technical data are read, and the weight is looked up after the row has been loaded again. The
// forward button follows the result of the data lookup.
void CascataVeloce::Option_Giri_Click(int indice)
{
    RecSelezione& r = RigheSelezione[1];
    // value gives an empty text for an index outside the captions, where the [] operator would
    // require a valid one.
    const QString giri = opzioni[Giri].didascalie.value(indice);
    r.N1 = ConvertiNumero(giri);
    StatoSelezione.GiriIngresso = static_cast<qint32>(r.N1);
    const bool trovato = LeggiDatiTecRiduttore(poliScelti_, VarianteKZ());
    CaricaRiga();
    VisualizzaDesignazioneRiduttore();
    const RecSelezioneCorrente& c = SelezioneCorrente;
    r.Peso = LeggiPesoRiduttore(c.TipoRiduttore, c.CodiceIngresso, c.FlangiaPam, r.FormaUscita);
    opzioni[Giri].sfondo = Sfondo::Pulsante;
    // Without the unit's data at this speed the selection is not complete.
    if (!trovato)
        MsgBox(MessaggioProgramma("VELOCE MES DATI TECNICI"));
    avantiVisibile = trovato;
}
