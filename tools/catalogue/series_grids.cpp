// The product grids of a series: filters, power index, gearmotor tables, the gear-unit
// tables TabellaPam / TabellaHs with their ranges, and the worm-series efficiency tables.
#include <algorithm>
#include <limits>

#include "physics.h"
#include "series_parts.h"
#include "text_source.h"

namespace {

// The order is that of the rating arrays in Riduttore, so index 1 is the 1400 entry in both.
// Reordering one side alone would file ratings under the wrong speed's columns.
const char* const kSuffissi[4] = {"_2800", "_1400", "_900", "_500"};

QString Suffisso(size_t k)
{
    return QString::fromLatin1(kSuffissi[k]);
}

// An empty text becomes an invalid QVariant, so the cell is Null and not an empty string.
QVariant TestoONullo(const QString& t)
{
    return t.isEmpty() ? QVariant() : QVariant(t);
}

// --- power index and gearmotor tables -------------------------------------------------

void ScriviIndice(ScrittoreDb& db, const QString& nome, const QString& polarita,
                  const QList<TabellaMotoriduttori>& tabelle)
{
    // Any polarity other than "2/4/6" counts as two-speed, the same test that Riempi used to fill
    // the tables. The flag picks both the columns here and the values below, which have to agree
    // in number and order.
    const bool doppia = polarita != QLatin1String("2/4/6");
    std::vector<Colonna> colonne = {ColonnaIntero(QStringLiteral("IndiceKw"))};
    if (doppia)
        colonne.insert(colonne.end(), {ColonnaNumero(QStringLiteral("KwMax")), ColonnaNumero(QStringLiteral("KwMin"))});
    else
        colonne.push_back(ColonnaNumero(QStringLiteral("Kw")));
    colonne.insert(colonne.end(), {ColonnaTesto(QStringLiteral("Motore")), ColonnaTesto(QStringLiteral("NomeTabella"))});
    db.Tabella(nome, colonne);
    int indice = 0;
    for (const TabellaMotoriduttori& t : tabelle) {
        // Skipped tables do not advance the counter, so each index table numbers its own rows 1,
        // 2, 3 without gaps, although all of them are drawn from the same list.
        if (t.polarita != polarita)
            continue;
        std::vector<QVariant> r = {++indice};
        if (doppia)
            r.insert(r.end(), {t.kw, t.kwMin});
        else
            r.push_back(t.kw);
        // Motore() looks through the rows of the table: "S/P" when both kinds of motor occur, "S"
        // or "P" for one kind, and an empty text for a table without rows, which is still listed
        // here.
        r.insert(r.end(), {t.Motore(), t.nome});
        db.Riga(nome, r);
    }
}

// The columns of one gearmotor table, in the order in which ScriviMotoriduttori appends its
// values, since a row carries no column names. That makes 14 columns for single-speed motors, 18
// for two-speed ones and 19 for two-speed ones in series KZ; a change here needs the same change
// there.
std::vector<Colonna> ColonneMotoriduttori(const QString& serie, bool doppia, bool kz)
{
    auto n = [](const char* c) { return ColonnaNumero(QString::fromUtf8(c)); };
    auto t = [](const QString& c) { return ColonnaTesto(c); };
    std::vector<Colonna> c;
    if (doppia)
        c = {n("n2"), n("n2'"), n("M2"), n("M2'"), n("Fs"), n("Fs'")};
    else
        c = {n("n2"), n("M2"), n("Fs")};
    // The series code itself names two columns: in series C, "C" holds the unit's type beside the
    // compact motor and "C1" holds it beside the IEC motor.
    c.insert(c.end(), {n("i"), n("Rn2"), t(QStringLiteral("Campo6")), t(serie), t(QStringLiteral("SM")),
                       t(QStringLiteral("Motcom")), t(serie + QLatin1Char('1')), t(QStringLiteral("P")),
                       t(QStringLiteral("Motpam")), n("n1")});
    if (doppia)
        c.push_back(n("n1'"));
    c.push_back(n("Rendimento"));
    // Outside series KZ a two-speed row states one efficiency, which serves both speeds.
    if (doppia && kz)
        c.push_back(n("Rendimento'"));
    return c;
}

// Input code of the designation: compact "S" & size digit; IEC "P" & frame number.
QString CodiceIngresso(const Motore& m)
{
    // A compact motor of frame number 2 gives "S2", an IEC motor of frame 71 gives "P71".
    return (m.telaio->compatto ? QStringLiteral("S") : QStringLiteral("P")) + QString::number(m.telaio->numero);
}

void ScriviMotoriduttori(ScrittoreDb& db, const DatiSerie& s, const TabellaMotoriduttori& t)
{
    const bool doppia = t.polarita != QLatin1String("2/4/6");
    db.Tabella(t.nome, ColonneMotoriduttori(s.codice, doppia, s.Kz()));
    for (const RigaMotoriduttore& r : t.righe) {
        const Riduttore& u = *r.riduttore;
        // Rating index of the first speed. In a two-speed table Rn2 is therefore the value at the
        // first speed alone, while torque and service factor are given for both.
        const size_t k = static_cast<size_t>(fisica::IndiceGiri(r.UnMotore().Poli()));
        std::vector<QVariant> v;
        const DatiVelocita& a = r.prima;
        // Calcola fills the second speed for two-speed motors only, so b is read only where doppia
        // holds.
        const DatiVelocita& b = r.seconda;
        if (doppia)
            v = {a.n2, b.n2, a.m2, b.m2, a.fs, b.fs};
        else
            v = {a.n2, a.m2, a.fs};
        // The empty value is Campo6, Null in every row.
        v.insert(v.end(), {u.i, u.rn2[k], QVariant()});
        // Each motor takes three cells: type, input code and motor text. A missing motor must
        // still leave three Nulls, or every later value would slip into the wrong column.
        if (r.compatto)
            v.insert(v.end(), {u.Tipo(), CodiceIngresso(*r.compatto), r.compatto->Testo()});
        else
            v.insert(v.end(), 3, QVariant());
        if (r.iec)
            v.insert(v.end(), {u.Tipo(), CodiceIngresso(*r.iec), r.iec->Testo()});
        else
            v.insert(v.end(), 3, QVariant());
        v.push_back(a.n1);
        if (doppia)
            v.push_back(b.n1);
        v.push_back(a.rendimento);
        if (doppia && s.Kz())
            v.push_back(b.rendimento);
        db.Riga(t.nome, v);
    }
}

// --- gear-unit tables ---------------------------------------------------------------

struct LimitiGamma {
    double m2Min[4], m2Max[4], kwMin[4], kwMax[4];
    // The minima start at the largest double and the maxima at 0, so the first unit replaces the
    // minima. Torques of 120 and then 95 at one speed leave 95 and 120. At least one unit must be
    // added before the minima mean anything.
    LimitiGamma()
    {
        for (int k = 0; k < 4; ++k) {
            m2Min[k] = kwMin[k] = std::numeric_limits<double>::max();
            m2Max[k] = kwMax[k] = 0;
        }
    }
    void Aggiungi(const Riduttore& u)
    {
        for (size_t k = 0; k < 4; ++k) {
            m2Min[k] = std::min(m2Min[k], u.m2[k]);
            m2Max[k] = std::max(m2Max[k], u.m2[k]);
            kwMin[k] = std::min(kwMin[k], u.kw1[k]);
            kwMax[k] = std::max(kwMax[k], u.kw1[k]);
        }
    }
};

// [PAM B14] of a KZ unit: Null when the size has no B14 list; "#" on the rows named by a case.
QVariant ListaB14(const DatiSerie& s, const Riduttore& u)
{
    // The case is looked up by type and ratio as text, the ratio in the short form of
    // QString::number: 10 gives "10" and 7.5 gives "7.5". A match wins over the size's own list,
    // even an empty one.
    if (s.Caso(QStringLiteral("b14-excluded"), {u.Tipo(), QString::number(u.i)}))
        return QStringLiteral("#");
    return TestoONullo(u.taglia->iecB14.join(QLatin1Char('/')));
}

// Writes one of the two unit tables and widens limiti with each row it writes, so the ranges
// describe exactly the units in that table.
void ScriviTabellaRiduttori(ScrittoreDb& db, const DatiSerie& s, bool pam, LimitiGamma& limiti)
{
    const QString nome = pam ? QStringLiteral("TabellaPam") : QStringLiteral("TabellaHs");
    std::vector<Colonna> colonne = {ColonnaTesto(QStringLiteral("size")), ColonnaNumero(QStringLiteral("i"))};
    // Speed is the outer loop and quantity the inner one: five columns for 2800, then five for
    // 1400 and so on. The rows below are filled in the same nesting.
    for (size_t k = 0; k < 4; ++k)
        for (const char* grandezza : {"n2", "M2", "kW1", "Rn2", "Rn1"})
            colonne.push_back(ColonnaNumero(QString::fromLatin1(grandezza) + Suffisso(k)));
    if (s.Kz()) {
        for (size_t k = 0; k < 4; ++k)
            colonne.push_back(ColonnaNumero(QStringLiteral("RD") + Suffisso(k)));
        colonne.insert(colonne.end(), {ColonnaTesto(QStringLiteral("PAM B5")), ColonnaTesto(QStringLiteral("PAM B14"))});
        if (pam)
            colonne.push_back(ColonnaTesto(QStringLiteral("PAM_DEF")));
    } else {
        colonne.push_back(ColonnaNumero(QStringLiteral("RD")));
        if (pam)
            colonne.insert(colonne.end(), {ColonnaTesto(QStringLiteral("PAM")), ColonnaTesto(QStringLiteral("PAM_DEF")),
                                           ColonnaTesto(QStringLiteral("COMP"))});
    }
    db.Tabella(nome, colonne);

    for (const Riduttore& u : s.riduttori) {
        // Leaving before limiti is touched also keeps the unit out of the HS ranges.
        if (u.senzaHs && !pam)
            continue;
        std::vector<QVariant> v = {u.Tipo(), u.i};
        for (size_t k = 0; k < 4; ++k)
            v.insert(v.end(), {u.n2[k], u.m2[k], u.kw1[k], u.rn2[k], u.rn1[k]});
        const QString listaB5 = u.taglia->iec.join(QLatin1Char('/'));
        if (s.Kz()) {
            for (size_t k = 0; k < 4; ++k)
                v.push_back(u.rd[k]);
            // The quick selection reads the motor frames of the plain KZ variant from
            // TabellaHs; a case may give it its own list there.
            QString b5 = listaB5;
            // Casi also marks the case as used, which ControllaCasiUsati requires. The case is
            // keyed by size number, so it covers all units of that size in this table; if several
            // match, the last one counts.
            if (!pam)
                for (const QStringList& lista : s.Casi(QStringLiteral("hs-b5"), {QString::number(u.Grandezza())}))
                    b5 = lista.value(0);
            v.insert(v.end(), {b5, ListaB14(s, u)});
            if (pam)
                v.push_back(u.taglia->pamDef);
        } else {
            // The single efficiency column takes the value at 1400, index 1.
            v.push_back(u.rd[1]);
            // A size without compact motors gets Null in COMP, whereas the frame list and default
            // adapter are written as they are, even when empty.
            if (pam)
                v.insert(v.end(), {listaB5, u.taglia->pamDef, TestoONullo(u.taglia->compatti.join(QLatin1Char('/')))});
        }
        db.Riga(nome, v);
        limiti.Aggiungi(u);
    }
}

void ScriviGamma(ScrittoreDb& db, const LimitiGamma& pam, const LimitiGamma& hs)
{
    const QString nome = QStringLiteral("RangeM2Pw");
    std::vector<Colonna> colonne = {ColonnaTesto(QStringLiteral("Tipo"))};
    for (size_t k = 0; k < 4; ++k)
        colonne.insert(colonne.end(), {ColonnaNumero(QStringLiteral("M2min") + Suffisso(k)),
                                       ColonnaNumero(QStringLiteral("M2max") + Suffisso(k))});
    for (size_t k = 0; k < 4; ++k)
        colonne.insert(colonne.end(), {ColonnaNumero(QStringLiteral("P1min") + Suffisso(k)),
                                       ColonnaNumero(QStringLiteral("P1max") + Suffisso(k))});
    db.Tabella(nome, colonne);
    // One row per unit table, with all torque ranges before all power ranges, as in the columns
    // above.
    for (const auto& [tipo, l] : {std::pair{QStringLiteral("PAM"), &pam}, std::pair{QStringLiteral("HS"), &hs}}) {
        std::vector<QVariant> v = {tipo};
        for (size_t k = 0; k < 4; ++k)
            v.insert(v.end(), {l->m2Min[k], l->m2Max[k]});
        for (size_t k = 0; k < 4; ++k)
            v.insert(v.end(), {l->kwMin[k], l->kwMax[k]});
        db.Riga(nome, v);
    }
}

// Efficiency of the plain worm variant by ratio, for the power carried into series KZ: the
// table has no size, so it gives the middle size's (the efficiency grows with the size).
void ScriviRendimenti(ScrittoreDb& db, const DatiSerie& s)
{
    const QString nome = QStringLiteral("Rendimenti");
    std::vector<Colonna> colonne = {ColonnaNumero(QStringLiteral("i"))};
    for (size_t k = 0; k < 4; ++k)
        colonne.push_back(ColonnaNumero(QStringLiteral("RD") + Suffisso(k)));
    db.Tabella(nome, colonne);
    const GruppoRapporti& g = s.Gruppo(QStringLiteral("KZ"));
    QList<const TagliaRiduttore*> taglie;
    for (const TagliaRiduttore& t : s.taglie)
        if (t.gruppi.contains(g.codice))
            taglie << &t;
    // The table has been created by now, so without a size in this group it stays in the database
    // with no rows.
    if (taglie.isEmpty())
        return;
    // With an even number of sizes this takes the upper of the two middle ones: index 2 of four,
    // and also index 2 of five.
    const double media = InterasseVite(s, *taglie.at(taglie.size() / 2));
    for (double i : g.rapporti) {
        std::vector<QVariant> v = {i};
        for (size_t k = 0; k < 4; ++k)
            v.push_back(fisica::Arrotonda(g.Rendimento(i, fisica::kGiriIngresso[k], media), 3));
        db.Riga(nome, v);
    }
}

} // namespace

void ScriviGriglie(ScrittoreDb& db, const DatiSerie& s, const QList<TabellaMotoriduttori>& tabelle,
                   const CatalogoMotori&)
{
    ScriviTabellaLetterale(db, s.sorgente.Tabella(QStringLiteral("FILTRI")),
                           {ColonnaTesto(QStringLiteral("Tipo")), ColonnaTesto(QStringLiteral("Colonna"))});

    ScriviIndice(db, QStringLiteral("Potenze"), QStringLiteral("2/4/6"), tabelle);
    // section keeps what follows the slash, so "2/12" fills Potenze2_12. The pairs must be spelled
    // as in the tables' polarita, which ScriviIndice compares as text.
    for (const QString& coppia : {QStringLiteral("2/4"), QStringLiteral("2/6"), QStringLiteral("2/8"), QStringLiteral("2/12")})
        ScriviIndice(db, QStringLiteral("Potenze2_") + coppia.section(QLatin1Char('/'), 1), coppia, tabelle);
    for (const TabellaMotoriduttori& t : tabelle)
        ScriviMotoriduttori(db, s, t);

    // Both unit tables must be written before ScriviGamma, because writing them is what collects
    // the ranges.
    LimitiGamma pam, hs;
    ScriviTabellaRiduttori(db, s, true, pam);
    ScriviTabellaRiduttori(db, s, false, hs);
    ScriviGamma(db, pam, hs);

    if (s.Kz()) {
        ScriviRendimenti(db, s);
        ScriviTabellaLetterale(db, s.sorgente.Tabella(QStringLiteral("RapportiEstra")),
                               {ColonnaTesto(QStringLiteral("size")), ColonnaTesto(QStringLiteral("i"))});
    }
}
