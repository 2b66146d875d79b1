/*
 * Lists the units the walk has to make, read from the tables of a series' own database. UnitaSerie
 * connects DBSerie to the series' file, LeggiIngressi gathers the ratios, motors and adapters of
 * each type, and a Generatore crosses them with output forms, brakes, bores, flanges, accessories
 * and options. A last pass marks what the catalogue's tables exclude. Table reads go through the
 * shared DBSerie connection, so it must be on the right file first, and the brake check needs
 * DBMotori connected as well. EstremiClassi cuts the finished list down to the two ends of each
 * class.
 */
#include "walk_units.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>

#include "catalogue/lists_parts.h"
#include "foundation/connections.h"
#include "foundation/numbers.h"
#include "selection_state/catalogue_query.h"
#include "selection_wizard/required_ranges.h"

namespace {

using Riga = QMap<QString, QString>;

// A whole table by column name.
struct Tabella {
    QStringList nomi;
    QList<QStringList> righe;
    // A column the table lacks reads as empty: indexOf gives -1, and value() returns an empty
    // string for an index out of range. Callers rely on this when they ask for columns that only
    // some series have.
    QString Cella(const QStringList& riga, const QString& colonna) const { return riga.value(nomi.indexOf(colonna)); }
};

Tabella Leggi(const QString& nome)
{
    Tabella t;
    t.righe = TabellaIntera(DBSerie, nome, &t.nomi);
    return t;
}

int Grandezza(const QString& tipo)
{
    // The last character of a type is not part of its size and is cut first, as it is in the
    // flange and bore keys further on. chopped(1) needs a text that is not empty, which holds
    // because Aggiungi lets no empty type in.
    return GrandezzaRiduttore(tipo.chopped(1)).toInt();
}

bool Kz(const QString& serie)
{
    return serie == QLatin1String("KZ");
}

// The ways into a type: rows of the list format without the output side, each a
// candidate (ratio, motor) in the catalogue's order.
struct Ingressi {
    // (type, kind) -> candidates; kind "S", "P", "PAM", "HS", "S2", "P2" (two-speed)
    std::map<std::pair<QString, QString>, QList<Riga>> candidati;
    // (type, kind) -> the first row of each motor ("S", "P") or adapter ("PAM") the
    // type offers, by motor code or adapter: every template must take each of them.
    std::map<std::pair<QString, QString>, std::map<QString, Riga>> telai;
    QStringList tipi;   // every type, smallest size first, in catalogue order within a size
};

// Candidates kept for each type and input kind. Every unit carries its own copy of the list, so
// the cap bounds the size of each unit. Rows past the twelfth are dropped, yet a single-speed
// motor or an adapter first met there still reaches `telai`.
constexpr int kCandidati = 12;

void Aggiungi(Ingressi& in, const QString& tipo, const QString& tipoIngresso, const Riga& riga)
{
    // The motor tables have one type column for each input kind, and an empty cell means that the
    // row does not serve that kind.
    if (tipo.isEmpty())
        return;
    QList<Riga>& c = in.candidati[{tipo, tipoIngresso}];
    if (c.size() < kCandidati)
        c << riga;
    // A type found only in the two-speed tables is listed too, but gives no unit, because
    // Generatore::Tipo looks for the plain kinds first.
    if (!in.tipi.contains(tipo))
        in.tipi << tipo;
}

void LeggiMotoriduttori(Ingressi& in, const QString& serie, const QString& indice, bool dueVelocita)
{
    // The index table has a row for each power, naming the table that holds its gearmotors. A row
    // there can serve two types: for series "A", column "A" with the motor of "Motcom" is kind S,
    // and column "A1" with the motor of "Motpam" is kind P.
    const Tabella potenze = Leggi(indice);
    for (const QStringList& p : potenze.righe) {
        const QString potenza = dueVelocita ? potenze.Cella(p, QStringLiteral("KwMax")) + QStringLiteral(" / ")
                                                  + potenze.Cella(p, QStringLiteral("KwMin"))
                                            : potenze.Cella(p, QStringLiteral("Kw"));
        const Tabella righe = Leggi(potenze.Cella(p, QStringLiteral("NomeTabella")));
        for (const QStringList& r : righe.righe) {
            for (const char* tipoIngresso : {"S", "P"}) {
                const bool compatto = qstrcmp(tipoIngresso, "S") == 0;
                const QString tipo = righe.Cella(r, compatto ? serie : serie + u'1');
                Riga riga;
                riga[QStringLiteral("serie")] = serie;
                riga[QStringLiteral("ingresso")] = QString::fromLatin1(tipoIngresso);
                riga[QStringLiteral("potenza")] = potenza;
                riga[QStringLiteral("unita")] = tipo;
                riga[QStringLiteral("i")] = righe.Cella(r, QStringLiteral("i"));
                riga[QStringLiteral("motore")] = righe.Cella(r, compatto ? QStringLiteral("Motcom") : QStringLiteral("Motpam"));
                // The poles come from the name of the index table. "Potenze2_" is nine characters
                // long, so mid(9) leaves "6" of "Potenze2_6", giving "2/6", and "12" of
                // "Potenze2_12", giving "2/12".
                if (dueVelocita)
                    riga[QStringLiteral("poli")] = indice == QLatin1String("Potenze2_4") ? QStringLiteral("2/4")
                                                   : QStringLiteral("2/") + indice.mid(9);
                // The suffix "2" keeps two-speed rows under their own key ("S2", "P2"), so that
                // they never mix with the single-speed candidates of the same type.
                Aggiungi(in, tipo, QString::fromLatin1(tipoIngresso) + (dueVelocita ? QStringLiteral("2") : QString()), riga);
                // try_emplace keeps the first row met for a motor and ignores the later ones, so
                // the motor is walked at the first ratio the catalogue gives it.
                if (!dueVelocita && !tipo.isEmpty())
                    in.telai[{tipo, QString::fromLatin1(tipoIngresso)}].try_emplace(riga[QStringLiteral("motore")], riga);
            }
        }
    }
}

Ingressi LeggiIngressi(const QString& serie)
{
    Ingressi in;
    for (const char* tabella : {"TabellaPam", "TabellaHs"}) {
        const Tabella t = Leggi(QString::fromLatin1(tabella));
        const QString tipoIngresso = qstrcmp(tabella, "TabellaPam") == 0 ? QStringLiteral("PAM") : QStringLiteral("HS");
        for (const QStringList& r : t.righe) {
            Riga riga;
            riga[QStringLiteral("serie")] = serie;
            riga[QStringLiteral("ingresso")] = tipoIngresso;
            riga[QStringLiteral("unita")] = t.Cella(r, QStringLiteral("size"));
            riga[QStringLiteral("i")] = t.Cella(r, QStringLiteral("i"));
            Aggiungi(in, riga[QStringLiteral("unita")], tipoIngresso, riga);
            if (tipoIngresso == QLatin1String("PAM"))
                // Series KZ lists its adapters by flange form.
                for (const char* forma : {"", "B5", "B14"}) {
                    // The columns asked for are "PAM", "PAM B5" and "PAM B14"; one the table lacks
                    // reads as empty and adds no adapter.
                    const QString colonna = *forma ? QStringLiteral("PAM ") + QLatin1String(forma) : QStringLiteral("PAM");
                    for (QString a : ElencoBarra(t.Cella(r, colonna))) {
                        a.remove(QRegularExpression(QStringLiteral("[*#]+$")));   // the list's markers: the user orders the frame
                        if (a.trimmed().isEmpty())
                            continue;
                        Riga conAdattatore = riga;
                        conAdattatore[QStringLiteral("adattatore")] = a;
                        if (*forma)
                            conAdattatore[QStringLiteral("formaflangia")] = QLatin1String(forma);
                        // The flange form is part of the key, so that one frame offered in both
                        // forms stays two entries: "90" gives "90B5" and "90B14".
                        in.telai[{riga[QStringLiteral("unita")], tipoIngresso}].try_emplace(a + QLatin1String(forma), conAdattatore);
                    }
                }
        }
    }
    LeggiMotoriduttori(in, serie, QStringLiteral("Potenze"), false);
    for (const char* indice : {"Potenze2_4", "Potenze2_6", "Potenze2_8", "Potenze2_12"})
        LeggiMotoriduttori(in, serie, QString::fromLatin1(indice), true);
    // The sort must be stable: types of one size stay in the order in which the tables gave them,
    // and EstremiClassi takes the first and the last type of a size from that order.
    std::stable_sort(in.tipi.begin(), in.tipi.end(), [](const QString& a, const QString& b) { return Grandezza(a) < Grandezza(b); });
    return in;
}

// The output forms the wizard offers for a type and input kind.
QStringList Forme(const QString& serie, const QString& tipo, const QString& tipoIngresso, const Tabella& bmpOut,
                  const Tabella& bmpKz)
{
    const int g = Grandezza(tipo);
    QStringList forme;
    if (Kz(serie)) {
        // In series KZ the drawings are split by subtype as well. Input P takes KR and input S
        // takes KZ; for the other kinds the type's own name decides, KR if it contains "KZR".
        const QString sottotipo = tipoIngresso == QLatin1String("P") ? QStringLiteral("KR")
                                  : tipoIngresso == QLatin1String("S") ? QStringLiteral("KZ")
                                  : tipo.contains(QLatin1String("KZR")) ? QStringLiteral("KR") : QStringLiteral("KZ");
        // Sizes are listed between slashes and looked up with both of them, so "/44/" is found in
        // "/27/44/49/" while a size 4 would not be. A form can appear on several rows and is taken
        // once.
        for (const QStringList& r : bmpKz.righe)
            if (bmpKz.Cella(r, QStringLiteral("Grandezze")).contains(QStringLiteral("/%1/").arg(g))
                && bmpKz.Cella(r, QStringLiteral("Entrata")) == tipoIngresso && bmpKz.Cella(r, QStringLiteral("SottoTipo")) == sottotipo
                && !forme.contains(bmpKz.Cella(r, QStringLiteral("Uscita"))))
                forme << bmpKz.Cella(r, QStringLiteral("Uscita"));
        return forme;
    }
    for (const QStringList& r : bmpOut.righe) {
        // The third field is a range of sizes with both ends included: "50-80" takes 50, 63 and
        // 80. A text that does not split into exactly two parts offers no form.
        const QStringList campo = r.value(2).split(u'-');
        if (campo.size() == 2 && g >= campo[0].toInt() && g <= campo[1].toInt())
            forme << r.value(1);
    }
    return forme;
}

// Makes the units of one series. For each input kind, form and position of a type, Tipo builds a
// base row, and Telai, Uscite and Extra copy it and change only what their class names, so that a
// failing class points at the part that varied. Every unit passes through Metti. One object must
// serve all types of the series, because telaiFatti_ remembers across calls which motors a size
// has already had.
class Generatore {
public:
    explicit Generatore(const QString& serie) : serie_(serie)
    {
        // The first field is the key and the others are the bores; blank cells are dropped, so
        // that index 0 is the first real bore and the rest are the alternatives.
        for (const QStringList& a : Leggi(QStringLiteral("AlberiCavo")).righe)
            alberi_[a.value(0)] = a.mid(1).filter(QRegularExpression(QStringLiteral("\\S")));
    }

    void Tipo(const QString& tipo, const Ingressi& in)
    {
        const Tabella bmpOut = Leggi(QStringLiteral("BMP_OUT"));
        const Tabella bmpKz = Kz(serie_) ? Leggi(QStringLiteral("Bmp_KZ")) : Tabella{};
        for (const char* k : {"S", "P", "PAM", "HS"}) {
            const QString tipoIngresso = QString::fromLatin1(k);
            const auto it = in.candidati.find({tipo, tipoIngresso});
            if (it == in.candidati.end())
                continue;
            const bool motore = tipoIngresso == QLatin1String("S") || tipoIngresso == QLatin1String("P");
            for (const QString& forma : Forme(serie_, tipo, tipoIngresso, bmpOut, bmpKz)) {
                for (const QString& posizione : Posizioni(tipo, forma)) {
                    Riga base;
                    base[QStringLiteral("forma")] = forma;
                    if (!posizione.isEmpty())
                        base[QStringLiteral("posizione")] = posizione;
                    const QString classe = serie_ + u' ' + forma + posizione + u' ' + tipoIngresso;
                    Metti(classe, tipo, it->second, base);
                    if (motore) {
                        for (const char* freno : {"FA", "FD"}) {
                            Riga r = base;
                            r[QStringLiteral("freno")] = QString::fromLatin1(freno);
                            Metti(classe + QStringLiteral(" freno ") + QLatin1String(freno), tipo, it->second, r);
                        }
                        // Two-speed candidates are optional: a type without them simply gets no
                        // such class. They go on the base row with no brake.
                        const auto due = in.candidati.find({tipo, tipoIngresso + u'2'});
                        if (due != in.candidati.end())
                            Metti(classe + QStringLiteral(" due velocita"), tipo, due->second, base);
                    }
                    // The first candidate goes along because the base unit has already shown its
                    // motor.
                    Telai(classe, tipo, tipoIngresso, in, base, it->second.value(0));
                    // What varies on the output side and the extras, on one input kind:
                    // the IEC motor, else the first the type has.
                    if (tipoIngresso != PrimoIngresso(tipo, in))
                        continue;
                    Uscite(classe, tipo, forma, posizione, it->second, base);
                    Extra(classe, tipo, forma, it->second, base, motore);
                }
            }
        }
    }

    // The units in walk order, moved out by UnitaSerie once every type is done.
    std::vector<UnitaGiro> unita;

private:
    static QString PrimoIngresso(const QString& tipo, const Ingressi& in)
    {
        // The order is the preference. A type with rows for S and PAM gets its bores, flanges and
        // extras on S alone, which keeps these variations from being repeated for each input kind.
        for (const char* k : {"P", "S", "HS", "PAM"})
            if (in.candidati.count({tipo, QString::fromLatin1(k)}))
                return QString::fromLatin1(k);
        return {};
    }

    QStringList Posizioni(const QString& tipo, const QString& forma) const
    {
        // A single empty position, not an empty list: the loop in Tipo has to run once for the
        // series that have no positions.
        if (serie_ != QLatin1String("A"))
            return {QString()};
        // Form S and the sizes from 70 up have position U alone: form H gives N and U at size 63,
        // but only U at size 70.
        if (forma == QLatin1String("S") || Grandezza(tipo) >= 70)
            return {QStringLiteral("U")};
        return {QStringLiteral("N"), QStringLiteral("U")};
    }

    UnitaGiro& Metti(const QString& classe, const QString& tipo, const QList<Riga>& candidati, const Riga& extra)
    {
        UnitaGiro u;
        u.classe = classe;
        u.serie = serie_;
        u.grandezza = Grandezza(tipo);
        u.tipo = tipo;
        // Each candidate is copied and the fields of `extra` are written over it, so the lists in
        // Ingressi stay as read and can serve the next unit.
        for (Riga c : candidati) {
            for (auto it = extra.cbegin(); it != extra.cend(); ++it)
                c[it.key()] = it.value();
            u.candidati << c;
        }
        u.albero = extra.value(QStringLiteral("albero"));
        // The key is the type without its last character and without spaces, then position and
        // form: a type "A 50X" at position U and form H looks up "A50UH". Uscite builds the same
        // key, and the two must stay alike. A key not found gives no bores.
        u.alberi = alberi_.value(tipo.chopped(1).remove(u' ') + extra.value(QStringLiteral("posizione"))
                                 + extra.value(QStringLiteral("forma")));
        // The flange letter if there is one, else the side: series KZ varies the side alone.
        u.flangia = extra.value(QStringLiteral("flangia"), extra.value(QStringLiteral("lati")));
        u.accessorio = extra.value(QStringLiteral("accessori"));
        u.opzione = extra.value(QStringLiteral("opzioni"), extra.value(QStringLiteral("opzionimotore")));
        u.limitatore = extra.value(QStringLiteral("limitatore"));
        unita.push_back(std::move(u));
        // The reference holds only until the next call, since push_back may move the whole vector.
        return unita.back();
    }

    // Every other motor or adapter of the type: a template is drawn for one of them and
    // stretched to the others' values.
    void Telai(const QString& classe, const QString& tipo, const QString& tipoIngresso, const Ingressi& in,
               const Riga& base, const Riga& primo)
    {
        const auto t = in.telai.find({tipo, tipoIngresso});
        if (t == in.telai.end())
            return;
        const bool pam = tipoIngresso == QLatin1String("PAM");
        // A template serves its size whatever the stages: each motor once a size.
        std::set<QString>& fatti = telaiFatti_[classe + u' ' + QString::number(Grandezza(tipo))];
        // The base unit has this motor already, so it is marked as done. With PAM the base unit
        // names no adapter, so there is nothing to mark and every adapter gets its unit.
        if (!pam)
            fatti.insert(primo.value(QStringLiteral("motore")));
        for (const auto& [codice, riga] : t->second) {
            if (!fatti.insert(codice).second)
                continue;
            // A motor is its row; an adapter goes on any of the type's ratios.
            QList<Riga> candidati = {riga};
            if (pam) {
                // at() finds its key here, because Tipo calls this only for a type and kind that
                // have candidates. Each of them gets the adapter, and its flange form where the
                // row has one.
                candidati = in.candidati.at({tipo, tipoIngresso});
                for (Riga& c : candidati)
                    for (const char* campo : {"adattatore", "formaflangia"})
                        if (riga.contains(QLatin1String(campo)))
                            c[QLatin1String(campo)] = riga.value(QLatin1String(campo));
            }
            for (Riga& c : candidati)
                for (auto it = base.cbegin(); it != base.cend(); ++it)
                    c[it.key()] = it.value();
            // The base row too, for what the pages must show (the size's bores).
            Metti(classe + (pam ? QStringLiteral(" adattatore") : QStringLiteral(" motore")), tipo, candidati, base);
        }
    }

    // Every hollow bore but the first (the base unit has it) and every flange.
    void Uscite(const QString& classe, const QString& tipo, const QString& forma, const QString& posizione,
                const QList<Riga>& candidati, const Riga& base)
    {
        // The first bore is the base unit's.
        const QStringList alberi = alberi_.value(tipo.chopped(1).remove(u' ') + posizione + forma);
        // Starts at the second bore; with one bore or none the loop does not run.
        for (qsizetype k = 1; k < alberi.size(); ++k) {
            Riga r = base;
            r[QStringLiteral("albero")] = alberi[k];
            Metti(classe + QStringLiteral(" albero"), tipo, candidati, r);
        }
        if (Kz(serie_)) {
            for (const QStringList& f : Leggi(QStringLiteral("FlangieKZ")).righe) {
                if (f.value(0) != tipo.chopped(1) + forma)
                    continue;
                // The first side offered is the base unit's.
                const QStringList lati = f.value(1).split(u'/', Qt::SkipEmptyParts);
                // Of the sides "1/2/3" only 2 and 3 make units here.
                for (qsizetype k = 1; k < lati.size(); ++k) {
                    Riga r = base;
                    r[QStringLiteral("lati")] = lati[k];
                    Metti(classe + QStringLiteral(" flangia"), tipo, candidati, r);
                }
            }
            return;
        }
        // The keys of Flangie hold no position, so without this return position N would get the
        // same flanges as U.
        if (serie_ == QLatin1String("A") && posizione != QLatin1String("U"))
            return;
        const Tabella flangie = Leggi(QStringLiteral("Flangie"));
        for (const QStringList& f : flangie.righe) {
            if (f.value(0) != tipo.chopped(1) + forma)
                continue;
            QStringList lettere;
            // A letter is offered when its column (FA, FB, FC) is filled for this type and form.
            for (const char* l : {"A", "B", "C"})
                if (!flangie.Cella(f, QStringLiteral("F") + QLatin1String(l)).isEmpty())
                    lettere << QString::fromLatin1(l);
            const bool dueLati = flangie.Cella(f, QStringLiteral("N_flangie")) == QLatin1String("2");
            for (const QString& l : lettere) {
                // One unit for each letter and side. With FA and FB filled and N_flangie 2, series
                // F gets A1, A2, B1 and B2; series C gets the same without A1, which its base unit
                // carries.
                for (const char* lato : {"1", "2"}) {
                    if (qstrcmp(lato, "2") == 0 && !dueLati)
                        continue;
                    // Series C always has a flange, A on its first side: the base unit.
                    if (serie_ == QLatin1String("C") && l == QLatin1String("A") && qstrcmp(lato, "1") == 0)
                        continue;
                    Riga r = base;
                    r[QStringLiteral("flangia")] = l;
                    r[QStringLiteral("lati")] = QString::fromLatin1(lato);
                    Metti(classe + QStringLiteral(" flangia"), tipo, candidati, r);
                }
            }
            // Series A can also carry a flange on both sides at once: the first two letters are
            // joined, as in flange "AB" on sides "1/2".
            if (serie_ == QLatin1String("A") && dueLati && lettere.size() >= 2) {
                Riga r = base;
                r[QStringLiteral("flangia")] = lettere[0] + lettere[1];
                r[QStringLiteral("lati")] = QStringLiteral("1/2");
                Metti(classe + QStringLiteral(" flangia"), tipo, candidati, r);
            }
        }
    }

    // The catalogue's outputs an accessory goes on, with the flange the base unit carries
    // (series C always one, A on its first side; KZ's first side offered); an accessory the
    // table does not name goes on every output.
    bool UscitaAccessorio(const QString& nome, const QString& tipo, const QString& forma) const
    {
        const Tabella t = Leggi(QStringLiteral("Accessori_Uscite"));
        // Stays empty for a series that is neither C nor KZ, and for a KZ form with no row in
        // FlangieKZ; only table rows with an empty flange can then match.
        QString flangia;
        if (serie_ == QLatin1String("C"))
            flangia = QStringLiteral("A");
        else if (Kz(serie_))
            for (const QStringList& f : Leggi(QStringLiteral("FlangieKZ")).righe)
                if (f.value(0) == tipo.chopped(1) + forma)
                    flangia = f.value(1).split(u'/', Qt::SkipEmptyParts).value(0);
        // Tells a name the table lists without a matching output, which is refused, from a name it
        // does not list at all, which is accepted.
        bool nominato = false;
        for (const QStringList& r : t.righe) {
            if (t.Cella(r, QStringLiteral("Accessorio")) != nome)
                continue;
            nominato = true;
            const QString taglia = t.Cella(r, QStringLiteral("Grandezza"));
            // A row with an empty size holds for every size, a filled one for its own size only.
            if (t.Cella(r, QStringLiteral("Uscita")) == forma && t.Cella(r, QStringLiteral("Flangia")) == flangia
                && (taglia.isEmpty() || taglia.toInt() == Grandezza(tipo)))
                return true;
        }
        return !nominato;
    }

    // Accessories, options with a drawing, the torque limiter, levers.
    void Extra(const QString& classe, const QString& tipo, const QString& forma, const QList<Riga>& candidati,
               const Riga& base, bool motore)
    {
        const int g = Grandezza(tipo);
        for (const QStringList& a : Leggi(QStringLiteral("Accessori_riduttore")).righe) {
            const QString& nome = a.value(0);
            if (Kz(serie_) && nome.startsWith(QLatin1String("Albero lento")) && g == 27)
                continue;
            if (!UscitaAccessorio(nome, tipo, forma))
                continue;
            Riga r = base;
            r[QStringLiteral("accessori")] = nome;
            Metti(classe + QStringLiteral(" accessorio ") + nome, tipo, candidati, r);
        }
        for (const QStringList& o : Leggi(QStringLiteral("Opzioni_riduttore")).righe) {
            if (o.value(0).toInt() != g)
                continue;
            // The other codes in the list are passed over and make no unit.
            for (const QString& codice : ElencoBarra(o.value(1)))
                if (codice == QLatin1String("FL") || codice == QLatin1String("RB")) {
                    Riga r = base;
                    r[QStringLiteral("opzioni")] = codice;
                    Metti(classe + QStringLiteral(" opzione ") + codice, tipo, candidati, r);
                }
        }
        // The limits are included: sizes 44 and 86 get both limiters, size 27 none.
        if (Kz(serie_) && g >= 44 && g <= 86 && forma != QLatin1String("FR"))
            for (const char* l : {"L1", "L2"}) {
                Riga r = base;
                r[QStringLiteral("limitatore")] = QString::fromLatin1(l);
                Metti(classe + QStringLiteral(" limitatore ") + QLatin1String(l), tipo, candidati, r);
            }
        // What follows is fitted to a motor, so the kinds PAM and HS stop here.
        if (!motore)
            return;
        for (const char* codice : {"PS", "RC", "U1"}) {
            Riga r = base;
            r[QStringLiteral("opzionimotore")] = QString::fromLatin1(codice);
            Metti(classe + QStringLiteral(" opzione motore ") + QLatin1String(codice), tipo, candidati, r);
        }
        // The release lever needs a brake, so FD is set along with it. The four levers share one
        // class: they count as one, and EstremiClassi keeps all four for each type it chooses.
        for (const char* leva : {"AA", "AB", "AC", "AD"}) {
            Riga r = base;
            r[QStringLiteral("freno")] = QStringLiteral("FD");
            r[QStringLiteral("leva")] = QString::fromLatin1(leva);
            Metti(classe + QStringLiteral(" leva"), tipo, candidati, r);
        }
    }

    QString serie_;
    QMap<QString, QStringList> alberi_;   // AlberiCavo: key -> bores
    std::map<QString, std::set<QString>> telaiFatti_;   // class and size -> motors walked
};

// Whether table `tabella` of `db` has a row where `condizione` holds; `fatte` keeps
// the answers, as many units ask the same.
bool HaRighe(CLasseDataBase& db, const QString& tabella, const QString& condizione, std::map<QString, bool>& fatte)
{
    // The query text alone is the key, without the database. This works because the tables asked
    // of DBSerie and of DBMotori have different names; a table name found in both would need the
    // database in the key too.
    const QString sql = CLasseDataBase::CreaSQLWhere(tabella, QStringLiteral("*"), condizione);
    const auto [it, nuova] = fatte.try_emplace(sql, false);
    // Only the first request for a query reaches the database. The query is closed at once, so
    // that the connection is free for the next one.
    if (nuova) {
        it->second = Interroga(db, sql) != nullptr;
        ChiudiInterrogazione(db);
    }
    return it->second;
}

// What the catalogue's own tables leave out of `u` (UnitaGiro::fuoriGriglia, senzaFreno).
void Esclusioni(UnitaGiro& u, std::map<QString, bool>& fatte)
{
    // The first candidate can speak for all: Metti writes the same extra fields on each of them,
    // and they share one input kind.
    const Riga primo = u.candidati.value(0);
    const QString ingresso = primo.value(QStringLiteral("ingresso"));
    if (ingresso == QLatin1String("PAM") || ingresso == QLatin1String("HS")) {
        // The grid unfiltered, as the wizard shows it before a torque or power is typed.
        const QString griglia = CondizioneGrigliaRiduttori(false, RichiestaRiduttore{}, u.serie);
        const QString tabella = ingresso == QLatin1String("PAM") ? QStringLiteral("TabellaPam") : QStringLiteral("TabellaHs");
        // An empty filter excludes nothing. The brackets keep the filter whole, since an OR inside
        // it would otherwise bind more loosely than the added AND on the type.
        u.fuoriGriglia = !griglia.isEmpty()
                         && !HaRighe(DBSerie, tabella, QStringLiteral("(") + griglia + QStringLiteral(") AND size = ") + SqlTesto(u.tipo), fatte);
    }
    const QString freno = primo.value(QStringLiteral("freno"));
    if (freno.isEmpty())
        return;
    // One candidate whose motor is listed with the brake is enough to clear the mark. For brake FA
    // the pattern is '*FA*', so the letters may stand anywhere in MotoreTipo. The pole field, set
    // on two-speed candidates only, tells which motor table to ask.
    u.senzaFreno = std::none_of(u.candidati.begin(), u.candidati.end(), [&](const Riga& r) {
        const bool dueVelocita = r.contains(QStringLiteral("poli"));
        return HaRighe(DBMotori, dueVelocita ? QStringLiteral("Motori_Doppia_Polarita") : QStringLiteral("Motori_Singoli"),
                       QStringLiteral("Tipo = %1 AND MotoreTipo LIKE '*%2*'").arg(SqlTesto(r.value(QStringLiteral("motore"))), freno),
                       fatte);
    });
}

} // namespace

std::vector<UnitaGiro> UnitaSerie(const QDir& catalogo, const QString& serie)
{
    const QString file = catalogo.filePath(Kz(serie) ? QStringLiteral("Lunardestrokz.mdb")
                                                     : QStringLiteral("Lunardestro") + serie + QStringLiteral(".mdb"));
    // Reconnects only when another file is open or the connection is down, so repeated calls for
    // one series reuse it. DBSerie stays on this file after the return.
    if (DBSerie.DataBaseName() != file || !DBSerie.Collegato()) {
        DBSerie.Scollega();
        DBSerie.SetDataBaseName(file);
        // Collega answers -1 when it succeeds; with any other value the list comes back empty, and
        // the caller has to check for that.
        if (DBSerie.Collega() != -1)
            return {};
    }
    const Ingressi in = LeggiIngressi(serie);
    Generatore g(serie);
    for (const QString& tipo : in.tipi)
        g.Tipo(tipo, in);
    // The answers are kept for this call only, because the same query can give another result on
    // the next series' file.
    std::map<QString, bool> fatte;
    for (UnitaGiro& u : g.unita)
        Esclusioni(u, fatte);
    // The explicit move is needed: `g.unita` is a member, and returning it plainly would copy the
    // whole list.
    return std::move(g.unita);
}

std::vector<UnitaGiro> EstremiClassi(const std::vector<UnitaGiro>& unita)
{
    // The first type of the smallest size and the last type of the largest.
    std::map<QString, std::pair<QString, QString>> estremi;
    std::map<QString, std::pair<int, int>> grandezze;
    for (const UnitaGiro& u : unita) {
        // The first unit of a class sets both ends of its range, and the later ones can only widen
        // it.
        auto [it, nuovo] = grandezze.try_emplace(u.classe, u.grandezza, u.grandezza);
        auto& e = estremi[u.classe];
        // A strict comparison here and >= below pick the outermost types. With types a and b of
        // size 50, then c and d of size 63, `first` stays at a, as b is not smaller, and `second`
        // ends at d.
        if (nuovo || u.grandezza < it->second.first) {
            it->second.first = u.grandezza;
            e.first = u.tipo;
        }
        if (nuovo || u.grandezza >= it->second.second) {
            it->second.second = u.grandezza;
            e.second = u.tipo;
        }
    }
    // A second pass, since the ends are known only after all units are seen. It keeps every unit
    // of a class on the chosen types, such as each bore or flange, in the original order; a class
    // with a single type keeps its units once.
    std::vector<UnitaGiro> scelte;
    for (const UnitaGiro& u : unita) {
        const auto& e = estremi.at(u.classe);
        if (u.tipo == e.first || u.tipo == e.second)
            scelte.push_back(u);
    }
    return scelte;
}
