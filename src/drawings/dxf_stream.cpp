#include "drawings/dxf_stream.h"

#include <QIODevice>

#include <array>
#include <cstdlib>
#include <cstring>

namespace {

// dxflib reads a line into 1024 characters and stops making progress on a longer one.
constexpr std::size_t kLungaMassima = 1000;

// The groups whose value dxflib takes as a count and allocates for at once.
bool Conteggio(const std::string& oggetto, long gruppo)
{
    if (oggetto == "LWPOLYLINE")
        return gruppo == 90;
    if (oggetto == "SPLINE")
        return gruppo == 72 || gruppo == 73 || gruppo == 74;
    if (oggetto == "LEADER")
        return gruppo == 76;
    return false;
}

// As dxflib reads a number: strtol, cut to int.
int Intero(const std::string& testo)
{
    return static_cast<int>(std::strtol(testo.c_str(), nullptr, 10));
}

} // namespace

FlussoDxf::FlussoDxf(QIODevice& sorgente, std::uint64_t limiteDichiarato)
    : sorgente_(sorgente), limiteDichiarato_(limiteDichiarato)
{
}

bool FlussoDxf::Disegnato(const std::string& nome)
{
    // What the drawing model draws, and the markers around it.
    static const std::array<const char*, 19> disegnati = {
        "LINE", "ARC", "CIRCLE", "POLYLINE", "VERTEX", "SEQEND", "LWPOLYLINE", "TEXT", "MTEXT", "INSERT",
        "ELLIPSE", "POINT", "SPLINE", "HATCH", "DIMENSION", "BLOCK", "ENDBLK", "ENDSEC", "ATTDEF"};
    for (const char* d : disegnati)
        if (nome == d)
            return true;
    return false;
}

void FlussoDxf::Ferma(bool troppoGrande)
{
    fermato_ = true;
    troppoGrande_ = troppoGrande_ || troppoGrande;
}

bool FlussoDxf::LeggiRiga()
{
    riga_.clear();
    std::array<char, kLungaMassima + 2> blocco{};
    bool letto = false;
    for (;;) {
        const qint64 n = sorgente_.readLine(blocco.data(), static_cast<qint64>(blocco.size()));
        if (n <= 0)
            break;
        letto = true;
        const auto parte = static_cast<std::size_t>(n);
        if (riga_.size() < kLungaMassima)
            riga_.append(blocco.data(), std::min(parte, kLungaMassima - riga_.size()));
        if (blocco[parte - 1] == '\n')
            break;
    }
    if (!letto)
        return false;
    // A NUL ends the line for dxflib; what follows it is nothing to look at.
    riga_.resize(std::strlen(riga_.c_str()));
    while (!riga_.empty() && (riga_.back() == '\n' || riga_.back() == '\r'))
        riga_.pop_back();
    return true;
}

void FlussoDxf::Esamina()
{
    if (codice_) {
        gruppo_ = Intero(riga_);
        codice_ = false;
        return;
    }
    codice_ = true;
    if (gruppo_ == 0 || gruppo_ == 9) {
        // Group 9 starts a new object for dxflib too.
        oggetto_ = riga_;
        quotaPrecedente_ = std::move(bloccoQuota_);
        bloccoQuota_.clear();
        if (gruppo_ != 0)
            return;
        if (riga_ == "SECTION")
            nomeSezione_ = true;
        else if (riga_ == "ENDSEC")
            sezione_.clear();
        else if ((sezione_ == "BLOCKS" || sezione_ == "ENTITIES") && !Disegnato(riga_))
            ++altri_[QString::fromLatin1(riga_.c_str())];
        return;
    }
    if (gruppo_ == 2 && nomeSezione_) {
        sezione_ = riga_;
        nomeSezione_ = false;
    } else if (gruppo_ == 2 && oggetto_ == "DIMENSION") {
        bloccoQuota_ = riga_;
    } else if (Conteggio(oggetto_, gruppo_)) {
        const int n = Intero(riga_);
        if (n > 0)
            dichiarato_ += static_cast<std::uint64_t>(n);
        if (dichiarato_ > limiteDichiarato_) {
            // dxflib would allocate for the count as soon as it reads it.
            riga_ = "0";
            Ferma(true);
        }
    }
}

FlussoDxf::int_type FlussoDxf::underflow()
{
    if (fermato_ || !LeggiRiga())
        return traits_type::eof();
    Esamina();
    riga_ += '\n';
    setg(riga_.data(), riga_.data(), riga_.data() + riga_.size());
    return traits_type::to_int_type(riga_[0]);
}
