#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include "foundation/recordset.h"

// A product grid over the record set of its query: the window's table view shows the
// rows straight from it, nothing is copied. Grid rows are numbered as the wizard
// numbers them: row 0 is the header with the query's column names, the data rows are
// 1 to Righe(); the view's row r is grid row r + 1. Columns are found by their name,
// never by position, and names compare without regard to case.
class ModelloGriglia : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ModelloGriglia(QObject* parent = nullptr);

    // Shows another record set (null: an empty grid).
    void ImpostaRecordset(RecordsetPtr rs);
    const RecordsetPtr& Recordset() const { return rs_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Display text: numbers in the system's format with its decimal mark, Null as "".
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

    int Righe() const;
    QStringList Intestazioni() const;
    // The column whose name equals `nome`; -1 when none.
    int PosizionaColonna(const QString& nome) const;
    // The first column whose name contains `nome` and an "_" (the columns of one input
    // speed, n2 finds n2_1400), or equals it; -1 when none.
    int PosizionaColonnaPAM_HS(const QString& nome) const;
    // Value and shown text of a cell of grid row `riga` (1-based); Null outside the grid.
    QVariant Valore(int riga, int colonna) const;
    QString Testo(int riga, int colonna) const;
    // The table row behind grid row `riga`; 0 when the query gave none.
    qint64 Rowid(int riga) const;
    // `riga` when its cell under "Motpam" (IEC motor) / "Motcom" (compact motor) is filled, else -1.
    int TrovaMotoreM(int riga) const;
    int TrovaMotoreC(int riga) const;

private:
    int TrovaMotore(int riga, const char* colonna) const;

    RecordsetPtr rs_;
};
