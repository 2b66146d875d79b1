/*
 * Ties each series code to its element of StatiSerie and its first row of RigheConfronto, and
 * converts between codes, indexes and label captions. One constant table answers the index lookups
 * in both directions, so the two numberings cannot drift apart. The reset functions rebind the
 * labels and invalidate rows in the shared records.
 */
#include "data_panel/comparison_store.h"

Array1<RecSerieConfrontata, 6> SerieConfrontate;

namespace {

// Clamps the index to 0..4, so -1 gives 0 and 7 gives 4, and a label lookup stays inside its
// array.
size_t Posto(qint16 indice)
{
    return static_cast<size_t>(indice < 0 ? 0 : (indice > 4 ? 4 : indice));
}

struct VoceSerie {
    const char* codice;
    int stato;
    int riga;
};

// The two numberings differ: A is state 1 but starts at row 7. First rows are two apart, leaving a
// second row for each series.
constexpr VoceSerie Serie[] = {{"A", 1, 7}, {"S", 2, 5}, {"C", 3, 1}, {"F", 4, 3}, {"KZ", 5, 9}};

const VoceSerie* Cerca(const QString& serie)
{
    for (const VoceSerie& v : Serie)
        if (serie == QLatin1String(v.codice))
            return &v;
    return nullptr;
}

} // namespace

int IndiceStatoSerie(const QString& serie)
{
    const VoceSerie* v = Cerca(serie);
    return v ? v->stato : 0;
}

int PrimaRigaConfronto(const QString& serie)
{
    const VoceSerie* v = Cerca(serie);
    return v ? v->riga : 0;
}

QString SerieDiIndice(int indice)
{
    for (const VoceSerie& v : Serie)
        if (v.stato == indice)
            return QString::fromLatin1(v.codice);
    return {};
}

EtichettePannello::EtichettePannello()
{
    confronto[4] = {QStringLiteral("Dummy"), true};
    confrontoPam[4] = {QStringLiteral("Dummy"), true};
}

DidascaliaConfronto& EtichettePannello::Etichetta(EtichettaConfronto e)
{
    return Lista(e.riduttori)[Posto(e.indice)];
}

const DidascaliaConfronto& EtichettePannello::Etichetta(EtichettaConfronto e) const
{
    return (e.riduttori ? confrontoPam : confronto)[Posto(e.indice)];
}

bool DidascaliaSerieMemorizzata(const QString& didascalia)
{
    return didascalia.size() > LunghezzaDidascaliaNuova;
}

QString DidascaliaSerie(const QString& serie, bool riduttori)
{
    QString d = QStringLiteral("SERIE ") + serie;
    // The blank makes "SERIE C " as long as "SERIE KZ", 8 characters, so appended columns start at
    // the same position.
    if (!riduttori && serie.size() == 1)
        d += u' ';
    return d;
}

QString SerieDidascalia(const QString& didascalia)
{
    // Only the start is compared, so a caption that already carries columns still yields its
    // series.
    for (const char* s : {"C", "F", "S", "A", "KZ"}) {
        const QString serie = QString::fromLatin1(s);
        if (didascalia.startsWith(QStringLiteral("SERIE ") + serie))
            return serie;
    }
    return {};
}

void ImpostaLabelSerieConfronta()
{
    // Entries 2 to 5 keep their series here; only their labels are bound again.
    SerieConfrontate[1].Serie.clear();
    for (qint16 k = 1; k <= 5; ++k)
        SerieConfrontate[static_cast<size_t>(k)].Etichetta = {false, static_cast<qint16>(k - 1)};
    SerieConfrontate[6] = {QString(), {false, 4}};
}

void AzzeraDatiValidi()
{
    RigheSelezione[1].Valida = 0;
    RigheSelezione[2].Valida = 0;
    for (size_t k = 1; k <= 10; ++k)
        RigheConfronto[k].Valida = 0;
}
