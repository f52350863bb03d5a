// The module's start, last of the page's files: every handler is in place before the engine is
// made, and a failure to start it is shown in the error box like any other.

// The engine's WebAssembly, carried by the page as base64 in an element of its own.
function engineBinary() {
  const element = document.getElementById('module-wasm');
  if (!element) throw new Error('модуль не встроен в страницу');
  const text = atob(element.textContent);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return bytes;
}

async function load() {
  let lesson;
  try {
    if (typeof createGaussModule !== 'function') throw new Error('модуль не встроен в страницу');
    const module = await createGaussModule({ wasmBinary: engineBinary() });
    lesson = new module.PageLesson();
  } catch (error) {
    const detail = error && error.message ? error.message : String(error);
    await showError(shownFailure(`Страница не смогла запустить вычисления: ${detail}`));
    return;
  }
  page.lesson = lesson;
  page.ready = true;
  const view = JSON.parse(lesson.view());
  showRanges(view);
  draw(view);
  page.openingLink = view.link;
  // The system of the address the page was opened with, if it names one: drawn before the page
  // says it is ready; a link that does not open leaves the opening system, with the message.
  openAddressLink();
  document.body.dataset.ready = '1';
}

load();
