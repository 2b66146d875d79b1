#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "common/printed_sheets.h"
#include "quotation/quotation_document.h"
#include "walk_units.h"

class ServiziRegistrati;

// The walk: each unit made the working selection by the program's own selection code,
// stored in the working list as a user's row, then its quotation pages prepared as the
// quotation prepares them (dimension drawing, accessory page, shrink-disc page, data
// sheet), printed to a recording device and checked sheet by sheet.

// The checks, one name each; a failure names its check.
namespace controllo {
inline const QString Ordine = QStringLiteral("made");             // the unit cannot be made or printed
inline const QString Messaggio = QStringLiteral("message");       // a message or a problem while its pages were made
inline const QString Uscita = QStringLiteral("a shaft/flange");   // the bore or flange drawn is not the designation's or the table's
inline const QString Ritaglio = QStringLiteral("b whole");        // a value cut by its clip
inline const QString Disegno = QStringLiteral("c drawing");       // a drawing page without its drawing
inline const QString NonCreato = QStringLiteral("c not made");    // a drawing the quotation could not make
inline const QString Designazione = QStringLiteral("c designation"); // a page without the unit's designation
inline const QString Scala = QStringLiteral("d scale");           // a drawn size more than 5 % off its value
inline const QString Diametro = QStringLiteral("d diameter");     // a circle drawn more than 5 % off the diameter that sizes it
inline const QString DiametroNonMisurato = QStringLiteral("d diameter unmeasured"); // a diameter with no circle or edges drawn to measure it by
inline const QString AsseMotore = QStringLiteral("d motor axis");  // a motor's flange or body drawn off the motor's axis
inline const QString Corpo = QStringLiteral("e size");            // a value under 5 pt
inline const QString Riempimento = QStringLiteral("e fill");      // views fill less than 80 % of the width and of the height
inline const QString Sovrapposti = QStringLiteral("e overlap");   // a value's ink overlaps or touches another value's
inline const QString UnaScala = QStringLiteral("e one scale");   // the parts of a drawing page at scales more than 5 % apart
inline const QString SuQuota = QStringLiteral("e on its line");  // a value away from its own dimension line
inline const QString Didascalia = QStringLiteral("acc caption");  // a drawing's caption is not that of the ordered part it draws
inline const QString NonOrdinato = QStringLiteral("acc not ordered"); // a part drawn that the row did not order
inline const QString Mancante = QStringLiteral("acc missing");    // an ordered part not drawn exactly once on the sheets
inline const QString Valori = QStringLiteral("acc values");       // a printed value not the part's table's
}

struct GuastoGiro {
    QString classe;
    QString controllo;
    QString unita;      // the designation
    QString dettaglio;
};

struct EsitoGiro {
    int unita = 0;       // units made and printed
    int pagine = 0;      // sheets checked
    int controlli = 0;   // checks made
    std::map<QString, int> perControllo;   // checks made, by check
    int nonOfferte = 0;  // units no user can order (RifiutoVoluto)
    std::map<QString, int> perClasse;      // units made and printed, by class (every class walked, 0 too)
    std::map<QString, int> perLingua;      // quotations printed, by language code ("it")
    std::vector<GuastoGiro> guasti;
    // The farthest a motor's flange or body was drawn off its axis [mm], and where.
    double fuoriAsseMassimo = 0;
    QString doveFuoriAsse;

    // Failures by (class, check): how many units, and a few of them.
    struct Gruppo {
        int unita = 0;
        QStringList esempi;
    };
    std::map<std::pair<QString, QString>, Gruppo> PerClasse() const;
    // The counts and the failures by check and class, as the tool prints them.
    QString Riepilogo() const;
    // What fails the walk: each failure, a class with no unit made, no unit at all.
    QStringList Verdetto() const;
};

// Whether a part (its values by placeholder) prints as D one of the size's bores.
bool AlberoDellaGrandezza(const std::map<QString, QString>& parte, const QList<float>& alberi);
// The hollow bore on the drawing: each part whose D is one of the size's `alberi`
// prints the designation's `albero`. One entry a comparison, the failure or ""; a part
// printing it is needed, else that is the one entry, a comparison not made.
QStringList ConfrontaAlbero(const QString& albero, const QList<float>& alberi, const std::vector<std::map<QString, QString>>& parti);

// A row the catalogue refuses on purpose, as the wizard never offers it: a type its
// input's grid never lists, a brake no motor of the unit is made with (the unit's
// fuoriGriglia, senzaFreno, read from the catalogue), each refused for that reason.
// Any other refusal is a failure.
bool RifiutoVoluto(const UnitaGiro& u, const QString& perche);

// A drawing of an accessory sheet as printed: the words over it and its file.
struct DisegnoStampato {
    QString dove;           // "accessory sheet 2, drawing 1"
    QString didascalia;
    QByteArray contenuto;
};
// An ordered part as its maker draws it for the unit.
struct ParteOrdinata {
    QString nome;           // "torque arm"
    QString didascalia;     // its caption, in the quotation's language
    QByteArray contenuto;   // "" when the maker made nothing
    std::map<QString, QString> altre = {};   // its caption in the other languages, by code ("de")
};
// Each printed drawing is an ordered part's under that part's caption, and each ordered
// part is printed exactly once; a caption of another language is named so. Returns
// every check made: (check, failure or "").
std::vector<std::pair<QString, QString>> ControllaDidascalie(const std::vector<DisegnoStampato>& stampati,
                                                             const std::vector<ParteOrdinata>& ordinate);
// The words a sheet prints in the room of a caption over the picture at `riquadro`
// (device dots), left to right.
QString DidascaliaSopra(const FoglioStampato& foglio, const QRectF& riquadro);

// Makes the unit the working selection from the first of its rows the catalogue lets
// a user order, and stores it as row `numero` of the working list; `perche` gathers
// why each row before it was refused.
bool FaiRiga(const UnitaGiro& u, qint32 numero, QStringList& perche);

// The quotation of working-list rows `righe` as the walk prints it (drawings and data
// sheets); each problem of the preparation is added to `problemi` and skipped.
DocumentoOfferta PreparaRighe(const std::vector<qint32>& righe, QStringList& problemi);
// A sheet's kind as a failure names it: "data sheet".
QString NomeTipo(TipoPaginaOfferta t);

// Walks the units in a started program on a copy of the catalogue (the quotation
// tests' sandbox): `servizi` records the messages. `avanzamento` is told after each unit.
void Gira(const std::vector<UnitaGiro>& unita, ServiziRegistrati& servizi, EsitoGiro& esito,
          const std::function<void(int fatte, int totale)>& avanzamento = {});
