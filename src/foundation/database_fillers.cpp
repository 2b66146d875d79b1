/*
 * Copies the rows of an already opened record set into a list or a grid. The set comes from
 * SQLResult, or from TabellaResult for one list filler, so a statement or a table must have been
 * opened first. Several public fillers only choose separators or columns and pass them to a shared
 * private loop. The loops move the set's own cursor, which stands past the last row after a full
 * pass. An ErroreRuntime thrown on the way is caught and its result comes from Fallito, while
 * entries already added stay in the list or grid.
 */
#include "foundation/database.h"

#include "foundation/numbers.h"
#include "foundation/sqlite_connection.h"

namespace {

// A value that "equals True": a true boolean or any non-zero number (stored booleans are -1).
bool UgualeVero(const QVariant& v)
{
    if (v.isNull())
        return false;
    // Booleans are settled before the numeric test, because a true boolean converts to 1 and would
    // fail the comparison with -1.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    // Text matches as "True" in any case or as a number equal to -1, blanks around it ignored: "
    // true " and "-1" match, "1" does not.
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        bool ok = false;
        const double x = t.toDouble(&ok);
        return ok && x == -1;
    }
    bool ok = false;
    const double x = v.toDouble(&ok);
    // Among numbers only -1 matches; 1 or 2 gives false.
    return ok && x == -1;
}

} // namespace

// ---------------------------------------------------------------------------------
// List and grid fillers

QString CLasseDataBase::CampoBarra(const QString& testo, qint16 campo)
{
    return SottoStringaBarra(testo, campo);
}

QString CLasseDataBase::CampoSeparatore(const QString& testo, qint16 campo, const QString& separatore)
{
    return SottoStringa(testo, campo, separatore);
}

short CLasseDataBase::InsComboSQL(ListaVoci& combo)
{
    return InsComboValori(combo, -1);
}

// The column counts from 0. A negative one selects every field, as in InsComboSQL.
short CLasseDataBase::InsComboSQLRiga(ListaVoci& combo, qint16 colonna)
{
    return InsComboValori(combo, colonna);
}

// One entry per non-Null value of the field (of every field with -1), row by row.
short CLasseDataBase::InsComboValori(ListaVoci& combo, int colonna)
{
    try {
        const RecordsetPtr rs = RichiediSQLResult();
        if (rs->RecordCount() <= 0)
            return -1;
        // The fields read are da up to but not including a: column 2 gives 2 and 3, thus one
        // field; -1 on a set of four fields gives 0 and 4.
        const int da = colonna < 0 ? 0 : colonna;
        const int a = colonna < 0 ? rs->FieldCount() : colonna + 1;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            for (int i = da; i < a; ++i)
                if (!rs->IsNull(i))
                    combo.AddItem(rs->Text(i));
        return -1;
    } catch (const ErroreRuntime& e) {
        return Fallito(e);
    }
}

// Values "A", "5" and "7" in one row become "A  5 kW  7 kW": the first value carries no suffix.
short CLasseDataBase::InsComboSQLBis(ListaVoci& combo)
{
    return InsComboUnito(combo, QLatin1String("  "), QLatin1String(" kW"));
}

short CLasseDataBase::InsComboSQLBisEasy(ListaVoci& combo)
{
    return InsComboUnito(combo, QLatin1String(" / "), {});
}

// One entry per row: the non-Null values joined, every one after the first followed
// by the suffix. An all-Null row gives an empty entry.
short CLasseDataBase::InsComboUnito(ListaVoci& combo, QLatin1String separatore, QLatin1String suffisso)
{
    try {
        const RecordsetPtr rs = RichiediSQLResult();
        if (rs->RecordCount() <= 0)
            return -1;
        const int campi = rs->FieldCount();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            QString voce;
            for (int i = 0; i < campi; ++i) {
                if (rs->IsNull(i))
                    continue;
                // Emptiness of the entry, not the field index, marks the first value. Leading
                // Nulls therefore leave no separator, and an empty text at the start is replaced
                // by the next value.
                if (voce.isEmpty())
                    voce = rs->Text(i);
                else
                    voce += separatore + rs->Text(i) + suffisso;
            }
            combo.AddItem(voce);
        }
        return -1;
    } catch (const ErroreRuntime& e) {
        return Fallito(e);
    }
}

// The parts of every non-Null value, split at "/" (from the current row on) or at "\"
// (from the first row).
short CLasseDataBase::InsComboDiviso(ListaVoci& combo, bool barra)
{
    try {
        const RecordsetPtr rs = RichiediSQLResult();
        // The "/" variant keeps the cursor where the caller left it, so rows already passed are
        // not read and a set at its end adds nothing.
        if (!barra)
            rs->MoveFirst();
        const int campi = rs->FieldCount();
        for (; !rs->Eof(); rs->MoveNext()) {
            for (int i = 0; i < campi; ++i) {
                if (rs->IsNull(i))
                    continue;
                const QString valore = rs->Text(i);
                for (qint16 n = 1;; ++n) {
                    const QString parte =
                        barra ? CampoBarra(valore, n) : CampoSeparatore(valore, n, QStringLiteral("\\"));
                    // An empty part is the only end of this loop, so parts behind an empty one are
                    // not added.
                    if (parte.isEmpty())
                        break;
                    combo.AddItem(parte);
                }
            }
        }
        return -1;
    } catch (const ErroreRuntime& e) {
        // A Null misuse error ends the filling but counts as success; the parts added before it
        // remain.
        if (e.Numero() == NumeroErrore::UsoNonValidoNull)
            return -1;
        return Fallito(e);
    }
}

short CLasseDataBase::InsComboSQLPlus(ListaVoci& combo)
{
    return InsComboDiviso(combo, true);
}

short CLasseDataBase::InsComboSQLPlusEstra(ListaVoci& combo)
{
    return InsComboDiviso(combo, false);
}

// Reads the table opened as TabellaResult, not SQLResult, and leaves it open. With no table set,
// the error is thrown inside the try so that it reaches the caller as a number like the others.
short CLasseDataBase::InsTabellaCombo(ListaVoci& combo, qint16 colonna)
{
    try {
        if (!tabellaResult_)
            throw ErroreNonImpostato();
        const RecordsetPtr rs = tabellaResult_;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            if (!rs->IsNull(colonna))
                combo.AddItem(rs->Text(colonna));
        return -1;
    } catch (const ErroreRuntime& e) {
        return Fallito(e);
    }
}

// Adds a field name, not a value: the first field equal to True, searched row by row and left to
// right. At most one entry is added for the whole set.
short CLasseDataBase::InsTextComboSQL(ListaVoci& combo)
{
    try {
        const RecordsetPtr rs = RichiediSQLResult();
        const int campi = rs->FieldCount();
        bool aggiunto = false;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            for (int i = 0; i < campi && !aggiunto; ++i) {
                if (UgualeVero(rs->Value(i))) {
                    combo.AddItem(rs->FieldName(i));
                    aggiunto = true;
                }
            }
        }
        // Closed only after a complete pass; an error leaves the set open.
        rs->Close();
        return -1;
    } catch (const ErroreRuntime& e) {
        return Fallito(e);
    }
}

short CLasseDataBase::InsSQLGrid(GrigliaFlex& griglia, const QString& marca)
{
    try {
        const RecordsetPtr rs = RichiediSQLResult();
        // An empty result leaves the grid untouched and the set open, since the return comes
        // before the Close below.
        if (rs->RecordCount() == 0)
            return 0;
        const int campi = rs->FieldCount();
        // One column more than the fields: column 0 is kept for the brand, so field i belongs to
        // column i + 1.
        griglia.SetCols(campi + 1);
        int r = 1;
        bool diretta = true;
        bool prima = true;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext(), ++r) {
            QString riga;
            for (int i = 0; i < campi; ++i) {
                const int c = i + 1;
                if (c >= griglia.Cols())
                    griglia.SetCols(griglia.Cols() + 1);
                griglia.SetCol(c);
                if (prima) {
                    griglia.SetRow(0);
                    griglia.SetText(rs->FieldName(i));
                    griglia.SetColWidth(c, 600);
                }
                if (diretta) {
                    if (r >= griglia.Rows())
                        griglia.SetRows(griglia.Rows() + 1);
                    griglia.SetRow(r);
                    if (!rs->IsNull(i)) {
                        griglia.SetText(rs->Text(i));
                        diretta = false;
                    }
                } else {
                    riga += rs->Text(i) + QLatin1Char('\t');
                }
            }
            prima = false;
            griglia.AddItem(riga);
        }
        // Text goes to the current cell, so row and column are selected first. Column stays 0 for
        // both the heading and the brand in row 1.
        griglia.SetRow(0);
        griglia.SetCol(0);
        griglia.SetText(QStringLiteral("Marca"));
        griglia.SetRow(1);
        griglia.SetText(marca);
        rs->Close();
        return -1;
    } catch (const ErroreRuntime& e) {
        return Fallito(e);
    }
}

// Unlike InsSQLGrid, fields start at column 0 and every data row goes in through AddItem.
short CLasseDataBase::InsSQLGrid2(GrigliaFlex& griglia)
{
    try {
        const RecordsetPtr rs = RichiediSQLResult();
        if (rs->RecordCount() == 0)
            return 0;
        const int campi = rs->FieldCount();
        griglia.SetCols(campi + 1);
        bool prima = true;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            QString riga;
            bool valori = false;
            for (int i = 0; i < campi; ++i) {
                if (prima) {
                    griglia.SetCol(i);
                    griglia.SetRow(0);
                    griglia.SetText(rs->FieldName(i));
                    griglia.SetColWidth(i, 600);
                }
                // A single non-Null field is enough to keep the row; rows made only of Nulls are
                // not added.
                valori = valori || !rs->IsNull(i);
                // Null fields add their Tab too, so later values keep their columns. Two fields
                // give "a", Tab, "b", Tab.
                riga += rs->Text(i) + QLatin1Char('\t');
            }
            prima = false;
            if (valori)
                griglia.AddItem(riga);
        }
        // Row 1 is taken as the blank row the grid had under its header before the filling. It is
        // removed last, also when no row was added, so the caller must supply a grid with that
        // row.
        griglia.RemoveItem(1);
        rs->Close();
        return -1;
    } catch (const ErroreRuntime& e) {
        return Fallito(e);
    }
}
