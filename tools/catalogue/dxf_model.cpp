// The unit of a DXF drawing, built from the names of its layers: the housing of the
// series and size, then each part a layer names (output shaft, flange, hollow shaft,
// accessory, motor, adapter, terminal box) where it belongs on that housing.
#include "dxf_model.h"
#include "unit_dimensions.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>

namespace {

double& C(Punto3& p, int asse) { return p[static_cast<size_t>(asse)]; }

// Where the parts of a housing go: the input face (motor axis along +x) and the
// output axis with its two faces, side 1 and side 2.
struct Unita {
    Punto3 min{}, max{};        // the housing
    Punto3 ingresso{};          // centre of the input face
    int asseUscita = 0;         // 0 x, 1 y
    Punto3 uscita{};            // a point of the output axis
    double faccia[2] = {0, 0};  // output faces along the output axis, side 1 and side 2
    int verso[2] = {-1, 1};     // outward along the output axis
    double albero = 20;         // output shaft diameter
    double lunghezzaAlbero = 50; // and its length
    double cavo[2] = {20, 25};  // hollow-shaft bores, standard and optional
    double flangia[3] = {0, 0, 0};
    double rIngresso = 8;       // input shaft radius of the gear unit without motor

    double L() const { return max[0] - min[0]; }
    double W() const { return max[1] - min[1]; }
    double H() const { return max[2] - min[2]; }
    // The centre of an output face.
    Punto3 Faccia(int lato) const
    {
        Punto3 p = uscita;
        C(p, asseUscita) = faccia[lato];
        return p;
    }
    // The axis across the output axis that lies level: y for an output along x.
    int Traverso() const { return asseUscita == 0 ? 1 : 0; }
};

class Costruttore : public Tracciatore {
public:
    Costruttore(const DisegnoDxf& d, const DatiSerie& s, ModelloDxf& m) : Tracciatore(m), d_(d), s_(s) {}

    void Costruisci()
    {
        Carcassa();
        for (const QString& l : d_.layer)
            Parte(l);
        m_.altezzaTesto = std::max(2.5, std::round(std::max(u_.L(), u_.H()) * 0.035 * 2) / 2);
        m_.titolo = QStringLiteral("LUNARDESTRO %1%2%3 - %4")
                        .arg(d_.preStadio ? QStringLiteral("KZR") : s_.codice)
                        .arg(d_.grandezza)
                        .arg(d_.verticale ? QStringLiteral(" V") : QString(), QString(d_.vista));
        if (d_.verticale)
            m_.Ruota();
    }

private:
    // --- housings ----------------------------------------------------------------

    // The size as the drawings see it: series S and KZ number their sizes on another scale.
    double Modulo() const
    {
        const double g = d_.grandezza;
        if (s_.codice == QLatin1String("S"))
            return 1.5 * g + 15;
        if (s_.Kz())
            return 0.9 * g + 8;
        return g;
    }

    void Carcassa()
    {
        const double m = Modulo();
        const TagliaRiduttore* t = s_.Taglia(d_.grandezza);
        if (!t)
            throw std::runtime_error(QStringLiteral("dxf: no size %1 in series %2").arg(d_.grandezza).arg(s_.codice).toStdString());
        m_.layerCarcassa = QStringLiteral("CARCASSA");
        carcassa_ = m_.Stile(m_.layerCarcassa, Bianco);
        // The output shaft and the housing's width are the dimension tables' (D, L and
        // the width C of the dimension drawings), so that both drawings of a unit agree.
        const CorpoRiduttore corpo = Corpo(s_, *t);
        u_.albero = corpo.d;
        u_.lunghezzaAlbero = corpo.ld;
        u_.rIngresso = std::round(0.13 * m + 5);
        for (int k = 0; k < 3; ++k) {
            const double f = t->flange[static_cast<size_t>(k)];
            u_.flangia[k] = f > 0 ? f : std::round((2.1 * m + 80) * (1 + 0.15 * k));
        }
        u_.cavo[0] = t->alberi.size() > 0 ? t->alberi.at(0).toDouble() : std::round(0.45 * m + 10);
        u_.cavo[1] = t->alberi.size() > 1 ? t->alberi.at(1).toDouble() : u_.cavo[0] + 5;
        const QString& c = s_.codice;
        if (c == QLatin1String("C"))
            Coassiale(1.7 * m + 60, corpo.larghezza, 1.45 * m + 50, 0.03, 0.03);   // input and output on one axis
        else if (c == QLatin1String("F"))
            Coassiale(0.85 * m + 50, corpo.larghezza, 2.1 * m + 70, 0.28, -0.22);
        else if (c == QLatin1String("A"))
            Angolare(m);
        else if (c == QLatin1String("S"))
            Vite(m);
        else
            VitePura(m);
    }

    // The input bearing cover on the +x face; the motor starts after it.
    void CoperchioIngresso(double x, double z, double r, double l)
    {
        Cilindro(carcassa_, X, P(x, 0, z), l, r);
        u_.ingresso = P(x + l, 0, z);
    }

    // Series C and F: output along x on the far side from the motor, below its axis.
    void Coassiale(double l, double w, double h, double kIn, double kOut)
    {
        u_.min = P(-l / 2, -w / 2, -h / 2);
        u_.max = P(l / 2, w / 2, h / 2);
        Scatola(carcassa_, u_.min, u_.max);
        // Parting line of the two housing halves.
        Segmento(carcassa_, P(-l / 2, -w / 2, 0.05 * h), P(l / 2, -w / 2, 0.05 * h));
        Segmento(carcassa_, P(-l / 2, w / 2, 0.05 * h), P(l / 2, w / 2, 0.05 * h));
        CoperchioIngresso(l / 2, kIn * h, 0.22 * h, std::round(0.07 * l));
        const double z = kOut * h;
        u_.asseUscita = X;
        u_.uscita = P(0, 0, z);
        const double boss = std::round(0.06 * l);
        Cilindro(carcassa_, X, P(-l / 2, 0, z), -boss, std::min(0.3 * h, 0.45 * w));
        u_.faccia[0] = -l / 2 - boss;
        u_.faccia[1] = l / 2;
        u_.verso[0] = -1;
        u_.verso[1] = 1;
    }

    // Output bosses on both sides of an output along y.
    void UscitaTrasversale(double x, double z, double w, double r)
    {
        const double boss = std::round(0.07 * w);
        u_.asseUscita = Y;
        u_.uscita = P(x, 0, z);
        Cilindro(carcassa_, Y, P(x, w / 2, z), boss, r);
        Cilindro(carcassa_, Y, P(x, -w / 2, z), -boss, r);
        u_.faccia[0] = w / 2 + boss;
        u_.faccia[1] = -w / 2 - boss;
        u_.verso[0] = 1;
        u_.verso[1] = -1;
    }

    // Series A: bevel-helical, the output across the motor axis at the far end.
    void Angolare(double m)
    {
        const double l = 2.0 * m + 70, w = 1.2 * m + 50, h = 1.3 * m + 50;
        u_.min = P(-l / 2, -w / 2, -h / 2);
        u_.max = P(l / 2, w / 2, h / 2);
        Scatola(carcassa_, u_.min, u_.max);
        Segmento(carcassa_, P(-l / 2, -w / 2, 0.1 * h), P(l / 2, -w / 2, 0.1 * h));
        Segmento(carcassa_, P(-l / 2, w / 2, 0.1 * h), P(l / 2, w / 2, 0.1 * h));
        CoperchioIngresso(l / 2, 0.12 * h, 0.2 * h, std::round(0.05 * l));
        UscitaTrasversale(-0.28 * l, -0.06 * h, w, 0.26 * h);
    }

    // Series S: a round worm-wheel housing with the helical stage before it.
    void Vite(double m)
    {
        const double r = 0.75 * m + 20, w = 0.9 * m + 40;
        const double x1 = 0.3 * r, x2 = x1 + 1.1 * m + 45;
        Cilindro(carcassa_, Y, P(0, -w / 2, 0), w, r);
        Scatola(carcassa_, P(x1, -0.36 * w, -0.45 * r), P(x2, 0.36 * w, 0.85 * r));
        u_.min = P(-r, -w / 2, -r);
        u_.max = P(x2, w / 2, std::max(r, 0.85 * r));
        CoperchioIngresso(x2, 0.5 * r, 0.2 * r, std::round(0.06 * (x2 + r)));
        UscitaTrasversale(0, 0, w, 0.35 * r);
    }

    // Series KZ: the worm housing, with the helical pre-stage on the input side (KZR).
    void VitePura(double m)
    {
        const double r = 0.7 * m + 18, w = 0.85 * m + 36, zVite = 0.42 * r;
        u_.min = P(-0.95 * r, -w / 2, -r);
        u_.max = P(0.95 * r, w / 2, 0.7 * r);
        Scatola(carcassa_, u_.min, u_.max);
        for (const double y : {-w / 2, w / 2})
            Cerchio(carcassa_, Y, P(0, y, -0.15 * r), 0.8 * r);
        // Worm bearing covers at both ends.
        const double coperchio = std::round(0.1 * r);
        Cilindro(carcassa_, X, P(-0.95 * r, 0, zVite), -coperchio, 0.25 * r);
        if (d_.flangiaC)   // the housing machined for the C flange: square pads on both sides
            for (const double y : {-w / 2, w / 2})
                Scatola(carcassa_, P(-0.6 * r, y - 2, -0.75 * r), P(0.6 * r, y + 2, 0.45 * r));
        if (!d_.preStadio) {
            CoperchioIngresso(0.95 * r, zVite, 0.25 * r, coperchio);
        } else {
            const double x1 = 0.95 * r, x2 = x1 + 0.85 * r;
            Scatola(carcassa_, P(x1, -0.35 * w, zVite - 0.4 * r), P(x2, 0.35 * w, zVite + 0.6 * r));
            u_.max[0] = x2;
            CoperchioIngresso(x2, zVite + 0.25 * r, 0.2 * r, coperchio);
        }
        UscitaTrasversale(0, -0.15 * r, w, 0.32 * r);
    }

    // --- parts named by layers ---------------------------------------------------

    void Parte(const QString& layer)
    {
        if (layer == QLatin1String("CARCASSA"))
            return;   // the housing, drawn first
        if (layer == QLatin1String("ASSI"))
            return Assi(layer);
        if (PartiUscita(layer))
            return;
        if (const auto f = flangia_.match(layer); f.hasMatch())
            return FlangiaUscita(layer, f.captured(1), f.captured(2).isEmpty() ? 0 : f.captured(2).toInt() - 1);
        if (!DisegnaIngresso(m_, u_.ingresso, layer, d_.nome))
            Sconosciuto(layer);
    }

    [[noreturn]] void Sconosciuto(const QString& layer) const
    {
        throw std::runtime_error(
            QStringLiteral("dxf: %1 names layer %2, which names no part").arg(d_.nome, layer).toStdString());
    }

    void Assi(const QString& layer)
    {
        const int s = m_.Stile(layer, Rosso, QStringLiteral("CENTER"));
        const double sporgenza = 0.15 * u_.L();
        // The input axis, on through the motor.
        Segmento(s, P(u_.min[0] - sporgenza, 0, u_.ingresso[2]), P(u_.ingresso[0] + 1.2 * u_.L() + 250, 0, u_.ingresso[2]));
        const int a = u_.asseUscita;
        const double fuori = 2.6 * u_.albero + 20;
        Segmento(s, Sposta(u_.Faccia(0), a, u_.verso[0] * fuori), Sposta(u_.Faccia(1), a, u_.verso[1] * fuori));
        // Centre marks across both axes.
        for (const Punto3& c : {u_.ingresso, u_.Faccia(0)}) {
            const double k = 0.6 * u_.H();
            for (int asse = 0; asse < 3; ++asse)
                Segmento(s, Sposta(c, asse, -k / 2), Sposta(c, asse, k / 2));
        }
    }

    bool PartiUscita(const QString& layer)
    {
        using Funzione = void (Costruttore::*)(int);
        static const QList<std::tuple<const char*, Funzione, int>> parti = {
            {"USC_PIEDI", &Costruttore::Piedi, Verde},
            {"USC_FORI_U", &Costruttore::ForiUniversali, Verde},
            {"USC_ALBERO_1", &Costruttore::Albero1, Verde},
            {"USC_ALBERO_2", &Costruttore::Albero2, Verde},
            {"USC_ALBERO_RINFORZATO", &Costruttore::AlberoRinforzato, Verde},
            {"USC_CAVO_STD", &Costruttore::CavoStandard, Verde},
            {"USC_CAVO_OPZ", &Costruttore::CavoOpzionale, Verde},
            {"USC_CALETTATORE", &Costruttore::Calettatore, Verde},
            {"USC_ATTACCO_BRACCIO", &Costruttore::AttaccoBraccio, Verde},
            {"USC_FLANGIA_LUNGA", &Costruttore::FlangiaLunga, Verde},
            {"USC_FLANGIA_PICCOLA", &Costruttore::FlangiaPiccola, Verde},
            {"USC_COPERCHIO", &Costruttore::CoperchioUscita, Verde},
            {"ENTRATA_HS", &Costruttore::EntrataHs, Verde},
            {"LIMITATORE", &Costruttore::Limitatore, Magenta},
            {"ACC_BRACCIO", &Costruttore::Braccio, Magenta},
            {"ALLENDX", &Costruttore::AlberoLentoDx, Magenta},
            {"ALLENSX", &Costruttore::AlberoLentoSx, Magenta},
            {"ACC_KIT_ANTIVIBRANTE", &Costruttore::Antivibranti, Magenta},
            {"ACC_KIT_VITI", &Costruttore::Viti, Magenta},
        };
        for (const auto& [nome, funzione, colore] : parti)
            if (layer == QLatin1String(nome)) {
                (this->*funzione)(m_.Stile(layer, colore));
                return true;
            }
        return false;
    }

    // The base plate with four holes, under the housing.
    Punto3 PiedeMin() const { return P(u_.min[0] + 0.04 * u_.L(), -0.75 * u_.W(), u_.min[2] - Spessore()); }
    Punto3 PiedeMax() const { return P(u_.max[0] - 0.04 * u_.L(), 0.75 * u_.W(), u_.min[2]); }
    double Spessore() const { return std::round(0.07 * u_.H() + 4); }

    void Piedi(int s)
    {
        Scatola(s, PiedeMin(), PiedeMax());
        for (const Punto3& c : AngoliPiede())
            Foro(s, Z, Sposta(c, Z, Spessore()), std::round(0.025 * u_.L() + 4));
    }
    QList<Punto3> AngoliPiede() const
    {
        const Punto3 a = PiedeMin(), b = PiedeMax();
        const double dx = 0.12 * (b[0] - a[0]), dy = 0.15 * (b[1] - a[1]);
        return {P(a[0] + dx, a[1] + dy, a[2]), P(b[0] - dx, a[1] + dy, a[2]), P(a[0] + dx, b[1] - dy, a[2]),
                P(b[0] - dx, b[1] - dy, a[2])};
    }

    // Universal housing: machined pads with tapped holes on both sides and underneath.
    void ForiUniversali(int s)
    {
        const double l = 0.3 * u_.L(), h = 0.3 * u_.H();
        for (const double y : {u_.min[1], u_.max[1]}) {
            const double dentro = y < 0 ? 2 : -2;
            Scatola(s, P(-l, y, -h), P(l, y - dentro, h));
            QuattroFori(s, Y, P(0, y, 0), 0.9 * std::min(l, h), std::round(0.02 * u_.L() + 3));
        }
        Scatola(s, P(-l, -0.3 * u_.W(), u_.min[2]), P(l, 0.3 * u_.W(), u_.min[2] + 2));
        QuattroFori(s, Z, P(0, 0, u_.min[2]), 0.25 * u_.W(), std::round(0.02 * u_.L() + 3));
    }

    void Albero(int s, int lato, double d, double lunghezza)
    {
        const int a = u_.asseUscita;
        const Punto3 f = u_.Faccia(lato);
        const double v = u_.verso[lato];
        Cilindro(s, a, f, v * lunghezza, d / 2, true);
        // The key on top of the shaft, and the chamfer seen end on.
        Segmento(s, Sposta(Sposta(f, a, v * 0.15 * lunghezza), Z, 0.3 * d), Sposta(Sposta(f, a, v * 0.85 * lunghezza), Z, 0.3 * d));
        Cerchio(s, a, Sposta(f, a, v * lunghezza), 0.42 * d, true);
    }
    void Albero1(int s) { Albero(s, 0, u_.albero, u_.lunghezzaAlbero); }
    void Albero2(int s) { Albero(s, 1, u_.albero, u_.lunghezzaAlbero); }
    void AlberoRinforzato(int s) { Albero(s, 0, std::round(1.2 * u_.albero), std::round(2.4 * u_.albero)); }

    // The bore of the hollow shaft through the housing (hidden), its edges and the hub.
    void Cavo(int s, double diametro)
    {
        const int a = u_.asseUscita;
        const int nascosto = m_.Stile(m_.stili.at(s).layer, Verde, QStringLiteral("DASHED"));
        Cilindro(nascosto, a, u_.Faccia(1), u_.faccia[0] - u_.faccia[1], diametro / 2);
        for (int lato = 0; lato < 2; ++lato)
            Cerchio(s, a, u_.Faccia(lato), diametro / 2);
        Cilindro(s, a, u_.Faccia(0), u_.verso[0] * std::round(0.12 * diametro + 2), 0.75 * diametro);
    }
    void CavoStandard(int s) { Cavo(s, u_.cavo[0]); }
    void CavoOpzionale(int s) { Cavo(s, u_.cavo[1]); }

    void Calettatore(int s)
    {
        const int a = u_.asseUscita;
        const double d = u_.cavo[0], v = u_.verso[1], l = std::round(0.45 * d + 4);
        Cilindro(s, a, u_.Faccia(1), v * l, 1.25 * d);
        Cerchio(s, a, Sposta(u_.Faccia(1), a, v * l), 0.95 * d);
        Cerchio(s, a, Sposta(u_.Faccia(1), a, v * l), 0.6 * d);
    }

    // The lug a torque arm bolts to, below the output on side 1.
    void AttaccoBraccio(int s)
    {
        const int a = u_.asseUscita, t = u_.Traverso();
        const Punto3 f = u_.Faccia(0);
        const double z1 = f[2] - 0.1 * u_.H(), z2 = u_.min[2] + 0.05 * u_.H(), k = 0.25 * u_.W();
        Punto3 p = f, q = Sposta(f, a, u_.verso[0] * std::round(0.25 * u_.albero + 4));
        C(p, t) = -k;
        C(q, t) = k;
        p[2] = z1;
        q[2] = z2;
        Scatola(s, p, q);
        Punto3 foro = f;
        foro[2] = z2 + 0.3 * (z1 - z2);
        Cerchio(s, a, foro, std::round(0.08 * u_.H() + 3));
    }

    // A round flange across the output axis at one side; thicker with ribs when reinforced,
    // square for the C flange (KZ).
    void Flangia(int s, int lato, double diametro, bool rinforzata, bool quadra)
    {
        const int a = u_.asseUscita, t = u_.Traverso();
        const Punto3 f = u_.Faccia(lato);
        const double v = u_.verso[lato];
        const double spessore = std::round((0.06 * diametro + 6) * (rinforzata ? 1.7 : 1));
        if (quadra) {
            Punto3 p = f, q = Sposta(f, a, v * spessore);
            C(p, t) -= 0.43 * diametro;
            C(q, t) += 0.43 * diametro;
            p[2] -= 0.43 * diametro;
            q[2] += 0.43 * diametro;
            Scatola(s, p, q);
        } else {
            Cilindro(s, a, f, v * spessore, diametro / 2);
        }
        const Punto3 fuori = Sposta(f, a, v * spessore);
        Cilindro(s, a, fuori, v * std::round(0.3 * spessore + 1), 0.35 * diametro);   // spigot
        QuattroFori(s, a, fuori, 0.42 * diametro, std::round(0.035 * diametro + 2));
        if (rinforzata)
            for (const double k : {-1.0, 1.0})
                Segmento(s, Sposta(f, Z, k * 0.5 * diametro), Sposta(Sposta(f, Z, k * 0.3 * diametro), a, -v * 0.4 * spessore));
    }

    void FlangiaUscita(const QString& layer, const QString& tipo, int lato)
    {
        const int s = m_.Stile(layer, Verde);
        if (s_.Kz()) {
            const double d = std::round(2.1 * (0.7 * Modulo() + 18));
            if (tipo.isEmpty())
                return Flangia(s, lato, d, false, false);
            if (tipo == QLatin1String("R"))
                return Flangia(s, lato, std::round(1.15 * d), true, false);
            if (tipo == QLatin1String("C"))
                return Flangia(s, lato, std::round(0.9 * d), false, true);
            if (tipo == QLatin1String("CR"))
                return Flangia(s, lato, d, true, true);
        } else {
            if (tipo.isEmpty())
                return Flangia(s, lato, u_.flangia[0], false, false);
            if (tipo.size() == 1 && tipo.at(0) <= QLatin1Char('C'))
                return Flangia(s, lato, u_.flangia[tipo.at(0).unicode() - 'A'], false, false);
        }
        Sconosciuto(layer);
    }
    void FlangiaPiccola(int s) { Flangia(s, 0, std::round(0.75 * u_.flangia[0]), false, false); }

    // Series F, option FL: the output flange on a long spigot.
    void FlangiaLunga(int s)
    {
        const int a = u_.asseUscita;
        const double d = u_.flangia[0], v = u_.verso[0], l = std::round(0.9 * u_.albero + 10);
        Cilindro(s, a, u_.Faccia(0), v * l, 0.32 * d);
        const Punto3 fine = Sposta(u_.Faccia(0), a, v * l);
        Cilindro(s, a, fine, v * std::round(0.06 * d + 6), d / 2);
        QuattroFori(s, a, fine, 0.42 * d, std::round(0.035 * d + 2));
    }

    // Series F without option FL: the plain cover of the flange seat.
    void CoperchioUscita(int s)
    {
        const int a = u_.asseUscita;
        Cilindro(s, a, u_.Faccia(0), u_.verso[0] * 5, 0.22 * u_.flangia[0]);
        QuattroFori(s, a, Sposta(u_.Faccia(0), a, u_.verso[0] * 5), 0.16 * u_.flangia[0], 3);
    }

    void EntrataHs(int s)
    {
        const double r = u_.rIngresso, l = std::round(4.4 * r);
        Cilindro(s, X, u_.ingresso, l, r, true);
        Segmento(s, Sposta(Sposta(u_.ingresso, X, 0.2 * l), Z, 0.6 * r), Sposta(Sposta(u_.ingresso, X, 0.9 * l), Z, 0.6 * r));
        Cerchio(s, X, Sposta(u_.ingresso, X, l), 0.8 * r, true);
    }

    // Series KZ: the torque limiter on the output shaft, side 2: hub and disc springs.
    void Limitatore(int s)
    {
        const int a = u_.asseUscita;
        const double d = u_.albero, v = u_.verso[1], l = std::round(0.8 * d + 6);
        Cilindro(s, a, u_.Faccia(1), v * l, d);
        for (const double k : {0.3, 0.5, 0.7})
            Cerchio(s, a, Sposta(u_.Faccia(1), a, v * k * l), 0.85 * d);
        Cilindro(s, a, Sposta(u_.Faccia(1), a, v * l), v * std::round(0.4 * d + 2), 0.45 * d);
    }

    // The torque arm: a bar from the output down past the feet, with its bush.
    void Braccio(int s)
    {
        const int a = u_.asseUscita, t = u_.Traverso();
        const double d = u_.albero, v = u_.verso[0];
        const Punto3 f = Sposta(u_.Faccia(0), a, v * std::round(0.1 * d + 2));
        const double spessore = std::round(0.3 * d + 4);
        Punto3 p = f, q = Sposta(f, a, v * spessore);
        C(p, t) -= 0.45 * d;
        C(q, t) += 0.45 * d;
        p[2] += 0.6 * d;
        q[2] = u_.min[2] - 0.5 * u_.H();
        Scatola(s, p, q);
        Punto3 bussola = f;
        bussola[2] = q[2] + 0.45 * d;
        Cilindro(s, a, bussola, v * spessore, 0.4 * d);
        Cerchio(s, a, f, 0.6 * d);
    }

    // The output shaft slid into the hollow shaft, on side 1 (DX) or side 2 (SX).
    void AlberoLento(int s, int lato)
    {
        const int a = u_.asseUscita;
        const double d = u_.cavo[0], v = u_.verso[lato];
        const Punto3 f = u_.Faccia(lato);
        Cilindro(s, a, f, v * std::round(0.1 * d + 2), 0.75 * d);
        Cilindro(s, a, f, v * std::round(2.5 * d), d / 2);
        Segmento(s, Sposta(Sposta(f, a, v * 0.8 * d), Z, 0.3 * d), Sposta(Sposta(f, a, v * 2.2 * d), Z, 0.3 * d));
    }
    void AlberoLentoDx(int s) { AlberoLento(s, 0); }
    void AlberoLentoSx(int s) { AlberoLento(s, 1); }

    // Rubber mounts under the four corners of the base, and their bolts.
    void Antivibranti(int s)
    {
        for (const Punto3& c : AngoliPiede())
            Cilindro(s, Z, c, -std::round(0.1 * u_.H() + 4), std::round(0.06 * u_.L() + 4));
    }
    void Viti(int s)
    {
        for (const Punto3& c : AngoliPiede()) {
            const double giu = std::round(0.1 * u_.H() + 4) + 6;
            Cilindro(s, Z, Sposta(c, Z, -giu), giu + Spessore() + 6, std::round(0.012 * u_.L() + 2));
            Scatola(s, Sposta(Sposta(Sposta(c, X, -0.03 * u_.L() - 3), Y, -0.03 * u_.L() - 3), Z, Spessore() + 6),
                    Sposta(Sposta(Sposta(c, X, 0.03 * u_.L() + 3), Y, 0.03 * u_.L() + 3), Z, Spessore() + 10));
        }
    }

    // Names of the output flanges (one per drawing: the drawings are built on several threads).
    const QRegularExpression flangia_{QStringLiteral(R"(^USC_FLANGIA(?:_(A|B|C|R|CR))?(?:_([12]))?$)")};
    const DisegnoDxf& d_;
    const DatiSerie& s_;
    Unita u_;
    int carcassa_ = 0;
};

} // namespace

int ModelloDxf::Stile(const QString& layer, int colore, const QString& tratto)
{
    for (qsizetype i = 0; i < stili.size(); ++i)
        if (stili.at(i).layer == layer && stili.at(i).colore == colore && stili.at(i).tratto == tratto)
            return static_cast<int>(i);
    stili << StileDxf{layer, colore, tratto};
    return static_cast<int>(stili.size() - 1);
}

void ModelloDxf::Ruota()
{
    // (x, y, z) -> (-z, y, x): the motor, along +x, now points up.
    auto ruota = [](Punto3 p) { return Punto3{-p[2], p[1], p[0]}; };
    for (Primitiva& p : primitive) {
        p.a = ruota(p.a);
        p.b = ruota(p.b);
        p.asse = p.asse == 0 ? 2 : p.asse == 2 ? 0 : 1;
    }
}

ModelloDxf CostruisciModello(const DisegnoDxf& d, const DatiSerie& s)
{
    ModelloDxf m;
    Costruttore(d, s, m).Costruisci();
    return m;
}

Punto3 Tracciatore::Sposta(Punto3 p, int asse, double d)
{
    p[static_cast<size_t>(asse)] += d;
    return p;
}

void Tracciatore::Scatola(int stile, Punto3 a, Punto3 b)
{
    m_.primitive << Primitiva{.tipo = Primitiva::Scatola, .a = a, .b = b, .stile = stile};
}

void Tracciatore::Cilindro(int stile, int asse, Punto3 inizio, double lunghezza, double r, bool quotata)
{
    m_.primitive << Primitiva{.tipo = Primitiva::Cilindro, .a = inizio, .b = Sposta(inizio, asse, lunghezza), .r = r,
                              .asse = asse, .quotata = quotata, .stile = stile};
}

void Tracciatore::Cerchio(int stile, int asse, Punto3 centro, double r, bool soloDiFronte)
{
    m_.primitive << Primitiva{.tipo = Primitiva::Cerchio, .a = centro, .r = r, .asse = asse, .soloDiFronte = soloDiFronte,
                              .stile = stile};
}

void Tracciatore::Segmento(int stile, Punto3 a, Punto3 b)
{
    m_.primitive << Primitiva{.tipo = Primitiva::Segmento, .a = a, .b = b, .stile = stile};
}

void Tracciatore::Foro(int stile, int asse, Punto3 centro, double r)
{
    m_.primitive << Primitiva{.tipo = Primitiva::Foro, .a = centro, .r = r, .asse = asse, .stile = stile};
}

void Tracciatore::QuattroFori(int stile, int asse, Punto3 centro, double raggio, double r)
{
    const int a1 = asse == X ? Y : X;
    const int a2 = asse == Z ? Y : Z;
    const double k = raggio * std::sqrt(0.5);
    for (const double s1 : {-1.0, 1.0})
        for (const double s2 : {-1.0, 1.0})
            Cerchio(stile, asse, Sposta(Sposta(centro, a1, s1 * k), a2, s2 * k), r, true);
}
