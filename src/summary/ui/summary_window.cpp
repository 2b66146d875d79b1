// The window as a whole: load, activation and unload, the summary page, and the
// navigation pictures with their hover look.
#include "summary/ui/summary_window.h"

#include "foundation/file_store.h"
#include "foundation/language.h"
#include "foundation/list_changes.h"
#include "foundation/navigation.h"
#include "foundation/ui_services.h"
#include "foundation/unsaved_work.h"
#include "startup/startup.h"
#include "foundation/ui/clickable_label.h"
#include "startup/ui/main_frame.h"
#include "foundation/ui/translate.h"
#include "foundation/ui/window_pictures.h"
#include "selection_state/records.h"
#include "selection_state/saved_list.h"
#include "selection_state/snapshot.h"
#include "summary/saved_list_page.h"
#include "summary/summary_state.h"
#include "summary/ui/list_grid.h"
#include "summary/ui/summary_registration.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QTableView>

namespace {

// A drawn stand-in for a picture the catalogue does not hold.
QPixmap Disegnata(QSize dimensione, const QString& testo, const QColor& fondo, const QColor& inchiostro, bool premuto)
{
    QPixmap p(dimensione);
    p.fill(Qt::transparent);
    QPainter pittore(&p);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(QColor(60, 60, 60));
    pittore.setBrush(premuto ? fondo.darker(125) : fondo);
    pittore.drawRoundedRect(QRectF(0.5, 0.5, dimensione.width() - 1.0, dimensione.height() - 1.0), 4, 4);
    if (!testo.isEmpty()) {
        QFont f(QStringLiteral("Arial"));
        f.setBold(true);
        f.setPixelSize(qMax(8, dimensione.height() / 2 - 2));
        pittore.setFont(f);
        pittore.setPen(inchiostro);
        pittore.drawText(QRect(QPoint(0, 0), dimensione), Qt::AlignCenter, testo);
    }
    return p;
}

// The hourglass while a move works; the default pointer again afterwards.
class Clessidra {
public:
    Clessidra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Clessidra() { QApplication::restoreOverrideCursor(); }
    Clessidra(const Clessidra&) = delete;
    Clessidra& operator=(const Clessidra&) = delete;
};

// A row's caption in its designed font, or, when that is wider than its place less a
// margin, in the largest smaller size (down to 7 points) that fits: read whole, never cut
// at its place's edge ("Charge radiale en entrée Rn1 [N]") nor run up against its value
// ("Radialkraft am Abtrieb Rn2 [N]"). A caption that sizes itself to its text keeps its
// designed font.
void CarattereDidascalia(QLabel* l, const QString& testo, bool siAdatta)
{
    const char* const disegno = "puntiDidascalia";
    if (!l->property(disegno).isValid())
        l->setProperty(disegno, l->font().pointSizeF());
    QFont f = l->font();
    f.setPointSizeF(l->property(disegno).toDouble());
    const int spazio = l->contentsRect().width() - Px(75);
    while (!siAdatta && QFontMetrics(f).horizontalAdvance(testo) > spazio && f.pointSizeF() - 0.25 >= 7)
        f.setPointSizeF(f.pointSizeF() - 0.25);
    l->setFont(f);
}

} // namespace

Form_Riassunto::Form_Riassunto(QWidget* genitore) : QWidget(genitore)
{
    CreaControlli();
    // Form_Load.
    CaricaDisegniBottoni();
    ListaSalvata().cambiata = [this] { AggiornaGriglia(); };
    CreaNuovaLista();
    ModoStampaLista = 0;
    MostraSummaryPage();
    Crea_Riassunto();
    RiassuntoAperto = -1;
    ImpostaTitolo(QStringLiteral("06 LUNARDESTRO GROUP"));
    InizializzaHelpBottoni();
    TraduciForm(this);
    // Every way out of the program takes a cell being typed first.
    RegistraValoreInScrittura(this, {[this] { return CellaInScrittura(); }, [this] { return CellaPresa(); },
                                     [this] { CellaPresaSenzaChiedere(); }});
}

Form_Riassunto::~Form_Riassunto()
{
    RegistraValoreInScrittura(this, {});
    // An unloaded window may go after a new one has taken the list: it leaves it alone.
    if (!scaricata_) {
        RiassuntoAperto = 0;
        RigaListaCorrente = 0;
        ListaSalvata().cambiata = nullptr;
        ScollegaRiassunto(this);
    }
}

void Form_Riassunto::Scarica()
{
    if (scaricata_)
        return;
    scaricata_ = true;
    RegistraValoreInScrittura(this, {});
    // Form_Unload.
    RiassuntoAperto = 0;
    ListaSalvata().RigheSpuntatePerStampa = false;
    RigaListaCorrente = 0;
    ListaSalvata().cambiata = nullptr;
    ScollegaRiassunto(this);
    hide();
    if (FramePrincipale())
        ScaricaSchermata(this);
    else
        deleteLater();
}

void Form_Riassunto::ImpostaTitolo(const QString& titolo)
{
    setWindowTitle(titolo);
    if (auto* figlia = qobject_cast<QMdiSubWindow*>(parentWidget()))
        figlia->setWindowTitle(titolo);
}

void Form_Riassunto::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // The caption may have been set before the window became a child of the frame.
    ImpostaTitolo(windowTitle());
    Form_Activate();
}

void Form_Riassunto::MostraTestata()
{
    // The summary page describes the working selection; the list page names a unit
    // only while one is at hand or a row is current.
    ListaRiassunto::Testata t;
    bool motoriduttore = false;
    if (Frame5->isVisibleTo(this)) {
        t = ListaSalvata().TestataPaginaLista();
        motoriduttore = !t.motore.isEmpty();
    } else {
        motoriduttore = StatoSelezione.TipoIngresso == QLatin1String("P")
                        || StatoSelezione.TipoIngresso == QLatin1String("S");
        t = {SelezioneCorrente.DesignazioneRiduttore, motoriduttore ? SelezioneCorrente.DesignazioneMotore : QString()};
    }
    MostraRidotto(Label14, t.riduttore);
    MostraRidotto(Label15, t.motore);
    Frame2->setVisible(motoriduttore);
}

void Form_Riassunto::Form_Activate()
{
    MostraTestata();
    if (Frame3->isVisibleTo(this))
        Crea_Riassunto();
    AbilitaFunzioniAppropiate();
    TraduciForm(this);
    // The language may have changed on the start screen since the window was built.
    modello_->AggiornaTitoli();
    InizializzaHelpBottoni();
    // Print boxes and marker beside their rows now that the grid has its real size.
    ResizeCheck();
}

// ------------------------------------------------------------------ pictures

QPixmap Form_Riassunto::ImageList1(int indice)
{
    const auto trovata = immagini_.constFind(indice);
    if (trovata != immagini_.constEnd())
        return *trovata;
    struct Voce {
        int indice;
        const char* file;
        const char* testo;
        int larghezza, altezza;
        QRgb fondo, inchiostro;
    };
    static constexpr Voce voci[] = {
        {1, "Avanti.bmp", "NEXT >", 53, 28, 0xc8c8c8, 0x000000},
        {2, "AvantiEvidenziato.bmp", "NEXT >", 55, 28, 0xd01010, 0xffffff},
        {3, "Indietro.bmp", "< BACK", 55, 28, 0xc8c8c8, 0x000000},
        {4, "IndietroEvidenziato.bmp", "< BACK", 55, 28, 0xd01010, 0xffffff},
        {5, "Esci.bmp", "EXIT", 55, 28, 0xc8c8c8, 0x000000},
        {6, "EsciEvidenziato.bmp", "EXIT", 55, 28, 0xd01010, 0xffffff},
        {7, "PiastraSalva.bmp", "", 108, 30, 0xc01818, 0xffffff},
        {8, "PiastraSalvab.bmp", "", 108, 30, 0xc01818, 0xffffff},
        {9, "PiastraComando.bmp", "", 116, 26, 0xc8c8c8, 0x000000},
        {10, "PiastraComandob.bmp", "", 116, 26, 0xc8c8c8, 0x000000},
        {15, "PiastraArchivio.bmp", "", 223, 26, 0xc8c8c8, 0x000000},
        {16, "PiastraArchiviob.bmp", "", 223, 26, 0xc8c8c8, 0x000000},
        {17, "PiastraEmail.bmp", "", 47, 26, 0xc8c8c8, 0x000000},
        {18, "PiastraEmailb.bmp", "", 47, 26, 0xc8c8c8, 0x000000},
    };
    QPixmap p;
    for (const Voce& v : voci) {
        if (v.indice != indice)
            continue;
        p = ImmaginiFinestre::DaCatalogo(QString::fromLatin1(v.file));
        if (p.isNull())
            p = Disegnata(QSize(v.larghezza, v.altezza), QString::fromLatin1(v.testo), QColor(v.fondo),
                          QColor(v.inchiostro), indice >= 7 && indice % 2 == 0);
    }
    immagini_.insert(indice, p);
    return p;
}

void Form_Riassunto::CaricaDisegniBottoni()
{
    for (size_t i : {size_t(1), size_t(0)}) {
        Image6[i]->setPixmap(ImageList1(1));
        Image7[i]->setPixmap(ImageList1(3));
        Image8[i]->setPixmap(ImageList1(5));
    }
}

void Form_Riassunto::Repaint_Bottoni()
{
    CaricaDisegniBottoni();
}

void Form_Riassunto::Illumina(int tipo, int indice)
{
    bottoniDaRidisegnare_ = true;
    const auto i = static_cast<size_t>(indice);
    Image6[i]->setPixmap(ImageList1(tipo == 6 ? 2 : 1));
    Image7[i]->setPixmap(ImageList1(tipo == 7 ? 4 : 3));
    Image8[i]->setPixmap(ImageList1(tipo == 8 ? 6 : 5));
}

bool Form_Riassunto::eventFilter(QObject* oggetto, QEvent* evento)
{
    // The pointer over the background of the window, a page, a navigation group or
    // the grid puts the navigation pictures back to normal.
    if (evento->type() == QEvent::MouseMove && bottoniDaRidisegnare_
        && (oggetto == this || oggetto == Frame3 || oggetto == Frame5 || oggetto == Frame4[0] || oggetto == Frame4[4]
            || (MSFlexGrid1 && oggetto == MSFlexGrid1->viewport()))) {
        bottoniDaRidisegnare_ = false;
        Repaint_Bottoni();
    }
    return QWidget::eventFilter(oggetto, evento);
}

// ------------------------------------------------------------------ summary page

QLabel* Form_Riassunto::NuovaEtichetta(std::vector<QLabel*>& insieme)
{
    const QLabel* modello = insieme.front();
    auto* l = new QLabel(modello->parentWidget());
    l->setObjectName(modello->objectName().section(u'_', 0, -2) + u'_' + QString::number(insieme.size()));
    l->setFont(modello->font());
    l->setAlignment(modello->alignment());
    l->setAutoFillBackground(modello->autoFillBackground());
    l->setStyleSheet(modello->styleSheet());
    l->setGeometry(modello->geometry());
    l->hide();
    insieme.push_back(l);
    return l;
}

void Form_Riassunto::MostraRiga(const RigaRiassunto& riga, size_t n, std::vector<QLabel*>& didascalie,
                                std::vector<QLabel*>& valori, std::vector<QLabel*>& unita, std::vector<QLabel*>& extra)
{
    // Elements are made only when a build needs more rows than any before it.
    while (didascalie.size() <= n) {
        NuovaEtichetta(didascalie);
        NuovaEtichetta(valori);
        NuovaEtichetta(unita);
        NuovaEtichetta(extra);
    }
    const auto px = [](const QRect& r) { return QRect(Px(r.x()), Px(r.y()), Px(r.width()), Px(r.height())); };
    QLabel* didascalia = didascalie[n];
    didascalia->setText(riga.didascalia);
    didascalia->setToolTip(riga.aiuto);
    if (riga.adattaDidascalia) {
        CarattereDidascalia(didascalia, riga.didascalia, true);
        didascalia->move(Px(riga.didascaliaPosto.x()), Px(riga.didascaliaPosto.y()));
        didascalia->adjustSize();
    } else {
        didascalia->setGeometry(px(riga.didascaliaPosto));
        CarattereDidascalia(didascalia, riga.didascalia, false);
    }
    didascalia->show();
    QLabel* valore = valori[n];
    valore->setText(riga.valore);
    valore->setGeometry(px(riga.valorePosto));
    valore->setVisible(riga.MostraValore());
    QLabel* u = unita[n];
    u->setText(riga.unita);
    u->move(Px(riga.unitaPosto.x()), Px(riga.unitaPosto.y()));
    u->adjustSize();
    u->show();
    QLabel* e = extra[n];
    e->setText(riga.extra);
    e->move(Px(riga.extraPosto.x()), Px(riga.extraPosto.y()));
    e->adjustSize();
    e->setVisible(!riga.extra.isEmpty());
    if (!riga.extra.isEmpty())
        e->raise();
    if (riga.immagineInerzia) {
        Image9->move(u->pos());
        Image9->show();
    }
}

void Form_Riassunto::Crea_Riassunto()
{
    for (auto* insieme : {&Label_Riduttore, &Label_Dati_R, &Label_Unita_R, &Label_Estra_R, &Label_Motore, &Label_Dati_M,
                          &Label_Unita_M, &Label_Estra_M})
        for (QLabel* l : *insieme)
            l->hide();
    Image9->hide();
    pagina_ = CreaRiassunto();

    Label10[0]->setText(pagina_.riduttore.titolo);
    Label10[0]->adjustSize();
    size_t n = 0;
    for (const RigaRiassunto& riga : pagina_.riduttore.righe)
        MostraRiga(riga, n++, Label_Riduttore, Label_Dati_R, Label_Unita_R, Label_Estra_R);
    Shape[3]->setVisible(pagina_.applicazione.visibile);
    Label10[2]->setVisible(pagina_.applicazione.visibile);
    for (const RigaRiassunto& riga : pagina_.applicazione.righe)
        MostraRiga(riga, n++, Label_Riduttore, Label_Dati_R, Label_Unita_R, Label_Estra_R);
    Shape[2]->setVisible(pagina_.motore.visibile);
    Label10[1]->setVisible(pagina_.motore.visibile);
    n = 0;
    for (const RigaRiassunto& riga : pagina_.motore.righe)
        MostraRiga(riga, n++, Label_Motore, Label_Dati_M, Label_Unita_M, Label_Estra_M);
}

void Form_Riassunto::MostraSummaryPage()
{
    Frame5->hide();
    Frame3->setGeometry(0, Px(675), Px(11865), Px(7965));
    Frame3->show();
    MostraTestata();
}

// ------------------------------------------------------------------ navigation

void Form_Riassunto::Image6_Click(int indice)
{
    {
        const Clessidra clessidra;
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        ListaSalvata().SelezioneCorrentePresente = true;
        SchermataLista();
        ImpostaTitolo(QStringLiteral("07 LUNARDESTRO GROUP"));
    }
    Image6[static_cast<size_t>(indice)]->setCursor(Qt::ArrowCursor);
}

void Form_Riassunto::Image7_Click(int indice)
{
    const Clessidra clessidra;
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Image7[static_cast<size_t>(indice)]->setCursor(Qt::ArrowCursor);
    if (indice == 0) {
        // Back to the summary page, built again: the list page may have made another
        // selection the current one since (a row printed from it, a list file opened),
        // and the page describes the selection whose designations it stands under.
        MostraSummaryPage();
        Crea_Riassunto();
        ImpostaTitolo(QStringLiteral("06 LUNARDESTRO GROUP"));
        return;
    }
    if (StatoSelezione.SelezioneGuidata != 0) {
        CreaIstantaneaSelezione();
        ListaSalvata().SelezioneCorrentePresente = true;
        ModificaSelezione = -1;
        StampaInCorso = 0;
        RiprisitnaSelezione();
        return;
    }
    // A quick selection: its window comes back as it was left, when it is the one that
    // made this selection. This window stays when no quick selection window came to the
    // front (none is loaded, or it holds another selection: a saved row looked at here
    // was never in it, and the quick selection takes no saved row back); the user is
    // told why, never left with a button that does nothing.
    EseguiComando(ComandiRiassunto::MostraSelezioneVeloce());
    const MDIForm1* frame = FramePrincipale();
    const QMdiSubWindow* attiva = frame ? frame->Area()->activeSubWindow() : nullptr;
    if (attiva && attiva->widget() != this) {
        NascondiSchermata(this);
        return;
    }
    Repaint_Bottoni();
    MsgBox(MessaggioProgramma("RIASS MES VELOCE NON RIAPRIBILE"), Pulsanti::Ok, {}, IconaMessaggio::Informazione);
}

void Form_Riassunto::Image8_Click(int)
{
    // A cell being typed is taken as the list's own, then asked about with the rows.
    if (!CellaPresa() || !UscitaConfermata())
        return;
    // A list that could not be emptied keeps its rows and this window.
    if (!SvuotaLista(NomeListaLavoro()))
        return;
    // Unloads this window: nothing of it is used after this.
    TornaInizio();
    Scarica();
}

void Form_Riassunto::Image1_Click(int)
{
    ApriHelp();
}

void Form_Riassunto::Label15_Click()
{
    // Widened over the whole window, then back to its place beside the gear-unit panel.
    if (Frame2->x() == frame2Sinistra_) {
        Frame2->setGeometry(Frame1->x(), Frame2->y(), width(), Frame2->height());
        Frame2->raise();
    } else {
        Frame2->setGeometry(frame2Sinistra_, Frame2->y(), Px(5910), Frame2->height());
    }
    Label15->resize(Frame2->width() - Px(180), Label15->height());
}

void Form_Riassunto::NascondiPerNuovaVisita()
{
    MostraSummaryPage();
    NascondiSchermata(this);
}
