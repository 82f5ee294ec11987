// The page's tasks as Chromium's own trace records them on the page's main
// thread, cut into stretches by the marks the page leaves with
// console.timeStamp(label).
const CATEGORIES = ['toplevel', 'devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8', 'blink'];

// Runs `action` while the browser traces; gives the trace's events.
export async function traced(browser, page, action) {
  await browser.startTracing(page, { categories: CATEGORIES });
  await action();
  return JSON.parse((await browser.stopTracing()).toString()).traceEvents;
}

// The page's main thread: the one its marks were left on.
function mainThread(events, label) {
  const mark = events.find((e) => e.name === 'TimeStamp' && e.args?.data?.message === label);
  if (!mark) throw new Error(`no mark "${label}" in the trace`);
  return { pid: mark.pid, tid: mark.tid };
}

export function marksOf(events, label) {
  return events.filter((e) => e.name === 'TimeStamp' && e.args?.data?.message === label).map((e) => e.ts);
}

// Every task on the page's main thread, in order: { ts, dur } in µs.
export function tasksOf(events, label) {
  const { pid, tid } = mainThread(events, label);
  return events
    .filter((e) => e.ph === 'X' && e.name === 'RunTask' && e.pid === pid && e.tid === tid)
    .sort((a, b) => a.ts - b.ts);
}

// The longest task (ms) begun in each stretch between one mark and the next
// (the last stretch runs to the end of the trace).
export function longestTaskAfterEachMark(events, label) {
  const marks = marksOf(events, label);
  const tasks = tasksOf(events, label);
  return marks.map((from, i) => {
    const to = marks[i + 1] ?? Infinity;
    const inside = tasks.filter((t) => t.ts >= from && t.ts < to);
    return Math.max(0, ...inside.map((t) => t.dur / 1000));
  });
}

// What a task spent its time on: its largest events within it, on its thread,
// with the script or file they were for.
export function largestParts(events, task, count = 3) {
  const end = task.ts + task.dur;
  return events
    .filter(
      (e) =>
        e.ph === 'X' &&
        e !== task &&
        e.pid === task.pid &&
        e.tid === task.tid &&
        e.ts >= task.ts &&
        e.ts + (e.dur ?? 0) <= end &&
        e.name !== 'RunTask' &&
        e.name !== 'ThreadControllerImpl::RunTask',
    )
    .sort((a, b) => b.dur - a.dur)
    .slice(0, count)
    .map((e) => {
      const url = e.args?.data?.url ?? e.args?.data?.stackTrace?.[0]?.url ?? e.args?.fileName ?? '';
      const file = url ? ` ${url.split('/').pop()}` : '';
      return `${e.name}${file} ${(e.dur / 1000).toFixed(0)} ms`;
    });
}

// When each file was asked for, from the trace's network events.
export function requestsOf(events) {
  return events
    .filter((e) => e.name === 'ResourceSendRequest' && e.args?.data?.url)
    .map((e) => ({ ts: e.ts, url: e.args.data.url }));
}
