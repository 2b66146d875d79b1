// The data of the series databases and of Motori.mdb agree with themselves: gearmotor
// rows follow the formulas from their gear unit and motor, every motor and every unit
// type a grid offers has the rows the program looks up, and the special cases that
// drive the program's paths are present; the catalogue that ships has no gaps.
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "series_support.h"

namespace {

double Num(const QVariant& v) { return v.toDouble(); }

// Rating column of a pole count: 2 -> 2800, 4 -> 1400, 6 -> 900, more -> 500.
QString Suffisso(int poli)
{
    return poli <= 2 ? QStringLiteral("_2800") : poli == 4 ? QStringLiteral("_1400") : poli == 6 ? QStringLiteral("_900") : QStringLiteral("_500");
}

// "HT71B4" -> ("HT71B", "4"); "HT90S2/8" -> ("HT90S", "2/8").
QPair<QString, QString> DividiMotore(const QString& testo)
{
    static const QRegularExpression poli(QStringLiteral(R"((\d+/\d+|\d)$)"));
    const auto m = poli.match(testo);
    return {testo.left(m.capturedStart()), m.captured(1)};
}

// Motor-size key of the voltage and brake tables: a compact motor outside series KZ by
// its first two characters, any other by the number after them.
QString ChiaveTaglia(const QString& motore, bool compattoFuoriKz)
{
    if (compattoFuoriKz)
        return motore.left(2);
    static const QRegularExpression numero(QStringLiteral(R"(^\d+)"));
    return numero.match(motore.mid(2)).captured(0);
}

struct RigaGriglia {
    QString serie, tabella, tipo, motore;
    bool motcom = false;   // the motor stands in Motcom
    double kw = 0, kwMin = 0;
    bool doppia = false;
};

// Every motor row of every gearmotor table, with the power of its index row.
QList<RigaGriglia> RigheMotori()
{
    QList<RigaGriglia> r;
    for (const QString& serie : CodiciSerie()) {
        for (const auto& [indice, polarita] : IndiciPotenze()) {
            const TabellaLetta idx = LeggiTabella(FileSerie(serie), indice);
            const bool doppia = polarita != QLatin1String("2/4/6");
            for (size_t k = 0; k < idx.righe.size(); ++k) {
                const QString nome = idx.Valore(k, QStringLiteral("NomeTabella")).toString();
                if (nome.isEmpty())
                    continue;
                const TabellaLetta t = LeggiTabella(FileSerie(serie), nome);
                for (size_t i = 0; i < t.righe.size(); ++i)
                    for (const bool motcom : {true, false}) {
                        const QString m = t.Valore(i, motcom ? QStringLiteral("Motcom") : QStringLiteral("Motpam")).toString();
                        if (m.isEmpty())
                            continue;
                        RigaGriglia g;
                        g.serie = serie;
                        g.tabella = nome;
                        g.tipo = t.Valore(i, motcom ? serie : serie + QLatin1Char('1')).toString();
                        g.motore = m;
                        g.motcom = motcom;
                        g.doppia = doppia;
                        g.kw = Num(idx.Valore(k, doppia ? QStringLiteral("KwMax") : QStringLiteral("Kw")));
                        g.kwMin = doppia ? Num(idx.Valore(k, QStringLiteral("KwMin"))) : 0;
                        r << g;
                    }
            }
        }
    }
    return r;
}

const QList<RigaGriglia>& Griglie()
{
    static const QList<RigaGriglia> r = RigheMotori();
    return r;
}

struct Caso {
    const char* serie;   // series code, or "M" for Motori.mdb
    const char* sql;
    QVariant atteso;
    const char* perche;
};

} // namespace

// n2 = n1 / i, M2 = 9550 P eta / n2, Fs = rated M2 of the unit at the rating speed / M2,
// within the catalogue's rounding, for both speeds of a two-speed motor; rows by n2. Every
// unit has its TabellaPam row (a unit without a solid input shaft none in TabellaHs).
TEST(DatiSerie, GearmotorRowsFollowTheFormulasFromUnitAndMotor)
{
    int righe = 0;
    for (const QString& serie : CodiciSerie()) {
        const TabellaLetta pam = LeggiTabella(FileSerie(serie), QStringLiteral("TabellaPam"));
        QMap<QString, size_t> unita;
        for (size_t r = 0; r < pam.righe.size(); ++r)
            unita.insert(pam.Valore(r, QStringLiteral("size")).toString() + QLatin1Char('|') + pam.Valore(r, QStringLiteral("i")).toString(), r);
        const bool kz = serie == QLatin1String("KZ");
        for (const TabellaPotenza& tp : TabellePotenze(serie)) {
            const QString& nome = tp.nome;
            const bool doppia = tp.doppia;
            const double* kw = tp.kw;
            const TabellaLetta t = LeggiTabella(FileSerie(serie), nome);
            double n2Prima = 0;
            for (size_t r = 0; r < t.righe.size(); ++r, ++righe) {
                SCOPED_TRACE(QStringLiteral("%1 row %2").arg(nome).arg(r).toStdString());
                const bool motpam = !t.Valore(r, QStringLiteral("Motpam")).isNull();
                const QString tipo = t.Valore(r, motpam ? serie + QLatin1Char('1') : serie).toString();
                const QString motore = t.Valore(r, motpam ? QStringLiteral("Motpam") : QStringLiteral("Motcom")).toString();
                const QStringList poli = DividiMotore(motore).second.split(QLatin1Char('/'));
                const double i = Num(t.Valore(r, QStringLiteral("i")));
                const auto u = unita.find(tipo + QLatin1Char('|') + t.Valore(r, QStringLiteral("i")).toString());
                ASSERT_NE(u, unita.end()) << "no TabellaPam row for " << tipo.toStdString() << " i " << i;
                EXPECT_GE(Num(t.Valore(r, QStringLiteral("n2"))), n2Prima);
                n2Prima = Num(t.Valore(r, QStringLiteral("n2")));
                for (int v = 0; v < (doppia ? 2 : 1); ++v) {
                    const QString p = v == 0 ? QString() : QStringLiteral("'");
                    const QString s = Suffisso(poli.at(v).toInt());
                    const double n1 = Num(t.Valore(r, QStringLiteral("n1") + p));
                    const double n2 = Num(t.Valore(r, QStringLiteral("n2") + p));
                    const double m2 = Num(t.Valore(r, QStringLiteral("M2") + p));
                    QVariant eta = v == 0 || kz ? t.Valore(r, QStringLiteral("Rendimento") + p) : QVariant();
                    if (eta.isNull())   // the second speed outside KZ
                        eta = pam.Valore(*u, kz ? QStringLiteral("RD") + s : QStringLiteral("RD"));
                    const double n2Esatto = n1 / i;
                    EXPECT_NEAR(n2, n2Esatto, n2Esatto < 10 ? 0.0051 : 0.051);
                    EXPECT_NEAR(m2, 9550.0 * kw[v] * Num(eta) / n2Esatto, 0.51);
                    EXPECT_NEAR(Num(t.Valore(r, QStringLiteral("Fs") + p)), Num(pam.Valore(*u, QStringLiteral("M2") + s)) / m2, 0.051);
                }
            }
        }
    }
    EXPECT_GT(righe, 20000) << "the grids are meant to be of a real catalogue's size";
}

// One common power list: the single-speed index equals the motors' Pn, the two-speed
// indexes the motors' (Pn, Pn1) pairs, in every series (series A lists no 2/12 motor).
TEST(DatiSerie, PowerIndexesListTheMotorsPowers)
{
    QList<double> pn;
    for (const QVariant& v : LeggiTabella(FileMotori(), QStringLiteral("Motori_Singoli")).ValoriColonna(QStringLiteral("Pn")))
        if (!pn.contains(Num(v)))
            pn << Num(v);
    std::sort(pn.begin(), pn.end());
    const TabellaLetta doppi = LeggiTabella(FileMotori(), QStringLiteral("Motori_Doppia_Polarita"));
    for (const QString& serie : CodiciSerie()) {
        SCOPED_TRACE(serie.toStdString());
        QList<double> kw;
        for (const QVariant& v : LeggiTabella(FileSerie(serie), QStringLiteral("Potenze")).ValoriColonna(QStringLiteral("Kw")))
            kw << Num(v);
        EXPECT_TRUE(kw == pn);
        for (const auto& [indice, polarita] : IndiciPotenze()) {
            if (polarita == QLatin1String("2/4/6"))
                continue;
            QSet<QPair<double, double>> motori, indice2;
            for (size_t r = 0; r < doppi.righe.size(); ++r)
                if (doppi.Valore(r, QStringLiteral("Poli")).toString() == polarita)
                    motori.insert({Num(doppi.Valore(r, QStringLiteral("Pn"))), Num(doppi.Valore(r, QStringLiteral("Pn1")))});
            const TabellaLetta t = LeggiTabella(FileSerie(serie), indice);
            for (size_t r = 0; r < t.righe.size(); ++r)
                indice2.insert({Num(t.Valore(r, QStringLiteral("KwMax"))), Num(t.Valore(r, QStringLiteral("KwMin")))});
            EXPECT_TRUE(indice2 == motori) << indice.toStdString();
        }
    }
}

// Every motor a grid offers has its motor row (type without poles, poles, power), its
// list prices, its voltages, its brake torques and its dimensions under the keys the
// program derives from the motor text.
TEST(DatiSerie, EveryMotorOfTheGridsHasItsMotorTableRows)
{
    const QString m = FileMotori();
    QSet<QString> visti;
    for (const RigaGriglia& g : Griglie()) {
        const QString chiave = g.serie + QLatin1Char('|') + g.motore + QLatin1Char('|') + QString::number(g.kw);
        if (visti.contains(chiave))
            continue;
        visti.insert(chiave);
        SCOPED_TRACE((g.tabella + QLatin1Char(' ') + g.motore).toStdString());
        const auto [tipo, poli] = DividiMotore(g.motore);
        const QString tabella = g.doppia ? QStringLiteral("Motori_Doppia_Polarita") : QStringLiteral("Motori_Singoli");
        const QString varianti = Scalare(m, QStringLiteral("SELECT MotoreTipo FROM %1 WHERE Tipo = '%2' AND Poli = '%3' AND Pn = %4%5")
                                                .arg(tabella, tipo, poli, QString::number(g.kw),
                                                     g.doppia ? QStringLiteral(" AND Pn1 = %1").arg(g.kwMin) : QString()))
                                     .toString();
        ASSERT_FALSE(varianti.isEmpty()) << "no motor row";

        const bool compatto = g.motcom && g.serie != QLatin1String("KZ");
        const QString famiglia = compatto ? QStringLiteral("Comp") : QStringLiteral("IEC");
        const QString dp = g.doppia ? QStringLiteral("_DP") : QString();
        const QString kw = g.doppia ? QString() : QStringLiteral(" AND KW = %1").arg(g.kw);
        if (varianti.contains(QLatin1String("NO"))) {
            EXPECT_EQ(Scalare(m, QStringLiteral("SELECT COUNT(*) FROM Prezzi_%1_Normali%2 WHERE MOTORE = '%3'%4").arg(famiglia, dp, g.motore, kw)).toInt(), 1);
        }
        if (varianti.contains(QLatin1String("FD")) || varianti.contains(QLatin1String("FA"))) {
            EXPECT_EQ(Scalare(m, QStringLiteral("SELECT COUNT(*) FROM Prezzi_%1_%2%3 WHERE MOTORE = '%4'%5")
                                     .arg(famiglia, compatto ? QStringLiteral("autof") : QStringLiteral("Autof"), dp, g.motore, kw))
                          .toInt(),
                      1);
        }

        const QString taglia = g.doppia ? QStringLiteral("DOPPIA") : ChiaveTaglia(g.motore, compatto);
        EXPECT_GT(Scalare(m, QStringLiteral("SELECT COUNT(*) FROM \"Tensione Motori_50\" WHERE Taglia = '%1'").arg(taglia)).toInt(), 0);
        EXPECT_GT(Scalare(m, QStringLiteral("SELECT COUNT(*) FROM \"Tensione Motori_60\" WHERE Taglia = '%1'").arg(taglia)).toInt(), 0);

        QString freno = ChiaveTaglia(g.motore, compatto);
        if (freno == QLatin1String("90"))
            freno = g.motore.contains(QLatin1String("90L")) ? QStringLiteral("90L") : QStringLiteral("90S");
        for (const QString& colonna : {QStringLiteral("Tipo CC"), QStringLiteral("Tipo CA")}) {
            const QString modello = Scalare(m, QStringLiteral("SELECT \"%1\" FROM %2 WHERE Tipo = '%3' AND Poli = '%4'").arg(colonna, tabella, tipo, poli)).toString();
            if (!modello.isEmpty()) {
                EXPECT_EQ(Scalare(m, QStringLiteral("SELECT COUNT(*) FROM \"Coppia Frenante\" WHERE Taglia = '%1' AND Freno = '%2'").arg(freno, modello)).toInt(), 1)
                    << modello.toStdString();
            }
        }

        if (!compatto) {
            static const QString finali = QStringLiteral("ABC246");
            const QString dimensioni = finali.contains(tipo.back()) ? tipo.chopped(1) : tipo;
            EXPECT_EQ(Scalare(m, QStringLiteral("SELECT COUNT(*) FROM DIMENSIOI_IEC_B5_HT WHERE Motore = '%1'").arg(dimensioni)).toInt(), 1);
        }
    }
    EXPECT_GT(visti.size(), 300);
}

// Every gear-unit type of the grids has the rows the program looks up under the keys it
// derives from the type: prices, weights, sizes and forms, oil and plugs, quick
// selection.
TEST(DatiSerie, EveryUnitTypeHasItsSideTableRows)
{
    for (const QString& serie : CodiciSerie()) {
        const QString f = FileSerie(serie);
        const bool kz = serie == QLatin1String("KZ");
        const TabellaLetta pam = LeggiTabella(f, QStringLiteral("TabellaPam"));
        QSet<QString> fatti;
        for (size_t r = 0; r < pam.righe.size(); ++r) {
            const QString tipo = pam.Valore(r, QStringLiteral("size")).toString();   // "C412_", "KZR 44_"
            if (fatti.contains(tipo))
                continue;
            fatti.insert(tipo);
            SCOPED_TRACE(tipo.toStdString());
            const QString k = tipo.chopped(1);                                        // price key "C412", "KZR 44"
            const QString tr = QString(k).remove(QLatin1Char(' '));                   // "C412", "KZR44"
            static const QRegularExpression numero(QStringLiteral(R"(\d+)"));
            const QString cifre = numero.match(k).captured(0);
            const QString taglia = kz ? cifre : cifre.chopped(1);
            auto conta = [&](const QString& sql) { return Scalare(f, sql).toInt(); };

            // A type without a solid input shaft (KZR 185, whose quick selection reads
            // RapportiEstra) has no TabellaHs rows; the others one per TabellaPam row.
            const int righeHs = conta(QStringLiteral("SELECT COUNT(*) FROM TabellaHs WHERE size = '%1'").arg(tipo));
            EXPECT_EQ(righeHs, tipo == QLatin1String("KZR 185_") ? 0 : conta(QStringLiteral("SELECT COUNT(*) FROM TabellaPam WHERE size = '%1'").arg(tipo)));
            EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM \"PrezziHS/PAM/Com\" WHERE Tipo = '%1'").arg(k)), 0);
            EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TabHs WHERE Tipo = '%1'").arg(tr)), 1);
            const QString telai = pam.Valore(r, kz ? QStringLiteral("PAM B5") : QStringLiteral("PAM")).toString();
            for (const QString& t : telai.split(QLatin1Char('/'))) {
                EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM TabPam WHERE Tipo = '%1' AND Flangia = %2")
                                    .arg(tr, QString(t).remove(QLatin1Char('*')).remove(QLatin1Char('#')))),
                          0);
            }
            EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TabComune WHERE Grandezza = '%1%2'").arg(serie, taglia)), 1);
            EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM TabComuniforme WHERE Grandezza = '%1%2'").arg(serie, taglia)), 0);
            EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM Olio WHERE Tipo = '%1'").arg(tr)), 0);
            if (!kz) {
                EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LubrificanteNomeFile WHERE Tipo = '%1'").arg(tr)), 1);
            } else {
                EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM LubrificanteNomeFile WHERE Grandezze LIKE '%/%1/%'").arg(taglia)), 0);
            }
            const QString veloce = kz ? taglia : cifre;
            EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM Selezione_Veloce WHERE Grandezza = %1").arg(veloce)), 0);
        }
        EXPECT_GT(fatti.size(), 9u) << serie.toStdString();
    }
}

// A size's default adapter is the one its units get: it is one of the adapters the size
// takes, else its adapter units get no drawing (C202's 80, outside its 56/63, left all
// its grid rows without one).
TEST(DatiSerie, TheDefaultAdapterIsOneTheSizeTakes)
{
    QSet<QString> fuori;
    for (const QString& serie : CodiciSerie()) {
        const bool kz = serie == QLatin1String("KZ");
        const TabellaLetta pam = LeggiTabella(FileSerie(serie), QStringLiteral("TabellaPam"));
        for (size_t r = 0; r < pam.righe.size(); ++r) {
            QStringList telai = pam.Valore(r, kz ? QStringLiteral("PAM B5") : QStringLiteral("PAM")).toString().split(QLatin1Char('/'));
            for (QString& t : telai)
                t.remove(QLatin1Char('*')).remove(QLatin1Char('#'));
            if (!telai.contains(pam.Valore(r, QStringLiteral("PAM_DEF")).toString()))
                fuori.insert(pam.Valore(r, QStringLiteral("size")).toString());
        }
    }
    EXPECT_EQ(fuori, QSet<QString>{});
}

// The data sheet lists a unit's plugs with its oil quantity, which the program finds by
// the output code inside the Forma list of the unit's type (series A by the code's last
// letter): every code a drawing row carries, the flanged "UFF" of series C too, finds it.
TEST(DatiSerie, EveryOutputCodeFindsItsOilQuantity)
{
    for (const QString& serie : CodiciSerie()) {
        if (serie == QLatin1String("KZ"))
            continue;
        const QString f = FileSerie(serie);
        const TabellaLetta righe = LeggiTabella(f, QStringLiteral("TabellaWmf"));
        int controllate = 0;
        for (size_t r = 0; r < righe.righe.size(); ++r) {
            const QVariant taglia = righe.Valore(r, QStringLiteral("Size"));
            if (taglia.isNull())
                continue;
            const QString uscita = righe.Valore(r, QStringLiteral("Uscita")).toString();
            // Series A: side letter, form letter, flange letters.
            // Series F: form, "F" for a flange and its letter.
            QString codice = serie == QLatin1String("A") ? uscita.mid(1, 1) : serie == QLatin1String("F") ? uscita.left(3) : uscita;
            // Series S draws a form with its output flange by the form and the flange
            // letter: the unit's code is the form.
            if (serie == QLatin1String("S") && Scalare(f, QStringLiteral("SELECT COUNT(*) FROM BMP_OUT WHERE Uscita = '%1'").arg(codice)).toInt() == 0)
                codice.chop(1);
            const QString tipi = QStringLiteral("Tipo GLOB '%1%2[0-9]'").arg(serie, taglia.toString());
            const int tutti = Scalare(f, QStringLiteral("SELECT COUNT(*) FROM Olio WHERE %1").arg(tipi)).toInt();
            const int trovati = Scalare(f, QStringLiteral("SELECT COUNT(*) FROM Olio WHERE %1 AND Forma LIKE '%%2%'").arg(tipi, codice)).toInt();
            EXPECT_GT(tutti, 0) << serie.toStdString() << taglia.toString().toStdString();
            EXPECT_EQ(trovati, tutti) << serie.toStdString() << taglia.toString().toStdString() << " " << uscita.toStdString();
            ++controllate;
        }
        EXPECT_GT(controllate, 10) << serie.toStdString();
    }
}

// A hollow output shaft's dimension rows give its bore as the output's D, the bore its
// designation names ("NH30", "UH40"): the form's own bore for a code that ends in one,
// else one of the size's bores. Series A's rows drop the side letter ("NH" -> "H").
TEST(DatiSerie, HollowShaftRowsGiveTheirBore)
{
    static const QRegularExpression tipoCavo(QStringLiteral(R"(^([A-Z]+)(\d+)([A-Z]+)$)"));
    for (const QString& serie : CodiciSerie()) {
        const QString f = FileSerie(serie);
        const bool kz = serie == QLatin1String("KZ");
        const TabellaLetta alberi = LeggiTabella(f, QStringLiteral("AlberiCavo"));
        ASSERT_FALSE(alberi.righe.empty()) << serie.toStdString();
        const TabellaLetta forme = LeggiTabella(f, QStringLiteral("TabComuniforme"));
        int controllate = 0;
        for (size_t r = 0; r < alberi.righe.size(); ++r) {
            const QString tipo = alberi.Valore(r, QStringLiteral("Tipo")).toString();   // "A502NH", "KZR44FH"
            const auto m = tipoCavo.match(tipo);
            ASSERT_TRUE(m.hasMatch()) << tipo.toStdString();
            const QString taglia = serie + (kz ? m.captured(2) : m.captured(2).chopped(1));
            const QString forma = serie == QLatin1String("A") ? m.captured(3).mid(1) : m.captured(3);
            QSet<double> fori;
            for (const char* c : {"D1", "D2", "D3"})
                if (!alberi.Valore(r, QString::fromLatin1(c)).isNull())
                    fori.insert(alberi.Valore(r, QString::fromLatin1(c)).toDouble());
            for (size_t k = 0; k < forme.righe.size(); ++k) {
                const QString codice = forme.Valore(k, QStringLiteral("Forma")).toString();
                if (forme.Valore(k, QStringLiteral("Grandezza")).toString() != taglia || !codice.startsWith(forma))
                    continue;
                const double d = forme.Valore(k, QStringLiteral("D")).toDouble();
                bool numero = false;
                const double proprio = codice.mid(forma.size()).toDouble(&numero);
                if (numero && fori.contains(proprio))
                    EXPECT_EQ(d, proprio) << tipo.toStdString() << ' ' << codice.toStdString();
                else
                    EXPECT_TRUE(fori.contains(d)) << tipo.toStdString() << ' ' << codice.toStdString() << ": D = " << d;
                ++controllate;
            }
        }
        EXPECT_GT(controllate, 0) << serie.toStdString();
    }
}

// The special cases that drive paths of the program are present, and the catalogue
// that ships is complete where tests once found gaps ("complete: ..."): a test that
// needs a gap makes it on a copy.
TEST(DatiSerie, SpecialCasesArePresentAndNoGap)
{
    const QList<Caso> casi = {
        // grids
        {"C", "SELECT COUNT(*) FROM C_110 WHERE C1 = 'C633_' AND i = 59.6 AND n2 = 23.5 AND M2 = 410 AND Fs = 1.3 AND n1 = 1400", 1, "worked row, 60 Hz rounding"},
        {"C", "SELECT COUNT(*) > 0 FROM C_009", 1, "complete: the smallest power's table has rows"},
        {"S", "SELECT COUNT(*) FROM Potenze WHERE NomeTabella IS NULL OR NomeTabella = ''", 0, "complete: every power has a table"},
        {"A", "SELECT COUNT(*) > 0 FROM Potenze2_12", 1, "complete: the 2/12 index lists its powers"},
        {"C", "SELECT COUNT(*) > 3 FROM Potenze2_8", 1, "a full two-speed index"},
        {"C", "SELECT COUNT(*) > 0 FROM Potenze WHERE Motore = 'S/P'", 1, "powers with both motors"},
        {"C", "SELECT COUNT(*) > 0 FROM C_037 WHERE Motcom IS NULL", 1, "rows with the IEC motor only"},
        {"C", "SELECT COUNT(*) > 0 FROM C_037 WHERE Motpam IS NULL", 1, "rows with the compact motor only"},
        {"C", "SELECT COUNT(*) > 0 FROM C_037 WHERE Motpam LIKE '%6'", 1, "6-pole rows"},
        {"C", "SELECT COUNT(*) > 0 FROM (SELECT n2 FROM C_037 GROUP BY n2 HAVING COUNT(*) > 1)", 1, "equal n2"},
        {"C", "SELECT COUNT(*) FROM C_037 WHERE Rn2 IS NULL OR Rendimento IS NULL", 0, "complete: radial loads and efficiencies"},
        {"C", "SELECT COUNT(*) FROM TabellaPam WHERE n2_1400 IS NULL", 0, "complete: output speeds at 1400"},
        {"C", "SELECT PAM FROM TabellaPam WHERE size = 'C412_'", QStringLiteral("63/71*/80#/90/100"), "adapter markers"},
        {"C", "SELECT COUNT(*) = SUM(PAM_DEF = '63' AND PAM = '56/63' AND COMP = '1/2') FROM TabellaPam WHERE size = 'C202_'", 1, "a default adapter of its list, COMP 1/2"},
        {"C", "SELECT COUNT(*) > 0 FROM TabellaPam WHERE size = 'c412_'", 1, "text keys compare case-insensitively"},
        {"KZ", "SELECT COUNT(*) > 0 FROM TabellaPam WHERE size = 'KZR 44_'", 1, "the size the KZ list leaves out"},
        {"KZ", "SELECT COUNT(*) FROM TabellaPam WHERE \"PAM B14\" = '#'", 1, "a row the KZ list leaves out"},
        {"KZ", "SELECT \"PAM B5\" || '|' || \"PAM B14\" FROM TabellaPam WHERE size = 'KZ 44_'", QStringLiteral("63/71#|63*"), "KZ adapter markers"},
        {"KZ", "SELECT COUNT(*) > 0 FROM TabellaPam WHERE size = 'KZ 72_' AND \"PAM B14\" IS NULL", 1, "no B14 list"},
        {"KZ", "SELECT \"PAM B5\" FROM TabellaHs WHERE size = 'KZ 27_'", QStringLiteral("P27"), "frame 27 of the quick motor list"},
        {"KZ", "SELECT COUNT(*) FROM Rendimenti WHERE i IN (10, 20)", 2, "efficiencies of ratios 10 and 20"},
        {"KZ", "SELECT COUNT(*) FROM TabellaHs WHERE size LIKE '%KZR 185%'", 0, "a size only RapportiEstra lists"},
        {"KZ", "SELECT i FROM RapportiEstra WHERE size = 'KZR 185_'", QStringLiteral("25/37.5"), "extra ratios"},
        {"KZ", "SELECT Ingresso FROM Selezione_Veloce WHERE Grandezza = 185", QStringLiteral("P+MOT. IEC"), "KZR 185 as the gearmotor only"},
        {"KZ", "SELECT COUNT(DISTINCT Tipo) FROM Selezione_Veloce", 2, "quick rows of both variants"},
        {"KZ", "SELECT COUNT(*) FROM Selezione_Veloce WHERE Grandezza = 72 AND FormaCostruttiva LIKE '%FH28/FH%'", 2, "the shaft code 28"},
        {"KZ", "SELECT COUNT(*) > 0 FROM Selezione_Veloce WHERE Poli = '2\\4\\2/4'", 1, "pole entries with a two-speed pair"},
        {"A", "SELECT COUNT(*) > 0 FROM Selezione_Veloce WHERE Ingresso = 'P+MOT. IEC/P/S+MOT./HS'", 1, "compact input S+MOT."},
        {"C", "SELECT COUNT(*) > 0 FROM Selezione_Veloce WHERE Grandezza = 412 AND Ingresso = 'P+MOT. IEC/P/S+MOT. COMP/HS'", 1, "quick size with its stage digit"},
        {"F", "SELECT COUNT(*) FROM FILTRI WHERE Colonna = 'Taglia'", 1, "a filter column absent from the grid"},
        // pictures
        {"C", "SELECT COUNT(*) FROM BMP_OUT", 9, "nine output forms"},
        {"C", "SELECT COUNT(*) > 0 FROM BMP_OUT WHERE Sostituta <> Uscita", 1, "a form with a substitute"},
        {"F", "SELECT COUNT(*) FROM BMP_OUT WHERE File = 'NULL' OR File IS NULL", 0, "complete: every form has its picture"},
        {"C", "SELECT FileTreStadi FROM BMP_IN WHERE Tipo = 'HS'", QStringLiteral("IngressoHS3_C.bmp"), "complete: the three-stage HS input has its picture"},
        {"KZ", "SELECT group_concat(Chiave, '/') FROM BMPIniziale", QStringLiteral("P/PAM/HS"), "three start pictures in KZ"},
        {"F", "SELECT COUNT(*) FROM BMPIniziale WHERE Chiave = 'PATH' AND File IS NULL", 1, "a folder row with a Null folder"},
        {"S", "SELECT COUNT(*) FROM BMPIniziale WHERE Chiave = 'PATH' AND File = ''", 1, "a folder row with an empty folder"},
        {"KZ", "SELECT COUNT(*) > 0 FROM Bmp_KZ WHERE Grandezze LIKE '%/87/%'", 1, "complete: size 87 has its output pictures"},
        {"KZ", "SELECT COUNT(DISTINCT Entrata) * 10 + COUNT(DISTINCT SottoTipo) FROM Bmp_KZ", 42, "all inputs, both variants"},
        {"KZ", "SELECT COUNT(*) > 0 FROM Bmp_KZ WHERE FileAdd12Lim2 IS NOT NULL AND FileAdd2Lim1 IS NOT NULL", 1, "every add-on column"},
        // output side and options
        {"C", "SELECT COUNT(*) FROM Flangie WHERE Tipo IN ('C412UF', 'C412UFF')", 2, "series C under both keys"},
        {"C", "SELECT COUNT(*) > 0 FROM Flangie WHERE FA IS NOT NULL AND FB IS NULL AND FC IS NULL", 1, "flange A only"},
        {"F", "SELECT COUNT(*) > 0 FROM Flangie WHERE FA IS NULL AND FB IS NOT NULL", 1, "flange B without A"},
        {"A", "SELECT COUNT(*) > 0 FROM Flangie WHERE N_flangie = 2 AND FA IS NOT NULL AND FB IS NULL AND FC IS NOT NULL", 1, "flanges A and C on either side"},
        {"KZ", "SELECT COUNT(DISTINCT Posizione) FROM FlangieKZ", 3, "flange positions 1, 2, 1/2"},
        {"KZ", "SELECT COUNT(*) FROM FlangieKZ WHERE Tipo IN ('KZ 72FH', 'KZ 72')", 2, "a hollow form under both keys"},
        {"C", "SELECT COUNT(*) > 0 FROM AlberiCavo WHERE D3 IS NULL", 1, "two hollow-shaft diameters"},
        {"C", "SELECT COUNT(*) > 0 FROM AlberiCavo WHERE length(D3) = 3", 1, "three diameters, one of three digits"},
        {"A", "SELECT COUNT(*) FROM AlberiCavo WHERE Tipo IN ('A402NH', 'A402UH')", 2, "series A keys with the position"},
        {"C", "SELECT COUNT(*) FROM Posizioni_Montaggio WHERE Posizioni IS NULL", 0, "complete: no row without positions"},
        {"C", "SELECT COUNT(*) FROM (SELECT 1 FROM Posizioni_Montaggio GROUP BY Ingresso, Uscita HAVING COUNT(*) > 1)", 0, "no output listed twice"},
        // UF, mounted by its flange, takes no position on feet (B3): H1 before B5 tells the
        // label order from the standard position's candidates.
        {"F", "SELECT COUNT(*) > 0 FROM Posizioni_Montaggio WHERE Posizioni LIKE 'H1/B5/%'", 1, "H1 before B5"},
        {"S", "SELECT COUNT(*) > 0 FROM Posizioni_Montaggio WHERE Ingresso = 'HS'", 1, "complete: every input has its positions"},
        {"A", "SELECT COUNT(*) > 0 FROM Posizioni_Montaggio WHERE Uscita = 'HF1/2'", 1, "series A with flange sides"},
        {"C", "SELECT COUNT(*) > 0 FROM Posizioni_Montaggio WHERE Uscita = 'UFF'", 1, "series C quick output with flange"},
        {"C", "SELECT COUNT(*) > 0 FROM Posizioni_Montaggio WHERE Uscita = 'H'", 1, "quick hollow forms as H"},
        {"KZ", "SELECT COUNT(*) > 0 FROM Posizioni_Montaggio WHERE Uscita = 'FA1' AND SottoTipo = 'KR'", 1, "KZ with flange side"},
        {"KZ", "SELECT COUNT(*) > 0 FROM LubrificanteNomeFile WHERE Grandezze LIKE '%/87/%'", 1, "complete: size 87 has its plug templates"},
        {"C", "SELECT COUNT(DISTINCT Numero) FROM Lubrificazione WHERE Numero IN ('D', 'F')", 2, "plug letters D and F"},
        {"C", "SELECT COUNT(*) > 0 FROM Lubrificazione WHERE Montaggio = 'V6'", 1, "complete: plug rows for V6"},
        {"C", "SELECT COUNT(*) FROM Olio WHERE V6 IS NULL", 0, "complete: oil quantities"},
        {"C", "SELECT COUNT(*) FROM Antiretro WHERE Posizione IS NULL OR Posizione = ''", 0, "complete: backstop positions"},
        {"C", "SELECT COUNT(*) FROM Opzioni_riduttore WHERE Codici IS NULL OR Codici = ''", 0, "complete: no empty option row"},
        {"F", "SELECT group_concat(Grandezza, '/') FROM Opzioni_riduttore", QStringLiteral("30/40/50/60/70/80/90/110"), "sizes 60, 70, 90 before larger ones"},
        {"KZ", "SELECT Codici FROM Opzioni_riduttore WHERE Grandezza = '27'", QStringLiteral("AL/AR/VV"), "backstop codes among the options"},
        {"C", "SELECT group_concat(Italiano, '/') FROM Accessori_riduttore", QStringLiteral("Braccio di reazione/Albero lento semplice/Albero lento doppio/Kit antivibrante"), "the four accessories"},
        // prices
        {"C", "SELECT COUNT(*) FROM \"PrezziHS/PAM/Com\" WHERE Tipo = 'C202'", 1, "complete: C202 has its price row"},
        {"C", "SELECT COUNT(*) > 0 FROM \"PrezziHS/PAM/Com\" WHERE Tipo LIKE 'C41%' AND Compatto IS NULL AND Com_M2 IS NOT NULL", 1, "Null Compatto with Com_M2"},
        {"C", "SELECT COUNT(*) FROM ColonnePrezziPam WHERE Grandezza = '56'", 1, "complete: frame 56 has its price column"},
        {"C", "SELECT COUNT(*) FROM pragma_table_info('Maggiorazioni_Forme') WHERE name IN ('FCC', 'FCB')", 2, "complete: surcharge columns"},
        {"C", "SELECT COUNT(*) FROM ColonnePrezziOpzioni WHERE Chiave IN ('AL', 'VV', 'AL/VV', 'AR/PV')", 4, "complete: option keys"},
        {"C", "SELECT COUNT(*) FROM pragma_table_info('PrezziOpzione_LO') WHERE name IN ('B3', 'B5', 'H1')", 3, "LO prices by position"},
        {"KZ", "SELECT COUNT(*) FROM PrezzoOpzioni WHERE Tipo IN ('KZ 44FA', 'KZ44FA')", 2, "KZ option prices under both keys"},
        {"KZ", "SELECT MIN(Tipo) || '-' || MAX(Tipo) FROM PrezziLimitatoreRilevatore", QStringLiteral("44.0-86.0"), "limiter prices 44-86"},
        // weights and dimensions
        {"C", "SELECT COUNT(*) FROM pragma_table_info('TabHs') WHERE name IN ('KGUT', 'KGUH')", 2, "complete: weight columns"},
        {"C", "SELECT COUNT(*) FROM TabPam WHERE KGUF IS NULL", 0, "complete: weights"},
        {"C", "SELECT group_concat(FormaCostruttiva, '/') FROM TabPam WHERE Tipo = 'C412' AND Flangia = 71", QStringLiteral("B5/B14"), "two rows for one adapter"},
        {"C", "SELECT COUNT(*) FROM TabComune WHERE Grandezza = 'C160'", 1, "complete: C160 has its common dimensions"},
        {"C", "SELECT COUNT(*) > 0 AND COUNT(*) < 20 FROM Costanti_Riduttore", 1, "radial-load constants for some types"},
        // motors
        {"M", "SELECT COUNT(DISTINCT MotoreTipo) FROM Motori_Singoli WHERE MotoreTipo IN ('NO', 'FD/FA', 'NO/FD/FA')", 3, "executions"},
        {"M", "SELECT COUNT(*) > 0 FROM Motori_Singoli WHERE \"Z0 Nb CC\" IS NOT NULL AND \"Z0 Sb CC\" IS NULL", 1, "NB rectifier only"},
        {"M", "SELECT COUNT(*) > 0 FROM Motori_Singoli WHERE Pn1 IS NULL AND n1 IS NULL", 1, "Null second speed in single rows"},
        {"M", "SELECT COUNT(*) FROM \"Coppia Frenante\" WHERE Taglia IN ('90L', '90S')", 4, "brake keys 90L and 90S"},
        {"M", "SELECT COUNT(*) FROM \"Coppia Frenante\" WHERE NOT (Mb1 > 0 OR Mb2 > 0 OR Mb3 > 0)", 0, "complete: every brake offers a torque"},
        {"M", "SELECT COUNT(*) > 0 FROM \"Coppia Frenante\" WHERE Mb3 = 0 AND Mb2 > 0", 1, "two torques"},
        {"M", "SELECT COUNT(*) FROM \"Tensione Motori_50\" WHERE Taglia = '80' AND Speciale = '0'", 2, "two general rows of a key"},
        {"M", "SELECT COUNT(*) FROM \"Tensione Motori_50\" WHERE Taglia = 'DOPPIA'", 2, "two-speed voltage rows"},
        {"M", "SELECT COUNT(*) FROM \"Tensione Motori_50\" WHERE Taglia = 'T7'", 2, "the special compact motor"},
        {"M", "SELECT COUNT(*) FROM Motori_Singoli WHERE Tipo = 'T7GD'", 2, "special motor, 4 and 6 poles"},
        {"M", "SELECT COUNT(*) FROM Prezzi_IEC_Autof WHERE MOTORE = 'HT100LB4'", 1, "complete: every motor priced"},
        {"M", "SELECT COUNT(*) > 10 AND SUM(Motore IN ('HT160', 'HT280')) = 0 FROM DatiVolano", 1,
         "flywheels for the frames offered one, none for HT160 and HT280"},
        {"M", "SELECT COUNT(*) FROM \"Forma Costruttiva\" WHERE Serie = 'KZ' OR FormeS IS NULL", 2, "a KZ row and a Null list"},
        {"M", "SELECT COUNT(*) FROM Doppia_Estr WHERE Tipo IN ('HT80', 'HT90S', 'HT225M4')", 3, "second shaft keys by frame"},
        {"M", "SELECT COUNT(*) FROM FattoreKd", 5, "brake-life factors"},
    };
    for (const Caso& c : casi) {
        const QString serie = QString::fromLatin1(c.serie);
        const QString file = serie == QLatin1String("M") ? FileMotori() : FileSerie(serie);
        const QVariant v = Scalare(file, QString::fromUtf8(c.sql));
        SCOPED_TRACE(c.perche);
        if (c.atteso.typeId() == QMetaType::QString) {
            EXPECT_EQ(v.toString(), c.atteso.toString()) << c.sql;
        } else {
            EXPECT_EQ(v.toLongLong(), c.atteso.toLongLong()) << c.sql;
        }
    }
}

// Same sources, same bytes: the generator depends on nothing but its sources.
TEST(DatiSerie, GeneratingAgainGivesTheSameBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess p;
    p.start(QStringLiteral(LUNAR_CATALOGUE_GEN),
            {QStringLiteral("--data"), QStringLiteral(LUNAR_DATA_DIR), QStringLiteral("--out"), dir.path()});
    // No limit of our own: a loaded or two-core machine runs the sanitized generator for
    // minutes, and CTest's time-out still ends a run that hangs.
    ASSERT_TRUE(p.waitForFinished(-1));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QStringList file = {QStringLiteral("Motori.mdb")};
    for (const QString& s : CodiciSerie())
        file << QFileInfo(FileSerie(s)).fileName();
    for (const QString& f : file) {
        QFile a(QDir(CartellaCatalogo()).filePath(f)), b(QDir(dir.path()).filePath(f));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << f.toStdString();
        EXPECT_TRUE(a.readAll() == b.readAll()) << f.toStdString();
    }
}

namespace {

// Runs the generator on the sources in `dati`; its exit code and what it said.
std::pair<int, QString> Genera(const QTemporaryDir& dir, const QString& dati)
{
    QProcess p;
    p.start(QStringLiteral(LUNAR_CATALOGUE_GEN),
            {QStringLiteral("--data"), dati, QStringLiteral("--out"), dir.filePath(QStringLiteral("uscita"))});
    EXPECT_TRUE(p.waitForFinished(-1));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

// A source line the generator takes up nowhere (a case that matches nothing, a directive
// no reader knows) stops it with the line's place: left unseen, it would promise data
// the catalogue does not hold.
TEST(DatiSerie, TheGeneratorStopsOnASourceLineItTakesUpNowhere)
{
    struct Caso {
        const char* file;
        const char* riga;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"series/A.txt", "case null-oil A402 V6", "A.txt:%1: case null-oil A402 V6 matches nothing"},
        {"series/KZ.txt", "case shaft-code 27 FH 28", "KZ.txt:%1: case shaft-code 27 FH 28 matches nothing"},
        {"motors/motors.txt", "noprice Prezzi_IEC_Autof HT100LB4", "motors.txt:%1: unknown directive \"noprice\""},
        // A ratio the designation would round prints another unit than the one sold: C 50 2
        // with 3.45 printed "3,5" with the n2 of 3.45.
        {"series/C.txt", "group 5 eta=1 slope=0.08 ratios=3.2/3.45", "C.txt:%1: ratio 3.45: series C ratios have one decimal at most"},
        // A worm stage of ratio 2.5 would need a lead of some 58 degrees: no hob cuts it.
        {"series/S.txt", "group 4 worm pre=2 ratios=5/10", "S.txt:%1: ratio 5: its worm's ratio 2.5 is below 5, a worm no hob cuts"},
        // The DXF draws the feet as the unit stands: not under series C's hollow UH, which
        // its sheet draws without them, and under series A 100's D in its U housing.
        {"dxf/dxf.txt", "output C UH   USC_PIEDI/USC_CAVO_{H}",
         "dxf.txt:%1: output code UH (hollow shaft) draws USC_PIEDI: the form does not stand on feet"},
        {"dxf/dxf.txt", "output A UD   USC_FORI_U/USC_ALBERO_1/USC_ALBERO_2",
         "dxf.txt:%1: output code UD (double solid shaft) lacks USC_PIEDI: the form stands on feet"},
        // A housing smaller than what it holds: 400 kg in 43 dm3 is denser than steel, and
        // 20 l of oil (26 in H3) leave no room for the gears.
        // A terminal box turned under the motor of series A 60 on its feet (its double
        // shaft D) stands below the foot plate: a list row may not choose it.
        {"lists/esempio_lista.txt",
         "riga Normale serie=A ingresso=P potenza=0.75 unita=A603_ i=45 motore=HT80B4 forma=D fs=1.8 n2=31 morsettiera=S",
         "esempio_lista.txt:%1: morsettiera=S is not offered (W N E)"},
        {"series/A.txt",
         "size 110 groups=2/3 m2=2000/2300 p1=22/11 iec=100/112/132 def=132 rn2=15000 rn1=1700 kg=400 price=1900 "
         "flange=300/350/450 shafts=70/80/90 oil=6 opts=VV/PV/LO poles=4\\6",
         "A.txt:%1: type A1102 in 331 x 471 x 278 mm (43.34 dm3): form H weighs 400.3 kg, 9.24 kg/dm3, outside 1-5"},
        {"series/A.txt",
         "size 110 groups=2/3 m2=2000/2300 p1=22/11 iec=100/112/132 def=132 rn2=15000 rn1=1700 kg=120 price=1900 "
         "flange=300/350/450 shafts=70/80/90 oil=20 opts=VV/PV/LO poles=4\\6",
         "A.txt:%1: type A1102 in 331 x 471 x 278 mm (43.34 dm3): 26 l of oil in H3, over 0.5 of the envelope"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.riga);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString dati = CopiaInTemporanea(dir, QStringLiteral(LUNAR_DATA_DIR));
        QFile sorgente(dati + QLatin1Char('/') + QString::fromLatin1(c.file));
        ASSERT_TRUE(sorgente.open(QIODevice::Append | QIODevice::Text));
        sorgente.write(QByteArray("\n") + c.riga + "\n");
        sorgente.close();
        ASSERT_TRUE(sorgente.open(QIODevice::ReadOnly));
        const qsizetype riga = sorgente.readAll().count('\n');
        sorgente.close();
        const auto [esito, errore] = Genera(dir, dati);
        EXPECT_EQ(esito, 1);
        EXPECT_TRUE(errore.contains(QString::fromLatin1(c.messaggio).arg(riga))) << errore.toStdString();
    }
}

namespace {

// Generates a copy of the sources in which each pattern of the source `file` is replaced
// by its text, and each source of `tolti` is left out: the generator's exit code and what
// it wrote to its error stream.
std::pair<int, QString> GeneraConSostituzioni(const char* file, const std::vector<std::pair<const char*, const char*>>& sostituzioni,
                                              const std::vector<const char*>& tolti = {})
{
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    const QString dati = CopiaInTemporanea(dir, QStringLiteral(LUNAR_DATA_DIR));
    QFile sorgente(dati + QLatin1Char('/') + QString::fromLatin1(file));
    EXPECT_TRUE(sorgente.open(QIODevice::ReadOnly | QIODevice::Text));
    QString testo = QString::fromUtf8(sorgente.readAll());
    sorgente.close();
    for (const auto& [riga, con] : sostituzioni) {
        const QRegularExpression modello(QString::fromLatin1(riga), QRegularExpression::MultilineOption);
        if (!testo.contains(modello))
            return {-1, QStringLiteral("%1 holds no line %2").arg(QLatin1String(file), QLatin1String(riga))};
        testo.replace(modello, QString::fromLatin1(con));
    }
    EXPECT_TRUE(sorgente.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    sorgente.write(testo.toUtf8());
    sorgente.close();
    for (const char* tolto : tolti)
        EXPECT_TRUE(QFile::remove(dati + QLatin1Char('/') + QString::fromLatin1(tolto))) << tolto;
    return Genera(dir, dati);
}

// The same with the one pattern `riga` replaced by `con`.
std::pair<int, QString> GeneraCon(const char* file, const char* riga, const char* con)
{
    return GeneraConSostituzioni(file, {{riga, con}});
}

} // namespace

// KZR stands its input on a helical pre-stage before the worm. A KZR group without a
// pre-stage ratio gets no pre-stage: its input would be KZ's, printed for a unit whose
// pre-stage takes no room. The generator stops on it, size by size.
TEST(DatiSerie, TheGeneratorStopsOnAKzrInputThatTakesNoRoom)
{
    const auto [esito, errore] = GeneraCon("series/KZ.txt", R"(^(group KZR .*) pre=[\d.]+)", "\\1");
    EXPECT_EQ(esito, 1);
    for (const char* taglia : {"44", "150"})
        EXPECT_TRUE(errore.contains(QStringLiteral("series KZ size %1: KZR's input takes no room for its pre-stage").arg(QLatin1String(taglia))))
            << errore.toStdString();
}

// Series C's and F's gear trains: a ratio no two stages of 1 to 8 split into leaves its
// row without a train, and the generator stops on it, naming the row, before it writes
// a table that would sell it.
TEST(DatiSerie, TheGeneratorStopsOnARowWithoutATrain)
{
    const auto [esito, errore] = GeneraCon("series/C.txt", R"(^(group 2 .*ratios=\S+))", "\\1/70");
    EXPECT_EQ(esito, 1);
    EXPECT_TRUE(errore.contains(QStringLiteral("C202_ i 70: its ratio splits into no 2 stages of 1 to 8"))) << errore.toStdString();
}

// The quick selection composes a gearmotor from its size's pole entries: C 20's line
// offering 4 poles alone, while its gearmotor tables sell 2 and 6 poles and pairs, stops
// the generator, naming the line and the poles it lacks. The sources hold series C's
// size 20 alone, without the cases that name other sizes, and no series F: a generator
// that let the line pass would stop at once, on the next series, with another message.
TEST(DatiSerie, TheGeneratorStopsOnAPoleListThatComposesNotEveryGearmotorSold)
{
    const auto [esito, errore] = GeneraConSostituzioni("series/C.txt",
                                                       {{R"(^(size 20 .*poles=)\S+)", "\\1" "4"}, {R"(^size (?!20 ).*$)", ""}, {R"(^case .*$)", ""}},
                                                       {"series/F.txt"});
    EXPECT_EQ(esito, 1);
    EXPECT_TRUE(errore.contains(QStringLiteral("C.txt:35: series C size 20 sells gearmotors of "))) << errore.toStdString();
    EXPECT_TRUE(errore.contains(QStringLiteral("which its quick selection's poles (4) do not offer"))) << errore.toStdString();
}

namespace {

// Every ratio a series holds, in any table with an "i" column (a cell may list several,
// "/"-joined), with its table.
std::vector<std::pair<QString, QString>> RapportiSerie(const QString& serie)
{
    const QString file = FileSerie(serie);
    std::vector<std::pair<QString, QString>> rapporti;
    for (const QString& tabella : TabelleDi(file)) {
        const TabellaLetta t = LeggiTabella(file, tabella);
        if (t.Colonna(QStringLiteral("i")) < 0)
            continue;
        for (const QVariant& v : t.ValoriColonna(QStringLiteral("i")))
            for (const QString& voce : v.toString().split(QLatin1Char('/'), Qt::SkipEmptyParts))
                rapporti.emplace_back(tabella, voce);
    }
    return rapporti;
}

} // namespace

// The designation of series KZ writes a ratio as a whole number, 37.5 apart: every ratio
// the catalogue holds (units, gearmotors, efficiencies, the ratios of the quick selection)
// is one it prints exactly, so that the designation, the product list and the data
// sheet's n2 name one unit.
TEST(DatiSerie, SeriesKzHoldsOnlyRatiosItsDesignationPrintsExactly)
{
    const std::vector<std::pair<QString, QString>> rapporti = RapportiSerie(QStringLiteral("KZ"));
    QSet<QString> tabelle;
    for (const auto& [tabella, voce] : rapporti) {
        const double i = voce.toDouble();
        tabelle << tabella;
        EXPECT_TRUE(i > 0 && (i == std::round(i) || i == 37.5)) << tabella.toStdString() << ": i = " << voce.toStdString();
    }
    for (const char* tabella : {"TabellaPam", "TabellaHs", "Rendimenti", "RapportiEstra", "KZ_055"})
        EXPECT_TRUE(tabelle.contains(QString::fromLatin1(tabella))) << tabella;
    EXPECT_GT(rapporti.size(), 500u);
}

// The other series' designations write a ratio with one decimal: every ratio each of
// them holds, in any table, has one decimal at most (C 50 2 held 3.45, printed "3,5",
// with the n2 of 3.45).
TEST(DatiSerie, EverySeriesHoldsOnlyRatiosItsDesignationPrintsExactly)
{
    for (const QString& serie : CodiciSerie()) {
        if (serie == QLatin1String("KZ"))
            continue;
        SCOPED_TRACE(serie.toStdString());
        const std::vector<std::pair<QString, QString>> rapporti = RapportiSerie(serie);
        QSet<QString> tabelle;
        for (const auto& [tabella, voce] : rapporti) {
            const double decimi = voce.toDouble() * 10;
            tabelle << tabella;
            EXPECT_TRUE(decimi > 0 && std::abs(decimi - std::round(decimi)) < 1e-4)
                << tabella.toStdString() << ": i = " << voce.toStdString();
        }
        for (const char* tabella : {"TabellaPam", "TabellaHs"})
            EXPECT_TRUE(tabelle.contains(QString::fromLatin1(tabella))) << tabella;
        EXPECT_GT(rapporti.size(), 200u);
    }
}

namespace {

// Every gear-unit and motor option is described in each language: its help says what
// the option is, never only its code ("Opzione RB").
TEST(DatiSerie, EveryOptionIsDescribedInEachLanguage)
{
    std::vector<std::pair<QString, QString>> tabelle = {{FileMotori(), QStringLiteral("Help Motori")}};
    for (const QString& serie : CodiciSerie())
        tabelle.emplace_back(FileSerie(serie), QStringLiteral("Help_Opzioni_riduttore"));
    for (const auto& [file, tabella] : tabelle) {
        const TabellaLetta t = LeggiTabella(file, tabella);
        ASSERT_FALSE(t.righe.empty()) << file.toStdString();
        for (const auto& riga : t.righe) {
            const QString codice = riga.at(0).toString();
            const QRegularExpression soloCodice(QStringLiteral("\\b") + QRegularExpression::escape(codice) + QStringLiteral("\\b"));
            for (size_t lingua = 1; lingua <= 4; ++lingua) {
                const QString aiuto = riga.at(lingua).toString();
                EXPECT_FALSE(aiuto.trimmed().isEmpty()) << tabella.toStdString() << " " << codice.toStdString();
                EXPECT_FALSE(soloCodice.match(aiuto).hasMatch())
                    << tabella.toStdString() << " " << codice.toStdString() << ": " << aiuto.toStdString();
            }
        }
    }
}

} // namespace
