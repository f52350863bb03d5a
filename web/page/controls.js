// The controls of the lesson: Start, Next and Cancel, the options, and the input grid with the
// keys of the window's grid.

// ---- Start, Next, Cancel ------------------------------------------------------------------------

// The click of Next after the question, if one is asked: the question first, then the step.
async function step() {
  const asked = await run('question');
  if (asked.failure) return;
  if (asked.question) await ask(asked.question.text);
  await run('next');
}

function focusFirst(...controls) {
  for (const control of controls) {
    if (control && !control.disabled) {
      control.focus();
      return true;
    }
  }
  return false;
}

// After the solution's last step the keyboard goes to the log, where Enter destroys nothing.
function focusAfterSolution() {
  ui.log.focus();
  if (page.view.phase === 'finished') {
    announce('Решение закончено, клавиатура в описании решения.');
  }
}

async function clickStart() {
  if (page.busy || !page.ready || ui.start.disabled || anyDialogOpen()) return;
  page.busy = true;
  try {
    const view = await run('start');
    if (!view.failure) await step();
  } finally {
    page.busy = false;
  }
  if (!focusFirst(ui.next, ui.start)) focusAfterSolution();
}

async function clickNext() {
  if (page.busy || ui.next.disabled || anyDialogOpen()) return;
  page.busy = true;
  try {
    await step();
  } finally {
    page.busy = false;
  }
  if (!focusFirst(ui.next)) focusAfterSolution();
}

async function clickCancel() {
  if (page.busy || !page.ready || anyDialogOpen()) return;
  await run('cancel');
  focusFirst(ui.start);
}

ui.start.addEventListener('click', clickStart);
ui.next.addEventListener('click', clickNext);
ui.cancel.addEventListener('click', clickCancel);
// The phone's bar's step back (the result group's menu item, within reach of the thumb).
ui.barStepBack.addEventListener('click', () => perform('step-back'));

// ---- The options --------------------------------------------------------------------------------

// A count takes effect as soon as its field holds a number in its range; a field left with
// anything else gets the lesson's number back.
function countField(input, command) {
  input.addEventListener('input', () => {
    const value = readCount(input);
    if (value !== null && page.ready) run(command, value);
  });
  input.addEventListener('change', () => {
    if (readCount(input) === null && page.view) draw(page.view);
  });
}

countField(ui.variables, 'setVariables');
countField(ui.equations, 'setEquations');
countField(ui.digits, 'setDigits');
ui.approximate.addEventListener('change', () => run('setApproximate', ui.approximate.checked));

// ---- The input grid -----------------------------------------------------------------------------
// The keys of the window's grid: the arrows move between the cells, a typed key replaces the
// cell's text, Enter or F2 edits it (the caret at the end; Enter again ends the editing, Escape
// takes the edit back), Tab leaves the grid. A typed "." goes in as ",".

function currentCell() {
  return cellAt(page.current.col, page.current.row);
}

function cellAt(col, row) {
  return ui.inputGrid.querySelector(`input[data-col="${col}"][data-row="${row}"]`);
}

function moveTo(col, row) {
  const cell = cellAt(col, row);
  if (cell) cell.focus();
}

function beginEditing(input) {
  input.classList.add('editing');
  const end = input.value.length;
  input.setSelectionRange(end, end);
}

function endEditing(input) {
  input.classList.remove('editing');
  input.select();
}

function sendTyped(input) {
  run('setTyped', Number(input.dataset.col), Number(input.dataset.row), input.value);
}

let pointerDown = false;
ui.inputGrid.addEventListener('pointerdown', () => {
  pointerDown = true;
});

ui.inputGrid.addEventListener('focusin', (event) => {
  const input = event.target;
  if (!input.matches('input[data-col]')) return;
  const previous = currentCell();
  page.current = { col: Number(input.dataset.col), row: Number(input.dataset.row) };
  if (previous && previous !== input) previous.tabIndex = -1;
  input.tabIndex = 0;
  page.editStart = input.value;
  // A click puts the caret where it points; the keyboard selects the cell's whole text, which a
  // typed key then replaces.
  if (pointerDown) input.classList.add('editing');
  else input.select();
  pointerDown = false;
});

ui.inputGrid.addEventListener('focusout', (event) => {
  event.target.classList.remove('editing');
  pointerDown = false;
});

ui.inputGrid.addEventListener('keydown', (event) => {
  const input = event.target;
  if (!input.matches('input[data-col]') || event.isComposing) return;
  const col = Number(input.dataset.col);
  const row = Number(input.dataset.row);
  const editing = input.classList.contains('editing');
  const plain = !event.altKey && !event.ctrlKey && !event.metaKey;
  if (!plain) return;
  let handled = true;
  switch (event.key) {
    case 'ArrowUp':
      moveTo(col, row - 1);
      break;
    case 'ArrowDown':
      moveTo(col, row + 1);
      break;
    case 'ArrowLeft':
      if (editing) handled = false;
      else moveTo(col - 1, row);
      break;
    case 'ArrowRight':
      if (editing) handled = false;
      else moveTo(col + 1, row);
      break;
    case 'Home':
      if (editing || event.shiftKey) handled = false;
      else moveTo(0, row);
      break;
    case 'End':
      if (editing || event.shiftKey) handled = false;
      else moveTo(page.view.n, row);
      break;
    case 'Enter':
      if (editing) endEditing(input);
      else beginEditing(input);
      page.editStart = input.value;
      break;
    case 'F2':
      beginEditing(input);
      break;
    case 'Escape':
      if (!editing) {
        handled = false;
        break;
      }
      if (input.value !== page.editStart) {
        input.value = page.editStart;
        sendTyped(input);
      }
      endEditing(input);
      break;
    default:
      handled = false;
  }
  if (handled) event.preventDefault();
});

// The key filter of the window's grid, the lesson's own: a typed "." becomes ",", a minus sign
// or an en dash "-". A text put in whole (a paste, a dropped text, a block of characters from an
// input method) goes in as it is, as the window takes a pasted text.
ui.inputGrid.addEventListener('beforeinput', (event) => {
  const input = event.target;
  // One character is a key; more are a text put in whole.
  if (event.inputType !== 'insertText' || !event.data || [...event.data].length !== 1) return;
  if (!page.lesson) return;
  const typed = page.lesson.constructor.typedText(event.data);
  if (typed === event.data) return;
  event.preventDefault();
  input.setRangeText(typed, input.selectionStart, input.selectionEnd, 'end');
  input.dispatchEvent(new Event('input', { bubbles: true }));
});

ui.inputGrid.addEventListener('input', (event) => {
  const input = event.target;
  if (!input.matches('input[data-col]')) return;
  input.classList.add('editing');
  sendTyped(input);
});

// Rows of tab-separated texts, as a spreadsheet copies them, fill the cells rightwards and
// downwards from the cell pasted into; a single text pastes into its cell as usual.
ui.inputGrid.addEventListener('paste', (event) => {
  const input = event.target;
  if (!input.matches('input[data-col]')) return;
  const text = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
  if (!/[\t\r\n]/.test(text)) return;
  event.preventDefault();
  const lines = text.split(/\r\n|\r|\n/);
  if (lines.length > 1 && lines[lines.length - 1] === '') lines.pop();
  const left = Number(input.dataset.col);
  const top = Number(input.dataset.row);
  // The cells beyond the grid's size keep their texts, as the window's grid does, up to the
  // largest system's: a column for each unknown and the right-hand side, a row for each equation.
  const lastCol = page.view.ranges.variables[1];
  const lastRow = page.view.ranges.equations[1] - 1;
  let failure = '';
  lines.forEach((line, r) => {
    line.split('\t').forEach((field, c) => {
      const col = left + c;
      const row = top + r;
      if (failure || col > lastCol || row > lastRow) return;
      // Characters no key types (control characters) are dropped.
      const view = call('setTyped', col, row, field.replace(/[\u0000-\u001f\u007f]/g, ''));
      failure = view.failure || '';
    });
  });
  if (failure) showError(failure);
  input.select();
});
