#include "foundation/failure_report.h"

#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/program_texts.h"
#include "foundation/runtime_error.h"
#include "foundation/system_error.h"
#include "foundation/ui_services.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>

namespace {

GuastoDatabase ultimo;
QSet<QString> segnalati;
bool azioneAperta = false;
bool segnalatoNellAzione = false;
bool chiusura = false;
int letturaTesti = 0;

QString Chiave(const GuastoDatabase& g)
{
    if (g.apertura)
        return g.file + QStringLiteral("|apertura");
    return g.file + u'|' + QString::number(g.numero) + u'|' + g.descrizione;
}

// The name after "no such table: " / "no such column: " in the engine's words.
QString NomeDopo(const QString& descrizione, QLatin1String prefisso)
{
    const qsizetype i = descrizione.indexOf(prefisso);
    if (i < 0)
        return {};
    QString nome = descrizione.mid(i + prefisso.size()).trimmed();
    if (const qsizetype fine = nome.indexOf(u' '); fine >= 0)
        nome.truncate(fine);
    return nome;
}

// What the file system says of a file whose opening or writing failed, when it
// explains the failure better than the engine's words ("" otherwise): a path that
// is a folder, a file or folder the user may not read, a folder the engine cannot
// write its journal into.
QString CausaNelFileSystem(const GuastoDatabase& g, int numero)
{
    using namespace NumeroErrore;
    if (g.file.isEmpty())
        return {};
    const QFileInfo info(g.file);
    const QFileInfo cartella(info.absolutePath());
    if (numero == SoloLettura) {
        if (cartella.exists() && !cartella.isWritable())
            return TestoMessaggio(QStringLiteral("DATABASE MES CARTELLA SCRITTURA"))
                .arg(QDir::toNativeSeparators(cartella.absoluteFilePath()), TestoErroreSistema(EACCES));
        return {};
    }
    if (numero != FileDatabaseNonTrovato && numero != FileNonTrovato && numero != AperturaNonRiuscita)
        return {};
    if (info.isDir())
        return TestoMessaggio(QStringLiteral("DATABASE MES CARTELLA"));
    if ((info.exists() && !info.isReadable()) || (cartella.exists() && !cartella.isExecutable()))
        return TestoMessaggio(QStringLiteral("DATABASE MES 3051")) + QStringLiteral(" (")
            + TestoErroreSistema(EACCES) + u')';
    return {};
}

} // namespace

void RegistraGuastoDatabase(const GuastoDatabase& guasto)
{
    ultimo = guasto;
}

void DimenticaAperturaFile(const QString& file)
{
    GuastoDatabase apertura;
    apertura.file = file;
    apertura.apertura = true;
    segnalati.remove(Chiave(apertura));
}

void DimenticaGuastiFile(const QString& file)
{
    const QString prefisso = file + u'|';
    for (auto it = segnalati.begin(); it != segnalati.end();) {
        if (it->startsWith(prefisso))
            it = segnalati.erase(it);
        else
            ++it;
    }
}

GuastoDatabase GuastoPerEsito(int numero)
{
    if (ultimo.numero == numero)
        return ultimo;
    GuastoDatabase g;
    g.numero = numero;
    return g;
}

QString TestoMessaggio(const QString& chiave)
{
    QString testo;
    {
        // The look-up must not disturb a caller that reads the language database's
        // last result, nor tell a failure of its own.
        ++letturaTesti;
        const QString sql = DBLingue.SQL();
        const RecordsetPtr risultato = DBLingue.SQLResult();
        testo = LeggiMessaggio(chiave, false);
        DBLingue.SetSQL(sql);
        DBLingue.SetSQLResult(risultato);
        --letturaTesti;
    }
    // Not even a built-in text (a key the program does not know): the key itself.
    return testo.isEmpty() ? chiave : testo;
}

QString TestoMessaggioDiRiserva(const QString& chiave)
{
    return TestoDelProgramma(TabellaTesti::Messaggio, chiave, false);
}

QStringList ChiaviMessaggiDiRiserva()
{
    QStringList chiavi;
    for (const TestoProgramma& t : TestiDelProgramma())
        if (t.tabella == TabellaTesti::Messaggio)
            chiavi << QLatin1String(t.chiave);
    return chiavi;
}

QString CausaGuasto(const GuastoDatabase& g)
{
    using namespace NumeroErrore;
    const auto conNome = [&g](const char* chiave, QLatin1String prefisso) {
        const QString nome = NomeDopo(g.descrizione, prefisso);
        return nome.isEmpty() ? QString() : TestoMessaggio(QLatin1String(chiave)).arg(nome);
    };
    QString causa = CausaNelFileSystem(g, g.numeroCausa != 0 ? g.numeroCausa : g.numero);
    if (!causa.isEmpty())
        return causa;
    switch (g.numeroCausa != 0 ? g.numeroCausa : g.numero) {
    case FileDatabaseNonTrovato:
    case FileNonTrovato:
        causa = TestoMessaggio(QStringLiteral("DATABASE MES 3024"));
        break;
    case AperturaNonRiuscita:
        causa = TestoMessaggio(QStringLiteral("DATABASE MES 3051"));
        break;
    case DatabaseInUso:
        causa = TestoMessaggio(QStringLiteral("DATABASE MES 3045"));
        break;
    case FormatoNonRiconosciuto:
        causa = TestoMessaggio(QStringLiteral("DATABASE MES 3343"));
        break;
    case TabellaNonTrovata:
        causa = conNome("DATABASE MES 3078", QLatin1String("no such table:"));
        break;
    case ParametriMancanti:
        causa = conNome("DATABASE MES 3061", QLatin1String("no such column:"));
        break;
    case SoloLettura:
        causa = TestoMessaggio(QStringLiteral("DATABASE MES 3027"));
        break;
    case DiscoPieno:
        causa = TestoMessaggio(QStringLiteral("DATABASE MES 61"));
        break;
    case OggettoNonImpostato:
        causa = TestoMessaggio(QStringLiteral("DATABASE MES 91"));
        break;
    case OggettoNonValido:
        causa = TestoMessaggio(QStringLiteral("DATABASE MES 3420"));
        break;
    case AperturaRifiutata:
        causa = g.descrizione;
        break;
    default:
        break;
    }
    if (causa.isEmpty())
        causa = TestoMessaggio(QStringLiteral("DATABASE MES ALTRO"))
                    .arg(QString::number(g.numeroCausa != 0 ? g.numeroCausa : g.numero), g.descrizione);
    return causa;
}

QString CausaErrore(const QString& file, int numero, const QString& descrizione)
{
    // A call on a database whose opening failed fails for the opening's reason (a full
    // disk where the user's copy was to be made), not as a database that is not open.
    if (const GuastoDatabase apertura = GuastoPerEsito(numero); apertura.apertura && !file.isEmpty() && apertura.file == file)
        return CausaGuasto(apertura);
    GuastoDatabase g;
    g.numero = numero;
    g.file = file;
    g.descrizione = descrizione;
    return CausaGuasto(g);
}

QString CausaScrittura(const QString& file, int numero, const QString& rifiuto)
{
    using namespace NumeroErrore;
    const int parlanti[] = {FileDatabaseNonTrovato, FileNonTrovato, AperturaNonRiuscita, DatabaseInUso,
                            FormatoNonRiconosciuto, SoloLettura, DiscoPieno, OggettoNonImpostato, OggettoNonValido};
    const bool parla = std::find(std::begin(parlanti), std::end(parlanti), numero) != std::end(parlanti);
    return parla ? CausaErrore(file, numero, {}) : rifiuto;
}

QString Citazione(const QString& testo)
{
    constexpr int Massimo = 40;
    const QString riga = testo.simplified();
    return riga.size() <= Massimo ? riga : riga.left(Massimo - 1) + QChar(0x2026);
}

QString DescriviGuasto(const GuastoDatabase& g)
{
    if (g.file.isEmpty() && g.descrizione.isEmpty())
        return TestoMessaggio(QStringLiteral("DATABASE MES NUMERO")).arg(g.numero);
    if (g.file.isEmpty())
        return TestoMessaggio(QStringLiteral("DATABASE MES SENZA FILE")).arg(CausaGuasto(g));
    return TestoMessaggio(QStringLiteral("DATABASE MES GUASTO")).arg(QDir::toNativeSeparators(g.file), CausaGuasto(g));
}

QString DomandaInterruzione()
{
    return TestoMessaggio(QStringLiteral("DATABASE MES DOMANDA"));
}

bool DaSegnalare(const GuastoDatabase& guasto)
{
    if (chiusura || letturaTesti > 0)
        return false;
    if (azioneAperta && segnalatoNellAzione)
        return false;
    // A bare number names no cause to recognise again.
    if (!guasto.file.isEmpty() || !guasto.descrizione.isEmpty()) {
        const QString chiave = Chiave(guasto);
        if (segnalati.contains(chiave))
            return false;
        segnalati.insert(chiave);
    }
    segnalatoNellAzione = true;
    return true;
}

// Declared with the connections it serves (connections.h).
void ControllaEsitoDB(short esito)
{
    if (esito == -1)
        return;
    const GuastoDatabase guasto = GuastoPerEsito(esito);
    if (!DaSegnalare(guasto))
        return;
    // Ending the program gives the disk no room and loses what the user has not saved:
    // a full disk is told, and the caller goes on; so is a failure on the user's list
    // or book, which the session can do without (another user's entry in its way).
    if ((guasto.numeroCausa != 0 ? guasto.numeroCausa : guasto.numero) == NumeroErrore::DiscoPieno
        || guasto.datiUtente) {
        MsgBox(DescriviGuasto(guasto), Pulsanti::Ok, {}, IconaMessaggio::Avviso);
        return;
    }
    const QString testo = DescriviGuasto(guasto) + QStringLiteral("\n\n") + DomandaInterruzione();
    if (MsgBox(testo, Pulsanti::SiNo, {}, IconaMessaggio::Critico) == Risposta::Si) {
        RichiediChiusura();
        Servizi().TerminaProgramma(1);
    }
}

bool GuastoGiaDetto(int numero)
{
    if (chiusura || (azioneAperta && segnalatoNellAzione))
        return true;
    return ultimo.numero == numero && (!ultimo.file.isEmpty() || !ultimo.descrizione.isEmpty())
        && segnalati.contains(Chiave(ultimo));
}

void NuovaAzioneUtente()
{
    azioneAperta = true;
    segnalatoNellAzione = false;
}

void FineAzioneUtente()
{
    azioneAperta = false;
    segnalatoNellAzione = false;
}

void RichiediChiusura()
{
    chiusura = true;
}

bool ChiusuraRichiesta()
{
    return chiusura;
}

void AzzeraSegnalazioni()
{
    ultimo = {};
    segnalati.clear();
    azioneAperta = false;
    segnalatoNellAzione = false;
    chiusura = false;
}
