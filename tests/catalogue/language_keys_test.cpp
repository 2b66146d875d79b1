// The language database against the program: every key the code looks up has a text
// in the four languages, and the database holds the layout and the texts the windows
// rely on.
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "common/test_support.h"
#include "lettura_catalogo.h"

namespace {

struct ChiaveUsata {
    QString tabella;
    QString chiave;
    QString dove;           // file:line, for the failure message
    bool prefisso = false;  // the literal is the start of keys built at run time ("INIZIO L1 " + i)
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

// Whether the literal that ends at `fine` is followed by "+": a key built at run time
// from that start. A wrapper's closing parenthesis comes first.
bool SeguitoDaPiu(const QString& testo, qsizetype fine, bool involucro)
{
    qsizetype i = fine;
    auto salta = [&] {
        while (i < testo.size() && testo[i].isSpace())
            ++i;
    };
    salta();
    if (involucro) {
        if (i >= testo.size() || testo[i] != QLatin1Char(')'))
            return false;
        ++i;
        salta();
    }
    return i < testo.size() && testo[i] == QLatin1Char('+');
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
                          SeguitoDaPiu(testo, m.capturedEnd(), m.hasCaptured(involucro))});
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

// The deliberate gaps of the sample catalogue: table and key.
std::set<std::pair<QString, QString>> Lacune(const QString& tipo = {})
{
    std::set<std::pair<QString, QString>> l;
    QFile f(QStringLiteral(LUNAR_DATA_DIR) + QStringLiteral("/languages/lacune.tsv"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QString& riga : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QStringList c = riga.split(QLatin1Char('\t'));
        if (c.size() == 3 && !riga.startsWith(QLatin1Char('#')) && c[0] != QLatin1String("Tabella")
            && (tipo.isEmpty() || c[2] == tipo))
            l.insert({c[0], c[1]});
    }
    return l;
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

// The four text columns (Italian, English, French, German) of a row that are empty.
QStringList TestiMancanti(const std::vector<QVariant>& riga)
{
    QStringList mancanti;
    for (int lingua = 0; lingua < 4; ++lingua)
        if (riga.at(1 + 2 * lingua).toString().isEmpty())
            mancanti << ColonneLingue().at(1 + 2 * lingua);
    return mancanti;
}

TEST(ChiaviDiLingua, LoScannerTrovaLeChiaviScritteNelCodice)
{
    const struct {
        const char* codice;
        std::vector<std::pair<const char*, const char*>> attese; // table, key
    } casi[] = {
        {R"c(x = LeggiTestoBreve(QStringLiteral("INIZIO L1 0"), false);)c", {{"Testi_Brevi", "INIZIO L1 0"}}},
        {R"c(LeggiMessaggio( QStringLiteral( "FORM1 MES1" ), true))c", {{"Messaggi", "FORM1 MES1"}}},
        {R"c(LeggiFrase("APP HEADER", false) + LeggiFrase(QLatin1String("APP SOL ARG"), false))c",
         {{"Frasi", "APP HEADER"}, {"Frasi", "APP SOL ARG"}}},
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
            trovate.push_back({c.tabella, c.prefisso ? c.chiave + QLatin1Char('+') : c.chiave});
        for (const auto& [t, k] : caso.attese)
            attese.push_back({QLatin1String(t), QString::fromUtf8(k)});
        std::sort(trovate.begin(), trovate.end());
        std::sort(attese.begin(), attese.end());
        EXPECT_EQ(trovate, attese) << caso.codice;
    }
}

// Every key the program looks up reads a text in each language, except the gaps the
// sample keeps on purpose.
TEST(ChiaviDiLingua, OgniChiaveDelCodiceHaUnTestoInQuattroLingue)
{
    const auto lacune = Lacune();
    for (const ChiaveUsata& c : ChiaviNelCodice()) {
        if (lacune.count({c.tabella, c.chiave}))
            continue;
        if (c.prefisso) {
            int trovate = 0;
            const auto t = Lingue().find(c.tabella);
            if (t != Lingue().end())
                for (const auto& [chiave, riga] : t->second)
                    if (chiave.startsWith(c.chiave) && !lacune.count({c.tabella, chiave})) {
                        ++trovate;
                        EXPECT_TRUE(TestiMancanti(riga).isEmpty()) << c.dove.toStdString() << ": key \"" << chiave.toStdString()
                                                                   << "\" lacks a text";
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
        const QStringList mancanti = TestiMancanti(*riga);
        EXPECT_TRUE(mancanti.isEmpty()) << c.dove.toStdString() << ": key \"" << c.chiave.toStdString()
                                        << "\" has no " << mancanti.join(QStringLiteral(", ")).toStdString();
    }
}

// Keys kept in tables of the code (a window's list of its captions) reach the lookups
// through variables: every literal shaped like a key must be one, or the start of keys
// built at run time ("+ n", "%1").
TEST(ChiaviDiLingua, OgniLetteraleConFormaDiChiaveEsiste)
{
    static const QRegularExpression letterale(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
    static const QRegularExpression forma(QStringLiteral(
        R"re(^(INIZIO|SELEZIONE|SETUP_PERCENTUALI|FORM1|APPLICAZIONE|VIEWAPP|VIEW APP|FATT_APP|VELOCE|RIASS|OFFERTA|APP) )re"));
    const auto lacune = Lacune();
    auto esiste = [&](const QString& chiave, bool prefisso) {
        for (const auto& [tabella, righe] : Lingue()) {
            if (lacune.count({tabella, chiave}))
                return true;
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

TEST(ChiaviDiLingua, OgniChiaveScrittaInQuattroLingueSalvoLeLacune)
{
    const auto nulle = Lacune(QStringLiteral("testo nullo"));
    for (const auto& [tabella, righe] : Lingue())
        for (const auto& [chiave, riga] : righe) {
            EXPECT_FALSE(chiave.contains(QLatin1Char('\''))) << chiave.toStdString();
            if (nulle.count({tabella, chiave}))
                continue;
            EXPECT_TRUE(TestiMancanti(riga).isEmpty()) << tabella.toStdString() << " " << chiave.toStdString();
        }
}

TEST(ChiaviDiLingua, LacuneVolute)
{
    ASSERT_GE(Lacune(QStringLiteral("assente")).size(), 2u);
    for (const auto& [tabella, chiave] : Lacune(QStringLiteral("assente")))
        EXPECT_EQ(Riga(tabella, chiave), nullptr) << chiave.toStdString();
    ASSERT_EQ(Lacune(QStringLiteral("testo nullo")).size(), 1u);
    for (const auto& [tabella, chiave] : Lacune(QStringLiteral("testo nullo"))) {
        const auto* riga = Riga(tabella, chiave);
        ASSERT_NE(riga, nullptr);
        for (int lingua = 0; lingua < 4; ++lingua) {
            EXPECT_TRUE(riga->at(1 + 2 * lingua).isNull());
            EXPECT_FALSE(riga->at(2 + 2 * lingua).toString().isEmpty());
        }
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
        {"Testi_Brevi", "SETUP_PERCENTUALI 1", 1, "Percentuale filtro valore di  s in posizionamento"},
        {"Testi_Brevi", "FORM1 STAB L9 1", 1, "S"}, {"Testi_Brevi", "FORM1 STAB L9 1", 3, "S"},
        {"Testi_Brevi", "FORM1 STAB L9 1", 5, "S"}, {"Testi_Brevi", "FORM1 STAB L9 1", 7, "S"},
        {"Testi_Brevi", "FORM1 STAB L9 1", 2, "Motore Compatto"},
        {"Testi_Brevi", "FORM1 STAB L9 2", 1, "P"}, {"Testi_Brevi", "FORM1 STAB L9 2", 3, "P"},
        {"Testi_Brevi", "FORM1 STAB L9 2", 5, "P"}, {"Testi_Brevi", "FORM1 STAB L9 2", 7, "P"},
        {"Testi_Brevi", "FORM1 STAB L9 2", 2, "motore IEC"},
        {"Testi_Brevi", "FORM1 STAB IM11", 2,
         "Attiva la comparazione con altre serie di riduttori utilizzando come riferiemento i dati della selezione primaria"},
        {"Testi_Brevi", "APPLICAZIONE L36 0", 1, "Coefficiente vite trapezoidale [ 0.1 - 0.2]  "},
        {"Testi_Brevi", "APPLICAZIONE L30 4", 1, "Velocità min di traslazione "},
        {"Testi_Brevi", "FATT_APP OP1 1", 1, "Caricocon urti moderati"},
        {"Testi_Brevi", "OFFERTA Lint ", 1, "Autocomposizione offerta"},
        {"Testi_Brevi", "OFFERTA FR1 L2", 1, "Oggetto  :"},
        {"Testi_Brevi", "OFFERTA CK1 0", 1, "Cover page"},
        {"Messaggi", "FORM1 MESFil1", 1,
         "Premere per attivare filtro e , selezionare il valore desiderato , la percenturale di discostamento è"},
        {"Messaggi", "VIEWAPP  TR 0", 1, "Portata"},
        {"Messaggi", "RIASS FR1 LRID 3_2", 1, "Carico radiale in ingresso Rn1 [N]"},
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
