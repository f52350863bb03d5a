# Makes the one-file page: the icon and the module's WebAssembly (base64), the style sheet, the
# module's script and the page's script put in place of the five marker lines of index.html. Run
# with cmake -P and -DPAGE, -DICON, -DCSS, -DSCRIPTS, -DMODULE, -DWASM and -DOUTPUT; SCRIPTS is
# the list of the page's script files, in order.
file(READ ${PAGE} page)
file(READ ${CSS} css)
# The page's files joined into one function, called at once: they share its scope, as one file
# would, and leave nothing in the window's global scope but what they put there themselves. A
# page opened from disk cannot load modules, so the joining is done here, not in the browser.
set(script "'use strict';\n\n(() => {\n")
foreach(part IN LISTS SCRIPTS)
  file(READ ${part} text)
  get_filename_component(name ${part} NAME)
  string(APPEND script "\n// ==== ${name}\n\n${text}")
endforeach()
string(APPEND script "})();\n")
file(READ ${MODULE} module)
file(READ ${WASM} wasm)
file(READ ${ICON} icon)
foreach(part IN ITEMS wasm icon)
  if(NOT ${part} MATCHES "^[A-Za-z0-9+/=]+$")
    message(FATAL_ERROR "The ${part} is not base64")
  endif()
endforeach()

foreach(marker IN ITEMS "<!-- icon -->" "<!-- page.css -->" "<!-- module.wasm -->"
                        "<!-- module.js -->" "<!-- page.js -->")
  string(FIND "${page}" "${marker}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${PAGE} has no line ${marker}")
  endif()
endforeach()
# A script's text ends at the first "</script" whatever surrounds it; the module is base64 and
# generated code, which never needs one, but a page cut short there would fail only in a browser.
foreach(part IN ITEMS script module)
  string(TOLOWER "${${part}}" lower)
  string(FIND "${lower}" "</script" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "The ${part} holds \"</script\", which would end its script element")
  endif()
endforeach()

string(REPLACE "<!-- icon -->" "<link rel=\"icon\" href=\"data:image/svg+xml;base64,${icon}\">"
  page "${page}")
string(REPLACE "<!-- page.css -->" "<style>\n${css}</style>" page "${page}")
# Not a script the browser runs: only the page's script reads it, as text.
string(REPLACE "<!-- module.wasm -->"
  "<script type=\"application/octet-stream\" id=\"module-wasm\">${wasm}</script>" page "${page}")
string(REPLACE "<!-- module.js -->" "<script>\n${module}</script>" page "${page}")
string(REPLACE "<!-- page.js -->" "<script>\n${script}</script>" page "${page}")
# Written beside and renamed, so that a failed run leaves no half page.
file(WRITE ${OUTPUT}.part "${page}")
file(RENAME ${OUTPUT}.part ${OUTPUT})
