// The handout as browsers and validators meet it: Debian's tidy finds no error or warning in the
// page, headless Chromium prints the ten-variable exact solution, with its fractions of forty
// digits, on A4 without cutting a table, and shows it on a phone's width without the page
// scrolling sideways. The printed pages and the phone's screen are kept as pictures for the eye
// (build/handout-*.png).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "lesson/handout.h"
#include "testing/handout_input.h"
#include "testing/printed_page.h"
#include "testing/scenarios.h"

namespace {

namespace fs = std::filesystem;

using Output = testkit::CommandOutput;

Output run(const std::string& command) { return testkit::RunCommand(command); }

std::string quoted(const fs::path& path) { return testkit::Quoted(path); }

fs::path workDir() {
  const fs::path dir = fs::path(GAUSS_RENDER_DIR);
  fs::create_directories(dir);
  return dir;
}

fs::path write(const std::string& name, const std::string& text) {
  const fs::path path = workDir() / name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::string read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// A4 portrait in PostScript points, and the page's side margins (12 mm).
constexpr double kPageWidth = 595.28;
constexpr double kSideMargin = 12 / 25.4 * 72;

fs::path printToPdf(const fs::path& html) {
  Output out;
  const fs::path pdf = testkit::PrintToPdf(html, workDir() / "chromium-profile", &out);
  EXPECT_TRUE(fs::exists(pdf)) << out.text;
  return pdf;
}

struct Word {
  int page = 0;
  double xMin = 0;
  double xMax = 0;
  std::string text;
};

// Every word of the printed pages with its box, as pdftotext reads them off the PDF.
std::vector<Word> words(const fs::path& pdf) {
  const fs::path boxes = fs::path(pdf).replace_extension(".boxes.html");
  const Output out = run("pdftotext -bbox-layout " + quoted(pdf) + " " + quoted(boxes));
  EXPECT_EQ(out.status, 0) << out.text;
  const std::string text = read(boxes);
  std::vector<Word> found;
  const std::regex item(
      R"re(<page width="([0-9.]+)"|<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
  int page = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator();
       ++it) {
    if ((*it)[1].matched) {
      ++page;
      EXPECT_NEAR(std::stod((*it)[1].str()), kPageWidth, 1.0) << "page " << page << " is not A4";
    } else {
      found.push_back({page, std::stod((*it)[2].str()), std::stod((*it)[3].str()), (*it)[4].str()});
    }
  }
  return found;
}

// The words that stand outside the printable width: what a table too wide for the page leaves.
std::vector<Word> outsideTheMargins(const std::vector<Word>& all) {
  std::vector<Word> outside;
  for (const Word& w : all)
    if (w.xMin < kSideMargin - 1 || w.xMax > kPageWidth - kSideMargin + 1) outside.push_back(w);
  return outside;
}

// The printed text in drawing order with every blank and line break taken out: a cell that wraps
// inside its box still reads whole, a cell cut at the paper's edge does not.
std::string printedText(const fs::path& pdf) {
  const Output out = run("pdftotext -raw " + quoted(pdf) + " -");
  EXPECT_EQ(out.status, 0);
  std::string text;
  for (const char c : out.text)
    if (c != ' ' && c != '\n' && c != '\f') text += c;
  return text;
}

void keepPictures(const fs::path& pdf, const std::string& name) {
  const Output out = run("pdftoppm -png -r 60 " + quoted(pdf) + " " +
                         quoted(fs::path(GAUSS_PICTURE_DIR) / ("handout-" + name)));
  EXPECT_EQ(out.status, 0) << out.text;
}

lesson::HandoutInput tenExact() {
  return testkit::PlayForHandout(testkit::DecimalSystem(10, 20261215), true, 5);
}

TEST(HandoutValidator, TidyFindsNothing) {
  struct Page {
    const char* name;
    lesson::HandoutInput input;
  };
  const Page pages[] = {
      {"sample-5", testkit::PlayForHandout(testkit::SampleSystem(), false, 5)},
      {"sample-exact", testkit::PlayForHandout(testkit::SampleSystem(), true, 5)},
      {"ten-exact", tenExact()},
      {"typed-markup", testkit::PlayForHandout(
                           {{"<b>x</b>", "&amp;", "\"q\""}, {"<script>", "'", "-1"}}, false, 5)},
      {"singular", testkit::PlayForHandout({{"0", "1", "1"}, {"0", "2", "2"}}, false, 5)},
      {"no-click-yet", testkit::PlayForHandout(testkit::SampleSystem(), false, 5, 0)},
  };
  for (const Page& page : pages) {
    const fs::path path =
        write(std::string("tidy-") + page.name + ".html", lesson::HandoutHtml(page.input));
    const Output out = testkit::TidyErrors(path);
    EXPECT_EQ(out.status, 0) << page.name;
    EXPECT_EQ(out.text, "") << page.name;
  }
  // The validator does find what it is here to find.
  const fs::path broken = write("tidy-broken.html",
                                "<!DOCTYPE html><html lang=\"ru\"><head><meta charset=\"utf-8\">"
                                "<title>t</title></head><body><table><p>x</table></body></html>");
  EXPECT_NE(testkit::TidyErrors(broken).status, 0);
}

TEST(HandoutPrint, TenExactFitsTheA4Width) {
  const lesson::HandoutInput input = tenExact();
  const std::string html = lesson::HandoutHtml(input);
  const fs::path pdf = printToPdf(write("ten-exact.html", html));
  keepPictures(pdf, "ten-exact");

  const std::vector<Word> all = words(pdf);
  ASSERT_GT(all.size(), 1000u);
  for (const Word& w : outsideTheMargins(all))
    ADD_FAILURE() << "page " << w.page << ": \"" << w.text << "\" at " << w.xMin << ".." << w.xMax;

  // Each cell of the last matrix, fractions of forty digits and more among them, is printed whole.
  const std::string printed = printedText(pdf);
  const lesson::Snapshot& last = input.clicks.back();
  for (int r = 0; r < last.grid.rows; ++r)
    for (int c = 0; c < last.grid.cols; ++c) {
      const std::string& cell = last.grid.cell(c, r);
      EXPECT_NE(printed.find(cell), std::string::npos)
          << "cell (" << c << ", " << r << ") " << cell;
    }

  // The same page with its tables let grow to their natural width overflows the paper, and the
  // checks above see it.
  std::string wide = html;
  wide.replace(wide.find("</style>"), 0,
               "table { table-layout: auto; width: auto; } th, td { white-space: nowrap; "
               "overflow-wrap: normal; word-break: normal; }\n");
  const fs::path widePdf = printToPdf(write("ten-exact-too-wide.html", wide));
  EXPECT_FALSE(outsideTheMargins(words(widePdf)).empty());
}

// A step that fits on one page is printed on one: its heading, its log and its table together.
TEST(HandoutPrint, SampleStepsAreNotSplit) {
  const lesson::HandoutInput input = testkit::PlayForHandout(testkit::SampleSystem(), false, 5);
  const fs::path pdf = printToPdf(write("sample-5.html", lesson::HandoutHtml(input)));
  keepPictures(pdf, "sample-5");
  const Output out = run("pdftotext -layout " + quoted(pdf) + " -");
  ASSERT_EQ(out.status, 0);
  std::vector<std::string> pages;
  std::stringstream stream(out.text);
  for (std::string page; std::getline(stream, page, '\f');) pages.push_back(page);
  ASSERT_GT(pages.size(), 2u);
  for (const lesson::Snapshot& click : input.clicks) {
    const std::string number = std::to_string(click.after.StepNo);
    const std::regex heading("(^|\\n)\\s*Шаг " + number + "\\s*\\n");
    const std::string caption = "Матрица после шага " + number + "\n";
    int headingPage = -1;
    int captionPage = -1;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      if (std::regex_search(pages[p], heading)) headingPage = static_cast<int>(p);
      if (pages[p].find(caption) != std::string::npos) captionPage = static_cast<int>(p);
    }
    EXPECT_GE(headingPage, 0) << "step " << number;
    EXPECT_EQ(headingPage, captionPage) << "step " << number << " split across pages";
  }
}

// On a phone's screen, 360 pixels wide, the page never scrolls sideways: every wide table scrolls
// inside its own box and the text wraps to the screen. Headless Chromium's window is never so
// narrow, so the page is shown in a frame of the phone's size, whose host measures it and writes
// the figures into itself for --dump-dom to read back.
TEST(HandoutScreen, TenExactFitsAPhoneWidth) {
  const std::string html = lesson::HandoutHtml(tenExact());
  const std::string host = R"html(<!DOCTYPE html>
<html lang="ru"><head><meta charset="utf-8"><title>phone</title></head>
<body style="margin:0"><iframe id="phone" style="width:360px;height:740px;border:0" srcdoc=")html" +
                           lesson::HtmlEscaped(html) + R"html("></iframe>
<script>
window.addEventListener('load', () => {
  const page = document.getElementById('phone').contentDocument;
  const root = page.documentElement;
  const boxes = [...page.querySelectorAll('div.matrix')];
  const scrolling = boxes.filter(b => b.scrollWidth > b.clientWidth).length;
  let widest = 0;
  for (const e of page.body.querySelectorAll('*'))
    if (!e.closest('div.matrix')) widest = Math.max(widest, e.getBoundingClientRect().right);
  const reachable = boxes.every(b => b.tabIndex === 0 && b.getAttribute('aria-label'));
  document.body.setAttribute('data-measured', [root.scrollWidth, root.clientWidth,
    page.querySelectorAll('table').length, boxes.length, scrolling, Math.ceil(widest),
    reachable].join(' '));
});
</script></body></html>
)html";
  const std::string chromium =
      "chromium --headless --no-sandbox --disable-gpu --no-first-run --hide-scrollbars "
      "--virtual-time-budget=10000 --window-size=800,800 --user-data-dir=" +
      quoted(workDir() / "chromium-profile") + " ";
  const Output dom = run(chromium + "--dump-dom " + quoted(write("ten-exact-phone.html", host)));
  std::smatch found;
  std::regex_search(dom.text, found,
                    std::regex(R"re(data-measured="(\d+) (\d+) (\d+) (\d+) (\d+) (\d+) (\w+)")re"));
  ASSERT_FALSE(found.empty()) << dom.text.substr(0, 2000);
  const int scrollWidth = std::stoi(found[1].str());
  const int clientWidth = std::stoi(found[2].str());
  EXPECT_LE(clientWidth, 360);
  EXPECT_LE(scrollWidth, clientWidth) << "the page scrolls sideways";
  EXPECT_EQ(std::stoi(found[3].str()), std::stoi(found[4].str())) << "a table outside a box";
  EXPECT_GT(std::stoi(found[5].str()), 0) << "no table is wider than the screen, or none scrolls";
  EXPECT_LE(std::stoi(found[6].str()), clientWidth) << "something outside the tables is too wide";
  EXPECT_EQ(found[7].str(), "true") << "a box a keyboard cannot reach or a screen reader not name";
}

}  // namespace
