#include "foundation/ui/screen_fit.h"

#include "foundation/screen_area.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace kit {

namespace {

bool DaAdattare(const QWidget* w)
{
    if (!w->isWindow())
        return false;
    switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        break;
    default:
        return false;   // pop-up menus, lists and tips place themselves
    }
    return !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

// What the window system's frame adds around the client: known once the window is
// shown; before that, its owner's frame is the best guess.
QMargins Cornice(const QWidget* finestra)
{
    const QWidget* w = finestra;
    if (!finestra->isVisible() && finestra->parentWidget())
        w = finestra->parentWidget()->window();
    const QRect g = w->geometry();
    const QRect f = w->frameGeometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

class AdattamentoFinestre final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        const QEvent::Type tipo = evento->type();
        if (tipo != QEvent::Show && tipo != QEvent::Resize)
            return false;
        if (!oggetto->isWidgetType() || inCorso_)
            return false;
        auto* w = static_cast<QWidget*>(oggetto);
        if (!DaAdattare(w) || (tipo == QEvent::Resize && !w->isVisible()))
            return false;
        inCorso_ = true;
        AdattaAlloSchermo(w);
        inCorso_ = false;
        return false;
    }

private:
    bool inCorso_ = false;
};

} // namespace

QRect AreaDisponibile(const QWidget* finestra)
{
    const QScreen* schermo = nullptr;
    if (finestra->isVisible())
        schermo = finestra->screen();
    else if (finestra->parentWidget())
        schermo = finestra->parentWidget()->window()->screen();
    if (!schermo)
        schermo = QGuiApplication::screenAt(finestra->geometry().center());
    if (!schermo)
        schermo = finestra->screen();
    if (!schermo)
        schermo = QGuiApplication::primaryScreen();
    return schermo ? schermo->availableGeometry() : QRect();
}

QSize SpazioCliente(const QWidget* finestra)
{
    const QRect area = AreaDisponibile(finestra);
    if (area.isEmpty())
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return area.marginsRemoved(Cornice(finestra->window())).size();
}

void AdattaAlloSchermo(QWidget* finestra)
{
    if (!finestra || !DaAdattare(finestra))
        return;
    const QRect area = AreaDisponibile(finestra);
    if (area.isEmpty())
        return;
    const QRect prima = finestra->geometry();
    const QRect dopo = DentroArea(prima, Cornice(finestra), area);
    if (dopo == prima)
        return;
    if (dopo.size() != prima.size()) {
        // A fixed size (a form's design size) gives way to the screen.
        finestra->setMinimumSize(finestra->minimumSize().boundedTo(dopo.size()));
        finestra->setMaximumSize(finestra->maximumSize().boundedTo(dopo.size()));
    }
    finestra->setGeometry(dopo);
}

void AdattaOgniFinestra()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    static const char* const nome = "AdattamentoFinestre";
    if (app->findChild<AdattamentoFinestre*>(QLatin1String(nome), Qt::FindDirectChildrenOnly))
        return;
    auto* filtro = new AdattamentoFinestre(app);
    filtro->setObjectName(QLatin1String(nome));
    app->installEventFilter(filtro);
}

} // namespace kit
