// The sample catalogue's WMF templates and the tables that name them: every named
// template is there, every text of a template is a placeholder its drawing can fill,
// the colour conventions hold, and a real template fills and paints.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "drawings/drawing_parts.h"
#include "drawings/drawing_variables.h"
#include "drawings/metafile_class.h"
#include "drawings/template_fill.h"
#include "drawings/wmf_edit.h"
#include "drawings/wmf_painter.h"
#include "drawings/wmf_records.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "selection_state/records.h"
#include "lettura_archivio.h"
#include "series_support.h"

namespace {

QString CartellaWmf()
{
    return QDir(CartellaCatalogo()).filePath(QStringLiteral("Disegni/WMF"));
}

// The templates a series can reach: archive members and loose files, by upper-case name.
QMap<QString, FileWmf> Modelli(const QString& serie)
{
    // Loose files go in after the archive's members, and QMap::insert replaces an equal key, so a
    // loose file hides a member of the same name. Look-ups have to upper-case their name first. A
    // member that can't be parsed fails the calling test, while an unreadable loose file is just
    // left out.
    QMap<QString, FileWmf> m;
    for (const MembroLetto& membro : LeggiArchivio(CartellaWmf() + QStringLiteral("/W") + serie + QStringLiteral(".DAT"))) {
        std::optional<FileWmf> f = LeggiWmf(membro.dati);
        EXPECT_TRUE(f) << membro.nome.toStdString();
        if (f)
            m.insert(membro.nome.toUpper(), *f);
    }
    for (const QFileInfo& sciolto : QDir(CartellaWmf()).entryInfoList({QStringLiteral("*.wmf")}, QDir::Files))
        if (std::optional<FileWmf> f = LeggiFileWmf(sciolto.filePath()))
            m.insert(sciolto.fileName().toUpper(), *f);
    return m;
}

QStringList TestiDi(const FileWmf& f)
{
    // An element without readable text stays in the list as an empty string, so the list's length
    // equals the number of text elements. The fourteen-text check on the plug templates and the
    // empty-text check below both depend on that.
    QStringList testi;
    for (const size_t i : ElementiTesto(f))
        testi << TestoElemento(f.record[i]).value_or(QString());
    return testi;
}

QSet<quint32> Colori(const FileWmf& f)
{
    // This collects each colour a record carries, whether or not the drawing ever selects that pen
    // or brush. Alike colours count once, and records for which PosizioneColore finds none add
    // nothing.
    QSet<quint32> c;
    for (const RecordWmf& r : f.record)
        if (const auto p = PosizioneColore(r))
            c.insert(SoloRgb(ColoreIn(r, *p)));
    return c;
}

// The placeholders a table of drawing variables holds (column 1 by position, or DimFile).
QSet<QString> Segnaposti(const QString& db, const QString& tabella)
{
    const TabellaLetta t = LeggiTabella(db, tabella);
    QSet<QString> s;
    // Tables with a DimFile column are read by that name; the others fall back to their second
    // column, so its position matters there. A table with no rows leaves only "$" in the set, and
    // any other text of its templates then fails.
    const int colonna = t.Colonna(QStringLiteral("DimFile")) >= 0 ? t.Colonna(QStringLiteral("DimFile")) : 1;
    for (const auto& r : t.righe)
        s.insert(r.at(static_cast<size_t>(colonna)).toString());
    s.insert(QStringLiteral("$"));   // the flange form, added by the loader
    return s;
}

QString TabellaIngresso(const QString& serie, const QString& ingresso)
{
    // Series S and KZ keep their variables in DimRelazioni tables, one per input kind. Whatever is
    // not S, P or PAM ends at the HS table. The suffix is written "Pam" here but "PAM" in the
    // names used by the other series.
    if (serie == QLatin1String("S") || serie == QLatin1String("KZ")) {
        if (ingresso == QLatin1String("S"))
            return QStringLiteral("DimRelazioniCompatto");
        return ingresso == QLatin1String("P") ? QStringLiteral("DimRelazioniIEC") : QStringLiteral("DimRelazioni") + (ingresso == QLatin1String("PAM") ? QStringLiteral("Pam") : QStringLiteral("HS"));
    }
    static const QMap<QString, QString> a = {{QStringLiteral("S"), QStringLiteral("Comp")}, {QStringLiteral("P"), QStringLiteral("IEC")},
                                             {QStringLiteral("PAM"), QStringLiteral("PAM")}, {QStringLiteral("HS"), QStringLiteral("HS")}};
    // An input kind that is not in the map yields an empty suffix, hence a table name ending in
    // the underscore. A new input kind needs its own entry here.
    return QStringLiteral("Ass_WMF_Entrata_") + a.value(ingresso);
}

// The variable table each part of a TabellaWmf row loads.
QString TabellaParte(const QString& serie, const QString& ingresso, const QString& uscita, int parte)
{
    // Series S and KZ fill all their parts from the input's table, while the other series do so
    // for the first part only and take the later ones from a table chosen by the output code.
    if (parte == 1 || serie == QLatin1String("S") || serie == QLatin1String("KZ"))
        return TabellaIngresso(serie, ingresso);
    // Only the second letter selects the table: "ND" and "UD" both give Ass_WMF_Uscita_D, and
    // flange letters that follow change nothing.
    if (serie == QLatin1String("A"))   // side letter, form letter, flange letters
        return QStringLiteral("Ass_WMF_Uscita_") + uscita.mid(1, 1);
    // Three characters keep the form and the flange mark but drop the flange letter: "UHFA" gives
    // "UHF". A shorter code such as "UH" comes back whole, since left() stops at the string's end.
    if (serie == QLatin1String("F"))   // form, "F" for a flange and its letter
        return QStringLiteral("Ass_WMF_Uscita_") + uscita.left(3);
    return QStringLiteral("Ass_WMF_Uscita_") + uscita;
}

} // namespace

TEST(DisegniCatalogo, EveryNamedTemplateExistsAndShowsOnlyPlaceholdersItsTableFills)
{
    for (const QString& serie : CodiciSerie()) {
        const QString db = FileSerie(serie);
        const QMap<QString, FileWmf> modelli = Modelli(serie);
        const TabellaLetta t = LeggiTabella(db, QStringLiteral("TabellaWmf"));
        ASSERT_FALSE(t.righe.empty()) << serie.toStdString();
        // The cache lives for one series only. Table names such as Ass_WMF_Entrata_IEC recur in
        // several series databases, so a cache kept across series would check texts against
        // another series' placeholders.
        QMap<QString, QSet<QString>> perTabella;
        for (size_t r = 0; r < t.righe.size(); ++r) {
            const QString ingresso = t.Valore(r, QStringLiteral("Ingresso")).toString();
            const QString uscita = t.Valore(r, QStringLiteral("Uscita")).toString();
            for (int parte = 1; parte <= 5; ++parte) {
                const QVariant nome = t.Valore(r, parte == 1 ? QStringLiteral("Nomefile") : QStringLiteral("Nomefile%1").arg(parte));
                // A null column is skipped and the loop goes on, because columns can have gaps:
                // series F has rows with a fourth file and no third.
                if (nome.isNull())
                    continue;
                const QString n = nome.toString().toUpper();
                // QMap::value returns an empty FileWmf for an unknown name, which has no texts and
                // would pass the loop below unnoticed. Stopping here makes a missing template a
                // failure.
                ASSERT_TRUE(modelli.contains(n)) << n.toStdString();
                const QString tabella = TabellaParte(serie, ingresso, uscita, parte);
                if (!perTabella.contains(tabella))
                    perTabella.insert(tabella, Segnaposti(db, tabella));
                // The check runs one way: a text must have a row in its table, but a table may
                // hold placeholders that this template doesn't show.
                for (const QString& testo : TestiDi(modelli.value(n))) {
                    EXPECT_FALSE(testo.isEmpty()) << n.toStdString();
                    EXPECT_TRUE(perTabella.value(tabella).contains(testo))
                        << n.toStdString() << " shows \"" << testo.toStdString() << "\" absent from " << tabella.toStdString();
                }
            }
        }
    }
}

TEST(DisegniCatalogo, NamesTheDrawingDerivesInSeriesKZExist)
{
    const QMap<QString, FileWmf> modelli = Modelli(QStringLiteral("KZ"));
    const TabellaLetta t = LeggiTabella(FileSerie(QStringLiteral("KZ")), QStringLiteral("TabellaWmf"));
    for (size_t r = 0; r < t.righe.size(); ++r) {
        const QString ingresso = t.Valore(r, QStringLiteral("Ingresso")).toString();
        const QString uscita = t.Valore(r, QStringLiteral("Uscita")).toString();
        const QString size = t.Valore(r, QStringLiteral("Size")).toString();
        // The base is whatever precedes the first dot, upper-cased to match the keys of Modelli.
        // The variants below are built by adding a suffix to it, so "X.WMF" would lead to
        // "X2.WMF".
        const QString base1 = t.Valore(r, QStringLiteral("Nomefile")).toString().section(QLatin1Char('.'), 0, 0).toUpper();
        const QString base2 = t.Valore(r, QStringLiteral("Nomefile2")).toString().section(QLatin1Char('.'), 0, 0).toUpper();
        const bool lato2 = uscita == QLatin1String("FA") || uscita == QLatin1String("FR") || uscita == QLatin1String("FCR")
            || uscita == QLatin1String("FH");
        QStringList attesi;
        // For these four flanged outputs both the first and the second part need a twin whose name
        // ends in 2.
        if (lato2)
            attesi << base1 + QStringLiteral("2.WMF") << base2 + QStringLiteral("2.WMF");
        if (size == QLatin1String("/27/"))
            attesi << base1 + QStringLiteral("O.WMF");
        // A null Size reads as an empty string, so the rows valid for all sizes count as other
        // than 27 and need the B5B14 variant of their second part when the input is S or P.
        if (size != QLatin1String("/27/") && (ingresso == QLatin1String("S") || ingresso == QLatin1String("P")))
            attesi << base2 + QStringLiteral("B5B14.WMF");
        for (const QString& n : attesi)
            EXPECT_TRUE(modelli.contains(n)) << n.toStdString();
    }
}

TEST(DisegniCatalogo, TheTablesCoverTheBranchesOfTheLookUp)
{
    // The condition is pasted into the WHERE clause as it stands, so each call below names one
    // kind of row. The checks above zero keep a branch of the look-up from losing its data, and
    // the checks for zero state what no row may contain.
    const auto conta = [](const QString& serie, const QString& sql) {
        return Scalare(FileSerie(serie), QStringLiteral("SELECT COUNT(*) FROM TabellaWmf WHERE ") + sql).toInt();
    };
    EXPECT_GT(conta(QStringLiteral("KZ"), QStringLiteral("Size = '/27/'")), 0);
    // Sizes are listed between slashes, so '%/44/%' finds 44 inside a list such as "/44/49/"
    // without matching 144. Rows of both subtypes must exist for this size.
    EXPECT_GT(conta(QStringLiteral("KZ"), QStringLiteral("SottoTipo = 'KR' AND Size LIKE '%/44/%'")), 0);
    EXPECT_GT(conta(QStringLiteral("KZ"), QStringLiteral("SottoTipo = 'KZ' AND Size LIKE '%/44/%'")), 0);
    EXPECT_GT(conta(QStringLiteral("KZ"), QStringLiteral("Size IS NULL")), 0);
    EXPECT_GT(conta(QStringLiteral("C"), QStringLiteral("Size IS NULL AND Uscita = 'UPF'")), 0);
    // Series S uses two parts, so a row without a second file or with a third breaks the rule. The
    // next check asks that series A fill its fifth file in each row.
    EXPECT_EQ(conta(QStringLiteral("S"), QStringLiteral("Nomefile2 IS NULL OR Nomefile3 IS NOT NULL")), 0);
    EXPECT_EQ(conta(QStringLiteral("A"), QStringLiteral("Nomefile5 IS NULL")), 0);
    // Series A 100 with a motor: frame 112's box spans less than the feet's holes, 132's more.
    EXPECT_GT(conta(QStringLiteral("A"), QStringLiteral("Size = '100' AND Ingresso = 'P' AND SottoTipo LIKE '%/112/%'")), 0);
    EXPECT_GT(conta(QStringLiteral("A"), QStringLiteral("Size = '100' AND Ingresso = 'P' AND SottoTipo LIKE '%/132/%'")), 0);
    // A row that listed both frames would give them one template, although their boxes fall on
    // opposite sides of the feet's holes. The two frames therefore have to stay in separate rows.
    EXPECT_EQ(conta(QStringLiteral("A"), QStringLiteral("Size = '100' AND SottoTipo LIKE '%/112/%' AND SottoTipo LIKE '%/132/%'")), 0);
    EXPECT_GT(conta(QStringLiteral("F"), QStringLiteral("Nomefile3 IS NULL AND Nomefile4 IS NOT NULL")), 0);
    // The base of the overall dimensions has a column of its own wherever it is read.
    const struct {
        const char* serie;
        const char* tabella;
        // The placeholder's column is called Segnaposto in series S and KZ and DimFile in A and F,
        // so each case names its own. The KZ table for HS is asked for placeholder 8 where the
        // others are asked for 7.
        const char* colonna;
        const char* segnaposto;
    } basi[] = {{"KZ", "DimRelazioniIEC", "Segnaposto", "7"}, {"KZ", "DimRelazioniCompatto", "Segnaposto", "7"},
                {"KZ", "DimRelazioniPam", "Segnaposto", "7"},  {"KZ", "DimRelazioniHS", "Segnaposto", "8"},
                {"S", "DimRelazioniIEC", "Segnaposto", "7"},   {"A", "Ass_WMF_Entrata_IEC", "DimFile", "7"},
                {"F", "Ass_WMF_Entrata_IEC", "DimFile", "7"}};
    for (const auto& b : basi) {
        // The query selects all columns but Scalare hands back a single value, so the value
        // checked depends on the table's column order and not on a name. Moving columns in these
        // tables would change what is tested.
        const QVariant colonna = Scalare(FileSerie(QString::fromLatin1(b.serie)),
                                         QStringLiteral("SELECT * FROM %1 WHERE %2 = '%3'")
                                             .arg(QLatin1String(b.tabella), QLatin1String(b.colonna), QLatin1String(b.segnaposto)));
        EXPECT_FALSE(colonna.isNull() || colonna.toString() == QLatin1String("**")) << b.serie << " " << b.tabella;
    }
    // A placeholder given twice: the first row is the one the drawing uses.
    EXPECT_EQ(Scalare(FileSerie(QStringLiteral("S")), QStringLiteral("SELECT COUNT(*) FROM DimRelazioniIEC WHERE Segnaposto = 'A'")).toInt(), 2);
}

TEST(DisegniCatalogo, AccessoryAndOptionTemplatesShowTheirTablesColumns)
{
    const struct {
        const char* tabella;
        const char* db;   // "" the series database, else the motor database
        // These tables work differently from the drawing variables: a template's text is the name
        // of a column in the same table, and these columns hold the template names. OpzioneRB has
        // four of them, one for each pairing of input HS or PAM with KZR or KZ.
        QStringList colonneModello;
    } tabelle[] = {
        {"BraccioReazione", "", Testi({"WMF"})}, {"AlberoLentoSemplice", "", Testi({"WMF"})},
        {"AlberoLentoDoppio", "", Testi({"WMF"})}, {"KitAntivibrante", "", Testi({"WMF"})},
        {"KitAnti_OpzFL", "", Testi({"WMF"})}, {"OpzioneFL", "", Testi({"WMF"})}, {"VitiFissaggio", "", Testi({"WMF"})},
        {"LimitatoreCoppia", "", Testi({"WMF"})},
        {"OpzioneRB", "", Testi({"WMF_HS_KZR", "WMF_HS_KZ", "WMF_PAM_KZR", "WMF_PAM_KZ"})},
        {"Tettuccio", "m", Testi({"Nomefile"})}, {"Doppia_Estr", "m", Testi({"Nomefile"})},
        {"SerVoventilazione", "m", Testi({"Nomefile"})},
    };
    for (const QString& serie : CodiciSerie()) {
        const QMap<QString, FileWmf> modelli = Modelli(serie);
        for (const auto& tb : tabelle) {
            // An empty db string starts with the terminating zero, so *tb.db is false and the
            // series database is read; the "m" entries read the motor database. The motor tables
            // are checked again for each series, because their templates must be reachable from
            // each series' own set.
            const TabellaLetta t = LeggiTabella(*tb.db ? FileMotori() : FileSerie(serie), QString::fromLatin1(tb.tabella));
            if (t.colonne.isEmpty())
                continue;   // a table this series does not have
            for (size_t r = 0; r < t.righe.size(); ++r)
                for (const QString& colonna : tb.colonneModello) {
                    // A null cell becomes an empty name, which no template has, so each row must
                    // fill all the listed template columns.
                    const QString n = t.Valore(r, colonna).toString().toUpper();
                    ASSERT_TRUE(modelli.contains(n)) << serie.toStdString() << " " << n.toStdString();
                    for (const QString& testo : TestiDi(modelli.value(n)))
                        EXPECT_GE(t.Colonna(testo), 0) << n.toStdString() << " shows \"" << testo.toStdString() << "\"";
                }
        }
        // If the template were absent, value() would give an empty drawing without colours, so
        // this line checks both that SERVOVENT.WMF can be reached from the series and that it
        // holds the cyan of the lever.
        EXPECT_TRUE(Colori(modelli.value(QStringLiteral("SERVOVENT.WMF"))).contains(kColoreLevaCiano));
    }
}

// A flange option's drawing gives two diameters: each measures a circle of its own
// (the outside and the bolt circle), never the same one twice.
TEST(DisegniCatalogo, AFlangesTwoDiametersMeasureTwoCircles)
{
    // Metafile parameters are 16-bit words, low byte first, and coordinates may be negative, so
    // the joined word has to be made signed: bytes 38 FF hexadecimal give 0xFF38, which is -200
    // and not 65336.
    const auto i16 = [](const QByteArray& p, int i) {
        return static_cast<qint16>(static_cast<quint8>(p.at(i)) | (static_cast<quint8>(p.at(i + 1)) << 8));
    };
    for (const QString& serie : CodiciSerie()) {
        const TabellaLetta t = LeggiTabella(FileSerie(serie), QStringLiteral("OpzioneFL"));
        ASSERT_FALSE(t.righe.empty()) << serie.toStdString();
        // Only the template of the first row is measured, which is why the table must have at
        // least one row.
        const FileWmf f = Modelli(serie).value(t.Valore(0, QStringLiteral("WMF")).toString().toUpper());
        std::vector<int> diametri;
        QSet<int> misurati;
        QPoint posizione;
        for (const RecordWmf& r : f.record) {
            const QByteArray& p = r.parametri;
            // An Ellipse record stores bottom, right, top and left in that order, so right minus
            // left is the diameter: 300 and 100 give 200. Circles must precede their dimension
            // lines in the file, as a line is compared only with the circles met so far.
            if (r.funzione == wmf::Ellipse && p.size() >= 8)
                diametri.push_back(i16(p, 2) - i16(p, 6));
            if ((r.funzione == wmf::MoveTo || r.funzione == wmf::LineTo) && p.size() >= 4) {
                const QPoint q(i16(p, 2), i16(p, 0));
                // Dimension lines run between the texts' two arrows; the circles' own
                // centre lines are longer than any circle.
                const int lungo = std::max(std::abs(q.x() - posizione.x()), std::abs(q.y() - posizione.y()));
                // For a horizontal or vertical line the larger of the two differences is its exact
                // length. Two units of slack absorb rounding of the end points. What is stored is
                // the circle's diameter, not the line's length, so two lines across one circle
                // leave a single entry.
                if (r.funzione == wmf::LineTo && (q.x() == posizione.x() || q.y() == posizione.y()))
                    for (const int d : diametri)
                        if (std::abs(lungo - d) <= 2)
                            misurati.insert(d);
                // The current point moves on after LineTo as well as MoveTo, since a further
                // LineTo starts where the last one ended.
                posizione = q;
            }
        }
        EXPECT_EQ(misurati.size(), 2u) << serie.toStdString() << ": the diameters measure " << misurati.size() << " circle(s)";
    }
}

// Series F has parallel shafts, as its texts say and its DXF drawings draw it: the side
// views show its output shaft lengthwise, beside the motor axis and along it, never end
// on as a right-angle unit's. The only circles left there are the feet's holes, alike,
// and the release lever's knob (50 units across, whatever the scale).
TEST(DisegniCatalogo, SeriesFSideViewsDrawTheOutputShaftAlongTheMotorAxis)
{
    int viste = 0;
    const QMap<QString, FileWmf> modelli = Modelli(QStringLiteral("F"));
    for (auto m = modelli.cbegin(); m != modelli.cend(); ++m) {
        if (!m.key().startsWith(QLatin1String("F_IN_")))
            continue;
        // A set keeps one entry per size, so any number of equal holes counts as one. After the
        // knob's 50 is taken out, at most one size may remain; none is fine too, for a view
        // without holes.
        QSet<int> diametri;
        for (const RecordWmf& r : m.value().record) {
            const QByteArray& p = r.parametri;
            if (r.funzione == wmf::Ellipse && p.size() >= 8)
                diametri.insert(static_cast<qint16>(static_cast<quint8>(p.at(2)) | (static_cast<quint8>(p.at(3)) << 8))
                                - static_cast<qint16>(static_cast<quint8>(p.at(6)) | (static_cast<quint8>(p.at(7)) << 8)));
        }
        diametri.remove(50);
        EXPECT_LE(diametri.size(), 1u) << m.key().toStdString() << ": circles of " << diametri.size() << " sizes";
        ++viste;
    }
    // Without a minimum, a change in the naming of the templates would leave the loop with nothing
    // to check and the test would still pass.
    EXPECT_GT(viste, 20);
}

TEST(DisegniCatalogo, MountingAndPlugTemplatesCarryTheirMarkerColours)
{
    // The set passed to contains() below must lie wholly within the drawing's colours, so one
    // missing marker fails the template. The comparison is exact, and some plug colours differ by
    // a single step, such as red 131 and 132, so rounding a colour would merge two markers.
    const QSet<quint32> morsettiere = {ColoreRgb(0, 143, 224), ColoreRgb(254, 248, 0), ColoreRgb(127, 196, 36),
                                       ColoreRgb(247, 198, 0)};
    const QSet<quint32> tappi = {ColoreRgb(130, 197, 197), ColoreRgb(131, 197, 198), ColoreRgb(132, 197, 198),
                                 ColoreRgb(134, 197, 198), ColoreRgb(137, 198, 199), ColoreRgb(139, 198, 200),
                                 ColoreRgb(142, 198, 201), ColoreRgb(146, 200, 202), ColoreRgb(154, 200, 204),
                                 ColoreRgb(151, 201, 205), ColoreRgb(155, 203, 207), ColoreRgb(160, 205, 209),
                                 ColoreRgb(150, 201, 213), ColoreRgb(164, 207, 210)};
    for (const QString& serie : CodiciSerie()) {
        const QString db = FileSerie(serie);
        const QMap<QString, FileWmf> modelli = Modelli(serie);
        const TabellaLetta pm = LeggiTabella(db, QStringLiteral("Posizioni_Montaggio"));
        for (size_t r = 0; r < pm.righe.size(); ++r) {
            const QVariant posizioni = pm.Valore(r, QStringLiteral("Posizioni"));
            if (posizioni.isNull())
                continue;
            // The name is built from the File column by dropping the extension and putting the
            // position in place of XX: "T_XX.WMF" with "B3" would give "T_B3.WMF". The replacement
            // is case-sensitive and happens before upper-casing, so the table must write XX in
            // capitals.
            for (const QString& p : posizioni.toString().split(QLatin1Char('/'))) {
                const QString n = pm.Valore(r, QStringLiteral("File")).toString().section(QLatin1Char('.'), 0, 0)
                                      .replace(QStringLiteral("XX"), p).toUpper() + QStringLiteral(".WMF");
                ASSERT_TRUE(modelli.contains(n)) << n.toStdString();
                EXPECT_TRUE(Colori(modelli.value(n)).contains(morsettiere)) << n.toStdString();
            }
        }
        const TabellaLetta lub = LeggiTabella(db, QStringLiteral("LubrificanteNomeFile"));
        for (size_t r = 0; r < lub.righe.size(); ++r)
            for (const QString& colonna : {QStringLiteral("Nomefile"), QStringLiteral("Nomefile2")}) {
                const QVariant nome = lub.Valore(r, colonna);
                if (nome.isNull())
                    continue;
                // No separate existence check is needed: a missing template comes back empty and
                // fails on both its colours and its count of texts. The fourteen texts equal the
                // number of plug colours.
                const FileWmf f = modelli.value(nome.toString().toUpper());
                EXPECT_TRUE(Colori(f).contains(tappi)) << nome.toString().toStdString();
                EXPECT_EQ(TestiDi(f).size(), 14);
            }
    }
    // These are read straight from the folder, so a copy inside a series archive would not satisfy
    // the check.
    for (const char* logo : {"logogroup.WMF", "logogroriz.WMF", "calettatore.wmf"})
        EXPECT_TRUE(LeggiFileWmf(CartellaWmf() + QLatin1Char('/') + QLatin1String(logo))) << logo;
}

// The logos are letterhead strips the pages place at their own size between the
// sheet's top edge and the page-number line: 6.5 mm high, portrait 60 mm and
// landscape 120 mm wide, one identity (gear, word mark, same colours).
TEST(DisegniCatalogo, LogosHaveTheSizeOfALetterheadStrip)
{
    struct Caso {
        const char* file;
        QSizeF millimetri;
    };
    QStringList testi;
    for (const Caso& c : {Caso{"logogroup.WMF", {60, 6.5}}, Caso{"logogroriz.WMF", {120, 6.5}}}) {
        const std::optional<FileWmf> f = LeggiFileWmf(CartellaWmf() + QLatin1Char('/') + QLatin1String(c.file));
        ASSERT_TRUE(f) << c.file;
        const QSizeF mm = MisuraDisegnoWmf(*f).millimetri;
        EXPECT_NEAR(mm.width(), c.millimetri.width(), 0.05) << c.file;
        EXPECT_NEAR(mm.height(), c.millimetri.height(), 0.05) << c.file;
        const QStringList scritte = TestiDi(*f);
        // The first logo has nothing to be compared with; the second must repeat its texts in the
        // same order. The check after the loop then fixes the words themselves, which also catches
        // two logos that are both without text.
        if (!testi.isEmpty()) {
            EXPECT_EQ(scritte, testi) << c.file;
        }
        testi = scritte;
    }
    EXPECT_EQ(testi, (QStringList{QStringLiteral("LUNARDESTRO"), QStringLiteral("GROUP")}));
}

TEST(DisegniCatalogo, ARealTemplateFillsWithoutUnknownTextsAndPaints)
{
    ServiziRegistrati servizi(Risposta::Ok);
    QTemporaryDir programma;
    const QString precedente = PathProgramma;
    // QTemporaryDir gives its path without a final slash, and the program joins folder and file
    // names as plain strings, so the slash is added here. The path is set before the temporary
    // drawings folder is asked for.
    PathProgramma = programma.path() + QLatin1Char('/');
    QDir().mkpath(CartellaDisegniTemporanei());
    const QMap<QString, FileWmf> modelli = Modelli(QStringLiteral("C"));
    const QString modello = programma.filePath(QStringLiteral("C_IN_P_63.WMF"));
    // The template comes from the set of templates in memory, but ModificaWmf works from one file
    // to another, so it is first written out to disk.
    ASSERT_TRUE(ScriviFileWmf(modelli.value(QStringLiteral("C_IN_P_63.WMF")), modello));
    TabellaVariabiliWmf.clear();
    const TabellaLetta t = LeggiTabella(FileSerie(QStringLiteral("C")), QStringLiteral("Ass_WMF_Entrata_IEC"));
    // Each row gets a value of its own, 100 for the first, 101 for the second and so on, in place
    // of real dimensions. The table is global, so it is emptied before being filled and again at
    // the end.
    for (size_t r = 0; r < t.righe.size(); ++r)
        TabellaVariabiliWmf.push_back({t.Valore(r, QStringLiteral("DimTab")).toString(), t.Valore(r, QStringLiteral("DimFile")).toString(),
                                       t.Valore(r, QStringLiteral("Code")).toString(), QString::number(100 + r)});
    // This has to follow the last variable, as the flange form is added here; "B5" must then
    // appear in the drawing as "B 5", with a space.
    ChiudiTabellaVariabiliWmf(QStringLiteral("B5"));
    const QString disegno = CartellaDisegniTemporanei() + QStringLiteral("Disegno1.wmf");
    ASSERT_TRUE(ModificaWmf(modello, disegno, QStringLiteral("AB")));
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(QLatin1Char('\n')).toStdString();
    const QStringList testi = TestiDi(LeggiFileWmf(disegno).value());
    EXPECT_TRUE(testi.contains(QStringLiteral("B 5")));
    EXPECT_FALSE(testi.contains(QStringLiteral("#")));
    QImage immagine(800, 500, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    QPainter p(&immagine);
    EXPECT_TRUE(DisegnaFileWmf(p, disegno, QRectF(0, 0, 800, 500)));
    // Painting is ended before the pixels are read, so that nothing is still pending on the image.
    p.end();
    int segni = 0;   // the outline and its dimensions are drawn
    // Sampling each second pixel in both directions gives 400 by 250, or 100,000 points.
    for (int y = 0; y < immagine.height(); y += 2)
        for (int x = 0; x < immagine.width(); x += 2)
            segni += immagine.pixel(x, y) != QColor(Qt::white).rgb();
    // A tall unit (series C's output axis under its motor) on feet wider than its
    // housing fills less of the frame, and more so with every value a made-up one over
    // 100 (the foot plate's thickness too): about 2,300 of its 100,000 points.
    EXPECT_GT(segni, 2000);
    TabellaVariabiliWmf.clear();
    PathProgramma = precedente;
}

TEST(DisegniCatalogo, TheDrawingsPartsAreFoundThroughTheProgramsOwnLookUp)
{
    ServiziRegistrati servizi(Risposta::No);
    QTemporaryDir programma;
    const QString dati = PathDati, prog = PathProgramma;
    // The look-up finds its files through these global paths, so the data path is pointed at the
    // sample catalogue and the program path at an empty temporary folder. Both old values are put
    // back at the end.
    PathDati = CartellaCatalogo() + QLatin1Char('/');
    PathProgramma = programma.path() + QLatin1Char('/');
    const struct {
        const char* serie;
        const char* tipo;
        qint16 grandezza;
        const char* tipoRiduttore;
        const char* uscita;
        const char* flangia;
        int parti;
    } casi[] = {{"C", "P", 41, "C412", "UP", "", 2}, {"A", "PAM", 40, "A402", "NH", "", 2},
                {"A", "HS", 50, "A502", "US", "B", 2}, {"F", "HS", 50, "F502", "UH", "A", 2},
                {"S", "S", 30, "S302", "P", "", 2},  {"S", "HS", 40, "S402", "H", "B", 2},
                {"KZ", "P", 44, "KZ44", "FA", "2", 3}, {"KZ", "HS", 49, "KZR49", "FA", "", 3},
                {"KZ", "PAM", 86, "KZ86", "V", "", 3}};
    for (const auto& c : casi) {
        DBSerie.SetDataBaseName(FileSerie(QString::fromLatin1(c.serie)));
        ASSERT_EQ(DBSerie.Collega(), -1);
        // Both records are global, so they are reset for each case; otherwise a field set for one
        // unit would still steer the look-up of the next.
        StatoSelezione = {};
        SelezioneCorrente = {};
        StatoSelezione.Serie = QString::fromLatin1(c.serie);
        StatoSelezione.TipoIngresso = QString::fromLatin1(c.tipo);
        SelezioneCorrente.TipoIngressoRiga = QString::fromLatin1(c.tipo);
        SelezioneCorrente.CodiceIngresso = QString::fromLatin1(c.tipo);
        SelezioneCorrente.Grandezza = c.grandezza;
        SelezioneCorrente.TipoRiduttore = QString::fromLatin1(c.tipoRiduttore);
        SelezioneCorrente.Uscita = QString::fromLatin1(c.uscita);
        SelezioneCorrente.Flangia = QString::fromLatin1(c.flangia);
        // A unit with a flange gets it on side 1, and one without leaves the side empty, so the
        // two fields never disagree.
        SelezioneCorrente.LatiFlangia = QString::fromLatin1(*c.flangia ? "1" : "");
        // TrovaFileWmf takes no arguments and works from the global selection, so the fields above
        // must be set first. It returns the parts in one string separated by bars, which
        // FiltraListaParti then changes in place. Empty pieces are dropped before counting, so a
        // stray bar adds no part.
        QString lista = TrovaFileWmf();
        FiltraListaParti(lista);
        const QStringList parti = lista.split(QLatin1Char('|'), Qt::SkipEmptyParts);
        EXPECT_EQ(parti.size(), c.parti) << c.serie << " " << lista.toStdString();
        for (const QString& p : parti)
            EXPECT_FALSE(CercaFileWmf(p, QString::fromLatin1(c.serie)).isEmpty()) << p.toStdString();
        // Series S and KZ load their variables in one call for the whole drawing. The other series
        // load part 1 and part 2 separately, in line with the tables TabellaParte picks.
        if (StatoSelezione.Serie == QLatin1String("S") || StatoSelezione.Serie == QLatin1String("KZ")) {
            EXPECT_TRUE(CaricaRelazioniQuote(QStringLiteral("Normale"), QString()));
        } else {
            QString uscita = SelezioneCorrente.Uscita;
            EXPECT_TRUE(CaricaAssociazioniWmf(QStringLiteral("Normale"), QString(), uscita, 1));
            EXPECT_TRUE(CaricaAssociazioniWmf(QStringLiteral("Normale"), QString(), uscita, 2));
        }
        EXPECT_GT(TabellaVariabiliWmf.size(), 10u);
        DBSerie.Scollega();
    }
    // Messages pile up over all the cases, so one shown for any of them fails here, after the
    // loop.
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(QLatin1Char('\n')).toStdString();
    TabellaVariabiliWmf.clear();
    PathDati = dati;
    PathProgramma = prog;
}

// Same sources, same templates: the archives and loose files come out byte for byte.
TEST(DisegniCatalogo, GeneratingAgainGivesTheSameDrawingFiles)
{
    QTemporaryDir dir;
    QProcess p;
    // The generator's program and data folder are macros that must expand to string literals, as
    // QStringLiteral accepts nothing else. It writes into a temporary folder, so the catalogue
    // used by the other tests stays untouched.
    p.start(QStringLiteral(LUNAR_CATALOGUE_GEN),
            {QStringLiteral("--data"), QStringLiteral(LUNAR_DATA_DIR), QStringLiteral("--out"), dir.path()});
    // No limit of our own: a loaded or two-core machine runs the sanitized generator for
    // minutes, and CTest's time-out still ends a run that hangs.
    ASSERT_TRUE(p.waitForFinished(-1));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QStringList file = QDir(CartellaWmf()).entryList(QDir::Files);
    // A minimum count keeps an empty or wrong folder from passing with no file compared.
    EXPECT_GE(file.size(), 9);
    for (const QString& f : file) {
        QFile a(QDir(CartellaWmf()).filePath(f)), b(dir.filePath(QStringLiteral("Disegni/WMF/") + f));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << f.toStdString();
        // Comparing inside EXPECT_TRUE makes a failure print the file's name and not the contents
        // of two binary files.
        EXPECT_TRUE(a.readAll() == b.readAll()) << f.toStdString();
    }
}
