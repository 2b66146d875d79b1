/*
 * Turns the current selection into the summary page: rows of ready texts, each with its place.
 * CreaRiassunto() fills three independent blocks. The gear-unit and motor builders ask a slot
 * function for one row per slot number, drop the rows with nothing to show and stack the rest
 * downwards. The application builder receives its rows as a finished list and only places them, in
 * one or two columns. Everything is read from StatoSelezione, RigheSelezione[1] and ConfigMotore,
 * so these must be filled before the page is built.
 */
#include "summary/summary_page.h"

#include "selection_state/application_record.h"
#include "foundation/environment.h"
#include "foundation/jet_functions.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "selection_state/records.h"
#include "selection_state/weight.h"
#include "summary/summary_rows.h"

#include <cmath>

namespace P = PostiRiassunto;

// The whole text is compared, so even an empty pole set counts as two-speed and makes the rows
// show pairs.
bool PoliDueVelocita(const QString& polarita)
{
    // Any pair the motor catalogue lists ("4/8" too) is read with both speeds by the
    // quick selection; the page shows what was read.
    return polarita != QLatin1String("2/4/6");
}

// FormatJet applies the mask first, then every point in its result becomes the decimal mark: with
// a comma as the mark, 12.5 under "####0.0#" reads "12,5".
QString FormatoMaschera(double valore, const QString& maschera)
{
    QString testo = FormatJet(valore, maschera).toString();
    return testo.replace(u'.', SeparatoreDecimale);
}

// Neither part is checked: two empty texts give " / ", which is not empty and so passes the hide
// rules below.
QString Coppia(const QString& prima, const QString& seconda)
{
    return prima + QStringLiteral(" / ") + seconda;
}

// Fills the texts only; the block builders set the places later. `chiaveAiuto` is read only with
// AiutoRiga::DaAltraChiave.
RigaRiassunto RigaMessaggio(int slot, const QString& chiave, const QString& valore, const QString& unita,
                            AiutoRiga aiuto, const QString& chiaveAiuto)
{
    RigaRiassunto r;
    r.slot = slot;
    r.chiave = chiave;
    r.didascalia = LeggiMessaggio(chiave, false);
    // The caption must already be read here, because UgualeDidascalia copies it.
    switch (aiuto) {
    case AiutoRiga::DallaChiave: r.aiuto = LeggiMessaggio(chiave, true); break;
    case AiutoRiga::Nessuno: break;
    case AiutoRiga::DaAltraChiave: r.aiuto = LeggiMessaggio(chiaveAiuto, true); break;
    case AiutoRiga::UgualeDidascalia: r.aiuto = r.didascalia; break;
    }
    r.valore = valore;
    r.unita = unita;
    return r;
}

QString PesoRiassunto()
{
    // The last argument repeats the test of Motoriduttore() below; the two must stay alike, or the
    // weight would follow another rule than the rows.
    const QString& tipo = StatoSelezione.TipoIngresso;
    return PesoUnita(RigheSelezione[1].Peso, ConfigMotore.Kg, tipo == QLatin1String("S") || tipo == QLatin1String("P"));
}

namespace {

// True for input types "P" and "S" exactly, so "PAM" is not taken for "P". It decides the gear
// block's title, the meaning of its first rows and whether the motor block appears.
bool Motoriduttore()
{
    return StatoSelezione.TipoIngresso == QLatin1String("P") || StatoSelezione.TipoIngresso == QLatin1String("S");
}

QString Numero(float v)
{
    return TestoNumero(v);
}

// A value at one speed, or at both for a two-speed motor.
QString Valore(float prima, float seconda)
{
    return PoliDueVelocita(StatoSelezione.Polarita) ? Coppia(Numero(prima), Numero(seconda)) : Numero(prima);
}

// The texts of gear-unit slot k (0-14); an empty value for a slot the selection does not show.
RigaRiassunto SlotRiduttore(int k)
{
    const RecSelezione& r = RigheSelezione[1];
    const QString& tipo = StatoSelezione.TipoIngresso;
    const bool mr = Motoriduttore();
    // Slots 6 to 9 and 14 have no case, and 4 and 5 break out for other input types; all of them
    // end in the empty row below, which the builder drops.
    switch (k) {
    case 0:
        return RigaMessaggio(k, mr ? QStringLiteral("RIASS FR1 LRID 0") : QStringLiteral("RIASS FR1 LRID 0B"), Valore(r.M2, r.M2Bis),
                             QStringLiteral("Nm"));
    // Slots 1 and 2 change meaning with the input type. A gearmotor shows N2 and Fs, as pairs for
    // two speeds; the other types show Kw1 and Rapporto, one figure each whatever the pole set.
    case 1:
        return mr ? RigaMessaggio(k, QStringLiteral("RIASS FR1 LRID 1"), Valore(r.N2, r.N2Bis), UnitaGiri())
                  : RigaMessaggio(k, QStringLiteral("RIASS FR1 LRID 1B"), Numero(r.Kw1), QStringLiteral("kW"));
    case 2:
        return mr ? RigaMessaggio(k, QStringLiteral("RIASS FR1 LRID 2"), Valore(r.Fs, r.FsBis), QString())
                  : RigaMessaggio(k, QStringLiteral("RIASS FR1 LRID 2B"), Numero(r.Rapporto), QString());
    case 3:
        return RigaMessaggio(k, QStringLiteral("RIASS FR1 LRID 3"), Numero(r.Rn2), QStringLiteral("N"));
    case 4:
        if (tipo == QLatin1String("PAM") || tipo == QLatin1String("HS"))
            return RigaMessaggio(k, QStringLiteral("RIASS FR1 LRID 4"), QString::number(StatoSelezione.GiriIngresso),
                                 UnitaGiri());
        break;
    // The number in the language key does not follow the slot here: slot 5 uses key "3_2". Keys
    // cannot be derived from `k`.
    case 5:
        if (tipo == QLatin1String("HS"))
            return RigaMessaggio(k, QStringLiteral("RIASS FR1 LRID 3_2"), Numero(r.Rn1), QStringLiteral("N"));
        break;
    case 10:
        return RigaMessaggio(k, QStringLiteral("RIASS FR1 LRID 10"), PesoRiassunto(), QStringLiteral("kg"));
    case 11:
        return RigaMessaggio(k, QStringLiteral("RIASS FR1 LRID 11"), ConfigMotore.AvviamentiOra, QStringLiteral("1/h"));
    case 12:
        return RigaMessaggio(k, QStringLiteral("RIASS FR1 LRID 12"), ConfigMotore.OreGiorno, QStringLiteral("h/d"));
    // The load class is stored as a code and shown as a text: "1" reads the message 13B. An
    // unknown or empty code leaves `testo` null, so the value is empty and the row is dropped.
    case 13: {
        const QString& classe = ConfigMotore.ClasseCarico;
        const char* testo = classe == QLatin1String("0")   ? "RIASS FR1 LRID 13A"
                            : classe == QLatin1String("1") ? "RIASS FR1 LRID 13B"
                            : classe == QLatin1String("2") ? "RIASS FR1 LRID 13C"
                                                           : nullptr;
        return RigaMessaggio(k, QStringLiteral("RIASS FR1 LRID 13"),
                             testo ? LeggiMessaggio(QLatin1String(testo), false) : QString(), QString());
    }
    default:
        break;
    }
    // A row with only its slot set has an empty value, which is the sign for the builder to skip
    // it.
    RigaRiassunto vuota;
    vuota.slot = k;
    return vuota;
}

// The texts of motor slot k (0-15).
RigaRiassunto SlotMotore(int k)
{
    const RecConfigMotore& m = ConfigMotore;
    // Both records feed the motor rows: the selection row holds figures, ConfigMotore holds texts
    // shown as they were stored.
    const RecSelezione& r = RigheSelezione[1];
    const bool due = PoliDueVelocita(StatoSelezione.Polarita);
    const auto valore = [due](const QString& a, const QString& b) { return due ? Coppia(a, b) : a; };
    switch (k) {
    case 0:
        return RigaMessaggio(k, QStringLiteral("RIASS FR1 LMOT 0"),
                             due ? Coppia(StatoSelezione.PotenzaPrimaPolarita, StatoSelezione.PotenzaSecondaPolarita)
                                 : StatoSelezione.Potenza,
                             QStringLiteral("kW"));
    case 1:
        // The speed of the selection row goes first; ConfigMotore serves when it is 0. Mind the
        // names: in the selection row N1 is the first speed and N1Bis the second, while in
        // ConfigMotore N is the first and N1 the second.
        return RigaMessaggio(k, QStringLiteral("RIASS FR1 LMOT 1"),
                             r.N1 != 0 ? valore(Numero(r.N1), Numero(r.N1Bis)) : valore(m.N, m.N1), UnitaGiri());
    case 2: {
        RigaRiassunto riga = RigaMessaggio(k, QStringLiteral("RIASS FR1 LMOT 2"), valore(m.Cosphi, m.Cosphi1), QString());
        // The phi completes a caption such as "cos"; a caption that already ends in it
        // ("cos φ") takes none, so the row never reads "cos φ φ".
        const QChar phi(0x03C6);
        if (!riga.didascalia.trimmed().endsWith(phi))
            riga.extra = QString(phi);
        return riga;
    }
    case 3:
        return RigaMessaggio(k, QStringLiteral("RIASS FR1 LMOT 3"), valore(m.In, m.In1), QStringLiteral("A"));
    case 4:
        return RigaMessaggio(k, QStringLiteral("RIASS FR1 LMOT 4"), valore(m.IsIn, m.IsIn1), QString());
    case 5:
        return RigaMessaggio(k, QStringLiteral("RIASS FR1 LMOT 5"), valore(m.MsMn, m.MsMn1), QString());
    case 6:
        return RigaMessaggio(k, QStringLiteral("RIASS FR1 LMOT 6"), m.Freno, QString());
    case 7:
        // Mb goes first and CoppiaFreno stands in when it is empty; with both empty the row is
        // dropped.
        return RigaMessaggio(k, QStringLiteral("RIASS FR1 LMOT 7"), m.Mb.isEmpty() ? m.CoppiaFreno : m.Mb, QStringLiteral("Nm"));
    case 8: {
        RigaRiassunto riga = RigaMessaggio(k, QStringLiteral("RIASS FR1 LMOT 8"), m.Jm, QString());
        riga.immagineInerzia = true;
        return riga;
    }
    case 9:
        // Z0 is tested before pairing, since a pair of empty texts would be " / " and keep a row
        // with no figures.
        return RigaMessaggio(k, QStringLiteral("RIASS FR1 LMOT 9"), m.Z0.isEmpty() ? QString() : valore(m.Z0, m.Z01),
                             QStringLiteral("1/h"));
    // Pole sets 2/6, 2/8 and 2/12 give S3, all others S1. The value is never empty, so this row
    // appears whenever the motor block does.
    case 14: {
        const QString& p = StatoSelezione.Polarita;
        const bool s3 = p == QLatin1String("2/6") || p == QLatin1String("2/8") || p == QLatin1String("2/12");
        return RigaMessaggio(k, QStringLiteral("RIASS FR1 LRID 14"), s3 ? QStringLiteral("S3") : QStringLiteral("S1"),
                             QString());
    }
    default:
        break;
    }
    RigaRiassunto vuota;
    vuota.slot = k;
    return vuota;
}

// Only the exact text "0" counts as zero: "0.0" or the pair "0 / 0" keeps its row.
bool Nascosta(const RigaRiassunto& r)
{
    return r.valore.isEmpty() || r.valore == QLatin1String("0");
}

void PostiRigaRiduttore(RigaRiassunto& r, int alto)
{
    r.didascaliaPosto = QRect(P::SinistraDidascalia, alto, P::LarghezzaDidascalia, P::AltezzaRiga);
    r.valorePosto = QRect(P::SinistraValore, alto, P::LarghezzaValore, P::AltezzaValore);
    r.unitaPosto = QPoint(P::SinistraUnita, alto);
}

// Columns are counted from `sinistra`, so one formula serves both columns: from 135 the value
// stands at 3185 and the unit at 4600; from 5635 they stand at 8685 and 10100.
void PostiRigaApplicazione(RigaRiassunto& r, int sinistra, int alto)
{
    r.didascaliaPosto = QRect(sinistra, alto, P::LarghezzaDidascaliaApplicazione,
                              r.adattaDidascalia ? P::AltezzaIntestazione : P::AltezzaRiga);
    const int valore = sinistra + P::LarghezzaDidascaliaApplicazione + P::SpazioColonne;
    r.valorePosto = QRect(valore, alto, P::LarghezzaValore, P::AltezzaValore);
    r.unitaPosto = QPoint(valore + P::LarghezzaValore + P::SpazioColonne, alto);
}

void BloccoRiduttore(PaginaRiassunto& pagina)
{
    BloccoRiassunto& b = pagina.riduttore;
    b.visibile = true;
    b.titolo = LeggiTestoBreve(Motoriduttore() ? QStringLiteral("RIASS FRAME L10 0") : QStringLiteral("RIASS FRAME L10 0B"),
                               false);
    // Only shown rows move `alto` on, by 270 + 70, so dropped slots leave no gap: tops run 405,
    // 745, 1085.
    int alto = P::AltoPrimaRiga;
    for (int k = 0; k <= 14; ++k) {
        RigaRiassunto r = SlotRiduttore(k);
        if (Nascosta(r))
            continue;
        r.valore = ConSeparatoreDecimale(r.valore);
        PostiRigaRiduttore(r, alto);
        alto += P::AltezzaRiga + P::Interlinea;
        b.righe.push_back(std::move(r));
    }
}

void BloccoApplicazione(PaginaRiassunto& pagina)
{
    BloccoRiassunto& b = pagina.applicazione;
    b.visibile = SelezioneDaApplicazione != 0;
    if (!b.visibile)
        return;
    // The header stands inside the box whatever the rows above it; the rows follow it
    // and go on in a second column once the first would reach the box's bottom edge.
    const int altoIntestazione = P::AltoPrimaRiga + 4400 + P::AltezzaRiga + P::Interlinea;
    // Starting at 0, the header, puts the second column's first row level with the first row under
    // the header.
    size_t ancora = 0;   // the row the second column goes on from
    bool secondaColonna = false;
    for (RigaRiassunto r : RigheApplicazione()) {
        if (r.slot == 15) {
            PostiRigaApplicazione(r, P::SinistraDidascalia, altoIntestazione);
        } else {
            // The header must come first in the list: rows before it are skipped, as back() and
            // front() below need a placed row.
            if (Nascosta(r) || b.righe.empty())
                continue;
            const QRect& sopra = b.righe.back().didascaliaPosto;
            const int alto = sopra.top() + sopra.height() + P::Interlinea;
            // The limit is 7800, so a row fits while its top is below 7505. Under a header 240
            // high the tops run from 5455 to 7495, seven rows, and the eighth, at 7835, starts the
            // second column. The flag must stay set: the next row is measured from the short new
            // column, would pass the test again and land on top of the first column.
            if (secondaColonna || alto + P::AltezzaRiga + 25 >= P::FondoApplicazione) {
                secondaColonna = true;
                const QRect& a = b.righe[ancora].didascaliaPosto;
                PostiRigaApplicazione(r, b.righe.front().didascaliaPosto.left() + P::ScostamentoSecondaColonna,
                                      a.top() + a.height() + P::Interlinea);
            } else {
                PostiRigaApplicazione(r, P::SinistraDidascalia, alto);
            }
        }
        b.righe.push_back(std::move(r));
        // Kept as an index because push_back may move the rows in memory.
        if (secondaColonna)
            ancora = b.righe.size() - 1;
    }
}

void BloccoMotore(PaginaRiassunto& pagina)
{
    BloccoRiassunto& b = pagina.motore;
    b.visibile = Motoriduttore();
    if (!b.visibile)
        return;
    int alto = P::AltoPrimaRiga;
    for (int k = 0; k <= 14; ++k) {
        RigaRiassunto r = SlotMotore(k);
        // Unlike the other two blocks, a value of "0" stays visible here.
        if (r.valore.isEmpty())
            continue;
        // Texts kept as the catalogue or a saved row wrote them (the power "0.75" of a
        // row read back) show the user's decimal mark, as the figures beside them do.
        r.valore = ConSeparatoreDecimale(r.valore);
        r.didascaliaPosto = QRect(P::SinistraMotore, alto, P::LarghezzaDidascalia, P::AltezzaRiga);
        r.valorePosto = QRect(P::SinistraValoreMotore, alto, P::LarghezzaValore, P::AltezzaValore);
        r.unitaPosto = QPoint(P::SinistraUnitaMotore, alto);
        // The width of the caption is estimated at 110 twips a character: after "cos" the symbol
        // stands at 6120 + 330 = 6450.
        r.extraPosto = QPoint(P::SinistraMotore + P::TwipsPerCarattere * static_cast<int>(r.didascalia.size()), alto);
        alto += P::AltezzaRiga + P::Interlinea;
        b.righe.push_back(std::move(r));
    }
}

} // namespace

// The page is a snapshot: after a change of selection or language it has to be built again.
PaginaRiassunto CreaRiassunto()
{
    PaginaRiassunto pagina;
    BloccoRiduttore(pagina);
    BloccoApplicazione(pagina);
    BloccoMotore(pagina);
    return pagina;
}
