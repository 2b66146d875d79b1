/*
 * Measures the captions in a window with the styles' and fonts' own metrics and lists those that
 * can't be read whole. TestiNonLeggibili walks the visible controls, gets from TestoDi the room
 * and the ink of each text, and checks them against that room, the panels above, the enclosing
 * frames and finally the other texts; list entries, headings and tabs go through VociInterne
 * instead. Measures start in the control's own coordinates and are moved to the window's before
 * controls are compared. The remaining functions word the findings, check the window's place on
 * the screen and save a picture of it.
 */
#include "common/fit_check.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>

#include <cmath>
#include <optional>

namespace {

// A text as drawn: the room its control gives it and the rectangle its glyphs take,
// both in the window's coordinates.
struct Voce {
    const QWidget* controllo;
    QString testo;
    // Filled in the control's own coordinates by the functions that measure; TestiNonLeggibili
    // then shifts both rectangles by the control's origin, and only after that can two controls be
    // compared.
    QRect spazio;
    QRect inchiostro;
};

// Rounding of the styles and of the fonts' advances: one pixel across, two down (the
// line height counts the leading below the descenders).
constexpr int TolleranzaX = 1;
constexpr int TolleranzaY = 2;

QString Nome(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QString Misure(const QRect& inchiostro, const QRect& spazio)
{
    return QStringLiteral("needs %1×%2 px, has %3×%4")
        .arg(inchiostro.width())
        .arg(inchiostro.height())
        .arg(spazio.width())
        .arg(spazio.height());
}

// Only the outer rectangle grows: in a room of 100×20 an ink of 101×22 from the same corner still
// passes, one of 102×22 does not.
bool Contiene(const QRect& fuori, const QRect& dentro)
{
    return fuori.adjusted(-TolleranzaX, -TolleranzaY, TolleranzaX, TolleranzaY).contains(dentro);
}

// The designed name of a control shown as its caption ("Label13", "Command2(1)").
bool Segnaposto(const QString& testo)
{
    // The anchors ask for the whole trimmed caption, so "Frame 2" is caught and "Frame 2 of 5" is
    // taken as real text.
    static const QRegularExpression nome(QStringLiteral(
        R"(^(Label|Command|Check|Option|Frame|Text|Combo|Image|Picture|List|Shape)[_ ]?\d+(\(\d+\))?$)"));
    return nome.match(testo.trimmed()).hasMatch();
}

// Fills in whichever half of the alignment is missing, left across and centred down, so the indent
// and the measuring work from a complete pair.
Qt::Alignment Allineamento(Qt::Alignment a)
{
    if (!(a & Qt::AlignHorizontal_Mask))
        a |= Qt::AlignLeft;
    if (!(a & Qt::AlignVertical_Mask))
        a |= Qt::AlignVCenter;
    return a;
}

// Plain text and rich text need different measuring; under AutoText the choice rests on the same
// Qt guess for both the tags and the layout.
bool Ricco(const QLabel* l)
{
    return l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

std::optional<Voce> Etichetta(const QLabel* l)
{
    // A label showing a picture has no caption to measure, even if text was set before.
    if (!l->pixmap().isNull() || l->text().trimmed().isEmpty())
        return std::nullopt;
    const QFontMetrics fm(l->font());
    const int m = l->margin();
    QRect spazio = l->contentsRect().adjusted(m, m, -m, -m);
    const Qt::Alignment a = Allineamento(l->alignment());
    // QLabel's own rule: a negative indent means none without a frame, and half the width of an
    // "x" with one, so an advance of 7 px gives 3. The indent eats into the room only on the sides
    // the text is aligned to; centred text loses nothing.
    int rientro = l->indent();
    if (rientro < 0 && l->frameWidth() > 0)
        rientro = fm.horizontalAdvance(QLatin1Char('x')) / 2;
    if (rientro > 0) {
        if (a & Qt::AlignLeft)
            spazio.setLeft(spazio.left() + rientro);
        if (a & Qt::AlignRight)
            spazio.setRight(spazio.right() - rientro);
        if (a & Qt::AlignTop)
            spazio.setTop(spazio.top() + rientro);
        if (a & Qt::AlignBottom)
            spazio.setBottom(spazio.bottom() - rientro);
    }
    QRect inchiostro;
    QString testo = l->text();
    if (Ricco(l)) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        // The document's default margin would be added to the size and make fitting labels look
        // too large.
        doc.setDocumentMargin(0);
        doc.setHtml(testo);
        // Findings then quote the words without tags, and the placeholder and ellipsis checks see
        // what the reader sees.
        testo = doc.toPlainText();
        // Only a wrapping label is held to its width; otherwise the lines keep their natural
        // length and idealWidth shows how far they overrun. A single word wider than the room
        // still comes out too wide.
        if (l->wordWrap())
            doc.setTextWidth(spazio.width());
        const QSize serve(static_cast<int>(std::ceil(doc.idealWidth())),
                          static_cast<int>(std::ceil(doc.size().height())));
        inchiostro = QStyle::alignedRect(l->layoutDirection(), a, serve, spazio);
    } else {
        const int opzioni = static_cast<int>(a) | Qt::TextExpandTabs | (l->wordWrap() ? Qt::TextWordWrap : 0);
        // The rectangle is not clipped to the room: a long line grows sideways, a wrapped one
        // downwards, and that excess is what Contiene later finds.
        inchiostro = fm.boundingRect(spazio, opzioni, testo);
    }
    return Voce{l, testo, spazio, inchiostro};
}

// Asks the style where the contents go, as the room depends on the kind of button; a button with
// an icon alone gives nothing.
std::optional<Voce> Bottone(const QAbstractButton* b)
{
    const QString testo = b->text();
    if (testo.trimmed().isEmpty())
        return std::nullopt;
    const QFontMetrics fm(b->font());
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = testo;
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    opt.state |= b->isChecked() ? QStyle::State_On : QStyle::State_Off;
    const bool casella = qobject_cast<const QCheckBox*>(b) != nullptr;
    const bool opzione = qobject_cast<const QRadioButton*>(b) != nullptr;
    QRect spazio;
    int allineamento = Qt::AlignCenter;
    if (casella || opzione) {
        // The room right of the indicator.
        spazio = b->style()->subElementRect(casella ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                            &opt, b);
        allineamento = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (qobject_cast<const QPushButton*>(b)) {
        // The style may give a flat button a different contents area, so the option has to carry
        // the flag.
        if (static_cast<const QPushButton*>(b)->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        spazio = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    } else {
        // Other kinds, such as tool buttons, get their whole area less 3 px on each side.
        spazio = b->rect().adjusted(3, 3, -3, -3);
    }
    // The icon stands before the text: one of 16 px takes 20 from the room, counting the gap of 4.
    if (!opt.icon.isNull())
        spazio.setLeft(spazio.left() + opt.iconSize.width() + 4);
    // With TextShowMnemonic the "&" of a shortcut takes no width, so "&Print" is measured as
    // "Print".
    const QRect inchiostro = fm.boundingRect(spazio, allineamento | Qt::TextShowMnemonic, testo);
    return Voce{b, testo, spazio, inchiostro};
}

std::optional<Voce> Cornice(const QGroupBox* g)
{
    if (g->title().trimmed().isEmpty())
        return std::nullopt;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.textAlignment = g->alignment();
    // The label's place depends on the other parts drawn: a checkable box has its indicator before
    // the title, which shifts the title along.
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g->isFlat())
        opt.features |= QStyleOptionFrame::Flat;
    // The style places the title at its text's own width: it fits when that place lies
    // inside the frame.
    const QRect titolo = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    const QFontMetrics fm(g->font());
    QRect inchiostro = fm.boundingRect(titolo, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, opt.text);
    // The room is the whole box and not `titolo`, which the style has already sized to the text
    // and so would say nothing about a title running out of its frame.
    return Voce{g, opt.text, g->rect(), inchiostro};
}

// Measures the entry now chosen and not the others in the list, so a longer entry is found only
// once it is the current one.
std::optional<Voce> Lista(const QComboBox* c)
{
    const QString testo = c->currentText();
    // An entry of the user's own data (a name) longer than its list is read whole in
    // the list's tool tip; a caption has no such way out.
    if (testo.trimmed().isEmpty() || (c->toolTip() == testo && !testo.isEmpty()))
        return std::nullopt;
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.currentText = testo;
    opt.frame = c->hasFrame();
    opt.subControls = QStyle::SC_All;
    // The edit field leaves out the arrow and the frame, where text can't be drawn.
    const QRect spazio = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    const QRect inchiostro = QFontMetrics(c->font()).boundingRect(spazio, Qt::AlignLeft | Qt::AlignVCenter, testo);
    return Voce{c, testo, spazio, inchiostro};
}

// Where a control's text lies in the window, or nothing for a control without text.
std::optional<Voce> TestoDi(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return Etichetta(l);
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return Bottone(b);
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return Cornice(g);
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return Lista(c);
    return std::nullopt;
}

// Entries of a list box and tabs of a tab strip: each must be read whole in its row.
void VociInterne(const QWidget* w, std::vector<TestoNonLeggibile>& difetti)
{
    // The three tests below are independent, and a control that is none of these types adds
    // nothing. Their findings go straight into `difetti`, without a Voce, so these texts take no
    // part in the checks for covering and overlapping.
    if (auto* v = qobject_cast<const QListView*>(w)) {
        const QAbstractItemModel* m = v->model();
        if (!m)
            return;
        // The item's margin on both sides plus a pixel each: a style margin of 2 gives 2 × (2 + 1)
        // = 6.
        const int margine = 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
        const int larghezza = v->viewport()->width();
        for (int r = 0; r < m->rowCount(v->rootIndex()); ++r) {
            const QModelIndex i = m->index(r, v->modelColumn(), v->rootIndex());
            // Rows scrolled out of the viewport are passed over; what is checked depends on where
            // the list stands.
            if (v->isRowHidden(r) || !v->viewport()->rect().intersects(v->visualRect(i)))
                continue;
            const QString testo = i.data(Qt::DisplayRole).toString();
            // A model may give an entry its own font, bold for example, which is wider than the
            // view's.
            const QVariant carattere = i.data(Qt::FontRole);
            const QFontMetrics fm(carattere.isValid() ? carattere.value<QFont>() : v->font());
            const int serve = fm.horizontalAdvance(testo) + margine;
            if (serve > larghezza + TolleranzaX)
                difetti.push_back({Nome(w), testo,
                                   QStringLiteral("list entry cut: needs %1 px, has %2").arg(serve).arg(larghezza)});
        }
    }
    if (auto* h = qobject_cast<const QHeaderView*>(w); h && h->orientation() == Qt::Horizontal && h->model()) {
        const int margine = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int i = 0; i < h->count(); ++i) {
            // Sections starting beyond the right edge are not on view; one that starts inside is
            // judged by its full width, even if the edge cuts it.
            if (h->isSectionHidden(i) || h->sectionSize(i) <= 0 || h->sectionViewportPosition(i) >= h->width())
                continue;
            const QString testo = h->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
            if (testo.trimmed().isEmpty())
                continue;
            const QVariant carattere = h->model()->headerData(i, Qt::Horizontal, Qt::FontRole);
            const QFontMetrics fm(carattere.isValid() ? carattere.value<QFont>() : h->font());
            // A box far larger than a heading avoids wrapping, while line breaks in the text still
            // count: a heading on two lines needs the width of the longer one and the height of
            // both.
            const QRect serve = fm.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, testo);
            if (serve.width() + margine > h->sectionSize(i) + TolleranzaX || serve.height() > h->height() + TolleranzaY)
                difetti.push_back({Nome(w), testo,
                                   QStringLiteral("column heading cut: ") +
                                       Misure(serve.adjusted(0, 0, margine, 0), QRect(0, 0, h->sectionSize(i), h->height()))});
        }
    }
    if (auto* t = qobject_cast<const QTabBar*>(w)) {
        const QFontMetrics fm(t->font());
        for (int i = 0; i < t->count(); ++i) {
            if (!t->isTabVisible(i))
                continue;
            const QRect linguetta = t->tabRect(i);
            // The shortcut mark is not drawn, so "&Data" is measured as "Data", with 8 px added
            // for the space around it.
            const int serve = fm.horizontalAdvance(QString(t->tabText(i)).remove(QLatin1Char('&'))) + 8;
            // A tab wide enough for its text still fails when it runs past the end of the strip.
            if (serve > linguetta.width() + TolleranzaX || linguetta.right() > t->width() + TolleranzaX)
                difetti.push_back({Nome(w), t->tabText(i),
                                   QStringLiteral("tab cut: needs %1 px, has %2").arg(serve).arg(linguetta.width())});
        }
    }
}

// Strict: a control is not its own ancestor, so callers that must also leave out the control
// itself compare it separately.
bool Antenato(const QWidget* forse, const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p == forse)
            return true;
    return false;
}

// Whether `sopra` is stacked above `w`: their ancestors under a common parent, the later
// child drawn over the earlier.
bool Sopra(const QWidget* sopra, const QWidget* w)
{
    // Climbs from `w` and at each level looks for a branch of `sopra` under the same parent, so
    // the nearest common parent decides. Controls in different branches are ordered by those
    // branches, not by their own place in them.
    for (const QWidget* a = w; a; a = a->parentWidget()) {
        const QWidget* p = a->parentWidget();
        if (!p)
            return false;
        for (const QWidget* b = sopra; b; b = b->parentWidget())
            if (b->parentWidget() == p) {
                // The same branch at this level means one of the two contains the other, which is
                // no stacking between siblings.
                if (b == a)
                    return false;
                const QObjectList& figli = p->children();
                // Qt paints children in list order: with a label at 0 and a panel at 1, the panel
                // covers the label.
                return figli.indexOf(b) > figli.indexOf(a);
            }
    }
    return false;
}

// An opaque panel shown in the window (an editor shown over a page), with its area in
// the window's coordinates.
struct Opaco {
    const QWidget* pannello;
    QRect area;
};

std::vector<Opaco> PannelliOpachi(const QWidget* finestra)
{
    std::vector<Opaco> opachi;
    // isVisibleTo asks whether a control would show if the window did, so the window need not be
    // on the screen. Child windows are skipped, as they have a place of their own.
    for (const QWidget* c : finestra->findChildren<QWidget*>())
        if (c->autoFillBackground() && c->isVisibleTo(finestra) && !c->isWindow())
            opachi.push_back({c, QRect(c->mapTo(finestra, QPoint(0, 0)), c->size())});
    return opachi;
}

// A text hidden whole under an opaque panel drawn over it is not on the screen to be read.
bool Coperto(const std::vector<Opaco>& opachi, const QWidget* w, const QRect& inchiostro)
{
    // Ancestors are left out because a parent paints behind its children, and descendants because
    // they belong to the control itself. The panel must contain the whole ink; a partial cover is
    // left to CopertoInParte.
    for (const Opaco& o : opachi)
        if (o.pannello != w && !Antenato(o.pannello, w) && !Antenato(w, o.pannello) && o.area.contains(inchiostro) &&
            Sopra(o.pannello, w))
            return true;
    return false;
}

// The controls that draw a box of their own (lists, boxes, buttons, pictures, opaque panels), with
// their area in the window's coordinates: a text partly under one drawn over it loses
// what it hides.
std::vector<Opaco> Riquadri(const QWidget* finestra)
{
    std::vector<Opaco> riquadri;
    for (const QWidget* c : finestra->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(finestra) || c->isWindow())
            continue;
        // Labels without a picture and check boxes are not here unless they fill their background:
        // a clash between their texts is found by the comparison in pairs at the end of
        // TestiNonLeggibili.
        if (c->autoFillBackground() || qobject_cast<const QComboBox*>(c) || qobject_cast<const QLineEdit*>(c) ||
            qobject_cast<const QAbstractSpinBox*>(c) || qobject_cast<const QAbstractScrollArea*>(c) ||
            qobject_cast<const QPushButton*>(c) ||
            (qobject_cast<const QLabel*>(c) && !static_cast<const QLabel*>(c)->pixmap().isNull()))
            riquadri.push_back({c, QRect(c->mapTo(finestra, QPoint(0, 0)), c->size())});
    }
    return riquadri;
}

// The control drawn over part of a text, or nullptr.
const QWidget* CopertoInParte(const std::vector<Opaco>& riquadri, const QWidget* w, const QRect& inchiostro)
{
    for (const Opaco& r : riquadri) {
        if (r.pannello == w || Antenato(r.pannello, w) || Antenato(w, r.pannello))
            continue;
        const QRect comune = r.area.intersected(inchiostro);
        // Both sides must exceed the tolerance: a shared strip 1 px wide, or 2 px high, is taken
        // as rounding however long it is.
        if (comune.width() > TolleranzaX && comune.height() > TolleranzaY && Sopra(r.pannello, w))
            return r.pannello;
    }
    return nullptr;
}

} // namespace

// The order of the checks matters: covered texts are dropped before anything is reported on them,
// the ink is cut to its room before it is compared with other controls, and the pairs come last,
// when the texts are gathered in window coordinates. One text can yield several findings.
std::vector<TestoNonLeggibile> TestiNonLeggibili(const QWidget* finestra)
{
    std::vector<TestoNonLeggibile> difetti;
    std::vector<Voce> voci;
    const std::vector<Opaco> opachi = PannelliOpachi(finestra);
    const std::vector<Opaco> riquadri = Riquadri(finestra);
    for (const QWidget* w : finestra->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(finestra) || w->isWindow())
            continue;
        // Lists draw their own entries; their inner widgets are not the window's texts.
        bool interno = false;
        for (const QWidget* p = w->parentWidget(); p && p != finestra; p = p->parentWidget())
            if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p))
                interno = true;
        // A table's header lies inside an item view and would be skipped with the rest, yet its
        // headings are checked nowhere else.
        if (interno && !qobject_cast<const QHeaderView*>(w))
            continue;
        VociInterne(w, difetti);
        std::optional<Voce> v = TestoDi(w);
        if (!v)
            continue;
        const QPoint origine = w->mapTo(finestra, QPoint(0, 0));
        // Inside the loop the ink is still in the control's coordinates, so a shifted copy is
        // compared with the panels.
        if (Coperto(opachi, w, v->inchiostro.translated(origine)))
            continue;
        if (Segnaposto(v->testo))
            difetti.push_back({Nome(w), v->testo, QStringLiteral("designed placeholder shown as the caption")});
        // A caption cut short to fit is not read whole, however well the rest fits.
        if (v->testo.contains(QChar(0x2026)))
            difetti.push_back({Nome(w), v->testo, QStringLiteral("elided")});
        if (!Contiene(v->spazio, v->inchiostro)) {
            difetti.push_back({Nome(w), v->testo, QStringLiteral("does not fit: ") + Misure(v->inchiostro, v->spazio)});
            // What overruns the room has been reported; cutting it here keeps the same overrun
            // from coming back as an overlap or as leaving a frame. A caption of 120 px in a room
            // of 100 goes on as 100.
            v->inchiostro = v->inchiostro.intersected(v->spazio);
        }
        // Every frame around it, up to the window, clips what stands outside it.
        v->spazio.translate(origine);
        // From here on the ink is in the window's coordinates, like the areas in `riquadri` and
        // the frames below.
        v->inchiostro.translate(origine);
        if (const QWidget* sopra = CopertoInParte(riquadri, w, v->inchiostro))
            difetti.push_back({Nome(w), v->testo, QStringLiteral("partly under ") + Nome(sopra)});
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            const QRect area(p->mapTo(finestra, QPoint(0, 0)), p->size());
            if (!Contiene(area, v->inchiostro)) {
                difetti.push_back({Nome(w), v->testo,
                                   p == finestra ? QStringLiteral("leaves the window")
                                                 : QStringLiteral("leaves its frame ") + Nome(p)});
                // The innermost frame that cuts the text is enough; the outer ones would repeat
                // the finding.
                break;
            }
            // mapTo needs a widget inside the window, so the climb must not go past it.
            if (p == finestra)
                break;
        }
        voci.push_back(std::move(*v));
    }
    for (size_t i = 0; i < voci.size(); ++i)
        for (size_t j = i + 1; j < voci.size(); ++j) {
            const Voce& a = voci[i];
            const Voce& b = voci[j];
            // A box and a control inside it are not compared with each other, so a group's title
            // never clashes with its own contents here.
            if (Antenato(a.controllo, b.controllo) || Antenato(b.controllo, a.controllo))
                continue;
            const QRect comune = a.inchiostro.intersected(b.inchiostro);
            if (comune.width() > TolleranzaX && comune.height() > TolleranzaY)
                difetti.push_back({Nome(a.controllo), a.testo,
                                   QStringLiteral("overlaps ") + Nome(b.controllo) + QStringLiteral(" «") + b.testo +
                                       QStringLiteral("»")});
        }
    return difetti;
}

// Gives one line for each finding, each beginning with a line break so the result can follow a
// message directly; no findings give an empty string.
QString DescriviTestiNonLeggibili(const QString& finestra, const QString& lingua,
                                  const std::vector<TestoNonLeggibile>& difetti)
{
    QString s;
    // The five texts go in through a single arg call, so a caption that itself holds "%1" is
    // printed as it is and not filled in.
    for (const TestoNonLeggibile& d : difetti)
        s += QStringLiteral("\n  %1 [%2] %3 «%4»: %5").arg(finestra, lingua, d.controllo, d.testo, d.difetto);
    return s;
}

QRect PostoSulloSchermo(const QWidget* finestra)
{
    // The frame geometry counts the title bar and borders, which must be on the screen too.
    if (finestra->isWindow())
        return finestra->frameGeometry();
    // A page in an MDI area is judged by the subwindow around it, whose size includes its title
    // bar; the search starts at the widget itself, which may be that subwindow.
    for (const QWidget* w = finestra; w; w = w->parentWidget())
        if (const auto* figlia = qobject_cast<const QMdiSubWindow*>(w))
            return {figlia->mapToGlobal(QPoint()), figlia->size()};
    return {finestra->mapToGlobal(QPoint()), finestra->size()};
}

// Returns an empty string when the window lies wholly in the area free of panels and taskbars; one
// pixel outside gives the description.
QString FuoriDalloSchermo(const QWidget* finestra)
{
    const QScreen* schermo = finestra->window()->screen();
    // Without a screen the area is a null rectangle, which contains nothing, so the window is
    // reported as outside.
    const QRect area = schermo ? schermo->availableGeometry() : QRect();
    const QRect posto = PostoSulloSchermo(finestra);
    if (area.contains(posto))
        return {};
    const auto testo = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return finestra->objectName() + QStringLiteral(" at ") + testo(posto) + QStringLiteral(" outside the screen's ") +
           testo(area);
}

void FotografaSchermo(const QString& nome, QWidget* ripiego)
{
    // Pictures are taken only when the variable names a folder; otherwise the call costs nothing.
    const QString cartella = qEnvironmentVariable("LUNAR_FIT_SCREENS");
    if (cartella.isEmpty())
        return;
    QString file = nome;
    // Runs of other characters become one space, so "Print/Page: 2" is saved as "Print Page
    // 2.png". Names that differ only in such characters share a file, and the later picture
    // replaces the earlier.
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9 ]+")), QStringLiteral(" "));
    // On xcb, window 0 is the whole screen, with window frames and whatever lies on top; elsewhere
    // `ripiego` draws itself alone, so it must not be null there.
    const QPixmap schermo = QGuiApplication::platformName() == QLatin1String("xcb")
                                ? QGuiApplication::primaryScreen()->grabWindow(0)
                                : ripiego->grab();
    schermo.save(cartella + QLatin1Char('/') + file.simplified() + QStringLiteral(".png"));
}
