#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

#include "dxf.h"
#include "text_source.h"

// The LAYER_* tables of a series and the layer names of motors and adapters, shared by
// the tables and the drawings (dxf_layers.cpp).

inline bool SerieA(const DatiSerie& s) { return s.codice == QLatin1String("A"); }
inline bool SerieC(const DatiSerie& s) { return s.codice == QLatin1String("C"); }
inline bool SerieF(const DatiSerie& s) { return s.codice == QLatin1String("F"); }
inline bool SerieS(const DatiSerie& s) { return s.codice == QLatin1String("S"); }

// Stops the generation: throws std::runtime_error with the text.
[[noreturn]] void Errore(const QString& testo);

Colonna Testo(const char* nome);   // a text column

// One row per key: a key met again must bring the same layers (the program reads the first).
class TabellaChiavi {
public:
    explicit TabellaChiavi(TabellaDxf& t) : t_(t) {}
    void Riga(const QStringList& chiave, const QStringList& valori, const QString& dove)
    {
        const QString k = chiave.join(QLatin1Char('|')).toUpper();   // the keys compare case-insensitively
        if (visti_.contains(k)) {
            if (visti_.value(k) != valori)
                Errore(QStringLiteral("%1: %2 key %3 given two different layer lists").arg(dove, t_.nome, chiave.join(QLatin1Char(' '))));
            return;
        }
        visti_.insert(k, valori);
        std::vector<QVariant> r;
        for (const QString& c : chiave)
            r.emplace_back(c);
        for (const QString& v : valori)
            r.emplace_back(v);
        t_.righe.push_back(r);
    }

private:
    TabellaDxf& t_;
    QMap<QString, QStringList> visti_;
};

// The layers of a hollow form's bore rows: form -> bore -> layers.
using LayerFori = QMap<QString, QMap<QString, QStringList>>;

// LAYER_FORMA: the output keys the program builds from each output code, each key of a
// hollow form also with every bore it offers ("UHOPZ 110"), then the fixed rows. Returns
// the layers of each form's keys, which its drawings must hold; `perForo` gets those of
// the bore rows, which the drawings of the sizes offering the bore must hold.
QMap<QString, QStringList> ScriviLayerForma(TabellaDxf& t, const SorgenteTesto& src, const DatiSerie& s, LayerFori& perForo);
// LAYER_FLANGIA (A, F): "F" & sides & the flange letters, one letter per side.
void ScriviLayerFlangia(TabellaDxf& t, const SorgenteTesto& src, const DatiSerie& s);
void ScriviLayerAccessori(TabellaDxf& t, const SorgenteTesto& src, const DatiSerie& s);

// The twelve terminal-box columns, by brake (FD, FA, else HT) and position (O, N, E, S).
std::vector<Colonna> ColonneMorsettiera();
// Their values for a motor whose layers start with `prefisso`; `suffisso` marks the box
// seen along the motor axis (KZ).
QStringList ValoriMorsettiera(const QString& prefisso, const QString& suffisso);
QString PrefissoIec(int telaio);            // "IEC71_"
QString PrefissoPam(int telaio);            // "PAM71_"
QString PrefissoCompatto(const Motore& m);  // "COMP_M1_"
// The seven values of LAYER_PAM_IEC, for a motor or an adapter; `forma` "", "_B5", "_B14".
QStringList ValoriIec(int telaio, const QString& forma);
QStringList ValoriPam(int telaio, const QString& forma);
// The five values of LAYER_COMPATTI.
QStringList ValoriCompatto(const Motore& m);
// The Pam key of a motor: "P" & its frame ("P71B").
QString ChiavePam(const Motore& m);
// Adds a motor to a list unless a motor of its type stands there.
void Aggiungi(QList<const Motore*>& l, const Motore* m);
// Frame numbers of an adapter list ("63/71*/80#", "P27").
QList<int> Telai(const QStringList& voci);
