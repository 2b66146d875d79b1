#include "common/skipped_tests.h"
#include "foundation/system_font.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ImpostaCarattereSistema();
    ::testing::InitGoogleTest(&argc, argv);
    // A test that could not make its condition leaves the run skipped, not passed.
    return EsitoConSaltati(RUN_ALL_TESTS());
}
