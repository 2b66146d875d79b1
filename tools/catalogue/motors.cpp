// Motori.mdb: motors, brakes, voltages, motor prices and dimensions, from data/motors.
#include <QSet>

#include <cmath>

#include "context.h"
#include "drawings_wmf.h"
#include "motors_data.h"
#include "physics.h"
#include "rules.h"
#include "text_source.h"
#include "unit_dimensions.h"
#include "writer.h"

namespace {

// An invalid QVariant marks a cell with no value. It is not the same as an empty string, which is
// what a motor row puts in a brake model column when the brake is not offered.
QVariant Nullo() { return {}; }

// Column names are converted as Latin-1, so a name with characters outside that set needs another
// route.
Colonna Tx(const char* n) { return {QString::fromLatin1(n), Colonna::Testo}; }
Colonna Nu(const char* n) { return {QString::fromLatin1(n), Colonna::Numero}; }

// An empty optional becomes Null, while a stored 0 stays a number. The two must not be merged, or
// a missing figure would read as a real zero.
QVariant Facoltativo(const std::optional<double>& v)
{
    return v ? QVariant(*v) : QVariant();
}

// The factor is relative to 4 poles, which count as 1.0. The default covers every other pole
// count, a 0 included, so Avviamenti rejects 0 before calling here.
double FattoreAvviamenti(int poli)
{
    switch (poli) {
    case 2: return 0.5;
    case 4: return 1.0;
    case 6: return 1.3;
    case 8: return 1.5;
    default: return 1.7;
    }
}

// Scales the frame's base figure to a pole count and rounds it: a base of 1000 gives 500 at 2
// poles and 1300 at 6.
std::optional<double> Avviamenti(const std::optional<double>& base, int poli)
{
    // With no base or no pole count the result stays empty and ends as Null in the row. Without
    // the test on 0 the default factor 1.7 would invent a figure for a speed that does not exist.
    if (!base || poli == 0)
        return std::nullopt;
    return fisica::ArrotondaA(*base * FattoreAvviamenti(poli), 10);
}

// The order here is a contract with ScriviMotori, which fills the row by position: 12 columns for
// the first speed, 9 for the second, 2 for the motor without brake, 6 for the AC brake and 8 for
// the DC brake, 37 in all. A column added or moved here needs the same change in every branch
// there.
const std::vector<Colonna>& ColonneMotori()
{
    // Built once on the first call and then shared by the single-speed and the two-speed table.
    static const std::vector<Colonna> c = {
        Tx("Tipo"), Tx("Poli"), Tx("MotoreTipo"), Nu("Pn"), Nu("n"), Nu("Mn"), Nu("Rendimento"), Nu("Cosphi"),
        Nu("In"), Nu("Is_In"), Nu("Ms_Mn"), Nu("Ma_Mn"), Nu("Pn1"), Nu("n1"), Nu("Mn1"), Nu("Rendimento1"),
        Nu("Cosphi1"), Nu("In1"), Nu("Is_In1"), Nu("Ms_Mn1"), Nu("Ma_Mn1"), Nu("Jm SF"), Nu("Kg SF"),
        Tx("Tipo CA"), Nu("Mb CA"), Nu("Z0 CA"), Nu("Z0 CA1"), Nu("Jm CFA"), Nu("Kg CFA"), Tx("Tipo CC"),
        Nu("Mb CC"), Nu("Z0 Nb CC"), Nu("Z0 Nb CC1"), Nu("Z0 Sb CC"), Nu("Z0 Sb CC1"), Nu("Jm CFD"), Nu("Kg CFD")};
    return c;
}

double RapportoAvviamento(double pn) { return fisica::Arrotonda(4.0 + 0.8 * std::log(1.0 + pn), 1); }
// Starting torque ratio Ms/Mn as makers publish it: highest in the middle frames (90-112),
// lower on the small and the large ones, falling with the pole count. A compact motor reads
// as the IEC frame of its power.
double RapportoSpunto(const TelaioMotore& t, int poli)
{
    // Indexed by the compact number itself, so entry 0 is only a filler. Number 3 reads as frame
    // 80, and a number outside 1 to 4 falls back to 71 instead of reading past the array.
    static const int compatti[] = {63, 63, 71, 80, 90};
    const int telaio = t.compatto ? (t.numero >= 1 && t.numero <= 4 ? compatti[t.numero] : 71) : t.numero;
    // Upper limits in ascending order, and the first one that fits wins: frame 100 passes 90 and
    // stops at 112, giving 0.4. A new limit must go in its sorted place.
    static const struct {
        int finoA;
        double scarto;
    } telai[] = {{56, -0.3}, {63, -0.2}, {71, 0.0}, {80, 0.2}, {90, 0.3}, {112, 0.4}, {132, 0.2}, {160, 0.0}, {200, -0.1}};
    // This value stays for frames above 200, which match no limit in the table.
    double scarto = -0.2;
    for (const auto& f : telai)
        if (telaio <= f.finoA) {
            scarto = f.scarto;
            break;
        }
    // Frame 90 with 4 poles gives 2.3 + 0.3 = 2.6, and frame 225 with 8 poles gives 1.9 - 0.2 =
    // 1.7.
    const double base = poli <= 2 ? 2.5 : poli == 4 ? 2.3 : poli == 6 ? 2.1 : 1.9;
    return fisica::Arrotonda(base + scarto, 1);
}

// The motor tables hold the efficiency in per cent, as the motor tab shows it ("η = 78 %");
// the data files give it as a fraction, which the current formula needs.
double Percento(double frazione) { return fisica::Arrotonda(100.0 * frazione, 1); }

// Writes one row per motor for either table. The row is built in blocks, and each block adds the
// same number of cells whether its data exists or not, so that later cells keep their columns.
void ScriviMotori(ScrittoreDb& db, const QString& tabella, const QList<Motore>& motori, const CatalogoMotori& c)
{
    db.Tabella(tabella, ColonneMotori());
    for (const Motore& m : motori) {
        // The frame is read without a check, so each motor in the list must have one set.
        const TelaioMotore& t = *m.telaio;
        const int p = m.Poli();
        const int p1 = m.Poli1();
        const bool fa = t.Offre(QStringLiteral("FA"));
        const bool fd = t.Offre(QStringLiteral("FD"));
        // The last cell, Ma_Mn, has no source of its own: it is the starting ratio plus 0.3, so
        // 2.6 gives 2.9.
        std::vector<QVariant> r = {
            m.tipo, m.poli, t.varianti.join(QLatin1Char('/')), m.pn, m.n, m.Coppia(), Percento(m.rendimento), m.cosphi,
            m.Corrente(), RapportoAvviamento(m.pn), RapportoSpunto(t, p), RapportoSpunto(t, p) + 0.3};
        // Both branches add nine cells. The starting ratio is worked out again with the second
        // pole count, on the same frame.
        if (m.doppia) {
            r.insert(r.end(), {m.pn1, m.n1, m.Coppia1(), Percento(m.rendimento1), m.cosphi1, m.Corrente1(),
                               RapportoAvviamento(m.pn1), RapportoSpunto(t, p1), RapportoSpunto(t, p1) + 0.3});
        } else {
            r.insert(r.end(), 9, Nullo());   // second-speed data: Null in the single-speed table
        }
        // Inertia and weight without a brake. The brake blocks below derive theirs from these same
        // two figures.
        r.insert(r.end(), {t.jm, t.kg});
        // The AC brake motor has 15 % more inertia and 25 % plus 0.5 more weight: a weight of 10
        // becomes 13.0. The same base of starts serves both speeds, scaled by each pole count.
        if (fa)
            r.insert(r.end(), {t.frenoAc, CoppiaFrenoMotore(c, t.frenoAc, t.mbAc, m), Facoltativo(Avviamenti(t.z0Ca, p)),
                               Facoltativo(Avviamenti(t.z0Ca, p1)), fisica::Arrotonda(t.jm * 1.15, 2),
                               fisica::Arrotonda(t.kg * 1.25 + 0.5, 1)});
        else
            r.insert(r.end(), {QStringLiteral(""), Nullo(), Nullo(), Nullo(), Nullo(), Nullo()});
        // Eight cells instead of six, because the DC brake has two bases of starts, z0Nb and z0Sb,
        // each given for both speeds. The additions are larger too: a weight of 10 becomes 13.5.
        if (fd)
            r.insert(r.end(), {t.frenoDc, CoppiaFrenoMotore(c, t.frenoDc, t.mbDc, m), Facoltativo(Avviamenti(t.z0Nb, p)),
                               Facoltativo(Avviamenti(t.z0Nb, p1)), Facoltativo(Avviamenti(t.z0Sb, p)),
                               Facoltativo(Avviamenti(t.z0Sb, p1)), fisica::Arrotonda(t.jm * 1.2, 2),
                               fisica::Arrotonda(t.kg * 1.3 + 0.5, 1)});
        else   // no DC brake: an empty model ends the brake checks
            r.insert(r.end(), {QStringLiteral(""), Nullo(), Nullo(), Nullo(), Nullo(), Nullo(), Nullo(), Nullo()});
        db.Riga(tabella, r);
    }
}

// Fills eight price tables, one for each combination of compact, two-speed and brake motor. A
// motor whose frame is offered both with and without a brake gets a row in two of them.
void ScriviPrezzi(ScrittoreDb& db, const CatalogoMotori& c)
{
    struct Tabella {
        const char* nome;
        bool compatto, doppia, autofrenante;
    };
    static const Tabella tabelle[] = {
        {"Prezzi_IEC_Normali", false, false, false},    {"Prezzi_IEC_Autof", false, false, true},
        {"Prezzi_IEC_Normali_DP", false, true, false},  {"Prezzi_IEC_Autof_DP", false, true, true},
        {"Prezzi_Comp_Normali", true, false, false},    {"Prezzi_Comp_autof", true, false, true},
        {"Prezzi_Comp_Normali_DP", true, true, false},  {"Prezzi_Comp_autof_DP", true, true, true}};
    for (const Tabella& t : tabelle) {
        const QString nome = QString::fromLatin1(t.nome);
        // The two-speed tables have no KW column. The rows below branch on the same flag, and both
        // places must change together.
        if (t.doppia)
            db.Tabella(nome, {Tx("MOTORE"), Nu("LISTINO")});
        else
            db.Tabella(nome, {Tx("MOTORE"), Nu("KW"), Nu("LISTINO")});
        // The list chosen here already separates one speed from two, so only the frame kind and
        // the brake are tested in the loop.
        for (const Motore& m : t.doppia ? c.doppi : c.singoli) {
            if (m.telaio->compatto != t.compatto)
                continue;
            // Either brake is enough to enter the brake table, and the motor gets a single row and
            // a single price there even when both are offered.
            const bool offerto = t.autofrenante
                                     ? (m.telaio->Offre(QStringLiteral("FD")) || m.telaio->Offre(QStringLiteral("FA")))
                                     : m.telaio->Offre(QStringLiteral("NO"));
            if (!offerto)
                continue;
            const double prezzo = t.autofrenante ? m.PrezzoAutofrenante() : m.PrezzoNormale();
            if (t.doppia)
                db.Riga(nome, {m.Testo(), prezzo});
            else
                db.Riga(nome, {m.Testo(), m.pn, prezzo});
        }
    }
}

// A brake is repeated under each of its keys with the same values, so a lookup by key finds it
// directly. A brake without keys writes no row.
void ScriviFreni(ScrittoreDb& db, const CatalogoMotori& c)
{
    const QString nome = QStringLiteral("Coppia Frenante");
    db.Tabella(nome, {Tx("Taglia"), Tx("Freno"), Nu("Mb1"), Nu("Mb2"), Nu("Mb3"), Nu("t2c"), Nu("t2"), Nu("W")});
    for (const FrenoMotore& f : c.freni)
        for (const QString& chiave : f.chiavi)
            db.Riga(nome, {chiave, f.modello, f.mb[0], f.mb[1], f.mb[2], f.t2c, f.t2, f.w});
}

// --- motor dimensions ---------------------------------------------------------------

// The key of the IEC dimension tables: the motor type less a trailing A, B, C, 2, 4 or 6.
QString ChiaveDimensioni(const QString& tipo)
{
    // At most one character goes: "100LA" becomes "100L" and "90S" stays whole. The type must not
    // be empty, since its last character is read unchecked.
    static const QString finali = QStringLiteral("ABC246");
    return finali.contains(tipo.back()) ? tipo.chopped(1) : tipo;
}

// Writes three tables with the same columns, for no brake, FA and FD. They differ in the
// lengthening passed to QuoteMotore and in the frames they admit.
void ScriviDimensioni(ScrittoreDb& db, const CatalogoMotori& c)
{
    // The motor flange's P, M and N are named FP, FM and FN: a motor row's column
    // overwrites the drawing variable of a gear-unit column of the same name.
    std::vector<Colonna> colonne = {Tx("Motore")};
    // Only the column names are taken here, from the first frame, so the catalogue needs at least
    // one. QuoteMotore must give the same columns in the same order for every frame, because the
    // rows below are filled by position.
    for (const auto& [colonna, valore] : QuoteMotore(c.telai.front(), 0))
        colonne.push_back({colonna, Colonna::Numero});
    struct Variante {
        const char* tabella;
        const char* freno;   // "" = no brake
        double allunga;
    };
    static const Variante varianti[] = {{"DIMENSIOI_IEC_B5_HT", "", 0.0},
                                        {"DIMENSIOI_IEC_B5_FA", "FA", 0.45},
                                        {"DIMENSIOI_IEC_B5_FD", "FD", 0.38}};
    for (const Variante& v : varianti) {
        const QString tabella = QString::fromLatin1(v.tabella);
        db.Tabella(tabella, colonne);
        // Starts empty for each table, since the same key belongs in all three.
        QSet<QString> scritte;
        // The first frame to claim a key wins: "100LA" and "100LB" both reduce to "100L", and the
        // row holds the dimensions of whichever comes first in the list.
        auto riga = [&](const QString& chiave, const TelaioMotore& t) {
            if (scritte.contains(chiave))
                return;
            scritte.insert(chiave);
            std::vector<QVariant> r = {chiave};
            for (const auto& [colonna, valore] : QuoteMotore(t, v.allunga))
                r.push_back(valore);
            db.Riga(tabella, r);
        };
        // The frame must stay a reference into c.telai: the loop below finds its motors by
        // comparing addresses, and a copy would match none.
        for (const TelaioMotore& t : c.telai) {
            // The first character of an empty brake name is the terminating zero, so the table
            // without brake skips the test on variants and takes every frame that is not compact.
            if (t.compatto || (*v.freno && !t.Offre(QString::fromLatin1(v.freno))))
                continue;
            riga(ChiaveDimensioni(t.tipo), t);
            // Frames "27" are looked up by type and poles as well.
            if (t.tipo.contains(QLatin1String("27")))
                for (const Motore& m : c.singoli)
                    if (m.telaio == &t)
                        riga(m.Testo(), t);
        }
    }
}

// --- motor option drawings ----------------------------------------------------------

void ScriviDisegniOpzioni(ScrittoreDb& db, const CatalogoMotori& c)
{
    // Canopy (RC): family & frame number.
    db.Tabella(QStringLiteral("Tettuccio"), {Tx("Tipo"), Tx("Nomefile"), Nu("1"), Nu("2")});
    // Second shaft extension (PS): family & number up to frame 80 (and for every frame
    // outside input kind P), family & frame 81-200, family & frame & poles above 200.
    db.Tabella(QStringLiteral("Doppia_Estr"), {Tx("Tipo"), Tx("Nomefile"), Nu("1"), Nu("2")});
    // Forced ventilation (U1): family & frame number, or family & first two characters of the frame.
    db.Tabella(QStringLiteral("SerVoventilazione"), {Tx("Tipo"), Tx("Nomefile"), Nu("3"), Nu("4"), Nu("5")});
    // One set per table, because the same key may appear in all three.
    QSet<QString> tettuccio, estremita, ventilazione;
    // Returns true only the first time a key is seen in the given set, and records it in the same
    // step.
    auto una = [](QSet<QString>& fatte, const QString& chiave) {
        if (fatte.contains(chiave))
            return false;
        fatte.insert(chiave);
        return true;
    };
    for (const TelaioMotore& t : c.telai) {
        // The family is taken as the leading part of the type, and what follows it is the frame
        // text with its letters.
        const QString famiglia = t.Famiglia();
        const QString telaio = t.tipo.mid(famiglia.size());
        const QString perNumero = famiglia + QString::number(t.numero);
        // Gives compact motors a size comparable with a frame number, only to scale the drawing
        // values: number 2 counts as 80.
        const double f = t.compatto ? 60.0 + 10.0 * t.numero : t.numero;
        // The first value grows with the frame; the others keep the proportions of their
        // lines on the template, so that every row prints at one scale.
        const auto quote = [](TipoAccessorio tipo, int testi, double primo) {
            // The first value is rounded before the proportions are applied, so all the values of
            // a row start from the same whole number: 157.8 becomes 158, and a proportion of 0.5
            // then gives 79.
            std::vector<QVariant> v;
            for (const double p : ProporzioniAccessorio(tipo, testi))
                v.emplace_back(std::round(std::round(primo) * p));
            return v;
        };
        // The values are taken by copy because the key and the template name are inserted in front
        // of them, in the order of the columns Tipo and Nomefile.
        const auto riga = [&](const char* tabella, const QString& chiave, const QString& modello, std::vector<QVariant> valori) {
            valori.insert(valori.begin(), {chiave, modello});
            db.Riga(QLatin1String(tabella), valori);
        };
        // Frames that differ only in their letters share this row. For frame 80 the first value is
        // 1.8 * 80 + 30 = 174.
        if (una(tettuccio, perNumero))
            riga("Tettuccio", perNumero, QStringLiteral("TETTUCCIO.WMF"), quote(TipoAccessorio::Tettuccio, 2, 1.8 * f + 30));
        auto estr = [&](const QString& chiave) {
            if (una(estremita, chiave))
                riga("Doppia_Estr", chiave, QStringLiteral("DOPPIAESTR.WMF"), quote(TipoAccessorio::DoppiaEstremita, 2, 0.9 * f + 20));
        };
        // Every frame gets the key by number. Those from 81 to 200 add their full type, and those
        // above 200 add one key for each single-speed motor. A type with no letters would repeat
        // the first key, and the set drops it.
        estr(perNumero);
        if (!t.compatto && t.numero > 80 && t.numero <= 200)
            estr(t.tipo);
        if (!t.compatto && t.numero > 200)
            for (const Motore& m : c.singoli)
                if (m.telaio == &t)
                    estr(m.Testo());
        auto vent = [&](const QString& chiave) {
            // Without a brake the second text shows the first column: only a brake motor's
            // drawing keeps the template's proportions unstretched.
            if (una(ventilazione, chiave))
                riga("SerVoventilazione", chiave, QStringLiteral("SERVOVENT.WMF"),
                     quote(TipoAccessorio::Servoventilazione, 3, 1.9 * f + 20));
        };
        // The two keys can coincide: "90L" gives 90 both times and one row, while "132M" gives 132
        // and 13. The short key is shared by all frames of the family that begin with the same two
        // characters, and the first one sets its values.
        vent(perNumero);
        vent(famiglia + telaio.left(2));
    }
}

} // namespace

// Loads the motor catalogue once and writes all its tables into one database. Some are computed
// from frames and motors, others are passed on from the sources with only their columns declared
// here.
void GeneraMotori(const Contesto& ctx)
{
    // Kept as a reference and handed to every writer, so that the motors' frame pointers can be
    // compared with the addresses in c.telai.
    const CatalogoMotori& c = Motori(ctx.sorgenti);
    ScrittoreDb db(ctx.uscita.filePath(QStringLiteral("Motori.mdb")));

    // The same writer serves both lists. Each motor's own doppia flag decides whether the
    // second-speed cells are filled.
    ScriviMotori(db, QStringLiteral("Motori_Singoli"), c.singoli, c);
    ScriviMotori(db, QStringLiteral("Motori_Doppia_Polarita"), c.doppi, c);

    db.Tabella(QStringLiteral("DatiVolano"), {Tx("Motore"), Nu("Inerzia"), Nu("PesoVolano")});
    for (const VolanoMotore& v : c.volani)
        db.Riga(QStringLiteral("DatiVolano"), {v.motore, v.inerzia, v.kg});

    ScriviPrezzi(db, c);
    // The table is looked up by name in the sources, so the spelling has to match, spaces
    // included, as in "Grado Protezione" below.
    ScriviTabellaLetterale(db, c.tabelle.Tabella(QStringLiteral("PrezziOpzioni")), {Tx("Codice"), Nu("Prezzo")});

    // Shared by the 50 and 60 tables, which keep the same layout.
    const std::vector<Colonna> tensioni = {Tx("Taglia"), Tx("Speciale"), Tx("V1"), Tx("V2"),
                                           Tx("V3"),     Tx("V4"),       Tx("V5"), Tx("V6")};
    ScriviTabellaLetterale(db, c.tabelle.Tabella(QStringLiteral("Tensione Motori_50")), tensioni);
    ScriviTabellaLetterale(db, c.tabelle.Tabella(QStringLiteral("Tensione Motori_60")), tensioni);
    ScriviTabellaLetterale(db, c.tabelle.Tabella(QStringLiteral("Grado Protezione")),
                           {Tx("Esecuzione"), Tx("Classe1"), Tx("Classe2"), Tx("Classe3")});
    ScriviTabellaLetterale(db, c.tabelle.Tabella(QStringLiteral("Isolamento")),
                           {Tx("Classe1"), Tx("Classe2"), Tx("Classe3")});
    ScriviTabellaLetterale(db, c.tabelle.Tabella(QStringLiteral("Forma Costruttiva")),
                           {Tx("Serie"), Tx("FormeP"), Tx("FormeS")});
    ScriviFreni(db, c);
    const std::vector<Colonna> aiuto = {Tx("Codice"), Tx("Italiano"), Tx("Inglese"), Tx("Tedesco"), Tx("Francese")};
    ScriviTabellaLetterale(db, c.tabelle.Tabella(QStringLiteral("Help TipoMotore")), aiuto);
    ScriviTabellaLetterale(db, c.tabelle.Tabella(QStringLiteral("Help Motori")), aiuto);
    ScriviTabellaLetterale(db, c.tabelle.Tabella(QStringLiteral("Antiretro")),
                           {Tx("Stadi"), Tx("Note"), Tx("SerieC"), Tx("SerieA"), Tx("SerieF"), Tx("SerieS"),
                            Tx("SerieKZ")});
    ScriviDimensioni(db, c);
    ScriviDisegniOpzioni(db, c);
    // Every column is numeric here, the power included, unlike the other tables passed on from the
    // sources, which start with a text column.
    ScriviTabellaLetterale(db, c.tabelle.Tabella(QStringLiteral("FattoreKd")),
                           {Nu("Potenza"), Nu("Kd20"), Nu("Kd30"), Nu("Kd40"), Nu("Kd50"), Nu("Kd60"), Nu("Kd70"),
                            Nu("Kd80"), Nu("Kd90"), Nu("Kd100")});
}
