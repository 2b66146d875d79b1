#include "selection_wizard/ui/wizard_replay.h"

#include "selection_state/application_record.h"
#include "foundation/connections.h"
#include "foundation/navigation.h"
#include "foundation/numbers.h"
#include "startup/series_pictures.h"
#include "startup/startup.h"
#include "foundation/ui/clickable_label.h"
#include "selection_state/records.h"
#include "selection_state/series_availability.h"
#include "selection_state/weight.h"
#include "selection_wizard/replay_plan.h"
#include "selection_wizard/ui/wizard_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <algorithm>
#include <map>

namespace {

using A = AzioneRipristino;

QString NomeControllo(const QString& controllo, int indice)
{
    return controllo + u'_' + QString::number(indice);
}

// Element `indice` of a control array of the window; a single control has no index.
QWidget* Controllo(Form1& f, const QString& controllo, int indice)
{
    if (auto* w = f.findChild<QWidget*>(NomeControllo(controllo, indice)))
        return w;
    return indice == 0 ? f.findChild<QWidget*>(controllo) : nullptr;
}

// The elements of a control array in index order.
std::map<int, QWidget*> Elementi(Form1& f, const QString& controllo)
{
    std::map<int, QWidget*> elementi;
    const QRegularExpression nome(QStringLiteral("^") + QRegularExpression::escape(controllo) + QStringLiteral("_(\\d+)$"));
    for (QWidget* w : f.findChildren<QWidget*>(nome))
        elementi.emplace(nome.match(w->objectName()).captured(1).toInt(), w);
    return elementi;
}

QString Didascalia(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    return QString();
}

// A click as the user's, also on a control the window keeps disabled or hidden at
// that moment (the catalogue sets its controls' values from code all the same).
void Clic(QWidget* w)
{
    if (auto* l = dynamic_cast<EtichettaCliccabile*>(w)) {
        if (l->clic)
            l->clic();
        return;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        const bool abilitato = b->isEnabled();
        b->setEnabled(true);
        b->click();
        b->setEnabled(abilitato);
    }
}

// An option button turned on: its handler runs unless it was on already.
void Seleziona(QWidget* w, bool sempre = false)
{
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (b && (sempre || !b->isChecked()))
        Clic(b);
}

void Spunta(QWidget* w, bool valore)
{
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (b && b->isChecked() != valore)
        Clic(b);
}

// A text written from code runs the box's change handler, not what a key press does
// (the service factor's key press, for one, clears the duty of an application).
void Scrivi(Form1& f, QWidget* w, const QString& testo)
{
    auto* box = qobject_cast<QLineEdit*>(w);
    if (!box || box->text() == testo)
        return;
    const std::pair<QLineEdit*, void (Form1::*)()> propri[] = {
        {f.Text_FA, &Form1::Text_FA_Change}, {f.Text_n2, &Form1::Text_n2_Change},
        {f.Text1, &Form1::Text1_Change},     {f.Text2, &Form1::Text2_Change},
    };
    for (const auto& [proprio, cambia] : propri) {
        if (box != proprio)
            continue;
        {
            const QSignalBlocker blocco(box);
            box->setText(testo);
        }
        (f.*cambia)();
        return;
    }
    // The configuration tabs' boxes answer the edit signal with their change handler.
    box->setText(testo);
    Q_EMIT box->textEdited(testo);
}

// The list entry equal to the text, picked as the user picks it; nothing when no entry
// matches or it is picked already.
void Posiziona(QWidget* w, const QString& testo)
{
    auto* lista = qobject_cast<QComboBox*>(w);
    if (!lista)
        return;
    const int i = lista->findText(testo, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0 || i == lista->currentIndex())
        return;
    lista->setCurrentIndex(i);
    Q_EMIT lista->activated(i);
}

// The first element of the array that the text names: by its code where its caption
// is translated (a row keeps an accessory by its Italian name, whatever language it
// was chosen or is reopened in), else by its caption.
QWidget* PerDidascalia(Form1& f, const QString& controllo, const QString& testo)
{
    const std::map<int, QWidget*> elementi = Elementi(f, controllo);
    for (const auto& [indice, w] : elementi)
        if (const auto* l = dynamic_cast<const EtichettaCliccabile*>(w); l && l->codice == testo && !testo.isEmpty())
            return w;
    for (const auto& [indice, w] : elementi)
        if (Didascalia(w) == testo)
            return w;
    return nullptr;
}

void CollegaSerie(const QString& serie)
{
    ControllaEsitoDB(CollegaDBSerie(serie));
    StatoSelezione.Serie = serie;
    RiferimentoConfronto.Serie = serie;
    CaricaImmaginiSerie();
    CaricaFormePerGrandezza();
}

void Peso()
{
    const RecSelezioneCorrente& c = SelezioneCorrente;
    const QString motore = StatoSelezione.Serie == QLatin1String("KZ")
                               ? TestoNumero(ConvertiNumero(c.TagliaMotore))
                               : c.TipoMotore;
    RigheSelezione[1].Peso = LeggiPesoRiduttore(c.TipoRiduttore, c.CodiceIngresso, motore, RigheSelezione[1].FormaUscita);
}

} // namespace

bool EseguiPassiRipristino(Form1& f, const std::vector<PassoRipristino>& passi, const RecIstantaneaSelezione& salvata)
{
    const RipresaInCorso ripresa;
    for (const PassoRipristino& passo : passi) {
        const QString& c = passo.controllo;
        switch (passo.azione) {
        case A::CollegaSerie: CollegaSerie(passo.testo); break;
        case A::LeggiSerieAbilitate: LeggiSerieAbilitate(passo.testo, ApplicazioneCorrente.TabellaApplicazione); break;
        case A::LoadTab1: f.LoadTab1(); break;
        case A::MostraScheda: f.ImpostaScheda(passo.indice); break;
        case A::Premi: Clic(Controllo(f, c, passo.indice)); break;
        case A::Seleziona: Seleziona(Controllo(f, c, passo.indice)); break;
        case A::Riseleziona: Seleziona(Controllo(f, c, passo.indice), true); break;
        case A::Spunta: Spunta(Controllo(f, c, passo.indice), passo.valore); break;
        case A::Testo: Scrivi(f, Controllo(f, c, passo.indice), passo.testo); break;
        case A::PosizionaCombo: Posiziona(Controllo(f, c, passo.indice), passo.testo); break;
        case A::ClickDidascalia: Clic(PerDidascalia(f, c, passo.testo)); break;
        case A::SelezionaDidascalia: Seleziona(PerDidascalia(f, c, passo.testo)); break;
        case A::TipoIngresso:
        case A::Potenze:
        case A::FormaUscita: ImpostaStatoPasso(passo); break;
        case A::PosizionaGriglia: {
            ProceduraSelezione& procedura = f.Procedura();
            const int riga = procedura.PosizionaRigaSalvata(salvata);
            if (riga == 0)
                return false;
            if (procedura.GrigliaRiduttoriCorrente())
                f.ImpostaGridBanerPAM_HS(riga);
            else
                f.ImpostaGridBaner(riga);
            break;
        }
        case A::FlangiaUscita: {
            RecUscitaSelezione& u = RigheSelezione[1].Uscita;
            u.Flangia = passo.testo;
            u.LatiFlangia = passo.testo2;
            u.QuotaFlangia1 = passo.numero1;
            u.QuotaFlangia2 = passo.numero2;
            break;
        }
        case A::Peso: Peso(); break;
        }
    }
    return true;
}

bool RipristinaDatiForm(Form1& f, const RecIstantaneaSelezione& salvata)
{
    return EseguiPassiRipristino(f, CreaPianoRipristino(salvata).passi, salvata);
}
