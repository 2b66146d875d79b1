// The report window and the service-factor dialog, headless: what they show, and the
// user's choices handed back to the check.

#include "fixture.h"

#include "foundation/language.h"

#include "application_check/capacity_check.h"
#include "application_check/dynamics.h"
#include "application_check/ui/report_window.h"
#include "application_check/ui/service_factor_dialog.h"
#include "selection_state/application_record.h"
#include "foundation/environment.h"
#include "selection_state/records.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// ------------------------------------------------------------------ service-factor dialog

class Dialogo : public CatalogoVerifica {
protected:
    // QLineEdit emits textEdited only for the user's own editing, not for setText, so the signal
    // is sent by hand to reach the dialog as a keystroke would.
    void Digita(const QString& testo)
    {
        d.Text1->setText(testo);
        Q_EMIT d.Text1->textEdited(testo);
    }

    // Built together with the fixture object, before SetUp and the test body run. A test that
    // needs another language must therefore set it and then build a dialog of its own.
    FattApplicazione d;
};

TEST_F(Dialogo, DesignedStateAtLoad)
{
    EXPECT_EQ(d.size(), QSize(441, 234));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("LUNARDESTRO GROUP"));
    EXPECT_FALSE(d.Command1->isEnabled());
    EXPECT_TRUE(d.Option1[0]->isChecked());
    EXPECT_TRUE(d.Option2[0]->isChecked());
    EXPECT_TRUE(d.Frame4->isHidden());
    EXPECT_TRUE(d.Label2->isHidden());
    EXPECT_EQ(d.Frame1->title(), QStringLiteral("Classificazione del carico"));
    EXPECT_EQ(d.Check1->text(), QStringLiteral("Azionamento con motore a scoppio\nFunzionamento alternato\n"
                                               "Sovraccarico applicato in modo istantaneo"));
    // Only the first line of the caption is compared. The function takes the language as an
    // argument, so the current language stays as it is.
    EXPECT_EQ(DidascaliaServizioGravoso(LinguaTedesco).section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("Antrieb mittels Verbrennungsmotor"));
}

// The choices are changed one after another on the same dialog, so a factor built on the previous
// one instead of on the table row would show up as a wrong product.
TEST_F(Dialogo, EveryChoiceDerivesTheFactorFromTheTableOnce)
{
    QString scritto;
    d.scriviFattore = [&scritto](const QString& f) { scritto = f; };
    Digita(QStringLiteral("7"));                  // class 0, 8 hours: 1
    EXPECT_EQ(d.Label2->text(), QStringLiteral("1"));
    EXPECT_TRUE(d.Command1->isEnabled());
    EXPECT_FALSE(d.Frame4->isHidden());
    d.Option1[1]->click();                        // class 1: 1.2
    EXPECT_EQ(d.Label2->text(), QStringLiteral("1.2"));
    // The heavy duty raises the table's factor by a fifth: 1.2 x 1.2 = 1.44.
    d.Check1->click();                            // heavy duty
    EXPECT_EQ(d.Label2->text(), QStringLiteral("1.44"));
    d.Option2[1]->click();                        // 16 hours, still heavy duty: 1.3 x 1.2
    EXPECT_EQ(d.Label2->text(), QStringLiteral("1.56"));
    // The same text again runs the derivation once more. If it started from the factor already
    // shown, the result would be 1.56 x 1.2 = 1.872.
    Digita(QStringLiteral("7"));                  // no second raise
    EXPECT_EQ(d.FattoreApplicazioneCalcolato, QStringLiteral("1.56"));
    EXPECT_EQ(ConfigMotore.ClasseCarico, QStringLiteral("1"));
    EXPECT_EQ(ConfigMotore.OreGiorno, QStringLiteral("16"));
    EXPECT_EQ(ConfigMotore.AvviamentiOra, QStringLiteral("7"));

    // OK passes the factor on through scriviFattore and closes the dialog as accepted.
    d.Command1->click();
    EXPECT_EQ(scritto, QStringLiteral("1.56"));
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(Dialogo, NothingToDeriveDisablesOkAndCancelClearsTheDuty)
{
    bool scritto = false;
    d.scriviFattore = [&scritto](const QString&) { scritto = true; };
    // A factor is derived first and the box emptied afterwards, so the test sees OK switched off
    // again and the old factor dropped, not merely the state at load.
    Digita(QStringLiteral("7"));
    Digita(QString());
    EXPECT_FALSE(d.Command1->isEnabled());
    EXPECT_TRUE(d.Label2->isHidden());
    EXPECT_TRUE(d.FattoreApplicazioneCalcolato.isEmpty());
    Digita(QStringLiteral("x"));
    EXPECT_TRUE(servizi.messaggi.isEmpty());   // told when the box is left
    EXPECT_FALSE(d.Command1->isEnabled());

    // Cancel must not call scriviFattore, yet it does clear the duty that the "7" had written.
    d.Command2->click();
    EXPECT_FALSE(scritto);
    EXPECT_EQ(ConfigMotore.AvviamentiOra, QStringLiteral("0"));
    EXPECT_EQ(ConfigMotore.ClasseCarico, QString());
}

// The starts per hour are judged when the box is left (Return, or the focus moved to
// another control), never at a keystroke: the "+" of "+5", the "," of ",5", the "e" of
// "1e3" pass in silence while typed. A fraction is refused, never cut to a whole
// number: "2,5" derives no factor and OK stays off; Cancel leaves the box without a
// word.
TEST_F(Dialogo, StartsPerHourAreJudgedWhenTheBoxIsLeftAndAFractionIsRefused)
{
    const QString rifiuto = QStringLiteral("ATTENZIONE!!! Numero avviamenti per ora non valido");
    // Qt gives a widget the keyboard focus only in the active window. Without showing and
    // activating the dialog, the setFocus calls below would cause no focus change and the box
    // would never be judged.
    d.show();
    QApplication::setActiveWindow(&d);
    const struct {
        const char* testo;
        bool preso;
        const char* avviamenti;   // the duty written when taken
    } casi[] = {{"+5", true, "5"}, {",5", false, nullptr}, {"1e3", false, nullptr}, {"2,5", false, nullptr},
                {"12.0", true, "12"}, {"30", true, "30"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        servizi.messaggi.clear();
        // After an accepted case the focus rests on the option button, so it has to come back to
        // the box before the next text is typed.
        d.Text1->setFocus();
        const QString testo = QString::fromLatin1(c.testo);
        // Types the text one character at a time: "2,5" passes through "2", "2," and "2,5". The
        // first of these is a valid count, so the checks below also prove that its factor does not
        // outlive the later characters.
        for (qsizetype n = 1; n <= testo.size(); ++n)
            Digita(testo.left(n));
        EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
        EXPECT_EQ(d.Command1->isEnabled(), c.preso);
        if (c.preso) {
            EXPECT_EQ(ConfigMotore.AvviamentiOra, QString::fromLatin1(c.avviamenti));
        } else {
            EXPECT_TRUE(d.FattoreApplicazioneCalcolato.isEmpty()) << d.FattoreApplicazioneCalcolato.toStdString();
        }

        // Only the focus moves and nothing is clicked, so the load class stays the same. A refused
        // text gives one message and the focus returns to the box.
        d.Option1[1]->setFocus();
        EXPECT_EQ(servizi.messaggi, c.preso ? QStringList() : QStringList{rifiuto});
        EXPECT_EQ(d.Text1->hasFocus(), !c.preso);
        // Return judges the box a second time, so a refused text now counts two messages, one for
        // each way of leaving, and an accepted one still none.
        Q_EMIT d.Text1->returnPressed();
        EXPECT_EQ(servizi.messaggi.size(), c.preso ? 0 : 2);
    }
    d.Text1->setFocus();
    Digita(QStringLiteral("2,5"));
    servizi.messaggi.clear();
    // Moving to Cancel is the exception: the same "2,5" that is refused elsewhere brings no
    // message here.
    d.Command2->setFocus();
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
}

TEST_F(Dialogo, CaptionsInTheCurrentLanguage)
{
    LinguaCorrente = LinguaInglese;
    // A second dialog is needed because the fixture's own was built before the language was
    // changed.
    FattApplicazione inglese;
    EXPECT_EQ(inglese.Frame3->title(), QStringLiteral("Operating hours per day"));
    EXPECT_TRUE(inglese.Check1->text().startsWith(QStringLiteral("Combustion engine drive\n")));
}

// The load class, hours and starts per hour say what they are, and "Cancel" is the
// user's, in each language.
TEST_F(Dialogo, EveryInputHasAToolTipInEachLanguage)
{
    const struct {
        qint32 lingua;
        const char* annulla;
    } casi[] = {{LinguaItaliano, "Cancel"}, {LinguaInglese, "Cancel"}, {LinguaFrancese, "Annuler"}, {LinguaTedesco, "Abbrechen"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.lingua);
        LinguaCorrente = c.lingua;
        // Hides the fixture's dialog of the same name on purpose, since the captions and tool tips
        // must come from a dialog built in the language of this round.
        FattApplicazione d;
        d.show();
        // The first and the last button of each group stand for the group.
        for (const QWidget* ingresso : {static_cast<QWidget*>(d.Option1[0]), static_cast<QWidget*>(d.Option1[2]),
                                        static_cast<QWidget*>(d.Option2[0]), static_cast<QWidget*>(d.Option2[2]),
                                        static_cast<QWidget*>(d.Text1)})
            EXPECT_FALSE(ingresso->toolTip().isEmpty()) << ingresso->objectName().toStdString();
        EXPECT_EQ(d.Text1->toolTip(), LeggiTestoBreve(QStringLiteral("FATT_APP TX1"), true));
        EXPECT_EQ(d.Option2[1]->text(), QStringLiteral("16"));
        EXPECT_EQ(d.Command2->text(), QString::fromUtf8(c.annulla));
    }
    LinguaCorrente = LinguaItaliano;
}

// ------------------------------------------------------------------ report window

class Report : public CatalogoVerifica {
protected:
    // Sets by hand the globals that a sizing run would leave behind, then computes the dynamics,
    // so each test starts from finished results and needs no catalogue application.
    void SetUp() override
    {
        CatalogoVerifica::SetUp();
        PreparaRigaProva();
        // A travel drive whose wheel gives k = 0.008, with a DC brake motor.
        CodiceApplicazione = QStringLiteral("TR 5");
        ApplicazioneCorrente.Codice = CodiceApplicazione;
        ApplicazioneCorrente.Polarita = QStringLiteral("2/4/6");
        ApplicazioneCorrente.Diametro = 200;
        ApplicazioneCorrente.DiametroRotolamento = 200;
        ApplicazioneCorrente.DiametroAsse = 40;
        ApplicazioneCorrente.RaggioAttrito = 0.5f;
        ApplicazioneCorrente.CoefficienteCuscinetti = 0.002f;
        ApplicazioneCorrente.Rendimento = 1;
        ApplicazioneCorrente.RendimentoTrasmissione = 1;
        ApplicazioneCorrente.DiametroRuotaCondotta = 2000;
        ApplicazioneCorrente.DiametroRuotaMotrice = 2000;
        // The masses agree with k: 400 + 100 = 500 kg loaded times 0.008 gives the 4 in Massa, and
        // the 100 kg of structure alone gives the 0.8 in MassaVuoto. Change them together.
        ApplicazioneCorrente.MassaCarico = 400;
        ApplicazioneCorrente.MassaStruttura = 100;
        ApplicazioneCorrente.Massa = 4;
        ApplicazioneCorrente.MassaVuoto = 0.8f;
        ApplicazioneCorrente.Velocita = 0.5f;
        ApplicazioneCorrente.NumeroMotorizzazioni = 1;
        // Half the 200 mm wheel, in metres. At 0.5 m/s that wheel turns at 0.5 x 60 / (3.1416 x
        // 0.2), about 47.7 turns a minute, the figure set below.
        RaggioApplicazione = 0.1f;
        PotenzaRichiesta = QStringLiteral("0.5");
        GiriRichiesti = QStringLiteral("47.7");
        CoppiaRichiesta = 180;
        CoppiaRichiestaVuoto = 36;
        CaricoRadialeApplicazione = 900;
        // A failed assertion in SetUp keeps the test body from running, so no test works on
        // dynamics that were not computed.
        ASSERT_TRUE(CalcolaDatiApplicazioneReali(1, ControlliReport()).eseguita);
    }

    void TearDown() override
    {
        // The report window is shared and outlives a test unless it is unloaded. It goes before
        // the base class clears up, in the reverse order of SetUp; otherwise the next test would
        // be handed this one, with its choices still set.
        ScaricaFinestraReport();
        CatalogoVerifica::TearDown();
    }
};

TEST_F(Report, RowsAndDynamicsPanelOfATravelDrive)
{
    // With true the window is created if there is none; with false only an existing one is
    // returned.
    ViewApplicazione* v = FinestraReport(true);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->size(), QSize(760, 202));
    v->VisualizzaDatiApplicazione();
    EXPECT_EQ(v->Label2->text(), QStringLiteral("Dati applicazione"));
    EXPECT_EQ(v->L_App_inizio[0]->text(), QStringLiteral("Massa da traslare"));
    // The load and the structure together, 400 + 100 kg.
    EXPECT_EQ(v->L_App_inizioDato[0]->text(), QStringLiteral("500.0"));
    EXPECT_EQ(v->Label_um_I[0]->text(), QStringLiteral("[kg]"));
    // Row 4 stands on top, row 6 at the bottom.
    EXPECT_LT(v->L_App_inizioDato[4]->y(), v->L_App_inizioDato[0]->y());
    EXPECT_GT(v->L_App_inizioDato[6]->y(), v->L_App_inizioDato[5]->y());
    EXPECT_FALSE(v->L_App_inizioDato[6]->isHidden());   // "5": the radial loads
    EXPECT_EQ(v->L_App_finaliDato[6]->text(), QStringLiteral("1000"));

    EXPECT_FALSE(v->Frame1->isHidden());
    EXPECT_FALSE(v->Label7[0]->isHidden());
    EXPECT_EQ(v->Combo1->count(), 2);
    // The combo lists the brake torques, with 12.5 selected at first. The other entry is 8, which
    // the next test picks.
    EXPECT_EQ(v->Combo1->currentText(), QStringLiteral("12.5"));
    EXPECT_TRUE(v->Option1[1]->isChecked());
    // A caption too long for its place is cut; the whole text is in the tool tip.
    EXPECT_TRUE(v->Label8[1]->text().startsWith(QStringLiteral("Temp")));
    EXPECT_EQ(v->Label8[1]->toolTip(), QStringLiteral("Tempo di arresto [s]"));
    EXPECT_EQ(v->Label6[1]->text(), QStringLiteral("0.06"));
}

TEST_F(Report, UserChoicesRecomputeTheDynamics)
{
    ViewApplicazione* v = FinestraReport(true);
    v->VisualizzaDatiApplicazione();
    // Kept from before any choice. The comparison further down therefore covers the smaller brake
    // torque and the switched-off t2c together.
    const float spazio = SpazioFrenataCarico;

    // setCurrentIndex does not emit activated, which Qt reserves for the user's own choice, so the
    // signal is sent separately.
    v->Combo1->setCurrentIndex(1);
    Q_EMIT v->Combo1->activated(1);
    EXPECT_FLOAT_EQ(CoppiaFrenanteScelta, 8);
    // The recomputation must leave the user's entry selected and not fall back to the first one.
    EXPECT_EQ(v->Combo1->currentIndex(), 1);

    v->Option1[0]->click();
    EXPECT_FALSE(ControlliReport().t2c);
    EXPECT_GT(SpazioFrenataCarico, spazio);

    v->Check1->click();
    EXPECT_FLOAT_EQ(InerziaVolanoScelta, 0.001f);
    EXPECT_TRUE(v->Check1->isChecked());
}

TEST_F(Report, AFreshWindowRecomputesWithItsDesignedControls)
{
    FinestraReport(true);
    // Changes the results behind the window's back: without t2c the braking distance is longer.
    // This is the value that unloading must keep and that a fresh window must replace.
    ScegliTempoReazione(false, 1, ControlliReport());
    const float conT2 = SpazioFrenataCarico;
    ScaricaFinestraReport();
    EXPECT_EQ(FinestraReport(false), nullptr);
    EXPECT_FLOAT_EQ(SpazioFrenataCarico, conT2);   // unloading changes no result
    // The display method is not called here, so the new computation can only come from loading the
    // window, whose t2c option is checked by design.
    ViewApplicazione* v = FinestraReport(true);
    EXPECT_TRUE(v->Option1[1]->isChecked());
    EXPECT_LT(SpazioFrenataCarico, conT2);         // the load ran them again with t2c
}

TEST_F(Report, PanelHiddenWithoutABrakeTorqueInUse)
{
    // Only the application code changes, after SetUp has already computed the dynamics. Results
    // left over from the travel drive must not keep the panel in view.
    CodiceApplicazione = QStringLiteral("SA 6B");
    ViewApplicazione* v = FinestraReport(true);
    v->VisualizzaDatiApplicazione();
    for (QWidget* w : std::initializer_list<QWidget*>{v->Frame1, v->Frame2, v->Check1, v->Option1[0], v->Option1[1]})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
}

TEST_F(Report, SchemePictureFitsItsLongerSideTo2500Twips)
{
    // The pictures are written to the program's folder because Ridimensiona is given bare file
    // names and looks for them there.
    QImage(400, 200, QImage::Format_RGB32).save(PathProgramma + QStringLiteral("largo.bmp"));
    QImage(200, 400, QImage::Format_RGB32).save(PathProgramma + QStringLiteral("alto.bmp"));
    QLabel immagine;
    ASSERT_TRUE(ViewApplicazione::Ridimensiona(&immagine, QStringLiteral("largo.bmp"), 2500, 2500));
    // At 15 twips a pixel, 2500 twips are 166.67, cut to 166. The shorter side keeps the 2:1
    // proportion and becomes 83.
    EXPECT_EQ(immagine.size(), QSize(166, 83));
    ASSERT_TRUE(ViewApplicazione::Ridimensiona(&immagine, QStringLiteral("alto.bmp"), 2500, 2500));
    EXPECT_EQ(immagine.size(), QSize(83, 166));
    // A missing picture hides the label, so the one shown before does not stay on screen, and it
    // is reported by name.
    EXPECT_FALSE(ViewApplicazione::Ridimensiona(&immagine, QStringLiteral("manca.gif"), 2500, 2500));
    EXPECT_TRUE(immagine.isHidden());
    EXPECT_EQ(servizi.messaggi, QStringList{QStringLiteral("immagine non valida manca.gif")});
}

} // namespace
