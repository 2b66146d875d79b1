/*
 * Shows two linked windows: one steps the search percentages, the other picks the data folder. The
 * first is built from a fixed table of rows, and each arrow click goes through PassoTolleranza, so
 * the window reads its values back as text and keeps no numbers of its own. A double click on its
 * corner spot opens the second window, where the volume list, the folder tree and the text box
 * follow one another. Only the text box counts when OK is pressed: its folder is checked, stored
 * in the settings and then put in ImpostazionePathData.
 */
#include "startup/ui/tolerance_window.h"

#include "foundation/environment.h"
#include "foundation/language.h"
#include "startup/startup.h"
#include "startup/tolerance_steps.h"
#include "foundation/ui/clickable_label.h"
#include "foundation/ui/translate.h"
#include "foundation/ui/window_pictures.h"
#include "foundation/ui_services.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QToolButton>
#include <QTreeView>

namespace {

// Ties a screen row to its tolerance. The position in the table is the row index used by Passo and
// by the control arrays, so reordering the entries moves the rows on screen.
struct RigaFinestra {
    RigaTolleranza riga;
    const char* didascalia;
    const char* chiave;
};

// The visible rows, top to bottom.
const RigaFinestra RigheFinestra[Setup_Percentuali::Righe] = {
    {RigaTolleranza::PosizionamentoFs, "Percentuale filtro valore di fs in posizionamento", "SETUP_PERCENTUALI 1"},
    {RigaTolleranza::PosizionamentoN2, "Percentuale filtro valore di n2 in posizionamento", "SETUP_PERCENTUALI 2"},
    {RigaTolleranza::FiltroPercentuale1, "Percentuale di M2", "SETUP_PERCENTUALI 3"},
    {RigaTolleranza::FiltroPercentuale2, "Percentuale di ricerca Fattore di Servizio", "SETUP_PERCENTUALI 4"},
    {RigaTolleranza::SerieCompatibili, "Percentuale di ricerca serie compatibili", "SETUP_PERCENTUALI 5"},
    {RigaTolleranza::RangeN2PamHs, "Percentuale range valore di n2 in selezione PAM HS", "SETUP_PERCENTUALI 6"},
    {RigaTolleranza::FiltroN2PamHs, "Percentuale di posizionamento n2 in PAM e HS", "SETUP_PERCENTUALI 7"},
};

} // namespace

Setup_Percentuali::Setup_Percentuali(QWidget* genitore) : QWidget(genitore)
{
    setObjectName(QStringLiteral("Setup_Percentuali"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("LUNARDESTRO GROUP"));
    setFixedSize(Px(7695), Px(5295));

    QFont grassetto = font();
    grassetto.setBold(true);
    for (int r = 0; r < Righe; ++r) {
        // Rows are 40 pixels apart. Row 2 starts at 96: its value box covers 101 to 125, and the
        // two 12-pixel arrows at 101 and 113 match that height.
        const int alto = 16 + r * 40;
        didascalie[r] = new QLabel(QString::fromLatin1(RigheFinestra[r].didascalia), this);
        ImpostaTag(didascalie[r], QString::fromLatin1(RigheFinestra[r].chiave));
        didascalie[r]->setWordWrap(true);
        didascalie[r]->setGeometry(16, alto, 330, 34);
        valori[r] = new QLabel(this);
        valori[r]->setFont(grassetto);
        valori[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valori[r]->setFrameShape(QFrame::StyledPanel);
        valori[r]->setGeometry(356, alto + 5, 90, 24);
        su[r] = new QToolButton(this);
        su[r]->setArrowType(Qt::UpArrow);
        su[r]->setGeometry(452, alto + 5, 22, 12);
        giu[r] = new QToolButton(this);
        giu[r]->setArrowType(Qt::DownArrow);
        giu[r]->setGeometry(452, alto + 17, 22, 12);
        // The row is captured by value, so each button keeps its own number after the loop ends.
        connect(su[r], &QToolButton::clicked, this, [this, r] { Passo(r, true); });
        connect(giu[r], &QToolButton::clicked, this, [this, r] { Passo(r, false); });
    }
    // Index 4 counts from 0 while the keys count from 1, so this is the row of key 5, the
    // compatible series.
    valori[4]->setToolTip(LeggiTestoBreve(QStringLiteral("SETUP_PERCENTUALI 5"), true));

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setGeometry(width() - 110, height() - 44, 90, 28);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    Label14 = new EtichettaCliccabile(this);
    Label14->setGeometry(width() - Px(465), 0, Px(465), Px(375));
    Label14->doppioClic = [this] { Label14_DblClick(); };

    // Runs once the captions carry their tags; the value labels are still empty here and are
    // filled just after.
    TraduciForm(this);
    VisualizaPercentuali();
}

void Setup_Percentuali::VisualizaPercentuali()
{
    for (int r = 0; r < Righe; ++r)
        valori[r]->setText(TestoTolleranza(RigheFinestra[r].riga));
}

void Setup_Percentuali::Passo(int riga, bool versoSu)
{
    // Passo is public and the row indexes fixed arrays, so a number outside 0 to 6 is ignored.
    if (riga < 0 || riga >= Righe)
        return;
    // The label is rewritten only when PassoTolleranza returns true; otherwise the shown value
    // stays.
    if (PassoTolleranza(RigheFinestra[riga].riga, versoSu))
        valori[riga]->setText(TestoTolleranza(RigheFinestra[riga].riga));
}

void Setup_Percentuali::Command1_Click()
{
    // Nothing is left to store here, since each step was applied when its arrow was clicked.
    hide();
}

void Setup_Percentuali::Label14_DblClick()
{
    // The installation window deletes itself on closing, which empties this QPointer: the next
    // double click builds a new one, while an open one is just brought forward.
    if (!installazione) {
        installazione = new Form_installazioone(this);
        // Centres it on this window: with this centre at (500, 400) and a new window of 400 by
        // 270, whose own centre is (199, 134), it goes to (301, 266).
        installazione->move(geometry().center() - installazione->rect().center());
    }
    installazione->show();
    installazione->raise();
    installazione->activateWindow();
}

// ---------------------------------------------------------------- installation window

Form_installazioone::Form_installazioone(QWidget* genitore) : QWidget(genitore)
{
    setObjectName(QStringLiteral("Form_installazioone"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(LeggiTestoBreve(QStringLiteral("INSTALLAZIONE TITOLO"), false) + QStringLiteral(" 2.0"));
    setFixedSize(Px(6060), Px(4065));

    modello_ = new QFileSystemModel(this);
    modello_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    modello_->setRootPath(QStringLiteral("/"));
    Dir1 = new QTreeView(this);
    Dir1->setModel(modello_);
    // Column 0 is the folder name; the file model's other columns are hidden.
    for (int colonna = 1; colonna < modello_->columnCount(); ++colonna)
        Dir1->hideColumn(colonna);
    Dir1->header()->hide();
    Dir1->setSortingEnabled(true);
    Dir1->sortByColumn(0, Qt::AscendingOrder);
    Dir1->setGeometry(12, 12, 250, 178);

    Drive1 = new QComboBox(this);
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // The system's pseudo file systems are left out, as they hold no data folder.
        const QString radice = volume.rootPath();
        if (volume.isValid() && !radice.startsWith(QLatin1String("/proc")) &&
            !radice.startsWith(QLatin1String("/sys")) && !radice.startsWith(QLatin1String("/dev")))
            Drive1->addItem(radice);
    }
    Drive1->setGeometry(12, 198, 250, 26);

    Text1 = new QLineEdit(this);
    Text1->setGeometry(12, 234, width() - 24, 26);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setGeometry(width() - 120, 12, 108, 30);
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("Annulla"), this);
    Command2->setGeometry(width() - 120, 50, 108, 30);
    ImpostaTag(Command2, QStringLiteral("INSTALLAZIONE C2"));

    TraduciForm(this);
    ImpostaCartella(ImpostazionePathData);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    // "activated" comes only from the user's choice, so setting the index from code does not run
    // Drive1_Change.
    connect(Drive1, &QComboBox::activated, this, [this](int indice) { Drive1_Change(indice); });
    // Unlike the volume list, this signal also follows changes made by code, which is why
    // MostraInizioLista blocks it.
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { Dir1_Change(); });
    connect(modello_, &QFileSystemModel::directoryLoaded, this, [this] { MostraInizioLista(); });
}

QString Form_installazioone::Cartella() const
{
    return Text1->text();
}

void Form_installazioone::ImpostaCartella(const QString& cartella)
{
    // The text box takes the folder as given, even one that does not exist; only the lists fall
    // back to the home folder.
    Text1->setText(cartella);
    // The lists open on the folder being edited (or the user's home), never on the
    // folder the program happened to start from.
    inizioLista_ = QDir::cleanPath(QFileInfo(cartella).isDir() ? cartella : QDir::homePath());
    // Searched from the end because "/" begins every absolute path: with "/" at 0 and "/home" at
    // 1, "/home/dati" selects 1, where a forward search would stop at 0.
    for (int i = Drive1->count() - 1; i >= 0; --i) {
        if (inizioLista_.startsWith(Drive1->itemText(i))) {
            Drive1->setCurrentIndex(i);
            driveCorrente_ = i;
            break;
        }
    }
    modello_->setRootPath(inizioLista_);   // read that folder first
    MostraInizioLista();
}

// The folder model reads folders in the background: the starting folder is selected
// again as each folder on its way is read, until the user chooses one, without
// counting as the user's choice.
void Form_installazioone::MostraInizioLista()
{
    // Empty once a folder has been chosen: later background reads must not pull the selection
    // back.
    if (inizioLista_.isEmpty())
        return;
    const QModelIndex indice = modello_->index(inizioLista_);
    // Not known to the model yet; the next directoryLoaded tries again.
    if (!indice.isValid())
        return;
    // Without this, Dir1_Change would take the selection for the user's, clear inizioLista_ and
    // overwrite the text box.
    const QSignalBlocker blocco(Dir1->selectionModel());
    for (QModelIndex genitore = indice.parent(); genitore.isValid(); genitore = genitore.parent())
        Dir1->expand(genitore);
    Dir1->setCurrentIndex(indice);
    Dir1->scrollTo(indice, QAbstractItemView::PositionAtCenter);
}

void Form_installazioone::Drive1_Change(int indice)
{
    const QString radice = Drive1->itemText(indice);
    const QStorageInfo volume(radice);
    if (!volume.isReady() || !QFileInfo(radice).isReadable()) {
        MsgBox(MessaggioProgramma("INSTALLAZIONE MES 5"), Pulsanti::Ok, {}, IconaMessaggio::Informazione);
        // Goes back to the last volume that could be used; driveCorrente_ changes only after this
        // check.
        Drive1->setCurrentIndex(driveCorrente_);
        return;
    }
    driveCorrente_ = indice;
    const QModelIndex cartella = modello_->index(radice);
    Dir1->setCurrentIndex(cartella);
    Dir1->scrollTo(cartella);
    // Must come after setCurrentIndex, which can run Dir1_Change and write the model's own form of
    // the path.
    Text1->setText(NormalizzaCartella(radice));
}

void Form_installazioone::Dir1_Change()
{
    inizioLista_.clear();
    const QString percorso = modello_->filePath(Dir1->currentIndex());
    if (!percorso.isEmpty())
        Text1->setText(percorso);
}

bool Form_installazioone::Command1_Click()
{
    // The normalised form is the one checked, shown in the messages and stored, not the raw text.
    const QString cartella = NormalizzaCartella(Text1->text());
    if (cartella.isEmpty()) {
        MsgBox(MessaggioProgramma("INSTALLAZIONE MES 1"));
        return false;
    }
    if (!QFileInfo(cartella).isDir()) {
        MsgBox(MessaggioProgramma("INSTALLAZIONE MES 2").arg(cartella));
        return false;
    }
    // A missing catalogue is no refusal: the user may confirm the folder, and an answer other than
    // yes keeps the window open.
    if (!CartellaConCatalogo(cartella)) {
        // A folder that cannot be read may hold the catalogue: it is said why it gives none.
        const QString perche = PercheCartellaIlleggibile(cartella);
        const QString domanda =
            !perche.isEmpty()
                ? MessaggioProgramma("INSTALLAZIONE MES 3")
                      .arg(cartella, perche)
                : MessaggioProgramma("INSTALLAZIONE MES 4")
                      .arg(cartella);
        if (MsgBox(domanda, Pulsanti::SiNo, {}, IconaMessaggio::Domanda) != Risposta::Si)
            return false;
    }
    // The window stays open when the choice could not be stored: it would be lost.
    QString errore;
    // If the first write fails the second is not tried, so the error shown belongs to the write
    // that failed.
    if (!ScriviImpostazione(ChiavePathData(), cartella, &errore)
        || !ScriviImpostazione(ChiaveTipoInstallazione(), QString::number(TipoInstallazione), &errore)) {
        MsgBox(errore, Pulsanti::Ok, {}, IconaMessaggio::Critico);
        return false;
    }
    // Changed only after both writes succeed, so a failed OK leaves the running program's folder
    // as it was.
    ImpostazionePathData = cartella;
    close();
    return true;
}

void Form_installazioone::Command2_Click()
{
    close();
}

void Form_installazioone::keyPressEvent(QKeyEvent* evento)
{
    // A plain QWidget, unlike a QDialog, does not close on Esc by itself.
    if (evento->key() == Qt::Key_Escape) {
        Command2_Click();
        return;
    }
    QWidget::keyPressEvent(evento);
}
