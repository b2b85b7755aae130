#include "code_origin_choice.h"

#include "bytelist/hex_number.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

struct ModeEntry {
    x86::Mode mode;
    const char* caption;
    const char* name; // in messages
    std::uint64_t highestAddress;
};

constexpr ModeEntry kModes[] = {
    {x86::Mode::Bits16, "16位", "16 位", 0xFFFF},
    {x86::Mode::Bits32, "32位", "32 位", 0xFFFFFFFF},
    {x86::Mode::Bits64, "64位", "64 位", ~std::uint64_t{0}},
};

const QString kStartAddressTip = QStringLiteral("起始地址：第一个字节的地址（十六进制）");

const ModeEntry& entryOf(x86::Mode mode)
{
    for (const ModeEntry& entry : kModes)
        if (entry.mode == mode)
            return entry;
    return kModes[1];
}

// The one place that knows which modes the codec reads and writes today: the commands and the
// margin take every mode, and this refusal keeps them from treating other code as 32-bit code.
std::optional<std::string> modeNotYetRead(x86::Mode mode)
{
    if (mode == x86::Mode::Bits32)
        return std::nullopt;
    return std::string("Kodrel 还不能汇编或反汇编") + entryOf(mode).name +
           "代码，目前只读写 32 位代码：请在模式中选“32位”。";
}

} // namespace

std::optional<std::uint64_t> readStartAddress(std::string_view addressText)
{
    const QString typed = QString::fromUtf8(addressText.data(), static_cast<qsizetype>(addressText.size()));
    return readAddressText(typed.normalized(QString::NormalizationForm_KC).toStdString());
}

std::optional<std::string> startAddressRefusal(x86::Mode mode, std::string_view addressText)
{
    const std::optional<std::uint64_t> address = readStartAddress(addressText);
    const ModeEntry& entry = entryOf(mode);
    const std::string shown(addressText);
    if (!address)
        return "起始地址“" + shown + "”不是地址：请写十六进制数，如 00401000、0x401000 或 401000h。";
    if (*address > entry.highestAddress)
        return "起始地址“" + shown + "”超出了" + entry.name + "代码的地址范围（0 到 " +
               QString::number(entry.highestAddress, 16).toUpper().toStdString() + "）。";
    return std::nullopt;
}

OriginChoice readOriginChoice(x86::Mode mode, std::string_view addressText)
{
    if (auto refusal = startAddressRefusal(mode, addressText))
        return {std::nullopt, std::move(*refusal)};
    if (auto refusal = modeNotYetRead(mode))
        return {std::nullopt, std::move(*refusal)};
    return {x86::CodeOrigin{mode, *readStartAddress(addressText)}, {}};
}

QString startAddressText(std::uint64_t address)
{
    // no zeros beyond eight digits: the field has room for eight
    return QString::number(address, 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

CodeOriginControls::CodeOriginControls(QWidget* parent) : QObject(parent)
{
    modeChoice = new QComboBox(parent);
    for (const ModeEntry& entry : kModes)
        modeChoice->addItem(QString::fromUtf8(entry.caption), static_cast<int>(entry.mode));
    startAddressLabel = new QLabel(QStringLiteral("地址"), parent);
    startAddressLabel->setToolTip(kStartAddressTip);
    startAddressEdit = new QLineEdit(parent);
    startAddressLabel->setBuddy(startAddressEdit);
    setChoice(x86::Mode::Bits32, 0);
    connect(modeChoice, &QComboBox::currentIndexChanged, this, &CodeOriginControls::onChanged);
    connect(startAddressEdit, &QLineEdit::textEdited, this, &CodeOriginControls::onChanged);
}

x86::Mode CodeOriginControls::mode() const
{
    return static_cast<x86::Mode>(modeChoice->currentData().toInt());
}

void CodeOriginControls::setChoice(x86::Mode mode, std::uint64_t startAddress)
{
    const QSignalBlocker quietMode(modeChoice);
    modeChoice->setCurrentIndex(modeChoice->findData(static_cast<int>(mode)));
    startAddressEdit->setText(startAddressText(startAddress));
    onChanged();
}

OriginChoice CodeOriginControls::choice() const
{
    return readOriginChoice(mode(), startAddressEdit->text().toStdString());
}

void CodeOriginControls::onChanged()
{
    const std::string text = startAddressEdit->text().toStdString();
    // An address beyond the mode's reach is still the one typed: the settings keep it.
    if (const auto address = readStartAddress(text))
        startAddress_ = *address;
    // The field is marked for its text only; a mode not read yet is said when a command runs.
    const std::optional<std::string> refusal = startAddressRefusal(mode(), text);
    startAddressEdit->setStyleSheet(refusal ? QStringLiteral("QLineEdit { color: #D00000; }") : QString());
    startAddressEdit->setToolTip(refusal ? QString::fromStdString(*refusal)
                                         : kStartAddressTip);
    // A mode not read yet says so where it is chosen, beside the margin it leaves empty.
    const std::optional<std::string> modeRefusal = modeNotYetRead(mode());
    modeChoice->setToolTip(modeRefusal ? QString::fromStdString(*modeRefusal)
                                       : QStringLiteral("代码的模式：汇编、反汇编和左侧的地址都按它读写代码"));
    emit changed();
}
