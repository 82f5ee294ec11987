import generalizedBranchUrl from '../../figures/ImgDegaePergjithesuar.svg?url';
import branchCasesUrl from '../../figures/ImgRastetEdeges.svg?url';
import type { Text } from '@codemirror/state';
import type { PageDrawing } from '@core/volterna-core.mjs';
import { calculate, core, type Calculation } from './core';
import { printedBlock } from './printed-text';
import { createInputField } from './field';
import { MessageBoxes } from './messages';
import { drawPhasors, phasorDiagram } from './phasor';
import { registerOffline } from './offline/register';
import { nextTask } from './next-task';
import { INSTRUCTIONS } from './help/instructions';
import { LiveDrawing } from './live-drawing';
import { putSvg, showSvg, svgMarkup } from './drawing-patch';
import type { PageState } from './page-state';
import { SHOW_SOLUTION } from './practice/solution-event';
import type { LinkHost } from './share/circuit-links';
import type { SheetHost } from './sheet/sheet-panel';
import { isSheetFragment } from './sheet/sheet-link';

const DEFAULT_NAME = 'qarku.txt';

type View = 'numerike' | 'grafike' | 'ekuacionet' | 'skema';

function byId<T extends HTMLElement>(id: string): T {
  return document.getElementById(id) as T;
}

function chosenView(): View {
  const checked = document.querySelector<HTMLInputElement>('input[name="rezultatet"]:checked');
  return (checked?.value as View) ?? 'numerike';
}

function schematicBox(): HTMLElement {
  const box = document.createElement('div');
  box.className = 'schematic';
  box.tabIndex = 0;
  box.setAttribute('role', 'region');
  box.setAttribute('aria-label', 'Skema e qarkut');
  box.id = 'PicSkema';
  // The drawing lies on a paper of its own, which panning and zooming move.
  const paper = document.createElement('div');
  paper.className = 'schematic-paper';
  box.append(paper);
  return box;
}

function paperOf(box: HTMLElement): HTMLElement {
  return box.firstElementChild as HTMLElement;
}

// The results' drawing, while the field holds the text they were found for.
function solvedDrawing(page: PageState, doc: Text): PageDrawing | undefined {
  if (!page.last || !page.last.calculation.schematicSvg || !page.last.doc.eq(doc)) return undefined;
  return { svg: page.last.calculation.schematicSvg, groups: page.last.calculation.schematicGroups };
}

// The drawing the field's text calls for now.
function drawingNow(page: PageState): PageDrawing {
  return solvedDrawing(page, page.field.view.state.doc) ?? core().drawing(core().savedText(page.field.text()));
}

// The drawing's links to the field, and its pan and zoom, for a new box or
// (without one) for the drawing now on show in the box.
function linkDrawing(page: PageState, box?: HTMLElement): void {
  page.drawingView ??= import('./drawing-view').then(({ DrawingView }) => new DrawingView(page.field));
  const drawing = page.drawn;
  void page.drawingView.then((view) => (box ? view.attach(box, drawing) : view.update(drawing)));
}

function schematic(page: PageState): HTMLElement {
  const box = schematicBox();
  const drawing = drawingNow(page);
  if (drawing.svg) putSvg(paperOf(box), svgMarkup(drawing.svg));
  page.drawn = drawing;
  linkDrawing(page, box);
  return box;
}

function resultsView(): HTMLElement {
  return byId('results-view');
}

// What the results area holds beneath the drawing, or on show.
function surface(page: PageState): Node[] {
  return page.beneath ?? [...resultsView().childNodes];
}

function setSurface(page: PageState, parts: Node[]): void {
  if (page.beneath) page.beneath = parts;
  else resultsView().replaceChildren(...parts);
}

// The drawing shown or put away as its option is chosen or left.
function showChosen(page: PageState): void {
  const view = resultsView();
  if (chosenView() === 'skema') {
    page.beneath ??= [...view.childNodes];
    view.replaceChildren(schematic(page));
  } else if (page.beneath) {
    view.replaceChildren(...page.beneath);
    page.beneath = undefined;
  }
}

// Puts a drawing of the field's text in place, unless it is there already
// (typing that leaves the drawing as it was costs nothing more).
function showDrawing(page: PageState, drawing: PageDrawing): void {
  if (chosenView() !== 'skema') return;
  const box = resultsView().querySelector<HTMLElement>('#PicSkema');
  if (!box) {
    resultsView().replaceChildren(schematic(page));
    return;
  }
  if (drawing.svg !== page.drawn.svg) showSvg(paperOf(box), svgMarkup(page.drawn.svg), svgMarkup(drawing.svg));
  page.drawn = drawing;
  linkDrawing(page);
}

// The drawing follows the field as it is typed: with the results while the
// field holds the calculated text, else laid out anew by the core.
function followField(page: PageState, doc: Text): void {
  if (chosenView() !== 'skema') return;
  const solved = solvedDrawing(page, doc);
  if (solved !== undefined) {
    page.liveDrawing.cancel();
    requestAnimationFrame(() => showDrawing(page, solved));
  } else {
    page.liveDrawing.request();
  }
}

// A link that offers nothing any more: its file is let go.
function withdrawDownload(page: PageState, id: string): void {
  const old = page.downloads.get(id);
  if (old) URL.revokeObjectURL(old);
  page.downloads.delete(id);
  const link = byId<HTMLAnchorElement>(id);
  link.removeAttribute('href');
  link.hidden = true;
}

function offerDownload(page: PageState, id: string, name: string, data: BlobPart, type: string): void {
  const link = byId<HTMLAnchorElement>(id);
  const old = page.downloads.get(id);
  if (old) URL.revokeObjectURL(old);
  const url = URL.createObjectURL(new Blob([data], { type }));
  page.downloads.set(id, url);
  link.href = url;
  link.download = name;
  link.hidden = false;
}

function baseName(name: string): string {
  return name.toLowerCase().endsWith('.txt') ? name.slice(0, -4) : name;
}

function offerResults(page: PageState, calculation: Calculation, name: string): void {
  const tools = byId('results-tools');
  if (!calculation.resultsText) {
    tools.hidden = true;
    return;
  }
  offerDownload(page, 'download-zgj', calculation.resultsName, core().encodeWindows1252(calculation.resultsText), 'text/plain');
  if (calculation.schematicSvg) {
    offerDownload(page, 'download-svg', baseName(name) + '.svg', calculation.schematicSvg, 'image/svg+xml');
  } else {
    withdrawDownload(page, 'download-svg');
  }
  tools.hidden = false;
}

// After a calculation that failed, which prints nothing, nothing of the one
// before stays offered: not its tables, its results on the drawing, its files
// or its printout. The phasor diagram stays, as the reader leaves it on the
// desktop.
function withdrawResults(page: PageState): void {
  page.last = undefined;
  setSurface(page, surface(page).filter((node) => node instanceof Element && node.id === 'Pic'));
  withdrawDownload(page, 'download-zgj');
  withdrawDownload(page, 'download-svg');
  byId('results-tools').hidden = true;
  byId('print-circuit').textContent = '';
}

// The nodal system and its elimination steps, drawn by a module of their own.
async function equationsBlock(calculation: Calculation): Promise<HTMLElement> {
  const { equationsView } = await import('./equations/equations-view');
  return equationsView(calculation);
}

async function calculateCircuit(page: PageState): Promise<void> {
  byId('LblSqarime').hidden = true;
  const doc = page.field.view.state.doc;
  const text = doc.toString();
  const name = page.currentFile ?? DEFAULT_NAME;
  const view = chosenView();
  const calculation = calculate(name, core().savedText(text), text, view === 'ekuacionet');
  const solved = calculation.outcome === 'reported' || calculation.outcome === 'resultsNotWritten';
  if (!solved) {
    withdrawResults(page);
    // A solve that stopped still shows its system and its steps up to the stop.
    if (view === 'ekuacionet' && calculation.equations.length > 0) setSurface(page, [await equationsBlock(calculation)]);
  } else {
    page.last = { calculation, doc };
    byId('print-circuit').textContent = text;
    if (view === 'grafike') {
      drawPhasors(page.phasors, calculation.phasors);
      setSurface(page, [phasorDiagram(page.phasors)]);
    } else if (view === 'ekuacionet') {
      setSurface(page, [await equationsBlock(calculation)]);
    } else {
      setSurface(page, [printedBlock(calculation.printed, 'Rezultatet numerike')]);
    }
    byId('ImgRastetEdeges').hidden = true;
    offerResults(page, calculation, name);
  }
  showChosen(page);
  if (chosenView() === 'skema') resultsView().replaceChildren(schematic(page));
  for (const message of calculation.messages) await page.messages.show(message.text, message.warning);
  if (calculation.outcome === 'readFailed' && page.field.view.state.doc.eq(doc)) {
    page.field.selectLine(calculation.readStopLine);
  } else if (solved) {
    showResultsBelowField();
  }
}

// Where the results lie below the field (a narrow screen), the page brings
// them up once they are there.
function showResultsBelowField(): void {
  if (!matchMedia('(max-width: 899px)').matches) return;
  const still = matchMedia('(prefers-reduced-motion: reduce)').matches;
  byId('results').scrollIntoView({ behavior: still ? 'auto' : 'smooth', block: 'start' });
}

// "Provo vetë" on the field's circuit; practice is a module of its own,
// loaded at the first click.
async function practiseField(page: PageState): Promise<void> {
  const { startPractice } = await import('./practice/practice');
  startPractice(page.field.text(), page.currentFile ?? DEFAULT_NAME);
  showResultsBelowField();
}

// A practised circuit's solution: in the field (asking first for text not
// saved) and calculated with its tables, as "Llogarit qarkun" shows them.
async function showSolution(page: PageState, circuitText: string): Promise<void> {
  if (page.field.text() !== circuitText) {
    if (!(await mayLeaveField(page))) return;
    page.field.setText(circuitText);
  }
  byId<HTMLInputElement>('optRezNum').checked = true;
  showChosen(page);
  await calculateCircuit(page);
}

function setCurrentFile(page: PageState, name: string | undefined): void {
  page.currentFile = name;
  byId('LblEmerFile-name').textContent = name ?? 'File Name';
}

function holdsUnsavedText(page: PageState): boolean {
  const text = page.field.text();
  return text !== page.textOnRecord && /\S/.test(text);
}

const UNSAVED_TEXT = 'Të dhënat e qarkut në fushë nuk janë ruajtur. Të ruhen para se të vazhdohet?';

// Whether the field's text may be replaced: it is on record, saved now, or
// given up by the user.
async function mayLeaveField(page: PageState): Promise<boolean> {
  if (!holdsUnsavedText(page)) return true;
  const answer = await page.messages.askToSave(UNSAVED_TEXT);
  if (answer === 'save') saveField(page);
  return answer !== 'cancel';
}

async function openFile(page: PageState, file: File): Promise<void> {
  const bytes = new Uint8Array(await file.arrayBuffer());
  await openCircuit(page, file.name, core().loadedFieldText(bytes));
}

// Puts a circuit's text, as loading its file `name` gives it, in the field,
// once the field's text may be left.
async function openCircuit(page: PageState, name: string, text: string): Promise<void> {
  if (!(await mayLeaveField(page))) return;
  openText(page, text, name);
}

// The field's text as a load of the file `name` leaves it.
function openText(page: PageState, text: string, name: string): void {
  page.field.setText(text);
  page.textOnRecord = text;
  setCurrentFile(page, name);
  byId<HTMLInputElement>('TxtAsName').value = '';
  // A load clears what was printed; the diagram stays.
  setSurface(page, surface(page).filter((node) => node instanceof Element && node.id === 'Pic'));
  showChosen(page);
  page.field.view.focus();
}

function saveField(page: PageState): void {
  const asName = byId<HTMLInputElement>('TxtAsName');
  // The name as typed, ".txt" always added; else the current file.
  const name = asName.value !== '' ? asName.value + '.txt' : page.currentFile ?? DEFAULT_NAME;
  const text = page.field.text();
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([core().encodeWindows1252(core().savedText(text))], { type: 'text/plain' }));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  setCurrentFile(page, name);
  page.textOnRecord = text;
  asName.value = '';
}

function linkHost(page: PageState): LinkHost {
  return {
    fieldText: () => page.field.text(),
    fileName: () => page.currentFile,
    mayLeaveField: () => mayLeaveField(page),
    open: (text, name) => openText(page, text, name || DEFAULT_NAME),
    tell: (message) => page.messages.show(message),
  };
}

const circuitLinks = () => import('./share/circuit-links');

// What the page's address carries opens: an exercise sheet, or a circuit
// as a file opens.
async function followAddress(page: PageState): Promise<void> {
  if (isSheetFragment(location.hash)) openSheetLink(page);
  else if (location.hash.length > 1) await (await circuitLinks()).openAddressCircuit(linkHost(page));
}

// A circuit file is one whose name ends in ".txt", in any case.
function isCircuitFile(file: File): boolean {
  return file.name.toLowerCase().endsWith('.txt');
}

// What a drop of files opens: one circuit file; anything else is told.
function openDropped(page: PageState, files: FileList): void {
  if (files.length !== 1) {
    void page.messages.show('Hapet vetëm një skedar qarku (.txt) njëherësh.');
  } else if (!isCircuitFile(files[0])) {
    void page.messages.show('Nuk është skedar qarku (.txt): ' + files[0].name);
  } else {
    void openFile(page, files[0]);
  }
}

// Files dropped anywhere on the page.
function takeFileDrops(page: PageState): void {
  const isFileDrag = (event: DragEvent) => event.dataTransfer?.types.includes('Files') ?? false;
  let depth = 0;
  document.addEventListener('dragenter', (event) => {
    if (!isFileDrag(event)) return;
    depth++;
    document.body.classList.add('file-over');
  });
  document.addEventListener('dragleave', (event) => {
    if (!isFileDrag(event)) return;
    if (--depth <= 0) {
      depth = 0;
      document.body.classList.remove('file-over');
    }
  });
  document.addEventListener('dragover', (event) => {
    if (!isFileDrag(event)) return;
    event.preventDefault();
    if (event.dataTransfer) event.dataTransfer.dropEffect = 'copy';
  });
  document.addEventListener('drop', (event) => {
    if (!isFileDrag(event)) return;
    event.preventDefault();
    depth = 0;
    document.body.classList.remove('file-over');
    const files = event.dataTransfer?.files;
    if (files) openDropped(page, files);
  });
}

// The figures beside the field, shown once the field is ready: an SVG image
// is parsed on the page's thread, a task too long to wait for before typing.
function showFigures(): void {
  byId<HTMLImageElement>('ImgDegaePergjithesuar').src = generalizedBranchUrl;
  byId<HTMLImageElement>('ImgDegaePergjithesuar').alt =
    'Dega e përgjithësuar ndërmjet nyjeve A dhe B. Lart, impedanca R + jX në seri me burimin e tensionit ' +
    'Er + jEi, me plusin nga B, dhe rryma İz drejt B. Poshtë, në paralel, burimi i rrymës Jr + jJi drejt B. ' +
    'Rryma e degës İd hyn në nyjen A; tensioni i degës U̇d shkon nga plusi te A në minusin te B.';
  byId<HTMLImageElement>('ImgRastetEdeges').src = branchCasesUrl;
  byId<HTMLImageElement>('ImgRastetEdeges').alt =
    'Katër degë të plotësuara. Nga nyja 5 te 2: burimi i rrymës 3 - j2 në paralel me burimin e tensionit ' +
    '50 + j20 në seri me impedancën 20 + j5, rreshti "5, 2, 20 + j5, 50+j20, 3-j2". Nga 3 te 5: vetëm ' +
    'impedanca 10 + j2, rreshti "3, 5, 10+j2, 0, 0". Nga 4 te 1: impedanca 20 - j3 në seri me burimin e ' +
    'tensionit 12 + j2, rreshti "4, 1, 20- j3, 12+j2,  0". Nga 2 te 3: rezistenca 30 në paralel me burimin ' +
    'e rrymës 2 + j1, rreshti "2, 3, 30, 0, 2+j1".';
  void import('./figure-viewer').then(({ offerFullScreen }) => {
    offerFullScreen(byId('ImgDegaePergjithesuar'), 'CmdZmadhoDegen');
    offerFullScreen(byId('ImgRastetEdeges'), 'CmdZmadhoRastet');
  });
}

// The page made usable once the core (started before, see start.ts) is
// loaded; the example and the help come in a script of their own beside
// the field, and the field is made in a task of its own.
export async function startPage(coreLoaded: Promise<unknown>): Promise<void> {
  const extras = import('./extras');
  byId('LblSqarime').textContent = INSTRUCTIONS;

  await coreLoaded;
  const field = createInputField(byId('TxtInerFile'), byId('TxtInerFile-findings'));
  const page: PageState = {
    field,
    liveDrawing: new LiveDrawing(field.mirror, (drawing) => showDrawing(page, drawing)),
    drawn: { svg: '', groups: [] },
    downloads: new Map(),
    textOnRecord: field.text(),
    phasors: { earlier: [], latest: [] },
    messages: new MessageBoxes(),
  };
  field.onChange((doc) => followField(page, doc));
  await nextTask();
  wireControls(page);
  (await extras).mountExtras(page.messages);
  field.view.focus();
  await followAddress(page);
  document.documentElement.dataset.ready = 'true';
  showFigures();
  registerOffline();
}

// The exercise sheet, a script of its own loaded when first asked for.
const sheetPanel = () => import('./sheet/sheet-panel');

function sheetHost(page: PageState): SheetHost {
  return { openCircuit: (name, text) => openCircuit(page, name, text) };
}

// The sheet of a link "#fleta=…" in the page's address.
function openSheetLink(page: PageState): void {
  void sheetPanel().then((sheet) => sheet.openSheetLink(sheetHost(page), location.hash));
}

function wireControls(page: PageState): void {
  byId('CmdStart').addEventListener('click', () => void calculateCircuit(page));
  byId('CmdSave').addEventListener('click', () => saveField(page));
  byId('CmdProvo').addEventListener('click', () => void practiseField(page));
  document.addEventListener(SHOW_SOLUTION, (event) => void showSolution(page, (event as CustomEvent<string>).detail));
  const picker = byId<HTMLInputElement>('File');
  byId('CmdOpen').addEventListener('click', () => picker.click());
  picker.addEventListener('change', () => {
    const file = picker.files?.[0];
    picker.value = '';
    if (file) void openFile(page, file);
  });
  byId('CmdShtyp').addEventListener('click', () => window.print());
  byId('CmdKopjoLidhjen').addEventListener('click', () => {
    void circuitLinks().then((links) => links.copyCircuitLink(linkHost(page)));
  });
  byId('CmdFleta').addEventListener('click', () => void sheetPanel().then((sheet) => sheet.openSheetPanel(sheetHost(page))));
  window.addEventListener('hashchange', () => void followAddress(page));
  // Choosing an option shows nothing new until the next calculation; the
  // drawing alone follows the field at once.
  for (const option of document.querySelectorAll<HTMLInputElement>('input[name="rezultatet"]')) {
    option.addEventListener('change', () => showChosen(page));
  }
  takeFileDrops(page);
  // Closing, reloading or leaving the page asks first, with the browser's
  // own question, while the field holds text not saved.
  window.addEventListener('beforeunload', (event) => {
    if (holdsUnsavedText(page)) event.preventDefault();
  });
}
