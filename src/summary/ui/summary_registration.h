#pragma once

class Form_Riassunto;

// Registers the commands of the summary window (Comandi::MostraRiassunto,
// Comandi::ApriListaRiassunto, Comandi::ScaricaRiassunto). Called once at program start.
void RegistraRiassunto();

// The summary window while it is loaded, else nullptr.
Form_Riassunto* FormRiassunto();
// Loads the window when it is not loaded (its Form_Load), inside the main frame.
Form_Riassunto* CaricaRiassunto();
// The window forgets an instance being unloaded (the window's own unload calls it).
void ScollegaRiassunto(const Form_Riassunto* finestra);
