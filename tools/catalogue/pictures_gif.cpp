/*
 * Turns an image into the bytes of a GIF file in two passes over its pixels. The first counts the
 * colours and settles a palette of at most 256; the second replaces each pixel by a palette index,
 * and the indices are then compressed by LZW into length-prefixed blocks. Both passes force the
 * alpha byte to 255, so that one colour has one key throughout. Wherever a hash or a tie could
 * change the result, a sort or a fixed preference decides, which keeps the output repeatable.
 */
#include "pictures_gif.h"

#include <QHash>
#include <QVector>

#include <algorithm>
#include <climits>
#include <unordered_map>

namespace {

// The picture's colours when there are few enough, sorted so the table does not
// depend on where a colour first appears. Otherwise a median cut: the colours, weighted
// by their pixels, are split into 256 boxes, always cutting the box with the widest
// channel at its weighted median, and each box gives its mean colour.
QVector<QRgb> Tavolozza(const QImage& img)
{
    QHash<QRgb, qint64> conta;
    for (int y = 0; y < img.height(); ++y) {
        const auto* riga = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            ++conta[riga[x] | 0xFF000000u];
    }
    struct Colore {
        QRgb c;
        qint64 n;
    };
    std::vector<Colore> colori;
    colori.reserve(static_cast<size_t>(conta.size()));
    for (auto it = conta.cbegin(); it != conta.cend(); ++it)
        colori.push_back({it.key(), it.value()});
    // The order in which a QHash is walked is not fixed, so this sort is what makes the palette
    // repeatable. With alpha equal everywhere, it orders by red, then green, then blue.
    std::sort(colori.begin(), colori.end(), [](const Colore& a, const Colore& b) { return a.c < b.c; });
    QVector<QRgb> t;
    if (colori.size() <= 256) {
        for (const Colore& c : colori)
            t << c.c;
        return t;
    }
    auto canale = [](QRgb c, int k) { return k == 0 ? qRed(c) : k == 1 ? qGreen(c) : qBlue(c); };
    struct Scatola {
        size_t inizio, fine; // colours [inizio, fine)
    };
    // Returns the widest spread of a box over the three channels and puts that channel in
    // migliore. The comparison is strict, so on a tie red wins over green and green over blue.
    auto ampiezza = [&](const Scatola& s, int& migliore) {
        int massimo = -1;
        for (int k = 0; k < 3; ++k) {
            int lo = 255, hi = 0;
            for (size_t i = s.inizio; i < s.fine; ++i) {
                lo = std::min(lo, canale(colori[i].c, k));
                hi = std::max(hi, canale(colori[i].c, k));
            }
            if (hi - lo > massimo) {
                massimo = hi - lo;
                migliore = k;
            }
        }
        return massimo;
    };
    std::vector<Scatola> scatole{{0, colori.size()}};
    while (scatole.size() < 256) {
        size_t scelta = scatole.size();
        int canaleScelto = 0, larghezza = 0;
        for (size_t i = 0; i < scatole.size(); ++i) {
            // A box of one colour cannot be cut. The colours are distinct, so a box of two or more
            // has a spread of at least 1 and beats the starting width of 0.
            if (scatole[i].fine - scatole[i].inizio < 2)
                continue;
            int k = 0;
            const int a = ampiezza(scatole[i], k);
            if (a > larghezza) {
                larghezza = a;
                scelta = i;
                canaleScelto = k;
            }
        }
        if (scelta == scatole.size())
            break;
        Scatola& s = scatole[scelta];
        const auto primo = colori.begin() + static_cast<std::ptrdiff_t>(s.inizio);
        const auto ultimo = colori.begin() + static_cast<std::ptrdiff_t>(s.fine);
        // Only this box's stretch of colori is reordered, so the ranges of the other boxes stay
        // valid. Equal channel values fall back on the whole colour to keep the order fixed.
        std::sort(primo, ultimo, [&](const Colore& a, const Colore& b) {
            const int ca = canale(a.c, canaleScelto), cb = canale(b.c, canaleScelto);
            return ca != cb ? ca < cb : a.c < b.c;
        });
        qint64 totale = 0;
        for (auto it = primo; it != ultimo; ++it)
            totale += it->n;
        qint64 somma = 0;
        size_t taglio = s.inizio + 1;
        // The cut falls after the colour that brings the running count to half the pixels: counts
        // 1, 1, 5, 1 total 8 and are cut after the third. Stopping one short of the end leaves the
        // second box at least one colour, so counts 1, 1, 8 are cut before the last.
        for (size_t i = s.inizio; i + 1 < s.fine; ++i) {
            somma += colori[i].n;
            taglio = i + 1;
            if (2 * somma >= totale)
                break;
        }
        const Scatola seconda{taglio, s.fine};
        // The first half is shortened before push_back, which may move the vector's storage and
        // leave s dangling.
        s.fine = taglio;
        scatole.push_back(seconda);
    }
    for (const Scatola& s : scatole) {
        qint64 n = 0, r = 0, g = 0, b = 0;
        for (size_t i = s.inizio; i < s.fine; ++i) {
            n += colori[i].n;
            r += qRed(colori[i].c) * colori[i].n;
            g += qGreen(colori[i].c) * colori[i].n;
            b += qBlue(colori[i].c) * colori[i].n;
        }
        // No box is empty and each colour was counted at least once, so n is never zero. The
        // division drops the fraction.
        t << qRgb(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
    }
    return t;
}

// Weighted squared distance: a difference of 10 costs 200 in red, 400 in green and 300 in blue.
// The largest sum, 9 * 255 * 255, fits an int. A colour present in the palette scores 0 and is
// found exactly; on a tie the lowest index wins.
int Vicino(const QVector<QRgb>& t, QRgb c)
{
    int migliore = 0;
    int distanza = INT_MAX;
    for (int i = 0; i < t.size(); ++i) {
        const int dr = qRed(t[i]) - qRed(c), dg = qGreen(t[i]) - qGreen(c), db = qBlue(t[i]) - qBlue(c);
        const int d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
        if (d < distanza) {
            distanza = d;
            migliore = i;
        }
    }
    return migliore;
}

// Codes of variable width, least significant bit first, in sub-blocks of 255 bytes.
class ScrittoreBit {
public:
    // At most 7 bits wait from the call before, so a code of 12 bits fits the 32-bit accumulator.
    // Code 256 on 9 bits sends out byte 0 and leaves a single 1 bit waiting.
    void Scrivi(int codice, int bit)
    {
        accumulo_ |= static_cast<quint32>(codice) << bitInAccumulo_;
        bitInAccumulo_ += bit;
        while (bitInAccumulo_ >= 8) {
            dati_.append(static_cast<char>(accumulo_ & 0xFF));
            accumulo_ >>= 8;
            bitInAccumulo_ -= 8;
        }
    }
    // Ends the stream, so it comes after the last code: leftover bits are padded with zeros to a
    // full byte. 600 bytes become blocks of 255, 255 and 90, each behind its length, and a zero
    // length closes the list.
    QByteArray Blocchi()
    {
        if (bitInAccumulo_ > 0)
            dati_.append(static_cast<char>(accumulo_ & 0xFF));
        bitInAccumulo_ = 0;
        QByteArray out;
        for (qsizetype i = 0; i < dati_.size(); i += 255) {
            const qsizetype n = std::min<qsizetype>(255, dati_.size() - i);
            out.append(static_cast<char>(n));
            out.append(dati_.constData() + i, n);
        }
        out.append('\0');
        return out;
    }

private:
    QByteArray dati_;
    quint32 accumulo_ = 0;
    int bitInAccumulo_ = 0;
};

// The longest string already in the table is extended byte by byte; when it is no longer found,
// its code is written and the longer string gets the next free code, from 258 up. Indices 5 5 5
// give the codes 256, 5, 258, 257.
QByteArray Lzw(const QByteArray& indici)
{
    constexpr int pulisci = 256, fine = 257, massimo = 4096;
    ScrittoreBit out;
    std::unordered_map<quint32, int> tabella;
    tabella.reserve(massimo);
    int prossimo = fine + 1;
    int larghezza = 9;
    auto azzera = [&] {
        tabella.clear();
        prossimo = fine + 1;
        larghezza = 9;
    };
    // One step of the table, as the decoder takes it one code later: a new entry and,
    // past the codes of the current width, one bit more.
    auto avanza = [&](int prefisso, int byte) {
        if (prossimo < massimo) {
            if (byte >= 0)
                tabella.emplace((static_cast<quint32>(prefisso) << 8) | static_cast<quint32>(byte), prossimo);
            ++prossimo;
            // The largest code that can follow is prossimo - 1. At 512 that is 511 and 9 bits
            // still do; at 513 code 512 may come, so the width becomes 10.
            if (prossimo > (1 << larghezza) && larghezza < 12)
                ++larghezza;
        }
    };
    out.Scrivi(pulisci, larghezza);
    if (indici.isEmpty()) {
        out.Scrivi(fine, larghezza);
        return out.Blocchi();
    }
    int prefisso = static_cast<uchar>(indici[0]);
    for (qsizetype i = 1; i < indici.size(); ++i) {
        const int byte = static_cast<uchar>(indici[i]);
        const auto trovato = tabella.find((static_cast<quint32>(prefisso) << 8) | static_cast<quint32>(byte));
        if (trovato != tabella.end()) {
            prefisso = trovato->second;
            continue;
        }
        out.Scrivi(prefisso, larghezza);
        avanza(prefisso, byte);
        if (prossimo >= massimo) {
            // The clear code still goes out at the full width of 12 bits; only then may azzera
            // bring the width back to 9.
            out.Scrivi(pulisci, larghezza);
            azzera();
        }
        prefisso = byte;
    }
    out.Scrivi(prefisso, larghezza);
    // The decoder adds an entry after the last string too, which can widen the codes. This step
    // stores nothing but keeps the width in line: with prossimo at 512, the end code takes 10
    // bits.
    avanza(prefisso, -1);
    out.Scrivi(fine, larghezza);
    return out.Blocchi();
}

// Low byte first, as GIF wants its 16-bit numbers: 300 becomes 44, 1. Values above 65535 do not
// fit.
void Parola(QByteArray& b, int v)
{
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}

} // namespace

QByteArray CodificaGif(const QImage& immagine)
{
    const QImage img = immagine.convertToFormat(QImage::Format_RGB32);
    const QVector<QRgb> tavolozza = Tavolozza(img);
    QHash<QRgb, int> cache;
    QByteArray indici;
    indici.reserve(static_cast<qsizetype>(img.width()) * img.height());
    for (int y = 0; y < img.height(); ++y) {
        const auto* riga = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = riga[x] | 0xFF000000u;
            auto it = cache.constFind(c);
            // Vicino scans the whole palette, so its answer is kept and each distinct colour is
            // searched once.
            if (it == cache.constEnd())
                it = cache.insert(c, Vicino(tavolozza, c));
            indici.append(static_cast<char>(it.value()));
        }
    }
    QByteArray gif("GIF89a");
    Parola(gif, img.width());
    Parola(gif, img.height());
    gif.append(static_cast<char>(0xF7)); // global table, 8 bits of colour resolution, 256 entries
    gif.append('\0');                    // background colour index
    gif.append('\0');                    // no aspect ratio
    // The header byte promises 256 entries, so a shorter palette is filled up with black. Vicino
    // searches only the real entries and never picks the filling.
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < tavolozza.size() ? tavolozza[i] : qRgb(0, 0, 0);
        gif.append(static_cast<char>(qRed(c)));
        gif.append(static_cast<char>(qGreen(c)));
        gif.append(static_cast<char>(qBlue(c)));
    }
    gif.append(',');
    Parola(gif, 0);
    Parola(gif, 0);
    Parola(gif, img.width());
    Parola(gif, img.height());
    gif.append('\0'); // no local table, not interlaced
    // Smallest code size, in bits. It has to agree with Lzw, whose clear code is 256 and whose
    // first width is 9.
    gif.append(static_cast<char>(8));
    gif.append(Lzw(indici));
    gif.append(';');
    return gif;
}
