/*
 * Keeps language keys on controls and puts the texts for those keys into a window. TraduciForm
 * walks the window's children; for each one with a key, Traduci reads caption and help text and
 * hands them to setters that choose the property to fill by the control's class. The key, the
 * designed font size and the shrink floor are dynamic properties of the control itself, so they
 * live and die with it. A shrinking control starts every fit from its recorded designed size, so a
 * translation can be repeated and a shorter text gets its larger font back.
 */
#include "foundation/ui/translate.h"

#include "foundation/language.h"
#include "foundation/typed_number.h"

#include <QAbstractButton>
#include <QAction>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QVariant>

namespace {

const char* const ProprietaTag = "tag";
const char* const ProprietaAdatta = "adattaAlTesto";
const char* const ProprietaRiduci = "puntiMinimi";
const char* const ProprietaPunti = "puntiDisegno";
const char* const ProprietaTesto = "testoIntero";

bool Entra(const QLabel* etichetta, const QFont& f, const QString& testo)
{
    const QRect spazio = etichetta->contentsRect();
    const int opzioni = static_cast<int>(etichetta->alignment()) | (etichetta->wordWrap() ? Qt::TextWordWrap : 0);
    // With word wrap the text is broken at the width of the contents, so the height usually
    // decides. Two extra pixels of height are let through: in an area of 100 x 20, a text of 100 x
    // 22 fits and one of 100 x 23 does not.
    const QRect serve = QFontMetrics(f).boundingRect(spazio, opzioni, testo);
    return serve.width() <= spazio.width() && serve.height() <= spazio.height() + 2;
}

// The control's designed font, a quarter point smaller at a time down to its floor
// until `entra` says the text fits.
template <typename Prova>
QFont Ridotto(const QWidget* controllo, Prova entra)
{
    QFont f = controllo->font();
    f.setPointSizeF(controllo->property(ProprietaPunti).toDouble());
    const double minimo = controllo->property(ProprietaRiduci).toDouble();
    // The next size is checked against the floor before it is taken, so the font never goes below
    // it and the result may still not fit. From 10 with a floor of 9.1 the sizes tried are 10,
    // 9.75, 9.5 and 9.25; 9 would be under the floor.
    while (!entra(f) && f.pointSizeF() - 0.25 >= minimo)
        f.setPointSizeF(f.pointSizeF() - 0.25);
    return f;
}

// Marks a control to shrink its captions to fit, from its present font down to `puntiMinimi`.
void SegnaRiduci(QWidget* controllo, double puntiMinimi)
{
    // Whatever font the control has now becomes its designed one, so mark it once, after its final
    // font is set and before any shrinking. pointSizeF() is -1 for a font sized in pixels, so the
    // size must be given in points.
    controllo->setProperty(ProprietaPunti, controllo->font().pointSizeF());
    controllo->setProperty(ProprietaRiduci, puntiMinimi);
}

void RiduciAlTesto(QLabel* etichetta, const QString& testo)
{
    const QFont f = Ridotto(etichetta, [&](const QFont& font) { return Entra(etichetta, font, testo); });
    etichetta->setFont(f);
    etichetta->setProperty(ProprietaTesto, testo);
    // Ridotto also returns when it reaches the floor without a fit, so the question is asked
    // again. A wrapping label shows its whole text even then, because the eliding below produces a
    // single line.
    if (Entra(etichetta, f, testo) || etichetta->wordWrap()) {
        etichetta->setText(testo);
        return;
    }
    etichetta->setText(QFontMetrics(f).elidedText(testo, Qt::ElideRight, etichetta->contentsRect().width()));
    etichetta->setToolTip(testo);
}

// A push button's caption in its designed font when it fits its face, else in the
// largest smaller size down to the button's floor that fits.
void RiduciBottone(QPushButton* bottone, const QString& testo)
{
    QStyleOptionButton opt;
    opt.initFrom(bottone);
    opt.text = testo;
    const QRect spazio = bottone->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, bottone);
    // Only the width counts here, not the height. The mnemonic flag keeps the "&" of a shortcut
    // out of the measured width.
    bottone->setFont(Ridotto(bottone, [&](const QFont& font) {
        return QFontMetrics(font).boundingRect(spazio, Qt::AlignCenter | Qt::TextShowMnemonic, testo).width()
               <= spazio.width();
    }));
    bottone->setText(testo);
}

// The tab widget that shows this widget as one of its pages, if any (a page's
// parent is the tab widget's inner stack).
QTabWidget* SchedaDi(QWidget* pagina)
{
    QWidget* pila = pagina->parentWidget();
    auto* schede = pila ? qobject_cast<QTabWidget*>(pila->parentWidget()) : nullptr;
    // A tab widget as grandparent is not proof enough: a button placed in the tab bar has one too,
    // and indexOf gives -1 for it.
    return schede && schede->indexOf(pagina) >= 0 ? schede : nullptr;
}

void ImpostaDidascalia(QObject* controllo, const QString& testo)
{
    // The plain QWidget case has to stay last: labels, buttons, group boxes and menus are widgets
    // too and would end there.
    if (auto* azione = qobject_cast<QAction*>(controllo)) {
        azione->setText(testo);
    } else if (auto* etichetta = qobject_cast<QLabel*>(controllo)) {
        // Setting a text on a label replaces its picture.
        if (etichetta->pixmap().isNull()) {
            if (etichetta->property(ProprietaRiduci).isValid())
                RiduciAlTesto(etichetta, testo);
            else
                etichetta->setText(testo);
            if (etichetta->property(ProprietaAdatta).toBool())
                etichetta->adjustSize();
        }
    } else if (auto* pulsante = qobject_cast<QAbstractButton*>(controllo)) {
        if (auto* p = qobject_cast<QPushButton*>(pulsante); p && p->property(ProprietaRiduci).isValid())
            RiduciBottone(p, testo);
        else
            pulsante->setText(testo);
    } else if (auto* gruppo = qobject_cast<QGroupBox*>(controllo)) {
        gruppo->setTitle(testo);
    } else if (auto* menu = qobject_cast<QMenu*>(controllo)) {
        menu->setTitle(testo);
    } else if (auto* pagina = qobject_cast<QWidget*>(controllo)) {
        if (QTabWidget* schede = SchedaDi(pagina))
            schede->setTabText(schede->indexOf(pagina), testo);
    }
}

void ImpostaSuggerimento(QObject* controllo, const QString& testo)
{
    if (auto* azione = qobject_cast<QAction*>(controllo)) {
        azione->setToolTip(testo);
    } else if (auto* widget = qobject_cast<QWidget*>(controllo)) {
        if (QTabWidget* schede = SchedaDi(widget))
            schede->setTabToolTip(schede->indexOf(widget), testo);
        else
            widget->setToolTip(testo);
    }
}

void Traduci(QObject* controllo)
{
    const QString chiave = Tag(controllo);
    if (chiave.isEmpty())
        return;
    const TestoEAiuto letto = LeggiTestoEAiutoBreve(chiave);
    if (!letto.testo.isEmpty())
        ImpostaDidascalia(controllo, IntervalliConSeparatore(letto.testo));
    if (!letto.aiuto.isEmpty())
        ImpostaSuggerimento(controllo, IntervalliConSeparatore(letto.aiuto));
}

// Depth first, in the order the controls were made. Another window inside this one
// (a dialog) translates itself; a menu is a pop-up window but belongs to this one.
void TraduciFigli(QObject* genitore)
{
    // children() is the live list, so nothing called in this loop may add or remove a child of
    // genitore.
    for (QObject* figlio : genitore->children()) {
        auto* widget = qobject_cast<QWidget*>(figlio);
        if (widget && widget->isWindow() && !qobject_cast<QMenu*>(widget))
            continue;
        Traduci(figlio);
        TraduciFigli(figlio);
    }
}

} // namespace

void ImpostaTag(QObject* controllo, const QString& chiave)
{
    if (controllo)
        controllo->setProperty(ProprietaTag, chiave);
}

QString Tag(const QObject* controllo)
{
    return controllo ? controllo->property(ProprietaTag).toString() : QString();
}

void TraduciForm(QWidget* finestra)
{
    if (finestra)
        TraduciFigli(finestra);
}

void ImpostaAdattaAlTesto(QLabel* etichetta)
{
    etichetta->setProperty(ProprietaAdatta, true);
    etichetta->adjustSize();
}

void MostraRidotto(QLabel* etichetta, const QString& testo)
{
    if (etichetta->property(ProprietaRiduci).isValid())
        RiduciAlTesto(etichetta, testo);
    else
        etichetta->setText(testo);
}

void ImpostaRiduciAlTesto(QLabel* etichetta, double puntiMinimi)
{
    // The mark comes first, because the fit reads both sizes from the properties it sets.
    SegnaRiduci(etichetta, puntiMinimi);
    RiduciAlTesto(etichetta, etichetta->text());
}

void ImpostaRiduciAlTesto(QPushButton* bottone, double puntiMinimi)
{
    SegnaRiduci(bottone, puntiMinimi);
    RiduciBottone(bottone, bottone->text());
}
