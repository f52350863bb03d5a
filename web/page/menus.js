// The two groups' menus, opened by their buttons, the menu key and a right click; the commands
// they run and the window's keys for them; the dialogs of «Новая система…» and «Увеличить».

// ---- Menus --------------------------------------------------------------------------------------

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

// ---- The commands of the menus and their keys ---------------------------------------------------

const commands = {
  'open-system': () => {
    ui.fileInput.value = '';
    ui.fileInput.click();
  },
  'save-system': () => run('saveSystem'),
  'copy-link': copyLink,
  'any-system': () => run('setAnySystem', !page.view.anySystem),
  'lowest-terms': () => run('setLowestTerms', !page.view.lowestTerms),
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
    return { KeyN: 'new-system', KeyT: 'self-check', KeyL: 'lowest-terms' }[event.code];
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

// ---- Variants -----------------------------------------------------------------------------------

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

// ---- The enlarged result ------------------------------------------------------------------------

function enlarge() {
  showDialog(ui.bigDialog, ui.bigOk);
  // A copy of the working grid's texts and size, drawn once the dialog is shown, where the cells
  // have their widths; the highlight stays with the working grid.
  drawGrid(ui.bigGrid, page.view.grid, null);
  ui.bigBox.scrollTo(0, 0);
}

ui.bigOk.addEventListener('click', () => closeDialog(ui.bigDialog));
