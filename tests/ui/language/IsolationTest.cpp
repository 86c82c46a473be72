// Words that read the same in every language, set into a sentence written
// right to left, keep their own order: a path still starts with its "/", a
// number keeps its sign. A left-to-right sentence is left as it is unless
// what goes into it holds right-to-left letters itself.
#include <QApplication>
#include <QGlyphRun>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Phrase.h"
#include "platform/store/TRegistry.h"
#include "tests/ui/ModalAnswerer.h"
#include "tests/ui/PrivateStore.h"
#include "ui/language/Language.h"
#include "ui/language/Phrases.h"
#include "ui/messages/ErrorReport.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit3.h"

namespace {

const QString LRI(QChar(0x2066));
const QString FSI(QChar(0x2068));
const QString PDI(QChar(0x2069));

// Any of the characters that steer the direction, the marks included.
bool HoldsDirectionControls(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0x200E || u == 0x200F || u == 0x061C || (u >= 0x202A && u <= 0x202E) ||
            (u >= 0x2066 && u <= 0x2069)) {
            return true;
        }
    }
    return false;
}

struct IsolationCase {
    const char* language;
    const char* text;
    const char* open;  // "" for a text left alone
};

void PrintTo(const IsolationCase& c, std::ostream* os) { *os << c.language << " '" << c.text << "'"; }

class Isolating : public ::testing::TestWithParam<IsolationCase> {
protected:
    void TearDown() override { ui::InstallLanguage(QLocale(QLocale::English)); }
};

TEST_P(Isolating, IsolatesWhereTheSentenceOrTheWordsNeedIt) {
    ui::InstallLanguage(QLocale(GetParam().language));
    const QString text = QString::fromUtf8(GetParam().text);
    const QString open = QString::fromUtf8(GetParam().open);
    EXPECT_EQ(ui::Isolated(text), open.isEmpty() ? text : open + text + PDI);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Isolating,
    ::testing::Values(
        // In Hebrew everything: a path from the left, the rest by its first letter.
        IsolationCase{"he", "/home/player/.config/tarnhollow/registry.sqlite3", "\u2066"},
        IsolationCase{"he", "/home/\u05D3\u05E0\u05D9/\u05DE\u05E9\u05D7\u05E7", "\u2066"},
        IsolationCase{"he", "FlagProtection", "\u2068"}, IsolationCase{"he", "-12", "\u2068"},
        IsolationCase{"he", "database is locked", "\u2068"},
        IsolationCase{"he", "\u05D3\u05E0\u05D9", "\u2068"}, IsolationCase{"he", "", ""},
        // Left to right, only words with right-to-left letters of their own.
        IsolationCase{"en", "/home/player/.config/tarnhollow/registry.sqlite3", ""},
        IsolationCase{"de", "FlagProtection", ""}, IsolationCase{"ja", "-12", ""},
        IsolationCase{"en", "/home/\u05D3\u05E0\u05D9/\u05DE\u05E9\u05D7\u05E7", "\u2066"},
        IsolationCase{"fr", "\u05D3\u05E0\u05D9 2", "\u2068"},
        IsolationCase{"de", "caf\u00E9 \u00FC", ""}),
    [](const auto& info) { return std::string(info.param.language) + "_" + std::to_string(info.index); });

// Where each character of `part` is drawn, from the left, as `line` is laid
// out in a paragraph of `direction`.
std::vector<qreal> PlacesOf(const QString& line, const QString& part, Qt::LayoutDirection direction) {
    QTextLayout layout(line, QApplication::font());
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine().setLineWidth(100000);
    layout.endLayout();
    std::vector<qreal> places;
    const int start = line.indexOf(part);
    for (int i = start; start >= 0 && i < start + part.size(); ++i) {
        const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
        if (runs.isEmpty() || runs.front().positions().isEmpty()) return {};
        places.push_back(runs.front().positions().front().x());
    }
    return places;
}

// Each character left of the next, as written.
void ExpectReadsAsWritten(const QString& line, const QString& part) {
    const std::vector<qreal> places = PlacesOf(line, part, Qt::RightToLeft);
    ASSERT_EQ(places.size(), static_cast<std::size_t>(part.size())) << part.toStdString();
    for (std::size_t i = 1; i < places.size(); ++i) {
        EXPECT_LT(places[i - 1], places[i]) << "'" << part.left(i).toStdString() << "' then '"
                                            << part.mid(i, 1).toStdString() << "' in "
                                            << line.toStdString();
    }
}

class DamagedStoreNotice : public ::testing::Test {
protected:
    void TearDown() override { ui::InstallLanguage(QLocale(QLocale::English)); }

    // The notice a start gives for a store file made unreadable on disk.
    testing_ui::AnsweredBox NoticeOfDamage() {
        testing_ui::PrivateStore store;
        const std::filesystem::path file = platform::TRegistry::StoreFile();
        std::ofstream(file, std::ios::binary) << std::string(4096, 'x');
        store_ = QString::fromStdString(file.string());
        ui::InstallStoreNotices();
        testing_ui::ModalAnswerer answerer;
        {
            ui::TForm1 form1;
            form1.FormCreate();
        }
        EXPECT_EQ(answerer.Boxes().size(), 1u);
        return answerer.Boxes().empty() ? testing_ui::AnsweredBox() : answerer.Boxes().front();
    }

    // The details' line that names `path`.
    static QString LineWith(const QString& details, const QString& path) {
        for (const QString& line : details.split('\n')) {
            if (line.contains(path)) return line;
        }
        return QString();
    }

    QString store_;
};

TEST_F(DamagedStoreNotice, InHebrewShowsEveryPathAsWritten) {
    ui::InstallLanguage(QLocale(QLocale::Hebrew));
    const testing_ui::AnsweredBox box = NoticeOfDamage();
    ASSERT_TRUE(box.details.contains(store_)) << box.details.toStdString();
    // The new store and the damaged file kept beside it.
    int paths = 0;
    for (const QString& line : box.details.split('\n')) {
        const int start = line.indexOf(store_);
        if (start < 0) continue;
        ++paths;
        const int end = line.indexOf(PDI, start);
        ASSERT_GT(start, 0);
        EXPECT_EQ(line.mid(start - 1, 1), LRI) << line.toStdString();
        ASSERT_GT(end, start) << line.toStdString();
        const QString path = line.mid(start, end - start);
        EXPECT_FALSE(HoldsDirectionControls(path));
        ExpectReadsAsWritten(line, path);
    }
    EXPECT_EQ(paths, 2) << box.details.toStdString();
}

TEST_F(DamagedStoreNotice, InHebrewAPathWithoutItsIsolateTurnsAround) {
    // What the isolate is there for: the same line with the path bare reads
    // the "/" at the path's far end.
    ui::InstallLanguage(QLocale(QLocale::Hebrew));
    const testing_ui::AnsweredBox box = NoticeOfDamage();
    QString line = LineWith(box.details, store_);
    ASSERT_FALSE(line.isEmpty());
    line.remove(LRI).remove(PDI);
    const std::vector<qreal> places = PlacesOf(line, store_, Qt::RightToLeft);
    ASSERT_EQ(places.size(), static_cast<std::size_t>(store_.size()));
    EXPECT_GT(places[0], places[1]);
}

TEST_F(DamagedStoreNotice, InEnglishGainsNoInvisibleCharacters) {
    const testing_ui::AnsweredBox box = NoticeOfDamage();
    ASSERT_TRUE(box.details.contains(store_)) << box.details.toStdString();
    EXPECT_FALSE(HoldsDirectionControls(box.text + box.details)) << box.details.toStdString();
}

TEST(IsolatedCount, AHebrewCountIsIsolatedInItsPluralFormAndEnglishsIsPlain) {
    const platform::Phrase counted =
        platform::CountedPhrase("Store", "%n value(s) that could still be read went over into the new store.")
            .Counting(46);
    ui::InstallLanguage(QLocale(QLocale::Hebrew));
    const QString hebrew = ui::Translated(counted);
    const QString plain = QCoreApplication::translate("Store", counted.Source().c_str(), nullptr, 46);
    ui::InstallLanguage(QLocale(QLocale::English));
    ASSERT_TRUE(plain.contains("46"));
    // The form Qt chooses for 46, the number isolated in it.
    EXPECT_EQ(hebrew, QString(plain).replace("46", FSI + "46" + PDI));
    EXPECT_EQ(ui::Translated(counted), "46 values that could still be read went over into the new store.");
}

TEST(IsolatedCount, TheStatsPlacesAreIsolatedInHebrewOnly) {
    testing_ui::PrivateStore store;
    ui::InstallLanguage(QLocale(QLocale::Hebrew));
    {
        ui::TForm1 form1;
        ui::TForm3 form3(&form1);
        EXPECT_TRUE(form3.PlaceLabels[2]->text().contains(FSI + "3" + PDI))
            << form3.PlaceLabels[2]->text().toStdString();
    }
    ui::InstallLanguage(QLocale(QLocale::English));
    ui::TForm1 form1;
    ui::TForm3 form3(&form1);
    EXPECT_FALSE(HoldsDirectionControls(form3.PlaceLabels[2]->text()));
}

}  // namespace
