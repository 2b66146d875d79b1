#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>

#include <vector>

#include "foundation/database.h"

class QComboBox;
class QTableView;

// The list fillers' target over a combo box. An entry is added as the catalogue's
// windows expect it: the current entry stays as it was (none on an empty list) and no signal
// fires, so adding never runs the list's own handlers.
class ListaVociCombo final : public ListaVoci {
public:
    explicit ListaVociCombo(QComboBox& combo) : combo_(combo) {}
    void AddItem(const QString& voce) override;

private:
    QComboBox& combo_;
};

// A flexible grid of text cells that a QTableView shows: Rows x Cols cells, row 0 the
// fixed header row (the view's horizontal header), a current cell (Row, Col) that
// SetText writes, column widths in twips (15 twips = 1 pixel). A new grid has 2 rows
// and 2 columns, header row included, as the windows expect.
//
// Addressing a row or column outside the grid throws ErroreRuntime 30009 / 30010, as
// the control raised; the database class's fillers turn it into their result.
class GrigliaFlexModello final : public QAbstractTableModel, public GrigliaFlex {
    Q_OBJECT
public:
    explicit GrigliaFlexModello(QObject* parent = nullptr);

    // GrigliaFlex
    int Cols() const override { return cols_; }
    void SetCols(int n) override;
    int Rows() const override { return static_cast<int>(celle_.size()); }
    void SetRows(int n) override;
    void SetCol(int c) override;
    void SetRow(int r) override;
    void SetText(const QString& testo) override;
    void SetColWidth(int c, int twips) override;
    void AddItem(const QString& rigaTab) override;
    void RemoveItem(int riga) override;

    int Row() const { return row_; }
    int Col() const { return col_; }
    QString Text() const { return TextMatrix(row_, col_); }
    QString TextMatrix(int r, int c) const;
    int ColWidth(int c) const; // twips; -1 when never set

    // Shows the grid in a view and keeps the view's column widths in step with ColWidth.
    void MostraIn(QTableView& vista);

    // QAbstractTableModel: the rows under the header row.
    int rowCount(const QModelIndex& genitore = {}) const override;
    int columnCount(const QModelIndex& genitore = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

private:
    void ApplicaLarghezza(int c);

    std::vector<QStringList> celle_; // every row holds cols_ cells
    int cols_ = 2;
    int row_ = 0;
    int col_ = 0;
    std::vector<int> larghezze_;
    QPointer<QTableView> vista_;
};
