#pragma once

#include <QRect>
#include <QString>

#include <vector>

class QWidget;

// Whether every text of a window can be read whole: each visible label, button, check
// box, option, frame title, list text and list entry is measured with its own font
// against the room its control gives it (margins, word wrap, the indicator of a check
// box or option, the arrow of a list), and its drawn text must neither cross another
// control's text nor leave the frames and the window around it. A control's designed
// name left as its caption ("Label13"), and a caption elided to fit ("…"), count as
// faults too.
struct TestoNonLeggibile {
    QString controllo;   // object name (class name when it has none)
    QString testo;
    QString difetto;     // what is wrong, with the sizes measured
};

std::vector<TestoNonLeggibile> TestiNonLeggibili(const QWidget* finestra);

// One line per fault: "window · control «text»: fault", under a heading naming the
// window and the language, for the message of a failed test.
QString DescriviTestiNonLeggibili(const QString& finestra, const QString& lingua,
                                  const std::vector<TestoNonLeggibile>& difetti);

// Where a window stands on the screen, in global pixels: a top-level window with its
// frame; a screen of the main frame as its child window in the frame's area.
QRect PostoSulloSchermo(const QWidget* finestra);
// "" when the window lies inside the available area of its screen, else what stands
// out (both rectangles), for the message of a failed test.
QString FuoriDalloSchermo(const QWidget* finestra);

// With LUNAR_FIT_SCREENS set to a folder, the screen as the user sees it goes there as
// "<nome>.png", for a look by eye (under the offscreen platform, `ripiego` drawn alone).
void FotografaSchermo(const QString& nome, QWidget* ripiego);
