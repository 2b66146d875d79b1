/*
 * Matches the two-speed motors of table Poli_KW_2polarita with a required power, and derives the
 * second power and low speed of a pole pair. A row's Potenze text holds several powers: the first
 * is compared with the requirement, the second is read once a pair is chosen. The list and the
 * existence test walk the same ordered rows with different tolerances.
 */
#include "application_sizing/two_speed.h"

#include "application_sizing/application_catalogue.h"
#include "application_sizing/sizing_formulas.h"
#include "foundation/connections.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/ui_services.h"
#include "selection_state/catalogue_query.h"
#include "selection_state/series_availability.h"

namespace {

// Callers read by position: field 0 is the pole pair, field 1 the powers. The query is left open,
// so each caller must end with ChiudiInterrogazione.
RecordsetPtr TabellaCoppie()
{
    return Interroga(DBApplicazioni, CLasseDataBase::CreaSQLOrderNODISTINCT(QStringLiteral("Poli_KW_2polarita"),
                                                                            QStringLiteral("Poli,Potenze"),
                                                                            QStringLiteral("Ordina ASC")));
}

} // namespace

CoppiePoli CaricaComboPolarita(float potenza)
{
    CoppiePoli elenco;
    const RecordsetPtr rs = TabellaCoppie();
    QString ultima;
    if (rs)
        rs->MoveFirst();
    for (; rs && !rs->Eof() && elenco.Coppie.size() < MassimoCoppiePoli; rs->MoveNext()) {
        if (rs->IsNull(1))
            continue;
        const QString prima = SottoStringaBarra(rs->Text(1), 1);
        // For a required 4 kW, first powers from 2.8 to 8 pass.
        if (FuoriTolleranzaAsimmetrica(ConvertiNumero(prima), 100, 30, potenza))
            continue;
        const QString coppia = rs->Text(0);
        if (rs->IsNull(0) || coppia == ultima)
            continue;
        // Set only for a listed row, so a pair whose earlier row was out of tolerance can still
        // enter through a later one.
        ultima = coppia;
        elenco.Coppie << coppia;
        elenco.Potenze << prima;
    }
    ChiudiInterrogazione(DBApplicazioni);
    return elenco;
}

bool EsisteDoppiaPolarita(float potenza)
{
    const RecordsetPtr rs = TabellaCoppie();
    bool esiste = false;
    if (rs)
        rs->MoveFirst();
    // Stops at the first match; for 4 kW the range here is 2.8 to 4.4.
    for (; rs && !rs->Eof() && !esiste; rs->MoveNext())
        esiste = !rs->IsNull(1)
            && !FuoriTolleranzaAsimmetrica(ConvertiNumero(SottoStringaBarra(rs->Text(1), 1)), 10, 30, potenza);
    ChiudiInterrogazione(DBApplicazioni);
    return esiste;
}

float LeggiPotenzaCoppiaPoli(const QString& coppia, const QString& potenza)
{
    // The trailing * makes the first power a prefix, since the stored text goes on with the second
    // one. Only the first matching row is read.
    const RecordsetPtr rs = Interroga(
        DBApplicazioni,
        CLasseDataBase::CreaSQLWhere(QStringLiteral("Poli_KW_2polarita"), QStringLiteral("*"),
                                     QStringLiteral("Poli = ") + SqlTesto(coppia) + QStringLiteral(" AND Potenze LIKE ")
                                         + SqlTesto(potenza + QLatin1Char('*'))));
    float seconda = 0;
    if (rs) {
        rs->MoveFirst();
        seconda = ConvertiNumero(SottoStringaBarra(rs->Text(QStringLiteral("Potenze")), 2));
    } else {
        MsgBox(MessaggioProgramma("APPLICAZIONE ERR DATABASE"), Pulsanti::Ok, {}, IconaMessaggio::Critico);
    }
    ChiudiInterrogazione(DBApplicazioni);
    return seconda;
}

float VelocitaMinimaCoppia(float velocita, const QString& coppia)
{
    // "2/8" gives 8 poles, so a speed of 1.2 becomes 2 x 1.2 / 8 = 0.3. Text without a positive
    // number there gives 0 instead of a division by zero.
    const float poli = ConvertiNumero(coppia.mid(2));
    return poli > 0 ? static_cast<float>(2.0 * static_cast<double>(velocita) / static_cast<double>(poli)) : 0;
}

bool PolaritaDoppia(const QString& polarita)
{
    return polarita != PolaritaSingola() && !TabellaPotenzePoli(polarita).isEmpty();
}

float PotenzaParatoiaDoppiaPolarita(const RecApplicazione& rec)
{
    // Lead 10, mass 1000, efficiency 0.5 and speed 100 give about 31.2 Nm, 600 min^-1 and 1.96 kW,
    // hence 2.18 kW with the margin. Diametro and Rendimento are divisors and must not be zero.
    const auto d = static_cast<double>(rec.Diametro);
    const auto coppia = static_cast<float>(d / 2000 * rec.Massa / (static_cast<double>(rec.Rendimento) * PiGreco) * Gravita);
    const auto giri = static_cast<float>(static_cast<double>(rec.Velocita) * 60 / d);
    const auto potenza = static_cast<float>(static_cast<double>(giri) * coppia / 9550);
    return static_cast<float>(static_cast<double>(potenza) / 0.9);
}
