/*
 * Fills the lubrication part of a wizard page: the plug drawing for the mounting position, a
 * legend with one row per plug entry, and the oil quantity. CreazioneLubrificante refreshes all of
 * it from the current selection, and Nascondi takes it out of view. The labels belong to the page;
 * legend rows are added when a position needs more and then kept hidden for reuse.
 */
#include "drawings/ui/lubrication_panel.h"

#include "drawings/metafile_class.h"
#include "drawings/position_drawings.h"
#include "drawings/ui/drawing_picture.h"
#include "drawings/ui/wizard_pictures_ui.h"
#include "foundation/language.h"
#include "foundation/ui_services.h"
#include "selection_state/records.h"

#include <QFileInfo>
#include <QLabel>

namespace {

// Creates a hidden label at a place in twips. A width above zero makes a value box of fixed size;
// without one it is a plain caption, which the caller sizes to its text.
QLabel* Etichetta(QWidget* pagina, const QString& nome, int sinistra, int alto, int larghezza = 0, int altezza = 0)
{
    auto* l = new QLabel(pagina);
    l->setObjectName(nome);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(9.75);
    l->setFont(f);
    if (larghezza > 0) {
        // A value box: grey, right-aligned, fixed size.
        l->setGeometry(TwipInPixel(sinistra), TwipInPixel(alto), TwipInPixel(larghezza), TwipInPixel(altezza));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setAutoFillBackground(true);
        QPalette grigio = l->palette();
        grigio.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
        l->setPalette(grigio);
    } else {
        l->move(TwipInPixel(sinistra), TwipInPixel(alto));
    }
    l->hide();
    return l;
}

// Plug drawing box, in twips.
constexpr qint32 LarghezzaTappi = 6850;
// The box offered to the plug drawing when CreazioneLubrificante has it displayed.
constexpr qint32 AltezzaTappi = 6000;
constexpr int DistanzaRighe = 100;

} // namespace

// Creates the first legend row here because AggiungiRiga takes its position from an existing one.
PannelloLubrificazione::PannelloLubrificazione(QWidget* pagina) : QObject(pagina), pagina_(pagina)
{
    setObjectName(QStringLiteral("PannelloLubrificazione"));
    Image5 = new QLabel(pagina);
    Image5->setObjectName(QStringLiteral("Image5"));
    Image5->move(TwipInPixel(4995), TwipInPixel(1080));
    Image5->hide();
    Label_olio[0] = Etichetta(pagina, QStringLiteral("Label_olio_0"), 5445, 4590);
    Label_olio[1] = Etichetta(pagina, QStringLiteral("Label_olio_1"), 8730, 4590, 690, 240);
    Leggenda.push_back(Etichetta(pagina, QStringLiteral("Leggenda_0"), 5445, 4905));
    Label16.push_back(Etichetta(pagina, QStringLiteral("Label16_0"), 8730, 4905, 690, 195));
}

// Adds one caption and one value box under the last row. Both lists grow together, so an index
// valid in one is valid in the other.
void PannelloLubrificazione::AggiungiRiga()
{
    const size_t i = Leggenda.size();
    QLabel* sopra = Leggenda.back();
    // Uses the height of the row above, which CreaDisegniTappi has already sized to its text
    // before asking for another.
    const int alto = sopra->y() + sopra->height() + TwipInPixel(DistanzaRighe);
    QLabel* leggenda = Etichetta(pagina_, QStringLiteral("Leggenda_") + QString::number(i), 0, 0);
    leggenda->move(sopra->x(), alto);
    QLabel* livello = Etichetta(pagina_, QStringLiteral("Label16_") + QString::number(i), 0, 0, 690, 195);
    livello->move(Label16.front()->x(), alto);
    Leggenda.push_back(leggenda);
    Label16.push_back(livello);
}

void PannelloLubrificazione::CreaDisegniTappi()
{
    const std::vector<VoceLegendaTappi> voci = LegendaTappiPosizione(PosizioneMontaggio);
    // Rows left from a position with more entries must not stay: after three entries, a position
    // with two shows two and leaves the third hidden.
    for (QLabel* l : Leggenda)
        l->hide();
    for (QLabel* l : Label16)
        l->hide();
    for (size_t i = 0; i < voci.size(); ++i) {
        // One new row is enough, since `i` grows by one: with one row and three entries, rows are
        // added at 1 and at 2.
        if (Leggenda.size() == i)
            AggiungiRiga();
        const VoceLegendaTappi& v = voci[i];
        Label16[i]->setText(v.livello + QStringLiteral(" \""));
        // A letter without an explanation shows the letter alone.
        Leggenda[i]->setText(v.spiegazione.isEmpty() ? v.lettera : v.lettera + QStringLiteral(" = ") + v.spiegazione);
        Leggenda[i]->adjustSize();
        Leggenda[i]->show();
        Label16[i]->show();
    }
}

// The drawing and the oil quantity are handled separately, so either can be shown without the
// other.
void PannelloLubrificazione::CreazioneLubrificante()
{
    if (!ModelloTappiSelezione().isEmpty()) {
        // The legend is filled before the file is looked for, so it appears even when the drawing
        // is missing.
        CreaDisegniTappi();
        const QString file = CartellaDisegniTemporanei() + NomeDisegnoTappi(PosizioneMontaggio);
        if (QFileInfo::exists(file)) {
            qint32 larghezza = LarghezzaTappi;
            qint32 altezza = AltezzaTappi;
            VisualizzaImmagineMontaggio(Image5, file, larghezza, altezza);
        } else {
            // No drawing of this position: none of another one stays in view.
            Image5->clear();
            Image5->hide();
            MsgBox(MessaggioProgramma("FORM1 AVV WMF"), Pulsanti::Ok);
        }
    } else {
        Image5->hide();
        for (QLabel* l : Leggenda)
            l->hide();
        for (QLabel* l : Label16)
            l->hide();
    }
    // No value means no quantity to show, and caption and box are hidden together.
    const std::optional<QString> litri = LitriLubrificante();
    if (!litri) {
        Label_olio[0]->hide();
        Label_olio[1]->hide();
        return;
    }
    Label_olio[0]->setText(LeggiMessaggio(QStringLiteral("FORM1 MES OL 1"), false));
    Label_olio[0]->adjustSize();
    Label_olio[1]->setText(*litri + QStringLiteral(" [l]"));
    Label_olio[0]->show();
    Label_olio[1]->show();
}

// Hides without clearing: texts and rows stay for the next CreazioneLubrificante.
void PannelloLubrificazione::Nascondi()
{
    Label_olio[0]->hide();
    Label_olio[1]->hide();
    for (QLabel* l : Leggenda)
        l->hide();
    for (QLabel* l : Label16)
        l->hide();
    Image5->hide();
}
