#!/usr/bin/env node
// Page benchmarks in Chromium, on the built page (../build-web):
//  (a) one keystroke in a full-capacity circuit: the work it sets off, the
//      field's marks checked and the live drawing redrawn (the editor's own
//      update of its lines shown beside it);
//  (b) a cold load from localhost until the field is editable and the core
//      loaded;
//  (c) everything the page transfers, each file gzipped;
//  (d) a long text pasted, 100 000 lines and 10 MB: the paste's longest
//      task, then a key's, from the browser's own record of the page's
//      tasks (the check of the whole text runs beside the page).
// The machine is shared and noisy: only a budget missed twice over fails.
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { BUILD, DATA, launchChromium, openPage, startServer } from '../tests/support.mjs';

const BUDGET = { keystrokeMs: 4, interactiveMs: 1000, transferKB: 500, longKeyTaskMs: 50, longPasteTaskMs: 1000 };
const KEYSTROKES = 41;
const LOADS = 7;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

// Before the page's scripts: every timer and frame callback's run time is
// added up, so the work a change sets off after it returns is counted too.
function countBusyTime() {
  window.__busy = { timers: 0, frames: 0 };
  const timed = (callback, kind) =>
    function (...args) {
      const began = performance.now();
      try {
        return callback.apply(this, args);
      } finally {
        window.__busy[kind] += performance.now() - began;
      }
    };
  const setTimeoutBefore = window.setTimeout;
  window.setTimeout = (callback, ...rest) =>
    setTimeoutBefore(typeof callback === 'function' ? timed(callback, 'timers') : callback, ...rest);
  const frameBefore = window.requestAnimationFrame;
  window.requestAnimationFrame = (callback) => frameBefore((time) => timed(callback, 'frames')(time));
}

async function keystroke(browser, origin, circuit, option) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  await context.addInitScript(countBusyTime);
  const page = await openPage(context, origin);
  await page.check(option);
  const times = await page.evaluate(
    async ({ circuit, count }) => {
      const content = document.querySelector('#TxtInerFile .cm-content');
      const view = content.cmTile?.root?.view ?? content.cmView?.rootView?.view ?? content.cmView?.view;
      if (!view) throw new Error('the field\'s editor not found');
      const settle = () =>
        new Promise((resolve) => setTimeout(() => requestAnimationFrame(() => requestAnimationFrame(resolve)), 150));
      view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: circuit } });
      await settle();
      // At the start of the last branch's impedance, which the drawing
      // labels: a "1" typed, then taken back; each changes the drawing.
      const line = view.state.doc.line(view.state.doc.lines - 1);
      const at = line.from + line.text.indexOf(', ', line.text.indexOf(', ') + 1) + 2;
      const times = [];
      for (let i = 0; i < count; i++) {
        const typed = i % 2 === 0;
        const change = typed ? { from: at, insert: '1' } : { from: at, to: at + 1 };
        window.__busy = { timers: 0, frames: 0 };
        const began = performance.now();
        view.dispatch({ changes: change, userEvent: typed ? 'input.type' : 'delete.backward' });
        document.body.getBoundingClientRect();
        const inline = performance.now() - began;
        await settle();
        const layout = performance.now();
        document.body.getBoundingClientRect();
        const { timers, frames } = window.__busy;
        times.push({ inline, timers, frames, layout: performance.now() - layout });
      }
      return times;
    },
    { circuit: readCircuit('full-capacity.txt'), count: KEYSTROKES },
  );
  const marked = await page.locator('#TxtInerFile .cm-lintRange').count();
  const branches = await page.locator('#PicSkema svg .branch').count();
  await context.close();
  return { times, marked, branches };
}

// The field as a load of the file leaves it.
function readCircuit(name) {
  const text = new TextDecoder('windows-1252').decode(readFileSync(join(DATA, name)));
  return text.split(/\r\n|\r|\n/).map((line, i, all) => (i < all.length - 1 ? `${line}\n` : line)).join('');
}

async function coldLoads(browser, origin) {
  const times = [];
  for (let i = 0; i < LOADS; i++) {
    // A new context each time: no cache, no service worker.
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    await context.addInitScript(() => {
      new MutationObserver((_, observer) => {
        if (document.documentElement.dataset.ready === 'true') {
          window.__ready = performance.now();
          observer.disconnect();
        }
      }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-ready'] });
    });
    const page = await context.newPage();
    await page.goto(`${origin}/`);
    await page.waitForSelector('html[data-ready="true"]');
    const editable = await page.getAttribute('#TxtInerFile .cm-content', 'contenteditable');
    if (editable !== 'true') throw new Error('the field is not editable once ready');
    times.push(await page.evaluate(() => window.__ready));
    await context.close();
  }
  return times;
}

// The page's tasks while `action` runs and `settleMs` after it: the longest
// one, in ms, as the browser's trace records them on the page's thread.
async function longestTask(browser, page, action, settleMs) {
  await browser.startTracing(page, { categories: ['toplevel', 'devtools.timeline', 'disabled-by-default-devtools.timeline'] });
  await action();
  await page.waitForTimeout(settleMs);
  const { traceEvents } = JSON.parse((await browser.stopTracing()).toString());
  const main = traceEvents.find((e) => e.name === 'thread_name' && e.args?.name === 'CrRendererMain');
  const tasks = traceEvents.filter((e) => e.ph === 'X' && e.name === 'RunTask' && e.pid === main.pid && e.tid === main.tid);
  return Math.max(0, ...tasks.map((e) => e.dur / 1000));
}

// A long text pasted into the field, then keys typed into a branch's
// impedance ("1" typed, then taken back), each given the time the check of
// the whole text takes beside the page before the next.
async function longText(browser, origin, text, settleMs) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await openPage(context, origin);
  // The text handed to the page first: the paste is timed, not the
  // protocol's transfer.
  await page.evaluate((text) => (window.__pasted = text), text);
  await page.click('#TxtInerFile .cm-content');
  await page.keyboard.press('Control+A');
  let pasted = 0;
  const paste = await longestTask(
    browser,
    page,
    async () => {
      pasted = await page.evaluate(async () => {
        const began = performance.now();
        const data = new DataTransfer();
        data.setData('text/plain', window.__pasted);
        const event = new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true });
        document.querySelector('#TxtInerFile .cm-content').dispatchEvent(event);
        // Until the field is drawn with the text and takes the next key.
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
        return performance.now() - began;
      });
    },
    settleMs,
  );
  await page.keyboard.press('Control+Home');
  for (let line = 1; line < 7; line++) await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Home');
  for (let c = 0; c < '1, 2, '.length; c++) await page.keyboard.press('ArrowRight');
  const keys = [];
  for (const key of ['1', 'Backspace', '1', 'Backspace', '1']) {
    keys.push(await longestTask(browser, page, () => page.keyboard.press(key), settleMs));
  }
  const told = await page.locator('#TxtInerFile-findings li').allTextContents();
  await context.close();
  return { paste, pasted, keys, told };
}

function transferred() {
  let raw = 0;
  let gzipped = 0;
  for (const entry of readdirSync(BUILD, { recursive: true, withFileTypes: true })) {
    // The command line's files lie beside the page; the page never loads them.
    if (!entry.isFile() || /^volterna(-cli\.|\.mjs$)/.test(entry.name)) continue;
    const bytes = readFileSync(join(entry.parentPath ?? entry.path, entry.name));
    raw += bytes.length;
    gzipped += gzipSync(bytes, { level: 9 }).length;
  }
  return { raw, gzipped };
}

const server = await startServer();
const browser = await launchChromium();
const over = [];
const report = (name, value, unit, budget) => {
  const verdict = value <= budget ? 'within' : value <= 2 * budget ? 'OVER (under 2×)' : 'OVER 2×';
  if (value > 2 * budget) over.push(name);
  console.log(`${name.padEnd(44)} ${value.toFixed(unit === 'KB' ? 1 : 2).padStart(9)} ${unit}  budget ${budget} ${unit}: ${verdict}`);
};
try {
  const circuit = readCircuit('full-capacity.txt');
  const part = (parts, key) => median(parts.map((p) => p[key])).toFixed(2);
  // With the drawing chosen it follows the field; with the tables it does not.
  for (const [option, name, budgeted] of [
    ['#optRezSkema', '(a) keystroke: check, marks, drawing', true],
    ['#optRezNum', '    the check alone, without the drawing', false],
  ]) {
    const { times: parts, marked, branches } = await keystroke(browser, server.origin, circuit, option);
    if (budgeted && branches !== 30) throw new Error(`the live drawing shows ${branches} branches, not 30`);
    // The budget is the check and the redraw a keystroke sets off; the
    // editor's own update of its lines is shown beside it.
    const times = parts.map((p) => p.timers + p.frames + p.layout);
    const whole = parts.map((p) => p.inline + p.timers + p.frames + p.layout);
    const sorted = [...times].sort((a, b) => a - b);
    if (budgeted) report(`${name} (median)`, median(times), 'ms', BUDGET.keystrokeMs);
    else console.log(`${name} (median)`.padEnd(44), median(times).toFixed(2).padStart(9), 'ms');
    console.log(`    with the editor's own update, the whole keystroke: median ${median(whole).toFixed(2)} ms`);
    console.log(
      `    ${times.length} keystrokes, fastest ${sorted[0].toFixed(2)} ms, 90th ${sorted[Math.floor(sorted.length * 0.9)].toFixed(2)} ms; ` +
        `medians: the change ${part(parts, 'inline')}, the check ${part(parts, 'timers')}, frames ${part(parts, 'frames')}, layout ${part(parts, 'layout')} ms; ${marked} marks`,
    );
  }
  const example = readCircuit('example.txt');
  const extra = '1, 2, 10 + j2, 0, 0\n';
  for (const [name, text, settleMs] of [
    ['100 000 lines', example + extra.repeat(100000 - example.split('\n').length + 1), 1500],
    ['10 MB', example + extra.repeat(Math.ceil(10e6 / extra.length)), 6000],
  ]) {
    const { paste, pasted, keys, told } = await longText(browser, server.origin, text, settleMs);
    if (told.length !== 1) throw new Error(`${name}: ${told.length} findings told, not one`);
    console.log(`(d) ${name} (${(text.length / 1e6).toFixed(1)} MB, ${text.split('\n').length - 1} lines)`);
    report('    the paste: its longest task', paste, 'ms', BUDGET.longPasteTaskMs);
    console.log(`    the paste until the field is drawn with it: ${pasted.toFixed(0)} ms`);
    report('    a key: its longest task (of 5)', Math.max(...keys), 'ms', BUDGET.longKeyTaskMs);
    console.log(`    each key's longest task: ${keys.map((ms) => ms.toFixed(1)).join(', ')} ms`);
  }
  const loads = await coldLoads(browser, server.origin);
  report('(b) cold load to interactive (median)', median(loads), 'ms', BUDGET.interactiveMs);
  console.log(`    ${loads.length} loads: ${loads.map((t) => t.toFixed(0)).join(', ')} ms`);
  const { raw, gzipped } = transferred();
  report('(c) transferred, gzipped', gzipped / 1000, 'KB', BUDGET.transferKB);
  console.log(`    ${(raw / 1000).toFixed(1)} KB before compression`);
} finally {
  await browser.close();
  await server.close();
}
process.exit(over.length > 0 ? 1 : 0);
