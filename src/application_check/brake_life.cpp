#include "application_check/brake_life.h"

#include "application_check/check_common.h"
#include "application_check/motor_brake_data.h"
#include "selection_state/application_record.h"
#include "foundation/connections.h"
#include "foundation/numbers.h"
#include "selection_state/catalogue_query.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

EsitoDurataFreno Azzera(EsitoDurataFreno esito)
{
    DurataFreno = 0;
    AvviamentiOraAmmessi = 0;
    PercentualeFattoreKd = 0;
    return esito;
}

// The Kd factors of the FattoreKd row for a load factor: the first row (by ascending
// Potenza) whose Potenza is above it, else the last row. Empty when the table is.
std::vector<double> FattoriKd(double fattoreCarico)
{
    std::vector<double> kd;
    const RecordsetPtr rs = Interroga(DBMotori, CLasseDataBase::CreaSQLOrderNODISTINCT(
                                                    QStringLiteral("FattoreKd"), QStringLiteral("*"),
                                                    QStringLiteral("Potenza")));
    if (rs) {
        const int righe = rs->RecordCount();
        int scelta = righe - 1;
        for (int i = 0; i < righe; ++i) {
            rs->MoveTo(i);
            if (NumeroCatalogo(rs->Value(0)) > fattoreCarico) {
                scelta = i;
                break;
            }
        }
        rs->MoveTo(scelta);
        for (int k = 1; k < rs->FieldCount(); ++k)
            kd.push_back(NumeroCatalogo(rs->Value(k)));
    }
    ChiudiInterrogazione(DBMotori);
    return kd;
}

} // namespace

EsitoDurataFreno CalcolaDurataFreno(qint16 riga)
{
    if (SelezioneDaApplicazione != -1)
        return Azzera(EsitoDurataFreno::NonRichiesta);
    const RecSelezione* r = RigaSelezione(riga);
    if (!r)
        return Azzera(EsitoDurataFreno::DatiNonValidi);

    const DatiMotoreVerifica m = LeggiDatiMotore(r->Motore);
    // A motor without a DC brake has no brake life (never the figures of an earlier motor).
    if (m.freno.isEmpty())
        return Azzera(EsitoDurataFreno::NonRichiesta);
    const double mb = CoppiaFrenanteScelta != 0 ? static_cast<double>(CoppiaFrenanteScelta)
                                                : static_cast<double>(ConvertiNumero(ConfigMotore.CoppiaFreno));
    const QString avviamentiOra = ConfigMotore.AvviamentiOra.trimmed();
    if (avviamentiOra.isEmpty() || avviamentiOra == QLatin1String("0") || mb == 0)
        return Azzera(EsitoDurataFreno::NonRichiesta);
    const double z = ConvertiNumero(avviamentiOra);

    const double eta = r->Rendimento;
    const double etaI = eta * r->Rapporto;
    const double ma = m.Ma();
    const double jm = m.jm;
    const double carico = InerziaCaricoRidotta;
    const double n1 = r->N1;
    if (etaI <= 0 || ma <= 0 || jm <= 0 || PotenzaSviluppata <= 0 || eta * m.mn + mb <= 0)
        return Azzera(EsitoDurataFreno::DatiNonValidi);
    const double ml = CoppiaRichiesta / etaI;

    // Energy of one stop, J.
    const double energia = n1 * n1 * (eta * carico + jm) / 182.5 * mb / (eta * m.mn + mb);
    if (z * energia <= 0)
        return Azzera(EsitoDurataFreno::DatiNonValidi);
    const double w = LeggiDatiFreno(m.freno).w;
    const double durata = std::nearbyint(w / (z * energia));

    const double fattoreCarico = ConvertiNumero(PotenzaRichiesta) / static_cast<double>(PotenzaSviluppata);
    const std::vector<double> kd = FattoriKd(fattoreCarico);
    if (kd.empty())
        return Azzera(EsitoDurataFreno::DatiNonValidi);
    // Z0 scaled down by the torque factor and the inertia factor; a motor that cannot
    // start the load may make no start at all.
    const double z0 = m.z0;
    const auto permessi = [&](double k) {
        return std::max(0.0, (ma - ml) / ma * z0 * k / ((jm + carico) / jm));
    };
    const ColonnaKd colonna = CercaColonnaKd(kd.data(), static_cast<int>(kd.size()), z, permessi);

    DurataFreno = ArrotondaSingola(durata);
    PercentualeFattoreKd = ArrotondaSingola((colonna.k + 1) * 10.0);
    AvviamentiOraAmmessi = ArrotondaSingola(colonna.zp);
    return EsitoDurataFreno::Calcolata;
}
