/*
 * Builds a small frameless notice around a picture, which is taken from the catalogue or, when
 * that gives none, painted in the same size with a text half as high as the label.
 */
#include "data_panel/ui/wait_notice.h"

#include "foundation/ui/window_pictures.h"

#include <QLabel>
#include <QPainter>

namespace {

QPixmap Attesa(QSize dimensione)
{
    QPixmap p = ImmaginiFinestre::DaCatalogo(QStringLiteral("Attesa.bmp"));
    if (!p.isNull())
        return p.scaled(dimensione, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p = QPixmap(dimensione);
    p.fill(QColor(255, 255, 224));
    QPainter pittore(&p);
    pittore.setPen(QColor(20, 50, 120));
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(dimensione.height() / 2);
    pittore.setFont(f);
    pittore.drawText(QRect(QPoint(0, 0), dimensione), Qt::AlignCenter, QStringLiteral("Attendere..."));
    return p;
}

} // namespace

FinestraAttesa::FinestraAttesa(QWidget* sopra)
    : QWidget(sopra, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), sopra_(sopra)
{
    setObjectName(QStringLiteral("WAIT"));
    // The window underneath keeps the keyboard focus when the notice appears.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(Px(2850), Px(885));
    setAutoFillBackground(true);
    QPalette sfondo = palette();
    // The hexadecimal constant runs blue, green, red: FF, FF, 00 gives this cyan.
    sfondo.setColor(QPalette::Window, QColor(0, 255, 255));   // &H00FFFF00
    setPalette(sfondo);
    auto* immagine = new QLabel(this);
    immagine->setGeometry(Px(225), Px(225), Px(2340), Px(420));
    immagine->setPixmap(Attesa(immagine->size()));
}

void FinestraAttesa::Mostra()
{
    // Worked out at each showing, since the window may have moved: a centre at 500,400 puts a 200
    // by 60 notice at 400,370.
    const QPoint centro = sopra_->mapToGlobal(sopra_->rect().center());
    move(centro - QPoint(width() / 2, height() / 2));
    show();
    raise();
}
