/*
 * Looks texts up by key in the language database and fills an empty text or help from the
 * program's built-in texts. Readers of single keys pass through Leggi, which answers from the
 * shared table `tenuti` while a TestiTenuti lives and otherwise goes to LeggiDalDatabase and its
 * query on DBLingue. MessaggioInOgniLingua uses neither that table nor the built-in texts.
 * LinguaCorrente is read at each lookup, so a language change shows at the next call, but Qt's own
 * translator changes only when ImpostaTraduzioniQt runs again.
 */
#include "foundation/language.h"

#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/program_texts.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

// The result is spliced into column names such as "[Testo INGLESE]", so these spellings must match
// the database's columns.
QString NomeLingua(qint32 lingua)
{
    switch (LinguaEffettiva(lingua)) {
    case LinguaInglese:
        return QStringLiteral("INGLESE");
    case LinguaFrancese:
        return QStringLiteral("FRANCESE");
    case LinguaTedesco:
        return QStringLiteral("TEDESCO");
    default:
        return QStringLiteral("ITALIANO");
    }
}

// The `quanti` columns `campi` of the row of `tabella` whose key is `chiave`; empty when
// there is none (or the language database is not open).
QStringList LeggiCampi(const QString& tabella, const QString& campi, int quanti, const QString& chiave)
{
    if (!DBLingue.Collegato())
        return {};
    DBLingue.SetSQL(CLasseDataBase::CreaSQLWhere(tabella, campi, QStringLiteral("KEY = ") + SqlTesto(chiave)));
    const short esito = DBLingue.SQLEsegui();
    ControllaEsitoDB(esito);
    // Only -1 counts as success; the outcome has already gone to ControllaEsitoDB, so the caller
    // sees a failed query and a missing row alike.
    if (esito != -1 || DBLingue.SQLRows() <= 0)
        return {};
    const RecordsetPtr righe = DBLingue.SQLResult();
    if (!righe)
        return {};
    try {
        righe->MoveFirst();
        if (righe->Eof())
            return {};
        QStringList testi;
        // Columns are read by position, so `quanti` must agree with the number of names in
        // `campi`.
        for (int k = 0; k < quanti; ++k)
            testi << righe->Text(k);
        return testi;
    } catch (const ErroreRuntime&) {
        // An error in the middle of the row drops the cells already read: the caller gets the
        // whole row or nothing.
        return {};
    }
}

// The texts read while a TestiTenuti lives, by table, language and key.
std::unique_ptr<QHash<QString, TestoEAiuto>> tenuti;

TestoEAiuto LeggiDalDatabase(const QString& tabella, TabellaTesti quale, const QString& chiave);

// The text and help of `chiave` in `tabella`, in the current language. A catalogue's
// language database older than the program lacks the program's own keys, or a cell of
// them: those read the program's built-in texts.
TestoEAiuto Leggi(const QString& tabella, TabellaTesti quale, const QString& chiave)
{
    if (!tenuti)
        return LeggiDalDatabase(tabella, quale, chiave);
    // The separator U+001F keeps different triples from joining into the same entry, and the
    // language part keeps a text of the former language from being returned after a change.
    const QString voce = tabella + QChar(u'\x1f') + NomeLingua(LinguaCorrente) + QChar(u'\x1f') + chiave;
    auto it = tenuti->constFind(voce);
    // Built-in and empty results are kept as well, so a key the database lacks is also looked up
    // once.
    if (it == tenuti->constEnd())
        it = tenuti->insert(voce, LeggiDalDatabase(tabella, quale, chiave));
    return *it;
}

TestoEAiuto LeggiDalDatabase(const QString& tabella, TabellaTesti quale, const QString& chiave)
{
    const QString lingua = NomeLingua(LinguaCorrente);
    const QStringList l = LeggiCampi(
        tabella, QStringLiteral("[Testo ") + lingua + QStringLiteral("],[Help ") + lingua + QStringLiteral("]"), 2, chiave);
    // The two cells fall back independently: a row with a text but an empty help keeps its text
    // and takes only the help from the program.
    TestoEAiuto letto = l.size() == 2 ? TestoEAiuto{l[0], l[1]} : TestoEAiuto{};
    if (letto.testo.isEmpty())
        letto.testo = TestoDelProgramma(quale, chiave, false);
    if (letto.aiuto.isEmpty())
        letto.aiuto = TestoDelProgramma(quale, chiave, true);
    return letto;
}

QString Colonna(const TestoEAiuto& letto, bool aiuto)
{
    return aiuto ? letto.aiuto : letto.testo;
}

} // namespace

QString LeggiTestoBreve(const QString& chiave, bool aiuto)
{
    return Colonna(Leggi(QStringLiteral("Testi_Brevi"), TabellaTesti::Didascalia, chiave), aiuto);
}

QString LeggiMessaggio(const QString& chiave, bool aiuto)
{
    return Colonna(Leggi(QStringLiteral("Messaggi"), TabellaTesti::Messaggio, chiave), aiuto);
}

QString MessaggioProgramma(const char* chiave)
{
    return LeggiMessaggio(QString::fromLatin1(chiave), false);
}

QString DidascaliaProgramma(const char* chiave)
{
    return LeggiTestoBreve(QString::fromLatin1(chiave), false);
}

QString MessaggioProgramma(const char* chiave, const char* italiano, const char* inglese)
{
    const QString testo = LeggiMessaggio(QString::fromLatin1(chiave), false);
    if (!testo.isEmpty())
        return testo;
    // French and German readers get the English wording here; the Italian one serves Italian and
    // the calls that give no English.
    return QString::fromUtf8(inglese && LinguaEffettiva(LinguaCorrente) != LinguaItaliano ? inglese : italiano);
}

QString DidascaliaProgramma(const char* chiave, const char* italiano)
{
    const QString testo = LeggiTestoBreve(QString::fromLatin1(chiave), false);
    return testo.isEmpty() ? QString::fromUtf8(italiano) : testo;
}

QString LeggiFrase(const QString& chiave, bool aiuto)
{
    return Colonna(Leggi(QStringLiteral("Frasi"), TabellaTesti::Frase, chiave), aiuto);
}

QStringList MessaggioInOgniLingua(const QString& chiave)
{
    return LeggiCampi(QStringLiteral("Messaggi"),
                      QStringLiteral("[Testo ITALIANO],[Testo INGLESE],[Testo FRANCESE],[Testo TEDESCO]"), 4, chiave);
}

TestoEAiuto LeggiTestoEAiutoBreve(const QString& chiave)
{
    return Leggi(QStringLiteral("Testi_Brevi"), TabellaTesti::Didascalia, chiave);
}

TestiTenuti::TestiTenuti() : primo_(!tenuti)
{
    // Only the object that found no table creates it, and `primo_` lets the destructor of that
    // same object reset it.
    if (primo_)
        tenuti = std::make_unique<QHash<QString, TestoEAiuto>>();
}

TestiTenuti::~TestiTenuti()
{
    if (primo_)
        tenuti.reset();
}

bool ImpostaTraduzioniQt()
{
    static QTranslator* traduttore = nullptr;
    if (traduttore) {
        // The old translator goes before the new one is tried, so a failed load below leaves none
        // installed and `traduttore` null.
        QCoreApplication::removeTranslator(traduttore);
        delete traduttore;
        traduttore = nullptr;
    }
    const char* sigla = "it";
    switch (LinguaEffettiva(LinguaCorrente)) {
    case LinguaInglese: sigla = "en"; break;
    case LinguaFrancese: sigla = "fr"; break;
    case LinguaTedesco: sigla = "de"; break;
    default: break;
    }
    auto nuovo = std::make_unique<QTranslator>();
    if (!nuovo->load(QStringLiteral("qtbase_") + QLatin1String(sigla), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // installTranslator does not take ownership, so the static pointer keeps the object until the
    // next call deletes it.
    traduttore = nuovo.release();
    QCoreApplication::installTranslator(traduttore);
    return true;
}

int ColonnaLingua(int italiano, int inglese, int francese, int tedesco)
{
    switch (LinguaEffettiva(LinguaCorrente)) {
    case LinguaInglese: return inglese;
    case LinguaFrancese: return francese;
    case LinguaTedesco: return tedesco;
    default: return italiano;
    }
}
