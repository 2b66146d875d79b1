// Painting DXF drawings: what one element of each kind costs, and the largest drawing
// the reader admits, made of each kind alone (the work of one paint of the viewer).
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "drawings/dxf_model.h"

namespace {

// `quanti` elements of one kind spread over a 1000 x 600 drawing, as a drawing that
// fills the view with them would be.
ModelloDxf Modello(ElementoDxf::Tipo tipo, int quanti)
{
    ModelloDxf m;
    m.elementi.reserve(static_cast<size_t>(quanti));
    for (int k = 0; k < quanti; ++k) {
        const QPointF p(std::fmod(k * 37.0, 1000.0), std::fmod(k * 13.0, 600.0));
        ElementoDxf e;
        e.tipo = tipo;
        e.colore = 1 + k % 7;
        e.centro = p;
        e.raggio = 5 + k % 40;
        e.asse = QPointF(e.raggio, e.raggio / 2);
        e.rapporto = 0.5;
        e.angoloInizio = 10;
        e.angoloFine = 250;
        e.punti = {p, p + QPointF(20, 7)};
        if (tipo == ElementoDxf::Tipo::Testo) {
            e.punti.resize(1);
            e.testo = QStringLiteral("C41 %1").arg(k);
            e.altezza = 8;
        }
        if (tipo == ElementoDxf::Tipo::Campitura)
            e.contorni = {{p, p + QPointF(8, 0), p + QPointF(4, 6)}};
        m.elementi.push_back(std::move(e));
    }
    return m;
}

// The viewer's own size, 809 x 532, on a screen of `pixel` device pixels to a pixel
// (1, or 2 on a screen scaled twice: 1618 x 1064 device pixels), painting `cornice`.
void Pittura(benchmark::State& stato, const ModelloDxf& m, int pixel, const QRectF& cornice = QRectF(0, 0, 809, 532))
{
    QImage immagine(809 * pixel, 532 * pixel, QImage::Format_RGB32);
    immagine.setDevicePixelRatio(pixel);
    for (auto _ : stato) {
        QPainter p(&immagine);
        DisegnaDxf(p, m, cornice);
    }
    stato.counters["elementi"] = static_cast<double>(m.elementi.size());
}

// Device pixels to a pixel of the view.
const std::vector<int64_t> kPixel = {1, 2};

const ElementoDxf::Tipo kTipi[] = {ElementoDxf::Tipo::Linea,   ElementoDxf::Tipo::Polilinea,
                                   ElementoDxf::Tipo::Cerchio, ElementoDxf::Tipo::Arco,
                                   ElementoDxf::Tipo::Ellisse, ElementoDxf::Tipo::Testo,
                                   ElementoDxf::Tipo::Punto,   ElementoDxf::Tipo::Campitura};

// 10,000 elements of one kind (the argument: Linea, Polilinea, Cerchio, ...).
void PitturaPerTipo(benchmark::State& stato)
{
    static std::map<int, ModelloDxf> modelli;
    const int tipo = static_cast<int>(stato.range(0));
    if (!modelli.contains(tipo))
        modelli[tipo] = Modello(kTipi[tipo], 10'000);
    Pittura(stato, modelli[tipo], static_cast<int>(stato.range(1)));
}
BENCHMARK(PitturaPerTipo)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), kPixel})
    ->ArgNames({"tipo", "pixel"})
    ->Unit(benchmark::kMillisecond);

// As many elements of one kind as the reader's bound admits.
ModelloDxf ModelloAlLimite(ElementoDxf::Tipo tipo)
{
    const std::uint64_t peso = PesoPitturaDxf(Modello(tipo, 1).elementi.front());
    return Modello(tipo, static_cast<int>(kDimensioneMassimaDxf / peso));
}

void PitturaAlLimite(benchmark::State& stato)
{
    static std::map<int, ModelloDxf> modelli;
    const int tipo = static_cast<int>(stato.range(0));
    if (!modelli.contains(tipo))
        modelli[tipo] = ModelloAlLimite(kTipi[tipo]);
    Pittura(stato, modelli[tipo], static_cast<int>(stato.range(1)));
}
BENCHMARK(PitturaAlLimite)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), kPixel})
    ->ArgNames({"tipo", "pixel"})
    ->Unit(benchmark::kMillisecond);

// The worst drawings the bound admits, fitted and zoomed in: short lines, circles
// and arcs larger than the spread of their centres (on screen 40 to 85 % of the view's
// height across, eight times that zoomed in), texts, and texts stacked at one place
// as tall as the view (each glyph outlined, every one over the others). Each paint
// must stay within a tenth of a second.
enum Grande { Linee, Cerchi, Archi, Testi, TestiImpilati };

ModelloDxf ModelloGrande(Grande g)
{
    const ElementoDxf::Tipo tipo[] = {ElementoDxf::Tipo::Linea, ElementoDxf::Tipo::Cerchio, ElementoDxf::Tipo::Arco,
                                      ElementoDxf::Tipo::Testo, ElementoDxf::Tipo::Testo};
    ModelloDxf m = ModelloAlLimite(tipo[g]);
    for (size_t k = 0; k < m.elementi.size(); ++k) {
        ElementoDxf& e = m.elementi[k];
        e.raggio = 1000 + static_cast<double>(k % 1000);
        e.angoloInizio = static_cast<double>(k % 360);
        e.angoloFine = e.angoloInizio + 200;
        if (g == TestiImpilati) {
            e.punti = {QPointF(static_cast<double>(k % 3), static_cast<double>(k % 2))};
            e.altezza = 100;
        }
    }
    return m;
}

void PitturaGrande(benchmark::State& stato)
{
    static std::map<int, ModelloDxf> modelli;
    const int g = static_cast<int>(stato.range(0));
    if (!modelli.contains(g))
        modelli[g] = ModelloGrande(static_cast<Grande>(g));
    const ModelloDxf& m = modelli[g];
    // 1: the view fitted; 8: zoomed in eight times about its centre.
    const double zoom = static_cast<double>(stato.range(1));
    const QRectF cornice(404.5 - 404.5 * zoom, 266 - 266 * zoom, 809 * zoom, 532 * zoom);
    Pittura(stato, m, static_cast<int>(stato.range(2)), cornice);
}
BENCHMARK(PitturaGrande)
    ->ArgsProduct({{Linee, Cerchi, Archi, Testi, TestiImpilati}, {1, 8}, kPixel})
    ->ArgNames({"tipo", "zoom", "pixel"})
    ->Unit(benchmark::kMillisecond);

// The drawings of texts 250 units tall the view was slow on: 200 of 5 characters
// spread over a drawing of the view's proportions, and the same stacked at one place
// (texts 100 tall): the painter outlines each glyph of such a height.
const ModelloDxf* TestiAlti(benchmark::State& stato)
{
    static std::map<int, ModelloDxf> modelli;
    const int impilati = static_cast<int>(stato.range(0));
    if (!modelli.contains(impilati)) {
        const char* file = impilati ? "dxf_200_tall_texts_stacked.dxf" : "dxf_200_tall_texts.dxf";
        std::optional<ModelloDxf> m = LeggiModelloDxf(QStringLiteral(LUNAR_BENCH_FIXTURES "/") + QLatin1String(file));
        if (!m) {
            stato.SkipWithError("the drawing could not be read");
            return nullptr;
        }
        modelli[impilati] = std::move(*m);
    }
    return &modelli[impilati];
}

// Every paint made whole, as the view made each of them before it kept its last.
void PitturaTestiAlti(benchmark::State& stato)
{
    if (const ModelloDxf* m = TestiAlti(stato))
        Pittura(stato, *m, static_cast<int>(stato.range(1)));
}
BENCHMARK(PitturaTestiAlti)
    ->ArgsProduct({{0, 1}, kPixel})
    ->ArgNames({"impilati", "pixel"})
    ->Unit(benchmark::kMillisecond);

// The same drawings through the view's kept paint. A repaint of the unchanged view
// (uncovered, a rubber band over it) shows the picture kept; after a move or a zoom
// ("spostata" 1: each paint one pixel off the last) the drawing is painted anew.
void PitturaTestiAltiTenuta(benchmark::State& stato)
{
    const ModelloDxf* m = TestiAlti(stato);
    if (!m)
        return;
    const int pixel = static_cast<int>(stato.range(1));
    const bool spostata = stato.range(2) != 0;
    QImage immagine(809 * pixel, 532 * pixel, QImage::Format_RGB32);
    immagine.setDevicePixelRatio(pixel);
    PitturaDxfTenuta tenuta;
    int passo = 0;
    for (auto _ : stato) {
        QPainter p(&immagine);
        p.fillRect(QRectF(0, 0, 809, 532), Qt::black);
        tenuta.Disegna(p, *m, QRectF(spostata ? ++passo % 2 : 0, 0, 809, 532));
    }
}
BENCHMARK(PitturaTestiAltiTenuta)
    ->ArgsProduct({{0, 1}, kPixel, {0, 1}})
    ->ArgNames({"impilati", "pixel", "spostata"})
    ->Unit(benchmark::kMillisecond);

} // namespace
