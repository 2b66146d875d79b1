// The help documents: a short user guide in Italian ("Hlpindex2.pdf") and in
// English ("Hlpindex3.pdf", also shown for French and German), packed into HELP.DAT.
#include <QBuffer>
#include <QHashFunctions>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <ctime>

#include "context.h"
#include "general_files.h"
#include "pictures_draw.h"

namespace {

// The guide's source: "= " title, "== " lines under it, "# " a section (each on a
// new page), "- " a list item, any other line a paragraph.
struct Riga {
    enum Tipo { Titolo, Sottotitolo, Sezione, Punto, Paragrafo } tipo;
    QString testo;
};

std::vector<Riga> LeggiGuida(const QString& percorso)
{
    std::vector<Riga> righe;
    for (QString l : QString::fromUtf8(LeggiFile(percorso)).split(QLatin1Char('\n'))) {
        l = l.trimmed();
        if (l.isEmpty())
            continue;
        if (l.startsWith(QLatin1String("== ")))
            righe.push_back({Riga::Sottotitolo, l.mid(3)});
        else if (l.startsWith(QLatin1String("= ")))
            righe.push_back({Riga::Titolo, l.mid(2)});
        else if (l.startsWith(QLatin1String("# ")))
            righe.push_back({Riga::Sezione, l.mid(2)});
        else if (l.startsWith(QLatin1String("- ")))
            righe.push_back({Riga::Punto, l.mid(2)});
        else
            righe.push_back({Riga::Paragrafo, l});
    }
    return righe;
}

// Draws the guide page by page on A4, in points (1/72 inch).
class Impaginatore {
public:
    Impaginatore(QPdfWriter& pdf, const QString& piede) : pdf_(pdf), piede_(piede)
    {
        p_.begin(&pdf_);
        p_.setRenderHint(QPainter::Antialiasing);
        const double scala = pdf_.resolution() / 72.0;
        p_.scale(scala, scala);
    }
    ~Impaginatore() { p_.end(); }

    void Titolo(const std::vector<QString>& sottotitoli, const QString& titolo)
    {
        p_.fillRect(QRectF(0, 0, Larghezza, 250), QColor(46, 94, 140));
        Kit::Didascalia(p_, QRectF(Margine, 90, Larghezza - 2 * Margine, 50), titolo, 34, true, Qt::white);
        double y = 300;
        for (const QString& s : sottotitoli) {
            Kit::Didascalia(p_, QRectF(Margine, y, Larghezza - 2 * Margine, 30), s, 18, false, Kit::Testo);
            y += 36;
        }
        Kit::Azionamento(p_, QRectF(Larghezza / 2 - 170, 470, 340, 180), QStringLiteral("C"), QStringLiteral("P"));
        y_ = Altezza; // the guide starts on the next page
    }

    void Sezione(const QString& testo)
    {
        NuovaPagina();
        Blocco(testo, Kit::Carattere(20, true), 0, 14, Kit::Carcassa);
        p_.setPen(QPen(Kit::Carcassa, 1.5));
        p_.drawLine(QPointF(Margine, y_ - 8), QPointF(Larghezza - Margine, y_ - 8));
    }

    void Paragrafo(const QString& testo) { Blocco(testo, Kit::Carattere(11.5), 0, 9, Kit::Testo); }

    void Punto(const QString& testo)
    {
        if (y_ + 16 > Altezza - Margine)
            NuovaPagina();
        p_.setBrush(Kit::Carcassa);
        p_.setPen(Qt::NoPen);
        p_.drawEllipse(QPointF(Margine + 8, y_ + 7), 2.5, 2.5);
        Blocco(testo, Kit::Carattere(11.5), 20, 5, Kit::Testo);
    }

private:
    static constexpr double Larghezza = 595, Altezza = 842, Margine = 60;

    void Blocco(const QString& testo, const QFont& font, double rientro, double dopo, const QColor& colore)
    {
        // The painter measures no text while its pen is NoPen: set the pen first.
        p_.setPen(colore);
        p_.setFont(font);
        const QRectF spazio(Margine + rientro, y_, Larghezza - 2 * Margine - rientro, Altezza);
        QRectF occupato = p_.boundingRect(spazio, Qt::TextWordWrap, testo);
        if (y_ + occupato.height() > Altezza - Margine - 20) {
            NuovaPagina();
            occupato.moveTop(y_);
        }
        p_.drawText(QRectF(Margine + rientro, y_, spazio.width(), occupato.height()), Qt::TextWordWrap, testo);
        y_ += occupato.height() + dopo;
    }

    void NuovaPagina()
    {
        pdf_.newPage();
        ++pagina_;
        y_ = Margine;
        p_.setPen(QPen(Kit::FondoScuro.darker(120), 0.8));
        p_.drawLine(QPointF(Margine, Altezza - 40), QPointF(Larghezza - Margine, Altezza - 40));
        p_.setFont(Kit::Carattere(9));
        p_.setPen(Kit::Testo);
        p_.drawText(QRectF(Margine, Altezza - 36, Larghezza - 2 * Margine, 14), Qt::AlignLeft, piede_);
        p_.drawText(QRectF(Margine, Altezza - 36, Larghezza - 2 * Margine, 14), Qt::AlignRight, QString::number(pagina_));
    }

    QPdfWriter& pdf_;
    QPainter p_;
    QString piede_;
    double y_ = 0;
    int pagina_ = 1;
};

// QPdfWriter stamps the time of writing: a fixed date of the same length keeps the
// cross-reference offsets and makes the bytes repeatable. The generator writes in UTC,
// so the stamp always ends in "Z".
void RendiRipetibile(QByteArray& pdf)
{
    static const QRegularExpression data(QStringLiteral(R"re(/CreationDate \(D:\d{14})re"));
    const QString testo = QString::fromLatin1(pdf);
    const auto m = data.match(testo);
    if (m.hasMatch())
        pdf.replace(m.capturedStart(), m.capturedLength(), "/CreationDate (D:20000101120000");
}

QByteArray Guida(const QString& sorgente, const QString& titolo, const QString& piede)
{
    QByteArray dati;
    {
        QBuffer buffer(&dati);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        pdf.setResolution(300);
        pdf.setTitle(titolo);
        pdf.setCreator(QStringLiteral("Lunardestro"));
        Impaginatore pagine(pdf, piede);
        const std::vector<Riga> righe = LeggiGuida(sorgente);
        QString intestazione;
        std::vector<QString> sottotitoli;
        for (const Riga& r : righe) {
            if (r.tipo == Riga::Titolo)
                intestazione = r.testo;
            else if (r.tipo == Riga::Sottotitolo)
                sottotitoli.push_back(r.testo);
        }
        pagine.Titolo(sottotitoli, intestazione);
        for (const Riga& r : righe) {
            if (r.tipo == Riga::Sezione)
                pagine.Sezione(r.testo);
            else if (r.tipo == Riga::Punto)
                pagine.Punto(r.testo);
            else if (r.tipo == Riga::Paragrafo)
                pagine.Paragrafo(r.testo);
        }
    }
    RendiRipetibile(dati);
    return dati;
}

} // namespace

void GeneraHelp(const Contesto& c)
{
    // The PDF engine keeps its fonts in hashes: a fixed seed fixes the order in which it
    // writes them, and UTC fixes the length of its time stamp.
    QHashSeed::setDeterministicGlobalSeed();
    qputenv("TZ", "UTC");
    tzset();
    const QString cartella = c.sorgenti.filePath(QStringLiteral("help"));
    ScriviArchivio(c.uscita.filePath(QStringLiteral("HELP.DAT")),
                   {{QStringLiteral("Hlpindex2.pdf"),
                     Guida(cartella + QStringLiteral("/guida_it.txt"), QStringLiteral("Guida rapida"),
                           QStringLiteral("Lunardestro - Guida rapida"))},
                    {QStringLiteral("Hlpindex3.pdf"),
                     Guida(cartella + QStringLiteral("/guide_en.txt"), QStringLiteral("Quick guide"),
                           QStringLiteral("Lunardestro - Quick guide"))}});
}
