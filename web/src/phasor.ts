// The phasor diagram of the branch currents: a line from the origin to each
// tip, a small circle around it, in the diagram's own units (10 per ampere,
// y downwards). Earlier diagrams stay drawn beneath the latest one.
import type { PhasorTip } from '@core/volterna-core.mjs';
import { core } from './core';

const SVG = 'http://www.w3.org/2000/svg';

// The box's measures, as the window draws it, and what follows from them:
// its size in drawing units, and how near the pointer must rest to a tip
// for its label (six pixels at the box's design size).
function measures() {
  const box = core().phasorBox();
  return {
    ...box,
    widthUnits: box.widthTwips / box.twipsPerUnit,
    heightUnits: box.heightTwips / box.twipsPerUnit,
    tipReach: (6 * 15) / box.twipsPerUnit,
  };
}

type Tip = PhasorTip;

// The diagrams drawn so far: the latest, and those beneath it.
export interface PhasorHistory {
  earlier: Tip[][];
  latest: Tip[];
}

export function drawPhasors(history: PhasorHistory, tips: Tip[]): void {
  if (history.latest.length) history.earlier.push(history.latest);
  history.latest = tips;
}

function element<K extends keyof SVGElementTagNameMap>(name: K, attributes: Record<string, string | number>) {
  const e = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) e.setAttribute(key, String(value));
  return e;
}

function drawTip(parent: SVGElement, tip: Tip): void {
  parent.append(
    element('line', { x1: 0, y1: 0, x2: tip.x, y2: tip.y, class: 'phasor-line' }),
    element('circle', { cx: tip.x, cy: tip.y, r: measures().tipRadius, class: 'phasor-tip' }),
  );
}

// The labels of the latest tips that lie together with (x, y).
function labelsNear(latest: Tip[], x: number, y: number): string[] {
  const { tipReach } = measures();
  return latest.filter((t) => Math.hypot(t.x - x, t.y - y) <= tipReach).map((t) => t.label);
}

export function phasorDiagram({ earlier, latest }: PhasorHistory): HTMLElement {
  const { leftUnits, topUnits, widthUnits, heightUnits, tipReach } = measures();
  const box = document.createElement('figure');
  box.id = 'Pic';
  box.className = 'phasor-box';
  const svg = element('svg', {
    viewBox: `${leftUnits} ${topUnits} ${widthUnits} ${heightUnits}`,
    role: 'group',
    'aria-label': 'Diagrami fazor i rrymave të degëve',
  });
  svg.append(element('rect', { x: leftUnits, y: topUnits, width: widthUnits, height: heightUnits, class: 'phasor-ground' }));
  for (const tips of earlier) {
    const g = element('g', { 'aria-hidden': 'true', class: 'phasor-earlier' });
    for (const tip of tips) drawTip(g, tip);
    svg.append(g);
  }
  const tooltip = document.createElement('div');
  tooltip.className = 'phasor-tooltip';
  tooltip.setAttribute('role', 'tooltip');
  tooltip.id = 'phasor-tooltip';
  tooltip.hidden = true;

  const showAt = (x: number, y: number) => {
    const labels = labelsNear(latest, x, y);
    if (!labels.length) {
      tooltip.hidden = true;
      return;
    }
    tooltip.textContent = labels.join('\n');
    tooltip.hidden = false;
    const r = svg.getBoundingClientRect();
    const b = box.getBoundingClientRect();
    const px = ((x - leftUnits) / widthUnits) * r.width + r.left - b.left;
    const py = ((y - topUnits) / heightUnits) * r.height + r.top - b.top;
    // Beside the tip, kept inside the box.
    const left = Math.max(0, Math.min(px + 10, b.width - tooltip.offsetWidth));
    const top = py + 12 + tooltip.offsetHeight > b.height ? py - 12 - tooltip.offsetHeight : py + 12;
    tooltip.style.left = `${left}px`;
    tooltip.style.top = `${Math.max(0, top)}px`;
  };

  latest.forEach((tip, k) => {
    const g = element('g', {
      class: 'phasor',
      tabindex: 0,
      role: 'img',
      'aria-label': tip.label,
      'data-branch': k + 1,
    });
    const title = element('title', {});
    title.textContent = tip.label;
    g.append(title);
    drawTip(g, tip);
    // A wider invisible ring, easier to point at than the small circle.
    g.append(element('circle', { cx: tip.x, cy: tip.y, r: tipReach, class: 'phasor-reach' }));
    g.addEventListener('focus', () => showAt(tip.x, tip.y));
    g.addEventListener('blur', () => (tooltip.hidden = true));
    svg.append(g);
  });

  svg.addEventListener('pointermove', (event) => {
    const r = svg.getBoundingClientRect();
    const x = leftUnits + ((event.clientX - r.left) / r.width) * widthUnits;
    const y = topUnits + ((event.clientY - r.top) / r.height) * heightUnits;
    showAt(x, y);
  });
  svg.addEventListener('pointerleave', () => (tooltip.hidden = true));
  box.append(svg, tooltip);
  return box;
}
