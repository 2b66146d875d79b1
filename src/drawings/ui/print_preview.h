#pragma once

#include <QDialog>
#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

#include "drawings/ui/drawing_picture.h"
#include "drawings/ui/viewer_geometry.h"

class QPagedPaintDevice;
class QPrinter;
class QPushButton;
class QScrollBar;
class QTabBar;

// The drawing pages of a quotation item, as the quotation composer previews and prints
// them: page 1 the dimension drawing (its parts one under the other), then the
// accessory drawings three a page, as the quotation's sheets carry them (bare names in
// the temporary drawing folder; the first "" ends them).
struct DisegniOfferta {
    qint16 parti = 0;
    std::vector<QString> accessori;
};
inline constexpr int AccessoriPerPagina = 3;
// The pages of the preview: the dimension drawing's and one for every three accessory
// drawings, at least one of these (empty when there is no accessory).
int PagineAnteprimaDisegni(const DisegniOfferta& disegni);

// The drawings print preview: a tab for each page ("Page 1", "Page 2" ...), each
// drawing fitted into a square of 12000 twips keeping its proportions and the window
// sized to what it shows; a scroll bar moves the drawings 700 twips a step.
// "Print..." prints every page (through the print preview of the printer, or into a
// PDF file when no printer is set up).
class Form_View_disegni_Print final : public QDialog {
    Q_OBJECT

public:
    explicit Form_View_disegni_Print(QWidget* genitore = nullptr);

    QTabBar* TabStrip1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    std::array<QuadroImmagine*, 4> Image{};   // Image1 .. Image3, and a fourth for a four-part drawing
    QPushButton* Stampa = nullptr;

    // Fills the window with page `pagina` of `disegni` (1: the dimension drawing; 2 on:
    // the accessory drawings of that page). The drawings are remembered for the tabs
    // and the printing, a tab for each page.
    void Carica(const DisegniOfferta& disegni, qint16 pagina);
    // The same for a dimension drawing of `parti` parts and up to three accessory drawings.
    void LoadPictureMy(qint16 parti, qint16 pagina, const QString& fileAccessorio1, const QString& fileAccessorio2,
                       const QString& fileAccessorio3);
    void TabStrip1_Click();
    void VScroll1_Change();
    void Form_Resize();
    // Print...: the preview of the printer, or a PDF file when there is no printer.
    void Stampa_Click();

    const std::array<PostoImmagine, 4>& Posti() const { return posti_; }
    QSizeF DimensioneTwip() const;

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void Applica();
    void AggiungiPagina(int n);

    DisegniOfferta disegni_;
    std::array<PostoImmagine, 4> posti_;
    int scorrimentoPrecedente_ = 0;
    double altoContenuto_ = 0;   // twips: the height the page's drawings need
};

// The drawing pages of an item painted onto a printer or a PDF (one page each, page 2
// only when there is an accessory drawing); the number of pages printed, 0 when nothing
// could be read.
int StampaDisegni(QPagedPaintDevice& stampante, const DisegniOfferta& disegni);
// The same into a PDF file, written as every file the user keeps is (FileSalvato: under
// a passing name, renamed over the name, never through another user's link); false when
// it cannot be written or has no page, with `errore` naming the file and why.
bool StampaDisegniPdf(const DisegniOfferta& disegni, const QString& percorso, QString* errore = nullptr);
// What the preview's printer asks for: its preview pages, the printer's pages, or, where
// the print dialog sent the printout to a file, that file written as StampaDisegniPdf
// writes one, with the page settings chosen in the dialog. False, with `errore` in the
// user's language, when the file was not written.
bool StampaDaAnteprima(QPrinter& stampante, const DisegniOfferta& disegni, QString& errore);

// For the quotation composer: the preview of an item's drawings, page 1 first, modal.
void MostraAnteprimaDisegni(const DisegniOfferta& disegni, QWidget* proprietario = nullptr);
