// What stands on series C's input face, read off the written catalogue: the adapters,
// motors, terminal boxes, compact motors and input shafts on the motor axis against the
// second shaft end, the hollow bores and the shrink disc that come out of that face round
// the output axis. No part passes through another: in the dimension tables, in the side
// views of the WMF templates, and in the DXF drawings seen from the side and from above.
// Each rule says the part pairs it tried (those that reach along the axis into one
// another), how many meet, and the pair nearest to meeting (its overlap > 0 when it does).
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLineF>
#include <QMap>
#include <QRectF>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "drawings/dxf_model.h"
#include "drawings/wmf_file.h"
#include "drawings/wmf_records.h"
#include "lettura_archivio.h"
#include "regole_righe.h"
#include "scatole_sotto.h"
#include "series_support.h"

namespace {

double Num(const QVariant& v) { return v.toDouble(); }

// A round part along the axis [mm]: x0..x1 from the output reference, its axis at z.
struct Tondo {
    QString nome;
    double x0 = 0, x1 = 0, z = 0, r = 0;
    QString forma;    // round the output axis: the form that brings it out
    QString scatola;  // a terminal box: its motor as Morsettiere_Escluse names it ("HT71", "M2")
};

// How far two round parts on one middle plane overlap in height where they reach into one
// another along the axis (their ends may touch: a bell on a bore's mouth closes it); no
// value where they do not reach.
std::optional<double> Sovrapposizione(const Tondo& a, const Tondo& b)
{
    if (std::min(a.x1, b.x1) < std::max(a.x0, b.x0))
        return std::nullopt;
    return a.r + b.r - std::abs(a.z - b.z);
}

// --- the dimension tables -------------------------------------------------------------

// Of each series C type: its motor axis (TabHs E2) and input face (the output shaft LD and
// the housing L from the output reference); on it each adapter of TabPam up to its face
// LA as wide as its flange P1, each motor of its frame (DIMENSIOI_IEC_B5_HT) from that
// face as wide as its body AC with a box reaching AD/2 from the axis on any side from
// VV on for LL, each compact motor of TabCompatti_HT* with its box up to HC, the input
// shaft (TabHs LH, L2, D2). Round the output axis (TabComuniforme E): the second shaft
// end of UD (D, LD), the mouth of each hollow bore (AlberiCavo, D). A box turned under
// its motor reaches the output only where the catalogue offers it so (Morsettiere_Escluse);
// beside or over the motor it stays within the motor's body.
Esito IngressoLiberoNelleTabelle()
{
    Esito e;
    const QString file = FileSerie(QStringLiteral("C"));
    const TabellaLetta comune = LeggiTabella(file, QStringLiteral("TabComune"));
    const TabellaLetta forme = LeggiTabella(file, QStringLiteral("TabComuniforme"));
    const TabellaLetta pam = LeggiTabella(file, QStringLiteral("TabPam"));
    const TabellaLetta hs = LeggiTabella(file, QStringLiteral("TabHs"));
    const TabellaLetta cavi = LeggiTabella(file, QStringLiteral("AlberiCavo"));
    const TabellaLetta motori = LeggiTabella(FileMotori(), QStringLiteral("DIMENSIOI_IEC_B5_HT"));
    static const QRegularExpression tipoTaglia(QStringLiteral(R"(^C(\d+)\d$)"));
    static const QRegularExpression telaio(QStringLiteral(R"(^HT(\d+))")), compatto(QStringLiteral(R"(^([A-Z])(\d))"));
    const ScatoleSottoEscluse sotto(QStringLiteral("C"));
    const auto riga = [](const TabellaLetta& t, const QString& colonna, const QString& valore) -> std::optional<size_t> {
        for (size_t r = 0; r < t.righe.size(); ++r)
            if (t.Valore(r, colonna).toString() == valore)
                return r;
        return std::nullopt;
    };
    for (size_t h = 0; h < hs.righe.size(); ++h) {
        const QString tipo = hs.Valore(h, QStringLiteral("Tipo")).toString();
        const QString taglia = QStringLiteral("C") + tipoTaglia.match(tipo).captured(1);
        const std::optional<size_t> c = riga(comune, QStringLiteral("Grandezza"), taglia);
        if (!c) {
            e.NonProvata(tipo + QStringLiteral(": no TabComune row"));
            continue;
        }
        const double za = Num(hs.Valore(h, QStringLiteral("E2")));
        // Round the output axis, from the rows of the size and form.
        QList<Tondo> uscita;
        double faccia = -1;
        for (size_t f = 0; f < forme.righe.size(); ++f) {
            if (forme.Valore(f, QStringLiteral("Grandezza")).toString() != taglia)
                continue;
            const QString forma = forme.Valore(f, QStringLiteral("Forma")).toString();
            const double d = Num(forme.Valore(f, QStringLiteral("D"))), ld = Num(forme.Valore(f, QStringLiteral("LD")));
            const double zo = Num(forme.Valore(f, QStringLiteral("E")));
            const double x = ld + Num(comune.Valore(*c, QStringLiteral("L")));
            if (forma == QLatin1String("UP"))
                faccia = x;
            if (forma == QLatin1String("UD"))
                uscita << Tondo{QStringLiteral("second shaft end D %1").arg(d), x, x + ld, zo, d / 2, forma, {}};
            if (riga(cavi, QStringLiteral("Tipo"), tipo + forma))
                for (const char* k : {"D1", "D2", "D3"})
                    if (const std::optional<size_t> a = riga(cavi, QStringLiteral("Tipo"), tipo + forma);
                        a && !cavi.Valore(*a, QString::fromLatin1(k)).isNull()) {
                        const double foro = Num(cavi.Valore(*a, QString::fromLatin1(k)));
                        uscita << Tondo{QStringLiteral("%1 bore %2").arg(forma).arg(foro), 0, x, zo, foro / 2, forma, {}};
                    }
        }
        // On the motor axis.
        QList<Tondo> motore;
        for (size_t p = 0; p < pam.righe.size(); ++p) {
            if (pam.Valore(p, QStringLiteral("Tipo")).toString() != tipo)
                continue;
            const int n = pam.Valore(p, QStringLiteral("Flangia")).toInt();
            const double la = Num(pam.Valore(p, QStringLiteral("LA"))), p1 = Num(pam.Valore(p, QStringLiteral("P1")));
            motore << Tondo{QStringLiteral("adapter %1 %2 (P1 %3)").arg(n).arg(pam.Valore(p, QStringLiteral("FormaCostruttiva")).toString()).arg(p1),
                            faccia, la, za, p1 / 2, {}, {}};
            for (size_t m = 0; m < motori.righe.size(); ++m) {
                const QString chiave = motori.Valore(m, QStringLiteral("Motore")).toString();
                if (telaio.match(chiave).captured(1).toInt() != n)
                    continue;
                const auto v = [&](const char* col) { return Num(motori.Valore(m, QString::fromLatin1(col))); };
                motore << Tondo{QStringLiteral("motor %1 (AC %2)").arg(chiave).arg(v("AC")), la, la + v("LB"), za, v("AC") / 2, {}, {}}
                       << Tondo{QStringLiteral("motor %1's terminal box (AD %2)").arg(chiave).arg(v("AD")), la + v("VV"),
                                la + v("VV") + v("LL"), za, v("AD") / 2, {}, QStringLiteral("HT%1").arg(n)};
            }
        }
        for (const char* tabella : {"TabCompatti_HT", "TabCompatti_HT_FA", "TabCompatti_HT_FD"}) {
            const TabellaLetta t = LeggiTabella(file, QString::fromLatin1(tabella));
            for (size_t k = 0; k < t.righe.size(); ++k) {
                if (t.Valore(k, QStringLiteral("Tipo")).toString() != tipo)
                    continue;
                const QString nome = QStringLiteral("%1 %2").arg(QString::fromLatin1(tabella), t.Valore(k, QStringLiteral("Motore")).toString());
                const double lc = Num(t.Valore(k, QStringLiteral("LC")));
                const QRegularExpressionMatch mc = compatto.match(t.Valore(k, QStringLiteral("Motore")).toString());
                motore << Tondo{nome + QStringLiteral(" (AC %1)").arg(Num(t.Valore(k, QStringLiteral("AC")))), faccia, faccia + lc, za,
                                Num(t.Valore(k, QStringLiteral("AC"))) / 2, {}, {}}
                       << Tondo{nome + QStringLiteral("'s terminal box (HC %1)").arg(Num(t.Valore(k, QStringLiteral("HC")))), faccia,
                                faccia + lc, za, Num(t.Valore(k, QStringLiteral("HC"))) - za, {}, mc.captured(1) + mc.captured(2)};
            }
        }
        const double lh = Num(hs.Valore(h, QStringLiteral("LH")));
        motore << Tondo{QStringLiteral("input shaft"), lh - Num(hs.Valore(h, QStringLiteral("L2"))), lh, za,
                        Num(hs.Valore(h, QStringLiteral("D2"))) / 2, {}, {}};
        if (faccia < 0)
            e.NonProvata(tipo + QStringLiteral(": no UP row to find its input face"));
        for (const Tondo& m : motore)
            for (const Tondo& u : uscita)
                if (m.scatola.isEmpty() || !sotto.Esclusa(tipo, u.forma, m.scatola))
                    if (const std::optional<double> s = Sovrapposizione(m, u))
                        e.Riga(*s, QStringLiteral("%1: %2 and %3, %4 mm").arg(tipo, m.nome, u.nome).arg(*s));
    }
    return e;
}

// --- the WMF templates ----------------------------------------------------------------

constexpr quint32 kCassa = ColoreRgb(222, 224, 228), kMotore = ColoreRgb(196, 204, 216), kAcciaio = ColoreRgb(236, 236, 236);

qint16 I16(const QByteArray& p, int i)
{
    return static_cast<qint16>(static_cast<quint8>(p.at(i)) | (static_cast<quint8>(p.at(i + 1)) << 8));
}

struct Figura {
    QRectF r;
    quint32 pennello = 0;
};

// A side view's parts as its template draws them (logical units, y down): the housing,
// on the input side of it the parts of the motor axis (bells, flanges, motors, boxes,
// input shafts), and out of its input face the second shaft end (steel from the face
// on) and the hollow bore (hidden lines up to the face).
struct VistaLaterale {
    QRectF corpo;
    QList<Figura> ingresso;
    QList<QRectF> uscita;
};

std::optional<VistaLaterale> LeggiVista(const FileWmf& f)
{
    // The generator makes every object once, up front: each one's slot is its order.
    struct Oggetto {
        bool pennello = false;               // a brush (else a pen or a font)
        std::optional<quint32> colore;       // a coloured brush's colour
        bool nascosta = false;               // a dashed pen: hidden edges
    };
    std::vector<Oggetto> oggetti;
    std::optional<quint32> pennello;
    bool nascosta = false;
    QList<Figura> rettangoli;
    QList<QRectF> corpi;
    QList<QLineF> tratti;
    QPointF posizione;
    for (const RecordWmf& r : f.record) {
        const QByteArray& p = r.parametri;
        if (r.funzione == wmf::CreateBrushIndirect) {
            const std::optional<PennelloWmf> b = LeggiPennello(r);
            oggetti.push_back({true, b && b->Colorato() ? std::optional<quint32>(SoloRgb(b->colore)) : std::nullopt, false});
        } else if (r.funzione == wmf::CreatePenIndirect) {
            const std::optional<PennaWmf> q = LeggiPenna(r);
            oggetti.push_back({false, std::nullopt, q && (q->stile & 0x0F) == 1});
        } else if (r.funzione == wmf::CreateFontIndirect) {
            oggetti.push_back({});
        } else if (r.funzione == wmf::SelectObject && p.size() >= 2) {
            const auto i = static_cast<size_t>(I16(p, 0));
            if (i >= oggetti.size())
                continue;
            if (oggetti[i].pennello)
                pennello = oggetti[i].colore;
            else
                nascosta = oggetti[i].nascosta;
        } else if (r.funzione == wmf::Rectangle && p.size() >= 8 && pennello) {
            rettangoli << Figura{QRectF(QPointF(I16(p, 6), I16(p, 4)), QPointF(I16(p, 2), I16(p, 0))).normalized(), *pennello};
        } else if (r.funzione == wmf::RoundRect && p.size() >= 12) {
            corpi << QRectF(QPointF(I16(p, 10), I16(p, 8)), QPointF(I16(p, 6), I16(p, 4))).normalized();
        } else if (r.funzione == wmf::MoveTo && p.size() >= 4) {
            posizione = QPointF(I16(p, 2), I16(p, 0));
        } else if (r.funzione == wmf::LineTo && p.size() >= 4) {
            const QPointF q(I16(p, 2), I16(p, 0));
            if (nascosta)
                tratti << QLineF(posizione, q);
            posizione = q;
        }
    }
    if (corpi.isEmpty())
        return std::nullopt;
    // The side view stands over the view from above.
    VistaLaterale v;
    v.corpo = *std::min_element(corpi.begin(), corpi.end(), [](const QRectF& a, const QRectF& b) { return a.top() < b.top(); });
    const double faccia = v.corpo.right();
    const auto diLato = [&](const QRectF& r) { return r.top() < v.corpo.bottom(); };
    for (const Figura& x : rettangoli) {
        if (!diLato(x.r) || x.r.left() < faccia - 1)
            continue;
        if (x.pennello == kAcciaio && std::abs(x.r.left() - faccia) <= 1)
            v.uscita << x.r;
        else if (x.pennello == kCassa || x.pennello == kMotore || x.pennello == kAcciaio)
            v.ingresso << x;
    }
    // The bore: two hidden lines along the axis that end on the input face.
    std::map<int, double> bordi;   // height -> leftmost start
    for (const QLineF& l : tratti) {
        if (l.y1() != l.y2() || l.y1() >= v.corpo.bottom() || l.y1() <= v.corpo.top())
            continue;
        if (std::abs(std::max(l.x1(), l.x2()) - faccia) > 2 || std::min(l.x1(), l.x2()) >= v.corpo.left())
            continue;
        const int y = static_cast<int>(l.y1());
        bordi[y] = bordi.contains(y) ? std::min(bordi[y], std::min(l.x1(), l.x2())) : std::min(l.x1(), l.x2());
    }
    if (bordi.size() == 2)
        v.uscita << QRectF(QPointF(bordi.begin()->second, bordi.begin()->first), QPointF(faccia, bordi.rbegin()->first));
    return v;
}

// Every side view of series C's dimension drawings (part 1 of each TabellaWmf row).
Esito IngressoLiberoNeiModelli()
{
    Esito e;
    QMap<QString, FileWmf> modelli;
    for (const MembroLetto& m : LeggiArchivio(QDir(CartellaCatalogo()).filePath(QStringLiteral("Disegni/WMF/WC.DAT"))))
        if (std::optional<FileWmf> f = LeggiWmf(m.dati))
            modelli.insert(m.nome.toUpper(), *f);
    const TabellaLetta t = LeggiTabella(FileSerie(QStringLiteral("C")), QStringLiteral("TabellaWmf"));
    QSet<QString> visti;
    for (size_t i = 0; i < t.righe.size(); ++i) {
        const QString nome = t.Valore(i, QStringLiteral("Nomefile")).toString().toUpper();
        if (visti.contains(nome))
            continue;
        visti.insert(nome);
        const std::optional<VistaLaterale> v = modelli.contains(nome) ? LeggiVista(modelli.value(nome)) : std::nullopt;
        if (!v) {
            e.NonProvata(nome + QStringLiteral(": no side view"));
            continue;
        }
        for (const Figura& m : v->ingresso)
            for (const QRectF& u : v->uscita) {
                if (std::min(m.r.right(), u.right()) < std::max(m.r.left(), u.left()) - 1)
                    continue;
                const double s = std::min(m.r.bottom(), u.bottom()) - std::max(m.r.top(), u.top()) - 1;
                e.Riga(s, QStringLiteral("%1: the %2 part at (%3, %4)-(%5, %6) and the output's at (%7, %8)-(%9, %10), %11 units")
                              .arg(nome, m.pennello == kMotore ? QStringLiteral("motor") : m.pennello == kCassa ? QStringLiteral("adapter") : QStringLiteral("input shaft"))
                              .arg(m.r.left()).arg(m.r.top()).arg(m.r.right()).arg(m.r.bottom())
                              .arg(u.left()).arg(u.top()).arg(u.right()).arg(u.bottom()).arg(s));
            }
    }
    return e;
}

// --- the DXF drawings -----------------------------------------------------------------

// Where each layer of series C's drawings stands, classed by this rule on its own and
// not by the generator, so that a layer the generator adds is seen: the input's layers
// (motors, adapters, terminal boxes, the input shaft) are those the catalogue's tables
// name for the layer filter to show with a motor or an adapter; the output's parts out of
// the input face, and all that stands elsewhere, are in the table below. A layer the
// drawings carry in neither breaks the rule: it cannot say where that part stands.
enum class Posto { Ingresso, UscitaSullIngresso, Altrove };

const struct {
    const char* layer;   // a whole layer name, as a regular expression
    Posto posto;
} kPostiLayer[] = {
    {"USC_ALBERO_2", Posto::UscitaSullIngresso},        // the shaft's second end
    {"USC_CAVO_(STD|OPZ|\\d+)", Posto::UscitaSullIngresso}, // the hollow bores
    {"USC_CALETTATORE", Posto::UscitaSullIngresso},     // their shrink disc
    {"USC_ALBERO_1|USC_ALBERO_RINFORZATO|USC_FLANGIA_[A-Z]", Posto::Altrove}, // the far face
    {"USC_PIEDI|USC_ATTACCO_BRACCIO|ACC_BRACCIO|ACC_KIT_ANTIVIBRANTE|ACC_KIT_VITI", Posto::Altrove},
    {"ALLENDX|ALLENSX|CARCASSA|ASSI|0", Posto::Altrove}, // slow shaft parts, housing, axes
};

// The input's layers: every layer series C's tables name for a motor or an adapter,
// and for the input shaft ("HS").
const QSet<QString>& LayerIngressoDalleTabelle()
{
    static const QSet<QString> layer = [] {
        QSet<QString> r;
        const QString file = FileSerie(QStringLiteral("C"));
        for (const char* tabella : {"LAYER_PAM_IEC", "LAYER_PAM_IEC_MOR", "LAYER_COMPATTI", "LAYER_COMPATTI_MOR"}) {
            const TabellaLetta t = LeggiTabella(file, QString::fromLatin1(tabella));
            for (const auto& riga : t.righe)
                for (size_t k = 1; k < riga.size(); ++k)   // the first column is the key
                    r.insert(riga[k].toString());
        }
        const TabellaLetta forme = LeggiTabella(file, QStringLiteral("LAYER_FORMA"));
        for (size_t i = 0; i < forme.righe.size(); ++i)
            if (forme.Valore(i, QStringLiteral("Forma")).toString() == QLatin1String("HS"))
                for (const QString& l : forme.Valore(i, QStringLiteral("Layer")).toString().split(u'/'))
                    r.insert(l);
        r.remove(QString());
        return r;
    }();
    return layer;
}

std::optional<Posto> PostoDi(const QString& l)
{
    static QHash<QString, std::optional<Posto>> visti;
    if (const auto v = visti.constFind(l); v != visti.cend())
        return *v;
    std::optional<Posto> posto;
    if (LayerIngressoDalleTabelle().contains(l))
        posto = Posto::Ingresso;
    for (const auto& p : kPostiLayer)
        if (!posto && QRegularExpression(QStringLiteral("^(%1)$").arg(QLatin1String(p.layer))).match(l).hasMatch())
            posto = p.posto;
    visti.insert(l, posto);
    return posto;
}

bool LayerIngresso(const QString& l)
{
    return PostoDi(l) == Posto::Ingresso;
}

bool LayerUscita(const QString& l)
{
    return PostoDi(l) == Posto::UscitaSullIngresso;
}

// Where each layer's part reaches in a view, without the measures printed beside it
// (yellow) and the texts.
QMap<QString, QRectF> Estensioni(const ModelloDxf& m)
{
    QMap<QString, ModelloDxf> perLayer;
    for (const ElementoDxf& e : m.elementi)
        if (e.tipo != ElementoDxf::Tipo::Testo && e.colore != 2 && (LayerIngresso(e.layer) || LayerUscita(e.layer)))
            perLayer[e.layer].elementi.push_back(e);
    QMap<QString, QRectF> r;
    for (auto it = perLayer.cbegin(); it != perLayer.cend(); ++it)
        r.insert(it.key(), it.value().Estensione());
    return r;
}

std::optional<ModelloDxf> Leggi(const QByteArray& dati)
{
    QBuffer b;
    b.setData(dati);
    b.open(QIODevice::ReadOnly);
    return LeggiModelloDxf(b);
}

// Every size's drawing (all its motors and adapters at once): each motor or adapter layer
// against each output layer that reaches into it along the axis, seen from the side
// (view R: x along, up) and from above (view U: x along, across); they meet where they
// overlap in both. A box drawn under its motor is measured only against the output layers
// of the forms the catalogue offers it on (ScatoleSottoEscluse); an output layer that
// draws what no form of the size has is no part of it.
Esito IngressoLiberoNeiDxf()
{
    Esito e;
    const ScatoleSottoEscluse sotto(QStringLiteral("C"));
    QMap<QString, QByteArray> membri;
    for (const MembroLetto& m : LeggiArchivio(QDir(CartellaCatalogo()).filePath(QStringLiteral("Disegni/DXF/DC.DAT"))))
        membri.insert(m.nome.toUpper(), m.dati);
    QDir sciolti(QDir(CartellaCatalogo()).filePath(QStringLiteral("Disegni/DXF")));
    for (const QString& nome : sciolti.entryList({QStringLiteral("C*.DXF")}, QDir::Files)) {
        QFile f(sciolti.filePath(nome));
        if (f.open(QIODevice::ReadOnly))
            membri.insert(nome.toUpper(), f.readAll());
    }
    static const QRegularExpression lato(QStringLiteral(R"(^(C\d+)_R\.DXF$)"));
    QSet<QString> ignoti;
    for (auto it = membri.cbegin(); it != membri.cend(); ++it) {
        const QString taglia = lato.match(it.key()).captured(1);
        if (taglia.isEmpty())
            continue;
        const std::optional<ModelloDxf> r = Leggi(it.value()), u = Leggi(membri.value(taglia + QStringLiteral("_U.DXF")));
        if (!r || !u) {
            e.NonProvata(taglia + QStringLiteral(": views R and U not both read"));
            continue;
        }
        for (const ModelloDxf* vista : {&*r, &*u})
            for (const ElementoDxf& el : vista->elementi)
                if (!PostoDi(el.layer) && !ignoti.contains(el.layer)) {
                    ignoti.insert(el.layer);
                    e.NonProvata(taglia + QStringLiteral(": the layer \"%1\" stands nowhere this rule knows").arg(el.layer));
                }
        const QMap<QString, QRectF> fianco = Estensioni(*r), sopra = Estensioni(*u);
        for (auto m = fianco.cbegin(); m != fianco.cend(); ++m)
            for (auto o = fianco.cbegin(); o != fianco.cend(); ++o) {
                if (!LayerIngresso(m.key()) || !LayerUscita(o.key()) || !sopra.contains(m.key()) || !sopra.contains(o.key())
                    || sotto.EsclusaNelDisegno(taglia, m.key(), o.key()) || sotto.Assente(taglia, o.key()))
                    continue;
                const QRectF a = m.value(), b = o.value();
                if (std::min(a.right(), b.right()) < std::max(a.left(), b.left()))
                    continue;
                const QRectF as = sopra.value(m.key()), bs = sopra.value(o.key());
                const double alto = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
                const double largo = std::min(as.bottom(), bs.bottom()) - std::max(as.top(), bs.top());
                const double s = std::min(alto, largo);
                e.Riga(s, QStringLiteral("%1: %2 and %3, %4 mm high and %5 mm across").arg(taglia, m.key(), o.key()).arg(alto).arg(largo));
            }
    }
    return e;
}

const Regola kRegole[] = {
    {"SeriesCInputClearsTheOutputInTheTables", IngressoLiberoNelleTabelle, 2000},
    {"SeriesCInputClearsTheOutputInTheTemplates", IngressoLiberoNeiModelli, 100},
    {"SeriesCInputClearsTheOutputInTheDxfDrawings", IngressoLiberoNeiDxf, 500},
};

class IngressoLibero : public ::testing::TestWithParam<Regola> {};

} // namespace

TEST_P(IngressoLibero, HoldsOnEveryRow)
{
    ProvaRegola(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Catalogo, IngressoLibero, ::testing::ValuesIn(kRegole),
                         [](const ::testing::TestParamInfo<Regola>& i) { return std::string(i.param.nome); });
