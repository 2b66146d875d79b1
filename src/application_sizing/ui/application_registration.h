#pragma once

class Form2;

// Registers the command that shows the application window (Comandi::MostraApplicazioni):
// the window is loaded on first use and shown at (0, 0) as it was left. Called once
// at program start.
void RegistraApplicazioni();

// The application window while it is loaded, else nullptr.
Form2* FormApplicazioni();
