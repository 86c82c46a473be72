#pragma once
// TForm3, the Stats window: one ranked level's five best times with the
// players' names. It only reads the tables.

#include <QString>
#include <array>

#include "ui/windows/SecondaryWindow.h"

class QLabel;

namespace ui {

class TForm3 : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 235;
    static constexpr int kClientHeight = 198;
    static constexpr int kScoreRightEdge = 208;
    static constexpr int kHeadingLeft = 8;
    static constexpr int kNameLeft = 32;

    explicit TForm3(QWidget* mainWindow);

    // Fills the window from the table of `level`, named as the store names
    // it ("Novice") and shown in the player's language. A table value of the
    // wrong kind raises before any label changes.
    void LoadTable(const QString& level);

    QLabel* Label1 = nullptr;  // the level name
    // Label2 to Label16: for each place its heading, name and score.
    std::array<QLabel*, 5> PlaceLabels{};  // Label2, Label5, Label8, Label11, Label14
    std::array<QLabel*, 5> NameLabels{};   // Label3, Label6, Label9, Label12, Label15
    std::array<QLabel*, 5> ScoreLabels{};  // Label4, Label7, Label10, Label13, Label16

private:
    void SetScore(int place, const QString& score);
    void SetName(int place, const std::string& name);
};

}  // namespace ui
