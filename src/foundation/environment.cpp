#include "foundation/environment.h"

#include <QLocale>

QString PathDataBase;
QString PathProgramma;
QString ImpostazionePathData;
QString PathDati;
qint32 LinguaCorrente = LinguaItaliano;
QString SeparatoreDecimale = QStringLiteral(".");

qint32 LinguaEffettiva(qint32 lingua)
{
    switch (lingua) {
    case LinguaItaliano:
    case LinguaInglese:
    case LinguaFrancese:
    case LinguaTedesco:
        return lingua;
    default:
        return LinguaItaliano;
    }
}

void LeggiSeparatoreDecimale()
{
    // Qt gives the mark as text (a few locales use more than one code unit); the
    // system keeps one character.
    const QString segno = QLocale::system().decimalPoint();
    SeparatoreDecimale = segno.isEmpty() ? QStringLiteral(".") : segno.left(1);
}
