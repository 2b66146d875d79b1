/*
 * Builds the column lists, conditions and statements of the two product grids, then describes how
 * the resulting columns look. The names and aliases chosen in the SQL are the link: the layout
 * functions find columns by them to set widths, and a width of 0 hides a column the query still
 * needs to return. CelleIntestazioneInLingua then pairs headings with layout entries by index and
 * adds up the widths to place words over the heading picture. Nothing is kept between calls, so
 * series, input kind and speed must be the same in each step.
 */
#include "selection_wizard/grid_columns.h"

#include "foundation/database.h"
#include "foundation/language.h"
#include "foundation/numbers.h"

namespace {

QString Fattore(const char* testo)
{
    // Puts the factor through NormalizzaNumero, as filter_columns.cpp does, so that both write the
    // same number into the SQL.
    return NormalizzaNumero(QString::fromLatin1(testo));
}

bool Uguale(const QString& a, QLatin1String b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool UgualeUno(const QString& nome, std::initializer_list<const char*> nomi)
{
    for (const char* n : nomi)
        if (Uguale(nome, QLatin1String(n)))
            return true;
    return false;
}

} // namespace

QString RestituisciColonne60(const QString& serie)
{
    const QString f115 = Fattore("1.15");
    // n260 has no cCur and so arrives as text; TestoCampo gives such text the system's decimal
    // mark. The aliases must stay as they are, since DidascaliaColonnaGriglia strips their "60" to
    // find the quantity.
    const QStringList voci = {
        QLatin1String("Format([n2]*") + f115 + QLatin1String(",\"####0.0\") as n260"),
        QLatin1String("cCur(Format([M2]*") + Fattore("0.8") + QLatin1String(",\"####\")) as M260"),
        QLatin1String("cCur(Format([Fs]*") + Fattore("1.2") + QLatin1String(",\"###0.0\")) as Fs60"),
        QStringLiteral("i"),
        QStringLiteral("Rn2"),
        QStringLiteral("Campo6"),
        serie,
        QStringLiteral("SM"),
        QStringLiteral("Motcom"),
        serie + u'1',
        QStringLiteral("P"),
        QStringLiteral("Motpam"),
        QLatin1String("cCur(Format([n1]*") + f115 + QLatin1String(",\"####\")) as n160"),
        QStringLiteral("Rendimento"),
    };
    return voci.join(QLatin1String(" , "));
}

ColonneRiduttori RestituisciColonnePam_Hs(const QString& tipoIngresso, qint32 giriIngresso, const QString& serie,
                                          bool filtrata, bool perCoppia, float valore)
{
    const QString n = QString::number(giriIngresso);
    const QString s = u'_' + n;
    const bool pam = tipoIngresso == QLatin1String("PAM");
    const bool hs = tipoIngresso == QLatin1String("HS");
    const bool kz = serie == QLatin1String("KZ");

    ColonneRiduttori c;
    // Both stay empty for an input kind other than PAM or HS, and then add no column and no stray
    // comma.
    QString radiali;
    QString finali;
    if (pam) {
        radiali = QLatin1String("Rn2") + s;
        finali = n + QLatin1String(" as n1 ");
        // The visible columns take 6980 of these twips with the widths of ImpostaGridPAM_HS: six
        // of 980 and Rn2 at 1100.
        c.larghezzaGriglia = 7245;
    } else if (hs) {
        radiali = QLatin1String("Rn1") + s + QLatin1String(",Rn2") + s;
        // The blank constant makes a spacer column, found by its alias Vuoto and widened to 3090
        // twips in ImpostaGridPAM_HS.
        finali = QLatin1String("\" \" as Vuoto,") + n + QLatin1String(" as n1 ");
        c.larghezzaGriglia = 11300;
    }

    QStringList voci;
    // Series KZ has an RD for each speed; the alias gives it the plain name by which the layout
    // hides it.
    voci << (kz ? QLatin1String("RD") + s + QLatin1String(" as RD") : QStringLiteral("RD"));
    voci << QLatin1String("n2") + s;
    if (filtrata) {
        const QString v = NumeroSql(valore);
        // The typed value is a torque: Fs is the catalogue torque over it, and the power is scaled
        // down by the same ratio. With M2 200, kW1 3 and a value of 100, the row shows Fs 2.0 and
        // kW1 1.5.
        if (perCoppia) {
            voci << QLatin1String("Format([kW1") + s + QLatin1String("]/([M2") + s + QLatin1String("]/") + v
                        + QLatin1String("),\"  #######0.0##\") as kW1");
            voci << QLatin1String("Format([M2") + s + QLatin1String("]/") + v
                        + QLatin1String(",\"            #0.0\") as Fs");
        } else {
            // The typed value is a power, so the roles swap: with M2 200, kW1 3 and a value of
            // 1.5, the ratio is 2, giving M2 100 and Fs 2.0.
            voci << QLatin1String("Format([M2") + s + QLatin1String("]/ ([kW1") + s + QLatin1String("]/") + v
                        + QLatin1String("),\"  #######0.0\") as M2");
            voci << QLatin1String("Format([kW1") + s + QLatin1String("]/") + v
                        + QLatin1String(",\"            #0.0\") as Fs");
        }
    } else {
        voci << QLatin1String("M2") + s << QLatin1String("kW1") + s;
    }
    voci << QStringLiteral("i");
    if (!radiali.isEmpty())
        voci << radiali;
    voci << QStringLiteral("size");
    if (!finali.isEmpty())
        voci << finali;
    // The brackets are needed because the field name holds a space; the result's heading comes
    // without them, as the layout expects.
    if (pam)
        voci << (kz ? QStringLiteral("[PAM B5]") : QStringLiteral("PAM")) << QStringLiteral("PAM_DEF");
    c.campi = voci.join(u',');
    return c;
}

QString CondizioneSerieKZ(const QString& condizione)
{
    QString c = condizione;
    if (!c.isEmpty())
        c += QLatin1String(" AND ");
    // The NULL test keeps rows with no [PAM B14], because in SQL a comparison with Null is not
    // true and would drop them. The brackets hold the OR together against the AND before it.
    return c + QLatin1String("size <> 'KZR 44_' AND ([PAM B14] <> '#' OR [PAM B14] IS  NULL )");
}

// Empty parts are dropped so that no AND is left dangling; no parts at all give "". Parts are
// joined as they stand, so one that contains OR must bring its own brackets.
QString CombinaCondizioni(const QStringList& parti)
{
    QStringList piene;
    for (const QString& p : parti)
        if (!p.isEmpty())
            piene << p;
    return piene.join(QLatin1String(" AND "));
}

QString SqlGrigliaMotoriduttori(const QString& tabella, const QString& campi, const QString& condizione)
{
    return CLasseDataBase::CreaSQLWhereOrderNODISTINCT(tabella, campi, condizione, QStringLiteral("n2 ASC"));
}

QString SqlGrigliaRiduttori(const QString& tabella, const QString& campi, const QString& condizione, bool filtrata)
{
    // The filtered flag alone decides the order, whatever the condition; an empty condition
    // matters only for the whole list, where it selects the builder without WHERE.
    if (filtrata)
        return CLasseDataBase::CreaSQLWhereOrderNODISTINCT(tabella, campi, condizione, QStringLiteral("i ASC"));
    if (condizione.isEmpty())
        return CLasseDataBase::CreaSQLNODISTICT(tabella, campi);
    return CLasseDataBase::CreaSQLWhereNODISTINCT(tabella, campi, condizione);
}

std::vector<LayoutColonna> ImpostaGrid(const QStringList& intestazioni, const QString& polarita, const QString& serie)
{
    // Every polarity text other than "2/4/6" counts as two-speed.
    const bool dueVelocita = polarita != QLatin1String("2/4/6");
    std::vector<LayoutColonna> layout;
    for (const QString& nome : intestazioni) {
        LayoutColonna c;
        // Two-speed grids start from half width. The tests below run in order and a later match
        // overrides an earlier one, so the hiding tests must stay last.
        c.larghezza = dueVelocita ? 490 : 980;
        if (nome.contains(QLatin1String("Campo"), Qt::CaseInsensitive)) {
            c.intestazioneVuota = true;
            c.larghezza = 490;
        }
        if (UgualeUno(nome, {"Motpam", "Motcom"}))
            c.larghezza = 1350;
        // These columns get full width back in a two-speed grid: the two type columns, named after
        // the series, and i and Rn2.
        if (dueVelocita
            && (nome.compare(serie, Qt::CaseInsensitive) == 0 || nome.compare(serie + u'1', Qt::CaseInsensitive) == 0
                || UgualeUno(nome, {"i", "Rn2"})))
            c.larghezza = 980;
        if (UgualeUno(nome, {"Rendimento", "SM", "P"}))
            c.larghezza = 0;
        // The prime marks the second speed's column, which is a name of its own and is not caught
        // by the test above.
        if (dueVelocita && Uguale(nome, QLatin1String("Rendimento'")))
            c.larghezza = 0;
        layout.push_back(c);
    }
    return layout;
}

std::vector<LayoutColonna> ImpostaGridPAM_HS(const QStringList& intestazioni)
{
    std::vector<LayoutColonna> layout;
    for (const QString& nome : intestazioni) {
        // A column that matches no test keeps the default width of 980 twips.
        LayoutColonna c;
        if (nome.contains(QLatin1String("Campo"), Qt::CaseInsensitive)) {
            c.intestazioneVuota = true;
            c.larghezza = 490;
        }
        if (Uguale(nome, QLatin1String("Vuoto")))
            c.larghezza = 3090;
        if (UgualeUno(nome, {"Motpam", "Motcom"}))
            c.larghezza = 1350;
        // Matched by part of the name because the input speed follows, as in "Rn2_1400"; Rn1
        // columns keep the default width.
        if (nome.contains(QLatin1String("Rn2_"), Qt::CaseInsensitive))
            c.larghezza = 1100;
        // These fields stay in the result, where a selected row can be read, but take no room in
        // the grid.
        if (UgualeUno(nome, {"Rendimento", "SM", "P", "PAM", "RD", "PAM_DEF", "PAM B5", "PAM B14"}))
            c.larghezza = 0;
        layout.push_back(c);
    }
    return layout;
}

std::vector<CellaIntestazione> CelleIntestazioneInLingua(const QStringList& intestazioni,
                                                         const std::vector<LayoutColonna>& layout, const QString& serie,
                                                         const QString& tipoIngresso)
{
    const auto serieUguale = [&serie](const QString& nome, const QString& coda) {
        // The empty series is ruled out first; otherwise an empty heading would pass for a type
        // column.
        return !serie.isEmpty() && nome.compare(serie + coda, Qt::CaseInsensitive) == 0;
    };
    const bool compatto = tipoIngresso == QLatin1String("S");
    const bool iec = tipoIngresso == QLatin1String("P");
    std::vector<CellaIntestazione> celle;
    int x = 0;
    // Stops at the shorter of the two lists, so a layout made for fewer columns is not read past
    // its end.
    for (qsizetype c = 0; c < intestazioni.size() && c < static_cast<qsizetype>(layout.size()); ++c) {
        const int larghezza = layout[static_cast<size_t>(c)].larghezza;
        // A hidden column takes no room, so x does not move: with widths 980, 0 and 1350 the third
        // column starts at 980.
        if (larghezza <= 0)
            continue;
        const QString nome = intestazioni[c].section(u'_', 0, 0);
        CellaIntestazione cella{x, larghezza, {}, false};
        if (Uguale(nome, QLatin1String("Motcom"))) {
            // Series KZ has no compact motor: the column holds the IEC motor of the
            // worm gear unit without pre-stage.
            cella.chiave = serie == QLatin1String("KZ") ? QStringLiteral("FORM1 GRIGLIA MOTPAM")
                                                        : QStringLiteral("FORM1 GRIGLIA MOTCOM");
            cella.spenta = iec;
        } else if (Uguale(nome, QLatin1String("Motpam"))) {
            cella.chiave = QStringLiteral("FORM1 GRIGLIA MOTPAM");
            cella.spenta = compatto;
        } else if (Uguale(nome, QLatin1String("size"))) {
            cella.chiave = QStringLiteral("FORM1 GRIGLIA TIPO");
        } else if (serieUguale(nome, {}) || serieUguale(nome, QStringLiteral("1"))) {
            cella.chiave = QStringLiteral("FORM1 GRIGLIA TIPO");
            // The column named after the series belongs to the compact kind and is greyed for P;
            // the one with "1" added belongs to the IEC kind and is greyed for S.
            cella.spenta = serieUguale(nome, {}) ? iec : compatto;
        }
        // Columns without a key give no cell, yet their width is still added below so that the
        // following cells fall in the right place.
        if (!cella.chiave.isEmpty())
            celle.push_back(cella);
        x += larghezza;
    }
    return celle;
}

QString FileIntestazioneMotoriduttori(const QString& tipoIngresso, const QString& polarita, const QString& serie)
{
    const bool due = polarita != QLatin1String("2/4/6");
    const bool kz = serie == QLatin1String("KZ");
    // The parts are appended in a fixed order: a two-speed KZ grid for kind S uses
    // "RigaFissaIntegrato2PKZ.bmp". For kind P the series makes no difference.
    if (tipoIngresso == QLatin1String("S"))
        return QLatin1String("RigaFissaIntegrato") + QLatin1String(due ? "2P" : "") + QLatin1String(kz ? "KZ" : "")
               + QLatin1String(".bmp");
    if (tipoIngresso == QLatin1String("P"))
        return due ? QStringLiteral("RigaFissaIEC2P.bmp") : QStringLiteral("RigaFissaIEC.bmp");
    return {};
}

QString FileIntestazioneRiduttori(const QString& tipoIngresso, bool filtrata, bool perCoppia)
{
    QString radice;
    if (tipoIngresso == QLatin1String("PAM"))
        radice = QStringLiteral("RIGAPAM");
    else if (tipoIngresso == QLatin1String("HS"))
        radice = QStringLiteral("RIGAHS");
    else
        return {};
    // perCoppia counts only when filtered. A typed torque takes the KW picture, since power is
    // then the computed column: HS gives "RIGAHSKW.BMP".
    if (filtrata)
        radice += perCoppia ? QLatin1String("KW") : QLatin1String("M2");
    return radice + QLatin1String(".BMP");
}

QString DidascaliaColonnaGriglia(const QString& campo, const QString& serie)
{
    // "n2_1400", "M260", "Fs'" name the quantity before the input speed, the 60 Hz
    // mark or the second speed's prime.
    QString nome = campo.section(u'_', 0, 0);
    // The prime goes before the "60" test, so that "M260'" is first cut to "M260" and then to
    // "M2".
    nome.remove(u'\'');
    // The length test keeps a name that is just "60" from becoming empty.
    if (nome.endsWith(QLatin1String("60")) && nome.size() > 2)
        nome.chop(2);
    const QString tipo = LeggiTestoBreve(QStringLiteral("FORM1 GRIGLIA TIPO"), false);
    const bool colonnaSerie = !serie.isEmpty() && (nome.compare(serie, Qt::CaseInsensitive) == 0
                                                   || nome.compare(serie + u'1', Qt::CaseInsensitive) == 0);
    if (Uguale(nome, QLatin1String("size")) || colonnaSerie)
        return tipo;
    if (Uguale(nome, QLatin1String("Motcom")))
        return LeggiTestoBreve(serie == QLatin1String("KZ") ? QStringLiteral("FORM1 GRIGLIA MOTPAM")
                                                            : QStringLiteral("FORM1 GRIGLIA MOTCOM"),
                               false);
    if (Uguale(nome, QLatin1String("Motpam")))
        return LeggiTestoBreve(QStringLiteral("FORM1 GRIGLIA MOTPAM"), false);
    static const struct {
        const char* nome;
        const char* didascalia;
    } grandezze[] = {{"n2", "n2 [min⁻¹]"}, {"n1", "n1 [min⁻¹]"}, {"M2", "M2 [Nm]"}, {"Fs", "fs"},
                     {"i", "i"},           {"Rn2", "Rn2 [N]"},    {"Rn1", "Rn1 [N]"}, {"kW1", "P1 [kW]"}};
    // The captions hold superscript characters, so they are read as UTF-8, while the names are
    // plain ASCII. A computed column is found by its alias, such as kW1 or Fs.
    for (const auto& g : grandezze)
        if (Uguale(nome, QLatin1String(g.nome)))
            return QString::fromUtf8(g.didascalia);
    // Reached by spacers such as Campo6 and by hidden columns such as SM or RD, which therefore
    // show no caption.
    return {};
}
