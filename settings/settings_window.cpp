#include "settings_window.h"

#include "platform/control_place.h"
#include "platform/message_box.h"
#include "settings/colour_picker.h"
#include "settings/settings_file.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The window's outer size is 237 x 252 with a frame of the usual width around this client area.
constexpr int kClientWidth = 229;
constexpr int kClientHeight = 221;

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

    restoreDefaultsButton = place(new QPushButton(QStringLiteral("还原默认"), this), 7, 196, 64, 24);
    okButton = place(new QPushButton(QStringLiteral("确定"), this), 95, 196, 64, 24);
    cancelButton = place(new QPushButton(QStringLiteral("取消"), this), 161, 196, 64, 24);

    showSettings(kDefaultColourSettings);
}

void SettingsWindow::onSettingsCreated()
{
    if (settingsFileExists())
        showSettings(readSettingsFile());
}

void SettingsWindow::onSettingsOk()
{
    const ColourSettings chosen = chosenSettings();
    if (!writeSettingsFile(chosen)) {
        showSettingsFailed(QStringLiteral("配置写入失败 无法写入文件："), settingsPath());
        return;
    }
    emit coloursChanged(chosen);
    showSettingsSaved();
    close();
}

void SettingsWindow::onRestoreDefaults()
{
    if (const auto kept = deleteSettingsFile()) {
        showSettingsFailed(QStringLiteral("还原默认失败 无法删除文件："), *kept);
        return;
    }
    emit coloursChanged(kDefaultColourSettings);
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
