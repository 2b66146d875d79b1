// The DXF drawing of a selection on the sample catalogue: whether one is offered,
// which drawing and layers a configuration takes, and the working file.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

#include "drawings/dxf_drawing.h"
#include "drawings/dxf_filter.h"
#include "drawings/dxf_model.h"
#include "foundation/file_store.h"
#include "selection_fixture.h"
#include "selection_state/records.h"

namespace {

const UnitaProva kMotoriduttoreC = {"C", "P", "C413_", "UH", "HT80B4", "P80"};
const UnitaProva kCompattoC = {"C", "S", "C413_", "UH", "M3B4", "S3"};
const UnitaProva kRiduttoreA = {"A", "PAM", "A402_", "H", "", "", "71", "U", "A", "1"};
const UnitaProva kMotoriduttoreF = {"F", "P", "F703_", "UH", "HT90S4", "P90"};
const UnitaProva kMotoriduttoreKZ = {"KZ", "P", "KZR 150_", "FA", "HT90S4", "P90"};
const UnitaProva kRiduttoreKZ = {"KZ", "HS", "KZ 44_", "FA", "", "", "", "", "", "", "L1"};

QStringList Testi(std::initializer_list<const char*> testi)
{
    QStringList r;
    for (const char* t : testi)
        r << QString::fromLatin1(t);
    return r;
}

const QString kNonDisponibile = QStringLiteral("\r\n DXF non disponibile / not available");

class DisegnoDxf : public CatalogoDisegni {};

} // namespace

TEST_F(DisegnoDxf, EveryRuleThatFailsIsToldAndNoneStopsTheOthers)
{
    StatoSelezione.Serie = QStringLiteral("KZ");
    SelezioneCorrente.Uscita = QStringLiteral("V");
    SelezioneCorrente.UscitaCompleta = QStringLiteral("V");
    SelezioneCorrente.Grandezza = 27;
    SelezioneCorrente.LatiFlangia = QStringLiteral("1");
    SelezioneCorrente.Flangia = QStringLiteral("1");
    SelezioneCorrente.Limitatore = QStringLiteral("L1");
    ConfigMotore.Opzioni[8] = QStringLiteral("PS");
    ConfigMotore.Opzioni[10] = QStringLiteral("RC");
    EXPECT_FALSE(RestrizioneDXF());
    EXPECT_EQ(servizi_.messaggi,
              (QStringList{QStringLiteral("Forma Costruttiva / Version \r\n\tV1") + kNonDisponibile,
                           QStringLiteral("Limitatore / Torque limiter \r\n\tV L1") + kNonDisponibile,
                           QStringLiteral("Opzione / Option \r\n\tPS") + kNonDisponibile,
                           QStringLiteral("Opzione / Option \r\n\tRC") + kNonDisponibile}));
}

TEST_F(DisegnoDxf, AvailabilityRules)
{
    struct Caso {
        const char* serie;
        qint16 grandezza;
        const char* lati;
        const char* limitatore;
        const char* uscitaCompleta;
        const char* opzione;
        bool disponibile;
    };
    const Caso casi[] = {
        {"KZ", 44, "1", "", "FA1", "", true},
        {"KZ", 44, "2", "", "FA2", "", false},   // side 2 only for size 27
        {"KZ", 27, "2", "", "FA2", "", true},
        {"KZ", 27, "1", "", "FA1", "", false},
        {"C", 27, "1", "", "UH", "", true},       // the flange rule is series KZ's only
        {"KZ", 44, "", "L1", "N", "", false},
        {"KZ", 44, "", "L1", "FA", "", true},
        {"KZ", 44, "", "L2", "FA1", "", false},
        {"KZ", 44, "", "L2", "A", "", false},
        {"KZ", 44, "", "L2", "P", "", false},
        {"KZ", 44, "", "L2", "V", "", true},
        {"C", 41, "", "", "UH", "U1", false},
        {"C", 41, "", "", "UH", "AO", false},
        {"C", 41, "", "", "UH", "TP", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.serie) + " " + c.lati + " " + c.limitatore + " " + c.uscitaCompleta + " " + c.opzione);
        ResetStatoGlobaleSelezione();
        StatoSelezione.Serie = QString::fromLatin1(c.serie);
        SelezioneCorrente.Grandezza = c.grandezza;
        SelezioneCorrente.LatiFlangia = QString::fromLatin1(c.lati);
        SelezioneCorrente.Limitatore = QString::fromLatin1(c.limitatore);
        SelezioneCorrente.UscitaCompleta = QString::fromLatin1(c.uscitaCompleta);
        ConfigMotore.Opzioni[3] = QString::fromLatin1(c.opzione);
        const qsizetype prima = servizi_.messaggi.size();
        EXPECT_EQ(RestrizioneDXF(), c.disponibile);
        EXPECT_EQ(servizi_.messaggi.size() - prima, c.disponibile ? 0 : 1);
    }
}

TEST_F(DisegnoDxf, LayersOfEachKindOfConfiguration)
{
    struct Caso {
        const char* nome;
        UnitaProva unita;
        const char* vista;
        std::function<void()> scelte;
        const char* file;
        QStringList layer;
    };
    const Caso casi[] = {
        {"C IEC gearmotor: hollow shaft standard bore, motor with adapter flange, terminal box W", kMotoriduttoreC, "R",
         [] {}, "C41_R.DXF",
         Testi({"USC_PIEDI", "USC_CAVO_STD", "CARCASSA", "IEC80_COPERCHIO", "IEC80_CASSA", "IEC80_FLANGIA_MOTORE",
                "IEC80_FLANGIA_RIDUTTORE", "IEC80_COPRIVENTOLA", "IEC80_MORS_O", "ASSI"})},
        {"C IEC gearmotor seen from F: no gear-unit flange, optional bore", kMotoriduttoreC, "F",
         [] { SelezioneCorrente.SceltaUscita = 0; }, "C41_F.DXF",
         Testi({"USC_PIEDI", "USC_CAVO_OPZ", "CARCASSA", "IEC80_COPERCHIO", "IEC80_CASSA", "IEC80_FLANGIA_MOTORE",
                "IEC80_COPRIVENTOLA", "IEC80_MORS_O", "ASSI"})},
        {"C compact brake motor, terminal box N, a reaction arm", kCompattoC, "R",
         [] {
             ConfigMotore.Freno = QStringLiteral("FD");
             PosizioneMorsettiera = QStringLiteral("N");
             DescrizioniAccessori[2] = QStringLiteral("Braccio di reazione");
         },
         "C41_R.DXF",
         Testi({"USC_PIEDI", "USC_CAVO_STD", "CARCASSA", "ACC_BRACCIO", "COMP_M3_COPERCHIO", "COMP_M3_CASSA",
                "COMP_M3_COPRIVENTOLA_FD", "COMP_M3_MORS_FRENO_N", "ASSI"})},
        {"C motor without a terminal-box position: no terminal box, nothing else missing", kMotoriduttoreC, "R",
         [] { PosizioneMorsettiera.clear(); }, "C41_R.DXF",
         Testi({"USC_PIEDI", "USC_CAVO_STD", "CARCASSA", "IEC80_COPERCHIO", "IEC80_CASSA", "IEC80_FLANGIA_MOTORE",
                "IEC80_FLANGIA_RIDUTTORE", "IEC80_COPRIVENTOLA", "ASSI"})},
        {"A gear unit with IEC adapter and output flange A on side 1", kRiduttoreA, "R", [] {}, "A40_R.DXF",
         Testi({"USC_FORI_U", "USC_CAVO_STD", "CARCASSA", "USC_FLANGIA_A_1", "PAM71_GIUNTO", "PAM71_LANTERNA",
                "PAM71_FLANGIA", "PAM71_MOTORE", "PAM71_MOTORE", "ASSI"})},
        {"F hollow shaft keeps its bare code; option FL in the designation's first slot", kMotoriduttoreF, "L",
         [] { OpzioniRiduttore[0] = QStringLiteral("FL"); }, "F70_L.DXF",
         Testi({"USC_CAVO_STD", "CARCASSA", "USC_FLANGIA_LUNGA", "IEC90_COPERCHIO", "IEC90_CASSA", "IEC90_FLANGIA_MOTORE",
                "IEC90_FLANGIA_RIDUTTORE", "IEC90_COPRIVENTOLA", "IEC90_MORS_O", "ASSI"})},
        {"F option FL in the designation's last slot", kMotoriduttoreF, "L",
         [] { OpzioniRiduttore[9] = QStringLiteral("FL"); }, "F70_L.DXF",
         Testi({"USC_CAVO_STD", "CARCASSA", "USC_FLANGIA_LUNGA", "IEC90_COPERCHIO", "IEC90_CASSA", "IEC90_FLANGIA_MOTORE",
                "IEC90_FLANGIA_RIDUTTORE", "IEC90_COPRIVENTOLA", "IEC90_MORS_O", "ASSI"})},
        {"F with the hidden FL of slot 10 only: no designation shows FL, no flange drawn", kMotoriduttoreF, "L",
         [] { OpzioniRiduttore[10] = QStringLiteral("FL"); }, "F70_L.DXF",
         Testi({"USC_CAVO_STD", "CARCASSA", "USC_COPERCHIO", "IEC90_COPERCHIO", "IEC90_CASSA", "IEC90_FLANGIA_MOTORE",
                "IEC90_FLANGIA_RIDUTTORE", "IEC90_COPRIVENTOLA", "IEC90_MORS_O", "ASSI"})},
        {"F without option FL", kMotoriduttoreF, "L", [] {}, "F70_L.DXF",
         Testi({"USC_CAVO_STD", "CARCASSA", "USC_COPERCHIO", "IEC90_COPERCHIO", "IEC90_CASSA", "IEC90_FLANGIA_MOTORE",
                "IEC90_FLANGIA_RIDUTTORE", "IEC90_COPRIVENTOLA", "IEC90_MORS_O", "ASSI"})},
        {"KZ gearmotor seen from F: B5 flanges, the terminal box of the F views", kMotoriduttoreKZ, "F", [] {},
         "KZR150_F.DXF",
         Testi({"USC_FLANGIA_1", "USC_ALBERO_1", "CARCASSA", "IEC90_COPERCHIO", "IEC90_CASSA", "IEC90_FLANGIA_MOTORE_B5",
                "IEC90_COPRIVENTOLA", "IEC90_MORS_O_VF", "ASSI"})},
        {"KZ gear unit with torque limiter and a single output shaft on flange side 1", kRiduttoreKZ, "R",
         [] {
             SelezioneCorrente.Flangia = QStringLiteral("1");
             DescrizioniAccessori[0] = QStringLiteral("Albero lento semplice");
         },
         "KZ44_R.DXF", Testi({"USC_FLANGIA_1", "USC_ALBERO_1", "CARCASSA", "LIMITATORE", "ALLENDX", "ALLENDX", "ENTRATA_HS", "ASSI"})},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ResetStatoGlobaleSelezione();
        Seleziona(c.unita);
        c.scelte();
        const ComposizioneDxf d = ComponiDisegnoDxf(QString::fromLatin1(c.vista));
        EXPECT_TRUE(d.righeFile);
        EXPECT_EQ(d.file, QString::fromLatin1(c.file));
        EXPECT_EQ(d.layer, c.layer);
    }
    EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(QLatin1Char('|')).toStdString();
}

TEST_F(DisegnoDxf, SeveralDrawingsOfAViewAreToldApartByTheOutputVariant)
{
    // KZ 44 has a drawing of its own for the C flange: with a flange, forms FR and
    // FCR take it, being the last matching row; without one, the plain drawing.
    Seleziona({"KZ", "HS", "KZ 44_", "FR"});
    EXPECT_EQ(ComponiDisegnoDxf(QStringLiteral("R")).file, QStringLiteral("KZ44_R.DXF"));
    RigheSelezione[1].Uscita.Flangia = QStringLiteral("1");
    EXPECT_EQ(ComponiDisegnoDxf(QStringLiteral("R")).file, QStringLiteral("KZ44FC_R.DXF"));
    RigheSelezione[1].FormaUscita = QStringLiteral("V");
    RigheSelezione[1].Uscita.Flangia.clear();
    EXPECT_EQ(ComponiDisegnoDxf(QStringLiteral("R")).file, QStringLiteral("KZ44V_R.DXF"));
    RigheSelezione[1].FormaUscita = QStringLiteral("FZ");
    const ComposizioneDxf nessuno = ComponiDisegnoDxf(QStringLiteral("R"));
    EXPECT_TRUE(nessuno.righeFile);
    EXPECT_TRUE(nessuno.file.isEmpty());
    EXPECT_FALSE(CreaFileDXF(QStringLiteral("R")));
    EXPECT_EQ(servizi_.messaggi.last(), QStringLiteral("Drawing not available"));
}

TEST_F(DisegnoDxf, TheWorkingFileHoldsExactlyTheConfigurationsEntities)
{
    Seleziona(kMotoriduttoreC);
    const ComposizioneDxf d = ComponiDisegnoDxf(QStringLiteral("R"));
    ASSERT_TRUE(CreaFileDXF(QStringLiteral("R")));
    ASSERT_TRUE(QFile::exists(FileDxfLavoro()));
    EXPECT_EQ(QFileInfo(FileDxfLavoro()).absolutePath(), QFileInfo(Tmp()).absolutePath());
    // The drawing came out of DC.DAT: no unpacked copy stays behind.
    EXPECT_EQ(QDir(Tmp()).entryList(QDir::Files), QStringList{QStringLiteral("MYDXF.DXF")});

    const auto sorgente = LeggiModelloDxf(CercaFileDxf(d.file));
    const auto lavoro = LeggiModelloDxf(FileDxfLavoro());
    ASSERT_TRUE(sorgente && lavoro);
    size_t attesi = 0;
    for (const ElementoDxf& e : sorgente->elementi)
        attesi += d.layer.contains(e.layer) ? 1 : 0;
    EXPECT_GT(attesi, 50u);
    EXPECT_LT(attesi, sorgente->elementi.size());
    EXPECT_EQ(lavoro->elementi.size(), attesi);
    for (const ElementoDxf& e : lavoro->elementi)
        ASSERT_EQ(e.layer, QStringLiteral("LAYER_0"));
    EXPECT_TRUE(servizi_.messaggi.isEmpty());

    // Saved under a name of the user's choice, replacing a file of that name.
    const QString salvato = Tmp(QStringLiteral("../scelto.dxf"));
    QFile vecchio(salvato);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("older");
    vecchio.close();
    ASSERT_TRUE(EsportaFileDxf(salvato));
    EXPECT_EQ(QFileInfo(salvato).size(), QFileInfo(FileDxfLavoro()).size());
    QString errore;
    EXPECT_FALSE(EsportaFileDxf(Tmp(QStringLiteral("nessuna/cartella/x.dxf")), &errore));
    EXPECT_FALSE(errore.isEmpty());

    QImage immagine(800, 600, QImage::Format_RGB32);
    QPainter p(&immagine);
    DisegnaDxf(p, *lavoro, QRectF(0, 0, 800, 600));
    p.end();
    immagine.save(QStringLiteral("/tmp/dxf_C413_UH_R.png"));
    int chiari = 0;
    for (int y = 0; y < immagine.height(); y += 2)
        for (int x = 0; x < immagine.width(); x += 2)
            chiari += qGray(immagine.pixel(x, y)) > 128 ? 1 : 0;
    EXPECT_GT(chiari, 200);   // white lines on black
}

TEST_F(DisegnoDxf, FailedViewsLeaveNoWorkingFile)
{
    // The gaps of a catalogue: view D of C302 without its row, view D of F503 naming a
    // drawing no archive holds, view U of C202 (IEC input) and of A502 (compact motor)
    // naming damaged drawings.
    Lacuna("C", "DXF_File", QStringLiteral("Tipo = 'C302' AND Riduttore = 'I' AND Vista = 'D'"));
    const auto nomina = [this](const char* serie, const QString& vista, const QString& nome) {
        Lacuna(serie, "DXF_File", vista, QStringLiteral("UPDATE DXF_File SET NOMEFILE = '%1' WHERE %2").arg(nome, vista));
    };
    nomina("F", QStringLiteral("Tipo = 'F503' AND Riduttore = 'I' AND Vista = 'D'"), QStringLiteral("F503_I_D.DXF"));
    DisegnoGuasto("C", QStringLiteral("C20_U.DXF"), GuastoDxf::LayerOltreLaDecimaRiga, QStringLiteral("GUASTO_11RIGHE.DXF"));
    nomina("C", QStringLiteral("Tipo = 'C202' AND Riduttore = 'I' AND Vista = 'U'"), QStringLiteral("GUASTO_11RIGHE.DXF"));
    DisegnoGuasto("A", QStringLiteral("A50_U.DXF"), GuastoDxf::SenzaTabellaLayer, QStringLiteral("SENZA_LAYER.DXF"));
    nomina("A", QStringLiteral("Tipo = 'A502' AND Riduttore = 'C' AND Vista = 'U'"), QStringLiteral("SENZA_LAYER.DXF"));
    struct Caso {
        const char* nome;
        UnitaProva unita;
        const char* vista;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"no DXF_File row", {"C", "P", "C302_", "UP", "HT63B4", "P63"}, "D", "DXF file not found"},
        {"an entity whose layer is its eleventh line", {"C", "P", "C202_", "UP", "HT63B4", "P63"}, "U", "Drawing not available"},
        {"a drawing without a layer table", {"A", "S", "A502_", "H", "M2B4", "S2", "", "N"}, "U", "Drawing not available"},
        {"a drawing no archive holds", {"F", "P", "F503_", "UP", "HT90S4", "P90"}, "D", "Drawing not available"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ResetStatoGlobaleSelezione();
        Seleziona(c.unita);
        QDir().mkpath(Tmp());
        QFile vecchio(FileDxfLavoro());
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("the view shown before");
        vecchio.close();
        EXPECT_FALSE(CreaFileDXF(QString::fromLatin1(c.vista)));
        ASSERT_FALSE(servizi_.messaggi.isEmpty());
        EXPECT_EQ(servizi_.messaggi.last(), QString::fromLatin1(c.messaggio));
        EXPECT_FALSE(QFile::exists(FileDxfLavoro()));
        EXPECT_EQ(QDir(Tmp()).entryList(QDir::Files), QStringList());
        // Nothing of the earlier view can be saved as this one.
        EXPECT_FALSE(EsportaFileDxf(Tmp(QStringLiteral("../salvato.dxf"))));
    }
}
