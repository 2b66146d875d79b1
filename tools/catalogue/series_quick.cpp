// Selezione_Veloce: the sizes, versions, inputs and pole entries of the quick selection.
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

QString Ingressi(const DatiSerie& s, const TagliaRiduttore& t)
{
    QStringList v = {QStringLiteral("P+MOT. IEC"), QStringLiteral("P")};
    if (!s.Kz() && !t.compatti.isEmpty())
        v << s.etichettaCompatto;
    v << QStringLiteral("HS");
    return v.join(QLatin1Char('/'));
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
            db.Riga(nome, {grandezza, Versioni(s, t), tipo, Ingressi(s, t), t.poli});
        }
    }
    // Rows beyond the catalogue's own units, as the source writes them.
    if (s.sorgente.HaTabella(nome))
        for (const QStringList& r : s.sorgente.Tabella(nome).righe)
            db.Riga(nome, ValoriRiga(r, colonne, nome));
}
