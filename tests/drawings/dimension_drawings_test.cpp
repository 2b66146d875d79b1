// The dimension drawing of a real selection of every series of the sample catalogue:
// found, filled with the unit's values, written, read back and painted; and the
// driver's failures.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <map>
#include <set>
#include <string_view>

#include "common/test_support.h"
#include "drawings/template_fill.h"
#include "common/drawn_values.h"
#include "fixtures.h"
#include "drawings/dimension_drawings.h"
#include "drawings/drawing_parts.h"
#include "drawings/drawing_scale.h"
#include "drawings/drawing_variables.h"
#include "drawings/metafile_class.h"
#include "drawings/wmf_edit.h"
#include "drawings/wmf_painter.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "foundation/numbers.h"
#include "selection_state/designations.h"
#include "selection_state/records.h"

namespace {

// The first row of a statement on a series database with the motor database attached
// as "m", column by column ("" for Null).
std::map<QString, QString> Riga(const QString& serie, const QString& motori, const QString& sql)
{
    std::map<QString, QString> riga;
    sqlite3* db = nullptr;
    sqlite3_open_v2(serie.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const QString attach = QStringLiteral("ATTACH DATABASE '%1' AS m").arg(motori);
    sqlite3_exec(db, attach.toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            riga[QString::fromUtf8(sqlite3_column_name(st, c))] = t ? QString::fromUtf8(t) : QString();
        }
    else
        ADD_FAILURE() << sql.toStdString() << ": " << sqlite3_errmsg(db);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return riga;
}

QStringList Testi(const QString& percorso)
{
    QStringList testi;
    const std::optional<FileWmf> f = LeggiFileWmf(percorso);
    EXPECT_TRUE(f) << percorso.toStdString();
    if (f)
        for (const size_t i : ElementiTesto(*f))
            testi << TestoElemento(f->record[i]).value_or(QString());
    return testi;
}

double Numero(const QString& testo, bool* ok)
{
    return QString(testo).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(ok);
}

// A value of the drawing checked against the catalogue: part, placeholder, and the
// statement that computes it from the catalogue's cells.
struct Controllo {
    int parte;
    const char* segnaposto;
    const char* sql;
};

// A gearmotor of the sample catalogue: its grid row, the output configuration chosen
// beside the grid, and what its drawing must show.
struct Caso {
    const char* serie;
    const char* file;
    const char* griglia;        // the grid row the user clicks
    const char* forma;
    const char* secondaForma;   // series A: flange position
    const char* albero;
    const char* flangia;
    const char* lati;
    const char* formaFlangia;
    int parti;
    std::vector<Controllo> controlli;
};

const Caso Casi[] = {
    {"C", "LunardestroC.mdb", "SELECT * FROM C_110 WHERE C1 = 'C633_' AND i = 59.6 AND Motpam = 'HT90S4'", "UH", "",
     "40", "", "", "", 2,
     {{1, "A", "SELECT H FROM TabComune WHERE Grandezza = 'C63'"},
      {1, "L", "SELECT LD FROM TabComuniforme WHERE Grandezza = 'C63' AND Forma = 'UH40'"},
      {1, "7", "SELECT LA FROM TabPam WHERE Tipo = 'C633' AND Flangia = 90"},
      {1, "#", "SELECT p.LA + d.LB FROM TabPam p, m.DIMENSIOI_IEC_B5_HT d WHERE p.Tipo = 'C633' AND p.Flangia = 90 "
               "AND d.Motore = 'HT90S'"},
      // UH stands on no feet: the housing is placed by L and its length B, not by the
      // chain to the feet's holes ("3" and "4" are worked out from it).
      {1, "B", "SELECT L FROM TabComune WHERE Grandezza = 'C63'"},
      {2, "D", "SELECT D FROM TabComuniforme WHERE Grandezza = 'C63' AND Forma = 'UH40'"}}},
    // On feet below size 70 the chain G, H, I starts at the housing's output face, the
    // shaft's L before it: "4" runs from the terminal box to G's end, the foot hole.
    {"C", "LunardestroC.mdb", "SELECT * FROM C_110 WHERE C1 = 'C633_' AND i = 59.6 AND Motpam = 'HT90S4'", "UP", "",
     "", "", "", "", 2,
     {{1, "4", "SELECT p.LA - c.H1 - f.LD + d.VV + d.LL / 2 FROM TabPam p, TabComune c, TabComuniforme f, "
               "m.DIMENSIOI_IEC_B5_HT d WHERE p.Tipo = 'C633' AND p.Flangia = 90 AND c.Grandezza = 'C63' AND "
               "f.Grandezza = 'C63' AND f.Forma = 'UP' AND d.Motore = 'HT90S'"},
      {1, "3", "SELECT p.LA - c.H1 - c.L1 - c.B1 - f.LD + d.VV + d.LL / 2 FROM TabPam p, TabComune c, "
               "TabComuniforme f, m.DIMENSIOI_IEC_B5_HT d WHERE p.Tipo = 'C633' AND p.Flangia = 90 AND "
               "c.Grandezza = 'C63' AND f.Grandezza = 'C63' AND f.Forma = 'UP' AND d.Motore = 'HT90S'"}}},
    {"A", "LunardestroA.mdb", "SELECT * FROM A_110 WHERE A1 = 'A803_' AND i = 200 AND Motpam = 'HT90S4'", "H", "N",
     "50", "A", "1", "", 2,
     {{1, "7", "SELECT LA FROM TabPam WHERE Tipo = 'A803' AND Flangia = 90"},
      // No series A side view prints AD nor the height "1" worked out from it: each size
      // serves a frame whose terminal box turned under the motor would not fit.
      {1, "#", "SELECT p.LA + d.LB FROM TabPam p, m.DIMENSIOI_IEC_B5_HT d WHERE p.Tipo = 'A803' AND p.Flangia = 90 "
               "AND d.Motore = 'HT90S'"},
      {2, "D", "SELECT D FROM TabComuniforme WHERE Grandezza = 'A80' AND Forma = 'H50'"},
      {2, "FP1", "SELECT P FROM TabComuniforme WHERE Grandezza = 'A80' AND Forma = 'FA'"}}},
    {"F", "LunardestroF.mdb", "SELECT * FROM F_110 WHERE F1 = 'F703_' AND i = 200 AND Motpam = 'HT90S4'", "UH", "",
     "50", "B", "1", "", 2,
     {{1, "4", "SELECT p.LA + d.VV + d.LL / 2 FROM TabPam p, m.DIMENSIOI_IEC_B5_HT d WHERE p.Tipo = 'F703' AND "
               "p.Flangia = 90 AND d.Motore = 'HT90S'"},
      // part 1 reads no size-and-form row: R comes from the size's own row
      {1, "1", "SELECT c.B1 + c.E1 + d.AD / 2 FROM TabComune c, m.DIMENSIOI_IEC_B5_HT d WHERE c.Grandezza = 'F70' AND "
               "d.Motore = 'HT90S'"},
      // UH stands on no feet: the housing is placed by T1, the chain G + H it replaces
      {1, "T1", "SELECT H1 + L1 FROM TabComune WHERE Grandezza = 'F70'"},
      {2, "E", "SELECT E FROM TabComuniforme WHERE Grandezza = 'F70' AND Forma = 'UH'"},
      {2, "FP1", "SELECT P FROM TabComuniforme WHERE Grandezza = 'F70' AND Forma = 'FB'"}}},
    {"S", "LunardestroS.mdb", "SELECT * FROM S_037 WHERE S1 = 'S303_' AND i = 63 AND Motpam = 'HT71B4'", "P", "", "",
     "", "", "", 2,
     {{1, "7", "SELECT LA FROM TabPam WHERE Tipo = 'S303' AND Flangia = 71"},
      {1, "2", "SELECT 108.5 + AC / 2 FROM m.DIMENSIOI_IEC_B5_HT WHERE Motore = 'HT71'"},
      {1, "1", "SELECT f.LD + d.AC / 2 FROM TabComuniforme f, m.DIMENSIOI_IEC_B5_HT d WHERE f.Grandezza = 'S30' "
               "AND f.Forma = 'P' AND d.Motore = 'HT71'"},
      {2, "P", "SELECT P FROM TabComuniforme WHERE Grandezza = 'S30' AND Forma = 'P'"}}},
    // H (hollow shaft) and F (flange) stand on no feet: the housing is placed by T1, the
    // output axis to its input face, and its length B, not by the chain to the feet's
    // holes ("3" and "4" are worked out from it); "#" stays the overall length.
    {"S", "LunardestroS.mdb", "SELECT * FROM S_037 WHERE S1 = 'S303_' AND i = 63 AND Motpam = 'HT71B4'", "H", "", "",
     "", "", "", 2,
     {{1, "7", "SELECT LA FROM TabPam WHERE Tipo = 'S303' AND Flangia = 71"},
      {1, "#", "SELECT p.LA + d.LB FROM TabPam p, m.DIMENSIOI_IEC_B5_HT d WHERE p.Tipo = 'S303' AND p.Flangia = 71 "
               "AND d.Motore = 'HT71'"},
      {1, "T1", "SELECT H1 + L1 + B1 FROM TabComune WHERE Grandezza = 'S30'"},
      {1, "B", "SELECT L FROM TabComune WHERE Grandezza = 'S30'"}}},
    {"S", "LunardestroS.mdb", "SELECT * FROM S_037 WHERE S1 = 'S303_' AND i = 63 AND Motpam = 'HT71B4'", "F", "", "",
     "", "", "", 2,
     {{1, "7", "SELECT LA FROM TabPam WHERE Tipo = 'S303' AND Flangia = 71"},
      {1, "T1", "SELECT H1 + L1 + B1 FROM TabComune WHERE Grandezza = 'S30'"}}},
    {"KZ", "Lunardestrokz.mdb", "SELECT * FROM KZ_110 WHERE KZ1 = 'KZR 150_' AND i = 37.5 AND Motpam = 'HT90S4'", "FA",
     "", "", "", "", "B5", 3,
     // FA stands on no feet: its side view prints nothing that ends on a foot ("5", M),
     // nor the chain to the feet's holes; T1 places the worm housing's input face, which
     // KZR's pre-stage stands on.
     {{1, "D", "SELECT D FROM TabComuniforme WHERE Grandezza = 'KZ150' AND Forma = 'FA'"},
      {1, "T1", "SELECT H1 + L1 + B1 FROM TabComune WHERE Grandezza = 'KZ150'"},
      {1, "#", "SELECT p.LA + d.LB FROM TabPam p, m.DIMENSIOI_IEC_B5_HT d WHERE p.Tipo = 'KZR150' AND p.Flangia = 90 "
               "AND p.FormaCostruttiva = 'B5' AND d.Motore = 'HT90S'"},
      {2, "P1", "SELECT P1 FROM TabPam WHERE Tipo = 'KZR150' AND Flangia = 90 AND FormaCostruttiva = 'B5'"},
      // the output end on, with the form's flange
      {3, "P", "SELECT P FROM TabComuniforme WHERE Grandezza = 'KZ150' AND Forma = 'FA'"}}},
};

class DisegniQuotatiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStatoGlobaleSelezione();
        salvati_ = {PathDati, PathProgramma, SeparatoreDecimale};
        PathDati = CartellaCatalogo() + QLatin1Char('/');
        PathProgramma = programma_.path() + QLatin1Char('/');
        SeparatoreDecimale = QStringLiteral(".");
        motori_ = Copia("Motori.mdb");
        DBMotori.SetDataBaseName(motori_);
        ASSERT_EQ(DBMotori.Collega(), -1);
        aperti_ = MetafileAperti();
    }
    void TearDown() override
    {
        EXPECT_EQ(MetafileAperti(), aperti_) << "a metafile was left open";
        DBSerie.Scollega();
        DBMotori.Scollega();
        PathDati = salvati_[0];
        PathProgramma = salvati_[1];
        SeparatoreDecimale = salvati_[2];
        TabellaVariabiliWmf.clear();
    }
    QString Copia(const char* file)
    {
        return CopiaInTemporanea(dati_, QDir(CartellaCatalogo()).filePath(QString::fromLatin1(file)));
    }
    // Commits the grid row into selection row 1 as the wizard does, with the output
    // configuration, and makes it the current selection: on a fresh copy of the
    // series' database, or on `copia` when given.
    QString Seleziona(const Caso& c, const QString& copia = {})
    {
        const QString serie = copia.isEmpty() ? Copia(c.file) : copia;
        DBSerie.SetDataBaseName(serie);
        EXPECT_EQ(DBSerie.Collega(), -1);
        std::map<QString, QString> g = Riga(serie, motori_, QString::fromLatin1(c.griglia));
        RecStatoSelezione& st = StatoSelezione;
        st.SelezioneGuidata = -1;
        st.Serie = QString::fromLatin1(c.serie);
        st.TipoIngresso = QStringLiteral("P");
        st.FormaUscita = QString::fromLatin1(c.forma);
        st.FrequenzaRete = 50;
        st.Polarita = QStringLiteral("2/4/6");
        st.NumeroStadi = 2;
        RecSelezione& r = RigheSelezione[1];
        r.Valida = -1;
        r.RigaGriglia = 1;
        r.NumeroStadi = 2;
        r.TipoIngresso = st.TipoIngresso;
        r.N2 = g[QStringLiteral("n2")].toFloat();
        r.M2 = g[QStringLiteral("M2")].toFloat();
        r.Fs = g[QStringLiteral("Fs")].toFloat();
        r.Rapporto = g[QStringLiteral("i")].toFloat();
        r.Rn2 = g[QStringLiteral("Rn2")].toFloat();
        r.Tipo = g[st.Serie + QLatin1Char('1')];
        r.TipoForma = r.Tipo.chopped(1) + st.FormaUscita;
        r.FormaUscita = st.FormaUscita;
        r.AdattatoreIngresso = g[QStringLiteral("P")];
        r.Motore = g[QStringLiteral("Motpam")];
        r.SecondaForma = QString::fromLatin1(c.secondaForma);
        r.Albero = QString::fromLatin1(c.albero);
        r.Uscita.Flangia = QString::fromLatin1(c.flangia);
        r.Uscita.LatiFlangia = QString::fromLatin1(c.lati);
        ConfigMotore.Esecuzione = QStringLiteral("Normale");
        ConfigMotore.FormaFlangia = QString::fromLatin1(c.formaFlangia);
        PosizioneMontaggio = QStringLiteral("B3");
        CaricaRigaSelezione(1);
        return serie;
    }

    QTemporaryDir programma_, dati_;
    QString motori_;
    std::vector<QString> salvati_;
    int aperti_ = 0;
};

} // namespace

TEST_F(DisegniQuotatiTest, ADrawingOfEverySeriesShowsTheUnitsValues)
{
    // Set LUNAR_PNG_DISEGNI to a folder to look at the painted drawings.
    const QString cartellaPng = qEnvironmentVariable("LUNAR_PNG_DISEGNI");
    for (const Caso& c : Casi) {
        SCOPED_TRACE(c.serie);
        ServiziRegistrati servizi(Risposta::No);
        const QString serie = Seleziona(c);
        QString lista = TrovaFileWmf();
        FiltraListaParti(lista);
        UltimaParteDisegno = 9;
        ASSERT_EQ(CreaDisegniQuotati(QStringLiteral("Normale"), QString()), c.parti);
        EXPECT_EQ(UltimaParteDisegno, c.parti);
        EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(QFile::exists(CartellaDisegniTemporanei() + QStringLiteral("FileTmpWMF.wmf")));

        for (int n = 1; n <= c.parti; ++n) {
            SCOPED_TRACE(n);
            // Text by text, the template's placeholder against what the drawing shows.
            const QString modello = CercaFileWmf(SottoStringa(lista, static_cast<qint16>(n), QStringLiteral("|")), QString::fromLatin1(c.serie));
            // Without a release lever the lever mark "<" is hidden with the lever.
            QStringList segnaposti = Testi(modello);
            segnaposti.removeAll(QStringLiteral("<"));
            const QStringList valori = Testi(FileParteDisegno(n));
            ASSERT_EQ(valori.size(), segnaposti.size());
            ASSERT_FALSE(valori.isEmpty());
            for (qsizetype i = 0; i < valori.size(); ++i) {
                const QString& p = segnaposti.at(i);
                if (p == QLatin1String("$")) {
                    EXPECT_EQ(valori.at(i), ValoreFormaFlangia(ConfigMotore.FormaFlangia));
                } else {
                    bool numero = false;
                    Numero(valori.at(i), &numero);
                    EXPECT_TRUE(numero && valori.at(i) != p) << p.toStdString() << " -> " << valori.at(i).toStdString();
                }
            }
            // Series C's and F's UH, S's H and F and KZ's FA stand on no feet: no chain to
            // their holes, nor what is worked out from it (KZ's "3" runs from the output
            // axis; F's I is its motor axis over the output axis).
            const std::string_view serieCaso = c.serie, forma = c.forma;
            const bool senzaPiedi = forma == "UH" || forma == "H" || forma == "F" || forma == "FA";
            if ((serieCaso == "C" || serieCaso == "S" || serieCaso == "KZ" || serieCaso == "F") && senzaPiedi && n == 1) {
                const QStringList catena = serieCaso == "KZ" ? QStringList{QStringLiteral("G"), QStringLiteral("H"), QStringLiteral("I")}
                                           : serieCaso == "F" ? QStringList{QStringLiteral("G"), QStringLiteral("H")}
                                                              : QStringList{QStringLiteral("G"), QStringLiteral("H"), QStringLiteral("I"),
                                                                            QStringLiteral("3"), QStringLiteral("4")};
                for (const QString& q : catena)
                    EXPECT_FALSE(segnaposti.contains(q)) << q.toStdString();
            }
            for (const Controllo& k : c.controlli) {
                if (k.parte != n)
                    continue;
                const qsizetype i = segnaposti.indexOf(QString::fromLatin1(k.segnaposto));
                ASSERT_GE(i, 0) << k.segnaposto;
                const QString atteso = Riga(serie, motori_, QString::fromLatin1(k.sql)).begin()->second;
                bool ok = false;
                EXPECT_NEAR(Numero(valori.at(i), &ok), atteso.toDouble(), 0.051) << k.segnaposto << " " << k.sql;
            }
            EXPECT_TRUE(LeggiFileWmf(FileParteDisegno(n, true))) << "no black-and-white twin";
            // The twin is the drawing itself turned black and white, as a copy of its file makes it.
            const QString bianconero = CartellaDisegniTemporanei() + QStringLiteral("riferimentoBN.wmf");
            ASSERT_TRUE(CopiaWmfBN(FileParteDisegno(n), bianconero));
            EXPECT_EQ(LeggiFileWmf(FileParteDisegno(n, true)), LeggiFileWmf(bianconero)) << "another drawing's twin";

            QImage immagine(1300, 800, QImage::Format_RGB32);
            immagine.fill(Qt::white);
            {
                QPainter pittore(&immagine);
                ASSERT_TRUE(DisegnaFileWmf(pittore, FileParteDisegno(n), QRectF(0, 0, 1300, 800)));
            }
            int segni = 0;
            for (int y = 0; y < immagine.height(); y += 2)
                for (int x = 0; x < immagine.width(); x += 2)
                    segni += immagine.pixel(x, y) != qRgb(255, 255, 255);
            EXPECT_GT(segni, 2000);
            if (!cartellaPng.isEmpty())
                immagine.save(QDir(cartellaPng).filePath(QStringLiteral("disegno_%1_%2_%3.png").arg(QLatin1String(c.serie), QLatin1String(c.forma)).arg(n)));
        }
        DBSerie.Scollega();
    }
}

// A series C unit with a compact motor is drawn with each brake: none, DC and AC
// (whose input part has a table of its own), the motor as long as its brake's table says.
TEST_F(DisegniQuotatiTest, ACompactMotorIsDrawnWithEveryBrake)
{
    const Caso compatto{"C", "LunardestroC.mdb", "SELECT * FROM C_110 WHERE C1 = 'C633_' AND i = 101.2 AND Motcom = 'M4A4'",
                        "UD", "", "", "", "", "", 2, {}};
    for (const auto& [freno, tabella] : {std::pair{"", "TabCompatti_HT"}, {"FD", "TabCompatti_HT_FD"}, {"FA", "TabCompatti_HT_FA"}}) {
        SCOPED_TRACE(freno);
        ServiziRegistrati servizi(Risposta::No);
        const QString serie = Seleziona(compatto);
        StatoSelezione.TipoIngresso = RigheSelezione[1].TipoIngresso = QStringLiteral("S");
        RigheSelezione[1].Motore = QStringLiteral("M4A4");
        CaricaRigaSelezione(1);
        const QString esecuzione = *freno ? QStringLiteral("Autofrenante") : QStringLiteral("Normale");
        ASSERT_EQ(CreaDisegniQuotati(esecuzione, QString::fromLatin1(freno)), 2);
        EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(QLatin1Char('\n')).toStdString();
        const QString lc = Riga(serie, motori_, QStringLiteral("SELECT LC FROM %1 WHERE Tipo = 'C633' AND Motore = 'M4A'")
                                                    .arg(QLatin1String(tabella))).begin()->second;
        EXPECT_TRUE(Testi(FileParteDisegno(1)).contains(QString::number(lc.toDouble()))) << lc.toStdString();
        // Set LUNAR_PNG_DISEGNI to a folder to look at the painted drawings.
        if (const QString cartella = qEnvironmentVariable("LUNAR_PNG_DISEGNI"); !cartella.isEmpty())
            for (int n = 1; n <= 2; ++n) {
                QImage immagine(1300, 800, QImage::Format_RGB32);
                immagine.fill(Qt::white);
                QPainter pittore(&immagine);
                DisegnaFileWmf(pittore, FileParteDisegno(n), QRectF(0, 0, 1300, 800));
                pittore.end();
                immagine.save(QDir(cartella).filePath(QStringLiteral("compatto_C63_UD_%1_%2.png").arg(QLatin1String(*freno ? freno : "senza")).arg(n)));
            }
        DBSerie.Scollega();
    }
}

// The statement of the first grid row of a unit type ("F703", "KZR 105") that meets
// `condizione`, over the series' grid tables, single-speed motors' first ("" when
// none has one).
QString RigaGriglia(const QString& db, const QString& serie, const QString& tipo, const QString& condizione)
{
    const QString nomi = QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND (name GLOB '%1_[0-9]*' OR "
                                        "name GLOB '%1[0-9]*_[0-9]*') ORDER BY name GLOB '%1_[0-9]*' DESC, name").arg(serie);
    for (const QStringList& t : LeggiSqlite(db, nomi)) {
        const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = '%3_' AND %4").arg(t.at(0), serie + u'1', tipo, condizione);
        if (!LeggiSqlite(db, sql + QStringLiteral(" LIMIT 1")).empty())
            return sql;
    }
    return {};
}

// A catalogue keyed by form alone: the output rows of series C, F, S
// and KZ by form and bore folded back into the form's row (KZ 72 keeps its rows by shaft
// code, which that catalogue has; series C reads row "U" for the first part). Every hollow unit is still drawn, from the form's
// row; without the AC brake's input table the message names the table.
TEST_F(DisegniQuotatiTest, ACatalogueKeyedByFormDrawsEveryHollowUnit)
{
    struct Serie {
        const char* codice;
        const char* file;
        const char* righeForo;   // the rows by bore
    };
    const Serie serie[] = {{"C", "LunardestroC.mdb", "Forma GLOB 'U[A-Z]*[0-9]*'"},
                           {"F", "LunardestroF.mdb", "Forma GLOB 'U[HS][0-9]*'"},
                           {"S", "LunardestroS.mdb", "Forma GLOB 'H[0-9]*' OR Forma GLOB 'HF[0-9]*'"},
                           {"KZ", "Lunardestrokz.mdb", "Forma GLOB 'FH[0-9]*' AND Grandezza <> 'KZ72'"}};
    const QRegularExpression chiave(QStringLiteral("^(KZR|KZ|[CFS])(\\d+)([A-Z]+)$"));
    QStringList falliti;
    int casi = 0;
    // Each size, form, bore and flange once: series KZ's two variants share their rows,
    // and the grid lists some sizes under one of them only. A size no grid row offers
    // is checked by the row its drawing would read.
    struct Unita {
        bool disegnata = false;
        QString db, serie, uscita, bore, flangia;
        qint16 grandezza = 0;
    };
    std::map<QString, Unita> unita;
    for (const Serie& s : serie) {
        const QString codice = QString::fromLatin1(s.codice);
        const QString db = Copia(s.file);
        const QString conta = QStringLiteral("SELECT count(*) FROM TabComuniforme WHERE ") + QLatin1String(s.righeForo);
        ASSERT_GT(LeggiSqlite(db, conta).at(0).at(0).toInt(), 10) << s.codice;
        EseguiSql(db, {QStringLiteral("DELETE FROM TabComuniforme WHERE ") + QLatin1String(s.righeForo)});
        int serieCasi = 0;
        for (const QStringList& riga : LeggiSqlite(db, QStringLiteral("SELECT Tipo, D1, D2, D3 FROM AlberiCavo"))) {
            const QRegularExpressionMatch m = chiave.match(riga.at(0));
            ASSERT_TRUE(m.hasMatch()) << riga.at(0).toStdString();
            const bool kz = codice == QLatin1String("KZ");
            const QString tipo = m.captured(1) + (kz ? QStringLiteral(" ") : QString()) + m.captured(2);
            const QString griglia = RigaGriglia(db, codice, tipo, QStringLiteral("Motpam <> ''"));
            const QString uscita = m.captured(3);
            const QString gruppo = codice + (kz ? m.captured(2) : m.captured(2).chopped(1));
            // Series S: without a flange and with each flange letter the form takes.
            QStringList flange = {QString()};
            if (codice == QLatin1String("S"))
                for (const char* lettera : {"A", "B", "C"})
                    if (!LeggiSqlite(db, QStringLiteral("SELECT 1 FROM TabComuniforme WHERE Grandezza = '%1' AND Forma = '%2'")
                                             .arg(gruppo, uscita + QLatin1String(lettera))).empty())
                        flange << QString::fromLatin1(lettera);
            const QByteArray sql = griglia.toUtf8(), forma = uscita.toUtf8();
            for (const QString& bore : riga.mid(1)) {
                if (bore.isEmpty())
                    continue;
                const QByteArray foro = bore.toUtf8();
                for (const QString& flangia : flange) {
                    const QString caso = QStringLiteral("%1 %2 bore %3 flange '%4'").arg(gruppo, uscita, bore, flangia);
                    const qint16 grandezza = static_cast<qint16>((kz ? m.captured(2) : m.captured(2).chopped(1)).toInt());
                    Unita& u = unita.try_emplace(caso, Unita{false, db, codice, uscita, bore, flangia, grandezza}).first->second;
                    if (griglia.isEmpty() || u.disegnata)
                        continue;
                    u.disegnata = true;
                    const QByteArray lettera = flangia.toUtf8();
                    const Caso c{s.codice, s.file, sql.constData(), forma.constData(), "", foro.constData(), lettera.constData(),
                                 flangia.isEmpty() ? "" : "1", "", 0, {}};
                    ServiziRegistrati servizi(Risposta::No);
                    Seleziona(c, db);
                    if (CreaDisegniQuotati(QStringLiteral("Normale"), QString()) == 0 || !servizi.messaggi.isEmpty())
                        falliti << caso + QStringLiteral(": ") + servizi.messaggi.join(QStringLiteral(" | "));
                    ++serieCasi;
                    DBSerie.Scollega();
                }
            }
        }
        EXPECT_GT(serieCasi, 10) << s.codice;
        casi += serieCasi;
    }
    for (const auto& [caso, u] : unita) {
        if (u.disegnata)
            continue;
        StatoSelezione.Serie = SelezioneCorrente.Serie = u.serie;
        SelezioneCorrente.Grandezza = u.grandezza;
        SelezioneCorrente.Uscita = u.uscita;
        SelezioneCorrente.Albero = u.bore;
        SelezioneCorrente.Flangia = u.flangia;
        SelezioneCorrente.LatiFlangia = u.flangia.isEmpty() ? QString() : QStringLiteral("1");
        CodiciParteDisegno codici;
        for (int n = 1; n <= (u.serie == QLatin1String("F") ? 2 : 1); ++n)
            CodiciUscitaParte(n, QString(), codici);
        const QString riga = QStringLiteral("SELECT 1 FROM TabComuniforme WHERE Grandezza = '%1' AND Forma = '%2'")
                                 .arg(u.serie + QString::number(u.grandezza));
        if (codici.ripiego.isEmpty() || !LeggiSqlite(u.db, riga.arg(codici.uscita)).empty() || LeggiSqlite(u.db, riga.arg(codici.ripiego)).empty())
            falliti << caso + QStringLiteral(" (no grid row): reads ") + codici.uscita + QStringLiteral(", then ") + codici.ripiego;
        ++casi;
    }
    EXPECT_TRUE(falliti.isEmpty()) << falliti.size() << " of " << casi << ":\n" << falliti.join(u'\n').toStdString();

    // The same copy of series F without the AC brake's input table: a compact motor with
    // that brake is not drawn, and the message says which table is missing.
    const QString db = dati_.filePath(QStringLiteral("LunardestroF.mdb"));
    EseguiSql(db, {QStringLiteral("DROP TABLE Ass_WMF_Entrata_Comp_FA")});
    const QString griglia = RigaGriglia(db, QStringLiteral("F"), QStringLiteral("F603"), QStringLiteral("Motcom = 'M4A4'"));
    ASSERT_FALSE(griglia.isEmpty());
    const QByteArray sql = griglia.toUtf8();
    const Caso compatto{"F", "LunardestroF.mdb", sql.constData(), "UP", "", "", "", "", "", 0, {}};
    ServiziRegistrati servizi(Risposta::No);
    Seleziona(compatto, db);
    StatoSelezione.TipoIngresso = RigheSelezione[1].TipoIngresso = QStringLiteral("S");
    RigheSelezione[1].Motore = QStringLiteral("M4A4");
    CaricaRigaSelezione(1);
    EXPECT_EQ(CreaDisegniQuotati(QStringLiteral("Autofrenante"), QStringLiteral("FA")), 0);
    ASSERT_EQ(servizi.messaggi.size(), 1) << servizi.messaggi.join(u'|').toStdString();
    EXPECT_TRUE(servizi.messaggi.front().contains(QLatin1String("\"Ass_WMF_Entrata_Comp_FA\""))) << servizi.messaggi.front().toStdString();
}

// Every compact brake motor of every series, with either brake and each lever code in
// turn, is drawn with its release lever as an IEC brake motor is: the template's lever
// parts turned black and its mark printing the lever's value (the table's LF). Each
// motor once a brake, and each input template (a type's entrance) once a brake.
TEST_F(DisegniQuotatiTest, EveryCompactBrakeMotorIsDrawnWithItsLever)
{
    struct Serie {
        const char* codice;
        const char* file;
        const char* forma;
        const char* secondaForma;
    };
    const Serie serie[] = {{"C", "LunardestroC.mdb", "UP", ""}, {"A", "LunardestroA.mdb", "S", "N"},
                           {"F", "LunardestroF.mdb", "UP", ""}, {"S", "LunardestroS.mdb", "P", ""}};
    const char* leve[] = {"AA", "AB", "AC", "AD"};
    QStringList falliti;
    int casi = 0;
    for (const Serie& s : serie) {
        const QString codice = QString::fromLatin1(s.codice);
        const QString db = Copia(s.file);
        int serieCasi = 0;
        for (const char* freno : {"FA", "FD"}) {
            std::set<QString> fatti;
            for (const QStringList& r : LeggiSqlite(db, QStringLiteral("SELECT Tipo, Motore, LF, Entrata FROM TabCompatti_HT_") + QLatin1String(freno))) {
                const bool motore = fatti.insert(r.at(1)).second, modello = fatti.insert(r.at(0) + u' ' + r.at(3)).second;
                if (!motore && !modello)
                    continue;
                // The grid row of the motor, or (a motor no grid row of the type lists)
                // another compact motor's row of the type, with this motor in its place.
                QString griglia = RigaGriglia(db, codice, r.at(0), QStringLiteral("Motcom LIKE '%1_'").arg(r.at(1)));
                if (griglia.isEmpty())
                    griglia = RigaGriglia(db, codice, r.at(0), QStringLiteral("Motcom <> ''"));
                const QString caso = QStringLiteral("%1 %2 %3").arg(r.at(0), r.at(1), QLatin1String(freno));
                if (griglia.isEmpty()) {
                    falliti << caso + QStringLiteral(": no grid row");
                    continue;
                }
                const QByteArray sql = griglia.toUtf8();
                const Caso c{s.codice, s.file, sql.constData(), s.forma, s.secondaForma, "", "", "", "", 0, {}};
                ServiziRegistrati servizi(Risposta::No);
                Seleziona(c, db);
                StatoSelezione.TipoIngresso = RigheSelezione[1].TipoIngresso = QStringLiteral("S");
                RigheSelezione[1].Motore = r.at(1) + Riga(db, motori_, griglia).at(QStringLiteral("Motcom")).right(1);
                CaricaRigaSelezione(1);
                ConfigMotore.Leva = QString::fromLatin1(leve[casi++ % 4]);
                const QString lista = TrovaFileWmf();
                if (CreaDisegniQuotati(QStringLiteral("Autofrenante"), QString::fromLatin1(freno)) == 0 || !servizi.messaggi.isEmpty()) {
                    falliti << caso + QStringLiteral(": not drawn ") + servizi.messaggi.join(QStringLiteral(" | "));
                } else {
                    const QString modelloParte = CercaFileWmf(SottoStringa(lista, 1, QStringLiteral("|")), codice);
                    const auto valori = ValoriSegnaposto(modelloParte, FileParteDisegno(1));
                    const auto leva = valori.find(QStringLiteral("<"));
                    const QString atteso = QString::number(r.at(2).toDouble());
                    if (leva == valori.end() || leva->second != atteso)
                        falliti << caso + QStringLiteral(": lever mark ") + (leva == valori.end() ? QStringLiteral("missing") : leva->second)
                                       + QStringLiteral(", LF ") + atteso;
                    // Once a series, painted: the template's lever, black on the drawing.
                    if (serieCasi == 0) {
                        const auto dipingi = [](const QString& file) {
                            QImage immagine(1300, 800, QImage::Format_RGB32);
                            immagine.fill(Qt::white);
                            QPainter pittore(&immagine);
                            DisegnaFileWmf(pittore, file, QRectF(0, 0, 1300, 800));
                            return immagine;
                        };
                        const QImage prima = dipingi(modelloParte), dopo = dipingi(FileParteDisegno(1));
                        EXPECT_GT(ContaPixel(prima, kColoreLevaCiano) + ContaPixel(prima, kColoreLevaBlu), 50) << caso.toStdString();
                        EXPECT_EQ(ContaPixel(dopo, kColoreLevaCiano) + ContaPixel(dopo, kColoreLevaBlu), 0) << caso.toStdString();
                    }
                }
                ++serieCasi;
                DBSerie.Scollega();
            }
        }
        EXPECT_GT(serieCasi, 20) << s.codice;
    }
    ConfigMotore.Leva.clear();
    EXPECT_TRUE(falliti.isEmpty()) << falliti.size() << " of " << casi << ":\n" << falliti.join(u'\n').toStdString();
}

TEST_F(DisegniQuotatiTest, AFailedDrawingCountsNoPartAndSaysWhy)
{
    ServiziRegistrati servizi(Risposta::No);
    // A catalogue without the common dimensions of size 160, in this test's copy.
    EseguiSql(Copia(Casi[0].file), {QStringLiteral("DELETE FROM TabComune WHERE Grandezza = 'C160'")});
    Seleziona(Casi[0]);
    ASSERT_EQ(CreaDisegniQuotati(QStringLiteral("Normale"), QString()), 2);
    // Another unit without a TabComune row (size 160): the parts of the drawing before
    // are gone, and the count no longer names them.
    RigheSelezione[1].TipoForma = QStringLiteral("C1603UH");
    CaricaRigaSelezione(1);
    EXPECT_EQ(CreaDisegniQuotati(QStringLiteral("Normale"), QString()), 0);
    EXPECT_EQ(UltimaParteDisegno, 0);
    EXPECT_EQ(servizi.messaggi, QStringList{QStringLiteral("Disegno non abilitato per dimensioni in ciclo 2")});
    EXPECT_FALSE(QFile::exists(FileParteDisegno(1)));
    EXPECT_FALSE(QFile::exists(FileParteDisegno(1, true)));

    // No template row for the output code.
    servizi.messaggi.clear();
    SelezioneCorrente.Uscita = QStringLiteral("XX");
    EXPECT_EQ(CreaDisegniQuotati(QStringLiteral("Normale"), QString()), 0);
    EXPECT_EQ(servizi.messaggi, QStringList{QStringLiteral("WMF Database assente")});

    // The templates cannot be found: the data folder holds no drawings (and a new
    // program folder no copies extracted before).
    servizi.messaggi.clear();
    CaricaRigaSelezione(1);
    const QTemporaryDir vuota, nuovoProgramma;
    PathDati = vuota.path() + QLatin1Char('/');
    PathProgramma = nuovoProgramma.path() + QLatin1Char('/');
    EXPECT_EQ(CreaDisegniQuotati(QStringLiteral("Normale"), QString()), 0);
    EXPECT_EQ(servizi.messaggi, QStringList{QStringLiteral("disegno non trovato, file ") + PathDati
                                            + QStringLiteral("Disegni/WMF/C_IN_P_160_CAVO.WMF Inesistente")})
        << servizi.messaggi.join(QLatin1Char('\n')).toStdString();

    // A brake motor of series C with an AC brake reads the motor table of that brake.
    servizi.messaggi.clear();
    PathDati = CartellaCatalogo() + QLatin1Char('/');
    ConfigMotore.Esecuzione = QStringLiteral("Autofrenante");
    ConfigMotore.Freno = QStringLiteral("FA");
    RigheSelezione[1].TipoForma = QStringLiteral("C633UH");
    CaricaRigaSelezione(1);
    EXPECT_EQ(CreaDisegniQuotati(QStringLiteral("Autofrenante"), QStringLiteral("FA")), 2);
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DisegniQuotatiTest, AHollowShaftPrintsAndDrawsTheBoreItsDesignationNames)
{
    struct Unita {
        const char* serie;
        const char* file;
        const char* tipo;   // the grid's type
        const char* forma;
        const char* secondaForma;
        const char* albero;
        const char* flangia;
        const char* designazione;
    };
    // Bores other than the size's first, as a user picks them; series C and A read
    // theirs by the bore already and must stay right.
    const Unita unita[] = {
        {"F", "LunardestroF.mdb", "F1103_", "UH", "", "90", "B", "F 110 3 UH90 FB"},
        {"KZ", "Lunardestrokz.mdb", "KZR 105_", "FH", "", "50", "1", "KZR 105 FH 50F1"},
        {"S", "LunardestroS.mdb", "S502_", "H", "", "40", "A", "S 50 2 H40FA"},
        {"S", "LunardestroS.mdb", "S202_", "HF", "", "20", "", "S 20 2 HF20"},
        {"S", "LunardestroS.mdb", "S402_", "H", "", "35", "B", "S 40 2 H35FB"},
        {"C", "LunardestroC.mdb", "C633_", "UH", "", "50", "", "C 63 3 UH50"},
        {"A", "LunardestroA.mdb", "A803_", "H", "U", "70", "", "A 80 3 UH70"},
    };
    for (const Unita& u : unita) {
        SCOPED_TRACE(u.designazione);
        ServiziRegistrati servizi(Risposta::No);
        // The unit's first gearmotor row with an IEC motor, in whichever power table holds it.
        const QString serie = Copia(u.file);
        std::string griglia;
        sqlite3* db = nullptr;
        sqlite3_open_v2(serie.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        const QString tabelle = QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name GLOB '%1_[0-9]*'").arg(QLatin1String(u.serie));
        sqlite3_prepare_v2(db, tabelle.toUtf8().constData(), -1, &st, nullptr);
        while (griglia.empty() && sqlite3_step(st) == SQLITE_ROW) {
            const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = '%3' AND Motpam <> ''")
                                    .arg(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))),
                                         QLatin1String(u.serie) + QLatin1Char('1'), QLatin1String(u.tipo));
            sqlite3_stmt* riga = nullptr;
            if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &riga, nullptr) == SQLITE_OK && sqlite3_step(riga) == SQLITE_ROW)
                griglia = sql.toStdString();
            sqlite3_finalize(riga);
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        ASSERT_FALSE(griglia.empty());
        const bool kz = QLatin1String(u.serie) == QLatin1String("KZ");
        const Caso c{u.serie, u.file, griglia.c_str(), u.forma, u.secondaForma, u.albero, u.flangia,
                     *u.flangia ? "1" : "", kz ? "B5" : "", 0, {}};
        Seleziona(c);
        ASSERT_TRUE(CreaDesignazioneRiduttore().simplified().startsWith(QLatin1String(u.designazione)))
            << CreaDesignazioneRiduttore().toStdString();
        QString lista = TrovaFileWmf();
        FiltraListaParti(lista);
        const qint16 parti = CreaDisegniQuotati(QStringLiteral("Normale"), QString());
        ASSERT_GT(parti, 0) << servizi.messaggi.join(QLatin1Char('\n')).toStdString();
        const double bore = QString::fromLatin1(u.albero).toDouble();
        int stampati = 0;
        for (int n = 1; n <= parti; ++n) {
            SCOPED_TRACE(n);
            QStringList segnaposti = Testi(CercaFileWmf(SottoStringa(lista, static_cast<qint16>(n), QStringLiteral("|")),
                                                        QString::fromLatin1(u.serie)));
            segnaposti.removeAll(QStringLiteral("<"));
            const QStringList valori = Testi(FileParteDisegno(n));
            ASSERT_EQ(segnaposti.size(), valori.size());
            for (qsizetype i = 0; i < segnaposti.size(); ++i)
                if (segnaposti.at(i) == QLatin1String("D")) {
                    bool ok = false;
                    EXPECT_EQ(Numero(valori.at(i), &ok), bore);
                    ++stampati;
                }
            // Drawn as long as it says, at the scale of the part.
            const std::optional<FileWmf> f = LeggiFileWmf(FileParteDisegno(n));
            ASSERT_TRUE(f);
            const std::vector<QuotaNumerica> quote = QuoteNumeriche(*f);
            const std::optional<double> k = ScalaQuote(quote);
            for (const QuotaNumerica& q : quote) {
                if (k && q.valore == bore) {
                    EXPECT_NEAR(q.linea.length(), *k * bore, std::max(0.05 * *k * bore, 1.5));
                }
            }
        }
        EXPECT_GT(stampati, 0) << "no drawing part prints the bore";
        DBSerie.Scollega();
    }
}

TEST(CodiciDisegno, EachSeriesReadsItsPartsWithItsOutputAndFormCodes)
{
    struct Caso {
        const char* serie;
        const char* uscita;
        const char* flangia;
        const char* lati;
        const char* albero;
        qint16 grandezza;
        int parte;
        const char* voce;
        const char* attesi;   // output code | form code 1 | form code 2 | fallback row
    };
    const Caso casi[] = {
        // series C reads the unit's own row: form, bore of a hollow shaft, flange letter;
        // without it the form's own row ("U" for part 1, the output code for part 2)
        {"C", "UH", "A", "1", "35", 41, 1, "", "UH35A|||U"},
        {"C", "UHF", "A", "1", "35", 41, 1, "", "UH35A|||U"},   // the quick code names the flange
        {"C", "FA", "A", "1", "", 41, 1, "", "FAA|||"},
        {"C", "UPF", "B", "1", "", 41, 2, "", "UPF|UP|UFB|"},
        {"C", "UF", "B", "1", "", 41, 2, "", "UFB||UFB|"},
        {"C", "UH", "B", "1", "40", 41, 2, "", "UH40B|||U"},
        {"C", "UH", "", "", "40", 41, 2, "", "UH40|||UH"},
        {"C", "UH", "B", "1", "", 41, 3, "/UP/C_UF_X.WMF", "UFB|||"},   // by the file name, not the folder
        {"A", "NH", "AB", "1/2", "50", 80, 2, "", "H50|FA|FB|"},
        {"A", "US", "AB", "1/2", "", 80, 3, "", "FA|FA|FB|"},
        {"A", "US", "AB", "2", "", 80, 4, "", "FB||FB|"},
        // every series reads a hollow shaft's row by its bore; series F, S and KZ, in a
        // catalogue without rows by bore, the form's row (size 72 of KZ keeps its code)
        {"F", "H", "", "", "40", 50, 1, "", "H40|||H"},
        {"F", "UH", "C", "1", "40", 50, 2, "", "UH40|FC||UH"},
        {"F", "UH", "B", "1", "110", 110, 2, "", "UH110|FB||UH"},
        {"F", "UP", "B", "1", "", 110, 2, "", "UP|FB||"},
        // series KZ and S set no form codes: they keep what they held
        {"KZ", "FR", "", "", "A", 72, 1, "", "FCA|old|old|"},
        {"KZ", "FR", "", "", "", 50, 1, "", "FC|old|old|"},
        {"KZ", "FH", "1", "1", "50", 105, 1, "", "FH50|old|old|FH"},
        {"S", "H", "A", "1", "", 30, 2, "", "HA|old|old|"},
        {"S", "H", "A", "1", "40", 50, 1, "", "H40A|old|old|HA"},
        {"S", "HF", "", "", "20", 20, 1, "", "HF20|old|old|HF"},
        // a bore of "0" is none
        {"F", "UP", "", "", "0", 50, 2, "", "UP|||"},
        {"S", "P", "", "", "0", 30, 1, "", "P|old|old|"},
        {"KZ", "FA", "", "", "0", 50, 1, "", "FA|old|old|"},
        {"KZ", "FH", "", "", "0", 72, 1, "", "FH|old|old|"},
    };
    for (const Caso& c : casi) {
        StatoSelezione.Serie = QString::fromLatin1(c.serie);
        SelezioneCorrente.Uscita = QString::fromLatin1(c.uscita);
        SelezioneCorrente.Flangia = QString::fromLatin1(c.flangia);
        SelezioneCorrente.LatiFlangia = QString::fromLatin1(c.lati);
        SelezioneCorrente.Albero = QString::fromLatin1(c.albero);
        SelezioneCorrente.Grandezza = c.grandezza;
        CodiciParteDisegno codici{QStringLiteral("U"), QStringLiteral("old"), QStringLiteral("old"), QStringLiteral("old")};
        CodiciUscitaParte(c.parte, QString::fromLatin1(c.voce), codici);
        EXPECT_EQ(codici.uscita + QLatin1Char('|') + codici.forma1 + QLatin1Char('|') + codici.forma2 + QLatin1Char('|') + codici.ripiego,
                  QString::fromLatin1(c.attesi))
            << c.serie << " " << c.uscita << " bore " << c.albero << " part " << c.parte;
    }
    StatoSelezione = {};
    SelezioneCorrente = {};
}
