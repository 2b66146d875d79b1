#include "quotation/quotation_output.h"
#include "foundation/saved_file.h"
#include "foundation/system_error.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTransform>

#include <cerrno>
#include <cmath>
#include <malloc.h>
#include <set>

#include "foundation/language.h"
#include "startup/startup.h"
#include "quotation/quotation_sheet.h"

namespace {

constexpr double TwipPerPollice = 1440.0;

// The painter's coordinates made twips of the device's paintable area.
QSizeF ImpostaTwips(QPainter& p, const QPaintDevice& d)
{
    const QSizeF twips(d.width() * TwipPerPollice / d.logicalDpiX(), d.height() * TwipPerPollice / d.logicalDpiY());
    p.setViewport(0, 0, d.width(), d.height());
    p.setWindow(0, 0, int(std::lround(twips.width())), int(std::lround(twips.height())));
    return twips;
}

// A sheet `pagina` twips large painted on white at `puntiPerPollice`.
QImage ImmagineFoglio(const DocumentoOfferta& doc, const FoglioOfferta& f, const QSizeF& pagina, double puntiPerPollice)
{
    QImage immagine((pagina / TwipPerPollice * puntiPerPollice).toSize(), QImage::Format_RGB32);
    immagine.setDotsPerMeterX(int(std::lround(puntiPerPollice / 0.0254)));
    immagine.setDotsPerMeterY(int(std::lround(puntiPerPollice / 0.0254)));
    immagine.fill(Qt::white);
    QPainter painter(&immagine);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DipingiFoglioOfferta(painter, doc, f, ImpostaTwips(painter, immagine));
    return immagine;
}

// The PDF writer takes buffers of megabytes for each page it compresses and frees
// them after it: the C library would give that memory back to the system and take it
// again, faulting it in page by page, for every sheet (a sixth of writing a long
// quotation). Kept while the sheets are written, given back once at the end.
class MemoriaTenuta {
public:
    MemoriaTenuta()
    {
        mallopt(M_MMAP_THRESHOLD, kSogliaTenuta);
        mallopt(M_TRIM_THRESHOLD, 4 * kSogliaTenuta);
    }
    ~MemoriaTenuta()
    {
        mallopt(M_TRIM_THRESHOLD, kSogliaNormale);
        mallopt(M_MMAP_THRESHOLD, kSogliaNormale);
        malloc_trim(0);
    }
    MemoriaTenuta(const MemoriaTenuta&) = delete;
    MemoriaTenuta& operator=(const MemoriaTenuta&) = delete;

private:
    static constexpr int kSogliaTenuta = 32 << 20;    // the most glibc's own tuning goes to
    static constexpr int kSogliaNormale = 128 << 10;  // glibc's own start
};

bool Orizzontale(const FoglioOfferta& f)
{
    return f.lista;
}

EsitoUscita Fallito(const QString& errore)
{
    EsitoUscita e;
    e.errore = errore;
    return e;
}

} // namespace

std::vector<FoglioOfferta> FogliOfferta(const DocumentoOfferta& doc, double altezzaListaTwips)
{
    std::vector<FoglioOfferta> fogli;
    if (doc.lista) {
        const std::vector<int> inizi =
            ImpaginaListaProdotti(doc.prodotti, doc.lingua, altezzaListaTwips, MisuraRigheLista());
        for (size_t s = 0; s < inizi.size(); ++s) {
            FoglioOfferta f;
            f.lista = true;
            f.indice = static_cast<int>(s);
            f.primaRiga = inizi[s];
            f.fineRighe = s + 1 < inizi.size() ? inizi[s + 1] : static_cast<int>(doc.prodotti.size());
            fogli.push_back(f);
        }
    }
    for (size_t i = 0; i < doc.pagine.size(); ++i) {
        FoglioOfferta f;
        f.indice = static_cast<int>(i);
        fogli.push_back(f);
    }
    return fogli;
}

void DipingiFoglioOfferta(QPainter& painter, const DocumentoOfferta& doc, const FoglioOfferta& foglio,
                          const QSizeF& paginaTwips)
{
    DipingiFoglioComposto(painter, ComponiFoglio(doc, foglio, paginaTwips));
}

EsitoUscita StampaOfferta(QPagedPaintDevice& dispositivo, const DocumentoOfferta& doc, FogliLista lista)
{
    const bool ruotati = lista == FogliLista::RuotatiInVerticale;
    if (doc.interrotta)
        return Fallito(LeggiMessaggio(QStringLiteral("OFFERTA MES INTERROTTA"), false));
    if (!doc.lista && doc.pagine.empty())
        return Fallito(LeggiMessaggio(QStringLiteral("OFFERTA MES VUOTA"), false));
    const auto orientamento = [](bool orizzontale) {
        return orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait;
    };
    bool orizzontale = doc.lista && !ruotati;
    dispositivo.setPageOrientation(orientamento(orizzontale));
    const TestiTenuti testi;   // the sheets ask the same captions
    const MemoriaTenuta memoria;
    QPainter painter;
    if (!painter.begin(&dispositivo))
        return Fallito(LeggiMessaggio(QStringLiteral("OFFERTA MES STAMPANTE"), false));
    QSizeF pagina = ImpostaTwips(painter, dispositivo);
    const std::vector<FoglioOfferta> fogli = FogliOfferta(doc, ruotati ? pagina.width() : pagina.height());
    EsitoUscita esito;
    for (size_t i = 0; i < fogli.size(); ++i) {
        if (i > 0) {
            if (!ruotati && Orizzontale(fogli[i]) != orizzontale) {
                orizzontale = Orizzontale(fogli[i]);
                dispositivo.setPageOrientation(orientamento(orizzontale));
            }
            if (!dispositivo.newPage()) {
                painter.end();
                return Fallito(LeggiMessaggio(QStringLiteral("OFFERTA MES STAMPANTE"), false));
            }
            pagina = ImpostaTwips(painter, dispositivo);
        }
        if (ruotati && fogli[i].lista) {
            // The landscape sheet, painted as a picture, turned clockwise: its top-left
            // corner at the page's top right.
            const QImage foglio = ImmagineFoglio(doc, fogli[i], pagina.transposed(), 150);
            painter.save();
            painter.setWorldTransform(QTransform(0, 1, -1, 0, pagina.width(), 0));
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(QPointF(0, 0), pagina.transposed()), foglio);
            painter.restore();
        } else {
            DipingiFoglioOfferta(painter, doc, fogli[i], pagina);
        }
        ++esito.fogli;
    }
    if (!painter.end())
        return Fallito(LeggiMessaggio(QStringLiteral("OFFERTA MES STAMPANTE"), false));
    esito.riuscito = true;
    return esito;
}

namespace {

// A PDF that was not written: the file, and why in the user's words where the cause
// is known (the system's own text otherwise).
QString PdfNonScritto(const QString& percorso, const QString& motivo)
{
    return LeggiMessaggio(QStringLiteral("OFFERTA MES PDF NON SCRITTO"), false) + QLatin1Char(' ') + percorso +
           QStringLiteral("\n") + motivo;
}

QString MotivoFile(const QString& percorso, const FileSalvato& file)
{
    // A name refused in a folder others can write says what it is and whose.
    if (file.Errno() == 0 && !file.Motivo().isEmpty())
        return file.Motivo();
    const QFileInfo cartella(QFileInfo(percorso).absolutePath());
    QString chiave;
    if (!cartella.isDir())
        chiave = QStringLiteral("OFFERTA MES PDF CARTELLA");
    else if (file.Errno() == EACCES || file.Errno() == EPERM || file.Errno() == EROFS || !cartella.isWritable())
        chiave = QStringLiteral("OFFERTA MES PDF PERMESSO");
    else if (file.Errno() == ENOSPC || file.Errno() == EIO || file.Errno() == EDQUOT)
        chiave = QStringLiteral("OFFERTA MES PDF SCRITTURA");
    return chiave.isEmpty() ? file.Motivo() : LeggiMessaggio(chiave, false);
}

} // namespace

EsitoUscita SalvaOffertaPdf(const DocumentoOfferta& doc, const QString& percorso)
{
    FileSalvato file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        return Fallito(PdfNonScritto(percorso, MotivoFile(percorso, file)));
    EsitoUscita esito;
    // A failure names the file, so the user knows which one was not written.
    {
        QPdfWriter pdf(&file);
        pdf.setCreator(QStringLiteral("Lunardestro"));
        pdf.setTitle(QFileInfo(percorso).completeBaseName());
        pdf.setResolution(600);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        esito = StampaOfferta(pdf, doc);
    }
    if (!esito.riuscito) {
        // The PDF writer tells a write the disk refused as a page the device did not
        // take: the file's own cause (a full disk) is the one the user can act on.
        const QString motivo = file.error() != QFileDevice::NoError ? CausaScritturaMancata(file) : esito.errore;
        file.cancelWriting();
        esito.errore = PdfNonScritto(percorso, motivo);
        return esito;
    }
    // The cause the disk gave (a full disk, above all) is the one the user can act on.
    QString motivo;
    if (!ConfermaFileSalvato(file, motivo))
        return Fallito(PdfNonScritto(percorso, motivo));
    esito.file << percorso;
    return esito;
}

QImage ImmagineFoglioOfferta(const DocumentoOfferta& doc, const FoglioOfferta& foglio, double puntiPerPollice)
{
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Inch) * TwipPerPollice;
    return ImmagineFoglio(doc, foglio, Orizzontale(foglio) ? a4.transposed() : a4, puntiPerPollice);
}

namespace {
const QString ChiaveCartellaPdf = QStringLiteral("CartellaPdfOfferta");
}

QString CartellaPdfPredefinita()
{
    const QString ultima = LeggiImpostazione(ChiaveCartellaPdf);
    if (!ultima.isEmpty() && QFileInfo(ultima).isDir())
        return ultima;
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documenti.isEmpty() && QDir().mkpath(documenti))
        return documenti;
    return QDir::homePath();
}

void RicordaCartellaPdf(const QString& filePdf)
{
    ScriviImpostazione(ChiaveCartellaPdf, QFileInfo(filePdf).absolutePath());
}

QString NomeFileBitmap(const DocumentoOfferta& doc, const FoglioOfferta& foglio)
{
    QString numero;
    if (foglio.lista) {
        numero = QString::number(doc.numeroLista);
        if (foglio.indice > 0)
            numero += QChar(QLatin1Char('a').unicode() + foglio.indice - 1);
    } else {
        numero = QString::number(doc.pagine[static_cast<size_t>(foglio.indice)].numero);
    }
    return QStringLiteral("FOTO") + numero + QStringLiteral(".BMP");
}

EsitoUscita EsportaBitmapOfferta(const DocumentoOfferta& doc, const QString& cartella, double puntiPerPollice)
{
    if (doc.interrotta)
        return Fallito(LeggiMessaggio(QStringLiteral("OFFERTA MES INTERROTTA"), false));
    if (!doc.lista && doc.pagine.empty())
        return Fallito(LeggiMessaggio(QStringLiteral("OFFERTA MES VUOTA"), false));
    const QDir dir(cartella);
    if (!dir.exists() && !QDir().mkpath(cartella))
        return Fallito(cartella);
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Inch) * TwipPerPollice;
    const TestiTenuti testi;
    const std::vector<FoglioOfferta> fogli = FogliOfferta(doc, a4.width());
    EsitoUscita esito;
    std::set<QString> scritti;
    for (const FoglioOfferta& f : fogli) {
        const QImage immagine = ImmagineFoglioOfferta(doc, f, puntiPerPollice);
        const QString nome = NomeFileBitmap(doc, f);
        FileSalvato file(dir.filePath(nome));
        if (!file.open(QIODevice::WriteOnly)) {
            esito.errore = dir.filePath(nome) + QStringLiteral(": ")
                + (file.Motivo().isEmpty() ? TestoSistemaInLingua(file.errorString()) : file.Motivo());
            return esito;
        }
        // A write the disk took only in part comes back without its cause.
        if (!immagine.save(&file, "BMP")) {
            esito.errore = dir.filePath(nome) + QStringLiteral(": ") + CausaScritturaMancata(file);
            return esito;
        }
        if (QString motivo; !ConfermaFileSalvato(file, motivo)) {
            esito.errore = dir.filePath(nome) + QStringLiteral(": ") + motivo;
            return esito;
        }
        scritti.insert(nome.toUpper());
        esito.file << dir.filePath(nome);
        ++esito.fogli;
    }
    // Pages of an earlier, longer export would pass for pages of this one.
    static const QRegularExpression foto(QStringLiteral("^FOTO\\d+[a-z]?\\.BMP$"), QRegularExpression::CaseInsensitiveOption);
    for (const QString& vecchio : dir.entryList(QDir::Files))
        if (foto.match(vecchio).hasMatch() && !scritti.count(vecchio.toUpper()))
            QFile::remove(dir.filePath(vecchio));
    esito.riuscito = true;
    return esito;
}
