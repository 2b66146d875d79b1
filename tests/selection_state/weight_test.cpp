/*
 * Looks up gear-unit weights through LeggiPesoRiduttore against a few made-up table rows and
 * compares the returned text. The fixture registers the services and sets up a test database from
 * the statements of TabellePesi, then one test runs a table of cases over it. Series, input kind
 * and brake reach the function through the globals StatoSelezione and ConfigMotore, the rest as
 * arguments, so the globals must be set before the call. A result of "0" and an empty result mean
 * different things: a row without a usable weight, and no row found.
 */
#include "fixture.h"

#include "common/test_support.h"
#include "foundation/connections.h"
#include "selection_state/records.h"
#include "selection_state/weight.h"

namespace {

QStringList TabellePesi()
{
    QStringList t;
    for (const char* nome : {"TabCompatti_HT", "TabCompatti_HT_FA", "TabCompatti_HT_FD"})
        t << QStringLiteral("CREATE TABLE %1 (Tipo TEXT COLLATE NOCASE, Entrata TEXT COLLATE NOCASE, "
                            "Motore TEXT COLLATE NOCASE, KGUP REAL, KGUH REAL)")
                 .arg(QLatin1String(nome));
    // The compact weights differ by table and by column, so the answer shows where it was read: 18
    // can come from no other place than KGUH of the _FD table.
    t << QStringLiteral("INSERT INTO TabCompatti_HT VALUES ('C412', 'S1', 'M1A', 14.5, 15)")
      << QStringLiteral("INSERT INTO TabCompatti_HT_FA VALUES ('C412', 'S1', 'M1A', 16.5, 17)")
      << QStringLiteral("INSERT INTO TabCompatti_HT_FD VALUES ('C412', 'S1', 'M1A', 17.5, 18)")
      << QStringLiteral("CREATE TABLE TabPam (Tipo TEXT COLLATE NOCASE, Flangia INTEGER, "
                        "FormaCostruttiva TEXT COLLATE NOCASE, KGUP REAL, KGUF REAL, KGFA REAL)")
      << QStringLiteral("INSERT INTO TabPam VALUES ('C412', 71, 'B5', 12, NULL, NULL), "
                        "('C412', 71, 'B14', 12, NULL, NULL), ('KZ44', 71, 'B5', NULL, NULL, 21)")
      << QStringLiteral("CREATE TABLE TabHs (Tipo TEXT COLLATE NOCASE, KGUP REAL, KGUH REAL)")
      << QStringLiteral("INSERT INTO TabHs VALUES ('C412', 11, 11.5)");
    return t;
}

class PesoRiduttore : public StatoPulito {
protected:
    ServiziRegistrati servizi_;
    // Declared after servizi_, so it is built after the services and destroyed before them; keep
    // this order.
    DatabaseProva serie_{DBSerie, QStringLiteral("LunardestroC.mdb"), TabellePesi()};
};

struct Caso {
    const char* nome;
    const char* serie;
    const char* ingresso;
    const char* freno;
    const char* tipo;
    const char* codice;
    const char* taglia;
    const char* forma;
    const char* peso;
};

TEST_F(PesoRiduttore, TabellaEChiaviPerTipoDiIngresso)
{
    // The form picks the column: UP reads KGUP, UH reads KGUH, FA reads KGFA. UT has no column in
    // TabHs and UF meets a NULL, and both give "0".
    const Caso casi[] = {
        {"compact, no brake", "C", "S", "", "C412", "S1", "M1A", "UP", "14.5"},
        {"compact, AC brake", "C", "S", "FA", "C412", "S1", "M1A", "UP", "16.5"},
        {"compact, DC brake", "C", "S", "FD", "C412", "S1", "M1A", "UH", "18"},
        {"IEC gearmotor: frame number of the motor", "C", "P", "", "C412", "P71", "71B", "UP", "12"},
        {"adapter", "C", "PAM", "", "C412", "PAM", "71", "UP", "12"},
        {"KZ compact on the adapter table", "KZ", "S", "", "KZ44", "P71", "71", "FA", "21"},
        {"solid shaft: type only", "C", "HS", "", "C412", "HS", "ignored", "UH", "11.5"},
        {"no weight column for the form", "C", "HS", "", "C412", "HS", "", "UT", "0"},
        {"Null weight", "C", "PAM", "", "C412", "PAM", "71", "UF", "0"},
        {"no row", "C", "HS", "", "C999", "HS", "", "UP", ""},
        {"adapter not chosen", "C", "PAM", "", "C412", "PAM", "", "UP", ""},
        {"unknown input kind", "C", "X", "", "C412", "", "", "UP", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        StatoSelezione.Serie = QString::fromLatin1(c.serie);
        StatoSelezione.TipoIngresso = QString::fromLatin1(c.ingresso);
        ConfigMotore.Freno = QString::fromLatin1(c.freno);
        EXPECT_EQ(LeggiPesoRiduttore(QString::fromLatin1(c.tipo), QString::fromLatin1(c.codice),
                                     QString::fromLatin1(c.taglia), QString::fromLatin1(c.forma)),
                  QString::fromLatin1(c.peso));
    }
    // Checked once after the loop: a missing row or an unknown input kind must give an empty text
    // without telling the user.
    EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(u'|').toStdString();
}

} // namespace
