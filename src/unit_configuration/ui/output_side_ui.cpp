// The output side beside the two product lists: its controls, the hollow shafts and the
// output flanges with the series A flange position.
#include "unit_configuration/ui/unit_controls.h"

#include "selection_state/application_record.h"
#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "startup/series_pictures.h"
#include "foundation/ui/clickable_label.h"
#include "foundation/ui/translate.h"
#include "foundation/ui/window_kit.h"
#include "foundation/ui/window_pictures.h"
#include "foundation/ui_services.h"
#include "selection_state/designations.h"
#include "selection_state/prices.h"
#include "selection_state/records.h"
#include "selection_wizard/ui/wizard_extensions.h"
#include "selection_wizard/ui/wizard_flags.h"
#include "selection_wizard/ui/wizard_window.h"
#include "unit_configuration/output_side.h"
#include "unit_configuration/ui/ui_common.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>

using configurazione_ui::AttivaWMF;
using configurazione_ui::Colore;
using configurazione_ui::ImpostaColore;
using configurazione_ui::ImpostaScelta;
using kit::Carattere;
using kit::Crea;
using kit::Nome;
using kit::R;
using configurazione_ui::SerieCorrente;

namespace {

// Builds the output side twice, once per product list, and keeps it in step with the selected row.
// Each list has its own ControlliUscita in uscita, and the paired click handlers meet in shared
// methods that take riduttori to tell the lists apart. A click finds its row with Riga, changes
// that row in RigheSelezione, then refreshes the designation, price and pictures as needed. Flange
// ticks pass through the model in ControlliUscita, which MostraFlangie draws and DopoFlangia
// follows up. While CaricamentoInCorso is not 0, a flange choice is not priced, so controls can be
// filled without a calculation at each step.
const QString SerieKZ = QStringLiteral("KZ");

} // namespace

// ------------------------------------------------------------------ the controls

// Geometry in twips: the flange frame between the output forms and the output picture,
// the hollow shaft at the right of the pictures, the worm-series controls where the
// input picture stands in the other series.
void ConfigurazioneUnita::CreaUscita(int lista)
{
    // List 1 holds the gear units and list 0 the gearmotors. The pointers in c stay unset until
    // this has run for that list, so it must run for both before another method uses them.
    const bool riduttori = lista == 1;
    ControlliUscita& c = uscita[static_cast<size_t>(lista)];
    c.riduttori = riduttori;
    QWidget* pagina = f_.Pagina[riduttori ? Form1::SchedaRiduttori : Form1::SchedaMotoriduttori];

    c.FrameAlbero = Crea<QWidget>(pagina, riduttori ? QStringLiteral("Frame26") : QStringLiteral("Frame_albero"),
                                  R(10740, 4560, 1110, 1260));
    c.DidascaliaAlbero = Crea<QLabel>(c.FrameAlbero, riduttori ? QStringLiteral("Label72") : QStringLiteral("Label31"),
                                      R(0, 0, 1110, 420));
    c.DidascaliaAlbero->setText(QStringLiteral("Albero cavo uscita (mm)"));
    c.DidascaliaAlbero->setWordWrap(true);
    c.DidascaliaAlbero->setFont(Carattere(7));
    ImpostaRiduciAlTesto(c.DidascaliaAlbero, 6);
    ImpostaTag(c.DidascaliaAlbero, riduttori ? QStringLiteral("FORM1 STAB L72") : QStringLiteral("FORM1 STAB L31"));
    // The buttons start at 450, 720 and 990 twips, so the last one ends at 1245, inside the
    // frame's 1260. A fourth would need a taller frame.
    for (int i = 0; i < 3; ++i) {
        c.Albero[static_cast<size_t>(i)] = Crea<QRadioButton>(
            c.FrameAlbero, Nome(riduttori ? "Option_Abero_PAM" : "Option_Albero", i), R(60, 450 + i * 270, 1000, 255));
        // Qt emits clicked for a user's click but not for setChecked, so code that selects a
        // button itself has to call the handler's work as well, as AlberiDisponibili does.
        connect(c.Albero[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, riduttori, i] {
            if (riduttori)
                Option_Abero_PAM_Click(i);
            else
                Option_Albero_Click(i);
        });
    }
    // Stays hidden until AlberiDisponibili finds at least one diameter.
    c.FrameAlbero->hide();

    c.CheckFlangia = Crea<QCheckBox>(pagina, riduttori ? QStringLiteral("Check4") : QStringLiteral("Check_flangia"),
                                     R(1800, 4560, 1650, 285));   // left of the flange frame: room for the caption
    c.CheckFlangia->setText(riduttori ? QStringLiteral("Flangia uscita (mm)") : QStringLiteral("Flangia uscita"));
    c.CheckFlangia->setFont(Carattere(7));
    ImpostaTag(c.CheckFlangia, riduttori ? QStringLiteral("FORM1 STAB CK4") : QStringLiteral("FORM1 STAB CKf"));
    connect(c.CheckFlangia, &QCheckBox::clicked, this, [this, riduttori] {
        if (riduttori)
            Check4_Click();
        else
            Check_flangia_Click();
    });
    c.CheckFlangia->hide();
    c.FrameFlangia = Crea<QWidget>(pagina, riduttori ? QStringLiteral("Frame27") : QStringLiteral("Frame_flangia"),
                                   R(2070, 4860, 1380, 1200));
    // The captions stand above the two columns of boxes. DopoNomiUscita shows them for series A
    // only.
    for (int s = 0; s < 2; ++s) {
        c.DidascaliaLati[static_cast<size_t>(s)] = Crea<QLabel>(c.FrameFlangia, Nome(riduttori ? "Label65" : "Label35", s),
                                                                R(s == 0 ? 300 : 660, 0, 240, 240));
        c.DidascaliaLati[static_cast<size_t>(s)]->setText(s == 0 ? QStringLiteral("1") : QStringLiteral("2"));
        ImpostaColore(c.DidascaliaLati[static_cast<size_t>(s)], Colore::NonScelto);
    }
    for (int k = 0; k < 3; ++k) {
        // Rows at 240, 540 and 840 twips; the last ends at 1125 of the frame's 1200.
        const int y = 240 + k * 300;
        // Check boxes do not exclude one another in Qt. One tick per column comes from the model,
        // which keeps a single index for each side, and MostraFlangie writes it back to all three
        // rows.
        QCheckBox* l1 = Crea<QCheckBox>(c.FrameFlangia, Nome(riduttori ? "Option_F_Pam_HS" : "Option_flangia", k),
                                        R(0, y, 660, 285));
        QCheckBox* l2 = Crea<QCheckBox>(c.FrameFlangia, Nome(riduttori ? "Option_F2_PAM_HS" : "Option_flangia2", k),
                                        R(660, y, 240, 285));
        QLabel* m = Crea<QLabel>(c.FrameFlangia, Nome(riduttori ? "Label78" : "Label76", k), R(900, y, 480, 285));
        m->setFont(Carattere(7));
        l1->setFont(Carattere(7));
        c.Lato1[static_cast<size_t>(k)] = l1;
        c.Lato2[static_cast<size_t>(k)] = l2;
        c.Misura[static_cast<size_t>(k)] = m;
        connect(l1, &QCheckBox::clicked, this, [this, riduttori, k] {
            if (riduttori)
                Option_F_Pam_HS_Click(k);
            else
                Option_flangia_Click(k);
        });
        connect(l2, &QCheckBox::clicked, this, [this, riduttori, k] {
            if (riduttori)
                Option_F2_PAM_HS_Click(k);
            else
                Option_flangia2_Click(k);
        });
    }
    // The series A flange position stands under the flange frame: it decides whether a
    // flange can be fitted at all.
    for (int p = 0; p < 2; ++p) {
        auto* l = Crea<EtichettaCliccabile>(pagina, Nome(riduttori ? "Label68B" : "Label68", p),
                                            R(2070 + p * 450, 6075, 400, 240));   // under the flange frame, above the data panel
        // The text is data as well as a caption: PosizioneA_Click stores it in the row's
        // SecondaForma, and other methods compare that with "N". Changing or translating it would
        // change the selection.
        l->setText(p == 0 ? QStringLiteral("N") : QStringLiteral("U"));
        l->setFont(Carattere(10, true));
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(Qt::PointingHandCursor);
        ImpostaColore(l, Colore::NonScelto);
        l->clic = [this, riduttori, p] {
            if (riduttori)
                Label68B_Click(p);
            else
                Label68_Click(p);
        };
        l->hide();
        c.PosizioneA[static_cast<size_t>(p)] = l;
    }
    c.FrameFlangia->hide();

    // Worm series: flange side and torque limiter.
    const int x = riduttori ? 6060 : 5250;
    c.FrameLatiKZ = Crea<QWidget>(pagina, Nome("Frame30", lista), R(x, 4560, 1110, 690));
    c.DidascaliaLatiKZ = Crea<QLabel>(c.FrameLatiKZ, Nome("Label79", lista), R(0, 0, 1110, 390));
    c.DidascaliaLatiKZ->setText(QStringLiteral("Posizione flangia uscita"));
    c.DidascaliaLatiKZ->setWordWrap(true);
    c.DidascaliaLatiKZ->setFont(Carattere(7));
    ImpostaTag(c.DidascaliaLatiKZ, lista == 0 ? QStringLiteral("FORM1 STAB L79 0") : QStringLiteral("FORM1 STAB L79 1"));
    for (int s = 0; s < 2; ++s) {
        const int indice = lista * 2 + s;   // Check6(0..1) gearmotor list, (2..3) gear-unit list
        QCheckBox* b = Crea<QCheckBox>(c.FrameLatiKZ, Nome("Check6", indice), R(s * 540, 405, 270, 270));
        // In the gear-unit list the label numbers run backwards: side 1 is Label80 number 3 and
        // side 2 is number 2, while the boxes count upwards as 2 and 3.
        QLabel* e = Crea<QLabel>(c.FrameLatiKZ, Nome("Label80", lista == 0 ? s : 3 - s), R(s * 540 + 270, 405, 240, 270));
        e->setText(s == 0 ? QStringLiteral("1") : QStringLiteral("2"));
        c.LatoKZ[static_cast<size_t>(s)] = b;
        c.EtichettaLatoKZ[static_cast<size_t>(s)] = e;
        connect(b, &QCheckBox::clicked, this, [this, indice] { Check6_Click(indice); });
    }
    // Side 1 is the starting choice. No click handler runs here, so no row is touched while the
    // window is being built.
    c.LatoKZ[0]->setChecked(true);
    c.FrameLatiKZ->hide();
    c.Limitatore = Crea<QCheckBox>(pagina, Nome("Check5", lista), R(x, 5310, 1110, 285));
    c.Limitatore->setText(QStringLiteral("Lim.Coppia"));
    c.Limitatore->setFont(Carattere(7));
    ImpostaTag(c.Limitatore, lista == 0 ? QStringLiteral("FORM1 STAB CK5 0") : QStringLiteral("FORM1 STAB CK5 1"));
    connect(c.Limitatore, &QCheckBox::clicked, this, [this, lista] { Check5_Click(lista); });
    c.Limitatore->hide();
    // Radio buttons exclude each other within one parent, so the limiter positions need a frame of
    // their own to stay independent of other radio buttons on the page.
    c.FramePosizioniLimitatore = Crea<QWidget>(pagina, Nome("Frame31", lista), R(x, 5610, 1110, 300));
    for (int p = 0; p < 2; ++p) {
        const int indice = lista * 2 + p;   // Option5(0..1) gearmotor list, (2..3) gear-unit list
        c.PosizioneLimitatore[static_cast<size_t>(p)] =
            Crea<QRadioButton>(c.FramePosizioniLimitatore, Nome("Option5", indice), R(p * 540, 0, 540, 285));
        c.PosizioneLimitatore[static_cast<size_t>(p)]->setText(p == 0 ? QStringLiteral("1") : QStringLiteral("2"));
        connect(c.PosizioneLimitatore[static_cast<size_t>(p)], &QRadioButton::clicked, this,
                [this, indice] { Option5_Click(indice); });
    }
    // Position 2 is the starting choice, matching FlangieDisponibili, which falls back to it for a
    // limiter text without "L1".
    c.PosizioneLimitatore[1]->setChecked(true);
    c.FramePosizioniLimitatore->hide();

    // Hover previews of the output forms.
    auto& etichette = riduttori ? f_.Label70 : f_.Label7;
    // The form labels are counted from 1, so element 0 of the array gets no hover handler.
    for (int i = 1; i <= 12; ++i)
        etichette[static_cast<size_t>(i)]->ImpostaMovimento([this, riduttori, i] {
            if (riduttori)
                Label70_MouseMove(i);
            else
                Label7_MouseMove(i);
        });
}

// ------------------------------------------------------------------ common steps

qint16 ConfigurazioneUnita::Riga(bool riduttori) const
{
    // Gives the row a click applies to: 2 while that list is comparing, otherwise 1. The gear-unit
    // flag counts as set only at exactly -1, while the gearmotor flag counts with any true value.
    const ProceduraSelezione& p = f_.Procedura();
    return riduttori ? (p.ConfrontoPamHs == -1 ? qint16(2) : qint16(1)) : (p.Confronta ? qint16(2) : qint16(1));
}

// A price calculation plugged in through the extensions takes precedence; CalcolaPrezziRiga serves
// when none is set.
void ConfigurazioneUnita::AggiornaPrezzo(qint16 n)
{
    if (Estensioni().AggiornaPrezzoMotoriduttore)
        Estensioni().AggiornaPrezzoMotoriduttore(f_, n);
    else
        CalcolaPrezziRiga(n);
}


// Changes the tick without letting the box emit signals; the blocker releases them on return. A
// caller that needs the consequences of the tick must call the click handler itself, as
// FlangieDisponibili does with Check5_Click.
void ConfigurazioneUnita::ImpostaSpunta(QCheckBox* casella, bool spuntata)
{
    const QSignalBlocker blocco(casella);
    casella->setChecked(spuntata);
}

// Switches both lists together, whichever is in front. It shows the limiter with kz without asking
// whether the size offers one, so FlangieDisponibili narrows the choice after calling it.
void ConfigurazioneUnita::ImpostazioniKZ(bool kz)
{
    // The additional picture and the output picture change places; the tests on their
    // places make a second call change nothing.
    const auto scambia = [kz](QLabel* uscita, QLabel* aggiuntiva) {
        // Both places are read before either label moves. Say the output is at 300, the additional
        // picture at 500 and Px(2000) gives 133: with kz they go to 367 and 300, and without it
        // back to 300 and 500. The order of the two places tells which state holds, which needs a
        // starting gap wider than Px(2000).
        const int xUscita = uscita->x();
        const int xAggiuntiva = aggiuntiva->x();
        if (kz && xAggiuntiva > xUscita) {
            aggiuntiva->move(xUscita, aggiuntiva->y());
            uscita->move(xAggiuntiva - Px(2000), uscita->y());
        } else if (!kz && xAggiuntiva < xUscita) {
            uscita->move(xAggiuntiva, uscita->y());
            aggiuntiva->move(xUscita + Px(2000), aggiuntiva->y());
        }
    };
    scambia(f_.Picture2, f_.Image4);
    scambia(f_.Image29, f_.Image27);
    for (ControlliUscita& c : uscita) {
        c.FrameLatiKZ->setVisible(kz);
        c.DidascaliaLatiKZ->setVisible(kz);
        c.Limitatore->setVisible(kz);
        // Each state hides what belongs to the other but does not bring back its own frames. The
        // flange box and frame return through FlangieDisponibili.
        if (kz) {
            c.FrameFlangia->hide();
            c.CheckFlangia->hide();
        } else {
            c.FramePosizioniLimitatore->hide();
        }
    }
    // The worm-series controls take up the place of the input picture, so the two cannot be shown
    // together.
    f_.Picture1->setVisible(!kz);
    f_.Image28->setVisible(!kz);
}

// ------------------------------------------------------------------ hollow shafts

void ConfigurazioneUnita::VisualizzaAlberiDisponibili(qint16 n)
{
    AlberiDisponibili(false, n);
}

void ConfigurazioneUnita::VisualizzaAlberiDisponibiliPAM_HS(qint16 n)
{
    AlberiDisponibili(true, n);
}

// Fills the shaft buttons for row n and commits one of them. SceltaAlbero works out the row again
// with Riga, so n must be the row that Riga gives for this list.
void ConfigurazioneUnita::AlberiDisponibili(bool riduttori, qint16 n)
{
    ControlliUscita& c = Lista(riduttori);
    RecSelezione& r = RigheSelezione[static_cast<size_t>(n)];
    // The gear-unit key comes from the row and the series, the gearmotor key from
    // SelezioneCorrente. For gearmotors, that record must therefore already describe the wanted
    // unit.
    const QString chiave = riduttori ? ChiaveAlberiRiduttori(r, StatoSelezione.Serie)
                                     : ChiaveAlberiMotoriduttori(SelezioneCorrente);
    const QStringList diametri = LeggiAlberiCavi(chiave);
    if (diametri.isEmpty()) {
        // With no hollow shaft on offer the row's old diameter is dropped too, otherwise it would
        // outlive the unit it was chosen for.
        c.FrameAlbero->hide();
        r.Albero.clear();
        return;
    }
    for (int i = 0; i < 3; ++i) {
        QRadioButton* o = c.Albero[static_cast<size_t>(i)];
        // Only the first three diameters can be shown. With two, the third button is hidden and
        // its text emptied.
        const bool offerto = i < diametri.size();
        o->setVisible(offerto);
        o->setText(offerto ? diametri.at(i) : QString());
        o->setFont(Carattere(PuntiDidascaliaAlbero(o->text())));
    }
    // The earlier value is kept and put back, not reset to 0, so a load already under way stays
    // marked. The gearmotor list leaves the flag as it finds it.
    const qint16 prima = CaricamentoInCorso;
    if (riduttori)
        CaricamentoInCorso = -1;
    // The row's present diameter goes into the choice. SceltaAlbero reads the diameter from the
    // button's text, so the texts must be filled before this point, and k must be the index of a
    // filled button.
    const int k = AlberoDaScegliere(diametri, r.Albero);
    ImpostaScelta(c.Albero[static_cast<size_t>(k)]);
    SceltaAlbero(riduttori, k);
    if (riduttori)
        CaricamentoInCorso = prima;
    c.FrameAlbero->show();
}

void ConfigurazioneUnita::Option_Albero_Click(int indice)
{
    SceltaAlbero(false, indice);
}

void ConfigurazioneUnita::Option_Abero_PAM_Click(int indice)
{
    SceltaAlbero(true, indice);
}

// Common end of a user's click and of the automatic choice in AlberiDisponibili. The diameter is
// taken from the button's caption, so what is shown is exactly what the row receives.
void ConfigurazioneUnita::SceltaAlbero(bool riduttori, int indice)
{
    const qint16 n = Riga(riduttori);
    ScegliAlbero(RigheSelezione[static_cast<size_t>(n)], Lista(riduttori).Albero[static_cast<size_t>(indice)]->text(),
                 indice, !riduttori);
    // Only row 1 feeds the current selection and the designation; a choice made on comparison row
    // 2 leaves both alone.
    if (n == 1) {
        CaricaRigaSelezione(1);
        f_.VisualizzaDesignazioneRiduttore();
    }
    AttivaWMF(f_);
}

// ------------------------------------------------------------------ flanges

void ConfigurazioneUnita::VisualizzaFlangiedisponibili(qint16 n)
{
    FlangieDisponibili(false, n);
}

void ConfigurazioneUnita::VisualizzaFlangiedisponibiliPAM_HS(qint16 n)
{
    FlangieDisponibili(true, n);
}

// Draws the flange model on the controls and never reads them back. A click has already flipped
// its box by the time the handler runs, so this also undoes a tick the model did not accept.
void ConfigurazioneUnita::MostraFlangie(bool riduttori)
{
    ControlliUscita& c = Lista(riduttori);
    const ModelloFlangie& m = c.flange;
    const QString blanchi = riduttori ? QStringLiteral("    F") : QStringLiteral("     F");
    for (size_t k = 0; k < 3; ++k) {
        const bool offerta = !m.misure[k].isEmpty();
        // At most one row per side can match its index; an index outside 0 to 2 clears the whole
        // column.
        ImpostaSpunta(c.Lato1[k], m.spuntato1 == static_cast<int>(k));
        ImpostaSpunta(c.Lato2[k], m.spuntato2 == static_cast<int>(k));
        c.Lato1[k]->setText(offerta ? blanchi + LetteraFlangia(static_cast<int>(k)) : QString());
        c.Lato1[k]->setVisible(m.visibile1[k]);
        c.Lato2[k]->setVisible(m.visibile2[k]);
        // A size of "120" is shown as "⌀=120". Without a size the old text stays in the label,
        // which is hidden just below.
        if (offerta)
            c.Misura[k]->setText(QStringLiteral("\u2300=") + m.misure[k]);
        c.Misura[k]->setVisible(offerta);
    }
}

// Offers row n the flanges for its shape and the series, along one of three paths: nothing found,
// the KZ series with its side boxes, or the other series with the flange frame. It can both read
// and change the row, since an earlier flange is kept, replaced or cleared here.
void ConfigurazioneUnita::FlangieDisponibili(bool riduttori, qint16 n)
{
    // Raised so that DopoFlangia does not price the automatic choice; a caller that wants a price
    // asks for it afterwards, as CheckFlangia_Click does. The saved value is put back at the end,
    // which keeps nested loads correct, so an early return must not skip that.
    const qint16 prima = CaricamentoInCorso;
    CaricamentoInCorso = -1;
    ControlliUscita& c = Lista(riduttori);
    RecSelezione& r = RigheSelezione[static_cast<size_t>(n)];
    const QString& serie = StatoSelezione.Serie;
    const OffertaFlangie o = LeggiFlangie(r.TipoForma, serie);
    const bool kz = serie == SerieKZ;
    if (!o.trovata) {
        c.CheckFlangia->hide();
        c.FrameFlangia->hide();
        c.FrameLatiKZ->hide();
        c.DidascaliaLatiKZ->hide();
        // The row must not keep a flange or its dimension when its shape has none on offer.
        r.Uscita.Flangia.clear();
        r.Uscita.QuotaFlangia1 = 0;
        // The torque limiter does not depend on the flange: a KZ unit without flanges may still
        // have one, judged by the current output and size.
        const bool offerto = kz && LimitatoreOfferto(SelezioneCorrente.Uscita, SelezioneCorrente.Grandezza);
        c.Limitatore->setVisible(offerto);
        // A limiter that is no longer offered is unticked and its handler called by hand, because
        // the silent untick alone would not pass the change on.
        if (!offerto && c.Limitatore->isChecked()) {
            ImpostaSpunta(c.Limitatore, false);
            Check5_Click(riduttori ? 1 : 0);
        }
        if (kz)
            for (QRadioButton* p : c.PosizioneLimitatore)
                p->setEnabled(true);
    } else if (kz) {
        // Must come before the tests below: it shows the limiter and the side controls in both
        // lists, and the following lines then hide what this unit does not offer.
        ImpostazioniKZ(true);
        c.CheckFlangia->hide();
        c.FrameLatiKZ->show();
        c.DidascaliaLatiKZ->show();
        for (int s = 0; s < 2; ++s) {
            // The offer names its sides by digit. With "2", side 1 is hidden and unticked and only
            // side 2 remains.
            const bool offerto = o.posizione.contains(QChar(u'1' + s));
            c.LatoKZ[static_cast<size_t>(s)]->setVisible(offerto);
            c.EtichettaLatoKZ[static_cast<size_t>(s)]->setVisible(offerto);
            if (!offerto)
                ImpostaSpunta(c.LatoKZ[static_cast<size_t>(s)], false);
        }
        // The flange goes to a side the unit offers: the row's, else the first.
        const int lato = LatoFlangiaKZ(o.posizione, r);
        // A result of 0 means there is no side to tick.
        if (lato > 0)
            SpuntaLatoKZ(riduttori, lato);
        if (LimitatoreOfferto(SelezioneCorrente.Uscita, SelezioneCorrente.Grandezza)) {
            c.Limitatore->show();
            if (!r.Limitatore.isEmpty()) {
                // Ticked again on the row's own position: a new commit keeps "L1".
                ImpostaScelta(c.PosizioneLimitatore[r.Limitatore.contains(QLatin1String("L1")) ? 0 : 1]);
                ImpostaSpunta(c.Limitatore, true);
                Check5_Click(riduttori ? 1 : 0);
            }
        } else {
            c.Limitatore->hide();
            if (c.Limitatore->isChecked()) {
                ImpostaSpunta(c.Limitatore, false);
                Check5_Click(riduttori ? 1 : 0);
            }
        }
    } else {
        ImpostazioniKZ(false);
        // Enabled first because an earlier series C selection may have left it locked.
        c.CheckFlangia->setEnabled(true);
        c.CheckFlangia->show();
        // Series C is forced to have a flange: the box is ticked and locked, so the ticked path
        // below is the one taken.
        if (serie == QLatin1String("C")) {
            ImpostaSpunta(c.CheckFlangia, true);
            c.CheckFlangia->setEnabled(false);
        }
        auto& etichette = riduttori ? f_.Label70 : f_.Label7;
        if (serie == QLatin1String("A")) {
            // Position N is released before the test, since an earlier form may have locked it.
            c.PosizioneA[0]->setEnabled(true);
            // This has to precede the test on SecondaForma, because the forced choice writes "U"
            // into the row and so makes the flange available. N is then disabled, which stops its
            // clicks.
            if (PosizioneUObbligata(StatoSelezione.FormaUscita, r.TipoForma)) {
                PosizioneA_Click(riduttori, 1);
                c.PosizioneA[0]->setEnabled(false);
            }
            // In position N no flange can be fitted, so the box and form label 4 both go. In the
            // other position the label returns only if it has a text.
            if (r.SecondaForma != QLatin1String("N")) {
                etichette[4]->setVisible(!etichette[4]->text().isEmpty());
            } else {
                ImpostaSpunta(c.CheckFlangia, false);
                c.CheckFlangia->hide();
                etichette[4]->hide();
            }
        }
        // Gearmotors only: a flange already in the row ticks the box again. isVisibleTo asks about
        // visibility within the page, so the answer is the same when another tab is in front; a
        // box hidden above for position N stays unticked.
        if (!riduttori && !r.Uscita.Flangia.isEmpty() && c.CheckFlangia->isVisibleTo(f_.Pagina[1]))
            ImpostaSpunta(c.CheckFlangia, true);
        // The model is filled from the offer and the row first, then drawn, and only then are the
        // consequences carried out, so the designation and pictures follow the final choice.
        if (c.CheckFlangia->isChecked()) {
            const SeguitoFlangia s = c.flange.Riempi(o, r, serie, !riduttori);
            c.flange.tipoUscita = r.TipoForma;
            MostraFlangie(riduttori);
            c.FrameFlangia->show();
            DopoFlangia(riduttori, n, s);
        } else {
            c.FrameFlangia->hide();
            r.Uscita.Flangia.clear();
        }
    }
    CaricamentoInCorso = prima;
}

// Carries out what a flange change entails. The message is shown even when nothing changed, since
// a refused choice needs explaining too; the rest is skipped in that case.
void ConfigurazioneUnita::DopoFlangia(bool riduttori, qint16 n, const SeguitoFlangia& s)
{
    if (!s.messaggio.isEmpty())
        MsgBox(s.messaggio, Pulsanti::Ok, TitoloApplicazione(), IconaMessaggio::Critico);
    if (!s.cambiata)
        return;
    // For example, side 1 on row 2 reloads nothing and leaves the designation alone, but still
    // updates price and pictures. Side 2 reloads the row whichever it is.
    if (s.lato == 2 || n == 1)
        CaricaRigaSelezione(n);
    if (n == 1)
        f_.VisualizzaDesignazioneRiduttore();
    // Skipped while a load is in progress; the caller that raised the flag answers for the price.
    if (CaricamentoInCorso == 0)
        AggiornaPrezzo(n);
    Disegni(riduttori, QStringLiteral("BMP_Out_F"), n);
    AttivaWMF(f_);
}

void ConfigurazioneUnita::Check_flangia_Click()
{
    CheckFlangia_Click(false);
}

void ConfigurazioneUnita::Check4_Click()
{
    CheckFlangia_Click(true);
}

// Ticking lets FlangieDisponibili choose a flange and then prices it; unticking removes the flange
// from the row. Both end with the pictures that suit the result.
void ConfigurazioneUnita::CheckFlangia_Click(bool riduttori)
{
    ControlliUscita& c = Lista(riduttori);
    const qint16 n = Riga(riduttori);
    RecSelezione& r = RigheSelezione[static_cast<size_t>(n)];
    if (c.CheckFlangia->isChecked()) {
        FlangieDisponibili(riduttori, n);
        Disegni(riduttori, QStringLiteral("BMP_Out_F"), n);
        // The flange the frame chose is priced as any other flange choice.
        if (CaricamentoInCorso == 0)
            AggiornaPrezzo(n);
    } else {
        c.FrameFlangia->hide();
        // Cleared before the reload, the designation and the price, so that all three work on a
        // row without a flange.
        r.Uscita.Flangia.clear();
        if (n == 1) {
            CaricaRigaSelezione(1);
            f_.VisualizzaDesignazioneRiduttore();
        }
        AggiornaPrezzo(n);
        TabellaSenzaFlangia(riduttori, n);
    }
    AttivaWMF(f_);
}

// Picks the picture table for a unit without flange: series A in a position other than "N" uses
// BMP_Out_Bis, everything else BMP_OUT.
void ConfigurazioneUnita::TabellaSenzaFlangia(bool riduttori, qint16 n)
{
    const bool bis = SerieCorrente("A") && RigheSelezione[static_cast<size_t>(n)].SecondaForma != QLatin1String("N");
    Disegni(riduttori, bis ? QStringLiteral("BMP_Out_Bis") : QStringLiteral("BMP_OUT"), n);
}

void ConfigurazioneUnita::Option_flangia_Click(int indice)
{
    Lato1_Click(false, indice);
}

void ConfigurazioneUnita::Option_F_Pam_HS_Click(int indice)
{
    Lato1_Click(true, indice);
}

void ConfigurazioneUnita::Option_flangia2_Click(int indice)
{
    Lato2_Click(false, indice);
}

void ConfigurazioneUnita::Option_F2_PAM_HS_Click(int indice)
{
    Lato2_Click(true, indice);
}

// The model decides what the click on side 1 means and changes the row; its full state is then
// redrawn. Clicks are ignored while sceltaFlangiaInCorso_ is set.
void ConfigurazioneUnita::Lato1_Click(bool riduttori, int indice)
{
    if (sceltaFlangiaInCorso_)
        return;
    const qint16 n = Riga(riduttori);
    ControlliUscita& c = Lista(riduttori);
    const SeguitoFlangia s = c.flange.SpuntaLato1(indice, RigheSelezione[static_cast<size_t>(n)], StatoSelezione.Serie);
    MostraFlangie(riduttori);
    DopoFlangia(riduttori, n, s);
}

// Works as Lato1_Click does, but also tells the model whether this is row 1 of the gearmotor list.
void ConfigurazioneUnita::Lato2_Click(bool riduttori, int indice)
{
    if (sceltaFlangiaInCorso_)
        return;
    const qint16 n = Riga(riduttori);
    ControlliUscita& c = Lista(riduttori);
    const SeguitoFlangia s = c.flange.SpuntaLato2(indice, RigheSelezione[static_cast<size_t>(n)], StatoSelezione.Serie,
                                                  !riduttori && n == 1);
    MostraFlangie(riduttori);
    DopoFlangia(riduttori, n, s);
}

void ConfigurazioneUnita::Label68_Click(int indice)
{
    PosizioneA_Click(false, indice);
}

void ConfigurazioneUnita::Label68B_Click(int indice)
{
    PosizioneA_Click(true, indice);
}

// Stores the label's text as the row's position and colours the pair. The colours are set before
// the early return, so a call with the same position still repairs the display.
void ConfigurazioneUnita::PosizioneA_Click(bool riduttori, int indice)
{
    ControlliUscita& c = Lista(riduttori);
    const qint16 n = Riga(riduttori);
    RecSelezione& r = RigheSelezione[static_cast<size_t>(n)];
    const QString prima = r.SecondaForma;
    r.SecondaForma = c.PosizioneA[static_cast<size_t>(indice)]->text();
    for (int p = 0; p < 2; ++p)
        ImpostaColore(c.PosizioneA[static_cast<size_t>(p)], p == indice ? Colore::Scelto : Colore::NonScelto);
    // An unchanged position stops here, which spares the pictures and the grid when DopoNomiUscita
    // or FlangieDisponibili applies it again.
    if (r.SecondaForma == prima)
        return;
    Disegni(riduttori, r.SecondaForma == QLatin1String("N") ? QStringLiteral("BMP_OUT") : QStringLiteral("BMP_Out_Bis"),
            n);
    // The grid of the list concerned is refreshed on its current row, as the position has changed
    // what that row offers.
    if (riduttori)
        f_.ImpostaGridBanerPAM_HS(f_.RigaCorrente(*f_.MSFlexGrid2));
    else
        f_.ImpostaGridBaner(f_.RigaCorrente(*f_.MSFlexGrid1));
}

// The series A flange position and the side captions belong to series A; the row's
// position is applied again to the list shown.
void ConfigurazioneUnita::DopoNomiUscita(bool riduttori)
{
    ControlliUscita& c = Lista(riduttori);
    const bool a = SerieCorrente("A");
    for (size_t i = 0; i < 2; ++i) {
        c.PosizioneA[i]->setVisible(a);
        c.DidascaliaLati[i]->setVisible(a);
    }
    // Anything but "N", an empty text included, selects U.
    if (a)
        PosizioneA_Click(riduttori, RigheSelezione[1].SecondaForma == QLatin1String("N") ? 0 : 1);
}

// Application mode: the gear-unit options the application allows with the chosen form.
void ConfigurazioneUnita::DopoSceltaForma(bool riduttori)
{
    // Application mode is on only at -1; with another value the form choice has no effect on the
    // options.
    if (SelezioneDaApplicazione != -1)
        return;
    // The gear-unit list reads the subtype's table and the gearmotor list the application's. The
    // series goes in with a prefix, so series A is looked up as "SERIEA".
    const auto esclusi =
        ImpostaFormeOpzioni(riduttori ? ApplicazioneCorrente.TabellaSottotipo : ApplicazioneCorrente.TabellaApplicazione,
                            QStringLiteral("SERIE") + StatoSelezione.Serie, StatoSelezione.FormaUscita);
    // One warning for each excluded option, naming it and what excludes it. Both texts go into the
    // message in a single arg call, so a percent sign in the first cannot be taken for the place
    // of the second.
    for (const auto& [codice, escludente] : esclusi)
        MsgBox(LeggiMessaggio(QStringLiteral("FORM1 OPZIONI MES 1"), false).arg(codice, escludente), Pulsanti::Ok,
               LeggiMessaggio(QStringLiteral("USCITA MES 2"), false), IconaMessaggio::Avviso);
}

// Explains the adapter limit: with PamDefOltreGamma at 0 the message ends with the last adapter,
// otherwise a different message ends with the first.
void ConfigurazioneUnita::Label69_Click()
{
    const QString testo = PamDefOltreGamma == 0
                              ? LeggiMessaggio(QStringLiteral("FORM1 MES PAM 3"), false) + u' ' + AdattatorePamUltimo
                              : LeggiMessaggio(QStringLiteral("FORM1 MES PAM 4"), false) + u' ' + AdattatorePamPrimo;
    MsgBox(testo, Pulsanti::Ok, MessaggioProgramma("TITOLO ATTENZIONE"), IconaMessaggio::Avviso);
}
