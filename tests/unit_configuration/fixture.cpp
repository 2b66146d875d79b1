/*
 * Resets the shared selection and starts the program before each test, then lets the test connect
 * a series or place a unit in row 1; Unita() runs Serie() first, so the row is placed on a
 * connected series.
 */
#include "fixture.h"

#include "common/selection_row.h"
#include "selection_state/application_record.h"
#include "startup/series_pictures.h"
#include "selection_state/designations.h"
#include "selection_state/records.h"
#include "unit_configuration/options_tab.h"

void CatalogoUnita::SetUp()
{
    AmbienteAvvio::SetUp();
    ResetStatoGlobaleSelezione();
    ResetStatoApplicazione();
    DisegniOpzioni() = {};
    ASSERT_TRUE(Main());
    CaricaFramePrincipale();
}

void CatalogoUnita::TearDown()
{
    DisegniOpzioni() = {};
    AmbienteAvvio::TearDown();
}

void CatalogoUnita::Serie(const QString& serie)
{
    StatoSelezione.Serie = serie;
    // A failed assertion leaves only this function: the pictures stay unloaded, yet Unita()
    // carries on.
    ASSERT_EQ(CollegaDBSerie(serie), -1);
    CaricaImmaginiSerie();
}

void CatalogoUnita::Unita(const QString& serie, const QString& tipoIngresso, const QString& tipo,
                          const QString& forma, const QString& motore, float rapporto)
{
    Serie(serie);
    StatoSelezione.Polarita = QStringLiteral("2/4/6");
    StatoSelezione.FrequenzaRete = 50;
    StatoSelezione.NumeroStadi = 2;
    RecSelezione& r = PosaRigaProva(serie, tipoIngresso, tipo, forma);
    r.Motore = motore;
    // Characters 2 and 3 of the motor text name the adapter: "HT71B4" gives "P71".
    r.AdattatoreIngresso = motore.isEmpty() ? QString() : QStringLiteral("P") + motore.mid(2, 2);
    r.Rapporto = rapporto;
    r.SecondaForma = serie == QLatin1String("A") ? QStringLiteral("U") : QStringLiteral("N");
    CaricaRigaSelezione(1);
}
