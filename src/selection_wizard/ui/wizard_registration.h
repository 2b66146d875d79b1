#pragma once

class Form1;

// Registers the command that opens the gear selection window (Comandi::ApriSelezioneGuidata).
// Called once at program start.
void RegistraSelezioneGuidata();

// The gear selection window while it is loaded, else nullptr.
Form1* FormSelezioneGuidata();
// Loads the window when it is not loaded (its Form_Load), inside the main frame.
Form1* CaricaSelezioneGuidata();
