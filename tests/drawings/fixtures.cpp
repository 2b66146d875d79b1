/*
 * Builds the small metafile drawings the tests work on, and looks into the results. The drawing
 * functions feed one builder whose selected pen, brush, font and current position carry over from
 * call to call, so the order of calls is part of the drawing. The rest save a drawing, paint it,
 * count its pixels, find a text in it or split its bytes into raw records.
 */
#include "fixtures.h"

#include <QPainter>

#include "drawings/template_fill.h"
#include "drawings/wmf_edit.h"
#include "drawings/wmf_builder.h"
#include "drawings/wmf_painter.h"

namespace {

void Parti(CostruttoreWmf& c)
{
    const int nera = c.Penna(kNero, 3);
    const int grigio = c.Pennello(kGrigioChiaro);
    c.Seleziona(nera);
    c.Seleziona(grigio);
    c.Rettangolo(QRect(100, 100, 500, 300));
    const int blu = c.Pennello(kBluScuro);
    c.Seleziona(blu);
    c.Rettangolo(QRect(600, 220, 250, 60));
    const int rossa = c.Penna(kRosso, 4);
    c.Seleziona(rossa);
    c.Linea(100, 450, 600, 450);
    const int ciano = c.Penna(kColoreLevaCiano, 6);
    c.Seleziona(ciano);
    c.SpostaA(650, 100);
    c.LineaA(750, 100);
    c.LineaA(750, 180);
    c.Seleziona(rossa);
    c.LineaA(850, 180);   // starts where the cyan chain ends, hidden or not
    const int bluLeva = c.Penna(kColoreLevaBlu, 2);
    const int pieno = c.Pennello(kColoreLevaBlu);
    c.Seleziona(bluLeva);
    c.Seleziona(pieno);
    c.Poligono({{650, 500}, {750, 500}, {700, 560}});
    c.Seleziona(nera);
}

} // namespace

FileWmf DisegnoCampione()
{
    CostruttoreWmf c(QRect(0, 0, 1000, 600));
    Parti(c);
    c.Seleziona(c.Carattere(-40, QStringLiteral("Arial")));
    c.AllineamentoTesto(allineamento::Centro | allineamento::LineaBase);
    c.ColoreTesto(kNero);
    c.Testo(200, 80, QStringLiteral("A"));
    c.Testo(350, 80, QStringLiteral("B"));
    c.TestoEsteso(500, 80, QStringLiteral(" C "));
    c.Testo(300, 520, QStringLiteral("$"));
    c.ColoreTesto(kColoreLevaCiano);
    c.Testo(800, 90, QStringLiteral("<"));
    // The text colour stays in force until changed, so without this the texts below would be cyan
    // too.
    c.ColoreTesto(kNero);
    c.Testo(400, 520, QStringLiteral("?"));
    c.Testo(500, 520, QStringLiteral("XYZ"));
    c.Testo(800, 420, QStringLiteral("ABCDEFGHIJKL"));
    return c.File();
}

FileWmf DisegnoSenzaTesti()
{
    CostruttoreWmf c(QRect(0, 0, 1000, 600));
    Parti(c);
    return c.File();
}

QString Salva(const FileWmf& file, const QString& cartella, const QString& nome)
{
    const QString percorso = cartella + QLatin1Char('/') + nome;
    ScriviFileWmf(file, percorso);
    return percorso;
}

QImage Dipingi(const FileWmf& file, int larghezza, int altezza)
{
    QImage immagine(larghezza, altezza, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, which would make pixel counts unpredictable.
    immagine.fill(Qt::white);
    QPainter p(&immagine);
    DisegnaWmf(p, file, QRectF(0, 0, larghezza, altezza));
    p.end();
    return immagine;
}

int ContaPixel(const QImage& immagine, quint32 colore)
{
    // The low byte of `colore` is red, while QRgb keeps red in bits 16 to 23: 0x0000FF becomes
    // 0xFF0000. The comparison masks alpha out.
    const QRgb cercato = qRgb(static_cast<int>(colore & 0xFF), static_cast<int>((colore >> 8) & 0xFF),
                              static_cast<int>((colore >> 16) & 0xFF));
    int n = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            if ((immagine.pixel(x, y) & 0xFFFFFF) == (cercato & 0xFFFFFF))
                ++n;
    return n;
}

std::vector<RecordGrezzo> RecordGrezzi(const QByteArray& file)
{
    std::vector<RecordGrezzo> record;
    // The records follow an 18-byte header, which a placeable file precedes with 22 bytes of its
    // own.
    const qsizetype inizio = LettoreParametri(file).U32() == wmf::ChiaveAldus ? 22 + 18 : 18;
    LettoreParametri l(file, inizio);
    while (l.ok && l.Restanti() >= 6) {
        const quint32 parole = l.U32();
        const quint16 funzione = l.U16();
        // The size counts 16-bit words and includes its own two and the function's one; less than
        // 3 would give a negative parameter length. A size of 5 leaves 5 * 2 - 6 = 4 bytes.
        if (parole < 3)
            break;
        QByteArray parametri = l.Byte(static_cast<qsizetype>(parole) * 2 - 6);
        if (!l.ok || funzione == wmf::EOF_)
            break;
        record.push_back({funzione, parametri});
    }
    return record;
}

std::optional<TestoWmf> TestoDi(const FileWmf& file, const QString& testo)
{
    // The first match decides: if its record cannot be read, the result is empty and no later one
    // is tried.
    for (const size_t i : ElementiTesto(file))
        if (TestoElemento(file.record[i]) == testo)
            return LeggiTesto(file.record[i]);
    return std::nullopt;
}

// Uses whatever pen, brush, font and alignment the caller has selected. From 542 to 573 at 843 the
// value goes to (557, 831), the halving being integer; on lines shorter than 64 the two arrows
// overlap.
void QuotaOrizzontale(CostruttoreWmf& c, int x1, int x2, int y, const QString& valore)
{
    c.Linea(x1, y, x2, y);
    c.Poligono({{x1, y}, {x1 + 32, y - 9}, {x1 + 32, y + 9}});
    c.Poligono({{x2, y}, {x2 - 32, y - 9}, {x2 - 32, y + 9}});
    c.Testo((x1 + x2) / 2, y - 12, valore);
}
