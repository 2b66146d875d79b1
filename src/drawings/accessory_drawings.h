#pragma once

#include <QString>
#include <QVariant>

// The dimension drawings of the accessories, options, torque limiter, fixing screws
// and motor options of the current selection. Each template is a metafile whose
// texts name columns of one catalogue row (chosen by the unit's type or size, or by
// the motor); a maker fills a copy of it with that row's values and writes a
// black-and-white copy for printing, both in the temporary drawing folder.
//
// The makers read the current selection as CaricaRigaSelezione left it
// (StatoSelezione, SelezioneCorrente, ConfigMotore) and the catalogue on DBSerie or
// DBMotori. Each returns true when its black-and-white file is written. False when
// the catalogue has no row for the key (no message), or after its own message when
// the template, a work file or a value fails; its output files are removed first, so
// a false never leaves an earlier drawing under the name callers print.

enum class DisegnoAccessorio {
    BraccioReazione,       // reaction arm
    Tettuccio,             // rain canopy of the motor (option RC)
    DoppiaEstr,            // double shaft extension (option PS)
    Servoventilazione,     // forced ventilation (option U1)
    LimitatoreCoppia,      // torque limiter (series KZ)
    OpzioneRB,             // option RB (series KZ)
    AlberoLentoSemplice,   // single output shaft
    AlberoLentoDoppio,     // double output shaft
    VitiFissaggio,         // fixing screws
    OpzioneFL,             // option FL
    KitAntiOpzFL,          // anti-vibration kit with option FL
    KitAntivibrante,       // anti-vibration kit
};

bool CreaDisegnoAccessorio(DisegnoAccessorio disegno);
// The catalogue row a maker draws for the current selection: its table and the
// condition that picks the row; where the catalogue may have no such row (an output
// shaft keyed by size and bore), the condition of the row taken in its place.
struct RigaDisegnoAccessorio {
    QString tabella;
    QString condizione;
    QString ripiego{};   // "" when there is none
};
RigaDisegnoAccessorio RigaCatalogoAccessorio(DisegnoAccessorio disegno);
// The bare name of the maker's black-and-white file in the temporary drawing folder
// (the file callers print). Four makers share "DisegnoBN5.wmf" and two
// "DisegnoALB.wmf": only the last one built stays.
QString FileDisegnoAccessorioBN(DisegnoAccessorio disegno);
// The bare name of the maker's drawing in colour ("Disegno5.wmf", "VITIFIX.wmf").
QString FileDisegnoAccessorio(DisegnoAccessorio disegno);

inline bool CreaDisegnoBraccioReazione() { return CreaDisegnoAccessorio(DisegnoAccessorio::BraccioReazione); }
inline bool CreaDisegnoTettuccio() { return CreaDisegnoAccessorio(DisegnoAccessorio::Tettuccio); }
inline bool CreaDisegnoDoppiaEstr() { return CreaDisegnoAccessorio(DisegnoAccessorio::DoppiaEstr); }
inline bool CreaDisegnoServoventilazione() { return CreaDisegnoAccessorio(DisegnoAccessorio::Servoventilazione); }
inline bool CreaDisegnoLimitatoreCoppia() { return CreaDisegnoAccessorio(DisegnoAccessorio::LimitatoreCoppia); }
inline bool CreaDisegnoOpzioneRB() { return CreaDisegnoAccessorio(DisegnoAccessorio::OpzioneRB); }
inline bool CreaDisegnoAlberoLentoSemplice() { return CreaDisegnoAccessorio(DisegnoAccessorio::AlberoLentoSemplice); }
inline bool CreaDisegnoAlberoLentoDoppio() { return CreaDisegnoAccessorio(DisegnoAccessorio::AlberoLentoDoppio); }
inline bool CreaDisegnoVitiFissaggio() { return CreaDisegnoAccessorio(DisegnoAccessorio::VitiFissaggio); }
inline bool CreaDisegnoOpzioneFL() { return CreaDisegnoAccessorio(DisegnoAccessorio::OpzioneFL); }
inline bool CreaDisegnoKitAntiOpzFL() { return CreaDisegnoAccessorio(DisegnoAccessorio::KitAntiOpzFL); }
inline bool CreaDisegnoKitAntivibrante() { return CreaDisegnoAccessorio(DisegnoAccessorio::KitAntivibrante); }

// The wizard's accessory drawings: the reaction arm and the anti-vibration kit of
// every chosen accessory, in accessory order, then option FL; each failure is told.
void CreaDisegniAccessori();

// The Italian name of the chosen accessory whose caption is `codice` (exact
// comparison; the highest matching accessory wins); "" when none.
QString DescrizioneAccessorio(const QString& codice);

// A catalogue value as a drawing or label text: numbers in the system's number
// format, texts as they are, Null "".
QString TestoValoreCatalogo(const QVariant& valore);
