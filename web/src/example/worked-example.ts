// The worked example: "Shembull ---" starts it, ">" walks it one step on,
// "x" closes it. Each step shows its frame and prints the line of the
// circuit description that the frame explains, in one column beside it.
import './example.css';
import { resultsArea } from '../page';
import type { MessageBoxes } from '../messages';
import { frameUrl } from './frames';
import { clearSurface, type Turns } from './surface';
import { core } from '../core';

const EXAMPLE_ON_SHOW =
  'Nëse doni të llogarisni qarkun e shembullit,\r' +
  'të dhënat e tij duhet ti shkruani në fushën jeshile! \r\r' +
  '(Kliko mbi butonin [X] para llogaritjes)';

// After each typed character: about fifty characters a second.
const TYPING_PAUSE_MS = 20;

export interface WorkedExample {
  // Whether the example's figure is on show.
  shown(): boolean;
  // Hides the figure and its lines; the step stays where it was.
  hide(): void;
  step(): number;
}

function byId<T extends HTMLElement>(id: string): T | null {
  return document.getElementById(id) as T | null;
}

function pause(ms: number): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

function typingPause(): number {
  return window.matchMedia('(prefers-reduced-motion: reduce)').matches ? 0 : TYPING_PAUSE_MS;
}

function hideHelp(): void {
  const label = byId('LblSqarime');
  const cases = byId('ImgRastetEdeges');
  if (label) label.hidden = true;
  if (cases) cases.hidden = true;
}

function build(area: HTMLElement) {
  const view = document.createElement('section');
  view.className = 'example';
  view.id = 'example-view';
  view.hidden = true;
  view.setAttribute('aria-label', 'Shembull');
  view.innerHTML = `
<div class="example-lines" id="example-lines" role="log" aria-live="polite"
     aria-label="Rezultatet e shtypura" aria-describedby="example-lines-desc"></div>
<p id="example-lines-desc" class="visually-hidden">Rreshtat e shtypur në dritare: rezultatet e llogaritjes ose rreshtat e shembullit.</p>
<figure class="example-figure">
  <img id="PicShembulli" width="444" height="347" alt="Figura e qarkut të shembullit"
       aria-describedby="PicShembulli-desc">
  <figcaption id="PicShembulli-desc" class="visually-hidden">Qarku i shembullit me 5 nyje dhe 8 degë; në çdo hap shënohet ajo që përshkruan rreshti i ri.</figcaption>
</figure>`;
  area.append(view);
  return {
    view,
    lines: view.querySelector('.example-lines') as HTMLElement,
    figure: view.querySelector('img') as HTMLImageElement,
  };
}

export function mountExample(turns: Turns, messages: MessageBoxes): WorkedExample {
  const area = byId('example-area') ?? resultsArea();
  const { view, lines, figure } = build(area);
  const walk = core().exampleWalkThrough();
  const script = core().exampleScript();
  let preloaded = false;

  const showFrame = (frame: number) => {
    figure.src = frameUrl(frame);
  };

  const newLine = (text = '') => {
    const line = document.createElement('p');
    line.className = 'example-line';
    line.textContent = text;
    lines.append(line);
    return line;
  };

  const start = () => {
    clearSurface();
    lines.replaceChildren();
    walk.restart();
    showFrame(0);
    view.hidden = false;
    hideHelp();
    if (!preloaded) {
      // Every frame at hand before ">" asks for it.
      preloaded = true;
      for (let frame = 1; frame <= script.lastStep; frame++) new Image().src = frameUrl(frame);
    }
  };

  const typeLine = async (text: string) => {
    const line = newLine();
    for (const character of text) {
      line.textContent += character;
      await pause(typingPause());
    }
  };

  const next = async () => {
    if (walk.atLastStep()) return;
    if (view.hidden) {
      start();
      return;
    }
    walk.next();
    showFrame(walk.step);
    if (walk.stepLine() !== '') newLine(walk.stepLine());
    if (walk.typesFieldNames()) {
      lines.setAttribute('aria-busy', 'true');
      try {
        await typeLine(script.branchListTitle);
        await typeLine(script.branchFieldNames);
      } finally {
        lines.removeAttribute('aria-busy');
      }
    }
  };

  const close = () => {
    clearSurface();
    lines.replaceChildren();
    view.hidden = true;
    hideHelp();
    walk.restart();
  };

  byId('CmdShembulli')?.addEventListener('click', () => void turns.inTurn(start));
  byId('CmdNext')?.addEventListener('click', () => void turns.inTurn(next));
  byId('CmdX')?.addEventListener('click', () => void turns.inTurn(close));

  // While the example is on show the calculation refuses to run. A click
  // made while a line is being typed waits for the typing, as the others do.
  let letThrough = false;
  document.addEventListener(
    'click',
    (event) => {
      const start = (event.target as Element | null)?.closest?.('#CmdStart');
      if (!start || letThrough) return;
      if (view.hidden && !turns.busy()) return;
      event.stopImmediatePropagation();
      event.preventDefault();
      void turns.inTurn(async () => {
        if (!view.hidden) {
          await messages.show(EXAMPLE_ON_SHOW);
          return;
        }
        letThrough = true;
        try {
          (start as HTMLElement).click();
        } finally {
          letThrough = false;
        }
      });
    },
    true,
  );

  return {
    shown: () => !view.hidden,
    hide: () => {
      view.hidden = true;
    },
    step: () => walk.step,
  };
}
