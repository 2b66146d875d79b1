/*
 * Copies a combo box's entries into a plain list, lets the search functions pick an index by text
 * or by value, then selects that entry and shows the box.
 */
#include "foundation/ui/posiziona_combo.h"

#include "foundation/numbers.h"

#include <QComboBox>
#include <QStringList>

namespace {

QStringList Voci(const QComboBox& combo)
{
    QStringList voci;
    voci.reserve(combo.count());
    for (int i = 0; i < combo.count(); ++i)
        voci << combo.itemText(i);
    return voci;
}

void Seleziona(QComboBox& combo, int indice)
{
    // A negative index means no match; passing -1 on would clear the selection.
    if (indice >= 0)
        combo.setCurrentIndex(indice);
    // A list without a parent would become a window of its own.
    if (combo.parentWidget())
        combo.setVisible(true);
}

} // namespace

void PosizionaComboTesto(const QString& testo, QComboBox& combo)
{
    Seleziona(combo, IndiceComboTesto(Voci(combo), testo));
}

void PosizionaComboValore(float valore, QComboBox& combo)
{
    Seleziona(combo, IndiceComboValore(Voci(combo), valore));
}
