#pragma once

#include <QLabel>
#include <QMouseEvent>

#include <functional>

// A label (text, picture, or neither for a transparent area) that reports a click
// (press and release inside it) and, when asked, the pointer moving over it.
class EtichettaCliccabile final : public QLabel {
public:
    using QLabel::QLabel;

    std::function<void()> clic;
    std::function<void()> movimento;
    std::function<void()> doppioClic;
    // What a choice whose caption is translated is kept by (an accessory's Italian
    // name); empty where the caption is the code itself.
    QString codice;

    void ImpostaMovimento(std::function<void()> azione)
    {
        movimento = std::move(azione);
        setMouseTracking(static_cast<bool>(movimento));
    }

protected:
    void mousePressEvent(QMouseEvent* evento) override
    {
        premuta_ = evento->button() == Qt::LeftButton;
        evento->accept();
    }
    void mouseReleaseEvent(QMouseEvent* evento) override
    {
        const bool dentro = rect().contains(evento->position().toPoint());
        if (premuta_ && dentro && evento->button() == Qt::LeftButton && clic) {
            premuta_ = false;
            clic();   // may hide or delete windows: nothing of this object is used after it
            return;
        }
        premuta_ = false;
        evento->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent* evento) override
    {
        if (doppioClic)
            doppioClic();
        evento->accept();
    }
    void mouseMoveEvent(QMouseEvent* evento) override
    {
        if (movimento)
            movimento();
        evento->accept();
    }

private:
    bool premuta_ = false;
};
