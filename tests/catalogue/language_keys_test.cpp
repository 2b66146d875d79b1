// The language database against the program: every key the code looks up has a text
// in the four languages, and the database holds the layout and the texts the windows
// rely on.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "common/test_support.h"
#include "foundation/program_texts.h"
#include "lettura_catalogo.h"

namespace {

struct ChiaveUsata {
    QString tabella;
    QString chiave;
    QString dove;           // file:line, for the failure message
    bool prefisso = false;  // the literal is the start of keys built at run time ("INIZIO L1 " + i)
    bool aiuto = false;     // read with the help flag: the tool tip column
};

// What may stand before the key's literal: a Qt string wrapper, or nothing.
const QString& AperturaLetterale()
{
    static const QString a = QStringLiteral(
        R"re((?:(QStringLiteral|QLatin1String|QLatin1StringView|QString::fromUtf8|QString)\s*\(\s*)?u?"((?:[^"\\\n]|\\.)*)")re");
    return a;
}

QString SenzaEscape(QString s)
{
    s.replace(QStringLiteral("\\\""), QStringLiteral("\""));
    s.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return s;
}

// Where the literal that ends at `fine` stops being the key: after a wrapper's closing
// parenthesis and blanks. -1 when the wrapper does not close there.
qsizetype DopoLetterale(const QString& testo, qsizetype fine, bool involucro)
{
    qsizetype i = fine;
    auto salta = [&] {
        while (i < testo.size() && testo[i].isSpace())
            ++i;
    };
    salta();
    if (involucro) {
        if (i >= testo.size() || testo[i] != QLatin1Char(')'))
            return -1;
        ++i;
        salta();
    }
    return i;
}

// Whether the literal that ends at `fine` is followed by "+": a key built at run time
// from that start.
bool SeguitoDaPiu(const QString& testo, qsizetype fine, bool involucro)
{
    const qsizetype i = DopoLetterale(testo, fine, involucro);
    return i >= 0 && i < testo.size() && testo[i] == QLatin1Char('+');
}

// Whether the lookup whose key literal ends at `fine` passes `true` as its help flag.
bool LettoComeAiuto(const QString& testo, qsizetype fine, bool involucro)
{
    static const QRegularExpression vero(QStringLiteral(R"re(,\s*true\s*\))re"));
    const qsizetype i = DopoLetterale(testo, fine, involucro);
    return i >= 0 && vero.match(testo, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption).hasMatch();
}

// The keys a piece of C++ looks up: the first argument of the three lookups (and of
// the caption-and-tip lookup) and the second argument of ImpostaTag, when written as
// a string literal, or as a literal start followed by "+". Keys held in variables are
// not seen: the code writes them literally.
std::vector<ChiaveUsata> ChiaviNelTesto(const QString& testo, const QString& file)
{
    static const QRegularExpression lettura(
        QStringLiteral(R"re(\b(LeggiTestoBreve|LeggiTestoEAiutoBreve|LeggiMessaggio|LeggiFrase)\s*\(\s*)re") + AperturaLetterale());
    static const QRegularExpression tag(QStringLiteral(R"re(\bImpostaTag\s*\([^;]*?,\s*)re") + AperturaLetterale());
    std::vector<ChiaveUsata> chiavi;
    auto riga = [&](qsizetype pos) { return file + QLatin1Char(':') + QString::number(testo.left(pos).count(QLatin1Char('\n')) + 1); };
    auto aggiungi = [&](const QRegularExpressionMatch& m, const QString& tabella, int involucro, int chiave) {
        chiavi.push_back({tabella, SenzaEscape(m.captured(chiave)), riga(m.capturedStart()),
                          SeguitoDaPiu(testo, m.capturedEnd(), m.hasCaptured(involucro)),
                          LettoComeAiuto(testo, m.capturedEnd(), m.hasCaptured(involucro))});
    };
    for (auto it = lettura.globalMatch(testo); it.hasNext();) {
        const auto m = it.next();
        const QString funzione = m.captured(1);
        const QString tabella = funzione == QLatin1String("LeggiMessaggio") ? QStringLiteral("Messaggi")
                                : funzione == QLatin1String("LeggiFrase")   ? QStringLiteral("Frasi")
                                                                            : QStringLiteral("Testi_Brevi");
        aggiungi(m, tabella, 2, 3);
    }
    for (auto it = tag.globalMatch(testo); it.hasNext();)
        aggiungi(it.next(), QStringLiteral("Testi_Brevi"), 1, 2);
    return chiavi;
}

std::vector<ChiaveUsata> ChiaviNelCodice()
{
    std::vector<ChiaveUsata> chiavi;
    for (const FileSorgente& f : FileSorgenti(QStringLiteral(LUNAR_SOURCE_DIR))) {
        const auto trovate = ChiaviNelTesto(f.testo, f.percorso);
        chiavi.insert(chiavi.end(), trovate.begin(), trovate.end());
    }
    return chiavi;
}

const QStringList& ColonneLingue()
{
    static const QStringList c = Testi({"KEY", "Testo ITALIANO", "Help ITALIANO", "Testo INGLESE", "Help INGLESE",
                                        "Testo FRANCESE", "Help FRANCESE", "Testo TEDESCO", "Help TEDESCO"});
    return c;
}

// Table -> key -> its row (the first, as the lookups read it).
const std::map<QString, std::map<QString, std::vector<QVariant>>>& Lingue()
{
    static const auto lingue = [] {
        std::map<QString, std::map<QString, std::vector<QVariant>>> l;
        const QString file = QDir(CartellaCatalogo()).filePath(QStringLiteral("Lingue.mdb"));
        for (const char* tabella : {"Testi_Brevi", "Messaggi", "Frasi"}) {
            const TabellaLetta t = LeggiTabella(file, QLatin1String(tabella));
            for (const auto& r : t.righe)
                l[QLatin1String(tabella)].emplace(r.at(0).toString(), r);
        }
        return l;
    }();
    return lingue;
}

const std::vector<QVariant>* Riga(const QString& tabella, const QString& chiave)
{
    const auto t = Lingue().find(tabella);
    if (t == Lingue().end())
        return nullptr;
    const auto r = t->second.find(chiave);
    return r == t->second.end() ? nullptr : &r->second;
}

// The text columns (Italian, English, French, German), or with `aiuto` the help
// columns, of a row that are Null, empty or blank.
QStringList TestiMancanti(const std::vector<QVariant>& riga, bool aiuto = false)
{
    QStringList mancanti;
    for (int lingua = 0; lingua < 4; ++lingua) {
        const int colonna = (aiuto ? 2 : 1) + 2 * lingua;
        if (riga.at(colonna).isNull() || riga.at(colonna).toString().trimmed().isEmpty())
            mancanti << ColonneLingue().at(colonna);
    }
    return mancanti;
}

TEST(ChiaviDiLingua, LoScannerTrovaLeChiaviScritteNelCodice)
{
    const struct {
        const char* codice;
        std::vector<std::pair<const char*, const char*>> attese; // table, key ("?" at the end: read for its help)
    } casi[] = {
        {R"c(x = LeggiTestoBreve(QStringLiteral("INIZIO L1 0"), false);)c", {{"Testi_Brevi", "INIZIO L1 0"}}},
        {R"c(LeggiMessaggio( QStringLiteral( "FORM1 MES1" ), true))c", {{"Messaggi", "FORM1 MES1?"}}},
        {R"c(LeggiFrase("APP HEADER", false) + LeggiFrase(QLatin1String("APP SOL ARG"), true ))c",
         {{"Frasi", "APP HEADER"}, {"Frasi", "APP SOL ARG?"}}},
        {R"c(ImpostaTag(ui->etichetta, QStringLiteral("OFFERTA Lint ")); ImpostaTag(lista.at(1, 2), "VIEWAPP  TR 0");)c",
         {{"Testi_Brevi", "OFFERTA Lint "}, {"Testi_Brevi", "VIEWAPP  TR 0"}}},
        {R"c(const auto t = LeggiTestoEAiutoBreve(QStringLiteral("FORM1 STAB L9 1"));)c", {{"Testi_Brevi", "FORM1 STAB L9 1"}}},
        // A key built at run time from a literal start; a result joined to more text is not.
        {R"c(ImpostaTag(l[i], QStringLiteral("INIZIO L1 ") + QString::number(i)); m = LeggiMessaggio("FORM1 MESFil1") + " ";)c",
         {{"Testi_Brevi", "INIZIO L1 +"}, {"Messaggi", "FORM1 MESFil1"}}},
        // A declaration or a key in a variable is not a literal key.
        {R"c(QString LeggiTestoBreve(const QString& chiave, bool aiuto); LeggiMessaggio(chiave, false);)c", {}},
    };
    for (const auto& caso : casi) {
        std::vector<std::pair<QString, QString>> trovate, attese;
        for (const ChiaveUsata& c : ChiaviNelTesto(QString::fromUtf8(caso.codice), QStringLiteral("x.cpp")))
            trovate.push_back({c.tabella, c.chiave + (c.prefisso ? QStringLiteral("+") : QString())
                                              + (c.aiuto ? QStringLiteral("?") : QString())});
        for (const auto& [t, k] : caso.attese)
            attese.push_back({QLatin1String(t), QString::fromUtf8(k)});
        std::sort(trovate.begin(), trovate.end());
        std::sort(attese.begin(), attese.end());
        EXPECT_EQ(trovate, attese) << caso.codice;
    }
}

// What a key lacks: "" when it has a text in each language (and, read for its tool
// tip, a help text in each language too).
std::string Mancanze(const std::vector<QVariant>& riga, bool aiuto)
{
    QStringList mancanti = TestiMancanti(riga);
    if (aiuto)
        mancanti << TestiMancanti(riga, true);
    return mancanti.join(QStringLiteral(", ")).toStdString();
}

// Every key the program looks up reads a text in each language; a key read for its
// help reads a help text in each language.
TEST(ChiaviDiLingua, OgniChiaveDelCodiceHaUnTestoInQuattroLingue)
{
    for (const ChiaveUsata& c : ChiaviNelCodice()) {
        if (c.prefisso) {
            int trovate = 0;
            const auto t = Lingue().find(c.tabella);
            if (t != Lingue().end())
                for (const auto& [chiave, riga] : t->second)
                    if (chiave.startsWith(c.chiave)) {
                        ++trovate;
                        EXPECT_EQ(Mancanze(riga, c.aiuto), "") << c.dove.toStdString() << ": key \"" << chiave.toStdString() << "\"";
                    }
            EXPECT_GT(trovate, 0) << c.dove.toStdString() << ": no key starts with \"" << c.chiave.toStdString() << "\"";
            continue;
        }
        const auto* riga = Riga(c.tabella, c.chiave);
        if (!riga) {
            ADD_FAILURE() << c.dove.toStdString() << ": key \"" << c.chiave.toStdString() << "\" is not in table "
                          << c.tabella.toStdString() << " (add it to data/languages)";
            continue;
        }
        EXPECT_EQ(Mancanze(*riga, c.aiuto), "") << c.dove.toStdString() << ": key \"" << c.chiave.toStdString() << "\"";
    }
}

// The tool tips read through keys the code composes at run time (the dynamics panel,
// the rows of the summary) and the tool tips of the wizard's and the application
// window's controls: a help text in each language.
TEST(ChiaviDiLingua, OgniSuggerimentoInQuattroLingue)
{
    const struct {
        const char* tabella;
        const char* prefisso;
        std::vector<const char*> chiavi; // after the prefix; empty: numbered da..a
        int da, a;
    } famiglie[] = {
        {"Testi_Brevi", "VIEW APP L8 ", {}, 0, 5},
        {"Testi_Brevi", "FORM1 STAB ", {"L9 1", "L9 2", "L85", "IM9", "IM10", "IM11", "IM12", "IM21", "IM22", "IM23", "IM24"}, 0, 0},
        {"Messaggi", "RIASS FR1 LRID ", {"0", "0B", "1", "1B", "2", "2B", "3", "3_2", "4", "10", "11", "12", "13", "14"}, 0, 0},
        {"Messaggi", "RIASS FR1 LMOT ", {}, 0, 9},
        {"Messaggi", "RIASS E MORE MES ", {}, 1, 45},
        {"Messaggi", "RIASS E MORE MES ", {}, 80, 86},
        // The application window: the choices and ticks of its frames, the boxes that
        // have no row of their own, and the captions its rows take at run time.
        {"Testi_Brevi", "APPLICAZIONE OP1 ", {"0", "1", "2", "3", "6", "7", "8", "9", "10", "11", "12", "13"}, 0, 0},
        {"Testi_Brevi", "APPLICAZIONE ", {"CK4", "CK 1", "CK3", "OP3 0", "OP3 1", "OPP2 0", "OPP2 1", "OPPOR 0",
                                          "OPPOR 1", "TX PORTATA", "TX VITE", "L34 0", "L34 1", "L34 3", "L34 4",
                                          "L34 5", "L34 6", "L30 7", "L130"}, 0, 0},
        {"Testi_Brevi", "APPLICAZIONE ", {"L10 4b", "L27b", "L37b", "L100b", "L119b", "L136 3b", "L15 4b", "L10 9B",
                                          "L20B", "L121C", "L115 1C", "L136 4C", "L15 0C", "L129 1C", "L136 8",
                                          "L136 9"}, 0, 0},
    };
    for (const auto& f : famiglie) {
        QStringList chiavi;
        for (const char* c : f.chiavi)
            chiavi << QLatin1String(f.prefisso) + QLatin1String(c);
        for (int n = f.da; f.chiavi.empty() && n <= f.a; ++n)
            chiavi << QLatin1String(f.prefisso) + QString::number(n);
        for (const QString& chiave : chiavi) {
            const auto* riga = Riga(QLatin1String(f.tabella), chiave);
            ASSERT_NE(riga, nullptr) << chiave.toStdString();
            EXPECT_EQ(Mancanze(*riga, true), "") << chiave.toStdString();
        }
    }
}

// Keys that head different things read different texts: two rows of one panel or
// page with the same caption would leave the user guessing which is which.
// The application rows of the summary caption a required value and the value the
// chosen unit gives with different keys: each key its own text.
TEST(ChiaviDiLingua, ChiaviDiverseTestiDiversi)
{
    std::vector<QStringList> gruppi = {
        Testi({"APPLICAZIONE MS 6", "APPLICAZIONE MS 7", "APPLICAZIONE MS 8"}),
        Testi({"RIASS FR1 LRID 0", "RIASS FR1 LRID 0B", "RIASS FR1 LRID 3", "RIASS FR1 LRID 3_2"}),
        {},
    };
    for (const auto& [chiave, riga] : Lingue().at(QStringLiteral("Messaggi")))
        if (chiave.startsWith(QLatin1String("RIASS E MORE MES ")))
            gruppi.back() << chiave;
    for (const auto& gruppo : gruppi)
        for (int lingua = 0; lingua < 4; ++lingua) {
            std::map<QString, QString> visti;
            for (const QString& chiave : gruppo) {
                const auto* riga = Riga(QStringLiteral("Messaggi"), chiave);
                ASSERT_NE(riga, nullptr) << chiave.toStdString();
                const QString testo = riga->at(1 + 2 * lingua).toString();
                EXPECT_FALSE(visti.count(testo)) << chiave.toStdString() << " reads as " << visti[testo].toStdString()
                                                 << ": " << testo.toStdString();
                visti.emplace(testo, chiave);
            }
        }
}

// An Italian text is Italian: none reads as its English text, but for symbols,
// codes and the address labels both languages write alike, and the few captions the
// program has always shown in English in every language, which its Italian keeps.
TEST(ChiaviDiLingua, OgniTestoItalianoInItaliano)
{
    static const QRegularExpression simbolo(QStringLiteral(R"(^[^a-z]*$|^[A-Za-z0-9]{1,3}$|/|\[)"));
    const QStringList uguali = Testi({"Tel:", "Fax:", "E-mail:"});
    const QStringList sempreInglesi = {QStringLiteral("INIZIO MES 1"),        QStringLiteral("FATT_APP C2"),
                                       QStringLiteral("INIZIO L6 2"),         QStringLiteral("VIEWDXF STRUMENTO 0"),
                                       QStringLiteral("VIEWDXF STRUMENTO 1"), QStringLiteral("VIEWDXF STRUMENTO 3"),
                                       QStringLiteral("VIEWEMF ZOOM"),        QStringLiteral("VIEWEMF ZOOMALL")};
    QStringList inglesi;
    for (const auto& [tabella, righe] : Lingue())
        for (const auto& [chiave, riga] : righe) {
            const QString italiano = riga.at(1).toString().trimmed();
            if (italiano.isEmpty() || italiano != riga.at(3).toString().trimmed() || simbolo.match(italiano).hasMatch()
                || uguali.contains(italiano) || sempreInglesi.contains(chiave))
                continue;
            inglesi << tabella + QStringLiteral(" / ") + chiave + QStringLiteral(": ") + italiano;
        }
    EXPECT_TRUE(inglesi.isEmpty()) << inglesi.join(u'\n').toStdString();
}

// Texts are punctuated as their language writes: a blank after "!!!", none inside brackets
// (a list of the characters "( )" aside) or before a range's dash, and a colon or bracket
// without a blank before it but in French, which writes one. The
// columns are text and help of Italian, English, French and German.
TEST(ChiaviDiLingua, OgniTestoPunteggiatoComeLaSuaLingua)
{
    static const QRegularExpression ovunque(QStringLiteral(R"(!!![[:alpha:]]|\[ | \]|\( (?!\))|(?<!\() \)|\d- \d)"));
    static const QRegularExpression nonFrancese(QStringLiteral(R"( :|\w\[)"));
    QStringList guasti;
    int testi = 0;
    for (const auto& [tabella, righe] : Lingue())
        for (const auto& [chiave, riga] : righe) {
            for (int colonna = 1; colonna <= 8 && colonna < static_cast<int>(riga.size()); ++colonna) {
                const QString testo = riga.at(colonna).toString();
                const bool francese = colonna == 5 || colonna == 6;
                if (testo.isEmpty())
                    continue;
                ++testi;
                if (ovunque.match(testo).hasMatch() || (!francese && nonFrancese.match(testo).hasMatch()))
                    guasti << QStringLiteral("%1 / %2 [%3]: \"%4\"").arg(tabella, chiave).arg(colonna).arg(testo);
            }
        }
    EXPECT_GT(testi, 1000);
    EXPECT_TRUE(guasti.isEmpty()) << guasti.join(u'\n').toStdString();
}

// Keys kept in tables of the code (a window's list of its captions) reach the lookups
// through variables: every literal shaped like a key must be one, or the start of keys
// built at run time ("+ n", "%1").
TEST(ChiaviDiLingua, OgniLetteraleConFormaDiChiaveEsiste)
{
    static const QRegularExpression letterale(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
    static const QRegularExpression forma(QStringLiteral(
        R"re(^(INIZIO|SELEZIONE|SETUP_PERCENTUALI|FORM1|APPLICAZIONE|VIEWAPP|VIEW APP|FATT_APP|VELOCE|RIASS|OFFERTA|APP) )re"));
    auto esiste = [&](const QString& chiave, bool prefisso) {
        for (const auto& [tabella, righe] : Lingue()) {
            for (const auto& [k, riga] : righe)
                if (prefisso ? k.startsWith(chiave) : k == chiave)
                    return true;
        }
        return false;
    };
    for (const FileSorgente& f : FileSorgenti(QStringLiteral(LUNAR_SOURCE_DIR))) {
        const QString& testo = f.testo;
        for (auto m = letterale.globalMatch(testo); m.hasNext();) {
            const auto trovato = m.next();
            QString chiave = SenzaEscape(trovato.captured(1));
            if (!forma.match(chiave).hasMatch())
                continue;
            bool prefisso = SeguitoDaPiu(testo, trovato.capturedEnd(), false) || SeguitoDaPiu(testo, trovato.capturedEnd(), true);
            if (chiave.contains(QLatin1Char('%'))) {
                chiave = chiave.left(chiave.indexOf(QLatin1Char('%')));
                prefisso = true;
            }
            EXPECT_TRUE(esiste(chiave, prefisso))
                << f.percorso.toStdString() << ": \"" << chiave.toStdString() << "\" is not a language key"
                << (prefisso ? " start" : "") << " (add it to data/languages)";
        }
    }
}

// The table of Lingue.mdb that a built-in text belongs to.
QString NomeTabella(TabellaTesti t)
{
    switch (t) {
    case TabellaTesti::Didascalia: return QStringLiteral("Testi_Brevi");
    case TabellaTesti::Messaggio: return QStringLiteral("Messaggi");
    case TabellaTesti::Frase: return QStringLiteral("Frasi");
    }
    return {};
}

// The keys of the maker's own language database, which every catalogue brings:
// "table|key".
const QSet<QString>& ChiaviDelCatalogo()
{
    static const QSet<QString> chiavi = [] {
        QSet<QString> c;
        QFile f(QStringLiteral(LUNAR_CHIAVI_CATALOGO));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            ADD_FAILURE() << "cannot read " << LUNAR_CHIAVI_CATALOGO;
        for (const QString& riga : QString::fromUtf8(f.readAll()).split(u'\n'))
            if (!riga.isEmpty() && !riga.startsWith(u'#'))
                c.insert(riga.section(u'\t', 0, 0) + u'|' + riga.section(u'\t', 1));
        return c;
    }();
    return chiavi;
}

// The program's built-in texts: "table|key" -> its row of the table in code.
const std::map<QString, const TestoProgramma*>& Incorporati()
{
    static const auto incorporati = [] {
        std::map<QString, const TestoProgramma*> m;
        for (const TestoProgramma& t : TestiDelProgramma())
            m.emplace(NomeTabella(t.tabella) + u'|' + QLatin1String(t.chiave), &t);
        return m;
    }();
    return incorporati;
}

// Every key the code reads: through the lookups (the table calls and the built-in
// text calls), and every literal of the code that is a key of the sample's language
// database or the start of some (followed by "+", or holding "%1"): keys kept in a
// window's table of captions reach the lookups through variables.
std::vector<ChiaveUsata> ChiaviLette()
{
    static const QRegularExpression chiamata(QStringLiteral(
        R"re(\b(MessaggioProgramma|DidascaliaProgramma|TestoMessaggio)\s*\(\s*)re") + AperturaLetterale());
    static const QRegularExpression letterale(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
    std::vector<ChiaveUsata> chiavi = ChiaviNelCodice();
    for (const FileSorgente& f : FileSorgenti(QStringLiteral(LUNAR_SOURCE_DIR))) {
        const QString& testo = f.testo;
        auto dove = [&](qsizetype pos) {
            return f.percorso + u':' + QString::number(testo.left(pos).count(u'\n') + 1);
        };
        for (auto it = chiamata.globalMatch(testo); it.hasNext();) {
            const auto m = it.next();
            const QString tabella = m.captured(1) == QLatin1String("DidascaliaProgramma") ? QStringLiteral("Testi_Brevi")
                                                                                         : QStringLiteral("Messaggi");
            chiavi.push_back({tabella, SenzaEscape(m.captured(3)), dove(m.capturedStart()),
                              SeguitoDaPiu(testo, m.capturedEnd(), m.hasCaptured(2))});
        }
        for (auto it = letterale.globalMatch(testo); it.hasNext();) {
            const auto m = it.next();
            QString chiave = SenzaEscape(m.captured(1));
            bool prefisso = SeguitoDaPiu(testo, m.capturedEnd(), false) || SeguitoDaPiu(testo, m.capturedEnd(), true);
            if (chiave.contains(u'%')) {
                chiave = chiave.left(chiave.indexOf(u'%'));
                prefisso = true;
            }
            if (chiave.size() < 4)
                continue;
            for (const auto& [tabella, righe] : Lingue()) {
                if (!prefisso) {
                    if (righe.count(chiave))
                        chiavi.push_back({tabella, chiave, dove(m.capturedStart())});
                    continue;
                }
                for (auto k = righe.lower_bound(chiave); k != righe.end() && k->first.startsWith(chiave); ++k)
                    chiavi.push_back({tabella, k->first, dove(m.capturedStart())});
            }
        }
    }
    return chiavi;
}

// Every key the program reads beyond the maker's own has a built-in text, in Italian
// and English at least, which a catalogue whose language database is older than the
// program shows: no message empty or shown as its key. The keys that lack one are
// named, with where the code reads them.
TEST(ChiaviDiLingua, OgniChiaveDelProgrammaHaUnTestoIncorporato)
{
    ASSERT_GT(ChiaviDelCatalogo().size(), 500U);
    std::map<QString, QString> senza;   // table|key -> where it is read
    for (const ChiaveUsata& c : ChiaviLette()) {
        QStringList chiavi;
        if (c.prefisso) {
            if (const auto t = Lingue().find(c.tabella); t != Lingue().end())
                for (const auto& [k, riga] : t->second)
                    if (k.startsWith(c.chiave))
                        chiavi << k;
        } else {
            chiavi << c.chiave;
        }
        for (const QString& k : chiavi) {
            const QString nome = c.tabella + u'|' + k;
            if (ChiaviDelCatalogo().contains(nome))
                continue;
            const auto i = Incorporati().find(nome);
            if (i == Incorporati().end() || !i->second->testi[0] || !i->second->testi[1])
                senza.emplace(nome, c.dove);
        }
    }
    QStringList elenco;
    for (const auto& [nome, dove] : senza)
        elenco << QStringLiteral("  %1 \"%2\" (read at %3)").arg(nome.section(u'|', 0, 0), nome.section(u'|', 1), dove);
    EXPECT_TRUE(elenco.isEmpty())
        << elenco.size()
        << " key(s) the program reads are not in the maker's language database and have no built-in Italian and "
           "English text: add each to the table in src/foundation/program_texts.cpp (with its texts of "
           "data/languages):\n"
        << elenco.join(u'\n').toStdString();
}

// The built-in texts are the sample language database's own, language by language
// (a text left out reads English), so that a catalogue shows the same words with an
// older database as with the sample's; no key of the maker's has one.
TEST(ChiaviDiLingua, TestiIncorporatiComeNelleTabelle)
{
    ASSERT_GT(TestiDelProgramma().size(), 300U);
    for (const TestoProgramma& t : TestiDelProgramma()) {
        const QString tabella = NomeTabella(t.tabella);
        const QString chiave = QLatin1String(t.chiave);
        EXPECT_FALSE(ChiaviDelCatalogo().contains(tabella + u'|' + chiave)) << t.chiave;
        const auto* riga = Riga(tabella, chiave);
        if (!riga) {
            ADD_FAILURE() << t.chiave << " is not in " << tabella.toStdString() << " (add it to data/languages)";
            continue;
        }
        EXPECT_TRUE(t.testi[0] && t.testi[1]) << t.chiave << ": no Italian or English text";
        for (int lingua = 0; lingua < 4; ++lingua) {
            const size_t l = static_cast<size_t>(lingua);
            if (t.testi[l]) {
                EXPECT_EQ(QString::fromUtf8(t.testi[l]), riga->at(1 + 2 * lingua).toString()) << t.chiave << " " << lingua;
            }
            if (t.aiuti[l]) {
                EXPECT_EQ(QString::fromUtf8(t.aiuti[l]), riga->at(2 + 2 * lingua).toString()) << t.chiave << " help " << lingua;
            }
        }
    }
}

// From the "(" at `apertura`: the text up to its ")", parentheses inside literals aside.
QString Argomenti(const QString& testo, qsizetype apertura)
{
    int livello = 0;
    bool letterale = false;
    for (qsizetype i = apertura; i < testo.size(); ++i) {
        const QChar c = testo[i];
        if (letterale) {
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == QLatin1Char('"'))
                letterale = false;
        } else if (c == QLatin1Char('"')) {
            letterale = true;
        } else if (c == QLatin1Char('(')) {
            ++livello;
        } else if (c == QLatin1Char(')') && --livello == 0) {
            return testo.mid(apertura + 1, i - apertura - 1);
        }
    }
    return {};
}

// The words a call shows the user, outside the lookups of the language tables: the
// literals with letters left in its arguments once every lookup is taken out. Names
// of files, the maker's name and "Info" read alike in every language.
QStringList ParoleFuoriTabella(QString argomenti)
{
    static const QRegularExpression lettura(QStringLiteral(
        R"re(\b(MessaggioProgramma|DidascaliaProgramma|LeggiMessaggio|TestoMessaggio|LeggiTestoBreve|LeggiFrase|TestoAvviso)\s*\()re"));
    static const QRegularExpression letterale(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
    static const QRegularExpression parola(QStringLiteral(R"(\p{L}{2})"));
    static const QRegularExpression uguale(QStringLiteral(R"(^(\w+\.\w{3}|[\d ]*LUNARDESTRO GROUP|Info)$)"));
    for (auto m = lettura.match(argomenti); m.hasMatch(); m = lettura.match(argomenti)) {
        const QString dentro = Argomenti(argomenti, m.capturedEnd() - 1);
        argomenti.remove(m.capturedStart(), m.capturedLength() + dentro.size() + 1);
    }
    QStringList parole;
    for (auto it = letterale.globalMatch(argomenti); it.hasNext();) {
        const QString t = it.next().captured(1);
        if (parola.match(t).hasMatch() && !uguale.match(t).hasMatch())
            parole << t;
    }
    return parole;
}

// What the user reads in a message box, a tool tip, a tab or a window title comes
// from the language tables in the user's language: no call shows a text of its own,
// the start-up's notices told before the language database is open included.
TEST(ChiaviDiLingua, NessunMessaggioScrittoNelCodice)
{
    EXPECT_EQ(ParoleFuoriTabella(QStringLiteral(
                  R"c(QStringLiteral("Vuoi eliminare ?") + QStringLiteral("\n\n") + nome, Pulsanti::SiNo, QStringLiteral("ATTENZIONE"))c")),
              Testi({"Vuoi eliminare ?", "ATTENZIONE"}));
    EXPECT_EQ(ParoleFuoriTabella(QStringLiteral(
                  R"c(MessaggioProgramma("A B", "Errore (1)") + TestoMessaggio(QStringLiteral("X")).arg(QStringLiteral("TMP.WMF")))c")),
              QStringList());
    static const QRegularExpression chiamata(
        QStringLiteral(R"re(\b(MsgBox|setToolTip|showMessage|addTab|setTabText|setWindowTitle)\s*\()re"));
    QStringList scritti;
    for (const FileSorgente& f : FileSorgenti(QStringLiteral(LUNAR_SOURCE_DIR))) {
        for (auto it = chiamata.globalMatch(f.testo); it.hasNext();) {
            const auto m = it.next();
            for (const QString& p : ParoleFuoriTabella(Argomenti(f.testo, m.capturedEnd() - 1)))
                scritti << f.percorso + QStringLiteral(": ") + m.captured(1) + QStringLiteral(" \"") + p + u'"';
        }
    }
    EXPECT_TRUE(scritti.isEmpty()) << scritti.size() << " texts not from the tables:\n"
                                   << scritti.join(u'\n').toStdString();
}

TEST(ChiaviDiLingua, TabelleConLeNoveColonne)
{
    const QString file = QDir(CartellaCatalogo()).filePath(QStringLiteral("Lingue.mdb"));
    EXPECT_EQ(TabelleDi(file), Testi({"Testi_Brevi", "Messaggi", "Frasi"}));
    for (const char* tabella : {"Testi_Brevi", "Messaggi", "Frasi"}) {
        const TabellaLetta t = LeggiTabella(file, QLatin1String(tabella));
        EXPECT_EQ(t.colonne, ColonneLingue()) << tabella;
        EXPECT_FALSE(t.righe.empty()) << tabella;
    }
}

// The catalogue that ships has no gaps: every key a text in each language, no Null
// text, and a help text either in all four languages or in none.
TEST(ChiaviDiLingua, OgniChiaveScrittaInQuattroLingue)
{
    for (const auto& [tabella, righe] : Lingue())
        for (const auto& [chiave, riga] : righe) {
            EXPECT_FALSE(chiave.contains(QLatin1Char('\''))) << chiave.toStdString();
            EXPECT_TRUE(TestiMancanti(riga).isEmpty()) << tabella.toStdString() << " " << chiave.toStdString();
            const auto aiuti = TestiMancanti(riga, true).size();
            EXPECT_TRUE(aiuti == 0 || aiuti == 4) << tabella.toStdString() << " " << chiave.toStdString();
        }
}

// Texts the windows take literally: design captions, the input kinds, the "=" the
// data sheet splits at, keys with inner or trailing blanks.
TEST(ChiaviDiLingua, TestiCheIlProgrammaUsaAllaLettera)
{
    const struct {
        const char* tabella;
        const char* chiave;
        int colonna; // 1 Italian text, 3 English, 5 French, 7 German; 2 Italian help
        const char* testo;
    } casi[] = {
        {"Testi_Brevi", "INIZIO L1 1", 1, "APPLICAZIONI"},
        {"Testi_Brevi", "SETUP_PERCENTUALI 1", 1, "Percentuale filtro valore di fs in posizionamento"},
        {"Testi_Brevi", "FORM1 STAB L9 1", 1, "S"}, {"Testi_Brevi", "FORM1 STAB L9 1", 3, "S"},
        {"Testi_Brevi", "FORM1 STAB L9 1", 5, "S"}, {"Testi_Brevi", "FORM1 STAB L9 1", 7, "S"},
        {"Testi_Brevi", "FORM1 STAB L9 1", 2, "Motore Compatto"},
        {"Testi_Brevi", "FORM1 STAB L9 2", 1, "P"}, {"Testi_Brevi", "FORM1 STAB L9 2", 3, "P"},
        {"Testi_Brevi", "FORM1 STAB L9 2", 5, "P"}, {"Testi_Brevi", "FORM1 STAB L9 2", 7, "P"},
        {"Testi_Brevi", "FORM1 STAB L9 2", 2, "motore IEC"},
        {"Testi_Brevi", "FORM1 STAB IM11", 2,
         "Attiva la comparazione con altre serie di riduttori utilizzando come riferimento i dati della selezione primaria"},
        {"Testi_Brevi", "APPLICAZIONE L36 0", 1, "Coefficiente vite trapezoidale [0.1 - 0.2]"},
        {"Testi_Brevi", "APPLICAZIONE L30 4", 1, "Velocità min di traslazione "},
        {"Testi_Brevi", "FATT_APP OP1 1", 1, "Carico con urti moderati"},
        {"Testi_Brevi", "VIEW APP L8 0", 1, "Tempo di avviamento"},
        {"Testi_Brevi", "OFFERTA Lint ", 1, "Autocomposizione offerta"},
        {"Testi_Brevi", "OFFERTA FR1 L2", 1, "Oggetto:"},
        {"Messaggi", "FORM1 MESFil1", 1,
         "Premere per attivare il filtro e selezionare il valore desiderato; la percentuale di discostamento è"},
        {"Messaggi", "VIEWAPP  TR 0", 1, "Portata"},
        {"Messaggi", "RIASS FR1 LRID 3_2", 1, "Carico radiale in ingresso Rn1 [N]"},
        // The summary names the starting torque ratio with the motor tab's symbol in
        // every language: there "Ma/Mn" is another ratio.
        {"Messaggi", "RIASS FR1 LMOT 5", 1, "Ms/Mn"}, {"Messaggi", "RIASS FR1 LMOT 5", 3, "Ms/Mn"},
        {"Messaggi", "RIASS FR1 LMOT 5", 5, "Ms/Mn"}, {"Messaggi", "RIASS FR1 LMOT 5", 7, "Ms/Mn"},
    };
    for (const auto& c : casi) {
        const auto* riga = Riga(QLatin1String(c.tabella), QString::fromUtf8(c.chiave));
        ASSERT_NE(riga, nullptr) << c.chiave;
        EXPECT_EQ(riga->at(c.colonna).toString(), QString::fromUtf8(c.testo)) << c.chiave << " " << c.colonna;
    }
    // The data sheet splits the oil line after its "=".
    for (int lingua = 0; lingua < 4; ++lingua)
        EXPECT_TRUE(Riga(QStringLiteral("Messaggi"), QStringLiteral("FORM1 MES OL 1"))
                        ->at(1 + 2 * lingua).toString().endsWith(QLatin1Char('=')));
}

// Numbered families of keys that the report rows and page captions walk through.
TEST(ChiaviDiLingua, FamiglieNumerateComplete)
{
    const struct {
        const char* tabella;
        const char* prefisso;
        int da, a;
        std::set<int> saltati;
    } famiglie[] = {
        {"Testi_Brevi", "SETUP_PERCENTUALI ", 1, 7, {}},
        {"Testi_Brevi", "APPLICAZIONE L35 ", 0, 4, {}},
        {"Testi_Brevi", "VELOCE L1 ", 0, 21, {12}},
        {"Testi_Brevi", "RIASS FRAME L5 ", 0, 6, {}},
        {"Testi_Brevi", "OFFERTA FR1 C1 ", 0, 6, {}},
        {"Testi_Brevi", "OFFERTA FR1 C3 ", 0, 5, {}},
        {"Testi_Brevi", "VIEW APP L8 ", 0, 5, {}},
        {"Messaggi", "APPLICAZIONE MS ", 0, 11, {}},
        {"Messaggi", "VIEWAPP SA ", 0, 18, {8}},
        {"Messaggi", "VIEWAPP ST ", 0, 12, {}},
        {"Messaggi", "VIEWAPP  TR ", 0, 17, {}},
        {"Messaggi", "RIASS FR1 MES ", 0, 7, {}},
        {"Messaggi", "RIASS FR1 LMOT ", 0, 9, {}},
        {"Messaggi", "RIASS E MORE MES ", 1, 90, {66}},
        {"Messaggi", "OFFERTA MES N ", 0, 4, {}},
        {"Messaggi", "FORM1 MES OL ", 1, 5, {}},
    };
    for (const auto& f : famiglie)
        for (int n = f.da; n <= f.a; ++n)
            if (!f.saltati.count(n)) {
                EXPECT_NE(Riga(QLatin1String(f.tabella), QLatin1String(f.prefisso) + QString::number(n)), nullptr)
                    << f.prefisso << n;
            }
}

} // namespace
