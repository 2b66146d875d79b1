#pragma once

#include <QString>

class QLabel;
class QObject;
class QPushButton;
class QWidget;

// The language key of a control lives in its dynamic property "tag", set when the
// window is built (the program never changes it afterwards).
void ImpostaTag(QObject* controllo, const QString& chiave);
QString Tag(const QObject* controllo);

// Translates a window: every control of it that carries a key gets its caption and
// its tool tip from Testi_Brevi in the current language, each only when that text
// is not "" (so a key without a text keeps the design caption). Captions are the
// text of labels (not of labels showing a picture), buttons, check and option
// boxes, group boxes, menus and actions, and the tab text of a tab page that carries
// a key. The window's own title is not translated, nor are windows inside it.
// A label that sizes itself to its text (it stays so when translated) is sized to it now.
void TraduciForm(QWidget* finestra);

// Marks a label as one that sizes itself to its text, and sizes it.
void ImpostaAdattaAlTesto(QLabel* etichetta);

// Marks a label of fixed place whose caption may be too long in some language: each
// caption it gets through the translation is shown in its designed font when it fits,
// else in the largest smaller size down to `puntiMinimi` that fits, else (one line)
// elided with the whole caption as its tool tip. Applies it to the current caption.
void ImpostaRiduciAlTesto(QLabel* etichetta, double puntiMinimi);
// The same for a push button's caption, shrunk down to `puntiMinimi` (never elided).
void ImpostaRiduciAlTesto(QPushButton* bottone, double puntiMinimi);
// Shows a text the program sets (not a translated caption) in such a label, by the same rule.
void MostraRidotto(QLabel* etichetta, const QString& testo);
