#include "highlighter.h"

void Highlighter::attach(EditorControl& editor)
{
    editor_ = &editor;
}

void Highlighter::colourVisibleLines() {}

void Highlighter::onCharAdded(std::string_view) {}
