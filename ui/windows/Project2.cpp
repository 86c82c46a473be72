// Program start: the title, the main window set up and shown, the other
// windows created hidden once it is on the screen, then the event loop until
// the main window closes.
#include <optional>

#include "platform/store/TRegistry.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/desktop/PlatformChoice.h"
#include "ui/desktop/PortalAppearance.h"
#include "ui/desktop/WindowFrame.h"
#include "ui/desktop/WindowIcon.h"
#include "ui/language/Language.h"
#include "ui/messages/ErrorReport.h"
#include "ui/widgets/Fonts.h"
#include "ui/windows/OnceOnScreen.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"

int main(int argc, char** argv) {
    // Fontconfig gets ready while the application connects to the display.
    ui::FontconfigAhead fontconfig;
    // Before the application exists: it loads the platform at once.
    ui::ChoosePlatformForDesktop(argc, argv);
    ui::TarnhollowApplication app(argc, argv);
    // Before the first window: it reads its texts and direction as it is made.
    ui::InstallLanguage();
    ui::AskAboutFramesAhead();
    ui::InstallAccessibility();
    ui::InstallStoreNotices();
    // The desktop's dark style is asked for now and taken when it answers.
    ui::DesktopDarkStyle darkStyle;
    darkStyle.Ask();
    // The store is opened on a thread of its own while the windows are built.
    platform::TRegistry::OpenAhead();
    // The task bar shows the main window's title, "[KH]-Tarnhollow".
    QApplication::setApplicationName("tarnhollow");
    QGuiApplication::setDesktopFileName("tarnhollow");
    QApplication::setWindowIcon(ui::WindowIcon());

    // The main window's are the first fonts used.
    fontconfig.Wait();
    // The main window comes into being natively as it is shown, after the
    // stored settings have placed it: the window manager then puts its
    // frame's corner on the stored place unasked.
    ui::TForm1 form1;
    ui::RunHandler([&] { form1.FormCreate(); });
    // An answer already there shows the first frame in the right colours.
    darkStyle.TakeAnswerIfThere();
    form1.show();

    // The other windows, built once the main window is on the screen.
    std::optional<ui::TForm2> form2;
    std::optional<ui::TForm3> form3;
    std::optional<ui::TForm4> form4;
    ui::OnceOnScreen(form1, [&] {
        form2.emplace(&form1);
        form3.emplace(&form1);
        form4.emplace(&form1);
        form1.SetSecondaryWindows({&*form2, &*form3, &*form4});
    });

    const int code = QApplication::exec();
    // At rest the store is one file, the one a player copies to keep it.
    platform::TRegistry::FoldLog();
    return code;
}
