/*
 * Turns the current selection into an ordered list of table queries and runs them against one open
 * template, handing each row found to ScriviQuoteWmf. The public readers differ in the Passo
 * entries they build and in the Profilo that sets their messages; Leggi and Esegui do the common
 * work. The first step without a row or with an unreadable value ends the run, and nothing here
 * undoes what earlier steps stored. Results go to the shared TabellaVariabiliWmf, so that table
 * must be loaded before a reader is called.
 */
#include "drawings/dimension_values.h"

#include <vector>

#include "drawings/drawing_variables.h"
#include "drawings/metafile_class.h"
#include "drawings/placeholder_values.h"
#include "foundation/connections.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/runtime_error.h"
#include "foundation/ui_services.h"
#include "selection_state/records.h"
#include "selection_state/text_forms.h"

namespace {

QString NessunaRiga()
{
    return MessaggioProgramma("DISEGNI MES NON ABILITATO");
}

QString ErroreQuota()
{
    return MessaggioProgramma("DISEGNI MES QUOTA");
}
const QString kPieno = QStringLiteral("FULL");

// What tells the members of the family apart besides their steps.
struct Profilo {
    // Puts the step's number plus one into the no-row message: a miss at step 2 shows 3.
    bool cicloNelMessaggio = false;
    QString erroreQuota = ErroreQuota();
    QString erroreChiusura;   // "" = a failed close is not reported
};

// One query of a reader and what is done with its row.
struct Passo {
    int numero = 0;               // 1 to 4; series C names the next one in its message
    CLasseDataBase* db = &DBSerie;
    QString tabella;              // "" = no table for the selection: no row
    QString condizione;
    QString condizioneSeMolte;    // asked instead when the answer has more than one row
    QString condizioneRipiego;    // asked instead when the answer has no row
    bool motore = false;
    QString tag;
    QString segnapostoBase;       // variable filled from this row before the others
};

QString Uguale(const char* colonna, const QString& testo)
{
    return QString::fromLatin1(colonna) + QStringLiteral(" = ") + SqlTesto(testo);
}

// The number enters the statement unquoted and as it stands, so pass only text that has gone
// through NumeroSql, as NumeroTelaioQuote does too.
QString UgualeNumero(const char* colonna, const QString& numero)
{
    return QString::fromLatin1(colonna) + QStringLiteral(" = ") + numero;
}

QString E(const QString& a, const QString& b)
{
    return a + QStringLiteral(" AND ") + b;
}

// A number of the selection as a query writes it: whatever the text holds (an
// adapter caption "71 "), only its leading number goes into the statement.
QString NumeroSql(const QString& testo)
{
    const QString t = testo.trimmed();
    const double n = t.isEmpty() ? 0.0 : static_cast<double>(ConvertiNumero(t));
    // Format 'g' writes no trailing zeros, so "71 " gives 71; a blank text gives 0 and still
    // leaves a valid statement.
    return QString::number(n, 'g', 15);
}

bool Autofrenante(const QString& esecuzione)
{
    return esecuzione == QLatin1String("Autofrenante");
}

// The answer's row count (0 also for a query that failed).
int Chiedi(CLasseDataBase& db, const QString& tabella, const QString& condizione)
{
    // The answer stays open on `db` for the caller to read. Whoever asks again on the same
    // connection closes it first, as Esegui does between its attempts.
    db.SetSQL(CLasseDataBase::CreaSQLWhere(tabella, QStringLiteral("*"), condizione));
    ControllaEsitoDB(db.SQLEsegui());
    const RecordsetPtr rs = db.SQLRows() == 0 ? nullptr : db.SQLResult();
    return rs ? rs->RecordCount() : 0;
}

// The base length that the overall dimensions start from, which the part's template
// need not show: taken from the input table's row whatever its row tag.
void RiempiBase(const RecordsetPtr& riga, const QString& segnaposto)
{
    // An unknown variable raises error 9 and a null value error 94, both turned into a message by
    // Leggi. A column missing from the row is no error: the variable keeps the value it had.
    const int i = IndiceVariabileWmf(segnaposto);
    if (i < 0)
        throw ErroreRuntime(9, QStringLiteral("Indice non compreso nell'intervallo"));
    RecVariabileWmf& v = TabellaVariabiliWmf[static_cast<size_t>(i)];
    if (!EsisteCampo(riga, v.NomeCampo))
        return;
    const QVariant valore = riga->Value(v.NomeCampo);   // "**" names no column: an error
    if (valore.isNull())
        throw ErroreRuntime(94, QStringLiteral("Utilizzo non valido di Null"));
    v.Valore = TestoValore(valore);
}

// The open answer of a step, closed on every path; only the ordinary close is checked.
class RispostaAperta {
public:
    explicit RispostaAperta(CLasseDataBase& db) : db_(db) {}
    // Closes only when Chiudi was not reached, that is while an exception from reading the row
    // unwinds; the result is ignored so that the first error is the one reported.
    ~RispostaAperta()
    {
        if (aperta_)
            db_.SQLClose();
    }
    RispostaAperta(const RispostaAperta&) = delete;
    RispostaAperta& operator=(const RispostaAperta&) = delete;
    void Chiudi()
    {
        // Cleared before the close, so that an exception from the check on the next line cannot
        // make the destructor close a second time.
        aperta_ = false;
        ControllaEsitoDB(db_.SQLClose());
    }

private:
    CLasseDataBase& db_;
    bool aperta_ = true;
};

// False after the no-row message.
bool Esegui(const Profilo& p, qint32 modello, const Passo& s)
{
    int righe = s.tabella.isEmpty() ? 0 : Chiedi(*s.db, s.tabella, s.condizione);
    // Several rows lead to one narrower query. If that still gives more than one, the first row is
    // used; if it gives none, the step fails unless it has a fallback condition. The steps built
    // below set one of the two alternatives at most.
    if (righe > 1 && !s.condizioneSeMolte.isEmpty()) {
        s.db->SQLClose();
        righe = Chiedi(*s.db, s.tabella, s.condizioneSeMolte);
    }
    // The fallback runs only on zero rows, so a catalogue that has the specific row never has it
    // replaced by the general one.
    if (righe == 0 && !s.tabella.isEmpty() && !s.condizioneRipiego.isEmpty()) {
        s.db->SQLClose();
        righe = Chiedi(*s.db, s.tabella, s.condizioneRipiego);
    }
    if (righe == 0) {
        s.db->SQLClose();
        MsgBox(p.cicloNelMessaggio ? MessaggioProgramma("DISEGNI MES NON ABILITATO CICLO").arg(s.numero + 1)
                                   : NessunaRiga());
        return false;
    }
    // Created only once a row is certain, since the failing path above has already closed its
    // answer.
    RispostaAperta risposta(*s.db);
    const RecordsetPtr riga = s.db->SQLResult();
    riga->MoveFirst();
    if (!s.segnapostoBase.isEmpty())
        RiempiBase(riga, s.segnapostoBase);
    ScriviQuoteWmf(riga, modello, s.motore, s.tag);
    risposta.Chiudi();
    return true;
}

// The template, open from the first step to the end, closed on every path.
class ModelloAperto {
public:
    explicit ModelloAperto(const QString& percorso) : aperto_(GestoreWmf.MTFOpen(percorso, handle_) == 0) {}
    ~ModelloAperto()
    {
        if (aperto_)
            GestoreWmf.MTFClose(handle_);
    }
    ModelloAperto(const ModelloAperto&) = delete;
    ModelloAperto& operator=(const ModelloAperto&) = delete;
    bool Aperto() const { return aperto_; }
    qint32 Handle() const { return handle_; }
    // Hands back the result of the close, which the destructor has to drop, and marks the template
    // closed so that the destructor leaves the handle alone.
    qint16 Chiudi()
    {
        aperto_ = false;
        return GestoreWmf.MTFClose(handle_);
    }

private:
    // Must stay declared before aperto_: members are initialised in this order, and the
    // initialiser of aperto_ has MTFOpen fill this handle. Swapped, the 0 here would overwrite the
    // handle just received.
    qint32 handle_ = 0;
    bool aperto_;
};

// The frame every reader shares.
bool Leggi(const Profilo& p, const QString& percorso, const std::vector<Passo>& passi)
{
    ModelloAperto modello(percorso);
    if (!modello.Aperto()) {
        MsgBox(MessaggioProgramma("DISEGNI MES QUOTE ASSENTE").arg(percorso), Pulsanti::Ok, {}, IconaMessaggio::Avviso);
        return false;
    }
    // Only ErroreRuntime becomes a message; another exception passes to the caller, with the
    // template closed by the destructor of `modello`.
    try {
        for (const Passo& s : passi)
            if (!Esegui(p, modello.Handle(), s))
                return false;
    } catch (const ErroreRuntime& e) {
        MsgBox(p.erroreQuota + e.Descrizione(), Pulsanti::Ok, {}, IconaMessaggio::Informazione);
        QString vuoto;
        GestoreWmf.IN_OUT_Testi(modello.Handle(), vuoto, ClasseWMF::TestoIgnora);
        return false;
    }
    // A failed close does not change the outcome: the values are already stored, so the reader
    // still returns true and at most shows the profile's message.
    if (modello.Chiudi() != 0 && !p.erroreChiusura.isEmpty())
        MsgBox(p.erroreChiusura);
    return true;
}

// --- the steps of part 1 ---------------------------------------------------------------

enum class FormaRipetuta { FormaFlangia, B5 };

Passo Comune(const QString& tag)
{
    Passo s;
    s.numero = 1;
    s.tabella = QStringLiteral("TabComune");
    s.condizione = Uguale("Grandezza", ChiaveGrandezzaQuote());
    s.tag = tag;
    return s;
}

// `numero` depends on the reader: 2 in part 1, 1 to 3 in the flange views. The fallback keeps the
// size key and changes only the form, so it can never bring in a row of another size.
Passo ComuneForma(int numero, const QString& forma, const QString& tag, const QString& ripiego = {})
{
    Passo s;
    s.numero = numero;
    s.tabella = QStringLiteral("TabComuniforme");
    s.condizione = E(Uguale("Grandezza", ChiaveGrandezzaQuote()), Uguale("Forma", forma));
    if (!ripiego.isEmpty())
        s.condizioneRipiego = E(Uguale("Grandezza", ChiaveGrandezzaQuote()), Uguale("Forma", ripiego));
    s.tag = tag;
    return s;
}

// Step 3: the table of the input side.
Passo Ingresso(const QString& esecuzione, const QString& freno, FormaRipetuta ripetuta, const QString& tag)
{
    // Each input type has its own table and key. A type that no branch matches leaves `tabella`
    // empty, which Esegui treats as a missing row without sending a query.
    const QString& tipo = StatoSelezione.TipoIngresso;
    const bool kz = StatoSelezione.Serie == QLatin1String("KZ");
    const RecSelezioneCorrente& c = SelezioneCorrente;
    const QString& forma = ConfigMotore.FormaFlangia;
    const QString chiaveTipo = Uguale("Tipo", c.TipoRiduttore);
    Passo s;
    s.numero = 3;
    s.tag = tag;
    if (tipo == QLatin1String("HS")) {
        s.tabella = QStringLiteral("TabHs");
        s.condizione = chiaveTipo;
    } else if (tipo == QLatin1String("PAM")) {
        s.tabella = QStringLiteral("TabPam");
        s.condizione = E(chiaveTipo, UgualeNumero("Flangia", NumeroSql(c.FlangiaPam)));
        // The form settles which of several rows with the same flange is meant. With FormaFlangia
        // and a configured "B14" it is B14; with no configured form, or with FormaRipetuta::B5, it
        // is B5.
        const QString scelta = ripetuta == FormaRipetuta::FormaFlangia && !forma.isEmpty() ? forma : QStringLiteral("B5");
        s.condizioneSeMolte = E(s.condizione, Uguale("FormaCostruttiva", scelta));
    } else if ((tipo == QLatin1String("S") || tipo == QLatin1String("P")) && kz) {
        // This branch has to come before the plain "S" and "P" ones, which would otherwise take KZ
        // units and, for "S", look in the TabCompatti tables.
        s.tabella = QStringLiteral("TabPam");
        const QString base = E(chiaveTipo, UgualeNumero("Flangia", NumeroTelaioQuote(c.TagliaMotore)));
        s.condizione = forma.isEmpty() ? base : E(base, Uguale("FormaCostruttiva", forma));
        // Built from `base` and not from `condizione`: with a configured form the latter already
        // names it, and asking for B5 as well would match no row.
        s.condizioneSeMolte = E(base, Uguale("FormaCostruttiva", QStringLiteral("B5")));
    } else if (tipo == QLatin1String("S")) {
        // The brake counts only for "Autofrenante". There "FA" has its own table and any other
        // text, the empty one included, reads the FD table.
        s.tabella = !Autofrenante(esecuzione)   ? QStringLiteral("TabCompatti_HT")
            : freno == QLatin1String("FA")       ? QStringLiteral("TabCompatti_HT_FA")
                                                 : QStringLiteral("TabCompatti_HT_FD");
        s.condizione = E(chiaveTipo, Uguale("Motore", c.FamigliaMotore + c.TagliaMotore));
    } else if (tipo == QLatin1String("P")) {
        s.tabella = QStringLiteral("TabPam");
        // No narrower condition is set here, so when several rows share the frame number Esegui
        // takes the first.
        s.condizione = E(chiaveTipo, UgualeNumero("Flangia", NumeroTelaioQuote(c.TagliaMotore)));
    }
    return s;
}

// Step 4: the IEC motor.
Passo Motore(const QString& esecuzione, const QString& freno, bool tipoEPoli, const QString& tag)
{
    Passo s;
    s.numero = 4;
    // The one step that leaves DBSerie, so the motor database must be connected as well whenever a
    // reader adds it.
    s.db = &DBMotori;
    s.tabella = !Autofrenante(esecuzione)  ? QStringLiteral("DIMENSIOI_IEC_B5_HT")
        : freno == QLatin1String("FA")      ? QStringLiteral("DIMENSIOI_IEC_B5_FA")
                                            : QStringLiteral("DIMENSIOI_IEC_B5_FD");
    s.condizione = Uguale("Motore", ChiaveMotoreQuote(tipoEPoli));
    s.motore = true;
    s.tag = tag;
    return s;
}

// The flange views of a later part: the output code's row, then those of the form codes.
std::vector<Passo> PassiVista(const QString& codiceUscita, const QString& forma1, const QString& forma2,
                              const QString& ripiego = {})
{
    // Only the output row has a fallback; a missing F1 or F2 row fails the part. All rows come
    // from the same table, and the tag is what marks which flange a row belongs to. The second
    // form keeps number 3 even when the first is absent.
    std::vector<Passo> passi = {ComuneForma(1, codiceUscita, kPieno, ripiego)};
    if (!forma1.isEmpty())
        passi.push_back(ComuneForma(2, forma1, QStringLiteral("F1")));
    if (!forma2.isEmpty())
        passi.push_back(ComuneForma(3, forma2, QStringLiteral("F2")));
    return passi;
}

bool TipoIngresso(const char* tipo)
{
    return StatoSelezione.TipoIngresso == QLatin1String(tipo);
}

} // namespace

QString ChiaveGrandezzaQuote()
{
    // The series is taken from SelezioneCorrente, while the branches in this code test
    // StatoSelezione.Serie; both have to describe the same unit.
    return SelezioneCorrente.Serie + QString::number(SelezioneCorrente.Grandezza);
}

QString NumeroTelaioQuote(const QString& tagliaMotore)
{
    QString t = tagliaMotore;
    // A "B" in first position does not count. Other letters are left to NumeroSql: "90L" is not
    // shortened here, yet still gives 90.
    if (t.contains(QLatin1Char('A')) || t.indexOf(QLatin1Char('B'), 1) >= 0 || t.contains(QLatin1Char('C')))
        t.chop(1);
    return NumeroSql(t);
}

QString ChiaveMotoreQuote(bool tipoEPoli)
{
    const RecSelezioneCorrente& c = SelezioneCorrente;
    // Tested first because this key keeps the whole type: a final "A" or "4" that the rule below
    // would cut stays, and the poles follow it.
    if (tipoEPoli && c.TagliaMotore.contains(QLatin1String("27")))
        return c.TipoMotore + c.PoliMotore;
    // The empty test guards back(), which needs at least one character. Only one character goes: a
    // type ending in "A4" loses the "4" and keeps the "A".
    if (!c.TipoMotore.isEmpty() && QStringLiteral("ABC246").contains(c.TipoMotore.back()))
        return c.TipoMotore.chopped(1);
    return c.TipoMotore;
}

bool LeggiQuote(const QString& modello, const QString& esecuzione, const QString& freno, const QString& codiceUscita,
                const QString& codiceRipiego)
{
    const bool kz = StatoSelezione.Serie == QLatin1String("KZ");
    std::vector<Passo> passi = {Comune(QString()), ComuneForma(2, codiceUscita, QString(), codiceRipiego),
                                Ingresso(esecuzione, freno, FormaRipetuta::FormaFlangia, QString())};
    // back() is the input step only until the motor step is added, so the base variable has to be
    // set before that. For KZ it is "8" with a hollow "HS" input and "7" otherwise.
    if (kz)
        passi.back().segnapostoBase = TipoIngresso("HS") ? QStringLiteral("8") : QStringLiteral("7");
    else if (StatoSelezione.Serie == QLatin1String("S") && TipoIngresso("P"))
        passi.back().segnapostoBase = QStringLiteral("7");
    // KZ with input "S" reads TabPam like an IEC motor and so needs the motor row too; in other
    // series "S" has its dimensions in the TabCompatti tables.
    if (TipoIngresso("P") || (kz && TipoIngresso("S")))
        passi.push_back(Motore(esecuzione, freno, true, QString()));
    return Leggi(Profilo{}, modello, passi);
}

bool LeggiQuoteSerieC(const QString& modello, const QString& esecuzione, const QString& freno,
                      const QString& codiceUscita, const QString& codiceRipiego)
{
    // No base variable is set for this series, and the motor key never takes the poles, whatever
    // the frame.
    std::vector<Passo> passi = {Comune(kPieno), ComuneForma(2, codiceUscita, kPieno, codiceRipiego),
                                Ingresso(esecuzione, freno, FormaRipetuta::B5, kPieno)};
    if (TipoIngresso("P"))
        passi.push_back(Motore(esecuzione, freno, false, kPieno));
    Profilo p;
    p.cicloNelMessaggio = true;
    return Leggi(p, modello, passi);
}

bool LeggiQuoteSerieAF(const QString& modello, const QString& esecuzione, const QString& freno,
                       const QString& codiceUscita)
{
    Q_UNUSED(codiceUscita)   // part 1 of these series reads no size-and-form row
    std::vector<Passo> passi = {Comune(kPieno), Ingresso(esecuzione, freno, FormaRipetuta::B5, kPieno)};
    // The input step is still last here, so it receives the base variable before the motor step is
    // appended. Other input types fill no base variable.
    if (TipoIngresso("P")) {
        passi.back().segnapostoBase = QStringLiteral("7");
        passi.push_back(Motore(esecuzione, freno, false, kPieno));
    }
    Profilo p;
    p.erroreQuota = ErroreQuota() + QStringLiteral("  ");
    p.erroreChiusura = MessaggioProgramma("DISEGNI MES CHIUSURA QUOTE");
    return Leggi(p, modello, passi);
}

bool LeggiQuoteSerieAF_Disegno2(const QString& modello, const QString& esecuzione, const QString& freno,
                                const QString& codiceUscita, const QString& codiceForma1, const QString& codiceForma2,
                                const QString& codiceRipiego)
{
    // The flange views query neither the input nor the motor tables, so execution and brake have
    // no effect; the parameters keep the signature in line with part 1.
    Q_UNUSED(esecuzione)
    Q_UNUSED(freno)
    Profilo p;
    p.erroreChiusura = MessaggioProgramma("DISEGNI MES CHIUSURA QUOTE 2");
    return Leggi(p, modello, PassiVista(codiceUscita, codiceForma1, codiceForma2, codiceRipiego));
}

bool LeggiQuoteSerieC_Disegno2(const QString& modello, const QString& esecuzione, const QString& freno,
                               const QString& codiceUscita, const QString& codiceForma1, const QString& codiceForma2,
                               const QString& codiceRipiego)
{
    // Runs the same steps as the A and F version, but with the default profile, so a failed close
    // of the template goes unreported.
    Q_UNUSED(esecuzione)
    Q_UNUSED(freno)
    return Leggi(Profilo{}, modello, PassiVista(codiceUscita, codiceForma1, codiceForma2, codiceRipiego));
}
