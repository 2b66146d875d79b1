/*
 * Tests the look-up of program texts by key and language, and the translation of whole windows
 * built on it. The fixture writes a small SQLite file with three text tables and opens it on the
 * global DBLingue. The readers then pick a column pair by the global LinguaCorrente, and
 * TraduciForm applies text and help to the widgets that carry a tag. ServiziRegistrati collects
 * the messages a user would have seen, so the tests can also check for silence. Both globals
 * outlive a test and have to be put back.
 */
#include <gtest/gtest.h>

#include "common/test_support.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/ui/translate.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <functional>
#include <vector>

namespace {

// One row of a language table: key and the eight columns, nullptr for Null.
struct Riga {
    const char* chiave;
    std::vector<const char*> colonne; // it, help it, en, help en, fr, help fr, de, help de
};

// Works on a bare SQLite connection, so the test data does not depend on the classes being tested.
void Esegui(sqlite3* db, const std::string& sql)
{
    char* errore = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &errore), SQLITE_OK) << (errore ? errore : "");
}

// Turns a C string into an SQL literal. nullptr becomes NULL without quotes, and an inner quote is
// doubled: L'OFFERTA 2 gives 'L''OFFERTA 2'.
std::string Letterale(const char* testo)
{
    if (!testo)
        return "NULL";
    std::string s = "'";
    for (const char* c = testo; *c; ++c)
        s += *c == '\'' ? std::string("''") : std::string(1, *c);
    return s + "'";
}

// The INSERT names no columns, so every Riga needs exactly eight values in the order of the
// CREATE, or SQLite rejects the statement. The table name goes in unquoted and must be a plain
// identifier.
void CreaTabella(sqlite3* db, const char* tabella, const std::vector<Riga>& righe)
{
    Esegui(db, std::string("CREATE TABLE ") + tabella +
                   " (KEY TEXT, [Testo ITALIANO] TEXT, [Help ITALIANO] TEXT, [Testo INGLESE] TEXT,"
                   " [Help INGLESE] TEXT, [Testo FRANCESE] TEXT, [Help FRANCESE] TEXT, [Testo TEDESCO] TEXT,"
                   " [Help TEDESCO] TEXT)");
    for (const Riga& r : righe) {
        std::string valori = Letterale(r.chiave);
        for (const char* c : r.colonne)
            valori += "," + Letterale(c);
        Esegui(db, std::string("INSERT INTO ") + tabella + " VALUES (" + valori + ")");
    }
}

// A small "Lingue.mdb" opened on DBLingue for each test; the language is restored.
class Lingue : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        const QString file = dir_.filePath(QStringLiteral("Lingue.mdb"));
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
        // Beside a complete row there is one with Null texts but filled helps, and one whose key
        // contains a quote.
        CreaTabella(db, "Testi_Brevi",
                    {{"FORM1 STAB F6", {"Accessori", "Aiuto accessori", "Accessories", "Accessories help",
                                        "Accessoires", "Aide accessoires", "Zubehör", "Hilfe Zubehör"}},
                     {"SOLO AIUTO 1", {nullptr, "Solo aiuto", nullptr, "Help only", nullptr, "Aide seule", nullptr,
                                       "Nur Hilfe"}},
                     {"L'OFFERTA 2", {"Offerta", "", "Quotation", "", "Offre", "", "Angebot", ""}}});
        CreaTabella(db, "Messaggi",
                    {{"OFFERTA MES N 3", {"Messaggio", "Aiuto messaggio", "Message", "Message help", "Message FR",
                                          "Aide message", "Meldung", "Hilfe Meldung"}}});
        CreaTabella(db, "Frasi",
                    {{"FRASE 1", {"Frase", "Aiuto frase", "Sentence", "Sentence help", "Phrase", "Aide phrase",
                                  "Satz", "Hilfe Satz"}}});
        // The writing connection is closed before DBLingue opens the same file.
        sqlite3_close(db);
        DBLingue.SetDataBaseName(file);
        ASSERT_EQ(DBLingue.Collega(QStringLiteral("; pwd=Tulp27_mb;")), -1);
        lingua_ = LinguaCorrente;
    }
    void TearDown() override
    {
        // Runs before dir_ is destroyed, so the file is released by the time its folder is
        // deleted.
        DBLingue.Scollega();
        LinguaCorrente = lingua_;
    }

private:
    QTemporaryDir dir_;
    // Replaced by the real language at the end of SetUp. The initial value counts when an ASSERT
    // stops SetUp earlier, because TearDown runs even then.
    qint32 lingua_ = 10;
};

TEST_F(Lingue, EveryTableInEveryLanguageTextAndHelp)
{
    using Lettore = std::function<QString(const QString&, bool)>;
    // One key in one language, read twice: testo is expected with the flag false, aiuto with it
    // true.
    struct Caso {
        Lettore leggi;
        const char* chiave;
        qint32 lingua;
        const char* testo;
        const char* aiuto;
    };
    const Lettore breve = LeggiTestoBreve;
    const Lettore messaggio = LeggiMessaggio;
    const Lettore frase = LeggiFrase;
    // The languages 10, 20, 30 and 40 select the Italian, English, French and German pair. Put
    // into the condition as it stands, the key X' OR KEY <> ' would read KEY = 'X' OR KEY <> ''
    // and match every row with a key, so an empty answer shows that the quote stayed part of the
    // key.
    const std::vector<Caso> casi = {
        {breve, "FORM1 STAB F6", 10, "Accessori", "Aiuto accessori"},
        {breve, "FORM1 STAB F6", 20, "Accessories", "Accessories help"},
        {breve, "FORM1 STAB F6", 30, "Accessoires", "Aide accessoires"},
        {breve, "FORM1 STAB F6", 40, "Zubehör", "Hilfe Zubehör"},
        {messaggio, "OFFERTA MES N 3", 10, "Messaggio", "Aiuto messaggio"},
        {messaggio, "OFFERTA MES N 3", 20, "Message", "Message help"},
        {messaggio, "OFFERTA MES N 3", 30, "Message FR", "Aide message"},
        {messaggio, "OFFERTA MES N 3", 40, "Meldung", "Hilfe Meldung"},
        {frase, "FRASE 1", 10, "Frase", "Aiuto frase"},
        {frase, "FRASE 1", 20, "Sentence", "Sentence help"},
        {frase, "FRASE 1", 30, "Phrase", "Aide phrase"},
        {frase, "FRASE 1", 40, "Satz", "Hilfe Satz"},
        // Null text, missing key, a key of another table.
        {breve, "SOLO AIUTO 1", 20, "", "Help only"},
        {breve, "NON ESISTE 9", 20, "", ""},
        {messaggio, "FORM1 STAB F6", 10, "", ""},
        // A key with a quote is found, and a key made to widen the condition finds nothing.
        {breve, "L'OFFERTA 2", 30, "Offre", ""},
        {breve, "X' OR KEY <> '", 10, "", ""},
        // An unknown language reads Italian instead of failing at every caption.
        {breve, "FORM1 STAB F6", 99, "Accessori", "Aiuto accessori"},
        {breve, "FORM1 STAB F6", 0, "Accessori", "Aiuto accessori"},
    };
    ServiziRegistrati servizi;
    for (const auto& c : casi) {
        LinguaCorrente = c.lingua;
        const QString chiave = QString::fromUtf8(c.chiave);
        EXPECT_EQ(c.leggi(chiave, false), QString::fromUtf8(c.testo)) << c.chiave << " " << c.lingua;
        EXPECT_EQ(c.leggi(chiave, true), QString::fromUtf8(c.aiuto)) << c.chiave << " " << c.lingua;
    }
    // A Null text, an unknown key and an unknown language all have to pass in silence; the list is
    // joined so that a failure shows the messages.
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(QLatin1Char('|')).toStdString();
}

TEST_F(Lingue, TheStatementReadsAsTheCatalogueWritesIt)
{
    LinguaCorrente = 20;
    LeggiTestoBreve(QStringLiteral("FORM1 STAB F6"), false);
    // SQL() returns the statement in the Jet form, brackets and semicolon included, not the text
    // translated for SQLite.
    EXPECT_EQ(DBLingue.SQL(), QStringLiteral("SELECT DISTINCT [Testo INGLESE],[Help INGLESE] FROM Testi_Brevi "
                                             "WHERE KEY = 'FORM1 STAB F6';"));
}

TEST_F(Lingue, AFailedQueryAsksWhetherToStop)
{
    // The recorded user answers No to the question whether to stop.
    ServiziRegistrati servizi(Risposta::No);
    DBLingue.Scollega();
    // The name extends the path of the fixture's file, so this second database lies in the same
    // temporary folder and goes with it.
    const QString altro = DBLingue.DataBaseName() + QStringLiteral(".vuoto");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(altro.toUtf8().constData(), &db), SQLITE_OK);
    // The file becomes a real database that simply lacks Testi_Brevi, so the connection succeeds
    // and the query is what fails.
    Esegui(db, "CREATE TABLE Altro (x TEXT)");
    sqlite3_close(db);
    DBLingue.SetDataBaseName(altro);
    ASSERT_EQ(DBLingue.Collega(), -1);
    EXPECT_EQ(LeggiTestoBreve(QStringLiteral("FORM1 STAB F6"), false), QString());
    ASSERT_EQ(servizi.messaggi.size(), 1);
    // Told in words even though the texts' own database is the one that fails.
    EXPECT_EQ(servizi.messaggi.front(), QStringLiteral("Errore nel database \"%1\": manca la tabella \"Testi_Brevi\"."
                                                       "\n\nInterrompere il programma ?")
                                            .arg(altro));
    // Once: the next look-ups of the same table go on without asking.
    EXPECT_EQ(LeggiTestoBreve(QStringLiteral("FORM1 STAB F7"), false), QString());
    EXPECT_EQ(servizi.messaggi.size(), 1);
    // After the answer No, the program must not have been asked to end.
    EXPECT_EQ(servizi.terminazioni, 0);
}

TEST_F(Lingue, WithoutTheLanguageDatabaseTextsAreEmptyAndNothingIsAsked)
{
    ServiziRegistrati servizi;
    // A closed database is a different case from a failed query: the readers return empty text
    // without a message.
    DBLingue.Scollega();
    EXPECT_EQ(LeggiTestoBreve(QStringLiteral("FORM1 STAB F6"), false), QString());
    EXPECT_EQ(LeggiMessaggio(QStringLiteral("OFFERTA MES N 3"), true), QString());
    EXPECT_TRUE(servizi.messaggi.isEmpty());
}

TEST_F(Lingue, TraduciFormSetsCaptionsAndToolTipsByTag)
{
    LinguaCorrente = 20;
    QWidget finestra;
    finestra.setWindowTitle(QStringLiteral("Titolo"));
    // The window carries a tag as well, yet its title has to stay, as checked below.
    ImpostaTag(&finestra, QStringLiteral("FORM1 STAB F6"));
    auto* etichetta = new QLabel(QStringLiteral("design"), &finestra);
    ImpostaTag(etichetta, QStringLiteral("FORM1 STAB F6"));
    auto* pulsante = new QPushButton(QStringLiteral("design"), &finestra);
    // This key has a Null English text and a help, so the button keeps its caption and gains a
    // tooltip.
    ImpostaTag(pulsante, QStringLiteral("SOLO AIUTO 1"));
    auto* senzaTag = new QLabel(QStringLiteral("fisso"), &finestra);
    auto* assente = new QLabel(QStringLiteral("design"), &finestra);
    ImpostaTag(assente, QStringLiteral("NON ESISTE 9"));
    // A QLabel drops its pixmap when it receives a text, so a label showing a picture may take the
    // help alone.
    auto* immagine = new QLabel(&finestra);
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::red);
    immagine->setPixmap(pixmap);
    ImpostaTag(immagine, QStringLiteral("FORM1 STAB F6"));
    auto* gruppo = new QGroupBox(QStringLiteral("design"), &finestra);
    // Sits inside the group box, which shows that the translation goes down to nested children.
    auto* interno = new QLabel(QStringLiteral("design"), gruppo);
    ImpostaTag(gruppo, QStringLiteral("FORM1 STAB F6"));
    ImpostaTag(interno, QStringLiteral("L'OFFERTA 2"));
    auto* schede = new QTabWidget(&finestra);
    auto* pagina = new QWidget;
    schede->addTab(pagina, QStringLiteral("design"));
    schede->addTab(new QWidget, QStringLiteral("senza chiave"));
    // The tag belongs to the page, but caption and tooltip land on its tab. The second page has no
    // tag and keeps its caption.
    ImpostaTag(pagina, QStringLiteral("FORM1 STAB F6"));
    auto* menu = new QMenu(QStringLiteral("design"), &finestra);
    ImpostaTag(menu, QStringLiteral("L'OFFERTA 2"));
    QAction* voce = menu->addAction(QStringLiteral("design"));
    ImpostaTag(voce, QStringLiteral("FORM1 STAB F6"));
    // A dialog is a window of its own even as a child of this one. Its contents stay untranslated
    // when the parent is translated.
    auto* dialogo = new QDialog(&finestra);
    auto* nelDialogo = new QLabel(QStringLiteral("design"), dialogo);
    ImpostaTag(nelDialogo, QStringLiteral("FORM1 STAB F6"));

    // Created after the widgets are built, so it records what happens during TraduciForm.
    ServiziRegistrati servizi;
    TraduciForm(&finestra);

    EXPECT_EQ(finestra.windowTitle(), QStringLiteral("Titolo"));
    EXPECT_EQ(etichetta->text(), QStringLiteral("Accessories"));
    EXPECT_EQ(etichetta->toolTip(), QStringLiteral("Accessories help"));
    EXPECT_EQ(pulsante->text(), QStringLiteral("design"));
    EXPECT_EQ(pulsante->toolTip(), QStringLiteral("Help only"));
    EXPECT_EQ(senzaTag->text(), QStringLiteral("fisso"));
    EXPECT_EQ(assente->text(), QStringLiteral("design"));
    // A tag whose key is in no row leaves caption and tooltip as they were, without a message.
    EXPECT_TRUE(assente->toolTip().isEmpty());
    EXPECT_FALSE(immagine->pixmap().isNull());
    EXPECT_EQ(immagine->toolTip(), QStringLiteral("Accessories help"));
    EXPECT_EQ(gruppo->title(), QStringLiteral("Accessories"));
    EXPECT_EQ(interno->text(), QStringLiteral("Quotation"));
    EXPECT_EQ(schede->tabText(0), QStringLiteral("Accessories"));
    EXPECT_EQ(schede->tabToolTip(0), QStringLiteral("Accessories help"));
    EXPECT_EQ(schede->tabText(1), QStringLiteral("senza chiave"));
    EXPECT_EQ(menu->title(), QStringLiteral("Quotation"));
    EXPECT_EQ(voce->text(), QStringLiteral("Accessories"));
    EXPECT_EQ(nelDialogo->text(), QStringLiteral("design"));
    EXPECT_TRUE(servizi.messaggi.isEmpty());
}

TEST_F(Lingue, AWindowWithoutTagsRunsNoQuery)
{
    QWidget finestra;
    auto* etichetta = new QLabel(QStringLiteral("design"), &finestra);
    new QPushButton(QStringLiteral("ok"), &finestra);
    // A marker, not a statement. It is stored but not run, and any look-up would replace it with
    // its own SQL.
    DBLingue.SetSQL(QStringLiteral("nessuna"));
    TraduciForm(&finestra);
    EXPECT_EQ(DBLingue.SQL(), QStringLiteral("nessuna"));
    EXPECT_EQ(etichetta->text(), QStringLiteral("design"));
}

} // namespace

TEST(TraduzioniQt, QtsOwnButtonsFollowTheLanguage)
{
    // English comes last on purpose of the check: its expected texts equal the source strings, so
    // they appear only if the Italian translation set just before no longer applies.
    const struct {
        qint32 lingua;
        const char* si;
        const char* annulla;
    } casi[] = {
        {LinguaTedesco, "&Ja", "Abbrechen"},
        {LinguaFrancese, "&Oui", "Annuler"},
        {LinguaItaliano, "&Sì", "Annulla"},
        {LinguaInglese, "&Yes", "Cancel"},
    };
    const qint32 prima = LinguaCorrente;
    for (const auto& c : casi) {
        LinguaCorrente = c.lingua;
        EXPECT_TRUE(ImpostaTraduzioniQt()) << c.lingua;
        // QPlatformTheme is the context under which Qt looks up the labels of its standard
        // buttons.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString::fromUtf8(c.si)) << c.lingua;
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.annulla)) << c.lingua;
    }
    LinguaCorrente = prima;
    // Changing LinguaCorrente alone does not change the installed translations, so they are set
    // again for the tests that follow.
    ImpostaTraduzioniQt();
}
