#include "foundation/ui/leave_check.h"

#include "foundation/ui_services.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTimer>

namespace {

const char* const ProprietaViaDUscita = "viaDUscita";

bool ViaDUscita(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (w->property(ProprietaViaDUscita).toBool())
            return true;
    return false;
}

// The window a control belongs to as the user sees it: a screen shown inside the main
// frame is a window of its own, as a dialog is.
const QWidget* Finestra(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<const QMdiSubWindow*>(p))
            return p;
    return nullptr;
}

// Whether leaving the box now is a step inside its window (to another control, or
// Return in the box itself) rather than a way out. A message open (the check's own
// among them) takes the focus: that never asks again.
bool PassoNellaFinestra(const QLineEdit* casella)
{
    if (MessaggioInCorso() || !casella->isVisible() || !casella->isEnabled())
        return false;
    const QWidget* finestra = Finestra(casella);
    const QWidget* verso = QApplication::focusWidget();
    if (!verso)
        // Nothing has the focus: another of the program's windows took the activation
        // (a message, a dialog) unless it is still the box's own; with none active at
        // all (another program's window) the user is told on coming back.
        return !QApplication::activeWindow() || QApplication::activeWindow() == casella->window();
    if (verso == casella)
        return true;
    return Finestra(verso) == finestra && !ViaDUscita(verso);
}

// Every leave of a box: Return or Enter in it, and each loss of the focus inside its
// window, whether the text changed or not (QLineEdit's editingFinished tells only a
// changed one). Going to another program tells a text once, as that signal did.
class UscitaDallaCasella final : public QObject {
public:
    UscitaDallaCasella(QLineEdit* casella, std::function<void()> azione)
        : QObject(casella), casella_(casella), azione_(std::move(azione))
    {
        casella->installEventFilter(this);
        QObject::connect(casella, &QLineEdit::returnPressed, this, [this] { Lasciata(); });
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (oggetto == casella_ && evento->type() == QEvent::FocusOut) {
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
            // A pop-up (the box's own menu, a list opened) does not leave the box.
            if (motivo != Qt::PopupFocusReason && (motivo != Qt::ActiveWindowFocusReason || casella_->text() != detto_))
                Lasciata();
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    void Lasciata()
    {
        detto_ = casella_->text();
        azione_();
    }

    QLineEdit* casella_;
    std::function<void()> azione_;
    QString detto_;
};

// The box takes the focus back once its window is active again: the message took the
// activation, and the window, coming back, gives the focus to where it last was (the
// control the user was going to) unless the box asks for it after that.
class RitornoDelFuoco final : public QObject {
public:
    explicit RitornoDelFuoco(QLineEdit* casella) : QObject(casella), casella_(casella)
    {
        casella->window()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::WindowActivate && oggetto == casella_->window()) {
            oggetto->removeEventFilter(this);
            QTimer::singleShot(0, casella_, [casella = casella_] { Riprendi(casella); });
            deleteLater();
        }
        return QObject::eventFilter(oggetto, evento);
    }

public:
    static void Riprendi(QLineEdit* casella)
    {
        if (!casella->isVisible() || !casella->isEnabled())
            return;
        casella->selectAll();
        casella->setFocus();
    }

private:
    QLineEdit* casella_;
};

} // namespace

bool ControllaCasellaAllUscita(QLineEdit* casella, const std::function<QString()>& problema)
{
    if (!casella || !PassoNellaFinestra(casella))
        return true;
    const QString testo = problema();
    if (testo.isEmpty())
        return true;
    MsgBox(testo, Pulsanti::Ok, {}, IconaMessaggio::Avviso);
    RitornoDelFuoco::Riprendi(casella);
    if (!casella->window()->isActiveWindow())
        new RitornoDelFuoco(casella);
    return false;
}

void QuandoLasciata(QLineEdit* casella, std::function<void()> azione)
{
    if (casella)
        new UscitaDallaCasella(casella, std::move(azione));
}

void CollegaControlloAllUscita(QLineEdit* casella, std::function<QString()> problema)
{
    QuandoLasciata(casella, [casella, problema = std::move(problema)] { ControllaCasellaAllUscita(casella, problema); });
}

void SegnaViaDUscita(QWidget* controllo)
{
    if (controllo)
        controllo->setProperty(ProprietaViaDUscita, true);
}
