#pragma once

class AutocomposizioneOfferta;

// Registers the command that opens the quotation composer (the summary's print
// commands run it). Called once at program start.
void RegistraOfferta();

// The composer while it is loaded, else nullptr.
AutocomposizioneOfferta* FormOfferta();
// A new composer in the main frame at (0, 0), shown (the one loaded before is unloaded).
AutocomposizioneOfferta* ApriOfferta();
// The composer forgets an instance being unloaded.
void ScollegaOfferta(const AutocomposizioneOfferta* finestra);
