// The share panel: a link copied, shown in a field to select, with its note
// when it is long for a chat message, and as a QR code for a classroom's
// projector.
import './share.css';
import { core } from '../core';

const COPIED = 'Lidhja u kopjua: ngjiteni në një mesazh, ose skanoni kodin me kamerën e telefonit.';
const NOT_COPIED = 'Lidhja nuk u kopjua vetë: përzgjidheni në fushë dhe kopjojeni.';
const NO_QR_CODE = 'Lidhja është shumë e gjatë për një kod QR; ndajeni si tekst.';
const QR_LABEL = 'Kodi QR i lidhjes';

function panel(): HTMLDialogElement {
  const existing = document.getElementById('share-panel') as HTMLDialogElement | null;
  if (existing) return existing;
  const dialog = document.createElement('dialog');
  dialog.id = 'share-panel';
  dialog.setAttribute('aria-labelledby', 'share-title');
  dialog.innerHTML = `<h2 id="share-title">Ndaj lidhjen</h2>
<div class="share-body">
<p id="share-status" aria-live="polite"></p>
<label for="share-link">Lidhja</label>
<textarea id="share-link" readonly rows="3" spellcheck="false" autocomplete="off"></textarea>
<p id="share-note" hidden></p>
<figure id="share-qr"></figure>
<p id="share-no-qr" hidden>${NO_QR_CODE}</p>
</div>
<div class="share-buttons"><button type="button" id="share-close">Mbyll</button></div>`;
  document.body.append(dialog);
  dialog.querySelector('#share-close')?.addEventListener('click', () => dialog.close());
  const field = dialog.querySelector('#share-link') as HTMLTextAreaElement;
  field.addEventListener('focus', () => field.select());
  return dialog;
}

function element<T extends HTMLElement>(dialog: HTMLDialogElement, id: string): T {
  return dialog.querySelector(`#${id}`) as T;
}

async function copied(url: string): Promise<boolean> {
  try {
    await navigator.clipboard.writeText(url);
    return true;
  } catch {
    return false;
  }
}

async function showQrCode(dialog: HTMLDialogElement, url: string): Promise<void> {
  const { qrCodeSvg } = await import('./qr-code');
  const svg = qrCodeSvg(url, QR_LABEL);
  element(dialog, 'share-qr').replaceChildren(...(svg ? [svg] : []));
  element(dialog, 'share-qr').hidden = !svg;
  element(dialog, 'share-no-qr').hidden = Boolean(svg);
}

// Copies `url`, then shows it in the share panel with its note and QR code;
// resolves once the panel shows them. Esc or "Mbyll" closes the panel.
export async function offerLink(url: string): Promise<void> {
  const wasCopied = await copied(url);
  const dialog = panel();
  element(dialog, 'share-status').textContent = wasCopied ? COPIED : NOT_COPIED;
  element<HTMLTextAreaElement>(dialog, 'share-link').value = url;
  const note = core().longLinkNote(url);
  element(dialog, 'share-note').textContent = note;
  element(dialog, 'share-note').hidden = !note;
  await showQrCode(dialog, url);
  if (!dialog.open) dialog.showModal();
  element<HTMLTextAreaElement>(dialog, 'share-link').focus();
}
