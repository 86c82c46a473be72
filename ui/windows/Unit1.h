#pragma once
// TForm1, the main window: the board, the two counters, "New Game" and
// "Pause", the pause cover, the clock and the menu. It owns the game and
// shows what the game tells it through game::GameWindow.

#include <QMainWindow>
#include <optional>
#include <vector>

#include "game/Game.h"
#include "platform/SeededRandom.h"
#include "records/BestTimes.h"
#include "records/Settings.h"
#include "ui/windows/ClockTimer.h"

class QAction;
class QMenu;
class QPushButton;

namespace ui {

class Panel;
class SecondaryWindow;
class TForm3;
class TileGridView;

// The other windows the main window opens; they are created after it.
struct SecondaryWindows {
    SecondaryWindow* unrankedDialog = nullptr;  // TForm2
    TForm3* statsWindow = nullptr;
    SecondaryWindow* aboutWindow = nullptr;     // TForm4
};

class TForm1 : public QMainWindow,
               public game::GameWindow,
               private records::SettingsTarget,
               private records::NamePrompt {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 621;
    static constexpr int kClientHeight = 334;

    // Bombs are laid out from `seedClock`, the system's clock when none is
    // given; tests pass one of their own to replay the same boards.
    explicit TForm1(QWidget* parent = nullptr, platform::SeedClock* seedClock = nullptr);
    ~TForm1() override;

    // Reads the stored settings and lays out the first board; runs once,
    // after the controls exist and before the window is first shown.
    void FormCreate();

    game::Game& GameCore() { return game_; }
    game::BoardState& Board() { return game_.Board(); }

    // game::GameWindow
    bool ClockOn() const override;
    void SetClockOn(bool on) override;
    void ShowBombsLeft(int bombsLeft) override;
    void ShowSeconds(int seconds) override;
    void ShowPauseCover(bool shown) override;
    // Names the board for assistive technology: size, bombs and state.
    void ShowGameState(game::GameState state) override;
    // Also the records' plain message box.
    void ShowMessage(const platform::Phrase& text) override;
    void RecordTime(const std::string& level, int seconds) override;

    // Controls, named as the window's designer named them.
    TileGridView* GridView2 = nullptr;
    Panel* Panel1 = nullptr;
    Panel* Panel2 = nullptr;
    Panel* Panel3 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    ClockTimer Timer1;

    QMenu* Spiel1 = nullptr;
    QMenu* Ranked1 = nullptr;
    QMenu* Stats1 = nullptr;
    QMenu* Options1 = nullptr;
    QMenu* N1 = nullptr;
    QAction* Novice1 = nullptr;
    QAction* Skilled1 = nullptr;
    QAction* Professional1 = nullptr;
    QAction* Godlike1 = nullptr;
    QAction* Unranked1 = nullptr;
    QAction* Novice2 = nullptr;
    QAction* Skilled2 = nullptr;
    QAction* Professional2 = nullptr;
    QAction* Godlike2 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* Clearing1 = nullptr;
    QAction* Mark1 = nullptr;
    QAction* Flagp1 = nullptr;
    QAction* About1 = nullptr;

    void SetSecondaryWindows(const SecondaryWindows& windows) { secondary_ = windows; }

    // Handlers.
    void Novice1Click();
    void Skilled1Click();
    void Professional1Click();
    void Godlike1Click();
    void Button1Click();
    void Button2Click();
    void Timer1Timer();
    void GridView2SelectCell(int col, int row);
    void GridView2MouseDown(Qt::MouseButton button);
    void Clearing1Click();
    void Mark1Click();
    void Flagp1Click();
    void Exit1Click();
    void About1Click();
    void Unranked1Click();
    void Novice2Click();
    void Skilled2Click();
    void Professional2Click();
    void Godlike2Click();
    // Stores the times kept from failed writes, then the settings; the
    // window closes only if it succeeds, or when a close was refused before
    // (then it closes whatever comes of the writes).
    void FormClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // records::SettingsTarget: the start-up read places the window and sets
    // the game kind and the options.
    void SetLeft(int left) override;
    void SetTop(int top) override;
    void SetOuterSize(int width, int height) override;
    void PlaceAsDesigned() override;
    void PlaceDesktopCentred() override;
    void SetGameName(const std::string& name) override;
    void SetOption(records::Option option, bool on) override;

    // records::NamePrompt
    std::string InputBox(const platform::Phrase& caption, const platform::Phrase& prompt,
                         const platform::Phrase& defaultName) override;

    void BuildControls();
    void BuildMenu();
    void ShowStats(const game::Level& level);
    // Applies the placement that the stored settings chose.
    void PlaceAtFirstShow();

    platform::SystemSeedClock systemSeedClock_;
    game::Game game_;
    SecondaryWindows secondary_;
    // Until the stored settings say otherwise, the window keeps its designed
    // place (on X11: wherever the window manager puts a new window). A
    // stored place given before the window existed natively is the window
    // manager's to keep (StoredFrameCorner).
    enum class Placement { Designed, Stored, StoredFrameCorner, DesktopCentred };
    Placement placement_ = Placement::Designed;
    // Where the first showing asked the outer frame to be.
    std::optional<QPoint> askedFramePosition_;
    bool shownOnce_ = false;
    // What the close may write: the settings the start-up read reached, and
    // those the player changed since (an option toggled; for the game kind,
    // any difference from the kind the read began with).
    records::SettledSettings settled_;
    std::string gameNameBeforeRead_;
    // Qualifying times whose write failed, to be stored at the close.
    std::vector<records::KeptTime> keptTimes_;
    // Set once a close has failed: the next one tries again and ends.
    bool closeRefused_ = false;
};

}  // namespace ui
