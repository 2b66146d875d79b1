// The layer filter on small drawings written here line by line, and on the two
// damaged drawings of the sample catalogue.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

#include "common/full_disk.h"
#include "foundation/system_error.h"
#include "drawings/dxf_filter.h"
#include "foundation/file_store.h"
#include "selection_fixture.h"

namespace {

struct Entita {
    QByteArray layer;
    int righePrimaDelLayer = 0;   // group lines between the type line and "  8"
    QByteArray testo = {};        // the text's value; "Vit\xE9 " and the layer when empty
};

// A drawing of the catalogue's layout: a layer table (its maximum-entries group
// stays 3 whatever it lists), a block on layer "B" holding a line on "C", the
// entities, and a tail. Lines end with LF only, as the catalogue's do.
QByteArray Dxf(const QList<QByteArray>& layer, const QList<Entita>& entita, bool conFineSezione = true)
{
    QByteArrayList r = {"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009", "  0", "ENDSEC",
                        "  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LAYER", " 70", "     3"};
    int colore = 1;
    for (const QByteArray& l : layer)
        r << "  0" << "LAYER" << "  2" << l << " 70" << "     0" << " 62" << QByteArray::number(colore++).rightJustified(6)
          << "  6" << "CONTINUOUS";
    r << "  0" << "ENDTAB" << "  0" << "ENDSEC"
      << "  0" << "SECTION" << "  2" << "BLOCKS" << "  0" << "BLOCK" << "  8" << "B" << "  2" << "BL"
      << "  0" << "LINE" << "  8" << "C" << " 10" << "0.0" << " 20" << "0.0" << " 11" << "1.0" << " 21" << "1.0"
      << "  0" << "ENDBLK" << "  8" << "B" << "  0" << "ENDSEC"
      << "  0" << "SECTION" << "  2" << "ENTITIES";
    for (const Entita& e : entita) {
        r << "  0" << "TEXT";
        for (int k = 0; k < e.righePrimaDelLayer; ++k)
            r << (k % 2 == 0 ? "100" : "AcDbEntity");
        r << "  8" << e.layer << " 10" << "1.5" << " 20" << "2.5" << " 40" << "3.0" << "  1"
          << (e.testo.isEmpty() ? "Vit\xE9 " + e.layer : e.testo);
    }
    if (conFineSezione)
        r << "  0" << "ENDSEC" << "  0" << "EOF";
    return r.join('\n') + '\n';
}

QByteArray Crlf(const QByteArray& lf)
{
    QByteArray r = lf;
    return r.replace("\n", "\r\n");
}

class FiltroDxf : public ::testing::Test {
protected:
    QString Scrivi(const QByteArray& testo)
    {
        const QString p = dir_.filePath(QStringLiteral("sorgente.dxf"));
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
        return p;
    }
    // Filters the drawing through the list; the output, or "" when none was written.
    QByteArray Filtra(const QByteArray& testo, const QString& elenco, qint16 atteso = 0)
    {
        MAIN_dxf filtro;
        filtro.SetDxfName(Scrivi(testo));
        filtro.SetInsLayer(elenco);
        filtro.SetLimite(limite_);
        EXPECT_EQ(filtro.DxfOut(Uscita()), atteso);
        QFile f(Uscita());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString Uscita() const { return dir_.filePath(QStringLiteral("MYDXF.DXF")); }

    QTemporaryDir dir_;
    std::uint64_t limite_ = kDimensioneMassimaDxf;
};

const QList<QByteArray> kTreLayer = {"A", "B", "C"};
const QList<Entita> kEntita = {{"A"}, {"B"}, {"A"}, {"C"}};

} // namespace

TEST_F(FiltroDxf, TheListSplitsAtEveryCommaWithoutTrimming)
{
    MAIN_dxf f;
    f.SetInsLayer(QStringLiteral("A,,B ,"));
    EXPECT_EQ(f.ElencoLayer(), (QStringList{QStringLiteral("A"), QString(), QStringLiteral("B ")}));
    EXPECT_EQ(f.InsLayer(), QStringLiteral("A,,B ,"));
    f.SetInsLayer(QStringLiteral(",A"));
    EXPECT_EQ(f.ElencoLayer(), (QStringList{QString(), QStringLiteral("A")}));
    f.SetInsLayer(QString());
    EXPECT_EQ(f.NumeroLayer(), 0);
}

TEST_F(FiltroDxf, AnEmptyListKeepsTheFrameBlocksAndTailOnly)
{
    EXPECT_EQ(Filtra(Dxf(kTreLayer, kEntita), QString()), Crlf(Dxf({}, {})));
}

TEST_F(FiltroDxf, ListedLayersKeepTheirEntryAndTheirEntitiesMoveToOneLayer)
{
    // The entry keeps its name, colour and line type; the block's own entities stay
    // on their layers; the bytes of a text pass unchanged.
    const QList<Entita> tenute = {{MAIN_dxf::LayerUnico, 0, "Vit\xE9 A"}, {MAIN_dxf::LayerUnico, 0, "Vit\xE9 A"}};
    EXPECT_EQ(Filtra(Dxf(kTreLayer, kEntita), QStringLiteral("A")), Crlf(Dxf({"A"}, tenute)));
    const QByteArray due = Filtra(Dxf(kTreLayer, kEntita), QStringLiteral("C,A"));
    EXPECT_TRUE(due.contains("  2\r\nA\r\n 70\r\n     0\r\n 62\r\n     1\r\n"));
    EXPECT_TRUE(due.contains("  2\r\nC\r\n 70\r\n     0\r\n 62\r\n     3\r\n"));
    EXPECT_EQ(due.count("LAYER_0\r\n"), 3);
    EXPECT_TRUE(due.contains("Vit\xE9 C\r\n"));
    EXPECT_FALSE(due.contains("Vit\xE9 B"));
}

TEST_F(FiltroDxf, NamesCompareExactly)
{
    EXPECT_EQ(Filtra(Dxf(kTreLayer, kEntita), QStringLiteral("a,A ,")), Crlf(Dxf({}, {})));
}

TEST_F(FiltroDxf, EntitiesOfALayerMissingFromTheTableStillGetAValidLayer)
{
    // An entity seen before any layer entry is kept must not get an empty layer name
    // (an invalid drawing): every kept entity lies on LAYER_0 whatever the table held.
    const QByteArray out = Filtra(Dxf(kTreLayer, {{"X"}, {"A"}}), QStringLiteral("X"));
    EXPECT_EQ(out.count("  8\r\nLAYER_0\r\n"), 1);
    EXPECT_FALSE(out.contains("  8\r\n\r\n"));
}

TEST_F(FiltroDxf, TenLinesUpToTheLayerAreAcceptedElevenAreNot)
{
    // "  0", the type, seven lines and "  8" make ten, kept or dropped alike.
    EXPECT_FALSE(Filtra(Dxf(kTreLayer, {{"A", 7}}), QStringLiteral("A")).isEmpty());
    EXPECT_FALSE(Filtra(Dxf(kTreLayer, {{"B", 7}}), QStringLiteral("A")).isEmpty());
    EXPECT_TRUE(Filtra(Dxf(kTreLayer, {{"A", 8}}), QStringLiteral("A"), 1).isEmpty());
}

TEST_F(FiltroDxf, DamagedDrawingsFailAndLeaveNoFile)
{
    QByteArray senzaLayer = Dxf(kTreLayer, kEntita);
    senzaLayer.replace("\nLAYER\n", "\nSTRATI\n");
    const QByteArray senzaFine = Dxf(kTreLayer, kEntita, false);
    QByteArray senzaEntita = Dxf(kTreLayer, kEntita);
    senzaEntita.replace("ENTITIES", "ENTITA");
    for (const QByteArray& d : {senzaLayer, senzaFine, senzaEntita}) {
        QFile vecchio(Uscita());
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("an earlier view");
        vecchio.close();
        EXPECT_TRUE(Filtra(d, QStringLiteral("A,B,C"), 1).isEmpty());
    }
    MAIN_dxf mancante;
    mancante.SetDxfName(dir_.filePath(QStringLiteral("nessuno.dxf")));
    EXPECT_EQ(mancante.DxfOut(Uscita()), 1);
}

// A working copy cut short by a full disk is no drawing: the filter fails, says the
// disk's cause, and leaves no copy that the reader would take for the whole drawing.
TEST_F(FiltroDxf, AFullDiskFailsTheFilterAndLeavesNoCopy)
{
    DiscoPieno disco;
    RICHIEDI_DISCO_PIENO(disco);
    MAIN_dxf filtro;
    filtro.SetDxfName(Scrivi(Dxf(kTreLayer, kEntita)));
    filtro.SetInsLayer(QStringLiteral("A,B,C"));
    const QString uscita = disco.File(QStringLiteral("MYDXF.DXF"));
    disco.Riempi();
    EXPECT_EQ(filtro.DxfOut(uscita), MAIN_dxf::kScritturaFallita);
    EXPECT_EQ(filtro.ErroreScrittura(), TestoErroreSistema(ENOSPC));
    EXPECT_FALSE(QFile::exists(uscita));
}

// The copy is read with the reader's bounds (50 drawn entities here): a line longer
// than the reader takes whole stops it, as does a copy of more drawn entities (the
// block's line counts too), or of larger declared counts, than the reader admits;
// what the filter drops does not count.
TEST_F(FiltroDxf, TheCopyStopsAtTheReadersBounds)
{
    limite_ = 50;
    const auto testi = [](int quanti, const QByteArray& layer = "A") { return QList<Entita>(quanti, Entita{layer}); };
    const auto polilinea = [](const char* vertici) {
        return Dxf(kTreLayer, {{"A"}}).replace("ENTITIES\n", QByteArray("ENTITIES\n  0\nLWPOLYLINE\n  8\nA\n 90\n") + vertici + '\n');
    };
    struct Caso {
        const char* nome;
        QByteArray testo;
        qint16 esito;
    };
    const std::vector<Caso> casi = {
        {"a text of 1000 characters", Dxf(kTreLayer, {{"A", 0, QByteArray(1000, 'x')}}), 0},
        {"a text of 1001 characters", Dxf(kTreLayer, {{"A", 0, QByteArray(1001, 'x')}}), MAIN_dxf::kRigaTroppoLunga},
        {"49 texts", Dxf(kTreLayer, testi(49)), 0},
        {"50 texts", Dxf(kTreLayer, testi(50)), MAIN_dxf::kTroppoGrande},
        {"50 texts, one dropped", Dxf(kTreLayer, testi(49) + testi(1, "B")), 0},
        {"40 vertices declared", polilinea("40"), 0},
        {"51 vertices declared", polilinea("51"), MAIN_dxf::kTroppoGrande},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Filtra(c.testo, QStringLiteral("A"), c.esito).isEmpty(), c.esito != 0);
    }

    // A line of 64 MB (a hole in a sparse file) is read no further than the bound.
    const QByteArray sano = Dxf(kTreLayer, kEntita);
    const qsizetype taglio = sano.indexOf("AC1009");
    const QString sorgente = Scrivi(sano.left(taglio));
    QFile f(sorgente);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(taglio + (qint64(64) << 20)));
    f.write(sano.mid(taglio));
    f.close();
    MAIN_dxf filtro;
    filtro.SetDxfName(sorgente);
    EXPECT_EQ(filtro.DxfOut(Uscita()), MAIN_dxf::kRigaTroppoLunga);
    EXPECT_FALSE(QFile::exists(Uscita()));
}

class FiltroDxfCatalogo : public CatalogoDisegni {};

TEST_F(FiltroDxfCatalogo, DamagedCopiesOfTheCataloguesDrawingsFail)
{
    struct Caso {
        const char* serie;
        const char* sano;
        GuastoDxf guasto;
    };
    for (const Caso c : {Caso{"C", "C20_U.DXF", GuastoDxf::LayerOltreLaDecimaRiga},
                         Caso{"A", "A50_U.DXF", GuastoDxf::SenzaTabellaLayer}}) {
        SCOPED_TRACE(c.sano);
        const QString trovato = DisegnoGuasto(c.serie, QString::fromLatin1(c.sano), c.guasto, QStringLiteral("GUASTO.DXF"));
        MAIN_dxf filtro;
        filtro.SetDxfName(trovato);
        filtro.SetInsLayer(QStringLiteral("CARCASSA,ASSI"));
        EXPECT_EQ(filtro.DxfOut(Tmp(QStringLiteral("MYDXF.DXF"))), 1);
        EXPECT_FALSE(QFile::exists(Tmp(QStringLiteral("MYDXF.DXF"))));
    }
}
