/*
 * Splits a chosen catalogue row into the fields of SelezioneCorrente and composes the designations
 * of the gear unit and of the motor from them. CaricaRigaSelezione has to run first: both Crea
 * functions read the fields it leaves, and add the motor configuration, the positions and the
 * options from other shared state. They store their text back in SelezioneCorrente as well as
 * returning it. StadiRiga stands apart and works only on the text it is given.
 */
#include "selection_state/designations.h"

#include "foundation/environment.h"
#include "foundation/numbers.h"
#include "selection_state/motor_data.h"
#include "selection_state/records.h"
#include "selection_state/text_forms.h"

#include <QStringList>

namespace {

const QString SerieA = QStringLiteral("A");
const QString SerieC = QStringLiteral("C");
const QString SerieF = QStringLiteral("F");
const QString SerieKZ = QStringLiteral("KZ");
const QString PrefissoKZR = QStringLiteral("KZR");
const QString IngressoS = QStringLiteral("S");
const QString IngressoP = QStringLiteral("P");
const QString IngressoPAM = QStringLiteral("PAM");
const QString IngressoHS = QStringLiteral("HS");

// True for the two input types that name a gear unit without its own motor.
bool Riduttore(const QString& tipoIngresso)
{
    return tipoIngresso == IngressoPAM || tipoIngresso == IngressoHS;
}

// Output parts after which a flange letter is written without "F".
bool UscitaConFlangiaPropria(const QString& uscita)
{
    static const QStringList forme = {QStringLiteral("FA"), QStringLiteral("P"), QStringLiteral("FC"),
                                      QStringLiteral("FR"), QStringLiteral("FCR")};
    return uscita.endsWith(QLatin1Char('F')) || forme.contains(uscita);
}

QString RapportoTesto(const QString& serie, float rapporto)
{
    // 37.5 is exact in a float, so comparing directly is reliable; it is the one KZ ratio that
    // keeps its decimal.
    if (serie == SerieKZ && rapporto != 37.5f)
        return FormatoIntero(static_cast<double>(rapporto));
    return FormatoUnDecimale(rapporto);
}

// The brake torque as listed ("3.5") with the decimal mark the ratio beside it is
// written with: one designation, one mark.
QString CoppiaFrenoTesto(const QString& coppia)
{
    return ConSeparatoreDecimale(coppia);
}

// The output part of the designation: output, hollow shaft and flange.
QString UscitaCompleta(const RecSelezioneCorrente& c, const RecSelezione& r)
{
    const QString& serie = c.Serie;
    QString uc = c.Uscita;
    // From here on `uc` includes the shaft, so the flange tests below look at output and shaft
    // together.
    if (!c.Albero.isEmpty())
        uc += (serie == SerieKZ ? QStringLiteral(" ") : QString()) + c.Albero;
    const QString& flangia = c.Flangia;
    if (flangia.isEmpty())
        return uc;
    if (serie == SerieA) {
        // One letter is a flange on the side given by the row: side 1 and "B" add " F1B". With two
        // letters each side has its own: "AB" adds " F1A F2B".
        if (flangia.size() == 1)
            return uc + QStringLiteral(" F") + r.Uscita.LatiFlangia + flangia;
        return uc + QStringLiteral(" F1") + flangia.front() + QStringLiteral(" F2") + flangia.back();
    }
    if (serie == SerieC)
        return UscitaConFlangiaPropria(uc) ? uc + flangia : uc + QLatin1Char('F') + flangia;
    if (serie == SerieF)
        return uc.endsWith(QLatin1Char('F')) ? uc + flangia : uc + QStringLiteral(" F") + flangia;
    if (UscitaConFlangiaPropria(uc))
        return uc + flangia;
    // Size 72 with a hollow shaft puts the flange before the shaft: output "N", shaft "35" and
    // flange "A" give "NA 35", where another KZ size gives "N 35FA".
    if (!c.Albero.isEmpty() && c.Grandezza == 72)
        return c.Uscita + flangia + QLatin1Char(' ') + c.Albero;
    return uc + QLatin1Char('F') + flangia;
}

// The motor fields of the row; false when the row is a gear unit without motor,
// which ends the decomposition.
bool CaricaMotore(RecSelezioneCorrente& c, const RecSelezione& r, const QString& tipoIngresso)
{
    const QString& serie = c.Serie;
    // How many leading characters of the motor code are the family; the rest holds size and poles.
    int lunghezzaFamiglia = 2;
    if (r.TipoIngresso == IngressoS && serie != SerieKZ) {
        lunghezzaFamiglia = 1;
    } else if (r.TipoIngresso != IngressoP && r.TipoIngresso != IngressoS && r.Motore.isEmpty()) {
        // The motor data and fields are emptied here because the caller returns at once on false
        // and would leave those of the row loaded before.
        AzzeraDatiMotore();
        if (Riduttore(tipoIngresso))
            c.CodiceIngresso = tipoIngresso;
        c.TipoIngressoRiga.clear();
        c.TipoIngresso.clear();
        c.TipoMotore.clear();
        c.FamigliaMotore.clear();
        c.PoliMotore.clear();
        c.TagliaMotore.clear();
        return false;
    }

    if (r.Motore.isEmpty()) {
        // No motor on a gearmotor row: nothing of an earlier motor may remain.
        c.TagliaMotore.clear();
        c.FamigliaMotore.clear();
        c.PoliMotore.clear();
        if (Riduttore(tipoIngresso))
            c.CodiceIngresso.clear();
        // TipoMotore needs no clearing here: the caller rebuilds it from family and size, both now
        // empty.
        return true;
    }

    c.FamigliaMotore = r.Motore.left(lunghezzaFamiglia);
    const QString resto = r.Motore.mid(lunghezzaFamiglia);
    const qsizetype barra = resto.indexOf(QLatin1Char('/'));
    // The size is what remains without the pole digit: "80K4" gives "80K", and "80K4/2" also gives
    // "80K" by cutting one character before the slash. The test for a slash below position 1
    // matters because left() with a negative length returns the whole string. The qMin keeps
    // chopped() within an empty text.
    if (StatoSelezione.Polarita == QLatin1String("2/4/6") || barra < 1)
        c.TagliaMotore = resto.chopped(qMin<qsizetype>(1, resto.size()));
    else
        c.TagliaMotore = resto.left(barra - 1);
    c.PoliMotore = PolaritaDestra(r.Motore);

    // For a P input the last character of the size is dropped, so "80K" gives "P80"; for an S
    // input only the first one counts, so "3SA" gives "S3".
    const QString tagliaSenzaUltima = c.TagliaMotore.chopped(qMin<qsizetype>(1, c.TagliaMotore.size()));
    if (serie == SerieKZ)
        c.CodiceIngresso = IngressoP + tagliaSenzaUltima;
    else if (tipoIngresso == IngressoS)
        c.CodiceIngresso = IngressoS + c.TagliaMotore.left(1);
    else if (tipoIngresso == IngressoP)
        c.CodiceIngresso = IngressoP + tagliaSenzaUltima;
    return true;
}

// Parts joined by one blank, empty parts keeping their place.
QString Unisci(const QStringList& parti)
{
    return parti.join(QLatin1Char(' '));
}

} // namespace

void CaricaRigaSelezione(qint16 riga)
{
    const RecSelezione& r = RigheSelezione[riga];
    RecSelezioneCorrente& c = SelezioneCorrente;
    const QString& serie = StatoSelezione.Serie;
    const QString& tipoIngresso = StatoSelezione.TipoIngresso;

    c.Serie = serie;
    c.Grandezza = Intero(GrandezzaRiduttore(r.TipoForma));
    if (serie == SerieKZ) {
        c.Stadi.clear();
    } else {
        // The last digit of the number after the series letters is the number of stages: 503 gives
        // "3".
        const QString numero = TestoNumero(ConvertiNumero(r.TipoForma.mid(serie.size())));
        c.Stadi = numero.right(1);
    }

    const QString& forma = StatoSelezione.FormaUscita;
    // The "F" added for series C outside the guided selection makes UscitaCompleta append the
    // flange letter directly. Without a shaft, form "P" and flange "B" give "PFB" here and "PB" in
    // a guided selection.
    if (serie == SerieA)
        c.Uscita = r.SecondaForma + forma;
    else if (serie == SerieC && !r.Uscita.Flangia.isEmpty() && StatoSelezione.SelezioneGuidata == 0)
        c.Uscita = forma + QLatin1Char('F');
    else
        c.Uscita = forma;

    c.Rapporto = RapportoTesto(serie, r.Rapporto);
    // KZR shows only in TipoRiduttore, where CreaDesignazioneRiduttore finds it again; Serie stays
    // "KZ", so the series tests keep working.
    const QString prefisso = serie == SerieKZ && r.TipoForma.contains(PrefissoKZR) ? PrefissoKZR : serie;
    c.TipoRiduttore = prefisso + QString::number(c.Grandezza) + c.Stadi;

    c.Flangia = r.Uscita.Flangia;
    c.ColonnaBmpAggiuntiva = r.Uscita.ColonnaBmpAggiuntiva;
    c.LatiFlangia = r.Uscita.LatiFlangia;
    c.Albero = r.Albero;
    c.SceltaUscita = r.SceltaUscita;
    c.Limitatore = r.Limitatore;
    // Must follow the assignments above, since it reads series, size, output, shaft and flange
    // from `c`.
    c.UscitaCompleta = UscitaCompleta(c, r);

    if (tipoIngresso == IngressoPAM) {
        c.Ingresso = IngressoP + r.FlangiaIec.trimmed();
        c.FlangiaPam = r.FlangiaIec;
    } else if (tipoIngresso == IngressoHS) {
        c.Ingresso = IngressoHS;
        c.FlangiaPam.clear();
    } else {
        c.Ingresso = r.AdattatoreIngresso;
        c.FlangiaPam.clear();
    }

    // A unit without motor ends here, otherwise the lines below would refill the input types just
    // cleared.
    if (!CaricaMotore(c, r, tipoIngresso))
        return;
    c.TipoIngressoRiga = r.TipoIngresso;
    c.TipoIngresso = tipoIngresso;
    c.TipoMotore = (c.FamigliaMotore + c.TagliaMotore).trimmed();
}

QString CreaDesignazioneRiduttore()
{
    // The validity checked is that of row 1, whichever row was loaded. Both empty returns leave
    // the stored designation as it was.
    if (RigheSelezione[1].Valida != -1)
        return {};
    const RecSelezioneCorrente& c = SelezioneCorrente;
    // Before a ratio is chosen there is no unit to name ("S 50 2 ,0" names none).
    if (!(ConvertiNumero(c.Rapporto) > 0))
        return {};
    QStringList parti;
    if (c.Serie == SerieKZ) {
        // KZ has no stages, yet their empty part keeps its blank: with no limiter either, three
        // blanks separate size and output.
        parti << (c.TipoRiduttore.contains(PrefissoKZR) ? PrefissoKZR : SerieKZ) << QString::number(c.Grandezza)
              << c.Limitatore << c.Stadi << c.UscitaCompleta << c.Rapporto << c.Ingresso;
        // The flange form is left out with its slot for HS, not added as an empty part.
        if (StatoSelezione.TipoIngresso != IngressoHS)
            parti << ConfigMotore.FormaFlangia;
        parti << PosizioneMontaggio;
    } else {
        parti << c.Serie << QString::number(c.Grandezza) << c.Stadi << c.UscitaCompleta << c.Rapporto
              << c.Ingresso << PosizioneMontaggio;
    }
    QString designazione = Unisci(parti);
    // Unlike the parts above, an empty option takes no place; each one present is set off by two
    // blanks.
    for (int k = 0; k <= 9; ++k)
        if (!OpzioniRiduttore[k].isEmpty())
            designazione += QStringLiteral("  ") + OpzioniRiduttore[k];
    SelezioneCorrente.DesignazioneRiduttore = designazione;
    return designazione;
}

QString CreaDesignazioneMotore()
{
    if (Riduttore(StatoSelezione.TipoIngresso)) {
        // A gear unit without motor also wipes the stored text, so no earlier motor designation
        // survives it.
        SelezioneCorrente.DesignazioneMotore.clear();
        return {};
    }
    if (RigheSelezione[1].Valida != -1)
        return {};
    const RecSelezioneCorrente& c = SelezioneCorrente;
    const RecConfigMotore& m = ConfigMotore;
    QStringList parti = {c.FamigliaMotore, c.TagliaMotore, c.PoliMotore, m.Tensione, m.Protezione, m.Isolamento};
    // A compact motor built into its gear unit (series F) has no mounting form: no slot.
    if (!m.FormaFlangia.isEmpty())
        parti << m.FormaFlangia;
    parti << PosizioneMorsettiera << m.Freno << CoppiaFrenoTesto(m.CoppiaFreno);
    // A brake lever appears twice: as "R" after the brake torque and by its own code after the
    // supply. Without a lever neither takes a slot.
    if (!m.Leva.isEmpty())
        parti << QStringLiteral("R");
    parti << m.Raddrizzatore << m.Alimentazione;
    if (!m.Leva.isEmpty())
        parti << m.Leva;
    QString designazione = Unisci(parti);
    for (const QString& opzione : m.Opzioni)
        if (!opzione.isEmpty())
            designazione += QLatin1Char(' ') + opzione;
    SelezioneCorrente.DesignazioneMotore = designazione;
    return designazione;
}

// The stages are the digit before a closing underscore: "C503_" gives 3. KZ types, texts without
// the underscore or too short to hold a digit, a character that is no digit (digitValue() gives
// -1) and digits below 2 all give 2.
qint16 StadiRiga(const QString& tipoCatalogo)
{
    const QString t = tipoCatalogo.trimmed();
    if (t.startsWith(QLatin1String("KZ"), Qt::CaseInsensitive) || t.size() < 2 || !t.endsWith(u'_'))
        return 2;
    const int cifra = t.at(t.size() - 2).digitValue();
    return cifra >= 2 ? static_cast<qint16>(cifra) : qint16(2);
}
