#pragma once

#include <QSizeF>
#include <QString>

#include <array>
#include <optional>

// Where the drawing viewers put their pictures, in twips (15 twips = 1 pixel), apart
// from any widget: the windows apply what these functions lay out.

// The place of one picture of a viewer.
struct PostoImmagine {
    bool visibile = false;
    double sinistra = 0;
    double alto = 0;
    double larghezza = 0;
    double altezza = 0;
    double Destra() const { return sinistra + larghezza; }
    double Basso() const { return alto + altezza; }
};

// A picture's size fitted into a box with its proportions kept (the box itself for a
// picture of no width).
QSizeF AdattaNelRiquadro(const QSizeF& naturale, double larghezza, double altezza);

// The composed-drawings viewer: up to four parts of a dimension drawing, the first two
// in a box of 10500 twips one under the other with their right edges aligned, the
// third and fourth in boxes of 5250 twips under them (but never lower than 7100).
struct DisposizioneViste {
    std::array<PostoImmagine, 4> immagini;
    std::optional<QSizeF> finestra;   // the window's new size; none keeps it
};
inline constexpr int MassimoPartiViste = 4;
// `naturali[k]` is the natural size of part k + 1, none when its file cannot be read:
// that picture stays hidden and the layout goes on with the place it had
// (`precedenti`). A count above four lays out the first four parts; zero or less
// shows nothing and keeps the window's size. In series A the third part stands at
// the right edge, elsewhere at the left.
DisposizioneViste DisponiVisteWmf(int parti, const std::array<std::optional<QSizeF>, 4>& naturali,
                                  const std::array<PostoImmagine, 4>& precedenti, bool serieA);
// "LUNARDESTRO GROUP", and three blanks and the text when there is one.
QString TitoloVisteWmf(const QString& testo);

// The drawings print preview: each drawing in a box of 12000 twips, stacked one under
// the other. Page 1 holds the parts of the dimension drawing, right edges aligned
// under the first; page 2 the accessory drawings, each keeping its left edge.
struct DisposizioneAnteprima {
    std::array<PostoImmagine, 4> immagini;
    std::optional<QSizeF> finestra;   // none keeps the window's size
};
inline constexpr double RiquadroAnteprima = 12000;
DisposizioneAnteprima DisponiPaginaDisegni(const std::array<std::optional<QSizeF>, 4>& naturali, int parti,
                                           const std::array<PostoImmagine, 4>& precedenti);
// `naturali[k]` of accessory drawing k + 1; `presenti[k]` false for a name left ""
// (which ends the page there).
DisposizioneAnteprima DisponiPaginaAccessori(const std::array<std::optional<QSizeF>, 3>& naturali,
                                             const std::array<bool, 3>& presenti,
                                             const std::array<PostoImmagine, 4>& precedenti);

// The single-drawing viewer: the largest rectangle of the picture's proportions inside
// larghezza x altezza, times the zoom factor. A picture of no size gives none.
std::optional<QSizeF> ZoomDisegno(const QSizeF& naturale, double larghezza, double altezza, double fattore);
// The viewer's zoom: 1 fits the window; each "Zoom" adds 0.2, up to the limit.
inline constexpr double PassoZoom = 0.2;
inline constexpr double ZoomMassimo = 10.0;
