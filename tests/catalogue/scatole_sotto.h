#pragma once

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include "lettura_catalogo.h"
#include "series_support.h"

// Series C and F carry their output axis below the motor's: a terminal box turned under
// the motor (position S) faces what a form brings out of the input face. The catalogue
// offers that position only where Morsettiere_Escluse does not leave it out; a rule that
// measures the input side against the output side reads the table before it counts such
// a box as meeting a part.
class ScatoleSottoEscluse {
public:
    explicit ScatoleSottoEscluse(const QString& serie)
    {
        const QString file = FileSerie(serie);
        const TabellaLetta regola = LeggiTabella(file, QStringLiteral("Morsettiere_Escluse"));
        for (size_t r = 0; r < regola.righe.size(); ++r)
            if (regola.Valore(r, QStringLiteral("Posizioni")).toString().split(QLatin1Char('/')).contains(QStringLiteral("S")))
                escluse_[Chiave(regola.Valore(r, QStringLiteral("Tipo")).toString(), regola.Valore(r, QStringLiteral("Motore")).toString())]
                    << regola.Valore(r, QStringLiteral("Uscita")).toString().toUpper();
        const TabellaLetta hs = LeggiTabella(file, QStringLiteral("TabHs"));
        for (size_t r = 0; r < hs.righe.size(); ++r) {
            const QString tipo = hs.Valore(r, QStringLiteral("Tipo")).toString().toUpper();
            tipi_[tipo.chopped(1)] << tipo;   // the type: its size and the stages' digit
        }
        const TabellaLetta comuni = LeggiTabella(file, QStringLiteral("TabComuniforme"));
        for (size_t r = 0; r < comuni.righe.size(); ++r)
            forme_[comuni.Valore(r, QStringLiteral("Grandezza")).toString().toUpper()] << comuni.Valore(r, QStringLiteral("Forma")).toString().toUpper();
        const TabellaLetta forme = LeggiTabella(file, QStringLiteral("LAYER_FORMA"));
        for (size_t r = 0; r < forme.righe.size(); ++r)
            chiavi_.append({forme.Valore(r, QStringLiteral("Forma")).toString().section(QLatin1Char(' '), 0, 0).toUpper(),
                            forme.Valore(r, QStringLiteral("Layer")).toString().split(QLatin1Char('/'))});
    }

    // Whether the type's box under `motore` ("HT71", "M2") is left out on `uscita`.
    bool Esclusa(const QString& tipo, const QString& uscita, const QString& motore) const
    {
        return escluse_.value(Chiave(tipo, motore)).contains(uscita.toUpper());
    }

    // Whether the drawing of unit `unita` ("C20") draws on `layerIngresso` a box under its
    // motor that no type of the unit is offered with on any output key drawing the output
    // layer `layerUscita`: every type leaves S out on an output whose keys draw it.
    bool EsclusaNelDisegno(const QString& unita, const QString& layerIngresso, const QString& layerUscita) const
    {
        static const QRegularExpression sotto(QStringLiteral(R"(^(?:IEC(\d+)|COMP_([A-Z]\d))_MORS_(?:FRENO_)?S(?:_V[FB])?$)"));
        const QRegularExpressionMatch m = sotto.match(layerIngresso);
        const QStringList tipi = tipi_.value(unita.toUpper());
        if (!m.hasMatch() || tipi.isEmpty())
            return false;
        const QString motore = m.captured(1).isEmpty() ? m.captured(2) : QStringLiteral("HT") + m.captured(1);
        for (const QString& tipo : tipi) {
            bool esclusa = false;
            for (const QString& uscita : escluse_.value(Chiave(tipo, motore)))
                for (const auto& [chiave, layer] : chiavi_)
                    esclusa = esclusa || (chiave.startsWith(uscita) && Disegna(layer, layerUscita));
            if (!esclusa)
                return false;
        }
        return true;
    }

    // Whether the output layer `layer` of unit `unita`'s drawing draws what no form of the
    // unit has (a drawing holds the layers of every form of its series; the program offers
    // the size's substitute for the others): every output key drawing it names a form the
    // unit lacks ("UHSTD" the form UH).
    bool Assente(const QString& unita, const QString& layer) const
    {
        static const QRegularExpression scelta(QStringLiteral("(STD|OPZ)$"));
        bool disegnato = false;
        for (const auto& [chiave, layers] : chiavi_) {
            if (!layers.contains(layer))
                continue;
            disegnato = true;
            if (forme_.value(unita.toUpper()).contains(QString(chiave).remove(scelta)))
                return false;
        }
        return disegnato;
    }

private:
    // Whether an output key's layers draw `layer`: the slow shaft (ALLENDX, ALLENSX) goes
    // into a hollow bore, drawn with every key that draws one.
    static bool Disegna(const QStringList& layer, const QString& l)
    {
        if (l == QLatin1String("ALLENDX") || l == QLatin1String("ALLENSX"))
            return !layer.filter(QRegularExpression(QStringLiteral("^USC_CAVO_"))).isEmpty();
        return layer.contains(l);
    }

    static QString Chiave(const QString& tipo, const QString& motore) { return (tipo + QLatin1Char('|') + motore).toUpper(); }

    QMap<QString, QSet<QString>> escluse_;                 // "type|motor" -> outputs without S
    QMap<QString, QStringList> tipi_;                      // unit -> its types
    QMap<QString, QSet<QString>> forme_;                   // unit -> its forms (TabComuniforme)
    QList<std::pair<QString, QStringList>> chiavi_;        // LAYER_FORMA: output key, its layers
};
