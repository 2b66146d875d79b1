// The motor tab of a list row: the entries the tab offers for the committed motor
// (motor database, the series' mounting forms) and the choice among them.
#include <algorithm>

#include "foundation/connections.h"
#include "foundation/numbers.h"
#include "foundation/typed_number.h"
#include "lists_parts.h"
#include "selection_state/application_record.h"
#include "selection_state/catalogue_query.h"
#include "selection_state/motor_data.h"
#include "selection_state/records.h"
#include "selection_state/text_forms.h"

namespace {

// The DC brake's code. It is distinct from the member ConfigMotore.Freno, which holds the chosen
// brake and is empty for a motor without one.
const QString Freno = QStringLiteral("FD");

// Motor options in the order of their labels (the slot of ConfigMotore.Opzioni).
const QStringList CodiciOpzioni = {
    QStringLiteral("CF"), QStringLiteral("D3"), QStringLiteral("E3"), QStringLiteral("E6"), QStringLiteral("F1"),
    QStringLiteral("H1"), QStringLiteral("M3"), QStringLiteral("IF"), QStringLiteral("PS"), QStringLiteral("PT"),
    QStringLiteral("RC"), QStringLiteral("RV"), QStringLiteral("TP"), QStringLiteral("U1"), QStringLiteral("EI01"),
    QStringLiteral("AL"), QStringLiteral("AR")};

// The entries of the cells of a row from column `da` on, empty cells skipped; with
// a separator each cell gives its pieces up to the first empty one.
QStringList Voci(const QStringList& riga, int da, const QString& separatore = {})
{
    QStringList voci;
    for (int i = da; i < riga.size(); ++i) {
        // The two modes treat gaps differently: without a separator an empty cell is passed over
        // and later cells still count, while with one an empty piece ends that cell alone and the
        // next column is read.
        if (separatore.isEmpty()) {
            if (!riga.at(i).isEmpty())
                voci << riga.at(i);
            continue;
        }
        // Pieces are numbered from 1. A cell "A\B" gives A and B, but in "A\\B" the empty second
        // piece hides B.
        for (qint16 n = 1;; ++n) {
            const QString voce = SottoStringa(riga.at(i), n, separatore);
            if (voce.isEmpty())
                break;
            voci << voce;
        }
    }
    return voci;
}

// The motor-size key of the voltage and brake-torque tables.
QString ChiaveTaglia(bool perFreno)
{
    const QString& motore = RigheSelezione[1].Motore;
    if (StatoSelezione.TipoIngresso == QLatin1String("S") && StatoSelezione.Serie != QLatin1String("KZ"))
        return motore.left(2);
    // The brake table tells 90S from 90L, the voltage table does not. These tests must precede the
    // numeric key below, which cannot carry the letter.
    if (perFreno && motore.contains(QLatin1String("90L")))
        return QStringLiteral("90L");
    if (perFreno && motore.contains(QLatin1String("90S")))
        return QStringLiteral("90S");
    // Going through a number and back gives the key the program's usual number text, so it can be
    // compared with the table cell as a string.
    return TestoNumero(ConvertiNumero(motore.mid(2)));
}

// Collects the voltages in table order, and that order matters: Scelta takes the first one when
// the row names none. Two-speed motors share the "DOPPIA" rows, the others look up their size key.
QStringList Tensioni(bool dueVelocita)
{
    QStringList tensioni;
    const QString chiave = ChiaveTaglia(false);
    const QString& motore = RigheSelezione[1].Motore;
    // For these two motors a row of their size counts whatever its second column holds; for the
    // others that column must be "0".
    const bool speciale = motore == QLatin1String("T7GD4") || motore == QLatin1String("T7GD6");
    const QString tabella = StatoSelezione.FrequenzaRete == 60 ? QStringLiteral("Tensione Motori_60")
                                                               : QStringLiteral("Tensione Motori_50");
    for (const QStringList& t : TabellaIntera(DBMotori, tabella)) {
        if (dueVelocita && t.value(0) == QLatin1String("DOPPIA")) {
            // Two-speed entries accumulate over the matching rows, from columns 2 and 3 only.
            tensioni << Voci(t.mid(2, 2), 0, QStringLiteral("\\"));
        } else if (!dueVelocita && t.value(0) == chiave && (t.value(1) == QLatin1String("0") || speciale)) {
            // Assigned, not appended: when several rows match, the last one replaces the earlier
            // voltages.
            tensioni = Voci(t, 2, QStringLiteral("\\"));
        }
    }
    return tensioni;
}

// The mounting forms of the motor: the series' list for the input kind; in series KZ
// "B5", and "B14" where the adapter table offers it for the motor's frame.
QStringList FormeMotore()
{
    const RecStatoSelezione& st = StatoSelezione;
    const RecSelezione& r = RigheSelezione[1];
    QStringList forme;
    for (const QStringList& f : TabellaIntera(DBMotori, QStringLiteral("Forma Costruttiva"))) {
        if (f.value(0) != st.Serie)
            continue;
        if (st.Serie != QLatin1String("KZ")) {
            // Column 2 lists the forms for input "S", column 1 those for the other gearmotor
            // input.
            forme = ElencoBarra(f.value(st.TipoIngresso == QLatin1String("S") ? 2 : 1));
            continue;
        }
        forme = {QStringLiteral("B5")};
        // Size 27 keeps B5 alone, without asking the adapter table.
        if (SelezioneCorrente.Grandezza == 27)
            continue;
        // The ratio and type of committed row 1 pick the unit, so DBSerie must already be
        // connected on the row's series.
        const RecordsetPtr rs = Interroga(DBSerie, CLasseDataBase::CreaSQLWhere(
            QStringLiteral("TabellaPam"), QStringLiteral("[PAM B5],[PAM B14]"),
            QStringLiteral("i = ") + NormalizzaNumero(TestoNumero(r.Rapporto)) + QStringLiteral(" AND size = ")
                + SqlTesto(r.Tipo)));
        // No record, or a Null in the second selected field, leaves B5 as the only form.
        if (rs) {
            rs->MoveFirst();
            if (!rs->IsNull(1) && rs->Text(1).contains(TestoNumero(ConvertiNumero(SelezioneCorrente.TagliaMotore))))
                forme << QStringLiteral("B14");
        }
        // Outside the test so that the query is closed whether or not it found a record.
        ChiudiInterrogazione(DBSerie);
    }
    return forme;
}

// True when the selection comes from an application whose code contains one of the four texts, at
// any position. PreparaMotore then limits the choice to the DC brake if the motor has that
// variant.
bool ApplicazioneConFreno()
{
    // The flag uses -1 for true. It is also set for a Veloce row that names an application, so
    // such a row follows the same brake rule.
    if (SelezioneDaApplicazione != -1)
        return false;
    for (const char* c : {"SA", "TG", "TR", "SP"})
        if (CodiceApplicazione.contains(QLatin1String(c)))
            return true;
    return false;
}

} // namespace

// Fills ConfigMotore step by step, each choice narrowing the later ones: the brake decides
// execution, protection, torques, supply and some options. It relies on the row loaded by
// CaricaRigaSelezione(1), on the gear-unit options from PreparaOpzioni and on the application from
// PreparaApplicazione, so it must follow all three. A choice that is not offered stops the
// generation.
void PreparaMotore(const VoceLista& riga)
{
    const RecStatoSelezione& st = StatoSelezione;
    const RecSelezioneCorrente& sc = SelezioneCorrente;
    RecConfigMotore& m = ConfigMotore;
    // Every pole set except "2/4/6" is treated as two-speed, which switches both the motor table
    // and the voltage rows.
    const bool dueVelocita = st.Polarita != QLatin1String("2/4/6");
    const QString tabella = dueVelocita ? QStringLiteral("Motori_Doppia_Polarita") : QStringLiteral("Motori_Singoli");
    const QString motore = QStringLiteral("Tipo = ") + SqlTesto(sc.TipoMotore) + QStringLiteral(" AND Poli = ")
                           + SqlTesto(sc.PoliMotore);

    // The order of the variants sets the default: a motor that exists without brake gets none
    // unless the row asks, otherwise FD comes before FA. "NO" is stored as an empty text.
    QStringList varianti;
    for (const char* variante : {"NO", "FD", "FA"}) {
        const RecordsetPtr rs = Interroga(DBMotori, CLasseDataBase::CreaSQLWhere(
            tabella, QStringLiteral("*"), motore + QStringLiteral(" AND MotoreTipo LIKE '*%1*'").arg(QLatin1String(variante))));
        // Only the existence of a result matters, so the query can be closed before rs is tested.
        ChiudiInterrogazione(DBMotori);
        if (rs)
            varianti << (qstrcmp(variante, "NO") == 0 ? QString() : QString::fromLatin1(variante));
    }
    // Applications that hold a load need the DC brake motor when there is one.
    if (ApplicazioneConFreno() && varianti.contains(Freno))
        varianti = {Freno};
    // When the list has been narrowed to FD, a row asking for freno=FA stops here.
    m.Freno = Scelta(riga, QStringLiteral("freno"), varianti);
    const bool autofrenante = !m.Freno.isEmpty();
    m.Esecuzione = autofrenante ? QStringLiteral("Autofrenante") : QStringLiteral("Normale");

    const QStringList tensioni = Tensioni(dueVelocita);
    if (tensioni.isEmpty())
        riga.Errore(QStringLiteral("no voltages for ") + RigheSelezione[1].Motore);
    // Kept without the frequency because the brake supply is derived from it below; the stored
    // text adds it, so "230/400" at 50 Hz becomes "230/400-50".
    const QString tensione = Scelta(riga, QStringLiteral("tensione"), tensioni);
    m.Tensione = tensione + u'-' + QString::number(st.FrequenzaRete);
    // The execution name chosen above is the key of this table, so the brake must be settled
    // first.
    QStringList protezioni;
    for (const QStringList& p : TabellaIntera(DBMotori, QStringLiteral("Grado Protezione")))
        if (p.value(0) == m.Esecuzione)
            protezioni = Voci(p, 1);
    m.Protezione = Scelta(riga, QStringLiteral("protezione"), protezioni);
    // Only the last row of the table supplies the classes. The row names the bare entry and the
    // suffix is added afterwards: "F" is stored as "FCL".
    const QList<QStringList> isolamenti = TabellaIntera(DBMotori, QStringLiteral("Isolamento"));
    m.Isolamento = Scelta(riga, QStringLiteral("isolamento"), isolamenti.isEmpty() ? QStringList() : Voci(isolamenti.back(), 0))
                   + QStringLiteral("CL");
    // For size 27 in series KZ the form is fixed without calling Scelta, so a formamotore given
    // there is never read and ControllaLette reports it.
    const QStringList forme = FormeMotore();
    if (st.Serie == QLatin1String("KZ") && sc.Grandezza == 27)
        m.FormaFlangia = QStringLiteral("B5");
    else
        m.FormaFlangia = Scelta(riga, QStringLiteral("formamotore"), forme);

    // Without a brake the torque and rectifier lists stay empty, so a row that names either one
    // stops. The lever list starts with an empty text, which makes "no lever" the default.
    QStringList coppie;
    QStringList raddrizzatori;
    QStringList leve = {QString()};
    QString alimentazione;
    if (autofrenante) {
        const bool cc = m.Freno == Freno;
        const QString chiave = QStringLiteral("Poli = ") + SqlTesto(sc.PoliMotore) + QStringLiteral(" AND Tipo = ")
                               + SqlTesto(sc.TipoMotore);
        const QString tipoFreno = LeggiValoreSingolo(tabella, chiave, cc ? QStringLiteral("[Tipo CC]") : QStringLiteral("[Tipo CA]"));
        const QString mb = LeggiValoreSingolo(tabella, chiave, cc ? QStringLiteral("[Mb CC]") : QStringLiteral("[Mb CA]"));
        const QString taglia = ChiaveTaglia(true);
        for (const QStringList& c : TabellaIntera(DBMotori, QStringLiteral("Coppia Frenante"))) {
            if (c.value(0) != taglia || c.value(1) != tipoFreno)
                continue;
            // The motor's own torque goes first and is the default. The other columns add what
            // differs from it: with mb "10" and cells "5", "10" and "0", the offers are 10 and 5.
            coppie = {mb};
            for (int i = 2; i <= 4; ++i)
                if (!c.value(i).isEmpty() && c.value(i) != QLatin1String("0") && c.value(i) != mb)
                    coppie << c.value(i);
        }
        // Rectifiers belong to the DC brake alone. NB precedes SB, so it is the default where the
        // motor has both.
        if (cc) {
            if (!LeggiValoreSingolo(tabella, chiave, QStringLiteral("[Z0 Nb CC]")).isEmpty())
                raddrizzatori << QStringLiteral("NB");
            if (!LeggiValoreSingolo(tabella, chiave, QStringLiteral("[Z0 Sb CC]")).isEmpty())
                raddrizzatori << QStringLiteral("SB");
        }
        leve << QStringLiteral("AA") << QStringLiteral("AB") << QStringLiteral("AC") << QStringLiteral("AD");
        // Without a separate supply the brake is fed at the motor's voltage; a two-speed
        // brake motor always has a separate one, AC at that voltage.
        const QString primaTensione = tensione.section(u'/', 0, 0);
        // With "230/400" a two-speed motor gets "230 SA" and a single-speed one "230".
        alimentazione = dueVelocita ? primaTensione + QStringLiteral(" SA") : TestoNumero(ConvertiNumero(primaTensione));
    }
    // The catalogue's gaps (a frame without brake torques) are not for a sample list.
    if (autofrenante && coppie.isEmpty())
        riga.Errore(QStringLiteral("no brake torques for ") + RigheSelezione[1].Motore);
    m.CoppiaFreno = Scelta(riga, QStringLiteral("coppiafreno"), coppie);
    m.Raddrizzatore = Scelta(riga, QStringLiteral("raddrizzatore"), raddrizzatori);
    m.Leva = Scelta(riga, QStringLiteral("leva"), leve);
    // The derived supply, empty without a brake; an explicit alimentazione replaces it below.
    m.Alimentazione = alimentazione;
    if (riga.Ha(QStringLiteral("alimentazione"))) {
        // A separate supply as the motor tab takes it: a whole number of volts within the
        // tab's range, in AC ("SA") or, for the DC brake, in DC ("SD").
        const QString separata = riga.Testo(QStringLiteral("alimentazione"));
        const QString tipo = separata.section(u' ', 1);
        // 0 stands for AC and 1 for DC, the latter for the DC brake only; -1 is rejected before
        // AlimentazioneSeparata is called. The text that function builds must equal the one in the
        // row, so a different spelling of the same supply is refused too.
        const int indice = tipo == QLatin1String("SA") ? 0 : tipo == QLatin1String("SD") && m.Freno == Freno ? 1 : -1;
        if (!autofrenante || indice < 0
            || AlimentazioneSeparata(separata.section(u' ', 0, 0), indice) != separata)
            riga.Errore(QStringLiteral("alimentazione=%1 is not a supply of this brake (a whole number of %2 to %3 V, "
                                       "then SA, or SD for the DC brake)")
                            .arg(separata, TestoMinimo(IntervalloTensioneFreno()), TestoMassimo(IntervalloTensioneFreno())));
        m.Alimentazione = separata;
    }

    // Starts from the full list and removes what this motor cannot take. M3, IF and PT keep their
    // place in the label order but are not offered here, so naming one stops.
    QStringList offerte = CodiciOpzioni;
    offerte.removeAll(QStringLiteral("M3"));
    offerte.removeAll(QStringLiteral("IF"));
    offerte.removeAll(QStringLiteral("PT"));
    if (m.Freno != Freno)
        offerte.removeAll(QStringLiteral("CF"));
    if (RigheSelezione[1].Motore.contains(QLatin1String("HT280")) || RigheSelezione[1].Motore.contains(QLatin1String("HT160")))
        offerte.removeAll(QStringLiteral("F1"));
    // A backstop already fitted on the gear unit rules out one on the motor, which is why
    // PreparaOpzioni has to run first.
    const bool antiretroRiduttore = std::any_of(OpzioniRiduttore.begin(), OpzioniRiduttore.end(), [](const QString& o) {
        return o == QLatin1String("AL") || o == QLatin1String("AR");
    });
    if (st.TipoIngresso != QLatin1String("S") || autofrenante || antiretroRiduttore) {
        offerte.removeAll(QStringLiteral("AL"));
        offerte.removeAll(QStringLiteral("AR"));
    }
    QStringList scelte;
    for (const QString& codice : ElencoBarra(riga.Testo(QStringLiteral("opzionimotore")))) {
        // A repeated option is refused with the same message as one that is not offered.
        if (!offerte.contains(codice) || scelte.contains(codice))
            riga.Errore(QStringLiteral("motor option %1 not offered (%2)").arg(codice, offerte.join(u' ')));
        scelte << codice;
    }
    // In the order of their labels; the packed row keeps only the order.
    std::sort(scelte.begin(), scelte.end(), [](const QString& a, const QString& b) {
        // Each chosen code passed the check against a subset of CodiciOpzioni, so both positions
        // exist. "TP/CF" is stored as CF, then TP.
        return CodiciOpzioni.indexOf(a) < CodiciOpzioni.indexOf(b);
    });
    // The choices fill the slots from 0 without gaps, whatever their label position; slots after
    // the last choice are not touched here.
    for (int k = 0; k < scelte.size(); ++k)
        m.Opzioni[static_cast<std::size_t>(k)] = scelte.at(k);

    // The duty as the service-factor help records it: a load class, hours a day and starts
    // an hour, the three together, each one the help takes.
    const bool carico = riga.Ha(QStringLiteral("carico"));
    const bool ore = riga.Ha(QStringLiteral("ore"));
    const bool avviamenti = riga.Ha(QStringLiteral("avviamenti"));
    // When all three are absent the duty fields are left as they were; one or two alone stop the
    // generation.
    if (carico || ore || avviamenti) {
        if (!(carico && ore && avviamenti))
            riga.Errore(QStringLiteral("carico, ore and avviamenti go together, as the service-factor help records them"));
        m.ClasseCarico = Scelta(riga, QStringLiteral("carico"), {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
        m.OreGiorno = Scelta(riga, QStringLiteral("ore"), {QStringLiteral("8"), QStringLiteral("16"), QStringLiteral("24")});
        m.AvviamentiOra = riga.Testo(QStringLiteral("avviamenti"));
        // Comparing with the number's own text refuses other spellings of a valid value: "007"
        // reads as 7 but is not "7".
        if (const NumeroDigitato n = VerificaNumeroDigitato(m.AvviamentiOra, {1, 32767, true});
            !n.Valido() || m.AvviamentiOra != QString::number(static_cast<int>(n.valore)))
            riga.Errore(QStringLiteral("avviamenti=%1 is not a whole number of starts from 1 to 32767").arg(m.AvviamentiOra));
    }
}
