/*
 * Serves the rows of a record set to a Qt table view and to callers that address cells by grid row
 * and column. Cell reads go through Valore, which turns a grid row counted from 1 into a record
 * set row counted from 0; Testo formats its result and data hands that text to the view. The
 * column loops are bounded by columnCount, which is 0 without a readable record set, so they never
 * touch a null rs_.
 */
#include "selection_wizard/grid_model.h"

#include "selection_wizard/catalogue_sql.h"
#include "selection_wizard/grid_columns.h"
#include "selection_state/records.h"

ModelloGriglia::ModelloGriglia(QObject* parent) : QAbstractTableModel(parent) {}

void ModelloGriglia::ImpostaRecordset(RecordsetPtr rs)
{
    // The exchange sits inside the reset so that attached views drop their indexes into the old
    // set and ask for rows and columns anew.
    beginResetModel();
    rs_ = std::move(rs);
    endResetModel();
}

int ModelloGriglia::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Righe();
}

int ModelloGriglia::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !Leggibile(rs_) ? 0 : rs_->FieldCount();
}

QVariant ModelloGriglia::data(const QModelIndex& indice, int ruolo) const
{
    if (!indice.isValid() || ruolo != Qt::DisplayRole)
        return {};
    return Testo(indice.row() + 1, indice.column());
}

QVariant ModelloGriglia::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    if (ruolo != Qt::DisplayRole)
        return {};
    if (orientamento == Qt::Horizontal)
        return sezione >= 0 && sezione < columnCount()
                   ? QVariant(DidascaliaColonnaGriglia(rs_->FieldName(sezione), StatoSelezione.Serie))
                   : QVariant();
    return sezione + 1;
}

int ModelloGriglia::Righe() const
{
    return ContaRighe(rs_);
}

QStringList ModelloGriglia::Intestazioni() const
{
    QStringList nomi;
    for (int c = 0; c < columnCount(); ++c)
        nomi << rs_->FieldName(c);
    return nomi;
}

int ModelloGriglia::PosizionaColonna(const QString& nome) const
{
    for (int c = 0; c < columnCount(); ++c)
        if (rs_->FieldName(c).compare(nome, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

int ModelloGriglia::PosizionaColonnaPAM_HS(const QString& nome) const
{
    for (int c = 0; c < columnCount(); ++c) {
        const QString n = rs_->FieldName(c);
        // The first column that passes either test wins, so an earlier n2_1400 is returned even
        // when a later column is named exactly n2.
        if ((n.contains(nome, Qt::CaseInsensitive) && n.contains(u'_')) || n.compare(nome, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

QVariant ModelloGriglia::Valore(int riga, int colonna) const
{
    return ValoreRiga(rs_, riga - 1, colonna);
}

QString ModelloGriglia::Testo(int riga, int colonna) const
{
    return TestoCampo(Valore(riga, colonna));
}

qint64 ModelloGriglia::Rowid(int riga) const
{
    return RowidRiga(rs_, riga - 1);
}

int ModelloGriglia::TrovaMotore(int riga, const char* colonna) const
{
    const QString nome = QString::fromLatin1(colonna);
    // A column of that name with an empty cell does not end the search: a later one of the same
    // name can still match.
    for (int c = 0; c < columnCount(); ++c)
        if (rs_->FieldName(c).compare(nome, Qt::CaseInsensitive) == 0 && !Testo(riga, c).isEmpty())
            return riga;
    return -1;
}

int ModelloGriglia::TrovaMotoreM(int riga) const
{
    return TrovaMotore(riga, "Motpam");
}

int ModelloGriglia::TrovaMotoreC(int riga) const
{
    return TrovaMotore(riga, "Motcom");
}
