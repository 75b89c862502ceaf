#pragma once

namespace rostrix {

// The numbers with which the pool setup dialogs end their modal loops; callers act on them.
namespace dialogresult {

// Load Pool: a pool's settings were read (or creation ended without returning to the list).
inline constexpr int kPoolLoaded = 1;
// Load Pool: the user gave up.
inline constexpr int kLoadCancelled = 3;

// Create New Pool: closed without finishing (Cancel, close box or a cancelled editor).
inline constexpr int kCreateCancelled = 1;
// Create New Pool: ended after a successful creation, just before the process exits.
inline constexpr int kCreateFinished = 0;

// Batch Player Add.
inline constexpr int kBatchAccepted = 4;
inline constexpr int kBatchCancelled = 5;

// Position players editor.
inline constexpr int kEditorFinished = 5;
inline constexpr int kEditorCancelled = 6;

// Weekly Input: the week's files were written, or nothing was.
inline constexpr int kWeekWritten = 1;
inline constexpr int kWeeklyInputCancelled = 2;

}  // namespace dialogresult

}  // namespace rostrix
