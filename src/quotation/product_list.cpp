#include "quotation/product_list.h"

#include <QFont>
#include <QFontMetricsF>

#include "foundation/environment.h"
#include "quotation/quotation_items.h"
#include "summary/saved_list_page.h"
#include "summary/summary_state.h"

namespace {

// Blanks off both ends, as the list's texts were trimmed (tabs and line ends stay).
QString TogliSpazi(const QString& testo)
{
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (inizio < fine && testo[inizio] == QLatin1Char(' '))
        ++inizio;
    while (fine > inizio && testo[fine - 1] == QLatin1Char(' '))
        --fine;
    return testo.mid(inizio, fine - inizio);
}

QString ASinistra(const QString& testo, int larghezza)
{
    return testo.left(larghezza).leftJustified(larghezza, QLatin1Char(' '));
}

QString ADestra(const QString& testo, int larghezza)
{
    return testo.size() >= larghezza ? testo.left(larghezza) : testo.rightJustified(larghezza, QLatin1Char(' '));
}

QString PrimaRiga(const QString& testo)
{
    qsizetype fine = testo.size();
    for (qsizetype i = 0; i < testo.size(); ++i)
        if (testo[i] == QLatin1Char('\n') || testo[i] == QLatin1Char('\r')) {
            fine = i;
            break;
        }
    return testo.left(fine);
}

// One trailing carriage return, then one trailing line feed, off the text.
QString SenzaFineRiga(QString testo)
{
    if (testo.endsWith(QLatin1Char('\r')))
        testo.chop(1);
    if (testo.endsWith(QLatin1Char('\n')))
        testo.chop(1);
    return testo;
}

QString Spazi(int n)
{
    return QString(n, QLatin1Char(' '));
}

} // namespace

std::vector<RigaProdotto> ProdottiOfferta()
{
    const ListaRiassunto& lista = ListaSalvata();
    std::vector<RigaProdotto> prodotti;
    for (int riga = 1; riga <= lista.NumeroRighe(); ++riga) {
        if (!RigaInListaProdotti(riga, ModoStampaLista, RigheDaStampare))
            continue;
        const RigaLista& r = lista.Riga(riga);
        prodotti.push_back({r.codice, r.designazione, r.quantita});
    }
    return prodotti;
}

RigaStampaProdotto RigaStampaListaProdotti(const RigaProdotto& prodotto)
{
    const QString designazione = SenzaFineRiga(TogliSpazi(prodotto.designazione));
    const qsizetype lf = designazione.indexOf(QLatin1Char('\n'));
    RigaStampaProdotto stampa;
    const QString prima = lf >= 0 ? designazione.left(lf) : designazione;
    // The character after the line feed is the carriage return of the list's designations.
    stampa.accessori = lf >= 0 ? designazione.mid(lf + 2) : QString();
    stampa.riga = ASinistra(PrimaRiga(prodotto.codice), 21) + ASinistra(prima, 100) + ADestra(prodotto.quantita, 5);
    return stampa;
}

QString RigaAccessoriListaProdotti(const QString& accessori)
{
    return Spazi(21) + accessori;
}

QString TitoloListaProdotti(qint32 lingua)
{
    switch (lingua) {
    case LinguaItaliano: return QStringLiteral("Lista  selezioni");
    case LinguaInglese: return QStringLiteral("List of selections");
    default: return {};
    }
}

QString IntestazioneListaProdotti(qint32 lingua)
{
    switch (lingua) {
    case LinguaItaliano:
        return QStringLiteral("Code") + Spazi(22) + QStringLiteral("Designazione") + Spazi(116) + QStringLiteral("Q.tà");
    case LinguaTedesco:
        return QStringLiteral("Code") + Spazi(22) + QStringLiteral("Bezeichnung") + Spazi(105) + QStringLiteral("Q.tà");
    default:
        return QStringLiteral("Code") + Spazi(16) + QStringLiteral("Product designation") + Spazi(127) +
               QStringLiteral("Q.ty");
    }
}

AltezzeRigheLista MisuraRigheLista()
{
    // Sizes in twips (20 to the point), so the heights come out in twips too.
    auto altezza = [](int punti) {
        QFont font(QStringLiteral("Courier"));
        font.setStyleHint(QFont::TypeWriter);
        font.setPixelSize(punti * 20);
        font.setBold(true);
        return QFontMetricsF(font).lineSpacing();
    };
    return {altezza(8), altezza(10)};
}

double InizioRigheListaProdotti(qint32 lingua, const AltezzeRigheLista& altezze)
{
    double y = 1200;
    if (!TitoloListaProdotti(lingua).isEmpty())
        y += altezze.piccola;
    y += 2 * altezze.piccola;   // the empty line and the header
    return y + altezze.normale; // the empty line in the products' size
}

std::vector<int> ImpaginaListaProdotti(const std::vector<RigaProdotto>& prodotti, qint32 lingua,
                                       double altezzaPagina, const AltezzeRigheLista& altezze)
{
    std::vector<int> inizi{0};
    const double inizio = InizioRigheListaProdotti(lingua, altezze);
    double y = inizio;
    for (size_t i = 0; i < prodotti.size(); ++i) {
        y += altezze.normale;
        if (!RigaStampaListaProdotti(prodotti[i]).accessori.isEmpty())
            y += altezze.normale;
        if (y > altezzaPagina - 1500 && i + 1 < prodotti.size()) {
            inizi.push_back(static_cast<int>(i + 1));
            y = inizio;
        }
    }
    return inizi;
}

QString EtichettaFoglioLista(int numeroPagina, int foglio, const QString& totale)
{
    QString numero = QString::number(numeroPagina);
    if (foglio > 0)
        numero += QChar(QLatin1Char('a').unicode() + foglio - 1);
    return numero + QLatin1Char('/') + totale;
}

QString IntestazioneAnteprimaLista(qint32 lingua, int larghezza)
{
    switch (lingua) {
    case LinguaItaliano:
        return ASinistra(QStringLiteral("Code"), 11) + ASinistra(QStringLiteral("Designazione"), larghezza + 6) +
               QStringLiteral("Q.ta");
    case LinguaInglese:
    case LinguaFrancese:
        return ASinistra(QStringLiteral("Code"), 11) + ASinistra(QStringLiteral("Designation"), larghezza + 6) +
               QStringLiteral("Q.ty");
    case LinguaTedesco:
        return ASinistra(QStringLiteral("Code"), 11) + ASinistra(QStringLiteral("Bezeichnung"), larghezza + 4) +
               QStringLiteral("Q.ty");
    default:
        return {};
    }
}

namespace {

// The first line of a designation as the preview shows it.
QString DesignazioneAnteprima(const QString& designazione, int larghezza)
{
    QString d = TogliSpazi(ASinistra(designazione, larghezza));
    if (!d.isEmpty()) {
        d = SenzaFineRiga(d);
        const qsizetype lf = d.indexOf(QLatin1Char('\n'));
        if (lf >= 0)
            d.truncate(lf);
    }
    return d;
}

} // namespace

QString RigaAnteprimaLista(const RigaProdotto& prodotto, int larghezza)
{
    const QString codice = prodotto.codice.isEmpty() ? Spazi(11) : ASinistra(prodotto.codice, 10) + QLatin1Char(' ');
    return codice + ASinistra(DesignazioneAnteprima(prodotto.designazione, larghezza), larghezza) +
           ADestra(prodotto.quantita, 7) + Spazi(2);
}

QString AnteprimaListaProdotti(const std::vector<RigaProdotto>& prodotti, qint32 lingua)
{
    int larghezza = 48;
    for (const RigaProdotto& p : prodotti)
        larghezza = std::max(larghezza, static_cast<int>(DesignazioneAnteprima(p.designazione, int(p.designazione.size())).size()));
    QString testo = IntestazioneAnteprimaLista(lingua, larghezza) + QStringLiteral("\n\n");
    for (const RigaProdotto& p : prodotti)
        testo += RigaAnteprimaLista(p, larghezza) + QLatin1Char('\n');
    return testo;
}
