/*
 * Fills a combo box and backs a table view through the plain list and grid interfaces that the
 * fillers write to. The grid keeps its cells as rows of strings whose first row is the view's
 * header, so a grid row is always one more than the model row the view sees. Each change of shape
 * is announced to the view through the model's begin and end calls, and the current cell is pulled
 * back inside when the grid shrinks.
 */
#include "foundation/ui/list_adapters.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableView>

void ListaVociCombo::AddItem(const QString& voce)
{
    const QSignalBlocker blocco(combo_);
    // Qt selects the first entry added to an empty list, so an index of -1 would become 0 without
    // being put back.
    const int corrente = combo_.currentIndex();
    combo_.addItem(voce);
    if (combo_.currentIndex() != corrente)
        combo_.setCurrentIndex(corrente);
}

namespace {

[[noreturn]] void RigaNonValida()
{
    throw ErroreRuntime(30009, QStringLiteral("Valore di Row non valido"));
}

[[noreturn]] void ColonnaNonValida()
{
    throw ErroreRuntime(30010, QStringLiteral("Valore di Col non valido"));
}

} // namespace

GrigliaFlexModello::GrigliaFlexModello(QObject* parent)
    : QAbstractTableModel(parent), celle_(2, QStringList(2)), larghezze_(2, -1)
{
}

void GrigliaFlexModello::SetCols(int n)
{
    // Refused before the reset begins, so the throw can't leave a model change open.
    if (n < 1)
        ColonnaNonValida();
    beginResetModel();
    cols_ = n;
    for (QStringList& riga : celle_)
        riga.resize(n);
    larghezze_.resize(static_cast<size_t>(n), -1);
    col_ = qMin(col_, n - 1);
    endResetModel();
    // Set after the reset, when the view knows the new columns; those still at -1 keep the view's
    // own width.
    for (int c = 0; c < n; ++c)
        ApplicaLarghezza(c);
}

void GrigliaFlexModello::SetRows(int n)
{
    if (n < 1)
        RigaNonValida();
    const int prima = Rows();
    if (n > prima) {
        // Model rows count from under the header: growing from 2 to 5 grid rows inserts model rows
        // 1 to 3.
        beginInsertRows({}, prima - 1, n - 2);
        celle_.resize(static_cast<size_t>(n), QStringList(cols_));
        endInsertRows();
    } else if (n < prima) {
        beginRemoveRows({}, n - 1, prima - 2);
        celle_.resize(static_cast<size_t>(n));
        endRemoveRows();
    }
    row_ = qMin(row_, n - 1);
}

void GrigliaFlexModello::SetCol(int c)
{
    if (c < 0 || c >= cols_)
        ColonnaNonValida();
    col_ = c;
}

void GrigliaFlexModello::SetRow(int r)
{
    if (r < 0 || r >= Rows())
        RigaNonValida();
    row_ = r;
}

void GrigliaFlexModello::SetText(const QString& testo)
{
    celle_[static_cast<size_t>(row_)][col_] = testo;
    // The header row has no model index, so its change goes out as a header change.
    if (row_ == 0) {
        Q_EMIT headerDataChanged(Qt::Horizontal, col_, col_);
    } else {
        const QModelIndex i = index(row_ - 1, col_);
        Q_EMIT dataChanged(i, i);
    }
}

void GrigliaFlexModello::SetColWidth(int c, int twips)
{
    if (c < 0 || c >= cols_)
        ColonnaNonValida();
    larghezze_[static_cast<size_t>(c)] = twips;
    ApplicaLarghezza(c);
}

void GrigliaFlexModello::AddItem(const QString& rigaTab)
{
    QStringList riga = rigaTab.split(QLatin1Char('\t'));
    // Missing cells become empty and extra ones are dropped, which keeps every row at cols_ cells.
    riga.resize(cols_);
    const int n = Rows();
    beginInsertRows({}, n - 1, n - 1);
    celle_.push_back(std::move(riga));
    endInsertRows();
}

void GrigliaFlexModello::RemoveItem(int riga)
{
    // Row 0 is refused too: the header must stay, as headerData reads it unchecked.
    if (riga < 1 || riga >= Rows())
        RigaNonValida();
    beginRemoveRows({}, riga - 1, riga - 1);
    celle_.erase(celle_.begin() + riga);
    endRemoveRows();
    row_ = qMin(row_, Rows() - 1);
}

QString GrigliaFlexModello::TextMatrix(int r, int c) const
{
    if (r < 0 || r >= Rows())
        RigaNonValida();
    if (c < 0 || c >= cols_)
        ColonnaNonValida();
    return celle_[static_cast<size_t>(r)][c];
}

int GrigliaFlexModello::ColWidth(int c) const
{
    if (c < 0 || c >= cols_)
        ColonnaNonValida();
    return larghezze_[static_cast<size_t>(c)];
}

void GrigliaFlexModello::MostraIn(QTableView& vista)
{
    vista_ = &vista;
    vista.setModel(this);
    for (int c = 0; c < cols_; ++c)
        ApplicaLarghezza(c);
}

void GrigliaFlexModello::ApplicaLarghezza(int c)
{
    const int twips = larghezze_[static_cast<size_t>(c)];
    // The division drops the remainder: 1000 twips give 66 pixels.
    if (vista_ && twips >= 0)
        vista_->setColumnWidth(c, twips / 15);
}

int GrigliaFlexModello::rowCount(const QModelIndex& genitore) const
{
    return genitore.isValid() ? 0 : Rows() - 1;
}

int GrigliaFlexModello::columnCount(const QModelIndex& genitore) const
{
    return genitore.isValid() ? 0 : cols_;
}

QVariant GrigliaFlexModello::data(const QModelIndex& indice, int ruolo) const
{
    if (!indice.isValid() || (ruolo != Qt::DisplayRole && ruolo != Qt::EditRole))
        return {};
    return celle_[static_cast<size_t>(indice.row() + 1)][indice.column()];
}

QVariant GrigliaFlexModello::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    if (orientamento == Qt::Horizontal && ruolo == Qt::DisplayRole && sezione >= 0 && sezione < cols_)
        return celle_.front()[sezione];
    // The vertical header gets Qt's numbering from 1, which matches the grid's own row numbers.
    return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
}
