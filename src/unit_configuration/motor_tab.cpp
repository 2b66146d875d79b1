/*
 * Reads from the catalogues what can be offered for the motor of the current selection and applies
 * choices to the shared ConfigMotore. LeggiVariantiMotore builds the content object;
 * LeggiListeMotore then fills it for the variant already stored in ConfigMotore, so Esecuzione and
 * Freno must be set before that call. The lookups draw on the globals StatoSelezione,
 * SelezioneCorrente and RigheSelezione[1], while the key, voltage text and exclusion functions
 * work on their arguments. The technical data lines are formatted from values passed in, without a
 * catalogue read.
 */
#include "unit_configuration/motor_tab.h"

#include "foundation/connections.h"
#include "foundation/database.h"
#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "selection_state/motor_data.h"
#include "selection_state/text_forms.h"
#include "unit_configuration/catalogue_reading.h"
#include "unit_configuration/iec_adapter.h"

#include <cmath>

namespace {

// The position in this array is the slot in ConfigMotore.Opzioni, so the order must stay as it is:
// LeggiListeMotore clears slots 15 and 16 by number as AL and AR.
const char* const CodiciOpzioni[NumeroOpzioniMotore] = {"CF", "D3", "E3", "E6", "F1", "H1", "M3", "IF", "PS",
                                                        "PT", "RC", "RV", "TP", "U1", "EI01", "AL", "AR"};

QString Testo(const std::vector<QVariant>& riga, int campo)
{
    return TestoValore(ValoreIn(riga, campo));
}

bool DueVelocita()
{
    // Whatever differs from "2/4/6" counts as two-speed, an empty Polarita included. This decides
    // both the motor table and the way voltages are read.
    return StatoSelezione.Polarita != QLatin1String("2/4/6");
}

QString TabellaMotori()
{
    return DueVelocita() ? QStringLiteral("Motori_Doppia_Polarita") : QStringLiteral("Motori_Singoli");
}

QString CondizioneMotore()
{
    return QStringLiteral("Tipo = ") + SqlTesto(SelezioneCorrente.TipoMotore) + QStringLiteral(" AND Poli = ")
           + SqlTesto(SelezioneCorrente.PoliMotore);
}

// The "\"-separated entries of a voltage field.
void AggiungiTensioni(QStringList& lista, const QString& campo)
{
    for (qint16 n = 1;; ++n) {
        const QString voce = SottoStringa(campo, n, QStringLiteral("\\"));
        // An empty entry is taken as the end of the field.
        if (voce.isEmpty())
            break;
        lista << voce;
    }
}

QString NumeroMotore(const QString& motore)
{
    // Skips the first two characters and keeps the number as an integer: "HT160" gives "160".
    return QString::number(std::lround(ConvertiNumero(motore.mid(2))));
}

QStringList LeggiTensioni()
{
    QStringList tensioni;
    const QString tabella = StatoSelezione.FrequenzaRete == 60 ? QStringLiteral("Tensione Motori_60")
                                                               : QStringLiteral("Tensione Motori_50");
    const std::optional<RigheLette> l = LeggiTabellaIntera(DBMotori, tabella);
    if (!l)
        return tensioni;
    const QString& motore = RigheSelezione[1].Motore;
    if (DueVelocita()) {
        // Two-speed motors use the "DOPPIA" rows whatever their frame, and the entries of all such
        // rows add up, unlike the single-speed case below.
        for (const std::vector<QVariant>& riga : l->righe) {
            if (Testo(riga, 0) != QLatin1String("DOPPIA"))
                continue;
            for (int campo = 2; campo <= 3; ++campo)
                AggiungiTensioni(tensioni, Testo(riga, campo));
        }
        return tensioni;
    }
    const QString chiave = ChiaveTensioniMotore(StatoSelezione.Serie, StatoSelezione.TipoIngresso, motore);
    const bool speciale = motore == QLatin1String("T7GD4") || motore == QLatin1String("T7GD6");
    for (const std::vector<QVariant>& riga : l->righe) {
        // A single-speed row must also hold "0" in its second field, except for T7GD4 and T7GD6,
        // where the key alone decides.
        if (Testo(riga, 0) != chiave || (Testo(riga, 1) != QLatin1String("0") && !speciale))
            continue;
        // Restarts the list at each match, so the last matching row supplies all of it.
        tensioni.clear();
        for (int campo = 2; campo < static_cast<int>(riga.size()); ++campo)
            AggiungiTensioni(tensioni, Testo(riga, campo));
    }
    return tensioni;
}

// The last row whose first field is `chiave` (every row when `chiave` is empty), from
// field `primo` on, Null fields left out.
QStringList UltimaRiga(const QString& tabella, const std::optional<QString>& chiave, int primo)
{
    QStringList voci;
    const std::optional<RigheLette> l = LeggiTabellaIntera(DBMotori, tabella);
    if (!l)
        return voci;
    for (const std::vector<QVariant>& riga : l->righe) {
        if (chiave && Testo(riga, 0) != *chiave)
            continue;
        voci.clear();
        for (int campo = primo; campo < static_cast<int>(riga.size()); ++campo)
            if (!ValoreIn(riga, campo).isNull())
                voci << Testo(riga, campo);
    }
    return voci;
}

void LeggiFormeCostruttive(ContenutoSchedaMotore& c)
{
    const std::optional<RigheLette> l = LeggiTabellaIntera(DBMotori, QStringLiteral("Forma Costruttiva"));
    if (!l)
        return;
    const QString& serie = StatoSelezione.Serie;
    for (const std::vector<QVariant>& riga : l->righe) {
        if (Testo(riga, 0) != serie)
            continue;
        c.formeCostruttive.clear();
        c.formeAbilitate = true;
        if (serie != QLatin1String("KZ")) {
            // Outside KZ, input kind "S" reads field 2 and the others field 1. Null there means
            // there is nothing to choose, so the list stays empty and disabled.
            const QVariant& forme = ValoreIn(riga, StatoSelezione.TipoIngresso == QLatin1String("S") ? 2 : 1);
            if (forme.isNull()) {
                c.formeAbilitate = false;
                continue;
            }
            for (qint16 i = 1;; ++i) {
                const QString f = SottoStringaBarra(TestoValore(forme), i);
                if (f.isEmpty())
                    break;
                c.formeCostruttive << f;
            }
        } else if (SelezioneCorrente.Grandezza == 27) {
            // Size 27 leaves no choice: the list stays empty, and LeggiListeMotore copies the
            // imposed form into ConfigMotore.
            c.formeAbilitate = false;
            c.formaFlangiaImposta = QStringLiteral("B5");
        } else {
            const RecSelezione& r = RigheSelezione[1];
            const std::optional<RigheLette> pam = LeggiIstruzione(
                DBSerie, CLasseDataBase::CreaSQLWhere(QStringLiteral("TabellaPam"), QStringLiteral("[PAM B5],[PAM B14]"),
                                                      QStringLiteral("i = ") + NumeroSql(r.Rapporto)
                                                          + QStringLiteral(" AND size = ") + SqlTesto(r.Tipo)));
            // B5 is offered even when the query fails or finds nothing. B14 needs a row whose
            // second selected column lists the motor frame.
            c.formeCostruttive << QStringLiteral("B5");
            if (pam && !pam->Vuota()) {
                c.disabilitaB14Adattatore = true;
                const QVariant& b14 = ValoreIn(pam->righe.front(), 1);
                // The size is turned into a number and back, so that it has plain numeric form
                // when compared with whole entries of the adapter list.
                const QString telaio = TestoNumero(ConvertiNumero(SelezioneCorrente.TagliaMotore));
                if (!b14.isNull() && AdattatoreInElenco(TestoValore(b14), telaio))
                    c.formeCostruttive << QStringLiteral("B14");
            }
        }
    }
}

void LeggiFreno(ContenutoSchedaMotore& c)
{
    // Only "FD" selects the CC columns; any other value, "FA" included, selects the CA ones.
    const bool cc = ConfigMotore.Freno == QLatin1String("FD");
    const QString tabella = TabellaMotori();
    const QString condizione = QStringLiteral("Poli = ") + SqlTesto(SelezioneCorrente.PoliMotore)
                               + QStringLiteral(" AND Tipo = ") + SqlTesto(SelezioneCorrente.TipoMotore);
    c.tipoFreno = LeggiValoreSingolo(tabella, condizione, cc ? QStringLiteral("[Tipo CC]") : QStringLiteral("[Tipo CA]"));
    c.coppiaNominale = LeggiValoreSingolo(tabella, condizione, cc ? QStringLiteral("[Mb CC]") : QStringLiteral("[Mb CA]"));
    const QString chiave = ChiaveFreniMotore(StatoSelezione.Serie, StatoSelezione.TipoIngresso, RigheSelezione[1].Motore);
    const std::optional<RigheLette> l = LeggiTabellaIntera(DBMotori, QStringLiteral("Coppia Frenante"));
    if (l) {
        const float mb = ConvertiNumero(c.coppiaNominale);
        for (const std::vector<QVariant>& riga : l->righe) {
            // Both the motor key and the brake model must match, so tipoFreno has to be read
            // before this loop. Without a match coppieFreno stays as it was, even if a nominal
            // torque was found.
            if (Testo(riga, 0) != chiave || Testo(riga, 1) != c.tipoFreno)
                continue;
            c.coppieFreno = {c.coppiaNominale};
            for (int campo = 2; campo <= 4; ++campo) {
                const QVariant& v = ValoreIn(riga, campo);
                const QString t = TestoValore(v);
                // The comparison with the nominal torque is numeric and keeps it from being listed
                // twice: nominal 10 with fields 10, 0 and 5 gives the list 10, 5.
                if (v.isNull() || t.isEmpty() || t == QLatin1String("0") || ConvertiNumero(t) == mb)
                    continue;
                c.coppieFreno << t;
            }
        }
    }
    if (cc) {
        // A rectifier is offered when its column holds text for this motor. The codes are
        // appended, so c must arrive with raddrizzatori empty.
        if (!LeggiValoreSingolo(tabella, condizione, QStringLiteral("[Z0 Nb CC]")).isEmpty())
            c.raddrizzatori << QStringLiteral("NB");
        if (!LeggiValoreSingolo(tabella, condizione, QStringLiteral("[Z0 Sb CC]")).isEmpty())
            c.raddrizzatori << QStringLiteral("SB");
    }
}

int ColonnaLinguaAiuto()
{
    // The column numbers do not follow the order of the cases: French is 4 and German 3. Any other
    // language gives -1, which the help functions treat as a missing text.
    switch (LinguaCorrente) {
    case LinguaItaliano:
        return 1;
    case LinguaInglese:
        return 2;
    case LinguaFrancese:
        return 4;
    case LinguaTedesco:
        return 3;
    default:
        return -1;
    }
}

} // namespace

QString CodiceOpzioneMotore(int slot)
{
    return slot >= 0 && slot < NumeroOpzioniMotore ? QLatin1String(CodiciOpzioni[slot]) : QString();
}

int SlotOpzioneMotore(const QString& codice)
{
    for (int k = 0; k < NumeroOpzioniMotore; ++k)
        if (codice == QLatin1String(CodiciOpzioni[k]))
            return k;
    return -1;
}

QString ChiaveTensioniMotore(const QString& serie, const QString& tipoIngresso, const QString& motore)
{
    if (serie != QLatin1String("KZ") && tipoIngresso == QLatin1String("S"))
        return motore.left(2);
    return NumeroMotore(motore);
}

QString ChiaveFreniMotore(const QString& serie, const QString& tipoIngresso, const QString& motore)
{
    if (serie != QLatin1String("KZ") && tipoIngresso == QLatin1String("S"))
        return motore.left(2);
    // Tested before the number is taken, because NumeroMotore returns digits only and both frames
    // would then share one key.
    if (motore.contains(QLatin1String("90L")))
        return QStringLiteral("90L");
    if (motore.contains(QLatin1String("90S")))
        return QStringLiteral("90S");
    return NumeroMotore(motore);
}

ContenutoSchedaMotore LeggiVariantiMotore()
{
    ContenutoSchedaMotore c;
    const QString tipo = SelezioneCorrente.TipoMotore;
    c.varianti = {tipo, tipo + QStringLiteral("-FD"), tipo + QStringLiteral("-FA")};
    static const char* const codici[3] = {"NO", "FD", "FA"};
    // The index k ties the code, the caption and the flag together: 0 is "NO" with the bare type,
    // 1 is "FD" and 2 is "FA".
    for (int k = 0; k < 3; ++k) {
        // Only the presence of a row matters, not its content. The asterisks are LIKE wildcards,
        // so the code may stand anywhere in MotoreTipo. A failed query counts as a variant that is
        // not offered.
        const std::optional<RigheLette> l = LeggiIstruzione(
            DBMotori, CLasseDataBase::CreaSQLWhere(TabellaMotori(), QStringLiteral("*"),
                                                   CondizioneMotore() + QStringLiteral(" AND MotoreTipo LIKE ")
                                                       + SqlTesto(QStringLiteral("*") + QLatin1String(codici[k])
                                                                  + QStringLiteral("*"))));
        c.variantiOfferte[static_cast<size_t>(k)] = l && !l->Vuota();
    }
    return c;
}

void LeggiListeMotore(ContenutoSchedaMotore& c)
{
    c.frequenza = QString::number(StatoSelezione.FrequenzaRete);
    c.tensioni = LeggiTensioni();
    c.protezioni = UltimaRiga(QStringLiteral("Grado Protezione"), ConfigMotore.Esecuzione, 1);
    c.isolamenti = UltimaRiga(QStringLiteral("Isolamento"), std::nullopt, 0);
    LeggiFormeCostruttive(c);
    // Overwrites the stored flange form, so a KZ unit of size 27 gets B5 whatever was chosen
    // before.
    if (!c.formaFlangiaImposta.isEmpty())
        ConfigMotore.FormaFlangia = c.formaFlangiaImposta;
    c.autofrenante = ConfigMotore.Esecuzione == QLatin1String("Autofrenante");
    if (c.autofrenante)
        LeggiFreno(c);

    // AL or AR already chosen on the gear unit rules out both options on the motor.
    bool antiretroRiduttore = false;
    for (const QString& o : OpzioniRiduttore)
        antiretroRiduttore = antiretroRiduttore || o == QLatin1String("AL") || o == QLatin1String("AR");
    c.alArConsentiti = StatoSelezione.TipoIngresso == QLatin1String("S")
                       && ConfigMotore.Esecuzione == QLatin1String("Normale") && !antiretroRiduttore;
    // An earlier AL or AR choice is removed as soon as it is no longer allowed, so it does not
    // linger in ConfigMotore behind a disabled label.
    if (!c.alArConsentiti) {
        ConfigMotore.Opzioni[15].clear();
        ConfigMotore.Opzioni[16].clear();
    }
    c.cfConsentita = ConfigMotore.Freno == QLatin1String("FD");
    const QString& motore = RigheSelezione[1].Motore;
    c.f1Consentita = !motore.contains(QLatin1String("HT280")) && !motore.contains(QLatin1String("HT160"));
}

bool ApplicazioneConFreno(qint16 selezioneDaApplicazione, const QString& codiceApplicazione)
{
    // -1 is the only value that counts as application mode. With it, one of the codes anywhere in
    // the text is enough.
    if (selezioneDaApplicazione != -1)
        return false;
    for (const char* c : {"SA", "TG", "TR", "SP"})
        if (codiceApplicazione.contains(QLatin1String(c)))
            return true;
    return false;
}

QString MessaggioFrenoNonDisponibile()
{
    return MessaggioProgramma("FORM1 AVV AUTOFRENANTE");
}

void AzzeraSelezioneMotore()
{
    RecConfigMotore& m = ConfigMotore;
    for (QString* campo : {&m.Alimentazione, &m.Isolamento, &m.CoppiaFreno, &m.FormaFlangia, &m.Protezione, &m.Leva,
                           &m.Tensione, &m.Freno, &m.Raddrizzatore, &m.Esecuzione})
        campo->clear();
    // The loop stops just before OpzionePN, so that slot keeps its value when the variant changes.
    for (int k = 0; k < OpzionePN; ++k)
        m.Opzioni[static_cast<size_t>(k)].clear();
}

QString TensioneConFrequenza(const QString& voce, qint16 frequenza)
{
    // A frequency of 0 is written as 50: "230/400" with 0 gives "230/400-50".
    return voce + u'-' + QString::number(frequenza == 0 ? 50 : frequenza);
}

QString TensioneFreno(const QString& voce)
{
    const qsizetype barra = voce.indexOf(u'/');
    // "230/400" gives "230"; an entry without a slash is returned whole.
    return barra < 0 ? voce : voce.left(barra);
}

QString AlimentazioneDaTensione(const QString& voce)
{
    const QString tensione = TensioneFreno(voce);
    // An empty voltage stays empty instead of being turned into the text of a number.
    if (tensione.isEmpty())
        return {};
    return TestoNumero(ConvertiNumero(tensione));
}

bool CommutaOpzioneMotore(int slot)
{
    if (slot < 0 || slot >= NumeroOpzioniMotore)
        return false;
    QString& o = ConfigMotore.Opzioni[static_cast<size_t>(slot)];
    // The stored text is itself the state: empty means not chosen. A false return therefore stands
    // for an option just switched off as well as for a slot out of range.
    if (!o.isEmpty()) {
        o.clear();
        return false;
    }
    o = CodiceOpzioneMotore(slot);
    return true;
}

void EsclusioniOpzioniMotore(std::array<bool, NumeroOpzioniMotore>& abilitate, const RecConfigMotore& motore,
                             const RecSelezioneCorrente& corrente)
{
    // The codes given to these helpers must be in CodiciOpzioni, since the -1 of SlotOpzioneMotore
    // would index outside the array.
    const auto scelta = [&motore](const char* codice) {
        return !motore.Opzioni[static_cast<size_t>(SlotOpzioneMotore(QLatin1String(codice)))].isEmpty();
    };
    const auto abilita = [&abilitate](const char* codice, bool valore) {
        abilitate[static_cast<size_t>(SlotOpzioneMotore(QLatin1String(codice)))] = valore;
    };
    const auto abilitata = [&abilitate](const char* codice) {
        return abilitate[static_cast<size_t>(SlotOpzioneMotore(QLatin1String(codice)))];
    };
    // A chosen option switches the other off. With neither chosen, one enabled label brings the
    // other back, so dropping AL frees AR again, while two labels that arrive disabled both stay
    // disabled.
    if (scelta("AL"))
        abilita("AR", false);
    else if (abilitata("AL"))
        abilita("AR", true);
    if (scelta("AR"))
        abilita("AL", false);
    else if (abilitata("AR"))
        abilita("AL", true);
    // The states of PS, RC and U1 are rewritten whatever they were on entry. The frame limits
    // further down must therefore come later, or these lines would undo them.
    const bool ps = scelta("PS");
    abilita("RC", !ps);
    abilita("U1", !ps);
    abilita("PS", !(scelta("RC") || scelta("U1")));
    const char* const terne[3] = {"D3", "E3", "E6"};
    // -1 means none of the three is chosen and leaves all enabled. Otherwise only the chosen one
    // stays enabled, so that it can still be switched off; if several are set, the last in the
    // array counts.
    int scelte = -1;
    for (int i = 0; i < 3; ++i)
        if (scelta(terne[i]))
            scelte = i;
    for (int i = 0; i < 3; ++i)
        abilita(terne[i], scelte < 0 || scelte == i);
    // Types beginning with "M" are exempt from the frame limits. For the others, frame 56 loses
    // both U1 and RC, frame 63 loses only U1, and frame 71 loses neither.
    if (!corrente.TipoMotore.startsWith(u'M')) {
        const float telaio = ConvertiNumero(corrente.TagliaMotore);
        if (telaio < 71)
            abilita("U1", false);
        if (telaio < 63)
            abilita("RC", false);
    }
    // Only the first two characters of the size are compared: "280" gives "28", so IF is off even
    // in the HT family.
    const QString inizio = corrente.TagliaMotore.left(2);
    abilita("IF", corrente.FamigliaMotore == QLatin1String("HT")
                      && (inizio == QLatin1String("27") || inizio == QLatin1String("44") || inizio == QLatin1String("56")));
}

QString AiutoVarianteMotore(int variante, const QString& precedente)
{
    const std::optional<RigheLette> l = LeggiTabellaIntera(DBMotori, QStringLiteral("Help TipoMotore"));
    // Variants count from 1 and rows from 0, so variant 2 reads the second row. Variant 0 gives
    // row -1 and keeps the previous text.
    const int riga = variante - 1;
    if (!l || riga < 0 || riga >= static_cast<int>(l->righe.size()))
        return precedente;
    const std::vector<QVariant>& r = l->righe[static_cast<size_t>(riga)];
    // Field 1 is the Italian text. Null there empties the help in every language, so it is tested
    // before the current language; a gap in another column keeps the previous text.
    if (ValoreIn(r, 1).isNull())
        return {};
    const int colonna = ColonnaLinguaAiuto();
    if (colonna < 0 || ValoreIn(r, colonna).isNull())
        return precedente;
    return Testo(r, colonna);
}

std::optional<QString> AiutoOpzioneMotore(const QString& codice, const QString& precedente)
{
    const std::optional<RigheLette> l = LeggiTabellaIntera(DBMotori, QStringLiteral("Help Motori"));
    if (!l)
        return std::nullopt;
    const int colonna = ColonnaLinguaAiuto();
    for (const std::vector<QVariant>& r : l->righe) {
        if (Testo(r, 0) != codice)
            continue;
        // A row without text in this language keeps the previous help, whereas nullopt is left for
        // an option without a row or a table that could not be read.
        if (colonna < 0 || ValoreIn(r, colonna).isNull())
            return precedente;
        return Testo(r, colonna);
    }
    return std::nullopt;
}

QString RestituisciNomeFileOpzioneMotore()
{
    // With false, a table that cannot be opened is not passed to ControllaEsitoDB; the caller just
    // gets an empty name.
    const std::optional<RigheLette> l = LeggiTabellaIntera(DBMotori, QStringLiteral("Antiretro"), false);
    if (!l)
        return {};
    const QString& serie = StatoSelezione.Serie;
    // Each of these series has its own picture column. Any other series gives -1 and so no
    // picture.
    const int colonna = serie == QLatin1String("C")    ? 2
                        : serie == QLatin1String("A")  ? 3
                        : serie == QLatin1String("F")  ? 4
                        : serie == QLatin1String("S")  ? 5
                        : serie == QLatin1String("KZ") ? 6
                                                       : -1;
    if (colonna < 0)
        return {};
    // The first row whose field 0 equals Stadi decides, and rows with Null there are skipped.
    for (const std::vector<QVariant>& r : l->righe)
        if (!ValoreIn(r, 0).isNull() && Testo(r, 0) == SelezioneCorrente.Stadi)
            return Testo(r, colonna);
    return {};
}

std::vector<RigaDatiTecnici> RigheDatiTecnici(const RecConfigMotore& m, const QString& polarita, float durataFreno,
                                              float percentualeKd, float avviamentiAmmessi)
{
    // The same test as DueVelocita, but on the argument, so the panel does not depend on
    // StatoSelezione.
    const bool doppia = polarita != QLatin1String("2/4/6");
    std::vector<RigaDatiTecnici> righe;
    const QString uguale = QStringLiteral("=");
    // The first speed decides whether a line appears: an empty a drops it even if b has text. A
    // null b marks a quantity with one value. Values "3" and "2" give "3 / 2" with two speeds and
    // just "3" otherwise.
    const auto riga = [&](const QString& nome, const QString& a, const QString* b, const QString& unita,
                          const QString& segno) {
        if (a.isEmpty())
            return;
        righe.push_back({nome, segno, doppia && b ? a + QStringLiteral(" / ") + *b : a, unita});
    };
    riga(QStringLiteral("Pn"), m.Pn, &m.Pn1, QStringLiteral("kW"), uguale);
    riga(QStringLiteral("n"), m.N, &m.N1, QStringLiteral("min\u207B\u00B9"), uguale);
    riga(QStringLiteral("Mn"), m.Mn, &m.Mn1, QStringLiteral("Nm"), uguale);
    riga(QStringLiteral("\u03B7"), m.Rendimento, &m.Rendimento1, QStringLiteral("%"), uguale);
    // The Greek letter goes into the sign column, so that name and sign read together as one
    // symbol.
    riga(QStringLiteral("cos"), m.Cosphi, &m.Cosphi1, QString(), QStringLiteral("\u03C6 ="));
    riga(QStringLiteral("In"), m.In, &m.In1, QStringLiteral("A"), uguale);
    // The summary's symbol of the user's language (Id/In, Ia/In).
    riga(MessaggioProgramma("RIASS FR1 LMOT 4"), m.IsIn, &m.IsIn1, QString(), uguale);
    riga(QStringLiteral("Ms/Mn"), m.MsMn, &m.MsMn1, QString(), uguale);
    riga(QStringLiteral("Ma/Mn"), m.MaMn, &m.MaMn1, QString(), uguale);
    riga(LeggiMessaggio(QStringLiteral("FORM1 RIS MOT 1"), false), m.TipoFreno, nullptr, QString(), uguale);
    riga(QStringLiteral("Mb"), m.Mb, nullptr, QStringLiteral("Nm"), uguale);
    riga(QStringLiteral("Zo"), m.Z0, &m.Z01, QStringLiteral("1/h"), uguale);
    riga(QStringLiteral("Jm"), m.Jm, nullptr, QStringLiteral("10\u207B\u2074 kgm\u00B2"), uguale);
    // A value of 0 in any of these last three means no line at all. The last one is rounded to a
    // whole number, 119.6 becoming 120.
    if (durataFreno != 0)
        riga(QStringLiteral("I. R. T."), TestoNumero(durataFreno), nullptr, QStringLiteral(" h"), uguale);
    if (percentualeKd != 0)
        riga(QStringLiteral("I"), TestoNumero(percentualeKd), nullptr, QStringLiteral(" %"), uguale);
    if (avviamentiAmmessi != 0)
        riga(QStringLiteral("Z"), QString::number(std::lround(avviamentiAmmessi)), nullptr, QStringLiteral(" 1/h"),
             uguale);
    return righe;
}
