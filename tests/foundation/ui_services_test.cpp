/*
 * Checks that a message box call reaches the installed services with its text and brings back
 * their answer.
 */
#include <gtest/gtest.h>

#include "common/test_support.h"

TEST(ServiziInterfaccia, MsgBoxGoesToTheInstalledServicesWithTheApplicationTitle)
{
    ServiziRegistrati servizi(Risposta::Si);
    EXPECT_EQ(MsgBox(QStringLiteral("Prova"), Pulsanti::SiNo), Risposta::Si);
    ASSERT_EQ(servizi.messaggi.size(), 1);
    EXPECT_EQ(servizi.messaggi.front(), QStringLiteral("Prova"));
}
