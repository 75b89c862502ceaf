#pragma once

namespace rostrix {

class MainFrame;

// The Weekly Input tab's "Input Stats for Week <n>": the Weekly Input dialog over the window's
// pool, telling the store's console the files written. True when the week's files were written.
bool inputWeekFromWindow(MainFrame& frame, unsigned week);

}  // namespace rostrix
