// The composer's previews, its print command and its bitmap export.
#include "quotation/ui/composer_window.h"

#include "quotation/drawing_failures.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QStandardPaths>

#include "selection_state/application_record.h"
#include "document_pages/pages.h"
#include "drawings/dimension_drawings.h"
#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/ui/file_dialogs.h"
#include "foundation/ui/window_pictures.h"
#include "foundation/ui_services.h"
#include "quotation/initial_notes.h"
#include "quotation/product_list.h"
#include "quotation/quotation_items.h"
#include "quotation/quotation_output.h"
#include "quotation/quotation_state.h"
#include "quotation/ui/composer_pictures.h"
#include "quotation/ui/composer_preview.h"
#include "selection_state/records.h"
#include "summary/saved_list_page.h"

#ifdef LUNAR_VISORI_DISEGNI
#include "drawings/ui/print_preview.h"
#include "drawings/ui/single_viewer.h"
#endif

namespace {

#ifndef LUNAR_VISORI_DISEGNI
// A program built without the drawing viewers says so where they would open.
void VisoreNonDisponibile()
{
    MsgBox(LeggiMessaggio(QStringLiteral("OFFERTA MES VISORE"), false), Pulsanti::Ok, {}, IconaMessaggio::Informazione);
}
#endif

// Fits a box to a picture's proportions (AdattaImmagine with zoom 1).
QSizeF Adatta(const ImmagineOfferta& immagine, QSizeF scatola)
{
    // An empty picture has no proportions to fit, so the box comes back unchanged. LoadDatiTec
    // relies on this when there is no application page.
    if (immagine.Vuota())
        return scatola;
    float w = static_cast<float>(scatola.width());
    float h = static_cast<float>(scatola.height());
    AdattaImmagine(immagine.NaturaleTwips(), w, h, 1);
    return {w, h};
}

QSize Pixel(QSizeF twips)
{
    // Fractions of a twip are dropped before the conversion to pixels.
    return {Px(static_cast<int>(twips.width())), Px(static_cast<int>(twips.height()))};
}

// Shows the wait cursor for the length of a scope. Qt stacks override cursors, so each one set
// must be restored once; the destructor does it on every way out of the block.
class Clessidra {
public:
    Clessidra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Clessidra() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time and upset Qt's stack.
    Clessidra(const Clessidra&) = delete;
    Clessidra& operator=(const Clessidra&) = delete;
};

} // namespace

// ------------------------------------------------------------------ previews

void AutocomposizioneOfferta::LoadDatiTec(const QString& titolo, const QString& piePagina)
{
    // Read once, so both pages are made from the same texts.
    const DatiPagineOfferta dati = DatiPagine();
    const ImmagineOfferta scheda = ImmagineOfferta::DaPagina(CreaPaginaSelezione(titolo, piePagina, dati));
    Image12[0]->ImpostaImmagine(scheda);
    // An item without application shows no application page (not the one of an item before).
    ImmagineOfferta applicazione;
    // Only -1 counts as set here; any other value leaves the application preview empty and hidden.
    if (SelezioneDaApplicazione == -1)
        applicazione = ImmagineOfferta::DaPagina(CreaPaginaApplicazione(titolo, piePagina, dati));
    Image12[1]->ImpostaImmagine(applicazione);
    Image12[1]->setVisible(!applicazione.Vuota());
    // The room of each preview between its badge and the next one, above the frame's foot.
    const QSizeF scatola = Adatta(applicazione, Adatta(scheda, QSizeF(3000, 4700)));
    // Both previews take one size. The selection page is fitted into 3000 by 4700 twips, then the
    // application page into the result; without an application page the first size stands.
    for (AnteprimaOfferta* a : Image12)
        a->resize(Pixel(scatola));
}

void AutocomposizioneOfferta::LoadDisegni()
{
    NumeroPartiDisegno = CreaDisegniQuotati(ConfigMotore.Esecuzione, ConfigMotore.Freno);
    if (NumeroPartiDisegno != 0)
        LoadPictureMy(NumeroPartiDisegno);
    else
        Image9->hide();
    MostraDesignazioni();
    const QString& ingresso = StatoSelezione.TipoIngresso;
    // HS and PAM hide both frames, S and P show them; any other value leaves them as they were.
    if (ingresso == QLatin1String("HS") || ingresso == QLatin1String("PAM")) {
        Frame6->hide();
        Frame11->hide();
    } else if (ingresso == QLatin1String("S") || ingresso == QLatin1String("P")) {
        Frame6->show();
        Frame11->show();
    }
    // Prepara copies this count back into NumeroPartiDisegno when it restores the drawing preview.
    NumeroDisegnoOfferta = NumeroPartiDisegno;
    FileDisegniAccessori = DisegniAccessoriOfferta().File();
}

void AutocomposizioneOfferta::MostraDesignazioni()
{
    constexpr double kPunti = 12;   // the designation labels' own size
    // Each designation appears in two labels, which are filled together so that they stay the
    // same. Every call starts again from 12 points, so a short text after a long one regains its
    // full size.
    for (QLabel* l : {Label5, Label13})
        MostraTestoIntero(l, SelezioneCorrente.DesignazioneRiduttore, kPunti);
    for (QLabel* l : {Label6, Label14})
        MostraTestoIntero(l, SelezioneCorrente.DesignazioneMotore, kPunti);
}

void AutocomposizioneOfferta::LoadPictureMy(qint16 parti)
{
    // Hidden first, so that each early return below leaves no drawing of an earlier item on show.
    Image9->hide();
    // The count only decides whether there is something to show: the preview uses part 1 even when
    // there are up to 4.
    if (parti < 1 || parti > 4)
        return;
    const std::optional<ImmagineOfferta> disegno = ImmagineOfferta::DaFile(FileParteDisegno(1));
    if (!disegno)
        return;
    Image9->ImpostaImmagine(*disegno);
    Image9->resize(Pixel(Adatta(*disegno, QSizeF(7000, 7000))));
    Image9->show();
}

void AutocomposizioneOfferta::Image9_Click()
{
#ifdef LUNAR_VISORI_DISEGNI
    // The viewer is told the number of parts and the accessory files, so it is not limited to the
    // single part shown in the preview.
    DisegniOfferta disegni;
    disegni.parti = NumeroPartiDisegno;
    disegni.accessori = FileDisegniAccessori;
    MostraAnteprimaDisegni(disegni, this);
#else
    VisoreNonDisponibile();
#endif
}

void AutocomposizioneOfferta::Image12_Click(int indice)
{
    // Index 0 takes the first preview and any other index the second. The picture is copied, and
    // the painting function below captures it by value, so it does not depend on the preview
    // control keeping the same picture.
    const ImmagineOfferta immagine = Image12[indice == 0 ? 0 : 1]->Immagine();
    if (immagine.Vuota())
        return;
#ifdef LUNAR_VISORI_DISEGNI
    MostraImmagineSingola(ImmagineDisegno(immagine.NaturaleTwips(),
                                          [immagine](QPainter& p, const QRectF& r) { immagine.Dipingi(p, r); }),
                          this);
#else
    VisoreNonDisponibile();
#endif
}

void AutocomposizioneOfferta::Label10_Click()
{
    NascondiTuttiFrame();
    Frame9->show();
    Frame9->raise();
    QFont font(QStringLiteral("Courier New"));
    // If Courier New is not installed, the hint makes Qt look for another typewriter face, so the
    // columns of the plain text stay aligned.
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(8);
    Label40->setFont(font);
    Label40->setPlainText(AnteprimaListaProdotti(ProdottiOfferta(), LinguaCorrente));
}

// ------------------------------------------------------------------ printing

SezioniOfferta AutocomposizioneOfferta::Sezioni() const
{
    SezioniOfferta s;
    s.copertina = Check1[0]->isChecked();
    s.disegni = Check1[1]->isChecked();
    s.datiTecnici = Check1[2]->isChecked();
    s.listaProdotti = Check1[3]->isChecked();
    return s;
}

DatiPagineOfferta AutocomposizioneOfferta::DatiPagine() const
{
    DatiPagineOfferta d;
    d.AccessoriDisegni = Text2->toPlainText();
    d.TestoDisegni = Text1->toPlainText();
    d.AccessoriDati = Text17->toPlainText();
    d.TestoDati = Text16->toPlainText();
    // Entry 1 is the sender and entry 2 the recipient; entry 0 is not used here.
    d.Mittente = ClientiOfferta[1];
    d.Destinatario = ClientiOfferta[2];
    d.Oggetto = OggettoOfferta;
    d.Data = DataOfferta;
    // With no note chosen the path stays empty, rather than being built from an empty name.
    d.FileNota = FileNota.isEmpty() ? QString() : PercorsoNota(FileNota);
    return d;
}

// Prepares the document for both printing and export, then brings the composer's own previews up
// to date. It returns a document even when the user cancels, so callers must test interrotta
// before any output.
DocumentoOfferta AutocomposizioneOfferta::Prepara(const SezioniOfferta& sezioni)
{
    // Taken once, so the progress range and the preparation work on the same list.
    const std::vector<qint32> elementi = ElementiOfferta();
    QProgressDialog avanzamento(LeggiMessaggio(QStringLiteral("OFFERTA MES PREPARAZIONE"), false),
                                LeggiTestoBreve(QStringLiteral("OFFERTA FR1 C1 3"), false), 0,
                                static_cast<int>(elementi.size()), this);
    avanzamento.setWindowModality(Qt::WindowModal);
    avanzamento.setMinimumDuration(500);
    OpzioniPreparazione opzioni;
    opzioni.avanzamento = [&avanzamento](int fatti, int totale) {
        avanzamento.setMaximum(totale);
        avanzamento.setValue(fatti);
        // Becomes false once the user has pressed Cancel. Setting the value of a window-modal
        // progress dialog lets Qt handle pending events, which is how that press gets noticed.
        return !avanzamento.wasCanceled();
    };
    opzioni.problema = [](const QString& problema) {
        // The question must not appear under the wait cursor set by Clessidra. One restore and one
        // set keep the cursor stack balanced for its destructor.
        QApplication::restoreOverrideCursor();
        const SceltaProblema scelta = ChiediProblemaStampa(problema);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return scelta;
    };
    DocumentoOfferta doc;
    {
        // The inner scope ends before the message below, so the user answers it with the normal
        // cursor.
        const Clessidra clessidra;
        doc = PreparaOfferta(sezioni, DatiPagine(), DataPiePagina, elementi, ProdottiOfferta(), opzioni);
    }
    avanzamento.close();
    // One message for everything the quotation left out.
    if (const QString mancanti = MessaggioDisegniNonCreati(doc.disegniNonCreati, doc.disegniFuoriScala,
                                                           doc.immaginiNonEstratte, doc.discoPieno);
        !doc.interrotta && !mancanti.isEmpty())
        MsgBox(mancanti, Pulsanti::Ok, {}, IconaMessaggio::Avviso);

    // The previews show the item handled last.
    Text2->setPlainText(TestoAccessoriSelezione());
    // Both accessory boxes are refilled before LoadDatiTec, which reads them through DatiPagine.
    // Text typed there has already gone into the document, as PreparaOfferta received it above.
    Text17->setPlainText(TestoAccessoriSelezione());
    LoadDatiTec(QStringLiteral(" "), DataPiePagina);
    // With the drawings section, the first part is reloaded from its file. With only the technical
    // data the drawings are created again through LoadDisegni, and with neither the drawing
    // preview is left alone.
    if (sezioni.disegni) {
        NumeroPartiDisegno = NumeroDisegnoOfferta;
        LoadPictureMy(NumeroPartiDisegno);
        MostraDesignazioni();
    } else if (sezioni.datiTecnici) {
        LoadDisegni();
    }
    ultima_ = doc;
    return doc;
}

void AutocomposizioneOfferta::Label39_Click()
{
    const SezioniOfferta sezioni = Sezioni();
    // Checked before Prepara, so no progress dialog opens for a quotation with no sections or no
    // items.
    if (sezioni.Nessuna() || ListaSalvata().Vuota()) {
        MsgBox(LeggiMessaggio(QStringLiteral("OFFERTA MES VUOTA"), false), Pulsanti::Ok, {}, IconaMessaggio::Informazione);
        return;
    }
    const DocumentoOfferta doc = Prepara(sezioni);
    if (doc.interrotta) {
        MsgBox(LeggiMessaggio(QStringLiteral("OFFERTA MES INTERROTTA"), false), Pulsanti::Ok, {}, IconaMessaggio::Informazione);
        return;
    }
    Stampa(doc);
}

void AutocomposizioneOfferta::Stampa(const DocumentoOfferta& doc)
{
    // The document belongs to the caller and lives until exec() or SalvaPdf() returns, as the
    // preview's reference needs.
    AnteprimaStampaOfferta anteprima(doc, this);
    // With the callback set the preview is never shown: its PDF command runs directly and the
    // proposed file name is ignored.
    if (scegliPdf) {
        // Scripts and tests write the file the preview's PDF command would write.
        anteprima.scegliPdf = [this](const QString&) { return scegliPdf(); };
        anteprima.SalvaPdf();
        return;
    }
    anteprima.exec();
}

void AutocomposizioneOfferta::Label42_Click()
{
    const SezioniOfferta sezioni = Sezioni();
    if (sezioni.Nessuna() || ListaSalvata().Vuota()) {
        MsgBox(LeggiMessaggio(QStringLiteral("OFFERTA MES VUOTA"), false), Pulsanti::Ok, {}, IconaMessaggio::Informazione);
        return;
    }
    // The folder is asked for before the preparation, so cancelling here costs no waiting.
    const QString cartella =
        scegliCartella ? scegliCartella()
                       : ScegliCartella(this, LeggiMessaggio(QStringLiteral("OFFERTA MES CARTELLA"), false),
                                        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    if (cartella.isEmpty())
        return;
    const DocumentoOfferta doc = Prepara(sezioni);
    if (doc.interrotta) {
        MsgBox(LeggiMessaggio(QStringLiteral("OFFERTA MES INTERROTTA"), false), Pulsanti::Ok, {}, IconaMessaggio::Informazione);
        return;
    }
    EsitoUscita esito;
    {
        // Ends before the result is reported, so the message appears with the normal cursor.
        const Clessidra clessidra;
        esito = EsportaBitmapOfferta(doc, cartella);
    }
    if (esito.riuscito)
        MsgBox(MessaggioProgramma("OFFERTA MES SALVATAGGIO"));
    else
        MsgBox(MessaggioProgramma("OFFERTA MES ERRORE EMAIL") + esito.errore, Pulsanti::Ok, {}, IconaMessaggio::Critico);
}
