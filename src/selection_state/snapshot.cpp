/*
 * Moves the working selection between the program's global records and one flat record of texts,
 * in both directions. CreaIstantaneaSelezione reads StatoSelezione, row 1 of RigheSelezione,
 * ConfigMotore and the choice globals into IstantaneaSelezione, and RipristinaIstantaneaSelezione
 * writes the snapshot back to them. Accessories and application data go through paired Pack and
 * Unpack helpers; the application pair shares the element tables below, so a list position means
 * the same both ways. The kind of selection has to be restored before the application lists, since
 * it decides whether they are read at all.
 */
#include "selection_state/snapshot.h"

#include "selection_state/application_record.h"
#include "foundation/environment.h"
#include "foundation/numbers.h"
#include "selection_state/text_forms.h"

#include <QStringList>

#include <variant>

RecIstantaneaSelezione IstantaneaSelezione;

namespace {

const QString Barra = QStringLiteral("/");

// Where each element of the packed application record comes from.
using CampoApplicazione = std::variant<float RecApplicazione::*, qint16 RecApplicazione::*, QString RecApplicazione::*>;
// Ties a position in DatiApplicazione to a member of RecApplicazione. The member's type, held by
// the variant, selects the text conversion in both directions.
struct ElementoApplicazione {
    int elemento;
    CampoApplicazione campo;
};

// Read by both PackApplicazione and UnpackApplicazione, so one entry here covers writing and
// reading. The numbers are positions in the packed list: changing one makes lists packed earlier
// read into the wrong member. Positions 3 and 40 to 44 are missing because they are handled by
// hand, and 49 holds the end mark.
const ElementoApplicazione ElementiApplicazione[] = {
    {1, &RecApplicazione::QuotaCarico},           {2, &RecApplicazione::InclinazioneTempo},
    {4, &RecApplicazione::RaggioAttrito},         {5, &RecApplicazione::CoefficienteCuscinetti},
    {6, &RecApplicazione::AttritoGuide},          {7, &RecApplicazione::AttritoParatoia},
    {8, &RecApplicazione::AttritoInclinato},      {9, &RecApplicazione::Attrito},
    {10, &RecApplicazione::DiametroAsse},         {11, &RecApplicazione::DiametroFune},
    {12, &RecApplicazione::DiametroRuotaCondotta}, {13, &RecApplicazione::DiametroRuotaMotrice},
    {14, &RecApplicazione::DiametroRotolamento},  {15, &RecApplicazione::Diametro},
    {16, &RecApplicazione::DiametroEsternoVite},  {17, &RecApplicazione::DistanzaVincolo},
    {18, &RecApplicazione::Sbalzo},               {19, &RecApplicazione::FileSchema},
    {20, &RecApplicazione::TipoCarico},           {21, &RecApplicazione::LarghezzaParatoia},
    {22, &RecApplicazione::LunghezzaOrizzontale}, {23, &RecApplicazione::LunghezzaInclinata},
    {24, &RecApplicazione::Massa},                {25, &RecApplicazione::MassaVuoto},
    {26, &RecApplicazione::MassaTamburo},         {27, &RecApplicazione::NumeroPulegge},
    {28, &RecApplicazione::TabellaApplicazione},  {29, &RecApplicazione::NumeroMotorizzazioni},
    {30, &RecApplicazione::Polarita},             {31, &RecApplicazione::MassaCarico},
    {32, &RecApplicazione::MassaCaricoInclinato}, {33, &RecApplicazione::MassaCarrello},
    {34, &RecApplicazione::MassaStruttura},       {35, &RecApplicazione::MassaNastroInclinato},
    {36, &RecApplicazione::RapportoConica},       {37, &RecApplicazione::RendimentoConica},
    {38, &RecApplicazione::Rendimento},           {39, &RecApplicazione::RendimentoTrasmissione},
    {45, &RecApplicazione::Codice},               {46, &RecApplicazione::TabellaSottotipo},
    {47, &RecApplicazione::VelocitaMinima},       {48, &RecApplicazione::Velocita},
};
// Kept out of the table because an integer member there is written as digits, while this flag is
// written as "True" or "False".
constexpr int ElementoCarroponte = 3;
constexpr int PrimaPotenzaPolarita = 40; // elements 40..44: pole-pair powers 1..5
constexpr int PotenzePolaritaSalvate = 5;
// Directly after the last data element, 48; a further element has to move this mark along with it.
constexpr int FineDatiApplicazione = 49;

// Results of the sizing: element -> value (texts keep numbers as number texts).
using ValoreRisultato = std::variant<float*, QString*>;
// The results are globals, not members of one record, so plain pointers stand here. A float is
// converted to and from text, while a text is packed as it is.
struct ElementoRisultato {
    int elemento;
    ValoreRisultato valore;
};
// Positions 5, 8 and 9 to 14 are missing because the pack function fills them separately, and 16
// holds the end mark.
const ElementoRisultato ElementiRisultatiApplicazione[] = {
    {1, &CaricoRadialeApplicazione}, {2, &CoppiaRichiesta},  {3, &CoppiaRichiestaVuoto},
    {4, &DiametroMinimoTamburo},     {6, &GiriRichiesti},    {7, &GiriInizialiApplicazione},
    {15, &RaggioApplicazione},
};
// Packed as a fixed "0" and not read back; it only keeps the later positions in place.
constexpr int ElementoRiservato = 5;
constexpr int ElementoPotenzaRichiesta = 8;
constexpr int PrimaPotenzaSerie = 9; // elements 9..14: slots 0..5 of PotenzaSerieApplicazione
constexpr int FineRisultatiApplicazione = 16;

// The order is the format: the first pointer goes to element 1, the twelfth to element 12, and the
// end mark to 13. Reordering or inserting a pointer shifts the meaning of lists packed earlier.
float* const RisultatiVerificaGlobali[] = {
    &CaricoRadialeAmmesso, &CoppiaAlberoApplicazione, &CoppiaRiduttoreScelto, &XmaxRicalcolato,
    &GiriRiduttoreScelto, &MassaSollevabile2, &MassaSollevabile, &CaricoTrasportabile,
    &CaricoTrasportabile2, &PotenzaSviluppata, &VelocitaSviluppata2, &VelocitaSviluppata,
};
// Positional like the table above: sixteen values in elements 1 to 16, then the end mark in 17.
float* const RisultatiDinamicaGlobali[] = {
    &AccelerazioneCarico, &AccelerazioneVuoto, &DecelerazioneCarico, &DecelerazioneVuoto,
    &InerziaCaricoRidotta, &InerziaVuotoRidotta, &SpazioAvviamentoCarico, &SpazioAvviamentoVuoto,
    &SpazioFrenataCarico, &SpazioFrenataVuoto, &TempoAvviamentoCarico, &TempoAvviamentoVuoto,
    &TempoFrenataCarico, &TempoFrenataVuoto, &DurataFreno, &PercentualeFattoreKd,
};

// Copies the application globals and ApplicazioneCorrente into the four lists and closes each with
// FineLista. UnpackApplicazione mirrors it step by step, so a change to one needs the same change
// in the other.
void PackApplicazione(RecIstantaneaSelezione& s)
{
    s.GruppoApplicazione = GruppoApplicazione;
    s.TipoApplicazione = TipoApplicazione;
    s.CodiceApplicazione = CodiceApplicazione;
    s.FileSchemaApplicazione = FileSchemaApplicazione;
    s.NumeroApplicazione = NumeroApplicazione;

    const RecApplicazione& a = ApplicazioneCorrente;
    for (const ElementoApplicazione& e : ElementiApplicazione) {
        QString& t = s.DatiApplicazione[e.elemento];
        std::visit([&](auto campo) {
            using T = std::remove_cvref_t<decltype(a.*campo)>;
            // The branch is chosen at compile time for each member type; the last one serves the
            // qint16 members.
            if constexpr (std::is_same_v<T, QString>)
                t = a.*campo;
            else if constexpr (std::is_same_v<T, float>)
                t = TestoNumeroSalvato(a.*campo);
            else
                t = QString::number(a.*campo);
        }, e.campo);
    }
    s.DatiApplicazione[ElementoCarroponte] = TestoBooleano(a.Carroponte);
    // Powers 1 to 5 land in elements 40 to 44: for k = 5 the index is 40 + 5 - 1 = 44.
    for (int k = 1; k <= PotenzePolaritaSalvate; ++k)
        s.DatiApplicazione[PrimaPotenzaPolarita + k - 1] = a.PotenzePolarita[k];
    s.DatiApplicazione[FineDatiApplicazione] = FineLista;

    for (const ElementoRisultato& e : ElementiRisultatiApplicazione)
        s.RisultatiApplicazione[e.elemento] =
            std::visit([](auto v) { return TestoRisultato(*v); }, e.valore);
    s.RisultatiApplicazione[ElementoRiservato] = QStringLiteral("0");
    // The required power is a text, so it is parsed and then written through the power mask. That
    // limits it to three decimals, unlike the other results.
    s.RisultatiApplicazione[ElementoPotenzaRichiesta] = FormatoPotenza(ConvertiNumero(PotenzaRichiesta));
    // Slot 0 is packed as an empty text whatever it holds, and unpacking starts at slot 1.
    for (int k = 0; k <= 5; ++k)
        s.RisultatiApplicazione[PrimaPotenzaSerie + k] = k == 0 ? QString() : PotenzaSerieApplicazione[k];
    s.RisultatiApplicazione[FineRisultatiApplicazione] = FineLista;

    // The counter steps once per value and so ends on the first free element, which takes the end
    // mark. The mark follows the table's length without a constant of its own.
    int k = 1;
    for (const float* v : RisultatiVerificaGlobali)
        s.RisultatiVerifica[k++] = TestoNumeroSalvato(*v);
    s.RisultatiVerifica[k] = FineLista;
    k = 1;
    for (const float* v : RisultatiDinamicaGlobali)
        s.RisultatiDinamica[k++] = TestoNumeroSalvato(*v);
    s.RisultatiDinamica[k] = FineLista;
}

// Reads by fixed position and does not look for FineLista, so the lists must have been filled by
// PackApplicazione. RipristinaIstantaneaSelezione ensures this by calling it for the application
// kind only.
void UnpackApplicazione(const RecIstantaneaSelezione& s)
{
    GruppoApplicazione = s.GruppoApplicazione;
    TipoApplicazione = s.TipoApplicazione;
    CodiceApplicazione = s.CodiceApplicazione;
    FileSchemaApplicazione = s.FileSchemaApplicazione;
    NumeroApplicazione = s.NumeroApplicazione;

    RecApplicazione& a = ApplicazioneCorrente;
    for (const ElementoApplicazione& e : ElementiApplicazione) {
        const QString& t = s.DatiApplicazione[e.elemento];
        // Mirrors the type choice made when packing; integer members go through Intero, which
        // rounds and clamps to the qint16 range.
        std::visit([&](auto campo) {
            using T = std::remove_cvref_t<decltype(a.*campo)>;
            if constexpr (std::is_same_v<T, QString>)
                a.*campo = t;
            else if constexpr (std::is_same_v<T, float>)
                a.*campo = ConvertiNumero(t);
            else
                a.*campo = Intero(t);
        }, e.campo);
    }
    a.Carroponte = LeggiBooleano(s.DatiApplicazione[ElementoCarroponte]);
    for (int k = 1; k <= PotenzePolaritaSalvate; ++k)
        a.PotenzePolarita[k] = s.DatiApplicazione[PrimaPotenzaPolarita + k - 1];

    for (const ElementoRisultato& e : ElementiRisultatiApplicazione) {
        const QString& t = s.RisultatiApplicazione[e.elemento];
        std::visit([&](auto v) {
            // A text result is parsed and written again, so the global ends up in the saved number
            // form whatever form the list held.
            if constexpr (std::is_same_v<decltype(v), QString*>)
                *v = TestoNumeroSalvato(ConvertiNumero(t));
            else
                *v = ConvertiNumero(t);
        }, e.valore);
    }
    // Passing through the power mask first cuts the value to three decimals, then
    // TestoNumeroSalvato drops padding: a packed 4.0 comes back as 4, and 7.12345 as 7.123.
    PotenzaRichiesta = TestoNumeroSalvato(ConvertiNumero(
        FormatoPotenza(ConvertiNumero(s.RisultatiApplicazione[ElementoPotenzaRichiesta]))));
    for (int k = 1; k <= 5; ++k)
        PotenzaSerieApplicazione[k] = TestoNumeroSalvato(ConvertiNumero(s.RisultatiApplicazione[PrimaPotenzaSerie + k]));

    // Must walk the same tables in the same order as the pack function, since nothing in the lists
    // names the values.
    int k = 1;
    for (float* v : RisultatiVerificaGlobali)
        *v = ConvertiNumero(s.RisultatiVerifica[k++]);
    k = 1;
    for (float* v : RisultatiDinamicaGlobali)
        *v = ConvertiNumero(s.RisultatiDinamica[k++]);
    // The list keeps the brake life but not the permitted starts that go with it: a
    // value left from another selection would be printed as this one's.
    AvviamentiOraAmmessi = 0;
}

// The accessory slots as two aligned "/"-lists: a slot is kept when either of its
// texts is set, and a "/" inside a text is escaped so that it cannot split it.
void PackAccessori(RecIstantaneaSelezione& s)
{
    QStringList descrizioni;
    QStringList codici;
    // Each kept slot adds one entry to both lists, an empty one if that text is missing; this
    // keeps them aligned. Gaps close up: with only slots 0 and 2 set, the lists have two entries
    // and read back into slots 0 and 1.
    for (std::size_t i = 0; i < DescrizioniAccessori.size(); ++i) {
        if (DescrizioniAccessori[i].isEmpty() && CodiciAccessori[i].isEmpty())
            continue;
        descrizioni << ProteggiBarre(DescrizioniAccessori[i]);
        codici << ProteggiBarre(CodiciAccessori[i]);
    }
    s.DescrizioniAccessori = descrizioni.join(Barra);
    s.CodiciAccessori = codici.join(Barra);
}

void UnpackAccessori(const RecIstantaneaSelezione& s)
{
    // Assigning whole arrays also empties the slots that the snapshot does not fill, so no
    // accessory of the previous selection survives.
    const AccessoriIstantanea a = LeggiAccessoriIstantanea(s);
    DescrizioniAccessori = a.descrizioni;
    CodiciAccessori = a.codici;
}

// The voltage without a trailing frequency suffix ("400-50" -> "400").
QString TensioneSenzaFrequenza(const QString& tensione)
{
    // The suffix can go because the mains frequency is saved in a field of its own, from which
    // restoring appends it again. Any other ending is left as it is.
    if (tensione.endsWith(QLatin1String("-50")) || tensione.endsWith(QLatin1String("-60")))
        return tensione.chopped(3);
    return tensione;
}

} // namespace

// Rebuilds the slots by reading both lists at the same position, up to the array size. Slots after
// the last entry stay empty.
AccessoriIstantanea LeggiAccessoriIstantanea(const RecIstantaneaSelezione& s)
{
    AccessoriIstantanea a;
    for (int i = 0; i < static_cast<int>(a.descrizioni.size()); ++i) {
        const QString codice = SottoStringaBarra(s.CodiciAccessori, static_cast<qint16>(i + 1));
        const QString descrizione = SottoStringaBarra(s.DescrizioniAccessori, static_cast<qint16>(i + 1));
        // PackAccessori never writes a pair with both texts empty, so the first such pair marks
        // the end. One empty text alone does not stop the loop.
        if (codice.isEmpty() && descrizione.isEmpty())
            break;
        // Unescaping comes after splitting; done earlier, a "/" that belongs to a text would split
        // it.
        a.descrizioni[i] = RipristinaBarre(descrizione);
        a.codici[i] = RipristinaBarre(codice);
    }
    return a;
}

// Fills only the motor fields of the snapshot and leaves the others alone, so it can be used with
// a configuration other than ConfigMotore.
void PackMotore(RecIstantaneaSelezione& s, const RecConfigMotore& m)
{
    s.Esecuzione = m.Esecuzione;
    s.Freno = m.Freno;
    s.Tensione = TensioneSenzaFrequenza(m.Tensione);
    s.Protezione = m.Protezione;
    s.Isolamento = m.Isolamento;
    s.FormaFlangia = m.FormaFlangia;
    s.CoppiaFreno = m.CoppiaFreno;
    s.Raddrizzatore = m.Raddrizzatore;
    s.Alimentazione = m.Alimentazione;
    s.Leva = m.Leva;
    s.ClasseCarico = m.ClasseCarico;
    s.OreGiorno = m.OreGiorno;
    s.AvviamentiOra = m.AvviamentiOra;
    QStringList opzioni;
    // Stops before the OpzionePN slot, which is derived again on restoring. Empty slots are
    // skipped, so the list has no gaps and the reader may stop at the first empty entry.
    for (int k = 0; k < OpzionePN; ++k)
        if (!m.Opzioni[k].isEmpty())
            opzioni << m.Opzioni[k];
    s.OpzioniMotore = opzioni.join(Barra);
}

void CreaIstantaneaSelezione()
{
    RecIstantaneaSelezione& s = IstantaneaSelezione;
    const RecStatoSelezione& st = StatoSelezione;
    const RecSelezione& r = RigheSelezione[1];
    const RecConfigMotore& m = ConfigMotore;

    // Guided selections are split by SelezioneDaApplicazione; any other value of SelezioneGuidata
    // gives the quick kind without looking at that flag.
    if (st.SelezioneGuidata == -1)
        s.TipoSelezione = SelezioneDaApplicazione != 0 ? TipoSelezioneApplicazione : TipoSelezioneNormale;
    else
        s.TipoSelezione = TipoSelezioneVeloce;

    s.Serie = st.Serie;
    s.TipoForma = r.TipoForma;
    s.TipoIngresso = st.TipoIngresso;
    s.AdattatoreIngresso = r.AdattatoreIngresso;
    // An unset frequency is saved as 50, so restoring it yields 50 and not 0.
    s.FrequenzaRete = QString::number(st.FrequenzaRete == 0 ? 50 : st.FrequenzaRete);
    s.Polarita = st.Polarita;
    s.GiriIngresso = QString::number(st.GiriIngresso);
    s.SelezionePerCoppia = st.SelezionePerCoppia;
    s.ValoreCoppiaPotenza = st.ValoreCoppiaPotenza;
    // Without a power in the selection state, the power of row 1 stands in.
    s.Potenza = st.Potenza.isEmpty() ? TestoNumeroSalvato(r.Kw1) : st.Potenza;
    s.ValoreRiservato = st.ValoreRiservato;
    s.FattoreServizio = TestoNumeroSalvato(st.FattoreServizio);
    s.Fs = TestoNumeroSalvato(r.Fs);
    s.FsBis = TestoNumeroSalvato(r.FsBis);
    s.Rn2 = TestoNumeroSalvato(r.Rn2);
    s.GiriUscita = TestoNumeroSalvato(st.GiriUscita);
    s.N2 = TestoNumeroSalvato(r.N2);
    s.N2Bis = TestoNumeroSalvato(r.N2Bis);
    s.M2 = TestoNumeroSalvato(r.M2);
    s.M2Bis = TestoNumeroSalvato(r.M2Bis);
    s.Rapporto = TestoNumeroSalvato(r.Rapporto);
    s.SecondaForma = r.SecondaForma;
    s.FormaUscita = st.FormaUscita;
    s.Albero = r.Albero;
    // Derived from the form, so restoring does not read it back.
    s.Grandezza = GrandezzaRiduttore(r.TipoForma);
    s.Flangia = r.Uscita.Flangia;
    s.LatiFlangia = r.Uscita.LatiFlangia;
    s.QuotaFlangia1 = QString::number(r.Uscita.QuotaFlangia1);
    s.QuotaFlangia2 = QString::number(r.Uscita.QuotaFlangia2);
    s.Limitatore = r.Limitatore;
    s.FlangiaIec = r.FlangiaIec;
    s.Peso = r.Peso;
    s.PosizioneMontaggio = PosizioneMontaggio;
    s.PosizioneMorsettiera = PosizioneMorsettiera;
    // Empty slots are kept here, unlike in the motor options, because the position matters: texts
    // in slots 0 and 2 alone start the list as "A//B" and return to the same slots.
    s.OpzioniRiduttore = QStringList(OpzioniRiduttore.begin(), OpzioniRiduttore.end()).join(Barra);
    PackAccessori(s);
    s.NotaAdattatore = NotaAdattatore;
    s.Motore = r.Motore;
    s.TipoIngressoRiga = r.TipoIngresso;
    PackMotore(s, m);


    if (SelezioneDaApplicazione == -1) {
        PackApplicazione(s);
    } else {
        // A mark in the first element makes the list empty. The elements after it are not cleared,
        // so nothing past a mark may be taken as data.
        s.DatiApplicazione[1] = FineLista;
        s.RisultatiApplicazione[1] = FineLista;
        s.RisultatiVerifica[1] = FineLista;
        s.RisultatiDinamica[1] = FineLista;
    }
}

// Overwrites the working records field by field from the snapshot, without first checking that one
// was taken.
void RipristinaIstantaneaSelezione()
{
    const RecIstantaneaSelezione& s = IstantaneaSelezione;
    RecStatoSelezione& st = StatoSelezione;
    RecSelezione& r = RigheSelezione[1];
    RecConfigMotore& m = ConfigMotore;

    // Reverses the choice made when packing. Any text other than the two named kinds, an empty one
    // included, is restored as a quick selection.
    if (s.TipoSelezione == TipoSelezioneNormale) {
        st.SelezioneGuidata = -1;
        SelezioneDaApplicazione = 0;
    } else if (s.TipoSelezione == TipoSelezioneApplicazione) {
        st.SelezioneGuidata = -1;
        SelezioneDaApplicazione = -1;
    } else {
        st.SelezioneGuidata = 0;
        SelezioneDaApplicazione = 0;
    }

    st.Serie = s.Serie;
    r.TipoForma = s.TipoForma;
    st.TipoIngresso = s.TipoIngresso;
    r.AdattatoreIngresso = s.AdattatoreIngresso;
    st.FrequenzaRete = Intero(s.FrequenzaRete);
    st.Polarita = s.Polarita;
    st.GiriIngresso = InteroLungo(s.GiriIngresso);
    st.ValoreCoppiaPotenza = s.ValoreCoppiaPotenza;
    st.Potenza = s.Potenza;
    // Parsed and rewritten so that the state holds the number in the saved form.
    st.ValoreRiservato = TestoNumeroSalvato(ConvertiNumero(s.ValoreRiservato));
    st.FattoreServizio = ConvertiNumero(s.FattoreServizio);
    r.Fs = ConvertiNumero(s.Fs);
    r.FsBis = ConvertiNumero(s.FsBis);
    r.Rn2 = ConvertiNumero(s.Rn2);
    st.GiriUscita = ConvertiNumero(s.GiriUscita);
    r.N2 = ConvertiNumero(s.N2);
    r.N2Bis = ConvertiNumero(s.N2Bis);
    r.M2 = ConvertiNumero(s.M2);
    r.M2Bis = ConvertiNumero(s.M2Bis);
    r.Rapporto = ConvertiNumero(s.Rapporto);
    r.SecondaForma = s.SecondaForma;
    st.FormaUscita = s.FormaUscita;
    r.Albero = s.Albero;
    r.Uscita.Flangia = s.Flangia;
    r.Uscita.LatiFlangia = s.LatiFlangia;
    r.Uscita.QuotaFlangia1 = Intero(s.QuotaFlangia1);
    r.Uscita.QuotaFlangia2 = Intero(s.QuotaFlangia2);
    r.Limitatore = s.Limitatore;
    r.FlangiaIec = s.FlangiaIec;
    r.Peso = s.Peso;
    PosizioneMontaggio = s.PosizioneMontaggio;
    PosizioneMorsettiera = s.PosizioneMorsettiera;
    // Every slot is assigned, so one that is empty in the list also clears what the previous
    // selection left there.
    for (int i = 0; i < static_cast<int>(OpzioniRiduttore.size()); ++i)
        OpzioniRiduttore[i] = SottoStringaBarra(s.OpzioniRiduttore, static_cast<qint16>(i + 1));
    UnpackAccessori(s);
    NotaAdattatore = s.NotaAdattatore;
    r.Motore = s.Motore;
    m.Esecuzione = s.Esecuzione;
    r.TipoIngresso = s.TipoIngressoRiga;
    m.Freno = s.Freno;
    // Puts back the suffix removed by TensioneSenzaFrequenza: "400" with frequency "50" becomes
    // "400-50". A voltage that had no suffix gains one here.
    m.Tensione = s.Tensione + QLatin1Char('-') + s.FrequenzaRete;
    m.Protezione = s.Protezione;
    m.Isolamento = s.Isolamento;
    m.FormaFlangia = s.FormaFlangia;
    m.CoppiaFreno = s.CoppiaFreno;
    m.Raddrizzatore = s.Raddrizzatore;
    m.Alimentazione = s.Alimentazione;
    m.Leva = s.Leva;
    m.ClasseCarico = s.ClasseCarico;
    m.OreGiorno = s.OreGiorno;
    m.AvviamentiOra = s.AvviamentiOra;
    // Cleared beforehand because the next loop stops at the first empty entry and would leave
    // older options in the remaining slots.
    for (int k = 0; k < OpzionePN; ++k)
        m.Opzioni[k].clear();
    for (int k = 0; k < OpzionePN; ++k) {
        const QString codice = SottoStringaBarra(s.OpzioniMotore, static_cast<qint16>(k + 1));
        if (codice.isEmpty())
            break;
        m.Opzioni[k] = codice;
    }
    // The 60 Hz mark is not packed: it follows the mains frequency, as on the input tab.
    m.Opzioni[OpzionePN] = st.FrequenzaRete == 60 ? QStringLiteral("PN") : QString();

    // Relies on the flag set from TipoSelezione at the top. For the other kinds the application
    // globals keep their present values.
    if (SelezioneDaApplicazione == -1)
        UnpackApplicazione(s);
}
