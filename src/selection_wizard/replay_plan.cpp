/*
 * Turns a saved selection into an ordered list of wizard steps, and can run the input and grid
 * steps of that list without a window. CreaPianoRipristino opens the list and hands it to the
 * gearmotor or the gear unit branch, which share the builders for output, Limitatore and options.
 * Order matters: inputs come before the Image6 press that confirms them, and the grid row is
 * placed before the choices that follow it. EseguiPianoLogico walks the same list with local
 * variables in place of the controls and ends at the grid step.
 */
#include "selection_wizard/replay_plan.h"

#include "foundation/numbers.h"
#include "selection_state/records.h"
#include "selection_state/text_forms.h"
#include "selection_wizard/wizard_logic.h"

#include <cmath>

namespace {

using A = AzioneRipristino;

// Appends steps to a plan it does not own: p_ is a reference, so the plan must outlive the writer.
// Steps are replayed in the order of these calls.
class Piano {
public:
    explicit Piano(PianoRipristino& p) : p_(p) {}

    void Passo(A azione, const char* controllo = "", int indice = 0, const QString& testo = {},
               const QString& testo2 = {})
    {
        PassoRipristino passo;
        passo.azione = azione;
        passo.controllo = QString::fromLatin1(controllo);
        passo.indice = indice;
        passo.testo = testo;
        passo.testo2 = testo2;
        p_.passi.push_back(passo);
    }
    void Logica(A azione, const QString& testo = {}, const QString& testo2 = {})
    {
        Passo(azione, "", 0, testo, testo2);
    }
    void Spunta(const char* controllo, int indice, bool valore)
    {
        Passo(A::Spunta, controllo, indice);
        // Passo has just appended the step, so back() is that step; nothing may be appended in
        // between. Flangia fills its two numbers the same way.
        p_.passi.back().valore = valore;
    }
    void Flangia(const QString& flangia, const QString& lati, qint16 quota1, qint16 quota2)
    {
        Logica(A::FlangiaUscita, flangia, lati);
        p_.passi.back().numero1 = quota1;
        p_.passi.back().numero2 = quota2;
    }

private:
    PianoRipristino& p_;
};

// A stored number as the boxes and lists write it.
QString Numero(const QString& testo)
{
    return TestoNumero(ConvertiNumero(testo));
}

// To the nearest whole number, halves to the even one.
qint16 QuotaIntera(const QString& testo)
{
    return static_cast<qint16>(std::nearbyint(static_cast<double>(ConvertiNumero(testo))));
}

// The form comes first because ImpostaStatoPasso empties row 1's flange and sides on that step: a
// flange set earlier would be lost. The grid row follows, and the flange, caption and Albero steps
// are replayed after it.
void Uscita(Piano& piano, const RecIstantaneaSelezione& s, bool motoriduttore)
{
    piano.Logica(A::FormaUscita, s.FormaUscita);
    piano.Logica(A::PosizionaGriglia);
    const char* seconda = motoriduttore ? "Label68" : "Label68B";
    // Any text other than "U" or "N" adds no press, which leaves the control as it stands.
    if (s.SecondaForma == QLatin1String("U"))
        piano.Passo(A::Premi, seconda, 1);
    else if (s.SecondaForma == QLatin1String("N"))
        piano.Passo(A::Premi, seconda, 0);
    if (!s.Flangia.isEmpty())
        piano.Flangia(s.Flangia, s.LatiFlangia, QuotaIntera(s.QuotaFlangia1), QuotaIntera(s.QuotaFlangia2));
    piano.Passo(A::ClickDidascalia, motoriduttore ? "Label7" : "Label70", 0, s.FormaUscita);
    if (!s.Albero.isEmpty())
        piano.Passo(A::SelezionaDidascalia, motoriduttore ? "Option_Albero" : "Option_Abero_PAM", 0, s.Albero);
}

// The two kinds of unit use different members of the same control arrays: a gearmotor has
// Check5(0) with Option5(0) and (1), a gear unit Check5(1) with Option5(2) and (3). A gear unit
// stored with "2" therefore selects Option5(3). An empty text unticks the box and selects nothing.
void Limitatore(Piano& piano, const RecIstantaneaSelezione& s, bool motoriduttore)
{
    const int casella = motoriduttore ? 0 : 1;
    if (s.Limitatore.isEmpty()) {
        piano.Spunta("Check5", casella, false);
        return;
    }
    piano.Spunta("Check5", casella, true);
    const int primo = motoriduttore ? 0 : 2;
    // The digit is looked for anywhere in the text, and "1" is tested first, so a text holding
    // both digits selects the first option.
    if (s.Limitatore.contains(u'1'))
        piano.Passo(A::Seleziona, "Option5", primo);
    else if (s.Limitatore.contains(u'2'))
        piano.Passo(A::Seleziona, "Option5", primo + 1);
}

void SchedaOpzioni(Piano& piano, const RecIstantaneaSelezione& s)
{
    piano.Passo(A::ClickDidascalia, "Label38", 0, s.PosizioneMontaggio);
    piano.Passo(A::ClickDidascalia, "Label39", 0, s.PosizioneMorsettiera);
    // Every slot is visited: an option stored after empty slots comes back too. Series
    // F's slot 10 keeps the size's "FL" marker, which the tab sets itself: clicked, it
    // would take off an FL the row orders, or order one it does not.
    for (qint16 k = 1; k <= 15; ++k) {
        const QString o = SottoStringaBarra(s.OpzioniRiduttore, k);
        const bool marcaFL = k == 11 && s.Serie == QLatin1String("F") && o == QLatin1String("FL");
        if (!o.isEmpty() && !marcaFL)
            piano.Passo(A::ClickDidascalia, "Label40", 0, o);
    }
    // An accessory by the Italian name the row keeps it by; one kept without its name,
    // by the caption it was chosen by.
    const AccessoriIstantanea accessori = LeggiAccessoriIstantanea(s);
    // Unlike the options above, the accessories end at the first entry with neither name nor code.
    // The loop runs over descrizioni but also indexes codici, so codici must be at least as long.
    for (size_t k = 0; k < accessori.descrizioni.size(); ++k) {
        const QString& a = accessori.descrizioni[k].isEmpty() ? accessori.codici[k] : accessori.descrizioni[k];
        if (a.isEmpty())
            break;
        piano.Passo(A::ClickDidascalia, "Label83", 0, a);
    }
}

void SchedaMotore(Piano& piano, const RecIstantaneaSelezione& s)
{
    // Another Esecuzione leaves the variant untouched. For "Autofrenante" button 1 stands for an
    // "FD" Freno and button 2 for every other value, an empty one included. Riseleziona is used so
    // that the handler runs even when the button is already on.
    if (s.Esecuzione == QLatin1String("Normale"))
        piano.Passo(A::Riseleziona, "Option2", 0);
    else if (s.Esecuzione == QLatin1String("Autofrenante"))
        piano.Passo(A::Riseleziona, "Option2", s.Freno == QLatin1String("FD") ? 1 : 2);
    piano.Passo(A::PosizionaCombo, "Combo2", 0, s.Tensione);
    piano.Passo(A::PosizionaCombo, "Combo3", 0, s.Protezione);
    // The insulation is kept as the class followed by "CL" ("FCL"): the list holds the class.
    piano.Passo(A::PosizionaCombo, "Combo4", 0, QString(s.Isolamento).remove(QLatin1String("CL")).trimmed());
    piano.Passo(A::PosizionaCombo, "Combo5", 0, s.FormaFlangia);
    // The number is rewritten through Numero because a list is placed only on an entry equal to
    // the text.
    piano.Passo(A::PosizionaCombo, "Combo6", 0, Numero(s.CoppiaFreno));
    piano.Passo(A::PosizionaCombo, "Combo9", 0, s.Raddrizzatore);
    // "SA" is tried before "SD" and the first match ends the loop, so one supply at most is set.
    // The box gets the text without its last three characters: "230 SA" gives "230". The std::min
    // keeps chopped within its precondition, so a bare "SA" gives an empty text.
    for (const auto& [sigla, opzione] : {std::pair{"SA", 0}, std::pair{"SD", 1}}) {
        if (!s.Alimentazione.contains(QLatin1String(sigla)))
            continue;
        piano.Spunta("Check2", 0, true);
        piano.Passo(A::Seleziona, "Option6", opzione);
        piano.Passo(A::Testo, "Text13", opzione, s.Alimentazione.chopped(std::min<qsizetype>(3, s.Alimentazione.size())));
        break;
    }
    if (!s.Leva.isEmpty()) {
        piano.Passo(A::Seleziona, "Option_leva", 0);
        piano.Passo(A::ClickDidascalia, "Label56", 0, s.Leva);
    } else {
        piano.Passo(A::Seleziona, "Option_leva", 1);
    }
    // Here the first empty part ends the list, and it is the loop's only way out; SchedaOpzioni
    // instead skips empty parts.
    for (qint16 k = 1;; ++k) {
        const QString o = SottoStringaBarra(s.OpzioniMotore, k);
        if (o.isEmpty())
            break;
        piano.Passo(A::ClickDidascalia, "Label57", 0, o);
    }
}

// The result is the index of the Option1 button, so this order must match the polarita table in
// EseguiPianoLogico: "2/8" is 3 in both. An unknown text gives -1 and the caller adds no step.
int IndicePolarita(const QString& polarita)
{
    const char* nomi[] = {"2/4/6", "2/4", "2/6", "2/8", "2/12"};
    for (int k = 0; k < 5; ++k)
        if (polarita == QLatin1String(nomi[k]))
            return k;
    return -1;
}

// Gives the Option3 index under the same agreement, here with giriIngresso in EseguiPianoLogico:
// "900" is 2 in both. Surrounding blanks are ignored, and -1 means no step.
int IndiceGiri(const QString& giri)
{
    const char* nomi[] = {"2800", "1400", "900", "500"};
    for (int k = 0; k < 4; ++k)
        if (giri.trimmed() == QLatin1String(nomi[k]))
            return k;
    return -1;
}

// Replays a gearmotor tab by tab: inputs, confirmation, output, options, motor. The frequency and
// polarity steps come before the power because each of them refills the power list in
// EseguiPianoLogico, and the power must be found in the final list.
void Motoriduttore(Piano& piano, const RecIstantaneaSelezione& s)
{
    const bool kz = s.Serie == QLatin1String("KZ");
    const bool hz50 = s.FrequenzaRete == QLatin1String("50") || s.FrequenzaRete.isEmpty();
    piano.Passo(A::Seleziona, "Option50", hz50 ? 0 : 1);
    if (const int k = IndicePolarita(s.Polarita); k >= 0)
        piano.Passo(A::Seleziona, "Option1", k);
    if (s.Polarita == QLatin1String("2/4/6")) {
        piano.Passo(A::PosizionaCombo, "ComboPotenze", 0, Numero(s.Potenza));
    } else {
        QString prima;
        QString seconda;
        DividiCoppia(s.Potenza, prima, seconda);
        piano.Logica(A::Potenze, prima, seconda);
        // The text must equal a list entry, and CaricaPotenzeCombo joins the two powers with the
        // same " / ": halves of 3 and 2 become "3 / 2".
        piano.Passo(A::PosizionaCombo, "ComboPotenze", 0, Numero(prima) + QLatin1String(" / ") + Numero(seconda));
    }
    piano.Passo(A::Testo, "Text_FA", 0,
                ConvertiNumero(s.FattoreServizio) != 0 ? Numero(s.FattoreServizio) : QStringLiteral("0"));
    // GiriUscita has precedence; N2 stands in when it is zero or empty.
    piano.Passo(A::Testo, "Text_n2", 0, ConvertiNumero(s.GiriUscita) != 0 ? Numero(s.GiriUscita) : Numero(s.N2));
    // In EseguiPianoLogico this press confirms the factor and speed texts and enters the gearmotor
    // tab, so the input steps must all stand before it.
    piano.Passo(A::Premi, "Image6", 0);
    if (kz)
        piano.Logica(A::TipoIngresso, s.TipoIngresso);
    Uscita(piano, s, true);
    Limitatore(piano, s, true);
    piano.Passo(A::Premi, "Image6", 1);
    SchedaOpzioni(piano, s);
    piano.Spunta("Check3", 0, true);
    piano.Passo(A::Premi, "Image6", 2);
    SchedaMotore(piano, s);
    piano.Logica(A::Peso);
}

// Replays a gear unit: inputs, confirmation, output, options. It has no motor tab, and its options
// tab is Image6(4) where a gearmotor uses Image6(1).
void Riduttore(Piano& piano, const RecIstantaneaSelezione& s)
{
    // An empty frequency is 50 Hz for gear units too: gear units are offered at 50 Hz only.
    const bool hz50 = s.FrequenzaRete == QLatin1String("50") || s.FrequenzaRete.isEmpty();
    piano.Passo(A::Seleziona, "Option50", hz50 ? 0 : 1);
    if (const int k = IndiceGiri(s.GiriIngresso); k >= 0)
        piano.Passo(A::Seleziona, "Option3", k);
    // A stored value means the grid was filtered by torque or power, so its inputs are restored
    // too. Without one, Option4(1) asks for the unfiltered grid and the value, factor and speed
    // steps are left out.
    if (!s.ValoreCoppiaPotenza.isEmpty()) {
        piano.Passo(A::Seleziona, "Option4", 0);
        piano.Passo(A::Seleziona, "Option_Selezione", s.SelezionePerCoppia != 0 ? 0 : 1);
        piano.Passo(A::Testo, "Text1", 0, s.ValoreCoppiaPotenza);
        // The factor must precede the speed: setting it yields the list of output speeds in which
        // the Combo1 text is then looked up.
        piano.Passo(A::Testo, "Text2", 0, s.FattoreServizio);
        piano.Passo(A::PosizionaCombo, "Combo1", 0, Numero(s.GiriUscita));
    } else {
        piano.Passo(A::Seleziona, "Option4", 1);
    }
    piano.Passo(A::Premi, "Image6", 0);
    Uscita(piano, s, false);
    if (!s.FlangiaIec.isEmpty())
        piano.Passo(A::ClickDidascalia, "Label_Pam", 0, s.FlangiaIec);
    Limitatore(piano, s, false);
    piano.Passo(A::Premi, "Image6", 4);
    SchedaOpzioni(piano, s);
}

// A count rather than a flag, so when two RipresaInCorso objects overlap, the end of one does not
// switch off the other.
int ripreseInCorso = 0;

} // namespace

RipresaInCorso::RipresaInCorso() { ++ripreseInCorso; }
RipresaInCorso::~RipresaInCorso() { --ripreseInCorso; }
bool RipresaInCorso::Attiva() { return ripreseInCorso > 0; }

// The series is connected before the input tab is loaded, and the input kind is clicked after that
// load. Only "S" and "P" make a gearmotor; every other kind, an empty one included, takes the gear
// unit branch.
PianoRipristino CreaPianoRipristino(const RecIstantaneaSelezione& salvata)
{
    PianoRipristino p;
    Piano piano(p);
    const QString& tipo = salvata.TipoIngresso;
    p.motoriduttore = tipo == QLatin1String("S") || tipo == QLatin1String("P");
    piano.Logica(A::CollegaSerie, salvata.Serie);
    if (salvata.TipoSelezione == QLatin1String("Applicazione"))
        piano.Logica(A::LeggiSerieAbilitate, salvata.CodiceApplicazione);
    piano.Logica(A::LoadTab1);
    piano.Passo(A::MostraScheda, "", 0);
    if (tipo == QLatin1String("S")) {
        if (salvata.Serie == QLatin1String("KZ")) {
            piano.Passo(A::Premi, "Command8", 2);
            // For KZ the click is Command8(2), which selects "P", so the kind is put back to "S"
            // right after it. Motoriduttore sets the stored kind once more after the confirmation.
            piano.Logica(A::TipoIngresso, QStringLiteral("S"));
        } else {
            piano.Passo(A::Premi, "Command8", 1);
        }
    } else if (tipo == QLatin1String("P")) {
        piano.Passo(A::Premi, "Command8", 2);
    } else if (tipo == QLatin1String("PAM")) {
        piano.Passo(A::Premi, "Command8", 3);
    } else if (tipo == QLatin1String("HS")) {
        piano.Passo(A::Premi, "Command8", 4);
    }
    if (p.motoriduttore)
        Motoriduttore(piano, salvata);
    else
        Riduttore(piano, salvata);
    return p;
}

std::vector<PassoRipristino> PassiSchedaMotore(const RecIstantaneaSelezione& salvata)
{
    PianoRipristino p;
    Piano piano(p);
    SchedaMotore(piano, salvata);
    // A member of a local object is not moved on return by itself; std::move spares the copy of
    // the list.
    return std::move(p.passi);
}

bool ImpostaStatoPasso(const PassoRipristino& passo)
{
    switch (passo.azione) {
    case A::TipoIngresso:
        StatoSelezione.TipoIngresso = passo.testo;
        return true;
    case A::Potenze:
        StatoSelezione.PotenzaPrimaPolarita = passo.testo;
        StatoSelezione.PotenzaSecondaPolarita = passo.testo2;
        return true;
    case A::FormaUscita:
        // A new output form takes no flange from the one before.
        RigheSelezione[1].Uscita.Flangia.clear();
        RigheSelezione[1].Uscita.LatiFlangia.clear();
        StatoSelezione.FormaUscita = passo.testo;
        RigheSelezione[1].FormaUscita = passo.testo;
        return true;
    default:
        return false;
    }
}

// The locals stand in for the window's controls: potenze and giriUscita are the lists on offer,
// testoFs, testoN2 and sceltaN2 the texts entered so far. They fill as the steps go by and are
// used when Image6(0) confirms them. A plan without a grid step returns 0.
int EseguiPianoLogico(ProceduraSelezione& procedura, const PianoRipristino& piano,
                      const RecIstantaneaSelezione& salvata)
{
    // Entry 0 is a filler, because the Command8 buttons used here count from 1: Command8(3) is
    // "PAM".
    static const char* const tipi[] = {"", "S", "P", "PAM", "HS"};
    static const char* const polarita[] = {"2/4/6", "2/4", "2/6", "2/8", "2/12"};
    static const qint32 giriIngresso[] = {2800, 1400, 900, 500};
    QStringList potenze;
    RangeN2Riduttori giriUscita;
    QString testoFs;
    QString testoN2;
    QString sceltaN2;
    bool perCoppia = false;   // the window loads with "P1" chosen
    for (const PassoRipristino& passo : piano.passi) {
        const QString& c = passo.controllo;
        const int k = passo.indice;
        switch (passo.azione) {
        case A::LoadTab1:
            potenze = procedura.LoadTab1();
            break;
        case A::TipoIngresso:
        case A::Potenze:
        case A::FormaUscita:
            ImpostaStatoPasso(passo);
            break;
        case A::PosizionaGriglia:
            // The walk ends here, so the steps for flange, options and motor that follow in the
            // plan are not run. The output form stands before this step and is already set.
            return procedura.PosizionaRigaSalvata(salvata);
        case A::Premi:
            if (c == QLatin1String("Command8") && k >= 1 && k <= 4) {
                potenze = procedura.ScegliTipoIngresso(QLatin1String(tipi[k]));
            } else if (c == QLatin1String("Image6") && k == 0) {
                // The tab is entered only when its inputs were confirmed. The two kinds confirm
                // different texts: a gearmotor the typed testoN2, a gear unit the speed chosen
                // from the list.
                if (piano.motoriduttore) {
                    if (procedura.ConfermaIngressiMotoriduttore(testoFs, testoN2))
                        procedura.EntraSchedaMotoriduttori();
                } else if (procedura.ConfermaIngressiRiduttore(testoFs, sceltaN2)) {
                    procedura.EntraSchedaRiduttori();
                }
            }
            break;
        case A::Seleziona:
            // In a gear unit's plan Option3 comes before Option_Selezione, so ScegliGiriIngresso
            // gets perCoppia still false. The last branch both assigns perCoppia and passes it on:
            // button 0 makes it true.
            if (c == QLatin1String("Option50"))
                potenze = procedura.ScegliFrequenza(k == 0 ? 50 : 60);
            else if (c == QLatin1String("Option1") && k >= 0 && k < 5)
                potenze = procedura.ScegliPolarita(QLatin1String(polarita[k]));
            else if (c == QLatin1String("Option3") && k >= 0 && k < 4)
                procedura.ScegliGiriIngresso(giriIngresso[k], perCoppia);
            else if (c == QLatin1String("Option4"))
                procedura.ScegliModoGriglia(k == 0);
            else if (c == QLatin1String("Option_Selezione"))
                procedura.ScegliSelezionePer(perCoppia = k == 0);
            break;
        case A::Testo:
            // Text_FA and Text2 both end in testoFs, one for each kind of unit. Text_n2 calls
            // nothing by itself; its text waits for the confirmation.
            if (c == QLatin1String("Text_FA")) {
                testoFs = passo.testo;
                procedura.ImpostaFattoreServizio(passo.testo);
            } else if (c == QLatin1String("Text_n2")) {
                testoN2 = passo.testo;
            } else if (c == QLatin1String("Text1")) {
                procedura.ImpostaValoreCoppiaPotenza(passo.testo);
            } else if (c == QLatin1String("Text2")) {
                testoFs = passo.testo;
                giriUscita = procedura.ImpostaFattoreServizioRiduttore(passo.testo);
            }
            break;
        case A::PosizionaCombo:
            // As in a list box, a text that is not among the entries changes nothing: the power
            // stays as it was and sceltaN2 stays empty.
            if (c == QLatin1String("ComboPotenze") && potenze.contains(passo.testo))
                procedura.ScegliPotenza(passo.testo);
            else if (c == QLatin1String("Combo1") && giriUscita.giri.contains(passo.testo))
                sceltaN2 = passo.testo;
            break;
        default:
            break;
        }
    }
    return 0;
}
