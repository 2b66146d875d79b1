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
#include "foundation/language.h"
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

RifiutiScala::RifiutiScala() : precedente_(RaccoltaAttiva())
{
    RaccoltaAttiva() = this;
}

RifiutiScala::~RifiutiScala()
{
    RaccoltaAttiva() = precedente_;
}

bool ScalaEdEtichette(const QString& percorso, const QString& modello)
{
    std::optional<FileWmf> file = LeggiFileWmf(percorso);
    if (!file)
        return false;
    if (!PortaInScala(*file)) {
        // It still prints, at the template's proportions: told once in the log (the
        // names of the templates, a set as small as the catalogue), and to the caller
        // that gathers what it makes, each time.
        static QSet<QString> detti;
        const QString nome = QFileInfo(modello.isEmpty() ? percorso : modello).fileName();
        if (!detti.contains(nome))
            qWarning("Disegno %s: le quote non si possono portare in scala, stampato nelle proporzioni del modello",
                     qPrintable(nome));
        detti.insert(nome);
        if (RifiutiScala* raccolta = RaccoltaAttiva())
            raccolta->modelli_ << nome;
    }
    DisponiEtichette(*file);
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

bool ModificaWmf(const QString& modello, const QString& destinazione, const QString& leva, const QString& catalogo)
{
    // The drawing of an earlier unit goes first, so no failure below leaves it under
    // this unit's name.
    const bool sopraIlModello = StessoFile(modello, destinazione);
    if (!sopraIlModello)
        QFile::remove(destinazione);
    qint32 prova = 0;
    if (GestoreWmf.MTFOpen(modello, prova) != 0) {
        MsgBox(MessaggioProgramma("DISEGNI MES MODELLO ASSENTE").arg(modello), Pulsanti::Ok, {}, IconaMessaggio::Avviso);
        return false;
    }
    GestoreWmf.MTFClose(prova);
    if (sopraIlModello) {   // the template itself would be overwritten
        MsgBox(MessaggioProgramma("DISEGNI MES TEMPORANEO").arg(destinazione), Pulsanti::Ok, {},
               IconaMessaggio::Critico);
        return false;
    }

    const QString cartella = CartellaDisegniTemporanei();
    QDir().mkpath(cartella);
    const QString tmp1 = cartella + QStringLiteral("TMP1.WMF");
    const QString tmp = cartella + QStringLiteral("TMP.WMF");
    const auto ciano = static_cast<qint32>(kColoreLevaCiano), blu = static_cast<qint32>(kColoreLevaBlu);
    if (!leva.isEmpty()) {
        CopiaWmfCambiaColore(modello, tmp1, ciano, static_cast<qint32>(kNero));
        CopiaWmfCambiaColore(tmp1, tmp, blu, static_cast<qint32>(kNero));
    } else {
        CopiaWmfSenzaColore(modello, tmp1, ciano);
        CopiaWmfSenzaColore(tmp1, tmp, blu);
    }

    qint32 origine = 0;
    if (GestoreWmf.MTFOpen(tmp, origine) != 0) {
        MsgBox(MessaggioProgramma("DISEGNI MES MODELLO ASSENTE").arg(QStringLiteral("TMP.WMF")), Pulsanti::Ok, {}, IconaMessaggio::Avviso);
        return false;
    }
    qint32 copia = 0;
    if (GestoreWmf.MTFNew(destinazione, copia, origine) != 0) {
        MsgBox(MessaggioProgramma("DISEGNI MES TEMPORANEO").arg(destinazione), Pulsanti::Ok, {},
               IconaMessaggio::Critico);
        GestoreWmf.MTFClose(origine);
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
            QString scritto;
            if (testo == QLatin1String("<") && leva.isEmpty()) {
                scritto = QStringLiteral(" ");
            } else if (const int i = IndiceVariabileWmf(testo); i >= 0) {
                const QString& valore = TabellaVariabiliWmf[static_cast<size_t>(i)].Valore;
                scritto = valore.isEmpty() ? QStringLiteral(" ") : valore;
            } else {
                if (!testo.isEmpty())
                    MsgBox(MessaggioProgramma("DISEGNI MES VARIABILE SCONOSCIUTA").arg(testo, modello));
                scritto = testo;
            }
            if (GestoreWmf.IN_OUT_Testi(copia, scritto, ClasseWMF::TestoSostituisci) != 0) {
                MsgBox(MessaggioProgramma("DISEGNI MES VARIABILE").arg(scritto, destinazione));
                completo = false;
                break;
            }
        }
    }

    if (GestoreWmf.MTFClose(origine) != 0)
        MsgBox(MessaggioProgramma("DISEGNI MES CHIUSURA").arg(1));
    if (GestoreWmf.MTFClose(copia) != 0) {
        MsgBox(MessaggioProgramma("DISEGNI MES CHIUSURA").arg(2));
        completo = false;
    }
    // The drawing is brought to one scale for this unit's values, then each value is
    // placed for the width it prints.
    if (completo && !ScalaEdEtichette(destinazione, catalogo.isEmpty() ? modello : catalogo)) {
        MsgBox(MessaggioProgramma("DISEGNI MES SCRITTURA") + destinazione);
        completo = false;
    }
    if (!completo)
        QFile::remove(destinazione);   // a half-filled drawing must not be taken for this unit's
    return completo;
}
