#pragma once
// The one application object of the benchmark program, offscreen unless the
// caller chose a platform: every suite that needs Qt shares it.
#include <QApplication>

namespace vorsti {

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "vorsti_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: widgets and pictures the suites keep in their own
    // statics would outlive it at exit and crash on the way out.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace vorsti
