// What the page keeps from one event to the next, in one place: made when
// the page starts and handed to whatever needs it.
import type { Text } from '@codemirror/state';
import type { PageCalculation, PageDrawing } from '@core/volterna-core.mjs';
import type { DrawingView } from './drawing-view';
import type { InputField } from './field';
import type { LiveDrawing } from './live-drawing';
import type { MessageBoxes } from './messages';
import type { PhasorHistory } from './phasor';

export interface PageState {
  readonly field: InputField;
  // The drawing that follows the field as it is typed.
  readonly liveDrawing: LiveDrawing;
  // What the last calculation left, while it reached its results: the
  // field's text it read and its results.
  last?: { calculation: PageCalculation; doc: Text };
  // While the drawing is chosen it lies over what the results area held
  // (the printed tables or equations, the phasor diagram), kept here
  // meanwhile.
  beneath?: Node[];
  currentFile?: string;
  // The drawing on show.
  drawn: PageDrawing;
  // The drawing's links to the field, and its pan and zoom: loaded with the
  // first drawing shown.
  drawingView?: Promise<DrawingView>;
  // The files the download links offer, by the link's id.
  readonly downloads: Map<string, string>;
  // The field's text as the current file holds it, last loaded or saved;
  // with no file, the start-up text. A field that holds it has nothing to
  // lose.
  textOnRecord: string;
  readonly phasors: PhasorHistory;
  readonly messages: MessageBoxes;
}
