// The fit check on a small window whose controls are made to fail it one way each.
#include "common/fit_check.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct Caso {
    const char* nome;
    // Adds the controls of one case to an empty window, before that window is shown.
    std::function<void(QWidget&)> costruisci;
    const char* difetto;   // "" when the window reads whole
};

// The window owns the label and deletes it. It is returned so that a case can turn on wrapping or
// measure its font.
QLabel* Etichetta(QWidget& w, const QString& testo, QRect posto)
{
    auto* l = new QLabel(testo, &w);
    l->setObjectName(QStringLiteral("Label1"));
    l->setGeometry(posto);
    return l;
}

} // namespace

TEST(ControlloAdattamento, FindsEachWayATextCannotBeRead)
{
    const QString lungo = QStringLiteral("Abtriebsdrehmoment M2 [Nm]");
    // The lambdas hold `lungo` by reference, which is sound because they run only inside this
    // test. Where positions depend on the width of a text they are measured from the font, so the
    // cases do not rest on one particular font.
    const Caso casi[] = {
        {"a label wide enough", [&](QWidget& w) { Etichetta(w, lungo, {10, 10, 250, 20}); }, ""},
        {"a deliberately narrowed label", [&](QWidget& w) { Etichetta(w, lungo, {10, 10, 60, 20}); }, "does not fit"},
        {"a wrapped label one line short",
         [&](QWidget& w) { Etichetta(w, lungo + QStringLiteral(" ") + lungo, {10, 10, 120, 16})->setWordWrap(true); },
         "does not fit"},
        {"a wrapped label with room for its lines",
         [&](QWidget& w) { Etichetta(w, lungo, {10, 10, 120, 80})->setWordWrap(true); }, ""},
        {"a check box whose text fits only without its indicator",
         [&](QWidget& w) {
             auto* c = new QCheckBox(QStringLiteral("oui"), &w);
             // Two pixels more than the text alone, which leaves no room for the indicator drawn
             // before it.
             c->setGeometry(10, 10, QFontMetrics(c->font()).horizontalAdvance(QStringLiteral("oui")) + 2, 20);
         },
         "does not fit"},
        {"a button too narrow",
         [&](QWidget& w) { (new QPushButton(QStringLiteral("Hinzufügen"), &w))->setGeometry(10, 10, 30, 24); },
         "does not fit"},
        {"two labels whose texts cross",
         [&](QWidget& w) {
             // The two labels share a line, from x 10 to 260 and from 60 to 210. Neither fills its
             // background, so both texts show through each other: this counts as an overlap, not
             // as one lying under the other.
             Etichetta(w, lungo, {10, 10, 250, 20});
             Etichetta(w, QStringLiteral("Vergleich in %"), {60, 10, 150, 20});
         },
         "overlaps"},
        {"a label that leaves the window", [&](QWidget& w) { Etichetta(w, lungo, {200, 10, 250, 20}); },
         "leaves the window"},
        {"a label that leaves its frame",
         [&](QWidget& w) {
             auto* f = new QGroupBox(&w);
             f->setObjectName(QStringLiteral("Frame1"));
             // The child label starts at 20 in the window and ends at 270, inside its width of
             // 300, so the frame alone is what it leaves.
             f->setGeometry(10, 10, 100, 60);
             (new QLabel(lungo, f))->setGeometry(10, 20, 250, 20);
         },
         "leaves its frame Frame1"},
        {"a frame title wider than the frame",
         [&](QWidget& w) { (new QGroupBox(lungo, &w))->setGeometry(10, 10, 60, 60); }, "does not fit"},
        {"a placeholder caption", [&](QWidget& w) { Etichetta(w, QStringLiteral("Label13"), {10, 10, 250, 20}); },
         "placeholder"},
        {"a label hidden under an opaque panel drawn over it",
         [&](QWidget& w) {
             Etichetta(w, lungo, {10, 10, 250, 20});
             auto* pannello = new QGroupBox(QStringLiteral("Editor"), &w);
             // Siblings made later are drawn on top, and the filled background makes this one
             // opaque. It covers the whole window, and a text hidden entirely is not reported,
             // unlike one covered in part.
             pannello->setAutoFillBackground(true);
             pannello->setGeometry(0, 0, 300, 100);
         },
         ""},
        {"a label whose end lies under a list made after it",
         [&](QWidget& w) {
             // The list has no object name, so the message expected below names it by its class.
             Etichetta(w, lungo, {10, 10, 250, 20});
             (new QComboBox(&w))->setGeometry(120, 8, 150, 24);
         },
         "partly under QComboBox"},
        {"a caption whose bracket lies under the opaque value beside it",
         [&](QWidget& w) {
             Etichetta(w, lungo, {10, 10, 250, 20});
             auto* valore = new QLabel(QStringLiteral("560"), &w);
             valore->setObjectName(QStringLiteral("Valore"));
             valore->setAutoFillBackground(true);
             // Starts 6 pixels before the caption's text ends, so only its last character or so is
             // covered.
             valore->setGeometry(10 + QFontMetrics(valore->font()).horizontalAdvance(lungo) - 6, 10, 40, 20);
         },
         "partly under Valore"},
        {"a caption whose end lies under a picture moved over it",
         [&](QWidget& w) {
             Etichetta(w, lungo, {10, 10, 250, 20});
             auto* figura = new QLabel(&w);
             figura->setObjectName(QStringLiteral("Image1"));
             QPixmap p(40, 40);
             // A new pixmap has undefined contents until it is filled; a solid colour makes the
             // picture opaque.
             p.fill(Qt::blue);
             figura->setPixmap(p);
             figura->setGeometry(60, 0, 40, 40);
         },
         "partly under Image1"},
        {"a label beside a list that starts after its text",
         [&](QWidget& w) {
             // The list starts 4 pixels after the text ends, though it may still cross the label's
             // 250-pixel rectangle. What counts is the space the text takes, not the rectangle of
             // its label.
             QLabel* l = Etichetta(w, lungo, {10, 10, 250, 20});
             (new QComboBox(&w))->setGeometry(14 + l->fontMetrics().horizontalAdvance(lungo), 8, 20, 24);
         },
         ""},
        {"a caption elided to fit its label",
         [&](QWidget& w) {
             // Made empty first, because the label's own font is needed to shorten the text to its
             // width of 80. The result fits, so only the ellipsis shows that something is lost.
             QLabel* l = Etichetta(w, QString(), {10, 10, 80, 20});
             l->setText(l->fontMetrics().elidedText(lungo, Qt::ElideRight, 80));
         },
         "elided"},
    };
    for (const Caso& c : casi) {
        // A new window for each case, which takes its controls with it when the iteration ends.
        // The positions above assume 300 by 100: a label from 200 with a width of 250 ends at 450,
        // outside it.
        QWidget finestra;
        finestra.resize(300, 100);
        c.costruisci(finestra);
        // Comes after the controls are built, since children added to a window already shown stay
        // hidden until shown themselves.
        finestra.show();
        const std::vector<TestoNonLeggibile> d = TestiNonLeggibili(&finestra);
        const QString descritto = DescriviTestiNonLeggibili(QStringLiteral("prova"), QStringLiteral("de"), d);
        if (*c.difetto == '\0') {
            EXPECT_TRUE(d.empty()) << c.nome << descritto.toStdString();
        } else {
            // A defect that is not found ends the whole test here, while a wrong description below
            // lets the remaining cases run.
            ASSERT_FALSE(d.empty()) << c.nome;
            // Looks for a fragment only, so the description may list further defects beside the
            // expected one.
            EXPECT_TRUE(descritto.contains(QString::fromLatin1(c.difetto))) << c.nome << descritto.toStdString();
            EXPECT_TRUE(descritto.contains(QStringLiteral("[de]"))) << c.nome;
        }
    }
}
