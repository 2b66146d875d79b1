// The input tab: input kind, frequency, pole set, power, service factor and output
// speed of a gearmotor; input speed, list mode, torque or power, service factor and
// output speed of a gear unit. Every answer hides what depends on it and asks for the
// list to be built again on the next entry.
#include "selection_wizard/ui/wizard_window.h"

#include "selection_state/application_record.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "startup/series_pictures.h"
#include "foundation/ui/clickable_label.h"
#include "foundation/ui/leave_check.h"
#include "foundation/ui/translate.h"
#include "foundation/ui/window_pictures.h"
#include "foundation/ui_services.h"
#include "selection_wizard/typed_input.h"
#include "selection_wizard/ui/wizard_extensions.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// The position is the number of the Command8 button. Entry 0 is blank because the buttons run from
// 1 to 4.
const char* const TipiIngresso[5] = {"", "S", "P", "PAM", "HS"};
// The position is the number of the Option1 button. The same spelling is compared with the
// application's pole set, so changing it here would break that match.
const char* const Polarita[5] = {"2/4/6", "2/4", "2/6", "2/8", "2/12"};
// The position is the number of the Option3 button: button 1, for example, asks for 1400.
constexpr qint32 GiriIngresso[4] = {2800, 1400, 900, 500};

// Separates buttons 3 and 4 (PAM and HS), the gear units, from the two gearmotor inputs. The click
// handler and the enabling of the buttons both rely on it.
bool Riduttore(int i)
{
    return i == 3 || i == 4;
}

// A number with at least `minimo` and at most `massimo` decimals, in the system's format.
QString Decimali(float valore, int minimo, int massimo)
{
    // The number is first written with the most decimals, then trailing zeros are cut. With 1 and
    // 2 decimals, 0.75 stays 0.75, 0.50 becomes 0.5 and 4.00 becomes 4.0.
    QString t = QString::number(static_cast<double>(valore), 'f', massimo);
    // The maximum counts down as zeros are cut, so the loop stops once the minimum number of
    // decimals is left.
    while (massimo-- > minimo && t.endsWith(u'0'))
        t.chop(1);
    // A bare point can be left at the end only when no decimals are required.
    if (t.endsWith(u'.'))
        t.chop(1);
    // QString::number writes a point whatever the system's format, so the separator is swapped
    // last, after the tests above have looked for the point.
    return t.replace(u'.', SeparatoreDecimale);
}

// Gives the catalogue picture when it can be loaded. Otherwise it draws a 150 by 147 tile with the
// input kind written on it, so the button can still be recognised, in a warmer colour when
// pressed.
QPixmap ImmagineIngresso(const QString& file, const QString& tipo, bool premuto)
{
    QPixmap p = file.isEmpty() ? QPixmap() : ImmaginiFinestre::DaCatalogo(file);
    if (!p.isNull())
        return p;
    p = QPixmap(150, 147);
    p.fill(premuto ? QColor(255, 240, 180) : QColor(235, 240, 248));
    QPainter pittore(&p);
    pittore.setPen(QColor(20, 50, 120));
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(28);
    pittore.setFont(f);
    pittore.drawText(p.rect(), Qt::AlignCenter, tipo);
    return p;
}

// The pressed variant of a picture: "b" before the dot of its extension.
QString FilePremuto(const QString& file)
{
    // The folder is dropped and the last dot counts: "x/foto.1.bmp" gives "foto.1b.bmp". A name
    // without a dot gets the "b" at its end.
    const QString nome = QFileInfo(file).fileName();
    const qsizetype punto = nome.lastIndexOf(u'.');
    return punto < 0 ? nome + u'b' : nome.left(punto) + u'b' + nome.mid(punto);
}

} // namespace

void Form1::RiempiPotenze(const QStringList& voci)
{
    // Qt selects the first entry when an empty list is filled. Signals are held back and the index
    // goes back to -1, so that no power counts as chosen until the user picks one.
    const QSignalBlocker blocco(ComboPotenze);
    ComboPotenze->clear();
    ComboPotenze->addItems(voci);
    ComboPotenze->setCurrentIndex(-1);
}

// Hides the questions that follow the input kind, together with the application's values and the
// Next picture. What the boxes contain is not touched.
void Form1::AzzeraDatiSchedaInizialie()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Framedef[1], Framedef[2], FramePW, Frame22, Frame7, Label30,
                                                      Label59, Label58, Label60, Label25, Label24,
                                                      Image6[SchedaIngresso]})
        w->hide();
}

// With false, the two gear-unit buttons are switched off and the S and P buttons stay usable.
// LoadTab1 asks for this in application mode.
void Form1::AbilitaTuttiRiduttori(bool tutti)
{
    for (int i = 1; i <= 4; ++i)
        Command8[i]->setEnabled(tutti || !Riduttore(i));
}

// The two-speed pole sets exist only at 50 Hz; in application mode the pole set is the application's.
void Form1::MostraPoli()
{
    // Reads the frequency from the selection state, so a caller that changes the frequency must do
    // it before calling. At 60 Hz button 0 (2/4/6) is the one left enabled.
    const bool applicazione = SelezioneDaApplicazione == -1;
    Option1[0]->setEnabled(!applicazione);
    for (int j = 1; j < 5; ++j)
        Option1[j]->setEnabled(!applicazione && StatoSelezione.FrequenzaRete != 60);
}

void Form1::RipristinaDisegniInizioOriginali()
{
    // A series without a fourth start picture has no compact gearmotor: its first
    // button goes, and the other three show pictures 1 to 3.
    const bool quattro = NumImmaginiIniziali >= 4;
    // With fewer than four pictures the numbering shifts by one: button 2 takes picture 1 and
    // button 4 takes picture 3. With four, button and picture numbers agree.
    const int primo = quattro ? 1 : 2;
    for (int i = primo; i <= 4; ++i) {
        const int k = i - primo + 1;
        // A picture number past those the series has gives an empty name, for which
        // ImmagineIngresso draws its tile.
        const QString file = k <= NumImmaginiIniziali ? ImmaginiIniziali[static_cast<size_t>(k)].File : QString();
        Command8[i]->setPixmap(ImmagineIngresso(file, QString::fromLatin1(TipiIngresso[i]), false));
    }
    Command8[1]->setVisible(quattro);
    DidascaliaCommand8[1]->setVisible(quattro);
}

// Brings the tab back to its unanswered state: normal button pictures, powers supplied afresh by
// the procedure, and empty service factor and output speed.
void Form1::LoadTab1()
{
    RipristinaDisegniInizioOriginali();
    RiempiPotenze(procedura_.LoadTab1());
    Text_FA->clear();
    Text_n2->clear();
    Range_n2->hide();
    // An application starts with the later questions hidden and gear units unavailable. Without
    // one, all four inputs are offered and just the labels for the application's values are
    // hidden.
    if (SelezioneDaApplicazione == -1) {
        AzzeraDatiSchedaInizialie();
        AbilitaTuttiRiduttori(false);
    } else {
        AbilitaTuttiRiduttori(true);
        for (QWidget* w : std::initializer_list<QWidget*>{Label58, Label60, Label30, Label59, Label25, Label24})
            w->hide();
    }
}

// Stores the input kind through the procedure, then shows either the gearmotor or the gear-unit
// questions. In application mode the gearmotor branch also fills in the answers the application
// already gives.
void Form1::Command8_Click(int i)
{
    if (i < 1 || i > 4)
        return;
    const QString tipo = QString::fromLatin1(TipiIngresso[i]);
    // Read before the input kind is stored, so the gear-unit branch below tests the frequency that
    // was in force at the click.
    const qint16 frequenzaPrima = StatoSelezione.FrequenzaRete;
    const QStringList potenze = procedura_.ScegliTipoIngresso(tipo);
    Image6[SchedaIngresso]->hide();

    // Follows the shifted pictures of series KZ when its first button is hidden: button 3 then
    // uses picture 2. isVisibleTo asks about the button's own state, so the answer does not depend
    // on the window being on screen yet.
    const int k = StatoSelezione.Serie == QLatin1String("KZ") && !Command8[1]->isVisibleTo(this) ? i - 1 : i;
    const QString file = k >= 1 && k <= NumImmaginiIniziali ? ImmaginiIniziali[static_cast<size_t>(k)].File : QString();
    StatoSelezione.DisegnoTipoIngresso = PathDati + QStringLiteral("Disegni/BMP_GIF/") + file;
    PrimoIngressoScheda = -1;
    AbilitaSchermate(0);
    // All the buttons go back to their normal picture first, otherwise the one pressed earlier
    // would still look pressed.
    RipristinaDisegniInizioOriginali();
    // The pressed button shows the "b" variant of its picture.
    Command8[i]->setPixmap(ImmagineIngresso(file.isEmpty() ? QString() : FilePremuto(file), tipo, true));

    if (!Riduttore(i)) {
        Framedef[1]->show();
        Frame2->show();
        // These are the powers returned when the input kind was stored. In application mode
        // Option1_Click below may replace them with those of the application's pole set.
        RiempiPotenze(potenze);
        Image31[0]->show();
        Label37[0]->show();
        Image31[1]->hide();
        Label37[1]->hide();
        Framedef[2]->show();
        FramePW->show();
        Frame22->hide();
        Frame7->hide();
        Text_FA->clear();
        Text_n2->clear();
        Range_n2->hide();
        Frame_motoriduttori->show();
        Frame_PAM_HS->hide();
        if (SelezioneDaApplicazione == -1) {
            Label58->show();
            Label30->show();
            // Checking a button from code emits no clicked signal, so the handler is called
            // directly. It refills the powers and clears the choice, which is why it has to run
            // before the power is selected further down.
            for (int j = 0; j < 5; ++j) {
                if (ApplicazioneCorrente.Polarita == QLatin1String(Polarita[j])) {
                    Option1[j]->setChecked(true);
                    Option1_Click(j);
                }
            }
            MostraPoli();
            // The power required is kept for the series. For KZ it is worked out again from the
            // pole set, so this has to follow the loop that sets the pole set.
            QString potenza = PotenzaSerieApplicazione[static_cast<size_t>(IndiceSerie(StatoSelezione.Serie))];
            if (StatoSelezione.Serie == QLatin1String("KZ"))
                potenza = CalcolaKW_Applicazioni_KZ(potenza, StatoSelezione.Polarita);
            Label58->setText(QStringLiteral("Pr1 = ") + potenza);
            Label25->setText(Decimali(ConvertiNumero(PotenzaRichiesta), 1, 2));
            // The pole set 2/4/6 has its own wording. The other sets take the "B" variants of the
            // two texts, here and for Label59.
            const bool singola = StatoSelezione.Polarita == QLatin1String("2/4/6");
            MostraRidotto(Label24, LeggiTestoBreve(singola ? QStringLiteral("FORM1 STAB L24") : QStringLiteral("FORM1 STAB L24B"), false));
            Label24->show();
            Label25->show();
            // The entries are gathered into a list to look up the application's power. A negative
            // result means the power is not offered, and the choice is then left to the user.
            const int voce = IndiceComboTesto([this] {
                QStringList v;
                for (int n = 0; n < ComboPotenze->count(); ++n)
                    v << ComboPotenze->itemText(n);
                return v;
            }(), potenza);
            if (voce >= 0) {
                // The signals are held back because the handler is called by hand just after, so
                // that the power is processed a single time.
                const QSignalBlocker blocco(ComboPotenze);
                ComboPotenze->setCurrentIndex(voce);
                ComboPotenze_Click();
            }
            // Besides being shown, this text is what Text_FA_Change copies into an empty output
            // speed box once a service factor is typed.
            Label60->setText(Decimali(ConvertiNumero(GiriRichiesti), 1, 1));
            Label60->show();
            MostraRidotto(Label59, LeggiTestoBreve(singola ? QStringLiteral("FORM1 STAB L59") : QStringLiteral("FORM1 STAB L59B"), false));
            Label59->show();
        } else {
            MostraPoli();
        }
    } else {
        // A gear unit has no motor: 50 Hz, and the filter columns without the 60 Hz names.
        if (frequenzaPrima == 60)
            procedura_.ScegliFrequenza(50);
        {
            // The procedure has already been told about the frequency, so the 50 Hz button is
            // checked without signalling a change.
            const QSignalBlocker blocco(Option50[0]);
            Option50[0]->setChecked(true);
        }
        Framedef[1]->hide();
        Frame2->hide();
        Image31[1]->show();
        Label37[1]->show();
        Image31[0]->hide();
        Label37[0]->hide();
        Frame23->show();
        Frame_motoriduttori->hide();
        Frame_PAM_HS->show();
        for (QWidget* w : std::initializer_list<QWidget*>{Frame15, Frame18, Frame24, Frame14, Label62})
            w->hide();
        // The input speed must be asked again for the new kind of gear unit. Its dependent frames
        // were hidden above, and the values typed in them are cleared below.
        DeselezionaTutti({Option3[0], Option3[1], Option3[2], Option3[3]}, gruppoOption3_);
        // Forgets the last speed, otherwise Option3_Click would ignore a click on the same speed
        // as before.
        giriScelti_ = -1;
        Text1->clear();
        Text2->clear();
        Combo1->clear();
        // The fourth speed, 500, is offered for HS and not for PAM.
        Option3[3]->setVisible(tipo == QLatin1String("HS"));
    }
    // Both captions are built from the selection state, so they are refreshed after the input kind
    // and frequency have been settled.
    VisualizzaDesignazioneRiduttore();
    VisualizzaDesignazioneMotore();
    AggiornamentoDisegnoInCorso = 0;
    RidisegnaIngresso = -1;
}

// Leaves no radio button of the group checked. Empty places in the array are skipped.
void Form1::DeselezionaTutti(const std::array<QRadioButton*, 4>& gruppo, QButtonGroup* esclusivo)
{
    // An exclusive Qt group refuses to uncheck its checked button, so exclusivity is lifted for
    // the loop and restored after it.
    esclusivo->setExclusive(false);
    for (QRadioButton* o : gruppo) {
        if (!o)
            continue;
        const QSignalBlocker blocco(o);
        o->setChecked(false);
    }
    esclusivo->setExclusive(true);
}

// Something asked earlier changed: what follows must be asked again, and the list is
// built afresh on the next entry.
void Form1::IngressoCambiato()
{
    // Since this hides the Next picture, a handler whose answer completes the tab must show the
    // picture after calling here, as Option4_Click does for the whole list.
    PrimoIngressoScheda = -1;
    AbilitaSchermate(0);
    Image6[SchedaIngresso]->hide();
}

// Stores the frequency, refills the powers for it and hides the service factor and output speed,
// which depended on the old power.
void Form1::Option50_Click(int j)
{
    if (j == 1) {
        // The two-speed sets do not exist at 60 Hz, so the pole set moves to 2/4/6 before the
        // frequency changes. The powers filled by that handler are then replaced by the 60 Hz
        // ones.
        Option1[0]->setChecked(true);
        Option1_Click(0);
        RiempiPotenze(procedura_.ScegliFrequenza(60));
    } else {
        RiempiPotenze(procedura_.ScegliFrequenza(50));
    }
    // Must follow ScegliFrequenza, because the buttons are enabled from the stored frequency.
    MostraPoli();
    Frame22->hide();
    Frame7->hide();
    IngressoCambiato();
}

void Form1::Option1_Click(int j)
{
    if (j < 0 || j > 4)
        return;
    RiempiPotenze(procedura_.ScegliPolarita(QString::fromLatin1(Polarita[j])));
    // A two-speed set has more than one output speed, so the box then asks for the highest.
    Frame7->setTitle(j == 0 ? QStringLiteral("n2 [min⁻¹]") : QStringLiteral("n2 max [min⁻¹]"));
    Frame22->hide();
    Frame7->hide();
    IngressoCambiato();
}

void Form1::ComboPotenze_Click()
{
    // The text is empty when no power is selected, and there is nothing to store then.
    const QString voce = ComboPotenze->currentText();
    if (voce.isEmpty())
        return;
    IngressoCambiato();
    const bool tabella = procedura_.ScegliPotenza(voce);
    // A new power makes the old service factor and output speed meaningless: both are emptied and
    // the speed box stays hidden until a factor is typed.
    Frame7->hide();
    Text_FA->clear();
    Text_n2->clear();
    Range_n2->hide();
    // A power without a gearmotor table was told to the user: nothing to go on with.
    Frame22->setVisible(tabella);
}

void Form1::Text_FA_KeyPress()
{
    // Opens the output speed at the first key. In application mode the class, starts and hours
    // kept with the motor are reset too, since the factor is now being typed by hand.
    Frame7->show();
    if (SelezioneDaApplicazione == -1) {
        Label60->show();
        Label59->show();
        ConfigMotore.ClasseCarico.clear();
        ConfigMotore.AvviamentiOra = QStringLiteral("0");
        ConfigMotore.OreGiorno.clear();
    }
    AbilitaSchermate(0);
}

void Form1::Text_FA_Change()
{
    const QString testo = Text_FA->text();
    // The procedure stores the factor and returns the range of output speeds. An empty range hides
    // its label.
    const QString range = procedura_.ImpostaFattoreServizio(testo);
    if (!testo.isEmpty())
        Frame7->show();
    Range_n2->setText(range);
    Range_n2->setVisible(!range.isEmpty());
    PrimoIngressoScheda = -1;
    // The application already knows its output speed, so a factor is enough to go on. The speed is
    // copied only into an empty box, which keeps one the user has typed, and the return avoids the
    // clearing below.
    if (SelezioneDaApplicazione == -1) {
        if (testo.isEmpty()) {
            Image6[SchedaIngresso]->hide();
        } else {
            Image6[SchedaIngresso]->show();
            if (Text_n2->text().isEmpty())
                Text_n2->setText(Label60->text());
        }
        return;
    }
    // Every change of the service factor asks for the output speed again.
    Text_n2->clear();
    // Next comes back through Text_n2_Change when a new speed is typed.
    Image6[SchedaIngresso]->hide();
}

void Form1::Text_n2_Change()
{
    PrimoIngressoScheda = -1;
    AbilitaSchermate(0);
    // Any text that is not blank offers Next here. The value itself is checked when the box is
    // left.
    Image6[SchedaIngresso]->setVisible(!Text_n2->text().trimmed().isEmpty());
}

// Clicks on the speed already in force are ignored, so they do not wipe the torque, factor and
// output speed typed for it.
void Form1::Option3_Click(int j)
{
    if (j < 0 || j > 3 || !Option3[j]->isChecked() || j == giriScelti_)
        return;
    giriScelti_ = j;
    // The text returned depends on the speed and on torque or power. It is written now but stays
    // hidden until Option4_Click shows it.
    Label62->setText(procedura_.ScegliGiriIngresso(GiriIngresso[j], Option_Selezione[0]->isChecked()));
    Frame24->show();
    Text1->clear();
    Text2->clear();
    Combo1->clear();
    Range_fs->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{Frame15, Frame18, Frame14, Label62})
        w->hide();
    IngressoCambiato();
    // The list mode has to be chosen again for the new speed, and the exclusive group must be
    // opened to uncheck it.
    gruppoOption4_->setExclusive(false);
    for (QRadioButton* o : Option4) {
        const QSignalBlocker blocco(o);
        o->setChecked(false);
    }
    gruppoOption4_->setExclusive(true);
}

// Choice 0 asks for a torque or power to filter the list. Choice 1 takes the whole list and needs
// no further answer, so Next appears at once.
void Form1::Option4_Click(int j)
{
    IngressoCambiato();
    procedura_.ScegliModoGriglia(j == 0);
    if (j == 1) {
        for (QWidget* w : std::initializer_list<QWidget*>{Frame15, Frame18, Frame14, Label62})
            w->hide();
        Image6[SchedaIngresso]->show();
        return;
    }
    Frame14->show();
    Label62->show();
    // A value typed before goes through the check again, which reopens the service factor if the
    // value is accepted.
    if (!Text1->text().isEmpty())
        Text1_Change();
}

void Form1::Option_Selezione_Click(int j)
{
    const bool perCoppia = j == 0;
    // Nothing is done when the button is not checked or the state already agrees, for example
    // button 0 while SelezionePerCoppia is -1.
    if (!Option_Selezione[j]->isChecked() || (StatoSelezione.SelezionePerCoppia == -1) == perCoppia)
        return;
    Label62->hide();
    Label62->setText(procedura_.ScegliSelezionePer(perCoppia));
    Label62->show();
    // The value typed stays, but it is a torque now, or a power: it is checked again.
    if (!Text1->text().isEmpty())
        Text1_Change();
}

// Typing a new value closes the output speeds and drops the factor that belonged to the old value.
void Form1::Text1_KeyPress()
{
    Frame18->hide();
    Text2->clear();
    Combo1->clear();
}

void Form1::Text1_Change()
{
    const QString range = procedura_.ImpostaValoreCoppiaPotenza(Text1->text());
    // The procedure leaves the stored value empty when it refuses the text, so this test has to
    // come after the call above.
    const bool valido = !StatoSelezione.ValoreCoppiaPotenza.isEmpty();
    Range_fs->setText(range);
    Range_fs->setVisible(!range.isEmpty());
    Text2->clear();
    Combo1->clear();
    IngressoCambiato();
    // A value refused (no number, 0, outside the range) goes no further: no service
    // factor, no output speeds, no Next until it is mended.
    Frame15->setVisible(valido);
    Frame18->hide();
    // The hint turns red for a value that was typed and refused. An empty box keeps the normal
    // colour.
    Label62->setStyleSheet(valido || Text1->text().isEmpty() ? QString() : QStringLiteral("color: #c00000;"));
}

void Form1::Text1_LostFocus()
{
    if (Text1->text().isEmpty())
        return;
    // The check is passed as a function that reads the box when it runs. An empty box is not
    // checked at all.
    ControllaCasellaAllUscita(Text1, [this] { return procedura_.ProblemaValoreCoppiaPotenza(Text1->text()); });
    Image6[SchedaIngresso]->hide();
}

void Form1::Text2_Change()
{
    Frame18->show();
    IngressoCambiato();
    const QString testo = Text2->text();
    // The old speeds go before the blank test, so clearing the factor also leaves no speed to
    // choose.
    Combo1->clear();
    if (testo.trimmed().isEmpty())
        return;
    const RangeN2Riduttori range = procedura_.ImpostaFattoreServizioRiduttore(testo);
    // Filling the list must not count as choosing a speed. Index -1 undoes the first entry that Qt
    // selects by itself.
    const QSignalBlocker blocco(Combo1);
    Combo1->addItems(range.giri);
    Combo1->setCurrentIndex(-1);
}

void Form1::Text2_LostFocus()
{
    // Leaving the box runs the procedure's own check of the service factor, as the other typed
    // boxes do with theirs.
    ControllaCasellaAllUscita(Text2, [this] { return procedura_.ProblemaFattoreServizioRiduttore(Text2->text()); });
}

void Form1::Text_FA_LostFocus()
{
    ControllaCasellaAllUscita(Text_FA, [this] { return procedura_.ProblemaFattoreServizio(Text_FA->text()); });
}

void Form1::Text_n2_LostFocus()
{
    // The output speed is checked by a free function and needs nothing from the procedure.
    ControllaCasellaAllUscita(Text_n2, [this] { return ProblemaGiriUscita(Text_n2->text()); });
}

// The output speed is the last answer for a filtered gear-unit list, so choosing one offers Next.
void Form1::Combo1_Click()
{
    if (Combo1->currentText().isEmpty())
        return;
    PrimoIngressoScheda = -1;
    AbilitaSchermate(0);
    Image6[SchedaIngresso]->show();
}

void Form1::Label15_Click()
{
    // Works as a switch on the label's current width. Widening sets it to 11740 units, above the
    // limit of 6000, so the next click takes the other branch.
    if (Label15->width() < Px(6000)) {
        // The positions are saved at the moment of widening, and the second click restores exactly
        // these.
        frame2Sinistra_ = Frame2->x();
        frame2Larghezza_ = Frame2->width();
        label15Larghezza_ = Label15->width();
        Frame2->setGeometry(0, Frame2->y(), Px(11910), Frame2->height());
        Label15->resize(Px(11740), Label15->height());
        // The widened frame covers its neighbours, so it has to be brought in front of them.
        Frame2->raise();
    } else {
        Frame2->setGeometry(frame2Sinistra_, Frame2->y(), frame2Larghezza_, Frame2->height());
        Label15->resize(label15Larghezza_, Label15->height());
    }
}

void Form1::Label61_Click()
{
    // The false asks for the gearmotor's factor and the true in Label64_Click for the gear unit's.
    // Nothing happens when the dialog has not been set.
    Esegui(Estensioni().FattApplicazione, *this, false);
}

void Form1::Label64_Click()
{
    Esegui(Estensioni().FattApplicazione, *this, true);
}
