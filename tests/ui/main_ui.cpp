// The UI tests need a QApplication; tavex_test runs them on the offscreen platform.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "principal/arranque.h"

namespace {

// Every test starts with nothing kept from an earlier one.
class SinAjustes : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        QSettings().clear();
        // A language switch sets the number convention; each test starts from the C one.
        QLocale::setDefault(QLocale::c());
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Texts and decimal separators as the tests expect them, whatever the machine's locale.
    QLocale::setDefault(QLocale::c());
    // Listing the tests at build time happens without a display too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The user's own settings are never read or written: they live in a folder of this run.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir ajustes;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ajustes.path());
    QApplication app(argc, argv);
    prepararAplicacion();  // as the program does: names, icon
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new SinAjustes);
    return RUN_ALL_TESTS();
}
