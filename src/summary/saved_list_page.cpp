#include "summary/saved_list_page.h"

#include "foundation/connections.h"
#include "foundation/failure_report.h"
#include "foundation/language.h"
#include "foundation/list_changes.h"
#include "foundation/typed_number.h"
#include "startup/startup.h"
#include "foundation/ui_services.h"
#include "selection_state/records.h"
#include "selection_state/saved_list.h"
#include "selection_state/snapshot.h"
#include "selection_state/text_forms.h"
#include "summary/summary_state.h"

#include <QDir>

#include <algorithm>
#include <optional>

namespace {

const QString Tabella = QStringLiteral("SaveSelezioni");
constexpr int LunghezzaCella = 20;

// A failure the database class met inside a step: -1 or its error number, its words
// kept as the database's last failure.
short Fallito(const ErroreRuntime& e)
{
    DBSaveSelezioni.SQLClose();
    RegistraGuastoDatabase(
        {e.Numero(), DBSaveSelezioni.DataBaseName(), e.Descrizione(), false, 0, DBSaveSelezioni.DatiUtente()});
    return static_cast<short>(e.Numero());
}

// The stored numbers, ascending. -1 or the error number.
short NumeriMemorizzati(std::vector<int>& numeri)
{
    CLasseDataBase& db = DBSaveSelezioni;
    db.SetSQL(CLasseDataBase::CreaSQLOrderNODISTINCT(Tabella, QStringLiteral("NumSelezione"),
                                                     QStringLiteral("NumSelezione ASC")));
    if (const short esito = db.SQLEsegui(); esito != -1)
        return esito;
    numeri.clear();
    try {
        const RecordsetPtr rs = db.SQLResult();
        if (db.SQLRows() > 0)
            for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
                numeri.push_back(rs->Value(0).toInt());
    } catch (const ErroreRuntime& e) {
        return Fallito(e);
    }
    db.SQLClose();
    return -1;
}

// Every stored row in number order, with its number as stored; `inOrdine` is false
// when the numbers are not 1 to n or a row is under another list's name (a list file
// from elsewhere). -1 or the error number; the whole list, never part of it.
short LeggiRighe(std::vector<RigaLista>& righe, bool& inOrdine)
{
    CLasseDataBase& db = DBSaveSelezioni;
    db.SetSQL(CLasseDataBase::CreaSQLOrderNODISTINCT(Tabella, QStringLiteral("*"), QStringLiteral("NumSelezione ASC")));
    if (const short esito = db.SQLEsegui(); esito != -1)
        return esito;
    std::vector<RigaLista> lette;
    inOrdine = true;
    try {
        const RecordsetPtr rs = db.SQLResult();
        if (db.SQLRows() > 0) {
            for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
                RigaLista r;
                r.numero = QString::number(rs->Value(1).toInt());
                r.designazione = rs->Text(u"Designazione");
                r.quantita = rs->Text(u"Quantita");
                r.prezzo = rs->Text(u"Prezzo");
                r.sconto = rs->Text(u"Sconto");
                r.codice = rs->Text(u"Estra2");
                r.tipo = rs->Text(6);
                inOrdine = inOrdine && rs->Value(1).toInt() == static_cast<int>(lette.size()) + 1
                           && rs->Text(0) == NomeListaLavoro();
                lette.push_back(std::move(r));
            }
        }
    } catch (const ErroreRuntime& e) {
        return Fallito(e);
    }
    db.SQLClose();
    righe = std::move(lette);
    return -1;
}

// Numbers the stored rows 1 to n in their order, all under the working list's name,
// so that every grid position names its row. A step of an action: -1 or the error number.
short NumeraInOrdine()
{
    CLasseDataBase& db = DBSaveSelezioni;
    db.SetSQL(CLasseDataBase::CreaSQLOrderNODISTINCT(Tabella, QStringLiteral("*"), QStringLiteral("NumSelezione ASC")));
    if (const short esito = db.SQLEsegui(); esito != -1)
        return esito;
    try {
        const RecordsetPtr rs = db.SQLResult();
        int n = 0;
        if (db.SQLRows() > 0) {
            for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
                ++n;
                if (rs->Value(1).toInt() != n || rs->Text(0) != NomeListaLavoro()) {
                    rs->Edit();
                    rs->SetValue(0, NomeListaLavoro());
                    rs->SetValue(1, n);
                    rs->Update();
                }
            }
        }
    } catch (const ErroreRuntime& e) {
        return Fallito(e);
    }
    db.SQLClose();
    return -1;
}

// How one list action ended.
struct EsitoAzione {
    short numero = -1;       // -1: done and kept; else the error number of what failed
    bool rileggere = false;  // the file may not be what the grid shows: read it again
};

// One user action on the stored list: `passi` runs its steps in one transaction and
// stops at the first that fails (returning its error number, -1 when every step was
// done); the stored rows must then be numbered 1 to `attese`, and only then is the
// action kept. A failed action leaves the file as it was: rolled back, or, where the
// engine has left the transaction itself (it undoes the whole of it on a full disk,
// and a step after that would run and stay on its own), with no step run after it.
// Only an action kept counts as a change of the working list.
template <class Passi>
EsitoAzione InTransazione(Passi&& passi, int attese)
{
    CLasseDataBase& db = DBSaveSelezioni;
    EsitoAzione esito;
    esito.numero = db.IniziaTransazione();
    if (esito.numero != -1)
        return esito;
    esito.numero = passi();
    if (esito.numero == -1) {
        std::vector<int> numeri;
        esito.numero = NumeriMemorizzati(numeri);
        bool daUno = esito.numero == -1 && static_cast<int>(numeri.size()) == attese;
        for (int i = 0; daUno && i < attese; ++i)
            daUno = numeri[static_cast<size_t>(i)] == i + 1;
        if (esito.numero == -1 && !daUno) {
            // Someone else's change: the grid no longer shows the file.
            esito.numero = NumeroErrore::ErroreGenerico;
            esito.rileggere = true;
        }
    }
    if (esito.numero == -1)
        esito.numero = db.ConfermaTransazione();
    if (esito.numero == -1) {
        DimenticaGuastiFile(db.DataBaseName());
        SegnaListaDiLavoroModificata();
        return esito;
    }
    if (!db.InTransazione() || db.AnnullaTransazione() != -1)
        esito.rileggere = true;
    return esito;
}

// A typed quantity, read as every box is (typed_number.h): a whole number of pieces
// from 1 to 99999 (the width the quotation prints); nothing for any other text.
std::optional<int> QuantitaDigitata(const QString& testo)
{
    const NumeroDigitato n = VerificaNumeroDigitato(testo, {1, 99999, true});
    if (!n.Valido())
        return std::nullopt;
    return static_cast<int>(n.valore);
}

void ListaNonAggiornata(short numero)
{
    MsgBox(MessaggioProgramma("LISTA MES NON MODIFICATA")
           + CausaGuastoLista(numero) + u'.');
}

void RigaNonSalvata(int riga, short numero)
{
    MsgBox(TestoMessaggio(QStringLiteral("LISTA MES SALVATAGGIO"))
               .arg(QString::number(riga), QDir::toNativeSeparators(DBSaveSelezioni.DataBaseName()), CausaGuastoLista(numero)));
}

} // namespace

ListaRiassunto& ListaSalvata()
{
    static ListaRiassunto lista;
    return lista;
}

// ------------------------------------------------------------------ grid

int ListaRiassunto::Rows() const
{
    return std::max(2, NumeroRighe() + 1);
}

QString ListaRiassunto::TextMatrix(int riga, int colonna) const
{
    if (riga == 0)
        return Titolo(colonna);
    if (riga < 1 || riga > NumeroRighe())
        return QString();
    const RigaLista& r = righe_[static_cast<size_t>(riga - 1)];
    switch (colonna) {
    case 0: return r.numero;
    case 1: return r.designazione;
    case 2: return r.codice;
    case 3: return r.quantita;
    case 4: return r.prezzo;
    case 5: return r.sconto;
    default: return QString();
    }
}

QString ListaRiassunto::Titolo(int colonna) const
{
    switch (colonna) {
    case 0: return QStringLiteral("#");
    case 1: return LeggiMessaggio(QStringLiteral("RIASS FR1 GRID 0"), false);
    case 2: return LeggiMessaggio(QStringLiteral("RIASS FR1 GRID 2"), false);
    case 3: return LeggiMessaggio(QStringLiteral("RIASS FR1 GRID 1"), false);
    default: return QString();
    }
}

int ListaRiassunto::LarghezzaColonna(int colonna)
{
    // The quantity column is wider than drawn: the grid has room, "Menge" needs it.
    static constexpr int larghezze[Colonne] = {350, 7200, 1000, 650, 0, 0, 0};
    return colonna >= 0 && colonna < Colonne ? larghezze[colonna] : 0;
}

const RigaLista& ListaRiassunto::Riga(int riga) const
{
    return righe_.at(static_cast<size_t>(riga - 1));
}

void ListaRiassunto::Notifica() const
{
    if (cambiata)
        cambiata();
}

void ListaRiassunto::Rinumera()
{
    for (size_t i = 0; i < righe_.size(); ++i)
        righe_[i].numero = QString::number(i + 1);
}

QString ListaRiassunto::DesignazioneSelezioneCorrente()
{
    QString d = SelezioneCorrente.DesignazioneRiduttore + QStringLiteral("  ") + SelezioneCorrente.DesignazioneMotore
                + QChar(10) + QChar(13);
    for (const QString& codice : CodiciAccessori)
        d += codice;
    return d;
}

// ------------------------------------------------------------------ filling

void ListaRiassunto::CreaNuovaLista()
{
    righe_.clear();
    inOrdine_ = true;
    ordineSpunte_.clear();
    SeguiUltimaSpunta();
    RigaListaCorrente = 0;
    Notifica();
}

bool ListaRiassunto::CaricaListaSalvataGrid()
{
    std::vector<RigaLista> lette;
    bool inOrdine = true;
    const bool letta = LeggiRighe(lette, inOrdine) == -1;
    // A list that cannot be read shows no row: never a part of it, which later changes
    // would address by the wrong numbers.
    righe_ = std::move(lette);
    inOrdine_ = inOrdine;
    ordineSpunte_.clear();
    SeguiUltimaSpunta();
    // Numbered 1 to n in their order (a list file may bring gaps, repeats, another
    // list's name), so that each position names its row. Where that cannot be written
    // now (a full disk) the rows show their stored numbers, by which they are read, and
    // the next change numbers them first, in its own transaction.
    if (letta && !inOrdine_ && InTransazione(NumeraInOrdine, NumeroRighe()).numero == -1) {
        inOrdine_ = true;
        Rinumera();
    }
    Notifica();
    return letta;
}

void ListaRiassunto::Rileggi()
{
    std::vector<RigaLista> lette;
    bool inOrdine = true;
    const bool letta = LeggiRighe(lette, inOrdine) == -1;
    const auto stesse = [](const RigaLista& a, const RigaLista& b) {
        return a.numero == b.numero && a.designazione == b.designazione && a.quantita == b.quantita
            && a.codice == b.codice && a.sconto == b.sconto && a.prezzo == b.prezzo;
    };
    if (letta && inOrdine == inOrdine_ && std::equal(lette.begin(), lette.end(), righe_.begin(), righe_.end(), stesse))
        return;
    // What the grid showed is gone: ticks and the current row named rows of it.
    righe_ = letta ? std::move(lette) : std::vector<RigaLista>{};
    inOrdine_ = inOrdine;
    ordineSpunte_.clear();
    SeguiUltimaSpunta();
    RigheSpuntatePerStampa = false;
    RigaListaCorrente = 0;
    Notifica();
}

bool ListaRiassunto::Cambia(const std::function<short()>& passi, int attese, const std::function<void(short)>& avvisa)
{
    const EsitoAzione esito = InTransazione(
        [this, &passi] {
            const short inOrdine = inOrdine_ ? short(-1) : NumeraInOrdine();
            return inOrdine != -1 ? inOrdine : passi();
        },
        attese);
    if (esito.numero != -1) {
        avvisa(esito.numero);
        if (esito.rileggere)
            Rileggi();
        return false;
    }
    // The grid's numbers are the positions now.
    inOrdine_ = true;
    Rinumera();
    return true;
}

// ------------------------------------------------------------------ adding and deleting

bool ListaRiassunto::AggiungiSelezioneCorrenteLista()
{
    RigaLista r;
    r.designazione = DesignazioneSelezioneCorrente();
    r.quantita = QStringLiteral("1");
    const int n = NumeroRighe() + 1;
    bool piena = false;
    // The grid shows the row only once it is stored.
    const bool salvata = Cambia(
        [&] {
            return PassoScriviRigaLista(NomeListaLavoro(), n, {r.designazione, r.quantita, r.prezzo, r.sconto, r.codice},
                                        piena);
        },
        n,
        [&](short e) {
            if (piena)
                MsgBox(TestoMessaggio(QStringLiteral("LISTA MES PIENA")).arg(RigheListaMassime));
            else
                RigaNonSalvata(n, e);
        });
    if (!salvata)
        return false;
    r.tipo = IstantaneaSelezione.TipoSelezione;
    r.numero = QString::number(n);
    righe_.push_back(std::move(r));
    Notifica();
    return true;
}

namespace {

// The steps that delete stored rows `primo` to `ultimo` of `totale` and move the rows
// after them up.
short PassiEliminazione(int primo, int ultimo, int totale)
{
    const int togliere = ultimo - primo + 1;
    for (int k = primo; k <= ultimo; ++k)
        if (const short e = PassoEliminaRigaLista(NomeListaLavoro(), k); e != -1)
            return e;
    // Ascending: each number is free when the row after it takes it.
    for (int k = ultimo + 1; k <= totale; ++k)
        if (const short e = PassoRinumeraRigaLista(NomeListaLavoro(), k, k - togliere); e != -1)
            return e;
    return -1;
}

} // namespace

void ListaRiassunto::RigheEliminate(int primo, int ultimo)
{
    const int togliere = ultimo - primo + 1;
    righe_.erase(righe_.begin() + (primo - 1), righe_.begin() + ultimo);
    Rinumera();
    // The current row and the ticks go with their rows.
    if (RigaListaCorrente >= primo && RigaListaCorrente <= ultimo)
        RigaListaCorrente = 0;
    else if (RigaListaCorrente > ultimo)
        RigaListaCorrente = static_cast<qint16>(RigaListaCorrente - togliere);
    std::vector<int> ordine;
    for (int r : ordineSpunte_) {
        if (r < primo)
            ordine.push_back(r);
        else if (r > ultimo)
            ordine.push_back(r - togliere);
    }
    ordineSpunte_ = std::move(ordine);
    SeguiUltimaSpunta();
    RigheSpuntatePerStampa = QualcheSpunta();
}

bool ListaRiassunto::EliminaRighe(int primo, int ultimo)
{
    if (primo > ultimo)
        std::swap(primo, ultimo);
    primo = std::max(primo, 1);
    ultimo = std::min(ultimo, NumeroRighe());
    if (primo > ultimo)
        return false;
    const int totale = NumeroRighe();
    if (!Cambia([&] { return PassiEliminazione(primo, ultimo, totale); }, totale - (ultimo - primo + 1),
                ListaNonAggiornata))
        return false;
    RigheEliminate(primo, ultimo);
    Notifica();
    return true;
}

bool ListaRiassunto::SostituisciRigaCorrente()
{
    const int corrente = RigaListaCorrente;
    const int totale = NumeroRighe();
    if (corrente < 1 || corrente > totale)
        return false;
    RigaLista r;
    r.designazione = DesignazioneSelezioneCorrente();
    r.quantita = QStringLiteral("1");
    bool piena = false;
    // The old row goes and the new one comes last in one step: neither without the other.
    const auto passi = [&] {
        const short e = PassiEliminazione(corrente, corrente, totale);
        return e != -1 ? e
                       : PassoScriviRigaLista(NomeListaLavoro(), totale,
                                              {r.designazione, r.quantita, r.prezzo, r.sconto, r.codice}, piena);
    };
    if (!Cambia(passi, totale, ListaNonAggiornata))
        return false;
    RigheEliminate(corrente, corrente);
    r.tipo = IstantaneaSelezione.TipoSelezione;
    r.numero = QString::number(totale);
    righe_.push_back(std::move(r));
    Notifica();
    return true;
}

// ------------------------------------------------------------------ cells, current row, ticks

bool ListaRiassunto::ModificaCella(int riga, int colonna, const QString& testo)
{
    if ((colonna != 2 && colonna != 3) || riga < 1 || riga > NumeroRighe())
        return false;
    RigaLista r = righe_[static_cast<size_t>(riga - 1)];
    if (colonna == 3) {
        // The quotation prints and counts the quantity: only a whole number of pieces.
        const std::optional<int> pezzi = QuantitaDigitata(testo);
        if (!pezzi) {
            MsgBox(TestoMessaggio(QStringLiteral("LISTA MES QUANTITA")).arg(Citazione(testo)), Pulsanti::Ok, {},
                   IconaMessaggio::Avviso);
            return false;
        }
        r.quantita = QString::number(*pezzi);
    } else {
        // The code is printed as typed: one too long is refused whole, never cut.
        if (testo.size() > LunghezzaCella) {
            MsgBox(TestoMessaggio(QStringLiteral("LISTA MES CODICE"))
                       .arg(Citazione(testo), QString::number(testo.size()), QString::number(LunghezzaCella)),
                   Pulsanti::Ok, {}, IconaMessaggio::Avviso);
            return false;
        }
        r.codice = testo;
    }
    const auto passo = [&] {
        return PassoScriviTestiRigaLista(NomeListaLavoro(), riga, {r.designazione, r.quantita, r.prezzo, r.sconto, r.codice});
    };
    if (!Cambia(passo, NumeroRighe(), [riga](short e) { RigaNonSalvata(riga, e); }))
        return false;
    r.numero = righe_[static_cast<size_t>(riga - 1)].numero;
    righe_[static_cast<size_t>(riga - 1)] = std::move(r);
    Notifica();
    return true;
}

bool ListaRiassunto::RendiCorrente(int riga)
{
    if (riga < 1 || riga > NumeroRighe())
        return false;
    // The row as stored: its number is its position once the list is in order.
    if (!LeggiRigaLista(NomeListaLavoro(), righe_[static_cast<size_t>(riga - 1)].numero.toInt())) {
        RigaListaCorrente = 0;
        MsgBox(MessaggioProgramma("LISTA MES SELEZIONE ILLEGGIBILE").arg(riga));
        Notifica();
        return false;
    }
    RigaListaCorrente = static_cast<qint16>(riga);
    righe_[static_cast<size_t>(riga - 1)].tipo = IstantaneaSelezione.TipoSelezione;
    Notifica();
    return true;
}

void ListaRiassunto::SeguiUltimaSpunta()
{
    // The row printed by "Stampa selezione" is always one still ticked; while every row
    // is to be printed, the row put aside follows the ticks instead.
    const auto ultima = static_cast<qint16>(ordineSpunte_.empty() ? 0 : ordineSpunte_.back());
    (ModoStampaLista == -1 ? ModoStampaPrecedente : ModoStampaLista) = ultima;
}

void ListaRiassunto::RimuoviDaOrdineSpunte(int riga)
{
    ordineSpunte_.erase(std::remove(ordineSpunte_.begin(), ordineSpunte_.end(), riga), ordineSpunte_.end());
}

void ListaRiassunto::Spunta(int riga, bool spuntata)
{
    if (riga < 1 || riga > NumeroRighe())
        return;
    righe_[static_cast<size_t>(riga - 1)].spuntata = spuntata;
    RimuoviDaOrdineSpunte(riga);
    if (spuntata) {
        ordineSpunte_.push_back(riga);
        ModoStampaLista = static_cast<qint16>(riga);
    } else {
        SeguiUltimaSpunta();
    }
    RigheSpuntatePerStampa = QualcheSpunta();
    Notifica();
}

bool ListaRiassunto::QualcheSpunta() const
{
    return std::any_of(righe_.begin(), righe_.end(), [](const RigaLista& r) { return r.spuntata; });
}

QString ListaRiassunto::RigheSpuntate() const
{
    QStringList posizioni;
    for (int i = 0; i < NumeroRighe(); ++i)
        if (righe_[static_cast<size_t>(i)].spuntata)
            posizioni << QString::number(i + 1);
    return posizioni.join(u'/');
}

// ------------------------------------------------------------------ state

void ListaRiassunto::ResettaLista()
{
    RigheSpuntatePerStampa = false;
    RigaListaCorrente = 0;
    SelezioneCorrentePresente = false;
    Notifica();
}

ComandiVisibili ListaRiassunto::AbilitaFunzioniAppropiate() const
{
    ComandiVisibili v;
    v.comandi[NuovaSelezione] = true;
    v.comandi[Elimina] = true;
    // Nothing to print in an empty list.
    v.comandi[StampaTutto] = !Vuota();
    v.comandi[StampaSelezione] = RigheSpuntatePerStampa;
    v.comandi[Modifica] = RigaListaCorrente != 0 && IstantaneaSelezione.TipoSelezione != TipoSelezioneVeloce;
    v.comandi[Sostituisci] = SelezioneCorrentePresente && RigaListaCorrente != 0;
    v.comandi[Aggiungi] = SelezioneCorrentePresente;
    v.indietro = SelezioneCorrentePresente;
    return v;
}

ListaRiassunto::Testata ListaRiassunto::TestataPaginaLista() const
{
    if (SelezioneCorrentePresente) {
        const bool motoriduttore = StatoSelezione.TipoIngresso == QLatin1String("P")
                                   || StatoSelezione.TipoIngresso == QLatin1String("S");
        return {SelezioneCorrente.DesignazioneRiduttore, motoriduttore ? SelezioneCorrente.DesignazioneMotore : QString()};
    }
    if (RigaListaCorrente < 1 || RigaListaCorrente > NumeroRighe())
        return {};
    // The row's first line: the gear unit, two blanks, the motor ("" for a gear unit).
    const QString riga = Riga(RigaListaCorrente).designazione.section(QChar(10), 0, 0);
    const qsizetype spazi = riga.indexOf(QStringLiteral("  "));
    if (spazi < 0)
        return {riga.trimmed(), {}};
    return {riga.left(spazi).trimmed(), riga.mid(spazi + 2).trimmed()};
}
