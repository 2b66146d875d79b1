#include "foundation/system_font.h"

#include <QFont>
#include <QGuiApplication>

void ImpostaCarattereSistema()
{
    QFont::insertSubstitution(CarattereSistema(), CarattereSostituto());
    QFont f(CarattereSistema());
    f.setPointSizeF(PuntiSistema);
    QGuiApplication::setFont(f);
}
