/*
 * Places labelled input rows, options, group boxes and picture buttons on a parent widget and
 * gives them the object names by which they are looked up later. Texts follow language keys: a
 * control may start with one in its tag, and DidascaliaDaChiave can put a newer one in a Qt
 * property, from which RinnovaDidascalie writes the texts again. The check on leaving a box uses
 * the same keys: it takes the label's current key, climbs to the Form2 around the box and asks it
 * for a verdict, with a plain non-negative check as fallback.
 */
#include "application_sizing/ui/frame_builder.h"

#include "application_sizing/box_reader.h"
#include "application_sizing/ui/application_window.h"

#include "foundation/system_font.h"
#include "foundation/language.h"
#include "foundation/typed_number.h"
#include "foundation/ui/clickable_label.h"
#include "foundation/ui/leave_check.h"
#include "foundation/ui/translate.h"
#include "foundation/ui/window_pictures.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Kept apart from the tag, which holds the key given at construction: this property is set once
// DidascaliaDaChiave has chosen a caption, and then outranks the tag.
const char* const ProprietaDidascalia = "chiaveDidascalia";

QFont FontRighe()
{
    QFont f(CarattereSistema());
    f.setPointSizeF(9);
    return f;
}

// A null key leaves the tag unset, as for plain boxes and unit labels, which have no text to look
// up.
void Nomina(QWidget* w, const char* nome, const char* chiave)
{
    w->setObjectName(QString::fromLatin1(nome));
    if (chiave)
        ImpostaTag(w, QString::fromLatin1(chiave));
}

} // namespace

void ControllaAllUscita(QLineEdit* casella, const QLabel* didascalia)
{
    ControllaCasellaAllUscita(casella, [casella, didascalia] {
        // The key is looked up at each leave, not captured once, because the label may have
        // changed its caption since the row was built.
        QString chiave = didascalia->property(ProprietaDidascalia).toString();
        if (chiave.isEmpty())
            chiave = Tag(didascalia);
        const QByteArray k = chiave.toLatin1();
        // An empty or blank box can be left freely, so the user can move through a frame not yet
        // filled in.
        if (casella->text().trimmed().isEmpty())
            return QString();
        // Judged by OK's own reading of its frame: leaving and OK hold it to one range.
        for (const QObject* o = casella; o && !k.isEmpty(); o = o->parent())
            if (const auto* finestra = qobject_cast<const Form2*>(o)) {
                // An engaged but empty answer means OK would take the text, and ends the check
                // here. Only nullopt, a box OK does not read, goes on to the general check below.
                if (const std::optional<QString> problema = finestra->ProblemaAllUscita(k))
                    return *problema;
                break;
            }
        // Campo receives bare pointers into k and d, so both byte arrays must stay alive until
        // ProblemaDigitato returns.
        const QByteArray d = didascalia->text().toUtf8();
        return ProblemaDigitato(casella->text(), Campo{k.isEmpty() ? nullptr : k.constData(), d.constData()},
                                Vincolo::NonNegativo);
    });
}

namespace {

void ImpostaTesto(QWidget* controllo, const QString& testo)
{
    if (auto* l = qobject_cast<QLabel*>(controllo))
        l->setText(testo);
    else if (auto* b = qobject_cast<QAbstractButton*>(controllo))
        b->setText(testo);
    else if (auto* g = qobject_cast<QGroupBox*>(controllo))
        g->setTitle(testo);
}

} // namespace

CostruttoreFrame::CostruttoreFrame(QWidget* contenitore, int xCasella) : contenitore_(contenitore), xCasella_(xCasella) {}

QLabel* CostruttoreFrame::Etichetta(const char* nome, const char* chiave, const char* testo, int x, int y,
                                   int larghezza, int altezza)
{
    auto* l = new QLabel(QString::fromUtf8(testo), contenitore_);
    Nomina(l, nome, chiave);
    l->setFont(FontRighe());
    l->setGeometry(Px(x), Px(y), Px(larghezza), Px(altezza));
    // Rows end at their text box: a long caption takes a smaller size.
    ImpostaRiduciAlTesto(l, 7.5);
    return l;
}

QLineEdit* CostruttoreFrame::Casella(const char* nome, int x, int y, int larghezza)
{
    auto* c = new QLineEdit(contenitore_);
    Nomina(c, nome, nullptr);
    c->setFont(FontRighe());
    c->setGeometry(Px(x), Px(y), Px(larghezza), Px(285));
    return c;
}

QLabel* CostruttoreFrame::Unita(const char* nome, const char* testo, int y)
{
    // With the default xCasella of 4725 the unit starts at 5580, 75 twips after the 780 wide box
    // ends at 5505.
    return Etichetta(nome, nullptr, testo, xCasella_ + 855, y, 780);
}

QLineEdit* CostruttoreFrame::Riga(int y, const char* etichetta, const char* chiave, const char* testo,
                                  const char* casella, const char* nomeUnita, const char* unita)
{
    // The caption ends 75 twips before the box: at xCasella 4725 it runs from 120 to 4650. In a
    // sub-frame, at 4635, it starts at 30.
    QLabel* didascalia = Etichetta(etichetta, chiave, testo, xCasella_ - 4605, y, 4530);
    if (nomeUnita)
        Unita(nomeUnita, unita, y);
    // The box shows its caption's tool tip; the caption names its box, so that a caption
    // taken from another key later (chains, two speeds) brings its tool tip along.
    QLineEdit* c = Casella(casella, xCasella_, y);
    ImpostaTag(c, QString::fromLatin1(chiave));
    didascalia->setBuddy(c);
    // The lambda holds bare pointers; box and label are children of the same container and so
    // share its lifetime.
    QuandoLasciata(c, [c, didascalia] { ControllaAllUscita(c, didascalia); });
    return c;
}

QCheckBox* CostruttoreFrame::Spunta(const char* nome, const char* chiave, const char* testo, int x, int y,
                                    int larghezza)
{
    auto* c = new QCheckBox(QString::fromUtf8(testo), contenitore_);
    Nomina(c, nome, chiave);
    c->setFont(FontRighe());
    c->setLayoutDirection(Qt::RightToLeft);   // the caption on the left of the box
    c->setGeometry(Px(x), Px(y), Px(larghezza), Px(285));
    return c;
}

QRadioButton* CostruttoreFrame::Opzione(const char* nome, const char* chiave, const char* testo, int x, int y,
                                        int larghezza, bool testoASinistra)
{
    auto* o = new QRadioButton(QString::fromUtf8(testo), contenitore_);
    Nomina(o, nome, chiave);
    o->setFont(FontRighe());
    if (testoASinistra)
        o->setLayoutDirection(Qt::RightToLeft);
    o->setGeometry(Px(x), Px(y), Px(larghezza), Px(285));
    return o;
}

QWidget* CostruttoreFrame::SottoFrame(const char* nome, int y, int altezza)
{
    auto* w = new QWidget(contenitore_);
    Nomina(w, nome, nullptr);
    w->setGeometry(Px(90), Px(y), Px(6150), Px(altezza));
    return w;
}

QGroupBox* CreaFrame(QWidget* genitore, const char* nome, const char* chiave, const char* titolo, int x, int y,
                     int larghezza, int altezza)
{
    auto* g = new QGroupBox(QString::fromUtf8(titolo), genitore);
    Nomina(g, nome, chiave);
    g->setGeometry(Px(x), Px(y), Px(larghezza), Px(altezza));
    return g;
}

EtichettaCliccabile* CreaBottone(QWidget* genitore, const char* nomeImmagine, const char* nomeDidascalia,
                                 const QString& didascalia, int x, int y, int larghezza, int altezza,
                                 EtichettaCliccabile** immagine)
{
    auto* img = new EtichettaCliccabile(genitore);
    img->setObjectName(QString::fromLatin1(nomeImmagine));
    img->setGeometry(Px(x), Px(y), Px(larghezza), Px(altezza));
    img->setScaledContents(true);
    img->setCursor(Qt::PointingHandCursor);
    if (immagine)
        *immagine = img;
    // Without a caption name the picture itself is the clickable area and is returned; otherwise
    // the caller gets the caption and reaches the picture through `immagine`.
    if (!nomeDidascalia)
        return img;
    auto* testo = new EtichettaCliccabile(didascalia, genitore);
    testo->setObjectName(QString::fromLatin1(nomeDidascalia));
    // Created after its sibling, the caption is stacked above the picture and covers it exactly,
    // so clicks land on the caption and the picture shows through its translucent background.
    testo->setGeometry(img->geometry());
    testo->setAlignment(Qt::AlignCenter);
    testo->setAttribute(Qt::WA_TranslucentBackground);
    testo->setCursor(Qt::PointingHandCursor);
    return testo;
}

void DidascaliaDaChiave(QWidget* controllo, const QString& chiave)
{
    if (!controllo)
        return;
    // Stored before the lookup, so a key without text in the present language is still tried again
    // at the next translation.
    controllo->setProperty(ProprietaDidascalia, chiave);
    const QString testo = IntervalliConSeparatore(LeggiTestoBreve(chiave, false));
    // A key with no text leaves the caption as it stands rather than blanking it.
    if (!testo.isEmpty())
        ImpostaTesto(controllo, testo);
    const QString aiuto = IntervalliConSeparatore(LeggiTestoBreve(chiave, true));
    if (aiuto.isEmpty())
        return;
    controllo->setToolTip(aiuto);
    if (auto* l = qobject_cast<QLabel*>(controllo); l && l->buddy())
        l->buddy()->setToolTip(aiuto);
}

void RinnovaDidascalie(QWidget* finestra)
{
    // The search goes through all descendants, so controls inside sub-frames are renewed too, but
    // not the window's own property.
    for (QWidget* w : finestra->findChildren<QWidget*>()) {
        const QString chiave = w->property(ProprietaDidascalia).toString();
        if (!chiave.isEmpty())
            DidascaliaDaChiave(w, chiave);
    }
}
