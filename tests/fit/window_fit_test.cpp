// Every window and tab of the program in Italian, English, French and German, on the
// sample catalogue and a realistic selection of each series, walked as the user meets
// them: every text must be read whole (see common/fit_check.h).
#include "common/fit_check.h"
#include "common/language_check.h"
#include "languages.h"
#include "common/window_input.h"
#include "common/program_fixture.h"
#include "registration.h"

#include "application_check/ui/check_registration.h"
#include "application_check/ui/report_window.h"
#include "application_check/ui/service_factor_dialog.h"
#include "selection_state/application_record.h"
#include "application_sizing/ui/application_registration.h"
#include "application_sizing/ui/application_window.h"
#include "data_panel/ui/data_panel_window.h"
#include "drawings/ui/composed_viewer.h"
#include "drawings/ui/drawings_registration.h"
#include "foundation/navigation.h"
#include "foundation/ui/clickable_label.h"
#include "startup/ui/main_frame.h"
#include "startup/ui/series_choice.h"
#include "startup/ui/start_screen.h"
#include "startup/ui/tolerance_window.h"
#include "quick_selection/ui/quick_registration.h"
#include "quick_selection/ui/quick_window.h"
#include "quotation/ui/composer_pictures.h"
#include "quotation/ui/composer_registration.h"
#include "quotation/ui/composer_window.h"
#include "selection_state/records.h"
#include "selection_wizard/ui/wizard_registration.h"
#include "selection_wizard/ui/wizard_window.h"
#include "summary/saved_list_page.h"
#include "summary/ui/picture_button.h"
#include "summary/ui/summary_registration.h"
#include "summary/ui/summary_window.h"
#include "unit_configuration/ui/unit_controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QPointer>
#include <QRadioButton>

#include <algorithm>

class Adattamento : public ProgrammaInLingua {
protected:
    // Every text of a window (or of the tab it shows) must be read whole, and the window
    // lie inside the screen.
    void Leggi(const QString& dove, QWidget* finestra)
    {
        ASSERT_NE(finestra, nullptr) << dove.toStdString();
        QApplication::processEvents();
        Fotografa(dove);
        const QString fuori = FuoriDalloSchermo(finestra);
        EXPECT_TRUE(fuori.isEmpty()) << dove.toStdString() << ": " << fuori.toStdString();
        const std::vector<TestoNonLeggibile> d = TestiNonLeggibili(finestra);
        EXPECT_TRUE(d.empty()) << d.size() << " texts cannot be read whole:"
                               << DescriviTestiNonLeggibili(dove, QString::fromLatin1(GetParam().sigla), d).toStdString();
        InLingua(dove, finestra);
    }

    // Every text of the window, and every message told so far, in the user's language.
    void InLingua(const QString& dove, const QWidget* finestra)
    {
        const std::vector<TestoInAltraLingua> estranei = TestiInAltraLingua(finestra, GetParam().codice);
        EXPECT_TRUE(estranei.empty()) << estranei.size() << " texts in another language:"
                                      << DescriviTestiInAltraLingua(dove, QString::fromLatin1(GetParam().sigla), estranei)
                                             .toStdString();
        const QStringList messaggi = MessaggiInAltraLingua(servizi.messaggi + servizi.titoli, GetParam().codice);
        EXPECT_TRUE(messaggi.isEmpty()) << dove.toStdString() << ": messages in another language: "
                                        << messaggi.join(QStringLiteral(" | ")).toStdString();
    }

    void Fotografa(const QString& dove)
    {
        FotografaSchermo(QString::fromLatin1(GetParam().sigla) + QLatin1Char(' ') + dove, frame.get());
    }

    // A gearmotor of 1.1 kW, fs 1.2, n2 40 up to its list.
    void Motoriduttore(Form1* f, int tipo)
    {
        ProgrammaAvviato::Motoriduttore(f, tipo, 0, QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("40"));
    }

    void Riduttore(Form1* f)
    {
        Clic(f->Command8[3]);
        f->Option3[1]->click();
        f->Option4[1]->click();
        Clic(f->Image6[0]);
    }

    // The tabs after a grid, forward up to the motor tab, each read; then back to the grid.
    // False when the last tab led on to the summary (the wizard is gone, the summary read).
    bool SchedeSeguenti(Form1* wizard, const QString& dove)
    {
        const QPointer<Form1> f(wizard);
        const int griglia = f->Scheda();
        for (int passo = 0; passo < 2; ++passo) {
            const int prima = f->Scheda();
            Clic(f->Image6[static_cast<size_t>(prima)]);
            Scarichi();
            if (!f || FormSelezioneGuidata() != f) {
                Leggi(dove + QStringLiteral(", summary"), FormRiassunto());
                TornaInizio();
                Scarichi();
                return false;
            }
            if (f->Scheda() == prima || f->Scheda() == Form1::SchedaIngresso)
                break;
            Leggi(dove + QStringLiteral(" tab ") + QString::number(f->Scheda()), f);
        }
        f->ImpostaScheda(griglia);
        return true;
    }

    void Esci(Form1* wizard)
    {
        const QPointer<Form1> f(wizard);
        servizi.risposta = Risposta::Si;
        Clic(f->Image7[static_cast<size_t>(f->Scheda())]);
        if (f)
            Clic(f->Image7[0]);
        servizi.risposta = Risposta::No;
        Scarichi();
    }
};

TEST_P(Adattamento, StartScreenAboutBoxSeriesChoiceAndSetup)
{
    Inizio* inizio = frame->FormInizio();
    Leggi(QStringLiteral("start screen"), inizio);
    for (int voce = 0; voce < 4; ++voce) {
        inizio->Image1_MouseMove(voce);   // the highlighted entry grows
        Leggi(QStringLiteral("start screen, entry %1 highlighted").arg(voce), inizio);
    }
    inizio->Label2_Click();
    for (QMdiSubWindow* s : frame->Area()->subWindowList())
        if (qobject_cast<Form_about*>(s->widget()))
            Leggi(QStringLiteral("about box"), s->widget());

    Clic(inizio->Image1[2]);
    Leggi(QStringLiteral("series choice"), frame->FormSelezione());
    frame->FormSelezione()->Image1_MouseDown(1);
    EseguiComando(Comandi::MostraSetup());
    Leggi(QStringLiteral("tolerance setup"), frame->FormSetup());
}

TEST_P(Adattamento, WizardTabsOfEverySeries)
{
    const std::pair<int, const char*> serie[] = {{0, "KZ"}, {1, "C"}, {2, "S"}, {3, "A"}, {4, "F"}};
    for (const auto& [indice, codice] : serie) {
        const QString s = QStringLiteral("wizard %1").arg(QLatin1String(codice));
        Form1* f = Apri(indice);
        ASSERT_NE(f, nullptr) << codice;
        Leggi(s + QStringLiteral(" input tab"), f);
        for (int tipo : {1, 2}) {
            if (!f->Command8[tipo]->isVisibleTo(f))
                continue;
            Motoriduttore(f, tipo);
            ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori) << codice << tipo;
            Leggi(s + QStringLiteral(" gearmotor grid"), f);
            if (!SchedeSeguenti(f, s + QStringLiteral(" gearmotor")))
                f = Apri(indice);
            else
                Clic(f->Image7[static_cast<size_t>(f->Scheda())]);
        }
        Riduttore(f);
        ASSERT_EQ(f->Scheda(), Form1::SchedaRiduttori) << codice;
        Leggi(s + QStringLiteral(" gear-unit grid"), f);
        if (SchedeSeguenti(f, s + QStringLiteral(" gear unit")))
            Esci(f);
        ASSERT_EQ(FormSelezioneGuidata(), nullptr) << codice;
    }
}

// The wizard's own captions (hollow shaft, torque limiter, motor tab, poles) come in the
// user's language: none of them is left in its Italian design text. "No" and "help" are
// left out: English writes them alike.
TEST_P(Adattamento, WizardCaptionsInTheUsersLanguage)
{
    Form1* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Motoriduttore(f, 2);
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori);
    const auto uh = std::find_if(f->Label7.begin(), f->Label7.end(),
                                 [](const EtichettaCliccabile* l) { return l && !l->isHidden() && l->text() == QLatin1String("UH"); });
    ASSERT_NE(uh, f->Label7.end());
    Clic(*uh);
    ASSERT_TRUE(Configurazione(*f).uscita[0].FrameAlbero->isVisibleTo(f));
    Leggi(QStringLiteral("wizard C hollow shaft"), f);
    if (GetParam().codice == LinguaItaliano)
        return;
    const QStringList italiani = {QStringLiteral("Albero cavo uscita (mm)"), QStringLiteral("Lim.Coppia"),
                                  QStringLiteral("Tensione nominale [V]"), QStringLiteral("Frequenza di rete [Hz]"),
                                  QStringLiteral("Grado di protezione"), QStringLiteral("Classe di isolamento"),
                                  QStringLiteral("Forma costruttiva"), QStringLiteral("Coppia frenante"),
                                  QStringLiteral("Tipo di alimentatore"), QStringLiteral("Alimentazione freno"),
                                  QStringLiteral("Separata"), QStringLiteral("Si"),
                                  QStringLiteral("Posizione angolare leva"), QStringLiteral("2, 4, 6 Poli")};
    QStringList rimasti;
    for (const QLabel* l : f->findChildren<QLabel*>())
        if (italiani.contains(l->text()))
            rimasti << l->objectName() + QStringLiteral(": ") + l->text();
    for (const QAbstractButton* b : f->findChildren<QAbstractButton*>())
        if (italiani.contains(b->text()))
            rimasti << b->objectName() + QStringLiteral(": ") + b->text();
    EXPECT_TRUE(rimasti.isEmpty()) << rimasti.join(u'|').toStdString();
}

TEST_P(Adattamento, SummaryListPageAndComposer)
{
    Form1* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Motoriduttore(f, 2);
    AvantiFinoAllaFine(f);
    Form_Riassunto* r = FormRiassunto();
    ASSERT_NE(r, nullptr);
    Leggi(QStringLiteral("summary"), r);
    r->Image6[1]->clic();
    Leggi(QStringLiteral("list page, empty"), r);
    Clic(r->Comandi[Aggiungi]->Didascalia());
    Leggi(QStringLiteral("list page, one row"), r);
    Clic(r->Comandi[StampaTutto]->Didascalia());
    AutocomposizioneOfferta* o = FormOfferta();
    ASSERT_NE(o, nullptr);
    Leggi(QStringLiteral("quotation composer"), o);
    // Each step, and the address book over the first one, as a new entry is typed.
    o->Label1_Click();
    Leggi(QStringLiteral("composer, addresses and notes"), o);
    Clic(o->Command2);
    Leggi(QStringLiteral("composer, address book"), o);
    Clic(o->Command1[0]);
    Leggi(QStringLiteral("composer, address book, new entry"), o);
    // What the book tells and asks: an entry saved without its name, and the question
    // before an entry is deleted (answered No), with its title.
    servizi.messaggi.clear();
    servizi.titoli.clear();
    Clic(o->Command1[2]);
    EXPECT_EQ(servizi.messaggi.size(), 1);
    Digita(o->CampoCliente[1], QStringLiteral("Officine Brenta Zanolli S.r.l."));
    Clic(o->Command1[2]);
    Clic(o->Command1[4]);
    EXPECT_EQ(servizi.messaggi.size(), 2) << servizi.messaggi.join(u'|').toStdString();
    InLingua(QStringLiteral("composer, address book, its messages"), o);
    Leggi(QStringLiteral("composer, address book, an entry shown"), o);
    Clic(o->Command1[6]);
    // The cover step with its section ticked: its picture stands out over the captions.
    o->DidascaliaCheck1[0]->clic();
    ASSERT_TRUE(o->Check1[0]->isChecked());
    Leggi(QStringLiteral("composer, cover ticked"), o);
    o->Label7_Click();
    Leggi(QStringLiteral("composer, drawings"), o);
    o->Label9_Click();
    Leggi(QStringLiteral("composer, data sheets"), o);
    // A preview stretches its page to the whole control: nothing beside it may lie over
    // it, and its frame shows it whole.
    for (const QWidget* a : o->findChildren<QWidget*>()) {
        if (!dynamic_cast<const AnteprimaOfferta*>(a) || !a->isVisibleTo(o))
            continue;
        EXPECT_TRUE(a->parentWidget()->rect().contains(a->geometry())) << a->objectName().toStdString() << " cut";
        for (const QWidget* w : a->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(w == a || !w->isVisibleTo(o) || !w->geometry().intersects(a->geometry()))
                << w->objectName().toStdString() << " over " << a->objectName().toStdString() << " at "
                << a->geometry().x() << ',' << a->geometry().y() << ' ' << a->geometry().width() << 'x' << a->geometry().height();
    }
    o->Label10_Click();
    Leggi(QStringLiteral("composer, product list"), o);
}

// The summary of a gear unit with input shaft (HS), whose panel has the rows of the
// input side (the radial load Rn1), and its list page.
TEST_P(Adattamento, SummaryOfAGearUnitWithInputShaft)
{
    Form1* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Clic(f->Command8[4]);
    ASSERT_EQ(StatoSelezione.TipoIngresso, QStringLiteral("HS"));
    f->Option3[1]->click();
    f->Option4[1]->click();
    Clic(f->Image6[0]);
    ASSERT_EQ(f->Scheda(), Form1::SchedaRiduttori) << servizi.messaggi.join(u'|').toStdString();
    Leggi(QStringLiteral("wizard C HS gear-unit grid"), f);
    AvantiFinoAllaFine(f);
    Form_Riassunto* r = FormRiassunto();
    ASSERT_NE(r, nullptr);
    Leggi(QStringLiteral("summary, HS gear unit"), r);
}

TEST_P(Adattamento, QuickSelectionOfEverySeries)
{
    for (int indice = 0; indice < 5; ++indice) {
        frame->FormInizio()->Image1_Click(2);
        StatoSelezione.SelezioneGuidata = 0;
        frame->FormSelezione()->Image1_MouseDown(indice);
        Selezione_Veloce* q = FormSelezioneVeloce();
        Leggi(QStringLiteral("quick selection ") + Selezione::SerieDi(indice), q);
        // Down the cascade, the first entry of each list as it opens: a whole designation.
        for (int giro = 0; giro < 3 && q; ++giro)
            for (QComboBox* lista : q->Combo)
                if (lista && lista->isVisibleTo(q) && lista->isEnabled() && lista->count() > 0 &&
                    lista->currentText().isEmpty())
                    Scegli(lista, 0);
        Leggi(QStringLiteral("quick selection ") + Selezione::SerieDi(indice) + QStringLiteral(", filled"), q);
        ScaricaSelezioneVeloce();
        Scarichi();
        TornaInizio();
    }
}

TEST_P(Adattamento, ApplicationWindowAndReport)
{
    Clic(frame->FormInizio()->Image1[1]);
    Form2* a = FormApplicazioni();
    ASSERT_NE(a, nullptr);
    Leggi(QStringLiteral("application window"), a);
    for (int gruppo = 0; gruppo < 4; ++gruppo) {
        a->Label35_Click(gruppo);
        Leggi(QStringLiteral("application window, group %1").arg(gruppo), a);
    }
    a->Label35_Click(0);
    Clic(a->LabelTipo[1]);
    for (const auto& [nome, testo] : {std::pair{"Text1", "300"}, {"Text2", "2000"}, {"Text4", "0.9"}, {"Text3", "0.5"},
                                      {"Text6", "10"}})
        a->Casella(QString::fromLatin1(nome))->setText(QString::fromLatin1(testo));
    Leggi(QStringLiteral("application window, winch"), a);
    // A box that holds no number is told in the user's language, whole.
    a->Casella(QStringLiteral("Text1"))->setText(QStringLiteral("abc"));
    servizi.messaggi.clear();
    a->Ok_Click();
    EXPECT_EQ(servizi.messaggi.size(), 1);
    InLingua(QStringLiteral("application window, a box that holds no number"), a);
    servizi.messaggi.clear();
    a->Casella(QStringLiteral("Text1"))->setText(QStringLiteral("300"));
    Clic(a->Controllo(QStringLiteral("Label9")));
    Leggi(QStringLiteral("application window, winch sized"), a);
    Clic(a->Image6);
    Leggi(QStringLiteral("series choice, application mode"), frame->FormSelezione());
    frame->FormSelezione()->Image1_MouseDown(1);
    Form1* f = FormSelezioneGuidata();
    ASSERT_NE(f, nullptr);
    Leggi(QStringLiteral("wizard in application mode, input tab"), f);
    Clic(f->Command8[2]);
    Digita(f->Text_FA, QStringLiteral("1.2"));
    Clic(f->Image6[0]);
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori) << servizi.messaggi.join(u'|').toStdString();
    Leggi(QStringLiteral("wizard in application mode, grid"), f);
    Clic(f->Image13);
    ViewApplicazione* v = FinestraReport(false);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->isVisible());
    Leggi(QStringLiteral("report window"), v);

    FattApplicazione fattore;
    fattore.show();
    Leggi(QStringLiteral("service-factor dialog"), &fattore);
}

// A two-speed application names its speeds as pairs ("(max / min)"), the longest
// captions of both windows in some languages: whole in the application window's results
// and on the wizard's input tab it leads to.
TEST_P(Adattamento, TwoSpeedApplicationAndItsWizard)
{
    Clic(frame->FormInizio()->Image1[1]);
    Form2* a = FormApplicazioni();
    ASSERT_NE(a, nullptr);
    a->Label35_Click(0);
    Clic(a->LabelTipo[1]);
    for (const auto& [nome, testo] : {std::pair{"Text1", "300"}, {"Text2", "200"}, {"Text4", "0.9"}, {"Text3", "0.5"},
                                      {"Text6", "10"}})
        a->Casella(QString::fromLatin1(nome))->setText(QString::fromLatin1(testo));
    a->Controllo<QRadioButton>(QStringLiteral("Option1(1)"))->setChecked(true);
    QComboBox* coppie = a->Combo_Polarita[0];
    ASSERT_GT(coppie->count(), 1);
    Scegli(coppie, 1);
    servizi.messaggi.clear();
    Clic(a->Controllo(QStringLiteral("Label9")));
    ASSERT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
    Leggi(QStringLiteral("application window, two-speed winch sized"), a);
    Clic(a->Image6);
    frame->FormSelezione()->Image1_MouseDown(1);
    Form1* f = FormSelezioneGuidata();
    ASSERT_NE(f, nullptr);
    Leggi(QStringLiteral("wizard in application mode, two speeds, input tab"), f);
    Clic(f->Command8[2]);
    Leggi(QStringLiteral("wizard in application mode, two speeds, gearmotor with IEC motor"), f);
}

// The windows that show the drawings, and the installation window, which need the
// catalogue's drawing templates in the sandbox.
class AdattamentoVisori : public Adattamento {
protected:
    bool ConDisegni() const override { return true; }
};

TEST_P(AdattamentoVisori, InstallationWindowAndViewers)
{
    EseguiComando(Comandi::MostraSetup());
    Setup_Percentuali* setup = frame->FormSetup();
    ASSERT_NE(setup, nullptr);
    setup->Label14_DblClick();
    Leggi(QStringLiteral("installation window"), setup->installazione.data());
    setup->installazione->close();
    setup->hide();

    ASSERT_NE(MotoriduttoreIec(1), nullptr);
    ASSERT_TRUE(MostraDisegniQuotati(QString()));
    FormViewsWMF* vista = FormViewsWMFCorrente();
    ASSERT_NE(vista, nullptr);
    Leggi(QStringLiteral("dimension viewer"), vista);
    AlProssimoModale([this](QWidget* w) { Leggi(QStringLiteral("single-drawing viewer"), w); });
    vista->Image_Click(1);
    ScaricaFormViewsWMF();

    // Series C's DXF drawings, which the installed copy leaves out.
    const QString archivio = QStringLiteral("Disegni/DXF/DC.DAT");
    ASSERT_TRUE(QDir().mkpath(catalogo + QStringLiteral("Disegni/DXF")));
    ASSERT_TRUE(QFile::copy(CartellaCatalogo() + QLatin1Char('/') + archivio, catalogo + archivio));
    // Its language only: the width of its close button is another matter.
    bool vistaDxf = false;
    AlProssimoModale([&](QWidget* w) {
        vistaDxf = w != nullptr;
        ASSERT_NE(w, nullptr);
        Fotografa(QStringLiteral("DXF viewer"));
        InLingua(QStringLiteral("DXF viewer"), w);
    });
    EseguiComando(Comandi::ApriViewDXF(), QString());
    EXPECT_TRUE(vistaDxf);
}

INSTANTIATE_TEST_SUITE_P(Lingue, AdattamentoVisori, ::testing::ValuesIn(Lingue),
                         [](const ::testing::TestParamInfo<Lingua>& i) { return std::string(i.param.sigla); });

INSTANTIATE_TEST_SUITE_P(Lingue, Adattamento, ::testing::ValuesIn(Lingue),
                         [](const ::testing::TestParamInfo<Lingua>& i) { return std::string(i.param.sigla); });
