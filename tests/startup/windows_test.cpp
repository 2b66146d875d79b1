/*
 * Drives the loaded main frame with synthetic mouse events, direct calls to click handlers and
 * registered commands, then checks which child window shows, what the program's globals hold, and
 * which messages or URLs reached the fixture's services. The tests run on Finestre, whose SetUp
 * loads the frame and picks up its start screen and series choice. Tests of the series choice
 * first go there from the start screen with entry 2, or by command. Flags and the current language
 * are globals, so a test sets those it depends on, and several put them back before ending.
 */
#include "frame_fixture.h"

#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/navigation.h"
#include "startup/working_list.h"
#include "startup/series_pictures.h"
#include "foundation/tolerances.h"
#include "foundation/ui/clickable_label.h"
#include "foundation/ui/window_pictures.h"
#include "startup/ui/main_frame.h"
#include "foundation/ui/qt_services.h"
#include "startup/ui/series_choice.h"
#include "startup/ui/start_screen.h"
#include "startup/ui/tolerance_window.h"
#include "selection_state/records.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSet>
#include <QUrl>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>


namespace {

// Sends the event straight to the widget and returns once it is handled, with no hit testing on
// the way. A point outside the widget therefore still reaches it, which the release-outside test
// relies on. On a release the set of held buttons is empty, because Qt reports the state after the
// event.
void Mouse(QWidget* w, QEvent::Type tipo, QPoint punto, Qt::MouseButton tasto = Qt::LeftButton)
{
    const QPointF locale(punto);
    QMouseEvent e(tipo, locale, w->mapToGlobal(locale), tasto,
                  tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(tasto), Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Clic(QWidget* w, QPoint punto = {3, 3})
{
    Mouse(w, QEvent::MouseButtonPress, punto);
    Mouse(w, QEvent::MouseButtonRelease, punto);
}

} // namespace

// Fixture for all the window tests: the frame is already loaded and showing the start screen when
// a test body begins.
class Finestre : public FrameCaricato {
protected:
    void SetUp() override
    {
        FrameCaricato::SetUp();
        // A fatal failure in the base SetUp returns only from that function. Without this check
        // the lines below would go on to use a frame that may not exist.
        if (HasFatalFailure())
            return;
        inizio = frame->FormInizio();
        selezione = frame->FormSelezione();
    }

    // Both pointers are taken once and not deleted here. A test that makes the frame unload a
    // window must ask the frame again instead of using the old pointer, as the archive test does.
    Inizio* inizio = nullptr;
    Selezione* selezione = nullptr;
};

TEST_F(Finestre, TheFrameLoadsToTheStartScreenWithTheSeriesChoiceHidden)
{
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("LUNARDESTRO GROUP"));
    EXPECT_TRUE(frame->FigliaVisibile(inizio));
    EXPECT_FALSE(frame->FigliaVisibile(selezione));
    EXPECT_EQ(inizio->size(), QSize(800, 600));
    // Both windows are loaded from the start; the series choice is merely hidden.
    EXPECT_EQ(frame->Area()->subWindowList().size(), 2);
    // These flags use -1 for enabled and 0 for disabled: setting SerieAbilitataA to 0 in a later
    // test hides its picture.
    EXPECT_EQ(SerieAbilitataA, -1);
    EXPECT_EQ(SerieAbilitataKZ, -1);
    EXPECT_EQ(inizio->Label5->text(), QStringLiteral("I"));
    EXPECT_NE(inizio->Label4[1]->text(), QStringLiteral("?"));   // the release of Upgrade.mdb
}

TEST_F(Finestre, TheFlagsSwitchEveryCaptionOfTheStartScreen)
{
    // The three tables share the index of the flag in Image3, so entry 1 is the flag, caption and
    // button text of English.
    const qint32 lingue[4] = {LinguaItaliano, LinguaInglese, LinguaTedesco, LinguaFrancese};
    const char* const sigle[4] = {"I", "UK", "D", "F"};
    const char* const si[4] = {"&Sì", "&Yes", "&Ja", "&Oui"};   // Qt's own buttons follow
    // Italian comes last because the frame starts in Italian: every click, the first included,
    // then has to change the language. Starting with flag 0 would pass even if the click did
    // nothing.
    for (int bandiera : {1, 2, 3, 0}) {
        Clic(inizio->Image3[bandiera]);
        EXPECT_EQ(LinguaCorrente, lingue[bandiera]);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString::fromUtf8(si[bandiera]));
        EXPECT_EQ(inizio->Label5->text(), QString::fromLatin1(sigle[bandiera]));
        EXPECT_EQ(inizio->Label5->y(), inizio->Image3[bandiera]->y() + Px(250));   // 250 twips below its top
        for (int i = 0; i < 4; ++i) {
            const QString atteso = LeggiTestoBreve(QStringLiteral("INIZIO L1 ") + QString::number(i), false);
            // A text absent from the database is skipped rather than failed.
            if (!atteso.isEmpty()) {
                EXPECT_EQ(inizio->Label1[i]->text(), atteso) << bandiera << " " << i;
            }
        }
    }
    // Guards the loop above: with Italian current again, text 2 must exist, so at least one
    // caption was really compared.
    EXPECT_NE(LeggiTestoBreve(QStringLiteral("INIZIO L1 2"), false), QString());
}

TEST_F(Finestre, TheAboutBoxOpensFromItsMarkAndClosesWithEsc)
{
    // The mark under the click area can be seen: the background is not one plain colour there.
    const QImage sfondo = inizio->grab(inizio->Label2->geometry()).toImage();
    QSet<QRgb> colori;
    for (int y = 0; y < sfondo.height(); ++y)
        for (int x = 0; x < sfondo.width(); ++x)
            colori.insert(sfondo.pixel(x, y));
    EXPECT_GT(colori.size(), 2);

    Clic(inizio->Label2);
    QMdiSubWindow* box = nullptr;
    // The box is recognised by the type of its inner widget; the pointer stays null if the click
    // opened nothing.
    for (QMdiSubWindow* s : frame->Area()->subWindowList())
        if (qobject_cast<Form_about*>(s->widget()))
            box = s;
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(box->windowFlags() & Qt::WindowSystemMenuHint);   // without it no close button is drawn
    // Its title bar carries the program's own icon, not the style's generic one.
    const QImage icona = ImmaginiFinestre::IconaProgramma().pixmap(16).toImage();
    EXPECT_EQ(box->windowIcon().pixmap(16).toImage(), icona);
    // If the style's generic icon looked the same as the program's, the check above would prove
    // nothing.
    EXPECT_NE(box->style()->standardIcon(QStyle::SP_TitleBarMenuButton).pixmap(16).toImage(), icona);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(box->widget(), &esc);
    // No event loop runs here, so a deferred deletion has to be delivered by hand. The loop below
    // accepts a box that is gone as well as one that is only hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QMdiSubWindow* s : frame->Area()->subWindowList())
        EXPECT_FALSE(qobject_cast<Form_about*>(s->widget()) && s->isVisible());
}

TEST_F(Finestre, TheSelectionEntryShowsTheSeriesChoice)
{
    // Both globals start at the opposite of the expected result, so the checks below show that the
    // entry itself resets them.
    SerieAbilitataF = 0;   // narrowed by an earlier application
    SelezioneDaApplicazione = -1;
    Clic(inizio->Image1[2]);
    EXPECT_FALSE(frame->FigliaVisibile(inizio));
    EXPECT_TRUE(frame->FigliaVisibile(selezione));
    EXPECT_EQ(SelezioneDaApplicazione, 0);
    EXPECT_EQ(SerieAbilitataF, -1);
    // isVisibleTo looks at the button's own state relative to the window, so the answer does not
    // depend on the window being on screen.
    EXPECT_TRUE(selezione->comandi[Selezione::Archivio].immagine->isVisibleTo(selezione));

    // Back to the start screen; a new selection from the summary hides the archive.
    selezione->ImageNext_Click();
    EXPECT_TRUE(frame->FigliaVisibile(inizio));
    // Has to be set before entering the series choice, which then hides the archive button. It is
    // cleared at the end so that it does not reach another test.
    NuovaSelezioneInCorso = -1;
    inizio->Image1_Click(2);
    EXPECT_FALSE(selezione->comandi[Selezione::Archivio].immagine->isVisibleTo(selezione));
    NuovaSelezioneInCorso = 0;
}

TEST_F(Finestre, AnEntryWhoseWindowIsNotInTheProgramLeavesTheStartScreen)
{
    inizio->Image1_Click(1);   // applications
    EXPECT_TRUE(frame->FigliaVisibile(inizio));
    inizio->Image1_Click(0);   // presentation, nowhere: nothing happens, nothing is said
    EXPECT_TRUE(servizi.messaggi.isEmpty());
    EXPECT_TRUE(servizi.urlAperti.isEmpty());
    inizio->Image1_Click(3);   // formula handbook, not on the sample catalogue
    EXPECT_TRUE(frame->FigliaVisibile(inizio));
    // Fatal, because front() on an empty list is undefined. The list was empty before this entry,
    // so the one message belongs to it.
    ASSERT_EQ(servizi.messaggi.size(), 1);
    // The message names the file it looked for.
    EXPECT_EQ(servizi.messaggi.front(),
              QStringLiteral("File not found: ") + QDir::toNativeSeparators(PathDati + QStringLiteral("Formulario/Formulario.exe")));
}

// A link that no program of the system opens is told as what happened, with the
// address, in the user's language.
TEST_F(Finestre, ALinkNoProgramOpensIsToldInTheUsersLanguage)
{
    const struct {
        qint32 lingua;
        const char* testo;
        const char* pagina;
    } casi[] = {
        {LinguaItaliano, "Nessun programma di questo sistema può aprire l'indirizzo: ", "/aggiornamento"},
        {LinguaInglese, "No program on this system can open the address: ", "/update"},
        {LinguaFrancese, "Aucun programme de ce système ne peut ouvrir l'adresse : ", "/update"},
        {LinguaTedesco, "Kein Programm dieses Systems kann die Adresse öffnen: ", "/update"},
    };
    // Makes the fixture's service refuse each address, which leads to the message under test.
    servizi.urlApribili = false;
    for (const auto& c : casi) {
        LinguaCorrente = c.lingua;
        // Without this the second language would find two messages and the count would fail.
        servizi.messaggi.clear();
        inizio->Label6_Click(2);
        ASSERT_EQ(servizi.messaggi.size(), 1) << c.lingua;
        EXPECT_EQ(servizi.messaggi[0], QString::fromUtf8(c.testo) + IndirizzoSitoWeb() + QString::fromLatin1(c.pagina));
    }
}

TEST_F(Finestre, ACompanionProgramInTheDataFolderIsStartedInTheLanguageOfTheUser)
{
    // voce is the index handed to Image1_Click: 0 for the presentation, 3 for the formula
    // handbook. Each is tried in Italian and in one other language, as the file name differs.
    struct Caso {
        int voce;
        qint32 lingua;
        const char* file;
    };
    const Caso casi[] = {{0, LinguaItaliano, "Presentazione/Presentazione.exe"},
                         {0, LinguaInglese, "Presentazione/Presentation.exe"},
                         {3, LinguaItaliano, "Formulario/Formulario.exe"},
                         {3, LinguaTedesco, "Formulario/Formulary.exe"}};
    for (const Caso& c : casi) {
        const QString file = PathDati + QString::fromLatin1(c.file);
        // QFile does not create missing folders, so the folder must be there before the open.
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        // An empty file is enough: the test only looks at the URL handed to the services.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        LinguaCorrente = c.lingua;
        servizi.urlAperti.clear();
        inizio->Image1_Click(c.voce);
        ASSERT_EQ(servizi.urlAperti.size(), 1) << c.file;
        EXPECT_EQ(servizi.urlAperti.front(), QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toString());
        EXPECT_TRUE(frame->FigliaVisibile(inizio));
        // Removed so that the next case finds only its own file. Otherwise the Italian program
        // would still be there when the English one is asked for.
        QFile::remove(file);
    }
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
}

TEST_F(Finestre, PickingASeriesConnectsItsCatalogueAndOpensTheWizard)
{
    QFile::copy(catalogo + QStringLiteral("Generale.mdb"), catalogo + QStringLiteral("LunardestroF.mdb"));
    // Precondition of the pick below: Image1[1] is series C, and its catalogue has to exist to be
    // connected.
    ASSERT_TRUE(QFileInfo::exists(catalogo + QStringLiteral("LunardestroC.mdb")));
    inizio->Image1_Click(2);
    // Without the wizard in the program the pick connects the series and stays.
    Mouse(selezione->Image1[1], QEvent::MouseButtonPress, {20, 20}, Qt::RightButton);
    EXPECT_EQ(StatoSelezione.Serie, QStringLiteral("C"));
    EXPECT_EQ(RiferimentoConfronto.Serie, QStringLiteral("C"));
    EXPECT_TRUE(DBSerie.Collegato());
    EXPECT_TRUE(DBSerie.DataBaseName().endsWith(QStringLiteral("LunardestroC.mdb")));
    // The sum is tested because either count alone may be zero.
    EXPECT_GT(NumImmaginiIniziali + NumBmpUscita, 0);
    EXPECT_TRUE(frame->FigliaVisibile(selezione));

    int aperture = 0;
    // The registered handler stands in for the wizard. With it in place a press on the same
    // picture opens the wizard once and hides the series choice. The press alone makes the pick;
    // no release is sent.
    RegistraComando(Comandi::ApriSelezioneGuidata(), [&](const QString&) { ++aperture; });
    Mouse(selezione->Image1[1], QEvent::MouseButtonPress, {20, 20});
    EXPECT_EQ(aperture, 1);
    EXPECT_FALSE(frame->FigliaVisibile(selezione));
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
}

TEST_F(Finestre, CommandButtonsActOnlyWhenReleasedInside)
{
    inizio->Image1_Click(2);
    QLabel* rapida = selezione->comandi[Selezione::Rapida].immagine;
    QLabel* didascalia = selezione->comandi[Selezione::Rapida].didascalia;
    // The rest position of the caption. A press shifts it by 3 pixels each way, and a release must
    // bring it back exactly, wherever it happens.
    const QPoint posto = didascalia->pos();
    // Released outside: nothing but the pictures and the caption restored.
    Mouse(rapida, QEvent::MouseButtonPress, {5, 5});
    EXPECT_EQ(didascalia->pos(), posto + QPoint(3, 3));
    // Five pixels past the right edge: for an image 100 wide, x is 105.
    Mouse(rapida, QEvent::MouseButtonRelease, {rapida->width() + 5, 5});
    // -1 is guided mode and 0 quick mode, so the cancelled press has left guided mode on.
    EXPECT_EQ(StatoSelezione.SelezioneGuidata, -1);
    EXPECT_EQ(didascalia->pos(), posto);
    // Pressed on the caption, released inside the image: quick mode.
    Mouse(didascalia, QEvent::MouseButtonPress, {2, 2});
    Mouse(didascalia, QEvent::MouseButtonRelease, {2, 2});
    EXPECT_EQ(StatoSelezione.SelezioneGuidata, 0);
    EXPECT_EQ(didascalia->pos(), posto);
    // A release without a press (a double click's second one) does nothing.
    Mouse(selezione->comandi[Selezione::Guidata].immagine, QEvent::MouseButtonRelease, {5, 5});
    // The mode is still 0 from the quick button, so a release wrongly accepted by the guided
    // button would show up as -1.
    EXPECT_EQ(StatoSelezione.SelezioneGuidata, 0);
    Clic(selezione->comandi[Selezione::Guidata].immagine, {5, 5});
    EXPECT_EQ(StatoSelezione.SelezioneGuidata, -1);
}

TEST_F(Finestre, ASeriesThatCannotBeChosenIsMarkedAndTakesNoPress)
{
    inizio->Image1_Click(2);
    SerieAbilitataA = 0;
    // The flag is a plain global, so the pictures follow it at the next repaint; grab() forces one
    // by rendering the window. Image1[1] is checked as well, to show that only the picture of
    // series A goes.
    selezione->grab();   // a repaint
    EXPECT_FALSE(selezione->Image1[3]->isVisibleTo(selezione));
    EXPECT_TRUE(selezione->Image1[1]->isVisibleTo(selezione));
    SerieAbilitataA = -1;
    selezione->grab();
    EXPECT_TRUE(selezione->Image1[3]->isVisibleTo(selezione));
}

TEST_F(Finestre, ApplicationModeOffersOnlySetupAndForcesTheWizard)
{
    // Starts in quick mode so that the forced change to -1 can be seen.
    StatoSelezione.SelezioneGuidata = 0;
    ASSERT_TRUE(EseguiComando(Comandi::MostraSelezioneApplicazioni()));
    EXPECT_TRUE(frame->FigliaVisibile(selezione));
    EXPECT_EQ(StatoSelezione.SelezioneGuidata, -1);
    for (int b : {Selezione::Guidata, Selezione::Rapida, Selezione::Archivio})
        EXPECT_FALSE(selezione->comandi[b].immagine->isVisibleTo(selezione));
    EXPECT_TRUE(selezione->comandi[Selezione::Setup].immagine->isVisibleTo(selezione));
    // Back goes to the application window, when the program has one.
    SelezioneDaApplicazione = -1;
    int mostrata = 0;
    RegistraComando(Comandi::MostraApplicazioni(), [&](const QString&) { ++mostrata; });
    selezione->ImageNext_Click();
    EXPECT_EQ(mostrata, 1);
    EXPECT_FALSE(frame->FigliaVisibile(selezione));
    // Put back because the flag is global and would change where Back leads elsewhere.
    SelezioneDaApplicazione = 0;
}

TEST_F(Finestre, TheArchiveLoadsAListIntoTheSummaryOrLeavesEverythingOnCancel)
{
    inizio->Image1_Click(2);
    QStringList aperte;
    RegistraComando(Comandi::ApriListaRiassunto(), [&](const QString& file) { aperte << file; });
    // Replaces the file picker; an empty name means that the user cancelled.
    selezione->sceltaFile = [] { return QString(); };
    selezione->CaricaSelezione();
    EXPECT_TRUE(aperte.isEmpty());
    EXPECT_TRUE(DBSaveSelezioni.Collegato());
    EXPECT_TRUE(frame->FigliaVisibile(selezione));

    const QString lista = dir.filePath(QStringLiteral("offerta.mdb"));
    // A copy of the working list gives the archive a genuine list database to open under another
    // name.
    QFile::copy(FileListaDiLavoro(), lista);
    selezione->sceltaFile = [&] { return lista; };
    selezione->CaricaSelezione();
    EXPECT_EQ(aperte, QStringList{lista});
    EXPECT_EQ(FileListaCorrente, lista);
    // Loading another list must leave the connection open, just as cancelling does.
    EXPECT_TRUE(DBSaveSelezioni.Collegato());
    QApplication::processEvents();   // the unloaded series choice goes
    // selezione may point to the unloaded window from here on, so the frame is asked for the
    // current one.
    EXPECT_NE(frame->FormSelezione(), nullptr);
    EXPECT_EQ(StatoSelezione.SelezioneGuidata, -1);
    TornaInizio();
}

TEST_F(Finestre, TheToleranceWindowStepsAndShowsTheValues)
{
    ASSERT_TRUE(EseguiComando(Comandi::MostraSetup()));
    Setup_Percentuali* setup = frame->FormSetup();
    EXPECT_TRUE(setup->isVisible());
    EXPECT_EQ(setup->size(), QSize(513, 353));
    EXPECT_EQ(setup->valori[1]->text(), QStringLiteral("± 20 %"));
    // One step is 5 points: 20 becomes 25, both in the caption and in the global behind it.
    setup->su[1]->click();
    EXPECT_EQ(setup->valori[1]->text(), QStringLiteral("± 25 %"));
    EXPECT_EQ(PercPosizionamentoN2, 25);
    setup->giu[4]->click();
    setup->giu[4]->click();
    // Value 4 is kept as bare text in the selection state; the sign and the percent mark belong to
    // the caption only.
    EXPECT_EQ(StatoSelezione.PercSerieCompatibili, QStringLiteral("5"));
    EXPECT_EQ(setup->valori[4]->text(), QStringLiteral("± 5 %"));
    setup->Command1->click();
    EXPECT_FALSE(setup->isVisible());
}

TEST_F(Finestre, TheInstallationWindowStoresTheFolderOnOkOnly)
{
    Setup_Percentuali* setup = frame->FormSetup();
    setup->Label14_DblClick();
    ASSERT_NE(setup->installazione.data(), nullptr);
    Form_installazioone* finestra = setup->installazione.data();
    EXPECT_EQ(finestra->Cartella(), catalogo);

    // Annulla: nothing changes, not even for the rest of the run.
    const QString altra = CopiaCatalogo(QStringLiteral("Altra"));
    finestra->Text1->setText(altra);
    finestra->Command2->click();
    // The second argument is returned when the key is missing, so getting it back proves that
    // nothing was written.
    EXPECT_EQ(LeggiImpostazione(ChiavePathData(), QStringLiteral("<assente>")), QStringLiteral("<assente>"));
    EXPECT_EQ(ImpostazionePathData, catalogo);
    QApplication::processEvents();

    setup->Label14_DblClick();
    // The second double click opens the window anew, so the pointer from the first round must be
    // fetched again.
    finestra = setup->installazione.data();
    ASSERT_NE(finestra, nullptr);
    finestra->Text1->clear();
    EXPECT_FALSE(finestra->Command1_Click());   // an empty folder is refused
    finestra->Text1->setText(dir.filePath(QStringLiteral("non/esiste")));
    EXPECT_FALSE(finestra->Command1_Click());
    // One message for each refusal, the empty folder and the missing one.
    EXPECT_EQ(servizi.messaggi.size(), 2);
    finestra->Text1->setText(dir.filePath(QStringLiteral("Altra")));
    EXPECT_TRUE(finestra->Command1_Click());
    EXPECT_EQ(LeggiImpostazione(ChiavePathData()), altra);
    EXPECT_EQ(LeggiImpostazione(ChiaveTipoInstallazione()), QStringLiteral("0"));
    // This run goes on with the folder it started with.
    EXPECT_EQ(PathDataBase, catalogo);
    EXPECT_EQ(PathDati, catalogo);
}

TEST_F(Finestre, StoppingAfterAFailedDatabaseLeavesThroughTheExitPath)
{
    // "Yes" to "Interrompere il programma ?": the caller finishes its step first, then
    // the frame unloads as on EXIT (connections closed, extracted help removed).
    const QString aiuto = PathProgramma + QStringLiteral("Disegni/TMP/Hlpindex2.pdf");
    // Puts a file where the extracted help would be, so that its removal on exit can be checked.
    QFile f(aiuto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    Clic(inizio->Image3[1]);
    // The real services object, not the fixture's recording one, because its way of stopping the
    // program is what is tested.
    ServiziQt qt;
    qt.TerminaProgramma(1);
    // The call has returned with the window and connections intact: the unloading is only posted,
    // and happens when the posted events are delivered below.
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(DBMotori.Collegato());
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(DBMotori.Collegato());
    EXPECT_FALSE(DBSaveSelezioni.Collegato());
    EXPECT_FALSE(QFileInfo::exists(aiuto));
    EXPECT_EQ(LeggiImpostazione(ChiaveLingua()), QStringLiteral("20"));
}

TEST_F(Finestre, ExitStoresTheLanguageAndClosesTheConnections)
{
    Clic(inizio->Image3[1]);
    // Unlike the stop after a failed database, EXIT unloads within the click, so the checks follow
    // without delivering posted events.
    Clic(inizio->Label3);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(LeggiImpostazione(ChiaveLingua()), QStringLiteral("20"));
    EXPECT_FALSE(DBLingue.Collegato());
    EXPECT_FALSE(DBClienti.Collegato());
    EXPECT_TRUE(servizi.messaggi.isEmpty());
}
