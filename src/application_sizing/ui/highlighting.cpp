// What the pointer shows: lit buttons, the preview of a group's types or of a type's
// sub-types, frame and figures while the pointer rests on its name, the friction
// tables beside the friction boxes, and the return to the chosen group and type at
// the next move over the window's background. Previews compute their figures on
// copies: only an OK or a chosen type publishes results.
#include "application_sizing/ui/application_window.h"

#include "foundation/file_store.h"
#include "foundation/ui/clickable_label.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>

namespace {

const char* const Ripristino[] = {"Frame1", "Frame2", "Frame9", "Frame11", "Frame_Cremagliera", "Frame_Vite",
                                  "SSPanel1", "Image1", "Frame12", "Frame15", "Frame18", "Frame21"};
// The labels beside a friction box show its table; the others of their frames hide it.
const char* const MostraTabella[] = {"Label110", "Label11(5)", "Label115(1)", "Label115(2)"};
const char* const NascondeTabella[] = {"Label108(0)", "Label108(1)", "Label112", "Label115(0)", "Label11(0)",
                                       "Label11(1)", "Label11(2)", "Label11(3)", "Label11(6)", "Label11(7)",
                                       "Label11(8)", "Label11(9)"};

} // namespace

void Form2::PreparaEvidenziazione()
{
    setMouseTracking(true);
    installEventFilter(this);
    for (const char* nome : Ripristino) {
        QWidget* w = Controllo(QString::fromLatin1(nome));
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    for (const char* nome : MostraTabella)
        Controllo(QString::fromLatin1(nome))->installEventFilter(this);
    for (const char* nome : NascondeTabella)
        Controllo(QString::fromLatin1(nome))->installEventFilter(this);

    for (int i = 0; i < 4; ++i) {
        auto anteprima = [this, i] { AnteprimaGruppo(i); };
        Image2[static_cast<size_t>(i)]->ImpostaMovimento(anteprima);
        Label35[static_cast<size_t>(i)]->ImpostaMovimento(anteprima);
    }
    for (int n = 1; n <= NumeroApplicazioni; ++n)
        LabelTipo[static_cast<size_t>(n)]->ImpostaMovimento([this, n] { AnteprimaTipo(n); });
    for (int k = 0; k < 10; ++k) {
        auto anteprima = [this, k] { AnteprimaSottotipo(k); };
        Image3[static_cast<size_t>(k)]->ImpostaMovimento(anteprima);
        LABEL_APP[static_cast<size_t>(k)]->ImpostaMovimento(anteprima);
    }
    // The OK, RESET, EXIT and forward buttons light up under the pointer.
    const std::pair<const char*, const char*> bottoni[] = {
        {"Image4", "Label9"}, {"Image11", "Label88"}, {"Image12", "Label95"}, {"Image13", "Label107"},
        {"Image8", "Label68"}, {"Image7", "Label70"}};
    for (const auto& [immagine, didascalia] : bottoni) {
        auto* img = Controllo<EtichettaCliccabile>(QString::fromLatin1(immagine));
        auto accendi = [this, img] {
            img->setPixmap(bottoneAcceso_);
            RipristinoPannelli = true;
        };
        img->ImpostaMovimento(accendi);
        Controllo<EtichettaCliccabile>(QString::fromLatin1(didascalia))->ImpostaMovimento(accendi);
    }
    Image6->ImpostaMovimento([this] {
        Image6->setPixmap(avantiAcceso_);
        RipristinoPannelli = true;
    });
}

bool Form2::eventFilter(QObject* oggetto, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::MouseMove:
        if (oggetto->isWidgetType()) {
            Form_MouseMove();
            const QString nome = oggetto->objectName();
            if (nome == QLatin1String("Frame12") || nome == QLatin1String("Frame15") ||
                nome == QLatin1String("Frame18") || nome == QLatin1String("Frame21"))
                Image16->hide();
        }
        break;
    case QEvent::Enter:
        for (const char* nome : MostraTabella)
            if (oggetto->objectName() == QLatin1String(nome))
                Image16->setVisible(!Image16->pixmap().isNull());
        for (const char* nome : NascondeTabella)
            if (oggetto->objectName() == QLatin1String(nome))
                Image16->hide();
        break;
    case QEvent::FocusIn: {
        // The hoists' pole-pair lists follow boxes edited after "Doppia" was chosen,
        // when the user moves into the list. Focus given back by a closing message box
        // or by the list's own popup does not count: with bad boxes the message would
        // reopen itself for ever.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason)
            break;
        for (const int gruppo : {0, 1, 3})
            if (oggetto == Combo_Polarita[static_cast<size_t>(gruppo)])
                RiempiCoppie(gruppo, TipoSelezionato);
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(oggetto, evento);
}

void Form2::AnteprimaGruppo(int indice)
{
    AccendiGruppo(indice);
    VisualizzaPanelloTesti(indice + 1, true);
    AccendiGruppo(indice);
    RipristinoPannelli = true;
}

void Form2::AnteprimaTipo(int numero)
{
    const RecApplicazione& rec = sessione.Record(numero == 6 ? 5 : numero);
    if (!rec.FileSchema.isEmpty()) {
        CreaPanelloImmagini(numero);
        EvidenziaSottotipo(rec, false, false);
        MostraSchema(rec.FileSchema);
        UltimaImmagineSottotipo = rec.FileSchema;
        VisualizzaPanelloImmagini(numero, true);
    } else {
        for (int k = 0; k < 10; ++k) {
            Image3[static_cast<size_t>(k)]->hide();
            LABEL_APP[static_cast<size_t>(k)]->hide();
        }
        Image1->hide();
    }
    // The roller conveyor and the rotary table preview without a later restore.
    if (numero != 13 && numero != 14)
        RipristinoPannelli = true;
}

void Form2::AnteprimaSottotipo(int indice)
{
    const QString file = FileImmagineSottotipo[static_cast<size_t>(indice)];
    if (file.isEmpty() || file == UltimaImmagineSottotipo)
        return;
    UltimaImmagineSottotipo = file;
    MostraSchema(file);
    RipristinoPannelli = true;
    const QString codice = LABEL_APP[static_cast<size_t>(indice)]->text();
    for (EtichettaCliccabile* l : LABEL_APP) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, l->text() == codice ? Qt::white : Qt::black);
        l->setPalette(p);
    }
}

void Form2::Form_MouseMove()
{
    if (!RipristinoPannelli)
        return;
    Image16->hide();
    if (ImmagineSchemaCorrente.isEmpty()) {
        // No sub-type chosen for the type: nothing to bring back but the figures.
        if (!sessione.Calcolata(TipoSelezionato))
            NascondiDatiCalcolati();
        return;
    }
    if (TipoSelezionato == 0) {
        VisualizzaPanelloTesti(0);
    } else {
        CreaPanelloImmagini(TipoSelezionato);
        EvidenziaSottotipo(sessione.Record(TipoSelezionato == 6 ? 5 : TipoSelezionato), true, false);
        if (TipoSelezionato >= 5)
            VisualizzaPanelloImmagini(TipoSelezionato);
    }
    VisualizzaPanelloTesti(GruppoSelezionato);
    MostraSchema(ImmagineSchemaCorrente);
    UltimaImmagineSottotipo = ImmagineSchemaCorrente;
    SpegniBottoni();
    RipristinoPannelli = false;
}
