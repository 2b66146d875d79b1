#include "document_pages/pages.h"

#include <QFile>
#include <QStringConverter>
#include <QStringDecoder>

#include <algorithm>

#include "document_pages/canvas.h"
#include "document_pages/page_painter.h"
#include "foundation/language.h"
#include "foundation/shared_entries.h"

namespace {

constexpr int kPezzoNota = 90;     // a note line is written in pieces of this many characters
constexpr int kDestraBlocchi = 1940;   // the right end of the addressee's rows and of the note's frame
constexpr int kSpostamentoBlocchi = 800;
constexpr int kPassoRighe = 50;    // rows of the address blocks and pieces of the note
constexpr int kPrimoPezzo = -700;
// The lowest a note's frame may reach: 3.5 mm above the footer line at y -2725.
constexpr int kFondoNota = -2690;

double LarghezzaTesto(const QString& testo, const FontPagina& font)
{
    ElementoPagina prova;
    prova.tipo = ElementoPagina::Tipo::Testo;
    prova.testo = testo;
    prova.font = font;
    return RettangoloTestoPagina(prova).right();
}

// The smallest size a text of font `font` is written in: 60 % of it.
FontPagina FontMinimo(const FontPagina& font)
{
    return {font.faccia, (font.altezza * 3 + 4) / 5, font.peso};
}

// A text with `larghezza` units of room: as it is when it fits; else in a smaller
// size of the font, no smaller than 60 %; else at that size broken between words into
// lines that fit, each 60 % of a row lower. Returns how much lower than one row the
// next row must go.
int ScriviAdattato(TelaPagina& tela, const FontPagina& font, int x, int y, const QString& testo, int larghezza)
{
    tela.Font(font.faccia, font.altezza, font.peso);
    const FontPagina minimo = FontMinimo(font);
    if (LarghezzaTesto(testo, minimo) <= larghezza) {
        tela.ScriviEntro(x, y, testo, larghezza);
        return 0;
    }
    tela.Font(minimo.faccia, minimo.altezza, minimo.peso);
    const int passo = (kPassoRighe * 3 + 4) / 5;
    QStringList righe;
    for (QString parola : testo.split(u' ', Qt::SkipEmptyParts)) {
        if (!righe.isEmpty() && LarghezzaTesto(righe.last() + u' ' + parola, minimo) <= larghezza) {
            righe.last() += u' ' + parola;
            continue;
        }
        // A word wider than the room is broken where it must: never squeezed below the floor.
        while (LarghezzaTesto(parola, minimo) > larghezza) {
            // The longest head that fits, at least one character.
            qsizetype sta = 1;
            qsizetype non = parola.size();
            while (non - sta > 1) {
                const qsizetype n = (sta + non) / 2;
                (LarghezzaTesto(parola.left(n), minimo) <= larghezza ? sta : non) = n;
            }
            righe << parola.left(sta);
            parola = parola.mid(sta);
        }
        righe << parola;
    }
    for (int i = 0; i < righe.size(); ++i)
        tela.ScriviEntro(x, y - i * passo, righe[i], larghezza);
    tela.Font(font.faccia, font.altezza, font.peso);
    return std::max(0, static_cast<int>(righe.size() - 1) * passo);
}

// A block of the cover; returns how much lower than planned its last row ends.
int ScriviCliente(TelaPagina& tela, const RecCliente& c, int dx)
{
    const FontPagina riga{QStringLiteral("Arial"), 35, 700};
    const QString fax = LeggiMessaggio(QStringLiteral("OFFERTA MES N 0"), false);
    const QString tel = LeggiMessaggio(QStringLiteral("OFFERTA MES N 2"), false);
    // The sender's rows end where the addressee's begin, its first row before "TO:".
    const int destra = dx == 0 ? 980 - 20 : kDestraBlocchi;
    int giu = ScriviAdattato(tela, riga, 260 + dx, -200, c.Signor, (dx == 0 ? 900 - 20 : destra) - 260 - dx);
    giu += ScriviAdattato(tela, riga, 180 + dx, -250 - giu, c.Nome, destra - 180 - dx);
    giu += ScriviAdattato(tela, riga, 180 + dx, -300 - giu, c.Via, destra - 180 - dx);
    const QString localita = c.Localita + QStringLiteral("   ") + c.Prov;
    const FontPagina minimo = FontMinimo(riga);
    if (LarghezzaTesto(c.CAP, minimo) <= 300 - 180 - 10) {
        tela.ScriviEntro(180 + dx, -350 - giu, c.CAP, 300 - 180 - 10);
        giu += ScriviAdattato(tela, riga, 300 + dx, -350 - giu, localita, destra - 300 - dx);
    } else {
        // A postcode wider than its place leads the town on one row, never over it.
        giu += ScriviAdattato(tela, riga, 180 + dx, -350 - giu, c.CAP + QStringLiteral("  ") + localita, destra - 180 - dx);
    }
    const QString telefono = tel + QLatin1Char(' ') + c.Tel;
    const QString telefax = fax + QLatin1Char(' ') + c.Fax;
    if (LarghezzaTesto(telefono, minimo) <= 580 - 180 - 10 && LarghezzaTesto(telefax, minimo) <= destra - 580 - dx) {
        tela.ScriviEntro(180 + dx, -400 - giu, telefono, 580 - 180 - 10);
        tela.ScriviEntro(580 + dx, -400 - giu, telefax, destra - 580 - dx);
    } else {
        // Numbers too long to stand side by side: one under the other.
        giu += ScriviAdattato(tela, riga, 180 + dx, -400 - giu, telefono, destra - 180 - dx) + kPassoRighe;
        giu += ScriviAdattato(tela, riga, 180 + dx, -400 - giu, telefax, destra - 180 - dx);
    }
    tela.Font(riga.faccia, riga.altezza, riga.peso);
    giu += ScriviAdattato(tela, riga, 180 + dx, -450 - giu, QStringLiteral("E-mail ") + c.EMail, destra - 180 - dx);
    return giu;
}

// The note's text: UTF-8, or the Windows code page of files written by older versions.
QString TestoNota(const QByteArray& byte)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString testo = utf8.decode(byte);
    if (!utf8.hasError())
        return testo;
    QStringDecoder cp1252("windows-1252");
    if (cp1252.isValid())
        return cp1252.decode(byte);
    return QString::fromLatin1(byte);
}

// The lines of a note file as a line reader gives them: CR LF, LF or CR end a line,
// and a line end at the very end of the file does not begin another line.
QStringList RigheNota(const QString& testo)
{
    QString t = testo;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (t.isEmpty())
        return {};
    if (t.endsWith(u'\n'))
        t.chop(1);
    return t.split(u'\n');
}

} // namespace

namespace {

// The skeleton of the cover and of the sheets its note goes on to: page number and
// footer.
TelaPagina ApriCopertina(const QString& titolo, const QString& piePagina)
{
    TelaPagina tela = ApriPagina(QStringLiteral("Presentazione"), CorniceFoglio, 1540, -100);
    ScriviTitoloPagina(tela, 50, -80, titolo, 50, -2725, piePagina);
    return tela;
}

// Subject and date, `giu` units lower than planned when the address blocks took more
// rows: the heading the note stands under.
void ScriviOggetto(TelaPagina& tela, const DatiPagineOfferta& dati, int giu)
{
    tela.Font(QStringLiteral("Arial"), 40, 700);
    tela.ScriviEntro(180, -550 - giu, LeggiTestoBreve(QStringLiteral("OFFERTA FR1 L2"), false) + QLatin1Char(' ') + dati.Oggetto,
                     kDestraBlocchi - 180);
    tela.ScriviEntro(180, -600 - giu, LeggiTestoBreve(QStringLiteral("OFFERTA FR1 L3"), false) + QLatin1Char(' ') + dati.Data,
                     kDestraBlocchi - 180);
}

// The note's pieces: a line in pieces of 90 characters, an empty line one empty piece.
QStringList PezziNota(const QStringList& righe)
{
    QStringList pezzi;
    for (const QString& riga : righe) {
        qsizetype inizio = 0;
        do {
            pezzi << riga.mid(inizio, kPezzoNota);
            inizio += kPezzoNota;
        } while (inizio < riga.size());
    }
    return pezzi;
}

// Writes pieces from `primo` down from y `alto` in a frame, as many as fit above the
// footer (at least one); returns the index of the first piece left.
qsizetype ScriviNota(TelaPagina& tela, const QStringList& pezzi, qsizetype primo, int alto)
{
    tela.Font(QStringLiteral("Arial"), 40, 400);
    const qsizetype stanno = std::max<qsizetype>(1, (alto - kFondoNota) / kPassoRighe);
    const qsizetype fine = std::min(pezzi.size(), primo + stanno);
    int y = alto;
    for (qsizetype i = primo; i < fine; ++i, y -= kPassoRighe)
        tela.ScriviEntro(100, y, pezzi[i], kDestraBlocchi - 110);
    tela.Rettangolo(84, alto + 25, kDestraBlocchi, y);
    return fine;
}

} // namespace

std::vector<PaginaDocumento> CreaPaginePresentazione(const QString& titolo, const QString& piePagina,
                                                     const DatiPagineOfferta& dati)
{
    TelaPagina tela = ApriCopertina(titolo, piePagina);
    tela.Font(QStringLiteral("Arial"), 40, 700);
    tela.Scrivi(100, -200, LeggiTestoBreve(QStringLiteral("OFFERTA FR1 L30"), false));
    const int giuMittente = ScriviCliente(tela, dati.Mittente, 0);
    tela.Font(QStringLiteral("Arial"), 40, 700);
    tela.Scrivi(900, -200, LeggiTestoBreve(QStringLiteral("OFFERTA FR1 L31"), false));
    const int giu = std::max(giuMittente, ScriviCliente(tela, dati.Destinatario, kSpostamentoBlocchi));
    ScriviOggetto(tela, dati, giu);

    std::vector<PaginaDocumento> pagine;
    if (dati.FileNota.isEmpty()) {
        pagine.push_back(tela.Chiudi());
        return pagine;
    }
    QFile file;
    if (QString errore; !ApriInLettura(dati.FileNota, file, errore)) {
        pagine.push_back(tela.Chiudi());
        pagine.front().errore = errore;
        return pagine;
    }
    const QStringList pezzi = PezziNota(RigheNota(TestoNota(file.readAll())));
    if (pezzi.isEmpty()) {
        // An empty note: its flat frame.
        tela.Rettangolo(84, kPrimoPezzo - giu + 25, kDestraBlocchi, kPrimoPezzo - giu);
        pagine.push_back(tela.Chiudi());
        return pagine;
    }
    // A note longer than the sheet goes on under the same heading on the sheets after.
    qsizetype fatti = ScriviNota(tela, pezzi, 0, kPrimoPezzo - giu);
    pagine.push_back(tela.Chiudi());
    while (fatti < pezzi.size()) {
        TelaPagina seguito = ApriCopertina(titolo, piePagina);
        ScriviOggetto(seguito, dati, 0);
        fatti = ScriviNota(seguito, pezzi, fatti, kPrimoPezzo);
        pagine.push_back(seguito.Chiudi());
    }
    return pagine;
}

PaginaDocumento CreaPaginaPresentazione(const QString& titolo, const QString& piePagina,
                                        const DatiPagineOfferta& dati)
{
    return CreaPaginePresentazione(titolo, piePagina, dati).front();
}
