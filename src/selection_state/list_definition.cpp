#include "selection_state/list_definition.h"

#include "selection_state/saved_list.h"

#include <QStringList>

#include <vector>

namespace {

struct Parola {
    QString testo;        // an identifier without its quotes, or the token as written
    bool nome = false;    // a bare word or a quoted identifier
    bool quotato = false; // a quoted identifier: never a keyword
};

// The statement in words: identifiers unquoted, strings and numbers as written,
// punctuation one character each, comments and blanks left out.
std::vector<Parola> Parole(const QString& sql)
{
    std::vector<Parola> parole;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (sql.mid(i, 2) == QLatin1String("--")) {
            while (i < n && sql[i] != u'\n')
                ++i;
        } else if (sql.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype fine = sql.indexOf(QLatin1String("*/"), i + 2);
            i = fine < 0 ? n : fine + 2;
        } else if (c == u'"' || c == u'`' || c == u'[' || c == u'\'') {
            const QChar chiusa = c == u'[' ? QChar(u']') : c;
            QString testo;
            qsizetype j = i + 1;
            for (; j < n; ++j) {
                if (sql[j] == chiusa) {
                    if (chiusa != u']' && j + 1 < n && sql[j + 1] == chiusa) {
                        testo += chiusa;
                        ++j;
                        continue;
                    }
                    break;
                }
                testo += sql[j];
            }
            if (c == u'\'')
                parole.push_back({u'\'' + testo + u'\'', false});
            else
                parole.push_back({testo, true, true});
            i = j + 1;
        } else if (c.isLetterOrNumber() || c == u'_' || c == u'$') {
            qsizetype j = i;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == u'_' || sql[j] == u'$' || sql[j] == u'.'))
                ++j;
            parole.push_back({sql.mid(i, j - i), !c.isDigit()});
            i = j;
        } else {
            parole.push_back({QString(c), false});
            ++i;
        }
    }
    return parole;
}

bool E(const Parola& p, const char* parola)
{
    return p.nome && !p.quotato && p.testo.compare(QLatin1String(parola), Qt::CaseInsensitive) == 0;
}

// Words again as a statement reads: "CHECK (a, b)".
QString Testo(const std::vector<Parola>& parole, size_t da, size_t a)
{
    QString t;
    for (size_t i = da; i < a; ++i) {
        const QString& w = parole[i].testo;
        const bool attaccata = i == da || w == QLatin1String(")") || w == QLatin1String(",")
            || parole[i - 1].testo == QLatin1String("(");
        t += (attaccata ? QString() : QStringLiteral(" ")) + w;
    }
    return t;
}

// The affinity SQLite gives a declared type: how it stores what is written.
enum class Affinita { Testo, Intero, Numerico, Reale, Nessuna };

Affinita AffinitaDi(const QString& tipo)
{
    const QString t = tipo.toUpper();
    if (t.contains(QLatin1String("INT")))
        return Affinita::Intero;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) || t.contains(QLatin1String("TEXT")))
        return Affinita::Testo;
    if (t.isEmpty() || t.contains(QLatin1String("BLOB")))
        return Affinita::Nessuna;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB")))
        return Affinita::Reale;
    return Affinita::Numerico;
}

// The type the program gives each column (BOOLEAN has numeric affinity).
std::pair<Affinita, const char*> TipoAtteso(int posizione)
{
    switch (posizione) {
    case 1:
    case 68:
        return {Affinita::Intero, "INTEGER"};
    case 17:
        return {Affinita::Numerico, "BOOLEAN"};
    default:
        return {Affinita::Testo, "TEXT"};
    }
}

// Words after a column's type that leave the rows as the program writes them.
bool CollazioneInnocua(const QString& nome)
{
    for (const char* c : {"NOCASE", "BINARY", "RTRIM"})
        if (nome.compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A literal of a DEFAULT clause at `i` (a text, a number with its sign, NULL, TRUE,
// FALSE, the current date or time, a blob, any of these in brackets): its end, or `i`
// for anything else (an expression may fail at every store). `nullo`: it is NULL.
size_t FineValore(const std::vector<Parola>& p, size_t i, size_t a, bool& nullo)
{
    if (i < a && !p[i].nome && p[i].testo == QLatin1String("(")) {
        const size_t fine = FineValore(p, i + 1, a, nullo);
        return fine > i + 1 && fine < a && p[fine].testo == QLatin1String(")") ? fine + 1 : i;
    }
    nullo = i < a && E(p[i], "NULL");
    if (nullo)
        return i + 1;
    for (const char* parola : {"TRUE", "FALSE", "CURRENT_DATE", "CURRENT_TIME", "CURRENT_TIMESTAMP"})
        if (i < a && E(p[i], parola))
            return i + 1;
    if (i + 1 < a && E(p[i], "X") && p[i + 1].testo.startsWith(u'\''))
        return i + 2;
    size_t j = i;
    if (j < a && !p[j].nome && (p[j].testo == QLatin1String("+") || p[j].testo == QLatin1String("-")))
        ++j;
    const bool valore = j < a && !p[j].nome
        && (p[j].testo.startsWith(u'\'') ? j == i : !p[j].testo.isEmpty() && p[j].testo[0].isDigit());
    return valore ? j + 1 : i;
}

// True when the constraints in [i, a) of a column past the program's leave every row
// the program writes as it is: a default the row takes in place of the column it
// does not name, NULL, NOT NULL with a default that is not NULL, a harmless collation.
bool VincoliInnocui(const std::vector<Parola>& p, size_t i, size_t a)
{
    bool nonNullo = false;
    bool predefinito = false;
    while (i < a) {
        if (E(p[i], "CONSTRAINT") && i + 1 < a && p[i + 1].nome) {
            i += 2;
        } else if (E(p[i], "NULL")) {
            ++i;
        } else if (E(p[i], "NOT") && i + 1 < a && E(p[i + 1], "NULL")) {
            nonNullo = true;
            i += 2;
        } else if (E(p[i], "DEFAULT")) {
            bool nullo = false;
            const size_t fine = FineValore(p, i + 1, a, nullo);
            if (fine == i + 1)
                return false;
            predefinito = !nullo;
            i = fine;
        } else if (E(p[i], "COLLATE") && i + 1 < a && CollazioneInnocua(p[i + 1].testo)) {
            i += 2;
        } else {
            return false;
        }
    }
    return !nonNullo || predefinito;
}

DifettoLista Difetto(DifettoLista::Tipo tipo, const QString& nome, const QString& dettaglio = {},
                     const QString& atteso = {})
{
    DifettoLista d;
    d.tipo = tipo;
    d.nome = nome;
    d.dettaglio = dettaglio;
    d.atteso = atteso;
    return d;
}

// `tipoAtteso(posizione)` the type of each of the first `colonne` columns; with
// `altre`, further columns pass when they carry no constraint.
template <class TipoDi>
DifettoLista DifettoDefinizione(const QString& creazione, int colonne, TipoDi tipoAtteso, bool altre)
{
    using Tipo = DifettoLista::Tipo;
    const std::vector<Parola> p = Parole(creazione);
    // The column list: from the first "(" to its closing one.
    size_t apre = 0;
    while (apre < p.size() && p[apre].testo != QLatin1String("("))
        ++apre;
    std::vector<std::pair<size_t, size_t>> voci; // [from, to) of each item between commas
    size_t chiude = p.size();
    int livello = 0;
    size_t inizio = apre + 1;
    for (size_t i = apre; i < p.size(); ++i) {
        const QString& t = p[i].testo;
        if (!p[i].nome && t == QLatin1String("(")) {
            ++livello;
        } else if (!p[i].nome && t == QLatin1String(")")) {
            if (--livello == 0) {
                voci.emplace_back(inizio, i);
                chiude = i;
                break;
            }
        } else if (!p[i].nome && t == QLatin1String(",") && livello == 1) {
            voci.emplace_back(inizio, i);
            inizio = i + 1;
        }
    }
    if (chiude >= p.size())
        return Difetto(Tipo::Struttura, {}, creazione.simplified());
    // WITHOUT ROWID, STRICT: the table keeps its rows otherwise.
    if (chiude + 1 < p.size())
        return Difetto(Tipo::Struttura, {}, Testo(p, chiude + 1, p.size()));

    int posizione = 0;
    for (const auto& [da, a] : voci) {
        if (da >= a)
            return Difetto(Tipo::Struttura, {}, creazione.simplified());
        const Parola& primo = p[da];
        // A constraint of the whole table (a key, a CHECK) where a column would be.
        for (const char* vincolo : {"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "FOREIGN"})
            if (E(primo, vincolo))
                return Difetto(Tipo::Struttura, {}, Testo(p, da, a));
        const QString colonna = primo.testo;
        const bool inPiu = posizione >= colonne;
        if (inPiu && !altre)
            return Difetto(Tipo::ColonnaInPiu, colonna);
        // The type: the words up to the first constraint, with its "(n)" if any.
        static const char* const vincoli[] = {"CONSTRAINT", "PRIMARY", "NOT",        "NULL", "UNIQUE", "CHECK",
                                              "DEFAULT",    "COLLATE", "REFERENCES", "GENERATED", "AS"};
        size_t i = da + 1;
        QStringList tipo;
        for (; i < a && p[i].nome; ++i) {
            bool vincolo = false;
            for (const char* v : vincoli)
                vincolo = vincolo || E(p[i], v);
            if (vincolo)
                break;
            tipo << p[i].testo;
        }
        if (i < a && p[i].testo == QLatin1String("(")) {
            while (i < a && p[i].testo != QLatin1String(")"))
                ++i;
            ++i;
        }
        if (!inPiu) {
            const auto [affinita, atteso] = tipoAtteso(posizione);
            if (AffinitaDi(tipo.join(u' ')) != affinita)
                return Difetto(Tipo::TipoColonna, colonna, tipo.join(u' '), QLatin1String(atteso));
        }
        if (inPiu) {
            if (!VincoliInnocui(p, i, a))
                return Difetto(Tipo::VincoloColonna, colonna, Testo(p, i, a));
            ++posizione;
            continue;
        }
        // What follows the type may only choose how texts compare.
        while (i < a) {
            if (E(p[i], "COLLATE") && i + 1 < a && CollazioneInnocua(p[i + 1].testo)) {
                i += 2;
                continue;
            }
            return Difetto(Tipo::VincoloColonna, colonna, Testo(p, i, a));
        }
        ++posizione;
    }
    if (posizione < colonne) {
        DifettoLista d;
        d.tipo = Tipo::Colonne;
        d.numero = posizione;
        d.richieste = colonne;
        return d;
    }
    return {};
}

} // namespace

DifettoLista DifettoDefinizioneLista(const QString& creazione)
{
    return DifettoDefinizione(creazione, ColonneTabellaLista, TipoAtteso, false);
}

DifettoLista DifettoDefinizioneTesti(const QString& creazione, int colonne)
{
    return DifettoDefinizione(
        creazione, colonne, [](int) { return std::pair<Affinita, const char*>{Affinita::Testo, "TEXT"}; }, true);
}
