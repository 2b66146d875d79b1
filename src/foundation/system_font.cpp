#include "foundation/system_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

#include <array>

namespace {

// "Courier" and "Arial Black" keep the faces the windows and pages were measured with.
constexpr std::array kFacce{
    FacciaFissa{"MS Sans Serif", "DejaVu Sans Condensed"},
    FacciaFissa{"Arial", "Liberation Sans"},
    FacciaFissa{"Arial Black", "DejaVu Sans"},
    FacciaFissa{"Courier", "DejaVu Sans Mono"},
    FacciaFissa{"Courier New", "Liberation Mono"},
    FacciaFissa{"Times New Roman", "Liberation Serif"},
    FacciaFissa{"Sans Serif", "DejaVu Sans"},
};

// Letters a face lacks are taken from this one before anything fontconfig would offer.
constexpr const char* kRiserva = "DejaVu Sans";

} // namespace

std::span<const FacciaFissa> FacceFisse() { return kFacce; }

QStringList FileCaratteri()
{
    QStringList file;
    const QString dejavu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    for (const char* nome : {"DejaVuSans", "DejaVuSansCondensed", "DejaVuSansMono"})
        for (const char* stile : {"", "-Bold", "-Oblique", "-BoldOblique"})
            file << dejavu + QLatin1String(nome) + QLatin1String(stile) + QStringLiteral(".ttf");
    const QString liberation = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
    for (const char* nome : {"LiberationSans", "LiberationMono", "LiberationSerif"})
        for (const char* stile : {"-Regular", "-Bold", "-Italic", "-BoldItalic"})
            file << liberation + QLatin1String(nome) + QLatin1String(stile) + QStringLiteral(".ttf");
    return file;
}

QString PacchettoCarattere(const QString& file)
{
    const QString nome = file.section(QLatin1Char('/'), -1);
    if (file.contains(QLatin1String("/liberation2/")) && nome.startsWith(QLatin1String("Liberation")))
        return QStringLiteral("fonts-liberation2");
    if (!file.contains(QLatin1String("/dejavu/")) || !nome.startsWith(QLatin1String("DejaVu")))
        return {};
    // The core package holds only the upright faces of Sans and Sans Mono.
    for (const char* base : {"DejaVuSans", "DejaVuSansMono"})
        for (const char* stile : {"", "-Bold"})
            if (nome == QLatin1String(base) + QLatin1String(stile) + QStringLiteral(".ttf"))
                return QStringLiteral("fonts-dejavu-core");
    return QStringLiteral("fonts-dejavu-extra");
}

QStringList PacchettiCaratteri(const QStringList& file)
{
    QStringList pacchetti;
    for (const QString& f : file) {
        const QString p = PacchettoCarattere(f);
        if (!p.isEmpty() && !pacchetti.contains(p))
            pacchetti << p;
    }
    return pacchetti;
}

QStringList ImpostaCarattereSistema()
{
    QStringList mancanti;
    for (const QString& file : FileCaratteri())
        if (QFontDatabase::addApplicationFont(file) < 0)
            mancanti << file;
    if (!mancanti.isEmpty())
        qWarning("Font files missing (install %s): %s", qPrintable(PacchettiCaratteri(mancanti).join(QLatin1String(", "))),
                 qPrintable(mancanti.join(QLatin1String(", "))));
    // Qt asks fontconfig for a name that no installed family has only after these
    // substitutes, so its aliases (URW's "Courier", Noto's "Sans Serif") never apply.
    for (const FacciaFissa& f : kFacce)
        QFont::insertSubstitutions(QString::fromLatin1(f.nome),
                                   {QString::fromLatin1(f.faccia), QString::fromLatin1(kRiserva)});
    QFont f(CarattereSistema());
    f.setPointSizeF(PuntiSistema);
    QGuiApplication::setFont(f);
    return mancanti;
}
