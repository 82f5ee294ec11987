// The message boxes: one at a time, each closed with its OK button.
const WARNING_ICON = `<svg viewBox="0 0 32 32" width="32" height="32" aria-hidden="true" focusable="false">
<path d="M16 2 L31 29 H1 Z" fill="#f2c200" stroke="#5c4a00" stroke-width="1.5" stroke-linejoin="round"/>
<rect x="14.5" y="10" width="3" height="11" rx="1" fill="#1a1a1a"/>
<circle cx="16" cy="25" r="1.9" fill="#1a1a1a"/></svg>`;

let queue: Promise<void> = Promise.resolve();

function dialogElements() {
  let dialog = document.getElementById('message-box') as HTMLDialogElement | null;
  if (!dialog) {
    dialog = document.createElement('dialog');
    dialog.id = 'message-box';
    dialog.setAttribute('role', 'alertdialog');
    dialog.setAttribute('aria-modal', 'true');
    dialog.setAttribute('aria-labelledby', 'message-box-title');
    dialog.setAttribute('aria-describedby', 'message-box-text');
    dialog.innerHTML = `<h2 id="message-box-title">Volterna</h2>
<div class="message-body"><span class="message-icon"></span><p id="message-box-text"></p></div>
<div class="message-buttons"><button type="button" class="message-ok">OK</button></div>`;
    document.body.append(dialog);
  }
  return {
    dialog,
    text: dialog.querySelector('#message-box-text') as HTMLElement,
    icon: dialog.querySelector('.message-icon') as HTMLElement,
    ok: dialog.querySelector('.message-ok') as HTMLButtonElement,
  };
}

function showOne(text: string, warning: boolean): Promise<void> {
  return new Promise((resolve) => {
    const { dialog, text: body, icon, ok } = dialogElements();
    const before = document.activeElement as HTMLElement | null;
    // A carriage return breaks the line.
    body.textContent = text.replace(/\r\n?/g, '\n');
    icon.innerHTML = warning ? WARNING_ICON : '';
    icon.hidden = !warning;
    const close = () => {
      ok.removeEventListener('click', close);
      dialog.removeEventListener('close', closed);
      if (dialog.open) dialog.close();
      resolve();
      // Back where the user was, unless the page moved the focus meanwhile.
      if (before && document.contains(before) && document.activeElement === document.body) before.focus();
    };
    const closed = () => close();
    ok.addEventListener('click', close);
    // Esc closes it as OK does.
    dialog.addEventListener('close', closed);
    dialog.showModal();
    ok.focus();
  });
}

// Shows the message after those already waiting; resolves when it is closed.
export function showMessage(text: string, warning = false): Promise<void> {
  const shown = queue.then(() => showOne(text, warning));
  queue = shown.catch(() => undefined);
  return shown;
}
