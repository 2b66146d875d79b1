// The DXF drawing of a selection on the sample catalogue: whether one is offered,
// which drawing and layers a configuration takes, and the working file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>

#include "common/full_disk.h"
#include "common/test_support.h"
#include "drawings/dxf_drawing.h"
#include "drawings/dxf_filter.h"
#include "drawings/dxf_model.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "foundation/system_error.h"
#include "selection_fixture.h"
#include "selection_state/designations.h"
#include "selection_state/records.h"

namespace {

// Positional descriptions of the units chosen here: the first field is the series, the third the
// type, the fourth the output form. A test hands one to Seleziona, which fills the global
// selection, then changes single globals on top; ComponiDisegnoDxf and CreaFileDXF take just the
// view letter as argument and read the rest from that state. A changed field therefore shows up in
// the expected drawing name or layer list, as P80 does in the IEC80 layers.
const UnitaProva kMotoriduttoreC = {"C", "P", "C413_", "UH", "HT80B4", "P80"};
const UnitaProva kCompattoC = {"C", "S", "C413_", "UH", "M3B4", "S3"};
const UnitaProva kRiduttoreA = {"A", "PAM", "A402_", "H", "", "", "71", "U", "A", "1"};
const UnitaProva kMotoriduttoreF = {"F", "P", "F703_", "UH", "HT90S4", "P90"};
const UnitaProva kMotoriduttoreKZ = {"KZ", "P", "KZR 150_", "FA", "HT90S4", "P90"};
const UnitaProva kRiduttoreKZ = {"KZ", "HS", "KZ 44_", "FA", "", "", "", "", "", "", "L1"};

// Keeps the order and the repeats of its arguments. The expected lists are compared as whole
// QStringLists, so a layer that a composition names twice, such as PAM71_MOTORE, must be written
// twice here too.
QStringList Testi(std::initializer_list<const char*> testi)
{
    QStringList r;
    for (const char* t : testi)
        r << QString::fromLatin1(t);
    return r;
}

// Tail shared by the messages of the restriction rules. It begins with its own line break, so it
// is appended straight after the refused value.
const QString kNonDisponibile = QStringLiteral("\r\n DXF non disponibile / not available");

// Adds nothing to the catalogue fixture; the separate class gives these tests a suite name of
// their own.
class DisegnoDxf : public CatalogoDisegni {};

} // namespace

TEST_F(DisegnoDxf, EveryRuleThatFailsIsToldAndNoneStopsTheOthers)
{
    // Size 27 of series KZ with flange side 1 breaks the flange rule, and limiter L1 with form V
    // breaks the limiter rule. With the two options below, that makes four refusals from one call.
    StatoSelezione.Serie = QStringLiteral("KZ");
    SelezioneCorrente.Uscita = QStringLiteral("V");
    SelezioneCorrente.UscitaCompleta = QStringLiteral("V");
    SelezioneCorrente.Grandezza = 27;
    SelezioneCorrente.LatiFlangia = QStringLiteral("1");
    SelezioneCorrente.Flangia = QStringLiteral("1");
    SelezioneCorrente.Limitatore = QStringLiteral("L1");
    // Slots 8 and 10 are not neighbours, so the scan of the options has to go on after the first
    // refused one to report RC as well.
    ConfigMotore.Opzioni[8] = QStringLiteral("PS");
    ConfigMotore.Opzioni[10] = QStringLiteral("RC");
    EXPECT_FALSE(RestrizioneDXF());
    // The whole list is compared, so the order counts too: flange, limiter, then the options by
    // slot. An extra message would fail the test as surely as a missing one.
    EXPECT_EQ(servizi_.messaggi,
              (QStringList{QStringLiteral("Forma Costruttiva / Version \r\n\tV1") + kNonDisponibile,
                           QStringLiteral("Limitatore / Torque limiter \r\n\tV L1") + kNonDisponibile,
                           QStringLiteral("Opzione / Option \r\n\tPS") + kNonDisponibile,
                           QStringLiteral("Opzione / Option \r\n\tRC") + kNonDisponibile}));
}

TEST_F(DisegnoDxf, AvailabilityRules)
{
    // One row is one selection. A refused row breaks a single rule, which is what lets the loop
    // expect exactly one message for it.
    struct Caso {
        const char* serie;
        qint16 grandezza;
        const char* lati;
        const char* limitatore;
        const char* uscitaCompleta;
        const char* opzione;
        bool disponibile;
    };
    // Neighbouring rows differ in little, to pin the edge of a rule: limiter L1 is refused with N
    // and accepted with FA, while L2 is refused with FA1, A and P but accepted with V.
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
        // The selection is global and a row sets just some of its fields, so what the previous row
        // or an earlier test left must be cleared first.
        ResetStatoGlobaleSelezione();
        StatoSelezione.Serie = QString::fromLatin1(c.serie);
        SelezioneCorrente.Grandezza = c.grandezza;
        SelezioneCorrente.LatiFlangia = QString::fromLatin1(c.lati);
        SelezioneCorrente.Limitatore = QString::fromLatin1(c.limitatore);
        SelezioneCorrente.UscitaCompleta = QString::fromLatin1(c.uscitaCompleta);
        ConfigMotore.Opzioni[3] = QString::fromLatin1(c.opzione);
        // The messages pile up over the loop, so a row is judged by how many it adds and not by
        // the length of the list.
        const qsizetype prima = servizi_.messaggi.size();
        EXPECT_EQ(RestrizioneDXF(), c.disponibile);
        EXPECT_EQ(servizi_.messaggi.size() - prima, c.disponibile ? 0 : 1);
    }
}

TEST_F(DisegnoDxf, LayersOfEachKindOfConfiguration)
{
    // Here scelte changes the selection after the unit has been chosen, and layer is the full
    // expected list in drawing order, running from the output shaft or flange through the housing
    // and the motor to ASSI.
    struct Caso {
        const char* nome;
        UnitaProva unita;
        const char* vista;
        std::function<void()> scelte;
        const char* file;
        QStringList layer;
    };
    // The file name follows from type and view: C413_ seen from R gives C41_R.DXF, without the
    // last digit, whereas KZR 150_ seen from F keeps its whole number and gives KZR150_F.DXF. The
    // motor layers carry the motor size, so P80 leads to IEC80 and S3 to COMP_M3.
    const Caso casi[] = {
        {"C IEC gearmotor: hollow shaft standard bore, motor with adapter flange, terminal box W", kMotoriduttoreC, "R",
         [] {}, "C41_R.DXF",
         Testi({"USC_CAVO_STD", "CARCASSA", "IEC80_COPERCHIO", "IEC80_CASSA", "IEC80_FLANGIA_MOTORE",
                "IEC80_FLANGIA_RIDUTTORE", "IEC80_COPRIVENTOLA", "IEC80_MORS_O", "ASSI"})},
        {"C IEC gearmotor seen from F: no gear-unit flange, optional bore", kMotoriduttoreC, "F",
         [] { SelezioneCorrente.SceltaUscita = 0; }, "C41_F.DXF",
         Testi({"USC_CAVO_OPZ", "CARCASSA", "IEC80_COPERCHIO", "IEC80_CASSA", "IEC80_FLANGIA_MOTORE",
                "IEC80_COPRIVENTOLA", "IEC80_MORS_O", "ASSI"})},
        {"C compact brake motor, terminal box N, a reaction arm", kCompattoC, "R",
         [] {
             // The brake shows up twice in the expected layers: as the ending FD of the fan cover,
             // and as MORS_FRENO in place of MORS for the terminal box. The position set on the
             // next line supplies the final N.
             ConfigMotore.Freno = QStringLiteral("FD");
             PosizioneMorsettiera = QStringLiteral("N");
             DescrizioniAccessori[2] = QStringLiteral("Braccio di reazione");
         },
         "C41_R.DXF",
         Testi({"USC_CAVO_STD", "CARCASSA", "ACC_BRACCIO", "COMP_M3_COPERCHIO", "COMP_M3_CASSA",
                "COMP_M3_COPRIVENTOLA_FD", "COMP_M3_MORS_FRENO_N", "ASSI"})},
        {"C motor without a terminal-box position: no terminal box, nothing else missing", kMotoriduttoreC, "R",
         [] { PosizioneMorsettiera.clear(); }, "C41_R.DXF",
         Testi({"USC_CAVO_STD", "CARCASSA", "IEC80_COPERCHIO", "IEC80_CASSA", "IEC80_FLANGIA_MOTORE",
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
        // The unit comes first and the case's own changes second, so that they land on a finished
        // selection.
        Seleziona(c.unita);
        c.scelte();
        const ComposizioneDxf d = ComponiDisegnoDxf(QString::fromLatin1(c.vista));
        // This flag says that the catalogue has drawing rows for the view, not that one of them
        // matched; the file name is checked separately because it can be empty while the flag is
        // true.
        EXPECT_TRUE(d.righeFile);
        EXPECT_EQ(d.file, QString::fromLatin1(c.file));
        EXPECT_EQ(d.layer, c.layer);
    }
    // Checked once after the loop: composing a drawing for any of these cases must not have raised
    // a message.
    EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(QLatin1Char('|')).toStdString();
}

TEST_F(DisegnoDxf, SeveralDrawingsOfAViewAreToldApartByTheOutputVariant)
{
    // KZ 44 has a drawing of its own for the C flange: with a flange, forms FR and
    // FCR take it, being the last matching row; without one, the plain drawing.
    Seleziona({"KZ", "HS", "KZ 44_", "FR"});
    EXPECT_EQ(ComponiDisegnoDxf(QStringLiteral("R")).file, QStringLiteral("KZ44_R.DXF"));
    // The edits go straight into row 1 of the selection and the next composition is expected to
    // follow them without a reload.
    RigheSelezione[1].Uscita.Flangia = QStringLiteral("1");
    EXPECT_EQ(ComponiDisegnoDxf(QStringLiteral("R")).file, QStringLiteral("KZ44FC_R.DXF"));
    // The flange is cleared along with the change of form, so KZ44V_R.DXF is chosen by the form V
    // alone.
    RigheSelezione[1].FormaUscita = QStringLiteral("V");
    RigheSelezione[1].Uscita.Flangia.clear();
    EXPECT_EQ(ComponiDisegnoDxf(QStringLiteral("R")).file, QStringLiteral("KZ44V_R.DXF"));
    RigheSelezione[1].FormaUscita = QStringLiteral("FZ");
    const ComposizioneDxf nessuno = ComponiDisegnoDxf(QStringLiteral("R"));
    // The view has rows but none fits form FZ, so the flag stays true and the name is empty.
    // CreaFileDXF then answers "Disegno non disponibile"; a view without any row gets "File DXF
    // non trovato", as the test of the failed views shows.
    EXPECT_TRUE(nessuno.righeFile);
    EXPECT_TRUE(nessuno.file.isEmpty());
    EXPECT_FALSE(CreaFileDXF(QStringLiteral("R")));
    EXPECT_EQ(servizi_.messaggi.last(), QStringLiteral("Disegno non disponibile"));
}

TEST_F(DisegnoDxf, TheWorkingFileHoldsExactlyTheConfigurationsEntities)
{
    Seleziona(kMotoriduttoreC);
    const ComposizioneDxf d = ComponiDisegnoDxf(QStringLiteral("R"));
    ASSERT_TRUE(CreaFileDXF(QStringLiteral("R")));
    ASSERT_TRUE(QFile::exists(FileDxfLavoro()));
    // QFileInfo drops whatever follows the last slash, so this comparison holds because Tmp() ends
    // in a slash. Without it the right-hand side would be the parent folder.
    EXPECT_EQ(QFileInfo(FileDxfLavoro()).absolutePath(), QFileInfo(Tmp()).absolutePath());
    // The drawing came out of DC.DAT: no unpacked copy stays behind.
    EXPECT_EQ(QDir(Tmp()).entryList(QDir::Files), QStringList{QStringLiteral("MYDXF.DXF")});

    // Looking up the source may unpack it into the temporary folder, so this comes after the check
    // that the folder holds MYDXF.DXF alone.
    const auto sorgente = LeggiModelloDxf(CercaFileDxf(d.file));
    const auto lavoro = LeggiModelloDxf(FileDxfLavoro());
    ASSERT_TRUE(sorgente && lavoro);
    // The expected count comes from the unfiltered drawing: an entity counts once if its layer is
    // in the composition, even when that layer is listed twice.
    size_t attesi = 0;
    for (const ElementoDxf& e : sorgente->elementi)
        attesi += d.layer.contains(e.layer) ? 1 : 0;
    // These two bounds keep the equality below meaningful. An empty selection of layers fails the
    // first, and one that takes in the whole drawing fails the second.
    EXPECT_GT(attesi, 50u);
    EXPECT_LT(attesi, sorgente->elementi.size());
    EXPECT_EQ(lavoro->elementi.size(), attesi);
    // The filter moves the entities it keeps to a single layer, so their former layer names can no
    // longer be read from the working file. ASSERT stops at the first wrong one instead of
    // repeating the failure for hundreds.
    for (const ElementoDxf& e : lavoro->elementi)
        ASSERT_EQ(e.layer, QStringLiteral("LAYER_0"));
    EXPECT_TRUE(servizi_.messaggi.isEmpty());

    // Saved under a name of the user's choice, replacing a file of that name.
    const QString salvato = Tmp(QStringLiteral("../scelto.dxf"));
    // The old file holds 5 bytes, so the size comparison after the export would show it if it had
    // been left in place or merely appended to.
    QFile vecchio(salvato);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("older");
    vecchio.close();
    ASSERT_TRUE(EsportaFileDxf(salvato));
    EXPECT_EQ(QFileInfo(salvato).size(), QFileInfo(FileDxfLavoro()).size());
    QString errore;
    // The export does not create missing folders: it fails and must fill in the reason through the
    // optional second argument.
    EXPECT_FALSE(EsportaFileDxf(Tmp(QStringLiteral("nessuna/cartella/x.dxf")), &errore));
    EXPECT_FALSE(errore.isEmpty());

    QImage immagine(800, 600, QImage::Format_RGB32);
    QPainter p(&immagine);
    DisegnaDxf(p, *lavoro, QRectF(0, 0, 800, 600));
    p.end();
    immagine.save(QStringLiteral("/tmp/dxf_C413_UH_R.png"));
    // Every second pixel in both directions is sampled, 400 x 300 = 120000 points in all. More
    // than 200 light ones show that lines were drawn, without tying the test to exact pixels.
    int chiari = 0;
    for (int y = 0; y < immagine.height(); y += 2)
        for (int x = 0; x < immagine.width(); x += 2)
            chiari += qGray(immagine.pixel(x, y)) > 128 ? 1 : 0;
    EXPECT_GT(chiari, 200);   // white lines on black
}

// Series C's hollow form UH has one output key with a flange or without ("UHSTD"): the
// drawing shows the flange through the file the view takes. C 71 UH, a hollow shaft
// without feet, with flange A or B opens the drawing that draws that flange with the
// housing; without a flange the size's own; UF with A the size's own drawing, whose key
// draws the flange.
TEST_F(DisegnoDxf, SeriesCsHollowFormShowsTheFlangeItIsOffered)
{
    // The rows differ in form and flange only; the type C713_ and the adapter size 100 stay the
    // same, so a different file can come from nothing else.
    const struct {
        const char *forma, *flangia, *file;
    } casi[] = {
        {"UH", "A", "C71FA_R.DXF"}, {"UH", "", "C71_R.DXF"}, {"UH", "B", "C71FB_R.DXF"}, {"UF", "A", "C71_R.DXF"},
    };
    for (const auto& c : casi) {
        Seleziona({"C", "PAM", "C713_", c.forma, "", "", "100", "", c.flangia, "1"});
        const ComposizioneDxf d = ComponiDisegnoDxf(QStringLiteral("R"));
        EXPECT_EQ(d.file, QLatin1String(c.file)) << c.forma << c.flangia;
        // True is expected for UF alone. The search is for the exact name USC_FLANGIA_A; for UH
        // with flange A the flange is already part of C71FA_R.DXF, so the layer must not be asked
        // for.
        EXPECT_EQ(d.layer.contains(QStringLiteral("USC_FLANGIA_A")), QLatin1String(c.forma) == QLatin1String("UF")) << c.forma << c.flangia;
    }
}

// "Save as" onto a full disk: refused with the disk's cause, a drawing saved there
// before stays whole, and a new name leaves nothing.
TEST_F(DisegnoDxf, SaveAsOntoAFullDiskKeepsTheOldFileWhole)
{
    DiscoPieno disco;
    RICHIEDI_DISCO_PIENO(disco);
    // No view has been created in this test, so the folder of the working file may not exist yet.
    QDir().mkpath(QFileInfo(FileDxfLavoro()).absolutePath());
    QFile lavoro(FileDxfLavoro());
    ASSERT_TRUE(lavoro.open(QIODevice::WriteOnly));
    // The working file is written by hand, 12 bytes repeated 200 times, 2400 in all, because the
    // export is what is tested here and not the making of a drawing.
    lavoro.write(QByteArray("  0\nSECTION\n").repeated(200));
    lavoro.close();
    const QString salvato = disco.File(QStringLiteral("scelto.dxf"));
    QFile vecchio(salvato);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("the drawing saved before");
    vecchio.close();
    // The disk is filled only after the earlier drawing has been saved on it; in the other order
    // that drawing could not be written.
    disco.Riempi();
    for (const QString& destinazione : {salvato, disco.File(QStringLiteral("nuovo.dxf"))}) {
        QString errore;
        EXPECT_FALSE(EsportaFileDxf(destinazione, &errore)) << destinazione.toStdString();
        // The text must be the system's own for ENOSPC, so a general "could not save" would not
        // pass.
        EXPECT_EQ(errore, TestoErroreSistema(ENOSPC));
    }
    EXPECT_EQ(ContenutoFile(salvato), QByteArray("the drawing saved before"));
    // The listing must show the old file alone: neither nuovo.dxf nor a half-written helper file
    // may remain beside it.
    EXPECT_EQ(QDir(QFileInfo(salvato).absolutePath()).entryList(QDir::Files), QStringList{QStringLiteral("scelto.dxf")});
}

// The temporary drawing folder on a full disk: the view is not shown, and the user is
// told that the disk is full, where the drawing could not be taken out of its archive
// and where its working copy could not be written, never only "not available".
TEST_F(DisegnoDxf, AFullDiskIsToldAsSuchForTheWorkingCopy)
{
    DiscoPieno disco;
    RICHIEDI_DISCO_PIENO(disco);
    Seleziona(kMotoriduttoreC);
    const ComposizioneDxf d = ComponiDisegnoDxf(QStringLiteral("R"));
    // Resolved while PathProgramma still points to the ordinary folder. The path is needed further
    // down, when the drawing is copied onto the small disk by hand.
    const QString sorgente = CercaFileDxf(d.file);
    ASSERT_FALSE(sorgente.isEmpty());
    // PathProgramma is global and is put back at the end, otherwise later tests would work in a
    // folder on the small disk.
    const QString programma = PathProgramma;
    PathProgramma = disco.File(QStringLiteral("sessione/"));
    const QString tmp = PathProgramma + QStringLiteral("Disegni/TMP/");
    // The folder has to exist before the disk is filled, so that the failure comes from unpacking
    // the drawing and not from creating the folder.
    ASSERT_TRUE(QDir().mkpath(tmp));
    const QString pieno = TestoErroreSistema(ENOSPC);
    disco.Riempi();
    // Cleared before each attempt, because the whole list is compared and must hold the message of
    // this call alone.
    servizi_.messaggi.clear();
    EXPECT_FALSE(CreaFileDXF(QStringLiteral("R")));
    EXPECT_EQ(servizi_.messaggi, QStringList{QStringLiteral("Disegno non disponibile\n\"%1\" non si può estrarre nella "
                                                            "cartella \"%2\": %3")
                                                 .arg(d.file, tmp, pieno)});
    // The drawing at hand, loose in the folder: its working copy finds no room.
    disco.Libera();
    // A drawing lying loose in the program folder needs no unpacking. The second attempt therefore
    // gets past the step that failed before and runs out of room at the working copy, which has a
    // message of its own.
    ASSERT_TRUE(QFile::copy(sorgente, PathProgramma + d.file));
    disco.Riempi();
    servizi_.messaggi.clear();
    EXPECT_FALSE(CreaFileDXF(QStringLiteral("R")));
    EXPECT_EQ(servizi_.messaggi, QStringList{QStringLiteral("Disegno non disponibile: la copia di lavoro \"%1\" non si "
                                                            "può scrivere (%2).")
                                                 .arg(FileDxfLavoro(), pieno)});
    EXPECT_FALSE(QFile::exists(FileDxfLavoro()));
    PathProgramma = programma;
}

TEST_F(DisegnoDxf, FailedViewsLeaveNoWorkingFile)
{
    // The gaps of a catalogue: view D of C302 without its row, view D of F503 naming a
    // drawing no archive holds, view U of C202 (IEC input) and of A502 (compact motor)
    // naming damaged drawings.
    Lacuna("C", "DXF_File", QStringLiteral("Tipo = 'C302' AND Riduttore = 'I' AND Vista = 'D'"));
    // Keeps the row but makes it name another drawing, so the failure comes later than with a
    // missing row. Despite its name, the parameter vista is the whole SQL condition; it selects
    // the row for Lacuna and again inside the UPDATE.
    const auto nomina = [this](const char* serie, const QString& vista, const QString& nome) {
        Lacuna(serie, "DXF_File", vista, QStringLiteral("UPDATE DXF_File SET NOMEFILE = '%1' WHERE %2").arg(nome, vista));
    };
    nomina("F", QStringLiteral("Tipo = 'F503' AND Riduttore = 'I' AND Vista = 'D'"), QStringLiteral("F503_I_D.DXF"));
    // The damaged copy gets a name of its own, and the next line makes the catalogue row point to
    // it.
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
    // The units must hit exactly the rows altered above. The P units with an IEC motor correspond
    // to Riduttore 'I', the S unit with a compact motor to 'C'.
    const Caso casi[] = {
        {"no DXF_File row", {"C", "P", "C302_", "UP", "HT63B4", "P63"}, "D", "File DXF non trovato"},
        {"an entity whose layer is its eleventh line", {"C", "P", "C202_", "UP", "HT63B4", "P63"}, "U", "Disegno non disponibile"},
        {"a drawing without a layer table", {"A", "S", "A502_", "H", "M2B4", "S2", "", "N"}, "U", "Disegno non disponibile"},
        {"a drawing no archive holds", {"F", "P", "F503_", "UP", "HT90S4", "P90"}, "D", "Disegno non disponibile"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ResetStatoGlobaleSelezione();
        Seleziona(c.unita);
        QDir().mkpath(Tmp());
        // A file from an earlier view is planted before each attempt. A failed view must remove
        // it, otherwise the old drawing could be shown or saved as the new one.
        QFile vecchio(FileDxfLavoro());
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("the view shown before");
        vecchio.close();
        EXPECT_FALSE(CreaFileDXF(QString::fromLatin1(c.vista)));
        // Calling last() on an empty list is not allowed, so the test stops here if no message
        // came.
        ASSERT_FALSE(servizi_.messaggi.isEmpty());
        EXPECT_EQ(servizi_.messaggi.last(), QString::fromLatin1(c.messaggio));
        EXPECT_FALSE(QFile::exists(FileDxfLavoro()));
        // The folder must be empty altogether, which also rules out an unpacked copy of the
        // damaged drawing.
        EXPECT_EQ(QDir(Tmp()).entryList(QDir::Files), QStringList());
        // Nothing of the earlier view can be saved as this one.
        EXPECT_FALSE(EsportaFileDxf(Tmp(QStringLiteral("../salvato.dxf"))));
    }
}

namespace {

// The layer names a DXF file's layer table lists.
QStringList LayerDellaTabella(const QString& percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList righe;
    // Splitting at the line feed and dropping the carriage return lets the same function read the
    // catalogue drawings, which end lines with LF, and the filtered copies, which use CRLF.
    for (const QByteArray& r : f.readAll().split('\n'))
        righe << QString::fromLatin1(r).remove(QLatin1Char('\r'));
    QStringList nomi;
    // The first line reading exactly LAYER is taken as the table's own name. If there is none, the
    // index is -1, the loop starts at 0, its test i >= 1 fails at once and the list stays empty.
    const qsizetype tabella = righe.indexOf(QStringLiteral("LAYER"));
    for (qsizetype i = tabella + 1; i >= 1 && i + 2 < righe.size() && righe.at(i) != QLatin1String("ENDTAB"); ++i)
        if (righe.at(i) == QLatin1String("LAYER") && righe.at(i - 1) == QLatin1String("  0"))
            nomi << righe.at(i + 2);
    return nomi;
}

} // namespace

// Every hollow bore the catalogue offers, in every series, size (and KZ variant) and
// hollow form, is drawn in the DXF at its own diameter: the unit's drawing keeps only
// that bore's layer, whose circle, seen end on, measures the bore. The drawings of a
// size hold a layer for each of its bores, so the others are there to be left out.
TEST_F(DisegnoDxf, EveryHollowBoreIsDrawnAtItsOwnDiameter)
{
    // Splits a key into series or variant, digits and output code: C413UH gives C, 413 and UH. A
    // key of another shape stops the test instead of being skipped unnoticed.
    static const QRegularExpression chiave(QStringLiteral("^(KZR|KZ|[ACFS])(\\d+)([A-Z]+)$"));
    // Faults are gathered as text and reported together at the end, so one wrong bore does not
    // hide the others.
    QStringList sbagliati;
    std::map<QString, int> perSerie;
    std::map<QString, std::vector<ElementoDxf>> cerchiDelForo;   // drawing|bore -> its circles
    for (const char* codice : {"A", "C", "F", "S", "KZ"}) {
        const QString serie = QString::fromLatin1(codice);
        const bool kz = serie == QLatin1String("KZ");
        QSet<QString> fatti;
        for (const QStringList& riga : LeggiSqlite(FileSerieProva(serie), QStringLiteral("SELECT Tipo, D1, D2, D3 FROM AlberiCavo"))) {
            const QRegularExpressionMatch m = chiave.match(riga.at(0));
            ASSERT_TRUE(m.hasMatch()) << riga.at(0).toStdString();
            const QString cifre = m.captured(2), codiceUscita = m.captured(3);
            // One type per drawing: the size (and the KZ variant), whatever its stages.
            const QString grandezza = kz ? cifre : cifre.chopped(1);
            // Types that differ only in the last digit share a drawing: C412UH and C413UH both
            // reduce to C41UH and are tried once. KZ and KZR stay apart because the variant is
            // part of the key.
            if (fatti.contains(m.captured(1) + grandezza + codiceUscita))
                continue;
            fatti.insert(m.captured(1) + grandezza + codiceUscita);
            // Keeps the bore columns that hold something; blank ones would otherwise become bores
            // without a name.
            const QStringList fori = riga.mid(1).filter(QRegularExpression(QStringLiteral("\\S")));
            // Rebuilds the type as the selection writes it, C413_ or, with a space, KZR 150_. The
            // byte arrays are named variables because the unit is given bare pointers into them,
            // which must stay valid through the call.
            const QByteArray tipo = (kz ? m.captured(1) + QLatin1Char(' ') + cifre + QLatin1Char('_')
                                        : m.captured(1) + cifre + QLatin1Char('_')).toLatin1();
            const bool a = serie == QLatin1String("A");
            // Series A carries two letters in its output code: UH becomes form H with U as the
            // separate second field, as in kRiduttoreA. The other series use the whole code as the
            // form.
            const QByteArray forma = (a ? codiceUscita.mid(1) : codiceUscita).toLatin1();
            const QByteArray seconda = (a ? codiceUscita.left(1) : QString()).toLatin1();
            for (qsizetype n = 0; n < fori.size(); ++n) {
                const QString& foro = fori.at(n);
                const QString caso = QStringLiteral("%1 %2 bore %3").arg(riga.at(0), codiceUscita, foro);
                ResetStatoGlobaleSelezione();
                Seleziona({codice, "HS", tipo.constData(), forma.constData(), "", "", "", seconda.constData()});
                RigheSelezione[1].Albero = foro;
                // The first bore of a row is chosen as the standard one (-1), the following ones
                // as optional (0).
                RigheSelezione[1].SceltaUscita = n == 0 ? qint16(-1) : qint16(0);
                CaricaRigaSelezione(1);
                bool vistoDiFronte = false;
                for (const char* v : {"R", "L", "F", "B", "U", "D"}) {
                    const QString vista = QString::fromLatin1(v);
                    const ComposizioneDxf d = ComponiDisegnoDxf(vista);
                    if (!d.righeFile)
                        continue;
                    const QStringList cavi = d.layer.filter(QRegularExpression(QStringLiteral("^USC_CAVO_")));
                    // Checked in each view that has drawing rows, before the side-on views are
                    // left out: the composition must name one bore layer and it must be this
                    // bore's, so bore 40 asks for USC_CAVO_40 and nothing else.
                    if (cavi != QStringList{QStringLiteral("USC_CAVO_") + foro}) {
                        sbagliati << caso + QStringLiteral(" view ") + vista + QStringLiteral(" asks for ") + cavi.join(u',');
                        continue;
                    }
                    // The drawings themselves in the views along the output axis: across
                    // the motor axis in A, S and KZ (R, L), along it in C and F (F, B).
                    if (!QString::fromLatin1(serie == QLatin1String("C") || serie == QLatin1String("F") ? "FB" : "RL").contains(vista))
                        continue;
                    if (!CreaFileDXF(vista)) {
                        sbagliati << caso + QStringLiteral(" view ") + vista + QStringLiteral(": no drawing");
                        continue;
                    }
                    // No other bore's layer is left in the unit's drawing.
                    const QStringList visibili = LayerDellaTabella(FileDxfLavoro());
                    // Compared through the layer table, because the entities of the working file
                    // have all been moved to LAYER_0 and no longer tell which bore they belonged
                    // to.
                    if (visibili.filter(QRegularExpression(QStringLiteral("^USC_CAVO_"))) != cavi)
                        sbagliati << caso + QStringLiteral(" view ") + vista + QStringLiteral(" shows ") + visibili.join(u',');
                    // The catalogue drawing (read once for the forms that share it): a layer
                    // for every bore of the size; this bore's layer alone, its circles
                    // measured, each of them in the unit's drawing.
                    const QString disegno = d.file + QLatin1Char('|') + foro;
                    // The key joins drawing and bore, since one drawing holds several bores. The
                    // entry is created even when no circle is found, so a drawing seen side on is
                    // not read again either.
                    if (!cerchiDelForo.contains(disegno)) {
                        const QString trovato = CercaFileDxf(d.file);
                        const QStringList tutti = LayerDellaTabella(trovato);
                        for (const QString& altro : fori)
                            if (!tutti.contains(QStringLiteral("USC_CAVO_") + altro))
                                sbagliati << caso + QStringLiteral(": ") + d.file + QStringLiteral(" draws no bore ") + altro;
                        // Runs the filter directly with this bore's layer alone, so the circles
                        // found can belong to no other part of the drawing.
                        MAIN_dxf soloForo;
                        soloForo.SetDxfName(trovato);
                        soloForo.SetInsLayer(cavi.front());
                        const QString fileForo = Tmp(QStringLiteral("FORO.DXF"));
                        ASSERT_EQ(soloForo.DxfOut(fileForo), 0) << caso.toStdString();
                        // Only a copy unpacked into the temporary folder is deleted; a drawing
                        // found anywhere else is left where it is. The filter has finished reading
                        // it by now.
                        if (QFileInfo(trovato).absolutePath() == QFileInfo(Tmp()).absolutePath())
                            QFile::remove(trovato);
                        const auto sorgente = LeggiModelloDxf(fileForo);
                        QFile::remove(fileForo);
                        ASSERT_TRUE(sorgente) << caso.toStdString();
                        std::vector<ElementoDxf>& c = cerchiDelForo[disegno];
                        std::copy_if(sorgente->elementi.begin(), sorgente->elementi.end(), std::back_inserter(c),
                                     [](const ElementoDxf& e) { return e.tipo == ElementoDxf::Tipo::Cerchio; });
                        // The bore printed, as the dimension sheet prints it.
                        if (!c.empty() && std::none_of(sorgente->elementi.begin(), sorgente->elementi.end(), [&](const ElementoDxf& e) {
                                return e.tipo == ElementoDxf::Tipo::Testo && e.testo == foro;
                            }))
                            sbagliati << caso + QStringLiteral(" view ") + vista + QStringLiteral(": the bore not printed");
                    }
                    const auto lavoro = LeggiModelloDxf(FileDxfLavoro());
                    ASSERT_TRUE(lavoro) << caso.toStdString();
                    std::vector<const ElementoDxf*> cerchi;
                    for (const ElementoDxf& e : cerchiDelForo[disegno])
                        cerchi.push_back(&e);
                    if (cerchi.empty())
                        continue;   // seen side on
                    vistoDiFronte = true;
                    // The layer may hold several concentric or larger circles, so the smallest
                    // radius is taken as the bore.
                    double minimo = cerchi.front()->raggio;
                    for (const ElementoDxf* c : cerchi) {
                        minimo = std::min(minimo, c->raggio);
                        // A circle counts as drawn when radius and centre both agree to within a
                        // millionth. The same radius in another place is not enough.
                        const bool disegnato = std::any_of(lavoro->elementi.begin(), lavoro->elementi.end(), [c](const ElementoDxf& e) {
                            return e.tipo == ElementoDxf::Tipo::Cerchio && std::abs(e.raggio - c->raggio) < 1e-6
                                   && QLineF(e.centro, c->centro).length() < 1e-6;
                        });
                        if (!disegnato)
                            sbagliati << caso + QStringLiteral(" view ") + vista + QStringLiteral(": a bore circle missing");
                    }
                    // The radius is doubled before comparing: bore 40 passes with a smallest
                    // radius between 19.995 and 20.005.
                    if (std::abs(2 * minimo - foro.toDouble()) > 0.01)
                        sbagliati << caso + QStringLiteral(" view ") + vista + QStringLiteral(" draws the bore %1").arg(2 * minimo);
                }
                // Side-on views are skipped without a fault, so a bore that never appeared as a
                // circle has to be reported here or it would go unmeasured.
                if (!vistoDiFronte)
                    sbagliati << caso + QStringLiteral(": no view shows the bore end on");
                ++perSerie[serie];
            }
        }
        // Guards against a test that passes because the query returned few rows or none.
        EXPECT_GT(perSerie[serie], 10) << codice;
    }
    EXPECT_TRUE(sbagliati.isEmpty()) << sbagliati.size() << " faults, among them:\n"
                                     << sbagliati.mid(0, 30).join(u'\n').toStdString();
    EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(u'|').toStdString();
    for (const auto& [serie, n] : perSerie)
        std::cout << serie.toStdString() << ": " << n << " bores\n";
}

// A catalogue whose LAYER_FORMA holds the output keys only, as the keys "STD"/"OPZ"
// give them, still draws: a bore without a row of its own takes the key's layers, and
// so does a solid form that keeps a bore from an earlier choice.
TEST_F(DisegnoDxf, ABoreWithoutARowOfItsOwnTakesTheLayersOfItsKey)
{
    // Returns the shaft and bore layers of view F for a given bore and choice. The reset makes the
    // calls independent, and row 1 is reloaded after its edits, before the drawing is composed.
    const auto cavi = [this](const UnitaProva& u, const char* foro, qint16 scelta) {
        ResetStatoGlobaleSelezione();
        Seleziona(u);
        RigheSelezione[1].Albero = QString::fromLatin1(foro);
        RigheSelezione[1].SceltaUscita = scelta;
        CaricaRigaSelezione(1);
        return ComponiDisegnoDxf(QStringLiteral("F")).layer.filter(QRegularExpression(QStringLiteral("^USC_(CAVO|ALBERO)_")));
    };
    EXPECT_EQ(cavi(kMotoriduttoreC, "40", 0), QStringList{QStringLiteral("USC_CAVO_40")});
    // UP is a solid form: the bore 40 left in the row must not lead to a bore layer.
    EXPECT_EQ(cavi({"C", "P", "C413_", "UP", "HT80B4", "P80"}, "40", 0), QStringList{QStringLiteral("USC_ALBERO_1")});
    // The pattern needs a space somewhere after UH, so it takes the rows of single bores and
    // spares keys without one, such as UHSTD.
    Lacuna("C", "LAYER_FORMA", QStringLiteral("Forma LIKE 'UH% %'"));
    // The same call gave USC_CAVO_40 before the rows were removed. Now the choice decides: 0 falls
    // back to the optional layer and, on the next line, -1 to the standard one.
    EXPECT_EQ(cavi(kMotoriduttoreC, "40", 0), QStringList{QStringLiteral("USC_CAVO_OPZ")});
    EXPECT_EQ(cavi(kMotoriduttoreC, "30", -1), QStringList{QStringLiteral("USC_CAVO_STD")});
    EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(u'|').toStdString();
}
