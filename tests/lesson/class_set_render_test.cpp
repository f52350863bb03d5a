// The class set as validators and printers meet it: Debian's tidy finds no error or warning, and
// headless Chromium prints it on A4 with no variant cut across a page, no equation wrapped, and
// the key from a page of its own, as the lesson writes it. The printed pages are kept as pictures
// for the eye (build/class-set-*.png), and the page counts are told on the test's output.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "lesson/class_set.h"
#include "lesson/handout.h"
#include "solver/terms.h"
#include "testing/printed_page.h"

namespace {

namespace fs = std::filesystem;

// A4 portrait in PostScript points.
constexpr double kPageWidth = 595.28;
constexpr double kPageHeight = 841.89;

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

std::string withoutBlanks(const std::string& text) {
  std::string out;
  for (const char c : text)
    if (c != ' ' && c != '\n') out += c;
  return out;
}

std::string letterOf(int column) { return std::string(1, solver::VarLetters[column]); }

struct Case {
  const char* name;
  int from;
  int to;
  lesson::VariantChoice choice;
  std::optional<int> digits;
};

// Whole and fractions, with and without the exchange, two and ten unknowns, one variant and a
// class of thirty; the widest equations set side by side (five unknowns, three hundred variants);
// the key in approximate mode.
const Case kCases[] = {
    {"n2-whole-1", 5, 5, {1, 2, false, true}, {}},
    {"n2-fractions-30", 1, 30, {1, 2, true, false}, {}},
    {"n4-whole-30", 1, 30, {1, 4, false, true}, {}},
    {"n5-fractions-300", 1, 300, {1, 5, true, true}, {}},
    {"n10-whole-1", 99999, 99999, {1, 10, false, false}, 5},
    {"n10-whole-30", 1, 30, {1, 10, false, true}, {}},
    {"n10-fractions-30", 1, 30, {1, 10, true, false}, {}},
};

lesson::ClassSet setOf(const Case& c) {
  lesson::ClassSet set;
  set.from = c.from;
  set.to = c.to;
  set.choice = c.choice;
  set.digits = c.digits;
  return set;
}

// The variants that no printed page holds whole: the heading and every equation, one after the
// other in the page's drawing order. A box cut by a page break leaves its start on one page and
// its end on the next.
std::vector<int> cutVariants(const lesson::ClassSet& set, const std::vector<std::string>& pages) {
  std::vector<std::string> printed;
  for (const std::string& page : pages) printed.push_back(withoutBlanks(page));
  std::vector<int> cut;
  for (int number = set.from; number <= set.to; ++number) {
    lesson::VariantChoice choice = set.choice;
    choice.number = number;
    std::string block = "Вариант" + std::to_string(number);
    for (const auto& row : lesson::MakeVariant(choice).rows)
      block += withoutBlanks(lesson::EquationText(row, letterOf));
    bool whole = false;
    for (const std::string& page : printed) whole = whole || page.find(block) != std::string::npos;
    if (!whole) cut.push_back(number);
  }
  return cut;
}

TEST(ClassSetValidator, TidyFindsNothing) {
  for (const Case& c : kCases) {
    const fs::path path =
        write(std::string("tidy-") + c.name + ".html", lesson::ClassSetHtml(setOf(c)));
    const testkit::CommandOutput out = testkit::TidyErrors(path);
    EXPECT_EQ(out.status, 0) << c.name;
    EXPECT_EQ(out.text, "") << c.name;
  }
}

TEST(ClassSetPrint, A4WithNoVariantCutAndTheKeyOnItsOwnPage) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const lesson::ClassSet set = setOf(c);
    testkit::CommandOutput out;
    const fs::path pdf =
        testkit::PrintToPdf(write(std::string(c.name) + ".html", lesson::ClassSetHtml(set)),
                            workDir() / "chromium-profile", &out);
    ASSERT_TRUE(fs::exists(pdf)) << out.text;
    EXPECT_EQ(testkit::KeepPictures(
                  pdf, fs::path(GAUSS_PICTURE_DIR) / (std::string("class-set-") + c.name), 50)
                  .status,
              0);
    const std::vector<std::string> pages = testkit::PrintedPages(pdf);
    const std::vector<testkit::PageSize> sizes = testkit::PrintedPageSizes(pdf);
    ASSERT_EQ(sizes.size(), pages.size());
    for (const testkit::PageSize& size : sizes) {
      EXPECT_NEAR(size.width, kPageWidth, 1.0);
      EXPECT_NEAR(size.height, kPageHeight, 1.0);
    }
    std::cout << c.name << ": " << set.to - set.from + 1 << " variants of " << c.choice.n
              << " unknowns on " << pages.size() << " A4 pages\n";

    EXPECT_EQ(cutVariants(set, pages), std::vector<int>());
    // No equation wraps: each is one printed line.
    for (int number = set.from; number <= set.to; ++number) {
      lesson::VariantChoice choice = set.choice;
      choice.number = number;
      for (const auto& row : lesson::MakeVariant(choice).rows) {
        const std::string equation = lesson::EquationText(row, letterOf);
        bool oneLine = false;
        for (const std::string& page : pages)
          oneLine = oneLine || page.find(equation + "\n") != std::string::npos;
        EXPECT_TRUE(oneLine) << number << ": " << equation;
      }
    }
    // The key: from a page of its own, after every variant, the lesson's lines in order.
    std::size_t keyPage = 0;
    while (keyPage < pages.size() && pages[keyPage].find("Ответы\n") == std::string::npos)
      ++keyPage;
    ASSERT_LT(keyPage, pages.size());
    EXPECT_EQ(pages[keyPage].find("Вариант "), std::string::npos);
    std::string key;
    for (std::size_t p = keyPage; p < pages.size(); ++p) key += withoutBlanks(pages[p]);
    std::string expected;
    for (int number = set.from; number <= set.to; ++number) {
      lesson::VariantChoice choice = set.choice;
      choice.number = number;
      expected += withoutBlanks(lesson::KeyLine(number, lesson::MakeVariant(choice), set.digits));
    }
    EXPECT_NE(key.find(expected), std::string::npos);
  }
}

// A class of thirty: how many sheets of paper a teacher prints.
TEST(ClassSetPrint, ThirtyVariantsTakeFewPages) {
  struct Count {
    int n;
    std::size_t most;  // pages, the key's included
  };
  for (const Count count : {Count{4, 4}, Count{10, 12}}) {
    lesson::ClassSet set;
    set.choice.n = count.n;
    const fs::path pdf = testkit::PrintToPdf(
        write("thirty-n" + std::to_string(count.n) + ".html", lesson::ClassSetHtml(set)),
        workDir() / "chromium-profile", nullptr);
    const std::size_t pages = testkit::PrintedPages(pdf).size();
    std::cout << "30 variants, n = " << count.n << ": " << pages << " pages\n";
    EXPECT_GT(pages, 1u);
    EXPECT_LE(pages, count.most);
  }
}

// The check above does see a cut: the same page without break-inside on the boxes lets Chromium
// break some variant across pages.
TEST(ClassSetPrint, TheCheckFindsACutVariant) {
  lesson::ClassSet set;
  set.choice.n = 10;
  std::string page = lesson::ClassSetHtml(set);
  const std::string avoid = "break-inside: avoid; ";
  page.erase(page.find(avoid), avoid.size());
  const fs::path pdf =
      testkit::PrintToPdf(write("n10-cut.html", page), workDir() / "chromium-profile", nullptr);
  EXPECT_FALSE(cutVariants(set, testkit::PrintedPages(pdf)).empty());
}

}  // namespace
