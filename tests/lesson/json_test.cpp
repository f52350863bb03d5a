// The JSON the web page parses: whatever a typed cell or a log line holds, the page's JSON.parse
// must get back exactly that text. A control character left raw, or a quote not escaped, fails
// the whole view, and the page would show no step at all.

#include <gtest/gtest.h>

#include <string>

#include "lesson/json.h"

namespace {

TEST(Json, EveryTextComesBackAsItWas) {
  const struct {
    std::string text;
    std::string json;
  } cases[] = {
      {"", R"("")"},
      {"x = −2·y", "\"x = −2·y\""},  // UTF-8 stays as it is
      {R"(say "3/-4" \ done)", R"("say \"3/-4\" \\ done")"},
      {"a\tb\nc\rd", R"("a\tb\nc\rd")"},
      {std::string("\x01\x1f\x7f", 3), R"("\u0001\u001f\u007f")"},
      {"</script>", R"("</script>")"},  // the view is parsed, never put into the page as markup
  };
  for (const auto& c : cases) EXPECT_EQ(lesson::Quoted(c.text), c.json) << c.text;
}

TEST(Json, ListsAndRows) {
  EXPECT_EQ(lesson::Strings({}), "[]");
  EXPECT_EQ(lesson::Strings({"1", "a\"b"}), R"(["1","a\"b"])");
  EXPECT_EQ(lesson::Rows({{"2", "1", "3"}, {"1", "3", "4"}}), R"([["2","1","3"],["1","3","4"]])");
  EXPECT_EQ(lesson::Bool(true) + lesson::Bool(false), "truefalse");
}

}  // namespace
