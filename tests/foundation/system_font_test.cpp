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
