#pragma once

#include "CoreApplicationUtils.h"
#include "MainWindow/AppStartup.h"
#include "VerdantoIdentity.h"

#include <QApplication>
#include <QtTest>

// The main() of a test that runs the application's windows: the identity, resources, web
// addresses and start-up values are in place before the application object, as in the real
// executable.
#define VERDANTO_APP_TEST_MAIN(TestClass)                                                          \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        TestSupport::setVerdantoIdentity();                                                        \
        AppStartup::registerResources();                                                           \
        AppStartup::initWebAddresses();                                                            \
        qAddPreRoutine([]() { CoreApplicationUtils::initStartupVars(); });                         \
        QApplication app(argc, argv);                                                              \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
