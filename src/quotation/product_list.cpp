/*
 * Turns the quoted rows of the saved list into fixed-width text, once for the printed sheets and
 * once for the composer's preview. ProdottiOfferta collects the rows; the printed side builds each
 * product's lines, counts them, and uses that count with the measured line heights to choose where
 * sheets break. The preview is a separate path with its own column widths, and it leaves the
 * accessories out. Both count characters, so their columns line up only in a monospaced font. A
 * change to the layout of a printed product has to be carried into the line count and the header.
 */
#include "quotation/product_list.h"

#include <QFont>
#include <QFontMetricsF>

#include <map>
#include <memory>
#include <optional>

#include "document_pages/page_inputs.h"
#include "foundation/database.h"
#include "foundation/environment.h"
#include "foundation/numbers.h"
#include "quotation/quotation_items.h"
#include "selection_state/saved_list.h"
#include "selection_state/snapshot.h"
#include "startup/startup.h"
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
    // Cut first and then padded, so the result is exactly `larghezza` characters and the next
    // column starts where it should.
    return testo.left(larghezza).leftJustified(larghezza, QLatin1Char(' '));
}

QString ADestra(const QString& testo, int larghezza)
{
    return testo.size() >= larghezza ? testo.left(larghezza) : testo.rightJustified(larghezza, QLatin1Char(' '));
}

QString PrimaRiga(const QString& testo)
{
    // Either line end stops the text, whichever comes first; without one the whole text is kept.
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
    // The order matters: the list breaks lines with line feed then carriage return, so the return
    // is the last character and has to go first.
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
    // Each row's accessories named from its own series' catalogue, opened once a series.
    std::map<QString, std::unique_ptr<CLasseDataBase>> cataloghi;
    // The list's rows are numbered from 1.
    for (int riga = 1; riga <= lista.NumeroRighe(); ++riga) {
        if (!RigaInListaProdotti(riga, ModoStampaLista, RigheDaStampare))
            continue;
        const RigaLista& r = lista.Riga(riga);
        RigaProdotto prodotto{r.codice, r.designazione, r.quantita};
        bool ok = false;
        const int numero = r.numero.toInt(&ok);
        // A row whose number is not numeric, or which has no stored snapshot, keeps an empty
        // accessory list; RigaStampaListaProdotti then falls back on the text stored with the
        // designation.
        if (const std::optional<RecIstantaneaSelezione> s = ok ? RigaListaMemorizzata(NomeListaLavoro(), numero) : std::nullopt) {
            // The first row of a series inserts an empty pointer here, which the next lines fill;
            // later rows of that series reuse the open catalogue.
            std::unique_ptr<CLasseDataBase>& db = cataloghi[s->Serie];
            if (!db) {
                db = std::make_unique<CLasseDataBase>();
                CollegaCatalogoSerie(*db, s->Serie);
            }
            const AccessoriIstantanea a = LeggiAccessoriIstantanea(*s);
            prodotto.accessori = NomiAccessoriStampati(*db, a.descrizioni, a.codici);
        }
        prodotti.push_back(std::move(prodotto));
    }
    for (auto& [serie, db] : cataloghi)
        if (db->Collegato())
            db->Scollega();
    return prodotti;
}

namespace {

constexpr int kCampoCodice = 21;
constexpr int kCampoDesignazione = 100;
constexpr int kQuantitaMinima = 5;

// A code in pieces of at most one less than its field (a blank always parts it from
// the designation), each broken after the last hyphen, blank or slash that fits.
QStringList PezziCodice(const QString& codice)
{
    constexpr int massimo = kCampoCodice - 1;
    QStringList pezzi;
    QString resto = codice;
    while (resto.size() > massimo) {
        // Used when no break character fits: a code of 22 letters becomes pieces of 20 and 2.
        qsizetype taglio = massimo;
        // Searches backwards for the last break that fits. "ABCDEFGHIJ-KLMNOPQRSTUV" (23
        // characters) has its hyphen at index 10, so the cut is at 11 and the hyphen stays with
        // the first piece. Index 0 is not tried, as it would leave a piece of one character.
        for (qsizetype i = massimo - 1; i > 0; --i)
            if (resto[i] == QLatin1Char('-') || resto[i] == QLatin1Char(' ') || resto[i] == QLatin1Char('/')) {
                taglio = i + 1;
                break;
            }
        pezzi << resto.left(taglio).trimmed();
        resto = resto.mid(taglio);
    }
    // The rest is added even when empty, so the list has at least one piece and the caller's
    // takeFirst is valid.
    pezzi << resto;
    return pezzi;
}

} // namespace

RigaStampaProdotto RigaStampaListaProdotti(const RigaProdotto& prodotto, int larghezzaQuantita)
{
    // Trailing blanks go first, then the line end, so a designation with a break but no
    // accessories after it yields no empty accessory line.
    const QString designazione = SenzaFineRiga(TogliSpazi(prodotto.designazione));
    const qsizetype lf = designazione.indexOf(QLatin1Char('\n'));
    RigaStampaProdotto stampa;
    // The decimal mark of the pages that follow ("3,5"), whatever mark the row was stored with.
    const QString prima = ConSeparatoreDecimale(lf >= 0 ? designazione.left(lf) : designazione);
    // The character after the line feed is the carriage return of the list's designations.
    stampa.accessori = prodotto.accessori;
    // Catalogue names take precedence over the stored text. In "Pump\n\rSeal" the line feed is at
    // 4, so the accessories start at 6; the size check covers a text that ends at the break.
    if (stampa.accessori.isEmpty() && lf >= 0 && lf + 2 < designazione.size())
        stampa.accessori << designazione.mid(lf + 2);
    QStringList codice = PezziCodice(PrimaRiga(prodotto.codice));
    const int quantita = std::max(kQuantitaMinima, larghezzaQuantita);
    // The quantity is padded but not cut, so one wider than the column lengthens the line. At the
    // least width a line has 21 + 100 + 5 = 126 characters.
    stampa.riga = ASinistra(codice.takeFirst(), kCampoCodice) + ASinistra(prima, kCampoDesignazione) +
                  prodotto.quantita.rightJustified(quantita, QLatin1Char(' '));
    stampa.seguitoCodice = codice;
    return stampa;
}

int RigheStampaProdotto(const RigaStampaProdotto& riga)
{
    // ImpaginaListaProdotti reserves height by this count, so it must equal the lines really
    // printed for the product.
    return 1 + static_cast<int>(riga.seguitoCodice.size()) + static_cast<int>(riga.accessori.size());
}

int LarghezzaQuantitaLista(const std::vector<RigaProdotto>& prodotti)
{
    // The result belongs in both RigaStampaListaProdotti and IntestazioneListaProdotti; with
    // different widths the caption would no longer end over its column.
    int larghezza = kQuantitaMinima;
    for (const RigaProdotto& p : prodotti)
        larghezza = std::max(larghezza, static_cast<int>(p.quantita.size()));
    return larghezza;
}

QString RigaAccessoriListaProdotti(const QString& accessori)
{
    return Spazi(kCampoCodice) + accessori;
}

QString TitoloListaProdotti(qint32 lingua)
{
    switch (lingua) {
    case LinguaItaliano: return QStringLiteral("Lista  selezioni");
    case LinguaInglese: return QStringLiteral("List of selections");
    case LinguaFrancese: return QStringLiteral("Liste des sélections");
    case LinguaTedesco: return QStringLiteral("Auswahlliste");
    default: return {};
    }
}

QString IntestazioneListaProdotti(qint32 lingua, int larghezzaQuantita)
{
    struct Didascalie {
        const char16_t* codice;
        const char16_t* designazione;
        const char16_t* quantita;
    };
    // English captions also serve a language not named below, though TitoloListaProdotti gives
    // such a language no title.
    Didascalie d{u"Code", u"Product designation", u"Q.ty"};
    if (lingua == LinguaItaliano)
        d = {u"Codice", u"Designazione", u"Q.tà"};
    else if (lingua == LinguaFrancese)
        d = {u"Code", u"Désignation", u"Qté"};
    else if (lingua == LinguaTedesco)
        d = {u"Code", u"Bezeichnung", u"Menge"};
    // Columns of the products' size in characters of the header's size (10 to 8 points).
    auto colonna = [](int caratteri) { return qRound(caratteri * 1.25); };
    const QString quantita = QString::fromUtf16(d.quantita);
    // The right edge is rounded once from the full width, so the columns' rounding errors do not
    // add up. With a quantity of 5 it is 126 * 1.25 = 157.5, rounded to 158; the code takes 26,
    // the designation 128 and "Q.ty" the last 4.
    const int fine = colonna(kCampoCodice + kCampoDesignazione + std::max(kQuantitaMinima, larghezzaQuantita));
    return ASinistra(QString::fromUtf16(d.codice), colonna(kCampoCodice)) +
           QString::fromUtf16(d.designazione).leftJustified(fine - colonna(kCampoCodice) - quantita.size(), u' ') +
           quantita;
}

AltezzeRigheLista MisuraRigheLista()
{
    // Sizes in twips (20 to the point), so the heights come out in twips too.
    auto altezza = [](int punti) {
        QFont font(QStringLiteral("Courier"));
        font.setStyleHint(QFont::TypeWriter);
        // The pixel size stands for twips here: 8 points give 160 and 10 points give 200.
        font.setPixelSize(punti * 20);
        font.setBold(true);
        return QFontMetricsF(font).lineSpacing();
    };
    return {altezza(8), altezza(10)};
}

double InizioRigheListaProdotti(qint32 lingua, const AltezzeRigheLista& altezze)
{
    double y = 1200;
    // A language without a title takes no line for it, so its products start higher. With heights
    // of 180 and 220 they start at 1960 with a title and at 1780 without.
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
        // The default quantity width is enough here, since it changes a line's length but not the
        // number of lines.
        const double riga = altezze.normale * RigheStampaProdotto(RigaStampaListaProdotti(prodotti[i]));
        // A row of several lines that would run into the footer opens the next sheet.
        if (y > inizio && y + riga > kPiedeListaTwips) {
            inizi.push_back(static_cast<int>(i));
            y = inizio;
        }
        y += riga;
        // Example with a start of 1960, lines of 220 and a page of 11900: after 39 single lines y
        // is 10540, past 10400, so index 39 opens the next sheet. Had the 39th product three
        // lines, it would reach 10980, past the footer at 10550, and index 38 would open it
        // instead.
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
    // Sheets count from 0: the first has no letter, sheet 1 gets "a" and sheet 2 gets "b".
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
    // The cut to `larghezza` counts the raw text, leading blanks included; the padding it may add
    // is trimmed off again, so the result can be shorter than the column.
    QString d = TogliSpazi(ASinistra(designazione, larghezza));
    if (!d.isEmpty()) {
        d = SenzaFineRiga(d);
        const qsizetype lf = d.indexOf(QLatin1Char('\n'));
        if (lf >= 0)
            d.truncate(lf);
    }
    return ConSeparatoreDecimale(d);
}

} // namespace

QString RigaAnteprimaLista(const RigaProdotto& prodotto, int larghezza)
{
    // A code is cut to 10 characters so that a blank always parts it from the designation.
    const QString codice = prodotto.codice.isEmpty() ? Spazi(11) : ASinistra(prodotto.codice, 10) + QLatin1Char(' ');
    return codice + ASinistra(DesignazioneAnteprima(prodotto.designazione, larghezza), larghezza) +
           ADestra(prodotto.quantita, 7) + Spazi(2);
}

QString AnteprimaListaProdotti(const std::vector<RigaProdotto>& prodotti, qint32 lingua)
{
    int larghezza = 48;
    // Each designation is measured with its own full length as the limit, so nothing is cut before
    // the widest is known.
    for (const RigaProdotto& p : prodotti)
        larghezza = std::max(larghezza, static_cast<int>(DesignazioneAnteprima(p.designazione, int(p.designazione.size())).size()));
    // The two line feeds are added even when the language has no header, so the products start on
    // the third line either way.
    QString testo = IntestazioneAnteprimaLista(lingua, larghezza) + QStringLiteral("\n\n");
    for (const RigaProdotto& p : prodotti)
        testo += RigaAnteprimaLista(p, larghezza) + QLatin1Char('\n');
    return testo;
}
