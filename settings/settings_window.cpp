#include "settings_window.h"

#include "bytelist/bad_bytes.h"
#include "platform/code_page.h"
#include "platform/control_place.h"
#include "platform/message_box.h"
#include "settings/colour_picker.h"
#include "settings/settings_file.h"
#include "settings/window_settings.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The designed window's outer size is 237 x 252 with a frame of the usual width around a client
// area of 229 x 221; the row of the bytes to avoid makes it taller, the buttons under it.
constexpr int kClientWidth = 229;
constexpr int kClientHeight = 269;
constexpr int kButtonsY = 244;

void showSettingsSaved()
{
    // The editor shows the new colours at once: no restart to ask for.
    showMessageBox(QStringLiteral("配置写入完毕"), kMessageBoxIconInformation,
                   QStringLiteral("设置完毕"));
}

// The window stays open after this, so that the user can try again without choosing anew.
void showSettingsFailed(const QString& failure, const std::filesystem::path& file)
{
    showMessageBox(failure + QLatin1Char('\n') + QFile::decodeName(file.c_str()), kMessageBoxIconError,
                   QStringLiteral("设置失败"));
}

} // namespace

SettingsWindow::SettingsWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("程序设置"));
    setFixedSize(kClientWidth, kClientHeight);
    createControls();
    connect(okButton, &QPushButton::clicked, this, &SettingsWindow::onSettingsOk);
    connect(cancelButton, &QPushButton::clicked, this, &SettingsWindow::close);
    connect(restoreDefaultsButton, &QPushButton::clicked, this, &SettingsWindow::onRestoreDefaults);
    onSettingsCreated();
}

void SettingsWindow::createControls()
{
    auto* colourGroup = place(new QGroupBox(QStringLiteral("代码高亮"), this), 8, 8, 216, 120);
    place(new QLabel(QStringLiteral("基础指令高亮"), colourGroup), 9, 19, 80, 16);
    instructionColourPicker = place(new ColourPicker(colourGroup), 9, 36, 96, 24);
    place(new QLabel(QStringLiteral("寄存器高亮"), colourGroup), 112, 19, 80, 16);
    registerColourPicker = place(new ColourPicker(colourGroup), 112, 36, 96, 24);
    place(new QLabel(QStringLiteral("注释文本高亮"), colourGroup), 9, 67, 80, 16);
    commentColourPicker = place(new ColourPicker(colourGroup), 9, 84, 96, 24);
    place(new QLabel(QStringLiteral("数字文本高亮"), colourGroup), 112, 67, 80, 16);
    numberColourPicker = place(new ColourPicker(colourGroup), 112, 84, 96, 24);

    auto* caretLineGroup = place(new QGroupBox(QStringLiteral("第一语句背景"), this), 8, 136, 216, 56);
    caretLineCheck = place(new QCheckBox(QStringLiteral("开启背景高亮"), caretLineGroup), 11, 24, 96, 16);
    caretLineColourPicker = place(new ColourPicker(caretLineGroup), 112, 20, 96, 24);

    auto* badBytesGroup = place(new QGroupBox(QStringLiteral("坏字节"), this), 8, 196, 216, 44);
    badBytesEdit = place(new QLineEdit(badBytesGroup), 9, 16, 198, 22);
    badBytesEdit->setPlaceholderText(QStringLiteral("如 00,0A,0D"));

    restoreDefaultsButton = place(new QPushButton(QStringLiteral("还原默认"), this), 7, kButtonsY, 64, 24);
    okButton = place(new QPushButton(QStringLiteral("确定"), this), 95, kButtonsY, 64, 24);
    cancelButton = place(new QPushButton(QStringLiteral("取消"), this), 161, kButtonsY, 64, 24);

    showSettings(kDefaultColourSettings);
    badBytesEdit->setText(QString::fromStdString(badBytesText()));
}

void SettingsWindow::onSettingsCreated()
{
    if (settingsFileExists())
        showSettings(readSettingsFile());
}

void SettingsWindow::onSettingsOk()
{
    // A list of bytes to avoid that is no byte list is told before anything is written.
    const std::string badBytes = badBytesEdit->text().trimmed().toStdString();
    const std::string badBytesCp936 = utf8ToCp936(badBytes);
    if (const ByteListReading reading = parseByteListText(badBytesCp936); !reading.ok()) {
        showMessageBox(QStringLiteral("坏字节：") + QString::fromStdString(misfitMessage(badBytesCp936, *reading.misfit)),
                       kMessageBoxIconError, QStringLiteral("设置失败"));
        return;
    }
    const ColourSettings chosen = chosenSettings();
    // The bytes to avoid are written only when they change: the file of a user who never chose
    // any keeps the colours alone.
    if (!writeSettingsFile(chosen) || (badBytes != badBytesText() && !rememberBadBytesText(badBytes))) {
        showSettingsFailed(QStringLiteral("配置写入失败 无法写入文件："), settingsPath());
        return;
    }
    emit coloursChanged(chosen);
    emit badBytesChanged(QString::fromStdString(badBytes));
    showSettingsSaved();
    close();
}

void SettingsWindow::onRestoreDefaults()
{
    if (const auto kept = removeColourSettings()) {
        showSettingsFailed(QStringLiteral("还原默认失败 无法删除文件："), *kept);
        return;
    }
    // The window's place and choices stay; the bytes to avoid are a setting of this window.
    const std::string badBytes(kDefaultBadBytesText);
    if (badBytes != badBytesText())
        rememberBadBytesText(badBytes);
    emit coloursChanged(kDefaultColourSettings);
    emit badBytesChanged(QString::fromStdString(badBytes));
    showSettingsSaved();
    close();
}

void SettingsWindow::showSettings(const ColourSettings& settings)
{
    instructionColourPicker->setColour(settings.instructionColour);
    registerColourPicker->setColour(settings.registerColour);
    commentColourPicker->setColour(settings.commentColour);
    numberColourPicker->setColour(settings.numberColour);
    caretLineColourPicker->setColour(settings.caretLineColour);
    caretLineCheck->setChecked(settings.caretLineVisible);
}

ColourSettings SettingsWindow::chosenSettings() const
{
    return ColourSettings{instructionColourPicker->colour(), registerColourPicker->colour(),
                          commentColourPicker->colour(), numberColourPicker->colour(),
                          caretLineColourPicker->colour(), caretLineCheck->isChecked()};
}
