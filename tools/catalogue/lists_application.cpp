// The application behind an "Applicazione" row: the record the application window
// sized and the results of the sizing and of the check, named as the program names them.
#include <QtGlobal>

#include <algorithm>
#include <type_traits>
#include <variant>
#include <vector>

#include "selection_state/application_record.h"
#include "lists_parts.h"

namespace {

using Destinazione = std::variant<qint16*, float*, QString*>;
// Pairs the name a source line uses with the address of the variable that name sets. The pointer
// type held in the variant decides how the text is converted, so PreparaApplicazione needs one
// loop for shorts, floats and texts. The struct owns nothing: it points at globals.
struct Campo {
    QString nome;
    Destinazione valore;
};

// The member's own spelling becomes the name expected in the list source, so renaming a member of
// ApplicazioneCorrente also changes what the sources must write.
#define RECORD(campo) Campo{QStringLiteral(#campo), &ApplicazioneCorrente.campo}
#define GLOBALE(nome) Campo{QStringLiteral(#nome), &nome}
// The two adjacent literals join: ELEMENTO(PotenzaSerieApplicazione, 1) is named
// "PotenzaSerieApplicazione1" and points at element 1.
#define ELEMENTO(nome, k) Campo{QStringLiteral(#nome #k), &nome[k]}

// Returned by reference because the search takes begin() and end() from separate calls, and both
// must belong to the same vector.
const std::vector<Campo>& Campi()
{
    static const std::vector<Campo> campi = {
        RECORD(Diametro), RECORD(DiametroEsternoVite), RECORD(MassaVuoto), RECORD(Massa), RECORD(Carroponte),
        RECORD(MassaCarico), RECORD(MassaStruttura), RECORD(MassaCarrello), RECORD(MassaCaricoInclinato),
        RECORD(MassaNastroInclinato), RECORD(TipoCarico), RECORD(Velocita), RECORD(VelocitaMinima),
        RECORD(Rendimento), RECORD(RendimentoTrasmissione), RECORD(MassaTamburo), RECORD(DiametroFune),
        RECORD(DiametroRuotaCondotta), RECORD(DiametroRuotaMotrice), RECORD(DiametroRotolamento),
        RECORD(DiametroAsse), RECORD(Sbalzo), RECORD(DistanzaVincolo), RECORD(NumeroPulegge),
        RECORD(TabellaSottotipo), RECORD(Codice), RECORD(TabellaApplicazione), RECORD(FileSchema),
        RECORD(AttritoGuide), RECORD(RendimentoConica), RECORD(QuotaCarico), RECORD(LarghezzaParatoia),
        RECORD(AttritoParatoia), RECORD(Attrito), RECORD(AttritoInclinato), RECORD(RaggioAttrito),
        RECORD(RapportoConica), RECORD(Polarita), RECORD(InclinazioneTempo), RECORD(CoefficienteCuscinetti),
        RECORD(NumeroMotorizzazioni), RECORD(LunghezzaOrizzontale), RECORD(LunghezzaInclinata),
        Campo{QStringLiteral("PotenzePolarita1"), &ApplicazioneCorrente.PotenzePolarita[1]},
        Campo{QStringLiteral("PotenzePolarita2"), &ApplicazioneCorrente.PotenzePolarita[2]},
        Campo{QStringLiteral("PotenzePolarita3"), &ApplicazioneCorrente.PotenzePolarita[3]},
        Campo{QStringLiteral("PotenzePolarita4"), &ApplicazioneCorrente.PotenzePolarita[4]},
        Campo{QStringLiteral("PotenzePolarita5"), &ApplicazioneCorrente.PotenzePolarita[5]},
        GLOBALE(PotenzaRichiesta), GLOBALE(GiriRichiesti), GLOBALE(CoppiaRichiesta), GLOBALE(CoppiaRichiestaVuoto),
        GLOBALE(RaggioApplicazione), GLOBALE(CaricoRadialeApplicazione), GLOBALE(DiametroMinimoTamburo),
        ELEMENTO(PotenzaSerieApplicazione, 1), ELEMENTO(PotenzaSerieApplicazione, 2),
        ELEMENTO(PotenzaSerieApplicazione, 3), ELEMENTO(PotenzaSerieApplicazione, 4),
        ELEMENTO(PotenzaSerieApplicazione, 5), GLOBALE(GruppoApplicazione), GLOBALE(TipoApplicazione),
        GLOBALE(NumeroApplicazione), GLOBALE(GiriInizialiApplicazione),
        GLOBALE(VelocitaSviluppata), GLOBALE(VelocitaSviluppata2), GLOBALE(MassaSollevabile),
        GLOBALE(MassaSollevabile2), GLOBALE(PotenzaSviluppata), GLOBALE(CoppiaRiduttoreScelto),
        GLOBALE(CoppiaAlberoApplicazione), GLOBALE(GiriRiduttoreScelto), GLOBALE(CaricoRadialeAmmesso),
        GLOBALE(XmaxRicalcolato), GLOBALE(CaricoTrasportabile), GLOBALE(CaricoTrasportabile2),
        GLOBALE(InerziaCaricoRidotta), GLOBALE(InerziaVuotoRidotta), GLOBALE(TempoAvviamentoCarico),
        GLOBALE(TempoAvviamentoVuoto), GLOBALE(AccelerazioneCarico), GLOBALE(AccelerazioneVuoto),
        GLOBALE(SpazioAvviamentoCarico), GLOBALE(SpazioAvviamentoVuoto), GLOBALE(TempoFrenataCarico),
        GLOBALE(TempoFrenataVuoto), GLOBALE(DecelerazioneCarico), GLOBALE(DecelerazioneVuoto),
        GLOBALE(SpazioFrenataCarico), GLOBALE(SpazioFrenataVuoto), GLOBALE(DurataFreno),
        GLOBALE(PercentualeFattoreKd),
    };
    return campi;
}

#undef RECORD
#undef GLOBALE
#undef ELEMENTO

} // namespace

// Writes just the fields the source names; the others keep their values, hence the need for a
// cleared state beforehand. It must run before PreparaMotore, which reads CodiceApplicazione to
// decide whether a brake is required.
void PreparaApplicazione(const VoceLista& applicazione)
{
    // The names come from a map and arrive in sorted order, not in source order, so no field may
    // depend on another having been set first.
    for (const QString& nome : applicazione.Nomi()) {
        const auto campo = std::find_if(Campi().begin(), Campi().end(), [&](const Campo& c) { return c.nome == nome; });
        if (campo == Campi().end())
            applicazione.Errore(QStringLiteral("unknown field ") + nome);
        const QString testo = applicazione.Testo(nome);
        // Stays true for texts, which have no conversion that could fail.
        bool ok = true;
        std::visit([&](auto* v) {
            using T = std::remove_pointer_t<decltype(v)>;
            // The branches must be chosen at compile time, since the lambda is instantiated for
            // each pointer type and a text cannot be assigned to a float. Numbers use a decimal
            // point: "1.5" suits a float but fails for a short, as does 40000, which is out of
            // range.
            if constexpr (std::is_same_v<T, QString>)
                *v = testo;
            else if constexpr (std::is_same_v<T, float>)
                *v = testo.toFloat(&ok);
            else
                *v = testo.toShort(&ok);
        }, campo->valore);
        if (!ok)
            applicazione.Errore(nome + QStringLiteral(": not a number of its kind: ") + testo);
    }
    // What the forward button of the application window hands over.
    CodiceApplicazione = ApplicazioneCorrente.Codice;
    FileSchemaApplicazione = ApplicazioneCorrente.FileSchema;
    // Tested after the loop because the two fields may come in either order. A number left at 0 is
    // refused like 15 is.
    if (CodiceApplicazione.isEmpty() || NumeroApplicazione < 1 || NumeroApplicazione > 14)
        applicazione.Errore(QStringLiteral("an application needs its Codice and a NumeroApplicazione 1-14"));
}
