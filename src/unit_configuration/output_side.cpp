/*
 * Applies the catalogue rules for options, hollow shafts, limiter and flange side to a selection
 * row. For shafts, a key built from the unit goes to LeggiAlberiCavi, AlberoDaScegliere picks an
 * index from the result and ScegliAlbero stores it. ImpostaFormeOpzioni is the one function here
 * that changes shared state, the list OpzioniRiduttore; the others work on their arguments or read
 * the catalogue.
 */
#include "unit_configuration/output_side.h"

#include "foundation/connections.h"
#include "foundation/database.h"
#include "foundation/numbers.h"
#include "selection_state/text_forms.h"
#include "unit_configuration/catalogue_reading.h"
#include "unit_configuration/options_tab.h"

#include <algorithm>

std::vector<std::pair<QString, QString>> ImpostaFormeOpzioni(const QString& tabella, const QString& colonna,
                                                             const QString& forma)
{
    std::vector<std::pair<QString, QString>> esclusi;
    const std::optional<RigheLette> l = LeggiIstruzione(
        DBApplicazioni, CLasseDataBase::CreaSQLWhere(tabella, colonna + QStringLiteral("_Opz"),
                                                     colonna + QStringLiteral(" = ") + SqlTesto(forma)));
    if (!l || l->Vuota())
        return esclusi;
    const QVariant& v = ValoreIn(l->righe.front(), 0);
    const QString codici = TestoValore(v);
    // Emptied only once a row is found, so a failed or empty read keeps the options already
    // chosen.
    OpzioniRiduttore = {};
    size_t posto = 0;
    for (qint16 k = 1; k <= static_cast<qint16>(OpzioniRiduttore.size()); ++k) {
        const QString codice = SottoStringaBarra(codici, k);
        // The first empty part ends the reading, so codes after a gap are not taken.
        if (codice.isEmpty())
            break;
        QString escludente;
        for (const auto& [a, b] : OpzioniRiduttoreEsclusive()) {
            // Each pair is tried in both directions. If X and Y exclude each other, "X/Y/Z" puts X
            // and Z in slots 0 and 1 and returns Y with X.
            const QString altro = codice == a ? b : codice == b ? a : QString();
            // The emptiness test is needed because unused slots are empty and would match an empty
            // altro, which would exclude every code.
            if (!altro.isEmpty() && std::find(OpzioniRiduttore.begin(), OpzioniRiduttore.end(), altro) != OpzioniRiduttore.end())
                escludente = altro;
        }
        if (escludente.isEmpty())
            OpzioniRiduttore[posto++] = codice;
        else
            esclusi.emplace_back(codice, escludente);
    }
    return esclusi;
}

QString ChiaveAlberiMotoriduttori(const RecSelezioneCorrente& corrente)
{
    return corrente.TipoRiduttore + corrente.Uscita;
}

QString ChiaveAlberiRiduttori(const RecSelezione& riga, const QString& serie)
{
    // The last character goes before the blank is looked for. A KZ type "X 50B" with form "FA"
    // gives "X50FA".
    QString tipo = riga.Tipo.left(qMax<qsizetype>(0, riga.Tipo.size() - 1));
    if (serie == QLatin1String("KZ")) {
        const qsizetype spazio = tipo.indexOf(u' ');
        if (spazio >= 0)
            tipo.remove(spazio, 1);
    }
    if (serie == QLatin1String("A"))
        return tipo + riga.SecondaForma + riga.FormaUscita;
    return tipo + riga.FormaUscita;
}

QStringList LeggiAlberiCavi(const QString& chiave)
{
    const std::optional<RigheLette> l = LeggiIstruzione(
        DBSerie, CLasseDataBase::CreaSQLWhere(QStringLiteral("AlberiCavo"), QStringLiteral("*"),
                                              QStringLiteral("Tipo = ") + SqlTesto(chiave)));
    QStringList diametri;
    if (!l || l->Vuota())
        return diametri;
    const std::vector<QVariant>& riga = l->righe.front();
    for (int c = 1; c <= 3; ++c) {
        const QString d = TestoValore(ValoreIn(riga, c)).trimmed();
        // Skipped columns close up, so an index into the list counts offered diameters and not
        // catalogue columns.
        if (!d.isEmpty())
            diametri << d;
    }
    return diametri;
}

int AlberoDaScegliere(const QStringList& diametri, const QString& albero)
{
    if (diametri.isEmpty())
        return -1;
    // The diameter is compared as text, so "30" does not match "30,0" and falls back to index 0.
    const int i = albero.isEmpty() ? -1 : static_cast<int>(diametri.indexOf(albero));
    return i < 0 ? 0 : i;
}

void ScegliAlbero(RecSelezione& riga, const QString& diametro, int indice, bool listaMotoriduttori)
{
    riga.Albero = diametro;
    // On the gear-unit list SceltaUscita keeps its former value.
    if (listaMotoriduttori)
        riga.SceltaUscita = indice == 0 ? qint16(-1) : qint16(0);
}

int PuntiDidascaliaAlbero(const QString& didascalia)
{
    return didascalia.size() < 3 ? 8 : 7;
}

bool LimitatoreOfferto(const QString& uscita, qint16 grandezza)
{
    // Both limits belong to the range: 44 and 86 are offered, 43 and 87 are not.
    return uscita != QLatin1String("FR") && grandezza >= 44 && grandezza <= 86;
}

bool LimitatoreLegatoAlLato(const RecSelezione& riga)
{
    return (riga.TipoForma.contains(QLatin1String("49")) || riga.TipoForma.contains(QLatin1String("44")))
           && riga.FormaUscita == QLatin1String("FA") && !riga.Limitatore.isEmpty() && !riga.Uscita.Flangia.isEmpty();
}

QString CodiceLimitatore(int posizione)
{
    // Any position other than 1 gives "L2".
    return posizione == 1 ? QStringLiteral("L1") : QStringLiteral("L2");
}

void ImpostaLatoFlangiaKZ(RecSelezione& riga, int lato)
{
    const QString s = QString::number(lato);
    riga.Uscita.LatiFlangia = s;
    // A KZ offer carries positions and no sizes, so the side 1 size is zeroed. Flangia holds the
    // side digit here, not a type letter.
    riga.Uscita.QuotaFlangia1 = 0;
    riga.Uscita.Flangia = s;
}

int LatoFlangiaKZ(const QString& posizione, const RecSelezione& riga)
{
    const bool offre1 = posizione.contains(u'1');
    const bool offre2 = posizione.contains(u'2');
    const QString& lati = riga.Uscita.LatiFlangia;
    // A row on both sides ends on side 2, the box ticked last.
    if (!riga.Uscita.Flangia.isEmpty()) {
        if (lati.contains(u'2') && offre2)
            return 2;
        if (lati.contains(u'1') && offre1)
            return 1;
    }
    // Reached when the row has no flange or its side is not offered: a row on "2" with posizione
    // "1" goes to side 1.
    return offre1 ? 1 : offre2 ? 2 : 0;
}
