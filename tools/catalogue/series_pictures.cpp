// Picture tables: start pictures, input and output pictures, output forms by size.
// Every picture name follows one rule per kind, so that the pictures drawn for the
// catalogue and the names in the tables meet: "<series>_<form>.bmp" for an output form,
// "<series>_<form>F.bmp" with an output flange, "A_<form>U.bmp" in position U, and the
// add-on pictures after them.
#include "series_parts.h"
#include "text_source.h"

namespace {

// Writes the picture tables of one series database; they hold file names only, and no image is
// opened here. ScriviImmagini is the entry: it first writes two tables from the series' source
// text, then derives the others from the output forms in s.forme. Series KZ gets one wide table by
// size, input kind and variant, while other series get a flange table and series A one more. Each
// writer declares its table before adding rows, and row values are positional, so they must keep
// the order of the declared columns.
QVariant Nullo() { return {}; }

// Shared by BMP_OUT and BMP_Out_Bis, so a column added here needs a value in the rows of both.
std::vector<Colonna> ColonneUscita()
{
    return {ColonnaTesto(QStringLiteral("File")), ColonnaTesto(QStringLiteral("Uscita")),
            ColonnaTesto(QStringLiteral("Grandezze")), ColonnaTesto(QStringLiteral("Sostituta")),
            ColonnaTesto(QStringLiteral("FileAdd"))};
}

void ScriviBmpOut(ScrittoreDb& db, const DatiSerie& s)
{
    const QString nome = QStringLiteral("BMP_OUT");
    db.Tabella(nome, ColonneUscita());
    const bool a = s.codice == QLatin1String("A");
    // Sizes are written as a range, so a form from 20 to 60 gives "20-60", unlike the slash list
    // in Bmp_KZ. A form without a substitute names itself.
    for (const FormaUscita& f : s.forme)
        db.Riga(nome, {ImmagineForma(s, f.codice), f.codice, QStringLiteral("%1-%2").arg(f.min).arg(f.max),
                       f.sostituta.isEmpty() ? f.codice : f.sostituta,
                       a ? QVariant(QStringLiteral("A_%1N_add.bmp").arg(f.codice)) : Nullo()});
}

// Series A in flange position U.
void ScriviBmpOutBis(ScrittoreDb& db, const DatiSerie& s)
{
    const QString nome = QStringLiteral("BMP_Out_Bis");
    db.Tabella(nome, ColonneUscita());
    // The "A_" prefix is fixed here and not taken from the series code, so this may run for series
    // A only.
    for (const FormaUscita& f : s.forme)
        db.Riga(nome, {QStringLiteral("A_%1U.bmp").arg(f.codice), f.codice, Nullo(), Nullo(),
                       QStringLiteral("A_%1U_add.bmp").arg(f.codice)});
}

// With an output flange; series A adds the flange on side 1, side 2 or both.
void ScriviBmpOutF(ScrittoreDb& db, const DatiSerie& s)
{
    const QString nome = QStringLiteral("BMP_Out_F");
    db.Tabella(nome, {ColonnaTesto(QStringLiteral("File")), ColonnaTesto(QStringLiteral("Uscita")),
                      ColonnaTesto(QStringLiteral("FileAdd1")), ColonnaTesto(QStringLiteral("FileAdd2")),
                      ColonnaTesto(QStringLiteral("FileAdd12"))});
    const bool a = s.codice == QLatin1String("A");
    for (const FormaUscita& f : s.forme) {
        // A form without an output flange gets no row at all, rather than a row of nulls.
        if (f.flangia.isEmpty())
            continue;
        // Kept without extension because the flange suffix follows: form H in series A gives
        // "A_HF.bmp", then "A_HF1.bmp", "A_HF2.bmp" and "A_HF12.bmp".
        const QString base = s.codice + QLatin1Char('_') + f.codice;
        if (a)
            db.Riga(nome, {base + QStringLiteral("F.bmp"), f.codice, base + QStringLiteral("F1.bmp"),
                           base + QStringLiteral("F2.bmp"), base + QStringLiteral("F12.bmp")});
        else
            db.Riga(nome, {base + QStringLiteral("F.bmp"), f.codice, Nullo(), Nullo(), Nullo()});
    }
}

// Series KZ: output pictures by size, input kind and variant, with the add-on pictures of
// the flange sides and the torque limiter.
void ScriviBmpKz(ScrittoreDb& db, const DatiSerie& s)
{
    const QString nome = QStringLiteral("Bmp_KZ");
    std::vector<Colonna> colonne = {ColonnaTesto(QStringLiteral("File")), ColonnaTesto(QStringLiteral("Uscita"))};
    // Three blocks of three: no limiter, limiter 1, limiter 2, each for side 1, side 2 and both.
    // The row values below are appended in this same order.
    static const char* const aggiunte[] = {"FileAdd1",     "FileAdd2",     "FileAdd12",
                                           "FileAdd1Lim1", "FileAdd2Lim1", "FileAdd12Lim1",
                                           "FileAdd1Lim2", "FileAdd2Lim2", "FileAdd12Lim2"};
    for (const char* c : aggiunte)
        colonne.push_back(ColonnaTesto(QString::fromLatin1(c)));
    colonne.insert(colonne.end(), {ColonnaTesto(QStringLiteral("Grandezze")), ColonnaTesto(QStringLiteral("Entrata")),
                                   ColonnaTesto(QStringLiteral("SottoTipo")), ColonnaIntero(QStringLiteral("Ordine"))});
    db.Tabella(nome, colonne);

    struct Variante {
        QString entrata, sottoTipo;
        bool kzr;
    };
    // S goes with KZ only and P with KR only, the same pairing ScriviPosizioni uses for the
    // mounting positions.
    const QList<Variante> varianti = {
        {QStringLiteral("S"), QStringLiteral("KZ"), false},   {QStringLiteral("P"), QStringLiteral("KR"), true},
        {QStringLiteral("PAM"), QStringLiteral("KZ"), false}, {QStringLiteral("PAM"), QStringLiteral("KR"), true},
        {QStringLiteral("HS"), QStringLiteral("KZ"), false},  {QStringLiteral("HS"), QStringLiteral("KR"), true}};
    for (const Variante& v : varianti) {
        // Restarts for each variant and rises only when a row is written, so skipped forms leave
        // no gap.
        int ordine = 0;
        for (const FormaUscita& f : s.forme) {
            QString grandezze;
            for (const TagliaRiduttore& t : s.taglie) {
                const bool haVariante = t.gruppi.contains(v.kzr ? QStringLiteral("KZR") : QStringLiteral("KZ"));
                if (haVariante && f.Esiste(t.grandezza))
                    grandezze += QLatin1Char('/') + QString::number(t.grandezza);
            }
            // This test works because the closing slash is added only when the row is built. Sizes
            // 44 and 63 are "/44/63" here and "/44/63/" in the table, so each size stands between
            // slashes.
            if (grandezze.isEmpty())
                continue;
            const QString base = QStringLiteral("KZ_") + f.codice;
            // The flange text lists the sides, so "1/2" sets both flags and an empty text neither.
            const bool lato1 = f.flangia.contains(QLatin1Char('1'));
            const bool lato2 = f.flangia.contains(QLatin1Char('2'));
            // A picture that does not apply becomes null instead of being left out, which keeps
            // the later columns in place.
            auto file = [&](bool presente, const QString& coda) {
                return presente ? QVariant(base + coda + QStringLiteral(".bmp")) : Nullo();
            };
            // Without a flange the limiter pictures stand in the side-1 columns.
            const bool limitatore = f.codice != QLatin1String("FR");
            std::vector<QVariant> r = {base + QStringLiteral(".bmp"), f.codice,
                                       file(lato1, QStringLiteral("_F1")), file(lato2, QStringLiteral("_F2")),
                                       file(lato1 && lato2, QStringLiteral("_F12"))};
            // With sides "1/2", form FH gives "KZ_FH_F1L1.bmp", "KZ_FH_F2L1.bmp" and
            // "KZ_FH_F12L1.bmp" in the first pass. A form H without flange gives "KZ_H_L1.bmp" and
            // two nulls. Form FR gets six nulls over both passes.
            for (const QString& lim : {QStringLiteral("L1"), QStringLiteral("L2")})
                r.insert(r.end(), {file(limitatore, lato1 ? QStringLiteral("_F1") + lim : QStringLiteral("_") + lim),
                                   file(limitatore && lato2, QStringLiteral("_F2") + lim),
                                   file(limitatore && lato1 && lato2, QStringLiteral("_F12") + lim)});
            r.insert(r.end(), {grandezze + QLatin1Char('/'), v.entrata, v.sottoTipo, ++ordine});
            db.Riga(nome, r);
        }
    }
}

} // namespace

// The flange and KZ tables build their names themselves, so a change to this rule must be made
// there too.
QString ImmagineForma(const DatiSerie& s, const QString& forma)
{
    return s.codice + QLatin1Char('_') + forma + QStringLiteral(".bmp");
}

void ScriviImmagini(ScrittoreDb& db, const DatiSerie& s)
{
    ScriviTabellaLetterale(db, s.sorgente.Tabella(QStringLiteral("BMPIniziale")),
                           {ColonnaTesto(QStringLiteral("File")), ColonnaTesto(QStringLiteral("Chiave"))});
    ScriviTabellaLetterale(db, s.sorgente.Tabella(QStringLiteral("BMP_IN")),
                           {ColonnaTesto(QStringLiteral("FileDueStadi")), ColonnaTesto(QStringLiteral("FileTreStadi")),
                            ColonnaTesto(QStringLiteral("Ingresso")), ColonnaTesto(QStringLiteral("Tipo"))});
    ScriviBmpOut(db, s);
    // BMP_OUT is already written at this point, for KZ as well. KZ stops here because Bmp_KZ
    // carries its flange pictures in columns of its own.
    if (s.Kz()) {
        ScriviBmpKz(db, s);
        return;
    }
    ScriviBmpOutF(db, s);
    if (s.codice == QLatin1String("A"))
        ScriviBmpOutBis(db, s);
}
