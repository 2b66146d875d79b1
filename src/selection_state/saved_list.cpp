#include "selection_state/saved_list.h"

#include "foundation/connections.h"
#include "foundation/failure_report.h"
#include "foundation/language.h"
#include "foundation/list_changes.h"
#include "foundation/numbers.h"
#include "foundation/ui_services.h"
#include "selection_state/list_definition.h"
#include "selection_state/snapshot.h"
#include "selection_state/text_forms.h"

#include <QDir>

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

const QString Tabella = QStringLiteral("SaveSelezioni");

using CampoTesto = QString RecIstantaneaSelezione::*;
using R = RecIstantaneaSelezione;

// The snapshot texts by column: 10-63 on every row, 64-67 on application rows.
const std::pair<int, CampoTesto> ColonneSelezione[] = {
    {10, &R::Serie}, {11, &R::TipoForma}, {12, &R::TipoIngresso}, {13, &R::AdattatoreIngresso},
    {14, &R::FrequenzaRete}, {15, &R::Polarita}, {16, &R::GiriIngresso}, {18, &R::ValoreCoppiaPotenza},
    {19, &R::Potenza}, {20, &R::ValoreRiservato}, {21, &R::FattoreServizio}, {22, &R::Fs}, {23, &R::FsBis},
    {24, &R::Rn2}, {25, &R::GiriUscita}, {26, &R::N2}, {27, &R::N2Bis}, {28, &R::M2}, {29, &R::M2Bis},
    {30, &R::Rapporto}, {31, &R::SecondaForma}, {32, &R::FormaUscita}, {33, &R::Albero}, {34, &R::Grandezza},
    {35, &R::Flangia}, {36, &R::LatiFlangia}, {37, &R::QuotaFlangia1}, {38, &R::QuotaFlangia2},
    {39, &R::Limitatore}, {40, &R::FlangiaIec}, {41, &R::Peso}, {42, &R::PosizioneMontaggio},
    {43, &R::PosizioneMorsettiera}, {44, &R::OpzioniRiduttore}, {45, &R::DescrizioniAccessori},
    {46, &R::CodiciAccessori}, {47, &R::NotaAdattatore}, {48, &R::Motore}, {49, &R::Esecuzione},
    {50, &R::TipoIngressoRiga}, {51, &R::Freno}, {52, &R::Tensione}, {53, &R::Protezione},
    {54, &R::Isolamento}, {55, &R::FormaFlangia}, {56, &R::CoppiaFreno}, {57, &R::Raddrizzatore},
    {58, &R::Alimentazione}, {59, &R::Leva}, {60, &R::ClasseCarico}, {61, &R::OreGiorno},
    {62, &R::AvviamentiOra}, {63, &R::OpzioniMotore},
};
const std::pair<int, CampoTesto> ColonneApplicazione[] = {
    {64, &R::GruppoApplicazione}, {65, &R::TipoApplicazione}, {66, &R::CodiceApplicazione},
    {67, &R::FileSchemaApplicazione},
};
constexpr int ColonnaTipo = 6;
constexpr int ColonnaPerCoppia = 17;
constexpr int ColonnaNumeroApplicazione = 68;
constexpr int PrimaColonnaListe = 69;
constexpr qsizetype ColonnaPiena = 60;

QString Chiave(const QString& nomeLista, qint32 numero)
{
    return QStringLiteral("NomeLista = ") + SqlTesto(nomeLista) + QStringLiteral(" AND NumSelezione = ")
        + QString::number(numero);
}

// A database-class result that must be success.
void Richiedi(short esito, const CLasseDataBase& db)
{
    if (esito != -1)
        throw ErroreRuntime(esito, db.UltimoErrore());
}

// The rows of the key, as an editable record set (possibly empty).
RecordsetPtr CercaRiga(CLasseDataBase& db, const QString& nomeLista, qint32 numero)
{
    db.SetSQL(CLasseDataBase::CreaSQLWhereNODISTINCT(Tabella, QStringLiteral("*"), Chiave(nomeLista, numero)));
    Richiedi(db.SQLEsegui(), db);
    return db.SQLResult();
}

// The four application lists in their stored order (element 0 unused).
template <class Snapshot>
auto Liste(Snapshot& s)
{
    using Testo = std::conditional_t<std::is_const_v<Snapshot>, const QString, QString>;
    return std::array<std::span<Testo>, 4>{s.DatiApplicazione, s.RisultatiApplicazione, s.RisultatiVerifica,
                                           s.RisultatiDinamica};
}

// Each list from element 1 to its end mark, in "|"-joined columns: a column is
// closed after the end mark or once it holds 60 characters or more; an empty first
// element is written as one blank.
void ScriviListe(Recordset& rs, const RecIstantaneaSelezione& s)
{
    int posizione = PrimaColonnaListe;
    for (const auto elementi : Liste(s)) {
        QString colonna;
        bool nuova = true;
        for (std::size_t e = 1;; ++e) {
            if (e >= elementi.size())
                throw ErroreRuntime(NumeroErrore::ErroreGenerico, QStringLiteral("lista senza fine"));
            const QString& elemento = elementi[e];
            if (nuova)
                colonna = elemento.isEmpty() ? QStringLiteral(" ") : elemento;
            else
                colonna += QLatin1Char('|') + elemento;
            nuova = false;
            if (elemento == FineLista || colonna.size() >= ColonnaPiena) {
                rs.SetValue(posizione, colonna);
                ++posizione;
                nuova = true;
                if (elemento == FineLista)
                    break;
            }
        }
    }
}

// A column that must hold a value: a Null makes the row unreadable.
QVariant Valore(const Recordset& rs, int posizione)
{
    if (posizione >= rs.FieldCount() || rs.IsNull(posizione))
        throw ErroreRuntime(NumeroErrore::UsoNonValidoNull, QStringLiteral("colonna vuota"));
    return rs.Value(posizione);
}

void LeggiListe(const Recordset& rs, RecIstantaneaSelezione& s)
{
    int posizione = PrimaColonnaListe;
    for (const auto elementi : Liste(s)) {
        std::size_t e = 1;
        for (bool fine = false; !fine;) {
            const QString testo = Valore(rs, posizione++).toString();
            for (qint16 n = 1;; ++n) {
                if (e >= elementi.size())
                    throw ErroreRuntime(NumeroErrore::ErroreGenerico, QStringLiteral("lista troppo lunga"));
                const QString campo = SottoStringaPipe(testo, n);
                elementi[e] = campo;
                if (campo == QLatin1String("|"))
                    break; // the next column goes on from this element
                ++e;
                if (campo == FineLista) {
                    fine = true;
                    break;
                }
            }
        }
    }
}

void LeggiRiga(const Recordset& rs, RecIstantaneaSelezione& s)
{
    s.TipoSelezione = Valore(rs, ColonnaTipo).toString();
    for (const auto& [posizione, campo] : ColonneSelezione)
        s.*campo = Valore(rs, posizione).toString();
    s.SelezionePerCoppia = Valore(rs, ColonnaPerCoppia).toInt() != 0 ? -1 : 0;
    if (s.TipoSelezione == TipoSelezioneApplicazione) {
        for (const auto& [posizione, campo] : ColonneApplicazione)
            s.*campo = Valore(rs, posizione).toString();
        s.NumeroApplicazione = static_cast<qint16>(Valore(rs, ColonnaNumeroApplicazione).toInt());
        LeggiListe(rs, s);
    }
}

// The rows of the list table.
qint64 RigheTabella(CLasseDataBase& db)
{
    db.SetSQL(QStringLiteral("SELECT count(*) FROM ") + Tabella);
    Richiedi(db.SQLEsegui(), db);
    qint64 righe = 0;
    if (db.SQLRows() != 0) {
        const RecordsetPtr rs = db.SQLResult();
        rs->MoveFirst();
        righe = rs->Value(0).toLongLong();
    }
    db.SQLClose();
    return righe;
}

// A failed save told in the user's language, naming the row and the list file: what
// the user can act on (the file cannot be written, is in use, has gone, the disk is
// full), else that the list refused the row; the engine's own words say nothing to the
// user. A full disk is told once, until a row saves again: it fails every row after
// it the same way, and a list saved row by row would say so for each.
void SalvataggioNonRiuscito(qint32 riga, const ErroreRuntime& e)
{
    GuastoDatabase guasto;
    guasto.numero = e.Numero();
    guasto.file = DBSaveSelezioni.DataBaseName();
    guasto.descrizione = e.Descrizione();
    if (e.Numero() == NumeroErrore::DiscoPieno && !DaSegnalare(guasto))
        return;
    const QString causa = CausaGuastoLista(static_cast<short>(e.Numero()));
    MsgBox(TestoMessaggio(QStringLiteral("LISTA MES SALVATAGGIO"))
               .arg(QString::number(riga), QDir::toNativeSeparators(guasto.file), causa));
}

// A row saved: the file takes writes again, and a later failure is told anew.
void RigaSalvata()
{
    DimenticaGuastiFile(DBSaveSelezioni.DataBaseName());
    SegnaListaDiLavoroModificata();
}

} // namespace

namespace {

// Writes the working selection as row `numero`, in place of the rows with its key;
// throws ErroreRuntime. `piena` is set when the list cannot take a new row.
void ScriviRiga(CLasseDataBase& db, const QString& nomeLista, qint32 numero, const TestiDellaRiga& t, bool& piena)
{
    Richiedi(db.TabellaASQL(QStringLiteral("DELETE FROM ") + Tabella + QStringLiteral(" WHERE ")
                            + Chiave(nomeLista, numero)), db);
    // A list of more rows than a load takes would be set aside at the next start.
    if (RigheTabella(db) >= RigheListaMassime) {
        piena = true;
        throw ErroreRuntime(NumeroErrore::ErroreGenerico, QStringLiteral("lista piena"));
    }
    const RecordsetPtr rs = CercaRiga(db, nomeLista, numero);
    rs->AddNew();
    CreaIstantaneaSelezione();
    const RecIstantaneaSelezione& s = IstantaneaSelezione;

    const std::pair<int, QVariant> testa[] = {
        {0, nomeLista}, {1, numero}, {2, t.designazione}, {3, t.quantita}, {4, t.prezzo}, {5, t.sconto},
        {ColonnaTipo, s.TipoSelezione}, {7, t.codice}, {8, QStringLiteral("Estra3")}, {9, QStringLiteral("V2.0")},
    };
    for (const auto& [p, valore] : testa)
        rs->SetValue(p, valore);
    for (const auto& [p, campo] : ColonneSelezione)
        rs->SetValue(p, s.*campo);
    rs->SetValue(ColonnaPerCoppia, static_cast<int>(s.SelezionePerCoppia));
    if (SelezioneDaApplicazione == -1) {
        for (const auto& [p, campo] : ColonneApplicazione)
            rs->SetValue(p, s.*campo);
        rs->SetValue(ColonnaNumeroApplicazione, static_cast<int>(s.NumeroApplicazione));
        ScriviListe(*rs, s);
    }
    rs->Update();
    db.SQLClose();
}

// Writes the list texts of row `numero`; throws ErroreRuntime (3021 when there is no
// such row).
void ScriviTesti(CLasseDataBase& db, const QString& nomeLista, qint32 numero, const TestiDellaRiga& t)
{
    const RecordsetPtr rs = CercaRiga(db, nomeLista, numero);
    if (rs->Eof())
        throw ErroreRuntime(NumeroErrore::NessunRecordCorrente, QStringLiteral("riga assente"));
    rs->MoveFirst();
    rs->Edit();
    const std::pair<int, QString> testi[] = {
        {2, t.designazione}, {3, t.quantita}, {4, t.prezzo}, {5, t.sconto}, {7, t.codice},
    };
    for (const auto& [p, testo] : testi)
        rs->SetValue(p, testo);
    rs->Update();
    db.SQLClose();
}

// A step of a caller's transaction: -1, or the error number with the database's words
// kept as its last failure. The list counts as changed only once the caller keeps the
// action: a step done and then rolled back changed nothing.
template <class Passo>
short Esito(CLasseDataBase& db, Passo&& passo)
{
    try {
        passo();
        return -1;
    } catch (const ErroreRuntime& e) {
        db.SQLClose();
        RegistraGuastoDatabase({e.Numero(), db.DataBaseName(), e.Descrizione(), false, 0, db.DatiUtente()});
        return static_cast<short>(e.Numero());
    }
}

} // namespace

bool SalvaRigaLista(const QString& nomeLista, qint32 numero, const QString& designazione,
                    const QString& quantita, const QString& prezzo, const QString& sconto,
                    const QString& codice)
{
    CLasseDataBase& db = DBSaveSelezioni;
    bool inTransazione = false;
    bool piena = false;
    try {
        // The old row goes only together with the new one: a failure anywhere rolls
        // both back.
        Richiedi(db.IniziaTransazione(), db);
        inTransazione = true;
        ScriviRiga(db, nomeLista, numero, {designazione, quantita, prezzo, sconto, codice}, piena);
        Richiedi(db.ConfermaTransazione(), db);
        inTransazione = false;
    } catch (const ErroreRuntime& e) {
        // The engine may have undone the whole transaction itself (a full disk).
        if (inTransazione && db.InTransazione())
            db.AnnullaTransazione();
        db.SQLClose();
        if (piena)
            MsgBox(TestoMessaggio(QStringLiteral("LISTA MES PIENA")).arg(RigheListaMassime));
        else
            SalvataggioNonRiuscito(numero, e);
        return false;
    }
    RigaSalvata();
    return true;
}

bool SalvaTestiRigaLista(const QString& nomeLista, qint32 numero, const QString& designazione,
                         const QString& quantita, const QString& prezzo, const QString& sconto,
                         const QString& codice)
{
    CLasseDataBase& db = DBSaveSelezioni;
    try {
        ScriviTesti(db, nomeLista, numero, {designazione, quantita, prezzo, sconto, codice});
    } catch (const ErroreRuntime& e) {
        db.SQLClose();
        if (e.Numero() != NumeroErrore::NessunRecordCorrente)
            SalvataggioNonRiuscito(numero, e);
        return false;
    }
    RigaSalvata();
    return true;
}

short PassoScriviRigaLista(const QString& nomeLista, qint32 numero, const TestiDellaRiga& testi, bool& piena)
{
    piena = false;
    CLasseDataBase& db = DBSaveSelezioni;
    return Esito(db, [&] { ScriviRiga(db, nomeLista, numero, testi, piena); });
}

short PassoScriviTestiRigaLista(const QString& nomeLista, qint32 numero, const TestiDellaRiga& testi)
{
    CLasseDataBase& db = DBSaveSelezioni;
    return Esito(db, [&] { ScriviTesti(db, nomeLista, numero, testi); });
}

short PassoEliminaRigaLista(const QString& nomeLista, qint32 numero)
{
    CLasseDataBase& db = DBSaveSelezioni;
    return Esito(db, [&] {
        Richiedi(db.TabellaASQL(QStringLiteral("DELETE FROM ") + Tabella + QStringLiteral(" WHERE ")
                                + Chiave(nomeLista, numero)), db);
    });
}

short PassoRinumeraRigaLista(const QString& nomeLista, qint32 vecchio, qint32 nuovo)
{
    CLasseDataBase& db = DBSaveSelezioni;
    return Esito(db, [&] {
        Richiedi(db.TabellaASQL(QStringLiteral("UPDATE ") + Tabella + QStringLiteral(" SET NumSelezione = ")
                                + QString::number(nuovo) + QStringLiteral(" WHERE ") + Chiave(nomeLista, vecchio)),
                 db);
    });
}

QString CausaGuastoLista(short numero)
{
    return CausaScrittura(DBSaveSelezioni.DataBaseName(), numero, TestoMessaggio(QStringLiteral("LISTA MES RIFIUTATA")));
}

std::optional<RecIstantaneaSelezione> RigaListaMemorizzata(const QString& nomeLista, qint32 numero)
{
    if (numero < 1)
        return std::nullopt;
    CLasseDataBase& db = DBSaveSelezioni;
    // Read into a copy of the snapshot: the fields a row leaves out keep what they held.
    std::optional<RecIstantaneaSelezione> letta = IstantaneaSelezione;
    try {
        const RecordsetPtr rs = CercaRiga(db, nomeLista, numero);
        if (rs->Eof()) {
            letta.reset();
        } else {
            rs->MoveFirst();
            LeggiRiga(*rs, *letta);
        }
    } catch (const ErroreRuntime&) {
        letta.reset();
    }
    db.SQLClose();
    return letta;
}

bool LeggiRigaLista(const QString& nomeLista, qint32 numero)
{
    // The snapshot changes only when the whole row was read.
    std::optional<RecIstantaneaSelezione> letta = RigaListaMemorizzata(nomeLista, numero);
    if (letta)
        IstantaneaSelezione = std::move(*letta);
    return letta.has_value();
}

void EliminaRigaLista(const QString& nomeLista, qint16 numero)
{
    if (const short esito = PassoEliminaRigaLista(nomeLista, numero); esito != -1)
        MsgBox(MessaggioProgramma("LISTA MES ELIMINAZIONE")
               + CausaGuastoLista(esito));
    else
        SegnaListaDiLavoroModificata();
}

void RinumeraRigaLista(const QString& nomeLista, qint16 vecchio, qint16 nuovo)
{
    if (const short esito = PassoRinumeraRigaLista(nomeLista, vecchio, nuovo); esito != -1)
        MsgBox(MessaggioProgramma("LISTA MES RINUMERA")
               + CausaGuastoLista(esito));
    else
        SegnaListaDiLavoroModificata();
}

bool SvuotaLista(const QString& nomeLista)
{
    CLasseDataBase& db = DBSaveSelezioni;
    const short esito = db.TabellaASQL(QStringLiteral("DELETE FROM ") + Tabella + QStringLiteral(" WHERE NomeLista = ")
                                       + SqlTesto(nomeLista));
    if (esito != -1) {
        // Told as every change of the list is, by its cause: ending the program would
        // not give the disk room, and the rows the user has not saved would go with it.
        MsgBox(MessaggioProgramma("LISTA MES NON MODIFICATA") + CausaGuastoLista(esito) + u'.');
        return false;
    }
    DimenticaGuastiFile(db.DataBaseName());
    SegnaListaDiLavoroSalvata();
    return true;
}

namespace {

// Rows are written into the list table as they are: a view, a virtual table, a
// trigger or an index (a unique one refuses rows) reads like a list and refuses or
// changes saves afterwards. `creazione` receives the table's statement.
DifettoLista DifettoStruttura(CLasseDataBase& db, QString& creazione)
{
    using Tipo = DifettoLista::Tipo;
    DifettoLista d;
    db.SetSQL(QStringLiteral("SELECT type, name, sql, tbl_name FROM sqlite_master"));
    if (const short esito = db.SQLEsegui(); esito != -1)
        return {Tipo::Tabella, db.UltimoErrore(), esito, 0};
    const RecordsetPtr rs = db.SQLResult();
    if (db.SQLRows() != 0) {
        for (rs->MoveFirst(); !rs->Eof() && d.tipo == Tipo::Nessuno; rs->MoveNext()) {
            const QString tipo = rs->Text(0);
            const bool lista = rs->Text(1).compare(Tabella, Qt::CaseInsensitive) == 0;
            if (tipo == QLatin1String("trigger"))
                d = {Tipo::Trigger, rs->Text(1), 0, 0};
            else if (tipo == QLatin1String("index") && rs->Text(3).compare(Tabella, Qt::CaseInsensitive) == 0
                     && !rs->IsNull(2))
                d = {Tipo::Indice, rs->Text(1), 0, 0};
            else if (lista
                     && (tipo != QLatin1String("table")
                         || !rs->Text(2).startsWith(QLatin1String("CREATE TABLE"), Qt::CaseInsensitive)))
                d = {Tipo::Vista, rs->Text(1), 0, 0};
            else if (lista)
                creazione = rs->Text(2);
        }
    }
    db.SQLClose();
    return d;
}

// A list of more rows than the program holds is refused before its rows are read.
DifettoLista DifettoRighe(CLasseDataBase& db)
{
    DifettoLista d;
    qint64 righe = 0;
    try {
        righe = RigheTabella(db);
    } catch (const ErroreRuntime&) {
        db.SQLClose();
        return d; // the table's own check tells why it does not read
    }
    if (righe > RigheListaMassime) {
        d.tipo = DifettoLista::Tipo::Righe;
        d.numero = static_cast<int>(std::min<qint64>(righe, std::numeric_limits<int>::max()));
        d.richieste = RigheListaMassime;
    }
    return d;
}

} // namespace

DifettoLista ControllaTabellaLista(CLasseDataBase& db)
{
    using Tipo = DifettoLista::Tipo;
    QString creazione;
    DifettoLista d = DifettoStruttura(db, creazione);
    if (d.tipo == Tipo::Nessuno)
        d = DifettoRighe(db);
    if (d.tipo != Tipo::Nessuno)
        return d;
    const short esito = db.CollegaTabella(Tabella);
    if (esito != -1) {
        d.tipo = Tipo::Tabella;
        d.numero = esito;
        d.nome = db.UltimoErrore();
        return d;
    }
    const RecordsetPtr rs = db.TabellaResult();
    // The grid and the cell edits read these by name, the row writer by position.
    const std::pair<int, const char16_t*> perNome[] = {
        {0, u"NomeLista"}, {1, u"NumSelezione"}, {2, u"Designazione"}, {3, u"Quantita"},
        {4, u"Prezzo"},    {5, u"Sconto"},       {7, u"Estra2"},
    };
    for (const auto& [posizione, nome] : perNome) {
        const int trovata = rs->FieldIndex(QStringView(nome));
        if (trovata != posizione) {
            d.tipo = trovata < 0 ? Tipo::Colonna : Tipo::Posizione;
            d.nome = QString::fromUtf16(nome);
            d.numero = posizione;
            db.ScollegaTabella();
            return d;
        }
    }
    if (rs->FieldCount() < PrimaColonnaListe) {
        d.tipo = Tipo::Colonne;
        d.numero = rs->FieldCount();
        d.richieste = PrimaColonnaListe;
        db.ScollegaTabella();
        return d;
    }
    // A table that reads well may still refuse the rows the program writes.
    if (d = DifettoDefinizioneLista(creazione); d.tipo != Tipo::Nessuno) {
        db.ScollegaTabella();
        return d;
    }
    // Rows are told by their place in the list, as the grid will show them.
    std::vector<int> ordine(static_cast<size_t>(rs->RecordCount()));
    std::iota(ordine.begin(), ordine.end(), 0);
    std::vector<int> numeri(ordine.size());
    for (const int i : ordine) {
        rs->MoveTo(i);
        numeri[static_cast<size_t>(i)] = rs->Value(1).toInt();
    }
    std::stable_sort(ordine.begin(), ordine.end(),
                     [&numeri](int a, int b) { return numeri[static_cast<size_t>(a)] < numeri[static_cast<size_t>(b)]; });
    RecIstantaneaSelezione letta;
    for (size_t k = 0; k < ordine.size() && d.tipo == Tipo::Nessuno; ++k) {
        rs->MoveTo(ordine[k]);
        if (rs->IsNull(9) || rs->Text(9) != QLatin1String("V2.0")) {
            d.tipo = Tipo::Versione;
        } else {
            try {
                LeggiRiga(*rs, letta);
            } catch (const ErroreRuntime& e) {
                d.tipo = Tipo::Riga;
                d.nome = e.Descrizione();
            }
        }
        d.numero = static_cast<int>(k) + 1;
    }
    if (d.tipo == Tipo::Nessuno)
        d.numero = 0;
    db.ScollegaTabella();
    return d;
}
