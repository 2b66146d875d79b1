#pragma once

#include <QString>
#include <QtGlobal>

#include "selection_state/records.h"

// The working selection packed as texts: one text per column of a saved-selection
// row (the comment gives the column) and four lists for the application data, each
// ended by "#TAPPO#". Number texts are in the system's general number format with
// its decimal separator and are read back with ConvertiNumero.
struct RecIstantaneaSelezione {
    QString TipoSelezione;             //  6 "Normale", "Applicazione", "Veloce"
    QString Serie;                     // 10
    QString TipoForma;                 // 11
    QString TipoIngresso;              // 12
    QString AdattatoreIngresso;        // 13
    QString FrequenzaRete;             // 14 whole number, "50" for 0
    QString Polarita;                  // 15
    QString GiriIngresso;              // 16 whole number
    qint16 SelezionePerCoppia = 0;     // 17 flag
    QString ValoreCoppiaPotenza;       // 18
    QString Potenza;                   // 19
    QString ValoreRiservato;           // 20
    QString FattoreServizio;           // 21
    QString Fs;                        // 22
    QString FsBis;                     // 23
    QString Rn2;                       // 24
    QString GiriUscita;                // 25
    QString N2;                        // 26
    QString N2Bis;                     // 27
    QString M2;                        // 28
    QString M2Bis;                     // 29
    QString Rapporto;                  // 30
    QString SecondaForma;              // 31
    QString FormaUscita;               // 32
    QString Albero;                    // 33
    QString Grandezza;                 // 34
    QString Flangia;                   // 35
    QString LatiFlangia;               // 36
    QString QuotaFlangia1;             // 37 whole number
    QString QuotaFlangia2;             // 38 whole number
    QString Limitatore;                // 39
    QString FlangiaIec;                // 40
    QString Peso;                      // 41
    QString PosizioneMontaggio;        // 42
    QString PosizioneMorsettiera;      // 43
    QString OpzioniRiduttore;          // 44 eleven slots, "/"-joined
    QString DescrizioniAccessori;      // 45 "/"-joined
    QString CodiciAccessori;           // 46 "/"-joined
    QString NotaAdattatore;            // 47
    QString Motore;                    // 48
    QString Esecuzione;                // 49
    QString TipoIngressoRiga;          // 50
    QString Freno;                     // 51
    QString Tensione;                  // 52 without its frequency suffix
    QString Protezione;                // 53
    QString Isolamento;                // 54
    QString FormaFlangia;              // 55
    QString CoppiaFreno;               // 56
    QString Raddrizzatore;             // 57
    QString Alimentazione;             // 58
    QString Leva;                      // 59
    QString ClasseCarico;              // 60
    QString OreGiorno;                 // 61
    QString AvviamentiOra;             // 62
    QString OpzioniMotore;             // 63 "/"-joined
    QString GruppoApplicazione;        // 64
    QString TipoApplicazione;          // 65
    QString CodiceApplicazione;        // 66
    QString FileSchemaApplicazione;    // 67
    qint16 NumeroApplicazione = 0;     // 68
    Array1<QString, 50> DatiApplicazione;      // 69 on, packed
    Array1<QString, 25> RisultatiApplicazione;
    Array1<QString, 25> RisultatiVerifica;
    Array1<QString, 25> RisultatiDinamica;

    bool operator==(const RecIstantaneaSelezione&) const = default;
};

extern RecIstantaneaSelezione IstantaneaSelezione;

// The end mark of the application lists.
inline const QString FineLista = QStringLiteral("#TAPPO#");

// Packs the working selection (row 1, StatoSelezione, ConfigMotore, the choice
// globals and, for an application selection, the application) into the snapshot.
void CreaIstantaneaSelezione();
// The motor choices of `m` as a saved row keeps them (columns 49, 51 to 63).
void PackMotore(RecIstantaneaSelezione& s, const RecConfigMotore& m);
// Writes the snapshot back into the working records.
void RipristinaIstantaneaSelezione();

// The accessory slots of a snapshot as the working records hold them: the Italian
// names and the captions they were picked by.
struct AccessoriIstantanea {
    std::array<QString, 6> descrizioni;
    std::array<QString, 6> codici;
};
AccessoriIstantanea LeggiAccessoriIstantanea(const RecIstantaneaSelezione& s);
