#include "foundation/file_store.h"

#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/ui_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace {

std::function<QString()>& LettoreSerieCorrente()
{
    static std::function<QString()> lettore;
    return lettore;
}

QString SerieCorrente()
{
    const auto& lettore = LettoreSerieCorrente();
    return lettore ? lettore() : QString();
}

bool SerieValida(const QString& serie)
{
    static const QStringList serie_ = {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("F"),
                                       QStringLiteral("S"), QStringLiteral("KZ")};
    return serie_.contains(serie);
}

QString ConBarra(const QString& cartella)
{
    return cartella.isEmpty() || cartella.endsWith(u'/') ? cartella : cartella + u'/';
}

// The name without any folder part, whichever separator the caller used.
QString NomeNudo(const QString& nome)
{
    const qsizetype barra = std::max(nome.lastIndexOf(u'\\'), nome.lastIndexOf(u'/'));
    return nome.mid(barra + 1);
}

bool FileVisibile(const QFileInfo& info)
{
    return info.isFile() && !info.isHidden();
}

// One entry of a folder whose name matches case-insensitively: the exact spelling
// first, else the first by name.
QString VoceInCartella(const QString& cartella, const QString& nome, bool file)
{
    const QFileInfo esatto(cartella + nome);
    if (file ? FileVisibile(esatto) : esatto.isDir())
        return nome;
    const QDir::Filters filtri = file ? QDir::Files : (QDir::Dirs | QDir::NoDotAndDotDot);
    const QStringList voci = QDir(cartella).entryList(filtri, QDir::Name);
    for (const QString& voce : voci) {
        if (voce.compare(nome, Qt::CaseInsensitive) == 0)
            return voce;
    }
    return {};
}

FileCercato Estrai(const QString& archivioRelativo, const QString& nome)
{
    const QString archivio = CercaFileInCartella(PathDati, archivioRelativo);
    const QString cartella = CartellaTemporanea();
    if (archivio.isEmpty() || cartella.isEmpty())
        return {};
    FileCercato f;
    QString perche;
    const short esito = EstraiFileArchivio(archivio, cartella, nome, f.percorso, &perche);
    if (esito == EsitoEstrazione::MembroTroppoGrande) {
        MsgBox(LeggiMessaggio(QStringLiteral("ARCHIVIO MES TROPPO GRANDE"), false) + QStringLiteral("\n") + nome
                   + QStringLiteral(" (") + QDir::toNativeSeparators(archivio) + QLatin1Char(')'),
               Pulsanti::Ok, {}, IconaMessaggio::Avviso);
    }
    // The catalogue has the file: what keeps it from the user is the folder (a full
    // disk, or a folder that cannot be made: one cause for every file).
    if (esito == EsitoEstrazione::ScritturaFallita)
        f.causa = QFileInfo(cartella).isDir()
                      ? LeggiMessaggio(QStringLiteral("ARCHIVIO MES NON ESTRATTO"), false)
                            .arg(nome, QDir::toNativeSeparators(cartella), perche)
                      : LeggiMessaggio(QStringLiteral("ARCHIVIO MES CARTELLA"), false)
                            .arg(QDir::toNativeSeparators(cartella), perche);
    return f;
}

// Tries each (folder, relative path) in order.
QString PrimoTrovato(std::initializer_list<std::pair<QString, QString>> posti)
{
    for (const auto& [cartella, relativo] : posti) {
        QString trovato = CercaFileInCartella(cartella, relativo);
        if (!trovato.isEmpty())
            return trovato;
    }
    return {};
}

void Avvisa(const QString& testo)
{
    MsgBox(testo, Pulsanti::Ok, {}, IconaMessaggio::Avviso);
}

} // namespace

QString CartellaTemporanea()
{
    return PathProgramma.isEmpty() ? QString() : ConBarra(PathProgramma) + QStringLiteral("Disegni/TMP/");
}

QString CercaFileInCartella(const QString& cartella, const QString& relativo)
{
    if (cartella.isEmpty())
        return {};
    const QStringList parti = relativo.split(u'/', Qt::SkipEmptyParts);
    if (parti.isEmpty())
        return {};
    QString percorso = ConBarra(cartella);
    for (qsizetype i = 0; i < parti.size(); ++i) {
        const bool ultima = i == parti.size() - 1;
        const QString voce = VoceInCartella(percorso, parti[i], ultima);
        if (voce.isEmpty())
            return {};
        percorso += ultima ? voce : voce + u'/';
    }
    return percorso;
}

void ImpostaLettoreSerie(std::function<QString()> lettore)
{
    LettoreSerieCorrente() = std::move(lettore);
}

QString CercaFileWmf(const QString& nome)
{
    return CercaFileWmf(nome, SerieCorrente());
}

QString CercaFileWmf(const QString& nome, const QString& serie)
{
    return TrovaFileWmf(nome, serie).percorso;
}

FileCercato TrovaFileWmf(const QString& nome)
{
    return TrovaFileWmf(nome, SerieCorrente());
}

FileCercato TrovaFileWmf(const QString& nome, const QString& serie)
{
    const QString n = NomeNudo(nome);
    if (n.isEmpty())
        return {};
    const QString trovato = PrimoTrovato({{PathDati, QStringLiteral("Disegni/WMF/") + n},
                                          {PathProgramma, n},
                                          {CartellaTemporanea(), n}});
    if (!trovato.isEmpty() || !SerieValida(serie))
        return {trovato, {}};
    return Estrai(QStringLiteral("Disegni/WMF/W") + serie + QStringLiteral(".DAT"), n);
}

QString CercaFileDxf(const QString& nome)
{
    return CercaFileDxf(nome, SerieCorrente());
}

QString CercaFileDxf(const QString& nome, const QString& serie)
{
    return TrovaFileDxf(nome, serie).percorso;
}

FileCercato TrovaFileDxf(const QString& nome)
{
    return TrovaFileDxf(nome, SerieCorrente());
}

FileCercato TrovaFileDxf(const QString& nome, const QString& serie)
{
    const QString n = NomeNudo(nome);
    if (n.isEmpty())
        return {};
    const QString trovato = PrimoTrovato({{PathDati, QStringLiteral("Disegni/DXF/") + n}, {PathProgramma, n}});
    if (!trovato.isEmpty() || !SerieValida(serie))
        return {trovato, {}};
    return Estrai(QStringLiteral("Disegni/DXF/D") + serie + QStringLiteral(".DAT"), n);
}

QString CercaFileBmpGif(const QString& nome)
{
    return TrovaFileBmpGif(nome).percorso;
}

FileCercato TrovaFileBmpGif(const QString& nome)
{
    const QString n = NomeNudo(nome);
    if (n.isEmpty())
        return {};
    const QString trovato = PrimoTrovato({{PathProgramma, n},
                                          {PathDati, QStringLiteral("Disegni/BMP_GIF/") + n},
                                          {CartellaTemporanea(), n}});
    if (!trovato.isEmpty())
        return {trovato, {}};
    return Estrai(QStringLiteral("Disegni/BMP_GIF/BMP_GIF.DAT"), n);
}

QString CercaFileHelp(const QString& nome)
{
    const QString n = NomeNudo(nome);
    if (n.isEmpty())
        return {};
    const QString trovato = PrimoTrovato({{PathDati, n}, {PathProgramma, n}, {CartellaTemporanea(), n}});
    if (!trovato.isEmpty())
        return trovato;
    return Estrai(QStringLiteral("HELP.DAT"), n).percorso;
}

QString SostituisciTesto(QString& testo, const QString& cerca, const QString& sostituto)
{
    if (!cerca.isEmpty())
        testo.replace(cerca, sostituto, Qt::CaseSensitive);
    return testo;
}

void ApriHelp()
{
    const QString nome = LinguaEffettiva(LinguaCorrente) == LinguaItaliano ? QStringLiteral("Hlpindex2.pdf")
                                                                            : QStringLiteral("Hlpindex3.pdf");
    const QString percorso = CercaFileHelp(nome);
    if (percorso.isEmpty()) {
        Avvisa(MessaggioProgramma("APERTURA MES AIUTO").arg(nome));
        return;
    }
    const QString assoluto = QFileInfo(percorso).absoluteFilePath();
    if (!Servizi().ApriUrl(QUrl::fromLocalFile(assoluto))) {
        Avvisa(MessaggioProgramma("APERTURA MES DOCUMENTO").arg(assoluto));
    }
}

void ApriEmail(const QString& indirizzo)
{
    if (!Servizi().ApriUrl(QUrl(QStringLiteral("mailto:") + indirizzo))) {
        Avvisa(MessaggioProgramma("APERTURA MES POSTA").arg(indirizzo));
    }
}
