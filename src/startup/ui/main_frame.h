#pragma once

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <optional>

class QMdiArea;
class QMdiSubWindow;
class Inizio;
class Selezione;
class Setup_Percentuali;

// The main frame: the one window of the program in which every screen is shown as a
// child window (at the fixed sizes and places of the catalogue's layouts), with the
// workspace background and a status bar. Dialogs and viewers are separate windows.
class MDIForm1 final : public QMainWindow {
    Q_OBJECT

public:
    MDIForm1();
    ~MDIForm1() override;

    // The frame's load, after Main(): folders, address book, the series choice window
    // loaded hidden, every series enabled, the working list emptied, the start screen
    // shown, the decimal-mark checks. False when the program must end.
    bool MDIForm_Load();

    // A screen as a child window at a place in twips; made a child on first use.
    void MostraFiglia(QWidget* schermata, int sinistraTwips = 0, int altoTwips = 0);
    void NascondiFiglia(QWidget* schermata);
    // Unloads a screen: its child window and the screen go.
    void ScaricaFiglia(QWidget* schermata);
    bool FigliaVisibile(const QWidget* schermata) const;

    // The foundation's screens, each loaded on first use.
    Inizio* FormInizio();
    Selezione* FormSelezione();
    Setup_Percentuali* FormSetup();
    void ScaricaSelezione();

    QMdiArea* Area() const { return area_; }

    // The desktop's request to close at logout: with something typed in a window and
    // not kept (unsaved_work.h), or rows of the working list not saved to a list file,
    // the questions every exit asks, when the desktop lets the program ask
    // (`permessoDiChiedere`, called only then). False when the user stays and the
    // logout is to be cancelled.
    bool ChiusuraSessione(const std::function<bool()>& permessoDiChiedere);
    // The application's last moment (aboutToQuit): where the program ends without its
    // close having run, a value still being typed in a cell is taken.
    void AllaFineDellApplicazione();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    QMdiSubWindow* Figlia(const QWidget* schermata) const;
    QMdiSubWindow* Aggiungi(QWidget* schermata);

    QMdiArea* area_;
    QPointer<Inizio> inizio_;
    QPointer<Selezione> selezione_;
    QPointer<Setup_Percentuali> setup_;
    bool scaricato_ = false;
    // The user let the program go at logout: the close that follows asks no more, as
    // long as the working list and what the windows hold are as they were then (a
    // logout the desktop cancelled leaves the program running, and rows added or text
    // typed later are asked about again).
    struct StatoDiUscita {
        unsigned long lista = 0;
        QString lavoro;
        bool operator==(const StatoDiUscita&) const = default;
    };
    static StatoDiUscita StatoUscita();
    std::optional<StatoDiUscita> uscitaConfermata_;
};

// The running main frame (nullptr when there is none).
MDIForm1* FramePrincipale();

// For the screens of every subsystem: show or hide a screen inside the main frame.
void MostraSchermata(QWidget* schermata, int sinistraTwips = 0, int altoTwips = 0);
void NascondiSchermata(QWidget* schermata);
void ScaricaSchermata(QWidget* schermata);

// The whole program after the QApplication is made: Main, the frame, its load and
// the event loop. `allInizio`, when given, runs once the event loop has begun with the
// start screen shown (a check of a start with no one at the keys). Returns the
// process's exit code.
int EseguiLunardestro(const std::function<void()>& allInizio = {});
