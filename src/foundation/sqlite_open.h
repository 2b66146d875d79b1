#pragma once

#include <QString>

// Every file the database engine opens (a database, its journal, log and shared
// memory, a copy's target) is opened by one function of ours in place of the engine's
// open(): looking at the name and opening it are one step, so that what another user
// puts there between a check and the open can neither stop the program nor be written
// into. The name is walked as RisolviVoce walks it (another user's link in a folder
// open to others is not followed) and opened without following a final link and
// without waiting; what is then no ordinary file, and a file with a second name where
// that name could turn the engine against the user (shared_entries.h), is refused and
// closed at once. The open then waits as the engine expects.

// Puts that open in the engine's place, once for the process (all database
// connections and the engine's own opens alike). Called before the first open.
void ProteggiApertureMotore();

// Why the engine's last open on this thread was refused, in words of the user's
// language naming the entry and its owner; "" when none was since the last call.
// The refusal is forgotten once read.
QString PrendiRifiutoMotore();
