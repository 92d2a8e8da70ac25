#include "platform/ApplicationSetup.h"
#include "platform/GuardedApplication.h"

#include <gtest/gtest.h>

// Every test executable drives the real widgets headless.
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::GuardedApplication application(argc, argv);
    platform::setUpApplication(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
