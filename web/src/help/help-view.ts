// The help view (the worked branch cases and the instructions) and its
// toggle: "?" or a click on the generalized-branch figure. Either hides the
// example. The instructions show again one tick after the label empties.
import { clearSurface, type Turns } from '../example/surface';
import type { WorkedExample } from '../example/worked-example';
import { INSTRUCTIONS } from './instructions';

const TICK_MS = 50;

function byId<T extends HTMLElement>(id: string): T | null {
  return document.getElementById(id) as T | null;
}

export function mountHelp(example: WorkedExample, turns: Turns): void {
  const label = byId('LblSqarime');
  const cases = byId('ImgRastetEdeges');
  if (!label || !cases) return;
  let tick: number | undefined;

  const startAnimation = () => {
    label.textContent = '';
    if (tick !== undefined) clearTimeout(tick);
    tick = window.setTimeout(() => {
      tick = undefined;
      label.textContent = INSTRUCTIONS;
    }, TICK_MS);
  };

  const toggle = () => {
    byId('TxtInerFile')?.querySelector<HTMLElement>('[contenteditable]')?.focus();
    example.hide();
    if (!cases.hidden) {
      cases.hidden = true;
      if (tick !== undefined) clearTimeout(tick);
      tick = undefined;
      label.hidden = true;
      return;
    }
    cases.hidden = false;
    clearSurface();
    label.hidden = false;
    startAnimation();
  };

  byId('CmdHelp')?.addEventListener('click', () => void turns.inTurn(toggle));
  byId('ImgDegaePergjithesuar')?.addEventListener('click', () => void turns.inTurn(toggle));
}
