/*
 * Finds which grid row to select for a required speed together with a service factor, torque or
 * size. The filter searches gather their values through LeggiRigheGriglia, which pairs each value
 * row with its grid row, pass them to a CercaRiga function and turn its answer back into a grid
 * row with Risultato. PosizionaRiga and PosizionaRigaPAM_HS choose between the kept row and such a
 * search, while PosizionaRigaSalvata reads the grid cells directly. Grid rows count from 1 and 0
 * means none. The grid must already be loaded, because its recordset and its condition steer the
 * reading.
 */
#include "selection_wizard/wizard_logic.h"

#include "foundation/database.h"
#include "foundation/navigation.h"
#include "foundation/numbers.h"
#include "foundation/tolerances.h"
#include "foundation/ui_services.h"
#include "foundation/language.h"
#include "selection_wizard/catalogue_sql.h"
#include "selection_wizard/typed_input.h"
#include "selection_wizard/wizard_globals.h"

#include <QHash>

namespace {

// Shown by the filter searches when there are no rows at all. Rows without a match also give 0,
// but without this message.
void NessunRecord()
{
    MsgBox(MessaggioProgramma("FORM1 AVV NESSUN RECORD"), Pulsanti::Ok, {}, IconaMessaggio::Informazione);
}

// Keeps a Null apart from an empty text, so the search can tell a missing entry from a blank one.
std::optional<QString> TestoFacoltativo(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

// Keeps a Null apart from a real 0, which a plain conversion to a number could not do.
std::optional<float> NumeroFacoltativo(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    return NumeroCampo(v);
}

// Gear-unit columns exist once per input speed: at 1400 this gives "_1400", and the searches read
// n2_1400 and M2_1400.
QString Suffisso()
{
    return u'_' + QString::number(StatoSelezione.GiriIngresso);
}

// The statement of a gear-unit search: ordered by ratio when the grid is filtered,
// in the table's order otherwise.
QString SqlRicercaRiduttori(const QString& tabella, const QString& campi, const QString& condizione)
{
    if (FiltroGriglia == -1)
        return CLasseDataBase::CreaSQLWhereOrderNODISTINCT(tabella, campi, condizione, QStringLiteral("i ASC"));
    if (condizione.isEmpty())
        return CLasseDataBase::CreaSQLNODISTICT(tabella, campi);
    return CLasseDataBase::CreaSQLWhereNODISTINCT(tabella, campi, condizione);
}

} // namespace

// Returns a reference into the recordset, valid only while that recordset lives; RigheGriglia
// holds it through `sorgente`. The Null for a missing field is static for the same reason, as a
// local one would be gone on return.
const QVariant& ProceduraSelezione::RigheGriglia::Valore(size_t k, size_t colonna) const
{
    // Positions and fields were checked when the rows were gathered.
    static const QVariant nullo;
    const int campo = campi[colonna];
    if (campo < 0)
        return nullo;
    return sorgente->RigaAt(posizioni[k]).valori[static_cast<size_t>(campo)];
}

// Builds parallel lists: element k takes its values from row posizioni[k] of `sorgente` and
// belongs to grid row righe[k]. Both must grow together. The values come from the grid itself
// where possible, otherwise from the companion statement.
ProceduraSelezione::RigheGriglia ProceduraSelezione::LeggiRigheGriglia(bool riduttori, const QStringList& colonne,
                                                                       const QString& condizione,
                                                                       const QString& sqlCompagno) const
{
    RigheGriglia out;
    const ModelloGriglia& griglia = riduttori ? grigliaRiduttori_ : grigliaMotoriduttori_;
    const QString& condizioneGriglia = riduttori ? condizioneRiduttori_ : condizioneMotoriduttori_;
    const RecordsetPtr& rs = griglia.Recordset();
    // An unreadable grid gives an empty result, which the callers treat like a grid without rows.
    if (!Leggibile(rs))
        return out;
    const int righe = ContaRighe(rs);
    out.posizioni.reserve(static_cast<size_t>(righe));
    out.righe.reserve(static_cast<size_t>(righe));

    for (const QString& c : colonne)
        out.campi.push_back(rs->FieldIndex(c));
    // The conditions are compared as text, so the same filter spelled differently takes the longer
    // way through the companion statement.
    if (std::find(out.campi.begin(), out.campi.end(), -1) == out.campi.end() && condizione == condizioneGriglia) {
        out.sorgente = rs;
        for (int r = 0; r < righe; ++r) {
            out.posizioni.push_back(PosizioneRiga(rs, r));
            // r counts from 0, grid rows from 1.
            out.righe.push_back(r + 1);
        }
        return out;
    }

    // The grid lacks a column the search reads (the 50 Hz values behind the 60 Hz
    // grid, the torque behind the computed columns) or shows other rows: the search's
    // statement gives the values, matched to the grid's rows by table row, so the row
    // chosen is always one the grid shows where it shows it.
    out.sorgente = EseguiSuSerie(sqlCompagno);
    // The field numbers found so far belong to the grid's recordset and would point at wrong
    // columns in the companion.
    out.campi.clear();
    if (!out.sorgente)
        return out;
    for (const QString& c : colonne)
        out.campi.push_back(out.sorgente->FieldIndex(c));
    const int righeCompagno = ContaRighe(out.sorgente);
    // Matching needs a non-zero rowid in every grid row; a single row without one turns it off for
    // the whole grid. An empty companion turns it off too and ends in an empty result.
    bool conRowid = righeCompagno > 0;
    for (int r = 0; r < righe && conRowid; ++r)
        conRowid = RowidRiga(rs, r) != 0;
    // Without rowids the companion's own order stands for the grid's: its row r is taken as grid
    // row r + 1, which presumes that both list the same rows in the same order.
    if (!conRowid) {
        for (int r = 0; r < righeCompagno; ++r) {
            out.posizioni.push_back(PosizioneRiga(out.sorgente, r));
            out.righe.push_back(r + 1);
        }
        return out;
    }
    // Usually both list the same rows in the same order: then no look-up is needed.
    bool allineate = righe == righeCompagno;
    for (int r = 0; r < righe && allineate; ++r)
        allineate = RowidRiga(rs, r) == RowidRiga(out.sorgente, r);
    QHash<qint64, int> perRowid;
    // The index is built only when the orders differ. Example: grid rowids 7, 9, 4 and companion
    // rowids 4, 7 give the index 4 to 0 and 7 to 1.
    if (!allineate) {
        perRowid.reserve(righeCompagno);
        for (int r = 0; r < righeCompagno; ++r)
            perRowid.insert(RowidRiga(out.sorgente, r), r);
    }
    for (int r = 0; r < righe; ++r) {
        int rc = r;
        if (!allineate) {
            const auto it = perRowid.constFind(RowidRiga(rs, r));
            // A grid row the companion does not return is left out, so `righe` can have gaps. In
            // the example above rowid 9 is skipped, the companion rows used are 1 and 0, and
            // `righe` becomes 1, 3.
            if (it == perRowid.constEnd())
                continue;
            rc = it.value();
        }
        out.posizioni.push_back(PosizioneRiga(out.sorgente, rc));
        out.righe.push_back(r + 1);
    }
    return out;
}

// The rows of a gear-unit search: n2 of the input speed (column 0, Null skips the
// row), the quantity of column `valore`, the size of column `size` when there is one.
std::vector<RigaRicercaRiduttore> ProceduraSelezione::RigheRiduttori(const RigheGriglia& g, size_t valore, int size)
{
    std::vector<RigaRicercaRiduttore> righe;
    righe.reserve(g.size());
    // One element per gathered row, in the same order and without skipping any; Risultato relies
    // on this to map the index found back to a grid row. A negative `size` leaves the size text
    // empty.
    for (size_t k = 0; k < g.size(); ++k)
        righe.push_back({NumeroFacoltativo(g.Valore(k, 0)), NumeroCampo(g.Valore(k, valore)),
                         size < 0 ? QString() : g.Valore(k, static_cast<size_t>(size)).toString()});
    return righe;
}

// Translates a search's answer, counted from 1 within the gathered rows, into a grid row. With
// `righe` 1, 3 an answer of 2 gives grid row 3. An answer of 0 or one beyond the end gives 0.
int ProceduraSelezione::Risultato(const RigheGriglia& r, int indice) const
{
    if (indice <= 0 || indice > static_cast<int>(r.righe.size()))
        return 0;
    return r.righe[static_cast<size_t>(indice - 1)];
}

int ProceduraSelezione::PoszionaFiltroRiga(const QString& condizione, float n2, float fs)
{
    // The names in this list fix the column numbers used below: 0 is n2, 1 Motpam, 2 Motcom, 3 Fs.
    // Fields are found by name, so the order in the statement does not matter, but a change to the
    // list must be carried into the Valore calls.
    const RigheGriglia g = LeggiRigheGriglia(
        false, {QStringLiteral("n2"), QStringLiteral("Motpam"), QStringLiteral("Motcom"), QStringLiteral("Fs")},
        condizione,
        CLasseDataBase::CreaSQLWhereOrderNODISTINCT(NomeTabellaGriglia, QStringLiteral("n2,Motpam,Motcom,Fs,M2"),
                                                    condizione, QStringLiteral("n2 ASC")));
    if (g.empty()) {
        NessunRecord();
        return 0;
    }
    std::vector<RigaRicercaMotoriduttore> righe;
    righe.reserve(g.size());
    // The two motor columns stay optional so that a Null reaches the search as missing, while n2
    // and Fs are read as plain numbers.
    for (size_t k = 0; k < g.size(); ++k)
        righe.push_back({NumeroCampo(g.Valore(k, 0)), NumeroCampo(g.Valore(k, 3)), TestoFacoltativo(g.Valore(k, 2)),
                         TestoFacoltativo(g.Valore(k, 1))});
    const ParametriRicercaMotoriduttore p{StatoSelezione.TipoIngresso, StatoSelezione.Serie, PercPosizionamentoN2,
                                          PercPosizionamentoFs};
    return Risultato(g, CercaRigaMotoriduttore(righe, n2, fs, p));
}

// Compares torque as the second quantity: column 1 of the list is M2 at the current input speed,
// and m2 is its reference.
int ProceduraSelezione::PoszionaFiltroRigaPAM_HS(const QString& condizione, float n2, float m2)
{
    const QString s = Suffisso();
    const RigheGriglia g = LeggiRigheGriglia(
        true, {QLatin1String("n2") + s, QLatin1String("M2") + s}, condizione,
        SqlRicercaRiduttori(NomeTabellaGriglia, QLatin1String("n2") + s + QLatin1String(",M2") + s, condizione));
    if (g.empty()) {
        NessunRecord();
        return 0;
    }
    return Risultato(g, CercaRigaRiduttore(RigheRiduttori(g, 1), n2, m2, PercPosizionamentoN2));
}

// Compares the service factor where PoszionaFiltroRigaPAM_HS compares torque. As the condition
// handed on is the grid's own, only a missing column can send the reading to SQLGriglia.
int ProceduraSelezione::PosizionaFiltroRiga_2_PAM_HS(const QString& condizione, float n2, float fs)
{
    Q_UNUSED(condizione);
    // The grid's own rows under the grid's own statement, whatever condition is passed.
    const RigheGriglia g = LeggiRigheGriglia(true, {QLatin1String("n2") + Suffisso(), QStringLiteral("Fs")},
                                             condizioneRiduttori_, StatoSelezione.SQLGriglia);
    if (g.empty()) {
        NessunRecord();
        return 0;
    }
    return Risultato(g, CercaRigaRiduttore(RigheRiduttori(g, 1), n2, fs, PercPosizionamentoN2));
}

// Adds the size to the comparison and keeps the table's order in either grid mode, since its
// statement does not go through SqlRicercaRiduttori.
int ProceduraSelezione::PoszionaFiltroRigaTipoPAM_HS(const QString& condizione, const QString& size, float n2,
                                                     float m2)
{
    const QString s = Suffisso();
    const QString campi = QLatin1String("n2") + s + QLatin1String(",size,M2") + s;
    const QString sql = condizione.isEmpty()
                            ? CLasseDataBase::CreaSQLNODISTICT(NomeTabellaGriglia, campi)
                            : CLasseDataBase::CreaSQLWhereNODISTINCT(NomeTabellaGriglia, campi, condizione);
    const RigheGriglia g = LeggiRigheGriglia(
        true, {QLatin1String("n2") + s, QStringLiteral("size"), QLatin1String("M2") + s}, condizione, sql);
    if (g.empty()) {
        NessunRecord();
        return 0;
    }
    // The 2 and the 1 are places in the column list above: M2 is the quantity, size the size text.
    return Risultato(g, CercaRigaRiduttoreTaglia(RigheRiduttori(g, 2, 1), size, n2, m2, PercFiltroN2PamHs));
}

int ProceduraSelezione::PosizionaRiga(qint16 modo)
{
    // The kept row number is returned as it stands, without checking it against the rows now
    // shown. Any other mode searches for the comparison reference.
    if (modo == -1)
        return RigheSelezione[1].RigaGriglia;
    return PoszionaFiltroRiga(ImpostaCondizioneSchermata1({}, false), RiferimentoConfronto.n2,
                              RiferimentoConfronto.Fs);
}

int ProceduraSelezione::PosizionaRigaPAM_HS(qint16 modo)
{
    if (modo == -1)
        return RigheSelezione[1].RigaGriglia;
    const QString condizione = CondizioneBaseRiduttori();
    // A filtered grid is matched on n2 and service factor, the whole grid on n2 and torque, so the
    // reference record needs the field that fits the mode.
    if (FiltroGriglia == -1)
        return PosizionaFiltroRiga_2_PAM_HS(condizione, RiferimentoConfronto.n2, RiferimentoConfronto.Fs);
    return PoszionaFiltroRigaPAM_HS(condizione, RiferimentoConfronto.n2, RiferimentoConfronto.M2);
}

// Restores by content, not by row number: it collects type, n2 and M2 of every grid row and lets
// CercaRigaSalvata compare them with the saved texts converted to numbers.
int ProceduraSelezione::PosizionaRigaSalvata(const RecIstantaneaSelezione& salvata)
{
    const bool riduttori = GrigliaRiduttoriCorrente();
    const ModelloGriglia& griglia = riduttori ? grigliaRiduttori_ : grigliaMotoriduttori_;
    const bool hz60 = StatoSelezione.FrequenzaRete == 60;
    const QString serie = StatoSelezione.Serie;

    // The columns the commit read n2, M2 and the type from, so the stored values compare.
    int colonnaN2;
    int colonnaM2;
    int colonnaTipo;
    if (riduttori) {
        colonnaN2 = griglia.PosizionaColonnaPAM_HS(QStringLiteral("n2"));
        colonnaM2 = griglia.PosizionaColonnaPAM_HS(QStringLiteral("M2"));
        colonnaTipo = griglia.PosizionaColonna(QStringLiteral("size"));
        // A position below 1 counts as no torque column. The -1 makes the loop below use the fixed
        // value instead.
        if (colonnaM2 < 1)
            colonnaM2 = -1;
    } else {
        colonnaN2 = griglia.PosizionaColonna(hz60 ? QStringLiteral("n260") : QStringLiteral("n2"));
        colonnaM2 = griglia.PosizionaColonna(hz60 ? QStringLiteral("M260") : QStringLiteral("M2"));
        // The type column is named after the series: the bare series name for input kind "S", the
        // name followed by 1 for the others.
        colonnaTipo = griglia.PosizionaColonna(StatoSelezione.TipoIngresso == QLatin1String("S") ? serie
                                                                                                 : serie + u'1');
    }
    // Stands in for the torque of each row when the grid has no M2 column; it is the value the
    // user asked for, so it is the same in all rows.
    const float m2Fisso = ConvertiNumero(StatoSelezione.ValoreCoppiaPotenza);

    RiferimentoSalvato rif;
    rif.n2 = ConvertiNumero(salvata.N2);
    rif.m2 = ConvertiNumero(salvata.M2);
    // The saved text ends with the output form, which is cut off to leave the type: "AB63F" with
    // form "F" gives "AB63". If the form is empty or is not the ending, rif.tipo stays unset.
    if (!salvata.FormaUscita.isEmpty() && salvata.TipoForma.endsWith(salvata.FormaUscita))
        rif.tipo = salvata.TipoForma.left(salvata.TipoForma.size() - salvata.FormaUscita.size());
    // Gearmotors also get a text made of series and size. With size "50", series KZ gives "KZ 50"
    // for input kind "S" and "KZR 50" otherwise; a series "X" gives "X50". The kind is the saved
    // one, not the current one.
    if (!riduttori) {
        if (serie == QLatin1String("KZ"))
            rif.tipoContenuto = QLatin1String(salvata.TipoIngresso == QLatin1String("S") ? "KZ " : "KZR ")
                                + salvata.Grandezza;
        else
            rif.tipoContenuto = serie + salvata.Grandezza;
    }

    std::vector<RigaRicercaSalvata> righe;
    // Every row is added, even one with a Null type, so that element and grid row keep the same
    // number. The result is therefore used directly, without Risultato; skipping a row here would
    // shift the selection.
    for (int r = 1; r <= griglia.Righe(); ++r)
        righe.push_back({TestoFacoltativo(griglia.Valore(r, colonnaTipo)), NumeroCampo(griglia.Valore(r, colonnaN2)),
                         colonnaM2 < 0 ? m2Fisso : NumeroCampo(griglia.Valore(r, colonnaM2))});
    const int riga = CercaRigaSalvata(righe, rif);
    // The saved type, speed and torque go into the message as stored, so the user can see which
    // unit could not be restored.
    if (riga == 0)
        MsgBox(MessaggioProgramma("FORM1 AVV 14")
                   + salvata.TipoForma + QLatin1String(" n2 = ") + salvata.N2 + QLatin1String(" M2 = ") + salvata.M2,
               Pulsanti::Ok, {}, IconaMessaggio::Avviso);
    return riga;
}
