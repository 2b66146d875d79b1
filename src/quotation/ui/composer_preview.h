#pragma once

#include <QDialog>

#include <functional>
#include <vector>

#include "quotation/quotation_document.h"

class QLabel;
class QPushButton;

// The print preview of a quotation: every sheet as it prints, each in its own
// orientation (the product list's sheets in landscape, the pages in portrait), with
// the commands that print it and write it as a PDF file. A failed output says why
// and leaves the preview open, so the user can try another printer or file.
class AnteprimaStampaOfferta : public QDialog {
    Q_OBJECT
public:
    explicit AnteprimaStampaOfferta(const DocumentoOfferta& doc, QWidget* parent = nullptr);

    // Asks for the PDF file, proposing "Offerta.pdf" in CartellaPdfPredefinita(), and
    // writes it; closes the preview once written.
    void SalvaPdf();
    // Asks for the printer and prints; closes the preview once printed.
    void Stampa();

    // Tests: the file instead of the file dialog, given the proposed one ("" = cancelled).
    std::function<QString(const QString& proposto)> scegliPdf;

    // The sheets shown, in print order.
    const std::vector<QLabel*>& Fogli() const { return fogli_; }
    QPushButton* pulsanteStampa = nullptr;
    QPushButton* pulsantePdf = nullptr;
    QPushButton* pulsanteChiudi = nullptr;

private:
    const DocumentoOfferta& doc_;
    std::vector<QLabel*> fogli_;
};
