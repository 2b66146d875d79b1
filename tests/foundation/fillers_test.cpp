/*
 * Checks the calls that pour a query result into a list or a grid, against small SQLite tables
 * that SetUp creates before each database test. A test sets a statement with Esegui, hands its
 * target to a filler of db, then compares the entries, the return code and in places whether the
 * result is still open. Lists arrive in Lista, which keeps them in order, and grids in
 * GrigliaFlexModello. The last test uses no database and drives the Qt adapters against real
 * widgets.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QTableView>

#include "foundation/ui/list_adapters.h"
#include "sqlite_fixture.h"

namespace {

// Target that records entries in arrival order. It drops nothing by itself, so a test has to clear
// voci before it checks the next filler alone.
struct Lista final : ListaVoci {
    void AddItem(const QString& voce) override { voci << voce; }
    QStringList voci;
};

QStringList L(std::initializer_list<const char*> voci)
{
    QStringList l;
    for (const char* v : voci)
        l << QString::fromUtf8(v);
    return l;
}

class Riempitori : public DatabaseDiProva {
protected:
    void SetUp() override
    {
        // V holds a partly NULL row and an almost entirely NULL one, S the shapes the splitters
        // must handle. The raw string keeps backslashes, so the last value of S contains \s and \t
        // as typed, not a tab.
        Apri(R"(
CREATE TABLE V (a TEXT, b TEXT, c TEXT, n DOUBLE, f INTEGER);
INSERT INTO V VALUES ('a', 'b', 'c', 0.37, 0), ('x', NULL, 'x', 1.5, -1), (NULL, NULL, NULL, NULL, 0);
CREATE TABLE S (v TEXT);
INSERT INTO S VALUES ('a/b/c'), ('a//c'), ('/a'), ('solo'), (NULL), (' p/q '), ('r\s\t');
CREATE TABLE Vuota (v TEXT);
)");
    }

    void Esegui(const char* sql)
    {
        // -1 is the success code here. A failed ASSERT leaves this helper, not the test that
        // called it.
        db.SetSQL(QString::fromUtf8(sql));
        ASSERT_EQ(db.SQLEsegui(), -1) << db.UltimoErrore().toStdString();
    }

    Lista lista;
};

} // namespace

TEST_F(Riempitori, ComboFillersAddValuesRowByRowAndNeverClear)
{
    lista.voci << QStringLiteral("prima");
    Esegui("SELECT a, c FROM V;");
    // NULL fields are skipped: the three rows give a, c, then x, x, then nothing, after the entry
    // already in the list.
    EXPECT_EQ(db.InsComboSQL(lista), -1);
    EXPECT_EQ(lista.voci, L({"prima", "a", "c", "x", "x"}));

    lista.voci.clear();
    Esegui("SELECT a, n FROM V;");
    // The column index starts at 0, so 1 is n; 5 lies beyond the two columns and is refused.
    EXPECT_EQ(db.InsComboSQLRiga(lista, 1), -1);
    EXPECT_EQ(lista.voci, L({"0.37", "1.5"}));
    EXPECT_EQ(db.InsComboSQLRiga(lista, 5), NumeroErrore::CampoNonTrovato);

    lista.voci.clear();
    Esegui("SELECT a, b, c FROM V;");
    EXPECT_EQ(db.InsComboSQLBis(lista), -1);
    // Each row makes one entry. A NULL part goes together with its separator and unit, but a row
    // of NULLs still yields an empty entry.
    EXPECT_EQ(lista.voci, L({"a  b kW  c kW", "x  x kW", ""}));
    lista.voci.clear();
    // Runs on the same statement without a new Esegui, so the filler before it must leave the
    // result usable.
    EXPECT_EQ(db.InsComboSQLBisEasy(lista), -1);
    EXPECT_EQ(lista.voci, L({"a / b / c", "x / x", ""}));

    lista.voci.clear();
    Esegui("SELECT v FROM Vuota;");
    EXPECT_EQ(db.InsComboSQL(lista), -1);
    EXPECT_EQ(db.InsComboSQLBis(lista), -1);
    EXPECT_TRUE(lista.voci.isEmpty());
    // These two need a current record and report its absence, where the fillers above treat an
    // empty result as success.
    EXPECT_EQ(db.InsComboSQLPlusEstra(lista), NumeroErrore::NessunRecordCorrente);
    EXPECT_EQ(db.InsTextComboSQL(lista), NumeroErrore::NessunRecordCorrente);
}

TEST_F(Riempitori, SplitFillersAddEveryPartUpToTheFirstEmptyOne)
{
    Esegui("SELECT v FROM S;");
    db.SQLResult()->MoveFirst();
    EXPECT_EQ(db.InsComboSQLPlus(lista), -1);
    // 'a//c' stops after a, '/a' starts with an empty part and adds nothing, and NULL adds
    // nothing. The backslash does not separate here.
    EXPECT_EQ(lista.voci, L({"a", "b", "c", "a", "solo", "p", "q", "r\\s\\t"}));

    // from the current row on; at the end nothing
    lista.voci.clear();
    const RecordsetPtr rs = db.SQLResult();
    rs->MoveFirst();
    // Five moves from the first row reach the sixth, ' p/q '.
    for (int i = 0; i < 5; ++i)
        rs->MoveNext();
    EXPECT_EQ(db.InsComboSQLPlus(lista), -1);
    EXPECT_EQ(lista.voci, L({"p", "q", "r\\s\\t"}));
    lista.voci.clear();
    EXPECT_EQ(db.InsComboSQLPlus(lista), -1);
    EXPECT_TRUE(lista.voci.isEmpty());

    // Starts from the first row although the call before left the result at its end. It splits at
    // the backslash instead of the slash.
    EXPECT_EQ(db.InsComboSQLPlusEstra(lista), -1);
    EXPECT_EQ(lista.voci, L({"a/b/c", "a//c", "/a", "solo", "p/q", "r", "s", "t"}));
}

TEST_F(Riempitori, TableAndFlagFillers)
{
    ASSERT_EQ(db.CollegaTabella(QStringLiteral("V")), -1);
    EXPECT_EQ(db.InsTabellaCombo(lista, 2), -1);
    EXPECT_EQ(lista.voci, L({"c", "x"}));

    lista.voci.clear();
    Esegui("SELECT f AS Primo, f AS Secondo, a FROM V;");
    EXPECT_EQ(db.InsTextComboSQL(lista), -1);
    // The entry is a column name, not a value. Both aliases carry the same flags, yet Primo alone
    // is added.
    EXPECT_EQ(lista.voci, L({"Primo"}));
    EXPECT_FALSE(db.SQLResult()->IsOpen());
}

TEST_F(Riempitori, GridFillers)
{
    GrigliaFlexModello griglia;
    Esegui("SELECT a, n FROM V;");
    EXPECT_EQ(db.InsSQLGrid2(griglia), -1);
    EXPECT_FALSE(db.SQLResult()->IsOpen());
    // header + the two rows with a value; the row that was under the header is gone
    ASSERT_EQ(griglia.Rows(), 3);
    // One column more than the two fields of the query.
    EXPECT_EQ(griglia.Cols(), 3);
    EXPECT_EQ(griglia.TextMatrix(0, 0), QStringLiteral("a"));
    EXPECT_EQ(griglia.TextMatrix(0, 1), QStringLiteral("n"));
    EXPECT_EQ(griglia.ColWidth(1), 600);
    EXPECT_EQ(griglia.TextMatrix(1, 0), QStringLiteral("a"));
    EXPECT_EQ(griglia.TextMatrix(2, 1), QStringLiteral("1.5"));

    GrigliaFlexModello tuttiNull;
    Esegui("SELECT a FROM V WHERE a IS NULL;");
    EXPECT_EQ(db.InsSQLGrid2(tuttiNull), -1);
    // A result made up of NULLs leaves the header row alone.
    EXPECT_EQ(tuttiNull.Rows(), 1);

    GrigliaFlexModello marcata;
    Esegui("SELECT a, c FROM V WHERE a IS NOT NULL;");
    EXPECT_EQ(db.InsSQLGrid(marcata, QStringLiteral("Lunar")), -1);
    EXPECT_EQ(marcata.TextMatrix(0, 0), QStringLiteral("Marca"));
    // The brand takes column 0, which shifts the fields one column to the right: a to 1, c to 2.
    EXPECT_EQ(marcata.TextMatrix(1, 0), QStringLiteral("Lunar"));
    EXPECT_EQ(marcata.TextMatrix(0, 2), QStringLiteral("c"));
    // the first value is written in place, every later one goes by AddItem from column 0
    EXPECT_EQ(marcata.TextMatrix(1, 1), QStringLiteral("a"));
    EXPECT_EQ(marcata.TextMatrix(2, 0), QStringLiteral("c"));
    EXPECT_EQ(marcata.TextMatrix(3, 1), QStringLiteral("x"));
    // The first record spreads over two rows, a in row 1 and c in row 2, so two records and the
    // header make four.
    EXPECT_EQ(marcata.Rows(), 4);

    GrigliaFlexModello intatta;
    Esegui("SELECT v FROM Vuota;");
    // An empty result returns 0 instead of -1, stays open and leaves the grid with the two rows it
    // was created with.
    EXPECT_EQ(db.InsSQLGrid(intatta, {}), 0);
    EXPECT_EQ(db.InsSQLGrid2(intatta), 0);
    EXPECT_TRUE(db.SQLResult()->IsOpen());
    EXPECT_EQ(intatta.Rows(), 2);
}

TEST(AdattatoriQt, ComboKeepsItsSelectionAndGridFeedsAView)
{
    QComboBox combo;
    int cambi = 0;
    QObject::connect(&combo, &QComboBox::currentIndexChanged, &combo, [&cambi] { ++cambi; });
    ListaVociCombo lista(combo);
    lista.AddItem(QStringLiteral("uno"));
    lista.AddItem(QStringLiteral("due"));
    EXPECT_EQ(combo.count(), 2);
    // A plain QComboBox selects its first item on insertion. The adapter has to undo that without
    // a signal, or handlers would run while the list is filling.
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(cambi, 0);
    combo.setCurrentIndex(1);
    lista.AddItem(QStringLiteral("tre"));
    EXPECT_EQ(combo.currentIndex(), 1);

    GrigliaFlexModello griglia;
    QTableView vista;
    griglia.MostraIn(vista);
    griglia.SetCols(3);
    griglia.SetRow(0);
    griglia.SetCol(2);
    griglia.SetText(QStringLiteral("n2"));
    griglia.SetColWidth(2, 1500);
    griglia.AddItem(QStringLiteral("x\ty\tz\textra"));
    EXPECT_EQ(griglia.headerData(2, Qt::Horizontal).toString(), QStringLiteral("n2"));
    EXPECT_EQ(griglia.rowCount(), 2);
    // Model rows leave out the header: model row 1 is grid row 2, the one AddItem appended.
    EXPECT_EQ(griglia.data(griglia.index(1, 2)).toString(), QStringLiteral("z"));
    // 1500 grid units become 100 pixels, 15 to the pixel.
    EXPECT_EQ(vista.columnWidth(2), 100);
    griglia.RemoveItem(1);
    EXPECT_EQ(griglia.rowCount(), 1);
    EXPECT_THROW(griglia.SetRow(5), ErroreRuntime);
}
