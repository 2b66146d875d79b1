// A double output shaft stands out of both sides of the housing: every template of its
// dimension drawing (the side view with the view from above, and the output side)
// draws two shaft ends where a single solid shaft's draws one.
#include <QDir>
#include <QMap>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>

#include "drawings/wmf_file.h"
#include "lettura_archivio.h"
#include "lettura_catalogo.h"
#include "sagome_wmf.h"
#include "series_support.h"
#include "common/test_support.h"

namespace {

qint16 I16(const QByteArray& p, int i)
{
    return static_cast<qint16>(static_cast<quint8>(p.at(i)) | (static_cast<quint8>(p.at(i + 1)) << 8));
}

// The shafts (steel rectangles) and housings (rounded rectangles) of a template, in
// its logical units.
struct Sagome {
    std::vector<QRect> alberi, corpi;
};

Sagome LeggiSagome(const FileWmf& f)
{
    Sagome s;
    PerFigura(f, [&](const RecordWmf& r, bool acciaio) {
        const QByteArray& p = r.parametri;
        if (r.funzione == wmf::Rectangle && p.size() >= 8 && acciaio)
            s.alberi.push_back(QRect(QPoint(I16(p, 6), I16(p, 4)), QPoint(I16(p, 2), I16(p, 0))).normalized());
        else if (r.funzione == wmf::RoundRect && p.size() >= 12)
            s.corpi.push_back(QRect(QPoint(I16(p, 10), I16(p, 8)), QPoint(I16(p, 6), I16(p, 4))).normalized());
    });
    return s;
}

// The most shaft ends one view shows: equal shafts side by side on one axis (along
// the motor axis, or the output side's shaft seen from the side), or one shaft across
// a housing standing out of both its sides by more than its own width.
int EstremitaAlbero(const Sagome& s)
{
    int massimo = s.alberi.empty() ? 0 : 1;
    for (const QRect& a : s.alberi) {
        int allineati = 0;
        for (const QRect& b : s.alberi)
            if (std::abs(a.width() - b.width()) <= 1 && std::abs(a.height() - b.height()) <= 1
                && std::abs(a.center().y() - b.center().y()) <= 1 && (b == a || !b.intersects(a)))
                ++allineati;
        massimo = std::max(massimo, allineati);
        for (const QRect& c : s.corpi)
            if (a.left() >= c.left() && a.right() <= c.right() && c.top() - a.top() > a.width()
                && a.bottom() - c.bottom() > a.width())
                massimo = std::max(massimo, 2);
    }
    return massimo;
}

TEST(AlberoDoppio, EveryDoubleShaftTemplateDrawsBothEndsAndASingleShaftsOne)
{
    // Output codes by series: the double shaft's, and the single solid shaft's of the
    // same series (series A has no other solid shaft).
    const struct {
        const char* serie;
        QStringList doppi, singoli;
    } casi[] = {
        {"C", {QStringLiteral("UD"), QStringLiteral("UDF")}, {QStringLiteral("UP")}},
        {"F", {QStringLiteral("UD")}, {QStringLiteral("UP")}},
        {"A", {QStringLiteral("ND"), QStringLiteral("UD")}, {}},
    };
    for (const auto& caso : casi) {
        const QString serie = QString::fromLatin1(caso.serie);
        QMap<QString, FileWmf> modelli;
        for (const MembroLetto& m : LeggiArchivio(QDir(CartellaCatalogo()).filePath(QStringLiteral("Disegni/WMF/W") + serie + QStringLiteral(".DAT"))))
            if (std::optional<FileWmf> f = LeggiWmf(m.dati))
                modelli.insert(m.nome.toUpper(), *f);
        const TabellaLetta t = LeggiTabella(FileSerie(serie), QStringLiteral("TabellaWmf"));
        int doppi = 0, singoli = 0;
        for (size_t i = 0; i < t.righe.size(); ++i) {
            const QString uscita = t.Valore(i, QStringLiteral("Uscita")).toString();
            // Series A's rows of flange letters after the code draw the same shaft.
            const QString forma = serie == QLatin1String("A") ? uscita.left(2) : uscita;
            const bool doppio = caso.doppi.contains(forma);
            if (!doppio && !caso.singoli.contains(forma))
                continue;
            (doppio ? doppi : singoli)++;
            for (const char* colonna : {"Nomefile", "Nomefile2"}) {
                const QString nome = t.Valore(i, QString::fromLatin1(colonna)).toString().toUpper();
                ASSERT_TRUE(modelli.contains(nome)) << nome.toStdString();
                EXPECT_EQ(EstremitaAlbero(LeggiSagome(modelli.value(nome))), doppio ? 2 : 1)
                    << serie.toStdString() << " " << uscita.toStdString() << " size "
                    << t.Valore(i, QStringLiteral("Size")).toString().toStdString() << " input "
                    << t.Valore(i, QStringLiteral("Ingresso")).toString().toStdString() << ": " << nome.toStdString();
            }
        }
        EXPECT_GT(doppi, 10) << serie.toStdString();
        EXPECT_EQ(singoli > 0, !caso.singoli.isEmpty()) << serie.toStdString();
    }
}

} // namespace
