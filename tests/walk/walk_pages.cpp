#include <QRegularExpression>
#include <QString>

#include <algorithm>

#include "foundation/environment.h"
#include "quotation/quotation_output.h"
#include "walk_pages.h"

namespace {

const char* Sigla(qint32 lingua)
{
    switch (lingua) {
    case LinguaInglese: return "en";
    case LinguaFrancese: return "fr";
    case LinguaTedesco: return "de";
    default: return "it";
    }
}

} // namespace

void LinguaDelGiro()
{
    const QString scelta = qEnvironmentVariable("LUNAR_GIRO_LINGUA");
    for (const qint32 l : {LinguaItaliano, LinguaInglese, LinguaFrancese, LinguaTedesco})
        if (scelta == QLatin1String(Sigla(l)))
            LinguaCorrente = l;
}

void CandidatiScelti(std::vector<UnitaGiro>& unita)
{
    const QString i = qEnvironmentVariable("LUNAR_GIRO_I"), motore = qEnvironmentVariable("LUNAR_GIRO_MOTORE");
    if (i.isEmpty() && motore.isEmpty())
        return;
    const auto scelta = [&](const QMap<QString, QString>& c) {
        return (i.isEmpty() || c.value(QStringLiteral("i")).toDouble() == i.toDouble())
               && (motore.isEmpty() || c.value(QStringLiteral("motore")).remove(u' ') == motore);
    };
    for (UnitaGiro& u : unita)
        std::stable_partition(u.candidati.begin(), u.candidati.end(), scelta);
}

void ConservaPagine(const DocumentoOfferta& doc, const QString& designazione)
{
    const QString cartella = qEnvironmentVariable("LUNAR_GIRO_PDF");
    const QString unita = qEnvironmentVariable("LUNAR_GIRO_PDF_UNITA");
    if (cartella.isEmpty() || (!unita.isEmpty() && !QRegularExpression(unita).match(designazione).hasMatch()))
        return;
    QString nome = designazione.simplified();
    nome.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.]+")), QStringLiteral("-"));
    SalvaOffertaPdf(doc, cartella + u'/' + nome + u'_' + QLatin1String(Sigla(LinguaCorrente)) + QStringLiteral(".pdf"));
}
