/*
 * Builds the preview dialog by turning each sheet of a prepared quotation into an image in a
 * scrolling column. The print and PDF commands go back to the document itself, not to these
 * images, so the output does not depend on the screen resolution. Both commands end in accept() on
 * success, while a cancelled dialog or a failure returns early.
 */
#include "quotation/ui/composer_preview.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPageSize>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "foundation/language.h"
#include "foundation/ui/file_dialogs.h"
#include "foundation/ui/window_pictures.h"
#include "foundation/ui_services.h"
#include "quotation/quotation_output.h"

namespace {

// Sheets at this resolution fit the width of the preview at its usual size.
constexpr double kPuntiPerPollice = 60;

} // namespace

// The dialog keeps a reference to the document, not a copy, so the caller's document must outlive
// it.
AnteprimaStampaOfferta::AnteprimaStampaOfferta(const DocumentoOfferta& doc, QWidget* parent)
    : QDialog(parent), doc_(doc)
{
    setWindowTitle(LeggiTestoBreve(QStringLiteral("OFFERTA Lint "), false));
    resize(Px(12000), Px(9000));
    auto* layout = new QVBoxLayout(this);

    auto* fogli = new QWidget;
    fogli->setObjectName(QStringLiteral("fogli"));
    // The selector names this one widget, so the grey does not spread to the sheet labels inside
    // it.
    fogli->setStyleSheet(QStringLiteral("QWidget#fogli { background: #808080; }"));
    auto* colonna = new QVBoxLayout(fogli);
    colonna->setSpacing(12);
    // Inches times 1440 gives twips: A4's 8.27 inches become about 11909.
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Inch) * 1440.0;
    for (const FoglioOfferta& f : FogliOfferta(doc, a4.width())) {
        auto* foglio = new QLabel;
        foglio->setPixmap(QPixmap::fromImage(ImmagineFoglioOfferta(doc, f, kPuntiPerPollice)));
        foglio->setFrameShape(QFrame::Box);
        colonna->addWidget(foglio, 0, Qt::AlignHCenter);
        fogli_.push_back(foglio);
    }
    auto* scorrimento = new QScrollArea;
    scorrimento->setWidget(fogli);
    // Lets the column grow to the width of the viewport, which is what centres the sheets in a
    // wide window.
    scorrimento->setWidgetResizable(true);
    scorrimento->setAlignment(Qt::AlignHCenter);
    layout->addWidget(scorrimento);

    auto* pulsanti = new QDialogButtonBox;
    // Buttons with the action role do not close the dialog, so each command decides when to
    // accept.
    pulsanteStampa = pulsanti->addButton(LeggiTestoBreve(QStringLiteral("OFFERTA L39"), false), QDialogButtonBox::ActionRole);
    pulsantePdf = pulsanti->addButton(QStringLiteral("PDF..."), QDialogButtonBox::ActionRole);
    pulsanteChiudi = pulsanti->addButton(LeggiTestoBreve(QStringLiteral("OFFERTA FR1 C1 5"), false), QDialogButtonBox::RejectRole);
    layout->addWidget(pulsanti);
    connect(pulsanteStampa, &QPushButton::clicked, this, &AnteprimaStampaOfferta::Stampa);
    connect(pulsantePdf, &QPushButton::clicked, this, &AnteprimaStampaOfferta::SalvaPdf);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void AnteprimaStampaOfferta::SalvaPdf()
{
    const QString proposto = QDir(CartellaPdfPredefinita()).filePath(QStringLiteral("Offerta.pdf"));
    const QString pdf = scegliPdf ? scegliPdf(proposto)
                                  : ScegliFileDaSalvare(this, QStringLiteral("PDF"), proposto,
                                                        QStringLiteral("PDF (*.pdf)"));
    if (pdf.isEmpty())
        return;
    const EsitoUscita esito = SalvaOffertaPdf(doc_, pdf);
    if (!esito.riuscito) {
        MsgBox(esito.errore, Pulsanti::Ok, {}, IconaMessaggio::Critico);   // names the file and why: no printer error
        return;
    }
    // Reached only after a successful write, so a path that failed is not remembered.
    RicordaCartellaPdf(pdf);
    MsgBox(LeggiMessaggio(QStringLiteral("OFFERTA MES PDF"), false) + QLatin1Char(' ') + pdf, Pulsanti::Ok, {},
           IconaMessaggio::Informazione);
    accept();
}

void AnteprimaStampaOfferta::Stampa()
{
    // The paper size is set before the dialog opens, so the dialog starts from A4.
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialogo(&stampante, this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    // The output format is known only after the dialog has been accepted, as the user may have
    // changed it there.
    if (stampante.outputFormat() == QPrinter::PdfFormat) {
        // The dialog's "print to file": the same as the PDF command, with its messages.
        const EsitoUscita esito = SalvaOffertaPdf(doc_, stampante.outputFileName());
        if (!esito.riuscito) {
            MsgBox(esito.errore, Pulsanti::Ok, {}, IconaMessaggio::Critico);
            return;
        }
        RicordaCartellaPdf(stampante.outputFileName());
        accept();
        return;
    }
    EsitoUscita esito = StampaOfferta(stampante, doc_);
    // The printer can be in error although the print call reported success. That case is turned
    // into a failure here and shares the message below; an error already reported keeps its own
    // text.
    if (esito.riuscito && stampante.printerState() == QPrinter::Error) {
        esito.riuscito = false;
        esito.errore = LeggiMessaggio(QStringLiteral("OFFERTA MES STAMPANTE"), false);
    }
    if (!esito.riuscito) {
        MsgBox(MessaggioProgramma("OFFERTA MES ERRORE STAMPANTE") + esito.errore, Pulsanti::Ok, {}, IconaMessaggio::Critico);
        return;
    }
    accept();
}
