// Every hollow bore the catalogue offers, in every series and size, is read from its
// own dimension row: the bore the designation names is the one the drawing prints.
#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "common/test_support.h"
#include "drawings/dimension_drawings.h"
#include "selection_state/records.h"


TEST(AlberiCavi, EveryHollowBoreOfEverySizeReadsItsOwnRow)
{
    struct Serie {
        const char* codice;
        const char* file;
        int parte;   // the part that reads the output's own row
    };
    const Serie serie[] = {{"A", "LunardestroA.mdb", 2}, {"C", "LunardestroC.mdb", 1}, {"F", "LunardestroF.mdb", 2},
                           {"S", "LunardestroS.mdb", 1}, {"KZ", "Lunardestrokz.mdb", 1}};
    // "F1102UH": series, size and stages, output; series KZ writes no stages ("KZR105FH").
    const QRegularExpression chiave(QStringLiteral("^(KZR|KZ|[ACFS])(\\d+)([A-Z]+)$"));
    QStringList sbagliati;
    int casi = 0;
    for (const Serie& s : serie) {
        const QString codice = QString::fromLatin1(s.codice);
        const QString db = QDir(CartellaCatalogo()).filePath(QString::fromLatin1(s.file));
        // The series' output rows, read once: size key and code -> D.
        std::map<std::pair<QString, QString>, QString> righe;
        for (const QStringList& r : LeggiSqlite(db, QStringLiteral("SELECT Grandezza, Forma, D FROM TabComuniforme")))
            righe[{r.at(0), r.at(1)}] = r.at(2);
        int serieCasi = 0;
        for (const QStringList& riga : LeggiSqlite(db, QStringLiteral("SELECT Tipo, D1, D2, D3 FROM AlberiCavo"))) {
            const QRegularExpressionMatch m = chiave.match(riga.at(0));
            ASSERT_TRUE(m.hasMatch()) << riga.at(0).toStdString();
            const QString cifre = m.captured(2);
            const qint16 grandezza = static_cast<qint16>((codice == QLatin1String("KZ") ? cifre : cifre.chopped(1)).toInt());
            const QString gruppo = codice + QString::number(grandezza);
            // Without a flange, and with each flange letter the form takes in this size.
            const QString uscita = m.captured(3);
            QStringList flange = {QString()};
            if (codice == QLatin1String("S") || codice == QLatin1String("C"))
                for (const char* lettera : {"A", "B", "C"})
                    if (righe.contains({gruppo, uscita + QLatin1String(lettera)}))
                        flange << QString::fromLatin1(lettera);
            for (const QString& bore : riga.mid(1)) {
                if (bore.isEmpty())
                    continue;
                for (const QString& flangia : flange) {
                    StatoSelezione.Serie = codice;
                    SelezioneCorrente.Serie = codice;
                    SelezioneCorrente.Grandezza = grandezza;
                    SelezioneCorrente.Uscita = uscita;
                    SelezioneCorrente.Albero = bore;
                    SelezioneCorrente.Flangia = flangia;
                    SelezioneCorrente.LatiFlangia = flangia.isEmpty() ? QString() : QStringLiteral("1");
                    CodiciParteDisegno codici;
                    for (int n = 1; n <= s.parte; ++n)
                        CodiciUscitaParte(n, QString(), codici);
                    const auto d = righe.find({gruppo, codici.uscita});
                    const QString caso = QStringLiteral("%1 %2 bore %3 flange '%4' (row %5)").arg(riga.at(0), gruppo, bore, flangia, codici.uscita);
                    if (d == righe.end())
                        sbagliati << caso + QStringLiteral(": no row");
                    else if (d->second.toDouble() != bore.toDouble())
                        sbagliati << caso + QStringLiteral(": D ") + d->second;
                    ++serieCasi;
                }
            }
        }
        EXPECT_GT(serieCasi, 10) << s.codice;
        casi += serieCasi;
    }
    StatoSelezione = {};
    SelezioneCorrente = {};
    EXPECT_GT(casi, 200);
    EXPECT_TRUE(sbagliati.isEmpty()) << sbagliati.size() << " of " << casi << ":\n" << sbagliati.join(u'\n').toStdString();
}
