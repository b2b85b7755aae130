#pragma once
// The operations the program performs on the code editor, by their Scintilla names, with the few
// rules the control adds around them (negative lines and positions never reach Scintilla).
// Texts are byte strings passed through unchanged: the document is UTF-8 once the highlighter
// has attached.
#include <string>
#include <string_view>

class QsciScintillaBase;

struct Selection {
    long start = 0;
    long end = 0;
};

class EditorControl {
public:
    explicit EditorControl(QsciScintillaBase& editor) : editor_(editor) {}

    long getLength() const;
    std::string getText(long length) const;
    void setText(std::string_view text);
    void clearAll();
    // length -1 inserts the whole text; a longer length is cut to the text; below -1 does nothing
    void addText(std::string_view text, long length);
    // at the end of the document, leaving the caret and the view where they are
    void appendText(std::string_view text);
    // which changes of the document are announced (SCN_MODIFIED); each announcement costs time
    // in proportion to the document, so a long run of appends goes unannounced
    int getModEventMask() const;
    void setModEventMask(int mask);
    // inserts at `position`; the caret stays where it is unless it stood after the position
    void insertText(long position, std::string_view text);
    // the byte at `position`, 0 outside the document
    int getCharAt(long position) const;
    void gotoPos(long position);
    long getLineCount() const;
    long getFirstVisibleLine() const;
    long linesOnScreen() const;
    bool getLineVisible(long line) const;
    long positionFromLine(long line) const;
    std::string getLine(long line) const;
    long lineLength(long line) const;
    long lineFromPosition(long position) const;
    long getCurrentPos() const;
    Selection getSelection() const;
    void setSel(long anchor, long caret);
    long getLineIndentation(long line) const;
    void setLineIndentation(long line, long columns);
    long getLineIndentPosition(long line) const;
    // the position of the line's end, before its line break
    long getLineEndPosition(long line) const;
    // the changes between these two are one undo step
    void beginUndoAction();
    void endUndoAction();
    void undo();
    // indicators mark ranges of text that move with it as it is edited
    void setIndicatorCurrent(int indicator);
    void indicatorFillRange(long position, long length);
    void indicatorClearRange(long position, long length);
    int indicatorValueAt(int indicator, long position) const;
    void styleSetFore(int style, unsigned colour);
    void styleSetBack(int style, unsigned colour);
    void setLexer(int lexer);
    // every style takes the look of the default style
    void styleClearAll();
    void startStyling(long position, int mask);
    void setStyling(long length, int style);
    void setCodePage(int codePage);
    void setCaretLineVisible(bool visible);
    void setCaretLineBack(unsigned colour);
    // 0 to 255 draws the caret line that translucent over the text; 256 (no alpha) under it.
    void setCaretLineBackAlpha(int alpha);
    int caretLineBackAlpha() const;
    int getEolMode() const;

    QsciScintillaBase& widget() const { return editor_; }

private:
    QsciScintillaBase& editor_;
};
