#pragma once

#include <functional>

class QComboBox;
class QLineEdit;
class QString;
class QWidget;

// The user's mouse and keyboard, sent straight to a widget of a window under test.

// A left press and release near the widget's top-left corner.
void Clic(QWidget* w);
// Replaces the box's text key by key, as the keyboard does; "" deletes it.
void Digita(QLineEdit* box, const QString& testo);
// Picks entry `indice` as the user does, so the list's activated handler runs.
void Scegli(QComboBox* lista, int indice);
// Picks the entry with this text, as the user does.
void Scegli(QComboBox* lista, const QString& voce);

// Runs `azione` on the modal window the next statement opens once it has settled
// (shown, sized and placed), then closes it unless `azione` did.
void AlProssimoModale(std::function<void(QWidget*)> azione);
