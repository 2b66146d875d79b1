// The frame of the quick selection: load, the cascade reset, the data resets, the
// designations, the default picks of the motor details and the hand-over.
#include "quick_selection/cascade.h"

#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/ui_services.h"
#include "quick_selection/technical_data.h"
#include "selection_state/designations.h"
#include "selection_state/prices.h"
#include "selection_state/records.h"
#include "selection_state/weight.h"

const std::array<const char*, NumeroCodiciMotore>& CodiciMotoreFissi()
{
    // A code's position is its index in codiciMotore, whose captions the constructor takes from
    // here; moving an entry would also shift which codes the constructor hides.
    static const std::array<const char*, NumeroCodiciMotore> codici = {
        "CF", "D3", "E3", "E6", "F1", "H1", "M3", "IF", "PS", "PT", "RC", "RV", "TP", "U1", "EI01", "AL", "AR"};
    return codici;
}

// The sizes are read from didascalie, not from testi, which has already been moved from. This
// relies on didascalie being declared before the two vectors.
GruppoOpzioni::GruppoOpzioni(QStringList testi)
    : didascalie(std::move(testi)),
      abilitato(static_cast<size_t>(didascalie.size()), true),
      visibile(static_cast<size_t>(didascalie.size()), true)
{
}

// Sets the controls as they stand before Carica. Choices are written straight into scelta, so no
// handler runs while the object is being built.
CascataVeloce::CascataVeloce()
{
    opzioni[Varianti] = GruppoOpzioni({QStringLiteral("KZ"), QStringLiteral("KZR")});
    opzioni[Varianti].scelta = 0;
    opzioni[Varianti].cornice = false;
    opzioni[FlangiaSiNo] = GruppoOpzioni({QStringLiteral("si"), QStringLiteral("no")});
    opzioni[Giri] = GruppoOpzioni({QStringLiteral("2800"), QStringLiteral("1400"), QStringLiteral("900"),
                                   QStringLiteral("500")});
    opzioni[Giri].abilitato.assign(4, false);
    opzioni[TipoMotore] = GruppoOpzioni({QStringLiteral("Normale"), QStringLiteral("Autofrenante FA"),
                                         QStringLiteral("Autofrenante FD")});
    opzioni[TipoMotore].abilitato.assign(3, false);
    opzioni[FormaFlangia] = GruppoOpzioni({QStringLiteral("B5"), QStringLiteral("B14")});
    opzioni[FormaFlangia].scelta = 0;
    opzioni[FormaFlangia].cornice = false;
    // The captions are blank, but two must be given: their number sets the size of abilitato and
    // visibile.
    opzioni[Alimentazione] = GruppoOpzioni({QString(), QString()});
    opzioni[Alimentazione].scelta = 0;
    opzioni[Alimentazione].abilitato.assign(2, false);

    didascaliaAbilitata.fill(true);
    didascaliaVisibile.fill(true);
    didascaliaAbilitata[9] = false;
    didascaliaVisibile[7] = false;
    combo[20].abilitata = false;
    combo[8].visibile = false;

    for (int i = 0; i < NumeroCodiciMotore; ++i) {
        CodiceOpzione& c = codiciMotore[static_cast<size_t>(i)];
        c.didascalia = QString::fromLatin1(CodiciMotoreFissi()[static_cast<size_t>(i)]);
        // Positions 6, 9 and 14 (M3, PT and EI01) start hidden; of these only M3 is disabled too.
        c.visibile = i != 6 && i != 9 && i != 14;
        c.abilitato = i != 6;
    }
}

void CascataVeloce::Carica()
{
    // Every entry from the series choice starts from an empty selection.
    AzzeraSelezione();
    // The shared records are emptied before the defaults below are written and the sizes listed,
    // so that neither starts from an earlier selection.
    AzzeraConfigurazioneMotore();
    // The quick selection offers the 50 Hz mains only; no earlier selection's 60 Hz
    // may convert the data of a gear unit whose input speed is chosen here.
    StatoSelezione.FrequenzaRete = 50;
    StatoSelezione.TipoIngresso = QStringLiteral("S");
    CaricaDati_ComboGrandezza();
    combo[1].sfondo = Sfondo::Attesa;
    StatoSelezione.Polarita = QStringLiteral("2/4/6");
}

void CascataVeloce::Scegli(int numero, int indice)
{
    if (numero < 1 || numero > 20)
        return;
    ListaVeloce& l = combo[static_cast<size_t>(numero)];
    // An unchanged index ends here, which also keeps nested choices made by handlers from running
    // the same handler again. After Riempi the index is -1, so even entry 0 counts as a change.
    if (indice < 0 || indice >= l.voci.size() || indice == l.indice)
        return;
    // Stored before the handler runs, so that the handler finds the new choice in the list.
    l.indice = indice;
    Click(numero);
}

bool CascataVeloce::ScegliTesto(int numero, const QString& testo)
{
    if (numero < 1 || numero > 20)
        return false;
    const int indice = static_cast<int>(combo[static_cast<size_t>(numero)].voci.indexOf(testo));
    if (indice < 0)
        return false;
    Scegli(numero, indice);
    // True means that the text was found; if it was already chosen, no handler has run.
    return true;
}

void CascataVeloce::ScegliOpzione(Gruppo gruppo, int indice)
{
    GruppoOpzioni& g = opzioni[gruppo];
    if (indice < 0 || indice >= g.didascalie.size() || g.scelta == indice)
        return;
    g.scelta = indice;
    OpzioneClick(gruppo, indice);
}

void CascataVeloce::Click(int numero)
{
    // Number 9 has no case: the input speed is chosen with the Giri buttons, not from a list.
    switch (numero) {
    case 1: Combo1_Click(); break;
    case 2: Combo2_Click(); break;
    case 3: Combo3_Click(); break;
    case 4: Combo4_Click(); break;
    case 5: Combo5_Click(); break;
    case 6: Combo6_Click(); break;
    case 7: Combo7_Click(); break;
    case 8: Combo8_Click(); break;
    case 10: Combo10_Click(); break;
    case 11: Combo11_Click(); break;
    case 12: Combo12_Click(); break;
    case 13: Combo13_Click(); break;
    case 14: Combo14_Click(); break;
    case 15: Combo15_Click(); break;
    case 16: Combo16_Click(); break;
    case 17: Combo17_Click(); break;
    case 18: Combo18_Click(); break;
    case 19: Combo19_Click(); break;
    case 20: Combo20_Click(); break;
    default: break;
    }
}

void CascataVeloce::OpzioneClick(Gruppo gruppo, int indice)
{
    // Handlers called without the index can rely on scelta, which ScegliOpzione has already set.
    switch (gruppo) {
    case Varianti: Option4_Click(); break;
    case FlangiaSiNo: Option3_Click(); break;
    case Giri: Option_Giri_Click(indice); break;
    case TipoMotore: Option2_Click(indice); break;
    case FormaFlangia: Option5_Click(); break;
    case Alimentazione: Option1_Click(indice); break;
    default: break;
    }
}

// Leaves colour and enabling as they were. Clearing the index without running a handler makes the
// next pick count as new, even if it is the same text.
void CascataVeloce::Riempi(int numero, const QStringList& voci)
{
    ListaVeloce& l = combo[static_cast<size_t>(numero)];
    l.voci = voci;
    l.indice = -1;
}

// Emptying runs no handler; the shared fields that the choice wrote must be cleared separately, as
// ResettaSelezione does.
void CascataVeloce::Svuota(int numero)
{
    ListaVeloce& l = combo[static_cast<size_t>(numero)];
    l.voci.clear();
    l.indice = -1;
    l.sfondo = Sfondo::Bianco;
}

bool CascataVeloce::Riduttore() const
{
    return StatoSelezione.TipoIngresso == QLatin1String("PAM") || StatoSelezione.TipoIngresso == QLatin1String("HS");
}

// Clears from the given level to the end. A choice of ratio, level 4, passes 5 and so keeps size,
// version, flange and ratio while everything later goes. Levels are not list numbers: level 11
// empties Combo10 and level 16 empties Combo13.
void CascataVeloce::ResettaSelezione(int livello)
{
    if (livello < 1)
        return;
    // Each level empties its list and the shared field that its choice wrote, so that
    // nothing of a choice taken back stays in the designation.
    RecSelezione& r = RigheSelezione[1];
    RecConfigMotore& m = ConfigMotore;
    for (int l = livello; l <= 23; ++l) {
        switch (l) {
        case 1: Svuota(1); break;
        case 2:
            Svuota(2);
            StatoSelezione.FormaUscita.clear();
            r.FormaUscita.clear();
            r.SecondaForma = QStringLiteral("N");
            r.Albero.clear();
            r.SceltaUscita = 0;
            break;
        case 3:
            Svuota(3);
            // The torque limiter's list shares this level with the flange, so both go together.
            Svuota(20);
            r.Uscita.Flangia.clear();
            r.Uscita.LatiFlangia.clear();
            r.Limitatore.clear();
            break;
        case 4:
            Svuota(4);
            dxfVisibile = false;
            r.Rapporto = 0;
            break;
        case 5:
            // Clears the motor data in one go, ahead of the later levels; a reset that starts at 6
            // or above does not come through here.
            ResettaDatiMotore();
            Svuota(5);
            cornicePamHs = false;
            corniceMotore = false;
            r.TipoIngresso.clear();
            // The input kind as the window (or the worm series' variant) starts it.
            StatoSelezione.TipoIngresso =
                StatoSelezione.Serie == QLatin1String("KZ") && !VarianteKZ() ? QStringLiteral("P") : QStringLiteral("S");
            // The row's input kind was cleared above, so this reload takes the branch of
            // CaricaRiga that puts the brake kind back.
            if (!r.TipoForma.isEmpty())
                CaricaRiga();
            VisualizzaDesignazioneMotore();
            break;
        case 6:
            Svuota(6);
            r.FlangiaIec.clear();
            NotaAdattatore.clear();
            break;
        case 7:
            Svuota(7);
            PosizioneMontaggio.clear();
            break;
        case 8:
            Svuota(8);
            DescrizioniAccessori[0].clear();
            CodiciAccessori[0].clear();
            break;
        case 9:
            opzioni[Giri].scelta = -1;
            opzioni[Giri].sfondo = Sfondo::Pulsante;
            r.N1 = 0;
            StatoSelezione.GiriIngresso = 0;
            break;
        case 11:
            Svuota(10);
            StatoSelezione.Polarita = QStringLiteral("2/4/6");
            break;
        case 12: Svuota(11); break;
        // Clears the row's copy only. StatoSelezione.TipoIngresso stays, so a reset from level 6
        // to 13 keeps the input kind chosen at level 5, and PreparaConsegna writes it to the row
        // again.
        case 13: r.TipoIngresso.clear(); break;
        case 14:
            Svuota(12);
            r.Motore.clear();
            r.AdattatoreIngresso.clear();
            break;
        case 15: {
            GruppoOpzioni& g = opzioni[TipoMotore];
            g.scelta = -1;
            g.sfondo = Sfondo::Pulsante;
            // The buttons go dead along with the choice, so no motor kind can be picked until they
            // are enabled again.
            g.abilitato.assign(3, false);
            AzzeraCodiciMotore();
            break;
        }
        case 16: Svuota(13); m.Tensione.clear(); break;
        case 17: Svuota(14); m.Protezione.clear(); break;
        case 18: Svuota(15); m.Isolamento.clear(); break;
        case 19: Svuota(16); PosizioneMorsettiera.clear(); break;
        case 20: Svuota(17); m.CoppiaFreno.clear(); break;
        case 21: Svuota(18); m.Leva.clear(); break;
        case 22: Svuota(19); m.Raddrizzatore.clear(); break;
        // Level 23 is reached from every valid starting level, so any reset withdraws the forward
        // button and with it the hand-over.
        case 23: avantiVisibile = false; break;
        default: break;
        }
    }
}

void CascataVeloce::CaricaRiga()
{
    RecConfigMotore& m = ConfigMotore;
    // Copied before the load, which may clear the motor record they live in.
    const QString esecuzione = m.Esecuzione;
    const QString freno = m.Freno;
    const QString leva = m.Leva;
    CaricaRigaSelezione(1);
    // With an input kind in the row the loaded values stand; the copies are put back only when
    // there is none.
    if (!RigheSelezione[1].TipoIngresso.isEmpty())
        return;
    m.Esecuzione = esecuzione;
    m.Freno = freno;
    m.Leva = leva;
}

// Leaves Esecuzione, Freno and Leva alone: the first two belong to the motor kind buttons, and
// Leva is cleared at level 21 of ResettaSelezione.
void CascataVeloce::ResettaDatiMotore()
{
    RecSelezione& r = RigheSelezione[1];
    RecConfigMotore& m = ConfigMotore;
    PosizioneMontaggio.clear();
    r.Motore.clear();
    r.AdattatoreIngresso.clear();
    m.Tensione.clear();
    poliScelti_.clear();
    m.FormaFlangia.clear();
    m.Protezione.clear();
    m.Isolamento.clear();
    PosizioneMorsettiera.clear();
    m.CoppiaFreno.clear();
    m.Raddrizzatore.clear();
    m.Alimentazione.clear();
    // These figures are kept as text, and their empty state is "0" rather than an empty string.
    for (QString* campo : {&m.In, &m.In1, &m.IsIn, &m.IsIn1, &m.Kg, &m.Cosphi, &m.Cosphi1, &m.MaMn, &m.MaMn1, &m.Mb,
                           &m.Mn, &m.Mn1, &m.Z0, &m.Z01})
        *campo = QStringLiteral("0");
    AzzeraCodiciMotore();
}

void CascataVeloce::ResettaDatiRiduttore()
{
    RecSelezione& r = RigheSelezione[1];
    r.AdattatoreIngresso.clear();
    PosizioneMontaggio.clear();
    poliScelti_.clear();
    r.N1 = r.N1Bis = r.N2 = r.N2Bis = r.M2 = r.M2Bis = r.Rn1 = r.Rn2 = 0;
    r.Peso = QStringLiteral("0");
    StatoSelezione.GiriIngresso = 0;
    // Comes last, once the gear unit's figures have been zeroed.
    CaricaOpzioniRiduttore();
}

bool CascataVeloce::SettaDefaultCombo()
{
    // Goes in list order, because each pick runs its handler at once and may change the lists
    // after it; that is why enabled and empty are tested only when a list's turn comes.
    for (int numero = 13; numero <= 19; ++numero) {
        const ListaVeloce& l = combo[static_cast<size_t>(numero)];
        if (!l.abilitata)
            continue;
        if (l.voci.isEmpty()) {
            MsgBox(MessaggioProgramma("VELOCE MES DATI"));
            // Picks made before the empty list stay as they are; nothing is rolled back.
            return false;
        }
        // A list standing on another entry is moved back to 0; one already on 0 runs no handler.
        Scegli(numero, 0);
    }
    return true;
}

void CascataVeloce::VisualizzaDesignazioneRiduttore()
{
    designazioneRiduttore = CreaDesignazioneRiduttore();
}

void CascataVeloce::VisualizzaDesignazioneMotore()
{
    // A gear unit's motor designation is "" (CreaDesignazioneMotore clears it).
    const QString d = CreaDesignazioneMotore();
    // A text shorter than 13 characters is not shown: 12 give an empty designation, 13 appear
    // whole.
    designazioneMotore = !Riduttore() && d.size() >= 13 ? d : QString();
}

bool CascataVeloce::PreparaConsegna()
{
    if (!avantiVisibile)
        return false;
    RecSelezione& r = RigheSelezione[1];
    const bool motoriduttore = !Riduttore();
    // Must come before CaricaRiga and the output figures, which work on the motor data read here.
    if (motoriduttore)
        LeggiDatiTecMotore();
    // Written before CaricaRiga: with an empty input kind the row would be taken for a gear unit
    // and its motor record cleared.
    r.TipoIngresso = StatoSelezione.TipoIngresso;
    CaricaRiga();
    // The brake, rectifier and options chosen after the motor have changed its data:
    // the gearmotor's output figures follow the data handed over.
    if (motoriduttore)
        CalcolaPrestazioniMotoriduttore();

    // A reference to the shared selection that CaricaRiga has just filled from row 1; the weight's
    // keys below are taken from it.
    const RecSelezioneCorrente& c = SelezioneCorrente;
    const QString& ingresso = StatoSelezione.TipoIngresso;
    const QString tagliaNumerica = TestoNumero(ConvertiNumero(c.TagliaMotore));
    // The third key of the weight depends on the input: "PAM" and "HS" use the flange, "P" the
    // motor size as a number. "S" uses that size too in series KZ, but the motor type in other
    // series.
    QString terza;
    if (ingresso == QLatin1String("HS") || ingresso == QLatin1String("PAM"))
        terza = c.FlangiaPam;
    else if (ingresso == QLatin1String("P") || StatoSelezione.Serie == QLatin1String("KZ"))
        terza = tagliaNumerica;
    else
        terza = c.TipoMotore;
    r.Peso = LeggiPesoRiduttore(c.TipoRiduttore, c.CodiceIngresso, terza, r.FormaUscita);
    // Follows the weight, so that row 1 is complete before the designations are rebuilt from the
    // final data.
    CalcolaPrezziRiga(1);
    VisualizzaDesignazioneRiduttore();
    VisualizzaDesignazioneMotore();
    return true;
}
