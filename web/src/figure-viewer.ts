// A figure opened over the whole screen, large enough to read on a phone
// (where the page shrinks it to the screen's width), panned by scrolling.
import './figure-viewer.css';

function viewer(): HTMLDialogElement {
  const existing = document.getElementById('figure-viewer');
  if (existing) return existing as HTMLDialogElement;
  const dialog = document.createElement('dialog');
  dialog.id = 'figure-viewer';
  dialog.setAttribute('aria-label', 'Figura në ekran të plotë');
  const close = document.createElement('button');
  close.type = 'button';
  close.id = 'figure-viewer-close';
  close.textContent = 'Mbyll';
  close.addEventListener('click', () => dialog.close());
  const frame = document.createElement('div');
  frame.className = 'figure-viewer-frame';
  frame.tabIndex = 0;
  dialog.append(close, frame);
  // A click on the backdrop closes it, as Esc does.
  dialog.addEventListener('click', (event) => {
    if (event.target === dialog) dialog.close();
  });
  document.body.append(dialog);
  return dialog;
}

function open(image: HTMLImageElement): void {
  const dialog = viewer();
  const large = document.createElement('img');
  large.src = image.src;
  large.alt = image.alt;
  large.width = image.width;
  large.height = image.height;
  large.style.setProperty('--drawn-width', `${image.width}px`);
  dialog.querySelector('.figure-viewer-frame')!.replaceChildren(large);
  dialog.showModal();
}

// A button beside `image` that opens it full screen.
export function offerFullScreen(image: HTMLImageElement, id: string): void {
  const button = document.createElement('button');
  button.type = 'button';
  button.id = id;
  button.className = 'figure-open';
  button.textContent = 'Zmadho figurën';
  button.addEventListener('click', () => open(image));
  image.after(button);
}
