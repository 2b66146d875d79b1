#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The initial notes of a quotation: named free texts, one plain-text file each in
// the notes folder beside the address book, listed by table "NoteIniziali" of the
// customer database on DBClienti (name, file name). The cover page prints the
// chosen one.

struct RecNotaIniziale {
    QString Identificativo;   // the note's name, the table's key
    QString NomeFile;         // its file in the notes folder
};

// The notes folder (CartellaNote), made when missing: the address book's folder
// (the support folder) unless CartellaNote already names one. Note files that the table names and the folder lacks are copied once from
// the catalogue's data folder, where a catalogue brings its sample notes.
QString PreparaCartellaNote();

// The names of every note, in table order.
QStringList NomiNote();
// The note of that name (names compare without regard to letter case).
std::optional<RecNotaIniziale> LeggiNota(const QString& nome);

// Where a note file lies: the notes folder and the file's bare name (any folder part
// of a stored name is dropped, so no note reaches outside the folder).
QString PercorsoNota(const QString& nomeFile);
// The file name of a new note: its name, with the characters a file name cannot
// hold replaced by "_", and ".txt".
QString NomeFileNuovaNota(const QString& nome);

// The text of a note file: UTF-8, or the Western code page of older files. False,
// with the reason, when it cannot be read.
bool LeggiTestoNota(const QString& nomeFile, QString& testo, QString& errore);

enum class EsitoNota {
    Riuscito,
    NomeVuoto,
    NomeEsistente,   // a new note, or a renamed one, under the name of another note
    NonTrovato,
    ErroreDatabase,
    ErroreFile,      // the text could not be written; nothing was stored
};

struct RisultatoNota {
    EsitoNota esito = EsitoNota::Riuscito;
    QString descrizione;
    RecNotaIniziale nota;   // the note stored
    bool Riuscito() const { return esito == EsitoNota::Riuscito; }
};

// Stores a note and its text: a new note (`nuova`), or the note `nomeOriginale`
// changed (a changed name stores a new note beside the old one, as the notes were
// always kept). The row and the file change together or not at all: the file is
// written whole, replacing the old text only once the new one is complete.
RisultatoNota SalvaNota(const QString& nome, const QString& testo, bool nuova, const QString& nomeOriginale = {});
// Deletes the note's row; its file stays, so that a quotation already composed
// with it can still print it.
RisultatoNota EliminaNota(const QString& nome);
