// Drawing the view: every control, the grids, the log and the menus' items drawn again from the
// lesson's view alone.

function draw(view) {
  page.view = view;
  window.gaussStepper.view = view;
  const ready = page.ready;
  const locked = view.locked;

  ui.inputGroup.classList.toggle('any-system', view.anySystem);
  ui.equationsCount.hidden = !view.anySystem;
  ui.variablesLabel.textContent = view.anySystem ? 'Неизвестных' : 'Число переменных';
  ui.lowestTermsMark.hidden = !view.lowestTerms;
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
  ui.barStepBack.disabled = !ready || !view.canStepBack;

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

// The lesson's ranges, put in place once, before the first view is drawn: a field marked with
// data-range takes the numbers of that range (its min and max, which readCount reads), any other
// element names the range.
function showRanges(view) {
  for (const element of document.querySelectorAll('[data-range]')) {
    const [low, high] = view.ranges[element.dataset.range];
    if (element instanceof HTMLInputElement) {
      element.min = String(low);
      element.max = String(high);
    } else {
      element.textContent = `от ${low} до ${high}`;
    }
  }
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
        input.maxLength = view.maxCellChars;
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
  setItem('copy-link', ready);
  setItem('any-system', ready && !locked, view.anySystem);
  setItem('lowest-terms', ready && !locked, view.lowestTerms);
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

// News the eye would otherwise miss (a copy leaves nothing to see): shown for a moment as well
// as told, in a note the screen reader skips, having heard it from the status region.
let noteTimer = 0;

function announceAndShow(text) {
  announce(text);
  ui.note.textContent = text;
  ui.note.hidden = false;
  clearTimeout(noteTimer);
  noteTimer = setTimeout(() => { ui.note.hidden = true; }, 4000);
}

// The coefficients stay beside their rows when the working grid scrolls.
ui.workingBox.addEventListener('scroll', () => {
  ui.coefficientRows.style.transform = `translateY(${-ui.workingBox.scrollTop}px)`;
});
