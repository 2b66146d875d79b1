#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <set>
#include <vector>

#include "drawings/wmf_file.h"

// Decoding and encoding of the records that drawings use. A decoder returns nothing
// for a record too short for what it declares: such a record is skipped by its users.

// Colours are 0x00BBGGRR, as the catalogue's RGB function builds them.
constexpr quint32 ColoreRgb(int r, int g, int b)
{
    return static_cast<quint32>(r & 0xFF) | (static_cast<quint32>(g & 0xFF) << 8)
        | (static_cast<quint32>(b & 0xFF) << 16);
}
inline constexpr quint32 kNero = 0;
inline constexpr quint32 kBianco = 0x00FFFFFF;
// The colour part of a stored COLORREF (its top byte says palette or RGB).
constexpr quint32 SoloRgb(quint32 c) { return c & 0x00FFFFFFu; }

struct PennaWmf {
    quint16 stile = 0;          // PS_* in the low nibble, caps and joins above
    qint16 larghezza = 0;       // logical units; 0 = one device pixel
    quint32 colore = kNero;
    bool Vuota() const { return (stile & 0x0F) == 5; }
};

struct PennelloWmf {
    quint16 stile = 0;          // 0 solid, 1 none, 2 hatched, others patterns
    quint32 colore = kBianco;
    quint16 tratteggio = 0;
    bool Vuoto() const { return stile == 1; }
    bool Colorato() const { return stile == 0 || stile == 2; }
};

struct CarattereWmf {
    qint16 altezza = 0, larghezza = 0, inclinazione = 0, orientamento = 0, peso = 400;
    quint8 corsivo = 0, sottolineato = 0, barrato = 0, insieme = 0;
    QString nome;
};

// A TextOut or ExtTextOut record.
struct TestoWmf {
    qint16 x = 0, y = 0;
    quint16 opzioni = 0;                // ExtTextOut's ETO_* flags
    std::optional<QRect> rettangolo;    // ExtTextOut's opaque or clipping rectangle
    QByteArray byte;                    // the text, code page 1252
};

inline constexpr quint16 kEtoOpaco = 0x0002;
inline constexpr quint16 kEtoRitaglio = 0x0004;

std::optional<PennaWmf> LeggiPenna(const RecordWmf& r);
std::optional<PennelloWmf> LeggiPennello(const RecordWmf& r);
std::optional<CarattereWmf> LeggiCarattere(const RecordWmf& r);
std::optional<TestoWmf> LeggiTesto(const RecordWmf& r);

QByteArray ParametriPenna(const PennaWmf& p);
QByteArray ParametriPennello(const PennelloWmf& p);
QByteArray ParametriCarattere(const CarattereWmf& c);
// A text record's parameters for `funzione` (TextOut or ExtTextOut). ExtTextOut keeps
// its flags and rectangle and has no spacing array.
QByteArray ParametriTesto(quint16 funzione, const TestoWmf& t);

// Where a record keeps a colour of its own (pen, brush, text or background colour,
// pixel): the byte offset in its parameters, or nothing.
std::optional<qsizetype> PosizioneColore(const RecordWmf& r);
quint32 ColoreIn(const RecordWmf& r, qsizetype posizione);
void ImpostaColoreIn(RecordWmf& r, qsizetype posizione, quint32 colore);

// The object table as records fill it: each creation takes the lowest free slot.
class TabellaOggetti {
public:
    // The slot given to a new object, or -1 when the table is full (65536 slots).
    int Crea(int valore);
    void Elimina(int slot);
    // The value stored in a slot, or -1 for a free or missing slot.
    int Valore(int slot) const;
    int Dimensione() const { return static_cast<int>(slot_.size()); }

private:
    std::vector<int> slot_;
    std::set<int> liberi_;
};
