/*
 * Shows the drawings of a quotation item in a tabbed window and prints them, both in the same
 * steps: files are read into an ImmaginiPagina, a layout function turns their natural sizes into
 * places in twips, and the places are shown or painted. In the window posti_ holds the places, and
 * Applica copies them to the picture widgets after a load, a tab click or a scroll. Printing reads
 * the files again and lays them out from blank places, so the tab and scroll position do not
 * affect it. Printouts to a file go through ScriviPdfDisegni, which confirms the file only when a
 * page was painted.
 */
#include "drawings/ui/print_preview.h"

#include "drawings/dimension_drawings.h"
#include "drawings/metafile_class.h"
#include "foundation/language.h"
#include "foundation/saved_file.h"
#include "foundation/ui_services.h"

#include <QDir>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>

#include <algorithm>
#include <cmath>

namespace {

// Twips the drawings move for one step of the scroll bar; its smallest range, ten steps, moves
// them 7000.
constexpr double PassoScorrimento = 700;
constexpr int ScorrimentoMassimo = 10;
// The tops again as in PostiProgetto, for TabStrip1_Click, which restores the tops alone; the two
// tables must be changed together.
constexpr std::array<double, 4> AltiProgetto = {375, 1875, 3225, 4725};
constexpr std::array<PostoImmagine, 4> PostiProgetto = {{
    {false, 0, 375, 2790, 1440},
    {false, 0, 1875, 2790, 1365},
    {false, 0, 3225, 2790, 1740},
    {false, 0, 4725, 2790, 1740},
}};

// The name is appended as it is, with no separator put between, so the folder string has to end
// with one.
QString FileAccessorio(const QString& nome)
{
    return CartellaDisegniTemporanei() + nome;
}

// The pictures of a page and their natural sizes; a file that cannot be read is
// reported when `avvisa` and left out.
struct ImmaginiPagina {
    std::array<ImmagineDisegno, 4> immagini;
    std::array<std::optional<QSizeF>, 4> naturali;
};

// On failure both entries of place k stay as they were, and the missing natural size is what makes
// the layout hide that place.
void Leggi(ImmaginiPagina& pagina, size_t k, const QString& file, bool avvisa)
{
    if (const std::optional<ImmagineDisegno> letta = ImmagineDisegno::DaFile(file)) {
        pagina.immagini[k] = *letta;
        pagina.naturali[k] = letta->Naturale();
    } else if (avvisa) {
        MsgBox(MessaggioProgramma("VERIFICA AVV IMMAGINE") + file, Pulsanti::Ok, {}, IconaMessaggio::Critico);
    }
}

// File numbers start at 1 while places start at 0. MassimoPartiViste must not exceed four, the
// length of the arrays; zero or negative parts read nothing.
ImmaginiPagina LeggiParti(qint16 parti, bool avvisa)
{
    ImmaginiPagina pagina;
    for (int k = 0; k < std::min<int>(parti, MassimoPartiViste); ++k)
        Leggi(pagina, static_cast<size_t>(k), FileParteDisegno(k + 1), avvisa);
    return pagina;
}

// The accessory drawings up to the first name left "".
std::vector<QString> AccessoriPresenti(const std::vector<QString>& accessori)
{
    // A null QString compares equal to an empty one, so either ends the list: A, empty, B gives
    // only A.
    const auto fine = std::find(accessori.begin(), accessori.end(), QString());
    return {accessori.begin(), fine};
}

// The accessory drawings of preview page `pagina` (2 on).
ImmaginiPagina LeggiAccessori(const std::vector<QString>& accessori, int pagina, std::array<bool, 3>& presenti,
                              bool avvisa)
{
    const std::vector<QString> tutti = AccessoriPresenti(accessori);
    ImmaginiPagina letti;
    // Page 2 starts at name 0, page 3 at name 3, page 4 at name 6; a number below 2 is taken as
    // page 2.
    const size_t primo = static_cast<size_t>(std::max(0, pagina - 2)) * AccessoriPerPagina;
    for (size_t k = 0; k < 3; ++k) {
        // Presence depends on the name alone. A named drawing that cannot be read is present
        // without a natural size, which the layout treats differently from the end of the list.
        presenti[k] = primo + k < tutti.size();
        if (presenti[k])
            Leggi(letti, k, FileAccessorio(tutti[primo + k]), avvisa);
    }
    return letti;
}

// One page of the printout: the drawings as the preview lays them out, the whole
// scaled into the printable area and placed at its top.
bool DipingiPagina(QPainter& p, const DisposizioneAnteprima& d, const ImmaginiPagina& immagini, const QRectF& area)
{
    // The smallest rectangle round the visible places; taking its corner away below cancels the
    // left and top the layout began from.
    QRectF contorno;
    for (const PostoImmagine& posto : d.immagini)
        if (posto.visibile)
            contorno |= QRectF(posto.sinistra, posto.alto, posto.larghezza, posto.altezza);
    if (contorno.isEmpty())
        return false;
    // The smaller ratio keeps both sides inside. An outline of 12000 x 24000 in an area of 9000 x
    // 12000 gives min(0.75, 0.5) = 0.5, so it is painted 6000 wide and starts 1500 from the left.
    const double scala = std::min(area.width() / contorno.width(), area.height() / contorno.height());
    const QPointF origine(area.left() + (area.width() - contorno.width() * scala) / 2, area.top());
    for (size_t k = 0; k < 4; ++k) {
        const PostoImmagine& posto = d.immagini[k];
        if (!posto.visibile)
            continue;
        const QRectF r(origine.x() + (posto.sinistra - contorno.left()) * scala,
                       origine.y() + (posto.alto - contorno.top()) * scala, posto.larghezza * scala,
                       posto.altezza * scala);
        immagini.immagini[k].Dipingi(p, r);
    }
    return true;
}

// The layout functions keep the first drawing's corner, and the place of an unreadable one, from
// the places they are given; blank ones keep the window's state out of the printout.
std::array<PostoImmagine, 4> PostiStampa()
{
    std::array<PostoImmagine, 4> posti{};
    return posti;
}

} // namespace

Form_View_disegni_Print::Form_View_disegni_Print(QWidget* genitore)
    : QDialog(genitore, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form_View_disegni_Print"));
    setWindowTitle(QStringLiteral("LUNARDESTRO GROUP"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette bianco = palette();
    bianco.setColor(QPalette::Window, Qt::white);
    setPalette(bianco);
    setFixedSize(TwipInPixel(8790), TwipInPixel(8835));

    // The first load is laid out from these: the first drawing keeps left 0 and top 375, and the
    // others are stacked below it.
    posti_ = PostiProgetto;
    for (size_t k = 0; k < Image.size(); ++k) {
        Image[k] = new QuadroImmagine(this);
        Image[k]->setObjectName(QStringLiteral("Image") + QString::number(k + 1));
        Image[k]->hide();
    }
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setGeometry(0, 0, TwipInPixel(13965), TwipInPixel(315) + 6);
    TabStrip1->setDrawBase(false);
    TabStrip1->setExpanding(false);
    for (int n = 1; n <= 2; ++n)
        AggiungiPagina(n);
    // The click signal is used rather than the change of current tab, so Carica can add and remove
    // tabs without starting another load. The index is set here because TabStrip1_Click reads the
    // current tab; a click beside the tabs gives -1.
    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int indice) {
        if (indice >= 0) {
            TabStrip1->setCurrentIndex(indice);
            TabStrip1_Click();
        }
    });

    Stampa = new QPushButton(DidascaliaProgramma("ANTEPRIMA STAMPA"), this);
    Stampa->setObjectName(QStringLiteral("Stampa"));
    // Form_Resize places the button by its width, so the width has to be settled first.
    Stampa->adjustSize();
    connect(Stampa, &QPushButton::clicked, this, [this] { Stampa_Click(); });

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setGeometry(TwipInPixel(8520), TwipInPixel(360), TwipInPixel(255), TwipInPixel(8535));
    VScroll1->setRange(0, ScorrimentoMassimo);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    Applica();
    Form_Resize();
}

QSizeF Form_View_disegni_Print::DimensioneTwip() const
{
    return {PixelInTwip(width()), PixelInTwip(height())};
}

// Code that changes posti_ must call this afterwards, or the window goes on showing the old
// places.
void Form_View_disegni_Print::Applica()
{
    for (size_t k = 0; k < Image.size(); ++k) {
        const PostoImmagine& p = posti_[k];
        Image[k]->setGeometry(TwipInPixel(p.sinistra), TwipInPixel(p.alto), TwipInPixel(p.larghezza),
                              TwipInPixel(p.altezza));
        Image[k]->setVisible(p.visibile);
    }
}

int PagineAnteprimaDisegni(const DisegniOfferta& disegni)
{
    const int n = static_cast<int>(AccessoriPresenti(disegni.accessori).size());
    // Rounds up to whole pages: 0 or 3 names give 2 pages in all, 4 names give 1 + (4 + 2) / 3 =
    // 3.
    return 1 + std::max(1, (n + AccessoriPerPagina - 1) / AccessoriPerPagina);
}

// Tab n (from 1) of the preview, named in the user's language.
void Form_View_disegni_Print::AggiungiPagina(int n)
{
    // n must be the tab count plus one, because the key is stored at index n - 1. Unlike the
    // caption, the key does not change with the language, and TabStrip1_Click reads the page
    // number from it.
    TabStrip1->addTab(DidascaliaProgramma("ANTEPRIMA PAGINA").arg(n));
    TabStrip1->setTabData(n - 1, QStringLiteral("PAGINA%1").arg(n));
}

void Form_View_disegni_Print::LoadPictureMy(qint16 parti, qint16 pagina, const QString& fileAccessorio1,
                                            const QString& fileAccessorio2, const QString& fileAccessorio3)
{
    // An empty name ends the list, so an empty second name drops the third as well.
    Carica({parti, {fileAccessorio1, fileAccessorio2, fileAccessorio3}}, pagina);
}

// The layout starts from the places as they stand, so the scroll bar has to be back at 0 before
// another page is loaded; TabStrip1_Click sees to that.
void Form_View_disegni_Print::Carica(const DisegniOfferta& disegni, qint16 pagina)
{
    disegni_ = disegni;
    const int pagine = PagineAnteprimaDisegni(disegni_);
    // Tabs are added and removed at the end only, so those that stay keep their page numbers.
    while (TabStrip1->count() > pagine)
        TabStrip1->removeTab(TabStrip1->count() - 1);
    while (TabStrip1->count() < pagine) {
        AggiungiPagina(TabStrip1->count() + 1);
    }
    // Accessory pages fill three pictures only; without this the fourth would still hold a part of
    // page 1.
    for (QuadroImmagine* immagine : Image)
        immagine->Cancella();
    std::optional<QSizeF> finestra;
    const qint16 parti = disegni_.parti;
    if (pagina == 1) {
        const ImmaginiPagina letti = LeggiParti(parti, true);
        for (size_t k = 0; k < 4; ++k)
            Image[k]->ImpostaImmagine(letti.immagini[k]);
        const DisposizioneAnteprima d = DisponiPaginaDisegni(letti.naturali, parti, posti_);
        posti_ = d.immagini;
        finestra = d.finestra;
    } else {
        std::array<bool, 3> presenti{};
        const ImmaginiPagina letti = LeggiAccessori(disegni_.accessori, pagina, presenti, true);
        for (size_t k = 0; k < 3; ++k)
            Image[k]->ImpostaImmagine(letti.immagini[k]);
        const DisposizioneAnteprima d = DisponiPaginaAccessori(
            {letti.naturali[0], letti.naturali[1], letti.naturali[2]}, presenti, posti_);
        posti_ = d.immagini;
        finestra = d.finestra;
    }
    Applica();
    // No size comes back when there is nothing to lay out (no parts, or no first accessory); the
    // window then keeps its size with every drawing hidden.
    if (finestra) {
        // Set before Form_Resize, which works out the scroll range from it. The direct call covers
        // a page of unchanged size, for which no resize event would come.
        altoContenuto_ = finestra->height();
        setFixedSize(TwipInPixel(finestra->width()), TwipInPixel(finestra->height()));
        Form_Resize();
    }
}

void Form_View_disegni_Print::TabStrip1_Click()
{
    // Must come before the tops are restored: going back to 0 runs VScroll1_Change, which moves
    // the places and clears scorrimentoPrecedente_. In the other order the restored tops would be
    // shifted by the old scroll distance.
    VScroll1->setValue(0);
    for (size_t k = 0; k < posti_.size(); ++k)
        posti_[k].alto = AltiProgetto[k];
    Applica();
    const QString chiave = TabStrip1->tabData(TabStrip1->currentIndex()).toString();
    if (!chiave.startsWith(QLatin1String("PAGINA")))
        return;
    const qint16 pagina = static_cast<qint16>(chiave.mid(6).toInt());
    if (pagina < 1)
        return;
    // Carica takes a reference and assigns it to disegni_, so it gets a copy and not the member
    // itself.
    const DisegniOfferta d = disegni_;
    Carica(d, pagina);
}

// Moves by the difference from the last value, so scorrimentoPrecedente_ must always match the
// shift already in posti_. From 0 to 3 the tops lose 2100 twips; from 3 to 1 they gain 1400.
void Form_View_disegni_Print::VScroll1_Change()
{
    const int valore = VScroll1->value();
    for (PostoImmagine& p : posti_)
        p.alto -= (valore - scorrimentoPrecedente_) * PassoScorrimento;
    Applica();
    scorrimentoPrecedente_ = valore;
}

void Form_View_disegni_Print::Form_Resize()
{
    VScroll1->setGeometry(width() - VScroll1->width(), VScroll1->y(), VScroll1->width(),
                          std::max(1, height() - TwipInPixel(700)));
    // A screen shorter than the page makes the window shorter: the scroll bar then
    // reaches the foot of the drawings.
    const double fuori = altoContenuto_ - PixelInTwip(height());
    // With 24700 twips of drawings in a window 15000 high, 9700 / 700 rounds up to 14 steps;
    // drawings that fit leave the range at 10.
    VScroll1->setMaximum(std::max(ScorrimentoMassimo, static_cast<int>(std::ceil(fuori / PassoScorrimento))));
    // The button shares the top strip with the tab bar, hence the raise; in a very narrow window
    // it stops at the left edge.
    Stampa->move(std::max(0, VScroll1->x() - Stampa->width() - 4), 2);
    Stampa->raise();
}

void Form_View_disegni_Print::resizeEvent(QResizeEvent* evento)
{
    QDialog::resizeEvent(evento);
    // Covers a resize event that comes before the constructor has made both controls.
    if (VScroll1 && Stampa)
        Form_Resize();
}

void Form_View_disegni_Print::Stampa_Click()
{
    QPrinter stampante(QPrinter::HighResolution);
    // Without a printer the preview's print button writes a PDF file (it asks where).
    if (QPrinterInfo::availablePrinters().isEmpty())
        stampante.setOutputFormat(QPrinter::PdfFormat);
    QPrintPreviewDialog anteprima(&stampante, this);
    anteprima.setWindowTitle(windowTitle());
    const DisegniOfferta disegni = disegni_;
    // The dialog can ask for painting many times, for its own pages and for the printout, so each
    // request works from the same copy of the list and reads the files anew.
    connect(&anteprima, &QPrintPreviewDialog::paintRequested, &anteprima, [disegni](QPrinter* s) {
        if (QString errore; !StampaDaAnteprima(*s, disegni, errore))
            MsgBox(errore, Pulsanti::Ok, {}, IconaMessaggio::Critico);
    });
    anteprima.exec();
}

int StampaDisegni(QPagedPaintDevice& stampante, const DisegniOfferta& disegni)
{
    // Read without messages, since a repaint of the preview would bring them up again; unreadable
    // drawings are just left out.
    const ImmaginiPagina parti = LeggiParti(disegni.parti, false);
    const DisposizioneAnteprima paginaParti = DisponiPaginaDisegni(parti.naturali, disegni.parti, PostiStampa());

    QPainter p;
    int pagine = 0;
    // The painter is started by the first page that has something to show, and later ones ask for
    // a new sheet first, so a page without drawings leaves no blank sheet.
    const auto pagina = [&](const DisposizioneAnteprima& d, const ImmaginiPagina& immagini) {
        const bool qualcosa = std::any_of(d.immagini.begin(), d.immagini.end(),
                                          [](const PostoImmagine& posto) { return posto.visibile; });
        if (!qualcosa)
            return;
        if (pagine == 0) {
            if (!p.begin(&stampante))
                return;
        } else if (!stampante.newPage()) {
            return;
        }
        // The painter's origin is already the corner of the printable area, so the rectangle is
        // moved to 0, 0; otherwise the margins would count twice.
        const QRect stampabile = stampante.pageLayout().paintRectPixels(stampante.logicalDpiX());
        const QRectF area = stampabile.translated(-stampabile.topLeft());
        if (DipingiPagina(p, d, immagini, area))
            ++pagine;
    };
    pagina(paginaParti, parti);
    // There is a page 2 even without accessories; nothing on it is visible then, and the lambda
    // skips it.
    for (int n = 2; n <= PagineAnteprimaDisegni(disegni); ++n) {
        std::array<bool, 3> presenti{};
        const ImmaginiPagina accessori = LeggiAccessori(disegni.accessori, n, presenti, false);
        pagina(DisponiPaginaAccessori({accessori.naturali[0], accessori.naturali[1], accessori.naturali[2]}, presenti,
                                      PostiStampa()),
               accessori);
    }
    if (p.isActive())
        p.end();
    return pagine;
}

namespace {

// The drawings into the PDF file `percorso`, on the pages `modello` is set for.
bool ScriviPdfDisegni(const DisegniOfferta& disegni, const QString& percorso, const QPrinter& modello,
                      QString& errore)
{
    // Returns false in every case, so that a failing step can report and leave in one statement.
    const auto fallito = [&](const QString& motivo) {
        errore = LeggiMessaggio(QStringLiteral("OFFERTA MES PDF NON SCRITTO"), false) + QLatin1Char(' ')
            + QDir::toNativeSeparators(percorso) + QLatin1Char('\n') + motivo;
        return false;
    };
    FileSalvato file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        return fallito(file.Motivo());
    int pagine = 0;
    {
        // The block ends the writer's life before the file under it is confirmed or cancelled.
        // Nothing is painted on `modello`, which only lends its name, resolution and page layout.
        QPdfWriter pdf(&file);
        pdf.setCreator(QStringLiteral("Lunardestro"));
        pdf.setTitle(modello.docName().isEmpty() ? QFileInfo(percorso).completeBaseName() : modello.docName());
        pdf.setResolution(modello.resolution());
        pdf.setPageLayout(modello.pageLayout());
        pagine = StampaDisegni(pdf, disegni);
    }
    if (pagine == 0) {
        // Without a page the writing is given up instead of confirmed, and the caller gets the
        // picture warning as the reason.
        file.cancelWriting();
        return fallito(MessaggioProgramma("VERIFICA AVV IMMAGINE").trimmed());
    }
    QString motivo;
    // fallito runs only when the confirmation fails, and its false becomes the result.
    return ConfermaFileSalvato(file, motivo) || fallito(motivo);
}

} // namespace

bool StampaDisegniPdf(const DisegniOfferta& disegni, const QString& percorso, QString* errore)
{
    QPrinter modello(QPrinter::HighResolution);
    modello.setOutputFormat(QPrinter::PdfFormat);
    QString motivo;
    const bool scritto = ScriviPdfDisegni(disegni, percorso, modello, motivo);
    // Written on success too, when it is empty, so an older message does not stay in the caller's
    // string.
    if (errore)
        *errore = motivo;
    return scritto;
}

bool StampaDaAnteprima(QPrinter& stampante, const DisegniOfferta& disegni, QString& errore)
{
    // The preview paints into pictures of its own; only the printout goes to the file.
    const bool anteprima = stampante.paintEngine() && stampante.paintEngine()->type() == QPaintEngine::Picture;
    // The picture engine is tested first because a file name may already be set while the preview
    // pages are painted, and those must not write the file.
    if (anteprima || stampante.outputFileName().isEmpty()) {
        StampaDisegni(stampante, disegni);
        return true;
    }
    // The printer would open the name itself, following whatever link has it.
    return ScriviPdfDisegni(disegni, stampante.outputFileName(), stampante, errore);
}

void MostraAnteprimaDisegni(const DisegniOfferta& disegni, QWidget* proprietario)
{
    // Loaded before exec, so the window opens already sized to page 1.
    Form_View_disegni_Print finestra(proprietario);
    finestra.Carica(disegni, 1);
    finestra.exec();
}
