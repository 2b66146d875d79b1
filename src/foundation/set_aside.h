#pragma once

#include <QByteArray>
#include <QString>

// A file or folder that cannot serve as it is (a damaged list, a folder others could
// write into) is not removed: it is set aside under a dated name beside itself, kept
// for the user, and the program goes on without it.

// Why a file is set aside, as the name it gets says it: damaged ("danneggiata"), made
// otherwise than the program makes it ("diversa"), more rows than a load takes
// ("troppe-righe"), marked read-only ("sola-lettura"), no ordinary file ("non-file"),
// a link to nothing ("collegamento-interrotto"), a folder others could write into ("aperta").
enum class PercheDaParte { Danneggiata, Diversa, TroppeRighe, SolaLettura, NonFile, Collegamento, Aperta };

// Sets a file or folder (a link: the link itself) aside under a dated name in its
// folder ("<name>-<why>-<date>-<time>", then "-2", "-3"... while a name is taken),
// never replacing anything that has the name; returns that name, "" when it could not
// be renamed (errno says why).
QString MettiDaParte(const QString& file, PercheDaParte perche);

// Moves `da` to the name `a` only while nothing has that name (errno EEXIST or
// ENOTEMPTY otherwise); a link moves itself, never what it leads to.
bool SpostaSenzaSostituire(const QByteArray& da, const QByteArray& a);
// The same between the folders open on `daCartella` and `aCartella` (AT_FDCWD: the
// current folder).
bool SpostaSenzaSostituire(int daCartella, const QByteArray& da, int aCartella, const QByteArray& a);
// The changes of the entries of the folder holding `file` reach the disk (a rename is
// kept after a power cut).
void SincronizzaCartella(const QString& file);
