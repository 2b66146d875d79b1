// Reading, editing and painting a metafile the size of a catalogue drawing.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "drawings/wmf_builder.h"
#include "drawings/wmf_edit.h"
#include "drawings/wmf_painter.h"
#include "foundation/system_font.h"

namespace {

// About what a dimension-drawing part holds: outlines, a few hundred dimension
// strokes and arrowheads, fifty placeholder texts, the lever parts.
const FileWmf& Disegno()
{
    // Built once, on the first call, and handed out by const reference, so a benchmark that edits
    // the drawing has to copy it.
    static const FileWmf f = [] {
        CostruttoreWmf c(QRect(0, 0, 2600, 1600));
        const int linea = c.Penna(0, 2), contorno = c.Penna(0, 6), ciano = c.Penna(ColoreRgb(0, 255, 255), 8);
        const int grigio = c.Pennello(ColoreRgb(222, 224, 228)), nero = c.Pennello(0);
        c.Seleziona(c.Carattere(-42));
        c.Seleziona(contorno);
        c.Seleziona(grigio);
        for (int k = 0; k < 12; ++k)
            c.RettangoloArrotondato(QRect(100 + 180 * k, 300, 160, 400), 60, 60);
        // For k = 10 the two strokes meet at (550, 1010), where the arrowhead has its tip; its
        // base lies 32 units to the left, from y 1001 to 1019. Each step moves the meeting point
        // 45 across and 1 down.
        for (int k = 0; k < 50; ++k) {
            c.Seleziona(linea);
            c.Linea(100 + 45 * k, 900, 100 + 45 * k, 1000 + k);
            c.Linea(100, 1000 + k, 100 + 45 * k, 1000 + k);
            c.Seleziona(nero);
            c.Poligono({{100 + 45 * k, 1000 + k}, {68 + 45 * k, 991 + k}, {68 + 45 * k, 1009 + k}});
            c.Testo(80 + 45 * k, 990 + k, QString::number(k));
        }
        // The only shape drawn in cyan, the colour that NascondiEMostra hides and shows again.
        c.Seleziona(ciano);
        c.Polilinea({{2000, 300}, {2000, 200}, {2050, 160}});
        return c.File();
    }();
    return f;
}

void LetturaScrittura(benchmark::State& stato)
{
    // Written once ahead of the loop; its length is also the byte count credited to each
    // iteration.
    const QByteArray byte = ScriviWmf(Disegno());
    for (auto _ : stato)
        benchmark::DoNotOptimize(ScriviWmf(*LeggiWmf(byte)));
    stato.SetBytesProcessed(static_cast<int64_t>(stato.iterations()) * byte.size());
}
BENCHMARK(LetturaScrittura);

void NascondiEMostra(benchmark::State& stato)
{
    for (auto _ : stato) {
        // A new copy for each iteration keeps the shared drawing unedited; the copying is part of
        // the measured time.
        FileWmf f = Disegno();
        NascondiColore(f, ColoreRgb(0, 255, 255));
        MostraColore(f, ColoreRgb(0, 255, 255));
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(NascondiEMostra);

void Pittura(benchmark::State& stato)
{
    QImage immagine(1200, 740, QImage::Format_RGB32);
    for (auto _ : stato) {
        immagine.fill(Qt::white);
        QPainter p(&immagine);
        DisegnaWmf(p, Disegno(), QRectF(0, 0, 1200, 740));
    }
}
BENCHMARK(Pittura);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform when the application object is built, so this has to come first;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);   // fonts for the texts
    ImpostaCarattereSistema();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
