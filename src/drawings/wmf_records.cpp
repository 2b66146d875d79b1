/*
 * Converts metafile records to pen, brush, font and text values and back, edits a record's colour
 * in place, and hands out object slots. Each reader checks the function code, takes the fields in
 * stored order and tests the ok flag before it returns a value. The Parametri functions write the
 * same fields in the same order, so the two sides must change together, and with them the offsets
 * in PosizioneColore.
 */
#include "drawings/wmf_records.h"

#include "drawings/cp1252.h"

std::optional<PennaWmf> LeggiPenna(const RecordWmf& r)
{
    if (r.funzione != wmf::CreatePenIndirect)
        return std::nullopt;
    LettoreParametri l(r.parametri);
    PennaWmf p;
    p.stile = l.U16();
    p.larghezza = l.I16();
    l.I16();   // the height of the width point is not used
    p.colore = l.U32();
    if (!l.ok)
        return std::nullopt;
    return p;
}

std::optional<PennelloWmf> LeggiPennello(const RecordWmf& r)
{
    if (r.funzione != wmf::CreateBrushIndirect)
        return std::nullopt;
    LettoreParametri l(r.parametri);
    PennelloWmf p;
    p.stile = l.U16();
    p.colore = l.U32();
    p.tratteggio = l.U16();
    if (!l.ok)
        return std::nullopt;
    return p;
}

std::optional<CarattereWmf> LeggiCarattere(const RecordWmf& r)
{
    if (r.funzione != wmf::CreateFontIndirect)
        return std::nullopt;
    LettoreParametri l(r.parametri);
    CarattereWmf c;
    c.altezza = l.I16();
    c.larghezza = l.I16();
    c.inclinazione = l.I16();
    c.orientamento = l.I16();
    c.peso = l.I16();
    c.corsivo = l.U8();
    c.sottolineato = l.U8();
    c.barrato = l.U8();
    c.insieme = l.U8();
    l.Salta(4);   // precision, clipping, quality, pitch and family
    if (!l.ok)
        return std::nullopt;
    // The ok check comes before the name, so a record with fewer than 32 bytes left for it is
    // still accepted. The name ends at its first NUL, or with the bytes read when there is none.
    const QByteArray nome = l.Byte(std::min<qsizetype>(l.Restanti(), 32));
    const qsizetype fine = nome.indexOf('\0');
    c.nome = DaCp1252(fine < 0 ? QByteArrayView(nome) : QByteArrayView(nome).first(fine));
    return c;
}

std::optional<TestoWmf> LeggiTesto(const RecordWmf& r)
{
    LettoreParametri l(r.parametri);
    TestoWmf t;
    if (r.funzione == wmf::TextOut) {
        const qint16 n = l.I16();
        if (n < 0)
            return std::nullopt;
        t.byte = l.Byte(n);
        // An odd-length text is followed by a padding byte: with n = 5 one byte is skipped, or y
        // and x would be read one byte off.
        l.Salta(n % 2);
        t.y = l.I16();
        t.x = l.I16();
    } else if (r.funzione == wmf::ExtTextOut) {
        t.y = l.I16();
        t.x = l.I16();
        const qint16 n = l.I16();
        t.opzioni = l.U16();
        if (n < 0)
            return std::nullopt;
        // The rectangle is in the record only under one of these flags; otherwise the text starts
        // here.
        if (t.opzioni & (kEtoOpaco | kEtoRitaglio)) {
            const qint16 sinistra = l.I16(), alto = l.I16(), destra = l.I16(), basso = l.I16();
            t.rettangolo = QRect(QPoint(sinistra, alto), QPoint(destra, basso));
        }
        t.byte = l.Byte(n);
    } else {
        return std::nullopt;
    }
    if (!l.ok)
        return std::nullopt;
    return t;
}

QByteArray ParametriPenna(const PennaWmf& p)
{
    return ScrittoreParametri().U16(p.stile).I16(p.larghezza).I16(0).U32(p.colore).byte;
}

QByteArray ParametriPennello(const PennelloWmf& p)
{
    return ScrittoreParametri().U16(p.stile).U32(p.colore).U16(p.tratteggio).byte;
}

QByteArray ParametriCarattere(const CarattereWmf& c)
{
    ScrittoreParametri s;
    s.I16(c.altezza).I16(c.larghezza).I16(c.inclinazione).I16(c.orientamento).I16(c.peso);
    s.U16(static_cast<quint16>(c.corsivo | (c.sottolineato << 8)));
    s.U16(static_cast<quint16>(c.barrato | (c.insieme << 8)));
    s.U16(0).U16(0);   // default precision, clipping, quality, pitch and family
    // 31 bytes leave room for the NUL within the 32 that LeggiCarattere reads.
    QByteArray nome = ACp1252(c.nome).left(31);
    nome.append('\0');
    s.Byte(nome);
    return s.byte;
}

QByteArray ParametriTesto(quint16 funzione, const TestoWmf& t)
{
    ScrittoreParametri s;
    // The count is a signed 16-bit number, so 40000 bytes of text are cut to 32767.
    const auto n = static_cast<qint16>(std::min<qsizetype>(t.byte.size(), 0x7FFF));
    const QByteArrayView testo = QByteArrayView(t.byte).first(n);
    if (funzione == wmf::TextOut) {
        s.I16(n).Byte(testo).I16(t.y).I16(t.x);
        return s.byte;
    }
    const bool conRettangolo = t.rettangolo && (t.opzioni & (kEtoOpaco | kEtoRitaglio));
    s.I16(t.y).I16(t.x).I16(n);
    // Without a rectangle both rectangle flags are cleared: left set, they would make LeggiTesto
    // read the first eight text bytes as one.
    s.U16(static_cast<quint16>(conRettangolo ? t.opzioni & ~0x2000 : t.opzioni & ~(kEtoOpaco | kEtoRitaglio | 0x2000)));
    if (conRettangolo) {
        const QRect& q = *t.rettangolo;
        s.I16(static_cast<qint16>(q.left())).I16(static_cast<qint16>(q.top()));
        s.I16(static_cast<qint16>(q.right())).I16(static_cast<qint16>(q.bottom()));
    }
    s.Byte(testo);
    return s.byte;
}

std::optional<qsizetype> PosizioneColore(const RecordWmf& r)
{
    // The offset is the bytes ahead of the colour: 2 + 2 + 2 = 6 in a pen (style, width, unused
    // height), 2 in a brush (style).
    qsizetype pos = -1;
    switch (r.funzione) {
    case wmf::CreatePenIndirect: pos = 6; break;
    case wmf::CreateBrushIndirect: pos = 2; break;
    case wmf::SetTextColor: case wmf::SetBkColor: case wmf::SetPixel: pos = 0; break;
    default: return std::nullopt;
    }
    if (r.parametri.size() < pos + 4)
        return std::nullopt;
    return pos;
}

quint32 ColoreIn(const RecordWmf& r, qsizetype posizione)
{
    LettoreParametri l(r.parametri, posizione);
    return l.U32();
}

void ImpostaColoreIn(RecordWmf& r, qsizetype posizione, quint32 colore)
{
    if (posizione < 0 || r.parametri.size() < posizione + 4)
        return;
    // The lowest byte goes first: 0x00112233 is stored as 33 22 11 00.
    for (int k = 0; k < 4; ++k)
        r.parametri[posizione + k] = static_cast<char>((colore >> (8 * k)) & 0xFF);
}

// `valore` must not be negative, as -1 marks a free slot. With slots 0, 1 and 2 filled and then 1
// and 0 deleted, the next three calls return 0, 1 and 3.
int TabellaOggetti::Crea(int valore)
{
    if (!liberi_.empty()) {
        const int slot = *liberi_.begin();
        liberi_.erase(liberi_.begin());
        slot_[static_cast<size_t>(slot)] = valore;
        return slot;
    }
    if (slot_.size() >= 0x10000)
        return -1;
    slot_.push_back(valore);
    return static_cast<int>(slot_.size()) - 1;
}

// Deleting a free or missing slot does nothing. slot_ keeps its length, so Dimensione counts freed
// slots too.
void TabellaOggetti::Elimina(int slot)
{
    if (slot < 0 || slot >= Dimensione() || slot_[static_cast<size_t>(slot)] < 0)
        return;
    slot_[static_cast<size_t>(slot)] = -1;
    liberi_.insert(slot);
}

int TabellaOggetti::Valore(int slot) const
{
    return slot >= 0 && slot < Dimensione() ? slot_[static_cast<size_t>(slot)] : -1;
}
