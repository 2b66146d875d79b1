// libFuzzer target over the DXF reader and what consumes its model: the extent, the
// list of what is not drawn and the painter. Every input must end, within the
// reader's bound, read or refused. The bound is lower than the program's so that a
// second holds many inputs; the same code guards both.
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdlib>

#include "drawings/dxf_model.h"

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
    EsitoLetturaDxf esito = EsitoLetturaDxf::NonApribile;
    constexpr std::uint64_t kLimite = 20'000;
    const std::optional<ModelloDxf> modello = LeggiModelloDxf(buffer, &esito, kLimite);
    if (modello.has_value() != (esito == EsitoLetturaDxf::Letto))
        std::abort();
    if (!modello)
        return 0;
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
    return 0;
}
