#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

#include "foundation/ui_services.h"

// Answers message boxes with a set reply and keeps every text shown, so a test can
// check what the user would have read. Installed for the life of the object.
class ServiziRegistrati final : public ServiziInterfaccia {
public:
    explicit ServiziRegistrati(Risposta risposta = Risposta::No);
    ~ServiziRegistrati() override;
    Risposta MostraMessaggio(const QString& testo, Pulsanti pulsanti, const QString& titolo,
                             IconaMessaggio icona) override;
    bool ApriUrl(const QUrl& url) override;
    void TerminaProgramma(int codice) override;

    Risposta risposta;
    QStringList messaggi;
    QStringList urlAperti;
    int terminazioni = 0;

private:
    ServiziInterfaccia* precedenti_;
};

// The folder of the generated sample catalogue.
QString CartellaCatalogo();

// A copy of a file or folder of the sample catalogue in a fresh temporary folder, so
// that a test can change it freely. Returns the path of the copy.
QString CopiaInTemporanea(const QTemporaryDir& dir, const QString& percorsoOrigine);

// Every row of a statement as texts, read through a second, read-only connection (the
// database class holds only a shared lock), so a test sees what the program stored.
std::vector<QStringList> LeggiSqlite(const QString& file, const QString& sql);

// Runs statements (SQLite's own dialect, ";"-separated) straight on a database file,
// creating it when missing: for fixtures the program then reads. False, with the
// failure reported to the test, when one fails.
bool ScriviSqlite(const QString& file, const QString& sql);

// The bytes of a file ("" when it cannot be read).
QByteArray ContenutoFile(const QString& file);
