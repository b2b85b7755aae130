#pragma once
// The program's one message box: modal, owned by the window that is active at the time.
#include <QString>

#include <cstdint>

// Style flags as the platform's message box takes them.
inline constexpr std::uint32_t kMessageBoxOk = 0x00;
inline constexpr std::uint32_t kMessageBoxIconError = 0x10;
inline constexpr std::uint32_t kMessageBoxIconQuestion = 0x20;
inline constexpr std::uint32_t kMessageBoxIconWarning = 0x30;
inline constexpr std::uint32_t kMessageBoxIconInformation = 0x40;

void showMessageBox(const QString& text, std::uint32_t style = kMessageBoxOk,
                    const QString& caption = QStringLiteral("信息"));
