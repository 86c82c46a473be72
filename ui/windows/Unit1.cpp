#include "ui/windows/Unit1.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "game/Levels.h"
#include "records/LevelTitles.h"
#include "ui/accessibility/AccessibleNames.h"
#include "ui/accessibility/HeldButtonAccessible.h"
#include "ui/accessibility/KeyboardAccess.h"
#include "ui/accessibility/OptionItemAccessible.h"
#include "ui/board/TileGridView.h"
#include "ui/language/Mirror.h"
#include "ui/language/Phrases.h"
#include "ui/desktop/WindowFrame.h"
#include "ui/messages/ErrorReport.h"
#include "ui/messages/InputBox.h"
#include "ui/messages/MessageBox.h"
#include "ui/messages/ProgramTitle.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Panel.h"
#include "ui/windows/SecondaryWindow.h"
#include "ui/windows/Unit3.h"

namespace ui {
namespace {

const QColor kBombsLeftColor(255, 0, 0);
const QColor kSecondsColor(0, 0, 255);

}  // namespace

TForm1::TForm1(QWidget* parent, platform::SeedClock* seedClock)
    : QMainWindow(parent), game_(*this, seedClock != nullptr ? *seedClock : systemSeedClock_) {
    setWindowTitle(kProgramTitle);
    setFont(WindowFont());
    BuildControls();
    BuildMenu();
    OpenFirstMenuWithF10(*this);
    connect(&Timer1, &ClockTimer::tick, this, Handled([this] { Timer1Timer(); }));
    // The client area never changes size; the menu bar sits above it.
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    // A fixed frame: system menu, minimise and close, no maximise.
    SetFrameFlags(*this, FrameKind::Main);
}

TForm1::~TForm1() = default;

void TForm1::BuildControls() {
    auto* client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight);
    client->setAutoFillBackground(true);
    client->setBackgroundRole(QPalette::Button);
    setCentralWidget(client);
    // The window starts with the focus on its bare client area, which no key
    // acts on: the board shows no focus until a press or Tab gives it one.
    client->setFocus();
    // What a screen reader says first, since the focus starts here; the
    // window's title it has said already.
    client->setAccessibleDescription(tr("Tab moves to the board"));

    // Back to front: where two overlap, the later one lies in front.
    GridView2 = new TileGridView(Board().GridView2, client);
    MoveToDesigned(GridView2, 8, 48);
    connect(GridView2, &TileGridView::selectCell, this,
            [this](int col, int row) { RunHandler([&] { GridView2SelectCell(col, row); }); });
    connect(GridView2, &TileGridView::mouseDown, this,
            [this](Qt::MouseButton button) { RunHandler([&] { GridView2MouseDown(button); }); });

    const QFont counterFont = WindowFont(16, true);
    Panel1 = new Panel("0", counterFont, client);
    SetDesignedGeometry(Panel1, {8, 8, 81, 33});
    Panel1->SetCaptionColor(kBombsLeftColor);
    Panel1->MakeCounter(tr("Bombs left"));
    Panel2 = new Panel("0", counterFont, client);
    SetDesignedGeometry(Panel2, {529, 8, 81, 33});
    Panel2->SetCaptionColor(kSecondsColor);
    Panel2->MakeCounter(tr("Seconds"));

    Button1 = new QPushButton(tr("New Game"), client);
    SetDesignedGeometry(Button1, {224, 8, 81, 33});
    connect(Button1, &QPushButton::clicked, this, Handled([this] { Button1Click(); }));
    Button2 = new QPushButton(tr("Pause"), client);
    // Read as a toggle, checked while the game is paused.
    SetHeld(Button2, false);
    SetDesignedGeometry(Button2, {312, 8, 81, 33});
    connect(Button2, &QPushButton::clicked, this, Handled([this] { Button2Click(); }));

    Panel3 = new Panel(tr("Pause"), WindowFont(13, true), client);
    SetDesignedGeometry(Panel3, {8, 48, 602, 275});
    Panel3->hide();

    setTabOrder(GridView2, Button1);
    setTabOrder(Button1, Button2);
}

void TForm1::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setFont(WindowFont());
    auto item = [this](QMenu* menu, const QString& caption, void (TForm1::*handler)()) {
        QAction* action = menu->addAction(caption);
        action->setMenuRole(QAction::NoRole);
        connect(action, &QAction::triggered, this, Handled([this, handler] { (this->*handler)(); }));
        return action;
    };

    auto level = [](const game::Level& ranked) {
        return Translated(records::LevelTitle(ranked.name));
    };

    Spiel1 = bar->addMenu(tr("Game"));
    Ranked1 = Spiel1->addMenu(tr("Ranked"));
    Novice1 = item(Ranked1, level(game::Novice), &TForm1::Novice1Click);
    Skilled1 = item(Ranked1, level(game::Skilled), &TForm1::Skilled1Click);
    Professional1 = item(Ranked1, level(game::Professional), &TForm1::Professional1Click);
    Godlike1 = item(Ranked1, level(game::Godlike), &TForm1::Godlike1Click);
    Unranked1 = item(Spiel1, tr("Unranked"), &TForm1::Unranked1Click);
    Stats1 = Spiel1->addMenu(tr("Stats"));
    Novice2 = item(Stats1, level(game::Novice), &TForm1::Novice2Click);
    Skilled2 = item(Stats1, level(game::Skilled), &TForm1::Skilled2Click);
    Professional2 = item(Stats1, level(game::Professional), &TForm1::Professional2Click);
    Godlike2 = item(Stats1, level(game::Godlike), &TForm1::Godlike2Click);
    Exit1 = item(Spiel1, tr("Exit"), &TForm1::Exit1Click);

    Options1 = bar->addMenu(tr("Options"));
    Clearing1 = item(Options1, tr("Clearing"), &TForm1::Clearing1Click);
    Mark1 = item(Options1, tr("Mark"), &TForm1::Mark1Click);
    Flagp1 = item(Options1, tr("Flag Protection"), &TForm1::Flagp1Click);
    for (QAction* option : {Clearing1, Mark1, Flagp1}) {
        option->setCheckable(true);
        option->setChecked(true);
    }
    SetOptionHint(Clearing1, tr("Uncovering an empty cell also uncovers its empty surroundings."));
    SetOptionHint(Mark1, tr("The right button also sets a question mark after the flag."));
    SetOptionHint(Flagp1, tr("The left button leaves flagged cells alone."));
    Options1->setToolTipsVisible(true);

    N1 = bar->addMenu(tr("?"));
    About1 = item(N1, tr("About"), &TForm1::About1Click);

    // Drop-down menus are windows of their own and do not inherit the font.
    for (QMenu* menu : {Spiel1, Ranked1, Stats1, Options1, N1}) menu->setFont(WindowFont());
}

void TForm1::FormCreate() {
    // The stored settings come first; a store error ends start-up there,
    // before any board is laid out, and settled_ tells how far it got.
    gameNameBeforeRead_ = Board().GameName;
    try {
        records::ReadSettings(*this, settled_);
    } catch (platform::Error& error) {
        // The player should know from the start what this run will keep.
        const auto& trouble = error.Trouble();
        if (trouble && trouble->kind == platform::StoreTrouble::Kind::Lasting) {
            error.AddNote(platform::Phrase("Store", "Settings and best times will not be saved this run."));
        } else if (trouble && trouble->kind == platform::StoreTrouble::Kind::Passing) {
            error.AddNote(platform::Phrase("Store", "Settings and best times will not be saved while this lasts."));
        }
        throw;
    }
    game_.ChooseStartupLevel();
}

void TForm1::FormClose() {
    // Times whose write failed during the run go first, each into its
    // table as it stands now; one stored is one no longer kept.
    while (!keptTimes_.empty()) {
        records::StoreKeptTime(keptTimes_.front());
        keptTimes_.erase(keptTimes_.begin());
    }
    // After a start-up read that went through, all six settings are written.
    // After one that stopped early, a value it never reached is written only
    // when the player changed it, so that the stored one is not lost.
    records::SettledSettings which = settled_;
    if (Board().GameName != gameNameBeforeRead_) which.lastGame = true;
    // Where windows cannot learn their place, the place this run asked for
    // is the window's position as far as anyone can tell.
    const QPoint position =
        WindowsHavePositions() || !askedFramePosition_ ? pos() : *askedFramePosition_;
    records::WriteSettings({position.x(), position.y(), Board().GameName, Board().ClearingOn,
                            Board().MarkOn, Board().FlagProtectionOn},
                           which);
}

// --- records::SettingsTarget ------------------------------------------------

// A position read is where the outer frame goes at the first showing.
void TForm1::SetLeft(int left) {
    move(left, y());
    placement_ = Placement::Stored;
}
void TForm1::SetTop(int top) {
    move(x(), top);
    placement_ = Placement::Stored;
}

// The client area is fixed and the frame around it belongs to the window
// manager, so the stored outer size needs no action here.
void TForm1::SetOuterSize(int, int) {}

// Moved before it exists natively, a window is placed by its outer frame:
// Qt asks the window manager for north-west gravity, and the window manager
// puts the frame's corner there as it maps the window.
void TForm1::PlaceAsDesigned() {
    placement_ =
        testAttribute(Qt::WA_WState_Created) ? Placement::Stored : Placement::StoredFrameCorner;
}
void TForm1::PlaceDesktopCentred() { placement_ = Placement::DesktopCentred; }

void TForm1::SetGameName(const std::string& name) { Board().GameName = name; }

void TForm1::SetOption(records::Option option, bool on) {
    switch (option) {
        case records::Option::Clearing:
            Board().ClearingOn = on;
            Clearing1->setChecked(on);
            break;
        case records::Option::Mark:
            Board().MarkOn = on;
            Mark1->setChecked(on);
            break;
        case records::Option::FlagProtection:
            Board().FlagProtectionOn = on;
            Flagp1->setChecked(on);
            break;
    }
}

std::string TForm1::InputBox(const platform::Phrase& caption, const platform::Phrase& prompt,
                             const platform::Phrase& defaultName) {
    // The prompt follows a ranked win; a screen reader tells the time with it.
    const PressOutcome won{0, 0, 0, game::GameState::Won, Board().ElapsedSeconds};
    const QString shownDefault = Translated(defaultName);
    const QString name =
        ui::InputBox(Translated(caption), Translated(prompt), shownDefault, PressNote(won));
    // The default goes into the store as it reads in English, whatever the
    // language it was shown in.
    return name == shownDefault ? defaultName.English() : name.toStdString();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Stays open unless the settings were written. A disabled window takes
    // no input, the window manager's close included: the custom game dialog
    // is open and must be left first.
    event->ignore();
    if (!isEnabled()) return;
    // A store that cannot be written may stay so (a damaged disk, a full
    // one): after one refusal the player must still be able to quit. The
    // close tries once more, for a disk freed or a lock let go meanwhile,
    // and ends the program whatever comes of it.
    if (closeRefused_) {
        try {
            FormClose();
        } catch (const std::exception& error) {
            ReportErrorOnStderr(error);
        }
        event->accept();
        return;
    }
    RunHandler([&] {
        try {
            FormClose();
        } catch (platform::Error& error) {
            closeRefused_ = true;
            error.AddNote(platform::Phrase(
                "Store", "Closing the window again tries once more, then ends Tarnhollow saved or not."));
            throw;
        } catch (...) {
            closeRefused_ = true;
            throw;
        }
        event->accept();
    });
}

void TForm1::showEvent(QShowEvent* event) {
    if (!shownOnce_) {
        shownOnce_ = true;
        // The window exists natively now and is not mapped yet: the window
        // manager reads the hints when it maps it, and estimates the frame
        // from them.
        WriteFrameHints(*this, FrameKind::Main);
        PlaceAtFirstShow();
    }
    QMainWindow::showEvent(event);
}

void TForm1::PlaceAtFirstShow() {
    if (placement_ == Placement::Designed) return;
    const QPoint stored = pos();
    // The window manager needs no help, and is not asked how big its frame
    // is: the question costs it a frame built and thrown away.
    if (placement_ == Placement::StoredFrameCorner) {
        askedFramePosition_ = stored;
        return;
    }
    // Where the outer frame goes, given the frame around the client area.
    auto frameTopLeftFor = [this, stored](const QMargins& frame) -> std::optional<QPoint> {
        if (placement_ != Placement::DesktopCentred) return stored;
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (screen == nullptr) return std::nullopt;
        const QRect desktop = screen->availableGeometry();
        const QSize outer = size().grownBy(frame);
        return QPoint(desktop.x() + (desktop.width() - outer.width()) / 2,
                      desktop.y() + (desktop.height() - outer.height()) / 2);
    };
    // The frame is the window manager's; asked for before the window shows,
    // it puts the outer edges, not the client area, where they belong.
    const std::optional<QMargins> expected = ExpectedFrameMargins(*this);
    const QMargins frame = expected.value_or(KnownFrameMargins(*this));
    const std::optional<QPoint> frameTopLeft = frameTopLeftFor(frame);
    if (!frameTopLeft) return;
    askedFramePosition_ = frameTopLeft;
    if (!WindowsHavePositions()) return;
    MoveFrameTo(*this, *frameTopLeft, frame);
    // A window manager that tells the frame only once it has drawn it: the
    // place is set right then.
    if (!expected) {
        PlaceWhenFramed(*this, [this, frameTopLeftFor](const QMargins& drawn) {
            if (const std::optional<QPoint> corrected = frameTopLeftFor(drawn)) {
                askedFramePosition_ = corrected;
                MoveFrameTo(*this, *corrected, drawn);
            }
        });
    }
}

// --- game::GameWindow ------------------------------------------------------

bool TForm1::ClockOn() const { return Timer1.IsOn(); }

void TForm1::SetClockOn(bool on) { Timer1.SetOn(on); }

void TForm1::ShowBombsLeft(int bombsLeft) {
    Panel1->SetCaption(QString::number(bombsLeft));
    GridView2->SetBombsLeft(bombsLeft);
}

void TForm1::ShowSeconds(int seconds) {
    Panel2->SetCaption(QString::number(seconds));
    GridView2->SetSeconds(seconds);
}

void TForm1::ShowPauseCover(bool shown) {
    Panel3->setVisible(shown);
    GridView2->SetCovered(shown);
    SetHeld(Button2, shown);
}

void TForm1::ShowGameState(game::GameState state) {
    const game::BoardState& b = Board();
    const QString name = BoardName(b.RowCount, b.ColCount, b.BombCount, state);
    if (GridView2->accessibleName() != name) GridView2->setAccessibleName(name);
    // A finished game is told on the board, which keeps the focus.
    GridView2->SetGameState(state);
}

void TForm1::ShowMessage(const platform::Phrase& text) { ui::ShowMessage(this, Translated(text)); }

void TForm1::RecordTime(const std::string& level, int seconds) {
    records::RecordTime(level, seconds, *this, &keptTimes_);
}

// --- handlers ----------------------------------------------------------------

void TForm1::Novice1Click() { game_.StartLevel(game::Novice); }
void TForm1::Skilled1Click() { game_.StartLevel(game::Skilled); }
void TForm1::Professional1Click() { game_.StartLevel(game::Professional); }
void TForm1::Godlike1Click() { game_.StartLevel(game::Godlike); }

void TForm1::Button1Click() { game_.NewGame(); }
void TForm1::Button2Click() { game_.PauseClicked(); }
void TForm1::Timer1Timer() { game_.Tick(); }

void TForm1::GridView2SelectCell(int col, int row) { game_.SelectCell(col, row); }

void TForm1::GridView2MouseDown(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            game_.MouseDown(game::MouseButton::Left);
            break;
        case Qt::RightButton:
            game_.MouseDown(game::MouseButton::Right);
            break;
        case Qt::MiddleButton:
            game_.MouseDown(game::MouseButton::Middle);
            break;
        default:
            break;  // the board knows only three buttons
    }
}

// The check mark flips first; the flag follows it, and the close will store it.
void TForm1::Clearing1Click() {
    Board().ClearingOn = Clearing1->isChecked();
    settled_.clearing = true;
}
void TForm1::Mark1Click() {
    Board().MarkOn = Mark1->isChecked();
    settled_.mark = true;
}
void TForm1::Flagp1Click() {
    Board().FlagProtectionOn = Flagp1->isChecked();
    settled_.flagProtection = true;
}

void TForm1::Exit1Click() { close(); }

void TForm1::About1Click() {
    if (secondary_.aboutWindow != nullptr) secondary_.aboutWindow->ShowOverMainWindow();
}

void TForm1::Unranked1Click() {
    if (secondary_.unrankedDialog == nullptr) return;
    secondary_.unrankedDialog->ShowOverMainWindow();
    setEnabled(false);
}

void TForm1::ShowStats(const game::Level& level) {
    if (secondary_.statsWindow == nullptr) return;
    // A table that cannot be read leaves the window as it was, unshown.
    secondary_.statsWindow->LoadTable(QString::fromUtf8(level.name));
    secondary_.statsWindow->ShowOverMainWindow();
}

void TForm1::Novice2Click() { ShowStats(game::Novice); }
void TForm1::Skilled2Click() { ShowStats(game::Skilled); }
void TForm1::Professional2Click() { ShowStats(game::Professional); }
void TForm1::Godlike2Click() { ShowStats(game::Godlike); }

}  // namespace ui
