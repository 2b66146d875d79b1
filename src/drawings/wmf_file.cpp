/*
 * Turns the bytes of a metafile into a FileWmf and back. LeggiWmf checks the headers, then walks
 * the records by their declared sizes, unwrapping hidden ones from their comment escapes;
 * ScriviWmf does the reverse, building the records first because the header needs their total
 * size, the largest record and the number of object slots. Both directions must agree on the
 * layout of the wrapped comment and on the extra MoveTo after a hidden LineTo. The parameter
 * readers and writers at the end serve the code that decodes single records.
 */
#include "drawings/wmf_file.h"
#include "foundation/system_error.h"

#include "drawings/wmf_records.h"
#include "foundation/working_file.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace {

constexpr char kFirma[] = {'L', 'U', 'N', 'H'};
constexpr quint16 kConSostituto = 0x0001;
constexpr qsizetype kDatiNascosto = 12;   // signature, flags, colour, function

quint16 U16(QByteArrayView d, qsizetype i)
{
    // The casts to quint8 keep a byte of 0x80 or more from being sign-extended into the high half.
    // The caller makes sure that both bytes exist.
    return static_cast<quint16>(static_cast<quint8>(d[i]) | (static_cast<quint8>(d[i + 1]) << 8));
}

quint32 U32(QByteArrayView d, qsizetype i)
{
    return U16(d, i) | (static_cast<quint32>(U16(d, i + 2)) << 16);
}

void Metti16(QByteArray& b, quint16 v)
{
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>(v >> 8));
}

void Metti32(QByteArray& b, quint32 v)
{
    Metti16(b, static_cast<quint16>(v & 0xFFFF));
    Metti16(b, static_cast<quint16>(v >> 16));
}

bool Fallisci(QString* errore, const QString& motivo)
{
    if (errore)
        *errore = motivo;
    // The result is false in every case, so a bool function can report and return in one
    // statement.
    return false;
}

// Our hidden-record comment, unwrapped; nothing for any other escape.
std::optional<RecordWmf> Nascosto(const QByteArray& p, bool& conSostituto)
{
    // The parameters start with the escape's number and byte count, two bytes each. The signature
    // is then at byte 4, the flags at 8, the colour at 10, the function at 14 and the hidden
    // parameters from 16.
    if (p.size() < 4 + kDatiNascosto || U16(p, 0) != wmf::EscapeCommento)
        return std::nullopt;
    // The escape's own byte count is 16 bits and cannot say how long a large record
    // is: the record's size does.
    const qsizetype lunghezza = p.size() - 4;
    if (QByteArrayView(p).sliced(4, 4) != QByteArrayView(kFirma, 4))
        return std::nullopt;
    RecordWmf r;
    conSostituto = (U16(p, 8) & kConSostituto) != 0;
    r.coloreNascosto = U32(p, 10);
    r.funzione = U16(p, 14);
    r.parametri = p.mid(4 + kDatiNascosto, lunghezza - kDatiNascosto);
    r.nascosto = true;
    // An EOF inside the list would end the file early once shown and written again, so such a
    // comment stays an ordinary escape.
    if (r.funzione == wmf::EOF_)
        return std::nullopt;
    return r;
}

bool LineaConSostituto(const RecordWmf& r)
{
    // The four bytes are the end point, which the MoveTo repeats; a shorter LineTo has none to
    // give.
    return r.nascosto && r.funzione == wmf::LineTo && r.parametri.size() >= 4;
}

// The records as the file holds them: hidden ones wrapped, with their MoveTo.
void AggiungiRecord(QByteArray& out, quint16 funzione, const QByteArray& parametri, quint32& massimo)
{
    // Sizes are in 16-bit words: two for the size, one for the function, then the parameters,
    // which must be even in length. A LineTo with 4 bytes counts 5 words.
    const quint32 parole = 3 + static_cast<quint32>(parametri.size() / 2);
    massimo = std::max(massimo, parole);
    Metti32(out, parole);
    Metti16(out, funzione);
    out.append(parametri);
}

} // namespace

namespace wmf {

bool Disegna(quint16 f)
{
    switch (f) {
    case LineTo: case Polyline: case Polygon: case PolyPolygon: case Rectangle: case RoundRect:
    case Ellipse: case Arc: case Chord: case Pie: case TextOut: case ExtTextOut: case SetPixel:
        return true;
    default:
        return false;
    }
}

bool CreaOggetto(quint16 f)
{
    switch (f) {
    // Palettes and regions count too: they take slots in the same table and so shift the numbers
    // of later pens and brushes.
    case CreatePenIndirect: case CreateBrushIndirect: case CreateFontIndirect: case CreatePalette:
    case CreatePatternBrush: case DibCreatePatternBrush: case CreateRegion:
        return true;
    default:
        return false;
    }
}

} // namespace wmf

std::optional<FileWmf> LeggiWmf(QByteArrayView dati, QString* errore)
{
    const qsizetype n = dati.size();
    if (n > kDimensioneMassimaWmf) {
        Fallisci(errore, QStringLiteral("file too large for a metafile"));
        return std::nullopt;
    }
    FileWmf file;
    qsizetype pos = 0;
    if (n >= 4 && U32(dati, 0) == wmf::ChiaveAldus) {
        if (n < 22) {
            Fallisci(errore, QStringLiteral("placeable header cut short"));
            return std::nullopt;
        }
        IntestazioneAldus a;
        a.sinistra = static_cast<qint16>(U16(dati, 6));
        a.alto = static_cast<qint16>(U16(dati, 8));
        a.destra = static_cast<qint16>(U16(dati, 10));
        a.basso = static_cast<qint16>(U16(dati, 12));
        a.unitaPerPollice = U16(dati, 14);
        file.aldus = a;
        pos = 22;   // the checksum is not trusted: it is written afresh
    }
    if (n - pos < 18) {
        Fallisci(errore, QStringLiteral("no metafile header"));
        return std::nullopt;
    }
    file.tipo = U16(dati, pos);
    const quint16 dimensioneIntestazione = U16(dati, pos + 2);
    file.versione = U16(dati, pos + 4);
    file.numeroOggetti = U16(dati, pos + 10);
    // The standard header is 18 bytes, hence a declared size of 9 words. Its total size and
    // largest record are not read, since ScriviWmf counts them again.
    if ((file.tipo != 1 && file.tipo != 2) || dimensioneIntestazione != 9
        || (file.versione != 0x0100 && file.versione != 0x0300)) {
        Fallisci(errore, QStringLiteral("not a metafile header"));
        return std::nullopt;
    }
    pos += 18;

    bool saltaSostituto = false;
    while (pos < n) {
        if (n - pos < 6) {
            Fallisci(errore, QStringLiteral("file ends inside a record"));
            return std::nullopt;
        }
        // Held in 64 bits so that doubling cannot wrap: 0x80000000 words would become 0 bytes in
        // 32 bits and pass the test against the end.
        const quint64 parole = U32(dati, pos);
        const quint16 funzione = U16(dati, pos + 4);
        // A size of zero would also keep the loop on the same record forever.
        if (parole < 3) {
            Fallisci(errore, QStringLiteral("record smaller than its header"));
            return std::nullopt;
        }
        if (parole * 2 > static_cast<quint64>(n - pos)) {
            Fallisci(errore, QStringLiteral("record runs past the end of the file"));
            return std::nullopt;
        }
        const qsizetype byte = static_cast<qsizetype>(parole * 2);
        if (funzione == wmf::EOF_)
            break;
        QByteArray parametri = dati.sliced(pos + 6, byte - 6).toByteArray();
        pos += byte;
        // Only the record right after the hidden line can be its MoveTo; anything else found there
        // is kept, and the flag is cleared either way.
        if (saltaSostituto) {
            saltaSostituto = false;
            if (funzione == wmf::MoveTo)
                continue;
        }
        if (funzione == wmf::Escape) {
            bool conSostituto = false;
            if (std::optional<RecordWmf> r = Nascosto(parametri, conSostituto)) {
                saltaSostituto = conSostituto;
                file.record.push_back(std::move(*r));
                continue;
            }
        }
        file.record.push_back({funzione, std::move(parametri), false, 0});
    }
    return file;
}

std::optional<FileWmf> LeggiFileWmf(const QString& percorso, QString* errore)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) {
        Fallisci(errore, TestoSistemaInLingua(f.errorString()));
        return std::nullopt;
    }
    // Tested before reading, so an oversized file is never loaded; LeggiWmf tests again on the
    // bytes it receives.
    if (f.size() > kDimensioneMassimaWmf) {
        Fallisci(errore, QStringLiteral("file too large for a metafile"));
        return std::nullopt;
    }
    // As much as the file holds (a byte more shows one grown past the limit since):
    // a buffer of the largest size for every small drawing costs more than the reading.
    return LeggiWmf(f.read(f.size() + 1), errore);
}

QByteArray ScriviWmf(const FileWmf& file)
{
    QByteArray corpo;
    quint32 massimo = 3;
    // Replays creations and deletions to find how many slots are in use at most; the stored value
    // does not matter, hence the 0.
    TabellaOggetti oggetti;   // the table size the records need
    for (const RecordWmf& r : file.record) {
        QByteArray parametri = r.parametri;
        if (parametri.size() % 2 != 0)
            parametri.append('\0');
        if (!r.nascosto) {
            AggiungiRecord(corpo, r.funzione, parametri, massimo);
            if (wmf::CreaOggetto(r.funzione))
                oggetti.Crea(0);
            else if (r.funzione == wmf::DeleteObject && parametri.size() >= 2)
                oggetti.Elimina(U16(parametri, 0));
            continue;
        }
        QByteArray avvolto;
        Metti16(avvolto, wmf::EscapeCommento);
        // The count is capped at 16 bits for large records. Nascosto ignores it and goes by the
        // record's size, so no parameters are lost.
        Metti16(avvolto, static_cast<quint16>(std::min<qsizetype>(kDatiNascosto + parametri.size(), 0xFFFF)));
        avvolto.append(kFirma, 4);
        Metti16(avvolto, LineaConSostituto(r) ? kConSostituto : 0);
        Metti32(avvolto, r.coloreNascosto);
        Metti16(avvolto, r.funzione);
        avvolto.append(parametri);
        AggiungiRecord(corpo, wmf::Escape, avvolto, massimo);
        // LineTo and MoveTo store their point alike, y then x, so the first four bytes serve
        // unchanged.
        if (LineaConSostituto(r))
            AggiungiRecord(corpo, wmf::MoveTo, parametri.left(4), massimo);
    }
    AggiungiRecord(corpo, wmf::EOF_, {}, massimo);

    QByteArray out;
    if (file.aldus) {
        const IntestazioneAldus& a = *file.aldus;
        Metti32(out, wmf::ChiaveAldus);
        Metti16(out, 0);
        Metti16(out, static_cast<quint16>(a.sinistra));
        Metti16(out, static_cast<quint16>(a.alto));
        Metti16(out, static_cast<quint16>(a.destra));
        Metti16(out, static_cast<quint16>(a.basso));
        Metti16(out, a.unitaPerPollice);
        Metti32(out, 0);
        quint16 somma = 0;
        // The checksum is the exclusive or of the ten words before it, so it has to be computed
        // after all of them are in place.
        for (qsizetype i = 0; i < 20; i += 2)
            somma ^= U16(out, i);
        Metti16(out, somma);
    }
    Metti16(out, file.tipo);
    Metti16(out, 9);
    Metti16(out, file.versione);
    // Counted in words from the standard header on: 9 for the header itself plus the records with
    // EOF. The placeable header is not included.
    Metti32(out, static_cast<quint32>(9 + corpo.size() / 2));
    // Never below the number the file declared when read, even if its records need fewer slots.
    Metti16(out, static_cast<quint16>(std::clamp(std::max<int>(oggetti.Dimensione(), file.numeroOggetti), 0, 0xFFFF)));
    Metti32(out, massimo);
    Metti16(out, 0);
    out.append(corpo);
    return out;
}

bool ScriviFileWmf(const FileWmf& file, const QString& percorso, QString* errore)
{
    FileDiLavoro f(percorso);
    // The order matters: the first step that fails stops the chain, so Conferma is reached only
    // after a complete write.
    if (!f.Apri() || !f.Scrivi(ScriviWmf(file)) || !f.Conferma())
        return Fallisci(errore, f.Errore());
    return true;
}

quint16 LettoreParametri::U16()
{
    // Once a read has failed, all later ones fail too, even if enough bytes remain, so one test of
    // `ok` at the end covers the whole sequence.
    if (!ok || byte_.size() - pos_ < 2) {
        ok = false;
        return 0;
    }
    // The leading :: is needed: inside the class the plain name finds the member, not the helper
    // above.
    const quint16 v = ::U16(byte_, pos_);
    pos_ += 2;
    return v;
}

quint32 LettoreParametri::U32()
{
    // Two statements fix the order of the reads, low word first; in a single expression the order
    // would be unspecified.
    const quint32 basso = U16();
    const quint32 alto = U16();
    return ok ? (basso | (alto << 16)) : 0;
}

quint8 LettoreParametri::U8()
{
    if (!ok || byte_.size() - pos_ < 1) {
        ok = false;
        return 0;
    }
    return static_cast<quint8>(byte_[pos_++]);
}

QByteArray LettoreParametri::Byte(qsizetype n)
{
    if (!ok || n < 0 || byte_.size() - pos_ < n) {
        ok = false;
        return {};
    }
    QByteArray b = byte_.mid(pos_, n);
    pos_ += n;
    return b;
}

void LettoreParametri::Salta(qsizetype n)
{
    if (!ok || n < 0 || byte_.size() - pos_ < n) {
        ok = false;
        return;
    }
    pos_ += n;
}

ScrittoreParametri& ScrittoreParametri::U16(quint16 v)
{
    Metti16(byte, v);
    return *this;
}

ScrittoreParametri& ScrittoreParametri::U32(quint32 v)
{
    Metti32(byte, v);
    return *this;
}

ScrittoreParametri& ScrittoreParametri::Byte(QByteArrayView b)
{
    byte.append(b);
    // The pad byte carries no mark, so a text's real length must be stored in a field of its own.
    if (b.size() % 2 != 0)
        byte.append('\0');
    return *this;
}

void ImpostaParametroI16(QByteArray& p, qsizetype i, double v)
{
    // Halves round away from zero: 2.5 is stored as 3. A value of 40000 is held to 32767; callers
    // that must not distort a position test EntraInI16 first.
    const long n = std::clamp(std::lround(v), -32768L, 32767L);
    p[i] = static_cast<char>(n & 0xFF);
    p[i + 1] = static_cast<char>((n >> 8) & 0xFF);
}

QRectF RettangoloParametri(const QByteArray& p, qsizetype i)
{
    // Stored values 50, 100, 0, 10 give the corners (10, 0) and (100, 50).
    return QRectF(QPointF(ParametroI16(p, i + 6), ParametroI16(p, i + 4)), QPointF(ParametroI16(p, i + 2), ParametroI16(p, i)));
}

std::vector<QPointF> PuntiPoligono(const QByteArray& p)
{
    std::vector<QPointF> punti;
    if (p.size() < 2)
        return punti;
    // The second test asks for the last byte of the pair. With a count of 3 but only 10 bytes,
    // points 0 and 1 end at bytes 5 and 9 and are taken; the third would end at 13 and stops the
    // loop. A negative count gives no points.
    for (int j = 0; j < ParametroI16(p, 0) && 2 + 4 * j + 3 < p.size(); ++j)
        punti.emplace_back(ParametroI16(p, 2 + 4 * j), ParametroI16(p, 4 + 4 * j));
    return punti;
}
