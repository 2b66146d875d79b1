#include "foundation/startup.h"

#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "foundation/numbers.h"
#include "foundation/tolerances.h"
#include "foundation/ui_services.h"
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

void Avvisa(const QString& italiano, const QString& inglese, IconaMessaggio icona = IconaMessaggio::Avviso)
{
    MsgBox(ItalianoPerMessaggi() ? italiano : inglese, Pulsanti::Ok, {}, icona);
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
            Avvisa(QStringLiteral("La cartella dati \"%1\" non contiene il catalogo. Si usa il catalogo installato "
                                  "\"%2\". Scegliere la cartella dati nella finestra di installazione.")
                       .arg(impostata, installato),
                   QStringLiteral("The data folder \"%1\" holds no catalogue. The installed catalogue \"%2\" is used. "
                                  "Choose the data folder in the installation window.")
                       .arg(impostata, installato));
        }
    }
    if (cartellaDatiAvvio.isEmpty()) {
        Avvisa(QStringLiteral("Catalogo non trovato: nessuna cartella dati contiene i database del programma. "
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
        Avvisa(QStringLiteral("Attenzione. Sistema non idoneo, problemi con il separatore decimale, impossibile "
                              "continuare, modificare il settaggio: \",\" come separatore decimale, \".\" come "
                              "raggruppamento cifre dal pannello di controllo di Windows"),
               QStringLiteral("Warning. Setting from control panel: \",\" decimal separator, \".\" thousand separator"),
               IconaMessaggio::Nessuna);
        Servizi().TerminaProgramma(1);
        return false;
    }
    const float w = ConvertiNumero(TestoNumero(v));
    if (w != v) {
        Avvisa(QStringLiteral("Errore di conversione, impossibile continuare."),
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

// ---------------------------------------------------------------- list files

const QStringList& NomiFileDiSistema()
{
    static const QStringList nomi = {
        QStringLiteral("Motori.mdb"),         QStringLiteral("LunardestroC.mdb"), QStringLiteral("DataClienti.mdb"),
        QStringLiteral("RelazioniForme.mdb"), QStringLiteral("LunardestroKZ.mdb"), QStringLiteral("LunardestroF.mdb"),
        QStringLiteral("Generale.mdb"),       QStringLiteral("LunardestroA.mdb"), QStringLiteral("lingue.mdb"),
        QStringLiteral("SaveSelezioni.mdb"),  QStringLiteral("Applicazioni.mdb"), QStringLiteral("Upgrade.mdb"),
        QStringLiteral("LunardestroS.mdb")};
    return nomi;
}

namespace {

bool FileDiLista(const QString& file)
{
    CLasseDataBase prova;
    prova.SetDataBaseName(file);
    if (prova.Collega(QString()) != -1)
        return false;
    bool valido = false;
    if (prova.CollegaTabella(QStringLiteral("SaveSelezioni")) == -1) {
        const RecordsetPtr tabella = prova.TabellaResult();
        valido = tabella && tabella->FieldIndex(u"NomeLista") >= 0 && tabella->FieldIndex(u"NumSelezione") >= 0;
        prova.ScollegaTabella();
    }
    prova.Scollega();
    return valido;
}

void ListaNonCaricata(const QString& file, const QString& motivo, const QString& reason)
{
    Avvisa(QStringLiteral("Impossibile caricare la lista \"%1\": %2.").arg(file, motivo),
           QStringLiteral("Cannot load the list \"%1\": %2.").arg(file, reason));
}

} // namespace

bool CaricaFileLista(const QString& file)
{
    if (file.isEmpty())
        return false;
    const QString nome = QFileInfo(file).fileName();
    for (const QString& sistema : NomiFileDiSistema()) {
        if (nome.compare(sistema, Qt::CaseInsensitive) == 0) {
            MsgBox(QStringLiteral("System file, do not open!"));
            return false;
        }
    }
    if (!FileDiLista(file)) {
        ListaNonCaricata(file, QStringLiteral("il file non è una lista di selezioni salvate"),
                         QStringLiteral("the file is not a list of saved selections"));
        return false;
    }
    // The chosen file is copied beside the working list first, so that a failed copy
    // leaves the working list as it was; only then is the list closed and replaced.
    const QString lavoro = FileListaDiLavoro();
    const QString nuovo = lavoro + QStringLiteral(".nuovo");
    const QString precedente = lavoro + QStringLiteral(".precedente");
    QFile::remove(nuovo);
    QFile::remove(precedente);
    if (!QFile::copy(file, nuovo)) {
        ListaNonCaricata(file, QStringLiteral("copia non riuscita"), QStringLiteral("the copy failed"));
        return false;
    }
    RendiScrivibile(nuovo);
    if (DBSaveSelezioni.Collegato())
        ControllaEsitoDB(DBSaveSelezioni.Scollega());
    const bool avevaLavoro = QFileInfo::exists(lavoro);
    if ((avevaLavoro && !QFile::rename(lavoro, precedente)) || !QFile::rename(nuovo, lavoro)) {
        if (avevaLavoro && !QFileInfo::exists(lavoro))
            QFile::rename(precedente, lavoro);
        QFile::remove(nuovo);
        ApriDBSaveSelezioni();
        ListaNonCaricata(file, QStringLiteral("la lista di lavoro non può essere sostituita"),
                         QStringLiteral("the working list cannot be replaced"));
        return false;
    }
    ApriDBSaveSelezioni();
    if (!DBSaveSelezioni.Collegato()) {
        QFile::remove(lavoro);
        QFile::rename(precedente, lavoro);
        ApriDBSaveSelezioni();
        ListaNonCaricata(file, QStringLiteral("la lista non si apre"), QStringLiteral("the list does not open"));
        return false;
    }
    QFile::remove(precedente);
    return true;
}

// ---------------------------------------------------------------- tolerances

namespace {

struct RegolaTolleranza {
    float* reale = nullptr;     // a real value, or
    QString* testo = nullptr;   // a value kept as text
    float massimo = 0;
    bool intero = false;        // text read as an integer for the rule
};

RegolaTolleranza Regola(RigaTolleranza riga)
{
    switch (riga) {
    case RigaTolleranza::PosizionamentoFs: return {&PercPosizionamentoFs, nullptr, 200, false};
    case RigaTolleranza::PosizionamentoN2: return {&PercPosizionamentoN2, nullptr, 100, false};
    case RigaTolleranza::FiltroPercentuale1: return {nullptr, &PercentualiFiltro[1], 90, true};
    case RigaTolleranza::FiltroPercentuale2: return {nullptr, &PercentualiFiltro[2], 90, true};
    case RigaTolleranza::SerieCompatibili: return {nullptr, &StatoSelezione.PercSerieCompatibili, 250, false};
    case RigaTolleranza::RangeN2PamHs: return {&PercRangeN2PamHs, nullptr, 100, false};
    case RigaTolleranza::FiltroN2PamHs: return {&PercFiltroN2PamHs, nullptr, 100, false};
    case RigaTolleranza::FiltroM2PamHs: return {&PercFiltroM2PamHs, nullptr, 100, false};
    case RigaTolleranza::FiltroKWPamHs: return {&PercFiltroKWPamHs, nullptr, 100, false};
    case RigaTolleranza::FiltroIPamHs: return {&PercFiltroIPamHs, nullptr, 100, false};
    }
    return {};
}

} // namespace

bool PassoTolleranza(RigaTolleranza riga, bool su)
{
    const RegolaTolleranza r = Regola(riga);
    if (r.reale) {
        float& v = *r.reale;
        if (su ? !(v < r.massimo) : !(v > 5))
            return false;
        v += su ? 5 : -5;
        return true;
    }
    float v = ConvertiNumero(*r.testo);
    if (r.intero)
        v = static_cast<float>(qRound(v));
    if (su ? !(v < r.massimo) : !(v > 5))
        return false;
    v += su ? 5 : -5;
    *r.testo = r.intero ? QString::number(qRound(v)) : TestoNumero(v);
    if (riga == RigaTolleranza::FiltroPercentuale1 || riga == RigaTolleranza::FiltroPercentuale2) {
        const int k = riga == RigaTolleranza::FiltroPercentuale1 ? 1 : 2;
        RigheSelezione[2].PercFiltriPercentuale[k] = *r.testo;
        RigheSelezione[1].PercFiltriPercentuale[k] = *r.testo;
    }
    return true;
}

QString TestoTolleranza(RigaTolleranza riga)
{
    const RegolaTolleranza r = Regola(riga);
    const QString valore = r.reale ? TestoNumero(*r.reale) : *r.testo;
    return QStringLiteral("± ") + valore + QStringLiteral(" %");
}
