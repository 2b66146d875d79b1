// The sample catalogue as a fitter reads it, each rule over every row and drawing of the
// generated files (tables, WMF templates, DXF drawings): foot bolts that reach their
// holes beside the housing, no input part below the feet or over the foot plate below
// its top, no part of the input side passing through one of the output side, KZR's
// pre-stage inside the envelope its pages print, a torque arm round its sleeve and
// beside the plate, one height per KZ page, series A's chain as long as its texts, a
// brake lever's knob clear of the terminal box, the terminal box offered on feet above
// the foot plate. Each rule says how many rows it tried and its worst case.
#include <QFile>
#include <QMap>
#include <QSet>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <tuple>

#include "disegni_letti.h"
#include "drawings/label_layout.h"
#include "physics.h"
#include "regole_righe.h"
#include "scatole_sotto.h"
#include "series_support.h"
#include "unit_gears.h"

namespace {

double Num(const QVariant& v) { return v.toDouble(); }

// The TabComune key of a unit's size: KZR shares KZ's housing.
QString ChiaveComune(const QString& serie, int taglia)
{
    return serie + QString::number(taglia);
}

// --- feet ----------------------------------------------------------------------------

// The housing from above: the rectangle between its two sides as long as the housing
// (TabComune L), the walls the feet stand beside.
std::optional<Riquadro> Cassa(const DisegnoDxfLetto& d, double lunghezza)
{
    Riquadro r;
    for (const QLineF& l : d.lineeCarcassa)
        if (l.y1() == l.y2() && std::abs(std::abs(l.x2() - l.x1()) - lunghezza) <= 0.5) {
            r.Aggiungi(l.p1());
            r.Aggiungi(l.p2());
        }
    return r.Valido() && r.v1 > r.v0 ? std::optional(r) : std::nullopt;
}

double Distanza(const QPointF& p, const Riquadro& r)
{
    const double du = std::max({r.u0 - p.x(), 0.0, p.x() - r.u1}), dv = std::max({r.v0 - p.y(), 0.0, p.y() - r.v1});
    return std::hypot(du, dv);
}

QMap<QString, double> RigheComune(const QString& serie, const char* colonna)
{
    QMap<QString, double> v;
    const TabellaLetta t = LeggiTabella(FileSerie(serie), QStringLiteral("TabComune"));
    for (size_t r = 0; r < t.righe.size(); ++r)
        v.insert(t.Valore(r, QStringLiteral("Grandezza")).toString(), Num(t.Valore(r, QString::fromLatin1(colonna))));
    return v;
}

// Seen from above, every hole of the feet stands one hole diameter clear of the housing's
// walls at its edge (room for a bolt's head, its washer and a socket) and one diameter
// inside every edge of its foot at its centre (a washer's seat). The unit stood up (KZ's
// V) has no top view of its feet.
Esito ForiPiediDxf()
{
    Esito e;
    for (const QString& serie : CodiciSerie()) {
        const QMap<QString, double> lunghezze = RigheComune(serie, "L");
        for (const DisegnoDxfLetto& d : DisegniDxf(serie)) {
            if (d.vista != QLatin1Char('U') || d.variante == QLatin1String("V"))
                continue;
            if (d.fori.empty())
                continue;
            const std::optional<Riquadro> cassa = Cassa(d, lunghezze.value(ChiaveComune(serie, d.taglia)));
            if (!cassa) {
                e.NonProvata(d.nome + QStringLiteral(": no housing as long as its TabComune L"));
                continue;
            }
            const Riquadro& piede = d.piede;
            for (const ForoPiede& f : d.fori) {
                const double parete = Distanza(f.c, *cassa) - f.r;
                const double bordo = std::min({f.c.x() - piede.u0, piede.u1 - f.c.x(), f.c.y() - piede.v0, piede.v1 - f.c.y()});
                e.Riga(std::max(2 * f.r - parete, 2 * f.r - bordo),
                       QStringLiteral("%1: hole %2 at (%3, %4), %5 mm from the wall, %6 from the foot's edge")
                           .arg(d.nome).arg(2 * f.r).arg(f.c.x()).arg(f.c.y()).arg(parete).arg(bordo));
            }
        }
    }
    return e;
}

// The feet's rows: the holes N apart across stand clear of the housing's width B by one
// hole diameter (of the size's top view) at their edges, and the feet (Q across,
// TabComuniforme) reach one diameter past them.
Esito ForiPiediTabelle()
{
    Esito e;
    for (const QString& serie : CodiciSerie()) {
        QMap<QString, double> diametri;
        for (const DisegnoDxfLetto& d : DisegniDxf(serie))
            if (d.vista == QLatin1Char('U') && d.variante.isEmpty())
                for (const ForoPiede& f : d.fori)
                    diametri.insert(ChiaveComune(serie, d.taglia), 2 * f.r);
        QMap<QString, double> piedi;
        const TabellaLetta forme = LeggiTabella(FileSerie(serie), QStringLiteral("TabComuniforme"));
        for (size_t r = 0; r < forme.righe.size(); ++r)
            piedi.insert(forme.Valore(r, QStringLiteral("Grandezza")).toString(), Num(forme.Valore(r, QStringLiteral("Q"))));
        const TabellaLetta t = LeggiTabella(FileSerie(serie), QStringLiteral("TabComune"));
        for (size_t r = 0; r < t.righe.size(); ++r) {
            const QString taglia = t.Valore(r, QStringLiteral("Grandezza")).toString();
            const double n = Num(t.Valore(r, QStringLiteral("N"))), b = Num(t.Valore(r, QStringLiteral("B"))), q = piedi.value(taglia);
            if (!diametri.contains(taglia)) {
                e.NonProvata(taglia + QStringLiteral(": no top view with the feet's holes"));
                continue;
            }
            const double d = diametri.value(taglia);
            e.Riga(std::max(1.5 * d - (n - b) / 2, d - (q - n) / 2),
                   QStringLiteral("%1: N %2 across B %3 and Q %4, holes %5").arg(taglia).arg(n).arg(b).arg(q).arg(d));
        }
    }
    return e;
}

// The templates' views from above draw the feet's holes (each centred where N's
// extension lines end) clear of the housing's width C by one hole diameter at their
// edges, as the rows their values come from.
Esito ForiPiediModelli()
{
    Esito e;
    for (const QString& serie : CodiciSerie()) {
        const QMap<QString, FileWmf> modelli = ModelliWmf(serie);
        for (auto it = modelli.cbegin(); it != modelli.cend(); ++it) {
            std::optional<QLineF> n, c;
            for (const ValoreSuQuota& v : ValoriSuQuota(it.value())) {
                if (v.testo == QLatin1String("N"))
                    n = v.linea;
                if (v.testo == QLatin1String("C"))
                    c = v.linea;
            }
            if (!n || !c)
                continue;
            double raggio = 0;
            for (const RecordWmf& r : it.value().record)
                if (r.funzione == wmf::Ellipse && r.parametri.size() >= 8) {
                    const QRectF q = RettangoloParametri(r.parametri, 0).normalized();
                    for (const double y : {n->y1(), n->y2()})
                        if (std::abs(q.center().y() - y) <= 1 && q.width() < n->length() / 4)
                            raggio = q.width() / 2;
                }
            if (raggio <= 0) {
                e.NonProvata(it.key() + QStringLiteral(": shows N with no hole at its ends"));
                continue;
            }
            // Within the two logical units a drawing in whole units rounds a line and a circle to.
            const double parete = (n->length() - c->length()) / 2 - raggio;
            e.Riga(2 * raggio - parete - 2, QStringLiteral("%1: N drawn %2, C %3, holes %4 across")
                                            .arg(it.key()).arg(n->length()).arg(c->length()).arg(2 * raggio));
        }
    }
    return e;
}

// --- the input side against the feet and the output side -------------------------------

// The axis of each type's input (TabHs E2): no adapter flange (TabPam P1) nor compact
// motor (TabCompatti_HT AC) it takes reaches below the foot plane.
Esito IngressoSopraPiediTabelle()
{
    Esito e;
    for (const QString& serie : CodiciSerie()) {
        QMap<QString, double> assi;
        const TabellaLetta hs = LeggiTabella(FileSerie(serie), QStringLiteral("TabHs"));
        for (size_t r = 0; r < hs.righe.size(); ++r)
            assi.insert(hs.Valore(r, QStringLiteral("Tipo")).toString(), Num(hs.Valore(r, QStringLiteral("E2"))));
        for (const auto& [tabella, colonna] : {std::pair{"TabPam", "P1"}, std::pair{"TabCompatti_HT", "AC"}}) {
            const TabellaLetta t = LeggiTabella(FileSerie(serie), QString::fromLatin1(tabella));
            for (size_t r = 0; r < t.righe.size(); ++r) {
                const QString tipo = t.Valore(r, QStringLiteral("Tipo")).toString();
                const double diametro = Num(t.Valore(r, QString::fromLatin1(colonna)));
                const QString parte = t.Valore(r, t.Colonna(QStringLiteral("Flangia")) >= 0 ? QStringLiteral("Flangia") : QStringLiteral("Motore")).toString();
                if (!assi.contains(tipo)) {
                    e.NonProvata(QStringLiteral("%1 %2: no TabHs row").arg(QString::fromLatin1(tabella), tipo));
                    continue;
                }
                e.Riga(diametro / 2 - assi.value(tipo), QStringLiteral("%1 %2 %3: %4 %5 on the axis at %6")
                                                            .arg(QString::fromLatin1(tabella), tipo, parte, QString::fromLatin1(colonna))
                                                            .arg(diametro).arg(assi.value(tipo)));
            }
        }
    }
    return e;
}

// Every drawing from the side: no part of the input (adapter, motor and its flanges,
// input shaft) below the foot plane the housing stands on, nor below the top of its foot
// plate where it stands over the plate (series A and KZ, whose models set their axes:
// wherever it stands, leaving room for a spanner on the input end's foot bolts); nor
// series KZ's output flanges, which its feet forms carry too. The unit stood up has
// none. The terminal boxes have a rule of their own: the positions the catalogue offers
// on feet.
Esito IngressoSopraPiediDxf()
{
    Esito e;
    for (const QString& serie : CodiciSerie())
        for (const DisegnoDxfLetto& d : DisegniDxf(serie)) {
            if (d.vista != QLatin1Char('R') || d.variante == QLatin1String("V"))
                continue;
            const std::map<QString, Riquadro>& layer = d.layer;
            const auto cassa = layer.find(QStringLiteral("CARCASSA"));
            if (cassa == layer.end()) {
                e.NonProvata(d.nome + QStringLiteral(": no housing"));
                continue;
            }
            const auto piedi = layer.find(QStringLiteral("USC_PIEDI"));
            const bool ovunque = serie == QLatin1String("A") || serie == QLatin1String("KZ");
            for (const auto& [nome, r] : layer)
                if ((LatoIngresso(nome) && !nome.contains(QLatin1String("_MORS_")))
                    || (serie == QLatin1String("KZ") && piedi != layer.end() && nome.startsWith(QLatin1String("USC_FLANGIA")))) {
                    const bool sopra = piedi != layer.end() && (ovunque || r.u0 < piedi->second.u1 - 0.25);
                    const double fondo = sopra ? piedi->second.v1 : cassa->second.v0;
                    e.Riga(fondo - r.v0 - 0.25, QStringLiteral("%1 %2: down to %3, the base at %4, the foot plate's top at %5")
                                                    .arg(d.nome, nome).arg(r.v0).arg(cassa->second.v0).arg(fondo));
                }
        }
    return e;
}

// Each part of the input side against each of the output side, in every unit's side and
// top views (R, U): the box each takes (along the axis and up from the side view, across
// from the top view) meets the other's by no more than the quarter millimetre a drawing
// rounds to. Series C, whose output comes out of the input face too, has rules of its own;
// series F's terminal box drawn under its motor is measured against the output parts of
// the forms the catalogue offers it on (Morsettiere_Escluse), and no part against an
// output layer that draws what no form of the unit has.
Esito IngressoLiberoDallUscita()
{
    Esito e;
    for (const QString& serie : CodiciSerie()) {
        if (serie == QLatin1String("C"))
            continue;
        const auto perUnita = PerUnita(DisegniDxf(serie));
        // Series F's box under its motor faces the output: measured where offered only.
        const std::optional<ScatoleSottoEscluse> sotto =
            serie == QLatin1String("F") ? std::optional<ScatoleSottoEscluse>(serie) : std::nullopt;
        for (const auto& [unita, viste] : perUnita) {
            if (!viste.count(QLatin1Char('R')) || !viste.count(QLatin1Char('U')))
                continue;
            std::map<QString, Riquadro> lato = viste.at(QLatin1Char('R'))->layer;
            std::map<QString, Riquadro> alto = viste.at(QLatin1Char('U'))->layer;
            // Series S's output flange, drawn with the housing in the drawing of its letter.
            const DisegnoDxfLetto& d = *viste.at(QLatin1Char('R'));
            if (serie == QLatin1String("S") && !d.variante.isEmpty()) {
                const auto& base = perUnita.at(d.famiglia + QString::number(d.taglia));
                const QString flangia = QStringLiteral("USC_FLANGIA_") + d.variante.mid(1);
                lato[flangia] = CarcassaInPiu(d, *base.at(QLatin1Char('R')));
                alto[flangia] = CarcassaInPiu(*viste.at(QLatin1Char('U')), *base.at(QLatin1Char('U')));
            }
            for (const auto& [u, ru] : lato) {
                if (!LatoUscita(u) || !alto.count(u))
                    continue;
                for (const auto& [i, ri] : lato) {
                    if (!LatoIngresso(i) || !alto.count(i) || (sotto && (sotto->EsclusaNelDisegno(unita, i, u) || sotto->Assente(unita, u))))
                        continue;
                    const Riquadro& au = alto.at(u);
                    const Riquadro& ai = alto.at(i);
                    const double x = std::min(ru.u1, ri.u1) - std::max(ru.u0, ri.u0);
                    const double z = std::min(ru.v1, ri.v1) - std::max(ru.v0, ri.v0);
                    const double y = std::min(au.v1, ai.v1) - std::max(au.v0, ai.v0);
                    e.Riga(std::min({x, y, z}) - 0.25, QStringLiteral("%1: %2 and %3 meet by %4 along, %5 across, %6 up")
                                                           .arg(unita, u, i).arg(x).arg(y).arg(z));
                }
            }
        }
    }
    return e;
}

// Across the motor axis (series A, S, KZ) the output flanges stand round the output axis
// on the housing's sides: none reaches past the input face the adapters stand on (TabComune:
// series A's T1, the others' chain G + H + I to that face), each flange a row of the size's
// forms (TabComuniforme P, the housing's width where the form has none).
Esito FlangeUscitaDentroLaFaccia()
{
    Esito e;
    for (const char* serie : {"A", "S", "KZ"}) {
        const QString file = FileSerie(QString::fromLatin1(serie));
        QMap<QString, double> facce;
        const TabellaLetta comune = LeggiTabella(file, QStringLiteral("TabComune"));
        for (size_t r = 0; r < comune.righe.size(); ++r) {
            const auto v = [&](const char* c) { return Num(comune.Valore(r, QString::fromLatin1(c))); };
            facce.insert(comune.Valore(r, QStringLiteral("Grandezza")).toString(),
                         QLatin1String(serie) == QLatin1String("A") ? v("T1") : v("H1") + v("L1") + v("B1"));
        }
        const TabellaLetta forme = LeggiTabella(file, QStringLiteral("TabComuniforme"));
        for (size_t r = 0; r < forme.righe.size(); ++r) {
            const QString taglia = forme.Valore(r, QStringLiteral("Grandezza")).toString();
            const double p = Num(forme.Valore(r, QStringLiteral("P")));
            e.Riga(p / 2 - facce.value(taglia), QStringLiteral("%1 %2: P %3, the input face %4 from the output axis")
                                                     .arg(taglia, forme.Valore(r, QStringLiteral("Forma")).toString()).arg(p).arg(facce.value(taglia)));
        }
    }
    return e;
}

// Series F's shrink disc (2.5 times the standard bore of its hollow shaft, AlberiCavo D1)
// stands round the output axis on the motor side: the motor axis I above it (TabComune
// B1) clears the disc and the largest adapter flange of each type (TabPam P1).
Esito CalettatoreSottoLeFlange()
{
    Esito e;
    const QString file = FileSerie(QStringLiteral("F"));
    QMap<QString, double> assi, flange;
    const TabellaLetta comune = LeggiTabella(file, QStringLiteral("TabComune"));
    for (size_t r = 0; r < comune.righe.size(); ++r)
        assi.insert(comune.Valore(r, QStringLiteral("Grandezza")).toString(), Num(comune.Valore(r, QStringLiteral("B1"))));
    const TabellaLetta pam = LeggiTabella(file, QStringLiteral("TabPam"));
    for (size_t r = 0; r < pam.righe.size(); ++r) {
        double& f = flange[pam.Valore(r, QStringLiteral("Tipo")).toString()];
        f = std::max(f, Num(pam.Valore(r, QStringLiteral("P1"))));
    }
    static const QRegularExpression tipoUs(QStringLiteral(R"(^(F(\d+)\d)US$)"));
    const TabellaLetta alberi = LeggiTabella(file, QStringLiteral("AlberiCavo"));
    for (size_t r = 0; r < alberi.righe.size(); ++r) {
        const auto m = tipoUs.match(alberi.Valore(r, QStringLiteral("Tipo")).toString());
        if (!m.hasMatch())
            continue;
        const double disco = 2.5 * Num(alberi.Valore(r, QStringLiteral("D1")));
        const QString tipo = m.captured(1), taglia = QStringLiteral("F") + m.captured(2);
        if (!assi.contains(taglia) || !flange.contains(tipo)) {
            e.NonProvata(tipo + QStringLiteral(": no TabComune or TabPam row"));
            continue;
        }
        e.Riga(disco / 2 + flange.value(tipo) / 2 - assi.value(taglia),
               QStringLiteral("%1: disc %2 and flange P1 %3 with the motor axis I %4 above the output's").arg(tipo).arg(disco).arg(flange.value(tipo)).arg(assi.value(taglia)));
    }
    return e;
}

// --- series KZ: each page prints its unit's envelope ----------------------------------------

// What a KZ page prints for a placeholder of a type and form: the column its relation
// table names, read as the program reads the rows (the size's TabComune and
// TabComuniforme rows, then the type's input row, whose values win); nothing for a type
// without input rows, which has no page.
struct RigheKz {
    TabellaLetta relazioni, comune, forme, ingresso;

    std::optional<double> Stampato(const QString& segnaposto, const QString& taglia, const QString& forma, const QString& tipo) const
    {
        QString colonna;
        for (size_t r = 0; r < relazioni.righe.size() && colonna.isEmpty(); ++r)
            if (relazioni.righe[r].at(1).toString() == segnaposto)
                colonna = relazioni.righe[r].at(0).toString();
        std::optional<double> valore;
        bool riga = false;   // a type without input rows has no page
        for (size_t r = 0; r < comune.righe.size() && comune.Colonna(colonna) >= 0; ++r)
            if (comune.Valore(r, QStringLiteral("Grandezza")).toString() == taglia)
                valore = Num(comune.Valore(r, colonna));
        for (size_t r = 0; r < forme.righe.size() && forme.Colonna(colonna) >= 0; ++r)
            if (forme.Valore(r, QStringLiteral("Grandezza")).toString() == taglia && forme.Valore(r, QStringLiteral("Forma")).toString() == forma)
                valore = Num(forme.Valore(r, colonna));
        for (size_t r = 0; r < ingresso.righe.size(); ++r)
            if (ingresso.Valore(r, QStringLiteral("Tipo")).toString() == tipo) {
                riga = true;
                if (ingresso.Colonna(colonna) >= 0 && !ingresso.Valore(r, colonna).isNull())
                    valore = Num(ingresso.Valore(r, colonna));
            }
        return riga ? valore : std::nullopt;
    }
};

// Every KZ and KZR gear unit's page prints the unit's height A and length B: up to the
// top of its housing and pre-stage (the housing's layer of its side view) and from the
// housing's free end to the face its adapter stands on (where the adapter's lantern
// starts), within a millimetre.
Esito InvolucroKzStampato()
{
    Esito e;
    const QString file = FileSerie(QStringLiteral("KZ"));
    const TabellaLetta comune = LeggiTabella(file, QStringLiteral("TabComune"));
    std::vector<RigheKz> letture;
    for (const auto& [relazioni, ingresso] : {std::pair{"DimRelazioniPam", "TabPam"}, std::pair{"DimRelazioniHS", "TabHs"}})
        letture.push_back({LeggiTabella(file, QString::fromLatin1(relazioni)), comune, {}, LeggiTabella(file, QString::fromLatin1(ingresso))});
    for (const DisegnoDxfLetto& d : DisegniDxf(QStringLiteral("KZ"))) {
        if (d.vista != QLatin1Char('R') || !d.variante.isEmpty())
            continue;
        double faccia = 1e18;
        for (const auto& [nome, r] : d.layer)
            if (nome.startsWith(QLatin1String("PAM")) && nome.endsWith(QLatin1String("_LANTERNA")))
                faccia = std::min(faccia, r.u0);
        const auto cassa = d.layer.find(QStringLiteral("CARCASSA"));
        if (cassa == d.layer.end() || faccia > 1e17) {
            e.NonProvata(d.nome + QStringLiteral(": no housing or adapter"));
            continue;
        }
        const QString taglia = ChiaveComune(QStringLiteral("KZ"), d.taglia), tipo = d.famiglia + QString::number(d.taglia);
        for (const RigheKz& righe : letture) {
            const auto a = righe.Stampato(QStringLiteral("A"), taglia, QString(), tipo);
            const auto b = righe.Stampato(QStringLiteral("B"), taglia, QString(), tipo);
            if (!a || !b)
                continue;
            const double altezza = cassa->second.v1 - cassa->second.v0, lunghezza = faccia - cassa->second.u0;
            e.Riga(std::max(std::abs(*a - altezza), std::abs(*b - lunghezza)) - 1,
                   QStringLiteral("%1 with %2: prints A %3, B %4; drawn %5 high, %6 long")
                       .arg(tipo, righe.ingresso.Colonna(QStringLiteral("LA")) >= 0 ? QStringLiteral("TabPam") : QStringLiteral("TabHs"))
                       .arg(*a).arg(*b).arg(altezza).arg(lunghezza));
        }
    }
    return e;
}

// The output end views of series KZ's forms without a flange (P, V) stand as high as
// their unit: the outline's top over the foot plane, at the scale of the output axis's
// height E, is the height of the housing and pre-stage of the row's type (its drawing
// from the side) within 2 %.
Esito VistaUscitaKzAltaComeLUnita()
{
    Esito e;
    const QString file = FileSerie(QStringLiteral("KZ"));
    const QMap<QString, FileWmf> modelli = ModelliWmf(QStringLiteral("KZ"));
    QMap<QString, double> altezze;   // type -> drawn height from the side
    for (const DisegnoDxfLetto& d : DisegniDxf(QStringLiteral("KZ")))
        if (d.vista == QLatin1Char('R') && d.variante.isEmpty())
            if (d.layer.count(QStringLiteral("CARCASSA")))
                altezze.insert(d.famiglia + QString::number(d.taglia), d.layer.at(QStringLiteral("CARCASSA")).v1 - d.layer.at(QStringLiteral("CARCASSA")).v0);
    QMap<QString, double> assi;   // "KZ44|P" -> E
    const TabellaLetta forme = LeggiTabella(file, QStringLiteral("TabComuniforme"));
    for (size_t r = 0; r < forme.righe.size(); ++r)
        assi.insert(forme.Valore(r, QStringLiteral("Grandezza")).toString() + QLatin1Char('|') + forme.Valore(r, QStringLiteral("Forma")).toString(),
                    Num(forme.Valore(r, QStringLiteral("E"))));
    QSet<QString> tipi;   // the types the program draws: those with adapter rows
    const TabellaLetta pam = LeggiTabella(file, QStringLiteral("TabPam"));
    for (size_t r = 0; r < pam.righe.size(); ++r)
        tipi.insert(pam.Valore(r, QStringLiteral("Tipo")).toString());
    const TabellaLetta wmf = LeggiTabella(file, QStringLiteral("TabellaWmf"));
    for (size_t r = 0; r < wmf.righe.size(); ++r) {
        const QString forma = wmf.Valore(r, QStringLiteral("Uscita")).toString();
        const QString taglia = wmf.Valore(r, QStringLiteral("Size")).toString().remove(QLatin1Char('/'));
        if ((forma != QLatin1String("P") && forma != QLatin1String("V")) || taglia.isEmpty())
            continue;
        const QString tipo = (wmf.Valore(r, QStringLiteral("SottoTipo")).toString() == QLatin1String("KR") ? QStringLiteral("KZR") : QStringLiteral("KZ")) + taglia;
        if (!tipi.contains(tipo))
            continue;   // a variant the size is not built in
        const QString nome = wmf.Valore(r, QStringLiteral("Nomefile3")).toString().toUpper();
        const double altezza = altezze.value(tipo), asse = assi.value(QStringLiteral("KZ") + taglia + QLatin1Char('|') + forma);
        if (!modelli.contains(nome) || altezza <= 0 || asse <= 0) {
            e.NonProvata(QStringLiteral("%1 %2: end view %3").arg(tipo, forma, nome));
            continue;
        }
        std::optional<QLineF> quotaE;
        for (const ValoreSuQuota& v : ValoriSuQuota(modelli.value(nome)))
            if (v.testo == QLatin1String("E"))
                quotaE = v.linea;
        double cima = 1e18;
        for (const RecordWmf& x : modelli.value(nome).record)
            if ((x.funzione == wmf::Rectangle || x.funzione == wmf::RoundRect) && x.parametri.size() >= 8)
                cima = std::min(cima, RettangoloParametri(x.parametri, x.funzione == wmf::RoundRect ? 4 : 0).normalized().top());
        if (!quotaE) {
            e.NonProvata(nome + QStringLiteral(": no E"));
            continue;
        }
        const double base = std::max(quotaE->y1(), quotaE->y2()), scala = quotaE->length() / asse;
        const double disegnata = (base - cima) / scala;
        e.Riga(std::abs(disegnata / altezza - 1) - 0.02, QStringLiteral("%1 %2 (%3): drawn %4 high, the unit %5")
                                                             .arg(tipo, forma, nome).arg(disegnata, 0, 'f', 1).arg(altezza));
    }
    return e;
}


// --- the torque arm -------------------------------------------------------------------

// The types of a series with a hollow bore (AlberiCavo).
QStringList TipiCavi(const QString& serie)
{
    QStringList cavi;
    const TabellaLetta alberi = LeggiTabella(FileSerie(serie), QStringLiteral("AlberiCavo"));
    for (size_t r = 0; r < alberi.righe.size(); ++r)
        cavi << alberi.Valore(r, QStringLiteral("Tipo")).toString();
    return cavi;
}

// Whether the size of a drawing offers a hollow bore: a type of its size among `cavi`.
bool TagliaCava(const QStringList& cavi, const DisegnoDxfLetto& d)
{
    const QString taglia = d.famiglia + QString::number(d.taglia);
    return std::any_of(cavi.begin(), cavi.end(), [&](const QString& t) { return t.startsWith(taglia); });
}

// Every drawing from the side of a size that offers a hollow bore (a type of its size in
// AlberiCavo): the torque arm's hub (the top of its layer, round the output axis) goes
// round the sleeve of every hollow bore the size is drawn with (each USC_CAVO layer's
// top).
Esito MozzoBraccioAttornoAlManicotto()
{
    Esito e;
    for (const QString& serie : CodiciSerie()) {
        const QStringList cavi = TipiCavi(serie);
        for (const DisegnoDxfLetto& d : DisegniDxf(serie)) {
            if (d.vista != QLatin1Char('R') || !d.layer.count(QStringLiteral("ACC_BRACCIO")) || !TagliaCava(cavi, d))
                continue;
            const Riquadro& braccio = d.layer.at(QStringLiteral("ACC_BRACCIO"));
            for (const auto& [nome, r] : d.layer)
                if (nome.startsWith(QLatin1String("USC_CAVO")))
                    e.Riga(r.v1 - braccio.v1, QStringLiteral("%1: the arm's hub up to %2, the sleeve of %3 up to %4")
                                                  .arg(d.nome).arg(braccio.v1).arg(nome).arg(r.v1));
        }
    }
    return e;
}

// Seen from above, the torque arm's bar, which runs down past the feet, stays out of the
// foot plate, in every series: beside the plate where the output comes out of the
// housing's sides over it (A, S, KZ), beyond its end where the output comes out of the
// housing's end (C, F). Their outlines overlap along or across by no more than the
// quarter millimetre a drawing rounds to.
Esito BraccioFuoriDallaPiastra()
{
    Esito e;
    for (const QString& serie : CodiciSerie())
        for (const DisegnoDxfLetto& d : DisegniDxf(serie)) {
            if (d.vista != QLatin1Char('U') || !d.layer.count(QStringLiteral("ACC_BRACCIO")) || !d.layer.count(QStringLiteral("USC_PIEDI")))
                continue;
            const Riquadro& b = d.layer.at(QStringLiteral("ACC_BRACCIO"));
            const Riquadro& p = d.layer.at(QStringLiteral("USC_PIEDI"));
            const double u = std::min(b.u1, p.u1) - std::max(b.u0, p.u0), v = std::min(b.v1, p.v1) - std::max(b.v0, p.v0);
            e.Riga(std::min(u, v) - 0.25, QStringLiteral("%1: the arm and the foot plate overlap by %2 along, %3 across").arg(d.nome).arg(u).arg(v));
        }
    return e;
}

// --- one figure per dimension ---------------------------------------------------------

// The tallest height a view prints from its base (the dimension line standing on the
// lowest point of the view's vertical ones and reaching highest): its placeholder.
QString AltezzaStampata(const FileWmf& f)
{
    QString testo;
    double lunga = 0, base = -1e18;
    for (const ValoreSuQuota& v : ValoriSuQuota(f))
        if (v.verticale)
            base = std::max({base, v.linea.y1(), v.linea.y2()});
    for (const ValoreSuQuota& v : ValoriSuQuota(f))
        if (v.verticale && std::abs(std::max(v.linea.y1(), v.linea.y2()) - base) <= 1 && v.linea.length() > lunga) {
            lunga = v.linea.length();
            testo = v.testo;
        }
    return testo;
}

// Every KZ and KZR page (a TabellaWmf row with an adapter) prints one height for its
// unit: the tallest height of its output end view, as the program fills it, is the A
// its side view prints.
Esito AltezzaKzUnaSolaPerPagina()
{
    Esito e;
    const QString file = FileSerie(QStringLiteral("KZ"));
    const RigheKz righe{LeggiTabella(file, QStringLiteral("DimRelazioniPam")), LeggiTabella(file, QStringLiteral("TabComune")),
                        LeggiTabella(file, QStringLiteral("TabComuniforme")), LeggiTabella(file, QStringLiteral("TabPam"))};
    const QMap<QString, FileWmf> modelli = ModelliWmf(QStringLiteral("KZ"));
    const TabellaLetta wmf = LeggiTabella(file, QStringLiteral("TabellaWmf"));
    for (size_t r = 0; r < wmf.righe.size(); ++r) {
        const QString taglia = wmf.Valore(r, QStringLiteral("Size")).toString().remove(QLatin1Char('/'));
        if (wmf.Valore(r, QStringLiteral("Ingresso")).toString() != QLatin1String("PAM") || taglia.isEmpty())
            continue;
        const QString forma = wmf.Valore(r, QStringLiteral("Uscita")).toString();
        const QString tipo = (wmf.Valore(r, QStringLiteral("SottoTipo")).toString() == QLatin1String("KR") ? QStringLiteral("KZR") : QStringLiteral("KZ")) + taglia;
        const QString lato = wmf.Valore(r, QStringLiteral("Nomefile")).toString().toUpper(), fine = wmf.Valore(r, QStringLiteral("Nomefile3")).toString().toUpper();
        const auto a = righe.Stampato(QStringLiteral("A"), QStringLiteral("KZ") + taglia, forma, tipo);
        if (!a)
            continue;   // a variant the size is not built in
        if (!modelli.contains(lato) || !modelli.contains(fine)) {
            e.NonProvata(QStringLiteral("%1 %2: %3 or %4 missing").arg(tipo, forma, lato, fine));
            continue;
        }
        const QString segnaposto = AltezzaStampata(modelli.value(fine));
        const auto altezza = righe.Stampato(segnaposto, QStringLiteral("KZ") + taglia, forma, tipo);
        if (!altezza) {
            e.NonProvata(QStringLiteral("%1 %2: %3 prints no value for %4").arg(tipo, forma, fine, segnaposto));
            continue;
        }
        e.Riga(std::abs(*altezza - *a) - 0.5, QStringLiteral("%1 %2: the side view prints A %3, the end view %4 %5")
                                                 .arg(tipo, forma).arg(*a).arg(segnaposto).arg(*altezza));
    }
    return e;
}

// Series A's chain along the feet: G and M (TabComune H1, M) rise from size to size,
// and each template's G and M lines are as long as the value they print (Arial's digit
// advance, 0.556 of the template's 42-unit em, and 6 units of air).
Esito CatenaSerieA()
{
    Esito e;
    const QString file = FileSerie(QStringLiteral("A"));
    const TabellaLetta comune = LeggiTabella(file, QStringLiteral("TabComune"));
    QMap<int, std::pair<double, double>> catena;   // size -> G, M
    for (size_t r = 0; r < comune.righe.size(); ++r)
        catena.insert(comune.Valore(r, QStringLiteral("Grandezza")).toString().mid(1).toInt(),
                      {Num(comune.Valore(r, QStringLiteral("H1"))), Num(comune.Valore(r, QStringLiteral("M")))});
    for (auto it = catena.cbegin(); it != catena.cend() && std::next(it) != catena.cend(); ++it) {
        const auto& [g, m] = it.value();
        const auto& [g2, m2] = std::next(it).value();
        e.Riga(std::max(g - g2, m - m2), QStringLiteral("A%1 G %2 M %3, A%4 G %5 M %6").arg(it.key()).arg(g).arg(m).arg(std::next(it).key()).arg(g2).arg(m2));
    }
    static const QRegularExpression laterale(QStringLiteral(R"(^A_IN_[A-Z]+_(\d+)(?:_\w+)?\.WMF$)"));
    const QMap<QString, FileWmf> modelli = ModelliWmf(QStringLiteral("A"));
    for (auto it = modelli.cbegin(); it != modelli.cend(); ++it) {
        const QRegularExpressionMatch n = laterale.match(it.key());
        if (!n.hasMatch() || !catena.contains(n.captured(1).toInt()))
            continue;
        const auto& [g, m] = catena.value(n.captured(1).toInt());
        for (const ValoreSuQuota& v : ValoriSuQuota(it.value()))
            if (v.testo == QLatin1String("G") || v.testo == QLatin1String("M")) {
                const double valore = v.testo == QLatin1String("G") ? g : m;
                const double testo = 23.4 * QString::number(valore).size() + 6;
                e.Riga(testo - v.linea.length(), QStringLiteral("%1: %2 (%3) on a line %4 units long, its text %5")
                                                     .arg(it.key(), v.testo).arg(valore).arg(v.linea.length()).arg(testo));
            }
    }
    return e;
}


// --- the brake release lever ------------------------------------------------------------

// Every side-view template of a brake motor: the lever's knob (the circle 50 units across
// at the top of the lever's dimension "<") meets none of the outlines standing wholly
// above the motor axis (the terminal box), where the lever's dimension starts.
Esito PomelloFuoriDallaScatola()
{
    Esito e;
    for (const QString& serie : CodiciSerie()) {
        const QMap<QString, FileWmf> modelli = ModelliWmf(serie);
        for (auto it = modelli.cbegin(); it != modelli.cend(); ++it) {
            std::optional<QLineF> leva;
            for (const ValoreSuQuota& v : ValoriSuQuota(it.value()))
                if (v.testo == QLatin1String("<"))
                    leva = v.linea;
            if (!leva)
                continue;
            const double asse = std::max(leva->y1(), leva->y2());
            std::vector<QRectF> pomelli, sopra;
            for (const RecordWmf& r : it.value().record) {
                if (r.parametri.size() < 8)
                    continue;
                const QRectF q = RettangoloParametri(r.parametri, 0).normalized();
                if (r.funzione == wmf::Ellipse && std::abs(q.width() - 50) <= 1)
                    pomelli.push_back(q);
                if (r.funzione == wmf::Rectangle && q.bottom() < asse - 1)
                    sopra.push_back(q);
            }
            if (pomelli.empty()) {
                e.NonProvata(it.key() + QStringLiteral(": a lever's dimension and no knob"));
                continue;
            }
            for (const QRectF& p : pomelli) {
                double peggiore = -1e9;
                for (const QRectF& q : sopra)
                    peggiore = std::max(peggiore, std::min(std::min(p.right(), q.right()) - std::max(p.left(), q.left()),
                                                           std::min(p.bottom(), q.bottom()) - std::max(p.top(), q.top())));
                e.Riga(peggiore, QStringLiteral("%1: the knob at (%2, %3) overlaps an outline above the axis by %4 units")
                                     .arg(it.key()).arg(p.center().x()).arg(p.center().y()).arg(peggiore));
            }
        }
    }
    return e;
}

// --- gear trains and housings of series C and F ---------------------------------------

// A rating row's type ("C1003_", "F302_"): its size and stage count.
std::pair<int, int> TagliaEStadi(const QString& tipo)
{
    const QString cifre = tipo.mid(1).remove(QLatin1Char('_')).trimmed();
    return {cifre.chopped(1).toInt(), cifre.right(1).toInt()};
}

// The output axis's height of each size of a series over the plane its feet stand on
// (TabComuniforme E, one for every form of the size).
QMap<QString, double> AssiUscita(const QString& serie)
{
    QMap<QString, double> assi;
    const TabellaLetta forme = LeggiTabella(FileSerie(serie), QStringLiteral("TabComuniforme"));
    for (size_t r = 0; r < forme.righe.size(); ++r)
        assi.insert(forme.Valore(r, QStringLiteral("Grandezza")).toString(), Num(forme.Valore(r, QStringLiteral("E"))));
    return assi;
}

// What stands on each size's output axis across (TabComuniforme): the solid shaft (form
// UP's D) or the sleeve of the largest hollow bore (the UH rows' D).
QMap<QString, double> AlberiDiUscita(const QString& serie)
{
    QMap<QString, double> uscite;
    const TabellaLetta forme = LeggiTabella(FileSerie(serie), QStringLiteral("TabComuniforme"));
    for (size_t r = 0; r < forme.righe.size(); ++r) {
        const QString g = forme.Valore(r, QStringLiteral("Grandezza")).toString(), f = forme.Valore(r, QStringLiteral("Forma")).toString();
        const double d = Num(forme.Valore(r, QStringLiteral("D")));
        if (f == QLatin1String("UP"))
            uscite[g] = std::max(uscite.value(g), d);
        else if (f.startsWith(QLatin1String("UH")))
            uscite[g] = std::max(uscite.value(g), fisica::DiametroManicotto(d));
    }
    return uscite;
}

// Every rating row of series C and F (TabellaPam) has a train of its stage count that
// spans the offset between its axes (C: TabComune E2 over the output axis E, F: B1) with
// no wheel wider than the housing (TabComune B) inside its walls: every stage carries
// its wheel's torque at the row's M2 at 1400 min-1 by its flanks and its teeth's roots,
// its pinion has 12 teeth at least and a root over the shaft its torque needs, and no
// gear comes within reach of a shaft not of its pair, the output's sleeve among them.
// The margin: the most loaded stage's torque over what it carries, less 1; a train that
// breaks a rule of its geometry is 1 off.
Esito TreniNeiCorpi()
{
    Esito e;
    for (const QString& serie : {QStringLiteral("C"), QStringLiteral("F")}) {
        const QString file = FileSerie(serie);
        const QMap<QString, double> larghezze = RigheComune(serie, "B"), uscite = AlberiDiUscita(serie);
        QMap<QString, double> distanze = RigheComune(serie, serie == QLatin1String("C") ? "E2" : "B1");
        if (serie == QLatin1String("C")) {
            const QMap<QString, double> assi = AssiUscita(serie);
            for (auto it = distanze.begin(); it != distanze.end(); ++it)
                it.value() -= assi.value(it.key());
        }
        const TabellaLetta righe = LeggiTabella(file, QStringLiteral("TabellaPam"));
        for (size_t r = 0; r < righe.righe.size(); ++r) {
            const QString tipo = righe.Valore(r, QStringLiteral("size")).toString();
            const double i = Num(righe.Valore(r, QStringLiteral("i"))), coppia = Num(righe.Valore(r, QStringLiteral("M2_1400")));
            const auto [taglia, stadi] = TagliaEStadi(tipo);
            const QString chiave = serie + QString::number(taglia);
            const double ruota = larghezze.value(chiave) - 2 * PareteCorpo(taglia), distanza = distanze.value(chiave);
            const TrenoIngranaggi treno = Treno(stadi, i, coppia, uscite.value(chiave), distanza, ruota);
            const QString riga = QStringLiteral("%1 i %2 (%3 Nm): axes %4 mm apart, wheels of %5 at most").arg(tipo).arg(i).arg(coppia).arg(distanza).arg(ruota);
            if (treno.stadi.isEmpty()) {
                e.NonProvata(riga + QStringLiteral(": no train of %1 stages").arg(stadi));
                continue;
            }
            double carico = 0;
            for (const StadioIngranaggi& s : treno.stadi)
                carico = std::max(carico, s.coppia / std::min(s.CoppiaContatto(), s.CoppiaPiede()));
            const QStringList guasti = GuastiTreno(treno);
            e.Riga(guasti.isEmpty() ? carico - 1 : 1, riga + QStringLiteral(", stages loaded to %1 %2").arg(carico, 0, 'f', 2).arg(guasti.join(QStringLiteral("; "))));
        }
    }
    return e;
}

// Series C's and F's cast-iron housings: every form's mass (TabHs KG columns) between 1
// and 5 kg per dm3 of the envelope its tables give (TabComune H x L x B), the housing's
// shell and its gears: lighter is a shell with no gears, heavier denser than cast iron.
Esito MasseDeiCorpi()
{
    Esito e;
    for (const QString& serie : {QStringLiteral("C"), QStringLiteral("F")}) {
        const QMap<QString, double> h = RigheComune(serie, "H"), l = RigheComune(serie, "L"), b = RigheComune(serie, "B");
        const TabellaLetta hs = LeggiTabella(FileSerie(serie), QStringLiteral("TabHs"));
        for (size_t r = 0; r < hs.righe.size(); ++r) {
            const QString tipo = hs.Valore(r, QStringLiteral("Tipo")).toString();
            const QString chiave = serie + QString::number(TagliaEStadi(tipo + QLatin1Char('_')).first);
            const double volume = h.value(chiave) * l.value(chiave) * b.value(chiave) / 1e6;
            for (const QString& colonna : hs.colonne)
                if (colonna.startsWith(QLatin1String("KG")) && !hs.Valore(r, colonna).isNull()) {
                    const double densita = Num(hs.Valore(r, colonna)) / volume;
                    e.Riga(std::max(1 - densita, densita - 5), QStringLiteral("%1 %2: %3 kg in %4 dm3, %5 kg/dm3")
                                                                   .arg(tipo, colonna).arg(Num(hs.Valore(r, colonna)))
                                                                   .arg(volume, 0, 'f', 2).arg(densita, 0, 'f', 2));
                }
        }
    }
    return e;
}


// The foot plate's top over that plane: 0.07 of the housing's height H, and 4 mm.
// A type as the weight tables key it ("C412", "KZ44", "KZR44") from a rating row's or a
// gearmotor's catalogue type ("C412_", "KZR 44_").
QString TipoRiduttore(const QString& tipo)
{
    return QString(tipo).remove(QLatin1Char('_')).remove(QLatin1Char(' '));
}

// The sizes of a series whose line in its source carries the flag face-offset ("C20"):
// the only ones the band leaves below it. Null where the source cannot be read.
std::optional<QSet<QString>> SottoBandaNellaSorgente(const QString& serie)
{
    QFile f(QStringLiteral(LUNAR_DATA_DIR "/series/%1.txt").arg(serie));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QSet<QString> taglie;
    while (!f.atEnd()) {
        QStringList campi = QString::fromUtf8(f.readLine()).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // A field that starts with # starts a comment.
        for (qsizetype k = 0; k < campi.size(); ++k)
            if (campi.at(k).startsWith(u'#')) {
                campi = campi.mid(0, k);
                break;
            }
        if (campi.size() > 1 && campi.front() == QLatin1String("size") && campi.mid(2).contains(QStringLiteral("face-offset")))
            taglie.insert(serie + campi.at(1));
    }
    return taglie;
}

// Torque per mass, from the written tables: each type's highest rated torque at any input
// speed (TabellaPam and TabellaHs, M2_2800 to M2_500) over its mass in TabHs's first form
// column, within 12-30 Nm per kg. Below it only a size of series C or F whose line in the
// source carries the flag face-offset, and a flagged size holds what the flag says: its
// motor offset (C: TabComune E2 over the output axis E, F: B1) longer than its rows' least
// trains span, held by what stands on the input face, and a type of it below the band. It
// prints each type's figure.
Esito CoppiaPerMassa()
{
    Esito e;
    const QStringList colonne = Testi({"M2_2800", "M2_1400", "M2_900", "M2_500"});
    for (const QString& serie : Testi({"A", "C", "F", "S", "KZ"})) {
        const QString file = FileSerie(serie);
        const std::optional<QSet<QString>> segnate = SottoBandaNellaSorgente(serie);
        if (!segnate) {
            e.NonProvata(serie + QStringLiteral(": its source cannot be read"));
            continue;
        }
        QMap<QString, double> coppie, treni;
        const bool conTreno = serie == QLatin1String("C") || serie == QLatin1String("F");
        if (!conTreno)
            for (const QString& t : *segnate)
                e.NonProvata(t + QStringLiteral(": marked face-offset outside series C and F"));
        const QMap<QString, double> uscite = AlberiDiUscita(serie);
        QMap<QString, double> distanze = RigheComune(serie, serie == QLatin1String("C") ? "E2" : "B1");
        for (auto it = distanze.begin(); conTreno && serie == QLatin1String("C") && it != distanze.end(); ++it)
            it.value() -= AssiUscita(serie).value(it.key());
        for (const QString& tabella : Testi({"TabellaPam", "TabellaHs"})) {
            const TabellaLetta righe = LeggiTabella(file, tabella);
            for (size_t r = 0; r < righe.righe.size(); ++r) {
                const QString tipo = righe.Valore(r, QStringLiteral("size")).toString();
                for (const QString& c : colonne)
                    coppie[TipoRiduttore(tipo)] = std::max(coppie.value(TipoRiduttore(tipo)), Num(righe.Valore(r, c)));
                if (!conTreno)
                    continue;
                const auto [taglia, stadi] = TagliaEStadi(tipo);
                const QString chiave = serie + QString::number(taglia);
                const double minimo = InterasseMinimo(stadi, Num(righe.Valore(r, QStringLiteral("i"))),
                                                      Num(righe.Valore(r, QStringLiteral("M2_1400"))), uscite.value(chiave));
                treni[chiave] = std::max(treni.value(chiave), std::ceil(minimo));
            }
        }
        const TabellaLetta hs = LeggiTabella(file, QStringLiteral("TabHs"));
        const auto primaForma = std::find_if(hs.colonne.cbegin(), hs.colonne.cend(), [](const QString& c) { return c.startsWith(QLatin1String("KG")); });
        if (primaForma == hs.colonne.cend()) {
            e.NonProvata(serie + QStringLiteral(": TabHs has no mass column"));
            continue;
        }
        QMap<QString, double> minime;   // a flagged size's lowest figure
        for (size_t r = 0; r < hs.righe.size(); ++r) {
            const QString tipo = hs.Valore(r, QStringLiteral("Tipo")).toString();
            const double massa = Num(hs.Valore(r, *primaForma)), banda = coppie.value(tipo) / massa;
            const QString taglia = serie + tipo.mid(serie == QLatin1String("KZ") ? tipo.indexOf(QRegularExpression(QStringLiteral("\\d"))) : 1)
                                               .chopped(serie == QLatin1String("KZ") ? 0 : 1);
            const bool segnata = segnate->contains(taglia);
            const QString riga = QStringLiteral("%1: %2 Nm over %3 kg, %4 Nm per kg").arg(tipo).arg(coppie.value(tipo)).arg(massa).arg(banda, 0, 'f', 1);
            std::cout << "  torque per mass " << riga.toStdString()
                      << (segnata ? QStringLiteral(" (face-offset: offset %1 mm, trains %2)").arg(distanze.value(taglia)).arg(treni.value(taglia)).toStdString() : "")
                      << '\n';
            if (massa <= 0 || coppie.value(tipo) <= 0) {
                e.NonProvata(riga);
                continue;
            }
            if (segnata)
                minime[taglia] = minime.contains(taglia) ? std::min(minime.value(taglia), banda) : banda;
            e.Riga(std::max(banda - 30, segnata ? banda - 30 : 12 - banda), riga);
        }
        // A flag the written sizes no longer bear out is a change the source does not hold.
        for (const QString& taglia : *segnate) {
            if (!minime.contains(taglia)) {
                e.NonProvata(taglia + QStringLiteral(": marked face-offset, but no type of it is written"));
                continue;
            }
            const double treno = treni.value(taglia), distanza = distanze.value(taglia);
            e.Riga(treno - distanza + 1e-6, QStringLiteral("%1: marked face-offset, offset %2 mm over trains of %3 mm").arg(taglia).arg(distanza).arg(treno));
            e.Riga(minime.value(taglia) - 12, QStringLiteral("%1: marked face-offset, its lowest type at %2 Nm per kg").arg(taglia).arg(minime.value(taglia), 0, 'f', 1));
        }
    }
    return e;
}

// Every gearmotor the product lists sell (every row of each table a power list names,
// Potenze and Potenze2_*: its compact version, `<code>` and Motcom, and its IEC version,
// `<code>1` and Motpam) can be composed in the quick selection: the Selezione_Veloce rows
// of its type (Grandezza the size and stage count; series KZ the size, and Tipo "S" for
// KZ, "P" for KZR) offer its motor's poles among their "\\"-joined Poli.
Esito PoliVendutiComponibili()
{
    Esito e;
    const QRegularExpression poliMotore(QStringLiteral("(\\d+(?:/\\d+)?)$"));
    for (const QString& serie : Testi({"A", "C", "F", "S", "KZ"})) {
        const QString file = FileSerie(serie);
        const bool kz = serie == QLatin1String("KZ");
        QMap<QString, QStringList> offerti;   // "412", "KZ 44", "KZR 44": the poles offered
        const TabellaLetta veloce = LeggiTabella(file, QStringLiteral("Selezione_Veloce"));
        for (size_t r = 0; r < veloce.righe.size(); ++r) {
            QString chiave = veloce.Valore(r, QStringLiteral("Grandezza")).toString();
            if (kz)
                chiave = (veloce.Valore(r, QStringLiteral("Tipo")).toString() == QLatin1String("P") ? QStringLiteral("KZR ") : QStringLiteral("KZ ")) + chiave;
            offerti[chiave] << veloce.Valore(r, QStringLiteral("Poli")).toString().split(QLatin1Char('\\'));
        }
        QStringList tabelle;
        for (const QString& potenze : Testi({"Potenze", "Potenze2_4", "Potenze2_6", "Potenze2_8", "Potenze2_12"}))
            for (const QVariant& nome : LeggiTabella(file, potenze).ValoriColonna(QStringLiteral("NomeTabella")))
                if (!tabelle.contains(nome.toString()))
                    tabelle << nome.toString();
        for (const QString& nome : tabelle) {
            const TabellaLetta righe = LeggiTabella(file, nome);
            if (righe.colonne.isEmpty()) {
                e.NonProvata(QStringLiteral("%1 %2: no such table").arg(serie, nome));
                continue;
            }
            for (size_t r = 0; r < righe.righe.size(); ++r)
                for (const auto& [colonnaTipo, colonnaMotore] : {std::pair{serie, QStringLiteral("Motcom")}, std::pair{serie + QLatin1Char('1'), QStringLiteral("Motpam")}}) {
                    const QString tipo = righe.Valore(r, colonnaTipo).toString(), motore = righe.Valore(r, colonnaMotore).toString();
                    if (tipo.isEmpty() || motore.isEmpty())
                        continue;
                    const QString chiave = kz ? tipo.chopped(1) : TipoRiduttore(tipo).mid(serie.size());
                    const QString poli = poliMotore.match(motore).captured(1);
                    e.Riga(offerti.value(chiave).contains(poli) ? -1 : 1,
                           QStringLiteral("%1 %2 %3 with %4: %5 poles, the quick selection's %6 offers %7")
                               .arg(nome, colonnaTipo, tipo, motore, poli, chiave, offerti.value(chiave).join(u'\\')));
                }
        }
    }
    return e;
}

double CimaPiastra(double altezza) { return std::round(0.07 * altezza + 4); }

QStringList UsciteConPiedi(const QString& serie);

// Series C's forms on feet (those whose DXF keys draw the feet) are offered only the
// output flanges (Flangie FA, FB, FC) whose rim stays above the foot plate: its radius
// within the output axis's height (TabComuniforme E) over the plate (0.07 of the
// housing's height H, and 4 mm).
Esito FlangeSopraIPiedi()
{
    Esito e;
    const QString file = FileSerie(QStringLiteral("C"));
    const QMap<QString, double> altezze = RigheComune(QStringLiteral("C"), "H"), assi = AssiUscita(QStringLiteral("C"));
    const QRegularExpression chiave(QStringLiteral("^C(\\d+)\\d(U[A-Z])F?$"));
    const QStringList suiPiedi = UsciteConPiedi(QStringLiteral("C"));
    const TabellaLetta flange = LeggiTabella(file, QStringLiteral("Flangie"));
    for (size_t r = 0; r < flange.righe.size(); ++r) {
        const QString tipo = flange.Valore(r, QStringLiteral("Tipo")).toString();
        const QRegularExpressionMatch m = chiave.match(tipo);
        if (!m.hasMatch() || !suiPiedi.contains(m.captured(2)))
            continue;
        const QString taglia = QStringLiteral("C") + m.captured(1);
        const double piastra = CimaPiastra(altezze.value(taglia)), asse = assi.value(taglia);
        for (const char* colonna : {"FA", "FB", "FC"})
            if (const QVariant p = flange.Valore(r, QString::fromLatin1(colonna)); !p.isNull() && Num(p) > 0)
                e.Riga(Num(p) / 2 - (asse - piastra), QStringLiteral("%1 %2 %3: rim %4 mm under the axis at %5, the plate's top at %6")
                                                         .arg(tipo, QString::fromLatin1(colonna)).arg(Num(p)).arg(Num(p) / 2).arg(asse).arg(piastra));
    }
    return e;
}

// Series C's hollow form UH with each output flange the selection offers it
// (Flangie FA, FB, FC of the type's UH row): the drawing the program picks for each view
// (DXF_File: of the rows of the type, family and view, the last whose Forma is "U" & the
// flange's letter or "UH" & it) draws that flange with the housing, as wide as the flange
// (P within half a millimetre), its rim above the foot plate's top where it has feet; in the side view R
// against the drawing of the unit without a flange (Forma "UH").
Esito FlangeCaveDisegnate()
{
    Esito e;
    const QString file = FileSerie(QStringLiteral("C"));
    const TabellaLetta righe = LeggiTabella(file, QStringLiteral("DXF_File"));
    std::map<QString, const DisegnoDxfLetto*> disegni;
    for (const DisegnoDxfLetto& d : DisegniDxf(QStringLiteral("C")))
        disegni[d.nome.toUpper()] = &d;
    // The drawing the program takes for the type in view R of each family.
    const auto scelto = [&](const QString& tipo, const QString& famiglia, const QString& flangia) {
        std::vector<size_t> delTipo;
        for (size_t r = 0; r < righe.righe.size(); ++r)
            if (righe.Valore(r, QStringLiteral("Tipo")).toString() == tipo && righe.Valore(r, QStringLiteral("Riduttore")).toString() == famiglia
                && righe.Valore(r, QStringLiteral("Vista")).toString() == QLatin1String("R"))
                delTipo.push_back(r);
        QString nome;
        for (const size_t r : delTipo) {
            const QString forma = righe.Valore(r, QStringLiteral("Forma")).toString();
            if (delTipo.size() == 1 || (flangia.isEmpty() ? forma == QLatin1String("UH")
                                                          : forma == QLatin1String("U") + flangia || forma == QLatin1String("UH") + flangia))
                nome = righe.Valore(r, QStringLiteral("NOMEFILE")).toString();
        }
        const auto it = disegni.find(nome.toUpper());
        return it == disegni.end() ? nullptr : it->second;
    };
    const TabellaLetta flange = LeggiTabella(file, QStringLiteral("Flangie"));
    const bool cavaSuiPiedi = UsciteConPiedi(QStringLiteral("C")).contains(QStringLiteral("UH"));
    const QRegularExpression chiave(QStringLiteral("^(C\\d+)UH$"));
    for (size_t r = 0; r < flange.righe.size(); ++r) {
        const QRegularExpressionMatch m = chiave.match(flange.Valore(r, QStringLiteral("Tipo")).toString());
        if (!m.hasMatch())
            continue;
        for (const char* famiglia : {"C", "I"}) {
            const QString tipo = m.captured(1), fam = QString::fromLatin1(famiglia);
            const DisegnoDxfLetto* base = scelto(tipo, fam, QString());
            if (!base) {
                if (fam == QLatin1String("I"))
                    e.NonProvata(tipo + QStringLiteral(": no drawing of UH"));
                continue;
            }
            for (const char* colonna : {"FA", "FB", "FC"}) {
                const QVariant p = flange.Valore(r, QString::fromLatin1(colonna));
                if (p.isNull() || Num(p) <= 0)
                    continue;
                const QString lettera = QString::fromLatin1(colonna).mid(1);
                const DisegnoDxfLetto* d = scelto(tipo, fam, lettera);
                if (!d) {
                    e.NonProvata(QStringLiteral("%1 %2 UH flange %3: no drawing").arg(tipo, fam, lettera));
                    continue;
                }
                // Where the form stands on feet (its DXF keys draw them), the rim above the
                // plate's top too.
                const auto piedi = base->layer.find(QStringLiteral("USC_PIEDI"));
                const bool suiPiedi = cavaSuiPiedi && piedi != base->layer.end();
                const Riquadro f = CarcassaInPiu(*d, *base);
                const QString dove = QStringLiteral("%1 %2 UH flange %3 of %4: %5").arg(tipo, fam, lettera).arg(Num(p)).arg(d->nome);
                if (!f.Valido()) {
                    e.Riga(Num(p), dove + QStringLiteral(" draws no flange"));
                    continue;
                }
                const double cima = suiPiedi ? piedi->second.v1 : -1e9;
                e.Riga(std::max(std::abs(f.v1 - f.v0 - Num(p)) - 0.5, cima - f.v0 - 0.25),
                       dove + QStringLiteral(" draws it %1 across, down to %2, the plate's top at %3").arg(f.v1 - f.v0).arg(f.v0).arg(cima));
            }
        }
    }
    return e;
}

// Series F's option FL, which the program gives a size whatever its form, keeps its
// flange's rim above the foot plate of the forms on feet: in its table (OpzioneFL "1", the
// flange's outer diameter) its radius within the output axis's height (TabComuniforme E)
// over the plate (0.07 of the housing's height H, and 4 mm); in every side view drawn
// with the feet, the FL layer above the plate's top.
Esito FlangiaFLSopraIPiedi()
{
    Esito e;
    const QString file = FileSerie(QStringLiteral("F"));
    const QMap<QString, double> altezze = RigheComune(QStringLiteral("F"), "H"), assi = AssiUscita(QStringLiteral("F"));
    const TabellaLetta fl = LeggiTabella(file, QStringLiteral("OpzioneFL"));
    for (size_t r = 0; r < fl.righe.size(); ++r) {
        const QString tipo = fl.Valore(r, QStringLiteral("Tipo")).toString(), taglia = tipo.chopped(1);
        const double p = Num(fl.Valore(r, QStringLiteral("1")));
        if (!assi.contains(taglia) || !altezze.contains(taglia)) {
            e.NonProvata(tipo + QStringLiteral(": no size row"));
            continue;
        }
        const double piastra = CimaPiastra(altezze.value(taglia)), asse = assi.value(taglia);
        e.Riga(p / 2 - (asse - piastra), QStringLiteral("%1 FL %2: rim %3 mm under the axis at %4, the plate's top at %5")
                                             .arg(tipo).arg(p).arg(p / 2).arg(asse).arg(piastra));
    }
    for (const DisegnoDxfLetto& d : DisegniDxf(QStringLiteral("F"))) {
        const auto flangia = d.layer.find(QStringLiteral("USC_FLANGIA_LUNGA")), piedi = d.layer.find(QStringLiteral("USC_PIEDI"));
        if (d.vista != QLatin1Char('R') || flangia == d.layer.end() || piedi == d.layer.end())
            continue;
        e.Riga(piedi->second.v1 - flangia->second.v0 - 0.25, QStringLiteral("%1: FL down to %2, the foot plate's top at %3")
                                                                 .arg(d.nome).arg(flangia->second.v0).arg(piedi->second.v1));
    }
    return e;
}

// --- the terminal box of a gearmotor on its feet ----------------------------------------

// The output codes of a series that stand on feet, as the program names a unit's output
// (SelezioneCorrente.Uscita): the DXF output keys whose layers draw the feet (LAYER_FORMA),
// without a hollow bore's choice and size, series KZ's flange side, and series C's
// flange letter (its quick selection names a unit with a flange by its form and "F").
QStringList UsciteConPiedi(const QString& serie)
{
    static const QRegularExpression coda(QStringLiteral("(STD|OPZ|\\d+)$")), flangia(QStringLiteral("^(U[A-Z]F)[A-C]$"));
    QStringList uscite;
    const TabellaLetta t = LeggiTabella(FileSerie(serie), QStringLiteral("LAYER_FORMA"));
    for (size_t r = 0; r < t.righe.size(); ++r) {
        if (!t.Valore(r, QStringLiteral("Layer")).toString().contains(QLatin1String("USC_PIEDI")))
            continue;
        QString u = t.Valore(r, QStringLiteral("Forma")).toString().section(QLatin1Char(' '), 0, 0).remove(coda);
        u.replace(flangia, QStringLiteral("\\1"));
        if (!uscite.contains(u))
            uscite << u;
    }
    return uscite;
}

// --- one answer to "has it feet?" ------------------------------------------------------

// The form of an output key as a table writes it: the longest form code of the series
// it starts with, series A's housing (N, U) first taken off ("UPF" is C's UP, "FCR1"
// KZ's FCR, "NHA" A's H); "" for none.
QString FormaDellaChiave(const QString& serie, QString chiave, const QStringList& forme)
{
    if (serie == QLatin1String("A"))
        chiave = chiave.mid(1);
    QString forma;
    for (const QString& f : forme)
        if (chiave.startsWith(f) && f.size() > forma.size())
            forma = f;
    return forma;
}

// Every unit stands on feet or not whatever reads it: per series, each form is on feet
// when the DXF's output keys of it draw USC_PIEDI (LAYER_FORMA), and then every one of
// them does; the side view of each of its sheets (TabellaWmf's first template) prints
// the plate's thickness HP when on feet, and when not nothing that ends on the foot's
// input end (M, "5");
// it is offered in the positions of a unit on feet (B3, B6, B7, B8, V5, V6) only when on
// feet, where its series mounts some form in other positions (Posizioni_Montaggio); the
// terminal-box rule (Morsettiere_Escluse) names only outputs on feet, but for series C's
// and F's box under the motor, towards their output axis.
Esito UnaRispostaAiPiedi()
{
    Esito e;
    const QStringList suiPiedi = {QStringLiteral("B3"), QStringLiteral("B6"), QStringLiteral("B7"),
                                  QStringLiteral("B8"), QStringLiteral("V5"), QStringLiteral("V6")};
    for (const QString& serie : CodiciSerie()) {
        const QString file = FileSerie(serie);
        // The forms and their positions, from the rows of the bare form codes: not those
        // with a flange's mark (series A's "F1", "F2", "F1/2", KZ's side, C's quick "F").
        QMap<QString, QStringList> posizioni;
        const TabellaLetta pos = LeggiTabella(file, QStringLiteral("Posizioni_Montaggio"));
        QStringList codici;
        for (size_t r = 0; r < pos.righe.size(); ++r)
            codici << pos.Valore(r, QStringLiteral("Uscita")).toString();
        static const QRegularExpression marcaA(QStringLiteral("F(1|2|1/2)$")), lato(QStringLiteral("\\d$"));
        for (size_t r = 0; r < pos.righe.size(); ++r) {
            const QString u = pos.Valore(r, QStringLiteral("Uscita")).toString();
            const bool marcata = (serie == QLatin1String("A") && u.contains(marcaA)) || (serie == QLatin1String("KZ") && u.contains(lato))
                                 || (serie == QLatin1String("C") && u.endsWith(QLatin1Char('F')) && codici.contains(u.chopped(1)));
            if (!marcata)
                posizioni[u] << pos.Valore(r, QStringLiteral("Posizioni")).toString().split(QLatin1Char('/'));
        }
        const QStringList soloForme = posizioni.keys();
        bool altre = false;
        for (const QStringList& l : posizioni)
            for (const QString& p : l)
                altre = altre || !suiPiedi.contains(p);
        // The DXF's answer per form, each of its keys agreeing.
        QMap<QString, bool> piedi;
        const TabellaLetta layer = LeggiTabella(file, QStringLiteral("LAYER_FORMA"));
        for (size_t r = 0; r < layer.righe.size(); ++r) {
            const QString chiave = layer.Valore(r, QStringLiteral("Forma")).toString();
            const QString f = FormaDellaChiave(serie, chiave, soloForme);
            if (f.isEmpty())
                continue;   // the fixed rows
            const bool p = layer.Valore(r, QStringLiteral("Layer")).toString().split(QLatin1Char('/')).contains(QStringLiteral("USC_PIEDI"));
            if (!piedi.contains(f))
                piedi.insert(f, p);
            e.Riga(piedi.value(f) != p ? 1 : -1, QStringLiteral("series %1 DXF key %2 %3 feet, another key of form %4 %5")
                                                      .arg(serie, chiave, p ? QStringLiteral("draws") : QStringLiteral("draws no"), f,
                                                           piedi.value(f) ? QStringLiteral("does") : QStringLiteral("does not")));
        }
        for (auto it = posizioni.cbegin(); it != posizioni.cend(); ++it) {
            if (!piedi.contains(it.key())) {
                if (it.key() == QLatin1String("H"))
                    continue;   // the quick selection's name of the series' first hollow form
                e.NonProvata(QStringLiteral("series %1 form %2: no DXF key").arg(serie, it.key()));
                continue;
            }
            for (const QString& p : it.value())
                e.Riga(altre && !piedi.value(it.key()) && suiPiedi.contains(p) ? 1 : -1,
                       QStringLiteral("series %1 form %2, drawn without feet, offered in position %3").arg(serie, it.key(), p));
        }
        // The sheets' side views.
        const QMap<QString, FileWmf> modelli = ModelliWmf(serie);
        const TabellaLetta wmf = LeggiTabella(file, QStringLiteral("TabellaWmf"));
        for (size_t r = 0; r < wmf.righe.size(); ++r) {
            const QString uscita = wmf.Valore(r, QStringLiteral("Uscita")).toString(), nome = wmf.Valore(r, QStringLiteral("Nomefile")).toString();
            const QString f = FormaDellaChiave(serie, uscita, soloForme);
            // An archived template, else a loose one.
            std::optional<FileWmf> m;
            if (const auto a = modelli.find(nome.toUpper()); a != modelli.end())
                m = a.value();
            else
                m = LeggiFileWmf(QDir(CartellaCatalogo()).filePath(QStringLiteral("Disegni/WMF/") + nome));
            if (f.isEmpty() || !piedi.contains(f) || !m) {
                e.NonProvata(QStringLiteral("series %1 sheet %2 of %3: no form, DXF key or template").arg(serie, nome, uscita));
                continue;
            }
            QSet<QString> testi;
            for (const ValoreSuQuota& v : ValoriSuQuota(*m))
                testi.insert(v.testo);
            const bool hp = testi.contains(QStringLiteral("HP")), catena = testi.contains(QStringLiteral("M")) || testi.contains(QStringLiteral("5"));
            e.Riga(hp != piedi.value(f) || (catena && !piedi.value(f)) ? 1 : -1,
                   QStringLiteral("series %1 %2 sheet %3: %4 HP%5, its DXF %6 feet").arg(serie, uscita, nome, hp ? QStringLiteral("prints") : QStringLiteral("prints no"),
                                                                            catena ? QStringLiteral(" and a length to the foot's end") : QString(),
                                                                            piedi.value(f) ? QStringLiteral("draws") : QStringLiteral("draws no")));
        }
        // The terminal-box rule: on a form without feet only series C's and F's box turned
        // under the motor, towards their output axis.
        const TabellaLetta regola = LeggiTabella(file, QStringLiteral("Morsettiere_Escluse"));
        const bool versoUscita = serie == QLatin1String("C") || serie == QLatin1String("F");
        for (size_t r = 0; r < regola.righe.size(); ++r) {
            const QString uscita = regola.Valore(r, QStringLiteral("Uscita")).toString();
            const QString posto = regola.Valore(r, QStringLiteral("Posizioni")).toString();
            const QString f = FormaDellaChiave(serie, uscita, soloForme);
            const bool sottoVersoUscita = versoUscita && posto == QLatin1String("S");
            e.Riga(!piedi.value(f, false) && !sottoVersoUscita ? 1 : -1,
                   QStringLiteral("series %1 terminal-box rule row %2 on %3 (%4), a form %5 feet")
                       .arg(serie).arg(r).arg(uscita, posto, piedi.value(f, false) ? QStringLiteral("on") : QStringLiteral("without")));
        }
    }
    return e;
}

// The side views without feet (their template prints no plate thickness HP; whether that
// agrees with the DXF is UnaRispostaAiPiedi's) of the series whose chain G, H, I (series
// F: G, H) runs to the feet's holes print none of it, nor the overall lengths the program
// works out from it (series C's and S's "3" and "4"). Series S, KZ and F place their
// housing by T1 instead:
// its line from the output axis, where "7", "8" or "#" start, to the housing outline's
// input end (a compact motor's LC starts there); every relation table names T1 a column of TabComune with a value for every
// size. Rows: the templates and the relation tables; worst: the units T1 is off, or the
// chain's texts printed.
Esito CatenaSenzaPiedi()
{
    Esito e;
    const std::map<QString, QStringList> catene = {
        {QStringLiteral("C"), {QStringLiteral("G"), QStringLiteral("H"), QStringLiteral("I"), QStringLiteral("3"), QStringLiteral("4")}},
        {QStringLiteral("S"), {QStringLiteral("G"), QStringLiteral("H"), QStringLiteral("I"), QStringLiteral("3"), QStringLiteral("4")}},
        {QStringLiteral("KZ"), {QStringLiteral("G"), QStringLiteral("H"), QStringLiteral("I")}},
        {QStringLiteral("F"), {QStringLiteral("G"), QStringLiteral("H")}}};
    constexpr double kUnita = 2.5;   // logical units a line's end may stand off
    for (const auto& [serie, catena] : catene) {
        const QString file = FileSerie(serie);
        const bool vite = serie != QLatin1String("C");   // placed by T1
        if (vite) {
            const TabellaLetta comune = LeggiTabella(file, QStringLiteral("TabComune"));
            // Series F reads part 1's columns through its input's Ass_WMF_Entrata table.
            const QStringList relazioni = serie == QLatin1String("F")
                                              ? Testi({"Ass_WMF_Entrata_PAM", "Ass_WMF_Entrata_HS", "Ass_WMF_Entrata_Comp", "Ass_WMF_Entrata_Comp_FD",
                                                       "Ass_WMF_Entrata_Comp_FA", "Ass_WMF_Entrata_IEC"})
                                              : Testi({"DimRelazioniPam", "DimRelazioniHS", "DimRelazioniCompatto", "DimRelazioniCompatto_FD",
                                                       "DimRelazioniCompatto_FA", "DimRelazioniIEC"});
            for (const QString& nome : relazioni) {
                const TabellaLetta r = LeggiTabella(file, nome);
                QString colonna;
                for (size_t i = 0; i < r.righe.size() && colonna.isEmpty(); ++i)
                    if (r.righe[i].at(1).toString() == QLatin1String("T1"))
                        colonna = r.righe[i].at(0).toString();
                const std::vector<QVariant> valori = comune.Colonna(colonna) >= 0 ? comune.ValoriColonna(colonna) : std::vector<QVariant>{};
                const bool pieni = !valori.empty() && std::all_of(valori.begin(), valori.end(), [](const QVariant& v) { return v.toDouble() > 0; });
                e.Riga(pieni ? -1 : 1, QStringLiteral("series %1 %2: T1 from column \"%3\" of TabComune, %4")
                                            .arg(serie, nome, colonna, pieni ? QStringLiteral("every size") : QStringLiteral("missing or empty")));
            }
        }
        const QMap<QString, FileWmf> modelli = ModelliWmf(serie);
        const TabellaLetta wmf = LeggiTabella(file, QStringLiteral("TabellaWmf"));
        QSet<QString> visti;
        int provati = 0, fuori = 0;
        double peggiore = -1e9;
        for (size_t r = 0; r < wmf.righe.size(); ++r) {
            const QString nome = wmf.Valore(r, QStringLiteral("Nomefile")).toString().toUpper();
            if (visti.contains(nome))
                continue;
            visti.insert(nome);
            const auto m = modelli.find(nome);
            if (m == modelli.end())
                continue;   // loose part-1 files are none of these series'
            std::map<QString, QLineF> linee;
            for (const ValoreSuQuota& v : ValoriSuQuota(m.value()))
                linee.emplace(v.testo, v.linea);
            if (linee.count(QStringLiteral("HP")))
                continue;   // on feet
            QStringList stampate;
            for (const QString& q : catena)
                if (linee.count(q))
                    stampate << q;
            double margine = stampate.isEmpty() ? -kUnita : static_cast<double>(stampate.size());
            QString come = stampate.isEmpty() ? QString() : QStringLiteral(" prints %1").arg(stampate.join(QStringLiteral(", ")));
            if (vite) {
                std::optional<QRectF> cassa;
                for (const RecordWmf& x : m.value().record)
                    if (x.funzione == wmf::RoundRect && x.parametri.size() >= 12 && !cassa)
                        cassa = RettangoloParametri(x.parametri, 4).normalized();
                std::optional<double> asse;
                for (const char* q : {"7", "8", "#"})
                    if (const auto l = linee.find(QString::fromLatin1(q)); l != linee.end() && !asse)
                        asse = std::min(l->second.x1(), l->second.x2());
                // A compact motor's lengths start from the housing's input face (LC): T1's
                // start is held by its end there.
                const auto t1 = linee.find(QStringLiteral("T1"));
                if (t1 == linee.end() || !cassa || (!asse && !linee.count(QStringLiteral("LC")))) {
                    margine = std::max(margine, 1e3);
                    come += QStringLiteral(" has no T1, housing or output axis");
                } else {
                    const double da = std::min(t1->second.x1(), t1->second.x2()), a = std::max(t1->second.x1(), t1->second.x2());
                    const double scarto = std::max(asse ? std::abs(da - *asse) : 0.0, std::abs(a - cassa->right()));
                    margine = std::max(margine, scarto - kUnita);
                    come += QStringLiteral(" T1 %1 units off the axis and the housing's input end").arg(scarto);
                }
            }
            e.Riga(margine, QStringLiteral("series %1 %2 without feet:%3").arg(serie, nome, come));
            ++provati;
            fuori += margine > 0 ? 1 : 0;
            peggiore = std::max(peggiore, margine);
        }
        std::cout << "series " << serie.toStdString() << ": " << provati << " side views without feet tried, " << fuori
                  << " off, worst " << peggiore << "\n";
        if (provati == 0)
            e.NonProvata(QStringLiteral("series %1: no side view without feet").arg(serie));
    }
    return e;
}

// How far below the foot plate's top each terminal box of the side views of the units on
// feet reaches (< 0: above it): by unit ("A100", "KZR44"), motor ("HT180", "M2") and
// position ("W" for the drawings' "O"), the larger of a brake motor's and a plain one's.
std::map<QString, double> MorsettiereDisegnate(const QString& serie)
{
    static const QRegularExpression morsetti(QStringLiteral(R"(^(?:IEC(\d+)|COMP_([A-Z]\d))_MORS_(?:FRENO_)?([ONES])$)"));
    std::map<QString, double> sotto;
    for (const DisegnoDxfLetto& d : DisegniDxf(serie)) {
        const auto piedi = d.layer.find(QStringLiteral("USC_PIEDI"));
        if (d.vista != QLatin1Char('R') || !d.variante.isEmpty() || piedi == d.layer.end())
            continue;
        for (const auto& [nome, r] : d.layer) {
            const QRegularExpressionMatch m = morsetti.match(nome);
            if (!m.hasMatch())
                continue;
            const QString motore = m.captured(1).isEmpty() ? m.captured(2) : QStringLiteral("HT") + m.captured(1);
            const QString posizione = m.captured(3) == QLatin1String("O") ? QStringLiteral("W") : m.captured(3);
            const QString chiave = d.Unita() + QLatin1Char('|') + motore + QLatin1Char('|') + posizione;
            const double v = piedi->second.v1 - r.v0;
            const auto it = sotto.find(chiave);
            sotto[chiave] = it == sotto.end() ? v : std::max(it->second, v);
        }
    }
    return sotto;
}

// Every gearmotor row (each of its motors: the compact one and the IEC one) of every
// series on every output that stands on feet: each terminal-box position the catalogue
// offers (all four but those Morsettiere_Escluse states for the type, output and motor;
// all four without the table) keeps the box above the foot plate's top, as the side view
// draws it in that position, and under the motor as the tables give it too: the motor
// axis (TabHs E2) less an IEC motor's AD / 2 (DIMENSIOI_IEC_B5_HT) or a compact motor's
// reach over its axis (TabCompatti_HT HC), against the drawn plate's top over the base.
Esito MorsettiereSopraLaPiastra()
{
    Esito e;
    const QString posizioni[] = {QStringLiteral("W"), QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("S")};
    static const QRegularExpression iec(QStringLiteral(R"(^HT(\d+))")), compatto(QStringLiteral(R"(^([A-Z])(\d))"));
    QMap<QString, double> ad;   // by frame ("HT100"), the largest of its rows ("HT100L", "HT100LA4")
    const TabellaLetta motori = LeggiTabella(FileMotori(), QStringLiteral("DIMENSIOI_IEC_B5_HT"));
    for (size_t r = 0; r < motori.righe.size(); ++r) {
        const QString telaio = QStringLiteral("HT") + iec.match(motori.Valore(r, QStringLiteral("Motore")).toString()).captured(1);
        ad[telaio] = std::max(ad.value(telaio), Num(motori.Valore(r, QStringLiteral("AD"))));
    }
    for (const QString& serie : CodiciSerie()) {
        const QString file = FileSerie(serie);
        const QStringList uscite = UsciteConPiedi(serie);
        const std::map<QString, double> disegnate = MorsettiereDisegnate(serie);
        QMap<QString, double> assi, piastre;   // type -> E2; unit -> the plate's top over the base
        const TabellaLetta hs = LeggiTabella(file, QStringLiteral("TabHs"));
        for (size_t r = 0; r < hs.righe.size(); ++r)
            assi.insert(hs.Valore(r, QStringLiteral("Tipo")).toString(), Num(hs.Valore(r, QStringLiteral("E2"))));
        for (const DisegnoDxfLetto& d : DisegniDxf(serie))
            if (d.vista == QLatin1Char('R') && d.variante.isEmpty() && d.layer.count(QStringLiteral("USC_PIEDI")) && d.layer.count(QStringLiteral("CARCASSA")))
                piastre.insert(d.Unita(), d.layer.at(QStringLiteral("USC_PIEDI")).v1 - d.layer.at(QStringLiteral("CARCASSA")).v0);
        QMap<QString, double> hc;   // "type|motor" ("A402|M1") -> the largest HC of its rows
        const TabellaLetta compatti = LeggiTabella(file, QStringLiteral("TabCompatti_HT"));
        for (size_t r = 0; r < compatti.righe.size(); ++r) {
            const QRegularExpressionMatch m = compatto.match(compatti.Valore(r, QStringLiteral("Motore")).toString());
            double& h = hc[compatti.Valore(r, QStringLiteral("Tipo")).toString() + QLatin1Char('|') + m.captured(1) + m.captured(2)];
            h = std::max(h, Num(compatti.Valore(r, QStringLiteral("HC"))));
        }
        QMap<QString, QStringList> escluse;   // "type|output|motor" -> positions
        const TabellaLetta regola = LeggiTabella(file, QStringLiteral("Morsettiere_Escluse"));
        for (size_t r = 0; r < regola.righe.size(); ++r)
            escluse[QStringList{regola.Valore(r, QStringLiteral("Tipo")).toString(), regola.Valore(r, QStringLiteral("Uscita")).toString(),
                                regola.Valore(r, QStringLiteral("Motore")).toString()}.join(u'|').toUpper()]
                << regola.Valore(r, QStringLiteral("Posizioni")).toString().split(QLatin1Char('/'));
        for (const TabellaPotenza& tp : TabellePotenze(serie)) {
            const TabellaLetta t = LeggiTabella(file, tp.nome);
            for (size_t r = 0; r < t.righe.size(); ++r)
                for (const auto& [colonna, colonnaMotore] : {std::pair{serie, QStringLiteral("Motcom")}, std::pair{serie + QLatin1Char('1'), QStringLiteral("Motpam")}}) {
                    const QString tipo = t.Valore(r, colonna).toString().remove(QLatin1Char(' ')).remove(QLatin1Char('_'));
                    const QString testo = t.Valore(r, colonnaMotore).toString();
                    if (tipo.isEmpty() || testo.isEmpty())
                        continue;
                    const QString unita = serie == QLatin1String("KZ") ? tipo : tipo.chopped(1);
                    const QRegularExpressionMatch mi = iec.match(testo), mc = compatto.match(testo);
                    const QString motore = mi.hasMatch() ? QStringLiteral("HT") + mi.captured(1) : mc.captured(1) + mc.captured(2);
                    // How far the box under the motor reaches below its axis, as the tables give it.
                    const double raggio = mi.hasMatch() ? ad.value(motore) / 2 : hc.value(tipo + QLatin1Char('|') + motore) - assi.value(tipo);
                    const QString caso = QStringLiteral("%1 row %2: %3 with %4").arg(tp.nome).arg(r).arg(tipo, testo);
                    if (!assi.contains(tipo) || !piastre.contains(unita) || raggio <= 0) {
                        e.NonProvata(caso + QStringLiteral(": no input axis, drawn foot plate or box reach"));
                        continue;
                    }
                    double peggiore = -1e9;
                    QString dove, nonDisegnata;
                    for (const QString& u : uscite) {
                        const QStringList fuori = escluse.value(QStringList{tipo, u, motore}.join(u'|').toUpper());
                        for (const QString& p : posizioni) {
                            if (fuori.contains(p))
                                continue;
                            const auto d = disegnate.find(unita + QLatin1Char('|') + motore + QLatin1Char('|') + p);
                            if (d == disegnate.end()) {   // a box no side view draws is not measured
                                nonDisegnata = p;
                                continue;
                            }
                            double sotto = d->second;
                            if (p == QLatin1String("S"))
                                sotto = std::max(sotto, piastre.value(unita) - (assi.value(tipo) - raggio));
                            if (sotto > peggiore) {
                                peggiore = sotto;
                                dove = QStringLiteral(" on %1 in position %2: %3 mm below the foot plate's top").arg(u, p).arg(sotto);
                            }
                        }
                    }
                    if (!nonDisegnata.isEmpty())
                        e.NonProvata(caso + QStringLiteral(": no side view on feet draws its box in position ") + nonDisegnata);
                    else if (!uscite.isEmpty())
                        e.Riga(peggiore, caso + dove);
                }
        }
    }
    return e;
}

// The DXF keys (LAYER_FORMA) that draw the output of `forma` among the forms `forme`,
// each with its layers; fixed rows ("ASSI", "HS") and other forms' keys left out.
std::vector<std::pair<QString, QStringList>> ChiaviDellaForma(const QString& serie, const TabellaLetta& layer,
                                                             const QString& forma, const QStringList& forme)
{
    std::vector<std::pair<QString, QStringList>> chiavi;
    for (size_t k = 0; k < layer.righe.size(); ++k) {
        const QString chiave = layer.Valore(k, QStringLiteral("Forma")).toString();
        const QStringList l = layer.Valore(k, QStringLiteral("Layer")).toString().split(QLatin1Char('/'));
        const bool uscita = std::any_of(l.begin(), l.end(), [](const QString& x) { return x.startsWith(QLatin1String("USC_")); });
        if (uscita && FormaDellaChiave(serie, chiave, forme) == forma)
            chiavi.emplace_back(chiave, l);
    }
    return chiavi;
}

// The output form each row of Accessori_Uscite names, row by row.
QStringList UsciteDelleRighe(const TabellaLetta& righe)
{
    QStringList forme;
    for (size_t r = 0; r < righe.righe.size(); ++r)
        forme << righe.Valore(r, QStringLiteral("Uscita")).toString();
    return forme;
}

// The anti-vibration kit offered only under feet: every DXF key (LAYER_FORMA) of a form
// its rows (Accessori_Uscite) name draws the feet (USC_PIEDI).
Esito KitSuiPiedi()
{
    Esito e;
    for (const QString& serie : CodiciSerie()) {
        const QString file = FileSerie(serie);
        const TabellaLetta righe = LeggiTabella(file, QStringLiteral("Accessori_Uscite"));
        const TabellaLetta layer = LeggiTabella(file, QStringLiteral("LAYER_FORMA"));
        const QStringList forme = UsciteDelleRighe(righe);
        for (size_t r = 0; r < righe.righe.size(); ++r) {
            if (righe.Valore(r, QStringLiteral("Accessorio")).toString() != QLatin1String("Kit antivibrante"))
                continue;
            const QString forma = forme.at(static_cast<qsizetype>(r));
            const QString caso = QStringLiteral("series %1 anti-vibration kit on %2").arg(serie, forma);
            const auto chiavi = ChiaviDellaForma(serie, layer, forma, forme);
            for (const auto& [chiave, l] : chiavi)
                e.Riga(l.contains(QStringLiteral("USC_PIEDI")) ? -1 : 1, caso + QStringLiteral(": its key %1 draws %2").arg(chiave, l.join(u'/')));
            if (chiavi.empty())
                e.NonProvata(caso + QStringLiteral(": no DXF key"));
        }
    }
    return e;
}

// The sleeve the torque arm's hub goes round, on the face the arm stands by: in a view
// that shows the hollow shaft along its axis (its layer longer along than across), the
// layer's elements as wide as the sleeve (the bore and its edges are narrower) standing
// on the arm's side of the bore's middle, within the hub across. Per hollow bore's
// layer: how far the sleeve reaches past the hub's radius, and how far the hub stands
// past the sleeve's end along the shaft; or the hub's radius where no sleeve stands on
// that side.
void ManicottoSulLatoDelBraccio(Esito& e, const DisegnoDxfLetto& d, const QString& caso)
{
    const auto b = d.layer.find(QStringLiteral("ACC_BRACCIO"));
    if (b == d.layer.end())
        return;
    for (const auto& [nome, elementi] : d.cavi) {
        const Riquadro& r = d.layer.at(nome);
        const bool lungoU = r.u1 - r.u0 > r.v1 - r.v0;
        if (std::max(r.u1 - r.u0, r.v1 - r.v0) < 1.5 * std::min(r.u1 - r.u0, r.v1 - r.v0))
            continue;   // the bore seen end on
        const auto lungo = [lungoU](const Riquadro& q) { return lungoU ? std::pair{q.u0, q.u1} : std::pair{q.v0, q.v1}; };
        const auto largo = [lungoU](const Riquadro& q) { return lungoU ? std::pair{q.v0, q.v1} : std::pair{q.u0, q.u1}; };
        const auto [t0, t1] = largo(r);
        const auto [m0, m1] = lungo(r);
        const auto [b0, b1] = lungo(b->second);
        const auto [bt0, bt1] = largo(b->second);
        const double asse = (t0 + t1) / 2, mozzo = std::min(bt1 - asse, asse - bt0);
        const bool oltre = b0 + b1 > m0 + m1;   // the arm beyond the bore's upper end along the axis
        std::optional<double> fine;   // the sleeve's end nearest the arm, on its side
        for (const Riquadro& q : elementi) {
            const auto [q0, q1] = largo(q);
            const auto [p0, p1] = lungo(q);
            if (q1 - q0 < t1 - t0 - 0.01 || (oltre ? p0 + p1 <= m0 + m1 : p0 + p1 >= m0 + m1))
                continue;
            fine = oltre ? std::max(fine.value_or(p1), p1) : std::min(fine.value_or(p0), p0);
        }
        const QString dove = caso + QStringLiteral(", %1 %2: ").arg(d.nome, nome);
        if (!fine) {
            e.Riga(mozzo, dove + QStringLiteral("no sleeve stands out of the face the arm stands by"));
            continue;
        }
        e.Riga((t1 - t0) / 2 - mozzo, dove + QStringLiteral("the hub (radius %1) round the sleeve (radius %2)").arg(mozzo).arg((t1 - t0) / 2));
        // Along the shaft the hub sits on the sleeve its whole thickness: its far side
        // no more than a millimetre past the sleeve's end.
        const double oltreFine = oltre ? b1 - *fine : *fine - b0;
        e.Riga(oltreFine - 1, dove + QStringLiteral("the hub stands %1 mm past the sleeve's end along the shaft").arg(oltreFine));
    }
}

// The torque arm offered only where it holds, as the catalogue's rows (Accessori_Uscite:
// the forms and flanges it goes on) name it: every DXF key of such a form (LAYER_FORMA)
// draws a hollow bore (USC_CAVO...) and no solid shaft (USC_ALBERO...); the arm's hub
// goes round a sleeve standing out of the face it stands by; where a key
// draws feet, the side view of every size draws the arm's bar ending above the plane
// they stand on; the row's flange, drawn on the output face, ends short of the arm along
// the axis; series C's, drawn with the housing, stands apart from its arm, which meets no
// input part (adapter, motor, compact motor) by the input face.
Esito BraccioDoveRegge()
{
    Esito e;
    for (const QString& serie : CodiciSerie()) {
        const QString file = FileSerie(serie);
        const TabellaLetta righe = LeggiTabella(file, QStringLiteral("Accessori_Uscite"));
        const TabellaLetta layer = LeggiTabella(file, QStringLiteral("LAYER_FORMA"));
        const QStringList forme = UsciteDelleRighe(righe), cavi = TipiCavi(serie);
        std::vector<const DisegnoDxfLetto*> laterali;
        for (const DisegnoDxfLetto& d : DisegniDxf(serie))
            if (d.vista == QLatin1Char('R') && d.variante.isEmpty() && d.layer.count(QStringLiteral("ACC_BRACCIO")))
                laterali.push_back(&d);
        for (size_t r = 0; r < righe.righe.size(); ++r) {
            if (righe.Valore(r, QStringLiteral("Accessorio")).toString() != QLatin1String("Braccio di reazione"))
                continue;
            const QString forma = forme.at(static_cast<qsizetype>(r)), flangia = righe.Valore(r, QStringLiteral("Flangia")).toString();
            const QString taglia = righe.Valore(r, QStringLiteral("Grandezza")).toString();
            const QString caso = QStringLiteral("series %1 torque arm on %2%3%4").arg(serie, forma, flangia.isEmpty() ? QString() : QStringLiteral(" with flange ") + flangia,
                                                                                    taglia.isEmpty() ? QString() : QStringLiteral(" on size ") + taglia);
            bool piedi = false;
            const auto chiavi = ChiaviDellaForma(serie, layer, forma, forme);
            for (const auto& [chiave, l] : chiavi) {
                const bool cava = std::any_of(l.begin(), l.end(), [](const QString& x) { return x.startsWith(QLatin1String("USC_CAVO")); });
                const bool piena = std::any_of(l.begin(), l.end(), [](const QString& x) { return x.startsWith(QLatin1String("USC_ALBERO")); });
                piedi = piedi || l.contains(QStringLiteral("USC_PIEDI"));
                e.Riga(cava && !piena ? -1 : 1, caso + QStringLiteral(": its key %1 draws %2").arg(chiave, l.join(u'/')));
            }
            if (chiavi.empty())
                e.NonProvata(caso + QStringLiteral(": no DXF key"));
            for (const DisegnoDxfLetto* d : laterali) {
                const Riquadro& b = d->layer.at(QStringLiteral("ACC_BRACCIO"));
                if (const auto p = d->layer.find(QStringLiteral("USC_PIEDI")); piedi && p != d->layer.end())
                    e.Riga(p->second.v0 - b.v0 - 0.25, caso + QStringLiteral(", %1: the bar ends %2 mm below the plane the feet stand on").arg(d->nome).arg(p->second.v0 - b.v0));
            }
            // The hub round a sleeve on its own face, in every view along the shaft of the
            // row's drawings (series C and S draw a flanged unit in drawings of its letter).
            const QString variante = (serie == QLatin1String("C") || serie == QLatin1String("S")) && !flangia.isEmpty() ? QStringLiteral("F") + flangia : QString();
            for (const DisegnoDxfLetto& d : DisegniDxf(serie))
                if ((d.vista == QLatin1Char('R') || d.vista == QLatin1Char('U')) && d.variante == variante
                    && (taglia.isEmpty() || d.taglia == taglia.toInt()) && TagliaCava(cavi, d))
                    ManicottoSulLatoDelBraccio(e, d, caso);
            if (flangia.isEmpty())
                continue;
            // Series C draws the flange with the housing (the drawings of its letter): the
            // arm stands apart from it, by the input face, and meets no input part there.
            const auto perUnita = PerUnita(DisegniDxf(serie));
            for (const auto& [unita, viste] : perUnita) {
                const DisegnoDxfLetto* lato = viste.count(QLatin1Char('R')) ? viste.at(QLatin1Char('R')) : nullptr;
                const DisegnoDxfLetto* alto = viste.count(QLatin1Char('U')) ? viste.at(QLatin1Char('U')) : nullptr;
                if (serie != QLatin1String("C") || !lato || !alto || !lato->variante.endsWith(flangia)
                    || (!taglia.isEmpty() && lato->taglia != taglia.toInt()))
                    continue;
                const auto b = lato->layer.find(QStringLiteral("ACC_BRACCIO")), ba = alto->layer.find(QStringLiteral("ACC_BRACCIO"));
                const auto base = perUnita.find(lato->famiglia + QString::number(lato->taglia));
                if (b == lato->layer.end() || ba == alto->layer.end() || base == perUnita.end() || !base->second.count(QLatin1Char('R'))) {
                    e.NonProvata(caso + QStringLiteral(", %1: no arm or no drawing without the flange").arg(lato->nome));
                    continue;
                }
                const Riquadro f = CarcassaInPiu(*lato, *base->second.at(QLatin1Char('R')));
                const double u = std::min(b->second.u1, f.u1) - std::max(b->second.u0, f.u0);
                const double v = std::min(b->second.v1, f.v1) - std::max(b->second.v0, f.v0);
                e.Riga(f.Valido() ? std::min(u, v) - 0.25 : 1,
                       caso + QStringLiteral(", %1: the arm and the flange overlap by %2 mm along, %3 up").arg(lato->nome).arg(u).arg(v));
                for (const auto& [i, ri] : lato->layer) {
                    if (!LatoIngresso(i) || !alto->layer.count(i))
                        continue;
                    const Riquadro& ai = alto->layer.at(i);
                    const double x = std::min(b->second.u1, ri.u1) - std::max(b->second.u0, ri.u0);
                    const double z = std::min(b->second.v1, ri.v1) - std::max(b->second.v0, ri.v0);
                    const double y = std::min(ba->second.v1, ai.v1) - std::max(ba->second.v0, ai.v0);
                    e.Riga(std::min({x, y, z}) - 0.25, caso + QStringLiteral(", %1: the arm and %2 meet by %3 along, %4 across, %5 up")
                                                              .arg(lato->nome, i).arg(x).arg(y).arg(z));
                }
            }
            if (serie == QLatin1String("C"))
                continue;
            // Arm and flange stand apart where some view draws them apart.
            const auto nomeFlangia = [&](const QString& nome) {
                return serie == QLatin1String("KZ") ? nome.startsWith(QLatin1String("USC_FLANGIA")) && nome.endsWith(u'_' + flangia)
                                                    : nome == QLatin1String("USC_FLANGIA_") + flangia || nome == QLatin1String("USC_FLANGIA_") + flangia + QLatin1String("_1");
            };
            for (const auto& [unita, viste] : PerUnita(DisegniDxf(serie))) {
                double margine = 1e9;
                QString dove;
                for (const auto& [vista, d] : viste) {
                    if (!taglia.isEmpty() && d->taglia != taglia.toInt())
                        continue;
                    const auto b = d->layer.find(QStringLiteral("ACC_BRACCIO"));
                    for (const auto& [nome, f] : d->layer)
                        if (b != d->layer.end() && nomeFlangia(nome)) {
                            const double u = std::min(b->second.u1, f.u1) - std::max(b->second.u0, f.u0);
                            const double v = std::min(b->second.v1, f.v1) - std::max(b->second.v0, f.v0);
                            if (std::min(u, v) < margine) {
                                margine = std::min(u, v);
                                dove = d->nome + u' ' + nome;
                            }
                        }
                }
                if (!dove.isEmpty())
                    e.Riga(margine - 0.25, caso + QStringLiteral(", %1: the hub and the flange overlap by %2 mm").arg(dove).arg(margine));
            }
        }
    }
    return e;
}

const Regola kRegole[] = {
    {"FootHolesClearTheHousingWallInTheDrawings", ForiPiediDxf, 200},
    {"FootHolesClearTheHousingWallInTheTables", ForiPiediTabelle, 40},
    {"FootHolesClearTheHousingWallInTheTemplates", ForiPiediModelli, 200},
    {"InputStandsAboveTheFeetInTheTables", IngressoSopraPiediTabelle, 600},
    {"InputStandsAboveTheFeetInTheDrawings", IngressoSopraPiediDxf, 2500},
    {"InputSideClearsTheOutputSide", IngressoLiberoDallUscita, 30000},
    {"OutputFlangesStayShortOfTheInputFace", FlangeUscitaDentroLaFaccia, 200},
    {"SeriesFShrinkDiscClearsTheAdapterFlanges", CalettatoreSottoLeFlange, 10},
    {"KzPagesPrintTheirUnitsEnvelope", InvolucroKzStampato, 30},
    {"KzEndViewsStandAsHighAsTheUnit", VistaUscitaKzAltaComeLUnita, 50},
    {"TorqueArmHubGoesRoundEverySleeve", MozzoBraccioAttornoAlManicotto, 100},
    {"TorqueArmBarClearsTheFootPlate", BraccioFuoriDallaPiastra, 20},
    {"TorqueArmOfferedOnlyWhereItHolds", BraccioDoveRegge, 20},
    {"AntiVibrationKitOfferedOnlyUnderFeet", KitSuiPiedi, 20},
    {"KzPagesPrintOneHeight", AltezzaKzUnaSolaPerPagina, 30},
    {"SeriesAChainFitsItsTexts", CatenaSerieA, 20},
    {"BrakeLeversKnobClearsTheTerminalBox", PomelloFuoriDallaScatola, 50},
    {"GearTrainsFitTheirHousings", TreniNeiCorpi, 1000},
    {"HousingMassesBelongToTheirEnvelopes", MasseDeiCorpi, 300},
    {"TorquePerMassStaysInTheSeriesBand", CoppiaPerMassa, 90},
    {"EveryGearmotorSoldComposesInTheQuickSelection", PoliVendutiComponibili, 10000},
    // No form on feet of the sample catalogue takes an output flange: its rows are none
    // (the generator's rule is fed one in RegoleGeneratore).
    {"FootFormsOutputFlangesStayAboveTheFootPlate", FlangeSopraIPiedi, 0},
    {"HollowFormsFlangesAreDrawnAboveTheFootPlate", FlangeCaveDisegnate, 20},
    {"SeriesFsOptionFlStaysAboveTheFootPlate", FlangiaFLSopraIPiedi, 20},
    {"TerminalBoxesOfferedOnFeetStayAboveTheFootPlate", MorsettiereSopraLaPiastra, 10000},
    {"EveryUnitHasOneAnswerToHasItFeet", UnaRispostaAiPiedi, 1000},
    {"SideViewsWithoutFeetPrintNoChainToTheirHoles", CatenaSenzaPiedi, 500},
};

class GeometriaCatalogo : public ::testing::TestWithParam<Regola> {};

} // namespace

TEST_P(GeometriaCatalogo, HoldsOnEveryRow)
{
    ProvaRegola(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Catalogo, GeometriaCatalogo, ::testing::ValuesIn(kRegole),
                         [](const ::testing::TestParamInfo<Regola>& i) { return std::string(i.param.nome); });
