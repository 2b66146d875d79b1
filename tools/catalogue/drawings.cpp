// The drawings of the catalogue: the WMF templates of every series, packed into
// Disegni/WMF/W<series>.DAT with the tables that name them, and the loose logos.
// The DXF drawings (Disegni/DXF/D<series>.DAT) belong to this part too.
#include <QMap>

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

#include "context.h"
#include "drawings/wmf_file.h"
#include "drawings_wmf.h"
#include "general_files.h"
#include "series_data.h"
#include "writer.h"

namespace {

// The rows of a query on a database that an earlier part wrote, as texts ("" for Null).
QList<QStringList> Interroga(const QString& percorso, const QString& sql)
{
    sqlite3* db = nullptr;
    QList<QStringList> righe;
    if (sqlite3_open_v2(percorso.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error((QStringLiteral("cannot open ") + percorso).toStdString());
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        const QString e = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        throw std::runtime_error((percorso + QStringLiteral(": ") + sql + QStringLiteral(": ") + e).toStdString());
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList r;
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            r << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
        righe << r;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return righe;
}

// The members of one archive by name (letter case aside); a name asked for two
// different drawings stops the generation.
class Archivio {
public:
    void Aggiungi(const QString& nome, const FileWmf& f) { Aggiungi(nome, ScriviWmf(f)); }
    void Aggiungi(const QString& nome, const QByteArray& dati)
    {
        const auto i = membri_.constFind(nome.toUpper());
        if (i != membri_.cend() && i->dati != dati)
            throw std::runtime_error((QStringLiteral("two drawings named ") + nome).toStdString());
        membri_.insert(nome.toUpper(), {nome, dati});
    }
    // Takes a member out, to lie loose in the folder instead.
    MembroArchivio Togli(const QString& nome) { return membri_.take(nome.toUpper()); }
    void Rinomina(const QString& nome, const QString& nuovo) { membri_[nome.toUpper()].nome = nuovo; }
    std::vector<MembroArchivio> Membri() const { return {membri_.cbegin(), membri_.cend()}; }

private:
    QMap<QString, MembroArchivio> membri_;
};

// Templates that tables of other parts name: motor options (in every series'
// archive), mounting positions ("XX" standing for each position) and plugs.
void ModelliNominatiAltrove(const Contesto& c, const DatiSerie& s, Archivio& a)
{
    const QString motori = c.uscita.filePath(QStringLiteral("Motori.mdb"));
    const struct {
        const char* tabella;
        TipoAccessorio tipo;
        QStringList testi;
    } opzioni[] = {{"Tettuccio", TipoAccessorio::Tettuccio, {QStringLiteral("1"), QStringLiteral("2")}},
                   {"Doppia_Estr", TipoAccessorio::DoppiaEstremita, {QStringLiteral("1"), QStringLiteral("2")}},
                   {"SerVoventilazione", TipoAccessorio::Servoventilazione,
                    {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}}};
    for (const auto& o : opzioni)
        for (const QStringList& r : Interroga(motori, QStringLiteral("SELECT DISTINCT Nomefile FROM \"%1\"").arg(QLatin1String(o.tabella))))
            a.Aggiungi(r.at(0), DisegnaAccessorio(o.tipo, o.testi));

    const QString serie = c.uscita.filePath(s.database);
    for (const QStringList& r : Interroga(serie, QStringLiteral("SELECT DISTINCT File, Posizioni FROM Posizioni_Montaggio "
                                                                "WHERE Posizioni IS NOT NULL AND File IS NOT NULL"))) {
        const QString base = r.at(0).section(QLatin1Char('.'), 0, 0);
        for (const QString& p : r.at(1).split(QLatin1Char('/'), Qt::SkipEmptyParts))
            a.Aggiungi(QString(base).replace(QStringLiteral("XX"), p) + QStringLiteral(".WMF"), DisegnaPosizione(p));
    }
    for (const QStringList& r : Interroga(serie, QStringLiteral("SELECT Nomefile, Nomefile2 FROM LubrificanteNomeFile"))) {
        a.Aggiungi(r.at(0), DisegnaTappi(false));
        if (!r.at(1).isEmpty())
            a.Aggiungi(r.at(1), DisegnaTappi(true));
    }
}

void GeneraDisegniWmf(const Contesto& c)
{
    const QString cartella = c.uscita.filePath(QStringLiteral("Disegni/WMF"));
    for (const QString& codice : {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("F"), QStringLiteral("S"),
                                  QStringLiteral("KZ")}) {
        const std::unique_ptr<DatiSerie> s = DatiSerie::Leggi(c.sorgenti, codice);
        ModelliSerie modelli;
        {
            ScrittoreDb db(c.uscita.filePath(s->database), ScrittoreDb::Apertura::Esistente);
            modelli = ScriviTabelleDisegni(db, *s, Motori(c.sorgenti));
        }
        Archivio a;
        // A drawing named several times (flange side, option, variant) is drawn once.
        const ModelloQuote* precedente = nullptr;
        QByteArray disegno;
        for (const ModelloNominato& m : modelli.quote) {
            if (!precedente || !(*precedente == m.modello)) {
                try {
                    disegno = ScriviWmf(DisegnaModelloQuote(m.modello));
                } catch (const std::runtime_error& e) {   // the template refused, by name
                    throw std::runtime_error((m.nome + QStringLiteral(": ")).toStdString() + e.what());
                }
            }
            precedente = &m.modello;
            a.Aggiungi(m.nome, disegno);
        }
        for (const ModelloAccessorio& m : modelli.accessori)
            a.Aggiungi(m.nome, DisegnaAccessorio(m.tipo, m.segnaposti, m.misure));
        ModelliNominatiAltrove(c, *s, a);
        // Archive look-ups ignore letter case: one member is stored in another case.
        if (codice == QLatin1String("C"))
            a.Rinomina(QStringLiteral("C_IN_HS_41.WMF"), QStringLiteral("c_in_hs_41.wmf"));
        // A template may lie loose beside the archives instead of inside.
        if (codice == QLatin1String("A")) {
            const MembroArchivio sciolto = a.Togli(QStringLiteral("A_IN_HS_40_CAVO.WMF"));
            ScriviFile(cartella + QLatin1Char('/') + sciolto.nome, sciolto.dati);
        }
        ScriviArchivio(cartella + QStringLiteral("/W") + codice + QStringLiteral(".DAT"), a.Membri());
    }
    // Opened directly from the folder by the quotation pages, never from an archive.
    ScriviFile(cartella + QStringLiteral("/logogroup.WMF"), ScriviWmf(DisegnaLogo(false)));
    ScriviFile(cartella + QStringLiteral("/logogroriz.WMF"), ScriviWmf(DisegnaLogo(true)));
    ScriviFile(cartella + QStringLiteral("/calettatore.wmf"), ScriviWmf(DisegnaCalettatore()));
}

} // namespace

void GeneraDisegni(const Contesto& c)
{
    GeneraDisegniWmf(c);
    GeneraDxf(c);   // DXF tables and drawings, after the WMF templates
}
