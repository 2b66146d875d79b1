#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <cstddef>

// The selection records that every window shares: what the user asked for
// (StatoSelezione), the chosen units (RigheSelezione, RigheConfronto), the current
// selection decomposed into codes (SelezioneCorrente), the motor configuration
// (ConfigMotore) and the small choice globals around them. They live for the whole
// run, are plain values (assigning one copies everything) and are written directly
// by the windows that own the matching controls.
//
// Types as the catalogue knows them: flags are 16-bit integers, -1 true and 0
// false; Integer = qint16, Long = qint32, Single = float.

// An array indexed from 1 to N as the records number it; slot 0 is never used.
template <class T, std::size_t N>
using Array1 = std::array<T, N + 1>;

// An output form and the unit sizes in which it exists.
struct RecFormaGrandezza {
    QString Forma;               // "#TAPPO#" after the last form
    qint16 GrandezzaMin = 0;
    qint16 GrandezzaMax = 0;
    QString FormaSostitutiva;    // used instead outside the range

    bool operator==(const RecFormaGrandezza&) const = default;
};

// What the user stated about the selection under way in one series.
// (The wizard code calls the positioning filters "...Posizionamento" and the grid
// condition "CondizioneGriglia": they are the fields below.)
struct RecStatoSelezione {
    qint16 SelezioneGuidata = 0;       // -1 wizard, 0 quick selection
    QString Serie;                     // "A", "C", "F", "S", "KZ"
    QString TipoIngresso;              // "S", "P", "PAM", "HS"
    QString FormaUscita;
    float FattoreServizio = 0;
    QString Potenza;                   // as listed; two-speed: "KwMax / KwMin"
    QString PotenzaPrimaPolarita;      // "0" without "/"
    QString PotenzaSecondaPolarita;
    QString ValoreRiservato;           // carried only through saved selections
    qint16 FrequenzaRete = 0;          // 50 or 60
    QString Polarita;                  // "2/4/6", "2/4", "2/6", "2/8", "2/12"
    qint32 GiriIngresso = 0;           // 2800, 1400, 900, 500
    qint16 SelezionePerCoppia = 0;     // -1 by torque M2, 0 by power P1
    QString ValoreCoppiaPotenza;       // as typed
    Array1<QString, 3> PoliAttivi;
    float GiriUscita = 0;              // required n2
    qint16 SchedaMassima = 0;
    QString DisegnoTipoIngresso;
    QString DisegnoIngresso;
    QString DisegnoUscita;
    qint16 NumeroStadi = 0;
    Array1<QString, 1> SQLFiltroPosiziona;
    Array1<QString, 1> SQLFiltroPosizionaPAM_HS;
    Array1<QString, 5> SQLFiltriSemplici;
    Array1<QString, 2> SQLFiltriPercentuale;
    Array1<QString, 4> SQLFiltriPercentualePAM_HS;
    Array1<QString, 1> ValoreFiltroPosiziona;
    Array1<QString, 1> ValoreFiltroPosizionaPAM_HS;
    Array1<QString, 5> ValoriFiltriSemplici;
    Array1<QString, 2> ValoriFiltriPercentuale;
    Array1<QString, 4> ValoriFiltriPercentualePAM_HS;
    QString SQLGriglia;
    QString WhereGriglia;
    qint16 FiltriCreatiSelezione2 = 0;
    qint16 FiltriCreatiSelezione1 = 0;
    QString PercRangeN2;               // "50" from start-up
    QString PercSerieCompatibili;      // "10" from start-up
    Array1<RecFormaGrandezza, 10> FormePerGrandezza;

    bool operator==(const RecStatoSelezione&) const = default;
};

// The output flange of a selection row (the wizard code calls it RecConfigUscita,
// with QuotaFlangia1/2 named DiametroFlangia/DiametroFlangia2).
struct RecUscitaSelezione {
    qint16 QuotaFlangia1 = 0;          // dimension f on side 1
    qint16 QuotaFlangia2 = 0;
    QString Flangia;                   // "A", "B", "C"; series A may hold two letters
    QString LatiFlangia;               // "1", "2", "1/2"
    QString ColonnaBmpAggiuntiva;

    bool operator==(const RecUscitaSelezione&) const = default;
};

// Components whose list price the catalogue could not give (RecSelezione::PrezziMancanti).
enum PrezzoMancante : qint16 {
    PrezzoMancanteRiduttore = 1,        // gear unit, its mounting-form surcharge or its limiter
    PrezzoMancanteMotore = 2,
    PrezzoMancanteOpzioniRiduttore = 4, // an option or the "LO" price
    PrezzoMancanteOpzioniMotore = 8,
    PrezzoMancanteTotale = 16,          // the total lacks one of the components above
};

// One chosen unit with the grid state it was committed under, its prices and its
// output configuration. (The wizard code names Tipo "TipoCatalogo", TipoForma
// "TipoUscita", N2/M2/Fs/Kw1/N1 "GiriUscita"/"Coppia"/"FattoreServizio"/"Potenza"/
// "GiriIngresso", AdattatoreIngresso "CodiceIngresso", FlangiaIec "FlangiaPam",
// IngressoCambiato "IngressoScambiato", Uscita "ConfigUscita", and groups fields
// 29-38 as "StatoFiltri".)
struct RecSelezione {
    QString Limitatore;                // "L1", "L2", "" = none
    QString Peso;
    float N2 = 0;
    float N2Bis = 0;
    float M2 = 0;
    float M2Bis = 0;
    float Fs = 0;
    float FsBis = 0;
    float Kw1 = 0;
    float Rapporto = 0;
    float Rn2 = 0;
    float Rn1 = 0;
    float Rendimento = 0;
    float RendimentoBis = 0;
    QString TipoForma;                 // catalogue type less its last character, then the output form
    QString Tipo;                      // catalogue type as in the grid ("C412_", "KZR 44_")
    QString AdattatoreIngresso;        // input code of a gearmotor row ("P71", "S1")
    QString Motore;                    // "HT71B4", "M1A4", "HT71B2/4"
    QString FlangiaIec;                // IEC adapter frame of a PAM row
    float N1 = 0;
    float N1Bis = 0;
    QString TipoIngresso;
    qint16 RigaGriglia = 0;
    qint16 Valida = 0;
    QString FormaUscita;
    QString SecondaForma;              // series A: "N" or "U"
    qint16 NumeroStadi = 0;
    QString SQLGriglia;
    Array1<QString, 1> SQLFiltroPosiziona;
    Array1<QString, 5> SQLFiltriSemplici;
    Array1<QString, 4> SQLFiltriPercentuale;
    Array1<QString, 1> ValoreFiltroPosiziona;
    Array1<QString, 5> ValoriFiltriSemplici;
    Array1<QString, 4> ValoriFiltriPercentuale;
    QString WhereGriglia;
    QString WhereFiltriSemplici;
    QString WhereFiltriPercentuale;
    Array1<QString, 4> PercFiltriPercentuale;
    qint16 IngressoCambiato = 0;
    qint32 PrezzoRiduttore = 0;
    qint32 PrezzoMotore = 0;
    qint32 PrezzoTotale = 0;
    qint32 PrezzoPercentuale = 0;
    qint32 PrezzoOpzioniRiduttore = 0;
    RecUscitaSelezione Uscita;
    QString Albero;                    // hollow-shaft code, "" = standard shaft
    qint16 SceltaUscita = 0;
    // PrezzoMancante bits of the last pricing; a price is shown only when its bit is clear.
    qint16 PrezziMancanti = 0;

    bool operator==(const RecSelezione&) const = default;
};

// The current selection decomposed into the codes of designations, drawings and prices.
struct RecSelezioneCorrente {
    QString Serie;
    qint16 Grandezza = 0;
    QString Stadi;                     // one digit; "" in series KZ
    QString TipoRiduttore;             // "C412", "KZR44"
    QString Uscita;
    QString FlangiaPam;
    QString Albero;
    qint16 SceltaUscita = 0;
    QString Flangia;
    QString LatiFlangia;
    QString ColonnaBmpAggiuntiva;
    QString UscitaCompleta;
    QString Rapporto;
    QString Ingresso;
    QString TipoIngressoRiga;
    QString Limitatore;
    QString DesignazioneRiduttore;
    QString FamigliaMotore;
    QString TagliaMotore;
    QString PoliMotore;
    QString CodiceIngresso;            // "P71", "S1", "PAM", "HS"
    QString TipoMotore;                // family & frame: key of the motor tables
    QString DesignazioneMotore;
    QString TipoIngresso;

    bool operator==(const RecSelezioneCorrente&) const = default;
};

// The motor choices, options, their price, the technical data and the duty.
// (Other windows know the technical data as "DatiTecnici" with IsIn, MsMn, MaMn
// and Z01 spelled Is_In, Ms_Mn, Ma_Mn and Z0_1.)
struct RecConfigMotore {
    QString Esecuzione;                // "Normale" or "Autofrenante"
    QString Tensione;
    QString Protezione;
    QString FormaFlangia;
    QString Isolamento;
    QString CoppiaFreno;
    QString Freno;                     // "FA", "FD", ""
    std::array<QString, 21> Opzioni;   // 0..16 option codes, 20 "PN" at 60 Hz
    QString Leva;
    QString Raddrizzatore;             // "NB", "SB"
    QString Alimentazione;
    qint32 PrezzoOpzioni = 0;
    QString Pn, Pn1, N, N1, Mn, Mn1, Riservato, Rendimento, Rendimento1, Cosphi, Cosphi1, In, In1,
        IsIn, IsIn1, MsMn, MsMn1, MaMn, MaMn1, TipoFreno, Mb, Z0, Z01, Jm, Kg;
    QString AvviamentiOra;
    QString ClasseCarico;
    QString OreGiorno;

    bool operator==(const RecConfigMotore&) const = default;
};

// Slot of the flywheel option in RecConfigMotore::Opzioni, and of the 60 Hz mark.
inline constexpr int OpzioneVolano = 4;
inline constexpr int OpzionePN = 20;

// A series that an application allows, with its allowed output forms.
struct RecSerieAbilitata {
    QString Codice;
    QString Forme;                     // "/"-joined

    bool operator==(const RecSerieAbilitata&) const = default;
};

// --- the shared state ---
extern RecStatoSelezione StatoSelezione;
extern Array1<RecStatoSelezione, 5> StatiSerie;   // A, S, C, F, KZ
extern Array1<RecSelezione, 2> RigheSelezione;    // 1 primary, 2 second (comparison)
extern Array1<RecSelezione, 10> RigheConfronto;   // C 1-2, F 3-4, S 5-6, A 7-8, KZ 9-10
extern RecSelezioneCorrente SelezioneCorrente;
extern RecConfigMotore ConfigMotore;
extern QString PosizioneMontaggio;                // "B3" ...
extern QString PosizioneMorsettiera;              // "W", "N", "E", "S"
extern std::array<QString, 11> OpzioniRiduttore;  // 0..9 in the designation, 10 "FL"
extern std::array<QString, 6> DescrizioniAccessori;
extern std::array<QString, 6> CodiciAccessori;
extern QString NotaAdattatore;
extern qint16 SerieAbilitataA, SerieAbilitataC, SerieAbilitataS, SerieAbilitataF, SerieAbilitataKZ;
extern Array1<RecSerieAbilitata, 5> SerieAbilitate; // A, S, C, F, KZ
extern qint16 SelezioneDaApplicazione;
extern qint16 ModificaSelezione;

// New selection in the current series: clears StatoSelezione (keeping mode, series,
// poles, frequency, tolerances and forms by size), both rows of RigheSelezione (with
// SecondaForma "N"), NotaAdattatore and SelezioneCorrente.
void AzzeraSelezione();
// New motor configuration: notes the flywheel in InerziaVolanoScelta, clears
// ConfigMotore (keeping the 60 Hz mark and the duty), sets "Normale" and clears
// the gear-unit options, mounting position, accessories and adapter note.
void AzzeraConfigurazioneMotore();
// The duty the service-factor help recorded (load class, hours a day, starts an hour):
// it lives through the motor resets of one selection and ends with it.
void AzzeraCondizioniServizio();

// Every global above, the snapshot and the application record as at program start.
void ResetStatoGlobaleSelezione();

// What a list or panel shows for a price: the number, or "n.d." when unavailable.
inline const QString TestoPrezzoNonDisponibile = QStringLiteral("n.d.");
QString TestoPrezzo(qint32 prezzo, bool disponibile);
// True when the row's total could be priced from the catalogue.
inline bool PrezzoTotaleDisponibile(const RecSelezione& riga)
{
    return (riga.PrezziMancanti & PrezzoMancanteTotale) == 0;
}
