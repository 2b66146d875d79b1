#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <vector>

// The catalogue readers of the quick selection: each reads one list from the chosen
// series (DBSerie) or from the motor database (DBMotori) and returns its entries in
// the order the user sees them. A failed statement goes to ControllaEsitoDB and
// reads as no rows; nothing here throws.
//
// Order: sizes and ratios come sorted by value (the catalogue engine returned its
// DISTINCT results sorted; SQLite keeps the stored order); every other list keeps
// the catalogue's stored order, which is the order its joined values are written in.
//
// A size is matched as a whole number: the catalogue's "*44*" patterns would also
// take the rows of size 144 or 440.

// --- worm series variants ---
// "KZ " or "KZR " before the size in the worm series' type keys.
QString PrefissoVarianteKZ(bool varianteKZ);

// --- gear unit ---
// Sizes of table Selezione_Veloce; in the worm series those of the variant rows
// (tipoKZ "S" for KZ, "P" for KZR; "" outside the worm series).
QStringList GrandezzeVeloci(const QString& tipoKZ);
// Versions of a size: every "/"-part of every FormaCostruttiva value.
QStringList VersioniVeloci(const QString& grandezza, const QString& tipoKZ);
// Output flange entries of a type key: "FA", "FB", "FC" (or "F1A", "F2A" ... for series
// A with two sides) from table Flangie; nullopt when the key has no row.
std::optional<QStringList> FlangeVeloci(const QString& serie, const QString& chiave);
// Flange positions "1", "2" of the worm series from table FlangieKZ; nullopt without a row.
std::optional<QStringList> PosizioniFlangiaKZ(const QString& chiave);
// Ratios of a size, as texts in the system's number format, each "/"-part one entry.
// `prefissoKZ` is "KZ " or "KZR " in the worm series, "" elsewhere; the worm series
// falls back to RapportiEstra when TabellaHs lists none.
QStringList RapportiVeloci(const QString& grandezza, const QString& prefissoKZ, bool serieKZ);
// Input designations of a size ("P+MOT. IEC", "P", "S+MOT. COMP", "HS").
QStringList IngressiVeloci(const QString& grandezza, const QString& tipoKZ);

// An IEC adapter entry with its marker: '*', '#' or none (a null QChar).
struct VoceAdattatore {
    QString voce;
    QChar marcatura;
};
// Adapters of a unit for ratio `rapporto` and type key `chiave` (TabellaPam). Outside
// the worm series from column PAM; in the worm series from [PAM B5] and [PAM B14], each
// entry followed by " B5" or " B14". Markers are taken off the entries.
std::vector<VoceAdattatore> AdattatoriVeloci(bool serieKZ, const QString& rapporto, const QString& chiave);

// The [PAM B14] frames of the worm-series unit's row in TabellaPam ("" for Null);
// nullopt when the catalogue has no row for ratio and key.
std::optional<QString> AdattatoriB14(const QString& rapporto, const QString& chiave);

// Mounting positions; nullopt when the series has no row for the input and output.
// Outside the worm series by input kind and output form ("H" for every hollow form);
// in the worm series by size, input value and sub-type ("KZ" or "KR").
std::optional<QStringList> PosizioniMontaggioVeloci(const QString& ingresso, const QString& uscita);
std::optional<QStringList> PosizioniMontaggioKZ(qint16 grandezza, const QString& ingresso, const QString& sottoTipo);

// One row of Accessori_riduttore: its text in a language and its Italian text.
struct Accessorio {
    QString testo;
    QString italiano;
};
// Every row of the accessory table in stored order; nullopt when the table is empty.
std::optional<std::vector<Accessorio>> AccessoriRiduttore(qint32 lingua);
// The Italian text of the accessory shown as `testo` in the language ("" when no row).
QString ItalianoAccessorio(const QString& testo, qint32 lingua);

// --- option codes ---
// Backstop codes of the unit type for the input kind (table Antiretro).
QStringList CodiciAntiretro(const QString& tipoIngresso, const QString& tipoRiduttore);
struct CodiciGrandezza {
    QStringList codici;
    bool marcaFL = false;   // series F: a row of size 60, 70 or 90 came before
};
// Option codes of a size (table Opzioni_riduttore); "DV" only for input kind "S".
CodiciGrandezza CodiciOpzioniGrandezza(qint16 grandezza, const QString& serie, const QString& tipoIngresso);
// Description of an option code in a help table (column 0 the code, then Italian,
// English, German, French). With `primaSoltanto` the first row of the code decides,
// else the last one.
struct AiutoCodiceTrovato {
    bool trovato = false;   // a row has the code
    bool mantieni = false;  // its French or German text is Null: the caption shown stays
    QString testo;
};
AiutoCodiceTrovato AiutoCodice(bool tabellaMotori, const QString& codice, qint32 lingua, bool primaSoltanto);

// --- motor side ---
// Pole entries of a size ("\"-joined Poli values).
QStringList PoliVeloci(const QString& grandezza);

// The motor list of a gearmotor and why it may be empty.
struct ElencoMotori {
    enum class Esito { Elenco, SenzaRiduttore, SenzaTelai, SenzaMotori };
    Esito esito = Esito::Elenco;
    QStringList voci;   // "HT71B  0.37 kW", two-speed "HT71B  0.37/0.25 kW"
};
// What the motor list reads of the gear unit: the table, its frame column and the
// condition that finds the unit's row, plus the size a LIKE key must hold.
struct RigaRiduttoreMotori {
    QString tabella;
    QString colonnaTelai;     // "PAM", "[PAM B5]" or "COMP"
    QString condizione;
    QString prefissoChiave;   // "KZ " / "KZR " when the key is matched by LIKE, else ""
    QString grandezza;        // the size such a key must hold as a whole number
    bool compatti = false;    // compact motors: patterns "M<part>*"
};
// Motors that fit: the gear unit's rated power at the poles' input speed divided by
// the motor's power lies strictly between 0.7 and 30; ordered by power.
ElencoMotori MotoriDisponibili(const RigaRiduttoreMotori& riga, const QString& poliScelti,
                               const QString& polarita);

// Voltages of the motor (tables "Tensione Motori_50" / "_60"): for a two-speed pole set
// every "DOPPIA" row, else the last row of the frame key.
QStringList TensioniMotore(qint16 frequenza, bool doppia, const QString& chiaveTaglia, const QString& motore);
QStringList GradiProtezione(const QString& esecuzione);
QStringList ClassiIsolamento();
// Brake torques of the frame key and brake model ("Coppia Frenante"); nullopt without a row.
std::optional<QStringList> CoppieFrenanti(const QString& chiaveTaglia, const QString& tipoFreno);
// Rectifiers "NB", "SB" that the DC-brake motor offers (its Z0 columns).
QStringList Raddrizzatori(bool doppia, const QString& tipoMotore, const QString& poli);

// --- helpers shared with the technical-data readers ---
// True when `chiave` holds `prefisso` followed by the number `numero` as a whole
// number (no digit right after it; with no prefix, no digit right before it either).
bool ChiaveConGrandezza(const QString& chiave, const QString& prefisso, const QString& numero);
// A text written into a LIKE pattern of the catalogue engine, its wildcards taken literally.
QString LetteraleLike(const QString& testo);
