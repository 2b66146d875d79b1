#pragma once

#include <QString>

class QObject;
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
void TraduciForm(QWidget* finestra);
