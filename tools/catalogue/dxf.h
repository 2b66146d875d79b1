#pragma once

#include <QByteArray>
#include <QChar>
#include <QDir>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

#include "motors_data.h"
#include "series_data.h"
#include "writer.h"

// The DXF side of the catalogue's drawings: the tables DXF_File and LAYER_* of a series
// database, and the drawings they name, packed into "Disegni/DXF/D<series>.DAT".
// The tables are planned first; each drawing then holds exactly the layers the tables
// name for the units that use it, so the two cannot disagree.

// One drawing: the unit of a series and size seen from one side, with every layer
// the tables name for it. What a layer shows is read from its name (dxf_model.cpp).
struct DisegnoDxf {
    QString nome;               // archive member: "C41_I_R.DXF"
    QString serie;              // "C"
    int grandezza = 0;
    bool preStadio = false;     // KZR: the helical pre-stage before the worm
    bool verticale = false;     // KZ form V: the motor axis upright
    bool flangiaC = false;      // KZ: the drawing the "FC" rows name
    QString flangia;            // S, C's UH: the output flange of this letter, on the housing's layer
    QChar vista;                // "R", "L", "F", "B", "U", "D"
    QStringList layer;          // in order of first mention, each once

    void Aggiungi(const QString& l);
    void Aggiungi(const QStringList& l);

private:
    QSet<QString> presenti_;
};

// A table to write: its columns in the order the program reads them, and its rows.
struct TabellaDxf {
    QString nome;
    std::vector<Colonna> colonne;
    std::vector<std::vector<QVariant>> righe;
};

// Everything one series gets: its tables, its drawings and how they are stored.
struct PianoDxf {
    QList<TabellaDxf> tabelle;
    QList<DisegnoDxf> disegni;          // distinct names, in order of first mention
    QString sciolto;                    // member written loose beside the archive
    QMap<QString, QString> rinominati;  // member name -> the case it is stored in
};

// The motors a type's gearmotor tables offer: compact (Motcom) and IEC (Motpam); in
// series KZ the IEC motor of the plain variant stands in Motcom and is listed in `iec`.
struct MotoriTipo {
    QList<const Motore*> compatti, iec;
};

// The motors of every type (by TipoRiduttore: "C412", "KZR44") as the gearmotor tables of
// the series database list them.
QMap<QString, MotoriTipo> MotoriDelleGriglie(const QString& database, const DatiSerie& s, const CatalogoMotori& motori);

// The six views, in the order of the viewer's buttons.
const QList<QChar>& VisteDxf();

// Plans the DXF tables and drawings of a series from data/dxf/dxf.txt, the series and
// the motors of its gearmotor tables. Throws std::runtime_error on a source that does not fit the
// series (an unknown form, a case that matches nothing, a flange key without layers).
PianoDxf PianificaDxf(const QDir& sorgenti, const DatiSerie& s, const QMap<QString, MotoriTipo>& motori);

// The geometry of a drawing: the unit built from its layers, projected on its view,
// written as ASCII DXF (R12) with dxflib into `percorso`. Throws on a layer name that
// names no part, or when the file cannot be written.
void ScriviDisegnoDxf(const DisegnoDxf& d, const DatiSerie& s, const QString& percorso);
