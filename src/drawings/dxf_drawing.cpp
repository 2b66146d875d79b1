/*
 * Turns the current selection into a DXF drawing: one table row names the file for the view,
 * further lookups collect the layers to show, and a filter writes the working copy. CreaFileDXF
 * drives these steps and tells the user what failed; EsportaFileDxf then copies the working file
 * to its destination, so it needs an earlier successful run. The lookups read the global selection
 * state and all go through DBSerie, each query being closed before the next one starts.
 */
#include "drawings/dxf_drawing.h"
#include "foundation/system_error.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "drawings/dxf_filter.h"
#include "drawings/metafile_class.h"
#include "foundation/connections.h"
#include "foundation/file_store.h"
#include "foundation/language.h"
#include "foundation/saved_file.h"
#include "foundation/ui_services.h"
#include "selection_state/catalogue_query.h"
#include "selection_state/records.h"

namespace {

const QString kNonDisponibile = QStringLiteral(" DXF non disponibile / not available");
const QString kAcapo = QStringLiteral("\r\n");

bool Serie(const char* codice)
{
    return StatoSelezione.Serie == QLatin1String(codice);
}

QString Ingresso()
{
    return StatoSelezione.TipoIngresso;
}

// The first row of a table for a condition (values quoted by the caller), or null.
RecordsetPtr PrimaRiga(const QString& tabella, const QString& condizione)
{
    // Leaves the query on DBSerie open: the caller ends it with ChiudiInterrogazione, also when no
    // row came back.
    return Interroga(DBSerie, CLasseDataBase::CreaSQLWhere(tabella, QStringLiteral("*"), condizione));
}

QString Uguale(const char* colonna, const QString& valore)
{
    // Only the value is quoted; the column name goes in as it stands, so it has to be a fixed
    // name.
    return QLatin1String(colonna) + QStringLiteral(" = ") + SqlTesto(valore);
}

// A column of the current row as a layer name; "" for Null or for a column the table
// lacks (a column name built from the configuration may name none).
QString Colonna(const RecordsetPtr& rs, const QString& nome)
{
    const QVariant v = Campo(rs, nome);
    return v.isNull() ? QString() : v.toString();
}

// Collects layer names in call order, duplicates included. It holds a reference to the caller's
// list, which must outlive it.
class Elenco {
public:
    explicit Elenco(QStringList& layer) : layer_(layer) {}
    void Aggiungi(const QString& nome)
    {
        // Colonna gives "" for a Null or absent column; dropping it here keeps empty entries out
        // of the comma-joined list the filter receives.
        if (!nome.isEmpty())
            layer_.append(nome);
    }
    // A "/"-joined value, trimmed first; the parts up to the first empty one.
    void AggiungiParti(const QString& valore, const QString& alPostoDi = {})
    {
        // "A/B//C" adds A and B and stops; with alPostoDi "X" the same value adds X twice. An
        // empty value splits into one empty part and adds nothing.
        for (const QString& parte : valore.trimmed().split(QLatin1Char('/'))) {
            if (parte.isEmpty())
                break;
            Aggiungi(alPostoDi.isEmpty() ? parte : alPostoDi);
        }
    }
    // The Layer value of the first row of LAYER_FORMA for a key; false when the key has
    // no row.
    bool Forma(const QString& chiave, bool inParti)
    {
        const RecordsetPtr rs = PrimaRiga(QStringLiteral("LAYER_FORMA"), Uguale("Forma", chiave));
        if (rs) {
            const QString valore = Colonna(rs, QStringLiteral("Layer"));
            if (inParti)
                AggiungiParti(valore);
            else
                Aggiungi(valore);
        }
        // The row is read before this point; afterwards rs is only compared with null. A row with
        // an empty Layer still counts as found, so the caller does not fall back to another key.
        ChiudiInterrogazione(DBSerie);
        return rs != nullptr;
    }

private:
    QStringList& layer_;
};

QString ParteFreno()
{
    // Any value other than FD and FA, the empty one included, ends up as HT, so the column names
    // built from it have one of three endings.
    const QString& f = ConfigMotore.Freno;
    return f == QLatin1String("FD") || f == QLatin1String("FA") ? f : QStringLiteral("HT");
}

QString ColonnaCopriventola()
{
    return QStringLiteral("Copriventola_") + ParteFreno();
}

// "" for a terminal-box position the tables have no column for (none chosen).
QString ColonnaMorsettiera()
{
    // W is the one position whose letter changes: with FD it gives "Morsetteria_FD_O", while N
    // gives "Morsetteria_FD_N".
    const QString& p = PosizioneMorsettiera;
    QString parte;
    if (p == QLatin1String("W"))
        parte = QStringLiteral("O");
    else if (p == QLatin1String("N") || p == QLatin1String("E") || p == QLatin1String("S"))
        parte = p;
    else
        return {};
    return QStringLiteral("Morsetteria_") + ParteFreno() + QLatin1Char('_') + parte;
}

// Step 2: the drawing of the view. Several rows are told apart by the output variant.
void FileDellaVista(const QString& vista, ComposizioneDxf& c)
{
    const QString& tipo = SelezioneCorrente.TipoRiduttore;
    QString famiglia;
    if (Serie("KZ"))
        famiglia = tipo.contains(QLatin1String("KZR")) ? QStringLiteral("KZR") : QStringLiteral("KZ");
    else
        famiglia = Ingresso() == QLatin1String("S") ? QStringLiteral("C") : QStringLiteral("I");
    const RecordsetPtr rs = PrimaRiga(QStringLiteral("DXF_File"), Uguale("Tipo", tipo) + QStringLiteral(" AND ")
                                                                      + Uguale("Riduttore", famiglia) + QStringLiteral(" AND ")
                                                                      + Uguale("Vista", vista));
    if (!rs) {
        ChiudiInterrogazione(DBSerie);
        return;
    }
    // Lets CreaFileDXF tell a view without any row from one whose rows gave no file name; the two
    // get different messages.
    c.righeFile = true;
    // A single row is taken without looking at its Forma.
    if (rs->RecordCount() == 1) {
        c.file = Colonna(rs, QStringLiteral("NOMEFILE"));
    } else {
        const QString& f = RigheSelezione[1].FormaUscita;
        const QString& l = RigheSelezione[1].Uscita.Flangia;
        // The scan goes on after a match, so the last matching row wins; without a match the file
        // name stays empty. For form "P" and flange "1", series A, F and S look for "PF1", while C
        // accepts "U1" or "P1". KZ compares the bare form, and with a flange also takes an "FC"
        // row for forms containing FCR or FR.
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            const QString forma = Colonna(rs, QStringLiteral("Forma"));
            bool vale = false;
            if (Serie("A") || Serie("F") || Serie("S"))
                vale = forma == (l.isEmpty() ? f : f + QLatin1Char('F') + l);
            else if (Serie("C"))
                vale = l.isEmpty() ? forma == f : (forma == QLatin1Char('U') + l || forma == f + l);
            else if (Serie("KZ"))
                vale = forma == f
                       || (!l.isEmpty() && forma == QLatin1String("FC")
                           && (f.contains(QLatin1String("FCR")) || f.contains(QLatin1String("FR"))));
            if (vale)
                c.file = Colonna(rs, QStringLiteral("NOMEFILE"));
        }
    }
    ChiudiInterrogazione(DBSerie);
}

QString ChiaveUscita()
{
    const RecSelezioneCorrente& s = SelezioneCorrente;
    // Comes before the flange cases, so a flange never enters such a key: "UH" becomes "UHSTD"
    // when SceltaUscita is -1 and "UHOPZ" otherwise.
    if (s.Uscita.contains(QLatin1Char('H')) && !Serie("F"))
        return s.Uscita + (s.SceltaUscita == -1 ? QStringLiteral("STD") : QStringLiteral("OPZ"));
    if (s.Flangia.isEmpty())
        return s.Uscita;
    // UF and UPF already end in F, so the flange follows directly: "UF" with "1" and "U" with "1"
    // both give "UF1".
    if (Serie("C"))
        return s.Uscita == QLatin1String("UF") || s.Uscita == QLatin1String("UPF") ? s.Uscita + s.Flangia
                                                                                   : s.Uscita + QLatin1Char('F') + s.Flangia;
    // The flange stays out of the key because ComponiDisegnoDxf looks it up separately in
    // LAYER_FLANGIA for these two series.
    if (Serie("A") || Serie("F"))
        return s.Uscita;
    return s.Uscita + s.Flangia;
}

// Step 9: motor or adapter, cover and terminal box.
void LatoIngresso(const QString& vista, Elenco& e)
{
    const RecSelezioneCorrente& s = SelezioneCorrente;
    const QString ingresso = Ingresso();
    const bool pam = ingresso == QLatin1String("PAM");
    // HS takes its layers from LAYER_FORMA alone; input types not named in this method add
    // nothing.
    if (ingresso == QLatin1String("HS")) {
        e.Forma(QStringLiteral("HS"), false);
        return;
    }
    if (ingresso != QLatin1String("S") && ingresso != QLatin1String("P") && !pam)
        return;
    // Empty when no position is chosen: the lambda below then still runs and closes its query but
    // adds no layer.
    const QString morsettiera = ColonnaMorsettiera();
    const auto aggiungiMorsettiera = [&](const QString& tabella, const QString& condizione) {
        const RecordsetPtr rs = PrimaRiga(tabella, condizione);
        if (rs && !morsettiera.isEmpty())
            e.Aggiungi(Colonna(rs, morsettiera));
        ChiudiInterrogazione(DBSerie);
    };

    // KZ with input S does not stop here: it goes on to the LAYER_PAM_IEC lookup with a key built
    // from the motor size.
    if (!Serie("KZ") && ingresso == QLatin1String("S")) {
        const QString chiave = Uguale("Motore", s.TipoMotore);
        const RecordsetPtr rs = PrimaRiga(QStringLiteral("LAYER_COMPATTI"), chiave);
        // Remembered apart because the first query must be closed before the terminal box is
        // looked up, and that lookup is made only for a motor that has a row.
        const bool trovato = rs != nullptr;
        if (rs) {
            e.Aggiungi(Colonna(rs, QStringLiteral("Coperchio")));
            e.Aggiungi(Colonna(rs, QStringLiteral("Cassa")));
            e.Aggiungi(Colonna(rs, ColonnaCopriventola()));
        }
        ChiudiInterrogazione(DBSerie);
        if (trovato)
            aggiungiMorsettiera(QStringLiteral("LAYER_COMPATTI_MOR"), chiave);
        return;
    }

    // The adapter frame may come with a trailing blank from the quick selection.
    const QString pamChiave = pam ? s.FlangiaPam.trimmed() : QStringLiteral("P") + s.TagliaMotore;
    const QString& forma = RigheSelezione[1].FormaUscita;
    // With input P a size "90" is looked up as "P90"; with PAM the frame is the key as it stands.
    QString chiave = Uguale("Pam", pamChiave);
    bool flangiaRiduttore = true;
    if (Serie("KZ")) {
        chiave += QStringLiteral(" AND ") + Uguale("Forma", ConfigMotore.FormaFlangia);
        const bool v = forma == QLatin1String("V");
        // The gearbox-side flange is left out in view F, or in view U when the form is V; PAM
        // keeps it in every view.
        flangiaRiduttore = pam || !((!v && vista == QLatin1String("F")) || (v && vista == QLatin1String("U")));
    } else if (ingresso == QLatin1String("P")) {
        flangiaRiduttore = vista != QLatin1String("F");
    }
    const RecordsetPtr rs = PrimaRiga(QStringLiteral("LAYER_PAM_IEC"), chiave);
    const bool trovato = rs != nullptr;
    if (rs) {
        e.Aggiungi(Colonna(rs, QStringLiteral("Coperchio")));
        e.Aggiungi(Colonna(rs, QStringLiteral("Cassa")));
        if (!pam)
            e.Aggiungi(Colonna(rs, QStringLiteral("Flangia_Motore")));
        if (flangiaRiduttore)
            e.Aggiungi(Colonna(rs, QStringLiteral("Flangia_Riduttore")));
        e.Aggiungi(Colonna(rs, ColonnaCopriventola()));
    }
    ChiudiInterrogazione(DBSerie);
    if (!trovato)
        return;
    // Outside KZ the terminal box depends on the frame alone, PAM included. A KZ with PAM gets
    // none.
    if (!Serie("KZ")) {
        aggiungiMorsettiera(QStringLiteral("LAYER_PAM_IEC_MOR"), Uguale("Pam", pamChiave));
    } else if (!pam) {
        // For KZ the view picks the table: B and F have their own, with D and U taking their
        // places when the form is V, and the remaining views share this one. The key still carries
        // the flange form added above.
        QString tabella = QStringLiteral("LAYER_PAM_IEC_MOR_ALTRE");
        const bool v = forma == QLatin1String("V");
        if ((!v && vista == QLatin1String("B")) || (v && vista == QLatin1String("D")))
            tabella = QStringLiteral("LAYER_PAM_IEC_MOR_B");
        else if ((!v && vista == QLatin1String("F")) || (v && vista == QLatin1String("U")))
            tabella = QStringLiteral("LAYER_PAM_IEC_MOR_F");
        aggiungiMorsettiera(tabella, chiave);
    }
}

void MessaggioNonDisponibile(const QString& titolo, const QString& dettaglio)
{
    MsgBox(titolo + kAcapo + QLatin1Char('\t') + dettaglio + kAcapo + kNonDisponibile);
}

} // namespace

bool RestrizioneDXF()
{
    // A failed check does not end the method, so one call can show several messages before it
    // returns false.
    const RecSelezioneCorrente& s = SelezioneCorrente;
    bool disponibile = true;
    if (Serie("KZ")) {
        // "2" passes only for size 27 and "1" only for the other sizes; any other value passes
        // here.
        if ((s.LatiFlangia == QLatin1String("2") && s.Grandezza != 27)
            || (s.LatiFlangia == QLatin1String("1") && s.Grandezza == 27)) {
            MessaggioNonDisponibile(QStringLiteral("Forma Costruttiva / Version "), s.Uscita + s.Flangia);
            disponibile = false;
        }
        const QString& u = s.UscitaCompleta;
        bool limitatore = false;
        // A limiter text holding both digits is judged by the 1 alone.
        if (s.Limitatore.contains(QLatin1Char('1')))
            limitatore = u == QLatin1String("N") || u == QLatin1String("V");
        else if (s.Limitatore.contains(QLatin1Char('2')))
            limitatore = u.contains(QLatin1Char('F')) || u == QLatin1String("A") || u.contains(QLatin1Char('P'));
        if (limitatore) {
            MessaggioNonDisponibile(QStringLiteral("Limitatore / Torque limiter "),
                                    s.Uscita + QLatin1Char(' ') + s.Limitatore);
            disponibile = false;
        }
    }
    for (const QString& opzione : ConfigMotore.Opzioni)
        for (const char* codice : {"PS", "RC", "U1", "AO"})
            if (opzione == QLatin1String(codice)) {
                MessaggioNonDisponibile(QStringLiteral("Opzione / Option "), opzione);
                disponibile = false;
            }
    return disponibile;
}

ComposizioneDxf ComponiDisegnoDxf(const QString& vista)
{
    ComposizioneDxf c;
    const RecSelezioneCorrente& s = SelezioneCorrente;
    FileDellaVista(vista, c);
    // Writes straight into c.layer, so the layers keep the order of the calls below.
    Elenco e(c.layer);
    // A hollow bore has a row of its own, the key & " " & the bore ("UHOPZ 110"), drawn at
    // its diameter: "STD"/"OPZ" alone cannot tell a size's third bore from its second. A
    // catalogue without such rows draws the key's own.
    const QString chiave = ChiaveUscita();
    // The key with the bore is tried first. When it has no row it has added nothing, so falling
    // back to the plain key cannot list layers twice.
    if (s.Albero.isEmpty() || !e.Forma(chiave + QLatin1Char(' ') + s.Albero.trimmed(), true))
        e.Forma(chiave, true);
    // Asked for whatever the selection, like "ASSI" at the end; if the row is absent nothing is
    // added.
    e.Forma(QStringLiteral("3 STADI"), false);
    if (Serie("KZ") && !s.Limitatore.isEmpty())
        e.Forma(QStringLiteral("LIMITATORE"), false);
    if (Serie("F")) {
        // Only an FL the designation shows (slots 0 to 9): the one slot 10 holds for
        // the series-F rule is no flange the user ordered.
        const auto designazione = OpzioniRiduttore.begin() + 10;
        const bool fl = std::find(OpzioniRiduttore.begin(), designazione, QStringLiteral("FL")) != designazione;
        e.Forma(fl ? QStringLiteral("FL") : QStringLiteral("NOFL"), false);
    }
    if (Serie("A") || Serie("F")) {
        // Sides "1" and flange "2" make the key "F12"; a key without a row adds no layer.
        const RecordsetPtr rs = PrimaRiga(QStringLiteral("LAYER_FLANGIA"),
                                          Uguale("Flangia", QLatin1Char('F') + s.LatiFlangia + s.Flangia));
        if (rs)
            e.AggiungiParti(Colonna(rs, QStringLiteral("Layer")));
        ChiudiInterrogazione(DBSerie);
    }
    for (const QString& accessorio : DescrizioniAccessori) {
        if (accessorio.isEmpty())
            continue;
        const RecordsetPtr rs = PrimaRiga(QStringLiteral("LAYER_ACCESSORI"), Uguale("Accessorio", accessorio));
        if (rs) {
            // For this one accessory the row only decides how many names are added: each part is
            // replaced by ALLENDX with flange "1", by ALLENSX otherwise.
            QString alPostoDi;
            if (accessorio == QLatin1String("Albero lento semplice"))
                alPostoDi = s.Flangia == QLatin1String("1") ? QStringLiteral("ALLENDX") : QStringLiteral("ALLENSX");
            e.AggiungiParti(Colonna(rs, QStringLiteral("Layer")), alPostoDi);
        }
        ChiudiInterrogazione(DBSerie);
    }
    LatoIngresso(vista, e);
    e.Forma(QStringLiteral("ASSI"), false);
    return c;
}

QString FileDxfLavoro()
{
    // Joined without a separator, so the folder must come with its trailing slash.
    return CartellaDisegniTemporanei() + QStringLiteral("MYDXF.DXF");
}

bool CreaFileDXF(const QString& vista, QString* disegno)
{
    // No drawing of an earlier view or unit may be shown or saved as this one.
    const QString lavoro = FileDxfLavoro();
    QFile::remove(lavoro);
    const ComposizioneDxf c = ComponiDisegnoDxf(vista);
    // Handed over before the checks, so the caller has the name even when a later step fails; it
    // is empty if no row supplied one.
    if (disegno)
        *disegno = c.file;
    if (!c.righeFile) {
        MsgBox(MessaggioProgramma("DXF MES NON TROVATO"), Pulsanti::Ok, {}, IconaMessaggio::Avviso);
        return false;
    }
    const QString nonDisponibile = MessaggioProgramma("DXF MES NON DISPONIBILE");
    if (c.file.isEmpty()) {
        MsgBox(nonDisponibile);
        return false;
    }
    MAIN_dxf filtro;
    filtro.SetInsLayer(c.layer.join(QLatin1Char(',')));
    // An empty causa does not guarantee a path, which is why trovato is tested again before the
    // removal below.
    const FileCercato cercato = TrovaFileDxf(c.file);
    if (!cercato.causa.isEmpty()) {
        MsgBox(nonDisponibile + QStringLiteral("\n") + cercato.causa, Pulsanti::Ok, {}, IconaMessaggio::Avviso);
        return false;
    }
    const QString& trovato = cercato.percorso;
    filtro.SetDxfName(trovato);
    // DxfOut writes into this folder, so it has to exist first.
    QDir().mkpath(CartellaDisegniTemporanei());
    // The result is kept and judged only after the clean-up, so an unpacked copy is removed on
    // failure too. The file name test, which ignores letter case, spares the working copy when the
    // drawing found has that very name.
    const qint16 esito = filtro.DxfOut(lavoro);
    // A copy unpacked from the archive is not kept; one found in the catalogue is never touched.
    if (!trovato.isEmpty()
        && QDir::cleanPath(QFileInfo(trovato).absolutePath()) == QDir(CartellaDisegniTemporanei()).absolutePath()
        && QFileInfo(trovato).fileName().compare(QFileInfo(lavoro).fileName(), Qt::CaseInsensitive) != 0)
        QFile::remove(trovato);
    // The codes with a message of their own are handled before the general test against 0, which
    // would catch them as well.
    if (esito == MAIN_dxf::kTroppoGrande || esito == MAIN_dxf::kRigaTroppoLunga) {
        AvvisaLetturaDxf(esito == MAIN_dxf::kTroppoGrande ? EsitoLetturaDxf::TroppoGrande : EsitoLetturaDxf::Illeggibile,
                         c.file);
        return false;
    }
    if (esito == MAIN_dxf::kScritturaFallita) {
        // The drawing is there: the user's folder could not take its working copy.
        MsgBox(MessaggioProgramma("DXF MES LAVORO").arg(QDir::toNativeSeparators(lavoro), filtro.ErroreScrittura()),
               Pulsanti::Ok, {}, IconaMessaggio::Avviso);
        return false;
    }
    if (esito != 0) {
        MsgBox(nonDisponibile);
        return false;
    }
    return true;
}

void AvvisaLetturaDxf(EsitoLetturaDxf esito, const QString& disegno)
{
    QString chiave;
    // There is no default: an outcome added to the enum needs its own case, or the message key
    // stays empty.
    switch (esito) {
    case EsitoLetturaDxf::Letto:
        return;
    case EsitoLetturaDxf::TroppoGrande:
        chiave = QStringLiteral("DXF MES TROPPO GRANDE");
        break;
    case EsitoLetturaDxf::NonApribile:
    case EsitoLetturaDxf::Illeggibile:
        chiave = QStringLiteral("DXF MES ILLEGGIBILE");
        break;
    }
    MsgBox(LeggiMessaggio(chiave, false) + QStringLiteral("\n") + disegno, Pulsanti::Ok, {}, IconaMessaggio::Avviso);
}

bool EsportaFileDxf(const QString& destinazione, QString* errore)
{
    // Returns false itself, so that each failure is a single return; errore may be null.
    const auto fallito = [errore](const QString& motivo) {
        if (errore)
            *errore = motivo;
        return false;
    };
    QFile lavoro(FileDxfLavoro());
    if (!lavoro.open(QIODevice::ReadOnly))
        return fallito(MessaggioProgramma("DXF MES NIENTE"));
    // Saving onto the working copy itself is already done. A destination that does not exist yet
    // has an empty canonical path, so it cannot be taken for the open file.
    if (QFileInfo(destinazione).canonicalFilePath() == QFileInfo(lavoro.fileName()).canonicalFilePath())
        return true;
    const QByteArray dati = lavoro.readAll();
    // readAll reports no failure by itself; without this test a partly read drawing would be saved
    // as a whole one.
    if (lavoro.error() != QFileDevice::NoError)
        return fallito(TestoSistemaInLingua(lavoro.errorString()));
    QString motivo;
    if (!SalvaFileIntero(destinazione, dati, motivo))
        return fallito(motivo);
    return true;
}
