/*
 * Turns the rows of table FILTRI into lists of filter columns, and those entries into SQL for
 * value lists and conditions. InizializzaStringhe comes first and gives some entries a "60" ending
 * at 60 Hz; the later functions recognise that ending, show converted figures, but compare on the
 * catalogue column. Gear-unit entries ending in "_" are instead completed with the input speed.
 * DBSerie is used only while loading; the other functions build text or lists from their arguments
 * and the percentage settings.
 */
#include "selection_wizard/filter_columns.h"

#include "foundation/connections.h"
#include "foundation/database.h"
#include "foundation/jet_sql.h"
#include "foundation/numbers.h"
#include "foundation/tolerances.h"
#include "foundation/ui_services.h"
#include "foundation/language.h"
#include "selection_wizard/catalogue_sql.h"
#include "selection_wizard/typed_input.h"

#include <algorithm>

namespace {

bool Uguale(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

template <std::size_t M>
bool Aggiungi(std::array<QString, M>& lista, int& usate, const QString& voce)
{
    // The count is raised before storing, so slot 0 stays unused and an array of M elements takes
    // M - 1 entries.
    if (usate >= static_cast<int>(M) - 1)
        return false;
    lista[static_cast<size_t>(++usate)] = voce;
    return true;
}

QString Nome60(const QString& colonna, qint16 frequenza, std::initializer_list<const char*> nomi)
{
    // Only the listed names have a 60 Hz form; other columns keep their catalogue name at both
    // frequencies.
    if (frequenza != 60)
        return colonna;
    for (const char* n : nomi)
        if (colonna == QLatin1String(n))
            return colonna + QLatin1String("60");
    return colonna;
}

QString TermineBanda(const QString& colonna, float basso, float alto)
{
    return colonna + QLatin1String(" BETWEEN ") + NumeroSql(basso) + QLatin1String(" AND ") + NumeroSql(alto);
}

} // namespace

bool InizializzaStringhe(ColonneFiltri& colonne, qint16 frequenzaRete)
{
    const short esito = DBSerie.CollegaTabella(QStringLiteral("FILTRI"));
    if (esito != -1) {
        ControllaEsitoDB(esito);
        return false;
    }
    const RecordsetPtr rs = DBSerie.TabellaResult();
    const int righe = ContaRighe(rs);
    // The row count is tested first: it is 0 for a null or closed set, so FieldCount is not
    // reached through a null pointer.
    if (righe == 0 || rs->FieldCount() < 2) {
        DBSerie.ScollegaTabella();
        MsgBox(MessaggioProgramma("FORM1 AVV FILTRI"));
        return false;
    }
    // Filled apart and copied to the caller's lists only after the whole table is read, so the
    // early returns leave those as they were.
    ColonneFiltri nuove;
    // One counter for each list. The two PERCENTUALEPAM_HS kinds share a list and so a counter,
    // and fill its slots in stored order.
    int semplici = 0, percentuale = 0, percentualePamHs = 0, posiziona = 0, posizionaPamHs = 0;
    QStringList escluse;
    for (int r = 0; r < righe; ++r) {
        const QString tipo = ValoreRiga(rs, r, 0).toString().trimmed();
        const QString colonna = ValoreRiga(rs, r, 1).toString().trimmed();
        // Stays true for a row of an unknown kind, which is passed over without a message; only a
        // full list makes it false.
        bool messa = true;
        if (tipo == QLatin1String("SEMPLICE"))
            messa = Aggiungi(nuove.ColonneFiltriSemplici, semplici, Nome60(colonna, frequenzaRete, {"n1"}));
        else if (tipo == QLatin1String("PERCENTUALE"))
            messa = Aggiungi(nuove.ColonneFiltriPercentuale, percentuale, Nome60(colonna, frequenzaRete, {"M2", "Fs"}));
        else if (tipo == QLatin1String("PERCENTUALEPAM_HS"))
            messa = Aggiungi(nuove.ColonneFiltriPercentualePAM_HS, percentualePamHs, colonna);
        else if (tipo == QLatin1String("PERCENTUALEPAM_HS_GIRI"))
            messa = Aggiungi(nuove.ColonneFiltriPercentualePAM_HS, percentualePamHs, colonna + u'_');
        else if (tipo == QLatin1String("POSIZIONAMENTO"))
            messa = Aggiungi(nuove.ColonneFiltroPosiziona, posiziona, Nome60(colonna, frequenzaRete, {"n2"}));
        else if (tipo == QLatin1String("POSIZIONAPAM_HS"))
            messa = Aggiungi(nuove.ColonneFiltroPosizionaPAM_HS, posizionaPamHs, colonna);
        if (!messa)
            escluse << tipo + QLatin1String(" ") + colonna;
    }
    // The table is released before the message about left-out columns is shown.
    DBSerie.ScollegaTabella();
    colonne = nuove;
    if (!escluse.isEmpty())
        MsgBox(MessaggioProgramma("FORM1 AVV 1")
               + escluse.join(QLatin1String(", ")));
    return true;
}

QString ColonnaCatalogo(const QString& voce)
{
    if (voce.endsWith(QLatin1String("60")))
        return voce.left(voce.size() - 2);
    return voce;
}

QString Conversione60(const QString& voce)
{
    // The factors pass through NormalizzaNumero because they become part of the SQL text.
    const QString f115 = NormalizzaNumero(QStringLiteral("1.15"));
    if (voce == QLatin1String("n160"))
        return QLatin1String("cCur(Format([n1]*") + f115 + QLatin1String(",\"####\")) as n160");
    if (voce == QLatin1String("n260"))
        return QLatin1String("cCur(Format([n2]*") + f115 + QLatin1String(",\"####0.0\")) as n260");
    if (voce == QLatin1String("M260"))
        return QLatin1String("cCur(Format([M2]*") + NormalizzaNumero(QStringLiteral("0.8"))
               + QLatin1String(",\"####\")) as M260");
    if (voce == QLatin1String("Fs60"))
        return QLatin1String("cCur(Format([Fs]*") + NormalizzaNumero(QStringLiteral("1.2"))
               + QLatin1String(",\"###0.0\")) as Fs60");
    return {};
}

QString SqlListaFiltro(const QString& tabella, const QString& voce, const QString& condizione,
                       QLatin1String separatore)
{
    const QString conversione = Conversione60(voce);
    if (conversione.isEmpty())
        return CLasseDataBase::CreaSQLWhereOrder(tabella, voce, condizione, voce + QLatin1String(" ASC"));
    // The alias is for display only; sorting uses the catalogue column, which is therefore also in
    // the select list, as DISTINCT requires of a sort column.
    const QString base = ColonnaCatalogo(voce);
    return CLasseDataBase::CreaSQLWhereOrder(tabella, conversione + separatore + base, condizione,
                                             base + QLatin1String(" ASC"));
}

QString ColonnaPAM_HS(const QString& voce, qint32 giriIngresso)
{
    // The underscore marks a column kept once for each input speed; a name without it, such as
    // "i", is the same at all speeds.
    return voce.contains(u'_') ? voce + QString::number(giriIngresso) : voce;
}

QString SqlListaFiltroPAM_HS(const QString& tabella, const QString& voce, qint32 giriIngresso,
                             const QString& condizione)
{
    const QString campo = ColonnaPAM_HS(voce, giriIngresso);
    return CLasseDataBase::CreaSQLWhereOrder(tabella, campo, condizione, campo + QLatin1String(" ASC"));
}

QString SqlListaPosizionaPAM_HS(const QString& tabella, const QString& voce, const QString& condizione)
{
    if (condizione.isEmpty())
        return CLasseDataBase::CreaSQL(tabella, voce);
    return CLasseDataBase::CreaSQLWhere(tabella, voce, condizione);
}

QString TermineFiltroSemplice(const QString& voce, const QString& valore, bool colonnaTesto, qint16 frequenzaRete)
{
    const bool suffisso60 = voce.endsWith(QLatin1String("60"));
    const QString colonna = ColonnaCatalogo(voce);
    // Text columns leave here, so the 60 Hz division below touches numbers only.
    if (colonnaTesto)
        return colonna + QLatin1String(" = ") + SqlTesto(valore);
    QString numero = valore;
    // Undoes the display factor of Conversione60 and rounds to a whole number, so that the
    // equality can meet the stored speed: 1610 / 1.15 gives 1400.
    if (suffisso60 && frequenzaRete == 60)
        numero = FormatJet(ConvertiNumero(valore) / 1.15, QStringLiteral("####")).toString();
    return colonna + QLatin1String(" = ") + NormalizzaNumero(numero);
}

QString TermineFiltroPercentuale(const QString& voce, const QString& valore, const QString& percentuale)
{
    const float v = ConvertiNumero(valore);
    const float p = ConvertiNumero(percentuale);
    // The band is taken on the value as shown, then brought back to catalogue scale. For M260 at
    // 80 with 10 percent, 72 and 88 become 90 and 110 on M2.
    float basso = v - p * v / 100;
    float alto = v + p * v / 100;
    if (voce == QLatin1String("M260")) {
        basso = static_cast<float>(basso / 0.8);
        alto = static_cast<float>(alto / 0.8);
    } else if (voce == QLatin1String("Fs60")) {
        basso = static_cast<float>(basso / 1.2);
        alto = static_cast<float>(alto / 1.2);
    }
    return TermineBanda(ColonnaCatalogo(voce), basso, alto);
}

float PercentualeFiltroPAM_HS(const QString& voce)
{
    // The entries are compared as stored, with the underscore and before the speed is added;
    // "M2_1400" would not match.
    if (Uguale(voce, "M2_"))
        return PercFiltroM2PamHs;
    if (Uguale(voce, "KW1_"))
        return PercFiltroKWPamHs;
    if (Uguale(voce, "n2_"))
        return PercFiltroN2PamHs;
    if (Uguale(voce, "i"))
        return PercFiltroIPamHs;
    // With 0 both bounds equal the chosen value, so the band becomes an exact match.
    return 0;
}

QString TermineFiltroPercentualePAM_HS(const QString& voce, const QString& valore, qint32 giriIngresso)
{
    // The percentage is looked up by the bare entry, while the condition names the column
    // completed with the speed.
    const float v = ConvertiNumero(valore);
    const float p = PercentualeFiltroPAM_HS(voce);
    return TermineBanda(ColonnaPAM_HS(voce, giriIngresso), v - p * v / 100, v + p * v / 100);
}

QStringList OrdinaPosizionaPAM_HS(const QStringList& valori, const QString& serie)
{
    // Sorts a copy without regard to case; the stable sort keeps values that differ only in case
    // in the order they came.
    auto ordinati = [](QStringList l) {
        std::stable_sort(l.begin(), l.end(),
                         [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        return l;
    };
    if (serie == QLatin1String("KZ"))
        return ordinati(valori);
    // Two groups are kept because a single text sort would mix the lengths: "B1234" comes after
    // "A12345" there, but before it here. Values of other lengths enter neither group.
    QStringList cinque;
    QStringList sei;
    for (const QString& v : valori) {
        if (v.size() == 5)
            cinque << v;
        else if (v.size() == 6)
            sei << v;
    }
    return ordinati(cinque) + ordinati(sei);
}
