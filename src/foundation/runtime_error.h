#pragma once

#include <QString>

#include <stdexcept>

// A failure told as an error with a number and a description. Procedures that trap errors catch it and show or return them.
class ErroreRuntime : public std::runtime_error {
public:
    ErroreRuntime(int numero, const QString& descrizione)
        : std::runtime_error(descrizione.toStdString()), numero_(numero), descrizione_(descrizione) {}
    int Numero() const { return numero_; }
    const QString& Descrizione() const { return descrizione_; }

private:
    int numero_;
    QString descrizione_;
};

// Error numbers the rest of the system may test for. Success is -1 (True).
namespace NumeroErrore {
inline constexpr int Overflow = 6;
inline constexpr int FileNonTrovato = 53;
inline constexpr int DiscoPieno = 61;            // the disk (or the file system) is full
inline constexpr int UsoNonValidoNull = 94;
inline constexpr int NessunRecordCorrente = 3021;
inline constexpr int DatabaseInUso = 3045;   // opened exclusively elsewhere
inline constexpr int FileDatabaseNonTrovato = 3024;
inline constexpr int ErroreSintassi = 3075;
inline constexpr int TabellaNonTrovata = 3078;
inline constexpr int CampoNonTrovato = 3265; // item not found in this collection
inline constexpr int ParametriMancanti = 3061; // a name the engine could not resolve
inline constexpr int OggettoNonValido = 3420;  // record set or database already closed
inline constexpr int AggiornamentoNonRiuscito = 3022;
inline constexpr int ErroreGenerico = 3000;
inline constexpr int ChiamataNonValida = 5;
inline constexpr int TipoNonCorrispondente = 13;
inline constexpr int OggettoNonImpostato = 91;   // no database or record set to work on
inline constexpr int AggiornamentoSenzaEdit = 3020; // Update / SetValue without Edit or AddNew
inline constexpr int SoloLettura = 3027;         // database or record set cannot be updated
inline constexpr int AperturaNonRiuscita = 3051; // the file cannot be opened (permissions)
inline constexpr int IstruzioneSelezione = 3065; // an action run that is a SELECT
inline constexpr int NomeAmbiguo = 3079;
inline constexpr int FunzioneNonDefinita = 3085;
inline constexpr int CaratteriDopoFine = 3142;   // text after the statement's ";"
inline constexpr int CampoNonAggiornabile = 3164;
inline constexpr int RecordCancellato = 3167;
inline constexpr int ColonneUnioneDiverse = 3307;
inline constexpr int FormatoNonRiconosciuto = 3343; // not a database file
inline constexpr int AperturaRifiutata = 9051;     // the program would not open the file (its own reason)
} // namespace NumeroErrore
