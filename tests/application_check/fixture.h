#pragma once

#include "common/catalogue_fixture.h"

// The sample catalogue's databases copied once for the test program, with a few rows
// added whose figures the tests compute by hand:
//   series C, Costanti_Riduttore: "T99" a 150, b 50, c 120 (a unit typed "T99_");
//   Motori_Singoli: "HT99A" 4 poles, Jm 20e-4 kg m2, Ma/Mn 2, Mn 10 Nm, DC brake "FDX",
//     Z0 1000, rated brake torque 10; "HT98A" 4 poles, DC brake "FDY" (no torques);
//   Motori_Doppia_Polarita: "HT99A" "2/4", the same figures;
//   "Coppia Frenante": "FDX" torques 12.5 / 10 / 0, t2c 20 ms, t2 80 ms, W 100 MJ;
//     "FDY" no torques, W 100;
//   DatiVolano: "HT99" 0.001 kg m2.
// Every test starts as a fresh program in Italian with "." as the decimal mark, the
// motor, general and language databases open and series C connected.
class CatalogoVerifica : public CatalogoCondiviso {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
};

// A selection row and an application that the tests change case by case: a single-speed
// gearmotor with motor "HT99A4" (n1 1400, efficiency 0.9, ratio 20, n2 70, M2 200 Nm,
// Rn2 1000 N, type "T99_") and SelezioneDaApplicazione -1.
void PreparaRigaProva(qint16 riga = 1);
