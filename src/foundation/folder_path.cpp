/*
 * Normalises folder texts so that file names can be appended directly.
 */
#include "foundation/folder_path.h"

QString NormalizzaCartella(const QString& cartella)
{
    QString c = cartella.trimmed();
    c.replace(u'\\', u'/');
    if (!c.isEmpty() && !c.endsWith(u'/'))
        c += u'/';
    return c;
}
