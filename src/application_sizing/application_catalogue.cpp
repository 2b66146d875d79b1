/*
 * Holds the fixed table of driven machines and answers questions about application codes. Lookups
 * go through VoceCatalogo, which the sub-type query and the initial records also use. The code
 * tests are plain, case-sensitive substring searches that build on one another, so a digit or
 * letter counts wherever it stands in the code.
 */
#include "application_sizing/application_catalogue.h"

namespace {

// An entry's position must be its number less one, because lookups index by position and do not
// search Numero.
constexpr VoceApplicazione Catalogo[NumeroApplicazioni] = {
    {1, 1, "APPLICAZIONE L4", "SOLLEVAMENTO CON ARGANO", "Sollevamento_Argano", "SA 1"},
    {2, 1, "APPLICAZIONE L5", "SOLLEVAMENTO CON PIGNONE", "Sollevamento_Cremagliera", "SP 1"},
    {3, 1, "APPLICAZIONE L6", "SOLLEVAMENTO CON VITE", "Sollevamento_Vite", "SV 1"},
    {4, 1, "APPLICAZIONE L7", "SOLLEVAMENTO CON PARATOIA", "Sollevamento_Paratoia", "SR 1"},
    {5, 2, "APPLICAZIONE L8 0", "1 MOTORIZZAZIONE", "Traslazione1", "TR 1"},
    {6, 2, "APPLICAZIONE L8 1", "2 MOTORIZZAZIONI", "Traslazione2", "TR 1"},
    {7, 3, "APPLICAZIONE L99 0", "A NASTRO SU RULLI ORIZZONT.", "TrasportatoreR_O", "TN 1"},
    {8, 3, "APPLICAZIONE L99 1", "A NASTRO SU RULLI INCLINATI", "TrasportatoreR_I", "TN 1A"},
    {9, 3, "APPLICAZIONE L99 2", "A NASTRO SU RULLI COMBINATI", "TrasportatoreR_C", "TN 1B"},
    {10, 3, "APPLICAZIONE L32 0", "CON CATENE A RULLI ORIZZONT.", "TrasportatoreC_R_O", "TC 1"},
    {11, 3, "APPLICAZIONE L32 1", "CON CATENE A RULLI INCLINATI", "TrasportatoreC_R_I", "TC 1A"},
    {12, 3, "APPLICAZIONE L32 2", "CON CATENE A RULLI COMBINATI", "TrasportatoreC_R_C", "TC 1B"},
    {13, 3, "APPLICAZIONE L114 0", "A RULLI", "TrasportatoreRULLI", "RU 1"},
    {14, 4, "APPLICAZIONE L14 NO", "", "PosizionatoreCircolare", "TG 6"},
};

} // namespace

const VoceApplicazione& VoceCatalogo(int numero)
{
    // Q_ASSERT vanishes in release builds, so callers must keep the number within 1..14
    // themselves.
    Q_ASSERT(numero >= 1 && numero <= NumeroApplicazioni);
    return Catalogo[numero - 1];
}

QString TabellaSottotipi(int numero)
{
    return QString::fromLatin1(VoceCatalogo(numero).TabellaSottotipi);
}

RecordApplicazioni InizializzaApplicazioni()
{
    RecordApplicazioni record{};
    for (int n = 1; n <= NumeroApplicazioni; ++n) {
        record[static_cast<size_t>(n)].Codice = QString::fromLatin1(VoceCatalogo(n).CodiceIniziale);
        record[static_cast<size_t>(n)].Polarita = PolaritaSingola();
    }
    return record;
}

bool CodiceContiene(const QString& codice, QLatin1String testo)
{
    return codice.contains(testo);
}

bool CodiceConTrasmissione(const QString& codice)
{
    // The positioner's initial code "TG 6" already passes this test, while "SA 1" does not.
    return CodiceContiene(codice, QLatin1String("5")) || CodiceContiene(codice, QLatin1String("6"));
}

bool CodiceConSbalzo(const QString& codice)
{
    // A transmission rules out the overhang: a code holding both "2" and "5" gives false.
    return !CodiceConTrasmissione(codice)
        && (CodiceContiene(codice, QLatin1String("2")) || CodiceContiene(codice, QLatin1String("3")));
}

bool CodiceConVincolo(const QString& codice)
{
    return CodiceConSbalzo(codice) && CodiceContiene(codice, QLatin1String("3"));
}

bool CodiceConConica(const QString& codice)
{
    return CodiceContiene(codice, QLatin1String("SR")) && CodiceContiene(codice, QLatin1String("B"));
}
