/*
 * Brings the highlighter up at start-up: setUpHighlighter fills in colours missing without a
 * settings file, attaches the editor, styles it through applyStyleColours and loads every keyword
 * list, while applyStyleColours on its own sets only the four highlight styles.
 */
#include "highlighter_setup.h"

#include "editor/editor_control.h"
#include "editor/extension_keywords.h"
#include "editor/highlighter.h"
#include "editor/highlighter_text.h"
#include "editor/keyword_join.h"
#include "resources/keyword_tables.h"
#include "editor/colour_settings.h"

namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;

} // namespace

void setUpHighlighter(Highlighter& highlighter, EditorControl& editor, ColourSettings& colours,
                      bool settingsFileExists)
{
    if (!settingsFileExists) {
        colours.instructionColour = kDefaultColourSettings.instructionColour;
        colours.registerColour = kDefaultColourSettings.registerColour;
        colours.commentColour = kDefaultColourSettings.commentColour;
        colours.numberColour = kDefaultColourSettings.numberColour;
        // the colour the settings window offers, should the highlight be switched on
        colours.caretLineColour = kDefaultColourSettings.caretLineColour;
    }
    // Attaching comes first, since setting style colours acts on the attached editor.
    highlighter.attach(editor);
    applyStyleColours(highlighter, colours);
    highlighter.addKeywords(registerNames, kRegisterStyle);
    highlighter.addKeywords(longModeRegisterNames, kRegisterStyle);
    // findKeyword compares the lower-cased word with each keyword as added, so a table entry left
    // with capitals could never be found.
    highlighter.addKeywords(lowerAscii(joinKeywordTable()), kInstructionStyle);
    highlighter.addKeywords(extensionKeywords, kInstructionStyle);
    highlighter.addKeywords(encodingKeywords, kInstructionStyle);
    highlighter.addKeywords(bracedEncodingKeywords, kInstructionStyle);
    highlighter.addKeywords(vectorAndNarrowRegisterNames, kInstructionStyle);
    editor.gotoPos(editor.getLength());
    editor.clearAll();
}

void applyStyleColours(Highlighter& highlighter, const ColourSettings& colours)
{
    // Every highlight style gets a white background.
    highlighter.setStyleColours(kCommentStyle, colours.commentColour, kWhite);
    highlighter.setStyleColours(kRegisterStyle, colours.registerColour, kWhite);
    highlighter.setStyleColours(kInstructionStyle, colours.instructionColour, kWhite);
    highlighter.setStyleColours(kNumberStyle, colours.numberColour, kWhite);
}
