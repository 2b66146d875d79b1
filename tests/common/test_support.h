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
    QStringList titoli;   // the title each message box had ("" for the application's)
    std::vector<IconaMessaggio> icone;   // the icon each message box had
    QStringList urlAperti;
    bool urlApribili = true;   // false: no program of the system opens what is asked
    int terminazioni = 0;

private:
    ServiziInterfaccia* precedenti_;
};

// The folder of the generated sample catalogue.
QString CartellaCatalogo();

// A copy of a file or folder of the sample catalogue in a fresh temporary folder, so
// that a test can change it freely. Returns the path of the copy.
QString CopiaInTemporanea(const QTemporaryDir& dir, const QString& percorsoOrigine);

// Runs statements on a database file (made when missing), one after the other, through a
// connection of its own: how a test builds a small database, or makes the gap it needs (a missing row, a Null cell) in its copy of the
// sample catalogue, which itself is complete. A failing statement fails the test.
void EseguiSql(const QString& file, const QStringList& istruzioni);

// A gap in a copy that a whole test program shares, for the life of the object: the
// rows of a table that meet a condition are kept aside, `lacuna` changes them (by
// default they are deleted), and afterwards they come back as they were (at the end of
// the table). The program must have let the file go (DBSerie disconnected) both when
// the gap is made and when it goes.
class LacunaTemporanea {
public:
    LacunaTemporanea(const QString& file, const QString& tabella, const QString& condizione, const QString& lacuna = {});
    ~LacunaTemporanea();
    LacunaTemporanea(const LacunaTemporanea&) = delete;
    LacunaTemporanea& operator=(const LacunaTemporanea&) = delete;

private:
    QString file_, tabella_, condizione_, copia_;
};

// Every row of a statement as texts, read through a second, read-only connection (the
// database class holds only a shared lock), so a test sees what the program stored.
std::vector<QStringList> LeggiSqlite(const QString& file, const QString& sql);

// Runs statements (SQLite's own dialect, ";"-separated) straight on a database file,
// creating it when missing: for fixtures the program then reads. False, with the
// failure reported to the test, when one fails.
bool ScriviSqlite(const QString& file, const QString& sql);

// The bytes of a file ("" when it cannot be read).
QByteArray ContenutoFile(const QString& file);
