/*
 * Turns source files into catalogue output: tab-separated text becomes database rows, and byte
 * buffers become zip archives. A table passes through LeggiFile and LeggiTabellaTesto into a
 * TabellaTesto, whose accessors find cells by column name, and ScriviTabellaDaTesto feeds them to
 * a ScrittoreDb. Archives are handled in memory: AggiungiAdArchivio loads the old members, merges
 * the new ones and hands the whole set to ScriviArchivio, which rebuilds the file. Failures go
 * through ErroreDati, which throws, so callers get no error codes to test.
 */
#include "general_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <stdexcept>

namespace {

// The one date every archive member carries. libzip turns a time_t into the
// member's DOS date through the local time zone, so the time_t is built from local
// fields: whatever the zone, the stored date is 1 January 2000, 12:00.
time_t DataFissaMembri()
{
    std::tm t{};
    // tm_year counts from 1900 and tm_mon from 0, so 100 and 0 mean January 2000.
    t.tm_year = 100;
    t.tm_mon = 0;
    t.tm_mday = 1;
    t.tm_hour = 12;
    // With -1 mktime itself decides whether summer time applies on that date, so 12:00 stays local
    // wall-clock time.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

} // namespace

void ErroreDati(const QString& testo)
{
    throw std::runtime_error(testo.toStdString());
}

int TabellaTesto::Colonna(const QString& nome) const
{
    const int i = colonne.indexOf(nome);
    if (i < 0)
        ErroreDati(percorso + QStringLiteral(": no column ") + nome);
    return i;
}

QString TabellaTesto::Testo(const QStringList& riga, const QString& colonna) const
{
    // Relies on the row being as wide as the header, which LeggiTabellaTesto ensures by padding
    // short rows.
    return riga.at(Colonna(colonna));
}

QVariant TabellaTesto::Valore(const QStringList& riga, const QString& colonna) const
{
    return TestoONull(Testo(riga, colonna));
}

QVariant TabellaTesto::Numero(const QStringList& riga, const QString& colonna) const
{
    return NumeroONull(Testo(riga, colonna), percorso + QLatin1Char(' ') + colonna);
}

QVariant TestoONull(const QString& cella)
{
    return cella.isEmpty() ? QVariant() : QVariant(cella);
}

// Whole numbers are tried first: "12" becomes the integer 12, while "12.5" fails that parse and
// becomes a double. A whole number too large for 64 bits also ends up as a double, with less
// precision.
QVariant NumeroONull(const QString& cella, const QString& dove)
{
    if (cella.isEmpty())
        return {};
    bool ok = false;
    const qlonglong intero = cella.toLongLong(&ok);
    if (ok)
        return QVariant(intero);
    const double reale = cella.toDouble(&ok);
    if (!ok)
        ErroreDati(dove + QStringLiteral(": not a number: ") + cella);
    return QVariant(reale);
}

void ScriviTabellaDaTesto(ScrittoreDb& db, const QString& nome, const std::vector<Colonna>& colonne,
                          const TabellaTesto& testo)
{
    db.Tabella(nome, colonne);
    for (const QStringList& riga : testo.righe) {
        std::vector<QVariant> valori;
        for (const Colonna& c : colonne) {
            // Booleans count as numeric, so their cells must hold a number; a word such as "true"
            // would throw in NumeroONull.
            const bool numerica = c.tipo == Colonna::Numero || c.tipo == Colonna::Intero || c.tipo == Colonna::Booleano;
            valori.push_back(numerica ? testo.Numero(riga, c.nome) : testo.Valore(riga, c.nome));
        }
        db.Riga(nome, valori);
    }
}

TabellaTesto LeggiTabellaTesto(const QString& percorso)
{
    TabellaTesto t;
    t.percorso = percorso;
    const QString testo = QString::fromUtf8(LeggiFile(percorso));
    const QStringList linee = testo.split(QLatin1Char('\n'));
    for (int n = 0; n < linee.size(); ++n) {
        QString linea = linee[n];
        // Files with CRLF line ends would otherwise leave the carriage return in the last cell.
        if (linea.endsWith(QLatin1Char('\r')))
            linea.chop(1);
        if (linea.isEmpty() || linea.startsWith(QLatin1Char('#')))
            continue;
        QStringList celle = linea.split(QLatin1Char('\t'));
        // The first line that is neither empty nor a comment is the header, so comments may stand
        // above it.
        if (t.colonne.isEmpty()) {
            t.colonne = celle;
            continue;
        }
        // Skipped lines still advance n, so n + 1 is the line number an editor shows.
        if (celle.size() > t.colonne.size())
            ErroreDati(QStringLiteral("%1:%2: %3 cells for %4 columns")
                       .arg(percorso)
                       .arg(n + 1)
                       .arg(celle.size())
                       .arg(t.colonne.size()));
        // A row of 2 cells under 5 columns gets three empty ones, which the value accessors later
        // return as Null.
        while (celle.size() < t.colonne.size())
            celle << QString();
        t.righe.push_back(celle);
    }
    if (t.colonne.isEmpty())
        ErroreDati(percorso + QStringLiteral(": no header line"));
    return t;
}

void ScriviArchivio(const QString& percorso, const std::vector<MembroArchivio>& membri)
{
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    // The old file goes before the new one is built, so a later failure does not bring it back.
    QFile::remove(percorso);
    int codice = 0;
    zip_t* za = zip_open(QFile::encodeName(percorso).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codice);
    if (!za)
        ErroreDati(QStringLiteral("cannot create ") + percorso);
    const time_t data = DataFissaMembri();
    // zip_close reads the buffers: the names and bytes stay alive until then.
    std::vector<QByteArray> nomi;
    nomi.reserve(membri.size());
    for (const MembroArchivio& m : membri) {
        nomi.push_back(m.nome.toUtf8());
        // The final 0 leaves the buffer with the caller: libzip does not free it, and membri must
        // stay unchanged until zip_close.
        zip_source_t* sorgente = zip_source_buffer(za, m.dati.constData(), static_cast<zip_uint64_t>(m.dati.size()), 0);
        // A name already added makes zip_file_add fail, so duplicate names in membri end here as
        // an error.
        const zip_int64_t i = sorgente ? zip_file_add(za, nomi.back().constData(), sorgente, ZIP_FL_ENC_UTF_8) : -1;
        if (i < 0) {
            // On success the archive owns the source; only after a failure must it be freed here.
            // A null source is accepted.
            zip_source_free(sorgente);
            // The message belongs to the archive handle, so it is copied before zip_discard
            // destroys it.
            const QString e = QString::fromUtf8(zip_strerror(za));
            zip_discard(za);
            ErroreDati(percorso + QStringLiteral(": ") + m.nome + QStringLiteral(": ") + e);
        }
        const auto indice = static_cast<zip_uint64_t>(i);
        if (zip_file_set_mtime(za, indice, data, 0) != 0 || zip_set_file_compression(za, indice, ZIP_CM_DEFLATE, 9) != 0) {
            const QString e = QString::fromUtf8(zip_strerror(za));
            zip_discard(za);
            ErroreDati(percorso + QStringLiteral(": ") + e);
        }
    }
    // Compression and writing happen here. A failed close leaves the handle open, hence the
    // discard.
    if (zip_close(za) != 0) {
        const QString e = QString::fromUtf8(zip_strerror(za));
        zip_discard(za);
        ErroreDati(percorso + QStringLiteral(": ") + e);
    }
}

void AggiungiAdArchivio(const QString& percorso, const std::vector<MembroArchivio>& nuovi)
{
    std::vector<MembroArchivio> membri;
    int codice = 0;
    zip_t* za = zip_open(QFile::encodeName(percorso).constData(), ZIP_RDONLY, &codice);
    if (!za)
        ErroreDati(QStringLiteral("cannot open ") + percorso);
    const zip_int64_t n = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        zip_file_t* f = zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st) == 0
                            ? zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0)
                            : nullptr;
        if (!f) {
            zip_close(za);
            ErroreDati(percorso + QStringLiteral(": cannot read a member"));
        }
        QByteArray dati(static_cast<qsizetype>(st.size), Qt::Uninitialized);
        const zip_int64_t letti = zip_fread(f, dati.data(), st.size);
        zip_fclose(f);
        // The buffer starts uninitialised, so a short read must not be kept.
        if (letti != static_cast<zip_int64_t>(st.size)) {
            zip_close(za);
            ErroreDati(percorso + QStringLiteral(": cannot read a member"));
        }
        membri.push_back({QString::fromUtf8(st.name), dati});
    }
    // All names and bytes have been copied by now; the archive is closed before ScriviArchivio
    // replaces the file.
    zip_close(za);
    for (const MembroArchivio& nuovo : nuovi) {
        // Erasing before each append also covers repeats within nuovi: "A.txt" followed by "a.TXT"
        // leaves only the second.
        std::erase_if(membri, [&](const MembroArchivio& m) { return m.nome.compare(nuovo.nome, Qt::CaseInsensitive) == 0; });
        membri.push_back(nuovo);
    }
    std::sort(membri.begin(), membri.end(),
              [](const MembroArchivio& a, const MembroArchivio& b) { return a.nome.toLower() < b.nome.toLower(); });
    ScriviArchivio(percorso, membri);
}

QByteArray LeggiFile(const QString& percorso)
{
    // Opened without text translation, so the bytes arrive unchanged, line ends included.
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        ErroreDati(QStringLiteral("cannot read ") + percorso);
    return f.readAll();
}

void ScriviFile(const QString& percorso, const QByteArray& dati)
{
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dati) != dati.size())
        ErroreDati(QStringLiteral("cannot write ") + percorso);
}
