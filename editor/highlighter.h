#pragma once
// Colours the assembly text of the code editor by its keyword lists.
#include <string_view>

class EditorControl;

class Highlighter {
public:
    virtual ~Highlighter() = default;

    virtual void attach(EditorControl& editor);
    virtual void colourVisibleLines();
    virtual void onCharAdded(std::string_view addedText);

private:
    EditorControl* editor_ = nullptr;
};
