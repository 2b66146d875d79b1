/*
 * Answers which picture file or name belongs to a table position or to the current input kind, and
 * holds two calculations that touch no global state: fitting a picture into a box and adapting
 * output-form labels to a unit size. The lookups only read the series tables and StatoSelezione.
 * They count from 1 and give an empty string outside the filled range, so a caller can probe a
 * number without knowing the count. The input kind is read at call time, so it has to be set
 * before the variant lookups run.
 */
#include "drawings/ui/wizard_pictures.h"

#include "foundation/environment.h"
#include "startup/series_pictures.h"

#include <cmath>
#include <limits>

QString ResBmpFileIniziali(qint16 n)
{
    // The number is held against both the loaded count and the table's capacity, so a count larger
    // than the table cannot lead to a read past its end.
    return n >= 1 && n <= NumImmaginiIniziali && n <= MaxImmaginiIniziali ? ImmaginiIniziali[static_cast<size_t>(n)].File
                                                                          : QString();
}

QString ResBmpNomeIniziali(qint16 n)
{
    return n >= 1 && n <= NumImmaginiIniziali && n <= MaxImmaginiIniziali ? ImmaginiIniziali[static_cast<size_t>(n)].Nome
                                                                          : QString();
}

namespace {

// Input variant n of the current input kind: the input-shaft row, the adapter row,
// then the motor rows, in that order.
const RecImmagineIngresso* VarianteIngresso(qint16 n)
{
    const QString& tipo = StatoSelezione.TipoIngresso;
    // An empty kind would equal the name of a row left empty, so each match also requires a kind.
    if (tipo == ImmagineIngressoHs.Ingresso && !tipo.isEmpty())
        return ImmagineIngressoHsPresente >= n && n >= 1 ? &ImmagineIngressoHs : nullptr;
    if (tipo == ImmagineIngressoPam.Ingresso && !tipo.isEmpty())
        return ImmagineIngressoPamPresente >= n && n >= 1 ? &ImmagineIngressoPam : nullptr;
    for (int k = 1; k <= std::min<int>(NumImmaginiMotore, MaxImmaginiMotore); ++k) {
        // Row k only proves that the current kind is a motor kind; the row returned is n. With the
        // kind found in row 2, n = 1 still gives row 1.
        if (tipo == ImmaginiIngressoMotore[static_cast<size_t>(k)].Ingresso && !tipo.isEmpty())
            return n >= 1 && n <= NumImmaginiMotore && n <= MaxImmaginiMotore
                       ? &ImmaginiIngressoMotore[static_cast<size_t>(n)]
                       : nullptr;
    }
    return nullptr;
}

} // namespace

QString ResBmpFileIN(qint16 n, qint16 stadi)
{
    const RecImmagineIngresso* v = VarianteIngresso(n);
    if (!v)
        return {};
    if (stadi == 2)
        return v->FileDueStadi;
    // The catalogue draws two and three stages: more are shown as three, the nearest.
    if (stadi >= 3)
        return v->FileTreStadi;
    return {};
}

QString ResBmpNomeIN(qint16 n)
{
    const RecImmagineIngresso* v = VarianteIngresso(n);
    return v ? v->Ingresso : QString();
}

QString ResBmpNomeOUT(qint16 n)
{
    return n >= 1 && n <= NumBmpUscita && n <= MaxBmpUscita ? TabellaBmpUscita[static_cast<size_t>(n)].Uscita
                                                            : QString();
}

qint16 VarianteIngressoCorrente()
{
    const QString& tipo = StatoSelezione.TipoIngresso;
    if (tipo.isEmpty())
        return 0;
    // The count is tested first, so a row beyond the loaded ones cannot match.
    if (NumImmaginiMotore >= 1 && tipo == ImmaginiIngressoMotore[1].Ingresso)
        return 1;
    if (NumImmaginiMotore >= 2 && tipo == ImmaginiIngressoMotore[2].Ingresso)
        return 2;
    if (tipo == ImmagineIngressoPam.Ingresso || tipo == ImmagineIngressoHs.Ingresso)
        return 1;
    return 0;
}

QString PercorsoBmpGif(const QString& file)
{
    return PathDati + QStringLiteral("Disegni/BMP_GIF/") + file;
}

bool CalcoloDimensioneDiosegno(qint32& altezza, qint32& larghezza, qint32 dimX, qint32 dimY)
{
    if (dimX == 0 || dimY == 0)
        return false;
    // Products are formed in 64 bits and refused beyond 32: a width of 50000 times a dimY of 50000
    // is 2500000000, above the limit of 2147483647.
    const auto intero = [](qint64 prodotto) {
        return prodotto >= std::numeric_limits<qint32>::min() && prodotto <= std::numeric_limits<qint32>::max();
    };
    const qint64 perAltezza = qint64(larghezza) * dimY;
    if (!intero(perAltezza))
        return false;
    // The full width is tried first. For a box 6000 wide and 3000 high, a 400 x 300 picture would
    // need a height of 4500, so the height stays 3000 and the width becomes 4000; a 400 x 100
    // picture keeps 6000 and gets 1500.
    const double h = std::nearbyint(static_cast<double>(perAltezza) / dimX);
    if (h > altezza) {
        const qint64 perLarghezza = qint64(altezza) * dimX;
        if (!intero(perLarghezza))
            return false;
        larghezza = static_cast<qint32>(std::nearbyint(static_cast<double>(perLarghezza) / dimY));
        return true;   // altezza stays the box's
    }
    altezza = static_cast<qint32>(h);
    return true;
}

std::optional<QString> ApplicaFormePerGrandezza(std::vector<EtichettaForma>& etichette, int grandezza,
                                                const Array1<RecFormaGrandezza, 10>& forme)
{
    std::optional<QString> sostituta;
    for (size_t r = 1; r < forme.size(); ++r) {
        const RecFormaGrandezza& f = forme[r];
        // This marker closes the list: the records after it are not read.
        if (f.Forma == QLatin1String("#TAPPO#"))
            break;
        const bool esiste = grandezza >= f.GrandezzaMin && grandezza <= f.GrandezzaMax;
        for (EtichettaForma& e : etichette) {
            if (e.caption != f.Forma)
                continue;
            if (esiste) {
                e.abilitata = true;
                continue;
            }
            if (e.scelta) {
                // The substitute may be judged in turn by a later record, so one pass can move the
                // choice from A to B and then to C; the value returned is then C.
                for (EtichettaForma& s : etichette)
                    if (s.caption == f.FormaSostitutiva)
                        s.scelta = true;
                sostituta = f.FormaSostitutiva;
            }
            e.scelta = false;
            e.abilitata = false;
        }
    }
    return sostituta;
}
