#include "tests/support/PrivateConfigBase.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

// The main of tests that need QtCore alone: an application object for
// translators and file paths, and no widgets.
int main(int argc, char **argv)
{
    PrivateConfigBase::install();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
