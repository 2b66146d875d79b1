#include "drawings/accessory_drawings.h"

#include <QDir>
#include <QFile>

#include "drawings/metafile_class.h"
#include "drawings/template_fill.h"
#include "drawings/wmf_edit.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/ui_services.h"
#include "foundation/working_file.h"
#include "selection_state/catalogue_query.h"
#include "selection_state/records.h"

namespace {

// What one maker reads and writes.
struct Definizione {
    CLasseDataBase* db;
    QString tabella;
    QString condizione;
    QString ripiego;   // the row read when the catalogue has none for `condizione`
    QString colonnaModello;
    QString fileModifica;
    QString fileBN;
};

QString NomeFileBN(DisegnoAccessorio d)
{
    switch (d) {
    case DisegnoAccessorio::Tettuccio: return QStringLiteral("DisM1_BN5.wmf");
    case DisegnoAccessorio::DoppiaEstr: return QStringLiteral("DisM2_BN5.wmf");
    case DisegnoAccessorio::Servoventilazione: return QStringLiteral("DisM3_BN5.wmf");
    case DisegnoAccessorio::LimitatoreCoppia: return QStringLiteral("DisegnoLIM.wmf");
    case DisegnoAccessorio::OpzioneRB: return QStringLiteral("DisegnoRB.wmf");
    case DisegnoAccessorio::AlberoLentoSemplice:
    case DisegnoAccessorio::AlberoLentoDoppio: return QStringLiteral("DisegnoALB.wmf");
    case DisegnoAccessorio::VitiFissaggio: return QStringLiteral("VITIFIXBN.wmf");
    default: return QStringLiteral("DisegnoBN5.wmf");
    }
}

QString Uguale(const char* colonna, const QString& valore)
{
    return QLatin1String(colonna) + QStringLiteral(" = ") + SqlTesto(valore);
}

QString Simile(const QString& inizio)
{
    return QStringLiteral("Tipo LIKE ") + SqlTesto(inizio + QLatin1Char('*'));
}

// The number of a motor frame ("71B" -> "71").
QString NumeroTaglia()
{
    return TestoNumero(ConvertiNumero(SelezioneCorrente.TagliaMotore));
}

Definizione Definisci(DisegnoAccessorio d)
{
    const RecSelezioneCorrente& s = SelezioneCorrente;
    const QString grandezza = QString::number(s.Grandezza);
    const QString& tipo = s.TipoRiduttore;
    const QString& famiglia = s.FamigliaMotore;
    const bool ingressoP = StatoSelezione.TipoIngresso == QLatin1String("P");
    Definizione r{&DBSerie, {}, {}, {}, QStringLiteral("WMF"), QStringLiteral("Disegno5.wmf"), NomeFileBN(d)};
    const auto motore = [&](const char* tabella, const QString& condizione) {
        r.db = &DBMotori;
        r.tabella = QLatin1String(tabella);
        r.condizione = condizione;
        r.colonnaModello = QStringLiteral("Nomefile");
    };
    switch (d) {
    case DisegnoAccessorio::BraccioReazione:
        r.tabella = QStringLiteral("BraccioReazione");
        r.condizione = StatoSelezione.Serie == QLatin1String("KZ") ? Uguale("Grandezza", grandezza) : Uguale("Tipo", tipo);
        break;
    case DisegnoAccessorio::Tettuccio:
        motore("Tettuccio", Simile(famiglia + NumeroTaglia()));
        break;
    case DisegnoAccessorio::DoppiaEstr: {
        const float numero = ConvertiNumero(s.TagliaMotore);
        QString chiave = famiglia + NumeroTaglia();
        if (ingressoP && numero > 200)
            chiave = famiglia + s.TagliaMotore + s.PoliMotore;
        else if (ingressoP && numero > 80)
            chiave = famiglia + s.TagliaMotore;
        motore("Doppia_Estr", Simile(chiave));
        break;
    }
    case DisegnoAccessorio::Servoventilazione:
        motore("SerVoventilazione", Simile(famiglia + (ingressoP ? NumeroTaglia() : s.TagliaMotore.left(2))));
        break;
    case DisegnoAccessorio::LimitatoreCoppia:
        r.tabella = QStringLiteral("LimitatoreCoppia");
        r.condizione = Uguale("Grandezza", grandezza);
        break;
    case DisegnoAccessorio::OpzioneRB: {
        r.tabella = QStringLiteral("OpzioneRB");
        r.condizione = Uguale("Grandezza", grandezza);
        const QString variante = tipo.contains(QLatin1String("KZR")) ? QStringLiteral("KZR") : QStringLiteral("KZ");
        r.colonnaModello = (StatoSelezione.TipoIngresso == QLatin1String("HS") ? QStringLiteral("WMF_HS_")
                                                                               : QStringLiteral("WMF_PAM_"))
                           + variante;
        break;
    }
    case DisegnoAccessorio::AlberoLentoSemplice:
    case DisegnoAccessorio::AlberoLentoDoppio: {
        // An output shaft fits the bore the unit is ordered with: its row is keyed by
        // the size and the bore ("2025", "72A"); a catalogue keyed by the size alone
        // has the size's row. A bore of "0" is no bore.
        r.tabella = d == DisegnoAccessorio::AlberoLentoSemplice ? QStringLiteral("AlberoLentoSemplice")
                                                                : QStringLiteral("AlberoLentoDoppio");
        const QString foro = s.Albero == QLatin1String("0") ? QString() : s.Albero.trimmed();
        r.condizione = Uguale("Grandezza", grandezza + foro);
        if (!foro.isEmpty())
            r.ripiego = Uguale("Grandezza", grandezza);
        break;
    }
    case DisegnoAccessorio::VitiFissaggio:
        r.tabella = QStringLiteral("VitiFissaggio");
        r.condizione = Uguale("Tipo", tipo);
        r.fileModifica = QStringLiteral("VITIFIX.wmf");
        break;
    case DisegnoAccessorio::OpzioneFL:
        r.tabella = QStringLiteral("OpzioneFL");
        r.condizione = Uguale("Tipo", tipo);
        break;
    case DisegnoAccessorio::KitAntiOpzFL:
        r.tabella = QStringLiteral("KitAnti_OpzFL");
        r.condizione = Uguale("Tipo", tipo);
        break;
    case DisegnoAccessorio::KitAntivibrante:
        r.tabella = QStringLiteral("KitAntivibrante");
        r.condizione = Uguale("Tipo", tipo);
        break;
    }
    return r;
}

// Releases whatever the maker still holds, whichever way it ends.
class Lavoro {
public:
    explicit Lavoro(CLasseDataBase& db) : db_(db) {}
    ~Lavoro()
    {
        if (modifica_)
            GestoreWmf.MTFClose(modifica_);
        if (sorgente_)
            GestoreWmf.MTFClose(sorgente_);
        ChiudiInterrogazione(db_);
    }
    qint32& Sorgente() { return sorgente_; }
    qint32& Modifica() { return modifica_; }
    // Closes both handles; false when the edit copy could not be written.
    bool Chiudi()
    {
        GestoreWmf.MTFClose(sorgente_);
        sorgente_ = 0;
        const bool scritto = GestoreWmf.MTFClose(modifica_) == 0;
        modifica_ = 0;
        return scritto;
    }

private:
    CLasseDataBase& db_;
    qint32 sorgente_ = 0;
    qint32 modifica_ = 0;
};

bool Servoventilazione(DisegnoAccessorio d)
{
    return d == DisegnoAccessorio::Servoventilazione;
}

// The lever of a forced-ventilation motor: both marker colours black with a lever,
// hidden without; the result is "TMP2.WMF".
bool PreparaLeva(const QString& modello, const QString& cartella)
{
    const QString tmp1 = cartella + QStringLiteral("TMP1.WMF"), tmp2 = cartella + QStringLiteral("TMP2.WMF");
    const auto ciano = static_cast<qint32>(kColoreLevaCiano), blu = static_cast<qint32>(kColoreLevaBlu);
    if (!ConfigMotore.Leva.isEmpty())
        return CopiaWmfCambiaColore(modello, tmp1, ciano, static_cast<qint32>(kNero))
               && CopiaWmfCambiaColore(tmp1, tmp2, blu, static_cast<qint32>(kNero));
    return CopiaWmfSenzaColore(modello, tmp1, ciano) && CopiaWmfSenzaColore(tmp1, tmp2, blu);
}

bool Crea(DisegnoAccessorio d)
{
    const Definizione def = Definisci(d);
    const QString cartella = CartellaDisegniTemporanei();
    QDir().mkpath(cartella);
    const QString modifica = cartella + def.fileModifica, bn = cartella + def.fileBN;
    QFile::remove(modifica);
    QFile::remove(bn);

    Lavoro lavoro(*def.db);
    RecordsetPtr rs = Interroga(*def.db, CLasseDataBase::CreaSQLWhere(def.tabella, QStringLiteral("*"), def.condizione));
    if (!rs && !def.ripiego.isEmpty()) {
        ChiudiInterrogazione(*def.db);
        rs = Interroga(*def.db, CLasseDataBase::CreaSQLWhere(def.tabella, QStringLiteral("*"), def.ripiego));
    }
    if (!rs)
        return false;

    const QVariant nomeModello = Campo(rs, def.colonnaModello);
    const QString percorso = PathDati + QStringLiteral("Disegni/WMF/") + TestoValoreCatalogo(nomeModello);
    const FileCercato cercato = nomeModello.isNull() ? FileCercato{} : TrovaFileWmf(percorso);
    // In the archive, but the temporary folder could not take it (a full disk): that
    // is the cause, not a missing template.
    if (!cercato.causa.isEmpty()) {
        MsgBox(cercato.causa, Pulsanti::Ok, {}, IconaMessaggio::Avviso);
        return false;
    }
    QString daAprire = cercato.percorso;
    if (daAprire.isEmpty())
        daAprire = percorso;
    // The template is checked before the lever steps, so a missing one is named as such.
    const auto apribile = [](const QString& file) {
        qint32 prova = 0;
        if (GestoreWmf.MTFOpen(file, prova) != 0) {
            MsgBox(MessaggioProgramma("DISEGNI MES MODELLO ASSENTE").arg(file), Pulsanti::Ok, {}, IconaMessaggio::Avviso);
            return false;
        }
        GestoreWmf.MTFClose(prova);
        return true;
    };
    if (!apribile(daAprire))
        return false;
    if (Servoventilazione(d)) {
        const QString modello = daAprire;
        daAprire = cartella + QStringLiteral("TMP2.WMF");
        if (!PreparaLeva(modello, cartella) || !apribile(daAprire))
            return false;
    }
    const QString tmp = cartella + QStringLiteral("TMP.WMF");
    if (!CopiaFileDiLavoro(daAprire, tmp))
        return false;
    if (GestoreWmf.MTFOpen(tmp, lavoro.Sorgente()) != 0) {
        MsgBox(MessaggioProgramma("DISEGNI MES MODELLO ASSENTE").arg(QStringLiteral("TMP.WMF")), Pulsanti::Ok, {}, IconaMessaggio::Avviso);
        return false;
    }
    if (GestoreWmf.MTFNew(modifica, lavoro.Modifica(), lavoro.Sorgente()) != 0) {
        MsgBox(MessaggioProgramma("DISEGNI MES TEMPORANEO").arg(modifica), Pulsanti::Ok, {}, IconaMessaggio::Critico);
        return false;
    }

    // Every text names a column of the row and takes its value.
    QString vuoto;
    if (GestoreWmf.IN_OUT_Testi(lavoro.Modifica(), vuoto, ClasseWMF::TestoRicomincia) != 0) {
        lavoro.Chiudi();
        QFile::remove(modifica);
        return false;
    }
    const bool senzaFreno = ConfigMotore.Esecuzione == QLatin1String("Normale");
    for (;;) {
        // A buffer as long as any text, so a long text is never read cut.
        QString buffer(kTestoMassimoWmf + 1, QLatin1Char(' '));
        if (GestoreWmf.IN_OUT_Testi(lavoro.Modifica(), buffer, ClasseWMF::TestoSuccessivo) != 0)
            break;
        const QString segnaposto = PulisciTestoWmf(buffer);
        QString colonna = segnaposto;
        if (Servoventilazione(d) && segnaposto == QLatin1String("4") && senzaFreno)
            colonna = QStringLiteral("3");
        // A text that names no column, or a Null column, is a fault of the catalogue:
        // no drawing rather than one with a wrong or raw dimension.
        const QVariant valore = Campo(rs, colonna);
        QString testo = TestoValoreCatalogo(valore);
        if (valore.isNull() || GestoreWmf.IN_OUT_Testi(lavoro.Modifica(), testo, ClasseWMF::TestoSostituisci) != 0) {
            if (!valore.isNull())
                MsgBox(MessaggioProgramma("DISEGNI MES VARIABILE").arg(segnaposto, daAprire));
            lavoro.Chiudi();
            QFile::remove(modifica);
            return false;
        }
    }
    // At one scale, as the dimension drawings: a row whose values do not keep the
    // template's proportions would print a length on a line drawn for another.
    if (!lavoro.Chiudi() || !ScalaEdEtichette(modifica, percorso)) {
        QFile::remove(modifica);
        return false;
    }

    const QString tmpBN = cartella + QStringLiteral("TMPBN.wmf");
    return CopiaFileDiLavoro(modifica, tmpBN) && CopiaWmfBN(tmpBN, bn);
}

} // namespace

bool CreaDisegnoAccessorio(DisegnoAccessorio disegno)
{
    return Crea(disegno);
}

RigaDisegnoAccessorio RigaCatalogoAccessorio(DisegnoAccessorio disegno)
{
    const Definizione d = Definisci(disegno);
    return {d.tabella, d.condizione, d.ripiego};
}

QString FileDisegnoAccessorioBN(DisegnoAccessorio disegno)
{
    return NomeFileBN(disegno);
}

QString FileDisegnoAccessorio(DisegnoAccessorio disegno)
{
    return disegno == DisegnoAccessorio::VitiFissaggio ? QStringLiteral("VITIFIX.wmf") : QStringLiteral("Disegno5.wmf");
}

void CreaDisegniAccessori()
{
    for (const QString& accessorio : DescrizioniAccessori) {
        if (accessorio == QLatin1String("Braccio di reazione")) {
            if (!CreaDisegnoBraccioReazione())
                MsgBox(MessaggioProgramma("DISEGNI MES BRACCIO"));
        } else if (accessorio == QLatin1String("Kit antivibrante")) {
            if (!CreaDisegnoKitAntivibrante())
                MsgBox(MessaggioProgramma("DISEGNI MES KIT"));
        }
    }
    // Only an FL the designation shows (slots 0 to 9): the one slot 10 holds for the
    // series-F rule is no flange the user ordered.
    bool fl = false;
    for (size_t k = 0; k < 10; ++k)
        fl = fl || OpzioniRiduttore[k] == QLatin1String("FL");
    if (fl && !CreaDisegnoOpzioneFL())
        MsgBox(MessaggioProgramma("DISEGNI MES FL"));
}

QString DescrizioneAccessorio(const QString& codice)
{
    QString descrizione;
    for (size_t k = 0; k < CodiciAccessori.size(); ++k)
        if (CodiciAccessori[k] == codice)
            descrizione = DescrizioniAccessori[k];
    return descrizione;
}

QString TestoValoreCatalogo(const QVariant& valore)
{
    if (valore.isNull())
        return {};
    switch (valore.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return TestoNumero(valore.toDouble());
    default:
        return valore.toString();
    }
}
