#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

#include "application_sizing/application_catalogue.h"
#include "application_sizing/application_inputs.h"
#include "application_sizing/application_reading.h"
#include "application_sizing/sizing_formulas.h"

// What the application window knows while it lives: one record per application
// number with what was typed and chosen for it, which types have been computed, and
// the two-speed choices of its frames. Its OKs are the only place that publishes the
// sizing into the shared results (ApplicazioneCorrente, PotenzaRichiesta, ..., the
// series flags); everything else here computes on copies.
class SessioneApplicazioni {
public:
    SessioneApplicazioni();

    const RecApplicazione& Record(int numero) const;
    bool Calcolata(int numero) const;
    // RESET: no type counts as computed any more; the records stay.
    void AzzeraCalcolate();

    // A type chosen: its record becomes the current application.
    void ScegliTipo(int numero);
    // A sub-type chosen for a type (both travel types write record 5): its code, its
    // table and the path of its scheme picture.
    void ScegliSottotipo(int numero, const QString& codice, const QString& fileSchema);

    // The OK of application `numero`: reads the frame's texts, sizes the machine and,
    // when all went well, stores the record (both travel records for a travel drive),
    // marks the type computed, makes it the current application, publishes the results
    // and sets the series flags. A failure changes nothing shared but the type's mark:
    // it no longer counts as computed, as its earlier result was for other data. Its
    // message is in the result.
    EsitoOk Ok(int numero, const InputApplicazione& input);
    // What that OK would say of the box whose label has the key `chiave`, the other
    // boxes aside ("<box>: <problem>", "" when it would take it); nullopt when the OK
    // does not read that box. Leaving a box judges it so.
    std::optional<QString> ProblemaCasella(int numero, const InputApplicazione& input, const QByteArray& chiave) const;

    // A computed type's record and results computed again from what its OK stored;
    // nullopt when the type is not computed, or waits for the pole pair of "Doppia".
    struct Calcolo {
        RecApplicazione Record;
        RisultatiApplicazione Risultati;
    };
    std::optional<Calcolo> Ricalcola(int numero) const;

    // --- single or two-speed motor, by the frame's two-speed group k (0..8) ---
    static constexpr int GruppiVelocita = 9;
    // The records a group's choice writes: 0 winch, 1 rack, 2 gate, 3 screw, 4 travel
    // (record 5, copied to 6 by the OK), 5 belt and chain conveyors, 6 combined
    // conveyors, 7 rotary table, 8 roller conveyor.
    static std::vector<int> RecordDelGruppo(int gruppo);
    // The two-speed group of an application number.
    static int GruppoDiApplicazione(int numero);
    void ScegliVelocitaSingola(int gruppo);
    void ScegliVelocitaDoppia(int gruppo);
    // Sizes the machine from the frame's texts (without transmission or drive share)
    // and lists the pole pairs that suit its power.
    struct EsitoCoppie {
        EsitoOk Esito;
        QStringList Coppie;
    };
    EsitoCoppie ElencaCoppie(int numero, const InputApplicazione& input);
    // A listed pair chosen (its list position): the group's pole set and low speed;
    // returns the low speed.
    float ScegliCoppia(int gruppo, int posizione, const QString& coppia);

private:
    RecApplicazione& RecordScritto(int numero);

    RecordApplicazioni applicazioni_;
    std::array<qint16, NumeroApplicazioni + 2> calcolate_{};   // 1..15
    std::array<float, GruppiVelocita> velocitaCoppie_{};
};
