/*
 * Reads the sample catalogue's drawings and reduces each DXF model to the boxes, holes and lines
 * that tests measure. Leggi gathers a series from its archive and loose files, Aggiungi parses
 * each name and model, Sintesi measures, and DisegniDxf caches the sorted list. PerUnita points
 * into that list. ModelliWmf takes a separate path and reads its archive on each call.
 */
#include "disegni_letti.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

#include "lettura_archivio.h"
#include "series_support.h"

void Riquadro::Aggiungi(const QPointF& p)
{
    // The box starts inverted, so the first point sets both corners: after (3, 5) it spans 3..3 by
    // 5..5 and is valid, while a box without points stays invalid.
    u0 = std::min(u0, p.x());
    v0 = std::min(v0, p.y());
    u1 = std::max(u1, p.x());
    v1 = std::max(v1, p.y());
}

namespace {

bool Disegnato(const ElementoDxf& e)
{
    // Colour 2 is the dimensions' yellow; counting them would stretch a layer's box past the part.
    return e.colore != 2 && e.tipo != ElementoDxf::Tipo::Testo;
}

void AggiungiElemento(Riquadro& q, const ElementoDxf& e)
{
    for (const QPointF& p : e.punti)
        q.Aggiungi(p);
    // An arc counts as its whole circle: a quarter arc of radius 10 still gives a 20 by 20 box.
    if (e.tipo == ElementoDxf::Tipo::Cerchio || e.tipo == ElementoDxf::Tipo::Arco) {
        q.Aggiungi(e.centro - QPointF(e.raggio, e.raggio));
        q.Aggiungi(e.centro + QPointF(e.raggio, e.raggio));
    }
}

// An element by its kind and place: alike in two drawings where it is drawn alike.
QString Chiave(const ElementoDxf& e)
{
    // Numbers keep six significant digits, so finer differences share a key, while a line with its
    // ends swapped gets another.
    QString k = QStringLiteral("%1|%2|%3|%4").arg(static_cast<int>(e.tipo)).arg(e.centro.x()).arg(e.centro.y()).arg(e.raggio);
    for (const QPointF& p : e.punti)
        k += QStringLiteral("|%1,%2").arg(p.x()).arg(p.y());
    return k;
}

DisegnoDxfLetto Sintesi(const ModelloDxf& m)
{
    DisegnoDxfLetto d;
    for (const ElementoDxf& e : m.elementi) {
        if (!Disegnato(e))
            continue;
        AggiungiElemento(d.layer[e.layer], e);
        if (e.layer.startsWith(QLatin1String("USC_CAVO")))
            AggiungiElemento(d.cavi[e.layer].emplace_back(), e);
        if (e.layer == QLatin1String("USC_PIEDI") && e.tipo == ElementoDxf::Tipo::Cerchio)
            d.fori.push_back({e.centro, e.raggio});
        if (e.layer == QLatin1String("CARCASSA")) {
            AggiungiElemento(d.carcassa[Chiave(e)], e);
            if (e.tipo == ElementoDxf::Tipo::Linea)
                d.lineeCarcassa.emplace_back(e.punti[0], e.punti[1]);
        }
    }
    // A second pass, because a centre cross may precede its hole in the file and d.fori must be
    // complete first.
    for (const ElementoDxf& e : m.elementi) {
        if (e.layer != QLatin1String("USC_PIEDI") || !Disegnato(e) || e.tipo != ElementoDxf::Tipo::Linea)
            continue;
        // With a hole at (10, 20), a cross line from (5, 20) to (15, 20) has its middle on the
        // centre and is dropped; an edge from (0, 0) to (100, 0) has its middle about 45 away and
        // counts.
        const QPointF mezzo = (e.punti[0] + e.punti[1]) / 2;
        if (std::none_of(d.fori.begin(), d.fori.end(), [&](const ForoPiede& f) { return QLineF(mezzo, f.c).length() < 0.5; }))
            for (const QPointF& p : e.punti)
                d.piede.Aggiungi(p);
    }
    return d;
}

void Aggiungi(std::vector<DisegnoDxfLetto>& disegni, const QString& nome, const QByteArray& dati)
{
    // S40FB_U.DXF splits into S, 40, FB and U; without a variant the third capture is empty.
    static const QRegularExpression forma(QStringLiteral(R"(^(KZR|KZ|[ACFS])(\d+)(V|FC|F[ABC])?_([RLFBUD])\.DXF$)"));
    const auto m = forma.match(nome.toUpper());
    if (!m.hasMatch())
        return;   // the special drawings of data/dxf/dxf.txt
    QBuffer buffer;
    buffer.setData(dati);
    buffer.open(QIODevice::ReadOnly);
    const auto modello = LeggiModelloDxf(buffer);
    EXPECT_TRUE(modello) << nome.toStdString() << ": unreadable";
    if (!modello)
        return;
    DisegnoDxfLetto d = Sintesi(*modello);
    d.nome = nome.toUpper();
    d.famiglia = m.captured(1);
    d.taglia = m.captured(2).toInt();
    d.variante = m.captured(3);
    d.vista = m.captured(4).at(0);
    disegni.push_back(std::move(d));
}

std::vector<DisegnoDxfLetto> Leggi(const QString& serie)
{
    std::vector<DisegnoDxfLetto> disegni;
    const QDir cartella(QDir(CartellaCatalogo()).filePath(QStringLiteral("Disegni/DXF")));
    for (const MembroLetto& membro : LeggiArchivio(cartella.filePath(QStringLiteral("D%1.DAT").arg(serie))))
        Aggiungi(disegni, membro.nome, membro.dati);
    // KZR44_U.DXF captures KZ here, so loose KZR drawings go with series KZ.
    static const QRegularExpression serieDi(QStringLiteral(R"(^(KZ|[ACFS]))"));
    for (const QFileInfo& f : cartella.entryInfoList({QStringLiteral("*.DXF"), QStringLiteral("*.dxf")}, QDir::Files)) {
        QFile file(f.filePath());
        if (serieDi.match(f.fileName().toUpper()).captured(1) == serie && file.open(QIODevice::ReadOnly))
            Aggiungi(disegni, f.fileName(), file.readAll());
    }
    std::sort(disegni.begin(), disegni.end(), [](const auto& a, const auto& b) { return a.nome < b.nome; });
    return disegni;
}

} // namespace

const std::vector<DisegnoDxfLetto>& DisegniDxf(const QString& serie)
{
    // Adding a series leaves the others in place, so returned references stay good. An unreadable
    // drawing is reported in the test that first asks for its series.
    static std::map<QString, std::vector<DisegnoDxfLetto>> letti;
    const auto it = letti.find(serie);
    return it != letti.end() ? it->second : letti.emplace(serie, Leggi(serie)).first->second;
}

std::map<QString, std::map<QChar, const DisegnoDxfLetto*>> PerUnita(const std::vector<DisegnoDxfLetto>& disegni)
{
    std::map<QString, std::map<QChar, const DisegnoDxfLetto*>> r;
    // The pointers need disegni to outlive the map unchanged; for a repeated unit and view the
    // later drawing wins.
    for (const DisegnoDxfLetto& d : disegni)
        r[d.Unita()][d.vista] = &d;
    return r;
}

// Elements match by Chiave, so a shifted one counts as extra; with nothing extra the box stays
// invalid.
Riquadro CarcassaInPiu(const DisegnoDxfLetto& d, const DisegnoDxfLetto& senza)
{
    Riquadro r;
    for (auto it = d.carcassa.cbegin(); it != d.carcassa.cend(); ++it)
        if (!senza.carcassa.contains(it.key())) {
            r.Aggiungi(QPointF(it->u0, it->v0));
            r.Aggiungi(QPointF(it->u1, it->v1));
        }
    return r;
}

bool LatoUscita(const QString& layer)
{
    static const QRegularExpression uscita(QStringLiteral(R"(^(USC_|LIMITATORE$|ACC_BRACCIO$|ALLEN(DX|SX)$))"));
    // The USC_ prefix also matches these two layers, so they are ruled out by name.
    return uscita.match(layer).hasMatch() && layer != QLatin1String("USC_PIEDI") && layer != QLatin1String("USC_FORI_U");
}

bool LatoIngresso(const QString& layer)
{
    static const QRegularExpression ingresso(QStringLiteral(R"(^((IEC|PAM)\d+_|COMP_|ENTRATA_HS$))"));
    return ingresso.match(layer).hasMatch();
}

QMap<QString, FileWmf> ModelliWmf(const QString& serie)
{
    QMap<QString, FileWmf> m;
    const QDir cartella(QDir(CartellaCatalogo()).filePath(QStringLiteral("Disegni/WMF")));
    for (const MembroLetto& membro : LeggiArchivio(cartella.filePath(QStringLiteral("W%1.DAT").arg(serie)))) {
        std::optional<FileWmf> f = LeggiWmf(membro.dati);
        EXPECT_TRUE(f) << membro.nome.toStdString();
        // An unreadable template fails the test but the others are still returned.
        if (f)
            m.insert(membro.nome.toUpper(), *f);
    }
    return m;
}
