/*
 * Rewrites one Jet SQL statement as SQLite text. The statement is first cut into tokens, blanks
 * included, and a translator object then pairs the parentheses, strikes out tokens to drop and
 * recognises two special shapes: a plain one-table SELECT and CREATE TABLE. Only after that does
 * it write the output, descending recursively into each parenthesised group. The passes share
 * index tables that run parallel to the token list, so pairing has to come first and tokens are
 * struck out rather than erased. Errors come back in the result as a number and a description, and
 * results, failures included, are cached per thread.
 */
#include "foundation/jet_sql.h"

#include <QHash>

#include <vector>

namespace {

// ---------------------------------------------------------------------------------
// Tokens

enum class Tipo { Spazio, Parola, Nome, Stringa, Numero, Simbolo, PuntoVirgola };

// Blanks are tokens as well, so the original spacing can be written back. Apart from names and
// strings, the text is exactly what the source had.
struct Token {
    Tipo tipo;
    QString testo; // Nome and Stringa: the content, unquoted
};

bool InizioParola(QChar c)
{
    return c.isLetter() || c == u'_';
}

// Digits and "$" are accepted only after the first character, so Left$ is one word while 2a starts
// as a number.
bool ParteParola(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Reads a quoted run whose quote is doubled inside; returns the index after it, or -1.
qsizetype LeggiQuotato(const QString& s, qsizetype i, QChar chiusura, QString& contenuto)
{
    for (++i; i < s.size(); ++i) {
        if (s[i] == chiusura) {
            // A doubled quote stands for one quote, so 'it''s' yields it's. Square brackets have
            // no such escape: the first "]" always closes the name.
            if (chiusura != u']' && i + 1 < s.size() && s[i + 1] == chiusura) {
                contenuto += chiusura;
                ++i;
                continue;
            }
            return i + 1;
        }
        contenuto += s[i];
    }
    return -1;
}

// Each pass consumes at least one character, because j starts at i + 1. The only failure is a
// quote or bracket that is never closed.
bool Tokenizza(const QString& s, std::vector<Token>& token)
{
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        qsizetype j = i + 1;
        if (c.isSpace()) {
            while (j < s.size() && s[j].isSpace())
                ++j;
            token.push_back({Tipo::Spazio, s.mid(i, j - i)});
        } else if (c == u'[' || c == u'\'' || c == u'"') {
            // Single and double quotes both produce a Stringa, which is later written with single
            // quotes, because SQLite reads double quotes as an identifier first.
            QString contenuto;
            j = LeggiQuotato(s, i, c == u'[' ? QChar(u']') : c, contenuto);
            if (j < 0)
                return false;
            token.push_back({c == u'[' ? Tipo::Nome : Tipo::Stringa, contenuto});
        } else if (c.isDigit() || (c == u'.' && i + 1 < s.size() && s[i + 1].isDigit())) {
            while (j < s.size() && (s[j].isDigit() || s[j] == u'.'))
                ++j;
            if (j < s.size() && (s[j] == u'e' || s[j] == u'E')) {
                // The exponent is taken only if a digit follows it: 1E-05 is one number, while 2em
                // splits into the number 2 and the word em.
                qsizetype k = j + 1;
                if (k < s.size() && (s[k] == u'+' || s[k] == u'-'))
                    ++k;
                if (k < s.size() && s[k].isDigit()) {
                    j = k;
                    while (j < s.size() && s[j].isDigit())
                        ++j;
                }
            }
            token.push_back({Tipo::Numero, s.mid(i, j - i)});
        } else if (InizioParola(c)) {
            while (j < s.size() && ParteParola(s[j]))
                ++j;
            token.push_back({Tipo::Parola, s.mid(i, j - i)});
        } else if (c == u';') {
            token.push_back({Tipo::PuntoVirgola, s.mid(i, 1)});
        } else {
            // Two-character operators must stay whole, or "<=" would reach the comparison tests as
            // two separate symbols.
            if (j < s.size()) {
                const QString due = s.mid(i, 2);
                if (due == QLatin1String("<>") || due == QLatin1String("<=") || due == QLatin1String(">=")
                    || due == QLatin1String("!=") || due == QLatin1String("||"))
                    j = i + 2;
            }
            token.push_back({Tipo::Simbolo, s.mid(i, j - i)});
        }
        i = j;
    }
    return true;
}

// Matches keywords in any letter case, but only bare words: a bracketed name such as [Order] is a
// Nome and never passes for a keyword.
bool E(const Token& t, const char* parola)
{
    return t.tipo == Tipo::Parola && t.testo.compare(QLatin1String(parola), Qt::CaseInsensitive) == 0;
}

bool ESimbolo(const Token& t, const char* simbolo)
{
    return t.tipo == Tipo::Simbolo && t.testo == QLatin1String(simbolo);
}

bool EConfronto(const Token& t)
{
    static const char* const operatori[] = {"=", "<", ">", "<=", ">=", "<>", "!="};
    for (const char* o : operatori)
        if (ESimbolo(t, o))
            return true;
    return false;
}

bool EParolaIn(const Token& t, std::initializer_list<const char*> parole)
{
    if (t.tipo != Tipo::Parola)
        return false;
    for (const char* p : parole)
        if (t.testo.compare(QLatin1String(p), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Where the operands of "&" end: Jet's & binds looser than arithmetic and tighter than
// comparison and logic.
bool ConfineConcatenazione(const Token& t)
{
    // Arithmetic signs are not boundaries, so in a & b + 1 the second operand is the whole of b +
    // 1, giving JetConcat(a, b + 1).
    return ESimbolo(t, ",") || EConfronto(t)
           || EParolaIn(t, {"AND", "OR", "NOT", "XOR", "LIKE", "BETWEEN", "IS", "IN", "SELECT", "DISTINCT",
                            "DISTINCTROW", "ALL", "FROM", "WHERE", "ORDER", "BY", "GROUP", "HAVING", "AS", "ON",
                            "THEN", "ELSE", "WHEN", "CASE", "END", "UNION", "ASC", "DESC", "SET", "VALUES", "INTO",
                            "ESCAPE", "COLLATE"});
}

bool TipoTesto(const Token& t)
{
    return EParolaIn(t, {"TEXT", "CHAR", "VARCHAR", "NVARCHAR", "NCHAR", "CHARACTER", "STRING", "MEMO",
                         "LONGTEXT", "LONGCHAR", "NOTE", "CLOB"});
}

// Embedded double quotes are doubled, so a"b becomes "a""b" and cannot end the identifier early.
QString Identificatore(const QString& nome)
{
    QString q = nome;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString Letterale(const QString& testo)
{
    QString q = testo;
    q.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

// ---------------------------------------------------------------------------------
// Translation of one statement

class Traduttore {
public:
    // An instance serves a single statement: translating cuts the token list and sets fields that
    // are not reset afterwards.
    explicit Traduttore(std::vector<Token> t) : t_(std::move(t)) {}

    IstruzioneTradotta Traduci(bool aggiungiRowid);

private:
    bool Struttura();
    void TogliOrdiniUnione();
    void RiconosciTabellaSemplice();
    void RiconosciCreaTabella();
    QString Emetti(int a, int b, bool colonneTabella);
    QString EmettiUnita(int i);
    QString EmettiToken(int i);
    QString EmettiConcatenazione(const std::vector<int>& unita, int a, int b);
    QString EmettiColonna(const std::vector<int>& unita, int a, int b);
    int SigPrima(int i) const;
    int SigDopo(int i) const;
    // Index just past the unit at i, where a parenthesised group counts as one unit. Needs
    // chiusa_, so Struttura must have succeeded.
    int FineUnita(int i) const { return ESimbolo(t_[i], "(") ? chiusa_[i] + 1 : i + 1; }

    std::vector<Token> t_;
    std::vector<int> chiusa_;   // for "(": index of its ")"
    std::vector<int> apertura_; // innermost "(" around each token, -1 at top level
    // Tokens left out of the output. They stay in t_ so that the indexes held in the other tables
    // remain valid.
    std::vector<bool> tolto_;
    int select_ = -1;           // SELECT that gets the rowid
    QString tabella_;
    int gruppoColonne_ = -1;    // "(" of the column list of CREATE TABLE
    // Set while the text is being written, which carries on regardless; Traduci looks at it at the
    // end and drops the text.
    int errore_ = 0;
    QString descrizione_;
};

// Nearest earlier token that is neither blank nor struck out, or -1. It does not stop at
// parentheses, which lets callers look at what precedes a group.
int Traduttore::SigPrima(int i) const
{
    for (--i; i >= 0; --i)
        if (t_[i].tipo != Tipo::Spazio && !tolto_[i])
            return i;
    return -1;
}

// Mirror of SigPrima. Passing -1 finds the first significant token of the statement.
int Traduttore::SigDopo(int i) const
{
    for (++i; i < static_cast<int>(t_.size()); ++i)
        if (t_[i].tipo != Tipo::Spazio && !tolto_[i])
            return i;
    return -1;
}

// Pairs parentheses with a stack and fails if any is left over. For f(a(b)), tokens 0 to 6,
// chiusa_[1] is 6, chiusa_[3] is 5 and apertura_[4] is 3.
bool Traduttore::Struttura()
{
    const int n = static_cast<int>(t_.size());
    chiusa_.assign(n, -1);
    apertura_.assign(n, -1);
    tolto_.assign(n, false);
    std::vector<int> pila;
    for (int i = 0; i < n; ++i) {
        apertura_[i] = pila.empty() ? -1 : pila.back();
        if (ESimbolo(t_[i], "(")) {
            pila.push_back(i);
        } else if (ESimbolo(t_[i], ")")) {
            if (pila.empty())
                return false;
            chiusa_[pila.back()] = i;
            pila.pop_back();
            // A closing parenthesis belongs to the level outside its group, like its opening one,
            // so both count as top level when the group does.
            apertura_[i] = pila.empty() ? -1 : pila.back();
        }
    }
    return pila.empty();
}

// Jet let every branch of a UNION carry its ORDER BY; only the last one orders the result.
void Traduttore::TogliOrdiniUnione()
{
    // Only UNIONs outside parentheses split the statement; an ORDER BY inside a subquery is left
    // alone.
    std::vector<int> unioni;
    for (int i = 0; i < static_cast<int>(t_.size()); ++i)
        if (apertura_[i] < 0 && E(t_[i], "UNION"))
            unioni.push_back(i);
    int inizio = 0;
    // Each pass covers the branch that ends at a UNION, so the last branch is never visited and
    // keeps its ORDER BY.
    for (const int u : unioni) {
        for (int i = inizio; i < u; ++i) {
            if (apertura_[i] < 0 && E(t_[i], "ORDER")) {
                const int by = SigDopo(i);
                if (by >= 0 && by < u && E(t_[by], "BY")) {
                    int da = i;
                    while (da > inizio && t_[da - 1].tipo == Tipo::Spazio)
                        --da;
                    // The blanks before ORDER go, but those before UNION stay, so the words do not
                    // run together: "FROM t ORDER BY a UNION" becomes "FROM t UNION".
                    int fine = u;
                    while (fine > i && t_[fine - 1].tipo == Tipo::Spazio)
                        --fine;
                    for (int k = da; k < fine; ++k)
                        tolto_[k] = true;
                    break;
                }
            }
        }
        inizio = u + 1;
    }
}

// Sets select_ and tabella_ only when each result row is one row of a single table, since only
// then does a rowid identify it. Any doubt returns early and leaves both unset, which means no
// rowid is added.
void Traduttore::RiconosciTabellaSemplice()
{
    // Only top-level tokens are collected, so a FROM or JOIN inside a subquery does not disqualify
    // the statement.
    std::vector<int> sig;
    for (int i = 0; i < static_cast<int>(t_.size()); ++i)
        if (t_[i].tipo != Tipo::Spazio && apertura_[i] < 0)
            sig.push_back(i);
    if (sig.size() < 4 || !E(t_[sig[0]], "SELECT")
        || EParolaIn(t_[sig[1]], {"DISTINCT", "DISTINCTROW", "ALL", "TOP"}))
        return;
    int from = -1;
    for (size_t k = 1; k < sig.size(); ++k) {
        const Token& t = t_[sig[k]];
        if (EParolaIn(t, {"UNION", "GROUP", "HAVING", "JOIN", "INNER", "LEFT", "RIGHT", "OUTER", "CROSS",
                          "NATURAL", "INTERSECT", "EXCEPT"}))
            return;
        if (E(t, "FROM")) {
            if (from >= 0)
                return;
            from = static_cast<int>(k);
        }
    }
    if (from < 0 || from + 1 >= static_cast<int>(sig.size()))
        return;
    const Token& tabella = t_[sig[from + 1]];
    // A bracketed name is accepted even if it spells a keyword; a bare keyword or the "(" of a
    // derived table is not.
    if (tabella.tipo != Tipo::Nome && (tabella.tipo != Tipo::Parola || ConfineConcatenazione(tabella)))
        return;
    // An alias, a comma or a dot after the table name also ends the attempt here.
    if (from + 2 < static_cast<int>(sig.size()) && !EParolaIn(t_[sig[from + 2]], {"WHERE", "ORDER"}))
        return;
    // This scan includes parenthesised tokens, so the Sum in Nz(Sum(x)) is found. The word must be
    // followed by "(", so a column merely called Count does not matter.
    for (int i = sig[0] + 1; i < sig[from]; ++i) {
        if (EParolaIn(t_[i], {"COUNT", "SUM", "AVG", "MIN", "MAX", "FIRST", "LAST", "STDEV", "STDEVP", "VAR",
                              "VARP", "TOTAL", "GROUP_CONCAT"})) {
            const int dopo = SigDopo(i);
            if (dopo >= 0 && ESimbolo(t_[dopo], "("))
                return;
        }
    }
    select_ = sig[0];
    tabella_ = tabella.testo;
}

// Finds the first "(" after CREATE TABLE, with or without TEMP. Meeting AS first means the table
// is built from a query, so there is no column list to treat.
void Traduttore::RiconosciCreaTabella()
{
    const int a = SigDopo(-1);
    if (a < 0 || !E(t_[a], "CREATE"))
        return;
    int b = SigDopo(a);
    if (b >= 0 && EParolaIn(t_[b], {"TEMP", "TEMPORARY"}))
        b = SigDopo(b);
    if (b < 0 || !E(t_[b], "TABLE"))
        return;
    for (int i = b + 1; i < static_cast<int>(t_.size()); ++i) {
        if (ESimbolo(t_[i], "(")) {
            gruppoColonne_ = i;
            return;
        }
        if (E(t_[i], "AS"))
            return;
    }
}

QString Traduttore::EmettiToken(int i)
{
    const Token& t = t_[i];
    switch (t.tipo) {
    case Tipo::Nome:
        return Identificatore(t.testo);
    case Tipo::Stringa: {
        QString s = Letterale(t.testo);
        const int prima = SigPrima(i);
        // A literal followed by its own COLLATE is left alone, so that the explicit collation
        // stands.
        const int dopo = SigDopo(i);
        if (dopo >= 0 && E(t_[dopo], "COLLATE"))
            return s;
        // A literal next to a comparison operator gets NOCASE, to compare as Jet does without
        // regard to case: Nome = "Rossi" becomes Nome = 'Rossi' COLLATE NOCASE.
        bool confronto = (prima >= 0 && EConfronto(t_[prima])) || (dopo >= 0 && EConfronto(t_[dopo]));
        const int gruppo = apertura_[i];
        // Literals in an IN list have no operator beside them, so the token before the enclosing
        // "(" is checked instead.
        if (!confronto && gruppo >= 0 && prima >= 0 && (ESimbolo(t_[prima], "(") || ESimbolo(t_[prima], ","))) {
            const int primaGruppo = SigPrima(gruppo);
            confronto = primaGruppo >= 0 && E(t_[primaGruppo], "IN");
        }
        if (confronto)
            s += QLatin1String(" COLLATE NOCASE");
        return s;
    }
    case Tipo::Parola: {
        // Jet's True is -1, not SQLite's 1. After a dot or AS, or before "(" or a dot, the word is
        // a name and is kept.
        const bool vero = E(t, "TRUE");
        if (vero || E(t, "FALSE")) {
            const int prima = SigPrima(i);
            const int dopo = SigDopo(i);
            const bool nome = (prima >= 0 && (ESimbolo(t_[prima], ".") || E(t_[prima], "AS")))
                              || (dopo >= 0 && (ESimbolo(t_[dopo], "(") || ESimbolo(t_[dopo], ".")));
            if (!nome)
                return vero ? QStringLiteral("-1") : QStringLiteral("0");
        }
        if (E(t, "DISTINCTROW"))
            return QStringLiteral("DISTINCT");
        // The rowid goes in front of the selected columns, so it is the first column of the result
        // and shifts the others by one.
        if (i == select_)
            return t.testo + QLatin1String(" rowid,");
        return t.testo;
    }
    default:
        return t.testo;
    }
}

QString Traduttore::EmettiUnita(int i)
{
    if (!ESimbolo(t_[i], "("))
        return EmettiToken(i);
    // Emetti stops before the closing parenthesis, so it is added back here. The column-list
    // treatment applies to that one group, not to groups nested in it.
    return QLatin1Char('(') + Emetti(i + 1, chiusa_[i], i == gruppoColonne_) + QLatin1Char(')');
}

// One run "a & b & c" between two boundaries, as JetConcat(a, b, c).
QString Traduttore::EmettiConcatenazione(const std::vector<int>& unita, int a, int b)
{
    // Here a and b index unita, not t_. Outer blanks are kept outside the call, so "SELECT a & b
    // FROM t" becomes "SELECT JetConcat(a, b) FROM t" with its words still apart.
    QString prima;
    while (a < b && t_[unita[a]].tipo == Tipo::Spazio)
        prima += t_[unita[a++]].testo;
    QString dopo;
    while (b > a && t_[unita[b - 1]].tipo == Tipo::Spazio)
        dopo.prepend(t_[unita[--b]].testo);
    QStringList operandi;
    QString operando;
    // The extra pass at k == b closes the last operand; testing k == b first avoids reading unita
    // at b, which may be past its end.
    for (int k = a; k <= b; ++k) {
        if (k == b || ESimbolo(t_[unita[k]], "&")) {
            // Reached for input such as "a & & b" or a leading or trailing "&".
            if (operando.trimmed().isEmpty()) {
                errore_ = 3075;
                descrizione_ = QStringLiteral("Operando mancante per l'operatore &");
            }
            operandi << operando.trimmed();
            operando.clear();
        } else {
            operando += EmettiUnita(unita[k]);
        }
    }
    return prima + QLatin1String("JetConcat(") + operandi.join(QLatin1String(", ")) + QLatin1Char(')') + dopo;
}

// A column definition of CREATE TABLE: a text type gets COLLATE NOCASE unless it has a
// collation of its own; MEMO gets text affinity.
QString Traduttore::EmettiColonna(const std::vector<int>& unita, int a, int b)
{
    // Positions of the significant units: the first is taken as the column name and the second as
    // its type.
    std::vector<int> sig;
    bool haCollate = false;
    for (int k = a; k < b; ++k) {
        if (t_[unita[k]].tipo != Tipo::Spazio)
            sig.push_back(k);
        haCollate = haCollate || E(t_[unita[k]], "COLLATE");
    }
    const bool testo = sig.size() >= 2 && t_[unita[sig[0]]].tipo != Tipo::Simbolo && TipoTesto(t_[unita[sig[1]]]);
    int dopoTipo = -1;
    if (testo) {
        dopoTipo = sig[1];
        if (sig.size() >= 3 && sig[2] == sig[1] + 1 && ESimbolo(t_[unita[sig[2]]], "("))
            dopoTipo = sig[2];
    }
    QString out;
    for (int k = a; k < b; ++k) {
        // SQLite gives text affinity to a declared type containing "TEXT"; MEMO alone would get
        // numeric affinity. Testing the position leaves a column that is itself named Memo
        // unchanged.
        if (testo && k == sig[1] && E(t_[unita[k]], "MEMO"))
            out += QLatin1String("MEMO TEXT");
        else
            out += EmettiUnita(unita[k]);
        // The collation is placed before any constraints: Nome TEXT(50) NOT NULL becomes Nome
        // TEXT(50) COLLATE NOCASE NOT NULL.
        if (k == dopoTipo && !haCollate)
            out += QLatin1String(" COLLATE NOCASE");
    }
    return out;
}

// Writes tokens a to b - 1, cutting the level into runs at its boundaries: commas in a column
// list, otherwise the ends of "&" operands. So a & b = c gives JetConcat(a, b) = c. A level
// without "&" is a single run, copied unit by unit.
QString Traduttore::Emetti(int a, int b, bool colonneTabella)
{
    // The units of this level: single tokens and whole "( ... )" groups.
    std::vector<int> unita;
    bool concatena = false;
    // Groups are stepped over whole, so an "&" inside parentheses does not count at this level; it
    // is dealt with when the group itself is written.
    for (int i = a; i < b; i = FineUnita(i)) {
        if (tolto_[i])
            continue;
        unita.push_back(i);
        concatena = concatena || ESimbolo(t_[i], "&");
    }
    const int n = static_cast<int>(unita.size());
    QString out;
    int inizio = 0;
    // The pass at k == n closes the last run, which has no boundary token after it.
    for (int k = 0; k <= n; ++k) {
        const bool confine = k == n
                             || (colonneTabella ? ESimbolo(t_[unita[k]], ",")
                                                : concatena && ConfineConcatenazione(t_[unita[k]]));
        if (!confine)
            continue;
        bool run = false;
        // Checked for each run, because an "&" elsewhere on the level must not wrap this one in
        // JetConcat.
        for (int m = inizio; m < k; ++m)
            run = run || ESimbolo(t_[unita[m]], "&");
        if (colonneTabella)
            out += EmettiColonna(unita, inizio, k);
        else if (run)
            out += EmettiConcatenazione(unita, inizio, k);
        else
            for (int m = inizio; m < k; ++m)
                out += EmettiUnita(unita[m]);
        if (k < n)
            out += EmettiToken(unita[k]);
        inizio = k + 1;
    }
    return out;
}

// The order matters: cut at the semicolon, pair the parentheses, strike out and recognise, and
// only then write, since writing reads what all the earlier steps have set.
IstruzioneTradotta Traduttore::Traduci(bool aggiungiRowid)
{
    IstruzioneTradotta r;
    // The statement ends at its first ";": only blanks may follow.
    for (size_t i = 0; i < t_.size(); ++i) {
        if (t_[i].tipo != Tipo::PuntoVirgola)
            continue;
        // Blanks and further semicolons may follow; anything else is refused with 3142. A ";"
        // inside a string is part of that string's token and never gets here.
        for (size_t k = i + 1; k < t_.size(); ++k) {
            if (t_[k].tipo != Tipo::Spazio && t_[k].tipo != Tipo::PuntoVirgola) {
                r.errore = 3142;
                r.descrizione = QStringLiteral("Caratteri trovati dopo la fine dell'istruzione SQL");
                return r;
            }
        }
        t_.resize(i);
        break;
    }
    if (!Struttura()) {
        r.errore = 3075;
        r.descrizione = QStringLiteral("Parentesi non bilanciate nell'istruzione SQL");
        return r;
    }
    TogliOrdiniUnione();
    if (aggiungiRowid)
        RiconosciTabellaSemplice();
    RiconosciCreaTabella();
    const QString testo = Emetti(0, static_cast<int>(t_.size()), false);
    if (errore_ != 0) {
        r.errore = errore_;
        r.descrizione = descrizione_;
        return r;
    }
    r.testo = testo.trimmed().toUtf8();
    // Tells the caller that the first result column is the added rowid.
    r.conRowid = select_ >= 0;
    r.tabella = tabella_;
    return r;
}

} // namespace

// Returns a copy of the cached result when the same text was already translated on this thread.
IstruzioneTradotta TraduciJet(const QString& jet, bool aggiungiRowid)
{
    // One cache per thread needs no locking. There are two because the same statement can
    // translate differently with and without the rowid.
    thread_local QHash<QString, IstruzioneTradotta> cache[2];
    QHash<QString, IstruzioneTradotta>& c = cache[aggiungiRowid ? 1 : 0];
    const auto trovata = c.constFind(jet);
    if (trovata != c.cend())
        return *trovata;

    std::vector<Token> token;
    IstruzioneTradotta r;
    if (!Tokenizza(jet, token)) {
        r.errore = 3075;
        r.descrizione = QStringLiteral("Testo o nome tra parentesi quadre non chiuso nell'istruzione SQL");
    } else {
        r = Traduttore(std::move(token)).Traduci(aggiungiRowid);
    }
    // The cache is emptied completely once it holds 513 entries, which bounds its size when
    // statement texts keep changing.
    if (c.size() > 512)
        c.clear();
    c.insert(jet, r);
    return r;
}
