// The program started as a user starts it, with a script in place of the user: it
// reaches the start screen, then, when told, saves rows to its working list and adds
// entries to the address book, and leaves by the start screen's EXIT when told.
//
//   lunardestro_driver --nome A --righe N --clienti M --segnali DIR
//
// Signals are files in DIR: the driver writes "A.inizio" at the start screen, waits
// for "via", writes "A.fatto" after its saves, waits for "fine" and exits. Every
// message box is printed as one line "MESSAGGIO <text>" and answered No (go on), so
// the caller counts what a user would have read.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "startup/ui/main_frame.h"
#include "startup/ui/start_screen.h"
#include "foundation/ui_services.h"
#include "foundation/system_font.h"
#include "quotation/address_book.h"
#include "registration.h"
#include "selection_state/saved_list.h"

namespace {

class ServiziStampati final : public ServiziInterfaccia {
public:
    Risposta MostraMessaggio(const QString& testo, Pulsanti pulsanti, const QString&, IconaMessaggio) override
    {
        Scrivi(QStringLiteral("MESSAGGIO ") + QString(testo).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        return pulsanti == Pulsanti::Ok ? Risposta::Ok : Risposta::No;
    }
    bool ApriUrl(const QUrl&) override { return false; }
    void TerminaProgramma(int codice) override { std::exit(codice); }

    static void Scrivi(const QString& riga)
    {
        std::fputs(riga.toUtf8().append('\n').constData(), stdout);
        std::fflush(stdout);
    }
};

struct Copione {
    QString nome;
    int righe = 0;
    int clienti = 0;
    QDir segnali;
};

void Segnala(const Copione& c, const QString& segnale)
{
    QFile f(c.segnali.filePath(c.nome + QLatin1Char('.') + segnale));
    f.open(QIODevice::WriteOnly);
}

// Runs `poi` once the file `segnale` is in the signal folder.
void Aspetta(const Copione& c, const QString& segnale, const std::function<void()>& poi)
{
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [c, segnale, poi, timer] {
        if (!c.segnali.exists(segnale))
            return;
        timer->deleteLater();
        timer->stop();
        poi();
    });
    timer->start(20);
}

void Salva(const Copione& c)
{
    for (int i = 1; i <= c.righe; ++i) {
        const QString designazione = c.nome + QLatin1Char(' ') + QString::number(i);
        if (!SalvaRigaLista(QStringLiteral("NomeLista"), i, designazione, QStringLiteral("1"), {}, {}, {}))
            ServiziStampati::Scrivi(QStringLiteral("RIGA NON SALVATA ") + designazione);
    }
    for (int i = 1; i <= c.clienti; ++i) {
        RecCliente cliente;
        cliente.Nome = c.nome + QStringLiteral(" cliente ") + QString::number(i);
        const RisultatoRubrica r = AggiungiCliente(cliente);
        if (!r.Riuscito())
            ServiziStampati::Scrivi(QStringLiteral("CLIENTE NON SALVATO ") + cliente.Nome + QLatin1Char(' ')
                                    + r.descrizione);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lunardestro"));
    QApplication::setOrganizationName(QStringLiteral("Lunardestro"));
    ImpostaCarattereSistema();
    ServiziStampati servizi;
    ImpostaServizi(&servizi);
    RegistraSottosistemi();

    QCommandLineParser parser;
    parser.addOptions({{QStringLiteral("nome"), {}, QStringLiteral("nome")},
                       {QStringLiteral("righe"), {}, QStringLiteral("n")},
                       {QStringLiteral("clienti"), {}, QStringLiteral("n")},
                       {QStringLiteral("segnali"), {}, QStringLiteral("cartella")}});
    parser.process(app);
    const Copione copione{parser.value(QStringLiteral("nome")), parser.value(QStringLiteral("righe")).toInt(),
                          parser.value(QStringLiteral("clienti")).toInt(), QDir(parser.value(QStringLiteral("segnali")))};

    return EseguiLunardestro([copione] {
        MDIForm1* frame = FramePrincipale();
        if (!frame || !frame->FigliaVisibile(frame->FormInizio())) {
            ServiziStampati::Scrivi(QStringLiteral("INIZIO NON MOSTRATO"));
            QCoreApplication::exit(2);
            return;
        }
        Segnala(copione, QStringLiteral("inizio"));
        Aspetta(copione, QStringLiteral("via"), [copione] {
            Salva(copione);
            Segnala(copione, QStringLiteral("fatto"));
            Aspetta(copione, QStringLiteral("fine"), [] {
                if (MDIForm1* f = FramePrincipale())
                    f->close();
            });
        });
    });
}
