#pragma once

// Registers the windows of every subsystem with the foundation, once, before the
// program starts.
void RegistraSottosistemi();
