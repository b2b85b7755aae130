#pragma once
// The choice beside the engine check boxes of the code's mode (16, 32 or 64 bits) and start
// address (the address of its first byte), which both commands and the margin take.
#include "x86/code_origin.h"

#include <QObject>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// The origin a choice gives, or why it gives none: the message for the user (UTF-8).
struct OriginChoice {
    std::optional<x86::CodeOrigin> origin;
    std::string refusal;
};

// `addressText` as typed (UTF-8; full-width forms read as ASCII): nullopt for a text that is no
// address.
std::optional<std::uint64_t> readStartAddress(std::string_view addressText);

// Why `addressText` is no start address in `mode` (no address, or beyond the mode's reach).
std::optional<std::string> startAddressRefusal(x86::Mode mode, std::string_view addressText);

// `addressText` read as a start address in `mode`. A text that is no address of the mode is
// refused; so is a mode the codec does not read and write yet.
OriginChoice readOriginChoice(x86::Mode mode, std::string_view addressText);

// The start address as the field shows it: at least eight digits.
QString startAddressText(std::uint64_t address);

// The two controls, made children of `parent` for the window to place. The field keeps what the
// user typed, also when it is no address: it is marked and says why on hover, and the address it
// held last stays the one kept in the settings.
class CodeOriginControls : public QObject {
    Q_OBJECT
public:
    explicit CodeOriginControls(QWidget* parent);

    QComboBox* modeChoice;
    QLabel* startAddressLabel;
    QLineEdit* startAddressEdit;

    x86::Mode mode() const;
    // The last address the field held, for the settings.
    std::uint64_t startAddress() const { return startAddress_; }
    void setChoice(x86::Mode mode, std::uint64_t startAddress);

    // What the controls choose now.
    OriginChoice choice() const;

signals:
    // The mode or the field changed.
    void changed();

private:
    void onChanged();

    std::uint64_t startAddress_ = 0;
};
