#pragma once
// Long work off the window's thread: the work runs on a thread of its own while the window's
// thread keeps showing its progress and handling its events, so that a long engine call cannot
// hold the window and a cancel reaches it at once.
#include "platform/progress.h"

#include <functional>

// Runs `work` on a thread of its own and returns when it has returned. Meanwhile, every few
// milliseconds, the calling thread runs `onPass` and tells `progress` how far `work` has come (as
// `work` tells the Progress it is handed). When `progress` returns false, `stop` is called at once
// (to end a call that is running, as Sandbox32::stop does), and the Progress that `work` holds
// returns false from then on. True when `progress` stopped the work so.
bool runAside(const std::function<void(const Progress&)>& work, const Progress& progress,
              const std::function<void()>& stop, const std::function<void()>& onPass = {});
