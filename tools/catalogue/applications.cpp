// Applicazioni.mdb: the picture folder, the fourteen sub-type tables of the
// application window and the two-speed motors an application may offer.
#include <QSet>

#include "context.h"
#include "general_files.h"
#include "writer.h"

namespace {

// The sub-type tables in application-number order (the window knows them by name).
const QStringList& TabelleSottotipi()
{
    // Built on the first call and shared by reference afterwards. Each string is both the name of
    // the table written and the value matched, letter case included, against the source's
    // "Tabella" column, so a rename has to be made in both places.
    static const QStringList t = {
        QStringLiteral("Sollevamento_Argano"),      QStringLiteral("Sollevamento_Cremagliera"),
        QStringLiteral("Sollevamento_Vite"),        QStringLiteral("Sollevamento_Paratoia"),
        QStringLiteral("Traslazione1"),             QStringLiteral("Traslazione2"),
        QStringLiteral("TrasportatoreR_O"),         QStringLiteral("TrasportatoreR_I"),
        QStringLiteral("TrasportatoreR_C"),         QStringLiteral("TrasportatoreC_R_O"),
        QStringLiteral("TrasportatoreC_R_I"),       QStringLiteral("TrasportatoreC_R_C"),
        QStringLiteral("TrasportatoreRULLI"),       QStringLiteral("PosizionatoreCircolare"),
    };
    return t;
}

// One column list serves all the sub-type tables. Each name is used twice, as the database column
// and as the source column its value is read from, so the two must stay spelled alike.
std::vector<Colonna> ColonneSottotipi()
{
    std::vector<Colonna> c;
    for (const char* nome : {"NomeFile", "Tipo", "SerieA", "SerieC", "SerieS", "SerieF", "SerieKZ", "SERIEA_Opz",
                             "SERIEC_Opz", "SERIES_Opz", "SERIEF_Opz", "SERIEKZ_Opz"})
        c.push_back({QLatin1String(nome), Colonna::Testo});
    return c;
}

// The panel has ten places and the series look a sub-type up by its code, so a
// table longer than ten rows or a repeated code would be a broken catalogue.
void ScriviSottotipi(ScrittoreDb& db, const TabellaTesto& testo)
{
    const std::vector<Colonna> colonne = ColonneSottotipi();
    for (const QString& tabella : TabelleSottotipi()) {
        db.Tabella(tabella, colonne);
        QSet<QString> codici;
        int righe = 0;
        // The whole source is scanned again for each table, so a table's rows may lie scattered
        // among others and still keep their source order.
        for (const QStringList& riga : testo.righe) {
            if (testo.Testo(riga, QStringLiteral("Tabella")) != tabella)
                continue;
            const QString codice = testo.Testo(riga, QStringLiteral("Tipo"));
            // Rows without a code are exempt: several may stand in one table. The set starts empty
            // for each table, so two tables may share a code.
            if (!codice.isEmpty() && codici.contains(codice))
                ErroreDati(testo.percorso + QStringLiteral(": code repeated in ") + tabella + QStringLiteral(": ") + codice);
            codici.insert(codice);
            // Counted before the comparison: the tenth row gives 10 and passes, the eleventh gives
            // 11 and is reported.
            if (++righe > 10)
                ErroreDati(testo.percorso + QStringLiteral(": more than ten sub-types in ") + tabella);
            // Values go in by position, so they are gathered in the order of the columns the table
            // was created with. "Tabella" is not among them: it only directs the row.
            std::vector<QVariant> valori;
            for (const Colonna& c : colonne)
                valori.push_back(testo.Valore(riga, c.nome));
            db.Riga(tabella, valori);
        }
        if (righe == 0)
            ErroreDati(testo.percorso + QStringLiteral(": no rows for ") + tabella);
    }
    // The loop above passes over a row whose table name matches none of the list, so a misspelt
    // name would lose its row unnoticed without this second pass.
    for (const QStringList& riga : testo.righe)
        if (!TabelleSottotipi().contains(testo.Testo(riga, QStringLiteral("Tabella"))))
            ErroreDati(testo.percorso + QStringLiteral(": unknown table ") + testo.Testo(riga, QStringLiteral("Tabella")));
}

} // namespace

void GeneraApplicazioni(const Contesto& c)
{
    const QString cartella = c.sorgenti.filePath(QStringLiteral("applications"));
    ScrittoreDb db(c.uscita.filePath(QStringLiteral("Applicazioni.mdb")));
    ScriviTabellaDaTesto(db, QStringLiteral("Informazioni"),
                         {{QStringLiteral("Info"), Colonna::Testo}, {QStringLiteral("Valore"), Colonna::Testo}},
                         LeggiTabellaTesto(cartella + QStringLiteral("/informazioni.tsv")));
    ScriviSottotipi(db, LeggiTabellaTesto(cartella + QStringLiteral("/sottotipi.tsv")));
    ScriviTabellaDaTesto(db, QStringLiteral("Poli_KW_2polarita"),
                         {{QStringLiteral("Poli"), Colonna::Testo},
                          {QStringLiteral("Potenze"), Colonna::Testo},
                          {QStringLiteral("Ordina"), Colonna::Numero}},
                         LeggiTabellaTesto(cartella + QStringLiteral("/poli_kw_2polarita.tsv")));
}
