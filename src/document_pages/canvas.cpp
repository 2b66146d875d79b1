/*
 * Turns the page makers' drawing calls into elements stored on a page. TelaPagina keeps a current
 * font and pen and copies them into each element, so they must be set before the text or line they
 * are meant for. The free functions open a page, map rows and columns to units, and write titles,
 * designations and exponents, changing the current font as they go. Going down the sheet, y
 * becomes more negative.
 */
#include "document_pages/canvas.h"

#include "document_pages/page_painter.h"

#include <QVariant>

#include <cmath>
#include <limits>

#include "foundation/environment.h"
#include "foundation/jet_functions.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "selection_state/records.h"

TelaPagina::TelaPagina(const QString& nome, QSize cornice) : pagina_(nome, cornice) {}

void TelaPagina::Font(const QString& faccia, int altezza, int peso)
{
    font_ = FontPagina{faccia, altezza, peso};
}

void TelaPagina::Penna(StilePenna stile, int larghezza)
{
    penna_ = PennaPagina{stile, larghezza};
}

void TelaPagina::Scrivi(int x, int y, const QString& testo)
{
    if (testo.isEmpty())
        return;
    ElementoPagina e;
    e.tipo = ElementoPagina::Tipo::Testo;
    e.punto = QPoint(x, y);
    e.testo = testo;
    e.font = font_;
    pagina_.Aggiungi(std::move(e));
}

void TelaPagina::ScriviEntro(int x, int y, const QString& testo, int larghezza)
{
    ElementoPagina prova;
    prova.tipo = ElementoPagina::Tipo::Testo;
    prova.testo = testo;
    prova.font = font_;
    // The sample stays at the origin, so its right edge is the width to compare with the room. A
    // width of zero returns early, before the division below.
    const double misura = RettangoloTestoPagina(prova).right();
    if (misura <= larghezza || misura <= 0) {
        Scrivi(x, y, testo);
        return;
    }
    // Widths grow with the cell height: the largest whole height that fits.
    const FontPagina font = font_;
    // 60 % rounded up in whole numbers: 35 gives 109 / 5 = 21, and 28 gives 88 / 5 = 17.
    const int minima = (font.altezza * 3 + 4) / 5;
    // A 700-unit text with 500 units of room goes from height 35 to 25; one of 1000 units would
    // come to 17 and is held at 21.
    font_.altezza = std::max(minima, static_cast<int>(std::floor(font.altezza * larghezza / misura)));
    Scrivi(x, y, testo);
    font_ = font;
}

void TelaPagina::Linea(int x1, int y1, int x2, int y2)
{
    Tratto(ElementoPagina::Tipo::Linea, QPoint(x1, y1), QPoint(x2, y2));
}

void TelaPagina::Rettangolo(int x1, int y1, int x2, int y2)
{
    Tratto(ElementoPagina::Tipo::Rettangolo, QPoint(x1, y1), QPoint(x2, y2));
}

void TelaPagina::Tratto(ElementoPagina::Tipo tipo, QPoint da, QPoint a)
{
    ElementoPagina e;
    e.tipo = tipo;
    e.punto = da;
    e.fine = a;
    e.penna = penna_;
    pagina_.Aggiungi(std::move(e));
}

TelaPagina ApriPagina(const QString& nome, QSize cornice, int xBianco, int yBianco, int altezzaFont)
{
    TelaPagina tela(nome, cornice);
    tela.Penna(StilePenna::Continua, 0);
    tela.Font(QStringLiteral("Arial"), altezzaFont, 400);
    tela.Scrivi(xBianco, yBianco, QStringLiteral(" "));
    return tela;
}

int Arrotonda(double valore)
{
    // nearbyint rounds in the default mode: to nearest, a half to the even neighbour.
    const double r = std::nearbyint(valore);
    // Both tests are negated so that a NaN, which fails every comparison, is caught too and ends
    // as the lowest int. Casting an out-of-range value to int would be undefined.
    if (!(r > std::numeric_limits<int>::min()) || !(r < std::numeric_limits<int>::max()))
        return r > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

int XColonna(int colonna)
{
    return Arrotonda(0.8f * static_cast<float>(colonna) + 100.0f);
}

int YRiga(int riga, int sopra)
{
    // Row 375 gives -180; a positive `sopra` moves the row further down.
    return Arrotonda(-(0.48f * static_cast<float>(riga) + static_cast<float>(sopra)));
}

// Leaves Arial 28 current, so a caller must set its own font before writing more. With y1 at -80
// the title's cell starts at -120.
void ScriviTitoloPagina(TelaPagina& tela, int x1, int y1, const QString& titolo, int x2, int y2,
                        const QString& piePagina)
{
    tela.Font(QStringLiteral("Arial"), 45, 700);
    tela.Scrivi(x1, y1 - 40, titolo);
    tela.Font(QStringLiteral("Arial"), 28, 400);
    tela.Scrivi(x2, y2, piePagina);
}

void ScriviDesignazioni(TelaPagina& tela, int x, int y)
{
    const QString arial = QStringLiteral("Arial");
    const QString& ingresso = SelezioneCorrente.CodiceIngresso;
    // From y -180 a unit without motor takes rows -230 and -280, while a gearmotor reaches down to
    // -430. Arial 45 bold stays current either way.
    if (ingresso == QLatin1String("HS") || ingresso == QLatin1String("PAM")) {
        tela.Font(arial, 35, 700);
        tela.Scrivi(x, y - 50, LeggiMessaggio(QStringLiteral("RIASS E MORE MES 73"), false));
        tela.Font(arial, 45, 700);
        tela.Scrivi(x, y - 100, SelezioneCorrente.DesignazioneRiduttore);
        return;
    }
    tela.Font(arial, 35, 700);
    tela.Scrivi(x, y, LeggiMessaggio(QStringLiteral("RIASS E MORE MES 74"), false));
    tela.Scrivi(x, y - 100, LeggiMessaggio(QStringLiteral("RIASS E MORE MES 75"), false));
    tela.Font(arial, 45, 700);
    tela.Scrivi(x, y - 150, SelezioneCorrente.DesignazioneRiduttore);
    tela.Font(arial, 35, 700);
    tela.Scrivi(x, y - 200, LeggiMessaggio(QStringLiteral("RIASS E MORE MES 76"), false));
    tela.Font(arial, 45, 700);
    tela.Scrivi(x, y - 250, SelezioneCorrente.DesignazioneMotore);
}

void ScriviEsponente(TelaPagina& tela, int xValore, int yRiga, const QString& valore, int passo,
                     const QString& esponente)
{
    // A value's width is counted from its characters, less one for a decimal mark;
    // when the value is wider than that count, the exponent follows its last character
    // instead of running into it.
    int d = passo * static_cast<int>(valore.size());
    if (valore.contains(u'.') || valore.contains(u','))
        d -= 15;
    ElementoPagina misura;
    misura.tipo = ElementoPagina::Tipo::Testo;
    misura.testo = valore;
    // Must match the font the value was written in. A measured width of 170.2 beats a count of 165
    // and puts the exponent at 171 + 3 = 174.
    misura.font = FontPagina{QStringLiteral("Arial"), 35, 400};
    d = std::max(d, static_cast<int>(std::ceil(RettangoloTestoPagina(misura).right())) + 3);
    tela.Font(QStringLiteral("Arial"), 20, 400);
    tela.Scrivi(xValore + d, yRiga, esponente);
    tela.Font(QStringLiteral("Arial"), 35, 400);
}

QStringList RigheTesto(const QString& testo)
{
    // Text boxes hand over "\n" alone or "\r\n" pairs: both end a line, and only a
    // carriage return right before the line feed is dropped, so no real character is.
    QStringList righe = testo.split(u'\n');
    // The last part is left alone, since no line feed follows it: "a\r\nb\r" gives "a" and "b\r".
    for (int i = 0; i + 1 < righe.size(); ++i)
        if (righe[i].endsWith(u'\r'))
            righe[i].chop(1);
    return righe;
}

QString TestoNumeroPagina(float valore)
{
    return TestoNumero(valore);
}

QString TestoNumeroPagina(int valore)
{
    return QString::number(valore);
}

QString TestoMaschera(double valore, const QString& maschera)
{
    // Every dot becomes the separator, so 12.5 in "###0.0#" reads "12,5" where that is a comma;
    // ScriviEsponente has to look for both marks.
    return FormatJet(QVariant(valore), maschera).toString().replace(u'.', SeparatoreDecimale);
}
