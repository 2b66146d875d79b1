#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

#include "selection_state/motor_data.h"
#include "selection_state/records.h"

// The motor tab of a committed gearmotor: what the motor database (DBMotori) offers
// the motor of selection row 1 (variants, voltages, protection and insulation classes,
// mounting forms, brake torques, rectifiers, options) and what each choice stores in
// ConfigMotore.

// Motor option slots of ConfigMotore.Opzioni and their codes (slot = label index).
inline constexpr int NumeroOpzioniMotore = 17;
QString CodiceOpzioneMotore(int slot);   // 0 "CF" ... 16 "AR"
int SlotOpzioneMotore(const QString& codice);   // -1 for another code

// The keys of the committed motor in the voltage and brake-torque tables: a compact
// motor outside series KZ by its first two characters ("M1"), any other by its frame
// number ("71"); the brake-torque key of a "90L" / "90S" frame keeps its letter.
QString ChiaveTensioniMotore(const QString& serie, const QString& tipoIngresso, const QString& motore);
QString ChiaveFreniMotore(const QString& serie, const QString& tipoIngresso, const QString& motore);

// What the tab offers. A list the catalogue has nothing for is empty and disabled
// (never a list of an earlier motor).
struct ContenutoSchedaMotore {
    std::array<QString, 3> varianti;          // captions: type, type "-FD", type "-FA"
    std::array<bool, 3> variantiOfferte{};    // the motor table has the variant
    QString frequenza;                        // Label63
    QStringList tensioni;
    QStringList protezioni;
    QStringList isolamenti;
    QStringList formeCostruttive;
    bool formeAbilitate = false;
    bool disabilitaB14Adattatore = false;     // series KZ with a TabellaPam row
    QString formaFlangiaImposta;              // series KZ size 27: "B5"
    bool autofrenante = false;
    QString tipoFreno;                        // brake model
    QString coppiaNominale;                   // Mb of the brake
    QStringList coppieFreno;                  // Mb first, then the other torques
    QStringList raddrizzatori;                // "NB", "SB" for a DC brake
    bool alArConsentiti = false;              // motor options AL, AR
    bool cfConsentita = false;                // CF with a DC brake only
    bool f1Consentita = true;                 // not for HT160 and HT280
};

// The variants the motor table offers (button captions and enabled states).
ContenutoSchedaMotore LeggiVariantiMotore();
// The lists of the variant in ConfigMotore (Esecuzione, Freno).
void LeggiListeMotore(ContenutoSchedaMotore& c);

// Application mode: the application needs a brake motor (codes with "SA", "TG", "TR", "SP").
bool ApplicazioneConFreno(qint16 selezioneDaApplicazione, const QString& codiceApplicazione);
// The refusal shown when no brake motor is available, in the current language.
QString MessaggioFrenoNonDisponibile();

// --- choices ---------------------------------------------------------------------------------

// Every motor choice emptied (the change of variant); the 60 Hz mark, the technical
// data and the duty stay.
void AzzeraSelezioneMotore();
// The voltage as the designation writes it: entry, "-", mains frequency (50 for 0).
QString TensioneConFrequenza(const QString& voce, qint16 frequenza);
// The brake fed at the motor voltage: the part of the entry before its first "/".
QString TensioneFreno(const QString& voce);
// The brake supply without separate supply: the motor voltage as a bare number.
QString AlimentazioneDaTensione(const QString& voce);
// Toggles option `slot` with its code; true when it is now chosen.
bool CommutaOpzioneMotore(int slot);

// The enabled states of the option labels after the rules between the options: AL and
// AR exclude each other; PS excludes RC and U1; one of D3, E3, E6 excludes the others;
// small frames take no U1 (below 71) and no RC (below 63); IF only for HT frames 27,
// 44, 56. `abilitate` holds the states before (what the rules do not touch stays).
void EsclusioniOpzioniMotore(std::array<bool, NumeroOpzioniMotore>& abilitate, const RecConfigMotore& motore,
                             const RecSelezioneCorrente& corrente);

// --- helps and pictures ---------------------------------------------------------------------

// Help of brake variant 1 ("FD") or 2 ("FA"), in the current language; `precedente` when
// the text is missing.
QString AiutoVarianteMotore(int variante, const QString& precedente);
// Help of a motor option; nullopt when it has none (the help label is hidden).
std::optional<QString> AiutoOpzioneMotore(const QString& codice, const QString& precedente);
// The backstop picture of the motor's series and stages ("" when none).
QString RestituisciNomeFileOpzioneMotore();

// --- technical data panel -------------------------------------------------------------------

struct RigaDatiTecnici {
    QString nome;      // "Pn", "n", ... (eta and phi as their Greek letters)
    QString segno;     // "="
    QString valore;
    QString unita;
};
// The lines of the panel, only those with a value, in the panel's order; two-speed
// pole sets show both speeds' values as "a / b" (Mb alone). The three brake-life lines
// follow when their values are not 0.
std::vector<RigaDatiTecnici> RigheDatiTecnici(const RecConfigMotore& motore, const QString& polarita,
                                              float durataFreno, float percentualeKd, float avviamentiAmmessi);
