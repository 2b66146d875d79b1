/*
 * Orders the given units as rows of the work list, quotes them, records the printing and checks
 * the sheets and drawing files, gathering the outcome in an EsitoGiro. Gira works in batches:
 * FaiRiga stores the rows, the saved list is loaded, then Elemento quotes and checks one row at a
 * time, some of them again in another language. The checks read global state (SelezioneCorrente,
 * StatoSelezione, LinguaCorrente, NumeroDisegnoOfferta) and drawing files on disk as the last
 * quotation left them, so a row must be checked before the next is quoted.
 */
#include "walk_run.h"
#include "walk_rows.h"
#include "walk_pages.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>
#include <tuple>

#include "catalogue/lists.h"
#include "catalogue/lists_parts.h"
#include "common/test_support.h"
#include "drawings/accessory_drawings.h"
#include "drawings/dimension_drawings.h"
#include "drawings/drawing_parts.h"
#include "drawings/drawing_scale.h"
#include "drawings/wmf_edit.h"
#include "drawings/wmf_file.h"
#include "common/drawn_values.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "foundation/numbers.h"
#include "common/printed_sheets.h"
#include "quotation/quotation_document.h"
#include "quotation/quotation_items.h"
#include "quotation/quotation_output.h"
#include "quotation/quotation_state.h"
#include "selection_state/records.h"
#include "selection_state/saved_list.h"
#include "summary/saved_list_page.h"
#include "summary/summary_state.h"
#include "walk_captions.h"
#include "walk_diameters.h"

namespace {

constexpr double kMm = kPuntiStampa / 25.4;
// A twip is 1/1440 inch: layout lengths times this are device dots, and dots divided by it are
// twips.
constexpr double kDaTwips = kPuntiStampa / 1440.0;
constexpr double kCorpoMinimo = 5.0;      // pt
constexpr double kRiempimento = 0.8;
// The one tolerance handed to both the scale check and the diameter measurement.
constexpr double kScarto = 0.05;

// Where the run is: the unit, its failures.
class Unita {
public:
    // `lingua`: the code of a language the unit is quoted in besides the walk's own, which
    // heads its failures ("" for the walk's own).
    Unita(const UnitaGiro& u, EsitoGiro& esito, const QString& lingua = {}) : u_(u), esito_(esito), lingua_(lingua) {}
    // A failure copies the name at the moment it is recorded. It starts as the unit's type, and
    // Elemento replaces it with the quoted designation before the row's first check.
    void Designazione(const QString& d) { designazione_ = d; }
    const QString& Designazione() const { return designazione_; }
    bool Tradotta() const { return !lingua_.isEmpty(); }
    // One check made; a failure when `dettaglio` is not empty.
    void Esito(const QString& controllo, const QString& dettaglio)
    {
        // Counted whether it passes or not, so a passed check must be reported too, with an empty
        // text; leaving the call out would lower the number of checks in the summary.
        ++esito_.controlli;
        ++esito_.perControllo[controllo];
        if (!dettaglio.isEmpty())
            Guasto(controllo, dettaglio);
    }
    // A comparison that could not be made: a failure, and no check.
    void Guasto(const QString& controllo, const QString& dettaglio)
    {
        // The language goes into the detail and not into the check's name, so failures of a
        // translated quotation group with the others of their class and check.
        esito_.guasti.push_back({u_.classe, controllo, designazione_, lingua_.isEmpty() ? dettaglio : QStringLiteral("in %1: %2").arg(lingua_, dettaglio)});
    }
    // How far a motor part was drawn off its axis [mm], kept where it is the farthest.
    void FuoriAsse(double mm, const QString& dove)
    {
        // Strictly greater, so of two equal distances the first one found keeps its place.
        if (mm > esito_.fuoriAsseMassimo) {
            esito_.fuoriAsseMassimo = mm;
            esito_.doveFuoriAsse = designazione_ + QStringLiteral(", ") + dove;
        }
    }
    // A reference, like `esito_`: both objects must outlive this one. A unit and its translated
    // quotation write to the same EsitoGiro.
    const UnitaGiro& u_;

private:
    EsitoGiro& esito_;
    QString lingua_;
    QString designazione_;
};

bool Numero(const QString& t)
{
    // One digit anywhere is enough: "25" and "M10" count, "B" does not.
    return t.contains(QRegularExpression(QStringLiteral("\\d")));
}

// (a) The bore ordered is the designation's; a part whose D shows one of the bores of
// the size (D names other sizes on some parts) shows the designation's; the flange of
// series S and KZ is its row's.
void ControllaUscita(Unita& c, int parti)
{
    const RecSelezioneCorrente& s = SelezioneCorrente;
    // A row that orders no bore makes no check here. The others are compared as numbers, not as
    // text.
    if (!c.u_.albero.isEmpty())
        c.Esito(controllo::Uscita, ConvertiNumero(c.u_.albero) == ConvertiNumero(s.Albero)
                                       ? QString()
                                       : QStringLiteral("bore %1 ordered, designation %2").arg(c.u_.albero, s.Albero));
    QList<float> alberi;
    for (const QString& a : c.u_.alberi)
        alberi << ConvertiNumero(a);
    // The list holds the parts' templates separated by "|" and counted from 1 like the drawing
    // files, so part n's template and file share one number.
    QString lista = TrovaFileWmf();
    FiltraListaParti(lista);
    // A bore that is empty or "0" leaves nothing to compare: the loop below does not run and
    // `valori` stays empty.
    const bool cava = !s.Albero.isEmpty() && s.Albero != QLatin1String("0");
    std::vector<std::map<QString, QString>> valori;
    for (int n = 1; n <= parti && cava; ++n) {
        const QString modello = CercaFileWmf(SottoStringa(lista, static_cast<qint16>(n), QStringLiteral("|")), StatoSelezione.Serie);
        valori.push_back(ValoriSegnaposto(modello, FileParteDisegno(n)));
    }
    if (cava) {
        // When no part shows a bore of this size, ConfrontaAlbero returns one text saying so.
        // Nothing was compared then, so it goes in as a failure without a check; otherwise each
        // result is a check of its own.
        const bool confrontato = std::any_of(valori.begin(), valori.end(), [&](const auto& v) { return AlberoDellaGrandezza(v, alberi); });
        for (const QString& g : ConfrontaAlbero(s.Albero, alberi, valori))
            if (confrontato)
                c.Esito(controllo::Uscita, g);
            else
                c.Guasto(controllo::Uscita, g);
    }
    // Series S and KZ: the end view's P is the flange's diameter in its row.
    const QString& serie = StatoSelezione.Serie;
    const bool kz = serie == QLatin1String("KZ");
    static const QStringList propria = {QStringLiteral("F"), QStringLiteral("FA"), QStringLiteral("HF"), QStringLiteral("FR"),
                                        QStringLiteral("FC"), QStringLiteral("FCR"), QStringLiteral("FH")};
    // The end view is part 3 of a KZ unit and part 2 of an S unit.
    const int vista = kz ? 3 : 2;
    // Nothing to compare for other series, for a unit with too few parts, or for one that has
    // neither an output form listed above nor a flange.
    if ((!kz && serie != QLatin1String("S")) || parti < vista || (!propria.contains(s.Uscita) && s.Flangia.isEmpty()))
        return;
    // Series S joins output and flange into the form. KZ takes the output alone, with FR looked up
    // in the row of FC.
    const QString forma = !kz ? s.Uscita + s.Flangia : s.Uscita == QLatin1String("FR") ? QStringLiteral("FC") : s.Uscita;
    QStringList nomi;
    QString atteso;
    // A row is found by size and form together. With no such row `atteso` stays empty and the
    // comparison below fails; with several, the last one counts.
    for (const QStringList& r : TabellaIntera(DBSerie, QStringLiteral("TabComuniforme"), &nomi))
        if (r.value(nomi.indexOf(QStringLiteral("Grandezza"))) == serie + QString::number(s.Grandezza)
            && r.value(nomi.indexOf(QStringLiteral("Forma"))) == forma)
            atteso = r.value(nomi.indexOf(QStringLiteral("P")));
    const QString modello = CercaFileWmf(SottoStringa(lista, static_cast<qint16>(vista), QStringLiteral("|")), serie);
    const std::map<QString, QString> v = ValoriSegnaposto(modello, FileParteDisegno(vista));
    const auto it = v.find(QStringLiteral("P"));
    if (it == v.end())
        c.Guasto(controllo::Uscita, QStringLiteral("part %1 prints no flange P, its row %2 %3 says %4").arg(vista).arg(serie + QString::number(s.Grandezza), forma, atteso));
    else
        c.Esito(controllo::Uscita, !atteso.isEmpty() && ConvertiNumero(it->second) == ConvertiNumero(atteso)
                                       ? QString()
                                       : QStringLiteral("flange P %1, its row %2 %3 says %4").arg(it->second, serie + QString::number(s.Grandezza), forma, atteso));
}

// (a) Series C, A and F: each flange diameter printed (FP1/FP2 of the end views, P of
// series A's flange views) is its letter's size in the output's Flangie row, and a
// flange alone's holes (FS1/FS2) are its "F" & letter row's in TabComuniforme.
void ControllaFlangeCAF(Unita& c, int parti)
{
    const RecSelezioneCorrente& s = SelezioneCorrente;
    const QString& serie = StatoSelezione.Serie;
    if ((serie != QLatin1String("C") && serie != QLatin1String("A") && serie != QLatin1String("F")) || s.Flangia.isEmpty())
        return;
    QStringList nomi;
    const QList<QStringList> flangie = TabellaIntera(DBSerie, QStringLiteral("Flangie"), &nomi);
    const QStringList* riga = nullptr;
    // The key is the type with the whole output first, then with the output's first character
    // dropped; the outer loop makes the longer key win. `riga` points into `flangie`, which must
    // stay alive and unchanged while it is used.
    for (const QString& chiave : {s.TipoRiduttore + s.Uscita, s.TipoRiduttore + s.Uscita.mid(1)})
        for (const QStringList& r : flangie)
            if (!riga && r.value(0) == chiave)
                riga = &r;
    const QString unita = serie + QString::number(s.Grandezza);
    // The flange's size stands in the column named "F" and the letter: letter B reads column FB.
    // Without a row the answer is empty, which `confronta` takes as a failure.
    const auto misura = [&](const QString& lettera) {
        return riga ? riga->value(nomi.indexOf(QStringLiteral("F") + lettera)) : QString();
    };
    QStringList nomiForme;
    const QList<QStringList> forme = TabellaIntera(DBSerie, QStringLiteral("TabComuniforme"), &nomiForme);
    // The holes come from another table, by size and form: for A41 and letter B, column S of the
    // row with Grandezza A41 and Forma FB.
    const auto foro = [&](const QString& lettera) {
        for (const QStringList& r : forme)
            if (r.value(nomiForme.indexOf(QStringLiteral("Grandezza"))) == unita
                && r.value(nomiForme.indexOf(QStringLiteral("Forma"))) == QStringLiteral("F") + lettera)
                return r.value(nomiForme.indexOf(QStringLiteral("S")));
        return QString();
    };
    // The letter on each side: series C has one flange, series A and F one a side.
    const QString lettera1 = s.Flangia.left(1), lettera2 = s.Flangia.right(1);
    // An empty expected value fails as well, so a missing table row cannot pass for agreement.
    const auto confronta = [&](int n, const QString& segnaposto, const QString& stampato, const QString& atteso, const QString& dove) {
        c.Esito(controllo::Uscita, !atteso.isEmpty() && ConvertiNumero(stampato) == ConvertiNumero(atteso)
                                       ? QString()
                                       : QStringLiteral("part %1: flange %2 %3, %4 says %5").arg(n).arg(segnaposto, stampato, dove, atteso));
    };
    QString lista = TrovaFileWmf();
    FiltraListaParti(lista);
    // Set by a printed diameter alone: holes found on a part do not count as the flange being
    // shown.
    bool stampata = false;
    for (int n = 1; n <= parti; ++n) {
        const QString modello = CercaFileWmf(SottoStringa(lista, static_cast<qint16>(n), QStringLiteral("|")), serie);
        const std::map<QString, QString> v = ValoriSegnaposto(modello, FileParteDisegno(n));
        for (const auto& [fp, fs, lettera] : {std::tuple{"FP1", "FS1", lettera1}, std::tuple{"FP2", "FS2", lettera2}}) {
            if (const auto it = v.find(QString::fromLatin1(fp)); it != v.end()) {
                stampata = true;
                confronta(n, it->first, it->second, misura(lettera), QStringLiteral("its Flangie row %1 letter %2").arg(riga ? riga->value(0) : QString(), lettera));
            }
            // Holes are compared for series A and F; series C is left out.
            if (const auto it = v.find(QString::fromLatin1(fs)); it != v.end() && serie != QLatin1String("C"))
                confronta(n, it->first, it->second, foro(lettera), QStringLiteral("its row %1 F%2").arg(unita, lettera));
        }
        // Series C's rows of a flanged unit give its flange as P; series A draws each
        // flange in a view of its own, after the unit's two.
        const bool serieC = serie == QLatin1String("C"), vistaA = serie == QLatin1String("A") && n >= 3;
        if (const auto it = v.find(QStringLiteral("P")); it != v.end() && (serieC || vistaA)) {
            stampata = true;
            // Part 4 shows the second side's flange, hence the second letter; the other parts that
            // get here take the first.
            confronta(n, it->first, it->second, misura(n == 4 ? lettera2 : lettera1), QStringLiteral("its Flangie row"));
        }
    }
    if (!stampata)   // nothing to compare: a failure, and no check
        c.Guasto(controllo::Uscita, QStringLiteral("flange %1 on side %2 printed on no part").arg(s.Flangia, s.LatiFlangia));
}

// The drawing's rectangles on a sheet, device dots.
std::vector<std::pair<QString, QRectF>> Riquadri(const DocumentoOfferta& doc, const PaginaOfferta& p, const QSizeF& carta)
{
    // The layout works in twips, so the sheet's width is converted from dots going in and the
    // rectangles are converted to dots coming out. The logo and the page entry are dropped because
    // the callers take whatever remains for drawings.
    std::vector<std::pair<QString, QRectF>> r;
    for (const Collocazione& c : CollocazioniPagina(p, doc.logo, carta.width() / kDaTwips))
        if (c.nome != QLatin1String("logo") && c.nome != QLatin1String("pagina"))
            r.emplace_back(c.nome, QRectF(c.rettangolo.topLeft() * kDaTwips, c.rettangolo.size() * kDaTwips));
    return r;
}

// The result points into `riquadri`, so it holds while that vector lives unchanged. It is nullptr
// when the point lies in none of the rectangles.
const QRectF* Dentro(const std::vector<std::pair<QString, QRectF>>& riquadri, const QPointF& p)
{
    for (const auto& [nome, r] : riquadri)
        if (r.contains(p))
            return &r;
    return nullptr;
}

QString Dove(const ParolaStampata& p)
{
    return QStringLiteral("\"%1\" (%2, %3 mm)").arg(p.testo).arg(p.centro.x() / kMm, 0, 'f', 0).arg(p.centro.y() / kMm, 0, 'f', 0);
}

// The checks of one printed sheet: (b), (c), (e).
void ControllaFoglio(Unita& c, const DocumentoOfferta& doc, const PaginaOfferta& p, const FoglioStampato& f)
{
    const QString sul = NomeTipo(p.tipo) + QStringLiteral(": ");
    const auto riquadri = Riquadri(doc, p, f.carta);
    // Ink, overlaps and text size are checked on these three kinds of page; the others are checked
    // for their designation and for cut values.
    const bool disegno = p.tipo == TipoPaginaOfferta::Disegni || p.tipo == TipoPaginaOfferta::Accessori
                         || p.tipo == TipoPaginaOfferta::Calettatore;

    // (c) its designation, word by word, somewhere on the sheet.
    QSet<QString> parole;
    for (const ParolaStampata& w : f.parole)
        parole.insert(w.testo);
    QStringList mancanti;
    // Words must match exactly, but their order and place are not looked at: for "C 41 25", a
    // sheet that holds C and 41 reports 25 as missing.
    for (const QString& t : p.designazione.split(u' ', Qt::SkipEmptyParts))
        if (!parole.contains(t))
            mancanti << t;
    c.Esito(controllo::Designazione, mancanti.isEmpty() ? QString()
                                                        : sul + QStringLiteral("no \"%1\" of \"%2\"").arg(mancanti.join(u' '), p.designazione));

    // (c) a drawing sheet shows its drawing: pictures placed, lines drawn in them.
    if (disegno) {
        int linee = 0;
        // A line belongs to a drawing when its midpoint lies in the rectangle, so one that crosses
        // the edge is judged by its middle.
        for (const QLineF& l : f.linee)
            linee += Dentro(riquadri, l.center()) != nullptr;
        c.Esito(controllo::Disegno, riquadri.empty() || linee == 0 ? sul + QStringLiteral("heading only") : QString());
    }

    // (b) every value whole on the paper; (e) none under 5 pt.
    QStringList tagliate, piccole;
    // Both start above any real size. `minimo` follows the values under 5 pt, `piuPiccolo` those
    // of any size inside the drawings, which the scale check needs even when none is too small.
    double minimo = 1e9, piuPiccolo = 1e9;
    for (const ParolaStampata& w : f.parole) {
        if (!Numero(w.testo))
            continue;
        // Cut values are sought over the whole sheet; the limit on size applies inside the
        // drawings.
        if (w.tagliata)
            tagliate << Dove(w);
        if (disegno && Dentro(riquadri, w.centro))
            piuPiccolo = std::min(piuPiccolo, w.punti);
        if (disegno && Dentro(riquadri, w.centro) && w.punti < kCorpoMinimo) {
            minimo = std::min(minimo, w.punti);
            piccole << w.testo;
        }
    }
    if (disegno) {
        const QString s = ValoriSovrapposti(f, riquadri);
        c.Esito(controllo::Sovrapposti, s.isEmpty() ? s : sul + s);
    }
    // The page sets a part more than 2.5 times as large as the others only where at 2.5 a
    // value would print under the readable size: then its smallest value stands at that size.
    if (p.tipo == TipoPaginaOfferta::Disegni) {
        const QString scale = ScaleDellaPagina(p, f.carta.width() / kDaTwips);
        // The readable size has 5 % of slack, up to 5.25 pt: a smallest value of 5.2 pt excuses
        // the scales, one of 6 pt does not.
        c.Esito(controllo::UnaScala, scale.isEmpty() || piuPiccolo <= kCorpoMinimo * 1.05
                                         ? QString()
                                         : sul + scale + QStringLiteral(", its smallest value %1 pt").arg(piuPiccolo, 0, 'f', 1));
    }
    c.Esito(controllo::Ritaglio, tagliate.isEmpty() ? QString() : sul + tagliate.mid(0, 4).join(QStringLiteral(", ")) + QStringLiteral(" cut"));
    if (disegno)
        c.Esito(controllo::Corpo, piccole.isEmpty() ? QString()
                                                    : sul + QStringLiteral("%1 values down to %2 pt").arg(piccole.size()).arg(minimo, 0, 'f', 1));

    // (e) a drawing sheet's views fill 80 % of the printable width or height.
    if (p.tipo == TipoPaginaOfferta::Disegni && !riquadri.empty()) {
        // The union of the lines' boxes. A horizontal or vertical line has a box without height or
        // width and still widens the union.
        QRectF inchiostro;
        for (const QLineF& l : f.linee)
            if (Dentro(riquadri, l.center()))
                inchiostro |= QRectF(l.p1(), l.p2()).normalized();
        double alto = 1e9;
        for (const auto& [nome, r] : riquadri)
            alto = std::min(alto, r.top());
        const double larghezza = f.carta.width() - 2 * 10 * kMm;
        // The room runs from the top of the highest drawing down to 20 mm above the lower edge,
        // and across the paper less 10 mm a side. Paper 210 mm wide leaves 190 mm, so views 160 mm
        // wide fill 84 % and pass whatever their height.
        const double altezza = f.carta.height() - 20 * kMm - alto;
        const double fw = inchiostro.width() / larghezza, fh = inchiostro.height() / altezza;
        c.Esito(controllo::Riempimento, fw >= kRiempimento || fh >= kRiempimento
                                            ? QString()
                                            : sul + QStringLiteral("views fill %1 % of the width, %2 % of the height")
                                                        .arg(fw * 100, 0, 'f', 0).arg(fh * 100, 0, 'f', 0));
    }
}

// A series A unit held by neither an output flange nor a torque arm comes with its
// fixing screws, which the quotation draws beside whatever else was ordered.
bool ConViti(const UnitaGiro& u)
{
    // The flange is read from SelezioneCorrente and not from `u`, so the answer is right only
    // while `u` is the unit last quoted.
    return u.serie == QLatin1String("A") && u.accessorio != QLatin1String("Braccio di reazione") &&
           SelezioneCorrente.Flangia.isEmpty();
}

// What the row ordered that has a drawing, as the maker kinds that draw it.
std::set<DisegnoAccessorio> Ordinati(const UnitaGiro& u)
{
    static const std::pair<const char*, DisegnoAccessorio> parti[] = {
        {"Braccio di reazione", DisegnoAccessorio::BraccioReazione},
        {"Albero lento semplice", DisegnoAccessorio::AlberoLentoSemplice},
        {"Albero lento doppio", DisegnoAccessorio::AlberoLentoDoppio},
        {"Kit antivibrante", DisegnoAccessorio::KitAntivibrante},
        {"FL", DisegnoAccessorio::OpzioneFL},
        {"RB", DisegnoAccessorio::OpzioneRB},
        {"PS", DisegnoAccessorio::DoppiaEstr},
        {"RC", DisegnoAccessorio::Tettuccio},
        {"U1", DisegnoAccessorio::Servoventilazione},
    };
    std::set<DisegnoAccessorio> o;
    // An item can be ordered as accessory or as option, so each name is compared with both fields.
    // The combined drawing of kit and FL has no entry: ControllaAccessori derives it from the two.
    for (const auto& [nome, disegno] : parti)
        if (u.accessorio == QLatin1String(nome) || u.opzione == QLatin1String(nome))
            o.insert(disegno);
    // The limiter has a field of its own, and any text in it orders the drawing.
    if (!u.limitatore.isEmpty())
        o.insert(DisegnoAccessorio::LimitatoreCoppia);
    if (ConViti(u))
        o.insert(DisegnoAccessorio::VitiFissaggio);
    return o;
}

QString NomeDisegno(DisegnoAccessorio d)
{
    switch (d) {
    case DisegnoAccessorio::BraccioReazione: return QStringLiteral("torque arm");
    case DisegnoAccessorio::Tettuccio: return QStringLiteral("rain canopy");
    case DisegnoAccessorio::DoppiaEstr: return QStringLiteral("double shaft extension");
    case DisegnoAccessorio::Servoventilazione: return QStringLiteral("forced ventilation");
    case DisegnoAccessorio::LimitatoreCoppia: return QStringLiteral("torque limiter");
    case DisegnoAccessorio::OpzioneRB: return QStringLiteral("option RB");
    case DisegnoAccessorio::AlberoLentoSemplice: return QStringLiteral("single output shaft");
    case DisegnoAccessorio::AlberoLentoDoppio: return QStringLiteral("double output shaft");
    case DisegnoAccessorio::VitiFissaggio: return QStringLiteral("fixing screws");
    case DisegnoAccessorio::OpzioneFL: return QStringLiteral("option FL");
    case DisegnoAccessorio::KitAntiOpzFL: return QStringLiteral("anti-vibration kit with FL");
    case DisegnoAccessorio::KitAntivibrante: return QStringLiteral("anti-vibration kit");
    }
    return {};
}

// The table of a gear-unit part's drawing; "" for the motor's options.
QString TabellaDisegno(DisegnoAccessorio d)
{
    // Tettuccio, DoppiaEstr and Servoventilazione fall to the default; ControllaValori then has no
    // row to compare and returns an empty text.
    switch (d) {
    case DisegnoAccessorio::BraccioReazione: return QStringLiteral("BraccioReazione");
    case DisegnoAccessorio::LimitatoreCoppia: return QStringLiteral("LimitatoreCoppia");
    case DisegnoAccessorio::OpzioneRB: return QStringLiteral("OpzioneRB");
    case DisegnoAccessorio::AlberoLentoSemplice: return QStringLiteral("AlberoLentoSemplice");
    case DisegnoAccessorio::AlberoLentoDoppio: return QStringLiteral("AlberoLentoDoppio");
    case DisegnoAccessorio::VitiFissaggio: return QStringLiteral("VitiFissaggio");
    case DisegnoAccessorio::OpzioneFL: return QStringLiteral("OpzioneFL");
    case DisegnoAccessorio::KitAntiOpzFL: return QStringLiteral("KitAnti_OpzFL");
    case DisegnoAccessorio::KitAntivibrante: return QStringLiteral("KitAntivibrante");
    default: return {};
    }
}

// The numbers a drawing prints (texts that are a number and nothing else).
QList<float> NumeriStampati(const FileWmf& f)
{
    // The whole text must be a number: "25" and "12,5" are taken, "M8" and "25 h7" are not.
    static const QRegularExpression numero(QStringLiteral("^\\s*\\d+([.,]\\d+)?\\s*$"));
    QList<float> n;
    for (size_t i : ElementiTesto(f)) {
        const QString t = TestoElemento(f.record[i]).value_or(QString());
        if (numero.match(t).hasMatch())
            n << ConvertiNumero(QString(t).replace(u',', u'.'));
    }
    // Sorted, because ControllaValori drops repeats with std::unique, which sees neighbours only,
    // and then compares the two lists place by place.
    std::sort(n.begin(), n.end());
    return n;
}

// The printed values of a part's drawing are its table's row for the unit: the type,
// or the size (and the bore, where the table keys on size and bore).
QString ControllaValori(DisegnoAccessorio d)
{
    const QString tabella = TabellaDisegno(d);
    if (tabella.isEmpty())
        return {};
    QStringList nomi;
    const QList<QStringList> righe = TabellaIntera(DBSerie, tabella, &nomi);
    const RecSelezioneCorrente& s = SelezioneCorrente;
    // The first column's name tells how the table is keyed: "Tipo" means by the unit's type,
    // anything else by its size.
    const bool perTipo = nomi.value(0) == QLatin1String("Tipo");
    const QString chiave = perTipo ? s.TipoRiduttore : QString::number(s.Grandezza);
    // The size and the bore's row where there is one, else the size's.
    const QString foro = s.Albero == QLatin1String("0") ? QString() : s.Albero.trimmed();
    const QStringList* riga = nullptr;
    // Size 41 with bore 25 looks for the key "4125" here; the next loop falls back to "41" when
    // that row does not exist.
    for (const QStringList& r : righe)
        if (!perTipo && !foro.isEmpty() && r.value(0) == chiave + foro)
            riga = &r;
    for (const QStringList& r : righe)
        if (!riga && r.value(0) == chiave)
            riga = &r;
    if (!riga)
        return QStringLiteral("%1: no row %2").arg(tabella, chiave);
    QList<float> attesi;
    // The first column is the key, so the values start at 1. Empty cells and columns whose name
    // starts with WMF are not expected on the drawing.
    for (qsizetype k = 1; k < riga->size(); ++k)
        if (!nomi.value(k).startsWith(QLatin1String("WMF")) && !riga->value(k).isEmpty())
            attesi << ConvertiNumero(riga->value(k));
    std::sort(attesi.begin(), attesi.end());
    const std::optional<FileWmf> f = LeggiFileWmf(CercaFileInCartella(PathProgramma, QStringLiteral("Disegni/TMP/") + FileDisegnoAccessorio(d)));
    if (!f)
        return NomeDisegno(d) + QStringLiteral(": its drawing cannot be read");
    QList<float> stampati = NumeriStampati(*f);
    // Repeats are dropped on both sides, so 10/25/25 on the drawing agrees with 10/25 in the row:
    // the check is about which values appear, not how often.
    stampati.erase(std::unique(stampati.begin(), stampati.end()), stampati.end());
    attesi.erase(std::unique(attesi.begin(), attesi.end()), attesi.end());
    if (stampati == attesi)
        return {};
    const auto testo = [](const QList<float>& v) {
        QStringList t;
        for (float x : v)
            t << TestoNumero(x);
        return t.join(u'/');
    };
    return QStringLiteral("%1 prints %2, its row %3 says %4").arg(NomeDisegno(d), testo(stampati), chiave, testo(attesi));
}

// The accessory, option and limiter drawings, made again as the quotation makes
// them, each checked as it is made: ordered, at one scale. Then each printed drawing
// (`stampati`) against the part it draws, and each ordered part printed once.
void ControllaAccessori(Unita& c, const std::vector<DisegnoStampato>& stampati)
{
    const std::set<DisegnoAccessorio> ordinati = Ordinati(c.u_);
    std::map<DisegnoAccessorio, QByteArray> fatti;
    // The callback's answer tells DisegniAccessoriOfferta whether the drawing was made. One that
    // was not gets no checks here, but if it was ordered it is reported further down as drawn on
    // no sheet.
    DisegniAccessoriOfferta([&](DisegnoAccessorio d, const QString& nome) {
        const bool fatto = CreaEConservaDisegnoAccessorio(d, nome);
        if (!fatto)
            return false;
        QFile file(CercaFileInCartella(PathProgramma, QStringLiteral("Disegni/TMP/") + nome));
        // These bytes are the drawing's identity when the printed files are matched with the
        // ordered parts. A file that cannot be opened leaves them empty, and empty contents match
        // nothing.
        fatti[d] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // The combined drawing counts as ordered through the anti-vibration kit.
        const bool ordinato = ordinati.count(d) || (d == DisegnoAccessorio::KitAntiOpzFL && ordinati.count(DisegnoAccessorio::KitAntivibrante));
        c.Esito(controllo::NonOrdinato, ordinato ? QString() : NomeDisegno(d) + QStringLiteral(" drawn, not ordered"));
        const std::optional<FileWmf> f = LeggiFileWmf(CercaFileInCartella(PathProgramma, QStringLiteral("Disegni/TMP/") + FileDisegnoAccessorioBN(d)));
        const QStringList fuori = f ? FuoriScala(*f, kScarto) : QStringList{QStringLiteral("cannot be read")};
        c.Esito(controllo::Scala, fuori.isEmpty() ? QString() : NomeDisegno(d) + QStringLiteral(": ") + fuori.join(QStringLiteral(", ")));
        if (ordinato)
            c.Esito(controllo::Valori, ControllaValori(d));
        return true;
    });
    // The kit of a unit with option FL is one drawing of both.
    std::vector<ParteOrdinata> parti;
    std::set<DisegnoAccessorio> viste;
    for (DisegnoAccessorio d : ordinati) {
        // Once the combined drawing has been made, kit and FL both map to it and `viste` lets it
        // in a single time, so two ordered items expect one drawing.
        const bool conFL = fatti.count(DisegnoAccessorio::KitAntiOpzFL)
                           && (d == DisegnoAccessorio::KitAntivibrante || d == DisegnoAccessorio::OpzioneFL);
        const DisegnoAccessorio disegno = conFL ? DisegnoAccessorio::KitAntiOpzFL : d;
        if (!viste.insert(disegno).second)
            continue;
        // The caption as the tables write it in each language, the quotation's expected.
        const std::array<QString, 4> didascalie = DidascalieLette(disegno, c.u_.limitatore);
        ParteOrdinata parte{NomeDisegno(disegno), didascalie[IndiceLingua(LinguaCorrente)], fatti[disegno]};
        // The index runs over the captions and kLingueGiro alike, so the two must keep the same
        // order. The captions of the other languages let a failure say that the right caption was
        // printed in the wrong language.
        for (size_t k = 0; k < didascalie.size(); ++k)
            if (k != IndiceLingua(LinguaCorrente))
                parte.altre[QLatin1String(SiglaLingua(kLingueGiro[k]))] = didascalie[k];
        parti.push_back(std::move(parte));
    }
    for (const auto& [controllo, guasto] : ControllaDidascalie(stampati, parti))
        c.Esito(controllo, guasto);
}

// (d) the diameters of a drawing or accessory sheet against the circles they size.
// `primoAccessorio`: the number of the sheet's first accessory drawing file.
void ControllaDiametri(Unita& c, const DocumentoOfferta& doc, const PaginaOfferta& p, const FoglioStampato& f, int primoAccessorio)
{
    QString lista = TrovaFileWmf();
    FiltraListaParti(lista);
    const QString sul = NomeTipo(p.tipo) + QStringLiteral(": ");
    for (const auto& [nome, r] : Riquadri(doc, p, f.carta)) {
        ParteStampata parte{nome, r, {}, {}};
        bool ok = false;
        // Names read like "disegno 2" or "accessorio 1": the number after the space picks the
        // files, and a rectangle without one is passed over.
        const int n = nome.section(u' ', 1).toInt(&ok);
        if (!ok)
            continue;
        if (nome.startsWith(QLatin1String("disegno"))) {
            parte.file = FileParteDisegno(n, true);
            parte.modello = CercaFileWmf(SottoStringa(lista, static_cast<qint16>(n), QStringLiteral("|")), StatoSelezione.Serie);
        } else if (nome.startsWith(QLatin1String("accessorio"))) {
            // Drawings are numbered from 1 on their sheet while the files are numbered through the
            // document: if the sheet's first file is 4, its drawing 2 is Accessorio5.wmf.
            parte.file = CercaFileInCartella(PathProgramma, QStringLiteral("Disegni/TMP/Accessorio%1.wmf").arg(primoAccessorio + n - 1));
        } else {
            continue;
        }
        const EsitoDiametri d = MisuraDiametri(f, parte, kScarto);
        // One check for each diameter measured, with the failures joined on the first: five
        // measured and two of them wrong give five checks and one failure.
        for (int k = 0; k < d.misurati; ++k)
            c.Esito(controllo::Diametro, k == 0 && !d.fuori.isEmpty() ? sul + d.fuori.join(QStringLiteral(", ")) : QString());
        for (int k = 0; k < d.centrati; ++k)
            c.Esito(controllo::AsseMotore, k == 0 && !d.fuoriAsse.isEmpty() ? sul + d.fuoriAsse.join(QStringLiteral(", ")) : QString());
        c.FuoriAsse(d.scostamentoMassimo, sul + parte.nome);
        // A diameter named with nothing drawn to measure it by is a check not made: a failure.
        for (const QString& senza : d.nonMisurati)
            c.Guasto(controllo::DiametroNonMisurato, sul + senza);
    }
}

// (a), (d), (e) of the dimension drawings' files: at scale, values on their lines, the
// bore and flanges the designation's and the tables'.
void ControllaMisure(Unita& c, const DocumentoOfferta& doc)
{
    // A drawing the stretch refused prints at its template's proportions.
    c.Esito(controllo::Scala, doc.disegniFuoriScala.isEmpty() ? QString() : QStringLiteral("not stretched: ") + doc.disegniFuoriScala.join(QStringLiteral(", ")));
    const int parti = NumeroDisegnoOfferta;
    QString lista = TrovaFileWmf();
    FiltraListaParti(lista);
    for (int k = 1; k <= parti; ++k) {
        const std::optional<FileWmf> f = LeggiFileWmf(FileParteDisegno(k, true));
        if (!f) {
            // The part is given up but the others are still checked.
            c.Guasto(controllo::Scala, QStringLiteral("part %1: cannot be read").arg(k));
            continue;
        }
        const QStringList fuori = FuoriScala(*f, kScarto);
        c.Esito(controllo::Scala, fuori.isEmpty() ? QString() : QStringLiteral("part %1: ").arg(k) + fuori.join(QStringLiteral(", ")));
        const QStringList lontani = ValoriFuoriQuota(CercaFileWmf(SottoStringa(lista, static_cast<qint16>(k), QStringLiteral("|")), StatoSelezione.Serie), *f);
        c.Esito(controllo::SuQuota, lontani.isEmpty() ? QString() : QStringLiteral("part %1: ").arg(k) + lontani.join(QStringLiteral(", ")));
    }
    ControllaUscita(c, parti);
    ControllaFlangeCAF(c, parti);
}

// Quotes row `numero` alone and checks its sheets; false when it printed nothing.
bool Elemento(Unita& c, qint32 numero, ServiziRegistrati& servizi, EsitoGiro& esito)
{
    QStringList problemi;
    // Emptied first, so that the messages read after the quotation belong to this row.
    servizi.messaggi.clear();
    const DocumentoOfferta doc = PreparaRighe({numero}, problemi);
    // Read after PreparaRighe, which quotes the row. The pages kept on disk are named after it, so
    // it comes before ConservaPagine.
    c.Designazione(SelezioneCorrente.DesignazioneRiduttore);
    ConservaPagine(doc, c.Designazione());
    // Taken after the pages have been kept, so that messages raised while writing them count as
    // well.
    problemi << servizi.messaggi;
    c.Esito(controllo::Messaggio, problemi.join(QStringLiteral(" | ")));
    c.Esito(controllo::NonCreato, doc.disegniNonCreati.join(QStringLiteral(" | ")));
    // Without pages the remaining checks have no material. The false keeps Gira from counting the
    // unit as walked.
    if (doc.pagine.empty()) {
        c.Esito(controllo::Ordine, QStringLiteral("no sheet"));
        return false;
    }

    // The drawings' measures read alike in every language: checked in the walk's own.
    if (!c.Tradotta())
        ControllaMisure(c, doc);

    const std::vector<FoglioStampato> fogli = RegistraStampa(doc);
    // A difference in number is one failure; the loop below then stops at the shorter of the two
    // lists.
    c.Esito(controllo::Ordine, fogli.size() == doc.pagine.size() ? QString()
                                                                 : QStringLiteral("%1 sheets printed of %2").arg(fogli.size()).arg(doc.pagine.size()));
    // Number of the current sheet's first accessory file, moved on by each accessory sheet's
    // drawings: sheets of 2 and 3 drawings take files 1 to 2 and 3 to 5.
    int accessori = 1;
    std::vector<DisegnoStampato> stampati;
    for (size_t i = 0; i < fogli.size() && i < doc.pagine.size(); ++i) {
        ++esito.pagine;
        const PaginaOfferta& p = doc.pagine[i];
        ControllaFoglio(c, doc, p, fogli[i]);
        if (!c.Tradotta() && (p.tipo == TipoPaginaOfferta::Disegni || p.tipo == TipoPaginaOfferta::Accessori))
            ControllaDiametri(c, doc, p, fogli[i], accessori);
        if (p.tipo != TipoPaginaOfferta::Accessori)
            continue;
        // Each drawing with the caption printed over it and the file it was painted from.
        for (const auto& [nome, r] : Riquadri(doc, p, fogli[i].carta)) {
            bool ok = false;
            const int n = nome.section(u' ', 1).toInt(&ok);
            if (!ok || !nome.startsWith(QLatin1String("accessorio")))
                continue;
            // Read here, before ControllaAccessori makes the drawings again in the same folder.
            QFile file(CercaFileInCartella(PathProgramma, QStringLiteral("Disegni/TMP/Accessorio%1.wmf").arg(accessori + n - 1)));
            stampati.push_back({QStringLiteral("%1 %2, drawing %3").arg(NomeTipo(p.tipo), p.etichetta).arg(n), DidascaliaSopra(fogli[i], r),
                                file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()});
        }
        accessori += static_cast<int>(p.disegni.size());
    }
    // The quotation's own messages have been reported above. Those from recording the print, and
    // below from making the drawings again, are dropped.
    servizi.messaggi.clear();
    ControllaAccessori(c, stampati);
    servizi.messaggi.clear();
    return true;
}

// Which units the walk quotes once more in another language than its own.
struct Traduzioni {
    std::set<std::pair<DisegnoAccessorio, qint32>> viste;   // drawings checked under their caption, by language
    int turno = 0;    // the next language, in turn
    int altre = 0;    // units with no drawing left to check

    // The language to quote unit `u` in once more (0: none): the first, in turn, in which
    // a drawing it orders has not yet been checked under its caption; else, for every
    // eighth unit, the next in turn, for the words of the other sheets (longer in some
    // languages).
    qint32 Lingua(const UnitaGiro& u)
    {
        // The current language is left out, so this must be called while LinguaCorrente is still
        // the walk's own.
        std::vector<qint32> lingue;
        std::copy_if(kLingueGiro.begin(), kLingueGiro.end(), std::back_inserter(lingue), [](qint32 l) { return l != LinguaCorrente; });
        const std::set<DisegnoAccessorio> parti = Ordinati(u);
        for (size_t k = 0; k < lingue.size(); ++k) {
            // The search starts at the language whose turn it is and wraps round: with three
            // languages and `turno` at 4 it tries index 1, 2, then 0.
            const qint32 lingua = lingue[(static_cast<size_t>(turno) + k) % lingue.size()];
            bool nuova = false;
            // The insert stands before the "or" so that it runs for each drawing of the unit; the
            // other way round, the first new one would keep the rest from being marked.
            for (const DisegnoAccessorio d : parti)
                nuova = viste.insert({d, lingua}).second || nuova;
            if (nuova) {
                ++turno;
                return lingua;
            }
        }
        // Of the units that get here the 1st, 9th, 17th and so on are given a language, the others
        // 0. `turno` moves on just for those, so the languages keep rotating.
        return altre++ % 8 == 0 ? lingue[static_cast<size_t>(turno++) % lingue.size()] : 0;
    }
};

} // namespace

QString NomeTipo(TipoPaginaOfferta t)
{
    switch (t) {
    case TipoPaginaOfferta::Disegni: return QStringLiteral("drawing sheet");
    case TipoPaginaOfferta::Accessori: return QStringLiteral("accessory sheet");
    case TipoPaginaOfferta::Calettatore: return QStringLiteral("shrink-disc sheet");
    case TipoPaginaOfferta::SchedaDati: return QStringLiteral("data sheet");
    default: return QStringLiteral("sheet");
    }
}

DocumentoOfferta PreparaRighe(const std::vector<qint32>& righe, QStringList& problemi)
{
    OpzioniPreparazione opzioni;
    // A problem is noted and answered with Salta, so it reaches the caller as text; Elemento turns
    // the texts into a failure of the row.
    opzioni.problema = [&](const QString& p) {
        problemi << p;
        return SceltaProblema::Salta;
    };
    SezioniOfferta sezioni;
    sezioni.disegni = sezioni.datiTecnici = true;
    DatiPagineOfferta dati;
    // Title and date are constants, so the printed pages do not change with the day of the run.
    dati.Oggetto = QStringLiteral("Offerta");
    dati.Data = QStringLiteral("05/06/2024");
    return PreparaOfferta(sezioni, dati, dati.Data, righe, {}, opzioni);
}

bool FaiRiga(const UnitaGiro& u, qint32 numero, QStringList& perche)
{
    // Candidates are tried in order and the first that can be stored ends the search, so their
    // order decides what is quoted. The reasons of the refused ones gather in `perche`, which
    // stays empty when there was no candidate at all.
    for (const QMap<QString, QString>& c : u.candidati) {
        // Clears the global selection before each try, so that nothing a refused candidate left
        // there reaches the next one.
        ResetStatoGlobaleSelezione();
        VoceLista v;
        v.chiave = QStringLiteral("riga");
        v.campi = {QStringLiteral("Normale")};
        v.origine = u.classe;
        for (auto it = c.cbegin(); it != c.cend(); ++it)
            v.Imposta(it.key(), it.value());
        try {
            const TestiRigaLista t = PreparaRigaLista(v, SorgentiListe{}, QDir(PathDati));
            if (SalvaRigaLista(NomeListaLavoro(), numero, t.designazione, t.quantita, t.prezzo, t.sconto, t.codice))
                return true;
            perche << QStringLiteral("not stored");
        } catch (const std::exception& e) {
            // The text is kept word for word, since RifiutoVoluto tells an intended refusal by its
            // wording.
            perche << QString::fromStdString(e.what());
        }
    }
    return false;
}

bool AlberoDellaGrandezza(const std::map<QString, QString>& parte, const QList<float>& alberi)
{
    // A part without a D, or whose D is none of the size's bores, is taken as not showing the
    // bore.
    const auto it = parte.find(QStringLiteral("D"));
    return it != parte.end() && alberi.contains(ConvertiNumero(it->second));
}

QStringList ConfrontaAlbero(const QString& albero, const QList<float>& alberi, const std::vector<std::map<QString, QString>>& parti)
{
    QStringList esiti;
    // One entry for each part that shows a bore, empty when it is the right one. With bore 25,
    // bores 20/25/30 and parts whose D is 25, 30 and 110, the result is an empty text and "part 2:
    // bore D 30, designation 25"; the third part is passed over.
    for (size_t n = 0; n < parti.size(); ++n)
        if (const auto it = parti[n].find(QStringLiteral("D")); AlberoDellaGrandezza(parti[n], alberi))
            esiti << (ConvertiNumero(it->second) == ConvertiNumero(albero)
                          ? QString()
                          : QStringLiteral("part %1: bore D %2, designation %3").arg(n + 1).arg(it->second, albero));
    // The result therefore has at least one entry, and a bore printed nowhere cannot look like a
    // pass.
    if (esiti.isEmpty())
        esiti << QStringLiteral("bore %1 printed on no part").arg(albero);
    return esiti;
}

bool RifiutoVoluto(const UnitaGiro& u, const QString& perche)
{
    // Both tests search the refusal's message for fixed words, so a change of wording where it is
    // raised turns an intended refusal into a failure.
    if (u.fuoriGriglia && perche.contains(QLatin1String(" is not in the wizard's grid ")))
        return true;
    // The first candidate's `freno` stands for the unit. Without candidates it is empty and the
    // refusal is not excused.
    const QString freno = u.candidati.value(0).value(QStringLiteral("freno"));
    return u.senzaFreno && !freno.isEmpty() && perche.contains(QStringLiteral(": freno=%1 is not offered (").arg(freno));
}

QString DidascaliaSopra(const FoglioStampato& foglio, const QRectF& riquadro)
{
    // A strip as wide as the drawing and kAltezzaDidascalia twips high, directly above it. A word
    // belongs by its centre, so one that reaches over the edge is still taken whole.
    const QRectF stanza(riquadro.left(), riquadro.top() - kAltezzaDidascalia * kDaTwips, riquadro.width(), kAltezzaDidascalia * kDaTwips);
    std::vector<const ParolaStampata*> parole;
    for (const ParolaStampata& w : foglio.parole)
        if (stanza.contains(w.centro))
            parole.push_back(&w);
    // A caption is one line.
    std::stable_sort(parole.begin(), parole.end(), [](const ParolaStampata* a, const ParolaStampata* b) { return a->centro.x() < b->centro.x(); });
    QStringList testo;
    for (const ParolaStampata* w : parole)
        testo << w->testo;
    // Single spaces between words, which is why ControllaDidascalie compares with simplified()
    // captions. No words in the strip give an empty text.
    return testo.join(u' ');
}

std::vector<std::pair<QString, QString>> ControllaDidascalie(const std::vector<DisegnoStampato>& stampati,
                                                             const std::vector<ParteOrdinata>& ordinate)
{
    std::vector<std::pair<QString, QString>> esiti;
    // A drawing is recognised by its content, byte for byte. Empty contents match nothing;
    // otherwise two unreadable files would pass for the same drawing.
    const auto disegna = [](const ParteOrdinata& o, const DisegnoStampato& s) { return !o.contenuto.isEmpty() && o.contenuto == s.contenuto; };
    for (const DisegnoStampato& s : stampati) {
        const auto o = std::find_if(ordinate.begin(), ordinate.end(), [&](const ParteOrdinata& p) { return disegna(p, s); });
        QString guasto;
        if (o == ordinate.end())
            guasto = QStringLiteral("%1: a drawing of no ordered part, under \"%2\"").arg(s.dove, s.didascalia);
        else if (s.didascalia != o->didascalia.simplified()) {
            guasto = QStringLiteral("%1: \"%2\" over the %3, whose caption is \"%4\"").arg(s.dove, s.didascalia, o->nome, o->didascalia);
            // Adds a hint when the wrong caption is the right one of another language.
            for (const auto& [lingua, altra] : o->altre)
                if (s.didascalia == altra.simplified())
                    guasto += QStringLiteral(" (its caption in %1)").arg(lingua);
        }
        // A right caption gets an entry too, with an empty text, so that the caller counts it as a
        // check passed.
        esiti.emplace_back(controllo::Didascalia, guasto);
    }
    for (const ParteOrdinata& o : ordinate) {
        // One print is right: 0 is reported as ordered and drawn on no sheet, 2 as "drawn 2
        // times".
        const auto volte = std::count_if(stampati.begin(), stampati.end(), [&](const DisegnoStampato& s) { return disegna(o, s); });
        esiti.emplace_back(controllo::Mancante, volte == 1   ? QString()
                                                : volte == 0 ? o.nome + QStringLiteral(" ordered, drawn on no sheet")
                                                             : QStringLiteral("%1 drawn %2 times").arg(o.nome).arg(volte));
    }
    return esiti;
}

QStringList EsitoGiro::Verdetto() const
{
    QStringList v;
    if (unita == 0)
        v << QStringLiteral("no unit walked");
    // Gira enters a class with 0 before it tries the class's first unit, so a class whose units
    // were refused or printed nothing shows up here.
    for (const auto& [classe, n] : perClasse)
        if (n == 0)
            v << QStringLiteral("[made] %1: no unit of the class walked").arg(classe);
    // One line for a class and check, with its examples, however many failures it had. An empty
    // list means that the run passed.
    for (const auto& [chiave, gruppo] : PerClasse())
        v << QStringLiteral("[%1] %2: %3").arg(chiave.second, chiave.first, gruppo.esempi.join(QStringLiteral(" || ")));
    return v;
}

std::map<std::pair<QString, QString>, EsitoGiro::Gruppo> EsitoGiro::PerClasse() const
{
    std::map<std::pair<QString, QString>, Gruppo> g;
    std::map<std::pair<QString, QString>, std::set<QString>> viste;
    for (const GuastoGiro& f : guasti) {
        const auto chiave = std::make_pair(f.classe, f.controllo);
        Gruppo& gr = g[chiave];
        // A unit counts once in a class and check, by its first failure there: five failures of
        // one unit add 1 to `unita` and at most one example.
        if (!viste[chiave].insert(f.unita).second)
            continue;
        ++gr.unita;
        if (gr.esempi.size() < 3)
            gr.esempi << f.unita + QStringLiteral(": ") + f.dettaglio.left(200);
    }
    return g;
}

QString EsitoGiro::Riepilogo() const
{
    // These are the single failures, while the lines further down count units, so the two figures
    // can differ.
    QString t = QStringLiteral("units %1, sheets %2, checks %3, failures %4 (units refused on purpose: %5)\n")
                    .arg(unita).arg(pagine).arg(controlli).arg(guasti.size()).arg(nonOfferte);
    std::map<QString, std::pair<int, int>> guastiPer;   // check -> classes, failures
    const auto g = PerClasse();
    for (const auto& [chiave, gr] : g) {
        // Added up over the classes: a check that fails for 2 units of one class and 3 of another
        // prints "5 units in 2 classes".
        guastiPer[chiave.second].first += 1;
        guastiPer[chiave.second].second += gr.unita;
    }
    QStringList lingue;
    for (const auto& [lingua, n] : perLingua)
        lingue << QStringLiteral("%1 %2").arg(lingua).arg(n);
    if (!lingue.isEmpty())
        t += QStringLiteral("  quoted in: ") + lingue.join(QStringLiteral(", ")) + u'\n';
    QStringList fatti;
    for (const auto& [controllo, n] : perControllo)
        fatti << QStringLiteral("%1 %2").arg(controllo).arg(n);
    t += QStringLiteral("  checks by kind: ") + fatti.join(QStringLiteral(", ")) + u'\n';
    // Without a check of a motor's axis there is no distance to tell, and the line is left out.
    if (perControllo.count(controllo::AsseMotore))
        t += QStringLiteral("  motor parts off their axis at most %1 mm (%2)\n").arg(fuoriAsseMassimo, 0, 'f', 1).arg(doveFuoriAsse);
    for (const auto& [controllo, n] : guastiPer)
        t += QStringLiteral("  %1: %2 units in %3 classes\n").arg(controllo).arg(n.second).arg(n.first);
    for (const auto& [chiave, gr] : g) {
        t += QStringLiteral("[%1] %2: %3 units\n").arg(chiave.second, chiave.first).arg(gr.unita);
        for (const QString& e : gr.esempi)
            t += QStringLiteral("    ") + e + u'\n';
    }
    return t;
}

void Gira(const std::vector<UnitaGiro>& unita, ServiziRegistrati& servizi, EsitoGiro& esito,
          const std::function<void(int, int)>& avanzamento)
{
    constexpr int kLotto = 25;
    LinguaDelGiro();
    Traduzioni traduzioni;
    const int totale = static_cast<int>(unita.size());
    for (int inizio = 0; inizio < totale; inizio += kLotto) {
        const int fine = std::min(totale, inizio + kLotto);
        // Each batch starts from an empty work list, and its rows are numbered from 1 again.
        SvuotaLista(NomeListaLavoro());
        std::vector<std::pair<qint32, const UnitaGiro*>> righe;
        for (int i = inizio; i < fine; ++i) {
            const UnitaGiro& u = unita[static_cast<size_t>(i)];
            QStringList perche;
            // Follows the rows stored so far, so a refused unit leaves no gap: if the batch's
            // second unit is refused, the third gets number 2.
            const qint32 numero = static_cast<qint32>(righe.size()) + 1;
            esito.perClasse.try_emplace(u.classe, 0);
            const auto voluto = [&](const QString& p) { return RifiutoVoluto(u, p); };
            // A unit counts as refused on purpose when there is at least one reason and each is an
            // intended one. A single other reason makes it a failure, and the first such reason is
            // the one shown.
            if (FaiRiga(u, numero, perche))
                righe.emplace_back(numero, &u);
            else if (!perche.isEmpty() && std::all_of(perche.begin(), perche.end(), voluto))
                ++esito.nonOfferte;
            else
                esito.guasti.push_back({u.classe, controllo::Ordine, u.tipo,
                                        perche.isEmpty() ? QStringLiteral("no row to order") : *std::find_if_not(perche.begin(), perche.end(), voluto)});
            servizi.messaggi.clear();
        }
        // Making the rows leaves the last candidate in the global selection; it is cleared, and
        // the stored rows are loaded, before they are quoted by number.
        ResetStatoGlobaleSelezione();
        ListaSalvata().CaricaListaSalvataGrid();
        ModoStampaLista = -1;
        for (size_t k = 0; k < righe.size(); ++k) {
            const UnitaGiro& u = *righe[k].second;
            Unita c(u, esito);
            c.Designazione(u.tipo);
            if (Elemento(c, righe[k].first, servizi, esito)) {
                ++esito.unita;
                ++esito.perClasse[u.classe];
                ++esito.perLingua[QLatin1String(SiglaLingua(LinguaCorrente))];
                // Asked after Elemento, because Ordinati reads the flange of the unit just quoted
                // from SelezioneCorrente.
                if (const qint32 lingua = traduzioni.Lingua(u); lingua != 0) {
                    const qint32 propria = LinguaCorrente;
                    LinguaCorrente = lingua;
                    // A second Unita over the same results: its failures are headed by the
                    // language, and Elemento leaves out the measures for it. It adds to
                    // `perLingua`, not to the units walked.
                    Unita tradotta(u, esito, QLatin1String(SiglaLingua(lingua)));
                    tradotta.Designazione(c.Designazione());
                    if (Elemento(tradotta, righe[k].first, servizi, esito))
                        ++esito.perLingua[QLatin1String(SiglaLingua(lingua))];
                    // Put back before the next row, which is quoted in LinguaCorrente as the
                    // walk's own language.
                    LinguaCorrente = propria;
                }
            }
            if (avanzamento)
                avanzamento(inizio + static_cast<int>(k) + 1, totale);
        }
    }
}
