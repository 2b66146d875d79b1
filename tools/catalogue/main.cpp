// The sample catalogue's generator: writes the whole data folder from the text
// sources in data/. Same sources, same files: nothing depends on the clock.
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include <exception>

#include "context.h"
#include "foundation/system_font.h"

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);   // fonts and painting for pictures and documents
    ImpostaCarattereSistema();          // the pictures' letters, the same on every machine
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("data"), QStringLiteral("Folder of the text sources."), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("out"), QStringLiteral("Catalogue folder to write."), QStringLiteral("dir")});
    parser.process(app);
    if (!parser.isSet(QStringLiteral("data")) || !parser.isSet(QStringLiteral("out"))) {
        QTextStream(stderr) << "usage: catalogue_gen --data <data dir> --out <catalogue dir>\n";
        return 2;
    }
    QDir uscita(parser.value(QStringLiteral("out")));
    uscita.removeRecursively();
    QDir().mkpath(uscita.absolutePath());
    const Contesto c{QDir(parser.value(QStringLiteral("data"))), uscita};
    try {
        GeneraSerie(c);
        GeneraMotori(c);
        GeneraApplicazioni(c);
        GeneraTabelleGenerali(c);
        GeneraLingue(c);
        GeneraListe(c);
        GeneraImmagini(c);
        GeneraDisegni(c);
        GeneraHelp(c);
    } catch (const std::exception& e) {
        QTextStream(stderr) << "catalogue_gen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
