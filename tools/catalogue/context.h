#pragma once

#include <QDir>
#include <QString>

// What every part of the generator gets: where the text sources are and where the
// catalogue goes. Parts write only below `uscita`.
struct Contesto {
    QDir sorgenti;   // data/ of the repository
    QDir uscita;     // the catalogue folder being written
};

// The parts of the catalogue, each writing its own files. They run in this order;
// later parts may read what earlier ones wrote (an archive packs finished pictures).
void GeneraSerie(const Contesto& c);          // LunardestroA/C/F/S/kz.mdb
void GeneraMotori(const Contesto& c);         // Motori.mdb
void GeneraApplicazioni(const Contesto& c);   // Applicazioni.mdb
void GeneraTabelleGenerali(const Contesto& c); // RelazioniForme, Generale, Upgrade, SaveSelezioni, DataClienti
void GeneraLingue(const Contesto& c);         // Lingue.mdb
void GeneraListe(const Contesto& c);          // list files of saved selections, rows made by the program's code
void GeneraImmagini(const Contesto& c);       // pictures, then Disegni/BMP_GIF/BMP_GIF.DAT
void GeneraDisegni(const Contesto& c);        // WMF templates and DXF drawings, then their archives
void GeneraDxf(const Contesto& c);            // DXF tables of the series, DXF drawings and their archives
void GeneraHelp(const Contesto& c);           // Hlpindex2.pdf, Hlpindex3.pdf, then HELP.DAT
