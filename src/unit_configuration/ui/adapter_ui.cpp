// The IEC motor adapters of a gear unit with adapter, beside the gear-unit list.
#include "unit_configuration/ui/unit_controls.h"

#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/runtime_error.h"
#include "foundation/ui/clickable_label.h"
#include "foundation/ui/window_kit.h"
#include "foundation/ui/window_pictures.h"
#include "foundation/ui_services.h"
#include "selection_state/designations.h"
#include "selection_state/records.h"
#include "selection_state/text_forms.h"
#include "selection_wizard/typed_input.h"
#include "selection_wizard/ui/wizard_extensions.h"
#include "selection_wizard/ui/wizard_flags.h"
#include "selection_wizard/ui/wizard_window.h"
#include "selection_wizard/wizard_globals.h"
#include "unit_configuration/iec_adapter.h"
#include "unit_configuration/ui/ui_common.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableView>

using kit::R;

namespace {

// Pictures 23 (adapter not chosen) and 24 (chosen) of the window's picture list.
QPixmap CorniceAdattatore(bool scelto)
{
    // The picture list comes first. When it has no such picture, a rounded frame is drawn instead,
    // so the chosen adapter still stands out by its colour.
    QPixmap p = ImmaginiFinestre::DaCatalogo(scelto ? QStringLiteral("AdattatoreAcceso.bmp")
                                                    : QStringLiteral("AdattatoreSpento.bmp"));
    if (!p.isNull())
        return p;
    p = QPixmap(64, 24);
    // A new pixmap has undefined content, so it must be filled before painting or the corners
    // outside the rounded frame would show garbage.
    p.fill(Qt::transparent);
    QPainter pittore(&p);
    pittore.setPen(QColor(20, 50, 120));
    pittore.setBrush(scelto ? QColor(255, 230, 120) : QColor(215, 225, 240));
    pittore.drawRoundedRect(QRectF(0.5, 0.5, 63, 23), 4, 4);
    return p;
}

// A click on the adapter warning "ATTENZIONE".
class ClicAvviso final : public QObject {
public:
    ClicAvviso(QObject* genitore, std::function<void()> azione) : QObject(genitore), azione_(std::move(azione)) {}

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        // The release is consumed, so the label does not handle it as well. Other events go on to
        // the base class.
        if (evento->type() == QEvent::MouseButtonRelease) {
            azione_();
            return true;
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    std::function<void()> azione_;
};

} // namespace

void ConfigurazioneUnita::CreaAdattatori()
{
    // A plain QLabel has no click signal, hence the filter, which this object owns as its parent.
    // Each call adds a new filter and new connections, so running the method twice would make one
    // click act twice.
    f_.Label69->installEventFilter(new ClicAvviso(this, [this] { Label69_Click(); }));
    f_.Label69->setCursor(Qt::PointingHandCursor);
    f_.Label69->setStyleSheet(QStringLiteral("color: #ffff00; font-weight: bold;"));
    f_.Image32->setPixmap(ImmaginiFinestre::DaCatalogo(QStringLiteral("AvvisoAdattatore.bmp")));
    f_.Image32->setScaledContents(true);
    for (int i = 0; i < 2; ++i)
        connect(f_.Option7[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { Option7_Click(i); });
}

void ConfigurazioneUnita::VisualizzaCorniciPam()
{
    // The labels are reused from one unit to the next and their number only grows. Hiding them all
    // first keeps leftovers of a longer list off the page.
    for (QLabel* l : Image_Pam)
        l->hide();
    for (EtichettaCliccabile* l : Label_Pam)
        l->hide();
    f_.Label69->hide();
    f_.Image32->hide();
    const qint16 m = Riga(true);
    RecSelezione& riga = RigheSelezione[static_cast<size_t>(m)];
    const int r = f_.RigaCorrente(*f_.MSFlexGrid2);
    const ModelloGriglia& g = f_.Procedura().GrigliaRiduttori();
    const bool filtrata = FiltroGriglia == -1;
    // A failure is told once and the adapters are left out; the row keeps its adapter.
    try {
        QString predefinito;
        // The default comes from the power and input speed when the grid is filtered, otherwise
        // from its PAM_DEF column. The value typed by the user is taken as the power only when
        // SelezionePerCoppia is 0; otherwise the row's Kw1 is used.
        if (filtrata) {
            const QString potenza = StatoSelezione.SelezionePerCoppia == 0 ? StatoSelezione.ValoreCoppiaPotenza
                                                                           : TestoNumero(riga.Kw1);
            predefinito = AdattatorePredefinitoFiltrato(potenza, StatoSelezione.GiriIngresso);
        } else {
            predefinito = TestoValore(g.Valore(r, g.PosizionaColonna(QStringLiteral("PAM_DEF"))));
        }
        const QString colonna = StatoSelezione.Serie == QLatin1String("KZ") ? QStringLiteral("PAM B5") : QStringLiteral("PAM");
        const std::vector<Adattatore> lista = ListaAdattatori(TestoValore(g.Valore(r, g.PosizionaColonna(colonna))));
        QWidget* pagina = f_.Pagina[Form1::SchedaRiduttori];
        for (size_t i = 0; i < lista.size(); ++i) {
            // A picture and its label are created only for a position not used before. Both
            // vectors grow together, so one index serves both.
            if (i >= Image_Pam.size()) {
                auto* immagine = new QLabel(pagina);
                immagine->setObjectName(QStringLiteral("Image_Pam_") + QString::number(i));
                immagine->setScaledContents(true);
                auto* etichetta = new EtichettaCliccabile(pagina);
                etichetta->setObjectName(QStringLiteral("Label_Pam_") + QString::number(i));
                etichetta->setAlignment(Qt::AlignCenter);
                etichetta->setCursor(Qt::PointingHandCursor);
                QFont carattere = etichetta->font();
                carattere.setBold(true);
                etichetta->setFont(carattere);
                const int k = static_cast<int>(i);
                // k is copied into the handler and stays valid because entries are not removed or
                // reordered here. The adapter behind a position can change, so the click reads
                // caption and mark from the label.
                etichetta->clic = [this, k] { Label_Pam_Click(k); };
                if (i == 0) {
                    immagine->setGeometry(R(3750, 4140, 900, 360));
                } else {
                    // After the previous one, 100 twips apart, or on a new line.
                    const QRect prima = Image_Pam[i - 1]->geometry();
                    const int x = prima.x() + prima.width() + Px(100);
                    // The picture fits when its right edge stays inside the tab. With a tab 400
                    // wide and pictures 60 wide, x = 330 stays on the line, while x = 345 starts a
                    // new one under the first picture.
                    if (f_.SSTab1->width() - prima.width() > x)
                        immagine->setGeometry(x, prima.y(), prima.width(), prima.height());
                    else
                        immagine->setGeometry(Image_Pam[0]->x(), prima.y() + prima.height() + Px(100), prima.width(),
                                              prima.height());
                }
                etichetta->setGeometry(immagine->geometry());
                Image_Pam.push_back(immagine);
                Label_Pam.push_back(etichetta);
            }
            // The mark travels with the label because lista ends with this call and
            // Label_Pam_Click still needs it.
            Label_Pam[i]->setProperty("marca", lista[i].marca);
            Label_Pam[i]->setText(lista[i].didascalia);
            Image_Pam[i]->show();
            Label_Pam[i]->show();
            // Label and picture share one rectangle, so the label has to be on top for its text to
            // be seen and to receive the click.
            Label_Pam[i]->raise();
        }
        const SceltaAdattatori s = ScegliAdattatori(lista, riga.FlangiaIec, predefinito, filtrata);
        // Every picture is redrawn, hidden ones included. An index outside the list lights none of
        // them.
        for (size_t i = 0; i < Image_Pam.size(); ++i)
            Image_Pam[i]->setPixmap(CorniceAdattatore(static_cast<int>(i) == s.scelto));
        // This is the first write to the row, so an error thrown by the reads above leaves its
        // adapter as it was.
        riga.FlangiaIec = s.flangiaPam;
        // The three values are written only together with the warning. Without it they keep what
        // an earlier unit left, and the warning stays hidden.
        if (s.avviso) {
            AdattatorePamUltimo = s.ultimo;
            AdattatorePamPrimo = s.primo;
            PamDefOltreGamma = s.oltreGamma;
            f_.Label69->show();
            f_.Image32->show();
        }
        if (lista.empty())
            MsgBox(MessaggioProgramma("FORM1 AVV 17"),
                   Pulsanti::Ok, {}, IconaMessaggio::Avviso);
    } catch (const ErroreRuntime& e) {
        MsgBox(MessaggioProgramma("FORM1 AVV PAM") + QString::number(e.Numero()), Pulsanti::Ok,
               {}, IconaMessaggio::Informazione);
    }
}

void ConfigurazioneUnita::Label_Pam_Click(int indice)
{
    if (indice < 0 || indice >= static_cast<int>(Label_Pam.size()))
        return;
    for (size_t i = 0; i < Image_Pam.size(); ++i)
        Image_Pam[i]->setPixmap(CorniceAdattatore(static_cast<int>(i) == indice));
    const qint16 m = Riga(true);
    RecSelezione& r = RigheSelezione[static_cast<size_t>(m)];
    EtichettaCliccabile* l = Label_Pam[static_cast<size_t>(indice)];
    // The caption itself is the adapter's code in the row. It is stored before the price update
    // and the form lookup, so both run with the new adapter.
    r.FlangiaIec = l->text();
    AggiornaPrezzo(m);
    if (l->property("marca").toString() == QLatin1String("#")) {
        MsgBox(LeggiMessaggio(QStringLiteral("FORM1 MES PAM 2"), false), Pulsanti::Ok, {}, IconaMessaggio::Avviso);
        NotaAdattatore = LeggiMessaggio(QStringLiteral("RIASS E MORE MES 88"), false);
    } else {
        // Cleared for an unmarked adapter, otherwise the note of a marked one chosen earlier would
        // stay.
        NotaAdattatore.clear();
    }
    if (StatoSelezione.Serie == QLatin1String("KZ")) {
        const FormeAdattatore forme = LeggiFormeAdattatore(r.Tipo, r.Rapporto, r.FlangiaIec);
        // Without a record the form buttons and their frame are left as they are.
        if (forme.trovata) {
            f_.Option7[1]->setEnabled(false);
            if (forme.b14) {
                f_.Option7[1]->setEnabled(true);
            } else {
                // Signals are held back while the button is set, and the form is stored directly,
                // so this step does not start a refresh of its own.
                const QSignalBlocker blocco(f_.Option7[0]);
                f_.Option7[0]->setChecked(true);
                ConfigMotore.FormaFlangia = QStringLiteral("B5");
            }
            // True only when B14 is allowed and was still selected from before: a newly chosen
            // adapter starts from B5. Option7_Click reads the button, so it must be checked before
            // the call.
            if (!f_.Option7[0]->isChecked()) {
                {
                    const QSignalBlocker blocco(f_.Option7[0]);
                    f_.Option7[0]->setChecked(true);
                }
                Option7_Click(0);
            }
            f_.Frame33->show();
            f_.Option7[0]->show();
            f_.Option7[1]->show();
        }
    } else {
        // The flange form is kept for series KZ only, so a value left from that series is removed.
        ConfigMotore.FormaFlangia.clear();
    }
    CaricaRigaSelezione(1);
    f_.VisualizzaDesignazioneRiduttore();
    // While CaricamentoInCorso is -1 the drawing is not refreshed, although row and designation
    // are.
    if (CaricamentoInCorso != -1)
        Esegui(Estensioni().AttivaVisualizzazioneWMF, f_);
}

void ConfigurazioneUnita::Option7_Click(int)
{
    // With ConfrontoPamHs set, a click changes neither the form nor the drawing or designation.
    if (f_.Procedura().ConfrontoPamHs != 0)
        return;
    // The index passed in is ignored and the form follows the state of the first button, so both
    // buttons can share this handler.
    ConfigMotore.FormaFlangia = f_.Option7[0]->isChecked() ? QStringLiteral("B5") : QStringLiteral("B14");
    if (CaricamentoInCorso != -1)
        Esegui(Estensioni().AttivaVisualizzazioneWMF, f_);
    f_.VisualizzaDesignazioneRiduttore();
}
