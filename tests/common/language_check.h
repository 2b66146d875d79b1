#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

class QWidget;

// Whether a window speaks the window's language. The language database open on
// DBLingue says which languages a text is written in: a text that is the text or the
// tool tip of some key in another language, and of no key in the window's language,
// is one the window should not show ("Annulla" in a German window, "ZoomAll" in a
// French one). Texts that no key has (values, designations, names) are not judged.
struct TestoInAltraLingua {
    QString controllo;   // object name (class name when it has none); "" for the window's title
    QString testo;
    QString lingue;      // the languages it is written in ("it en")
};

// Every visible caption, frame title, tab text, list entry, menu entry and tool tip of
// the window, and its title, that is written in another language than `lingua` (10,
// 20, 30, 40) only.
std::vector<TestoInAltraLingua> TestiInAltraLingua(const QWidget* finestra, qint32 lingua);

// The messages (as a test's services recorded them) that begin, on any of their lines,
// with a text of the language database written in another language than `lingua` only.
QStringList MessaggiInAltraLingua(const QStringList& messaggi, qint32 lingua);

// One line per text, under a heading naming the window and the language.
QString DescriviTestiInAltraLingua(const QString& finestra, const QString& lingua,
                                   const std::vector<TestoInAltraLingua>& testi);
