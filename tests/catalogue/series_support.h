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

// The gearmotor tables of a series by its power indexes, with the power(s) of the index row.
struct TabellaPotenza {
    QString nome;
    bool doppia = false;
    double kw[2] = {0, 0};   // Kw, or KwMax and KwMin
};
inline QList<TabellaPotenza> TabellePotenze(const QString& serie)
{
    QList<TabellaPotenza> r;
    for (const auto& [indice, polarita] : IndiciPotenze()) {
        const TabellaLetta idx = LeggiTabella(FileSerie(serie), indice);
        for (size_t k = 0; k < idx.righe.size(); ++k) {
            TabellaPotenza t;
            t.nome = idx.Valore(k, QStringLiteral("NomeTabella")).toString();
            t.doppia = polarita != QLatin1String("2/4/6");
            t.kw[0] = idx.Valore(k, t.doppia ? QStringLiteral("KwMax") : QStringLiteral("Kw")).toDouble();
            t.kw[1] = t.doppia ? idx.Valore(k, QStringLiteral("KwMin")).toDouble() : 0.0;
            if (!t.nome.isEmpty())
                r << t;
        }
    }
    return r;
}
