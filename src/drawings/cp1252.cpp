/*
 * Converts text between QString and single bytes through one table for 0x80-0x9F. Outside that
 * range a byte and its Unicode value are the same number, so every byte decoded and encoded again
 * comes back unchanged.
 */
#include "drawings/cp1252.h"

#include <array>

namespace {

// 0x80-0x9F; 0 marks the five unassigned codes, read as the C1 control of that value.
constexpr std::array<char16_t, 32> kAlti = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

QString DaCp1252(QByteArrayView byte)
{
    QString testo;
    testo.reserve(byte.size());
    for (const char c : byte) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b < 0xA0 && kAlti[b - 0x80] != 0)
            testo.append(QChar(kAlti[b - 0x80]));
        else
            testo.append(QChar(static_cast<char16_t>(b)));
    }
    return testo;
}

QByteArray ACp1252(const QString& testo)
{
    QByteArray byte;
    byte.reserve(testo.size());
    for (const QChar c : testo) {
        const char16_t u = c.unicode();
        // U+0081 has a zero entry and is written as byte 0x81. U+0080 does not qualify, because
        // its entry holds U+20AC.
        const bool libero = u >= 0x80 && u < 0xA0 && kAlti[u - 0x80] == 0;   // read back as itself
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || libero) {
            byte.append(static_cast<char>(u));
            continue;
        }
        char scelto = '?';
        for (size_t k = 0; k < kAlti.size(); ++k)
            if (kAlti[k] == u && u != 0) {
                scelto = static_cast<char>(0x80 + k);
                break;
            }
        byte.append(scelto);
    }
    return byte;
}
