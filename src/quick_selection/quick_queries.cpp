/*
 * Answers the questions of the quick selection from the series and motor databases, turning joined
 * table fields into lists of sizes, ratios, adapters, positions, motors and motor equipment. Rows
 * reach the code through two readers, one for an SQL statement and one for a whole table. Both
 * hand each row to a callback whose return value decides whether reading goes on, and both close
 * what they opened before returning, so reads follow one another rather than nest. Where a result
 * is optional, nullopt means that no row was found, while an empty list means a row with nothing
 * to offer.
 */
#include "quick_selection/quick_queries.h"

#include "foundation/connections.h"
#include "foundation/numbers.h"
#include "selection_state/catalogue_query.h"
#include "selection_state/motor_data.h"
#include "selection_state/text_forms.h"

#include <algorithm>
#include <functional>

namespace {

using RigaFn = std::function<bool(const Recordset&)>; // false ends the reading

bool Nullo(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

// A column number outside the row gives an invalid QVariant, which Nullo treats like a database
// Null. A table with fewer columns than expected thus reads as missing values.
QVariant Valore(const Recordset& rs, int campo)
{
    return campo >= 0 && campo < rs.FieldCount() ? rs.Value(campo) : QVariant();
}

QVariant Valore(const Recordset& rs, const QString& nome)
{
    // The index passes through the range check of the other overload, so a negative one ends as an
    // invalid value.
    return Valore(rs, rs.FieldIndex(nome));
}

// The parts of a joined value, in order, up to the first empty one.
QStringList Parti(const QString& testo, QChar separatore)
{
    // "1/2//4" gives 1 and 2, and an empty text gives no parts. Only the joined text is trimmed,
    // so blanks around an inner separator stay in the parts.
    QStringList parti;
    for (const QString& p : testo.trimmed().split(separatore)) {
        if (p.isEmpty())
            break;
        parti << p;
    }
    return parti;
}

// Runs a statement and hands its rows, in result order, to `riga`.
void PerOgniRiga(CLasseDataBase& db, const QString& sql, const RigaFn& riga)
{
    // A null recordset gives no rows. An ErroreRuntime raised while reading is passed to
    // ControllaEsitoDB and ends the loop, but what the callback has already collected stays with
    // the caller.
    const RecordsetPtr rs = Interroga(db, sql);
    if (rs) {
        try {
            for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
                if (!riga(*rs))
                    break;
        } catch (const ErroreRuntime& e) {
            ControllaEsitoDB(static_cast<short>(e.Numero()));
        }
    }
    // Reached after a full read, an early stop, a null recordset and a caught ErroreRuntime alike.
    ChiudiInterrogazione(db);
}

// Reads a whole table in stored order. A table that cannot be opened is reported
// unless `segnala` is false (and then simply gives no rows).
void PerOgniRigaTabella(CLasseDataBase& db, const QString& tabella, const RigaFn& riga, bool segnala = true)
{
    const short esito = db.CollegaTabella(tabella);
    // -1 is the success code here; other values are errors for ControllaEsitoDB. After a failed
    // opening nothing is detached.
    if (esito != -1) {
        if (segnala)
            ControllaEsitoDB(esito);
        return;
    }
    const RecordsetPtr rs = db.TabellaResult();
    try {
        // The count is tested first so that MoveFirst is not called on an empty table.
        if (rs && rs->RecordCount() > 0)
            for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
                if (!riga(*rs))
                    break;
    } catch (const ErroreRuntime& e) {
        ControllaEsitoDB(static_cast<short>(e.Numero()));
    }
    ControllaEsitoDB(db.ScollegaTabella());
}

// Every "/"-part of every non-Null field of every row, in result order.
QStringList PartiDiOgniRiga(CLasseDataBase& db, const QString& sql, QChar separatore = u'/')
{
    // Rows "A/B" and "B/C" give A, B, B, C: the parts are appended as they come, and repeated ones
    // are not removed here.
    QStringList voci;
    PerOgniRiga(db, sql, [&](const Recordset& rs) {
        for (int c = 0; c < rs.FieldCount(); ++c)
            if (!rs.IsNull(c))
                voci << Parti(TestoValore(rs.Value(c)), separatore);
        return true;
    });
    return voci;
}

QString CondizioneGrandezza(const QString& grandezza, const QString& tipoKZ)
{
    // The number goes into the SQL unquoted, so callers first check that NormalizzaNumero returns
    // something; otherwise the comparison would have no right-hand side.
    QString condizione = QStringLiteral("Grandezza = ") + NormalizzaNumero(grandezza);
    if (!tipoKZ.isEmpty())
        condizione += QStringLiteral(" AND Tipo = ") + SqlTesto(tipoKZ);
    return condizione;
}

// A number written in the system's number format ("37.5" or "37,5").
QString NumeroDiLista(const QString& parte)
{
    const QString n = NormalizzaNumero(parte.trimmed());
    return n.isEmpty() ? parte.trimmed() : TestoNumero(n.toDouble());
}

bool Numerico(const QVariant& v)
{
    // Types not listed count as text. ComeNumero then converts them through their string form.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

double ComeNumero(const QVariant& v)
{
    return Numerico(v) ? v.toDouble() : static_cast<double>(ConvertiNumero(v.toString()));
}

// The language's column of the help tables (Italian, English, German, French).
int ColonnaAiuto(qint32 lingua)
{
    // By the column order above, 20 is English, 40 German and 30 French. Other values fall back to
    // Italian.
    switch (lingua) {
    case 20: return 2;
    case 40: return 3;
    case 30: return 4;
    default: return 1;
    }
}

// The language's column of Accessori_riduttore (Italian, -, English, -, German, -, French).
int ColonnaAccessorio(qint32 lingua)
{
    // Same language codes as in ColonnaAiuto, but the texts stand in every second column and start
    // at 0.
    switch (lingua) {
    case 20: return 2;
    case 30: return 6;
    case 40: return 4;
    default: return 0;
    }
}

} // namespace

QString PrefissoVarianteKZ(bool varianteKZ)
{
    // The trailing space lets a size be appended directly and keeps the two apart in a text
    // search: "KZ 50" does not occur in "KZR 50".
    return varianteKZ ? QStringLiteral("KZ ") : QStringLiteral("KZR ");
}

// Tells whether a key names exactly this size. For 50 without a prefix, "150" fails on the digit
// before and "500" on the digit after, while "A50/60" passes.
bool ChiaveConGrandezza(const QString& chiave, const QString& prefisso, const QString& numero)
{
    // With an empty number the search would be for the prefix alone and would accept keys of other
    // sizes.
    if (numero.isEmpty())
        return false;
    const QString cercato = prefisso + numero;
    // A rejected hit does not end the search: in "500 50" the hit at 0 fails and the one at 4 is
    // accepted.
    for (qsizetype i = chiave.indexOf(cercato, 0, Qt::CaseInsensitive); i >= 0;
         i = chiave.indexOf(cercato, i + 1, Qt::CaseInsensitive)) {
        const qsizetype fine = i + cercato.size();
        const bool dopo = fine < chiave.size() && chiave[fine].isDigit();
        // Checked only without a prefix, since a prefix already separates the number from what
        // precedes it.
        const bool prima = prefisso.isEmpty() && i > 0 && chiave[i - 1].isDigit();
        if (!dopo && !prima)
            return true;
    }
    return false;
}

QString LetteraleLike(const QString& testo)
{
    QString l;
    for (const QChar c : testo) {
        // Puts the wildcards of LIKE in brackets so that they match themselves: "A#1" becomes
        // "A[#]1".
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[')
            l += u'[' + QString(c) + u']';
        else
            l += c;
    }
    return l;
}

QStringList GrandezzeVeloci(const QString& tipoKZ)
{
    const QString tabella = QStringLiteral("Selezione_Veloce");
    const QString campo = QStringLiteral("Grandezza");
    // An empty tipoKZ leaves out the WHERE clause, so the sizes of all types are listed.
    const QString sql = tipoKZ.isEmpty()
        ? CLasseDataBase::CreaSQLOrder(tabella, campo, campo)
        : CLasseDataBase::CreaSQLWhereOrder(tabella, campo, QStringLiteral("Tipo = ") + SqlTesto(tipoKZ), campo);
    return PartiDiOgniRiga(DBSerie, sql);
}

QStringList VersioniVeloci(const QString& grandezza, const QString& tipoKZ)
{
    // A size that is not a number cannot form the condition, so the answer is an empty list
    // without a query.
    if (NormalizzaNumero(grandezza).isEmpty())
        return {};
    return PartiDiOgniRiga(DBSerie, CLasseDataBase::CreaSQLWhere(QStringLiteral("Selezione_Veloce"),
                                                                 QStringLiteral("FormaCostruttiva"),
                                                                 CondizioneGrandezza(grandezza, tipoKZ)));
}

std::optional<QStringList> FlangeVeloci(const QString& serie, const QString& chiave)
{
    std::optional<QStringList> voci;
    PerOgniRiga(DBSerie,
                CLasseDataBase::CreaSQLWhere(QStringLiteral("Flangie"), QStringLiteral("*"),
                                             QStringLiteral("Tipo = ") + SqlTesto(chiave)),
                [&](const Recordset& rs) {
                    // Set as soon as a row exists, so callers can tell a key without a row from a
                    // row without usable flanges.
                    voci.emplace();
                    const int nFlangie = static_cast<int>(ComeNumero(Valore(rs, QStringLiteral("N_flangie"))));
                    static const QString tipi[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
                    for (int k = 0; k < 3; ++k) {
                        // Fields 1 to 3 belong to A, B and C; Null or 0 means that the flange is
                        // not offered.
                        const QVariant v = Valore(rs, k + 1);
                        if (Nullo(v) || ComeNumero(v) == 0)
                            continue;
                        // With A and C filled, one flange gives FA and FC. Two flanges in series A
                        // give F1A, F2A, F1C and F2C. Other combinations leave the list empty.
                        if (nFlangie == 1)
                            *voci << QStringLiteral("F") + tipi[k];
                        else if (nFlangie == 2 && serie == QLatin1String("A"))
                            *voci << QStringLiteral("F1") + tipi[k] << QStringLiteral("F2") + tipi[k];
                    }
                    // Only the first row for the key is used.
                    return false;
                });
    return voci;
}

std::optional<QStringList> PosizioniFlangiaKZ(const QString& chiave)
{
    std::optional<QStringList> voci;
    PerOgniRiga(DBSerie,
                CLasseDataBase::CreaSQLWhere(QStringLiteral("FlangieKZ"), QStringLiteral("*"),
                                             QStringLiteral("Tipo = ") + SqlTesto(chiave)),
                [&](const Recordset& rs) {
                    voci.emplace();
                    const QString posizione = TestoValore(Valore(rs, QStringLiteral("Posizione"))).trimmed();
                    // Position 1 also needs a value in field 1, position 2 does not. "1/2" with
                    // that field Null therefore gives only 2.
                    if ((posizione == QLatin1String("1") || posizione == QLatin1String("1/2"))
                        && !Nullo(Valore(rs, 1)))
                        *voci << QStringLiteral("1");
                    if (posizione == QLatin1String("2") || posizione == QLatin1String("1/2"))
                        *voci << QStringLiteral("2");
                    return false;
                });
    return voci;
}

QStringList RapportiVeloci(const QString& grandezza, const QString& prefissoKZ, bool serieKZ)
{
    const QString n = NormalizzaNumero(grandezza);
    if (n.isEmpty())
        return {};
    // Distinct whole values of the rows that hold the size, sorted by their first ratio.
    auto leggi = [&](const QString& tabella, const QString& prefisso) {
        std::vector<std::pair<double, QString>> valori;
        // The pattern is only a rough filter, since "*50*" also finds 150 and 500.
        // ChiaveConGrandezza makes the exact decision on each row.
        const QString pattern = QLatin1Char('*') + prefisso + n + QLatin1Char('*');
        PerOgniRiga(DBSerie,
                    CLasseDataBase::CreaSQLWhere(tabella, QStringLiteral("size,i"),
                                                 QStringLiteral("size LIKE ") + SqlTesto(pattern)),
                    [&](const Recordset& rs) {
                        const QVariant i = rs.Value(1);
                        if (Nullo(i) || !ChiaveConGrandezza(rs.Text(0), prefisso, n))
                            return true;
                        const QString testo = TestoValore(i);
                        // Duplicates are judged on the whole joined text, before it is split, so a
                        // ratio that occurs in two different texts can appear twice.
                        if (std::none_of(valori.begin(), valori.end(), [&](const auto& v) { return v.second == testo; }))
                            valori.emplace_back(ComeNumero(i), testo);
                        return true;
                    });
        // Stable, so values with the same first ratio keep the order in which the query returned
        // them.
        std::stable_sort(valori.begin(), valori.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        QStringList voci;
        // Splitting comes after sorting and keeps the parts of a value together: "5/20" and "10"
        // give 5, 20, 10, which is not strictly ascending.
        for (const auto& v : valori)
            for (const QString& parte : Parti(v.second, u'/'))
                voci << NumeroDiLista(parte);
        return voci;
    };
    QStringList voci = leggi(QStringLiteral("TabellaHs"), prefissoKZ);
    // The second table is tried only for the KZ series and only when the first gave nothing. Its
    // keys are searched without a prefix, so ChiaveConGrandezza also looks at the digit before the
    // size.
    if (serieKZ && voci.isEmpty())
        voci = leggi(QStringLiteral("RapportiEstra"), QString());
    return voci;
}

QStringList IngressiVeloci(const QString& grandezza, const QString& tipoKZ)
{
    if (NormalizzaNumero(grandezza).isEmpty())
        return {};
    return PartiDiOgniRiga(DBSerie, CLasseDataBase::CreaSQLWhere(QStringLiteral("Selezione_Veloce"),
                                                                 QStringLiteral("Ingresso"),
                                                                 CondizioneGrandezza(grandezza, tipoKZ)));
}

std::vector<VoceAdattatore> AdattatoriVeloci(bool serieKZ, const QString& rapporto, const QString& chiave)
{
    std::vector<VoceAdattatore> voci;
    const QString r = NormalizzaNumero(rapporto);
    if (r.isEmpty())
        return voci;
    const QString condizione = QStringLiteral("i = ") + r + QStringLiteral(" AND size = ") + SqlTesto(chiave);
    const QString campi = serieKZ ? QStringLiteral("[PAM B5],[PAM B14]") : QStringLiteral("PAM");
    PerOgniRiga(DBSerie, CLasseDataBase::CreaSQLWhere(QStringLiteral("TabellaPam"), campi, condizione),
                [&](const Recordset& rs) {
                    // For the KZ series field 0 holds the B5 adapters and field 1 the B14 ones, in
                    // the order of the column list above. The suffix depends on that order.
                    for (int c = 0; c < rs.FieldCount(); ++c) {
                        if (rs.IsNull(c))
                            continue;
                        const QString suffisso = !serieKZ ? QString()
                                                 : c == 0 ? QStringLiteral(" B5")
                                                          : QStringLiteral(" B14");
                        const QString testo = rs.Text(c);
                        // SottoStringaBarra counts the parts from 1, and an empty part ends the
                        // field.
                        for (qint16 k = 1;; ++k) {
                            QString parte = SottoStringaBarra(testo, k);
                            QChar marcatura;
                            if (parte.contains(u'*'))
                                marcatura = u'*';
                            else if (parte.contains(u'#'))
                                marcatura = u'#';
                            if (!marcatura.isNull())
                                parte.chop(1);
                            // Tested after the marker is removed, so a part consisting of a marker
                            // alone also ends the field.
                            if (parte.isEmpty())
                                break;
                            voci.push_back({parte + suffisso, marcatura});
                        }
                    }
                    return true;
                });
    return voci;
}

// Returns the B14 field of the first matching row as joined text, with markers still in it, unlike
// the split entries of AdattatoriVeloci. nullopt means that the ratio is no number or has no row.
std::optional<QString> AdattatoriB14(const QString& rapporto, const QString& chiave)
{
    std::optional<QString> b14;
    const QString r = NormalizzaNumero(rapporto);
    if (r.isEmpty())
        return b14;
    PerOgniRiga(DBSerie,
                CLasseDataBase::CreaSQLWhere(QStringLiteral("TabellaPam"), QStringLiteral("[PAM B5],[PAM B14]"),
                                             QStringLiteral("i = ") + r + QStringLiteral(" AND size = ")
                                                 + SqlTesto(chiave)),
                [&](const Recordset& rs) {
                    b14 = rs.Text(1);
                    return false;
                });
    return b14;
}

namespace {

// Every "/"-part of the positions of the rows that match; nullopt without a row.
std::optional<QStringList> PosizioniDove(const QString& condizione)
{
    std::optional<QStringList> voci;
    PerOgniRiga(DBSerie,
                CLasseDataBase::CreaSQLWhere(QStringLiteral("Posizioni_Montaggio"), QStringLiteral("Posizioni"),
                                             condizione),
                [&](const Recordset& rs) {
                    // Created at the first row only, so that later rows add their positions
                    // instead of replacing the earlier ones.
                    if (!voci)
                        voci.emplace();
                    if (!rs.IsNull(0))
                        *voci << Parti(rs.Text(0), u'/');
                    return true;
                });
    return voci;
}

} // namespace

std::optional<QStringList> PosizioniMontaggioVeloci(const QString& ingresso, const QString& uscita)
{
    return PosizioniDove(QStringLiteral("ingresso = ") + SqlTesto(ingresso) + QStringLiteral(" AND uscita = ")
                         + SqlTesto(uscita));
}

std::optional<QStringList> PosizioniMontaggioKZ(qint16 grandezza, const QString& ingresso, const QString& sottoTipo)
{
    // The slashes on both sides make the match exact: 50 is found in "/40/50/63/" but not in
    // "/150/". The stored list must therefore begin and end with a slash.
    return PosizioniDove(QStringLiteral("Grandezze LIKE ")
                         + SqlTesto(QStringLiteral("*/") + QString::number(grandezza) + QStringLiteral("/*"))
                         + QStringLiteral(" AND Ingresso = ") + SqlTesto(ingresso)
                         + QStringLiteral(" AND SottoTipo = ") + SqlTesto(sottoTipo));
}

std::optional<std::vector<Accessorio>> AccessoriRiduttore(qint32 lingua)
{
    std::optional<std::vector<Accessorio>> righe;
    const int colonna = ColonnaAccessorio(lingua);
    PerOgniRigaTabella(DBSerie, QStringLiteral("Accessori_riduttore"), [&](const Recordset& rs) {
        // Set on the first row, even if that row is then left out. nullopt thus means that no row
        // could be read.
        if (!righe)
            righe.emplace();
        // A row without its texts would repeat its neighbour's: it is left out.
        const QVariant testo = Valore(rs, colonna);
        const QVariant italiano = Valore(rs, 0);
        // Each entry pairs the text in the chosen language with the Italian one from column 0. For
        // Italian both are the same.
        if (!Nullo(testo) && !Nullo(italiano))
            righe->push_back({TestoValore(testo), TestoValore(italiano)});
        return true;
    });
    return righe;
}

QString ItalianoAccessorio(const QString& testo, qint32 lingua)
{
    // The reverse of AccessoriRiduttore: finds the shown text in the language's column and returns
    // column 0 of that row. The whole table is read, so the last match counts, and no match gives
    // an empty string.
    QString italiano;
    const int colonna = ColonnaAccessorio(lingua);
    PerOgniRigaTabella(DBSerie, QStringLiteral("Accessori_riduttore"), [&](const Recordset& rs) {
        const QVariant v = Valore(rs, colonna);
        if (!Nullo(v) && TestoValore(v) == testo)
            italiano = TestoValore(Valore(rs, 0));
        return true;
    });
    return italiano;
}

QStringList CodiciAntiretro(const QString& tipoIngresso, const QString& tipoRiduttore)
{
    // The input type selects the column that is compared with the gear-unit type. P and PAM share
    // one, and an unknown input type returns no codes without opening the table.
    int colonna = -1;
    if (tipoIngresso == QLatin1String("S"))
        colonna = 0;
    else if (tipoIngresso == QLatin1String("P") || tipoIngresso == QLatin1String("PAM"))
        colonna = 1;
    else if (tipoIngresso == QLatin1String("HS"))
        colonna = 2;
    QStringList codici;
    if (colonna < 0)
        return codici;
    // A table that cannot be opened simply offers no backstop.
    PerOgniRigaTabella(
        DBSerie, QStringLiteral("Antiretro"),
        [&](const Recordset& rs) {
            const QVariant tipo = Valore(rs, colonna);
            const QVariant posizione = Valore(rs, QStringLiteral("Posizione"));
            // A row counts only if its position is filled in and its cell equals the gear-unit
            // type exactly.
            if (Nullo(tipo) || Nullo(posizione) || TestoValore(posizione).trimmed().isEmpty()
                || TestoValore(tipo) != tipoRiduttore)
                return true;
            // Column 3 holds the joined codes. Codes of several matching rows follow one another,
            // so the row order decides the label order in CaricaOpzioniRiduttore.
            const QString elenco = TestoValore(Valore(rs, 3));
            for (qint16 k = 1;; ++k) {
                const QString parte = SottoStringaBarra(elenco, k);
                if (parte.isEmpty())
                    break;
                codici << parte;
            }
            return true;
        },
        false);
    return codici;
}

CodiciGrandezza CodiciOpzioniGrandezza(qint16 grandezza, const QString& serie, const QString& tipoIngresso)
{
    CodiciGrandezza esito;
    const QString chiave = QString::number(grandezza);
    // DV is left out for the inputs HS, PAM and P. The other codes do not depend on the input.
    const bool conDV = tipoIngresso != QLatin1String("HS") && tipoIngresso != QLatin1String("PAM")
        && tipoIngresso != QLatin1String("P");
    PerOgniRigaTabella(DBSerie, QStringLiteral("Opzioni_riduttore"), [&](const Recordset& rs) {
        const QString taglia = TestoValore(Valore(rs, 0)).trimmed();
        const QString elenco = TestoValore(Valore(rs, 1));
        if (taglia == chiave) {
            // A row of the right size without codes does not end the search; a later row of the
            // same size may still supply them.
            if (elenco.trimmed().isEmpty())
                return true;
            for (qint16 k = 1;; ++k) {
                const QString parte = SottoStringaBarra(elenco, k);
                if (parte.isEmpty())
                    break;
                if (parte != QLatin1String("DV") || conDV)
                    esito.codici << parte;
            }
            // The first row with codes for the size ends the reading, so rows after it are not
            // looked at.
            return false;
        }
        if (serie == QLatin1String("F")
            && (taglia == QLatin1String("60") || taglia == QLatin1String("70") || taglia == QLatin1String("90")))
            esito.marcaFL = true;
        return true;
    });
    return esito;
}

AiutoCodiceTrovato AiutoCodice(bool tabellaMotori, const QString& codice, qint32 lingua, bool primaSoltanto)
{
    AiutoCodiceTrovato aiuto;
    // Remembers whether an earlier row gave a text, so that a later row without one does not turn
    // the answer back into "keep what is shown".
    bool conTesto = false;
    const int colonna = ColonnaAiuto(lingua);
    PerOgniRigaTabella(tabellaMotori ? DBMotori : DBSerie,
                       tabellaMotori ? QStringLiteral("Help Motori") : QStringLiteral("Help_Opzioni_riduttore"),
                       [&](const Recordset& rs) {
                           if (TestoValore(Valore(rs, 0)) != codice)
                               return true;
                           aiuto.trovato = true;
                           const QVariant v = Valore(rs, colonna);
                           // Only the French and German texts may be missing; a missing
                           // Italian or English one reads as "".
                           if (Nullo(v) && colonna > 2) {
                               // mantieni asks the caller to leave its present help text in place,
                               // because the code was found but has no text in this language.
                               aiuto.mantieni = !conTesto;
                           } else {
                               aiuto.mantieni = false;
                               aiuto.testo = TestoValore(v);
                               conTesto = true;
                           }
                           // With primaSoltanto the first matching row decides. Otherwise reading
                           // goes on, and the last row with a text wins.
                           return !primaSoltanto;
                       });
    return aiuto;
}

QStringList PoliVeloci(const QString& grandezza)
{
    if (NormalizzaNumero(grandezza).isEmpty())
        return {};
    // The separator is a backslash because the slash is part of a pole value: "4\2/4" gives 4 and
    // 2/4.
    return PartiDiOgniRiga(DBSerie,
                           CLasseDataBase::CreaSQLWhere(QStringLiteral("Selezione_Veloce"), QStringLiteral("Poli"),
                                                        CondizioneGrandezza(grandezza, {})),
                           u'\\');
}

ElencoMotori MotoriDisponibili(const RigaRiduttoreMotori& riga, const QString& poliScelti, const QString& polarita)
{
    // Works in two steps: the gear unit's row gives its rated power and accepted frames, then the
    // motors of those frames are filtered by power. The esito value records which step came up
    // empty, so the caller can tell the cases apart.
    ElencoMotori elenco;
    // The gear unit's rated input power and the frames (or compact sizes) its input takes.
    QString colonnaPotenza = QStringLiteral("kW1_2800");
    // Values other than 4, 6 and 8, double polarities included, use the 2800 column.
    if (poliScelti == QLatin1String("4"))
        colonnaPotenza = QStringLiteral("kW1_1400");
    else if (poliScelti == QLatin1String("6"))
        colonnaPotenza = QStringLiteral("kW1_900");
    else if (poliScelti == QLatin1String("8"))
        colonnaPotenza = QStringLiteral("kW1_500");
    bool trovata = false;
    QVariant potenza;
    QString telai;
    PerOgniRiga(DBSerie,
                CLasseDataBase::CreaSQLWhere(riga.tabella,
                                             QStringLiteral("size,") + colonnaPotenza + u',' + riga.colonnaTelai,
                                             riga.condizione),
                [&](const Recordset& rs) {
                    // With a key prefix the statement may return rows of other sizes, so the first
                    // row whose key names exactly this size is taken. Without a prefix the
                    // condition alone decides.
                    if (!riga.prefissoChiave.isEmpty()
                        && !ChiaveConGrandezza(rs.Text(0), riga.prefissoChiave, riga.grandezza))
                        return true;
                    trovata = true;
                    potenza = rs.Value(1);
                    telai = rs.Text(2);
                    return false;
                });
    if (!trovata) {
        elenco.esito = ElencoMotori::Esito::SenzaRiduttore;
        return elenco;
    }
    // The markers of the special adapters are not part of a frame.
    telai.remove(u'#');
    // Removing both markers from the joined text at once spares a check on each part.
    telai.remove(u'*');
    const QStringList parti = Parti(telai, u'/');
    if (parti.isEmpty()) {
        elenco.esito = ElencoMotori::Esito::SenzaTelai;
        return elenco;
    }
    QStringList modelli;
    for (const QString& parte : parti) {
        QString telaio = riga.compatti ? QStringLiteral("M") + parte : QStringLiteral("HT") + parte;
        // The exception applies only when the field is P27 and nothing else; the general rule
        // would have produced HTP27.
        if (!riga.compatti && telai.trimmed() == QLatin1String("P27"))
            telaio = QStringLiteral("HT27");
        // Frames "71/80" become "HT71*" and "HT80*". The trailing star is added after
        // LetteraleLike so that it stays a wildcard.
        modelli << QStringLiteral("Tipo LIKE ") + SqlTesto(LetteraleLike(telaio) + QLatin1Char('*'));
    }
    const bool doppia = poliScelti.contains(u'/');
    // The parentheses are needed because AND binds tighter than OR; without them the pole
    // condition would apply to the first frame only.
    const QString condizione = QStringLiteral("Poli = ") + SqlTesto(poliScelti) + QStringLiteral(" AND  ( ")
        + modelli.join(QStringLiteral(" OR ")) + QStringLiteral(" )");
    // The number of fields asked for decides below whether a second power is written after the
    // first.
    const QString campi = polarita == QLatin1String("2/4/6") ? QStringLiteral("Tipo,Pn") : QStringLiteral("Tipo,Pn,Pn1");
    const double w = ComeNumero(potenza);
    bool righe = false;
    PerOgniRiga(DBMotori,
                CLasseDataBase::CreaSQLWhereOrder(doppia ? QStringLiteral("Motori_Doppia_Polarita")
                                                         : QStringLiteral("Motori_Singoli"),
                                                  campi, condizione, QStringLiteral("Pn ASC")),
                [&](const Recordset& rs) {
                    // Set before the power check, so that motors found but rejected are not
                    // reported as missing.
                    righe = true;
                    const float pn = static_cast<float>(ComeNumero(rs.Value(1)));
                    // Also keeps the division below from having a zero divisor.
                    if (pn <= 0)
                        return true;
                    const float q = static_cast<float>(w) / pn;
                    // Keeps motors for which rated input power divided by motor power lies above
                    // 0.7 and below 30. For a unit of 1.5 kW, a 2.2 kW motor gives 0.68 and is
                    // dropped, 1.5 kW gives 1 and stays, 0.04 kW gives 37.5 and is dropped.
                    if (q <= 0.7f || q >= 30.0f)
                        return true;
                    QString kw = TestoValore(rs.Value(1));
                    if (rs.FieldCount() > 2)
                        kw += QLatin1Char('/') + TestoValore(rs.Value(2));
                    elenco.voci << rs.Text(0) + QStringLiteral("  ") + kw + QStringLiteral(" kW");
                    return true;
                });
    // Only for a query without rows. If each motor failed the power check, the list is empty but
    // esito keeps its initial value.
    if (!righe)
        elenco.esito = ElencoMotori::Esito::SenzaMotori;
    return elenco;
}

QStringList TensioniMotore(qint16 frequenza, bool doppia, const QString& chiaveTaglia, const QString& motore)
{
    QStringList voci;
    // A frequency other than 60 reads the 50 table.
    const QString tabella = frequenza == 60 ? QStringLiteral("Tensione Motori_60") : QStringLiteral("Tensione Motori_50");
    const bool speciale = motore == QLatin1String("T7GD6") || motore == QLatin1String("T7GD4");
    PerOgniRigaTabella(DBMotori, tabella, [&](const Recordset& rs) {
        const QString chiave = TestoValore(Valore(rs, 0));
        if (doppia) {
            // Double polarity ignores the size key: columns 2 and 3 of the DOPPIA rows hold
            // voltages joined by backslashes, and they add up across rows.
            if (chiave == QLatin1String("DOPPIA"))
                for (int c = 2; c <= 3; ++c) {
                    const QVariant v = Valore(rs, c);
                    if (!Nullo(v))
                        for (qint16 k = 1;; ++k) {
                            const QString parte = SottoStringa(TestoValore(v), k, QStringLiteral("\\"));
                            if (parte.isEmpty())
                                break;
                            voci << parte;
                        }
                }
            return true;
        }
        // A row normally needs "0" in column 1; for the two motors named above the size key is
        // enough.
        if (chiave == chiaveTaglia && (TestoValore(Valore(rs, 1)) == QLatin1String("0") || speciale)) {
            // A later matching row replaces the earlier one, so the last match supplies the
            // voltages.
            voci.clear();
            for (int c = 2; c < rs.FieldCount(); ++c)
                if (!rs.IsNull(c))
                    voci << rs.Text(c);
        }
        return true;
    });
    return voci;
}

QStringList GradiProtezione(const QString& esecuzione)
{
    QStringList voci;
    PerOgniRigaTabella(DBMotori, QStringLiteral("Grado Protezione"), [&](const Recordset& rs) {
        if (TestoValore(Valore(rs, 0)) == esecuzione) {
            // As in TensioniMotore, the last row for the key wins; its fields from column 1 on are
            // the degrees offered.
            voci.clear();
            for (int c = 1; c < rs.FieldCount(); ++c)
                if (!rs.IsNull(c))
                    voci << TestoValore(rs.Value(c));
        }
        return true;
    });
    return voci;
}

QStringList ClassiIsolamento()
{
    QStringList voci;
    PerOgniRigaTabella(DBMotori, QStringLiteral("Isolamento"), [&](const Recordset& rs) {
        // There is no key here: each row replaces the one before, so the list is that of the last
        // row.
        voci.clear();
        for (int c = 0; c < rs.FieldCount(); ++c)
            if (!rs.IsNull(c))
                voci << TestoValore(rs.Value(c));
        return true;
    });
    return voci;
}

std::optional<QStringList> CoppieFrenanti(const QString& chiaveTaglia, const QString& tipoFreno)
{
    std::optional<QStringList> voci;
    PerOgniRigaTabella(DBMotori, QStringLiteral("Coppia Frenante"), [&](const Recordset& rs) {
        if (TestoValore(Valore(rs, 0)) != chiaveTaglia || TestoValore(Valore(rs, 1)) != tipoFreno)
            return true;
        // Starts a new list for each matching row, so the last one counts. nullopt remains when
        // size and brake type have no row.
        voci.emplace();
        for (int c = 2; c <= 4; ++c) {
            const QVariant v = Valore(rs, c);
            // Columns 2 to 4 hold up to three torques; Null and zero mean that there is none.
            if (!Nullo(v) && ComeNumero(v) != 0 && TestoValore(v) != QLatin1String("0"))
                *voci << TestoValore(v);
        }
        return true;
    });
    return voci;
}

QStringList Raddrizzatori(bool doppia, const QString& tipoMotore, const QString& poli)
{
    const QString tabella = doppia ? QStringLiteral("Motori_Doppia_Polarita") : QStringLiteral("Motori_Singoli");
    const QString condizione = QStringLiteral("Poli = ") + SqlTesto(poli) + QStringLiteral(" AND Tipo = ")
        + SqlTesto(tipoMotore);
    QStringList voci;
    // A rectifier is offered when its own column has a value for this motor and pole number. NB
    // and SB are tested separately, so both, one or neither may be listed.
    if (!LeggiValoreSingolo(tabella, condizione, QStringLiteral("[Z0 Nb CC]")).isEmpty())
        voci << QStringLiteral("NB");
    if (!LeggiValoreSingolo(tabella, condizione, QStringLiteral("[Z0 Sb CC]")).isEmpty())
        voci << QStringLiteral("SB");
    return voci;
}
