/*
 * Turns the typed texts of an application window into the numeric record that the sizing works on.
 * LeggiInput picks the Leggi overload for the input's type; each overload reads its boxes through
 * one LettoreCaselle, which checks the limits and remembers failure, and Letto turns that state
 * into an EsitoOk. The record's Codice must be set beforehand, since it decides whether
 * transmission, overhang and support are read. A Lettura::SoloMacchina reading stops after the
 * machine's own boxes. The record is filled as the reading proceeds, so after a failure it may be
 * partly updated.
 */
#include "application_sizing/application_reading.h"

#include "application_sizing/application_catalogue.h"
#include "application_sizing/box_reader.h"
#include "selection_state/belt_weight.h"
#include "foundation/language.h"

#include <cmath>

namespace {

using V = Vincolo;

// Builds a warning with a fixed text for a value that was readable but lies outside its permitted
// range. Riuscito is not set here, so the caller can return the result directly as a refusal.
EsitoOk Avviso(const char* testo, IconaMessaggio icona = IconaMessaggio::Critico)
{
    EsitoOk esito;
    esito.Messaggio = QString::fromUtf8(testo);
    esito.Icona = icona;
    return esito;
}

// Closes a reading: the reader's error becomes the message of the application number, otherwise
// the result is marked successful. The number matters only for the wording that ErroreDati
// chooses.
EsitoOk Letto(int numero, const LettoreCaselle& l)
{
    if (!l.Ok())
        return ErroreDati(numero, l.Errore());
    EsitoOk esito;
    esito.Riuscito = true;
    return esito;
}

// The largest speeds and masses a drive of the catalogue can be sized for: past them the
// results run beyond their fields and every series is barred.
constexpr double VelocitaMassima = 10;         // m/s
// A limit of its own because the screw's speed is in mm/s: 1000 mm/s is 1 m/s, a tenth of the
// limit for the other machines.
constexpr double VelocitaViteMassima = 1000;   // mm/s
constexpr double MassaMassima = 1000000;       // kg

// Both ends are included, and the limits are floats like the value. A stored 0.9 therefore equals
// 0.9F and passes; against the double 0.9 it would fall just below and fail. NaN fails both
// comparisons and is out of range.
bool Dentro(float v, float minimo, float massimo)
{
    return v >= minimo && v <= massimo;
}

// The field descriptions differ from frame to frame, so each caller supplies its own three and
// LeggiTrasmissione stays common to all machines.
struct CampiTrasmissione {
    Campo condotta, motrice, rendimento;
};

// The external transmission when the code asks for one (efficiency read as a
// fraction; the caller checks its own range), else the neutral 2000 / 2000 / 1.
void LeggiTrasmissione(const InputTrasmissione& in, RecApplicazione& rec, LettoreCaselle& l, CampiTrasmissione c)
{
    // Equal wheels give a ratio of 1 and an efficiency of 1 loses nothing, so later formulas need
    // no special case for a missing transmission. The boxes are not read at all then, and stale
    // text in them cannot cause an error.
    if (!CodiceConTrasmissione(rec.Codice)) {
        rec.DiametroRuotaCondotta = rec.DiametroRuotaMotrice = 2000;
        rec.RendimentoTrasmissione = 1;
        return;
    }
    rec.DiametroRuotaCondotta = l.Numero(in.Condotta, c.condotta, V::Positivo);
    rec.DiametroRuotaMotrice = l.Numero(in.Motrice, c.motrice, V::Positivo);
    rec.RendimentoTrasmissione = l.Numero(in.Rendimento, c.rendimento, V::Frazione);
}

// Overhang x, and the outer support L for codes with "3" (x cannot pass L).
void LeggiSbalzo(const QString& sbalzo, const QString& vincolo, RecApplicazione& rec, LettoreCaselle& l, Campo cx,
                 Campo cl)
{
    // Cleared before the code is tested, so values of a sub-type read earlier do not survive in
    // the record.
    rec.Sbalzo = rec.DistanzaVincolo = 0;
    if (!CodiceConSbalzo(rec.Codice))
        return;
    rec.Sbalzo = l.Numero(sbalzo, cx, V::NonNegativo);
    if (CodiceConVincolo(rec.Codice)) {
        rec.DistanzaVincolo = l.Numero(vincolo, cl, V::NonNegativo);
        // A support distance of 0 skips the comparison. With L = 500 an overhang of 500 passes and
        // 600 is refused, and the error is reported on the overhang box.
        l.Verifica(rec.DistanzaVincolo == 0 || rec.Sbalzo <= rec.DistanzaVincolo, cx, ProblemaCampo::OltreVincolo());
    }
}

// Reads the hoist in a fixed order: machine values, rope, drum check, pulleys, then transmission
// and overhang. The rope is sized on the typed mass, so the pulley step, which overwrites Massa
// and Velocita, has to come after it.
EsitoOk Leggi(const InputArgano& in, RecApplicazione& rec, RisultatiApplicazione& ris, Lettura lettura)
{
    LettoreCaselle l;
    rec.Diametro = l.Intero(in.Diametro, {"APPLICAZIONE L10 0", "Diametro del tamburo"}, V::Positivo);
    rec.Massa = l.Numero(in.Massa, {"APPLICAZIONE L10 1", "Massa da sollevare", MassaMassima}, V::Positivo);
    rec.Rendimento = l.Numero(in.Rendimento, {"APPLICAZIONE L10 2", "Rendimento complessivo dell'argano"}, V::Frazione);
    rec.Velocita = l.Numero(in.Velocita, {"APPLICAZIONE L10 4", "Velocità sollevamento", VelocitaMassima}, V::Positivo);
    rec.MassaTamburo = 0;
    // A failed machine value also ends here, because the rope calculation below needs a valid
    // mass.
    if (lettura == Lettura::SoloMacchina || !l.Ok())
        return Letto(1, l);

    EsitoOk esito;
    if (in.FuneNota) {
        rec.DiametroFune = l.Intero(in.DiametroFune, {"APPLICAZIONE L10 5", "Diametro fune"}, V::NonNegativo);
    } else {
        // The rope from the breaking strength and the safety factor, on the mass before the pulleys.
        const float rottura = l.Numero(in.CaricoRottura, {"APPLICAZIONE L10 6", "Carico di rottura"}, V::Positivo);
        const float sicurezza =
            l.Numero(in.CoefficienteSicurezza, {"APPLICAZIONE L10 7", "Coeff. di sicurezza"}, V::Positivo);
        if (l.Ok()) {
            // Takes the strength through the safety factor to a permitted load per unit of area,
            // then gets the area and from it the diameter. Strength 1800 and factor 6 give q = 30;
            // a mass of 3000 gives a = 100, and the root of 400 / pi is 11.28, rounded to 11. The
            // intermediate casts to float are part of the result, since they can shift a value
            // lying near a rounding limit.
            const float q = static_cast<float>(static_cast<double>(rottura) / (static_cast<double>(sicurezza) * 10));
            const float a = static_cast<float>(static_cast<double>(rec.Massa) / q);
            const double fune = std::nearbyint(std::sqrt(static_cast<double>(a) * 4 / PiGreco));
            // The diameter is stored as a qint16, whose largest value is 32767. The check must
            // precede the cast, as a larger double cannot be converted properly.
            l.Verifica(fune <= 32767, {"APPLICAZIONE L10 5", "Diametro fune"}, ProblemaCampo::TroppoGrande());
            // The diameter goes to the record and also to the result, so that the caller gets the
            // calculated value. The later returns of this method carry it along.
            if (l.Ok())
                rec.DiametroFune = esito.DiametroFuneCalcolato = static_cast<qint16>(fune);
        }
    }
    if (!l.Ok())
        return Letto(1, l);
    // The drum must measure at least 25 rope diameters: a rope of 11 needs 275, so a drum of 250
    // is refused and one of 275 passes.
    if (rec.DiametroFune != 0)
        ris.DiametroMinimoTamburo = 25.0F * static_cast<float>(rec.DiametroFune);
    if (static_cast<float>(rec.Diametro) < ris.DiametroMinimoTamburo) {
        EsitoOk tamburo = Avviso("ATTENZIONE!!! Diametro del tamburo di sollevamento troppo piccolo ",
                                 IconaMessaggio::Informazione);
        // Avviso returns a fresh result, so the calculated rope diameter has to be copied into it
        // or the caller would lose it together with the warning.
        tamburo.DiametroFuneCalcolato = esito.DiametroFuneCalcolato;
        return tamburo;
    }
    rec.NumeroPulegge = 0;
    if (in.Pulegge) {
        // The rope pull and the rope speed at the drum.
        rec.NumeroPulegge = l.Intero(in.NumeroPulegge, {"APPLICAZIONE L10 8", "Numero pulegge mobili"}, V::Positivo);
        if (l.Ok()) {
            // Each movable pulley halves the pull and doubles the rope speed in proportion: with 2
            // pulleys 4000 kg become 1000 and 0.5 m/s becomes 2, so mass times speed stays the
            // same. Repeated readings do not accumulate this, because both fields are read anew
            // from the texts each time.
            rec.Massa = static_cast<float>(static_cast<double>(rec.Massa) / (2 * rec.NumeroPulegge));
            rec.Velocita = static_cast<float>(static_cast<double>(rec.Velocita) * 2 * rec.NumeroPulegge);
        }
    }
    LeggiTrasmissione(in.Trasmissione, rec, l,
                      {{"APPLICAZIONE L10 11", "Diametro ruota condotta"},
                       {"APPLICAZIONE L10 12", "Diametro ruota motrice"},
                       {"APPLICAZIONE L10 13", "Rendimento trasmissione esterna"}});
    LeggiSbalzo(in.Sbalzo, in.DistanzaVincolo, rec, l, {"APPLICAZIONE L10 9", "Max/Min sbalzo del carico"},
                {"APPLICAZIONE L10 10", "Distanza L vincolo"});
    const EsitoOk letto = Letto(1, l);
    // The range is tested only when the code has a transmission, since the neutral efficiency of 1
    // would lie above 0.98 and be refused.
    if (letto.Riuscito && CodiceConTrasmissione(rec.Codice) && !Dentro(rec.RendimentoTrasmissione, 0.9F, 0.98F)) {
        EsitoOk rendimento = Avviso("ATTENZIONE!!! Valore del rendimento trasmissione inesatto");
        rendimento.DiametroFuneCalcolato = esito.DiametroFuneCalcolato;
        return rendimento;
    }
    // The outcome is copied into esito instead of returning letto, because letto does not hold the
    // calculated rope diameter.
    esito.Riuscito = letto.Riuscito;
    esito.Messaggio = letto.Messaggio;
    esito.Icona = letto.Icona;
    return esito;
}

// The results parameter is unnamed because this machine writes none; it stays in the signature so
// that LeggiInput can call the overloads alike.
EsitoOk Leggi(const InputCremagliera& in, RecApplicazione& rec, RisultatiApplicazione&, Lettura lettura)
{
    LettoreCaselle l;
    rec.Diametro = l.Intero(in.Diametro, {"APPLICAZIONE L29", "Diametro primitivo pignone"}, V::Positivo);
    rec.Massa = l.Numero(in.Massa, {"APPLICAZIONE L28", "Massa da sollevare", MassaMassima}, V::Positivo);
    rec.Rendimento = l.Numero(in.Rendimento, {"APPLICAZIONE L26", "Rendimento cremagliera-pignone"}, V::Frazione);
    rec.Velocita = l.Numero(in.Velocita, {"APPLICAZIONE L27", "Velocità sollevamento", VelocitaMassima}, V::Positivo);
    if (lettura == Lettura::Completa) {
        LeggiTrasmissione(in.Trasmissione, rec, l,
                          {{"APPLICAZIONE L21", "Diametro ruota condotta"},
                           {"APPLICAZIONE L22", "Diametro ruota motrice"},
                           {"APPLICAZIONE L23", "Rendimento trasmissione"}});
        LeggiSbalzo(in.Sbalzo, in.DistanzaVincolo, rec, l, {"APPLICAZIONE L20", "Distanza MAX/min dal riduttore"},
                    {"APPLICAZIONE L25", "Distanza vincolo L"});
    }
    return Letto(2, l);
}

// The screw reuses general fields: Diametro holds the thread pitch and Rendimento the screw
// coefficient, which may be 0. Code that uses the record must therefore know which machine it
// belongs to.
EsitoOk Leggi(const InputVite& in, RecApplicazione& rec, RisultatiApplicazione&, Lettura lettura)
{
    LettoreCaselle l;
    rec.Diametro = l.Intero(in.Passo, {"APPLICAZIONE L39 0", "Passo vite"}, V::Positivo);
    rec.DiametroEsternoVite = l.Intero(in.DiametroEsterno, {"APPLICAZIONE L39 1", "Diametro esterno vite"}, V::Positivo);
    rec.Massa = l.Numero(in.Massa, {"APPLICAZIONE L38", "Massa da sollevare", MassaMassima}, V::Positivo);
    rec.Rendimento = l.Numero(in.Coefficiente, {"APPLICAZIONE L36 0", "Coefficiente vite"}, V::NonNegativo);
    rec.Velocita = l.Numero(in.Velocita, {"APPLICAZIONE L37", "Velocità sollevamento", VelocitaViteMassima}, V::Positivo);
    if (lettura == Lettura::Completa) {
        LeggiTrasmissione(in.Trasmissione, rec, l,
                          {{"APPLICAZIONE L31", "Diametro ruota condotta"},
                           {"APPLICAZIONE L32", "Diametro ruota motrice"},
                           {"APPLICAZIONE L33", "Rendimento trasmissione esterna"}});
        rec.Sbalzo = rec.DistanzaVincolo = 0;
    }
    return Letto(3, l);
}

// Checks each range as soon as its value is read, so the first value out of range decides the
// message and the boxes after it are not read. As with the screw, Diametro holds the thread pitch.
// The fields have no language key, only their Italian description.
EsitoOk Leggi(const InputParatoia& in, RecApplicazione& rec, RisultatiApplicazione&, Lettura lettura)
{
    LettoreCaselle l;
    rec.Diametro = l.Intero(in.Passo, {nullptr, "Passo vite"}, V::Positivo);
    rec.Massa = l.Numero(in.Massa, {nullptr, "Massa da sollevare"}, V::Positivo);
    rec.Rendimento = l.Numero(in.Rendimento, {nullptr, "Rendimento Vite"}, V::Positivo);
    rec.Velocita = l.Numero(in.Velocita, {nullptr, "Velocità sollevamento"}, V::Positivo);
    if (lettura == Lettura::SoloMacchina || !l.Ok())
        return Letto(4, l);
    if (!Dentro(rec.Rendimento, 0.3F, 0.6F))
        return Avviso("ATTENZIONE!!! Valore rendimento vite inesatto");
    if (in.SpintaIdrostatica) {
        rec.AttritoGuide = l.Numero(in.AttritoGuide, {nullptr, "Coef. attrito guide"}, V::Positivo);
        if (l.Ok() && !Dentro(rec.AttritoGuide, 1, 6))
            return Avviso("ATTENZIONE!!! Valore attrito guide inesatto");
        rec.QuotaCarico = l.Numero(in.Battente, {nullptr, "Altezza battente"}, V::NonNegativo);
        rec.LarghezzaParatoia = l.Numero(in.Larghezza, {nullptr, "Larghezza paratia"}, V::NonNegativo);
        rec.AttritoParatoia = l.Numero(in.AttritoParatoia, {nullptr, "Coef. attrito"}, V::NonNegativo);
        // The thrust is calculated from the record, so the gate values above must be stored first.
        // It is added to the mass just read from the text, so another OK starts from the typed
        // mass and does not add the thrust twice.
        if (l.Ok())
            rec.Massa = static_cast<float>(static_cast<double>(rec.Massa) + CalcoloSpintaIdrostatica(rec));
    }
    // "B" alone is enough here, because this overload serves only the gate, whereas
    // CodiceConConica also asks for "SR".
    if (CodiceContiene(rec.Codice, QLatin1String("B"))) {
        rec.RapportoConica = l.Intero(in.RapportoConica, {nullptr, "Rapporto Conica"}, V::Positivo);
        rec.RendimentoConica = l.Numero(in.RendimentoConica, {nullptr, "Rendimento Coniche"}, V::Positivo);
        if (l.Ok() && !Dentro(rec.RendimentoConica, 0.5F, 0.8F))
            return Avviso("ATTENZIONE!!! Valore rendimento coniche inesatto");
    }
    LeggiTrasmissione(in.Trasmissione, rec, l,
                      {{nullptr, "Diametro ruota condotta"}, {nullptr, "Diametro ruota motrice"},
                       {nullptr, "Rendimento trasmissione"}});
    // The upper limit is 0.95, tighter than the hoist's 0.98: an efficiency of 0.97 is accepted
    // there and refused here.
    if (l.Ok() && CodiceConTrasmissione(rec.Codice) && !Dentro(rec.RendimentoTrasmissione, 0.9F, 0.95F))
        return Avviso("ATTENZIONE!!! Valore del rendimento trasmissione inesatto");
    rec.Sbalzo = rec.DistanzaVincolo = 0;
    return Letto(4, l);
}

// Serves travel with one and with two drives. The input has no efficiency box, so Rendimento is
// fixed at 1.
EsitoOk Leggi(const InputTraslazione& in, RecApplicazione& rec, RisultatiApplicazione&, Lettura lettura)
{
    LettoreCaselle l;
    rec.Carroponte = in.Carroponte ? -1 : 0;
    rec.MassaStruttura = l.Numero(in.MassaStruttura, {"APPLICAZIONE L96", "Massa struttura portante", MassaMassima}, V::NonNegativo);
    rec.MassaCarico = l.Numero(in.MassaCarico, {"APPLICAZIONE L108 0", "Massa carico", MassaMassima}, V::NonNegativo);
    // Without the crane the trolley row is hidden and holds no trolley.
    rec.MassaCarrello =
        in.Carroponte ? l.Numero(in.MassaCarrello, {"APPLICAZIONE L108 1", "Massa carrello", MassaMassima}, V::NonNegativo) : 0;
    rec.RaggioAttrito = l.Numero(in.RaggioAttrito, {"APPLICAZIONE L110", "Raggio del circolo d'attrito"}, V::NonNegativo);
    const Campo ruota{"APPLICAZIONE L112", "Diametro ruota"};
    // The same box is read twice, once as a whole number for Diametro and once as a float for
    // DiametroRotolamento; both must stay in step.
    rec.Diametro = l.Intero(in.DiametroRuota, ruota, V::Positivo);
    rec.DiametroRotolamento = l.Numero(in.DiametroRuota, ruota, V::Positivo);
    rec.DiametroAsse = l.Numero(in.DiametroAsse, {"APPLICAZIONE L98", "Diametro asse ruota"}, V::NonNegativo);
    rec.Velocita = l.Numero(in.Velocita, {"APPLICAZIONE L100", "Velocità di traslazione", VelocitaMassima}, V::Positivo);
    rec.Rendimento = 1;
    // Option 0 gives 0.003, option 1 gives 0.002, and any other value, such as -1 for neither,
    // gives 0.005.
    rec.CoefficienteCuscinetti = in.Cuscinetti == 0 ? 0.003F : in.Cuscinetti == 1 ? 0.002F : 0.005F;
    if (lettura == Lettura::Completa) {
        LeggiTrasmissione(in.Trasmissione, rec, l,
                          {{"APPLICAZIONE L102", "Diametro ruota condotta"},
                           {"APPLICAZIONE L104", "Diametro ruota motrice"},
                           {"APPLICAZIONE L106", "Rendimento trasmissione"}});
        rec.Sbalzo = rec.DistanzaVincolo = 0;
    }
    // The number 5 also stands for application 6, which does no harm because ErroreDati words both
    // in the same way.
    return Letto(5, l);
}

// The friction term of a belt or chain conveyor: for chains a coefficient within the
// range its caption shows, for belts the rollers' rolling-friction lever in mm, which
// must be more than 0 (IntervalloMostrato).
float LeggiAttrito(LettoreCaselle& l, const QString& testo, bool catena)
{
    return catena ? l.Numero(testo, {"APPLICAZIONE L115 1C", "Coefficiente di attrito"}, V::NonNegativo)
                  : l.Numero(testo, {"APPLICAZIONE L115 1", "Raggio del circolo di attrito"}, V::Positivo);
}

// Tonnes on a section of length `lunghezza`: from a capacity in t/h at the speed, or
// the section's share of a mass in kg over the whole length; returned in kg. A section
// that is the whole conveyor carries the whole mass, even when no length was given.
float CaricoSezione(bool portata, double carico, double lunghezza, double totale, double velocita)
{
    // The equality test also avoids 0 / 0 when the whole conveyor has length 0. Otherwise the
    // share is by length: 6 m out of 10 m with 500 kg carry 300 kg.
    const double quota = lunghezza == totale ? carico : lunghezza * carico / totale;
    // The speed in m/s times 3600 gives metres per hour, so 36 t/h over 10 m at 1 m/s are 0.1 t,
    // or 100 kg. The speed must not be 0; callers ensure this by calling only after a valid
    // reading or by passing 1.
    const double tonnellate = portata ? carico * lunghezza / (velocita * 60 * 60) : quota / 1000;
    // Rounds to float while still in tonnes and only then converts to kg, so the result can differ
    // in its last digits from a direct calculation in kg.
    return static_cast<float>(static_cast<double>(static_cast<float>(tonnellate)) * 1000);
}

// Serves applications 7, 8, 10 and 11, told apart by the number: 10 and 11 are chains, 8 and 11
// are inclined, and 7 is the horizontal belt. The flags choose the captions as well as the boxes
// to read. Roller and axle diameters are left untouched for chains, as is the inclination for
// horizontal types.
EsitoOk Leggi(int numero, const InputTrasportatore& in, RecApplicazione& rec, RisultatiApplicazione&, Lettura lettura)
{
    const bool catena = numero == 10 || numero == 11;
    const bool inclinato = numero == 8 || numero == 11;
    LettoreCaselle l;
    const float lunghezza = l.Numero(in.Lunghezza, catena ? Campo{"APPLICAZIONE L15 0C", "Lunghezza"}
                                                          : Campo{"APPLICAZIONE L15 0", "Lunghezza nastro"},
                                     V::NonNegativo);
    const float carico = l.Numero(in.Carico,
                                  in.Portata ? Campo{"APPLICAZIONE OPP2 0", "Portata"}
                                  : catena   ? Campo{"APPLICAZIONE OPP2 1C", "Peso su catena"}
                                             : Campo{"APPLICAZIONE OPP2 1", "Peso su nastro"},
                                  V::NonNegativo);
    const float peso = l.Numero(in.PesoNastro, catena ? Campo{"APPLICAZIONE L121C", "Peso della catena"}
                                                      : Campo{"APPLICAZIONE L121", "Peso del nastro"},
                                V::NonNegativo);
    rec.Diametro = l.Intero(in.DiametroTamburo, catena ? Campo{"APPLICAZIONE L129 1C", "Diametro ruota"}
                                                       : Campo{"APPLICAZIONE L129 1", "Diametro tamburo"},
                            V::Positivo);
    if (!catena) {
        rec.DiametroRotolamento = l.Numero(in.DiametroRulli, {"APPLICAZIONE L33 0", "Diametro esterno rulli"}, V::Positivo);
        rec.DiametroAsse = l.Numero(in.DiametroAsse, {"APPLICAZIONE L33 1", "Diametro dell'asse dei rulli"}, V::NonNegativo);
    }
    if (inclinato)
        rec.InclinazioneTempo = l.Numero(in.Inclinazione, {"APPLICAZIONE L130", "Angolo di inclinazione"}, V::NonNegativo);
    rec.Attrito = rec.AttritoInclinato = LeggiAttrito(l, in.Attrito, catena);
    rec.Velocita = l.Numero(in.Velocita, {"APPLICAZIONE L119", "Velocità di trasporto", VelocitaMassima}, V::Positivo);
    rec.MassaStruttura = MassaNastroSezione(peso, lunghezza);
    // The one length goes to the section that exists and the other becomes 0, so the record never
    // describes both sections for a simple conveyor.
    rec.LunghezzaOrizzontale = inclinato ? 0 : lunghezza;
    rec.LunghezzaInclinata = inclinato ? lunghezza : 0;
    rec.TipoCarico = in.Portata ? QStringLiteral("1") : QStringLiteral("2");
    // A failed reading may leave a speed that cannot serve as a divisor, so the load is calculated
    // only when all boxes so far were valid.
    if (l.Ok())
        rec.MassaCarico = CaricoSezione(in.Portata, carico, lunghezza, lunghezza, rec.Velocita);
    rec.Rendimento = 1;   // the frame's efficiency box is never shown
    if (lettura == Lettura::Completa) {
        LeggiTrasmissione(in.Trasmissione, rec, l,
                          {{"APPLICAZIONE L123", "Diametro ruota condotta"},
                           {"APPLICAZIONE L123B", "Diametro ruota motrice"},
                           {"APPLICAZIONE L127", "Rendimento trasmissione"}});
        rec.Sbalzo = rec.DistanzaVincolo = 0;
    }
    return Letto(numero, l);
}

// Serves application 9 (belt) and 12 (chain). One load and one belt weight are typed for the whole
// conveyor and divided here between the horizontal and the inclined section, each with its own
// fields in the record.
EsitoOk Leggi(int numero, const InputTrasportatoreCombinato& in, RecApplicazione& rec, RisultatiApplicazione&,
              Lettura lettura)
{
    const bool catena = numero == 12;
    LettoreCaselle l;
    const Campo orizzontale = catena ? Campo{"APPLICAZIONE L136 0C", "Lunghezza orizzontale"}
                                     : Campo{"APPLICAZIONE L136 0", "Lunghezza nastro orrizontale"};
    const float lh = l.Numero(in.LunghezzaOrizzontale, orizzontale, V::NonNegativo);
    const float li = l.Numero(in.LunghezzaInclinata, catena ? Campo{"APPLICAZIONE L136 1C", "Lunghezza inclinata"}
                                                            : Campo{"APPLICAZIONE L136 1", "Lunghezza nastro inclinato"},
                              V::NonNegativo);
    rec.InclinazioneTempo = l.Numero(in.Inclinazione, {"APPLICAZIONE L136 7", "Angolo di inclinazione"}, V::NonNegativo);
    const float carico = l.Numero(in.Carico,
                                  in.Portata ? Campo{"APPLICAZIONE OPPOR 0", "Portata"}
                                  : catena   ? Campo{"APPLICAZIONE OPPOR 1C", "Peso su catena"}
                                             : Campo{"APPLICAZIONE OPPOR 1", "Peso su nastro"},
                                  V::NonNegativo);
    // An empty weight per metre is a weightless belt.
    const QString pesoTesto = in.PesoNastro.trimmed().isEmpty() ? QStringLiteral("0") : in.PesoNastro;
    const float peso = l.Numero(pesoTesto, catena ? Campo{"APPLICAZIONE L136 4C", "Peso della catena"}
                                                  : Campo{"APPLICAZIONE L136 4", "Peso del nastro"},
                                V::NonNegativo);
    if (!catena) {
        rec.DiametroRotolamento = l.Numero(in.DiametroRulli, {"APPLICAZIONE L136 5", "Diametro esterno rulli"}, V::Positivo);
        rec.DiametroAsse = l.Numero(in.DiametroAsse, {"APPLICAZIONE L136 2", "Diametro dell'asse dei rulli"}, V::NonNegativo);
    }
    rec.Diametro = l.Intero(in.DiametroTamburo, catena ? Campo{"APPLICAZIONE L136 10C", "Diametro ruota"}
                                                       : Campo{"APPLICAZIONE L136 10", "Diametro tamburo"},
                            V::Positivo);
    rec.Attrito = rec.AttritoInclinato = LeggiAttrito(l, in.Attrito, catena);
    rec.Velocita = l.Numero(in.Velocita, {"APPLICAZIONE L136 3", "Velocità di trasporto", VelocitaMassima}, V::Positivo);
    // A mass on the conveyor is shared by length: there must be a length to share it by.
    if (!in.Portata)
        l.Verifica(lh + li > 0, orizzontale, ProblemaCampo::NonPositivo());
    rec.MassaStruttura = MassaNastroSezione(peso, lh);
    rec.MassaNastroInclinato = MassaNastroSezione(peso, li);
    rec.LunghezzaOrizzontale = lh;
    rec.LunghezzaInclinata = li;
    rec.TipoCarico = in.Portata ? QStringLiteral("1") : QStringLiteral("2");
    if (l.Ok()) {
        // Both sections use the same total, so their shares add up to the typed mass: 6 m and 4 m
        // with 500 kg give 300 and 200. With a capacity of 36 t/h at 1 m/s they carry 60 and 40
        // kg. If one length is 0, the other section takes the whole mass.
        rec.MassaCarico = CaricoSezione(in.Portata, carico, lh, static_cast<double>(lh) + li, rec.Velocita);
        rec.MassaCaricoInclinato = CaricoSezione(in.Portata, carico, li, static_cast<double>(lh) + li, rec.Velocita);
    }
    rec.Rendimento = 1;
    if (lettura == Lettura::Completa) {
        LeggiTrasmissione(in.Trasmissione, rec, l,
                          {{"APPLICAZIONE L136 8", "Diametro ruota condotta"},
                           {"APPLICAZIONE L136 9", "Diametro ruota motrice"},
                           {"APPLICAZIONE L136 11", "Rendimento trasmissione"}});
        rec.Sbalzo = rec.DistanzaVincolo = 0;
    }
    return Letto(numero, l);
}

// Shared by the roller conveyor and the positioner, whose transmission boxes therefore report
// errors under the same captions.
constexpr CampiTrasmissione TrasmissioneRulli{{"APPLICAZIONE L11 7", "Diametro ruota condotta"},
                                              {"APPLICAZIONE L11 8", "Diametro ruota motrice"},
                                              {"APPLICAZIONE L11 9", "Rendimento trasmissione"}};

EsitoOk Leggi(const InputRulliera& in, RecApplicazione& rec, RisultatiApplicazione&, Lettura lettura)
{
    LettoreCaselle l;
    const float peso = l.Numero(in.Peso, {"APPLICAZIONE L11 0", "Peso su trasportatore", MassaMassima}, V::NonNegativo);
    const float rulli = l.Numero(in.RulliMotorizzati, {"APPLICAZIONE L11 1", "Numero rulli motorizzati"}, V::NonNegativo);
    const Campo diametro{"APPLICAZIONE L11 2", "Diametro esterno rulli"};
    rec.Diametro = l.Intero(in.DiametroRulli, diametro, V::Positivo);
    rec.DiametroRotolamento = l.Numero(in.DiametroRulli, diametro, V::Positivo);
    rec.DiametroAsse = l.Numero(in.DiametroAsse, {"APPLICAZIONE L11 3", "Diametro dell'asse dei rulli"}, V::NonNegativo);
    rec.Attrito = rec.AttritoInclinato =
        l.Numero(in.Attrito, {"APPLICAZIONE L11 5", "Raggio del circolo di attrito"}, V::Positivo);
    rec.Velocita = l.Numero(in.Velocita, {"APPLICAZIONE L11 6", "Velocità di trasporto", VelocitaMassima}, V::Positivo);
    rec.MassaStruttura = 0;
    rec.LunghezzaOrizzontale = 0;
    rec.TipoCarico = QStringLiteral("2");
    // With equal lengths the function returns the typed weight itself, and the length and speed of
    // 1 have no effect. Going through it gives the weight the same float rounding as on the other
    // conveyors.
    rec.MassaCarico = CaricoSezione(false, peso, 1, 1, 1);
    // Each driven roller multiplies the efficiency by 0.96: 3 rollers give about 0.885, and 0
    // rollers give 1.
    rec.Rendimento = static_cast<float>(std::pow(0.96, static_cast<double>(rulli)));
    if (lettura == Lettura::Completa) {
        LeggiTrasmissione(in.Trasmissione, rec, l, TrasmissioneRulli);
        rec.Sbalzo = rec.DistanzaVincolo = 0;
    }
    return Letto(13, l);
}

// General fields take another meaning here: InclinazioneTempo holds the starting time, not an
// angle, and QuotaCarico the distance of the load's centre of gravity, not a water head. The speed
// is angular, so the limit in m/s is not applied.
EsitoOk Leggi(const InputPosizionatore& in, RecApplicazione& rec, RisultatiApplicazione&, Lettura lettura)
{
    LettoreCaselle l;
    rec.Diametro = l.Intero(in.Diametro, {"APPLICAZIONE L15 0b", "Diametro tavola rotante"}, V::Positivo);
    rec.MassaStruttura = l.Numero(in.MassaTavola, {"APPLICAZIONE L15 1b", "Massa tavola", MassaMassima}, V::NonNegativo);
    rec.MassaCarico = l.Numero(in.MassaCarico, {"APPLICAZIONE L15 2", "Massa carico", MassaMassima}, V::NonNegativo);
    rec.QuotaCarico = l.Numero(in.DistanzaBaricentro, {"APPLICAZIONE L15 3", "Distanza baricentro carico"}, V::NonNegativo);
    rec.InclinazioneTempo = l.Numero(in.TempoAvviamento, {"APPLICAZIONE L15 5", "Tempo di avviamento"}, V::Positivo);
    rec.Velocita = l.Numero(in.Velocita, {"APPLICAZIONE L15 4", "Velocità angolare"}, V::Positivo);
    rec.Rendimento = 1;
    if (lettura == Lettura::Completa) {
        LeggiTrasmissione(in.Trasmissione, rec, l, TrasmissioneRulli);
        rec.Sbalzo = rec.DistanzaVincolo = 0;
    }
    return Letto(14, l);
}

} // namespace

// Applications 1, 5, 6, 9 and 12 put the description directly after the program message; the
// others use the two-line form of ErroreDatiNonValidi. Both forms also keep the bare description
// in Descrizione.
EsitoOk ErroreDati(int numero, const QString& descrizione)
{
    EsitoOk esito;
    esito.Icona = IconaMessaggio::Informazione;
    esito.Descrizione = descrizione;
    switch (numero) {
    case 1: case 5: case 6: case 9: case 12:
        esito.Messaggio = MessaggioProgramma("APPLICAZIONE MS 12") + descrizione;
        break;
    default:
        return ErroreDatiNonValidi(descrizione);
    }
    return esito;
}

EsitoOk ErroreDatiNonValidi(const QString& descrizione)
{
    EsitoOk esito;
    esito.Icona = IconaMessaggio::Informazione;
    esito.Descrizione = descrizione;
    // Asks for the preferred text first and falls back to the other message when it comes back
    // empty. The fallback is trimmed because a line break follows it, not the description on the
    // same line.
    esito.Messaggio = LeggiMessaggio(QStringLiteral("APPLICAZIONE MS 11"), false);
    if (esito.Messaggio.isEmpty())
        esito.Messaggio = MessaggioProgramma("APPLICAZIONE MS 12").trimmed();
    esito.Messaggio += QLatin1Char('\n') + descrizione;
    return esito;
}

// Dispatches on the type held by the variant, so the caller must fill the variant with the input
// that matches the application number; the two are not compared here.
EsitoOk LeggiInput(int numero, const InputApplicazione& input, RecApplicazione& rec, RisultatiApplicazione& ris,
                   Lettura lettura)
{
    return std::visit(
        [&](const auto& in) -> EsitoOk {
            using T = std::decay_t<decltype(in)>;
            // The two conveyor inputs each serve several application numbers, so their overloads
            // need the number as well. The choice has to be made with if constexpr, because the
            // call in the other branch has no matching overload and would not compile.
            if constexpr (std::is_same_v<T, InputTrasportatore> || std::is_same_v<T, InputTrasportatoreCombinato>)
                return Leggi(numero, in, rec, ris, lettura);
            else
                return Leggi(in, rec, ris, lettura);
        },
        input);
}
