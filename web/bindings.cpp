// What the page's JavaScript sees of the lesson: the class and its commands, each returning the
// view as JSON text. A system file's bytes come in as a Uint8Array, which embind passes into a
// std::string unchanged, so that the reader sees the very bytes of the file.

#include <emscripten/bind.h>

#include "web/page_lesson.h"

EMSCRIPTEN_BINDINGS(gauss_stepper) {
  using web::PageLesson;
  emscripten::class_<PageLesson>("PageLesson")
      .constructor<>()
      .function("view", &PageLesson::view)
      .function("setVariables", &PageLesson::setVariables)
      .function("setEquations", &PageLesson::setEquations)
      .function("setAnySystem", &PageLesson::setAnySystem)
      .function("setLowestTerms", &PageLesson::setLowestTerms)
      .function("setApproximate", &PageLesson::setApproximate)
      .function("setDigits", &PageLesson::setDigits)
      .function("setSelfCheck", &PageLesson::setSelfCheck)
      .function("setTyped", &PageLesson::setTyped)
      .class_function("typedText", &PageLesson::typedText)
      .function("start", &PageLesson::start)
      .function("question", &PageLesson::question)
      .function("answer", &PageLesson::answer)
      .function("next", &PageLesson::next)
      .function("cancel", &PageLesson::cancel)
      .function("stepBack", &PageLesson::stepBack)
      .function("openLink", &PageLesson::openLink)
      .function("link", &PageLesson::link)
      .function("openSystem", &PageLesson::openSystem)
      .function("saveSystem", &PageLesson::saveSystem)
      .function("handout", &PageLesson::handout)
      .function("variant", &PageLesson::variant);
}
