#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

// Start and stop of the machines that start and stop under load with a brake motor
// (rack-and-pinion hoist "SP", travel drive "TR", rotary-table positioner "TG"):
// the load's inertia at the motor shaft, start and stop times, accelerations and
// distances with and without the load, from the motor, its DC brake and an optional
// flywheel. The results are the dynamics results of application_record.h.

// The report window's brake controls as the dynamics read and fill them: the
// brake-torque list, the flywheel box and the reaction-time choice. They belong to
// the check, not to the window: the window shows them and hands the user's choices
// back, so the computation runs the same with or without the window.
struct ControlliDinamica {
    bool t2c = true;              // reaction time "t2c" chosen (else "t2")
    QStringList coppie;           // brake torques on offer, Nm, largest first
    int coppiaScelta = -1;        // entry in use, -1 none
    bool volanoVisibile = true;   // the motor has a flywheel
    bool volanoSpuntato = false;  // the flywheel is in use
    // True while the controls are as a fresh window shows them and no computation
    // has used them since.
    bool comeProgettati = true;
};

// The controls of the report window (one report, as one window).
ControlliDinamica& ControlliReport();
// Back to the designed state: "t2c", no entry, flywheel box unticked (the report
// window unloaded). The flywheel choice itself (InerziaVolanoScelta) stays.
void RipristinaControlliReport();

// What a computation found besides its results.
enum class EsitoDinamica {
    Calcolata,          // every result written
    NessunaDinamica,    // not a machine with dynamics (only the load inertia kept for the brake life)
    SenzaFreno,         // the motor has no DC brake: no braking torque in use, no stop values
    DatiNonValidi,      // a zero divisor; the user has been told
};

// The computation for selection row 1 or 2 (CalcoloCarelloTempi_Accelerazioni).
// Results of an earlier computation never remain: every result this run does not
// reach is 0. The brake torque in use follows the list: the entry nearest below the
// torque in use, else the largest offered. A motor that cannot start the load is
// reported once per computation and its start values are left at 0 (see
// AvviamentoImpossibile).
EsitoDinamica CalcoloCarelloTempi_Accelerazioni(qint16 riga, ControlliDinamica& controlli);

// True when the last computation found the motor's starting torque not above the
// load torque, with the load (carico) or without it.
bool AvviamentoImpossibile(bool carico);

// The user's choices in the report window; each recomputes for `riga` when it changes
// anything. The brake torque: the entry's text; an entry within 0.2 Nm of the torque
// in use (CoppiaFrenanteScelta / 0.8) changes nothing. Returns true when it recomputed.
bool ScegliCoppiaFrenante(const QString& voce, qint16 riga, ControlliDinamica& controlli);
void ScegliVolano(bool spuntato, qint16 riga, ControlliDinamica& controlli);
void ScegliTempoReazione(bool t2c, qint16 riga, ControlliDinamica& controlli);

// The dynamics panel of the report (VisualizzaDatiEstra): shown while a braking torque
// is in use for a code with "SP", "TR" or "TG"; six rows of start time, stop time,
// acceleration, deceleration, start and stop distance, with and without the load (the
// rack hoist shows the loaded column only).
struct PannelloDinamica {
    bool visibile = false;
    bool volanoVisibile = false;
    bool vuotoVisibile = false;
    std::array<QString, 6> didascalie;   // keys VIEW APP L8 0 to 5, text column
    std::array<QString, 6> aiuti;        // the same key, help column
    std::array<QString, 6> carico;
    std::array<QString, 6> vuoto;
};
PannelloDinamica VisualizzaDatiEstra(const ControlliDinamica& controlli);
