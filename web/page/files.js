// Files: a system opened from a file or dropped on the page, and what the lesson makes (the
// system, the solution's handout) offered as downloads.

// A system file is read as far as the lesson's limit and one byte more, so that the reader can
// tell a file too large from one that just fits.
async function openFile(file) {
  let bytes;
  try {
    bytes = new Uint8Array(await file.slice(0, page.view.maxFileBytes + 1).arrayBuffer());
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
  await run('handout', html);
}

ui.solutionForm.addEventListener('submit', (event) => {
  event.preventDefault();
  closeDialog(ui.solutionDialog, 'save');
});
ui.solutionCancel.addEventListener('click', () => closeDialog(ui.solutionDialog));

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
