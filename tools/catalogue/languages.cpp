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

// The deliberate gaps must be what the list says: an absent key absent, a key with
// Null texts present with Null texts and a help in every language.
void ControllaLacune(const TabellaTesto& lacune, const std::map<QString, TabellaTesto>& tabelle)
{
    for (const QStringList& riga : lacune.righe) {
        const QString tabella = lacune.Testo(riga, QStringLiteral("Tabella"));
        const QString chiave = lacune.Testo(riga, QStringLiteral("KEY"));
        const QString tipo = lacune.Testo(riga, QStringLiteral("Tipo"));
        const auto t = tabelle.find(tabella);
        if (t == tabelle.end())
            ErroreDati(lacune.percorso + QStringLiteral(": unknown table ") + tabella);
        const QStringList* trovata = nullptr;
        for (const QStringList& r : t->second.righe)
            if (r.at(0) == chiave)
                trovata = &r;
        bool coerente = false;
        if (tipo == QLatin1String("assente")) {
            coerente = trovata == nullptr;
        } else if (tipo == QLatin1String("testo nullo") && trovata) {
            coerente = true;
            for (int lingua = 0; lingua < 4; ++lingua)
                coerente = coerente && trovata->at(1 + 2 * lingua).isEmpty() && !trovata->at(2 + 2 * lingua).isEmpty();
        }
        if (!coerente)
            ErroreDati(lacune.percorso + QStringLiteral(": the tables do not match the gap ") + tabella
                       + QStringLiteral(" / ") + chiave + QStringLiteral(" / ") + tipo);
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
    ControllaLacune(LeggiTabellaTesto(cartella + QStringLiteral("/lacune.tsv")), tabelle);
    ScrittoreDb db(c.uscita.filePath(QStringLiteral("Lingue.mdb")));
    for (const char* nome : {"Testi_Brevi", "Messaggi", "Frasi"})
        ScriviTabellaLingua(db, QLatin1String(nome), tabelle.at(QLatin1String(nome)));
}
