// Every output form of the sample catalogue is drawn as its designation says: a hollow
// shaft hollow, with its bore as D, an output flange where the unit has one, and feet
// only under a form that stands on them.
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "common/test_support.h"
#include "drawings/dimension_drawings.h"
#include "drawings/drawing_parts.h"
#include "drawings/drawing_variables.h"
#include "drawings/wmf_edit.h"
#include "drawings/wmf_file.h"
#include "drawings/wmf_records.h"
#include "common/drawn_values.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "foundation/numbers.h"
#include "selection_state/records.h"

namespace {

// What an end view draws round its output axis, read from its circles: the axis is
// the centre most circles share; a hollow shaft is an empty circle (the bore) inside
// a filled one a little larger (the sleeve); a flange is a circle there much larger
// than the shaft.
struct UscitaDisegnata {
    bool cava = false;
    bool flangia = false;
};

UscitaDisegnata LeggiUscita(const FileWmf& f)
{
    struct Cerchio {
        int x, y, d;
        bool vuoto;
    };
    std::vector<Cerchio> cerchi;
    std::vector<std::optional<std::optional<PennelloWmf>>> oggetti;   // slot: free, or a brush or not
    bool vuoto = false;
    const auto crea = [&](std::optional<PennelloWmf> p) {
        for (auto& o : oggetti)
            if (!o) {
                o = p;
                return;
            }
        oggetti.push_back(p);
    };
    const auto parametro = [](const RecordWmf& r, int i) {
        return static_cast<qint16>(static_cast<quint8>(r.parametri.at(2 * i)) | (static_cast<quint8>(r.parametri.at(2 * i + 1)) << 8));
    };
    for (const RecordWmf& r : f.record) {
        if (r.nascosto)
            continue;
        switch (r.funzione) {
        case wmf::CreateBrushIndirect: crea(LeggiPennello(r)); break;
        case wmf::CreatePenIndirect: case wmf::CreateFontIndirect: case wmf::CreatePalette:
        case wmf::CreatePatternBrush: case wmf::DibCreatePatternBrush: case wmf::CreateRegion:
            crea(std::nullopt);
            break;
        case wmf::DeleteObject:
            if (const auto i = static_cast<size_t>(parametro(r, 0)); i < oggetti.size())
                oggetti[i].reset();
            break;
        case wmf::SelectObject:
            if (const auto i = static_cast<size_t>(parametro(r, 0)); i < oggetti.size() && oggetti[i] && *oggetti[i])
                vuoto = (*oggetti[i])->Vuoto();
            break;
        case wmf::Ellipse: {
            const int basso = parametro(r, 0), destra = parametro(r, 1), alto = parametro(r, 2), sinistra = parametro(r, 3);
            cerchi.push_back({(sinistra + destra) / 2, (alto + basso) / 2, std::abs(destra - sinistra), vuoto});
            break;
        }
        default: break;
        }
    }
    const auto concentrici = [](const Cerchio& a, const Cerchio& b) { return std::abs(a.x - b.x) <= 2 && std::abs(a.y - b.y) <= 2; };
    const Cerchio* asse = nullptr;
    long migliore = 0;
    for (const Cerchio& c : cerchi) {
        const long n = std::count_if(cerchi.cbegin(), cerchi.cend(), [&](const Cerchio& o) { return concentrici(c, o); });
        if (n > migliore) {
            migliore = n;
            asse = &c;
        }
    }
    UscitaDisegnata u;
    if (!asse)
        return u;
    int minimo = 1 << 30, massimo = 0;
    for (const Cerchio& c : cerchi)
        if (concentrici(*asse, c)) {
            minimo = std::min(minimo, c.d);
            massimo = std::max(massimo, c.d);
        }
    for (const Cerchio& foro : cerchi)
        for (const Cerchio& manicotto : cerchi)
            u.cava = u.cava
                || (concentrici(*asse, foro) && concentrici(*asse, manicotto) && foro.vuoto && !manicotto.vuoto
                    && foro.d == minimo && manicotto.d > foro.d && manicotto.d < 1.6 * foro.d);
    u.flangia = massimo >= 1.6 * minimo;
    return u;
}

// How many hidden edges (dashed lines) a view draws: series F's side view shows its
// hollow shaft's bore so, through the housing along the motor axis.
int LineeNascoste(const FileWmf& f)
{
    std::vector<std::optional<int>> stili;   // slot: free, or a pen's style (-1 for another object)
    int stile = 0, linee = 0;
    const auto crea = [&](int s) {
        for (auto& o : stili)
            if (!o) {
                o = s;
                return;
            }
        stili.push_back(s);
    };
    for (const RecordWmf& r : f.record) {
        if (r.nascosto || r.parametri.size() < 2)
            continue;
        const auto i = static_cast<size_t>(static_cast<quint8>(r.parametri.at(0)) | (static_cast<quint8>(r.parametri.at(1)) << 8));
        switch (r.funzione) {
        case wmf::CreatePenIndirect: crea(static_cast<int>(i & 0x0F)); break;
        case wmf::CreateBrushIndirect: case wmf::CreateFontIndirect: case wmf::CreatePalette:
        case wmf::CreatePatternBrush: case wmf::DibCreatePatternBrush: case wmf::CreateRegion:
            crea(-1);
            break;
        case wmf::DeleteObject:
            if (i < stili.size())
                stili[i].reset();
            break;
        case wmf::SelectObject:
            if (i < stili.size() && stili[i] && *stili[i] >= 0)
                stile = *stili[i];
            break;
        case wmf::LineTo: linee += stile == 1; break;   // PS_DASH
        default: break;
        }
    }
    return linee;
}

// Whether a view stands its housing on feet: a plain rectangle right under the housing
// (the first rounded one: a side view's, before the view from above), at least as wide.
bool PiediDisegnati(const FileWmf& f)
{
    struct Rett {
        int sinistra, alto, destra, basso;
    };
    std::vector<Rett> piani, cassa;
    for (const RecordWmf& r : f.record) {
        if (r.nascosto || (r.funzione != wmf::Rectangle && r.funzione != wmf::RoundRect))
            continue;
        const int base = r.funzione == wmf::RoundRect ? 2 : 0;
        const auto p = [&](int i) {
            return static_cast<qint16>(static_cast<quint8>(r.parametri.at(2 * (base + i)))
                                       | (static_cast<quint8>(r.parametri.at(2 * (base + i) + 1)) << 8));
        };
        if (r.funzione == wmf::Rectangle)
            piani.push_back({p(3), p(2), p(1), p(0)});
        else if (cassa.empty())
            cassa.push_back({p(3), p(2), p(1), p(0)});
    }
    return std::any_of(piani.cbegin(), piani.cend(), [&](const Rett& piede) {
        return std::any_of(cassa.cbegin(), cassa.cend(), [&](const Rett& c) {
            return std::abs(piede.alto - c.basso) <= 2 && piede.basso > piede.alto && piede.sinistra <= c.sinistra + 2
                && piede.destra >= c.destra - 2;
        });
    });
}


} // namespace

TEST(DisegniPerForma, EveryOutputFormIsDrawnHollowOrSolidWithItsFlangeAsItsDesignationSays)
{
    ResetStatoGlobaleSelezione();
    const QTemporaryDir programma;
    const QString salvati[] = {PathDati, PathProgramma};
    PathDati = CartellaCatalogo() + QLatin1Char('/');
    PathProgramma = programma.path() + QLatin1Char('/');
    ServiziRegistrati servizi(Risposta::No);
    int casi = 0, cavi = 0, flangiati = 0, suPiedi = 0;
    // Each series: its database, the part that shows the output end on, the forms that
    // stand on feet (their description names feet, or a solid shaft mounted in B3...;
    // hollow shafts, flanges and the torque arm mount without), the forms whose
    // designation names a flange of their own, and the hollow shafts for a shrink disc
    // (one bore, none to choose).
    const auto testi = [](std::initializer_list<const char*> l) {
        QStringList t;
        for (const char* x : l)
            t << QString::fromLatin1(x);
        return t;
    };
    const struct {
        const char* serie;
        const char* file;
        qint16 vista;
        QStringList piedi, flangiaPropria, calettatore;
    } serie[] = {
        {"C", "LunardestroC.mdb", 2, testi({"UP", "UD", "UR"}), testi({"UF", "FA", "FC"}), {}},
        {"A", "LunardestroA.mdb", 2, testi({"ND", "UD"}), {}, testi({"NS", "US"})},
        {"F", "LunardestroF.mdb", 2, testi({"UP", "UD"}), {}, {}},
        {"S", "LunardestroS.mdb", 2, testi({"P"}), testi({"F", "FA", "HF"}), {}},
        {"KZ", "Lunardestrokz.mdb", 3, testi({"P", "V"}), testi({"FA", "FR", "FC", "FCR", "FH"}), {}},
    };
    for (const auto& x : serie) {
        const QString db = QDir(CartellaCatalogo()).filePath(QString::fromLatin1(x.file));
        DBSerie.SetDataBaseName(db);
        ASSERT_EQ(DBSerie.Collega(), -1);
        const QString k = QString::fromLatin1(x.serie);
        const bool kz = k == QLatin1String("KZ");
        // Every form the gear units are drawn with (not the codes of a form with its
        // output flange: series C's and F's quick codes, series S's form and letter,
        // series A's form and letters), at the largest size that has it, with its first
        // flange: a letter, or in series KZ the flange's side.
        const QString sql = kz
            ? QStringLiteral(
                  "SELECT h.Tipo, w.Uscita, replace(w.Size, '/', ''), c.D1, "
                  "(SELECT substr(MIN(f.Forma), length(w.Uscita) + 1) FROM TabComuniforme f "
                  "WHERE f.Grandezza = h.Tipo AND f.Forma GLOB w.Uscita || '[12]') "
                  "FROM TabellaWmf w JOIN TabHs h ON h.Tipo = 'KZ' || replace(w.Size, '/', '') "
                  "LEFT JOIN AlberiCavo c ON c.Tipo = h.Tipo || w.Uscita "
                  "WHERE w.Ingresso = 'HS' AND w.SottoTipo = 'KZ' AND h.Tipo = (SELECT 'KZ' || MAX(CAST(replace(x.Size, '/', '') AS INTEGER)) "
                  "FROM TabellaWmf x WHERE x.Ingresso = 'HS' AND x.SottoTipo = 'KZ' AND x.Uscita = w.Uscita) GROUP BY w.Uscita")
            : QStringLiteral(
                  "SELECT h.Tipo, w.Uscita, w.Size, c.D1, f.FA FROM TabellaWmf w JOIN TabHs h "
                  "ON substr(h.Tipo, %1, length(h.Tipo) - %1) = w.Size "
                  "LEFT JOIN AlberiCavo c ON c.Tipo = h.Tipo || w.Uscita LEFT JOIN Flangie f ON f.Tipo = h.Tipo || w.Uscita "
                  "WHERE w.Ingresso = 'HS' AND NOT (length(w.Uscita) = 3 AND w.Uscita LIKE '%F' AND '%2' IN ('C', 'F')) "
                  "AND NOT ('%2' = 'S' AND w.Uscita GLOB 'H[ABC]') AND NOT ('%2' = 'A' AND length(w.Uscita) > 2) "
                  "AND NOT ('%2' = 'F' AND length(w.Uscita) > 3) "
                  "AND CAST(w.Size AS INTEGER) = (SELECT MAX(CAST(x.Size AS INTEGER)) FROM TabellaWmf x "
                  "WHERE x.Ingresso = 'HS' AND x.Uscita = w.Uscita) GROUP BY w.Uscita")
                  .arg(k.size() + 1)
                  .arg(k);
        for (const QStringList& r : LeggiSqlite(db, sql)) {
            // Each form without flange, and with its first flange where it takes one; a
            // form with a flange of its own is drawn with it, and where it offers it as
            // an option (series C, KZ) always chooses it.
            const bool propria = x.flangiaPropria.contains(r.at(1));
            for (const bool conFlangia : {false, true}) {
                if (conFlangia ? r.at(4).isEmpty() : propria && !r.at(4).isEmpty())
                    continue;
                const QString lettera = kz ? r.at(4) : QStringLiteral("A");
                const QString caso = r.at(0) + QLatin1Char(' ') + r.at(1) + (conFlangia ? QStringLiteral(" flange ") + lettera : QString());
                SCOPED_TRACE(caso.toStdString());
                ++casi;
                StatoSelezione.Serie = k;
                StatoSelezione.TipoIngresso = QStringLiteral("HS");
                RecSelezioneCorrente& s = SelezioneCorrente;
                s = {};
                s.Serie = k;
                s.Grandezza = static_cast<qint16>(r.at(2).toInt());
                s.TipoRiduttore = r.at(0);
                s.CodiceIngresso = QStringLiteral("HS");
                s.Uscita = r.at(1);
                s.Albero = r.at(3);
                s.Flangia = conFlangia ? lettera : QString();
                s.LatiFlangia = conFlangia ? QStringLiteral("1") : QString();
                servizi.messaggi.clear();
                QString lista = TrovaFileWmf();
                FiltraListaParti(lista);
                ASSERT_GE(CreaDisegniQuotati(QStringLiteral("Normale"), QString()), x.vista)
                    << servizi.messaggi.join(QLatin1Char('\n')).toStdString();
                // Series KZ, a worm unit, shows its output end on in its side view, and
                // in its output view from the side: a hollow one's bore as hidden edges.
                const std::optional<FileWmf> vista = LeggiFileWmf(FileParteDisegno(kz ? 1 : x.vista));
                ASSERT_TRUE(vista);
                const UscitaDisegnata u = LeggiUscita(*vista);
                const bool cava = !r.at(3).isEmpty() || x.calettatore.contains(r.at(1));
                EXPECT_EQ(u.cava, cava);
                EXPECT_EQ(u.flangia, conFlangia || propria);
                if (kz) {
                    const std::optional<FileWmf> uscita = LeggiFileWmf(FileParteDisegno(x.vista));
                    ASSERT_TRUE(uscita);
                    EXPECT_FALSE(LeggiUscita(*uscita).cava) << "output view: the shaft from the side";
                    EXPECT_EQ(LineeNascoste(*uscita) > 0, cava) << "output view";
                }
                // Series A and S show the output end on in their side view too; series F,
                // with parallel shafts, along the motor axis: a hollow one's bore as hidden
                // edges through the housing.
                if (!kz && k != QLatin1String("C")) {
                    const std::optional<FileWmf> laterale = LeggiFileWmf(FileParteDisegno(1));
                    ASSERT_TRUE(laterale);
                    if (k == QLatin1String("F")) {
                        EXPECT_FALSE(LeggiUscita(*laterale).cava) << "side view: the output end on";
                        EXPECT_EQ(LineeNascoste(*laterale) > 0, cava) << "side view";
                    } else {
                        EXPECT_EQ(LeggiUscita(*laterale).cava, cava) << "side view";
                    }
                }
                cavi += cava;
                flangiati += conFlangia || propria;
                // Feet on every view of the housing, or on none.
                const bool piedi = x.piedi.contains(r.at(1));
                suPiedi += piedi;
                for (int n = 1; n <= UltimaParteDisegno; ++n) {
                    const std::optional<FileWmf> parte = LeggiFileWmf(FileParteDisegno(n));
                    ASSERT_TRUE(parte);
                    EXPECT_EQ(PiediDisegnati(*parte), piedi) << "part " << n;
                }
                // The bore the designation names is what D says, on every part that shows D.
                if (!r.at(3).isEmpty()) {
                    for (int n = 1; n <= UltimaParteDisegno; ++n) {
                        const QString modello = CercaFileWmf(SottoStringa(lista, static_cast<qint16>(n), QStringLiteral("|")), k);
                        const std::map<QString, QString> v = ValoriSegnaposto(modello, FileParteDisegno(n));
                        if (v.contains(QStringLiteral("D"))) {
                            EXPECT_EQ(v.at(QStringLiteral("D")).toDouble(), r.at(3).toDouble()) << "part " << n;
                        }
                    }
                }
                // The flange of series S and KZ: the end view's P is its diameter.
                if ((conFlangia || propria) && (kz || k == QLatin1String("S"))) {
                    const QString modello = CercaFileWmf(SottoStringa(lista, x.vista, QStringLiteral("|")), k);
                    const std::map<QString, QString> v = ValoriSegnaposto(modello, FileParteDisegno(x.vista));
                    // Series KZ reads FR by FC's rows.
                    const QString forma = !kz ? r.at(1) + s.Flangia : r.at(1) == QLatin1String("FR") ? QStringLiteral("FC") : r.at(1);
                    const std::vector<QStringList> p = LeggiSqlite(
                        db, QStringLiteral("SELECT P FROM TabComuniforme WHERE Grandezza = '%1%2' AND Forma = '%3'").arg(k, r.at(2), forma));
                    ASSERT_EQ(p.size(), 1u);
                    ASSERT_TRUE(v.contains(QStringLiteral("P")));
                    EXPECT_EQ(v.at(QStringLiteral("P")).toDouble(), p.front().at(0).toDouble());
                }
            }
        }
        DBSerie.Scollega();
    }
    // The walk met hollow shafts, flanges and feet, and every form.
    EXPECT_GT(casi, 35);
    EXPECT_GT(cavi, 7);
    EXPECT_GT(flangiati, 12);
    EXPECT_GT(suPiedi, 9);
    PathDati = salvati[0];
    PathProgramma = salvati[1];
    TabellaVariabiliWmf.clear();
    StatoSelezione = {};
    SelezioneCorrente = {};
}
