// "Provo vetë": the student finds a circuit's node potentials (and, if they
// like, its branch currents) and the core marks each answer. Only marks and
// reasons come back from the core; the solution's values reach the page
// when "Trego zgjidhjen" calculates the circuit.
import type { PageAnswerMark, PagePractice } from '@core/volterna-core.mjs';
import { core, decimalSeparator } from '../core';
import { loadAnswers, saveAnswers, type StoredAnswers } from './answer-store';
import { askForSolution } from './solution-event';
import './practice.css';

const PANEL_ID = 'practice';

interface Answer {
  input: HTMLInputElement;
  mark: HTMLElement;
  note: HTMLElement;
}

interface Panel {
  section: HTMLElement;
  potentials: Answer[];
  currents: Answer[];
  summary: HTMLElement;
  balance: HTMLElement;
}

function element<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  props: { id?: string; className?: string; text?: string } = {},
): HTMLElementTagNameMap[K] {
  const made = document.createElement(tag);
  if (props.id) made.id = props.id;
  if (props.className) made.className = props.className;
  if (props.text !== undefined) made.textContent = props.text;
  return made;
}

function taskText(practice: PagePractice): string {
  const n = practice.nodeCount;
  if (n < 2) return 'Qarku ka vetëm nyjen e tokëzuar: gjeni rrymat e degëve dhe shtypni "Kontrollo".';
  const nodes = n === 2 ? 'nyjes 1' : `nyjeve 1 … ${n - 1}`;
  const forms = practice.ac ? 'në formën a + jb ose M∠θ (ose M<θ, këndi në gradë)' : 'si numra realë';
  return `Gjeni potencialet e ${nodes}, me nyjen ${n} të tokëzuar, ${forms}. ` +
    'Shkruani përgjigjet dhe shtypni "Kontrollo".';
}

// One labelled answer: the input, its mark and the note that says why it
// was not read.
function answerRow(id: string, label: string, unit: string, typed: string): { row: HTMLElement; answer: Answer } {
  const row = element('div', { className: 'practice-answer' });
  const name = element('label', { text: label });
  name.htmlFor = id;
  const input = element('input', { id });
  input.type = 'text';
  // A minus, a j and ∠ or < must all be at hand: no numeric keypad offers
  // them everywhere.
  input.inputMode = 'text';
  input.autocomplete = 'off';
  input.spellcheck = false;
  input.setAttribute('autocapitalize', 'off');
  input.setAttribute('autocorrect', 'off');
  input.enterKeyHint = 'done';
  input.value = typed;
  const note = element('span', { id: `${id}-note`, className: 'practice-note' });
  const mark = element('span', { id: `${id}-mark`, className: 'practice-mark' });
  input.setAttribute('aria-describedby', `${mark.id} ${note.id}`);
  row.append(name, input, element('span', { className: 'practice-unit', text: unit }), mark, note);
  return { row, answer: { input, mark, note } };
}

function potentialRows(practice: PagePractice, typed: string[], into: HTMLElement): Answer[] {
  const answers: Answer[] = [];
  for (let node = 1; node < practice.nodeCount; node++) {
    const { row, answer } = answerRow(`practice-V${node}`, `V${node}`, 'V', typed[node - 1] ?? '');
    into.append(row);
    answers.push(answer);
  }
  return answers;
}

function currentRows(practice: PagePractice, typed: string[], into: HTMLElement): Answer[] {
  return practice.branches.map((nodes, index) => {
    const k = index + 1;
    const { row, answer } = answerRow(`practice-I${k}`, `I${k} (${nodes})`, 'A', typed[index] ?? '');
    into.append(row);
    return answer;
  });
}

function buildPanel(practice: PagePractice, title: string, stored: StoredAnswers): Panel {
  const section = element('section', { id: PANEL_ID, className: 'practice' });
  section.setAttribute('aria-labelledby', 'practice-title');
  const heading = element('h2', { id: 'practice-title', text: `Provo vetë: ${title}` });
  const task = element('p', { id: 'practice-task', text: taskText(practice) });
  const form = element('form', { id: 'practice-form' });
  form.noValidate = true;
  const nodes = element('fieldset', { className: 'practice-group' });
  nodes.append(element('legend', { text: 'Potencialet e nyjeve' }));
  const potentials = potentialRows(practice, stored.potentials, nodes);
  nodes.hidden = potentials.length === 0;
  const branches = element('details', { id: 'practice-currents', className: 'practice-group' });
  branches.open = potentials.length === 0 || stored.currents.some((typed) => typed.trim() !== '');
  branches.append(element('summary', { text: 'Rrymat e degëve (sipas dëshirës), nga A drejt B' }));
  const currents = currentRows(practice, stored.currents, branches);
  const buttons = element('div', { className: 'practice-buttons' });
  const check = element('button', { id: 'CmdKontrollo', text: 'Kontrollo' });
  check.type = 'submit';
  const solution = element('button', { id: 'CmdTregoZgjidhjen', text: 'Trego zgjidhjen' });
  solution.type = 'button';
  const close = element('button', { id: 'CmdMbyllProvo', text: 'Mbyll' });
  close.type = 'button';
  close.addEventListener('click', () => section.remove());
  buttons.append(check, solution, close);
  const outcome = element('div', { id: 'practice-outcome', className: 'practice-outcome' });
  outcome.setAttribute('aria-live', 'polite');
  const summary = element('p', { id: 'practice-summary' });
  const balance = element('p', { id: 'practice-balance' });
  outcome.append(summary, balance);
  form.append(nodes, branches, buttons, outcome);
  section.append(heading, task, form);
  return { section, potentials, currents, summary, balance };
}

const MARK_TEXT: Record<PageAnswerMark['mark'], string> = {
  blank: '',
  unread: '? nuk lexohet',
  right: '✓ e saktë',
  wrong: '✗ e gabuar',
};

function showMark(answer: Answer, marked: PageAnswerMark): void {
  answer.mark.textContent = MARK_TEXT[marked.mark];
  answer.mark.dataset.mark = marked.mark;
  answer.note.textContent = marked.reason;
  if (marked.mark === 'wrong' || marked.mark === 'unread') answer.input.setAttribute('aria-invalid', 'true');
  else answer.input.removeAttribute('aria-invalid');
}

function clearMark(answer: Answer): void {
  showMark(answer, { mark: 'blank', reason: '' });
}

function count(marks: PageAnswerMark[], mark: PageAnswerMark['mark']): number {
  return marks.filter((marked) => marked.mark === mark).length;
}

// "3 të sakta, 1 e gabuar, 1 nuk lexohet" over the answers given.
function summaryText(marks: PageAnswerMark[]): string {
  const right = count(marks, 'right');
  const wrong = count(marks, 'wrong');
  const unread = count(marks, 'unread');
  if (right + wrong + unread === 0) return 'Nuk keni shkruar asnjë përgjigje.';
  const parts = [`${right} ${right === 1 ? 'e saktë' : 'të sakta'}`];
  if (wrong > 0) parts.push(`${wrong} ${wrong === 1 ? 'e gabuar' : 'të gabuara'}`);
  if (unread > 0) parts.push(`${unread} nuk ${unread === 1 ? 'lexohet' : 'lexohen'}`);
  return `Kontrolli: ${parts.join(', ')}, nga ${right + wrong + unread} përgjigje.`;
}

function typedAnswers(panel: Panel): StoredAnswers {
  return {
    potentials: panel.potentials.map((answer) => answer.input.value),
    currents: panel.currents.map((answer) => answer.input.value),
  };
}

function checkAnswers(panel: Panel, savedText: string): void {
  const typed = typedAnswers(panel);
  const result = core().checkPractice(savedText, typed.potentials, typed.currents, decimalSeparator());
  panel.potentials.forEach((answer, i) => showMark(answer, result.potentials[i]));
  panel.currents.forEach((answer, i) => showMark(answer, result.currents[i]));
  panel.summary.textContent = summaryText([...result.potentials, ...result.currents]);
  panel.balance.textContent = result.balance;
}

function wirePanel(panel: Panel, circuitText: string, savedText: string): void {
  for (const answer of [...panel.potentials, ...panel.currents]) {
    answer.input.addEventListener('input', () => {
      clearMark(answer);
      saveAnswers(savedText, typedAnswers(panel));
    });
  }
  panel.section.querySelector('form')?.addEventListener('submit', (event) => {
    event.preventDefault();
    checkAnswers(panel, savedText);
  });
  panel.section.querySelector('#CmdTregoZgjidhjen')?.addEventListener('click', () => askForSolution(circuitText));
}

// Practice of a circuit (its field text, "\n" lines) under a title: the
// panel in the results area, the answers typed for it before brought back.
// A circuit that cannot be calculated is told as a calculation tells it.
export function startPractice(circuitText: string, title: string): void {
  const savedText = core().savedText(circuitText);
  const practice = core().practiceFor(savedText);
  document.getElementById(PANEL_ID)?.remove();
  if (!practice.calculable) {
    askForSolution(circuitText);
    return;
  }
  const panel = buildPanel(practice, title, loadAnswers(savedText));
  wirePanel(panel, circuitText, savedText);
  document.getElementById('LblSqarime')?.setAttribute('hidden', '');
  document.getElementById('results-view')?.before(panel.section);
  panel.potentials[0]?.input.focus();
}
