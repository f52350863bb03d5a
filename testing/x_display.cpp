/*
 * Starts programs as child processes, runs a private Xvfb among them, and talks to its X server
 * through xcb to find, photograph, close and type into windows. VirtualDisplay owns the server as
 * a Process and yields the display name that a Connection takes. The usual order is display,
 * connection, program, then waitForTopLevel, whose window id the other Connection methods work on.
 * Waits are bounded by deadlines on the steady clock, and failures surface as std::runtime_error.
 * Replies and errors from xcb are malloc'ed, so each path has to free them.
 */
#include "testing/x_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <unordered_set>

extern char** environ;

namespace xdisplay {

namespace {

using std::chrono::milliseconds;

std::runtime_error systemError(const std::string& what) {
  return std::runtime_error(what + ": " + std::strerror(errno));
}

// Cuts to whole seconds: 1500 ms reads as "1 s".
std::string seconds(Clock::duration d) {
  return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(d).count()) + " s";
}

// execve does not search PATH, and searching between fork and exec is not safe.
std::string findProgram(const std::string& name) {
  // A name with a slash is taken as it stands; if it cannot be run, that shows later as the exec
  // error the Process constructor reports.
  if (name.find('/') != std::string::npos) return name;
  const char* path = std::getenv("PATH");
  std::string_view dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!dirs.empty()) {
    const std::size_t colon = dirs.find(':');
    std::string candidate(dirs.substr(0, colon));
    candidate += '/';
    candidate += name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    // For "/a:/b" the first pass tries /a and leaves "/b"; the second finds no colon, takes the
    // whole rest and empties dirs, which ends the loop.
    dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
  }
  throw std::runtime_error(name + " is not on PATH");
}

// An entry without '=' is a name as a whole, because find then gives npos.
std::string_view variableName(std::string_view entry) { return entry.substr(0, entry.find('=')); }

// An inherited entry is dropped when extra names the same variable, not merely followed by the new
// one: with two entries of one name, which of them a program sees depends on how it searches.
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& extra) {
  std::vector<std::string> merged;
  for (char** e = environ; *e; ++e) {
    const std::string_view name = variableName(*e);
    const bool replaced = std::any_of(
        extra.begin(), extra.end(), [&](const std::string& x) { return variableName(x) == name; });
    if (!replaced) merged.emplace_back(*e);
  }
  merged.insert(merged.end(), extra.begin(), extra.end());
  return merged;
}

// The result points into strings, which must outlive it and stay unchanged. The closing null is
// the end mark execve needs for both of its arrays.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> result;
  for (std::string& s : strings) result.push_back(s.data());
  result.push_back(nullptr);
  return result;
}

// For xcb replies, which the caller must release with free, not delete.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> own(Reply* reply) {
  return Owned<Reply>(reply, &std::free);
}

// Takes over error and frees it, so the caller must not touch it again. A null error, as when the
// connection broke, leaves the text without a code.
std::string errorText(const char* request, xcb_generic_error_t* error) {
  std::string text = std::string(request) + " failed";
  if (error) {
    text += " with X error " + std::to_string(error->error_code);
    std::free(error);
  }
  return text;
}

// A channel of a TrueColor pixel, scaled to 8 bits.
std::uint32_t channel(std::uint32_t pixel, std::uint32_t mask) {
  // The mask must not be zero, or the shift would be by 32 bits; grab checks that first. For mask
  // 0xF800 the shift is 11 and max is 31, so a value of 16 becomes (4080 + 15) / 31 = 132 and 31
  // becomes 255; max / 2 rounds to nearest.
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  const std::uint32_t value = (pixel & mask) >> shift;
  if (bits == 8) return value;
  const std::uint32_t max = (std::uint32_t{1} << bits) - 1;
  return (value * 255 + max / 2) / max;
}

}  // namespace

std::string Exit::describe() const {
  if (exited) return "exit code " + std::to_string(code);
  const char* name = ::strsignal(code);
  return "signal " + std::to_string(code) + (name ? std::string(" (") + name + ")" : "");
}

// Blocks until the pipe tells whether exec worked, so a program that cannot be started is reported
// here and not as a puzzling exit code later.
Process::Process(const std::string& path, const std::vector<std::string>& args,
                 const std::vector<std::string>& env, Output output, int inheritFd)
    : path_(findProgram(path)) {
  // Everything the child needs is made before the fork: it may only make async-signal-safe
  // calls until it has exec'd.
  std::vector<std::string> argStrings{path_};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<std::string> envStrings = mergedEnvironment(env);
  std::vector<char*> argv = pointers(argStrings);
  std::vector<char*> envp = pointers(envStrings);

  // The child writes errno here if exec fails; a successful exec closes it unwritten.
  int failure[2];
  // Setting close-on-exec as the pipe is made leaves no gap in which a fork on another thread
  // could pass the write end on and keep the read below waiting.
  if (::pipe2(failure, O_CLOEXEC) != 0) throw systemError("pipe2");
  const pid_t parent = ::getpid();

  startedAt_ = Clock::now();
  pid_ = ::fork();
  if (pid_ < 0) {
    ::close(failure[0]);
    ::close(failure[1]);
    throw systemError("fork");
  }
  if (pid_ == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) ::_exit(127);  // the parent died before the line above
    if (output == Output::Discard) {
      // If /dev/null cannot be opened, the child keeps the inherited output rather than failing to
      // start.
      const int null = ::open("/dev/null", O_WRONLY);
      if (null >= 0) {
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
      }
    }
    // Close-on-exec belongs to each process's own descriptor, so clearing it in the child leaves
    // the parent's flag set and later children do not inherit it.
    if (inheritFd >= 0) ::fcntl(inheritFd, F_SETFD, 0);
    ::execve(argv[0], argv.data(), envp.data());
    // Saved at once, since write may change errno. The child then leaves by _exit, which neither
    // runs the parent's exit handlers nor flushes its copied stdio buffers.
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(failure[1], &error, sizeof error);
    ::_exit(127);
  }

  ::close(failure[1]);
  // The parent's write end is closed by now, so a successful exec closes the last one and read
  // returns 0. Were it still open here, the read would never end.
  int error = 0;
  ssize_t got;
  do got = ::read(failure[0], &error, sizeof error);
  while (got < 0 && errno == EINTR);
  ::close(failure[0]);
  // A whole int means exec failed. The destructor does not run for a constructor that throws, so
  // the child has to be reaped here or it would stay a zombie.
  if (got == static_cast<ssize_t>(sizeof error)) {
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    throw std::runtime_error("cannot start " + path_ + ": " + std::strerror(error));
  }
}

Process::~Process() {
  // Once exit_ is set the child has been reaped and its pid may belong to another process, so it
  // must not be signalled.
  if (pid_ <= 0 || exit_) return;
  // SIGTERM first: Xvfb then removes its lock file and socket.
  ::kill(pid_, SIGTERM);
  // A child that ignores SIGTERM gets five seconds. SIGKILL cannot be ignored, so the wait after
  // it may block.
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while (::waitpid(pid_, nullptr, WNOHANG) == 0) {
    if (Clock::now() >= deadline) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
      return;
    }
    std::this_thread::sleep_for(milliseconds(2));
  }
}

std::optional<Exit> Process::poll() {
  // The exit is kept because a child can be reaped once; asking wait4 again would fail with
  // ECHILD.
  if (exit_ || pid_ <= 0) return exit_;
  int status = 0;
  Exit exit;
  const pid_t got = ::wait4(pid_, &status, WNOHANG, &exit.usage);
  if (got == 0) return std::nullopt;
  if (got < 0) throw systemError("wait4 " + path_);
  // Without WUNTRACED stopped children are not reported, so a child that did not exit was ended by
  // a signal.
  exit.exited = WIFEXITED(status);
  exit.code = exit.exited ? WEXITSTATUS(status) : WTERMSIG(status);
  exit_ = exit;
  return exit_;
}

// Polls before looking at the clock, so a child that has already ended is reported even when the
// deadline is past.
std::optional<Exit> Process::waitUntil(Clock::time_point deadline) {
  for (;;) {
    if (auto exit = poll()) return exit;
    if (Clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(milliseconds(1));
  }
}

VirtualDisplay::VirtualDisplay(Clock::duration timeout) {
  // Xvfb writes its display number here once it takes connections: no guessing a free number,
  // no racing other servers for it, no polling for the socket.
  int ready[2];
  if (::pipe2(ready, O_CLOEXEC) != 0) throw systemError("pipe2");
  // One deadline covers both starting the server and waiting for its number.
  const auto deadline = Clock::now() + timeout;
  try {
    // The pipe is close-on-exec, so the write end is also passed as inheritFd; otherwise the
    // number after -displayfd would name a closed descriptor. With -noreset the server does not
    // reset itself when its last client leaves.
    server_ = std::make_unique<Process>(
        "Xvfb",
        std::vector<std::string>{"-displayfd", std::to_string(ready[1]), "-screen", "0",
                                 "1280x1024x24", "-nolisten", "tcp", "-br", "-noreset"},
        std::vector<std::string>{}, Output::Inherit, ready[1]);
  } catch (...) {
    ::close(ready[0]);
    ::close(ready[1]);
    throw;
  }
  ::close(ready[1]);

  // Our write end is closed, so if the server dies read returns 0 instead of waiting for the
  // timeout. If anything below throws, server_ is already a complete member and its destructor
  // ends Xvfb.
  std::string text;
  for (;;) {
    // Rounded up, so that 0.3 ms left polls for 1 ms and does not spin with a timeout of 0. It is
    // worked out anew in each pass, so interrupted calls do not stretch the deadline.
    const auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now()).count();
    pollfd p{ready[0], POLLIN, 0};
    const int polled = left > 0 ? ::poll(&p, 1, static_cast<int>(left)) : 0;
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) {
      ::close(ready[0]);
      throw std::runtime_error("Xvfb reported no display within " + seconds(timeout));
    }
    char buffer[32];
    const ssize_t got = ::read(ready[0], buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ::close(ready[0]);
      // The pipe can close a little before the process can be reaped, so it gets a second for its
      // exit to be known. The message does without it if none comes.
      const auto exit = server_->waitUntil(Clock::now() + std::chrono::seconds(1));
      throw std::runtime_error("Xvfb ended before reporting its display" +
                               (exit ? " (" + exit->describe() + ")" : std::string()));
    }
    // The number may arrive in pieces, "9" and then "9\n", and is complete only with its newline.
    text.append(buffer, static_cast<std::size_t>(got));
    if (text.find('\n') != std::string::npos) break;
  }
  ::close(ready[0]);
  text.erase(text.find('\n'));
  // The empty text needs its own test, since all_of is true for no characters.
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
    throw std::runtime_error("Xvfb reported a display number that is none: '" + text + "'");
  name_ = ":" + text;
}

// Destroying server_ stops Xvfb, which breaks the Connections still open to it.
VirtualDisplay::~VirtualDisplay() = default;

// An image without pixels counts as uniform; the predicate is not called then, so front() is not
// reached.
bool Image::uniform() const {
  return std::all_of(pixels.begin(), pixels.end(),
                     [&](std::uint32_t p) { return p == pixels.front(); });
}

std::size_t Image::distinctColours() const {
  return std::unordered_set<std::uint32_t>(pixels.begin(), pixels.end()).size();
}

Connection::Connection(const std::string& display) {
  int screenNumber = 0;
  // xcb_connect does not return null on failure: it gives a connection in an error state, which
  // still has to be passed to xcb_disconnect.
  c_ = xcb_connect(display.c_str(), &screenNumber);
  if (xcb_connection_has_error(c_)) {
    xcb_disconnect(c_);
    throw std::runtime_error("cannot connect to X display " + display);
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c_));
  for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
  screen_ = screens.rem ? screens.data : nullptr;
  // Any number of clients may listen to the root's substructure; only redirecting it is a
  // window manager's privilege, and that we leave alone.
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  // The checked request waits for the server's verdict, so when the constructor returns the mask
  // is in force and a window mapped from then on is reported.
  xcb_generic_error_t* error =
      screen_ ? xcb_request_check(c_, xcb_change_window_attributes_checked(
                                          c_, screen_->root, XCB_CW_EVENT_MASK, &mask))
              : nullptr;
  // The destructor does not run after a throw here, so the connection is closed by hand. Freeing a
  // null error is harmless.
  if (!screen_ || error) {
    std::free(error);
    xcb_disconnect(c_);
    throw std::runtime_error("cannot watch the root window of X display " + display);
  }
}

Connection::~Connection() { xcb_disconnect(c_); }

// A broken connection simply yields no more events. Without this check waitForTopLevel would keep
// looping and blame the program for a missing window.
void Connection::checkConnection() const {
  if (const int error = xcb_connection_has_error(c_))
    throw std::runtime_error("the X connection broke (xcb error " + std::to_string(error) + ")");
}

Geometry Connection::screen() const {
  return {0, 0, screen_->width_in_pixels, screen_->height_in_pixels};
}

// The 0 is only_if_exists: an atom nobody has used yet is created, so the name can be looked up
// before the program under test starts.
xcb_atom_t Connection::atom(const char* name) {
  const auto cookie = xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_generic_error_t* error = nullptr;
  const auto reply = own(xcb_intern_atom_reply(c_, cookie, &error));
  if (!reply) throw std::runtime_error(errorText("InternAtom", error));
  return reply->atom;
}

// Reads at most 1024 values. A missing property, another type or a window already gone gives an
// empty list, so callers need no separate error case.
std::vector<std::uint32_t> Connection::cardinals(xcb_window_t window, xcb_atom_t property,
                                                 xcb_atom_t type) {
  const auto cookie = xcb_get_property(c_, 0, window, property, type, 0, 1024);
  xcb_generic_error_t* error = nullptr;
  const auto reply = own(xcb_get_property_reply(c_, cookie, &error));
  std::free(error);  // a window that is gone already simply has no such property
  if (!reply || reply->type != type || reply->format != 32) return {};
  // The length is in bytes and each value takes 4: 8 bytes make 2 values.
  std::vector<std::uint32_t> values(
      static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / 4);
  std::memcpy(values.data(), xcb_get_property_value(reply.get()), values.size() * 4);
  return values;
}

// Takes events off the connection's queue and drops those that do not match, so a window passed
// over here is not found by a later call.
MappedWindow Connection::waitForTopLevel(Process& owner, Clock::time_point deadline) {
  const xcb_atom_t pidAtom = atom("_NET_WM_PID");
  const int fd = xcb_get_file_descriptor(c_);
  const auto start = Clock::now();
  for (;;) {
    // The queue is emptied before sleeping on the socket: xcb may have read events into its own
    // memory, during the round trip in cardinals for one, and poll on the descriptor would not see
    // those.
    while (xcb_generic_event_t* raw = xcb_poll_for_event(c_)) {
      // Taken before the property is fetched, so that round trip does not count as start-up time.
      const auto receivedAt = Clock::now();
      const auto event = own(raw);
      // The top bit marks events sent by a client with SendEvent and is no part of the type.
      if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
      xcb_map_notify_event_t map;
      std::memcpy(&map, event.get(), sizeof map);
      // Override-redirect windows, such as menus and tooltips, bypass window managers.
      if (map.event != screen_->root || map.override_redirect) continue;
      // Read once per MapNotify, so the program must have set the property before mapping the
      // window.
      const auto pid = cardinals(map.window, pidAtom, XCB_ATOM_CARDINAL);
      if (pid.size() == 1 && pid[0] == static_cast<std::uint32_t>(owner.pid()))
        return {map.window, receivedAt};
    }
    checkConnection();
    if (const auto exit = owner.poll())
      throw std::runtime_error(owner.path() + " ended (" + exit->describe() +
                               ") before it mapped a window");
    const auto now = Clock::now();
    if (now >= deadline)
      throw std::runtime_error(owner.path() + " mapped no top-level window within " +
                               seconds(now - start));
    // Wake up now and then to notice a program that ended without a window.
    const auto slice = std::min<Clock::duration>(deadline - now, milliseconds(20));
    // With 300 ms left the sleep is 20 ms, with 7 left it is 7. The result of poll is not needed,
    // because the loop looks at events, connection, child and clock again.
    pollfd p{fd, POLLIN, 0};
    ::poll(&p, 1, static_cast<int>(std::chrono::ceil<milliseconds>(slice).count()));
  }
}

std::string Connection::title(xcb_window_t window) {
  const auto cookie =
      xcb_get_property(c_, 0, window, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 0, 1 << 16);
  xcb_generic_error_t* error = nullptr;
  const auto reply = own(xcb_get_property_reply(c_, cookie, &error));
  if (!reply) throw std::runtime_error(errorText("GetProperty _NET_WM_NAME", error));
  // A missing property comes back with format 0 and gives an empty title, not an error.
  if (reply->format != 8) return {};
  return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                     static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

Geometry Connection::geometry(xcb_window_t window) {
  xcb_generic_error_t* error = nullptr;
  const auto size = own(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), &error));
  if (!size) throw std::runtime_error(errorText("GetGeometry", error));
  // GetGeometry places a window relative to its parent, which need not be the root, so the
  // window's own origin is translated to root coordinates.
  const auto place = own(xcb_translate_coordinates_reply(
      c_, xcb_translate_coordinates(c_, window, screen_->root, 0, 0), &error));
  if (!place) throw std::runtime_error(errorText("TranslateCoordinates", error));
  return {place->dst_x, place->dst_y, size->width, size->height};
}

// The window must be mapped and lie wholly on the screen, or the server refuses GetImage and this
// throws. The same can happen if it shrinks between the two requests.
Image Connection::grab(xcb_window_t window) {
  const Geometry g = geometry(window);
  xcb_generic_error_t* error = nullptr;
  const auto reply = own(
      xcb_get_image_reply(c_,
                          xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                        static_cast<std::uint16_t>(g.width),
                                        static_cast<std::uint16_t>(g.height), ~std::uint32_t{0}),
                          &error));
  if (!reply) throw std::runtime_error(errorText("GetImage", error));
  Image image;
  image.takenAt = Clock::now();
  image.width = g.width;
  image.height = g.height;

  const xcb_visualtype_t* visual = nullptr;
  for (auto depths = xcb_screen_allowed_depths_iterator(screen_); depths.rem && !visual;
       xcb_depth_next(&depths))
    for (auto v = xcb_depth_visuals_iterator(depths.data); v.rem; xcb_visualtype_next(&v))
      if (v.data->visual_id == reply->visual) visual = v.data;
  // The channel masks are what turns a pixel into colours, so a visual without all three is
  // refused; channel relies on this.
  if (!visual ||
      (visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR &&
       visual->_class != XCB_VISUAL_CLASS_DIRECT_COLOR) ||
      !visual->red_mask || !visual->green_mask || !visual->blue_mask)
    throw std::runtime_error("the window's visual is not true colour");

  const xcb_setup_t* setup = xcb_get_setup(c_);
  int bitsPerPixel = 0, pad = 0;
  for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
    if (f.data->depth == reply->depth) {
      bitsPerPixel = f.data->bits_per_pixel;
      pad = f.data->scanline_pad;
    }
  if (bitsPerPixel != 32)
    throw std::runtime_error("pixels of depth " + std::to_string(reply->depth) + " take " +
                             std::to_string(bitsPerPixel) + " bits, not 32");
  // Rows are padded to a multiple of pad bits. A width of 5 is 160 bits: with pad 32 the stride is
  // 20 bytes, with pad 64 it is 192 bits or 24 bytes.
  const std::size_t stride = static_cast<std::size_t>((g.width * 32 + pad - 1) / pad * pad / 8);
  const std::size_t length = static_cast<std::size_t>(xcb_get_image_data_length(reply.get()));
  // The loop below reads by stride and height alone, so this check keeps it within the reply.
  if (length < stride * static_cast<std::size_t>(g.height))
    throw std::runtime_error("GetImage returned fewer bytes than the window has pixels");

  const std::uint8_t* data = xcb_get_image_data(reply.get());
  const bool lsbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
  image.pixels.reserve(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height));
  for (int y = 0; y < g.height; ++y) {
    const std::uint8_t* row = data + static_cast<std::size_t>(y) * stride;
    for (int x = 0; x < g.width; ++x) {
      const std::uint8_t* b = row + static_cast<std::size_t>(x) * 4;
      // Put together by the server's image byte order, whatever this machine's own is: the bytes
      // 33 22 11 00 (hex) with the lowest first make 0x00112233.
      const std::uint32_t pixel = lsbFirst
                                      ? std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 |
                                            std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24
                                      : std::uint32_t{b[3]} | std::uint32_t{b[2]} << 8 |
                                            std::uint32_t{b[1]} << 16 | std::uint32_t{b[0]} << 24;
      image.pixels.push_back(channel(pixel, visual->red_mask) << 16 |
                             channel(pixel, visual->green_mask) << 8 |
                             channel(pixel, visual->blue_mask));
    }
  }
  return image;
}

Image Connection::grabUntil(xcb_window_t window, const std::function<bool(const Image&)>& done,
                            Clock::time_point deadline, Clock::duration interval) {
  for (;;) {
    Image image = grab(window);
    // Judged after the grab, so at least one image is taken even when the deadline has passed, and
    // done sees the last one too.
    if (done(image) || image.takenAt >= deadline) return image;
    std::this_thread::sleep_for(interval);
  }
}

// Returns once the server has accepted the message. The window may still be open then, so wait on
// the Process to see the program end.
void Connection::close(xcb_window_t window) {
  const xcb_atom_t protocols = atom("WM_PROTOCOLS");
  const xcb_atom_t deleteWindow = atom("WM_DELETE_WINDOW");
  const auto taken = cardinals(window, protocols, XCB_ATOM_ATOM);
  if (std::find(taken.begin(), taken.end(), deleteWindow) == taken.end())
    throw std::runtime_error("the window does not list WM_DELETE_WINDOW in WM_PROTOCOLS");

  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = protocols;
  // The layout of a WM_PROTOCOLS message: the protocol's atom first, then a timestamp.
  message.data.data32[0] = deleteWindow;
  message.data.data32[1] = XCB_CURRENT_TIME;
  // SendEvent always carries 32 bytes, which is exactly the size of a client message.
  static_assert(sizeof message == 32);
  // With an empty event mask the server delivers the message to the client that created the
  // window, whatever events that client selected.
  xcb_generic_error_t* error =
      xcb_request_check(c_, xcb_send_event_checked(c_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                                   reinterpret_cast<const char*>(&message)));
  if (error) throw std::runtime_error(errorText("SendEvent WM_DELETE_WINDOW", error));
}

void Connection::pressKey(xcb_window_t window, std::uint32_t keysym) {
  // The keycode the server's keyboard map gives the keysym.
  const xcb_setup_t* setup = xcb_get_setup(c_);
  // Keycodes are 8 to 255 in the X protocol, so the count is at most 248 and fits the request's 8
  // bits.
  const int count = setup->max_keycode - setup->min_keycode + 1;
  std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
      xcb_get_keyboard_mapping_reply(
          c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, static_cast<std::uint8_t>(count)),
          nullptr),
      &std::free);
  if (!map) throw std::runtime_error("GetKeyboardMapping failed");
  const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(map.get());
  const int perCode = map->keysyms_per_keycode;
  xcb_keycode_t code = 0;
  // The table holds perCode keysyms for each keycode in turn: with 7 per code and a lowest keycode
  // of 8, index 15 belongs to keycode 8 + 15 / 7 = 10. No keycode is 0, so 0 can mean not found.
  for (int i = 0; i < count * perCode && !code; ++i)
    if (keysyms[i] == keysym) code = static_cast<xcb_keycode_t>(setup->min_keycode + i / perCode);
  if (!code)
    throw std::runtime_error("no key of the keyboard gives keysym " + std::to_string(keysym));

  // Each event is checked before the next is sent, so the server has handled the press when the
  // release goes out.
  for (const std::uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
    // Press and release events share one layout, so this struct serves for both and response_type
    // tells them apart.
    xcb_key_press_event_t key{};
    key.response_type = type;
    key.detail = code;
    key.time = XCB_CURRENT_TIME;
    key.root = screen_->root;
    key.event = window;
    key.child = XCB_WINDOW_NONE;
    key.same_screen = 1;
    static_assert(sizeof key == 32);
    // The mask picks the clients that selected this kind of event on the window. The 0 before the
    // window turns propagation off, so if none did, the event is dropped without an error.
    xcb_generic_error_t* error = xcb_request_check(
        c_, xcb_send_event_checked(
                c_, 0, window,
                type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
                reinterpret_cast<const char*>(&key)));
    if (error) throw std::runtime_error(errorText("SendEvent of a key", error));
  }
}

}  // namespace xdisplay
