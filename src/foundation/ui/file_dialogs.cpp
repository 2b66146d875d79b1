/*
 * Runs the program's open, save and folder dialogs and supplies their icons and type names. Each
 * chooser builds a dialog on the stack, sets its mode and hands it to one shared routine, which
 * prepares it, runs it modally and returns a single path. An empty string means that nothing was
 * chosen.
 */
#include "foundation/ui/file_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// One provider for every dialog, for the whole run (a dialog does not own it).
IconeFileSemplici& Icone()
{
    static IconeFileSemplici icone;
    return icone;
}

QString Scelta(QFileDialog& dialogo)
{
    PreparaDialogoFile(dialogo);
    // Preparation comes before exec() so that the dialog is shown with Qt's own widgets and the
    // shared icons.
    if (dialogo.exec() != QDialog::Accepted)
        return {};
    const QStringList scelti = dialogo.selectedFiles();
    return scelti.isEmpty() ? QString() : scelti.constFirst();
}

bool Radice(const QFileInfo& info)
{
    return info.isRoot() || info.absoluteFilePath() == QLatin1String("/");
}

} // namespace

QIcon IconeFileSemplici::icon(const QFileInfo& info) const
{
    // The root is also a directory, so it has to be tested first to get the drive icon.
    if (Radice(info))
        return icon(Drive);
    return icon(info.isDir() ? Folder : File);
}

// Qt's own words for the kinds, so its translations name them in the user's language.
QString IconeFileSemplici::type(const QFileInfo& info) const
{
    if (Radice(info))
        return QCoreApplication::translate("QAbstractFileIconProvider", "Drive");
    if (info.isDir())
        return QCoreApplication::translate("QAbstractFileIconProvider", "Folder");
    // Only the part after the last dot counts: "a.tar.gz" gives "gz". Folders have already
    // returned, so a dot in their names has no effect.
    const QString estensione = info.suffix();
    if (estensione.isEmpty())
        return QCoreApplication::translate("QAbstractFileIconProvider", "File");
    return QCoreApplication::translate("QAbstractFileIconProvider", "%1 File").arg(estensione);
}

void PreparaDialogoFile(QFileDialog& dialogo)
{
    // The icon provider serves Qt's own dialog; a native one would draw its own icons.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setIconProvider(&Icone());
}

QString ScegliFileDaAprire(QWidget* genitore, const QString& titolo, const QString& cartella, const QString& filtro)
{
    QFileDialog dialogo(genitore, titolo, cartella, filtro);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    return Scelta(dialogo);
}

QString ScegliFileDaSalvare(QWidget* genitore, const QString& titolo, const QString& proposto, const QString& filtro)
{
    QFileDialog dialogo(genitore, titolo, proposto, filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist yet, which a new file needs.
    dialogo.setFileMode(QFileDialog::AnyFile);
    return Scelta(dialogo);
}

QString ScegliCartella(QWidget* genitore, const QString& titolo, const QString& cartella)
{
    QFileDialog dialogo(genitore, titolo, cartella);
    dialogo.setFileMode(QFileDialog::Directory);
    dialogo.setOption(QFileDialog::ShowDirsOnly);
    return Scelta(dialogo);
}
