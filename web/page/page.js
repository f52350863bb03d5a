// The page's side of the lesson. The lesson itself (the session, the steps, every text of the log
// and of the questions, the files) runs in the WebAssembly module; each command returns the whole
// view, and the page draws it again from that view alone. What the page keeps of its own is only
// what the window keeps in its controls and nowhere else: the focus, the open menu and dialogs,
// the cell being edited.
//
// The page's script is the files listed in web/CMakeLists.txt, joined in that order into one
// function (web/inline_page.cmake): one scope, strict mode. This one holds the page's controls,
// its own state, and the calls into the lesson.

const $ = (id) => document.getElementById(id);

const ui = {
  inputGroup: $('input-group'),
  resultGroup: $('result-group'),
  inputBox: $('input-box'),
  inputGrid: $('input-grid'),
  equationsCount: $('equations-count'),
  equations: $('equations'),
  variables: $('variables'),
  variablesLabel: $('variables-label'),
  approximate: $('approximate'),
  digits: $('digits'),
  digitsLabel: $('digits-label'),
  lowestTermsMark: $('lowest-terms-mark'),
  start: $('start'),
  cancel: $('cancel'),
  workingBox: $('working-box'),
  workingGrid: $('working-grid'),
  coefficientRows: $('coefficient-rows'),
  coefficients: [$('k1'), $('k2'), $('k3')],
  log: $('log'),
  next: $('next'),
  barStepBack: $('bar-step-back'),
  status: $('status'),
  note: $('note'),
  fileInput: $('file-input'),
  errorDialog: $('error-dialog'),
  errorMessage: $('error-message'),
  errorOk: $('error-ok'),
  questionDialog: $('question-dialog'),
  questionText: $('question-text'),
  questionAnswer: $('question-answer'),
  questionVerdict: $('question-verdict'),
  questionReply: $('question-reply'),
  questionSkip: $('question-skip'),
  questionNext: $('question-next'),
  variantDialog: $('variant-dialog'),
  variantForm: $('variant-form'),
  variantNumber: $('variant-number'),
  variantFractions: $('variant-fractions'),
  variantExchange: $('variant-exchange'),
  variantSize: $('variant-size'),
  variantCancel: $('variant-cancel'),
  solutionDialog: $('solution-dialog'),
  solutionForm: $('solution-form'),
  solutionText: $('solution-text'),
  solutionCancel: $('solution-cancel'),
  bigDialog: $('big-dialog'),
  bigBox: $('big-box'),
  bigGrid: $('big-grid'),
  bigOk: $('big-ok'),
  linkDialog: $('link-dialog'),
  linkText: $('link-text'),
  linkClose: $('link-close'),
};

// The lesson's limits (the counts' ranges, the longest cell, the largest system file) come with
// every view: the page types none of them again.
// The log's padding above its first line (page.css), kept above the line scrolled to.
const kLogPadding = 2;

const page = {
  lesson: null,
  view: null,
  ready: false,
  // A click of Start or Next is under way: it may wait for a dialog between its commands.
  busy: false,
  // The input grid's current cell: the one Tab enters, the arrows start from.
  current: { col: 0, row: 0 },
  // The text of the cell when its editing began, for Escape.
  editStart: '',
  inputSize: '',
  logLines: [],
  // The link of the system the page opened with: until the system or an option changes, a page
  // opened without a fragment keeps its plain address.
  openingLink: '',
};

window.gaussStepper = { view: null };

// ---- Talking to the lesson ----------------------------------------------------------------------

// A message as the window's error box shows it: a full stop after a last character that sorts
// after it (a letter, a digit, a closing quote).
function shownFailure(message) {
  return message && message.charCodeAt(message.length - 1) > 0x2e ? `${message}.` : message;
}

// The engine itself broke (it throws nothing of its own to the page): the page cannot go on
// with it, but the user is told, in the error box, as every failure is.
function internalFailure(error) {
  const detail = error && error.message ? error.message : String(error);
  return shownFailure(`Внутренняя ошибка страницы: ${detail}. Обновите страницу`);
}

const quietCommands = new Set(['question', 'link']);

// Runs one command of the lesson and draws the view it returns.
function call(name, ...args) {
  if (!page.lesson) return { failure: 'Страница ещё загружается: подождите немного.' };
  let view;
  try {
    view = JSON.parse(page.lesson[name](...args));
  } catch (error) {
    return { failure: internalFailure(error) };
  }
  // Before every step the page asks for a question, and outside «Проверь себя» there is none:
  // nothing changed then, and a second drawing would cost the click its time for nothing. The
  // link is asked for to be copied, and changes nothing either.
  if (!quietCommands.has(name) || view.question || view.failure) draw(view);
  // The address follows what the lesson now holds; a command that failed changed nothing, and a
  // link that did not open stays in the address, for the user to see and mend.
  if (!view.failure) keepAddressSoon();
  return view;
}

// The commands whose news the log itself speaks, through its live region.
const clickCommands = new Set(['start', 'question', 'answer', 'next']);

// A command with all that follows it: the news spoken, a file offered, a failure shown (the
// promise settles once its box is closed).
async function run(name, ...args) {
  const view = call(name, ...args);
  if (!clickCommands.has(name) && view.news && view.news.length) announce(view.news.join('\n'));
  if (view.file) offer(view.file);
  if (view.failure) await showError(view.failure);
  return view;
}
