#include "unit_feet.h"

#include <algorithm>
#include <stdexcept>

#include "motors_data.h"
#include "series_data.h"
#include "unit_accessories.h"
#include "unit_clearance.h"
#include "unit_dimensions.h"

QStringList GuastiPiedi(const CorpoRiduttore& c, const QString& dove)
{
    QStringList guasti;
    const double d = c.foroPiede;
    const double parete = (c.fori - c.larghezza) / 2 - d / 2;
    if (d <= 0 || parete < d)
        guasti << QStringLiteral("%1: foot holes of %2 mm, %3 mm apart across a housing %4 wide: %5 mm from its wall")
                      .arg(dove).arg(d).arg(c.fori).arg(c.larghezza).arg(parete);
    const double bordo = std::min((c.piede - c.fori) / 2, 2 * c.e);
    if (bordo < d)
        guasti << QStringLiteral("%1: foot holes of %2 mm, %3 mm from their foot's edge (feet %4 wide, holes %5 apart, %6 in from the ends)")
                      .arg(dove).arg(d).arg(bordo).arg(c.piede).arg(c.fori).arg(c.e);
    return guasti;
}

QList<QPair<QString, double>> FlangeSuiPiedi(const DatiSerie& s, const TagliaRiduttore& t)
{
    QList<QPair<QString, double>> flange;
    if (s.Kz()) {
        for (const FormaUscita& f : s.FormeDi(t.grandezza))
            if (!f.flangia.isEmpty())
                flange.append({QStringLiteral("output flange %1").arg(f.codice), FlangiaCodice(s, t, f.codice)});
    } else {
        for (const FormaUscita& f : s.FormeDi(t.grandezza))
            for (size_t k = 0; k < t.flange.size() && !f.flangia.isEmpty() && FormaConPiedi(f); ++k)
                if (t.flange[k] > 0)
                    flange.append({QStringLiteral("output flange %1%2").arg(f.codice).arg(QChar(u'A' + static_cast<int>(k))), t.flange[k]});
    }
    return flange;
}

QStringList SottoIPiedi(const DatiSerie& s, const TagliaRiduttore& t, const CorpoRiduttore& c)
{
    QStringList guasti;
    // The input axes of the size: the worm's, and KZR's on its pre-stage.
    QList<std::pair<bool, double>> assi = {{false, c.ya}};
    if (s.Kz() && t.gruppi.contains(QStringLiteral("KZR")))
        assi.append({true, c.ya + PreStadioKzr(s, t).interasse});
    QList<int> b14;
    for (const QString& voce : t.iecB14)
        b14 << SenzaMarcatura(voce).toInt();
    // Nothing below the foot plane; nothing over the foot plate (which reaches e past
    // the housing's input face) below its top. The input parts stand from the adapter's
    // face LA on (its flange just short of it); a compact motor from the housing's face;
    // the output flanges beside the housing, over the plate. Series A and KZ, whose
    // models set their axes, keep every input part over the plate's top wherever it
    // stands: room for a spanner on the nuts of the input end's foot bolts.
    const double piastra = SpessorePiede(c), finePiastra = s.codice == QLatin1String("A") || s.Kz() ? 1e9 : c.xh1 + c.e;
    const auto sotto = [&](const QString& parte, double diametro, double asse, double inizio) {
        const bool sopraPiastra = inizio < finePiastra;
        const double fondo = sopraPiastra ? piastra : 0.0;
        if (asse - diametro / 2 < fondo)
            guasti << QStringLiteral("series %1 size %2: %3 of %4 mm on the axis at %5 mm reaches %6 mm below the %7")
                          .arg(s.codice).arg(t.grandezza).arg(parte).arg(diametro).arg(asse).arg(diametro / 2 - asse + fondo)
                          .arg(sopraPiastra ? QStringLiteral("foot plate's top (%1 mm)").arg(piastra) : QStringLiteral("feet"));
    };
    for (const auto& [preStadio, asse] : assi) {
        for (const int telaio : t.TelaiIec()) {
            const ColonneQuote pam = QuotePam(s, t, telaio, false, preStadio);
            const double la = Quota(pam, QStringLiteral("LA")), p1 = Quota(pam, QStringLiteral("P1"));
            sotto(QStringLiteral("adapter %1 B5").arg(telaio), p1, asse, la - SpessoreFlangiaMotore(telaio));
            TelaioMotore m;
            m.numero = telaio;
            m.tipo = QStringLiteral("HT%1").arg(telaio);
            const double ac = Quota(QuoteMotore(m, 0), QStringLiteral("AC"));
            sotto(QStringLiteral("motor %1").arg(telaio), ac, asse, la);
            sotto(QStringLiteral("motor %1's square flange").arg(telaio), 2 * MezzaFlangiaQuadra(ac, false), asse, la);
        }
        for (const int telaio : b14) {
            const ColonneQuote pam = QuotePam(s, t, telaio, true, preStadio);
            const double p1 = Quota(pam, QStringLiteral("P1"));
            sotto(QStringLiteral("adapter %1 B14").arg(telaio), p1, asse, Quota(pam, QStringLiteral("LA")) - SpessoreFlangiaMotore(telaio));
        }
    }
    for (const QString& numero : t.compatti)
        sotto(QStringLiteral("compact motor %1").arg(numero), Quota(QuoteCompatto(s, t, numero.toInt(), false), QStringLiteral("AC")), c.ya, c.xh1);
    for (const auto& [nome, diametro] : FlangeSuiPiedi(s, t))
        sotto(nome, diametro, c.yo, c.xh0);
    // Series F's option FL, which the program gives a size whatever its form.
    if (s.codice == QLatin1String("F"))
        sotto(QStringLiteral("option FL's flange"), OpzioneFL(s, t).diametro, c.yo, c.xh0);
    return guasti;
}

const QStringList& PosizioniSuiPiedi()
{
    static const QStringList posizioni = {QStringLiteral("B3"), QStringLiteral("B6"), QStringLiteral("B7"),
                                          QStringLiteral("B8"), QStringLiteral("V5"), QStringLiteral("V6")};
    return posizioni;
}

QStringList PosizioniSenzaPiedi(const DatiSerie& s)
{
    bool altre = false;   // the series mounts some form in positions not on feet
    for (const FormaUscita& f : s.forme)
        for (const QString& p : f.posizioni)
            altre = altre || !PosizioniSuiPiedi().contains(p);
    QStringList guasti;
    for (const FormaUscita& f : s.forme)
        for (const QString& p : f.posizioni)
            if (altre && !FormaConPiedi(f) && PosizioniSuiPiedi().contains(p))
                guasti << QStringLiteral("series %1 form %2 (%3), drawn without feet, offered in position %4, which stands on feet")
                              .arg(s.codice, f.codice, f.descrizione, p);
    return guasti;
}

QStringList GuastiBraccio(const CorpoRiduttore& c, const BraccioReazione& b, const QString& dove)
{
    QStringList guasti;
    if (b.mozzo < c.manicotto)
        guasti << QStringLiteral("%1: the torque arm's hub of %2 mm goes round no sleeve of %3 mm").arg(dove).arg(b.mozzo).arg(c.manicotto);
    // Along the shaft the hub sits on the sleeve its whole thickness (the shortest of the
    // size's sleeves: a bore's own share only lengthens one).
    if (const double oltre = b.scosta + b.spessore - SporgenzaManicotto(c, 0, true); c.manicotto > 0 && oltre > 0)
        guasti << QStringLiteral("%1: the torque arm's hub stands %2 mm past the end of its sleeve along the shaft").arg(dove).arg(oltre);
    if (b.scosta < c.piedeOltreUscita)
        guasti << QStringLiteral("%1: the torque arm's bar %2 mm off the output face runs through the foot plate, %3 mm past it")
                      .arg(dove).arg(b.scosta).arg(c.piedeOltreUscita);
    return guasti;
}

namespace {

const QString& NomeBraccio()
{
    static const QString nome = QStringLiteral("Braccio di reazione");
    return nome;
}

const QString& NomeKit()
{
    static const QString nome = QStringLiteral("Kit antivibrante");
    return nome;
}

// How far the torque arm's hub sits inside the output flange `flangia` of a size (<= 0:
// clear of it): the flange's plate and spigot out of the output face against the hub's
// distance from it. Series KZ names the flange's sides (the arm stands on side 1), the
// others its letter, drawn on side 1.
double MozzoNellaFlangia(const DatiSerie& s, const TagliaRiduttore& t, const QString& flangia)
{
    double diametro = 0;
    if (s.Kz())
        diametro = flangia.contains(QLatin1Char('1')) ? FlangiaCodice(s, t, QStringLiteral("FA")) : 0.0;
    else if (const int k = flangia.isEmpty() ? -1 : flangia.at(0).unicode() - u'A'; k >= 0 && k < 3)
        diametro = DiametroFlangiaDisegno(s, t, k);
    return diametro > 0 ? SporgenzaFlangiaUscita(diametro, false).Totale() - Braccio(Corpo(s, t)).scosta : -1e9;
}

// The output flanges a form may carry, as the selection names them: series KZ's sides,
// the others' letters of the size's flanges.
QStringList FlangeDellaForma(const DatiSerie& s, const FormaUscita& f)
{
    if (f.flangia.isEmpty())
        return {};
    if (s.Kz())
        return f.flangia.split(QLatin1Char('/'));
    QStringList lettere;
    for (const TagliaRiduttore& t : s.taglie)
        for (size_t k = 0; k < t.flange.size(); ++k)
            if (f.Esiste(t.grandezza) && FlangeOfferte(s, t, f)[k] > 0 && !lettere.contains(QChar(u'A' + static_cast<int>(k))))
                lettere << QChar(u'A' + static_cast<int>(k));
    return lettere;
}

// The torque arm by the input face and the sleeve it sits on, against the adapter, motor
// and compact motor over them.
QStringList ScontriBraccioSullIngresso(const DatiSerie& s, const TagliaRiduttore& t, const QString& dove)
{
    const CorpoRiduttore c = Corpo(s, t);
    const BraccioReazione b = Braccio(c);
    const double x0 = c.xh1 + b.scosta, cima = c.yo + b.mozzo / 2, largo = std::max(b.mozzo, b.larghezza) / 2, r = c.manicotto / 2;
    const Ingombro braccio{QStringLiteral("the torque arm by the input face"), x0, x0 + b.spessore, -largo, largo, cima - b.lunghezza, cima};
    const Ingombro manicotto{QStringLiteral("the sleeve under the torque arm's hub"), c.xh1, c.xh1 + SporgenzaManicotto(c, 0, true), -r, r, c.yo - r, c.yo + r};
    QStringList guasti;
    for (const QString& x : Scontri(IngombriIngresso(s, t, c), {braccio, manicotto}))
        guasti << dove + QStringLiteral(": ") + x;
    return guasti;
}

// Where the arm stands by the input face: round the hollow shaft's other end, clear of
// the adapter, motor and compact motor over it; a shrink disc takes that end.
QStringList GuastiBraccioSullIngresso(const DatiSerie& s, const TagliaRiduttore& t, const FormaUscita& f, const QString& dove)
{
    if (ConCalettatore(f))
        return {dove + QStringLiteral(": the torque arm would stand by the input face, where the shrink disc goes round the shaft")};
    return ScontriBraccioSullIngresso(s, t, dove);
}

// Whether the size offers the flange `flangia` with the form: series KZ's sides always,
// the others' letters where the size has that flange for the form (FlangeOfferte).
bool FlangiaConLaForma(const DatiSerie& s, const TagliaRiduttore& t, const FormaUscita& f, const QString& flangia)
{
    if (s.Kz())
        return true;
    const int k = flangia.isEmpty() ? -1 : flangia.at(0).unicode() - u'A';
    return k >= 0 && k < 3 && FlangeOfferte(s, t, f)[static_cast<size_t>(k)] > 0;
}

} // namespace

int LatoBraccio(const DatiSerie& s, const TagliaRiduttore& t, const QString& flangia)
{
    return s.codice == QLatin1String("C") && MozzoNellaFlangia(s, t, flangia) > 0 ? 1 : 0;
}

bool BraccioLiberoSullIngresso(const DatiSerie& s, const TagliaRiduttore& t, const QString& flangia)
{
    return LatoBraccio(s, t, flangia) == 1 && ScontriBraccioSullIngresso(s, t, QString()).isEmpty();
}

bool BraccioSullaForma(const FormaUscita& f)
{
    return (f.cava || f.calettatore) && !f.descrizione.contains(QLatin1String("flange"));
}

QList<UscitaAccessorio> UsciteAccessori(const DatiSerie& s)
{
    QList<UscitaAccessorio> righe;
    // The anti-vibration kit's mounts go under the feet: on the forms that stand on them,
    // with any flange of the series a selection may carry over to them.
    QStringList flange = {QString()};
    for (const FormaUscita& f : s.forme)
        for (const QString& l : FlangeDellaForma(s, f))
            if (!flange.contains(l))
                flange << l;
    for (const FormaUscita& f : s.forme)
        if (FormaConPiedi(f))
            for (const QString& flangia : flange)
                righe.append({NomeKit(), f.codice, flangia});
    for (const FormaUscita& f : s.forme) {
        if (!BraccioSullaForma(f))
            continue;
        // Series KZ's hollow form always carries its flange, on one side or the other.
        if (!s.Kz() || f.flangia.isEmpty())
            righe.append({NomeBraccio(), f.codice, QString()});
        for (const QString& flangia : FlangeDellaForma(s, f)) {
            bool tutte = true;
            QList<int> regge;
            for (const TagliaRiduttore& t : s.taglie) {
                if (!f.Esiste(t.grandezza) || !FlangiaConLaForma(s, t, f, flangia))
                    continue;
                if (MozzoNellaFlangia(s, t, flangia) <= 0
                    || (LatoBraccio(s, t, flangia) == 1 && GuastiBraccioSullIngresso(s, t, f, QString()).isEmpty()))
                    regge << t.grandezza;
                else
                    tutte = false;
            }
            if (tutte)
                righe.append({NomeBraccio(), f.codice, flangia});
            else
                for (const int g : regge)
                    righe.append({NomeBraccio(), f.codice, flangia, g});
        }
    }
    return righe;
}

QStringList GuastiUsciteAccessori(const DatiSerie& s, const QList<UscitaAccessorio>& righe)
{
    QStringList guasti;
    for (const UscitaAccessorio& r : righe) {
        if (r.accessorio == NomeKit()) {
            const FormaUscita* f = s.Forma(r.uscita);
            if (!f || !FormaConPiedi(*f))
                guasti << QStringLiteral("series %1 form %2: the anti-vibration kit's mounts go under feet the form does not stand on")
                              .arg(s.codice, r.uscita);
            continue;
        }
        const FormaUscita* f = r.accessorio == NomeBraccio() ? s.Forma(r.uscita) : nullptr;
        if (!f)
            continue;
        const bool offerta = r.flangia.isEmpty() || std::any_of(s.taglie.begin(), s.taglie.end(), [&](const TagliaRiduttore& t) {
                                 return f->Esiste(t.grandezza) && FlangiaConLaForma(s, t, *f, r.flangia);
                             });
        if (!offerta)
            guasti << QStringLiteral("series %1 form %2: no size offers it flange %3").arg(s.codice, r.uscita, r.flangia);
        for (const TagliaRiduttore& t : s.taglie) {
            if (!f->Esiste(t.grandezza) || (r.grandezza > 0 && r.grandezza != t.grandezza)
                || (!r.flangia.isEmpty() && !FlangiaConLaForma(s, t, *f, r.flangia)))
                continue;
            const QString dove = QStringLiteral("series %1 size %2 form %3%4").arg(s.codice).arg(t.grandezza).arg(r.uscita)
                                     .arg(r.flangia.isEmpty() ? QString() : QStringLiteral(" with flange ") + r.flangia);
            if (!BraccioSullaForma(*f))
                guasti << dove + QStringLiteral(": the torque arm's hub goes round a solid shaft, which turns inside it");
            const CorpoRiduttore c = Corpo(s, t);
            const BraccioReazione b = Braccio(c);
            const double dentro = MozzoNellaFlangia(s, t, r.flangia);
            if (LatoBraccio(s, t, r.flangia) == 1)
                guasti << GuastiBraccioSullIngresso(s, t, *f, dove);
            else if (dentro > 0)
                guasti << dove + QStringLiteral(": the torque arm's hub, %1 mm off the output face, sits %2 mm inside the flange's spigot")
                                     .arg(b.scosta).arg(dentro);
            const double sotto = b.lunghezza - b.mozzo / 2 - c.yo;
            if (FormaConPiedi(*f) && sotto > 0)
                guasti << dove + QStringLiteral(": the torque arm's bar reaches %1 mm below the plane the feet stand on").arg(sotto);
        }
    }
    return guasti;
}

void ControllaPiedi(const DatiSerie& s)
{
    QStringList guasti = PosizioniSenzaPiedi(s) + GuastiUsciteAccessori(s, UsciteAccessori(s));
    for (const TagliaRiduttore& t : s.taglie) {
        const CorpoRiduttore c = Corpo(s, t);
        guasti << GuastiPiedi(c, t.origine) << SottoIPiedi(s, t, c) << GuastiBraccio(c, Braccio(c), t.origine);
    }
    if (!guasti.isEmpty())
        throw std::runtime_error(guasti.join(u'\n').toStdString());
}

bool FlangiaSopraPiedi(const CorpoRiduttore& c, double diametro) { return diametro / 2 <= c.yo - SpessorePiede(c); }

std::array<double, 3> FlangeOfferte(const DatiSerie& s, const TagliaRiduttore& t, const FormaUscita& f)
{
    std::array<double, 3> flange = {0, 0, 0};
    if (f.flangia.isEmpty())
        return flange;
    flange = t.flange;
    if (FormaConPiedi(f)) {
        const CorpoRiduttore c = Corpo(s, t);
        for (double& p : flange)
            p = FlangiaSopraPiedi(c, p) ? p : 0;
    }
    return flange;
}

const QStringList& PosizioniMorsettiera()
{
    static const QStringList posizioni = {QStringLiteral("W"), QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("S")};
    return posizioni;
}

QStringList UsciteSuPiedi(const DatiSerie& s, const FormaUscita& f)
{
    if (!FormaConPiedi(f))
        return {};
    if (s.codice == QLatin1String("C"))
        return {f.codice, f.codice + QLatin1Char('F')};
    if (s.codice == QLatin1String("A"))
        return {QLatin1Char('N') + f.codice, QLatin1Char('U') + f.codice};
    return {f.codice};
}

bool FormaConPiedi(const FormaUscita& f)
{
    const QString& d = f.descrizione;
    if (d.contains(QLatin1String("feet")))
        return true;
    if (f.cava || d.contains(QLatin1String("flange")) || d.contains(QLatin1String("hollow")) || d.contains(QLatin1String("torque-arm")))
        return false;
    return f.posizioni.contains(QLatin1String("B3"));
}

double MorsettieraSottoAsse(QChar posizione, double raggio, double telaio, double ac)
{
    // The brake motor's box is the larger: a position fits when that one does.
    const ScatolaMorsetti b = Morsetti(telaio, ac, true);
    if (posizione == QLatin1Char('S'))
        return std::max(raggio, b.base + b.alto);
    if (posizione == QLatin1Char('N'))
        return -b.base;
    return b.largo / 2;
}

namespace {

// A motor a type takes, as the rule names it, with what sets its box and where the box
// may stand along the motor axis: anywhere on the longer brake motor's body, as the
// tables and the drawings each place it.
struct MotoreSuTipo {
    QString chiave;
    double raggio = 0, telaio = 0, ac = 0;
    double x0 = 0, x1 = 0;
};

QList<MotoreSuTipo> MotoriDelTipo(const DatiSerie& s, const TagliaRiduttore& t, const CatalogoMotori& motori)
{
    QList<MotoreSuTipo> r;
    const bool lungoAsse = s.codice == QLatin1String("C") || s.codice == QLatin1String("F");
    for (const int telaio : t.TelaiIec()) {
        TelaioMotore m;
        m.numero = telaio;
        m.tipo = QStringLiteral("HT%1").arg(telaio);
        const ColonneQuote q = QuoteMotore(m, 0);
        MotoreSuTipo u{m.tipo, Quota(q, QStringLiteral("AD")) / 2, static_cast<double>(telaio), Quota(q, QStringLiteral("AC"))};
        if (lungoAsse) {
            const ColonneQuote f = QuoteMotore(m, 1);
            u.x0 = Quota(QuotePam(s, t, telaio, false), QStringLiteral("LA"));
            u.x1 = u.x0 + Quota(f, QStringLiteral("LB"));
        }
        r.append(u);
    }
    if (s.Kz())
        return r;   // series KZ takes IEC motors only, on both inputs
    const CorpoRiduttore c = Corpo(s, t);
    QStringList chiavi;
    for (const TelaioMotore& m : motori.telai) {
        const QString chiave = m.Famiglia() + QString::number(m.numero);
        if (!m.compatto || !t.PrendeCompatto(m.numero) || chiavi.contains(chiave))
            continue;
        chiavi << chiave;
        const ColonneQuote q = QuoteCompatto(s, t, m.numero, false);
        r.append({chiave, Quota(q, QStringLiteral("HC")) - c.ya, TelaioCompatto(m.numero), Quota(q, QStringLiteral("AC")), c.xh1,
                  c.xh1 + Quota(QuoteCompatto(s, t, m.numero, true), QStringLiteral("LC"))});
    }
    return r;
}

// Every type, its output and motor the rule speaks of, with the motor axis's and the foot
// plate's top heights over the plane the feet stand on: each output on feet, and in series
// C and F each output whose form brings out of the input face what the box turned under
// the motor, towards the output axis, would meet (`versoUscita`).
struct MotoreSuiPiedi {
    QString tipo, uscita;
    MotoreSuTipo motore;
    double asse = 0, piastra = 0;
    bool piedi = false, versoUscita = false;
};

// The output codes the program names a form by (SelezioneCorrente.Uscita): series C's
// with the quick selection's "F" of an output flange too.
QStringList CodiciUscita(const DatiSerie& s, const FormaUscita& f)
{
    if (s.codice == QLatin1String("C"))
        return {f.codice, f.codice + QLatin1Char('F')};
    return {f.codice};
}

QList<MotoreSuiPiedi> MotoriSuiPiedi(const DatiSerie& s, const CatalogoMotori& motori)
{
    QList<MotoreSuiPiedi> r;
    const bool lungoAsse = s.codice == QLatin1String("C") || s.codice == QLatin1String("F");
    for (const TipoSerie& tipo : TipiSerie(s)) {
        const TagliaRiduttore& t = *tipo.taglia;
        const CorpoRiduttore c = Corpo(s, t);
        const double asse = c.ya + (tipo.gruppo->Kzr() ? PreStadioKzr(s, t).interasse : 0.0);
        const QList<MotoreSuTipo> motoriTipo = MotoriDelTipo(s, t, motori);
        // Every form of the series on feet: the box's place does not depend on the form, and
        // a row for a form the size substitutes costs nothing.
        QList<MotoreSuiPiedi> righe;
        const auto riga = [&](const QString& u, const MotoreSuTipo& m) -> MotoreSuiPiedi& {
            for (MotoreSuiPiedi& x : righe)
                if (x.uscita == u && x.motore.chiave == m.chiave)
                    return x;
            righe.append({tipo.tipoRiduttore, u, m, asse, SpessorePiede(c)});
            return righe.back();
        };
        for (const FormaUscita& f : s.forme)
            for (const QString& u : UsciteSuPiedi(s, f))
                for (const MotoreSuTipo& m : motoriTipo)
                    riga(u, m).piedi = true;
        if (lungoAsse)
            for (const FormaUscita& f : s.forme) {
                if (!f.Esiste(t.grandezza))
                    continue;
                for (const MotoreSuTipo& m : motoriTipo)
                    if (ScatolaSottoControUscita(t, c, f, m.x0, m.x1, MorsettieraSottoAsse(QLatin1Char('S'), m.raggio, m.telaio, m.ac)))
                        for (const QString& u : CodiciUscita(s, f))
                            riga(u, m).versoUscita = true;
            }
        r << righe;
    }
    return r;
}

// How far below the foot plate's top the box reaches in position `p` (> 0: below it).
double SottoLaPiastra(const MotoreSuiPiedi& m, const QString& p)
{
    return m.piastra - (m.asse - MorsettieraSottoAsse(p.at(0), m.motore.raggio, m.motore.telaio, m.motore.ac));
}

// Whether the box does not fit in position `p`: below the foot plate's top on feet, or
// under the motor against the output's parts.
bool NonSta(const MotoreSuiPiedi& m, const QString& p)
{
    return (m.piedi && SottoLaPiastra(m, p) > 0) || (m.versoUscita && p == QLatin1String("S"));
}

} // namespace

QList<MorsettieraEsclusa> MorsettiereEscluse(const DatiSerie& s, const CatalogoMotori& motori)
{
    QList<MorsettieraEsclusa> righe;
    for (const MotoreSuiPiedi& m : MotoriSuiPiedi(s, motori)) {
        QStringList fuori;
        for (const QString& p : PosizioniMorsettiera())
            if (NonSta(m, p))
                fuori << p;
        if (!fuori.isEmpty())
            righe.append({m.tipo, m.uscita, m.motore.chiave, fuori});
    }
    return righe;
}

QStringList GuastiMorsettiere(const DatiSerie& s, const CatalogoMotori& motori, const QList<MorsettieraEsclusa>& righe)
{
    QStringList guasti;
    for (const MotoreSuiPiedi& m : MotoriSuiPiedi(s, motori)) {
        QStringList escluse;
        for (const MorsettieraEsclusa& r : righe)
            if (r.tipo == m.tipo && r.uscita == m.uscita && r.motore == m.motore.chiave)
                escluse << r.posizioni;
        const QString dove = QStringLiteral("series %1 type %2 on %3 with motor %4").arg(s.codice, m.tipo, m.uscita, m.motore.chiave);
        if (escluse.contains(QStringLiteral("W")))
            guasti << dove + QStringLiteral(": the terminal box's position W, which the options tab takes by default, is not offered");
        for (const QString& p : PosizioniMorsettiera()) {
            if (escluse.contains(p) || !NonSta(m, p))
                continue;
            if (m.piedi && SottoLaPiastra(m, p) > 0)
                guasti << dove + QStringLiteral(": the terminal box offered in position %1 reaches %2 mm below the foot plate's top (%3 mm), the motor axis at %4 mm")
                                     .arg(p).arg(SottoLaPiastra(m, p)).arg(m.piastra).arg(m.asse);
            else
                guasti << dove + QStringLiteral(": the terminal box offered in position S comes within %1 mm of what the output brings out of the input face")
                                     .arg(kAriaScatola);
        }
    }
    return guasti;
}

void ControllaMorsettiere(const DatiSerie& s, const CatalogoMotori& motori)
{
    const QStringList guasti = GuastiMorsettiere(s, motori, MorsettiereEscluse(s, motori));
    if (!guasti.isEmpty())
        throw std::runtime_error(guasti.join(u'\n').toStdString());
}
