// The lesson in the address: its fragment (after "#") holds the typed system and the options, as
// the lesson writes them (the view's link). The page writes it back as the user edits, opens the
// fragment it is opened with or moved to, and copies the address for a teacher to hand on. The
// form of the fragment, its limits and its messages are the lesson's; the page only passes the
// address's fragment on and writes back what the lesson gives.

// The address without its fragment: the page's own, from disk or from a site.
function pageAddress() {
  return location.href.split('#')[0];
}

// The address takes the lesson's link in place of its own entry of the history: Back leaves the
// page as it would have, rather than walk through every key typed. A system too large for a link
// takes the fragment away, so that the address never names a system the page no longer shows.
function keepAddress(link) {
  const current = location.hash.slice(1);
  if (link === current) return;
  if (current === '' && (link === '' || link === page.openingLink)) return;
  try {
    history.replaceState(history.state, '', link ? `#${link}` : pageAddress());
  } catch {
    // A browser that keeps the address of a page opened from disk to itself: the page works on,
    // and «Скопировать ссылку» still gives the link.
  }
}

// A paste fills a hundred cells in one go: the address is written once, after them.
let addressPending = false;

function keepAddressSoon() {
  if (addressPending) return;
  addressPending = true;
  queueMicrotask(() => {
    addressPending = false;
    if (page.view) keepAddress(page.view.link);
  });
}

function openAddressLink() {
  if (location.hash.length > 1) run('openLink', location.hash);
}

// A link pasted into the address bar of the open page, or Back to an address typed there, comes
// without loading the page again.
window.addEventListener('hashchange', () => {
  if (!page.ready || location.hash.slice(1) === page.view.link) return;
  openAddressLink();
});

const kLinkCopied = 'Ссылка на систему скопирована в буфер обмена.';

// The address with the current system on the clipboard. Where the browser refuses the page the
// clipboard (a site without HTTPS, a browser that asks and was told no), the link is shown
// selected for the user to copy.
async function copyLink() {
  const view = await run('link');
  if (view.failure) return;
  const address = `${pageAddress()}#${view.link}`;
  try {
    if (!navigator.clipboard) throw new Error('no clipboard');
    await navigator.clipboard.writeText(address);
  } catch {
    await showLink(address);
    return;
  }
  announceAndShow(kLinkCopied);
}

function showLink(address) {
  ui.linkText.value = address;
  const shown = showDialog(ui.linkDialog, ui.linkText);
  ui.linkText.select();
  ui.linkText.scrollLeft = 0;
  return shown;
}

ui.linkClose.addEventListener('click', () => closeDialog(ui.linkDialog));
// The user's own copy: once it is made, the dialog has done its work. It closes after the copy,
// which takes the selection the field still shows.
ui.linkText.addEventListener('copy', () => {
  setTimeout(() => {
    closeDialog(ui.linkDialog);
    announceAndShow(kLinkCopied);
  }, 0);
});
