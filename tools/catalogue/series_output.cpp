// Output side and lubrication: flanges, hollow shafts, mounting positions, oil plugs and
// oil quantities. The program looks these tables up under several keys built from the
// same selection (wizard, quick selection, documents); each table holds a row under
// every key a reader builds, so that every road finds the same data.
#include <cmath>

#include "physics.h"
#include "series_parts.h"
#include "unit_dimensions.h"
#include "unit_feet.h"

namespace {

QVariant Nullo() { return {}; }

QVariant MisuraFlangia(double mm)
{
    return mm > 0 ? QVariant(mm) : QVariant();
}

bool SerieA(const DatiSerie& s) { return s.codice == QLatin1String("A"); }
bool SerieC(const DatiSerie& s) { return s.codice == QLatin1String("C"); }

// --- flanges -----------------------------------------------------------------------

// Wizard key: type less its last character and the form ("C412UP", "A402H"); series C
// also under the quick-selection key, the same with "F" ("C412UPF").
void ScriviFlangie(ScrittoreDb& db, const DatiSerie& s)
{
    const QString nome = QStringLiteral("Flangie");
    db.Tabella(nome, {ColonnaTesto(QStringLiteral("Tipo")), ColonnaNumero(QStringLiteral("FA")),
                      ColonnaNumero(QStringLiteral("FB")), ColonnaNumero(QStringLiteral("FC")),
                      ColonnaTesto(QStringLiteral("Note")), ColonnaIntero(QStringLiteral("N_flangie"))});
    for (const TipoSerie& t : TipiSerie(s)) {
        if (t.taglia->flange == std::array<double, 3>{0, 0, 0})
            continue;
        for (const FormaUscita& forma : s.FormeDi(t.taglia->grandezza)) {
            // A form that stands on feet takes only the flanges whose rim stays above its
            // foot plate.
            const std::array<double, 3> f = FlangeOfferte(s, *t.taglia, forma);
            if (f == std::array<double, 3>{0, 0, 0})
                continue;
            QStringList chiavi = {t.chiave + forma.codice};
            if (SerieC(s))
                chiavi << t.chiave + forma.codice + QLatin1Char('F');
            for (const QString& chiave : chiavi)
                db.Riga(nome, {chiave, MisuraFlangia(f[0]), MisuraFlangia(f[1]), MisuraFlangia(f[2]), Nullo(),
                               t.taglia->nFlange});
        }
    }
}

// Series KZ: flange positions. Wizard key "KZ 44FA"; the quick selection drops the last
// two characters of a hollow form's key, so hollow forms are written under "KZ 44" too.
void ScriviFlangieKz(ScrittoreDb& db, const DatiSerie& s)
{
    const QString nome = QStringLiteral("FlangieKZ");
    db.Tabella(nome, {ColonnaTesto(QStringLiteral("Tipo")), ColonnaTesto(QStringLiteral("Posizione"))});
    for (const TipoSerie& t : TipiSerie(s))
        for (const FormaUscita& forma : s.FormeDi(t.taglia->grandezza)) {
            if (forma.flangia.isEmpty())
                continue;
            db.Riga(nome, {t.chiave + forma.codice, forma.flangia});
            if (forma.codice.contains(QLatin1Char('H')))
                db.Riga(nome, {t.chiave, forma.flangia});
        }
}

// --- hollow shafts ------------------------------------------------------------------

// Key: TipoRiduttore and output code ("C412UH", "A402NH", "KZ44FH", "KZR44FH").
void ScriviAlberiCavo(ScrittoreDb& db, const DatiSerie& s)
{
    const QString nome = QStringLiteral("AlberiCavo");
    db.Tabella(nome, {ColonnaTesto(QStringLiteral("Tipo")), ColonnaTesto(QStringLiteral("D1")),
                      ColonnaTesto(QStringLiteral("D2")), ColonnaTesto(QStringLiteral("D3"))});
    for (const TipoSerie& t : TipiSerie(s)) {
        const QStringList& d = t.taglia->alberi;
        if (d.size() < 2)
            continue;
        for (const FormaUscita& forma : s.FormeDi(t.taglia->grandezza)) {
            if (!forma.cava)
                continue;
            const QStringList uscite = SerieA(s) ? QStringList{QStringLiteral("N") + forma.codice, QStringLiteral("U") + forma.codice}
                                                 : QStringList{forma.codice};
            for (const QString& u : uscite)
                db.Riga(nome, {t.tipoRiduttore + u, d.at(0), d.at(1), d.size() > 2 ? QVariant(d.at(2)) : Nullo()});
        }
    }
}

// --- mounting positions -------------------------------------------------------------

QString FilePosizioni(const DatiSerie& s, const QString& forma)
{
    return QStringLiteral("PM_%1_%2_XX.WMF").arg(s.codice, forma);
}

// The output codes under which the readers look a form up: the form itself (quick and
// documents); with an output flange series A adds "F" and the sides (wizard), series C
// the form and "F" (documents of a quick selection with a flange).
QStringList UsciteForma(const DatiSerie& s, const FormaUscita& f)
{
    QStringList u = {f.codice};
    if (!f.flangia.isEmpty() && SerieA(s))
        u << f.codice + QStringLiteral("F1") << f.codice + QStringLiteral("F2") << f.codice + QStringLiteral("F1/2");
    if (!f.flangia.isEmpty() && SerieC(s))
        u << f.codice + QLatin1Char('F');
    if (!f.flangia.isEmpty() && s.Kz())
        for (const QString& lato : f.flangia.split(QLatin1Char('/')))
            u << f.codice + lato;
    return u;
}

void ScriviPosizioni(ScrittoreDb& db, const DatiSerie& s)
{
    const QString nome = QStringLiteral("Posizioni_Montaggio");
    db.Tabella(nome, {ColonnaTesto(QStringLiteral("Ingresso")), ColonnaTesto(QStringLiteral("Uscita")),
                      ColonnaTesto(QStringLiteral("Posizioni")), ColonnaTesto(QStringLiteral("File")),
                      ColonnaTesto(QStringLiteral("Grandezze")), ColonnaTesto(QStringLiteral("SottoTipo"))});
    static const QStringList ingressi = {QStringLiteral("S"), QStringLiteral("P"), QStringLiteral("PAM"), QStringLiteral("HS")};
    for (const QString& ingresso : ingressi) {
        if (!s.Kz()) {
            const FormaUscita* cava = nullptr;
            for (const FormaUscita& f : s.forme) {
                if (f.cava && !cava)
                    cava = &f;
                for (const QString& u : UsciteForma(s, f))
                    db.Riga(nome, {ingresso, u, f.posizioni.join(QLatin1Char('/')), FilePosizioni(s, f.codice),
                                   Nullo(), Nullo()});
            }
            // The quick selection looks every hollow form up as "H".
            if (cava && !s.Forma(QStringLiteral("H")))
                db.Riga(nome, {ingresso, QStringLiteral("H"), cava->posizioni.join(QLatin1Char('/')),
                               FilePosizioni(s, cava->codice), Nullo(), Nullo()});
            continue;
        }
        // Series KZ: by size list and variant ("KZ" plain, "KR" with pre-stage).
        QStringList sottoTipi;
        if (ingresso != QLatin1String("P"))
            sottoTipi << QStringLiteral("KZ");
        if (ingresso != QLatin1String("S"))
            sottoTipi << QStringLiteral("KR");
        for (const QString& st : sottoTipi) {
            const QString gruppo = st == QLatin1String("KR") ? QStringLiteral("KZR") : QStringLiteral("KZ");
            for (const FormaUscita& f : s.forme) {
                QString grandezze;
                for (const TagliaRiduttore& t : s.taglie)
                    if (t.gruppi.contains(gruppo) && f.Esiste(t.grandezza))
                        grandezze += QLatin1Char('/') + QString::number(t.grandezza);
                if (grandezze.isEmpty())
                    continue;
                for (const QString& u : UsciteForma(s, f))
                    db.Riga(nome, {ingresso, u, f.posizioni.join(QLatin1Char('/')), FilePosizioni(s, f.codice),
                                   grandezze + QLatin1Char('/'), st});
            }
        }
    }
}

// --- lubrication -------------------------------------------------------------------

QString Filettatura(int grandezza)
{
    if (grandezza <= 41)
        return QStringLiteral("1/4");
    if (grandezza <= 80)
        return QStringLiteral("3/8");
    return QStringLiteral("1/2");
}

// Oil plugs of a unit: number (or letter) and legend ("C" filling, "L" level, "S" drain,
// "T" breather); more stages, more plugs.
QList<QPair<QString, QString>> Tappi(const DatiSerie& s, int stadi)
{
    QList<QPair<QString, QString>> t = {{QStringLiteral("1"), QStringLiteral("C")},
                                        {QStringLiteral("2"), QStringLiteral("L")},
                                        {QStringLiteral("3"), QStringLiteral("S")}};
    if (stadi >= 3)
        t << qMakePair(QStringLiteral("4"), QStringLiteral("T"));
    if (s.Caso(QStringLiteral("plug-letters"), {QString::number(stadi)})) {
        t[2].first = QStringLiteral("D");
        t[3].first = QStringLiteral("F");
    }
    return t;
}

void ScriviLubrificazione(ScrittoreDb& db, const DatiSerie& s)
{
    const QString file = QStringLiteral("LubrificanteNomeFile");
    db.Tabella(file, {ColonnaTesto(QStringLiteral("Tipo")), ColonnaTesto(QStringLiteral("Grandezze")),
                      ColonnaTesto(QStringLiteral("Uscita")), ColonnaTesto(QStringLiteral("Nomefile")),
                      ColonnaTesto(QStringLiteral("Nomefile2"))});
    const QString lub = QStringLiteral("Lubrificazione");
    db.Tabella(lub, {ColonnaTesto(QStringLiteral("Tipo")), ColonnaTesto(QStringLiteral("Montaggio")),
                     ColonnaTesto(QStringLiteral("Grandezze")), ColonnaTesto(QStringLiteral("Uscita")),
                     ColonnaTesto(QStringLiteral("Entrata")), ColonnaTesto(QStringLiteral("Numero")),
                     ColonnaTesto(QStringLiteral("Leggenda")), ColonnaTesto(QStringLiteral("Livello"))});
    const QStringList posizioni = s.Posizioni();
    auto scriviTappi = [&](const QVariant& tipo, const QVariant& grandezze, const QVariant& uscita,
                           const QVariant& entrata, int stadi, int grandezza) {
        for (int p = 0; p < posizioni.size(); ++p) {
            const auto tappi = Tappi(s, stadi);
            // The plug that sits lowest changes with the position: rotate the legends.
            for (int k = 0; k < tappi.size(); ++k)
                db.Riga(lub, {tipo, posizioni.at(p), grandezze, uscita, entrata, tappi.at(k).first,
                              tappi.at((k + p) % tappi.size()).second, Filettatura(grandezza)});
        }
    };
    if (!s.Kz()) {
        for (const TipoSerie& t : TipiSerie(s)) {
            db.Riga(file, {t.tipoRiduttore, Nullo(), Nullo(),
                           QStringLiteral("TAPPI_%1%2.WMF").arg(s.codice).arg(t.taglia->grandezza), Nullo()});
            scriviTappi(t.tipoRiduttore, Nullo(), Nullo(), Nullo(), t.gruppo->Stadi(), t.taglia->grandezza);
        }
        return;
    }
    for (const FormaUscita& f : s.forme) {
        QString grandezze;
        for (const TagliaRiduttore& t : s.taglie)
            if (f.Esiste(t.grandezza))
                grandezze += QLatin1Char('/') + QString::number(t.grandezza);
        if (grandezze.isEmpty())
            continue;
        grandezze += QLatin1Char('/');
        db.Riga(file, {Nullo(), grandezze, f.codice, QStringLiteral("TAPPI_KZ_%1.WMF").arg(f.codice),
                       QStringLiteral("TAPPI_KZR_%1.WMF").arg(f.codice)});
        for (const QString& entrata : {QStringLiteral("HS"), QStringLiteral("P")})
            scriviTappi(Nullo(), grandezze, f.codice, entrata, 2, 63);
    }
}

// --- oil quantities ----------------------------------------------------------------

double FattorePosizione(const QString& p)
{
    static const QMap<QString, double> f = {
        {QStringLiteral("B3"), 1.0},  {QStringLiteral("B6"), 1.1},  {QStringLiteral("B7"), 1.1},
        {QStringLiteral("B8"), 1.25}, {QStringLiteral("V5"), 1.4},  {QStringLiteral("V6"), 1.4},
        {QStringLiteral("B5"), 1.0},  {QStringLiteral("V1"), 1.35}, {QStringLiteral("V3"), 1.35},
        {QStringLiteral("H1"), 1.0},  {QStringLiteral("H2"), 1.2},  {QStringLiteral("H3"), 1.3},
        {QStringLiteral("H4"), 1.3},  {QStringLiteral("H5"), 1.1},  {QStringLiteral("H6"), 1.1}};
    return f.value(p, 1.15);
}

void ScriviOlio(ScrittoreDb& db, const DatiSerie& s)
{
    const QString nome = QStringLiteral("Olio");
    const QStringList posizioni = s.Posizioni();
    std::vector<Colonna> colonne = {ColonnaTesto(QStringLiteral("Tipo")), ColonnaTesto(QStringLiteral("Forma")),
                                    ColonnaTesto(QStringLiteral("Entrata"))};
    for (const QString& p : posizioni)
        colonne.push_back(ColonnaNumero(p));
    db.Tabella(nome, colonne);
    for (const TipoSerie& t : TipiSerie(s)) {
        // The output codes a selection can carry: series C and F also write a form with
        // its flange as the form and "F" ("UFF"), which must find its quantity too.
        QString forme;
        for (const FormaUscita& f : s.FormeDi(t.taglia->grandezza)) {
            forme += QLatin1Char('/') + f.codice;
            if (s.codice == QLatin1String("C") || (s.codice == QLatin1String("F") && !f.flangia.isEmpty()))
                forme += QLatin1Char('/') + f.codice + QLatin1Char('F');
        }
        forme += QLatin1Char('/');
        const QList<QVariant> entrate = s.Kz() ? QList<QVariant>{QStringLiteral("HS"), QStringLiteral("P")}
                                               : QList<QVariant>{QVariant()};
        for (const QVariant& entrata : entrate) {
            std::vector<QVariant> v = {t.tipoRiduttore, forme, entrata};
            for (const QString& p : posizioni)
                v.push_back(OlioPosizione(t, p));
            db.Riga(nome, v);
        }
    }
}

} // namespace

double OlioPosizione(const TipoSerie& t, const QString& posizione)
{
    const double stadi = t.gruppo->Stadi() == 0 ? (t.gruppo->Kzr() ? 3 : 2) : t.gruppo->Stadi();
    const double base = t.taglia->olio * (1.0 + 0.15 * (stadi - 2));
    return fisica::Arrotonda(base * FattorePosizione(posizione), 2);
}

void ScriviUscita(ScrittoreDb& db, const DatiSerie& s)
{
    if (s.Kz())
        ScriviFlangieKz(db, s);
    else
        ScriviFlangie(db, s);
    ScriviAlberiCavo(db, s);
    ScriviPosizioni(db, s);
    ScriviLubrificazione(db, s);
    ScriviOlio(db, s);
}
