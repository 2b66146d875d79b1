// The pictures and help documents of the sample catalogue: every picture a table
// names can be had from BMP_GIF.DAT (or stands loose beside it), every member is a
// real picture of the size its window needs, and the help archive holds the guides.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ctime>
#include <map>

#include <sqlite3.h>

#include "common/test_support.h"
#include "general_files.h"
#include "lettura_archivio.h"
#include "lettura_catalogo.h"
#include "pictures_gif.h"

namespace {

QString File(const QString& nome)
{
    return QDir(CartellaCatalogo()).filePath(nome);
}

// Lower-case member name -> member of BMP_GIF.DAT.
const std::map<QString, MembroLetto>& Immagini()
{
    static const auto immagini = [] {
        std::map<QString, MembroLetto> m;
        for (const MembroLetto& membro : LeggiArchivio(File(QStringLiteral("Disegni/BMP_GIF/BMP_GIF.DAT"))))
            m.emplace(membro.nome.toLower(), membro);
        return m;
    }();
    return immagini;
}

// The storage variants of data/pictures/eccezioni.tsv: name -> rule.
std::map<QString, QString> Eccezioni()
{
    std::map<QString, QString> e;
    QFile f(QStringLiteral(LUNAR_DATA_DIR) + QStringLiteral("/pictures/eccezioni.tsv"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QString& riga : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QStringList c = riga.split(QLatin1Char('\t'));
        if (c.size() >= 2 && !riga.startsWith(QLatin1Char('#')) && c[0] != QLatin1String("Nome"))
            e[c[0].toLower()] = c[1];
    }
    return e;
}

struct Riferimento {
    QString nome;
    QString dove;
};

// "NULL", the program's "no picture", counts as a name: a complete catalogue has the
// picture, and no member is called so.
void Aggiungi(std::vector<Riferimento>& r, const QString& nome, const QString& dove)
{
    if (!nome.isEmpty())
        r.push_back({nome, dove});
}

// Every picture name the databases and the program name.
std::vector<Riferimento> NomiRiferiti()
{
    std::vector<Riferimento> r;
    const struct {
        const char* tabella;
        std::vector<int> colonne;
    } perPosizione[] = {{"BMP_IN", {0, 1}}, {"BMP_OUT", {0, 4}}, {"BMP_Out_Bis", {0, 4}}, {"BMP_Out_F", {0, 2, 3, 4}},
                        {"Antiretro", {4, 5, 6, 7}}};
    for (const char* serie : {"LunardestroA.mdb", "LunardestroC.mdb", "LunardestroF.mdb", "LunardestroS.mdb", "Lunardestrokz.mdb"}) {
        const QString file = File(QLatin1String(serie));
        const TabellaLetta iniziale = LeggiTabella(file, QStringLiteral("BMPIniziale"));
        for (const auto& riga : iniziale.righe) {
            if (riga.size() < 2 || riga[1].toString() == QLatin1String("PATH"))
                continue;
            const QString nome = riga[0].toString();
            Aggiungi(r, nome, QLatin1String(serie) + QStringLiteral(" BMPIniziale"));
            if (!nome.isEmpty() && nome != QLatin1String("NULL")) // the pressed face: "b" before the dot
                Aggiungi(r, nome.section(QLatin1Char('.'), 0, -2) + QStringLiteral("b.") + nome.section(QLatin1Char('.'), -1),
                         QLatin1String(serie) + QStringLiteral(" BMPIniziale pressed"));
        }
        for (const auto& t : perPosizione) {
            const TabellaLetta tab = LeggiTabella(file, QLatin1String(t.tabella));
            for (const auto& riga : tab.righe)
                for (const int c : t.colonne)
                    if (c < static_cast<int>(riga.size()))
                        Aggiungi(r, riga[static_cast<size_t>(c)].toString(), QLatin1String(serie) + QLatin1Char(' ') + QLatin1String(t.tabella));
        }
        const TabellaLetta kz = LeggiTabella(file, QStringLiteral("Bmp_KZ"));
        for (const QString& colonna : kz.colonne)
            if (colonna == QLatin1String("File") || colonna.startsWith(QLatin1String("FileAdd")))
                for (const QVariant& v : kz.ValoriColonna(colonna))
                    Aggiungi(r, v.toString(), QLatin1String(serie) + QStringLiteral(" Bmp_KZ"));
    }
    const TabellaLetta antiretro = LeggiTabella(File(QStringLiteral("Motori.mdb")), QStringLiteral("Antiretro"));
    for (const auto& riga : antiretro.righe)
        for (size_t c = 2; c <= 6 && c < riga.size(); ++c)
            Aggiungi(r, riga[c].toString(), QStringLiteral("Motori.mdb Antiretro"));
    const QString applicazioni = File(QStringLiteral("Applicazioni.mdb"));
    for (const QString& tabella : TabelleDi(applicazioni))
        for (const QVariant& v : LeggiTabella(applicazioni, tabella).ValoriColonna(QStringLiteral("NomeFile")))
            Aggiungi(r, v.toString(), tabella);
    // Names the program itself asks for.
    for (const char* fisso : {"RigaFissaIntegrato.bmp", "RigaFissaIntegratoKZ.bmp", "RigaFissaIEC.bmp", "RigaFissaIntegrato2P.bmp",
                              "RigaFissaIntegrato2PKZ.bmp", "RigaFissaIEC2P.bmp", "RIGAPAM.BMP", "RIGAPAMKW.BMP", "RIGAPAMM2.BMP",
                              "RIGAHS.BMP", "RIGAHSKW.BMP", "RIGAHSM2.BMP", "FrenoAA.BMP", "FrenoAB.bmp", "FrenoAC.BMP",
                              "FrenoAD.bmp", "C25.gif", "f25.gif", "A25.gif", "S25.gif", "KZ25.gif", "Adxf.gif", "Cdxf.gif",
                              "Fdxf.gif", "KZdxf.gif", "Sdxf.gif", "tabellacr1.gif", "tabellacrUK.gif", "tabellacrF.gif",
                              "tabellacrD.gif", "tabellacs1.gif", "tabellacsUK.gif", "tabellacsF.gif", "tabellacsD.gif"})
        Aggiungi(r, QLatin1String(fisso), QStringLiteral("program"));
    return r;
}

TEST(Immagini, OgniImmagineNominataSiTrova)
{
    const auto eccezioni = Eccezioni();
    const std::vector<Riferimento> riferiti = NomiRiferiti();
    ASSERT_GT(riferiti.size(), 100u);
    for (const Riferimento& r : riferiti) {
        const QString chiave = r.nome.toLower();
        const auto e = eccezioni.find(chiave);
        const QString regola = e == eccezioni.end() ? QString() : e->second;
        if (regola == QLatin1String("sciolto")) {
            EXPECT_EQ(Immagini().count(chiave), 0u) << r.nome.toStdString();
            EXPECT_TRUE(QFile::exists(File(QStringLiteral("Disegni/BMP_GIF/") + r.nome))) << r.nome.toStdString();
        } else {
            EXPECT_EQ(Immagini().count(chiave), 1u) << r.dove.toStdString() << ": " << r.nome.toStdString();
        }
    }
}

// The texts of the first column of every row of a statement, on an open database.
QStringList Colonna(sqlite3* db, const QString& sql)
{
    QStringList r;
    sqlite3_stmt* s = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr), SQLITE_OK) << sql.toStdString();
    while (s && sqlite3_step(s) == SQLITE_ROW)
        r << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    return r;
}

// Whatever table and column names a picture, the catalogue has it: every cell of every
// database that holds a picture's file name finds it in the archive or loose beside it.
TEST(Immagini, OgniCellaCheNominaUnImmagineLaTrova)
{
    int nominate = 0;
    for (const QString& nomeDb : QDir(CartellaCatalogo()).entryList({QStringLiteral("*.mdb")}, QDir::Files)) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(File(nomeDb).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        for (const QString& t : Colonna(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
            // One query per table: the picture names of all its columns.
            QStringList celle;
            for (const QString& c : Colonna(db, QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(t)))
                celle << QStringLiteral("SELECT \"%1\" AS v FROM \"%2\"").arg(c, t);
            const QString sql = QStringLiteral("SELECT DISTINCT v FROM (%1) WHERE v LIKE '%.bmp' OR v LIKE '%.gif'")
                                    .arg(celle.join(QStringLiteral(" UNION ALL ")));
            for (const QString& nome : Colonna(db, sql)) {
                ++nominate;
                EXPECT_TRUE(Immagini().count(nome.toLower()) || QFile::exists(File(QStringLiteral("Disegni/BMP_GIF/") + nome)))
                    << nomeDb.toStdString() << " " << t.toStdString() << ": " << nome.toStdString();
            }
        }
        sqlite3_close(db);
    }
    EXPECT_GT(nominate, 200);
}

// The pictures the program's code names literally (window resources, fixed names).
TEST(Immagini, OgniImmagineNominataDalCodiceSiTrova)
{
    static const QRegularExpression nome(QStringLiteral(R"re("([A-Za-z0-9_]+\.(?:bmp|BMP|gif|GIF))")re"));
    const auto eccezioni = Eccezioni();
    for (const FileSorgente& f : FileSorgenti(QStringLiteral(LUNAR_SOURCE_DIR)))
        for (auto m = nome.globalMatch(f.testo); m.hasNext();) {
            const QString immagine = m.next().captured(1);
            const QString chiave = immagine.toLower();
            const bool trovata = Immagini().count(chiave) || eccezioni.count(chiave);
            EXPECT_TRUE(trovata) << f.percorso.toStdString() << ": " << immagine.toStdString()
                                 << " is not drawn (list it in data/pictures/risorse.tsv)";
        }
}

// The archive rules the file store relies on: members at the root, one per name
// whatever the case, in a fixed order with one fixed date; and the variants a maker's
// catalogue may hold: a member stored in another letter case, a picture only loose.
TEST(Immagini, ArchivioConLeSueRegole)
{
    const std::vector<MembroLetto> membri = LeggiArchivio(File(QStringLiteral("Disegni/BMP_GIF/BMP_GIF.DAT")));
    ASSERT_FALSE(membri.empty());
    EXPECT_EQ(Immagini().size(), membri.size()) << "two members differ only in case";
    for (size_t i = 0; i < membri.size(); ++i) {
        EXPECT_FALSE(membri[i].nome.contains(QLatin1Char('/')) || membri[i].nome.contains(QLatin1Char('\\'))) << membri[i].nome.toStdString();
        if (i > 0) {
            EXPECT_LT(membri[i - 1].nome.toLower(), membri[i].nome.toLower());
        }
        const time_t t = static_cast<time_t>(membri[i].data);
        std::tm locale{};
        localtime_r(&t, &locale);
        EXPECT_EQ(locale.tm_year, 100);
        EXPECT_EQ(locale.tm_yday, 0);
        EXPECT_EQ(locale.tm_hour, 12);
    }
    bool casoDiverso = false;
    for (const Riferimento& r : NomiRiferiti()) {
        const auto it = Immagini().find(r.nome.toLower());
        casoDiverso |= it != Immagini().end() && it->second.nome != r.nome;
    }
    EXPECT_TRUE(casoDiverso);
    QDir cartella(File(QStringLiteral("Disegni/BMP_GIF")));
    EXPECT_EQ(cartella.entryList(QDir::Files).size(), 2) << "only the archive and the loose picture";
}

// Every member is a real picture: it decodes in its own format and is not blank.
TEST(Immagini, MembriSonoImmaginiVere)
{
    for (const auto& [chiave, m] : Immagini()) {
        const bool gif = chiave.endsWith(QLatin1String(".gif"));
        ASSERT_TRUE(gif || chiave.endsWith(QLatin1String(".bmp"))) << m.nome.toStdString();
        EXPECT_TRUE(m.dati.startsWith(gif ? QByteArray("GIF89a") : QByteArray("BM"))) << m.nome.toStdString();
        QImage img;
        ASSERT_TRUE(img.loadFromData(m.dati, gif ? "GIF" : "BMP")) << m.nome.toStdString();
        EXPECT_GT(img.width(), 10) << m.nome.toStdString();
        EXPECT_GT(img.height(), 10) << m.nome.toStdString();
        QSet<QRgb> colori;
        for (int y = 0; y < img.height() && colori.size() < 4; y += 3)
            for (int x = 0; x < img.width() && colori.size() < 4; x += 3)
                colori.insert(img.pixel(x, y));
        EXPECT_GE(colori.size(), 4) << "blank picture " << m.nome.toStdString();
    }
}

// Series KZ's torque-limiter pictures: a form without an output flange keeps them in
// the side-1 columns, and they show the limiter alone, not the flanged form's picture.
TEST(Immagini, ILimitatoriDiUnaFormaSenzaFlangiaNonMostranoFlange)
{
    const TabellaLetta t = LeggiTabella(File(QStringLiteral("Lunardestrokz.mdb")), QStringLiteral("Bmp_KZ"));
    ASSERT_FALSE(t.righe.empty());
    const auto immagine = [](const QVariant& nome) { return Immagini().at(nome.toString().toLower()).dati; };
    int confronti = 0;
    for (const char* lim : {"FileAdd1Lim1", "FileAdd1Lim2"}) {
        QByteArray flangiata;
        for (size_t i = 0; i < t.righe.size() && flangiata.isEmpty(); ++i)
            if (!t.Valore(i, QStringLiteral("FileAdd1")).isNull() && !t.Valore(i, QString::fromLatin1(lim)).isNull())
                flangiata = immagine(t.Valore(i, QString::fromLatin1(lim)));
        ASSERT_FALSE(flangiata.isEmpty()) << lim;
        for (size_t i = 0; i < t.righe.size(); ++i)
            if (t.Valore(i, QStringLiteral("FileAdd1")).isNull() && !t.Valore(i, QString::fromLatin1(lim)).isNull()) {
                EXPECT_NE(immagine(t.Valore(i, QString::fromLatin1(lim))), flangiata) << t.Valore(i, QStringLiteral("File")).toString().toStdString();
                ++confronti;
            }
    }
    EXPECT_GT(confronti, 0);
}

// The sizes the windows need (pixels = twips / 15), the ratios the placement code is
// tested with, and the grid headings as wide as the grids' columns.
TEST(Immagini, DimensioniDelleFinestre)
{
    const struct {
        const char* nome;
        int w, h;
    } casi[] = {
        {"SfondoInizio.bmp", 800, 600},  {"SfondoSelezione.bmp", 800, 600}, {"BarraPiccola.bmp", 205, 44},
        {"BarraGrande.bmp", 574, 44},    {"Avanti.bmp", 55, 28},            {"Aiuto.bmp", 26, 27},
        {"Adxf.gif", 264, 264},          {"C25.gif", 95, 95},               {"TR1.gif", 296, 148},
        {"SV1.gif", 148, 296},           {"TN1.gif", 297, 210},             {"SA1.gif", 297, 286},
        // 980 x 5 + 490 + 980 + 1350 + 980 + 1350 + 980 twips, hidden columns left out
        {"RigaFissaIEC.bmp", 735, 34},   {"RigaFissaIntegrato2P.bmp", 735, 34},
        {"RIGAPAM.BMP", 465, 34},        {"RIGAHS.BMP", 737, 34},
    };
    for (const auto& c : casi) {
        const auto it = Immagini().find(QString::fromLatin1(c.nome).toLower());
        ASSERT_NE(it, Immagini().end()) << c.nome;
        QImage img;
        img.loadFromData(it->second.dati);
        EXPECT_EQ(img.size(), QSize(c.w, c.h)) << c.nome;
    }
    for (const char* bandiera : {"BandieraIT.bmp", "BandieraUK.bmp", "BandieraFR.bmp", "BandieraDE.bmp"})
        EXPECT_EQ(Immagini().count(QString::fromLatin1(bandiera).toLower()), 1u) << bandiera;
}

// The GIF writer against Qt's reader: a picture of at most 256 colours comes back
// exactly, also one large enough to fill the code table many times over.
TEST(Immagini, GifRiletteUgualiAlPixel)
{
    QRandomGenerator caso(42);
    auto prova = [](const QImage& originale, const char* nome) {
        QImage letta;
        ASSERT_TRUE(letta.loadFromData(CodificaGif(originale), "GIF")) << nome;
        ASSERT_EQ(letta.size(), originale.size()) << nome;
        const QImage a = originale.convertToFormat(QImage::Format_RGB32);
        const QImage b = letta.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                ASSERT_EQ(a.pixel(x, y), b.pixel(x, y)) << nome << " at " << x << "," << y;
    };
    QImage uno(1, 1, QImage::Format_RGB32);
    uno.fill(qRgb(10, 20, 30));
    prova(uno, "one pixel");
    QImage rumore(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < rumore.height(); ++y)
        for (int x = 0; x < rumore.width(); ++x) {
            const int v = static_cast<int>(caso.bounded(256));
            rumore.setPixel(x, y, qRgb(v, 255 - v, (v * 7) % 256));
        }
    prova(rumore, "256 colours of noise");
    QImage fasce(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < fasce.height(); ++y)
        for (int x = 0; x < fasce.width(); ++x)
            fasce.setPixel(x, y, x < 150 ? qRgb(255, 255, 255) : qRgb(0, 0, 255));
    prova(fasce, "two colours in long runs");
    // More colours than the table holds: near enough, and the same bytes every time.
    QImage sfumata(256, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x)
            sfumata.setPixel(x, y, qRgb(x, y * 4, 255 - x));
    QImage letta;
    ASSERT_TRUE(letta.loadFromData(CodificaGif(sfumata), "GIF"));
    double errore = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x) {
            const QRgb a = sfumata.pixel(x, y), b = letta.pixel(x, y);
            errore += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    EXPECT_LT(errore / (256 * 64 * 3), 6.0) << "mean error per channel";
    EXPECT_EQ(CodificaGif(sfumata), CodificaGif(sfumata));
}

// A later part adds its files to an earlier part's archive: same-name members (any
// case) are replaced, the order and the dates stay those of a fresh archive.
TEST(Immagini, AggiuntaAdUnArchivio)
{
    QTemporaryDir dir;
    const QString archivio = dir.filePath(QStringLiteral("PROVA.DAT"));
    ScriviArchivio(archivio, {{QStringLiteral("b.bmp"), QByteArray("bi")}, {QStringLiteral("a.gif"), QByteArray("a vecchio")}});
    AggiungiAdArchivio(archivio, {{QStringLiteral("A.GIF"), QByteArray("a nuovo")}, {QStringLiteral("move.wmf"), QByteArray("m")}});
    const std::vector<MembroLetto> membri = LeggiArchivio(archivio);
    ASSERT_EQ(membri.size(), 3u);
    EXPECT_EQ(membri[0].nome, QStringLiteral("A.GIF"));
    EXPECT_EQ(membri[0].dati, QByteArray("a nuovo"));
    EXPECT_EQ(membri[1].nome, QStringLiteral("b.bmp"));
    EXPECT_EQ(membri[2].nome, QStringLiteral("move.wmf"));
    EXPECT_EQ(membri[2].data, membri[0].data);
    const QByteArray primo = LeggiFile(archivio);
    ScriviArchivio(archivio, {{QStringLiteral("A.GIF"), QByteArray("a nuovo")}, {QStringLiteral("b.bmp"), QByteArray("bi")},
                              {QStringLiteral("move.wmf"), QByteArray("m")}});
    EXPECT_EQ(LeggiFile(archivio), primo) << "the same bytes as the archive written whole";
}

TEST(Aiuto, ArchivioConLeDueGuide)
{
    const std::vector<MembroLetto> membri = LeggiArchivio(File(QStringLiteral("HELP.DAT")));
    ASSERT_EQ(membri.size(), 2u);
    EXPECT_EQ(membri[0].nome, QStringLiteral("Hlpindex2.pdf"));
    EXPECT_EQ(membri[1].nome, QStringLiteral("Hlpindex3.pdf"));
    for (const MembroLetto& m : membri) {
        EXPECT_TRUE(m.dati.startsWith("%PDF-")) << m.nome.toStdString();
        EXPECT_TRUE(m.dati.trimmed().endsWith("%%EOF")) << m.nome.toStdString();
        EXPECT_GE(m.dati.count("/Type /Page\n") + m.dati.count("/Type /Page\r") + m.dati.count("/Type /Page "), 5)
            << m.nome.toStdString();
        EXPECT_TRUE(m.dati.contains("/CreationDate (D:20000101120000")) << "a repeatable time stamp";
    }
    EXPECT_NE(membri[0].dati, membri[1].dati);
}

} // namespace
