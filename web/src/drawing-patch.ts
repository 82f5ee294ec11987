// A new SVG of the drawing put in place of the one on show. The drawing's
// SVG has one element (or one end tag) a line, so a keystroke that changes
// a label changes a line or two; those elements alone are parsed and
// replaced, where parsing the whole 56 KB of a full circuit again would be
// most of the keystroke's time. Anything else is parsed whole.

const STARTS_ELEMENT = /^\s*<[A-Za-z]/;
const WHOLE_ELEMENT = /^\s*<([A-Za-z]+)\b.*(\/>|<\/\1>)\s*$/;

// The SVG text from its <svg> element on, as the HTML parser takes it.
export function svgMarkup(svgText: string): string {
  return svgText.slice(svgText.indexOf('<svg'));
}

// The markup parsed whole by the HTML parser, much the quickest way in.
export function putSvg(box: HTMLElement, markup: string): void {
  box.innerHTML = markup;
  box.firstElementChild?.setAttribute('role', 'img');
}

// The element one line of markup stands for, parsed alone.
function parsedLine(line: string, isRoot: boolean): Element | null {
  const scratch = isRoot
    ? document.createElement('div')
    : document.createElementNS('http://www.w3.org/2000/svg', 'svg');
  scratch.innerHTML = isRoot ? `${line}</svg>` : line;
  return scratch.firstElementChild;
}

function copyAttributes(target: Element, source: Element): void {
  for (const { name } of [...target.attributes]) {
    if (!source.hasAttribute(name) && name !== 'role') target.removeAttribute(name);
  }
  for (const { name, value } of [...source.attributes]) target.setAttribute(name, value);
}

// `previous` is the markup on show in `box`, `next` the markup to show.
export function showSvg(box: HTMLElement, previous: string, next: string): void {
  const svg = box.firstElementChild;
  const before = previous.split('\n');
  const after = next.split('\n');
  if (!svg || before.length !== after.length) return putSvg(box, next);
  // The elements in the order their lines start them.
  const elements = [svg, ...svg.querySelectorAll('*')];
  const changes: (() => void)[] = [];
  let element = -1;
  for (let i = 0; i < after.length; i++) {
    const starts = STARTS_ELEMENT.test(after[i]);
    if (starts !== STARTS_ELEMENT.test(before[i])) return putSvg(box, next);
    if (starts) element++;
    if (before[i] === after[i]) continue;
    const target = elements[element];
    const parsed = starts ? parsedLine(after[i], element === 0) : null;
    if (!target || !parsed || parsed.tagName !== target.tagName) return putSvg(box, next);
    // A whole element on its line is replaced; a start tag lends its
    // attributes, its children staying as they are.
    if (WHOLE_ELEMENT.test(after[i])) changes.push(() => target.replaceWith(parsed));
    else changes.push(() => copyAttributes(target, parsed));
  }
  for (const change of changes) change();
}
