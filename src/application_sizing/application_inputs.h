#pragma once

#include <QString>

#include <variant>

// The texts of an input frame of the application window, as the user typed them,
// with the choices of its check boxes and options: what an OK reads. Boxes the frame
// does not show for the current sub-type are not read.

struct InputTrasmissione {
    QString Condotta;      // driven wheel, mm
    QString Motrice;       // driving wheel, mm
    QString Rendimento;
};

struct InputArgano {
    QString Diametro, Massa, Rendimento, Velocita;
    bool FuneNota = true;                     // "Diametro fune noto:"
    QString DiametroFune;
    QString CaricoRottura, CoefficienteSicurezza;
    bool Pulegge = false;                     // "Riduzione tiro tramite pulegge:"
    QString NumeroPulegge;
    QString Sbalzo, DistanzaVincolo;
    InputTrasmissione Trasmissione;
};

struct InputCremagliera {
    QString Diametro, Massa, Rendimento, Velocita;
    QString Sbalzo, DistanzaVincolo;
    InputTrasmissione Trasmissione;
};

struct InputVite {
    QString Passo, DiametroEsterno, Massa, Coefficiente, Velocita;
    InputTrasmissione Trasmissione;
};

struct InputParatoia {
    QString Passo, Massa, Rendimento, Velocita;
    bool SpintaIdrostatica = true;            // "Con spinta idrostatica"
    QString AttritoGuide, Battente, Larghezza, AttritoParatoia;
    QString RapportoConica, RendimentoConica;
    InputTrasmissione Trasmissione;
};

struct InputTraslazione {
    bool Carroponte = false;
    QString MassaStruttura, MassaCarico, MassaCarrello;
    QString RaggioAttrito, DiametroRuota, DiametroAsse, Velocita;
    int Cuscinetti = 1;                       // 0 plain, 1 rolling, -1 neither
    bool Vento = false;
    QString ForzaVento;
    InputTrasmissione Trasmissione;
};

// Belt or chain conveyor of one section (horizontal or inclined).
struct InputTrasportatore {
    QString Lunghezza;
    bool Portata = true;                      // the load is a capacity in t/h, else a mass in kg
    QString Carico, PesoNastro;
    QString DiametroRulli, DiametroAsse;      // belts
    QString DiametroTamburo;
    QString Inclinazione;                     // inclined types
    QString Attrito, Velocita;
    InputTrasmissione Trasmissione;
};

// Belt or chain conveyor with a horizontal and an inclined section.
struct InputTrasportatoreCombinato {
    QString LunghezzaOrizzontale, LunghezzaInclinata, Inclinazione;
    bool Portata = true;
    QString Carico, PesoNastro;
    QString DiametroRulli, DiametroAsse;      // belts
    QString DiametroTamburo, Attrito, Velocita;
    InputTrasmissione Trasmissione;
};

struct InputRulliera {
    QString Peso, RulliMotorizzati, DiametroRulli, DiametroAsse, Attrito, Velocita;
    InputTrasmissione Trasmissione;
};

struct InputPosizionatore {
    QString Diametro, MassaTavola, MassaCarico, DistanzaBaricentro, TempoAvviamento, Velocita;
    InputTrasmissione Trasmissione;
};

using InputApplicazione = std::variant<InputArgano, InputCremagliera, InputVite, InputParatoia, InputTraslazione,
                                       InputTrasportatore, InputTrasportatoreCombinato, InputRulliera,
                                       InputPosizionatore>;
