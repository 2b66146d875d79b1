/*
 * Copies the sample catalogue into a temporary folder once per suite, connects the global
 * databases to the copies, and puts the global selection state back to a known start around each
 * test. The suite setup has to run first, because the folder and the language and motor
 * connections come from it. A test can then restore a row of a list file, which fills the same
 * globals and rebuilds the designations from them. The remaining helpers read language texts or
 * search the texts of a finished page.
 */
#include "fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "selection_state/application_record.h"
#include "drawings/position_drawings.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "startup/startup.h"
#include "selection_state/designations.h"
#include "selection_state/motor_data.h"
#include "selection_state/records.h"
#include "selection_state/saved_list.h"
#include "selection_state/snapshot.h"

namespace {

// Created by the suite setup and reset by its teardown; Cartella() dereferences it, so that path
// can be asked for only between the two.
std::unique_ptr<QTemporaryDir> cartella;

void Collega(CLasseDataBase& db, const QString& file)
{
    // An open connection is closed first, so one global can move from list file to list file
    // between tests.
    if (db.Collegato())
        db.Scollega();
    db.SetDataBaseName(PagineCatalogo::Cartella() + file);
    // Collega() reports success as -1, so a plain truth test would not say what is meant here.
    ASSERT_EQ(db.Collega(), -1) << file.toStdString();
}

} // namespace

void PagineCatalogo::SetUpTestSuite()
{
    cartella = std::make_unique<QTemporaryDir>();
    // QFile::copy creates no folders, so "Liste" must exist before the two list files are copied
    // into it.
    QDir().mkpath(cartella->filePath(QStringLiteral("Liste")));
    for (const char* nome : {"Motori.mdb", "Lingue.mdb", "LunardestroA.mdb", "LunardestroC.mdb", "LunardestroF.mdb",
                             "LunardestroS.mdb", "Lunardestrokz.mdb", "Liste/Esempio lista.mdb",
                             "Liste/Lista offerta.mdb", "Condizioni standard.txt", "Offerta dettagliata.txt",
                             "Nota vuota.txt"}) {
        const QString copia = cartella->filePath(QString::fromLatin1(nome));
        ASSERT_TRUE(QFile::copy(QDir(CartellaCatalogo()).filePath(QString::fromLatin1(nome)), copia)) << nome;
        // QFile::copy carries the source's permissions over; a read-only sample would otherwise
        // give a copy that cannot be opened for writing.
        QFile(copia).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    PathDataBase = Cartella();
    Collega(DBLingue, QStringLiteral("Lingue.mdb"));
    Collega(DBMotori, QStringLiteral("Motori.mdb"));
}

void PagineCatalogo::TearDownTestSuite()
{
    // The connections are closed before the folder is removed, so no database still holds a file
    // in it. The list and series databases are open just when a test connected them, hence the
    // check.
    for (CLasseDataBase* db : {&DBSaveSelezioni, &DBSerie, &DBMotori, &DBLingue})
        if (db->Collegato())
            db->Scollega();
    PathDataBase.clear();
    cartella.reset();
}

void PagineCatalogo::SetUp()
{
    ResetStatoGlobaleSelezione();
    FileDisegnoPosizione.clear();
    FileDisegnoLubrificante.clear();
    QuantitaLubrificante.clear();
    LegendaTappi.clear();
    LivelliTappi.clear();
    SeparatoreDecimale = QStringLiteral(".");
    LinguaCorrente = LinguaItaliano;
}

void PagineCatalogo::TearDown()
{
    // A message recorded during a test fails it here, so a test that expects one must clear
    // servizi_.messaggi before it ends.
    ResetStatoGlobaleSelezione();
    EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(u'|').toStdString();
}

QString PagineCatalogo::Cartella()
{
    return cartella->path() + QLatin1Char('/');
}

// The steps depend on each other: the list row is read first, then its snapshot restored, then the
// series database connected, and the designations come last because they are built from the loaded
// row.
void PagineCatalogo::RipristinaRiga(const QString& lista, int n)
{
    ResetStatoGlobaleSelezione();
    Collega(DBSaveSelezioni, lista);
    ASSERT_TRUE(LeggiRigaLista(QStringLiteral("NomeLista"), n)) << lista.toStdString() << " " << n;
    RipristinaIstantaneaSelezione();
    DividiCoppia(StatoSelezione.Potenza, StatoSelezione.PotenzaPrimaPolarita, StatoSelezione.PotenzaSecondaPolarita);
    // A power such as "3/1.5" holds two values, which DividiCoppia() has just split, so the single
    // Kw1 gets 0; a text without a slash is converted to its number.
    RigheSelezione[1].Kw1 = StatoSelezione.Potenza.contains(u'/') ? 0 : ConvertiNumero(StatoSelezione.Potenza);
    ASSERT_EQ(CollegaDBSerie(IstantaneaSelezione.Serie), -1);
    CaricaRigaSelezione(1);
    // Motor data is loaded for inputs S and P alone. Success is any result but 0 here, unlike the
    // -1 of the connections.
    if (StatoSelezione.TipoIngresso == QLatin1String("S") || StatoSelezione.TipoIngresso == QLatin1String("P")) {
        ASSERT_NE(CaricaDatiTecMotore(ConfigMotore), 0);
    }
    RigheSelezione[1].Valida = -1;
    CreaDesignazioneRiduttore();
    CreaDesignazioneMotore();
}

void PrintTo(const QString& testo, std::ostream* os)
{
    *os << '"' << testo.toStdString() << '"';
}

QString Msg(const char* chiave)
{
    return LeggiMessaggio(QString::fromLatin1(chiave), false);
}

QString Breve(const char* chiave)
{
    return LeggiTestoBreve(QString::fromLatin1(chiave), false);
}

QString Frase(const char* chiave)
{
    return LeggiFrase(QString::fromLatin1(chiave), false);
}

::testing::AssertionResult TestoIn(const PaginaDocumento& pagina, const QString& testo, QPoint punto,
                                   const FontPagina& font)
{
    for (const ElementoPagina* e : pagina.Testi()) {
        // The same text may stand in several places, so a match in the wrong place does not end
        // the search.
        if (e->testo != testo)
            continue;
        // The default font has an empty face, which makes any font acceptable.
        if (e->punto == punto && (font.faccia.isEmpty() || e->font == font))
            return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "\"" << testo.toStdString() << "\" not at (" << punto.x() << ", "
                                         << punto.y() << ")" << (font.faccia.isEmpty() ? "" : " in its font")
                                         << "; the page holds:\n"
                                         << Elenco(pagina);
}

int YDi(const PaginaDocumento& pagina, const QString& testo)
{
    const ElementoPagina* e = pagina.Testo(testo);
    if (!e) {
        ADD_FAILURE() << "no \"" << testo.toStdString() << "\" on the page:\n" << Elenco(pagina);
        // The failure is not fatal, so the caller still needs a number to go on with.
        return 1;
    }
    return e->punto.y();
}

std::string Elenco(const PaginaDocumento& pagina)
{
    std::string s;
    // A line looks like: (10, 20) Face 12/400 "Text", that is x, y, face, height and weight.
    for (const ElementoPagina* e : pagina.Testi())
        s += "  (" + std::to_string(e->punto.x()) + ", " + std::to_string(e->punto.y()) + ") " +
             e->font.faccia.toStdString() + " " + std::to_string(e->font.altezza) + "/" +
             std::to_string(e->font.peso) + " \"" + e->testo.toStdString() + "\"\n";
    return s;
}
