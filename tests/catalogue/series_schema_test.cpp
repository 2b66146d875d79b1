// The layout of the series databases and of Motori.mdb: every table the program reads,
// its columns in the order it reads them, their types, and text keys that compare
// case-insensitively. The expected layout is written in series_schema.txt.
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include "series_support.h"

namespace {

// Turns each line of a text schema into one expected table, then compares it with what
// LeggiTabella reads from every database file that line applies to. Campi splits a line,
// LeggiAttese builds the AttesaTabella entries, and ControllaColonne does the comparison for both
// tests, asking SQLite directly for collations. The second test builds its expected columns in
// code instead, because those table names come from rows of the power indexes.
struct AttesaTabella {
    QStringList file;            // database files it must stand in
    QString nome;
    // Parallel lists: tipi.at(i) is the type letter of colonne.at(i), so both must grow together.
    QStringList colonne, tipi;   // tipi: "T", "N", "I"
    bool altre = false;          // further columns may follow
    int linea = 0;
};

// Quotes let a column name hold spaces: "a b":N comes out as a b:N, with the quotes dropped and
// the type suffix kept. Anything else is split at whitespace.
QStringList Campi(const QString& linea)
{
    QStringList campi;
    static const QRegularExpression campo(QStringLiteral(R"re("([^"]*)"(:\w)?|(\S+))re"));
    for (auto it = campo.globalMatch(linea); it.hasNext();) {
        const auto m = it.next();
        campi << (m.hasCaptured(3) ? m.captured(3) : m.captured(1) + m.captured(2));
    }
    return campi;
}

QList<AttesaTabella> LeggiAttese()
{
    QFile f(QStringLiteral(LUNAR_SERIES_SCHEMA));
    // A non-void function cannot use ASSERT, so a failed open goes on with no text and returns an
    // empty list, which the caller's size check then stops.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QList<AttesaTabella> attese;
    const QStringList linee = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (int n = 0; n < linee.size(); ++n) {
        const QString linea = linee.at(n).trimmed();
        if (linea.isEmpty() || linea.startsWith(QLatin1Char('#')))
            continue;
        const QStringList c = Campi(linea);
        AttesaTabella a;
        a.linea = n + 1;
        if (c.at(0) == QLatin1String("motors")) {
            a.file << FileMotori();
        } else {
            // The first field picks the databases: with a colon, the comma-separated codes after
            // it (x:A,C gives the files of A and C); without one, every series.
            const QStringList serie = c.at(0).contains(QLatin1Char(':')) ? c.at(0).section(QLatin1Char(':'), 1).split(QLatin1Char(','))
                                                                      : CodiciSerie();
            for (const QString& s : serie)
                a.file << FileSerie(s);
        }
        a.nome = c.at(1);
        for (int i = 2; i < c.size(); ++i) {
            if (c.at(i) == QLatin1String("...")) {
                a.altre = true;
                continue;
            }
            // Splits at the last colon, so a name may itself contain colons; every column field
            // must end in its type letter.
            a.colonne << c.at(i).section(QLatin1Char(':'), 0, -2);
            a.tipi << c.at(i).section(QLatin1Char(':'), -1);
        }
        attese << a;
    }
    return attese;
}

QString TipoDichiarato(const QString& t)
{
    if (t == QLatin1String("T"))
        return QStringLiteral("TEXT");
    if (t == QLatin1String("N"))
        return QStringLiteral("DOUBLE");
    // Any letter other than T or N ends up here, not just I.
    return QStringLiteral("INTEGER");
}

// Collation of a column, from the engine's own record of the declaration.
QString Collazione(const QString& file, const QString& tabella, const QString& colonna)
{
    sqlite3* db = nullptr;
    QString r;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // SQLite owns this string, so it is copied into r before the connection closes. A failed
        // open or lookup leaves r empty, which cannot match NOCASE.
        const char* coll = nullptr;
        if (sqlite3_table_column_metadata(db, nullptr, tabella.toUtf8().constData(), colonna.toUtf8().constData(),
                                          nullptr, &coll, nullptr, nullptr, nullptr) == SQLITE_OK && coll)
            r = QString::fromUtf8(coll);
    }
    // Runs after a failed open too, since SQLite may still hand back a handle that has to be
    // released.
    sqlite3_close(db);
    return r;
}

void ControllaColonne(const QString& file, const QString& tabella, const QStringList& colonne,
                      const QStringList& tipi, bool altre)
{
    const TabellaLetta t = LeggiTabella(file, tabella);
    // A failed ASSERT leaves only this function, so the callers' loops carry on with the next
    // table.
    ASSERT_FALSE(t.colonne.isEmpty()) << "missing table";
    if (altre) {
        // Keeps the indexing below in range when the table may have extra columns at the end.
        ASSERT_GE(t.colonne.size(), colonne.size());
    } else {
        ASSERT_EQ(t.colonne, colonne);
    }
    for (int i = 0; i < colonne.size(); ++i) {
        SCOPED_TRACE(colonne.at(i).toStdString());
        EXPECT_EQ(t.colonne.at(i), colonne.at(i));
        EXPECT_EQ(t.tipi.at(i), TipoDichiarato(tipi.at(i)));
    }
    // Every text column compares case-insensitively, as the catalogue engine did.
    for (int i = 0; i < t.colonne.size(); ++i) {
        // Goes over the columns actually read, so extra ones the schema leaves unlisted are
        // checked too.
        if (t.tipi.at(i) == QLatin1String("TEXT")) {
            EXPECT_EQ(Collazione(file, tabella, t.colonne.at(i)), QStringLiteral("NOCASE")) << t.colonne.at(i).toStdString();
        }
    }
}

} // namespace

TEST(SchemaSerie, EveryTableTheProgramReadsHasItsColumnsInOrder)
{
    const QList<AttesaTabella> attese = LeggiAttese();
    // An empty or truncated schema would otherwise pass with few or no comparisons.
    ASSERT_GT(attese.size(), 60);
    for (const AttesaTabella& a : attese)
        for (const QString& file : a.file) {
            SCOPED_TRACE(QStringLiteral("%1 %2 (line %3)").arg(QFileInfo(file).fileName(), a.nome).arg(a.linea).toStdString());
            ControllaColonne(file, a.nome, a.colonne, a.tipi, a.altre);
        }
}

// The gearmotor tables are named by the power index; the 50 Hz grid shows them whole, so
// their columns keep the order of the 60 Hz list, the second speed after the first.
TEST(SchemaSerie, GearmotorTablesOfThePowerIndexHaveTheGridLayout)
{
    int senzaNome = 0;
    for (const QString& serie : CodiciSerie()) {
        const QString file = FileSerie(serie);
        for (const auto& [indice, polarita] : IndiciPotenze()) {
            // Only the 2/4/6 index is single speed; the others pair each speed-dependent column
            // with a primed one.
            const bool doppia = polarita != QLatin1String("2/4/6");
            QStringList colonne = doppia ? Testi({"n2", "n2'", "M2", "M2'", "Fs", "Fs'"}) : Testi({"n2", "M2", "Fs"});
            // The series code is itself a column name, and so is the code followed by 1: KZ and
            // KZ1 for series KZ. A single-speed table comes to 14 columns, a two-speed KZ one to
            // 19.
            colonne << Testi({"i", "Rn2", "Campo6"}) << serie << Testi({"SM", "Motcom"}) << serie + QLatin1Char('1')
                    << Testi({"P", "Motpam", "n1"});
            if (doppia)
                colonne << QStringLiteral("n1'");
            colonne << QStringLiteral("Rendimento");
            if (doppia && serie == QLatin1String("KZ"))
                colonne << QStringLiteral("Rendimento'");
            QStringList tipi;
            for (const QString& c : colonne)
                tipi << (c == serie || c == serie + QLatin1Char('1') || c == QLatin1String("Campo6") || c == QLatin1String("SM")
                                 || c == QLatin1String("P") || c.startsWith(QLatin1String("Mot"))
                             ? QStringLiteral("T")
                             : QStringLiteral("N"));
            const TabellaLetta idx = LeggiTabella(file, indice);
            for (size_t r = 0; r < idx.righe.size(); ++r) {
                const QString tabella = idx.Valore(r, QStringLiteral("NomeTabella")).toString();
                if (tabella.isEmpty()) {
                    // Counted rather than failed at once, so the remaining tables are still
                    // checked and the total is reported at the end.
                    ++senzaNome;
                    continue;
                }
                SCOPED_TRACE((serie + QLatin1Char(' ') + tabella).toStdString());
                ControllaColonne(file, tabella, colonne, tipi, false);
            }
        }
    }
    EXPECT_EQ(senzaNome, 0) << "every power of an index names its table";
}
