#include <gtest/gtest.h>

#include "foundation/system_font.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>

// The test programs go through the program's own font set-up (tests/common), so what is
// checked here is what the windows and pages get.
TEST(CarattereSistema, EveryNamedFamilyIsItsFixedFaceInEveryWeight)
{
    for (const FacciaFissa& f : FacceFisse())
        for (const bool grassetto : {false, true}) {
            QFont font(QString::fromLatin1(f.nome));
            font.setBold(grassetto);
            const QFontInfo info(font);
            EXPECT_EQ(info.family(), QString::fromLatin1(f.faccia)) << f.nome << (grassetto ? " bold" : "");
            EXPECT_EQ(info.bold(), grassetto) << f.nome;
        }
}

TEST(CarattereSistema, TheDefaultFontIsTheSystemFontAtItsSize)
{
    const QFont f = QGuiApplication::font();
    EXPECT_EQ(QFontInfo(f).family(), CarattereSostituto());
    EXPECT_DOUBLE_EQ(f.pointSizeF(), PuntiSistema);
}

// A missing font file is told by the package that holds it, each package once.
TEST(CarattereSistema, AMissingFileNamesItsOwnPackage)
{
    const QString dejavu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    const QString liberation = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
    const struct {
        QString file;
        const char* pacchetto;
    } casi[] = {
        {dejavu + QStringLiteral("DejaVuSans.ttf"), "fonts-dejavu-core"},
        {dejavu + QStringLiteral("DejaVuSans-Bold.ttf"), "fonts-dejavu-core"},
        {dejavu + QStringLiteral("DejaVuSansMono.ttf"), "fonts-dejavu-core"},
        {dejavu + QStringLiteral("DejaVuSansMono-Bold.ttf"), "fonts-dejavu-core"},
        {dejavu + QStringLiteral("DejaVuSans-Oblique.ttf"), "fonts-dejavu-extra"},
        {dejavu + QStringLiteral("DejaVuSansCondensed.ttf"), "fonts-dejavu-extra"},
        {dejavu + QStringLiteral("DejaVuSansMono-BoldOblique.ttf"), "fonts-dejavu-extra"},
        {liberation + QStringLiteral("LiberationSans-Regular.ttf"), "fonts-liberation2"},
        {liberation + QStringLiteral("LiberationSerif-BoldItalic.ttf"), "fonts-liberation2"},
        {QStringLiteral("/tmp/altro.ttf"), ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(PacchettoCarattere(c.file), QString::fromLatin1(c.pacchetto)) << c.file.toStdString();
    // Every file the program loads belongs to one of the three packages.
    for (const QString& f : FileCaratteri())
        EXPECT_FALSE(PacchettoCarattere(f).isEmpty()) << f.toStdString();
    EXPECT_EQ(PacchettiCaratteri({casi[4].file, casi[0].file, casi[5].file, QStringLiteral("/tmp/altro.ttf")}),
              (QStringList{QStringLiteral("fonts-dejavu-extra"), QStringLiteral("fonts-dejavu-core")}));
}
