#pragma once

#include <QDir>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// The saved-selection list files of the sample catalogue. Their content (which
// units, the user's choices, quantities, codes) is written in data/lists/; the rows
// themselves are made by the program's own code: each source row becomes the working
// selection, read from the generated catalogue as a commit in the wizard would leave
// it, and is stored with SalvaRigaLista into a copy of the empty "SaveSelezioni.mdb".

// One line of a list source: a key, positional fields and name=value options (a
// value may be quoted: codice="A 1"). Every option must be read, so a misspelt
// name stops the generation instead of being ignored.
class VoceLista {
public:
    QString chiave;
    QStringList campi;
    QString origine; // "file:line"

    // Stops when the line already has the option.
    void Imposta(const QString& nome, const QString& valore);
    bool Ha(const QString& nome) const;
    QString Testo(const QString& nome, const QString& predefinito = {}) const;
    QStringList Nomi() const { return opzioni_.keys(); }
    // Stops with the names of the options nobody read.
    void ControllaLette() const;
    [[noreturn]] void Errore(const QString& testo) const;

private:
    QMap<QString, QString> opzioni_;
    mutable QSet<QString> lette_;
};

struct ListaSorgente {
    QString file;             // path below the catalogue folder ("Liste/Esempio lista.mdb")
    QList<VoceLista> righe;   // "riga" lines, in list order
};

struct SorgentiListe {
    QList<ListaSorgente> liste;
    QMap<QString, VoceLista> applicazioni; // "applicazione" lines, by name
};

// Reads every "*.txt" of the folder, in name order.
SorgentiListe LeggiSorgentiListe(const QDir& cartella);

// What the list shows of a row beside its selection.
struct TestiRigaLista {
    QString designazione;
    QString quantita;
    QString prezzo;
    QString sconto;
    QString codice;
};

// Makes the source row the working selection (every record of the selection state,
// from a cleared state), reading the unit, the motor and the options from the
// catalogue in `catalogo`: DBSerie is connected here on the row's series, DBMotori
// and DBLingue must be connected on the catalogue's files. Stops with the row's
// place on anything the catalogue does not offer. Returns the list texts.
TestiRigaLista PreparaRigaLista(const VoceLista& riga, const SorgentiListe& sorgenti, const QDir& catalogo);
