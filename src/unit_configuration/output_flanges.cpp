/*
 * Turns a catalogue record into the flange boxes of a list and writes each tick into the selection
 * row. LeggiFlangie builds the offer, Riempi copies its sizes into the boxes and picks the ones to
 * tick, and Lato1 and Lato2 store letter, side and size in riga.Uscita. Riempi has to run before a
 * click or Ripristina, because both look up sizes it filled in. The ticked indexes and LatiFlangia
 * together decide whether a series A tick replaces a flange or joins it.
 */
#include "unit_configuration/output_flanges.h"

#include "foundation/connections.h"
#include "foundation/database.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "selection_state/text_forms.h"
#include "unit_configuration/catalogue_reading.h"

#include <cmath>

int OffertaFlangie::PrimoDisponibile() const
{
    for (int k = 0; k < 3; ++k)
        if (Disponibile(k))
            return k;
    return -1;
}

OffertaFlangie LeggiFlangie(const QString& tipoUscita, const QString& serie)
{
    const bool kz = serie == QLatin1String("KZ");
    OffertaFlangie o;
    const std::optional<RigheLette> l = LeggiIstruzione(
        DBSerie, CLasseDataBase::CreaSQLWhere(kz ? QStringLiteral("FlangieKZ") : QStringLiteral("Flangie"),
                                              QStringLiteral("*"), QStringLiteral("Tipo = ") + SqlTesto(tipoUscita)));
    // A failed read and a type without a record look the same to the caller: trovata stays false
    // and no size is offered.
    if (!l || l->Vuota())
        return o;
    const std::vector<QVariant>& r = l->righe.front();
    o.trovata = true;
    if (kz) {
        // The sizes stay empty for KZ, so Disponibile is false for each k and only posizione
        // carries the offer.
        o.posizione = TestoValore(ValoreIn(r, 1));
        return o;
    }
    for (int k = 0; k < 3; ++k) {
        const QVariant& v = ValoreIn(r, k + 1);
        const QString t = TestoValore(v).trimmed();
        // The text is kept as the catalogue writes it and the number serves only as a test, so a
        // "0" leaves the type out.
        if (!t.isEmpty() && ConvertiNumero(t) != 0)
            o.misure[static_cast<size_t>(k)] = t;
    }
    // The record is told apart by its column count. With any other count nFlangie stays 0 and
    // Riempi stops after side 1.
    o.seiColonne = l->nomi.size() == 6;
    if (o.seiColonne)
        o.nFlangie = static_cast<qint32>(std::lround(ConvertiNumero(TestoValore(ValoreIn(r, 5)))));
    return o;
}

int GrandezzaRegolaSerieA(const QString& tipoUscita)
{
    // The leading letter is skipped, the number is read and its last digit dropped: "A702H" gives
    // 702, then "70", then 70. A one-digit number leaves an empty text, which toInt turns into 0.
    const float numero = ConvertiNumero(tipoUscita.mid(1));
    QString testo = QString::number(static_cast<double>(numero), 'g', 15);
    testo.chop(1);
    return testo.toInt();
}

bool PosizioneUObbligata(const QString& formaUscita, const QString& tipoUscita)
{
    return formaUscita == QLatin1String("S") || GrandezzaRegolaSerieA(tipoUscita) >= 70;
}

QString LetteraFlangia(int k)
{
    return QString(QChar(u'A' + k));
}

namespace {

qint16 Quota(const QString& misura)
{
    // Rounding to a whole number makes a label comparable with the qint16 stored in the row. Trova
    // and both stores go through here, so a stored size finds its own label again.
    return static_cast<qint16>(std::lround(ConvertiNumero(misura)));
}

// A series A row with a flange on each side: two letters, sides "1/2".
bool FlangiaSuDueLati(const RecUscitaSelezione& u, const QString& serie)
{
    return serie == QLatin1String("A") && u.LatiFlangia.contains(u'1') && u.LatiFlangia.contains(u'2');
}

} // namespace

void ModelloFlangie::Svuota()
{
    visibile1.fill(false);
    visibile2.fill(false);
    misure.fill(QString());
    spuntato1 = spuntato2 = -1;
}

int ModelloFlangie::Trova(qint16 misura) const
{
    // The size compared as a number: 20 is not 200.
    for (int k = 0; k < 3; ++k)
        if (!misure[static_cast<size_t>(k)].isEmpty() && Quota(misure[static_cast<size_t>(k)]) == misura)
            return k;
    return -1;
}

int ModelloFlangie::PrimoDisponibile() const
{
    for (int k = 0; k < 3; ++k)
        if (!misure[static_cast<size_t>(k)].isEmpty())
            return k;
    return -1;
}

SeguitoFlangia ModelloFlangie::SpuntaLato1(int k, RecSelezione& riga, const QString& serie)
{
    return Lato1(k, riga, serie, false);
}

SeguitoFlangia ModelloFlangie::SpuntaLato2(int k, RecSelezione& riga, const QString& serie, bool richiediMisura)
{
    return Lato2(k, riga, serie, richiediMisura, false);
}

SeguitoFlangia ModelloFlangie::Lato1(int k, RecSelezione& riga, const QString& serie, bool ripristino)
{
    // PrimoDisponibile gives -1 when nothing is offered. That ends here with cambiata false and
    // the row untouched, so callers pass it on without a test.
    if (k < 0 || k > 2 || misure[static_cast<size_t>(k)].isEmpty())
        return {};
    RecUscitaSelezione& u = riga.Uscita;
    // On a click this empties LatiFlangia, so the join below cannot happen and the flange moves to
    // side 1. The exception needs both a restore and a row already on "1/2".
    if (spuntato2 >= 0 && !(ripristino && FlangiaSuDueLati(u, serie))) {
        // The other side's flange goes: its fields are cleared before this one is stored.
        spuntato2 = -1;
        u.Flangia.clear();
        u.QuotaFlangia1 = 0;
        u.LatiFlangia.clear();
    }
    spuntato1 = k;
    const QString lettera = LetteraFlangia(k);
    // Side 1 is the first letter. With "B" on side 2, ticking A gives "AB" on "1/2". If the row
    // already holds "CB", right(1) first keeps the "B", so the old side 1 letter is replaced and
    // the text stays two letters long.
    if (serie == QLatin1String("A") && u.LatiFlangia.contains(u'2')) {
        if (u.LatiFlangia.contains(u'1'))
            u.Flangia = u.Flangia.right(1);
        u.LatiFlangia = QStringLiteral("1/2");
        u.Flangia = lettera + u.Flangia;
    } else {
        u.LatiFlangia = QStringLiteral("1");
        u.Flangia = lettera;
    }
    u.QuotaFlangia1 = Quota(misure[static_cast<size_t>(k)]);
    return {true, 1, {}};
}

SeguitoFlangia ModelloFlangie::Lato2(int k, RecSelezione& riga, const QString& serie, bool richiediMisura,
                                     bool ripristino)
{
    if (k < 0 || k > 2)
        return {};
    if (misure[static_cast<size_t>(k)].isEmpty()) {
        SeguitoFlangia s;
        // The message is filled only on request, and cambiata stays false in either case, so a
        // refusal never counts as a store.
        if (richiediMisura)
            s.messaggio = MessaggioProgramma("FORM1 AVV FLANGIA");
        return s;
    }
    RecUscitaSelezione& u = riga.Uscita;
    if (spuntato1 >= 0 && !(ripristino && FlangiaSuDueLati(u, serie))) {
        spuntato1 = -1;
        u.Flangia.clear();
        u.QuotaFlangia1 = 0;
        u.LatiFlangia.clear();
    }
    spuntato2 = k;
    const QString lettera = LetteraFlangia(k);
    // Mirror of Lato1, with the new letter at the end: "A" on side 1 and a tick on C give "AC".
    // left(1) drops an earlier side 2 letter first.
    if (serie == QLatin1String("A") && u.LatiFlangia.contains(u'1')) {
        if (u.LatiFlangia.contains(u'2'))
            u.Flangia = u.Flangia.left(1);
        u.LatiFlangia = QStringLiteral("1/2");
        u.Flangia = u.Flangia + lettera;
    } else {
        u.LatiFlangia = QStringLiteral("2");
        u.Flangia = lettera;
    }
    u.QuotaFlangia2 = Quota(misure[static_cast<size_t>(k)]);
    return {true, 2, {}};
}

SeguitoFlangia ModelloFlangie::Riempi(const OffertaFlangie& offerta, RecSelezione& riga, const QString& serie,
                                      bool listaMotoriduttori)
{
    // Clearing the ticks first matters for the row too: with spuntato2 at -1, the side 1 tick
    // below does not wipe a side 2 flange the row still holds.
    Svuota();
    // Only the types the unit offers get a box: a box never reads a size it was not given.
    for (int k = 0; k < 3; ++k) {
        if (!offerta.Disponibile(k))
            continue;
        visibile1[static_cast<size_t>(k)] = true;
        misure[static_cast<size_t>(k)] = offerta.misure[static_cast<size_t>(k)];
    }
    SeguitoFlangia s;
    // Keeps the last store that succeeded, so a later tick that finds no size does not hide an
    // earlier change from the caller.
    const auto unisci = [&s](const SeguitoFlangia& t) {
        if (t.cambiata)
            s = t;
    };
    RecUscitaSelezione& u = riga.Uscita;
    // A row with a flange on side 2 only enters neither branch. It is left for the side 2 handling
    // below.
    if (!u.Flangia.isEmpty() && u.LatiFlangia.contains(u'1')) {
        const int k = Trova(u.QuotaFlangia1);
        unisci(SpuntaLato1(k >= 0 ? k : PrimoDisponibile(), riga, serie));
    } else if (u.Flangia.isEmpty()) {
        unisci(SpuntaLato1(PrimoDisponibile(), riga, serie));
    }
    if (!offerta.seiColonne)
        return s;
    if (offerta.nFlangie == 2) {
        visibile2 = visibile1;
        // The row's side-2 flange is put back beside its side-1 flange, not in its place.
        if (u.LatiFlangia.contains(u'2')) {
            const int k = Trova(u.QuotaFlangia2);
            unisci(Lato2(k >= 0 ? k : PrimoDisponibile(), riga, serie, false, true));
        }
        return s;
    }
    // The unit takes side 1 only.
    if (listaMotoriduttori && u.LatiFlangia.contains(u'2')) {
        // The box is looked up by the side 2 size, then stored as side 1. With labels 160, 200 and
        // 250 and a side 2 size of 200, k is 1 and the row becomes "B" on "1".
        const int k = Trova(u.QuotaFlangia2);
        u.LatiFlangia.clear();   // moved, not joined: the unit has no side 2
        spuntato1 = -1;
        unisci(SpuntaLato1(k >= 0 ? k : PrimoDisponibile(), riga, serie));
    } else {
        u.QuotaFlangia2 = 0;
        u.Flangia = u.Flangia.left(1);
        u.LatiFlangia = QStringLiteral("1");
        // No box is ticked yet when the row came in on side 2 only, so the tick is made here from
        // QuotaFlangia1.
        if (spuntato1 < 0 && !u.Flangia.isEmpty()) {
            const int k = Trova(u.QuotaFlangia1);
            unisci(SpuntaLato1(k >= 0 ? k : PrimoDisponibile(), riga, serie));
        }
    }
    spuntato2 = -1;
    return s;
}

SeguitoFlangia ModelloFlangie::Ripristina(RecSelezione& riga, const QString& serie)
{
    const RecUscitaSelezione& u = riga.Uscita;
    const auto casella = [this](qint16 misura) {
        const int k = Trova(misura);
        return k >= 0 ? k : PrimoDisponibile();
    };
    SeguitoFlangia s;
    // u refers to the live row, so the side 1 test sees what Lato2 has just written. A series A
    // row "AB" on "1/2" passes both steps and stays "AB", while a one-sided row takes one step and
    // loses any tick on the other side.
    if (u.LatiFlangia.contains(u'2'))
        s = Lato2(casella(u.QuotaFlangia2), riga, serie, false, true);
    if (u.LatiFlangia.contains(u'1')) {
        const SeguitoFlangia t = Lato1(casella(u.QuotaFlangia1), riga, serie, true);
        if (t.cambiata)
            s = t;
    }
    return s;
}
