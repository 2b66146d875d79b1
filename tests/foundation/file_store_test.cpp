#include <gtest/gtest.h>

#include "common/test_support.h"
#include "foundation/archive.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <zip.h>
#include <zlib.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Membri = std::vector<std::pair<std::string, std::string>>; // name, content

// A zip archive made with the same library the program reads it with. Stored
// members keep their bytes as they are, so a test can damage them.
void CreaZip(const QString& percorso, const Membri& membri, bool memorizzati = false)
{
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    int errore = 0;
    zip_t* zip = zip_open(QFile::encodeName(percorso).constData(), ZIP_CREATE | ZIP_TRUNCATE, &errore);
    ASSERT_NE(zip, nullptr);
    for (const auto& [nome, contenuto] : membri) {
        zip_source_t* sorgente = zip_source_buffer(zip, contenuto.data(), contenuto.size(), 0);
        ASSERT_NE(sorgente, nullptr);
        const zip_int64_t indice = zip_file_add(zip, nome.c_str(), sorgente, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(indice, 0) << nome;
        if (memorizzati)
            zip_set_file_compression(zip, static_cast<zip_uint64_t>(indice), ZIP_CM_STORE, 0);
    }
    ASSERT_EQ(zip_close(zip), 0);
}

void Scrivi(const QString& percorso, const QByteArray& contenuto)
{
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contenuto);
}

void Aggiungi16(QByteArray& b, quint32 v)
{
    b.append(static_cast<char>(v & 0xFF)).append(static_cast<char>((v >> 8) & 0xFF));
}
void Aggiungi32(QByteArray& b, quint32 v)
{
    Aggiungi16(b, v & 0xFFFF);
    Aggiungi16(b, v >> 16);
}

// Raw deflate of `n` zero bytes, as a fresh stream, finished.
QByteArray Deflate(qint64 n, int flush)
{
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY), Z_OK);
    const QByteArray zeri(static_cast<qsizetype>(n), '\0');
    QByteArray uscita(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(n)) + 64), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeri.constData()));
    z.avail_in = static_cast<uInt>(n);
    z.next_out = reinterpret_cast<Bytef*>(uscita.data());
    z.avail_out = static_cast<uInt>(uscita.size());
    deflate(&z, flush);
    uscita.resize(static_cast<qsizetype>(z.total_out));
    deflateEnd(&z);
    return uscita;
}

// A zip archive of one deflated member of `dimensione` zero bytes, like the 1 MB
// archive that holds 1 GiB, written in a moment: after a full flush a deflate stream
// starts afresh, so one compressed MiB is repeated. `dichiarata` (if not -1) is the
// size the headers state instead of the true one.
void CreaZipDiZeri(const QString& percorso, const QByteArray& nome, qint64 dimensione, qint64 dichiarata = -1)
{
    constexpr qint64 kMiB = 1 << 20;
    const QByteArray mega = Deflate(kMiB, Z_FULL_FLUSH);
    const qint64 interi = dimensione / kMiB;
    QByteArray dati;
    dati.reserve(static_cast<qsizetype>(mega.size() * interi + 64));
    uLong crc = crc32(0, nullptr, 0);
    const QByteArray zeri(kMiB, '\0');
    const uLong crcMega = crc32(0, reinterpret_cast<const Bytef*>(zeri.constData()), kMiB);
    for (qint64 i = 0; i < interi; ++i) {
        dati += mega;
        crc = crc32_combine(crc, crcMega, kMiB);
    }
    const qint64 resto = dimensione - interi * kMiB;
    dati += Deflate(resto, Z_FINISH);
    crc = crc32_combine(crc, crc32(0, reinterpret_cast<const Bytef*>(zeri.constData()), static_cast<uInt>(resto)), resto);
    const auto stato = static_cast<quint32>(dichiarata < 0 ? dimensione : dichiarata);

    const auto testa = [&](quint32 firma, bool centrale) {
        QByteArray h;
        Aggiungi32(h, firma);
        if (centrale)
            Aggiungi16(h, 20);
        for (const quint32 v : {20u, 0u, 8u, 0u, 0x21u})   // version, flags, deflate, time, date
            Aggiungi16(h, v);
        Aggiungi32(h, static_cast<quint32>(crc));
        Aggiungi32(h, static_cast<quint32>(dati.size()));
        Aggiungi32(h, stato);
        Aggiungi16(h, static_cast<quint32>(nome.size()));
        Aggiungi16(h, 0);
        if (centrale) {
            for (int i = 0; i < 3; ++i)   // comment, disk, internal attributes
                Aggiungi16(h, 0);
            Aggiungi32(h, 0);             // external attributes
            Aggiungi32(h, 0);             // offset of the local header
        }
        return h + nome;
    };
    QByteArray zip = testa(0x04034b50, false) + dati;
    const QByteArray centrale = testa(0x02014b50, true);
    const auto inizioCentrale = static_cast<quint32>(zip.size());
    zip += centrale;
    Aggiungi32(zip, 0x06054b50);
    for (const quint32 v : {0u, 0u, 1u, 1u})
        Aggiungi16(zip, v);
    Aggiungi32(zip, static_cast<quint32>(centrale.size()));
    Aggiungi32(zip, inizioCentrale);
    Aggiungi16(zip, 0);
    Scrivi(percorso, zip);
}

QByteArray Leggi(const QString& percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A data folder and a program folder of their own for each test; the folders and the
// language are restored afterwards.
class ArchivioFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        salvati_ = {PathDati, PathProgramma};
        lingua_ = LinguaCorrente;
        PathDati = dir_.filePath(QStringLiteral("dati")) + u'/';
        PathProgramma = dir_.filePath(QStringLiteral("programma")) + u'/';
        QDir().mkpath(PathDati);
        QDir().mkpath(Tmp());
    }
    void TearDown() override
    {
        PathDati = salvati_.first;
        PathProgramma = salvati_.second;
        LinguaCorrente = lingua_;
        ImpostaLettoreSerie({});
    }
    static QString Tmp() { return PathProgramma + QStringLiteral("Disegni/TMP/"); }
    QString Percorso(const QString& relativo) const { return dir_.filePath(relativo); }

    QTemporaryDir dir_;

private:
    std::pair<QString, QString> salvati_;
    qint32 lingua_ = 10;
};

// Each look-up takes its places in a fixed order: with the file in every place the
// first wins; taking it away from there hands the turn to the next.
TEST_F(ArchivioFile, LookUpOrderOfEveryKind)
{
    struct Ordine {
        const char* nome;
        std::function<QString(const QString&)> cerca;
        std::vector<QString> posti; // loose copies, in order of precedence
        QString archivio;           // relative to the data folder
    };
    const auto wmf = [](const QString& n) { return CercaFileWmf(n, QStringLiteral("C")); };
    const auto dxf = [](const QString& n) { return CercaFileDxf(n, QStringLiteral("C")); };
    const std::vector<Ordine> ordini = {
        {"wmf", wmf, {PathDati + QStringLiteral("Disegni/WMF/f.wmf"), PathProgramma + QStringLiteral("f.wmf"), Tmp() + QStringLiteral("f.wmf")},
         QStringLiteral("Disegni/WMF/WC.DAT")},
        {"dxf", dxf, {PathDati + QStringLiteral("Disegni/DXF/f.dxf"), PathProgramma + QStringLiteral("f.dxf")},
         QStringLiteral("Disegni/DXF/DC.DAT")},
        {"bmp", CercaFileBmpGif, {PathProgramma + QStringLiteral("f.bmp"), PathDati + QStringLiteral("Disegni/BMP_GIF/f.bmp"), Tmp() + QStringLiteral("f.bmp")},
         QStringLiteral("Disegni/BMP_GIF/BMP_GIF.DAT")},
        {"help", CercaFileHelp, {PathDati + QStringLiteral("f.pdf"), PathProgramma + QStringLiteral("f.pdf"), Tmp() + QStringLiteral("f.pdf")},
         QStringLiteral("HELP.DAT")},
    };
    ServiziRegistrati servizi;
    for (const Ordine& o : ordini) {
        const QString nome = QFileInfo(o.posti.front()).fileName();
        for (const QString& posto : o.posti)
            Scrivi(posto, posto.toUtf8());
        CreaZip(PathDati + o.archivio, {{nome.toStdString(), "dall'archivio"}});
        for (const QString& posto : o.posti) {
            EXPECT_EQ(o.cerca(nome), posto) << o.nome;
            QFile::remove(posto);
        }
        // Nowhere loose: extracted into the temporary folder under its bare name.
        const QString estratto = o.cerca(QStringLiteral("Disegni\\qualunque\\") + nome);
        EXPECT_EQ(estratto, Tmp() + nome) << o.nome;
        EXPECT_EQ(Leggi(estratto), QByteArray("dall'archivio")) << o.nome;
        QFile::remove(estratto);
    }
    EXPECT_TRUE(servizi.messaggi.isEmpty());
}

TEST_F(ArchivioFile, NamesAndFoldersMatchWhateverTheirCase)
{
    Scrivi(PathDati + QStringLiteral("disegni/wmf/FOO.WMF"), "sciolto");
    EXPECT_EQ(CercaFileWmf(QStringLiteral("foo.wmf"), QStringLiteral("C")), PathDati + QStringLiteral("disegni/wmf/FOO.WMF"));

    CreaZip(PathDati + QStringLiteral("disegni/wmf/wkz.dat"), {{"Bar.WMF", "bar"}});
    const QString estratto = CercaFileWmf(QStringLiteral("Disegni/WMF/bar.wmf"), QStringLiteral("KZ"));
    EXPECT_EQ(estratto, Tmp() + QStringLiteral("bar.wmf"));
    EXPECT_EQ(Leggi(estratto), QByteArray("bar"));
    // Found in the temporary folder from now on, whatever the spelling asked.
    EXPECT_EQ(CercaFileWmf(QStringLiteral("BAR.wmf"), QStringLiteral("KZ")), Tmp() + QStringLiteral("bar.wmf"));
}

TEST_F(ArchivioFile, TheCurrentSeriesChoosesTheArchive)
{
    CreaZip(PathDati + QStringLiteral("Disegni/WMF/WKZ.DAT"), {{"k.wmf", "wmf kz"}});
    CreaZip(PathDati + QStringLiteral("Disegni/DXF/DKZ.DAT"), {{"k.dxf", "dxf kz"}});
    QString serie;
    ImpostaLettoreSerie([&serie] { return serie; });

    EXPECT_EQ(CercaFileWmf(QStringLiteral("k.wmf")), QString());
    EXPECT_EQ(CercaFileDxf(QStringLiteral("k.dxf")), QString());
    EXPECT_FALSE(QFileInfo::exists(Tmp() + QStringLiteral("k.wmf")));

    serie = QStringLiteral("KZ");
    EXPECT_EQ(CercaFileWmf(QStringLiteral("k.wmf")), Tmp() + QStringLiteral("k.wmf"));
    EXPECT_EQ(CercaFileDxf(QStringLiteral("k.dxf")), Tmp() + QStringLiteral("k.dxf"));
    EXPECT_EQ(Leggi(Tmp() + QStringLiteral("k.dxf")), QByteArray("dxf kz"));

    // A DXF drawing is not taken from the temporary folder: it is extracted afresh.
    Scrivi(Tmp() + QStringLiteral("k.dxf"), "vecchio");
    EXPECT_EQ(CercaFileDxf(QStringLiteral("k.dxf")), Tmp() + QStringLiteral("k.dxf"));
    EXPECT_EQ(Leggi(Tmp() + QStringLiteral("k.dxf")), QByteArray("dxf kz"));
    QFile::remove(PathDati + QStringLiteral("Disegni/DXF/DKZ.DAT"));
    EXPECT_EQ(CercaFileDxf(QStringLiteral("k.dxf")), QString());
}

TEST_F(ArchivioFile, WhatCannotBeHadIsAnEmptyPathNeverTheNameAsGiven)
{
    ServiziRegistrati servizi;
    CreaZip(PathDati + QStringLiteral("Disegni/BMP_GIF/BMP_GIF.DAT"), {{"altro.bmp", "x"}});
    EXPECT_EQ(CercaFileBmpGif(QStringLiteral("Disegni\\BMP_GIF\\manca.bmp")), QString());
    EXPECT_EQ(CercaFileHelp(QStringLiteral("Hlpindex2.pdf")), QString()); // no HELP.DAT
    Scrivi(PathDati + QStringLiteral("HELP.DAT"), "questo non è un archivio zip");
    EXPECT_EQ(CercaFileHelp(QStringLiteral("Hlpindex2.pdf")), QString());
    EXPECT_EQ(CercaFileWmf(QString(), QStringLiteral("C")), QString());
    EXPECT_TRUE(servizi.messaggi.isEmpty());
}

TEST_F(ArchivioFile, TheProcessWorkingFolderIsNeverSearched)
{
    const QString lavoro = Percorso(QStringLiteral("lavoro"));
    Scrivi(lavoro + QStringLiteral("/intruso.bmp"), "x");
    Scrivi(lavoro + QStringLiteral("/Disegni/TMP/intruso.bmp"), "x");
    const QString prima = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(lavoro));
    EXPECT_EQ(CercaFileBmpGif(QStringLiteral("intruso.bmp")), QString());
    PathProgramma.clear();
    PathDati.clear();
    EXPECT_EQ(CercaFileBmpGif(QStringLiteral("intruso.bmp")), QString());
    EXPECT_EQ(CercaFileHelp(QStringLiteral("intruso.bmp")), QString());
    QDir::setCurrent(prima);
}

TEST_F(ArchivioFile, ExtractionResults)
{
    const QString archivio = Percorso(QStringLiteral("a.zip"));
    CreaZip(archivio, {{"Foo.WMF", "nuovo"}, {"sotto/cartella.wmf", "annidato"}});
    const QString cartella = Percorso(QStringLiteral("fuori/dentro"));
    QString estratto = QStringLiteral("precedente");

    // Overwrites, with the caller's spelling, making the folder.
    Scrivi(cartella + QStringLiteral("/foo.wmf"), "vecchio");
    EXPECT_EQ(EstraiFileArchivio(archivio, cartella, QStringLiteral("foo.wmf"), estratto), EsitoEstrazione::Riuscita);
    EXPECT_EQ(estratto, cartella + QStringLiteral("/foo.wmf"));
    EXPECT_EQ(Leggi(estratto), QByteArray("nuovo"));

    // "\" between folders of the member; the file lands under its base name.
    EXPECT_EQ(EstraiFileArchivio(archivio, cartella, QStringLiteral("SOTTO\\cartella.wmf"), estratto),
              EsitoEstrazione::Riuscita);
    EXPECT_EQ(estratto, cartella + QStringLiteral("/cartella.wmf"));
    EXPECT_EQ(Leggi(estratto), QByteArray("annidato"));

    struct Fallimento {
        QString archivio;
        QString membro;
        short esito;
    };
    const QString corrotto = Percorso(QStringLiteral("corrotto.zip"));
    Scrivi(corrotto, QByteArray(200, 'x'));
    const std::vector<Fallimento> fallimenti = {
        {archivio, QStringLiteral("manca.wmf"), EsitoEstrazione::MembroNonTrovato},
        {archivio, QStringLiteral("cartella.wmf"), EsitoEstrazione::MembroNonTrovato}, // whole name counts
        {archivio, QStringLiteral("sotto/"), EsitoEstrazione::MembroNonTrovato},
        {archivio, QString(), EsitoEstrazione::MembroNonTrovato},
        {Percorso(QStringLiteral("assente.zip")), QStringLiteral("foo.wmf"), EsitoEstrazione::ArchivioNonTrovato},
        {corrotto, QStringLiteral("foo.wmf"), EsitoEstrazione::ArchivioNonTrovato},
    };
    for (const auto& f : fallimenti) {
        estratto = QStringLiteral("precedente");
        EXPECT_EQ(EstraiFileArchivio(f.archivio, cartella, f.membro, estratto), f.esito) << f.membro.toStdString();
        EXPECT_EQ(estratto, QString());
    }
}

TEST_F(ArchivioFile, ADamagedMemberLeavesNoFileBehind)
{
    const QString archivio = Percorso(QStringLiteral("danneggiato.zip"));
    const std::string contenuto = "CONTENUTO-INTEGRO-0123456789-0123456789";
    CreaZip(archivio, {{"d.wmf", contenuto}}, true);
    QByteArray byte = Leggi(archivio);
    const qsizetype posizione = byte.indexOf(QByteArray::fromStdString(contenuto));
    ASSERT_GE(posizione, 0);
    byte[posizione + 5] = '#';
    Scrivi(archivio, byte);

    const QString cartella = Percorso(QStringLiteral("uscita"));
    QString estratto;
    EXPECT_EQ(EstraiFileArchivio(archivio, cartella, QStringLiteral("d.wmf"), estratto),
              EsitoEstrazione::ArchivioDanneggiato);
    EXPECT_EQ(estratto, QString());
    EXPECT_TRUE(QDir(cartella).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ArchivioFile, HostileMemberNamesStayInsideTheFolder)
{
    const QString archivio = Percorso(QStringLiteral("ostile.zip"));
    const QString assoluto = Percorso(QStringLiteral("assoluto.wmf"));
    CreaZip(archivio, {{"../../fuga.wmf", "fuga"}, {assoluto.toStdString(), "assoluto"}});
    const QString cartella = Percorso(QStringLiteral("a/b"));
    QString estratto;

    EXPECT_EQ(EstraiFileArchivio(archivio, cartella, QStringLiteral("../../fuga.wmf"), estratto),
              EsitoEstrazione::Riuscita);
    EXPECT_EQ(estratto, cartella + QStringLiteral("/fuga.wmf"));
    EXPECT_FALSE(QFileInfo::exists(Percorso(QStringLiteral("fuga.wmf"))));
    EXPECT_FALSE(QFileInfo::exists(Percorso(QStringLiteral("a/fuga.wmf"))));

    EXPECT_EQ(EstraiFileArchivio(archivio, cartella, assoluto, estratto), EsitoEstrazione::Riuscita);
    EXPECT_EQ(estratto, cartella + QStringLiteral("/assoluto.wmf"));
    EXPECT_FALSE(QFileInfo::exists(assoluto));

    // A look-up by bare name does not pick up a member stored under a path.
    CreaZip(PathDati + QStringLiteral("Disegni/WMF/WC.DAT"), {{"../fuga.wmf", "fuga"}});
    EXPECT_EQ(CercaFileWmf(QStringLiteral("fuga.wmf"), QStringLiteral("C")), QString());
    EXPECT_FALSE(QFileInfo::exists(PathProgramma + QStringLiteral("Disegni/fuga.wmf")));
}

TEST(SostituisciTesto, ReplacesEveryOccurrenceOnce)
{
    QString testo = QStringLiteral("Disegni\\WMF\\C412.wmf");
    EXPECT_EQ(SostituisciTesto(testo, QStringLiteral("\\"), QStringLiteral("/")), QStringLiteral("Disegni/WMF/C412.wmf"));
    EXPECT_EQ(testo, QStringLiteral("Disegni/WMF/C412.wmf"));
    // A replacement holding the searched text is not searched again.
    QString banana = QStringLiteral("banana");
    EXPECT_EQ(SostituisciTesto(banana, QStringLiteral("a"), QStringLiteral("aa")), QStringLiteral("baanaanaa"));
    QString invariato = QStringLiteral("abc");
    EXPECT_EQ(SostituisciTesto(invariato, QString(), QStringLiteral("x")), QStringLiteral("abc"));
}

TEST_F(ArchivioFile, ApriHelpOpensTheDocumentOfTheLanguageOrSaysWhy)
{
    CreaZip(PathDati + QStringLiteral("HELP.DAT"), {{"Hlpindex2.pdf", "it"}, {"Hlpindex3.pdf", "altre"}});
    struct Caso {
        qint32 lingua;
        const char* documento;
    };
    for (const Caso c : {Caso{10, "Hlpindex2.pdf"}, Caso{20, "Hlpindex3.pdf"}, Caso{30, "Hlpindex3.pdf"},
                         Caso{40, "Hlpindex3.pdf"}}) {
        ServiziRegistrati servizi;
        LinguaCorrente = c.lingua;
        ApriHelp();
        ASSERT_EQ(servizi.urlAperti.size(), 1);
        EXPECT_EQ(servizi.urlAperti.front(), QUrl::fromLocalFile(Tmp() + QString::fromLatin1(c.documento)).toString());
        EXPECT_TRUE(servizi.messaggi.isEmpty());
    }

    QFile::remove(PathDati + QStringLiteral("HELP.DAT"));
    QFile::remove(Tmp() + QStringLiteral("Hlpindex3.pdf"));
    ServiziRegistrati servizi;
    LinguaCorrente = 20;
    ApriHelp();
    EXPECT_TRUE(servizi.urlAperti.isEmpty());
    ASSERT_EQ(servizi.messaggi.size(), 1);
    EXPECT_TRUE(servizi.messaggi.front().contains(QStringLiteral("Hlpindex3.pdf")));
}

TEST(ApriEmail, OpensAMailtoLink)
{
    ServiziRegistrati servizi;
    ApriEmail(QStringLiteral("info@example.com"));
    ASSERT_EQ(servizi.urlAperti.size(), 1);
    EXPECT_EQ(servizi.urlAperti.front(), QStringLiteral("mailto:info@example.com"));
}

} // namespace

// The bound of a member: a member that would expand past it is refused before any
// byte is written (not even a temporary file), under the stated size or the real one.
TEST_F(ArchivioFile, AMemberPastItsBoundIsRefusedAndNothingIsWritten)
{
    struct Caso {
        const char* nome;
        qint64 dimensione;
        qint64 dichiarata;
        bool estratto;
    };
    const std::vector<Caso> casi = {
        {"1 GiB in 1 MB", qint64(1) << 30, -1, false},
        {"past the free size at 1000 : 1", kMembroLibero + 1, -1, false},
        {"the free size at any ratio", kMembroLibero, -1, true},
        {"1 GiB stated as 1000 bytes", qint64(1) << 30, 1000, false},
    };
    const QString cartella = Percorso(QStringLiteral("uscita"));
    for (const Caso& c : casi) {
        const QString archivio = Percorso(QStringLiteral("zeri.zip"));
        CreaZipDiZeri(archivio, "A40_R.DXF", c.dimensione, c.dichiarata);
        QString estratto = QStringLiteral("precedente");
        const short esito = EstraiFileArchivio(archivio, cartella, QStringLiteral("a40_r.dxf"), estratto);
        const QStringList scritti = QDir(cartella).entryList(QDir::Files | QDir::Hidden);
        if (c.estratto) {
            EXPECT_EQ(esito, EsitoEstrazione::Riuscita) << c.nome;
            EXPECT_EQ(QFileInfo(estratto).size(), c.dimensione) << c.nome;
            QFile::remove(estratto);
        } else {
            EXPECT_NE(esito, EsitoEstrazione::Riuscita) << c.nome;
            EXPECT_EQ(estratto, QString()) << c.nome;
            EXPECT_TRUE(scritti.isEmpty()) << c.nome << " " << scritti.join(u' ').toStdString();
        }
    }
    QString nessuno;
    EXPECT_EQ(EstraiFileArchivio(Percorso(QStringLiteral("zeri.zip")), cartella, QStringLiteral("A40_R.DXF"), nessuno),
              EsitoEstrazione::MembroTroppoGrande);

    // Incompressible data keeps to the ratio at any size up to the bound.
    std::string casuale(static_cast<size_t>(kMembroLibero * 2), '\0');
    quint32 seme = 12345;
    for (char& ch : casuale) {
        seme = seme * 1103515245u + 12345u;
        ch = static_cast<char>(seme >> 24);
    }
    CreaZip(Percorso(QStringLiteral("casuale.zip")), {{"foto.bmp", casuale}});
    QString estratto;
    EXPECT_EQ(EstraiFileArchivio(Percorso(QStringLiteral("casuale.zip")), cartella, QStringLiteral("foto.bmp"), estratto),
              EsitoEstrazione::Riuscita);
    EXPECT_EQ(QFileInfo(estratto).size(), kMembroLibero * 2);

    EXPECT_EQ(DimensioneAmmessa(1000), kMembroLibero);
    EXPECT_EQ(DimensioneAmmessa(100'000), 100'000 * kRapportoMassimo);
    EXPECT_EQ(DimensioneAmmessa(kMembroMassimo), kMembroMassimo);
}

// The look-up tells the user which member of which archive was refused; the
// drawing is then not to be had.
TEST_F(ArchivioFile, ARefusedMemberIsToldOnceWithItsArchive)
{
    ServiziRegistrati servizi;
    const QString archivio = PathDati + QStringLiteral("Disegni/DXF/DA.DAT");
    CreaZipDiZeri(archivio, "A40_R.DXF", qint64(1) << 30);
    EXPECT_EQ(CercaFileDxf(QStringLiteral("A40_R.DXF"), QStringLiteral("A")), QString());
    ASSERT_EQ(servizi.messaggi.size(), 1);
    EXPECT_TRUE(servizi.messaggi[0].contains(QStringLiteral("A40_R.DXF")));
    EXPECT_TRUE(servizi.messaggi[0].contains(QDir::toNativeSeparators(archivio)));
    EXPECT_TRUE(QDir(Tmp()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// Archives made on Windows may store "\" between folders; either spelling finds the
// member, whichever the caller uses, and of two names that differ only in case the
// first stored: alike for an archive opened for one member and one a quotation keeps
// open (looked up through its index).
TEST_F(ArchivioFile, MembersStoredWithBackslashesAreFound)
{
    const QString archivio = Percorso(QStringLiteral("finestre.zip"));
    CreaZip(archivio, {{"DXF\\A40_R.DXF", "rovescia"}, {"WMF/b.wmf", "dritta"}, {"wmf\\B.WMF", "seconda"}});
    const QString cartella = Percorso(QStringLiteral("uscita"));
    struct Caso {
        const char* membro;
        QByteArray contenuto;
    };
    for (const bool tenuto : {false, true}) {
        std::optional<ArchiviAperti> aperti;
        if (tenuto)
            aperti.emplace();
        for (const Caso& c : {Caso{"DXF\\A40_R.DXF", "rovescia"}, Caso{"dxf/a40_r.dxf", "rovescia"},
                              Caso{"WMF\\B.WMF", "dritta"}, Caso{"a40_r.dxf", QByteArray()}}) {
            QString estratto;
            EXPECT_EQ(EstraiFileArchivio(archivio, cartella, QString::fromLatin1(c.membro), estratto),
                      c.contenuto.isNull() ? EsitoEstrazione::MembroNonTrovato : EsitoEstrazione::Riuscita)
                << c.membro << " kept open " << tenuto;
            if (!c.contenuto.isNull()) {
                EXPECT_EQ(Leggi(estratto), c.contenuto) << c.membro << " kept open " << tenuto;
            }
        }
    }
}

// A quotation keeps only the archives that opened: one missing or unreadable at its
// first member (a drive still mounting, a copy under way) is read at a later member
// once it is whole, not given up on for the rest of the quotation.
TEST_F(ArchivioFile, AnArchiveThatDidNotOpenIsTriedAgainAtTheNextMember)
{
    const QString cartella = Percorso(QStringLiteral("uscita"));
    ArchiviAperti aperti;   // it keeps the archives while it lives: never const
    for (const bool presente : {false, true}) {
        const QString archivio = Percorso(presente ? QStringLiteral("a_meta.zip") : QStringLiteral("assente.zip"));
        if (presente)
            Scrivi(archivio, QByteArray(200, 'x'));
        QString estratto;
        EXPECT_EQ(EstraiFileArchivio(archivio, cartella, QStringLiteral("foo.wmf"), estratto),
                  EsitoEstrazione::ArchivioNonTrovato)
            << presente;
        CreaZip(archivio, {{"foo.wmf", "intero"}});
        ASSERT_EQ(EstraiFileArchivio(archivio, cartella, QStringLiteral("foo.wmf"), estratto), EsitoEstrazione::Riuscita)
            << presente;
        EXPECT_EQ(Leggi(estratto), QByteArray("intero"));
    }
}

// While folders are kept, a look-up answers what the folder holds now, never what it
// held when it was listed, nor what another folder or kind of entry holds. The pauses
// let a folder grow older than the file system's clock tick, so that its listing is kept.
TEST_F(ArchivioFile, KeptFolderListingsAnswerWhatTheFolderHoldsNow)
{
    const QString base = PathDati + QStringLiteral("kept/");
    const QString uno = base + QStringLiteral("uno/"), due = base + QStringLiteral("due/");
    Scrivi(uno + QStringLiteral("Alfa.WMF"), "alfa");
    Scrivi(due + QStringLiteral("altro.wmf"), "altro");
    Scrivi(base + QStringLiteral("sub"), "a file");
    QDir().mkpath(base + QStringLiteral("Sub"));
    Scrivi(base + QStringLiteral("Sub/x.wmf"), "x");
    const auto quieta = [] { QThread::msleep(120); };
    quieta();

    const CartelleTenute tenute;
    struct Passo {
        const char* cosa;
        std::function<void()> cambia;
        QString cartella, cerca, atteso;
    };
    const std::vector<Passo> passi = {
        {"listed and kept", {}, uno, QStringLiteral("alfa.wmf"), uno + QStringLiteral("Alfa.WMF")},
        {"another folder's names", {}, due, QStringLiteral("ALFA.wmf"), QString()},
        {"the name found is gone, another spelling there",
         [&] {
             QFile::remove(uno + QStringLiteral("Alfa.WMF"));
             Scrivi(uno + QStringLiteral("aLFA.wmf"), "alfa");
         },
         uno, QStringLiteral("Alfa.wmf"), uno + QStringLiteral("aLFA.wmf")},
        {"kept again once quiet", quieta, uno, QStringLiteral("ALFA.WMF"), uno + QStringLiteral("aLFA.wmf")},
        {"a file added to a kept folder", [&] { Scrivi(uno + QStringLiteral("Beta.wmf"), "beta"); }, uno,
         QStringLiteral("BETA.wmf"), uno + QStringLiteral("Beta.wmf")},
        {"a file not a folder", quieta, base, QStringLiteral("SUB"), base + QStringLiteral("sub")},
        {"a folder not a file", {}, base, QStringLiteral("SUB/X.wmf"), base + QStringLiteral("Sub/x.wmf")},
        {"a file removed from a kept folder",
         [&] {
             quieta();
             CercaFileInCartella(due, QStringLiteral("ALTRO.WMF"));
             QFile::remove(due + QStringLiteral("altro.wmf"));
         },
         due, QStringLiteral("ALTRO.WMF"), QString()},
    };
    for (const Passo& p : passi) {
        if (p.cambia)
            p.cambia();
        EXPECT_EQ(CercaFileInCartella(p.cartella, p.cerca).toStdString(), p.atteso.toStdString()) << p.cosa;
    }
}
