// The window as a whole: its load, the tab strip and the pictures of its tool buttons.
#include "selection_wizard/ui/wizard_window.h"

#include "foundation/connections.h"
#include "foundation/file_store.h"
#include "foundation/navigation.h"
#include "startup/series_pictures.h"
#include "startup/startup.h"
#include "foundation/ui/clickable_label.h"
#include "foundation/ui/translate.h"
#include "foundation/ui/window_pictures.h"
#include "selection_state/records.h"
#include "selection_wizard/catalogue_sql.h"
#include "selection_wizard/ui/wizard_extensions.h"
#include "selection_wizard/ui/wizard_flags.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QStackedWidget>
#include <QTableView>

// One set of extension hooks serves the whole program. It is built on the first call and handed
// out by reference, so a hook assigned through this function is the one the window later runs.
EstensioniForm1& Estensioni()
{
    static EstensioniForm1 estensioni;
    return estensioni;
}

namespace {

// A drawn stand-in for a picture the catalogue does not hold.
QPixmap Disegnata(QSize dimensione, const QString& testo, bool acceso)
{
    // The pixmap starts transparent so that the corners outside the rounded plate let the
    // background show through.
    QPixmap p(dimensione);
    p.fill(Qt::transparent);
    QPainter pittore(&p);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(QColor(20, 50, 120));
    pittore.setBrush(acceso ? QColor(255, 230, 120) : QColor(215, 225, 240));
    // The half-pixel inset puts the one-pixel outline on pixel centres and keeps it inside the
    // picture: a 55 x 28 plate is outlined from 0.5 to 54.5 across and from 0.5 to 27.5 down.
    pittore.drawRoundedRect(QRectF(0.5, 0.5, dimensione.width() - 1.0, dimensione.height() - 1.0), 4, 4);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    // Half the height, but never under 8 pixels: 28 gives 14, 20 gives 10.
    f.setPixelSize(qMax(8, dimensione.height() / 2));
    pittore.setFont(f);
    pittore.drawText(QRect(QPoint(0, 0), dimensione), Qt::AlignCenter, testo);
    return p;
}

} // namespace

// The controls must exist before anything else, since the hooks and the resets that follow work on
// them. Captions are translated last, when the state that Traduci reads has been set.
Form1::Form1(QWidget* genitore) : QWidget(genitore)
{
    CreaControlli();
    Esegui(Estensioni().CaricaFinestra, *this);

    // Form_Load.
    AggiornamentoDisegnoInCorso = 0;
    AzzeraConfigurazioneMotore();
    // The terminal box survives the motor-configuration resets inside one selection
    // (tab changes), but a new selection starts without one, as at program start: the
    // options tab then gives its standard "W". A replayed row sets its own afterwards.
    PosizioneMorsettiera.clear();
    RiempiPotenze(procedura_.CaricaProcedura());
    AzzeraDatiSchedaInizialie();
    Frame_motoriduttori->hide();
    Frame_PAM_HS->hide();
    LoadTab1();
    CaricaDisegniBottoni();
    Image6[SchedaIngresso]->hide();
    Frame7->hide();
    Frame22->hide();
    procedura_.MessaggiAbilitati = -1;
    StatoSelezione.FrequenzaRete = 50;
    ConfigMotore.Opzioni[OpzionePN].clear();
    procedura_.SerieCambiataDaConfronto = 0;
    // A new selection starts with the input tab alone enabled; AbilitaSchermate opens the others.
    schedaAbilitata_.fill(false);
    schedaAbilitata_[SchedaIngresso] = true;
    MostraPoli();
    Traduci();
}

Form1::~Form1() = default;

// Runs at construction and again at each show, so it has to stay repeatable. The n2 caption must
// follow TraduciForm, which would otherwise overwrite it; with the pole set "2/4/6" the translated
// caption stays.
void Form1::Traduci()
{
    TraduciForm(this);
    // Captions the window writes itself after their key's text.
    if (StatoSelezione.Polarita != QLatin1String("2/4/6"))
        Frame7->setTitle(QStringLiteral("n2 max [min⁻¹]"));
}

void Form1::showEvent(QShowEvent* evento)
{
    // A language chosen on the start screen shows at the next activation.
    Traduci();
    QWidget::showEvent(evento);
}

// Notices the pointer over one of the five pages or tool frames and restores the pictures. The
// event is not consumed: it goes on to the base class in either case, so the watched widget still
// receives it.
bool Form1::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseMove) {
        for (int k = 0; k < 5; ++k) {
            if (oggetto == Pagina[k] || oggetto == Frame4[k]) {
                SSTab1_MouseMove();
                break;
            }
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

// Looks in the cache first, then in the catalogue, and draws the picture if that gives nothing.
// For 4 it tries "AvantiEvidenziato.bmp" and otherwise draws a lit 55 x 28 plate with ">". An
// index missing from the table gives a null pixmap.
QPixmap Form1::ImageList1(int indice)
{
    const auto trovata = immagini_.constFind(indice);
    if (trovata != immagini_.constEnd())
        return *trovata;
    struct Voce {
        int indice;
        const char* file;
        const char* testo;
        int larghezza, altezza;
    };
    static constexpr Voce voci[] = {
        {1, "Indietro.bmp", "<", 55, 28},          {2, "IndietroEvidenziato.bmp", "<", 55, 28},
        {3, "Avanti.bmp", ">", 55, 28},            {4, "AvantiEvidenziato.bmp", ">", 55, 28},
        {5, "Esci.bmp", "X", 55, 28},              {6, "EsciEvidenziato.bmp", "X", 55, 28},
        {13, "Rapporto.bmp", "?", 55, 28},         {14, "RapportoEvidenziato.bmp", "?", 55, 28},
        {17, "FiltroSpento.bmp", "", 20, 20},      {18, "FiltroAcceso.bmp", "", 20, 20},
        {19, "", "", 100, 24},                     {20, "", "", 100, 24},
        {25, "Dxf.bmp", "DXF", 55, 28},            {26, "DxfEvidenziato.bmp", "DXF", 55, 28},
    };
    QPixmap p;
    for (const Voce& v : voci) {
        if (v.indice != indice)
            continue;
        // Entries 19 and 20 have no file name, so they skip the catalogue and are drawn as plain
        // 100 x 24 plates without text.
        if (*v.file)
            p = ImmaginiFinestre::DaCatalogo(QString::fromLatin1(v.file));
        // In the table the lit pictures have even indexes and their unlit partners the odd ones
        // just before, so parity chooses the drawn colour. New pairs must keep to this.
        if (p.isNull())
            p = Disegnata(QSize(v.larghezza, v.altezza), QString::fromLatin1(v.testo), indice % 2 == 0);
    }
    // A null result is cached too, so an unknown index is not searched for again.
    immagini_.insert(indice, p);
    return p;
}

// Sets the odd, unlit pictures on every tool button, which is also how a highlighted button
// returns to rest. Thanks to the cache in ImageList1 it is cheap enough to run on pointer moves.
void Form1::CaricaDisegniBottoni()
{
    for (int k = 0; k < 5; ++k) {
        Image6[k]->setPixmap(ImageList1(3));
        Image7[k]->setPixmap(ImageList1(1));
        Image8[k]->setPixmap(ImageList1(5));
    }
    for (EtichettaCliccabile* dxf : Image31)
        dxf->setPixmap(ImageList1(25));
    Image13->setPixmap(ImageList1(13));
}

// The comparison is exact and case-sensitive: "C" gives 3, "KZ" gives 5, "kz" gives 0. The order
// of the array fixes the numbers, so it must match the tables indexed with them.
int Form1::IndiceSerie(const QString& serie)
{
    static const char* const serieOrdinate[5] = {"A", "S", "C", "F", "KZ"};
    for (int k = 0; k < 5; ++k)
        if (serie == QLatin1String(serieOrdinate[k]))
            return k + 1;
    return 0;
}

// ------------------------------------------------------------------ tabs

int Form1::Scheda() const
{
    return SSTab1->currentIndex();
}

bool Form1::SchedaAbilitata(int scheda) const
{
    // The range test comes first, so an index outside 0 to 4 answers false without reading the
    // array.
    return scheda >= 0 && scheda < 5 && schedaAbilitata_[static_cast<size_t>(scheda)];
}

// Sets all five flags anew rather than adding to them: 2 enables tabs 0, 1 and 2 and disables 3
// and 4. An n out of range changes nothing.
void Form1::AbilitaSchermate(int n)
{
    if (n < 0 || n >= 5)
        return;
    for (int k = 0; k < 5; ++k)
        schedaAbilitata_[static_cast<size_t>(k)] = k <= n;
}

// Closes tab n and those after it and leaves the earlier ones as they were: 2 closes 2, 3 and 4. A
// negative n closes them all.
void Form1::DisabilitaSchermate(int n)
{
    for (int k = qMax(0, n); k < 5; ++k)
        schedaAbilitata_[static_cast<size_t>(k)] = false;
}

void Form1::ImpostaScheda(int scheda)
{
    const int precedente = Scheda();
    // Asking for the tab already on show does nothing, so its entry work is not repeated.
    if (scheda == precedente || scheda < 0 || scheda >= 5)
        return;
    // The limit reached by Next; and a gear unit never enters the gearmotor tabs (1, 3),
    // nor a gearmotor the gear-unit list (4), whatever the limit says.
    if (scheda > StatoSelezione.SchedaMassima)
        return;
    const bool riduttori = procedura_.GrigliaRiduttoriCorrente();
    if ((riduttori && (scheda == SchedaMotoriduttori || scheda == SchedaMotore))
        || (!riduttori && scheda == SchedaRiduttori))
        return;
    // The index changes before the handler runs, because SSTab1_Click takes the tab being entered
    // from Scheda(), not from its argument.
    SSTab1->setCurrentIndex(scheda);
    SSTab1_Click(precedente);
}

void Form1::SSTab1_Click(int)
{
    static const char* const titoli[5] = {"02 LUNARDESTRO GROUP", "03 LUNARDESTRO GROUP", "04 LUNARDESTRO GROUP",
                                          "05 LUNARDESTRO GROUP", "02 LUNARDESTRO GROUP"};
    const int t = Scheda();
    setWindowTitle(QString::fromLatin1(titoli[t]));
    // When the window sits in an MDI area its frame carries a title of its own, which has to
    // follow.
    if (auto* figlia = qobject_cast<QMdiSubWindow*>(parentWidget()))
        figlia->setWindowTitle(windowTitle());
    Frame2->setVisible(t != SchedaMotore);

    switch (t) {
    case SchedaIngresso:
        // While a first entry is pending, tabs 2 to 4 are closed; tab 1 keeps its state.
        if (PrimoIngressoScheda == -1)
            DisabilitaSchermate(2);
        break;
    case SchedaMotoriduttori:
        EntraSchedaLista(false);
        break;
    case SchedaOpzioni:
        if (CaricaSchedaRiduttore == -1)
            Esegui(Estensioni().LoadTab3, *this);
        break;
    case SchedaMotore:
        // The flag is cleared after the load, so coming back to the motor tab does not load it
        // again until something sets it to -1.
        if (PrimoIngressoScheda == -1) {
            Esegui(Estensioni().LoadTab4, *this);
            PrimoIngressoScheda = 0;
        }
        break;
    case SchedaRiduttori:
        EntraSchedaLista(true);
        break;
    default:
        break;
    }
}

// Shared entry of the two list tabs. A pending first entry builds the list from scratch; a return
// reads the same rows again and puts the selected row back.
void Form1::EntraSchedaLista(bool riduttori)
{
    Label69->hide();
    Image32->hide();
    // The series connection is made again, as another window may have left it on
    // another series; the rows on show are read again on the new connection.
    DBSerie.Scollega();
    ControllaEsitoDB(CollegaDBSerie(StatoSelezione.Serie));
    if (!riduttori)
        AzzeraConfigurazioneMotore();
    if (PrimoIngressoScheda == -1) {
        if (riduttori)
            CaricaSchedaRiduttori();
        else
            CaricaSchedaMotoriduttori();
    } else {
        ModelloGriglia& griglia = riduttori ? procedura_.GrigliaRiduttori() : procedura_.GrigliaMotoriduttori();
        QTableView* vista = riduttori ? MSFlexGrid2 : MSFlexGrid1;
        // The row is noted before the grid gets its new recordset, since the reload can lose the
        // current row.
        const int riga = RigaCorrente(*vista);
        // Without a saved statement the grid keeps the rows it has.
        if (!StatoSelezione.SQLGriglia.isEmpty())
            griglia.ImpostaRecordset(EseguiSuSerie(StatoSelezione.SQLGriglia));
        if (riduttori) {
            MostraGrigliaRiduttori();
            SelezionaRiga(vista, riga);
            Esegui(Estensioni().AssegnaColoriLabel, *this);
        } else {
            MostraGrigliaMotoriduttori();
            Esegui(Estensioni().AssegnaColoriLabel, *this);
            // ImpostaGridBaner also commits the row, so it comes after the grid and the colours
            // are in place.
            ImpostaGridBaner(riga);
        }
    }
    if (SelezioneDaApplicazione == -1)
        Image13->show();
    if (riduttori) {
        Esegui(Estensioni().VisualizzaDisegnoUscita, *this, RigheSelezione[1].FormaUscita);
        Esegui(Estensioni().VisualizzaDisegnoEntrata, *this, qint16(2));
        PosizionaFlagFiltriPAM_HS();
        VisualizzaRigaPAM_HS();
        Esegui(Estensioni().DatiPrecedenteSelezionePAM_HS, *this);
    }
}

void Form1::SSTab1_MouseMove()
{
    // The flag stops a pointer move that arrives during a redraw from starting another one.
    if (AggiornamentoDisegnoInCorso != 0)
        return;
    AggiornamentoDisegnoInCorso = -1;
    CaricaDisegniBottoni();
    if (procedura_.GrigliaRiduttoriCorrente())
        PosizionaFlagFiltriPAM_HS();
    else
        PosizionaFlagFiltri();
    Esegui(Estensioni().AggiornaDisegno, *this, Scheda());
    AggiornamentoDisegnoInCorso = 0;
}

void Form1::Image35_Click(int)
{
    ApriHelp();
}
