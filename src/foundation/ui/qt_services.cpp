#include "foundation/ui/qt_services.h"

#include "foundation/ui/main_frame.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QThread>

Risposta ServiziQt::MostraMessaggio(const QString& testo, Pulsanti pulsanti, const QString& titolo,
                                    IconaMessaggio icona)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(titolo);
    box.setText(testo);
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
    switch (box.exec()) {
    case QMessageBox::Yes: return Risposta::Si;
    case QMessageBox::No: return Risposta::No;
    case QMessageBox::Cancel: return Risposta::Annulla;
    default: return pulsanti == Pulsanti::Ok ? Risposta::Ok : Risposta::Annulla;
    }
}

bool ServiziQt::ApriUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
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
            if (MDIForm1* frame = FramePrincipale())
                frame->close();
            // Only running loops end: a later one (none, in the program) would not start.
            if (QThread::currentThread()->loopLevel() > 0)
                QCoreApplication::exit(codice);
        },
        Qt::QueuedConnection);
}
