// The two product lists on screen: their first load on entry, layout and heading
// pictures, the filter lists over their columns, selecting a row from code, the
// output-form labels beside them and the designation captions.
#include "selection_wizard/ui/wizard_window.h"

#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "foundation/language.h"
#include "foundation/navigation.h"
#include "foundation/numbers.h"
#include "startup/series_pictures.h"
#include "foundation/tolerances.h"
#include "foundation/ui/clickable_label.h"
#include "foundation/ui/window_pictures.h"
#include "foundation/ui_services.h"
#include "selection_state/designations.h"
#include "selection_wizard/typed_input.h"
#include "selection_wizard/ui/wizard_extensions.h"
#include "selection_wizard/wizard_globals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>

namespace {

// Blue marks the output form chosen, dark red the others.
const QString ColoreScelto = QStringLiteral("color: #0000ff;");
const QString ColoreNonScelto = QStringLiteral("color: #c00000;");

// Place 0 of the array is unused, as the labels are numbered from 1. A choice outside 1 to 12
// colours all of them as not chosen.
void ColoraUscite(const std::array<EtichettaCliccabile*, 13>& etichette, int scelta)
{
    for (int i = 1; i <= 12; ++i)
        etichette[static_cast<size_t>(i)]->setStyleSheet(i == scelta ? ColoreScelto : ColoreNonScelto);
}

// The output-form labels of a list from the series' forms: three in the first column
// and the rest in the second for series KZ, up to six a column otherwise.
void MostraUscite(const std::array<EtichettaCliccabile*, 13>& etichette, QWidget* secondaColonna)
{
    // All twelve labels are emptied first, so that a series with fewer forms shows none of the
    // previous one's. A blank label is also what ScegliForma ignores.
    for (int i = 1; i <= 12; ++i) {
        etichette[static_cast<size_t>(i)]->hide();
        etichette[static_cast<size_t>(i)]->setEnabled(false);
        etichette[static_cast<size_t>(i)]->clear();
    }
    const QString serie = StatoSelezione.Serie;
    // Index 0 means the series has no place in the table, and the labels then stay hidden.
    const int k = Form1::IndiceSerie(serie);
    if (k == 0)
        return;
    const bool kz = serie == QLatin1String("KZ");
    secondaColonna->setVisible(kz);
    const QString forme = SerieAbilitate[static_cast<size_t>(k)].Forme;
    QStringList escluse;
    // The forms are pieces of one text separated by slashes. The loop has no count of its own: the
    // first empty piece ends it.
    for (qint16 i = 1;; ++i) {
        const QString forma = SottoStringaBarra(forme, i);
        if (forma.isEmpty())
            break;
        // For KZ the fourth form jumps to label 7, the start of the second column, and the ninth
        // lands on label 12. A tenth would need 13 and goes to the excluded ones. Other series
        // keep form and label numbers equal.
        const int p = kz && i >= 4 ? i + 3 : i;
        if (p > 12) {
            escluse << forma;
            continue;
        }
        EtichettaCliccabile* l = etichette[static_cast<size_t>(p)];
        l->setText(forma);
        l->setStyleSheet(ColoreNonScelto);
        l->setEnabled(true);
        l->show();
    }
    // The window has twelve labels: forms past them cannot be chosen, and the user is told.
    if (!escluse.isEmpty())
        MsgBox(LeggiMessaggio(QStringLiteral("FORM1 FORME MES 1"), false).arg(escluse.join(QStringLiteral(", "))),
               Pulsanti::Ok, {}, IconaMessaggio::Avviso);
}

} // namespace

// ------------------------------------------------------------------ first entry

// What both lists do first on their first entry: no comparison running, the later
// tabs closed, the series' pictures and output forms ready.
void Form1::PreparaPrimoIngresso(bool riduttori)
{
    // The two lists keep their comparison state in different places, so each has its own test and
    // its own action to switch it off.
    if (riduttori ? procedura_.ConfrontoPamHs == -1 : CONFRONTA->isChecked())
        Esegui(riduttori ? Estensioni().Image21_Click : Estensioni().Image9_Click, *this);
    DisabilitaSchermate(riduttori ? SchedaRiduttori : SchedaOpzioni);
    // Marks the list as built. The input tab sets this back to -1 when an answer changes, and the
    // next entry then loads again.
    PrimoIngressoScheda = 0;
    RiferimentoConfronto.Serie = StatoSelezione.Serie;
    CaricaImmaginiSerie();
    const QString serie = StatoSelezione.Serie;
    const int k = IndiceSerie(serie);
    // The table entry carries the code of the series its forms were built for. When that is
    // already the current series, the forms are kept as they are.
    if (k != 0 && SerieAbilitate[static_cast<size_t>(k)].Codice != serie) {
        const bool kz = serie == QLatin1String("KZ");
        if (kz)
            CaricaTutteBmpUscita();
        // The forms are collected from the table of output pictures. For KZ all the output
        // pictures are therefore loaded before this step, and the series' own pictures are loaded
        // again after it.
        ImpostaUsciteTutte(serie, k);
        if (kz)
            CaricaImmaginiSerie();
    }
    Esegui(Estensioni().ImpostazioniKZ, *this, serie == QLatin1String("KZ"));
    Esegui(Estensioni().AzzeraDatiValidi, *this);
}

// Prepares pictures and forms, lets the procedure fill the list, lays the grid out and finally
// commits the row the procedure returned. The order matters because the layout needs the filled
// list and the commit needs the laid-out grid.
void Form1::CaricaSchedaMotoriduttori()
{
    PreparaPrimoIngresso(false);
    ImpostaNomiUscitaCorrelate();
    // The input-variant labels beside the list have a meaning for S and P and are hidden for other
    // inputs.
    const bool motoriduttore = StatoSelezione.TipoIngresso == QLatin1String("S")
                               || StatoSelezione.TipoIngresso == QLatin1String("P");
    for (int i = 1; i <= 2; ++i)
        Label9[i]->setVisible(motoriduttore);
    // The grid stays hidden while it is filled and laid out, so the user does not see the
    // intermediate states.
    MSFlexGrid1->hide();
    const int riga = procedura_.EntraSchedaMotoriduttori();
    MostraGrigliaMotoriduttori();
    MSFlexGrid1->show();
    Esegui(Estensioni().ReimpostaConfronti, *this);
    RidisegnaUscita = -1;
    Image13->setVisible(SelezioneDaApplicazione == -1);
    // A positive row is selected and committed. Zero means that there is no row to propose.
    if (riga > 0)
        ImpostaGridBaner(riga);
    else
        Image6[SchedaMotoriduttori]->hide();   // nothing chosen: no going on with an earlier unit
    // Runs after the commit above, so it finds the selection already updated when a row was
    // proposed.
    Esegui(Estensioni().DatiPrecedenteSelezione, *this);
}

// Follows the same road as the gearmotor list with the gear-unit grid, and adds the band filters
// when the list is not filtered.
void Form1::CaricaSchedaRiduttori()
{
    PreparaPrimoIngresso(true);
    ImpostaNomiUscitaCorrelatePAM_HS();
    MSFlexGrid2->hide();
    const int riga = procedura_.EntraSchedaRiduttori();
    // The whole list offers its band filters too, with "Annulla filtri".
    if (FiltroGriglia == 0 && procedura_.GrigliaRiduttori().Righe() > 0)
        procedura_.CreaFiltriSempliciPercentualePAM_HS(procedura_.WhereGriglia);
    // Must come after the band filters are created, because it places the filter lists on screen
    // from what the procedure holds.
    MostraGrigliaRiduttori();
    MSFlexGrid2->show();
    RidisegnaUscita = -1;
    Image13->setVisible(SelezioneDaApplicazione == -1);
    if (riga > 0)
        ImpostaGridBanerPAM_HS(riga);
    else
        Image6[SchedaRiduttori]->hide();
}

// ------------------------------------------------------------------ layout and headings

void Form1::ApplicaLayout(QTableView* griglia, const std::vector<LayoutColonna>& layout)
{
    // A width of zero or less hides the column. The other widths are in the layout's units, and Px
    // converts them to pixels.
    for (int c = 0; c < static_cast<int>(layout.size()); ++c) {
        const int larghezza = layout[static_cast<size_t>(c)].larghezza;
        griglia->setColumnHidden(c, larghezza <= 0);
        if (larghezza > 0)
            griglia->setColumnWidth(c, Px(larghezza));
    }
}

void Form1::MostraGrigliaMotoriduttori()
{
    // The columns get their widths first, because the heading and the filter lists are placed over
    // them. An empty list is shown but disabled.
    ApplicaLayout(MSFlexGrid1, procedura_.ImpostaGrid());
    MSFlexGrid1->setEnabled(procedura_.GrigliaMotoriduttori().Righe() > 0);
    VisualizzaDisegno(StatoSelezione.TipoIngresso);
    AggiornaListeMotoriduttori();
}

void Form1::MostraGrigliaRiduttori()
{
    // The columns depend on what was asked for: input kind and speed, series, whole or filtered
    // list, and the torque or power with its value.
    const RichiestaRiduttore richiesta = RichiestaDaStato();
    const ColonneRiduttori colonne = RestituisciColonnePam_Hs(StatoSelezione.TipoIngresso, StatoSelezione.GiriIngresso,
                                                              StatoSelezione.Serie, FiltroGriglia == -1,
                                                              richiesta.perCoppia, richiesta.valore);
    // A width of 0 leaves the grid as wide as it is.
    if (colonne.larghezzaGriglia > 0)
        MSFlexGrid2->resize(Px(colonne.larghezzaGriglia), MSFlexGrid2->height());
    ApplicaLayout(MSFlexGrid2, procedura_.ImpostaGridPAM_HS());
    MSFlexGrid2->setEnabled(procedura_.GrigliaRiduttori().Righe() > 0);
    // The heading and then the filter lists are refreshed last, when the columns have their final
    // widths.
    VisualizzaRigaPAM_HS();
    AggiornaListeRiduttori();
}

namespace {

// The heading picture over a grid; without it the grid shows its own column names.
// The cells whose words belong to a language are written over it in the user's
// language, on the cell's own background.
void MostraIntestazione(QLabel* immagine, QTableView* griglia, const QString& file,
                        const std::vector<CellaIntestazione>& celle)
{
    // Without a file name the heading already on screen is left as it is.
    if (file.isEmpty())
        return;
    QPixmap p = ImmaginiFinestre::DaCatalogo(file);
    if (!p.isNull() && !celle.empty()) {
        // The strips are copied from this untouched copy. Painting detaches the other pixmap, so
        // words already written cannot end up in a later strip.
        const QPixmap originale = p;
        QPainter pittore(&p);
        for (const CellaIntestazione& c : celle) {
            const QString testo = LeggiTestoBreve(c.chiave, false);
            const int x = Px(c.sinistra);
            const int w = Px(c.larghezza);
            // A cell without a text, too narrow to write in or reaching past the picture's right
            // edge keeps what the picture shows.
            if (testo.isEmpty() || w < 6 || x + w > p.width())
                continue;
            // The background varies from top to bottom only: a strip of the cell's
            // empty left edge covers the Italian words.
            const QRect area(x + 1, 0, w - 3, p.height() - 1);
            // A source one pixel wide is stretched over the whole area. For a cell at 100 that is
            // 60 wide, column 102 covers the 57 pixels that start at 101.
            pittore.drawPixmap(area, originale, QRect(x + 2, 0, 1, p.height() - 1));
            QFont f = immagine->font();
            f.setBold(true);
            // Tries sizes from 13 pixels down and stops at the first whose wrapped text fits the
            // cell. If none fits, 7 remains and the text is written at that size.
            for (int pixel = 13; pixel >= 7; --pixel) {
                f.setPixelSize(pixel);
                const QRect serve = QFontMetrics(f).boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, testo);
                if (serve.width() <= area.width() && serve.height() <= area.height())
                    break;
            }
            pittore.setFont(f);
            // Cells marked as off are written in grey, the others in the dark heading colour.
            pittore.setPen(c.spenta ? QColor(160, 160, 160) : QColor(27, 42, 56));
            pittore.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, testo);
        }
    }
    // A picture that could not be loaded arrives here empty: the label shrinks to nothing and the
    // grid's own header takes its place.
    immagine->setPixmap(p);
    immagine->resize(p.isNull() ? QSize(0, 0) : p.size());
    griglia->horizontalHeader()->setVisible(p.isNull());
}

} // namespace

void Form1::VisualizzaDisegno(const QString& tipoIngresso)
{
    // The heading depends on input kind, pole set and series. The layout is asked for again so
    // that the translated cells match the widths of the grid's columns.
    ModelloGriglia& g = procedura_.GrigliaMotoriduttori();
    MostraIntestazione(Picture3, MSFlexGrid1,
                       FileIntestazioneMotoriduttori(tipoIngresso, StatoSelezione.Polarita, StatoSelezione.Serie),
                       CelleIntestazioneInLingua(g.Intestazioni(), procedura_.ImpostaGrid(), StatoSelezione.Serie,
                                                 tipoIngresso));
}

void Form1::VisualizzaRigaPAM_HS()
{
    // The gear-unit heading changes with the input kind, with a whole or filtered list, and with
    // selection by torque or by power.
    ModelloGriglia& g = procedura_.GrigliaRiduttori();
    MostraIntestazione(Picture4, MSFlexGrid2,
                       FileIntestazioneRiduttori(StatoSelezione.TipoIngresso, FiltroGriglia == -1,
                                                 StatoSelezione.SelezionePerCoppia == -1),
                       CelleIntestazioneInLingua(g.Intestazioni(), procedura_.ImpostaGridPAM_HS(), StatoSelezione.Serie,
                                                 StatoSelezione.TipoIngresso));
}

// ------------------------------------------------------------------ rows from code

int Form1::RigaCorrente(const QTableView& griglia) const
{
    // Rows are counted from 1 here while Qt counts from 0. The 0 returned without a current row is
    // ignored by both ImpostaGridBaner methods.
    const QModelIndex i = griglia.currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

// Takes a row counted from 1, scrolls to it if needed and makes it the current, fully selected
// one. It does not commit the row; the callers do that.
void Form1::SelezionaRiga(QTableView* griglia, int riga)
{
    QAbstractItemModel* modello = griglia->model();
    if (riga < 1 || riga > modello->rowCount()) {
        griglia->clearSelection();
        return;
    }
    // The row becomes the top one when it lies above the view or more than four rows below its top.
    // A list just loaded has not laid out its rows yet: it does so first, or it could not scroll.
    griglia->doItemsLayout();
    // rowAt gives -1 when no row is at the top, which becomes 0 here and forces the scroll below.
    const int alto = griglia->rowAt(0) + 1;
    // A hidden column can be neither current nor scrolled to (the gear-unit list hides its first).
    int colonna = 0;
    // Stops at the last column even if that one is hidden too, so the index stays inside the
    // model.
    while (colonna < modello->columnCount() - 1 && griglia->isColumnHidden(colonna))
        ++colonna;
    const QModelIndex indice = modello->index(riga - 1, colonna);
    // With row 10 at the top, rows 10 to 14 leave the view where it is, while 9 and 15 are brought
    // to the top.
    if (alto < 1 || alto < riga - 4 || alto > riga)
        griglia->scrollTo(indice, QAbstractItemView::PositionAtTop);
    // Replaces the earlier selection with the whole row, not just the cell of the index.
    griglia->selectionModel()->setCurrentIndex(
        indice, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Selects a row from code and commits it as a click would. A row of 0 or less is ignored silently,
// while one past the end of the list is reported to the user.
void Form1::ImpostaGridBaner(int riga)
{
    if (riga <= 0)
        return;
    if (riga > procedura_.GrigliaMotoriduttori().Righe()) {
        MsgBox(MessaggioProgramma("FORM1 AVV TABELLA")
                   + MessaggioProgramma("FORM1 AVV 12"),
               Pulsanti::Ok);
        return;
    }
    // The flag is up while the grid reports the change of row, so that its handlers can tell this
    // from a user's choice. It is back to 0 before the explicit commit below.
    SelezioneRigaDaCodice = -1;
    SelezionaRiga(MSFlexGrid1, riga);
    SelezioneRigaDaCodice = 0;
    VisualizzaDisegno(StatoSelezione.TipoIngresso);
    MSFlexGrid1_Click();
}

void Form1::ImpostaGridBanerPAM_HS(int riga)
{
    // Unlike the gearmotor list, a row past the end is ignored here without a message.
    if (riga <= 0 || riga > procedura_.GrigliaRiduttori().Righe())
        return;
    SelezioneRigaDaCodice = -1;
    SelezionaRiga(MSFlexGrid2, riga);
    SelezioneRigaDaCodice = 0;
    MSFlexGrid2_Click();
}

// ------------------------------------------------------------------ filter lists

void Form1::CollegaBandiere()
{
    // Wires one flag: its tooltip is worked out when the handler runs and not here, so it follows
    // the language and the percentages in force at that moment.
    const auto suggerimento = [this](EtichettaCliccabile* bandiera, std::function<QString()> testo) {
        bandiera->ImpostaMovimento([this, bandiera, testo = std::move(testo)] {
            bandiera->setToolTip(testo());
            bandiera->setPixmap(ImageList1(18));
        });
    };
    const auto filtro2 = [] { return LeggiMessaggio(QStringLiteral("FORM1 MESFil2"), false); };
    for (int i = 1; i <= 5; ++i)
        suggerimento(Image14[i], filtro2);
    suggerimento(Image15[1], filtro2);
    // The percentage shown belongs to the same number as the flag and is read from the first
    // selection row. The gear-unit flags below share a single percentage.
    for (int i = 1; i <= 2; ++i)
        suggerimento(Image16[i], [i] {
            return LeggiMessaggio(QStringLiteral("FORM1 MESFil1"), false) + u' '
                   + RigheSelezione[1].PercFiltriPercentuale[static_cast<size_t>(i)];
        });
    for (int i = 1; i <= 4; ++i)
        suggerimento(ImagePAM_HS_flag[i], [] {
            return LeggiMessaggio(QStringLiteral("FORM1 MESFil1"), false) + u' ' + TestoNumero(PercFiltroN2PamHs);
        });
    // This flag has a message of its own, with no percentage after it.
    suggerimento(Image30, [] { return LeggiMessaggio(QStringLiteral("FORM1 MESFil PH 1"), false); });
}

// Fills a filter list and places it with its flag under the grid column it filters. The column's
// position is relative to the grid, so it is carried over to the row widget: grid at 10, row
// widget at 4, frame 1 and column at 200 give 207.
void Form1::MostraListaFiltro(QComboBox* combo, EtichettaCliccabile* bandiera, const ListaFiltro& lista,
                              const QTableView* griglia, QWidget* riga)
{
    {
        // Filling the list from code must not be taken for a choice by the user, which would
        // filter again.
        const QSignalBlocker blocco(combo);
        combo->clear();
        combo->addItems(lista.voci);
        // When the current text is not among the entries the index is -1 and nothing is selected.
        // The flag then gets the picture of a filter not in use.
        combo->setCurrentIndex(lista.voci.indexOf(lista.testo));
    }
    combo->hide();
    // Without entries or a visible column the list is emptied as well as hidden. The flag methods
    // look at the number of entries, and would otherwise show the flag again.
    if (lista.voci.isEmpty() || lista.colonna < 0 || griglia->isColumnHidden(lista.colonna)) {
        combo->clear();
        bandiera->hide();
        return;
    }
    // Under its grid column, twice as wide when the column is narrow.
    const int x = griglia->x() - riga->x() + griglia->frameWidth() + griglia->columnViewportPosition(lista.colonna);
    // The flag is centred on the final width: with a list 60 wide and a flag 16 wide, it starts 22
    // pixels in.
    int larghezza = griglia->columnWidth(lista.colonna);
    if (larghezza < Px(500))
        larghezza *= 2;
    combo->setGeometry(x, Px(75), larghezza, Px(330));
    bandiera->move(x + (larghezza - bandiera->width()) / 2, bandiera->y());
}

void Form1::AggiornaListeMotoriduttori()
{
    // Runs after the grid has its layout, since the places come from its columns. The flags follow
    // last, because they depend on which lists kept entries.
    const ListeFiltri& l = procedura_.Liste();
    for (int i = 1; i <= 5; ++i)
        MostraListaFiltro(ComboFiltro[i], Image14[i], l.semplici[static_cast<size_t>(i)], MSFlexGrid1, Frame20);
    for (int i = 1; i <= 2; ++i)
        MostraListaFiltro(ComboFilp[i], Image16[i], l.percentuale[static_cast<size_t>(i)], MSFlexGrid1, Frame20);
    MostraListaFiltro(ComboPos[1], Image15[1], l.posiziona, MSFlexGrid1, Frame20);
    PosizionaFlagFiltri();
}

void Form1::AggiornaListeRiduttori()
{
    const ListeFiltri& l = procedura_.Liste();
    // Band filters belong to the whole list. For a filtered one, empty lists are passed instead,
    // and MostraListaFiltro then clears and hides what was there.
    const bool tutte = FiltroGriglia == 0;
    for (int i = 1; i <= 4; ++i) {
        const ListaFiltro vuota;
        MostraListaFiltro(DBCombo_FilPerc[i], ImagePAM_HS_flag[i],
                          tutte ? l.percentualePAM_HS[static_cast<size_t>(i)] : vuota, MSFlexGrid2, Frame28);
    }
    MostraListaFiltro(DBCombo_posiziona_PAM, Image30, tutte ? l.posizionaPAM_HS : ListaFiltro(), MSFlexGrid2, Frame28);
    // Counted after the lists are placed, so a band whose column is hidden does not count. Without
    // any band left, the label and picture that clear the filters are hidden.
    bool bande = false;
    for (int i = 1; i <= 4; ++i)
        bande = bande || DBCombo_FilPerc[i]->count() > 0;
    Label66->setVisible(tutte && bande);
    Image20->setVisible(tutte && bande);
    PosizionaFlagFiltriPAM_HS();
}

namespace {

// Shows the flag in place of its closed list: picture 17 when no value is chosen, 18 when the
// filter holds one. A list without entries has no flag.
void Bandiera(Form1& f, QComboBox* combo, EtichettaCliccabile* bandiera)
{
    if (combo->count() == 0) {
        bandiera->hide();
        return;
    }
    combo->hide();
    bandiera->setPixmap(f.ImageList1(combo->currentText().isEmpty() ? 17 : 18));
    bandiera->show();
    bandiera->raise();
}

} // namespace

// Closes the open filter lists and brings their flags back, with pictures that follow the values
// now chosen.
void Form1::PosizionaFlagFiltri()
{
    for (int i = 1; i <= 5; ++i)
        Bandiera(*this, ComboFiltro[i], Image14[i]);
    for (int i = 1; i <= 2; ++i)
        Bandiera(*this, ComboFilp[i], Image16[i]);
    Bandiera(*this, ComboPos[1], Image15[1]);
    Image17->setPixmap(ImageList1(19));
}

void Form1::PosizionaFlagFiltriPAM_HS()
{
    for (int i = 1; i <= 4; ++i)
        Bandiera(*this, DBCombo_FilPerc[i], ImagePAM_HS_flag[i]);
    Bandiera(*this, DBCombo_posiziona_PAM, Image30);
    // Applies after Bandiera, which looks at the entries alone: this flag also requires the whole
    // list.
    Image30->setVisible(DBCombo_posiziona_PAM->count() > 0 && FiltroGriglia == 0);
    Image20->setPixmap(ImageList1(19));
}

void Form1::MostraComboFiltro(QComboBox* combo)
{
    // The list is shown and raised before its popup opens, because it lies where its flag is and
    // the popup is placed from it.
    combo->show();
    combo->raise();
    combo->showPopup();
}

// Common end of the gearmotor filters. The grid and the filter lists are refreshed before the row
// is committed, since filtering may have changed columns, rows and entries.
void Form1::DopoFiltroMotoriduttori(int riga)
{
    MostraGrigliaMotoriduttori();
    ImpostaGridBaner(riga);
}

void Form1::DopoFiltroRiduttori(int riga)
{
    MostraGrigliaRiduttori();
    ImpostaGridBanerPAM_HS(riga);
}

void Form1::ComboFiltro_Click(int i)
{
    // The procedure applies the filter and returns the row to select, which goes straight into the
    // common end.
    DopoFiltroMotoriduttori(procedura_.ComboFiltro_Click(i, ComboFiltro[i]->currentText()));
}

void Form1::ComboFilp_Click(int i)
{
    DopoFiltroMotoriduttori(procedura_.ComboFilp_Click(i, 2, ComboFilp[i]->currentText()));
}

void Form1::ComboPos_Click(int i)
{
    // Positioning moves to a row of the same list and filters nothing, so the flags are refreshed
    // without laying the grid out again.
    const int riga = procedura_.ComboPos_Click(i, 2, ComboPos[i]->currentText());
    PosizionaFlagFiltri();
    ImpostaGridBaner(riga);
}

void Form1::DBCombo_FilPerc_Click(int i)
{
    DopoFiltroRiduttori(procedura_.DBCombo_FilPerc_Click(i, 2, DBCombo_FilPerc[i]->currentText()));
}

void Form1::DBCombo_posiziona_PAM_Click()
{
    // As with the gearmotor list, going to a position changes the row and not the contents, so the
    // grid is not rebuilt.
    const int riga = procedura_.DBCombo_posiziona_PAM_Click(DBCombo_posiziona_PAM->currentText());
    PosizionaFlagFiltriPAM_HS();
    ImpostaGridBanerPAM_HS(riga);
}

void Form1::Label29_Click()
{
    // Takes the same road as a filter choice, because the rows and the lists have to be shown
    // again here too.
    DopoFiltroMotoriduttori(procedura_.Label29_Click());
}

void Form1::Label66_Click()
{
    DopoFiltroRiduttori(procedura_.Label66_Click());
}

// ------------------------------------------------------------------ output forms

void Form1::ImpostaUsciteTutte(const QString& serie, int k)
{
    // Indexes outside 1 to 5 are refused before the table of series is touched.
    if (k < 1 || k > 5)
        return;
    RecSerieAbilitata& voce = SerieAbilitate[static_cast<size_t>(k)];
    // The code written here tells PreparaPrimoIngresso that the forms of this series are ready, so
    // they are not collected again at the next entry.
    voce.Codice = serie;
    voce.Forme.clear();
    for (int i = 1; i <= NumBmpUscita; ++i) {
        const QString uscita = TabellaBmpUscita[static_cast<size_t>(i)].Uscita;
        // The first entry without a form ends the table, even if the count says there are more.
        if (uscita.isEmpty())
            break;
        // Builds the text that MostraUscite takes apart again: the forms X, Y and Z give "X/Y/Z".
        voce.Forme = voce.Forme.isEmpty() ? uscita : voce.Forme + u'/' + uscita;
    }
    // With no form found the code is removed, so the next first entry tries again and does not
    // accept an empty set.
    if (voce.Forme.isEmpty())
        voce.Codice.clear();
}

void Form1::ImpostaNomiUscitaCorrelate()
{
    MostraUscite(Label7, Frame3[1]);
    Esegui(Estensioni().DopoNomiUscita, *this, false);
    // A second form is kept for series A. For another series it is cleared in both rows, or one
    // left from an earlier selection would stay.
    if (StatoSelezione.Serie != QLatin1String("A")) {
        RigheSelezione[1].SecondaForma.clear();
        RigheSelezione[2].SecondaForma.clear();
    }
}

void Form1::ImpostaNomiUscitaCorrelatePAM_HS()
{
    // The gear-unit labels have their own second column, and the extension is told with true which
    // list it is completing.
    MostraUscite(Label70, Frame3[2]);
    Esegui(Estensioni().DopoNomiUscita, *this, true);
}

// Takes the form of the first label as the starting choice. Unlike ScegliForma it does not commit
// a row, so it can be used before one is selected.
void Form1::ScegliFormaIniziale(bool riduttori)
{
    const auto& etichette = riduttori ? Label70 : Label7;
    const QString forma = etichette[1]->text();
    StatoSelezione.FormaUscita = forma;
    StatoSelezione.DisegnoUscita = PathDati + QStringLiteral("Disegni/BMP_GIF/") + FileBmpUscita(1, forma);
    ColoraUscite(etichette, 1);
    // As a click on the label would: an application's options follow the form chosen.
    Esegui(Estensioni().DopoSceltaForma, *this, riduttori);
    RidisegnaUscita = -1;
}

void Form1::ColoraFormaScelta(bool riduttori)
{
    const auto& etichette = riduttori ? Label70 : Label7;
    // The form is found by its text. When no label carries it, the colours stay as they were.
    for (int i = 1; i <= 12; ++i)
        if (etichette[static_cast<size_t>(i)]->text() == StatoSelezione.FormaUscita)
            ColoraUscite(etichette, i);
}

// Choosing an output form commits the list's row again, which reads the form into the selection.
void Form1::Label7_Click(int indice)
{
    ScegliForma(false, indice);
}

void Form1::Label70_Click(int indice)
{
    ScegliForma(true, indice);
}

// Common road of the labels of both lists. The form must be in the selection state before the
// extension runs and before the row is committed, because both work from it.
void Form1::ScegliForma(bool riduttori, int indice)
{
    const auto& etichette = riduttori ? Label70 : Label7;
    // A label without text stands for no form, and a click on it changes nothing.
    const QString forma = etichette[static_cast<size_t>(indice)]->text();
    if (forma.isEmpty())
        return;
    ColoraUscite(etichette, indice);
    StatoSelezione.FormaUscita = forma;
    StatoSelezione.DisegnoUscita = PathDati + QStringLiteral("Disegni/BMP_GIF/") + FileBmpUscita(qint16(indice), forma);
    Esegui(Estensioni().DopoSceltaForma, *this, riduttori);
    RidisegnaUscita = -1;
    // The row already current is committed again with the new form. Without a current row the
    // number is 0, so nothing is committed and the form just stays in the state.
    if (riduttori)
        ImpostaGridBanerPAM_HS(RigaCorrente(*MSFlexGrid2));
    else
        ImpostaGridBaner(RigaCorrente(*MSFlexGrid1));
}

// ------------------------------------------------------------------ designations

void Form1::VisualizzaDesignazioneRiduttore()
{
    Esegui(Estensioni().DopoDesignazioneRiduttore, *this);
    Label14->setText(CreaDesignazioneRiduttore());
}

void Form1::VisualizzaDesignazioneMotore()
{
    // Built once and written to both captions, so the two cannot differ.
    const QString motore = CreaDesignazioneMotore();
    Label15->setText(motore);
    Label42->setText(motore);
}
