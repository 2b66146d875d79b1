// The sample catalogue's dimension drawings, filled by the program for a unit of every
// series and input kind: each printed value stands on a line as long as the value
// says, at the drawing's one scale.
//
// Which line a value labels: the dimension lines of a drawing are the straight,
// horizontal or vertical segments that end in an arrowhead (a filled triangle whose
// first point is the segment's end) at both ends. A dimension's value is written just
// above its line (horizontal) or just left of it (vertical, the text turned), over
// the line or, where the line is too short or its middle taken, slid along it, past an
// arrow at the most: the line a text labels is the one of its run nearest across to
// the text's anchor (within kVicino units) that reaches to within kOltre of it along
// the run. Leaders (a hole's diameter) and the flange form "$" label no length; the
// release lever's length "<" stands on its dimension line like every other value.
#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "drawings/dimension_drawings.h"
#include "drawings/drawing_parts.h"
#include "drawings/drawing_variables.h"
#include "drawings/metafile_class.h"
#include "drawings/wmf_edit.h"
#include "drawings/wmf_file.h"
#include "drawings/wmf_records.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "foundation/numbers.h"
#include "foundation/jet_functions.h"
#include "selection_state/records.h"
#include "drawing_overlaps.h"
#include "lettura_archivio.h"
#include "disegni_in_prova.h"
#include "series_support.h"

namespace {

constexpr double kVicino = 40;       // logical units across from a text's anchor to its line
constexpr double kOltre = 200;       // along the run, past the line's end
constexpr double kTolleranza = 0.03; // share of a line's length, plus one unit of rounding

const QSet<QString> kEtichette = {QStringLiteral("$"), QStringLiteral("S1"), QStringLiteral("FS1"), QStringLiteral("FS2")};

struct Segmento {
    QPoint a, b;
    double Lunghezza() const { return std::hypot(b.x() - a.x(), b.y() - a.y()); }
};

qint16 I16(const QByteArray& p, qsizetype i)
{
    return static_cast<qint16>(static_cast<quint8>(p.at(i)) | (static_cast<quint8>(p.at(i + 1)) << 8));
}

// The dimension lines of a drawing: segments with an arrowhead at both ends.
std::vector<Segmento> LineeDiQuota(const FileWmf& f)
{
    std::vector<Segmento> segmenti;
    QSet<quint64> punte;
    const auto chiave = [](QPoint p) { return (static_cast<quint64>(static_cast<quint32>(p.x())) << 32) | static_cast<quint32>(p.y()); };
    QPoint posizione;
    for (const RecordWmf& r : f.record) {
        if (r.nascosto)
            continue;
        const QByteArray& p = r.parametri;
        if ((r.funzione == wmf::MoveTo || r.funzione == wmf::LineTo) && p.size() >= 4) {
            const QPoint q(I16(p, 2), I16(p, 0));
            if (r.funzione == wmf::LineTo)
                segmenti.push_back({posizione, q});
            posizione = q;
        } else if (r.funzione == wmf::Polygon && p.size() >= 6 && I16(p, 0) == 3) {
            punte.insert(chiave(QPoint(I16(p, 2), I16(p, 4))));
        }
    }
    std::vector<Segmento> linee;
    for (const Segmento& s : segmenti)
        if ((s.a.x() == s.b.x() || s.a.y() == s.b.y()) && s.a != s.b && punte.contains(chiave(s.a)) && punte.contains(chiave(s.b)))
            linee.push_back(s);
    return linee;
}

struct Testo {
    QString segnaposto, valore;
    QPoint punto;
};

std::vector<Testo> Testi(const FileWmf& modello, const FileWmf& disegno)
{
    std::vector<Testo> t;
    std::vector<size_t> m = ElementiTesto(modello);
    const std::vector<size_t> d = ElementiTesto(disegno);
    // Without a release lever the lever mark is hidden with the lever.
    if (d.size() < m.size())
        std::erase_if(m, [&](size_t i) { return TestoElemento(modello.record[i]) == QStringLiteral("<"); });
    EXPECT_EQ(m.size(), d.size());
    for (size_t i = 0; i < std::min(m.size(), d.size()); ++i) {
        const std::optional<TestoWmf> testo = LeggiTesto(disegno.record[d[i]]);
        t.push_back({TestoElemento(modello.record[m[i]]).value_or(QString()).trimmed(),
                     TestoElemento(disegno.record[d[i]]).value_or(QString()).trimmed(),
                     testo ? QPoint(testo->x, testo->y) : QPoint()});
    }
    return t;
}

// Every value against its line: one scale for the whole drawing, within the tolerance.
void ControllaProporzioni(const FileWmf& modello, const FileWmf& disegno, const std::string& nome)
{
    const std::vector<Segmento> linee = LineeDiQuota(disegno);
    struct Misura {
        QString segnaposto;
        double valore, lunghezza;
    };
    std::vector<Misura> misure;
    for (const Testo& t : Testi(modello, disegno)) {
        if (kEtichette.contains(t.segnaposto))
            continue;
        bool ok = false;
        const double valore = QString(t.valore).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        EXPECT_TRUE(ok && valore > 0) << nome << ": \"" << t.segnaposto.toStdString() << "\" printed as \""
                                      << t.valore.toStdString() << "\"";
        const Segmento* vicina = nullptr;
        double distanza = 1e9;
        for (const Segmento& s : linee) {
            const bool orizzontale = s.a.y() == s.b.y();
            const double across = orizzontale ? std::abs(s.a.y() - t.punto.y()) : std::abs(s.a.x() - t.punto.x());
            const double lungo = orizzontale ? t.punto.x() : t.punto.y();
            const double da = orizzontale ? std::min(s.a.x(), s.b.x()) : std::min(s.a.y(), s.b.y());
            const double a = orizzontale ? std::max(s.a.x(), s.b.x()) : std::max(s.a.y(), s.b.y());
            if (lungo < da - kOltre || lungo > a + kOltre)
                continue;
            // Of two lines the same distance across, the one under the text's middle.
            const double fuori = std::max({0.0, da - lungo, lungo - a});
            if (across + fuori / 1000 < distanza) {
                distanza = across + fuori / 1000;
                vicina = &s;
            }
        }
        EXPECT_LE(distanza, kVicino) << nome << ": no dimension line under \"" << t.segnaposto.toStdString() << "\"";
        if (ok && vicina && distanza <= kVicino)
            misure.push_back({t.segnaposto, valore, vicina->Lunghezza()});
    }
    ASSERT_GE(misure.size(), 3u) << nome;
    std::vector<double> scale;
    for (const Misura& m : misure)
        scale.push_back(m.lunghezza / m.valore);
    std::nth_element(scale.begin(), scale.begin() + static_cast<long>(scale.size() / 2), scale.end());
    const double k = scale[scale.size() / 2];
    for (const Misura& m : misure)
        EXPECT_NEAR(m.lunghezza, m.valore * k, kTolleranza * m.lunghezza + 1.0)
            << nome << ": \"" << m.segnaposto.toStdString() << "\" = " << m.valore << " on a line of " << m.lunghezza
            << " units, where the drawing's scale gives " << m.valore * k;
}

// A unit of the sample catalogue as the readers see it.
struct Unita {
    const char* serie;
    const char* ingresso;
    int grandezza;
    const char* tipoRiduttore;
    const char* uscita;
    const char* flangia;
    const char* lati;
    const char* albero;
    int flangiaPam;          // adapter frame (PAM)
    const char* famiglia;    // motor family and frame (P, S)
    const char* taglia;
    const char* poli;
    const char* formaFlangia;
    int parti;
    const char* leva = "";   // a brake motor's release lever ("" none)
};

// One per series and input kind, each drawn for its size's default adapter or motor;
// besides, the output flanges of series A and F, the quick output code "UPF" of series
// C, and the look-ups that fall back to the row valid for every size.
const Unita kUnita[] = {
    {"C", "P", 63, "C633", "UH", "", "", "40", 0, "HT", "90S", "4", "", 2},
    {"C", "PAM", 41, "C412", "UF", "A", "1", "", 71, "", "", "", "", 2},
    {"C", "HS", 100, "C1003", "UP", "", "", "", 0, "", "", "", "", 2},
    {"C", "S", 30, "C302", "FA", "A", "1", "", 0, "M", "1A", "4", "", 2},
    {"C", "P", 50, "C503", "UP", "", "", "", 0, "HT", "80A", "4", "", 2},
    {"C", "P", 50, "C503", "UPF", "A", "1", "", 0, "HT", "80A", "4", "", 2},
    {"C", "P", 20, "C202", "UPF", "A", "1", "", 0, "HT", "56A", "4", "", 2},
    {"A", "P", 80, "A803", "NH", "A", "1", "50", 0, "HT", "112M", "4", "", 2},
    {"A", "PAM", 40, "A402", "US", "", "", "", 71, "", "", "", "", 2},
    {"A", "HS", 50, "A502", "ND", "A", "2", "", 0, "", "", "", "", 2},
    {"A", "S", 60, "A602", "NH", "AB", "1/2", "35", 0, "M", "3A", "4", "", 2},
    // A flange other than the size's first, on either side or both: drawn from its own row.
    {"A", "PAM", 40, "A402", "US", "B", "1", "", 71, "", "", "", "", 2},
    {"A", "HS", 60, "A602", "NH", "C", "2", "35", 0, "", "", "", "", 2},
    {"A", "HS", 50, "A502", "US", "CA", "1/2", "", 0, "", "", "", "", 2},
    {"F", "P", 70, "F703", "UH", "A", "1", "50", 0, "HT", "112M", "4", "", 2},
    {"F", "PAM", 50, "F502", "UP", "", "", "", 90, "", "", "", "", 2},
    {"F", "HS", 90, "F903", "US", "", "", "70", 0, "", "", "", "", 2},
    {"F", "S", 40, "F402", "UD", "", "", "", 0, "M", "2A", "4", "", 2},
    {"S", "P", 30, "S303", "P", "", "", "", 0, "HT", "71A", "4", "", 2},
    {"S", "PAM", 20, "S202", "F", "", "", "", 63, "", "", "", "", 2},
    {"S", "HS", 50, "S502", "H", "", "", "30", 0, "", "", "", "", 2},
    {"S", "S", 40, "S402", "F", "", "", "", 0, "M", "3A", "4", "", 2},
    {"S", "P", 40, "S402", "H", "B", "1", "30", 0, "HT", "80A", "4", "", 2},
    {"KZ", "P", 63, "KZR63", "FA", "1", "1", "", 0, "HT", "80A", "4", "", 3},
    {"KZ", "S", 86, "KZ86", "FR", "2", "2", "", 0, "HT", "90S", "4", "B5", 3},
    {"KZ", "PAM", 150, "KZR150", "P", "", "", "", 112, "", "", "", "", 3},
    {"KZ", "HS", 44, "KZ44", "V", "", "", "", 0, "", "", "", "", 3},
    {"KZ", "P", 27, "KZ27", "FA", "", "", "", 0, "HT", "27A", "4", "", 3},
    // Where values stood on one another: series F's side view (the chain's H beside M),
    // KZ 72's input flange as large as its axis height.
    {"F", "P", 50, "F502", "UH", "", "", "35", 0, "HT", "90S", "4", "", 2},
    {"KZ", "PAM", 72, "KZ72", "P", "", "", "", 90, "", "", "", "", 3},
    // Brake motors with a release lever: its length on a line of its own.
    {"C", "S", 20, "C202", "UH", "", "", "25", 0, "M", "1B", "4", "", 2, "AB"},
    {"C", "P", 63, "C633", "UH", "", "", "40", 0, "HT", "90S", "4", "", 2, "AC"},
    {"F", "P", 70, "F703", "UH", "A", "1", "50", 0, "HT", "112M", "4", "", 2, "AB"},
    {"S", "S", 40, "S402", "F", "", "", "", 0, "M", "3A", "4", "", 2, "AD"},
};

// Units of the sample quotation list ("Lista offerta") whose printed values stood on
// one another or on lines: each drawn with its own motor or shaft, not the one its
// template was drawn for, so their values print wider than the template planned.
const Unita kUnitaLista[] = {
    {"C", "P", 90, "C903", "UHF", "A", "1", "60", 0, "HT", "71B", "4", "", 2},
    {"C", "S", 20, "C202", "UP", "", "", "", 0, "M", "1B", "4", "", 2},
    {"C", "P", 80, "C802", "UP", "", "", "", 0, "HT", "100LB", "4", "", 2},
    {"A", "S", 40, "A402", "NH", "", "", "25", 0, "M", "2A", "6", "", 2},
    {"A", "P", 50, "A503", "US", "C", "1", "", 0, "HT", "63C", "4", "", 2},
    {"A", "HS", 50, "A503", "NH", "", "", "30", 0, "", "", "", "", 2},
    {"F", "P", 50, "F502", "UD", "", "", "", 0, "HT", "90L", "4", "", 2},
    {"F", "P", 110, "F1102", "US", "", "", "90", 0, "HT", "132MA", "4", "", 2},
    {"S", "P", 40, "S402", "F", "", "", "", 0, "HT", "71B", "4", "", 2},
};

void Seleziona(const Unita& u)
{
    StatoSelezione = {};
    SelezioneCorrente = {};
    ConfigMotore = {};
    StatoSelezione.Serie = QString::fromLatin1(u.serie);
    StatoSelezione.TipoIngresso = QString::fromLatin1(u.ingresso);
    RecSelezioneCorrente& c = SelezioneCorrente;
    c.Serie = StatoSelezione.Serie;
    c.TipoIngressoRiga = c.CodiceIngresso = StatoSelezione.TipoIngresso;
    c.Grandezza = static_cast<qint16>(u.grandezza);
    c.TipoRiduttore = QString::fromLatin1(u.tipoRiduttore);
    c.Uscita = QString::fromLatin1(u.uscita);
    c.Flangia = QString::fromLatin1(u.flangia);
    c.LatiFlangia = QString::fromLatin1(u.lati);
    c.Albero = QString::fromLatin1(u.albero);
    c.FlangiaPam = u.flangiaPam ? QString::number(u.flangiaPam) : QString();
    c.FamigliaMotore = QString::fromLatin1(u.famiglia);
    c.TagliaMotore = QString::fromLatin1(u.taglia);
    c.TipoMotore = c.FamigliaMotore + c.TagliaMotore;
    c.PoliMotore = QString::fromLatin1(u.poli);
    ConfigMotore.Esecuzione = QStringLiteral("Normale");
    ConfigMotore.FormaFlangia = QString::fromLatin1(u.formaFlangia);
    if (*u.leva) {
        ConfigMotore.Esecuzione = QStringLiteral("Autofrenante");
        ConfigMotore.Freno = QStringLiteral("FD");
        ConfigMotore.Leva = QString::fromLatin1(u.leva);
    }
}

} // namespace

TEST(ProporzioniDisegni, EveryPrintedValueFitsTheLineItStandsOn)
{
    DisegniInProva ambiente;
    ServiziRegistrati& servizi = ambiente.servizi;
    ASSERT_EQ(DBMotori.Collega(), -1);
    // Set LUNAR_PNG_DISEGNI to a folder to look at the filled drawings.
    const QString png = qEnvironmentVariable("LUNAR_PNG_DISEGNI");
    std::vector<std::pair<const Unita*, bool>> unita;   // the unit, and whether its lines are to scale
    for (const Unita& u : kUnita)
        unita.emplace_back(&u, true);
    for (const Unita& u : kUnitaLista)
        unita.emplace_back(&u, false);
    for (const auto& [pu, inScala] : unita) {
        const Unita& u = *pu;
        const std::string nome = std::string(u.serie) + " " + u.ingresso + " " + u.tipoRiduttore + " " + u.uscita;
        SCOPED_TRACE(nome);
        DBSerie.SetDataBaseName(FileSerie(QString::fromLatin1(u.serie)));
        ASSERT_EQ(DBSerie.Collega(), -1);
        Seleziona(u);
        QString lista = TrovaFileWmf();
        FiltraListaParti(lista);
        ASSERT_EQ(CreaDisegniQuotati(ConfigMotore.Esecuzione, ConfigMotore.Freno), u.parti)
            << servizi.messaggi.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(QLatin1Char('\n')).toStdString();
        servizi.messaggi.clear();
        for (int n = 1; n <= u.parti; ++n) {
            const QString voce = SottoStringa(lista, static_cast<qint16>(n), QStringLiteral("|"));
            const std::optional<FileWmf> modello = LeggiFileWmf(CercaFileWmf(voce, QString::fromLatin1(u.serie)));
            const std::optional<FileWmf> disegno = LeggiFileWmf(FileParteDisegno(n));
            ASSERT_TRUE(modello && disegno) << voce.toStdString();
            const std::string parte = nome + " part " + std::to_string(n) + " " + QFileInfo(voce).fileName().toStdString();
            if (inScala)
                ControllaProporzioni(*modello, *disegno, parte);
            ControllaSovrapposizioni(*disegno, parte);
            // The quotation prints the black-and-white twin: what it shows must be as clear.
            const std::optional<FileWmf> stampato = LeggiFileWmf(FileParteDisegno(n, true));
            ASSERT_TRUE(stampato) << voce.toStdString();
            ControllaSovrapposizioni(*stampato, parte + " (black and white)");
            if (!png.isEmpty())
                ParteInPng(n, QDir(png).filePath(QStringLiteral("%1_%2_%3_%4_%5.png").arg(QLatin1String(u.serie), QLatin1String(u.ingresso),
                                                                                          QLatin1String(u.tipoRiduttore), QLatin1String(u.uscita)).arg(n)));
        }
        DBSerie.Scollega();
    }
}
