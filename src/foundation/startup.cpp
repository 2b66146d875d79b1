#include "foundation/startup.h"

#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/tolerances.h"
#include "foundation/ui_services.h"
#include "foundation/working_list.h"
#include "foundation/navigation.h"
#include "selection_state/records.h"
#include "selection_state/saved_list.h"
#include "selection_state/series_availability.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString ConnessioneConPassword = QStringLiteral("; pwd=Tulp27_mb;");

// The data folder chosen by Main for this run (the stored one, or the installed
// catalogue when the stored one holds none).
QString cartellaDatiAvvio;
// Start-up databases found missing and already reported once: their openers skip them.
QSet<QString> mancantiSegnalati;
QString catalogoImposto;

const QStringList& DatabaseAvvio()
{
    static const QStringList nomi = {QStringLiteral("RelazioniForme.mdb"), QStringLiteral("Applicazioni.mdb"),
                                     QStringLiteral("Motori.mdb"),         QStringLiteral("Generale.mdb"),
                                     QStringLiteral("Lingue.mdb"),         QStringLiteral("Upgrade.mdb")};
    return nomi;
}

QString FileSerie(const QString& serie)
{
    if (serie == QLatin1String("A"))
        return QStringLiteral("LunardestroA.mdb");
    if (serie == QLatin1String("F"))
        return QStringLiteral("LunardestroF.mdb");
    if (serie == QLatin1String("C"))
        return QStringLiteral("LunardestroC.mdb");
    if (serie == QLatin1String("KZ"))
        return QStringLiteral("Lunardestrokz.mdb");
    if (serie == QLatin1String("S"))
        return QStringLiteral("LunardestroS.mdb");
    return {};
}

// A database file in a folder, its name matched case-insensitively (the catalogue
// spells "Lunardestrokz.mdb" and "LunardestroKZ.mdb" alike); the plain join when
// no such file is there, so the open reports it.
QString PercorsoDatabase(const QString& cartella, const QString& file)
{
    const QString trovato = CercaFileInCartella(cartella, file);
    return trovato.isEmpty() ? cartella + file : trovato;
}

bool ItalianoPerMessaggi()
{
    return LinguaEffettiva(LinguaCorrente) == LinguaItaliano;
}

void Apri(CLasseDataBase& db, const QString& cartella, const QString& file, bool password)
{
    if (db.Collegato())
        db.Scollega();
    db.SetDataBaseName(PercorsoDatabase(cartella, file));
    if (mancantiSegnalati.contains(file))
        return;
    ControllaEsitoDB(db.Collega(password ? ConnessioneConPassword : QString()));
}

qint32 LinguaImpostata()
{
    bool ok = false;
    const int lingua = LeggiImpostazione(ChiaveLingua(), QStringLiteral("10")).trimmed().toInt(&ok);
    return LinguaEffettiva(ok ? lingua : LinguaItaliano);
}

// The data folder for this run; false when there is no catalogue to work with.
bool RisolviCartellaDati()
{
    const QString installato = CartellaCatalogoInstallato();
    if (!ImpostazionePresente(ChiavePathData())) {
        cartellaDatiAvvio = installato;
    } else {
        const QString impostata = NormalizzaCartella(LeggiImpostazione(ChiavePathData()));
        if (CartellaConCatalogo(impostata)) {
            cartellaDatiAvvio = impostata;
            return true;
        }
        cartellaDatiAvvio = installato;
        if (!installato.isEmpty()) {
            AvvisaInLingua(
                QStringLiteral("La cartella dati \"%1\" non contiene il catalogo. Si usa il catalogo "
                               "installato \"%2\". Scegliere la cartella dati nella finestra di installazione.")
                    .arg(impostata, installato),
                QStringLiteral("The data folder \"%1\" holds no catalogue. The installed catalogue \"%2\" is used. "
                               "Choose the data folder in the installation window.")
                    .arg(impostata, installato));
        }
    }
    if (cartellaDatiAvvio.isEmpty()) {
        AvvisaInLingua(
            QStringLiteral("Catalogo non trovato: nessuna cartella dati contiene i database del programma. "
                           "Impossibile continuare."),
            QStringLiteral("Catalogue not found: no data folder holds the program's databases. Cannot go on."),
            IconaMessaggio::Critico);
        return false;
    }
    return true;
}

// One prompt for all missing start-up databases, in place of one failed open each.
bool SegnalaDatabaseMancanti()
{
    mancantiSegnalati.clear();
    QStringList mancanti;
    for (const QString& nome : DatabaseAvvio()) {
        if (CercaFileInCartella(PathDataBase, nome).isEmpty())
            mancanti << nome;
    }
    if (mancanti.isEmpty())
        return true;
    const QString elenco = mancanti.join(QStringLiteral(", "));
    const QString testo =
        ItalianoPerMessaggi()
            ? QStringLiteral("Database non trovati nella cartella dati \"%1\": %2. Interrompere il programma ?")
                  .arg(PathDataBase, elenco)
            : QStringLiteral("Databases not found in the data folder \"%1\": %2. Stop the program?")
                  .arg(PathDataBase, elenco);
    if (MsgBox(testo, Pulsanti::SiNo, {}, IconaMessaggio::Critico) == Risposta::Si)
        return false;
    for (const QString& nome : mancanti)
        mancantiSegnalati.insert(nome);
    return true;
}

void RendiScrivibile(const QString& file)
{
    QFile(file).setPermissions(QFile(file).permissions() | QFile::ReadOwner | QFile::WriteOwner);
}

void SvuotaCartellaTemporanea()
{
    const QString tmp = PathProgramma + QStringLiteral("Disegni/TMP/");
    QDir cartella(tmp);
    if (!cartella.exists()) {
        QDir().mkpath(tmp);
        return;
    }
    // Hidden files stay, as they always did; a file that cannot go stays too.
    for (const QString& nome : cartella.entryList(QDir::Files | QDir::System))
        cartella.remove(nome);
}

} // namespace

void AvvisaInLingua(const QString& italiano, const QString& inglese, IconaMessaggio icona)
{
    MsgBox(ItalianoPerMessaggi() ? italiano : inglese, Pulsanti::Ok, {}, icona);
}

// ---------------------------------------------------------------- settings

QString LeggiImpostazione(const QString& chiave, const QString& predefinito)
{
    QSettings s(QStringLiteral("Lunardestro"), QStringLiteral("Lunardestro"));
    s.beginGroup(QStringLiteral("Settings"));
    return s.value(chiave, predefinito).toString();
}

bool ImpostazionePresente(const QString& chiave)
{
    QSettings s(QStringLiteral("Lunardestro"), QStringLiteral("Lunardestro"));
    s.beginGroup(QStringLiteral("Settings"));
    return s.contains(chiave);
}

void ScriviImpostazione(const QString& chiave, const QString& valore)
{
    QSettings s(QStringLiteral("Lunardestro"), QStringLiteral("Lunardestro"));
    s.beginGroup(QStringLiteral("Settings"));
    s.setValue(chiave, valore);
}

// ---------------------------------------------------------------- folders

QString NormalizzaCartella(const QString& cartella)
{
    QString c = cartella.trimmed();
    c.replace(u'\\', u'/');
    if (!c.isEmpty() && !c.endsWith(u'/'))
        c += u'/';
    return c;
}

QString CartellaProgrammaUtente()
{
    return NormalizzaCartella(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                              QStringLiteral("/Lunardestro"));
}

void ImpostaCatalogoInstallato(const QString& cartella)
{
    catalogoImposto = cartella;
}

QString CartellaCatalogoInstallato()
{
    if (!catalogoImposto.isEmpty())
        return CartellaConCatalogo(catalogoImposto) ? NormalizzaCartella(catalogoImposto) : QString();
    const QString programma = QCoreApplication::applicationDirPath();
    const QStringList candidati = {programma + QStringLiteral("/catalogue"),
                                   programma + QStringLiteral("/../share/lunardestro/catalogue"),
                                   QStringLiteral(LUNAR_SAMPLE_DATA)};
    for (const QString& candidato : candidati) {
        if (CartellaConCatalogo(candidato))
            return NormalizzaCartella(QDir(candidato).absolutePath());
    }
    return {};
}

bool CartellaConCatalogo(const QString& cartella)
{
    if (cartella.isEmpty() || !QFileInfo(cartella).isDir())
        return false;
    const QString c = NormalizzaCartella(cartella);
    for (const QString& nome : DatabaseAvvio()) {
        if (!CercaFileInCartella(c, nome).isEmpty())
            return true;
    }
    for (const QString& serie : {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("F"), QStringLiteral("S"),
                                 QStringLiteral("KZ")}) {
        if (!CercaFileInCartella(c, FileSerie(serie)).isEmpty())
            return true;
    }
    return false;
}

QString CartellaSupporto()
{
    const QString nome = QStringLiteral("Talvex_support/");
    const QString dati = QDir::cleanPath(PathDataBase);
    if (!PathDataBase.isEmpty() && dati != QLatin1String("/")) {
        const QString genitore = NormalizzaCartella(QFileInfo(dati).path());
        const QString supporto = genitore + nome;
        if (QDir().mkpath(supporto) && QFileInfo(supporto).isWritable())
            return supporto;
    }
    return PathProgramma + nome;
}

// ---------------------------------------------------------------- start and stop

bool Main()
{
    // The folders are known before any database opens, so that nothing depends on
    // the folder the program was started from.
    PathDataBase.clear();
    PathProgramma = CartellaProgrammaUtente();
    QDir().mkpath(PathProgramma);
    LinguaCorrente = LinguaImpostata();
    ImpostaTraduzioniQt();
    if (!RisolviCartellaDati())
        return false;
    PathDataBase = cartellaDatiAvvio;

    LeggiSeparatoreDecimale();

    if (!SegnalaDatabaseMancanti())
        return false;
    ApriDBRelazioniForme();
    ApriDBApplicazioni();
    ApriDBMotori();
    ApriDBSaveSelezioni();
    ApriDBGenerale();
    ApriDBLingue();
    ApriDBUpgrade();
    mancantiSegnalati.clear();

    if (DBSerie.Collegato())
        DBSerie.Scollega();
    // Drawings are looked up in the archives of the series being selected.
    ImpostaLettoreSerie([] { return StatoSelezione.Serie; });

    ImpostaValoriIniziali();
    return true;
}

void ImpostaValoriIniziali()
{
    CartellaNote.clear();
    PercentualiFiltro[1] = QStringLiteral("10");
    PercentualiFiltro[2] = QStringLiteral("10");
    StatoSelezione.PercRangeN2 = QStringLiteral("50");
    StatoSelezione.PercSerieCompatibili = QStringLiteral("10");
    PercPosizionamentoN2 = 20;
    PercPosizionamentoFs = 100;
    PercRangeN2PamHs = 80;
    PercFiltroM2PamHs = 30;
    PercFiltroIPamHs = 30;
    PercFiltroN2PamHs = 30;
    PercFiltroKWPamHs = 30;
    RigheSelezione[1].SecondaForma = QStringLiteral("N");
    RigheSelezione[2].SecondaForma = QStringLiteral("N");
}

void CaricaFramePrincipale()
{
    PathProgramma = CartellaProgrammaUtente();
    ImpostazionePathData = ImpostazionePresente(ChiavePathData())
                               ? NormalizzaCartella(LeggiImpostazione(ChiavePathData()))
                               : cartellaDatiAvvio;
    PathDati = cartellaDatiAvvio;
    PathDataBase = PathDati;
    SvuotaCartellaTemporanea();
    QDir().mkpath(PathProgramma + QStringLiteral("SaveSelezioni/"));
    LinguaCorrente = LinguaImpostata();
    ImpostaTraduzioniQt();
    ApriDBClienti();
}

void PreparaSelezioni()
{
    ImpostaSerieAbilitate(-1);
    SvuotaLista(QStringLiteral("NomeLista"));
}

void TornaInizio()
{
    StampaInCorso = 0;
    NuovaSelezioneInCorso = 0;
    ModificaSelezione = 0;
    FileListaCorrente.clear();
    if (RiassuntoAperto)
        EseguiComando(Comandi::ScaricaRiassunto());
    EseguiComando(Comandi::MostraInizio());
}

bool ControllaConversioneNumeri()
{
    const float v = ConvertiNumero(QStringLiteral("12.12"));
    if (!(v >= 12 && v <= 14)) {
        AvvisaInLingua(
            QStringLiteral(
                "Attenzione. Sistema non idoneo, problemi con il separatore decimale, "
                "impossibile continuare, modificare il settaggio: \",\" come separatore decimale, \".\" come "
                "raggruppamento cifre dal pannello di controllo di Windows"),
            QStringLiteral("Warning. Setting from control panel: \",\" decimal separator, \".\" thousand separator"),
            IconaMessaggio::Nessuna);
        Servizi().TerminaProgramma(1);
        return false;
    }
    const float w = ConvertiNumero(TestoNumero(v));
    if (w != v) {
        AvvisaInLingua(QStringLiteral("Errore di conversione, impossibile continuare."),
                       QStringLiteral("Conversion error, don't work."), IconaMessaggio::Nessuna);
        Servizi().TerminaProgramma(1);
        return false;
    }
    return true;
}

void ScaricaFramePrincipale()
{
    ChiudiDataBase();
    ScriviImpostazione(ChiaveLingua(), QString::number(LinguaCorrente));
    // Only the copies extracted into the temporary folder go: a help document found
    // loose in the data folder belongs to the catalogue.
    QDir tmp(PathProgramma + QStringLiteral("Disegni/TMP/"));
    if (!PathProgramma.isEmpty() && tmp.exists()) {
        for (const QString& nome : tmp.entryList({QStringLiteral("Hlpindex2.pdf"), QStringLiteral("Hlpindex3.pdf")},
                                                 QDir::Files | QDir::CaseSensitive))
            tmp.remove(nome);
    }
}

// ---------------------------------------------------------------- connections

void ApriDBRelazioniForme() { Apri(DBRelazioniForme, PathDataBase, QStringLiteral("RelazioniForme.mdb"), false); }
void ApriDBApplicazioni() { Apri(DBApplicazioni, PathDataBase, QStringLiteral("Applicazioni.mdb"), false); }
void ApriDBMotori() { Apri(DBMotori, PathDataBase, QStringLiteral("Motori.mdb"), true); }
void ApriDBGenerale() { Apri(DBGenerale, PathDataBase, QStringLiteral("Generale.mdb"), false); }
void ApriDBLingue() { Apri(DBLingue, PathDataBase, QStringLiteral("Lingue.mdb"), true); }
void ApriDBUpgrade() { Apri(DBUpgrade, PathDataBase, QStringLiteral("Upgrade.mdb"), true); }

QString FileListaDiLavoro()
{
    return PathProgramma + QStringLiteral("SaveSelezioni.mdb");
}

void ApriDBSaveSelezioni()
{
    // One working list for the whole run, where the user can write: the catalogue's
    // empty list is copied there on first use.
    const QString lavoro = FileListaDiLavoro();
    if (!QFileInfo::exists(lavoro) && !PathDataBase.isEmpty()) {
        const QString origine = CercaFileInCartella(PathDataBase, QStringLiteral("SaveSelezioni.mdb"));
        if (!origine.isEmpty() && QFile::copy(origine, lavoro))
            RendiScrivibile(lavoro);
    }
    Apri(DBSaveSelezioni, PathProgramma, QStringLiteral("SaveSelezioni.mdb"), false);
}

void ApriDBClienti()
{
    if (DBClienti.Collegato())
        DBClienti.Scollega();
    const QString supporto = CartellaSupporto();
    if (!QDir().mkpath(supporto))
        return;
    const QString rubrica = supporto + QStringLiteral("DataClienti.mdb");
    if (!QFileInfo::exists(rubrica)) {
        const QString origine = CercaFileInCartella(PathDataBase, QStringLiteral("DataClienti.mdb"));
        if (origine.isEmpty() || !QFile::copy(origine, rubrica))
            return;
        RendiScrivibile(rubrica);
    }
    DBClienti.SetDataBaseName(rubrica);
    ControllaEsitoDB(DBClienti.Collega(QString()));
}

short CollegaDBSerie(const QString& serie)
{
    DBSerie.Scollega();
    const QString cartella = PathDataBase.isEmpty() ? PathProgramma : PathDataBase;
    const QString file = serie == QLatin1String("Motore") ? QStringLiteral("Motori.mdb") : FileSerie(serie);
    if (!file.isEmpty())
        DBSerie.SetDataBaseName(PercorsoDatabase(cartella, file));
    return DBSerie.Collega(ConnessioneConPassword);
}

short CollegaDBSerie2(const QString& serie)
{
    if (DBSerie2.Collegato())
        DBSerie2.Scollega();
    DBSerie2.SetDataBaseName(PercorsoDatabase(PathDataBase, FileSerie(serie)));
    return DBSerie2.Collega(ConnessioneConPassword);
}

void ChiudiDataBase()
{
    // At exit a connection that never opened has nothing to close, and a prompt to
    // stop a program that is stopping would ask nothing.
    for (CLasseDataBase* db : {&DBMotori, &DBClienti, &DBSaveSelezioni, &DBApplicazioni, &DBSerie, &DBRelazioniForme,
                               &DBUpgrade, &DBGenerale, &DBLingue, &DBSerie2}) {
        if (db->Collegato())
            db->Scollega();
    }
}
