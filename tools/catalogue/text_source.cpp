/*
 * Turns a text source into directives and literal tables, and table rows into typed values for a
 * database writer. Leggi passes each line to Campi, which also reports which fields had quotes;
 * those flags let Leggi tell the markers end, - and name=value from quoted text. Each directive
 * and row keeps its file and line, so a lookup or conversion that fails after reading can still
 * name the place. Errors leave as std::runtime_error, so a caller never gets a partly read source.
 */
#include "text_source.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

[[noreturn]] void Fallisci(const QString& origine, const QString& messaggio)
{
    throw std::runtime_error((origine + QStringLiteral(": ") + messaggio).toStdString());
}

// A quoted empty field is an empty text, not Null.
QString Chiudi(const QString& campo, bool citato)
{
    // After "" no character was added, so the text is still null, which further on means Null in a
    // table row.
    return citato && campo.isNull() ? QStringLiteral("") : campo;
}

// Splits one line into fields; quotes group blanks, "#" at the start of a field ends the line.
QStringList Campi(const QString& linea, const QString& origine, QList<bool>* citati)
{
    QStringList campi;
    QString corrente;
    bool inCitazione = false;
    bool haCampo = false;
    bool citato = false;
    for (const QChar ch : linea) {
        if (inCitazione) {
            // The closing quote does not end the field, only a blank or the line's end does: a"b
            // c"d is the one field ab cd, flagged as quoted. There is no escape, so a field cannot
            // hold a quote.
            if (ch == QLatin1Char('"'))
                inCitazione = false;
            else
                corrente += ch;
            continue;
        }
        if (ch == QLatin1Char('#') && !haCampo)   // inside a field "#" is a marker ("80#")
            break;
        if (ch == QLatin1Char('"')) {
            inCitazione = true;
            haCampo = true;
            citato = true;
        } else if (ch.isSpace()) {
            if (haCampo) {
                campi << Chiudi(corrente, citato);
                citati->append(citato);
            }
            corrente.clear();
            haCampo = false;
            citato = false;
        } else {
            corrente += ch;
            haCampo = true;
        }
    }
    if (inCitazione)
        Fallisci(origine, QStringLiteral("unterminated quotes"));
    // The last field has no blank after it to close it.
    if (haCampo) {
        campi << Chiudi(corrente, citato);
        citati->append(citato);
    }
    return campi;
}

} // namespace

double NumeroTesto(const QString& testo, const QString& origine)
{
    bool ok = false;
    const double v = testo.toDouble(&ok);
    if (!ok || testo.contains(QLatin1Char(',')))
        Fallisci(origine, QStringLiteral("not a number: \"%1\"").arg(testo));
    return v;
}

QString DirettivaSorgente::Testo(const QString& opzione) const
{
    const auto it = opzioni.find(opzione);
    if (it == opzioni.end())
        Errore(QStringLiteral("missing %1=").arg(opzione));
    return it.value();
}

QString DirettivaSorgente::Testo(const QString& opzione, const QString& predefinito) const
{
    return opzioni.value(opzione, predefinito);
}

double DirettivaSorgente::Numero(const QString& opzione) const
{
    return NumeroTesto(Testo(opzione), origine);
}

double DirettivaSorgente::Numero(const QString& opzione, double predefinito) const
{
    // The default covers only an absent option; one that is present but malformed still throws.
    return Ha(opzione) ? Numero(opzione) : predefinito;
}

QString DirettivaSorgente::Campo(int i) const
{
    // Counts from the first positional field after the key, options left out: i = 2 with two
    // fields reports "needs at least 3 fields".
    if (i < 0 || i >= campi.size())
        Errore(QStringLiteral("%1 needs at least %2 fields").arg(chiave).arg(i + 1));
    return campi.at(i);
}

double DirettivaSorgente::NumeroCampo(int i) const
{
    return NumeroTesto(Campo(i), origine);
}

void DirettivaSorgente::Errore(const QString& messaggio) const
{
    Fallisci(origine, messaggio);
}

SorgenteTesto SorgenteTesto::Leggi(const QString& percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error((QStringLiteral("cannot read ") + percorso).toStdString());
    SorgenteTesto s;
    s.percorso_ = percorso;
    const QString nome = QFileInfo(percorso).fileName();
    const QStringList linee = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Non-null while inside a table block. It points into s.tabelle, which does not grow until the
    // block ends, since a "table" line inside a block is read as a row.
    TabellaSorgente* tabella = nullptr;
    for (int n = 0; n < linee.size(); ++n) {
        const QString origine = QStringLiteral("%1:%2").arg(nome).arg(n + 1);
        QList<bool> citati;
        QStringList campi = Campi(linee.at(n), origine, &citati);
        if (campi.isEmpty())
            continue;
        if (tabella) {
            // Only a lone, unquoted end closes the block; "end" in quotes, or end followed by
            // other fields, is a row.
            if (campi.size() == 1 && campi.front() == QLatin1String("end") && !citati.front()) {
                tabella = nullptr;
                continue;
            }
            for (int i = 0; i < campi.size(); ++i)
                if (!citati.at(i) && campi.at(i) == QLatin1String("-"))
                    campi[i] = QString();
            // Both lists grow together, so index r gives a row and its place in the file.
            tabella->righe << campi;
            tabella->origini << origine;
            continue;
        }
        if (campi.front() == QLatin1String("table")) {
            if (campi.size() != 2)
                Fallisci(origine, QStringLiteral("table needs one name"));
            s.tabelle.append(TabellaSorgente{campi.at(1), {}, {}});
            tabella = &s.tabelle.back();
            continue;
        }
        DirettivaSorgente d;
        d.chiave = campi.front();
        d.origine = origine;
        for (int i = 1; i < campi.size(); ++i) {
            const QString& c = campi.at(i);
            // A field with quotes stays positional even if it holds "=", and so does one that
            // starts with "=". The split is at the first "=": a=b=c gives option a with value b=c.
            // A repeated name keeps the last value.
            const qsizetype uguale = citati.at(i) ? -1 : c.indexOf(QLatin1Char('='));
            if (uguale > 0)
                d.opzioni.insert(c.left(uguale), c.mid(uguale + 1));
            else
                d.campi << c;
        }
        s.direttive << d;
    }
    if (tabella)
        throw std::runtime_error((nome + QStringLiteral(": table ") + tabella->nome + QStringLiteral(" has no end"))
                                     .toStdString());
    return s;
}

QList<DirettivaSorgente> SorgenteTesto::Tutte(const QString& chiave) const
{
    QList<DirettivaSorgente> r;
    for (const DirettivaSorgente& d : direttive)
        if (d.chiave == chiave)
            r << d;
    return r;
}

// The reference points into direttive, so it lasts only while this object and that list stay
// unchanged. A duplicate is reported at the place of the second one.
const DirettivaSorgente& SorgenteTesto::Unica(const QString& chiave) const
{
    const DirettivaSorgente* trovata = nullptr;
    for (const DirettivaSorgente& d : direttive) {
        if (d.chiave != chiave)
            continue;
        if (trovata)
            d.Errore(QStringLiteral("%1 given twice").arg(chiave));
        trovata = &d;
    }
    if (!trovata)
        throw std::runtime_error((percorso_ + QStringLiteral(": missing ") + chiave).toStdString());
    return *trovata;
}

bool SorgenteTesto::HaTabella(const QString& nome) const
{
    for (const TabellaSorgente& t : tabelle)
        if (t.nome == nome)
            return true;
    return false;
}

// With two tables of the same name the first is returned, by reference into tabelle.
const TabellaSorgente& SorgenteTesto::Tabella(const QString& nome) const
{
    for (const TabellaSorgente& t : tabelle)
        if (t.nome == nome)
            return t;
    throw std::runtime_error((percorso_ + QStringLiteral(": missing table ") + nome).toStdString());
}

std::vector<QVariant> ValoriRiga(const QStringList& campi, const std::vector<Colonna>& colonne,
                                 const QString& origine)
{
    if (static_cast<size_t>(campi.size()) != colonne.size())
        Fallisci(origine, QStringLiteral("%1 fields for %2 columns").arg(campi.size()).arg(colonne.size()));
    std::vector<QVariant> valori;
    valori.reserve(colonne.size());
    for (size_t i = 0; i < colonne.size(); ++i) {
        const QString& c = campi.at(static_cast<qsizetype>(i));
        // Null passes for every column type, but an empty quoted text in a numeric column throws.
        if (c.isNull()) {
            valori.emplace_back();
            continue;
        }
        switch (colonne[i].tipo) {
        case Colonna::Numero:
            valori.emplace_back(NumeroTesto(c, origine));
            break;
        case Colonna::Intero:
        case Colonna::Booleano:
            // Read as a double and cut towards zero, so 2.7 gives 2. Booleans must be written as
            // numbers; a word throws.
            valori.emplace_back(static_cast<qlonglong>(NumeroTesto(c, origine)));
            break;
        case Colonna::Testo:
        case Colonna::Memo:
            valori.emplace_back(c);
            break;
        }
    }
    return valori;
}

void ScriviTabellaLetterale(ScrittoreDb& db, const TabellaSorgente& tabella, const std::vector<Colonna>& colonne)
{
    db.Tabella(tabella.nome, colonne);
    // Rows are converted one at a time, so a bad row throws after the earlier ones have gone to
    // the writer.
    for (qsizetype r = 0; r < tabella.righe.size(); ++r)
        db.Riga(tabella.nome, ValoriRiga(tabella.righe.at(r), colonne, tabella.origini.at(r)));
}
