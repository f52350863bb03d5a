// The page's side of the lesson. The lesson itself (the session, the steps, every text of the log
// and of the questions, the files) runs in the WebAssembly module; each command returns the whole
// view, and the page draws it again from that view alone. What the page keeps of its own is only
// what the window keeps in its controls and nowhere else: the focus, the open menu and dialogs,
// the cell being edited.

'use strict';

(() => {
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
    start: $('start'),
    cancel: $('cancel'),
    workingBox: $('working-box'),
    workingGrid: $('working-grid'),
    coefficientRows: $('coefficient-rows'),
    coefficients: [$('k1'), $('k2'), $('k3')],
    log: $('log'),
    next: $('next'),
    status: $('status'),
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
  };

  // The most a system file may hold, and one byte more, so that the reader can tell a file too
  // large from one that just fits.
  const kFileBytes = 1048577;
  // The input grid's cells beyond its size keep their texts, as the window's grid does, up to the
  // largest system.
  const kMaxColumns = 11;
  const kMaxRows = 10;
  // The longest text a cell takes, as the window's cell editor takes it.
  const kMaxCellChars = 32767;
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
  };

  window.gaussStepper = { view: null };

  // ---- Talking to the lesson -------------------------------------------------------------------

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
    // nothing changed then, and a second drawing would cost the click its time for nothing.
    if (name !== 'question' || view.question || view.failure) draw(view);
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

  // ---- Drawing the view --------------------------------------------------------------------------

  function draw(view) {
    page.view = view;
    window.gaussStepper.view = view;
    const ready = page.ready;
    const locked = view.locked;

    ui.inputGroup.classList.toggle('any-system', view.anySystem);
    ui.equationsCount.hidden = !view.anySystem;
    ui.variablesLabel.textContent = view.anySystem ? 'Неизвестных' : 'Число переменных';
    showCount(ui.variables, view.n);
    showCount(ui.equations, view.m);
    ui.variables.disabled = !ready || locked;
    ui.equations.disabled = !ready || locked;
    ui.approximate.checked = view.approximate;
    ui.approximate.disabled = !ready || locked;
    showCount(ui.digits, view.digits);
    const digitsOn = ready && !locked && view.approximate;
    ui.digits.disabled = !digitsOn;
    ui.digitsLabel.classList.toggle('greyed', !digitsOn);
    ui.start.disabled = !ready || locked;
    ui.cancel.disabled = !ready;
    ui.next.disabled = !ready || !view.next;

    drawInputGrid(view);
    const changed = fillGrid(ui.workingGrid, view.grid, view.selection);
    view.labels.forEach((label, i) => {
      const element = ui.coefficients[i];
      if (element.textContent !== label.caption) element.textContent = label.caption;
      element.classList.toggle('unshown', !label.shown);
    });
    const newest = fillLog(view);
    drawMenus(view);

    // Every text is in: the page is laid out once, for all that is measured, before anything the
    // measures decide is written. A measure between two writes laid the page out again each time,
    // several times a click at ten unknowns.
    const cells = measureCut(changed);
    const labels = view.labels.map((label, i) => {
      const element = ui.coefficients[i];
      return label.shown && element.scrollWidth > element.clientWidth;
    });
    const logTop = newest ? newest.offsetTop - kLogPadding : null;
    markCut(changed, cells);
    labels.forEach((cut, i) => {
      const element = ui.coefficients[i];
      element.classList.toggle('cut', cut);
      if (cut) element.title = view.labels[i].caption;
      else element.removeAttribute('title');
    });
    if (logTop !== null) ui.log.scrollTop = logTop;
  }

  // A count's field shows the lesson's number, unless the user is halfway through typing another.
  function showCount(input, value) {
    if (document.activeElement === input && readCount(input) === null && input.value !== '') return;
    if (input.value !== String(value)) input.value = String(value);
  }

  function readCount(input) {
    const text = input.value.trim();
    if (!/^\d{1,6}$/.test(text)) return null;
    const value = Number(text);
    return value >= Number(input.min) && value <= Number(input.max) ? value : null;
  }

  function drawInputGrid(view) {
    const rows = view.typed.length;
    const cols = view.n + 1;
    const size = `${cols}x${rows}`;
    const grid = ui.inputGrid;
    const focusedCell = grid.contains(document.activeElement);
    if (size !== page.inputSize) {
      page.inputSize = size;
      const body = document.createElement('tbody');
      for (let r = 0; r < rows; ++r) {
        const tr = document.createElement('tr');
        for (let c = 0; c < cols; ++c) {
          const td = document.createElement('td');
          const input = document.createElement('input');
          input.type = 'text';
          input.autocomplete = 'off';
          input.spellcheck = false;
          input.maxLength = kMaxCellChars;
          input.dataset.col = String(c);
          input.dataset.row = String(r);
          input.setAttribute('aria-label', `строка ${r + 1}, столбец ${c + 1}`);
          td.append(input);
          tr.append(td);
        }
        body.append(tr);
      }
      grid.replaceChildren(body);
      page.current.col = Math.min(page.current.col, cols - 1);
      page.current.row = Math.min(page.current.row, rows - 1);
    }
    const locked = !page.ready || view.locked;
    for (const input of grid.querySelectorAll('input')) {
      const c = Number(input.dataset.col);
      const r = Number(input.dataset.row);
      const text = view.typed[r][c];
      if (input.value !== text) input.value = text;
      // Only what changes is written: a hundred cells set again to what they were still cost
      // the browser a new style for each, on every click.
      if (input.disabled !== locked) input.disabled = locked;
      const tabIndex = c === page.current.col && r === page.current.row ? 0 : -1;
      if (input.tabIndex !== tabIndex) input.tabIndex = tabIndex;
    }
    // A locked grid has no cell the keyboard can enter; its box is what Tab reaches, so that the
    // keyboard can still scroll a grid larger than the box.
    if (locked) {
      ui.inputBox.tabIndex = 0;
      ui.inputBox.setAttribute('role', 'region');
      ui.inputBox.setAttribute('aria-label', 'Расширенная матрица');
    } else {
      ui.inputBox.removeAttribute('tabindex');
      ui.inputBox.removeAttribute('role');
      ui.inputBox.removeAttribute('aria-label');
    }
    if (focusedCell && !grid.contains(document.activeElement) && !locked) currentCell().focus();
  }

  function drawGrid(table, grid, selection) {
    const changed = fillGrid(table, grid, selection);
    markCut(changed, measureCut(changed));
  }

  // The texts and the highlight; returns the cells whose text changed.
  function fillGrid(table, grid, selection) {
    let body = table.tBodies[0];
    const sized = body && body.rows.length === grid.rows &&
      (grid.rows === 0 || body.rows[0].cells.length === grid.cols);
    if (!sized) {
      body = document.createElement('tbody');
      for (let r = 0; r < grid.rows; ++r) {
        const tr = body.insertRow();
        for (let c = 0; c < grid.cols; ++c) tr.insertCell();
      }
      table.replaceChildren(body);
    }
    const [left, top, right, bottom] = selection || [-1, -1, -1, -1];
    const changed = [];
    for (let r = 0; r < grid.rows; ++r) {
      const tr = body.rows[r];
      for (let c = 0; c < grid.cols; ++c) {
        const td = tr.cells[c];
        const text = grid.cells[r][c];
        if (td.textContent !== text || !sized) {
          td.textContent = text;
          changed.push(td);
        }
        td.classList.toggle('highlighted', c >= left && c <= right && r >= top && r <= bottom);
      }
    }
    return changed;
  }

  // A text wider than its cell is cut at the cell's edge, never elided: a mark at the edge says
  // there is more, and the pointer's rest shows it whole (the enlarged result has it too).
  // Measured after all the texts are in, so that the page is laid out once.
  function measureCut(cells) {
    return cells.map((td) => td.textContent !== '' && td.scrollWidth > td.clientWidth);
  }

  function markCut(cells, cut) {
    cells.forEach((td, i) => {
      td.classList.toggle('cut', cut[i]);
      if (cut[i]) td.title = td.textContent;
      else td.removeAttribute('title');
    });
  }

  // The log gets the lines a click added as new elements after those it kept, so that a screen
  // reader, told of additions only, speaks each click's lines once. Returns the line to scroll to
  // the top, where the log changed.
  function fillLog(view) {
    const lines = view.log;
    const shown = page.logLines;
    if (lines.length === shown.length && lines.every((line, i) => line === shown[i])) return null;
    let kept = 0;
    const common = Math.min(lines.length, shown.length);
    while (kept < common && lines[kept] === shown[kept]) ++kept;
    while (ui.log.children.length > kept) ui.log.lastElementChild.remove();
    const added = document.createDocumentFragment();
    for (let i = kept; i < lines.length; ++i) {
      const line = document.createElement('div');
      line.textContent = lines[i];
      added.append(line);
    }
    ui.log.append(added);
    page.logLines = lines.slice();
    // The newest step in view, its header at the top where the rest of the log allows.
    return ui.log.children[view.viewLine] || ui.log.firstElementChild;
  }

  function drawMenus(view) {
    const ready = page.ready;
    const locked = view.locked;
    setItem('open-system', ready && !locked);
    setItem('save-system', ready);
    setItem('any-system', ready && !locked, view.anySystem);
    setItem('new-system', ready && !locked);
    setItem('enlarge', ready);
    setItem('step-back', ready && view.canStepBack);
    setItem('save-solution', ready && locked);
    setItem('self-check', ready, view.selfCheck);
  }

  function setItem(command, enabled, checked) {
    const item = document.querySelector(`.menu [data-command="${command}"]`);
    if (enabled) item.removeAttribute('aria-disabled');
    else item.setAttribute('aria-disabled', 'true');
    if (checked !== undefined) item.setAttribute('aria-checked', String(checked));
  }

  function itemEnabled(command) {
    const item = document.querySelector(`.menu [data-command="${command}"]`);
    return item.getAttribute('aria-disabled') !== 'true';
  }

  // What a screen reader is told of a command that changes nothing it would read by itself.
  function announce(text) {
    const news = document.createElement('div');
    news.textContent = text;
    ui.status.replaceChildren(news);
  }

  // A file the lesson made, offered as a download.
  function offer(file) {
    const url = URL.createObjectURL(new Blob([file.text], { type: file.type }));
    const link = document.createElement('a');
    link.href = url;
    link.download = file.name;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  // ---- Dialogs -----------------------------------------------------------------------------------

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

  // ---- Start, Next, Cancel -----------------------------------------------------------------------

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

  // ---- The options -------------------------------------------------------------------------------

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

  // ---- The input grid ----------------------------------------------------------------------------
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

  // The key filter of the window's grid: a typed "." becomes ",". A text put in whole (a paste,
  // a dropped text, a block of characters from an input method) goes in as it is, as the window
  // takes a pasted text.
  ui.inputGrid.addEventListener('beforeinput', (event) => {
    const input = event.target;
    if (event.inputType !== 'insertText' || event.data !== '.') return;
    event.preventDefault();
    input.setRangeText(',', input.selectionStart, input.selectionEnd, 'end');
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
    let failure = '';
    lines.forEach((line, r) => {
      line.split('\t').forEach((field, c) => {
        const col = left + c;
        const row = top + r;
        if (failure || col >= kMaxColumns || row >= kMaxRows) return;
        // Characters no key types (control characters) are dropped.
        const view = call('setTyped', col, row, field.replace(/[\u0000-\u001f\u007f]/g, ''));
        failure = view.failure || '';
      });
    });
    if (failure) showError(failure);
    input.select();
  });

  // ---- Menus -------------------------------------------------------------------------------------

  class Menu {
    constructor(button, list, group) {
      this.button = button;
      this.list = list;
      this.group = group;
      this.origin = null;
      button.addEventListener('click', () => {
        if (this.isOpen()) this.close(true);
        else this.open(button);
      });
      button.addEventListener('keydown', (event) => {
        if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
          event.preventDefault();
          this.open(button, null, event.key === 'ArrowUp');
        }
      });
      list.addEventListener('keydown', (event) => this.key(event));
      list.addEventListener('click', (event) => {
        const item = event.target.closest('[data-command]');
        if (item) this.activate(item);
      });
      list.addEventListener('focusout', (event) => {
        if (!this.isOpen()) return;
        const to = event.relatedTarget;
        if (to && (list.contains(to) || to === button)) return;
        this.close(false);
      });
    }

    items() {
      return [...this.list.querySelectorAll('[data-command]')];
    }

    isOpen() {
      return !this.list.hidden;
    }

    // Opens under its button, or where the pointer asked for it; the first item has the focus,
    // as the window's popup makes its first item the active one.
    open(origin, point, last) {
      for (const menu of menus) if (menu !== this && menu.isOpen()) menu.close(false);
      this.origin = origin;
      const list = this.list;
      list.hidden = false;
      this.button.setAttribute('aria-expanded', 'true');
      list.style.left = '';
      list.style.top = '';
      list.style.right = '';
      const group = this.group.getBoundingClientRect();
      if (point) {
        list.style.left = `${point.x - group.left}px`;
        list.style.top = `${point.y - group.top}px`;
      } else {
        list.style.right = '4px';
        list.style.top = `${this.button.offsetTop + this.button.offsetHeight}px`;
      }
      // Kept within the screen: a menu never makes the page wider.
      const box = list.getBoundingClientRect();
      const room = document.documentElement.clientWidth - 4;
      if (box.right > room) {
        list.style.right = '';
        list.style.left = `${Math.max(4, room - box.width) - group.left}px`;
      }
      if (box.left < 4) {
        list.style.right = '';
        list.style.left = `${4 - group.left}px`;
      }
      const items = this.items();
      (last ? items[items.length - 1] : items[0]).focus();
    }

    close(returnFocus) {
      if (!this.isOpen()) return;
      this.list.hidden = true;
      this.button.setAttribute('aria-expanded', 'false');
      if (returnFocus) {
        const origin = this.origin && this.origin.isConnected && !this.origin.disabled
          ? this.origin : this.button;
        origin.focus();
      }
    }

    key(event) {
      const items = this.items();
      const at = items.indexOf(document.activeElement);
      const move = (to) => items[(to + items.length) % items.length].focus();
      switch (event.key) {
        case 'ArrowDown':
          move(at + 1);
          break;
        case 'ArrowUp':
          move(at - 1);
          break;
        case 'Home':
          move(0);
          break;
        case 'End':
          move(items.length - 1);
          break;
        case 'Enter':
        case ' ':
          if (at >= 0) this.activate(items[at]);
          break;
        case 'Escape':
          this.close(true);
          break;
        case 'Tab':
          this.close(true);
          break;
        case 'F10':
          if (!event.shiftKey) return;
          this.close(true);
          break;
        default:
          return;
      }
      event.preventDefault();
      event.stopPropagation();
    }

    activate(item) {
      const command = item.dataset.command;
      if (!itemEnabled(command)) return;
      this.close(true);
      perform(command);
    }
  }

  const menus = [
    new Menu($('input-menu-button'), $('input-menu'), ui.inputGroup),
    new Menu($('result-menu-button'), $('result-menu'), ui.resultGroup),
  ];
  const [inputMenu, resultMenu] = menus;

  document.addEventListener('pointerdown', (event) => {
    for (const menu of menus) {
      if (menu.isOpen() && !menu.list.contains(event.target) && event.target !== menu.button &&
          !menu.button.contains(event.target)) {
        menu.close(false);
      }
    }
  });

  // The menu of the group the keyboard is in; elsewhere (the log, «Далее») the result group's,
  // as the window's menu key opens it anywhere in the window.
  function menuFor(element) {
    return element && ui.inputGroup.contains(element) ? inputMenu : resultMenu;
  }

  // Where a control keeps its own menu (a text being edited, the question's answer), the menu
  // key is left to it.
  function ownsMenuKey(element) {
    if (!element || !element.matches) return false;
    if (element.matches('#input-grid input.editing')) return true;
    return element.matches('input[type="text"], input[type="number"], textarea') &&
      !element.matches('#input-grid input');
  }

  let menuKeyAt = 0;

  document.addEventListener('keydown', (event) => {
    const menuKey = event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey &&
      !event.ctrlKey && !event.altKey && !event.metaKey);
    if (!menuKey || anyDialogOpen()) return;
    const focused = document.activeElement;
    if (ownsMenuKey(focused) || menus.some((menu) => menu.list.contains(focused))) return;
    event.preventDefault();
    menuKeyAt = event.timeStamp;
    menuFor(focused).open(focused);
  });

  // A right click in a group opens its menu where it points; the texts keep the browser's own.
  document.addEventListener('contextmenu', (event) => {
    if (event.timeStamp - menuKeyAt < 1000) {
      event.preventDefault();
      menuKeyAt = 0;
      return;
    }
    const target = event.target;
    const group = target.closest && target.closest('.group');
    if (!group || target.closest('input, .menu') || anyDialogOpen()) return;
    event.preventDefault();
    const menu = group === ui.inputGroup ? inputMenu : resultMenu;
    menu.open(document.activeElement, { x: event.clientX, y: event.clientY });
  });

  // ---- The commands of the menus and their keys --------------------------------------------------

  const commands = {
    'open-system': () => {
      ui.fileInput.value = '';
      ui.fileInput.click();
    },
    'save-system': async () => {
      const view = await run('saveSystem');
      if (view.failure) return;
      const m = view.m;
      const one = m % 10 === 1 && m % 100 !== 11;
      announce(`Система из ${m} ${one ? 'уравнения' : 'уравнений'} сохранена в файл «система.txt»`);
    },
    'any-system': () => run('setAnySystem', !page.view.anySystem),
    'new-system': newSystem,
    enlarge,
    'step-back': async () => {
      await run('stepBack');
      // Back where the student was after that click: ready to press Next again.
      focusFirst(ui.next);
    },
    'save-solution': saveSolution,
    'self-check': () => run('setSelfCheck', !page.view.selfCheck),
  };

  function perform(command) {
    if (!page.ready || page.busy || anyDialogOpen() || !itemEnabled(command)) return;
    commands[command]();
  }

  // The window's keys, where the browser lets a page have them; Ctrl+N and Ctrl+T are the
  // browser's own, so those two items go with Alt.
  function shortcut(event) {
    const ctrl = event.ctrlKey || event.metaKey;
    if (ctrl && !event.altKey && !event.shiftKey) {
      return { KeyO: 'open-system', KeyS: 'save-system', KeyI: 'any-system' }[event.code];
    }
    if (ctrl && event.shiftKey && !event.altKey && event.code === 'KeyS') return 'save-solution';
    if (event.altKey && !ctrl && !event.shiftKey) {
      if (event.key === 'ArrowLeft') return 'step-back';
      return { KeyN: 'new-system', KeyT: 'self-check' }[event.code];
    }
    return undefined;
  }

  document.addEventListener('keydown', (event) => {
    const command = shortcut(event);
    if (!command) return;
    // Taken even when greyed: Alt+Left would otherwise leave the page, Ctrl+O and Ctrl+S open the
    // browser's own dialogs.
    event.preventDefault();
    if (event.repeat && command !== 'step-back') return;
    for (const menu of menus) menu.close(false);
    perform(command);
  });

  // ---- Files -------------------------------------------------------------------------------------

  async function openFile(file) {
    let bytes;
    try {
      bytes = new Uint8Array(await file.slice(0, kFileBytes).arrayBuffer());
    } catch {
      await showError(shownFailure(`Файл «${file.name}» не удаётся прочитать`));
      return;
    }
    await run('openSystem', file.name, bytes);
  }

  ui.fileInput.addEventListener('change', () => {
    const file = ui.fileInput.files && ui.fileInput.files[0];
    if (file) openFile(file);
  });

  function carriesFiles(event) {
    return event.dataTransfer && [...event.dataTransfer.types].includes('Files');
  }

  document.addEventListener('dragover', (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
  });

  // One file dropped anywhere on the page opens as a system, as on the window.
  document.addEventListener('drop', (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    const files = event.dataTransfer.files;
    if (files.length !== 1 || !page.ready || page.busy || anyDialogOpen()) return;
    openFile(files[0]);
  });

  async function saveSolution() {
    const result = await showDialog(ui.solutionDialog, document.querySelector(
      '#solution-form input[name="format"]:checked'));
    if (result !== 'save') return;
    const html = !ui.solutionText.checked;
    const view = await run('handout', html);
    if (!view.failure) announce(`Решение сохранено в файл ${view.file.name}`);
  }

  ui.solutionForm.addEventListener('submit', (event) => {
    event.preventDefault();
    closeDialog(ui.solutionDialog, 'save');
  });
  ui.solutionCancel.addEventListener('click', () => closeDialog(ui.solutionDialog));

  // ---- Variants ----------------------------------------------------------------------------------

  async function newSystem() {
    ui.variantSize.textContent = `Число переменных: ${page.view.n} (задаётся в главном окне).`;
    const opened = showDialog(ui.variantDialog, ui.variantNumber);
    ui.variantNumber.select();
    if ((await opened) !== 'ok') return;
    const number = Number(ui.variantNumber.value);
    await run('variant', Number.isInteger(number) ? number : 0, ui.variantFractions.checked,
      ui.variantExchange.checked);
  }

  ui.variantForm.addEventListener('submit', (event) => {
    event.preventDefault();
    closeDialog(ui.variantDialog, 'ok');
  });
  ui.variantCancel.addEventListener('click', () => closeDialog(ui.variantDialog));

  // ---- The enlarged result -----------------------------------------------------------------------

  function enlarge() {
    showDialog(ui.bigDialog, ui.bigOk);
    // A copy of the working grid's texts and size, drawn once the dialog is shown, where the cells
    // have their widths; the highlight stays with the working grid.
    drawGrid(ui.bigGrid, page.view.grid, null);
    ui.bigBox.scrollTo(0, 0);
  }

  ui.bigOk.addEventListener('click', () => closeDialog(ui.bigDialog));

  // The coefficients stay beside their rows when the working grid scrolls.
  ui.workingBox.addEventListener('scroll', () => {
    ui.coefficientRows.style.transform = `translateY(${-ui.workingBox.scrollTop}px)`;
  });

  // ---- Start-up ----------------------------------------------------------------------------------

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
    draw(JSON.parse(lesson.view()));
    document.body.dataset.ready = '1';
  }

  load();
})();
