/*
 * Tests the row wrapping used by the long text box, and the box itself. wrapRows gives the start
 * index of each display row for a width in columns, rowOf finds the row holding a position, and
 * rewrapFrom updates a row list in place from a given row after an edit. The box tests type into a
 * shown, focused box and read back its text, caret, selection, undo history and clipboard.
 */
#include "app/long_text_edit.h"
#include "app/wrapped_rows.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(WrappedRows, BreaksAtTheWidthAndAfterLineFeeds)
{
    // The list always starts with 0, and a row that exactly fills the width adds no empty row; a
    // wide character takes two columns, so in "a汇编x" at width 4 the second wide one would reach
    // column 5 and starts the next row at index 2.
    const struct {
        QString text;
        int columns;
        std::vector<qsizetype> starts;
    } cases[] = {
        {"", 4, {0}},
        {"abcd", 4, {0}},
        {"abcde", 4, {0, 4}},
        {"ab\ncd", 4, {0, 3}},
        {"ab\r\ncdefgh", 4, {0, 4, 8}},
        {"abcd\n", 4, {0, 5}},
        {QStringLiteral("a汇编x"), 4, {0, 2}},  // a wide character that does not fit starts a row
        {QStringLiteral("汇编"), 1, {0, 1}},     // however narrow the box, one per row
        {QString::fromUtf8("a\xF0\x9F\x98\x80"), 2, {0, 1}},  // a surrogate pair stays together
    };
    for (const auto& c : cases)
        EXPECT_EQ(wrapRows(c.text, c.columns), c.starts) << c.text.toStdString() << " / " << c.columns;
}

TEST(WrappedRows, RowOfAPosition)
{
    // The row is the last start at or before the position, so 10, past the final start 8, is in
    // row 2.
    const std::vector<qsizetype> starts{0, 4, 8};
    EXPECT_EQ(rowOf(starts, 0), 0);
    EXPECT_EQ(rowOf(starts, 3), 0);
    EXPECT_EQ(rowOf(starts, 4), 1);
    EXPECT_EQ(rowOf(starts, 10), 2);
}

// After any one change, wrapping again from the row before the changed one gives the rows of
// wrapping the whole text: narrow and wide characters, line feeds, at every place.
TEST(WrappedRows, WrappingAfterAChangeMatchesWrappingTheWhole)
{
    const QString before = QStringLiteral("ab汇cd\nefg编hijk汇编lmn\nopq");
    const QString changes[] = {QString(), QStringLiteral("x"), QStringLiteral("汇"), QStringLiteral("\n")};
    for (int columns : {3, 4, 5}) {
        for (qsizetype at = 0; at <= before.size(); ++at) {
            // At most one character is removed; with the empty insert this covers insertion,
            // removal, replacement and no change at every position.
            for (qsizetype removed = 0; removed <= 1 && at + removed <= before.size(); ++removed) {
                for (const QString& inserted : changes) {
                    std::vector<qsizetype> rows = wrapRows(before, columns);
                    QString after = before;
                    after.replace(at, removed, inserted);
                    // The rows passed in still describe the old text, so the edit's position is
                    // looked up in them; one row back, clamped to 0 for an edit in the first row.
                    rewrapFrom(rows, after, columns, static_cast<size_t>(std::max<qsizetype>(0, rowOf(rows, at) - 1)));
                    EXPECT_EQ(rows, wrapRows(after, columns)) << after.toStdString() << " / " << columns;
                }
            }
        }
    }
}

class LongTextEditTest : public testing::Test {
protected:
    LongTextEditTest()
    {
        box.resize(200, 100);
        // Shown and focused so the simulated keys reach the box.
        box.show();
        box.setFocus();
    }
    LongTextEdit box;
};

TEST_F(LongTextEditTest, TypingEditsAtTheCaretAndSignalsEachChange)
{
    QSignalSpy changes(&box, &LongTextEdit::textChanged);
    QTest::keyClicks(&box, "55 8B");
    EXPECT_EQ(box.text(), QStringLiteral("55 8B"));
    // One textChanged per key, the space included.
    EXPECT_EQ(changes.count(), 5);

    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, "A");
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Backspace);
    // Home, Delete and A turn "55 8B" into "A5 8B"; End and Backspace then drop the final B.
    EXPECT_EQ(box.text(), QStringLiteral("A5 8"));
}

TEST_F(LongTextEditTest, SelectionIsReplacedAndUndoRestores)
{
    box.setText(QStringLiteral("{85,139,236}"));
    box.setCaretPosition(4);
    // The second call extends the selection from 4 to 7, which covers "139".
    box.setCaretPosition(7, true);
    EXPECT_EQ(box.selectedText(), QStringLiteral("139"));
    QTest::keyClicks(&box, "1");
    EXPECT_EQ(box.text(), QStringLiteral("{85,1,236}"));
    box.undo();
    EXPECT_EQ(box.text(), QStringLiteral("{85,139,236}"));
    box.redo();
    EXPECT_EQ(box.text(), QStringLiteral("{85,1,236}"));
}

TEST_F(LongTextEditTest, ClipboardRoundTrip)
{
    box.setText(QStringLiteral("55 8B EC"));
    box.selectAll();
    box.cut();
    EXPECT_EQ(box.text(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("55 8B EC"));
    box.paste();
    box.paste();
    EXPECT_EQ(box.text(), QStringLiteral("55 8B EC55 8B EC"));
}

TEST_F(LongTextEditTest, CaretNeverSplitsAPairOrALineBreak)
{
    box.setText(QString::fromUtf8("a\xF0\x9F\x98\x80\r\nb"));
    // Positions: a at 0, the surrogate pair at 1 and 2, the line break at 3 and 4, b at 5; each
    // Right and Backspace steps over a whole pair or line break.
    box.setCaretPosition(1);
    QTest::keyClick(&box, Qt::Key_Right);
    EXPECT_EQ(box.caretPosition(), 3);
    QTest::keyClick(&box, Qt::Key_Right);
    EXPECT_EQ(box.caretPosition(), 5);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QString::fromUtf8("a\xF0\x9F\x98\x80" "b"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("ab"));
}

TEST_F(LongTextEditTest, SettingATextIsOneUndoStep)
{
    QTest::keyClicks(&box, "x");
    box.setText(QStringLiteral("{1}"));
    // A new text puts the caret at 0 and is undone in one step back to the typed x; a further undo
    // removes the x.
    EXPECT_EQ(box.caretPosition(), 0);
    box.undo();
    EXPECT_EQ(box.text(), QStringLiteral("x"));
    box.redo();
    EXPECT_EQ(box.text(), QStringLiteral("{1}"));
    box.undo();
    box.undo();
    EXPECT_EQ(box.text(), QString());
}

} // namespace
