#include "main_window.h"

#include "about/about_window.h"
#include "app/long_text_edit.h"
#include "app/program_objects.h"
#include "assemble/program_assembler.h"
#include "bytelist/byte_list.h"
#include "disassemble/bea_listing_editor.h"
#include "disassemble/program_bea_listing.h"
#include "disassemble/disassemble_command.h"
#include "editor/closing_bracket.h"
#include "editor/code_editor.h"
#include "editor/editor_handlers.h"
#include "editor/highlighter.h"
#include "editor/highlighter_setup.h"
#include "editor/statement_margin.h"
#include "platform/code_page.h"
#include "platform/control_place.h"
#include "platform/message_box.h"
#include "platform/pending_events.h"
#include "resources/about_picture.h"
#include "settings/load_settings.h"
#include "settings/settings_file.h"
#include "settings/settings_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>

namespace {

// The window's outer size is 488 x 491 with a frame of the usual width around this client area.
constexpr int kClientWidth = 480;
constexpr int kClientHeight = 460;

QFrame* makeFrame(QWidget* parent, int x, int y, int width, int height)
{
    auto* frame = place(new QFrame(parent), x, y, width, height);
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    return frame;
}

struct CopyEntry {
    const char* caption;
    CopyForm form;
};

// The box's copy forms, each caption showing how its bytes begin.
constexpr CopyEntry kCopyEntries[] = {
    {"复制为十进制列表 {85,139,…}", CopyForm::Decimal},
    {"复制为十六进制列表 55 8B …", CopyForm::Hex},
    {"复制为转义字符串 \\x55\\x8B…", CopyForm::Escaped},
    {"复制为C数组 0x55, 0x8B, …", CopyForm::CArray},
};

} // namespace

MainWindow::MainWindow(ProgramObjects& objects) : objects_(objects)
{
    setWindowTitle(QStringLiteral("汇编代码转换器  By:Norvane"));
    setFixedSize(kClientWidth, kClientHeight);
    // the captions of the check boxes only just fit their places
    setStyleSheet(QStringLiteral("QCheckBox, QRadioButton { spacing: 2px; }"));
    move(50, 50);
    createControls();
    addCopyEntries();
    connectEvents();
    onCreated();
}

void MainWindow::createControls()
{
    statementsLabel = place(new QLabel(QStringLiteral("汇编语句"), this), 8, 10, 80, 16);
    lineCountLabel = place(new QLabel(QStringLiteral("汇编语句行数:[Null]"), this), 80, 10, 152, 16);
    // Wider than the design's 91 pixels, to the left: there its caption has one pixel to spare
    // with the program's font and is cut with the system's usual Latin font.
    masmCheck = place(new QCheckBox(QStringLiteral("使用MASM引擎"), this), 378, 8, 100, 16);
    editorFrame = makeFrame(this, 8, 29, 466, 222);
    codeEditor = place(new CodeEditor(this), 9, 30, 464, 220);
    codeEditor->setFrameShape(QFrame::NoFrame);
    machineCodeLabel = place(new QLabel(QStringLiteral("机器码数据"), this), 8, 256, 80, 24);
    // wider than the design's 112 pixels, up to the check box: a count of millions shows whole
    byteCountLabel = place(new QLabel(QStringLiteral("机器码字节:[0]"), this), 88, 256, 150, 24);
    builtinDisasmCheck = place(new QCheckBox(QStringLiteral("CE引擎"), this), 243, 261, 56, 16);
    decimalRadio = place(new QRadioButton(QStringLiteral("显示十进制"), this), 301, 261, 80, 16);
    hexRadio = place(new QRadioButton(QStringLiteral("显示十六进制"), this), 386, 261, 96, 16);
    machineCodeFrame = makeFrame(this, 8, 281, 466, 144);
    machineCodeBox = place(new LongTextEdit(machineCodeFrame), 1, 1, 464, 142);
    machineCodeBox->setFrameShape(QFrame::NoFrame);
    aboutButton = place(new QPushButton(QStringLiteral("关于作者"), this), 7, 430, 65, 28);
    settingsButton = place(new QPushButton(QStringLiteral("设置"), this), 165, 430, 48, 28);
    assembleButton = place(new QPushButton(QStringLiteral("汇编转机器码"), this), 221, 430, 88, 28);
    disassembleButton = place(new QPushButton(QStringLiteral("机器码转汇编"), this), 317, 430, 88, 28);
    exitButton = place(new QPushButton(QStringLiteral("退出程序"), this), 411, 430, 65, 28);
}

void MainWindow::addCopyEntries()
{
    for (const CopyEntry& entry : kCopyEntries) {
        auto* action = new QAction(QString::fromUtf8(entry.caption), machineCodeBox);
        connect(action, &QAction::triggered, this, [this, form = entry.form] { copyMachineCodeAs(form); });
        machineCodeBox->addAction(action);
    }
}

void MainWindow::connectEvents()
{
    connect(hexRadio, &QRadioButton::clicked, this, &MainWindow::onHexClicked);
    connect(decimalRadio, &QRadioButton::clicked, this, &MainWindow::onDecimalClicked);
    connect(machineCodeBox, &LongTextEdit::textChanged, this, &MainWindow::onMachineCodeChanged);
    connect(codeEditor, &CodeEditor::updated, this, &MainWindow::onEditorUpdate);
    connect(codeEditor, &CodeEditor::charAdded, this, &MainWindow::onEditorCharAdded);
    connect(settingsButton, &QPushButton::clicked, this, &MainWindow::onSettingsClicked);
    connect(aboutButton, &QPushButton::clicked, this, &MainWindow::onAboutClicked);
    connect(exitButton, &QPushButton::clicked, this, &MainWindow::onExitClicked);
    connect(assembleButton, &QPushButton::clicked, this, &MainWindow::assembleCommand);
    connect(disassembleButton, &QPushButton::clicked, this, &MainWindow::disassembleCommand);
}

void MainWindow::onCreated()
{
    masmCheck->setChecked(true);
    decimalRadio->setChecked(true);
    builtinDisasmCheck->setChecked(true);
    loadSettings(codeEditor->control());
    setUpHighlighter(objects_.highlighter(), codeEditor->control(), settingsFileExists());
    attachStatementMargin(*codeEditor, *masmCheck);
}

std::string MainWindow::machineCodeText() const
{
    return utf8ToCp936(machineCodeBox->text().toStdString());
}

void MainWindow::setMachineCodeText(const std::string& cp936Text)
{
    machineCodeBox->setText(QString::fromStdString(cp936ToUtf8(cp936Text)));
}

void MainWindow::copyMachineCodeAs(CopyForm form)
{
    const std::string text = copyTextAs(machineCodeText(), form, windowPendingEvents());
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

void MainWindow::onHexClicked()
{
    setMachineCodeText(convertToHexText(machineCodeText(), windowPendingEvents()));
}

void MainWindow::onDecimalClicked()
{
    setMachineCodeText(convertToDecimalText(machineCodeText(), windowPendingEvents()));
}

void MainWindow::onMachineCodeChanged()
{
    const unsigned generation = ++countGeneration_;
    const size_t count = parseByteListText(machineCodeText(), windowPendingEvents()).size();
    if (generation != countGeneration_)
        return; // the box changed while counting; the newer count stands
    byteCountLabel->setText(QStringLiteral("机器码字节:[%1]").arg(count));
}

void MainWindow::onEditorUpdate()
{
    objects_.highlighter().colourVisibleLines();
    lineCountLabel->setText(lineCountCaption(codeEditor->control().getLineCount()));
}

void MainWindow::onEditorCharAdded(const std::string& addedText)
{
    objects_.highlighter().onCharAdded(addedText);
    completeBracket(codeEditor->control(), addedText);
}

void MainWindow::onSettingsClicked()
{
    (new SettingsWindow(this))->show();
}

void MainWindow::onAboutClicked()
{
    // A fresh copy for every opening; assigning it releases the copy of the previous click.
    objects_.aboutPictureCopy() =
        QByteArray(reinterpret_cast<const char*>(aboutPicture), aboutPictureSize);
    (new AboutWindow(objects_.pictureObject(), objects_.aboutPictureCopy()))->show();
}

void MainWindow::assembleCommand()
{
    setMachineCodeText({});
    // The document is UTF-8; the engines read code page 936.
    EditorControl& editor = codeEditor->control();
    const std::string text = utf8ToCp936(editor.getText(editor.getLength()));
    // Start-up made the executable's directory the current one: the MASM run's files go there, or
    // into a private folder of the user's when it cannot be written.
    std::error_code ignored;
    const AssembleOutcome outcome = masmCheck->isChecked()
                                        ? assembleEditorText(text, std::filesystem::current_path(ignored))
                                        : assembleEditorText(text, objects_.builtinEngine());
    if (outcome.status != AssembleOutcome::Status::Assembled)
        showMessageBox(QString::fromStdString(outcomeMessage(outcome)));
    if (outcome.status == AssembleOutcome::Status::Failed)
        return; // no engine ran: the box stays empty rather than show what looks like a result
    if (outcome.line)
        showRejectedLine(*outcome.line);
    const PendingEvents pending = windowPendingEvents();
    setMachineCodeText(decimalRadio->isChecked() ? formatDecimalByteList(outcome.code, pending)
                                                 : formatHexByteList(outcome.code, pending));
}

void MainWindow::showRejectedLine(std::uint32_t line)
{
    EditorControl& editor = codeEditor->control();
    if (line >= static_cast<std::uint32_t>(editor.getLineCount()))
        return;
    // the caret at the line's start, so that a long line shows from where it begins
    editor.setSel(editor.getLineEndPosition(line), editor.positionFromLine(line));
    codeEditor->setFocus();
}

void MainWindow::disassembleCommand()
{
    // A new listing never continues an earlier one.
    BeaListingTexts& beaTexts = beaListingTexts();
    beaTexts = {};
    if (!builtinDisasmCheck->isChecked()) {
        const ByteList bytes = parseByteListText(machineCodeText(), windowPendingEvents());
        // The window keeps handling events while the editor grows: no second listing meanwhile.
        disassembleButton->setEnabled(false);
        const auto message = beaListingIntoEditor(bytes, beaTexts, codeEditor->control());
        disassembleButton->setEnabled(true);
        showMachineCodeInMargin(*codeEditor, bytes);
        if (message)
            showMessageBox(QString::fromStdString(*message));
        return;
    }
    EditorControl& editor = codeEditor->control();
    editor.clearAll();
    const Listing listing = disassembleBoxText(machineCodeText(), objects_.builtinEngine(), windowPendingEvents());
    if (!listing.ok()) {
        showMessageBox(QString::fromStdString(listingFailureMessage(listing)));
        return;
    }
    // The whole listing at once; the document is UTF-8.
    editor.setText(cp936ToUtf8(listing.text));
    // The caret at the listing's start and in view: an editor whose caret has never moved shows
    // nothing of a text set into it until it does.
    editor.gotoPos(0);
    showMachineCodeInMargin(*codeEditor, parseByteListText(machineCodeText(), windowPendingEvents()));
}

void MainWindow::onExitClicked()
{
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}
