#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

#include "startup/startup_fixture.h"
#include "summary/saved_list_page.h"

// A started program in a sandbox (settings, working files and a copy of the sample
// catalogue in a temporary folder) with clean selection records, "." as the decimal
// mark and Italian texts; message boxes are recorded and answered No.
class AmbienteRiassunto : public AmbienteAvvio {
protected:
    void SetUp() override;
    void TearDown() override;

    // A working selection that a list row can be told by: a gearmotor of series C
    // whose designations and output torque carry `numero`; kind "Veloce" for a quick one.
    static void SelezioneDiProva(int numero, bool veloce = false);
    // The stored rows of the working list in number order, every column as text.
    static std::vector<QStringList> RigheMemorizzate();
    // A list file of the sample catalogue ("Liste/Esempio lista.mdb") copied into the sandbox.
    QString CopiaLista(const QString& relativo);
    // Rows 1..n in the working list, each from its own working selection.
    void Riempi(int n);

    ListaRiassunto& lista = ListaSalvata();
};
