// Lingue.mdb: captions, messages and phrases in Italian, English, French and German,
// one text table per database table in data/languages.
#include <QSet>

#include <map>

#include "context.h"
#include "general_files.h"
#include "writer.h"

namespace {

const QStringList& ColonneLingue()
{
    static const QStringList c = {
        QStringLiteral("KEY"),           QStringLiteral("Testo ITALIANO"), QStringLiteral("Help ITALIANO"),
        QStringLiteral("Testo INGLESE"), QStringLiteral("Help INGLESE"),   QStringLiteral("Testo FRANCESE"),
        QStringLiteral("Help FRANCESE"), QStringLiteral("Testo TEDESCO"),  QStringLiteral("Help TEDESCO"),
    };
    return c;
}

// The lookups paste the key between quotes and read the first row of a key, so a
// quote or a repeated key would be a broken database; both stop the generation.
void ScriviTabellaLingua(ScrittoreDb& db, const QString& tabella, const TabellaTesto& testo)
{
    if (testo.colonne != ColonneLingue())
        ErroreDati(testo.percorso + QStringLiteral(": the columns must be ") + ColonneLingue().join(QStringLiteral(", ")));
    std::vector<Colonna> colonne;
    for (const QString& nome : ColonneLingue())
        colonne.push_back({nome, Colonna::Testo});
    db.Tabella(tabella, colonne);
    QSet<QString> chiavi;
    for (const QStringList& riga : testo.righe) {
        const QString chiave = riga.at(0);
        if (chiave.isEmpty() || chiave.contains(QLatin1Char('\'')))
            ErroreDati(testo.percorso + QStringLiteral(": key empty or with a quote: ") + chiave);
        // The engine compares keys without regard to case.
        if (chiavi.contains(chiave.toUpper()))
            ErroreDati(testo.percorso + QStringLiteral(": key repeated: ") + chiave);
        chiavi.insert(chiave.toUpper());
        std::vector<QVariant> valori;
        for (const QString& cella : riga)
            valori.push_back(TestoONull(cella));
        db.Riga(tabella, valori);
    }
}

// The catalogue that ships is complete: every key has its text in the four languages,
// and a key with a tool tip has it in all four. The gaps the program must survive (a
// missing key, a Null text) are made by the tests on a copy.
void ControllaCompleta(const QString& tabella, const TabellaTesto& testo)
{
    for (const QStringList& riga : testo.righe) {
        int aiuti = 0;
        for (int lingua = 0; lingua < 4; ++lingua) {
            if (riga.value(1 + 2 * lingua).trimmed().isEmpty())
                ErroreDati(testo.percorso + QStringLiteral(": no ") + ColonneLingue().at(1 + 2 * lingua)
                           + QStringLiteral(" for ") + tabella + QStringLiteral(" / ") + riga.at(0));
            aiuti += riga.value(2 + 2 * lingua).trimmed().isEmpty() ? 0 : 1;
        }
        if (aiuti != 0 && aiuti != 4)
            ErroreDati(testo.percorso + QStringLiteral(": a help text in some languages only for ") + tabella
                       + QStringLiteral(" / ") + riga.at(0));
    }
}

} // namespace

void GeneraLingue(const Contesto& c)
{
    const QString cartella = c.sorgenti.filePath(QStringLiteral("languages"));
    const std::map<QString, TabellaTesto> tabelle = {
        {QStringLiteral("Testi_Brevi"), LeggiTabellaTesto(cartella + QStringLiteral("/testi_brevi.tsv"))},
        {QStringLiteral("Messaggi"), LeggiTabellaTesto(cartella + QStringLiteral("/messaggi.tsv"))},
        {QStringLiteral("Frasi"), LeggiTabellaTesto(cartella + QStringLiteral("/frasi.tsv"))},
    };
    for (const auto& [nome, testo] : tabelle)
        ControllaCompleta(nome, testo);
    ScrittoreDb db(c.uscita.filePath(QStringLiteral("Lingue.mdb")));
    for (const char* nome : {"Testi_Brevi", "Messaggi", "Frasi"})
        ScriviTabellaLingua(db, QLatin1String(nome), tabelle.at(QLatin1String(nome)));
}
