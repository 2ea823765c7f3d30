#include "ui/application.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // ctest discovers the tests by running this binary at build time, outside
    // the test environment
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // the program's own application object, so that its error boundary is tested too
    VarnelApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
