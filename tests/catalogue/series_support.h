#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

#include "common/test_support.h"
#include "lettura_catalogo.h"

// The series databases of the sample catalogue and the motor database.
inline const QStringList& CodiciSerie()
{
    static const QStringList c = {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("F"), QStringLiteral("S"),
                                  QStringLiteral("KZ")};
    return c;
}

inline QString FileSerie(const QString& codice)
{
    return QDir(CartellaCatalogo())
        .filePath(codice == QLatin1String("KZ") ? QStringLiteral("Lunardestrokz.mdb") : QStringLiteral("Lunardestro%1.mdb").arg(codice));
}

inline QString FileMotori()
{
    return QDir(CartellaCatalogo()).filePath(QStringLiteral("Motori.mdb"));
}

// The power index tables and the pole set each lists.
inline const QList<QPair<QString, QString>>& IndiciPotenze()
{
    static const QList<QPair<QString, QString>> i = {
        {QStringLiteral("Potenze"), QStringLiteral("2/4/6")}, {QStringLiteral("Potenze2_4"), QStringLiteral("2/4")},
        {QStringLiteral("Potenze2_6"), QStringLiteral("2/6")}, {QStringLiteral("Potenze2_8"), QStringLiteral("2/8")},
        {QStringLiteral("Potenze2_12"), QStringLiteral("2/12")}};
    return i;
}
