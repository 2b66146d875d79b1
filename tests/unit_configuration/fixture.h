#pragma once

#include <QString>

#include "startup/startup_fixture.h"

// The program started on a copy of the sample catalogue, with the databases and
// folders of a session; Serie() connects a series as choosing it does, Unita() makes
// a unit the committed selection of row 1 as a commit leaves it.
class CatalogoUnita : public AmbienteAvvio {
protected:
    void SetUp() override;
    void TearDown() override;

    void Serie(const QString& serie);
    // `tipo` the catalogue type as the grid shows it ("C412_", "KZ 44_"), `forma` the
    // output form, `motore` the motor text of a gearmotor ("" for gear units).
    void Unita(const QString& serie, const QString& tipoIngresso, const QString& tipo, const QString& forma,
               const QString& motore = {}, float rapporto = 20);
};
