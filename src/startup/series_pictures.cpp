/*
 * Loads the picture tables of the current series from DBSerie into global lists and finds an
 * output picture by its position or its output code. CaricaImmaginiSerie fills the start, input
 * and output lists; CaricaBmpUscita then adjusts the output list for one row of the selection and
 * refreshes the drawing's path, and FileBmpUscita and FileBmpAggiuntivo read that list. Series
 * "KZ" gets its output pictures from a query on the unit's size and input, the others from a whole
 * table. Lists start at 1 and are valid up to the count beside them, so a reader must stop at the
 * count.
 */
#include "startup/series_pictures.h"

#include "foundation/connections.h"
#include "foundation/failure_report.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "foundation/language.h"
#include "foundation/runtime_error.h"
#include "startup/startup.h"
#include "foundation/ui_services.h"
#include "selection_state/records.h"

// Entries run from 1 to this count; slot 0 stays unused, which is why the arrays are one longer
// than their maximum.
qint16 NumImmaginiIniziali = 0;
std::array<RecImmagineIniziale, MaxImmaginiIniziali + 1> ImmaginiIniziali;
qint16 NumImmaginiMotore = 0;
std::array<RecImmagineIngresso, MaxImmaginiMotore + 1> ImmaginiIngressoMotore;
// 1 when the record below was filled from a row of the series, 0 when it is blank.
qint16 ImmagineIngressoPamPresente = 0;
RecImmagineIngresso ImmagineIngressoPam;
qint16 ImmagineIngressoHsPresente = 0;
RecImmagineIngresso ImmagineIngressoHs;
// Lowering this count is how a shorter or empty list hides what an earlier load left in the
// entries behind it.
qint16 NumBmpUscita = 0;
std::array<RecBmpUscita, MaxBmpUscita + 1> TabellaBmpUscita;

namespace {

// The series whose pictures are loaded now.
QString serieCaricata;

constexpr int IndiceFuoriLimiti = 9;   // the run time's "subscript out of range"

// Called before the write that would pass the end of a list. Entries stored so far remain, with
// their count.
[[noreturn]] void FuoriLimiti()
{
    throw ErroreRuntime(IndiceFuoriLimiti, QStringLiteral("Indice non compreso nell'intervallo"));
}

// Blanks the entries as well as the counts, so that no file name of another series can be met in a
// slot.
void AzzeraImmagini()
{
    NumImmaginiIniziali = 0;
    ImmaginiIniziali.fill({});
    NumImmaginiMotore = 0;
    ImmaginiIngressoMotore.fill({});
    ImmagineIngressoPamPresente = 0;
    ImmagineIngressoPam = {};
    ImmagineIngressoHsPresente = 0;
    ImmagineIngressoHs = {};
    NumBmpUscita = 0;
    TabellaBmpUscita.fill({});
}

// Opens a whole table of DBSerie; a failure is offered to stop the program and then
// raised as the load's own error.
RecordsetPtr ApriTabella(const QString& tabella)
{
    // The table stays linked to DBSerie while its rows are read; ChiudiTabella ends that, and
    // callers do it before opening the next one.
    const short esito = DBSerie.CollegaTabella(tabella);
    ControllaEsitoDB(esito);
    if (esito != -1)
        throw ErroreRuntime(esito, DBSerie.UltimoErrore());
    RecordsetPtr rs = DBSerie.TabellaResult();
    // An empty table is returned without being positioned, and callers test its count or Eof.
    if (rs->RecordCount() > 0)
        rs->MoveFirst();
    return rs;
}

void ChiudiTabella()
{
    // The result is handed on for reporting, without the raise that ApriTabella adds.
    ControllaEsitoDB(DBSerie.ScollegaTabella());
}

// Every row of BMP_OUT into the output list: file and code, and for series A the
// additional picture of column 4.
void LeggiBmpOut(bool conAggiuntiva)
{
    const RecordsetPtr rs = ApriTabella(QStringLiteral("BMP_OUT"));
    if (rs->RecordCount() == 0)
        NumBmpUscita = 0;
    // The count moves with each row, so if a later row raises, the list still covers those already
    // read. Without conAggiuntiva, FileAdd keeps what the entry held.
    for (qint16 k = 1; !rs->Eof(); rs->MoveNext(), ++k) {
        if (k > MaxBmpUscita)
            FuoriLimiti();
        TabellaBmpUscita[k].File = rs->Text(0);
        TabellaBmpUscita[k].Uscita = rs->Text(1);
        if (conAggiuntiva)
            TabellaBmpUscita[k].FileAdd = rs->Text(4);
        NumBmpUscita = k;
    }
    ChiudiTabella();
}

void AvvisoBitmap(const ErroreRuntime& e)
{
    // ControllaEsitoDB may already have told the user of this failure, and a second message would
    // repeat it.
    if (GuastoGiaDetto(e.Numero()))
        return;
    MsgBox(MessaggioProgramma("IMMAGINI MES BITMAP") + QString::number(e.Numero()), Pulsanti::Ok, {},
           IconaMessaggio::Critico);
}

RecImmagineIngresso RigaIngresso(const Recordset& rs)
{
    // The braces fill the record by position, so columns 0 to 3 must match the order of its
    // fields.
    return {rs.Text(0), rs.Text(1), rs.Text(2), rs.Text(3)};
}

// Inputs "P" and "S" fix the variant by themselves; for "PAM" and "HS" conPrestadio decides. Any
// other input gives "", which LeggiBmpKZ queries with as it is and CaricaBmpUscita replaces with
// "KZ".
QString VarianteKZ(const QString& tipoIngresso, bool conPrestadio)
{
    if (tipoIngresso == QLatin1String("P"))
        return QStringLiteral("KR");
    if (tipoIngresso == QLatin1String("S"))
        return QStringLiteral("KZ");
    if (tipoIngresso == QLatin1String("PAM") || tipoIngresso == QLatin1String("HS"))
        return conPrestadio ? QStringLiteral("KR") : QStringLiteral("KZ");
    return {};
}

QString QueryBmpKZ(const QString& campi, const QString& variante)
{
    // The slashes are part of the match: size 63 looks for /63/, which neither /163/ nor /630/
    // contains. The three values are put in by one arg call, so a "%2" inside a value is not
    // replaced in turn.
    const QString condizione = QStringLiteral("Grandezze LIKE '*/%1/*' AND Entrata = %2 AND SottoTipo = %3")
                                   .arg(QString::number(SelezioneCorrente.Grandezza),
                                        SqlTesto(StatoSelezione.TipoIngresso), SqlTesto(variante));
    return CLasseDataBase::CreaSQLWhereOrderNODISTINCT(QStringLiteral("Bmp_KZ"), campi, condizione,
                                                       QStringLiteral("Ordine ASC"));
}

// Runs the Bmp_KZ query of the current unit and fills the output list.
void LeggiBmpKZ(const QString& colonna)
{
    // The additional column, when asked for, comes third and is read below as column 2.
    const QString campi = colonna.isEmpty() ? QStringLiteral("File,Uscita") : QStringLiteral("File,Uscita,") + colonna;
    DBSerie.SetSQL(QueryBmpKZ(campi, VarianteKZ(StatoSelezione.TipoIngresso,
                                                SelezioneCorrente.TipoRiduttore.contains(QLatin1String("KZR")))));
    const short esito = DBSerie.SQLEsegui(QString());
    ControllaEsitoDB(esito);
    if (esito != -1)
        throw ErroreRuntime(esito, DBSerie.UltimoErrore());
    if (DBSerie.SQLRows() == 0) {
        // With the count at 0 the lookups find nothing, rather than the pictures of the unit
        // before.
        NumBmpUscita = 0;
        return;
    }
    const RecordsetPtr rs = DBSerie.SQLResult();
    rs->MoveFirst();
    qint16 k = 1;
    for (; !rs->Eof(); rs->MoveNext(), ++k) {
        if (k > MaxBmpUscita)
            FuoriLimiti();
        TabellaBmpUscita[k].File = rs->Text(0);
        TabellaBmpUscita[k].Uscita = rs->Text(1);
        TabellaBmpUscita[k].FileAdd = colonna.isEmpty() ? QString() : rs->Text(2);
        NumBmpUscita = k;
    }
    ControllaEsitoDB(DBSerie.SQLClose());
}

void LeggiImmaginiSerie()
{
    // 1-3: start pictures and the series' data folder.
    RecordsetPtr rs = ApriTabella(QStringLiteral("BMPIniziale"));
    // Without start rows the load ends here, and the input and output tables are not read either.
    if (rs->RecordCount() == 0) {
        NumImmaginiIniziali = 0;
        ChiudiTabella();
        return;
    }
    const QString cartellaDati = PathDataBase.isEmpty() ? ImpostazionePathData : PathDataBase;
    qint16 n = 1;
    for (; !rs->Eof(); rs->MoveNext()) {
        // A "PATH" row carries the data folder, not a picture, and takes no place in the list.
        if (rs->Text(1) == QLatin1String("PATH")) {
            PathDati = NormalizzaCartella(rs->Text(0));
            // The row's folder is kept when it is not empty and PathDataBase is set. With
            // PathDataBase empty the folder is ImpostazionePathData; with PathDataBase set and an
            // empty row it is PathDataBase.
            if (PathDati.isEmpty() || PathDataBase.isEmpty())
                PathDati = cartellaDati;
            continue;
        }
        if (n > MaxImmaginiIniziali)
            FuoriLimiti();
        ImmaginiIniziali[n] = {rs->Text(0), rs->Text(1)};
        // The count takes n before it advances: picture, PATH, picture fill slots 1 and 2 and
        // leave the count at 2.
        NumImmaginiIniziali = n++;
    }
    ChiudiTabella();

    // 4: input-side pictures.
    rs = ApriTabella(QStringLiteral("BMP_IN"));
    // A series without input rows stops before its output pictures too.
    if (rs->RecordCount() == 0) {
        ChiudiTabella();
        return;
    }
    qint16 m = 1;
    for (; !rs->Eof(); rs->MoveNext()) {
        const QString tipo = rs->Text(3);
        // Motor pictures form a list, while HS and PAM have one record each, where a later row
        // replaces an earlier one. Rows of another type are ignored.
        if (tipo == QLatin1String("MOTORE")) {
            if (m > MaxImmaginiMotore)
                FuoriLimiti();
            ImmaginiIngressoMotore[m] = RigaIngresso(*rs);
            NumImmaginiMotore = m++;
        } else if (tipo == QLatin1String("HS")) {
            ImmagineIngressoHs = RigaIngresso(*rs);
            ImmagineIngressoHsPresente = 1;
        } else if (tipo == QLatin1String("PAM")) {
            ImmagineIngressoPam = RigaIngresso(*rs);
            ImmagineIngressoPamPresente = 1;
        }
    }
    ChiudiTabella();

    // 5-6: output-side pictures.
    if (StatoSelezione.Serie != QLatin1String("KZ")) {
        LeggiBmpOut(StatoSelezione.Serie == QLatin1String("A"));
        return;
    }
    // The query needs a size, so without one the output list stays as it was.
    if (SelezioneCorrente.Grandezza == 0)
        return;
    // The column stored by CaricaBmpUscita comes first, then the one derived from limiter and
    // flange sides, then "FileAdd1". The last also serves a limiter for which no column can be
    // derived.
    QString colonna = SelezioneCorrente.ColonnaBmpAggiuntiva;
    if (colonna.isEmpty() && !SelezioneCorrente.Limitatore.isEmpty())
        colonna = ColonnaAggiuntivaKZ(SelezioneCorrente.Limitatore, SelezioneCorrente.LatiFlangia);
    if (colonna.isEmpty())
        colonna = QStringLiteral("FileAdd1");
    LeggiBmpKZ(colonna);
}

void ImpostaDisegnoUscita()
{
    if (StatoSelezione.FormaUscita.isEmpty())
        return;
    // Searches by output code in the list now in memory, so that list must be brought up to date
    // first.
    const QString file = FileBmpUscita(0, StatoSelezione.FormaUscita);
    // The text "NULL" in the table stands for no picture; then, as with a code not found, the
    // drawing keeps its earlier path.
    if (!file.isEmpty() && file != QLatin1String("NULL"))
        StatoSelezione.DisegnoUscita = CercaFileBmpGif(PathDati + QStringLiteral("Disegni/BMP_GIF/") + file);
}

} // namespace

void CaricaImmaginiSerie()
{
    // Clearing depends on the series changing, but the tables are read at each call. A reload of
    // the same series overwrites the entries in place.
    if (StatoSelezione.Serie != serieCaricata) {
        AzzeraImmagini();
        serieCaricata = StatoSelezione.Serie;
    }
    // A series' folder row holds only until the next series load.
    PathDati = PathDataBase.isEmpty() ? PathDati : PathDataBase;
    try {
        // An error ends the load part way: what was read before it stays usable, and the error
        // goes no further than the message.
        LeggiImmaginiSerie();
    } catch (const ErroreRuntime& e) {
        AvvisoBitmap(e);
    }
}

// Replaces the output list with the whole BMP_OUT table whatever the series, leaving the start and
// input pictures alone.
void CaricaTutteBmpUscita()
{
    try {
        LeggiBmpOut(false);
    } catch (const ErroreRuntime& e) {
        AvvisoBitmap(e);
    }
}

namespace {

// The end mark at entry n and nothing after it: no entry of the series loaded before
// stays behind the mark.
void ChiudiDopo(Array1<RecFormaGrandezza, 10>& forme, size_t n)
{
    // Starts at n itself, so the entry that takes the mark also loses its old size limits and
    // substitute form. n must lie inside the array, as the caller checks.
    for (size_t k = n; k < forme.size(); ++k)
        forme[k] = {};
    forme[n].Forma = QStringLiteral("#TAPPO#");
}

} // namespace

void CaricaFormePerGrandezza()
{
    auto& forme = StatoSelezione.FormePerGrandezza;
    try {
        const RecordsetPtr rs = ApriTabella(QStringLiteral("BMP_OUT"));
        if (rs->RecordCount() == 0) {
            // A series without forms lists none (not those of the series before).
            ChiudiDopo(forme, 1);
            ChiudiTabella();
            return;
        }
        // The highest usable index; the forms and the end mark share the entries from 1 up to it.
        const int ultimo = static_cast<int>(forme.size()) - 1;
        int n = 1;
        for (; !rs->Eof(); rs->MoveNext(), ++n) {
            if (n > ultimo)
                FuoriLimiti();
            const QString intervallo = rs->Text(2);
            // The range is split at its first dash: "20 - 45" gives 20 and 45 once the spaces are
            // trimmed. A leading minus sign leaves nothing before the dash and ends in the error
            // for a size that is no number.
            const qsizetype trattino = intervallo.indexOf(u'-');
            if (trattino < 0)
                throw ErroreRuntime(5, QStringLiteral("Intervallo di grandezze senza \"-\""));
            bool okMin = false;
            bool okMax = false;
            const int minimo = intervallo.left(trattino).trimmed().toInt(&okMin);
            const int massimo = intervallo.mid(trattino + 1).trimmed().toInt(&okMax);
            // The limits are those of qint16, so the casts below keep the value: 40000 raises an
            // error instead of turning into -25536.
            if (!okMin || !okMax || minimo < -32768 || minimo > 32767 || massimo < -32768 || massimo > 32767)
                throw ErroreRuntime(13, QStringLiteral("Grandezza non numerica"));
            forme[n].Forma = rs->Text(1);
            forme[n].GrandezzaMin = static_cast<qint16>(minimo);
            forme[n].GrandezzaMax = static_cast<qint16>(massimo);
            forme[n].FormaSostitutiva = rs->Text(3);
        }
        // n is now one past the last form, where the end mark goes. If the forms took every entry
        // up to ultimo there is no room for it, which is an error as well.
        if (n > ultimo)
            FuoriLimiti();
        ChiudiDopo(forme, static_cast<size_t>(n));
        ChiudiTabella();
    } catch (const ErroreRuntime& e) {
        if (!GuastoGiaDetto(e.Numero()))
            MsgBox(MessaggioProgramma("IMMAGINI MES FORME"), Pulsanti::Ok, {},
                   IconaMessaggio::Critico);
    }
}

// Builds the column name from the flange sides and the limiter: "L2" with sides 1 and 2 gives
// "FileAdd12Lim2", no limiter with side 2 gives "FileAdd2". "L1" without a side is treated as side
// 1 and gives "FileAdd1Lim1". An empty result means that no additional column is to be read.
QString ColonnaAggiuntivaKZ(const QString& limitatore, const QString& latiFlangia)
{
    // Looks for the digits anywhere in the text, so their order and what stands between them do
    // not matter.
    const bool lato1 = latiFlangia.contains(u'1');
    const bool lato2 = latiFlangia.contains(u'2');
    const QString lati = lato1 && lato2 ? QStringLiteral("12")
                         : lato1        ? QStringLiteral("1")
                         : lato2        ? QStringLiteral("2")
                                        : QString();
    if (limitatore.isEmpty())
        return lati.isEmpty() ? QString() : QStringLiteral("FileAdd") + lati;
    if (limitatore == QLatin1String("L1") || limitatore == QLatin1String("L2")) {
        const QString suffisso = QStringLiteral("Lim") + limitatore.right(1);
        return QStringLiteral("FileAdd") + (lati.isEmpty() ? QStringLiteral("1") : lati) + suffisso;
    }
    return {};
}

// For series other than "KZ" this changes entries already in the output list and adds none, so the
// list must have been loaded before. For "KZ" it builds the list again from a query.
void CaricaBmpUscita(const QString& tabella, qint16 riga)
{
    // Rows 1 and 2 of the selection are accepted; any other number changes nothing.
    if (riga < 1 || riga > 2)
        return;
    RecSelezione& selezione = RigheSelezione[riga];
    QString colonna;
    if (StatoSelezione.Serie != QLatin1String("KZ")) {
        // A table that does not open leaves the output picture as it was: the list
        // in memory may belong to another unit.
        if (DBSerie.CollegaTabella(tabella) != -1) {
            SelezioneCorrente.ColonnaBmpAggiuntiva.clear();
            return;
        }
        const RecordsetPtr rs = DBSerie.TabellaResult();
        const bool serieA = StatoSelezione.Serie == QLatin1String("A");
        // These two tables hold the additional picture in column 4; the others spread it over
        // columns 2 to 4 by flange side.
        const bool tabellaUscite = tabella.compare(QLatin1String("BMP_OUT"), Qt::CaseInsensitive) == 0 ||
                                   tabella.compare(QLatin1String("BMP_Out_Bis"), Qt::CaseInsensitive) == 0;
        const QString& lati = selezione.Uscita.LatiFlangia;
        if (rs->RecordCount() > 0)
            rs->MoveFirst();
        for (; !rs->Eof(); rs->MoveNext()) {
            try {
                // The search goes on after a match, so each entry with this output code gets the
                // row's picture.
                for (int i = 1; i <= NumBmpUscita; ++i) {
                    RecBmpUscita& voce = TabellaBmpUscita[i];
                    if (voce.Uscita != rs->Text(1))
                        continue;
                    // A null or the text "NULL" leaves the file the entry already had.
                    if (!rs->IsNull(0) && rs->Text(0) != QLatin1String("NULL"))
                        voce.File = rs->Text(0);
                    if (!serieA)
                        continue;
                    if (tabellaUscite) {
                        voce.FileAdd = rs->Text(4);
                        continue;
                    }
                    // Both sides are tested first, since either single test would also accept
                    // them: "12" reads column 4, "1" column 2, "2" column 3. Without a side
                    // nothing is read and FileAdd stays.
                    const int colonnaLati = lati.contains(u'1') && lati.contains(u'2') ? 4
                                            : lati.contains(u'1')                    ? 2
                                            : lati.contains(u'2')                    ? 3
                                                                                     : -1;
                    if (colonnaLati > 0 && !rs->IsNull(colonnaLati))
                        voce.FileAdd = rs->Text(colonnaLati);
                }
            } catch (const ErroreRuntime&) {
                // A row that cannot be read is skipped, as every step here.
            }
        }
        DBSerie.ScollegaTabella();
    } else {
        colonna = ColonnaAggiuntivaKZ(SelezioneCorrente.Limitatore, selezione.Uscita.LatiFlangia);
        // Kept with the row here and with the current selection at the end, where
        // LeggiImmaginiSerie finds it at its next load.
        selezione.Uscita.ColonnaBmpAggiuntiva = colonna;
        try {
            const QString campi =
                colonna.isEmpty() ? QStringLiteral("File,Uscita") : QStringLiteral("File,Uscita,") + colonna;
            // The variant follows this row's TipoForma, where LeggiBmpKZ goes by the current
            // TipoRiduttore. A text that also contains "KZ " does not count as "KZR".
            const bool conPrestadio = !selezione.TipoForma.contains(QLatin1String("KZ ")) &&
                                      selezione.TipoForma.contains(QLatin1String("KZR"));
            QString variante = VarianteKZ(StatoSelezione.TipoIngresso, conPrestadio);
            // An input that fixes no variant is looked up as "KZ" here.
            if (variante.isEmpty())
                variante = QStringLiteral("KZ");
            DBSerie.SetSQL(QueryBmpKZ(campi, variante));
            const short esito = DBSerie.SQLEsegui(QString());
            ControllaEsitoDB(esito);
            if (esito == -1) {
                if (DBSerie.SQLRows() == 0) {
                    NumBmpUscita = 0;
                    return;
                }
                const RecordsetPtr rs = DBSerie.SQLResult();
                qint16 k = 1;
                // The list holds 15 pictures; rows past them are not shown, and the user is told.
                for (rs->MoveFirst(); !rs->Eof() && k <= MaxBmpUscita; rs->MoveNext(), ++k) {
                    TabellaBmpUscita[k].File = rs->Text(0);
                    TabellaBmpUscita[k].Uscita = rs->Text(1);
                    TabellaBmpUscita[k].FileAdd = colonna.isEmpty() ? QString() : rs->Text(2);
                    NumBmpUscita = k;
                }
                // The cursor stands on the first row not stored, so counting goes on from there:
                // of 18 rows 15 are stored, the other 3 bring the total to 18, and the message can
                // name both numbers.
                qint32 righe = NumBmpUscita;
                for (; !rs->Eof(); rs->MoveNext())
                    ++righe;
                ControllaEsitoDB(DBSerie.SQLClose());
                if (righe > MaxBmpUscita)
                    MsgBox(LeggiMessaggio(QStringLiteral("IMMAGINI MES 1"), false).arg(righe).arg(MaxBmpUscita),
                           Pulsanti::Ok, {}, IconaMessaggio::Avviso);
            }
        } catch (const ErroreRuntime&) {
        }
    }
    // Has to follow the changes above, because the drawing is looked up in the list they leave.
    ImpostaDisegnoUscita();
    // For series other than "KZ" colonna is still empty, which clears a column chosen for an
    // earlier unit.
    SelezioneCorrente.ColonnaBmpAggiuntiva = colonna;
}

// A given output code takes precedence and indice is then ignored: the first entry with that code
// counts, and an unknown code gives "" without falling back to the position.
QString FileBmpUscita(qint16 indice, const QString& uscita)
{
    if (!uscita.isEmpty()) {
        for (int i = 1; i <= NumBmpUscita; ++i) {
            if (TabellaBmpUscita[i].Uscita == uscita)
                return TabellaBmpUscita[i].File;
        }
        return {};
    }
    // A position outside 1 to the count gives "", so slot 0 and leftover entries are not returned.
    return indice >= 1 && indice <= NumBmpUscita ? TabellaBmpUscita[indice].File : QString();
}

// Searching by code also reports the position through indice. If no entry matches, it is left one
// past the count, 5 for a list of 4. Without a code indice is read and left unchanged.
QString FileBmpAggiuntivo(qint16& indice, const QString& uscita)
{
    if (!uscita.isEmpty()) {
        for (indice = 1; indice <= NumBmpUscita; ++indice) {
            if (TabellaBmpUscita[indice].Uscita == uscita)
                return TabellaBmpUscita[indice].FileAdd;
        }
        return {};
    }
    return indice >= 1 && indice <= NumBmpUscita ? TabellaBmpUscita[indice].FileAdd : QString();
}
