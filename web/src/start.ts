// The page started in steps, each a task of its own, so that none holds the
// page's thread for long on a slow phone: the core's download and
// compilation first, then the editor's packages one by one, then the page.
// The page's style is in its HTML, before anything is shown.
import './style.css';
import { loadCore } from './core';

const EDITOR_PACKAGES = [
  () => import('@codemirror/state'),
  () => import('@codemirror/view'),
  () => import('@codemirror/commands'),
  () => import('@codemirror/lint'),
];

// Lets the browser run what waits (input, the network, a frame) between steps.
function nextTask(): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, 0));
}

async function startInSteps(): Promise<void> {
  void loadCore();
  for (const load of EDITOR_PACKAGES) {
    await load();
    await nextTask();
  }
  await import('./main');
}

void startInSteps();
