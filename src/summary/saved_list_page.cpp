#include "summary/saved_list_page.h"

#include "foundation/connections.h"
#include "foundation/failure_report.h"
#include "foundation/language.h"
#include "startup/startup.h"
#include "foundation/ui_services.h"
#include "selection_state/records.h"
#include "selection_state/saved_list.h"
#include "selection_state/snapshot.h"
#include "selection_state/text_forms.h"
#include "summary/summary_state.h"

#include <algorithm>
#include <optional>

namespace {

const QString Tabella = QStringLiteral("SaveSelezioni");
constexpr int LunghezzaCella = 20;

// Runs `passi` in one transaction of the working list, then checks the stored
// numbers are 1 to `attese`; commits only then. False (rolled back) otherwise.
template <class Passi>
bool InTransazione(Passi&& passi, int attese, bool (*controllo)(std::vector<int>&))
{
    CLasseDataBase& db = DBSaveSelezioni;
    if (db.IniziaTransazione() != -1)
        return false;
    bool riuscito = passi();
    if (riuscito && attese >= 0) {
        std::vector<int> numeri;
        riuscito = controllo(numeri) && static_cast<int>(numeri.size()) == attese;
        for (int i = 0; riuscito && i < attese; ++i)
            riuscito = numeri[static_cast<size_t>(i)] == i + 1;
    }
    if (riuscito && db.ConfermaTransazione() == -1)
        return true;
    db.AnnullaTransazione();
    return false;
}

// A typed quantity: a whole number of pieces from 1 to 99999 (the width the
// quotation prints), blanks around it allowed; nothing for any other text.
std::optional<int> QuantitaDigitata(const QString& testo)
{
    const QString t = testo.trimmed();
    if (t.isEmpty() || t.size() > 5 || !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const int n = t.toInt();
    if (n < 1)
        return std::nullopt;
    return n;
}

void ListaNonAggiornata()
{
    MsgBox(MessaggioProgramma("LISTA MES NON MODIFICATA", "ATTENZIONE!!! La lista non è stata modificata: ")
           + DBSaveSelezioni.UltimoErrore());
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
    ordineSpunte_.clear();
    SeguiUltimaSpunta();
    RigaListaCorrente = 0;
    Notifica();
}

bool ListaRiassunto::NumeriMemorizzati(std::vector<int>& numeri)
{
    CLasseDataBase& db = DBSaveSelezioni;
    db.SetSQL(CLasseDataBase::CreaSQLOrderNODISTINCT(Tabella, QStringLiteral("NumSelezione"),
                                                     QStringLiteral("NumSelezione ASC")));
    if (db.SQLEsegui() != -1)
        return false;
    numeri.clear();
    try {
        const RecordsetPtr rs = db.SQLResult();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            numeri.push_back(rs->Value(0).toInt());
    } catch (const ErroreRuntime&) {
        // An empty set has no first row.
    }
    db.SQLClose();
    return true;
}

bool ListaRiassunto::CaricaListaSalvataGrid()
{
    CLasseDataBase& db = DBSaveSelezioni;
    std::vector<RigaLista> lette;
    // Stored rows numbered 1 to n in their order, all under the working list's name,
    // so that every later operation finds the row its grid position names.
    const bool letta = InTransazione(
        [&db, &lette] {
            db.SetSQL(CLasseDataBase::CreaSQLOrderNODISTINCT(Tabella, QStringLiteral("*"), QStringLiteral("NumSelezione ASC")));
            if (db.SQLEsegui() != -1)
                return false;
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
                        RigaLista r;
                        r.designazione = rs->Text(u"Designazione");
                        r.quantita = rs->Text(u"Quantita");
                        r.prezzo = rs->Text(u"Prezzo");
                        r.sconto = rs->Text(u"Sconto");
                        r.codice = rs->Text(u"Estra2");
                        r.tipo = rs->Text(6);
                        lette.push_back(std::move(r));
                    }
                }
            } catch (const ErroreRuntime&) {
                db.SQLClose();
                return false;
            }
            db.SQLClose();
            return true;
        },
        -1, nullptr);
    righe_ = std::move(lette);
    ordineSpunte_.clear();
    SeguiUltimaSpunta();
    Rinumera();
    Notifica();
    return letta;
}

// ------------------------------------------------------------------ adding and deleting

bool ListaRiassunto::AggiungiSelezioneCorrenteLista()
{
    RigaLista r;
    r.designazione = DesignazioneSelezioneCorrente();
    r.quantita = QStringLiteral("1");
    const int n = NumeroRighe() + 1;
    // The grid shows the row only once it is stored.
    if (!SalvaRigaLista(NomeListaLavoro(), n, r.designazione, r.quantita, r.prezzo, r.sconto, r.codice))
        return false;
    r.tipo = IstantaneaSelezione.TipoSelezione;
    r.numero = QString::number(n);
    righe_.push_back(std::move(r));
    Notifica();
    return true;
}

bool ListaRiassunto::EliminaRighe(int primo, int ultimo)
{
    if (primo > ultimo)
        std::swap(primo, ultimo);
    primo = std::max(primo, 1);
    ultimo = std::min(ultimo, NumeroRighe());
    if (primo > ultimo)
        return false;
    const int togliere = ultimo - primo + 1;
    const int totale = NumeroRighe();
    const bool riuscito = InTransazione(
        [&] {
            for (int k = primo; k <= ultimo; ++k)
                EliminaRigaLista(NomeListaLavoro(), static_cast<qint16>(k));
            // Ascending: each number is free when the row after it takes it.
            for (int k = ultimo + 1; k <= totale; ++k)
                RinumeraRigaLista(NomeListaLavoro(), static_cast<qint16>(k), static_cast<qint16>(k - togliere));
            return true;
        },
        totale - togliere, &ListaRiassunto::NumeriMemorizzati);
    if (!riuscito) {
        ListaNonAggiornata();
        return false;
    }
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
    Notifica();
    return true;
}

bool ListaRiassunto::SostituisciRigaCorrente()
{
    const int corrente = RigaListaCorrente;
    if (corrente < 1 || corrente > NumeroRighe())
        return false;
    // The new row first: if it cannot be stored, the old one is still there.
    if (!AggiungiSelezioneCorrenteLista())
        return false;
    if (EliminaRighe(corrente, corrente))
        return true;
    // The old row could not go: the list keeps both, as stored.
    return false;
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
    if (!SalvaTestiRigaLista(NomeListaLavoro(), riga, r.designazione, r.quantita, r.prezzo, r.sconto, r.codice))
        return false;
    righe_[static_cast<size_t>(riga - 1)] = std::move(r);
    Notifica();
    return true;
}

bool ListaRiassunto::RendiCorrente(int riga)
{
    if (riga < 1 || riga > NumeroRighe())
        return false;
    if (!LeggiRigaLista(NomeListaLavoro(), riga)) {
        RigaListaCorrente = 0;
        MsgBox(MessaggioProgramma("LISTA MES SELEZIONE ILLEGGIBILE", "ATTENZIONE!!! La selezione %1 della lista non si può leggere").arg(riga));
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
