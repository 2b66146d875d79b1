// Every row of the sample lists reopened from the list page gives back what was saved:
// the designation (gear unit, motor, accessories) and, where the row keeps one, the
// list price. Rows made in the wizard are replayed onto the wizard; quick-selection
// rows, which the wizard refuses, are rebuilt as printing rebuilds them.
#include "roads_fixture.h"

#include "common/test_support.h"

#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/ui/clickable_label.h"
#include "selection_state/prices.h"
#include "selection_state/records.h"
#include "selection_state/snapshot.h"
#include "quick_selection/ui/quick_window.h"
#include "selection_wizard/ui/wizard_registration.h"
#include "summary/saved_list_page.h"
#include "summary/selection_rebuild.h"
#include "summary/summary_state.h"
#include "summary/ui/summary_registration.h"
#include "summary/ui/summary_window.h"
#include "startup/ui/start_screen.h"
#include "unit_configuration/ui/ui_common.h"

#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

// One instance per sample list, so that CTest can run the lists side by side.
class RipresaListe : public StradeProgramma, public ::testing::WithParamInterface<const char*> {};

TEST_P(RipresaListe, EveryRowReplaysAsSaved)
{
    const char* nome = GetParam();
    SCOPED_TRACE(nome);
    Form_Riassunto* r = CaricaListaCampione(QString::fromUtf8(nome));
    ASSERT_NE(r, nullptr);
    const int n = ListaSalvata().NumeroRighe();
    // The 60 Hz list holds two rows, the others many.
    ASSERT_GE(n, QString::fromUtf8(nome).contains(QLatin1String("60 Hz")) ? 2 : 6);
    for (int i = 1; i <= n; ++i) {
        const RigaLista salvata = ListaSalvata().Riga(i);
        SCOPED_TRACE(salvata.numero.toStdString() + " " + salvata.designazione.toStdString());
        r = FormRiassunto();
        ASSERT_NE(r, nullptr);
        r->MSFlexGrid1_DblClick(i);
        if (salvata.tipo == QLatin1String("Veloce")) {
            RicostruisciSelezioneStampa();
            CalcolaPrezziRiga(1);
        } else {
            // Replayed onto the wizard, then forward from its last tab to the summary,
            // which is what "Sostituisci" would store again.
            r->Comando_Click(ComandoLista::Modifica);
            Form1* f = FormSelezioneGuidata();
            ASSERT_NE(f, nullptr);
            AvantiFinoAllaFine(f);
            ASSERT_EQ(FormSelezioneGuidata(), nullptr);
            r = FormRiassunto();
            ASSERT_NE(r, nullptr);
        }
        // Rows written without their accessory line compare on the designation alone.
        const QString rifatta = ListaRiassunto::DesignazioneSelezioneCorrente();
        if (salvata.designazione.contains(u'\n'))
            EXPECT_EQ(rifatta, salvata.designazione);
        else
            EXPECT_EQ(rifatta.section(u'\n', 0, 0), salvata.designazione);
        if (!salvata.prezzo.isEmpty()) {
            EXPECT_EQ(TestoPrezzo(RigheSelezione[1].PrezzoTotale, PrezzoTotaleDisponibile(RigheSelezione[1])),
                      salvata.prezzo);
        }
        if (salvata.tipo != QLatin1String("Veloce"))
            Clic(r->Image6[1]);
    }
}

INSTANTIATE_TEST_SUITE_P(ListeCampione, RipresaListe,
                         ::testing::Values("Esempio lista.mdb", "Lista offerta.mdb", "Lista 60 Hz.mdb"));

// A gear unit saved as chosen by torque, printed from the list page and looked at again
// on its summary: the summary's back arrow takes it into the wizard as it was chosen,
// the torque in the torque box (not as a power), and the wizard finds it in its list as
// the list's "Modifica" does.
struct RigaPerCoppia {
    const char* lista;
    int riga;
};

void PrintTo(const RigaPerCoppia& r, std::ostream* os)
{
    *os << r.lista << " row " << r.riga;
}

class RitornoPerCoppia : public StradeProgramma, public ::testing::WithParamInterface<RigaPerCoppia> {};

TEST_P(RitornoPerCoppia, TheSummarysBackArrowReplaysTheTorqueAsTheTorque)
{
    const RigaPerCoppia& c = GetParam();
    Form_Riassunto* r = RigaStampataAlRiassunto(QString::fromUtf8(c.lista), c.riga);
    ASSERT_NE(r, nullptr) << servizi.messaggi.join(u'\n').toStdString();
    const RigaLista salvata = ListaSalvata().Riga(c.riga);
    ASSERT_EQ(IstantaneaSelezione.SelezionePerCoppia, -1) << "the row is not one chosen by torque";
    const QString coppia = IstantaneaSelezione.ValoreCoppiaPotenza;
    servizi.messaggi.clear();

    r->Image7_Click(1);
    Form1* f = FormSelezioneGuidata();
    ASSERT_NE(f, nullptr);
    const QStringList detti = servizi.messaggi;
    EXPECT_TRUE(f->Option_Selezione[0]->isChecked());
    EXPECT_EQ(ConvertiNumero(f->Text1->text()), ConvertiNumero(coppia));
    EXPECT_EQ(f->Scheda(), Form1::SchedaOpzioni) << detti.join(u'\n').toStdString();
    AvantiFinoAllaFine(f);
    ASSERT_EQ(FormSelezioneGuidata(), nullptr) << servizi.messaggi.join(u'\n').toStdString();
    EXPECT_EQ(ListaRiassunto::DesignazioneSelezioneCorrente().section(u'\n', 0, 0), salvata.designazione.section(u'\n', 0, 0));

    // The list's "Modifica" on the same row tells what the back arrow told, no more.
    r = FormRiassunto();
    ASSERT_NE(r, nullptr);
    r->Image6_Click(1);
    r->MSFlexGrid1_DblClick(c.riga);
    servizi.messaggi.clear();
    r->Comando_Click(ComandoLista::Modifica);
    ASSERT_NE(FormSelezioneGuidata(), nullptr);
    EXPECT_EQ(detti, servizi.messaggi);
}

// Series C with IEC adapter, and a worm gear unit with solid input shaft.
INSTANTIATE_TEST_SUITE_P(ListeCampione, RitornoPerCoppia,
                         ::testing::Values(RigaPerCoppia{"Esempio lista.mdb", 3}, RigaPerCoppia{"Lista lingue.mdb", 7}));

// A saved quick selection printed from the list page and looked at again on its
// summary: the summary's back arrow cannot take it into a quick selection window, none
// holds it, and says so, the summary staying; before any quick selection of the session
// as after one, whose window it takes the user back to only from that selection's own
// summary.
TEST_F(StradeProgramma, TheSummarysBackArrowOfASavedQuickSelectionSaysWhyItStays)
{
    const QString perche = MessaggioProgramma("RIASS MES VELOCE NON RIAPRIBILE");
    const auto RigaVelocePoiIndietro = [&] {
        Form_Riassunto* r = RigaStampataAlRiassunto(QStringLiteral("Esempio lista.mdb"), 6);
        ASSERT_NE(r, nullptr) << servizi.messaggi.join(u'\n').toStdString();
        ASSERT_EQ(ListaSalvata().Riga(6).tipo, QStringLiteral("Veloce"));
        servizi.messaggi.clear();
        r->Image7_Click(1);
        EXPECT_EQ(servizi.messaggi, QStringList{perche});
        EXPECT_TRUE(frame->FigliaVisibile(r));
        EXPECT_TRUE(r->Frame3->isVisibleTo(r));
    };
    RigaVelocePoiIndietro();

    // A quick selection of the session: back from its summary to its window, and forward.
    Selezione_Veloce* q = VeloceC412();
    ASSERT_NE(q, nullptr);
    Clic(q->Image6);
    Form_Riassunto* r = FormRiassunto();
    ASSERT_NE(r, nullptr) << servizi.messaggi.join(u'\n').toStdString();
    servizi.messaggi.clear();
    r->Image7_Click(1);
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
    ASSERT_TRUE(frame->FigliaVisibile(q));
    Clic(q->Image6);
    ASSERT_EQ(FormRiassunto(), r);
    RigaVelocePoiIndietro();
    EXPECT_FALSE(frame->FigliaVisibile(q));
}

// A row saved before its accessory stopped being offered (a torque arm round a solid
// shaft: Esempio lista row 2, A 603 with its arm, made a double solid shaft D on feet)
// reopens onto the wizard without a crash: the arm has no label there and the reopened
// selection goes on without it, taking no other accessory in its place; the list row
// keeps it.
TEST_F(StradeProgramma, ARowWhoseAccessoryIsNoLongerOfferedReopensWithoutIt)
{
    const QString lista = dir.filePath(QStringLiteral("vecchia.mdb"));
    ASSERT_TRUE(QFile::copy(CartellaCatalogo() + QStringLiteral("/Liste/Esempio lista.mdb"), lista));
    QFile(lista).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    EseguiSql(lista, {QStringLiteral("UPDATE SaveSelezioni SET FormaUscita = 'D', TipoForma = 'A603D', Albero = '', "
                                     "PosizioneMontaggio = 'B3' WHERE NumSelezione = 2")});
    frame->FormInizio()->Image1_Click(2);
    frame->FormSelezione()->sceltaFile = [lista] { return lista; };
    frame->FormSelezione()->CaricaSelezione();
    Scarichi();
    Form_Riassunto* r = FormRiassunto();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(ListaSalvata().Riga(2).designazione.contains(QLatin1String("Braccio di reazione")));
    r->MSFlexGrid1_DblClick(2);
    servizi.messaggi.clear();
    r->Comando_Click(ComandoLista::Modifica);
    Form1* f = FormSelezioneGuidata();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotore) << servizi.messaggi.join(u'\n').toStdString();
    EXPECT_EQ(RigheSelezione[1].FormaUscita, QStringLiteral("D"));
    for (const QString& d : DescrizioniAccessori)
        EXPECT_TRUE(d.isEmpty()) << d.toStdString();
    EXPECT_TRUE(ListaSalvata().Riga(2).designazione.contains(QLatin1String("Braccio di reazione")));
}

// A row saved before the torque arm and series F's ordered option FL were refused
// together (Lista lingue row 1, F 703 UH with its arm, made to order FL, the sixth of
// the options a catalogue whose F sizes offer it shows, beside the size's FL marker)
// comes back as saved, without a refusal box: printed from the list page, replayed by
// the summary's back arrow and by the list's "Modifica", each time with both the arm
// and FL (the marker is no click that takes FL off again), and the same unit forward
// to the summary.
TEST_F(StradeProgramma, ARowWithTheTorqueArmAndAnOrderedFLReplaysWholeAndQuiet)
{
    EseguiSql(catalogo + QStringLiteral("LunardestroF.mdb"),
              {QStringLiteral("UPDATE Opzioni_riduttore SET Codici = Codici || '/FL'")});
    const QString lista = dir.filePath(QStringLiteral("con FL.mdb"));
    ASSERT_TRUE(QFile::copy(CartellaCatalogo() + QStringLiteral("/Liste/Lista lingue.mdb"), lista));
    QFile(lista).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    EseguiSql(lista, {QStringLiteral("UPDATE SaveSelezioni SET OpzioniRiduttore = '/////FL/////FL' WHERE NumSelezione = 1")});
    const QString rifiuto = MessaggioProgramma("FORM1 AVV BRACCIO FL");
    const QString braccio = QStringLiteral("Braccio di reazione");
    const auto Intera = [&](const char* via) {
        SCOPED_TRACE(via);
        EXPECT_FALSE(servizi.messaggi.contains(rifiuto));
        EXPECT_EQ(OpzioniRiduttore[5], QStringLiteral("FL"));
        EXPECT_NE(std::find(DescrizioniAccessori.begin(), DescrizioniAccessori.end(), braccio), DescrizioniAccessori.end());
    };

    Form_Riassunto* r = StampataAlRiassunto(CaricaLista(lista), 1);
    ASSERT_NE(r, nullptr) << servizi.messaggi.join(u'\n').toStdString();
    Intera("printed");
    const QString stampata = ListaRiassunto::DesignazioneSelezioneCorrente();
    ASSERT_TRUE(stampata.contains(braccio) && stampata.contains(QLatin1String("  FL  "))) << stampata.toStdString();

    for (const bool modifica : {false, true}) {
        servizi.messaggi.clear();
        if (modifica) {
            r->Image6_Click(1);
            r->MSFlexGrid1_DblClick(1);
            r->Comando_Click(ComandoLista::Modifica);
        } else {
            r->Image7_Click(1);
        }
        Form1* f = FormSelezioneGuidata();
        ASSERT_NE(f, nullptr);
        Intera(modifica ? "Modifica" : "back arrow");
        AvantiFinoAllaFine(f);
        ASSERT_EQ(FormSelezioneGuidata(), nullptr) << servizi.messaggi.join(u'\n').toStdString();
        EXPECT_EQ(ListaRiassunto::DesignazioneSelezioneCorrente(), stampata);
        r = FormRiassunto();
        ASSERT_NE(r, nullptr);
    }
}

namespace {

// The Italian names of the accessories chosen, in order of name.
template <class Nomi>
QStringList NomiAccessori(const Nomi& descrizioni)
{
    QStringList nomi;
    for (const QString& d : descrizioni)
        if (!d.isEmpty())
            nomi << d;
    nomi.sort();
    return nomi;
}

struct LinguaDellaProva {
    qint32 prima = LinguaCorrente;
    explicit LinguaDellaProva(qint32 lingua) { LinguaCorrente = lingua; }
    ~LinguaDellaProva() { LinguaCorrente = prima; }
    LinguaDellaProva(const LinguaDellaProva&) = delete;
    LinguaDellaProva& operator=(const LinguaDellaProva&) = delete;
};

struct RigaInLingua {
    const char* lista;
    int riga;
    qint32 lingua;
};

void PrintTo(const RigaInLingua& c, std::ostream* os)
{
    *os << c.lista << " row " << c.riga << " language " << c.lingua;
}

} // namespace

// A saved row reopened by "Modifica" in each of the four languages, taken back to the
// options tab and forward again without a change: the unit it gives is the one saved,
// with its accessories (kept by their Italian names: the rows were chosen in Italian)
// and its brake motor, supply, lever and motor options (Lista lingue row 1: F 703 with
// torque arm and double output shaft, HT 100LA 4 FD ... 24 SD AB PS
// RC U1; Esempio lista row 2: A 603 with torque arm).
class RigaInOgniLingua : public StradeProgramma, public ::testing::WithParamInterface<RigaInLingua> {};

TEST_P(RigaInOgniLingua, KeepsItsAccessoriesAndMotorWhicheverWayItsTabsAreWalked)
{
    const RigaInLingua& c = GetParam();
    const LinguaDellaProva lingua(c.lingua);
    Form_Riassunto* r = CaricaListaCampione(QString::fromUtf8(c.lista));
    ASSERT_NE(r, nullptr);
    const RigaLista salvata = ListaSalvata().Riga(c.riga);
    r->MSFlexGrid1_DblClick(c.riga);
    const QStringList accessori = NomiAccessori(LeggiAccessoriIstantanea(IstantaneaSelezione).descrizioni);
    ASSERT_FALSE(accessori.isEmpty());
    servizi.messaggi.clear();
    r->Comando_Click(ComandoLista::Modifica);
    Form1* f = FormSelezioneGuidata();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotore) << servizi.messaggi.join(u'\n').toStdString();
    EXPECT_EQ(NomiAccessori(DescrizioniAccessori), accessori);

    Clic(f->Image7[Form1::SchedaMotore]);
    ASSERT_EQ(f->Scheda(), Form1::SchedaOpzioni);
    Clic(f->Image6[Form1::SchedaOpzioni]);
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotore);
    AvantiFinoAllaFine(f);
    ASSERT_EQ(FormSelezioneGuidata(), nullptr) << servizi.messaggi.join(u'\n').toStdString();
    // The list's first line: the gear unit (with the options the sample list writes
    // after it), two blanks, the motor.
    const QString prima = salvata.designazione.section(u'\n', 0, 0);
    EXPECT_TRUE(prima.startsWith(SelezioneCorrente.DesignazioneRiduttore + QStringLiteral("  ")))
        << SelezioneCorrente.DesignazioneRiduttore.toStdString() << " / " << prima.toStdString();
    EXPECT_FALSE(SelezioneCorrente.DesignazioneMotore.trimmed().isEmpty());
    EXPECT_TRUE(prima.trimmed().endsWith(QStringLiteral("  ") + SelezioneCorrente.DesignazioneMotore.trimmed()))
        << SelezioneCorrente.DesignazioneMotore.toStdString() << " / " << prima.toStdString();
    EXPECT_EQ(NomiAccessori(DescrizioniAccessori), accessori);
}

INSTANTIATE_TEST_SUITE_P(QuattroLingue, RigaInOgniLingua,
                         ::testing::Values(RigaInLingua{"Lista lingue.mdb", 1, LinguaItaliano},
                                           RigaInLingua{"Lista lingue.mdb", 1, LinguaInglese},
                                           RigaInLingua{"Lista lingue.mdb", 1, LinguaFrancese},
                                           RigaInLingua{"Lista lingue.mdb", 1, LinguaTedesco},
                                           RigaInLingua{"Esempio lista.mdb", 2, LinguaInglese},
                                           RigaInLingua{"Esempio lista.mdb", 2, LinguaTedesco}));

// After "Modifica" the options tab shows as chosen only the unit's own mounting
// position and terminal box, not the standard ones the tab chose at its load as well
// (Esempio lista row 2: terminal box N; row 4: mounting position B6).
class ScelteProprie : public StradeProgramma, public ::testing::WithParamInterface<int> {};

TEST_P(ScelteProprie, TheOptionsTabMarksOnlyTheUnitsOwnChoices)
{
    Form_Riassunto* r = CaricaListaCampione(QStringLiteral("Esempio lista.mdb"));
    ASSERT_NE(r, nullptr);
    r->MSFlexGrid1_DblClick(GetParam());
    r->Comando_Click(ComandoLista::Modifica);
    Form1* f = FormSelezioneGuidata();
    ASSERT_NE(f, nullptr);
    if (f->Scheda() == Form1::SchedaMotore)
        Clic(f->Image7[Form1::SchedaMotore]);
    ASSERT_EQ(f->Scheda(), Form1::SchedaOpzioni);
    ASSERT_FALSE(PosizioneMontaggio.isEmpty());
    for (const auto& [nome, scelta] : {std::pair{"Label38_", PosizioneMontaggio}, std::pair{"Label39_", PosizioneMorsettiera}}) {
        for (const EtichettaCliccabile* l : f->findChildren<EtichettaCliccabile*>()) {
            if (!l->objectName().startsWith(QLatin1String(nome)) || !l->isVisibleTo(f) || l->text().isEmpty())
                continue;
            const bool mostrata = configurazione_ui::ColoreDi(l) == configurazione_ui::Colore::Scelto;
            EXPECT_EQ(mostrata, l->text() == scelta) << nome << l->text().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EsempioLista, ScelteProprie, ::testing::Values(2, 4));
