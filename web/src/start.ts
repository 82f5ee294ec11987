// The page started in steps, each a task of its own, so that none holds the
// page's thread for long on a slow phone: the core's download and
// compilation first, then the editor's packages one by one, then the page.

// The page's style is linked from its HTML, there before anything is shown.
import './style.css';
import { loadCore } from './core';
import { nextTask } from './next-task';

const EDITOR_PACKAGES = [
  () => import('@codemirror/state'),
  () => import('@codemirror/view'),
  () => import('@codemirror/commands'),
  () => import('@codemirror/lint'),
];

async function startInSteps(): Promise<void> {
  const coreLoaded = loadCore();
  for (const load of EDITOR_PACKAGES) {
    await load();
    await nextTask();
  }
  await (await import('./main')).startPage(coreLoaded);
}

void startInSteps();
