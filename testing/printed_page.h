#pragma once

// A page as browsers and validators meet it, for the tests of the pages the program writes (the
// handout, the class set): Debian's tidy, headless Chromium printing to PDF, and poppler's
// pdftotext and pdftoppm reading the print back. Tools of the Linux build machine only.

#include <filesystem>
#include <string>
#include <vector>

namespace testkit {

struct CommandOutput {
  int status = 0;
  std::string text;  // stdout and stderr together
};

// Runs a shell command and waits for it.
CommandOutput RunCommand(const std::string& command);

// The path in single quotes for the shell.
std::string Quoted(const std::filesystem::path& path);

// What `tidy -errors -q` says of the page: empty, with status 0, for a page without an error or a
// warning.
CommandOutput TidyErrors(const std::filesystem::path& html);

// Prints the page to the PDF beside it (same name, .pdf) with headless Chromium, without a header
// or a footer, its profile in profileDir. Returns the PDF's path; it does not exist when the print
// failed, and output says why.
std::filesystem::path PrintToPdf(const std::filesystem::path& html,
                                 const std::filesystem::path& profileDir, CommandOutput* output);

// The printed text page by page (pdftotext -raw, in drawing order): one entry per page.
std::vector<std::string> PrintedPages(const std::filesystem::path& pdf);

// The pages' sizes in PostScript points, as pdftotext -bbox reads them.
struct PageSize {
  double width = 0;
  double height = 0;
};
std::vector<PageSize> PrintedPageSizes(const std::filesystem::path& pdf);

// Keeps the pages as PNG pictures at dpi for the eye: prefix-1.png, prefix-2.png, …
CommandOutput KeepPictures(const std::filesystem::path& pdf, const std::filesystem::path& prefix,
                           int dpi);

}  // namespace testkit
