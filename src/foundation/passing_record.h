#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <sys/types.h>

// The record of the passing files and folders the program makes (a save's, a working
// file's, a draft folder, a first-use copy): what a killed run left is removed later only
// where its record says the program made it, never for its name alone. Another user may
// rename anything to a passing name in a folder open to others, and the user may name
// her own files alike.
//
// Each run keeps its record in a file of its own in the user's folder of the program's
// working files (PathProgramma + "Passaggi/"), open and locked for as long as the run
// lives, and holding the entries still passing: a record that no one holds locked is a
// run that ended. Nothing is recorded while PathProgramma is not set: what such a run
// leaves stays.

// A passing entry's place in its run's record (0: not recorded).
using SegnoPassaggio = quint64;

// A fresh passing name for the entry `nome`: "<nome>.lunardestro-" and six letters or
// digits, within the length a name may have.
QByteArray NomePassaggio(const QByteArray& nome);

// A new passing file (or, with `cartellaDiBozze`, a folder private to the user) for the
// entry `nome` of the folder open on `cartella`: made by this call alone under a fresh
// passing name (`passaggio`), locked, and recorded before anything is written to it
// (`segno`). Its descriptor; -1 with errno set when it could not be made.
int CreaPassaggio(int cartella, const QByteArray& nome, bool cartellaDiBozze, mode_t modo, QByteArray& passaggio,
                  SegnoPassaggio& segno);
// The entry is no longer passing (renamed to its own name, or removed): out of the record.
void PassaggioFinito(SegnoPassaggio segno);

// Removes the entry `nome` of the folder open on `cartella` only while it is still the
// entry open on `voce` (its device and inode): a folder with its files. Where others can
// rename entries of that folder, it is first moved into a private folder of the
// program's, so that nothing put under its name at that moment is removed.
void RimuoviPassaggioProprio(int cartella, const QByteArray& nome, int voce);

// What ended runs recorded in the folder open on `cartella` and is still there as they
// made it (the same device, inode and owner, the user's, locked by no one) is removed.
void RimuoviPassaggiRimasti(int cartella);

// At the start: everything ended runs recorded, wherever it is; their records then go.
void RimuoviPassaggiDiSessioniFinite();
