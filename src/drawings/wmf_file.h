#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// A Windows metafile (WMF) as a list of records, read and written by our own code.
//
// Records keep their parameters as raw bytes: what the drawings need is decoded on
// demand (wmf_records.h), and everything else, escapes and records we do not know
// included, goes back to the file unchanged.
//
// Hidden records. A record hidden by colour stays in the file, wrapped in a comment
// escape (MFCOMMENT, 15) that every metafile player skips, so any reader shows the
// file with the part hidden. The comment's data is
//     "LUNH"  flags (u16)  colour (u32, 0x00BBGGRR)  function (u16)  parameters
// and our reader unwraps it back into the record with `nascosto` set, so that the
// part can be shown again. A hidden LineTo is followed in the file by a MoveTo to
// the same point (flag bit 0), which keeps the current position of every later line
// where it was; the reader drops that MoveTo again.

namespace wmf {
inline constexpr quint16 EOF_ = 0x0000;
inline constexpr quint16 SaveDC = 0x001E;
inline constexpr quint16 CreatePalette = 0x00F7;
inline constexpr quint16 SetBkMode = 0x0102;
inline constexpr quint16 SetMapMode = 0x0103;
inline constexpr quint16 SetROP2 = 0x0104;
inline constexpr quint16 SetPolyFillMode = 0x0106;
inline constexpr quint16 RestoreDC = 0x0127;
inline constexpr quint16 SelectClipRegion = 0x012C;
inline constexpr quint16 SelectObject = 0x012D;
inline constexpr quint16 SetTextAlign = 0x012E;
inline constexpr quint16 DibCreatePatternBrush = 0x0142;
inline constexpr quint16 DeleteObject = 0x01F0;
inline constexpr quint16 CreatePatternBrush = 0x01F9;
inline constexpr quint16 SetBkColor = 0x0201;
inline constexpr quint16 SetTextColor = 0x0209;
inline constexpr quint16 SetWindowOrg = 0x020B;
inline constexpr quint16 SetWindowExt = 0x020C;
inline constexpr quint16 SetViewportOrg = 0x020D;
inline constexpr quint16 SetViewportExt = 0x020E;
inline constexpr quint16 LineTo = 0x0213;
inline constexpr quint16 MoveTo = 0x0214;
inline constexpr quint16 CreatePenIndirect = 0x02FA;
inline constexpr quint16 CreateFontIndirect = 0x02FB;
inline constexpr quint16 CreateBrushIndirect = 0x02FC;
inline constexpr quint16 Polygon = 0x0324;
inline constexpr quint16 Polyline = 0x0325;
inline constexpr quint16 ExcludeClipRect = 0x0415;
inline constexpr quint16 IntersectClipRect = 0x0416;
inline constexpr quint16 Ellipse = 0x0418;
inline constexpr quint16 Rectangle = 0x041B;
inline constexpr quint16 SetPixel = 0x041F;
inline constexpr quint16 TextOut = 0x0521;
inline constexpr quint16 PolyPolygon = 0x0538;
inline constexpr quint16 RoundRect = 0x061C;
inline constexpr quint16 Escape = 0x0626;
inline constexpr quint16 CreateRegion = 0x06FF;
inline constexpr quint16 Arc = 0x0817;
inline constexpr quint16 Pie = 0x081A;
inline constexpr quint16 Chord = 0x0830;
inline constexpr quint16 ExtTextOut = 0x0A32;

inline constexpr quint16 EscapeCommento = 0x000F;   // MFCOMMENT
inline constexpr quint32 ChiaveAldus = 0x9AC6CDD7;

// Records that draw (the only ones a colour can hide).
bool Disegna(quint16 funzione);
// Records that put an object into the object table.
bool CreaOggetto(quint16 funzione);
} // namespace wmf

struct RecordWmf {
    quint16 funzione = 0;
    QByteArray parametri;        // an even number of bytes
    bool nascosto = false;       // hidden by colour (see above)
    quint32 coloreNascosto = 0;  // the colour it was hidden for

    bool operator==(const RecordWmf&) const = default;
};

// The placeable ("Aldus") header: the picture's frame in logical units and how many
// of those units make an inch.
struct IntestazioneAldus {
    qint16 sinistra = 0, alto = 0, destra = 0, basso = 0;
    quint16 unitaPerPollice = 1440;

    bool operator==(const IntestazioneAldus&) const = default;
};

struct FileWmf {
    std::optional<IntestazioneAldus> aldus;
    quint16 tipo = 1;             // 1 memory, 2 disk: kept as read
    quint16 versione = 0x0300;
    quint16 numeroOggetti = 0;    // size of the object table as the file declares it
    std::vector<RecordWmf> record;   // without the closing EOF record

    bool operator==(const FileWmf&) const = default;
};

// Limits that keep a damaged or hostile file from costing more than a real drawing.
inline constexpr qint64 kDimensioneMassimaWmf = 8 * 1024 * 1024;

// Reads a metafile. Returns nothing, with the reason in `errore`, for a file that
// is not a metafile or is damaged: a header that is not one, a record whose size is
// under its own header or runs past the end, bytes that end inside a record. A file
// without its EOF record is read up to its end. Never reads outside `dati`.
std::optional<FileWmf> LeggiWmf(QByteArrayView dati, QString* errore = nullptr);
std::optional<FileWmf> LeggiFileWmf(const QString& percorso, QString* errore = nullptr);

// The file's bytes: placeable header (when there is one) with its checksum, standard
// header with the sizes counted again, the records, EOF.
QByteArray ScriviWmf(const FileWmf& file);
// Written whole or not at all (the old file, if any, stays until the new one is complete).
bool ScriviFileWmf(const FileWmf& file, const QString& percorso, QString* errore = nullptr);

// Reads the little-endian values of a record's parameters. Every read past the end
// gives 0 and clears `ok`, so a decoder reads on and tests once.
class LettoreParametri {
public:
    explicit LettoreParametri(const QByteArray& byte, qsizetype inizio = 0) : byte_(byte), pos_(inizio) {}
    quint16 U16();
    qint16 I16() { return static_cast<qint16>(U16()); }
    quint32 U32();
    quint8 U8();
    QByteArray Byte(qsizetype n);   // n bytes (empty and not ok when they are not all there)
    void Salta(qsizetype n);
    qsizetype Posizione() const { return pos_; }
    qsizetype Restanti() const { return ok ? byte_.size() - pos_ : 0; }
    bool ok = true;

private:
    const QByteArray& byte_;
    qsizetype pos_;
};

// The signed 16-bit value at byte `i` of a record's parameters (the caller checks the
// size), and its rewrite in place, rounded and held to the 16-bit range.
inline qint16 ParametroI16(const QByteArray& p, qsizetype i)
{
    return static_cast<qint16>(static_cast<quint8>(p.at(i)) | (static_cast<quint8>(p.at(i + 1)) << 8));
}
void ImpostaParametroI16(QByteArray& p, qsizetype i, double v);
// True when `v` rounds to a signed 16-bit value: a place a file can store unchanged.
inline bool EntraInI16(double v)
{
    return v >= -32768.5 && v < 32767.5;
}
// The rectangle stored at byte `i` as bottom, right, top, left (the caller checks the
// size); corners as stored, not normalized.
QRectF RettangoloParametri(const QByteArray& p, qsizetype i);
// The points of a Polygon or Polyline record: its count, then x, y pairs; as many as
// its bytes hold.
std::vector<QPointF> PuntiPoligono(const QByteArray& p);

// Builds a record's parameters.
class ScrittoreParametri {
public:
    ScrittoreParametri& U16(quint16 v);
    ScrittoreParametri& I16(qint16 v) { return U16(static_cast<quint16>(v)); }
    ScrittoreParametri& U32(quint32 v);
    ScrittoreParametri& Byte(QByteArrayView b);   // padded to an even length
    QByteArray byte;
};
