// The accessory and option drawings on the sample catalogue, and on small databases
// where a key or a template column must be told apart.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <map>
#include <set>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include "drawings/accessory_drawings.h"
#include "drawings/drawing_scale.h"
#include "drawings/wmf_edit.h"
#include "drawings/wmf_painter.h"
#include "foundation/connections.h"
#include "selection_state/catalogue_query.h"
#include "selection_fixture.h"
#include "selection_state/records.h"

namespace {

// Gives the texts in the order ElementiTesto() finds them. A file that cannot be read gives an
// empty list, so comparing with an empty list also serves for a drawing that must not exist. A
// text element without a readable value becomes an empty string instead of being skipped, which
// keeps the others at their positions.
QStringList TestiWmf(const QString& percorso)
{
    QStringList testi;
    const auto file = LeggiFileWmf(percorso);
    if (file)
        for (const size_t r : ElementiTesto(*file))
            testi << TestoElemento(file->record[r]).value_or(QString());
    return testi;
}

QStringList Testi(std::initializer_list<const char*> testi)
{
    QStringList r;
    for (const char* t : testi)
        r << QString::fromLatin1(t);
    return r;
}

// A database made of statements, connected on `db` in place of the catalogue's.
void Database(CLasseDataBase& db, const QString& file, const char* sql)
{
    // The connection is closed before its file is deleted. Deleting matters in the loops that
    // reuse one file name: the CREATE TABLE of the second case would otherwise meet the table of
    // the first.
    db.Scollega();
    QFile::remove(file);
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &h), SQLITE_OK);
    // sqlite3_exec runs the whole string, so a single call can create several tables and fill
    // them.
    ASSERT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    // The building handle is closed before `db` opens the file, so the two connections do not
    // overlap.
    sqlite3_close(h);
    db.SetDataBaseName(file);
    ASSERT_EQ(db.Collega(), -1);
}

class DisegniAccessori : public CatalogoDisegni {
protected:
    // The drawing functions give a bare file name; this places it in the folder where the drawings
    // are written.
    QString Bn(DisegnoAccessorio d) const { return Tmp(FileDisegnoAccessorioBN(d)); }
    // googletest builds a new fixture object for each test, so the databases made here are not
    // shared between tests and go away with the object.
    QTemporaryDir dir_;
};

// Type C413 is size 41 with stage digit 3. Several tests start from this unit, and some expected
// figures belong to its catalogue row.
const UnitaProva kC413 = {"C", "P", "C413_", "UH", "HT80B4", "P80"};

} // namespace

TEST_F(DisegniAccessori, TheRowFillsItsTemplateInColourAndInBlackAndWhite)
{
    Seleziona(kC413);
    ASSERT_TRUE(CreaDisegnoBraccioReazione());
    // One call leaves two files, Disegno5.wmf in colour and DisegnoBN5.wmf in black and white, and
    // both must carry the same four values of the row.
    EXPECT_EQ(TestiWmf(Tmp(QStringLiteral("Disegno5.wmf"))), Testi({"367", "78", "314", "24"}));
    EXPECT_EQ(TestiWmf(Bn(DisegnoAccessorio::BraccioReazione)), Testi({"367", "78", "314", "24"}));
    EXPECT_EQ(FileDisegnoAccessorioBN(DisegnoAccessorio::BraccioReazione), QStringLiteral("DisegnoBN5.wmf"));

    // The black-and-white copy has no colour left.
    QImage immagine(400, 300, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled first. White has no saturation and full
    // lightness, so the background adds to neither count below.
    immagine.fill(Qt::white);
    QPainter p(&immagine);
    ASSERT_TRUE(DisegnaFileWmf(p, Bn(DisegnoAccessorio::BraccioReazione), QRectF(0, 0, 400, 300)));
    // Painting has to end before the image is saved and its pixels are read.
    p.end();
    immagine.save(QStringLiteral("/tmp/accessorio_braccio_C413_BN.png"));
    int colorati = 0, neri = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x) {
            // Both measures run from 0 to 255. The limit of 60 on saturation lets grey edge pixels
            // pass while a clear colour, pure red with 255 for example, is counted.
            const QColor c = immagine.pixelColor(x, y);
            colorati += c.saturation() > 60 ? 1 : 0;
            neri += c.lightness() < 60 ? 1 : 0;
        }
    EXPECT_EQ(colorati, 0);
    // A blank picture would also have no coloured pixel; the dark ones prove that something was
    // drawn.
    EXPECT_GT(neri, 200);
    EXPECT_TRUE(servizi_.messaggi.isEmpty());
}

TEST_F(DisegniAccessori, KeysBySeriesTypeSizeAndShaft)
{
    // `albero` is the bore of the hollow shaft, written to the selection as text; an empty one
    // means that no bore is chosen.
    struct Caso {
        const char* nome;
        UnitaProva unita;
        const char* albero;
        DisegnoAccessorio disegno;
        QStringList testi;   // empty: no row
    };
    // The size 72 cases show the order of the look-up: bore 28 gives 216, 28, 108 and bore 35
    // gives 231, 35, 116, while an empty bore or the unknown 99 falls back to the size's own row,
    // again 216, 28, 108. In the shaft rows the third value is half the first, rounded up: 231
    // gives 116 and 187 gives 94.
    const Caso casi[] = {
        {"series KZ: reaction arm by size", {"KZ", "HS", "KZ 44_", "FA"}, "", DisegnoAccessorio::BraccioReazione,
         Testi({"183", "52", "146", "20"})},
        {"size 72 with shaft 28: the single shaft's key carries it (the shaft through the housing and out)", {"KZ", "HS", "KZ 72_", "FA"}, "28",
         DisegnoAccessorio::AlberoLentoSemplice, Testi({"216", "28", "108"})},
        {"size 72 with shaft 35: a stouter shaft", {"KZ", "HS", "KZ 72_", "FA"}, "35",
         DisegnoAccessorio::AlberoLentoSemplice, Testi({"231", "35", "116"})},
        {"size 72 without a hollow shaft finds the size's own row", {"KZ", "HS", "KZ 72_", "FA"}, "",
         DisegnoAccessorio::AlberoLentoSemplice, Testi({"216", "28", "108"})},
        {"a bore the catalogue has no row for: the size's row", {"KZ", "HS", "KZ 72_", "FA"}, "99",
         DisegnoAccessorio::AlberoLentoSemplice, Testi({"216", "28", "108"})},
        {"the double shaft fits the bore too", {"KZ", "HS", "KZ 72_", "FA"}, "28", DisegnoAccessorio::AlberoLentoDoppio,
         Testi({"288", "28", "144"})},
        {"the double shaft of a stouter bore", {"KZ", "HS", "KZ 72_", "FA"}, "35", DisegnoAccessorio::AlberoLentoDoppio,
         Testi({"318", "35", "159"})},
        {"series C: the double shaft of C 20 2 UH25 is 25, not the size's first bore",
         {"C", "S", "C202_", "UH", "M1B4"}, "25", DisegnoAccessorio::AlberoLentoDoppio, Testi({"252", "25", "126"})},
        {"series C: its single shaft too", {"C", "S", "C202_", "UH", "M1B4"}, "25", DisegnoAccessorio::AlberoLentoSemplice,
         Testi({"187", "25", "94"})},
        {"series A: A 70 3 UH50", {"A", "P", "A703_", "H", "HT80B4", "", "", "U"}, "50", DisegnoAccessorio::AlberoLentoDoppio,
         Testi({"452", "50", "226"})},
        {"fixing screws by type", {"A", "PAM", "A402_", "H", "", "", "71", "N"}, "", DisegnoAccessorio::VitiFissaggio,
         Testi({"65", "20"})},
        {"option FL by type", {"F", "P", "F303_", "UP", "HT71B4", "P71"}, "", DisegnoAccessorio::OpzioneFL,
         Testi({"120", "100"})},
        {"torque limiter by size", {"KZ", "HS", "KZ 44_", "FA"}, "", DisegnoAccessorio::LimitatoreCoppia,
         Testi({"38", "50", "23"})},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Without the reset, the bore or type of the case before could take part in the next key.
        ResetStatoGlobaleSelezione();
        Seleziona(c.unita);
        // Set after Seleziona(), so the bore of the case replaces whatever the selection left
        // there.
        SelezioneCorrente.Albero = QString::fromLatin1(c.albero);
        // A drawing of an earlier run under the same name must not survive a failure.
        QDir().mkpath(Tmp());
        QFile vecchio(Bn(c.disegno));
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.close();
        const bool fatto = CreaDisegnoAccessorio(c.disegno);
        EXPECT_EQ(fatto, !c.testi.isEmpty());
        EXPECT_EQ(TestiWmf(Bn(c.disegno)), c.testi);
        // The empty file planted above makes this check work both ways: success must overwrite it
        // and failure must remove it.
        EXPECT_EQ(QFile::exists(Bn(c.disegno)), fatto);
    }
    EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(FileDisegnoAccessorio(DisegnoAccessorio::VitiFissaggio), QStringLiteral("VITIFIX.wmf"));
}

namespace {

// The first cells of a statement's rows on a database file, as texts.
QStringList PrimaColonna(const QString& file, const QString& sql, int colonna = 0)
{
    // A file that does not open or a statement that does not compile gives an empty list, which
    // callers have to check where it matters. The file is opened read-only, so a wrong path does
    // not create a new database.
    QStringList r;
    sqlite3* h = nullptr;
    // Both pointers start as null because the clean-up below runs on every path, and SQLite
    // accepts null in both calls.
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            r << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, colonna)));
    // The statement goes before the connection: sqlite3_close refuses to close while a statement
    // is still open.
    sqlite3_finalize(st);
    sqlite3_close(h);
    return r;
}

} // namespace

// Every unit of each series (the types of TabHs, and for the output shafts each
// hollow bore of AlberiCavo and none) looks its row up as the drawing does, and every
// row of each accessory table is the row of at least one unit: the catalogue and the
// program read these tables with one key.
TEST_F(DisegniAccessori, EveryAccessoryTableRowIsReadBackThroughTheLookUp)
{
    using D = DisegnoAccessorio;
    // These drawings are looked up in all five series; the additions below are the fixing screws
    // for A, and the torque limiter and option RB for KZ.
    const std::vector<D> comuni = {D::BraccioReazione, D::AlberoLentoSemplice, D::AlberoLentoDoppio,
                                   D::KitAntivibrante, D::KitAntiOpzFL, D::OpzioneFL};
    int righe = 0, ricerche = 0;
    for (const char* codice : {"A", "C", "F", "S", "KZ"}) {
        const QString serie = QString::fromLatin1(codice);
        const QString file = FileSerieProva(serie);
        std::vector<D> disegni = comuni;
        if (serie == QLatin1String("A"))
            disegni.push_back(D::VitiFissaggio);
        if (serie == QLatin1String("KZ"))
            disegni.insert(disegni.end(), {D::LimitatoreCoppia, D::OpzioneRB});
        // The connection moves to the file of the next series; PrimaColonna() reads that same file
        // through a handle of its own.
        DBSerie.Scollega();
        DBSerie.SetDataBaseName(file);
        ASSERT_EQ(DBSerie.Collega(), -1);
        // The loops write the key's fields straight into the globals instead of calling
        // Seleziona(), so types can be tried without a complete unit.
        StatoSelezione.Serie = serie;
        const QStringList tipi = PrimaColonna(file, QStringLiteral("SELECT DISTINCT Tipo FROM TabHs"));
        // With no types the loops below would do nothing and the series would pass unchecked.
        ASSERT_FALSE(tipi.isEmpty()) << codice;
        std::map<QString, std::set<QString>> letti;   // table -> keys read
        for (const QString& tipo : tipi) {
            // The size starts at the first digit: C413 gives "413", and without its last digit 41,
            // while KZ44 gives 44 whole.
            const qsizetype cifre = tipo.indexOf(QRegularExpression(QStringLiteral("[0-9]")));
            // Series KZ has no stage digit after the size.
            const QString grandezza = serie == QLatin1String("KZ") ? tipo.mid(cifre) : tipo.mid(cifre).chopped(1);
            // The list starts with an empty bore, the case of no hollow shaft. Each row is read as
            // type and bores, as in "C202UH|25||": the type must be followed by a letter, so that
            // a shorter type does not take the rows of a longer one with more digits. Empty and
            // repeated bores are left out. The ifnull calls are needed because joining a NULL in
            // SQL makes the whole text NULL.
            QStringList alberi = {QString()};
            for (const QString& riga : PrimaColonna(file, QStringLiteral("SELECT Tipo || '|' || ifnull(D1, '') || '|' || "
                                                                         "ifnull(D2, '') || '|' || ifnull(D3, '') FROM AlberiCavo")))
                if (riga.startsWith(tipo) && riga.at(tipo.size()).isLetter())
                    for (const QString& d : riga.split(QLatin1Char('|')).mid(1))
                        if (!d.isEmpty() && !alberi.contains(d))
                            alberi << d;
            // The bore varies for the two output shafts alone; the other drawings are looked up
            // once per type with an empty bore.
            for (const D d : disegni)
                for (const QString& albero : d == D::AlberoLentoSemplice || d == D::AlberoLentoDoppio ? alberi : QStringList{QString()}) {
                    SCOPED_TRACE((tipo + QLatin1Char(' ') + albero).toStdString());
                    SelezioneCorrente.TipoRiduttore = tipo;
                    SelezioneCorrente.Grandezza = static_cast<qint16>(grandezza.toInt());
                    SelezioneCorrente.Albero = albero;
                    // Gives the table and the condition without drawing anything, so the key can
                    // be tested apart from the template.
                    const RigaDisegnoAccessorio r = RigaCatalogoAccessorio(d);
                    const RecordsetPtr rs =
                        Interroga(DBSerie, CLasseDataBase::CreaSQLWhere(r.tabella, QStringLiteral("*"), r.condizione), false);
                    ++ricerche;
                    EXPECT_TRUE(rs) << r.tabella.toStdString() << " has no row for " << r.condizione.toStdString();
                    // The first column identifies the row. The reverse check below also reads the
                    // first column of the table, so both sides compare the same cell.
                    if (rs)
                        letti[r.tabella].insert(rs->Text(0));
                    // Runs whether or not a row was found, so each query is closed before the next
                    // one on this connection.
                    ChiudiInterrogazione(DBSerie);
                }
        }
        // The reverse direction: a row whose key no look-up returned is one that no unit can
        // reach. A table with no successful look-up is absent from this map, but its failures have
        // already been reported above.
        for (const auto& [tabella, chiavi] : letti)
            for (const QString& chiave : PrimaColonna(file, QStringLiteral("SELECT * FROM \"%1\"").arg(tabella))) {
                ++righe;
                EXPECT_TRUE(chiavi.count(chiave)) << codice << ' ' << tabella.toStdString() << " row " << chiave.toStdString()
                                                  << " is no unit's row";
            }
    }
    // Lower bounds against loops that ran over too little. There are more look-ups than rows
    // because several units can share one row.
    EXPECT_GT(righe, 400);
    EXPECT_GT(ricerche, righe);
}

// A catalogue row whose values do not keep the template's proportions (a reaction arm
// far wider than its template) is still printed at one scale: every dimension line
// as long as its value, within 5 %.
TEST_F(DisegniAccessori, ARowOutOfItsTemplatesProportionsIsDrawnAtOneScale)
{
    // The usual values of this row are 367, 78, 314 and 24. The first two go from about 4.7 to 1
    // down to about 1.2 to 1, so stretching the template to one of them would leave the others at
    // a wrong length.
    Lacuna("C", "BraccioReazione", QStringLiteral("Tipo = 'C413'"),
           QStringLiteral("UPDATE BraccioReazione SET \"1\" = 100, \"2\" = 82, \"3\" = 63, \"4\" = 44 WHERE Tipo = 'C413'"));
    Seleziona(kC413);
    ASSERT_TRUE(CreaDisegnoBraccioReazione());
    const std::optional<FileWmf> f = LeggiFileWmf(Bn(DisegnoAccessorio::BraccioReazione));
    ASSERT_TRUE(f);
    const std::vector<QuotaNumerica> quote = QuoteNumeriche(*f);
    // Needed before the loop: with no dimensions the ratio below would be 0 divided by 1e9 and the
    // test would pass.
    ASSERT_EQ(quote.size(), 4u);
    double minimo = 1e9, massimo = 0;
    for (const QuotaNumerica& q : quote) {
        // Drawn length per unit of value; at one common scale this quotient is the same for every
        // dimension.
        minimo = std::min(minimo, q.linea.length() / q.valore);
        massimo = std::max(massimo, q.linea.length() / q.valore);
    }
    EXPECT_LT(massimo / minimo, 1.05 * 1.05);
    EXPECT_EQ(TestiWmf(Bn(DisegnoAccessorio::BraccioReazione)), Testi({"100", "82", "63", "44"}));
}

TEST_F(DisegniAccessori, MotorOptionsFindTheirRowFromFamilyFrameAndPoles)
{
    Seleziona(kC413);
    // The unit is selected on the catalogue before its motor database is replaced. Neighbouring
    // keys such as HT7 and HT71, or HT10 and HT100, carry different figures, so the printed texts
    // tell which key was used.
    Database(DBMotori, dir_.filePath(QStringLiteral("motori.mdb")), R"(
        CREATE TABLE Doppia_Estr (Tipo TEXT COLLATE NOCASE, Nomefile TEXT, "1" REAL, "2" REAL);
        INSERT INTO Doppia_Estr VALUES ('HT80', 'DOPPIAESTR.WMF', 1, 2), ('HT90', 'DOPPIAESTR.WMF', 3, 4),
          ('HT90S', 'DOPPIAESTR.WMF', 5, 6), ('HT225', 'DOPPIAESTR.WMF', 7, 8), ('HT225M4', 'DOPPIAESTR.WMF', 9, 10),
          ('M1', 'DOPPIAESTR.WMF', 11, 12);
        CREATE TABLE Tettuccio (Tipo TEXT COLLATE NOCASE, Nomefile TEXT, "1" REAL, "2" REAL);
        INSERT INTO Tettuccio VALUES ('HT7', 'TETTUCCIO.WMF', 30, 31), ('HT71', 'TETTUCCIO.WMF', 13, 14),
          ('M1', 'TETTUCCIO.WMF', 32, 33);
        CREATE TABLE SerVoventilazione (Tipo TEXT COLLATE NOCASE, Nomefile TEXT, "3" REAL, "4" REAL, "5" REAL);
        INSERT INTO SerVoventilazione VALUES ('HT10', 'SERVOVENT.WMF', 18, 19, 20), ('HT100', 'SERVOVENT.WMF', 21, 22, 23.5);
    )");
    struct Caso {
        const char* nome;
        const char* ingresso;
        const char* famiglia;
        const char* taglia;
        const char* poli;
        const char* esecuzione;
        DisegnoAccessorio disegno;
        QStringList testi;
    };
    // The keys these cases lead to: for the double shaft, 80B gives HT80, 90S gives HT90S and 225M
    // with 4 poles gives HT225M4, while with input S 1A gives M1 and 90S gives HT90. The canopy
    // turns 71B into HT71. For forced ventilation 100LA gives HT100 with input P and HT10 with
    // input S; without a brake the value of column 3 also fills place 4, hence 21, 21, 23.5.
    const Caso casi[] = {
        {"double shaft, frame 80 is not above 80", "P", "HT", "80B", "4", "Normale", DisegnoAccessorio::DoppiaEstr, Testi({"1", "2"})},
        {"double shaft, frame 90S above 80", "P", "HT", "90S", "4", "Normale", DisegnoAccessorio::DoppiaEstr, Testi({"5", "6"})},
        {"double shaft, frame 225M above 200 with its poles", "P", "HT", "225M", "4", "Normale", DisegnoAccessorio::DoppiaEstr,
         Testi({"9", "10"})},
        {"double shaft of a compact motor: the frame number only", "S", "M", "1A", "4", "Normale", DisegnoAccessorio::DoppiaEstr,
         Testi({"11", "12"})},
        {"double shaft of a KZ compact input: the frame number only", "S", "HT", "90S", "4", "Normale",
         DisegnoAccessorio::DoppiaEstr, Testi({"3", "4"})},
        {"rain canopy by family and frame number", "P", "HT", "71B", "4", "Normale", DisegnoAccessorio::Tettuccio, Testi({"13", "14"})},
        {"forced ventilation, IEC motor: the frame number", "P", "HT", "100LA", "4", "Normale",
         DisegnoAccessorio::Servoventilazione, Testi({"21", "21", "23.5"})},
        {"forced ventilation of a brake motor: placeholder 4 takes its own column", "P", "HT", "100LA", "4", "Autofrenante",
         DisegnoAccessorio::Servoventilazione, Testi({"21", "22", "23.5"})},
        {"forced ventilation, other inputs: two characters of the frame", "S", "HT", "100LA", "4", "Autofrenante",
         DisegnoAccessorio::Servoventilazione, Testi({"18", "19", "20"})},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case sets all five fields, so nothing of the case before remains in the key and no
        // reset is needed.
        StatoSelezione.TipoIngresso = QString::fromLatin1(c.ingresso);
        SelezioneCorrente.FamigliaMotore = QString::fromLatin1(c.famiglia);
        SelezioneCorrente.TagliaMotore = QString::fromLatin1(c.taglia);
        SelezioneCorrente.PoliMotore = QString::fromLatin1(c.poli);
        ConfigMotore.Esecuzione = QString::fromLatin1(c.esecuzione);
        ASSERT_TRUE(CreaDisegnoAccessorio(c.disegno));
        EXPECT_EQ(TestiWmf(Bn(c.disegno)), c.testi);
    }
    EXPECT_TRUE(servizi_.messaggi.isEmpty());
}

TEST_F(DisegniAccessori, TheLeverOfForcedVentilationIsBlackWithALeverAndHiddenWithout)
{
    Seleziona(kC413);
    // Draws with the given lever, checks that no lever colour is left and returns the number of
    // dark pixels. It uses EXPECT and not ASSERT, because a fatal assertion returns without a
    // value and cannot stand in a function that gives a number.
    const auto dipingi = [this](const char* leva) {
        ConfigMotore.Leva = QString::fromLatin1(leva);
        EXPECT_TRUE(CreaDisegnoServoventilazione());
        QImage immagine(400, 300, QImage::Format_RGB32);
        immagine.fill(Qt::white);
        QPainter p(&immagine);
        DisegnaFileWmf(p, Tmp(QStringLiteral("Disegno5.wmf")), QRectF(0, 0, 400, 300));
        p.end();
        immagine.save(QStringLiteral("/tmp/servoventilazione_leva_%1.png").arg(QLatin1String(*leva ? leva : "nessuna")));
        int leve = 0, neri = 0;
        for (int y = 0; y < immagine.height(); ++y)
            for (int x = 0; x < immagine.width(); ++x) {
                const QRgb c = immagine.pixel(x, y);
                // The comparison is exact: these two colours must have been replaced in the
                // picture, with a lever as well as without.
                leve += c == qRgb(0, 255, 255) || c == qRgb(0, 143, 224) ? 1 : 0;
                neri += qGray(c) < 40 ? 1 : 0;
            }
        EXPECT_EQ(leve, 0);
        return neri;
    };
    const int senza = dipingi("");
    const int con = dipingi("AB");
    // A black lever adds dark pixels and a hidden one does not. The margin of 20 asks for a
    // visible difference, not a few stray pixels.
    EXPECT_GT(con, senza + 20);
    // This further file comes from the same calls, so it holds the drawing of the last one, made
    // with lever AB.
    EXPECT_EQ(TestiWmf(Tmp(QStringLiteral("DisM3_BN5.wmf"))), Testi({"172", "172", "86"}));
}

TEST_F(DisegniAccessori, OptionRBReadsTheTemplateColumnOfItsInputAndVariant)
{
    Seleziona({"KZ", "HS", "KZ 44_", "FA"});
    struct Caso {
        const char* ingresso;
        const char* tipo;
        const char* colonna;
    };
    // The input chooses the first half of the column name, HS for itself and PAM for both P and
    // PAM; the type chooses the second half, KZR for KZR44 and KZ for KZ44. The four cases reach
    // each of the four columns once.
    for (const Caso& c : {Caso{"HS", "KZR44", "WMF_HS_KZR"}, Caso{"HS", "KZ44", "WMF_HS_KZ"}, Caso{"P", "KZR44", "WMF_PAM_KZR"},
                          Caso{"PAM", "KZ44", "WMF_PAM_KZ"}}) {
        SCOPED_TRACE(c.colonna);
        // Only the expected column names a template that exists.
        QString sql = QStringLiteral(R"(CREATE TABLE OpzioneRB (Grandezza TEXT COLLATE NOCASE, WMF_HS_KZR TEXT, WMF_HS_KZ TEXT,
            WMF_PAM_KZR TEXT, WMF_PAM_KZ TEXT, "1" REAL, "2" REAL);
            INSERT INTO OpzioneRB VALUES ('44', 'NO.WMF', 'NO.WMF', 'NO.WMF', 'NO.WMF', 7, 8);
            UPDATE OpzioneRB SET %1 = 'KZ_RB_HS_KZ.WMF';)").arg(QLatin1String(c.colonna));
        // A wrong column would yield NO.WMF, so the drawing would fail instead of printing the
        // same figures from another template.
        Database(DBSerie, dir_.filePath(QStringLiteral("kz.mdb")), sql.toUtf8().constData());
        StatoSelezione.TipoIngresso = QString::fromLatin1(c.ingresso);
        // The type changes but the size stays 44 from Seleziona(), so the same row answers every
        // case and only its template column differs.
        SelezioneCorrente.TipoRiduttore = QString::fromLatin1(c.tipo);
        EXPECT_TRUE(CreaDisegnoOpzioneRB());
        // Option RB is written under a name of its own, not under the shared Disegno5.wmf.
        EXPECT_EQ(TestiWmf(Tmp(QStringLiteral("DisegnoRB.wmf"))), Testi({"7", "8"}));
    }
    EXPECT_TRUE(servizi_.messaggi.isEmpty());
}

TEST_F(DisegniAccessori, ACatalogueFaultGivesNoDrawingAndAnEmptyValueAnEmptyText)
{
    Seleziona(kC413);
    // `riga` is the list of values inserted as the table's single row; `messaggio` is the start of
    // the expected message, or empty when the case must stay silent.
    struct Caso {
        const char* nome;
        const char* riga;
        DisegnoAccessorio disegno;
        bool fatto;
        QStringList testi;
        const char* messaggio;
    };
    // An empty string is a value and prints as an empty text, but a NULL stops the drawing. In the
    // last case the table has columns "1" to "3" and the template asks for something else. Of the
    // three refusals, the missing template alone is told to the user.
    const Caso casi[] = {
        {"an empty value", "'C413', 'C_KITANTI.WMF', 1, '', 3", DisegnoAccessorio::KitAntivibrante, true, Testi({"1", "", "3"}), ""},
        // Writing the value before it in its place would print a wrong figure: refused.
        {"a Null value", "'C413', 'C_KITANTI.WMF', 1, NULL, 3", DisegnoAccessorio::KitAntivibrante, false, {}, ""},
        {"a missing template", "'C413', 'NESSUNO.WMF', 1, 2, 3", DisegnoAccessorio::KitAntivibrante, false, {},
         "Modifica Wmf File assente "},
        {"a template text that names no column", "'C413', 'C_BRACCIO.WMF', 1, 2, 3", DisegnoAccessorio::KitAntivibrante,
         false, {}, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const QString sql = QStringLiteral(R"(CREATE TABLE KitAntivibrante (Tipo TEXT COLLATE NOCASE, WMF TEXT, "1" REAL, "2", "3" REAL);
            INSERT INTO KitAntivibrante VALUES (%1);)").arg(QLatin1String(c.riga));
        Database(DBSerie, dir_.filePath(QStringLiteral("c.mdb")), sql.toUtf8().constData());
        // Messages pile up across the cases; without this the one about the missing template would
        // still be there for the case after it.
        servizi_.messaggi.clear();
        EXPECT_EQ(CreaDisegnoAccessorio(c.disegno), c.fatto);
        EXPECT_EQ(TestiWmf(Bn(c.disegno)), c.testi);
        // The first case succeeds and leaves this file behind, so the later cases also prove that
        // a failure removes the old colour drawing.
        EXPECT_EQ(QFile::exists(Tmp(QStringLiteral("Disegno5.wmf"))), c.fatto);
        if (*c.messaggio)
            EXPECT_TRUE(!servizi_.messaggi.isEmpty() && servizi_.messaggi.last().startsWith(QLatin1String(c.messaggio)));
        else
            EXPECT_TRUE(servizi_.messaggi.isEmpty());
    }
}

TEST_F(DisegniAccessori, TheWizardDriverBuildsInOrderAndTellsEachFailure)
{
    // The filled slots are not adjacent, so the driver has to pass over empty ones. The two
    // accessories and option FL are all drawn under the same file name, which is why the file
    // shows what was built last.
    Seleziona({"C", "P", "C202_", "UP", "HT63B4", "P63"});
    DescrizioniAccessori[1] = QStringLiteral("Kit antivibrante");
    DescrizioniAccessori[3] = QStringLiteral("Braccio di reazione");
    CodiciAccessori[1] = QStringLiteral("Kit");
    CodiciAccessori[3] = QStringLiteral("Braccio");
    OpzioniRiduttore[9] = QStringLiteral("FL");
    CreaDisegniAccessori();
    EXPECT_TRUE(servizi_.messaggi.isEmpty());
    // The last one built, option FL, holds the shared name.
    EXPECT_EQ(TestiWmf(Tmp(QStringLiteral("DisegnoBN5.wmf"))), Testi({"120", "100"}));
    // The hidden FL of slot 10 is in no designation: no FL drawing for it.
    OpzioniRiduttore[9].clear();
    OpzioniRiduttore[10] = QStringLiteral("FL");
    CreaDisegniAccessori();
    EXPECT_TRUE(servizi_.messaggi.isEmpty());
    // The two accessories are still selected and still drawn, so the file exists; the check is
    // that its figures are not those of option FL.
    EXPECT_NE(TestiWmf(Tmp(QStringLiteral("DisegnoBN5.wmf"))), Testi({"120", "100"}));

    // Clears the accessories and the option set above, whose drawings and messages would otherwise
    // mix with the single failure expected next.
    ResetStatoGlobaleSelezione();
    Seleziona({"C", "P", "C202_", "UP", "HT63B4", "P63"});
    // Replaced after Seleziona(), so the rest of the selection stays that of a valid unit and just
    // the look-up of the arm fails.
    SelezioneCorrente.TipoRiduttore = QStringLiteral("C209");   // a type without reaction arm
    DescrizioniAccessori[0] = QStringLiteral("Braccio di reazione");
    CreaDisegniAccessori();
    // The whole list is compared, so a second message, or none, also fails the test.
    EXPECT_EQ(servizi_.messaggi, QStringList{QStringLiteral("Errore durante la creazione del disegno braccio di reazione")});
    // The earlier calls left a drawing under this name; the failed one must not leave it to be
    // taken for its own.
    EXPECT_FALSE(QFile::exists(Tmp(QStringLiteral("DisegnoBN5.wmf"))));
}

TEST_F(DisegniAccessori, DescriptionOfACaptionTakesTheHighestMatch)
{
    // Slots 1 and 4 share the code "Arm" with different descriptions, and the answer has to come
    // from slot 4. No unit is selected, since the look-up needs just these two arrays.
    CodiciAccessori[1] = QStringLiteral("Arm");
    DescrizioniAccessori[1] = QStringLiteral("Braccio di reazione");
    CodiciAccessori[4] = QStringLiteral("Arm");
    DescrizioniAccessori[4] = QStringLiteral("Kit antivibrante");
    EXPECT_EQ(DescrizioneAccessorio(QStringLiteral("Arm")), QStringLiteral("Kit antivibrante"));
    // The comparison respects upper and lower case, and a code that is not found gives an empty
    // text.
    EXPECT_EQ(DescrizioneAccessorio(QStringLiteral("arm")), QString());
    EXPECT_EQ(DescrizioneAccessorio(QStringLiteral("Shaft")), QString());
}
