// The dialogs: each opened modally, settled once closed; the error box, one failure at a time;
// the question before a step.

function anyDialogOpen() {
  return document.querySelector('dialog[open]') !== null;
}

// What each open dialog does once closed.
const closing = new Map();

// Opens a dialog modally; the promise settles when it closes, with the keyboard back where it
// was (or, if that control was greyed meanwhile, left to the caller).
function showDialog(dialog, focus) {
  const back = document.activeElement;
  return new Promise((resolve) => {
    closing.set(dialog, () => {
      if (back && back !== document.body && back.isConnected && !back.disabled) {
        back.focus({ preventScroll: true });
      }
      resolve(dialog.returnValue);
    });
    dialog.returnValue = '';
    dialog.showModal();
    if (focus) focus.focus();
  });
}

// Settles a dialog's promise when it closes. A button closes it through closeDialog, which goes
// on at once, within the click: the next key already finds the keyboard where the click left it.
// Escape closes it through the browser, which tells of it a moment later.
function closed(dialog) {
  const after = closing.get(dialog);
  closing.delete(dialog);
  if (after) after();
}

function closeDialog(dialog, value) {
  if (!dialog.open) return;
  dialog.close(value);
  closed(dialog);
}

for (const dialog of document.querySelectorAll('dialog')) {
  dialog.addEventListener('close', () => closed(dialog));
}

// Failures come one box at a time, in the order they happened.
let errorsShown = Promise.resolve();

function showError(message) {
  errorsShown = errorsShown.then(() => {
    ui.errorMessage.textContent = message;
    return showDialog(ui.errorDialog, ui.errorOk);
  });
  return errorsShown;
}

ui.errorOk.addEventListener('click', () => closeDialog(ui.errorDialog));
ui.errorDialog.addEventListener('keydown', (event) => {
  if (event.key === 'Enter' && event.target !== ui.errorOk) {
    event.preventDefault();
    closeDialog(ui.errorDialog);
  }
});

// A cell's name, "[2 , 3]", never wraps inside its brackets.
function fillKeepingCellNames(element, text) {
  element.replaceChildren();
  const pattern = /\[\d+ , \d+\]/g;
  let at = 0;
  for (const match of text.matchAll(pattern)) {
    element.append(text.slice(at, match.index));
    const name = document.createElement('span');
    name.className = 'nowrap';
    name.textContent = match[0];
    element.append(name);
    at = match.index + match[0].length;
  }
  element.append(text.slice(at));
}

// The question before a step: answered, skipped or closed, the step follows.
function ask(text) {
  fillKeepingCellNames(ui.questionText, text);
  ui.questionAnswer.value = '';
  ui.questionAnswer.readOnly = false;
  ui.questionVerdict.hidden = true;
  ui.questionVerdict.replaceChildren();
  ui.questionReply.hidden = false;
  ui.questionSkip.hidden = false;
  ui.questionNext.hidden = true;
  return showDialog(ui.questionDialog, ui.questionAnswer);
}

async function answerQuestion() {
  if (ui.questionAnswer.readOnly) return;
  const view = await run('answer', ui.questionAnswer.value);
  if (!view.verdict) {
    closeDialog(ui.questionDialog);
    return;
  }
  fillKeepingCellNames(ui.questionVerdict, view.verdict.text);
  ui.questionVerdict.hidden = false;
  ui.questionAnswer.readOnly = true;
  ui.questionReply.hidden = true;
  ui.questionSkip.hidden = true;
  ui.questionNext.hidden = false;
  ui.questionNext.focus();
}

ui.questionReply.addEventListener('click', answerQuestion);
ui.questionAnswer.addEventListener('keydown', (event) => {
  if (event.key === 'Enter' && !event.isComposing) {
    event.preventDefault();
    answerQuestion();
  }
});
ui.questionSkip.addEventListener('click', () => closeDialog(ui.questionDialog));
ui.questionNext.addEventListener('click', () => closeDialog(ui.questionDialog));
