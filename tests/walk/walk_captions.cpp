/*
 * Looks up expected captions in the catalogue's tables and hands each back as four texts in the
 * fixed order Italian, English, French, German. A key picks the row, a list of column numbers
 * picks the cells in that order, and empty cells are then filled before codes, joining signs or a
 * second text are added. The column lists carry the whole knowledge of each table's layout, so a
 * table whose columns move needs its list changed here.
 */
#include "walk_captions.h"

#include <QStringList>

#include "catalogue/lists_parts.h"
#include "foundation/connections.h"

namespace {

using Lingue = std::array<QString, 4>;

// The row of `tabella` whose first cell is `chiave`: the cells at `colonne` (it, en, fr, de).
Lingue Riga(CLasseDataBase& db, const QString& tabella, const QString& chiave, const std::array<int, 4>& colonne)
{
    Lingue t;
    for (const QStringList& r : TabellaIntera(db, tabella))
        if (r.value(0) == chiave) {
            // A row shorter than a wanted column gives an empty text through value(), the same as
            // an empty cell.
            for (size_t k = 0; k < t.size(); ++k)
                t[k] = r.value(colonne[k]);
            break;
        }
    return t;
}

// Empty cells take the Italian; where that is empty too, `senza`.
Lingue Completa(Lingue t, const QString& senza = {})
{
    // The Italian is visited first and through a reference, so it already holds `senza` when the
    // others copy it: {"", "Arm", "", ""} with `senza` "X" becomes {"X", "Arm", "X", "X"}.
    for (QString& s : t)
        if (s.isEmpty())
            s = t[0].isEmpty() ? senza : t[0];
    return t;
}

// An accessory's name: Italian, Italian help, English, its help, German, its help, French.
Lingue Accessorio(const char* italiano)
{
    const QString nome = QString::fromUtf8(italiano);
    // French sits in column 6, after German in 4, hence the order of the list. A name without a
    // row comes back as itself in all four languages.
    return Completa(Riga(DBSerie, QStringLiteral("Accessori_riduttore"), nome, {0, 2, 6, 4}), nome);
}

// An option's code and help: the code, then Italian, English, German, French.
Lingue Opzione(CLasseDataBase& db, const QString& tabella, const char* codice)
{
    const QString c = QString::fromLatin1(codice);
    Lingue t = Completa(Riga(db, tabella, c, {1, 2, 4, 3}));
    // With no help at all the bare code stays, "FL" and not "FL - ".
    for (QString& s : t)
        s = s.isEmpty() ? c : c + QStringLiteral(" - ") + s;
    return t;
}

// A short text of the language tables, by the column names they are written under.
Lingue TestoBreve(const char* chiave)
{
    QStringList nomi;
    const QList<QStringList> righe = TabellaIntera(DBLingue, QStringLiteral("Testi_Brevi"), &nomi);
    std::array<int, 4> colonne{};
    const char* intestazioni[] = {"Testo ITALIANO", "Testo INGLESE", "Testo FRANCESE", "Testo TEDESCO"};
    // A heading that is not found gives -1, which value() reads as an empty cell, so that language
    // falls back to the Italian.
    for (size_t k = 0; k < colonne.size(); ++k)
        colonne[k] = static_cast<int>(nomi.indexOf(QLatin1String(intestazioni[k])));
    Lingue t;
    // Unlike Riga, this does not stop at the first match: of several rows with the same key the
    // last one counts.
    for (const QStringList& r : righe)
        if (r.value(0) == QLatin1String(chiave))
            for (size_t k = 0; k < t.size(); ++k)
                t[k] = r.value(colonne[k]);
    return Completa(t);
}

Lingue Unite(const Lingue& a, const QString& tra, const Lingue& b)
{
    Lingue t;
    for (size_t k = 0; k < t.size(); ++k)
        t[k] = a[k] + tra + b[k];
    return t;
}

} // namespace

const char* SiglaLingua(qint32 lingua)
{
    static const char* sigle[] = {"it", "en", "fr", "de"};
    // The index is at most 3, and the codes must keep the order of kLingueGiro.
    return sigle[IndiceLingua(lingua)];
}

size_t IndiceLingua(qint32 lingua)
{
    for (size_t k = 0; k < kLingueGiro.size(); ++k)
        if (kLingueGiro[k] == lingua)
            return k;
    return 0;
}

std::array<QString, 4> DidascalieLette(DisegnoAccessorio d, const QString& limitatore)
{
    const QString riduttore = QStringLiteral("Help_Opzioni_riduttore"), motore = QStringLiteral("Help Motori");
    switch (d) {
    case DisegnoAccessorio::BraccioReazione: return Accessorio("Braccio di reazione");
    case DisegnoAccessorio::AlberoLentoSemplice: return Accessorio("Albero lento semplice");
    case DisegnoAccessorio::AlberoLentoDoppio: return Accessorio("Albero lento doppio");
    case DisegnoAccessorio::KitAntivibrante: return Accessorio("Kit antivibrante");
    case DisegnoAccessorio::KitAntiOpzFL: return Unite(Accessorio("Kit antivibrante"), QStringLiteral(" + "), Opzione(DBSerie, riduttore, "FL"));
    case DisegnoAccessorio::OpzioneFL: return Opzione(DBSerie, riduttore, "FL");
    case DisegnoAccessorio::OpzioneRB: return Opzione(DBSerie, riduttore, "RB");
    case DisegnoAccessorio::VitiFissaggio: return TestoBreve("OFFERTA VITI FISSAGGIO");
    // The limiter's own text is not translated: the same string follows the short text in each
    // language.
    case DisegnoAccessorio::LimitatoreCoppia: return Unite(TestoBreve("VELOCE L1 9"), QStringLiteral(" "), {limitatore, limitatore, limitatore, limitatore});
    case DisegnoAccessorio::DoppiaEstr: return Opzione(DBMotori, motore, "PS");
    case DisegnoAccessorio::Tettuccio: return Opzione(DBMotori, motore, "RC");
    case DisegnoAccessorio::Servoventilazione: return Opzione(DBMotori, motore, "U1");
    }
    return {};
}
