/*
 * Converts between numbers and the texts users type, screens show and SQL statements carry, and
 * takes apart the separated texts and designations of motors and gear units. Typed text is scanned
 * into a mantissa and an exponent with "." as the mark, and LeggiDouble and ApplicaEsponente turn
 * these into a value. SeparatoreDecimale enters only when a text for display is written.
 * ConvertiNumero and ConvertiNumeroDoppio report a failure in a message box and give 0, while
 * NormalizzaNumero fails silently with an empty text.
 */
#include "foundation/numbers.h"

#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/ui_services.h"

#include <QRegularExpression>

#include <charconv>
#include <cfloat>
#include <cmath>
#include <string>

namespace {

// Why a conversion failed, in the words the user has always read.
const QString TipoNonCorrispondente = QStringLiteral("Tipo non corrispondente");
const QString Overflow = QStringLiteral("Overflow");
const QString UsoNonValidoNull = QStringLiteral("Utilizzo non valido di Null");

bool Cifra(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

bool SegnoDecimale(QChar c)
{
    return c == u',' || c == u'.';
}

// A whole text of digits, an optional leading "-" and an optional "." as a double.
// Too large a magnitude is an overflow; too small a one reads as 0.
enum class Lettura { Ok, NonNumero, Overflow };
struct Numero {
    double valore = 0;
    Lettura esito = Lettura::NonNumero;
};

Numero LeggiDouble(const std::string& testo)
{
    double valore = 0;
    const char* fine = testo.data() + testo.size();
    const auto [ptr, ec] = std::from_chars(testo.data(), fine, valore, std::chars_format::general);
    // Parsing stops at the first character that does not fit, so the whole text must have been
    // consumed: a lone "-" fails here, an empty text at the last check.
    if (ptr != fine)
        return {};
    if (ec == std::errc::result_out_of_range) {
        // The error code is the same for too large and too small; a non-zero digit before the
        // point means too large.
        const std::string intero = testo.substr(0, testo.find('.'));
        if (intero.find_first_of("123456789") != std::string::npos)
            return {0, Lettura::Overflow};
        return {0, Lettura::Ok};
    }
    if (ec != std::errc())
        return {};
    return {valore, Lettura::Ok};
}

// The general format, "." as the mark: what the scans below read and write.
QString FormatoGenerale(double valore, int cifre)
{
    // 'G' writes the exponent with a capital E, as in 1E+20, the only letter the scans take as an
    // exponent mark.
    return QString::number(valore, 'G', cifre);
}

// mantissa x 10^(+-esponente), written back as text as the system writes a double;
// nothing when the mantissa is not a number or the product does not fit.
struct Prodotto {
    std::string testo;
    Lettura esito = Lettura::NonNumero;
};

Prodotto ApplicaEsponente(const std::string& mantissa, const std::string& esponente, bool negativo)
{
    const Numero m = LeggiDouble(mantissa);
    if (m.esito != Lettura::Ok)
        return {{}, m.esito};
    const Numero e = LeggiDouble(esponente);
    if (e.esito != Lettura::Ok)
        return {{}, e.esito};
    // With mantissa "1.5", exponent "3" and `negativo` set this gives "0.0015". The finite check
    // also catches 0 times infinity, which is not a number.
    const double prodotto = m.valore * std::pow(10.0, negativo ? -e.valore : e.valore);
    if (!std::isfinite(prodotto))
        return {{}, Lettura::Overflow};
    return {FormatoGenerale(prodotto, 15).toStdString(), Lettura::Ok};
}

float ErroreConversione(const QString& descrizione)
{
    // The caller cannot tell this 0 from a converted zero; the message box is the only sign of the
    // failure.
    MsgBox(MessaggioProgramma("NUMERI MES CONVERSIONE") + descrizione);
    return 0;
}

float ErroreConversione(Lettura esito)
{
    return ErroreConversione(esito == Lettura::Overflow ? Overflow : TipoNonCorrispondente);
}

QString TestoDaConvertire(const QVariant& valore)
{
    switch (valore.typeId()) {
    case QMetaType::Float:
        // Seven digits hide the noise of widening: 0.1f as a double is 0.100000001490116, but
        // reads "0.1" here.
        return FormatoGenerale(static_cast<double>(valore.toFloat()), 7);
    case QMetaType::Double:
        return FormatoGenerale(valore.toDouble(), 15);
    default:
        return valore.toString();
    }
}

QStringView TrimSpazi(QStringView testo)
{
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (inizio < fine && testo[inizio] == u' ')
        ++inizio;
    while (fine > inizio && testo[fine - 1] == u' ')
        --fine;
    return testo.mid(inizio, fine - inizio);
}

// What a field number outside the text gives: "" or "|". With "|" a caller can tell the end of the
// fields from an empty field.
enum class FineCampi { Vuoto, Pipe };

QString Campo(const QString& testo, qint16 campo, QStringView separatore, FineCampi fine)
{
    const QString oltre = fine == FineCampi::Pipe ? QStringLiteral("|") : QString();
    if (campo <= 0 || separatore.isEmpty())
        return oltre;
    // Only the blanks around the whole text go; those next to an inner separator stay in the
    // field. Field 2 of "a/b/c" is "b", field 3 is the rest "c", and field 4 is past the end.
    QStringView resto = TrimSpazi(testo);
    qint16 contatore = 1;
    for (;;) {
        const qsizetype p = resto.indexOf(separatore);
        if (p < 0)
            break;
        if (contatore == campo)
            return resto.left(p).toString();
        resto = resto.mid(p + 1);
        ++contatore;
    }
    if (contatore != campo)
        return oltre;
    return resto.toString();
}

// The reading of ConvertiNumero, in double precision; a magnitude past `massimo` is an
// overflow.
double Converti(const QVariant& valore, double massimo)
{
    if (valore.isNull())
        return ErroreConversione(UsoNonValidoNull);
    const QString testo = TestoDaConvertire(valore);
    if (testo.isEmpty() || testo == QString(QChar(0)))
        return 0;

    std::string mantissa;
    std::string esponente;
    // Foreign characters before the first digit are skipped and the first one after it ends the
    // scan, so "kW 12,5 x" reads 12.5.
    bool cifraVista = false;
    bool segnoVisto = false;
    bool inEsponente = false;
    bool esponenteNegativo = false;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        if (Cifra(c)) {
            (inEsponente ? esponente : mantissa).push_back(static_cast<char>(c.unicode()));
            cifraVista = true;
        } else if (SegnoDecimale(c) && !segnoVisto) {
            mantissa.push_back('.');
            // Only the first mark becomes a point; later ones are dropped by the empty branch
            // below.
            segnoVisto = true;
        } else if (i == 0 && c == u'-') {
            mantissa.assign(1, '-');
        } else if (i == 0 && c == u'+') {
        } else if (SegnoDecimale(c)) {
        } else if (c == u'E') {
            inEsponente = true;
        } else if (c == u'+') {
            esponenteNegativo = false;
        } else if (c == u'-') {
            esponenteNegativo = true;
        } else if (inEsponente || cifraVista) {
            break;
        }
    }

    // An "E" with no digits after it changes nothing: "12E" reads 12. "1,5E-3" arrives as "1.5"
    // and "3" with the negative flag, and becomes "0.0015".
    if (!esponente.empty()) {
        const Prodotto p = ApplicaEsponente(mantissa, esponente, esponenteNegativo);
        if (p.esito != Lettura::Ok)
            return ErroreConversione(p.esito);
        mantissa = p.testo;
    }
    // Text without digits, sign or mark, such as "abc", is 0 without a message; a lone "-" or ","
    // goes on to LeggiDouble and is reported as a type mismatch.
    if (mantissa.empty())
        return 0;
    const Numero numero = LeggiDouble(mantissa);
    if (numero.esito != Lettura::Ok)
        return ErroreConversione(numero.esito);
    if (std::fabs(numero.valore) > massimo)
        return ErroreConversione(Lettura::Overflow);
    return numero.valore;
}

} // namespace

float ConvertiNumero(const QVariant& valore)
{
    // The limit is checked in double precision before the cast, so 1E39 is reported as an overflow
    // and never reaches a float that cannot hold it.
    return static_cast<float>(Converti(valore, static_cast<double>(FLT_MAX)));
}

double ConvertiNumeroDoppio(const QVariant& valore)
{
    return Converti(valore, DBL_MAX);
}

QString NormalizzaNumero(const QString& testo)
{
    std::string mantissa;
    std::string esponente;
    bool segnoVisto = false;
    bool inEsponente = false;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        if (Cifra(c)) {
            (inEsponente ? esponente : mantissa).push_back(static_cast<char>(c.unicode()));
        } else if (SegnoDecimale(c)) {
            if (!segnoVisto)
                mantissa.push_back('.');
            segnoVisto = true;
        } else if (i == 0 && c == u'-') {
            mantissa.assign(1, '-');
        } else if (c == u'E' && !inEsponente) {
            inEsponente = true;
        } else if (c == u'+') {
        } else {
            // Unlike in Converti, a foreign character ends the scan even before the first digit:
            // "12,5 kW" gives "12.5", but "kW 12" gives "".
            break;
        }
    }
    if (mantissa.find_first_of("0123456789") == std::string::npos)
        return {};
    if (!esponente.empty()) {
        // The exponent is never negative here, because a minus past the first position ends the
        // scan.
        const Prodotto p = ApplicaEsponente(mantissa, esponente, false);
        if (p.esito != Lettura::Ok)
            return {};
        mantissa = p.testo;
    }
    return QString::fromStdString(mantissa);
}

QString TestoNumero(float valore)
{
    return FormatoGenerale(static_cast<double>(valore), 7).replace(u'.', SeparatoreDecimale);
}

QString TestoNumero(double valore)
{
    return FormatoGenerale(valore, 15).replace(u'.', SeparatoreDecimale);
}

QString ConSeparatoreDecimale(const QString& testo)
{
    // The lookarounds require a digit on both sides, so the full stop ending a sentence or a comma
    // before a blank stays as it is.
    static const QRegularExpression segno(QStringLiteral("(?<=\\d)[.,](?=\\d)"));
    return QString(testo).replace(segno, SeparatoreDecimale);
}

QString NumeroSql(float valore)
{
    if (std::isnan(valore))
        return QStringLiteral("NULL");
    // SQL has no literal for infinity, so the largest float of the same sign takes its place.
    if (std::isinf(valore))
        valore = std::copysign(FLT_MAX, valore);
    // The 7 digits as "d.dddddde+x", the point then moved by the exponent.
    const QString e = QString::number(static_cast<double>(std::fabs(valore)), 'e', 6);
    const qsizetype marca = e.indexOf(u'e');
    const QString cifre = e.left(1) + e.mid(2, marca - 2);
    const int esponente = e.mid(marca + 1).toInt();
    QString testo;
    // The result has no exponent and always "." as the mark. 0.0125 is "1.250000e-02": digits
    // 1250000 and exponent -2 give "0.01250000", trimmed below to "0.0125". 1.5e9 takes the second
    // branch, where three zeros are appended to the seven digits.
    if (esponente < 0)
        testo = QStringLiteral("0.") + QString(-esponente - 1, u'0') + cifre;
    else if (esponente + 1 >= cifre.size())
        testo = cifre + QString(esponente + 1 - cifre.size(), u'0');
    else
        testo = cifre.left(esponente + 1) + u'.' + cifre.mid(esponente + 1);
    // Trailing zeros may go only after a point; without this test 1500000000 would shrink to 15.
    if (testo.contains(u'.')) {
        while (testo.endsWith(u'0'))
            testo.chop(1);
        if (testo.endsWith(u'.'))
            testo.chop(1);
    }
    if (testo == QLatin1String("0"))
        return testo;
    return valore < 0 ? u'-' + testo : testo;
}

QString SottoStringaBarra(const QString& testo, qint16 campo)
{
    return Campo(testo, campo, u"/", FineCampi::Vuoto);
}

QString SottoStringaPipe(const QString& testo, qint16 campo)
{
    return Campo(testo, campo, u"|", FineCampi::Pipe);
}

QString SottoStringa(const QString& testo, qint16 campo, const QString& separatore)
{
    return Campo(testo, campo, separatore, FineCampi::Vuoto);
}

bool FuoriTolleranza(float valore, float percentuale, float riferimento)
{
    return FuoriTolleranzaAsimmetrica(valore, percentuale, percentuale, riferimento);
}

bool FuoriTolleranzaAsimmetrica(float valore, float percentualeSopra, float percentualeSotto,
                                float riferimento)
{
    // Both bounds count as inside: a reference of 200 with 10 above and 5 below accepts 190 to
    // 220.
    const float basso = riferimento - riferimento * percentualeSotto / 100.0f;
    const float alto = riferimento + riferimento * percentualeSopra / 100.0f;
    return valore < basso || valore > alto;
}

int IndiceComboTesto(const QStringList& voci, const QString& testo)
{
    return static_cast<int>(voci.indexOf(testo));
}

int IndiceComboValore(const QStringList& voci, float valore)
{
    for (qsizetype i = 0; i < voci.size(); ++i) {
        // The difference is signed, so the first entry less than 0.2 above `valore` is taken,
        // however far below it lies, and the order of `voci` decides. With 30, 20, 10 and a value
        // of 20 the index is 1.
        const float differenza = ConvertiNumero(voci[i]) - valore;
        if (static_cast<double>(differenza) < 0.2)
            return static_cast<int>(i);
    }
    return -1;
}

bool EsisteCampo(const RecordsetPtr& recordset, const QString& nome)
{
    // The name "**" counts as present even without a recordset; for other names a null recordset
    // gives false.
    if (nome == QStringLiteral("**"))
        return true;
    return recordset && recordset->HasFieldExact(nome);
}

QString PolaritaDestra(const QString& motore)
{
    const qsizetype barra = motore.indexOf(u'/');
    if (barra < 0)
        return motore.right(1);
    // The character before the slash belongs to this half: "M90 4/8" gives "4/8", and
    // PolaritaSinistra gives the remaining "M90 ". The two cuts must change together, or the
    // halves no longer join to the whole.
    return motore.right(motore.size() - barra + 1);
}

QString PolaritaSinistra(const QString& motore)
{
    const qsizetype barra = motore.indexOf(u'/');
    const qsizetype lunghezza = barra < 0 ? motore.size() - 1 : barra - 1;
    // left() with a negative length would return the whole text, so an empty text or one starting
    // with the slash is answered here.
    return lunghezza < 0 ? QString() : motore.left(lunghezza);
}

QString GrandezzaMotore(const QString& tipoMotore)
{
    if (tipoMotore.startsWith(u'M'))
        return tipoMotore.left(2);
    if (tipoMotore.size() < 2)
        return {};
    // The first two characters are replaced without being checked, and the number ends at the next
    // letter: "HT90L" gives "HT90". With nothing after them the result is "HT0".
    return QStringLiteral("HT") + TestoNumero(ConvertiNumero(tipoMotore.mid(2)));
}

QString GrandezzaRiduttore(const QString& designazione)
{
    if (designazione.isEmpty())
        return {};
    if (designazione.startsWith(QLatin1String("KZ"))) {
        const qsizetype blank = designazione.indexOf(u' ');
        // Without a blank the whole designation is converted, which works because ConvertiNumero
        // skips the leading letters: "KZ 80" and "KZ80" both give "80".
        const QString numero = blank < 0 ? designazione : designazione.mid(blank + 1);
        return TestoNumero(ConvertiNumero(numero));
    }
    const QString numero = TestoNumero(ConvertiNumero(designazione.mid(1)));
    // The last digit is not part of the size: "R412" is read as 412 and gives "41"; a single digit
    // gives "".
    return numero.left(numero.size() - 1);
}

QString UnitaGiri()
{
    return QStringLiteral("min\u207B\u00B9");
}

void DividiCoppia(const QString& coppia, QString& sinistra, QString& destra)
{
    const qsizetype barra = coppia.indexOf(u'/');
    if (barra < 0) {
        // A text without a slash yields "0" twice, not empty texts. With several slashes the first
        // one divides: "1/2/3" gives "1" and "2/3".
        sinistra = QStringLiteral("0");
        destra = QStringLiteral("0");
        return;
    }
    sinistra = TrimSpazi(QStringView(coppia).left(barra)).toString();
    destra = TrimSpazi(QStringView(coppia).mid(barra + 1)).toString();
}

// `larghezza` and `altezza` come in as the box and go out as the size that fits it with the
// image's proportions. In a box of 100 by 100, an image of 400 by 200 becomes 100 by 50, and one
// of 200 by 400 becomes 50 by 100. An image of zero width leaves the box as it was, without the
// zoom.
void AdattaImmagine(const QSizeF& immagine, float& larghezza, float& altezza, float zoom)
{
    const auto w = static_cast<float>(immagine.width());
    const auto h = static_cast<float>(immagine.height());
    if (w == 0)
        return;
    const float altezzaProporzionale = h * larghezza / w;
    if (altezzaProporzionale > altezza) {
        if (h != 0)
            larghezza = w * altezza / h;
    } else {
        altezza = altezzaProporzionale;
    }
    // The zoom comes after the fitting, so a factor above 1 can exceed the box.
    larghezza *= zoom;
    altezza *= zoom;
}
