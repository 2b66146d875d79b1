#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// The driven machine as the application window sized it, and the results that the
// sizing and the check of the chosen unit leave for the rest of the program: the
// selection wizard, the summary, the document pages and the saved selections read
// them here, so none of them needs the application window.
//
// Booleans are 16-bit integers, -1 true and 0 false. Arrays indexed from 1 keep an
// unused slot 0.

struct RecApplicazione {
    qint16 Diametro = 0;                 // mm: drum, pinion, screw lead, wheel, roller or table
    float DiametroEsternoVite = 0;       // mm
    float MassaVuoto = 0;                // kg, travel drives: moved without the load
    float Massa = 0;                     // kg the drive moves
    qint16 Carroponte = 0;               // travel drives: overhead crane
    float MassaCarico = 0;
    float MassaStruttura = 0;
    float MassaCarrello = 0;
    float MassaCaricoInclinato = 0;
    float MassaNastroInclinato = 0;
    QString TipoCarico;                  // conveyors: "1" capacity in t/h, "2" mass in kg
    float Velocita = 0;
    float VelocitaMinima = 0;            // low speed of a two-speed pole pair
    float Rendimento = 0;
    float RendimentoTrasmissione = 0;
    float MassaTamburo = 0;
    qint16 DiametroFune = 0;             // mm
    float DiametroRuotaCondotta = 0;     // mm, 2000 without an external transmission
    float DiametroRuotaMotrice = 0;
    float DiametroRotolamento = 0;
    float DiametroAsse = 0;
    float Sbalzo = 0;                    // mm, overhang x of the load
    float DistanzaVincolo = 0;           // mm, distance L of the outer support
    qint16 NumeroPulegge = 0;
    QString TabellaSottotipo;            // sub-type table chosen
    QString Codice;                      // application code, "SA 1", "TN 1A" ...
    QString TabellaApplicazione;         // sub-type table stored by the OK
    QString FileSchema;                  // picture of the chosen sub-type
    float AttritoGuide = 0;
    float RendimentoConica = 0;
    float QuotaCarico = 0;
    float LarghezzaParatoia = 0;
    float AttritoParatoia = 0;
    float Attrito = 0;
    float AttritoInclinato = 0;
    float RaggioAttrito = 0;
    float RapportoConica = 0;
    QString Polarita;                    // pole set
    std::array<QString, 11> PotenzePolarita; // 1..10: first power of each listed pole pair
    float InclinazioneTempo = 0;         // slope in degrees, or start time in s
    float CoefficienteCuscinetti = 0;
    qint16 NumeroMotorizzazioni = 0;
    float LunghezzaOrizzontale = 0;      // m
    float LunghezzaInclinata = 0;        // m

    bool operator==(const RecApplicazione&) const = default;
};

// The application of the current selection.
inline RecApplicazione ApplicazioneCorrente;

// Results of the sizing. Texts hold numbers in the system's number format.
inline QString PotenzaRichiesta;                 // kW
inline QString GiriRichiesti;                    // min^-1
inline float CoppiaRichiesta = 0;                // Nm, with the load
inline float CoppiaRichiestaVuoto = 0;           // Nm, without the load
inline float RaggioApplicazione = 0;             // m
inline float CaricoRadialeApplicazione = 0;      // N
inline float DiametroMinimoTamburo = 0;          // mm
inline std::array<QString, 6> PotenzaSerieApplicazione; // 1 A, 2 S, 3 C, 4 F, 5 KZ
inline QString GruppoApplicazione;
inline QString TipoApplicazione;
inline qint16 NumeroApplicazione = 0;            // 1..14
inline QString CodiceApplicazione;
inline QString FileSchemaApplicazione;

// Results of the check of the chosen unit against the machine.
inline float VelocitaSviluppata = 0;
inline float VelocitaSviluppata2 = 0;
inline float MassaSollevabile = 0;
inline float MassaSollevabile2 = 0;
inline float PotenzaSviluppata = 0;
inline float CoppiaRiduttoreScelto = 0;
inline float CoppiaAlberoApplicazione = 0;
inline float GiriRiduttoreScelto = 0;
inline float CaricoRadialeAmmesso = 0;
inline float XmaxRicalcolato = 0;
inline float CaricoTrasportabile = 0;
inline float CaricoTrasportabile2 = 0;

// Start, stop and brake results ("Carico" with the load, "Vuoto" without).
inline float InerziaCaricoRidotta = 0;
inline float InerziaVuotoRidotta = 0;
inline float TempoAvviamentoCarico = 0;
inline float TempoAvviamentoVuoto = 0;
inline float AccelerazioneCarico = 0;
inline float AccelerazioneVuoto = 0;
inline float SpazioAvviamentoCarico = 0;
inline float SpazioAvviamentoVuoto = 0;
inline float TempoFrenataCarico = 0;
inline float TempoFrenataVuoto = 0;
inline float DecelerazioneCarico = 0;
inline float DecelerazioneVuoto = 0;
inline float SpazioFrenataCarico = 0;
inline float SpazioFrenataVuoto = 0;
inline float DurataFreno = 0;                    // h
inline float AvviamentiOraAmmessi = 0;
inline float PercentualeFattoreKd = 0;

// Choices of the check that outlive its window.
inline float CoppiaFrenanteScelta = 0;           // Nm in use, 0 = none
inline float InerziaVolanoScelta = 0;            // 1 while the flywheel is chosen, then its inertia
inline float GiriInizialiApplicazione = 0;       // n2 with which the selection started

// The numbers above, each once: the sizing's and the check's results and choices.
inline std::array<float*, 37> ValoriApplicazione()
{
    return {&CoppiaRichiesta, &CoppiaRichiestaVuoto, &RaggioApplicazione, &CaricoRadialeApplicazione,
            &DiametroMinimoTamburo, &VelocitaSviluppata, &VelocitaSviluppata2, &MassaSollevabile,
            &MassaSollevabile2, &PotenzaSviluppata, &CoppiaRiduttoreScelto, &CoppiaAlberoApplicazione,
            &GiriRiduttoreScelto, &CaricoRadialeAmmesso, &XmaxRicalcolato, &CaricoTrasportabile,
            &CaricoTrasportabile2, &InerziaCaricoRidotta, &InerziaVuotoRidotta, &TempoAvviamentoCarico,
            &TempoAvviamentoVuoto, &AccelerazioneCarico, &AccelerazioneVuoto, &SpazioAvviamentoCarico,
            &SpazioAvviamentoVuoto, &TempoFrenataCarico, &TempoFrenataVuoto, &DecelerazioneCarico,
            &DecelerazioneVuoto, &SpazioFrenataCarico, &SpazioFrenataVuoto, &DurataFreno, &AvviamentiOraAmmessi,
            &PercentualeFattoreKd, &CoppiaFrenanteScelta, &InerziaVolanoScelta, &GiriInizialiApplicazione};
}

// Everything above by value: an application put aside while another selection is the
// working one (a list being printed), and put back whole.
struct StatoApplicazione {
    RecApplicazione applicazione;
    QString potenzaRichiesta, giriRichiesti;
    std::array<QString, 6> potenzeSerie;
    QString gruppo, tipo, codice, fileSchema;
    qint16 numero = 0;
    std::array<float, 37> valori{};

    static StatoApplicazione Prendi()
    {
        StatoApplicazione s{ApplicazioneCorrente, PotenzaRichiesta, GiriRichiesti, PotenzaSerieApplicazione,
                            GruppoApplicazione, TipoApplicazione, CodiceApplicazione, FileSchemaApplicazione,
                            NumeroApplicazione, {}};
        const std::array<float*, 37> v = ValoriApplicazione();
        for (size_t k = 0; k < v.size(); ++k)
            s.valori[k] = *v[k];
        return s;
    }
    void Rimetti() const
    {
        ApplicazioneCorrente = applicazione;
        PotenzaRichiesta = potenzaRichiesta;
        GiriRichiesti = giriRichiesti;
        PotenzaSerieApplicazione = potenzeSerie;
        GruppoApplicazione = gruppo;
        TipoApplicazione = tipo;
        CodiceApplicazione = codice;
        FileSchemaApplicazione = fileSchema;
        NumeroApplicazione = numero;
        const std::array<float*, 37> v = ValoriApplicazione();
        for (size_t k = 0; k < v.size(); ++k)
            *v[k] = valori[k];
    }
};

// Everything above as at program start (for tests).
inline void ResetStatoApplicazione()
{
    StatoApplicazione{}.Rimetti();
}
