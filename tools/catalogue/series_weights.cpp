// Weights and dimensions: one table per input side serves both the weight ("KG" & output
// form) and the dimension readers (every other column is a dimension, named as the
// drawing variables name it), plus the size and size-and-form dimension tables and the
// radial-load constants.
//
// Dimension columns (unit_dimensions.h says what each measures): TabComune H H1 L L1
// B B1 M N (series A also T1, F also E1); TabComuniforme D LD E P Q S T Z; TabPam LA
// (base length, drawing variable "7") P1 N1 M1 S1; TabHs LH (base length, drawing
// variable "8" of series KZ) D2 L2 E2 (series KZ's TabPam and TabHs also HT LT LP, the
// envelope and KZR's pre-stage); TabCompatti_HT* LC AC HC LF.
#include <QSet>

#include <cmath>

#include "physics.h"
#include "rules.h"
#include "series_parts.h"
#include "unit_dimensions.h"

namespace {

double FattoreMassa(const GruppoRapporti& g)
{
    switch (g.Stadi()) {
    case 3: return 1.12;
    case 4: return 1.25;
    case 0: return g.Kzr() ? 1.2 : 1.0;
    default: return 1.0;
    }
}

double FattoreForma(const DatiSerie& s, const FormaUscita& f)
{
    if (&f == &s.forme.front())
        return 1.0;
    return f.cava ? 0.95 : f.flangia.isEmpty() ? 1.02 : 1.07;
}

std::vector<Colonna> ConPesi(const DatiSerie& s, std::vector<Colonna> chiavi)
{
    for (const FormaUscita& f : s.forme)
        chiavi.push_back(ColonnaNumero(QStringLiteral("KG") + f.codice));
    return chiavi;
}

// The weights of a type in every form column of the table, "extra" kg added.
void AggiungiPesi(std::vector<QVariant>& v, const DatiSerie& s, const TipoSerie& t, double extra)
{
    for (const FormaUscita& f : s.forme)
        v.push_back(MassaForma(s, t, f, extra));
}

void AggiungiQuote(std::vector<QVariant>& v, const ColonneQuote& quote)
{
    for (const auto& [colonna, valore] : quote)
        v.push_back(valore);
}

void ScriviCompatti(ScrittoreDb& db, const DatiSerie& s, const CatalogoMotori& motori)
{
    struct Tabella {
        const char* nome;
        const char* variante;
        double massaFreno;
    };
    static const Tabella tabelle[] = {
        {"TabCompatti_HT", "NO", 1.0}, {"TabCompatti_HT_FA", "FA", 1.25}, {"TabCompatti_HT_FD", "FD", 1.3}};
    for (const Tabella& tb : tabelle) {
        const QString nome = QString::fromLatin1(tb.nome);
        std::vector<Colonna> colonne = ConPesi(s, {ColonnaTesto(QStringLiteral("Tipo")), ColonnaTesto(QStringLiteral("Entrata")),
                                                   ColonnaTesto(QStringLiteral("Motore"))});
        for (const char* c : {"LC", "AC", "HC", "LF"})
            colonne.push_back(ColonnaNumero(QString::fromLatin1(c)));
        db.Tabella(nome, colonne);
        for (const TipoSerie& t : TipiSerie(s))
            for (const TelaioMotore& m : motori.telai) {
                if (!m.compatto || !m.Offre(QString::fromLatin1(tb.variante)) || !t.taglia->PrendeCompatto(m.numero))
                    continue;
                std::vector<QVariant> v = {t.tipoRiduttore, QStringLiteral("S%1").arg(m.numero), m.tipo};
                AggiungiPesi(v, s, t, m.kg * tb.massaFreno);
                AggiungiQuote(v, QuoteCompatto(s, *t.taglia, m.numero, tb.massaFreno > 1));
                db.Riga(nome, v);
            }
    }
}

// Series KZ's input rows end with the envelope of their type (QuotePam, QuoteHs).
void AggiungiInvolucroKz(const DatiSerie& s, std::vector<Colonna>& colonne)
{
    if (s.Kz())
        for (const char* c : {"HT", "LT", "LP"})
            colonne.push_back(ColonnaNumero(QString::fromLatin1(c)));
}

void ScriviPam(ScrittoreDb& db, const DatiSerie& s)
{
    const QString nome = QStringLiteral("TabPam");
    std::vector<Colonna> colonne = ConPesi(s, {ColonnaTesto(QStringLiteral("Tipo")), ColonnaNumero(QStringLiteral("Flangia")),
                                               ColonnaTesto(QStringLiteral("FormaCostruttiva"))});
    for (const char* c : {"LA", "P1", "N1", "M1", "S1", "NS1"})
        colonne.push_back(ColonnaNumero(QString::fromLatin1(c)));
    AggiungiInvolucroKz(s, colonne);
    db.Tabella(nome, colonne);
    for (const TipoSerie& t : TipiSerie(s)) {
        QList<int> b14;
        for (const QString& voce : t.taglia->iecB14)
            b14 << SenzaMarcatura(voce).toInt();
        for (int telaio : t.taglia->TelaiIec()) {
            QStringList forme = {QStringLiteral("B5")};
            // Series KZ takes the B14 forms of its list; elsewhere one deliberate pair.
            if (b14.contains(telaio) || s.Caso(QStringLiteral("pam-pair"), {t.tipoRiduttore, QString::number(telaio)}))
                forme << QStringLiteral("B14");
            for (const QString& forma : forme) {
                std::vector<QVariant> v = {t.tipoRiduttore, telaio, forma};
                AggiungiPesi(v, s, t, 0.4 + 0.015 * telaio);
                AggiungiQuote(v, QuotePam(s, *t.taglia, telaio, forma == QLatin1String("B14"), t.gruppo->Kzr()));
                db.Riga(nome, v);
            }
        }
    }
}

void ScriviHs(ScrittoreDb& db, const DatiSerie& s)
{
    const QString nome = QStringLiteral("TabHs");
    std::vector<Colonna> colonne = ConPesi(s, {ColonnaTesto(QStringLiteral("Tipo"))});
    for (const char* c : {"LH", "D2", "L2", "E2"})
        colonne.push_back(ColonnaNumero(QString::fromLatin1(c)));
    AggiungiInvolucroKz(s, colonne);
    db.Tabella(nome, colonne);
    for (const TipoSerie& t : TipiSerie(s)) {
        std::vector<QVariant> v = {t.tipoRiduttore};
        AggiungiPesi(v, s, t, kMassaAlberoVeloce);
        const ColonneQuote quote = QuoteHs(s, *t.taglia, t.gruppo->Kzr());
        ControllaAlberoIngresso(Quota(quote, QStringLiteral("D2")), Quota(quote, QStringLiteral("L2")), t.riduttori, t.tipoRiduttore);
        AggiungiQuote(v, quote);
        db.Riga(nome, v);
    }
}

void ScriviComune(ScrittoreDb& db, const DatiSerie& s)
{
    const QString comune = QStringLiteral("TabComune");
    std::vector<Colonna> colonne = {ColonnaTesto(QStringLiteral("Grandezza"))};
    for (const auto& [c, valore] : QuoteComune(s, s.taglie.front()))
        colonne.push_back(ColonnaNumero(c));
    db.Tabella(comune, colonne);
    const QString perForma = QStringLiteral("TabComuniforme");
    std::vector<Colonna> colonneForma = {ColonnaTesto(QStringLiteral("Grandezza")), ColonnaTesto(QStringLiteral("Forma"))};
    for (const char* c : {"D", "LD", "E", "P", "Q", "S", "T", "Z"})
        colonneForma.push_back(ColonnaNumero(QString::fromLatin1(c)));
    db.Tabella(perForma, colonneForma);

    for (const TagliaRiduttore& t : s.taglie) {
        const QString chiave = s.codice + QString::number(t.grandezza);
        const CorpoRiduttore corpo = Corpo(s, t);
        ControllaAlberoUscita(corpo.d, corpo.ld, s.riduttori, t.grandezza, chiave);
        std::vector<QVariant> rigaComune = {chiave};
        AggiungiQuote(rigaComune, QuoteComune(s, t));
        db.Riga(comune, rigaComune);
        // Output codes the drawings ask for: every form, the form with each flange code
        // (letter, or the side in series KZ), "F" and the letter, and series C's quick
        // output code with an output flange (form and "F").
        QStringList codici;
        auto aggiungi = [&](const QString& c) {
            if (!codici.contains(c))
                codici << c;
        };
        for (const FormaUscita& f : s.FormeDi(t.grandezza)) {
            aggiungi(f.codice);
            if (f.flangia.isEmpty())
                continue;
            if (s.Kz()) {
                for (const QString& lato : f.flangia.split(QLatin1Char('/')))
                    aggiungi(f.codice + lato);
                continue;
            }
            for (int k = 0; k < 3; ++k)
                if (t.flange[static_cast<size_t>(k)] > 0) {
                    const QChar lettera(u'A' + k);
                    aggiungi(f.codice + lettera);
                    aggiungi(QStringLiteral("F") + lettera);
                }
            if (s.codice == QLatin1String("C"))
                aggiungi(f.codice + QLatin1Char('F'));
        }
        // The codes the dimension readers build besides: series C reads part 1 by "U"
        // and its quick output code is any form and "F"; every series adds the hollow
        // shaft's bore to the form (series S then its flange letter); series KZ reads FR as FC.
        for (const FormaUscita& f : s.FormeDi(t.grandezza)) {
            if (s.codice == QLatin1String("C")) {
                if (f.codice.contains(QLatin1Char('U')))
                    aggiungi(QStringLiteral("U"));
                aggiungi(f.codice + QLatin1Char('F'));
                // Each unit's own row: the form, the bore of a hollow shaft, the flange letter.
                QStringList alberi = {QString()};
                if (f.cava)
                    alberi += t.alberi;
                for (const QString& d : alberi) {
                    aggiungi(f.codice + d);
                    for (int k = 0; k < 3; ++k)
                        if (t.flange[static_cast<size_t>(k)] > 0)
                            aggiungi(f.codice + d + QChar(u'A' + k));
                }
            }
            if (f.cava && s.codice != QLatin1String("C"))
                for (const QString& d : t.alberi) {
                    aggiungi(f.codice + d);
                    if (s.codice == QLatin1String("S") && !f.flangia.isEmpty())
                        for (int k = 0; k < 3; ++k)
                            if (t.flange[static_cast<size_t>(k)] > 0)
                                aggiungi(f.codice + d + QChar(u'A' + k));
                }
            if (s.Kz() && f.codice == QLatin1String("FR"))
                aggiungi(QStringLiteral("FC"));
        }
        for (const QString& codice : codici) {
            std::vector<QVariant> v = {chiave, codice};
            const ColonneQuote quote = QuoteForma(s, t, codice);
            if (FlangiaSola(s, t, codice))   // the flange alone: its row's S is its holes
                ControllaForiFlangia(Quota(quote, QStringLiteral("P")), Quota(quote, QStringLiteral("S")),
                                     chiave + QLatin1Char(' ') + codice);
            AggiungiQuote(v, quote);
            db.Riga(perForma, v);
        }
    }
}

// Rn2(x) = a * Rn2 / (b + x): the permissible load at x mm from the shoulder of a shaft
// whose load point lies at c / 2; some types only.
void ScriviCostanti(ScrittoreDb& db, const DatiSerie& s)
{
    const QString nome = QStringLiteral("Costanti_Riduttore");
    db.Tabella(nome, {ColonnaTesto(QStringLiteral("Tipo")), ColonnaNumero(QStringLiteral("a")),
                      ColonnaNumero(QStringLiteral("b")), ColonnaNumero(QStringLiteral("c"))});
    for (const TipoSerie& t : TipiSerie(s)) {
        if (!t.taglia->costanti)
            continue;
        const double c = std::round(0.9 * t.taglia->grandezza + 20);
        const double b = std::round(0.8 * c);
        db.Riga(nome, {t.chiave, b + c / 2, b, c});
    }
}

} // namespace

double MassaForma(const DatiSerie& s, const TipoSerie& t, const FormaUscita& f, double extra)
{
    return fisica::Arrotonda(t.taglia->kg * FattoreMassa(*t.gruppo) * FattoreForma(s, f) + extra, 1);
}

void ScriviPesiQuote(ScrittoreDb& db, const DatiSerie& s, const CatalogoMotori& motori)
{
    if (!s.Kz())
        ScriviCompatti(db, s, motori);
    ScriviPam(db, s);
    ScriviHs(db, s);
    ScriviComune(db, s);
    ScriviCostanti(db, s);
}
