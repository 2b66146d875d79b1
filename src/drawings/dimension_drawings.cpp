#include "drawings/dimension_drawings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "drawings/dimension_values.h"
#include "drawings/drawing_parts.h"
#include "drawings/metafile_class.h"
#include "drawings/template_fill.h"
#include "drawings/wmf_edit.h"
#include "drawings/wmf_file.h"
#include "foundation/failure_report.h"
#include "foundation/file_store.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/ui_services.h"
#include "foundation/working_file.h"
#include "selection_state/records.h"

qint16 UltimaParteDisegno = 0;

namespace {

bool Serie(const char* codice)
{
    return StatoSelezione.Serie == QLatin1String(codice);
}

QString Temporaneo(const char* nome)
{
    return CartellaDisegniTemporanei() + QString::fromLatin1(nome);
}

// A drawing that could not be finished: its count must not make the viewers take
// the parts already overwritten, or older ones, for a whole drawing. `perche` goes to
// the caller's `causa`, when it asked for one.
qint16 Fallito(QString* causa, const QString& perche = {})
{
    UltimaParteDisegno = 0;
    if (causa)
        *causa = perche;
    return 0;
}

// A failed step's cause when it is the template itself (`trovato`, list entry `voce`):
// a file that does not read as a metafile. "" when the template reads.
QString CausaModello(const QString& trovato, const QString& voce)
{
    return LeggiFileWmf(trovato) ? QString()
                                 : TestoMessaggio(QStringLiteral("DISEGNO MES MODELLO GUASTO")).arg(QFileInfo(voce).fileName());
}

// A file copied over whatever had that name, writable whatever the source was; a
// working file, remade whenever it is needed, so not forced to the disk.
bool Copia(const QString& sorgente, const QString& destinazione)
{
    return CopiaFileDiLavoro(sorgente, destinazione);
}

// The work copy of the part's template lives only while its part is made.
class CopiaDiLavoro {
public:
    CopiaDiLavoro() : percorso_(Temporaneo("FileTmpWMF.wmf")) {}
    ~CopiaDiLavoro() { QFile::remove(percorso_); }
    CopiaDiLavoro(const CopiaDiLavoro&) = delete;
    CopiaDiLavoro& operator=(const CopiaDiLavoro&) = delete;
    const QString& Percorso() const { return percorso_; }

private:
    QString percorso_;
};

// Writes `biancoNero` as the black-and-white twin of the drawing whose bytes are `disegno`.
bool BiancoNero(const QByteArray& disegno, const QString& biancoNero)
{
    std::optional<FileWmf> file = LeggiWmf(disegno);
    if (!file) {
        MsgBox(MessaggioProgramma("DISEGNI MES COLORE TEMPORANEO") + QString::number(1));
        return false;
    }
    ConvertiBiancoNero(*file);
    return ScriviFileWmf(*file, biancoNero);
}

bool LeggiParte(qint16 parte, const QString& modello, const QString& esecuzione, const QString& freno,
                const CodiciParteDisegno& codici)
{
    if (Serie("A") || Serie("F"))
        return parte == 1 ? LeggiQuoteSerieAF(modello, esecuzione, freno, codici.uscita)
                          : LeggiQuoteSerieAF_Disegno2(modello, esecuzione, freno, codici.uscita, codici.forma1,
                                                       codici.forma2, codici.ripiego);
    if (Serie("C"))
        return parte == 1 ? LeggiQuoteSerieC(modello, esecuzione, freno, codici.uscita, codici.ripiego)
                          : LeggiQuoteSerieC_Disegno2(modello, esecuzione, freno, codici.uscita, codici.forma1,
                                                      codici.forma2, codici.ripiego);
    return LeggiQuote(modello, esecuzione, freno, codici.uscita, codici.ripiego);
}

} // namespace

QString FileParteDisegno(int parte, bool biancoNero)
{
    return CartellaDisegniTemporanei() + (biancoNero ? QStringLiteral("DisegnoBN") : QStringLiteral("Disegno"))
        + QString::number(parte) + QStringLiteral(".wmf");
}

void CodiciUscitaParte(int parte, const QString& voce, CodiciParteDisegno& codici)
{
    const RecSelezioneCorrente& c = SelezioneCorrente;
    const QString f = QStringLiteral("F");
    // A bore of "0" is no bore.
    const QString foro = c.Albero == QLatin1String("0") ? QString() : c.Albero;
    codici.ripiego.clear();
    if (Serie("C")) {
        codici.forma1.clear();
        codici.forma2.clear();
        // The unit's own row: its form (a quick selection's code less the "F" of its
        // output flange), the bore of a hollow shaft and the flange letter. Row "U",
        // which every form through U read before, is a solid shaft without flange.
        const QString forma = c.Uscita.size() == 3 && c.Uscita.endsWith(QLatin1Char('F')) ? c.Uscita.chopped(1) : c.Uscita;
        const QString propria = forma + foro + c.Flangia;
        // A catalogue without the unit's own rows has those of the output code alone.
        const QString originale = c.Uscita.contains(QLatin1Char('U')) ? QStringLiteral("U") : c.Uscita + c.Flangia;
        if (parte == 1) {
            codici.uscita = propria;
            codici.ripiego = originale;
        } else if (parte == 2) {
            if (c.Uscita == QLatin1String("UP")) {
                codici.uscita = codici.forma1 = QStringLiteral("UP");
            } else if (c.Uscita == QLatin1String("UF")) {
                codici.uscita = codici.forma2 = QStringLiteral("UF") + c.Flangia;
            } else if (c.Uscita == QLatin1String("UPF")) {
                codici.uscita = QStringLiteral("UPF");
                codici.forma1 = QStringLiteral("UP");
                codici.forma2 = QStringLiteral("UF") + c.Flangia;
            } else {
                codici.uscita = propria;
                codici.ripiego = c.Flangia.isEmpty() ? c.Uscita : originale;
            }
        } else {
            // Later parts are views named by what they show.
            const QString nome = QFileInfo(voce).fileName();
            if (nome.contains(QLatin1String("UP")))
                codici.uscita = QStringLiteral("UP");
            else if (nome.contains(QLatin1String("UF")))
                codici.uscita = QStringLiteral("UF") + c.Flangia;
        }
    } else if (Serie("A") || Serie("F")) {
        if (Serie("A")) {
            codici.uscita = c.Uscita.mid(1) + (c.Uscita.contains(QLatin1Char('H')) ? c.Albero : QString());
            if (!c.Flangia.isEmpty() && parte == 3)
                codici.uscita = f + c.Flangia.left(1);
            if (!c.Flangia.isEmpty() && parte == 4)
                codici.uscita = f + c.Flangia.right(1);
        } else {
            // The bore of a hollow shaft is part of its row, whatever the form; a
            // catalogue keyed by the form alone has the form's row.
            codici.uscita = c.Uscita + foro;
            codici.ripiego = c.Uscita;
        }
        codici.forma1.clear();
        codici.forma2.clear();
        if (!c.Flangia.isEmpty()) {
            if (c.LatiFlangia.contains(QLatin1Char('1')))
                codici.forma1 = f + c.Flangia.left(1);
            if (c.LatiFlangia.contains(QLatin1Char('2')))
                codici.forma2 = f + c.Flangia.right(1);
        }
    } else if (Serie("KZ")) {
        // The shaft code of a hollow shaft (size 72's code, the bore of the others) names
        // its row; a catalogue keyed by the form has size 72's rows by code alone.
        const QString forma = c.Uscita == QLatin1String("FR") ? QStringLiteral("FC") : c.Uscita;
        codici.uscita = forma + foro;
        codici.ripiego = forma + (c.Grandezza == 72 ? foro : QString());
    } else {
        codici.uscita = c.Uscita + foro + c.Flangia;
        codici.ripiego = c.Uscita + c.Flangia;
    }
    if (codici.ripiego == codici.uscita)
        codici.ripiego.clear();
}

qint16 CreaDisegniQuotati(const QString& esecuzione, const QString& freno, QString* causa)
{
    if (causa)
        causa->clear();
    const bool variabiliPerParte = Serie("C") || Serie("A") || Serie("F");
    QString causaTabella;
    QString lista = TrovaFileWmf(&causaTabella);
    FiltraListaParti(lista);
    if (lista.isEmpty()) {
        MsgBox(MessaggioProgramma("DISEGNI MES DATABASE"), Pulsanti::Ok, {}, IconaMessaggio::Avviso);
        return Fallito(causa, causaTabella);
    }
    if (!variabiliPerParte && !CaricaRelazioniQuote(esecuzione, freno))
        return Fallito(causa);

    QDir().mkpath(CartellaDisegniTemporanei());
    const CopiaDiLavoro copia;
    CodiciParteDisegno codici;
    for (qint16 n = 1;; ++n) {
        QFile::remove(copia.Percorso());
        const QString voce = SottoStringa(lista, n, QStringLiteral("|"));
        if (voce.isEmpty()) {
            UltimaParteDisegno = static_cast<qint16>(n - 1);
            return UltimaParteDisegno;
        }
        // No file of an earlier drawing may stand for this part if it fails.
        const QString disegno = FileParteDisegno(n), biancoNero = FileParteDisegno(n, true);
        QFile::remove(disegno);
        QFile::remove(biancoNero);

        const FileCercato cercato = TrovaFileWmf(voce, StatoSelezione.Serie);
        const QString& trovato = cercato.percorso;
        if (!cercato.causa.isEmpty()) {
            // The catalogue has it; the temporary folder could not take it (a full disk).
            MsgBox(cercato.causa, Pulsanti::Ok, {}, IconaMessaggio::Avviso);
            return Fallito(causa, cercato.causa);
        }
        if (trovato.isEmpty() || !QFileInfo(trovato).isFile()) {
            MsgBox(MessaggioProgramma("DISEGNI MES NON TROVATO").arg(voce));
            return Fallito(causa, TestoMessaggio(QStringLiteral("DISEGNO MES MODELLO MANCANTE")).arg(QFileInfo(voce).fileName()));
        }
        // Always a copy: the readers and the fill never work on a template of the catalogue.
        if (!Copia(trovato, copia.Percorso())) {
            MsgBox(MessaggioProgramma("DISEGNI MES TEMPORANEO").arg(copia.Percorso()), Pulsanti::Ok, {},
                   IconaMessaggio::Critico);
            return Fallito(causa);
        }
        CodiciUscitaParte(n, voce, codici);
        if (variabiliPerParte) {
            QString uscita = SelezioneCorrente.Uscita;
            if (!CaricaAssociazioniWmf(esecuzione, freno, uscita, n))
                return Fallito(causa);
        }
        if (!LeggiParte(n, copia.Percorso(), esecuzione, freno, codici))
            return Fallito(causa, CausaModello(trovato, voce));
        QByteArray fatto;
        if (!ModificaWmf(copia.Percorso(), disegno, ConfigMotore.Leva, trovato, &fatto))
            return Fallito(causa, CausaModello(trovato, voce));
        // The twin from the drawing just written, as read back from its file.
        if (!BiancoNero(fatto, biancoNero))
            return Fallito(causa);
    }
}
