/*
 * Turns a plate label and an optional caption label into one push button by filtering their mouse
 * events. The constructor installs the object as the filter on both; from then on a press goes to
 * Premi and a release to Rilascia, which ends by running the callbacks. The pressed flag is a
 * reference to the caller's bool, so buttons given the same bool share it, and it has to outlive
 * them.
 */
#include "summary/ui/picture_button.h"

#include "foundation/ui/window_pictures.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

// At a small scale Px(50) may come out as 0; one pixel is the least that still shows the caption
// moving.
const int Scostamento = Px(50) > 0 ? Px(50) : 1;

} // namespace

PulsanteImmagine::PulsanteImmagine(QLabel* immagine, QLabel* didascalia, QPixmap rilasciato, QPixmap premuto,
                                   bool& bottonePremuto, QObject* genitore)
    : QObject(genitore), immagine_(immagine), didascalia_(didascalia), rilasciato_(std::move(rilasciato)),
      premuto_(std::move(premuto)), bottonePremuto_(bottonePremuto)
{
    connect(immagine_, &QObject::destroyed, this, [this] { immagine_ = nullptr; });
    if (didascalia_)
        connect(didascalia_, &QObject::destroyed, this, [this] { didascalia_ = nullptr; });
    immagine_->setPixmap(rilasciato_);
    immagine_->setScaledContents(true);
    immagine_->installEventFilter(this);
    if (didascalia_) {
        didascalia_->setAttribute(Qt::WA_TranslucentBackground);
        didascalia_->installEventFilter(this);
        didascalia_->raise();
    }
}

void PulsanteImmagine::setVisible(bool visibile)
{
    if (!immagine_)
        return;
    immagine_->setVisible(visibile);
    if (didascalia_)
        didascalia_->setVisible(visibile);
}

bool PulsanteImmagine::isVisible() const
{
    return immagine_ && immagine_->isVisibleTo(immagine_->parentWidget());
}

void PulsanteImmagine::setToolTip(const QString& testo)
{
    if (!immagine_)
        return;
    immagine_->setToolTip(testo);
    if (didascalia_)
        didascalia_->setToolTip(testo);
}

bool PulsanteImmagine::eventFilter(QObject* oggetto, QEvent* evento)
{
    const bool suImmagine = immagine_ && oggetto == static_cast<QObject*>(immagine_);
    const bool suDidascalia = didascalia_ && oggetto == static_cast<QObject*>(didascalia_);
    if (!suImmagine && !suDidascalia)
        return QObject::eventFilter(oggetto, evento);
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so without this case a quick second
    // click would be a release with no press.
    case QEvent::MouseButtonDblClick:
        Premi();
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        Rilascia(mouse->globalPosition().toPoint(), suDidascalia);
        return true;
    }
    default:
        return QObject::eventFilter(oggetto, evento);
    }
}

void PulsanteImmagine::Premi()
{
    immagine_->setPixmap(premuto_);
    if (unaPressione && bottonePremuto_)
        return;
    bottonePremuto_ = true;
    if (didascalia_) {
        didascalia_->move(didascalia_->pos() + QPoint(Scostamento, Scostamento));
        ++spostamenti_;
    }
}

void PulsanteImmagine::Rilascia(QPoint globale, bool suDidascalia)
{
    immagine_->setPixmap(rilasciato_);
    if (!bottonePremuto_)
        return;
    if (didascalia_ && spostamenti_ > 0) {
        // Undoes all the counted moves at once: two presses without a release, at 3 pixels each,
        // are taken back as 6.
        didascalia_->move(didascalia_->pos() - spostamenti_ * QPoint(Scostamento, Scostamento));
        spostamenti_ = 0;
    }
    // Measured against the plate even when the caption got the event. At a width of 100, x from 1
    // to 99 counts as inside.
    const QPoint punto = immagine_->mapFromGlobal(globale);
    const bool dentro = punto.x() > 0 && punto.x() < immagine_->width() && punto.y() > 0 && punto.y() < immagine_->height();
    bottonePremuto_ = false;
    // The action may hide or unload the window: nothing of this object after it but
    // what a guard shows to be still there.
    const QPointer<PulsanteImmagine> vivo(this);
    if (dentro && azione)
        azione(suDidascalia);
    if (vivo && dopoRilascio)
        dopoRilascio();
}
