/*
 * Draws a trapezoidal speed curve over a time axis, from two ramp times passed in and the pole set
 * held in the global `StatoSelezione`. The checks run first and leave through `Abbandona`, before
 * a canvas is opened. After that the axis length is settled, the curve's corners are computed from
 * it, and axes, curve, dashed guides and labels are drawn in turn on one `TelaPagina`, whose
 * `Chiudi` yields the page.
 */
#include "document_pages/pages.h"

#include <cmath>

#include "document_pages/canvas.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/ui_services.h"
#include "selection_state/records.h"

namespace {

PaginaDocumento Abbandona(const QString& descrizione)
{
    MsgBox(MessaggioProgramma("VERIFICA AVV EMF") + descrizione);
    PaginaDocumento pagina(QStringLiteral("GraficoS_T"), CorniceGrafico);
    pagina.errore = descrizione;
    return pagina;
}

} // namespace

PaginaDocumento CreaGraficoS_T(float ta, float tf)
{
    const QString& polarita = StatoSelezione.Polarita;
    // Any text other than "2/4/6" counts as two-speed, so its part from the third character on
    // must convert to a non-zero number.
    const bool dueVelocita = polarita != QLatin1String("2/4/6");
    const float y1 = -270;   // Vs, 330 above the time axis
    float y2 = y1;
    if (dueVelocita) {
        // Vs' in proportion to the poles: 330 / (N / 2) for the pole set "2/N".
        const float poli = ConvertiNumero(polarita.mid(2));
        if (poli == 0)
            return Abbandona(QStringLiteral("Division by zero"));
        // For "2/8", 330 / (8 / 2) = 82.5, so Vs' lies at -517.5, against -270 for Vs and -600 for
        // the axis.
        y2 = -600.0f + 330.0f / (poli / 2.0f);
    }
    // A NaN would pass the doubling loop below, since its comparison is false, and reach the
    // rounding to int.
    if (!std::isfinite(ta) || !std::isfinite(tf))
        return Abbandona(QStringLiteral("Overflow"));

    TelaPagina tela = ApriPagina(QStringLiteral("GraficoS_T"), CorniceGrafico, 1540, -100, 35);

    // The time axis doubles until both ramps fit on it at 10 units a second.
    float l = 800;
    while (10.0f * (ta + tf) > l)
        l *= 2;
    const float taS = 10.0f * ta;
    const float tfS = 10.0f * tf;
    const float xa = 100.0f + taS;
    // With ta = tf = 10, l stays 800: xa = 200, xe = 800 and xb = 700.
    const float xe = 100.0f + taS + l - 200.0f;
    const float xb = xe - tfS;
    // The change of speed has a fixed place, not one taken from the times: a 30-unit slope, then
    // 250 units at Vs' before the stop ramp.
    const float x1 = xb - 280.0f;
    const float x2 = xb - 250.0f;
    const int L = Arrotonda(l);
    const int Y1 = Arrotonda(y1);
    const int Y2 = Arrotonda(y2);
    const int XA = Arrotonda(xa), XB = Arrotonda(xb), XE = Arrotonda(xe);

    tela.Penna(StilePenna::Continua, 3);
    tela.Linea(100, -100, 100, -600);
    tela.Linea(100, -600, 100 + L, -600);
    tela.Linea(100, -100, 110, -110);
    tela.Linea(100, -100, 90, -110);
    tela.Linea(100 + L, -600, 90 + L, -590);
    tela.Linea(100 + L, -600, 90 + L, -610);

    tela.Penna(StilePenna::Continua, 4);
    tela.Linea(100, -600, XA, Y1);
    if (!dueVelocita) {
        tela.Linea(XA, Y1, XB, Y1);
        tela.Linea(XB, Y1, XE, -600);
    } else {
        const int X1 = Arrotonda(x1), X2 = Arrotonda(x2);
        tela.Linea(XA, Y1, X1, Y1);
        tela.Linea(X1, Y1, X2, Y2);
        tela.Linea(X2, Y2, XB, Y2);
        tela.Linea(XB, Y2, XE, -600);
        tela.Linea(90, Y1, 110, Y1);
        tela.Linea(90, Y2, 110, Y2);
    }

    tela.Penna(StilePenna::Punteggiata, 0);
    tela.Linea(XA, Y1, XA, -600);
    // The stop ramp starts from the lower speed when there are two, so its guide rises only to
    // Vs'.
    tela.Linea(XB, dueVelocita ? Y2 : Y1, XB, -600);
    if (!dueVelocita)
        tela.Linea(90, Y1, 110, Y1);

    const QString arial = QStringLiteral("Arial");
    tela.Font(arial, 35, 400);
    tela.Scrivi(0, Arrotonda(y1 + 25.0f), QStringLiteral("Vs"));
    if (dueVelocita)
        tela.Scrivi(0, Arrotonda(y2 + 25.0f), QStringLiteral("Vs'"));
    tela.Scrivi(Arrotonda(100.0f + taS / 2.0f - 10.0f), -610, QStringLiteral("ta"));
    tela.Scrivi(Arrotonda(xb + tfS / 2.0f - 10.0f), -610, QStringLiteral("t f"));

    const float xt = 100.0f + l - 200.0f / 3.0f;
    tela.Font(arial, 45, 400);
    tela.Scrivi(0, -130, QStringLiteral("v"));
    tela.Scrivi(Arrotonda(xt), -600, QStringLiteral("t"));
    tela.Font(arial, 30, 400);
    tela.Scrivi(30, -145, QStringLiteral("[m/s]"));
    tela.Scrivi(Arrotonda(xt + 38.0f), -615, QStringLiteral("[s]"));
    return tela.Chiudi();
}
