/*
 * Gives SQLite the functions that Jet queries use, with the results of Visual Basic, and offers
 * some of them to C++ callers. RegistraFunzioniJet installs the wrappers on a connection, which
 * needs them before it prepares a statement that calls them. A wrapper settles Null first, reads
 * its arguments through Numerico or Testo, and answers with a value or with an error text that
 * starts with its number. Formatting goes from mask text to sections, then from the number's
 * decimal digits through rounding to the layout. The only thing kept between rows is the parsed
 * mask, which SQLite holds for the statement.
 */
#include "foundation/jet_functions.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------
// Format

struct Elemento {
    // One piece of a mask; `testo` is filled only for Letterale.
    enum Tipo { Zero, Cancelletto, Punto, Virgola, Percento, Letterale } tipo;
    std::string testo;
};

// One section of a mask: its elements in order and the counts LeggiSezione derives from them. The
// minimums are the digits printed even when they are zero. "#,##0.0#" gives interi 4, minimoInteri
// 1, decimali 2, minimoDecimali 1 and migliaia true.
struct Sezione {
    std::vector<Elemento> elementi;
    int interi = 0;    // integer digit placeholders
    int decimali = 0;  // decimal digit placeholders
    int minimoInteri = 0;
    int minimoDecimali = 0;
    int percento = 0;
    bool punto = false;
    bool migliaia = false;
};

// The sections by position: positive numbers, negative numbers, zero. FormattaNumero falls back on
// the first when the one it wants is missing or empty.
struct Maschera {
    std::vector<Sezione> sezioni; // empty: general format
};

// Works in two passes: the first splits the text into elements, the second counts the
// placeholders, because grouping and minimums depend on what stands on both sides. The text must
// already be free of separating semicolons.
Sezione LeggiSezione(const std::string& s)
{
    Sezione z;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            // A quote that is never closed takes the rest of the section as literal text.
            const size_t fine = s.find('"', i + 1);
            const size_t f = fine == std::string::npos ? s.size() : fine;
            z.elementi.push_back({Elemento::Letterale, s.substr(i + 1, f - i - 1)});
            i = f;
        } else if (c == '\\' && i + 1 < s.size()) {
            // The escaped character loses its special meaning. A backslash at the very end escapes
            // nothing and is printed as itself.
            z.elementi.push_back({Elemento::Letterale, s.substr(++i, 1)});
        } else if (c == '0' || c == '#') {
            z.elementi.push_back({c == '0' ? Elemento::Zero : Elemento::Cancelletto, {}});
        } else if (c == '.' && !z.punto) {
            // Only the first point separates the decimals; a later one becomes a literal.
            z.punto = true;
            z.elementi.push_back({Elemento::Punto, {}});
        } else if (c == ',') {
            z.elementi.push_back({Elemento::Virgola, {}});
        } else if (c == '%') {
            ++z.percento;
            z.elementi.push_back({Elemento::Percento, {}});
        } else {
            // Literals are taken byte by byte; the bytes of a longer UTF-8 character follow one
            // another and join again in the output.
            z.elementi.push_back({Elemento::Letterale, std::string(1, c)});
        }
    }
    bool dopoPunto = false;
    int primoZero = -1;
    int primaCifra = -1;
    int ultimaCifra = -1;
    for (size_t k = 0; k < z.elementi.size(); ++k) {
        const Elemento& e = z.elementi[k];
        if (e.tipo == Elemento::Punto) {
            dopoPunto = true;
        } else if (e.tipo == Elemento::Zero || e.tipo == Elemento::Cancelletto) {
            if (dopoPunto) {
                // A 0 forces every decimal up to its own place, so "0.#0" always prints two.
                ++z.decimali;
                if (e.tipo == Elemento::Zero)
                    z.minimoDecimali = z.decimali;
            } else {
                if (primaCifra < 0)
                    primaCifra = static_cast<int>(k);
                ultimaCifra = static_cast<int>(k);
                // Holds how many placeholders precede the first 0; from there on each one forces a
                // digit. "#0#" has interi 3 and primoZero 1, hence minimoInteri 2.
                if (e.tipo == Elemento::Zero && primoZero < 0)
                    primoZero = z.interi;
                ++z.interi;
            }
        }
    }
    if (primoZero >= 0)
        z.minimoInteri = z.interi - primoZero;
    // A comma asks for grouping only between the first and last integer placeholder. Elsewhere it
    // has no effect, and it is never printed at its own place.
    for (int k = primaCifra + 1; primaCifra >= 0 && k < ultimaCifra; ++k)
        if (z.elementi[static_cast<size_t>(k)].tipo == Elemento::Virgola)
            z.migliaia = true;
    return z;
}

// The named formats become ordinary masks; a blank text or "General Number" gives no sections,
// which FormattaNumero takes as the general format.
Maschera LeggiMaschera(const std::string& testo)
{
    Maschera m;
    std::string s = testo;
    const QString nome = QString::fromUtf8(testo).trimmed();
    if (nome.isEmpty() || nome.compare(QLatin1String("General Number"), Qt::CaseInsensitive) == 0)
        return m;
    if (nome.compare(QLatin1String("Fixed"), Qt::CaseInsensitive) == 0)
        s = "0.00";
    else if (nome.compare(QLatin1String("Standard"), Qt::CaseInsensitive) == 0)
        s = "#,##0.00";
    else if (nome.compare(QLatin1String("Percent"), Qt::CaseInsensitive) == 0)
        s = "0.00%";
    std::string parte;
    bool virgolette = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"')
            virgolette = !virgolette;
        // The pair is copied whole, backslash included: an escaped semicolon does not split, an
        // escaped quote does not open a text, and LeggiSezione still sees the escape.
        if (c == '\\' && !virgolette && i + 1 < s.size()) {
            parte += c;
            parte += s[++i];
            continue;
        }
        if (c == ';' && !virgolette) {
            m.sezioni.push_back(LeggiSezione(parte));
            parte.clear();
            continue;
        }
        parte += c;
    }
    // The last section is added even when empty: "0;" gives two, and the empty second one counts
    // as absent, so -5 prints "-5".
    m.sezioni.push_back(LeggiSezione(parte));
    return m;
}

// |x| as its 15 significant decimal digits, split at the decimal point.
void Scomponi(double ax, std::string& intera, std::string& frazione)
{
    char buf[40];
    // One digit before the point and 14 after it make the 15. For 123.45 the text is
    // 1.23450000000000e+02: the exponent 2 puts three digits before the point, giving "123" and
    // "450000000000".
    const auto res = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::scientific, 14);
    const std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
    std::string cifre;
    cifre += s[0];
    const size_t e = s.find('e');
    cifre.append(s.substr(2, e - 2));
    int esponente = 0;
    // std::from_chars reads a minus but refuses a plus, so the plus is stepped over.
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), esponente);
    const int nInteri = esponente + 1;
    const int n = static_cast<int>(cifre.size());
    // Below 1 the integer part is empty and zeros lead the fraction: 0.05 has exponent -2, so one
    // zero goes before the digits and the fraction starts "05".
    if (nInteri <= 0) {
        intera.clear();
        frazione = std::string(static_cast<size_t>(-nInteri), '0') + cifre;
    } else if (nInteri >= n) {
        intera = cifre + std::string(static_cast<size_t>(nInteri - n), '0');
        frazione.clear();
    } else {
        intera = cifre.substr(0, static_cast<size_t>(nInteri));
        frazione = cifre.substr(static_cast<size_t>(nInteri));
    }
}

// Half away from zero at `decimali` digits of the fraction.
void Arrotonda(std::string& intera, std::string& frazione, int decimali)
{
    const size_t d = static_cast<size_t>(decimali);
    // With no digits to drop, zeros fill the fraction up to the wanted length.
    if (frazione.size() <= d) {
        frazione.resize(d, '0');
        return;
    }
    // The decision is made on decimal digits, not on the binary value: 1.005 at two decimals has 5
    // as its third digit and becomes 1.01, although the double lies slightly below 1.005.
    const bool su = frazione[d] >= '5';
    frazione.resize(d);
    if (!su)
        return;
    // Both parts are joined so that a carry can cross the point: 9.96 at one decimal gives "99",
    // which turns into "100" and splits into "10" and "0".
    std::string tutto = intera + frazione;
    int i = static_cast<int>(tutto.size()) - 1;
    while (i >= 0 && tutto[static_cast<size_t>(i)] == '9')
        tutto[static_cast<size_t>(i--)] = '0';
    // No digit was left to raise: all were 9, or there were none, as for 0.5 at no decimals, which
    // becomes 1.
    if (i < 0)
        tutto.insert(tutto.begin(), '1');
    else
        ++tutto[static_cast<size_t>(i)];
    intera = tutto.substr(0, tutto.size() - d);
    frazione = tutto.substr(tutto.size() - d);
}

// Lays out the absolute value of `x`; `segno` asks for a minus, which is dropped when no digit
// other than zero is left, so -0.001 under "0.00" prints "0.00".
std::string FormattaSezione(double x, const Sezione& z, bool segno)
{
    double ax = std::fabs(x);
    // Scaled before the digits are taken, so that rounding acts on what is shown: 0.125 under "0%"
    // becomes 12.5 and prints "13%".
    for (int p = 0; p < z.percento; ++p)
        ax *= 100;
    std::string intera;
    std::string frazione;
    Scomponi(ax, intera, frazione);
    Arrotonda(intera, frazione, z.decimali);
    // Leading zeros go first and return only as far as the mask demands: 7 under "000" gives
    // "007", and 0.5 under "#.00" gives ".50".
    const size_t primo = intera.find_first_not_of('0');
    intera = primo == std::string::npos ? std::string() : intera.substr(primo);
    if (static_cast<int>(intera.size()) < z.minimoInteri)
        intera.insert(0, static_cast<size_t>(z.minimoInteri) - intera.size(), '0');
    const bool nonZero = intera.find_first_not_of('0') != std::string::npos
                         || frazione.find_first_not_of('0') != std::string::npos;
    // Commas go in from the right, so the places still to come do not shift: 1234567 gets one at
    // 4, then one at 1.
    if (z.migliaia)
        for (int k = static_cast<int>(intera.size()) - 3; k > 0; k -= 3)
            intera.insert(static_cast<size_t>(k), 1, ',');
    // Drops the zeros that only a # asked for. The point is still printed: 2 under "0.#" gives
    // "2.".
    while (static_cast<int>(frazione.size()) > z.minimoDecimali && frazione.back() == '0')
        frazione.pop_back();

    // Integer digits from the right, one per placeholder; the first takes the rest
    // (all of them when grouped).
    const int nIntere = static_cast<int>(intera.size());
    // Digits are shared out this way so that literals between placeholders keep their place: 12345
    // under "00-00" gives "12" to the first placeholder and one digit to each of the others,
    // printing "123-45".
    const int primaParte = z.migliaia ? nIntere : std::max(0, nIntere - (z.interi - 1));

    std::string out;
    out.reserve(intera.size() + frazione.size() + 16);
    // The minus comes before everything, leading literals included.
    if (segno && nonZero)
        out += '-';
    int ci = 0;
    int cd = 0;
    bool dopoPunto = false;
    for (const Elemento& e : z.elementi) {
        switch (e.tipo) {
        case Elemento::Letterale:
            out += e.testo;
            break;
        case Elemento::Percento:
            out += '%';
            break;
        case Elemento::Virgola:
            break;
        case Elemento::Punto:
            // A mask such as ".00" has no placeholder for the integer digits, so they are written
            // before the point: 12.5 gives "12.50".
            if (z.interi == 0)
                out += intera;
            out += '.';
            dopoPunto = true;
            break;
        case Elemento::Zero:
        case Elemento::Cancelletto:
            if (dopoPunto) {
                // The fraction may be shorter than the placeholders after its optional zeros were
                // dropped; those left over print nothing.
                if (cd < static_cast<int>(frazione.size()))
                    out += frazione[static_cast<size_t>(cd)];
                ++cd;
            } else if (ci++ == 0) {
                out.append(intera, 0, static_cast<size_t>(primaParte));
            } else if (!z.migliaia) {
                // placeholder ci-1 of interi takes the digit at nIntere - (interi - (ci-1))
                const int i = nIntere - (z.interi - (ci - 1));
                // A number with fewer digits than placeholders leaves the leading ones without a
                // digit: 5 under "###" prints only at the last.
                if (i >= 0 && i >= primaParte)
                    out += intera[static_cast<size_t>(i)];
            }
            break;
        }
    }
    return out;
}

std::string FormattaNumero(double x, const Maschera& m)
{
    // Infinities and NaN have no digits to lay out, so they take the general text whatever the
    // mask.
    if (m.sezioni.empty() || !std::isfinite(x))
        return TestoGeneraleJet(x).toStdString();
    const auto& s = m.sezioni;
    auto vuota = [](const Sezione& z) { return z.elementi.empty(); };
    // The negative section shows the sign in its own way, so no minus is added: -5 under "0;(0)"
    // gives "(5)".
    if (x < 0 && s.size() >= 2 && !vuota(s[1]))
        return FormattaSezione(x, s[1], false);
    // Only an exact zero comes here; 0.001 stays with the first section even if it rounds to zero.
    if (x == 0 && s.size() >= 3 && !vuota(s[2]))
        return FormattaSezione(x, s[2], false);
    return FormattaSezione(x, s[0], x < 0);
}

bool NumeroDaTesto(QStringView testo, double& valore)
{
    const QString t = testo.trimmed().toString();
    if (t.isEmpty())
        return false;
    bool ok = false;
    valore = t.toDouble(&ok);
    return ok;
}

// The largest 64-bit signed integer counted in ten-thousandths. It is compared with the absolute
// value, so both signs share one bound.
constexpr double LimiteValuta = 922337203685477.5807;

// Error 6 reports an overflow. Rounding goes to the even neighbour: 0.03125 scales to 312.5 and
// gives 0.0312.
EsitoValuta CCurNumero(double x)
{
    if (!std::isfinite(x) || std::fabs(x) > LimiteValuta)
        return {std::nullopt, 6};
    return {std::nearbyint(x * 10000.0) / 10000.0, 0}; // the FPU's default: half to even
}

// A text read exactly: blanks, sign, digits, ".", digits; an exponent goes through a double.
EsitoValuta CCurTesto(std::string_view t)
{
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    // Blank text is no error: it carries no value, and FunzioneCCur answers Null.
    if (t.empty())
        return {};
    size_t i = 0;
    bool negativo = false;
    if (t[i] == '+' || t[i] == '-')
        negativo = t[i++] == '-';
    const size_t inizioIntera = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9')
        ++i;
    std::string_view intera = t.substr(inizioIntera, i - inizioIntera);
    std::string_view frazione;
    if (i < t.size() && t[i] == '.') {
        const size_t inizio = ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        frazione = t.substr(inizio, i - inizio);
    }
    // Something follows the plain digits: either the whole text reads as a number, as "1e3" does,
    // or it is a type mismatch, as "12a" is.
    if (i < t.size()) {
        double x = 0;
        const auto r = std::from_chars(t.data(), t.data() + t.size(), x);
        if (r.ec != std::errc() || r.ptr != t.data() + t.size())
            return {std::nullopt, 13};
        return CCurNumero(x);
    }
    // A sign or a point with no digit is not a number.
    if (intera.empty() && frazione.empty())
        return {std::nullopt, 13};
    while (!intera.empty() && intera.front() == '0')
        intera.remove_prefix(1);
    if (intera.size() > 15)
        return {std::nullopt, 6};
    long long scalato = 0;
    for (const char c : intera)
        scalato = scalato * 10 + (c - '0');
    // Goes on to ten-thousandths, with zeros for missing decimals: "1.5" becomes 15000.
    for (size_t k = 0; k < 4; ++k)
        scalato = scalato * 10 + (k < frazione.size() ? frazione[k] - '0' : 0);
    if (frazione.size() > 4) {
        const std::string_view resto = frazione.substr(4);
        // Further decimals round half to even on the text itself: "0.00015" is a half after an odd
        // 1 and gives 0.0002, "0.00005" gives 0, and "0.000050001" is over the half and gives
        // 0.0001.
        const bool oltreMeta = resto[0] > '5' || (resto[0] == '5' && resto.find_first_not_of('0', 1) != std::string_view::npos);
        const bool meta = resto[0] == '5' && !oltreMeta;
        if (oltreMeta || (meta && scalato % 2 != 0))
            ++scalato;
    }
    const double v = static_cast<double>(scalato) / 10000.0;
    if (v > LimiteValuta)
        return {std::nullopt, 6};
    return {negativo ? -v : v, 0};
}

// ---------------------------------------------------------------------------------
// SQLite functions

void RisultatoTesto(sqlite3_context* ctx, const QString& s)
{
    const QByteArray b = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which end with this function.
    sqlite3_result_text(ctx, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
}

// Makes the calling statement fail. SQLite copies the message, so the local string may end here;
// the wrapper must set no other result afterwards.
void Errore(sqlite3_context* ctx, int numero, const char* testo)
{
    // "#n: text": the database class reads the number back.
    std::string s(1, '#');
    s.append(std::to_string(numero)).append(": ").append(testo);
    sqlite3_result_error(ctx, s.c_str(), static_cast<int>(s.size()));
}

// False for Null, for blobs and for text that is no number; `x` is then not to be used.
bool Numerico(sqlite3_value* v, double& x)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        x = sqlite3_value_double(v);
        return true;
    case SQLITE_TEXT: {
        // The text is asked for before its length, because the first call may convert the value.
        // The length is in bytes, hence the division by two.
        const auto* p = static_cast<const char16_t*>(sqlite3_value_text16(v));
        return NumeroDaTesto(QStringView(p, sqlite3_value_bytes16(v) / 2), x);
    }
    default:
        return false;
    }
}

// A real goes through TestoGeneraleJet, so 2.0 reads "2" where SQLite would write "2.0". Callers
// deal with Null before they come here.
QString Testo(sqlite3_value* v)
{
    if (sqlite3_value_type(v) == SQLITE_FLOAT)
        return TestoGeneraleJet(sqlite3_value_double(v));
    const auto* p = static_cast<const char16_t*>(sqlite3_value_text16(v));
    return QString(reinterpret_cast<const QChar*>(p), sqlite3_value_bytes16(v) / 2);
}

// Null stays Null, and a value that is not a number is returned as it came, without using the
// mask.
void FunzioneFormat(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    double x = 0;
    if (!Numerico(argv[0], x)) {
        sqlite3_result_value(ctx, argv[0]);
        return;
    }
    // The mask is parsed once per statement and kept with it.
    const Maschera* maschera = argc > 1 ? static_cast<const Maschera*>(sqlite3_get_auxdata(ctx, 1)) : nullptr;
    Maschera locale;
    if (!maschera) {
        // A missing or Null mask leaves `testo` null and gives the general format.
        const char* testo = argc > 1 ? reinterpret_cast<const char*>(sqlite3_value_text(argv[1])) : nullptr;
        locale = LeggiMaschera(testo ? std::string(testo) : std::string());
        // This row works from the local mask: SQLite may discard the stored copy at once, even
        // inside sqlite3_set_auxdata.
        maschera = &locale;
        if (argc > 1)
            sqlite3_set_auxdata(ctx, 1, new Maschera(locale), [](void* p) { delete static_cast<Maschera*>(p); });
    }
    const std::string s = FormattaNumero(x, *maschera);
    sqlite3_result_text(ctx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

void FunzioneCCur(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    EsitoValuta e;
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        break;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        e = CCurNumero(sqlite3_value_double(argv[0]));
        break;
    default:
        e = CCurTesto(std::string_view(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])),
                                       static_cast<size_t>(sqlite3_value_bytes(argv[0]))));
    }
    if (e.errore == 13)
        Errore(ctx, 13, "Tipo non corrispondente in cCur");
    else if (e.errore != 0)
        Errore(ctx, e.errore, "Overflow in cCur");
    else if (!e.valore)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_double(ctx, *e.valore);
}

// SQLite calls this function for the LIKE operator with the pattern as the first argument and the
// text as the second, so "x LIKE p" arrives as like(p, x).
void FunzioneLike(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* p = static_cast<const char16_t*>(sqlite3_value_text16(argv[0]));
    const QStringView modello(p, sqlite3_value_bytes16(argv[0]) / 2);
    const auto* t = static_cast<const char16_t*>(sqlite3_value_text16(argv[1]));
    const QStringView testo(t, sqlite3_value_bytes16(argv[1]) / 2);
    sqlite3_result_int(ctx, LikeJet(testo, modello) ? 1 : 0);
}

// Joins like Visual Basic's &: a Null adds nothing, and the result is Null only when no argument
// has a value.
void FunzioneConcat(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    QString s;
    bool tuttiNull = true;
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            continue;
        tuttiNull = false;
        s += Testo(argv[i]);
    }
    if (tuttiNull)
        sqlite3_result_null(ctx);
    else
        RisultatoTesto(ctx, s);
}

// A Null or non-numeric condition counts as false. SQLite evaluates both branches before the call,
// so an error in the branch not chosen still fails the statement.
void FunzioneIIf(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    double x = 0;
    sqlite3_result_value(ctx, Numerico(argv[0], x) && x != 0 ? argv[1] : argv[2]);
}

// With one argument a Null becomes empty text, also where a number is expected.
void FunzioneNz(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) != SQLITE_NULL)
        sqlite3_result_value(ctx, argv[0]);
    else if (argc > 1)
        sqlite3_result_value(ctx, argv[1]);
    else
        sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
}

// Visual Basic's Val: the number at the start of the text, blanks ignored.
void FunzioneVal(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        Errore(ctx, 94, "Uso non valido di Null");
        return;
    }
    QString t = Testo(argv[0]);
    // Blanks go even from between digits: "1 2.5x" is read as 12.5.
    t.remove(QLatin1Char(' '));
    qsizetype fine = 0;
    if (fine < t.size() && (t[fine] == u'+' || t[fine] == u'-'))
        ++fine;
    bool punto = false;
    while (fine < t.size() && (t[fine].isDigit() || (t[fine] == u'.' && !punto))) {
        punto = punto || t[fine] == u'.';
        ++fine;
    }
    // The exponent counts only if a digit follows it: "3e2" gives 300, "3e" gives 3.
    if (fine < t.size() && (t[fine] == u'e' || t[fine] == u'E')) {
        qsizetype k = fine + 1;
        if (k < t.size() && (t[k] == u'+' || t[k] == u'-'))
            ++k;
        if (k < t.size() && t[k].isDigit()) {
            while (k < t.size() && t[k].isDigit())
                ++k;
            fine = k;
        }
    }
    bool ok = false;
    const double v = t.left(fine).toDouble(&ok);
    // A text that does not start with a number gives 0, not an error.
    sqlite3_result_double(ctx, ok ? v : 0.0);
}

enum class Conversione { Int, CInt, CLng, CDbl };

// Null passes through Int but is error 94 for the other conversions; text that is no number is
// error 13 for all four.
template <Conversione C>
void FunzioneNumerica(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        if (C == Conversione::Int)
            sqlite3_result_null(ctx);
        else
            Errore(ctx, 94, "Uso non valido di Null");
        return;
    }
    double x = 0;
    if (!Numerico(argv[0], x)) {
        Errore(ctx, 13, "Tipo non corrispondente");
        return;
    }
    switch (C) {
    case Conversione::Int:
        // Rounds down, not towards zero: Int(-2.5) is -3.
        sqlite3_result_double(ctx, std::floor(x));
        return;
    case Conversione::CDbl:
        sqlite3_result_double(ctx, x);
        return;
    case Conversione::CInt:
    case Conversione::CLng: {
        const double r = std::nearbyint(x); // half to even, as Visual Basic
        const double limite = C == Conversione::CInt ? 32767.0 : 2147483647.0;
        // The range is checked after rounding: for CInt 32767.4 passes as 32767, while 32767.5
        // rounds to 32768 and overflows. The lower bound reaches one further, to -32768.
        if (r > limite || r < -limite - 1) {
            Errore(ctx, 6, "Overflow");
            return;
        }
        sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(r));
        return;
    }
    }
}

void FunzioneCStr(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        Errore(ctx, 94, "Uso non valido di Null");
    else
        RisultatoTesto(ctx, Testo(argv[0]));
}

enum class Parte { Left, Right, Mid, Len, UCase, LCase };

template <Parte P>
void FunzioneTesto(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString s = Testo(argv[0]);
    // A negative or absent count becomes 0, so Left with -1 gives empty text.
    const auto n = [&](int i) { return argc > i ? qMax<qsizetype>(0, sqlite3_value_int64(argv[i])) : 0; };
    switch (P) {
    case Parte::Left:
        RisultatoTesto(ctx, s.left(n(1)));
        return;
    case Parte::Right:
        RisultatoTesto(ctx, s.right(n(1)));
        return;
    case Parte::Mid: {
        // Positions start at 1, so Mid of "abcd" from 2 for 2 gives "bc". A start of 0 or less is
        // error 5.
        const qsizetype da = n(1);
        if (da < 1) {
            Errore(ctx, 5, "Chiamata di routine o argomento non validi");
            return;
        }
        RisultatoTesto(ctx, argc > 2 ? s.mid(da - 1, n(2)) : s.mid(da - 1));
        return;
    }
    case Parte::Len:
        sqlite3_result_int64(ctx, s.size());
        return;
    case Parte::UCase:
        RisultatoTesto(ctx, s.toUpper());
        return;
    case Parte::LCase:
        RisultatoTesto(ctx, s.toLower());
        return;
    }
}

bool CifraOCarattere(QChar c, QStringView elenco)
{
    // elenco: the inside of [...] without a leading "!"
    const QChar f = c.toCaseFolded();
    for (qsizetype i = 0; i < elenco.size(); ++i) {
        // A hyphen makes a range only between two characters; at either end of the list it stands
        // for itself.
        if (i + 2 < elenco.size() && elenco[i + 1] == u'-') {
            const QChar da = elenco[i].toCaseFolded();
            const QChar a = elenco[i + 2].toCaseFolded();
            if ((f >= da && f <= a) || (c >= elenco[i] && c <= elenco[i + 2]))
                return true;
            // Skips to the end of the range; the loop then steps past it.
            i += 2;
        } else if (elenco[i].toCaseFolded() == f) {
            return true;
        }
    }
    return false;
}

// One pattern element at p[i] against the character c; `lunghezza` gets its length.
bool ElementoSingolo(QStringView p, qsizetype i, QChar c, qsizetype& lunghezza)
{
    const QChar e = p[i];
    lunghezza = 1;
    if (e == u'?')
        return true;
    if (e == u'#')
        return c >= u'0' && c <= u'9';
    if (e == u'[') {
        // Without a closing bracket the "[" is compared as an ordinary character below.
        const qsizetype chiusa = p.indexOf(u']', i + 1);
        if (chiusa > i) {
            lunghezza = chiusa - i + 1;
            QStringView elenco = p.mid(i + 1, chiusa - i - 1);
            const bool nega = !elenco.isEmpty() && elenco[0] == u'!';
            if (nega)
                elenco = elenco.mid(1);
            // With "!" the answer is reversed. "[]" therefore matches no character and "[!]"
            // matches any.
            return CifraOCarattere(c, elenco) != nega;
        }
    }
    return e.toCaseFolded() == c.toCaseFolded();
}

} // namespace

// Matches without recursion, remembering only the last star: on a mismatch that star takes one
// more character and the rest of the pattern is tried again. With "*bc" on "abcbc" the first "bc"
// leaves text over, so the star grows until it covers "abc" and the match ends at both ends.
bool LikeJet(QStringView testo, QStringView modello)
{
    qsizetype ti = 0;
    qsizetype pi = 0;
    qsizetype stella = -1;
    qsizetype segno = 0;
    while (ti < testo.size()) {
        if (pi < modello.size()) {
            if (modello[pi] == u'*') {
                stella = pi++;
                segno = ti;
                continue;
            }
            qsizetype lunghezza = 1;
            if (ElementoSingolo(modello, pi, testo[ti], lunghezza)) {
                ++ti;
                pi += lunghezza;
                continue;
            }
        }
        // Nothing before this point can stretch, so the mismatch is final.
        if (stella < 0)
            return false;
        pi = stella + 1;
        ti = ++segno;
    }
    // Stars left at the end of the pattern match the empty rest.
    while (pi < modello.size() && modello[pi] == u'*')
        ++pi;
    return pi == modello.size();
}

// The Format of the queries for C++ callers, with the same treatment of Null and of text that is
// no number. The mask is parsed at each call.
QVariant FormatJet(const QVariant& valore, const QString& maschera)
{
    if (valore.isNull())
        return {};
    double x = 0;
    switch (valore.typeId()) {
    case QMetaType::QString: {
        if (!NumeroDaTesto(valore.toString(), x))
            return valore.toString();
        break;
    }
    case QMetaType::Bool:
        // True counts as -1, as in Visual Basic.
        x = valore.toBool() ? -1 : 0;
        break;
    default:
        x = valore.toDouble();
    }
    return QString::fromStdString(FormattaNumero(x, LeggiMaschera(maschera.toStdString())));
}

EsitoValuta CCurJet(const QVariant& valore)
{
    if (valore.isNull())
        return {};
    if (valore.typeId() == QMetaType::Bool)
        return {valore.toBool() ? -1.0 : 0.0, 0};
    if (valore.typeId() == QMetaType::QString) {
        const QByteArray t = valore.toString().toUtf8();
        return CCurTesto(std::string_view(t.constData(), static_cast<size_t>(t.size())));
    }
    return CCurNumero(valore.toDouble());
}

// Fifteen significant digits hide the binary remainder: 0.1 + 0.2 reads "0.3". From 1E+15 upwards
// the text has an exponent.
QString TestoGeneraleJet(double valore)
{
    return QString::number(valore, 'G', 15);
}

// Stops at the first function SQLite refuses and returns its code; those registered before it stay
// on the connection.
int RegistraFunzioniJet(sqlite3* db)
{
    struct Funzione {
        const char* nome;
        int argomenti;
        void (*f)(sqlite3_context*, int, sqlite3_value**);
    };
    // SQLite tells functions apart by name and argument count, so each accepted count has its own
    // row; -1 accepts any number. The "like" row replaces the built-in LIKE on this connection.
    static const Funzione funzioni[] = {
        {"Format", 1, FunzioneFormat},
        {"Format", 2, FunzioneFormat},
        {"cCur", 1, FunzioneCCur},
        {"like", 2, FunzioneLike},
        {"JetConcat", -1, FunzioneConcat},
        {"IIf", 3, FunzioneIIf},
        {"Nz", 1, FunzioneNz},
        {"Nz", 2, FunzioneNz},
        {"Val", 1, FunzioneVal},
        {"Int", 1, FunzioneNumerica<Conversione::Int>},
        {"CInt", 1, FunzioneNumerica<Conversione::CInt>},
        {"CLng", 1, FunzioneNumerica<Conversione::CLng>},
        {"CDbl", 1, FunzioneNumerica<Conversione::CDbl>},
        {"CStr", 1, FunzioneCStr},
        {"Left", 2, FunzioneTesto<Parte::Left>},
        {"Right", 2, FunzioneTesto<Parte::Right>},
        {"Mid", 2, FunzioneTesto<Parte::Mid>},
        {"Mid", 3, FunzioneTesto<Parte::Mid>},
        {"Len", 1, FunzioneTesto<Parte::Len>},
        {"UCase", 1, FunzioneTesto<Parte::UCase>},
        {"LCase", 1, FunzioneTesto<Parte::LCase>},
    };
    for (const Funzione& f : funzioni) {
        // The deterministic flag lets SQLite reuse the result of a call with constant arguments,
        // and the innocuous one lets views and triggers call the functions even when the schema is
        // not trusted.
        const int rc = sqlite3_create_function_v2(db, f.nome, f.argomenti,
                                                  SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                                  f.f, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}
