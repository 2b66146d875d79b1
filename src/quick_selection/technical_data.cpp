/*
 * Reads the rated data of the selected gear unit and motor from the two catalogue databases into
 * the shared selection records, then derives the gearmotor's output speed, torque and service
 * factor from them. The gear unit reader fills RigheSelezione[1], and the motor reader fills
 * ConfigMotore and the power text in StatoSelezione. The final calculation runs no query: it takes
 * ratio, efficiency and rated power from the first and speed and power from the second, so both
 * must be filled before it. It then overwrites the catalogue's M2 and N2 with values for the
 * actual motor.
 */
#include "quick_selection/technical_data.h"

#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/jet_functions.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/ui_services.h"
#include "quick_selection/quick_queries.h"
#include "selection_state/catalogue_query.h"
#include "selection_state/motor_data.h"
#include "selection_state/records.h"
#include "selection_state/text_forms.h"

#include <cmath>

namespace {

bool Nullo(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

double Numero(const QVariant& v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : static_cast<double>(ConvertiNumero(v.toString()));
}

// Rounded as the format masks round ("####", "###0.0"): halves away from zero.
double ArrotondaDecimali(double valore, int decimali)
{
    // With one decimal, 12.25 becomes 122.5, rounds to 123 and returns 12.3.
    const double scala = std::pow(10.0, decimali);
    return std::round(valore * scala) / scala;
}

// Halves to the even number, as the run time's whole-number conversion.
double ArrotondaPari(double valore)
{
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4, unlike ArrotondaDecimali, which
    // takes 2.5 to 3.
    return std::nearbyint(valore);
}

// The pole set of a single-speed motor; any other set is a two-speed one.
const QString PoliSingoli = QStringLiteral("2/4/6");

} // namespace

// Picks the ending of the speed-dependent catalogue columns. Chosen poles take precedence and n1
// counts only when they are empty; any other pole text, a two-speed set included, ends in "_2800",
// as does any n1 that is not exactly 1400, 900 or 500.
QString SuffissoVelocita(const QString& poliScelti, float n1)
{
    if (!poliScelti.isEmpty()) {
        if (poliScelti == QLatin1String("4"))
            return QStringLiteral("_1400");
        if (poliScelti == QLatin1String("6"))
            return QStringLiteral("_900");
        if (poliScelti == QLatin1String("8"))
            return QStringLiteral("_500");
        return QStringLiteral("_2800");
    }
    if (n1 == 1400)
        return QStringLiteral("_1400");
    if (n1 == 900)
        return QStringLiteral("_900");
    if (n1 == 500)
        return QStringLiteral("_500");
    return QStringLiteral("_2800");
}

// Looks up the unit's row by ratio and type key and returns whether one was found. The record is
// written in either case, with zeros when there is no row, so figures of a previously selected
// unit do not remain.
bool LeggiDatiTecRiduttore(const QString& poliScelti, bool varianteKZ)
{
    RecSelezione& r = RigheSelezione[1];
    RecStatoSelezione& st = StatoSelezione;
    const QString s = SuffissoVelocita(poliScelti, r.N1);
    const bool serieKZ = st.Serie == QLatin1String("KZ");
    const QString& ingresso = st.TipoIngresso;
    // The column order is fixed: field 0 is the key, and fields 1 to 6 go into valori[0] to
    // valori[5] by position. For 4 poles the list starts "size,kW1_1400,n2_1400"; RD carries the
    // speed ending in the worm series only.
    const QString campi = QStringLiteral("size,kW1") + s + QStringLiteral(",n2") + s + QStringLiteral(",M2") + s
        + QStringLiteral(",Rn1") + s + QStringLiteral(",Rn2") + s + QStringLiteral(",RD") + (serieKZ ? s : QString());
    const QString rapporto = NumeroSql(r.Rapporto);

    QString tabella = QStringLiteral("TabellaHs");
    QString chiave;          // the exact key, or
    QString prefisso;        // the variant that a LIKE key must hold with the size
    const QString n = NormalizzaNumero(GrandezzaRiduttore(r.Tipo));
    if (!serieKZ) {
        if (ingresso == QLatin1String("P") || ingresso == QLatin1String("PAM") || ingresso == QLatin1String("S"))
            tabella = QStringLiteral("TabellaPam");
        chiave = r.Tipo;
    } else if (ingresso == QLatin1String("P")) {
        // For input "P" the variant is always KZR, whatever varianteKZ says.
        tabella = QStringLiteral("TabellaPam");
        prefisso = QStringLiteral("KZR ");
    } else if (ingresso == QLatin1String("PAM") || ingresso == QLatin1String("S")) {
        prefisso = PrefissoVarianteKZ(varianteKZ);
    } else {
        // Exact key of the worm series for the remaining inputs: KZ with size 44 gives "KZ 44_".
        chiave = PrefissoVarianteKZ(varianteKZ) + QString::number(SelezioneCorrente.Grandezza) + QLatin1Char('_');
    }
    const QString condizioneChiave = prefisso.isEmpty()
        ? QStringLiteral("size = ") + SqlTesto(chiave)
        : QStringLiteral("size LIKE ") + SqlTesto(QLatin1Char('*') + prefisso + n + QLatin1Char('*'));

    bool trovato = false;
    float valori[6] = {};
    bool potenzaLetta = false;
    // An empty ratio would leave the condition "i = " without a value, and an empty size would let
    // the LIKE pattern match every size of the variant, so neither is queried.
    if (!rapporto.isEmpty() && (prefisso.isEmpty() || !n.isEmpty())) {
        const RecordsetPtr rs = Interroga(DBSerie, CLasseDataBase::CreaSQLWhere(
            tabella, campi, QStringLiteral("i = ") + rapporto + QStringLiteral(" AND ") + condizioneChiave));
        try {
            if (rs)
                for (rs->MoveFirst(); !rs->Eof() && !trovato; rs->MoveNext()) {
                    // The pattern "*KZ 44*" also takes a key holding "KZ 440"; such rows are
                    // passed over here, and the first row with the whole size ends the loop.
                    if (!prefisso.isEmpty() && !ChiaveConGrandezza(rs->Text(0), prefisso, n))
                        continue;
                    trovato = true;
                    for (int k = 0; k < 6; ++k) {
                        const QVariant v = rs->Value(k + 1);
                        valori[k] = Nullo(v) ? 0.0f : static_cast<float>(Numero(v));
                    }
                    potenzaLetta = !rs->IsNull(1);
                    // At 60 Hz only speed and torque are converted: n2 28 becomes 32.2 and M2 200
                    // becomes 160. Null columns stay at 0.
                    if (st.FrequenzaRete == 60) {
                        if (!rs->IsNull(2))
                            valori[1] = static_cast<float>(ArrotondaDecimali(valori[1] * 1.15, 1));
                        if (!rs->IsNull(3))
                            valori[2] = static_cast<float>(ArrotondaDecimali(valori[2] * 0.8, 0));
                    }
                }
        } catch (const ErroreRuntime& e) {
            ControllaEsitoDB(static_cast<short>(e.Numero()));
            // An error while reading discards the row even if some values were already taken; they
            // are zeroed below.
            trovato = false;
        }
        ChiudiInterrogazione(DBSerie);
    }
    if (!trovato)
        std::fill(std::begin(valori), std::end(valori), 0.0f);
    r.Kw1 = valori[0];
    r.N2 = valori[1];
    r.M2 = valori[2];
    r.Rn1 = valori[3];
    r.Rn2 = valori[4];
    r.Rendimento = valori[5];
    // A power already present is kept unless the input is "PAM" or "HS", where the unit's own
    // rated power replaces it. A Null kW1 leaves the text alone.
    if (potenzaLetta && (st.Potenza.isEmpty() || ingresso == QLatin1String("PAM") || ingresso == QLatin1String("HS")))
        st.Potenza = TestoNumero(r.Kw1);
    return trovato;
}

namespace {

// Ties one text field of the motor record to its catalogue column, so that a single loop can read
// them all. It also says whether the value belongs to the second speed and how it changes at 60
// Hz.
struct DatoNominale {
    QString RecConfigMotore::*campo;
    const char* colonna;
    bool secondaVelocita;
    enum { Invariato, Velocita, Coppia } a60Hz;
};

// A field added here must also be cleared in SvuotaDati: the reading loop skips Null columns, and
// the previous motor's value would otherwise remain.
const DatoNominale DatiNominali[] = {
    {&RecConfigMotore::Pn, "Pn", false, DatoNominale::Invariato},
    {&RecConfigMotore::Pn1, "Pn1", true, DatoNominale::Invariato},
    {&RecConfigMotore::N, "n", false, DatoNominale::Velocita},
    {&RecConfigMotore::N1, "n1", true, DatoNominale::Velocita},
    {&RecConfigMotore::Mn, "Mn", false, DatoNominale::Coppia},
    {&RecConfigMotore::Mn1, "Mn1", true, DatoNominale::Coppia},
    {&RecConfigMotore::Rendimento, "Rendimento", false, DatoNominale::Invariato},
    {&RecConfigMotore::Rendimento1, "Rendimento1", true, DatoNominale::Invariato},
    {&RecConfigMotore::Cosphi, "Cosphi", false, DatoNominale::Invariato},
    {&RecConfigMotore::Cosphi1, "Cosphi1", true, DatoNominale::Invariato},
    {&RecConfigMotore::In, "In", false, DatoNominale::Invariato},
    {&RecConfigMotore::In1, "In1", true, DatoNominale::Invariato},
    {&RecConfigMotore::IsIn, "Is_In", false, DatoNominale::Invariato},
    {&RecConfigMotore::IsIn1, "Is_In1", true, DatoNominale::Invariato},
    {&RecConfigMotore::MsMn, "Ms_Mn", false, DatoNominale::Invariato},
    {&RecConfigMotore::MsMn1, "Ms_Mn1", true, DatoNominale::Invariato},
    {&RecConfigMotore::MaMn, "Ma_Mn", false, DatoNominale::Invariato},
    {&RecConfigMotore::MaMn1, "Ma_Mn1", true, DatoNominale::Invariato},
};

QString ValoreColonna(const Recordset& rs, const QString& colonna)
{
    // A column absent from the queried table reads as empty text, so "Pn1" can be asked of either
    // motor table.
    const int k = rs.FieldIndex(colonna);
    return k < 0 ? QString() : TestoValore(rs.Value(k));
}

// Empties the values read for the previous motor. The brake torque Mb survives when
// conCoppiaScelta is set; Freno and CoppiaFreno, the user-side settings read by the caller, are
// not touched.
void SvuotaDati(RecConfigMotore& m, bool conCoppiaScelta)
{
    const QString coppia = m.Mb;
    for (QString* campo : {&m.Pn, &m.Pn1, &m.N, &m.N1, &m.Mn, &m.Mn1, &m.Rendimento, &m.Rendimento1, &m.Cosphi,
                           &m.Cosphi1, &m.In, &m.In1, &m.IsIn, &m.IsIn1, &m.MsMn, &m.MsMn1, &m.MaMn, &m.MaMn1,
                           &m.TipoFreno, &m.Mb, &m.Z0, &m.Z01, &m.Jm, &m.Kg})
        campo->clear();
    if (conCoppiaScelta)
        m.Mb = coppia;
}

// Tells whether the motor has a row whose MotoreTipo contains the variant code; the recordset is
// only tested for null and no field is read.
bool EsisteVariante(const QString& tabella, const QString& base, const char* variante)
{
    const bool esiste = Interroga(DBMotori, CLasseDataBase::CreaSQLWhere(
        tabella, QStringLiteral("*"), base + QStringLiteral(" AND MotoreTipo LIKE ")
            + SqlTesto(QStringLiteral("*") + QString::fromLatin1(variante) + QStringLiteral("*")))) != nullptr;
    ChiudiInterrogazione(DBMotori);
    return esiste;
}

} // namespace

// Probes which brake variants exist, then reads the row of the stored brake kind, falling back to
// any row of the same type and poles. The variant flags are returned even when no row is found.
EsitoDatiMotore LeggiDatiTecMotore()
{
    RecStatoSelezione& st = StatoSelezione;
    RecConfigMotore& m = ConfigMotore;
    const bool doppia = st.Polarita != PoliSingoli;
    const bool a60Hz = st.FrequenzaRete == 60;
    const QString tabella = doppia ? QStringLiteral("Motori_Doppia_Polarita") : QStringLiteral("Motori_Singoli");
    const QString base = QStringLiteral("Tipo = ") + SqlTesto(SelezioneCorrente.TipoMotore)
        + QStringLiteral(" AND Poli = ") + SqlTesto(SelezioneCorrente.PoliMotore);

    EsitoDatiMotore esito;
    esito.senzaFreno = EsisteVariante(tabella, base, "NO");
    esito.frenoCC = EsisteVariante(tabella, base, "FD");
    esito.frenoCA = EsisteVariante(tabella, base, "FA");

    // The brake kind is the one stored; without a brake the motor is read as such.
    const bool frenoCA = m.Freno == QLatin1String("FA");
    const bool frenoCC = m.Freno == QLatin1String("FD");
    const QString variante = frenoCA ? QStringLiteral("FA") : frenoCC ? QStringLiteral("FD") : QStringLiteral("NO");
    RecordsetPtr rs = Interroga(DBMotori, CLasseDataBase::CreaSQLWhere(
        tabella, QStringLiteral("*"), base + QStringLiteral(" AND MotoreTipo LIKE ") + SqlTesto(u'*' + variante + u'*')));
    // True when the row of the requested variant was found, "NO" included. After the fallback it
    // stays false, and LeggiFrenoEPeso then gets no row, since the ratings come from a row of an
    // unconfirmed variant.
    bool conFreno = rs != nullptr;
    if (!rs) {
        ChiudiInterrogazione(DBMotori);
        rs = Interroga(DBMotori, CLasseDataBase::CreaSQLWhere(tabella, QStringLiteral("*"), base));
    }
    // Clearing has to precede the reading loop, which leaves fields with missing or Null columns
    // as they are.
    SvuotaDati(m, (frenoCC || frenoCA) && !m.CoppiaFreno.isEmpty());
    if (!rs) {
        ChiudiInterrogazione(DBMotori);
        st.Potenza.clear();
        MsgBox(MessaggioProgramma("VELOCE MES DATI TECNICI"));
        return esito;
    }
    esito.trovato = true;
    try {
        rs->MoveFirst();
        const Recordset& riga = *rs;
        st.Potenza = ValoreColonna(riga, QStringLiteral("Pn"));
        const QString pn1 = ValoreColonna(riga, QStringLiteral("Pn1"));
        // Two-speed powers are joined as in "0.37/0.25"; CalcolaPrestazioniMotoriduttore splits
        // them again.
        if (doppia && !pn1.isEmpty())
            st.Potenza += QLatin1Char('/') + pn1;
        for (const DatoNominale& d : DatiNominali) {
            if (d.secondaVelocita && !doppia)
                continue;
            const int k = riga.FieldIndex(QString::fromLatin1(d.colonna));
            if (k < 0 || riga.IsNull(k))
                continue;
            const double v = Numero(riga.Value(k));
            QString& campo = m.*d.campo;
            // A speed of 1400 becomes 1610. For torque the limit of 2 applies to the stored value
            // before scaling: 1.25 gives 1.0 with its decimal, while 2.5 gives a plain 2.
            if (a60Hz && d.a60Hz == DatoNominale::Velocita)
                campo = FormatoIntero(v * 1.15);
            else if (a60Hz && d.a60Hz == DatoNominale::Coppia)
                // A small torque keeps its decimal even when it is zero ("1,0").
                campo = v < 2 ? FormatJet(v * 0.8, QStringLiteral("###0.0")).toString().replace(u'.', SeparatoreDecimale)
                              : FormatoIntero(v * 0.8);
            else
                campo = TestoValore(riga.Value(k));
        }
    } catch (const ErroreRuntime& e) {
        ControllaEsitoDB(static_cast<short>(e.Numero()));
    }
    LeggiFrenoEPeso(m, conFreno ? rs.get() : nullptr, doppia);
    return esito;
}

// Example: 1400 rpm with ratio 28 gives n2 = 50; 0.37 kW at efficiency 0.9 gives 0.37 * 9550 / 50
// * 0.9 = 63.6, stored as 64. With Kw1 0.55 the service factor is 0.55 / 0.37, rounded to 1.5.
void CalcolaPrestazioniMotoriduttore()
{
    RecSelezione& r = RigheSelezione[1];
    RecStatoSelezione& st = StatoSelezione;
    const RecConfigMotore& m = ConfigMotore;
    const bool doppia = st.Polarita != PoliSingoli;
    const double rapporto = r.Rapporto;
    const double rendimento = r.Rendimento;
    // A ratio of zero yields speed 0, which in turn makes the torque 0 instead of dividing by
    // zero.
    const auto velocita = [&](const QString& n) {
        return rapporto > 0 ? static_cast<double>(ConvertiNumero(n)) / rapporto : 0.0;
    };
    const auto coppia = [&](double p, double n2) {
        return n2 > 0 ? static_cast<float>(ArrotondaPari(p * 9550.0 / n2 * rendimento)) : 0.0f;
    };
    const auto fattore = [&](double p) {
        return p > 0 ? static_cast<float>(ArrotondaDecimali(static_cast<double>(r.Kw1) / p, 1)) : 0.0f;
    };
    // Speeds below 30 keep one decimal, the others become whole: 12.34 gives 12.3 and 46.7 gives
    // 47.
    const auto arrotondaVelocita = [](double n2) {
        return static_cast<float>(n2 > 0 && n2 < 30 ? ArrotondaDecimali(n2, 1) : ArrotondaPari(n2));
    };

    const double n2 = velocita(m.N);
    if (!doppia) {
        const double p = ConvertiNumero(st.Potenza);
        // Torque uses the unrounded n2; rounding the speed first would shift the result, most of
        // all at low speeds.
        r.M2 = coppia(p, n2);
        r.N2 = arrotondaVelocita(n2);
        r.N2Bis = arrotondaVelocita(r.N2Bis);
        r.Fs = fattore(p);
    } else {
        // Both speeds share the ratio, efficiency and Kw1 of the one gear unit row; only motor
        // power and speed differ.
        DividiCoppia(st.Potenza, st.PotenzaPrimaPolarita, st.PotenzaSecondaPolarita);
        const double p1 = ConvertiNumero(st.PotenzaPrimaPolarita);
        const double p2 = ConvertiNumero(st.PotenzaSecondaPolarita);
        const double n2Bis = velocita(m.N1);
        r.M2 = coppia(p1, n2);
        r.M2Bis = coppia(p2, n2Bis);
        r.N2 = arrotondaVelocita(n2);
        r.N2Bis = arrotondaVelocita(n2Bis);
        r.Fs = fattore(p1);
        r.FsBis = fattore(p2);
    }
    // For a two-speed motor this is the factor of the first speed; the second remains in FsBis.
    st.FattoreServizio = r.Fs;
}
