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
    static QApplication app(argc, argv);
    return app;
}

}  // namespace vorsti
