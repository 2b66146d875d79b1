/*
 * Finds which series can serve a sized application and which catalogue table belongs to a motor
 * power. The series flags and SerieAbilitate are shared state: the application's row can only
 * switch a flag off or fill in the output forms, so the flags have to be set before it is read.
 * For powers, the pole set picks the index table, and a query on that table with the power gives
 * the gearmotor table's name.
 */
#include "selection_state/series_availability.h"

#include "foundation/connections.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/ui_services.h"
#include "selection_state/catalogue_query.h"
#include "selection_state/records.h"

#include <utility>

void ImpostaSerieAbilitate(qint16 valore)
{
    SerieAbilitataA = SerieAbilitataC = SerieAbilitataS = SerieAbilitataF = SerieAbilitataKZ = valore;
}

void LeggiSerieAbilitate(const QString& codice, const QString& tabella)
{
    struct Colonna {
        const char* nome;
        const char* serie;
        qint16* flag;
        int voce; // in SerieAbilitate: 1 A, 2 S, 3 C, 4 F, 5 KZ
    };
    // `voce` is written out because the rows are not in index order: C comes second here but is
    // entry 3, and S is entry 2.
    const Colonna colonne[] = {
        {"SerieA", "A", &SerieAbilitataA, 1}, {"SerieC", "C", &SerieAbilitataC, 3},
        {"SerieS", "S", &SerieAbilitataS, 2}, {"SerieF", "F", &SerieAbilitataF, 4},
        {"SerieKZ", "KZ", &SerieAbilitataKZ, 5},
    };

    // An application never sized has no code or no table to look in: no query is made
    // of it (its statement would have no table), and no series is named for it.
    const bool senzaChiave = codice.trimmed().isEmpty() || tabella.trimmed().isEmpty();
    const RecordsetPtr rs = senzaChiave ? nullptr
                                        : Interroga(DBApplicazioni, CLasseDataBase::CreaSQLWhere(
                                              tabella, QStringLiteral("*"), QStringLiteral("Tipo = ") + SqlTesto(codice)));
    // Also reached without a key; the flags and SerieAbilitate keep their values.
    if (!rs) {
        ChiudiInterrogazione(DBApplicazioni);
        MsgBox(MessaggioProgramma("APPLICAZIONE ERR SERIE"));
        return;
    }
    // Two rows for one code would leave it open which series serve it: the flags
    // are better left as the sizing set them than read from either row.
    if (rs->RecordCount() > 1) {
        ChiudiInterrogazione(DBApplicazioni);
        MsgBox(MessaggioProgramma("APPLICAZIONE ERR VALORI"));
        return;
    }
    rs->MoveFirst();
    for (const Colonna& c : colonne) {
        const QVariant v = Campo(rs, QString::fromLatin1(c.nome));
        // Null switches the series off, while an empty text is not Null: the flag stays as it was
        // and the forms become empty.
        if (!v.isValid() || v.isNull()) {
            *c.flag = 0;
        } else {
            SerieAbilitate[c.voce].Codice = QString::fromLatin1(c.serie);
            SerieAbilitate[c.voce].Forme = v.toString();
        }
    }
    ChiudiInterrogazione(DBApplicazioni);
}

QString TabellaPotenzePoli(const QString& polarita)
{
    static const std::pair<const char*, const char*> tabelle[] = {
        {"2/4/6", "Potenze"}, {"2/4", "Potenze2_4"}, {"2/6", "Potenze2_6"},
        {"2/8", "Potenze2_8"}, {"2/12", "Potenze2_12"},
    };
    for (const auto& [poli, tabella] : tabelle)
        if (polarita == QLatin1String(poli))
            return QString::fromLatin1(tabella);
    return {};
}

QString NomeTabellaPotenze(const QString& tabella, const QString& potenza, const QString& polarita, bool* guasto)
{
    // Reset first, so that the early returns for an unusable power count as "none", not as a
    // failure.
    if (guasto)
        *guasto = false;
    if (potenza.isEmpty())
        return {};
    QString condizione;
    if (polarita == QLatin1String("2/4/6")) {
        const QString kw = NormalizzaNumero(potenza);
        // The number goes into the SQL unquoted; an empty one would leave "Kw = " without a value.
        if (kw.isEmpty())
            return {};
        condizione = QStringLiteral("Kw = ") + kw;
    } else {
        QString prima;
        QString seconda;
        DividiCoppia(potenza, prima, seconda);
        const QString kwMax = NormalizzaNumero(prima);
        const QString kwMin = NormalizzaNumero(seconda);
        if (kwMax.isEmpty() || kwMin.isEmpty())
            return {};
        // With poles "2/4", the power "5 / 1" gives "KwMax = 5 AND KwMin = 1".
        condizione = QStringLiteral("KwMax = ") + kwMax + QStringLiteral(" AND KwMin = ") + kwMin;
    }
    DBSerie.SetSQL(CLasseDataBase::CreaSQLWhere(tabella, QStringLiteral("[NomeTabella]"), condizione));
    const short esito = DBSerie.SQLEsegui();
    // -1 means the query ran; `guasto` lets the caller tell a failure from no match, as both
    // return "".
    if (esito != -1) {
        if (guasto)
            *guasto = true;
        ControllaEsitoDB(esito);
        return {};
    }
    const RecordsetPtr rs = DBSerie.SQLRows() > 0 ? DBSerie.SQLResult() : nullptr;
    QString nome;
    if (rs) {
        rs->MoveFirst();
        // Copied out before the query is closed; if several rows match, the first one counts.
        nome = rs->Text(0);
    }
    ChiudiInterrogazione(DBSerie);
    return nome;
}
