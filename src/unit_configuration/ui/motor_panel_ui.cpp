// The motor's technical data panel on the motor tab, and the two input-kind labels
// beside the gearmotor list that switch a gearmotor between its compact and IEC motor.
#include "unit_configuration/ui/unit_controls.h"

#include "selection_state/application_record.h"
#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "startup/series_pictures.h"
#include "foundation/ui/clickable_label.h"
#include "foundation/ui/window_kit.h"
#include "foundation/ui/window_pictures.h"
#include "foundation/ui_services.h"
#include "selection_state/designations.h"
#include "selection_state/motor_data.h"
#include "selection_state/records.h"
#include "selection_wizard/ui/row_commit.h"
#include "selection_wizard/ui/wizard_extensions.h"
#include "selection_wizard/ui/wizard_window.h"
#include "unit_configuration/motor_tab.h"
#include "unit_configuration/ui/ui_common.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>

using configurazione_ui::Colore;
using configurazione_ui::ColoreDi;
using configurazione_ui::ImpostaColore;
using kit::Crea;
using kit::Nome;
using kit::R;

// ------------------------------------------------------------------ input kind labels

void ConfigurazioneUnita::Label9_Click(int indice)
{
    // The labels count from 1: label 1 asks for kind "S" and label 2 for "P". Both are recoloured
    // on each click, so the one not clicked loses its chosen colour.
    for (int i = 1; i <= 2; ++i)
        ImpostaColore(f_.Label9[static_cast<size_t>(i)], i == indice ? Colore::Scelto : Colore::NonScelto);
    // The kind by the label, whatever its caption reads in the language in use.
    StatoSelezione.TipoIngresso = indice == 1 ? QStringLiteral("S") : QStringLiteral("P");
    const qint16 n = Riga(false);
    RecSelezione& r = RigheSelezione[static_cast<size_t>(n)];
    const ModelloGriglia& g = f_.Procedura().GrigliaMotoriduttori();
    // Each search gives -1 when the row's grid line has no such motor, so AbilitaComPam gets two
    // plain yes or no answers beside the kind asked for and the row's own changed flag.
    const MotoriRiga m = AbilitaComPam(StatoSelezione.TipoIngresso, r.IngressoCambiato, g.TrovaMotoreC(r.RigaGriglia) != -1,
                                       g.TrovaMotoreM(r.RigaGriglia) != -1);
    // The kind is taken back from the result and may differ from the one clicked. The row's flag
    // and the two enabled states come from the same result, so keep these assignments together.
    StatoSelezione.TipoIngresso = m.tipoIngresso;
    r.IngressoCambiato = m.ingressoCambiato;
    f_.Label9[1]->setEnabled(m.compattoAbilitato);
    f_.Label9[2]->setEnabled(m.iecAbilitato);
    f_.ImpostaGridBaner(f_.RigaCorrente(*f_.MSFlexGrid1));
    // Label9_MouseMove clears the picture when it finds 0 here, so a value other than 0 lets the
    // picture stay while the mouse moves on over the same label.
    f_.RidisegnaIngresso = -1;
}

void ConfigurazioneUnita::Label9_MouseMove(int indice)
{
    // 0 in ultimoIngresso_ means no label has been passed over yet. Going from label 1 to label 2
    // clears the first picture, which would otherwise stay if the second kind has no file to load.
    if ((ultimoIngresso_ != 0 && ultimoIngresso_ != indice) || f_.RidisegnaIngresso == 0)
        f_.Picture1->clear();
    const QString tipo = indice == 1 ? QStringLiteral("S") : QStringLiteral("P");
    for (int k = 1; k <= NumImmaginiMotore; ++k) {
        const RecImmagineIngresso& e = ImmaginiIngressoMotore[static_cast<size_t>(k)];
        if (e.Ingresso != tipo)
            continue;
        // Three stages or more take the first file, fewer take the second.
        const QString file = StatoSelezione.NumeroStadi >= 3 ? e.FileTreStadi : e.FileDueStadi;
        if (!file.isEmpty() && file != QLatin1String("NULL"))
            configurazione_ui::CaricaImmagine(f_.Picture1, PathDati + QStringLiteral("Disegni/BMP_GIF/") + file);
        // The first entry for the kind ends the search even when its file is empty or "NULL"; no
        // later entry is tried.
        break;
    }
    ultimoIngresso_ = indice;
    f_.RidisegnaIngresso = -1;
}

// ------------------------------------------------------------------ technical data

void ConfigurazioneUnita::VisualizzaDatiTecMotore()
{
    // 0 means there are no data for this motor: the panel goes away as a whole and the lines keep
    // their old texts unseen.
    if (CaricaDatiTecMotore(ConfigMotore) == 0) {
        Frame13->hide();
        return;
    }
    Frame13->show();
    // The calculation is an optional hook, so it is tested before it is called. Its 0 is told to
    // the user, but the panel is still filled below.
    if (Estensioni().CalcolaDurataFreno && Estensioni().CalcolaDurataFreno(f_, 1) == 0)
        MsgBox(MessaggioProgramma("FORM1 AVV CALCOLO FRENO"), Pulsanti::Ok);
    const std::vector<RigaDatiTecnici> righe = RigheDatiTecnici(ConfigMotore, StatoSelezione.Polarita, DurataFreno,
                                                                PercentualeFattoreKd, AvviamentiOraAmmessi);
    // The last line starts at 100 + 16 * 250 = 4100 and ends at 4340, just inside the frame's
    // height of 4400. More lines need a taller Frame13.
    constexpr int MaxRighe = 17;
    static const int sinistra[4] = {0, 585, 1500, 2175};
    // The labels are made once: the first call makes 17 lines, later calls find them in RigheDati
    // and skip the loop.
    for (int k = static_cast<int>(RigheDati.size()); k < MaxRighe; ++k) {
        std::array<QLabel*, 4> riga{};
        for (int c = 0; c < 4; ++c) {
            static const char* const nomi[4] = {"Label_testo", "Label_Testo2", "Label_numero", "Label_unita"};
            riga[static_cast<size_t>(c)] = Crea<QLabel>(Frame13, Nome(nomi[c], k),
                                                        R(sinistra[c], 100 + k * 250, c == 2 ? 600 : c == 3 ? 975 : 900, 240));
        }
        riga[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont grassetto = riga[2]->font();
        grassetto.setBold(true);
        riga[2]->setFont(grassetto);
        riga[2]->setStyleSheet(QStringLiteral("background-color: #c0c0c0;"));
        RigheDati.push_back(riga);
    }
    for (int k = 0; k < MaxRighe; ++k) {
        std::array<QLabel*, 4>& riga = RigheDati[static_cast<size_t>(k)];
        const bool piena = k < static_cast<int>(righe.size());
        // An empty record stands in past the end of the data, so texts left by a motor with more
        // lines are wiped.
        const RigaDatiTecnici vuota;
        const RigaDatiTecnici& d = piena ? righe[static_cast<size_t>(k)] : vuota;
        riga[0]->setText(d.nome);
        riga[1]->setText(d.segno);
        riga[2]->setText(d.valore);
        riga[3]->setText(d.unita);
        // A value wider than its cell widens it to the left.
        riga[2]->adjustSize();
        // The right edge stays at 1500 + 600 = 2100. A value 800 wide starts at 1300, while a
        // narrow one keeps 1500 and the full 600. The height is set again because adjustSize
        // changes it too.
        const int destra = Px(sinistra[2] + 600);
        riga[2]->setGeometry(qMin(Px(sinistra[2]), destra - riga[2]->width()), riga[2]->y(),
                             qMax(Px(600), riga[2]->width()), Px(240));
        for (QLabel* l : riga)
            l->setVisible(piena);
    }
}
