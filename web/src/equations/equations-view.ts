// The "ekuacionet" view: the nodal system, its solution and power balance,
// then the elimination step by step, each step's matrix with its pivot and
// the entries it changed marked. Where the steps come without their
// matrices (more than six unknowns), a step's heading is a button that shows
// its matrix, and hides it when pressed again; one matrix shows at a time.
import { lineText, type Calculation, type PrintedLine, type StepMatrix } from '../core';
import './equations-view.css';
import { heldLines, printedRegion } from '../printed-text';

// A printed line whose items keep their marks.
function lineElement(line: PrintedLine): HTMLElement {
  const span = document.createElement('span');
  span.className = 'line';
  for (const item of line) {
    if (item.mark === 'none') {
      span.append(item.text || ' '.repeat(item.blanks));
      continue;
    }
    const marked = document.createElement('span');
    marked.className = `mark-${item.mark}`;
    marked.textContent = item.text;
    span.append(marked);
  }
  return span;
}

// The heading "Hapi k:" of a step whose matrix shows on request, its text
// made a button.
function headingElement(line: PrintedLine, step: number): HTMLElement {
  const span = document.createElement('span');
  span.className = 'line';
  for (const item of line) {
    if (!item.text) {
      span.append(' '.repeat(item.blanks));
      continue;
    }
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'step-heading';
    button.id = `CmdHapi${step}`;
    button.dataset.step = String(step);
    button.setAttribute('aria-expanded', 'false');
    button.textContent = item.text;
    span.append(button);
  }
  return span;
}

function headingStep(line: PrintedLine): number | undefined {
  const found = /^\s*Hapi (\d+):$/.exec(lineText(line));
  return found ? Number(found[1]) : undefined;
}

// The one step matrix on show, if any, beside the line it goes before.
class ChosenMatrix {
  private shown?: { step: number; block: HTMLElement };

  constructor(
    private readonly pre: HTMLElement,
    private readonly matrices: Map<number, StepMatrix>,
    private readonly lineAt: (at: number) => HTMLElement | undefined,
  ) {}

  // Shows the step's matrix, or hides it when it shows; the pressed heading
  // stays where it was on the screen, though a matrix above it went away.
  toggle(heading: HTMLButtonElement): void {
    const step = Number(heading.dataset.step);
    const top = heading.getBoundingClientRect().top;
    const wasShown = this.shown?.step === step;
    this.hide();
    if (!wasShown) this.show(step, heading);
    window.scrollBy(0, heading.getBoundingClientRect().top - top);
  }

  private hide(): void {
    if (!this.shown) return;
    this.shown.block.remove();
    this.pre.querySelector(`#CmdHapi${this.shown.step}`)?.setAttribute('aria-expanded', 'false');
    this.shown = undefined;
  }

  private show(step: number, heading: HTMLButtonElement): void {
    const matrix = this.matrices.get(step);
    if (!matrix) return;
    const block = document.createElement('span');
    block.className = 'step-matrix';
    block.append(...matrix.lines.map(lineElement));
    const before = this.lineAt(matrix.at);
    if (before) before.before(block);
    else this.pre.append(block);
    heading.setAttribute('aria-expanded', 'true');
    this.shown = { step, block };
  }
}

export function equationsView(calculation: Calculation): HTMLElement {
  const lines = calculation.equations;
  const matrices = new Map(calculation.stepMatrices.map((matrix) => [matrix.step, matrix]));
  const { first, end } = heldLines(lines);
  const pre = printedRegion('Ekuacionet nyjore');
  pre.classList.add('equations');
  // It scrolls sideways: a keyboard reaches it.
  pre.tabIndex = 0;
  const elements = lines.slice(first, end).map((line) => {
    const step = headingStep(line);
    return step !== undefined && matrices.has(step) ? headingElement(line, step) : lineElement(line);
  });
  pre.append(...elements);
  const chosen = new ChosenMatrix(pre, matrices, (at) => elements[at - first]);
  pre.addEventListener('click', (event) => {
    const heading = (event.target as Element).closest<HTMLButtonElement>('button.step-heading');
    if (heading) chosen.toggle(heading);
  });
  return pre;
}
