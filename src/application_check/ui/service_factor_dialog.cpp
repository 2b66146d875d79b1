/*
 * Builds a modal dialog that turns a load class, daily hours, starts per hour and a heavy-duty
 * tick into a service factor. The option buttons, the starts box and the tick all lead to
 * Calcola_E_View_Fa, which gathers the choices afresh, lets CalcolaFattoreApplicazione derive the
 * factor and keeps its text in FattoreApplicazioneCalcolato. The state of that result also decides
 * which labels show and whether OK is enabled. OK passes the kept text to the scriviFattore
 * callback, while Cancel and Escape share one path that ends in AnnullaFattoreApplicazione.
 */
#include "application_check/ui/service_factor_dialog.h"

#include "application_check/service_factor.h"
#include "foundation/environment.h"
#include "foundation/ui/leave_check.h"
#include "foundation/ui/translate.h"
#include "foundation/ui/window_kit.h"
#include "foundation/ui/window_pictures.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

using namespace kit;

namespace {

// The three lines of the heavy-duty box within its width: a smaller font when they are
// longer than the designed box allows.
void AdattaCarattere(QCheckBox* casella)
{
    // The room for text is the box width less the icon size and 12 pixels, so the geometry must be
    // set before this runs.
    const int disponibile = casella->width() - casella->iconSize().width() - 12;
    QFont f = casella->font();
    // Tries sizes in half-point steps, for example 8, 7.5, 7, 6.5 and 6, and stops at the first
    // where the widest line fits. When none fits, f keeps the last size tried, not the original
    // one.
    for (qreal punti = f.pointSizeF(); punti >= 6; punti -= 0.5) {
        f.setPointSizeF(punti);
        const QFontMetrics m(f);
        int larghezza = 0;
        for (const QString& riga : casella->text().split(QLatin1Char('\n')))
            larghezza = std::max(larghezza, m.horizontalAdvance(riga));
        if (larghezza <= disponibile)
            break;
    }
    casella->setFont(f);
}

// An option button's row: the designed 195 twips are below a radio button's own height.
constexpr int AltezzaOpzione = 285;

} // namespace

QString DidascaliaServizioGravoso(int lingua)
{
    // The literals hold accented letters in UTF-8, hence fromUtf8; a Latin-1 conversion would
    // garble them.
    const auto righe = [](const char* a, const char* b, const char* c) {
        return QString::fromUtf8(a) + QLatin1Char('\n') + QString::fromUtf8(b) + QLatin1Char('\n') + QString::fromUtf8(c);
    };
    switch (lingua) {
    case LinguaInglese:
        return righe("Combustion engine drive", "Reversing operation", "Instantaneous overloads");
    case LinguaFrancese:
        return righe("Entrainement par moteur à explosion", "Inversion fréquente du sens de marche",
                     "Fortes surcharges instantanées");
    case LinguaTedesco:
        return righe("Antrieb mittels Verbrennungsmotor", "Häufigem Drehrichtungswechsel", "Kurzfristigen Überlastungen");
    default:
        return righe("Azionamento con motore a scoppio", "Funzionamento alternato",
                     "Sovraccarico applicato in modo istantaneo");
    }
}

FattApplicazione::FattApplicazione(QWidget* genitore) : QDialog(genitore)
{
    setObjectName(QStringLiteral("FattApplicazione"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("LUNARDESTRO GROUP"));
    setFixedSize(Px(6615), Px(3510));
    setModal(true);
    // The 8-point system font the dialog was laid out for (Arial has its metrics).
    QFont sistema(QStringLiteral("Arial"));
    sistema.setPointSizeF(8);
    setFont(sistema);

    Frame1 = Cornice(this, "Frame1", R(0, 0, 3120, 1275), QStringLiteral("Classificazione del carico"), "FATT_APP F1");
    const char* classi[3] = {"Carico uniforme", "Carico con urti moderati", "Carico con forti urti"};
    for (int k = 0; k < 3; ++k) {
        Option1[k] = new QRadioButton(QString::fromLatin1(classi[k]), Frame1);
        Option1[k]->setObjectName(NomeElemento("Option1", k));
        // Rows start at 255, 570 and 885 twips; with a height of 285 each ends 30 twips before the
        // next begins.
        Option1[k]->setGeometry(R(90, 315 * (k + 1) - 60, 2985, AltezzaOpzione));
        ImpostaTag(Option1[k], QStringLiteral("FATT_APP OP1 ") + QString::number(k));
        // clicked fires on the user's action and not on setChecked, so selecting the default below
        // derives no factor while the later widgets are still null.
        connect(Option1[k], &QRadioButton::clicked, this, [this] { Calcola_E_View_Fa(); });
    }
    Option1[0]->setChecked(true);

    Frame3 = Cornice(this, "Frame3", R(0, 1305, 3120, 1275), QStringLiteral("Ore di funzionamento giornaliere"),
                     "FATT_APP F3");
    const char* ore[3] = {"8", "16", "24"};
    for (int k = 0; k < 3; ++k) {
        // The caption doubles as the value: Calcola_E_View_Fa passes the chosen button's text on
        // as the hours, so rewording it changes the input of the calculation.
        Option2[k] = new QRadioButton(QString::fromLatin1(ore[k]), Frame3);
        Option2[k]->setObjectName(NomeElemento("Option2", k));
        Option2[k]->setGeometry(R(90, 315 * (k + 1) - 60, 1680, AltezzaOpzione));
        ImpostaTag(Option2[k], QStringLiteral("FATT_APP OP2 ") + QString::number(k));
        connect(Option2[k], &QRadioButton::clicked, this, [this] { Calcola_E_View_Fa(); });
    }
    Option2[0]->setChecked(true);

    Frame2 = Cornice(this, "Frame2", R(0, 2610, 3120, 870), QStringLiteral("Numero avviamenti ora"), "FATT_APP F2");
    Text1 = new QLineEdit(Frame2);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(R(135, 360, 915, 285));
    ImpostaTag(Text1, QStringLiteral("FATT_APP TX1"));
    // Each key derives the factor anew, silently (a "+" or "," on its way to "+5" or
    // "12,0" is no mistake yet); the starts typed are judged as the box is left.
    connect(Text1, &QLineEdit::textEdited, this, [this] { Calcola_E_View_Fa(); });
    CollegaControlloAllUscita(Text1, [this] { return ProblemaAvviamenti(Text1->text()); });

    Frame4 = Cornice(this, "Frame4", R(3240, 0, 3360, 1275));
    Frame4->hide();
    Check1 = new QCheckBox(Frame4);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(R(120, 240, 3135, 915));
    connect(Check1, &QCheckBox::clicked, this, [this] { Calcola_E_View_Fa(); });

    QFont carattere = sistema;
    carattere.setPointSizeF(9.75);
    Label1 = new QLabel(QStringLiteral("Fattore di applicazione calcolato"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(carattere);
    Label1->setStyleSheet(QStringLiteral("color: #ff0000;"));
    Label1->move(Px(3420), Px(1740));
    ImpostaTag(Label1, QStringLiteral("FATT_APP L1"));
    Label1->hide();
    carattere.setBold(true);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(carattere);
    Label2->setStyleSheet(QStringLiteral("color: #0000ff;"));
    Label2->move(Px(4410), Px(2145));
    Label2->hide();

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(R(5220, 2700, 1320, 285));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(R(5220, 3105, 1320, 285));
    ImpostaTag(Command2, QStringLiteral("FATT_APP C2"));
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    SegnaViaDUscita(Command2);

    // Load.
    Command1->setEnabled(false);
    // Translation comes first, because Check1 has no tag and takes its caption by language. Only
    // then can its font be fitted and Label1 be sized, each to its final text.
    TraduciForm(this);
    Check1->setText(DidascaliaServizioGravoso(LinguaCorrente));
    AdattaCarattere(Check1);
    Label1->adjustSize();
}

// Reads all the controls again instead of tracking what changed, so the handlers can call it in
// any order. The kept factor is overwritten even when nothing was found, which stops OK from
// handing over an older one.
void FattApplicazione::Calcola_E_View_Fa()
{
    SceltaFattoreApplicazione scelta;
    // -1 means no class is chosen; it stays only if no Option1 button is checked.
    scelta.classe = -1;
    for (int k = 0; k < 3; ++k)
        if (Option1[k]->isChecked())
            scelta.classe = k;
    scelta.ore.clear();
    for (QRadioButton* o : Option2)
        if (o->isChecked())
            scelta.ore = o->text();
    scelta.avviamenti = Text1->text();
    scelta.gravoso = Check1->isChecked();

    const FattoreApplicazioneDerivato d = CalcolaFattoreApplicazione(scelta);
    FattoreApplicazioneCalcolato = d.fattore;
    const bool trovato = d.stato == FattoreApplicazioneDerivato::Trovato;
    if (trovato) {
        Label2->setText(d.fattore);
        Label2->adjustSize();
    }
    // Label2 may still hold the text of an earlier factor, so it is hidden unless this derivation
    // found one. For NessunaRiga the caption Label1 shows alone, without a value.
    Label2->setVisible(trovato);
    Label1->setVisible(trovato || d.stato == FattoreApplicazioneDerivato::NessunaRiga);
    Command1->setEnabled(d.okAbilitato());
    // Hiding the frame does not clear the tick: Check1 is read on the next derivation whether it
    // is visible or not.
    Frame4->setVisible(trovato);
}

void FattApplicazione::Command1_Click()
{
    // The dialog closes before the callback runs, so whatever scriviFattore opens or updates does
    // not meet a modal window still on screen. Without a callback OK just closes.
    done(QDialog::Accepted);
    if (scriviFattore)
        scriviFattore(FattoreApplicazioneCalcolato);
}

void FattApplicazione::Command2_Click()
{
    done(QDialog::Rejected);
    AnnullaFattoreApplicazione();
}

// Calls the Cancel handler, which closes through done() and not through reject(), so the override
// does not call itself again.
void FattApplicazione::reject()
{
    Command2_Click();
}
