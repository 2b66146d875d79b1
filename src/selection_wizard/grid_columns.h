#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

// The statements and the column layout of the two product grids: the gearmotor grid
// (input kinds S and P, one power table ordered by n2) and the gear-unit grid (PAM
// and HS, TabellaPam or TabellaHs, columns of one input speed). Statements are built
// by the database class's builders and stay in the catalogue engine's dialect.

// The 60 Hz column list of the gearmotor grid: the speeds, torque and service factor
// computed in SQL (n260, M260, Fs60, n160) and the other columns by name, fourteen
// items joined by " , "; the two type columns are named after the series code.
QString RestituisciColonne60(const QString& serie);

// The column list of the gear-unit grid for an input kind and speed, filtered (the
// computed power or torque and service factor at the typed value) or whole, with the
// grid width it asks for in twips (0 for another input kind: width left alone).
struct ColonneRiduttori {
    QString campi;
    int larghezzaGriglia = 0;
};
ColonneRiduttori RestituisciColonnePam_Hs(const QString& tipoIngresso, qint32 giriIngresso, const QString& serie,
                                          bool filtrata, bool perCoppia, float valore);

// Series KZ never lists the size "KZR 44_" nor the rows whose [PAM B14] is "#": the
// condition with that exclusion appended (after " AND " when not empty). Every
// statement of the KZ gear-unit grid, its reloads, filters and searches uses it.
QString CondizioneSerieKZ(const QString& condizione);

// The non-empty parts joined by " AND ", in order.
QString CombinaCondizioni(const QStringList& parti);

// Gearmotor grid: SELECT without DISTINCT, WHERE only for a condition, ORDER BY n2 ASC.
QString SqlGrigliaMotoriduttori(const QString& tabella, const QString& campi, const QString& condizione);
// Gear-unit grid: filtered ordered by i ASC; whole list in the table's own order,
// with WHERE only for a condition.
QString SqlGrigliaRiduttori(const QString& tabella, const QString& campi, const QString& condizione,
                            bool filtrata);

// Layout of one grid column: its width in twips (0 hides it) and whether its
// caption is blanked (the spacer columns). Columns are matched by name without
// regard to case.
struct LayoutColonna {
    int larghezza = 980;
    bool intestazioneVuota = false;
};
std::vector<LayoutColonna> ImpostaGrid(const QStringList& intestazioni, const QString& polarita,
                                       const QString& serie);
std::vector<LayoutColonna> ImpostaGridPAM_HS(const QStringList& intestazioni);

// The cells of a heading picture whose words belong to a language (the type and the
// motor columns): the picture carries them in Italian, and the window writes them
// over it in the user's language. Place and width in twips from the picture's left
// edge, the key of the words in Testi_Brevi, and whether the column belongs to the
// other input kind of the gearmotor grid (its words are greyed).
struct CellaIntestazione {
    int sinistra = 0;
    int larghezza = 0;
    QString chiave;
    bool spenta = false;
};
std::vector<CellaIntestazione> CelleIntestazioneInLingua(const QStringList& intestazioni,
                                                         const std::vector<LayoutColonna>& layout, const QString& serie,
                                                         const QString& tipoIngresso);

// The caption a grid's own header gives a column of the catalogue's query (shown when
// the heading picture is missing): the quantity and its unit for a figure ("n2
// [min⁻¹]", "M2 [Nm]", the 60 Hz and second-speed columns alike), the type and motor
// columns in the user's language, "" for a spacer or a column the grid hides; never
// the field's own name.
QString DidascaliaColonnaGriglia(const QString& campo, const QString& serie);

// The heading pictures shown over the grids (file names in "Disegni/BMP_GIF/");
// "" where the grid keeps the picture it has.
QString FileIntestazioneMotoriduttori(const QString& tipoIngresso, const QString& polarita, const QString& serie);
QString FileIntestazioneRiduttori(const QString& tipoIngresso, bool filtrata, bool perCoppia);
