#include "foundation/ui/translate.h"

#include "foundation/language.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QVariant>

namespace {

const char* const ProprietaTag = "tag";

// The tab widget that shows this widget as one of its pages, if any (a page's
// parent is the tab widget's inner stack).
QTabWidget* SchedaDi(QWidget* pagina)
{
    QWidget* pila = pagina->parentWidget();
    auto* schede = pila ? qobject_cast<QTabWidget*>(pila->parentWidget()) : nullptr;
    return schede && schede->indexOf(pagina) >= 0 ? schede : nullptr;
}

void ImpostaDidascalia(QObject* controllo, const QString& testo)
{
    if (auto* azione = qobject_cast<QAction*>(controllo)) {
        azione->setText(testo);
    } else if (auto* etichetta = qobject_cast<QLabel*>(controllo)) {
        if (etichetta->pixmap().isNull())
            etichetta->setText(testo);
    } else if (auto* pulsante = qobject_cast<QAbstractButton*>(controllo)) {
        pulsante->setText(testo);
    } else if (auto* gruppo = qobject_cast<QGroupBox*>(controllo)) {
        gruppo->setTitle(testo);
    } else if (auto* menu = qobject_cast<QMenu*>(controllo)) {
        menu->setTitle(testo);
    } else if (auto* pagina = qobject_cast<QWidget*>(controllo)) {
        if (QTabWidget* schede = SchedaDi(pagina))
            schede->setTabText(schede->indexOf(pagina), testo);
    }
}

void ImpostaSuggerimento(QObject* controllo, const QString& testo)
{
    if (auto* azione = qobject_cast<QAction*>(controllo)) {
        azione->setToolTip(testo);
    } else if (auto* widget = qobject_cast<QWidget*>(controllo)) {
        if (QTabWidget* schede = SchedaDi(widget))
            schede->setTabToolTip(schede->indexOf(widget), testo);
        else
            widget->setToolTip(testo);
    }
}

void Traduci(QObject* controllo)
{
    const QString chiave = Tag(controllo);
    if (chiave.isEmpty())
        return;
    const TestoEAiuto letto = LeggiTestoEAiutoBreve(chiave);
    if (!letto.testo.isEmpty())
        ImpostaDidascalia(controllo, letto.testo);
    if (!letto.aiuto.isEmpty())
        ImpostaSuggerimento(controllo, letto.aiuto);
}

// Depth first, in the order the controls were made. Another window inside this one
// (a dialog) translates itself; a menu is a pop-up window but belongs to this one.
void TraduciFigli(QObject* genitore)
{
    for (QObject* figlio : genitore->children()) {
        auto* widget = qobject_cast<QWidget*>(figlio);
        if (widget && widget->isWindow() && !qobject_cast<QMenu*>(widget))
            continue;
        Traduci(figlio);
        TraduciFigli(figlio);
    }
}

} // namespace

void ImpostaTag(QObject* controllo, const QString& chiave)
{
    if (controllo)
        controllo->setProperty(ProprietaTag, chiave);
}

QString Tag(const QObject* controllo)
{
    return controllo ? controllo->property(ProprietaTag).toString() : QString();
}

void TraduciForm(QWidget* finestra)
{
    if (finestra)
        TraduciFigli(finestra);
}
