// Arabic counts in six forms (none, one, two, a few, many, and the hundreds'
// first ones), where the languages the counting was made with had at most
// three: each count must reach its own form, in the windows' sentences and
// in those made below them alike.
#include <QCoreApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "platform/Phrase.h"
#include "ui/language/Language.h"
#include "ui/language/Phrases.h"

namespace {

struct Counted {
    int count;
    const char* rows;    // "%n row(s)", as a screen reader says it
    const char* values;  // the store's "%n value(s) ... went over"
};

// The words without the marks that may isolate the count in the sentence:
// which form was chosen is what counts here.
QString WithoutIsolation(QString text) {
    static const QRegularExpression marks(QStringLiteral("[\u2066-\u2069]"));
    return text.remove(marks);
}

class ArabicCounts : public ::testing::TestWithParam<Counted> {
protected:
    void SetUp() override { ui::InstallLanguage(QLocale("ar")); }
    void TearDown() override { ui::InstallLanguage(QLocale(QLocale::English)); }
};

TEST_P(ArabicCounts, EachCountTakesItsOwnForm) {
    ASSERT_EQ(ui::CurrentLanguage(), "ar");
    const Counted& counted = GetParam();
    EXPECT_EQ(QCoreApplication::translate("ScreenReader", "%n row(s)", nullptr, counted.count),
              QString::fromUtf8(counted.rows));
    const platform::Phrase values =
        platform::CountedPhrase("Store", "%n value(s) that could still be read went over into the new store.")
            .Counting(counted.count);
    EXPECT_EQ(WithoutIsolation(ui::Translated(values)),
              QString::fromUtf8("نُقلت %1 %2 إلى ملف البيانات الجديد.").arg(counted.count).arg(
                  QString::fromUtf8(counted.values)));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ArabicCounts,
    ::testing::Values(Counted{0, "0 صف", "قيمة أمكنت قراءتها"}, Counted{1, "1 صف", "قيمة أمكنت قراءتها"},
                      Counted{2, "2 صفان", "قيمتان أمكنت قراءتهما"},
                      Counted{3, "3 صفوف", "قيم أمكنت قراءتها"}, Counted{10, "10 صفوف", "قيم أمكنت قراءتها"},
                      Counted{11, "11 صفًا", "قيمة أمكنت قراءتها"},
                      Counted{99, "99 صفًا", "قيمة أمكنت قراءتها"},
                      Counted{100, "100 صف", "قيمة أمكنت قراءتها"},
                      Counted{102, "102 صف", "قيمة أمكنت قراءتها"},
                      Counted{103, "103 صفوف", "قيم أمكنت قراءتها"},
                      Counted{111, "111 صفًا", "قيمة أمكنت قراءتها"}),
    [](const auto& info) { return std::to_string(info.param.count); });

}  // namespace
