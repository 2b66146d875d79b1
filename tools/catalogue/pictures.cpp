// The pictures of the catalogue: every picture a table names and every fixed one,
// drawn, written as BMP or GIF and packed into Disegni/BMP_GIF/BMP_GIF.DAT.
#include <QBuffer>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <stdexcept>

#include "general_files.h"
#include "pictures.h"
#include "pictures_draw.h"
#include "pictures_gif.h"

namespace {

// The match is exact, so "Leva" does not find "leva". The text in dove opens the error message and
// tells which table holds the bad name.
Soggetto SoggettoDaNome(const QString& nome, const QString& dove)
{
    static const QHash<QString, Soggetto> nomi = {
        {QStringLiteral("avvio"), Soggetto::Avvio},
        {QStringLiteral("ingresso"), Soggetto::Ingresso},
        {QStringLiteral("uscita"), Soggetto::Uscita},
        {QStringLiteral("aggiunta"), Soggetto::Aggiunta},
        {QStringLiteral("antiretro"), Soggetto::Antiretro},
        {QStringLiteral("schema"), Soggetto::Schema},
        {QStringLiteral("intestazione"), Soggetto::Intestazione},
        {QStringLiteral("leva"), Soggetto::Leva},
        {QStringLiteral("serie"), Soggetto::Serie},
        {QStringLiteral("chiave_dxf"), Soggetto::ChiaveDxf},
        {QStringLiteral("tabella_attrito"), Soggetto::TabellaAttrito},
        {QStringLiteral("sfondo"), Soggetto::Sfondo},
        {QStringLiteral("bandiera"), Soggetto::Bandiera},
        {QStringLiteral("bottone"), Soggetto::Bottone},
        {QStringLiteral("barra"), Soggetto::Barra},
        {QStringLiteral("lampada"), Soggetto::Lampada},
        {QStringLiteral("non_disponibile"), Soggetto::NonDisponibile},
    };
    const auto it = nomi.constFind(nome);
    // The end iterator must not reach the return below, so this check relies on ErroreDati not
    // returning.
    if (it == nomi.constEnd())
        ErroreDati(dove + QStringLiteral(": unknown subject ") + nome);
    return it.value();
}

// The part after the last dot, in lower case, picks the encoder, so "A.B.GIF" becomes a GIF. A
// name without a dot, such as "logo", is compared whole and ends in the error.
QByteArray Codifica(const QImage& img, const QString& nome)
{
    const QString estensione = nome.section(QLatin1Char('.'), -1).toLower();
    if (estensione == QLatin1String("gif"))
        return CodificaGif(img);
    if (estensione != QLatin1String("bmp"))
        ErroreDati(nome + QStringLiteral(": a picture must be .bmp or .gif"));
    QByteArray dati;
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    // Three bytes a pixel, so the BMP carries neither alpha nor a colour table.
    if (!img.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"))
        ErroreDati(nome + QStringLiteral(": cannot write BMP"));
    return dati;
}

} // namespace

std::vector<RichiestaImmagine> ImmaginiFisse(const Contesto& c)
{
    const TabellaTesto t = LeggiTabellaTesto(c.sorgenti.filePath(QStringLiteral("pictures/risorse.tsv")));
    std::vector<RichiestaImmagine> richieste;
    for (const QStringList& riga : t.righe) {
        RichiestaImmagine r;
        r.nome = t.Testo(riga, QStringLiteral("Nome"));
        r.soggetto = SoggettoDaNome(t.Testo(riga, QStringLiteral("Soggetto")), t.percorso);
        r.codice = t.Testo(riga, QStringLiteral("Codice"));
        r.variante = t.Testo(riga, QStringLiteral("Variante"));
        r.testo = t.Testo(riga, QStringLiteral("Testo"));
        r.origine = t.percorso;
        // The columns are filled in before the size is worked out, because LarghezzaIntestazione
        // is given this same request. Codice "S_KZ" asks for the KZ columns and variante "2P" for
        // those of two speeds; PAM and HS headings keep an empty list.
        if (r.soggetto == Soggetto::Intestazione && r.codice != QLatin1String("PAM") && r.codice != QLatin1String("HS"))
            r.colonne = ColonneGrigliaMotoriduttori(c, r.codice.endsWith(QLatin1String("KZ")), r.variante == QLatin1String("2P"));
        const QString larghezza = t.Testo(riga, QStringLiteral("Larghezza"));
        // An empty Larghezza means a computed width. Text that is not a number gives 0, which
        // DisegnaImmagine refuses unless dimensioni.tsv has replaced the size by then.
        r.dimensione = QSize(larghezza.isEmpty() ? LarghezzaIntestazione(r) : larghezza.toInt(),
                             t.Testo(riga, QStringLiteral("Altezza")).toInt());
        richieste.push_back(r);
    }
    return richieste;
}

QImage DisegnaImmagine(const RichiestaImmagine& r)
{
    if (r.dimensione.width() <= 0 || r.dimensione.height() <= 0)
        ErroreDati(r.origine + QStringLiteral(": no size for ") + r.nome);
    QImage img(r.dimensione, QImage::Format_RGB32);
    // A new QImage starts with undefined pixels, so the fill has to come before any painter draws
    // on it.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    switch (r.soggetto) {
    case Soggetto::Schema:
    case Soggetto::TabellaAttrito: DisegnaMacchina(p, r); break;
    case Soggetto::Intestazione:
    case Soggetto::Sfondo:
    case Soggetto::Bandiera:
    case Soggetto::Bottone:
    case Soggetto::Barra:
    case Soggetto::Lampada:
    case Soggetto::NonDisponibile: DisegnaFinestra(p, r); break;
    // Subjects without a case above land here, and so would a value newly added to Soggetto until
    // it gets its own case.
    default: DisegnaUnita(p, r); break;
    }
    // The painter has to let go of the image before the image is handed to the caller.
    p.end();
    return img;
}

// Requests from the databases are queued ahead of the fixed ones, and that order decides which is
// drawn when both name the same file. The size and rule tables are read in full before the drawing
// loop starts, so an unknown rule stops the run before this function writes a picture.
void GeneraImmagini(const Contesto& c)
{
    std::vector<RichiestaImmagine> richieste = ImmaginiDelleTabelle(c);
    const std::vector<RichiestaImmagine> fisse = ImmaginiFisse(c);
    richieste.insert(richieste.end(), fisse.begin(), fisse.end());

    const TabellaTesto dimensioni = LeggiTabellaTesto(c.sorgenti.filePath(QStringLiteral("pictures/dimensioni.tsv")));
    QHash<QString, QSize> dimensione;
    // Keys are in lower case to match the lookup in the drawing loop; a name listed twice keeps
    // its last row.
    for (const QStringList& riga : dimensioni.righe)
        dimensione.insert(dimensioni.Testo(riga, QStringLiteral("Nome")).toLower(),
                          QSize(dimensioni.Testo(riga, QStringLiteral("Larghezza")).toInt(),
                                dimensioni.Testo(riga, QStringLiteral("Altezza")).toInt()));
    const TabellaTesto eccezioni = LeggiTabellaTesto(c.sorgenti.filePath(QStringLiteral("pictures/eccezioni.tsv")));
    QHash<QString, QStringList> eccezione;   // lower-case name -> rule, member
    for (const QStringList& riga : eccezioni.righe) {
        const QString regola = eccezioni.Testo(riga, QStringLiteral("Regola"));
        // Every picture a table names is stored: a rule that leaves one out has no place here.
        if (regola != QLatin1String("sciolto") && regola != QLatin1String("membro"))
            throw std::runtime_error((QStringLiteral("pictures/eccezioni.tsv: unknown rule ") + regola).toStdString());
        eccezione.insert(eccezioni.Testo(riga, QStringLiteral("Nome")).toLower(),
                         {regola, eccezioni.Testo(riga, QStringLiteral("Membro"))});
    }

    // Archive members are found by name without regard to case: one picture per name,
    // drawn as the first table that names it asks.
    QHash<QString, int> visti;
    std::vector<MembroArchivio> membri;
    const QString cartella = c.uscita.filePath(QStringLiteral("Disegni/BMP_GIF"));
    for (RichiestaImmagine& r : richieste) {
        const QString chiave = r.nome.toLower();
        if (visti.contains(chiave))
            continue;
        visti.insert(chiave, 1);
        // A name without a rule gives an empty list, and value(0) of that is an empty string, so
        // the picture goes into the archive under its own name.
        const QStringList regola = eccezione.value(chiave);
        if (dimensione.contains(chiave))
            r.dimensione = dimensione.value(chiave);
        // The format follows the extension of the requested name, even when a "membro" rule then
        // stores the bytes under another name.
        const QByteArray dati = Codifica(DisegnaImmagine(r), r.nome);
        if (regola.value(0) == QLatin1String("sciolto"))
            ScriviFile(cartella + QLatin1Char('/') + r.nome, dati);
        else
            membri.push_back({regola.value(0) == QLatin1String("membro") ? regola.value(1) : r.nome, dati});
    }
    // Sorting by lower-case name makes the order of the archive follow the names and not the order
    // in which the tables were read.
    std::sort(membri.begin(), membri.end(), [](const MembroArchivio& a, const MembroArchivio& b) {
        return a.nome.toLower() < b.nome.toLower();
    });
    ScriviArchivio(cartella + QStringLiteral("/BMP_GIF.DAT"), membri);
}
