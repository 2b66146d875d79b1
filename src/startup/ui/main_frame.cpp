#include "startup/ui/main_frame.h"

#include "foundation/failure_report.h"
#include "foundation/list_changes.h"
#include "foundation/navigation.h"
#include "foundation/unsaved_work.h"
#include "startup/startup.h"
#include "startup/ui/series_choice.h"
#include "startup/ui/start_screen.h"
#include "startup/ui/tolerance_window.h"
#include "foundation/ui/screen_fit.h"
#include "foundation/ui/window_pictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSessionManager>
#include <QStatusBar>
#include <QTimer>

namespace {

MDIForm1* frameCorrente = nullptr;

// Every click or key the user gives outside a message box starts a new user action,
// so a failure of the action is told once and the next action may tell it again.
class FiltroAzioniUtente final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
            if (!MessaggioInCorso())
                NuovaAzioneUtente();
            break;
        default:
            break;
        }
        return QObject::eventFilter(oggetto, evento);
    }
};

} // namespace

MDIForm1::MDIForm1() : area_(new QMdiArea(this))
{
    setWindowTitle(QStringLiteral("LUNARDESTRO GROUP"));
    setObjectName(QStringLiteral("MDIForm1"));
    // Every window of the program, the about box included, carries the program's icon.
    QApplication::setWindowIcon(ImmaginiFinestre::IconaProgramma());
    area_->setObjectName(QStringLiteral("AreaSchermate"));
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    resize(1024, 768);
    frameCorrente = this;
    QCoreApplication::instance()->installEventFilter(new FiltroAzioniUtente(this));
    // No window of the program, its message boxes included, reaches past the screen.
    kit::AdattaOgniFinestra();

    RegistraComando(Comandi::MostraInizio(), [this](const QString&) { MostraFiglia(FormInizio(), 0, 0); });
    RegistraComando(Comandi::MostraSelezione(), [this](const QString&) { MostraFiglia(FormSelezione(), 0, 0); });
    RegistraComando(Comandi::MostraSelezioneApplicazioni(), [this](const QString&) {
        Selezione* selezione = FormSelezione();
        selezione->AbilitaXApplicazioni();
        MostraFiglia(selezione, 0, 0);
    });
    RegistraComando(Comandi::MostraSetup(), [this](const QString&) {
        Setup_Percentuali* setup = FormSetup();
        if (!setup->isVisible())
            setup->move(geometry().center() - setup->rect().center());
        setup->show();
        setup->raise();
        setup->activateWindow();
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { AllaFineDellApplicazione(); });
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& sessione) {
        bool chiesto = false;
        const bool esce = ChiusuraSessione([&] { return chiesto = sessione.allowsInteraction(); });
        if (chiesto)
            sessione.release();
        if (!esce)
            sessione.cancel();
    });
}

MDIForm1::~MDIForm1()
{
    for (const QString& comando : {Comandi::MostraInizio(), Comandi::MostraSelezione(),
                                   Comandi::MostraSelezioneApplicazioni(), Comandi::MostraSetup()})
        RegistraComando(comando, {});
    if (frameCorrente == this)
        frameCorrente = nullptr;
}

bool MDIForm1::MDIForm_Load()
{
    CaricaFramePrincipale();
    FormSelezione();
    PreparaSelezioni();
    if (ChiusuraRichiesta())
        return false;
    TornaInizio();
    return ControllaConversioneNumeri();
}

QMdiSubWindow* MDIForm1::Figlia(const QWidget* schermata) const
{
    for (QMdiSubWindow* figlia : area_->subWindowList()) {
        if (figlia->widget() == schermata)
            return figlia;
    }
    return nullptr;
}

QMdiSubWindow* MDIForm1::Aggiungi(QWidget* schermata)
{
    QMdiSubWindow* figlia = Figlia(schermata);
    if (!figlia) {
        // Fixed border and a caption, without the control box of the window.
        figlia = area_->addSubWindow(schermata, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        figlia->setSystemMenu(nullptr);
        figlia->setWindowTitle(schermata->windowTitle());
        figlia->setFixedSize(figlia->sizeHint());
        figlia->hide();
    }
    return figlia;
}

void MDIForm1::MostraFiglia(QWidget* schermata, int sinistraTwips, int altoTwips)
{
    if (!schermata)
        return;
    QMdiSubWindow* figlia = Aggiungi(schermata);
    figlia->move(Px(sinistraTwips), Px(altoTwips));
    schermata->show();
    figlia->show();
    figlia->raise();
    area_->setActiveSubWindow(figlia);
}

void MDIForm1::NascondiFiglia(QWidget* schermata)
{
    if (QMdiSubWindow* figlia = Figlia(schermata))
        figlia->hide();
}

void MDIForm1::ScaricaFiglia(QWidget* schermata)
{
    if (QMdiSubWindow* figlia = Figlia(schermata)) {
        area_->removeSubWindow(figlia);
        figlia->deleteLater();
    }
    if (schermata)
        schermata->deleteLater();
}

bool MDIForm1::FigliaVisibile(const QWidget* schermata) const
{
    const QMdiSubWindow* figlia = Figlia(schermata);
    return figlia && figlia->isVisible();
}

Inizio* MDIForm1::FormInizio()
{
    if (!inizio_)
        inizio_ = new Inizio(this);
    return inizio_;
}

Selezione* MDIForm1::FormSelezione()
{
    if (!selezione_) {
        selezione_ = new Selezione(this);
        // Loaded hidden: made a child window now, shown when a screen asks for it.
        Aggiungi(selezione_);
    }
    return selezione_;
}

Setup_Percentuali* MDIForm1::FormSetup()
{
    if (!setup_)
        setup_ = new Setup_Percentuali(this);
    return setup_;
}

void MDIForm1::ScaricaSelezione()
{
    if (selezione_) {
        Selezione* vecchia = selezione_;
        selezione_.clear();
        ScaricaFiglia(vecchia);
    }
}

MDIForm1::StatoDiUscita MDIForm1::StatoUscita()
{
    return {SegnoListaDiLavoro(), ImprontaLavoroNonSalvato()};
}

bool MDIForm1::ChiusuraSessione(const std::function<bool()>& permessoDiChiedere)
{
    // Without leave to ask, the logout goes on: the desktop ends the program anyway.
    uscitaConfermata_.reset();
    if ((!ListaDiLavoroNonSalvata() && ImprontaLavoroNonSalvato().isEmpty() && !ValoreInScritturaPresente())
        || !permessoDiChiedere())
        return true;
    if (!UscitaDalProgrammaConfermata())
        return false;
    uscitaConfermata_ = StatoUscita();
    return true;
}

void MDIForm1::AllaFineDellApplicazione()
{
    // The program ends without its close (a logout that let it not ask): a value still
    // being typed in a cell goes into the working list all the same, or, refused, is
    // dropped; nothing opens a window while the program goes.
    if (!scaricato_)
        ValoriInScritturaPresiSenzaChiedere();
}

void MDIForm1::closeEvent(QCloseEvent* evento)
{
    // Every way out ends here (the start screen's EXIT, the frame's own close, the
    // window manager's, a logout): a value still being typed in a cell is taken first,
    // then what would be dropped is asked about, in one question where a window's work
    // and unsaved rows of the working list would both go.
    const bool confermata = uscitaConfermata_ == StatoUscita() && !ValoreInScritturaPresente();
    uscitaConfermata_.reset();
    if (!scaricato_ && !confermata && !UscitaDalProgrammaConfermata()) {
        evento->ignore();
        return;
    }
    if (!scaricato_) {
        scaricato_ = true;
        ScaricaFramePrincipale();
    }
    evento->accept();
    QApplication::quit();
}

void MDIForm1::resizeEvent(QResizeEvent* evento)
{
    QMainWindow::resizeEvent(evento);
    area_->setBackground(ImmaginiFinestre::SfondoFrame(area_->viewport()->size()));
}

MDIForm1* FramePrincipale()
{
    return frameCorrente;
}

void MostraSchermata(QWidget* schermata, int sinistraTwips, int altoTwips)
{
    if (MDIForm1* frame = FramePrincipale())
        frame->MostraFiglia(schermata, sinistraTwips, altoTwips);
}

void NascondiSchermata(QWidget* schermata)
{
    if (MDIForm1* frame = FramePrincipale())
        frame->NascondiFiglia(schermata);
}

void ScaricaSchermata(QWidget* schermata)
{
    if (MDIForm1* frame = FramePrincipale())
        frame->ScaricaFiglia(schermata);
}

int EseguiLunardestro(const std::function<void()>& allInizio)
{
    // Also the messages of the start, before the main frame exists.
    kit::AdattaOgniFinestra();
    if (!Main()) {
        ChiudiDataBase();
        return 1;
    }
    MDIForm1 frame;
    // Maximised, also where no window manager does it (a bare X display).
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        frame.setGeometry(schermo->availableGeometry());
    frame.showMaximized();
    if (!frame.MDIForm_Load()) {
        // Stopped during the load: out through the frame's unload all the same.
        frame.close();
        return 1;
    }
    if (allInizio)
        QTimer::singleShot(0, &frame, allInizio);
    return QApplication::exec();
}
