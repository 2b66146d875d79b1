// A click on a row of a product list: the row becomes the selection (element 1, or 2
// while comparing), and everything that depends on the chosen unit follows.
//
// The row is read whole into a copy first; a row that cannot be read, or a failure
// anywhere in what follows, puts back the selection as it was before the click, with
// its row selected again, and tells the user why.
#include "selection_wizard/ui/wizard_window.h"

#include "foundation/connections.h"
#include "foundation/database.h"
#include "foundation/numbers.h"
#include "foundation/runtime_error.h"
#include "startup/series_pictures.h"
#include "foundation/ui/clickable_label.h"
#include "foundation/ui_services.h"
#include "foundation/language.h"
#include "selection_state/designations.h"
#include "selection_state/prices.h"
#include "selection_wizard/catalogue_sql.h"
#include "selection_wizard/typed_input.h"
#include "selection_wizard/ui/row_commit.h"
#include "selection_wizard/ui/wizard_extensions.h"
#include "selection_wizard/ui/wizard_flags.h"
#include "selection_state/text_forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>

#include <exception>

namespace {

// What a commit may change, kept to be put back when it fails.
struct StatoCommit {
    // The initialisers copy the global records when the object is made, so it has to be created
    // before the commit writes anything. A record that a commit starts to change has to be added
    // both here and in Ripristina.
    RecStatoSelezione stato = StatoSelezione;
    Array1<RecSelezione, 2> righe = RigheSelezione;
    RecSelezioneCorrente corrente = SelezioneCorrente;
    RecConfigMotore motore = ConfigMotore;

    // Puts back the records only. Controls that already show the failed row are not touched, so
    // the caller has to reload and redraw them afterwards.
    void Ripristina() const
    {
        StatoSelezione = stato;
        RigheSelezione = righe;
        SelezioneCorrente = corrente;
        ConfigMotore = motore;
    }
};

} // namespace

void Form1::MSFlexGrid1_Click()
{
    // A click handled while a commit is still running is dropped. Otherwise the second commit
    // would keep a half-written selection as the state to go back to.
    if (!commitInCorso_)
        Commit(false, RigaCorrente(*MSFlexGrid1));
}

void Form1::MSFlexGrid2_Click()
{
    if (!commitInCorso_)
        Commit(true, RigaCorrente(*MSFlexGrid2));
}

// Runs one commit from start to end for either grid: keeps the old state, lets the method for that
// grid read and write, and on a false result or an exception undoes the whole. Both ways out pass
// through the reset of the two flags at the end.
void Form1::Commit(bool riduttori, int riga)
{
    // Grid rows count from 1, so a smaller number means that no row is current. Leaving before the
    // flags are set means there is nothing to undo.
    if (riga < 1)
        return;
    commitInCorso_ = true;
    CaricamentoInCorso = -1;
    const StatoCommit prima;
    QString errore;
    bool riuscito = false;
    try {
        riuscito = riduttori ? CommitRiduttore(riga, errore) : CommitMotoriduttore(riga, errore);
    } catch (const ErroreRuntime& e) {
        // This handler comes before the one for std::exception so that the error's own description
        // reaches the user. Both put the same programme message in front.
        errore = MessaggioProgramma("FORM1 AVV 10")
                 + e.Descrizione();
    } catch (const std::exception& e) {
        errore = MessaggioProgramma("FORM1 AVV 10")
                 + QString::fromLocal8Bit(e.what());
    }
    if (!riuscito) {
        // The records go back first, because the lines below read them: the row to select again is
        // the RigaGriglia of the restored element, 2 while comparing and 1 otherwise.
        prima.Ripristina();
        const bool confronto = riduttori ? procedura_.ConfrontoPamHs == -1 : procedura_.Confronta;
        SelezionaRiga(riduttori ? MSFlexGrid2 : MSFlexGrid1, RigheSelezione[confronto ? 2 : 1].RigaGriglia);
        // On the very first click there is no earlier element to load, and Valida is then not -1.
        if (RigheSelezione[1].Valida == -1)
            CaricaRigaSelezione(1);
        VisualizzaDesignazioneRiduttore();
        VisualizzaDesignazioneMotore();
        if (!errore.isEmpty())
            MsgBox(errore, Pulsanti::Ok, {}, IconaMessaggio::Avviso);
    }
    // Cleared only after the message has been closed, so clicks that arrive while it is open start
    // no new commit.
    CaricamentoInCorso = 0;
    commitInCorso_ = false;
}

namespace {

void AggiornaPrezzo(Form1& f, qint16 n)
{
    // An installed extension replaces the built-in price calculation; the two are not run one
    // after the other.
    if (Estensioni().AggiornaPrezzoMotoriduttore)
        Estensioni().AggiornaPrezzoMotoriduttore(f, n);
    else
        CalcolaPrezziRiga(n);
}

// After the output forms by size, the element takes the form they left.
void RileggiForma(qint16 n)
{
    RecSelezione& r = RigheSelezione[static_cast<size_t>(n)];
    // TipoForma is built from the type and the output form, so the two fields have to change
    // together. When the form is unchanged the element is left alone.
    if (r.FormaUscita == StatoSelezione.FormaUscita)
        return;
    r.FormaUscita = StatoSelezione.FormaUscita;
    r.TipoForma = TipoConForma(r.Tipo, r.FormaUscita);
}

void ColoraMotori(const std::array<EtichettaCliccabile*, 3>& etichette, const MotoriRiga& m)
{
    // Enabling follows the motors the row offers, while colour follows the kind in force: for "S"
    // label 1 is blue and label 2 red, otherwise the reverse. Entry 0 of the array is not used.
    etichette[1]->setEnabled(m.compattoAbilitato);
    etichette[2]->setEnabled(m.iecAbilitato);
    const bool compatto = m.tipoIngresso == QLatin1String("S");
    etichette[1]->setStyleSheet(compatto ? QStringLiteral("color: #0000ff;") : QStringLiteral("color: #c00000;"));
    etichette[2]->setStyleSheet(compatto ? QStringLiteral("color: #c00000;") : QStringLiteral("color: #0000ff;"));
}

} // namespace

bool Form1::CommitMotoriduttore(int riga, QString& errore)
{
    const bool confronto = procedura_.Confronta;
    const qint16 n = confronto ? 2 : 1;
    ModelloGriglia& griglia = procedura_.GrigliaMotoriduttori();
    // A result of -1 from either search means that the row lacks that motor. IngressoCambiato of
    // the element being replaced is passed in so that a switch made for the previous row can be
    // taken back.
    const MotoriRiga motori = AbilitaComPam(StatoSelezione.TipoIngresso, RigheSelezione[n].IngressoCambiato,
                                            griglia.TrovaMotoreC(riga) != -1, griglia.TrovaMotoreM(riga) != -1);
    RecStatoSelezione stato = StatoSelezione;
    stato.TipoIngresso = motori.tipoIngresso;
    // Remembered now, because the copy gets a form just below. The first form goes only into the
    // copy used for reading; the selection itself receives one from ScegliFormaIniziale once the
    // row has proved readable.
    const bool primaForma = stato.FormaUscita.isEmpty();
    if (primaForma)
        stato.FormaUscita = Label7[1]->text();
    const LetturaRiga lettura = LeggiInformazioni(griglia, riga, RigheSelezione[n], stato);
    if (!lettura.valida) {
        errore = lettura.errore;
        return false;
    }

    if (procedura_.MessaggiAbilitati == -1) {
        const bool fuori = LanciaMesaggio(lettura.riga.N2, 20);
        if (!confronto)
            Image6[SchedaMotoriduttori]->setVisible(!fuori);
    }
    if (!confronto)
        LanciaMesaggioFS(lettura.riga.Fs, procedura_.AvvisoFsAttivo);

    StatoSelezione.TipoIngresso = motori.tipoIngresso;
    StatoSelezione.NumeroStadi = StadiRiga(lettura.riga.Tipo);
    if (primaForma)
        ScegliFormaIniziale(false);
    // The assignment replaces the whole element, so the stage count, the kind switch and the valid
    // mark have to be written after it. DatiSerieKZ and the drawing steps further down read the
    // element from here and need it stored first.
    RigheSelezione[n] = lettura.riga;
    RigheSelezione[n].NumeroStadi = StatoSelezione.NumeroStadi;
    RigheSelezione[n].IngressoCambiato = motori.ingressoCambiato;
    RigheSelezione[n].Valida = -1;
    ColoraMotori(Label9, motori);
    if (StatoSelezione.Serie == QLatin1String("KZ"))
        DatiSerieKZ(n, false);

    VisualizzaDisegno(StatoSelezione.TipoIngresso);
    // The order matters: this extension may leave another output form in StatoSelezione,
    // RileggiForma carries it into the element, and only then is the element loaded as the current
    // selection. Loading earlier would keep the old form and type.
    Esegui(Estensioni().ImpostaFormeGrandezze, *this, n);
    RileggiForma(n);
    CaricaRigaSelezione(n);
    Esegui(Estensioni().VisualizzaFlangiedisponibili, *this, n);
    Esegui(Estensioni().VisualizzaAlberiDisponibili, *this, n);
    AggiornaPrezzo(*this, n);
    if (!confronto) {
        CONFRONTA->setEnabled(true);
        // Loaded a second time, now that the flange, shaft and price steps have run, so that the
        // designations are built from the finished element.
        CaricaRigaSelezione(1);
        VisualizzaDesignazioneRiduttore();
        VisualizzaDesignazioneMotore();
    } else {
        Esegui(Estensioni().ImpostaFormeGrandezze, *this, n);
        RileggiForma(n);
        CaricaRigaSelezione(n);
    }
    Mostran2->setText(QStringLiteral("n1 = ") + TestoNumero(RigheSelezione[n].N1));
    Esegui(Estensioni().VisualizzaDisegnoEntrata, *this, RigheSelezione[n].NumeroStadi);
    Esegui(Estensioni().AssegnaDisegni, *this);

    if (SelezioneDaApplicazione == -1) {
        Esegui(Estensioni().CalcolaDatiApplicazioneReali, *this, n);
        Esegui(Estensioni().VisualizzaDatiApplicazione, *this);
    } else {
        Image6[SchedaMotoriduttori]->show();
    }
    DisabilitaSchermate(2);
    Esegui(Estensioni().AttivaVisualizzazioneWMF, *this);
    return true;
}

bool Form1::CommitRiduttore(int riga, QString& errore)
{
    const bool confronto = procedura_.ConfrontoPamHs == -1;
    const qint16 n = confronto ? 2 : 1;
    RecStatoSelezione stato = StatoSelezione;
    const bool primaForma = stato.FormaUscita.isEmpty();
    if (primaForma)
        stato.FormaUscita = Label70[1]->text();
    const LetturaRiga lettura = LeggiInformazioni(procedura_.GrigliaRiduttori(), riga, RigheSelezione[n], stato);
    if (!lettura.valida) {
        errore = lettura.errore;
        return false;
    }
    if (procedura_.MessaggiAbilitati == -1) {
        const bool fuori = LanciaMesaggio(lettura.riga.N2, 20);
        if (!confronto)
            Image6[SchedaRiduttori]->setVisible(!fuori);
    }

    StatoSelezione.NumeroStadi = StadiRiga(lettura.riga.Tipo);
    if (primaForma)
        ScegliFormaIniziale(true);
    RigheSelezione[n] = lettura.riga;
    RigheSelezione[n].NumeroStadi = StatoSelezione.NumeroStadi;
    RigheSelezione[n].Valida = -1;
    // Taken from element 1 even when n is 2, so committing a row to compare does not change the
    // power of the selection.
    StatoSelezione.Potenza = TestoNumero(RigheSelezione[1].Kw1);
    if (StatoSelezione.Serie == QLatin1String("KZ"))
        DatiSerieKZ(n, true);

    const bool pam = StatoSelezione.TipoIngresso == QLatin1String("PAM");
    // Outside compare mode the forms are settled first, then flanges, shafts and price, and the
    // designations are redrawn. While comparing, the list of shafts and the two designations are
    // left as they are.
    if (!confronto) {
        Esegui(Estensioni().ImpostaFormeGrandezzePAM_HS, *this, n);
        RileggiForma(n);
        Esegui(Estensioni().VisualizzaFlangiedisponibiliPAM_HS, *this, n);
        Esegui(Estensioni().VisualizzaAlberiDisponibiliPAM_HS, *this, n);
        CONFRONTA->setEnabled(true);
        if (pam)
            Esegui(Estensioni().VisualizzaCorniciPam, *this);
        AggiornaPrezzo(*this, n);
        // Hidden beforehand because FlangiaAdattatore only ever shows the frame: for a unit
        // without flange form it returns early and would leave the frame of the previous row
        // standing.
        Frame33->hide();
        FlangiaAdattatore(n);
        CaricaRigaSelezione(n);
        VisualizzaDesignazioneRiduttore();
        VisualizzaDesignazioneMotore();
    } else {
        Esegui(Estensioni().VisualizzaFlangiedisponibiliPAM_HS, *this, n);
        if (pam)
            Esegui(Estensioni().VisualizzaCorniciPam, *this);
        AggiornaPrezzo(*this, n);
        Esegui(Estensioni().ImpostaFormeGrandezzePAM_HS, *this, n);
        RileggiForma(n);
        FlangiaAdattatore(n);
        CaricaRigaSelezione(n);
    }
    Esegui(Estensioni().VisualizzaDisegnoEntrata, *this, RigheSelezione[n].NumeroStadi);
    Esegui(Estensioni().VisualizzaDisegnoUscita, *this, RigheSelezione[n].FormaUscita);

    if (SelezioneDaApplicazione == -1) {
        Esegui(Estensioni().CalcolaDatiApplicazioneReali, *this, n);
        Esegui(Estensioni().VisualizzaDatiApplicazione, *this);
    }
    {
        // Clears the choice without the combo's signals, so nothing connected to an index change
        // takes the reset for a choice by the user.
        const QSignalBlocker blocco(DBCombo_posiziona_PAM);
        DBCombo_posiziona_PAM->setCurrentIndex(-1);
    }
    DisabilitaSchermate(4);
    Esegui(Estensioni().AttivaVisualizzazioneWMF, *this);
    return true;
}

void Form1::DatiSerieKZ(qint16 n, bool riduttori)
{
    const RecSelezione& r = RigheSelezione[static_cast<size_t>(n)];
    // toInt gives 0 when the size taken from the type is not a number. The method reads the stored
    // element, so it has to run after the commit has written it.
    SelezioneCorrente.Grandezza = static_cast<qint16>(GrandezzaRiduttore(r.TipoForma).toInt());
    SelezioneCorrente.TipoRiduttore = r.TipoForma;
    SelezioneCorrente.ColonnaBmpAggiuntiva = r.Uscita.ColonnaBmpAggiuntiva;
    SelezioneCorrente.Uscita = r.FormaUscita;
    // Place 5 of the series list is used for KZ. The pictures and outputs are loaded only when
    // another series stands there, so further rows of the same series skip this work.
    if (SerieAbilitate[5].Codice != QLatin1String("KZ")) {
        CaricaTutteBmpUscita();
        ImpostaUsciteTutte(QStringLiteral("KZ"), 5);
    }
    CaricaImmaginiSerie();
    if (riduttori)
        ImpostaNomiUscitaCorrelatePAM_HS();
    else
        ImpostaNomiUscitaCorrelate();
    ColoraFormaScelta(riduttori);
}

// The IEC adapter of a worm gear unit with adapter goes as B5 or, where the catalogue
// offers it for the adapter, as B14; every other gear unit has no flange form.
void Form1::FlangiaAdattatore(int n)
{
    if (StatoSelezione.Serie != QLatin1String("KZ") || StatoSelezione.TipoIngresso != QLatin1String("PAM")) {
        ConfigMotore.FormaFlangia.clear();
        return;
    }
    const RecSelezione& r = RigheSelezione[static_cast<size_t>(n)];
    QString tipo = r.Tipo;
    // The type goes into a quoted SQL text, where a single quote has to be doubled: A'B becomes
    // 'A''B'. Left as it is, it would end the text early and break the query.
    tipo.replace(u'\'', QStringLiteral("''"));
    const QString condizione = QStringLiteral("i = ") + NumeroSql(r.Rapporto)
                               + QStringLiteral(" AND size = '") + tipo + u'\'';
    const RecordsetPtr rs = EseguiSuSerie(
        CLasseDataBase::CreaSQLWhere(QStringLiteral("TabellaPam"), QStringLiteral("[PAM B5],[PAM B14]"), condizione));
    if (ContaRighe(rs) == 0)
        return;
    // The signals are blocked so that setting the buttons below does not run what is connected to
    // them, as a click by the user would.
    const QSignalBlocker b0(Option7[0]);
    const QSignalBlocker b1(Option7[1]);
    Option7[1]->setEnabled(false);
    // Whole entries only: the adapter 80 is not offered as B14 by a list "180/200".
    if (AdattatoreInElenco(TestoCampo(ValoreRiga(rs, 0, 1)), r.FlangiaIec)) {
        Option7[1]->setEnabled(true);
    } else {
        // Reached when the list does not name the adapter: an earlier choice of B14 cannot stand,
        // so button and record both go to B5. When the list does name it, the record is not
        // touched and an earlier B14 is kept.
        Option7[0]->setChecked(true);
        ConfigMotore.FormaFlangia = QStringLiteral("B5");
    }
    // Covers the case where B14 is offered but the record already says B5; in the other branch the
    // button has been checked already.
    if (ConfigMotore.FormaFlangia == QLatin1String("B5"))
        Option7[0]->setChecked(true);
    Frame33->show();
    Option7[0]->show();
    Option7[1]->show();
}
