#include "drawings/dxf_stream.h"

#include <QIODevice>

#include <array>
#include <cstdlib>
#include <cstring>

namespace {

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

bool Tra(const std::string& nome, std::initializer_list<const char*> nomi)
{
    for (const char* n : nomi)
        if (nome == n)
            return true;
    return false;
}

// What the drawing model draws, and the markers around it.
bool Disegnato(const std::string& nome)
{
    return Tra(nome, {"LINE", "ARC", "CIRCLE", "POLYLINE", "VERTEX", "SEQEND", "LWPOLYLINE", "TEXT", "MTEXT", "INSERT",
                      "ELLIPSE", "POINT", "SPLINE", "HATCH", "DIMENSION", "BLOCK", "ENDBLK", "ENDSEC", "ATTDEF"});
}

// The entities dxflib always hands over when the next object begins (in any section)
// and the drawing model always keeps, at a cost of one stroke or more.
bool PesaAlmenoUno(const std::string& nome)
{
    return Tra(nome, {"LINE", "ARC", "CIRCLE", "ELLIPSE", "POINT", "TEXT", "POLYLINE", "LWPOLYLINE", "SPLINE"});
}

} // namespace

bool EsameDxf::Esamina(const std::string& riga)
{
    if (codice_) {
        gruppo_ = Intero(riga);
        codice_ = false;
        return true;
    }
    codice_ = true;
    if (gruppo_ == 0 || gruppo_ == 9) {
        // Group 9 starts a new object for dxflib too, and hands the last one over.
        if (PesaAlmenoUno(oggetto_))
            ++disegnate_;
        oggetto_ = riga;
        quotaPrecedente_ = std::move(bloccoQuota_);
        bloccoQuota_.clear();
        if (gruppo_ != 0)
            return true;
        if (riga == "SECTION")
            nomeSezione_ = true;
        else if (riga == "ENDSEC")
            sezione_.clear();
        else if ((sezione_ == "BLOCKS" || sezione_ == "ENTITIES") && !Disegnato(riga))
            ++altri_[QString::fromLatin1(riga.c_str())];
        return true;
    }
    if (gruppo_ == 2 && nomeSezione_) {
        sezione_ = riga;
        nomeSezione_ = false;
    } else if (gruppo_ == 2 && oggetto_ == "DIMENSION") {
        bloccoQuota_ = riga;
    } else if (Conteggio(oggetto_, gruppo_)) {
        const int n = Intero(riga);
        if (n > 0)
            dichiarato_ += static_cast<std::uint64_t>(n);
        return dichiarato_ <= limiteDichiarato_;
    }
    return true;
}

FlussoDxf::FlussoDxf(QIODevice& sorgente, std::uint64_t limiteDichiarato)
    : sorgente_(sorgente), esame_(limiteDichiarato)
{
}

void FlussoDxf::Ferma(bool troppoGrande)
{
    fermato_ = true;
    troppoGrande_ = troppoGrande_ || troppoGrande;
}

bool FlussoDxf::LeggiRiga()
{
    riga_.clear();
    std::array<char, kRigaMassimaDxf + 2> blocco{};
    bool letto = false;
    for (;;) {
        const qint64 n = sorgente_.readLine(blocco.data(), static_cast<qint64>(blocco.size()));
        if (n <= 0)
            break;
        letto = true;
        const auto parte = static_cast<std::size_t>(n);
        if (riga_.size() < kRigaMassimaDxf)
            riga_.append(blocco.data(), std::min(parte, kRigaMassimaDxf - riga_.size()));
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

FlussoDxf::int_type FlussoDxf::underflow()
{
    if (fermato_ || !LeggiRiga())
        return traits_type::eof();
    if (!esame_.Esamina(riga_)) {
        // dxflib would allocate for the count as soon as it reads it.
        riga_.assign(1, '0');
        Ferma(true);
    }
    riga_ += '\n';
    setg(riga_.data(), riga_.data(), riga_.data() + riga_.size());
    return traits_type::to_int_type(riga_[0]);
}
