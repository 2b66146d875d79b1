#include "foundation/ui/leave_check.h"

#include "foundation/ui_services.h"

#include <QApplication>
#include <QLineEdit>

namespace {

const char* const ProprietaViaDUscita = "viaDUscita";

bool ViaDUscita(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (w->property(ProprietaViaDUscita).toBool())
            return true;
    return false;
}

// Whether leaving the box now is a step inside its window (to another control, or
// Return in the box itself) rather than a way out.
bool PassoNellaFinestra(const QLineEdit* casella)
{
    // A message open (a check's own too) takes the focus: that change must not check again.
    if (MessaggioInCorso() || !casella->isVisible() || !casella->isEnabled())
        return false;
    const QWidget* finestra = casella->window();
    const QWidget* verso = QApplication::focusWidget();
    if (!verso)
        // Nothing has the focus: another of the program's windows took the activation
        // (a message, a dialog) unless it is still the box's own; with none active at
        // all (another program's window) the user is told on coming back.
        return !QApplication::activeWindow() || QApplication::activeWindow() == finestra;
    if (verso == casella)
        return true;
    return verso->window() == finestra && !ViaDUscita(verso);
}

} // namespace

bool ControllaCasellaAllUscita(QLineEdit* casella, const std::function<QString()>& problema)
{
    if (!casella || !PassoNellaFinestra(casella))
        return true;
    const QString testo = problema();
    if (testo.isEmpty())
        return true;
    MsgBox(testo, Pulsanti::Ok, {}, IconaMessaggio::Avviso);
    casella->selectAll();
    casella->setFocus();
    return false;
}

void CollegaControlloAllUscita(QLineEdit* casella, std::function<QString()> problema)
{
    QObject::connect(casella, &QLineEdit::editingFinished, casella,
                     [casella, problema = std::move(problema)] { ControllaCasellaAllUscita(casella, problema); });
}

void SegnaViaDUscita(QWidget* controllo)
{
    if (controllo)
        controllo->setProperty(ProprietaViaDUscita, true);
}
