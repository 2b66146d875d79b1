// The options tab: backstops, gear-unit options, accessories and the option helps.
#include "series_parts.h"
#include "text_source.h"
#include "unit_feet.h"

namespace {

QVariant Nullo() { return {}; }

// One row per type that takes a backstop: the type under the input kinds that offer it
// (the compact input only where the size takes compact motors), the codes, the pictures
// by input kind (PAM, S, HS, P) and the position, which must not be empty.
void ScriviAntiretro(ScrittoreDb& db, const DatiSerie& s)
{
    const QString nome = QStringLiteral("Antiretro");
    db.Tabella(nome, {ColonnaTesto(QStringLiteral("TipoS")), ColonnaTesto(QStringLiteral("TipoP")),
                      ColonnaTesto(QStringLiteral("TipoHS")), ColonnaTesto(QStringLiteral("Codici")),
                      ColonnaTesto(QStringLiteral("FilePAM")), ColonnaTesto(QStringLiteral("FileS")),
                      ColonnaTesto(QStringLiteral("FileHS")), ColonnaTesto(QStringLiteral("FileP")),
                      ColonnaTesto(QStringLiteral("Posizione"))});
    const QString immagine = QStringLiteral("Antiretro%1_%2.bmp");
    for (const TipoSerie& t : TipiSerie(s)) {
        if (!t.taglia->antiretro || t.gruppo->Stadi() > 3)
            continue;
        const bool compatto = !s.Kz() && !t.taglia->compatti.isEmpty();
        db.Riga(nome, {compatto || s.Kz() ? QVariant(t.tipoRiduttore) : Nullo(), t.tipoRiduttore, t.tipoRiduttore,
                       QStringLiteral("AL/AR"), immagine.arg(s.codice, QStringLiteral("PAM")),
                       immagine.arg(s.codice, QStringLiteral("S")), immagine.arg(s.codice, QStringLiteral("HS")),
                       immagine.arg(s.codice, QStringLiteral("P")),
                       QStringLiteral("1")});
    }
}

// Options by size: one row each, the codes "/"-joined.
void ScriviOpzioniRiduttore(ScrittoreDb& db, const DatiSerie& s)
{
    const QString nome = QStringLiteral("Opzioni_riduttore");
    db.Tabella(nome, {ColonnaTesto(QStringLiteral("Grandezza")), ColonnaTesto(QStringLiteral("Codici"))});
    for (const TagliaRiduttore& t : s.taglie) {
        db.Riga(nome, {QString::number(t.grandezza), t.opzioni.join(QLatin1Char('/'))});
    }
}

// The terminal-box positions a type on an output on feet does not offer with a motor
// (its family and frame number): those whose box reaches below the foot plate's top.
void ScriviMorsettiereEscluse(ScrittoreDb& db, const DatiSerie& s, const CatalogoMotori& motori)
{
    const QString nome = QStringLiteral("Morsettiere_Escluse");
    db.Tabella(nome, {ColonnaTesto(QStringLiteral("Tipo")), ColonnaTesto(QStringLiteral("Uscita")),
                      ColonnaTesto(QStringLiteral("Motore")), ColonnaTesto(QStringLiteral("Posizioni"))});
    for (const MorsettieraEsclusa& r : MorsettiereEscluse(s, motori))
        db.Riga(nome, {r.tipo, r.uscita, r.motore, r.posizioni.join(QLatin1Char('/'))});
}

// The output forms and flanges an accessory goes on, where it goes on some only (the
// torque arm: on a hollow output, clear of its flange; the anti-vibration kit: on feet),
// one row each; a row that holds
// on one size only names it (Grandezza, "" every size).
void ScriviUsciteAccessori(ScrittoreDb& db, const DatiSerie& s)
{
    const QString nome = QStringLiteral("Accessori_Uscite");
    db.Tabella(nome, {ColonnaTesto(QStringLiteral("Accessorio")), ColonnaTesto(QStringLiteral("Uscita")),
                      ColonnaTesto(QStringLiteral("Flangia")), ColonnaTesto(QStringLiteral("Grandezza"))});
    for (const UscitaAccessorio& r : UsciteAccessori(s))
        db.Riga(nome, {r.accessorio, r.uscita, r.flangia, r.grandezza > 0 ? QString::number(r.grandezza) : QString()});
}

} // namespace

void ScriviOpzioni(ScrittoreDb& db, const DatiSerie& s, const CatalogoMotori& motori)
{
    ScriviAntiretro(db, s);
    ScriviOpzioniRiduttore(db, s);
    ScriviMorsettiereEscluse(db, s, motori);
    ScriviUsciteAccessori(db, s);
    std::vector<Colonna> accessori;
    for (const char* c : {"Italiano", "AiutoItaliano", "Inglese", "AiutoInglese", "Tedesco", "AiutoTedesco",
                          "Francese", "AiutoFrancese"})
        accessori.push_back(ColonnaTesto(QString::fromLatin1(c)));
    ScriviTabellaLetterale(db, s.comune.Tabella(QStringLiteral("Accessori_riduttore")), accessori);
    ScriviTabellaLetterale(db, s.comune.Tabella(QStringLiteral("Help_Opzioni_riduttore")),
                           {ColonnaTesto(QStringLiteral("Codice")), ColonnaTesto(QStringLiteral("Italiano")),
                            ColonnaTesto(QStringLiteral("Inglese")), ColonnaTesto(QStringLiteral("Tedesco")),
                            ColonnaTesto(QStringLiteral("Francese"))});
}
