#include "document_pages/pages.h"
#include "foundation/system_error.h"

#include <QFile>
#include <QStringConverter>
#include <QStringDecoder>

#include "document_pages/canvas.h"
#include "foundation/language.h"

namespace {

constexpr int kPezzoNota = 90;   // a note line is written in pieces of this many characters

void ScriviCliente(TelaPagina& tela, const RecCliente& c, int dx)
{
    const QString fax = LeggiMessaggio(QStringLiteral("OFFERTA MES N 0"), false);
    const QString tel = LeggiMessaggio(QStringLiteral("OFFERTA MES N 2"), false);
    tela.Scrivi(260 + dx, -200, c.Signor);
    tela.Scrivi(180 + dx, -250, c.Nome);
    tela.Scrivi(180 + dx, -300, c.Via);
    tela.Scrivi(180 + dx, -350, c.CAP);
    tela.Scrivi(300 + dx, -350, c.Localita + QStringLiteral("   ") + c.Prov);
    tela.Scrivi(180 + dx, -400, tel + QLatin1Char(' ') + c.Tel);
    tela.Scrivi(580 + dx, -400, fax + QLatin1Char(' ') + c.Fax);
    tela.Scrivi(180 + dx, -450, QStringLiteral("E-mail ") + c.EMail);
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

PaginaDocumento CreaPaginaPresentazione(const QString& titolo, const QString& piePagina,
                                        const DatiPagineOfferta& dati)
{
    const QString arial = QStringLiteral("Arial");
    TelaPagina tela = ApriPagina(QStringLiteral("Presentazione"), CorniceFoglio, 1540, -100);
    ScriviTitoloPagina(tela, 50, -80, titolo, 50, -2725, piePagina);

    tela.Font(arial, 40, 700);
    tela.Scrivi(100, -200, QStringLiteral("FROM:"));
    tela.Font(arial, 35, 700);
    ScriviCliente(tela, dati.Mittente, 0);
    tela.Font(arial, 40, 700);
    tela.Scrivi(900, -200, QStringLiteral("TO:"));
    tela.Font(arial, 35, 700);
    ScriviCliente(tela, dati.Destinatario, 800);

    tela.Font(arial, 40, 700);
    tela.Scrivi(180, -550, LeggiTestoBreve(QStringLiteral("OFFERTA FR1 L2"), false) + QLatin1Char(' ') + dati.Oggetto);
    tela.Scrivi(180, -600, LeggiTestoBreve(QStringLiteral("OFFERTA FR1 L3"), false) + QLatin1Char(' ') + dati.Data);

    if (!dati.FileNota.isEmpty()) {
        QFile file(dati.FileNota);
        if (!file.open(QIODevice::ReadOnly)) {
            PaginaDocumento pagina = tela.Chiudi();
            pagina.errore = dati.FileNota + QStringLiteral(": ") + TestoSistemaInLingua(file.errorString());
            return pagina;
        }
        const QStringList righe = RigheNota(TestoNota(file.readAll()));
        tela.Font(arial, 40, 400);
        int v = 1200;
        for (const QString& riga : righe) {
            qsizetype inizio = 0;
            do {
                tela.Scrivi(100, Arrotonda(-(0.5 * v + 100)), riga.mid(inizio, kPezzoNota));
                v += 100;
                inizio += kPezzoNota;
            } while (inizio < riga.size());
        }
        tela.Rettangolo(84, -675, 1940, Arrotonda(-(0.5 * v + 100)));
    }
    return tela.Chiudi();
}
