#pragma once

#include <QWidget>

// The wait notice (WAIT): a small borderless window with the "please wait" picture,
// shown over a window while a long step runs and hidden again by the caller.
class FinestraAttesa final : public QWidget {
public:
    explicit FinestraAttesa(QWidget* sopra);
    // Shows the notice centred over the window given at construction.
    void Mostra();

private:
    QWidget* sopra_;
};
