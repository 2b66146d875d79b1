// Which pictures the written databases name, and what each shows: the table and row
// that name a picture tell its subject (a start button of kind "P", the output form
// "UH" with a flange, the winch sub-type "SA 2" ...).
#include <QFile>

#include <sqlite3.h>

#include "general_files.h"
#include "pictures.h"

namespace {

// A table held in memory as text, read by column position or name. Each row has as many cells as
// there are columns, which lets the accessors check the column alone.
struct TabellaDb {
    QStringList colonne;
    std::vector<std::vector<QVariant>> righe;

    // A column out of range reads as an empty string, and so does a name not found, since indexOf
    // gives -1. The row isn't checked, so callers must stay below righe.size().
    QString Testo(size_t r, int c) const { return c >= 0 && c < colonne.size() ? righe[r][static_cast<size_t>(c)].toString() : QString(); }
    QString Testo(size_t r, const char* nome) const { return Testo(r, static_cast<int>(colonne.indexOf(QLatin1String(nome)))); }
};

// A whole table in stored order; empty when the file or the table is missing (a
// series without that table names no pictures there).
TabellaDb LeggiTabellaDb(const QString& file, const QString& tabella, const QString& estratto = {})
{
    TabellaDb t;
    sqlite3* db = nullptr;
    if (!QFile::exists(file)
        || sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, so it must be closed here
        // too. Closing a null one, as when the file doesn't exist, does nothing.
        sqlite3_close(db);
        return t;
    }
    // A query passed in replaces the whole statement and the table name is then ignored. The
    // quotes let table names contain spaces or odd characters.
    const QString sql = estratto.isEmpty() ? QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(tabella) : estratto;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr) == SQLITE_OK) {
        // Names are read before the first step, so a table with no rows still reports its columns.
        // ColonneGrigliaMotoriduttori relies on this to tell an empty table from a missing one.
        for (int i = 0; i < sqlite3_column_count(s); ++i)
            t.colonne << QString::fromUtf8(sqlite3_column_name(s, i));
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::vector<QVariant> riga;
            // The type is asked before the text, because reading the text may convert the value. A
            // database null becomes an invalid QVariant, which Testo returns as an empty string.
            for (int i = 0; i < t.colonne.size(); ++i)
                riga.push_back(sqlite3_column_type(s, i) == SQLITE_NULL
                                   ? QVariant()
                                   : QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)))));
            t.righe.push_back(std::move(riga));
        }
    }
    // The statement has to go before the connection, since sqlite3_close refuses while one is
    // open. A failed prepare leaves it null, which finalize accepts.
    sqlite3_finalize(s);
    sqlite3_close(db);
    return t;
}

const std::vector<std::pair<QString, QString>>& FileSerie()
{
    // The order matters: pictures are listed in it, and the grid search below stops at the first
    // series that answers.
    static const std::vector<std::pair<QString, QString>> f = {
        {QStringLiteral("A"), QStringLiteral("LunardestroA.mdb")},  {QStringLiteral("C"), QStringLiteral("LunardestroC.mdb")},
        {QStringLiteral("F"), QStringLiteral("LunardestroF.mdb")},  {QStringLiteral("S"), QStringLiteral("LunardestroS.mdb")},
        {QStringLiteral("KZ"), QStringLiteral("Lunardestrokz.mdb")},
    };
    return f;
}

// Appends requests to a vector owned by the caller, which must outlive this object. Names aren't
// compared, so a picture named by several cells yields several requests.
class Raccolta {
public:
    explicit Raccolta(std::vector<RichiestaImmagine>& r) : richieste_(r) {}

    // A picture named by a cell: "NULL", Null and "" name none.
    void Aggiungi(const QString& nome, Soggetto s, const QString& serie, const QString& codice, const QString& variante,
                  QSize dimensione, const QString& origine)
    {
        if (nome.isEmpty() || nome == QLatin1String("NULL"))
            return;
        RichiestaImmagine r;
        r.nome = nome;
        r.soggetto = s;
        r.serie = serie;
        r.codice = codice;
        r.variante = variante;
        r.dimensione = dimensione;
        r.origine = origine;
        richieste_.push_back(r);
    }

private:
    std::vector<RichiestaImmagine>& richieste_;
};

// Sizes of the picture boxes of the windows, in pixels (design sizes in twips / 15).
const QSize PulsanteIngresso(150, 147);  // input-kind buttons, 2310 x 2265
const QSize LatoIngresso(166, 147);      // input-side picture, 2490 x 2205
const QSize LatoUscita(151, 147);        // output-side picture, 2265 x 2205
const QSize Aggiuntiva(175, 148);        // additional output picture, 2625 x 2220
const QSize Antiretro(150, 120);
const QSize SchemaApplicazione(297, 286); // scheme picture of the application window, 4455 x 4290

// Puts a b before the extension: "avvio.bmp" becomes "avviob.bmp", and a name without a dot just
// gets it at the end. The last dot counts, so earlier ones stay as they are.
QString ConB(const QString& nome)
{
    const qsizetype punto = nome.lastIndexOf(QLatin1Char('.'));
    return punto < 0 ? nome + QLatin1Char('b') : nome.left(punto) + QLatin1Char('b') + nome.mid(punto);
}

// Reads the picture tables of one series and turns their cells into requests. A missing table
// comes back without rows and its loop does nothing, so series with different sets of tables share
// this code.
void ScansionaSerie(const Contesto& c, const QString& serie, const QString& file, Raccolta& r)
{
    const QString percorso = c.uscita.filePath(file);
    const auto origine = [&](const char* tabella) { return file + QLatin1Char(' ') + QLatin1String(tabella); };

    const TabellaDb iniziale = LeggiTabellaDb(percorso, QStringLiteral("BMPIniziale"));
    for (size_t i = 0; i < iniziale.righe.size(); ++i) {
        const QString chiave = iniziale.Testo(i, 1);
        // The row with this key is not a button, so its first cell isn't taken as a picture name.
        if (chiave == QLatin1String("PATH"))
            continue;
        const QString nome = iniziale.Testo(i, 0);
        r.Aggiungi(nome, Soggetto::Avvio, serie, chiave, {}, PulsanteIngresso, origine("BMPIniziale"));
        // The test is repeated here because ConB would turn an empty cell into "b" and "NULL" into
        // "NULLb", and Aggiungi would accept both as names.
        if (!nome.isEmpty() && nome != QLatin1String("NULL"))
            r.Aggiungi(ConB(nome), Soggetto::Avvio, serie, chiave, QStringLiteral("premuto"), PulsanteIngresso, origine("BMPIniziale"));
    }
    const TabellaDb ingresso = LeggiTabellaDb(percorso, QStringLiteral("BMP_IN"));
    for (size_t i = 0; i < ingresso.righe.size(); ++i) {
        // One row names two pictures of the same input form, told apart by variant "2" from the
        // first column and "3" from the second.
        r.Aggiungi(ingresso.Testo(i, 0), Soggetto::Ingresso, serie, ingresso.Testo(i, 2), QStringLiteral("2"), LatoIngresso, origine("BMP_IN"));
        r.Aggiungi(ingresso.Testo(i, 1), Soggetto::Ingresso, serie, ingresso.Testo(i, 2), QStringLiteral("3"), LatoIngresso, origine("BMP_IN"));
    }
    for (const char* tabella : {"BMP_OUT", "BMP_Out_Bis"}) {
        const TabellaDb t = LeggiTabellaDb(percorso, QLatin1String(tabella));
        // The second table gives "U" in any series. The first gives "N" for series A and no
        // position for the others.
        const QString posizione = QLatin1String(tabella) == QLatin1String("BMP_Out_Bis") ? QStringLiteral("U")
                                  : serie == QLatin1String("A")                           ? QStringLiteral("N")
                                                                                          : QString();
        for (size_t i = 0; i < t.righe.size(); ++i) {
            r.Aggiungi(t.Testo(i, 0), Soggetto::Uscita, serie, t.Testo(i, 1), posizione, LatoUscita, origine(tabella));
            r.Aggiungi(t.Testo(i, 4), Soggetto::Aggiunta, serie, t.Testo(i, 1), QStringLiteral("1"), Aggiuntiva, origine(tabella));
        }
    }
    const TabellaDb flangia = LeggiTabellaDb(percorso, QStringLiteral("BMP_Out_F"));
    for (size_t i = 0; i < flangia.righe.size(); ++i) {
        r.Aggiungi(flangia.Testo(i, 0), Soggetto::Uscita, serie, flangia.Testo(i, 1), QStringLiteral("flangia"), LatoUscita, origine("BMP_Out_F"));
        // These follow the order of columns 2, 3 and 4, so column 4 holds the picture for both
        // sides.
        const char* lati[] = {"1", "2", "12"};
        for (int k = 0; k < 3; ++k)
            r.Aggiungi(flangia.Testo(i, 2 + k), Soggetto::Aggiunta, serie, flangia.Testo(i, 1), QLatin1String(lati[k]), Aggiuntiva,
                       origine("BMP_Out_F"));
    }
    const TabellaDb kz = LeggiTabellaDb(percorso, QStringLiteral("Bmp_KZ"));
    for (size_t i = 0; i < kz.righe.size(); ++i) {
        const QString forma = kz.Testo(i, "Uscita");
        r.Aggiungi(kz.Testo(i, "File"), Soggetto::Uscita, serie, forma, {}, LatoUscita, origine("Bmp_KZ"));
        for (const char* lati : {"1", "2", "12"})
            for (const char* limitatore : {"", "Lim1", "Lim2"}) {
                // Names combine side and limiter: "12" with "Lim2" reads column FileAdd12Lim2 and
                // gives the variant "12 L2". A column the table lacks reads as empty and adds
                // nothing.
                const QString colonna = QStringLiteral("FileAdd") + QLatin1String(lati) + QLatin1String(limitatore);
                // A form without flange keeps its limiter pictures in the side-1 columns:
                // they show the limiter alone.
                const bool conFlangia = !kz.Testo(i, static_cast<int>(kz.colonne.indexOf(QStringLiteral("FileAdd") + QLatin1String(lati)))).isEmpty();
                // Without a flange the side is dropped, so limiter 1 gives " L1" with its leading
                // space. Code that reads the variant has to expect that form.
                QString variante = conFlangia ? QLatin1String(lati) : QString();
                if (*limitatore)
                    variante += QStringLiteral(" L") + QLatin1Char(limitatore[3]);
                r.Aggiungi(kz.Testo(i, static_cast<int>(kz.colonne.indexOf(colonna))), Soggetto::Aggiunta, serie, forma, variante,
                           Aggiuntiva, origine("Bmp_KZ"));
            }
    }
    const TabellaDb antiretro = LeggiTabellaDb(percorso, QStringLiteral("Antiretro"));
    // Column 3 holds the code shared by the up to four pictures in columns 4 to 7 of the row.
    for (size_t i = 0; i < antiretro.righe.size(); ++i)
        for (int col = 4; col <= 7; ++col)
            r.Aggiungi(antiretro.Testo(i, col), Soggetto::Antiretro, serie, antiretro.Testo(i, 3), {}, Antiretro, origine("Antiretro"));
}

} // namespace

// Series tables come first, then the motor database, then the application schemes. Databases not
// yet written add nothing, so the list can be short or empty without any error being raised.
std::vector<RichiestaImmagine> ImmaginiDelleTabelle(const Contesto& c)
{
    std::vector<RichiestaImmagine> richieste;
    Raccolta r(richieste);
    for (const auto& [serie, file] : FileSerie())
        ScansionaSerie(c, serie, file, r);

    // The motor database's backstop pictures: one column per series (C, A, F, S, KZ).
    const TabellaDb antiretro = LeggiTabellaDb(c.uscita.filePath(QStringLiteral("Motori.mdb")), QStringLiteral("Antiretro"));
    // This order is that of columns 2 to 6 and differs from FileSerie, so the two lists can't
    // replace each other.
    const char* serieColonna[] = {"C", "A", "F", "S", "KZ"};
    for (size_t i = 0; i < antiretro.righe.size(); ++i)
        for (int col = 2; col <= 6; ++col)
            r.Aggiungi(antiretro.Testo(i, col), Soggetto::Antiretro, QLatin1String(serieColonna[col - 2]), {}, {}, Antiretro,
                       QStringLiteral("Motori.mdb Antiretro"));

    // The application schemes: the sub-type tables of Applicazioni.mdb.
    const QString applicazioni = c.uscita.filePath(QStringLiteral("Applicazioni.mdb"));
    // The table names are read from SQLite's own catalogue, so a new application table is picked
    // up without a change here, provided it has a NomeFile column.
    const TabellaDb tabelle =
        LeggiTabellaDb(applicazioni, {}, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"));
    for (size_t t = 0; t < tabelle.righe.size(); ++t) {
        const QString nome = tabelle.Testo(t, 0);
        const TabellaDb sottotipi = LeggiTabellaDb(applicazioni, nome);
        if (!sottotipi.colonne.contains(QLatin1String("NomeFile")))
            continue;
        for (size_t i = 0; i < sottotipi.righe.size(); ++i) {
            QString codice = sottotipi.Testo(i, "Tipo");
            // If the first row holds "TN 2A", a row without a code becomes "TN 1": the first word
            // is kept and the digit is set to 1.
            if (codice.isEmpty())   // a row left without a code still draws the type of its table
                codice = sottotipi.Testo(0, "Tipo").section(QLatin1Char(' '), 0, 0) + QStringLiteral(" 1");
            // The variant "2" makes Schema draw two gearmotors. All other tables leave it empty.
            r.Aggiungi(sottotipi.Testo(i, "NomeFile"), Soggetto::Schema, {}, codice,
                       nome == QLatin1String("Traslazione2") ? QStringLiteral("2") : QString(), SchemaApplicazione,
                       QStringLiteral("Applicazioni.mdb ") + nome);
        }
    }
    return richieste;
}

// Returns the column names of a real gearmotor table if one can be found, otherwise a fixed list.
// The search goes through series, power indexes and index rows in turn and stops at the first
// table that can be read.
QStringList ColonneGrigliaMotoriduttori(const Contesto& c, bool kz, bool dueVelocita)
{
    // The first gearmotor table a power index names, in the series that have one.
    const QStringList indici = dueVelocita ? QStringList{QStringLiteral("Potenze2_8"), QStringLiteral("Potenze2_4"),
                                                         QStringLiteral("Potenze2_6"), QStringLiteral("Potenze2_12")}
                                           : QStringList{QStringLiteral("Potenze")};
    for (const auto& [serie, file] : FileSerie()) {
        // Both sides are booleans, so this keeps the KZ file alone when kz is set and the other
        // four when it isn't.
        if ((serie == QLatin1String("KZ")) != kz)
            continue;
        const QString percorso = c.uscita.filePath(file);
        for (const QString& indice : indici) {
            const TabellaDb potenze = LeggiTabellaDb(percorso, indice);
            for (size_t i = 0; i < potenze.righe.size(); ++i) {
                // An index row may name a table that isn't there. It then has no columns and the
                // search moves on to the next row.
                const TabellaDb griglia = LeggiTabellaDb(percorso, potenze.Testo(i, "NomeTabella"));
                if (!griglia.colonne.isEmpty())
                    return griglia.colonne;
            }
        }
    }
    // No series written yet: the layout the gearmotor tables follow.
    const QString s = kz ? QStringLiteral("KZ") : QStringLiteral("C");
    // The order is the grid's column order. It makes 14 columns for one speed and 18 for two, or
    // 19 with KZ, where the second efficiency is added at the end.
    QStringList colonne;
    if (dueVelocita)
        colonne << QStringLiteral("n2") << QStringLiteral("n2'") << QStringLiteral("M2") << QStringLiteral("M2'")
                << QStringLiteral("Fs") << QStringLiteral("Fs'");
    else
        colonne << QStringLiteral("n2") << QStringLiteral("M2") << QStringLiteral("Fs");
    colonne << QStringLiteral("i") << QStringLiteral("Rn2") << QStringLiteral("Campo6") << s << QStringLiteral("SM")
            << QStringLiteral("Motcom") << s + QLatin1Char('1') << QStringLiteral("P") << QStringLiteral("Motpam")
            << QStringLiteral("n1");
    // Names with an apostrophe belong to the second speed and follow directly after their
    // counterpart for the first.
    if (dueVelocita)
        colonne << QStringLiteral("n1'");
    colonne << QStringLiteral("Rendimento");
    if (dueVelocita && kz)
        colonne << QStringLiteral("Rendimento'");
    return colonne;
}
