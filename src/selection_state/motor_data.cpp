/*
 * Fills a motor record with catalogue data read from the motor database and handles the voltage
 * typed for a brake's separate supply. CaricaDatiTecMotore clears the old data, finds the motor's
 * row and copies the rated values through a table of column mappings, then hands the still open
 * row to LeggiFrenoEPeso. That function reads the brake columns, closes the result and only then
 * looks up the flywheel, because those lookups query the same database. Inputs come from the
 * globals StatoSelezione, SelezioneCorrente and RigheSelezione, which must be current before the
 * call. The voltage functions share one range, so check, stored text and warning agree.
 */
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

// SoloDoppia marks a column that is read only for a two-speed motor; otherwise its field keeps the
// cleared, empty value.
enum class Polarita { Sempre, SoloDoppia };
// How a catalogue value changes on a 60 Hz supply: Velocita multiplies it by 1.15, Coppia by 0.8,
// Invariato copies it as text.
enum class A60Hz { Invariato, Velocita, Coppia };

// Ties one field of the record, through a member pointer, to its catalogue column and to the rules
// for reading it, so a single loop can fill them all.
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
    // Read only for a two-speed motor; LeggiFrenoEPeso empties Z01 otherwise.
    const char* z01;
    const char* jm;
    const char* kg;
};
// The empty names make the model, torque and Z0 fields come out empty, while inertia and weight
// are still read from their own no-brake columns.
const ColonneFreno SenzaFreno = {"", "", "", "", "Jm SF", "Kg SF"};
const ColonneFreno FrenoCA = {"Tipo CA", "Mb CA", "Z0 CA", "Z0 CA1", "Jm CFA", "Kg CFA"};
// The two DC variants differ only in their Z0 columns, which depend on the rectifier.
const ColonneFreno FrenoCCNB = {"Tipo CC", "Mb CC", "Z0 Nb CC", "Z0 Nb CC1", "Jm CFD", "Kg CFD"};
const ColonneFreno FrenoCCSB = {"Tipo CC", "Mb CC", "Z0 Sb CC", "Z0 Sb CC1", "Jm CFD", "Kg CFD"};

// Takes the column as a number when it converts directly; a text that does not, such as one with a
// decimal comma, goes through ConvertiNumero.
double Numero(const QVariant& valore)
{
    bool ok = false;
    const double v = valore.toDouble(&ok);
    return ok ? v : static_cast<double>(ConvertiNumero(valore.toString()));
}

} // namespace

short CaricaDatiTecMotore(RecConfigMotore& motore)
{
    const RecStatoSelezione& st = StatoSelezione;
    // Any polarity text other than "2/4/6" counts as two-speed. This one flag picks the table, the
    // power field and whether the second-speed columns are read.
    const bool doppia = st.Polarita != QLatin1String("2/4/6");
    const bool a60Hz = st.FrequenzaRete == 60;

    // Nothing of the motor read before may survive into this one's data: the torque a
    // DC brake keeps is the one chosen for this motor, which a list row keeps as its
    // brake torque (the technical data are not stored with it).
    const QString coppiaScelta = motore.CoppiaFreno;
    // A technical field added to the record must be listed here too, or it would keep the previous
    // motor's value. The user's choices (Freno, Esecuzione, Raddrizzatore, Opzioni) are left out
    // because the steps below read them.
    for (QString* campo : {&motore.Pn, &motore.Pn1, &motore.N, &motore.N1, &motore.Mn, &motore.Mn1,
                           &motore.Riservato, &motore.Rendimento, &motore.Rendimento1, &motore.Cosphi,
                           &motore.Cosphi1, &motore.In, &motore.In1, &motore.IsIn, &motore.IsIn1, &motore.MsMn,
                           &motore.MsMn1, &motore.MaMn, &motore.MaMn1, &motore.TipoFreno, &motore.Mb, &motore.Z0,
                           &motore.Z01, &motore.Jm, &motore.Kg})
        campo->clear();
    motore.Mb = coppiaScelta;

    // For a brake other than none, "FA" or "FD" the word stays empty, and the pattern on
    // MotoreTipo then no longer narrows the variant.
    QString parolaFreno;
    if (motore.Freno.isEmpty())
        parolaFreno = QStringLiteral("NO");
    else if (motore.Freno == QLatin1String("FA") || motore.Freno == QLatin1String("FD"))
        parolaFreno = motore.Freno;
    const QString tabella = doppia ? QStringLiteral("Motori_Doppia_Polarita") : QStringLiteral("Motori_Singoli");
    const QString potenza = NormalizzaNumero(doppia ? st.PotenzaPrimaPolarita : st.Potenza);
    const RecSelezioneCorrente& c = SelezioneCorrente;

    // An empty power skips the query, which would have no number after "Pn = ", and ends in the
    // same message as a motor that is not found.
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

    // If several rows match, the first one supplies the data.
    rs->MoveFirst();
    for (const DatoMotore& d : DatiNominali) {
        if (d.polarita == Polarita::SoloDoppia && !doppia)
            continue;
        // A missing or Null column leaves its field empty, not zero.
        const QVariant v = Campo(rs, QString::fromLatin1(d.colonna));
        if (!v.isValid() || v.isNull())
            continue;
        QString& campo = motore.*d.campo;
        // At 60 Hz a catalogue torque of 20 in a Coppia column becomes 20 * 0.8 = 16.
        if (a60Hz && d.a60Hz == A60Hz::Velocita)
            campo = FormatoIntero(Numero(v) * 1.15);
        else if (a60Hz && d.a60Hz == A60Hz::Coppia)
            campo = FormatoIntero(Numero(v) * 0.8);
        else
            campo = TestoValore(v);
    }

    // Must come last: it closes the DBMotori result, so the row must not be read afterwards.
    LeggiFrenoEPeso(motore, rs.get(), doppia);
    return -1;
}

void LeggiFrenoEPeso(RecConfigMotore& m, const Recordset* riga, bool doppia)
{
    // Gives "" for a null row, an empty column name, an absent column or a Null value, so the
    // assignments below need no checks of their own.
    const auto colonna = [riga](const char* nome) {
        const int k = riga && *nome != '\0' ? riga->FieldIndex(QString::fromLatin1(nome)) : -1;
        return k < 0 || riga->IsNull(k) ? QString() : TestoValore(riga->Value(k));
    };
    const bool freno = m.Esecuzione != QLatin1String("Normale");
    // Esecuzione alone decides whether there is a brake. "FA" is tested before the rectifier,
    // which therefore matters only for the other brakes.
    const ColonneFreno& c = !freno                               ? SenzaFreno
                            : m.Freno == QLatin1String("FA")      ? FrenoCA
                            : m.Raddrizzatore == QLatin1String("NB") ? FrenoCCNB
                                                                  : FrenoCCSB;
    m.TipoFreno = colonna(c.tipo);
    m.Mb = freno && !m.CoppiaFreno.isEmpty() ? m.CoppiaFreno : colonna(c.mb);
    m.Z0 = colonna(c.z0);
    m.Z01 = doppia ? colonna(c.z01) : QString();
    m.Jm = colonna(c.jm);
    m.Kg = colonna(c.kg);
    // Every value needed from the row has been copied by now; the flywheel lookups below open and
    // close results on this same database.
    ChiudiInterrogazione(DBMotori);

    // A compact gearmotor's weight outside series KZ is read with its motor (the compact
    // tables); a KZ's is the gear unit's alone, whatever the brake, and takes the motor's.
    if (StatoSelezione.TipoIngresso == QLatin1String("S") && StatoSelezione.Serie != QLatin1String("KZ"))
        m.Kg.clear();
    for (int k = 0; k < OpzionePN; ++k) {
        if (m.Opzioni[static_cast<size_t>(k)] != QLatin1String("F1"))
            continue;
        // The frame comes from row 1 of the selection, not from the record passed in, so that row
        // must already hold this motor.
        const QString condizione = QStringLiteral("Motore = ") + SqlTesto(GrandezzaMotore(RigheSelezione[1].Motore));
        const QString inerzia = LeggiValoreSingolo(QStringLiteral("DatiVolano"), condizione, QStringLiteral("Inerzia"));
        const QString peso = LeggiValoreSingolo(QStringLiteral("DatiVolano"), condizione, QStringLiteral("PesoVolano"));
        // A compact motor whose weight is the gear unit's has an empty Kg: the flywheel's
        // weight alone is then added to the gearmotor's. The table's inertia and Jm are
        // in units 10^4 apart.
        m.Kg = TestoNumero(ConvertiNumeroDoppio(peso) + ConvertiNumeroDoppio(m.Kg));
        // With Jm 15 and a table inertia of 0.002, the sum is 15 + 0.002 * 10000 = 35.
        m.Jm = TestoNumero(ConvertiNumeroDoppio(m.Jm) + ConvertiNumeroDoppio(inerzia) * 1e4);
    }
}

void AzzeraDatiMotore()
{
    // Starting from a fresh record also resets fields added later, and drops the chosen brake
    // torque, which CaricaDatiTecMotore keeps.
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
    // Closes the database's current result even when no row was found, so a caller must have
    // finished with its own DBMotori result first.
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
    // "230" gives "230 SA" for box 0 and "230 SD" for any other index. TensioneDiAlimentazione
    // relies on these exact suffixes, leading blank included.
    return QString::number(static_cast<int>(n.valore)) + (indice == 0 ? QStringLiteral(" SA") : QStringLiteral(" SD"));
}

QString TensioneDiAlimentazione(const QString& alimentazione, int indice)
{
    const QString suffisso = indice == 0 ? QStringLiteral(" SA") : QStringLiteral(" SD");
    // "230 SA" gives "230" for box 0 and "" for box 1.
    return alimentazione.endsWith(suffisso) ? alimentazione.chopped(suffisso.size()) : QString();
}

TensioneScritta VerificaTensioneFreno(const QString& testo)
{
    const IntervalloDigitato intervallo = IntervalloTensioneFreno();
    const NumeroDigitato n = VerificaNumeroDigitato(testo, intervallo);
    if (n.esito == EsitoDigitato::Vuoto || n.Valido())
        return TensioneScritta::Valida;
    // With a minimum of 12, "1" is incomplete because "110" may follow, while "1001" is refused at
    // once.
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
    // A translated message needs the markers %1 and %2 for the limits to appear.
    return testo.arg(TestoMinimo(intervallo), TestoMassimo(intervallo));
}
