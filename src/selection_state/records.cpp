/*
 * Defines the selection state shared by the windows and the functions that return it to a starting
 * point at different scopes: a new selection, a new motor configuration, the duty alone, or
 * everything. The partial resets carry some old values over, so they read these before overwriting
 * the record. It also turns a price and its availability into display text.
 */
#include "selection_state/records.h"

#include "selection_state/application_record.h"
#include "selection_state/snapshot.h"

RecStatoSelezione StatoSelezione;
Array1<RecStatoSelezione, 5> StatiSerie;
Array1<RecSelezione, 2> RigheSelezione;
Array1<RecSelezione, 10> RigheConfronto;
RecSelezioneCorrente SelezioneCorrente;
RecConfigMotore ConfigMotore;
QString PosizioneMontaggio;
QString PosizioneMorsettiera;
std::array<QString, 11> OpzioniRiduttore;
std::array<QString, 6> DescrizioniAccessori;
std::array<QString, 6> CodiciAccessori;
QString NotaAdattatore;
qint16 SerieAbilitataA = 0;
qint16 SerieAbilitataC = 0;
qint16 SerieAbilitataS = 0;
qint16 SerieAbilitataF = 0;
qint16 SerieAbilitataKZ = 0;
Array1<RecSerieAbilitata, 5> SerieAbilitate;
qint16 SelezioneDaApplicazione = 0;
qint16 ModificaSelezione = 0;

void AzzeraSelezione()
{
    // A copy, not a reference: the next line wipes the record from which the kept fields are
    // restored.
    const RecStatoSelezione vecchio = StatoSelezione;
    StatoSelezione = {};
    StatoSelezione.SelezioneGuidata = vecchio.SelezioneGuidata;
    StatoSelezione.Serie = vecchio.Serie;
    StatoSelezione.PoliAttivi = vecchio.PoliAttivi;
    StatoSelezione.Polarita = vecchio.Polarita;
    StatoSelezione.FrequenzaRete = vecchio.FrequenzaRete;
    StatoSelezione.PercRangeN2 = vecchio.PercRangeN2;
    StatoSelezione.PercSerieCompatibili = vecchio.PercSerieCompatibili;
    StatoSelezione.FormePerGrandezza = vecchio.FormePerGrandezza;

    RecSelezione vuota;
    // Series A puts this letter at the front of its surcharge column names, so a fresh row must
    // not leave it empty.
    vuota.SecondaForma = QStringLiteral("N");
    RigheSelezione[1] = vuota;
    RigheSelezione[2] = vuota;
    NotaAdattatore.clear();
    SelezioneCorrente = {};
}

void AzzeraConfigurazioneMotore()
{
    // Must come before ConfigMotore is replaced, since the flywheel option is not carried over.
    InerziaVolanoScelta = ConfigMotore.Opzioni[OpzioneVolano].isEmpty() ? 0 : 1;

    RecConfigMotore nuova;
    nuova.Opzioni[OpzionePN] = ConfigMotore.Opzioni[OpzionePN];
    nuova.AvviamentiOra = ConfigMotore.AvviamentiOra;
    nuova.ClasseCarico = ConfigMotore.ClasseCarico;
    nuova.OreGiorno = ConfigMotore.OreGiorno;
    nuova.Esecuzione = QStringLiteral("Normale");
    ConfigMotore = nuova;

    OpzioniRiduttore = {};
    PosizioneMontaggio.clear();
    DescrizioniAccessori = {};
    CodiciAccessori = {};
    NotaAdattatore.clear();
}

void AzzeraCondizioniServizio()
{
    ConfigMotore.AvviamentiOra.clear();
    ConfigMotore.ClasseCarico.clear();
    ConfigMotore.OreGiorno.clear();
}

// A new global needs a line here as well. Unlike the partial resets, this leaves SecondaForma and
// Esecuzione empty, not "N" and "Normale".
void ResetStatoGlobaleSelezione()
{
    StatoSelezione = {};
    StatiSerie = {};
    RigheSelezione = {};
    RigheConfronto = {};
    SelezioneCorrente = {};
    ConfigMotore = {};
    PosizioneMontaggio.clear();
    PosizioneMorsettiera.clear();
    OpzioniRiduttore = {};
    DescrizioniAccessori = {};
    CodiciAccessori = {};
    NotaAdattatore.clear();
    SerieAbilitataA = SerieAbilitataC = SerieAbilitataS = SerieAbilitataF = SerieAbilitataKZ = 0;
    SerieAbilitate = {};
    SelezioneDaApplicazione = 0;
    ModificaSelezione = 0;
    IstantaneaSelezione = {};
    ResetStatoApplicazione();
}

QString TestoPrezzo(qint32 prezzo, bool disponibile)
{
    // The flag decides, not the number: an available price of 0 shows as "0".
    return disponibile ? QString::number(prezzo) : TestoPrezzoNonDisponibile;
}
