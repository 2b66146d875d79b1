#include "drawings/ui/viewer_geometry.h"

#include "foundation/numbers.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

namespace {

constexpr double BaseVista = 10500;
constexpr double MezzaBaseVista = 5250;
constexpr double AltoMassimoTerza = 7100;
constexpr double MargineDestro = 100;
constexpr double MargineBasso = 300;

// Ridimensiona: the picture fitted into the box, or the place unchanged (and hidden)
// when its file could not be read.
void Adatta(PostoImmagine& posto, const std::optional<QSizeF>& naturale, double larghezza, double altezza)
{
    if (!naturale) {
        posto.visibile = false;
        return;
    }
    const QSizeF s = AdattaNelRiquadro(*naturale, larghezza, altezza);
    posto.larghezza = s.width();
    posto.altezza = s.height();
    posto.visibile = true;
}

// A part right-aligned under a narrower first part would start left of the window, a
// part at the left edge reach past its right: they would lose their dimensions. Every
// part moves right by what stands out on the left, and the window grows to hold them.
void NessunaParteFuori(std::array<PostoImmagine, 4>& immagini, std::optional<QSizeF>& finestra)
{
    if (!finestra)
        return;
    double sinistra = 0;
    for (const PostoImmagine& p : immagini)
        if (p.visibile)
            sinistra = std::min(sinistra, p.sinistra);
    double larghezza = finestra->width() - sinistra;
    for (PostoImmagine& p : immagini)
        if (p.visibile) {
            p.sinistra -= sinistra;
            larghezza = std::max(larghezza, p.Destra());
        }
    finestra->setWidth(larghezza);
}

} // namespace

QSizeF AdattaNelRiquadro(const QSizeF& naturale, double larghezza, double altezza)
{
    auto w = static_cast<float>(larghezza);
    auto h = static_cast<float>(altezza);
    AdattaImmagine(naturale, w, h, 1.0F);
    return {w, h};
}

DisposizioneViste DisponiVisteWmf(int parti, const std::array<std::optional<QSizeF>, 4>& naturali,
                                  const std::array<PostoImmagine, 4>& precedenti, bool serieA)
{
    DisposizioneViste d;
    d.immagini = precedenti;
    for (PostoImmagine& p : d.immagini)
        p.visibile = false;
    // A drawing of more parts than the window has places shows its first four.
    const int n = std::min(parti, MassimoPartiViste);
    if (n <= 0)
        return d;
    auto& [i1, i2, i3, i4] = d.immagini;
    Adatta(i1, naturali[0], BaseVista, BaseVista);
    if (n <= 2) {
        const double larghezza = i1.Destra() + MargineDestro;
        double altezza = i1.Basso() + MargineBasso;
        if (n == 2) {
            i2.alto = i1.Basso();
            Adatta(i2, naturali[1], BaseVista, BaseVista);
            i2.sinistra = i1.Destra() - i2.larghezza;
            altezza = i2.Basso() + MargineBasso;
        }
        d.finestra = QSizeF(larghezza, altezza);
        NessunaParteFuori(d.immagini, d.finestra);
        return d;
    }
    const double larghezza = i1.Destra();
    i2.alto = i1.Basso();
    Adatta(i2, naturali[1], BaseVista, BaseVista);
    i2.sinistra = larghezza - i2.larghezza;
    const double altoBasso = std::min(i2.Basso(), AltoMassimoTerza);
    Adatta(i3, naturali[2], MezzaBaseVista, MezzaBaseVista);
    i3.alto = altoBasso;
    i3.sinistra = n == 3 && serieA ? larghezza - i3.larghezza : 0;
    if (n == 4) {
        Adatta(i4, naturali[3], MezzaBaseVista, MezzaBaseVista);
        i4.alto = altoBasso;
        i4.sinistra = larghezza - i4.larghezza;
    }
    // Parts 3 and 4 start at 7100 at the latest, which laid them over a tall part 1 or
    // 2 (series KZ's side and input views) and hid their dimensions: then they start
    // under part 2.
    const auto rettangolo = [](const PostoImmagine& p) { return QRectF(p.sinistra, p.alto, p.larghezza, p.altezza); };
    bool sopra = false;
    for (const PostoImmagine* p : {&i3, &i4})
        if (p->visibile)
            for (const PostoImmagine* q : {&i1, &i2})
                sopra = sopra || (q->visibile && rettangolo(*p).intersects(rettangolo(*q)));
    if (sopra) {
        i3.alto = i2.Basso();
        i4.alto = i2.Basso();
    }
    // The window ends under the lowest part: a tall second part reached below the third
    // and was cut off.
    const double basso = std::max({i2.Basso(), i3.Basso(), n == 4 ? i4.Basso() : 0.0});
    d.finestra = QSizeF(larghezza, basso + MargineBasso);
    NessunaParteFuori(d.immagini, d.finestra);
    return d;
}

QString TitoloVisteWmf(const QString& testo)
{
    const QString titolo = QStringLiteral("LUNARDESTRO GROUP");
    return testo.isEmpty() ? titolo : titolo + QStringLiteral("   ") + testo;
}

DisposizioneAnteprima DisponiPaginaDisegni(const std::array<std::optional<QSizeF>, 4>& naturali, int parti,
                                           const std::array<PostoImmagine, 4>& precedenti)
{
    DisposizioneAnteprima d;
    d.immagini = precedenti;
    for (PostoImmagine& p : d.immagini)
        p.visibile = false;
    const int n = std::min(parti, MassimoPartiViste);
    if (n <= 0)
        return d;
    // Every part under the one before it, its right edge on the first part's.
    PostoImmagine& primo = d.immagini[0];
    Adatta(primo, naturali[0], RiquadroAnteprima, RiquadroAnteprima);
    double basso = primo.Basso();
    for (int k = 1; k < n; ++k) {
        PostoImmagine& p = d.immagini[static_cast<size_t>(k)];
        p.alto = d.immagini[static_cast<size_t>(k - 1)].Basso();
        Adatta(p, naturali[static_cast<size_t>(k)], RiquadroAnteprima, RiquadroAnteprima);
        p.sinistra = primo.Destra() - p.larghezza;
        basso = p.Basso();
    }
    d.finestra = QSizeF(primo.Destra() + MargineDestro, basso + MargineBasso);
    NessunaParteFuori(d.immagini, d.finestra);
    return d;
}

DisposizioneAnteprima DisponiPaginaAccessori(const std::array<std::optional<QSizeF>, 3>& naturali,
                                             const std::array<bool, 3>& presenti,
                                             const std::array<PostoImmagine, 4>& precedenti)
{
    DisposizioneAnteprima d;
    d.immagini = precedenti;
    for (PostoImmagine& p : d.immagini)
        p.visibile = false;
    if (!presenti[0])
        return d;
    PostoImmagine& primo = d.immagini[0];
    Adatta(primo, naturali[0], RiquadroAnteprima, RiquadroAnteprima);
    QSizeF finestra(primo.Destra() + MargineDestro, primo.Basso() + MargineBasso);
    for (size_t k = 1; k < 3 && presenti[k]; ++k) {
        PostoImmagine& p = d.immagini[k];
        Adatta(p, naturali[k], RiquadroAnteprima, RiquadroAnteprima);
        p.alto = d.immagini[k - 1].Basso();
        finestra.setWidth(std::max(finestra.width(), p.Destra() + MargineDestro));
        // A drawing that ends no lower than the page did (one that could not be read
        // keeps its old place) ends the page.
        if (p.Basso() + MargineBasso <= finestra.height())
            break;
        finestra.setHeight(p.Basso() + MargineBasso);
    }
    d.finestra = finestra;
    return d;
}

std::optional<QSizeF> ZoomDisegno(const QSizeF& naturale, double larghezza, double altezza, double fattore)
{
    if (naturale.width() <= 0 || naturale.height() <= 0)
        return std::nullopt;
    // Whole numbers, halves to even, as the picture box takes them; in double, so that
    // a tall picture in a wide window does not overflow on the way.
    double a = std::nearbyint(larghezza);
    double b = std::nearbyint(larghezza * naturale.height() / naturale.width());
    if (b > altezza) {
        b = std::nearbyint(altezza);
        a = std::nearbyint(altezza * naturale.width() / naturale.height());
    }
    return QSizeF(a * fattore, b * fattore);
}
