#include "selection_state/motor_data.h"

#include "foundation/connections.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/typed_number.h"
#include "foundation/ui_services.h"
#include "selection_state/catalogue_query.h"
#include "selection_state/records.h"
#include "selection_state/text_forms.h"

#include <QRegularExpression>

namespace {

enum class Polarita { Sempre, SoloDoppia };
enum class A60Hz { Invariato, Velocita, Coppia };

struct DatoMotore {
    QString RecConfigMotore::*campo;
    const char* colonna;
    Polarita polarita;
    A60Hz a60Hz;
};

const DatoMotore DatiNominali[] = {
    {&RecConfigMotore::Pn, "Pn", Polarita::Sempre, A60Hz::Invariato},
    {&RecConfigMotore::Pn1, "Pn1", Polarita::SoloDoppia, A60Hz::Invariato},
    {&RecConfigMotore::N, "n", Polarita::Sempre, A60Hz::Velocita},
    {&RecConfigMotore::N1, "n1", Polarita::SoloDoppia, A60Hz::Velocita},
    {&RecConfigMotore::Mn, "Mn", Polarita::Sempre, A60Hz::Coppia},
    {&RecConfigMotore::Mn1, "Mn1", Polarita::SoloDoppia, A60Hz::Invariato},
    {&RecConfigMotore::Rendimento, "Rendimento", Polarita::Sempre, A60Hz::Invariato},
    {&RecConfigMotore::Cosphi, "Cosphi", Polarita::Sempre, A60Hz::Invariato},
    {&RecConfigMotore::In, "In", Polarita::Sempre, A60Hz::Invariato},
    {&RecConfigMotore::IsIn, "Is_In", Polarita::Sempre, A60Hz::Invariato},
    {&RecConfigMotore::MsMn, "Ms_Mn", Polarita::Sempre, A60Hz::Invariato},
    {&RecConfigMotore::MaMn, "Ma_Mn", Polarita::Sempre, A60Hz::Invariato},
    {&RecConfigMotore::Rendimento1, "Rendimento1", Polarita::SoloDoppia, A60Hz::Invariato},
    {&RecConfigMotore::Cosphi1, "Cosphi1", Polarita::SoloDoppia, A60Hz::Invariato},
    {&RecConfigMotore::In1, "In1", Polarita::SoloDoppia, A60Hz::Invariato},
    {&RecConfigMotore::IsIn1, "Is_In1", Polarita::SoloDoppia, A60Hz::Invariato},
    {&RecConfigMotore::MsMn1, "Ms_Mn1", Polarita::SoloDoppia, A60Hz::Invariato},
    {&RecConfigMotore::MaMn1, "Ma_Mn1", Polarita::SoloDoppia, A60Hz::Invariato},
};

// The columns of one brake variant (empty name: the field becomes "").
struct ColonneFreno {
    const char* tipo;
    const char* mb;
    const char* z0;
    const char* z01;
    const char* jm;
    const char* kg;
    bool coppiaScelta; // a brake torque already chosen stays: the designation names it
};
const ColonneFreno SenzaFreno = {"", "", "", "", "Jm SF", "Kg SF", false};
const ColonneFreno FrenoCA = {"Tipo CA", "Mb CA", "Z0 CA", "Z0 CA1", "Jm CFA", "Kg CFA", true};
const ColonneFreno FrenoCCNB = {"Tipo CC", "Mb CC", "Z0 Nb CC", "Z0 Nb CC1", "Jm CFD", "Kg CFD", true};
const ColonneFreno FrenoCCSB = {"Tipo CC", "Mb CC", "Z0 Sb CC", "Z0 Sb CC1", "Jm CFD", "Kg CFD", true};

double Numero(const QVariant& valore)
{
    bool ok = false;
    const double v = valore.toDouble(&ok);
    return ok ? v : static_cast<double>(ConvertiNumero(valore.toString()));
}

// A number text read in double precision, whatever its decimal mark.
double NumeroDoppio(const QString& testo)
{
    const QString normale = NormalizzaNumero(testo.trimmed());
    if (normale.isEmpty())
        return static_cast<double>(ConvertiNumero(testo));
    return normale.toDouble();
}

// Writes the field from its column unless the column is Null (or absent).
void Copia(QString& campo, const RecordsetPtr& rs, const char* colonna)
{
    if (*colonna == '\0') {
        campo.clear();
        return;
    }
    const QVariant v = Campo(rs, QString::fromLatin1(colonna));
    if (v.isValid() && !v.isNull())
        campo = TestoValore(v);
}

void CopiaDatiFreno(RecConfigMotore& m, const RecordsetPtr& rs, const ColonneFreno& c, bool doppia)
{
    Copia(m.TipoFreno, rs, c.tipo);
    if (!c.coppiaScelta || m.Mb.isEmpty())
        Copia(m.Mb, rs, c.mb);
    Copia(m.Z0, rs, c.z0);
    if (doppia)
        Copia(m.Z01, rs, c.z01);
    Copia(m.Jm, rs, c.jm);
    Copia(m.Kg, rs, c.kg);
}

void AggiungiVolano(RecConfigMotore& m)
{
    const QString frame = GrandezzaMotore(RigheSelezione[1].Motore);
    const QString condizione = QStringLiteral("Motore = ") + SqlTesto(frame);
    const QString inerzia = LeggiValoreSingolo(QStringLiteral("DatiVolano"), condizione, QStringLiteral("Inerzia"));
    const QString peso = LeggiValoreSingolo(QStringLiteral("DatiVolano"), condizione, QStringLiteral("PesoVolano"));
    // A compact motor whose weight is the gear unit's has an empty Kg: the flywheel's
    // weight alone is then added to the gearmotor's.
    m.Kg = TestoNumero(ConvertiNumero(peso) + ConvertiNumero(m.Kg));
    m.Jm = TestoNumero(NumeroDoppio(m.Jm) + NumeroDoppio(inerzia) * 1e4);
}

} // namespace

short CaricaDatiTecMotore(RecConfigMotore& motore)
{
    const RecStatoSelezione& st = StatoSelezione;
    const bool doppia = st.Polarita != QLatin1String("2/4/6");
    const bool a60Hz = st.FrequenzaRete == 60;
    const bool compatto = st.TipoIngresso == QLatin1String("S");
    const bool serieKZ = st.Serie == QLatin1String("KZ");

    // Nothing of the motor read before may survive into this one's data: the torque a
    // DC brake keeps is the one chosen for this motor, which a list row keeps as its
    // brake torque (the technical data are not stored with it).
    const QString coppiaScelta = motore.CoppiaFreno;
    for (QString* campo : {&motore.Pn, &motore.Pn1, &motore.N, &motore.N1, &motore.Mn, &motore.Mn1,
                           &motore.Riservato, &motore.Rendimento, &motore.Rendimento1, &motore.Cosphi,
                           &motore.Cosphi1, &motore.In, &motore.In1, &motore.IsIn, &motore.IsIn1, &motore.MsMn,
                           &motore.MsMn1, &motore.MaMn, &motore.MaMn1, &motore.TipoFreno, &motore.Mb, &motore.Z0,
                           &motore.Z01, &motore.Jm, &motore.Kg})
        campo->clear();
    motore.Mb = coppiaScelta;

    QString parolaFreno;
    if (motore.Freno.isEmpty())
        parolaFreno = QStringLiteral("NO");
    else if (motore.Freno == QLatin1String("FA") || motore.Freno == QLatin1String("FD"))
        parolaFreno = motore.Freno;
    const QString tabella = doppia ? QStringLiteral("Motori_Doppia_Polarita") : QStringLiteral("Motori_Singoli");
    const QString potenza = NormalizzaNumero(doppia ? st.PotenzaPrimaPolarita : st.Potenza);
    const RecSelezioneCorrente& c = SelezioneCorrente;

    RecordsetPtr rs;
    if (!potenza.isEmpty()) {
        const QString condizione = QStringLiteral("Pn = ") + potenza + QStringLiteral(" AND Tipo LIKE ")
            + SqlTesto(c.TipoMotore + QLatin1Char('*')) + QStringLiteral(" AND Poli = ") + SqlTesto(c.PoliMotore)
            + QStringLiteral(" AND MotoreTipo LIKE ") + SqlTesto(QLatin1Char('*') + parolaFreno + QLatin1Char('*'));
        rs = Interroga(DBMotori, CLasseDataBase::CreaSQLWhere(tabella, QStringLiteral("*"), condizione));
    }
    if (!rs) {
        MsgBox(MessaggioProgramma("VELOCE MES DATI TECNICI"));
        ChiudiInterrogazione(DBMotori);
        return 0;
    }

    rs->MoveFirst();
    for (const DatoMotore& d : DatiNominali) {
        if (d.polarita == Polarita::SoloDoppia && !doppia)
            continue;
        const QVariant v = Campo(rs, QString::fromLatin1(d.colonna));
        if (!v.isValid() || v.isNull())
            continue;
        QString& campo = motore.*d.campo;
        if (a60Hz && d.a60Hz == A60Hz::Velocita)
            campo = FormatoIntero(Numero(v) * 1.15);
        else if (a60Hz && d.a60Hz == A60Hz::Coppia)
            campo = FormatoIntero(Numero(v) * 0.8);
        else
            campo = TestoValore(v);
    }

    if (motore.Esecuzione == QLatin1String("Normale"))
        CopiaDatiFreno(motore, rs, SenzaFreno, doppia);
    else if (motore.Freno == QLatin1String("FA"))
        CopiaDatiFreno(motore, rs, FrenoCA, doppia);
    else
        CopiaDatiFreno(motore, rs, motore.Raddrizzatore == QLatin1String("NB") ? FrenoCCNB : FrenoCCSB, doppia);
    ChiudiInterrogazione(DBMotori);
    // A compact gearmotor's weight outside series KZ is read with its motor (the compact
    // tables); a KZ's is the gear unit's alone, whatever the brake, and takes the motor's.
    if (compatto && !serieKZ)
        motore.Kg.clear();

    for (int k = 0; k < OpzionePN; ++k)
        if (motore.Opzioni[k] == QLatin1String("F1"))
            AggiungiVolano(motore);
    return -1;
}

void AzzeraDatiMotore()
{
    RecConfigMotore nuova;
    nuova.FormaFlangia = ConfigMotore.FormaFlangia;
    ConfigMotore = nuova;
}

QString LeggiValoreSingolo(const QString& tabella, const QString& condizioni, const QString& campi)
{
    const RecordsetPtr rs =
        Interroga(DBMotori, CLasseDataBase::CreaSQLWhereNODISTINCT(tabella, campi, condizioni));
    QString valore;
    if (rs) {
        rs->MoveFirst();
        valore = TestoValore(rs->Value(0));
    }
    ChiudiInterrogazione(DBMotori);
    return valore;
}

IntervalloDigitato IntervalloTensioneFreno()
{
    return {12, 1000, true};
}

QString AlimentazioneSeparata(const QString& testo, int indice)
{
    const NumeroDigitato n = VerificaNumeroDigitato(testo, IntervalloTensioneFreno());
    if (!n.Valido())
        return {};
    return QString::number(static_cast<int>(n.valore)) + (indice == 0 ? QStringLiteral(" SA") : QStringLiteral(" SD"));
}

QString TensioneDiAlimentazione(const QString& alimentazione, int indice)
{
    const QString suffisso = indice == 0 ? QStringLiteral(" SA") : QStringLiteral(" SD");
    return alimentazione.endsWith(suffisso) ? alimentazione.chopped(suffisso.size()) : QString();
}

TensioneScritta VerificaTensioneFreno(const QString& testo)
{
    const IntervalloDigitato intervallo = IntervalloTensioneFreno();
    const NumeroDigitato n = VerificaNumeroDigitato(testo, intervallo);
    if (n.esito == EsitoDigitato::Vuoto || n.Valido())
        return TensioneScritta::Valida;
    static const QRegularExpression cifre(QStringLiteral("^\\s*\\d+\\s*$"));
    // Digits below the range may still grow into a voltage; past it they never will.
    if (cifre.match(testo).hasMatch() && n.valore < intervallo.minimo)
        return TensioneScritta::Incompleta;
    return TensioneScritta::Rifiutata;
}

QString MessaggioTensioneFreno()
{
    const IntervalloDigitato intervallo = IntervalloTensioneFreno();
    QString testo = LeggiMessaggio(QStringLiteral("TENSIONE MES FRENO"), false);
    if (testo.isEmpty())
        testo = QStringLiteral("ATTENZIONE!!! La tensione del freno si scrive in cifre: un numero intero da %1 a %2 V");
    return testo.arg(TestoMinimo(intervallo), TestoMassimo(intervallo));
}
