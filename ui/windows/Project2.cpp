// Program start: the title, the main window set up and shown, the other
// windows created hidden, then the event loop until the main window closes.
#include "platform/TRegistry.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/desktop/PlatformChoice.h"
#include "ui/desktop/WindowFrame.h"
#include "ui/desktop/WindowIcon.h"
#include "ui/messages/ErrorReport.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"

int main(int argc, char** argv) {
    // Before the application exists: it loads the platform at once.
    ui::ChoosePlatformForDesktop(argc, argv);
    ui::TarnhollowApplication app(argc, argv);
    ui::AskAboutFramesAhead();
    ui::InstallAccessibility();
    ui::InstallStoreNotices();
    // The store is opened on a thread of its own while the windows are built.
    platform::TRegistry::OpenAhead();
    // The task bar shows the main window's title, "[KH]-Tarnhollow".
    QApplication::setApplicationName("tarnhollow");
    QGuiApplication::setDesktopFileName("tarnhollow");
    QApplication::setWindowIcon(ui::WindowIcon());

    ui::TForm1 form1;
    // The window manager works out the frame while the settings are read.
    ui::AskAboutFrameAhead(form1, ui::FrameKind::Main);
    ui::RunHandler([&] { form1.FormCreate(); });
    form1.show();

    ui::TForm2 form2(&form1);
    ui::TForm3 form3(&form1);
    ui::TForm4 form4(&form1);
    form1.SetSecondaryWindows({&form2, &form3, &form4});

    const int code = QApplication::exec();
    // At rest the store is one file, the one a player copies to keep it.
    platform::TRegistry::FoldLog();
    return code;
}
