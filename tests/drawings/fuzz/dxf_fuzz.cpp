// libFuzzer target over the DXF readers and what consumes their work, as the program
// calls them: the layer filter on the input as a catalogue drawing, and the reader on
// the input and on the filter's copy, then the extent, the list of what is not drawn
// and the painter. Every input must end, within the reader's bound, read or refused;
// nothing is caught here that the program does not catch itself. The bound is lower
// than the program's so that a second holds many inputs; the same code guards both.
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdlib>

#include "drawings/dxf_filter.h"
#include "drawings/dxf_model.h"
#include "fuzz_input.h"

namespace {

constexpr std::uint64_t kLimite = 20'000;

void Leggi(QIODevice& sorgente)
{
    EsitoLetturaDxf esito = EsitoLetturaDxf::NonApribile;
    const std::optional<ModelloDxf> modello = LeggiModelloDxf(sorgente, &esito, kLimite);
    if (modello.has_value() != (esito == EsitoLetturaDxf::Letto))
        std::abort();
    if (!modello)
        return;
    // The bound holds the work of a paint: what the painter is handed, weighed.
    std::uint64_t peso = 0;
    for (const ElementoDxf& e : modello->elementi)
        peso += PesoPitturaDxf(e);
    if (peso > kLimite)
        std::abort();
    modello->Estensione();
    DescriviNonDisegnati(*modello);
    QImage immagine(64, 48, QImage::Format_RGB32);
    QPainter p(&immagine);
    DisegnaDxf(p, *modello, QRectF(0, 0, 64, 48));
}

// The filter keeps the layers "0" and "A" of the input; its copy exists exactly when
// it says it was written, and is read as the viewer reads it.
void Filtra(const uint8_t* dati, size_t dimensione)
{
    const QString disegno = ScriviIngresso(QStringLiteral("disegno.dxf"), dati, dimensione);
    const QString copia = CartellaFuzz().filePath(QStringLiteral("MYDXF.DXF"));
    MAIN_dxf filtro;
    filtro.SetDxfName(disegno);
    filtro.SetInsLayer(QStringLiteral("0,A"));
    filtro.SetLimite(kLimite);
    const qint16 esito = filtro.DxfOut(copia);
    if ((esito == 0) != QFile::exists(copia))
        std::abort();
    if (esito != 0)
        return;
    QFile f(copia);
    if (!f.open(QIODevice::ReadOnly))
        std::abort();
    Leggi(f);
    f.close();
    QFile::remove(copia);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);   // fonts for the painter's texts
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(dati), static_cast<qsizetype>(dimensione));
    buffer.open(QIODevice::ReadOnly);
    Leggi(buffer);
    // The filter writes files, which costs several readings: one input in eight (by its
    // length, so the same input always takes the same way) goes through it too.
    if (dimensione % 8 == 0)
        Filtra(dati, dimensione);
    return 0;
}
