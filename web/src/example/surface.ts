// The results area as the example and the help share it with the page.
import { resultsArea } from '../page';

// What the window's surface held: the printed results and the phasor
// diagram. Starting or closing the example, or showing the help, erases it;
// the drawing, a view of its own, stays while it is chosen.
export function clearSurface(): void {
  const view = resultsArea().querySelector('#results-view');
  if (view && !view.querySelector('#PicSkema')) view.replaceChildren();
}

// One thing at a time, as the window handles its clicks: a click made while
// the example types its lines is handled after the typing, in order. The
// example and the help share one.
export class Turns {
  private queue: Promise<void> = Promise.resolve();
  private pending = 0;

  inTurn(action: () => void | Promise<void>): Promise<void> {
    this.pending++;
    const turn = this.queue.then(action).finally(() => this.pending--);
    this.queue = turn.catch(() => undefined);
    return turn;
  }

  busy(): boolean {
    return this.pending > 0;
  }
}
