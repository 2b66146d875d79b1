// The DXF drawings of the catalogue: for every series the tables DXF_File and LAYER_*,
// added to its database, and the drawings they name, packed into
// Disegni/DXF/D<series>.DAT (one drawing stands loose beside the archives, one member
// is stored in another letter case).
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <sqlite3.h>

#include "context.h"
#include "dxf.h"
#include "general_files.h"

namespace {

// Rows of a query, every value as text ("" for Null).
QList<QStringList> Interroga(sqlite3* db, const QString& sql)
{
    QList<QStringList> righe;
    // A lambda without captures converts to the C callback sqlite3_exec takes, so the list travels
    // through its void pointer. Returning 0 keeps the query going; any other value would abort it.
    auto raccogli = [](void* dati, int n, char** valori, char**) {
        QStringList r;
        for (int i = 0; i < n; ++i)
            r << QString::fromUtf8(valori[i] ? valori[i] : "");
        static_cast<QList<QStringList>*>(dati)->append(r);
        return 0;
    };
    char* errore = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), raccogli, &righe, &errore) != SQLITE_OK) {
        // The message belongs to SQLite: it is copied into a QString first, then freed, since the
        // throw leaves no later chance.
        const QString e = QString::fromUtf8(errore ? errore : "");
        sqlite3_free(errore);
        throw std::runtime_error((QStringLiteral("dxf: ") + sql + QStringLiteral(": ") + e).toStdString());
    }
    return righe;
}

// Skips null and repeats, keeping the order of first mention. Comparing pointers is enough,
// because they all point into the one motor catalogue.
void AggiungiMotore(QList<const Motore*>& l, const Motore* m)
{
    if (m && !l.contains(m))
        l << m;
}

// The bytes of every drawing of a plan, in its order. dxflib writes files: each worker
// has its own in the temporary folder. The drawings are independent, so they are drawn
// on a few threads; the first failure stops the others and is thrown here.
std::vector<QByteArray> Disegna(const PianoDxf& piano, const DatiSerie& s, const QTemporaryDir& lavoro)
{
    const qsizetype n = piano.disegni.size();
    // Sized before the threads start: each worker fills only the slots whose index it drew, so the
    // writes need no lock and the order stays the plan's.
    std::vector<QByteArray> dati(static_cast<size_t>(n));
    std::atomic<qsizetype> prossimo{0};
    std::mutex guardia;
    std::exception_ptr errore;
    auto lavora = [&](unsigned k) {
        const QString transito = lavoro.filePath(QStringLiteral("disegno%1.dxf").arg(k));
        // The atomic increment hands each index to one worker. With n = 3 the draws 0, 1 and 2 are
        // drawn, and a draw of 3 or more ends the loop.
        for (qsizetype i = prossimo++; i < n; i = prossimo++) {
            try {
                ScriviDisegnoDxf(piano.disegni.at(i), s, transito);
                dati[static_cast<size_t>(i)] = LeggiFile(transito);
            } catch (...) {
                const std::lock_guard<std::mutex> blocco(guardia);
                if (!errore)
                    errore = std::current_exception();
                // Pushes the counter to the end, so the other workers finish the drawing in hand
                // and take no more.
                prossimo = n;
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown, which the clamp turns into 1;
    // 16 cores give 4.
    const unsigned fili = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> lavoratori;
    for (unsigned k = 1; k < fili; ++k)
        lavoratori.emplace_back(lavora, k);
    // The calling thread is worker 0, so one thread fewer than `fili` is started.
    lavora(0);
    for (std::thread& t : lavoratori)
        t.join();
    // Read without the lock, as every worker has been joined by now.
    if (errore)
        std::rethrow_exception(errore);
    return dati;
}

} // namespace

// Works in two steps: the Potenze tables give the names of the gearmotor tables, whose rows give
// pairs of type and motor. The result points into `motori`, which must outlive it unchanged.
QMap<QString, MotoriTipo> MotoriDelleGriglie(const QString& database, const DatiSerie& s, const CatalogoMotori& motori)
{
    // On equal texts the later insert wins, so a motor in `doppi` replaces one in `singoli`.
    QHash<QString, const Motore*> perTesto;
    for (const QList<Motore>* l : {&motori.singoli, &motori.doppi})
        for (const Motore& m : *l)
            perTesto.insert(m.Testo(), &m);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(database).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand back a connection even when opening fails, and it must be closed too.
        sqlite3_close(db);
        throw std::runtime_error((QStringLiteral("dxf: cannot open ") + database).toStdString());
    }
    QMap<QString, MotoriTipo> r;
    try {
        const QString indici = QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'Potenze%'");
        for (const QStringList& indice : Interroga(db, indici))
            for (const QStringList& tabella : Interroga(db, QStringLiteral("SELECT NomeTabella FROM %1").arg(Identificatore(indice.at(0))))) {
                if (tabella.at(0).isEmpty())
                    continue;
                // Two pairs per row: for series C the columns are C, Motcom, C1, Motpam, so the
                // loop below reads the types at 0 and 2 and their motors at 1 and 3.
                const QString sql = QStringLiteral("SELECT %1, Motcom, %2, Motpam FROM %3")
                                        .arg(Identificatore(s.codice), Identificatore(s.codice + QLatin1Char('1')),
                                             Identificatore(tabella.at(0)));
                for (const QStringList& riga : Interroga(db, sql))
                    for (int k = 0; k < 4; k += 2) {
                        // An empty type skips its own pair alone; the row's other pair is still
                        // read.
                        if (riga.at(k).isEmpty())
                            continue;
                        // "C412_" -> "C412", "KZ 44_" -> "KZ44"
                        const QString tipo = QString(riga.at(k)).remove(QLatin1Char(' ')).remove(QLatin1Char('_'));
                        const Motore* m = perTesto.value(riga.at(k + 1));
                        if (!m)
                            throw std::runtime_error((QStringLiteral("dxf: unknown motor ") + riga.at(k + 1)).toStdString());
                        AggiungiMotore(k == 0 && !s.Kz() ? r[tipo].compatti : r[tipo].iec, m);
                    }
            }
    } catch (...) {
        // The connection is a bare handle, so it is closed by hand before the exception goes on.
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
    return r;
}

// The series databases must already exist with their gearmotor tables filled, since the plan is
// made from the motors read there.
void GeneraDxf(const Contesto& c)
{
    const CatalogoMotori& motori = Motori(c.sorgenti);
    const QString cartella = c.uscita.filePath(QStringLiteral("Disegni/DXF"));
    // dxflib writes to a file: every drawing passes through this folder.
    QTemporaryDir lavoro;
    if (!lavoro.isValid())
        throw std::runtime_error("dxf: no temporary folder");
    for (const QString& codice : {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("F"), QStringLiteral("S"),
                                  QStringLiteral("KZ")}) {
        const std::unique_ptr<DatiSerie> s = DatiSerie::Leggi(c.sorgenti, codice);
        const PianoDxf piano = PianificaDxf(c.sorgenti, *s, MotoriDelleGriglie(c.uscita.filePath(s->database), *s, motori));
        {
            // The inner block ends the writer's life before the drawing starts.
            ScrittoreDb db(c.uscita.filePath(s->database), ScrittoreDb::Apertura::Esistente);
            for (const TabellaDxf& t : piano.tabelle) {
                db.Tabella(t.nome, t.colonne);
                for (const auto& r : t.righe)
                    db.Riga(t.nome, r);
            }
        }
        const std::vector<QByteArray> dati = Disegna(piano, *s, lavoro);
        std::vector<MembroArchivio> membri;
        for (qsizetype i = 0; i < piano.disegni.size(); ++i) {
            const QString& nome = piano.disegni.at(i).nome;
            // The loose drawing keeps its own name and stays out of the archive; `rinominati`
            // applies to members only, and a name it lacks stands as it is.
            if (nome == piano.sciolto)
                ScriviFile(cartella + QLatin1Char('/') + nome, dati.at(static_cast<size_t>(i)));
            else
                membri.push_back({piano.rinominati.value(nome, nome), dati.at(static_cast<size_t>(i))});
        }
        ScriviArchivio(cartella + QStringLiteral("/D") + codice + QStringLiteral(".DAT"), membri);
    }
}
