#pragma once
// A real main window set up as the program sets it up: the store in a
// private temporary file, FormCreate run, the custom game dialog and the
// About window created hidden and handed to it, the main window shown.
// Modal boxes are answered and written down by `answerer`.

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

#include "platform/store/TRegistry.h"
#include "tests/ui/ModalAnswerer.h"
#include "tests/ui/PrivateStore.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit4.h"

namespace testing_ui {

class MainWindowFixture : public ::testing::Test {
protected:
    MainWindowFixture() {
        form1.FormCreate();
        form1.SetSecondaryWindows({&form2, nullptr, &form4});
        form1.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form1));
    }

    // Declared first so that it outlives the windows.
    PrivateStore store;
    ui::TForm1 form1;
    ui::TForm2 form2{&form1};
    ui::TForm4 form4{&form1};
    ModalAnswerer answerer;
};

}  // namespace testing_ui
