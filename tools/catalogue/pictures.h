#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

#include "context.h"

// What a picture of the catalogue shows. Pictures named by a table take their subject
// from the table and row that name them; the others are listed in data/pictures.
enum class Soggetto {
    Avvio,          // input-kind button of the wizard: codice = kind, variante "premuto" for the pressed face
    Ingresso,       // input side: codice = kind, variante = stages ("2", "3")
    Uscita,         // output side: codice = output form, variante "flangia" / "N" / "U"
    Aggiunta,       // add-on on the output side: variante = flange sides ("1", "2", "12") and "L1" / "L2"
    Antiretro,      // backstop
    Schema,         // application scheme: codice = sub-type code ("SA 6B"), variante "2" for two drives
    Intestazione,   // heading of a product grid: codice = grid ("S", "S_KZ", "P", "PAM", "HS"), variante
    Leva,           // brake release lever: codice = position ("AA" .. "AD")
    Serie,          // series picture of the comparison labels: codice = series
    ChiaveDxf,      // view key of the DXF viewer: codice = series
    TabellaAttrito, // friction table: codice "cr" / "cs", variante = language ("1", "UK", "F", "D")
    Sfondo,         // window background: codice = window
    Bandiera,       // language flag: codice "IT", "UK", "FR", "DE"
    Bottone,        // button face: codice = symbol, variante "normale" / "premuto" / "acceso"
    Barra,          // entry bar of the start screen: variante "normale" / "acceso"
    Lampada,        // lamp: variante "spenta" / "accesa"
    NonDisponibile, // mark on a series that cannot serve: variante "maschera" / "colore"
};

struct RichiestaImmagine {
    QString nome;        // file name as the catalogue spells it
    Soggetto soggetto = Soggetto::Bottone;
    QString serie;       // "A", "C", "F", "S", "KZ" or ""
    QString codice;
    QString variante;
    QString testo;       // caption drawn on it, if any
    QSize dimensione;    // pixels
    QStringList colonne; // grid headings: the grid's columns in order
    QString origine;     // where the name comes from, for messages
};

// Every picture a table of the written databases names (series, motors,
// applications), with the subject the naming row gives it, in table order.
std::vector<RichiestaImmagine> ImmaginiDelleTabelle(const Contesto& c);

// The pictures listed in data/pictures/risorse.tsv: names the program fixes and the
// window resources.
std::vector<RichiestaImmagine> ImmaginiFisse(const Contesto& c);

// Draws a picture at its size.
QImage DisegnaImmagine(const RichiestaImmagine& r);

// The columns of the product grids as the series databases hold them, for the
// headings that must line up with the grid columns: gearmotor grid of one or two
// speeds, in series KZ or the others.
QStringList ColonneGrigliaMotoriduttori(const Contesto& c, bool kz, bool dueVelocita);
