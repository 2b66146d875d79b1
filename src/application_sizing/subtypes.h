#pragma once

#include <QString>

#include <optional>
#include <vector>

// The pictured sub-types of the application types (the sub-type tables of
// Applicazioni.mdb) and what each asks for in its type's input frame.

inline constexpr int MassimoSottotipi = 10;

// The folder of the application pictures: the "PATH" row of table Informazioni; the
// data folder's picture folder when the row is missing, the stored data-folder
// setting's when its value is empty. Only the file name of a picture matters for
// finding it; the folder travels with the saved selection.
QString LeggiPathApplicazioni();

// One place of the sub-type panel. A row without picture file or without code shows
// nothing but keeps its place, so each sub-type stays at its row's position.
struct Sottotipo {
    bool Elencato = false;
    QString Tipo;      // the code shown as caption ("SA 6B")
    QString File;      // the folder above followed by the picture file
};

// The sub-types of a table, by panel position (rows in stored order, at most ten).
std::vector<Sottotipo> LeggiSottotipi(const QString& tabella, const QString& cartella);

// The optional input groups of a type's frame for a chosen sub-type.
struct GruppiSottotipo {
    bool Sbalzo = false;        // overhang x of the load
    bool Vincolo = false;       // and the distance L of the outer support
    bool Trasmissione = false;  // external transmission
    bool Conica = false;        // bevel stage (gate)

    bool operator==(const GruppiSottotipo&) const = default;
};

// The groups of application `numero`'s frame for the sub-type at `posizione` (the
// gate goes by its code): nullopt for a position or code the rule does not name,
// which leaves the frame as it was.
std::optional<GruppiSottotipo> GruppiDelSottotipo(int numero, int posizione, const QString& codice);
