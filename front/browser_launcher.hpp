#pragma once

#include <string>

namespace front {

// Opens the URL in the desktop's browser through xdg-open, when there is a desktop to open it on
// ($DISPLAY or $WAYLAND_DISPLAY set). The URL goes to xdg-open as an argument, never through a
// shell. Returns false when there is no desktop or xdg-open cannot be started.
bool open_in_browser(const std::string& url);

}  // namespace front
