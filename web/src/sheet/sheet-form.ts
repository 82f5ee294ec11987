// The sheet panel's form: its markup, and its settings read and filled as
// the sheet's link carries them.
import type { SheetSettings } from './sheet-link';

export const FORM_MARKUP = `<h2 id="sheet-heading">Fleta e ushtrimeve</h2>
<form id="sheet-form" class="sheet-form" novalidate>
  <label>Numri i ushtrimeve <input type="text" id="SheetCount" inputmode="numeric" value="3" size="3" autocomplete="off"></label>
  <fieldset>
    <legend>Nyjet</legend>
    <label>nga <input type="text" id="SheetNodesFrom" inputmode="numeric" value="3" size="3" autocomplete="off"></label>
    <label>deri <input type="text" id="SheetNodesTo" inputmode="numeric" value="5" size="3" autocomplete="off"></label>
  </fieldset>
  <fieldset>
    <legend>Degët (sipas dëshirës)</legend>
    <label>nga <input type="text" id="SheetBranchesFrom" inputmode="numeric" size="3" autocomplete="off"></label>
    <label>deri <input type="text" id="SheetBranchesTo" inputmode="numeric" size="3" autocomplete="off"></label>
  </fieldset>
  <fieldset>
    <legend>Rryma</legend>
    <label><input type="radio" name="sheet-kind" id="SheetDc" value="dc" checked> e vazhduar (DC)</label>
    <label><input type="radio" name="sheet-kind" id="SheetAc" value="ac"> alternative (AC)</label>
  </fieldset>
  <label>Fara <input type="text" id="SheetSeed" inputmode="numeric" size="20" autocomplete="off" placeholder="e rastit"></label>
  <span class="sheet-form-buttons">
    <button type="submit" id="CmdKrijoFleten" class="start">Krijo fletën</button>
    <button type="button" id="CmdMbyllFleten">Mbyll</button>
  </span>
</form>
<p id="sheet-error" class="sheet-error" role="alert" hidden></p>
<p id="sheet-note" class="sheet-note" role="status" hidden></p>
<div id="sheet-tools" class="sheet-tools" hidden>
  <button type="button" id="CmdShtypFleten">Shtyp fletën</button>
  <button type="button" id="CmdKopjoLidhjenEFletes">Kopjo lidhjen e fletës</button>
</div>
<div id="sheet-output" class="sheet-output"></div>`;

function input(id: string): HTMLInputElement {
  return document.getElementById(id) as HTMLInputElement;
}

// "A-B" from the two ends typed, or the one end typed alone ("A" is A-A).
function rangeText(from: string, to: string): string {
  return [from.trim(), to.trim()].filter((end) => end !== '').join('-');
}

function putRange(fromId: string, toId: string, range: string | undefined): void {
  const [from = '', to = from] = range ? range.split('-') : [];
  input(fromId).value = from;
  input(toId).value = to;
}

// The settings as typed; an empty seed stays empty (a new one is drawn).
export function formSettings(): SheetSettings {
  const nodes = rangeText(input('SheetNodesFrom').value, input('SheetNodesTo').value);
  const branches = rangeText(input('SheetBranchesFrom').value, input('SheetBranchesTo').value);
  return {
    count: input('SheetCount').value.trim(),
    nodes: nodes || undefined,
    branches: branches || undefined,
    kind: input('SheetAc').checked ? 'ac' : 'dc',
    seed: input('SheetSeed').value.trim(),
  };
}

export function fillForm(settings: SheetSettings): void {
  input('SheetCount').value = settings.count;
  putRange('SheetNodesFrom', 'SheetNodesTo', settings.nodes);
  putRange('SheetBranchesFrom', 'SheetBranchesTo', settings.branches);
  input(settings.kind === 'ac' ? 'SheetAc' : 'SheetDc').checked = true;
  input('SheetSeed').value = settings.seed;
}
