/*
 * Shows the saved list in a Qt item view and sends cell edits back to it. The model copies only
 * the titles; cell texts are read from the list at each request, so the list must outlive the
 * model. Row 0 of the list holds the titles, hence model row r is list row r + 1 throughout. An
 * edit goes from the delegate's line edit to setData() and on to ModificaCella().
 */
#include "summary/ui/list_grid.h"

#include "summary/saved_list_page.h"

#include <QAbstractItemView>
#include <QColor>
#include <QLineEdit>

ModelloListaRiassunto::ModelloListaRiassunto(ListaRiassunto& lista, QObject* genitore)
    : QAbstractTableModel(genitore), lista_(lista)
{
    Ricarica();
}

void ModelloListaRiassunto::Ricarica()
{
    // A change made by an edit of this model is already shown.
    if (modificaInCorso_)
        return;
    beginResetModel();
    titoli_.clear();
    for (int c = 0; c < ListaRiassunto::Colonne; ++c)
        titoli_ << lista_.Titolo(c);
    endResetModel();
}

// Without a model reset, the view keeps its selection and any open editor; the signal goes out
// only when a title really differs.
void ModelloListaRiassunto::AggiornaTitoli()
{
    QStringList titoli;
    for (int c = 0; c < ListaRiassunto::Colonne; ++c)
        titoli << lista_.Titolo(c);
    if (titoli == titoli_)
        return;
    titoli_ = titoli;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ListaRiassunto::Colonne - 1);
}

int ModelloListaRiassunto::rowCount(const QModelIndex& genitore) const
{
    // A table has no child rows, so a valid parent gives 0; the title row is taken off the count.
    return genitore.isValid() ? 0 : lista_.Rows() - 1;
}

int ModelloListaRiassunto::columnCount(const QModelIndex& genitore) const
{
    return genitore.isValid() ? 0 : ListaRiassunto::Colonne;
}

QVariant ModelloListaRiassunto::data(const QModelIndex& indice, int ruolo) const
{
    if (!indice.isValid())
        return {};
    if (ruolo == Qt::DisplayRole || ruolo == Qt::EditRole) {
        QString testo = lista_.TextMatrix(indice.row() + 1, indice.column());
        // The designation's line end is a line feed and a carriage return: one line break.
        if (ruolo == Qt::DisplayRole)
            testo.remove(QChar(13));
        return testo;
    }
    // The number column is the grid's fixed column.
    if (ruolo == Qt::BackgroundRole && indice.column() == 0)
        return QColor(236, 236, 236);
    if (ruolo == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(indice.column() == 1 ? Qt::AlignLeft | Qt::AlignVCenter
                                                                       : Qt::AlignCenter));
    return {};
}

QVariant ModelloListaRiassunto::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    if (orientamento == Qt::Horizontal && ruolo == Qt::DisplayRole && sezione >= 0 && sezione < titoli_.size())
        return titoli_[sezione];
    return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
}

Qt::ItemFlags ModelloListaRiassunto::flags(const QModelIndex& indice) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(indice);
    // Rows from NumeroRighe() on stay read-only, even where rowCount() includes them.
    if (indice.isValid() && (indice.column() == 2 || indice.column() == 3) && indice.row() < lista_.NumeroRighe())
        f |= Qt::ItemIsEditable;
    return f;
}

bool ModelloListaRiassunto::setData(const QModelIndex& indice, const QVariant& valore, int ruolo)
{
    if (ruolo != Qt::EditRole || !indice.isValid())
        return false;
    // An editor closed without a change counts as success and stores nothing.
    if (valore.toString() == lista_.TextMatrix(indice.row() + 1, indice.column()))
        return true;
    // Held during the store so that a Ricarica() called meanwhile returns at once; a model reset
    // would invalidate `indice` before dataChanged uses it.
    modificaInCorso_ = true;
    const bool salvato = lista_.ModificaCella(indice.row() + 1, indice.column(), valore.toString());
    modificaInCorso_ = false;
    if (salvato)
        Q_EMIT dataChanged(indice, indice);
    return salvato;
}

QWidget* EditorCellaLista::createEditor(QWidget* genitore, const QStyleOptionViewItem&, const QModelIndex& indice) const
{
    // No length limit here: a text pasted whole reaches the list, which refuses and tells
    // what it cannot hold.
    auto* editor = new QLineEdit(genitore);
    // Both members clear themselves: the pointer when the editor is deleted, the persistent index
    // when its cell goes.
    aperto_ = editor;
    cellaAperta_ = indice;
    // The scroll bars are reached through the delegate's parent, which must be the view; with
    // another parent they are left alone.
    if (auto* vista = qobject_cast<QAbstractItemView*>(parent())) {
        vista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        vista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    return editor;
}

void EditorCellaLista::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& opzioni,
                                            const QModelIndex& indice) const
{
    QRect posto = opzioni.rect;
    // A cell 100 pixels wide gives an editor of 400 in column 2 and 200 in column 3, laid over its
    // neighbours.
    posto.setWidth(posto.width() * (indice.column() == 2 ? 4 : 2));
    editor->setGeometry(posto);
    editor->raise();
}

void EditorCellaLista::destroyEditor(QWidget* editor, const QModelIndex& indice) const
{
    // An older editor destroyed late must not erase the record of a newer one.
    if (editor == aperto_) {
        aperto_.clear();
        cellaAperta_ = QPersistentModelIndex();
    }
    if (auto* vista = qobject_cast<QAbstractItemView*>(parent())) {
        // Fixed policies are set, not the earlier ones: vertical as needed, horizontal still off.
        vista->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        vista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    QStyledItemDelegate::destroyEditor(editor, indice);
}
