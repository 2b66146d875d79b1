// List prices of the gear units: base prices by input kind, adapter columns, form
// surcharges, option prices and, in series KZ, the torque limiter. Whole numbers.
#include <QSet>

#include <cmath>

#include "physics.h"
#include "series_parts.h"
#include "text_source.h"

namespace {

// An invalid QVariant marks a price the unit does not have, which keeps it apart from a price of
// 0.
QVariant Nullo() { return {}; }

// Halves round away from zero, so 49.5 becomes 50.
double Intero(double v) { return std::round(v); }

// More stages cost more. A stage count of 0 is raised only when the group is also Kzr, and any
// count not listed keeps the plain price.
double FattoreGruppo(const GruppoRapporti& g)
{
    switch (g.Stadi()) {
    case 3: return 1.18;
    case 4: return 1.36;
    case 0: return g.Kzr() ? 1.25 : 1.0;
    default: return 1.0;
    }
}

// Rounded here once, so all later surcharges start from a whole number: a size priced 1000 in a
// three-stage group gives 1180. Both taglia and gruppo are dereferenced unchecked and must be set.
double PrezzoBase(const TipoSerie& t)
{
    return Intero(t.taglia->prezzo * FattoreGruppo(*t.gruppo));
}

// Linear in the frame number: frame 90 gives 30 + 81 = 111.
double PrezzoAdattatore(int telaio)
{
    return Intero(30 + 0.9 * telaio);
}

// Adapter frames that have a price column: every frame the series' sizes take.
QList<int> TelaiPrezzati(const DatiSerie& s)
{
    QList<int> r;
    for (const TagliaRiduttore& t : s.taglie)
        for (int f : t.TelaiIec())
            if (!r.contains(f))
                r << f;
    // Sizes contribute their frames in list order, so sorting is what makes the price columns run
    // in ascending frame order.
    std::sort(r.begin(), r.end());
    return r;
}

void ScriviPrezziBase(ScrittoreDb& db, const DatiSerie& s)
{
    const QString nome = QStringLiteral("PrezziHS/PAM/Com");
    std::vector<Colonna> colonne = {ColonnaTesto(QStringLiteral("Tipo")), ColonnaTesto(QStringLiteral("Forma")),
                                    ColonnaNumero(QStringLiteral("HS")), ColonnaNumero(QStringLiteral("Pam")),
                                    ColonnaNumero(QStringLiteral("Compatto"))};
    for (int m = 1; m <= 4; ++m)
        colonne.push_back(ColonnaNumero(QStringLiteral("Com_M%1").arg(m)));
    // With no frames in series KZ the table ends after Com_M4, which is the length its shorter
    // rows are built to.
    const QList<int> telai = s.Kz() ? QList<int>() : TelaiPrezzati(s);
    for (int f : telai)
        colonne.push_back(ColonnaNumero(QStringLiteral("Pam%1").arg(f)));
    db.Tabella(nome, colonne);

    for (const TipoSerie& t : TipiSerie(s)) {
        const double hs = PrezzoBase(t);
        // Works from the rounded base price: 1000 gives 1150 + 55 = 1205.
        const double pam = Intero(hs * 1.15 + 55);
        if (s.Kz()) {
            // Hollow forms cost more; the row is found by the form between slashes.
            QString piene, cave;
            // Each code brings its leading slash and the row adds the closing one, so codes X and
            // Y become "/X/Y/" and the first and last are delimited like the rest.
            for (const FormaUscita& f : s.FormeDi(t.taglia->grandezza))
                (f.cava ? cave : piene) += QLatin1Char('/') + f.codice;
            // Up to two rows per type, solid forms at the plain price and hollow ones at 1.1 times
            // it; a group without forms in this size gets no row.
            for (const auto& [forme, fattore] : {std::pair{piene, 1.0}, std::pair{cave, 1.1}}) {
                if (forme.isEmpty())
                    continue;
                std::vector<QVariant> v = {t.chiave, forme + QLatin1Char('/'), Intero(hs * fattore),
                                           Intero(pam * fattore), Nullo()};
                // Fills Com_M1 to Com_M4; the count must follow the loop that adds those columns.
                v.insert(v.end(), 4, Nullo());
                db.Riga(nome, v);
            }
            continue;
        }
        const bool compatti = !t.taglia->compatti.isEmpty();
        // This case blanks only the Compatto column; the Com_M prices below do not look at it.
        const bool senzaCompatto = s.Caso(QStringLiteral("null-compatto"), {QString::number(t.taglia->grandezza)});
        std::vector<QVariant> v = {t.chiave, Nullo(), hs, pam,
                                   compatti && !senzaCompatto ? QVariant(Intero(hs + 40)) : Nullo()};
        // A base price of 1000 gives 1045, 1055, 1065 and 1075 for the four sizes, with a null
        // where the size does not take that one.
        for (int m = 1; m <= 4; ++m)
            v.push_back(t.taglia->PrendeCompatto(m) ? QVariant(Intero(hs + 35 + 10 * m)) : Nullo());
        const QList<int> presi = t.taglia->TelaiIec();
        // Walks the same list as the column headers, so values and columns stay aligned. The price
        // is that of the whole unit with adapter: base 1000 and frame 90 give 1111.
        for (int f : telai)
            v.push_back(presi.contains(f) ? QVariant(hs + PrezzoAdattatore(f)) : Nullo());
        db.Riga(nome, v);
    }

    if (s.Kz())
        return;
    // Maps a frame number, held as text under Grandezza, to its price column, such as "90" to
    // "Pam90". The names must match those built for the base price table.
    db.Tabella(QStringLiteral("ColonnePrezziPam"), {ColonnaTesto(QStringLiteral("Grandezza")), ColonnaTesto(QStringLiteral("Pam"))});
    for (int f : telai)
        db.Riga(QStringLiteral("ColonnePrezziPam"), {QString::number(f), QStringLiteral("Pam%1").arg(f)});
}

// Surcharge column names of a form: the form (series A with its flange position before
// it), and with an output flange the form and the flange code (letter; KZ: side).
QStringList NomiMaggiorazione(const DatiSerie& s, const FormaUscita& f)
{
    // Series A yields every name twice: a flanged form X gives NX, NXA, NXB, NXC, then the same
    // four with U.
    const QStringList prima = s.codice == QLatin1String("A") ? QStringList{QStringLiteral("N"), QStringLiteral("U")}
                                                              : QStringList{QString()};
    QStringList codici;
    if (!f.flangia.isEmpty())
        codici = s.Kz() ? f.flangia.split(QLatin1Char('/')) : QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    QStringList r;
    for (const QString& p : prima) {
        r << p + f.codice;
        for (const QString& c : codici)
            r << p + f.codice + c;
    }
    return r;
}

void ScriviMaggiorazioni(ScrittoreDb& db, const DatiSerie& s)
{
    const QString nome = QStringLiteral("Maggiorazioni_Forme");
    std::vector<Colonna> colonne = {ColonnaTesto(QStringLiteral("Tipo"))};
    // Keeps each column's name with its form, in column order, so that the row loop fills the
    // cells in step with the headers. The pointers refer into s.forme.
    QList<QPair<QString, const FormaUscita*>> nomi;
    for (const FormaUscita& f : s.forme)
        for (const QString& n : NomiMaggiorazione(s, f)) {
            colonne.push_back(ColonnaNumero(n));
            nomi << qMakePair(n, &f);
        }
    db.Tabella(nome, colonne);
    for (const TipoSerie& t : TipiSerie(s)) {
        const double hs = PrezzoBase(t);
        std::vector<QVariant> v = {t.chiave};
        for (const auto& [n, f] : nomi) {
            // The first form of the series is the reference and carries no percentage, recognised
            // by its address. Hollow is tested before the flange, so a hollow flanged form takes
            // 12 percent, not 8.
            double m = f == &s.forme.front() ? 0.0 : hs * (f->cava ? 0.12 : f->flangia.isEmpty() ? 0.05 : 0.08);
            const QChar ultimo = n.back();
            // A name longer than its form code, allowing one character for series A's position
            // letter, must end in a flange code. In series A with form X, NX has length 2 and
            // fails, NXA has 3 and passes.
            if (n.size() > f->codice.size() + (s.codice == QLatin1String("A") ? 1 : 0)) {
                // A flange letter (or KZ side): the flange's own price.
                const int k = ultimo.isDigit() ? 0 : ultimo.unicode() - u'A';
                // A, B and C select entries 0 to 2 and a digit selects 0; the clamp keeps any
                // other character inside the array.
                const double mm = t.taglia->flange[static_cast<size_t>(std::clamp(k, 0, 2))];
                // Without a positive flange size 150 is assumed, adding 12 + 37.5 = 49.5. The
                // first form pays this too, on top of its zero.
                m += 12 + 0.25 * (mm > 0 ? mm : 150);
            }
            v.push_back(Intero(m));
        }
        db.Riga(nome, v);
    }
}

void ScriviPrezziOpzioni(ScrittoreDb& db, const DatiSerie& s)
{
    // Option keys and their price columns.
    ScriviTabellaLetterale(db, s.comune.Tabella(QStringLiteral("ColonnePrezziOpzioni")),
                           {ColonnaTesto(QStringLiteral("Chiave")), ColonnaTesto(QStringLiteral("Colonna"))});

    // Each source row supplies a column name first and a base price second; the price loop below
    // reads the rows in the same order as the headers.
    const TabellaSorgente& basi = s.comune.Tabella(QStringLiteral("PrezziBaseOpzioni"));
    const QString opzioni = QStringLiteral("PrezzoOpzioni");
    std::vector<Colonna> colonne = {ColonnaTesto(QStringLiteral("Tipo"))};
    for (const QStringList& b : basi.righe)
        colonne.push_back(ColonnaNumero(b.at(0)));
    db.Tabella(opzioni, colonne);

    const QString lo = QStringLiteral("PrezziOpzione_LO");
    const QStringList posizioni = s.Posizioni();
    std::vector<Colonna> colonneLo = {ColonnaTesto(QStringLiteral("Tipo"))};
    for (const QString& p : posizioni)
        colonneLo.push_back(ColonnaNumero(p));
    db.Tabella(lo, colonneLo);

    for (const TipoSerie& t : TipiSerie(s)) {
        const double hs = PrezzoBase(t);
        for (const FormaUscita& f : s.FormeDi(t.taglia->grandezza)) {
            // A type and form with two spellings gets a row under each, with identical prices.
            for (const QString& chiave : ChiaviTipoForma(t.chiave, f.codice)) {
                std::vector<QVariant> v = {chiave};
                // The source price holds for a unit of 1000 and scales with the base price, never
                // below 10: 40 at a base price of 1500 gives 60.
                for (const QStringList& b : basi.righe)
                    v.push_back(std::max(10.0, Intero(NumeroTesto(b.at(1), opzioni) * hs / 1000.0)));
                db.Riga(opzioni, v);
                std::vector<QVariant> w = {chiave};
                // At a base price of 1000 a position costs 60, or 65 if its name starts with V.
                for (const QString& p : posizioni)
                    w.push_back(Intero(20 + 0.04 * hs + (p.startsWith(QLatin1Char('V')) ? 5 : 0)));
                db.Riga(lo, w);
            }
        }
    }
}

// Torque limiter of series KZ, sizes 44 to 86; the size is compared unquoted.
void ScriviLimitatore(ScrittoreDb& db, const DatiSerie& s)
{
    // Size is stored as a number here, unlike the text type keys of the other price tables. Size
    // 44 gives 180 + 132 = 312.
    const QString nome = QStringLiteral("PrezziLimitatoreRilevatore");
    db.Tabella(nome, {ColonnaNumero(QStringLiteral("Tipo")), ColonnaNumero(QStringLiteral("Limitatore"))});
    for (const TagliaRiduttore& t : s.taglie)
        if (t.grandezza >= 44 && t.grandezza <= 86)
            db.Riga(nome, {t.grandezza, Intero(180 + 3.0 * t.grandezza)});
}

} // namespace

QStringList ChiaviTipoForma(const QString& chiave, const QString& forma)
{
    // The spelling as given comes first, so "KZ 44" with form X yields "KZ 44X" and then "KZ44X".
    // The removal works on a copy because it edits in place.
    QStringList r = {chiave + forma};
    if (chiave.contains(QLatin1Char(' ')))   // KZ: the wizard keeps the blank, the quick selection drops it
        r << QString(chiave).remove(QLatin1Char(' ')) + forma;
    return r;
}

void ScriviPrezzi(ScrittoreDb& db, const DatiSerie& s)
{
    ScriviPrezziBase(db, s);
    ScriviMaggiorazioni(db, s);
    ScriviPrezziOpzioni(db, s);
    if (s.Kz())
        ScriviLimitatore(db, s);
}
