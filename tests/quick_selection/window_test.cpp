// The quick selection window driven through its controls, as a user would, on the
// sample catalogue: what the window shows on opening, the main road of a worm
// gearmotor to the hand-over, the option codes, the DXF button and the way back.
#include "fixture.h"
#include "common/tool_tips.h"

#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/navigation.h"
#include "foundation/ui/clickable_label.h"
#include "quick_selection/ui/quick_registration.h"
#include "quick_selection/ui/quick_window.h"
#include "selection_state/records.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

#include <memory>

namespace {

// Sends one left-button event straight to the widget, synchronously. The point is in the widget's
// own coordinates and may lie outside it, which is how a release away from the button is played
// further down.
void Premi(QWidget* w, QEvent::Type tipo, QPointF punto)
{
    // Qt's buttons() holds the state after the event: the left button is still down after a press,
    // and no button is down after a release.
    QMouseEvent e(tipo, punto, w->mapToGlobal(punto), Qt::LeftButton,
                  tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A full click: press and release at the same point, by default just inside the top left corner.
void Clic(QWidget* w, QPointF punto = {3, 3})
{
    Premi(w, QEvent::MouseButtonPress, punto);
    Premi(w, QEvent::MouseButtonRelease, punto);
}

// Chooses an entry as a user does. setCurrentIndex() alone never emits activated(), the signal Qt
// keeps for the user's own choices, so it is emitted by hand. The text must match a whole entry,
// letter case included.
void Utente(QComboBox* lista, const char* voce)
{
    const int indice = lista->findText(QString::fromUtf8(voce));
    // A missing entry ends only this helper: the calling test is marked failed but runs on.
    ASSERT_GE(indice, 0) << voce;
    lista->setCurrentIndex(indice);
    Q_EMIT lista->activated(indice);
}

// A control waiting for its choice is recognised by the background colour in its style sheet. The
// comparison is case sensitive, so the colour must be written in small letters there.
bool InAttesa(const QWidget* w)
{
    return w->styleSheet().contains(QLatin1String("#c0ffff"));
}

class FinestraVeloce : public ProvaVeloce {
protected:
    // The catalogue is connected and the series stored before the window is built, because the
    // window already lists the sizes when it opens. Collega() answers -1 on success.
    void Apri(const char* serie)
    {
        DBSerie.SetDataBaseName(FileSerie(QString::fromLatin1(serie)));
        ASSERT_EQ(DBSerie.Collega(), -1);
        StatoSelezione.Serie = QString::fromLatin1(serie);
        StatoSelezione.SelezioneGuidata = 0;
        f_ = std::make_unique<Selezione_Veloce>();
    }
    // The window goes first, then the two commands get empty handlers: the tests register lambdas
    // that refer to their own local variables, which no longer exist once the test body has ended.
    void TearDown() override
    {
        f_.reset();
        RegistraComando(Comandi::MostraRiassunto(), {});
        RegistraComando(ComandoViewDxf(), {});
        ProvaVeloce::TearDown();
    }
    QComboBox* Combo(int n) const { return f_->Combo[static_cast<size_t>(n)]; }
    QRadioButton* Opzione(CascataVeloce::Gruppo g, int i) const
    {
        return f_->Opzioni[static_cast<size_t>(g)][static_cast<size_t>(i)];
    }
    std::unique_ptr<Selezione_Veloce> f_;
};

} // namespace

TEST_F(FinestraVeloce, AllAperturaSoloLeGrandezze)
{
    Apri("C");
    EXPECT_EQ(f_->windowTitle(), QStringLiteral("09 LUNARDESTRO GROUP"));
    EXPECT_EQ(f_->size(), QSize(793, 527));
    EXPECT_GT(Combo(1)->count(), 10);
    EXPECT_TRUE(InAttesa(Combo(1)));
    EXPECT_EQ(Combo(2)->count(), 0);
    // isHidden() reads the widget's own flag, so these checks hold even when the window itself is
    // not on screen, where isVisible() would be false for every child.
    EXPECT_TRUE(f_->Frame_PAM_HS->isHidden());
    EXPECT_TRUE(f_->Frame3->isHidden());
    EXPECT_TRUE(f_->Image6->isHidden());
    EXPECT_TRUE(f_->Image1->isHidden());
    EXPECT_TRUE(f_->Frame7->isHidden());    // the worm variants are for series KZ only
    EXPECT_EQ(f_->Label1[0]->text(), LeggiTestoBreve(QStringLiteral("VELOCE L1 0"), false));
    EXPECT_EQ(f_->Label1[2]->text(), LeggiTestoBreve(QStringLiteral("VELOCE L1 2"), false));
}

TEST_F(FinestraVeloce, MotoriduttoreKZFinoAlRiepilogo)
{
    Apri("KZ");
    EXPECT_FALSE(f_->Frame7->isHidden());
    EXPECT_TRUE(Opzione(CascataVeloce::Varianti, 0)->isChecked());
    Utente(Combo(1), "63");
    // The waiting colour moves on with each choice: the size just chosen loses it and the next
    // list takes it.
    EXPECT_TRUE(InAttesa(Combo(2)));
    EXPECT_FALSE(InAttesa(Combo(1)));
    Utente(Combo(2), "FA");
    // The worm series: the limiter is offered, the flange position waits under its own caption.
    EXPECT_TRUE(Combo(20)->isEnabled());
    EXPECT_TRUE(f_->Frame6->isHidden());
    EXPECT_TRUE(InAttesa(Combo(3)));
    Utente(Combo(3), "1");
    Utente(Combo(4), "20");
    Utente(Combo(5), "P+MOT. IEC");
    EXPECT_FALSE(f_->Frame_PAM_HS->isHidden());
    EXPECT_FALSE(f_->Frame3->isHidden());
    EXPECT_TRUE(Combo(6)->isHidden());
    Utente(Combo(7), "B3");
    EXPECT_TRUE(InAttesa(Combo(10)));
    Utente(Combo(10), "4");
    Utente(Combo(11), "50");
    // The motor is taken by position, not by name, so the list must hold at least one; the two
    // lines below do what Utente does for a known text.
    ASSERT_GT(Combo(12)->count(), 0);
    Combo(12)->setCurrentIndex(0);
    Q_EMIT Combo(12)->activated(0);
    EXPECT_FALSE(f_->Frame8->isHidden());   // B5 / B14 of the worm series
    QRadioButton* normale = Opzione(CascataVeloce::TipoMotore, 0);
    EXPECT_EQ(normale->text(), SelezioneCorrente.TipoMotore);
    // click() does nothing on a disabled button, so a disabled one would only show up later as a
    // missing forward button.
    ASSERT_TRUE(normale->isEnabled());
    normale->click();
    EXPECT_FALSE(f_->Image6->isHidden());
    EXPECT_FALSE(f_->Combo[17]->isEnabled());
    // The choices in order: size 63, version FA joined to flange position 1, ratio 20, then the
    // input.
    EXPECT_TRUE(f_->Label14->text().startsWith(QStringLiteral("KZ 63   FA1 20 P")));
    EXPECT_EQ(f_->Label15->text(), SelezioneCorrente.DesignazioneMotore);
    EXPECT_EQ(f_->Combo[13]->currentText(), f_->Combo[13]->itemText(0));

    // Without the summary in this program the forward button says so and stays.
    Clic(f_->Image6);
    // Exactly one message in all, so none of the choices before the click raised one either.
    ASSERT_EQ(servizi_.messaggi.size(), 1);
    EXPECT_EQ(servizi_.messaggi[0], LeggiMessaggio(QStringLiteral("VELOCE MES 1"), false));
    // The refused hand-over has not filled in the weight; the same click below does, once the
    // summary's command has a handler.
    EXPECT_TRUE(RigheSelezione[1].Peso.isEmpty() || RigheSelezione[1].Peso == QStringLiteral("0"));

    bool riepilogo = false;
    RegistraComando(Comandi::MostraRiassunto(), [&](const QString&) { riepilogo = true; });
    Clic(f_->Image6);
    EXPECT_TRUE(riepilogo);
    EXPECT_EQ(RigheSelezione[1].TipoIngresso, QStringLiteral("S"));
    EXPECT_FALSE(RigheSelezione[1].Peso.isEmpty());
    EXPECT_GT(RigheSelezione[1].PrezzoTotale, 0);
    EXPECT_EQ(SelezioneCorrente.DesignazioneRiduttore, f_->Label14->text());
}

// A long motor designation is shown whole in its label, in a smaller size as the
// summary shows it, never cut at the label's edge.
TEST_F(FinestraVeloce, ALongMotorDesignationFitsItsLabel)
{
    Apri("F");
    // Pairs of list number and entry, in the order of the cascade: a choice fills lists further
    // on, and Utente needs its entry to be there already.
    for (const auto& [lista, voce] : {std::pair{1, "602"}, {2, "UH"}, {4, "12.5"}, {5, "P+MOT. IEC"}, {7, "H1"},
                                     {10, "4"}, {11, "50"}})
        Utente(Combo(lista), voce);
    ASSERT_GT(Combo(12)->count(), 0);
    const int motore = Combo(12)->findText(QStringLiteral("HT80B"), Qt::MatchStartsWith);
    ASSERT_GE(motore, 0);
    Combo(12)->setCurrentIndex(motore);
    Q_EMIT Combo(12)->activated(motore);
    Opzione(CascataVeloce::TipoMotore, 2)->click();   // brake motor, DC brake
    Utente(Combo(18), "AB");
    Utente(Combo(19), "SB");
    f_->Check1->click();
    f_->Text1[0]->setText(QStringLiteral("400"));
    // setText() emits textChanged() but not textEdited(), which Qt keeps for typing.
    Q_EMIT f_->Text1[0]->textEdited(QStringLiteral("400"));
    for (const int codice : {0, 4, 12})   // CF, F1, TP
        Clic(f_->Label57[static_cast<size_t>(codice)]);
    const QString designazione = SelezioneCorrente.DesignazioneMotore;
    // Makes sure that all three codes are in the text before it is measured; a shorter designation
    // might fit without any reduction.
    ASSERT_TRUE(designazione.endsWith(QStringLiteral("CF F1 TP"))) << designazione.toStdString();
    EXPECT_EQ(f_->Label15->text(), designazione);
    // Measured with the font the label really has, against the width inside its margins. The check
    // after it proves that the font was in fact reduced.
    EXPECT_LE(QFontMetrics(f_->Label15->font()).horizontalAdvance(designazione), f_->Label15->contentsRect().width());
    EXPECT_LT(f_->Label15->font().pointSizeF(), 12);   // the designed size is 12 points
}

// A gear unit with input HS: no motor lists are filled in, and the forward button appears once the
// input speed is chosen.
TEST_F(FinestraVeloce, CodiciDelRiduttoreCliccatiESorvolati)
{
    Apri("C");
    Utente(Combo(1), "412");
    Utente(Combo(2), "UP");
    Utente(Combo(4), "19.8");
    Utente(Combo(5), "HS");
    Utente(Combo(7), "B3");
    ASSERT_GE(f_->Label40.size(), 5u);
    EtichettaCliccabile* vv = f_->Label40[2];
    EXPECT_EQ(vv->text(), QStringLiteral("VV"));
    // The codes stand side by side: VV must begin beyond the right edge of the label before it.
    EXPECT_GT(vv->x(), f_->Label40[1]->x() + f_->Label40[1]->width());
    Clic(vv);
    EXPECT_TRUE(f_->Label14->text().endsWith(QStringLiteral("  VV")));
    EXPECT_EQ(vv->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_FALSE(f_->Label40[3]->isEnabled());   // PV
    // Passing over a code shows its description in Label41; a mouse move on the frame around the
    // codes takes it away again.
    vv->movimento();
    EXPECT_FALSE(f_->Label41->isHidden());
    EXPECT_EQ(f_->Label41->text(), QStringLiteral("Anelli di tenuta in Viton"));
    QMouseEvent sopra(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f_->Frame11, &sopra);
    EXPECT_TRUE(f_->Label41->isHidden());

    // The input speed completes a gear unit; DXF opens the viewer only on a release inside it.
    f_->Opzioni[CascataVeloce::Giri][1]->click();
    EXPECT_FALSE(f_->Image6->isHidden());
    ASSERT_FALSE(f_->Image1->isHidden());
    int viste = 0;
    RegistraComando(ComandoViewDxf(), [&](const QString&) { ++viste; });
    Premi(f_->Image1, QEvent::MouseButtonPress, {3, 3});
    // Four pixels left of the button's edge: the press was inside, yet the viewer is not called.
    // The full click after it brings the count to 1.
    Premi(f_->Image1, QEvent::MouseButtonRelease, {-4, 3});
    EXPECT_EQ(viste, 0);
    Clic(f_->Image1);
    EXPECT_EQ(viste, 1);
}

TEST_F(FinestraVeloce, OgniSceltaDellaSerieApreUnaFinestraNuova)
{
    // Apri is not used here, since the window must come from the registered command; f_ stays
    // empty and TearDown copes with that.
    DBSerie.SetDataBaseName(FileSerie(QStringLiteral("S")));
    ASSERT_EQ(DBSerie.Collega(), -1);
    StatoSelezione.Serie = QStringLiteral("S");
    RegistraSelezioneVeloce();
    ASSERT_TRUE(EseguiComando(Comandi::ApriSelezioneVeloce()));
    Selezione_Veloce* prima = FormSelezioneVeloce();
    ASSERT_NE(prima, nullptr);
    // Leaves a choice behind in the first window, so that the empty version list of the second
    // proves it starts afresh.
    Utente(prima->Combo[1], "202");
    ASSERT_TRUE(EseguiComando(Comandi::ApriSelezioneVeloce()));
    Selezione_Veloce* seconda = FormSelezioneVeloce();
    ASSERT_NE(seconda, prima);
    EXPECT_EQ(seconda->Combo[2]->count(), 0);
    // The summary's back button shows the same window; back to the series choice unloads it.
    EXPECT_TRUE(EseguiComando(ComandoMostraSelezioneVeloce()));
    EXPECT_EQ(FormSelezioneVeloce(), seconda);
    seconda->Image7_Click();
    EXPECT_EQ(FormSelezioneVeloce(), nullptr);
    // Lets pending events run while the commands are still registered.
    QApplication::processEvents();
    // TearDown empties only the summary and DXF commands, so the two registered here are emptied
    // by the test itself.
    RegistraComando(Comandi::ApriSelezioneVeloce(), {});
    RegistraComando(ComandoMostraSelezioneVeloce(), {});
}

// Every input of the window says what it is in a tool tip, in each language.
TEST_F(FinestraVeloce, OgniControlloDiIngressoHaIlSuoSuggerimento)
{
    for (const qint32 lingua : {LinguaItaliano, LinguaInglese, LinguaFrancese, LinguaTedesco}) {
        SCOPED_TRACE(lingua);
        // Set before the window is built, so that its texts are made in this language.
        LinguaCorrente = lingua;
        Apri("KZ");
        const QStringList senza = IngressiSenzaSuggerimento(f_.get());
        EXPECT_TRUE(senza.isEmpty()) << senza.join(u' ').toStdString();
        EXPECT_EQ(Combo(1)->toolTip(), LeggiTestoBreve(QStringLiteral("VELOCE L1 0"), true));
        // Without this the next Apri would build its window while the old one still exists, as the
        // old one is released only on assignment.
        f_.reset();
    }
    // The language is global and would otherwise stay German for the tests that follow.
    LinguaCorrente = LinguaItaliano;
}
