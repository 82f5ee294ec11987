// The message boxes: one at a time, each closed with one of its buttons.
const WARNING_ICON = `<svg viewBox="0 0 32 32" width="32" height="32" aria-hidden="true" focusable="false">
<path d="M16 2 L31 29 H1 Z" fill="#f2c200" stroke="#5c4a00" stroke-width="1.5" stroke-linejoin="round"/>
<rect x="14.5" y="10" width="3" height="11" rx="1" fill="#1a1a1a"/>
<circle cx="16" cy="25" r="1.9" fill="#1a1a1a"/></svg>`;

export type SaveAnswer = 'save' | 'discard' | 'cancel';

// A box's buttons: their captions and answers, the first one the default;
// Esc gives the last answer.
interface Button<A> {
  caption: string;
  answer: A;
}

const OK: Button<'ok'>[] = [{ caption: 'OK', answer: 'ok' }];
const SAVE_DISCARD_CANCEL: Button<SaveAnswer>[] = [
  { caption: 'Ruaj', answer: 'save' },
  { caption: 'Mos ruaj', answer: 'discard' },
  { caption: 'Anulo', answer: 'cancel' },
];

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
<div class="message-buttons"></div>`;
    document.body.append(dialog);
  }
  return {
    dialog,
    text: dialog.querySelector('#message-box-text') as HTMLElement,
    icon: dialog.querySelector('.message-icon') as HTMLElement,
    buttons: dialog.querySelector('.message-buttons') as HTMLElement,
  };
}

function buttonsOf<A>(choices: Button<A>[]): HTMLButtonElement[] {
  return choices.map(({ caption }, i) => {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = caption;
    button.className = choices.length === 1 ? 'message-ok' : i === 0 ? 'message-button message-default' : 'message-button';
    return button;
  });
}

function showOne<A>(text: string, warning: boolean, choices: Button<A>[]): Promise<A> {
  return new Promise((resolve) => {
    const { dialog, text: body, icon, buttons } = dialogElements();
    const before = document.activeElement as HTMLElement | null;
    // A carriage return breaks the line.
    body.textContent = text.replace(/\r\n?/g, '\n');
    icon.innerHTML = warning ? WARNING_ICON : '';
    icon.hidden = !warning;
    const shown = buttonsOf(choices);
    buttons.replaceChildren(...shown);
    const close = (answer: A) => {
      dialog.removeEventListener('close', closed);
      if (dialog.open) dialog.close();
      resolve(answer);
      // Back where the user was, unless the page moved the focus meanwhile.
      if (before && document.contains(before) && document.activeElement === document.body) before.focus();
    };
    // Esc closes the box with its last answer. The close event of a box
    // closed by a button comes a task later, when the next message may be
    // on show already: only a close that leaves the box closed is its own.
    const closed = () => {
      if (!dialog.open) close(choices[choices.length - 1].answer);
    };
    shown.forEach((button, i) => button.addEventListener('click', () => close(choices[i].answer), { once: true }));
    dialog.addEventListener('close', closed);
    dialog.showModal();
    shown[0].focus();
  });
}

// The page's message boxes, one at a time: each shown after those already
// waiting.
export class MessageBoxes {
  private queue: Promise<unknown> = Promise.resolve();

  private queued<A>(show: () => Promise<A>): Promise<A> {
    const shown = this.queue.then(show);
    this.queue = shown.catch(() => undefined);
    return shown;
  }

  // A message with an OK button; resolves when it is closed.
  show(text: string, warning = false): Promise<void> {
    return this.queued(() => showOne(text, warning, OK)).then(() => undefined);
  }

  // Asks whether to save before going on: "Ruaj", "Mos ruaj" or "Anulo"
  // (also Esc).
  askToSave(text: string): Promise<SaveAnswer> {
    return this.queued(() => showOne(text, false, SAVE_DISCARD_CANCEL));
  }
}
