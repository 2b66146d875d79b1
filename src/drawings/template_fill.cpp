#include "drawings/template_fill.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <functional>

#include "drawings/drawing_variables.h"
#include "drawings/drawing_scale.h"
#include "drawings/label_layout.h"
#include "drawings/metafile_class.h"
#include "drawings/wmf_edit.h"
#include "drawings/wmf_file.h"
#include "foundation/language.h"
#include "foundation/working_file.h"
#include "foundation/ui_services.h"

namespace {

bool StessoFile(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// A source that cannot be opened is told by the caller, which names the template:
// the copy says nothing of it (and never asks to close the program).
enum class Messaggi { Nessuno, BiancoNero };

// Open the source, start the copy, change it, write it, release the source.
bool Copia(const QString& sorgente, const QString& destinazione, const std::function<qint16(qint32)>& cambia,
           Messaggi messaggi)
{
    if (StessoFile(sorgente, destinazione))
        return false;
    QFile::remove(destinazione);
    qint32 origine = 0;
    if (GestoreWmf.MTFOpen(sorgente, origine) != 0) {
        // Without a source no copy can be started: said as the copy's own failure.
        if (messaggi == Messaggi::BiancoNero)
            MsgBox(MessaggioProgramma("DISEGNI MES COLORE TEMPORANEO")
                   + QString::number(1));
        return false;
    }
    qint32 copia = 0;
    if (GestoreWmf.MTFNew(destinazione, copia, origine) != 0) {
        if (messaggi == Messaggi::BiancoNero)
            MsgBox(MessaggioProgramma("DISEGNI MES COLORE TEMPORANEO")
                   + QString::number(1));
        GestoreWmf.MTFClose(origine);
        return false;
    }
    if (cambia(copia) != 0 && messaggi == Messaggi::BiancoNero)
        MsgBox(MessaggioProgramma("DISEGNI MES COLORE MODIFICA") + QString::number(1));
    const bool scritto = GestoreWmf.MTFClose(copia) == 0;
    GestoreWmf.MTFClose(origine);
    return scritto;
}

// The collector of the caller making drawings now, if any.
RifiutiScala*& RaccoltaAttiva()
{
    static RifiutiScala* attiva = nullptr;
    return attiva;
}

} // namespace

// The way into the collector of the caller making drawings now.
struct RaccoltaRifiuti {
    static void Aggiungi(const QString& nome)
    {
        if (RifiutiScala* raccolta = RaccoltaAttiva())
            raccolta->modelli_ << nome;
    }
};

RifiutiScala::RifiutiScala() : precedente_(RaccoltaAttiva())
{
    RaccoltaAttiva() = this;
}

RifiutiScala::~RifiutiScala()
{
    RaccoltaAttiva() = precedente_;
}

namespace {

// Brings `file` to one scale with its values placed; a drawing the stretch refuses is
// told as ScalaEdEtichette says.
void PortaInScalaConEtichette(FileWmf& file, const QString& nome)
{
    if (!PortaInScala(file)) {
        // It still prints, at the template's proportions: told once in the log (the
        // names of the templates, a set as small as the catalogue), and to the caller
        // that gathers what it makes, each time.
        static QSet<QString> detti;
        if (!detti.contains(nome))
            qWarning("Disegno %s: le quote non si possono portare in scala, stampato nelle proporzioni del modello",
                     qPrintable(nome));
        detti.insert(nome);
        RaccoltaRifiuti::Aggiungi(nome);
    }
    DisponiEtichette(file);
}

// The metafile as a copy written and read back would hold it: each step of the fill
// sees what it saw when the steps went through files.
std::optional<FileWmf> Riletto(const FileWmf& file)
{
    const QByteArray byte = ScriviWmf(file);
    if (byte.size() > kDimensioneMassimaWmf)
        return std::nullopt;
    return LeggiWmf(byte);
}

} // namespace

bool ScalaEdEtichette(const QString& percorso, const QString& modello)
{
    std::optional<FileWmf> file = LeggiFileWmf(percorso);
    if (!file)
        return false;
    PortaInScalaConEtichette(*file, QFileInfo(modello.isEmpty() ? percorso : modello).fileName());
    return ScriviFileWmf(*file, percorso);
}

bool CopiaWmfSenzaColore(const QString& sorgente, const QString& destinazione, qint32 colore)
{
    return Copia(sorgente, destinazione, [colore](qint32 h) { return GestoreWmf.WMFEliminaColore(colore, h); },
                 Messaggi::Nessuno);
}

bool CopiaWmfAccendiColore(const QString& sorgente, const QString& destinazione, qint32 colore)
{
    return Copia(sorgente, destinazione, [colore](qint32 h) { return GestoreWmf.WMFaccendiColore(colore, h); },
                 Messaggi::Nessuno);
}

bool CopiaWmfCambiaColore(const QString& sorgente, const QString& destinazione, qint32 vecchio, qint32 nuovo)
{
    return Copia(sorgente, destinazione,
                 [vecchio, nuovo](qint32 h) { return GestoreWmf.WMFModificaColore(vecchio, nuovo, h); },
                 Messaggi::Nessuno);
}

bool CopiaWmfBN(const QString& sorgente, const QString& destinazione)
{
    return Copia(sorgente, destinazione, [](qint32 h) { return GestoreWmf.WMFConvertiBN(h); }, Messaggi::BiancoNero);
}

QString PulisciTestoWmf(const QString& buffer)
{
    const qsizetype fine = buffer.indexOf(QChar(u'\0'));
    return (fine < 0 ? buffer : buffer.left(fine)).trimmed();
}

bool ModificaWmf(const QString& modello, const QString& destinazione, const QString& leva, const QString& catalogo,
                 QByteArray* scritto)
{
    // The drawing of an earlier unit goes first, so no failure below leaves it under
    // this unit's name.
    const bool sopraIlModello = StessoFile(modello, destinazione);
    if (!sopraIlModello)
        QFile::remove(destinazione);
    std::optional<FileWmf> letto = LeggiFileWmf(modello);
    if (!letto) {
        MsgBox(MessaggioProgramma("DISEGNI MES MODELLO ASSENTE").arg(modello), Pulsanti::Ok, {}, IconaMessaggio::Avviso);
        return false;
    }
    if (sopraIlModello) {   // the template itself would be overwritten
        MsgBox(MessaggioProgramma("DISEGNI MES TEMPORANEO").arg(destinazione), Pulsanti::Ok, {},
               IconaMessaggio::Critico);
        return false;
    }

    // The lever's parts turned black or hidden, in memory: a quotation fills hundreds
    // of templates, and each step written to a work file and read back cost more than
    // the fill itself.
    const quint32 ciano = kColoreLevaCiano, blu = kColoreLevaBlu;
    std::optional<FileWmf> lavoro;
    if (!leva.isEmpty()) {
        CambiaColore(*letto, ciano, kNero);
        if ((lavoro = Riletto(*letto)))
            CambiaColore(*lavoro, blu, kNero);
    } else {
        NascondiColore(*letto, ciano);
        if ((lavoro = Riletto(*letto)))
            NascondiColore(*lavoro, blu);
    }
    if (lavoro)
        lavoro = Riletto(*lavoro);
    if (!lavoro) {
        MsgBox(MessaggioProgramma("DISEGNI MES MODELLO ASSENTE").arg(QStringLiteral("TMP.WMF")), Pulsanti::Ok, {}, IconaMessaggio::Avviso);
        return false;
    }
    // Callers find the temporary drawing folder made by the fill, as it always was.
    QDir().mkpath(CartellaDisegniTemporanei());
    const QFileInfo info(destinazione);
    const QFileInfo cartella(info.absolutePath());
    qint32 copia = 0;
    if (!cartella.isDir() || !cartella.isWritable() || info.isDir() || ApriWmfInMemoria(std::move(*lavoro), copia) != 0) {
        MsgBox(MessaggioProgramma("DISEGNI MES TEMPORANEO").arg(destinazione), Pulsanti::Ok, {},
               IconaMessaggio::Critico);
        return false;
    }

    bool completo = true;
    QString vuoto;
    if (GestoreWmf.IN_OUT_Testi(copia, vuoto, ClasseWMF::TestoRicomincia) == 0) {
        for (;;) {
            QString buffer(10, QLatin1Char(' '));
            if (GestoreWmf.IN_OUT_Testi(copia, buffer, ClasseWMF::TestoSuccessivo) != 0)
                break;
            const QString testo = PulisciTestoWmf(buffer);
            QString valore;
            if (testo == QLatin1String("<") && leva.isEmpty()) {
                valore = QStringLiteral(" ");
            } else if (const int i = IndiceVariabileWmf(testo); i >= 0) {
                const QString& v = TabellaVariabiliWmf[static_cast<size_t>(i)].Valore;
                valore = v.isEmpty() ? QStringLiteral(" ") : v;
            } else {
                if (!testo.isEmpty())
                    MsgBox(MessaggioProgramma("DISEGNI MES VARIABILE SCONOSCIUTA").arg(testo, modello));
                valore = testo;
            }
            if (GestoreWmf.IN_OUT_Testi(copia, valore, ClasseWMF::TestoSostituisci) != 0) {
                MsgBox(MessaggioProgramma("DISEGNI MES VARIABILE").arg(valore, destinazione));
                completo = false;
                break;
            }
        }
    }
    std::optional<FileWmf> riempito = RilasciaWmf(copia);
    if (!completo)
        return false;
    // The drawing is brought to one scale for this unit's values, then each value is
    // placed for the width it prints; written once, whole.
    if (riempito)
        riempito = Riletto(*riempito);
    if (!riempito) {
        MsgBox(MessaggioProgramma("DISEGNI MES SCRITTURA") + destinazione);
        return false;
    }
    PortaInScalaConEtichette(*riempito, QFileInfo(catalogo.isEmpty() ? modello : catalogo).fileName());
    const QByteArray byte = ScriviWmf(*riempito);
    FileDiLavoro file(destinazione);
    if (!file.Apri() || !file.Scrivi(byte) || !file.Conferma()) {
        MsgBox(MessaggioProgramma("DISEGNI MES CHIUSURA").arg(2));
        return false;
    }
    if (scritto)
        *scritto = byte;
    return true;
}
