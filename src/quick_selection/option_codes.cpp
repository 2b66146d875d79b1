// The option codes of the quick selection: the gear-unit codes offered for the unit
// (backstop and size codes) and the fixed motor codes, with the rules that keep
// exclusive codes apart and the help texts shown under the pointer.
#include "quick_selection/cascade.h"

#include "foundation/environment.h"
#include "foundation/numbers.h"
#include "quick_selection/quick_queries.h"
#include "selection_state/records.h"

namespace {

// Compares by text because a code's position in the slots depends on the order in which the codes
// were offered, so neither backstop code has a fixed index.
bool Scelto(const std::array<QString, 11>& slot, const QString& a, const QString& b)
{
    for (const QString& s : slot)
        if (s == a || s == b)
            return true;
    return false;
}

} // namespace

// Linear search in the fixed list, -1 for an unknown code. The callers here use the result
// directly as an index into codiciMotore and ConfigMotore.Opzioni, so each literal they pass must
// be in CodiciMotoreFissi.
int CascataVeloce::IndiceCodiceMotore(const char* codice) const
{
    const auto& codici = CodiciMotoreFissi();
    for (size_t i = 0; i < codici.size(); ++i)
        if (qstrcmp(codici[i], codice) == 0)
            return static_cast<int>(i);
    return -1;
}

// --- gear-unit codes ---

void CascataVeloce::CaricaOpzioniRiduttore()
{
    // The vector is not shrunk between loads, so the old entries are hidden first. Those beyond
    // the new number of codes simply stay hidden.
    for (CodiceOpzione& c : codiciRiduttore) {
        c.visibile = false;
        c.colore = ColoreCodice::RossoScuro;
        c.abilitato = true;
    }
    // Slot i belongs to label i. The labels are about to be dealt out again, so an old choice
    // would end up under another code.
    for (QString& slot : OpzioniRiduttore)
        slot.clear();
    // One running position serves both loops: with two backstop codes in 0 and 1, the size codes
    // start at 2.
    int k = 0;
    for (const QString& codice : CodiciAntiretro(StatoSelezione.TipoIngresso, SelezioneCorrente.TipoRiduttore))
        MostraCodiceRiduttore(codice, k);
    const CodiciGrandezza grandezza =
        CodiciOpzioniGrandezza(SelezioneCorrente.Grandezza, StatoSelezione.Serie, StatoSelezione.TipoIngresso);
    for (const QString& codice : grandezza.codici)
        MostraCodiceRiduttore(codice, k);
    // FL goes straight into the last of the eleven slots and gets no label. It has to follow the
    // clearing loop above, which would wipe it.
    if (grandezza.marcaFL)
        OpzioniRiduttore[10] = QStringLiteral("FL");
}

void CascataVeloce::MostraCodiceRiduttore(const QString& codice, int& k)
{
    // One slot of OpzioniRiduttore per label: codes beyond them cannot be chosen.
    if (k >= MassimoCodiciRiduttore)
        return;
    // Grows on demand, and before the reference below is taken, since a resize can move the
    // elements.
    if (static_cast<int>(codiciRiduttore.size()) <= k)
        codiciRiduttore.resize(static_cast<size_t>(k) + 1);
    CodiceOpzione& c = codiciRiduttore[static_cast<size_t>(k)];
    c.didascalia = codice;
    c.visibile = true;
    c.abilitato = true;
    c.colore = ColoreCodice::RossoScuro;
    ++k;
}

// Toggles the slot behind a label. The slot changes first because AbilitaAntiretroMotore reads it
// to decide on the motor's backstop. The two designations come last, once the exclusions have
// settled the slots.
void CascataVeloce::CliccaCodiceRiduttore(int indice)
{
    if (indice < 0 || indice >= static_cast<int>(codiciRiduttore.size()))
        return;
    CodiceOpzione& c = codiciRiduttore[static_cast<size_t>(indice)];
    if (!c.visibile || !c.abilitato)
        return;
    QString& slot = OpzioniRiduttore[static_cast<size_t>(indice)];
    if (!slot.isEmpty()) {
        slot.clear();
        // Yellow rather than dark red: it is the colour SorvolaCodiceRiduttore gives an unchosen
        // code under the pointer.
        c.colore = ColoreCodice::Giallo;
    } else {
        slot = c.didascalia;
        c.colore = ColoreCodice::Blu;
    }
    AbilitaAntiretroMotore();
    AggiornaOpzioniRiduttore();
    VisualizzaDesignazioneRiduttore();
    VisualizzaDesignazioneMotore();
}

void CascataVeloce::AggiornaOpzioniRiduttore()
{
    CoppiaOpzioniRiduttore(QStringLiteral("AR"), QStringLiteral("AL"));
    CoppiaOpzioniRiduttore(QStringLiteral("VV"), QStringLiteral("PV"));
}

// Keeps two codes from being chosen together. With AR chosen, AL loses its slot and is disabled.
// Once AR is cleared, the next call enables both again and finds nothing to exclude.
void CascataVeloce::CoppiaOpzioniRiduttore(const QString& codice1, const QString& codice2)
{
    // Starts from both enabled. Without this, a code shut out by its partner would stay disabled
    // after the partner was cleared.
    for (CodiceOpzione& c : codiciRiduttore)
        if (c.visibile && (c.didascalia == codice1 || c.didascalia == codice2))
            c.abilitato = true;
    const auto escludi = [&](const QString& codice) {
        for (size_t j = 0; j < codiciRiduttore.size(); ++j) {
            CodiceOpzione& c = codiciRiduttore[j];
            if (c.visibile && c.didascalia == codice) {
                // Emptying the slot matters as much as disabling the label, because
                // CliccaCodiceRiduttore ignores a disabled code and the choice could no longer be
                // taken back.
                OpzioniRiduttore[j].clear();
                c.colore = ColoreCodice::RossoScuro;
                c.abilitato = false;
                return;
            }
        }
    };
    // The slots are read while escludi changes them. If both codes were set, the one in the lower
    // slot wins: AR in 0 empties AL in 1 before the loop gets there.
    for (size_t i = 0; i < codiciRiduttore.size(); ++i) {
        if (OpzioniRiduttore[i] == codice2)
            escludi(codice1);
        else if (OpzioniRiduttore[i] == codice1)
            escludi(codice2);
    }
}

void CascataVeloce::SorvolaCodiceRiduttore(int indice)
{
    if (indice < 0 || indice >= static_cast<int>(codiciRiduttore.size()))
        return;
    // Colours are rebuilt from the slots, so the label hovered before loses its yellow without
    // anyone having to remember which it was.
    for (size_t i = 0; i < codiciRiduttore.size(); ++i) {
        CodiceOpzione& c = codiciRiduttore[i];
        // The test for an empty label is needed because an empty slot equals an empty label and
        // would turn it blue.
        c.colore = OpzioniRiduttore[i] == c.didascalia && !c.didascalia.isEmpty() ? ColoreCodice::Blu
                                                                                  : ColoreCodice::RossoScuro;
    }
    CodiceOpzione& sorvolato = codiciRiduttore[static_cast<size_t>(indice)];
    if (sorvolato.colore != ColoreCodice::Blu)
        sorvolato.colore = ColoreCodice::Giallo;
    opzioniRiduttoreDaRidisegnare_ = true;
    // The last argument is false, so later rows for the same code may replace the text. When the
    // result says mantieni, the text already shown stays. Without a matching row neither text nor
    // visibility changes.
    const AiutoCodiceTrovato aiuto = AiutoCodice(false, sorvolato.didascalia, LinguaCorrente, false);
    if (aiuto.trovato) {
        if (!aiuto.mantieni)
            aiutoRiduttore.testo = aiuto.testo;
        aiutoRiduttore.visibile = true;
    }
}

void CascataVeloce::AggirnaForm()
{
    // Only a hover sets this flag, so calls without one return without touching colours or help.
    if (!opzioniRiduttoreDaRidisegnare_)
        return;
    for (size_t i = 0; i < codiciRiduttore.size(); ++i) {
        CodiceOpzione& c = codiciRiduttore[i];
        c.colore = OpzioniRiduttore[i] == c.didascalia && !c.didascalia.isEmpty() ? ColoreCodice::Blu
                                                                                  : ColoreCodice::RossoScuro;
    }
    aiutoRiduttore.visibile = false;
    opzioniRiduttoreDaRidisegnare_ = false;
}

// --- motor codes ---

void CascataVeloce::AbilitaAntiretroMotore()
{
    // A backstop on the motor: only for a compact gearmotor without brake outside the
    // worm series, and not beside a backstop of the gear unit.
    CodiceOpzione& al = codiciMotore[static_cast<size_t>(IndiceCodiceMotore("AL"))];
    CodiceOpzione& ar = codiciMotore[static_cast<size_t>(IndiceCodiceMotore("AR"))];
    // Each of the three conditions is required. A change to series, input type or motor execution
    // therefore calls for this method again.
    const bool possibile = StatoSelezione.Serie != QLatin1String("KZ")
        && StatoSelezione.TipoIngresso == QLatin1String("S") && ConfigMotore.Esecuzione == QLatin1String("Normale");
    if (!possibile || Scelto(OpzioniRiduttore, QStringLiteral("AR"), QStringLiteral("AL"))) {
        for (const char* codice : {"AL", "AR"}) {
            const int i = IndiceCodiceMotore(codice);
            CodiceOpzione& c = codiciMotore[static_cast<size_t>(i)];
            c.abilitato = false;
            c.colore = ColoreCodice::RossoScuro;
            // The slot is emptied too, since CliccaCodiceMotore ignores disabled codes and a
            // choice left here could not be removed by a click.
            ConfigMotore.Opzioni[static_cast<size_t>(i)].clear();
        }
    } else {
        // Both become available, whichever is chosen. Keeping AL and AR apart is the work of
        // AggiornaOpzioniMotore, which SettaOpzioniMotore runs afterwards.
        al.abilitato = true;
        ar.abilitato = true;
    }
}

void CascataVeloce::SettaOpzioniMotore()
{
    AbilitaAntiretroMotore();
    codiciMotore[static_cast<size_t>(IndiceCodiceMotore("CF"))].abilitato = ConfigMotore.Freno == QLatin1String("FD");
    const QString& motore = RigheSelezione[1].Motore;
    codiciMotore[static_cast<size_t>(IndiceCodiceMotore("F1"))].abilitato =
        !motore.contains(QLatin1String("HT160")) && !motore.contains(QLatin1String("HT280"));
    codiciMotore[static_cast<size_t>(IndiceCodiceMotore("M3"))].abilitato = false;
    // Without the flag AggiornaOpzioniMotore would skip its exclusion block and leave AL and AR as
    // AbilitaAntiretroMotore set them.
    opzioniMotoreDaRidisegnare_ = true;
    AggiornaOpzioniMotore();
}

void CascataVeloce::ColoriCodiciMotore()
{
    for (size_t i = 0; i < codiciMotore.size(); ++i) {
        CodiceOpzione& c = codiciMotore[i];
        c.colore = ConfigMotore.Opzioni[i] == c.didascalia ? ColoreCodice::Blu : ColoreCodice::RossoScuro;
    }
}

void CascataVeloce::CliccaCodiceMotore(int indice)
{
    if (indice < 0 || indice >= NumeroCodiciMotore)
        return;
    CodiceOpzione& c = codiciMotore[static_cast<size_t>(indice)];
    if (!c.visibile || !c.abilitato)
        return;
    QString& slot = ConfigMotore.Opzioni[static_cast<size_t>(indice)];
    slot = slot.isEmpty() ? c.didascalia : QString();
    // Holds only briefly: with the flag set, AggiornaOpzioniMotore recolours from the slots, so a
    // code just switched off goes back to dark red.
    c.colore = ColoreCodice::Blu;
    opzioniMotoreDaRidisegnare_ = true;
    AggiornaOpzioniMotore();
    VisualizzaDesignazioneMotore();
}

void CascataVeloce::AggiornaOpzioniMotore()
{
    const auto codice = [&](const char* nome) -> CodiceOpzione& {
        return codiciMotore[static_cast<size_t>(IndiceCodiceMotore(nome))];
    };
    const auto scelto = [&](const char* nome) {
        return !ConfigMotore.Opzioni[static_cast<size_t>(IndiceCodiceMotore(nome))].isEmpty();
    };
    // The exclusions run only after a change or a hover, the size limits below on each call. The
    // order counts: this block may enable RC and U1 again, and the limits then take them back.
    if (opzioniMotoreDaRidisegnare_) {
        ColoriCodiciMotore();
        aiutoMotore.visibile = false;
        // Each code re-enables its partner only while it is enabled itself. If
        // AbilitaAntiretroMotore has disabled both, neither branch fires and both stay off.
        if (scelto("AL"))
            codice("AR").abilitato = false;
        else if (codice("AL").abilitato)
            codice("AR").abilitato = true;
        if (scelto("AR"))
            codice("AL").abilitato = false;
        else if (codice("AR").abilitato)
            codice("AL").abilitato = true;
        // PS excludes RC and U1 in both directions, while RC and U1 may be chosen together.
        const bool ps = scelto("PS");
        codice("RC").abilitato = !ps;
        codice("U1").abilitato = !ps;
        codice("PS").abilitato = !(scelto("RC") || scelto("U1"));
        opzioniMotoreDaRidisegnare_ = false;
    }
    const RecSelezioneCorrente& c = SelezioneCorrente;
    // Size limits for motor types that do not begin with M: size 63 loses U1 but keeps RC, size 56
    // loses both.
    if (!c.TipoMotore.startsWith(u'M')) {
        const float taglia = ConvertiNumero(c.TagliaMotore);
        if (taglia < 71)
            codice("U1").abilitato = false;
        if (taglia < 63)
            codice("RC").abilitato = false;
    }
    // Only the first two characters count, so "160" is compared as "16" and does not match.
    const QString telaio = c.TagliaMotore.left(2);
    codice("IF").abilitato = c.FamigliaMotore == QLatin1String("HT")
        && (telaio == QLatin1String("27") || telaio == QLatin1String("44") || telaio == QLatin1String("56"));
}

void CascataVeloce::SorvolaCodiceMotore(int indice)
{
    if (indice < 0 || indice >= NumeroCodiciMotore)
        return;
    ColoriCodiciMotore();
    CodiceOpzione& sorvolato = codiciMotore[static_cast<size_t>(indice)];
    if (sorvolato.colore != ColoreCodice::Blu)
        sorvolato.colore = ColoreCodice::Giallo;
    const AiutoCodiceTrovato aiuto = AiutoCodice(true, sorvolato.didascalia, LinguaCorrente, true);
    // Unlike the gear-unit help, this one is hidden when the code has no row.
    aiutoMotore.visibile = aiuto.trovato;
    if (aiuto.trovato && !aiuto.mantieni)
        aiutoMotore.testo = aiuto.testo;
    // Makes the next AggiornaOpzioniMotore restore the colours and hide the help.
    opzioniMotoreDaRidisegnare_ = true;
}

// Leaves abilitato as it was; SettaOpzioniMotore is what works out availability.
void CascataVeloce::AzzeraCodiciMotore()
{
    for (size_t i = 0; i < codiciMotore.size(); ++i) {
        codiciMotore[i].colore = ColoreCodice::RossoScuro;
        ConfigMotore.Opzioni[i].clear();
    }
}
