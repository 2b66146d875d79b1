#pragma once

#include <QString>
#include <QStringList>

// Captions, tool tips, messages and phrases in the current language, from the
// language database on DBLingue (tables Testi_Brevi, Messaggi, Frasi; columns KEY,
// "[Testo <LINGUA>]", "[Help <LINGUA>]").
//
// `aiuto` true reads the help column (tool tip), false the text column. A key that
// is missing, or a Null column, gives "", but for the program's own keys, which read
// their built-in texts (program_texts.h) where the catalogue's database has none. A language code other than 10, 20, 30, 40
// reads the Italian columns. When DBLingue is not open (its failed opening was
// reported at start-up) the texts are "" and nothing is asked again; a failed query
// goes through ControllaEsitoDB. Each lookup leaves DBLingue's SQLResult open.

// The column of the current language among a table's four language columns (a code
// other than the four reads the Italian one).
int ColonnaLingua(int italiano, int inglese, int francese, int tedesco);

QString LeggiTestoBreve(const QString& chiave, bool aiuto);
QString LeggiMessaggio(const QString& chiave, bool aiuto);
QString LeggiFrase(const QString& chiave, bool aiuto);
// The text of one key of Messaggi in each of the four languages (Italian, English,
// French, German) with one query: how a stored text is recognised whatever language it
// was written in. Empty when the key or the language database is missing.
QStringList MessaggioInOgniLingua(const QString& chiave);

// A message of the program's own from Messaggi in the current language: the language
// database's text, else the program's built-in one (program_texts.h).
QString MessaggioProgramma(const char* chiave);
// The same for a caption of Testi_Brevi.
QString DidascaliaProgramma(const char* chiave);
// Calls written with their own texts: those serve only for a key the program's table
// lacks (and the language-key test names every such key).
[[deprecated("a key's texts belong in program_texts.cpp")]] QString
MessaggioProgramma(const char* chiave, const char* italiano, const char* inglese = nullptr);
[[deprecated("a key's texts belong in program_texts.cpp")]] QString
DidascaliaProgramma(const char* chiave, const char* italiano);

// Both columns of one key of Testi_Brevi with one query (a window's caption and its
// tool tip).
struct TestoEAiuto {
    QString testo;
    QString aiuto;
};
TestoEAiuto LeggiTestoEAiutoBreve(const QString& chiave);

// While one lives, each text (key, table and language) is read from the language
// database once and kept: a quotation asks the same captions and messages for each of
// its items. Nested ones share the texts; the outermost forgets them.
class TestiTenuti {
public:
    TestiTenuti();
    ~TestiTenuti();
    TestiTenuti(const TestiTenuti&) = delete;
    TestiTenuti& operator=(const TestiTenuti&) = delete;

private:
    bool primo_ = false;
};

// Qt's own texts (the buttons of message boxes, the open, save and print dialogs) in the
// current language: qtbase_<it|en|fr|de> from Qt's translations folder takes the place of
// the one loaded before. False when that file is missing: Qt's English texts remain.
bool ImpostaTraduzioniQt();
