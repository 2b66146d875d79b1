// The unit of a DXF drawing, built from the names of its layers: the housing of the
// series and size, then each part a layer names (output shaft, flange, hollow shaft,
// accessory, motor, adapter, terminal box) where it belongs on that housing.
#include "dxf_model.h"
#include "physics.h"
#include "unit_accessories.h"
#include "unit_dimensions.h"
#include "unit_feet.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numbers>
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
    double rIngresso = 8;       // input shaft radius and length of the gear unit without motor
    double lunghezzaIngresso = 35;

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

    // The housing as the dimension tables give it (the rows of TabComune, TabComuniforme
    // and TabHs): x along the motor axis from the output reference, z up from the foot
    // base. The output shaft, the input shaft and their axis heights are those rows' too,
    // so that a drawing and the dimension sheet of its unit measure alike.
    void Carcassa()
    {
        const TagliaRiduttore* t = s_.Taglia(d_.grandezza);
        if (!t)
            throw std::runtime_error(QStringLiteral("dxf: no size %1 in series %2").arg(d_.grandezza).arg(s_.codice).toStdString());
        taglia_ = t;
        m_.layerCarcassa = QStringLiteral("CARCASSA");
        carcassa_ = m_.Stile(m_.layerCarcassa, Bianco);
        const double m = Modulo();
        corpo_ = Corpo(s_, *t);
        const CorpoRiduttore& c = corpo_;
        u_.albero = c.d;
        u_.lunghezzaAlbero = c.ld;
        const ColonneQuote hs = QuoteHs(s_, *t, d_.preStadio);
        righeIngresso_ = !s_.Kz() || t->gruppi.contains(d_.preStadio ? QStringLiteral("KZR") : QStringLiteral("KZ"));
        u_.rIngresso = Quota(hs, QStringLiteral("D2")) / 2;
        u_.lunghezzaIngresso = Quota(hs, QStringLiteral("L2"));
        for (int k = 0; k < 3; ++k)
            u_.flangia[k] = DiametroFlangiaDisegno(s_, *t, k);
        u_.cavo[0] = t->alberi.size() > 0 ? t->alberi.at(0).toDouble() : std::round(0.45 * m + 10);
        u_.cavo[1] = t->alberi.size() > 1 ? t->alberi.at(1).toDouble() : u_.cavo[0] + 5;

        const double w = c.larghezza, h = c.altezza;
        u_.min = P(c.xh0, -w / 2, 0);
        u_.max = P(c.xh1, w / 2, h);
        Scatola(carcassa_, u_.min, u_.max);
        // Parting line of the two housing halves, at the output axis.
        for (const double y : {-w / 2, w / 2})
            Segmento(carcassa_, P(c.xh0, y, c.yo), P(c.xh1, y, c.yo));
        // KZR's pre-stage on the worm housing's input face: the input stands on its face,
        // on the pinion's axis (TabHs E2).
        const PreStadio pre = d_.preStadio ? PreStadioKzr(s_, *t) : PreStadio{};
        const double xi = pre.Faccia(c), yi = pre.Asse(c);
        if (d_.preStadio)
            Scatola(carcassa_, P(c.xh1, -pre.larghezza / 2, pre.basso), P(xi, pre.larghezza / 2, pre.alto));
        const double sotto = d_.preStadio ? yi - pre.basso : yi, sopra = d_.preStadio ? pre.alto - yi : h - yi;
        const double largo = d_.preStadio ? pre.larghezza : w;
        // The input bearing cover reaches where the solid input shaft starts (TabHs LH).
        const double coperchio = Quota(hs, QStringLiteral("LH")) - u_.lunghezzaIngresso - xi;
        Cilindro(carcassa_, X, P(xi, 0, yi), coperchio, std::min(0.45 * largo, 0.8 * std::min(sotto, sopra)));
        u_.ingresso = P(xi + coperchio, 0, yi);

        const QString& k = s_.codice;
        if (k == QLatin1String("C") || k == QLatin1String("F")) {
            // Output along x on the far side from the motor.
            u_.asseUscita = X;
            u_.uscita = P(0, 0, c.yo);
            u_.faccia[0] = c.xh0;
            u_.faccia[1] = c.xh1;
            u_.verso[0] = -1;
            u_.verso[1] = 1;
        } else {
            // Output across the motor axis, at the output reference (A, S; KZ halfway along
            // its worm housing), with a boss on each side; under a worm (S, KZ) the boss
            // keeps clear of the worm's axis.
            const double x = 0;
            const double r = DiametroBossUscita(s_, c) / 2;
            u_.asseUscita = Y;
            u_.uscita = P(x, 0, c.yo);
            const double boss = SporgenzaBossUscita(c);
            Cilindro(carcassa_, Y, P(x, w / 2, c.yo), boss, r);
            Cilindro(carcassa_, Y, P(x, -w / 2, c.yo), -boss, r);
            u_.faccia[0] = w / 2 + boss;
            u_.faccia[1] = -w / 2 - boss;
            u_.verso[0] = 1;
            u_.verso[1] = -1;
        }
        // The drawing of a hollow shaft with an output flange (series S's, C's UH): the
        // flange bolted to the housing's output face, shown with it (the drawing's only
        // layers are those of the form without one).
        if (!d_.flangia.isEmpty())
            Flangia(carcassa_, 0, u_.flangia[d_.flangia.at(0).unicode() - u'A'], false, false);
        if (d_.flangiaC)   // series KZ machined for the C flange: square pads on both sides
            for (const double y : {-w / 2, w / 2})
                Scatola(carcassa_, P(u_.uscita[0] - 0.3 * c.lunghezza, y - 2, 0.15 * h),
                        P(u_.uscita[0] + 0.3 * c.lunghezza, y + 2, 0.85 * h));
        // The housing's length, width and height (TabComune L, B, H).
        const int q = m_.Stile(m_.layerCarcassa, Giallo);
        Misura(q, P(c.xh0, -w / 2, 0), P(c.xh1, -w / 2, 0));
        Misura(q, P(c.xh0, -w / 2, 0), P(c.xh0, w / 2, 0));
        Misura(q, P(c.xh0, -w / 2, 0), P(c.xh0, -w / 2, h));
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
        if (!DisegnaIngresso(m_, u_.ingresso, layer, d_, s_, *taglia_))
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
        // The input axis, on through the motor; KZR's from its pre-stage, beside the worm's.
        const double inizio = d_.preStadio ? corpo_.xh1 : u_.min[0];
        Segmento(s, P(inizio - sporgenza, 0, u_.ingresso[2]), P(u_.ingresso[0] + 1.2 * u_.L() + 250, 0, u_.ingresso[2]));
        if (d_.preStadio)
            Segmento(s, P(u_.min[0] - sporgenza, 0, corpo_.ya), P(u_.ingresso[0] + sporgenza, 0, corpo_.ya));
        const int a = u_.asseUscita;
        const double fuori = 2.6 * u_.albero + 20;
        Segmento(s, Sposta(u_.Faccia(0), a, u_.verso[0] * fuori), Sposta(u_.Faccia(1), a, u_.verso[1] * fuori));
        // Centre marks across both axes.
        for (const Punto3& c : {u_.ingresso, u_.Faccia(0)}) {
            const double k = 0.6 * u_.H();
            for (int asse = 0; asse < 3; ++asse)
                Segmento(s, Sposta(c, asse, -k / 2), Sposta(c, asse, k / 2));
        }
        // The output axis height (TabComuniforme E) and, where it differs, the motor's (TabHs E2).
        const int q = m_.Stile(layer, Giallo);
        Misura(q, P(u_.uscita[0], 0, 0), P(u_.uscita[0], 0, corpo_.yo));
        if (u_.ingresso[2] != corpo_.yo && righeIngresso_)
            Misura(q, P(u_.max[0], 0, 0), P(u_.max[0], 0, u_.ingresso[2]));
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
        // A bore of its own: "USC_CAVO_110".
        static const QRegularExpression foro(QStringLiteral("^USC_CAVO_(\\d+)$"));
        if (const QRegularExpressionMatch f = foro.match(layer); f.hasMatch()) {
            Cavo(m_.Stile(layer, Verde), f.captured(1).toDouble(), Primitiva::Diametro);
            return true;
        }
        return false;
    }

    // The foot plate at the base of the housing, as wide across as the feet (TabComuniforme
    // Q), its holes N apart across (TabComune) and inset e from the housing's ends along
    // the axis; it reaches e past each end, as the side views draw it (M ends there).
    Punto3 PiedeMin() const { return P(corpo_.xh0 - corpo_.e, -corpo_.piede / 2, u_.min[2]); }
    Punto3 PiedeMax() const { return P(corpo_.xh1 + corpo_.e, corpo_.piede / 2, u_.min[2] + Spessore()); }
    double Spessore() const { return SpessorePiede(corpo_); }

    void Piedi(int s)
    {
        Scatola(s, PiedeMin(), PiedeMax());
        for (const Punto3& c : AngoliPiede())
            Foro(s, Z, Sposta(c, Z, Spessore()), ForoPiede(corpo_) / 2);
        const int q = m_.Stile(m_.stili.at(s).layer, Giallo);
        const double x = PiedeMin()[0], n = corpo_.fori;
        Misura(q, P(x, -corpo_.piede / 2, 0), P(x, corpo_.piede / 2, 0));
        Misura(q, P(corpo_.xh0 + corpo_.e, -n / 2, 0), P(corpo_.xh0 + corpo_.e, n / 2, 0));
    }
    QList<Punto3> AngoliPiede() const
    {
        const double x0 = corpo_.xh0 + corpo_.e, x1 = corpo_.xh1 - corpo_.e;
        const double y = corpo_.fori / 2, z = u_.min[2];
        return {P(x0, -y, z), P(x1, -y, z), P(x0, y, z), P(x1, y, z)};
    }

    // Universal housing: machined pads with tapped holes on both sides and underneath.
    void ForiUniversali(int s)
    {
        const double l = 0.3 * u_.L(), h = 0.3 * u_.H();
        const double x = (u_.min[0] + u_.max[0]) / 2, z = (u_.min[2] + u_.max[2]) / 2;
        for (const double y : {u_.min[1], u_.max[1]}) {
            const double dentro = y < 0 ? 2 : -2;
            Scatola(s, P(x - l, y, z - h), P(x + l, y - dentro, z + h));
            QuattroFori(s, Y, P(x, y, z), 0.9 * std::min(l, h), std::round(0.02 * u_.L() + 3));
        }
        Scatola(s, P(x - l, -0.3 * u_.W(), u_.min[2]), P(x + l, 0.3 * u_.W(), u_.min[2] + 2));
        QuattroFori(s, Z, P(x, 0, u_.min[2]), 0.25 * u_.W(), std::round(0.02 * u_.L() + 3));
    }

    // A solid output shaft; those of the dimension tables get their D and L printed.
    void Albero(int s, int lato, double d, double lunghezza, int quote = Primitiva::Entrambe)
    {
        const int a = u_.asseUscita;
        const Punto3 f = u_.Faccia(lato);
        const double v = u_.verso[lato];
        Cilindro(s, a, f, v * lunghezza, d / 2, quote);
        // The key on top of the shaft, and the chamfer seen end on.
        Segmento(s, Sposta(Sposta(f, a, v * 0.15 * lunghezza), Z, 0.3 * d), Sposta(Sposta(f, a, v * 0.85 * lunghezza), Z, 0.3 * d));
        Cerchio(s, a, Sposta(f, a, v * lunghezza), 0.42 * d, true);
    }
    void Albero1(int s) { Albero(s, 0, u_.albero, u_.lunghezzaAlbero); }
    void Albero2(int s) { Albero(s, 1, u_.albero, u_.lunghezzaAlbero); }
    void AlberoRinforzato(int s)
    {
        Albero(s, 0, std::round(1.2 * u_.albero), std::round(2.4 * u_.albero), Primitiva::Nessuna);
    }

    // The bore of the hollow shaft through the housing (hidden), its edges and its sleeve.
    // A bore of its own prints its diameter, as the dimension sheet does.
    void Cavo(int s, double diametro, int quote = Primitiva::Nessuna)
    {
        const int a = u_.asseUscita;
        const int nascosto = m_.Stile(m_.stili.at(s).layer, Verde, QStringLiteral("DASHED"));
        Cilindro(nascosto, a, u_.Faccia(1), u_.faccia[0] - u_.faccia[1], diametro / 2, quote);
        for (int lato = 0; lato < 2; ++lato)
            Cerchio(s, a, u_.Faccia(lato), diametro / 2);
        // The sleeve stands out of the output face, and out of the input face too where
        // the drawing's flange sends the torque arm there: its hub sits on it (on the
        // input face where the arm clears what stands there).
        const int braccio = d_.flangia.isEmpty() ? 0 : LatoBraccio(s_, *taglia_, d_.flangia);
        const bool regge = braccio == 0 || BraccioLiberoSullIngresso(s_, *taglia_, d_.flangia);
        for (int lato = 0; lato <= braccio; ++lato)
            Cilindro(s, a, u_.Faccia(lato), u_.verso[lato] * SporgenzaManicotto(corpo_, diametro, lato == braccio && regge),
                     fisica::DiametroManicotto(diametro) / 2);
    }
    void CavoStandard(int s) { Cavo(s, u_.cavo[0]); }
    void CavoOpzionale(int s) { Cavo(s, u_.cavo[1]); }

    void Calettatore(int s)
    {
        const int a = u_.asseUscita;
        const double d = u_.cavo[0], v = u_.verso[1];
        const DiscoCalettatore k = CalettatoreDelForo(d);
        Cilindro(s, a, u_.Faccia(1), v * k.lunghezza, k.raggio);
        const double l = k.lunghezza;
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

    // The bolt holes of an output flange of outer diameter d on the face `faccia`: series
    // A, C and F those of its rows (IEC FF), the others four in proportion.
    void ForiFlangia(int s, int a, const Punto3& faccia, double d)
    {
        if (s_.Kz() || s_.codice == QLatin1String("S"))
            return QuattroFori(s, a, faccia, 0.42 * d, std::round(0.035 * d + 2));
        const FlangiaUscitaFF ff = FlangiaDiUscita(d);
        Fori(s, a, faccia, ff.m / 2, ff.s / 2, ff.fori);
    }

    // A round flange across the output axis at one side; thicker with ribs when reinforced,
    // square for the C flange (KZ), `diametro` across.
    void Flangia(int s, int lato, double diametro, bool rinforzata, bool quadra, bool quotata = false)
    {
        const int a = u_.asseUscita, t = u_.Traverso();
        const Punto3 f = u_.Faccia(lato);
        const double v = u_.verso[lato];
        const SporgenzaFlangia sporge = SporgenzaFlangiaUscita(diametro, rinforzata);
        const double spessore = sporge.spessore;
        if (quadra) {
            Punto3 p = f, q = Sposta(f, a, v * spessore);
            C(p, t) -= 0.5 * diametro;
            C(q, t) += 0.5 * diametro;
            p[2] -= 0.5 * diametro;
            q[2] += 0.5 * diametro;
            Scatola(s, p, q);
        } else {
            Cilindro(s, a, f, v * spessore, diametro / 2, quotata ? Primitiva::Diametro : Primitiva::Nessuna);
        }
        const Punto3 fuori = Sposta(f, a, v * spessore);
        Cilindro(s, a, fuori, v * sporge.codolo, 0.35 * diametro);   // spigot
        ForiFlangia(s, a, fuori, diametro);
        if (rinforzata)
            for (const double k : {-1.0, 1.0})
                Segmento(s, Sposta(f, Z, k * 0.5 * diametro), Sposta(Sposta(f, Z, k * 0.3 * diametro), a, -v * 0.4 * spessore));
    }

    void FlangiaUscita(const QString& layer, const QString& tipo, int lato)
    {
        const int s = m_.Stile(layer, Verde);
        if (s_.Kz()) {
            // Each flange form's own row (TabComuniforme P): FA, FR, FC, FCR.
            const double d = FlangiaCodice(s_, *taglia_, QStringLiteral("F") + (tipo.isEmpty() ? QStringLiteral("A") : tipo));
            if (d > 0 && (tipo.isEmpty() || tipo == QLatin1String("R") || tipo == QLatin1String("C") || tipo == QLatin1String("CR")))
                return Flangia(s, lato, d, tipo.endsWith(QLatin1Char('R')), tipo.startsWith(QLatin1Char('C')));
        } else if (tipo.isEmpty() && s_.codice == QLatin1String("S")) {
            // Series S's flange forms carry their own flange: their row's P (TabComuniforme).
            return Flangia(s, lato, FlangiaCodice(s_, *taglia_, QStringLiteral("F")), false, false, true);
        } else {
            // The size's flanges are those of the dimension tables (TabComuniforme P).
            const int k = tipo.isEmpty() ? 0 : tipo.at(0).unicode() - 'A';
            if (tipo.size() <= 1 && k >= 0 && k < 3)
                return Flangia(s, lato, u_.flangia[k], false, false, taglia_->flange[static_cast<size_t>(k)] > 0);
        }
        Sconosciuto(layer);
    }
    // Series S's form FA: the small flange of its row (TabComuniforme P).
    void FlangiaPiccola(int s) { Flangia(s, 0, FlangiaCodice(s_, *taglia_, QStringLiteral("FA")), false, false, true); }

    // Series F, option FL: the output flange on a long spigot, its bolt circle a centre line.
    void FlangiaLunga(int s)
    {
        const int a = u_.asseUscita;
        const ::FlangiaLunga f = OpzioneFL(s_, *taglia_);
        const double v = u_.verso[0];
        Cilindro(s, a, u_.Faccia(0), v * f.lunghezzaCodolo, f.codolo / 2);
        const Punto3 fine = Sposta(u_.Faccia(0), a, v * f.lunghezzaCodolo);
        Cilindro(s, a, fine, v * f.spessore, f.diametro / 2);
        const Punto3 faccia = Sposta(fine, a, v * f.spessore);
        ForiFlangia(s, a, faccia, f.diametro);
        Cerchio(m_.Stile(m_.stili.at(s).layer, Verde, QStringLiteral("CENTER")), a, faccia, f.foratura / 2, true);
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
        const double r = u_.rIngresso, l = u_.lunghezzaIngresso;
        Cilindro(s, X, u_.ingresso, l, r, righeIngresso_ ? Primitiva::Entrambe : Primitiva::Nessuna);
        Segmento(s, Sposta(Sposta(u_.ingresso, X, 0.2 * l), Z, 0.6 * r), Sposta(Sposta(u_.ingresso, X, 0.9 * l), Z, 0.6 * r));
        Cerchio(s, X, Sposta(u_.ingresso, X, l), 0.8 * r, true);
    }

    // Series KZ: the torque limiter on the output shaft, side 2: hub and disc springs.
    void Limitatore(int s)
    {
        const int a = u_.asseUscita;
        const LimitatoreCoppia l = ::Limitatore(corpo_);
        const double v = u_.verso[1];
        Cilindro(s, a, u_.Faccia(1), v * l.lunghezza, l.diametro / 2);
        for (const double k : {0.3, 0.5, 0.7})
            Cerchio(s, a, Sposta(u_.Faccia(1), a, v * k * l.lunghezza), 0.425 * l.diametro);
        Cilindro(s, a, Sposta(u_.Faccia(1), a, v * l.lunghezza), v * l.lunghezzaCodolo, l.codolo / 2);
    }

    // The torque arm: a bar from its hub round the output down past the feet, with its bush;
    // by the input face where the drawing's flange takes the output face.
    void Braccio(int s)
    {
        const int a = u_.asseUscita, t = u_.Traverso();
        const BraccioReazione b = ::Braccio(corpo_);
        const int lato = d_.flangia.isEmpty() ? 0 : LatoBraccio(s_, *taglia_, d_.flangia);
        const double v = u_.verso[lato];
        const Punto3 f = Sposta(u_.Faccia(lato), a, v * b.scosta);
        Punto3 p = f, q = Sposta(f, a, v * b.spessore);
        C(p, t) -= b.larghezza / 2;
        C(q, t) += b.larghezza / 2;
        p[2] += b.mozzo / 2;
        q[2] = p[2] - b.lunghezza;
        Scatola(s, p, q);
        Punto3 bussola = f;
        bussola[2] -= b.interasse;
        Cilindro(s, a, bussola, v * b.spessore, b.bussola / 2);
        Cilindro(s, a, f, v * b.spessore, b.mozzo / 2);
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

    // Rubber mounts under the four foot holes, and their bolts through the holes: each
    // head on the foot, its shank down through foot and mount into the base.
    void Antivibranti(int s)
    {
        const KitAntivibrante k = ::Antivibranti(corpo_);
        for (const Punto3& c : AngoliPiede())
            Cilindro(s, Z, c, -k.altezza, k.diametro / 2);
    }
    void Viti(int s)
    {
        const VitePiede v = ViteFissaggio(corpo_);
        for (const Punto3& c : AngoliPiede()) {
            const Punto3 sopra = Sposta(c, Z, Spessore());
            Cilindro(s, Z, sopra, -v.lunghezza, v.d / 2);
            Scatola(s, Sposta(Sposta(sopra, X, -v.chiave / 2), Y, -v.chiave / 2),
                    Sposta(Sposta(Sposta(sopra, X, v.chiave / 2), Y, v.chiave / 2), Z, v.testa));
        }
    }

    // Names of the output flanges (one per drawing: the drawings are built on several threads).
    const QRegularExpression flangia_{QStringLiteral(R"(^USC_FLANGIA(?:_(A|B|C|R|CR))?(?:_([12]))?$)")};
    const DisegnoDxf& d_;
    const DatiSerie& s_;
    const TagliaRiduttore* taglia_ = nullptr;
    CorpoRiduttore corpo_;
    // Whether the drawing's type has rows of its own in the input tables (TabHs): series
    // KZ's plain 185, offered by the quick selection only, has none, and prints none of
    // its input's measures.
    bool righeIngresso_ = true;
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

QList<double> MisureParte(const ModelloDxf& m, const QStringList& layer)
{
    QList<double> misure;
    QList<Punto3> centri;
    const auto distanza = [](const Punto3& a, const Punto3& b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); };
    const auto centro = [&](const Punto3& c) {
        for (const Punto3& altro : centri)
            misure << distanza(altro, c);
        centri << c;
    };
    for (const Primitiva& p : m.primitive) {
        if (p.stile < 0 || p.stile >= m.stili.size() || !layer.contains(m.stili.at(p.stile).layer))
            continue;
        switch (p.tipo) {
        case Primitiva::Scatola:
            for (size_t k = 0; k < 3; ++k)
                misure << std::abs(p.b[k] - p.a[k]);
            break;
        case Primitiva::Cilindro:
            misure << distanza(p.a, p.b) << 2 * p.r;
            centro(p.a);
            centro(p.b);
            break;
        case Primitiva::Cerchio:
            misure << 2 * p.r;
            centro(p.a);
            break;
        default:
            break;
        }
    }
    return misure;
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

void Tracciatore::Cilindro(int stile, int asse, Punto3 inizio, double lunghezza, double r, int quote)
{
    m_.primitive << Primitiva{.tipo = Primitiva::Cilindro, .a = inizio, .b = Sposta(inizio, asse, lunghezza), .r = r,
                              .asse = asse, .quote = quote, .stile = stile};
}

void Tracciatore::Misura(int stile, Punto3 a, Punto3 b)
{
    m_.primitive << Primitiva{.tipo = Primitiva::Misura, .a = a, .b = b, .stile = stile};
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

void Tracciatore::Fori(int stile, int asse, Punto3 centro, double raggio, double r, int n)
{
    if (n == 4)
        return QuattroFori(stile, asse, centro, raggio, r);
    const int a1 = asse == X ? Y : X;
    const int a2 = asse == Z ? Y : Z;
    for (int k = 0; k < n; ++k) {
        const double angolo = std::numbers::pi * (2.0 * k + 1) / n;
        Cerchio(stile, asse, Sposta(Sposta(centro, a1, raggio * std::cos(angolo)), a2, raggio * std::sin(angolo)), r, true);
    }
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
