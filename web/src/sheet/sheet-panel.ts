// The exercise sheet on the page: a form that draws a sheet through the
// core as `volterna --exercises` draws it, the sheet shown an exercise a
// section with the answers after, printed through the browser, and its
// link in the page's address.
import './sheet.css';
import type { PageSheet, PageSheetExercise, PrintedLine } from '@core/volterna-core.mjs';
import { core, decimalSeparator, lineText } from '../core';
import { offerLink } from '../share/offer-link';
import { putSvg, svgMarkup } from '../drawing-patch';
import { FORM_MARKUP, fillForm, formSettings } from './sheet-form';
import { composeSheetFragment, readSheetFragment, type SheetSettings } from './sheet-link';

// What the sheet asks of the rest of the page.
export interface SheetHost {
  // Puts a circuit's text (as loading its file gives the field) in the
  // field under a file name, once the field's text may be left.
  openCircuit(name: string, text: string): Promise<void>;
}

function byId<T extends HTMLElement>(id: string): T {
  return document.getElementById(id) as T;
}

function element<K extends keyof HTMLElementTagNameMap>(tag: K, className: string, text?: string): HTMLElementTagNameMap[K] {
  const made = document.createElement(tag);
  made.className = className;
  if (text !== undefined) made.textContent = text;
  return made;
}

// A new seed from the browser's own random numbers, 0 to 2^64 - 1.
function randomSeed(): string {
  return crypto.getRandomValues(new BigUint64Array(1))[0].toString();
}

function circuitFileName(number: number): string {
  return `ushtrimi-${String(number).padStart(2, '0')}.txt`;
}

// A printed line in a fixed-width face: blanks bring the next text to their
// column (from 1), as the printed sheet places it, and never less than
// their own count after a longer text.
function columnText(line: PrintedLine): string {
  let text = '';
  for (const item of line) {
    const width = [...text].length;
    text += item.text || ' '.repeat(Math.max(item.blanks, item.toColumn - 1 - width));
  }
  return text;
}

function printedLines(lines: PrintedLine[], label: string): HTMLElement {
  const pre = element('pre', 'sheet-lines', lines.map(columnText).join('\n'));
  pre.setAttribute('aria-label', label);
  return pre;
}

// The task's sentences, a paragraph each, wrapped to the page's width.
function taskParagraphs(lines: PrintedLine[]): HTMLElement {
  const task = element('div', 'sheet-task');
  for (const line of lines.map(lineText).filter((text) => text !== '')) task.append(element('p', '', line));
  return task;
}

function heading(title: string, subtitle: string, id: string): HTMLElement[] {
  const h3 = element('h3', 'sheet-title', title);
  h3.id = id;
  return [h3, element('p', 'sheet-subtitle', subtitle)];
}

// "Provo vetë" on an exercise's circuit: practice is a script of its own,
// loaded at the first click; its panel is brought into view.
async function practise(fieldText: string, number: number): Promise<void> {
  const { startPractice } = await import('../practice/practice');
  startPractice(fieldText, `Ushtrimi ${number}`);
  document.getElementById('practice')?.scrollIntoView({ block: 'start' });
}

// What a user does with an exercise: its circuit into the field, its file
// downloaded, and practice on it.
function exerciseActions(host: SheetHost, exercise: PageSheetExercise, number: number): HTMLElement {
  const actions = element('div', 'sheet-actions');
  const name = circuitFileName(number);
  const fieldText = core().loadedFieldText(core().encodeWindows1252(exercise.circuitText));
  const put = element('button', '', 'Vendose në fushë');
  put.type = 'button';
  put.id = `CmdVendoseUshtrimin${number}`;
  put.addEventListener('click', () => void host.openCircuit(name, fieldText));
  const download = element('a', '', `Shkarko ${name}`);
  download.id = `download-ushtrimi-${number}`;
  download.download = name;
  download.href = URL.createObjectURL(new Blob([core().encodeWindows1252(exercise.circuitText)], { type: 'text/plain' }));
  const practice = element('button', '', 'Provo vetë');
  practice.type = 'button';
  practice.id = `CmdProvoUshtrimin${number}`;
  practice.addEventListener('click', () => void practise(fieldText, number));
  actions.append(put, practice, download);
  return actions;
}

function exerciseSection(host: SheetHost, sheet: PageSheet, exercise: PageSheetExercise, number: number): HTMLElement {
  const section = element('section', 'sheet-exercise');
  section.id = `sheet-exercise-${number}`;
  section.setAttribute('aria-labelledby', `sheet-exercise-${number}-title`);
  const drawing = element('div', 'sheet-drawing schematic');
  putSvg(drawing, svgMarkup(exercise.drawingSvg));
  // The drawing beside the table where the screen is wide enough.
  const body = element('div', 'sheet-body');
  body.append(printedLines(exercise.branchTable, 'Degët dhe qarku'), drawing);
  section.append(
    ...heading(exercise.title, sheet.subtitle, `sheet-exercise-${number}-title`),
    taskParagraphs(exercise.task),
    body,
    exerciseActions(host, exercise, number),
  );
  return section;
}

function answersSection(sheet: PageSheet): HTMLElement {
  const section = element('section', 'sheet-answers');
  section.id = 'sheet-answers';
  section.setAttribute('aria-labelledby', 'sheet-answers-title');
  section.append(...heading(sheet.answersTitle, sheet.answersSubtitle, 'sheet-answers-title'), printedLines(sheet.answers, 'Përgjigjet'));
  return section;
}

// The files the sheet offered before are let go with it.
function clearOutput(): HTMLElement {
  const output = byId('sheet-output');
  for (const link of output.querySelectorAll<HTMLAnchorElement>('a[download]')) URL.revokeObjectURL(link.href);
  output.replaceChildren();
  byId('sheet-tools').hidden = true;
  return output;
}

function tell(id: 'sheet-error' | 'sheet-note', text: string): void {
  const line = byId(id);
  line.textContent = text;
  line.hidden = text === '';
}

function showSheet(host: SheetHost, sheet: PageSheet): void {
  const output = clearOutput();
  output.append(...sheet.exercises.map((exercise, k) => exerciseSection(host, sheet, exercise, k + 1)), answersSection(sheet));
  byId('sheet-tools').hidden = false;
}

// Draws the sheet `settings` ask for (a seed of its own when none is
// given); shows it and puts its link in the address, or says what is
// wrong, with `lead` before the sentence.
function drawSheet(host: SheetHost, settings: SheetSettings, lead = ''): void {
  const seed = settings.seed || randomSeed();
  const sheet = core().exerciseSheet(settings.count, settings.nodes ?? '', settings.branches ?? '', seed, settings.kind === 'ac', decimalSeparator());
  tell('sheet-note', sheet.narrowed);
  if (sheet.error) {
    clearOutput();
    tell('sheet-error', lead + sheet.error);
    return;
  }
  tell('sheet-error', '');
  byId<HTMLInputElement>('SheetSeed').value = sheet.seed;
  const drawn = { ...settings, seed: sheet.seed };
  history.replaceState(null, '', composeSheetFragment(drawn));
  showSheet(host, sheet);
}

// The sheet alone on paper, an exercise a page, while the browser prints.
function printSheet(): void {
  const root = document.documentElement;
  root.classList.add('sheet-print');
  window.addEventListener('afterprint', () => root.classList.remove('sheet-print'), { once: true });
  window.print();
}

function closePanel(panel: HTMLElement): void {
  clearOutput();
  panel.hidden = true;
  history.replaceState(null, '', location.pathname + location.search);
  byId('CmdFleta').focus();
}

function makePanel(host: SheetHost): HTMLElement {
  const panel = element('section', 'sheet-panel');
  panel.id = 'sheet-panel';
  panel.setAttribute('aria-labelledby', 'sheet-heading');
  panel.innerHTML = FORM_MARKUP;
  byId('Form1').append(panel);
  byId('sheet-form').addEventListener('submit', (event) => {
    event.preventDefault();
    drawSheet(host, formSettings());
  });
  byId('CmdMbyllFleten').addEventListener('click', () => closePanel(panel));
  byId('CmdShtypFleten').addEventListener('click', printSheet);
  byId('CmdKopjoLidhjenEFletes').addEventListener('click', () => void offerLink(location.href));
  return panel;
}

function shownPanel(host: SheetHost): HTMLElement {
  const panel = document.getElementById('sheet-panel') ?? makePanel(host);
  panel.hidden = false;
  return panel;
}

// The panel opened for a new sheet.
export function openSheetPanel(host: SheetHost): void {
  shownPanel(host).scrollIntoView({ block: 'start' });
  byId('SheetCount').focus();
}

// The sheet of a link (`fragment` is the address's "#fleta=…"), or the
// panel with what is wrong with the link.
export function openSheetLink(host: SheetHost, fragment: string): void {
  const panel = shownPanel(host);
  const settings = readSheetFragment(fragment);
  const lead = 'Lidhja e fletës nuk vlen: ';
  if (typeof settings === 'string') {
    clearOutput();
    tell('sheet-note', '');
    tell('sheet-error', lead + settings);
  } else {
    fillForm(settings);
    drawSheet(host, settings, lead);
  }
  panel.scrollIntoView({ block: 'start' });
}
