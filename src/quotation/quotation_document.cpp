#include "quotation/quotation_document.h"

#include "quotation/drawing_failures.h"

#include <QDir>

#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

#include "selection_state/application_record.h"
#include "document_pages/page_painter.h"
#include "document_pages/pages.h"
#include "drawings/dimension_drawings.h"
#include "drawings/position_drawings.h"
#include "drawings/template_fill.h"
#include "foundation/archive.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "foundation/language.h"
#include "startup/kept_catalogues.h"
#include "startup/series_pictures.h"
#include "foundation/ui_services.h"
#include "foundation/working_file.h"
#include "quotation/drawing_rows.h"
#include "quotation/quotation_items.h"
#include "quotation/quotation_state.h"
#include "selection_state/records.h"

namespace {

// Stands for the page number while the pages are made: the total is known only when
// every item has been made.
const QString SegnapostoTitolo = QStringLiteral("\u0001#\u0001");

QString FileTemporaneo(const QString& nome)
{
    return CercaFileInCartella(PathProgramma, QStringLiteral("Disegni/TMP/") + nome);
}

QString FileDatiWmf(const QString& nome)
{
    return CercaFileInCartella(PathDati, QStringLiteral("Disegni/WMF/") + nome);
}

// A copy of the page with its page-number line written.
PaginaDocumento ConTitolo(const PaginaDocumento& pagina, const QString& titolo)
{
    PaginaDocumento copia(pagina.Nome(), pagina.Cornice());
    copia.errore = pagina.errore;
    for (ElementoPagina e : pagina.Elementi()) {
        if (e.tipo == ElementoPagina::Tipo::Testo && e.testo == SegnapostoTitolo)
            e.testo = titolo;
        copia.Aggiungi(std::move(e));
    }
    return copia;
}

class Preparazione {
public:
    Preparazione(DocumentoOfferta& doc, const OpzioniPreparazione& opzioni) : doc_(doc), opzioni_(opzioni) {}

    bool Interrotta() const { return doc_.interrotta; }
    void ImpostaElemento(const QString& contesto) { contesto_ = contesto; }

    // Asks what to do about a problem; false when the preparation must end.
    SceltaProblema Problema(const QString& descrizione)
    {
        const QString testo = contesto_.isEmpty() ? descrizione : contesto_ + QStringLiteral(": ") + descrizione;
        const SceltaProblema scelta = opzioni_.problema ? opzioni_.problema(testo) : ChiediProblemaStampa(testo);
        if (scelta == SceltaProblema::Interrompi)
            doc_.interrotta = true;
        else if (scelta == SceltaProblema::Salta)
            doc_.mancanze << testo;
        return scelta;
    }

    // A picture file; an empty picture when it was skipped or the run stopped. A
    // picture its archive holds that the temporary folder could not take is listed by
    // that cause (a full disk), not asked about as a picture that cannot be read.
    ImmagineOfferta Immagine(const QString& percorso, const QString& nome, const QString& causa = {})
    {
        // The session folder refuses every picture alike: trying again would not help,
        // and a question for each would be a box for each.
        if (percorso.isEmpty() && !causa.isEmpty() && !Interrotta()) {
            doc_.immaginiNonEstratte << (contesto_.isEmpty() ? causa : contesto_ + QStringLiteral(": ") + causa);
            return {};
        }
        while (!Interrotta()) {
            QString errore;
            if (std::optional<ImmagineOfferta> immagine = ImmagineOfferta::DaFile(percorso, &errore))
                return *immagine;
            const QString cosa = percorso.isEmpty() && !causa.isEmpty()
                                     ? causa
                                     : LeggiMessaggio(QStringLiteral("OFFERTA MES IMMAGINE"), false) + QLatin1Char(' ')
                                           + (percorso.isEmpty() ? nome : errore);
            if (Problema(cosa) != SceltaProblema::Riprova)
                break;
        }
        return {};
    }

    // A quotation page; none when the run stopped. A page drawn in part is kept when
    // the user goes on without the rest.
    std::optional<PaginaDocumento> Pagina(const std::function<PaginaDocumento()>& crea)
    {
        while (!Interrotta()) {
            PaginaDocumento pagina = crea();
            if (pagina.errore.isEmpty())
                return pagina;
            const QString cosa = LeggiMessaggio(QStringLiteral("OFFERTA MES PAGINA"), false) + QLatin1Char(' ') +
                                 pagina.Nome() + QStringLiteral(" - ") + pagina.errore;
            const SceltaProblema scelta = Problema(cosa);
            if (scelta == SceltaProblema::Salta)
                return pagina;
        }
        return std::nullopt;
    }

private:
    DocumentoOfferta& doc_;
    const OpzioniPreparazione& opzioni_;
    QString contesto_;
};

void ParametriElemento(PaginaOfferta& p, qint32 numero, int elemento)
{
    const bool serieA = StatoSelezione.Serie == QLatin1String("A");
    p.elemento = elemento;
    p.rigaLista = numero;
    p.designazione = SelezioneCorrente.DesignazioneRiduttore;
    p.margine = StatoSelezione.Serie == QLatin1String("F") ? 1100 : 600;
    p.parte3Destra = serieA && SelezioneCorrente.LatiFlangia == QLatin1String("2");
    p.parte4Destra = serieA && SelezioneCorrente.LatiFlangia != QLatin1String("1");
}

// The drawing, accessory and shrink-disc pages of the current item.
void PagineDisegni(Preparazione& prep, DocumentoOfferta& doc, const DatiPagineOfferta& dati, const QString& pie,
                   const PaginaOfferta& base, const QStringList& altriNonCreati)
{
    // What the drawing makers tell of a failure is said once, on this item's page and
    // at the end (drawing_failures.h).
    QStringList nonCreati = altriNonCreati;
    QStringList fuoriScala;
    DisegniAccessoriElemento accessori;
    {
        // Both collect while they live: never const.
        MessaggiTrattenuti trattenuti;
        RifiutiScala rifiuti;
        QString causa;
        const qint16 parti = CreaDisegniQuotati(ConfigMotore.Esecuzione, ConfigMotore.Freno, &causa);
        NumeroDisegnoOfferta = parti;
        if (parti == 0) {
            // The catalogue's cause, when it is one, said with it: held back, the
            // maker's own message would reach the log only.
            nonCreati << DisegnoQuotatoNonCreato() + (causa.isEmpty() ? QString() : QStringLiteral(" (") + causa + u')');
        }
        const qsizetype prima = trattenuti.Testi().size();
        accessori = DisegniAccessoriOfferta();
        FileDisegniAccessori = accessori.File();
        nonCreati << trattenuti.Testi().mid(prima);
        fuoriScala = rifiuti.Modelli();
    }
    const QString elemento = QString::number(base.rigaLista) + QStringLiteral(" - ") + base.designazione + QStringLiteral(": ");
    for (const QString& d : nonCreati)
        doc.disegniNonCreati << elemento + d;
    for (const QString& d : fuoriScala)
        doc.disegniFuoriScala << elemento + d;
    const qint16 parti = NumeroDisegnoOfferta;

    PaginaOfferta disegni = base;
    disegni.tipo = TipoPaginaOfferta::Disegni;
    const std::optional<PaginaDocumento> intestazione = prep.Pagina([&] {
        PaginaDocumento p = CreaPaginaIntestazione(SegnapostoTitolo, pie, dati, true, true);
        QStringList righe = nonCreati;
        for (const QString& modello : fuoriScala)
            righe << DisegnoFuoriScala(modello);
        ScriviDisegniNonCreati(p, righe);
        return p;
    });
    if (!intestazione)
        return;
    disegni.pagina = ImmagineOfferta::DaPagina(*intestazione);
    for (int k = 1; k <= std::min<int>(parti, 4) && !prep.Interrotta(); ++k) {
        const QString parte = FileParteDisegno(k, true);
        disegni.disegni.push_back(prep.Immagine(parte, parte));
    }
    doc.pagine.push_back(std::move(disegni));

    // Each part on the sheets after it under its own caption: the heading's accessory
    // block would name every part of the item over each of them.
    DatiPagineOfferta senzaAccessori = dati;
    senzaAccessori.AccessoriDisegni.clear();
    constexpr size_t kPerFoglio = 3;
    for (size_t primo = 0; primo < accessori.disegni.size() && !prep.Interrotta(); primo += kPerFoglio) {
        PaginaOfferta foglio = base;
        foglio.tipo = TipoPaginaOfferta::Accessori;
        const std::optional<PaginaDocumento> p =
            prep.Pagina([&] { return CreaPaginaIntestazione(SegnapostoTitolo, pie, senzaAccessori, false, true); });
        if (!p)
            return;
        foglio.pagina = ImmagineOfferta::DaPagina(*p);
        bool limitatore = false;
        for (size_t k = primo; k < std::min(primo + kPerFoglio, accessori.disegni.size()); ++k) {
            const DisegnoAccessorioOfferta& d = accessori.disegni[k];
            foglio.disegni.push_back(prep.Immagine(FileTemporaneo(d.file), d.file));
            foglio.didascalie.push_back(d.didascalia);
            limitatore = limitatore || d.disegno == DisegnoAccessorio::LimitatoreCoppia;
        }
        if (limitatore) {
            qint16 indice = 0;
            const QString file = FileBmpAggiuntivo(indice, SelezioneCorrente.Uscita);
            // An output without additional picture has nothing to show there.
            if (!file.isEmpty() && file.compare(QLatin1String("NULL"), Qt::CaseInsensitive) != 0) {
                const FileCercato f = TrovaFileBmpGif(file);
                foglio.aggiuntiva = prep.Immagine(f.percorso, file, f.causa);
            }
        }
        doc.pagine.push_back(std::move(foglio));
    }

    const QString& uscita = SelezioneCorrente.Uscita;
    if (StatoSelezione.Serie == QLatin1String("A") && (uscita == QLatin1String("US") || uscita == QLatin1String("NS")) &&
        !prep.Interrotta()) {
        PaginaOfferta calettatore = base;
        calettatore.tipo = TipoPaginaOfferta::Calettatore;
        // The page names the unit it belongs to, as every page of the item does.
        const std::optional<PaginaDocumento> p =
            prep.Pagina([&] { return CreaPaginaIntestazione(SegnapostoTitolo, pie, senzaAccessori, false, true); });
        if (!p)
            return;
        calettatore.pagina = ImmagineOfferta::DaPagina(*p);
        const QString nome = QStringLiteral("calettatore.wmf");
        calettatore.calettatore = prep.Immagine(FileDatiWmf(nome), nome);
        calettatore.didascalie.push_back(LeggiTestoBreve(QStringLiteral("OFFERTA CALETTATORE"), false));
        doc.pagine.push_back(std::move(calettatore));
    }
}

// The data sheet and the application page of the current item.
void PagineDati(Preparazione& prep, DocumentoOfferta& doc, const DatiPagineOfferta& dati, const QString& pie,
                const PaginaOfferta& base)
{
    PaginaOfferta scheda = base;
    scheda.tipo = TipoPaginaOfferta::SchedaDati;
    const std::optional<PaginaDocumento> p = prep.Pagina([&] { return CreaPaginaSelezione(SegnapostoTitolo, pie, dati); });
    if (!p)
        return;
    scheda.pagina = ImmagineOfferta::DaPagina(*p);
    // A drawing the item has none of (or that could not be made, listed with the
    // drawings not made) is left out without asking; each leaves only its own place empty.
    const QString posizione = FileDisegnoPosizione.isEmpty() ? QString() : FileTemporaneo(FileDisegnoPosizione);
    if (!posizione.isEmpty())
        scheda.posizione = prep.Immagine(posizione, FileDisegnoPosizione);
    const QString tappi = FileDisegnoLubrificante.isEmpty() ? QString() : FileTemporaneo(FileDisegnoLubrificante);
    if (!tappi.isEmpty() && !prep.Interrotta())
        scheda.lubrificazione = prep.Immagine(tappi, FileDisegnoLubrificante);
    if (!ConfigMotore.Leva.isEmpty()) {
        const QString nome = QStringLiteral("Freno") + ConfigMotore.Leva + QStringLiteral(".BMP");
        const FileCercato f = TrovaFileBmpGif(nome);
        scheda.leva = prep.Immagine(f.percorso, nome, f.causa);
    }
    doc.pagine.push_back(std::move(scheda));

    if (SelezioneDaApplicazione != -1 || prep.Interrotta())
        return;
    PaginaOfferta applicazione = base;
    applicazione.tipo = TipoPaginaOfferta::Applicazione;
    const std::optional<PaginaDocumento> a =
        prep.Pagina([&] { return CreaPaginaApplicazione(SegnapostoTitolo, pie, dati); });
    if (!a)
        return;
    applicazione.pagina = ImmagineOfferta::DaPagina(*a);
    const FileCercato schema = TrovaFileBmpGif(FileSchemaApplicazione);
    applicazione.schema = prep.Immagine(schema.percorso, FileSchemaApplicazione, schema.causa);
    const QString& codice = CodiceApplicazione;
    if (codice.contains(QLatin1String("TG")) || codice.contains(QLatin1String("SP")) || codice.contains(QLatin1String("TR"))) {
        // The chart tells its own failure and is then left out.
        const PaginaDocumento grafico = CreaGraficoS_T(TempoAvviamentoCarico, TempoFrenataCarico);
        if (grafico.errore.isEmpty())
            applicazione.grafico = ImmagineOfferta::DaPagina(grafico);
    }
    doc.pagine.push_back(std::move(applicazione));
}

void Numera(DocumentoOfferta& doc)
{
    int numero = 1;
    if (doc.lista)
        doc.numeroLista = numero++;
    for (PaginaOfferta& p : doc.pagine)
        p.numero = numero++;
    doc.totale = numero - 1;
    for (PaginaOfferta& p : doc.pagine) {
        p.etichetta = QString::number(p.numero) + QLatin1Char('/') + doc.Totale();
        if (const PaginaDocumento* pagina = p.pagina.Pagina())
            p.pagina = ImmagineOfferta::DaPagina(ConTitolo(*pagina, p.etichetta));
    }
}

} // namespace

namespace {

// Room the drawings keep from the heading's texts (2 mm).
constexpr double kDistanzaTesti = 120;
// A drawing's least distance from the paper's left edge (5 mm), for the values at its side.
constexpr double kDistanzaBordo = 284;
// The least height a drawing's values print at: 5 pt, and a little over, for a font
// taken to whole device pixels.
constexpr double kTestoLeggibile = 104;

// Where the texts of a heading page laid across a sheet `larghezza` twips wide
// stand: the bottom of the lowest text of its upper half (the blocks the drawings
// come under) and the top of the highest text of its lower half (the footer).
struct TestiIntestazione {
    double fineBlocchi = 0;
    double inizioPiede = std::numeric_limits<double>::infinity();
};

TestiIntestazione MisuraIntestazione(const ImmagineOfferta& intestazione, double larghezza)
{
    TestiIntestazione t;
    const PaginaDocumento* p = intestazione.Pagina();
    if (!p || p->Cornice().isEmpty())
        return t;
    const double scala = larghezza / p->Cornice().width();
    const double meta = p->Cornice().height() / 2.0;
    for (const ElementoPagina* e : p->Testi()) {
        const QRectF r = RettangoloTestoPagina(*e);
        if (r.isEmpty())
            continue;
        if (r.top() < meta)
            t.fineBlocchi = std::max(t.fineBlocchi, r.bottom() * scala);
        else
            t.inizioPiede = std::min(t.inizioPiede, r.top() * scala);
    }
    return t;
}

// Drawings stacked from `inizio` down, each `larghezze[k]` wide, made smaller all in
// the same proportion when they would run into the footer: their places and widths
// are the page's as long as they fit.
double ScalaPerStare(const std::vector<double>& altezze, double inizio, double fine)
{
    double totale = 0;
    for (double h : altezze)
        totale += h;
    const double spazio = fine - kDistanzaTesti - inizio;
    return totale > spazio && spazio > 0 ? spazio / totale : 1.0;
}

} // namespace

double Vicino(double valore)
{
    return std::nearbyint(valore);
}

SceltaProblema ChiediProblemaStampa(const QString& problema)
{
    const Risposta r = MsgBox(MessaggioProgramma("OFFERTA MES ERRORE STAMPANTE") + problema + QStringLiteral("\n\n") +
                                  LeggiMessaggio(QStringLiteral("OFFERTA MES SCELTA"), false),
                              Pulsanti::SiNoAnnulla, {}, IconaMessaggio::Avviso);
    switch (r) {
    case Risposta::Si: return SceltaProblema::Riprova;
    case Risposta::No: return SceltaProblema::Salta;
    default: return SceltaProblema::Interrompi;
    }
}

DocumentoOfferta PreparaOfferta(const SezioniOfferta& sezioni, const DatiPagineOfferta& dati, const QString& piePagina,
                                const std::vector<qint32>& elementi, const std::vector<RigaProdotto>& prodotti,
                                const OpzioniPreparazione& opzioni)
{
    // Each drawing archive opened once for the whole quotation (it collects them: not const).
    ArchiviAperti archivi;
    // Each caption and message read once, not once an item.
    const TestiTenuti testi;
    // A series' catalogue opened once while its items follow one another.
    const CataloghiTenuti cataloghi;
    // The folders that lack a drawing listed once, not once for each drawing.
    const CartelleTenute cartelle;
    const quint64 senzaSpazio = FileDiLavoroSenzaSpazio();
    DocumentoOfferta doc;
    doc.lingua = LinguaCorrente;
    doc.piePagina = piePagina;
    doc.lista = sezioni.listaProdotti;
    if (doc.lista)
        doc.prodotti = prodotti;
    Preparazione prep(doc, opzioni);
    const int n = static_cast<int>(elementi.size());
    auto avanza = [&](int fatti) {
        if (opzioni.avanzamento && !opzioni.avanzamento(fatti, n))
            doc.interrotta = true;
        return !doc.interrotta;
    };

    if (doc.lista) {
        const QString nome = QStringLiteral("logogroriz.WMF");
        doc.logoLista = prep.Immagine(FileDatiWmf(nome), nome);
    }
    if ((sezioni.copertina || sezioni.disegni || sezioni.datiTecnici) && !prep.Interrotta()) {
        const QString nome = QStringLiteral("logogroup.WMF");
        doc.logo = prep.Immagine(FileDatiWmf(nome), nome);
    }
    if (sezioni.copertina && !prep.Interrotta()) {
        // A long note goes on over further sheets: each counts as a page of the total.
        std::vector<PaginaDocumento> seguito;
        const std::optional<PaginaDocumento> copertina = prep.Pagina([&] {
            std::vector<PaginaDocumento> fogli = CreaPaginePresentazione(SegnapostoTitolo, piePagina, dati);
            seguito.assign(std::make_move_iterator(fogli.begin() + 1), std::make_move_iterator(fogli.end()));
            return std::move(fogli.front());
        });
        if (copertina) {
            seguito.insert(seguito.begin(), *copertina);
            for (const PaginaDocumento& foglio : seguito) {
                PaginaOfferta p;
                p.tipo = TipoPaginaOfferta::Copertina;
                p.pagina = ImmagineOfferta::DaPagina(foglio);
                doc.pagine.push_back(std::move(p));
            }
        }
    }

    for (int i = 0; i < n && (sezioni.disegni || sezioni.datiTecnici); ++i) {
        if (prep.Interrotta() || !avanza(i))
            break;
        const qint32 numero = elementi[static_cast<size_t>(i)];
        prep.ImpostaElemento({});
        bool letto = false;
        CauseDisegniMontaggio montaggio;
        while (!letto && !prep.Interrotta()) {
            letto = RipristinaSelezioneCaricata(numero, &montaggio);
            if (!letto && prep.Problema(LeggiMessaggio(QStringLiteral("OFFERTA MES ELEMENTO"), false) + QLatin1Char(' ') +
                                        QString::number(numero)) != SceltaProblema::Riprova)
                break;
        }
        if (!letto)
            continue;
        prep.ImpostaElemento(QString::number(numero) + QStringLiteral(" - ") + SelezioneCorrente.DesignazioneRiduttore);
        DatiPagineOfferta datiElemento = dati;
        datiElemento.AccessoriDisegni = TestoAccessoriSelezione();
        datiElemento.AccessoriDati = datiElemento.AccessoriDisegni;
        PaginaOfferta base;
        ParametriElemento(base, numero, i + 1);
        // A mounting-position or plug drawing not made is listed like the others.
        QStringList montaggioNonCreati;
        if (!montaggio.posizione.isEmpty())
            montaggioNonCreati << DisegnoNonCreato("FORM1 STAB F9") + QStringLiteral(" (") + montaggio.posizione + u')';
        if (!montaggio.tappi.isEmpty())
            montaggioNonCreati << DisegnoNonCreato("FORM1 STAB CK3") + QStringLiteral(" (") + montaggio.tappi + u')';
        if (sezioni.disegni)
            PagineDisegni(prep, doc, datiElemento, piePagina, base, montaggioNonCreati);
        else
            for (const QString& d : montaggioNonCreati)
                doc.disegniNonCreati << QString::number(numero) + QStringLiteral(" - ") + base.designazione
                                            + QStringLiteral(": ") + d;
        if (sezioni.datiTecnici && !prep.Interrotta())
            PagineDati(prep, doc, datiElemento, piePagina, base);
    }
    if (!prep.Interrotta())
        avanza(n);
    if (FileDiLavoroSenzaSpazio() != senzaSpazio)
        doc.discoPieno = QDir::toNativeSeparators(CartellaTemporanea());
    Numera(doc);
    return doc;
}

std::vector<Collocazione> CollocazioniPagina(const PaginaOfferta& p, const ImmagineOfferta& logo, double larghezza)
{
    std::vector<Collocazione> c;
    auto metti = [&](const ImmagineOfferta& immagine, QRectF r, const QString& nome) {
        if (!immagine.Vuota())
            c.push_back({&immagine, r, nome, {}});
    };
    auto propria = [](const ImmagineOfferta& immagine, double x, double y) {
        return QRectF(QPointF(x, y), immagine.NaturaleTwips());
    };
    const double pw = larghezza;
    metti(logo, propria(logo, 250, 300), QStringLiteral("logo"));

    // The heading page across the whole width; the drawings start under its blocks, at
    // 0.325 of the width or, when its texts run longer, just under them.
    const TestiIntestazione testi = MisuraIntestazione(p.pagina, pw);
    auto intestazione = [&] {
        metti(p.pagina, QRectF(0, 0, pw, pw * p.pagina.Rapporto()), QStringLiteral("pagina"));
        return std::max(Vicino(pw * 0.325), Vicino(testi.fineBlocchi + kDistanzaTesti));
    };
    switch (p.tipo) {
    case TipoPaginaOfferta::Copertina:
        metti(p.pagina, propria(p.pagina, 0, 0), QStringLiteral("pagina"));
        break;
    case TipoPaginaOfferta::Disegni: {
        const double y = intestazione();
        const size_t n = std::min<size_t>(p.disegni.size(), 4);
        // A part the user chose to go on without takes no room: the parts under it
        // would otherwise be pushed off the sheet.
        std::vector<ParteDisegno> parti(n);
        for (size_t k = 0; k < n; ++k) {
            // Their own sizes: the parts sharing a row print their texts alike.
            const ImmagineOfferta& d = p.disegni[k];
            if (!d.Vuota()) {
                parti[k].naturale = d.NaturaleTwips().width() > 0 ? QSizeF(d.NaturaleTwips().width(), d.NaturaleTwips().width() * d.Rapporto())
                                                                  : QSizeF(1000, 1000 * d.Rapporto());
                parti[k].testo = d.TestoMinimoTwips();
                parti[k].millimetro = d.MillimetroTwips();
            }
            // A part at the right ends where the others do.
            if ((k == 2 && p.parte3Destra) || (k == 3 && p.parte4Destra))
                parti[k].destra = pw - 4500;
        }
        const std::vector<QRectF> posti =
            DisponiParti(parti, {pw, static_cast<double>(p.margine), kDistanzaBordo, y, testi.inizioPiede - kDistanzaTesti, kTestoLeggibile});
        for (size_t k = 0; k < n; ++k)
            metti(p.disegni[k], posti[k], QStringLiteral("disegno %1").arg(k + 1));
        break;
    }
    case TipoPaginaOfferta::Accessori: {
        double y = intestazione();
        const double w = pw - 4000;
        auto didascalia = [&](size_t k) { return k < p.didascalie.size() ? p.didascalie[k] : QString(); };
        // Each drawing under the room of its caption; all of them made smaller alike
        // when they would run into the footer.
        std::vector<double> altezze;
        double righe = 0;
        for (size_t k = 0; k < p.disegni.size(); ++k)
            if (!p.disegni[k].Vuota()) {
                altezze.push_back(w * p.disegni[k].Rapporto());
                righe += didascalia(k).isEmpty() ? 0 : kAltezzaDidascalia;
            }
        const double wk = w * ScalaPerStare(altezze, y + righe, testi.inizioPiede);
        for (size_t k = 0; k < p.disegni.size(); ++k) {
            const ImmagineOfferta& d = p.disegni[k];
            if (!d.Vuota()) {
                if (!didascalia(k).isEmpty())
                    y += kAltezzaDidascalia;
                const double h = wk * d.Rapporto();
                metti(d, QRectF(2000, y, wk, h), QStringLiteral("accessorio %1").arg(k + 1));
                c.back().didascalia = didascalia(k);
                y = Vicino(y + h);
            }
            if (k == 0)
                metti(p.aggiuntiva, QRectF(600, 4000, 1500, 1500), QStringLiteral("limitatore"));
        }
        break;
    }
    case TipoPaginaOfferta::Calettatore: {
        intestazione();
        const QString didascalia = p.didascalie.empty() ? QString() : p.didascalie.front();
        const double y = std::max(1250.0, Vicino(testi.fineBlocchi + kDistanzaTesti)) +
                         (didascalia.isEmpty() ? 0 : kAltezzaDidascalia);
        const double w = pw * 0.9 * ScalaPerStare({pw * 0.9 * p.calettatore.Rapporto()}, y, testi.inizioPiede);
        metti(p.calettatore, QRectF(400, y, w, w * p.calettatore.Rapporto()), QStringLiteral("calettatore"));
        if (!p.calettatore.Vuota())
            c.back().didascalia = didascalia;
        break;
    }
    case TipoPaginaOfferta::SchedaDati: {
        metti(p.pagina, propria(p.pagina, 0, 0), QStringLiteral("pagina"));
        double sinistraUltimo = 0;
        auto disegnoDestra = [&](const ImmagineOfferta& d, double yNormale, double yRidotto, const QString& nome) {
            if (d.Vuota())
                return;
            double w = pw - 7200;
            double h = w * d.Rapporto();
            double x = Vicino(pw - (w + 700));
            double y = yNormale;
            if (h > 5000) {
                h = 5000;
                w = 5000 / d.Rapporto();
                x = Vicino(pw - (w + 1500));
                y = yRidotto;
            }
            metti(d, QRectF(x, y, w, h), nome);
            sinistraUltimo = x;
        };
        disegnoDestra(p.posizione, 3500, 3000, QStringLiteral("posizione"));
        if (!p.posizione.Vuota())
            disegnoDestra(p.lubrificazione, 8500, 8500, QStringLiteral("lubrificazione"));
        const double w = pw - 10200;
        metti(p.leva, QRectF(1000 + sinistraUltimo, 13300, w, w * p.leva.Rapporto()), QStringLiteral("leva"));
        break;
    }
    case TipoPaginaOfferta::Applicazione: {
        metti(p.pagina, propria(p.pagina, 0, 0), QStringLiteral("pagina"));
        const double w = pw - 7800;
        metti(p.schema, QRectF(Vicino(pw - (w + 1700)), 3250, w, w * p.schema.Rapporto()), QStringLiteral("schema"));
        metti(p.grafico, QRectF(Vicino(pw - 6700), 7000, 6000, 6000 * p.grafico.Rapporto()), QStringLiteral("grafico"));
        break;
    }
    }
    return c;
}
