/*
 * Carries a frame's typed texts through reading, sizing and publishing. Readings work on a local
 * copy of a record, and an OK writes it back only after LeggiInput, CalcolaApplicazione and the
 * check of the results have all passed. The two-speed choice runs beside this in three steps that
 * must keep their order: a group is set to wait for a pair, ElencaCoppie lists pairs and remembers
 * the speed, and ScegliCoppia uses that speed. Records are indexed by application number, with
 * RecordDi sending 6 to 5 where the travel types share their input.
 */
#include "application_sizing/application_session.h"

#include "application_sizing/box_reader.h"
#include "application_sizing/calculated_data.h"
#include "application_sizing/series_capability.h"
#include "application_sizing/two_speed.h"
#include "foundation/numbers.h"
#include "selection_state/text_forms.h"

namespace {

// Both travel numbers keep their input in record 5.
int RecordDi(int numero)
{
    return numero == 6 ? 5 : numero;
}

} // namespace

SessioneApplicazioni::SessioneApplicazioni() : applicazioni_(InizializzaApplicazioni()) {}

const RecApplicazione& SessioneApplicazioni::Record(int numero) const
{
    // The number is used as the index without a check, so callers must pass one that has a record.
    return applicazioni_[static_cast<size_t>(numero)];
}

RecApplicazione& SessioneApplicazioni::RecordScritto(int numero)
{
    return applicazioni_[static_cast<size_t>(numero)];
}

bool SessioneApplicazioni::Calcolata(int numero) const
{
    // The range test comes first, so a number outside 1..14 gives false without touching the
    // array. Ok marks a computed type with -1, hence the comparison with zero.
    return numero >= 1 && numero <= NumeroApplicazioni && calcolate_[static_cast<size_t>(numero)] != 0;
}

void SessioneApplicazioni::AzzeraCalcolate()
{
    calcolate_.fill(0);
}

void SessioneApplicazioni::ScegliTipo(int numero)
{
    ApplicazioneCorrente = Record(numero);
    NumeroApplicazione = static_cast<qint16>(numero);
}

void SessioneApplicazioni::ScegliSottotipo(int numero, const QString& codice, const QString& fileSchema)
{
    RecApplicazione& rec = RecordScritto(RecordDi(numero));
    rec.TabellaSottotipo = numero == 6 ? TabellaSottotipi(5) : TabellaSottotipi(numero);
    rec.Codice = codice;
    rec.FileSchema = fileSchema;
    // The combined belt conveyor hands its new code over at once.
    if (numero == 9)
        ApplicazioneCorrente = rec;
}

std::optional<QString> SessioneApplicazioni::ProblemaCasella(int numero, const InputApplicazione& input,
                                                             const QByteArray& chiave) const
{
    RecApplicazione rec = Record(RecordDi(numero));
    RisultatiApplicazione ris;
    ris.DiametroMinimoTamburo = DiametroMinimoTamburo;
    // The judge must exist before LeggiInput runs, since its constructor is what makes the box
    // readers report to it. The result of LeggiInput is ignored because the verdict is collected
    // in the judge.
    const GiudizioCasella giudizio(chiave);
    LeggiInput(numero, input, rec, ris);
    // An empty problem would otherwise mean two things: the box was accepted, or it was never
    // read.
    if (!giudizio.Letta())
        return std::nullopt;
    return giudizio.Problema();
}

EsitoOk SessioneApplicazioni::Ok(int numero, const InputApplicazione& input)
{
    // A copy, because a failed reading leaves its record partly written and the stored one must
    // survive that.
    RecApplicazione rec = Record(RecordDi(numero));
    RisultatiApplicazione ris;
    ris.DiametroMinimoTamburo = DiametroMinimoTamburo;
    // Whatever was computed before was for other data: only this OK's success counts.
    calcolate_[static_cast<size_t>(numero)] = 0;
    if (rec.Polarita == PolaritaDaScegliere())
        return ErroreDati(numero, MessaggioScegliPolarita());
    EsitoOk esito = LeggiInput(numero, input, rec, ris);
    if (!esito.Riuscito)
        return esito;
    if (!CalcolaApplicazione(numero, rec, ris)) {
        // The reading had already succeeded, so a rope diameter it computed is passed on with the
        // failure for the frame to show.
        EsitoOk nessuna = ErroreDati(numero, MessaggioNessunaPotenza());
        nessuna.DiametroFuneCalcolato = esito.DiametroFuneCalcolato;
        return nessuna;
    }
    // Results past their fields are refused as the data that give them.
    const QString oltre = RisultatoOltreIlCampo(ris);
    if (!oltre.isEmpty()) {
        EsitoOk troppo = ErroreDati(numero, oltre);
        troppo.DiametroFuneCalcolato = esito.DiametroFuneCalcolato;
        return troppo;
    }
    // The low speed follows the speed the record now holds (a winch's rope speed included).
    if (PolaritaDoppia(rec.Polarita))
        rec.VelocitaMinima = VelocitaMinimaCoppia(rec.Velocita, rec.Polarita);
    rec.TabellaApplicazione = TabellaSottotipi(RecordDi(numero));
    // The first write to the stored records. No failure return follows, so record, mark and
    // published results change together.
    RecordScritto(RecordDi(numero)) = rec;
    if (numero == 5 || numero == 6)
        RecordScritto(6) = rec;
    // Record 6 was filled along with 5 because ScegliTipo and Ricalcola look it up by its own
    // number, but the mark goes only to the number whose OK was pressed.
    calcolate_[static_cast<size_t>(numero)] = -1;
    ApplicazioneCorrente = rec;
    // Publishing has to precede the series flags, which are computed from the shared
    // PotenzaRichiesta and GiriRichiesti.
    PubblicaRisultati(ris);

    // The travel drive offers its power to the series rounded to three decimals.
    const float potenza = numero == 5 || numero == 6 ? ConvertiNumero(FormatoPotenza(ConvertiNumero(PotenzaRichiesta)))
                                                     : ConvertiNumero(PotenzaRichiesta);
    ImpostaFlagSerie(CalcolaSerieAbilitate(potenza, ConvertiNumero(GiriRichiesti)));
    return esito;
}

std::optional<SessioneApplicazioni::Calcolo> SessioneApplicazioni::Ricalcola(int numero) const
{
    // A two-speed motor still waiting for its pole pair has nothing to hand over.
    if (!Calcolata(numero) || Record(numero).Polarita == PolaritaDaScegliere())
        return std::nullopt;
    // Works on a copy, so calling this changes neither the stored record nor the shared results.
    Calcolo c{Record(numero), {}};
    c.Risultati.DiametroMinimoTamburo = DiametroMinimoTamburo;
    if (!CalcolaApplicazione(numero, c.Record, c.Risultati))
        return std::nullopt;
    return c;
}

std::vector<int> SessioneApplicazioni::RecordDelGruppo(int gruppo)
{
    // Record 6 is in no group, as its choice lives in record 5. An unknown group gives an empty
    // list, which makes the loops over it do nothing.
    switch (gruppo) {
    case 0: return {1};
    case 1: return {2};
    case 2: return {4};
    case 3: return {3};
    case 4: return {5};
    case 5: return {7, 8, 10, 11};
    case 6: return {9, 12};
    case 7: return {14};
    case 8: return {13};
    default: return {};
    }
}

int SessioneApplicazioni::GruppoDiApplicazione(int numero)
{
    // Searches the lists above instead of keeping a second table. Number 6 becomes record 5 and
    // gives group 4; number 12 gives group 6. Each of 1 to 14 has a group, and other numbers give
    // -1.
    for (int k = 0; k < GruppiVelocita; ++k)
        for (const int n : RecordDelGruppo(k))
            if (n == RecordDi(numero))
                return k;
    return -1;
}

void SessioneApplicazioni::ScegliVelocitaSingola(int gruppo)
{
    for (const int n : RecordDelGruppo(gruppo))
        RecordScritto(n).Polarita = PolaritaSingola();
}

void SessioneApplicazioni::ScegliVelocitaDoppia(int gruppo)
{
    // Until ScegliCoppia replaces this marker with a pair, Ok refuses the application.
    for (const int n : RecordDelGruppo(gruppo))
        RecordScritto(n).Polarita = PolaritaDaScegliere();
}

SessioneApplicazioni::EsitoCoppie SessioneApplicazioni::ElencaCoppie(int numero, const InputApplicazione& input)
{
    EsitoCoppie elenco;
    const int gruppo = GruppoDiApplicazione(numero);
    RecApplicazione rec = Record(RecordDi(numero));
    RisultatiApplicazione ris;
    const EsitoOk letto = LeggiInput(numero, input, rec, ris, Lettura::SoloMacchina);
    if (!letto.Riuscito) {
        // A failure that explains itself is put into the message form of this choice; one without
        // a description is passed on as it came.
        elenco.Esito = letto.Descrizione.isEmpty() ? letto : ErroreDatiNonValidi(letto.Descrizione);
        return elenco;
    }
    float potenza = 0;
    if (numero == 4) {
        potenza = PotenzaParatoiaDoppiaPolarita(rec);
    } else {
        FormulaMacchina(numero, rec, ris);
        if (RisultatiValidi(ris))
            potenza = ConvertiNumero(ris.PotenzaRichiesta);
    }
    // Written as a negation so that a NaN is refused too. Power also stays 0 when the machine's
    // results were not valid.
    if (!(potenza > 0)) {
        elenco.Esito = ErroreDatiNonValidi(MessaggioNessunaPotenza());
        return elenco;
    }
    const CoppiePoli coppie = CaricaComboPolarita(potenza);
    for (const int n : RecordDelGruppo(gruppo)) {
        // The list counts from 0 and the record's slots from 1, so the first pair's power goes to
        // slot 1. ScegliCoppia adds the same 1 when it looks the power up.
        RecApplicazione& r = RecordScritto(n);
        for (int j = 0; j < coppie.Potenze.size(); ++j)
            r.PotenzePolarita[static_cast<size_t>(j + 1)] = coppie.Potenze[j];
    }
    // The speed just read exists only in the local record, so it is kept here for ScegliCoppia.
    velocitaCoppie_[static_cast<size_t>(gruppo)] = rec.Velocita;
    elenco.Esito.Riuscito = true;
    elenco.Coppie = coppie.Coppie;
    return elenco;
}

float SessioneApplicazioni::ScegliCoppia(int gruppo, int posizione, const QString& coppia)
{
    const std::vector<int> record = RecordDelGruppo(gruppo);
    if (coppia.isEmpty() || record.empty())
        return 0;
    const auto voce = static_cast<size_t>(posizione + 1);
    // The group's first record is enough, since ElencaCoppie wrote the same powers to them all.
    // Position 0 reads slot 1 and position 9 slot 10; beyond that the text is empty.
    const QString potenza = voce < 11 ? Record(record.front()).PotenzePolarita[voce] : QString();
    LeggiPotenzaCoppiaPoli(coppia, potenza);   // only tells when the table lacks the pair
    const float minima = VelocitaMinimaCoppia(velocitaCoppie_[static_cast<size_t>(gruppo)], coppia);
    for (const int n : record) {
        RecordScritto(n).Polarita = coppia;
        RecordScritto(n).VelocitaMinima = minima;
    }
    return minima;
}
