/*
 * Applies the environment settings of a walk: its language, which candidate rows come first, and
 * which pages are kept as PNG or PDF. LinguaDelGiro sets the global LinguaCorrente, from which
 * ConservaPagine then builds its file names, so it has to run first. The PNG and PDF switches are
 * independent, and with none of the variables set nothing is changed or written.
 */
#include <QDir>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QRegularExpression>
#include <QString>

#include <algorithm>

#include "foundation/environment.h"
#include "quotation/quotation_output.h"
#include "walk_captions.h"
#include "walk_pages.h"

namespace {

// The designation as a file name: what is not a letter, digit or point becomes `tra`.
QString NomeDi(const QString& designazione, QChar tra)
{
    // A run of other characters becomes one `tra`: "C 41 / 2" with an underscore gives "C_41_2".
    QString nome = designazione.simplified();
    nome.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.]+")), QString(tra));
    return nome;
}

// With LUNAR_GIRO_IMMAGINI=<folder> every sheet of every unit as a PNG,
// "<designation>_<sheet>.png" ("<designation>_de_<sheet>.png" in another language than
// Italian), to look at a failure the counts report.
void SalvaImmagini(const DocumentoOfferta& doc, const QString& designazione)
{
    const QString cartella = qEnvironmentVariable("LUNAR_GIRO_IMMAGINI");
    if (cartella.isEmpty())
        return;
    QDir().mkpath(cartella);
    constexpr double kDpi = 150.0;
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Inch) * kDpi;
    const QString nome = NomeDi(designazione, u'_') + (LinguaCorrente == LinguaItaliano ? QString() : u'_' + QLatin1String(SiglaLingua(LinguaCorrente)));
    int n = 0;
    for (const FoglioOfferta& f : FogliOfferta(doc, a4.width() * 1440.0 / kDpi)) {
        const QSizeF carta = f.lista ? a4.transposed() : a4;
        QImage immagine(carta.toSize(), QImage::Format_RGB32);
        immagine.fill(Qt::white);
        {
            QPainter painter(&immagine);
            painter.setRenderHint(QPainter::Antialiasing);
            const QSizeF twips = carta * (1440.0 / kDpi);
            painter.setWindow(0, 0, int(twips.width()), int(twips.height()));
            DipingiFoglioOfferta(painter, doc, f, twips);
        }
        immagine.save(QStringLiteral("%1/%2_%3.png").arg(cartella, nome).arg(++n));
    }
}

} // namespace

void LinguaDelGiro()
{
    const QString scelta = qEnvironmentVariable("LUNAR_GIRO_LINGUA");
    // An unset or unknown code matches no language and leaves LinguaCorrente as it stands.
    for (const qint32 l : kLingueGiro)
        if (scelta == QLatin1String(SiglaLingua(l)))
            LinguaCorrente = l;
}

void CandidatiScelti(std::vector<UnitaGiro>& unita)
{
    const QString i = qEnvironmentVariable("LUNAR_GIRO_I"), motore = qEnvironmentVariable("LUNAR_GIRO_MOTORE");
    if (i.isEmpty() && motore.isEmpty())
        return;
    // An unset variable accepts any row. Ratios compare as numbers. Spaces are removed from the
    // row's motor but not from the variable, which must be written without them.
    const auto scelta = [&](const QMap<QString, QString>& c) {
        return (i.isEmpty() || c.value(QStringLiteral("i")).toDouble() == i.toDouble())
               && (motore.isEmpty() || c.value(QStringLiteral("motore")).remove(u' ') == motore);
    };
    // Rows that do not match stay behind the chosen ones in their old order, so they can still be
    // tried if those are refused.
    for (UnitaGiro& u : unita)
        std::stable_partition(u.candidati.begin(), u.candidati.end(), scelta);
}

void ConservaPagine(const DocumentoOfferta& doc, const QString& designazione)
{
    SalvaImmagini(doc, designazione);
    const QString cartella = qEnvironmentVariable("LUNAR_GIRO_PDF");
    const QString unita = qEnvironmentVariable("LUNAR_GIRO_PDF_UNITA");
    // The pattern may match anywhere in the designation; an empty one lets any unit through.
    if (cartella.isEmpty() || (!unita.isEmpty() && !QRegularExpression(unita).match(designazione).hasMatch()))
        return;
    SalvaOffertaPdf(doc, cartella + u'/' + NomeDi(designazione, u'-') + u'_' + QLatin1String(SiglaLingua(LinguaCorrente)) + QStringLiteral(".pdf"));
}
