#pragma once

#include <QSizeF>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QPainter;

// A picture the viewers show: a metafile drawing, a bitmap, or a page painted by code
// (a quotation page). Copies share the loaded picture.
class ImmagineDisegno {
public:
    using Pittore = std::function<void(QPainter&, const QRectF&)>;

    ImmagineDisegno() = default;
    // `naturale`: the picture's own size (only its proportions count); `pittore`
    // paints it into a rectangle, as large as fits.
    ImmagineDisegno(const QSizeF& naturale, Pittore pittore);

    // A metafile or a bitmap read from a file; none when it is neither.
    static std::optional<ImmagineDisegno> DaFile(const QString& percorso);

    bool Vuota() const { return !pittore_; }
    QSizeF Naturale() const { return naturale_; }
    void Dipingi(QPainter& painter, const QRectF& rettangolo) const;

private:
    QSizeF naturale_;
    Pittore pittore_;
};

// An image control: shows its picture stretched to its own size on the window's
// background, and reports clicks (press and release of the left button inside it).
class QuadroImmagine final : public QWidget {
public:
    explicit QuadroImmagine(QWidget* genitore = nullptr);

    void ImpostaImmagine(const ImmagineDisegno& immagine);
    void Cancella();
    const ImmagineDisegno& Immagine() const { return immagine_; }
    bool HaImmagine() const { return !immagine_.Vuota(); }

    std::function<void()> clic;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    ImmagineDisegno immagine_;
    bool premuto_ = false;
};

// Twips and pixels of the viewers' layouts.
constexpr double TwipPerPixel = 15.0;
inline int TwipInPixel(double twips) { return qRound(twips / TwipPerPixel); }
inline double PixelInTwip(int pixel) { return pixel * TwipPerPixel; }
