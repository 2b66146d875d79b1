/*
 * Reads a motor, its DC brake and its flywheel from the motor database and returns them in the
 * units the header gives. The motor comes first, because the brake model in its row is the key of
 * the brake's own row. Each reader runs one query on DBMotori, takes the fields of the first row
 * by position and closes the query before it returns. A key that is empty or finds no row leaves
 * the result at its zeros.
 */
#include "application_check/motor_brake_data.h"

#include "application_check/check_common.h"
#include "foundation/connections.h"
#include "foundation/numbers.h"
#include "selection_state/catalogue_query.h"

DatiMotoreVerifica LeggiDatiMotore(const QString& motore)
{
    DatiMotoreVerifica d;
    const QString poli = PolaritaDestra(motore);
    const QString tipo = PolaritaSinistra(motore);
    if (poli.isEmpty() || tipo.isEmpty())
        return d;
    const QString tabella = SelezioneDuePolarita() ? QStringLiteral("Motori_Doppia_Polarita")
                                                   : QStringLiteral("Motori_Singoli");
    const RecordsetPtr rs = Interroga(
        DBMotori, CLasseDataBase::CreaSQLWhereNODISTINCT(
                      tabella, QStringLiteral("[Jm CFD],Ma_Mn,Mn,[Tipo CC],[Z0 SB CC],[Mb CC]"),
                      QStringLiteral("Poli = ") + SqlTesto(poli) + QStringLiteral(" AND Tipo = ") + SqlTesto(tipo)));
    if (rs) {
        rs->MoveFirst();
        // The indexes follow the column list of the query above, so the two must change together.
        // A stored 25 becomes 0.0025 kg m^2.
        d.jm = NumeroCatalogo(rs->Value(0)) * 1e-4;
        d.maMn = NumeroCatalogo(rs->Value(1));
        d.mn = NumeroCatalogo(rs->Value(2));
        d.freno = rs->Text(3).trimmed();
        d.z0 = NumeroCatalogo(rs->Value(4));
        d.mbNominale = NumeroCatalogo(rs->Value(5));
    }
    ChiudiInterrogazione(DBMotori);
    return d;
}

DatiFreno LeggiDatiFreno(const QString& modello)
{
    DatiFreno f;
    // A motor without a DC brake has an empty model. No query has been opened yet, so none needs
    // closing.
    if (modello.isEmpty())
        return f;
    const RecordsetPtr rs = Interroga(
        DBMotori, CLasseDataBase::CreaSQLWhereNODISTINCT(QStringLiteral("[Coppia Frenante]"),
                                                         QStringLiteral("t2c,t2,Mb1,Mb2,Mb3,W"),
                                                         QStringLiteral("Freno = ") + SqlTesto(modello)));
    if (rs) {
        rs->MoveFirst();
        // Both times are stored in thousandths of a second: 40 becomes 0.04 s.
        f.t2c = NumeroCatalogo(rs->Value(0)) * 1e-3;
        f.t2 = NumeroCatalogo(rs->Value(1)) * 1e-3;
        for (int k = 0; k < 3; ++k)
            f.mb[k] = NumeroCatalogo(rs->Value(2 + k));
        // Stored in millions of joules: 50 becomes 5e7 J.
        f.w = NumeroCatalogo(rs->Value(5)) * 1e6;
    }
    ChiudiInterrogazione(DBMotori);
    return f;
}

double LeggiInerziaVolano(const QString& motore)
{
    // The table is keyed by frame, not by the full motor text, so motors of one frame share one
    // inertia.
    const QString grandezza = GrandezzaMotore(motore);
    if (grandezza.isEmpty())
        return 0;
    const RecordsetPtr rs = Interroga(DBMotori, CLasseDataBase::CreaSQLWhereNODISTINCT(
                                                    QStringLiteral("DatiVolano"), QStringLiteral("Inerzia"),
                                                    QStringLiteral("Motore = ") + SqlTesto(grandezza)));
    double inerzia = 0;
    if (rs) {
        rs->MoveFirst();
        inerzia = NumeroCatalogo(rs->Value(0));
    }
    ChiudiInterrogazione(DBMotori);
    return inerzia;
}
