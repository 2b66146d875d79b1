/*
 * Plays mouse, keyboard and list choices by sending events or signals straight to the widget,
 * handled before the call returns. AlProssimoModale works differently: it only schedules its
 * action, so it must be called before the statement that opens the modal window.
 */
#include "common/window_input.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QMouseEvent>

void Clic(QWidget* w)
{
    const QPointF punto(3, 3);
    QMouseEvent giu(QEvent::MouseButtonPress, punto, w->mapToGlobal(punto), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(w, &giu);
    // On a release the set of held buttons no longer includes the left one, hence NoButton.
    QMouseEvent su(QEvent::MouseButtonRelease, punto, w->mapToGlobal(punto), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(w, &su);
}

void Digita(QLineEdit* box, const QString& testo)
{
    box->selectAll();
    // The first key typed replaces the selected text; with no key to send, Backspace has to delete
    // it.
    if (testo.isEmpty()) {
        QKeyEvent canc(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(box, &canc);
    }
    for (const QChar c : testo) {
        QKeyEvent tasto(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &tasto);
    }
}

void Scegli(QComboBox* lista, int indice)
{
    ASSERT_GE(indice, 0);
    ASSERT_LT(indice, lista->count());
    lista->setCurrentIndex(indice);
    // setCurrentIndex does not emit activated, which Qt keeps for the user's own choice.
    Q_EMIT lista->activated(indice);
}

void Scegli(QComboBox* lista, const QString& voce)
{
    const int i = lista->findText(voce);
    ASSERT_GE(i, 0) << "no entry " << voce.toStdString();
    Scegli(lista, i);
}

void AlProssimoModale(std::function<void(QWidget*)> azione)
{
    // The first timer fires in the modal window's own event loop; the second waits one more round,
    // so pending show and layout events come first.
    QTimer::singleShot(0, [azione] {
        QTimer::singleShot(0, [azione] {
            // The QPointer turns null if `azione` destroys the window, which keeps the check below
            // valid. `azione` gets null when no modal window is open.
            const QPointer<QWidget> w = QApplication::activeModalWidget();
            azione(w.data());
            if (w && w->isVisible())
                w->close();
        });
    });
}
