/*
 * Turns a DXF file into a flat ModelloDxf. LeggiModelloDxf feeds the device through a FlussoDxf to
 * dxflib, which calls the Lettore back entity by entity. Each finished element is weighed against
 * the bound, then kept in the open block or, with its colour resolved, in the model; a reference
 * outside blocks is weighed whole and then expanded recursively into transformed copies. Layers
 * and blocks are looked up when an element or a reference arrives, so they have to come earlier in
 * the file than what uses them. Reader and stream share the stop: once the stream is stopped,
 * nothing more is counted or stored.
 */
#include "drawings/dxf_model.h"

#include <QFile>
#include <QTransform>

#include <dl_creationadapter.h>
#include <dl_dxf.h>
#include <dl_exception.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <istream>
#include <map>

#include "drawings/cp1252.h"
#include "drawings/dxf_geometry.h"
#include "drawings/dxf_stream.h"

namespace {

constexpr int kPerBlocco = 0;   // BYBLOCK
constexpr int kPerLayer = 256;  // BYLAYER
// What a curve (and a point, a small filled circle) and a text cost to paint against a
// line, as bench/dxf_bench.cpp measures them: 7 to 9 lines a curve, a text of 8
// characters about 7.
constexpr std::uint64_t kPesoCurva = 9;
// Added to the number of characters, so a text of 8 characters weighs 12.
constexpr std::uint64_t kPesoTesto = 4;

// The elements keep their block coordinates and raw colours, since BYLAYER and BYBLOCK can only be
// settled against the reference that draws them.
struct Blocco {
    QPointF base;
    std::vector<ElementoDxf> elementi;
    std::vector<std::pair<DL_InsertData, ElementoDxf>> riferimenti;   // nested references, with their attributes
    // Leaves out the nested references: Contenuto adds those, because their cost depends on the
    // level.
    std::uint64_t peso = 0;   // of its own elements
};

// Layer and block names go through here both when stored and when looked up, so that the keys of
// the maps match.
QString Testo(const std::string& s)
{
    return DaCp1252(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
}

// Sums and products that stop far past any bound, so that no count can wrap.
constexpr std::uint64_t kSaturo = std::uint64_t(1) << 62;
// Holds for operands no larger than kSaturo: their sum is then at most 2^63, which still fits, and
// is cut back to 2^62.
std::uint64_t Somma(std::uint64_t a, std::uint64_t b)
{
    return std::min(a + b, kSaturo);
}
// The division finds the overflow before the product is made: with a = 2^31 and b = 2^32, kSaturo
// / a is 2^31, less than b, so the result is kSaturo. A zero `a` is tested first, or the division
// would fail.
std::uint64_t Prodotto(std::uint64_t a, std::uint64_t b)
{
    if (a != 0 && b > kSaturo / a)
        return kSaturo;
    return a * b;
}

// Zero or negative rows and columns count as one, exactly as in the loops of Espandi; the two must
// agree, or the weight would not cover the copies made.
std::uint64_t Copie(const DL_InsertData& d)
{
    return Prodotto(static_cast<std::uint64_t>(std::max(1, d.rows)), static_cast<std::uint64_t>(std::max(1, d.cols)));
}

// Holds at most one unfinished polyline, spline and hatch at a time, because dxflib delivers their
// points in later callbacks. While `blocco_` is set, elements and references go to that block,
// otherwise to the model.
class Lettore : public DL_CreationAdapter {
public:
    Lettore(FlussoDxf& flusso, std::uint64_t limite) : flusso_(flusso), limite_(limite) {}

    void addLayer(const DL_LayerData& d) override
    {
        // DXF marks a layer that is switched off with a negative colour; the sign is dropped to
        // leave a usable index.
        coloriLayer_[Testo(d.name)] = std::abs(attributes.getColor());
    }
    void addBlock(const DL_BlockData& d) override
    {
        // A polyline still open belongs to what came before, so it is stored before `blocco_`
        // changes.
        Chiudi();
        blocco_ = &blocchi_[Testo(d.name)];
        blocco_->base = QPointF(d.bpx, d.bpy);
        // Weights worked out so far may include this block, or have counted a reference to it as 0
        // while it was unknown.
        costi_.clear();
    }
    void endBlock() override
    {
        // Must come before the pointer is cleared, or the block's last polyline would land in the
        // model.
        Chiudi();
        blocco_ = nullptr;
    }

    void addLine(const DL_LineData& d) override
    {
        // Every new entity first stores a polyline left open, which keeps the elements in file
        // order even when its end was not announced.
        Chiudi();
        ElementoDxf e = Nuovo(ElementoDxf::Tipo::Linea);
        e.punti = {QPointF(d.x1, d.y1), QPointF(d.x2, d.y2)};
        Aggiungi(std::move(e));
    }
    void addPoint(const DL_PointData& d) override
    {
        Chiudi();
        ElementoDxf e = Nuovo(ElementoDxf::Tipo::Punto);
        e.punti = {QPointF(d.x, d.y)};
        Aggiungi(std::move(e));
    }
    void addCircle(const DL_CircleData& d) override
    {
        Chiudi();
        ElementoDxf e = Nuovo(ElementoDxf::Tipo::Cerchio);
        e.centro = QPointF(d.cx, d.cy);
        e.raggio = d.radius;
        Aggiungi(std::move(e));
    }
    void addArc(const DL_ArcData& d) override
    {
        Chiudi();
        ElementoDxf e = Nuovo(ElementoDxf::Tipo::Arco);
        e.centro = QPointF(d.cx, d.cy);
        e.raggio = d.radius;
        e.angoloInizio = d.angle1;
        e.angoloFine = d.angle2;
        Aggiungi(std::move(e));
    }
    void addEllipse(const DL_EllipseData& d) override
    {
        Chiudi();
        ElementoDxf e = Nuovo(ElementoDxf::Tipo::Ellisse);
        e.centro = QPointF(d.cx, d.cy);
        e.asse = QPointF(d.mx, d.my);
        e.rapporto = d.ratio;
        // dxflib gives the ellipse's parameters in radians, unlike an arc's angles; the model
        // keeps both in degrees, so 2 pi becomes 360.
        e.angoloInizio = d.angle1 * 180.0 / M_PI;
        e.angoloFine = d.angle2 * 180.0 / M_PI;
        Aggiungi(std::move(e));
    }
    void addPolyline(const DL_PolylineData& d) override
    {
        Chiudi();
        // Waits here for its vertices, with the layer and colour current now; Chiudi stores it.
        polilinea_ = Nuovo(ElementoDxf::Tipo::Polilinea);
        polilinea_->chiusa = (d.flags & 1) != 0;
        // Zero means no count is known: endEntity then leaves the polyline open.
        vertici_ = d.number;
    }
    void addVertex(const DL_VertexData& d) override
    {
        // Vertices that come with no polyline open are dropped.
        if (polilinea_)
            polilinea_->punti.emplace_back(d.x, d.y);
    }
    // A spline is drawn as the polyline of its fit points, or else of its control points.
    void addSpline(const DL_SplineData& d) override
    {
        Chiudi();
        spline_ = Nuovo(ElementoDxf::Tipo::Polilinea);
        spline_->chiusa = (d.flags & 1) != 0;
        // A spline drawn from its fit points leaves its control points here, and the next one must
        // not inherit them.
        controllo_.clear();
    }
    void addControlPoint(const DL_ControlPointData& d) override
    {
        // Kept apart from the fit points, as only endEntity knows whether those suffice.
        if (spline_)
            controllo_.emplace_back(d.x, d.y);
    }
    void addFitPoint(const DL_FitPointData& d) override
    {
        if (spline_)
            spline_->punti.emplace_back(d.x, d.y);
    }
    void addHatch(const DL_HatchData& d) override
    {
        Chiudi();
        campitura_ = Nuovo(ElementoDxf::Tipo::Campitura);
        // The element has no room for this, so it is held until endEntity decides between drawing
        // the hatch and counting it.
        pieno_ = d.solid;
    }
    void addHatchLoop(const DL_HatchLoopData&) override
    {
        if (campitura_)
            campitura_->contorni.emplace_back();
    }
    void addHatchEdge(const DL_HatchEdgeData& d) override
    {
        if (campitura_ && !campitura_->contorni.empty())
            AggiungiLato(campitura_->contorni.back(), d);
    }
    // A light polyline names its vertex count and ends with its entity; an old-style
    // one ends with its SEQEND, after its vertex entities. Splines and hatches end here.
    void endEntity() override
    {
        if (spline_) {
            // One fit point or none makes no line, so the control points replace them.
            if (spline_->punti.size() < 2)
                spline_->punti = std::move(controllo_);
            ElementoDxf e = std::move(*spline_);
            // Moving out of an optional leaves it engaged: without the reset the next endEntity
            // would store an emptied spline again.
            spline_.reset();
            Aggiungi(std::move(e));
        }
        if (campitura_) {
            ElementoDxf e = std::move(*campitura_);
            campitura_.reset();
            // Fewer than three points enclose no area. They go before the weighing, so they cost
            // nothing; a solid hatch left with no loop is neither stored nor counted as undrawn.
            std::erase_if(e.contorni, [](const std::vector<QPointF>& c) { return c.size() < 3; });
            if (pieno_ && !e.contorni.empty())
                Aggiungi(std::move(e));
            else if (!pieno_)
                ++nonDisegnati_[QStringLiteral("HATCH")];
        }
        // With 4 vertices announced, an endEntity after the third leaves the polyline open and one
        // after the fourth stores it.
        if (polilinea_ && vertici_ > 0 && polilinea_->punti.size() >= vertici_)
            Chiudi();
    }
    void endSequence() override { Chiudi(); }
    void addText(const DL_TextData& d) override
    {
        Chiudi();
        ElementoDxf e = Nuovo(ElementoDxf::Tipo::Testo);
        e.testo = Testo(d.text);
        e.altezza = d.height;
        e.rotazione = d.angle * 180.0 / M_PI;
        // Justified texts hang on their alignment point; the box is placed from it.
        QPointF p(d.ipx, d.ipy);
        // The offsets lead from the alignment point to the baseline's left end, along the
        // unrotated text. Five characters of height 10 are 30 wide: centred and hung from the top,
        // dx is -15 and dy -10.
        if ((d.hJustification != 0 || d.vJustification != 0) && !std::isnan(d.apx) && !std::isnan(d.apy)) {
            const double larghezza = LarghezzaTesto(e.testo, d.height);
            const double dx = d.hJustification == 1 || d.hJustification == 4 ? -larghezza / 2
                            : d.hJustification == 2 ? -larghezza : 0.0;
            const double dy = d.vJustification == 2 ? -d.height / 2 : d.vJustification == 3 ? -d.height : 0.0;
            const double a = d.angle;
            // The offset turns with the text, by an angle in radians: (-15, -10) at a quarter turn
            // becomes (10, -15).
            p = QPointF(d.apx + dx * std::cos(a) - dy * std::sin(a), d.apy + dx * std::sin(a) + dy * std::cos(a));
        }
        e.punti = {p};
        Aggiungi(std::move(e));
    }
    using DL_CreationAdapter::addMTextChunk;
    // The chunks come before addMText, which brings the last piece of the value, so they are
    // gathered until then.
    void addMTextChunk(const std::string& testo) override { pezziMText_ += testo; }
    // A multi-line text becomes one text per line, placed from its attachment point.
    void addMText(const DL_MTextData& d) override
    {
        Chiudi();
        // A pattern carrying the layer and colour, copied for each line; inside this method it
        // hides the member of the same name.
        const ElementoDxf modello = Nuovo(ElementoDxf::Tipo::Testo);
        const QStringList righe = RigheMText(Testo(pezziMText_ + d.text));
        // Otherwise the next multi-line text would begin with this one's chunks.
        pezziMText_.clear();
        for (const PostoRiga& posto : PostiRigheMText(righe, d.height, d.lineSpacingFactor, d.attachmentPoint)) {
            ElementoDxf e = modello;
            e.testo = posto.testo;
            e.altezza = d.height;
            e.rotazione = d.angle * 180.0 / M_PI;
            const double c = std::cos(d.angle), s = std::sin(d.angle);
            e.punti = {QPointF(d.ipx + posto.posizione.x() * c - posto.posizione.y() * s,
                               d.ipy + posto.posizione.x() * s + posto.posizione.y() * c)};
            Aggiungi(std::move(e));
        }
    }
    void addInsert(const DL_InsertData& d) override
    {
        Chiudi();
        Riferimento(d);
    }
    // A dimension draws as the block that holds its picture, placed as it stands.
    void addDimLinear(const DL_DimensionData&, const DL_DimLinearData&) override { Quota(); }
    void addDimAlign(const DL_DimensionData&, const DL_DimAlignedData&) override { Quota(); }
    void addDimRadial(const DL_DimensionData&, const DL_DimRadialData&) override { Quota(); }
    void addDimDiametric(const DL_DimensionData&, const DL_DimDiametricData&) override { Quota(); }
    void addDimAngular(const DL_DimensionData&, const DL_DimAngular2LData&) override { Quota(); }
    void addDimAngular3P(const DL_DimensionData&, const DL_DimAngular3PData&) override { Quota(); }
    void addDimOrdinate(const DL_DimensionData&, const DL_DimOrdinateData&) override { Quota(); }

    ModelloDxf modello;
    // To be called once, after the reading and before the model is taken: it stores a polyline the
    // file left open, and a second call would add the counts twice.
    void Fine()
    {
        Chiudi();
        for (const auto& [nome, quanti] : nonDisegnati_)
            modello.nonDisegnati[nome] += quanti;
    }

private:
    // Reads the attributes dxflib holds at this moment, so it has to be called in the callback
    // that begins the entity. The colour is still raw.
    ElementoDxf Nuovo(ElementoDxf::Tipo tipo) const
    {
        ElementoDxf e;
        e.tipo = tipo;
        e.layer = Testo(attributes.getLayer());
        e.colore = attributes.getColor();
        return e;
    }
    // Room for `peso` more; past the bound the file is refused and reading stops.
    bool Conta(std::uint64_t peso)
    {
        if (flusso_.Fermato())
            return false;
        peso_ = Somma(peso_, peso);
        // The bound itself is allowed: at 100000 a total of 100000 passes and 100001 stops the
        // reading.
        if (peso_ <= limite_)
            return true;
        flusso_.Ferma(true);
        return false;
    }
    // Outside blocks BYLAYER becomes the layer's colour; inside, it waits for the reference.
    void Aggiungi(ElementoDxf e)
    {
        const std::uint64_t peso = PesoPitturaDxf(e);
        // Elements of a block count here as well, even if nothing refers to the block, since they
        // take memory; each expanded copy is counted again through Costo.
        if (!Conta(peso))
            return;
        if (blocco_) {
            blocco_->peso = Somma(blocco_->peso, peso);
            blocco_->elementi.push_back(std::move(e));
            return;
        }
        // Outside blocks there is no parent, so BYBLOCK falls back to 7.
        e.colore = Risolvi(e.colore, e.layer, 7);
        modello.elementi.push_back(std::move(e));
    }
    void Riferimento(const DL_InsertData& d)
    {
        // Never drawn: it only carries the reference's layer and colour to Espandi.
        ElementoDxf attributi = Nuovo(ElementoDxf::Tipo::Linea);
        if (blocco_) {
            // Inside a block a reference is only noted, at a cost of 1; it is expanded when a
            // reference outside blocks reaches it. The weights kept are cleared because this block
            // now holds more.
            if (Conta(1)) {
                blocco_->riferimenti.emplace_back(d, attributi);
                costi_.clear();
            }
        } else if (Conta(Costo(d, 0))) {
            // Counted whole before a single copy is made.
            Espandi(d, attributi, 0);
        }
    }
    void Quota()
    {
        Chiudi();
        // The name comes from the stream, not from dxflib's dimension data. The reference made
        // from it has no shift or turn, unit scale and a single copy.
        const std::string& nome = flusso_.BloccoQuota();
        if (!nome.empty())
            Riferimento(DL_InsertData(nome, 0, 0, 0, 1, 1, 1, 0, 1, 1, 0, 0));
    }
    // On a layer of colour 3, index 256 gives 3, 0 gives the parent's colour and 5 stays 5. A
    // layer not read yet gives 7.
    int Risolvi(int colore, const QString& layer, int colorePadre) const
    {
        if (colore == kPerBlocco)
            return colorePadre;
        if (colore == kPerLayer || colore < 0) {
            const auto i = coloriLayer_.find(layer);
            return i == coloriLayer_.end() ? 7 : i->second;
        }
        return colore;
    }
    // Does nothing when no polyline is open, so callbacks can call it freely. Splines and hatches
    // are not touched: they end in endEntity.
    void Chiudi()
    {
        if (polilinea_) {
            ElementoDxf e = std::move(*polilinea_);
            polilinea_.reset();
            Aggiungi(std::move(e));
        }
    }
    // What expanding a reference at a nesting level adds: its copies, each with the
    // block's elements and the expansion of its own references. Worked out per block
    // and level once, so a block that inserts itself in an array costs no time to weigh.
    std::uint64_t Costo(const DL_InsertData& d, int livello)
    {
        const auto b = blocchi_.find(Testo(d.name));
        // The level test ends the recursion of a block that contains itself, and is the same as in
        // Espandi, so levels 0 to 16 are both weighed and expanded. An unknown block costs
        // nothing, as nothing is drawn for it.
        if (b == blocchi_.end() || livello > kAnnidamentoMassimoDxf)
            return 0;
        // A 10 by 10 array of a block weighing 20 costs 100 * (1 + 20) = 2100. The 1 makes copies
        // of an empty block count too, or a huge array of one would loop unbounded.
        return Prodotto(Copie(d), Somma(1, Contenuto(b->second, livello)));
    }
    std::uint64_t Contenuto(const Blocco& b, int livello)
    {
        // The level is part of the key because a deeper block has fewer levels left below it. A
        // block that inserts itself twice needs 17 entries instead of walking a tree that doubles
        // at each level.
        const auto chiave = std::make_pair(&b, livello);
        const auto noto = costi_.find(chiave);
        if (noto != costi_.end())
            return noto->second;
        std::uint64_t costo = b.peso;
        for (const auto& r : b.riferimenti)
            costo = Somma(costo, Costo(r.first, livello + 1));
        costi_[chiave] = costo;
        return costo;
    }
    // Checks no bound of its own: the caller must have had the whole cost accepted by Conta first.
    void Espandi(const DL_InsertData& d, const ElementoDxf& riferimento, int livello)
    {
        const auto b = blocchi_.find(Testo(d.name));
        if (b == blocchi_.end())
            return;
        if (livello > kAnnidamentoMassimoDxf) {
            ++modello.troppoAnnidati;
            return;
        }
        // A BYBLOCK reference gets 7 only at the outermost level; for nested ones the colour was
        // already replaced before the call.
        const int colore = Risolvi(riferimento.colore, riferimento.layer, 7);
        for (int r = 0; r < std::max(1, d.rows); ++r)
            for (int c = 0; c < std::max(1, d.cols); ++c) {
                // The calls act on a point from the last to the first: base removed, scaled, moved
                // to its place in the array, turned, inserted. With base (1, 0), scale 2, angle 90
                // and insertion (10, 0), point (3, 0) goes to (2, 0), (4, 0), (0, 4) and ends at
                // (10, 4).
                QTransform t;
                t.translate(d.ipx, d.ipy);
                t.rotate(d.angle);
                // Placed between turn and scale, so rows and columns follow the turned axes while
                // their spacing is not scaled.
                t.translate(c * d.colSp, r * d.rowSp);
                // A zero scale is read as 1, since it would flatten the block.
                t.scale(d.sx == 0 ? 1 : d.sx, d.sy == 0 ? 1 : d.sy);
                t.translate(-b->second.base.x(), -b->second.base.y());
                // Taken by value: the block's own elements must stay as they are for the next
                // copy.
                for (ElementoDxf e : b->second.elementi) {
                    Trasforma(e, t, d.sx == 0 ? 1 : std::abs(d.sx), d.angle);
                    // By the DXF convention, what stands on layer "0" in a block takes the
                    // reference's layer. This comes before Risolvi, so that BYLAYER finds that
                    // layer's colour.
                    if (e.layer == QLatin1String("0"))
                        e.layer = riferimento.layer;
                    e.colore = Risolvi(e.colore, e.layer, colore);
                    modello.elementi.push_back(std::move(e));
                }
                for (const auto& [interno, attributi] : b->second.riferimenti) {
                    DL_InsertData n = interno;
                    // The nested insertion point is in block coordinates; mapped here, it lets the
                    // next level start straight from drawing coordinates.
                    const QPointF p = t.map(QPointF(n.ipx, n.ipy));
                    n.ipx = p.x();
                    n.ipy = p.y();
                    n.angle += d.angle;
                    n.sx *= d.sx == 0 ? 1 : d.sx;
                    n.sy *= d.sy == 0 ? 1 : d.sy;
                    ElementoDxf a = attributi;
                    if (a.layer == QLatin1String("0"))
                        a.layer = riferimento.layer;
                    // Settled now, as the next level knows no parent colour and would resolve it
                    // to 7.
                    if (a.colore == kPerBlocco)
                        a.colore = colore;
                    Espandi(n, a, livello + 1);
                }
            }
    }
    static void Trasforma(ElementoDxf& e, const QTransform& t, double scala, double angolo)
    {
        for (QPointF& p : e.punti)
            p = t.map(p);
        for (auto& contorno : e.contorni)
            for (QPointF& p : contorno)
                p = t.map(p);
        // The axis is a vector from the centre, not a place: subtracting the mapped origin takes
        // the translation out and leaves scale and turn.
        e.asse = t.map(e.asse) - t.map(QPointF(0, 0));
        e.centro = t.map(e.centro);
        e.raggio *= scala;
        e.altezza *= scala;
        // An ellipse is left out because its parameters run from the major axis, which the
        // transform has already turned.
        if (e.tipo == ElementoDxf::Tipo::Arco) {
            e.angoloInizio += angolo;
            e.angoloFine += angolo;
        }
        e.rotazione += angolo;
    }

    FlussoDxf& flusso_;
    std::uint64_t limite_;
    // Only grows, over blocks and model together.
    std::uint64_t peso_ = 0;
    std::map<QString, int> coloriLayer_;
    std::map<QString, Blocco> blocchi_;
    std::map<std::pair<const Blocco*, int>, std::uint64_t> costi_;
    // Null outside blocks. It points into `blocchi_`, a map whose nodes stay in place as others
    // are added; the keys of `costi_` rely on this too.
    Blocco* blocco_ = nullptr;
    std::optional<ElementoDxf> polilinea_;
    size_t vertici_ = 0;
    std::optional<ElementoDxf> spline_;
    std::vector<QPointF> controllo_;
    std::optional<ElementoDxf> campitura_;
    bool pieno_ = false;
    std::string pezziMText_;
    std::map<QString, int> nonDisegnati_;
};

} // namespace

std::uint64_t PesoPitturaDxf(const ElementoDxf& e)
{
    switch (e.tipo) {
    case ElementoDxf::Tipo::Linea:
        return 1;
    case ElementoDxf::Tipo::Punto:
    case ElementoDxf::Tipo::Cerchio:
    case ElementoDxf::Tipo::Arco:
    case ElementoDxf::Tipo::Ellisse:
        return kPesoCurva;
    case ElementoDxf::Tipo::Testo:
        return kPesoTesto + static_cast<std::uint64_t>(e.testo.size());
    case ElementoDxf::Tipo::Polilinea:
    case ElementoDxf::Tipo::Campitura:
        break;
    }
    // A polyline with no points still weighs 1. A hatch has only loops, so two of 4 and 3 points
    // weigh 1 + 7 = 8.
    std::uint64_t p = std::max<std::uint64_t>(1, e.punti.size());
    for (const auto& c : e.contorni)
        p += c.size();
    return p;
}

std::optional<ModelloDxf> LeggiModelloDxf(QIODevice& sorgente, EsitoLetturaDxf* esito, std::uint64_t limite)
{
    FlussoDxf flusso(sorgente, limite);
    std::istream in(&flusso);
    Lettore lettore(flusso, limite);
    DL_Dxf dxf;
    // dxflib throws on some damaged files (a bad substring, an allocation): such a file
    // is unreadable, never the end of the program.
    bool letto = true;
    try {
        dxf.in(in, &lettore);
    } catch (const std::exception&) {
        letto = false;
    } catch (const DL_Exception&) {
        letto = false;
    }
    // Tested before the size, so a file that makes dxflib throw is reported as unreadable even if
    // it had also passed the bound.
    if (!letto) {
        if (esito)
            *esito = EsitoLetturaDxf::Illeggibile;
        return std::nullopt;
    }
    if (flusso.TroppoGrande()) {
        if (esito)
            *esito = EsitoLetturaDxf::TroppoGrande;
        return std::nullopt;
    }
    lettore.Fine();
    // Added, not assigned, because the reader may have counted the same name: 2 from one and 3
    // from the other make 5.
    for (const auto& [nome, quanti] : flusso.Altri())
        lettore.modello.nonDisegnati[nome] += quanti;
    if (esito)
        *esito = EsitoLetturaDxf::Letto;
    // A member of a local is not moved on return by itself; without the move the whole drawing
    // would be copied.
    return std::move(lettore.modello);
}

std::optional<ModelloDxf> LeggiModelloDxf(const QString& percorso, EsitoLetturaDxf* esito)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        if (esito)
            *esito = EsitoLetturaDxf::NonApribile;
        return std::nullopt;
    }
    return LeggiModelloDxf(file, esito);
}

QString DescriviNonDisegnati(const ModelloDxf& modello, int quanti)
{
    std::vector<std::pair<QString, int>> voci(modello.nonDisegnati.begin(), modello.nonDisegnati.end());
    // Stable, so that names with equal counts stay in the map's order and the text is the same
    // each time.
    std::stable_sort(voci.begin(), voci.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    QStringList parti;
    for (const auto& [nome, n] : voci) {
        // Tested before a name is added, so the dots appear only when one is left over: with
        // `quanti` 2, three names give two entries and "...", two names give no dots.
        if (parti.size() == quanti) {
            parti << QStringLiteral("...");
            break;
        }
        // A name is shown as the file spells it, but never longer than a name can be.
        parti << QString::number(n) + QLatin1Char(' ') + nome.left(32);
    }
    return parti.join(QStringLiteral(", "));
}
