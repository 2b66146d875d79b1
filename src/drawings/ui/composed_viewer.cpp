/*
 * Shows the parts of the composed dimension drawing together in one shared window.
 * MostraDisegniQuotati loads that window when needed, while AggiornaVisteDisegno acts only on one
 * already loaded; both call CreaDisegniQuotati before LoadPictureMy, which reads the parts back
 * from their files by number. LoadPictureMy passes their natural sizes to DisponiVisteWmf, keeps
 * the places it returns and scales them into the screen. Places stay in twips until Applica turns
 * them into pixels. The window's life is tracked both by FormViewsWMFAperta, set in the
 * constructor and cleared in the destructor, and by the guarded pointer in Istanza.
 */
#include "drawings/ui/composed_viewer.h"

#include "drawings/dimension_drawings.h"
#include "drawings/ui/drawing_picture.h"
#include "drawings/ui/single_viewer.h"
#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/screen_area.h"
#include "foundation/ui/screen_fit.h"
#include "startup/ui/main_frame.h"
#include "foundation/ui_services.h"
#include "selection_state/records.h"
#include "selection_wizard/ui/wizard_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>

qint16 FormViewsWMFAperta = 0;

namespace {

// The guarded pointer turns null when the window is destroyed, whether by closing it
// (WA_DeleteOnClose), by its parent or by ScaricaFormViewsWMF, so CaricaFormViewsWMF can tell that
// it must create a new one.
QPointer<FormViewsWMF>& Istanza()
{
    static QPointer<FormViewsWMF> finestra;
    return finestra;
}

// The design places of the four images, in twips.
constexpr std::array<PostoImmagine, 4> PostiProgetto = {{
    {false, 0, 0, 8880, 3480},
    {false, 2970, 3510, 2805, 2805},
    {false, 90, 6345, 3930, 3270},
    {false, 4365, 6345, 4515, 3300},
}};

// `scala` shrinks the layout into a screen smaller than it. The edges are rounded, not
// the sizes, so that images whose edges meet in the layout stay flush on the screen.
QRect PostoSulloSchermo(const PostoImmagine& posto, double scala)
{
    // Both edges are scaled and rounded, and the size is their difference. The third design place
    // at scale 0.7 runs from 4.2 to 187.6 pixels, so from 4 to 188: it is 184 wide, where rounding
    // its width alone (183.4) would give 183.
    const int x = TwipInPixel(posto.sinistra * scala), y = TwipInPixel(posto.alto * scala);
    return QRect(x, y, TwipInPixel((posto.sinistra + posto.larghezza) * scala) - x,
                 TwipInPixel((posto.alto + posto.altezza) * scala) - y);
}

void Applica(QuadroImmagine* immagine, const PostoImmagine& posto, double scala = 1.0)
{
    immagine->setGeometry(PostoSulloSchermo(posto, scala));
    immagine->setVisible(posto.visibile);
}

} // namespace

FormViewsWMF::FormViewsWMF(QWidget* genitore)
    : QWidget(genitore, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormViewsWMF"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(TitoloVisteWmf({}));
    setAutoFillBackground(true);
    QPalette bianco = palette();
    bianco.setColor(QPalette::Window, Qt::white);
    setPalette(bianco);
    setFixedSize(TwipInPixel(8925), TwipInPixel(9705));
    posti_ = PostiProgetto;
    for (int k = 0; k < 4; ++k) {
        auto* immagine = new QuadroImmagine(this);
        immagine->setObjectName(QStringLiteral("Image") + QString::number(k + 1));
        immagine->setCursor(Qt::PointingHandCursor);
        // The array counts from 0, but the part files and Image_Click count from 1, hence k + 1; k
        // is captured by value so that each image keeps its own number.
        immagine->clic = [this, k] { Image_Click(k + 1); };
        Image[static_cast<size_t>(k)] = immagine;
        Applica(immagine, posti_[static_cast<size_t>(k)]);
    }
    avviso_ = new QLabel(this);
    avviso_->setObjectName(QStringLiteral("avviso"));
    avviso_->setAlignment(Qt::AlignCenter);
    avviso_->setWordWrap(true);
    avviso_->hide();
    FormViewsWMFAperta = -1;
}

FormViewsWMF::~FormViewsWMF()
{
    FormViewsWMFAperta = 0;
}

QSizeF FormViewsWMF::DimensioneTwip() const
{
    return {PixelInTwip(width()), PixelInTwip(height())};
}

void FormViewsWMF::LoadPictureMy(qint16 parti, const QString& didascalia)
{
    avviso_->hide();
    for (QuadroImmagine* immagine : Image)
        immagine->hide();
    // A part that cannot be read keeps an empty size here and is reported; the remaining parts are
    // still loaded and laid out.
    std::array<std::optional<QSizeF>, 4> naturali;
    const int n = std::min<int>(parti, MassimoPartiViste);
    for (int k = 0; k < n; ++k) {
        const QString file = FileParteDisegno(k + 1);
        QuadroImmagine* immagine = Image[static_cast<size_t>(k)];
        if (const std::optional<ImmagineDisegno> letta = ImmagineDisegno::DaFile(file)) {
            immagine->ImpostaImmagine(*letta);
            naturali[static_cast<size_t>(k)] = letta->Naturale();
        } else {
            immagine->Cancella();
            MsgBox(MessaggioProgramma("VERIFICA AVV IMMAGINE") + file, Pulsanti::Ok, {}, IconaMessaggio::Critico);
        }
    }
    // The layout receives the places left by the previous call, and its result replaces them. Only
    // a newly created window starts again from PostiProgetto.
    const DisposizioneViste d =
        DisponiVisteWmf(parti, naturali, posti_, StatoSelezione.Serie == QLatin1String("A"));
    posti_ = d.immagini;
    // Wide parts make the window tall: the whole drawing scales down into the screen,
    // so that no view is out of reach.
    if (d.finestra) {
        // Wanted size and available space are compared in pixels. When the layout gives no window
        // size, this step is skipped and scala_ keeps its earlier value, as does the window's
        // size.
        const QSize spazio = kit::SpazioCliente(this);
        scala_ = FattoreRiduzione(QSizeF(TwipInPixel(d.finestra->width()), TwipInPixel(d.finestra->height())),
                                  QSizeF(spazio));
    }
    for (size_t k = 0; k < 4; ++k)
        Applica(Image[k], posti_[k], scala_);
    if (d.finestra) {
        // Each part's place is rounded to pixels on its own: the window takes the
        // largest of them, so that a part flush with its edge is not cut by a pixel.
        QSize finestra(TwipInPixel(d.finestra->width() * scala_), TwipInPixel(d.finestra->height() * scala_));
        // isHidden() is asked because isVisible() would be false for all images while the window
        // itself is not yet shown. QRect::right() is left + width - 1, so an image at 198 that is
        // 187 wide gives 384 and needs a window 385 wide.
        for (const QuadroImmagine* immagine : Image)
            if (!immagine->isHidden())
                finestra = finestra.expandedTo(QSize(immagine->geometry().right() + 1, immagine->geometry().bottom() + 1));
        setFixedSize(finestra);
    }
    setWindowTitle(TitoloVisteWmf(didascalia));
}

void FormViewsWMF::DisegnoNonDisponibile()
{
    for (QuadroImmagine* immagine : Image) {
        immagine->Cancella();
        immagine->hide();
    }
    avviso_->setText(MessaggioProgramma("VISTE MES NON DISPONIBILE"));
    // The notice covers the window less 10 pixels on each side: 575 by 627 in the initial 595 by
    // 647. The next LoadPictureMy hides it again.
    avviso_->setGeometry(rect().adjusted(10, 10, -10, -10));
    avviso_->show();
    setWindowTitle(TitoloVisteWmf({}));
}

void FormViewsWMF::Image_Click(int k)
{
    const QString file = FileParteDisegno(k);
    // The part is read again from its file rather than taken from the image clicked, and exec()
    // holds this call until the single viewer is closed.
    FormEMF vista(this);
    if (!vista.CaricaFile(file)) {
        MsgBox(MessaggioProgramma("VERIFICA AVV IMMAGINE") + file, Pulsanti::Ok, {}, IconaMessaggio::Critico);
        return;
    }
    vista.exec();
}

FormViewsWMF* FormViewsWMFCorrente()
{
    return Istanza().data();
}

FormViewsWMF* CaricaFormViewsWMF()
{
    if (!Istanza())
        Istanza() = new FormViewsWMF(FramePrincipale());
    return Istanza().data();
}

void ScaricaFormViewsWMF()
{
    // Deleting a null pointer does nothing, so this may be called with no window loaded.
    delete Istanza().data();
}

bool MostraDisegniQuotati(const QString& didascalia)
{
    // Composing comes first: with zero parts the function returns before a viewer is loaded, and
    // one already open is not touched.
    const qint16 n = CreaDisegniQuotati(QStringLiteral("Normale"), QString());
    if (n == 0)
        return false;
    FormViewsWMF* vista = CaricaFormViewsWMF();
    vista->LoadPictureMy(n, didascalia);
    vista->show();
    vista->raise();
    return true;
}

QString DidascaliaVisteDisegno(ConfrontoViste confronto)
{
    if (confronto == ConfrontoViste::Nessuno)
        return {};
    // Both comparing captions start with type and ratio from row 2, separated by blanks; the
    // gear-unit one ends with FlangiaIec, the gearmotor one with AdattatoreIngresso and Motore.
    const RecSelezione& r = RigheSelezione[2];
    const QString inizio = r.TipoForma + QLatin1Char(' ') + TestoNumero(r.Rapporto) + QLatin1Char(' ');
    if (confronto == ConfrontoViste::Riduttori)
        return inizio + r.FlangiaIec;
    return inizio + r.AdattatoreIngresso + QLatin1Char(' ') + r.Motore;
}

void AggiornaVisteDisegno(ConfrontoViste confronto)
{
    FormViewsWMF* vista = FormViewsWMFCorrente();
    if (FormViewsWMFAperta != -1 || !vista)
        return;
    if (CreaDisegniQuotati(QStringLiteral("Normale"), QString()) == 0) {
        vista->DisegnoNonDisponibile();
        return;
    }
    vista->LoadPictureMy(UltimaParteDisegno, DidascaliaVisteDisegno(confronto));
    vista->show();
}

void AggiornaVisteDisegno(bool confronto)
{
    AggiornaVisteDisegno(confronto ? ConfrontoViste::Motoriduttori : ConfrontoViste::Nessuno);
}

ConfrontoViste ConfrontoInCorso(Form1& finestra)
{
    // The gear-unit list keeps its comparison apart from the gearmotor list's box.
    const QString& ingresso = StatoSelezione.TipoIngresso;
    // PAM and HS inputs look only at ConfrontoPamHs, where -1 means comparing; a ticked CONFRONTA
    // has no effect on them. For other inputs a missing CONFRONTA box counts as unticked.
    if (ingresso == QLatin1String("PAM") || ingresso == QLatin1String("HS"))
        return finestra.Procedura().ConfrontoPamHs == -1 ? ConfrontoViste::Riduttori : ConfrontoViste::Nessuno;
    return finestra.CONFRONTA && finestra.CONFRONTA->isChecked() ? ConfrontoViste::Motoriduttori
                                                                 : ConfrontoViste::Nessuno;
}

void AttivaVisualizzazioneWMF(Form1& finestra)
{
    AggiornaVisteDisegno(ConfrontoInCorso(finestra));
}
