#include <gtest/gtest.h>

#include "common/test_support.h"
#include "foundation/connections.h"

TEST(ControllaEsitoDB, SuccessIsSilentAFailureAsksWhetherToStop)
{
    {
        ServiziRegistrati servizi(Risposta::Si);
        ControllaEsitoDB(-1);
        EXPECT_TRUE(servizi.messaggi.isEmpty());
        EXPECT_EQ(servizi.terminazioni, 0);
    }
    {
        ServiziRegistrati servizi(Risposta::No);
        ControllaEsitoDB(3044);
        ASSERT_EQ(servizi.messaggi.size(), 1);
        EXPECT_EQ(servizi.messaggi.front(), QStringLiteral("Errore 3044 Interrompere il programma ?"));
        EXPECT_EQ(servizi.terminazioni, 0);
    }
    {
        ServiziRegistrati servizi(Risposta::Si);
        ControllaEsitoDB(0);
        ASSERT_EQ(servizi.messaggi.size(), 1);
        EXPECT_EQ(servizi.messaggi.front(), QStringLiteral("Errore 0 Interrompere il programma ?"));
        EXPECT_EQ(servizi.terminazioni, 1);
    }
}
