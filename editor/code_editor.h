#pragma once
// The main window's code editor: a Scintilla control with the window's design settings, raising
// the two events the program handles.
#include "editor/editor_control.h"

#include <Qsci/qsciscintilla.h>

#include <string>

class CodeEditor : public QsciScintilla {
    Q_OBJECT
public:
    explicit CodeEditor(QWidget* parent = nullptr);

    EditorControl& control() { return control_; }

signals:
    // Scintilla's update notification.
    void updated();
    // A character was added: its code page 936 text. An input method's commit of more than three
    // bytes comes once, as the whole text.
    void charAdded(const std::string& cp936Text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void onScintillaCharAdded(int character);
    // Lets Scintilla take one typed text: a "]" in front of the completion's own "]" moves over
    // it instead, and a "[" with the "]" its completion adds is one undo step of its own.
    template <typename TakeInput>
    void typeText(const QString& typed, TakeInput&& takeInput);

    EditorControl control_;
    bool inCommit_ = false;
};
