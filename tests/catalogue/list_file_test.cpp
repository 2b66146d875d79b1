// The list files of the sample catalogue: the working list's layout, the rows the
// summary and the quotation need, and rows that read back to the very selection they
// were written from.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

#include "selection_state/application_record.h"
#include "common/test_support.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "lettura_catalogo.h"
#include "lists.h"
#include "selection_state/records.h"
#include "selection_state/saved_list.h"
#include "selection_state/snapshot.h"
#include "startup/startup.h"

namespace {

// The sources are parsed on the first call and shared by the tests of this process, so they are
// handed out const.
const SorgentiListe& Sorgenti()
{
    static const SorgentiListe s = LeggiSorgentiListe(QDir(QStringLiteral(LUNAR_DATA_DIR "/lists")));
    return s;
}

QString NelCatalogo(const QString& nome)
{
    return QDir(CartellaCatalogo()).filePath(nome);
}

// Paths relative to the catalogue folder. The table of cases below keeps references to these
// strings, which works because they live as long as the program.
const QString EsempioLista = QStringLiteral("Liste/Esempio lista.mdb");
const QString ListaOfferta = QStringLiteral("Liste/Lista offerta.mdb");
const QString Lista60 = QStringLiteral("Liste/Lista 60 Hz.mdb");

TEST(FileLista, HannoLaStrutturaDellaListaDiLavoroERigheNumerate)
{
    // Folds the whole schema into one text, so two files compare equal only when their CREATE
    // statements match to the letter. An entry with no SQL, such as an automatic index, makes its
    // concatenation NULL, and group_concat skips it.
    const auto schema = [](const QString& file) {
        return Scalare(file, QStringLiteral("SELECT group_concat(type || name || sql, ';') FROM sqlite_master")).toString();
    };
    const QString lavoro = NelCatalogo(QStringLiteral("SaveSelezioni.mdb"));
    // Scalare returns a null value for a file it cannot read, which turns into an empty text.
    // Without this check two unreadable files would pass as having the same schema.
    ASSERT_FALSE(schema(lavoro).isEmpty());
    EXPECT_EQ(Scalare(lavoro, QStringLiteral("SELECT count(*) FROM SaveSelezioni")).toInt(), 0);
    // The number of list sources is fixed here, so adding or removing one means changing it too.
    ASSERT_EQ(Sorgenti().liste.size(), 4);
    for (const ListaSorgente& lista : Sorgenti().liste) {
        SCOPED_TRACE(lista.file.toStdString());
        const QString file = NelCatalogo(lista.file);
        EXPECT_EQ(schema(file), schema(lavoro));
        const TabellaLetta t = LeggiTabella(file, QStringLiteral("SaveSelezioni"));
        // A fatal check, because the loop below would otherwise pair rows with a wrong count. Row
        // i of the table stands for source line i of the list.
        ASSERT_EQ(t.righe.size(), static_cast<size_t>(lista.righe.size()));
        for (size_t i = 0; i < t.righe.size(); ++i) {
            // The stored list name is the same word as its column; the round trip below looks the
            // rows up under that name.
            EXPECT_EQ(t.Valore(i, QStringLiteral("NomeLista")).toString(), QStringLiteral("NomeLista"));
            // Numbering starts at 1 without gaps: the row at index 0 holds 1. LeggiRigaLista is
            // called with these numbers.
            EXPECT_EQ(t.Valore(i, QStringLiteral("NumSelezione")).toInt(), static_cast<int>(i + 1));
            // These two columns are taken by position, so inserting a column before them breaks
            // the check. Only the joined text is compared, not where it is split.
            EXPECT_EQ(t.righe[i][8].toString() + t.righe[i][9].toString(), QStringLiteral("Estra3V2.0"));
            // A quotation's quantity: a whole number of pieces in plain digits, as a
            // customer orders them ("1.000" would read as one piece or a thousand).
            const QString quantita = t.Valore(i, QStringLiteral("Quantita")).toString();
            // toInt clears the flag for text that is not a plain integer: "1.000" and an empty
            // text fail here, while "12" gives 12. The flag is needed since a failed conversion
            // returns 0 without further notice.
            bool numero = false;
            const int pezzi = quantita.toInt(&numero);
            EXPECT_TRUE(numero && pezzi >= 1 && pezzi <= 500) << "row " << i + 1 << ": " << quantita.toStdString();
        }
    }
}

// What the summary, the document pages and the quotation must find in the sample lists.
TEST(FileLista, ContengonoLeRigheCheServonoAlleStampe)
{
    // One requirement on one file: a WHERE condition and the least number of rows that must
    // satisfy it. The first field only names the case in a failure.
    struct Caso {
        const char* cosa;
        const QString& file;
        const char* condizione;
        int almeno;
    };
    // Option columns hold items parted by slashes. Wrapping the column in slashes matches a whole
    // item wherever it stands: "PS/RB" becomes "/PS/RB/" and contains "/RB/", while "RBX" becomes
    // "/RBX/" and does not. In the packed columns a leading " |" is a blank first element. The
    // condition "1" holds for each row, so that case counts the whole list. In the accessory
    // pattern char(10, 13) is a line feed followed by a carriage return, and the underscore asks
    // for at least one character after them.
    const Caso casi[] = {
        {"compact gearmotor", EsempioLista, "TipoSelezione = 'Normale' AND TipoIngresso = 'S' AND Motore <> ''", 1},
        {"IEC gearmotor", EsempioLista, "TipoSelezione = 'Normale' AND TipoIngresso = 'P' AND Motore <> ''", 1},
        {"gear unit with adapter", EsempioLista, "TipoSelezione = 'Normale' AND TipoIngresso = 'PAM'", 1},
        {"gear unit with input shaft", EsempioLista, "TipoSelezione = 'Normale' AND TipoIngresso = 'HS'", 1},
        {"application, a packed column of 60 or more, an empty first element",
         EsempioLista,
         "TipoSelezione = 'Applicazione' AND NumeroApplicazione BETWEEN 1 AND 14 "
         "AND max(length(ListeApplicazione1), length(ListeApplicazione2), length(ListeApplicazione3)) >= 60 "
         "AND (substr(ListeApplicazione2, 1, 2) = ' |' OR substr(ListeApplicazione3, 1, 2) = ' |')",
         1},
        {"quick selection", EsempioLista, "TipoSelezione = 'Veloce'", 1},
        {"series A with accessories", EsempioLista, "Serie = 'A' AND DescrizioniAccessori <> ''", 1},
        {"series KZ with accessories", EsempioLista, "Serie = 'KZ' AND DescrizioniAccessori <> ''", 1},
        {"series F with accessories", EsempioLista, "Serie = 'F' AND DescrizioniAccessori <> ''", 1},
        {"torque limiter", EsempioLista, "Limitatore <> ''", 1},
        {"RB option", EsempioLista, "'/' || OpzioniRiduttore || '/' LIKE '%/RB/%'", 1},
        {"brake motor with PS, RC and U1", EsempioLista,
         "Esecuzione = 'Autofrenante' AND '/' || OpzioniMotore || '/' LIKE '%/PS/%' "
         "AND '/' || OpzioniMotore || '/' LIKE '%/RC/%' AND '/' || OpzioniMotore || '/' LIKE '%/U1/%'",
         1},
        {"adapter note", EsempioLista, "NotaAdattatore <> ''", 1},
        {"rows of several print sheets", ListaOfferta, "1", 40},
        {"code of more than 21 characters", ListaOfferta, "length(Estra2) > 21", 1},
        {"designation without line feed", ListaOfferta, "instr(Designazione, char(10)) = 0", 1},
        {"designation with its accessory line", ListaOfferta, "Designazione LIKE '%' || char(10, 13) || '_%'", 1},
        {"60 Hz gearmotor, its motor marked PN", Lista60,
         "FrequenzaRete = '60' AND TipoIngresso IN ('S', 'P') AND Designazione LIKE '% PN%'", 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        const QVariant n = Scalare(NelCatalogo(c.file), QStringLiteral("SELECT count(*) FROM SaveSelezioni WHERE ")
                                                            + QString::fromUtf8(c.condizione));
        // count(*) yields a row even when nothing matches, so an invalid value means the query
        // itself did not run, for example over a misspelt column. That is kept apart from a count
        // that is too low.
        ASSERT_TRUE(n.isValid());
        EXPECT_GE(n.toInt(), c.almeno);
    }
}

// The working records as far as a saved row can hold them, and the snapshot that
// packs them (which also covers the application results).
struct Selezione {
    // The members are filled by position in Attuale, so their order here and in its braces must
    // change together. They are held by value: resetting or reloading the globals does not alter a
    // Selezione already taken.
    RecStatoSelezione stato;
    RecSelezione riga;
    RecConfigMotore motore;
    QString montaggio;
    QString morsettiera;
    std::array<QString, 11> opzioni;
    std::array<QString, 6> descrizioni;
    std::array<QString, 6> codici;
    QString nota;
    qint16 daApplicazione = 0;
    RecApplicazione applicazione;
    RecIstantaneaSelezione istantanea;

    static Selezione Attuale()
    {
        // The snapshot is packed first because the last member copies it; otherwise it would
        // describe an earlier state of the records. The call therefore also replaces the global
        // IstantaneaSelezione, so a snapshot just read from a row must be checked before Attuale
        // is called.
        CreaIstantaneaSelezione();
        return {StatoSelezione, RigheSelezione[1], ConfigMotore, PosizioneMontaggio, PosizioneMorsettiera,
                OpzioniRiduttore, DescrizioniAccessori, CodiciAccessori, NotaAdattatore, SelezioneDaApplicazione,
                ApplicazioneCorrente, IstantaneaSelezione};
    }
};

// Gives each test its own temporary copy of the databases, with the motor and language ones
// connected and the global selection state at its initial values. Tests connect a list themselves
// when they need one, and the catalogue's own files are not opened for writing by the fixture.
class RigheDellaLista : public ::testing::Test {
protected:
    void SetUp() override
    {
        // QFile::copy does not create folders, so the subfolder must exist before the lists are
        // copied.
        QDir().mkpath(cartella_.filePath(QStringLiteral("Liste")));
        for (const char* nome : {"Motori.mdb", "Lingue.mdb", "LunardestroA.mdb", "LunardestroC.mdb", "LunardestroF.mdb",
                                 "LunardestroS.mdb", "Lunardestrokz.mdb", "Liste/Esempio lista.mdb",
                                 "Liste/Lista offerta.mdb", "Liste/Lista lingue.mdb", "Liste/Lista 60 Hz.mdb"}) {
            const QString copia = cartella_.filePath(QString::fromLatin1(nome));
            ASSERT_TRUE(QFile::copy(NelCatalogo(QString::fromLatin1(nome)), copia)) << nome;
            // A copy takes over the permissions of its source, so a read-only catalogue file would
            // give a read-only copy.
            QFile(copia).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        // Separator and language are globals, set anew for each test so that it does not depend on
        // the one that ran before.
        SeparatoreDecimale = QStringLiteral(".");
        LinguaCorrente = LinguaItaliano;
        ImpostaValoriIniziali();
        Collega(DBMotori, QStringLiteral("Motori.mdb"));
        Collega(DBLingue, QStringLiteral("Lingue.mdb"));
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even after a fatal failure in SetUp, and not every test
        // connects all four, hence the question before disconnecting. It happens here because the
        // folder with the files is removed later, when the fixture is destroyed.
        for (CLasseDataBase* db : {&DBSaveSelezioni, &DBSerie, &DBMotori, &DBLingue})
            if (db->Collegato())
                db->Scollega();
        ResetStatoGlobaleSelezione();
    }
    // Points a database at its copy in the temporary folder and opens it; -1 is the result that
    // counts as success. ASSERT_EQ leaves only this helper, so the caller goes on to its next
    // statement.
    void Collega(CLasseDataBase& db, const QString& nome)
    {
        db.SetDataBaseName(cartella_.filePath(nome));
        ASSERT_EQ(db.Collega(), -1) << nome.toStdString();
    }

    // The folder is deleted with the fixture, so each test starts from fresh copies.
    QTemporaryDir cartella_;
    ServiziRegistrati servizi_;
};

// For each source line the selection is prepared in the globals and copied, then the row of the
// same number is read from the list file and compared twice. The first reading goes over the
// prepared records, the second over records that were reset, so a value that had merely stayed in
// memory shows up there.
TEST_F(RigheDellaLista, OgniRigaTornaAllaSelezioneDaCuiFuScritta)
{
    for (const ListaSorgente& lista : Sorgenti().liste) {
        // The lists share one database object, so each is disconnected at the end of its turn
        // before the next is connected.
        Collega(DBSaveSelezioni, lista.file);
        for (qint32 n = 1; n <= lista.righe.size(); ++n) {
            const VoceLista& voce = lista.righe.at(n - 1);
            SCOPED_TRACE(voce.origine.toStdString());
            // Without the reset, a line would inherit whatever the previous one set and this one
            // leaves out.
            ResetStatoGlobaleSelezione();
            PreparaRigaLista(voce, Sorgenti(), QDir(cartella_.path()));
            // Taken before the row is read, since reading overwrites the globals. It is not const
            // because two expected values are adjusted further down.
            Selezione scritta = Selezione::Attuale();

            // Read back over the very records: every field the row holds comes back as it was.
            ASSERT_TRUE(LeggiRigaLista(QStringLiteral("NomeLista"), n));
            // Compares the snapshot as the row gave it. It has to stand before the restore and
            // before the next Attuale, which packs the snapshot again, and before the expected
            // values are adjusted.
            EXPECT_EQ(IstantaneaSelezione, scritta.istantanea);
            RipristinaIstantaneaSelezione();
            // Written empty, these come back in the form a restore gives them.
            scritta.stato.ValoreRiservato = scritta.istantanea.ValoreRiservato = QStringLiteral("0");
            // Only an empty Tensione becomes "-50"; one that the line set must come back
            // unchanged.
            if (scritta.motore.Tensione.isEmpty())
                scritta.motore.Tensione = QStringLiteral("-50");
            // Attuale packs the snapshot again from the restored records, so comparing it below
            // checks unpacking and packing together.
            const Selezione letta = Selezione::Attuale();
            EXPECT_EQ(letta.stato, scritta.stato);
            EXPECT_EQ(letta.riga, scritta.riga);
            EXPECT_EQ(letta.motore, scritta.motore);
            EXPECT_EQ(letta.istantanea, scritta.istantanea);

            // Read back into a fresh program: the choices and the application come back whole.
            ResetStatoGlobaleSelezione();
            // The reset wiped what the first reading left, so the row is read again; the restore
            // then unpacks the snapshot and must follow it.
            ASSERT_TRUE(LeggiRigaLista(QStringLiteral("NomeLista"), n));
            RipristinaIstantaneaSelezione();
            // The torque-or-power choice is not put back: the replay reads it from the row.
            StatoSelezione.SelezionePerCoppia = scritta.stato.SelezionePerCoppia;
            // Taken after SelezionePerCoppia is put in, so that the snapshot packed here sees it.
            // The state, row and motor records are not compared one by one in this pass; the
            // snapshot stands for them.
            const Selezione nuova = Selezione::Attuale();
            EXPECT_EQ(nuova.istantanea, scritta.istantanea);
            EXPECT_EQ(nuova.montaggio, scritta.montaggio);
            EXPECT_EQ(nuova.morsettiera, scritta.morsettiera);
            EXPECT_EQ(nuova.opzioni, scritta.opzioni);
            EXPECT_EQ(nuova.descrizioni, scritta.descrizioni);
            EXPECT_EQ(nuova.codici, scritta.codici);
            EXPECT_EQ(nuova.nota, scritta.nota);
            EXPECT_EQ(nuova.daApplicazione, scritta.daApplicazione);
            EXPECT_EQ(nuova.applicazione, scritta.applicazione);
        }
        DBSaveSelezioni.Scollega();
    }
    // A message raised while lines were prepared or rows read fails the test, even when the values
    // agree; the texts are joined to show which.
    EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(u'|').toStdString();
}

// A list source that asks for what the catalogue does not offer stops the build at its line.
TEST_F(RigheDellaLista, UnaRigaCheIlCatalogoNonOffreFermaLaGenerazione)
{
    // A source line and a fragment of the message that must refuse it. A line is meant to fail for
    // its own reason, so the fragment matters as much as the failure: i=68.8 is refused with "is
    // not in", while the neighbouring lines for the same unit keep i=68.9 and are refused for
    // another argument.
    const struct {
        const char* riga;
        const char* perche;
    } casi[] = {
        {"riga Normale serie=C ingresso=P potenza=1.1 unita=C713_ i=68.9 motore=HT90S4 forma=UH colore=blu",
         "unknown option"},
        {"riga Normale serie=C ingresso=P potenza=1.1 unita=C713_ i=68.8 motore=HT90S4 forma=UH", "is not in"},
        {"riga Normale serie=C ingresso=P potenza=1.1 unita=C713_ i=68.9 motore=HT90S4 forma=UH opzioni=RB",
         "not offered"},
        {"riga Normale serie=C ingresso=P potenza=1.1 unita=C713_ i=68.9 motore=HT90S4 forma=UH opzionimotore=CF",
         "not offered"},
        {"riga Normale serie=C ingresso=P potenza=1.1 unita=C713_ i=68.9 motore=HT90S4 forma=UH tensione=110",
         "not offered"},
        {"riga Normale serie=C ingresso=PAM unita=C412_ i=5 forma=UF adattatore=112", "not offered"},
        {"riga Normale serie=A ingresso=P potenza=0.75 unita=A603_ i=45 motore=HT80B4 forma=H flangia=A", "no flange"},
        {"riga Normale serie=C ingresso=HS unita=C412_ i=5 forma=UF limitatore=L1", "no torque limiter"},
        // A gear unit the wizard's grid does not list for the typed torque or power: its
        // rating outside the band around value x fs, or not above 0.8 x value; in series
        // KZ a size that grid never lists; a typed n2 the requirement does not offer.
        {"riga Normale serie=A ingresso=PAM unita=A402_ i=6.3 p1=0.75 forma=S fs=1.4 n2=222.2", "wizard's grid"},
        {"riga Normale serie=S ingresso=PAM unita=S402_ i=10 coppia=40 forma=P", "wizard's grid"},
        {"riga Normale serie=KZ ingresso=HS unita=\"KZ 44_\" i=15 coppia=90 forma=FA", "wizard's grid"},
        {"riga Normale serie=KZ ingresso=HS unita=\"KZR 44_\" i=18 forma=FA", "wizard's grid"},
        {"riga Normale serie=C ingresso=PAM unita=C412_ i=5 coppia=120 fs=1.1 forma=UF adattatore=80 n2=100",
         "n2=100 is not offered"},
        // Choices no window of the program offers: an output form the unit's labels do
        // not list, a separate brake supply outside the motor tab's 12 to 1000 V, 60 Hz
        // for a gear unit or a two-speed motor, a duty the service-factor help does not
        // record, a service factor or quantity the boxes refuse.
        {"riga Normale serie=S ingresso=P potenza=0.18 unita=S203_ i=71 motore=HT63C4 forma=FC", "forma=FC is not offered"},
        {"riga Normale serie=C ingresso=P potenza=0.18 unita=C302_ i=10.7 motore=HT63B4 forma=ZZ", "forma=ZZ is not offered"},
        {"riga Normale serie=A ingresso=PAM unita=A402_ i=7.1 forma=UH", "forma=UH is not offered"},
        {"riga Normale serie=S ingresso=P potenza=0.37 unita=S402_ i=35.5 motore=HT71B4 forma=FA", "forma=FA is not offered"},
        {"riga Normale serie=C ingresso=P potenza=0.18 unita=C302_ i=10.7 motore=HT63B4 forma=UP freno=FD "
         "alimentazione=\"5 SD\"",
         "alimentazione=5 SD is not a supply"},
        {"riga Normale serie=C ingresso=P potenza=0.18 unita=C302_ i=10.7 motore=HT63B4 forma=UP freno=FA "
         "alimentazione=\"2000 SA\"",
         "alimentazione=2000 SA is not a supply"},
        {"riga Normale serie=C ingresso=P potenza=0.18 unita=C302_ i=10.7 motore=HT63B4 forma=UP freno=FD "
         "alimentazione=\"-24 SD\"",
         "alimentazione=-24 SD is not a supply"},
        {"riga Normale serie=C ingresso=P potenza=0.18 unita=C302_ i=10.7 motore=HT63B4 forma=UP freno=FD "
         "alimentazione=\"24.5 SD\"",
         "alimentazione=24.5 SD is not a supply"},
        {"riga Normale serie=C ingresso=HS unita=C412_ i=5 forma=UF frequenza=60", "frequenza=60 is not offered"},
        {"riga Normale serie=S ingresso=S poli=2/4 potenza=\"1.1 / 0.75\" unita=S502_ i=63 motore=M4A2/4 forma=P "
         "frequenza=60",
         "pole set 2/4/6 only"},
        {"riga Normale serie=C ingresso=P potenza=0.18 unita=C302_ i=10.7 motore=HT63B4 forma=UP frequenza=55",
         "frequenza=55 is not offered"},
        {"riga Normale serie=C ingresso=P potenza=0.18 unita=C302_ i=10.7 motore=HT63B4 forma=UP carico=2 ore=8",
         "go together"},
        {"riga Normale serie=C ingresso=P potenza=0.18 unita=C302_ i=10.7 motore=HT63B4 forma=UP carico=3 ore=8 "
         "avviamenti=10",
         "carico=3 is not offered"},
        {"riga Normale serie=C ingresso=P potenza=0.18 unita=C302_ i=10.7 motore=HT63B4 forma=UP carico=1 ore=12 "
         "avviamenti=10",
         "ore=12 is not offered"},
        {"riga Normale serie=C ingresso=P potenza=0.18 unita=C302_ i=10.7 motore=HT63B4 forma=UP carico=1 ore=8 "
         "avviamenti=0",
         "avviamenti=0 is not"},
        {"riga Normale serie=C ingresso=P potenza=0.18 unita=C302_ i=10.7 motore=HT63B4 forma=UP fs=0", "fs=0 is not"},
        {"riga Normale serie=C ingresso=P potenza=0.18 unita=C302_ i=10.7 motore=HT63B4 forma=UP fs=25", "fs=25 is not"},
        {"riga Normale serie=C ingresso=P potenza=0.18 unita=C302_ i=10.7 motore=HT63B4 forma=UP quantita=0",
         "quantita=0 is not"},
        {"riga Normale serie=C ingresso=P potenza=0.18 unita=C302_ i=10.7 motore=HT63B4 forma=UP quantita=1.5",
         "quantita=1.5 is not"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        // A new folder for each case, so the reader finds just the one source file written below.
        QTemporaryDir sorgente;
        QFile file(sorgente.filePath(QStringLiteral("prova.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("lista \"Liste/Prova.mdb\"\n");
        file.write(c.riga);
        // Closing flushes the text to disk before the folder is read back.
        file.close();
        // Stands outside the try block: reading the sources must succeed for each case, even with
        // an unknown option, and the refusal has to come from PreparaRigaLista. An exception
        // thrown here would end the test as a failure.
        const SorgentiListe s = LeggiSorgentiListe(QDir(sorgente.path()));
        // The previous case stopped halfway through its preparation, so what it left in the
        // globals is cleared first.
        ResetStatoGlobaleSelezione();
        try {
            PreparaRigaLista(s.liste.front().righe.front(), s, QDir(cartella_.path()));
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            // Only std::runtime_error counts as a refusal; an exception of another kind passes
            // this handler and fails the test.
            const QString testo = QString::fromUtf8(e.what());
            // The message must open with the bare file name and line number, without the folder,
            // so that the faulty source line can be found.
            EXPECT_TRUE(testo.startsWith(QLatin1String("prova.txt:2: "))) << e.what();
            EXPECT_TRUE(testo.contains(QLatin1String(c.perche))) << e.what();
        }
    }
}

} // namespace
