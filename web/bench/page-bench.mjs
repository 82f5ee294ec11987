#!/usr/bin/env node
// Page benchmarks in Chromium, on the built page (../build-web), on a laptop
// (1280 × 720) and on a phone (360 × 640, the CPU slowed four times by the
// DevTools protocol, a common stand-in for a mid-range phone):
//  (a) one keystroke in a full-capacity circuit: the work it sets off, the
//      field's marks checked and the live drawing redrawn (the editor's own
//      update of its lines shown beside it); and a real key's longest task
//      on the page's thread;
//  (b) a cold load from localhost (no cache, no service worker) until the
//      field is editable and the core loaded, and its longest task before;
//      then a second visit, served by the service worker;
//  (c) everything the page transfers, each file gzipped;
//  (d) a long text pasted, 100 000 lines and 10 MB: the paste's longest
//      task, then a key's, from the browser's own record of the page's
//      tasks (the check of the whole text runs beside the page);
//  (e) one cold load on the phone, from the browser's trace: the tasks over
//      50 ms before the page is ready, and when the core was asked for.
//   node bench/page-bench.mjs [a|b|c|d|e ...]   (all of them by default)
// The machine is shared and noisy: only a budget missed twice over fails.
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { BUILD, DATA, launchChromium, openPage, startServer } from '../tests/support.mjs';
import { largestParts, longestTaskAfterEachMark, marksOf, requestsOf, tasksOf, traced } from './page-tasks.mjs';

const BUDGET = { transferKB: 500, longKeyTaskMs: 50, longPasteTaskMs: 1000 };
// What each figure is held to where the page is used: a keystroke's work
// (the laptop), a real key's longest task, the cold load to ready, its
// longest task before, and the second visit from the service worker.
const PROFILES = [
  {
    name: 'laptop',
    rate: 1,
    viewport: { width: 1280, height: 720 },
    budget: { keystrokeMs: 4, keyTaskMs: 16, readyMs: 1000, taskBeforeReadyMs: 50, secondVisitMs: 500 },
  },
  {
    name: 'phone, CPU 4× slower',
    rate: 4,
    viewport: { width: 360, height: 640 },
    budget: { keyTaskMs: 16, readyMs: 1000, taskBeforeReadyMs: 50, secondVisitMs: 500 },
  },
];
const KEYSTROKES = 41;
const LOADS = 7;
const parts = new Set(process.argv.slice(2).length > 0 ? process.argv.slice(2) : ['a', 'b', 'c', 'd', 'e']);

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

// A new page with its CPU slowed `rate` times from the start.
async function throttledPage(context, rate) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  return page;
}

async function openThrottled(context, origin, rate) {
  const page = await throttledPage(context, rate);
  await page.goto(`${origin}/`);
  await page.waitForSelector('html[data-ready="true"]');
  return page;
}

// Put in the page: the editor behind the field, and where the keys go, the
// start of the last branch's impedance, which the drawing labels.
function fieldHelpers() {
  window.__fieldView = () => {
    const content = document.querySelector('#TxtInerFile .cm-content');
    const view = content.cmTile?.root?.view ?? content.cmView?.rootView?.view ?? content.cmView?.view;
    if (!view) throw new Error('the field\'s editor not found');
    return view;
  };
  window.__impedanceStart = (view) => {
    const line = view.state.doc.line(view.state.doc.lines - 1);
    return line.from + line.text.indexOf(', ', line.text.indexOf(', ') + 1) + 2;
  };
}

async function keystroke(browser, origin, circuit, option, profile) {
  const context = await browser.newContext({ viewport: profile.viewport });
  await context.addInitScript(countBusyTime);
  const page = await openThrottled(context, origin, profile.rate);
  await page.check(option);
  await page.evaluate(fieldHelpers);
  const times = await page.evaluate(
    async ({ circuit, count }) => {
      const view = window.__fieldView();
      const settle = () =>
        new Promise((resolve) => setTimeout(() => requestAnimationFrame(() => requestAnimationFrame(resolve)), 150));
      view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: circuit } });
      await settle();
      // A "1" typed, then taken back; each changes the drawing.
      const at = window.__impedanceStart(view);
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

// Real keys in a full-capacity circuit with the drawing chosen ("1" typed
// at the impedance, then taken back), each given time for its check and
// drawing: each key's longest task on the page's thread, in ms.
async function keyTasks(browser, origin, circuit, profile) {
  const context = await browser.newContext({ viewport: profile.viewport });
  const page = await openThrottled(context, origin, profile.rate);
  await page.check('#optRezSkema');
  await page.evaluate(fieldHelpers);
  await page.evaluate((circuit) => {
    const view = window.__fieldView();
    view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: circuit } });
    view.dispatch({ selection: { anchor: window.__impedanceStart(view) } });
    view.focus();
  }, circuit);
  await page.waitForTimeout(1000);
  const events = await traced(browser, page, async () => {
    for (let i = 0; i < KEYSTROKES; i++) {
      await page.evaluate(() => console.timeStamp('key'));
      await page.keyboard.press(i % 2 === 0 ? '1' : 'Backspace');
      await page.waitForTimeout(400);
    }
  });
  const branches = await page.locator('#PicSkema svg .branch').count();
  await context.close();
  if (branches !== 30) throw new Error(`the live drawing shows ${branches} branches, not 30`);
  return longestTaskAfterEachMark(events, 'key');
}

// Before the page's scripts: when the page is ready (a mark in the trace as
// well), and the tasks over 50 ms the browser reports.
function watchReady() {
  window.__long = [];
  new PerformanceObserver((list) => {
    for (const task of list.getEntries()) window.__long.push({ start: task.startTime, duration: task.duration });
  }).observe({ type: 'longtask', buffered: true });
  new MutationObserver((_, observer) => {
    if (document.documentElement.dataset.ready === 'true') {
      window.__ready = performance.now();
      console.timeStamp('ready');
      observer.disconnect();
    }
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-ready'] });
}

// The page loaded until ready: when, and its longest task before (0 when
// none was over 50 ms).
async function loadUntilReady(page, origin) {
  await page.goto(`${origin}/`);
  await page.waitForSelector('html[data-ready="true"]');
  const editable = await page.getAttribute('#TxtInerFile .cm-content', 'contenteditable');
  if (editable !== 'true') throw new Error('the field is not editable once ready');
  return page.evaluate(() => ({
    ready: window.__ready,
    longest: Math.max(0, ...window.__long.filter((t) => t.start < window.__ready).map((t) => t.duration)),
  }));
}

async function coldLoads(browser, origin, profile) {
  const loads = [];
  for (let i = 0; i < LOADS; i++) {
    // A new context each time: no cache, no service worker.
    const context = await browser.newContext({ viewport: profile.viewport });
    await context.addInitScript(watchReady);
    loads.push(await loadUntilReady(await throttledPage(context, profile.rate), origin));
    await context.close();
  }
  return loads;
}

// The page visited once, its service worker given time to keep its files,
// then visited again in a new tab: the second visit until ready.
async function secondVisits(browser, origin, profile) {
  const loads = [];
  for (let i = 0; i < LOADS; i++) {
    const context = await browser.newContext({ viewport: profile.viewport });
    await context.addInitScript(watchReady);
    const first = await openPage(context, origin);
    await first.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
    await first.close();
    const page = await throttledPage(context, profile.rate);
    loads.push(await loadUntilReady(page, origin));
    if (!(await page.evaluate(() => navigator.serviceWorker.controller !== null))) {
      throw new Error('the second visit was not served by the service worker');
    }
    await context.close();
  }
  return loads;
}

// One cold load traced: each task over 50 ms before ready, what it spent its
// time on, and when each of the page's files was asked for (ms after the
// navigation began).
async function coldLoadTimeline(browser, origin, profile) {
  const context = await browser.newContext({ viewport: profile.viewport });
  await context.addInitScript(watchReady);
  const page = await throttledPage(context, profile.rate);
  let load;
  const events = await traced(browser, page, async () => {
    load = await loadUntilReady(page, origin);
  });
  await context.close();
  const readyTs = marksOf(events, 'ready')[0];
  const began = readyTs - load.ready * 1000;
  const at = (ts) => ((ts - began) / 1000).toFixed(0).padStart(5);
  console.log(`(e) one cold load, ${profile.name}: ready at ${load.ready.toFixed(0)} ms`);
  const tasks = tasksOf(events, 'ready').filter((t) => t.ts >= began && t.ts < readyTs);
  const busy = tasks.reduce((sum, t) => sum + t.dur, 0) / 1000;
  console.log(`    ${tasks.length} tasks before ready, ${busy.toFixed(0)} ms busy in all; those over 50 ms:`);
  for (const task of tasks.filter((t) => t.dur > 50000)) {
    // The thread's own time beside the wall time: on a busy machine a task
    // also waits for a core.
    const own = task.tdur === undefined ? '' : ` (on the thread ${(task.tdur / 1000).toFixed(0)} ms)`;
    console.log(`    ${at(task.ts)} ms: ${(task.dur / 1000).toFixed(0)} ms${own}, ${largestParts(events, task).join('; ')}`);
  }
  for (const { ts, url } of requestsOf(events).filter((r) => r.ts >= began && r.ts < readyTs && r.url.startsWith(origin))) {
    console.log(`    ${at(ts)} ms: asked for ${url.slice(origin.length + 1) || '/'}`);
  }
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
  const figure = `${name.padEnd(46)} ${value.toFixed(unit === 'KB' ? 1 : 2).padStart(9)} ${unit}`;
  if (budget === undefined) return console.log(figure);
  const verdict = value <= budget ? 'within' : value <= 2 * budget ? 'OVER (under 2×)' : 'OVER 2×';
  if (value > 2 * budget) over.push(name);
  console.log(`${figure}  budget ${budget} ${unit}: ${verdict}`);
};
const list = (values) => values.map((ms) => ms.toFixed(0)).join(', ');

async function keystrokes(profile, circuit) {
  const part = (parts, key) => median(parts.map((p) => p[key])).toFixed(2);
  // With the drawing chosen it follows the field; with the tables it does not.
  for (const [option, name, budgeted] of [
    ['#optRezSkema', '(a) keystroke: check, marks, drawing', true],
    ['#optRezNum', '    the check alone, without the drawing', false],
  ]) {
    const { times: parts, marked, branches } = await keystroke(browser, server.origin, circuit, option, profile);
    if (budgeted && branches !== 30) throw new Error(`the live drawing shows ${branches} branches, not 30`);
    // The budget is the check and the redraw a keystroke sets off; the
    // editor's own update of its lines is shown beside it.
    const times = parts.map((p) => p.timers + p.frames + p.layout);
    const whole = parts.map((p) => p.inline + p.timers + p.frames + p.layout);
    const sorted = [...times].sort((a, b) => a - b);
    report(`${name} (median)`, median(times), 'ms', budgeted ? profile.budget.keystrokeMs : undefined);
    console.log(`    with the editor's own update, the whole keystroke: median ${median(whole).toFixed(2)} ms`);
    console.log(
      `    ${times.length} keystrokes, fastest ${sorted[0].toFixed(2)} ms, 90th ${sorted[Math.floor(sorted.length * 0.9)].toFixed(2)} ms; ` +
        `medians: the change ${part(parts, 'inline')}, the check ${part(parts, 'timers')}, frames ${part(parts, 'frames')}, layout ${part(parts, 'layout')} ms; ${marked} marks`,
    );
  }
  const tasks = await keyTasks(browser, server.origin, circuit, profile);
  const sorted = [...tasks].sort((a, b) => a - b);
  report('    a real key, "skema": longest task (median)', median(tasks), 'ms', profile.budget.keyTaskMs);
  console.log(`    ${tasks.length} keys, fastest ${sorted[0].toFixed(1)} ms, 90th ${sorted[Math.floor(sorted.length * 0.9)].toFixed(1)} ms, slowest ${sorted.at(-1).toFixed(1)} ms`);
}

async function loads(profile) {
  const cold = await coldLoads(browser, server.origin, profile);
  report('(b) cold load to ready (median)', median(cold.map((l) => l.ready)), 'ms', profile.budget.readyMs);
  console.log(`    ${cold.length} loads: ${list(cold.map((l) => l.ready))} ms`);
  report('    its longest task before ready (median)', median(cold.map((l) => l.longest)), 'ms', profile.budget.taskBeforeReadyMs);
  console.log(`    each load's (0: none over 50 ms): ${list(cold.map((l) => l.longest))} ms`);
  const again = await secondVisits(browser, server.origin, profile);
  report('    second visit, service worker (median)', median(again.map((l) => l.ready)), 'ms', profile.budget.secondVisitMs);
  console.log(`    ${again.length} visits: ${list(again.map((l) => l.ready))} ms; longest tasks before ready: ${list(again.map((l) => l.longest))} ms`);
}

async function longTexts() {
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
}

try {
  const circuit = readCircuit('full-capacity.txt');
  for (const profile of PROFILES) {
    console.log(`-- ${profile.name} (${profile.viewport.width} × ${profile.viewport.height}, CPU rate ${profile.rate})`);
    if (parts.has('a')) await keystrokes(profile, circuit);
    if (parts.has('b')) await loads(profile);
  }
  if (parts.has('d')) await longTexts();
  if (parts.has('c')) {
    const { raw, gzipped } = transferred();
    report('(c) transferred, gzipped', gzipped / 1000, 'KB', BUDGET.transferKB);
    console.log(`    ${(raw / 1000).toFixed(1)} KB before compression`);
  }
  if (parts.has('e')) await coldLoadTimeline(browser, server.origin, PROFILES[1]);
} finally {
  await browser.close();
  await server.close();
}
process.exit(over.length > 0 ? 1 : 0);
