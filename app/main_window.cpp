#include "main_window.h"

#include "about/about_window.h"
#include "app/command_progress.h"
#include "app/dropped_file.h"
#include "app/file_drop.h"
#include "app/byte_marks.h"
#include "app/code_origin_choice.h"
#include "app/listing_undo.h"
#include "app/long_text_edit.h"
#include "app/window_files.h"
#include "app/program_objects.h"
#include "assemble/program_assembler.h"
#include "bytelist/byte_list.h"
#include "disassemble/bea_listing_editor.h"
#include "disassemble/program_bea_listing.h"
#include "disassemble/disassemble_command.h"
#include "loader/builtin_engine.h"
#include "editor/closing_bracket.h"
#include "editor/code_editor.h"
#include "editor/editor_handlers.h"
#include "editor/highlighter.h"
#include "editor/highlighter_setup.h"
#include "app/register_column.h"
#include "app/statement_margin.h"
#include "platform/code_page.h"
#include "platform/control_place.h"
#include "platform/message_box.h"
#include "platform/pending_events.h"
#include "resources/about_picture.h"
#include "settings/load_settings.h"
#include "settings/settings_file.h"
#include "settings/settings_window.h"
#include "settings/window_place.h"
#include "settings/window_settings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QScreen>

#include <algorithm>

namespace {

// The window's outer size is 488 x 491 with a frame of the usual width around this client area.
constexpr int kClientWidth = kDesignedWindow.width;
constexpr int kClientHeight = kDesignedWindow.height;

// The longest box text counted at every change; a longer one is counted after a pause of typing.
constexpr qsizetype kCountAtOnceLength = 64 * 1024;
constexpr int kCountPauseMs = 150;

const QString kDesignedTitle = QStringLiteral("汇编代码转换器  By:Norvane");
const QColor kBadByteColour(0xD0, 0x00, 0x00);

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
    {"复制为Python字节串 b\"\\x55…\"", CopyForm::Python},
    {"复制为C字符串 \"\\x55…\"", CopyForm::CString},
    {"复制为NASM数据 db 0x55, …", CopyForm::Nasm},
    {"复制为MASM数据 db 55h, …", CopyForm::Masm},
};

// The kept place fitted to the screen that shows most of it; a place on no screen that is there
// now falls back to the designed one on the primary screen.
WindowSettings placedOnAScreen(WindowSettings settings)
{
    // Numbers far beyond any screen are as good as their limit, and keep the rectangle's ends in range.
    constexpr int kFar = 1 << 24;
    const QRect wanted(std::clamp(settings.x, -kFar, kFar), std::clamp(settings.y, -kFar, kFar),
                       std::clamp(settings.width, 1, kFar), std::clamp(settings.height, 1, kFar));
    const QScreen* shown = nullptr;
    long long shownArea = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->availableGeometry().intersected(wanted);
        const long long area = static_cast<long long>(common.width()) * common.height();
        if (!common.isEmpty() && area > shownArea) {
            shown = screen;
            shownArea = area;
        }
    }
    if (!shown) {
        settings.x = kDesignedWindow.x;
        settings.y = kDesignedWindow.y;
        shown = QGuiApplication::primaryScreen();
    }
    if (!shown)
        return settings;
    const QRect available = shown->availableGeometry();
    return fittedInto(settings, {available.x(), available.y(), available.width(), available.height()}, kClientWidth,
                      kClientHeight);
}
const QString kAsmFilter = QStringLiteral("汇编源文件 (*.asm);;所有文件 (*)");

} // namespace

MainWindow::MainWindow(ProgramObjects& objects) : objects_(objects)
{
    setWindowTitle(kDesignedTitle);
    // The design is the smallest size; the window grows from it.
    setMinimumSize(kClientWidth, kClientHeight);
    resize(kClientWidth, kClientHeight);
    // the captions of the check boxes only just fit their places
    setStyleSheet(QStringLiteral("QCheckBox, QRadioButton { spacing: 2px; }"));
    move(50, 50);
    createControls();
    followResizes();
    addKeys();
    takeFileDrops();
    addCopyEntries();
    addFileEntries();
    connectEvents();
    onCreated();
    applyWindowSettings(readWindowSettings());
}

void MainWindow::createControls()
{
    statementsLabel = place(new QLabel(QStringLiteral("汇编语句"), this), 8, 10, 80, 16);
    // narrower than the design's 152 pixels, for the mode choice: ten million lines still show whole
    lineCountLabel = place(new QLabel(QStringLiteral("汇编语句行数:[Null]"), this), 80, 10, 142, 16);
    // in the room between the mode choice and the check box, beside the check box it explains
    numberRuleLabel = place(new QLabel(this), 278, 10, 100, 16);
    numberRuleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wider than the design's 91 pixels, to the left: there its caption has one pixel to spare
    // with the program's font and is cut with the system's usual Latin font.
    masmCheck = place(new QCheckBox(QStringLiteral("使用MASM引擎"), this), 378, 8, 100, 16);
    // The mode beside the engine check box, in the room the number rule's caption leaves; the
    // start address in the room between the about and settings buttons, which holds its eight
    // digits beside a caption of two characters.
    originControls = new CodeOriginControls(this);
    place(originControls->modeChoice, 222, 6, 54, 20);
    place(originControls->startAddressLabel, 76, 436, 22, 16);
    place(originControls->startAddressEdit, 99, 433, 64, 22);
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

void MainWindow::followResizes()
{
    // The editor takes most of the extra height, the box the rest; every other control keeps its
    // place against the nearest edge.
    constexpr double kEditor = 2.0 / 3.0;
    constexpr double kBox = 1.0 - kEditor;
    const std::pair<QWidget*, Stretch> controls[] = {
        {numberRuleLabel, {1, 0, 0, 0}},
        {masmCheck, {1, 0, 0, 0}},
        {originControls->modeChoice, {1, 0, 0, 0}},
        {originControls->startAddressLabel, {0, 1, 0, 0}},
        {originControls->startAddressEdit, {0, 1, 0, 0}},
        {editorFrame, {0, 0, 1, kEditor}},
        {codeEditor, {0, 0, 1, kEditor}},
        {machineCodeLabel, {0, kEditor, 0, 0}},
        {byteCountLabel, {0, kEditor, 0, 0}},
        {builtinDisasmCheck, {1, kEditor, 0, 0}},
        {decimalRadio, {1, kEditor, 0, 0}},
        {hexRadio, {1, kEditor, 0, 0}},
        {machineCodeFrame, {0, kEditor, 1, kBox}},
        {machineCodeBox, {0, 0, 1, kBox}},
        {aboutButton, {0, 1, 0, 0}},
        {settingsButton, {0, 1, 0, 0}},
        {assembleButton, {1, 1, 0, 0}},
        {disassembleButton, {1, 1, 0, 0}},
        {exitButton, {1, 1, 0, 0}},
    };
    for (const auto& [control, stretch] : controls)
        stretched_.push_back({control, control->geometry(), stretch});
}

void MainWindow::addKeys()
{
    // Return and the keypad's Enter alike; a button that is disabled ignores its key too.
    const std::pair<QPushButton*, QKeyCombination> keys[] = {
        {assembleButton, Qt::CTRL | Qt::Key_Return},
        {disassembleButton, Qt::CTRL | Qt::SHIFT | Qt::Key_Return},
    };
    for (const auto& [button, key] : keys) {
        const QKeyCombination enter(key.keyboardModifiers() | Qt::KeypadModifier, Qt::Key_Enter);
        for (const QKeyCombination combination : {key, enter})
            connect(new QShortcut(QKeySequence(combination), this), &QShortcut::activated, button, &QPushButton::click);
        button->setToolTip(QStringLiteral("%1 (%2)").arg(button->text(), QKeySequence(key).toString(QKeySequence::NativeText)));
    }
    // Reading order; inside the editor Tab indents.
    QWidget* const order[] = {originControls->modeChoice, masmCheck, codeEditor, builtinDisasmCheck, decimalRadio,
                              hexRadio, machineCodeBox, aboutButton, originControls->startAddressEdit, settingsButton,
                              assembleButton, disassembleButton, exitButton};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void MainWindow::takeFileDrops()
{
    new FileDrop(machineCodeBox, [this](const QString& file) { onFileDroppedOnBox(file); });
    new FileDrop(codeEditor, [this](const QString& file) { onFileDroppedOnEditor(file); });
}

void MainWindow::onFileDroppedOnBox(const QString& file)
{
    const DroppedFile dropped = readDroppedFile(QFile::encodeName(file).toStdString());
    if (!dropped.failure.empty()) {
        showMessageBox(QString::fromStdString(dropped.failure));
        return;
    }
    setMachineCodeText(machineCodeTextOf(dropped.bytes, shownForm_));
}

// A file's text in place of the editor's, one undo step.
void MainWindow::putEditorText(const std::string& text)
{
    EditorControl& editor = codeEditor->control();
    editor.beginUndoAction();
    editor.clearAll();
    editor.setText(text);
    editor.endUndoAction();
    editor.gotoPos(0);
}

void MainWindow::onFileDroppedOnEditor(const QString& file)
{
    const DroppedFile dropped = readDroppedFile(QFile::encodeName(file).toStdString());
    const std::optional<std::string> text = dropped.failure.empty() ? editorTextOf(dropped.bytes) : std::nullopt;
    if (!text) {
        showMessageBox(QString::fromStdString(dropped.failure.empty() ? "不是文本文件：" + file.toStdString()
                                                                      : dropped.failure));
        return;
    }
    putEditorText(*text);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    const QSize extra = event->size() - QSize(kClientWidth, kClientHeight);
    for (const StretchedControl& s : stretched_)
        s.control->setGeometry(stretchedPlace(s.designed, extra, s.stretch));
    QWidget::resizeEvent(event);
}

WindowSettings MainWindow::windowSettings() const
{
    const QRect normal = isMaximized() || isFullScreen() ? normalGeometry() : QRect(pos(), size());
    return WindowSettings{normal.x(),
                          normal.y(),
                          normal.width(),
                          normal.height(),
                          masmCheck->isChecked(),
                          builtinDisasmCheck->isChecked(),
                          shownForm_ == ByteListForm::Hex,
                          originControls->mode(),
                          originControls->startAddress()};
}

void MainWindow::applyWindowSettings(const WindowSettings& settings)
{
    const WindowSettings placed = placedOnAScreen(settings);
    resize(placed.width, placed.height);
    move(placed.x, placed.y);
    masmCheck->setChecked(settings.masmEngine);
    builtinDisasmCheck->setChecked(settings.builtinDisasm);
    showForm(settings.hexForm ? ByteListForm::Hex : ByteListForm::Decimal);
    originControls->setChoice(settings.mode, settings.startAddress);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A file that cannot be written costs the next start its place, nothing more: no message on
    // the way out.
    writeWindowSettings(windowSettings());
    writeSession(session());
    QWidget::closeEvent(event);
}

void MainWindow::addCopyEntries()
{
    for (const CopyEntry& entry : kCopyEntries) {
        auto* action = new QAction(QString::fromUtf8(entry.caption), machineCodeBox);
        connect(action, &QAction::triggered, this, [this, form = entry.form] { copyMachineCodeAs(form); });
        machineCodeBox->addAction(action);
    }
}

void MainWindow::addFileEntries()
{
    // One action for the menu and the key: a key of the window's own, wherever the focus is (a
    // second shortcut of the same key would make both ambiguous).
    const auto add = [this](QWidget* control, const char* caption, const QKeySequence& key, auto handler) {
        auto* action = new QAction(QString::fromUtf8(caption), this);
        connect(action, &QAction::triggered, this, handler);
        control->addAction(action);
        if (key.isEmpty())
            return;
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    };
    add(codeEditor, "打开…", QKeySequence::Open, [this] { onOpenClicked(); });
    add(codeEditor, "保存", QKeySequence::Save, [this] { onSaveClicked(); });
    add(codeEditor, "另存为…", QKeySequence(), [this] {
        saveWithDialog(QStringLiteral("另存为"), kAsmFilter, &MainWindow::saveEditorFile, true);
    });
    add(machineCodeBox, "保存为二进制文件…", QKeySequence(), [this] {
        saveWithDialog(QStringLiteral("保存为二进制文件"), QStringLiteral("二进制文件 (*.bin);;所有文件 (*)"),
                       &MainWindow::saveBoxBytes, false);
    });
    add(machineCodeBox, "保存为文本文件…", QKeySequence(), [this] {
        saveWithDialog(QStringLiteral("保存为文本文件"), QStringLiteral("文本文件 (*.txt);;所有文件 (*)"),
                       &MainWindow::saveBoxText, false);
    });
}

void MainWindow::onOpenClicked()
{
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("打开"), editorFile_, kAsmFilter);
    if (file.isEmpty())
        return;
    if (const QString failure = openEditorFile(file); !failure.isEmpty())
        showMessageBox(failure);
}

void MainWindow::onSaveClicked()
{
    if (editorFile_.isEmpty()) {
        saveWithDialog(QStringLiteral("保存"), kAsmFilter, &MainWindow::saveEditorFile, true);
        return;
    }
    if (const QString failure = saveEditorFile(editorFile_); !failure.isEmpty())
        showMessageBox(failure);
}

void MainWindow::saveWithDialog(const QString& caption, const QString& filter,
                                QString (MainWindow::*save)(const QString&), bool asmSuffix)
{
    QString file = QFileDialog::getSaveFileName(this, caption, editorFile_, filter);
    if (file.isEmpty())
        return;
    if (asmSuffix)
        file = withAsmSuffix(file);
    if (const QString failure = (this->*save)(file); !failure.isEmpty())
        showMessageBox(failure);
}

QString MainWindow::openEditorFile(const QString& file)
{
    const DroppedFile read = readDroppedFile(QFile::encodeName(file).toStdString());
    const std::optional<std::string> text = read.failure.empty() ? editorTextOf(read.bytes) : std::nullopt;
    if (!text)
        return read.failure.empty() ? QStringLiteral("不是文本文件：") + file : QString::fromStdString(read.failure);
    putEditorText(*text);
    editorFile_ = file;
    codeEditor->setModified(false);
    showTitle();
    return {};
}

QString MainWindow::saveEditorFile(const QString& file)
{
    const EditorControl& editor = codeEditor->control();
    if (const QString failure = saveWholeFile(file, editor.getText(editor.getLength())); !failure.isEmpty())
        return QStringLiteral("无法保存文件：") + file + QLatin1Char('\n') + failure;
    editorFile_ = file;
    codeEditor->setModified(false);
    showTitle();
    return {};
}

QString MainWindow::saveBoxBytes(const QString& file)
{
    const std::string text = machineCodeText();
    const ByteListReading reading = parseByteListText(text, windowPendingEvents());
    if (!reading.ok())
        return QString::fromStdString(misfitMessage(text, *reading.misfit));
    const std::string_view bytes(reinterpret_cast<const char*>(reading.bytes.data()), reading.bytes.size());
    if (const QString failure = saveWholeFile(file, bytes); !failure.isEmpty())
        return QStringLiteral("无法保存文件：") + file + QLatin1Char('\n') + failure;
    return {};
}

QString MainWindow::saveBoxText(const QString& file)
{
    if (const QString failure = saveWholeFile(file, machineCodeBox->text().toStdString()); !failure.isEmpty())
        return QStringLiteral("无法保存文件：") + file + QLatin1Char('\n') + failure;
    return {};
}

void MainWindow::showTitle()
{
    setWindowTitle(windowTitleFor(kDesignedTitle, editorFile_, codeEditor->isModified()));
}

void MainWindow::showNumberRule()
{
    numberRuleLabel->setText(masmCheck->isChecked() ? QStringLiteral("数字按十进制读") : QStringLiteral("数字按十六进制读"));
}

void MainWindow::setBadBytes(const BadBytes& bad)
{
    badBytes_ = bad;
    if (margin_)
        margin_->setBadBytes(bad);
    countMachineCode();
}

void MainWindow::markBadBytes(const ByteListReading& reading)
{
    std::vector<LongTextEdit::Mark> marks;
    if (reading.ok())
        for (const TextSpan& span : badByteSpans(machineCodeBox->text(), reading.bytes, badBytes_))
            marks.push_back({span.start, span.length});
    machineCodeBox->setMarks(std::move(marks), kBadByteColour);
}

Session MainWindow::session() const
{
    const EditorControl& editor = codeEditor->control();
    return Session{editor.getText(editor.getLength()), machineCodeBox->text().toStdString(), editor.getCurrentPos(),
                   QFile::encodeName(editorFile_).toStdString(), codeEditor->isModified()};
}

void MainWindow::restoreSession(const Session& session)
{
    // What the last run left is where this one starts: no undo step, no change to save.
    EditorControl& editor = codeEditor->control();
    editor.setText(session.editorText);
    codeEditor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    editor.gotoPos(std::clamp(session.caret, 0L, editor.getLength()));
    // A window not yet shown has no width: the caret's scroll waits for the window to be laid out,
    // or the text would stay scrolled out of sight.
    codeEditor->SendScintilla(QsciScintillaBase::SCI_SETXOFFSET, 0UL);
    QTimer::singleShot(0, codeEditor, [editor = codeEditor] { editor->SendScintilla(QsciScintillaBase::SCI_SCROLLCARET); });
    machineCodeBox->setText(QString::fromStdString(session.boxText));
    editorFile_ = QFile::decodeName(QByteArray::fromStdString(session.file));
    codeEditor->setModified(session.modified);
    showTitle();
}

void MainWindow::connectEvents()
{
    connect(hexRadio, &QRadioButton::clicked, this, [this] { convertMachineCode(ByteListForm::Hex); });
    connect(decimalRadio, &QRadioButton::clicked, this, [this] { convertMachineCode(ByteListForm::Decimal); });
    connect(machineCodeBox, &LongTextEdit::textChanged, this, &MainWindow::onMachineCodeChanged);
    countPause_.setSingleShot(true);
    countPause_.setInterval(kCountPauseMs);
    connect(&countPause_, &QTimer::timeout, this, &MainWindow::countMachineCode);
    connect(codeEditor, &CodeEditor::updated, this, &MainWindow::onEditorUpdate);
    connect(codeEditor, &CodeEditor::charAdded, this, &MainWindow::onEditorCharAdded);
    connect(settingsButton, &QPushButton::clicked, this, &MainWindow::onSettingsClicked);
    connect(aboutButton, &QPushButton::clicked, this, &MainWindow::onAboutClicked);
    connect(exitButton, &QPushButton::clicked, this, &MainWindow::onExitClicked);
    connect(assembleButton, &QPushButton::clicked, this, &MainWindow::assembleCommand);
    connect(disassembleButton, &QPushButton::clicked, this, &MainWindow::disassembleCommand);
    connect(masmCheck, &QCheckBox::toggled, this, &MainWindow::showNumberRule);
    connect(originControls, &CodeOriginControls::changed, this, [this] {
        // While the field holds no address the margin keeps the last one: the user is typing.
        if (margin_ && !startAddressRefusal(originControls->mode(), originControls->startAddressEdit->text().toStdString()))
            margin_->setOrigin(originControls->choice().origin);
    });
    connect(codeEditor, &QsciScintilla::modificationChanged, this, &MainWindow::showTitle);
}

void MainWindow::onCreated()
{
    masmCheck->setChecked(true);
    showForm(ByteListForm::Decimal);
    builtinDisasmCheck->setChecked(true);
    ColourSettings& colours = objects_.colourSettings();
    colours = loadSettings(codeEditor->control());
    setUpHighlighter(objects_.highlighter(), codeEditor->control(), colours, settingsFileExists());
    margin_ = &attachStatementMargin(*codeEditor, *masmCheck);
    margin_->setOrigin(originControls->choice().origin);
    attachRegisterColumn(*codeEditor, *margin_);
    listingUndo_ = new ListingUndo(*codeEditor, *masmCheck);
    showNumberRule();
    // The set-up emptied the editor: no change of the user's to save.
    codeEditor->setModified(false);
    showTitle();
    // A setting that is no byte list avoids nothing rather than something else.
    setBadBytes(readBadBytes(utf8ToCp936(badBytesText())).value_or(BadBytes()));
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
    const std::string boxText = machineCodeText();
    const CopyText copied = copyTextAs(boxText, form, windowPendingEvents());
    if (copied.misfit) {
        showMessageBox(QString::fromStdString(misfitMessage(boxText, *copied.misfit)));
        return;
    }
    QApplication::clipboard()->setText(QString::fromStdString(copied.text));
}

void MainWindow::convertMachineCode(ByteListForm form)
{
    // A count still waiting for a pause in typing would read the whole text a second time from
    // inside this reading's passes of pending events. The converted text is counted afresh when
    // it is set; a refused one keeps its count waiting.
    const bool countWaiting = countPause_.isActive();
    countPause_.stop();
    const std::string text = machineCodeText();
    const PendingEvents pending = windowPendingEvents();
    const ByteListReading reading = parseByteListText(text, pending);
    if (!reading.ok()) {
        if (countWaiting)
            countPause_.start();
        showForm(shownForm_);
        showMessageBox(QString::fromStdString(misfitMessage(text, *reading.misfit)));
        return;
    }
    shownForm_ = form;
    setMachineCodeText(formatByteList(reading.bytes, form, pending));
}

void MainWindow::showForm(ByteListForm form)
{
    shownForm_ = form;
    (form == ByteListForm::Decimal ? decimalRadio : hexRadio)->setChecked(true);
}

void MainWindow::onMachineCodeChanged()
{
    if (machineCodeBox->text().size() <= kCountAtOnceLength) {
        countPause_.stop();
        countMachineCode();
    } else {
        countPause_.start();
    }
}

void MainWindow::countMachineCode()
{
    const std::string text = machineCodeText();
    const ByteListReading reading = parseByteListText(text);
    byteCountLabel->setText(QStringLiteral("机器码字节:[%1]").arg(reading.bytes.size()));
    markBadBytes(reading);
    // The radio buttons follow a list pasted or typed in the other form.
    if (reading.ok() && (!reading.bytes.empty() || reading.form == ByteListForm::Decimal))
        showForm(reading.form);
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
    auto* settingsWindow = new SettingsWindow(this);
    connect(settingsWindow, &SettingsWindow::coloursChanged, this, &MainWindow::applyColours);
    connect(settingsWindow, &SettingsWindow::badBytesChanged, this, [this](const QString& text) {
        setBadBytes(readBadBytes(utf8ToCp936(text.toStdString())).value_or(BadBytes()));
    });
    // over the main window, where the user is looking, rather than wherever the desktop puts it
    settingsWindow->move(frameGeometry().center() - settingsWindow->rect().center());
    settingsWindow->show();
}

void MainWindow::applyColours(const ColourSettings& colours)
{
    objects_.colourSettings() = colours;
    applyStyleColours(objects_.highlighter(), colours);
    applyCaretLine(codeEditor->control(), colours);
}

void MainWindow::onAboutClicked()
{
    // A fresh copy for every opening; assigning it releases the copy of the previous click.
    objects_.aboutPictureCopy() =
        QByteArray(reinterpret_cast<const char*>(aboutPicture), aboutPictureSize);
    (new AboutWindow(objects_.pictureObject(), objects_.aboutPictureCopy()))->show();
}

std::optional<x86::CodeOrigin> MainWindow::commandOrigin()
{
    const OriginChoice choice = originControls->choice();
    if (!choice.origin)
        showMessageBox(QString::fromStdString(choice.refusal));
    return choice.origin;
}

void MainWindow::assembleCommand()
{
    const std::optional<x86::CodeOrigin> origin = commandOrigin();
    if (!origin)
        return; // the box keeps what it held
    // The document is UTF-8; the engines read code page 936.
    EditorControl& editor = codeEditor->control();
    const std::string text = utf8ToCp936(editor.getText(editor.getLength()));
    CommandProgress progress(this, assembleButton->text(), QStringLiteral("行"));
    AssembleOutcome outcome;
    if (masmCheck->isChecked()) {
        outcome = assembleEditorText(text, progress.callable(), *origin);
    } else {
        // Off the window's thread: 取消 stops the engine's sandbox, which ends a running call.
        BuiltinEngine& engine = objects_.builtinEngine();
        progress.runAside([&](const Progress& aside) { outcome = assembleEditorText(text, engine, aside, *origin); },
                          [&engine] { engine.sandbox().stop(); });
    }
    // A call that the cancel ended fails, but the cancel is what the user asked for.
    if (outcome.status == AssembleOutcome::Status::Cancelled || progress.cancelled())
        return; // the box keeps what it showed
    if (outcome.status != AssembleOutcome::Status::Assembled) {
        // The box keeps what it held: a rejected source has no machine code.
        showMessageBox(QString::fromStdString(outcomeMessage(outcome)));
        if (outcome.line)
            showRejectedLine(*outcome.line);
        return;
    }
    setMachineCodeText(formatByteList(outcome.code, shownForm_, windowPendingEvents()));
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
    const std::optional<x86::CodeOrigin> origin = commandOrigin();
    if (!origin)
        return; // the editor keeps what it held
    const BytesToList box = bytesToList(machineCodeText(), windowPendingEvents());
    if (!box.ok()) {
        showMessageBox(QString::fromStdString(box.refusal));
        return;
    }
    // A new listing never continues an earlier one.
    BeaListingTexts& beaTexts = beaListingTexts();
    beaTexts = {};
    EditorControl& editor = codeEditor->control();
    if (!builtinDisasmCheck->isChecked()) {
        // The window keeps handling events while the editor grows: no second listing meanwhile.
        disassembleButton->setEnabled(false);
        CommandProgress progress(this, disassembleButton->text(), QStringLiteral("字节"));
        editor.beginUndoAction();
        const auto message = beaListingIntoEditor(box.bytes, beaTexts, editor, progress.callable(), *origin);
        // The listing is in the MASM engine's syntax: the check box goes with it, in the same step.
        if (!message && !progress.cancelled())
            listingUndo_->recordCheck(masmCheck->isChecked(), true);
        editor.endUndoAction();
        disassembleButton->setEnabled(true);
        if (message || progress.cancelled()) {
            // The editor as it was: the listing is one undo step, begun only with its first line.
            if (!beaTexts.listing.empty())
                editor.undo();
            if (message)
                showMessageBox(QString::fromStdString(*message));
            return;
        }
        showMachineCodeInMargin(*codeEditor, box.bytes);
        return;
    }
    CommandProgress progress(this, disassembleButton->text(), QStringLiteral("字节"));
    BuiltinEngine& engine = objects_.builtinEngine();
    Listing listing;
    progress.runAside(
        [&](const Progress& aside) { listing = builtinDisassemblyListing(box.bytes, engine, aside, *origin); },
        [&engine] { engine.sandbox().stop(); });
    if (listing.cancelled || progress.cancelled())
        return; // the editor keeps what it showed
    if (!listing.ok()) {
        showMessageBox(QString::fromStdString(listingFailureMessage(listing)));
        return;
    }
    // The whole listing at once, one undo step; the document is UTF-8.
    editor.beginUndoAction();
    editor.clearAll();
    editor.setText(cp936ToUtf8(listing.text));
    // The built-in listing's numbers are hexadecimal without a suffix, which the MASM engine would
    // read as decimal: the check box is cleared for it, in the same step.
    listingUndo_->recordCheck(masmCheck->isChecked(), false);
    editor.endUndoAction();
    // The caret at the listing's start and in view: an editor whose caret has never moved shows
    // nothing of a text set into it until it does.
    editor.gotoPos(0);
    showMachineCodeInMargin(*codeEditor, box.bytes);
}

void MainWindow::onExitClicked()
{
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}
