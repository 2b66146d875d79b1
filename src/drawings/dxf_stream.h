#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <streambuf>
#include <string>

class QIODevice;

// The longest line dxflib takes whole: it reads a line into 1024 characters and stops
// making progress on a longer one.
inline constexpr std::size_t kRigaMassimaDxf = 1000;

// What the reader makes of an ASCII DXF file, line by line (each without its end),
// as far as its bounds go: the layer filter sees its copy with the same eyes, so
// that it stops where the reader would refuse.
//
// - the vertex, knot and point counts that dxflib allocates from before reading the
//   points (LWPOLYLINE 90, SPLINE 72, 73, 74, LEADER 76) are added up;
// - the entities the drawing model draws, each at a cost of at least one stroke,
//   are counted (so their number is a floor of what the drawing costs to paint);
// - the entity names of the BLOCKS and ENTITIES sections the drawing model has no
//   use for are counted, whatever dxflib makes of them.
class EsameDxf {
public:
    explicit EsameDxf(std::uint64_t limiteDichiarato) : limiteDichiarato_(limiteDichiarato) {}

    // Takes the next line; false when the counts it declares pass the bound (dxflib
    // would allocate for them as soon as it reads the line).
    bool Esamina(const std::string& riga);

    // Entities, so far, that weigh at least one stroke each in the drawing model.
    std::uint64_t EntitaDisegnate() const { return disegnate_; }

    // Entities of the blocks and of the drawing whose names are not among `disegnati`
    // (upper-case names), by name, with how often they occur.
    const std::map<QString, int>& Altri() const { return altri_; }

    // The block that draws the DIMENSION just read (its group 2): dxflib hands a
    // dimension over when the next object begins, so this is the one before.
    const std::string& BloccoQuota() const { return quotaPrecedente_; }

private:
    std::uint64_t limiteDichiarato_;
    std::uint64_t dichiarato_ = 0;
    std::uint64_t disegnate_ = 0;
    bool codice_ = true;       // the next line is a group code
    long gruppo_ = -1;         // the group code of the value line that follows
    std::string oggetto_;      // the value of the last group 0
    std::string sezione_;
    bool nomeSezione_ = false; // the next group 2 names the section
    std::string bloccoQuota_;
    std::string quotaPrecedente_;
    std::map<QString, int> altri_;
};

// The lines of an ASCII DXF file as dxflib reads them, taken once from the device
// and checked on the way (EsameDxf), so that no file can make the reader hang or
// allocate without bound:
//
// - a line is cut at kRigaMassimaDxf characters (dxflib loops for ever on a line it
//   cannot take whole);
// - the file is refused when its declared counts pass the reader's bound;
// - the reader stops the flow (the stream then ends) when it refuses the file.
class FlussoDxf final : public std::streambuf {
public:
    FlussoDxf(QIODevice& sorgente, std::uint64_t limiteDichiarato);

    // The stream ends at the next line; `troppoGrande` tells why.
    void Ferma(bool troppoGrande);
    bool Fermato() const { return fermato_; }
    bool TroppoGrande() const { return troppoGrande_; }

    const std::map<QString, int>& Altri() const { return esame_.Altri(); }
    const std::string& BloccoQuota() const { return esame_.BloccoQuota(); }

protected:
    int_type underflow() override;

private:
    bool LeggiRiga();

    QIODevice& sorgente_;
    EsameDxf esame_;
    std::string riga_;
    bool fermato_ = false;
    bool troppoGrande_ = false;
};
