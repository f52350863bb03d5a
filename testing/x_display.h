#pragma once

// Drives a real X display for the desktop tests and the start-up benchmark: a private Xvfb, the
// programs under test as child processes, and the few duties of a window manager they rely on
// (there is none on Xvfb). Whatever cannot be done is a std::runtime_error saying what did not
// happen, so a test fails with that message and a benchmark can skip with it.

#include <sys/resource.h>
#include <sys/types.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xdisplay {

using Clock = std::chrono::steady_clock;

// How a child ended, with its resource usage as wait4 reports it; usage.ru_maxrss is its peak
// resident set in KiB.
struct Exit {
  bool exited = false;  // false: ended by a signal
  int code = 0;         // the exit code, or the number of that signal
  rusage usage{};
  std::string describe() const;  // "exit code 0", "signal 9"
};

enum class Output { Inherit, Discard };

// A child process. It gets SIGTERM when this process dies, so a crashed test leaves neither a
// program nor an X server behind; the destructor ends and reaps it if it still runs.
class Process {
 public:
  // env: NAME=value entries that add to or replace those of this process's environment.
  // inheritFd: one descriptor of ours the child keeps open under the same number.
  Process(const std::string& path, const std::vector<std::string>& args,
          const std::vector<std::string>& env = {}, Output output = Output::Inherit,
          int inheritFd = -1);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  pid_t pid() const { return pid_; }
  // Taken just before the fork: start-up times count from here.
  Clock::time_point startedAt() const { return startedAt_; }
  const std::string& path() const { return path_; }

  // The exit once the child has ended (it is reaped then); nullopt while it runs.
  std::optional<Exit> poll();
  // Waits for the end until the deadline; nullopt if the child still runs then.
  std::optional<Exit> waitUntil(Clock::time_point deadline);

 private:
  std::string path_;
  pid_t pid_ = -1;
  Clock::time_point startedAt_;
  std::optional<Exit> exit_;
};

// Xvfb on a display number nobody uses, one 1280 × 1024 screen of 24-bit colour. Its root is
// black, so a window nothing has painted yet reads as uniformly black.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(Clock::duration timeout = std::chrono::seconds(30));
  ~VirtualDisplay();
  const std::string& name() const { return name_; }  // ":N", the value for DISPLAY

 private:
  std::unique_ptr<Process> server_;
  std::string name_;
};

struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;  // x and y relative to the root
};

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row
  Clock::time_point takenAt;          // when the server's answer arrived

  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
  bool uniform() const;
  std::size_t distinctColours() const;
};

struct MappedWindow {
  xcb_window_t window = XCB_WINDOW_NONE;
  Clock::time_point mappedAt;  // when its MapNotify arrived
};

class Connection {
 public:
  // Watches the root for windows being mapped from the moment of connecting: connect before
  // starting the program whose window is awaited, or its MapNotify may come before we listen.
  explicit Connection(const std::string& display);
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  Geometry screen() const;

  // The next top-level window that owner maps (as a window manager sees it: a child of the root,
  // not override-redirect, whose _NET_WM_PID is the owner's). Throws if the owner ends first or
  // the deadline passes.
  MappedWindow waitForTopLevel(Process& owner, Clock::time_point deadline);

  std::string title(xcb_window_t window);  // _NET_WM_NAME, UTF-8
  Geometry geometry(xcb_window_t window);  // of the client area
  Image grab(xcb_window_t window);
  // Grabs the window every interval until done accepts the image or the deadline passes;
  // returns the last image either way, for the caller to judge and show.
  Image grabUntil(xcb_window_t window, const std::function<bool(const Image&)>& done,
                  Clock::time_point deadline,
                  Clock::duration interval = std::chrono::milliseconds(5));

  // Asks the window to close, as a window manager does when its close button is clicked:
  // a WM_DELETE_WINDOW message, which the window must have said it takes.
  void close(xcb_window_t window);

  // Presses and releases the key of keysym (an X keysym, such as 0xFFBE for F1) in the window,
  // with no modifier, as the keyboard would with the window focused: one press and one release.
  void pressKey(xcb_window_t window, std::uint32_t keysym);

 private:
  xcb_atom_t atom(const char* name);
  std::vector<std::uint32_t> cardinals(xcb_window_t window, xcb_atom_t property, xcb_atom_t type);
  void checkConnection() const;

  xcb_connection_t* c_ = nullptr;
  xcb_screen_t* screen_ = nullptr;
};

}  // namespace xdisplay
