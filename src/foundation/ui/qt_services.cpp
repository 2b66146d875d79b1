#include "foundation/ui/qt_services.h"

#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/screen_area.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QThread>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <algorithm>

#include <cstdlib>

Risposta ServiziQt::MostraMessaggio(const QString& testo, Pulsanti pulsanti, const QString& titolo,
                                    IconaMessaggio icona)
{
    // Centred on its window (QDialog does so for a parent), also where no window manager
    // would place it.
    QMessageBox box(FinestraDeiMessaggi());
    box.setWindowTitle(titolo);
    // However long the text, the box stays inside the screen: a long text is shown in
    // part, and whole in the box's scrolling details.
    QString intero;
    box.setText(TestoMessaggioLimitato(testo, CaratteriMessaggio, RigheMessaggio, ParolaMessaggio, &intero));
    if (!intero.isEmpty())
        box.setDetailedText(intero);
    switch (icona) {
    case IconaMessaggio::Nessuna: box.setIcon(QMessageBox::NoIcon); break;
    case IconaMessaggio::Informazione: box.setIcon(QMessageBox::Information); break;
    case IconaMessaggio::Avviso: box.setIcon(QMessageBox::Warning); break;
    case IconaMessaggio::Domanda: box.setIcon(QMessageBox::Question); break;
    case IconaMessaggio::Critico: box.setIcon(QMessageBox::Critical); break;
    }
    switch (pulsanti) {
    case Pulsanti::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Pulsanti::OkAnnulla: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Pulsanti::SiNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Pulsanti::SiNoAnnulla:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // Its size is known only once shown: then it is centred on its window, inside the screen.
    QTimer::singleShot(0, &box, [&box] {
        const QWidget* finestra = box.parentWidget() ? box.parentWidget()->window() : nullptr;
        const QScreen* schermo = box.screen();
        if (!finestra || !schermo)
            return;
        QRect posto(QPoint(), box.frameGeometry().size());
        posto.moveCenter(finestra->frameGeometry().center());
        const QRect area = schermo->availableGeometry();
        posto.moveLeft(std::clamp(posto.left(), area.left(), std::max(area.left(), area.right() - posto.width() + 1)));
        posto.moveTop(std::clamp(posto.top(), area.top(), std::max(area.top(), area.bottom() - posto.height() + 1)));
        box.move(posto.topLeft());
    });
    switch (box.exec()) {
    case QMessageBox::Yes: return Risposta::Si;
    case QMessageBox::No: return Risposta::No;
    case QMessageBox::Cancel: return Risposta::Annulla;
    default: return pulsanti == Pulsanti::Ok ? Risposta::Ok : Risposta::Annulla;
    }
}

bool ServiziQt::ApriUrl(const QUrl& url)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    return ApriConProgramma(opener, url, 3000);
}

bool ApriConProgramma(const QString& programma, const QUrl& url, int attesaMs)
{
    auto* processo = new QProcess(qApp);
    processo->setProgram(programma);
    processo->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString()});
    processo->setStandardInputFile(QProcess::nullDevice());
    processo->setStandardOutputFile(QProcess::nullDevice());
    processo->start();
    if (!processo->waitForStarted()) {
        delete processo;
        return false;
    }
    if (processo->waitForFinished(attesaMs)) {
        const bool aperto = processo->exitStatus() == QProcess::NormalExit && processo->exitCode() == 0;
        delete processo;
        return aperto;
    }
    // Still running: the viewer it started is open. Should it end in failure after all,
    // the user is told.
    const QString testo = url.isLocalFile() ? url.toLocalFile() : url.toString();
    QObject::connect(processo, &QProcess::finished, processo, [processo, testo](int codice, QProcess::ExitStatus stato) {
        processo->deleteLater();
        if (stato == QProcess::NormalExit && codice == 0)
            return;
        MsgBox(MessaggioProgramma("APERTURA MES PROGRAMMA").arg(testo));
    });
    return true;
}

QWidget* FinestraDeiMessaggi()
{
    if (QWidget* attiva = QApplication::activeModalWidget())
        return attiva;
    if (QWidget* attiva = QApplication::activeWindow())
        return attiva;
    // Without a window manager no window is active: the last shown top-level window.
    QWidget* scelta = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->isMinimized() && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup)
            scelta = w;
    return scelta;
}

void ServiziQt::TerminaProgramma(int codice)
{
    // The way out of the exit command: the main frame's unload closes the connections
    // and removes the temporary files, then every event loop (a dialog's too) ends.
    // Whatever the caller still does before it returns runs first; before the event
    // loop runs, start-up sees ChiusuraRichiesta and returns.
    QMetaObject::invokeMethod(
        qApp,
        [codice] {
            // The main frame (MDIForm1) by its name: it lives on the start-up's floor, above
            // these services.
            // The user may still choose to stay with a list not saved: then nothing ends.
            for (QWidget* finestra : QApplication::topLevelWidgets())
                if (finestra->objectName() == QLatin1String("MDIForm1") && !finestra->close())
                    return;
            // Only running loops end: a later one (none, in the program) would not start.
            if (QThread::currentThread()->loopLevel() > 0)
                QCoreApplication::exit(codice);
        },
        Qt::QueuedConnection);
}
