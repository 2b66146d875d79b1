// The list files of the sample catalogue: copies of the empty working list, filled
// row by row by the program's saved-list code (see lists.h).
#include "lists.h"

#include <QFile>
#include <QFileInfo>

#include "context.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/ui_services.h"
#include "general_files.h"
#include "lists_parts.h"
#include "selection_state/records.h"
#include "selection_state/saved_list.h"
#include "startup/startup.h"

namespace {

// Splits a line into fields: blanks separate, double quotes group (also after
// "name="), "#" at the start of a field ends the line. `citati` tells the fields
// that were quoted whole, which are never options.
QStringList Campi(const QString& linea, const QString& origine, QList<bool>& citati)
{
    // The line riga "a b" x="c d" # note gives the fields riga, a b and x=c d; only the second is
    // marked as quoted whole.
    QStringList campi;
    QString corrente;
    bool inCitazione = false;
    // Tells an empty quoted field, which counts, from a run of blanks, which yields nothing.
    bool haCampo = false;
    bool citatoTutto = false;
    // Appends to both lists together, so citati.at(i) describes campi.at(i). With no field open it
    // only resets the state.
    const auto chiudi = [&] {
        if (haCampo) {
            campi << corrente;
            citati << citatoTutto;
        }
        corrente.clear();
        haCampo = citatoTutto = false;
    };
    for (const QChar ch : linea) {
        if (inCitazione) {
            if (ch == u'"')
                inCitazione = false;
            else
                corrente += ch;
        } else if (ch == u'"') {
            // A quote that opens the field marks it as quoted; after x= the field has already
            // begun, so it stays a possible option.
            citatoTutto = !haCampo;
            inCitazione = haCampo = true;
        } else if (ch == u'#' && !haCampo) {
            // Only a "#" at the start of a field is a comment; in a#b it is an ordinary character.
            break;
        } else if (ch.isSpace()) {
            chiudi();
        } else {
            corrente += ch;
            haCampo = true;
        }
    }
    // Quotes cannot run over to the next line, not even to a continuation line.
    if (inCitazione)
        throw std::runtime_error((origine + QStringLiteral(": unterminated quotes")).toStdString());
    chiudi();
    return campi;
}

// A line that starts with a blank continues the line before.
QList<VoceLista> LeggiVoci(const QString& percorso)
{
    const QString nome = QFileInfo(percorso).fileName();
    const QStringList linee = QString::fromUtf8(LeggiFile(percorso)).split(u'\n');
    QList<VoceLista> voci;
    for (int n = 0; n < linee.size(); ++n) {
        const QString origine = nome + u':' + QString::number(n + 1);
        QList<bool> citati;
        const QStringList campi = Campi(linee.at(n), origine, citati);
        // Blank and comment lines are passed over without ending the current entry, so a
        // continuation may follow them.
        if (campi.isEmpty())
            continue;
        // A line that gave at least one field is not empty, so front() is valid here.
        const bool seguito = linee.at(n).front().isSpace();
        if (seguito && voci.isEmpty())
            throw std::runtime_error((origine + QStringLiteral(": continuation of nothing")).toStdString());
        if (!seguito) {
            voci << VoceLista();
            voci.back().origine = origine;
            voci.back().chiave = campi.front();
        }
        VoceLista& v = voci.back();
        // On a first line, field 0 is already the key; on a continuation, field 0 is ordinary
        // content.
        for (int i = seguito ? 0 : 1; i < campi.size(); ++i) {
            // Splits at the first "=": a=b=c sets a to b=c. Quoted fields and those starting with
            // "=" stay positional, since their index is not above 0.
            const qsizetype uguale = citati.at(i) ? -1 : campi.at(i).indexOf(u'=');
            if (uguale > 0)
                v.Imposta(campi.at(i).left(uguale), campi.at(i).mid(uguale + 1));
            else
                v.campi << campi.at(i);
        }
    }
    return voci;
}

// Messages of the program's code are failures of the data: they are kept and end the
// generation after the row that raised them.
class ServiziGeneratore final : public ServiziInterfaccia {
public:
    // Installs itself for its lifetime and keeps what ImpostaServizi returned, which the
    // destructor puts back.
    ServiziGeneratore() : precedenti_(ImpostaServizi(this)) {}
    ~ServiziGeneratore() override { ImpostaServizi(precedenti_); }
    // Answers No at once instead of waiting for a user; the text surfaces at the next Controlla.
    Risposta MostraMessaggio(const QString& testo, Pulsanti, const QString&, IconaMessaggio) override
    {
        messaggi_ << testo;
        return Risposta::No;
    }
    bool ApriUrl(const QUrl&) override { return false; }
    void TerminaProgramma(int) override { messaggi_ << QStringLiteral("(program ended)"); }
    void Controlla(const QString& origine)
    {
        if (!messaggi_.isEmpty())
            ErroreDati(origine + QStringLiteral(": ") + messaggi_.join(QStringLiteral(" | ")));
    }

private:
    ServiziInterfaccia* precedenti_;
    QStringList messaggi_;
};

// The connections of the generation, closed however it ends (later parts read the
// same files, and a connection holds its file exclusively).
class Connessioni {
public:
    Connessioni(const QDir& catalogo)
    {
        Collega(DBMotori, catalogo.filePath(QStringLiteral("Motori.mdb")));
        Collega(DBLingue, catalogo.filePath(QStringLiteral("Lingue.mdb")));
    }
    ~Connessioni()
    {
        // Also covers DBSaveSelezioni, which GeneraListe opens for each list: if a row throws, its
        // connection is closed here.
        for (CLasseDataBase* db : {&DBSaveSelezioni, &DBSerie, &DBMotori, &DBLingue})
            if (db->Collegato())
                db->Scollega();
    }
    // A copy would close the shared connections when destroyed, while the first object still
    // needed them.
    Connessioni(const Connessioni&) = delete;
    Connessioni& operator=(const Connessioni&) = delete;
    static void Collega(CLasseDataBase& db, const QString& file)
    {
        db.SetDataBaseName(file);
        // Here -1 is the success result; anything else is reported with the database's own error
        // text.
        if (db.Collega() != -1)
            ErroreDati(file + QStringLiteral(": ") + db.UltimoErrore());
    }
};

} // namespace

// Continuation lines feed the same entry, so an option repeated across them is refused as well.
void VoceLista::Imposta(const QString& nome, const QString& valore)
{
    if (opzioni_.contains(nome))
        Errore(nome + QStringLiteral("= given twice"));
    opzioni_.insert(nome, valore);
}

bool VoceLista::Ha(const QString& nome) const
{
    // Asking counts as reading, even when the option is absent; ControllaLette relies on this
    // record.
    lette_.insert(nome);
    return opzioni_.contains(nome);
}

QString VoceLista::Testo(const QString& nome, const QString& predefinito) const
{
    lette_.insert(nome);
    return opzioni_.value(nome, predefinito);
}

// Reports options that neither Ha nor Testo was asked about, such as a misspelt name. Call it only
// after the entry's options have been read, or valid ones are reported too.
void VoceLista::ControllaLette() const
{
    QStringList ignote;
    for (auto it = opzioni_.cbegin(); it != opzioni_.cend(); ++it)
        if (!lette_.contains(it.key()))
            ignote << it.key();
    if (!ignote.isEmpty())
        Errore(QStringLiteral("unknown option(s) ") + ignote.join(QStringLiteral(", ")));
}

// For an entry with continuation lines, the position given is that of its first line.
void VoceLista::Errore(const QString& testo) const
{
    ErroreDati(origine + QStringLiteral(": ") + testo);
}

// Files are taken in name order and share one result, so a riga at the top of a file joins the
// last lista of an earlier file.
SorgentiListe LeggiSorgentiListe(const QDir& cartella)
{
    SorgentiListe s;
    for (const QString& nome : cartella.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        for (const VoceLista& v : LeggiVoci(cartella.filePath(nome))) {
            if (v.chiave == QLatin1String("lista")) {
                if (v.campi.size() != 1 || !v.campi.front().endsWith(QLatin1String(".mdb")))
                    v.Errore(QStringLiteral("lista needs one file name ending in .mdb"));
                s.liste.append({v.campi.front(), {}});
            } else if (v.chiave == QLatin1String("riga")) {
                if (s.liste.isEmpty())
                    v.Errore(QStringLiteral("riga before any lista"));
                s.liste.back().righe << v;
            } else if (v.chiave == QLatin1String("applicazione")) {
                // The size test comes first, so front() is not called on an empty list.
                if (v.campi.size() != 1 || s.applicazioni.contains(v.campi.front()))
                    v.Errore(QStringLiteral("applicazione needs one new name"));
                s.applicazioni.insert(v.campi.front(), v);
            } else {
                v.Errore(QStringLiteral("unknown line ") + v.chiave);
            }
        }
    }
    return s;
}

// Stops at the first empty piece: "a/b//c" gives a and b, and a text starting with "/" gives an
// empty list.
QStringList ElencoBarra(const QString& testo)
{
    QStringList voci;
    for (const QString& v : testo.split(u'/')) {
        if (v.isEmpty())
            break;
        voci << v;
    }
    return voci;
}

// Without the option the first offer is taken, or an empty text if nothing is offered. A given
// value must match an offer exactly, including case.
QString Scelta(const VoceLista& riga, const QString& nome, const QStringList& offerte)
{
    if (!riga.Ha(nome))
        return offerte.value(0);
    const QString scelta = riga.Testo(nome);
    if (!offerte.contains(scelta))
        riga.Errore(QStringLiteral("%1=%2 is not offered (%3)").arg(nome, scelta, offerte.join(u' ')));
    return scelta;
}

void GeneraListe(const Contesto& c)
{
    // All sources are parsed before any list is written, so a malformed line stops the run with no
    // list file touched.
    const SorgentiListe sorgenti = LeggiSorgentiListe(QDir(c.sorgenti.filePath(QStringLiteral("lists"))));
    // Number texts are written with "." whatever the machine that builds.
    SeparatoreDecimale = QStringLiteral(".");
    LinguaCorrente = LinguaItaliano;
    // The search tolerances of a freshly started program, which the wizard's grid bands use.
    ImpostaValoriIniziali();
    ServiziGeneratore servizi;
    // Declared after servizi and therefore destroyed first: the connections close while the
    // message collector is still installed.
    Connessioni connessioni(c.uscita);
    const QString vuota = c.uscita.filePath(QStringLiteral("SaveSelezioni.mdb"));
    for (const ListaSorgente& lista : sorgenti.liste) {
        const QString file = c.uscita.filePath(lista.file);
        // Each list starts as a byte copy of the empty one, replacing any file of that name,
        // before the connection opens it.
        ScriviFile(file, LeggiFile(vuota));
        Connessioni::Collega(DBSaveSelezioni, file);
        // Row numbers restart for each list; the first row is stored as 1.
        qint32 numero = 0;
        for (const VoceLista& riga : lista.righe) {
            // The selection state is global, so without this reset one row's choices could carry
            // over into the next.
            ResetStatoGlobaleSelezione();
            const TestiRigaLista t = PreparaRigaLista(riga, sorgenti, c.uscita);
            const bool salvata = SalvaRigaLista(QStringLiteral("NomeLista"), ++numero, t.designazione, t.quantita,
                                                t.prezzo, t.sconto, t.codice);
            // Checked before salvata, so that a message raised while storing is reported instead
            // of the bare "row not stored".
            servizi.Controlla(riga.origine);
            if (!salvata)
                riga.Errore(QStringLiteral("row not stored"));
        }
        // The same connection object serves the next list, so it must let go of this file first.
        DBSaveSelezioni.Scollega();
    }
    // Leaves no trace of the last row in the global state for code that runs afterwards.
    ResetStatoGlobaleSelezione();
}
