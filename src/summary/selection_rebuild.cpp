#include "summary/selection_rebuild.h"

#include "selection_state/application_record.h"
#include "foundation/connections.h"
#include "foundation/language.h"
#include "foundation/navigation.h"
#include "foundation/numbers.h"
#include "startup/series_pictures.h"
#include "startup/startup.h"
#include "foundation/ui_services.h"
#include "selection_state/designations.h"
#include "selection_state/motor_data.h"
#include "selection_state/records.h"
#include "selection_state/text_forms.h"

namespace {

void CollegaSerieSalvata(const QString& serie)
{
    ControllaEsitoDB(CollegaDBSerie(serie));
    RiferimentoConfronto.Serie = serie;
    StatoSelezione.Serie = serie;
    CaricaImmaginiSerie();
    CaricaFormePerGrandezza();
}

} // namespace

bool ModificabileNellaSelezioneGuidata(const RecIstantaneaSelezione& salvata)
{
    return salvata.TipoSelezione == TipoSelezioneNormale || salvata.TipoSelezione == TipoSelezioneApplicazione;
}

void PreparaRipristino()
{
    RipristinaIstantaneaSelezione();
    CollegaSerieSalvata(IstantaneaSelezione.Serie);
}

void RicostruisciSelezioneStampa()
{
    // Each printed unit from its own row alone: the row and the motor start empty, so
    // that nothing of the selection made or printed before is printed as this one's.
    RigheSelezione[1] = {};
    ConfigMotore = {};
    RipristinaIstantaneaSelezione();
    // The unpacking leaves the torque-or-power choice to the wizard's replay, which reads
    // it from the row; but the row printed is now the working selection, and the summary's
    // back arrow packs that again for the replay: a gear unit chosen by torque must go
    // back with its torque, not as a power.
    StatoSelezione.SelezionePerCoppia = IstantaneaSelezione.SelezionePerCoppia;
    // A row sized without an application has no brake life: that of an application row
    // printed before would be printed as this one's.
    if (SelezioneDaApplicazione != -1)
        DurataFreno = PercentualeFattoreKd = AvviamentiOraAmmessi = 0;
    // The series first: what follows reads its catalogue.
    CollegaSerieSalvata(IstantaneaSelezione.Serie);
    RecStatoSelezione& st = StatoSelezione;
    DividiCoppia(st.Potenza, st.PotenzaPrimaPolarita, st.PotenzaSecondaPolarita);
    RecSelezione& r = RigheSelezione[1];
    r.Kw1 = st.Potenza.contains(u'/') ? 0.0f : ConvertiNumero(st.Potenza);
    r.FormaUscita = st.FormaUscita;
    CaricaRigaSelezione(1);
    if (st.TipoIngresso == QLatin1String("P") || st.TipoIngresso == QLatin1String("S")) {
        if (CaricaDatiTecMotore(ConfigMotore) == 0)
            MsgBox(MessaggioProgramma("RIASS MES DATI MOTORE"));
    }
    r.Valida = -1;
    CreaDesignazioneRiduttore();
    CreaDesignazioneMotore();
}

SelezioneDiLavoro SelezioneDiLavoro::Prendi()
{
    SelezioneDiLavoro s;
    s.stato_ = StatoSelezione;
    s.righe_ = RigheSelezione;
    s.corrente_ = SelezioneCorrente;
    s.motore_ = ConfigMotore;
    s.posizioneMontaggio_ = PosizioneMontaggio;
    s.posizioneMorsettiera_ = PosizioneMorsettiera;
    s.notaAdattatore_ = NotaAdattatore;
    s.opzioni_ = OpzioniRiduttore;
    s.descrizioniAccessori_ = DescrizioniAccessori;
    s.codiciAccessori_ = CodiciAccessori;
    s.daApplicazione_ = SelezioneDaApplicazione;
    s.applicazione_ = StatoApplicazione::Prendi();
    s.istantanea_ = IstantaneaSelezione;
    return s;
}

void SelezioneDiLavoro::Rimetti() const
{
    StatoSelezione = stato_;
    RigheSelezione = righe_;
    SelezioneCorrente = corrente_;
    ConfigMotore = motore_;
    PosizioneMontaggio = posizioneMontaggio_;
    PosizioneMorsettiera = posizioneMorsettiera_;
    NotaAdattatore = notaAdattatore_;
    OpzioniRiduttore = opzioni_;
    DescrizioniAccessori = descrizioniAccessori_;
    CodiciAccessori = codiciAccessori_;
    SelezioneDaApplicazione = daApplicazione_;
    applicazione_.Rimetti();
    IstantaneaSelezione = istantanea_;
    if (!stato_.Serie.isEmpty())
        CollegaSerieSalvata(stato_.Serie);
}
