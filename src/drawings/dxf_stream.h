#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <streambuf>
#include <string>

class QIODevice;

// The lines of an ASCII DXF file as dxflib reads them, taken once from the device
// and checked on the way, so that no file can make the reader hang or allocate
// without bound:
//
// - a line is cut at 1000 characters (dxflib loops for ever on a line it cannot
//   take whole);
// - the vertex, knot and point counts that dxflib allocates from before reading the
//   points (LWPOLYLINE 90, SPLINE 72, 73, 74, LEADER 76) are added up, and the file
//   is refused when their sum passes the reader's bound;
// - the entity names of the BLOCKS and ENTITIES sections are seen here, so that
//   those the drawing model has no use for are counted, whatever dxflib makes of
//   them;
// - the reader stops the flow (the stream then ends) when it refuses the file.
class FlussoDxf final : public std::streambuf {
public:
    FlussoDxf(QIODevice& sorgente, std::uint64_t limiteDichiarato);

    // The stream ends at the next line; `troppoGrande` tells why.
    void Ferma(bool troppoGrande);
    bool Fermato() const { return fermato_; }
    bool TroppoGrande() const { return troppoGrande_; }

    // Entities of the blocks and of the drawing whose names are not among `disegnati`
    // (upper-case names), by name, with how often they occur.
    const std::map<QString, int>& Altri() const { return altri_; }
    static bool Disegnato(const std::string& nome);

    // The block that draws the DIMENSION just read (its group 2): dxflib hands a
    // dimension over when the next object begins, so this is the one before.
    const std::string& BloccoQuota() const { return quotaPrecedente_; }

protected:
    int_type underflow() override;

private:
    bool LeggiRiga();
    void Esamina();

    QIODevice& sorgente_;
    std::uint64_t limiteDichiarato_;
    std::uint64_t dichiarato_ = 0;
    std::string riga_;
    bool codice_ = true;       // the next line is a group code
    long gruppo_ = -1;         // the group code of the value line that follows
    std::string oggetto_;      // the value of the last group 0
    std::string sezione_;
    bool nomeSezione_ = false; // the next group 2 names the section
    std::string bloccoQuota_;
    std::string quotaPrecedente_;
    std::map<QString, int> altri_;
    bool fermato_ = false;
    bool troppoGrande_ = false;
};
