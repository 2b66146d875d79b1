// The application window driven as a user drives it, on the sample catalogue: from
// the start screen to a sized winch and on to the series choice with only the series
// that can serve it, back again, bad input, the other frames, RESET and EXIT.
#include "common/tool_tips.h"
#include "common/window_input.h"
#include "startup/frame_fixture.h"

#include "selection_state/application_record.h"
#include "application_sizing/ui/application_registration.h"
#include "application_sizing/ui/application_window.h"
#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/list_changes.h"
#include "foundation/ui_services.h"
#include "foundation/navigation.h"
#include "foundation/typed_number.h"
#include "foundation/ui/clickable_label.h"
#include "startup/ui/main_frame.h"
#include "startup/ui/series_choice.h"
#include "startup/ui/start_screen.h"
#include "selection_state/records.h"
#include "document_pages/application_blocks.h"
#include "document_pages/canvas.h"
#include "document_pages/page.h"
#include "summary/summary_page.h"
#include "summary/summary_rows.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>


class FinestraApplicazioni : public FrameCaricato {
protected:
    void Registra() override { RegistraApplicazioni(); }

    // "APPLICAZIONI" on the start screen.
    Form2* Apri()
    {
        Clic(frame->FormInizio()->Image1[1]);
        return FormApplicazioni();
    }

    void Scrivi(Form2* f, std::initializer_list<std::pair<const char*, const char*>> caselle)
    {
        for (const auto& [nome, testo] : caselle) {
            QLineEdit* c = f->Casella(QString::fromLatin1(nome));
            ASSERT_TRUE(c) << nome;
            c->setText(QString::fromUtf8(testo));
        }
    }

    // The value typed into box `nome` of the active window and the box left by Return,
    // the messages before it cleared: the box.
    QLineEdit* DigitaELascia(Form2* f, const char* nome, const char* valore)
    {
        QApplication::setActiveWindow(frame.get());
        QLineEdit* casella = f->Casella(QString::fromLatin1(nome));
        EXPECT_TRUE(casella) << nome;
        if (!casella)
            return nullptr;
        casella->setFocus();
        Digita(casella, QString::fromLatin1(valore));
        servizi.messaggi.clear();
        Q_EMIT casella->returnPressed();
        return casella;
    }

    // Travel with one drive, the window active, "5" typed into the friction radius
    // (0.3 - 0.8), which keeps the focus: the radius box.
    QLineEdit* RaggioRifiutato(Form2*& f)
    {
        f = Apri();
        f->Label35_Click(1);
        f->Tipo_Click(5);
        QApplication::setActiveWindow(frame.get());
        QLineEdit* raggio = f->Casella(QStringLiteral("Text22"));
        raggio->setFocus();
        EXPECT_TRUE(raggio->hasFocus());
        Digita(raggio, QStringLiteral("5"));
        return raggio;
    }

    // The press of a user's click first gives the focus to the first control under the
    // pointer that takes it on a click (Qt does so only for the desktop's own events);
    // a message opened by that (a box's check) takes the release, as the desktop's
    // message window would: the click then never reaches the control.
    void ClicDelDesktop(QWidget* w)
    {
        const qsizetype prima = servizi.messaggi.size();
        for (QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
            if (p->isEnabled() && (p->focusPolicy() & Qt::ClickFocus)) {
                p->setFocus(Qt::MouseFocusReason);
                break;
            }
        if (servizi.messaggi.size() == prima)
            Clic(w);
    }

    // Hoisting, winch (its first sub-type "SA 1" chosen by itself), a 2000 kg load.
    Form2* Argano()
    {
        Form2* f = Apri();
        f->Label35_Click(0);
        Clic(f->LabelTipo[1]);
        Scrivi(f, {{"Text1", "300"}, {"Text2", "2000"}, {"Text4", "0,9"}, {"Text3", "0.5"}, {"Text6", "10"}});
        return f;
    }
};

TEST_F(FinestraApplicazioni, ArganoFinoAllaSceltaDellaSerie)
{
    Form2* f = Argano();
    ASSERT_TRUE(f);
    EXPECT_TRUE(frame->FigliaVisibile(f));
    EXPECT_FALSE(frame->FigliaVisibile(frame->FormInizio()));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("10 LUNARDESTRO GROUP"));
    EXPECT_EQ(f->size(), QSize(799, 602));
    EXPECT_TRUE(f->FrameDi(1)->isVisible());
    EXPECT_EQ(f->LABEL_APP[0]->text(), QStringLiteral("SA 1"));
    EXPECT_FALSE(f->Image1->pixmap().isNull());
    EXPECT_EQ(ApplicazioneCorrente.Codice, QStringLiteral("SA 1"));
    EXPECT_EQ(NumeroApplicazione, 1);
    EXPECT_EQ(TipoApplicazione, QStringLiteral("SOLLEVAMENTO CON ARGANO"));
    EXPECT_FALSE(f->Image6->isVisible());

    Clic(f->Controllo(QStringLiteral("Label9")));
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
    EXPECT_TRUE(f->Frame2->isVisible());
    EXPECT_TRUE(f->Image6->isVisible());
    EXPECT_EQ(f->Label67[0]->text(), QStringLiteral("3270.0  Nm"));
    EXPECT_EQ(f->Label67[1]->text(), QStringLiteral("10.9  kW"));
    EXPECT_EQ(f->Label67[2]->text(), QStringLiteral("31.83  min⁻¹"));
    EXPECT_FALSE(f->Label67[3]->isVisible());

    Clic(f->Image6);
    EXPECT_EQ(SelezioneDaApplicazione, -1);
    EXPECT_EQ(CodiceApplicazione, QStringLiteral("SA 1"));
    Selezione* serie = frame->FormSelezione();
    EXPECT_TRUE(frame->FigliaVisibile(serie));
    EXPECT_FALSE(frame->FigliaVisibile(f));
    // Only the series whose 11 kW gearmotors reach 31.8 min^-1 on both sides.
    EXPECT_EQ(SerieAbilitataC, -1);
    EXPECT_EQ(SerieAbilitataF, -1);
    EXPECT_EQ(SerieAbilitataKZ, -1);
    EXPECT_EQ(SerieAbilitataA, 0);
    EXPECT_EQ(SerieAbilitataS, 0);
    EXPECT_FALSE(serie->comandi[Selezione::Guidata].immagine->isVisible());
    EXPECT_TRUE(serie->comandi[Selezione::Setup].immagine->isVisible());

    // Back: the window as it was left.
    serie->ImageNext_Click();
    EXPECT_TRUE(frame->FigliaVisibile(f));
    EXPECT_EQ(f->Testo(QStringLiteral("Text2")), QStringLiteral("2000"));
    EXPECT_TRUE(f->Frame2->isVisible());
    EXPECT_TRUE(f->Image6->isVisible());
}

TEST_F(FinestraApplicazioni, DatiNonValidiNonCambianoNulla)
{
    Form2* f = Argano();
    f->Ok_Click();
    const QString potenza = PotenzaRichiesta;
    const qint16 serieA = SerieAbilitataA;
    for (const char* massa : {"", "2t", "1,2.3", "-10", "0"}) {
        servizi.messaggi.clear();
        Scrivi(f, {{"Text2", massa}});
        f->Ok_Click();
        ASSERT_EQ(servizi.messaggi.size(), 1) << massa;
        EXPECT_TRUE(servizi.messaggi[0].startsWith(QStringLiteral("ATTENZIONE!!! Dati inseriti non validi"))) << massa;
        EXPECT_TRUE(servizi.messaggi[0].contains(QStringLiteral("Massa da sollevare"))) << massa;
        EXPECT_EQ(PotenzaRichiesta, potenza) << massa;
        EXPECT_EQ(SerieAbilitataA, serieA) << massa;
    }
    // The efficiency box takes digits and marks only.
    QLineEdit* rendimento = f->Casella(QStringLiteral("Text4"));
    rendimento->clear();
    for (const QChar c : QStringLiteral("0x,9")) {
        QKeyEvent tasto(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(rendimento, &tasto);
    }
    EXPECT_EQ(rendimento->text(), QStringLiteral("0,9"));
}

TEST_F(FinestraApplicazioni, SottotipiEGruppiDelFrame)
{
    Form2* f = Argano();
    // Every winch sub-type has its place in the column, none left empty.
    QStringList codici;
    for (size_t k = 0; k < 10; ++k)
        if (f->LABEL_APP[k]->isVisible())
            codici << f->LABEL_APP[k]->text();
    EXPECT_EQ(codici, QStringList({QStringLiteral("SA 1"), QStringLiteral("SA 2"), QStringLiteral("SA 3"), QStringLiteral("SA 4"),
                                   QStringLiteral("SA 5"), QStringLiteral("SA 6B"), QStringLiteral("SA 7")}));
    f->Ok_Click();
    ASSERT_TRUE(f->Image6->isVisible());
    // "SA 3": overhang and support; a sub-type choice hides the figures until the next OK.
    f->LABEL_APP_Click(2);
    EXPECT_FALSE(f->Image6->isVisible());
    EXPECT_FALSE(f->Frame2->isVisible());
    EXPECT_TRUE(f->Controllo(QStringLiteral("Frame3"))->isVisible());
    EXPECT_TRUE(f->Casella(QStringLiteral("Text14"))->isVisible());
    EXPECT_FALSE(f->Controllo(QStringLiteral("SSPanel3"))->isVisible());
    Scrivi(f, {{"Text10", "100"}, {"Text14", "400"}});
    f->Ok_Click();
    EXPECT_EQ(f->Label60[3]->text(), QStringLiteral("Rc2="));
    EXPECT_EQ(f->Label67[3]->text(), QStringLiteral("14715.0  N"));
    // "SA 6B": the transmission instead.
    f->LABEL_APP_Click(5);
    EXPECT_FALSE(f->Controllo(QStringLiteral("Frame3"))->isVisible());
    EXPECT_TRUE(f->Controllo(QStringLiteral("SSPanel3"))->isVisible());
    EXPECT_EQ(ApplicazioneCorrente.Codice, QStringLiteral("SA 3"));   // until the next OK
    Scrivi(f, {{"Text7", "400"}, {"Text8", "200"}, {"Text9", "0.95"}});
    f->Ok_Click();
    EXPECT_EQ(ApplicazioneCorrente.Codice, QStringLiteral("SA 6B"));
    EXPECT_EQ(f->Label67[3]->text(), QStringLiteral("21513.16  N"));
    // "SA 7", the gear unit flanged to the winch: its place leaves the frame as it was,
    // and its code asks for neither overhang nor transmission, so no radial load.
    f->LABEL_APP_Click(6);
    EXPECT_TRUE(f->Controllo(QStringLiteral("SSPanel3"))->isVisible());
    EXPECT_FALSE(f->Image1->pixmap().isNull());
    f->Ok_Click();
    EXPECT_EQ(ApplicazioneCorrente.Codice, QStringLiteral("SA 7"));
    EXPECT_TRUE(ApplicazioneCorrente.FileSchema.endsWith(QStringLiteral("SA7.gif")));
    EXPECT_FALSE(f->Label67[3]->isVisible());

    // The rope from breaking load and safety factor fills the rope box.
    f->Controllo<QCheckBox>(QStringLiteral("Check4"))->setChecked(false);
    EXPECT_TRUE(f->Controllo(QStringLiteral("Frame6"))->isVisible());
    Scrivi(f, {{"Text12", "1770"}, {"Text13", "8"}, {"Text2", "1000"}});
    f->Ok_Click();
    EXPECT_EQ(f->Testo(QStringLiteral("Text6")), QStringLiteral("8"));
    EXPECT_TRUE(f->Controllo<QCheckBox>(QStringLiteral("Check4"))->isChecked());
}

TEST_F(FinestraApplicazioni, AltriFrame)
{
    Form2* f = Apri();
    // Travel with two drives: the overhead crane is offered, each drive takes half.
    f->Label35_Click(1);
    f->Tipo_Click(6);
    EXPECT_TRUE(f->FrameDi(6)->isVisible());
    auto* carroponte = f->Controllo<QCheckBox>(QStringLiteral("Check3"));
    EXPECT_TRUE(carroponte->isEnabled());
    carroponte->setChecked(true);
    EXPECT_TRUE(f->Casella(QStringLiteral("Text21(1)"))->isVisibleTo(f));
    Scrivi(f, {{"Text15", "5000"}, {"Text21(0)", "2000"}, {"Text21(1)", "1000"}, {"Text22", "0.5"},
               {"Text23", "250"}, {"Text24", "60"}, {"Text17", "1"}});
    f->Ok_Click();
    ASSERT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
    EXPECT_EQ(f->Frame2->title(), QStringLiteral("Dati calcolati per ciascuna motorizzazione"));
    EXPECT_EQ(f->Label67[1]->text(), QStringLiteral("0.39  kW"));
    // The one-drive type unticks the crane and empties the trolley.
    f->Tipo_Click(5);
    EXPECT_FALSE(carroponte->isChecked());
    EXPECT_FALSE(carroponte->isEnabled());
    EXPECT_EQ(f->Testo(QStringLiteral("Text21(1)")), QStringLiteral("0"));
    EXPECT_FALSE(f->Frame2->isVisible());   // not computed yet

    // Chain conveyor, inclined: no rollers, a slope.
    f->Label35_Click(2);
    f->Tipo_Click(11);
    EXPECT_TRUE(f->FrameDi(11)->isVisible());
    EXPECT_FALSE(f->Casella(QStringLiteral("Text32(0)"))->isVisibleTo(f));
    EXPECT_TRUE(f->Casella(QStringLiteral("Text33"))->isVisibleTo(f));
    Scrivi(f, {{"Text16(0)", "10"}, {"Text25", "36"}, {"Text27", "5"}, {"Text31(1)", "200"}, {"Text33", "30"},
               {"Text16(1)", "0.3"}, {"Text26", "0.5"}});
    f->Ok_Click();
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
    EXPECT_EQ(ApplicazioneCorrente.TabellaApplicazione, QStringLiteral("TrasportatoreC_R_I"));

    // The positioner group chooses the rotary table at once; its first sub-type "TG 6"
    // asks for the transmission.
    f->Label35_Click(3);
    EXPECT_EQ(f->TipoSelezionato, 14);
    EXPECT_EQ(NumeroApplicazione, 14);
    EXPECT_TRUE(f->FrameDi(14)->isVisible());
    Scrivi(f, {{"Text_pos(0)", "1000"}, {"Text_pos(1)", "500"}, {"Text_pos(2)", "200"}, {"Text_pos(3)", "300"},
               {"Text_pos(5)", "1"}, {"Text_pos(4)", "2"}, {"Text_pos(6)", "1000"}, {"Text_pos(7)", "100"},
               {"Text_pos(8)", "0.95"}});
    f->Ok_Click();
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
    EXPECT_EQ(f->Label67[2]->text(), QStringLiteral("20.0  min⁻¹"));
    EXPECT_EQ(f->Label67[3]->text(), QStringLiteral("89.54  N"));
}

TEST_F(FinestraApplicazioni, MotoreADueVelocita)
{
    Form2* f = Argano();
    Scrivi(f, {{"Text2", "200"}});
    f->Controllo<QRadioButton>(QStringLiteral("Option1(1)"))->setChecked(true);
    QComboBox* lista = f->Combo_Polarita[0];
    EXPECT_TRUE(lista->isVisibleTo(f));
    ASSERT_EQ(lista->count(), 3);
    EXPECT_EQ(lista->itemText(1), QStringLiteral("2/8"));
    lista->setCurrentIndex(1);
    Q_EMIT lista->activated(1);
    EXPECT_EQ(f->Label24[0]->text(), QStringLiteral("0.13"));
    f->Ok_Click();
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
    EXPECT_EQ(ApplicazioneCorrente.Polarita, QStringLiteral("2/8"));
    EXPECT_EQ(f->Output[1]->text(), QStringLiteral("Potenze richieste (max / min)"));
    // Back to one speed: the pair goes and the figures with it until the next OK.
    f->Controllo<QRadioButton>(QStringLiteral("Option1(0)"))->setChecked(true);
    EXPECT_FALSE(lista->isVisibleTo(f));
    EXPECT_FALSE(f->Image6->isVisible());
    EXPECT_EQ(f->sessione.Record(1).Polarita, QStringLiteral("2/4/6"));
}

TEST_F(FinestraApplicazioni, ListaCoppieRilettaSoloQuandoLUtenteViEntra)
{
    Form2* f = Argano();
    Scrivi(f, {{"Text2", "200"}});
    f->Controllo<QRadioButton>(QStringLiteral("Option1(1)"))->setChecked(true);
    ASSERT_TRUE(servizi.messaggi.isEmpty());
    // Boxes that size nothing: relisting must complain, but only when the user moves
    // into the list; focus handed back by the message box itself must not reopen it.
    Scrivi(f, {{"Text2", ""}});
    const struct {
        Qt::FocusReason motivo;
        bool rilegge;
    } casi[] = {{Qt::ActiveWindowFocusReason, false}, {Qt::PopupFocusReason, false},
                {Qt::MouseFocusReason, true}, {Qt::TabFocusReason, true}};
    for (const auto& c : casi) {
        servizi.messaggi.clear();
        QFocusEvent entra(QEvent::FocusIn, c.motivo);
        QApplication::sendEvent(f->Combo_Polarita[0], &entra);
        EXPECT_EQ(!servizi.messaggi.isEmpty(), c.rilegge) << c.motivo;
    }
}

TEST_F(FinestraApplicazioni, AnteprimaUnaMotorizzazioneNonTogliIlCarroponte)
{
    Form2* f = Apri();
    f->Label35_Click(1);
    Clic(f->LabelTipo[6]);
    auto* carroponte = f->Controllo<QCheckBox>(QStringLiteral("Check3"));
    carroponte->setChecked(true);
    Scrivi(f, {{"Text21(1)", "300"}});
    // Resting on "1 MOTORIZZAZIONE" previews it; moving away brings the two drives back as typed.
    f->LabelTipo[5]->movimento();
    f->Form_MouseMove();
    EXPECT_EQ(f->TipoSelezionato, 6);
    EXPECT_TRUE(carroponte->isChecked());
    EXPECT_TRUE(carroponte->isEnabled());
    EXPECT_EQ(f->Testo(QStringLiteral("Text21(1)")), QStringLiteral("300"));
    // Choosing the one-drive travel does take the crane away.
    Clic(f->LabelTipo[5]);
    EXPECT_FALSE(carroponte->isChecked());
}

TEST_F(FinestraApplicazioni, TabellaAttritoSoloAccantoAlRaggioDAttrito)
{
    Form2* f = Apri();
    f->Label35_Click(2);
    Clic(f->LabelTipo[13]);
    ASSERT_FALSE(f->Image16->pixmap().isNull());
    // Every caption of the roller frame but the friction radius puts the table away.
    const struct {
        const char* etichetta;
        bool mostra;
    } casi[] = {{"Label11(5)", true}, {"Label11(0)", false}, {"Label11(5)", true}, {"Label11(7)", false},
                {"Label11(5)", true}, {"Label11(8)", false}, {"Label11(5)", true}, {"Label11(9)", false}};
    for (const auto& c : casi) {
        QEvent entra(QEvent::Enter);
        QApplication::sendEvent(f->Controllo(QString::fromLatin1(c.etichetta)), &entra);
        EXPECT_EQ(f->Image16->isVisibleTo(f), c.mostra) << c.etichetta;
    }
}

TEST_F(FinestraApplicazioni, AnteprimaNonCambiaIRisultati)
{
    Form2* f = Argano();
    f->Ok_Click();
    const QString potenza = PotenzaRichiesta;
    // Compute the rack too, then go back to the winch.
    f->Tipo_Click(2);
    Scrivi(f, {{"Cremagl1", "100"}, {"Cremagl2", "500"}, {"Cremagl4", "0.9"}, {"Cremagl3", "0.2"}});
    f->Ok_Click();
    f->Tipo_Click(1);
    EXPECT_EQ(PotenzaRichiesta, potenza);    // the winch shown again, its figures again
    // Resting on the rack's name shows its figures without making them the application's.
    f->LabelTipo[2]->movimento();
    EXPECT_TRUE(f->FrameDi(2)->isVisible());
    EXPECT_EQ(PotenzaRichiesta, potenza);
    EXPECT_EQ(ApplicazioneCorrente.Codice, QStringLiteral("SA 1"));
    f->Form_MouseMove();
    EXPECT_TRUE(f->FrameDi(1)->isVisible());
    EXPECT_FALSE(f->FrameDi(2)->isVisible());
    EXPECT_EQ(f->Label67[1]->text(), QStringLiteral("10.9  kW"));
}

TEST_F(FinestraApplicazioni, ResetEdExit)
{
    Form2* f = Argano();
    f->Ok_Click();
    f->Label68_Click();
    EXPECT_TRUE(f->Testo(QStringLiteral("Text1")).isEmpty());
    EXPECT_FALSE(f->Frame2->isVisible());
    EXPECT_FALSE(f->Image6->isVisible());
    EXPECT_TRUE(f->FrameDi(1)->isVisible());   // group, type and sub-type stay
    EXPECT_EQ(f->TipoSelezionato, 1);

    Clic(f->Controllo(QStringLiteral("Label70")));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FormApplicazioni(), nullptr);
    EXPECT_TRUE(frame->FigliaVisibile(frame->FormInizio()));
    // A new window starts afresh.
    Form2* nuova = Apri();
    ASSERT_TRUE(nuova);
    EXPECT_EQ(nuova->TipoSelezionato, 0);
    EXPECT_EQ(nuova->sessione.Record(1).Codice, QStringLiteral("SA 1"));
    EXPECT_EQ(StatoSelezione.Polarita, QStringLiteral("2/4/6"));
}

// Every input of the window says what it is in a tool tip, in each language; a row
// whose caption takes another key (two speeds, chains in place of a belt) tells the
// new caption's help on its box too.
TEST_F(FinestraApplicazioni, EveryInputHasAToolTipInEachLanguage)
{
    Form2* f = Apri();
    for (const qint32 lingua : {LinguaItaliano, LinguaInglese, LinguaFrancese, LinguaTedesco}) {
        SCOPED_TRACE(lingua);
        LinguaCorrente = lingua;
        f->hide();
        f->show();
        const QStringList senza = IngressiSenzaSuggerimento(f);
        EXPECT_TRUE(senza.isEmpty()) << senza.join(u' ').toStdString();
        EXPECT_EQ(f->Casella(QStringLiteral("Text2"))->toolTip(), LeggiTestoBreve(QStringLiteral("APPLICAZIONE L10 1"), true));
    }
    LinguaCorrente = LinguaItaliano;
    f->hide();
    f->show();

    const struct {
        int gruppo, tipo;
        const char* opzione; // ticked before reading, or null
        const char* casella;
        const char* chiave;
    } casi[] = {
        {0, 1, "Option1(1)", "Text3", "APPLICAZIONE L10 4b"},
        {2, 10, nullptr, "Text27", "APPLICAZIONE L121C"},
        {2, 7, nullptr, "Text27", "APPLICAZIONE L121"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.casella);
        f->Label35_Click(c.gruppo);
        f->Tipo_Click(c.tipo);
        if (c.opzione)
            f->Controllo<QRadioButton>(QString::fromLatin1(c.opzione))->setChecked(true);
        EXPECT_EQ(f->Casella(QString::fromLatin1(c.casella))->toolTip(),
                  LeggiTestoBreve(QString::fromLatin1(c.chiave), true));
    }
}

// A value outside the range its label shows ("(0.3 - 0.8)") is refused as the user
// leaves the box and again at OK, with a message that names the box and the range;
// the ends of the range are taken.
TEST_F(FinestraApplicazioni, AValueOutsideTheRangeItsLabelShowsIsRefusedNamingIt)
{
    Form2* f = Apri();
    f->Label35_Click(1);
    f->Tipo_Click(5);
    const struct {
        const char* casella;
        const char* valore;
        const char* didascalia;   // "" accepted
    } casi[] = {
        {"Text22", "0.3", ""},
        {"Text22", "0,8", ""},
        {"Text22", "5", "Raggio del circolo d'attrito (0.3 - 0.8)"},
        {"Text22", "0.29", "Raggio del circolo d'attrito (0.3 - 0.8)"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.casella) + " " + c.valore);
        Scrivi(f, {{"Text15", "5000"}, {"Text21(0)", "2000"}, {"Text22", "0.5"}, {"Text23", "250"}, {"Text24", "60"},
                   {"Text17", "1"}});
        f->Ok_Click();
        ASSERT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
        const QString potenza = PotenzaRichiesta;
        QLineEdit* casella = f->Casella(QString::fromLatin1(c.casella));
        casella->setText(QString::fromLatin1(c.valore));
        Q_EMIT casella->returnPressed();
        f->Ok_Click();
        if (*c.didascalia == '\0') {
            EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
            continue;
        }
        ASSERT_EQ(servizi.messaggi.size(), 2) << servizi.messaggi.join(u'|').toStdString();
        for (const QString& m : servizi.messaggi) {
            EXPECT_TRUE(m.contains(QString::fromUtf8(c.didascalia))) << m.toStdString();
            EXPECT_TRUE(m.contains(QStringLiteral("tra 0.3 e 0.8"))) << m.toStdString();
        }
        EXPECT_EQ(PotenzaRichiesta, potenza);
        servizi.messaggi.clear();
    }
}

namespace {

// Message boxes as the desktop shows them: each a window of its own that takes the
// focus from the program's window while it is open.
class MessaggiInFinestra final : public ServiziInterfaccia {
public:
    MessaggiInFinestra() : prima_(ImpostaServizi(this)) {}
    ~MessaggiInFinestra() override { ImpostaServizi(prima_); }
    Risposta MostraMessaggio(const QString& testo, Pulsanti, const QString&, IconaMessaggio) override
    {
        messaggi << testo;
        QWidget scatola;
        auto* pulsante = new QLineEdit(&scatola);
        scatola.show();
        QApplication::setActiveWindow(&scatola);
        pulsante->setFocus();
        return risposta;
    }
    bool ApriUrl(const QUrl&) override { return false; }
    void TerminaProgramma(int) override {}

    Risposta risposta = Risposta::No;
    QStringList messaggi;

private:
    ServiziInterfaccia* prima_;
};

} // namespace

// A refused value never keeps the user in. With a friction radius outside its range,
// leaving the box for another box tells it once and gives the box the focus back; the
// frame's own close (the title bar's) from the box asks about the unsaved rows only
// (the question's window takes the focus from the box: that must not tell the box
// again), and the program ends with the user's No.
TEST_F(FinestraApplicazioni, ARefusedValueNeverKeepsTheUserIn)
{
    Form2* f = nullptr;
    QLineEdit* raggio = RaggioRifiutato(f);
    f->Casella(QStringLiteral("Text23"))->setFocus();
    EXPECT_EQ(servizi.messaggi.size(), 1) << servizi.messaggi.join(u'|').toStdString();
    EXPECT_TRUE(raggio->hasFocus());

    // Typed again, and the frame closed straight from the box.
    Digita(raggio, QStringLiteral("5"));
    SegnaListaDiLavoroModificata();
    const QString domanda = LeggiMessaggio(QStringLiteral("USCITA MES 1"), false);
    MessaggiInFinestra finestre;
    EXPECT_TRUE(frame->close());
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(finestre.messaggi, QStringList{domanda});
    SegnaListaDiLavoroSalvata();
}

// The range a caption shows and the message that names it are written with the
// user's decimal mark, both of them.
TEST_F(FinestraApplicazioni, ARangeIsShownAndToldWithTheUsersDecimalMark)
{
    const QString separatore = SeparatoreDecimale;
    SeparatoreDecimale = QStringLiteral(",");
    Form2* f = Apri();
    f->Label35_Click(1);
    f->Tipo_Click(5);
    QLineEdit* raggio = f->Casella(QStringLiteral("Text22"));
    const QLabel* didascalia = nullptr;
    for (const QLabel* l : f->findChildren<QLabel*>())
        if (l->buddy() == raggio)
            didascalia = l;
    ASSERT_NE(didascalia, nullptr);
    const QString testo = didascalia->text();
    raggio->setText(QStringLiteral("5"));
    Q_EMIT raggio->returnPressed();
    SeparatoreDecimale = separatore;
    EXPECT_TRUE(testo.endsWith(QStringLiteral("(0,3 - 0,8)"))) << testo.toStdString();
    ASSERT_EQ(servizi.messaggi.size(), 1) << servizi.messaggi.join(u'|').toStdString();
    EXPECT_TRUE(servizi.messaggi[0].contains(QStringLiteral("(0,3 - 0,8)"))) << servizi.messaggi[0].toStdString();
    EXPECT_TRUE(servizi.messaggi[0].contains(QStringLiteral("tra 0,3 e 0,8"))) << servizi.messaggi[0].toStdString();
}

// A refused value is told each time its box is left, also when the text is as it was
// (a second Tab), and the box takes the focus back each time; EXIT, a way out, leaves
// on its first click from such a box without a word about it.
TEST_F(FinestraApplicazioni, ExitLeavesAtOnceAndARefusedValueIsToldOnEveryLeave)
{
    Form2* f = nullptr;
    QLineEdit* raggio = RaggioRifiutato(f);
    QLineEdit* ruota = f->Casella(QStringLiteral("Text23"));
    for (int volta = 1; volta <= 2; ++volta) {
        ruota->setFocus();
        EXPECT_EQ(servizi.messaggi.size(), volta) << servizi.messaggi.join(u'|').toStdString();
        EXPECT_TRUE(raggio->hasFocus());
    }

    // Typed anew, then EXIT.
    Digita(raggio, QStringLiteral("6"));
    servizi.messaggi.clear();
    MessaggiInFinestra finestre;
    ClicDelDesktop(f->Controllo(QStringLiteral("Label70")));
    Scarichi();
    EXPECT_EQ(FormApplicazioni(), nullptr);
    EXPECT_TRUE(frame->FigliaVisibile(frame->FormInizio()));
    EXPECT_TRUE(finestre.messaggi.isEmpty()) << finestre.messaggi.join(u'|').toStdString();
}

// Every box that shows a range is held to it at OK, and an inclination from 0 to 90
// degrees. A refused OK names the box and takes away the result computed before, with
// its forward button. In English a length of "1,000" is no 1 m conveyor.
TEST_F(FinestraApplicazioni, ARefusedOkNamesItsBoxAndClearsTheEarlierResult)
{
    const qint32 lingua = LinguaCorrente;
    Form2* f = Apri();
    f->Label35_Click(2);
    f->Tipo_Click(8);   // belt conveyor, inclined
    const auto valido = [&] {
        Scrivi(f, {{"Text16(0)", "10"}, {"Text25", "36"}, {"Text27", "5"}, {"Text32(0)", "100"}, {"Text32(1)", "20"},
                   {"Text31(1)", "200"}, {"Text33", "30"}, {"Text16(1)", "0.5"}, {"Text26", "0.5"}});
    };
    const struct {
        qint32 lingua;
        const char* casella;
        const char* valore;
        QString atteso;   // in the message; "" accepted
    } casi[] = {
        {LinguaItaliano, "Text33", "100", QStringLiteral("Angolo di inclinazione")},
        {LinguaItaliano, "Text33", "90", {}},
        {LinguaInglese, "Text16(0)", "1,000", QStringLiteral("1000")},
        {LinguaInglese, "Text16(0)", "1.000", {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.casella) + " " + c.valore);
        LinguaCorrente = c.lingua;
        valido();
        f->Ok_Click();
        ASSERT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
        ASSERT_TRUE(f->Frame2->isVisible());
        ASSERT_TRUE(f->Image6->isVisible());
        const QString potenza = PotenzaRichiesta;
        Scrivi(f, {{c.casella, c.valore}});
        f->Ok_Click();
        if (c.atteso.isEmpty()) {
            EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
            EXPECT_TRUE(f->Image6->isVisible());
            continue;
        }
        ASSERT_EQ(servizi.messaggi.size(), 1) << servizi.messaggi.join(u'|').toStdString();
        EXPECT_TRUE(servizi.messaggi[0].contains(c.atteso)) << servizi.messaggi[0].toStdString();
        if (c.lingua == LinguaInglese) {
            EXPECT_TRUE(servizi.messaggi[0].contains(MessaggioMigliaia(QString::fromLatin1(c.valore))))
                << servizi.messaggi[0].toStdString();
        }
        if (QString::fromLatin1(c.casella) == QLatin1String("Text33")) {
            EXPECT_TRUE(servizi.messaggi[0].contains(QStringLiteral("tra 0 e 90"))) << servizi.messaggi[0].toStdString();
        }
        EXPECT_EQ(PotenzaRichiesta, potenza);
        EXPECT_FALSE(f->Frame2->isVisible());
        EXPECT_FALSE(f->Image6->isVisible());
        servizi.messaggi.clear();
    }
    LinguaCorrente = lingua;
}

// The figures the window shows and the numbers it reads follow one number format, the
// system's, whatever the program's language: an English program on a German system
// shows "884,4" and reads "1,000" as the 1 it would show so, refusing "1.000" as a
// thousand; a German program on an American system the other way round.
TEST_F(FinestraApplicazioni, FiguresShownAndNumbersReadFollowOneFormat)
{
    const qint32 lingua = LinguaCorrente;
    const QString separatore = SeparatoreDecimale;
    const struct {
        qint32 lingua;
        const char* segno;    // the system's decimal mark
        const char* uno;      // 1 m written with it
        const char* mille;    // a thousand written with the other mark
    } casi[] = {
        {LinguaInglese, ",", "1,000", "1.000"},
        {LinguaTedesco, ".", "1.000", "1,000"},
    };
    Form2* f = Apri();
    f->Label35_Click(2);
    f->Tipo_Click(8);   // belt conveyor, inclined
    for (const auto& c : casi) {
        SCOPED_TRACE(c.segno);
        LinguaCorrente = c.lingua;
        SeparatoreDecimale = QString::fromLatin1(c.segno);
        Scrivi(f, {{"Text16(0)", c.uno}, {"Text25", "36"}, {"Text27", "5"}, {"Text32(0)", "100"}, {"Text32(1)", "20"},
                   {"Text31(1)", "200"}, {"Text33", "30"}, {"Text16(1)", "0.5"}, {"Text26", "0.5"}});
        f->Ok_Click();
        EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
        ASSERT_TRUE(f->Image6->isVisible());
        QStringList mostrati;
        for (const QLabel* l : f->Label67)
            if (!l->isHidden())
                mostrati << l->text();
        const QString cifre = mostrati.join(u' ');
        EXPECT_TRUE(cifre.contains(SeparatoreDecimale)) << cifre.toStdString();
        EXPECT_FALSE(cifre.contains(QString::fromLatin1(c.mille).at(1))) << cifre.toStdString();
        servizi.messaggi.clear();
        Scrivi(f, {{"Text16(0)", c.mille}});
        f->Ok_Click();
        ASSERT_EQ(servizi.messaggi.size(), 1);
        EXPECT_TRUE(servizi.messaggi[0].contains(MessaggioMigliaia(QString::fromLatin1(c.mille))))
            << servizi.messaggi[0].toStdString();
        EXPECT_FALSE(f->Image6->isVisible());
        servizi.messaggi.clear();
    }
    LinguaCorrente = lingua;
    SeparatoreDecimale = separatore;
}

// OK clicked while a refused value keeps the focus in its box (the friction radius of
// the travel, outside its range) is reached at the first click: its one message names
// the box, and the result computed before for other data goes with its forward button.
TEST_F(FinestraApplicazioni, OkFromARefusedBoxNamesItAndTakesAwayTheEarlierResult)
{
    Form2* f = nullptr;
    QLineEdit* raggio = RaggioRifiutato(f);
    Scrivi(f, {{"Text15", "5000"}, {"Text21(0)", "2000"}, {"Text22", "0.5"}, {"Text23", "250"}, {"Text24", "60"},
               {"Text17", "1"}});
    f->Ok_Click();
    ASSERT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
    ASSERT_TRUE(f->Frame2->isVisible());
    ASSERT_TRUE(f->Image6->isVisible());
    raggio->setFocus();
    Digita(raggio, QStringLiteral("5"));
    ASSERT_TRUE(raggio->hasFocus());

    ClicDelDesktop(f->Controllo(QStringLiteral("Label107")));
    ASSERT_EQ(servizi.messaggi.size(), 1) << servizi.messaggi.join(u'|').toStdString();
    EXPECT_TRUE(servizi.messaggi[0].contains(QStringLiteral("Raggio del circolo d'attrito (0.3 - 0.8)")))
        << servizi.messaggi[0].toStdString();
    EXPECT_FALSE(f->Frame2->isVisible());
    EXPECT_FALSE(f->Image6->isVisible());
}

// The friction box holds what its conveyor takes: for belts the rollers' rolling-friction
// lever in mm, as in the worked examples (lever 1 mm: a 10 m belt at 36 t/h carries
// 200 kg on 100 kg of belt; a belt given 500 kg; a combined belt sharing 600 kg over
// 20 + 10 m), more than 0 and at most 10 mm; for chains a coefficient within the range
// its caption shows (0.3 on a 30 degree slope: 759.8 kg). A refused OK leaves nothing
// to go forward with: the forward button's handler then builds no query of an
// application never sized.
TEST_F(FinestraApplicazioni, TheFrictionBoxHoldsALeverForBeltsAndACoefficientForChains)
{
    Form2* f = Apri();
    f->Label35_Click(2);
    struct Caso {
        int tipo;
        bool peso;           // the load given as a mass ("Peso su nastro") rather than a capacity
        const char* carico;
        const char* attrito;
        const char* rifiuto;   // in the message; nullptr accepted
        float massaCarico = 0, massaInclinata = 0, massa = 0;
    };
    // Each type refused before it is ever sized, then sized.
    const Caso casi[] = {
        {9, true, "600", "0", "Raggio del circolo di attrito: "},
        {9, true, "600", "1", nullptr, 400, 200, 0},
        {7, false, "36", "-1", "Raggio del circolo di attrito: "},
        {7, false, "36", "1", nullptr, 200, 0, 0},
        {7, true, "500", "1", nullptr, 500, 0, 0},
        {7, false, "36", "0,4", nullptr, 200, 0, 0},
        {7, false, "36", "0", "Raggio del circolo di attrito: "},
        {7, false, "36", "1000", "Raggio del circolo di attrito: il valore deve essere maggiore di 0 e al massimo 10"},
        {11, true, "1000", "0,7", "Coefficiente di attrito catene (0.1 - 0.3): il valore deve essere compreso tra 0.1 e 0.3"},
        {11, true, "1000", "0.3", nullptr, 1000, 0, 759.80f},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.tipo) + " " + c.attrito);
        f->Tipo_Click(c.tipo);
        if (c.tipo == 9) {
            f->Controllo<QRadioButton>(QString::fromLatin1(c.peso ? "Option_Portata(1)" : "Option_Portata(0)"))->setChecked(true);
            Scrivi(f, {{"Text34(0)", "20"}, {"Text34(1)", "10"}, {"Text34(7)", "10"}, {"Text34(2)", c.carico},
                       {"Text34(4)", "5"}, {"Text34(5)", "100"}, {"Text34(10)", "20"}, {"Text34(12)", "200"},
                       {"Text16(2)", c.attrito}, {"Text34(3)", "0.5"}});
        } else {
            f->Controllo<QRadioButton>(QString::fromLatin1(c.peso ? "Option_Portata2(1)" : "Option_Portata2(0)"))->setChecked(true);
            const bool catena = c.tipo == 11;
            Scrivi(f, {{"Text16(0)", "10"}, {"Text25", c.carico}, {"Text27", catena ? "0" : "5"}, {"Text32(0)", "100"},
                       {"Text32(1)", "20"}, {"Text31(1)", "200"}, {"Text33", "30"}, {"Text16(1)", c.attrito},
                       {"Text26", "0.5"}});
        }
        servizi.messaggi.clear();
        f->Ok_Click();
        if (!c.rifiuto) {
            EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
            EXPECT_TRUE(f->Image6->isVisible());
            EXPECT_FLOAT_EQ(ApplicazioneCorrente.MassaCarico, c.massaCarico);
            EXPECT_FLOAT_EQ(ApplicazioneCorrente.MassaCaricoInclinato, c.massaInclinata);
            if (c.tipo == 7 && !c.peso && QLatin1String(c.attrito) == QLatin1String("1")) {
                EXPECT_FLOAT_EQ(ApplicazioneCorrente.MassaStruttura, 100);
                EXPECT_NEAR(CoppiaRichiesta, 6.1803, 1e-3);
            }
            if (c.massa > 0) {
                EXPECT_NEAR(ApplicazioneCorrente.Massa, c.massa, 0.01);
            }
            continue;
        }
        ASSERT_EQ(servizi.messaggi.size(), 1) << servizi.messaggi.join(u'|').toStdString();
        EXPECT_TRUE(servizi.messaggi[0].contains(QString::fromUtf8(c.rifiuto))) << servizi.messaggi[0].toStdString();
        EXPECT_FALSE(f->Image6->isVisible());
        // The forward handler reached all the same: nothing is handed on, nothing queried.
        f->Image6_Click();
        EXPECT_EQ(servizi.messaggi.size(), 1) << servizi.messaggi.join(u'|').toStdString();
        EXPECT_EQ(SelezioneDaApplicazione, 0);
    }
}

// The weight per metre typed for a belt or chain is the figure the summary and the
// printed page show: both read it back from the stored mass by the rule the OK stored
// it with (both strands over the section), for a level, an inclined and a combined
// conveyor, belt or chain.
TEST_F(FinestraApplicazioni, TheWeightPerMetreTypedIsTheOneSummedUpAndPrinted)
{
    Form2* f = Apri();
    f->Label35_Click(2);
    for (const int tipo : {7, 8, 9, 10, 11}) {
        SCOPED_TRACE(tipo);
        f->Tipo_Click(tipo);
        if (tipo == 9) {
            f->Controllo<QRadioButton>(QStringLiteral("Option_Portata(1)"))->setChecked(true);
            Scrivi(f, {{"Text34(0)", "20"}, {"Text34(1)", "10"}, {"Text34(7)", "10"}, {"Text34(2)", "600"},
                       {"Text34(4)", "5"}, {"Text34(5)", "100"}, {"Text34(10)", "20"}, {"Text34(12)", "200"},
                       {"Text16(2)", "1"}, {"Text34(3)", "0.5"}});
        } else {
            f->Controllo<QRadioButton>(QStringLiteral("Option_Portata2(0)"))->setChecked(true);
            Scrivi(f, {{"Text16(0)", "10"}, {"Text25", "36"}, {"Text27", "5"}, {"Text32(0)", "100"},
                       {"Text32(1)", "20"}, {"Text31(1)", "200"}, {"Text33", "30"},
                       {"Text16(1)", tipo >= 10 ? "0.2" : "1"}, {"Text26", "0.5"}});
        }
        servizi.messaggi.clear();
        f->Ok_Click();
        ASSERT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
        ASSERT_EQ(NumeroApplicazione, tipo);

        const std::vector<RigaRiassunto> righe = RigheApplicazione();
        const auto riga = std::find_if(righe.begin(), righe.end(), [](const RigaRiassunto& r) { return r.slot == 24; });
        ASSERT_NE(riga, righe.end());
        EXPECT_EQ(riga->valore, QStringLiteral("5"));
        EXPECT_EQ(riga->unita, QStringLiteral("kg/m"));

        TelaPagina tela(QStringLiteral("Prova"), CorniceFoglio);
        ScriviDatiApplicazione(tela, -960);
        const PaginaDocumento pagina = tela.Chiudi();
        EXPECT_NE(pagina.Testo(QStringLiteral("= 5 kg/m")), nullptr);
    }
}

// One range a box: leaving the box and OK refuse a value with the same bounds, those
// its caption shows where it shows some: the rack's efficiency [0.9 - 0.98] (not "at
// most 1" at OK), the roller conveyor's lever (0.5 - 1.5) (not "greater than zero" at
// OK), the belt's lever more than 0 up to 10 mm (not taken in silence on leaving).
TEST_F(FinestraApplicazioni, LeavingTheBoxAndOkNameTheSameBounds)
{
    Form2* f = Apri();
    const struct {
        int gruppo, tipo;
        const char* casella;
        const char* valore;
        std::vector<std::pair<const char*, const char*>> altre;
        const char* limiti;
    } casi[] = {
        {0, 2, "Cremagl4", "1.5",
         {{"Cremagl1", "250"}, {"Cremagl2", "1000"}, {"Cremagl3", "0.5"}, {"Cremagl7", "300"}, {"Cremagl8", "150"},
          {"Cremagl9", "0.95"}, {"Cremagl10", "100"}, {"Cremagl11", "600"}},
         "il valore deve essere compreso tra 0.9 e 0.98"},
        {0, 2, "Cremagl4", "0.5", {}, "il valore deve essere compreso tra 0.9 e 0.98"},
        {2, 13, "Text_RULLI(5)", "0",
         {{"Text_RULLI(0)", "500"}, {"Text_RULLI(1)", "2"}, {"Text_RULLI(2)", "100"}, {"Text_RULLI(3)", "20"},
          {"Text_RULLI(6)", "0.5"}},
         "il valore deve essere compreso tra 0.5 e 1.5"},
        {2, 7, "Text16(1)", "0",
         {{"Text16(0)", "10"}, {"Text25", "36"}, {"Text27", "5"}, {"Text32(0)", "100"}, {"Text32(1)", "20"},
          {"Text31(1)", "200"}, {"Text33", "30"}, {"Text26", "0.5"}},
         "il valore deve essere maggiore di 0 e al massimo 10"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.casella) + " " + c.valore);
        f->Label35_Click(c.gruppo);
        f->Tipo_Click(c.tipo);
        for (const auto& [nome, testo] : c.altre)
            Scrivi(f, {{nome, testo}});
        ASSERT_TRUE(DigitaELascia(f, c.casella, c.valore));
        f->Ok_Click();
        ASSERT_EQ(servizi.messaggi.size(), 2) << servizi.messaggi.join(u'|').toStdString();
        for (const QString& m : servizi.messaggi)
            EXPECT_TRUE(m.contains(QString::fromUtf8(c.limiti))) << m.toStdString();
    }
}

// A box whose caption shows no range is held on leaving to what OK holds it to: a
// diameter, a mass or a speed of 0 is refused when the box is left, with the words
// OK then says, never taken on leaving and refused at OK alone.
TEST_F(FinestraApplicazioni, ABoxWithoutARangeIsRefusedOnLeavingAsAtOk)
{
    Form2* f = Apri();
    f->Label35_Click(0);
    f->Tipo_Click(2);   // rack and pinion
    const std::vector<std::pair<const char*, const char*>> valide = {
        {"Cremagl1", "250"}, {"Cremagl2", "1000"}, {"Cremagl3", "0.5"}, {"Cremagl4", "0.95"}, {"Cremagl7", "300"},
        {"Cremagl8", "150"}, {"Cremagl9", "0.95"}, {"Cremagl10", "100"}, {"Cremagl11", "600"}};
    const struct {
        const char* casella;
        const char* valore;
        const char* didascalia;
    } casi[] = {
        {"Cremagl1", "0", "Diametro primitivo pignone"},
        {"Cremagl1", "0.4", "Diametro primitivo pignone"},   // a whole number: 0 once rounded
        {"Cremagl2", "0", "Massa da sollevare"},
        {"Cremagl3", "0", "Velocità sollevamento"},
        {"Cremagl2", "-3", "Massa da sollevare"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.casella) + " " + c.valore);
        for (const auto& [nome, testo] : valide)
            Scrivi(f, {{nome, testo}});
        ASSERT_TRUE(DigitaELascia(f, c.casella, c.valore));
        ASSERT_EQ(servizi.messaggi.size(), 1) << "taken on leaving";
        const QString uscita = servizi.messaggi[0];
        EXPECT_TRUE(uscita.startsWith(QString::fromUtf8(c.didascalia))) << uscita.toStdString();
        f->Ok_Click();
        ASSERT_EQ(servizi.messaggi.size(), 2) << servizi.messaggi.join(u'|').toStdString();
        EXPECT_TRUE(servizi.messaggi[1].contains(uscita)) << servizi.messaggi.join(u'|').toStdString();
    }
    // A value the box takes is taken on leaving, whatever the other boxes hold.
    Scrivi(f, {{"Cremagl2", ""}});
    ASSERT_TRUE(DigitaELascia(f, "Cremagl1", "250"));
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
}

// The summary shows an efficiency, a friction coefficient or lever at the precision it
// was typed with, as the printed page does: a rack efficiency of 0.95 is no "0.9".
TEST_F(FinestraApplicazioni, TheSummaryShowsTheFigureAtThePrecisionTyped)
{
    Form2* f = Apri();
    const struct {
        int gruppo, tipo;
        std::vector<std::pair<const char*, const char*>> caselle;
        int riga;
        const char* mostrato;
    } casi[] = {
        {0, 2,
         {{"Cremagl1", "250"}, {"Cremagl2", "1000"}, {"Cremagl3", "0.5"}, {"Cremagl4", "0.95"}, {"Cremagl7", "300"},
          {"Cremagl8", "150"}, {"Cremagl9", "0.95"}, {"Cremagl10", "100"}, {"Cremagl11", "600"}},
         21, "0.95"},
        {2, 10,
         {{"Text16(0)", "10"}, {"Text25", "36"}, {"Text27", "5"}, {"Text31(1)", "200"}, {"Text16(1)", "0.25"},
          {"Text26", "0.5"}},
         21, "0.25"},
        {2, 7,
         {{"Text16(0)", "10"}, {"Text25", "36"}, {"Text27", "5"}, {"Text32(0)", "100"}, {"Text32(1)", "20"},
          {"Text31(1)", "200"}, {"Text16(1)", "0.75"}, {"Text26", "0.5"}},
         21, "0.75"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.mostrato));
        f->Label35_Click(c.gruppo);
        f->Tipo_Click(c.tipo);
        for (const auto& [nome, testo] : c.caselle)
            Scrivi(f, {{nome, testo}});
        servizi.messaggi.clear();
        f->Ok_Click();
        ASSERT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
        const std::vector<RigaRiassunto> righe = RigheApplicazione();
        const auto riga = std::find_if(righe.begin(), righe.end(), [&c](const RigaRiassunto& r) { return r.slot == c.riga; });
        ASSERT_NE(riga, righe.end());
        EXPECT_EQ(riga->valore, QString::fromLatin1(c.mostrato));
    }
}
