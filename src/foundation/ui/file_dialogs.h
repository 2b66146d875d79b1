#pragma once

#include <QAbstractFileIconProvider>
#include <QString>

class QFileDialog;
class QWidget;

// The program's file dialogs. Their icons and kinds come from what a name is (a folder,
// a drive, a file and its extension), never from its contents: a dialog that opened a
// file to choose its icon would hang on one that never ends (/proc/kmsg).

class IconeFileSemplici : public QAbstractFileIconProvider {
public:
    using QAbstractFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

// Qt's own dialog (the desktop's would choose its icons its own way) with plain icons.
void PreparaDialogoFile(QFileDialog& dialogo);

// The file or folder chosen; "" when the user cancels.
QString ScegliFileDaAprire(QWidget* genitore, const QString& titolo, const QString& cartella, const QString& filtro);
QString ScegliFileDaSalvare(QWidget* genitore, const QString& titolo, const QString& proposto, const QString& filtro);
QString ScegliCartella(QWidget* genitore, const QString& titolo, const QString& cartella);
