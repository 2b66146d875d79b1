// Next, Back and Exit on every tab of the window.
#include "selection_wizard/ui/wizard_window.h"

#include "selection_state/application_record.h"
#include "foundation/language.h"
#include "foundation/list_changes.h"
#include "foundation/navigation.h"
#include "foundation/numbers.h"
#include "startup/startup.h"
#include "foundation/ui/clickable_label.h"
#include "startup/ui/main_frame.h"
#include "foundation/ui_services.h"
#include "selection_state/designations.h"
#include "selection_state/prices.h"
#include "selection_state/saved_list.h"
#include "selection_state/weight.h"
#include "selection_wizard/typed_input.h"
#include "selection_wizard/ui/wizard_extensions.h"
#include "selection_wizard/ui/wizard_flags.h"
#include "selection_wizard/wizard_globals.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <cmath>
#include <exception>
#include <utility>

namespace {

// The hourglass while a move works; the default pointer again afterwards.
class Clessidra {
public:
    Clessidra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Clessidra() { QApplication::restoreOverrideCursor(); }
    Clessidra(const Clessidra&) = delete;
    Clessidra& operator=(const Clessidra&) = delete;
};

bool Abbandonare()
{
    return MsgBox(LeggiMessaggio(QStringLiteral("FORM1 MES1"), false), Pulsanti::SiNo, {}, IconaMessaggio::Domanda)
           == Risposta::Si;
}

// A requirement of the gearmotor inputs must be a number above 0; a text that is no
// number is left to the inputs' own check, which names it.
bool Positivo(const QLineEdit& box, const char* chiave)
{
    const QString testo = box.text();
    const std::optional<float> v = LeggiNumeroDigitato(testo);
    if (testo.trimmed().isEmpty() || (v && !(*v > 0))) {
        MsgBox(MessaggioProgramma(chiave), Pulsanti::Ok, {}, IconaMessaggio::Avviso);
        return false;
    }
    return true;
}

} // namespace

bool Form1::ConfermaIngressi()
{
    if (!procedura_.GrigliaRiduttoriCorrente()) {
        if (!Positivo(*Text_FA, "FORM1 AVV 15") || !Positivo(*Text_n2, "FORM1 AVV 16"))
            return false;
        if (!procedura_.ConfermaIngressiMotoriduttore(Text_FA->text(), Text_n2->text()))
            return false;
        StatoSelezione.Potenza = ComboPotenze->currentText();
        return true;
    }
    if (!procedura_.ConfermaIngressiRiduttore(Text2->text(), Combo1->currentText()))
        return false;
    StatoSelezione.GiriUscita = RigheSelezione[1].N2;
    return true;
}

// A list that still shows a second selection goes on with its primary one (the first
// row of the data panel): the comparison is put away first, which commits the
// primary's row again, so that the designation, the tabs after the list, the weight,
// the summary, the list row and the sheets all describe that one unit.
void Form1::TerminaConfronto(bool riduttori)
{
    if (!(riduttori ? procedura_.ConfrontoPamHs == -1 : procedura_.Confronta))
        return;
    // The primary's row was told about when it was taken: not again on the way out.
    const qint16 messaggi = std::exchange(procedura_.MessaggiAbilitati, qint16(0));
    Esegui(riduttori ? Estensioni().Image21_Click : Estensioni().Image9_Click, *this);
    procedura_.MessaggiAbilitati = messaggi;
}

void Form1::Image6_Click(int k)
{
    const Clessidra clessidra;
    switch (k) {
    case SchedaIngresso: {
        if (!ConfermaIngressi())
            return;
        ConfigMotore.FormaFlangia.clear();
        SelezioneAvviata = -1;
        if (SelezioneDaApplicazione == -1)
            GiriInizialiApplicazione = RigheSelezione[1].N2;
        PrimoIngressoScheda = -1;
        const int scheda = procedura_.GrigliaRiduttoriCorrente() ? SchedaRiduttori : SchedaMotoriduttori;
        AbilitaSchermate(scheda);
        ImpostaScheda(scheda);
        return;
    }
    case SchedaMotoriduttori:
        TerminaConfronto(false);
        if (SelezioneDaApplicazione == -1)
            Esegui(Estensioni().ScaricaViewApplicazione, *this);
        StatoSelezione.SchedaMassima = 2;
        AbilitaSchermate(2);
        CaricaSchedaRiduttore = SelezioneAvviata;
        ImpostaScheda(SchedaOpzioni);
        return;
    case SchedaOpzioni:
        if (!procedura_.GrigliaRiduttoriCorrente()) {
            PrimoIngressoScheda = -1;
            StatoSelezione.SchedaMassima = 3;
            AbilitaSchermate(3);
            ImpostaScheda(SchedaMotore);
            return;
        }
        [[fallthrough]];
    case SchedaMotore: {
        if (Estensioni().MotoreCompleto && !Estensioni().MotoreCompleto(*this))
            return;
        // Without the summary window there is nowhere to go: the wizard stays.
        if (!ComandoDisponibile(Comandi::MostraRiassunto()))
            return;
        const bool riduttore = procedura_.GrigliaRiduttoriCorrente();
        QString taglia = SelezioneCorrente.FlangiaPam;
        if (!riduttore)
            taglia = StatoSelezione.Serie == QLatin1String("KZ")
                         ? QString::number(static_cast<double>(ConvertiNumero(SelezioneCorrente.TagliaMotore)))
                         : SelezioneCorrente.TipoMotore;
        RigheSelezione[1].Peso = LeggiPesoRiduttore(SelezioneCorrente.TipoRiduttore, SelezioneCorrente.CodiceIngresso,
                                                    taglia, RigheSelezione[1].FormaUscita);
        if (!riduttore)
            StatoSelezione.GiriIngresso = static_cast<qint32>(std::lround(RigheSelezione[1].N1));
        // The options and motor tabs change the options, the brake and the motor options
        // after the row was last priced: the summary shows the price of all of it.
        CalcolaPrezziRiga(1);
        EseguiComando(Comandi::MostraRiassunto());
        Scarica();
        return;
    }
    case SchedaRiduttori:
        TerminaConfronto(true);
        StatoSelezione.SchedaMassima = 4;
        AbilitaSchermate(4);
        CaricaSchedaRiduttore = -1;
        ImpostaScheda(SchedaOpzioni);
        return;
    default:
        return;
    }
}

void Form1::Image7_Click(int k)
{
    const Clessidra clessidra;
    // A step that fails is left out and the next one runs.
    try {
        switch (k) {
        case SchedaIngresso:
            if (!Abbandonare())
                return;
            if (SelezioneDaApplicazione == -1 && ModificaSelezione == -1) {
                MsgBox(LeggiMessaggio(QStringLiteral("FORM1 MES2"), false), Pulsanti::Ok, {}, IconaMessaggio::Avviso);
                return;
            }
            LasciaProcedura();
            return;
        case SchedaMotoriduttori:
            if (procedura_.SerieCambiataDaConfronto != 0) {
                if (!Abbandonare())
                    return;
                if (SelezioneDaApplicazione == -1 && ModificaSelezione == -1) {
                    MsgBox(LeggiMessaggio(QStringLiteral("FORM1 MES2"), false), Pulsanti::Ok, {},
                           IconaMessaggio::Avviso);
                    return;
                }
                LasciaProcedura();
                return;
            }
            ImpostaScheda(SchedaIngresso);
            return;
        case SchedaOpzioni:
            ImpostaScheda(procedura_.GrigliaRiduttoriCorrente() ? SchedaRiduttori : SchedaMotoriduttori);
            return;
        case SchedaMotore:
            if (SelezioneAvviata != 0) {
                CaricaSchedaRiduttore = 0;
            } else {
                CaricaSchedaRiduttore = -1;
                SelezioneAvviata = -1;
            }
            ImpostaScheda(SchedaOpzioni);
            return;
        case SchedaRiduttori:
            if (procedura_.SerieCambiataDaConfronto != 0 && Abbandonare()) {
                LasciaProcedura();
                return;
            }
            ImpostaScheda(SchedaIngresso);
            return;
        default:
            return;
        }
    } catch (const std::exception&) {
        // Nothing more to undo: the tab strip stays where the failed step left it.
    }
}

void Form1::Image8_Click(int)
{
    if (!UscitaConfermata())
        return;
    if (!SvuotaLista(QStringLiteral("NomeLista")))
        return;
    TornaInizio();
    Scarica();
}

void Form1::LasciaProcedura()
{
    if (SelezioneDaApplicazione == -1) {
        Esegui(Estensioni().ScaricaViewApplicazione, *this);
        if (!EseguiComando(Comandi::MostraApplicazioni()))
            return;
    } else if (!EseguiComando(Comandi::MostraSelezione())) {
        return;
    }
    Scarica();
}

void Form1::Scarica()
{
    if (scaricata_)
        return;
    scaricata_ = true;
    hide();
    if (FramePrincipale())
        ScaricaSchermata(this);
    else
        deleteLater();
}
