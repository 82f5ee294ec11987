// What the rest of the page (the example and the help) may ask of it.
import type { InputField } from './field';
import { showMessage as queueMessage } from './messages';

let field: InputField | undefined;

export function attachField(inputField: InputField): void {
  field = inputField;
}

function theField(): InputField {
  if (!field) throw new Error('the page has not started');
  return field;
}

// The input field's whole text, lines separated by "\n".
export function fieldText(): string {
  return theField().text();
}

export function setFieldText(text: string): void {
  theField().setText(text.replace(/\r\n?/g, '\n'));
}

// A message box with an OK button; resolves when it is closed.
export function showMessage(text: string, warning = false): Promise<void> {
  return queueMessage(text, warning);
}

// The area below the controls where results, the example and the help show.
export function resultsArea(): HTMLElement {
  return document.getElementById('results') as HTMLElement;
}
