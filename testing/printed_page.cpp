/*
 * Runs command-line tools on a written page and turns their output into values a test can compare.
 * Everything goes through RunCommand, which returns the exit status with the combined output. A
 * page is printed to PDF first; the text, size and picture functions then read that PDF.
 */
#include "testing/printed_page.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

namespace testkit {

namespace fs = std::filesystem;

CommandOutput RunCommand(const std::string& command) {
  CommandOutput out;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return {-1, "cannot run " + command};
  std::array<char, 4096> buffer{};
  // fread returns 0 at the end of the output, which ends the loop. Reading to the end before
  // pclose keeps the command from blocking on a full pipe.
  while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe))
    out.text.append(buffer.data(), got);
  const int status = pclose(pipe);
  // pclose returns a wait status, not an exit code. A command that didn't exit normally, such as
  // one killed by a signal, gives -1.
  out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

CommandOutput TidyErrors(const fs::path& html) {
  return RunCommand("tidy -errors -q " + Quoted(html));
}

fs::path PrintToPdf(const fs::path& html, const fs::path& profileDir, CommandOutput* output) {
  const fs::path pdf = fs::path(html).replace_extension(".pdf");
  // An earlier print is removed first, so that a PDF found afterwards comes from this run.
  fs::remove(pdf);
  const CommandOutput out =
      RunCommand("chromium --headless --no-sandbox --disable-gpu --no-first-run --user-data-dir=" +
                 Quoted(profileDir) + " --no-pdf-header-footer --print-to-pdf=" + Quoted(pdf) +
                 " " + Quoted(html));
  if (output) *output = out;
  return pdf;
}

std::vector<std::string> PrintedPages(const fs::path& pdf) {
  const CommandOutput out = RunCommand("pdftotext -raw " + Quoted(pdf) + " -");
  std::vector<std::string> pages;
  if (out.status != 0) return pages;
  std::stringstream stream(out.text);
  // Each page's text ends in a form feed: "A\fB\f" gives "A" and "B", since getline yields no
  // further piece once the text is used up.
  for (std::string page; std::getline(stream, page, '\f');) pages.push_back(page);
  // pdftotext ends the last page with a form feed too.
  if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos)
    pages.pop_back();
  return pages;
}

std::vector<PageSize> PrintedPageSizes(const fs::path& pdf) {
  // The boxes go to a file beside the PDF: page.pdf gives page.boxes.html. When pdftotext fails,
  // the result is empty.
  const fs::path boxes = fs::path(pdf).replace_extension(".boxes.html");
  std::vector<PageSize> sizes;
  if (RunCommand("pdftotext -bbox " + Quoted(pdf) + " " + Quoted(boxes)).status != 0) return sizes;
  std::ifstream file(boxes, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  const std::string all = text.str();
  // The two groups capture width and height in that order: width="612" height="792" becomes {612,
  // 792}.
  const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re");
  for (auto it = std::sregex_iterator(all.begin(), all.end(), page); it != std::sregex_iterator();
       ++it)
    sizes.push_back({std::stod((*it)[1].str()), std::stod((*it)[2].str())});
  return sizes;
}

CommandOutput KeepPictures(const fs::path& pdf, const fs::path& prefix, int dpi) {
  return RunCommand("pdftoppm -png -r " + std::to_string(dpi) + " " + Quoted(pdf) + " " +
                    Quoted(prefix));
}

}  // namespace testkit
