#pragma once
// A drop-down colour chooser: a button showing the current colour; its menu offers a palette and
// "其他颜色..." for any colour. Colours are Windows colour values 0x00BBGGRR.
#include <QToolButton>

#include <cstdint>

class ColourPicker : public QToolButton {
    Q_OBJECT
public:
    explicit ColourPicker(QWidget* parent);

    // The value last set or chosen, as it was given: the picker shows its low three bytes.
    std::int32_t colour() const { return colour_; }
    void setColour(std::int32_t colour);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void chooseOtherColour();
    void drawSwatch();

    std::int32_t colour_ = 0;
};
