// What the rest of the page (the example and the help) may ask of it.
import { showMessage as queueMessage } from './messages';

// A message box with an OK button; resolves when it is closed.
export function showMessage(text: string, warning = false): Promise<void> {
  return queueMessage(text, warning);
}

// The area below the controls where results, the example and the help show.
export function resultsArea(): HTMLElement {
  return document.getElementById('results') as HTMLElement;
}
