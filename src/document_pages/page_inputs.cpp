#include "document_pages/page_inputs.h"

#include <QStringList>

#include "selection_state/records.h"

QString TestoAccessoriSelezione()
{
    // One accessory a line: joined without a separator, two accessories would print
    // as one run-together line on every page that lists them.
    QStringList righe;
    for (const QString& codice : CodiciAccessori)
        if (!codice.isEmpty())
            righe << codice;
    return righe.join(QLatin1Char('\n'));
}
