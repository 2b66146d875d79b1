/*
 * Holds the shared state of the quotation being composed and clears it as a whole, so nothing of
 * one quotation carries over into the next.
 */
#include "quotation/quotation_state.h"

#include <QDate>
#include <QLocale>

QString OggettoOfferta;
QString DataOfferta;
QString DataPiePagina;
Array1<RecCliente, 2> ClientiOfferta;
QString NomeNota;
QString FileNota;
qint16 NumeroDisegnoOfferta = 0;
std::vector<QString> FileDisegniAccessori;

void AzzeraStatoOfferta()
{
    OggettoOfferta.clear();
    DataOfferta.clear();
    DataPiePagina.clear();
    ClientiOfferta = {};
    NomeNota.clear();
    FileNota.clear();
    NumeroDisegnoOfferta = 0;
    FileDisegniAccessori = {};
}

QString DataOdierna()
{
    // Follows the system's regional settings, not the quotation's language.
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}
