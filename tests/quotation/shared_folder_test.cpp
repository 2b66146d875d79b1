// A catalogue installed where its users share the support folder (the address book,
// the notes) and folders where they share list files, PDFs and drawings: what another
// user puts there (a link to one of the user's own files, a named pipe, a journal only
// that user can read) neither turns the user's saves against the user's files nor
// stops the program, and is named with its owner; what the program puts there is the
// folder's group's to use too.
#include "common/quotation_fixture.h"

#include "common/other_user.h"

#include "document_pages/page.h"
#include "document_pages/pages.h"
#include "drawings/dxf_drawing.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/failure_report.h"
#include "foundation/tolerances.h"
#include "foundation/language.h"
#include "foundation/shared_entries.h"
#include "quotation/address_book.h"
#include "quotation/initial_notes.h"
#include "quotation/quotation_output.h"
#include "summary/list_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Segreto("the user's private text");

class CartellaCondivisa : public AmbienteOfferta {
protected:
    void SetUp() override
    {
        AmbienteOfferta::SetUp();
        RICHIEDI_ALTRO_UTENTE();
        // A catalogue the users installed in a folder they can all write.
        dati = CopiaCatalogo(QStringLiteral("Cat"));
        ASSERT_TRUE(ScriviImpostazione(ChiavePathData(), dati));
        ChiudiDataBase();
        CartellaNote.clear();
        ASSERT_TRUE(Avvia());
        supporto = dir.filePath(QStringLiteral("Talvex_support/"));
        ASSERT_EQ(DBClienti.DataBaseName(), supporto + QStringLiteral("DataClienti.mdb"));
        ASSERT_EQ(PreparaCartellaNote(), supporto);
        ASSERT_EQ(::chmod(QFile::encodeName(supporto).constData(), 0777), 0);
        casa = dir.filePath(QStringLiteral("casa/"));
        ASSERT_TRUE(QDir().mkpath(casa));
        ASSERT_EQ(::chmod(QFile::encodeName(casa).constData(), 0700), 0);
        servizi.messaggi.clear();
    }

    // A file of the user's own, open to no one else, that another user's link leads to.
    QString Privato(const QString& nome)
    {
        const QString file = casa + nome;
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Segreto);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return file;
    }

    QString Nota() const
    {
        return PercorsoNota(LeggiNota(QStringLiteral("Condizioni standard"))->NomeFile);
    }

    QString dati;
    QString supporto;
    QString casa;
};

bool NominaAltrui(const QString& messaggio, const QString& voce)
{
    return messaggio.contains(QDir::toNativeSeparators(voce)) && messaggio.contains(QStringLiteral("\"nobody\""));
}

} // namespace

// Each save of a file the user keeps, onto a name that another user made a link to a
// file of the user's: refused, naming the link and its owner; the user's file as it
// was, and nothing new in the user's home.
TEST_F(CartellaCondivisa, EverySaveRefusesAnotherUsersLinkInASharedFolder)
{
    const QString condivisa = dir.filePath(QStringLiteral("condivisa/"));
    ASSERT_TRUE(QDir().mkpath(condivisa + QStringLiteral("Liste")));
    for (const QString& cartella : {condivisa, condivisa + QStringLiteral("Liste")})
        ASSERT_EQ(::chmod(QFile::encodeName(cartella).constData(), 0777), 0);
    QDir().mkpath(QFileInfo(FileDxfLavoro()).absolutePath());
    {
        QFile lavoro(FileDxfLavoro());
        ASSERT_TRUE(lavoro.open(QIODevice::WriteOnly));
        lavoro.write("  0\nSECTION\n  0\nENDSEC\n  0\nEOF\n");
    }
    DocumentoOfferta lista;
    lista.lista = true;
    lista.totale = 1;
    const auto Lista = [this](const QString& file) {
        servizi.messaggi.clear();
        return SalvaFileLista(file) ? QString() : servizi.messaggi.value(0);
    };
    const struct {
        const char* nome;
        QString voce;
        bool nuovo; // the link leads to a name the user has no file under yet
        std::function<QString(const QString&)> salva;
    } casi[] = {
        {"a list file", condivisa + QStringLiteral("Liste/Lista cliente.mdb"), false, Lista},
        {"a list file under a new name", condivisa + QStringLiteral("Liste/Lista nuova.mdb"), true, Lista},
        {"a quotation in PDF", condivisa + QStringLiteral("offerta.pdf"), false,
         [&lista](const QString& file) {
             const EsitoUscita esito = SalvaOffertaPdf(lista, file);
             return esito.riuscito ? QString() : esito.errore;
         }},
        {"a drawing saved as", condivisa + QStringLiteral("disegno.dxf"), false,
         [](const QString& file) {
             QString errore;
             return EsportaFileDxf(file, &errore) ? QString() : errore;
         }},
        {"the shared note", Nota(), false,
         [](const QString&) {
             return SalvaNota(QStringLiteral("Condizioni standard"), QStringLiteral("new terms"), false,
                              QStringLiteral("Condizioni standard"))
                 .descrizione;
         }},
    };
    int n = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const QString privato = c.nuovo ? casa + QStringLiteral("nuovo-%1").arg(++n) : Privato(QString::number(++n));
        QFile::remove(c.voce);
        ASSERT_TRUE(CollegamentoAltrui(privato, c.voce));
        const QString detto = c.salva(c.voce);
        EXPECT_TRUE(NominaAltrui(detto, c.voce)) << detto.toStdString();
        EXPECT_TRUE(QFileInfo(c.voce).isSymLink());
        if (c.nuovo)
            EXPECT_FALSE(QFileInfo::exists(privato));
        else
            EXPECT_EQ(ContenutoFile(privato), Segreto);
    }
}

// A shared note that another user made a link to a private file of the user's, a
// second name of another user's file (where the system lets a user make one), or a named pipe:
// the composer does not show it, the quotation does not print it, nothing waits on the
// pipe; each says which file and whose.
TEST_F(CartellaCondivisa, ASharedNoteThatIsAnotherUsersLinkOrPipeIsNeitherShownNorWaitedOn)
{
    const QString nota = Nota();
    enum class Cosa { Collegamento, SecondoNome, Tubo };
    for (const Cosa cosa : {Cosa::Collegamento, Cosa::SecondoNome, Cosa::Tubo}) {
        const bool tubo = cosa == Cosa::Tubo;
        SCOPED_TRACE(static_cast<int>(cosa));
        ASSERT_TRUE(QFile::remove(nota));
        if (cosa == Cosa::SecondoNome) {
            ASSERT_EQ(::link(QFile::encodeName(Privato(QStringLiteral("nota"))).constData(),
                             QFile::encodeName(nota).constData()),
                      0);
            ASSERT_TRUE(DaiA(nota, AltroUtente, AltroUtente));
        } else {
            ASSERT_TRUE(tubo ? TuboAltrui(nota) : CollegamentoAltrui(Privato(QStringLiteral("nota")), nota));
        }
        const QString proprietario = QStringLiteral("nobody");
        const auto Nomina = [&](const QString& detto) {
            return detto.contains(QDir::toNativeSeparators(nota)) && detto.contains(u'"' + proprietario + u'"');
        };
        const SbloccoTubo sblocco(tubo ? nota : QString());
        QString testo;
        QString errore;
        EXPECT_FALSE(LeggiTestoNota(QFileInfo(nota).fileName(), testo, errore));
        EXPECT_TRUE(Nomina(errore)) << errore.toStdString();
        EXPECT_FALSE(testo.contains(QString::fromUtf8(Segreto)));

        DatiPagineOfferta pagina = DatiEsempio();
        pagina.FileNota = nota;
        const std::vector<PaginaDocumento> pagine =
            CreaPaginePresentazione(QStringLiteral("1/1"), QStringLiteral("05/06/2024"), pagina);
        ASSERT_FALSE(pagine.empty());
        EXPECT_TRUE(Nomina(pagine.front().errore)) << pagine.front().errore.toStdString();
        for (const PaginaDocumento& p : pagine)
            for (const ElementoPagina* e : p.Testi())
                EXPECT_FALSE(e->testo.contains(QString::fromUtf8(Segreto)));
        EXPECT_FALSE(sblocco.Sbloccato()) << "the program waited on the pipe";
    }
}

// The notes the program copies into the shared folder, and those it saves there, are
// the folder's group's to read and change, as the book is.
TEST_F(CartellaCondivisa, NotesPutIntoTheSharedFolderAreItsGroups)
{
    const gid_t gruppo = 100;
    ASSERT_EQ(::chown(QFile::encodeName(supporto).constData(), 0, gruppo), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(supporto).constData(), 02775), 0);
    for (const QString& nome : QDir(supporto).entryList({QStringLiteral("*.txt")}, QDir::Files))
        ASSERT_TRUE(QFile::remove(supporto + nome));
    CartellaNote.clear();
    PreparaCartellaNote();
    ASSERT_TRUE(SalvaNota(QStringLiteral("Consegna"), QStringLiteral("in 4 settimane"), true).Riuscito());
    const QStringList note = QDir(supporto).entryList({QStringLiteral("*.txt")}, QDir::Files);
    ASSERT_GE(note.size(), 3);
    for (const QString& nome : note) {
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(supporto + nome).constData(), &info), 0);
        EXPECT_EQ(info.st_gid, gruppo) << nome.toStdString();
        EXPECT_EQ(info.st_mode & 0060, 0060u) << nome.toStdString();
    }
}

// Another user's link in the book's place, leading to a book in the user's home: the
// user's addresses never go there. Told with its owner, the user goes on without the
// book or with a personal one.
TEST_F(CartellaCondivisa, AnotherUsersLinkAsTheSharedBookTakesNoAddress)
{
    const QString rubrica = DBClienti.DataBaseName();
    ChiudiDataBase();
    const QString propria = casa + QStringLiteral("DataClienti.mdb");
    ASSERT_TRUE(QFile::rename(rubrica, propria));
    ASSERT_TRUE(CollegamentoAltrui(propria, rubrica));
    const QByteArray prima = ContenutoFile(propria);
    for (const Risposta risposta : {Risposta::No, Risposta::Si}) {
        SCOPED_TRACE(risposta == Risposta::Si ? "with a personal book" : "without the book");
        servizi.risposta = risposta;
        servizi.messaggi.clear();
        AzzeraSegnalazioni();
        ASSERT_TRUE(Avvia());
        ASSERT_EQ(servizi.messaggi.size(), 1) << servizi.messaggi.join(u'|').toStdString();
        EXPECT_TRUE(NominaAltrui(servizi.messaggi[0], rubrica)) << servizi.messaggi[0].toStdString();
        EXPECT_FALSE(servizi.messaggi[0].contains(DomandaInterruzione()));
        RecCliente cliente;
        cliente.Nome = QStringLiteral("Ditta Nuova");
        const RisultatoRubrica esito = AggiungiCliente(cliente);
        if (risposta == Risposta::Si) {
            EXPECT_TRUE(esito.Riuscito()) << esito.descrizione.toStdString();
            EXPECT_EQ(DBClienti.DataBaseName(), PathProgramma + QStringLiteral("Talvex_support/DataClienti.mdb"));
        } else {
            EXPECT_FALSE(esito.Riuscito());
            EXPECT_TRUE(NominaAltrui(esito.descrizione, rubrica)) << esito.descrizione.toStdString();
        }
        ChiudiDataBase();
        EXPECT_EQ(ContenutoFile(propria), prima);
    }
}

// Names planted beside the shared book after the start, where its next use meets them:
// a pipe as its journal (the engine would wait on it for ever) or a second name of a
// private file of the user's (the engine would write its journal into that file). The
// use is refused, naming the entry and its owner; the file keeps its bytes, and once
// the name is gone the book serves again.
TEST_F(CartellaCondivisa, WhatIsPlantedAsTheBooksJournalAfterTheStartStopsNothing)
{
    const QString giornale = DBClienti.DataBaseName() + QStringLiteral("-journal");
    ASSERT_TRUE(DBClienti.Collegato());
    // A file the engine would take as no journal to undo: it writes its own over it.
    const QString privato = casa + QStringLiteral("privato");
    const QByteArray contenuto = QByteArray(512, '\0') + Segreto;
    {
        QFile f(privato);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    }
    for (const bool tubo : {true, false}) {
        SCOPED_TRACE(tubo ? "a pipe" : "a second name of a private file");
        if (tubo)
            ASSERT_TRUE(TuboAltrui(giornale));
        else
            ASSERT_EQ(::link(QFile::encodeName(privato).constData(), QFile::encodeName(giornale).constData()), 0);
        const QString proprietario = tubo ? QStringLiteral("nobody") : NomeUtente(::getuid());
        RecCliente cliente;
        cliente.Nome = QStringLiteral("Ditta %1").arg(tubo);
        servizi.messaggi.clear();
        AzzeraSegnalazioni();
        {
            const SbloccoTubo sblocco(tubo ? giornale : QString());
            const RisultatoRubrica esito = AggiungiCliente(cliente);
            EXPECT_FALSE(sblocco.Sbloccato()) << "the book's use waited on the pipe";
            EXPECT_FALSE(esito.Riuscito());
            QStringList detti = servizi.messaggi;
            detti << esito.descrizione;
            for (const QString& detto : detti) {
                EXPECT_TRUE(detto.contains(QStringLiteral("\"%1\"").arg(giornale))) << detto.toStdString();
                EXPECT_TRUE(detto.contains(u'"' + proprietario + u'"')) << detto.toStdString();
            }
        }
        EXPECT_EQ(ContenutoFile(privato), contenuto);
        ASSERT_TRUE(QFile::remove(giornale));
        EXPECT_TRUE(AggiungiCliente(cliente).Riuscito());
    }
}

// What another user left beside the shared book (its journal, which only that user can
// read, or a folder of the journal's name) is named with its owner, and the answer
// the message box offers first keeps the program running, with a personal book or
// without the shared one; nobody is asked whether to stop the program.
TEST_F(CartellaCondivisa, AFileInTheSharedBooksWayIsNamedWithItsOwner)
{
    const QString rubrica = DBClienti.DataBaseName();
    const QString giornale = rubrica + QStringLiteral("-journal");
    ChiudiDataBase();
    // The second user of the catalogue's group, and its files.
    const uid_t utente = UtenteSenzaNome();
    const gid_t gruppo = 100;
    for (const Risposta risposta : {Risposta::Si, Risposta::No})
        for (const bool cartella : {true, false}) {
            SCOPED_TRACE(cartella ? "a folder of the journal's name" : "another user's journal");
            QFile::remove(giornale);
            QDir(giornale).removeRecursively();
            if (cartella) {
                ASSERT_TRUE(QDir().mkpath(giornale));
            } else {
                QFile f(giornale);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(QByteArray(1536, '\x5a'));
                f.close();
                ASSERT_EQ(::chmod(QFile::encodeName(giornale).constData(), 0600), 0);
            }
            ASSERT_TRUE(DaiA(giornale, AltroUtente, AltroUtente));
            // The start and an add, as this user, or (the journal: root reads anything) as the second one.
            const auto Lavoro = [&] {
                servizi.risposta = risposta;
                servizi.messaggi.clear();
                AzzeraSegnalazioni();
                if (!Avvia())
                    return QStringList{QStringLiteral("<not started>")};
                RecCliente cliente;
                cliente.Nome = QStringLiteral("Ditta %1 %2").arg(cartella).arg(static_cast<int>(risposta));
                const RisultatoRubrica esito = AggiungiCliente(cliente);
                QStringList risultato = servizi.messaggi;
                risultato.prepend(esito.Riuscito() ? QStringLiteral("added") : esito.descrizione);
                ChiudiDataBase();
                return risultato;
            };
            QStringList risultato;
            if (cartella) {
                risultato = Lavoro();
            } else {
                // Everything is the second user's but the support folder, which its group shares.
                const auto DaiTutto = [this](uid_t a, gid_t g) {
                    QDirIterator voci(dir.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                      QDirIterator::Subdirectories);
                    bool dati = DaiA(dir.path(), a, g);
                    while (voci.hasNext())
                        dati = DaiA(voci.next(), a, g) && dati;
                    return dati;
                };
                ASSERT_TRUE(DaiTutto(utente, gruppo));
                ASSERT_TRUE(DaiA(supporto, AltroUtente, gruppo));
                ASSERT_EQ(::chmod(QFile::encodeName(supporto).constData(), 02775), 0);
                ASSERT_TRUE(DaiA(giornale, AltroUtente, AltroUtente));
                risultato = ComeUtente(utente, gruppo, Lavoro);
                ASSERT_TRUE(DaiTutto(::getuid(), ::getgid()));
                ASSERT_EQ(::chmod(QFile::encodeName(supporto).constData(), 0777), 0);
            }
            ASSERT_GE(risultato.size(), 2) << risultato.join(u'|').toStdString();
            const QString& detto = risultato[1];
            EXPECT_TRUE(NominaAltrui(detto, giornale)) << detto.toStdString();
            EXPECT_FALSE(detto.contains(DomandaInterruzione())) << detto.toStdString();
            if (risposta == Risposta::Si)
                EXPECT_EQ(risultato[0], QStringLiteral("added"));
            else
                EXPECT_TRUE(NominaAltrui(risultato[0], giornale)) << risultato[0].toStdString();
        }
}

// A write of the book killed before its journal held anything leaves the journal empty
// or zeroed, which the engine takes for no journal but other users may be unable to
// write over: the user's own goes at the next start, another user's stays; the book
// serves either way.
TEST_F(CartellaCondivisa, AJournalTheUsersKilledWriteLeftEmptyGoesAtTheNextStart)
{
    const QString rubrica = DBClienti.DataBaseName();
    const QString giornale = rubrica + QStringLiteral("-journal");
    const struct {
        const char* nome;
        QByteArray contenuto;
        uid_t utente;
        bool resta;
    } casi[] = {
        {"empty", {}, ::getuid(), false},
        {"zeroed header", QByteArray(512, '\0'), ::getuid(), false},
        {"another user's, empty", {}, AltroUtente, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ChiudiDataBase();
        {
            QFile f(giornale);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.contenuto);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(giornale).constData(), 0666), 0);
        ASSERT_TRUE(DaiA(giornale, c.utente, c.utente));
        servizi.messaggi.clear();
        ASSERT_TRUE(Avvia());
        EXPECT_EQ(QFileInfo::exists(giornale), c.resta);
        RecCliente cliente;
        cliente.Nome = QStringLiteral("Ditta %1").arg(QString::fromLatin1(c.nome));
        const RisultatoRubrica esito = AggiungiCliente(cliente);
        EXPECT_TRUE(esito.Riuscito()) << esito.descrizione.toStdString();
        EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
        QFile::remove(giornale);
    }
}
