#pragma once

#include <QString>
#include <QStringList>

// Tests that cannot make their condition here (a mount, another user: both need root)
// are skipped and named, and their program ends as skipped, never as passed. A test
// skipped because another test program runs it keeps gtest's own skip.

// The running test could not meet its condition: it is named at the end of the run,
// and the program exits with CodiceSaltati, which CTest reports as a skipped test
// (SKIP_RETURN_CODE), never as a passed one.
void SaltatoPerCondizione(const QString& motivo);
inline constexpr int CodiceSaltati = 77;
// The tests skipped so far for their condition ("Suite.Test: why"), and the exit code
// of a run that returned `esito`: CodiceSaltati for a passed run that skipped any; the
// names are added to the file named by LUNAR_SALTATI, one a line, for ./test to count.
QStringList TestSaltatiPerCondizione();
int EsitoConSaltati(int esito);
