// The output pictures beside the lists, their hover preview, and a record's output
// configuration put back onto a list.
#include "unit_configuration/ui/unit_controls.h"

#include "selection_state/application_record.h"
#include "foundation/environment.h"
#include "foundation/numbers.h"
#include "startup/series_pictures.h"
#include "foundation/ui/clickable_label.h"
#include "foundation/ui/window_kit.h"
#include "selection_state/designations.h"
#include "selection_state/records.h"
#include "selection_wizard/ui/wizard_flags.h"
#include "selection_wizard/ui/wizard_window.h"
#include "unit_configuration/output_side.h"
#include "unit_configuration/ui/ui_common.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

using configurazione_ui::AttivaWMF;
using configurazione_ui::Colore;
using configurazione_ui::ImpostaColore;
using configurazione_ui::ImpostaScelta;
using kit::R;
using configurazione_ui::SerieCorrente;

// ------------------------------------------------------------------ pictures

void ConfigurazioneUnita::ImpostaDisegniFlangie(const QString& tabella, qint16 n)
{
    Disegni(false, tabella, n);
}

void ConfigurazioneUnita::ImpostaDisegniFlangiePAM_HS(const QString& tabella, qint16 n)
{
    Disegni(true, tabella, n);
}

// Loads the picture list for a table and row, then shows the pictures of the form in
// StatoSelezione.FormaUscita. `riduttori` chooses which pair of picture labels is used.
void ConfigurazioneUnita::Disegni(bool riduttori, const QString& tabella, qint16 n)
{
    QLabel* immagine = riduttori ? f_.Image29 : f_.Picture2;
    QLabel* aggiuntiva = riduttori ? f_.Image27 : f_.Image4;
    // Must come first: NumBmpUscita and the file names asked below depend on the list it loads.
    CaricaBmpUscita(tabella, n);
    const QString& forma = StatoSelezione.FormaUscita;
    const bool kz = SerieCorrente("KZ");
    if (forma.isEmpty() || (kz && NumBmpUscita == 0))
        return;
    // The word NULL in the list stands for no picture, just like an empty name; in both cases the
    // picture on show is kept.
    const QString file = FileBmpUscita(0, forma);
    if (!file.isEmpty() && file != QLatin1String("NULL"))
        configurazione_ui::CaricaImmagine(immagine, StatoSelezione.DisegnoUscita);
    if (!kz && !SerieCorrente("A"))
        return;
    qint16 posto = 0;
    const QString extra = FileBmpAggiuntivo(posto, forma);
    const bool presente = !extra.isEmpty() && extra != QLatin1String("NULL");
    if (presente)
        configurazione_ui::CaricaImmagine(aggiuntiva, PathDati + QStringLiteral("Disegni/BMP_GIF/") + extra);
    // In series KZ the additional picture is shown or hidden according to the form; in series A
    // this method loads it but leaves its visibility alone.
    if (kz)
        aggiuntiva->setVisible(presente);
}

void ConfigurazioneUnita::Label7_MouseMove(int indice)
{
    AnteprimaUscita(false, indice);
}

void ConfigurazioneUnita::Label70_MouseMove(int indice)
{
    AnteprimaUscita(true, indice);
}

namespace {

// The output picture of a form and, in series A and KZ, its additional picture
// (hidden when the form has none); entry `posto` of the picture list first.
void MostraUscita(QLabel* immagine, QLabel* aggiuntiva, qint16 posto, const QString& forma)
{
    // Unlike Disegni, this uses the picture list already loaded, so a hover neither reloads it nor
    // changes the chosen form.
    const QString cartella = PathDati + QStringLiteral("Disegni/BMP_GIF/");
    const QString file = FileBmpUscita(posto, forma);
    if (!file.isEmpty() && file != QLatin1String("NULL"))
        configurazione_ui::CaricaImmagine(immagine, cartella + file);
    if (!SerieCorrente("A") && !SerieCorrente("KZ")) {
        aggiuntiva->hide();
        return;
    }
    const QString extra = FileBmpAggiuntivo(posto, forma);
    // The order of the tests matters: loading is tried only for a real name, and the label is
    // shown only if the loading succeeded.
    aggiuntiva->setVisible(!extra.isEmpty() && extra != QLatin1String("NULL")
                           && configurazione_ui::CaricaImmagine(aggiuntiva, cartella + extra));
}

// Colours the chosen form's caption. The array has 13 places but the forms use 1 to 12, so place 0
// is skipped.
void ColoraUscite(const std::array<EtichettaCliccabile*, 13>& etichette)
{
    const QString& forma = StatoSelezione.FormaUscita;
    for (int i = 1; i <= 12; ++i) {
        EtichettaCliccabile* l = etichette[static_cast<size_t>(i)];
        ImpostaColore(l, !forma.isEmpty() && l->text() == forma ? Colore::Scelto : Colore::NonScelto);
    }
}

} // namespace

// A hovered form shows its pictures; the choice stays blue.
void ConfigurazioneUnita::AnteprimaUscita(bool riduttori, int indice)
{
    auto& etichette = riduttori ? f_.Label70 : f_.Label7;
    const QString forma = etichette[static_cast<size_t>(indice)]->text();
    // Set before the early return, so it is raised even when the hovered label has no form.
    f_.RidisegnaUscita = -1;
    if (forma.isEmpty())
        return;
    // The label's index is passed on as the place in the picture list, so label 4 looks first at
    // entry 4.
    MostraUscita(riduttori ? f_.Image29 : f_.Picture2, riduttori ? f_.Image27 : f_.Image4, qint16(indice), forma);
    ColoraUscite(etichette);
}

// The pictures and colours of the chosen form back after a hover.
void ConfigurazioneUnita::RipristinaUscita(bool riduttori)
{
    // Undoes AnteprimaUscita: the colours come from the stored form, and its pictures are looked
    // up from entry 0. With no form chosen, the pictures are left as they are.
    ColoraUscite(riduttori ? f_.Label70 : f_.Label7);
    if (!StatoSelezione.FormaUscita.isEmpty())
        MostraUscita(riduttori ? f_.Image29 : f_.Picture2, riduttori ? f_.Image27 : f_.Image4, 0,
                     StatoSelezione.FormaUscita);
}

// ------------------------------------------------------------------ restore

void ConfigurazioneUnita::ImpostaFlangiaAlbero(qint16 n)
{
    ImpostaFlangiaAlbero(false, n);
}

void ConfigurazioneUnita::ImpostaFlangiaAlberoPAM_HS(qint16 n)
{
    ImpostaFlangiaAlbero(true, n);
}

// Brings a list's controls into line with record n. In series KZ that means the flange side and
// the limiter, and the method ends there; in the others it is the shaft first, then the flange.
// Controls are changed through the same methods a click uses, so rows, pictures and designations
// follow.
void ConfigurazioneUnita::ImpostaFlangiaAlbero(bool riduttori, qint16 n)
{
    ControlliUscita& c = Lista(riduttori);
    RecSelezione& r = RigheSelezione[static_cast<size_t>(n)];
    if (!SerieCorrente("KZ")) {
        if (!r.Albero.isEmpty()) {
            c.FrameAlbero->show();
            // A button already checked is passed over, so SceltaAlbero runs only when the shaft on
            // the controls differs from the record's.
            for (int i = 0; i < 3; ++i)
                if (c.Albero[static_cast<size_t>(i)]->text() == r.Albero
                    && !c.Albero[static_cast<size_t>(i)]->isChecked()) {
                    ImpostaScelta(c.Albero[static_cast<size_t>(i)]);
                    SceltaAlbero(riduttori, i);
                }
        } else {
            c.FrameAlbero->hide();
        }
    } else {
        if (!r.Uscita.Flangia.isEmpty()) {
            c.CheckFlangia->hide();
            const QString& lati = r.Uscita.LatiFlangia;
            // 2 is looked for first, so a text with both digits gives side 2. With neither digit
            // the side is 0 and no box is ticked.
            const int lato = lati.contains(u'2') ? 2 : lati.contains(u'1') ? 1 : 0;
            if (lato > 0) {
                c.FrameLatiKZ->show();
                SpuntaLatoKZ(riduttori, lato);
            }
        }
        if (!r.Limitatore.isEmpty()) {
            // A code containing L1 means the first position; anything else means the second.
            const int p = r.Limitatore.contains(QLatin1String("L1")) ? 0 : 1;
            // The position has to be set before the tick below, because Check5_Click writes the
            // record's code from whichever button is checked.
            if (!c.PosizioneLimitatore[static_cast<size_t>(p)]->isChecked()) {
                ImpostaScelta(c.PosizioneLimitatore[static_cast<size_t>(p)]);
                SceltaPosizioneLimitatore(riduttori, p + 1);
            }
            if (!c.Limitatore->isChecked()) {
                ImpostaSpunta(c.Limitatore, true);
                Check5_Click(riduttori ? 1 : 0);
            }
        } else if (c.Limitatore->isChecked()) {
            // Check5_Click reads the box, so it must be unticked before the call.
            ImpostaSpunta(c.Limitatore, false);
            Check5_Click(riduttori ? 1 : 0);
        }
        return;
    }
    if (r.Uscita.Flangia.isEmpty()) {
        // The box is unticked through its handler only if it was ticked; the table without flange
        // and the available flanges are refreshed in either case.
        if (c.CheckFlangia->isChecked()) {
            ImpostaSpunta(c.CheckFlangia, false);
            CheckFlangia_Click(riduttori);
        }
        TabellaSenzaFlangia(riduttori, n);
        c.FrameFlangia->hide();
        FlangieDisponibili(riduttori, n);
        return;
    }
    if (!c.CheckFlangia->isChecked() || c.flange.tipoUscita != r.TipoForma) {
        // The flange frame is hidden, or its sizes are another unit's (the list shows the
        // other selection): a size matched there would change the record's flange. The
        // frame is filled from the catalogue for the record's own unit instead, which
        // ticks the record's flange by its sizes and shows the frame.
        ImpostaSpunta(c.CheckFlangia, true);
        c.CheckFlangia->show();
        FlangieDisponibili(riduttori, n);
        Disegni(riduttori, QStringLiteral("BMP_Out_F"), n);
        AttivaWMF(f_);
        return;
    }
    // Reached only when the flange box is ticked and the sizes listed are for the record's own
    // output type, so the record's flange can be looked up in the list as it stands.
    DopoFlangia(riduttori, n, c.flange.Ripristina(r, StatoSelezione.Serie));
    MostraFlangie(riduttori);
    ImpostaSpunta(c.CheckFlangia, true);
    c.CheckFlangia->show();
    Disegni(riduttori, QStringLiteral("BMP_Out_F"), n);
}

void ConfigurazioneUnita::ColoraLatiFlangia()
{
    // Both lists are coloured from record 1, and only while its Valida is -1.
    const RecSelezione& r = RigheSelezione[1];
    if (r.Valida != -1)
        return;
    // Caption s stands for the digit '1' + s: index 0 looks for 1 in LatiFlangia and index 1 for
    // 2, so both can be coloured at once.
    for (ControlliUscita& c : uscita)
        for (int s = 0; s < 2; ++s)
            ImpostaColore(c.DidascaliaLati[static_cast<size_t>(s)],
                          r.Uscita.LatiFlangia.contains(QChar(u'1' + s)) ? Colore::Scelto : Colore::NonScelto);
}
