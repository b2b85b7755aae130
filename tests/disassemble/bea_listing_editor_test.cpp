// The listing as the editor shows it, with the program's own system folder, engine and sandbox.
#include "disassemble/bea_listing_editor.h"

#include "editor/code_editor.h"
#include "platform/pe_image.h"
#include "platform/whole_file.h"
#include "resources/bea_engine_image.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

TEST(BeaListingEditor, FillsTheEditorLineByLineAndLeavesItAloneWhenThereIsNothingToShow)
{
    QTemporaryDir dir;
    const std::filesystem::path folder(dir.path().toStdString());
    setenv("KODREL_SYSTEM_DIR", folder.c_str(), 1);
    CodeEditor widget;
    EditorControl& editor = widget.control();
    editor.setText("kept\r\n");
    BeaListingTexts texts;

    // A file of that name that is no library: the message names it, the editor keeps its text.
    ASSERT_TRUE(writeWholeFile(folder / "BeaEngine.dll", std::vector<std::uint8_t>(64, 0)));
    EXPECT_EQ(beaListingIntoEditor({0x90}, texts, editor),
              "BeaEngine未能运行：" + (folder / "BeaEngine.dll").string() + " cannot be loaded: "
                  + loadStatusText(LoadStatus::NotDosImage));
    EXPECT_EQ(editor.getText(editor.getLength()), "kept\r\n");

    // Without it, the program writes its own; an empty list still leaves the editor as it was.
    std::filesystem::remove(folder / "BeaEngine.dll");
    EXPECT_EQ(beaListingIntoEditor({}, texts, editor), std::nullopt);
    EXPECT_EQ(editor.getText(editor.getLength()), "kept\r\n");
    const auto image = beaEngineImage();
    EXPECT_EQ(readWholeFile(folder / "BeaEngine.dll"), std::vector<std::uint8_t>(image.begin(), image.end()));

    // A long line scrolled to its end, as the editor is after start-up: the listing shows from
    // the top left.
    widget.resize(200, 100);
    widget.show();
    editor.setText(std::string(200, 'x'));
    editor.gotoPos(editor.getLength());
    ASSERT_GT(widget.SendScintilla(QsciScintillaBase::SCI_GETXOFFSET), 0);
    EXPECT_EQ(beaListingIntoEditor({0x55, 0x8B, 0xEC}, texts, editor), std::nullopt);
    EXPECT_EQ(editor.getText(editor.getLength()), "push ebp\r\nmov ebp, esp\r\n");
    EXPECT_EQ(widget.SendScintilla(QsciScintillaBase::SCI_GETXOFFSET), 0);
    EXPECT_EQ(texts.listing, "push ebp\r\nmov ebp, esp\r\n");
}
