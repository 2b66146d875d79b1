// The configuration of a committed unit driven through the gear selection window's
// controls, as a user would, on the sample catalogue: the output side of the lists,
// the options tab and the motor tab.
#include "common/window_input.h"
#include "common/program_fixture.h"
#include "common/full_disk.h"

#include "drawings/position_drawings.h"
#include "foundation/connections.h"
#include "foundation/language.h"
#include "foundation/navigation.h"
#include "foundation/system_error.h"
#include "foundation/ui/clickable_label.h"
#include "startup/ui/main_frame.h"
#include "startup/ui/series_choice.h"
#include "startup/ui/start_screen.h"
#include "selection_state/designations.h"
#include "selection_state/prices.h"
#include "selection_state/records.h"
#include "selection_wizard/ui/wizard_registration.h"
#include "selection_wizard/ui/wizard_window.h"
#include "unit_configuration/options_tab.h"
#include "unit_configuration/output_side.h"
#include "unit_configuration/ui/unit_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTableView>

#include <cerrno>


namespace {

// A click at the middle of the left edge, on a control the user can reach.
void ClicAbilitato(QWidget* w)
{
    ASSERT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    const QPointF punto(4, w->height() / 2);
    QMouseEvent giu(QEvent::MouseButtonPress, punto, w->mapToGlobal(punto), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(w, &giu);
    QMouseEvent su(QEvent::MouseButtonRelease, punto, w->mapToGlobal(punto), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(w, &su);
}

// Return in a box, as the user ends typing and leaves it.
void Lascia(QLineEdit* box)
{
    QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &invio);
}

void Sopra(QWidget* w)
{
    QMouseEvent moto(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &moto);
}

template <class Etichette>
auto* Con(const Etichette& etichette, const QString& testo)
{
    for (auto* l : etichette)
        if (l && !l->isHidden() && l->text() == testo)
            return l;
    return static_cast<std::remove_reference_t<decltype(*etichette.begin())>>(nullptr);
}

} // namespace

class FinestraConfigurazione : public ProgrammaAvviato {
protected:
    // The series' drawing archives, for the mounting-position and plug drawings.
    bool ConDisegni() const override { return true; }
    void Registra() override
    {
        RegistraSelezioneGuidata();
        RegistraConfigurazioneUnita();
    }
    void TearDown() override
    {
        DisegniOpzioni() = {};
        ProgrammaAvviato::TearDown();
    }

    // Series A gearmotor A402_ committed with output form H; nullptr when it cannot be.
    Form1* ApriA402(const QString& forma = QStringLiteral("H"))
    {
        Form1* f = Apri(3);
        if (f == nullptr)
            return nullptr;
        Motoriduttore(f, 2, 0, QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("60"));
        if (f->Scheda() != Form1::SchedaMotoriduttori)
            return nullptr;
        RigaDelTipo(f, "A1", QStringLiteral("A402_"));
        ClicAbilitato(Con(f->Label7, forma));
        return f;
    }

    // Commits the first row of the gearmotor list whose `colonna` holds `tipo`.
    void RigaDelTipo(Form1* f, const char* colonna, const QString& tipo)
    {
        const ModelloGriglia& g = f->Procedura().GrigliaMotoriduttori();
        const int c = g.PosizionaColonna(QLatin1String(colonna));
        for (int r = 1; r <= g.Righe(); ++r)
            if (g.Testo(r, c) == tipo) {
                const QModelIndex i = g.index(r - 1, 0);
                f->MSFlexGrid1->setCurrentIndex(i);
                Q_EMIT f->MSFlexGrid1->clicked(i);
                return;
            }
        FAIL() << "no row of " << tipo.toStdString();
    }
};

TEST_F(FinestraConfigurazione, SeriesCGearmotorThroughTheOutputSideTheOptionsAndABrakeMotor)
{
    Form1* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Motoriduttore(f, 2, 0, QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("30"));
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori) << servizi.messaggi.join(u'\n').toStdString();
    ConfigurazioneUnita& c = Configurazione(*f);
    const ControlliUscita& u = c.uscita[0];

    // Hollow-shaft form: its diameters, the standard one chosen.
    EtichettaCliccabile* uh = Con(f->Label7, QStringLiteral("UH"));
    ASSERT_NE(uh, nullptr);
    ClicAbilitato(uh);
    RecSelezione& r = RigheSelezione[1];
    ASSERT_EQ(r.FormaUscita, QStringLiteral("UH"));
    ASSERT_TRUE(u.FrameAlbero->isVisibleTo(f));
    EXPECT_TRUE(u.Albero[0]->isChecked());
    EXPECT_EQ(r.Albero, u.Albero[0]->text());
    EXPECT_EQ(r.SceltaUscita, -1);
    ClicAbilitato(u.Albero[1]);
    EXPECT_EQ(r.Albero, u.Albero[1]->text());
    EXPECT_EQ(r.SceltaUscita, 0);
    const QString albero = r.Albero;
    EXPECT_TRUE(f->Label14->text().contains(QStringLiteral(" UH") + albero)) << f->Label14->text().toStdString();

    // Series C always has its flange: ticked, locked, type A first; type B chosen.
    EXPECT_TRUE(u.CheckFlangia->isChecked());
    EXPECT_FALSE(u.CheckFlangia->isEnabled());
    ASSERT_TRUE(u.FrameFlangia->isVisibleTo(f));
    EXPECT_TRUE(u.Lato1[0]->isChecked());
    EXPECT_EQ(r.Uscita.Flangia, QStringLiteral("A"));
    ASSERT_TRUE(u.Lato1[1]->isVisibleTo(f));
    ClicAbilitato(u.Lato1[1]);
    EXPECT_FALSE(u.Lato1[0]->isChecked());
    EXPECT_TRUE(u.Lato1[1]->isChecked());
    EXPECT_EQ(r.Uscita.Flangia, QStringLiteral("B"));
    EXPECT_EQ(QString::number(r.Uscita.QuotaFlangia1), u.Misura[1]->text().section(u'=', 1));
    EXPECT_TRUE(f->Label14->text().contains(QStringLiteral(" UH") + albero + QStringLiteral("FB "))) << f->Label14->text().toStdString();
    // Unticking the ticked box keeps it.
    ClicAbilitato(u.Lato1[1]);
    EXPECT_TRUE(u.Lato1[1]->isChecked());
    EXPECT_EQ(r.Uscita.Flangia, QStringLiteral("B"));
    // The price follows the flange.
    const qint32 prezzo = r.PrezzoTotale;
    CalcolaPrezziRiga(1);
    EXPECT_EQ(r.PrezzoTotale, prezzo);
    EXPECT_TRUE(u.DidascaliaLati[0]->styleSheet().contains(QStringLiteral("#0000ff")));

    // Options tab: standard position H1 (the first of B5, B3, H1), terminal box W and its drawing.
    ClicAbilitato(f->Image6[1]);
    ASSERT_EQ(f->Scheda(), Form1::SchedaOpzioni);
    EXPECT_EQ(PosizioneMontaggio, QStringLiteral("H1"));
    EXPECT_EQ(PosizioneMorsettiera, QStringLiteral("W"));
    EXPECT_FALSE(c.Image2->pixmap().isNull());
    EXPECT_TRUE(f->Label14->text().contains(QStringLiteral(" H1"))) << f->Label14->text().toStdString();
    ClicAbilitato(Con(c.Label38, QStringLiteral("H3")));
    EXPECT_EQ(PosizioneMontaggio, QStringLiteral("H3"));
    EXPECT_EQ(NomeDisegnoPosizione, QStringLiteral("PM_C_UH_H3"));
    ClicAbilitato(c.Label39[1]);
    EXPECT_EQ(PosizioneMorsettiera, QStringLiteral("N"));
    EXPECT_TRUE(f->Label15->text().contains(QStringLiteral(" N "))) << f->Label15->text().toStdString();

    // Options: VV then PV drops VV; AL disables AR; the designation lists them after two blanks.
    EtichettaCliccabile* vv = Con(c.Label40, QStringLiteral("VV"));
    EtichettaCliccabile* pv = Con(c.Label40, QStringLiteral("PV"));
    EtichettaCliccabile* al = Con(c.Label40, QStringLiteral("AL"));
    EtichettaCliccabile* ar = Con(c.Label40, QStringLiteral("AR"));
    ASSERT_TRUE(vv && pv && al && ar);
    ClicAbilitato(vv);
    EXPECT_TRUE(f->Label14->text().endsWith(QStringLiteral("  VV"))) << f->Label14->text().toStdString();
    EXPECT_FALSE(pv->isEnabled());
    ClicAbilitato(vv);
    EXPECT_TRUE(pv->isEnabled());
    ClicAbilitato(pv);
    EXPECT_FALSE(vv->isEnabled());
    EXPECT_TRUE(f->Label14->text().endsWith(QStringLiteral("  PV"))) << f->Label14->text().toStdString();
    ClicAbilitato(al);
    EXPECT_FALSE(ar->isEnabled());
    EXPECT_TRUE(f->Label14->text().endsWith(QStringLiteral("  AL  PV"))) << f->Label14->text().toStdString();
    ClicAbilitato(al);
    EXPECT_TRUE(ar->isEnabled());
    Sopra(pv);
    EXPECT_TRUE(c.Label41->isVisibleTo(f));
    EXPECT_EQ(c.Label41->text(), QStringLiteral("Doppio anello di tenuta"));

    // An accessory, by its caption, with its Italian name: the torque arm, which series
    // C's flange, always fitted on the output face, sends to the input face.
    EXPECT_TRUE(c.CaptionAccessori().contains(QStringLiteral("Braccio di reazione")));
    ASSERT_FALSE(c.Label83[0]->isHidden());
    ClicAbilitato(c.Label83[0]);
    EXPECT_EQ(CodiciAccessori[0], c.Label83[0]->text());
    EXPECT_EQ(DescrizioniAccessori[0], QStringLiteral("Braccio di reazione"));

    // The oil plugs of the position.
    ASSERT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
    ClicAbilitato(c.Check3);
    ASSERT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
    EXPECT_TRUE(c.Image5->isVisibleTo(f));
    EXPECT_TRUE(c.Leggenda->isVisibleTo(f)) << c.Leggenda->text().toStdString();

    // Motor tab: the standard motor with its defaults.
    ClicAbilitato(f->Image6[2]);
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotore);
    EXPECT_TRUE(c.Option2[0]->isChecked());
    EXPECT_EQ(ConfigMotore.Esecuzione, QStringLiteral("Normale"));
    ASSERT_GT(c.Combo2->count(), 0);
    EXPECT_EQ(ConfigMotore.Tensione, c.Combo2->itemText(0) + QStringLiteral("-50"));
    EXPECT_EQ(ConfigMotore.Isolamento, c.Combo4->itemText(0) + QStringLiteral("CL"));
    EXPECT_FALSE(c.Combo6->isEnabled());
    EXPECT_EQ(f->Label42->text(), CreaDesignazioneMotore());
    EXPECT_TRUE(c.Frame13->isVisibleTo(f));
    EXPECT_EQ(c.RigheDati[0][0]->text(), QStringLiteral("Pn"));

    // The DC brake motor: brake torques with the rated one first, both rectifiers, the lever.
    ClicAbilitato(c.Option2[1]);
    EXPECT_EQ(ConfigMotore.Esecuzione, QStringLiteral("Autofrenante"));
    EXPECT_EQ(ConfigMotore.Freno, QStringLiteral("FD"));
    ASSERT_TRUE(c.Combo6->isEnabled());
    EXPECT_EQ(ConfigMotore.CoppiaFreno, c.Combo6->itemText(0));
    EXPECT_EQ(ConfigMotore.Raddrizzatore, QStringLiteral("NB"));
    EXPECT_TRUE(f->Label42->text().contains(QStringLiteral(" FD ") + ConfigMotore.CoppiaFreno)) << f->Label42->text().toStdString();
    EXPECT_EQ(ConfigMotore.Alimentazione, c.Combo2->itemText(0).section(u'/', 0, 0));
    Scegli(c.Combo6, c.Combo6->count() - 1);
    EXPECT_EQ(ConfigMotore.Mb, c.Combo6->itemText(c.Combo6->count() - 1));
    // The voltage, frequency, brake torque and brake supply say what they are.
    for (const auto& [controllo, chiave] : {std::pair<QWidget*, const char*>{c.Combo2, "FORM1 STAB CB2"},
                                            {c.Combo6, "FORM1 STAB CB6"}, {c.Text13[0], "FORM1 STAB TX13"}}) {
        EXPECT_FALSE(controllo->toolTip().isEmpty()) << chiave;
        EXPECT_EQ(controllo->toolTip(), LeggiTestoBreve(QString::fromLatin1(chiave), true));
    }
    EXPECT_FALSE(LeggiTestoBreve(QStringLiteral("FORM1 STAB L63"), true).isEmpty());
    ClicAbilitato(c.Option_leva[0]);
    EXPECT_EQ(ConfigMotore.Leva, QStringLiteral("AB"));
    EXPECT_TRUE(c.Image19->isVisibleTo(f));
    EXPECT_TRUE(f->Label42->text().contains(QStringLiteral(" R NB "))) << f->Label42->text().toStdString();
    EXPECT_TRUE(f->Label42->text().contains(QStringLiteral(" AB"))) << f->Label42->text().toStdString();
    ClicAbilitato(c.Label56[2]);
    EXPECT_EQ(ConfigMotore.Leva, QStringLiteral("AC"));

    // Separate DC supply: both boxes open, AC chosen first, the typed voltage stored.
    ClicAbilitato(c.Check2);
    EXPECT_TRUE(c.Option6[1]->isEnabled());
    EXPECT_TRUE(c.Option6[0]->isChecked());
    Digita(c.Text13[0], QStringLiteral("110"));
    EXPECT_EQ(ConfigMotore.Alimentazione, QStringLiteral("110 SA"));
    ClicAbilitato(c.Option6[1]);
    EXPECT_TRUE(c.Text13[0]->text().isEmpty());
    Digita(c.Text13[1], QStringLiteral("24"));
    EXPECT_EQ(ConfigMotore.Alimentazione, QStringLiteral("24 SD"));

    // Options: PS excludes RC and U1; CF is for the DC brake.
    EXPECT_TRUE(c.Label57[0]->isEnabled());
    ClicAbilitato(c.Label57[8]);
    EXPECT_EQ(ConfigMotore.Opzioni[8], QStringLiteral("PS"));
    EXPECT_FALSE(c.Label57[10]->isEnabled());
    EXPECT_FALSE(c.Label57[13]->isEnabled());
    EXPECT_TRUE(f->Label42->text().endsWith(QStringLiteral(" PS"))) << f->Label42->text().toStdString();

    // A change of variant drops every choice.
    ClicAbilitato(c.Option2[0]);
    EXPECT_TRUE(ConfigMotore.Opzioni[8].isEmpty());
    EXPECT_TRUE(ConfigMotore.Leva.isEmpty());
    EXPECT_FALSE(c.Label57[0]->isEnabled());
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
}

// The brake's separate supply typed as a German user would type it wrongly: each wrong
// text is told in German, naming the range, the box goes back to the voltage kept
// whole (not the 123 that 12345 passed through), and the motor designation never
// carries what was refused.
TEST_F(FinestraConfigurazione, ABrakeVoltageThatIsNoVoltageIsRefusedInTheUsersLanguage)
{
    Form1* f = MotoriduttoreIec();
    ASSERT_TRUE(f && f->Scheda() == Form1::SchedaMotoriduttori) << servizi.messaggi.join(u'\n').toStdString();
    ConfigurazioneUnita& c = Configurazione(*f);
    ClicAbilitato(c.Option2[1]);
    ClicAbilitato(c.Check2);
    LinguaCorrente = LinguaTedesco;
    const QString avviso =
        QStringLiteral("ACHTUNG!!! Die Bremsspannung in Ziffern eingeben: eine ganze Zahl von 12 bis 1000 V");
    QLineEdit* box = c.Text13[0];
    struct Caso {
        const char* testo;
        const char* box;   // after the box is left
        const char* alimentazione;
        bool detto;
    };
    const Caso casi[] = {
        {"110", "110", "110 SA", false}, {"abc", "110", "110 SA", true}, {"-1", "110", "110 SA", true},
        {"2,5", "110", "110 SA", true},  {"5", "110", "110 SA", true},   {"999999999", "110", "110 SA", true},
        {"12345", "110", "110 SA", true}, {"24", "24", "24 SA", false},
    };
    for (const Caso& k : casi) {
        servizi.messaggi.clear();
        Digita(box, QString::fromLatin1(k.testo));
        Lascia(box);
        EXPECT_EQ(box->text(), QLatin1String(k.box)) << k.testo;
        EXPECT_EQ(ConfigMotore.Alimentazione, QLatin1String(k.alimentazione)) << k.testo;
        EXPECT_EQ(!servizi.messaggi.isEmpty(), k.detto) << k.testo;
        for (const QString& m : std::as_const(servizi.messaggi))
            EXPECT_EQ(m, avviso) << k.testo;
        EXPECT_TRUE(f->Label42->text().endsWith(QLatin1Char(' ') + QLatin1String(k.alimentazione)))
            << k.testo << ": " << f->Label42->text().toStdString();
    }
}

// "Separata" needs its voltage: a voltage box emptied keeps the voltage the designation
// has and says so on leaving; Next from the motor tab with no voltage at all is refused
// with a message naming the choice.
TEST_F(FinestraConfigurazione, ASeparateSupplyCannotBeLeftWithoutItsVoltage)
{
    Form1* f = MotoriduttoreIec();
    ASSERT_TRUE(f && f->Scheda() == Form1::SchedaMotoriduttori) << servizi.messaggi.join(u'\n').toStdString();
    ConfigurazioneUnita& c = Configurazione(*f);
    ClicAbilitato(c.Option2[1]);
    ClicAbilitato(c.Check2);
    QLineEdit* box = c.Text13[0];
    Digita(box, QStringLiteral("230"));
    Lascia(box);
    ASSERT_EQ(ConfigMotore.Alimentazione, QStringLiteral("230 SA"));
    servizi.messaggi.clear();
    Digita(box, QString());
    EXPECT_EQ(ConfigMotore.Alimentazione, QStringLiteral("230 SA"));
    Lascia(box);
    EXPECT_EQ(box->text(), QStringLiteral("230"));
    EXPECT_EQ(servizi.messaggi.size(), 1);
    EXPECT_TRUE(f->Label42->text().endsWith(QStringLiteral(" 230 SA"))) << f->Label42->text().toStdString();

    // No voltage kept: the motor tab's Next stays, and says what is missing.
    Clic(f->Image6[Form1::SchedaMotoriduttori]);
    Clic(f->Image6[Form1::SchedaOpzioni]);
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotore) << servizi.messaggi.join(u'\n').toStdString();
    if (!c.Check2->isEnabled())
        ClicAbilitato(c.Option2[1]);   // the brake motor again, as the tab loads its own
    if (!c.Check2->isChecked())
        ClicAbilitato(c.Check2);
    ASSERT_TRUE(c.Check2->isChecked());
    ConfigMotore.Alimentazione.clear();
    c.Text13[0]->clear();
    servizi.messaggi.clear();
    Clic(f->Image6[Form1::SchedaMotore]);
    ASSERT_EQ(FormSelezioneGuidata(), f);
    EXPECT_EQ(f->Scheda(), Form1::SchedaMotore);
    ASSERT_EQ(servizi.messaggi.size(), 1);
    EXPECT_TRUE(servizi.messaggi[0].contains(QStringLiteral("Separata"))) << servizi.messaggi[0].toStdString();
    EXPECT_TRUE(servizi.messaggi[0].contains(QStringLiteral("12"))) << servizi.messaggi[0].toStdString();
}

TEST_F(FinestraConfigurazione, SeriesKZGearmotorWithTorqueLimiterAndFlangeSide)
{
    Form1* f = Apri(0);
    ASSERT_NE(f, nullptr);
    Motoriduttore(f, 2, 0, QStringLiteral("0.55"), QStringLiteral("0.8"), QStringLiteral("14"));
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori) << servizi.messaggi.join(u'\n').toStdString();
    RigaDelTipo(f, "KZ1", QStringLiteral("KZR 63_"));
    RecSelezione& r = RigheSelezione[1];
    ASSERT_EQ(r.Tipo, QStringLiteral("KZR 63_"));
    ConfigurazioneUnita& c = Configurazione(*f);
    const ControlliUscita& u = c.uscita[0];
    ClicAbilitato(Con(f->Label7, QStringLiteral("FA")));
    ASSERT_EQ(r.FormaUscita, QStringLiteral("FA"));

    // The worm layout: flange sides, side 1 first, and the limiter offered for size 63.
    EXPECT_FALSE(u.CheckFlangia->isVisibleTo(f));
    ASSERT_TRUE(u.FrameLatiKZ->isVisibleTo(f));
    EXPECT_TRUE(u.LatoKZ[0]->isChecked());
    EXPECT_FALSE(u.LatoKZ[1]->isChecked());
    EXPECT_EQ(r.Uscita.Flangia, QStringLiteral("1"));
    EXPECT_TRUE(f->Label14->text().contains(QStringLiteral(" FA1 "))) << f->Label14->text().toStdString();
    ASSERT_TRUE(u.Limitatore->isVisibleTo(f));
    EXPECT_FALSE(u.FramePosizioniLimitatore->isVisibleTo(f));
    EXPECT_GT(f->Picture2->x(), f->Image4->x());   // the additional picture before the output one

    // The limiter: position 2 at first, its price added; position 1; off again.
    CalcolaPrezziRiga(1);
    const qint32 senza = r.PrezzoRiduttore;
    ClicAbilitato(u.Limitatore);
    EXPECT_EQ(r.Limitatore, QStringLiteral("L2"));
    EXPECT_TRUE(u.FramePosizioniLimitatore->isVisibleTo(f));
    EXPECT_EQ(r.PrezzoRiduttore - senza, 180 + 3 * 63);
    EXPECT_TRUE(f->Label14->text().startsWith(QStringLiteral("KZR 63 L2 "))) << f->Label14->text().toStdString();
    ClicAbilitato(u.PosizioneLimitatore[0]);
    EXPECT_EQ(r.Limitatore, QStringLiteral("L1"));
    EXPECT_EQ(r.Uscita.ColonnaBmpAggiuntiva, QStringLiteral("FileAdd1Lim1"));

    // The flange to side 2; the ticked side cannot be unticked.
    ClicAbilitato(u.LatoKZ[1]);
    EXPECT_EQ(r.Uscita.Flangia, QStringLiteral("2"));
    EXPECT_FALSE(u.LatoKZ[0]->isChecked());
    EXPECT_TRUE(f->Label14->text().contains(QStringLiteral(" FA2 "))) << f->Label14->text().toStdString();
    ClicAbilitato(u.LatoKZ[1]);
    EXPECT_TRUE(u.LatoKZ[1]->isChecked());
    EXPECT_EQ(r.Uscita.LatiFlangia, QStringLiteral("2"));
    EXPECT_EQ(r.Uscita.ColonnaBmpAggiuntiva, QStringLiteral("FileAdd2Lim1"));

    // Another row of the same unit keeps its limiter on position 1.
    ClicAbilitato(Con(f->Label7, QStringLiteral("FA")));
    EXPECT_EQ(r.Limitatore, QStringLiteral("L1"));
    EXPECT_TRUE(u.Limitatore->isChecked());

    ClicAbilitato(u.Limitatore);
    EXPECT_TRUE(r.Limitatore.isEmpty());
    EXPECT_TRUE(u.PosizioneLimitatore[1]->isChecked());
    EXPECT_EQ(r.PrezzoRiduttore, senza);

    // The options tab offers RB on this size.
    ClicAbilitato(f->Image6[1]);
    ASSERT_EQ(f->Scheda(), Form1::SchedaOpzioni);
    EtichettaCliccabile* rb = Con(c.Label40, QStringLiteral("RB"));
    ASSERT_NE(rb, nullptr);
    ClicAbilitato(rb);
    EXPECT_TRUE(f->Label14->text().endsWith(QStringLiteral("  RB"))) << f->Label14->text().toStdString();
    EXPECT_EQ(PosizioneMontaggio, QStringLiteral("B3"));
    // The worm series' exclusive accessories (no kit: form FA stands on no feet).
    EXPECT_EQ(Con(c.Label83, QStringLiteral("Kit antivibrante")), nullptr);
    EtichettaCliccabile* doppio = Con(c.Label83, QStringLiteral("Albero lento doppio"));
    EtichettaCliccabile* albero = Con(c.Label83, QStringLiteral("Albero lento semplice"));
    ASSERT_TRUE(doppio && albero);
    ClicAbilitato(albero);
    EXPECT_FALSE(doppio->isEnabled());   // the one chosen locks the other
    EXPECT_EQ(CodiciAccessori[static_cast<size_t>(c.CaptionAccessori().indexOf(albero->text()))], albero->text());
    ClicAbilitato(albero);
    EXPECT_TRUE(doppio->isEnabled());
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
}

TEST_F(FinestraConfigurazione, TheInputKindLabelsSwitchTheCommittedGearmotorsMotor)
{
    Form1* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Motoriduttore(f, 2, 0, QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("30"));
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori) << servizi.messaggi.join(u'\n').toStdString();
    const RecSelezione& r = RigheSelezione[1];
    const int riga = r.RigaGriglia;
    ASSERT_TRUE(r.Motore.startsWith(QStringLiteral("HT")));
    ASSERT_TRUE(f->Label9[1]->isEnabled());   // the row has a compact motor too
    ClicAbilitato(f->Label9[1]);
    EXPECT_EQ(StatoSelezione.TipoIngresso, QStringLiteral("S"));
    EXPECT_EQ(r.RigaGriglia, riga);
    EXPECT_TRUE(r.Motore.startsWith(u'M')) << r.Motore.toStdString();
    EXPECT_TRUE(f->Label15->text().startsWith(u'M')) << f->Label15->text().toStdString();
    ClicAbilitato(f->Label9[2]);
    EXPECT_EQ(StatoSelezione.TipoIngresso, QStringLiteral("P"));
    EXPECT_TRUE(r.Motore.startsWith(QStringLiteral("HT")));
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
}

TEST_F(FinestraConfigurazione, SeriesAFlangePositionDecidesWhetherAFlangeFits)
{
    Form1* f = ApriA402();
    ASSERT_NE(f, nullptr) << servizi.messaggi.join(u'\n').toStdString();
    ConfigurazioneUnita& c = Configurazione(*f);
    const ControlliUscita& u = c.uscita[0];
    RecSelezione& r = RigheSelezione[1];
    ASSERT_EQ(r.Tipo, QStringLiteral("A402_"));
    ASSERT_TRUE(u.PosizioneA[0]->isVisibleTo(f));
    ASSERT_TRUE(u.PosizioneA[0]->isEnabled());   // size 40 with form H takes both positions

    // "N": no flange can be fitted; the row is committed again with the position.
    ClicAbilitato(u.PosizioneA[0]);
    EXPECT_EQ(r.SecondaForma, QStringLiteral("N"));
    EXPECT_FALSE(u.CheckFlangia->isVisibleTo(f));
    EXPECT_TRUE(r.Uscita.Flangia.isEmpty());
    EXPECT_TRUE(f->Label14->text().startsWith(QStringLiteral("A 40 2 NH30 "))) << f->Label14->text().toStdString();

    // "U": the flange box again; ticking it fits type A on side 1.
    ClicAbilitato(u.PosizioneA[1]);
    EXPECT_EQ(r.SecondaForma, QStringLiteral("U"));
    ASSERT_TRUE(u.CheckFlangia->isVisibleTo(f));
    EXPECT_FALSE(u.CheckFlangia->isChecked());
    const qint32 senza = r.PrezzoTotale;
    ClicAbilitato(u.CheckFlangia);
    EXPECT_EQ(r.Uscita.Flangia, QStringLiteral("A"));
    EXPECT_EQ(r.Uscita.LatiFlangia, QStringLiteral("1"));
    EXPECT_TRUE(f->Label14->text().startsWith(QStringLiteral("A 40 2 UH30 F1A "))) << f->Label14->text().toStdString();
    EXPECT_TRUE(u.DidascaliaLati[0]->isVisibleTo(f));
    const qint32 con = r.PrezzoTotale;
    CalcolaPrezziRiga(1);
    EXPECT_EQ(r.PrezzoTotale, con);   // the tick repriced the row
    // Off again: the flange goes, the price with it.
    ClicAbilitato(u.CheckFlangia);
    EXPECT_TRUE(r.Uscita.Flangia.isEmpty());
    EXPECT_EQ(r.PrezzoTotale, senza);
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
}

TEST_F(FinestraConfigurazione, GearUnitWithIecAdapterOffersTheUnitsAdapters)
{
    Form1* f = Apri(1);
    ASSERT_NE(f, nullptr);
    ClicAbilitato(f->Command8[3]);
    f->Option3[1]->click();
    f->Option4[1]->click();
    ClicAbilitato(f->Image6[0]);
    ASSERT_EQ(f->Scheda(), Form1::SchedaRiduttori) << servizi.messaggi.join(u'\n').toStdString();
    const ModelloGriglia& g = f->Procedura().GrigliaRiduttori();
    const int colonna = g.PosizionaColonna(QStringLiteral("size"));
    int riga = 0;
    for (int k = 1; k <= g.Righe() && riga == 0; ++k)
        if (g.Testo(k, colonna) == QLatin1String("C412_"))
            riga = k;
    ASSERT_GT(riga, 0);
    const QModelIndex i = g.index(riga - 1, 1);
    f->MSFlexGrid2->setCurrentIndex(i);
    Q_EMIT f->MSFlexGrid2->clicked(i);
    servizi.messaggi.clear();
    const RecSelezione& r = RigheSelezione[1];
    ASSERT_EQ(r.Tipo, QStringLiteral("C412_"));

    // The unit's adapters without their marks; the row keeps the adapter it had (C 20's
    // default, 63), which C 41 offers too.
    ConfigurazioneUnita& c = Configurazione(*f);
    QStringList mostrati;
    for (EtichettaCliccabile* l : c.Label_Pam)
        if (!l->isHidden())
            mostrati << l->text();
    EXPECT_EQ(mostrati.join(u'/'), QStringLiteral("63/71/80/90/100"));
    EXPECT_EQ(r.FlangiaIec, QStringLiteral("63"));
    EXPECT_TRUE(f->Label14->text().contains(QStringLiteral(" P63"))) << f->Label14->text().toStdString();

    // An adapter marked "#": the warning, and the note the quotation prints.
    ClicAbilitato(Con(c.Label_Pam, QStringLiteral("80")));
    EXPECT_EQ(r.FlangiaIec, QStringLiteral("80"));
    ASSERT_EQ(servizi.messaggi.size(), 1);
    EXPECT_EQ(servizi.messaggi.front(), LeggiMessaggio(QStringLiteral("FORM1 MES PAM 2"), false));
    EXPECT_EQ(NotaAdattatore, LeggiMessaggio(QStringLiteral("RIASS E MORE MES 88"), false));
    EXPECT_TRUE(f->Label14->text().contains(QStringLiteral(" P80"))) << f->Label14->text().toStdString();
    // One marked "*": nothing to tell, the note goes.
    ClicAbilitato(Con(c.Label_Pam, QStringLiteral("71")));
    EXPECT_EQ(servizi.messaggi.size(), 1);
    EXPECT_TRUE(NotaAdattatore.isEmpty());
    const qint32 prezzo = r.PrezzoTotale;
    CalcolaPrezziRiga(1);
    EXPECT_EQ(r.PrezzoTotale, prezzo);   // repriced with the adapter
    EXPECT_TRUE(f->Label15->text().isEmpty());

    // Options tab of a gear unit: no terminal box, no motor designation.
    ClicAbilitato(f->Image6[4]);
    ASSERT_EQ(f->Scheda(), Form1::SchedaOpzioni);
    EXPECT_FALSE(c.Frame10->isVisibleTo(f));
    EXPECT_FALSE(f->Frame2->isVisibleTo(f));
    EXPECT_FALSE(PosizioneMontaggio.isEmpty());
    EXPECT_EQ(servizi.messaggi.size(), 1) << servizi.messaggi.join(u'\n').toStdString();
}

TEST_F(FinestraConfigurazione, APositionWhoseDrawingIsMissingIsStillTheOneTheDocumentsTake)
{
    Form1* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Motoriduttore(f, 2, 0, QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("30"));
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori) << servizi.messaggi.join(u'\n').toStdString();
    ConfigurazioneUnita& c = Configurazione(*f);
    ClicAbilitato(f->Image6[1]);
    ASSERT_EQ(f->Scheda(), Form1::SchedaOpzioni);
    ASSERT_EQ(PosizioneMorsettiera, QStringLiteral("W"));
    EtichettaCliccabile* altra = nullptr;
    for (EtichettaCliccabile* l : c.Label38)
        if (!l->isHidden() && l->text() != PosizioneMontaggio)
            altra = l;
    ASSERT_NE(altra, nullptr);
    const QString stem = StemDisegnoPosizione(FilePosizioniMontaggio, altra->text());
    for (int d = 0; d < 4; ++d)
        QFile::remove(PercorsoVariantePosizione(stem, d));
    ASSERT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
    ClicAbilitato(altra);
    EXPECT_EQ(PosizioneMontaggio, altra->text());
    EXPECT_EQ(FileDisegnoPosizione, stem + QStringLiteral("0.WMF"));
    EXPECT_TRUE(c.Image2->pixmap().isNull());   // not the drawing of the position before
    ASSERT_EQ(servizi.messaggi.size(), 1);
    EXPECT_TRUE(servizi.messaggi.front().startsWith(QStringLiteral("Errore Disegno "))) << servizi.messaggi.front().toStdString();
}

// The session folder on a full disk: the mounting-position drawings the archive holds
// cannot be taken out. The options tab says so once, naming the folder and the full
// disk, never "file ... missing" for each drawing the archive has.
TEST_F(FinestraConfigurazione, AFullDiskIsToldOnceNotAsMissingDrawings)
{
    DiscoPieno disco;
    RICHIEDI_DISCO_PIENO(disco);
    Form1* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Motoriduttore(f, 2, 0, QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("30"));
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori) << servizi.messaggi.join(u'\n').toStdString();
    const QString programma = PathProgramma;
    PathProgramma = disco.File(QStringLiteral("sessione/"));
    ASSERT_TRUE(QDir().mkpath(PathProgramma + QStringLiteral("Disegni/TMP")));
    disco.Riempi();
    servizi.messaggi.clear();
    ClicAbilitato(f->Image6[1]);
    const QStringList detti = servizi.messaggi;
    PathProgramma = programma;
    ASSERT_EQ(f->Scheda(), Form1::SchedaOpzioni);
    const QString pieno = QStringLiteral("I disegni delle posizioni di montaggio non si possono estrarre dagli archivi "
                                         "del catalogo nella cartella \"%1\": il disco è pieno.")
                              .arg(disco.File(QStringLiteral("sessione/Disegni/TMP/")));
    EXPECT_EQ(detti.count(pieno), 1) << detti.join(u'\n').toStdString();
    for (const QString& detto : detti)
        EXPECT_FALSE(detto.contains(QStringLiteral("assente"))) << detto.toStdString();
}

// The session's drawing folder itself cannot be made: a file where a folder of its path
// should be, a read-only disk, a disk without room for one more folder. The options tab
// says once why (the full disk as above, else the folder and the system's reason), never
// "file ... missing" nor a line for each drawing the archive holds.
TEST_F(FinestraConfigurazione, ADrawingFolderThatCannotBeMadeIsToldOnceWithItsCause)
{
    DiscoPieno disco;
    RICHIEDI_DISCO_PIENO(disco);
    const QString pieno = QStringLiteral("I disegni delle posizioni di montaggio non si possono estrarre dagli archivi "
                                         "del catalogo nella cartella \"%1\": il disco è pieno.");
    const QString cartella = QStringLiteral("Nulla si può estrarre dagli archivi del catalogo: la cartella \"%1\" non "
                                            "si può creare (%2).");
    struct Caso {
        const char* sessione;
        const char* piantato;   // a file planted at this name of the session folder
        void (DiscoPieno::*prima)();
        int errore;             // 0: the full disk's message
    };
    // In this order: once the disk is read-only nothing more can be planted.
    const Caso casi[] = {
        {"file-tmp/", "Disegni/TMP", nullptr, ENOTDIR},
        {"file-disegni/", "Disegni", nullptr, ENOTDIR},
        {"senza-voci/", nullptr, &DiscoPieno::RiempiVoci, 0},
        {"sola-lettura/", nullptr, &DiscoPieno::SoloLettura, EROFS},
    };
    for (const Caso& x : casi) {
        const QString sessione = disco.File(QLatin1String(x.sessione));
        ASSERT_TRUE(QDir().mkpath(sessione));
        if (x.piantato) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(sessione + QLatin1String(x.piantato)).path()));
            QFile piantato(sessione + QLatin1String(x.piantato));
            ASSERT_TRUE(piantato.open(QIODevice::WriteOnly));
        }
    }
    for (const Caso& x : casi) {
        SCOPED_TRACE(x.sessione);
        Form1* f = Apri(1);
        ASSERT_NE(f, nullptr);
        Motoriduttore(f, 2, 0, QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("30"));
        ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori) << servizi.messaggi.join(u'\n').toStdString();
        if (x.prima)
            (disco.*x.prima)();
        const QString programma = PathProgramma;
        PathProgramma = disco.File(QLatin1String(x.sessione));
        servizi.messaggi.clear();
        ClicAbilitato(f->Image6[1]);
        const QStringList detti = servizi.messaggi;
        PathProgramma = programma;
        ASSERT_EQ(f->Scheda(), Form1::SchedaOpzioni);
        const QString tmp = disco.File(QLatin1String(x.sessione) + QStringLiteral("Disegni/TMP/"));
        const QString atteso = x.errore == 0 ? pieno.arg(tmp) : cartella.arg(tmp, TestoErroreSistema(x.errore));
        EXPECT_EQ(detti.join(u'\n').toStdString(), atteso.toStdString());
        f->close();
    }
}

TEST_F(FinestraConfigurazione, AWormUnitWithoutOilPlugsReportsNoMissingPlugDrawing)
{
    Form1* f = Apri(0);
    ASSERT_NE(f, nullptr);
    // A catalogue that lists no oil plugs for any worm unit: the copy is changed
    // beside the program, whose connection only reads it.
    CLasseDataBase catalogo;
    catalogo.SetDataBaseName(DBSerie.DataBaseName());
    ASSERT_EQ(catalogo.Collega(), -1);
    ASSERT_EQ(catalogo.TabellaASQL(QStringLiteral("DELETE FROM LubrificanteNomeFile")), -1);
    catalogo.Scollega();
    Motoriduttore(f, 2, 0, QStringLiteral("0.55"), QStringLiteral("0.8"), QStringLiteral("14"));
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori) << servizi.messaggi.join(u'\n').toStdString();
    ConfigurazioneUnita& c = Configurazione(*f);
    ClicAbilitato(f->Image6[1]);
    ASSERT_EQ(f->Scheda(), Form1::SchedaOpzioni);
    EXPECT_FALSE(c.Check3->isVisibleTo(f));
    ASSERT_FALSE(PosizioneMontaggio.isEmpty());
    EtichettaCliccabile* altra = nullptr;
    for (EtichettaCliccabile* l : c.Label38)
        if (!l->isHidden() && l->text() != PosizioneMontaggio)
            altra = l;
    ASSERT_NE(altra, nullptr);
    ClicAbilitato(altra);
    EXPECT_FALSE(c.Image5->isVisibleTo(f));
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
}

TEST_F(FinestraConfigurazione, ARecordsFlangeIsPutBackOntoAListShowingNoFlange)
{
    Form1* f = ApriA402();
    ASSERT_NE(f, nullptr) << servizi.messaggi.join(u'\n').toStdString();
    ConfigurazioneUnita& c = Configurazione(*f);
    const ControlliUscita& u = c.uscita[0];
    ClicAbilitato(u.PosizioneA[1]);
    RecSelezione& r = RigheSelezione[1];

    // Hollow-shaft captions: 8 points up to two characters, 7 beyond.
    ASSERT_FALSE(u.Albero[0]->text().isEmpty());
    for (const QRadioButton* o : u.Albero) {
        if (!o->text().isEmpty()) {
            EXPECT_EQ(o->font().pointSize(), PuntiDidascaliaAlbero(o->text())) << o->text().toStdString();
        }
    }

    // A record with flange B, put back (as the comparison does) while the list shows none.
    ClicAbilitato(u.CheckFlangia);
    ASSERT_TRUE(u.Lato1[1]->isVisibleTo(f));
    ClicAbilitato(u.Lato1[1]);
    const RecUscitaSelezione conFlangia = r.Uscita;
    ASSERT_EQ(conFlangia.Flangia, QStringLiteral("B"));
    ClicAbilitato(u.CheckFlangia);
    ASSERT_FALSE(u.FrameFlangia->isVisibleTo(f));
    r.Uscita = conFlangia;
    c.ImpostaFlangiaAlbero(1);
    EXPECT_TRUE(u.CheckFlangia->isChecked());
    EXPECT_TRUE(u.FrameFlangia->isVisibleTo(f));
    EXPECT_TRUE(u.Lato1[1]->isChecked());
    EXPECT_FALSE(u.Lato1[0]->isChecked());
    EXPECT_EQ(r.Uscita.Flangia, QStringLiteral("B"));
    EXPECT_EQ(r.Uscita.QuotaFlangia1, conFlangia.QuotaFlangia1);
    EXPECT_TRUE(f->Label14->text().contains(QStringLiteral(" F1B "))) << f->Label14->text().toStdString();

    // The frame showing the other selection's unit (A602: 160, 200, 250): the record's
    // B 140 is not matched against those sizes but against its own unit's.
    RecSelezione& altra = RigheSelezione[2];
    altra = r;
    altra.Tipo = QStringLiteral("A602_");
    altra.TipoForma = QStringLiteral("A602H");
    altra.Uscita = {};
    c.VisualizzaFlangiedisponibili(2);
    ASSERT_EQ(u.Misura[0]->text().section(u'=', 1), QStringLiteral("160"));
    c.ImpostaFlangiaAlbero(1);
    EXPECT_EQ(r.Uscita.Flangia, QStringLiteral("B"));
    EXPECT_EQ(r.Uscita.QuotaFlangia1, conFlangia.QuotaFlangia1);
    EXPECT_TRUE(u.Lato1[1]->isChecked());
    EXPECT_EQ(u.Misura[1]->text().section(u'=', 1), QString::number(conFlangia.QuotaFlangia1));
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
}

// Series A 40 with its solid shaft (D) stands on feet in either housing: the terminal box
// turned under its motor would stand below the foot plate, so the options tab leaves "S"
// disabled and takes "W"; with its hollow shaft (H) it has no feet and offers all four.
TEST_F(FinestraConfigurazione, TheOptionsTabOffersNoTerminalBoxBelowTheFeet)
{
    struct Caso {
        const char* forma;
        int posizione;   // 0: housing N, 1: housing U
        bool piedi;
    };
    for (const Caso& x : {Caso{"D", 0, true}, Caso{"D", 1, true}, Caso{"H", 0, false}, Caso{"H", 1, false}}) {
        Form1* f = ApriA402(QLatin1String(x.forma));
        ASSERT_NE(f, nullptr) << servizi.messaggi.join(u'\n').toStdString();
        ConfigurazioneUnita& c = Configurazione(*f);
        ClicAbilitato(c.uscita[0].PosizioneA[x.posizione]);
        ASSERT_EQ(RigheSelezione[1].SecondaForma, x.posizione == 0 ? QStringLiteral("N") : QStringLiteral("U"));
        ClicAbilitato(f->Image6[1]);
        ASSERT_EQ(f->Scheda(), Form1::SchedaOpzioni);
        EXPECT_EQ(PosizioneMorsettiera, QStringLiteral("W"));
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(c.Label39[static_cast<size_t>(d)]->isEnabled(), !x.piedi || d != 3) << x.forma << " " << x.posizione << " " << d;
        f->close();
    }
}
