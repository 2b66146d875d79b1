#include "accessory_rules.h"

#include <QBuffer>
#include <QDir>
#include <QLineF>
#include <QRegularExpression>

#include <cmath>
#include <map>
#include <vector>

#include "drawings/dxf_model.h"
#include "lettura_archivio.h"
#include "series_support.h"

namespace {

// What a part drawn on some layers measures in one drawing: the lengths of its straight
// lines, the diameters of its circles, the distances between their centres, and how far
// it reaches each way.
void MisureDisegnate(const ModelloDxf& m, const QStringList& layer, std::vector<double>& misure)
{
    std::vector<QPointF> centri;
    ModelloDxf solo;
    for (const ElementoDxf& e : m.elementi) {
        // The measures printed beside a part are yellow (colour 2).
        if (!layer.contains(e.layer) || e.tipo == ElementoDxf::Tipo::Testo || e.colore == 2)
            continue;
        solo.elementi.push_back(e);
        if (e.tipo == ElementoDxf::Tipo::Linea && e.punti.size() == 2)
            misure.push_back(QLineF(e.punti[0], e.punti[1]).length());
        if (e.tipo == ElementoDxf::Tipo::Cerchio) {
            misure.push_back(2 * e.raggio);
            for (const QPointF& c : centri)
                misure.push_back(QLineF(c, e.centro).length());
            centri.push_back(e.centro);
        }
    }
    const QRectF r = solo.Estensione();
    if (!r.isEmpty())
        misure.insert(misure.end(), {r.width(), r.height()});
}

struct Parte {
    const char* tabella;
    QStringList layer;   // where the drawings draw it
    QStringList layerUltimo;   // the last text's own, where it differs ("" none)
};

// The drawings of each size of a series, by size.
std::map<int, std::vector<ModelloDxf>> DisegniPerTaglia(const QString& serie)
{
    static const QRegularExpression nome(QStringLiteral(R"(^(?:KZR|KZ|[ACFS])(\d+))"));
    std::map<int, std::vector<ModelloDxf>> d;
    for (const MembroLetto& membro : LeggiArchivio(QDir(CartellaCatalogo()).filePath(QStringLiteral("Disegni/DXF/D%1.DAT").arg(serie)))) {
        const QString taglia = nome.match(membro.nome.toUpper()).captured(1);
        QBuffer buffer;
        buffer.setData(membro.dati);
        buffer.open(QIODevice::ReadOnly);
        if (const auto m = LeggiModelloDxf(buffer); m && !taglia.isEmpty())
            d[taglia.toInt()].push_back(*m);
    }
    return d;
}

// The size of a row's key: series KZ's size or type ("44", "KZR44"), else a type's
// ("C412" -> 41).
int TagliaDellaChiave(const QString& serie, const QString& chiave)
{
    static const QRegularExpression kz(QStringLiteral(R"(^(?:KZR?)?(\d+)$)")), tipo(QStringLiteral(R"(^[A-Z]+(\d+)\d$)"));
    return (serie == QLatin1String("KZ") ? kz : tipo).match(chiave).captured(1).toInt();
}

} // namespace

Esito SchedeDellePartiDisegnate()
{
    const QStringList kit = {QStringLiteral("ACC_KIT_ANTIVIBRANTE"), QStringLiteral("ACC_KIT_VITI")};
    const QStringList fl = {QStringLiteral("USC_FLANGIA_LUNGA")};
    const Parte parti[] = {
        {"BraccioReazione", {QStringLiteral("ACC_BRACCIO")}, {}},
        {"KitAntivibrante", kit, {}},
        {"KitAnti_OpzFL", kit, fl},
        {"OpzioneFL", fl, fl},
        {"VitiFissaggio", {QStringLiteral("ACC_KIT_VITI")}, {}},
        {"LimitatoreCoppia", {QStringLiteral("LIMITATORE")}, {}},
    };
    Esito e;
    for (const QString& serie : CodiciSerie()) {
        const std::map<int, std::vector<ModelloDxf>> disegni = DisegniPerTaglia(serie);
        for (const Parte& p : parti) {
            const TabellaLetta t = LeggiTabella(FileSerie(serie), QString::fromLatin1(p.tabella));
            if (t.colonne.isEmpty())
                continue;   // a table this series does not have
            const QString colonnaChiave = t.colonne.front();
            for (size_t r = 0; r < t.righe.size(); ++r) {
                const QString chiave = t.Valore(r, colonnaChiave).toString();
                const auto d = disegni.find(TagliaDellaChiave(serie, chiave));
                if (d == disegni.end()) {
                    e.NonProvata(QStringLiteral("%1 %2 %3: no drawing of its size").arg(serie, QLatin1String(p.tabella), chiave));
                    continue;
                }
                for (int k = 1; t.Colonna(QString::number(k)) >= 0; ++k) {
                    const bool ultimo = t.Colonna(QString::number(k + 1)) < 0 && !p.layerUltimo.isEmpty();
                    std::vector<double> misure;
                    for (const ModelloDxf& m : d->second)
                        MisureDisegnate(m, ultimo ? p.layerUltimo : p.layer, misure);
                    if (misure.empty() && (ultimo || p.layer == fl))
                        continue;   // an option this size's drawings do not offer (FL outside series F)
                    const double v = t.Valore(r, QString::number(k)).toDouble();
                    double scarto = 1e9, vicina = 0;
                    for (const double x : misure)
                        if (std::abs(x - v) < scarto) {
                            scarto = std::abs(x - v);
                            vicina = x;
                        }
                    e.Riga(scarto - 1, QStringLiteral("%1 %2 %3 text %4: %5 on the sheet, the nearest drawn %6")
                                           .arg(serie, QLatin1String(p.tabella), chiave).arg(k).arg(v).arg(vicina, 0, 'f', 1));
                }
            }
        }
    }
    return e;
}
