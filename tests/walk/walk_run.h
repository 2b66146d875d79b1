#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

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
inline const QString Designazione = QStringLiteral("c designation"); // a page without the unit's designation
inline const QString Scala = QStringLiteral("d scale");           // a drawn size more than 5 % off its value
inline const QString Diametro = QStringLiteral("d diameter");     // a circle drawn more than 5 % off the diameter that sizes it
inline const QString Corpo = QStringLiteral("e size");            // a value under 5 pt
inline const QString Riempimento = QStringLiteral("e fill");      // views fill less than 80 % of the width and of the height
inline const QString Sovrapposti = QStringLiteral("e overlap");   // a value's ink overlaps or touches another value's
inline const QString UnaScala = QStringLiteral("e one scale");   // the parts of a drawing page at scales more than 5 % apart
inline const QString SuQuota = QStringLiteral("e on its line");  // a value away from its own dimension line
inline const QString Didascalia = QStringLiteral("acc caption");  // an accessory sheet's caption does not name an ordered part
inline const QString NonOrdinato = QStringLiteral("acc not ordered"); // a part drawn that the row did not order
inline const QString Mancante = QStringLiteral("acc missing");    // an ordered part drawn on no sheet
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
    int nonOfferte = 0;  // units no user can order (a size without brake motors, one the wizard's grid leaves out)
    std::vector<GuastoGiro> guasti;

    // Failures by (class, check): how many units, and a few of them.
    struct Gruppo {
        int unita = 0;
        QStringList esempi;
    };
    std::map<std::pair<QString, QString>, Gruppo> PerClasse() const;
    // The counts and the failures by check and class, as the tool prints them.
    QString Riepilogo() const;
};

// Walks the units in a started program on a copy of the catalogue (the quotation
// tests' sandbox): `servizi` records the messages. `avanzamento` is told after each unit.
void Gira(const std::vector<UnitaGiro>& unita, ServiziRegistrati& servizi, EsitoGiro& esito,
          const std::function<void(int fatte, int totale)>& avanzamento = {});
