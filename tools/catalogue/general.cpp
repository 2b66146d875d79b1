// The small databases opened at start-up beside the catalogue: corresponding forms,
// service factors, the release, the working saved-selection list and the address
// book with its initial notes.
#include <QDir>

#include <stdexcept>

#include "context.h"
#include "general_files.h"
#include "writer.h"

namespace {

std::vector<Colonna> ColonneTesto(const QStringList& nomi)
{
    std::vector<Colonna> c;
    for (const QString& n : nomi)
        c.push_back({n, Colonna::Testo});
    return c;
}

Colonna::Tipo TipoDaSigla(const QString& sigla, const QString& dove)
{
    if (sigla == QLatin1String("T"))
        return Colonna::Testo;
    if (sigla == QLatin1String("I"))
        return Colonna::Intero;
    if (sigla == QLatin1String("B"))
        return Colonna::Booleano;
    ErroreDati(dove + QStringLiteral(": unknown column type ") + sigla);
}

// The saved-selection table, empty: the program fills it, and every list file the
// user saves is a copy of this file, so the layout is the one of the text table.
void ScriviListaSelezioni(const Contesto& c, const QString& cartella)
{
    const TabellaTesto t = LeggiTabellaTesto(cartella + QStringLiteral("/saveselezioni.tsv"));
    std::vector<Colonna> colonne;
    for (const QStringList& riga : t.righe) {
        if (t.Testo(riga, QStringLiteral("Posizione")).toInt() != static_cast<int>(colonne.size()))
            ErroreDati(t.percorso + QStringLiteral(": positions out of order at ") + t.Testo(riga, QStringLiteral("Nome")));
        colonne.push_back({t.Testo(riga, QStringLiteral("Nome")), TipoDaSigla(t.Testo(riga, QStringLiteral("Tipo")), t.percorso)});
    }
    ScrittoreDb db(c.uscita.filePath(QStringLiteral("SaveSelezioni.mdb")));
    db.Tabella(QStringLiteral("SaveSelezioni"), colonne);
}

// A note file as a catalogue's notes are stored: CR LF lines, in the encoding the
// table asks for (older notes are Windows-1252).
QByteArray TestoNota(const QString& testo, const QString& codifica, const QString& dove)
{
    QString t = testo;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (codifica == QLatin1String("utf-8"))
        return t.toUtf8();
    if (codifica == QLatin1String("windows-1252")) {
        // Below 0x80 and from 0xA0 the code page and Latin-1 agree; nothing else is used.
        for (const QChar ch : t)
            if (ch.unicode() > 0xFF || (ch.unicode() >= 0x80 && ch.unicode() < 0xA0))
                ErroreDati(dove + QStringLiteral(": character not written in Windows-1252: ") + QString(ch));
        return t.toLatin1();
    }
    ErroreDati(dove + QStringLiteral(": unknown encoding ") + codifica);
}

void ScriviClienti(const Contesto& c, const QString& cartella)
{
    ScrittoreDb db(c.uscita.filePath(QStringLiteral("DataClienti.mdb")));
    ScriviTabellaDaTesto(db, QStringLiteral("Informazioni"),
                         ColonneTesto({QStringLiteral("Identificativo"), QStringLiteral("Nome"), QStringLiteral("Via"),
                                       QStringLiteral("Prov"), QStringLiteral("CAP"), QStringLiteral("Localita"),
                                       QStringLiteral("Nazione"), QStringLiteral("Tel"), QStringLiteral("Fax"),
                                       QStringLiteral("EMail"), QStringLiteral("Signor")}),
                         LeggiTabellaTesto(cartella + QStringLiteral("/clienti.tsv")));
    // The key refuses a second entry of the same name
    // (the column compares without regard to case, so the index does too).
    db.Esegui(QStringLiteral("CREATE UNIQUE INDEX Informazioni_Identificativo ON Informazioni (Identificativo)"));

    const TabellaTesto note = LeggiTabellaTesto(cartella + QStringLiteral("/note.tsv"));
    ScriviTabellaDaTesto(db, QStringLiteral("NoteIniziali"),
                         ColonneTesto({QStringLiteral("Identificativo"), QStringLiteral("NomeFile")}), note);
    db.Esegui(QStringLiteral("CREATE UNIQUE INDEX NoteIniziali_Identificativo ON NoteIniziali (Identificativo)"));
    for (const QStringList& riga : note.righe) {
        const QString sorgente = note.Testo(riga, QStringLiteral("Sorgente"));
        // A row without its file would show every user an unreadable note.
        if (sorgente.isEmpty())
            throw std::runtime_error((QStringLiteral("general/note.tsv: no text for ") + note.Testo(riga, QStringLiteral("Identificativo")))
                                         .toStdString());
        const QString percorso = cartella + QStringLiteral("/note/") + sorgente;
        const QByteArray testo = TestoNota(QString::fromUtf8(LeggiFile(percorso)),
                                           note.Testo(riga, QStringLiteral("Codifica")), percorso);
        ScriviFile(c.uscita.filePath(note.Testo(riga, QStringLiteral("NomeFile"))), testo);
    }
}

} // namespace

void GeneraTabelleGenerali(const Contesto& c)
{
    const QString cartella = c.sorgenti.filePath(QStringLiteral("general"));
    {
        ScrittoreDb db(c.uscita.filePath(QStringLiteral("RelazioniForme.mdb")));
        ScriviTabellaDaTesto(db, QStringLiteral("Forme"),
                             ColonneTesto({QStringLiteral("Serie_C"), QStringLiteral("Serie_F"), QStringLiteral("Serie_S"),
                                           QStringLiteral("Serie_A"), QStringLiteral("Serie_KZ")}),
                             LeggiTabellaTesto(cartella + QStringLiteral("/forme.tsv")));
    }
    {
        ScrittoreDb db(c.uscita.filePath(QStringLiteral("Generale.mdb")));
        ScriviTabellaDaTesto(db, QStringLiteral("Fatt_App"),
                             {{QStringLiteral("K"), Colonna::Numero},
                              {QStringLiteral("Ore"), Colonna::Numero},
                              {QStringLiteral("Avv_ore"), Colonna::Numero},
                              {QStringLiteral("F_A"), Colonna::Numero}},
                             LeggiTabellaTesto(cartella + QStringLiteral("/fatt_app.tsv")));
    }
    {
        ScrittoreDb db(c.uscita.filePath(QStringLiteral("Upgrade.mdb")));
        ScriviTabellaDaTesto(db, QStringLiteral("Versione"), ColonneTesto({QStringLiteral("Release")}),
                             LeggiTabellaTesto(cartella + QStringLiteral("/versione.tsv")));
    }
    ScriviListaSelezioni(c, cartella);
    ScriviClienti(c, cartella);
}
