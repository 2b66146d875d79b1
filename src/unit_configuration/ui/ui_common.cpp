/*
 * Colours the configuration's labels, fills them with catalogue pictures or metafile drawings, and
 * sets option buttons from code. A label's colour is kept twice: as a style sheet for the screen
 * and as the dynamic property "colore", from which it is read back. Both picture loaders finish a
 * pixmap before they touch the label, so a failed load leaves the earlier picture. The drawing
 * refresh runs through the window's extension table and is held back while CaricamentoInCorso is
 * not 0.
 */
#include "unit_configuration/ui/ui_common.h"

#include "drawings/wmf_painter.h"
#include "foundation/file_store.h"
#include "foundation/ui/window_pictures.h"
#include "selection_state/records.h"
#include "selection_wizard/ui/wizard_extensions.h"
#include "selection_wizard/ui/wizard_flags.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVariant>

namespace configurazione_ui {

void ImpostaColore(QWidget* etichetta, Colore colore)
{
    // A label that cannot be chosen shows grey whatever its colour.
    static const char* const fogli[3] = {"QLabel { color: #0000ff; } QLabel:disabled { color: #a0a0a0; }",
                                         "QLabel { color: #c00000; } QLabel:disabled { color: #a0a0a0; }",
                                         "QLabel { color: #ffff00; } QLabel:disabled { color: #a0a0a0; }"};
    // The hover refreshes run on every mouse move: a style sheet is set only when it
    // changes (the window's own code may have coloured the label meanwhile).
    const QLatin1String foglio(fogli[static_cast<int>(colore)]);
    if (etichetta->styleSheet() != foglio)
        etichetta->setStyleSheet(foglio);
    // Written even when the style sheet already matches, because ColoreDi reads only this
    // property; a label without it counts as NonScelto.
    etichetta->setProperty("colore", static_cast<int>(colore));
}

Colore ColoreDi(const QWidget* etichetta)
{
    const QVariant v = etichetta->property("colore");
    return v.isValid() ? static_cast<Colore>(v.toInt()) : Colore::NonScelto;
}

bool CaricaImmagine(QLabel* immagine, const QString& percorso)
{
    const QString file = CercaFileBmpGif(percorso);
    if (file.isEmpty())
        return false;
    const QPixmap p(file);
    if (p.isNull())
        return false;
    immagine->setPixmap(p);
    return true;
}

bool MostraDisegnoWmf(QLabel* immagine, const QString& percorso)
{
    if (!QFileInfo::exists(percorso))
        return false;
    // Drawn at the label's present size; the 1 x 1 minimum keeps the pixmap valid for the painter
    // when the label has no width or height.
    QPixmap p(immagine->size().expandedTo(QSize(1, 1)));
    p.fill(Qt::white);
    QPainter pittore(&p);
    pittore.setRenderHint(QPainter::Antialiasing);
    const bool letto = DisegnaFileWmf(pittore, percorso, QRectF(QPointF(0, 0), QSizeF(p.size())));
    pittore.end();
    if (!letto)
        return false;
    immagine->setPixmap(p);
    return true;
}

bool SerieCorrente(const char* codice)
{
    return StatoSelezione.Serie == QLatin1String(codice);
}

void ImpostaScelta(QRadioButton* opzione)
{
    // Holds back this button's signals until the function returns, so setChecked does not start
    // its click handler.
    const QSignalBlocker blocco(opzione);
    opzione->setChecked(true);
}

void AttivaWMF(Form1& f)
{
    if (CaricamentoInCorso == 0)
        Esegui(Estensioni().AttivaVisualizzazioneWMF, f);
}

} // namespace configurazione_ui
