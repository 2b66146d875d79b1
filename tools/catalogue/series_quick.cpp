// Selezione_Veloce: the sizes, versions, inputs and pole entries of the quick selection.
#include <algorithm>
#include <stdexcept>

#include "rules.h"
#include "series_parts.h"
#include "text_source.h"

namespace {

// Versions of a size: the forms that exist in it. Series A writes the flange position
// before the form ("N" only below size 70 and never with form "S"); a hollow form of a
// size with a shaft code (KZ 72) is offered with the code first, as the standard shaft.
QString Versioni(const DatiSerie& s, const TagliaRiduttore& t)
{
    QStringList v;
    for (const FormaUscita& f : s.FormeDi(t.grandezza)) {
        if (s.codice == QLatin1String("A")) {
            if (t.grandezza < 70 && f.codice != QLatin1String("S"))
                v << QStringLiteral("N") + f.codice;
            v << QStringLiteral("U") + f.codice;
            continue;
        }
        for (const QStringList& codice : s.Casi(QStringLiteral("shaft-code"), {QString::number(t.grandezza), f.codice}))
            v << f.codice + codice.value(0);
        v << f.codice;
    }
    return v.join(QLatin1Char('/'));
}

// A type without a TabellaHs row (case no-hs) is offered as the gearmotor only: series
// KZ's quick selection reads the other inputs' ratings there.
QString Ingressi(const DatiSerie& s, const TagliaRiduttore& t, bool senzaHs)
{
    QStringList v = {QStringLiteral("P+MOT. IEC")};
    if (!senzaHs) {
        v << QStringLiteral("P");
        if (!s.Kz() && !t.compatti.isEmpty())
            v << s.etichettaCompatto;
        v << QStringLiteral("HS");
    }
    return v.join(QLatin1Char('/'));
}

// What a written row offers, as the program reads it: the type its size and variant
// name, the ratios of the TabellaHs types that hold its size text (in series KZ with the
// variant), else in series KZ of the RapportiEstra rows that hold the size, its inputs.
OffertaVeloce Offerta(const DatiSerie& s, const std::vector<QVariant>& riga)
{
    const QString grandezza = riga.at(0).toString();
    const QString variante = !s.Kz() ? QString() : riga.at(2).toString() == QLatin1String("P") ? QStringLiteral("KZR ") : QStringLiteral("KZ ");
    OffertaVeloce o;
    o.tipo = (s.Kz() ? variante : s.codice) + grandezza + QLatin1Char('_');
    o.ingressi = riga.at(3).toString().split(QLatin1Char('/'));
    for (const Riduttore& u : s.riduttori)
        if (!u.senzaHs && u.Tipo().contains(variante + grandezza, Qt::CaseInsensitive) && !o.rapporti.contains(u.i))
            o.rapporti << u.i;
    if (o.rapporti.isEmpty() && s.Kz() && s.sorgente.HaTabella(QStringLiteral("RapportiEstra")))
        for (const QStringList& r : s.sorgente.Tabella(QStringLiteral("RapportiEstra")).righe)
            if (r.value(0).contains(grandezza, Qt::CaseInsensitive))
                for (const QString& i : r.value(1).split(QLatin1Char('/')))
                    o.rapporti << i.toDouble();
    return o;
}

} // namespace

void ScriviSelezioneVeloce(ScrittoreDb& db, const DatiSerie& s)
{
    const QString nome = QStringLiteral("Selezione_Veloce");
    const std::vector<Colonna> colonne = {ColonnaIntero(QStringLiteral("Grandezza")),
                                          ColonnaTesto(QStringLiteral("FormaCostruttiva")),
                                          ColonnaTesto(QStringLiteral("Tipo")), ColonnaTesto(QStringLiteral("Ingresso")),
                                          ColonnaTesto(QStringLiteral("Poli"))};
    db.Tabella(nome, colonne);
    for (const TagliaRiduttore& t : s.taglie) {
        for (const QString& g : t.gruppi) {
            const GruppoRapporti& gruppo = s.Gruppo(g);
            // Non-KZ sizes carry the stage digit (412), so that the type built from them
            // is the catalogue type "C412_"; KZ rows carry the size and the variant.
            const int grandezza = s.Kz() ? t.grandezza : t.grandezza * 10 + gruppo.Stadi();
            const QVariant tipo = s.Kz() ? QVariant(gruppo.Kzr() ? QStringLiteral("P") : QStringLiteral("S")) : QVariant();
            const bool senzaHs = std::any_of(s.riduttori.cbegin(), s.riduttori.cend(), [&](const Riduttore& u) {
                return u.taglia == &t && u.gruppo == &gruppo && u.senzaHs;
            });
            const std::vector<QVariant> riga = {grandezza, Versioni(s, t), tipo, Ingressi(s, t, senzaHs), t.poli};
            ControllaOffertaVeloce(Offerta(s, riga), s.Kz(), s.riduttori, t.origine);
            db.Riga(nome, riga);
        }
    }
    // Rows beyond the catalogue's own units, as the source writes them.
    if (s.sorgente.HaTabella(nome)) {
        const TabellaSorgente& righe = s.sorgente.Tabella(nome);
        for (qsizetype k = 0; k < righe.righe.size(); ++k) {
            const std::vector<QVariant> riga = ValoriRiga(righe.righe.at(k), colonne, nome);
            ControllaOffertaVeloce(Offerta(s, riga), s.Kz(), s.riduttori, righe.origini.at(k));
            db.Riga(nome, riga);
        }
    }
}

QStringList PoliNonOfferti(const DatiSerie& s, const QList<TabellaMotoriduttori>& tabelle)
{
    QStringList guasti;
    for (const TagliaRiduttore& t : s.taglie) {
        const QStringList offerti = t.poli.split(QLatin1Char('\\'));
        QStringList mancanti;
        for (const TabellaMotoriduttori& tabella : tabelle)
            for (const RigaMotoriduttore& r : tabella.righe) {
                const QString& poli = r.UnMotore().poli;
                if (r.riduttore->taglia == &t && !offerti.contains(poli) && !mancanti.contains(poli))
                    mancanti << poli;
            }
        if (!mancanti.isEmpty())
            guasti << QStringLiteral("%1: series %2 size %3 sells gearmotors of %4 poles, which its quick selection's poles (%5) do not offer")
                          .arg(t.origine, s.codice).arg(t.grandezza).arg(mancanti.join(QStringLiteral(", ")), t.poli);
    }
    return guasti;
}

void ControllaPoliVeloci(const DatiSerie& s, const QList<TabellaMotoriduttori>& tabelle)
{
    const QStringList guasti = PoliNonOfferti(s, tabelle);
    if (!guasti.isEmpty())
        throw std::runtime_error(guasti.join(u'\n').toStdString());
}
