// What the page's browser tests share: the example's files, checks that
// name what differs, and the steps a user takes on the page.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { DATA, REPO } from './support.mjs';

export const cp1252 = new TextDecoder('windows-1252');
export const exampleBytes = readFileSync(join(DATA, 'example.txt'));
export const exampleLines = cp1252.decode(exampleBytes).split('\r\n').slice(0, -1);
export const exampleText = exampleLines.map((line) => `${line}\n`).join('');
export const exampleResults = readFileSync(join(DATA, 'example.zgj'));
export const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// The input field's design text, from the file the desktop program's core
// builds it from (analysis/field), lines ended by "\n".
export function desktopInstructions() {
  return readFileSync(join(REPO, 'analysis', 'field', 'field_design_text.txt'), 'utf8');
}

// The rows of the node table (node number, potential) in printed text.
export function nodeRows(lines) {
  const header = lines.findIndex((line) => /^\s+Nyja\s+Potenciali i nyjes/.test(line));
  if (header < 0) throw new Error('no node table');
  const rows = [];
  for (const line of lines.slice(header + 2)) {
    if (/^-+$/.test(line)) break;
    rows.push(line.trimEnd());
  }
  return rows;
}

export function equal(actual, expected, what) {
  const a = JSON.stringify(actual);
  const e = JSON.stringify(expected);
  if (a !== e) throw new Error(`${what}:\n      got      ${a}\n      expected ${e}`);
}

export function check(condition, what) {
  if (!condition) throw new Error(what);
}

// Polls `probe` until it gives true; the page's policy forbids the
// evaluated strings of waitForFunction.
export async function until(probe, what, timeout = 10000) {
  const end = Date.now() + timeout;
  while (!(await probe())) {
    if (Date.now() > end) throw new Error(`timed out: ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
}

// The message box on show: its text; closed with OK.
export async function closeMessage(page) {
  await page.waitForSelector('#message-box[open]');
  const text = await page.textContent('#message-box-text');
  await page.click('#message-box .message-ok');
  await page.waitForSelector('#message-box:not([open])', { state: 'attached' });
  return text;
}

export async function calculateAs(page, option) {
  await page.check(`#${option}`);
  await page.click('#CmdStart');
  return closeMessage(page);
}

export async function printedLines(page) {
  return page.$$eval('#results-view pre.printed .line', (lines) => lines.map((l) => l.textContent));
}

export async function downloaded(page, click) {
  const [download] = await Promise.all([page.waitForEvent('download'), click()]);
  const path = await download.path();
  return { name: download.suggestedFilename(), bytes: readFileSync(path) };
}

export const unsavedQuestion = 'Të dhënat e qarkut në fushë nuk janë ruajtur. Të ruhen para se të vazhdohet?';
export const successMessage = 'Rezultatet e llogaritjes i gjeni dhe në skedarin: qarku.zgj\n\n(Skedari hapet me Notepad)';

// The serious and critical findings of axe-core in the element `selector`
// picks (the whole page when none), each as "rule: targets".
export async function seriousViolations(page, selector) {
  // Evaluated from outside the page, so its policy does not block it.
  await page.evaluate(axeSource);
  return page.evaluate(async (selector) => {
    const root = selector ? document.querySelector(selector) : document;
    const result = await window.axe.run(root, { resultTypes: ['violations'] });
    return result.violations
      .filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  }, selector);
}
