// libFuzzer target over the metafile reader and everything that consumes what it
// reads: the writer, the colour and text edits, the measure and the painter.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdlib>

#include "drawings/wmf_edit.h"
#include "drawings/wmf_file.h"
#include "drawings/wmf_painter.h"
#include "drawings/wmf_records.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);   // fonts for the painter's texts
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione)
{
    const QByteArrayView ingresso(reinterpret_cast<const char*>(dati), static_cast<qsizetype>(dimensione));
    std::optional<FileWmf> file = LeggiWmf(ingresso);
    if (!file)
        return 0;

    // What we write we read back as the same metafile.
    const QByteArray scritto = ScriviWmf(*file);
    const std::optional<FileWmf> riletto = LeggiWmf(scritto);
    if (!riletto || ScriviWmf(*riletto) != scritto)
        std::abort();

    QImage immagine(48, 32, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    {
        QPainter p(&immagine);
        DisegnaWmf(p, *file, QRectF(0, 0, 48, 32));
    }
    MisuraDisegnoWmf(*file);

    // Hiding a colour and showing it again on a later copy gives back the file we had
    // (when it held no hidden parts of its own).
    FileWmf modificato = *file;
    const quint32 colore = dimensione > 0 ? ColoreRgb(dati[0], dati[dimensione / 2], dati[dimensione - 1]) : 0;
    bool giaNascosti = false;
    for (const RecordWmf& r : file->record)
        giaNascosti = giaNascosti || r.nascosto;
    if (NascondiColore(modificato, colore) > 0) {
        std::optional<FileWmf> nascosto = LeggiWmf(ScriviWmf(modificato));
        if (!nascosto)
            std::abort();
        MostraColore(*nascosto, colore);
        if (!giaNascosti && ScriviWmf(*nascosto) != scritto)
            std::abort();
    }
    CambiaColore(modificato, colore, kNero);
    ConvertiBiancoNero(modificato);
    for (const size_t i : ElementiTesto(modificato)) {
        TestoElemento(modificato.record[i]);
        ImpostaTestoElemento(modificato.record[i], QStringLiteral("178,5"));
    }
    if (!LeggiWmf(ScriviWmf(modificato)))
        std::abort();
    return 0;
}
