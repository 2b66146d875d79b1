#include "foundation/ui/screen_fit.h"

#include "foundation/screen_area.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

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

// The window's own limits, as its form set them: kept aside the first time the fit
// lowers them, and taken anew whenever the form has set others since.
LimitiFinestra LimitiPropri(const QWidget* w)
{
    const LimitiFinestra attuali{w->minimumSize(), w->maximumSize()};
    const QVariant impostatoMin = w->property("limitiAdattatiMinimo");
    const QVariant impostatoMax = w->property("limitiAdattatiMassimo");
    if (!impostatoMin.isValid() || LimitiFinestra{impostatoMin.toSize(), impostatoMax.toSize()} != attuali)
        return attuali;
    return {w->property("limitiPropriMinimo").toSize(), w->property("limitiPropriMassimo").toSize()};
}

void ImpostaLimiti(QWidget* w, const LimitiFinestra& propri, const LimitiFinestra& limiti)
{
    w->setProperty("limitiPropriMinimo", propri.minimo);
    w->setProperty("limitiPropriMassimo", propri.massimo);
    // The most first where it grows: a least above the old most would be cut to it.
    w->setMaximumSize(limiti.massimo.expandedTo(w->maximumSize()));
    w->setMinimumSize(limiti.minimo);
    w->setMaximumSize(limiti.massimo);
    w->setProperty("limitiAdattatiMinimo", w->minimumSize());
    w->setProperty("limitiAdattatiMassimo", w->maximumSize());
}

// A window moved to another screen is fitted to that one: limits lowered for a
// smaller screen give way on a larger one.
void SeguiSchermo(QWidget* w)
{
    QWindow* finestra = w->windowHandle();
    if (!finestra || finestra->property("adattaAlloSchermo").toBool())
        return;
    finestra->setProperty("adattaAlloSchermo", true);
    const QPointer<QWidget> widget(w);
    // Once the move that changed the screen has taken its place and size.
    QObject::connect(finestra, &QWindow::screenChanged, w, [widget] {
        QTimer::singleShot(0, widget, [widget] {
            if (widget && widget->isVisible())
                AdattaAlloSchermo(widget);
        });
    });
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
        if (tipo == QEvent::Show)
            SeguiSchermo(w);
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
    const QMargins cornice = Cornice(finestra);
    // A fixed size (a form's design size) gives way to the screen, for this screen
    // only: the limits always come from the form's own.
    const LimitiFinestra propri = LimitiPropri(finestra);
    const LimitiFinestra limiti = LimitiNelloSpazio(propri, area.marginsRemoved(cornice).size());
    if (limiti != LimitiFinestra{finestra->minimumSize(), finestra->maximumSize()})
        ImpostaLimiti(finestra, propri, limiti);
    const QRect prima = finestra->geometry();
    const QRect dopo = DentroArea(prima, cornice, area);
    if (dopo != prima)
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
