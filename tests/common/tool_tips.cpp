#include "common/tool_tips.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

QStringList IngressiSenzaSuggerimento(QWidget* radice)
{
    QStringList senza;
    for (QWidget* w : radice->findChildren<QWidget*>()) {
        const bool ingresso = qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w)
            || qobject_cast<QAbstractButton*>(w);
        // A list's or a box's inner parts (its edit box, a clear button) are not inputs of their own.
        const bool parte = qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QLineEdit*>(w->parentWidget());
        if (ingresso && !parte && w->toolTip().trimmed().isEmpty())
            senza << w->objectName();
    }
    return senza;
}
